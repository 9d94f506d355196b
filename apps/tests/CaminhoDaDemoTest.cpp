// The main road on a fresh demo database, with no register touched: the homologation authority
// started as run.sh starts it lays the installation out, the server's start gives the demo
// branches its certificate, and a clerk's screens take a shipper's invoice to an authorised CT-e
// with its DACTE, the CT-e onto a trip's manifest, the trip's contract printed, and the manifest's
// MDF-e authorised, its DAMDFE printed and the MDF-e closed. The machine has no printer: every
// print goes through the preview to a PDF. The demo branch keeps its certificate on the server,
// so the MDF-e is signed, sent and closed by the server and its PIN never reaches the screens.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "apps/tests/AutoridadeDaDemo.h"
#include "apps/tests/EntradaDoDemo.h"
#include "contracts/ContratoDeFrete.h"
#include "contracts/ContratoDeFreteVRK.h"
#include "contracts/printouts/Cfv.h"
#include "cte/CTe.h"
#include "cte/ImpressaoCTe.h"
#include "cte/LoteRegras.h"
#include "cte/server/EnviadorDeCTe.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "invoices/NotaFiscalCadastro.h"
#include "manifests/mdfe/EmissaoDeMDFe.h"
#include "manifests/mdfe/EnvioDeMDFe.h"
#include "manifests/mdfe/EnvioDeMDFeRegras.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Menu.h"
#include "shell/Sessao.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/RespondeCaixa.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace cv;

namespace {

constexpr auto kPlaca = "ABC-1234";                    // the demo's truck, owned by a company

QString semEspacos(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

class CaminhoDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the authority first, as run.sh starts it: it lays out the installation the server reads
        ASSERT_TRUE(test::iniciaAutoridadeDaDemo(sefaz));

        f = std::make_unique<test::ServerFixture>();
        db = f->connection();
        // inside the demo certificate the authority just made; the branch's settings, its
        // certificate's path
        test::abreOCaminhoDoDemo(*f, mensagens, leitor);
        if (HasFatalFailure())
            return;
        // the clerk at each preview presses print, and names a PDF when asked
        m_escolha = print::setPagePreviewChoiceHook([](const print::PageDocument &) { return true; });
        m_pdf = print::setPdfPathHook([this](const QString &titulo) {
            const QString arquivo = QDir(saida.path()).filePath(QStringLiteral("impresso-%1.pdf").arg(impressos.size()));
            impressos << arquivo;
            titulos << titulo;
            return arquivo;
        });
    }
    void TearDown() override
    {
        print::setPagePreviewChoiceHook(m_escolha);
        print::setPdfPathHook(m_pdf);
        freight::setLeitorDoFrete(nullptr);
        test::fechaJanelas([](QWidget *w) { return w->inherits("cv::contracts::TForm_ContratoDeFrete"); });
        area.reset();
        manifests::printouts::LiberaForm_ImpressaoViagem();
        contracts::printouts::LiberaForm_Cfv();
        telas.clear();
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
        if (sefaz.state() == QProcess::Running) {
            sefaz.terminate();
            sefaz.waitForFinished(10000);
        }
    }
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    QString doConhecimento(const char *coluna)
    {
        return texto(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(coluna)),
                     {data::Param{QStringLiteral("C"), controle}});
    }
    QString doManifesto(const char *coluna)
    {
        return texto(QStringLiteral("SELECT %1 FROM ViagemManifesto WHERE Filial='01' AND Manifesto=:M").arg(QLatin1String(coluna)),
                     {data::Param{QStringLiteral("M"), manifesto}});
    }
    QString impressoCom(const QString &trecho) const
    {
        for (const QString &pdf : impressos)
            if (const QString t = test::textoDoPdf(pdf); semEspacos(t).contains(semEspacos(trecho)))
                return t;
        return {};
    }
    QString mensagensDitas() const { return mensagens.texts().join(u'\n'); }
    template <class Tela>
    Tela *guarda(Tela *t)
    {
        return test::guardaTela(telas, t);
    }

    test::TemporaryHome home;
    QProcess sefaz;
    QTemporaryDir saida;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<freight::LeitorRemoto> leitor;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    std::vector<std::unique_ptr<QWidget>> telas;
    QString controle, manifesto, viagem;
    QStringList impressos, titulos;

private:
    print::PagePreviewChoiceHook m_escolha;
    print::PdfPathHook m_pdf;
};

} // namespace

TEST_F(CaminhoDaDemo, aClerkTakesAnInvoiceToAnAuthorisedCTeAManifestWithItsMDFeAndAPrintedContract)
{
    // 1. the invoice entry: the parties typed, one invoice, the freight calculated and confirmed
    //    opened by the demo menu's row "Notas Fiscais com Cálculo de Frete" (0286)
    area->resize(1366, 700);
    area->show();
    shell::Despacho despacho(area.get(), [this] { return area->viewport()->rect(); }, shell::Config());
    shell::LinhaDoMenu linha;
    linha.Id = QStringLiteral("0286");
    linha.Form = QStringLiteral("Form_NotaFiscalCadastro");
    auto *nota = qobject_cast<invoices::TForm_NotaFiscalCadastro *>(despacho.despacha(linha));
    ASSERT_NE(nota, nullptr) << mensagensDitas().toStdString();
    QApplication::processEvents();
    ASSERT_TRUE(nota->ModoCalculoDeFrete);
    double frete = 0;
    controle = test::entraConhecimentoDoDemo(*nota, QStringLiteral("00012345"), mensagens, &frete);
    ASSERT_EQ(controle.size(), 12) << mensagensDitas().toStdString();
    ASSERT_FALSE(mensagens.texts().isEmpty());
    EXPECT_TRUE(mensagens.texts().last().startsWith(QStringLiteral("Conhecimento gravado: "))) << mensagensDitas().toStdString();
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT FreteTotal FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C"), {data::Param{QStringLiteral("C"), controle}})
                         .toDouble(),
                     frete);
    EXPECT_EQ(doConhecimento("CodigoDoErroCte"), QStringLiteral("000"));

    // 2. the CT-e batch screen hands it to the server, whose sender has the authority authorise it
    {
        auto *t = guarda(new cte::TForm_CTe(&f->broker(remote::identity::Operacional)));
        t->ComboBox_TipoDePesquisa->setCurrentIndex(int(cte::TipoDePesquisa::AguardandoEnvio));
        t->DateTimePicker_AguardandoInicial->setDate(QDate::currentDate().addDays(-1));
        t->DateTimePicker_AguardandoFinal->setDate(QDate::currentDate());
        t->Button_Pesquisar->click();
        QStringList lista;
        for (int i = 0; i < t->ClientDataSet_CTe->recordCount(); ++i)
            lista << t->ClientDataSet_CTe->valueAt(i, t->ClientDataSet_CTe->fieldByName(QStringLiteral("Controle"))).toString();
        ASSERT_TRUE(lista.contains(controle)) << lista.join(u',').toStdString() << mensagensDitas().toStdString();
        t->SelecionarTudo();
        mensagens.clear();
        t->Action_Enviar->trigger();
    }
    EXPECT_EQ(doConhecimento("CodigoDoErroCte"), QStringLiteral("ENV")) << mensagensDitas().toStdString();
    cte::server::OpcoesDoEnviador opcoes;
    opcoes.pausaAntesDaConsultaMs = 0;
    cte::server::EnviadorDeCTe enviador(f->database().database(), f->server().clock(), opcoes);
    for (int i = 0; i < 5 && doConhecimento("CodigoDoErroCte") != QLatin1String("100"); ++i)
        enviador.cicloAgora();
    ASSERT_EQ(doConhecimento("CodigoDoErroCte"), QStringLiteral("100")) << doConhecimento("DescricaoDoErroCte").toStdString();
    const QString chave = doConhecimento("DACTE");
    ASSERT_EQ(chave.size(), 44);
    EXPECT_TRUE(doConhecimento("XML_CTe").contains(QStringLiteral("<tpAmb>2</tpAmb>")));

    // 3. the DACTE printing screen: no printer, so the preview, and from it a PDF
    {
        auto *t = guarda(new cte::TForm_ImpressaoCTe(&f->broker(remote::identity::Operacional)));
        const int i = t->ComboBox_TipoDePesquisa->findText(QString::fromUtf8("Por Período"));
        ASSERT_GE(i, 0);
        t->ComboBox_TipoDePesquisa->setCurrentIndex(i);
        t->DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-1));
        t->DateTimePicker_Final->setDate(QDate::currentDate());
        t->Pesquisar();
        ASSERT_TRUE(t->ClientDataSet_CTe->active()) << mensagensDitas().toStdString();
        t->TirarSelecao();
        ASSERT_TRUE(t->ClientDataSet_CTe->locate(QStringLiteral("Controle"), controle));
        t->ClientDataSet_CTe->edit();
        t->ClientDataSet_CTe->fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("SIM"));
        t->ClientDataSet_CTe->post();
        mensagens.clear();
        ui::ScopedModalRunner copias(test::respondeCaixa(QStringLiteral("1")));
        t->Imprimir();
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagensDitas().toStdString();
    }
    const QString dacte = impressoCom(chave.left(4) + QLatin1Char(' ') + chave.mid(4, 4));
    ASSERT_FALSE(dacte.isEmpty()) << impressos.join(u'|').toStdString();
    EXPECT_TRUE(semEspacos(dacte).contains(chave)) << dacte.toStdString();
    EXPECT_TRUE(dacte.contains(QStringLiteral("SEM VALOR FISCAL"))) << dacte.toStdString();
    EXPECT_EQ(doConhecimento("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO"));

    // 4. the MDF-e emission screen: a trip on the demo's truck, a manifest to branch 02, the CT-e by key
    QPointer<manifests::mdfe::TForm_EmissaoDeMDFe> emissao =
        new manifests::mdfe::TForm_EmissaoDeMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
    ui::openInMdi(area.get(), emissao);
    emissao->Novo();
    // typed as a clerk types it, without the hyphen the register keeps
    emissao->ClientDataSet_Viagem->fieldByName(QStringLiteral("Placa"))->setValue(QStringLiteral("ABC1234"));
    emissao->PlacaExit();
    EXPECT_EQ(emissao->ClientDataSet_Viagem->fieldByName(QStringLiteral("Placa"))->asString().trimmed(), QLatin1String(kPlaca))
        << mensagensDitas().toStdString();
    emissao->Confirmar();
    viagem = emissao->ClientDataSet_Viagem->fieldByName(QStringLiteral("NumeroDaViagem"))->asString().trimmed();
    ASSERT_EQ(viagem.size(), 8) << mensagensDitas().toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT Motorista || '|' || Proprietario FROM Viagem WHERE NumeroDaViagem=:V"),
                    {data::Param{QStringLiteral("V"), viagem}}),
              QStringLiteral("111.444.777-35|11.444.777/0001-61"));
    emissao->NovoManifesto();
    {
        // the destination branch picked from its list, as the clerk picks it
        ui::DBLookupComboBox *destino = emissao->DBLookupComboBox_FilialDestino;
        const int i = destino->findData(QStringLiteral("02"));
        ASSERT_GE(i, 0) << destino->count();
        destino->setCurrentIndex(i);
        emit destino->activated(i);
    }
    manifesto = emissao->ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("Manifesto"))->asString().trimmed();
    ASSERT_FALSE(manifesto.isEmpty()) << mensagensDitas().toStdString();
    emissao->RzMaskEdit_Dado->setText(chave);
    emissao->IncluirCTe();
    EXPECT_EQ(emissao->ClientDataSet_ViagemManifestoCTe->recordCount(), 1) << mensagensDitas().toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT Controle FROM ViagemManifestoConhecimento WHERE Filial='01' AND Manifesto=:M"),
                    {data::Param{QStringLiteral("M"), manifesto}}),
              controle);
    EXPECT_EQ(doManifesto("Serie"), QStringLiteral("MDFe"));
    EXPECT_EQ(doManifesto("FilialDestino") + QLatin1Char('|') + doManifesto("CidadeDestino"), QStringLiteral("02|CAMPINAS"));

    // 5. the trip's contract from the emission screen: a company's truck withholds nothing; printed
    mensagens.clear();
    emissao->BitBtn_ContratoDeFrete->click();
    QPointer<contracts::TForm_ContratoDeFrete> contrato =
        qobject_cast<contracts::TForm_ContratoDeFrete *>(ui::findOpenScreen(area.get(), QStringLiteral("TForm_ContratoDeFreteVRK")));
    ASSERT_FALSE(contrato.isNull()) << mensagensDitas().toStdString();
    contrato->defineFilialDestino(QStringLiteral("02"));
    for (int i = 0; i < contrato->ComboBox_Lancamentos->count(); ++i)
        if (contrato->ComboBox_Lancamentos->itemText(i).startsWith(QLatin1String("001")))
            contrato->ComboBox_Lancamentos->setCurrentIndex(i);
    contrato->CurrencyEdit_Valor->setValue(3500);
    contrato->BitBtn_Lancar->click();
    QStringList codigos;
    data::ClientDataSet *l = contrato->ClientDataSet_ContaCorrente;
    for (int i = 0; i < l->recordCount(); ++i)
        codigos << l->valueAt(i, l->fieldByName(QStringLiteral("CodigoDoLancamento"))).toString().trimmed();
    EXPECT_EQ(codigos, QStringList{QStringLiteral("001")}) << mensagensDitas().toStdString();
    contrato->BitBtn_Impressao->click();
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM ContratoDeFrete WHERE NumeroDaViagem=:V"), {data::Param{QStringLiteral("V"), viagem}}),
              QStringLiteral("DOCUMENTO IMPRESSO"))
        << mensagensDitas().toStdString();
    const QString impresso = impressoCom(QStringLiteral("001-FRETE - R$ 3500,00"));
    EXPECT_FALSE(impresso.isEmpty()) << impressos.join(u'|').toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("TRANSPORTES MODELO LTDA"))) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains(QStringLiteral("JOSE DA SILVA"))) << impresso.toStdString();

    // 6. the MDF-e sending screen ("Envio de MDF-e (Sefaz)"): the server signs the MDF-e with the
    //    branch's certificate and sends it to the homologation authority; authorised, the DAMDFE
    //    is shown, and printed to a PDF from its preview
    QPointer<manifests::mdfe::TForm_EnvioDeMDFe> envio =
        new manifests::mdfe::TForm_EnvioDeMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
    ui::openInMdi(area.get(), envio);
    EXPECT_TRUE(envio->Label_VencimentoCertificado->text().startsWith(QString::fromUtf8("Certificado Válido até")))
        << envio->Label_VencimentoCertificado->text().toStdString();
    envio->ComboBox_TipoDePesquisa->setCurrentIndex(int(manifests::mdfe::ModoDeEnvio::PorManifesto));
    envio->TipoDePesquisaChange();
    envio->Edit_CTe->setText(manifesto);
    envio->Pesquisar();
    ASSERT_TRUE(envio->ClientDataSet_ViagemManifesto->active() && !envio->ClientDataSet_ViagemManifesto->isEmpty())
        << mensagensDitas().toStdString();
    ASSERT_TRUE(envio->dxBarButton_Enviar->isEnabled()) << mensagensDitas().toStdString();
    mensagens.clear();
    // at the DAMDFE's preview the clerk saves it as a PDF
    const print::PagePreviewHook antes = print::setPagePreviewHook([this](const print::PageDocument &d) {
        const QString arquivo = QDir(saida.path()).filePath(QStringLiteral("impresso-%1.pdf").arg(impressos.size()));
        impressos << print::exportPdf(d, arquivo);
        titulos << QStringLiteral("DAMDFE");
    });
    envio->dxBarButton_Enviar->trigger();
    print::setPagePreviewHook(antes);
    ASSERT_EQ(doManifesto("CodigoDoErroMDFe"), QStringLiteral("100"))
        << doManifesto("DescricaoDoErro").toStdString() << '\n' << mensagensDitas().toStdString();
    const QString chaveDoMDFe = doManifesto("DAMDFE");
    ASSERT_EQ(chaveDoMDFe.size(), 44);
    EXPECT_EQ(chaveDoMDFe.mid(20, 2), QStringLiteral("58"));
    const QString protocoloDoMDFe = doManifesto("NumeroDoProtocolo");
    EXPECT_FALSE(protocoloDoMDFe.isEmpty());
    EXPECT_TRUE(doManifesto("XML_MDFe").contains(QStringLiteral("<tpAmb>2</tpAmb>")));
    EXPECT_TRUE(doManifesto("XML_MDFe").contains(QStringLiteral("protMDFe")));
    // the screen's row follows what the server stored, and the PIN never came to this workstation
    EXPECT_EQ(envio->ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("CodigoDoErroMDFe"))->asString().trimmed(),
              QStringLiteral("100"));
    EXPECT_TRUE(envio->dxBarButton_Cancelar->isEnabled());
    EXPECT_TRUE(shell::Config().SenhaCertificado.isEmpty());
    const QString damdfe = impressoCom(chaveDoMDFe);
    EXPECT_FALSE(damdfe.isEmpty()) << impressos.join(u'|').toStdString() << mensagensDitas().toStdString();

    // 7. the closing: "Encerramento de MDF-e" offers the key and protocol of the manifest under
    //    the cursor; the server sends the event and stores what the authority answered it
    QStringList digitados{chaveDoMDFe, protocoloDoMDFe};
    envio->pedeTexto = [&digitados](const QString &, const QString &, const QString &inicial) -> std::optional<QString> {
        if (digitados.isEmpty())
            return std::nullopt;
        EXPECT_EQ(inicial, digitados.first());
        return digitados.takeFirst();
    };
    mensagens.clear();
    envio->dxBarButton_EncerrarViagem->trigger();
    EXPECT_TRUE(digitados.isEmpty());
    EXPECT_EQ(doManifesto("CodigoDoErroMDFe"), QStringLiteral("135")) << mensagensDitas().toStdString();
    EXPECT_TRUE(envio->mFmtOutput->toPlainText().contains(QStringLiteral("135")));
    if (const QString pasta = qEnvironmentVariable("CV_SHOTS"); !pasta.isEmpty()) {
        envio->Pesquisar();
        envio->resize(1280, 760);
        envio->grab().save(QDir(pasta).filePath(QStringLiteral("demo-envio-mdfe.png")));
    }

    // for a look at the printed documents outside the test
    if (const QString pasta = qEnvironmentVariable("CV_SHOTS"); !pasta.isEmpty())
        for (const QString &pdf : impressos)
            QFile::copy(pdf, QDir(pasta).filePath(QStringLiteral("demo-") + QFileInfo(pdf).fileName()));
}
