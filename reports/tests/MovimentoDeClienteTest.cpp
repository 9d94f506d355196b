// A client's movement against the in-process server on SQLite or PostgreSQL: the statement's
// roles, root, order and anonymous consignee, the invoices nested under their bills, the report
// counter, the pages as a golden grid, and the report mailed through a loopback SMTP server.
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "invoices/PaineisDoRelatorio.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/movimento/CamposDoMovimento.h"
#include "reports/movimento/MovimentoComOcorrencia.h"
#include "reports/movimento/MovimentoDaFilial.h"
#include "reports/movimento/MovimentoDeCliente.h"
#include "reports/movimento/OrigemDestino.h"
#include "shell/Processa.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PlanilhaLida.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;

// Establishments of one company share the first ten characters of the CNPJ: MovAlfa and
// MovAlfaFilial both begin with "11.111.111", so a query by root finds both and a query by full
// number finds one.
const QString MovAlfa = QStringLiteral("11.111.111/0001-11");
const QString MovAlfaFilial = QStringLiteral("11.111.111/0002-92");
const QString MovBeta = QStringLiteral("22.222.222/0001-22");
const QString MovGama = QStringLiteral("33.333.333/0001-33");
const QString MovAnonimo = QStringLiteral("00.000.000/0000-00");

// Each test gets a server with four clients, six bills, four invoices and three occurrences, so
// the expected lists and golden files all depend on the rows in SetUp. A change to one of those
// rows shifts totals in tests that never mention it. The helpers write rows straight to the
// database, and the windows and queries then read them through a broker of the same server.
class MovimentoDeClienteTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before everything else because a skip returns from this function at once, leaving
        // `f` and `db` unset. A fixture that derives from this one has to check for the skip
        // before it touches either.
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The server's date is pinned because the days late of an undelivered bill run up to it: a
        // forecast of 8 March gives 25 days on 2 April, whatever day the test runs.
        f->setClock(QDateTime(QDate(2026, 4, 2), QTime(9, 15, 0)));
        // This configuration is shared by the whole process and read by the windows. The tests
        // change the login, level, branch or trade name before they build a window, and TearDown
        // puts the defaults back.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        shell::Config().Fone = QStringLiteral("(11) 3333-4444");
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // The tables that hang on a bill are emptied before CONHECIMENTO itself, the order a
        // foreign key would demand, and no leftover invoice or occurrence can attach to a bill
        // inserted below with the same control.
        for (const char *t : {"ConhecimentoOcorrencia", "ConhecimentoNotaFiscal", "CONTARECEBERCONHECIMENTO", "CONHECIMENTO"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        // The cities are part of the expectations: the order by city relies on BAURU coming before
        // CURITIBA and CAMPINAS before SAO PAULO.
        cliente(MovAlfa, "ALFA PECAS E ACESSORIOS LTDA", "SAO PAULO");
        cliente(MovAlfaFilial, "ALFA PECAS FILIAL CAMPINAS", "CAMPINAS");
        cliente(MovBeta, "BETA MOVEIS S/A", "CURITIBA");
        cliente(MovGama, "GAMA TECIDOS LTDA", "BAURU");
        // bills of the client in March: to branch 02 one with three invoices and an occurrence, one
        // without invoices paid by its consignee; to branch 03 one to the anonymous consignee and
        // one from another establishment of the company; a cancelled one and one of another series
        conhecimento("000000000001", "00001001", "02", MovAlfa, MovBeta, MovAlfa, 5, 120.5, 130, 5000, 350, 4);
        // The consignee pays this one, so it is found for MovAlfa as sender but not as payer.
        // Emitted on the 6th, it is forecast for the 8th.
        conhecimento("000000000002", "00001002", "02", MovAlfa, MovGama, MovGama, 6, 80, 0, 2000, 150, 2);
        // With this bill the sender's three valid ones add up to 120.5 + 80 + 10 = 210.5 kg and
        // 350 + 150 + 45 = 545 of freight, the sums that later tests expect.
        conhecimento("000000000003", "00001003", "03", MovAlfa, MovAnonimo, MovAlfa, 7, 10, 12, 300, 45, 1);
        // The sender is the other establishment while MovAlfa pays, so the bill appears in a
        // search by root or by payer and is absent from a plain search by sender.
        conhecimento("000000000004", "00001004", "03", MovAlfaFilial, MovBeta, MovAlfa, 8, 40, 40, 900, 0, 3);
        // Sender, date and series would all let this bill in, so its situation alone has to keep
        // it out.
        conhecimento("000000000005", "00001005", "02", MovAlfa, MovBeta, MovAlfa, 9, 1, 1, 1, 1, 1, "CANCELADO");
        // Left out where the series UNI is asked for, but counted by the origin and destination
        // statements when they run without a series.
        conhecimento("000000000006", "00001006", "02", MovAlfa, MovBeta, MovAlfa, 9, 1, 1, 1, 1, 1, "DOCUMENTO IMPRESSO", "NF");
        // Inserted out of order on purpose of the check: the lists expected later run 501, 502,
        // 503, which insertion order would not give.
        for (const char *nf : {"00000503", "00000501", "00000502"})
            nota("000000000001", nf);
        // Bills 1 and 3 have invoices and bill 2 has none, which covers three lines, one line and
        // the empty case in the same report.
        nota("000000000003", "00000777");
        // Bill 1 gets the first code and then "0000000005", so it counts as having an occurrence
        // other than the first. Bill 2 gets the first code alone, which tells the standard
        // report's "OC" from the variant's.
        ocorrencia("000000000001", "01", "1", "0000000001");
        ocorrencia("000000000001", "01", "2", "0000000005");
        ocorrencia("000000000002", "01", "3", "0000000001");
    }
    // Also called by hand in the middle of one test to change the server's user, so it must leave
    // every member ready to be filled again and must bear a second run at the end.
    void TearDown() override
    {
        // The windows were built on brokers that belong to the server fixture, so they are
        // destroyed while it still exists.
        telas.clear();
        filiais.clear();
        // The connection handle came from the fixture and is let go before the fixture is.
        db = {};
        f.reset();
        // Without this the trade name or level set by one test would carry over to the next in the
        // same process.
        shell::Config() = shell::TConfig{};
    }
    // Registers a client, with the same text as its legal and trade names. The state is 'SP' for
    // every client, CURITIBA included, so only the city tells them apart by place.
    void cliente(const QString &cnpj, const char *razao, const char *cidade)
    {
        // SetUp does not empty CLIENTE, so a row with this CNPJ is removed first and the insert
        // cannot meet a duplicate.
        db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), cnpj}});
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, TipoDeEndereco, Endereco, Numero, Cidade, Uf) "
                                "values (:C, :R, :R, '01', 'RUA', 'DAS FLORES', '120', :Ci, 'SP')"),
                 {Param{QStringLiteral("C"), cnpj}, Param{QStringLiteral("R"), QLatin1String(razao)},
                  Param{QStringLiteral("Ci"), QLatin1String(cidade)}});
    }
    // Inserts one bill with branch of entry, service and origin fixed at '01' and registration
    // fixed at 27 February. `dia` is the day of emission in March and the forecast is two days
    // later: 5 gives the 5th and the 7th. It must not pass 29, since 30 would ask for 32 March,
    // which is not a date. The delivery date stays unset, so a new bill counts as still out.
    void conhecimento(const char *controle, const char *numero, const char *destino, const QString &remetente, const QString &destinatario,
                      const QString &pagador, int dia, double peso, double cubado, double valor, double frete, int volumes,
                      const char *situacao = "DOCUMENTO IMPRESSO", const char *serie = "UNI")
    {
        // The registration month differs from the emission month so that a query by the wrong date
        // is noticed: March finds these bills by emission and none by registration.
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeCadastro, DataDeEmissao, PrevisaoDeEntrega, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes, "
                                "SituacaoDaImpressaoDoCtrc) values (:F, :C, '01', '01', :D, :S, :N, :Ca, :E, :P, :Re, :De, :Pa, 'CIF', :Pe, "
                                ":Cu, :V, :Fr, :Vo, :Si)"),
                 {Param{QStringLiteral("F"), QStringLiteral("01")}, Param{QStringLiteral("C"), QLatin1String(controle)},
                  Param{QStringLiteral("D"), QLatin1String(destino)}, Param{QStringLiteral("S"), QLatin1String(serie)},
                  Param{QStringLiteral("N"), QLatin1String(numero)},
                  Param{QStringLiteral("Ca"), QDateTime(QDate(2026, 2, 27), QTime(8, 0)), FieldType::DateTime},
                  Param{QStringLiteral("E"), QDateTime(QDate(2026, 3, dia), QTime(0, 0)), FieldType::DateTime},
                  Param{QStringLiteral("P"), QDateTime(QDate(2026, 3, dia + 2), QTime(0, 0)), FieldType::DateTime},
                  Param{QStringLiteral("Re"), remetente}, Param{QStringLiteral("De"), destinatario}, Param{QStringLiteral("Pa"), pagador},
                  Param{QStringLiteral("Pe"), peso}, Param{QStringLiteral("Cu"), cubado}, Param{QStringLiteral("V"), valor},
                  Param{QStringLiteral("Fr"), frete}, Param{QStringLiteral("Vo"), volumes}, Param{QStringLiteral("Si"), QLatin1String(situacao)}});
    }
    // Attaches an invoice to a bill entered at branch '01'. The issuer is MovAlfa even when the
    // bill's sender is another establishment.
    void nota(const char *controle, const char *numero)
    {
        db->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                "values ('01', :C, :Cn, :N, '1', '01')"),
                 {Param{QStringLiteral("C"), QLatin1String(controle)}, Param{QStringLiteral("Cn"), MovAlfa},
                  Param{QStringLiteral("N"), QLatin1String(numero)}});
    }
    // Adds an unsolved occurrence of series '001' to a bill entered at branch '01'. `filial` and
    // `lancamento` identify the entry, and later updates find it by `lancamento` alone, so the
    // numbers should not repeat among the bills of a test. The occurrence date is left unset.
    void ocorrencia(const char *controle, const char *filial, const char *lancamento, const char *codigo)
    {
        db->exec(QStringLiteral("Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                                "CodigoDaOcorrencia, Solucionada) values (:F, :L, '01', :C, '001', :O, 'NAO')"),
                 {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("L"), QLatin1String(lancamento)},
                  Param{QStringLiteral("C"), QLatin1String(controle)}, Param{QStringLiteral("O"), QLatin1String(codigo)}});
    }
    // A bill leaving `origem` paid by `pagador`, emitted in March.
    void saida(const char *controle, const char *origem, const QString &pagador, double frete, double peso, int volumes, double m3 = 0)
    {
        // The bill number is the control without its first four characters: "000000000021" gives
        // "00000021", the eight digits the column is fed elsewhere. A control shorter than four
        // characters would read past its end.
        conhecimento(controle, controle + 4, "02", MovAlfa, MovBeta, pagador, 12, peso, 0, 1000, frete, volumes);
        // conhecimento() writes origin '01' and no cubic measure, so both are set afterwards. The
        // row is found by its control alone, which therefore has to be unique among the bills.
        db->exec(QStringLiteral("Update CONHECIMENTO set FilialOrigem=:O, MetragemCubica=:M where Controle=:C"),
                 {Param{QStringLiteral("O"), QLatin1String(origem)}, Param{QStringLiteral("M"), m3}, Param{QStringLiteral("C"), QLatin1String(controle)}});
    }
    // Builds the branch report's window with the series UNI checked and March as the period. The
    // login, level and branch must already be in the configuration, because the branch list is
    // built for that user.
    TForm_RelatorioMovimentoDeClientes *telaDaFilial()
    {
        auto *t = new TForm_RelatorioMovimentoDeClientes(&f->broker(remote::identity::Licenca));
        // The vector owns the window from here on; callers receive a plain pointer that is valid
        // until TearDown.
        filiais.emplace_back(t);
        // The series is looked for by its text because its position depends on the other series in
        // the database. NF, which bill 6 brings in, stays as it was.
        for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
            if (t->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
                t->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
        t->DateEdit_Inicial->setDate(QDate(2026, 3, 1));
        t->DateEdit_Final->setDate(QDate(2026, 3, 31));
        return t;
    }
    // The choices of the client's movement as the server receives them, for MovAlfa, March and the
    // series UNI. Each test changes the one choice it is about, and the invoice statement takes
    // the same map so that both select the same bills.
    QVariantMap opcoes(const QString &movimento = QStringLiteral("REMETENTE"), bool raiz = false, const QString &ordem = QStringLiteral("CT-e"),
                       bool semAnonimo = false) const
    {
        return {{QStringLiteral("Cnpj"), MovAlfa},
                {QStringLiteral("Raiz"), raiz},
                {QStringLiteral("Movimento"), movimento},
                {QStringLiteral("Referencia"), QString::fromUtf8("Emissão")},
                {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
                {QStringLiteral("Fim"), QDate(2026, 3, 31)},
                {QStringLiteral("Series"), QStringList{QStringLiteral("UNI")}},
                {QStringLiteral("Ordem"), ordem},
                {QStringLiteral("SemConsignatarioAnonimo"), semAnonimo}};
    }
    // Runs the statement through the same source the windows use and returns the bill numbers in
    // the order of the rows. The tests compare whole lists, so a wrong order fails just like a
    // missing bill.
    QStringList numeros(const QVariantMap &o)
    {
        // A new source for every call, so no case can be answered with the rows of the case before
        // it.
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Mov");
        const data::DataPacket p = fonte.abre(QStringLiteral("MovimentoDoCliente"), o, QStringLiteral("Aguarde")).data();
        QStringList r;
        for (const data::Row &row : p.rows)
            r << row.value(p.indexOf(QLatin1String("Conhecimento"))).toString().trimmed();
        return r;
    }
    // Builds the client report's window with client, series and period filled in, ready for
    // Imprimir(). Ownership goes to `telas`, as with telaDaFilial().
    TForm_RelatorioMovimentoDeCliente *tela()
    {
        auto *t = new TForm_RelatorioMovimentoDeCliente(&f->broker(remote::identity::Licenca));
        telas.emplace_back(t);
        // The client goes in before the series are checked: loading one reads the series list
        // again with nothing checked, so a check made earlier would be lost.
        t->carregaCliente(MovAlfa);
        for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
            if (t->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
                t->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
        t->DateEdit_Inicial->setDate(QDate(2026, 3, 1));
        t->DateEdit_Final->setDate(QDate(2026, 3, 31));
        return t;
    }
    // Flattens a printed document into lines for the golden comparison. The marker follows every
    // page, the last one too, so text that moves from one page to the next shows as a difference
    // even when its lines are unchanged.
    static QStringList grade(const print::TextDocument &d)
    {
        QStringList linhas;
        for (int p = 0; p < d.pages.size(); ++p)
            linhas << print::textGrid(d.pages[p], d.settings) << QStringLiteral("==== page break ====");
        return linhas;
    }
    // Stores the sending account for the reports, pointed at the loopback server on `porta`, and
    // gives MovAlfa two e-mail contacts. The last argument, "NAO", is the secure connection flag
    // that ContaDeEmailDeEnvio hands back last.
    void contaDeEmail(quint16 porta)
    {
        f->socket(remote::identity::Licenca)
            .appServer()
            .call("GravarContaDeEmailDeEnvio", {"01", "RELATORIO", "relatorios@demonstracao.com.br", "RELATORIOS DEMONSTRACAO", "127.0.0.1", "",
                                                int(porta), "relatorios", "s3gredo-mov", QString::fromUtf8("Movimento do Cliente"), "NAO"});
        for (const char *c : {"compras@alfa.com.br", "fiscal@alfa.com.br"})
            db->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) values (:Cnpj, 'E-MAIL', :C, 'ALFA')"),
                     {Param{QStringLiteral("Cnpj"), MovAlfa}, Param{QStringLiteral("C"), QLatin1String(c)}});
    }

    // Members are destroyed in the reverse of this order, so the temporary home and the database
    // options outlive the server, and the server outlives the windows declared below it.
    test::TemporaryHome casa;
    test::BancoDoTeste banco{"cvmov_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Takes the messages that would otherwise be boxes on the screen and gives the prepared Yes or
    // No. Its texts are also printed when a report fails to come out, since they usually say why.
    ui::RecordingMessageSink mensagens;
    // Collects each printed text document, so `documentos` grows by one with every print and stays
    // as it is when a report is mailed without being printed.
    test::ImpressosDeTexto texto;
    // Parent object for the sources that the tests open without a window.
    QObject dono;
    std::vector<std::unique_ptr<TForm_RelatorioMovimentoDeCliente>> telas;
    std::vector<std::unique_ptr<TForm_RelatorioMovimentoDeClientes>> filiais;
};

// Each role names its own column; the root gathers the company's establishments; the order by
// city follows the counterpart (the sender's city for a consignee); the anonymous consignee goes
// only when asked; cancelled bills and other series never come.
TEST_F(MovimentoDeClienteTeste, theStatementFollowsRoleRootOrderAndInstallation)
{
    // `nome` is traced with a failure, and `esperados` is an ordered list.
    struct Caso {
        const char *nome;
        QVariantMap opcoes;
        QStringList esperados;
    };
    // The payer case loses 1002, paid by its consignee, and gains 1004, sent by the other
    // establishment but paid by MovAlfa. In the city case 1003 stays last because the destination
    // branch is sorted before the city: branch 03 follows all of branch 02.
    const QList<Caso> casos{
        {"remetente", opcoes(), {"00001001", "00001002", "00001003"}},
        {"raiz", opcoes(QStringLiteral("REMETENTE"), true), {"00001001", "00001002", "00001003", "00001004"}},
        {"pagador", opcoes(QStringLiteral("RESPONSAVEL PELO FRETE")), {"00001001", "00001003", "00001004"}},
        {"sem anonimo", opcoes(QStringLiteral("REMETENTE"), false, QStringLiteral("CT-e"), true), {"00001001", "00001002"}},
        // consignees' cities: CURITIBA (1001) after BAURU (1002) within branch 02
        {"cidade", opcoes(QStringLiteral("REMETENTE"), false, QStringLiteral("Cidade")), {"00001002", "00001001", "00001003"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(numeros(c.opcoes), c.esperados);
    }
    // as consignee, by city: the senders' cities order the bills, CAMPINAS before SAO PAULO
    conhecimento("000000000011", "00002001", "02", MovAlfa, MovGama, MovAlfa, 10, 1, 1, 1, 1, 1);
    // This sender is in CAMPINAS and the one of 2001 in SAO PAULO, so the order by city must put
    // the higher bill number first.
    conhecimento("000000000012", "00002002", "02", MovAlfaFilial, MovGama, MovAlfa, 11, 1, 1, 1, 1, 1);
    QVariantMap destinatario = opcoes(QStringLiteral("DESTINATARIO"), false, QStringLiteral("Cidade"));
    destinatario[QStringLiteral("Cnpj")] = MovGama;
    // 2002 comes first for CAMPINAS. Then 1002 and 2001, both from SAO PAULO, follow by bill
    // number.
    EXPECT_EQ(numeros(destinatario), (QStringList{"00002002", "00001002", "00002001"}));
}

// The invoices of the bills come in one statement, by bill and number, ready to nest.
TEST_F(MovimentoDeClienteTeste, theInvoicesComeNestedByBill)
{
    // The search by root selects four bills, yet two of them have invoices, hence the two groups
    // expected below.
    const data::DataPacket p =
        leRelatorioAuxiliar(&f->broker(remote::identity::Licenca), QStringLiteral("NotasDoMovimento"), opcoes(QStringLiteral("REMETENTE"), true));
    // The key of a group is the branch of entry and the control joined by "|". The control alone
    // would not do if two branches used the same one.
    const NotasDoMovimento n = agrupaNotasDoMovimento(p);
    EXPECT_EQ(n.size(), 2);
    // The rows went in as 503, 501, 502; the grouping keeps the order in which the statement
    // delivers them.
    EXPECT_EQ(n.value(QStringLiteral("01|000000000001")), (QStringList{"00000501", "00000502", "00000503"}));
    EXPECT_EQ(n.value(QStringLiteral("01|000000000003")), QStringList{"00000777"});
    // A bill without invoices has no key at all instead of an empty list, so readers of the map
    // must allow for its absence.
    EXPECT_FALSE(n.contains(QStringLiteral("01|000000000002")));
}

// The counter hands out "000001" first and never the same number to two sessions.
TEST_F(MovimentoDeClienteTeste, theReportCounterNumbersEveryReportOnce)
{
    // Two brokers of the same identity stand for two workstations, each with a session of its own.
    remote::ConnectionBroker &a = f->broker(remote::identity::Licenca);
    remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
    EXPECT_EQ(a.appServer().call(QStringLiteral("ProximoNumeroDeRelatorio")).toString(), QStringLiteral("000001"));
    EXPECT_EQ(b.appServer().call(QStringLiteral("ProximoNumeroDeRelatorio")).toString(), QStringLiteral("000002"));
    // The first session goes on with 3, not 2: the count is held in common by the server and no
    // session keeps its own.
    EXPECT_EQ(a.appServer().call(QStringLiteral("ProximoNumeroDeRelatorio")).toString(), QStringLiteral("000003"));
}

// The pages: branch blocks with their subtotals, three invoices on three lines and none on one,
// "OC" for an occurrence other than the first code, the indicators; "Sintético" keeps the same
// sums; "Sem Frete" blanks the freight but keeps the ratios.
TEST_F(MovimentoDeClienteTeste, thePagesMatchTheirGoldenGridAndTheirVariants)
{
    auto *t = tela();
    t->Imprimir();
    // Checked with ASSERT because last() on an empty list is not allowed; the recorded messages
    // are added to the failure.
    ASSERT_EQ(texto.documentos.size(), 1) << mensagens.texts().join(u'|').toStdString();
    const print::TextDocument &d = texto.documentos.last();
    EXPECT_EQ(d.settings.columns, 160);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S20cpp);
    EXPECT_EQ(d.settings.printer, print::PrinterModel::Grafico);
    const QStringList g = grade(d);
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("reports/tests/golden/MovimentoDeCliente.txt")));
    EXPECT_EQ(t->numeroDoRelatorio(), QStringLiteral("000001"));
    // Finds the first line that begins with a label, without the blanks around it, or gives an
    // empty text. Matching at the start keeps "SUB TOTAL" from being taken for "TOTAL".
    const auto linhaCom = [](const QStringList &l, const QString &inicio) {
        for (const QString &s : l)
            if (s.startsWith(inicio))
                return s.trimmed();
        return QString();
    };
    // The lines of the full report are kept as the measure for the two variants printed below.
    const QString total = linhaCom(g, QStringLiteral("TOTAL"));
    const QString freteKilo = linhaCom(g, QStringLiteral("FRETE KILO"));
    // If the label were missing, the comparison that follows would set two empty texts side by
    // side and pass without proving anything.
    ASSERT_FALSE(total.isEmpty());

    t->CheckBox_Sintetico->setChecked(true);
    t->Imprimir();
    const QStringList sintetico = grade(texto.documentos.last());
    EXPECT_EQ(linhaCom(sintetico, QStringLiteral("TOTAL")), total);
    // BETA is the consignee of bill 1001 and starts its detail line, so finding no such line shows
    // that the details are gone while the sums above still match.
    EXPECT_TRUE(linhaCom(sintetico, QStringLiteral("BETA")).isEmpty()) << "no detail lines";
    // The option changes the layout and not the selection, so the second print must not go back to
    // the server for its rows.
    EXPECT_EQ(t->fonte().preparacoes(), 1) << "the same choices reuse the rows";

    t->CheckBox_Sintetico->setChecked(false);
    t->CheckBox_SemFrete->setChecked(true);
    t->Imprimir();
    const QStringList semFrete = grade(texto.documentos.last());
    // The freight begins at column 95 of the total line. What stands before it must be equal to
    // the full report, and nothing may follow.
    EXPECT_EQ(linhaCom(semFrete, QStringLiteral("TOTAL")), total.left(95).trimmed());
    // The ratio is still worked out from the real freight, although the column it comes from is
    // blank.
    EXPECT_EQ(linhaCom(semFrete, QStringLiteral("FRETE KILO")), freteKilo);
    // Three prints have taken three numbers: reusing the rows does not reuse the report number.
    EXPECT_EQ(t->numeroDoRelatorio(), QStringLiteral("000003"));
}

// A branch that runs past the page repeats its heading and prints one subtotal for all its rows;
// with no freight and no weight the indicators stay blank.
TEST_F(MovimentoDeClienteTeste, aLongBranchRepeatsItsHeadingAndZeroDivisorsStayBlank)
{
    // The invoices of the first bills stay behind, but they carry controls 1 and 3 while the new
    // bills run from 100 to 129, so they join none of them.
    db->exec(QStringLiteral("Delete from CONHECIMENTO"));
    for (int i = 0; i < 30; ++i) {
        // Controls run from "000000000100" to "000000000129" and numbers from "00003000" to
        // "00003029". The byte arrays are named variables because conhecimento() receives pointers
        // into them.
        const QByteArray controle = QStringLiteral("%1").arg(100 + i, 12, 10, QLatin1Char('0')).toLatin1();
        const QByteArray numero = QStringLiteral("%1").arg(3000 + i, 8, 10, QLatin1Char('0')).toLatin1();
        // Weight, cubed weight, value and freight are all zero, which makes the weight a zero
        // divisor, while each bill still counts one volume.
        conhecimento(controle.constData(), numero.constData(), "02", MovAlfa, MovBeta, MovAlfa, 10, 0, 0, 0, 0, 1);
        // Two invoices take two lines, so the 30 bills need about 60 detail lines, more than one
        // page holds.
        nota(controle.constData(), "00000001");
        nota(controle.constData(), "00000002");
    }
    tela()->Imprimir();
    ASSERT_EQ(texto.documentos.size(), 1);
    const print::TextDocument &d = texto.documentos.last();
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList p1 = print::textGrid(d.pages[0], d.settings), p2 = print::textGrid(d.pages[1], d.settings);
    ASSERT_GT(p2.size(), 10);
    // The branch heading stands on the eleventh line of both pages; the second page repeats it
    // although the branch did not change.
    EXPECT_EQ(p1[10].trimmed(), QStringLiteral("FILIAL: 02"));
    EXPECT_EQ(p2[10].trimmed(), QStringLiteral("FILIAL: 02"));
    // A subtotal here would mean that the page break had been taken for the end of the branch.
    EXPECT_EQ(p1.filter(QStringLiteral("SUB TOTAL")).size(), 0);
    const QStringList sub = p2.filter(QStringLiteral("SUB TOTAL FILIAL: 02"));
    ASSERT_EQ(sub.size(), 1);
    // Columns 47 to 53 of the subtotal hold the number of bills, and 30 shows that the sum runs
    // across the page break.
    EXPECT_EQ(sub[0].mid(47, 7).trimmed(), QStringLiteral("30"));
    const QStringList kilo = p2.filter(QStringLiteral("FRETE KILO"));
    ASSERT_EQ(kilo.size(), 1);
    // With no weight to divide by, the line is printed with its label and no value.
    EXPECT_EQ(kilo[0].trimmed(), QStringLiteral("FRETE KILO"));
    const QStringList porEntrega = p2.filter(QStringLiteral("FRETE POR ENTREGA"));
    ASSERT_EQ(porEntrega.size(), 1);
    // Here the divisor is 30 deliveries and the freight is zero, so the result is a real zero and
    // is printed: a blank is kept for a zero divisor, not for a zero result.
    EXPECT_FALSE(porEntrega[0].trimmed().endsWith(QStringLiteral("ENTREGA"))) << "a zero over 30 bills is a value";
}

// Mailed: the marked contacts or the typed list, the account's sender and subject, the five body
// lines and the saved file as the attachment; the password never reaches the workstation and
// nothing is printed.
TEST_F(MovimentoDeClienteTeste, theReportGoesByMailToTheMarkedContacts)
{
    net::test::FakeSmtpServer smtp;
    // The account is stored after the server has its port, since the port is part of the account.
    contaDeEmail(smtp.port());
    auto *t = tela();
    t->Email->CheckBox_Email->setChecked(true);
    // Both contacts must be in the list before they can be marked.
    ASSERT_EQ(t->Email->ClientDataSet_Contato->recordCount(), 2);
    // Contacts start unmarked, so whoever receives the report has been chosen by the user.
    for (const auto &c : t->Email->contatos())
        EXPECT_EQ(c.Marcada, QStringLiteral("NAO"));
    // Marks every contact in the list, which is why both addresses are expected as recipients.
    t->Email->Button_Marcar->click();
    t->Imprimir();
    ASSERT_EQ(smtp.sessions(1).size(), 1) << mensagens.texts().join(u'|').toStdString();
    const auto s = smtp.sessions(1)[0];
    EXPECT_EQ(s.recipients, (QStringList{"compras@alfa.com.br", "fiscal@alfa.com.br"}));
    EXPECT_EQ(s.mailFrom, QStringLiteral("relatorios@demonstracao.com.br"));
    EXPECT_TRUE(texto.documentos.isEmpty()) << "a mailed report is not printed";
    // The name is made with the digits of the CNPJ alone: 11.111.111/0001-11 becomes
    // 11111111000111.
    EXPECT_EQ(QFileInfo(t->arquivoEnviado()).fileName(), QStringLiteral("MovimentoDoClienteCNPJ_11111111000111.TXT"));
    // The file is read back because what was saved is what has to have been sent.
    QFile salvo(t->arquivoEnviado());
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    const QByteArray bytes = salvo.readAll();
    EXPECT_TRUE(bytes.contains("SUB TOTAL FILIAL: 02")) << bytes.left(300).toStdString();
    EXPECT_TRUE(bytes.contains("\r\n"));
    EXPECT_FALSE(bytes.contains("FRETE KILO")) << "no indicators when mailed";
    // Sixty characters of Base64 stand for the first 45 bytes. They fit on one line of the encoded
    // attachment, so the line breaks of the mail do not get in the way of the search.
    EXPECT_TRUE(s.data.contains(bytes.toBase64().left(60))) << "the attachment is the saved file";
    for (const char *linha : {"Movimento do Cliente", "TRANSPORTES DEMONSTRACAO LTDA", "RELATORIOS DEMONSTRACAO"})
        EXPECT_TRUE(s.data.contains(linha)) << linha;
    EXPECT_FALSE(s.data.contains("s3gredo-mov"));
    // Filled in by the server through references. They are plain variables because the call writes
    // each answer back into the one it was given.
    QString email, nome, servidor, usuario, senha, assunto, segura;
    int porta = 0;
    // Asks for the account the way a workstation does: the first argument names its use and the
    // others are answers.
    f->broker(remote::identity::Licenca)
        .appServer()
        .call(QStringLiteral("ContaDeEmailDeEnvio"), {QStringLiteral("RELATORIO"), remote::Arg::ref(email), remote::Arg::ref(nome),
                                                      remote::Arg::ref(servidor), remote::Arg::ref(porta), remote::Arg::ref(usuario),
                                                      remote::Arg::ref(senha), remote::Arg::ref(assunto), remote::Arg::ref(segura)});
    EXPECT_TRUE(senha.isEmpty());
    // Proves that the call did fill in its answers, so the empty password above is the server's
    // reply and not the variable's first value.
    EXPECT_EQ(assunto, QStringLiteral("Movimento do Cliente"));

    // The two contacts are still marked at this point, so the recipients checked below show that
    // the typed list replaces them and is not added to them.
    t->Email->CheckBox_OutroEmail->setChecked(true);
    t->Email->Edit_OutroEmail->setText(QStringLiteral("diretoria@alfa.com.br;logistica@alfa.com.br"));
    t->Imprimir();
    // The sessions accumulate over the test, so the second mailing is the one at index 1.
    ASSERT_EQ(smtp.sessions(2).size(), 2);
    // The typed text is split at the semicolon into separate recipients.
    EXPECT_EQ(smtp.sessions(2)[1].recipients, (QStringList{"diretoria@alfa.com.br", "logistica@alfa.com.br"}));
}

// A refusal of the mail server is shown with its text, and the wait window goes with it.
TEST_F(MovimentoDeClienteTeste, aRefusedMailShowsTheServersText)
{
    // The address given here is the recipient that the fake server turns down.
    net::test::FakeSmtpServer smtp(QStringLiteral("recusado@alfa.com.br"));
    // The account itself is valid, so the failure comes from the recipient and not from the
    // connection.
    contaDeEmail(smtp.port());
    auto *t = tela();
    t->Email->CheckBox_Email->setChecked(true);
    t->Email->CheckBox_OutroEmail->setChecked(true);
    t->Email->Edit_OutroEmail->setText(QStringLiteral("recusado@alfa.com.br"));
    t->Imprimir();
    // Guards the last() calls below against an empty list.
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().icon, ui::MessageIcon::Error);
    EXPECT_FALSE(mensagens.messages.last().text.isEmpty());
    // The wait window has to be gone on the failure path too; left behind, it would go on covering
    // a screen that waits for the user.
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    // A mailing that fails does not fall back to printing.
    EXPECT_TRUE(texto.documentos.isEmpty());
}

// The installation's variant: one recipient kept to and named on every row, "OC" for any
// occurrence, the wider columns; printed with the indicators and then mailed as the named file.
TEST_F(MovimentoDeClienteTeste, theVariantKeepsToOneRecipientPrintsAndThenMails)
{
    net::test::FakeSmtpServer smtp;
    contaDeEmail(smtp.port());
    // Built here and not by tela(), which makes the standard window. It can be kept in `telas`
    // because it derives from that window.
    auto *t = new TForm_RelatorioMovimentoDeClienteGestrova(&f->broker(remote::identity::Licenca));
    telas.emplace_back(t);
    // Asks whether the button would show if the window did. The window is never shown in the test,
    // so isVisible() would be false for any control.
    EXPECT_FALSE(t->RadioButton_Cadastro->isVisibleTo(t));
    // The recipient look-up stays disabled until its check box is on, which the second half of the
    // test confirms.
    EXPECT_FALSE(t->SpeedButton_Destinatario->isEnabled());
    t->carregaCliente(MovAlfa);
    for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
        if (t->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
            t->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    // Filled in after the client and the series, as tela() does for the standard report.
    t->DateEdit_Inicial->setDate(QDate(2026, 3, 1));
    t->DateEdit_Final->setDate(QDate(2026, 3, 31));
    // The first golden file is therefore the variant without freight and without a chosen
    // recipient.
    t->CheckBox_SemFrete->setChecked(true);
    t->Imprimir();
    ASSERT_EQ(texto.documentos.size(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(test::matchesGolden(grade(texto.documentos.last()), QStringLiteral("reports/tests/golden/MovimentoDeClienteGestrova.txt")));

    // The freight comes back for the second print, which is checked line by line and not against a
    // golden file.
    t->CheckBox_SemFrete->setChecked(false);
    t->CheckBox_Destinatario->setChecked(true);
    EXPECT_TRUE(t->SpeedButton_Destinatario->isEnabled());
    // From here the selection is MovAlfa as sender and MovGama as consignee, which leaves bill
    // 1002 alone.
    t->carregaDestinatario(MovGama);
    // the look-up read the series again, none checked
    ASSERT_GT(t->CheckListBox_Serie->count(), 0);
    // The checks made before the look-up are gone, so UNI has to be checked again or the print
    // would stop for lack of a series.
    for (int i = 0; i < t->CheckListBox_Serie->count(); ++i) {
        EXPECT_EQ(t->CheckListBox_Serie->item(i)->checkState(), Qt::Unchecked);
        if (t->CheckListBox_Serie->item(i)->text() == QLatin1String("UNI"))
            t->CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    }
    t->Email->CheckBox_Email->setChecked(true);
    t->Email->Button_Marcar->click();
    t->Imprimir();
    // The standard report prints nothing when it is mailed; this one does both, so the count goes
    // from 1 to 2.
    ASSERT_EQ(texto.documentos.size(), 2) << "printed as well as mailed " << mensagens.texts().join(u'|').toStdString();
    const QStringList g = grade(texto.documentos.last());
    // Every seeded bill number begins with "00001", so this picks out the detail lines, and one
    // line means one bill.
    const QStringList linhas = g.filter(QStringLiteral("00001"));
    ASSERT_EQ(linhas.size(), 1);
    // The row opens with the recipient's name.
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("GAMA TECIDOS LTDA"))) << linhas[0].toStdString();
    EXPECT_EQ(g.filter(QStringLiteral("FRETE KILO")).size(), 1) << "the indicators also when mailed";
    ASSERT_EQ(smtp.sessions(1).size(), 1);
    // The name of the file carries the client's name here, where the standard report uses the
    // digits of the CNPJ.
    EXPECT_EQ(QFileInfo(t->arquivoEnviado()).fileName(), QStringLiteral("Movimento do Cliente - ALFA PECAS E ACESSORIOS LTDA.txt"));
    EXPECT_EQ(smtp.sessions(1)[0].recipients, (QStringList{"compras@alfa.com.br", "fiscal@alfa.com.br"}));
}

// Every branch: a page per origin branch under its name, the clients by freight from the smallest,
// a payer without a register line with an empty name, the shares of the branch, the same invoice
// count on every branch subtotal and the grand total in tonnes.
TEST_F(MovimentoDeClienteTeste, theBranchMovementPagesMatchTheirGoldenGrid)
{
    // The six seeded bills leave from branch 01, so these two are what gives branch 02 a page of
    // its own.
    saida("000000000021", "02", MovBeta, 300, 2500, 10, 1.5);
    // This payer has no row in CLIENTE. The bill must still be listed, with an empty name, so the
    // register may not act as a filter.
    saida("000000000022", "02", QStringLiteral("44.444.444/0001-44"), 100, 500, 2);
    auto *t = telaDaFilial();
    // The entry for all branches comes first for a user of level 9; a test further down shows that
    // a level 1 user is not offered it.
    ASSERT_EQ(t->ComboBox_Filial->itemText(0), QStringLiteral("TODAS FILIAIS"));
    t->ComboBox_Filial->setCurrentIndex(0);
    t->ComboBox_Ordem->setCurrentText(QStringLiteral("FRETE"));
    t->Imprimir();
    ASSERT_EQ(texto.documentos.size(), 1) << mensagens.texts().join(u'|').toStdString();
    const print::TextDocument &d = texto.documentos.last();
    EXPECT_EQ(d.settings.columns, 240);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
    // The page changes with the origin branch: the first page is 01 and the second is 02.
    ASSERT_EQ(d.pages.size(), 2) << "one page per origin branch";
    const QStringList g = grade(d);
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("reports/tests/golden/MovimentoDaFilial.txt")));
    const QStringList subtotais = g.filter(QStringLiteral("TOTAL FILIAL"));
    ASSERT_EQ(subtotais.size(), 2);
    // Columns 17 to 26 hold the invoice count. It covers the whole selection, so it is the same on
    // both subtotals although the branches have different bills.
    EXPECT_EQ(subtotais[0].mid(17, 10), subtotais[1].mid(17, 10)) << "the invoice count is the selection's";
    // branch 02 by freight: the unregistered payer's 100 before BETA's 300
    const QStringList p2 = print::textGrid(d.pages[1], d.settings);
    // indexOf() with a regular expression wants the whole line to match, unlike filter(), hence
    // the ".*" at the end.
    const int semCadastro = int(p2.indexOf(QRegularExpression(QStringLiteral("^44\\.444.*"))));
    const int beta = int(p2.indexOf(QRegularExpression(QStringLiteral("^22\\.222.*BETA.*"))));
    // An index of -1 would mean that the line was not found, and it must not reach the subscript
    // below.
    ASSERT_GE(semCadastro, 0);
    ASSERT_GE(beta, 0);
    // The order by freight runs upwards: 100 stands before 300.
    EXPECT_LT(semCadastro, beta);
    // Columns 24 to 63 hold the client's name.
    EXPECT_TRUE(p2[semCadastro].mid(24, 40).trimmed().isEmpty()) << "no name for a payer without its register line";
    EXPECT_EQ(g.filter(QStringLiteral("TOTAL GERAL")).size(), 1);

    // another grouping reads the rows again
    const int antes = t->fonte().preparacoes();
    // The grouping is part of what the server is asked, unlike a layout option, so the count of
    // readings has to go up by one.
    t->ComboBox_Agrupar->setCurrentText(QStringLiteral("REMETENTE"));
    t->Imprimir();
    EXPECT_EQ(t->fonte().preparacoes(), antes + 1);
    EXPECT_EQ(texto.documentos.last().pages.size(), 2);
}

// A user below level "3" has his own branch only, and the server keeps him to it even when the
// workstation asks for every branch.
TEST_F(MovimentoDeClienteTeste, aLevelOneUserSeesHisOwnBranchOnly)
{
    // Gives branch 02 a movement of its own beside the bills that leave from 01.
    saida("000000000021", "02", MovBeta, 300, 2500, 10);
    // Changed before the window is built, because the branch list is filled for the user of the
    // moment.
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Nivel = QStringLiteral("1");
    shell::Config().Filial = QStringLiteral("02");
    auto *t = telaDaFilial();
    // One entry means that neither another branch nor the entry for all of them can be chosen on
    // the screen.
    ASSERT_EQ(t->ComboBox_Filial->count(), 1);
    EXPECT_TRUE(t->ComboBox_Filial->itemText(0).startsWith(QStringLiteral("02 ")));

    // Ends the first server and its windows so that another can start with a different user. It
    // also resets the configuration, so in what follows JOAO and his branch are known through the
    // server's user.
    TearDown();
    // A copy of the options, so the changed user stays within this test.
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("02")};
    f = std::make_unique<test::ServerFixture>(o);
    db = f->connection();
    // Gives the profile 'RELM' of branch 02 access to this form, copying its line from the menu.
    // The form has to be allowed to the user, or the request would be refused before the branch
    // limit is put to the test.
    db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "Select '02', 'RELM', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form from Menu M "
                            "where M.Form='Form_RelatorioMovimentoDeClientes'"));
    // Ties the user to that profile; the two inserts work together.
    db->exec(QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select U.UserId, '02', 'RELM' from USUARIO U "
                            "where U.Login='JOAO'"));
    // Leaves one bill from each branch, so a single row in the answer can be told from an
    // unlimited one.
    db->exec(QStringLiteral("Delete from CONHECIMENTO"));
    saida("000000000031", "01", MovAlfa, 100, 10, 1);
    saida("000000000032", "02", MovBeta, 200, 20, 2);
    FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Rel");
    // The map names no branch, which is how every branch is asked for.
    const QVariantMap todas{{QStringLiteral("Inicio"), QDate(2026, 3, 1)}, {QStringLiteral("Fim"), QDate(2026, 3, 31)},
                            {QStringLiteral("Referencia"), QString::fromUtf8("Emissão")}, {QStringLiteral("Series"), QStringList{"UNI"}},
                            {QStringLiteral("Agrupar"), QStringLiteral("PAGADOR DO FRETE")}};
    const data::DataPacket p = fonte.abre(QStringLiteral("MovimentoDaFilial"), todas, QStringLiteral("Aguarde")).data();
    // The bill from 01 has another payer and would be a second row if the server let it through.
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0].value(p.indexOf(QLatin1String("FilialOrigem"))).toString().trimmed(), QStringLiteral("02"));
}

// The origin and destination statements: the first leaves the transfer service out, matches a
// series exactly and leaves the anonymous consignee out when asked; the second takes a bill from
// the branch to itself once and filters by series too; the third reads the registration date.
TEST_F(MovimentoDeClienteTeste, theOriginAndDestinationStatementsKeepToTheirRules)
{
    // Service '98' is the transfer service. The bill leaves from 01 in March like the others, so
    // the service alone has to keep it out.
    db->exec(QStringLiteral("Update CONHECIMENTO set Servico='98' where Controle='000000000004'"));
    // Makes one bill whose origin and destination are the same branch, the case in which a search
    // in both directions could count it twice.
    db->exec(QStringLiteral("Update CONHECIMENTO set FilialOrigem='02', FilialDestino='02' where Controle='000000000003'"));
    // Gives the number of bills for a set of choices, whichever shape the statement has: it adds
    // up "Despacho" where that column exists, and counts the rows where it does not.
    const auto soma = [&](const QString &relatorio, QVariantMap o) {
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Rel");
        const data::DataPacket p = fonte.abre(relatorio, o, QStringLiteral("Aguarde")).data();
        double n = 0;
        const int i = p.indexOf(QLatin1String("Despacho"));
        // The test for a negative index tells the two shapes apart: a row of a detailed statement
        // is worth one bill.
        for (const data::Row &r : p.rows)
            n += i < 0 ? 1 : r.value(i).toDouble();
        return n;
    };
    // The common choices are departures from 01 in March, with no series and no destination.
    const QVariantMap marco{{QStringLiteral("Origem"), QStringLiteral("01")}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
                            {QStringLiteral("Fim"), QDate(2026, 3, 31)}};
    // Returns a copy of the common choices with others added. A key present in both takes the new
    // value, which is how a case changes the origin to 02 or the period to February.
    const auto com = [&marco](const QVariantMap &extra) {
        QVariantMap m = marco;
        m.insert(extra);
        return m;
    };
    struct Caso {
        const char *nome, *relatorio;
        QVariantMap opcoes;
        double bills;
    };
    // "UN" is the beginning of "UNI" and must find nothing, so a series is compared whole. The
    // cases of one statement differ in a single choice where possible, so a wrong count points to
    // one rule.
    const QList<Caso> casos{
        // 1001, 1002 and 1006 (NF) leave 01; 1004 is a transfer, 1003 left from 02, 1005 was cancelled
        {"todas as series", "OrigemDestino", marco, 3},
        {"serie exata", "OrigemDestino", com({{QStringLiteral("Serie"), QStringLiteral("UN")}}), 0},
        {"destino", "OrigemDestino", com({{QStringLiteral("Destino"), QStringLiteral("02")}}), 3},
        {"origem 02", "OrigemDestino", com({{QStringLiteral("Origem"), QStringLiteral("02")}}), 1},
        {"origem 02 sem anonimo", "OrigemDestino",
         com({{QStringLiteral("Origem"), QStringLiteral("02")}, {QStringLiteral("SemConsignatarioAnonimo"), true}}), 0},
        // arriving 1001, 1002, 1006 and 1003, which goes from 02 to 02: once
        {"filial 02 nos dois sentidos", "OrigemDestino02", com({{QStringLiteral("Origem"), QStringLiteral("02")}}), 4},
        {"filial 02 serie NF", "OrigemDestino02", com({{QStringLiteral("Origem"), QStringLiteral("02")}, {QStringLiteral("Serie"), QStringLiteral("NF")}}), 1},
        {"cadastro em marco", "OrigemDestinoZemba", marco, 0},
        // registered in February: 1001, 1002 and 1006 (1004 is a transfer)
        {"cadastro em fevereiro", "OrigemDestinoZemba",
         com({{QStringLiteral("Inicio"), QDate(2026, 2, 1)}, {QStringLiteral("Fim"), QDate(2026, 2, 28)}}), 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The counts are small whole numbers, which a double holds exactly, so comparing for
        // equality is sound.
        EXPECT_EQ(soma(QLatin1String(c.relatorio), c.opcoes), c.bills);
    }
}

// The three pages: the first by destination with the "%7.3f" shares and the origin's totals; the
// second by payer, the largest freight first; the third with the sender's city on the installation.
TEST_F(MovimentoDeClienteTeste, theOriginAndDestinationPagesMatchTheirGoldenGrids)
{
    // Fills in and prints any of the three windows through their common base, and returns how many
    // documents have been printed so far. That is why the calls below expect 1, 2 and 3.
    const auto prepara = [&](TelaDaOrigem *t) {
        // From February on, so that the period holds both the emissions of March and the
        // registrations of 27 February that the third report goes by.
        t->DateEdit_Inicial->setDate(QDate(2026, 2, 1));
        t->DateEdit_Final->setDate(QDate(2026, 3, 31));
        // The entry begins with the branch code and carries more text after it, so the search goes
        // by the beginning.
        t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        // The pointer may be null: not every window of this family has a list of destinations.
        if (t->ComboBox_FilialDestino)
            t->ComboBox_FilialDestino->setCurrentText(QStringLiteral("TODAS"));
        t->ComboBox_Ordem->setCurrentText(QStringLiteral("FRETE"));
        t->Imprimir();
        return texto.documentos.size();
    };
    // Set before the windows are built, since the installation's name affects what the third
    // report prints.
    shell::Config().NomeFantasia = QStringLiteral("ZEMBA");
    // The three windows live in the test itself and are destroyed at its end, before TearDown
    // takes away the server they use.
    TForm_RelatorioMovimentoOrigemDestino primeira(&f->broker(remote::identity::Licenca));
    ASSERT_EQ(prepara(&primeira), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(texto.documentos.last().settings.columns, 136);
    EXPECT_TRUE(test::matchesGolden(grade(texto.documentos.last()), QStringLiteral("reports/tests/golden/OrigemDestino.txt")));
    TForm_RelatorioMovimentoOrigemDestino02 segunda(&f->broker(remote::identity::Licenca));
    ASSERT_EQ(prepara(&segunda), 2) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(test::matchesGolden(grade(texto.documentos.last()), QStringLiteral("reports/tests/golden/OrigemDestino02.txt")));
    TForm_RelatorioMovimentoOrigemDestinoZemba terceira(&f->broker(remote::identity::Licenca));
    ASSERT_EQ(prepara(&terceira), 3) << mensagens.texts().join(u'|').toStdString();
    const QStringList g = grade(texto.documentos.last());
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("reports/tests/golden/OrigemDestinoZemba.txt")));
    // The sender's name is cut to make room for the city, and the pair appears on a single line of
    // the report.
    EXPECT_EQ(g.filter(QStringLiteral("ALFA PECAS E ACES - SAO PAULO")).size(), 1);
}

// A level "1" user: the first report lists every other branch as destination but not his own;
// the third only his own; "TODAS" last in both.
TEST_F(MovimentoDeClienteTeste, aLevelOneUsersDestinationLists)
{
    // The destination lists depend on the user, so the user is set before either window is built.
    shell::Config().Login = QStringLiteral("JOAO");
    shell::Config().Nivel = QStringLiteral("1");
    shell::Config().Filial = QStringLiteral("01");
    // Five characters are enough for the code, the blank and the start of the branch's name, and
    // leave "TODAS" whole.
    const auto itens = [](QComboBox *c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i).left(5);
        return l;
    };
    TForm_RelatorioMovimentoOrigemDestino primeira(&f->broker(remote::identity::Licenca));
    const QStringList destinos = itens(primeira.ComboBox_FilialDestino);
    EXPECT_FALSE(destinos.contains(QStringLiteral("01 ") + destinos.value(0).mid(3))) << destinos.join(u',').toStdString();
    // The origin is the user's own branch, so it has no place among the destinations of this
    // report.
    for (const QString &d : destinos)
        EXPECT_FALSE(d.startsWith(QStringLiteral("01 ")));
    EXPECT_EQ(destinos.last(), QStringLiteral("TODAS"));
    // At least one other branch and "TODAS"; with "TODAS" alone the loop above would have proved
    // nothing.
    EXPECT_GE(destinos.size(), 2);
    TForm_RelatorioMovimentoOrigemDestinoZemba terceira(&f->broker(remote::identity::Licenca));
    const QStringList proprios = itens(terceira.ComboBox_FilialDestino);
    // His own branch and "TODAS", and no other.
    ASSERT_EQ(proprios.size(), 2);
    EXPECT_TRUE(proprios[0].startsWith(QStringLiteral("01 ")));
    EXPECT_EQ(proprios[1], QStringLiteral("TODAS"));
}

// The installation named exactly "ZEMBA" leaves the anonymous consignee's bill out of the client's
// movement; " ZEMBA", with its blank, does not.
TEST_F(MovimentoDeClienteTeste, onlyTheExactInstallationNameLeavesTheAnonymousConsigneeOut)
{
    // The sender has three bills, and 1003 goes to the anonymous consignee: two are left with the
    // exact name and three with the other.
    for (const auto &[nome, contas] : {std::pair{"ZEMBA", 2}, std::pair{" ZEMBA", 3}}) {
        SCOPED_TRACE(nome);
        shell::Config().NomeFantasia = QLatin1String(nome);
        // A new window on each round, built after the name is set, so no rows are carried over
        // from the round before.
        tela()->Imprimir();
        ASSERT_FALSE(texto.documentos.isEmpty());
        // The bill number begins at column 46, and "0000100" is common to 1001 to 1003, so this
        // counts the detail lines. The anchor keeps the same digits elsewhere on a line from being
        // counted.
        EXPECT_EQ(grade(texto.documentos.last()).filter(QRegularExpression(QStringLiteral("^.{46}0000100"))).size(), contas);
    }
}

// Without a checked series nothing is asked; without rows the empty message.
TEST_F(MovimentoDeClienteTeste, noSeriesOrNoMovementIsSaid)
{
    auto *t = tela();
    // tela() checks UNI, so the checks are taken off again to reach the refusal.
    for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
        t->CheckListBox_Serie->item(i)->setCheckState(Qt::Unchecked);
    t->Imprimir();
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("É necessário escolher pelo menos uma serie"));
    // The choices are checked before anything is read, so a print that cannot go on costs the
    // server nothing.
    EXPECT_EQ(t->fonte().preparacoes(), 0);
    // Any series will do here, because the period below comes before every seeded bill.
    t->CheckListBox_Serie->item(0)->setCheckState(Qt::Checked);
    t->DateEdit_Inicial->setDate(QDate(2025, 1, 1));
    t->DateEdit_Final->setDate(QDate(2025, 1, 31));
    t->Imprimir();
    // This message comes after the rows were read and found empty, and again nothing is printed.
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Movimento"));
    EXPECT_TRUE(texto.documentos.isEmpty());
}

// The installation that asked for it gets, after the report, the same selection as a spreadsheet:
// the caption, the field names and a row per invoice (a bill without one on a row of its own), in
// the report's order; answering No or cancelling the file writes nothing, and no other
// installation is asked.
TEST_F(MovimentoDeClienteTeste, theInstallationsSpreadsheetHasARowPerInvoice)
{
    // The opener is shared by the whole process. It is replaced with one that records the file
    // instead of starting a program, and the previous one is put back at the end.
    QStringList abertos;
    const office::FileOpener antes = office::setFileOpener([&](const QString &a) {
        abertos << a;
        return true;
    });
    // Inside the temporary home, so the file goes away with the test.
    const QString arquivo = QDir(casa.path()).filePath(QStringLiteral("movimento.xlsx"));
    shell::Config().NomeFantasia = QStringLiteral("ZANQUESA");
    auto *t = tela();
    // Takes the place of the file dialog, which would otherwise wait for a user.
    t->escolheArquivoDaPlanilha = [&] { return arquivo; };
    const QString pergunta = QString::fromUtf8("Deseja gerar uma Planilha Excel deste Relatório?");

    mensagens.answerNo();
    t->Imprimir();
    // The report is printed before the question is asked, so answering No costs the spreadsheet
    // and not the report.
    EXPECT_EQ(texto.documentos.size(), 1);
    EXPECT_TRUE(mensagens.texts().contains(pergunta));
    EXPECT_FALSE(QFileInfo::exists(arquivo));

    mensagens.answerYes();
    t->Imprimir();
    ASSERT_EQ(t->planilhaGravada(), arquivo) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(abertos, QStringList{arquivo}) << "opened with the desktop's program";
    // From here the file itself is read back, not what the window says about it.
    const test::PlanilhaLida p = test::lePlanilha(arquivo);
    EXPECT_EQ(p.celula(0, 0), QString::fromUtf8("Relatório de Movimento de Cliente"));
    // the reader leaves out the empty second row: the titles come next
    EXPECT_EQ(p.linhas.value(1),
              (QStringList{QStringLiteral("Remetente"), QStringLiteral("Destinatario"), QStringLiteral("DestinatarioUF"),
                           QStringLiteral("DestinatarioCidade"), QStringLiteral("Conhecimento"), QStringLiteral("NotaFiscal"),
                           QStringLiteral("DataDeEmissao"), QStringLiteral("Volumes"), QStringLiteral("Peso"), QStringLiteral("ValorDaNota"),
                           QStringLiteral("FreteTotal"), QStringLiteral("DataDeEntrega"), QStringLiteral("CifFob")}));
    QStringList notas;
    for (int linha = 2; linha < p.linhas.size(); ++linha)
        notas << p.celula(linha, 4) + u'/' + p.celula(linha, 5);
    // Bill 1001 is repeated for each of its three invoices, and 1002 keeps a row with the invoice
    // empty. The 3 + 1 + 1 rows stand for three bills, so adding up a column of repeated rows
    // would not give the report's total.
    EXPECT_EQ(notas, (QStringList{QStringLiteral("00001001/00000501"), QStringLiteral("00001001/00000502"),
                                  QStringLiteral("00001001/00000503"), QStringLiteral("00001002/"), QStringLiteral("00001003/00000777")}));
    EXPECT_EQ(p.celula(2, 1), QStringLiteral("BETA MOVEIS S/A"));
    EXPECT_EQ(p.celula(2, 3), QStringLiteral("CURITIBA"));
    EXPECT_EQ(p.celula(2, 6), QStringLiteral("05/03/2026"));
    // The weight is read back with a decimal comma, as it would be written in Portuguese.
    EXPECT_EQ(p.celula(2, 8), QStringLiteral("120,5"));
    // Bill 1001 has no delivery date in this fixture.
    EXPECT_EQ(p.celula(2, 11), QString()) << "not delivered";

    // a cancelled file dialog writes nothing; another installation is never asked
    QFile::remove(arquivo);
    // An empty name is what a cancelled dialog gives.
    t->escolheArquivoDaPlanilha = [] { return QString(); };
    mensagens.answerYes();
    t->Imprimir();
    EXPECT_FALSE(QFileInfo::exists(arquivo));
    // A longer name that begins in the same way must not count as the installation: the name is
    // compared whole.
    shell::Config().NomeFantasia = QStringLiteral("ZANQUESA LTDA");
    // The question was asked several times above, so the check is that its count stays the same
    // and not that it is zero.
    const auto perguntas = mensagens.texts().count(pergunta);
    t->Imprimir();
    EXPECT_EQ(mensagens.texts().count(pergunta), perguntas);
    // Put back because the recording function uses a list that ends with this test.
    office::setFileOpener(antes);
}

} // namespace

namespace {

// The ten positions of GetMovimentoCliente, each a choice; `mudancas` replaces some by index.
remote::Args argumentosDoMovimento(const QMap<int, QVariant> &mudancas = {})
{
    // By position: client, start, end, order, branch of entry, occurrence filter, reference date,
    // role, series and occurrence columns. The end runs to 23:59:59 so that the whole last day is
    // inside the period. "%" stands for every branch.
    QVariantList v{MovAlfa,
                   QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                   QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)),
                   QStringLiteral("NOTA FISCAL"),
                   QStringLiteral("%"),
                   QString::fromUtf8("AMBAS AS OCORRÊNCIAS (SOLUCIONAS OU NÃO)"),
                   QString::fromUtf8("Emissão"),
                   QStringLiteral("REMETENTE"),
                   QVariant::fromValue(seriesDoMovimento({QStringLiteral("UNI")})),
                   QString()};
    // The keys must lie between 0 and 9; a position beyond the list would be an error in the test
    // and not a refusal by the server.
    for (auto it = mudancas.begin(); it != mudancas.end(); ++it)
        v[it.key()] = it.value();
    remote::Args a;
    for (const QVariant &x : v)
        a.append(x);
    return a;
}

// Text of one field of a row, without the padding that fixed-width columns may bring. A row number
// past the end gives an empty text.
QString textoDe(const data::DataPacket &p, int linha, const char *campo)
{
    return p.rows.value(linha).value(p.indexOf(QLatin1String(campo))).toString().trimmed();
}

// Bill numbers in the server's order, which the tests compare together with the selection.
QStringList conhecimentosDe(const data::DataPacket &p)
{
    QStringList r;
    for (int i = 0; i < p.rows.size(); ++i)
        r << textoDe(p, i, "Conhecimento");
    return r;
}

// Every text a page prints under an item's name, page after page.
QStringList textosDoItem(const print::PageDocument &d, const QString &nome)
{
    // An item that a flag hides leaves no entry, so an empty list means a hidden column, while an
    // empty text in the list means a column shown without a value. The texts come trimmed, so " -
    // " is compared as "-".
    QStringList r;
    for (const print::Page &p : d.pages)
        for (const print::PageItem &i : p.items)
            if (i.name == nome)
                r << i.text.trimmed();
    return r;
}

} // namespace

// Adds solved, dated and described occurrences and one delivery to the base data. movimento() asks
// the server for the rows over the wire, and paginas() turns such rows into pages without a
// window.
class MovimentoComOcorrenciaTeste : public MovimentoDeClienteTeste {
protected:
    void SetUp() override
    {
        MovimentoDeClienteTeste::SetUp();
        // A skip in the base SetUp returns from that function alone, and this one would go on with
        // a null connection.
        if (IsSkipped())
            return;
        // bill 1: a later entry of code "01" is never the latest; bill 4 has a solved occurrence;
        // bill 1 was delivered two days late, the others are still out
        ocorrencia("000000000001", "01", "9", "01");
        // Bill 4 was sent by the other establishment, so it joins the results when the search goes
        // by root.
        ocorrencia("000000000004", "01", "4", "0000000002");
        // Entry 4 belongs to bill 4. It becomes the one solved occurrence; the others keep 'NAO'.
        db->exec(QStringLiteral("Update ConhecimentoOcorrencia set Solucionada='SIM', DataDaOcorrencia=:D where Lancamento='4'"),
                 {Param{QStringLiteral("D"), QDateTime(QDate(2026, 3, 20), QTime(10, 0)), FieldType::DateTime}});
        // Entry 2 is the one of code "0000000005" on bill 1, which makes this the date expected
        // beside that code.
        db->exec(QStringLiteral("Update ConhecimentoOcorrencia set DataDaOcorrencia=:D where Lancamento='2'"),
                 {Param{QStringLiteral("D"), QDateTime(QDate(2026, 3, 8), QTime(14, 0)), FieldType::DateTime}});
        // SetUp does not empty this table, so a description already there for the code is removed
        // before the insert.
        db->exec(QStringLiteral("Delete from Ocorrencia where SerieDaOcorrencia='001' and CodigoDaOcorrencia='0000000005'"));
        db->exec(QStringLiteral("Insert into Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) values ('001', '0000000005', "
                                "'AVARIA PARCIAL')"));
        // Emitted on the 5th, bill 1 was forecast for the 7th; delivery on the 9th makes it two
        // days late.
        db->exec(QStringLiteral("Update CONHECIMENTO set DataDeEntrega=:D where Controle='000000000001'"),
                 {Param{QStringLiteral("D"), QDateTime(QDate(2026, 3, 9), QTime(16, 0)), FieldType::DateTime}});
    }
    // Calls the server method with the default choices, some of them replaced by position. A
    // choice that the server refuses comes back as a data::RemoteError, which passes through to
    // the caller.
    data::DataPacket movimento(const QMap<int, QVariant> &mudancas = {})
    {
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("GetMovimentoCliente"), argumentosDoMovimento(mudancas))
            .value<data::DataPacket>();
    }
    // Builds the pages of one model from rows fetched by movimento(). `mudancas` changes what is
    // asked of the server and `ajusta` what the layout shows, so a test can vary either without
    // the other.
    print::PageDocument paginas(int modelo, const QMap<int, QVariant> &mudancas = {}, const std::function<void(EscolhasDoMovimentoNovo &)> &ajusta = {})
    {
        EscolhasDoMovimentoNovo e;
        e.modelo = modelo;
        e.relacao = QStringLiteral("000007");
        e.inicio = QDate(2026, 3, 1);
        e.fim = QDate(2026, 3, 31);
        e.cliente.cnpj = MovAlfa;
        e.cliente.razaoSocial = QStringLiteral("ALFA PECAS E ACESSORIOS LTDA");
        if (ajusta)
            ajusta(e);
        QMap<int, QVariant> m = mudancas;
        // Model 1 prints the occurrence columns, and the server fills them in when position 9 asks
        // for them. The insert replaces a value the caller may have given for that position.
        if (modelo == 1)
            m.insert(9, QStringLiteral("COM OCORRENCIA"));
        // The date and time match the fixture's clock, so pages and server agree on the day.
        ModeloDoMovimento modeloDoMovimento(movimento(m), e, QDateTime(QDate(2026, 4, 2), QTime(9, 15)));
        // The document is returned as a value, because the model that made it ends with this
        // function.
        return modeloDoMovimento.relatorio.prepare();
    }
};

// The selection over the wire: the occurrence filters (a bill without any counts as solved), the
// root, the branch, the latest occurrence other than "01" with its description, the invoice
// numbers on their bill and the days late (to the delivery, or to the server's date).
TEST_F(MovimentoComOcorrenciaTeste, theServerSelectsByChoicesAndCountsTheDaysLate)
{
    // Eleven characters include the slash: "11.111.111/" and then "%", which takes in both
    // establishments and no other company.
    const QString raiz = MovAlfa.left(11) + u'%';
    struct Caso {
        const char *nome;
        QMap<int, QVariant> mudancas;
        QStringList esperados;
    };
    // Among the solved are 1003, which has no occurrence, and 1004, whose occurrence is solved;
    // 1001 and 1002 have open ones, so the two filters share out the four bills. The branch is
    // that of entry, 01 for all of them, so 02 finds none even though some go there. By
    // registration March is empty, since every bill was registered in February.
    const QList<Caso> casos{
        {"ambas", {{0, raiz}}, {"00001001", "00001002", "00001003", "00001004"}},
        {"solucionadas", {{0, raiz}, {5, QString::fromUtf8("CTRC COM OCORRÊNCIAS SOLUCIONADAS")}}, {"00001003", "00001004"}},
        {"nao solucionadas", {{0, raiz}, {5, QString::fromUtf8("CTRC COM OCORRÊNCIAS NÃO SOLUCIONADAS")}}, {"00001001", "00001002"}},
        {"sem raiz", {}, {"00001001", "00001002", "00001003"}},
        {"filial do lancamento", {{4, QStringLiteral("01")}}, {"00001001", "00001002", "00001003"}},
        {"outra filial", {{4, QStringLiteral("02")}}, {}},
        {"pagador por cidade", {{7, QStringLiteral("RESPONSAVEL PELO FRETE")}, {3, QStringLiteral("CIDADE")}}, {"00001001", "00001003", "00001004"}},
        {"cadastro", {{6, QStringLiteral("Cadastro")}}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(conhecimentosDe(movimento(c.mudancas)), c.esperados);
    }

    const data::DataPacket p = movimento({{0, raiz}, {9, QStringLiteral("COM OCORRENCIA")}});
    ASSERT_EQ(p.rows.size(), 4);
    // Bill 1 also has entry 9 with the code "01", which is later and is passed over.
    EXPECT_EQ(textoDe(p, 0, "CodigoDaOcorrencia"), QStringLiteral("0000000005"));
    EXPECT_EQ(textoDe(p, 0, "Descricao"), QStringLiteral("AVARIA PARCIAL"));
    EXPECT_EQ(p.rows[0].value(p.indexOf(QLatin1String("DataDaOcorrencia"))).toDateTime().date(), QDate(2026, 3, 8));
    // Here the invoices come joined in one field of the bill's row, in number order, so a bill
    // remains a single row.
    EXPECT_EQ(textoDe(p, 0, "NotaFiscal"), QStringLiteral("00000501, 00000502, 00000503"));
    // A bill without invoices keeps its row, with the field empty.
    EXPECT_EQ(textoDe(p, 1, "NotaFiscal"), QString());
    EXPECT_EQ(textoDe(p, 3, "CodigoDaOcorrencia"), QStringLiteral("0000000002"));
    // forecast 7 March, delivered the 9th: 2 days; 1002 forecast 8 March, out on the server's 2 April: 25
    EXPECT_EQ(p.rows[0].value(p.indexOf(QLatin1String("Dias"))).toInt(), 2);
    // From 8 March to the end of the month are 23 days, and 2 more lead to 2 April.
    EXPECT_EQ(p.rows[1].value(p.indexOf(QLatin1String("Dias"))).toInt(), 25);
    // without the occurrence columns the fields are there, empty
    const data::DataPacket sem = movimento();
    // The columns are in the answer either way, so a model can look them up without asking which
    // choice was made.
    ASSERT_GE(sem.indexOf(QLatin1String("CodigoDaOcorrencia")), 0);
    EXPECT_EQ(textoDe(sem, 0, "CodigoDaOcorrencia"), QString());
    EXPECT_EQ(textoDe(sem, 0, "Sigla").isEmpty(), textoDe(p, 0, "Sigla").isEmpty());
}

// Whatever the workstation sends that is not one of the choices is refused, SQL above all.
TEST_F(MovimentoComOcorrenciaTeste, anSqlFragmentInAnyPositionIsRefused)
{
    // Each position accepts a choice by its name and turns it into SQL on the server, so even a
    // harmless clause or column name is refused when it is sent as such. For the client, "%"
    // alone, a root cut in the wrong place and "_" wildcards are all refused, since each would
    // reach beyond one company.
    const QList<std::pair<int, QVariant>> casos{
        {0, QStringLiteral("11.111.111/0001-11' or '1'='1")},
        {0, QStringLiteral("%")},
        {0, QStringLiteral("11.111.111/0%")},
        {0, QStringLiteral("11.111.111/____-__")},
        {3, QStringLiteral(" Order by Cnh.FilialDestino, Cnh.Conhecimento ")},
        {4, QStringLiteral("01' or '1'='1")},
        {5, QStringLiteral(" Exists (Select CnhOc.FilialLancamento From ConhecimentoOcorrencia CnhOc) ")},
        {6, QStringLiteral(" DataDeEmissao ")},
        {7, QStringLiteral("CNPJREMETENTE")},
        {8, QStringLiteral("('UNI')")},
        {9, QStringLiteral("        '' AS Descricao, Cast('' as DateTime) AS DataDaOcorrencia, '' AS CodigoDaOcorrencia, \r")},
    };
    for (const auto &[posicao, valor] : casos) {
        SCOPED_TRACE(posicao);
        try {
            // A refusal throws, so reaching the next line is the failure. It is recorded without
            // ending the loop, and the remaining positions are still tried.
            movimento({{posicao, valor}});
            ADD_FAILURE() << "accepted: " << valor.toString().toStdString();
        } catch (const data::RemoteError &e) {
            // The code tells a refused choice from an SQL error, which would mean that the text
            // had reached the database.
            EXPECT_EQ(e.code(), QStringLiteral("refused"));
        }
    }
}

// The band models as page items: the columns the flags show, the totals-only model keeping the
// same sums, " - " for an empty date, page of pages, the occurrence model's columns and the
// branch of the list model.
TEST_F(MovimentoComOcorrenciaTeste, theModelsShowTheirColumnsByTheFlags)
{
    // Model 0 with no flag set, the layout the other models are measured against.
    const print::PageDocument analitico = paginas(0);
    ASSERT_FALSE(analitico.pages.isEmpty());
    EXPECT_TRUE(analitico.setup.landscape);
    EXPECT_EQ(analitico.setup.paperMm, QSizeF(210, 340));
    // The parts of the freight are shown on request; without the flags neither the title nor the
    // value may be printed.
    for (const char *oculto : {"Titulo_FretePeso", "Titulo_FreteIcms", "Titulo_FreteParceria", "FreteIcms"})
        EXPECT_TRUE(textosDoItem(analitico, QLatin1String(oculto)).isEmpty()) << oculto;
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("Titulo_FreteTotal")), QStringList{"Vlr Do Frete"});
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("Conhecimento")), (QStringList{"00001001", "00001002", "00001003"}));
    // sender's movement: the consignee beside each bill, CNPJ and name
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("RemetenteDestinatario")).value(0), MovBeta + QStringLiteral(" - BETA MOVEIS S/A"));
    // " - " (trimmed here) for the bills still out
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("DataDeEntrega")), (QStringList{"09/03/2026", "-", "-"}));
    // the destination branch's own initials; branch 03 is not registered here
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("FilialDestino")), (QStringList{"Filial: 02 - CPS", "Filial: 03 -"}));
    // Branch 02 has 120.5 + 80 = 200.5 kg and branch 03 has 10, which add up to the total of 210.5
    // checked below.
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("SomaFilial_Peso")), (QStringList{"200,500", "10,000"}));
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("TotalDaFilial")), (QStringList{"Total da Filial 02 - CPS", "Total da Filial 03 -"}));
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("Total_Peso")), QStringList{"210,500"});
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("Total_Conhecimento")), QStringList{"3"});
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("Relacao")), QStringList{"000007"});
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("Pagina")), QStringList{"1 de 1"});
    // 545 of freight over 210.5 kg
    EXPECT_EQ(textosDoItem(analitico, QStringLiteral("FreteKilo")), QStringList{"2,589"});

    // All the flags at once: the parts of the freight appear while its total is hidden, so the two
    // choices do not depend on each other.
    const print::PageDocument todas = paginas(0, {}, [](EscolhasDoMovimentoNovo &e) {
        e.opcao = e.icms = e.parceria = true;
        e.semFrete = true;
    });
    for (const char *visivel : {"Titulo_FretePeso", "Titulo_FreteValor", "Titulo_FretePedagio", "Titulo_FreteIcms", "Titulo_FreteParceria"})
        EXPECT_EQ(textosDoItem(todas, QLatin1String(visivel)).size(), 1) << visivel;
    EXPECT_TRUE(textosDoItem(todas, QStringLiteral("Titulo_FreteTotal")).isEmpty());
    EXPECT_TRUE(textosDoItem(todas, QStringLiteral("Total_FreteTotal")).isEmpty());
    // the indicators keep the freight even when its column is hidden
    EXPECT_EQ(textosDoItem(todas, QStringLiteral("FreteKilo")), QStringList{"2,589"});

    const print::PageDocument resumido = paginas(2);
    // The detail items and the titles above them go together; a title left over would head an
    // empty column.
    for (const char *oculto : {"Conhecimento", "RemetenteDestinatario", "FilialDestino", "Titulo_Destino", "Titulo_RemetenteDestinatario",
                               "Titulo_Emissao", "Titulo_DataDeEntrega", "Titulo_CifFob"})
        EXPECT_TRUE(textosDoItem(resumido, QLatin1String(oculto)).isEmpty()) << oculto;
    // Adding up does not depend on the detail lines being printed.
    EXPECT_EQ(textosDoItem(resumido, QStringLiteral("SomaFilial_Peso")), (QStringList{"200,500", "10,000"}));
    EXPECT_EQ(textosDoItem(resumido, QStringLiteral("Total_Peso")), QStringList{"210,500"});

    const print::PageDocument ocorrencias = paginas(1);
    // Bill 2 shows "0000000001", so the code that is passed over is "01" as written and not the
    // ten-digit one. Bill 3 has no occurrence and keeps an empty place in the list.
    EXPECT_EQ(textosDoItem(ocorrencias, QStringLiteral("CodigoDaOcorrencia")), (QStringList{"0000000005", "0000000001", ""}));
    // Bill 3 was emitted on the 7th and forecast for the 9th, so it is 24 days late on 2 April,
    // one day less than bill 2.
    EXPECT_EQ(textosDoItem(ocorrencias, QStringLiteral("Dias")), (QStringList{"2", "25", "24"}));
    EXPECT_EQ(textosDoItem(ocorrencias, QStringLiteral("Destino")).value(0), QStringLiteral("CURITIBA"));
    EXPECT_EQ(textosDoItem(ocorrencias, QStringLiteral("Quantidade_ForaPrazo")), QStringList{"0"});

    // With one branch chosen the branch is named once as a filter and its column goes; without the
    // choice, the title "Filial" is back.
    const print::PageDocument lista = paginas(3, {}, [](EscolhasDoMovimentoNovo &e) { e.filialFiltro = QStringLiteral("01 MTZ"); });
    EXPECT_TRUE(textosDoItem(lista, QStringLiteral("Titulo_Filial")).isEmpty());
    EXPECT_EQ(textosDoItem(lista, QStringLiteral("FilialFiltro")), QStringList{"01 MTZ"});
    EXPECT_EQ(textosDoItem(paginas(3), QStringLiteral("Titulo_Filial")), QStringList{"Filial"});
    // With no series text, the label goes as well and does not stand alone.
    EXPECT_TRUE(textosDoItem(paginas(3, {}, [](EscolhasDoMovimentoNovo &e) { e.serie.clear(); }), QStringLiteral("Label_Serie")).isEmpty());
}

// The screen: the role loads the client's series, all checked (none before a client); the models
// lock the options; nothing checked is said before the server is asked; a print numbers itself.
TEST_F(MovimentoComOcorrenciaTeste, theScreenLocksItsOptionsAndNumbersTheReport)
{
    // The window needs both servers: in these tests the report counter is called on the first and
    // GetMovimentoCliente on the second.
    TForm_RelatorioMovimentoDeClienteNovo t(&f->broker(remote::identity::Licenca), &f->broker(remote::identity::Operacional));
    // The pages are read from ultimoModelo() instead of a preview window.
    t.mostraPreview = false;
    t.ComboBox_Movimento->setCurrentIndex(0);
    EXPECT_EQ(t.CheckListBox_Serie->count(), 0);
    // With no client there are no series, so the print stops at the same check as when none is
    // marked.
    t.Imprimir();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("É necessário escolher pelo menos uma série!"));

    t.carregaCliente(MovAlfa);
    // Index 0 is already the current one, and choosing it again would signal no change. Going
    // through 1 makes the role change, which is what loads the client's series.
    t.ComboBox_Movimento->setCurrentIndex(1);
    t.ComboBox_Movimento->setCurrentIndex(0);
    // NF is there because of bill 6. Both are checked from the start, unlike in the older window,
    // where the tests have to check UNI themselves.
    ASSERT_EQ(seriesMarcadas(t.CheckListBox_Serie), (QStringList{"NF", "UNI"}));

    t.CheckBox_SemFrete->setChecked(true);
    t.CheckBox_Opcao->setChecked(true);
    t.CheckBox_Icms->setChecked(true);
    // With the three boxes checked in this order, this one does not stay on.
    EXPECT_FALSE(t.CheckBox_Opcao->isChecked());
    t.ComboBox_Modelo->setCurrentIndex(1);
    // This model has fixed columns, so the options are disabled and also cleared; a box left
    // checked but disabled would still be passed on to the layout.
    for (QCheckBox *c : {t.CheckBox_SemFrete, t.CheckBox_Opcao, t.CheckBox_BaseCnpj, t.CheckBox_Parceria, t.CheckBox_Icms}) {
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    }
    t.ComboBox_Modelo->setCurrentIndex(3);
    // The box is on again in this model, although the previous one had cleared it.
    EXPECT_TRUE(t.CheckBox_Icms->isChecked());
    // Back to the occurrence model, so that the print below asks for the occurrence columns.
    t.ComboBox_Modelo->setCurrentIndex(1);

    t.DateTimePicker_Inicial->setDate(QDate(2026, 3, 1));
    t.DateTimePicker_Final->setDate(QDate(2026, 3, 31));
    t.Imprimir();
    // The print refused above took no number: the first report that comes out is "000001".
    EXPECT_EQ(t.numeroDoRelatorio(), QStringLiteral("000001"));
    EXPECT_EQ(t.argumentos().value(9).toString(), QStringLiteral("COM OCORRENCIA"));
    // The pointer is used below, so a print that made no model has to stop the test here.
    ASSERT_NE(t.ultimoModelo(), nullptr);
    EXPECT_EQ(textosDoItem(t.ultimoModelo()->relatorio.document(), QStringLiteral("Relacao")), QStringList{"000001"});
    // The series are printed as a quoted list, in the order of the check list.
    EXPECT_EQ(textosDoItem(t.ultimoModelo()->relatorio.document(), QStringLiteral("Serie")), QStringList{"'NF', 'UNI'"});

    // No bill was emitted in this period, so the server is asked and answers without rows.
    t.DateTimePicker_Inicial->setDate(QDate(2025, 1, 1));
    t.DateTimePicker_Final->setDate(QDate(2025, 1, 31));
    t.Imprimir();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Movimento!"));
    // The number of the earlier report is cleared, so an empty result cannot be taken for report
    // "000001".
    EXPECT_TRUE(t.numeroDoRelatorio().isEmpty());
}
