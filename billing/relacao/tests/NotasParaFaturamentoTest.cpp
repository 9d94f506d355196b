// The notes of grouped bills offscreen against the in-process server on SQLite or PostgreSQL:
// each grouped bill on its own page with its client heading and its own note count, a former
// bill's freight on its first note only and counted once, the control column only for
// "Rel. Somente para Conferência", the padded bill numbers and the empty series.
#include "appserver/db/Database.h"
#include "billing/relacao/NotasParaFaturamento.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using cv::billing::relacao::TForm_NotasParaFaturamento;

namespace {

// Leaves the field type to Param's default, which serves the text values here. ctrc names the type
// itself for its date and its freight.
data::Param pn(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Gives each test its own server, a small set of grouped bills and hooks that catch the printed
// document. Tests open the form with abre, click Imprimir, then read impressos for what was
// printed and sink for the messages shown.
class NotasParaFaturamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        // These tables are emptied completely, so the pages and counts expected below come from
        // the rows inserted here and from nothing already in the database.
        for (const char *t : {"CONHECIMENTO", "ConhecimentoGrupo", "ConhecimentoNotaFiscal", "CONHECIMENTOLOCALDEENTREGA"})
            db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTOSERVICO WHERE Servico='01'"));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao) VALUES ('01', 'RODOVIARIO NORMAL')"));
        cliente("11.111.111/0001-11", "REMETENTE UM LTDA");
        cliente("22.222.222/0001-22", "DESTINATARIO DOIS LTDA");
        cliente("33.333.333/0001-33", "DESTINATARIO TRES LTDA");
        // The configuration is global to the process. The old values are kept so that TearDown can
        // put them back for later tests.
        anteriorFilial = shell::Config().Filial;
        anteriorRazao = shell::Config().RazaoSocial;
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTADORA DEMO LTDA");
        anteriorSetup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        // Stores the document in impressos in place of a real print. The lambda holds this, so the
        // hook must be replaced before the fixture goes away; TearDown does that.
        anteriorSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        // grouped bill 00000012 replaces A (three notes) and B (one); 00000345 replaces C
        ctrc("000000000012", "00000012", "11.111.111/0001-11", 0);
        ctrc("000000000345", "00000345", "11.111.111/0001-11", 0);
        // The freight stands on the former bills, 100, 50 and 70, while the grouped ones carry 0.
        // A printed 150,00 can therefore come only from 901 and 902.
        ctrc("000000000901", "00000901", "22.222.222/0001-22", 100);
        ctrc("000000000902", "00000902", "33.333.333/0001-33", 50);
        ctrc("000000000903", "00000903", "22.222.222/0001-22", 70);
        // Each call ties one former bill to the grouped bill that replaces it: 901 and 902 to
        // 00000012, 903 to 00000345.
        grupo("000000000012", "000000000901", "22.222.222/0001-22");
        grupo("000000000012", "000000000902", "33.333.333/0001-33");
        grupo("000000000345", "000000000903", "22.222.222/0001-22");
        for (const char *n : {"1001", "1002", "1003"})
            nota("000000000901", n);
        nota("000000000902", "2001");
        nota("000000000903", "3001");
        // The former bills' notes are registered again on the grouped bill. The sub-total's count
        // of 4 needs these rows, and counting both registrations would give 8.
        for (const char *n : {"1001", "1002", "1003", "2001"})
            nota("000000000012", n);
        nota("000000000345", "3001");
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp stopped early. With f still null the hooks were
        // never exchanged, so there are none to put back.
        if (f) {
            print::setTextSetupHook(anteriorSetup);
            print::setTextOutputHook(anteriorSaida);
        }
        shell::Config().Filial = anteriorFilial;
        shell::Config().RazaoSocial = anteriorRazao;
        // The handle came from the server's connection, so it is let go before the server itself
        // is destroyed.
        db = {};
        f.reset();
    }
    // Deletes the Cnpj first, so the insert does not meet a client already in the database. The
    // address is the same for every client; the names are what tells them apart on the page.
    void cliente(const char *cnpj, const char *razao)
    {
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj=:C"), {pn("C", QLatin1String(cnpj))});
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf) VALUES "
                                "(:C, :R, 'RUA', 'DAS FLORES', '100', 'CENTRO', 'SANTOS', 'SP')"),
                 {pn("C", QLatin1String(cnpj)), pn("R", QLatin1String(razao))});
    }
    // Inserts a bill whose sender and freight payer are always REMETENTE UM; only numbers,
    // recipient and freight vary. :F fills both FretePeso and FreteTotal, so with 100 the total is
    // 100 and not the sum with the fixed 1.5, 2 and 3. Issue and registration share the time
    // 15:45, which a period ending at midnight of that day would miss.
    void ctrc(const char *controle, const char *numero, const char *destino, double frete)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Conhecimento, SerieDoConhecimento, Servico, "
                                "FilialOrigem, FilialDestino, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, DataDeCadastro, DataDeEmissao, FretePeso, "
                                "FreteValor, FreteCat, FreteOutros, FreteTaxas, FreteTotal) VALUES ('01', :K, :N, 'UNI', '01', '01', '01', "
                                "'11.111.111/0001-11', :D, '11.111.111/0001-11', :E, :E, :F, 0, 1.5, 2, 3, :F)"),
                 {pn("K", QLatin1String(controle)), pn("N", QLatin1String(numero)), pn("D", QLatin1String(destino)),
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(15, 45)), data::FieldType::DateTime},
                  data::Param{QStringLiteral("F"), frete, data::FieldType::Float}});
    }
    // Adds one former bill to the grouped bill novo. Both sides belong to branch 01, and controls
    // are the twelve-digit numbers given to ctrc.
    void grupo(const char *novo, const char *antigo, const char *destino)
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoGrupo (FilialLancamento, Controle, FilialLancamentoAntigo, ControleAntigo, "
                                "CnpjDestinatario) VALUES ('01', :N, '01', :A, :D)"),
                 {pn("N", QLatin1String(novo)), pn("A", QLatin1String(antigo)), pn("D", QLatin1String(destino))});
    }
    // Every note has 2 volumes, so a sub-total of volumes is twice the number of notes it covers.
    void nota(const char *controle, const char *numero)
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, "
                                "ValorDaNota) VALUES ('01', :K, '11.111.111/0001-11', :N, '1', '01', 2, 10.4, 250.5)"),
                 {pn("K", QLatin1String(controle)), pn("N", QLatin1String(numero))});
    }
    // Opens the form with a one-day period, 17 December 2026, the issue day of the bills. The form
    // is never shown, so tests ask isVisibleTo rather than isVisible.
    std::unique_ptr<TForm_NotasParaFaturamento> abre()
    {
        auto t = std::make_unique<TForm_NotasParaFaturamento>(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        t->DateEdit_Inicial->setDate(QDate(2026, 12, 17));
        t->DateEdit_Final->setDate(QDate(2026, 12, 17));
        return t;
    }
    // Takes the page from 0 and adds no marker, so index 0 is the first printed line. It reads the
    // last document, so a test must first assert that something was printed.
    QStringList pagina(int n) const
    {
        QStringList l = print::textGrid(impressos.last().pages[n], impressos.last().settings);
        while (!l.isEmpty() && l.last().trimmed().isEmpty())
            l.removeLast();
        return l;
    }

    // Declared before f, which is built from its options: members are destroyed in reverse order,
    // so the database outlives the server.
    test::BancoDoTeste banco{"cvnotasfat_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Records the messages in the order shown. The tests read them by position, so an unexpected
    // earlier message shifts the later ones.
    ui::RecordingMessageSink sink;
    QList<print::TextDocument> impressos;
    print::TextSetupHook anteriorSetup;
    print::TextOutputHook anteriorSaida;
    QString anteriorFilial, anteriorRazao;
};

TEST_F(NotasParaFaturamento, EachGroupedBillOnItsPageWithItsOwnCount)
{
    auto t = abre();
    t->BitBtn_Imprimir->click();   // the period takes the end day whole: the bills came in at 15:45
    // On failure the recorded messages are added to the output, as a search that finds nothing
    // reports it there.
    ASSERT_EQ(impressos.size(), 1) << sink.texts().join(u'|').toStdString();
    const print::TextDocument &d = impressos.last();
    // The control column starts at offset 230 and is 15 wide, which makes the 245 columns.
    EXPECT_EQ(d.settings.columns, 245);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S20cpp);
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList p1 = pagina(0), p2 = pagina(1);
    EXPECT_EQ(p1.value(7).mid(230, 15), QStringLiteral("FI-CONTROLE-ANT"));
    EXPECT_TRUE(p1.value(2).startsWith(QStringLiteral("CLIENTE :REMETENTE UM LTDA")));
    // former bill 901: recipient and freight on the first of its three notes only
    EXPECT_TRUE(p1.value(9).startsWith(QStringLiteral("DESTINATARIO DOIS LTDA")));
    // The freight is nine characters wide at offset 220, right-aligned just before the control
    // column.
    EXPECT_EQ(p1.value(9).mid(220, 9), QStringLiteral("   100,00"));
    EXPECT_EQ(p1.value(9).mid(230, 15), QStringLiteral("01-000000000901"));
    EXPECT_EQ(p1.value(10).left(74).trimmed(), QString());
    EXPECT_EQ(p1.value(10).mid(220, 9).trimmed(), QString());
    // sub-total: four notes registered on 00000012, freight 100 + 50, volumes of all four notes
    const QString sub = p1.value(14);
    EXPECT_TRUE(sub.startsWith(QStringLiteral("Sub-Total :      Total N.Fiscais"))) << sub.toStdString();
    EXPECT_EQ(sub.mid(34, 5), QStringLiteral("    4"));
    // Four notes of 2 volumes make 8.
    EXPECT_EQ(sub.mid(84, 5), QStringLiteral("    8"));
    EXPECT_EQ(sub.mid(220, 9), QStringLiteral("   150,00"));
    EXPECT_EQ(sub.mid(139, 21), QStringLiteral("CONHECIMENTO 00000012"));
    EXPECT_EQ(p2.value(0).mid(220).trimmed(), QStringLiteral("Pagina: 2"));
    EXPECT_TRUE(p2.value(2).startsWith(QStringLiteral("CLIENTE :REMETENTE UM LTDA")));
    // The count starts again for each grouped bill: 1 here, not 4 + 1 = 5.
    EXPECT_EQ(p2.value(11).mid(34, 5), QStringLiteral("    1"));
    EXPECT_TRUE(p2.value(11).contains(QStringLiteral("CONHECIMENTO 00000345")));
    EXPECT_TRUE(test::matchesGolden(p1, QStringLiteral("billing/relacao/tests/golden/notas-pagina1.txt")));
}

// The form opens with the conference box ticked, as the test above gets its control column without
// touching it. Unticking drops the last 15 columns, from 245 to 230.
TEST_F(NotasParaFaturamento, WithoutConferenceNoControlColumn)
{
    auto t = abre();
    t->CheckBox_Conferencia->setChecked(false);
    t->BitBtn_Imprimir->click();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos.last().settings.columns, 230);
    // Also checks the rows themselves: no text may run past offset 229, where the dropped column
    // would begin.
    for (const QString &l : pagina(0))
        EXPECT_LE(l.trimmed().size(), 229) << l.toStdString();
}

// Follows one form through three searches' worth of input, so the order matters: the message
// positions and the document count build on the steps before.
TEST_F(NotasParaFaturamento, BillNumbersArePaddedAndTheEmptySeriesFindsNothing)
{
    auto t = abre();
    t->ComboBox_PesquisarPor->setCurrentIndex(1);
    EXPECT_TRUE(t->Panel_Conhecimento->isVisibleTo(t.get()));
    EXPECT_FALSE(t->Panel_Periodo->isVisibleTo(t.get()));
    // setText does not emit editingFinished, so the test emits it as leaving the field would. The
    // first number is padded to eight digits and also copied to the still empty end field.
    t->Edit_CtrcInicio->setText(QStringLiteral("12"));
    emit t->Edit_CtrcInicio->editingFinished();
    EXPECT_EQ(t->Edit_CtrcInicio->text(), QStringLiteral("00000012"));
    EXPECT_EQ(t->Edit_CtrcFim->text(), QStringLiteral("00000012"));
    t->Edit_CtrcFim->setText(QStringLiteral("345"));
    emit t->Edit_CtrcFim->editingFinished();
    EXPECT_EQ(t->Edit_CtrcFim->text(), QStringLiteral("00000345"));
    t->BitBtn_Imprimir->click();
    ASSERT_EQ(impressos.size(), 1);
    // The range 00000012 to 00000345 takes in both grouped bills, one page each, and leaves out
    // the former ones from 00000901 on.
    EXPECT_EQ(impressos.last().pages.size(), 2);
    // Text that is not a number is reported and left as typed, neither padded nor cleared.
    t->Edit_CtrcFim->setText(QStringLiteral("3A"));
    emit t->Edit_CtrcFim->editingFinished();
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Digite apenas Número para este Item!"));
    EXPECT_EQ(t->Edit_CtrcFim->text(), QStringLiteral("3A"));
    // Goes back to the period set by abre, which yields two pages in the first test. The chosen
    // series is then what makes the search come up empty.
    t->ComboBox_PesquisarPor->setCurrentIndex(0);
    t->ComboBox_Serie->setCurrentIndex(2);
    t->BitBtn_Imprimir->click();
    // Still the one document from before: an empty search shows its message and prints nothing.
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(sink.texts().value(1), QString::fromUtf8("Sem Movimento neste Período"));
}

} // namespace
