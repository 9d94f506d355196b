/*
 * Tests the fleet's reports, the delivery status of a vehicle and the screens built on them. Rows
 * go into the database, the program's own SQL texts bring them back as a DataPacket, a print
 * function lays it out in a TextJob, and the tests compare the page by line and column. In the
 * screen tests hooks stand in for the printer set-up and the output; they are shared by the
 * program and refer to local variables, so they are emptied before the test ends. The last test
 * runs the same SQL on PostgreSQL, without the fixture.
 */
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "platform/data/DataPacket.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/AlteracaoVeiculo.h"
#include "registers/Comum.h"
#include "registers/PesquisaVeiculo.h"
#include "registers/FichaMotorista.h"
#include "registers/RelatorioVeiculos.h"
#include "registers/server/ServidorFrota.h"
#include "registers/server/tests/BancoPostgres.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ModalRunner.h"
#include "registers/RelatoriosFrota.h"
#include "registers/tests/TelasComServidor.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QApplication>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;

namespace {

// The delivery lists and their bills come with the schema; the pickups' link too, made here
// only where an older schema lacks it.
const char *const kTabelasDeEntrega =
    "CREATE TABLE IF NOT EXISTS RelacaoDeEntregaColeta (Filial CHAR(2), Serie VARCHAR(3), RelacaoDeEntrega VARCHAR(10), FilialLancamento CHAR(2), Controle CHAR(12));";

// Holds a server, a direct connection to its database and a sink for messages. exec and relacao
// write straight to the database, whereas consultaOp and the screens read through the server's
// brokers.
class FrotaRelatorios : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text ends with a semicolon, so the split leaves an empty last piece; SkipEmptyParts
        // keeps it from being run as a statement.
        for (const QString &sql : QString::fromLatin1(kTabelasDeEntrega).split(u';', Qt::SkipEmptyParts))
            db::execSchemaText(*db, sql);
        // the demo's own lists would add to the departures each test counts
        for (const char *t : {"RelacaoDeEntregaObs", "RelacaoDeEntregaColeta", "RelacaoDeEntregaConhecimento", "RelacaoDeEntrega"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        shell::TdmConexao &m = shell::dmConexao();
        // dmConexao() is shared by the tests while f is new for each one, so the broker is pointed
        // at the current server here. The tests of the advanced search attach the Comercial and
        // Acesso brokers themselves.
        m.ConnectionBroker_Operacional->setConnection(&f.socket(remote::identity::Operacional));
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
        shell::Config().TipoDeEndereco = QStringLiteral("RUA");
        shell::Config().Endereco = QStringLiteral("DAS FLORES");
        shell::Config().Numero = QStringLiteral("100");
        shell::Config().Cidade = QStringLiteral("SAO PAULO");
        shell::Config().Uf = QStringLiteral("SP");
    }
    // The statement is taken as UTF-8 because some carry accented text, such as 'NÃO INFORMADO'.
    void exec(const char *sql, const data::Params &p = {}) { db->exec(QString::fromUtf8(sql), p); }
    data::DataPacket consultaOp(const QString &sql, const data::Params &p) { return consulta(&f.broker(remote::identity::Operacional), sql, p); }
    // Adds a delivery list of branch 01, series "RE". The issue date is stored at midnight, which
    // makes a list of the last day fall within a period that ends at midnight of that day.
    void relacao(const char *numero, const QDate &emissao, const char *situacao, const char *placa)
    {
        exec("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao, Placa) values ('01', 'RE', :N, :E, :S, :P)",
             {data::Param{"N", QString::fromLatin1(numero)}, data::Param{"E", QDateTime(emissao, QTime(0, 0)), data::FieldType::DateTime},
              data::Param{"S", QString::fromLatin1(situacao)}, data::Param{"P", QString::fromLatin1(placa)}});
    }
    static QStringList grade(const print::TextJob &job, int pagina)
    {
        return print::textGrid(job.document().pages.at(pagina), job.document().settings);
    }

    test::ServerFixture f;
    // Made from f, so f has to be declared before it: members are built in this order and
    // destroyed in the reverse one, and the handle is gone before the server.
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
};

} // namespace

TEST_F(FrotaRelatorios, vehicleReportPageGridShortAndFull)
{
    // "%" for the branch and for the active flag matches any value, so both demo vehicles come
    // back.
    const data::DataPacket todos = consultaOp(SqlRelatorioVeiculos(0), {data::Param{"Filial", "%"}, data::Param{"VeiculoAtivo", "%"}});
    ASSERT_EQ(todos.rows.size(), 2);
    print::TextSettings s;
    s.columns = 133;
    print::TextJob job(s);
    job.open();
    ImprimeRelatorioVeiculos(job, todos, {QStringLiteral("15/06/2026 09:30:00"), QStringLiteral("Placa"), true});
    const QStringList g = grade(job, 0);
    EXPECT_TRUE(g[0].startsWith("15/06/2026 09:30:00"));
    // The title has 21 characters. Starting at index 57, which is column 58, its middle character
    // is at 58 + 10 = 68.
    EXPECT_EQ(g[0].indexOf("RELATORIO DE VEICULOS") + 1 + 21 / 2, 68);   // centred on column 68
    EXPECT_TRUE(g[0].endsWith("Pagina: 1"));
    EXPECT_EQ(g[0].size(), 133);
    EXPECT_EQ(g[3], QString(133, u'-'));
    EXPECT_TRUE(g[4].startsWith("PLACA      TIPO         MARCA          ANO   CPF MOTORISTA"));
    // ordered by branch first: "01" then "02", one line a vehicle in the short form
    EXPECT_EQ(g[6], "Filial:  01");
    EXPECT_EQ(g[8].left(70), QStringLiteral("ABC-1234   CAMINHAO TO  TRAMONTA       2019  111.444.777-35  JOSE DA SILVA").left(70));
    EXPECT_EQ(g[9], "Filial:  02");
    EXPECT_TRUE(g[11].startsWith("BRA2E19    CARRETA      VELARIS        2023  123.456.789-09  ANTONIO PEREIRA"));
    EXPECT_EQ(g[12], QString(133, u'-'));

    // the full form: second line with the driver's address, licence and the owner
    job.open();
    ImprimeRelatorioVeiculos(job, todos, {QStringLiteral("x"), QStringLiteral("Placa"), false});
    // Page 0 now holds the full form: the second open() began a new document instead of adding to
    // the short report.
    const QStringList h = grade(job, 0);
    EXPECT_TRUE(h[6].startsWith("ENDERECO MOTORISTA"));
    // The extra heading puts the branch line at index 8 instead of 6, and the vehicle takes two
    // lines, 10 and 11.
    EXPECT_EQ(h[8], "Filial:  01");
    EXPECT_TRUE(h[10].startsWith("ABC-1234"));
    // mid() counts from 0, so the licence begins in column 52, the owner's number in column 73 and
    // the owner's name in column 97. A change of a column's width moves these figures.
    EXPECT_EQ(h[11].mid(51, 11), "01234567890");
    EXPECT_EQ(h[11].mid(72, 18), "11.444.777/0001-61");
    EXPECT_EQ(h[11].mid(96), "TRANSPORTES MODELO LTDA");
}

// The packet is made by hand, so the page break can be placed exactly, without sixty vehicles in
// the database.
TEST_F(FrotaRelatorios, vehicleReportBreaksPagesAndRepeatsTheBranchLine)
{
    data::DataPacket p;
    for (const char *c : {"Placa", "FilialEntregaColeta", "NomeMot"})
        p.fields.append(data::FieldDef{QString::fromLatin1(c)});
    for (int i = 0; i < 60; ++i)
        p.rows.append({QStringLiteral("AAA-%1").arg(i, 4, 10, QLatin1Char('0')), i < 51 ? "01" : "02", QStringLiteral("M%1").arg(i)});
    print::TextJob job;
    job.open();
    ImprimeRelatorioVeiculos(job, p, {QStringLiteral("x"), QStringLiteral("Placa"), true});
    // page 1: group at 7, rows 9..60 (52 rows); page 2 starts with the heading and "01" again
    ASSERT_EQ(job.document().pages.size(), 2);
    const QStringList g1 = grade(job, 0);
    EXPECT_TRUE(g1[58].startsWith("AAA-0050"));   // line 59
    EXPECT_EQ(g1[59], "Filial:  02");           // a group starting on line 60 keeps its line...
    const QStringList g2 = grade(job, 1);
    EXPECT_TRUE(g2[0].endsWith("Pagina: 2"));
    EXPECT_EQ(g2[6], "Filial:  02");            // ...and is repeated over its rows on the next page
    EXPECT_TRUE(g2[8].startsWith("AAA-0051"));
    EXPECT_TRUE(g2[16].startsWith("AAA-0059"));
    EXPECT_EQ(g2[17], QString(133, u'-'));
}

// Of the five lists, 1, 2 and 3 are printed and inside the period. They give two report lines,
// because departures are counted by plate: ABC-1234 has 2 and ZZZ-9999 has 1.
TEST_F(FrotaRelatorios, departuresCountOnlyPrintedListsAndOrderAscending)
{
    const QDate d(2026, 6, 10);
    relacao("1", d, "DOCUMENTO IMPRESSO", "ABC-1234");
    relacao("2", d.addDays(1), "DOCUMENTO IMPRESSO", "ABC-1234");
    relacao("3", d, "DOCUMENTO IMPRESSO", "ZZZ-9999");            // plate without a vehicle row
    relacao("4", d, "AGUARDANDO IMPRESSAO", "BRA2E19");          // not printed: BRA2E19 does not appear
    relacao("5", d.addDays(30), "DOCUMENTO IMPRESSO", "BRA2E19");  // outside the period
    // The names have to be those of the placeholders in the SQL text, "EmissanFim" included; a
    // corrected spelling here alone would leave that placeholder without a value.
    data::Params p{data::Param{"EmissaoInicio", QDateTime(d, QTime(0, 0)), data::FieldType::DateTime},
                   data::Param{"EmissanFim", QDateTime(d.addDays(5), QTime(0, 0)), data::FieldType::DateTime},
                   data::Param{"Situacao", "DOCUMENTO IMPRESSO"}};
    // With 2 as second and third argument the text filters neither by ownership nor by active
    // flag, so no parameter is passed for them.
    const data::DataPacket saidas = consultaOp(SqlRelatorioSaidas(0, 2, 2), p);
    ASSERT_EQ(saidas.rows.size(), 2);
    print::TextSettings s;
    s.columns = 132;
    print::TextJob job(s);
    job.open();
    ImprimeRelatorioSaidas(job, saidas, {QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA"), QStringLiteral("RUA DAS FLORES 100"),
                                         QStringLiteral("SAO PAULO-SP"), QStringLiteral("Quantidade Saída"), QStringLiteral("Todos"), d, d.addDays(5)});
    const QStringList g = grade(job, 0);
    EXPECT_TRUE(g[0].startsWith("TRANSPORTADORA DEMONSTRACAO LTDA"));
    EXPECT_EQ(g[0].mid(39, 24), "RELATÓRIO QUANTIDADE DE ");
    // The label takes indexes 106 to 121 and the page number, three digits with zeros, the last
    // three of the 132 columns.
    EXPECT_EQ(g[0].mid(106, 16), "PAGINA........: ");
    EXPECT_EQ(g[0].mid(129), "001");
    // The 34 characters of the period start at index 98 and so end exactly at column 132.
    EXPECT_EQ(g[2].mid(98), "PERIODO -  10/06/2026 A 15/06/2026");
    EXPECT_EQ(g[4].mid(51, 7), "VEICULO");
    // fewest departures first; the unknown plate has empty vehicle and driver columns
    EXPECT_TRUE(g[7].startsWith("ZZZ-9999  "));
    // Nothing stands between the plate and the last columns: a list whose plate has no vehicle row
    // is still counted, with these columns blank.
    EXPECT_TRUE(g[7].mid(10, 110).trimmed().isEmpty());
    EXPECT_TRUE(g[7].endsWith("   1"));
    EXPECT_TRUE(g[8].startsWith("ABC-1234  111.444.777-35 JOSE DA SILVA"));
    EXPECT_TRUE(g[8].endsWith("   2"));
    EXPECT_EQ(g[8].size(), 132);
    EXPECT_EQ(g[9], QString(132, u'-'));

    // only own vehicles: the aggregated one and the unknown plate go
    p.append(data::Param{"ProprioParticular", "PROPRIO"});
    // 0 as second argument brings in the ownership filter, which needs the parameter added above.
    // ABC-1234 is "PARTICULAR", and ZZZ-9999 has no vehicle row from which ownership could be
    // read.
    EXPECT_TRUE(consultaOp(SqlRelatorioSaidas(0, 0, 2), p).rows.isEmpty());
}

TEST_F(FrotaRelatorios, departuresScreenSavesTheTextFileAndSaysSoOnlyWhenWritten)
{
    // The test leaves the period as the screen opens with it, so the list is dated today and not
    // on a fixed day.
    const QDate hoje = QDate::currentDate();
    relacao("1", hoje, "DOCUMENTO IMPRESSO", "ABC-1234");
    QList<print::TextDocument> saidas;
    // Returning true tells the program that the printing went well. The documents are kept so that
    // their number can be checked.
    print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        return true;
    });
    // Gives the run a home folder of its own, so the check that no text file exists is not upset
    // by one from an earlier run.
    cv::test::TemporaryHome pasta;
    // The set-up hook reads this by reference, so setting it to true later turns the same hook
    // from "cancelled" into "accepted".
    bool aceita = false;
    print::setTextSetupHook([&](print::TextSettings &s) {
        EXPECT_EQ(s.columns, 132);
        return aceita;
    });
    TForm_AlteracaoVeiculo t;
    t.ComboBox_Tipo->setCurrentIndex(2);
    t.CheckBox_SalvarTxt->setChecked(true);
    auto *imprimir = t.findChild<QPushButton *>(QStringLiteral("BitBtn_Imprimir"));
    imprimir->click();   // set-up cancelled: nothing printed, no file
    EXPECT_TRUE(saidas.isEmpty());
    EXPECT_TRUE(sink.texts().isEmpty());
    EXPECT_FALSE(QFile::exists(TForm_AlteracaoVeiculo::ArquivoTxt()));
    aceita = true;
    imprimir->click();
    ASSERT_EQ(saidas.size(), 1);
    // The folder in the message is fixed text. The file itself is looked up under the path that
    // ArquivoTxt() gives.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("TXT Gerado na Pasta C:\\Carrovelox 3.0")});
    // From here on f is this file and hides the fixture's server of the same name.
    QFile f(TForm_AlteracaoVeiculo::ArquivoTxt());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray txt = f.readAll();
    EXPECT_TRUE(txt.contains("ABC-1234  111.444.777-35 JOSE DA SILVA"));
    EXPECT_TRUE(txt.contains("\r\n"));
    EXPECT_EQ(t.ProgressBar->value(), t.ProgressBar->maximum());
    // Value and maximum would also be equal if both were 0, so this shows that the bar did move.
    EXPECT_GE(t.ProgressBar->value(), 1);

    // an empty period prints nothing
    sink.clear();
    db->exec(QStringLiteral("Delete from RelacaoDeEntrega"));
    imprimir->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Não Existe Movimento para o Período Informado!!")});
    // Still the one document from before: the empty period ends with the message and sends nothing
    // to the output.
    EXPECT_EQ(saidas.size(), 1);
    print::setTextOutputHook({});
    print::setTextSetupHook({});
}

// The status comes from the latest list that went out, by comparing the delivered bills and
// collected pickups with their total; the number of departures is counted separately from a given
// day on.
TEST_F(FrotaRelatorios, vehicleStatusFromTheDeliveryLists)
{
    const QDate hoje(2026, 6, 15);
    // ABC-1234: latest printed list with 4 bills (2 delivered) and 2 pickups (1 done); a later list
    // still waiting to be printed and a cancelled one count for nothing
    relacao("10", hoje.addDays(-40), "BAIXADA", "ABC-1234");
    relacao("11", hoje.addDays(-2), "DOCUMENTO IMPRESSO", "ABC-1234");
    relacao("12", hoje, "AGUARDANDO IMPRESSAO", "ABC-1234");
    relacao("13", hoje, "CANCELADA", "ABC-1234");
    // Each bill is a row of the list plus a Conhecimento with the same Controle. Bills 1 and 2 get
    // a delivery date; 3 and 4 get an empty QVariant, stored as null, with the type stated because
    // the value cannot tell it.
    for (int i = 1; i <= 4; ++i) {
        exec("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values "
             "('01', 'RE', '11', '01', :C)",
             {data::Param{"C", QString::number(i)}});
        exec("Insert into Conhecimento (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, "
             "DataDeEntrega) values ('01', :C, '01', '01', '02', 'UNI', :C, :D)",
             {data::Param{"C", QString::number(i)}, data::Param{"D", i <= 2 ? QVariant(QDateTime(hoje, QTime(0, 0))) : QVariant(), data::FieldType::DateTime}});
    }
    // The pickups use Controle 1 and 2 again, which does not clash with the bills since they are
    // in tables of their own. Pickup 1 has a collection date, pickup 2 has none.
    for (int i = 1; i <= 2; ++i) {
        exec("Insert into RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values ('01', 'RE', '11', '01', :C)",
             {data::Param{"C", QString::number(i)}});
        exec("Insert into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, CadastroDestinatario, "
             "CnpjRemetente, DataDaColeta) values ('01', :C, '01', '01', :C, :P, :P, 'NÃO INFORMADO', '61.234.567/0001-17', :D)",
             {data::Param{"C", QString::number(i)}, data::Param{"P", QDateTime(hoje, QTime(0, 0)), data::FieldType::DateTime},
              data::Param{"D", i == 1 ? QVariant(QDateTime(hoje, QTime(0, 0))) : QVariant(), data::FieldType::DateTime}});
    }
    remote::ConnectionBroker *b = &f.broker(remote::identity::Comercial);
    SituacaoDoVeiculo s = CalculaSituacao(b, QStringLiteral("ABC-1234"), QStringLiteral("SIM"), hoje.addDays(-30));
    // 2 bills and 1 pickup done out of 6 is 3 / 6, so exactly half is already enough for this
    // status.
    EXPECT_EQ(s.status, "+ 50 % Entregue");
    EXPECT_EQ(s.relacaoDeEntrega, "11");
    EXPECT_EQ(s.emissao, "13/06/2026");
    EXPECT_EQ(s.qtdeSaidas, 1);   // the list of 40 days ago is out of the window
    // From 60 days back list 10 counts too, so a list that is "BAIXADA" is a departure like a
    // printed one. Lists 12 and 13 stay out although they are inside the window.
    EXPECT_EQ(CalculaSituacao(b, QStringLiteral("ABC-1234"), QStringLiteral("SIM"), hoje.addDays(-60)).qtdeSaidas, 2);

    exec("Update Coleta set DataDaColeta=NULL");
    // The start day limits the count of departures and not the search for the list: list 11 is two
    // days older than the day given here and still decides the status.
    EXPECT_EQ(CalculaSituacao(b, QStringLiteral("ABC-1234"), QStringLiteral("SIM"), hoje).status, "Carregado");   // 2 of 6
    // The active flag is stronger than the lists: with "NAO" the load is not considered.
    EXPECT_EQ(CalculaSituacao(b, QStringLiteral("ABC-1234"), QStringLiteral("NAO"), hoje).status, "Inativo");
    s = CalculaSituacao(b, QStringLiteral("BRA2E19"), QStringLiteral("SIM"), hoje);
    EXPECT_EQ(s.status, "Nunca Carregou");
    EXPECT_TRUE(s.relacaoDeEntrega.isEmpty());
}

// Goes through the search screen from the list to the details dialog and back to the filters.
// BRA2E19 gets the expiring document, the accidents and the history, while ABC-1234 gets the only
// delivery list.
TEST_F(FrotaRelatorios, advancedSearchCompletesEveryRowAndColoursTheDetails)
{
    shell::dmConexao().ConnectionBroker_Comercial->setConnection(&f.socket(remote::identity::Comercial));
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f.socket(remote::identity::Acesso));
    // This is the same day as the document's expiry below, which puts the colour rule exactly on
    // its limit.
    f.setClock(QDateTime(QDate(2026, 6, 15), QTime(8, 0)));
    relacao("20", QDate(2026, 6, 14), "BAIXADA", "ABC-1234");
    db->exec(QStringLiteral("Update Veiculo set VencimentoDocumento=:V where Placa='BRA2E19'"),
             {data::Param{"V", QDateTime(QDate(2026, 6, 15), QTime(0, 0)), data::FieldType::DateTime}});
    db->exec(QStringLiteral("Update MotoristaProprietario set Acidente='SIM', AcidenteQuantidade=2 where CnpjCpf='123.456.789-09'"));
    // Both notes have the same date and time, so LinhaDeObservacao, made from the first six
    // letters, is what keeps the two rows apart.
    for (const char *obs : {"PRIMEIRA", "SEGUNDA"})
        exec("Insert into VeiculoHistorico (Placa, DataEHoraDaObs, LinhaDeObservacao, Usuario, Observacao) values ('BRA2E19', :D, :L, 'MASTER', :O)",
             {data::Param{"D", QDateTime(QDate(2026, 6, 1), QTime(8, 0)), data::FieldType::DateTime}, data::Param{"L", QString::fromLatin1(obs).left(6)},
              data::Param{"O", QString::fromLatin1(obs)}});
    TForm_PesquisaVeiculo t;
    t.resize(980, 640);
    t.show();
    QApplication::processEvents();
    t.findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"))->click();   // "Todos"
    data::ClientDataSet *ds = t.ClientDataSet_Veiculos;
    ASSERT_EQ(ds->recordCount(), 2);
    ASSERT_TRUE(ds->locate(QStringLiteral("Placa"), QStringLiteral("ABC-1234")));
    // Its one list is "BAIXADA", so the vehicle counts as empty again, though the list's number
    // and the departure are still shown.
    EXPECT_EQ(ds->fieldByName("Status")->asString().trimmed(), "Vazio");
    EXPECT_EQ(ds->fieldByName("RelacaoDeEntrega")->asString().trimmed(), "20");
    EXPECT_EQ(ds->fieldByName("QtdeSaidas")->asInteger(), 1);
    ASSERT_TRUE(ds->locate(QStringLiteral("Placa"), QStringLiteral("BRA2E19")));
    EXPECT_EQ(ds->fieldByName("Status")->asString().trimmed(), "Nunca Carregou");
    // recNo() counts from 1 and the rows of the grid from 0. The row is noted while BRA2E19 is
    // current, and both clicks below use it.
    const int linha = ds->recNo() - 1;
    // the history of the current vehicle is walked with its own buttons
    data::ClientDataSet *h = ds->fieldByName("SQLDataSet_VeiculoHistorico")->nestedDataSet();
    ASSERT_EQ(h->recordCount(), 2);
    t.findChild<QPushButton *>(QStringLiteral("SpeedButton_HistoricoUltimo"))->click();
    EXPECT_EQ(h->recNo(), 2);
    t.findChild<QPushButton *>(QStringLiteral("SpeedButton_HistoricoPrimeiro"))->click();
    EXPECT_EQ(h->recNo(), 1);
    // "R.E" is a link in the list
    sink.clear();
    teste::clicaNaCelula(t.DBGrid_Veiculos, linha, 7);
    // BRA2E19 has no delivery list, so the link answers with this message instead of printing.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Veículo não possui Relação de Entrega para ser Impressa!")});

    // Ctrl+K captures the search screen and its details dialog
    QStringList capturas;
    const auto captura = ui::screenHooks().capture;
    ui::screenHooks().capture = [&](QWidget *, const QString &titulo) { capturas << titulo; };
    const auto ctrlK = [](QWidget *w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
        QApplication::sendEvent(w, &e);
    };
    // The key is sent to the grid inside the form, yet the title recorded is the form's: it is the
    // screen that handles it, whichever control has the focus.
    ctrlK(t.DBGrid_Veiculos);

    // a document that expires today is red, an accident answered "SIM" too
    ui::ScopedModalRunner runner([&](QDialog &d) {
        // The runner calls this in place of waiting for the user, and the value returned is the
        // dialog's result. The cast holds because the click on the plate opens this dialog and no
        // other.
        auto &dlg = static_cast<TForm_PesquisaAvancadaVeiculoMotorista &>(d);
        ctrlK(dlg.rotulo("Placa"));
        EXPECT_EQ(dlg.rotulo("VencimentoDocumento")->text(), "15/06/2026");
        EXPECT_TRUE(dlg.rotulo("VencimentoDocumento")->styleSheet().contains("red"));
        EXPECT_TRUE(dlg.rotulo("Acidente")->styleSheet().contains("red"));
        EXPECT_TRUE(dlg.rotulo("AcidenteQuantidade")->styleSheet().contains("red"));
        EXPECT_TRUE(dlg.rotulo("Assalto")->styleSheet().contains("blue"));
        return int(QDialog::Accepted);
    });
    teste::clicaNaCelula(t.DBGrid_Veiculos, linha, 1);   // "Placa" is a link too
    // The colour checks are inside the lambda and would be skipped without a sound if no dialog
    // opened; this count proves that they ran.
    EXPECT_EQ(runner.calls(), 1);
    ui::screenHooks().capture = captura;
    EXPECT_EQ(capturas, (QStringList{QString::fromUtf8("Form_PesquisaVeiculo - Pesquisa Avançada de Veículo"),
                                     QString::fromUtf8("Form_PesquisaAvancadaVeiculoMotorista - Dados do Veículo & Motorista")}));

    // the combined choice keeps only the vehicles in the chosen status
    t.ComboBox_PesquisarPor->setCurrentIndex(3);
    // The entry is found by its leading "002" and not by its position. findText() gives -1 when
    // nothing matches, which would clear the choice.
    t.ComboBox_TipoStatus->setCurrentIndex(t.ComboBox_TipoStatus->findText(QStringLiteral("002"), Qt::MatchStartsWith));
    t.ComboBox_Status->setCurrentText(QStringLiteral("Carregado"));
    t.PesquisarClick();
    // The vehicle of this type is ABC-1234, whose status is "Vazio". Asking for "Carregado"
    // therefore leaves nothing, and asking for "Vazio" brings back that one row.
    EXPECT_EQ(ds->recordCount(), 0);
    t.ComboBox_Status->setCurrentText(QStringLiteral("Vazio"));
    t.PesquisarClick();
    EXPECT_EQ(ds->recordCount(), 1);

    sink.clear();
    t.ComboBox_PesquisarPor->setCurrentIndex(1);
    t.Edit_Placa->setText(QStringLiteral("ZZZ9Z99"));
    t.PesquisarClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Veículo não Locãlizado!")});
}

TEST_F(FrotaRelatorios, advancedSearchThatCannotWorkOutTheStatusShowsNoHalfDoneRows)
{
    shell::dmConexao().ConnectionBroker_Comercial->setConnection(&f.socket(remote::identity::Comercial));
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f.socket(remote::identity::Acesso));
    // Without this table the vehicles can still be read but their status cannot, so the search
    // fails halfway.
    exec("Drop table RelacaoDeEntrega");
    TForm_PesquisaVeiculo t;
    t.findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"))->click();
    // One message for the whole search, not one for each of the two vehicles: the work stops at
    // the first refusal.
    ASSERT_EQ(sink.texts().size(), 1);   // the server's refusal, as it came
    // A closed dataset and an empty one are both accepted; what must not happen is vehicles shown
    // without a status.
    EXPECT_TRUE(!t.ClientDataSet_Veiculos->active() || t.ClientDataSet_Veiculos->isEmpty());
    sink.clear();
    // Pressed with no vehicle in the list, the button gives its usual message.
    t.findChild<QPushButton *>(QStringLiteral("BitBtn_RE"))->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Veículo não possui Relação de Entrega para ser Impressa!")});
}

TEST_F(FrotaRelatorios, vehicleReportScreenAsksForThePrinterFirst)
{
    int configuracoes = 0;
    bool aceita = false;
    QList<print::TextDocument> saidas;
    // Checks the page the screen proposes each time it asks, 133 columns at 17 characters to the
    // inch, and counts the requests.
    print::setTextSetupHook([&](print::TextSettings &s) {
        ++configuracoes;
        EXPECT_EQ(s.columns, 133);
        EXPECT_EQ(s.pitch, print::Pitch::S17cpp);
        return aceita;
    });
    print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        return true;
    });
    TForm_RelatorioVeiculos t;
    t.ComboBox_Filial->setCurrentText(QStringLiteral("TODAS"));
    t.ImprimirClick();   // set-up cancelled: nothing printed
    EXPECT_EQ(configuracoes, 1);
    EXPECT_TRUE(saidas.isEmpty());
    aceita = true;
    t.ImprimirClick();
    ASSERT_EQ(saidas.size(), 1);
    const QStringList g = print::textGrid(saidas.first().pages.first(), saidas.first().settings);
    EXPECT_TRUE(g[1].contains("ORDENADO POR Tipo de Veículo + Nome do Motorista"));
    // Branch 02 is on the page because "TODAS" was chosen; the session's own branch does not
    // narrow the report.
    EXPECT_TRUE(g.join(u'\n').contains("Filial:  02"));
    // the progress bar followed the two vehicles printed
    EXPECT_EQ(t.ProgressBar->maximum(), 2);
    EXPECT_EQ(t.ProgressBar->value(), 2);
    // F1 presses "Ajuda"
    QSignalSpy ajuda(t.BitBtn_Ajuda, &QPushButton::clicked);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&t, &f1);
    // The key was sent to the form, so this click was made by the form on the button's behalf.
    EXPECT_EQ(ajuda.count(), 1);

    // Makes all vehicles active, so that a search for "INATIVO" finds none whatever the demo data
    // hold.
    db->exec(QStringLiteral("Update Veiculo set VeiculoAtivo='SIM'"));
    t.ComboBox_TipoCadastro->setCurrentText(QStringLiteral("INATIVO"));
    t.ImprimirClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Sem Veículos para esta Filial")});
    // The report without vehicles has added no document to the one printed before.
    EXPECT_EQ(saidas.size(), 1);
    print::setTextSetupHook({});
    print::setTextOutputHook({});
}

// The fleet's report and sheet texts run as written on PostgreSQL too.
TEST(FrotaRelatoriosPg, statementsRunOnPostgres)
{
    CV_REQUIRE_POSTGRES();
    auto database = registers::teste::bancoPostgresNovo(QStringLiteral("cvfrotarel_"), true);
    auto c = database->acquire();
    // Puts in the same demo vehicles that the other tests rely on, hence the 2 rows expected for
    // each sort order.
    registers::server::SemeiaFrotaDeDemonstracao(*c);
    for (const QString &sql : QString::fromLatin1(kTabelasDeEntrega).split(u';', Qt::SkipEmptyParts))
        db::execSchemaText(*c, sql);
    for (int ordem = 0; ordem < 3; ++ordem)
        EXPECT_EQ(c->query(SqlRelatorioVeiculos(ordem), {data::Param{"Filial", "%"}, data::Param{"VeiculoAtivo", "%"}}).rows.size(), 2) << ordem;
    c->exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao, Placa) values "
                           "('01', 'RE', '1', :E, 'DOCUMENTO IMPRESSO', 'ABC-1234')"),
            {data::Param{"E", QDateTime(QDate(2026, 6, 10), QTime(0, 0)), data::FieldType::DateTime}});
    // Runs the text with its filters switched on: 1 selects "PARTICULAR" and 0 the active
    // vehicles, so these two parameters are needed here as well. The one list of ABC-1234 has to
    // come back in the three orders.
    for (int ordem = 0; ordem < 3; ++ordem) {
        data::Params p{data::Param{"EmissaoInicio", QDateTime(QDate(2026, 6, 1), QTime(0, 0)), data::FieldType::DateTime},
                       data::Param{"EmissanFim", QDateTime(QDate(2026, 6, 30), QTime(0, 0)), data::FieldType::DateTime},
                       data::Param{"Situacao", "DOCUMENTO IMPRESSO"}, data::Param{"ProprioParticular", "PARTICULAR"},
                       data::Param{"VeiculoAtivo", "SIM"}};
        EXPECT_EQ(c->query(SqlRelatorioSaidas(ordem, 1, 0), p).rows.size(), 1) << ordem;
    }
    const data::DataPacket ficha = c->query(SqlDaFicha(), {data::Param{"Placa", "ABC-1234"}});
    ASSERT_EQ(ficha.rows.size(), 1);
    // The column is found by name, so the test does not depend on the order of the select;
    // trimmed() removes the padding a fixed-length column may add.
    EXPECT_EQ(ficha.rows.first().value(ficha.indexOf(QStringLiteral("NomeP"))).toString().trimmed(), "TRANSPORTES MODELO LTDA");
}
