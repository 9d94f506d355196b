// The MDF-e closing screen against the fake tax authority, on each engine: an authorised
// manifest closed ("135" recorded by the server on the registered event), a rejected closing
// that leaves it open and listed, the refusals before anything is sent, and the repair of a lost
// protocol decided by the situation SEFAZ answers.
#include "manifests/mdfe/EncerraMDFe.h"
#include "manifests/tests/EnvioDeMDFeFixture.h"

#include "platform/os/IniFile.h"
#include "shell/HostIni.h"
#include "tests/support/TextoDoPdf.h"

#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

using manifests::mdfe::TForm_EncerraMDFe;

namespace {

// Adds the closing screen to the sending fixture. A test first calls autoriza, which leaves the
// manifest at 100, then opens the closing screen on the same brokers and compares three places:
// the row on screen through naLinha, the table through valor, and the event the fake authority
// received through campoDoEvento.
class EncerraMDFe : public EnvioDeMDFe {
protected:
    // The closing screen goes first because it was built on brokers taken from f, which the base
    // TearDown destroys. In a test that never opened it, encerra is null and the delete does
    // nothing.
    void TearDown() override
    {
        delete encerra;
        EnvioDeMDFe::TearDown();
    }
    // The seeded manifest sent and authorised through the sending screen.
    void autoriza()
    {
        // Set before Enviar, since that single call has to bring the manifest to 100.
        sefaz.setPendingQueries(0);
        abre();
        tela->Enviar();
        ASSERT_EQ(valor("CodigoDoErroMDFe"), "100") << mensagens.texts().join(u'\n').toStdString();
    }
    // The DAMDFE callback is replaced by one that only stores the XML, so nothing is laid out. A
    // test that opens the screen again deletes the previous one first, because encerra is simply
    // overwritten.
    void abreEncerramento()
    {
        encerra = new TForm_EncerraMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        encerra->visualizaDamdfe = [this](const QString &xml) { xmlVisto = xml; };
    }
    // Reads the current record of the data set, so callers check recordCount before relying on it.
    QString naLinha(const char *coluna)
    {
        return encerra->ClientDataSet_EncerrarMDFe->fieldByName(coluna)->asString().trimmed();
    }
    // Takes the first event request still recorded, so an earlier event would answer for a later
    // one unless clearRequests runs in between. The XPath matches by local name, which spares
    // declaring the document's namespace. No event and no such element both give an empty string.
    QString campoDoEvento(const char *nome)
    {
        for (const FakeSefaz::Request &r : sefaz.requests())
            if (r.path == FakeSefaz::pathOf(FakeSefaz::Service::MdfeRecepcaoEvento))
                return xml::Document::parse(r.document)
                    .evaluateString(QStringLiteral("string(//*[local-name()='%1'])").arg(QLatin1String(nome)));
        return {};
    }
    TForm_EncerraMDFe *encerra = nullptr;
};

// The event and the row are checked before the second search, because that search empties the list
// and leaves naLinha no row to read.
TEST_F(EncerraMDFe, aRegisteredClosingRecords135AndLeavesTheList)
{
    autoriza();
    abreEncerramento();
    encerra->MaskEdit_Placa->setText(QStringLiteral("MDF-1001"));
    encerra->Pesquisar();
    ASSERT_EQ(encerra->ClientDataSet_EncerrarMDFe->recordCount(), 1);
    EXPECT_EQ(naLinha("CodigoIBGE"), "35.095.02");
    // Only with CV_SHOTS naming a folder is the window shown and saved there as an image.
    // processEvents lets it lay itself out and paint before grab.
    if (const QString pasta = qEnvironmentVariable("CV_SHOTS"); !pasta.isEmpty()) {
        encerra->resize(1280, 700);
        encerra->show();
        QApplication::processEvents();
        encerra->grab().save(QDir(pasta).filePath(QStringLiteral("encerramento.png")));
    }
    // Drops what the sending left behind, so the event fields and the last message below can only
    // come from the closing.
    sefaz.clearRequests();
    mensagens.clear();
    encerra->Encerrar();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "135") << mensagens.texts().join(u'\n').toStdString();
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, "Manifesto Encerrado com Sucesso.!");
    // the place without points, the state from the component, both dates from the server's clock
    EXPECT_EQ(campoDoEvento("cMun"), "3509502");
    EXPECT_EQ(campoDoEvento("cUF"), "35");
    // The fixture fixes the server's clock at 2026-12-17 10:30:00. The closing date is compared
    // whole, the event's time only up to the minute, which leaves seconds and offset open.
    EXPECT_EQ(campoDoEvento("dtEnc"), "2026-12-17");
    EXPECT_TRUE(campoDoEvento("dhEvento").startsWith(QStringLiteral("2026-12-17T10:30")));
    // the row shows it closed until the list runs again, where it no longer shows
    EXPECT_EQ(naLinha("CodigoDoErroMDFe"), "135");
    encerra->Pesquisar();
    EXPECT_TRUE(encerra->ClientDataSet_EncerrarMDFe->isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não existe MDF-e para ser encerrado deste veículo..."));
    // a closed manifest is refused at once
    mensagens.clear();
    // Widening the list to all branches does not bring the closed manifest back either.
    encerra->ListarTodasAsFiliais();
    EXPECT_TRUE(encerra->ClientDataSet_EncerrarMDFe->isEmpty());
}

// Table and row must both stay at 100, so that the manifest can be closed again from the same
// list.
TEST_F(EncerraMDFe, aRejectedClosingKeepsTheManifestOpenAndListed)
{
    autoriza();
    abreEncerramento();
    encerra->ListarDestaFilial();
    ASSERT_EQ(encerra->ClientDataSet_EncerrarMDFe->recordCount(), 1);
    // The fake authority answers closings with 631 until this is set back to 0.
    sefaz.setMdfeEventRejection(631);
    mensagens.clear();
    encerra->Encerrar();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "100");
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_TRUE(mensagens.messages.last().text.contains(QStringLiteral("631"))) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(encerra->ClientDataSet_EncerrarMDFe->recordCount(), 1);
    EXPECT_EQ(naLinha("CodigoDoErroMDFe"), "100");
    EXPECT_TRUE(encerra->mFmtOutput->toPlainText().contains(QStringLiteral("631")));
    // the same manifest closes on the next try
    sefaz.setMdfeEventRejection(0);
    // No search runs in between: the row kept by the failed attempt is the one that closes.
    encerra->Encerrar();
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "135");
}

// Each case breaks one condition of a manifest that could otherwise be closed. No request may
// reach the fake authority, the last message must give the reason, and the status must stay at
// 100.
TEST_F(EncerraMDFe, refusalsStopBeforeAnythingIsSent)
{
    autoriza();
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {"another branch's manifest", [] { shell::Config().Filial = QStringLiteral("02"); },
         QString::fromUtf8("Atenção...Esta Viagem tem que ser encerrada pela filial 01!\nOBS: Deve ser encerrado por esta filial por ter "
                           "sido ela quem emitiu este MDF-e.")},
        {"no destination state", [this] { exec("UPDATE ViagemManifesto SET UfDestino=''"); }, QString::fromUtf8("UF não encontrada")},
    };
    for (const Caso &k : casos) {
        // Both conditions are put back before each case; with the branch still at 02, the second
        // case could be refused for the first one's reason.
        shell::Config().Filial = QStringLiteral("01");
        exec("UPDATE ViagemManifesto SET UfDestino='SP'");
        k.prepara();
        // The screen is rebuilt and listed after prepara, so its row carries the altered data. On
        // the first round encerra is null.
        delete encerra;
        abreEncerramento();
        // All branches are listed because the first case puts the session in branch 02 while the
        // manifest belongs to 01.
        encerra->ListarTodasAsFiliais();
        ASSERT_EQ(encerra->ClientDataSet_EncerrarMDFe->recordCount(), 1) << k.nome;
        sefaz.clearRequests();
        mensagens.clear();
        encerra->Encerrar();
        EXPECT_TRUE(sefaz.requests().isEmpty()) << k.nome;
        ASSERT_FALSE(mensagens.messages.isEmpty()) << k.nome;
        EXPECT_TRUE(mensagens.messages.last().text.contains(k.mensagem)) << k.nome << ": " << mensagens.texts().join(u'\n').toStdString();
        EXPECT_EQ(valor("CodigoDoErroMDFe"), "100") << k.nome;
    }
}

// The lost protocol: each case leaves the authority in a situation, the manifest without its
// protocol in an error status, and the repair decides from what SEFAZ answers.
TEST_F(EncerraMDFe, theRepairFollowsTheSituationAnswered)
{
    autoriza();
    // Saved now because the loop clears the protocol and rewrites the key, and the expected values
    // have to be those of the original authorisation.
    const QString chave = valor("DAMDFE"), protocolo = valor("NumeroDoProtocolo");
    abreEncerramento();
    QString outraChave = chave;
    // Changes only the last of the 44 digits: a final 0 becomes 1 and any other digit becomes 0,
    // so the result always differs from the real key.
    outraChave[43] = outraChave[43] == u'0' ? u'1' : u'0';
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString chaveNaLinha;
        const char *status;
        QString protocolo;
    };
    // The order of the cases matters. The unknown key leaves 999 in place, the authorised case
    // then restores 100 with its protocol, and the closed case needs exactly that state to close
    // the manifest.
    const Caso casos[] = {
        {"a key the authority does not know", [] {}, outraChave, "999", QString()},
        {"authorised", [] {}, chave, "100", protocolo},
        {"closed", [this] {
             // A real closing puts the fake authority in the closed situation. The loop then wipes
             // the status from the table, so 135 can only come back from the authority's answer.
             encerra->ListarDestaFilial();
             encerra->Encerrar();
             ASSERT_EQ(valor("CodigoDoErroMDFe"), "135");
         },
         chave, "135", protocolo},
        {"cancelled", [this, protocolo] {
             // The previous case left 135 in the table, so status and protocol are restored and
             // the sending screen searches again before it cancels.
             exec("UPDATE ViagemManifesto SET CodigoDoErroMDFe='100'");
             b->exec(QStringLiteral("UPDATE ViagemManifesto SET NumeroDoProtocolo=:P"), {data::Param{QStringLiteral("P"), protocolo}});
             tela->Pesquisar();
             // The reason has exactly 15 characters, the length that recusaDaJustificativa accepts
             // when one fewer is refused.
             tela->pedeTexto = [](const QString &, const QString &, const QString &) -> std::optional<QString> { return QStringLiteral("Carga devolvida"); };
             mensagens.answerYes();
             tela->Cancelar();
             ASSERT_EQ(valor("CodigoDoErroMDFe"), "101");
         },
         chave, "101", protocolo},
    };
    for (const Caso &k : casos) {
        k.prepara();
        // Runs after prepara and overwrites whatever the case recorded, so any status other than
        // 999 found afterwards was written by the repair.
        b->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='999', NumeroDoProtocolo=NULL, DAMDFE=:K"),
                {data::Param{QStringLiteral("K"), k.chaveNaLinha}});
        encerra->MaskEdit_Placa->setText(QStringLiteral("MDF-1001"));
        // Cleared after prepara, whose closing or cancelling also sends requests, so that the
        // count covers the repair alone.
        sefaz.clearRequests();
        encerra->Corrigir();
        // the workstation's query, then the server's own unless the answer was not for the key
        EXPECT_EQ(sefaz.requests().size(), k.chaveNaLinha == chave ? 2 : 1) << k.nome;
        EXPECT_TRUE(encerra->mmoLog->toPlainText().contains(QStringLiteral("retConsSitMDFe"))) << k.nome;
        EXPECT_EQ(valor("CodigoDoErroMDFe"), k.status) << k.nome;
        // A NULL protocol reads as empty text through valor, which equals the null QString of the
        // first case.
        EXPECT_EQ(valor("NumeroDoProtocolo"), k.protocolo) << k.nome;
    }
}

// Calls the server's method directly, without the closing screen. It returns the status it
// recorded, or empty text when it recorded nothing.
TEST_F(EncerraMDFe, theServerRepairsOnlyWithAnAnswerForTheManifestsKey)
{
    autoriza();
    const QString chave = valor("DAMDFE");
    QString resposta;
    // The answer is fetched while the manifest is still intact; only then is the loss staged, with
    // DAMDFE left in place as the key to compare with.
    tela->componente().ConsultarMDFe(chave, resposta);
    exec("UPDATE ViagemManifesto SET CodigoDoErroMDFe='999', NumeroDoProtocolo=NULL");
    // The first four arguments are the branch, trip, series and number seeded by the fixture; only
    // the answer varies.
    auto corrige = [&](const QString &texto) {
        return f->broker(remote::identity::Licenca)
            .appServer()
            .call(QStringLiteral("CorrigeEncerramentoMDFe"),
                  {QStringLiteral("01"), QStringLiteral("00000005"), QStringLiteral("MDFe"), QStringLiteral("00000009"), texto})
            .toString();
    };
    QString outra = resposta;
    // Replaces every occurrence of the key, so the answer agrees with itself but belongs to
    // another manifest.
    outra.replace(chave, chave.left(43) + (chave[43] == u'0' ? u'1' : u'0'));
    struct Caso {
        const char *nome;
        QString resposta;
        const char *gravado;
    };
    // The refused answers come first because they must leave 999 for the third case to repair. The
    // fourth repeats the accepted answer when the status is already 100, so nothing is recorded
    // again.
    const Caso casos[] = {
        {"another key's answer", outra, ""},
        {"no XML", QStringLiteral("cStat 100"), ""},
        {"its own answer", resposta, "100"},
        {"once repaired, nothing more", resposta, ""},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(corrige(k.resposta), QLatin1String(k.gravado)) << k.nome;
    EXPECT_EQ(valor("CodigoDoErroMDFe"), "100");
}

// "Visualizar MDF-e" lays out the DAMDFE of the selected row through the component: the page
// shown carries that manifest's key; with no row nothing is shown.
TEST_F(EncerraMDFe, visualizarShowsTheDamdfeOfTheSelectedRow)
{
    autoriza();
    const QString chave = valor("DAMDFE");
    QList<print::PageDocument> vistos;
    // Installed after autoriza, so pages shown by the sending go to the fixture's hook and are not
    // counted here. The lambda fills a local list by reference, so the fixture's hook is put back
    // before the test ends.
    const print::PagePreviewHook doFixture = print::setPagePreviewHook([&vistos](const print::PageDocument &d) { vistos << d; });
    // Built here and not through abreEncerramento, whose callback would stop at the XML and never
    // reach the page preview.
    encerra = new TForm_EncerraMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
    // No list has run yet, so there is no selected row.
    encerra->dxBarButton_VisualizarMDFe->trigger();
    EXPECT_TRUE(vistos.isEmpty());
    encerra->ListarDestaFilial();
    ASSERT_EQ(encerra->ClientDataSet_EncerrarMDFe->recordCount(), 1);
    mensagens.clear();
    encerra->dxBarButton_VisualizarMDFe->trigger();
    print::setPagePreviewHook(doFixture);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_EQ(vistos.size(), 1);
    const QString pdf = print::exportPdf(vistos.first(), QDir(home.path()).filePath(QStringLiteral("visualizado.pdf")));
    ASSERT_FALSE(pdf.isEmpty());
    const QString texto = test::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("DAMDFE"))) << texto.toStdString();
    // The key may be printed in spaced groups or over several lines, so all white space is removed
    // before its 44 digits are searched for.
    EXPECT_TRUE(texto.simplified().remove(u' ').contains(chave)) << texto.toStdString();
}

// The portal link opens the address of the installation's Host.Ini ([MDFe] PortalNaoEncerrados),
// the public one when the key is absent; an empty value leaves no link to follow.
TEST_F(EncerraMDFe, thePortalLinkOpensTheInstallationsAddress)
{
    struct Caso {
        const char *nome;
        // nullopt writes no key at all, while an empty QString writes the key with no value; the
        // two have opposite results.
        std::optional<QString> noIni;
        QString aberto;
        bool ativo;
    };
    const Caso casos[] = {
        {"the installation's address", QStringLiteral("https://portal.teste.local/mdfe?uf=SP&situacao=aberto"),
         QStringLiteral("https://portal.teste.local/mdfe?uf=SP&situacao=aberto"), true},
        {"no key: the public portal", std::nullopt,
         QStringLiteral("https://dfe-portal.svrs.rs.gov.br/Mdfe/ConsultaNaoEncerrados"), true},
        {"an empty value: no link", QString(), QString(), false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Each case starts without a file, otherwise the key written by the first case would still
        // be there in the second.
        QFile::remove(shell::caminhoDoHostIni());
        os::IniFile ini(shell::caminhoDoHostIni());
        ini.writeString(QStringLiteral("Geral"), QStringLiteral("Host"), QStringLiteral("localhost"));
        if (k.noIni)
            ini.writeString(QStringLiteral("MDFe"), QStringLiteral("PortalNaoEncerrados"), *k.noIni);
        ini.save();
        delete encerra;
        // Built after the file is saved, so the link it shows reflects this case's values.
        encerra = new TForm_EncerraMDFe(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        QStringList abertos;
        encerra->abreEndereco = [&abertos](const QString &endereco) { abertos << endereco; };
        EXPECT_EQ(encerra->Label_Portal->isEnabled(), k.ativo);
        EXPECT_TRUE(encerra->Label_Portal->text().contains(QString::fromUtf8("Consulta de MDF-e(s) não encerrado")));
        // the link as the label hands it over when clicked
        QTextDocument rotulo;
        // The label holds HTML, so it is parsed as rich text and the target read from the anchor.
        // Parsing also undoes escaping: the & in the first case's query must come back as a plain
        // &. Without an anchor, link stays empty, as the last case expects.
        rotulo.setHtml(encerra->Label_Portal->text());
        QString link;
        for (QTextBlock bloco = rotulo.begin(); bloco.isValid(); bloco = bloco.next())
            for (auto it = bloco.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    link = it.fragment().charFormat().anchorHref();
        EXPECT_EQ(link, k.aberto);
        if (k.ativo) {
            // Emits the signal a click would send; abreEndereco records the address instead of
            // opening it.
            emit encerra->Label_Portal->linkActivated(link);
            EXPECT_EQ(abertos, QStringList{k.aberto});
        }
    }
}

} // namespace
