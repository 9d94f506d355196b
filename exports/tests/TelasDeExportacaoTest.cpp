// The export frame on a sample panel screen and a sample toolbar screen against the in-process
// server, on SQLite or the test command's PostgreSQL: keys, period defaults at a fixed date, the
// start-date rename that keeps a chosen folder, browse with ".TXT", the states of a run (an empty
// selection back to idle, a success that stays done, closing refused mid-run), a failure at the
// third line that leaves the earlier file whole and the screen idle, a bill at 10:00 on the last
// day selected; and every statement of the exports prepared on the engine.
#include "exports/Consultas.h"
#include "exports/contmaster/ContMaster.h"
#include "exports/frame/TelaDeExportacao.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Processa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::exports;
using namespace cv::exports::frame;

namespace {

// A sample export: the period's bills of the branch, one line each, into "C:\Carrovelox\AMOSTRA<MM>.TXT".
class TelaDeAmostra : public TelaDeExportacao {
public:
    TelaDeAmostra(TipoDeTela tipo, remote::ConnectionBroker *b, bool somenteLeitura = false)
        : TelaDeExportacao(declaracaoDe(tipo, somenteLeitura), b)
    {
        ds = new data::ClientDataSet(this);
        ds->setRemoteServer(b);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    }
    static DeclaracaoDaExportacao declaracaoDe(TipoDeTela tipo, bool somenteLeitura)
    {
        DeclaracaoDaExportacao d;
        d.nome = QStringLiteral("Form_Amostra");
        d.legenda = QStringLiteral("Amostra");
        d.tipo = tipo;
        d.hoje = QDate(2026, 6, 15);
        ArquivoDaTela a;
        a.edit = "Edit_Arquivo";
        a.botao = "SpeedButton1";
        a.rotulo = QStringLiteral("Arquivo");
        a.padrao = QStringLiteral("C:\\Carrovelox\\AMOSTRA.TXT");
        a.somenteLeitura = somenteLeitura;
        a.padraoDaData = QStringLiteral("MM");
        a.prefixo = QStringLiteral("AMOSTRA");
        a.extensao = QStringLiteral(".TXT");
        d.arquivos = {a};
        return d;
    }
    void gera() override
    {
        ExecucaoDaExportacao::Passos p;
        p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
        p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado");
        p.seleciona = [this] {
            if (falhaNaSelecao)
                throw data::RemoteError(QStringLiteral("sql"), QString::fromUtf8("Falha do servidor"));
            ds->close();
            ds->setCommandText(QStringLiteral("Select Conhecimento from CONHECIMENTO where FilialLancamento=:Filial and "
                                              "DataDeEmissao>=:Inicio and DataDeEmissao<=:Fim order by Conhecimento"));
            for (const data::Param &x : parametros(QStringLiteral("Filial"), QStringLiteral("Inicio"), QStringLiteral("Fim")))
                ds->setParam(x.name, x.value);
            ds->open();
            return ds->recordCount();
        };
        p.escreve = [this](ExecucaoDaExportacao &run) {
            const int f = run.arquivo(caminho("Edit_Arquivo"), true);
            int n = 0;
            for (ds->first(); !ds->eof(); ds->next()) {
                if (++n == falhaNaLinha)
                    throw ErroDaExportacao(QStringLiteral("falha na linha %1").arg(n));
                run.linha(f, ds->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed());
                if (duranteARun)
                    duranteARun();
                run.passo();
            }
        };
        p.mensagemFinal = [] { return QString::fromUtf8("Arquivo Gerado com Sucesso!"); };
        execucao().executa(p);
    }
    data::ClientDataSet *ds;
    int falhaNaLinha = 0;
    bool falhaNaSelecao = false;
    std::function<void()> duranteARun;
};

class TelasDeExportacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        db->exec(QStringLiteral("Delete from CONHECIMENTO where FilialLancamento='01'"));
        // three bills of June, the last at 10:00 on the 30th
        const QDateTime dias[] = {QDateTime(QDate(2026, 6, 1), QTime(0, 0)), QDateTime(QDate(2026, 6, 12), QTime(8, 0)),
                                  QDateTime(QDate(2026, 6, 30), QTime(10, 0))};
        for (int i = 0; i < 3; ++i)
            db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, DataDeEmissao) values ('01', :K, '01', '01', '02', 'UNI', :N, :D)"),
                     {data::Param{QStringLiteral("K"), QStringLiteral("00000000090%1").arg(i)},
                      data::Param{QStringLiteral("N"), QStringLiteral("0000010%1").arg(i)},
                      data::Param{QStringLiteral("D"), dias[i], data::FieldType::DateTime}});
    }
    std::unique_ptr<TelaDeAmostra> tela(TipoDeTela tipo, bool somenteLeitura = false)
    {
        auto t = std::make_unique<TelaDeAmostra>(tipo, &f->broker(remote::identity::Operacional), somenteLeitura);
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    static void tecla(QWidget &w, int key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, m);
        QApplication::sendEvent(&w, &e);
    }
    QByteArray arquivo(const QString &nome)
    {
        QFile x(*os::installationPath(nome));
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }

    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvexpfr_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

} // namespace

TEST_F(TelasDeExportacao, periodKeysAndNames)
{
    auto painel = tela(TipoDeTela::Painel);
    auto barra = tela(TipoDeTela::BarraDeFerramentas);
    // panel: today - 30 to today; toolbar: today; the names the panel's labels and the Part's controls
    EXPECT_EQ(painel->DateTimePicker_Inicio->objectName(), QStringLiteral("DateTimePicker_De"));
    EXPECT_EQ(painel->inicio(), QDate(2026, 5, 16));
    EXPECT_EQ(painel->fim(), QDate(2026, 6, 15));
    EXPECT_EQ(barra->inicio(), QDate(2026, 6, 15));
    EXPECT_EQ(painel->Gerar->objectName(), QStringLiteral("Button_Gerar"));
    EXPECT_EQ(barra->Gerar->objectName(), QStringLiteral("dxBarButton_Gerar"));
    EXPECT_EQ(barra->Edit_QtdeRegistros->text(), QStringLiteral("0"));
    // the branch list leaves out "FR", the first entry chosen
    EXPECT_EQ(barra->ComboBox_Filial->findText(QStringLiteral("FR"), Qt::MatchStartsWith), -1);
    EXPECT_EQ(barra->filial(), barra->ComboBox_Filial->itemText(0).left(2));
    // the name carries the start's month; the user's new start renames it in the folder the user chose
    EXPECT_EQ(barra->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\Carrovelox\\AMOSTRA06.TXT"));
    barra->edit("Edit_Arquivo")->setText(QStringLiteral("C:\\Carrovelox\\MINHA\\AMOSTRA06.TXT"));
    barra->DateTimePicker_Inicio->setDate(QDate(2026, 7, 1));
    EXPECT_EQ(barra->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\Carrovelox\\MINHA\\AMOSTRA07.TXT"));
    // set from code, the name stays
    barra->defineInicio(QDate(2026, 8, 1));
    EXPECT_EQ(barra->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\Carrovelox\\MINHA\\AMOSTRA07.TXT"));
    // Ctrl+P shows the factor and hides it again; F1 does nothing; Escape closes
    barra->show();
    EXPECT_FALSE(barra->CurrencyEdit_Fator->isVisible());
    tecla(*barra, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(barra->CurrencyEdit_Fator->isVisible());
    EXPECT_TRUE(barra->Label_Percentual->isVisible());
    tecla(*barra, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(barra->CurrencyEdit_Fator->isVisible());
    tecla(*barra, Qt::Key_F1);
    EXPECT_TRUE(barra->isVisible());
    tecla(*barra, Qt::Key_Escape);
    EXPECT_FALSE(barra->isVisible());
}

TEST_F(TelasDeExportacao, browseAppendsTxtOnTheReadOnlyEditAndACancelKeepsTheName)
{
    auto t = tela(TipoDeTela::Painel, true);
    const QString antes = t->edit("Edit_Arquivo")->text();
    {
        ui::ScopedModalRunner cancela([](QDialog &) { return int(QDialog::Rejected); });
        t->browse("Edit_Arquivo");
    }
    EXPECT_EQ(t->edit("Edit_Arquivo")->text(), antes);
    const QString escolhido = home.path() + QStringLiteral("/ALLIANZ");
    {
        ui::ScopedModalRunner aceita([&](QDialog &d) {
            static_cast<QFileDialog &>(d).selectFile(escolhido);
            return int(QDialog::Accepted);
        });
        t->browse("Edit_Arquivo");
    }
    EXPECT_TRUE(t->edit("Edit_Arquivo")->text().endsWith(QStringLiteral(".TXT"))) << t->edit("Edit_Arquivo")->text().toStdString();
}

TEST_F(TelasDeExportacao, theStatesOfARun)
{
    // an empty selection: the message, no file, the panel back to idle
    auto painel = tela(TipoDeTela::Painel);
    painel->DateTimePicker_Inicio->setDate(QDate(2026, 1, 1));
    painel->DateTimePicker_Fim->setDate(QDate(2026, 1, 31));
    painel->Gerar->click();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não há Movimento para o Período Informado"));
    EXPECT_TRUE(painel->Gerar->isEnabled());
    EXPECT_TRUE(arquivo(painel->edit("Edit_Arquivo")->text()).isEmpty());
    EXPECT_EQ(painel->execucao().estado(), ExecucaoDaExportacao::Estado::Ocioso);

    // June with its last day whole: the bill at 10:00 on the 30th is in; closing mid-run is refused
    sink.clear();
    painel->show();
    painel->DateTimePicker_Inicio->setDate(QDate(2026, 6, 1));
    painel->DateTimePicker_Fim->setDate(QDate(2026, 6, 30));
    bool fechouDurante = true;
    painel->duranteARun = [&] { fechouDurante = painel->close(); };
    painel->Gerar->click();
    EXPECT_FALSE(fechouDurante);
    EXPECT_TRUE(painel->isVisible());
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Arquivo Gerado com Sucesso!"));
    EXPECT_EQ(arquivo(painel->edit("Edit_Arquivo")->text()), QByteArray("00000100\r\n00000101\r\n00000102\r\n"));
    EXPECT_EQ(painel->Edit_QtdeRegistros->text(), QStringLiteral("3"));
    // one file per opening: a panel stays done
    EXPECT_FALSE(painel->Gerar->isEnabled());
    EXPECT_EQ(painel->execucao().estado(), ExecucaoDaExportacao::Estado::Concluido);

    // a toolbar screen: inputs and generate stay disabled, "&Fechar" enabled again
    auto barra = tela(TipoDeTela::BarraDeFerramentas);
    barra->DateTimePicker_Fim->setDate(QDate(2026, 6, 30));
    barra->defineInicio(QDate(2026, 6, 1));
    bool fecharDurante = true;
    barra->duranteARun = [&] { fecharDurante = barra->dxBarButton_Fechar->isEnabled(); };
    barra->Gerar->click();
    EXPECT_FALSE(fecharDurante);
    EXPECT_FALSE(barra->Gerar->isEnabled());
    EXPECT_FALSE(barra->DateTimePicker_Inicio->isEnabled());
    EXPECT_TRUE(barra->dxBarButton_Fechar->isEnabled());
}

TEST_F(TelasDeExportacao, aFailureAtTheThirdLineLeavesTheEarlierFileAndTheScreenIdle)
{
    auto t = tela(TipoDeTela::BarraDeFerramentas);
    t->DateTimePicker_Fim->setDate(QDate(2026, 6, 30));
    t->defineInicio(QDate(2026, 6, 1));
    const QString caminho = *os::installationPath(t->edit("Edit_Arquivo")->text());
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    {
        QFile antes(caminho);
        ASSERT_TRUE(antes.open(QIODevice::WriteOnly));
        antes.write("ARQUIVO ANTERIOR\r\n");
    }
    t->falhaNaLinha = 3;
    t->Gerar->click();
    EXPECT_EQ(arquivo(t->edit("Edit_Arquivo")->text()), QByteArray("ARQUIVO ANTERIOR\r\n"));
    EXPECT_EQ(QDir(QFileInfo(caminho).absolutePath()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(sink.messages.value(0).icon, ui::MessageIcon::Error);
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("falha na linha 3"));
    EXPECT_EQ(t->execucao().estado(), ExecucaoDaExportacao::Estado::Ocioso);
    EXPECT_TRUE(t->Gerar->isEnabled());
    EXPECT_TRUE(t->DateTimePicker_Inicio->isEnabled());
    // a server error while the selection opens: its message, the wait window closed, idle again
    sink.clear();
    t->falhaNaSelecao = true;
    t->Gerar->click();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Falha do servidor"));
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_TRUE(t->Gerar->isEnabled());
    t->falhaNaSelecao = false;
    // and a name that leaves the installation folder is refused before anything is read
    sink.clear();
    t->edit("Edit_Arquivo")->setText(QStringLiteral("/etc/AMOSTRA.TXT"));
    t->falhaNaLinha = 0;
    t->Gerar->click();
    EXPECT_TRUE(sink.texts().value(0).contains(QString::fromUtf8("fora da pasta da instalação")));
}

// Every named statement of the exports runs on this engine with its parameters.
TEST_F(TelasDeExportacao, everyStatementPreparesOnTheEngine)
{
    using data::Param;
    const auto texto = [](const char *n, const char *v) { return Param{QLatin1String(n), QLatin1String(v), data::FieldType::String}; };
    const data::Params periodo{texto("FilialLancamento", "01"),
                               Param{QStringLiteral("DataDeEmissaoInicio"), QDateTime(QDate(2026, 6, 1), QTime(0, 0)), data::FieldType::DateTime},
                               Param{QStringLiteral("DataDeEmissaoFim"), QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59)), data::FieldType::DateTime}};
    const data::Params do82 = periodo + data::Params{texto("SituacaoDaImpressaoDoCtrc", "AGUARDANDO IMPRESSAO"), texto("SerieDoConhecimento", "UNI")};
    const data::Params do55 = periodo + data::Params{texto("Situacao1", "CANCELADO"), texto("Situacao2", "DOCUMENTO IMPRESSO")};
    const data::Params contato{texto("TipoDeContato", "TELEFONE COMERCIAL")};
    const struct {
        const char *sql;
        data::Params params;
    } casos[] = {
        {consulta::FilialFortes, {texto("Filial", "01")}},
        {consulta::IcmsCabrunel, {}},
        {consulta::ContagemFortes82, do82},
        {consulta::ConhecimentosFortes82, do82},
        {consulta::NotasFortes82, do82},
        {consulta::ClientesFortes82, do82 + contato},
        {consulta::ConhecimentosFortes55, periodo},
        {consulta::ClientesFortes55, do55 + contato},
        {consulta::NotasFortes55, do55},
    };
    for (const auto &c : casos)
        EXPECT_NO_THROW(db->query(QString::fromUtf8(c.sql), c.params)) << c.sql;
    EXPECT_EQ(db->query(QString::fromUtf8(consulta::ConhecimentosFortes55), periodo).rows.size(), 3);
}

// ContMaster: the three records at their widths and positions, and the screen on the demo
// database: branch 01's "UNI" bills (no other branch's), every invoice after its bill, the
// recipients of every branch after the last bill, the factor on the freight only.

namespace {

using namespace cv::exports::contmaster;

ConhecimentoContMaster conhecimentoContMaster()
{
    ConhecimentoContMaster b;
    b.controle = QStringLiteral("000000000001");
    b.conhecimento = QStringLiteral("00205001");
    b.classeCfop = QStringLiteral("5");
    b.cfop = QStringLiteral("353");
    b.cifFob = QStringLiteral("CIF");
    b.situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    b.cnpjDestinatario = QStringLiteral("61.205.002/0001-01");
    b.razaoDestinatario = QStringLiteral("YPIRANGA AUTOPECAS LTDA");
    b.ufDes = QStringLiteral("SP");
    b.inscricaoDes = QStringLiteral("244.123.457.119.777");
    b.dipam = QStringLiteral("16300");
    b.emissao = QDate(2026, 12, 11);
    b.freteTotal = 1500;
    b.aliquota = 12;
    b.freteIcms = 180;
    return b;
}

QString posicao(const QString &r, int p, int n) { return r.mid(p - 1, n); }

TEST(ContMaster, recordsAtTheirWidthsAndPositions)
{
    ConhecimentoContMaster b = conhecimentoContMaster();
    const QString um = registroDoConhecimento(b, 100);
    ASSERT_EQ(um.size(), 413);
    EXPECT_EQ(um.left(51), QStringLiteral("1SCTOU  " "000205001" "000205001" "01" "11/12/26" "11/12/26" "5" "353" "001"));
    EXPECT_EQ(posicao(um, 52, 28), QStringLiteral("0000000015000000000000150000"));
    EXPECT_EQ(posicao(um, 80, 21), QStringLiteral("012" "0000" "00000000018000"));
    EXPECT_EQ(posicao(um, 200, 17), QStringLiteral("61205002000101PSP"));
    EXPECT_EQ(posicao(um, 239, 10), QStringLiteral("16300     "));
    EXPECT_EQ(posicao(um, 263, 54), QStringLiteral("YPIRANGA AUTOPECAS LTDA                           231N"));
    b.situacao = QStringLiteral("CANCELADO");
    b.cifFob = QStringLiteral("FOB");
    const QString metade = registroDoConhecimento(b, 50);
    EXPECT_EQ(posicao(metade, 315, 2), QStringLiteral("2S"));
    EXPECT_EQ(posicao(metade, 52, 14), QStringLiteral("00000000075000")) << "the factor halves the freight";
    EXPECT_EQ(posicao(metade, 87, 14), QStringLiteral("00000000009000")) << "and the ICMS";

    const QString seis = registroDaNota(b, NotaContMaster{QStringLiteral("00123456"), 30000});
    ASSERT_EQ(seis.size(), 66);
    // the registration without its points, cut to its 14 positions; the invoice's value never scaled
    EXPECT_EQ(seis, QStringLiteral("6" "SP" "61205002000101" "24412345711977" "11/12/26" "55   " "123456" "00000003000000" "  "));

    ClienteContMaster c{QStringLiteral("123.456.789-09"), QStringLiteral("WALDEMAR QUINTINO SOUZA"), QStringLiteral("AVENIDA"),
                        QStringLiteral("DOS BANDEIRANTES DO SERTAO"), QStringLiteral("1234"), QStringLiteral("ZONA RURAL"), QStringLiteral("SANTOS"),
                        QStringLiteral("SP"), QStringLiteral("11010-000"), QStringLiteral("110.042.490.114")};
    const QString cinco = registroDoCliente(c);
    ASSERT_EQ(cinco.size(), 275);
    EXPECT_EQ(posicao(cinco, 2, 14), QStringLiteral("12345678909   "));
    EXPECT_EQ(posicao(cinco, 66, 30), QStringLiteral("AVENIDA DOS BANDEIRANTES DO SE")) << "the address cut at 30";
    EXPECT_EQ(posicao(cinco, 168, 8), QStringLiteral("11010-00"));
    EXPECT_EQ(posicao(cinco, 176, 38), QStringLiteral("BRASIL              110042490114      "));
}

TEST(ContMaster, theScreenWritesBranch01sBillsTheirInvoicesAndTheRecipients)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvcontm_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    const QDate hoje = db->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
    ui::RecordingMessageSink sink;
    TForm_ContiMasterVersaoHum t(&f.broker(remote::identity::OperacionalCadastro), nullptr, hoje);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.ComboBox_Filial, nullptr);
    EXPECT_FALSE(t.edit("Edit_Saidas")->isVisibleTo(&t));
    t.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    const QString arquivo = t.caminho("Edit_Cliente");
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    t.Gerar->click();
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    QStringList linhas = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.takeLast(), QString());
    const data::Params periodo{data::Param{QStringLiteral("I"), QDateTime(hoje.addDays(-25), QTime(0, 0)), data::FieldType::DateTime},
                               data::Param{QStringLiteral("F"), QDateTime(hoje, QTime(23, 59, 59)), data::FieldType::DateTime}};
    const int bills = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='01' and SerieDoConhecimento='UNI' "
                                                "and DataDeEmissao>=:I and DataDeEmissao<=:F"),
                                 periodo)
                          .toInt();
    ASSERT_GT(bills, 0);
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^1SCTO"))).size(), bills);
    // the first bill of the export month carries two invoices, after it
    const qsizetype primeiro = linhas.indexOf(QRegularExpression(QStringLiteral("^1SCTOU  000205001.*")));
    ASSERT_GE(primeiro, 0);
    EXPECT_TRUE(linhas.value(primeiro + 1).startsWith(u'6'));
    EXPECT_TRUE(linhas.value(primeiro + 2).startsWith(u'6'));
    EXPECT_EQ(posicao(linhas[primeiro], 239, 5), QStringLiteral("11100")) << "the pickup city's DIPAM code";
    // the client records close the file
    const qsizetype primeiroCliente = linhas.indexOf(QRegularExpression(QStringLiteral("^5.*")));
    ASSERT_GT(primeiroCliente, 0);
    for (qsizetype i = primeiroCliente; i < linhas.size(); ++i) {
        EXPECT_TRUE(linhas[i].startsWith(u'5')) << i;
        EXPECT_EQ(linhas[i].size(), 275);
    }
    for (qsizetype i = 0; i < primeiroCliente; ++i)
        EXPECT_EQ(linhas[i].size(), linhas[i].startsWith(u'1') ? 413 : 66) << i;
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, QStringLiteral("Os Arquivo ") + t.edit("Edit_Cliente")->text().trimmed() +
                                             QStringLiteral(" e  foram Gerados com Sucesso..."));
    EXPECT_FALSE(t.Gerar->isEnabled()) << "one run per opening";
}

}  // namespace
