// The invoice entry screen against the in-process server: menu modes, the searches of stored
// bills, loading a bill with its parties and places, the CT-e lock, the keys, the field checks
// and the bill the freight engine reads.
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "freight/NotaEmLancamento.h"
#include "invoices/Instalacao.h"
#include "invoices/LocaisDoLancamento.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "shell/ConsultaComum.h"
#include "shell/Validacao.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/RegisterScreen.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/SemSetoresDaDemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using invoices::TForm_NotaFiscalCadastro;
using data::ClientDataSet;

namespace {

class Lancamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        salvo = shell::Config();
        shell::TConfig &c = shell::Config();
        c.Filial = QStringLiteral("01");
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        c.ICMSLiberado = QStringLiteral("SIM");
        exec("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('T00001','SP','CAMPINAS'), ('T00002','RJ','NITEROI')");
        cliente("11.111.111/0001-11", "ALFA COMERCIO LTDA", "ALFA");
        cliente("22.222.222/0001-22", "BETA INDUSTRIA SA", "BETA");
        cliente("33.333.333/0001-33", "BETA DISTRIBUIDORA", "BETADIS");
        cliente("44.444.444/0001-44", "GAMA_X LOGISTICA", "GAMA");
        exec("INSERT INTO SpedErros (CodigoDoErro, Sped, ReEnvia) VALUES ('991', 'CT-e', 'NAO'), ('992', 'Ambos', 'SIM')");
        // two branches and two series share document 00000123
        conhecimento("01", "000000000001", "UNI", "00000123", "11.111.111/0001-11", "22.222.222/0001-22", "991", "2026-06-15");
        conhecimento("01", "000000000002", "NF", "00000124", "11.111.111/0001-11", "33.333.333/0001-33", "", "2026-06-15");
        conhecimento("02", "000000000001", "MINUTA", "00000123", "22.222.222/0001-22", "11.111.111/0001-11", "", "2026-06-15");
        conhecimento("01", "000000000003", "UNI", "00000125", "22.222.222/0001-22", "11.111.111/0001-11", "992", "2026-06-14");
        conhecimento("01", "000000000004", "UNI", "00000126", "22.222.222/0001-22", "33.333.333/0001-33", "", "2026-06-14");
        exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes) "
             "VALUES ('01','000000000001','11.111.111/0001-11','00000777','1','01',3)");
        f.setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        ui::setMessageSink(&sink);
        // every test starts without the access-key reader; the menu's registration installs it
        invoices::setBibliotecaNFeDisponivel({});
    }
    void TearDown() override
    {
        ui::setMessageSink(nullptr);
        shell::Config() = salvo;
    }
    void exec(const QString &sql) { db->exec(sql); }
    void cliente(const char *cnpj, const char *razao, const char *fantasia)
    {
        exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf, ClienteBloqueado) VALUES ('%1','%2','%3','CAMPINAS','SP','NAO')")
                 .arg(QLatin1String(cnpj), QLatin1String(razao), QLatin1String(fantasia)));
    }
    void conhecimento(const char *filial, const char *controle, const char *serie, const char *doc, const char *rem,
                      const char *des, const char *erro, const char *data)
    {
        exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                            "CnpjConsignatario, CodigoDoErroCte, DataDeCadastro, LocalDeColeta, LocalDeEntrega, CalculadoDe, "
                            "CalculadoAte, CifFob, CodigoDoProduto, FatorDivisorio) VALUES ('%1','%2','01','01','02','%3','%4','%5',"
                            "'%6','%5','%6','%7','%8 00:00:00','T00001','T00002','T00001','T00002','CIF','00000',3)")
                 .arg(QLatin1String(filial), QLatin1String(controle), QLatin1String(serie), QLatin1String(doc), QLatin1String(rem),
                      QLatin1String(des), QLatin1String(erro), QLatin1String(data)));
    }

    TForm_NotaFiscalCadastro *tela()
    {
        auto *t = new TForm_NotaFiscalCadastro(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca),
                                               &f.broker(remote::identity::Faturamento));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        telas.emplace_back(t);
        t->resize(1200, 760);
        t->show();
        QApplication::processEvents();
        QApplication::processEvents();
        return t;
    }
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString().trimmed(); }
    QString ultimaMensagem() const { return sink.messages.isEmpty() ? QString() : sink.messages.last().text; }
    void procuraControle(TForm_NotaFiscalCadastro *t, const char *filial, const char *numero)
    {
        t->ComboBox_Pesquisar->setCurrentIndex(0);
        t->MaskEdit_FilialControle->setText(QLatin1String(filial));
        t->MaskEdit_Controle->setText(QLatin1String(numero));
        t->BitBtn_PesquisarNumero->click();
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    shell::TConfig salvo;
    std::vector<std::unique_ptr<QWidget>> telas;
};

TEST_F(Lancamento, menuModesSetTheFlagsAndTheFirstSetUpFixesCaptionAndPanels)
{
    struct Caso {
        const char *id;
        const char *legenda;
        bool frete, manual;
    } casos[] = {
        {"0283", "Lançamento de Notas Fiscais", false, false},
        {"0286", "Lançamento de Notas Fiscais - Cálculo de Frete", true, false},
        {"0301", "Lançamento de Notas Fiscais - Cálculo de Frete", true, true},
    };
    const shell::ItemDoDespacho *item = shell::itemDoDespacho(QStringLiteral("Form_NotaFiscalCadastro"));
    ASSERT_NE(item, nullptr);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.id);
        auto *t = new TForm_NotaFiscalCadastro(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        telas.emplace_back(t);
        shell::LinhaDoMenu linha;
        linha.Id = QLatin1String(c.id);
        shell::aplicaAjustes(t, shell::ajustesDoItem(*item, linha, shell::Config(), true));
        t->show();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(t->windowTitle(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(t->ModoCalculoDeFrete, c.frete);
        EXPECT_EQ(t->ModoNumeroManual, c.manual);
        EXPECT_EQ(!t->BitBtn_F12Calcular->isHidden(), c.frete);
        EXPECT_EQ(!t->BitBtn_Rotas->isHidden(), c.frete);
        EXPECT_EQ(!t->Panel_Ctrtc->isHidden(), c.manual);
        if (QLatin1String(c.id) == QLatin1String("0301")) {
            // "0283" on the open screen: flags follow, what set-up fixed stays
            linha.Id = QStringLiteral("0283");
            shell::aplicaAjustes(t, shell::ajustesDoItem(*item, linha, shell::Config(), false));
            EXPECT_FALSE(t->ModoCalculoDeFrete);
            EXPECT_TRUE(t->ModoNumeroManual);
            EXPECT_EQ(t->windowTitle(), QString::fromUtf8(c.legenda));
            EXPECT_TRUE(!t->BitBtn_F12Calcular->isHidden());
            EXPECT_TRUE(!t->Panel_Ctrtc->isHidden());
        }
    }
}

TEST_F(Lancamento, pagesControlsAndSetUp)
{
    auto *t = tela();
    const QStringList paginas{QStringLiteral("   &Pesquisar   "), QString::fromUtf8(" &Remetente-Destinatário "),
                              QStringLiteral("  &Dados da Nota Fiscal   "), QStringLiteral("Dados &Complementares  ")};
    ASSERT_EQ(t->PageControl->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t->PageControl->tabText(i), paginas[i]);
    for (const char *nome : {"ComboBox_Pesquisar", "MaskEdit_FilialControle", "MaskEdit_Remetente", "ComboBox_Remetente", "Edit_DANFE",
                             "MaskEdit_Destinatario", "ComboBox_Destinatario", "BitBtn_Pagina", "DBEdit_Coleta", "Panel_Ctrtc",
                             "Panel_Kzw", "Panel_Icms", "Panel_Unidade", "CheckBox_Unidades", "CheckBox_Leitor",
                             "CheckBox_LeituraAutomatica"})
        EXPECT_NE(t->findChild<QWidget *>(QLatin1String(nome)), nullptr) << nome;
    EXPECT_EQ(t->ComboBox_Pesquisar->count(), 8);
    EXPECT_EQ(t->ComboBox_Remetente->count(), 4);
    // no NF-e library registered: the message, the reader unticked
    EXPECT_FALSE(t->CheckBox_Leitor->isChecked());
    EXPECT_TRUE(std::any_of(sink.messages.cbegin(), sink.messages.cend(),
                            [](const auto &m) { return m.text.startsWith(QString::fromUtf8("Você não possui os arquivos")); }));
    EXPECT_EQ(t->SeriePadrao, "UNI");
    EXPECT_EQ(t->ProdutoPadrao, "00000");
    EXPECT_EQ(t->DataDeReferencia, QDate(2026, 6, 15));
    EXPECT_TRUE(t->ClientDataSet_Conhecimento->active());
    EXPECT_TRUE(t->ClientDataSet_Conhecimento->isEmpty());
    EXPECT_FALSE(t->MaskEdit_FilialControle->isReadOnly());   // MASTER
    EXPECT_EQ(t->findChild<QComboBox *>(QStringLiteral("DBComboBox_Percentual"))->count(), 20);
    EXPECT_FALSE(t->ToolButton_Confirmar->isEnabled());
    EXPECT_TRUE(t->ToolButton_Novo->isEnabled());
    EXPECT_FALSE(t->ToolButton_Etiquetas->isVisible());   // one installation's
    EXPECT_TRUE(t->ToolButton_Ajuda->isVisible());
}

TEST_F(Lancamento, searchesFindTheirBillsAndSayWhenNothingCame)
{
    auto *t = tela();
    ClientDataSet *p = t->ClientDataSet_Pesquisa;

    procuraControle(t, "01", "3");
    EXPECT_EQ(t->MaskEdit_Controle->text(), "000000000003");
    EXPECT_EQ(t->PageControl->currentIndex(), 2);
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "Controle"), "000000000003");
    sink.messages.clear();
    procuraControle(t, "01", "99");
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Controle não Encontrado"));
    EXPECT_TRUE(p->isEmpty());
    sink.messages.clear();
    procuraControle(t, "01", "12A");   // no number: ends without a word
    EXPECT_TRUE(sink.messages.isEmpty());

    t->PageControl->setCurrentIndex(0);
    t->ComboBox_Pesquisar->setCurrentIndex(7);
    EXPECT_FALSE(!t->MaskEdit_FilialControle->isHidden());
    t->MaskEdit_Controle->setText(QStringLiteral("123"));
    t->BitBtn_PesquisarNumero->click();
    EXPECT_EQ(p->recordCount(), 2);   // both branches, both series
    t->MaskEdit_Controle->setText(QStringLiteral("999"));
    t->BitBtn_PesquisarNumero->click();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Documento não Encontrado"));

    t->ComboBox_Pesquisar->setCurrentIndex(1);
    t->DateEdit_PeriodoInicial->setDate(QDate(2026, 6, 14));
    t->DateEdit_PeriodoFinal->setDate(QDate(2026, 6, 15));
    t->BitBtn_PesquisarPeriodo->click();
    EXPECT_EQ(p->recordCount(), 4);   // branch 01 only
    EXPECT_EQ(get(p, "Controle"), "000000000003");   // in date order
    t->DateEdit_PeriodoInicial->setDate(QDate(2026, 1, 1));
    t->DateEdit_PeriodoFinal->setDate(QDate(2026, 1, 2));
    t->BitBtn_PesquisarPeriodo->click();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Movimento não encontrado nesta data"));
}

TEST_F(Lancamento, clientSearchesByKindWithOneOrSeveralMatches)
{
    auto *t = tela();
    ClientDataSet *p = t->ClientDataSet_Pesquisa;
    t->DateEdit_ClienteInicial->setDate(QDate(2026, 6, 1));
    t->DateEdit_ClienteFinal->setDate(QDate(2026, 6, 30));
    QStringList pedidos;
    QString resposta;
    t->consultaCliente = [&](const QString &tipo, const QString &texto, const QString &titulo) {
        pedidos << tipo + QLatin1Char('|') + texto + QLatin1Char('|') + titulo;
        return resposta;
    };
    struct Caso {
        int tipo;
        const char *texto;
        int linhas;
    } casos[] = {
        {2, "ALF", 2},        // sender by trading name: bills 1 and 2
        {3, "ALFA COM", 2},   // sender by company name
        {4, "ALF", 1},        // recipient: bill 3; the other branch's is not listed
        {5, "ALFA", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        t->ComboBox_Pesquisar->setCurrentIndex(c.tipo);
        t->Edit_Cliente->setText(QLatin1String(c.texto));
        t->BitBtn_PesquisarCliente->click();
        EXPECT_EQ(p->recordCount(), c.linhas);
    }
    EXPECT_TRUE(pedidos.isEmpty());

    // "BETA" matches two clients: the look-up decides, and leaving it ends quietly
    t->ComboBox_Pesquisar->setCurrentIndex(2);
    t->Edit_Cliente->setText(QStringLiteral("BETA"));
    sink.messages.clear();
    resposta.clear();
    t->BitBtn_PesquisarCliente->click();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0], "FANTASIA|BETA|Consulta FANTASIA");
    EXPECT_TRUE(sink.messages.isEmpty());
    resposta = QStringLiteral("22.222.222/0001-22");
    t->BitBtn_PesquisarCliente->click();
    EXPECT_EQ(p->recordCount(), 2);   // bills 3 and 4 of branch 01

    // the typed "_" is a letter, not a wildcard
    t->ComboBox_Pesquisar->setCurrentIndex(3);
    t->Edit_Cliente->setText(QStringLiteral("GAMA_"));
    t->BitBtn_PesquisarCliente->click();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Cliente não tem movimento neste período"));
    t->Edit_Cliente->setText(QStringLiteral("GAM_"));
    t->BitBtn_PesquisarCliente->click();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Cliente não encontrado"));
}

TEST_F(Lancamento, loadingABillFillsPartiesAndPlacesAndLeavingOnItDoesNotReload)
{
    auto *t = tela();
    procuraControle(t, "01", "1");
    EXPECT_EQ(get(t->ClientDataSet_Remetente, "RazaoSocial"), "ALFA COMERCIO LTDA");
    EXPECT_EQ(get(t->ClientDataSet_Destinatario, "RazaoSocial"), "BETA INDUSTRIA SA");
    EXPECT_EQ(get(t->ClientDataSet_ResponsavelPeloFrete, "RazaoSocial"), "ALFA COMERCIO LTDA");
    EXPECT_EQ(get(t->ClientDataSet_Consignatario, "RazaoSocial"), "BETA INDUSTRIA SA");
    EXPECT_EQ(t->Label_LocalDeColeta->text(), "CAMPINAS - SP");
    EXPECT_EQ(t->Label_LocalDeEntrega->text(), "NITEROI - RJ");
    EXPECT_EQ(t->Label_CalculadoAte->text(), "NITEROI - RJ");
    EXPECT_EQ(t->MaskEdit_Remetente->text(), "11.111.111/0001-11");
    EXPECT_EQ(t->ClientDataSet_CnhNotaFiscal->recordCount(), 1);
    if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty())
        for (int i = 0; i < 4; ++i) {
            t->PageControl->setCurrentIndex(i);
            QApplication::processEvents();
            t->grab().save(shots + QStringLiteral("/Lancamento_%1.png").arg(i));
        }

    // a document search lists two bills; leaving the page on another row loads it
    t->PageControl->setCurrentIndex(0);
    t->ComboBox_Pesquisar->setCurrentIndex(7);
    t->MaskEdit_Controle->setText(QStringLiteral("124"));
    t->BitBtn_PesquisarNumero->click();
    t->PageControl->setCurrentIndex(2);
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "Controle"), "000000000002");
    // unapplied changes of the loaded bill stay when the list points at it
    t->ClientDataSet_Conhecimento->edit();
    t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Natureza"))->setAsString(QStringLiteral("DIVERSOS"));
    t->PageControl->setCurrentIndex(0);
    t->PageControl->setCurrentIndex(1);
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "Natureza"), "DIVERSOS");
}

TEST_F(Lancamento, cteLockFollowsEveryBillShown)
{
    auto *t = tela();
    procuraControle(t, "01", "1");   // UNI, code 991 not to be sent again
    EXPECT_TRUE(t->travado());
    EXPECT_THROW(t->ClientDataSet_Conhecimento->edit(), data::DataSetError);
    EXPECT_THROW(t->ClientDataSet_CnhNotaFiscal->edit(), data::DataSetError);
    for (QToolButton *b : {t->ToolButton_Novo, t->ToolButton_Deletar, t->ToolButton_Confirmar, t->ToolButton_Cancelar})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    const int antes = t->ClientDataSet_Conhecimento->recordCount();
    QTest::keyClick(t->DBGrid_NotaFiscal, Qt::Key_F5);
    EXPECT_EQ(t->ClientDataSet_Conhecimento->recordCount(), antes);
    EXPECT_FALSE(t->ClientDataSet_Conhecimento->isEditing());

    procuraControle(t, "01", "3");   // UNI, code 992 may be sent again
    EXPECT_FALSE(t->travado());
    procuraControle(t, "01", "1");
    EXPECT_TRUE(t->travado());
    procuraControle(t, "01", "4");   // UNI without a code
    EXPECT_FALSE(t->travado());
    procuraControle(t, "01", "1");
    procuraControle(t, "01", "2");   // NF after a locked one: editable again
    EXPECT_FALSE(t->travado());
    EXPECT_NO_THROW(t->ClientDataSet_Conhecimento->edit());
    EXPECT_TRUE(t->ToolButton_Confirmar->isEnabled());
}

TEST_F(Lancamento, keysMovePagesAndRunTheNavigator)
{
    auto *t = tela();
    procuraControle(t, "01", "2");
    ASSERT_EQ(t->PageControl->currentIndex(), 2);
    QTest::keyClick(t->DBEdit_NotaFiscal, Qt::Key_Escape);
    EXPECT_EQ(t->PageControl->currentIndex(), 0);
    EXPECT_TRUE(t->isVisible());

    t->PageControl->setCurrentIndex(2);
    QTest::keyClick(t->DBEdit_NotaFiscal, Qt::Key_F5);
    EXPECT_EQ(t->ClientDataSet_Conhecimento->state(), data::DataSetState::Insert);
    EXPECT_TRUE(t->ToolButton_Confirmar->isEnabled());
    QTest::keyClick(t->DBEdit_NotaFiscal, Qt::Key_F7);
    EXPECT_FALSE(t->ClientDataSet_Conhecimento->isEditing());
    // a new entry starts on an empty list: its cancel leaves nothing shown
    EXPECT_TRUE(t->ClientDataSet_Conhecimento->isEmpty());
    procuraControle(t, "01", "2");

    QStringList alterados;
    t->alteraCliente = [&](const QString &cnpj, const QString &titulo) {
        alterados << cnpj.trimmed() + u'|' + titulo;
        return QString();
    };
    QTest::keyClick(t->DBEdit_NotaFiscal, Qt::Key_F2);
    QTest::keyClick(t->DBEdit_NotaFiscal, Qt::Key_F3);
    EXPECT_EQ(alterados, (QStringList{QStringLiteral("11.111.111/0001-11|Consulta Remetente"),
                                      QString::fromUtf8("33.333.333/0001-33|Consulta Destinatário")}));

    shell::Config().ICMSLiberado = QStringLiteral("SIM");
    t->PageControl->setCurrentIndex(3);
    QTest::keyClick(t->DBEdit_PlacaDoVeiculo, Qt::Key_Tab);
    EXPECT_TRUE(!t->Panel_Icms->isHidden());
    shell::Config().ICMSLiberado = QStringLiteral("NAO");
    QTest::keyClick(t->DBEdit_PlacaDoVeiculo, Qt::Key_Tab);
    EXPECT_FALSE(!t->Panel_Icms->isHidden());
}

TEST_F(Lancamento, plateChecksWithAndWithoutADriver)
{
    exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('12345678901', 'JOSE DA SILVA')");
    exec("INSERT INTO Veiculo (Placa, Motorista) VALUES ('TST-1111', '12345678901'), ('TST-2222', '')");
    auto *t = tela();
    procuraControle(t, "01", "2");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    struct Caso {
        const char *placa;
        bool aceita;
        const char *mensagem;
    } casos[] = {
        {"TST-1111", true, "Motorista do Veículo JOSE DA SILVA"},
        {"TST-2222", true, nullptr},
        {"TST-0000", false, "Veículo não Cadastrado!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.placa);
        sink.messages.clear();
        c->edit();
        c->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setAsString(QLatin1String(k.placa));
        EXPECT_EQ(t->conferePlaca(), k.aceita);
        if (k.mensagem)
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(k.mensagem));
        else
            EXPECT_TRUE(sink.messages.isEmpty());
    }
    c->fieldByName(QStringLiteral("SegundaPlaca"))->setAsString(QStringLiteral("TST-0000"));
    EXPECT_FALSE(t->confereSegundaPlaca());
    c->fieldByName(QStringLiteral("SegundaPlaca"))->setAsString(QStringLiteral("TST-2222"));
    EXPECT_TRUE(t->confereSegundaPlaca());
    shell::Config().NomeFantasia = QStringLiteral("GORTESCA");
    c->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setAsString(QStringLiteral("TST-0000"));
    EXPECT_TRUE(t->conferePlaca());
}

TEST_F(Lancamento, caloteReadsTheShownBillsParties)
{
    exec("UPDATE CLIENTE SET ClienteBloqueado='SIM' WHERE Cnpj='33.333.333/0001-33'");
    shell::Config().PermitirClienteDevedor = QStringLiteral("NAO");
    auto *t = tela();
    procuraControle(t, "01", "2");   // CIF, recipient blocked: goes on
    t->ClientDataSet_Conhecimento->edit();
    sink.messages.clear();
    EXPECT_TRUE(t->Calote());
    EXPECT_TRUE(sink.messages.isEmpty());
    t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("CifFob"))->setAsString(QStringLiteral("FOB"));
    EXPECT_TRUE(t->Calote());   // FOB with a blocked recipient answers True after the message
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("Este Cliente esta com Bloqueio Financeiro")));
}

TEST_F(Lancamento, theFreightEngineReadsTheShownBillWhileTheScreenIsOpen)
{
    EXPECT_EQ(freight::notaEmLancamento(), nullptr);
    auto *t = tela();
    ASSERT_EQ(freight::notaEmLancamento(), t);
    procuraControle(t, "01", "4");
    freight::NotaEmLancamento *n = freight::notaEmLancamento();
    EXPECT_EQ(n->SerieDoConhecimento().trimmed(), "UNI");
    EXPECT_EQ(n->CodigoDoProduto().trimmed(), "00000");
    EXPECT_EQ(n->CnpjRemetente().trimmed(), "22.222.222/0001-22");
    EXPECT_EQ(n->FatorDivisorio(), 3);
    t->close();
    EXPECT_EQ(freight::notaEmLancamento(), nullptr);
}

TEST_F(Lancamento, remarkLinesAreNumberedFromTheLast)
{
    auto *t = tela();
    procuraControle(t, "01", "2");
    ClientDataSet *o = t->ClientDataSet_Observacao;
    o->append();
    EXPECT_EQ(get(o, "Linha"), "001");
    o->fieldByName(QStringLiteral("Observacao"))->setAsString(QStringLiteral("FRAGIL"));
    o->post();
    o->append();
    EXPECT_EQ(get(o, "Linha"), "002");
    o->cancel();
}

TEST_F(Lancamento, theMenuOpensOneScreenAndBringsItBackWithTheNewFlags)
{
    invoices::registraTelasDeLancamento();
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, shell::Config());
    auto linha = [](const char *id) {
        shell::LinhaDoMenu l;
        l.Id = QLatin1String(id);
        l.Form = QStringLiteral("Form_NotaFiscalCadastro");
        return l;
    };
    QWidget *primeira = despacho.despacha(linha("0286"));
    QApplication::processEvents();
    ASSERT_NE(primeira, nullptr);
    QWidget *segunda = despacho.despacha(linha("0301"));
    QApplication::processEvents();
    EXPECT_EQ(segunda, primeira);
    EXPECT_EQ(area.subWindowList().size(), 1);
    auto *t = qobject_cast<TForm_NotaFiscalCadastro *>(primeira);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->ModoNumeroManual);
    EXPECT_TRUE(t->Panel_Ctrtc->isHidden());   // set-up ran under "0286"
    area.closeAllSubWindows();
    QApplication::processEvents();
}

TEST_F(Lancamento, quotationItemsFollowTheCurrentQuotation)
{
    exec("INSERT INTO Cotacao (FilialLancamento, Controle) VALUES ('01','000000000007'), ('01','000000000008')");
    exec("INSERT INTO CotacaoItem (FilialLancamento, Controle, Sequencia) VALUES ('01','000000000007','000001'), "
         "('01','000000000008','000001'), ('01','000000000008','000002')");
    auto *t = tela();
    t->ClientDataSet_Cotacao->setCommandText(QStringLiteral("Select FilialLancamento, Controle From Cotacao Order By Controle"));
    t->ClientDataSet_Cotacao->open();
    EXPECT_EQ(t->ClientDataSet_CotacaoItem->recordCount(), 1);
    t->ClientDataSet_Cotacao->next();
    EXPECT_EQ(t->ClientDataSet_CotacaoItem->recordCount(), 2);
    EXPECT_EQ(get(t->ClientDataSet_CotacaoItem, "Controle"), "000000000008");
}

TEST_F(Lancamento, installationsShapeTheScreenAtCreationAndSetUp)
{
    struct Caso {
        const char *nome;
        const char *filial;
        bool kzw, unidade, etiquetas, fator, entrega, pit;
        int percentuais;
        const char *serie, *produto;
    } casos[] = {
        {"DEMONSTRACAO", "01", false, false, false, false, true, false, 20, "UNI", "00000"},
        {"KZW TRANSPORTES", "01", true, false, false, false, true, false, 20, "UNI", "00000"},
        {"CABRUNEL", "01", false, true, false, false, false, false, 20, "UNI", "00000"},
        {"CABRUNEL", "02", false, false, false, false, false, false, 20, "UNI", "00000"},
        {"CABRUNEL ", "01", false, false, false, false, false, false, 20, "UNI", "00000"},   // exact for the panel
        {"ZNQ", "01", false, false, true, false, true, false, 20, "UNI", "00000"},
        {"CALVENTO", "01", false, false, false, false, true, false, 100, "UNI", "00000"},
        {"ZANQUESA", "01", false, false, false, true, true, false, 20, "UNI", ""},
        {"ZEMBA", "01", false, false, false, false, true, false, 20, "NF", "00000"},
        {"ZEMBA ", "01", false, false, false, false, true, false, 20, "UNI", "00000"},
        {"VRK TRANSPORTES", "01", false, false, false, false, true, true, 20, "UNI", "00000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string("[") + c.nome + "] " + c.filial);
        shell::Config().NomeFantasia = QLatin1String(c.nome);
        shell::Config().Filial = QLatin1String(c.filial);
        auto *t = tela();
        EXPECT_EQ(!t->Panel_Kzw->isHidden(), c.kzw);
        EXPECT_EQ(!t->Panel_Unidade->isHidden(), c.unidade);
        EXPECT_EQ(t->ToolButton_Etiquetas->isVisible(), c.etiquetas);
        EXPECT_EQ(!t->DBComboBox_FatorDivisorio->isHidden(), c.fator);
        EXPECT_EQ(!t->CheckBox_DisponibilizarEntrega->isHidden(), c.entrega);
        EXPECT_EQ(!t->DBEdit_OrdemDeCompra->isHidden(), c.pit);
        EXPECT_EQ(t->DBComboBox_Percentual->count(), c.percentuais);
        EXPECT_EQ(t->SeriePadrao, QLatin1String(c.serie));
        EXPECT_EQ(t->ProdutoPadrao, QLatin1String(c.produto));
        t->close();
    }
}

TEST_F(Lancamento, debtorClientsAreMarkedAtCreationWhenTheSessionAsks)
{
    QList<QVariant> recebidos;
    f.server().methods().add(QString::fromLatin1(remote::identity::Faturamento.progId), QStringLiteral("BloqueiaClienteDeverdor"),
                             appserver::MethodRight::anyUser(), [&](appserver::CallContext &, appserver::CallArgs &a) -> QVariant {
                                 recebidos << a.value(0);
                                 return {};
                             });
    QStringList espera;
    const ui::ScreenHooks salvos = ui::screenHooks();
    ui::screenHooks().showWait = [&](const QString &m) { espera << m; };
    ui::screenHooks().hideWait = [&] { espera << QStringLiteral("fim"); };
    shell::Config().DiasDeTolerancia = 5;
    shell::Config().BloqueiaClienteDevedor = QStringLiteral("NAO");
    tela();
    EXPECT_TRUE(recebidos.isEmpty());
    shell::Config().BloqueiaClienteDevedor = QStringLiteral("SIM");
    tela();
    ui::screenHooks() = salvos;
    ASSERT_EQ(recebidos.size(), 1);
    EXPECT_DOUBLE_EQ(recebidos[0].toDouble(), 5.0);
    EXPECT_EQ(espera, QStringList({QStringLiteral("Aguarde...Atualizando CNPJ Devedor..."), QStringLiteral("fim")}));
}

TEST_F(Lancamento, theIcmsChordOfOneInstallationChecksThePayer)
{
    shell::Config().NomeFantasia = QStringLiteral("CALVENTO");
    shell::Config().ICMSLiberado = QStringLiteral("SIM");
    auto *t = tela();
    procuraControle(t, "01", "2");   // payer ALFA
    t->PageControl->setCurrentIndex(3);
    QTest::keyClick(t->PageControl, Qt::Key_Tab);   // not this installation's key
    EXPECT_TRUE(t->Panel_Icms->isHidden());
    QTest::keyPress(t->PageControl, Qt::Key_I);
    EXPECT_TRUE(t->Panel_Icms->isHidden());
    QTest::keyPress(t->PageControl, Qt::Key_C);
    EXPECT_FALSE(t->Panel_Icms->isHidden());
    QTest::keyRelease(t->PageControl, Qt::Key_C);
    QTest::keyRelease(t->PageControl, Qt::Key_I);

    exec("INSERT INTO CNPJQueNaoDeveReduzir (Cnpj) VALUES ('11.111.111/0001-11')");
    sink.messages.clear();
    QTest::keyPress(t->PageControl, Qt::Key_C);
    QTest::keyPress(t->PageControl, Qt::Key_I);
    EXPECT_TRUE(t->Panel_Icms->isHidden());
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Este Cliente não pode ter o valor reduzido!"));
    EXPECT_EQ(t->DBComboBox_Percentual->currentText(), "100");
    EXPECT_EQ(t->DBComboBox_CTEAlterado->currentText(), "NAO");
    QTest::keyRelease(t->PageControl, Qt::Key_I);
    QTest::keyRelease(t->PageControl, Qt::Key_C);
}

TEST_F(Lancamento, purchaseOrderOfOneInstallationIsPaddedAndWarnedWhenRepeated)
{
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    exec("UPDATE CONHECIMENTO SET OrdemDeCompra='000000000555' WHERE Controle='000000000003'");
    auto *t = tela();
    procuraControle(t, "01", "2");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    struct Caso {
        const char *digitado;
        bool aceita;
        const char *fica, *mensagem;
    } casos[] = {
        {"42", true, "000000000042", nullptr},
        {"555", false, "000000000555", "Ordem de Compra já Cadastrada!"},
        {"4A", false, "4A", "Digite apenas números para este campo!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        sink.messages.clear();
        c->edit();
        c->fieldByName(QStringLiteral("OrdemDeCompra"))->setAsString(QLatin1String(k.digitado));
        EXPECT_EQ(t->confereOrdemDeCompra(), k.aceita);
        EXPECT_EQ(get(c, "OrdemDeCompra"), QLatin1String(k.fica));
        if (k.mensagem)
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(k.mensagem));
        else
            EXPECT_TRUE(sink.messages.isEmpty());
    }
}

} // namespace

// --- parties and invoice rows ------------------------------------------------------------------

namespace {

class Partes : public Lancamento {
protected:
    void SetUp() override
    {
        Lancamento::SetUp();
        shell::Config().AceitaCnpjErrado = QStringLiteral("NAO");
        shell::Config().AceitaIEErrada = QStringLiteral("NAO");
        ASSERT_EQ(shell::ConsisteInscricaoEstadual(QStringLiteral("110042490114"), QStringLiteral("SP")), 0);
    }
    // A CNPJ with right check digits from its first twelve digits.
    static QString cnpj(const char *base12)
    {
        const QString b = QLatin1String(base12);
        const QString d = b + shell::DigitosCnpj(b);
        return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
    }
    void clienteAtivo(const QString &doc, const char *razao, const char *fantasia, const char *inscricao = "ISENTO",
                      const char *ativo = "SIM")
    {
        exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Inscricao, Cidade, Uf, Ativo, ClienteBloqueado) "
                            "VALUES ('%1','%2','%3','%4','CAMPINAS','SP','%5','NAO')")
                 .arg(doc, QLatin1String(razao), QLatin1String(fantasia), QLatin1String(inscricao), QLatin1String(ativo)));
    }
    TForm_NotaFiscalCadastro *novaEntrada()
    {
        auto *t = tela();
        t->PageControl->setCurrentIndex(1);
        t->ClientDataSet_Conhecimento->append();
        return t;
    }
    static void tipo(QComboBox *b, const char *texto) { b->setCurrentText(QString::fromUtf8(texto)); }
};

TEST_F(Partes, senderSearchChecksWhatIsTypedAndTheClientFound)
{
    const QString valido = cnpj("112223330001"), inativo = cnpj("998887770001"), ieErrada = cnpj("556667770001"),
                  ieCerta = cnpj("445556660001");
    clienteAtivo(valido, "OMEGA ARMAZENS LTDA", "OMEGA");
    clienteAtivo(QStringLiteral("111.444.777-35"), "JOAO DA SILVA", "JOAO");
    clienteAtivo(inativo, "SIGMA PARADA LTDA", "SIGMA", "ISENTO", "NAO");
    clienteAtivo(ieErrada, "TAU COMERCIO", "TAU", "110.042.490.115");
    clienteAtivo(ieCerta, "RHO COMERCIO", "RHO", "110.042.490.114");
    clienteAtivo(QStringLiteral("12.345.678/0001-00"), "ERRADO DIGITO LTDA", "ERRADO");   // wrong check digits
    struct Caso {
        const char *nome, *tipo, *digitado, *aceitaCnpj, *aceitaIe;
        QString remetente;   // empty: refused
        const char *mensagem;
    } casos[] = {
        {"cnpj", "CNPJ", nullptr, "NAO", "NAO", valido, nullptr},
        {"eleven digits become a CPF before the check", "CNPJ", "11.144.477/735 -  ", "NAO", "NAO",
         QStringLiteral("111.444.777-35"), nullptr},
        {"wrong digits refused", "CNPJ", "12.345.678/0001-00", "NAO", "NAO", {}, "Cnpj/Cpf do Remetente não é válido!"},
        {"wrong digits searched as typed", "CNPJ", "12.345.678/0001-00", "SIM", "NAO", QStringLiteral("12.345.678/0001-00"), nullptr},
        {"names are never checked for digits", "FANTASIA", "OMEG", "NAO", "NAO", valido, nullptr},
        {"company name", "RAZÃO SOCIAL", "OMEGA ARM", "NAO", "NAO", valido, nullptr},
        {"too short", "FANTASIA", "OM", "NAO", "NAO", {}, "Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!"},
        {"inactive", "FANTASIA", "SIGMA", "NAO", "NAO", {}, "Este Cliente não esta Ativo no Sistema!"},
        {"wrong registration", "FANTASIA", "TAU", "NAO", "NAO", {}, "Inscrição Estadual do Remetente é inválida para o Estado SP"},
        {"wrong registration accepted", "FANTASIA", "TAU", "NAO", "SIM", ieErrada, nullptr},
        {"right registration", "FANTASIA", "RHO", "NAO", "NAO", ieCerta, nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        shell::Config().AceitaCnpjErrado = QLatin1String(k.aceitaCnpj);
        shell::Config().AceitaIEErrada = QLatin1String(k.aceitaIe);
        auto *t = novaEntrada();
        tipo(t->ComboBox_Remetente, k.tipo);
        t->MaskEdit_Remetente->setValue(k.digitado ? QString::fromUtf8(k.digitado) : k.remetente);
        sink.messages.clear();
        sink.defaultAnswer = ui::MessageResult::No;
        t->MaskEdit_RemetenteExit();
        EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "CnpjRemetente"), k.remetente);
        if (k.mensagem) {
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(k.mensagem));
        } else {
            EXPECT_TRUE(sink.messages.isEmpty()) << sink.texts().join(u'|').toStdString();
            EXPECT_EQ(t->UltimoRemetente, t->MaskEdit_Remetente->value().left(20));
        }
        t->close();
    }
    // the registration refusal carries the error icon
    shell::Config().AceitaIEErrada = QStringLiteral("NAO");
    auto *t = novaEntrada();
    tipo(t->ComboBox_Remetente, "FANTASIA");
    t->MaskEdit_Remetente->setValue(QStringLiteral("TAU"));
    t->MaskEdit_RemetenteExit();
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().icon, ui::MessageIcon::Error);
}

TEST_F(Partes, severalMatchesOpenTheChooserAndLeavingTheTextSearchesAgain)
{
    const QString a = cnpj("101010100001"), b = cnpj("202020200001");
    clienteAtivo(a, "MULTI UM LTDA", "MULTI UM");
    clienteAtivo(b, "MULTI DOIS LTDA", "MULTI DOIS");
    auto *t = novaEntrada();
    QStringList pedidos;
    QString resposta;
    t->escolheCliente = [&](const QString &tipo, const QString &texto, const QString &titulo) {
        pedidos << tipo + u'|' + texto + u'|' + titulo;
        return resposta;
    };
    tipo(t->ComboBox_Remetente, "FANTASIA");
    t->MaskEdit_Remetente->setValue(QStringLiteral("MULTI"));
    t->MaskEdit_RemetenteExit();   // cancelled: no party
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0], "FANTASIA|MULTI|Consultando Remetente");
    EXPECT_TRUE(t->ClientDataSet_Remetente->isEmpty());
    EXPECT_TRUE(get(t->ClientDataSet_Conhecimento, "CnpjRemetente").isEmpty());

    resposta = b;
    t->MaskEdit_RemetenteExit();
    EXPECT_EQ(pedidos.size(), 2);
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "CnpjRemetente"), b);

    // the client code reads every client: with more than one the chooser opens (its text is
    // no CNPJ, so only a session that accepts wrong ones gets past the digit check)
    shell::Config().AceitaCnpjErrado = QStringLiteral("SIM");
    tipo(t->ComboBox_Remetente, "CÓDIGO DO CLIENTE");
    t->MaskEdit_Remetente->setValue(QStringLiteral("123"));
    resposta = a;
    t->MaskEdit_RemetenteExit();
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[2], QString::fromUtf8("CÓDIGO DO CLIENTE|123|Consultando Remetente"));
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "CnpjRemetente"), a);

    // unchanged text, changed client: the search runs again and sees it
    shell::Config().AceitaCnpjErrado = QStringLiteral("NAO");
    tipo(t->ComboBox_Remetente, "CNPJ");
    t->MaskEdit_Remetente->setValue(a);
    sink.messages.clear();
    t->MaskEdit_RemetenteExit();
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.texts().join(u'|').toStdString();
    exec(QStringLiteral("UPDATE CLIENTE SET Ativo='NAO' WHERE Cnpj='%1'").arg(a));
    t->MaskEdit_RemetenteExit();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Este Cliente não esta Ativo no Sistema!"));
}

TEST_F(Partes, aMissingClientIsRegisteredOnTheSpotAndBecomesTheParty)
{
    const QString novo = cnpj("303030300001");
    auto *t = novaEntrada();
    QStringList chamadas;
    t->cadastraCliente = [&](const QString &modo, const QString &doc, const QString &contato, const QString &titulo,
                             const QString &tipoDePesquisa) {
        chamadas << modo + u'|' + doc + u'|' + contato + u'|' + titulo + u'|' + tipoDePesquisa;
        clienteAtivo(doc, "NOVO CLIENTE LTDA", "NOVO");
        return doc;
    };
    t->MaskEdit_Remetente->setValue(novo);
    sink.answerNo();
    t->MaskEdit_RemetenteExit();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Remetente não Encontrado, Incluir agora ?"));
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(get(t->ClientDataSet_Conhecimento, "CnpjRemetente").isEmpty());

    sink.answerYes();
    t->MaskEdit_RemetenteExit();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0], QString::fromUtf8("Inclusão|%1|TELEFONE DE COMERCIAL|Inclusão de Remetente|CNPJ").arg(novo));
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "CnpjRemetente"), novo);
    EXPECT_TRUE(t->Label_RemetenteDados->text().contains(QLatin1String("NOVO CLIENTE LTDA")));

    // the recipient's texts
    const QString outro = cnpj("404040400001");
    sink.answerYes();
    t->MaskEdit_Destinatario->setValue(outro);
    t->MaskEdit_DestinatarioExit();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[1], QString::fromUtf8("Inclusão|%1|TELEFONE DE COMERCIAL|Inclusão de Destinatário|CNPJ").arg(outro));
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "CnpjDestinatario"), outro);
}

TEST_F(Partes, theSenderAsRecipientIsAskedAndNoLeavesItWritten)
{
    const QString mesmo = cnpj("505050500001"), antes = cnpj("515151510001");
    clienteAtivo(mesmo, "MESMO LTDA", "MESMO");
    clienteAtivo(antes, "ANTES LTDA", "ANTES");
    auto *t = novaEntrada();
    ClientDataSet *nf = t->ClientDataSet_CnhNotaFiscal;
    t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Servico"))->setAsString(QStringLiteral("01"));
    t->MaskEdit_Remetente->setValue(antes);
    t->MaskEdit_RemetenteExit();
    // the invoices typed for one sender follow when another is named
    for (const char *numero : {"00000001", "00000002"}) {
        nf->append();
        nf->fieldByName(QStringLiteral("NotaFiscal"))->setAsString(QLatin1String(numero));
        nf->post();
    }
    EXPECT_EQ(get(nf, "Cnpj"), antes);
    t->MaskEdit_Remetente->setValue(mesmo);
    t->MaskEdit_RemetenteExit();
    for (int i = 1; i <= 2; ++i) {
        nf->setRecNo(i);
        EXPECT_EQ(get(nf, "Cnpj"), mesmo) << i;
    }
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "CnpjRemetente"), mesmo);
    EXPECT_EQ(t->UltimoRemetente, mesmo);

    t->MaskEdit_Destinatario->setValue(mesmo);
    sink.answerNo();
    t->MaskEdit_DestinatarioExit();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("CNPJ do Remetente é Identico ao do Destinatário, Deseja Continuar assim mesmo?"));
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "CnpjDestinatario"), mesmo);
    EXPECT_EQ(t->UltimoDestinatario, mesmo);
}

TEST_F(Partes, theConsigneeBecomesThePayerAndABrowsedBillGoesIntoEdit)
{
    const QString consignatario = cnpj("606060600001");
    clienteAtivo(consignatario, "CONSIGNA LTDA", "CONSIGNA");
    exec("UPDATE CONHECIMENTO SET CnpjConsignatario=NULL WHERE Controle='000000000002'");
    auto *t = tela();
    procuraControle(t, "01", "2");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    ASSERT_FALSE(c->isEditing());
    QStringList consultas;
    t->consultaCliente = [&](const QString &tipo, const QString &texto, const QString &titulo) {
        consultas << tipo + u'|' + texto + u'|' + titulo;
        return consignatario;
    };
    t->BitBtn_Consignatario->click();
    EXPECT_EQ(consultas, QStringList{QStringLiteral("FANTASIA||Consultando Consignatario")});
    EXPECT_EQ(c->state(), data::DataSetState::Edit);
    EXPECT_EQ(get(c, "CnpjConsignatario"), consignatario);
    EXPECT_EQ(get(c, "CnpjResponsavelPeloFrete"), consignatario);
    EXPECT_EQ(t->Label_Consignatario->text(), "CONSIGNA LTDA");
    EXPECT_EQ(t->Label_PagadorNome->text(), "CONSIGNA LTDA");

    // with a consignee already named the pickups' register is asked instead
    QStringList cadastros;
    t->cadastraCliente = [&](const QString &modo, const QString &doc, const QString &, const QString &titulo, const QString &tipo) {
        cadastros << modo + u'|' + doc + u'|' + titulo + u'|' + tipo;
        return QStringLiteral("12.345.678/0001-00");
    };
    t->BitBtn_Consignatario->click();
    EXPECT_EQ(cadastros, QStringList{QString::fromUtf8("Consulta||Consulta de Consignatário|CNPJ")});
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Cnpj/Cpf do Consignatário não é válido!"));
    EXPECT_EQ(get(c, "CnpjConsignatario"), consignatario);

    // any change of the consignee's CNPJ shows that client
    c->fieldByName(QStringLiteral("CnpjConsignatario"))->setAsString(QStringLiteral("22.222.222/0001-22"));
    EXPECT_EQ(get(t->ClientDataSet_Consignatario, "RazaoSocial"), "BETA INDUSTRIA SA");
}

TEST_F(Partes, invoiceRowsAreNormalisedFieldByFieldAndTheValueOpensTheNext)
{
    const QString remetente = cnpj("707070700001");
    auto *t = novaEntrada();
    ClientDataSet *c = t->ClientDataSet_Conhecimento, *nf = t->ClientDataSet_CnhNotaFiscal;
    c->fieldByName(QStringLiteral("CnpjRemetente"))->setAsString(remetente);
    c->fieldByName(QStringLiteral("Servico"))->setAsString(QStringLiteral("01"));
    auto campo = [nf](const char *nome) { return nf->fieldByName(QLatin1String(nome)); };

    // an empty first number: the invoices are over, the bill has none
    nf->append();
    EXPECT_EQ(get(nf, "SerieDaNota"), "UNI");
    EXPECT_EQ(get(nf, "MinutaGerada"), "NAO");
    EXPECT_EQ(get(nf, "Cnpj"), remetente);
    EXPECT_EQ(get(nf, "Servico"), "01");
    EXPECT_EQ(campo("Unidades")->asInteger(), 0);
    t->DBEdit_NotaFiscalExit();
    EXPECT_FALSE(nf->isEditing());
    EXPECT_EQ(nf->recordCount(), 0);

    // a non-number cancels the row with the message
    nf->append();
    campo("NotaFiscal")->setAsString(QStringLiteral("12a"));
    t->DBEdit_NotaFiscalExit();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Favor Utilizar somente Números para este Campo..."));
    EXPECT_FALSE(nf->isEditing());
    EXPECT_EQ(nf->recordCount(), 0);

    struct Caso {
        const char *numero;
        QVariant peso, valor, volumes;
        const char *guardado;
        double pesoGuardado, valorGuardado;
        int volumesGuardados;
    } casos[] = {
        {"123", 0.4, 0.50, 2, "00000123", 0.4, 0.50, 2},     // small amounts are kept
        {"124", -1.0, QVariant(), -3, "00000124", 0, 0, 0},   // negative and empty become 0
        {"125", 12.5, 1000.0, QVariant(), "00000125", 12.5, 1000.0, 0},
    };
    nf->append();
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.numero);
        ASSERT_EQ(nf->state(), data::DataSetState::Insert);
        campo("NotaFiscal")->setAsString(QLatin1String(k.numero));
        t->DBEdit_NotaFiscalExit();
        EXPECT_EQ(get(nf, "NotaFiscal"), QLatin1String(k.guardado));
        campo("Volumes")->setValue(k.volumes);
        t->DBEdit_VolumesExit();
        campo("Peso")->setValue(k.peso);
        t->DBEdit_PesoExit();
        campo("ValorDaNota")->setValue(k.valor);
        t->DBEdit_ValorDaNotaExit();
        // the row is stored and the next one is open with its defaults
        EXPECT_EQ(nf->state(), data::DataSetState::Insert);
        EXPECT_EQ(get(nf, "Cnpj"), remetente);
    }
    nf->cancel();
    ASSERT_EQ(nf->recordCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(casos[i].numero);
        nf->setRecNo(i + 1);
        EXPECT_EQ(get(nf, "NotaFiscal"), QLatin1String(casos[i].guardado));
        EXPECT_DOUBLE_EQ(campo("Peso")->asFloat(), casos[i].pesoGuardado);
        EXPECT_DOUBLE_EQ(campo("ValorDaNota")->asFloat(), casos[i].valorGuardado);
        EXPECT_EQ(campo("Volumes")->asInteger(), casos[i].volumesGuardados);
    }
    EXPECT_EQ(t->Edit_TotalDaNota->text(), "1.000,50");
    EXPECT_EQ(t->Edit_TotalVolumes->text(), "2");

    // editing a stored row writes the bill's totals from the aggregates
    nf->setRecNo(1);
    nf->edit();
    campo("Volumes")->setAsInteger(10);
    t->DBEdit_VolumesExit();
    EXPECT_EQ(c->fieldByName(QStringLiteral("Volumes"))->asInteger(), 10);
    nf->edit();
    campo("Peso")->setAsFloat(1.5);
    t->DBEdit_PesoExit();
    EXPECT_DOUBLE_EQ(c->fieldByName(QStringLiteral("Peso"))->asFloat(), 14.0);
}

TEST_F(Partes, theAccessKeyGivesTheNumberOnlyAtExactly44Characters)
{
    auto *t = novaEntrada();
    ClientDataSet *nf = t->ClientDataSet_CnhNotaFiscal;
    const QString base = QStringLiteral("3526121122233300018155001000000123100000456");
    nf->append();
    // 43 characters (45 cannot be typed into the 44 of the field; the rule is tested without a window)
    t->DBEdit_DANFE->setValue(base.left(43));
    t->DBEdit_DANFEChange();
    EXPECT_TRUE(get(nf, "NotaFiscal").isEmpty());
    t->DBEdit_DANFE->setValue(base.left(43) + QLatin1Char('7'));
    t->DBEdit_DANFEChange();
    EXPECT_EQ(get(nf, "NotaFiscal"), "00000123");
    EXPECT_EQ(get(nf, "DANFE"), base.left(43) + QLatin1Char('7'));

    // leaving an empty key ends the invoices
    nf->cancel();
    nf->append();
    t->DBEdit_DANFE->setValue(QString());
    t->DBEdit_DANFEExit();
    EXPECT_FALSE(nf->isEditing());
    EXPECT_EQ(nf->recordCount(), 0);
}

TEST_F(Partes, aRepeatedInvoiceIsToldByTheOtherBillsStatusButNeverRefused)
{
    // bill 01/000000000001 (document 00000123) carries invoice 00000777 of sender 11.111.111/0001-11
    struct Caso {
        const char *instalacao, *situacao, *mensagem;
    } casos[] = {
        {"DEMONSTRACAO", "DOCUMENTO IMPRESSO",
         "Nota Fiscal já esta cadastrada para o Filial nº 01 - CTRC nº 00000123 - Série 1 - Serviço nº 01 ... Você até pode "
         "cadastrar esta mesma nota fiscal para este cliente, mas com outro tipo de serviço, por Ex. Re-Entrega..."},
        {"DEMONSTRACAO", "AGUARDANDO IMPRESSAO",
         "Nota Fiscal já esta cadastrada, porém o CTRC ainda não foi Impresso, segue o nº da filial 01 - Controle nº 000000000001 "
         "- Série 1 - Serviço nº 01 ... Você até pode cadastrar esta mesma nota fiscal para este cliente, mas com outro tipo de "
         "serviço, por Ex. Re-Entrega... ou até mesmo excluir este cadastro, já que o mesmo ainda não foi impresso!"},
        {"DEMONSTRACAO", "CANCELADO", nullptr},
        {"ZUNVEK TRANSPORTES", "DOCUMENTO IMPRESSO", nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.instalacao) + " " + k.situacao);
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='%1' WHERE Controle='000000000001' AND "
                            "FilialLancamento='01'").arg(QLatin1String(k.situacao)));
        auto *t = novaEntrada();
        ClientDataSet *nf = t->ClientDataSet_CnhNotaFiscal;
        t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("CnpjRemetente"))->setAsString(QStringLiteral("11.111.111/0001-11"));
        t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Servico"))->setAsString(QStringLiteral("01"));
        nf->append();
        nf->fieldByName(QStringLiteral("SerieDaNota"))->setAsString(QStringLiteral("1"));
        nf->fieldByName(QStringLiteral("NotaFiscal"))->setAsString(QStringLiteral("777"));
        sink.messages.clear();
        t->DBEdit_NotaFiscalExit();
        if (k.mensagem)
            EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(k.mensagem));
        else
            EXPECT_TRUE(sink.messages.isEmpty());
        EXPECT_EQ(nf->state(), data::DataSetState::Insert);   // kept
        EXPECT_EQ(get(nf, "NotaFiscal"), "00000777");
        t->close();
    }
}

TEST_F(Partes, ourAccessKeyReaderKeepsTheReaderBoxWithoutTheMissingLibraryNotice)
{
    invoices::instalaLeitorDeChaveNFe();
    auto *t = tela();
    EXPECT_TRUE(t->BibliotecaNFe);
    EXPECT_TRUE(t->CheckBox_Leitor->isChecked());
    EXPECT_FALSE(std::any_of(sink.messages.cbegin(), sink.messages.cend(),
                             [](const auto &m) { return m.text.startsWith(QString::fromUtf8("Você não possui os arquivos")); }));
    invoices::setBibliotecaNFeDisponivel({});
}

TEST_F(Partes, gridsShowTheirColumnsAndTheInvoiceNavigatorOffersFourActions)
{
    auto *t = tela();
    QAbstractItemModel *pesquisa = t->DBGrid_Pesquisa->model();
    ASSERT_EQ(pesquisa->columnCount(), 7);
    EXPECT_TRUE(pesquisa->headerData(5, Qt::Horizontal).toString().trimmed().isEmpty());   // the narrow blank column
    EXPECT_LE(t->DBGrid_Pesquisa->columnWidth(5), 20);
    QAbstractItemModel *notas = t->DBGrid_NotaFiscal->model();
    QStringList titulos;
    for (int i = 0; i < notas->columnCount(); ++i)
        titulos << notas->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Nota Fiscal"), QString::fromUtf8("Série"), QStringLiteral("Volumes"),
                                    QStringLiteral("Peso"), QStringLiteral("Valor da Nota")}));
    EXPECT_EQ(t->Navegador_Anterior->toolTip(), "Registro anterior");
    EXPECT_EQ(t->Navegador_Proximo->toolTip(), QString::fromUtf8("Próximo registro"));
    EXPECT_EQ(t->Navegador_Novo->toolTip(), "Novo registro de nota fiscal");
    EXPECT_EQ(t->Navegador_Confirmar->toolTip(), "Confirmar registro");

    // a locked bill takes no new invoice: the message, no row
    procuraControle(t, "01", "1");
    ASSERT_TRUE(t->travado());
    const int antes = t->ClientDataSet_CnhNotaFiscal->recordCount();
    t->Navegador_Novo->click();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("CT-e já enviado ao SEFAZ não pode mais ser alterado!"));
    EXPECT_EQ(t->ClientDataSet_CnhNotaFiscal->recordCount(), antes);
}

} // namespace

namespace {

TEST_F(Partes, unitsAreAskedForAndThePalletsEditLeavesTheWeightAsTyped)
{
    shell::Config().NomeFantasia = QStringLiteral("STEVIRA");   // shows the pallets of each invoice
    auto *t = novaEntrada();
    ClientDataSet *nf = t->ClientDataSet_CnhNotaFiscal;
    t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("CnpjRemetente"))->setAsString(QStringLiteral("11.111.111/0001-11"));
    t->ClientDataSet_Conhecimento->fieldByName(QStringLiteral("Servico"))->setAsString(QStringLiteral("01"));
    ASSERT_FALSE(t->DBEdit_QuantidadeDePalete->isHidden());
    nf->append();
    nf->fieldByName(QStringLiteral("Peso"))->setAsFloat(-2);
    t->DBEdit_PesoExit();
    EXPECT_DOUBLE_EQ(nf->fieldByName(QStringLiteral("Peso"))->asFloat(), -2);

    // "Tabela por Unidade" shows the units, and the volumes lead to them
    EXPECT_TRUE(t->DBEdit_Unidades->isHidden());
    t->CheckBox_Unidades->setChecked(true);
    EXPECT_FALSE(t->DBEdit_Unidades->isHidden());
    nf->fieldByName(QStringLiteral("Volumes"))->setAsInteger(-4);
    t->DBEdit_VolumesExit();
    EXPECT_EQ(nf->fieldByName(QStringLiteral("Volumes"))->asInteger(), -4);   // left for the units first
    t->DBEdit_Unidades->setValue(QString());
    sink.messages.clear();
    t->DBEdit_UnidadesExit();
    EXPECT_EQ(ultimaMensagem(), "Digite as Unidades!");
    t->DBEdit_Unidades->setValue(QStringLiteral("3"));
    sink.messages.clear();
    t->DBEdit_UnidadesExit();
    EXPECT_TRUE(sink.messages.isEmpty());
}

} // namespace

namespace {

TEST_F(Partes, theKindBoxesSetTheMaskAndTheRecipientsBoxClearsItsText)
{
    auto *t = novaEntrada();
    ui::MaskEdit *rem = t->MaskEdit_Remetente, *des = t->MaskEdit_Destinatario;
    EXPECT_FALSE(rem->editMask().isNull());   // CNPJ at first
    EXPECT_EQ(rem->toolTip(), "Tecle F2 para alterar dados do Remetente");
    EXPECT_EQ(des->toolTip(), QString::fromUtf8("Tecle F3 para alterar dados do Destinatário"));
    tipo(t->ComboBox_Remetente, "FANTASIA");
    EXPECT_TRUE(rem->editMask().isNull());
    rem->setValue(QStringLiteral("TRANSPORTADORA BETA"));
    EXPECT_EQ(rem->value(), "TRANSPORTADORA BETA");   // free text, no mask in the way
    tipo(t->ComboBox_Remetente, "CNPJ");
    EXPECT_FALSE(rem->editMask().isNull());

    des->setValue(QStringLiteral("22.222.222/0001-22"));
    t->ComboBox_DestinatarioExit();
    EXPECT_TRUE(shell::MascaraCnpjVazia(des->value()));
    // the empty mask is no search
    sink.messages.clear();
    t->MaskEdit_DestinatarioExit();
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(get(t->ClientDataSet_Conhecimento, "CnpjDestinatario").isEmpty());
}

// --- places, sector and destination branch ------------------------------------------------------

class Locais : public Partes {
protected:
    void SetUp() override
    {
        Partes::SetUp();
        test::semSetoresDaDemo(*db);
        exec("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('T00003','ZZ','SAO PAULO'), ('T00004','ZZ','SAO CARLOS'), "
             "('T00005','ZZ','SAOBENTO'), ('T00006','ZY','SAO JOAO DEL REI')");
        exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES "
             "('S000000001','BAI','T00002','000001','SETOR NAO DEFINIDO'), ('S000000002','BAI','T00002','000042','ICARAI')");
        exec("INSERT INTO SETORCEP (ChaveDoSetor, CepInicial, CepFinal) VALUES ('S000000002','01234000','01234999')");
        exec("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) VALUES ('05','T00002')");
    }
    // A bill loaded from the search with the given print status, in edit.
    TForm_NotaFiscalCadastro *carregado(const char *situacao)
    {
        exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='%1' WHERE FilialLancamento='01' AND "
                            "Controle='000000000004'")
                 .arg(QLatin1String(situacao)));
        auto *t = tela();
        procuraControle(t, "01", "4");
        t->PageControl->setCurrentIndex(3);
        return t;
    }
};

TEST_F(Locais, theRecipientZonesTheBillThenItsAlternativeBranchDelivers)
{
    const QString des = cnpj("616161610001");
    clienteAtivo(des, "DESTINO LTDA", "DESTINO");
    exec(QStringLiteral("UPDATE CLIENTE SET Cidade='NITEROI', Uf='RJ', Cep='01234-567' WHERE Cnpj='%1'").arg(des));
    for (const char *alternativa : {"", "07"}) {
        SCOPED_TRACE(alternativa);
        exec(QStringLiteral("UPDATE CLIENTE SET FilialRotaAlternativa=%1 WHERE Cnpj='%2'")
                 .arg(*alternativa ? QStringLiteral("'%1'").arg(QLatin1String(alternativa)) : QStringLiteral("NULL"), des));
        auto *t = novaEntrada();
        ClientDataSet *c = t->ClientDataSet_Conhecimento;
        QStringList destinos;
        QObject::connect(c, &ClientDataSet::recordChanged, t, [&destinos, c](data::Field *f) {
            if (f && f->fieldName() == QLatin1String("FilialDestino"))
                destinos << c->fieldByName(QStringLiteral("FilialDestino"))->asString().trimmed();
        });
        c->fieldByName(QStringLiteral("LocalDeColeta"))->setAsString(QStringLiteral("T00001"));   // the look-up names both
        t->MaskEdit_Destinatario->setValue(des);
        t->MaskEdit_DestinatarioExit();
        EXPECT_EQ(get(c, "LocalDeEntrega"), "T00002");
        EXPECT_EQ(get(c, "CalculadoAte"), "T00002");
        EXPECT_EQ(get(c, "CepParaSetorizar"), "01234567");   // all eight digits reach the zoning
        EXPECT_EQ(get(c, "ChaveDoSetor"), "S000000002");
        EXPECT_EQ(t->Label_Setor->text(), "000042 - ICARAI");
        EXPECT_EQ(t->Label_LocalDeEntrega->text(), "NITEROI - RJ");
        EXPECT_EQ(destinos, *alternativa ? QStringList({"05", "07"}) : QStringList({"05"}));
        t->close();
    }
}

TEST_F(Locais, placeButtonsChangeAPlaceOnlyWhileTheBillWaits)
{
    QStringList janelas;
    auto *t = carregado("DOCUMENTO IMPRESSO");
    t->escolheNovaCidade = [&janelas](const QString &uf, const QString &cidade, const QString &titulo) {
        janelas << uf.trimmed() + u'|' + cidade.trimmed() + u'|' + titulo;
        return QStringLiteral("T00002");
    };
    t->BitBtn_AlterarCidadeColeta->click();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Este documento não pode ser alterado! Motivo: DOCUMENTO IMPRESSO"));
    EXPECT_TRUE(janelas.isEmpty());
    EXPECT_EQ(get(t->ClientDataSet_Conhecimento, "LocalDeColeta"), "T00001");

    t = carregado("AGUARDANDO IMPRESSAO");
    t->escolheNovaCidade = [&janelas](const QString &uf, const QString &cidade, const QString &titulo) {
        janelas << uf.trimmed() + u'|' + cidade.trimmed() + u'|' + titulo;
        return janelas.size() == 1 ? QStringLiteral("T00002") : QString();
    };
    t->FreteCalculado = true;
    t->BitBtn_AlterarCidadeColeta->click();
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    EXPECT_EQ(janelas, QStringList{QString::fromUtf8("SP|CAMPINAS| Alteração do Local de Coleta")});
    EXPECT_EQ(get(c, "LocalDeColeta"), "T00002");
    EXPECT_EQ(get(c, "CalculadoDe"), "T00002");
    EXPECT_EQ(t->Label_LocalDeColeta->text(), "NITEROI - RJ");
    EXPECT_EQ(t->Label_CalculadoDe->text(), "NITEROI - RJ");
    EXPECT_FALSE(t->FreteCalculado);
    EXPECT_EQ(get(c, "Cfop"), "932");   // the pickup left the session's state (no session UF here)
    EXPECT_EQ(get(c, "ClasseCfop"), "5");
    // a window left without a city changes nothing but the calculate-to button still clears the freight
    t->FreteCalculado = true;
    t->BitBtn_DestinoDoCalculo->click();
    EXPECT_EQ(get(c, "CalculadoAte"), "T00002");
    EXPECT_FALSE(t->FreteCalculado);
    EXPECT_EQ(janelas.last(), QString::fromUtf8("RJ|NITEROI| Alteração \"Calcular até\""));

    // manual-number mode and TRANSCABRUNEL open no window
    const qsizetype antes = janelas.size();
    t->ModoNumeroManual = true;
    t->BitBtn_CnhLocEntrega->click();
    t->ModoNumeroManual = false;
    shell::Config().NomeFantasia = QStringLiteral("TRANSCABRUNEL");
    t->BitBtn_CnhLocEntrega->click();
    EXPECT_EQ(janelas.size(), antes);
}

TEST_F(Locais, theCityWindowSearchesByCodeAndByTheNamesStart)
{
    invoices::TForm_NotaFiscalAlteraCidade janela(&f.broker(remote::identity::Operacional), QStringLiteral("SP"),
                                                   QStringLiteral("CAMPINAS"), QStringLiteral(" Alteração"), {});
    janela.show();
    janela.RadioButton_CidadeUf->setChecked(true);
    EXPECT_FALSE(janela.BitBtn_OK->isEnabled());
    janela.Edit_Uf->setText(QStringLiteral("ZZ"));
    janela.Edit_Cidade->setText(QStringLiteral("SAO"));
    janela.Edit_CidadeExit();
    // every city of the state whose name starts with it, none of another state
    EXPECT_EQ(janela.Label_Encontradas->text(), QStringLiteral("3 Cidade(s) encontrada(s)"));
    EXPECT_TRUE(janela.BitBtn_OK->isEnabled());
    EXPECT_EQ(janela.Edit_CidadeEncontrada->text(), "SAO CARLOS-ZZ");
    janela.Edit_Cidade->setText(QStringLiteral("SAO P"));
    janela.Edit_CidadeExit();
    EXPECT_EQ(janela.Label_Encontradas->text(), QStringLiteral("1 Cidade(s) encontrada(s)"));
    janela.Edit_Cidade->setText(QStringLiteral("XYZ"));
    janela.Edit_CidadeExit();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Cidade não Encontrada, Verifique"));
    EXPECT_FALSE(janela.BitBtn_OK->isEnabled());

    janela.RadioButton_Codigo->setChecked(true);
    janela.Edit_Codigo->setText(QStringLiteral("AB"));
    janela.Edit_CodigoExit();
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Utilize apenas Números para este Campo!"));
    EXPECT_TRUE(janela.Edit_Codigo->text().isEmpty());
    exec("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('009912','PR','CURITIBA')");
    janela.Edit_Codigo->setText(QStringLiteral("9912"));
    janela.Edit_CodigoExit();
    EXPECT_EQ(janela.Edit_Codigo->text(), "009912");
    EXPECT_EQ(janela.Edit_CidadeEncontrada->text(), "CURITIBA-PR");
    janela.BitBtn_OK->click();
    EXPECT_EQ(janela.codigo(), "009912");
    EXPECT_TRUE(janela.Edit_Codigo->text().isEmpty());
}

TEST_F(Locais, aSecondDeliveryAddressIsRefusedAndTheFirstKept)
{
    auto *t = novaEntrada();
    ClientDataSet *e = t->ClientDataSet_LocalDeEntrega;
    e->append();
    e->fieldByName(QStringLiteral("Endereco"))->setAsString(QStringLiteral("RUA UM"));
    e->post();
    EXPECT_THROW(e->append(), data::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Local de entrega já cadastradado"));
    EXPECT_EQ(e->recordCount(), 1);
    EXPECT_EQ(get(e, "Endereco"), "RUA UM");
    EXPECT_EQ(e->state(), data::DataSetState::Browse);
}

TEST_F(Locais, embarkationAndAutomaticRedispatchFollowTheDestinationBranch)
{
    exec("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, Situacao) "
         "VALUES ('01','01','000000000004','01','02','AGUARDANDO ENTREGA')");
    exec("INSERT INTO FILIALTRANSBORDO (FilialOrigem, FilialDestino, FilialTransbordo) VALUES ('01','05','03')");
    exec("INSERT INTO FilialRedespacho (FilialOrigem, FilialDestino, CnpjRedespacho) VALUES ('01','01','RED-A'), ('01','05','RED-B')");
    exec("INSERT INTO FILIAL (Filial, Empresa) SELECT '05', '01' WHERE NOT EXISTS (SELECT 1 FROM FILIAL WHERE Filial='05')");
    exec("UPDATE FILIAL SET Sigla='CINCO' WHERE Filial='05'");
    struct Caso {
        const char *instalacao, *automatico, *nova, *situacao, *transbordo, *redespacho;
    } casos[] = {
        {"DEMONSTRACAO", "SIM", "01", "AGUARDANDO ENTREGA", "", "RED-A"},   // the branch the bill is in
        {"DEMONSTRACAO", "SIM", "05", "AGUARDANDO EMBARQUE", "03", "RED-B"},
        {"DEMONSTRACAO", "NAO", "FR", "AGUARDANDO ENTREGA", "", ""},
        {"CABRUNEL", "SIM", "01", "AGUARDANDO ENTREGA", "", ""},            // not to the session branch there
        {"CABRUNEL", "SIM", "05", "AGUARDANDO EMBARQUE", "03", "RED-B"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.instalacao) + " " + k.nova);
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        shell::Config().RedespachoAutomatico = QLatin1String(k.automatico);
        auto *t = carregado("AGUARDANDO IMPRESSAO");
        ClientDataSet *c = t->ClientDataSet_Conhecimento, *e = t->ClientDataSet_CnhAEmbarcar;
        ASSERT_EQ(e->recordCount(), 1);
        c->edit();
        c->fieldByName(QStringLiteral("FilialDestino"))->setAsString(QLatin1String(k.nova));
        EXPECT_EQ(get(e, "FilialDestino"), QLatin1String(k.nova));
        if (QLatin1String(k.nova) == QLatin1String("05"))
            EXPECT_EQ(t->Label_SiglaFilialDestino->text(), "CINCO");
        EXPECT_EQ(get(e, "Situacao"), QLatin1String(k.situacao));
        EXPECT_EQ(get(e, "Transbordo"), QLatin1String(k.transbordo));
        EXPECT_EQ(get(c, "CnpjRedespacho"), QLatin1String(k.redespacho));
        EXPECT_EQ(get(c, "RedespachoCifFob"), *k.redespacho ? QStringLiteral("CIF") : QString());
        c->cancel();
        t->close();
    }
}

TEST_F(Locais, cfopAsksForAMissingTakerClassificationAndTheIcmsRemarkIsKeptOnce)
{
    shell::Config().Uf = QStringLiteral("SP");
    auto *t = carregado("AGUARDANDO IMPRESSAO");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    QStringList editados;
    t->alteraCliente = [&editados, this](const QString &cnpj, const QString &) {
        editados << cnpj.trimmed();
        exec(QStringLiteral("UPDATE CLIENTE SET ClassificacaoFiscal='353' WHERE Cnpj='%1'").arg(cnpj.trimmed()));
        return cnpj;
    };
    c->edit();
    t->Cfop();
    // CIF: the sender takes the service; its empty classification is asked for on the parties page
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Informe a Classificação fiscal do Remetente")));
    EXPECT_EQ(editados, QStringList{"22.222.222/0001-22"});
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    EXPECT_EQ(get(c, "ClasseCfop"), "6");   // CAMPINAS-SP to NITEROI-RJ
    EXPECT_EQ(get(c, "Cfop"), "353");

    t->ObservacaoDoIcms(QStringLiteral("VIDE SUBSTITUICAO A"));
    t->ObservacaoDoIcms(QStringLiteral("VIDE SUBSTITUICAO B"));
    ClientDataSet *o = t->ClientDataSet_Observacao;
    ASSERT_EQ(o->recordCount(), 1);
    EXPECT_EQ(get(o, "Observacao"), "VIDE SUBSTITUICAO A");
    t->ObservacaoDoIcms(QString());
    EXPECT_EQ(o->recordCount(), 0);
}

TEST_F(Locais, theForwardingCarrierIsCheckedAndZonesByItsPostalCode)
{
    const QString red = cnpj("626262620001");
    clienteAtivo(red, "REDESPACHO RAPIDO LTDA", "RAPIDO");
    exec(QStringLiteral("UPDATE CLIENTE SET Cidade='NITEROI', Uf='RJ', Cep='01234-100' WHERE Cnpj='%1'").arg(red));
    shell::Config().Uf = QStringLiteral("SP");
    auto *t = carregado("AGUARDANDO IMPRESSAO");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    QString escolhido = QStringLiteral("12.345.678/0001-00");   // wrong check digits
    QStringList consultas;
    t->escolheCliente = [&](const QString &tipo, const QString &texto, const QString &titulo) {
        consultas << tipo + u'|' + texto + u'|' + titulo;
        return escolhido;
    };
    t->BitBtn_Redespacho->click();
    EXPECT_EQ(consultas, QStringList{QString::fromUtf8("RAZÃO SOCIAL||Consultando Redespacho")});
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Cnpj/Cpf do Redespacho não é válido!"));
    EXPECT_TRUE(get(c, "CnpjRedespacho").isEmpty());

    escolhido = red;
    t->FreteCalculado = true;
    t->BitBtn_Redespacho->click();
    EXPECT_EQ(get(c, "CnpjRedespacho"), red);
    EXPECT_EQ(get(c, "CepParaSetorizar"), "01234100");
    EXPECT_EQ(get(c, "ChaveDoSetor"), "S000000002");
    EXPECT_EQ(get(c, "ClasseCfop"), "6");            // a carrier in RJ for a branch in SP
    EXPECT_EQ(get(c, "CalculadoAte"), "T00002");     // only two installations price to the carrier's city
    EXPECT_FALSE(t->FreteCalculado);
}

TEST_F(Locais, oneCarrierChoosesTheDestinationAmongTheSectorsBranchesAndTheCubicWeightFollows)
{
    invoices::instalacao::defineCnpjDaFilialDestinoPeloSetor(QStringLiteral("99.999.999/0001-99"));
    shell::Config().CnpjDaInstalacao = QStringLiteral("99.999.999/0001-99");
    exec("INSERT INTO FILIAL (Filial, Empresa) SELECT '05', '01' WHERE NOT EXISTS (SELECT 1 FROM FILIAL WHERE Filial='05')");
    exec("INSERT INTO FILIAL (Filial, Empresa) SELECT '06', '01' WHERE NOT EXISTS (SELECT 1 FROM FILIAL WHERE Filial='06')");
    exec("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor) VALUES ('05','G1','S000000002'), ('06','G2','S000000002')");
    auto *t = carregado("AGUARDANDO IMPRESSAO");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    int escolhas = 0;
    t->escolheFilialDestino = [&escolhas] {
        ++escolhas;
        return QStringLiteral("06");
    };
    c->edit();
    c->fieldByName(QStringLiteral("LocalDeEntrega"))->setAsString(QStringLiteral("T00002"));
    c->fieldByName(QStringLiteral("CepParaSetorizar"))->setAsString(QStringLiteral("01234500"));
    EXPECT_EQ(escolhas, 1);
    EXPECT_EQ(get(c, "FilialDestino"), "06");   // not the branch serving the city (05)
    EXPECT_EQ(t->ClientDataSet_PossiveisFiliais->recordCount(), 2);

    // "...": the branch chosen again, and a typed cubage priced by the route's factor (300 without one)
    c->fieldByName(QStringLiteral("MetragemCubica"))->setValue(1.2345);
    c->fieldByName(QStringLiteral("PesoCubado"))->setValue(1.0);
    t->escolheFilialDestino = [] { return QStringLiteral("05"); };
    t->BitBtn_FilialDestinoClick();
    EXPECT_EQ(get(c, "FilialDestino"), "05");
    EXPECT_EQ(t->FatorDeCubagem, 300);
    EXPECT_DOUBLE_EQ(c->fieldByName(QStringLiteral("PesoCubado"))->asFloat(), 370.35);
    invoices::instalacao::defineCnpjDaFilialDestinoPeloSetor(QString());
}

TEST_F(Locais, theDepartureAddressMovesThePickupToItsCity)
{
    auto *t = carregado("AGUARDANDO IMPRESSAO");
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    t->editaLocalDeSaida = [t] {
        ClientDataSet *s = t->ClientDataSet_LocalDeSaida;
        s->append();
        s->fieldByName(QStringLiteral("Cidade"))->setAsString(QStringLiteral("NITEROI"));
        s->fieldByName(QStringLiteral("Uf"))->setAsString(QStringLiteral("RJ"));
        s->post();
        return true;
    };
    t->BitBtn_LocalDeSaidaClick();
    EXPECT_EQ(get(c, "LocalDeColeta"), "T00002");
    EXPECT_EQ(get(c, "CalculadoDe"), "T00002");
    EXPECT_EQ(t->CodigoDaCidade(QStringLiteral("XX"), QStringLiteral("NENHUMA")), "000000");
}

} // namespace
