// The shipper's freight file: the line reader and the list's rules without windows, the report's
// page grid, and the screen against the in-process server on each engine, from the file to one
// invoice.
#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Database.h"
#include "billing/DivergenciaDeFrete.h"
#include "billing/FaturaThyssen.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;
using namespace cv::billing::divergencia;
using data::ClientDataSet;

namespace {

// Builds one fixed-width line, the number padded to 15 columns and the amount set right in the
// next 15, and opens a chain of tests that follows such lines up to an invoice. The tests without
// a server feed hand-made values to the line reader, the list and the report, whose pages are
// compared as text grids. The fixture tests run the form over a test database: the form reads a
// file into its list, and printing, totalling and invoicing then work on that same list, so the
// order of calls within a test matters.
QString linhaDoArquivo(const char *numero, const char *valor)
{
    return QString::fromLatin1(numero).leftJustified(15, QLatin1Char(' ')) + QString::fromLatin1(valor).rightJustified(15, QLatin1Char(' '));
}

// The number keeps six digits and comes back with two zeros in front; the amount loses its
// thousands point and is cut, not rounded, at two decimals. So "123456789" gives "00123456" and
// "1,239" gives 1.23.
TEST(DivergenciaDeFrete, LinhasDoArquivo)
{
    struct Caso {
        const char *nome, *numero, *valor;
        Leitura leitura;
        const char *conhecimento;
        double esperado;
    };
    const Caso casos[] = {
        {"six digits, a point and one decimal", "000123", "1.234,5", Leitura::Lida, "00000123", 1234.50},
        {"a longer number keeps its first six", "123456789", "10,00", Leitura::Lida, "00123456", 10.00},
        {"a third decimal is dropped", "000124", "1,239", Leitura::Lida, "00000124", 1.23},
        {"no comma: whole reais", "000125", "45", Leitura::Lida, "00000125", 45.00},
        {"no amount is zero", "000126", "", Leitura::Lida, "00000126", 0.00},
        {"five digits skipped", "12345", "10,00", Leitura::Ignorada, "", 0},
        {"letters skipped", "12A456", "10,00", Leitura::Ignorada, "", 0},
        {"letters in the amount stop the reading", "000127", "12,3X", Leitura::ValorInvalido, "", 0},
        {"a sign is not an amount", "000128", "-5,00", Leitura::ValorInvalido, "", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        LinhaDoArquivo l;
        EXPECT_EQ(leLinha(linhaDoArquivo(c.numero, c.valor), l), c.leitura);
        // Bill and amount are compared for accepted lines alone, so the blank and the 0 in the
        // refused rows of the table check nothing.
        if (c.leitura == Leitura::Lida) {
            EXPECT_EQ(l.conhecimento, QLatin1String(c.conhecimento));
            EXPECT_DOUBLE_EQ(l.valor, c.esperado);
        }
    }
}

// Makes a bill in the shape acumula takes. The third member is the eight-digit number with "0000"
// in front, twelve digits in all. The defaults describe a bill that survives the total: a CNPJ of
// root 33.445.566, no series and company "01".
ConhecimentoDoGrupo conhecimento(const char *filial, const char *numero, double frete, const char *cnpj = "33.445.566/0001-86",
                                 const char *serie = "", const char *empresa = "01")
{
    return {QLatin1String(empresa), QLatin1String(filial), QStringLiteral("0000") + QLatin1String(numero), QLatin1String(numero),
            QLatin1String(cnpj), QLatin1String(serie), {}, frete};
}

// Reads the dataset's current row, so the caller has to position it first, as the locate before
// the checks does.
double campo(ClientDataSet *l, const char *n) { return l->fieldByName(QLatin1String(n))->asFloat(); }

// The steps share one list, so row counts carry over: two rows, then five, three after the total,
// two after the removal.
TEST(DivergenciaDeFrete, AcumulaTotalizaERemove)
{
    ListaDeDivergencias lista;
    ClientDataSet *l = lista.ClientDataSet_CTRCaFaturar;
    // one number held by two branches adds the line's amount to both rows
    const QList<ConhecimentoDoGrupo> dois{conhecimento("01", "00000123", 1300.00), conhecimento("02", "00000123", 900.00)};
    lista.acumula({QStringLiteral("00000123"), 1234.50}, dois);
    ASSERT_EQ(l->recordCount(), 2);
    // the same bill again sums into its row and counts twice
    lista.acumula({QStringLiteral("00000123"), 10.00}, dois);
    ASSERT_EQ(l->recordCount(), 2);
    ASSERT_TRUE(l->locate(QStringLiteral("FilialLancamento"), QStringLiteral("02")));
    // For branch 02 the file's amount is 1234.50 + 10.00 = 1244.50, and the difference is freight
    // minus that amount: 900.00 - 1244.50 = -344.50. A negative value means the file shows more
    // than the bill's freight.
    EXPECT_DOUBLE_EQ(campo(l, "Frete_SUR"), 1244.50);
    EXPECT_DOUBLE_EQ(campo(l, "Diferenca"), -344.50);
    EXPECT_DOUBLE_EQ(campo(l, "Vezes"), 2);
    // found by nobody: only a listed number takes it; an invoice of series "CCM" is not listed
    lista.acumula({QStringLiteral("00000123"), 5.00}, {});
    lista.acumula({QStringLiteral("00000999"), 5.00}, {});
    lista.acumula({QStringLiteral("00000124"), 5.00}, {conhecimento("01", "00000124", 5.00, "33.445.566/0001-86", "CCM")});
    EXPECT_EQ(l->recordCount(), 2);
    // another root and invoiced bills go at the total, one message each, in that order
    lista.acumula({QStringLiteral("00000200"), 100.00}, {conhecimento("01", "00000200", 100.40, "99.888.777/0001-00")});
    lista.acumula({QStringLiteral("00000201"), 100.00}, {conhecimento("01", "00000201", 100.00, "33.445.566/0002-67", "FAT")});
    // Series "F01" does not count as invoiced, so this bill stays and brings 100.60 to the total.
    lista.acumula({QStringLiteral("00000202"), 100.00}, {conhecimento("01", "00000202", 100.60, "33.445.566/0002-67", "F01")});
    EXPECT_EQ(l->recordCount(), 5);
    EXPECT_FALSE(lista.totalizada());
    QStringList avisos;
    const Totais t = lista.totaliza({QStringLiteral("33.445.566"), QStringLiteral("11.111.111")},
                                    [&](const QString &a) { avisos << a; });
    EXPECT_EQ(avisos, (QStringList{QString::fromUtf8("O conhecimento 00000200 foi retirado da lista porque não pertence a SUR!"),
                                   QString::fromUtf8("O conhecimento 00000201 foi retirado da lista porque esta Faturado ou Cancelado !")}));
    EXPECT_EQ(l->recordCount(), 3);
    // The removed 100.40 and 100.00 are out: 1300.00 + 900.00 + 100.60 = 2300.60.
    EXPECT_DOUBLE_EQ(t.freteTotal, 1300.00 + 900.00 + 100.60);
    EXPECT_DOUBLE_EQ(lista.totalDaFatura(), t.freteTotal);
    EXPECT_TRUE(lista.totalizada());
    EXPECT_EQ(lista.empresaUnica(), QStringLiteral("01"));
    // a change after the total asks for it again
    l->last();
    lista.removeAtual();
    EXPECT_FALSE(lista.totalizada());
    EXPECT_EQ(l->recordCount(), 2);
    // A bill of company "02" makes a mixed list, and empresaUnica then answers with an empty
    // string instead of picking one.
    lista.acumula({QStringLiteral("00000300"), 1.00}, {conhecimento("01", "00000300", 1.00, "33.445.566/0001-86", "", "02")});
    EXPECT_EQ(lista.empresaUnica(), QString());   // two companies listed
}

// Works out the difference from the two amounts, so the figures of a case can't disagree; the
// invoice number is fixed at 00000045 and the count at 1.
LinhaDoRelatorio linhaDoRelatorio(const char *numero, double frete, double sur, QStringList notas = {})
{
    return {QStringLiteral("01") + QLatin1String(numero), QLatin1String(numero), QStringLiteral("00000045"), frete, sur, frete - sur, 1,
            notas};
}

// Compares the printed layout by row and column. The first three bills surround the rounding limit
// with differences of 0.40, 0.50 and 0.60, and the fourth has more notes than the page has lines
// left.
TEST(DivergenciaDeFrete, RelatorioDeOitentaColunas)
{
    QList<LinhaDoRelatorio> linhas{linhaDoRelatorio("00000001", 100.40, 100.00), linhaDoRelatorio("00000002", 100.50, 100.00),
                                   linhaDoRelatorio("00000003", 100.60, 100.00, {QStringLiteral("111"), QStringLiteral("222")})};
    // a bill whose notes cross the page foot comes again on the next page with the rest
    QStringList muitas;
    // Notes 5001 to 5062. On page 1 the fourth bill starts at index 7 and its notes run to index
    // 64, which makes 58 of them (5001 to 5058); the last 4 go to page 2.
    for (int i = 1; i <= 62; ++i)
        muitas << QString::number(5000 + i);
    linhas << linhaDoRelatorio("00000004", 250.00, 200.00, muitas);
    print::TextSettings st;
    st.lines = 66;
    st.columns = 80;
    print::TextJob job(st);
    job.open();
    const Totais t = imprimeRelatorio(job, QDate(2026, 12, 19), linhas);
    // every bill counts in the totals, printed or not
    EXPECT_DOUBLE_EQ(t.freteTotal, 100.40 + 100.50 + 100.60 + 250.00);
    EXPECT_DOUBLE_EQ(t.diferenca, 0.40 + 0.50 + 0.60 + 50.00);
    ASSERT_EQ(job.document().pages.size(), 2);
    const QStringList p1 = print::textGrid(job.document().pages[0], st), p2 = print::textGrid(job.document().pages[1], st);
    EXPECT_TRUE(p1[0].startsWith(QStringLiteral("19/12/2026")));
    EXPECT_TRUE(p1[0].contains(QStringLiteral("Relatorio de Conhecimentos com Divergencia (v.2)")));
    EXPECT_TRUE(p1[0].endsWith(QStringLiteral("Pagina: 1")));
    // The page number ends in column 79, one short of the 80-column width.
    EXPECT_EQ(p1[0].size(), 79);
    EXPECT_EQ(p1[3], QString::fromUtf8("Conhec.      NF  Frt Fdr      Frete SUR      Diferença         Fatura       Qde"));
    // 0.40 and 0.50 round to nothing: the first printed bill is the third, its notes under it
    // the bill number from the first column, notes ending before 17, money before 25, 40 and 55
    EXPECT_EQ(p1[5], QStringLiteral("00000003     111  100,60         100,00           0,60       00000045         1"));
    EXPECT_EQ(p1[6], QStringLiteral("             222"));
    EXPECT_EQ(p1[7].left(24), QStringLiteral("00000004    5001  250,00"));
    EXPECT_EQ(p1[64].mid(12, 4), QStringLiteral("5058"));
    EXPECT_EQ(p1.size(), 66);
    // page 2: the bill again with its remaining four notes, then the closing rule and totals
    EXPECT_TRUE(p2[0].endsWith(QStringLiteral("Pagina: 2")));
    EXPECT_EQ(p2[5].left(24), QStringLiteral("00000004    5059  250,00"));
    EXPECT_EQ(p2[8].mid(12, 4), QStringLiteral("5062"));
    EXPECT_EQ(p2[9], QString(80, QLatin1Char('-')));
    // The totals include the two bills left off the page: 100.40 + 100.50 + 100.60 + 250.00 =
    // 551.50 against 500.00, which leaves 51.50.
    EXPECT_EQ(p2[10], QStringLiteral("                  551,50         500,00          51,50"));
}

// The screen against the server on the demo: the demo trip's bills read from a file, the
// totals, the removal and one invoice in its own batch.
class DivergenciaNaTela : public ::testing::Test {
protected:
    // Starts the server on the test's database, sets branch and user in the shell's configuration,
    // catches printed documents and replaces the group's roots. The roots are written before the
    // remembered installation data is dropped, so the next read finds the new ones.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        // Setting a hook returns the one before it, which is kept for TearDown. This one stores
        // the document and reports success, so a print ends up in impressos.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        // the demo's roots make way for the test's own
        db->exec(QStringLiteral("Delete from DadoDaInstalacao"));
        // Root 61.234.567 is among the roots for the lookup but missing from the roots for the
        // invoice below, so a bill of that root can be listed and still drop out at the total.
        ASSERT_TRUE(db::gravaDadoDaInstalacaoSeVazio(*db, QLatin1String(shell::chave::RaizesDoCnpjDoGrupo),
                                                     QStringLiteral("33.445.566;61.234.567")));
        ASSERT_TRUE(db::gravaDadoDaInstalacaoSeVazio(*db, QLatin1String(shell::chave::RaizesDaFaturaDoGrupo), QStringLiteral("33.445.566")));
        // The shell's broker holds a pointer into the fixture, so it has to be cleared before the
        // fixture is destroyed.
        shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f->socket(remote::identity::Acesso));
        shell::esqueceDadosDaInstalacao();
    }
    // The order matters: the shell lets go of the fixture's socket first, the earlier hooks return
    // because the test's output hook captures this object, and the connection handle is released
    // before the server it came from.
    void TearDown() override
    {
        shell::dmConexao().ConnectionBroker_Acesso->setConnection(nullptr);
        shell::esqueceDadosDaInstalacao();
        print::setTextOutputHook(saida);
        print::setTextSetupHook(setup);
        db = {};
        f.reset();
    }
    // Writes the lines in Latin-1 with CR LF between them and none after the last. The name is the
    // same on each call, so a second file replaces the first. The file is closed when the function
    // returns, so the form reads complete content.
    QString arquivo(const QStringList &linhas)
    {
        const QString nome = QDir(casa.path()).filePath(QStringLiteral("fretes.txt"));
        QFile out(nome);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(linhas.join(QStringLiteral("\r\n")).toLatin1());
        return nome;
    }
    QString texto(const QString &sql) { return db->scalar(sql).toString().trimmed(); }

    test::TemporaryHome casa;
    // Declared before f, so the database outlives the server that uses it, members being destroyed
    // in reverse order.
    test::BancoDoTeste banco{"cvtdv_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    print::TextOutputHook saida;
    print::TextSetupHook setup;
    QList<print::TextDocument> impressos;
};

// The group's roots are the installation's data: without them no file is read, whatever the
// installation folder still holds.
TEST_F(DivergenciaNaTela, SemAsRaizesDosDadosDaInstalacaoNaoLeOArquivo)
{
    // The stored text parts the roots with semicolons and comes back as a list in the same order.
    // This read comes before the delete, so the remembered data has to be dropped below for the
    // delete to be seen.
    EXPECT_EQ(raizesDoGrupo().consulta, (QStringList{QStringLiteral("33.445.566"), QStringLiteral("61.234.567")}));
    EXPECT_EQ(raizesDoGrupo().fatura, QStringList{QStringLiteral("33.445.566")});
    db->exec(QStringLiteral("Delete from DadoDaInstalacao"));
    shell::esqueceDadosDaInstalacao();
    TForm_FaturaThyssen t(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
    // The line itself is good, the next test reads the same one, so the refusal is down to the
    // missing roots.
    EXPECT_FALSE(t.leArquivo(arquivo({linhaDoArquivo("009301", "500,00")})));
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("As raízes de CNPJ do grupo não estão configuradas nos Dados da Instalação "
                                            "(DivergenciaDeFrete.RaizesDoCnpj)")});
    EXPECT_EQ(t.lista().ClientDataSet_CTRCaFaturar->recordCount(), 0);
}

TEST_F(DivergenciaNaTela, DoArquivoAUmaFatura)
{
    TForm_FaturaThyssen t(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
    ClientDataSet *l = t.lista().ClientDataSet_CTRCaFaturar;
    // refused before any call while the list is empty or not totalled
    EXPECT_FALSE(t.GerarFatura());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há conhecimentos na lista para faturar.")});
    mensagens.clear();
    // an amount that is not a number stops with its line; what came before stays
    EXPECT_FALSE(t.leArquivo(arquivo({linhaDoArquivo("009301", "500,00"), linhaDoArquivo("009302", "2X0,00")})));
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_TRUE(mensagens.texts()[0].startsWith(QString::fromUtf8("Valor inválido na linha 2 ")));
    EXPECT_EQ(l->recordCount(), 1);
    mensagens.clear();

    // A new reading starts the list afresh: 009301 is still there from the failed file, yet its
    // 500.00 enters once, as 500.00 + 250.00 + 100.00 + 89.50 = 939.50 shows below. 009303 comes
    // twice and shares a row; 099999 matches no bill and ABC123 is no number, and neither gives a
    // message.
    ASSERT_TRUE(t.leArquivo(arquivo({linhaDoArquivo("009301", "500,00"), linhaDoArquivo("009302", "250,00"),
                                     linhaDoArquivo("009303", "100,00"), linhaDoArquivo("009303", "89,50"),
                                     linhaDoArquivo("099999", "15,00"), linhaDoArquivo("ABC123", "10,00")})))
        << mensagens.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(l->recordCount(), 3);
    EXPECT_TRUE(mensagens.messages.isEmpty());
    EXPECT_EQ(t.Label_TotalFendral->text(), QStringLiteral("Total Fendral   995,55"));
    EXPECT_EQ(t.Label_TotalSur->text(), QStringLiteral("Total SUR       939,50"));
    EXPECT_EQ(t.Label_TotalDiferenca->text(), QString::fromUtf8("Total Diferença 56,05"));
    ASSERT_TRUE(l->locate(QStringLiteral("Conhecimento"), QStringLiteral("00009303")));
    EXPECT_DOUBLE_EQ(campo(l, "Vezes"), 2);
    EXPECT_EQ(t.ClientDataSet_Notas->active() ? 1 : 0, 1);

    // the report: 9301 and 9302 printed, 9303 (0.50 short) counted only
    ASSERT_TRUE(t.Relatorio());
    ASSERT_EQ(impressos.size(), 1);
    const QStringList g = print::documentGrid(impressos[0]);
    EXPECT_EQ(g.filter(QStringLiteral("00009301")).size(), 1);
    EXPECT_EQ(g.filter(QStringLiteral("00009302")).size(), 1);
    EXPECT_TRUE(g.filter(QStringLiteral("00009303")).isEmpty());

    // not totalled yet: refused; the total drops 9302's root with its message
    EXPECT_FALSE(t.GerarFatura());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Execute \"Totalizar Fatura\" antes de gerar a fatura.")});
    mensagens.clear();
    t.TotalizarFatura();
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("O conhecimento 00009302 foi retirado da lista porque não pertence a SUR!")});
    // 9302 takes its freight with it: 995.55 - 275.15 = 720.40, the sum the invoice must carry.
    EXPECT_EQ(t.Label_TotalFatura->text(), QStringLiteral("Total p/ Fatur  720,40"));
    mensagens.clear();

    // The answer is prepared before the call, because GerarFatura asks for confirmation while it
    // runs.
    mensagens.answerYes();
    const int antes = db->scalar(QStringLiteral("Select Count(*) from FATURAMENTOLOTE")).toInt();
    EXPECT_TRUE(t.GerarFatura()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(mensagens.messages.size(), 2);
    EXPECT_TRUE(mensagens.texts()[0].startsWith(QString::fromUtf8("Confirma o Geração do Faturamento Lote Número ")));
    EXPECT_TRUE(mensagens.texts()[1].startsWith(QStringLiteral("Faturamento Gerado com Sucesso.")));
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from FATURAMENTOLOTE")).toInt(), antes + 1);
    // the invoice of the batch holds the two listed bills and their freight
    const QString lote = texto(QStringLiteral("Select Max(NumeroDoLote) from FATURAMENTOLOTE"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from CONTARECEBER where NumeroDoLote=:L"), {data::Param{QStringLiteral("L"), lote}})
                  .toInt(),
              1);
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from CONTARECEBERCONHECIMENTO where Situacao='FATURADO' and Controle in "
                                   "('000000009301','000000009303')")),
              QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("Select ValorDaFatura from CONTARECEBER where NumeroDoLote=:L"),
                                {data::Param{QStringLiteral("L"), lote}})
                         .toDouble(),
                     720.40);
    // An invoiced bill has left the table of bills to invoice, so looking up its key gives an
    // empty text.
    EXPECT_TRUE(texto(QStringLiteral("Select Controle from CONHECIMENTOAFATURAR where Controle='000000009301'")).isEmpty());

    // A picture to look at; nothing compares it. Its folder is made first because save does not
    // create one.
    t.resize(1000, 560);
    t.show();
    QApplication::processEvents();
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t.grab().save(test::binDir() + QStringLiteral("/shots/FaturaThyssen.png"));
}

} // namespace
