// The billing road on a fresh demo database, on SQLite and on PostgreSQL: the homologation
// authority lays the installation out as its program does, the server's start gives the demo
// branches its certificate, a clerk enters two bills at the invoice entry and hands their CT-e to
// the server, whose sender has the authority authorise one and reject the other. The authorised
// one is queued for billing by that answer, once however often the authority answers it, is
// listed by the generation screen's statements and invoiced by GerarFatura; the rejected one is
// left out of the selection and refused by name. The road then walks on through the screens:
// the invoice's boleto printed (its PDF's bar code read back by an independent reader), the
// invoice e-mailed through the demo's mail sink program (carrovelox-correio), the remittance
// written, the homologation bank program (carrovelox-banco) answering it, its return imported and
// the duplicata settled; a payable entered and paid, and the branch's cash closed.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/AutoridadeDaDemo.h"
#include "apps/tests/EntradaDoDemo.h"
#include "billing/EnvioFaturaEmail.h"
#include "billing/ImprimeFatura.h"
#include "billing/SelecaoDeFaturamento.h"
#include "collection/banks/Bancos.h"
#include "collection/engine/CobCodBar.h"
#include "collection/printouts/ImprimeBloqueto.h"
#include "collection/screens/ImpressaoDeBloquetos.h"
#include "collection/screens/RetornoBanco.h"
#include "finance/cash/CaixaFechamento.h"
#include "finance/payables/ContaPagar.h"
#include "finance/payables/ContaPagarFormaDePagamento.h"
#include "finance/payables/ContaPagarPagamento.h"
#include "finance/payables/ListaDePagamento.h"
#include "finance/payables/tests/LancamentoDeTeste.h"
#include "freight/server/CorreioDaDemo.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ModalRunner.h"
#include "cte/CTe.h"
#include "cte/LoteRegras.h"
#include "cte/server/EnviadorDeCTe.h"
#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/InstalacaoDeHomologacao.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Sessao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSet>
#include <QTableWidget>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace cv;

namespace {

constexpr auto kRemetente = test::kRemetenteDoDemo;   // the payer (CIF)

data::Param par(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

class FaturamentoDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // the authority as its program starts: its root, the demo's certificate, the address lists
        autoridade = test::autoridadeDaDemo();

        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        test::abreOCaminhoDoDemo(*f, mensagens, leitor);
        if (HasFatalFailure())
            return;
    }
    void TearDown() override
    {
        print::setPagePrintHook(impressao);
        print::setPagePreviewHook(previa);
        if (correio.state() != QProcess::NotRunning) {
            correio.terminate();
            correio.waitForFinished(5000);
        }
        billing::DefineBrokerDaFatura(nullptr);
        billing::LiberaForm_Fat();
        collection::printouts::DefineBrokerDoBloqueto(nullptr);
        freight::setLeitorDoFrete(nullptr);
        telas.clear();
        db = {};
        f.reset();
        autoridade.reset();
        shell::Config() = shell::TConfig{};
    }
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    QString doConhecimento(const QString &controle, const char *coluna)
    {
        return texto(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(coluna)),
                     {par("C", controle)});
    }
    // "code/rows" of the bill's billing queue rows ("/0": not queued)
    QString naFila(const QString &controle)
    {
        return texto(QStringLiteral("SELECT Coalesce(Max(CodigoDeBloqueio), '') || '/' || Count(*) FROM ConhecimentoAFaturar "
                                    "WHERE FilialLancamento='01' AND Controle=:C"),
                     {par("C", controle)});
    }
    QString mensagensDitas() const { return mensagens.texts().join(u'\n'); }
    template <class Tela>
    Tela *guarda(Tela *t)
    {
        return test::guardaTela(telas, t);
    }
    // A new bill entered at the invoice entry as a clerk fills it (EntradaDoDemo.h), ticked for billing.
    QString entraUmConhecimento(const QString &notaFiscal)
    {
        auto *nota = guarda(new invoices::TForm_NotaFiscalCadastro(&f->broker(remote::identity::Operacional),
                                                                   &f->broker(remote::identity::Licenca),
                                                                   &f->broker(remote::identity::Faturamento)));
        nota->usaServidorDeCadastro(&f->broker(remote::identity::OperacionalCadastro));
        nota->ModoCalculoDeFrete = true;
        EXPECT_TRUE(nota->CheckBox_DisponibilizarFaturamento->isChecked());
        return test::entraConhecimentoDoDemo(*nota, notaFiscal, mensagens);
    }
    // The bills of branch 01 the generation screen's statements list for the payer, per client.
    QSet<QString> selecionados()
    {
        billing::EscolhasDaSelecao e;
        e.modo = billing::ModoDeFaturamento::Cliente;
        e.ate = QDate::currentDate();
        e.cnpj = QLatin1String(kRemetente);
        e.empresa = QStringLiteral("01");
        remote::ConnectionBroker &b = f->broker(remote::identity::Faturamento);
        const billing::InstrucaoDaSelecao a = billing::instrucaoDosPagadores(e);
        const data::DataPacket pagadores = registers::consulta(&b, a.sql, a.params);
        EXPECT_FALSE(pagadores.rows.isEmpty()) << mensagensDitas().toStdString();
        const billing::InstrucaoDaSelecao k = billing::instrucaoDosConhecimentos(e, QLatin1String(kRemetente));
        const data::DataPacket r = registers::consulta(&b, k.sql, k.params);
        QSet<QString> out;
        const int fl = r.indexOf(QStringLiteral("FilialLancamento")), ct = r.indexOf(QStringLiteral("Controle"));
        for (const data::Row &l : r.rows)
            if (l.value(fl).toString().trimmed() == QLatin1String("01"))
                out.insert(l.value(ct).toString().trimmed());
        return out;
    }
    // GerarFatura as the generation screen calls it, for the payer's listed bills `controles`.
    QString gera(const QString &lote, const QStringList &controles)
    {
        return test::geraFaturaDoDemo(f->broker(remote::identity::Faturamento), QString::fromLatin1(kRemetente), lote, controles);
    }

    // A free port of this machine for the mail sink.
    static quint16 portaLivre()
    {
        QTcpServer t;
        t.listen(QHostAddress::LocalHost, 0);
        return t.serverPort();
    }
    // The demo's mail sink program, started as run.sh starts it beside the server, and the demo's
    // mailboxes pointed at it as the server does at its start.
    bool abreOCorreio()
    {
        const quint16 porta = portaLivre();
        correio.setProcessChannelMode(QProcess::MergedChannels);
        correio.start(QDir(test::binDir()).filePath(QStringLiteral("carrovelox-correio")),
                      {QStringLiteral("--port"), QString::number(porta), QStringLiteral("--folder"), pastaDoCorreio()});
        QByteArray dito;
        for (int i = 0; i < 100 && !dito.contains("listening"); ++i) {
            correio.waitForReadyRead(100);
            dito += correio.readAll();
        }
        if (!dito.contains("listening"))
            return false;
        db::Transaction tx(*db);
        freight::server::apontaCorreioDaDemo(*db, porta);
        tx.commit();
        return true;
    }
    QString pastaDoCorreio() const { return QDir(os::installFolder()).filePath(QStringLiteral("Correio")); }
    QStringList mensagensGuardadas() const { return QDir(pastaDoCorreio()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name); }
    QDate hoje() const { return f->server().clock().now().date(); }

    test::TemporaryHome home;
    QProcess correio;
    print::PagePrintHook impressao;
    print::PagePreviewHook previa;
    QList<print::PageDocument> paginasImpressas;
    std::unique_ptr<sefaz::FakeSefaz> autoridade;
    test::BancoDoTeste banco{"cvfatdemo_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<freight::LeitorRemoto> leitor;
    std::vector<std::unique_ptr<QWidget>> telas;
};

} // namespace

TEST_F(FaturamentoDaDemo, anAuthorisedCTeIsQueuedOnceListedAndInvoicedAndARejectedOneIsLeftOut)
{
    // 1. two bills entered: awaiting sending, neither in the billing queue yet
    const QString autorizado = entraUmConhecimento(QStringLiteral("00012345"));
    ASSERT_EQ(autorizado.size(), 12) << mensagensDitas().toStdString();
    const QString rejeitado = entraUmConhecimento(QStringLiteral("00012346"));
    ASSERT_EQ(rejeitado.size(), 12) << mensagensDitas().toStdString();
    ASSERT_LT(autorizado, rejeitado);
    for (const QString &c : {autorizado, rejeitado}) {
        EXPECT_EQ(doConhecimento(c, "CodigoDoErroCte"), QStringLiteral("000"));
        EXPECT_EQ(naFila(c), QStringLiteral("/0")) << "entered is not issued";
    }
    EXPECT_FALSE(selecionados().contains(autorizado));

    // 2. the batch screen hands both to the server; its sender sends them in one batch, whose
    //    second CT-e the authority rejects
    {
        auto *t = guarda(new cte::TForm_CTe(&f->broker(remote::identity::Operacional)));
        t->ComboBox_TipoDePesquisa->setCurrentIndex(int(cte::TipoDePesquisa::AguardandoEnvio));
        t->DateTimePicker_AguardandoInicial->setDate(QDate::currentDate().addDays(-1));
        t->DateTimePicker_AguardandoFinal->setDate(QDate::currentDate());
        t->Button_Pesquisar->click();
        QStringList lista;
        for (int i = 0; i < t->ClientDataSet_CTe->recordCount(); ++i)
            lista << t->ClientDataSet_CTe->valueAt(i, t->ClientDataSet_CTe->fieldByName(QStringLiteral("Controle"))).toString().trimmed();
        // the clerk marks the two in the grid's "X" column: the demo's own bills awaiting sending stay
        for (const QString &c : {autorizado, rejeitado}) {
            ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), c)) << c.toStdString();
            t->clicaNaGrade(0);
        }
        ASSERT_EQ(t->marcadas, 2) << mensagensDitas().toStdString();
        ASSERT_TRUE(lista.contains(autorizado) && lista.contains(rejeitado)) << lista.join(u',').toStdString();
        mensagens.clear();
        t->Action_Enviar->trigger();
    }
    ASSERT_EQ(doConhecimento(autorizado, "CodigoDoErroCte"), QStringLiteral("ENV")) << mensagensDitas().toStdString();
    ASSERT_EQ(doConhecimento(rejeitado, "CodigoDoErroCte"), QStringLiteral("ENV")) << mensagensDitas().toStdString();
    autoridade->setCteRejection(1, 539);
    cte::server::OpcoesDoEnviador opcoes;
    opcoes.pausaAntesDaConsultaMs = 0;
    cte::server::EnviadorDeCTe enviador(f->database().database(), f->server().clock(), opcoes);
    for (int i = 0; i < 5 && doConhecimento(autorizado, "CodigoDoErroCte") != QLatin1String("100"); ++i)
        enviador.cicloAgora();
    ASSERT_EQ(doConhecimento(autorizado, "CodigoDoErroCte"), QStringLiteral("100")) << doConhecimento(autorizado, "DescricaoDoErroCte").toStdString();
    ASSERT_EQ(doConhecimento(rejeitado, "CodigoDoErroCte"), QStringLiteral("539")) << doConhecimento(rejeitado, "DescricaoDoErroCte").toStdString();

    // 3. the authorisation queued its bill, released; the rejection queued nothing
    EXPECT_EQ(naFila(autorizado), QStringLiteral("001/1"));
    EXPECT_EQ(naFila(rejeitado), QStringLiteral("/0"));

    // 4. the authority answers the authorisation again (MASTER's repair asks it the CT-e's
    //    situation and stores what it answers): still one queue row
    remote::ConnectionBroker &operacional = f->broker(remote::identity::Operacional);
    ASSERT_TRUE(operacional.appServer()
                    .call(QStringLiteral("ImportaXmlAutorizadoCTe"),
                          {QStringLiteral("01"), autorizado, doConhecimento(autorizado, "XML_CTe")})
                    .toBool());
    EXPECT_EQ(doConhecimento(autorizado, "CodigoDoErroCte"), QStringLiteral("100"));
    EXPECT_EQ(naFila(autorizado), QStringLiteral("001/1"));

    // 5. "Geração de Faturas": the authorised bill is listed for its payer, the rejected one is
    //    not, nor are the demo's own rejected CT-e
    const QSet<QString> listados = selecionados();
    EXPECT_TRUE(listados.contains(autorizado));
    for (const char *fora : {"000000009003", "000000009004"})
        EXPECT_FALSE(listados.contains(QLatin1String(fora))) << fora;
    db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES ('01', :C, '001')"),
             {par("C", rejeitado)});   // even queued by hand, it is not listed
    EXPECT_FALSE(selecionados().contains(rejeitado));

    // 6. GerarFatura refuses the rejected one by name and writes nothing; the authorised one is invoiced
    QString lote = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    ASSERT_TRUE(f->broker(remote::identity::Faturamento)
                    .appServer()
                    .call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(lote)})
                    .toBool());
    const QString faturasAntes = texto(QStringLiteral("SELECT Count(*) FROM CONTARECEBER"));
    const QString recusa = gera(lote, {autorizado, rejeitado});
    EXPECT_TRUE(recusa.contains(QString::fromUtf8("não pode ser faturado")) && recusa.contains(QStringLiteral("539"))
                && recusa.contains(doConhecimento(rejeitado, "Conhecimento")))
        << recusa.toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM CONTARECEBER")), faturasAntes);
    EXPECT_EQ(naFila(autorizado), QStringLiteral("001/1"));
    EXPECT_EQ(gera(lote, {autorizado}), QString());
    const QString fatura = texto(QStringLiteral("SELECT Fatura FROM CONTARECEBERCONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C "
                                                "AND Situacao='FATURADO'"),
                                 {par("C", autorizado)});
    ASSERT_FALSE(fatura.isEmpty());
    EXPECT_EQ(texto(QStringLiteral("SELECT Cnpj FROM CONTARECEBER WHERE Fatura=:F AND SerieDaFatura='F01'"), {par("F", fatura)}),
              QLatin1String(kRemetente));
    EXPECT_EQ(naFila(autorizado), QStringLiteral("/0"));
    EXPECT_FALSE(selecionados().contains(autorizado));

    // 7. a later answer of the same authorisation does not bring the invoiced bill back
    ASSERT_TRUE(operacional.appServer()
                    .call(QStringLiteral("ImportaXmlAutorizadoCTe"),
                          {QStringLiteral("01"), autorizado, doConhecimento(autorizado, "XML_CTe")})
                    .toBool());
    EXPECT_EQ(naFila(autorizado), QStringLiteral("/0"));

    // 8. "Impressão de Bloquetos": the invoice's duplicata on the demo's boleto account 002
    //    (bank 237) is numbered and printed; an independent reader reads the PDF's bar code back
    collection::registraBancos();
    remote::ConnectionBroker &faturamento = f->broker(remote::identity::Faturamento);
    collection::printouts::DefineBrokerDoBloqueto(&faturamento);
    impressao = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
        paginasImpressas << d;
        return true;
    });
    previa = print::setPagePreviewHook([](const print::PageDocument &) {});
    const data::Params daFatura{par("F", fatura)};
    const auto duplicata = [&](const char *colunas) {
        return texto(QStringLiteral("SELECT %1 FROM CONTARECEBERDUPLICATA WHERE Fatura=:F AND SerieDaFatura='F01'").arg(QLatin1String(colunas)),
                     daFatura);
    };
    ASSERT_EQ(duplicata("Portador || ' ' || SituacaoDaDuplicata || ' ' || SituacaoImpressaoBloqueto"),
              QStringLiteral("002 ABERTA AGUARDANDO IMPRESSAO"));
    auto *bloquetos = guarda(new collection::screens::TForm_ImpressaoDeBloquetos(&faturamento, &f->broker(remote::identity::Licenca)));
    ASSERT_TRUE(bloquetos->ClientDataSet_Conta->locate(QStringLiteral("CodigoDaConta"), QStringLiteral("002")));
    bloquetos->mudaConta();
    bloquetos->Pesquisar();
    ASSERT_GE(bloquetos->ClientDataSet_Duplicatas->recordCount(), 1) << mensagensDitas().toStdString();
    mensagens.clear();
    bloquetos->Imprimir();
    ASSERT_FALSE(paginasImpressas.isEmpty()) << mensagensDitas().toStdString();
    EXPECT_EQ(duplicata("SituacaoImpressaoBloqueto"), QStringLiteral("BLOQUETO IMPRESSO"));
    const QString barras = collection::printouts::Form_Blq().bolTitulo().CodigoBarra()->Codigo;
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.left(3), QStringLiteral("237"));
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("boleto-da-demo.pdf"));
    ASSERT_EQ(print::exportPdf(paginasImpressas.last(), pdf), pdf);
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                                             QDir(home.path()).filePath(QStringLiteral("boleto"))}),
              0);
    QProcess leitura;
    leitura.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QDir(home.path()).filePath(QStringLiteral("boleto-1.png"))});
    ASSERT_TRUE(leitura.waitForFinished(60000)) << "zbarimg";
    EXPECT_EQ(QString::fromUtf8(leitura.readAllStandardOutput()).trimmed(), barras);
    const QString fotos = qEnvironmentVariable("CV_SHOTS");   // for a look outside the test
    if (!fotos.isEmpty())
        QFile::copy(QDir(home.path()).filePath(QStringLiteral("boleto-1.png")), QDir(fotos).filePath(QStringLiteral("demo-boleto.png")));

    // 9. "Envio de Fatura & Boleto por e-mail": the invoice goes out through the demo's mail sink,
    //    which keeps the message in the installation's Correio folder
    ASSERT_TRUE(abreOCorreio()) << correio.readAll().toStdString();
    billing::DefineBrokerDaFatura(&faturamento);
    auto *envio = guarda(new billing::TForm_EnvioFaturaEmail(&f->broker(remote::identity::Licenca)));
    ASSERT_TRUE(envio->temRemetente());
    envio->pedeEmail = [](const QString &, const QString &) { return QStringLiteral("financeiro@cliente-da-demo.com.br"); };
    envio->escolheModo(billing::ModoDoEnvio::Fatura);
    envio->RzMaskEdit_Dados->setValue(QString::number(fatura.toLongLong()));
    envio->Pesquisar();
    ASSERT_TRUE(envio->ClientDataSet_Fatura->active() && !envio->ClientDataSet_Fatura->isEmpty()) << mensagensDitas().toStdString();
    envio->alternaMarca();
    mensagens.clear();
    envio->IniciarEnvio();
    QStringList guardadas;
    for (int i = 0; i < 50 && guardadas.isEmpty(); ++i) {
        correio.waitForReadyRead(100);
        guardadas = mensagensGuardadas();
    }
    ASSERT_EQ(guardadas.size(), 1) << mensagensDitas().toStdString() << correio.readAll().toStdString();
    QFile eml(QDir(pastaDoCorreio()).filePath(guardadas.first()));
    ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
    const QByteArray mensagem = eml.readAll();
    // to the payer's billing address (or the one the clerk gave when it had none)
    const QString contato = texto(QStringLiteral("SELECT Coalesce(Max(Contato), 'financeiro@cliente-da-demo.com.br') FROM ClienteContato "
                                                 "WHERE Cnpj=:C AND TipoDeContato='E-MAIL FATURAMENTO'"),
                                  {par("C", QLatin1String(kRemetente))});
    EXPECT_TRUE(mensagem.contains(contato.toLatin1())) << contato.toStdString() << "\n" << mensagem.left(600).toStdString();
    EXPECT_TRUE(mensagem.contains((QStringLiteral("Fatura_") + fatura + QStringLiteral(".pdf")).toLatin1())) << mensagem.left(2000).toStdString();
    EXPECT_EQ(duplicata("EnviadaPorEmail"), QStringLiteral("SIM"));

    // 10. "Gerar Remessa": the remittance of the printed boleto in the bank's folder (its layout
    //     dialog confirmed as it opens)
    ui::ScopedModalRunner confirmaOsDialogos([](QDialog &) { return 0; });
    bloquetos->ComboBox_Pesquisa->setCurrentIndex(3);
    bloquetos->Edit_FaturaInicial->setText(fatura);
    bloquetos->Edit_FaturaFinal->setText(fatura);
    bloquetos->Pesquisar();
    ASSERT_EQ(bloquetos->ClientDataSet_Duplicatas->recordCount(), 1) << mensagensDitas().toStdString();
    mensagens.clear();
    bloquetos->GerarRemessa();
    const QDir bradesco(QDir(os::installFolder()).filePath(QStringLiteral("Bradesco")));
    const QStringList remessas = bradesco.entryList({QStringLiteral("*.REM")}, QDir::Files);
    ASSERT_EQ(remessas.size(), 1) << mensagensDitas().toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM CONTARECEBERDUPLICATAREMRET WHERE Fatura=:F AND TipoDeOcorrencia='REMESSA'"), daFatura),
              QStringLiteral("1"));

    // 11. the homologation bank answers the remittance as the bank would: registered, then paid
    QProcess banco;
    banco.setProcessChannelMode(QProcess::MergedChannels);
    banco.start(QDir(test::binDir()).filePath(QStringLiteral("carrovelox-banco")), {bradesco.filePath(remessas.first())});
    ASSERT_TRUE(banco.waitForFinished(60000));
    ASSERT_EQ(banco.exitCode(), 0) << banco.readAll().toStdString();
    const QStringList retornos = bradesco.entryList({QStringLiteral("*.RET")}, QDir::Files);
    ASSERT_EQ(retornos.size(), 1) << banco.readAll().toStdString();

    // 12. "Retorno do Banco": the return imported settles the duplicata, once
    auto *retorno = guarda(new collection::screens::TForm_RetornoBanco(&faturamento));
    retorno->Edit_NomeArquivo->setText(bradesco.filePath(retornos.first()));
    retorno->BitBtn_AbrirClick();
    mensagens.clear();
    ASSERT_TRUE(retorno->BitBtn_ImportarClick()) << mensagensDitas().toStdString();
    QStringList registro;
    for (int r = 0; r < retorno->DBGrid_Log->rowCount(); ++r)
        for (int k = 0; k < retorno->DBGrid_Log->columnCount(); ++k)
            registro << (retorno->DBGrid_Log->item(r, k) ? retorno->DBGrid_Log->item(r, k)->text() : QString());
    EXPECT_EQ(duplicata("SituacaoDaDuplicata"), QStringLiteral("LIQUIDADA")) << mensagensDitas().toStdString() << "\n"
                                                                            << registro.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT Saldo FROM CONTARECEBERDUPLICATA WHERE Fatura=:F AND SerieDaFatura='F01'"), daFatura)
                         .toDouble(),
                     0.0);
    if (!fotos.isEmpty()) {
        retorno->grab().save(QDir(fotos).filePath(QStringLiteral("demo-retorno.png")));
        QFile::copy(eml.fileName(), QDir(fotos).filePath(QStringLiteral("demo-fatura.eml")));
    }
    EXPECT_FALSE(retorno->BitBtn_ImportarClick()) << "the same return twice";

    // 13. a payable entered on "Lançamento de Contas a Pagar" and paid on the payment screen
    QStringList contasDoPagamento;
    ui::ScopedModalRunner formaDePagamento([&contasDoPagamento](QDialog &d) {
        if (auto *forma = qobject_cast<finance::lancamento::TForm_ContaPagarFormaDePagamento *>(&d)) {
            contasDoPagamento << forma->contaEscolhida();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    mensagens.clear();
    finance::lancamento::teste::lancaContaDaPapelaria(&faturamento, mensagens, 180.0, 1, false, "NFDEMO180", hoje());
    const QString aPagar = texto(QStringLiteral("SELECT Controle FROM ContaPagar WHERE Chave='NFDEMO180'"));
    ASSERT_FALSE(aPagar.isEmpty()) << mensagensDitas().toStdString();
    {
        finance::pagamento::TForm_ContaPagarPagamento t(&faturamento);
        t.show();
        QApplication::processEvents();
        t.CheckBox_De->setChecked(false);
        t.CheckBox_Ate->setChecked(false);
        t.Pesquisar();
        data::ClientDataSet *l = t.lista().ClientDataSet_DPPagar;
        ASSERT_TRUE(l->locate(QStringLiteral("Controle"), aPagar)) << mensagensDitas().toStdString();
        t.lista().marca(true);
        mensagens.clear();
        ASSERT_TRUE(t.FormaDePagamento()) << mensagensDitas().toStdString();
    }
    ASSERT_EQ(contasDoPagamento.size(), 1);
    EXPECT_EQ(texto(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata WHERE Controle=:C"), {par("C", aPagar)}),
              QStringLiteral("LIQUIDADA"));

    // 14. "Fechamento do Caixa": the branch's cash account closed up to today, once
    {
        finance::caixa::TForm_CaixaFechamento t(&faturamento);
        t.show();
        QApplication::processEvents();
        ASSERT_GE(t.ComboBox_Caixa->count(), 1);
        t.DateEdit_FecharAte->setDate(hoje());
        mensagens.clear();
        ASSERT_TRUE(t.ExecutarFechamento()) << mensagensDitas().toStdString();
        EXPECT_FALSE(t.ExecutarFechamento()) << "the same day twice";
    }
}
