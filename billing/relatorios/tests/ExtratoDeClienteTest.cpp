// The client statement offscreen against the in-process server on SQLite or PostgreSQL: the
// sums against the server's date (due today falls due, a duplicata without entries only bills,
// nothing falling due gives "0.00", "LIQUIDADA" adds to neither sum), every establishment of the
// root, the invoice issued on the end day, each duplicata's entries as its sub-detail and the
// empty message.
#include "billing/relatorios/ExtratoDeCliente.h"
#include "billing/relatorios/RelatorioDeExtratoDeCliente.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

// Builds a packet with field names only, leaving the types at their defaults. Rows appended later
// carry no names, so their values must follow the order given here.
data::DataPacket pacote(std::initializer_list<const char *> campos)
{
    data::DataPacket p;
    for (const char *n : campos) {
        data::FieldDef f;
        f.name = QLatin1String(n);
        p.fields.append(f);
    }
    return p;
}

class ExtratoDeCliente : public test::LivroDeReceber {
protected:
    void SetUp() override
    {
        // Base first: it opens the database and seeds the clients and bearers used below. A skip
        // there returns only from the base method, so it has to be tested again before `db` is
        // used.
        test::LivroDeReceber::SetUp();
        if (IsSkipped())
            return;
        // The base clears the receivables tables but not the products, so a row for 00001 may
        // already be there. `duplicata` writes this product code on its rows.
        db->exec(QStringLiteral("Delete from ConhecimentoProduto where CodigoDoProduto='00001'"));
        db->exec(QStringLiteral("Insert into ConhecimentoProduto (CodigoDoProduto, Descricao) values ('00001', 'CARGA GERAL')"));
        // Midnight matters: the server clock stands at 10 April 11:00, so `dia(10)` is already
        // past as a timestamp but not as a date. Comparing with the time included would turn
        // today's duplicata into an overdue one.
        const auto dia = [](int d) { return QDateTime(QDate(2026, 4, d), QTime(0, 0)); };
        // Both numbers share the root 11.111.111, which is what the base-CNPJ box widens the
        // search to.
        const QString alfa = QStringLiteral("11.111.111/0001-11"), filial = QStringLiteral("11.111.111/0002-92"), e = QStringLiteral("01");
        fatura(e, QStringLiteral("00000080"), alfa, QDate(2026, 4, 3));
        // due today: falls due
        duplicata(e, QStringLiteral("00000080"), QStringLiteral("001/002"), dia(10), 100, 100, QStringLiteral("101"));
        lancamento(e, QStringLiteral("00000080"), QStringLiteral("001/002"), QStringLiteral("001"), QStringLiteral("001"), dia(3), 100, 0);
        // overdue, partly paid
        duplicata(e, QStringLiteral("00000080"), QStringLiteral("002/002"), dia(5), 100, 60, QStringLiteral("101"));
        // The debit of 100 less the credit of 40 below leaves 60, the same figure as the balance
        // written on the duplicata. Nothing computes one from the other, so change them together.
        lancamento(e, QStringLiteral("00000080"), QStringLiteral("002/002"), QStringLiteral("001"), QStringLiteral("001"), dia(3), 100, 0);
        lancamento(e, QStringLiteral("00000080"), QStringLiteral("002/002"), QStringLiteral("002"), QStringLiteral("007"), dia(6), 0, 40);
        // another establishment of the root, issued on the period's last day, settled
        fatura(e, QStringLiteral("00000081"), filial, QDate(2026, 4, 4));
        duplicata(e, QStringLiteral("00000081"), QStringLiteral("001/001"), dia(8), 50, 0, QStringLiteral("101"), QStringLiteral("LIQUIDADA"),
                  dia(8));
        lancamento(e, QStringLiteral("00000081"), QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("001"), dia(4), 50, 0);
        lancamento(e, QStringLiteral("00000081"), QStringLiteral("001/001"), QStringLiteral("002"), QStringLiteral("005"), dia(8), 0, 50);
        // cancelled; and one without entries
        fatura(e, QStringLiteral("00000082"), alfa, QDate(2026, 4, 3));
        // Only the duplicata is cancelled; its invoice keeps the default "ATIVA". Leaving it out
        // therefore depends on the duplicata's own situation.
        duplicata(e, QStringLiteral("00000082"), QStringLiteral("001/001"), dia(20), 30, 30, QStringLiteral("101"), QStringLiteral("CANCELADA"));
        fatura(e, QStringLiteral("00000083"), alfa, QDate(2026, 4, 3));
        // Its balance is 20 and it is due after today, yet it has no entry. It would show up in
        // the falling-due sum if that were taken from the balance column.
        duplicata(e, QStringLiteral("00000083"), QStringLiteral("001/001"), dia(20), 20, 20, QStringLiteral("101"));
        // out of the period
        fatura(e, QStringLiteral("00000084"), alfa, QDate(2026, 4, 5));
        duplicata(e, QStringLiteral("00000084"), QStringLiteral("001/001"), dia(20), 70, 70, QStringLiteral("101"));
        db->exec(QStringLiteral("Insert into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) values "
                                "('11.111.111/0001-11', 'TELEFONE DE COBRANCA', '(11) 4444-1111', 'ANA')"));
    }
    // Returns the screen filled in but not yet printed. The caller deletes it, after reading its
    // datasets.
    TForm_RelatorioDeExtratoDeCliente *abre(const QString &situacao, bool base = false)
    {
        auto *t = new TForm_RelatorioDeExtratoDeCliente(&f->broker(remote::identity::Licenca));
        t->MaskEdit_Cliente->setValue(QStringLiteral("11.111.111/0001-11"));
        // Called by hand because no focus ever leaves the field here; the client's name is
        // expected on the screen afterwards.
        t->MaskEdit_ClienteExit();
        t->CheckBox_BaseCnpj->setChecked(base);
        t->DateTimePicker_Inicio->setDate(QDate(2026, 4, 3));
        t->DateTimePicker_Final->setDate(QDate(2026, 4, 4));
        t->ComboBox_Tipo->setCurrentText(situacao);
        t->ComboBox_Produto->setCurrentIndex(t->ComboBox_Produto->findText(QStringLiteral("00001-"), Qt::MatchStartsWith));
        return t;
    }
    // Matches by prefix, as `conta` does, so a text that merely contains the words does not count.
    static bool tem(const print::PageDocument &d, const QString &texto) { return conta(d, texto) > 0; }
    // Gives the whole text of the first item, in page order, that begins with `inicio`, so a label
    // and its amount can be compared together. Empty when nothing matches.
    static QString comeca(const print::PageDocument &d, const QString &inicio)
    {
        for (const print::Page &p : d.pages)
            for (const print::PageItem &it : p.items)
                if (it.kind == print::PageItem::Kind::Text && it.text.startsWith(inicio))
                    return it.text;
        return {};
    }
};

TEST_F(ExtratoDeCliente, AbertasDaRaizSomamAVencerEVencidasPelaDataDoServidor)
{
    auto *tela = abre(QStringLiteral("ABERTA"), true);
    EXPECT_EQ(tela->Edit_RazaoSocial->text(), QStringLiteral("ALFA PECAS LTDA"));
    tela->BitBtn_Imprimir->click();
    // Both instalments of 80 and the one of 83. 81 is settled, 82 cancelled and 84 issued a day
    // after the period.
    EXPECT_EQ(tela->ClientDataSet_Duplicata->recordCount(), 3);
    // The dataset goes with the screen, so it is counted before this. The captured document is the
    // fixture's own copy and stays readable.
    delete tela;
    ASSERT_TRUE(visto.has_value());
    const print::PageDocument &d = *visto;
    EXPECT_TRUE(tem(d, QStringLiteral("EXTRATO DE CLIENTE")));
    EXPECT_TRUE(tem(d, QStringLiteral("(11) 4444-1111")));
    EXPECT_TRUE(tem(d, QStringLiteral("Produto ->00001-CARGA GERAL")));
    // 100 falls due today, 60 is overdue, the entry-less 20 only bills
    EXPECT_EQ(comeca(d, QStringLiteral("Faturamento do Periodo")),
              QStringLiteral("Faturamento do Periodo 03/04/2026 a 04/04/2026       220,00"));
    EXPECT_EQ(comeca(d, QStringLiteral("Duplicatas a vencer")), QStringLiteral("Duplicatas a vencer       100,00"));
    EXPECT_EQ(comeca(d, QStringLiteral("Duplicatas vencidas")), QStringLiteral("Duplicatas vencidas        60,00"));
    // Overdue over everything still owed: 60 / (100 + 60) = 37.50%. The 20 without entries is in
    // neither part.
    EXPECT_EQ(comeca(d, QString::fromUtf8("Índice de Inadimplência %")), QString::fromUtf8("Índice de Inadimplência %    37,50"));
    // each duplicata's entries under it, its balance on each entry line
    EXPECT_EQ(conta(d, QString::fromUtf8("DUPLICATA LIQUIDADA")), 0);
    // One text for each of the two duplicatas, not one for each of their three entries.
    EXPECT_EQ(conta(d, QStringLiteral("00000080")), 2);
    EXPECT_TRUE(tem(d, QStringLiteral("60,00")));
}

TEST_F(ExtratoDeCliente, LiquidadasDaRaizNaoSomamNadaEOIndiceEZero)
{
    // The client typed is 0001-11 while the only settled duplicata belongs to 0002-92, so it is
    // found through the root alone.
    auto *tela = abre(QStringLiteral("LIQUIDADA"), true);
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(tela->ClientDataSet_Duplicata->recordCount(), 1);
    delete tela;
    ASSERT_TRUE(visto.has_value());
    EXPECT_TRUE(tem(*visto, QStringLiteral("00000081")));
    EXPECT_TRUE(tem(*visto, QString::fromUtf8("DUPLICATA LIQUIDADA")));
    EXPECT_EQ(comeca(*visto, QStringLiteral("Duplicatas a vencer")), QStringLiteral("Duplicatas a vencer         0,00"));
    // With nothing falling due the index is the fixed text "0.00", with a point, unlike the
    // amounts and the computed index, which use a comma.
    EXPECT_EQ(comeca(*visto, QString::fromUtf8("Índice de Inadimplência %")), QString::fromUtf8("Índice de Inadimplência % 0.00"));
}

TEST_F(ExtratoDeCliente, TodasSemABaseDeixamAFilialEACanceladaDeFora)
{
    auto *tela = abre(QStringLiteral("TODAS"));
    tela->BitBtn_Imprimir->click();
    // 80 twice and 83; the other establishment's 81 and the cancelled 82 are not listed
    EXPECT_EQ(tela->ClientDataSet_Duplicata->recordCount(), 3);
    // One entry for instalment 001/002 and two for 002/002; invoice 83 has none to add.
    EXPECT_EQ(tela->ClientDataSet_DuplicataContaCorrente->recordCount(), 3);
    delete tela;
    ASSERT_TRUE(visto.has_value());
    EXPECT_FALSE(tem(*visto, QStringLiteral("00000081")));
    EXPECT_FALSE(tem(*visto, QStringLiteral("00000082")));
}

TEST_F(ExtratoDeCliente, NadaAVencerDaIndiceZeroMesmoComVencidas)
{
    // Calls the totals function directly with packets made by hand, so neither the screen nor the
    // seeded rows take part.
    data::DataPacket dup = pacote({"Empresa", "Fatura", "SerieDaFatura", "Ordem", "Vencimento", "ValorDaDuplicata", "SituacaoDaDuplicata"});
    dup.rows.append({QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("F01"), QStringLiteral("001/001"),
                     QDateTime(QDate(2026, 4, 1), QTime(0, 0)), 80.0, QStringLiteral("ABERTA")});
    data::DataPacket lan = pacote({"Empresa", "Fatura", "SerieDaFatura", "Ordem", "Debito", "Credito"});
    // Company, invoice, series and order repeat those of the duplicata above, tying the entry to
    // it.
    lan.rows.append({QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("F01"), QStringLiteral("001/001"), 80.0, 0.0});
    // The date is an argument here: the duplicata due on the 1st is overdue on the 10th.
    const TotaisDoExtrato t = totaisDoExtrato(dup, lan, QDate(2026, 4, 10));
    EXPECT_DOUBLE_EQ(t.vencidas, 80);
    EXPECT_DOUBLE_EQ(t.aVencer, 0);
    // 80 overdue out of 80 owed would be 100%, but a zero falling-due sum is answered with "0.00"
    // first.
    EXPECT_EQ(t.indice(), QStringLiteral("0.00"));
}

TEST_F(ExtratoDeCliente, SemMovimentoDizONomeDoCliente)
{
    auto *tela = abre(QStringLiteral("ABERTA"));
    // Replaces the dates set by `abre` with a period in which no invoice was seeded.
    tela->DateTimePicker_Inicio->setDate(QDate(2025, 1, 1));
    tela->DateTimePicker_Final->setDate(QDate(2025, 1, 2));
    tela->BitBtn_Imprimir->click();
    delete tela;
    EXPECT_FALSE(visto.has_value());
    // Must stop the test when the list is empty, since `last()` needs at least one element.
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QStringLiteral("ALFA PECAS LTDA Sem  Movimento !"));
}

} // namespace
