// The unbilled bills report offscreen against the in-process server on SQLite or PostgreSQL, as
// text pages: a payer over two pages with its heading again and one sub-total, a payer of two
// sellers under both and twice in the totals, the balance less commissions, no discount printed
// for a bill without a request, the period not informed, and a typed CNPJ that stays a value.
#include "billing/relatorios/ConhecimentosNaoFaturados.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "tests/support/GoldenGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

// The name is given without the colon of its marker, "K" for :K. The value goes without a field
// type; dates and amounts are written out as data::Param because they state theirs.
data::Param pf(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Each test starts with two sellers for the payer 22.222.222/0001-22 and no bills. It adds bills
// with ctrc, opens the form with abre, clicks print and reads the captured pages through grade and
// conta.
class NaoFaturados : public test::LivroDeReceber {
protected:
    void SetUp() override
    {
        test::LivroDeReceber::SetUp();
        // A skip raised in the base SetUp ends that function alone, so this one has to return by
        // itself before it touches db.
        if (IsSkipped())
            return;
        // The counts and totals in the tests are exact, so rows already in these tables would
        // change them.
        for (const char *t : {"CONHECIMENTO", "ConhecimentoAFaturar", "Desconto", "ClienteVendedor", "VENDEDOR"})
            db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // ctrc puts its bills under block code 001, so the code has to exist; NOT EXISTS lets the
        // insert run when the row is already there.
        db->exec(QStringLiteral("INSERT INTO FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao, Sistema) SELECT '001', "
                                "'AGUARDANDO FATURAMENTO', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM FATURAMENTOBLOQUEIO WHERE "
                                "CodigoDeBloqueio='001')"));
        db->exec(QStringLiteral("INSERT INTO VENDEDOR (Vendedor, Filial, Nome, Comissao) VALUES ('003', '01', 'CARLOS VENDAS', 2), "
                                "('004', '01', 'DORA VENDAS', 3)"));
        // These percentages differ from the sellers' own 2 and 3, so the test can tell which are
        // used: on 80 they give 8 + 4 = 12, where the others would give 1,60 + 2,40 = 4.
        db->exec(QStringLiteral("INSERT INTO ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) VALUES "
                                "('01', '22.222.222/0001-22', '003', 10), ('01', '22.222.222/0001-22', '004', 5)"));
    }
    // Writes a printed bill of 2 April 2026 and its row waiting to be invoiced. The number n
    // identifies the bill in the three tables, so each call in a test takes another one.
    void ctrc(int n, const char *pagador, double frete, double desconto = 0)
    {
        // For n = 56 the key is 000000000056 and the bill number its last eight digits, 00000056,
        // the text seen on the page.
        const QString k = QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Conhecimento, FilialOrigem, FilialDestino, SerieDoConhecimento, Servico, "
                                "CnpjResponsavelPeloFrete, CifFob, SituacaoDaImpressaoDoCtrc, DataDeEmissao, FreteTotal) VALUES ('01', :K, "
                                ":N, '01', '01', 'UNI', '01', :P, 'CIF', 'DOCUMENTO IMPRESSO', :E, :F)"),
                 {pf("K", k), pf("N", k.right(8)), pf("P", QLatin1String(pagador)),
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 4, 2), QTime(0, 0)), data::FieldType::DateTime},
                  data::Param{QStringLiteral("F"), frete, data::FieldType::Float}});
        db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES ('01', :K, '001')"),
                 {pf("K", k)});
        // Zero writes no row at all, which is what makes a bill without a request; a row holding
        // zero would be another case.
        if (desconto > 0)
            db->exec(QStringLiteral("INSERT INTO Desconto (Filial, Lancamento, FilialLancamento, Controle, ValorDoDesconto, Saldo, Situacao) VALUES "
                                    "('01', :K, '01', :K, :D, :D, 'AGUARDANDO FATURAMENTO')"),
                     {pf("K", k), data::Param{QStringLiteral("D"), desconto, data::FieldType::Float}});
    }
    std::unique_ptr<TForm_RelatorioConhecimentoNaoFaturadosNovo> abre()
    {
        auto t = std::make_unique<TForm_RelatorioConhecimentoNaoFaturadosNovo>(&f->broker(remote::identity::Licenca));
        t->CheckBox_Inicio->setChecked(false);
        t->CheckBox_Fim->setChecked(false);
        // The entry is found by its text, so its place in the list does not matter; without it the
        // form keeps its own choice.
        for (int i = 0; i < t->ComboBox_Bloqueio->count(); ++i)
            if (t->ComboBox_Bloqueio->itemText(i) == QLatin1String("TODOS"))
                t->ComboBox_Bloqueio->setCurrentIndex(i);
        return t;
    }
    // Rows and columns count from zero, and the page must exist in the latest document.
    QStringList grade(int pagina) const
    {
        QStringList l = print::textGrid(texto.documentos.last().pages[pagina], texto.documentos.last().settings);
        // Blank lines at the foot are dropped, so a golden file ends at its last printed line.
        while (!l.isEmpty() && l.last().trimmed().isEmpty())
            l.removeLast();
        // the heading prints the workstation's date
        l.replaceInStrings(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("dd/mm/aaaa"));
        return l;
    }
    // Adds up the matches on all pages, several on one line included, so a sub-total repeated at a
    // page break would raise the number.
    int conta(const QString &s) const
    {
        int n = 0;
        for (int p = 0; p < texto.documentos.last().pages.size(); ++p)
            for (const QString &l : grade(p))
                n += int(l.count(s));
        return n;
    }

    // grade and conta read its last document, so a second print in a test would move both to the
    // new pages.
    test::ImpressosDeTexto texto;
    ui::RecordingMessageSink sink;
};

TEST_F(NaoFaturados, APayerOverTwoPagesHasOneSubTotal)
{
    // Sixty bills of 10 make 600. The first page takes 56 of them, on rows 7 to 62, which leaves
    // four for the second.
    for (int i = 1; i <= 60; ++i)
        ctrc(i, "11.111.111/0001-11", 10, i == 1 ? 2.5 : 0);
    auto t = abre();
    t->BitBtn_Imprimir->click();
    // When a check in the form stops the print, the failure shows the message it gave.
    ASSERT_EQ(texto.documentos.size(), 1) << sink.texts().join(u'|').toStdString();
    const print::TextDocument &d = texto.documentos.last();
    EXPECT_EQ(d.settings.columns, 157);
    EXPECT_EQ(d.settings.printer, print::PrinterModel::Rima);
    EXPECT_EQ(d.settings.preview.look, print::PageLook::Striped);
    // Fatal, because grade(1) below needs the second page.
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList p1 = grade(0), p2 = grade(1);
    EXPECT_EQ(p1.value(2).mid(64, 23), QStringLiteral("PERIODO - NAO INFORMADO"));
    EXPECT_TRUE(p1.value(7).startsWith(QStringLiteral("11.111.111/0001-11    ALFA PECAS LTDA")));
    EXPECT_EQ(p1.value(7).mid(129, 8), QStringLiteral("    2,50"));
    EXPECT_EQ(p1.value(8).mid(129, 8).trimmed(), QString());   // no discount request
    EXPECT_EQ(p1.value(62).mid(112, 8), QStringLiteral("00000056"));
    EXPECT_EQ(p2.value(3).mid(148, 9), QStringLiteral("PAGINA  2"));
    EXPECT_TRUE(p2.value(7).startsWith(QStringLiteral("11.111.111/0001-11")));
    // The page break between bills 56 and 57 does not close the payer's group.
    EXPECT_EQ(conta(QStringLiteral("SUB-TOTAIS")), 1);
    EXPECT_EQ(conta(QStringLiteral("597,50")), 1);   // the balance: 600 less 2,50
    EXPECT_TRUE(test::matchesGolden(p2, QStringLiteral("billing/relatorios/tests/golden/nao-faturados-cliente-p2.txt")));
}

TEST_F(NaoFaturados, ASellersPayerCountsUnderEachSeller)
{
    ctrc(1, "22.222.222/0001-22", 100, 20);
    ctrc(2, "11.111.111/0001-11", 40);
    auto t = abre();
    // Index 2 groups the report by seller.
    t->ComboBox_Cliente->setCurrentIndex(2);
    t->BitBtn_Imprimir->click();
    ASSERT_EQ(texto.documentos.size(), 1) << sink.texts().join(u'|').toStdString();
    const QStringList p = grade(0);
    // The payer 11.111.111/0001-11 has no row in ClienteVendedor and falls into this group.
    EXPECT_EQ(conta(QStringLiteral("00-000-SEM VENDEDOR")), 1);
    EXPECT_EQ(conta(QStringLiteral("01-003-CARLOS VENDAS")), 1);
    EXPECT_EQ(conta(QStringLiteral("01-004-DORA VENDAS")), 1);
    EXPECT_EQ(conta(QStringLiteral("SUB-TOTAIS")), 3);
    // freight 100 + 100 + 40, discount 20 twice, commissions 10 % and 5 % of 80: 8 + 4
    const int total = int(p.indexOf(QRegularExpression(QStringLiteral("^ +TOTAL GERAL.*"))));
    // indexOf gives -1 when no line matches as a whole, and the rows below would then be read from
    // the wrong place.
    ASSERT_GT(total, 0);
    // Freight, discount and commission stand on one line, and the balance in the freight column of
    // the next: 240 - 40 - 12 = 188.
    EXPECT_EQ(p.value(total).mid(145, 12), QStringLiteral("      240,00"));
    EXPECT_EQ(p.value(total).mid(137, 8), QStringLiteral("   40,00"));
    EXPECT_EQ(p.value(total).mid(125, 8), QStringLiteral("   12,00"));
    EXPECT_EQ(p.value(total + 1).mid(145, 12), QStringLiteral("      188,00"));
    EXPECT_TRUE(test::matchesGolden(p, QStringLiteral("billing/relatorios/tests/golden/nao-faturados-vendedor.txt")));
}

TEST_F(NaoFaturados, TheTypedCnpjIsAValueAndTheChecksStop)
{
    ctrc(1, "11.111.111/0001-11", 10);
    auto t = abre();
    // Index 1 asks for a single client; with the CNPJ still empty, the print stops at the message.
    t->ComboBox_Cliente->setCurrentIndex(1);
    t->BitBtn_Imprimir->click();
    EXPECT_EQ(sink.texts().value(0),
              QString::fromUtf8("Favor Escolher um Cliente ou Desmarque essa opção para a impressão de todos os Clietnes!"));
    // As a value this matches no payer. Joined into the statement, its quotes would close the text
    // and '1'='1' would let the bill through, so a document would appear.
    t->MaskEdit_Cliente->setText(QStringLiteral("11' OR '1'='1"));
    t->BitBtn_Imprimir->click();
    EXPECT_EQ(sink.texts().value(1), QString::fromUtf8("Não há Conhecimentos para os dados informado!"));
    EXPECT_TRUE(texto.documentos.isEmpty());
    // the root of the CNPJ as a parameter too
    CriteriosNaoFaturados c;
    // With baseCnpj the value is cut to its root: 11.111.111/0001-11 becomes 11.111.111, without
    // branch and check digits.
    c.umCliente = c.baseCnpj = true;
    c.cnpj = QStringLiteral("11.111.111/0001-11");
    const Selecao s = selecaoNaoFaturados(c);
    EXPECT_FALSE(s.sql.contains(QStringLiteral("11.111.111")));
    EXPECT_EQ(s.params.last().value.toString(), QStringLiteral("11.111.111"));
    // These criteria set no start date, so the issue date gets no lower bound.
    EXPECT_FALSE(s.sql.contains(QStringLiteral("DataDeEmissao>=")));
}

} // namespace
