// The cheque print: the amount in words on its two lines, each bank's form against its golden page
// grid and the ESC/P bytes of one, and ImprimeCheques on each engine against the in-process server
// (one set-up for the marked cheques, one job each, a cheque marked printed only once its job went
// out, a bank without a form told and left waiting).
#include "appserver/db/Database.h"
#include "finance/cheques/ImpressaoDeCheque.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Diversos.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::cheques;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }
// Builds the expected filler, so a case can be read as text length plus stars: 9 letters and
// spaces plus 86 stars make 95.
QString estrelas(int n) { return QString(n, QLatin1Char('*')); }

// Checks linhasDoExtenso alone: stars are removed from the words, the text is broken if too long,
// and both lines are filled up with stars again.
TEST(ExtensoDoCheque, wordsAreLaidOnTwoLinesOf95)
{
    // Two lengths around the limit: 95 characters still fit on the first line, while 94 + 6 = 100
    // have to be split.
    const QString de95 = QString(95, QLatin1Char('A')), de100 = QString(94, QLatin1Char('B')) + s("CDEFGH");
    struct Caso {
        const char *nome;
        QString palavras;
        // The width the first line is filled to. It does not move the break and does not touch the
        // second line, which stays at 95.
        int largura;
        QString linha1, linha2;
    };
    // The break comes at 94 and not 95. With 96 letters and a width of 90 the first line keeps 94
    // letters, more than its width and so without filler, and the second gets "XX" plus 93 stars.
    // Stars inside the words vanish without leaving a space: "CEM*REAIS" becomes 8 letters and 87
    // stars. The space between trailing stars goes too, hence 86 stars and not 85.
    const Caso casos[] = {
        {"exatamente 95", de95, 95, de95, estrelas(95)},
        {"100: 94 e o resto", de100, 95, QString(94, QLatin1Char('B')), s("CDEFGH") + estrelas(89)},
        {"curto", s("CEM REAIS"), 95, s("CEM REAIS") + estrelas(86), estrelas(95)},
        {"as estrelas da rotina saem antes", s("**CEM REAIS*** ****"), 95, s("CEM REAIS") + estrelas(86), estrelas(95)},
        {"estrelas no meio", s("CEM*REAIS"), 95, s("CEMREAIS") + estrelas(87), estrelas(95)},
        {"o 341 completa 90", s("CEM REAIS"), 90, s("CEM REAIS") + estrelas(81), estrelas(95)},
        {"96 no 341 quebra em 94", QString(96, QLatin1Char('X')), 90, QString(94, QLatin1Char('X')), s("XX") + estrelas(93)},
    };
    for (const Caso &c : casos) {
        const auto [l1, l2] = linhasDoExtenso(c.palavras, c.largura);
        EXPECT_EQ(l1, c.linha1) << c.nome;
        EXPECT_EQ(l2, c.linha2) << c.nome;
        EXPECT_EQ(l2.size(), 95) << c.nome;
    }
    // the words routine fills with "*" to 250: none of its filler reaches the form
    const auto [l1, l2] = linhasDoExtenso(shell::ValorPorExtenso(1234.56));
    // Called without a width, the first line is filled to 95.
    EXPECT_EQ(l1.size(), 95);
    EXPECT_FALSE(l1.startsWith(QLatin1Char('*')));
    EXPECT_EQ(l2, estrelas(95));
}

// Draws the forms in memory, with no server and no printer: imprime() gives back a job whose
// document the tests turn into a grid, ESC/P bytes or a PDF. The forms read the city and the trade
// name from the shell's configuration, which is why it is saved and restored.
class LayoutsDoCheque : public ::testing::Test {
protected:
    void SetUp() override
    {
        antes = shell::Config();
        shell::Config().Cidade = s("SAO PAULO");
        shell::Config().NomeFantasia = s("CARROVELOX DEMO");
    }
    void TearDown() override { shell::Config() = antes; }
    // The second date, the one for "BOM PARA", is ten days after the cheque's own, so the forms
    // are drawn with that line unless a test changes it.
    static ChequeImpresso cheque()
    {
        return {1234.56, s("AUTO POSTO RODOVIA LTDA"), s("002"), 101, QDate(2026, 12, 18), QDate(2026, 12, 28)};
    }
    // The job must be open before the form writes to it. It is returned even when the bank has no
    // form, so a test can check that nothing was drawn; temLayout may be null when the caller does
    // not care.
    static print::TextJob imprime(const QString &banco, const ChequeImpresso &c, bool *temLayout = nullptr)
    {
        print::TextJob job(ajustesDoCheque());
        job.open();
        const bool ok = ImprimeLayoutDoCheque(job, banco, c, shell::Config());
        if (temLayout)
            *temLayout = ok;
        return job;
    }
    shell::TConfig antes;
};

TEST_F(LayoutsDoCheque, eachBankFormAgainstItsGoldenGrid)
{
    // The file is named apart from the bank because some banks share a form: 008 with 033, and 341
    // with 422.
    struct Caso {
        const char *banco, *arquivo, *instalacao;
    };
    // The installation's name changes the form of 341 but not that of 001. The spaces and the
    // extra word in " PORVENDIL SUL " check that the name is recognised inside a longer text.
    const Caso casos[] = {
        {"001", "001", "CARROVELOX DEMO"},        {"041", "041", "CARROVELOX DEMO"}, {"008", "008-033", "CARROVELOX DEMO"},
        {"033", "008-033", "CARROVELOX DEMO"},    {"341", "341-422", "CARROVELOX DEMO"}, {"422", "341-422", "CARROVELOX DEMO"},
        {"341", "341-porvendil", " PORVENDIL SUL "}, {"237", "237", "CARROVELOX DEMO"}, {"356", "356", "CARROVELOX DEMO"},
        // the installation keeps the other banks' forms
        {"001", "001", "PORVENDIL"},
    };
    for (const Caso &c : casos) {
        shell::Config().NomeFantasia = s(c.instalacao);
        bool tem = false;
        const print::TextJob job = imprime(s(c.banco), cheque(), &tem);
        ASSERT_TRUE(tem) << c.banco;
        const QStringList grade = print::documentGrid(job.document());
        // The grid must have the full 24 lines of the form, blank ones included, so a change in
        // the page length shows even before the comparison.
        EXPECT_EQ(grade.size(), 24) << c.banco;
        EXPECT_TRUE(test::matchesGolden(grade, s("finance/cheques/tests/golden/cheque-%1.txt").arg(QLatin1String(c.arquivo))))
            << c.banco << " " << c.instalacao;
    }
}

TEST_F(LayoutsDoCheque, escpBytesOfTheBank001Form)
{
    const print::TextJob job = imprime(s("001"), cheque());
    const QByteArray b = print::escpBytes(job.document());
    // 17 cpi is the condensed code, 8 lines per inch ESC 0
    EXPECT_TRUE(b.startsWith(QByteArray("\x1b@", 2)));
    // Cut into 32 bytes a line, written in hexadecimal, so a difference from the golden file
    // points to a small stretch of the output.
    QStringList linhas;
    for (qsizetype i = 0; i < b.size(); i += 32)
        linhas << QString::fromLatin1(b.mid(i, 32).toHex(' '));
    EXPECT_TRUE(test::matchesGolden(linhas, s("finance/cheques/tests/golden/cheque-001.escp.hex")));
}

TEST_F(LayoutsDoCheque, bomParaOnlyAfterTheChequesDateAndPorvendilPrintsNo237)
{
    ChequeImpresso c = cheque();
    // Same day as the cheque: the line must not appear, and neither must it for the earlier date
    // tried next.
    c.bomPara = c.data;
    EXPECT_FALSE(print::documentGrid(imprime(s("001"), c).document()).join(QLatin1Char('\n')).contains(s("BOM PARA")));
    c.bomPara = c.data.addDays(-3);
    EXPECT_FALSE(print::documentGrid(imprime(s("001"), c).document()).join(QLatin1Char('\n')).contains(s("BOM PARA")));
    // One day later is the smallest difference that brings the line out: 19/12/2026 for a cheque
    // of 18/12/2026. It is looked for in row 20 from column 89, both counted from zero.
    c.bomPara = c.data.addDays(1);
    EXPECT_EQ(print::documentGrid(imprime(s("001"), c).document()).value(20).mid(89), s("BOM PARA 19/12/2026"));
    // no payee, no payee line
    c.portador = s("   ");
    EXPECT_EQ(print::documentGrid(imprime(s("001"), c).document()).value(6), QString());

    shell::Config().NomeFantasia = s("PORVENDIL TRANSPORTES");
    // Starts as true so that the false below can come from nowhere but the call.
    bool tem = true;
    const print::TextJob nada = imprime(s("237"), cheque(), &tem);
    EXPECT_FALSE(tem);
    EXPECT_TRUE(nada.document().pages.value(0).cells.isEmpty());
    // The flag stands for the installation: with it bank 237 has no form, without it there is one.
    // Bank 999 has none even without the flag.
    EXPECT_FALSE(layoutDoCheque(s("237"), true).has_value());
    EXPECT_TRUE(layoutDoCheque(s("237"), false).has_value());
    EXPECT_FALSE(layoutDoCheque(s("999"), false).has_value());
}

TEST_F(LayoutsDoCheque, theFormAsAPdfCarriesTheCheque)
{
    const print::TextJob job = imprime(s("237"), cheque());
    QTemporaryDir dir;
    // CV_SHOTS keeps the page where a developer looks at it
    const QString pasta = qEnvironmentVariableIsSet("CV_SHOTS") ? qEnvironmentVariable("CV_SHOTS") : dir.path();
    // The folder named in the variable may not exist yet, and the PDF could not be written without
    // it.
    QDir().mkpath(pasta);
    const QString pdf = pasta + s("/cheque-237.pdf");
    // Has to stop the test on failure, as the text below is read back from this file.
    ASSERT_TRUE(print::writeTextPdf(job.document(), pdf));
    const QString texto = test::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(s("AUTO POSTO RODOVIA LTDA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(s("1.234,56"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(s("BOM PARA 28/12/2026"))) << texto.toStdString();
}

// ImprimeCheques against the server on each engine.
class ImprimeCheques : public ::testing::Test {
protected:
    // Starts the server, points the shell at it and replaces both print hooks before the object
    // under test is created, so nothing in these tests can reach a real printer.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // Both date and time are fixed here because the reprint's line is compared whole,
        // "18/12/2026 10:30" included.
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(10, 30)));
        db = f->connection();
        antes = shell::Config();
        auto &c = shell::Config();
        c.Login = s("MASTER");
        c.Nivel = s("9");
        c.Filial = s("01");
        c.Cidade = s("SAO PAULO");
        c.NomeFantasia = s("CARROVELOX DEMO");
        shell::dmConexao().ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        for (const char *t : {"ChequeObservacao", "ChequeConta", "ChequeFatura", "Cheque"})
            db->exec(s("Delete from ") + QLatin1String(t));
        // An account whose bank has no form, for the test that expects to be told so.
        db->exec(s("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Empresa, Filial) values ('009', 'BANCO', 'SEM FORMULARIO', "
                   "'999', '01', '01')"));
        // Writes a printer name into the settings, as a user's choice would, so the tests can see
        // whether that choice reaches the jobs. Returning false counts as cancelling.
        previoSetup = print::setTextSetupHook([this](print::TextSettings &t) {
            ++ajustes;
            t.systemPrinter = s("MATRICIAL-TESOURARIA");
            return aceitaAjuste;
        });
        // Keeps the document before answering, so a job that fails is still counted as sent.
        previaSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            trabalhos << d;
            return saidaOk;
        });
        sink = std::make_unique<ui::RecordingMessageSink>();
        impressao = std::make_unique<ImpressaoDeCheque>(&f->broker(remote::identity::Faturamento));
        impressao->pausaEntreChequesMs = 0;
    }
    void TearDown() override
    {
        // Goes before the server because it was built on its broker, and the hooks go back before
        // the fixture they capture is destroyed.
        impressao.reset();
        print::setTextSetupHook(previoSetup);
        print::setTextOutputHook(previaSaida);
        sink.reset();
        shell::dmConexao().ConnectionBroker_Faturamento->setConnection(nullptr);
        shell::Config() = antes;
        db = {};
        f.reset();
    }
    // The amount is 100 plus the number, so a printed page tells which cheque it belongs to: 201
    // prints 301,00.
    void cheque(int numero, const char *conta = "002", const char *situacao = "AGUARDANDO IMPRESSAO")
    {
        db->exec(s("Insert into Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, Portador, Valor, Situacao, ChequeTipo, Filial, "
                   "Usuario) values (:C, :N, :D, :D, 'POSTO', :V, :S, 'PAGAR', '01', 'MASTER')"),
                 {data::Param{s("C"), s(conta)}, data::Param{s("N"), numero, data::FieldType::Integer},
                  data::Param{s("D"), QDateTime(QDate(2026, 12, 15), QTime(0, 0)), data::FieldType::DateTime},
                  data::Param{s("V"), 100.0 + numero, data::FieldType::Float}, data::Param{s("S"), s(situacao)}});
    }
    // Looks the cheque up by number and account together, since the tests put cheques in two
    // accounts.
    QString situacao(int numero, const char *conta = "002")
    {
        return db->scalar(s("Select Situacao from Cheque where Cheque=:N and ContaBancaria=:C"),
                          {data::Param{s("N"), numero, data::FieldType::Integer}, data::Param{s("C"), s(conta)}})
            .toString()
            .trimmed();
    }
    // Counts the lines of type 'SISTEMA' alone; the join is needed because the lines know the
    // cheque by its id, not by its number.
    int linhasDoSistema(int numero)
    {
        return db->scalar(s("Select Count(*) from ChequeObservacao O inner join Cheque C on (C.IDCheque = O.IdCheque) where C.Cheque=:N and "
                            "O.Tipo='SISTEMA'"),
                          {data::Param{s("N"), numero, data::FieldType::Integer}})
            .toInt();
    }
    // The issue screen's list of the account with its marks.
    std::unique_ptr<data::ClientDataSet> lista(const QList<int> &marcados, const char *conta = "002")
    {
        // Serves just to read the rows through the server; what the caller gets is a second
        // dataset built from its data.
        data::ClientDataSet lido;
        lido.setRemoteServer(&f->broker(remote::identity::Faturamento));
        lido.setProviderName(s("DataSetProvider_Geral"));
        lido.setCommandText(s("Select Ch.IdCheque, Ch.Cheque, Ch.DataDeLancamento, Ch.Portador, Ch.Valor, Ch.Vencimento as BomPara, Ch.Situacao, "
                              "Ch.ContaBancaria as CodigoDaConta from Cheque Ch where Ch.ContaBancaria = :C order by Ch.Cheque"));
        lido.setParam(s("C"), s(conta));
        lido.open();
        // The mark is no column of the query, so the field is added to the packet and then one
        // value to every row. Field and values must both be added, in the same last position.
        data::DataPacket p = lido.data();
        data::FieldDef marca;
        marca.name = s("Selecionado");
        marca.type = data::FieldType::Boolean;
        p.fields << marca;
        // Column 1 is Ch.Cheque, the second in the select; changing the order of the query would
        // compare the marks with something else.
        for (data::Row &r : p.rows)
            r << marcados.contains(r.value(1).toInt());
        // Given no server or provider, this list lives on its own: marks and status changes stay
        // in memory.
        auto l = std::make_unique<data::ClientDataSet>();
        l->setData(std::move(p));
        return l;
    }
    // Prints from the list, with zeros in the last two places. The call for a single cheque does
    // the reverse: a null list and the cheque's number.
    int imprime(data::ClientDataSet *l, const char *conta = "002")
    {
        return impressao->ImprimeCheques(s("POSTO"), s(conta), l, QDate(2026, 12, 15), QDate(2026, 12, 15), 0, 0);
    }

    test::BancoDoTeste banco{"cvimch_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    shell::TConfig antes;
    std::unique_ptr<ImpressaoDeCheque> impressao;
    print::TextSetupHook previoSetup;
    print::TextOutputHook previaSaida;
    int ajustes = 0;
    // Let a test cancel the set-up or make the output fail; both start as success.
    bool aceitaAjuste = true, saidaOk = true;
    QList<print::TextDocument> trabalhos;
    std::unique_ptr<ui::RecordingMessageSink> sink;
};

TEST_F(ImprimeCheques, threeMarkedChequesGiveThreeJobsAfterOneSetup)
{
    for (int n : {201, 202, 203, 204})
        cheque(n);
    // 202 is left out in the middle, so the jobs must follow the marks and not the positions.
    auto l = lista({201, 203, 204});
    EXPECT_EQ(imprime(l.get()), 3);
    // One set-up for three jobs: asking again for each cheque would give 3.
    EXPECT_EQ(ajustes, 1);
    ASSERT_EQ(trabalhos.size(), 3);
    // each job its own cheque, in list order, on the bank "237" form
    const QList<int> valores{301, 303, 304};
    // Besides the settings of the form, each page is checked by its amount, which proves both the
    // order and that no job carries two cheques.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(trabalhos[i].pages.size(), 1);
        EXPECT_EQ(trabalhos[i].settings.lines, 24);
        EXPECT_EQ(trabalhos[i].settings.columns, 123);
        EXPECT_EQ(trabalhos[i].settings.pitch, print::Pitch::S17cpp);
        EXPECT_EQ(trabalhos[i].settings.lpi, print::LinesPerInch::Oito);
        EXPECT_FALSE(trabalhos[i].settings.preview.enabled);
        // the printer chosen before the first cheque prints them all
        EXPECT_EQ(trabalhos[i].settings.systemPrinter, s("MATRICIAL-TESOURARIA"));
        // The amount stands in the first row from column 88; for cheque 203 that is "303,00".
        EXPECT_EQ(print::documentGrid(trabalhos[i]).value(0).mid(88).trimmed(), QString::number(valores[i]) + s(",00"));
    }
    EXPECT_EQ(situacao(201), s("CHEQUE IMPRESSO"));
    EXPECT_EQ(situacao(202), s("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(situacao(203), s("CHEQUE IMPRESSO"));
    EXPECT_EQ(linhasDoSistema(201), 1);
    EXPECT_EQ(linhasDoSistema(202), 0);
    // the list follows
    ASSERT_TRUE(l->locate(s("Cheque"), 203));
    EXPECT_EQ(l->fieldByName(s("Situacao"))->asString().trimmed(), s("CHEQUE IMPRESSO"));
    // The list shows the new status without holding a pending change that a later update would try
    // to send again.
    EXPECT_EQ(l->changeCount(), 0);
}

TEST_F(ImprimeCheques, aCancelledSetupStopsAndEarlierChequesStayPrinted)
{
    for (int n : {211, 212, 213})
        cheque(n);
    // Printed with the set-up accepted, so there is an earlier cheque that the cancelled batch
    // must leave as it is. The temporary list lives until the call has returned.
    EXPECT_EQ(imprime(lista({211}).get()), 1);
    aceitaAjuste = false;
    trabalhos.clear();
    EXPECT_EQ(imprime(lista({212, 213}).get()), 0);
    // One from each call: the cancelled batch asks once and does not try again for its second
    // cheque.
    EXPECT_EQ(ajustes, 2);
    EXPECT_TRUE(trabalhos.isEmpty());
    EXPECT_EQ(situacao(211), s("CHEQUE IMPRESSO"));
    EXPECT_EQ(situacao(212), s("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(situacao(213), s("AGUARDANDO IMPRESSAO"));
    // the single cheque's set-up cancelled: nothing either
    EXPECT_EQ(impressao->ImprimeCheques(s("POSTO"), s("002"), nullptr, QDate(2026, 12, 15), QDate(2026, 12, 15), 212, 10), 0);
    EXPECT_EQ(situacao(212), s("AGUARDANDO IMPRESSAO"));
}

TEST_F(ImprimeCheques, onlyAChequeWhoseJobWentOutIsMarked)
{
    // a bank without a form: told, no job, the cheque still waits
    cheque(221, "009");
    EXPECT_EQ(imprime(lista({221}, "009").get(), "009"), 0);
    EXPECT_TRUE(trabalhos.isEmpty());
    // The form is looked for before the set-up, so nobody is asked to choose a printer for a
    // cheque that cannot be drawn.
    EXPECT_EQ(ajustes, 0);
    EXPECT_EQ(sink->texts(), QStringList{s("Não há layout de cheque para o banco 999")});
    EXPECT_EQ(situacao(221, "009"), s("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(linhasDoSistema(221), 0);
    // the printer failed: the cheque still waits
    cheque(222);
    saidaOk = false;
    EXPECT_EQ(imprime(lista({222}).get()), 0);
    // The job did go to the output, which answered false; so it is the output's answer, not the
    // attempt, that decides whether the cheque is marked.
    EXPECT_EQ(trabalhos.size(), 1);
    EXPECT_EQ(situacao(222), s("AGUARDANDO IMPRESSAO"));
    // a reprint of a printed cheque keeps its state and writes its line; a cancelled one is not made printed
    saidaOk = true;
    cheque(223, "002", "CHEQUE IMPRESSO");
    cheque(224, "002", "CHEQUE CANCELADO");
    sink->clear();
    // Of the two marked cheques 223 counts and 224 does not, and the refusal of one does not stop
    // the batch from handling the other.
    EXPECT_EQ(imprime(lista({223, 224}).get()), 1);
    EXPECT_EQ(situacao(223), s("CHEQUE IMPRESSO"));
    EXPECT_EQ(db->scalar(s("Select O.Observacao from ChequeObservacao O inner join Cheque C on (C.IDCheque = O.IdCheque) where C.Cheque=223"))
                  .toString()
                  .trimmed(),
              s("CHEQUE REIMPRESSO EM: 18/12/2026 10:30 PELO USUÁRIO: MASTER"));
    EXPECT_EQ(situacao(224), s("CHEQUE CANCELADO"));
    // One message for two cheques: the reprint from a list asks nothing, and the refusal names the
    // state that caused it.
    ASSERT_EQ(sink->texts().size(), 1);
    EXPECT_TRUE(sink->texts().first().contains(s("CHEQUE CANCELADO"))) << sink->texts().first().toStdString();
}

// Goes past ImprimeCheques and edits the row through the cheque's provider, to show that the
// server itself refuses this change of status.
TEST_F(ImprimeCheques, theProviderDoesNotMarkAWaitingChequePrinted)
{
    cheque(231);
    data::ClientDataSet ch;
    ch.setRemoteServer(&f->broker(remote::identity::Faturamento));
    ch.setProviderName(s("DataSetProvider_Cheque"));
    ch.setCommandText(s(" Select Ch.* from Cheque Ch Where Ch.Cheque = 231"));
    ch.open();
    ch.edit();
    ch.fieldByName(s("Situacao"))->setAsString(s("CHEQUE IMPRESSO"));
    ch.post();
    QString erro;
    // A refusal may arrive here or as an exception from applyUpdates. Both paths write to the same
    // text, so the check below does not depend on which one is taken.
    ch.onReconcileError = [&erro](data::ReconcileEvent &e) {
        erro = e.error.message;
        return data::ReconcileAction::Abort;
    };
    try {
        // Zero errors are tolerated, so a single refused row is enough to stop the update.
        ch.applyUpdates(0);
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(erro.contains(s("CHEQUE IMPRESSO"))) << erro.toStdString();
    // Read from the database and not from the dataset, which still holds the edited value after a
    // refusal.
    EXPECT_EQ(situacao(231), s("AGUARDANDO IMPRESSAO"));
}

} // namespace
