// The invoice entry screen against the in-process server: menu modes, the searches of stored
// bills, loading a bill with its parties and places, the CT-e lock, the keys, the field checks
// and the bill the freight engine reads.
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "freight/NotaEmLancamento.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/RegisterScreen.h"
#include "tests/support/ServerFixture.h"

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

    int remetente = 0;
    t->alteraRemetente = [&] { ++remetente; };
    QTest::keyClick(t->DBEdit_NotaFiscal, Qt::Key_F2);
    EXPECT_EQ(remetente, 1);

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
