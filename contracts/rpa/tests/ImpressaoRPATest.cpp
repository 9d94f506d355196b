// The receipt's printouts against the in-process server: the print entry's choice of layout by
// mode, form and installation, the page grids of the three dot-matrix layouts, the page report,
// the batch printing screen's marking and the report of receipts with a payable.
#include "contracts/rpa/ImpRPANovoZanquesa.h"
#include "contracts/rpa/ImpressaoRPA.h"
#include "contracts/rpa/RPAImpressao.h"
#include "contracts/rpa/ReciboPagamentoAutonomosVRK.h"
#include "contracts/rpa/RelatorioDeRPA.h"
#include "contracts/rpa/server/ServidorRPA.h"
#include "contracts/rpa/tests/SementeDoRecibo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "appserver/db/DadoDaInstalacao.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Diversos.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include "platform/ui/MaskEdit.h"
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts::rpa;
using teste::kJose;

namespace {

// The server's clock is set to this moment. The signature date on the printout and the earliest
// payment date accepted are therefore known values, and the receipts are dated three days earlier
// to tell the two apart.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));

// Runs the real print entry against a server in this process, while hooks stand in for printer,
// set-up dialog and previews and keep what would have been printed. The hooks and shell::Config()
// are global, so SetUp saves what was there and TearDown puts it back; derived fixtures must run
// this TearDown after releasing their own screen.
class ImpressaoDoRecibo : public ::testing::Test, public teste::SementeDoRecibo {
protected:
    void SetUp() override
    {
        banco = std::make_unique<cv::test::BancoDoTeste>("cvrpaimp_");
        // Skipping here leaves f null, and the test framework still calls TearDown afterwards,
        // which is why that method begins by checking it.
        if (cv::test::onPostgres() && cv::test::postgresUrl().isEmpty())
            GTEST_SKIP() << "CARROVELOX_TEST_PG not set";
        f = std::make_unique<cv::test::ServerFixture>(banco->opcoes);
        f->setClock(kAgora);
        c = f->connection();
        // The inherited seeding helpers work through this pointer, so it is set before semeia and
        // the first statement sent with cx.
        conexao = &c;
        semeia();
        // The receipt starts with no form assigned; each test chooses its layout with formulario,
        // and one case needs the row to be missing.
        cx().exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='RECIBO DE PAGAMENTO AUTONOMO'"));
        // This copy is taken before the fields below are changed through the reference, so
        // TearDown can restore the configuration whole.
        cfg = shell::Config();
        shell::TConfig &s = shell::Config();
        s.Filial = QStringLiteral("01");
        s.RazaoSocial = QStringLiteral("CARRO TRANSPORTES LTDA");
        s.Cidade = QStringLiteral("CAMPINAS");
        s.Uf = QStringLiteral("SP");
        s.CnpjEmpresa = QStringLiteral("11.111.111/0001-11");
        s.NomeFantasia = QStringLiteral("CARRO");
        s.RegimePagtoAutonomo = QStringLiteral("Normal");
        // The print form gets this fixture's brokers. It outlives a single print, so consecutive
        // receipts in one test share it, and TearDown releases it while the server still exists.
        Form_ImpressaoRPA(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Acesso));
        // Each set call returns the hook that was in place, kept for TearDown. Answering true
        // reports the document as printed, so the callers go on to count the receipt as done.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            documentos.append(d);
            return true;
        });
        // The flag is read when the hook is called, not when it is set, so a test can refuse the
        // set-up halfway by changing the member.
        configuracao = print::setTextSetupHook([this](print::TextSettings &) { return aceitaConfiguracao; });
        escolha = print::setTextPreviewChoiceHook([this](const print::TextDocument &) { return imprimeDaPrevia; });
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) { paginas.append(d); });
        impressaoDaPagina = print::setPagePrintHook([this](const print::PageDocument &, const QString &) { return true; });
        // This hook and the plain page preview hook both record the document, so tests should look
        // at paginas.last() and not rely on how many there are.
        escolhaDaPagina = print::setPagePreviewChoiceHook([this](const print::PageDocument &d) {
            paginas.append(d);
            return imprimeDaPrevia;
        });
    }
    void TearDown() override
    {
        // A skipped test installed no hooks and changed no configuration, so there is nothing to
        // put back; restoring here would write empty values over the global ones.
        if (!f)
            return;
        // The hooks go first because their lambdas hold a pointer to this fixture and would
        // otherwise be called after it is gone.
        print::setTextOutputHook(saida);
        print::setTextPreviewChoiceHook(escolha);
        print::setTextSetupHook(configuracao);
        print::setPagePreviewHook(previa);
        print::setPagePreviewChoiceHook(escolhaDaPagina);
        print::setPagePrintHook(impressaoDaPagina);
        LiberaForm_ImpressaoRPA();
        shell::Config() = cfg;
        // Released from the user down to the owner: the connection handle, then the server, then
        // the database that the server has open.
        c = {};
        f.reset();
        banco.reset();
    }

    void formulario(const char *codigo)
    {
        // The row belongs to branch "01" and series "RPA", and the code in it picks the layout. A
        // test that changes layout midway deletes the old row first, so that one choice stands.
        cx().exec(QStringLiteral("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES "
                                 "('01', 'RPA', 'RECIBO DE PAGAMENTO AUTONOMO', :C)"),
                  {p("C", QLatin1String(codigo))});
    }
    void recibo(const char *numero, const char *situacao = "AGUARDANDO IMPRESSAO")
    {
        // The stored net of 867 is deliberately not what the entries give. The tests expect 978,00
        // printed, that is 1000.00 less 22.00, so a printout that took the net from this column
        // would be noticed. A receipt made by this call alone has no entries and counts as
        // incomplete when printed.
        cx().exec(QStringLiteral("INSERT INTO RPA (Filial, NumeroDoRecibo, Titular, DataDeCadastro, DataDeEmissao, DataDeAquisicao, "
                                 "ValorBruto, ValorLiquido, BaseCalculoINSS, AliquotaINSS, AliquotaSestSenat, Situacao, Veiculo) VALUES "
                                 "('01', :N, :T, :D, :D, :D, 1000, 867, 200, 11, 2.5, :S, 'RPA1A11')"),
                  {p("N", QLatin1String(numero)), p("T", QLatin1String(kJose)), dia("D", QDate(2026, 12, 15)),
                   p("S", QLatin1String(situacao))});
    }
    void lancamento(const char *numero, const char *seq, const char *codigo, double debito, double credito, const char *historico)
    {
        cx().exec(QStringLiteral("INSERT INTO RPALancamento (Filial, NumeroDoRecibo, Sequencia, CodigoDoLancamento, Debito, Credito, "
                                 "Historico) VALUES ('01', :N, :S, :C, :DB, :CR, :H)"),
                  {p("N", QLatin1String(numero)), p("S", QLatin1String(seq)), p("C", QLatin1String(codigo)),
                   p("DB", debito, data::FieldType::Float), p("CR", credito, data::FieldType::Float), p("H", QLatin1String(historico))});
    }
    // A receipt of 1000.00 service less 22.00 INSS (`comDebitos`).
    void reciboCompleto(const char *numero, bool comDebitos = true)
    {
        recibo(numero);
        lancamento(numero, "001", "031", 0, 1000, "VALOR DO SERVICO PRESTADO (ATE 15/12/2026)");
        if (comDebitos)
            lancamento(numero, "002", "033", 22, 0, "INSS");
    }
    // A movement the receipt took, with `itens` entries of the given credits.
    void movimentoDoRecibo(const char *numero, const char *lancamentoDoMov, QList<double> creditos, const char *obs = "FRETE")
    {
        movimento(lancamentoDoMov, kJose, nullptr);
        int i = 0;
        for (double v : creditos) {
            // Sequences are five digits with leading zeros, starting at 00001 for each movement.
            const QString seq = QStringLiteral("%1").arg(++i, 5, 10, QLatin1Char('0'));
            // The sign chooses the side: -30 becomes a debit of 30 under code 051, 500 a credit
            // under 052. Zero goes to 052 with both amounts zero, which the page report must show
            // as two blank cells.
            item(lancamentoDoMov, seq.toLatin1().constData(), v < 0 ? "051" : "052", QDate(2026, 12, 5), v < 0 ? -v : 0, v < 0 ? 0 : v);
        }
        // The entries are tied to the receipt in two places: by the receipt number on each entry
        // of the movement, here, and by the link row inserted next.
        cx().exec(QStringLiteral("UPDATE MovimentoDeAutonomoCC SET FilialRecibo='01', NumeroDoRecibo=:N, Observacao=:O WHERE "
                                 "Lancamento=:L"),
                  {p("N", QLatin1String(numero)), p("L", QLatin1String(lancamentoDoMov)), p("O", QLatin1String(obs))});
        cx().exec(QStringLiteral("INSERT INTO RPAMovimentoDeAutonomo (Filial, NumeroDoRecibo, FilialLancamento, Lancamento) VALUES "
                                 "('01', :N, '01', :L)"),
                  {p("N", QLatin1String(numero)), p("L", QLatin1String(lancamentoDoMov))});
    }
    QStringList grade(int i = -1) const
    {
        // A negative index means the latest document; others count from zero. At least one
        // document must have been printed, since at() does not accept an index outside the list.
        const print::TextDocument &d = documentos.at(i < 0 ? documentos.size() - 1 : i);
        const QStringList g = print::documentGrid(d);
        // CV_SHOTS: the pages as a PDF, to look at them
        if (qEnvironmentVariableIsSet("CV_SHOTS"))
            print::writeTextPdf(d, qEnvironmentVariable("CV_SHOTS") + QLatin1Char('/')
                                       + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) + QStringLiteral(".pdf"));
        if (qEnvironmentVariableIsSet("CV_GRADE"))
            for (int n = 0; n < g.size(); ++n)
                fprintf(stderr, "%02d|%s|\n", n + 1, g[n].toUtf8().constData());
        return g;
    }
    static QString linha(const QStringList &g, int pagina, int l)
    {
        // Page and line both count from 1, as in the layouts. A form feed is an element of its own
        // in the grid: it starts the next page and is not counted as a line. A position past the
        // end gives an empty string, the same as a blank line.
        int p = 1, n = 0;
        for (const QString &s : g) {
            if (s == QLatin1String("\f")) {
                ++p;
                n = 0;
                continue;
            }
            if (p == pagina && ++n == l)
                return s;
        }
        return {};
    }
    QString situacao(const char *numero)
    {
        // Trimmed because the column may come back padded with blanks; the tests compare with the
        // bare status text.
        return cx().scalar(QStringLiteral("SELECT Situacao FROM RPA WHERE Filial='01' AND NumeroDoRecibo=:N"), {p("N", QLatin1String(numero))})
            .toString()
            .trimmed();
    }
    QStringList textos() const
    {
        QStringList out;
        for (const ui::Message &m : caixa.messages)
            out << m.text;
        return out;
    }

    // Declared in order of dependence, since members are destroyed in reverse: even when TearDown
    // leaves early, the handle goes before the server and the server before its database.
    std::unique_ptr<cv::test::BancoDoTeste> banco;
    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink caixa;
    shell::TConfig cfg;
    QList<print::TextDocument> documentos;
    QList<print::PageDocument> paginas;
    // By default a preview is closed without printing and the printer set-up is accepted. These
    // two flags decide whether a receipt ends as viewed, printed or cancelled.
    bool imprimeDaPrevia = false, aceitaConfiguracao = true;
    print::TextSetupHook configuracao;
    print::TextOutputHook saida;
    print::TextPreviewChoiceHook escolha;
    print::PagePreviewHook previa;
    print::PagePreviewChoiceHook escolhaDaPagina;
    print::PagePrintHook impressaoDaPagina;
};

// mode x form x installation: which layout prints, or which message stops it
TEST_F(ImpressaoDoRecibo, escolheOLayoutPeloModoFormularioEInstalacao)
{
    // A null form code means no form row, a null title means nothing may print, and a null message
    // means the user is told nothing. Form "0007" stops silently while a missing form shows a
    // message. ZANQUESA ends as viewed though the preview argument says "NAO", and its title is
    // not the one form "0001" has elsewhere.
    struct Caso {
        const char *regime, *codigo, *instalacao, *previa;
        bool comRelacao;
        ResultadoDaImpressaoRPA resultado;
        const char *titulo, *mensagem;
    } casos[] = {
        {"Normal", "0001", "CARRO", "NAO", false, ResultadoDaImpressaoRPA::Impresso, "Recibo de Pagamento de Autonomo 00000001", nullptr},
        {"Normal", "0002", "CARRO", "NAO", false, ResultadoDaImpressaoRPA::Impresso, "RPA 00000001", nullptr},
        {"Automatico", "0003", "CARRO", "NAO", true, ResultadoDaImpressaoRPA::Impresso, "RPA 00000001", nullptr},
        {"Automatico", "0003", "CARRO", "NAO", false, ResultadoDaImpressaoRPA::NaoEncontrado, nullptr, MsgReciboNaoEncontrado},
        {"Normal", "0001", "ZANQUESA", "NAO", false, ResultadoDaImpressaoRPA::Visualizado, "RPA 00000001", nullptr},
        {"Normal", nullptr, "CARRO", "NAO", false, ResultadoDaImpressaoRPA::SemFormulario, nullptr, MsgSemFormularioRPA},
        {"Normal", "0007", "CARRO", "NAO", false, ResultadoDaImpressaoRPA::SemFormulario, nullptr, nullptr},
    };
    // One receipt serves all the cases, since none of them changes it. Its movement carries
    // 1000.00 in two credits, so the layouts that list movements have something to print.
    reciboCompleto("00000001");
    movimentoDoRecibo("00000001", "000000000001", {600, 400});
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.regime) + " " + (k.codigo ? k.codigo : "-") + " " + k.instalacao);
        // The form and the delivery list link are what differ between cases, so both are emptied
        // each time. Left over, the link of the third case would let the fourth find its receipt.
        cx().exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='RECIBO DE PAGAMENTO AUTONOMO'"));
        cx().exec(QStringLiteral("DELETE FROM RPARelacaoDeEntrega"));
        if (k.codigo)
            formulario(k.codigo);
        if (k.comRelacao)
            cx().exec(QStringLiteral("INSERT INTO RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, "
                                     "SerieRelacaoDeEntrega, RelacaoDeEntrega) VALUES ('01', '00000001', '01', 'REC', '00000009')"));
        shell::Config().RegimePagtoAutonomo = QLatin1String(k.regime);
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        documentos.clear();
        caixa.clear();
        EXPECT_EQ(ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QLatin1String(k.previa)), k.resultado);
        if (k.titulo) {
            // Stops the test here if nothing was printed, since the next line reads the first
            // document.
            ASSERT_EQ(documentos.size(), 1);
            EXPECT_EQ(documentos[0].settings.title, QLatin1String(k.titulo));
        } else {
            EXPECT_TRUE(documentos.isEmpty());
        }
        EXPECT_EQ(textos(), k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{});
    }
    // the printer set-up refused: nothing printed
    shell::Config().RegimePagtoAutonomo = QStringLiteral("Normal");
    shell::Config().NomeFantasia = QStringLiteral("CARRO");
    cx().exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='RECIBO DE PAGAMENTO AUTONOMO'"));
    formulario("0002");
    // A refused set-up has its own result, distinct from a missing form or receipt, and must leave
    // no document behind.
    aceitaConfiguracao = false;
    documentos.clear();
    EXPECT_EQ(ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("NAO")), ResultadoDaImpressaoRPA::Cancelado);
    EXPECT_TRUE(documentos.isEmpty());
    aceitaConfiguracao = true;
    // ZANQUESA's preview whatever the caller asked
    shell::Config().NomeFantasia = QStringLiteral("ZANQUESA");
    documentos.clear();
    ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("NAO"));
    ASSERT_EQ(documentos.size(), 1);
    EXPECT_TRUE(documentos[0].settings.preview.enabled);
    // The width tells the layouts apart: this one has 132 columns, while the receipt of form
    // "0001" has 80.
    EXPECT_EQ(documentos[0].settings.columns, 132);
}

TEST_F(ImpressaoDoRecibo, doisRecibosSeguidosNaoMisturamDados)
{
    formulario("0001");
    reciboCompleto("00000001");
    // The second receipt has a single credit and no debit, so whatever the first one left in the
    // shared print form would show up as a discount section or a wrong amount.
    recibo("00000002");
    lancamento("00000002", "001", "031", 0, 555, "VALOR DO SERVICO PRESTADO (ATE 16/12/2026)");
    ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("NAO"));
    ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000002"), QStringLiteral("NAO"));
    ASSERT_EQ(documentos.size(), 2);
    const QString segundo = grade(1).join(QLatin1Char('\n'));
    EXPECT_TRUE(segundo.contains(QStringLiteral("00000002")));
    // No movement is attached in this test on purpose: an entry number such as 000000000001
    // contains this text and would upset the check.
    EXPECT_FALSE(segundo.contains(QStringLiteral("00000001")));
    EXPECT_FALSE(segundo.contains(QStringLiteral("DESCONTOS"))) << "the first receipt's debits";
    EXPECT_TRUE(segundo.contains(QStringLiteral("555,00")));
    // an unknown receipt after a good one prints nothing of the good one
    caixa.clear();
    EXPECT_EQ(ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000099"), QStringLiteral("NAO")),
              ResultadoDaImpressaoRPA::NaoEncontrado);
    // Still the two documents from before: the unknown number added none.
    EXPECT_EQ(documentos.size(), 2);
}

TEST_F(ImpressaoDoRecibo, rpa0001ComESemDescontosEAEmpresaDoTitular)
{
    formulario("0001");
    reciboCompleto("00000001");
    ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("NAO"));
    QStringList g = grade();
    EXPECT_EQ(documentos.last().settings.lines, 33);
    EXPECT_EQ(documentos.last().settings.columns, 80);
    EXPECT_EQ(documentos.last().settings.pitch, print::Pitch::S10cpp);
    EXPECT_EQ(linha(g, 1, 1).trimmed(), QStringLiteral("RECIBO DE PAGAMENTO DE AUTONOMO (RPA)"));
    EXPECT_TRUE(linha(g, 1, 4).startsWith(QStringLiteral("Empresa: CARRO TRANSPORTES LTDA")));
    EXPECT_TRUE(linha(g, 1, 4).endsWith(QStringLiteral("EMISSAO:15/12/2026"))) << linha(g, 1, 4).toStdString();
    // With no branch in charge set for the holder, the company's name and number come from the
    // workstation's configuration. The second half of the test sets that branch and expects both
    // from the database.
    EXPECT_EQ(linha(g, 1, 5).trimmed(), QStringLiteral("Matricula: 11.111.111/0001-11"));
    // 200.00 at 11% and 2.5%: 22.00 and 5.00
    EXPECT_EQ(linha(g, 1, 8).mid(52), QStringLiteral("INSS (11,00%):         22,00"));
    // The percentage is padded with a zero to two whole digits. The 5.00 is shown for information:
    // the receipt has no SEST entry, so the net further down is 1000.00 less 22.00 and does not
    // subtract it.
    EXPECT_EQ(linha(g, 1, 9).mid(52), QStringLiteral("SEST (02,50%):          5,00"));
    EXPECT_EQ(linha(g, 1, 12), QStringLiteral("01 - VALOR DO SERVICO PRESTADO (ATE 15/12/2026).....................    1.000,00"));
    EXPECT_EQ(linha(g, 1, 13).trimmed(), QStringLiteral("SOMA     1.000,00"));
    EXPECT_EQ(linha(g, 1, 15).trimmed(), QStringLiteral("DESCONTOS"));
    EXPECT_EQ(linha(g, 1, 16), QStringLiteral("02 - INSS........................................         R$ 22,00         22,00"));
    EXPECT_EQ(linha(g, 1, 17).trimmed(), QStringLiteral("Valor Liquido       978,00"));
    EXPECT_TRUE(linha(g, 1, 18).startsWith(QStringLiteral("NOME: JOSE DA SILVA")));
    EXPECT_EQ(linha(g, 1, 22), QStringLiteral("CAMPINAS ______/______/_________            ___________________________________"));
    // The holder's name closes the form on its last line, as the document is set to 33 lines.
    EXPECT_EQ(linha(g, 1, 33).trimmed(), QStringLiteral("JOSE DA SILVA"));

    // without debits: neither "DESCONTOS" nor "Valor Liquido"; the company of the branch in charge
    cx().exec(QStringLiteral("DELETE FROM RPALancamento WHERE Debito>0"));
    cx().exec(QStringLiteral("UPDATE MotoristaProprietario SET FilialResponsavel='01' WHERE CnpjCpf=:D"), {p("D", QLatin1String(kJose))});
    // The expected name and number are read from the database, not written here, so the test
    // follows whatever the seed holds for branch "01".
    const QString razao = cx().scalar(QStringLiteral("SELECT e.RazaoSocial FROM FILIAL f JOIN EMPRESA e ON e.Empresa=f.Empresa WHERE "
                                                     "f.Filial='01'")).toString().trimmed();
    const QString cnpj = cx().scalar(QStringLiteral("SELECT Cnpj FROM FILIAL WHERE Filial='01'")).toString().trimmed();
    // An empty name would make the comparison with the start of the line true for nearly any
    // heading, so the seed must supply one.
    ASSERT_FALSE(razao.isEmpty());
    ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("NAO"));
    g = grade();
    const QString todo = g.join(QLatin1Char('\n'));
    EXPECT_FALSE(todo.contains(QStringLiteral("DESCONTOS")));
    EXPECT_FALSE(todo.contains(QStringLiteral("Valor Liquido")));
    EXPECT_TRUE(linha(g, 1, 4).startsWith(QStringLiteral("Empresa: ") + razao.left(69)));
    EXPECT_EQ(linha(g, 1, 5).trimmed(), QStringLiteral("Matricula: ") + cnpj);
}

TEST_F(ImpressaoDoRecibo, rpa0002ListaTodosOsMovimentosELevaOsTotaisParaOutraPagina)
{
    formulario("0002");
    reciboCompleto("00000001");
    // 38 + 2 entries: the body ends on line 52, so the totals go to a new page
    QList<double> muitos;
    for (int i = 0; i < 38; ++i)
        muitos << 10;
    movimentoDoRecibo("00000001", "000000000001", muitos);
    movimentoDoRecibo("00000001", "000000000002", {500, -30}, "SEGUNDO");
    ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("NAO"));
    const QStringList g = grade();
    EXPECT_EQ(documentos.last().settings.printer, print::PrinterModel::Grafico);
    EXPECT_TRUE(linha(g, 1, 1).startsWith(QStringLiteral("CARRO TRANSPORTES LTDA")));
    EXPECT_EQ(linha(g, 1, 1).mid(98), QStringLiteral("PAGINA................:        001"));
    EXPECT_TRUE(linha(g, 1, 6).startsWith(QStringLiteral("CPF.........: ") + QLatin1String(kJose)));
    EXPECT_TRUE(linha(g, 1, 8).startsWith(QStringLiteral("VEÍCULO.....: RPA1A11")));
    EXPECT_TRUE(linha(g, 1, 52).contains(QStringLiteral("SEGUNDO"))) << "the second movement's entries are listed";
    // The second movement's debit closes the page. It is stored as a positive amount in the debit
    // column, so it prints without a sign.
    EXPECT_EQ(linha(g, 1, 52).mid(50, 10).trimmed(), QStringLiteral("30,00"));
    EXPECT_TRUE(linha(g, 1, 53).trimmed().isEmpty());
    EXPECT_TRUE(linha(g, 1, 54).trimmed().isEmpty()) << "the receipt text goes on the last page";
    EXPECT_TRUE(linha(g, 2, 1).endsWith(QStringLiteral("002")));
    EXPECT_EQ(linha(g, 2, 13), QString(132, QLatin1Char('-')));
    // totals and balance over both movements: 880.00 credits, 30.00 debits
    EXPECT_EQ(linha(g, 2, 14).mid(40), QStringLiteral("TOTAL         30,00           880,00"));
    EXPECT_EQ(linha(g, 2, 15).mid(40), QStringLiteral("SALDO                         850,00"));
    // The receipt text takes the balance of the movements, 380.00 + 500.00 - 30.00, and not the
    // 978.00 that the receipt's own entries would give.
    EXPECT_TRUE(linha(g, 2, 54).endsWith(QStringLiteral("850,00")));
    EXPECT_EQ(linha(g, 2, 55).trimmed(), shell::ValorPorExtenso(850).left(132).trimmed());
    EXPECT_EQ(linha(g, 2, 56).trimmed(), QStringLiteral("REFERENTE AO VALOR DO SERVICO PRESTADO (ATE 15/12/2026)."));
    // the signature date is the server's, not the receipt's
    EXPECT_TRUE(linha(g, 2, 59).contains(QStringLiteral("CAMPINAS, 18/12/2026")));
}

// At the installation that names the company by branch, "0002" heads branch "02" with the legal
// name of the installation's data, the same on every workstation.
TEST_F(ImpressaoDoRecibo, rpa0002DaFilial02ImprimeARazaoDosDadosDaInstalacao)
{
    formulario("0002");
    reciboCompleto("00000001");
    movimentoDoRecibo("00000001", "000000000001", {600, 400});
    // The value is written only if none is stored yet, so a true result proves that the text
    // checked below is the one in the database.
    ASSERT_TRUE(db::gravaDadoDaInstalacaoSeVazio(*c, QLatin1String(shell::chave::RazaoSocialDaFilial02NoRecibo),
                                                 QStringLiteral("VRK PROMOCOES LTDA")));
    // The installation's data is read through the shell's access connection, which does not point
    // at this server until set. What was read before is forgotten next, or an earlier value could
    // answer in place of the new row.
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f->socket(remote::identity::Acesso));
    shell::esqueceDadosDaInstalacao();
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    // The receipt stays in branch "01" throughout; only the session's branch changes. So the
    // heading follows the session: the stored name for "02", the configured one for "01", and a
    // blank for "03", which has neither.
    const struct {
        const char *filial, *empresa;
    } casos[] = {{"02", "VRK PROMOCOES LTDA"}, {"01", "CARRO TRANSPORTES LTDA"}, {"03", ""}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.filial);
        shell::Config().Filial = QLatin1String(k.filial);
        documentos.clear();
        EXPECT_EQ(ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("NAO")),
                  ResultadoDaImpressaoRPA::Impresso);
        const QStringList g = grade();
        EXPECT_EQ(linha(g, 1, 1).left(60).trimmed(), QLatin1String(k.empresa)) << linha(g, 1, 1).toStdString();
    }
    // The connection object and the remembered values live beyond this test, so both are cleared
    // before the server they came from is destroyed.
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(nullptr);
    shell::esqueceDadosDaInstalacao();
}

TEST_F(ImpressaoDoRecibo, rpa0003ListaOsConhecimentosEOsDebitosDoPeriodo)
{
    formulario("0003");
    shell::Config().RegimePagtoAutonomo = QStringLiteral("Automatico");
    reciboCompleto("00000001");
    // A list with two customers gives two bills, each of which the printout shows on a line of its
    // own.
    lista("00000009", "BAIXADA", kJose, QDate(2026, 12, 10), {"11.111.111/0001-11", "22.222.222/0001-22"});
    cx().exec(QStringLiteral("UPDATE Conhecimento SET TabelaDoVeiculo='P01', DataDeEmissao=:D WHERE Controle LIKE 'R0000009%'"),
              {dia("D", QDate(2026, 12, 9))});
    cx().exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, FilialViagem, NumeroDaViagem, FilialCF, ControleCF) "
                             "VALUES ('01', '000000000077', '01', '00000009', '01', '000000000077')"));
    cx().exec(QStringLiteral("UPDATE RelacaoDeEntrega SET FilialContrato='01', ControleContrato='000000000077' WHERE "
                             "RelacaoDeEntrega='00000009'"));
    // In the automatic mode the receipt is found through its delivery lists; without this link it
    // would be reported as not found.
    cx().exec(QStringLiteral("INSERT INTO RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, SerieRelacaoDeEntrega, "
                             "RelacaoDeEntrega) VALUES ('01', '00000001', '01', 'REC', '00000009')"));
    movimentoDoRecibo("00000001", "000000000001", {-45}, "VALE");
    ImprimeReciboRPA(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("NAO"));
    const QStringList g = grade();
    EXPECT_TRUE(linha(g, 1, 11).startsWith(QStringLiteral("DATA        CONHECIMENTO CLIENTE")));
    // two bills at the daily rate 100.00: gross 200.00, less the period's 45.00
    EXPECT_TRUE(linha(g, 1, 13).startsWith(QStringLiteral("09/12/2026      R0000009")));
    EXPECT_TRUE(linha(g, 1, 13).endsWith(QStringLiteral("100,00")));
    EXPECT_TRUE(linha(g, 1, 14).endsWith(QStringLiteral("100,00")));
    EXPECT_TRUE(linha(g, 1, 16).contains(QStringLiteral("VALOR BRUTO")));
    EXPECT_TRUE(linha(g, 1, 16).endsWith(QStringLiteral("200,00")));
    EXPECT_TRUE(linha(g, 1, 17).contains(QStringLiteral("[ DEBITOS  NO  PERIODO ]")));
    EXPECT_TRUE(linha(g, 1, 20).startsWith(QStringLiteral("051 05/12/2026")));
    EXPECT_TRUE(linha(g, 1, 20).contains(QStringLiteral("VALE")));
    EXPECT_TRUE(linha(g, 1, 20).endsWith(QStringLiteral("45,00")));
    EXPECT_TRUE(linha(g, 1, 22).contains(QStringLiteral("DEBITOS")));
    EXPECT_TRUE(linha(g, 1, 23).contains(QStringLiteral("LIQUIDO A RECEBER")));
    // 200.00 of bills less the 45.00 debit. The receipt's own entries of 1000.00 and 22.00 play no
    // part in this layout's net.
    EXPECT_TRUE(linha(g, 1, 23).endsWith(QStringLiteral("155,00")));
    EXPECT_EQ(linha(g, 1, 55).trimmed(), shell::ValorPorExtenso(155).left(132).trimmed());
}

TEST(MemorandoDoRPA, doisPorLinhaERedespachoNoLugarDoDestinatario)
{
    const QList<ConhecimentoDoRPA> tres{{"000123", "LOJA UM", "CAMPINAS", "SP"},
                                        {"000124", "LOJA DOIS", "SANTOS", "SP", true, "REDESPACHO SUL", "CURITIBA", "PR"},
                                        {"000125", "LOJA TRES", "JUNDIAI", "SP"}};
    const QStringList m = memorandoDoRPA(tres);
    // A heading, a rule, the bills two to a line and a closing rule: three bills take two lines,
    // which makes five.
    ASSERT_EQ(m.size(), 5);
    EXPECT_EQ(m[1], QString(141, QLatin1Char('-')));
    // The second bill has redispatch on, so its name, city and state are the redispatch company's,
    // in place of LOJA DOIS in SANTOS.
    EXPECT_EQ(m[2], QStringLiteral("000123   LOJA UM                         CAMPINAS             SP         000124   REDESPACHO SUL                  "
                                   "CURITIBA             PR"));
    EXPECT_EQ(m[3], QStringLiteral("000125   LOJA TRES                       JUNDIAI              SP")) << "the odd bill alone";
    EXPECT_EQ(m[4], QString(141, QLatin1Char('-')));
}

TEST_F(ImpressaoDoRecibo, reciboNaPaginaUmaLinhaPorLancamentoECelulasZeradasEmBranco)
{
    reciboCompleto("00000001");
    movimentoDoRecibo("00000001", "000000000001", {600, -40, 0});
    // This entry takes the form code as an argument, so no form row is needed. Code "0001" is not
    // one it prints and must give no page, while "9999" is.
    EXPECT_EQ(ImprimeReciboRPANovo(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("0001"), QStringLiteral("SIM")),
              ResultadoDaImpressaoRPA::SemFormulario);
    EXPECT_TRUE(paginas.isEmpty());
    EXPECT_EQ(ImprimeReciboRPANovo(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("9999"), QStringLiteral("SIM")),
              ResultadoDaImpressaoRPA::Visualizado);
    ASSERT_FALSE(paginas.isEmpty());
    // The two amount labels repeat on every detail row and go into lists, in printing order. The
    // other names go into a map, where a later item with the same name replaces the earlier one.
    QStringList debitos, creditos;
    QHash<QString, QString> itens;
    for (const print::Page &pg : paginas.last().pages)
        for (const print::PageItem &i : pg.items) {
            if (i.name == QLatin1String("QRLabel_Debito"))
                debitos << i.text;
            else if (i.name == QLatin1String("QRLabel_Credito"))
                creditos << i.text;
            else if (!i.name.isEmpty())
                itens.insert(i.name, i.text);
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        print::exportPdf(paginas.last(), qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/ReciboNaPagina.pdf"));
    if (qEnvironmentVariableIsSet("CV_GRADE"))
        for (const print::Page &pg : paginas.last().pages)
            for (const print::PageItem &i : pg.items)
                fprintf(stderr, "%s|%s|%.1f\n", i.name.toUtf8().constData(), i.text.left(60).toUtf8().constData(), i.rectMm.top());
        }
    // three movement entries, each once, though the receipt has two entries of its own
    EXPECT_EQ(creditos, (QStringList{QStringLiteral("600,00"), QString(), QString()}));
    EXPECT_EQ(debitos, (QStringList{QString(), QStringLiteral("40,00"), QString()}));
    // The totals add up the movement's entries, 40.00 and 600.00, whereas the receipt text quotes
    // 978.00, the net of the receipt's own entries.
    EXPECT_EQ(itens.value(QStringLiteral("QRLabel_TotalDebito")), QStringLiteral("40,00"));
    EXPECT_EQ(itens.value(QStringLiteral("QRLabel_TotalCredito")), QStringLiteral("600,00"));
    EXPECT_TRUE(itens.value(QStringLiteral("QRLabel_TextoDoRecibo")).contains(QStringLiteral(" A QUNATIA DE R$ 978,00 (")))
        << itens.value(QStringLiteral("QRLabel_TextoDoRecibo")).toStdString();
    EXPECT_TRUE(itens.contains(QStringLiteral("QRMemo_Conhecimentos")) || itens.contains(QStringLiteral("QRLabel_TituloDoRodape")));
    // printed from the preview counts as printed
    imprimeDaPrevia = true;
    EXPECT_EQ(ImprimeReciboRPANovo(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("9999"), QStringLiteral("SIM")),
              ResultadoDaImpressaoRPA::Impresso);
}

class ImpressaoEmLote : public ImpressaoDoRecibo {
protected:
    TForm_RPAImpressao &abre()
    {
        tela = std::make_unique<TForm_RPAImpressao>(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Operacional));
        // The fixture owns the screen through a unique_ptr. If closing also deleted it, the object
        // would be freed twice.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        return *tela;
    }
    void TearDown() override
    {
        // The screen works with the fixture's brokers, so it goes before the base class takes the
        // server down.
        tela.reset();
        ImpressaoDoRecibo::TearDown();
    }
    std::unique_ptr<TForm_RPAImpressao> tela;
};

TEST_F(ImpressaoEmLote, marcaSoOQueFoiParaAImpressora)
{
    formulario("0001");
    reciboCompleto("00000001");
    TForm_RPAImpressao &t = abre();
    // The search fills the list that ImprimeRecibos works from, so it has to come first.
    ASSERT_TRUE(t.Pesquisar());
    // a preview closed without printing leaves it waiting
    t.ImprimeRecibos(QStringLiteral("SIM"));
    EXPECT_EQ(documentos.size(), 1);
    EXPECT_EQ(situacao("00000001"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    // printed from the preview: marked, on the server and in the list
    imprimeDaPrevia = true;
    t.ImprimeRecibos(QStringLiteral("SIM"));
    EXPECT_EQ(situacao("00000001"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // The row on the screen must change together with the server's, or the list would go on
    // showing a printed receipt as waiting.
    EXPECT_EQ(t.ClientDataSet_Recibos->fieldByName(QStringLiteral("Situacao"))->asString().trimmed(), QStringLiteral("DOCUMENTO IMPRESSO"));
    // the server marks only a waiting receipt of the session's branch
    auto op = f->broker(remote::identity::Operacional).appServer();
    // The receipt is already marked as printed, so a second marking is refused and returns false
    // without raising an error.
    EXPECT_FALSE(op.call(QStringLiteral("AtualizaSituacaoRPA"), {QStringLiteral("01"), QStringLiteral("00000001")}).toBool());
    cx().exec(QStringLiteral("UPDATE RPA SET Situacao='CANCELADO'"));
    // A cancelled receipt cannot be printed back to life: the call returns false and the status
    // stays.
    EXPECT_FALSE(op.call(QStringLiteral("ImprimirRPA"), {QStringLiteral("01"), QStringLiteral("00000001")}).toBool());
    EXPECT_EQ(situacao("00000001"), QStringLiteral("CANCELADO"));
}

TEST_F(ImpressaoEmLote, todasPulaOReciboSemLancamentosESegue)
{
    formulario("0001");
    reciboCompleto("00000001");
    // This receipt gets no entries, which is what makes it incomplete; it sits between two good
    // ones to show that the batch goes on after it.
    recibo("00000002");
    reciboCompleto("00000003");
    TForm_RPAImpressao &t = abre();
    t.ComboBox_Selecionar->setCurrentIndex(1);
    // Called directly after the index is set, so the test does not depend on a signal to switch
    // the search to a range of receipts.
    t.EscolheSelecao();
    t.Edit_ReciboInicial->setText(QStringLiteral("1"));
    // Leaving the field pads "1" to eight digits and copies it to the end of the range, so a
    // single number is enough to search for one receipt.
    t.SaiuDoReciboInicial();
    EXPECT_EQ(t.Edit_ReciboFinal->text(), QStringLiteral("00000001"));
    t.Edit_ReciboFinal->setText(QStringLiteral("00000003"));
    ASSERT_TRUE(t.Pesquisar());
    t.ComboBox_Imprimir->setCurrentText(QStringLiteral("TODAS"));
    t.ImprimeRecibos(QStringLiteral("NAO"));
    EXPECT_EQ(documentos.size(), 2);
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgReciboIncompleto)});
    EXPECT_EQ(situacao("00000001"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // The skipped receipt keeps its status and stays available for a later batch.
    EXPECT_EQ(situacao("00000002"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(situacao("00000003"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // a range upside down finds nothing
    caixa.clear();
    t.Edit_ReciboInicial->setText(QStringLiteral("00000003"));
    t.Edit_ReciboFinal->setText(QStringLiteral("00000001"));
    EXPECT_FALSE(t.Pesquisar());
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgSemRecibosNoIntervalo)});
}

class RelatorioDeRecibos : public ImpressaoDoRecibo {
protected:
    // A receipt with a payable whose instalment has the entries given.
    void comContaPagar(const char *numero, QTime hora, QList<std::pair<double, double>> entradas)
    {
        reciboCompleto(numero);
        // The time matters: the search is by day, and a receipt entered at 14:00 on the final day
        // must still be found.
        cx().exec(QStringLiteral("UPDATE RPA SET DataDeCadastro=:D WHERE NumeroDoRecibo=:N"),
                  {p("D", QDateTime(QDate(2026, 12, 18), hora), data::FieldType::DateTime), p("N", QLatin1String(numero))});
        // The payable's key is built from the receipt number, so several receipts in one test get
        // separate payables.
        const QString controle = QStringLiteral("CP") + QLatin1String(numero);
        cx().exec(QStringLiteral("INSERT INTO ContaPagar (FilialLancamento, Controle) VALUES ('01', :C)"), {p("C", controle)});
        cx().exec(QStringLiteral("INSERT INTO ContaPagarDuplicata (FilialLancamento, Controle, Ordem) VALUES ('01', :C, '0000001')"),
                  {p("C", controle)});
        int s = 0;
        // The entries are optional: an empty list leaves the instalment without any, and the
        // report is then expected to leave the receipt out.
        for (const auto &[debito, credito] : entradas)
            cx().exec(QStringLiteral("INSERT INTO ContaPagarDuplicataCC (FilialLancamento, Controle, Ordem, Sequencia, Debito, Credito) "
                                     "VALUES ('01', :C, '0000001', :S, :DB, :CR)"),
                      {p("C", controle), p("S", QStringLiteral("%1").arg(++s, 3, 10, QLatin1Char('0'))),
                       p("DB", debito, data::FieldType::Float), p("CR", credito, data::FieldType::Float)});
        cx().exec(QStringLiteral("INSERT INTO RPAContaPagar (Filial, NumeroDoRecibo, FilialLancamento, Controle) VALUES "
                                 "('01', :N, '01', :C)"),
                  {p("N", QLatin1String(numero)), p("C", controle)});
    }
};

TEST_F(RelatorioDeRecibos, listaOsRecibosComContaAPagarDoDiaInteiro)
{
    comContaPagar("00000001", QTime(14, 0), {{978, 0}, {0, 50}});
    comContaPagar("00000002", QTime(9, 0), {});   // a payable without instalment entries
    reciboCompleto("00000003");                    // no payable
    TForm_RelatorioDeRPA t(&f->broker(remote::identity::Licenca));
    t.DateTimePicker_Inicial->setDate(QDate(2026, 12, 11));
    t.DateTimePicker_Final->setDate(QDate(2026, 12, 18));
    ASSERT_TRUE(t.SelecionaRelacaoDeRPA());
    // Of the three receipts only the first has both a payable and entries in it.
    ASSERT_EQ(t.ClientDataSet_Relatorio->recordCount(), 1);
    EXPECT_EQ(t.ClientDataSet_Relatorio->fieldByName(QStringLiteral("NumeroDoRecibo"))->asString(), QStringLiteral("00000001"));
    // The net comes from the payable, not from the receipt: 978.00 of debits less 50.00 of credits
    // is 928.00, and the credits are shown as the discounts.
    EXPECT_DOUBLE_EQ(t.ClientDataSet_Relatorio->fieldByName(QStringLiteral("ValorLiquido"))->asFloat(), 928);
    EXPECT_DOUBLE_EQ(t.ClientDataSet_Relatorio->fieldByName(QStringLiteral("Descontos"))->asFloat(), 50);
    // the same choices print from the rows loaded
    t.Imprimir();
    t.Imprimir();
    // Printing twice with unchanged choices gives two documents but opens the data once.
    EXPECT_EQ(t.vezesQueAbriu(), 1);
    ASSERT_EQ(documentos.size(), 2);
    const QStringList g = grade();
    EXPECT_EQ(linha(g, 1, 1).mid(8, 10), QStringLiteral("18/12/2026"));
    EXPECT_TRUE(linha(g, 1, 3).contains(QStringLiteral("PERIODO DE 11/12/2026 A 18/12/2026")));
    EXPECT_EQ(linha(g, 1, 10).mid(8), QStringLiteral("01 - ") + t.ClientDataSet_Relatorio->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
    EXPECT_TRUE(linha(g, 1, 11).mid(8).startsWith(QStringLiteral("00000001  JOSE DA SILVA")));
    EXPECT_TRUE(linha(g, 1, 12).endsWith(QStringLiteral("1.000,00          50,00             928,00")));
    EXPECT_TRUE(linha(g, 1, 17).mid(8).startsWith(QStringLiteral("TOTAL GERAL")));
}

TEST(RelacaoDeRPANoServidor, usuarioRestritoSoVeSuaFilialEODiaFinalInteiro)
{
    namespace rs = cv::contracts::rpa::server;
    const rs::PedidoDaRelacaoDeRPA outra{QStringLiteral("02"), {}, QDate(2026, 12, 1), QDate(2026, 12, 18)};
    const rs::PedidoDaRelacaoDeRPA todas{QStringLiteral("%"), {}, QDate(2026, 12, 1), QDate(2026, 12, 18)};
    const rs::PedidoDaRelacaoDeRPA minha{QStringLiteral("01"), {}, QDate(2026, 12, 1), QDate(2026, 12, 18)};
    // With "1" or "2" as the third argument the user is held to the branch given last: another
    // branch and "%" for all of them are both refused with an error, not quietly narrowed. With
    // "3" another branch passes, and MASTER may ask for all even with "1".
    EXPECT_THROW(rs::parametrosDaRelacaoDeRPA(outra, QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")), data::RemoteError);
    EXPECT_THROW(rs::parametrosDaRelacaoDeRPA(todas, QStringLiteral("JOAO"), QStringLiteral("2"), QStringLiteral("01")), data::RemoteError);
    const data::Params p = rs::parametrosDaRelacaoDeRPA(minha, QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01"));
    EXPECT_EQ(p[0].value.toString(), QStringLiteral("01"));
    // The final day is extended to its last millisecond, so that records with a time of day on
    // that date fall inside the period.
    EXPECT_EQ(p[2].value.toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 999)));
    EXPECT_EQ(rs::parametrosDaRelacaoDeRPA(outra, QStringLiteral("JOAO"), QStringLiteral("3"), QStringLiteral("01"))[0].value.toString(),
              QStringLiteral("02"));
    EXPECT_EQ(rs::parametrosDaRelacaoDeRPA(todas, QStringLiteral("MASTER"), QStringLiteral("1"), QStringLiteral("01"))[0].value.toString(),
              QStringLiteral("%"));
}

TEST(RelacaoDeRPAImpressa, repeteAFilialDepoisDaQuebraDePagina)
{
    RelacaoDeRPA r;
    r.inicio = QDate(2026, 12, 1);
    r.fim = QDate(2026, 12, 18);
    r.agora = QDateTime(QDate(2026, 12, 18), QTime(10, 30));
    // Twenty receipts of three lines each cannot fit on one page of 66 lines. At 90.00 net each
    // they add up to the 1.800,00 expected in the branch total.
    for (int i = 0; i < 20; ++i)
        r.linhas.append({QStringLiteral("01"), QStringLiteral("MTZ"), QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0')),
                         QLatin1String(kJose), QStringLiteral("JOSE"), QStringLiteral("JOSE"), QStringLiteral("001"),
                         QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("CC"), 100, 10, 90});
    print::TextJob job;
    job.settings().lines = 66;
    job.settings().columns = 136;
    job.open();
    montaRelacaoDeRPA(job, r);
    const QStringList g = print::documentGrid(job.document());
    const int quebra = int(g.indexOf(QStringLiteral("\f")));
    // indexOf gives -1 when there is no form feed, so this also proves that a second page exists
    // before its lines are read.
    ASSERT_GT(quebra, 0);
    // page 1: branch line at 10, receipts from 11 in threes: the 18th fits lines 62 and 63? no: 17 receipts to line 61
    QStringList segunda = g.mid(quebra + 1);
    EXPECT_TRUE(segunda.value(0).contains(QStringLiteral("Pagina: 2")));
    EXPECT_EQ(segunda.value(8).mid(8).trimmed(), QStringLiteral("01 - MTZ")) << "the branch line again under the header";
    EXPECT_TRUE(segunda.value(9).mid(8).startsWith(QStringLiteral("00000018")));
    const QString fim = segunda.join(QLatin1Char('\n'));
    EXPECT_TRUE(fim.contains(QStringLiteral("TOTAL FILIAL 01")));
    EXPECT_TRUE(fim.contains(QStringLiteral("1.800,00")));
    EXPECT_TRUE(fim.contains(QStringLiteral("TOTAL GERAL")));
}

} // namespace

namespace {

// The customer screen's server rules, through the wire.
class ReciboDoCliente : public ImpressaoDoRecibo {
protected:
    void contratoDaLista(const char *lista, const char *controle, QList<std::pair<double, double>> entradas)
    {
        // Builds the chain the server follows: the contract, its numbered entries, and last the
        // delivery list pointing to it. The list must already exist, since the final step only
        // updates it.
        cx().exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Placa) VALUES ('01', :C, 'RPA1A11')"),
                  {p("C", QLatin1String(controle))});
        int s = 0;
        for (const auto &[debito, credito] : entradas)
            cx().exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, "
                                     "Credito, Historico) VALUES ('01', :C, :S, :K, :DB, :CR, 'FRETE DO CONTRATO')"),
                      {p("C", QLatin1String(controle)), p("S", QStringLiteral("%1").arg(++s, 3, 10, QLatin1Char('0'))),
                       p("K", debito > 0 ? QStringLiteral("051") : QStringLiteral("052")), p("DB", debito, data::FieldType::Float),
                       p("CR", credito, data::FieldType::Float)});
        cx().exec(QStringLiteral("UPDATE RelacaoDeEntrega SET FilialContrato='01', ControleContrato=:C WHERE RelacaoDeEntrega=:R"),
                  {p("C", QLatin1String(controle)), p("R", QLatin1String(lista))});
    }
    QVariant chama(const char *metodo, const QList<remote::Arg> &args)
    {
        // The call goes through the broker like a screen's would, so a refusal by the server
        // arrives here as a RemoteError.
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), args);
    }
    int conta(const QString &sql) { return cx().scalar(sql).toInt(); }
};

TEST_F(ReciboDoCliente, acertaOMovimentoDoTitularUmaVezPorLancamentoDoContrato)
{
    lista("00000011", "DOCUMENTO IMPRESSO", kJose, QDate(2026, 12, 10), {"11.111.111/0001-11"});
    lista("00000012", "BAIXADA", kJose, QDate(2026, 12, 12), {"22.222.222/0001-22"});
    lista("00000013", "BAIXADA", kJose, QDate(2026, 12, 20), {"33.333.333/0001-33"});   // after the cut-off
    contratoDaLista("00000011", "000000000101", {{0, 300}, {25, 0}});
    contratoDaLista("00000012", "000000000102", {{0, 150}});
    contratoDaLista("00000013", "000000000103", {{0, 999}});
    // The cut-off is the end of the 15th: the lists of the 10th and 12th are taken, that of the
    // 20th is not.
    const QDateTime corte(QDate(2026, 12, 15), QTime(23, 59, 59));
    // Run twice on purpose. Screens may ask for this again before a receipt exists, and the second
    // run must add no movement, entry or link; the counts below would double otherwise.
    for (int vez = 0; vez < 2; ++vez)
        chama("AcertaREMovimentoAutonomo", {QStringLiteral("RPA1A11"), QString::fromLatin1(kJose), QStringLiteral("01"), QVariant(corte)});
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM MovimentoDeAutonomo WHERE Titular='111.222.333-44' AND Situacao='EM ABERTO'")), 1);
    // Two entries from the first contract and one from the second; entries are copied one by one,
    // not summed per contract.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM MovimentoDeAutonomoCC WHERE ControleCVF IS NOT NULL")), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM MovimentoDeAutonomoCC WHERE ControleCVF='000000000103'")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM MovimentoDeAutonomoRE")), 2);
    // 300 + 150 in credits less the debit of 25.
    EXPECT_DOUBLE_EQ(cx().scalar(QStringLiteral("SELECT Sum(Credito)-Sum(Debito) FROM MovimentoDeAutonomoCC")).toDouble(), 425);
    // the movement names its latest list
    EXPECT_EQ(cx().scalar(QStringLiteral("SELECT RelacaoDeEntrega FROM MovimentoDeAutonomo WHERE Titular='111.222.333-44'")).toString().trimmed(),
              QStringLiteral("00000012"));
    // another branch is refused
    EXPECT_THROW(chama("AcertaREMovimentoAutonomo", {QString(), QString(), QStringLiteral("02"), QVariant(corte)}), data::RemoteError);
}

TEST_F(ReciboDoCliente, dataDePagamentoEPlanoDeContas)
{
    reciboCompleto("00000001");
    reciboCompleto("00000002");
    // The plan of accounts is off first, so that the payment date is the only thing that can stop
    // the call.
    cx().exec(QStringLiteral("UPDATE FILIAL SET UsaPlanoDeContas='NAO' WHERE Filial='01'"));
    const QDate hoje = kAgora.date();
    try {
        chama("GeraContaPagarRPA", {QStringLiteral("01"), QStringLiteral("00000001"), QVariant(hoje.addDays(-1))});
        // Reached only if the server raised nothing. Catching the error by hand lets the test
        // compare its text too, which proves that the date was the reason for the refusal.
        ADD_FAILURE() << "a day before the server's accepted";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(server::MsgPagamentoAntesDeHoje));
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM RPAContaPagar")), 0);
    EXPECT_TRUE(chama("GeraContaPagarRPA", {QStringLiteral("01"), QStringLiteral("00000001"), QVariant(hoje)}).toBool());
    // a branch of the plan of accounts without its RPA row
    cx().exec(QStringLiteral("UPDATE FILIAL SET UsaPlanoDeContas='SIM' WHERE Filial='01'"));
    cx().exec(QStringLiteral("DELETE FROM LancamentoAutomaticoContaECusto WHERE Filial='01' AND TipoDeLancamento='RPA'"));
    try {
        // The date is a valid one this time, so the refusal can come only from the missing plan
        // row.
        chama("GeraContaPagarRPA", {QStringLiteral("01"), QStringLiteral("00000002"), QVariant(hoje.addDays(3))});
        ADD_FAILURE() << "no plan row accepted";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(server::MsgSemPlanoDeContasRPA));
    }
    // a receipt in the payables, paid or not, is never cancelled
    cx().exec(QStringLiteral("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='LIQUIDADA'"));
    // These two arguments are passed by reference, so they need variables that live through the
    // call.
    QString filial = QStringLiteral("01"), numero = QStringLiteral("00000001");
    EXPECT_FALSE(chama("ExcluirRPA", {remote::Arg::ref(filial), remote::Arg::ref(numero), QStringLiteral("RPA1A11"), QString::fromLatin1(kJose)})
                     .toBool());
    EXPECT_EQ(situacao("00000001"), QStringLiteral("AGUARDANDO IMPRESSAO"));
}

} // namespace

namespace {

TEST(CampoCnpjDoRecibo, marcaPelaFormaDeRecebimento)
{
    // A null payment form is not an error: it marks the receipt "NAO". The next check has trailing
    // blanks, which must not prevent a match.
    EXPECT_EQ(marcaPelaForma(QVariant(), QStringLiteral("MENSAL")), QStringLiteral("NAO"));
    EXPECT_EQ(marcaPelaForma(QStringLiteral("MENSAL    "), QStringLiteral("MENSAL")), QStringLiteral("SIM"));
    EXPECT_EQ(marcaPelaForma(QStringLiteral("FIXO"), QStringLiteral("MENSAL")), QStringLiteral("NAO"));
}

TEST(CampoCnpjDoRecibo, onzeDigitosViramCpf)
{
    // The CNPJ mask places the eleven digits in its own groups and leaves blanks or underscores in
    // the rest. Only the digits count: 12345678901 is regrouped as 123.456.789-01. Fourteen digits
    // give an empty string, which tells the caller to leave the field alone.
    EXPECT_EQ(cpfDoCampoCnpj(QStringLiteral("12.345.678/901 -  ")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(cpfDoCampoCnpj(QStringLiteral("12.345.678/901_-__")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(cpfDoCampoCnpj(QStringLiteral("12.345.678/0001-90")), QString()) << "a CNPJ stays";
}

class TelaDoCliente : public ReciboDoCliente {
protected:
    TForm_ReciboPagamentoAutonomosVRK &abre()
    {
        tela = std::make_unique<TForm_ReciboPagamentoAutonomosVRK>(
            &f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca),
            &f->broker(remote::identity::OperacionalCadastro), &f->broker(remote::identity::Acesso));
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        return *tela;
    }
    void TearDown() override
    {
        // The screen goes first, while the brokers given to it still exist; the base classes then
        // take down the server.
        tela.reset();
        ReciboDoCliente::TearDown();
    }
    // Two lists of José's truck with contracts (425.00 net) and the screen's selection of them.
    void geraPelaTela(TForm_ReciboPagamentoAutonomosVRK &t)
    {
        lista("00000011", "DOCUMENTO IMPRESSO", kJose, QDate(2026, 12, 10), {"11.111.111/0001-11"});
        lista("00000012", "BAIXADA", kJose, QDate(2026, 12, 12), {"22.222.222/0001-22"});
        contratoDaLista("00000011", "000000000101", {{0, 300}, {25, 0}});
        contratoDaLista("00000012", "000000000102", {{0, 150}});
        // a plate of the edit's mask
        cx().exec(QStringLiteral("INSERT INTO Veiculo (Placa, Tipo, VeiculoAtivo) VALUES ('RPA-1234', 'T01', 'SIM')"));
        cx().exec(QStringLiteral("UPDATE RelacaoDeEntrega SET Placa='RPA-1234'"));
        t.MaskEdit_CnpjCpf->setText(QStringLiteral("11.122.233/344 -  "));
        // Leaving the field is what turns the eleven digits into a CPF, so it must happen before
        // the selection uses the holder's number.
        t.SaiuDoCnpj();
        t.MaskEdit_Placa->setText(QStringLiteral("RPA-1234"));
        // Both lists, of the 10th and 12th, fall before this date. The selection brings their
        // contracts into the holder's movement: 300 - 25 + 150 = 425.00.
        t.DateEdit_DataFinal->setDate(QDate(2026, 12, 15));
        t.Selecionar();
    }
    std::unique_ptr<TForm_ReciboPagamentoAutonomosVRK> tela;
};

TEST_F(TelaDoCliente, pagaUmTitularEUmVeiculoDoMovimento)
{
    TForm_ReciboPagamentoAutonomosVRK &t = abre();
    geraPelaTela(t);
    EXPECT_EQ(t.MaskEdit_CnpjCpf->text(), QLatin1String(kJose)) << "eleven digits in the CNPJ edit are the CPF";
    // Everything below works on the single holder in this list. On failure the messages shown by
    // the screen are printed, as they tell why the selection came back empty.
    ASSERT_EQ(t.CheckListBox_Titulares->count(), 1) << textos().join(QLatin1Char('|')).toStdString() << " plate "
                                                     << t.MaskEdit_Placa->text().toStdString();
    EXPECT_DOUBLE_EQ(t.ClientDataSet_Cabecalhos->fieldByName(QStringLiteral("ValorBruto"))->asFloat(), 425);
    t.BitBtn_MarcarTodos->click();
    // The answer is prepared before the call, because the confirmation is asked while GerarRecibos
    // runs.
    caixa.answerYes();
    t.GerarRecibos();
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM RPA")), 1) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(cx().scalar(QStringLiteral("SELECT ValorBruto FROM RPA")).toDouble(), 425);
    EXPECT_EQ(cx().scalar(QStringLiteral("SELECT Veiculo FROM RPA")).toString().trimmed(), QStringLiteral("RPA-1234"));
    // Both delivery lists are tied to the one receipt, though it pays a single holder and vehicle.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM RPARelacaoDeEntrega")), 2);
    // No entry may be left without a receipt number, or it could be paid a second time.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM MovimentoDeAutonomoCC WHERE COALESCE(NumeroDoRecibo,'')=''")), 0);
    // nothing left to pay
    caixa.clear();
    t.Selecionar();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgSemCreditosVRK)});
    // After an empty selection the button must be usable again, so the user can change the choices
    // and retry.
    EXPECT_TRUE(t.BitBtn_Selecionar->isEnabled());
}

TEST_F(TelaDoCliente, cancelamentoPagamentoMarcacaoEImpressao)
{
    formulario("0001");
    TForm_ReciboPagamentoAutonomosVRK &t = abre();
    geraPelaTela(t);
    t.BitBtn_MarcarTodos->click();
    caixa.answerYes();
    t.GerarRecibos();
    // The number is given out by the server, so it is read back instead of assumed.
    const QString numero = cx().scalar(QStringLiteral("SELECT NumeroDoRecibo FROM RPA")).toString();
    ASSERT_FALSE(numero.isEmpty());
    // the list by period and payment form: a vehicle without one is marked "NAO"
    t.ComboBox_ConsultaPor->setCurrentText(QString::fromUtf8("Período Emissão"));
    // Called explicitly so that the screen takes up the chosen type of query before the dates are
    // filled in.
    t.EscolheConsulta();
    t.DateEdit_Inicio->setDate(kAgora.date());
    t.DateEdit_Fim->setDate(kAgora.date());
    t.ComboBox_FormaDeRecebimento->setCurrentText(QStringLiteral("MENSAL"));
    caixa.clear();
    EXPECT_FALSE(t.CarregaLista()) << "the vehicle has no payment form";
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgNenhumReciboVRK)});
    cx().exec(QStringLiteral("UPDATE Veiculo SET FormaDeRecebimento='MENSAL' WHERE Placa='RPA-1234'"));
    ASSERT_TRUE(t.CarregaLista());
    EXPECT_EQ(t.ClientDataSet_Recibos->fieldByName(QStringLiteral("Marcado"))->asString().trimmed(), QStringLiteral("SIM"));
    // isHidden looks at the widget's own state; isVisible would also depend on its window being
    // shown.
    EXPECT_FALSE(t.BitBtn_LancarContasAPagar->isHidden());
    EXPECT_FALSE(t.RadioGroup_Filtro->isHidden());

    // the payment date: one day before the server's refused, the server's day accepted
    caixa.clear();
    cx().exec(QStringLiteral("UPDATE FILIAL SET UsaPlanoDeContas='NAO'"));
    t.DateEdit_DataPagto->setDate(kAgora.date().addDays(-1));
    t.LancarContasAPagar();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgPagamentoAntesDaDataAtual)});
    // The screen reads the plan setting from the configuration, not from the branch row changed
    // above. Turning it on here makes the screen stop with its own message, before a payable is
    // created.
    shell::Config().UsaPlanoDeContas = QStringLiteral("SIM");
    cx().exec(QStringLiteral("DELETE FROM LancamentoAutomaticoContaECusto WHERE TipoDeLancamento='RPA'"));
    caixa.clear();
    t.DateEdit_DataPagto->setDate(kAgora.date());
    t.LancarContasAPagar();
    EXPECT_EQ(textos(), QStringList{QString::fromUtf8(MsgSemPlanoDeContas)});
    shell::Config().UsaPlanoDeContas = QStringLiteral("NAO");
    caixa.clear();
    caixa.answerYes();
    t.LancarContasAPagar();
    // The confirmation question is recorded as well, so only the last message is compared.
    EXPECT_EQ(textos().last(), QString::fromUtf8(MsgRecibosLancados));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM RPAContaPagar")), 1);
    // The chosen payment date becomes the due date of the instalment.
    EXPECT_EQ(cx().scalar(QStringLiteral("SELECT Vencimento FROM ContaPagarDuplicata")).toDateTime().date(), kAgora.date());

    // "Não Lanç. C.Pagar" hides it now that it is in the payables; "Todos" shows it again
    t.AplicaFiltro();
    EXPECT_EQ(t.ClientDataSet_Recibos->recordCount(), 0);
    // The filter only hides rows: the receipt comes back without another query to the server.
    t.RadioButton_Todos->click();
    EXPECT_EQ(t.ClientDataSet_Recibos->recordCount(), 1);
    // a paid payable: the screen refuses to cancel
    cx().exec(QStringLiteral("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='LIQUIDADA'"));
    caixa.clear();
    caixa.answerYes();
    // The user confirms the cancellation and it is still refused, so the check on payment does not
    // depend on the answer.
    t.Apagar();
    EXPECT_EQ(textos().last(), QString::fromUtf8(MsgReciboJaPago));
    EXPECT_EQ(situacao(numero.toLatin1().constData()), QStringLiteral("AGUARDANDO IMPRESSAO"));

    // printing marks it on the server only once printed
    t.Imprimir();
    EXPECT_EQ(situacao(numero.toLatin1().constData()), QStringLiteral("AGUARDANDO IMPRESSAO"));
    imprimeDaPrevia = true;
    t.Imprimir();
    EXPECT_EQ(situacao(numero.toLatin1().constData()), QStringLiteral("DOCUMENTO IMPRESSO"));
}

} // namespace
