/*
 * Previews, prints and exports the DACTE of a CT-e held in a dataset row, and copies its XML to a
 * folder, under rules that differ from screen to screen. A table keeps those rules; preparaDacte
 * uses it to set up the component's version, folders, templates and logo, and has to run before
 * the actions, which do not call it. AcoesDoDacte then takes the version from the row, applies the
 * screen's refusals where the action has them and sends preview, print and export through
 * renderiza, which leaves any failure text in m_erro. A row is marked as printed only after its
 * output succeeded.
 */
#include "cte/AcoesDoDacte.h"

#include "cte/LoteRegras.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QDir>
#include <QFileInfo>

namespace cv::cte {

namespace {

using fiscal::TVersaoManualCTe;

const char16_t *const kNaoImpressoPeloOperacional =
    u"Você não pode imprimir este CT-e...\rMotivo! Este CT-e ainda não foi impresso pelo setor Operacional...";
const char16_t *const kNaoAutorizado = u"Uso do CT-e não esta autorizado pelo SEFAZ...";
const char16_t *const kProblemaNoPdf = u"houve um problema na geração do arquivo PDF...";
const char16_t *const kSemXmlDoCTe = u"O XML deste CT-e não está gravado no servidor: envie-o ao SEFAZ (ou importe o XML autorizado) antes do DACTE.";

// These paths are written as on a Windows installation and go through naInstalacaoDacte before
// use, which also absorbs the mix of "DACTE" and "Dacte" in them.
constexpr auto kRetrato200 = "C:\\Carrovelox 3.0\\Templates\\2.00\\DACTE\\Retrato.rtm";
constexpr auto kPaisagem200 = "C:\\Carrovelox 3.0\\Templates\\2.00\\Dacte\\Paisagem.rtm";
constexpr auto kRetrato104 = "C:\\Carrovelox 3.0\\Templates\\1.04\\Dacte\\Retrato.rtm";
// The program folder is the installation folder here; the 1.03 templates lie in its version folder.
constexpr auto kRetrato103 = "C:\\Carrovelox 3.0\\Templates\\1.03\\DACTE\\Retrato.rtm";
constexpr auto kLogo = "C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\Logo.jpg";
constexpr auto kLogoBranco = "C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\LogoBranco.jpg";

// Template names as the installation holds them: the component looks a file up by the name given.
QString naInstalacaoDacte(const char *caminho)
{
    const QString nome = caminhoNaInstalacao(QLatin1String(caminho));
    const QFileInfo info(nome);
    // An exact match wins, so the folders are listed only when the name as given does not exist.
    if (info.exists())
        return nome;
    // The installation's files keep their own case ("DACTE" or "Dacte").
    const QDir pasta(info.path());
    for (const QString &f : pasta.entryList(QDir::Files))
        if (f.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return pasta.filePath(f);
    // Next comes a folder beside the expected one whose name differs only in case: a request for
    // "2.00/DACTE/Retrato.rtm" finds "2.00/Dacte/retrato.rtm". Folders further up must match as
    // written.
    QDir acima(QFileInfo(info.path()).path());
    for (const QString &d : acima.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (d.compare(QFileInfo(info.path()).fileName(), Qt::CaseInsensitive) == 0) {
            const QDir certa(acima.filePath(d));
            for (const QString &f : certa.entryList(QDir::Files))
                if (f.compare(info.fileName(), Qt::CaseInsensitive) == 0)
                    return certa.filePath(f);
        }
    // With no match the name comes back although no such file exists, so a caller that needs the
    // file has to test for it, as logotipoDoDacte does.
    return nome;
}

// The rows of kVariantes fill these members by position and may stop early, leaving the defaults
// of the last ones. Nearly all are bool, so a member inserted in the middle would shift the values
// without a compile error; new ones belong at the end, with a default.
struct VarianteDoDacte {
    TelaDoDacte tela;
    // Read once, at the end of preparaDacte, where it lets the default portrait replace the chosen
    // template when the orientation is empty.
    bool definePasso1a5;        // the common steps 1 to 5
    bool defineVm104;           // step 3 sets vm104 first
    // The version the component starts with; the session's version, or later the row's own, can
    // replace it.
    TVersaoManualCTe comoColocado;
    // Actions.
    bool previaRecusaAguardando;   // unless the session's module is "Operacional"
    // Refuses a waiting CT-e whatever the module, "Operacional" included.
    bool previaRecusaSempre;
    bool marcaNaPrevia;
    bool pdfRecusaAguardando;      // before the code tests, unless "Operacional"
    // Narrower than the flag above: it refuses a waiting CT-e only when its code is "100" and does
    // not look at the module.
    bool pdfRecusaAguardandoCom100;
    bool marcaNoPdf;
    // The cancellation screen's differences: the XML as stored, the mark on the server only,
    // the status text after a code other than "100" and "101".
    bool xmlComoGuardado = false;
    bool marcaSoNoServidor = false;
    bool motivoNaRecusa = false;
    // The customer-service screen's differences: no wait window for an authorised preview,
    // the 1.04 portrait in step 5, the XML copy ending in a line break.
    bool semEsperaNaPrevia100 = false;
    bool retrato104NoPasso5 = false;
    bool quebraNaCopia = false;
    // Only "vm104" and "vm200" set the folders and the templates; any other version keeps the
    // component as placed (the empty orientation still gives the 2.00 portrait).
    bool soVersoes104e200 = false;
};

// Which screen sets vm104, which steps run, which template wins, and what its actions refuse.
const VarianteDoDacte kVariantes[] = {
    {TelaDoDacte::ImpressaoDoDacte, true, true, TVersaoManualCTe::vm103, true, false, true, true, false, true},
    {TelaDoDacte::Contador, true, true, TVersaoManualCTe::vm103, false, false, false, false, false, false},
    {TelaDoDacte::Tomador, true, true, TVersaoManualCTe::vm103, false, false, false, false, false, false},
    {TelaDoDacte::Email, true, false, TVersaoManualCTe::vm104, false, true, false, false, true, false},
    {TelaDoDacte::GerenciaXML, false, false, TVersaoManualCTe::vm104, false, false, false, false, false, false},
    {TelaDoDacte::GerenciadorXMLePDF, false, true, TVersaoManualCTe::vm103, false, false, false, false, false, false},
    {TelaDoDacte::Cancelamento, false, true, TVersaoManualCTe::vm103, false, false, true, false, false, false, true, true, true},
    {TelaDoDacte::OutrasFuncoes, true, false, TVersaoManualCTe::vm104, false, true, false, false, true, false, false, false, false,
     true, true, true},
    // the invoice e-mail: the common steps by the branch's version and orientation, nothing refused or marked
    {TelaDoDacte::EnvioFaturaEmail, true, false, TVersaoManualCTe::vm104, false, false, false, false, false, false},
    // the bank movement transfer: the common steps by the branch's version and orientation, only
    // for versions 1.04 and 2.00, nothing refused or marked
    {TelaDoDacte::RemessaBanco, true, false, TVersaoManualCTe::vm104, false, false, false, false, false, false, false, false, false,
     false, false, false, true},
};

// A screen without a row in the table gets the rules of the first one, ImpressaoDoDacte, with its
// refusals and its marking.
const VarianteDoDacte &varianteDoDacte(TelaDoDacte tela)
{
    for (const VarianteDoDacte &v : kVariantes)
        if (v.tela == tela)
            return v;
    return kVariantes[0];
}

// Declared ahead because recusaDoCodigo uses it before its definition.
QString campoDaLinha(const data::ClientDataSet &ds, const char *nome);

QString recusaDoCodigo(const VarianteDoDacte &v, const data::ClientDataSet &linha)
{
    QString texto = QString::fromUtf16(kNaoAutorizado);
    if (v.motivoNaRecusa)
        texto += QStringLiteral("\rMotivo -> ") + campoDaLinha(linha, "DescricaoDoErro");
    return texto;
}

// Called only where a version, or the lack of one, was recognised; with any other version text the
// component keeps the folders it already had.
void tresAjustesDoDacte(fiscal::TfdCTe &cte)
{
    cte.SetDiretorioTemplates(QStringLiteral("Templates\\"));
    cte.SetDiretorioEsquemas(QStringLiteral("C:\\Carrovelox 3.0\\Esquemas\\"));
    cte.SetMappingFileName(QStringLiteral("MappingCte.txt"));
}

// A missing logo prints no logo: the white one only when it is there.
QString logotipoDoDacte()
{
    const QString logo = naInstalacaoDacte(kLogo);
    if (QFileInfo(logo).isFile())
        return logo;
    const QString branco = naInstalacaoDacte(kLogoBranco);
    return QFileInfo(branco).isFile() ? branco : QString();
}

// A field the dataset does not have reads as empty text, the same as an empty one, so a row
// without the error code falls among the refused codes instead of failing. Trimming lets the
// values be compared exactly.
QString campoDaLinha(const data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// The stored form is passed on untouched, otherwise the XML is formatted first. A missing field
// gives empty text, which renderiza turns into its own message.
QString xmlDaLinha(const data::ClientDataSet &ds, bool comoGuardado = false)
{
    const data::Field *f = ds.findField(QStringLiteral("XML_CTe"));
    if (!f)
        return {};
    return comoGuardado ? f->asString() : fiscal::FormatarXml(f->asString());
}

bool semLinhaDoDacte(const data::ClientDataSet &ds)
{
    return !ds.active() || ds.isEmpty();
}

bool aguardandoImpressao(const data::ClientDataSet &ds)
{
    return campoDaLinha(ds, "SituacaoDaImpressaoDoCtrc") == QLatin1String("AGUARDANDO IMPRESSAO");
}

// Counts as written only when every byte was accepted and the flush worked, since a full disk may
// show up only at the flush. An existing file is overwritten.
bool gravaTextoDaCopia(const QString &arquivo, const QString &texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray dados = texto.toUtf8();
    return f.write(dados) == dados.size() && f.flush();
}

enum OperacaoDoDacte { OpDactePrevia, OpDacteImpressao, OpDacteExportacao };

} // namespace

SessaoDoDacte SessaoDoDacte::daConfig()
{
    const shell::TConfig &c = shell::Config();
    // The order must follow the members of SessaoDoDacte: version, orientation, module.
    return {c.VersaoManualCTe, c.TipoDeImpressao, c.Modulo};
}

void preparaDacte(fiscal::TfdCTe &cte, TelaDoDacte tela)
{
    preparaDacte(cte, tela, SessaoDoDacte::daConfig());
}

// Later assignments win, so the order of the steps decides the template. For "vm104" with an empty
// orientation the version step picks none, and the last step gives the 2.00 portrait on the Email
// screen but the 1.04 one on OutrasFuncoes.
void preparaDacte(fiscal::TfdCTe &cte, TelaDoDacte tela, const SessaoDoDacte &sessao)
{
    const VarianteDoDacte &v = varianteDoDacte(tela);
    fiscal::TDacteSettings &s = cte.DacteSettings();
    // As placed on every screen.
    s.FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
    s.FraseContingencia = QStringLiteral(u"DACTE em Contingência - impresso em decorrência de problemas técnicos");
    s.QtdeCopias = 1;
    s.ModeloPaisagem = naInstalacaoDacte(kRetrato104);
    if (tela == TelaDoDacte::Cancelamento) {
        // Steps 2 to 5 only: the component's version, state and folders are the SEFAZ
        // preparation's, made before; a "vm200" branch prints the 2.00 portrait whatever its kind.
        const QString versao = sessao.versaoManualCTe.trimmed(), tipo = sessao.tipoDeImpressao.trimmed();
        // With "Paisagem", a "vm104" branch keeps the landscape file, while "vm200" picks it first
        // and then overwrites it with the portrait.
        if (versao == QLatin1String("vm103")) {
            s.ModeloRetrato = naInstalacaoDacte(kRetrato103);
        } else if (versao == QLatin1String("vm104") || versao == QLatin1String("vm200")) {
            if (tipo == QLatin1String("Paisagem"))
                s.ModeloRetrato = naInstalacaoDacte(kPaisagem200);
            else if (tipo == QLatin1String("Retrato"))
                s.ModeloRetrato = naInstalacaoDacte(kRetrato200);
            if (versao == QLatin1String("vm200"))
                s.ModeloRetrato = naInstalacaoDacte(kRetrato200);
        }
        s.LogotipoEmitente = logotipoDoDacte();
        // This comes last and so overrules the version as well: "vm103" with an empty orientation
        // ends with the 2.00 portrait, not the 1.03 one.
        if (tipo.isEmpty())
            s.ModeloRetrato = naInstalacaoDacte(kRetrato200);
        return;
    }
    cte.SetUF(QStringLiteral("SP"));
    cte.SetAmbiente(fiscal::TAmbienteKind::akHomologacao);
    cte.SetVersaoManual(v.comoColocado);

    const QString versao = sessao.versaoManualCTe.trimmed();
    const QString tipo = sessao.tipoDeImpressao.trimmed();

    // This screen is fixed at version 1.04 and its portrait, and returns before the session's
    // version or orientation is consulted.
    if (tela == TelaDoDacte::GerenciadorXMLePDF) {
        cte.SetVersaoManual(TVersaoManualCTe::vm104);
        tresAjustesDoDacte(cte);
        s.ModeloRetrato = naInstalacaoDacte(kRetrato104);
        s.LogotipoEmitente = logotipoDoDacte();
        return;
    }
    // The 1.04 portrait is only a starting point here: nothing returns, so the session's version
    // below can still replace it.
    if (tela == TelaDoDacte::GerenciaXML) {
        tresAjustesDoDacte(cte);
        s.ModeloRetrato = naInstalacaoDacte(kRetrato104);
    } else if (versao.isEmpty() && !v.soVersoes104e200) {
        tresAjustesDoDacte(cte);
        s.ModeloRetrato = naInstalacaoDacte(kRetrato200);
    }
    if (versao == QLatin1String("vm103") && !v.soVersoes104e200) {
        tresAjustesDoDacte(cte);
        s.ModeloRetrato = naInstalacaoDacte(kRetrato103);
    } else if (versao == QLatin1String("vm104") || versao == QLatin1String("vm200")) {
        // Needed by screens that start at vm103; the others already start at vm104. A "vm200"
        // session also gets vm104 here, and vm200 reaches the component only through
        // aplicaVersaoDaLinha.
        if (v.defineVm104)
            cte.SetVersaoManual(TVersaoManualCTe::vm104);
        tresAjustesDoDacte(cte);
        // The landscape file goes into ModeloRetrato too, so the orientation is chosen by the file
        // and not by a different property. Any other orientation text leaves the template as it
        // was.
        if (tipo == QLatin1String("Paisagem"))
            s.ModeloRetrato = naInstalacaoDacte(kPaisagem200);
        else if (tipo == QLatin1String("Retrato"))
            s.ModeloRetrato = naInstalacaoDacte(kRetrato200);
    }
    s.LogotipoEmitente = logotipoDoDacte();
    if (v.definePasso1a5 && tipo.isEmpty())
        s.ModeloRetrato = naInstalacaoDacte(v.retrato104NoPasso5 ? kRetrato104 : kRetrato200);
}

// Any other text, "vm103" and empty included, leaves the component's version as it is.
void aplicaVersaoDaLinha(fiscal::TfdCTe &cte, const QString &versaoManualCTe)
{
    const QString v = versaoManualCTe.trimmed();
    if (v == QLatin1String("vm104"))
        cte.SetVersaoManual(TVersaoManualCTe::vm104);
    else if (v == QLatin1String("vm200"))
        cte.SetVersaoManual(TVersaoManualCTe::vm200);
}

// Returns how many copies to print, with 0 meaning none. A cancelled dialog counts as "0" and ends
// quietly, "abc" shows the given refusal, "-2" becomes 0 and "3" stays 3.
int pedeCopiasDoDacte(const QString &recusa)
{
    const QString texto = tela::pedeTexto(QString::fromUtf8("Quantidade Cópias do CT-e"), QString::fromUtf8("Impressão de CT-e"),
                                          QStringLiteral("0"))
                              .value_or(QStringLiteral("0"));
    bool numero = false;
    const int copias = texto.trimmed().toInt(&numero);
    if (!numero) {
        ui::showMessage(recusa);
        return 0;
    }
    return copias < 1 ? 0 : copias;
}

// Returns the full path of the copy, or empty text when either the folder or the file could not be
// made. A folder that already exists is no failure, and the file is not attempted without one.
QString gravaCopiaDoXml(const QString &pasta, const QString &chave, const QString &xml)
{
    const QString arquivo = QDir(pasta).filePath(chave + QStringLiteral("-cte.xml"));
    return QDir().mkpath(pasta) && gravaTextoDaCopia(arquivo, xml) ? arquivo : QString();
}

// Creates the PDF folder on demand and throws when it cannot, so callers need a handler;
// exportaPdf turns the exception into its own error text. Number 123 gives "CT-e_123.pdf".
QString arquivoPdfDoCTe(const QString &numero)
{
    const QString pasta = QDir(os::installFolder()).filePath(QStringLiteral("PDF_CTe"));
    if (!QDir().mkpath(pasta))
        throw std::runtime_error("PDF_CTe");
    return QDir(pasta).filePath(QStringLiteral("CT-e_") + numero.trimmed() + QStringLiteral(".pdf"));
}

AcoesDoDacte::AcoesDoDacte(TelaDoDacte tela, fiscal::TfdCTe &cte, remote::ConnectionBroker *operacional)
    : AcoesDoDacte(tela, cte, operacional, SessaoDoDacte::daConfig())
{
}

// The broker may be null; marcaImpresso then skips the server call and changes only the row.
AcoesDoDacte::AcoesDoDacte(TelaDoDacte tela, fiscal::TfdCTe &cte, remote::ConnectionBroker *operacional,
                           const SessaoDoDacte &sessao)
    : m_tela(tela), m_cte(cte), m_operacional(operacional), m_sessao(sessao)
{
}

// Runs one operation of the component and turns its exceptions into text. m_erro is cleared on
// entry and success means it is still empty at the end, so the callers read it right after a false
// result.
bool AcoesDoDacte::renderiza(int operacao, const QString &xml, const QString &arquivo, const QString &impressora)
{
    m_erro.clear();
    // said plainly, before the parser's own words for an empty document
    if (xml.trimmed().isEmpty()) {
        m_erro = QString::fromUtf16(kSemXmlDoCTe);
        return false;
    }
    try {
        // Inside the try, so that a failure to install the page renderer is reported like any
        // failure of the document.
        fiscal::InstalarRenderizadorDePaginas();
        switch (operacao) {
        case OpDactePrevia: m_cte.VisualizarDacte(xml, QString()); break;
        case OpDacteImpressao: m_cte.ImprimirDacte(xml, QString(), impressora); break;
        default: m_cte.ExportarDacte(xml, QString(), arquivo, 1); break;
        }
        // An export that wrote nothing went wrong all the same.
        if (operacao == OpDacteExportacao && !QFileInfo(arquivo).isFile())
            m_erro = QString::fromUtf16(kProblemaNoPdf);
    } catch (const std::exception &e) {
        m_erro = QString::fromUtf8(e.what());
        // An exception without text would leave m_erro empty and pass for success, so it gets the
        // general message.
        if (m_erro.isEmpty())
            m_erro = QString::fromUtf16(kProblemaNoPdf);
    }
    return m_erro.isEmpty();
}

// Changes nothing unless the row is still waiting, so a second preview or PDF of the same CT-e
// makes no second call. The server is told first: if that call throws, the local row stays as
// waiting and the caller shows the error.
void AcoesDoDacte::marcaImpresso(data::ClientDataSet &linha)
{
    if (!aguardandoImpressao(linha))
        return;
    if (m_operacional)
        m_operacional->appServer().call(QStringLiteral("CTeImpresso"),
                                        {campoDaLinha(linha, "FilialLancamento"), campoDaLinha(linha, "Controle"),
                                         shell::Config().Login.trimmed()});
    // The cancellation screen stops here and keeps the row as loaded, so it goes on showing the
    // CT-e as waiting.
    if (varianteDoDacte(m_tela).marcaSoNoServidor)
        return;
    linha.edit();
    linha.fieldByName(QStringLiteral("SituacaoDaImpressaoDoCtrc"))->setAsString(QStringLiteral("DOCUMENTO IMPRESSO"));
    linha.post();
}

// Code "100" is an authorised CT-e, refused only while it waits for its first print on the screens
// that say so. Code "101" is a cancelled one and needs a yes from the user. Any other code ends
// with the refusal text.
bool AcoesDoDacte::visualizar(data::ClientDataSet &linha)
{
    if (semLinhaDoDacte(linha)) {
        ui::showMessage(QString::fromUtf16(u"Não há Registro para ser Visualizado..."));
        return false;
    }
    const VarianteDoDacte &v = varianteDoDacte(m_tela);
    aplicaVersaoDaLinha(m_cte, campoDaLinha(linha, "VersaoManualCTe"));
    const QString codigo = campoDaLinha(linha, "CodigoDoErroCte");
    if (codigo == QLatin1String("100")) {
        // On ImpressaoDoDacte the "Operacional" module passes and other modules are stopped; on
        // Email and OutrasFuncoes the module makes no difference.
        const bool recusa = v.previaRecusaSempre
                            || (v.previaRecusaAguardando && m_sessao.modulo.trimmed() != QLatin1String("Operacional"));
        if (recusa && aguardandoImpressao(linha)) {
            ui::showMessage(QString::fromUtf16(kNaoImpressoPeloOperacional));
            return false;
        }
    } else if (codigo == QLatin1String("101")) {
        if (!ui::askYesNo(QStringLiteral("Este CT-e esta Cancelado, Deseja Visualizar mesmo assim?")))
            return false;
    } else {
        ui::showMessage(recusaDoCodigo(v, linha));
        return false;
    }
    // The wait window is left out only when the screen asks for that and the code is "100"; a
    // cancelled CT-e shows it on every screen.
    const bool espera = !(v.semEsperaNaPrevia100 && codigo == QLatin1String("100"));
    if (espera)
        shell::MostraProcessa(QStringLiteral("Aguarde! Visualizando o CT-e"));
    const bool foi = renderiza(OpDactePrevia, xmlDaLinha(linha, varianteDoDacte(m_tela).xmlComoGuardado), QString(), QString());
    // Reached after a failed preview as well, because renderiza returns false for a standard
    // exception instead of letting it through; the window closes before the error message appears.
    if (espera)
        shell::FechaProcessa();
    if (!foi) {
        ui::showMessage(m_erro);
        return false;
    }
    // A cancelled CT-e is never marked by its preview. If the marking fails the user is told, but
    // the result stays true because the document was shown.
    if (codigo == QLatin1String("100") && v.marcaNaPrevia) {
        try {
            marcaImpresso(linha);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    }
    return true;
}

// Checks neither the SEFAZ code nor the waiting status and does not mark the row, so those
// decisions belong to the caller. The number of copies stays set on the component afterwards.
bool AcoesDoDacte::imprimir(data::ClientDataSet &linha, const QString &impressora, int copias, bool avisa)
{
    if (semLinhaDoDacte(linha))
        return false;
    aplicaVersaoDaLinha(m_cte, campoDaLinha(linha, "VersaoManualCTe"));
    m_cte.DacteSettings().QtdeCopias = copias;
    if (!renderiza(OpDacteImpressao, xmlDaLinha(linha), QString(), impressora)) {
        // Without avisa the failure is silent and the caller learns of it only from the result.
        if (avisa)
            ui::showMessage(m_erro);
        return false;
    }
    return true;
}

bool AcoesDoDacte::copiaDoXml(data::ClientDataSet &linha)
{
    if (semLinhaDoDacte(linha))
        return false;
    const VarianteDoDacte &v = varianteDoDacte(m_tela);
    aplicaVersaoDaLinha(m_cte, campoDaLinha(linha, "VersaoManualCTe"));
    const QString codigo = campoDaLinha(linha, "CodigoDoErroCte");
    const bool cancelado = codigo == QLatin1String("101");
    if (codigo == QLatin1String("100")) {
        // Applies on every screen and in every module, unlike the preview and the PDF, which
        // follow the variant table.
        if (aguardandoImpressao(linha)) {
            ui::showMessage(QString::fromUtf16(kNaoImpressoPeloOperacional));
            return false;
        }
    } else if (cancelado) {
        if (!ui::askYesNo(QString::fromUtf8("Este CT-e esta Cancelado, Deseja Gerar uma cópia do XML assim mesmo?")))
            return false;
    } else {
        // Other codes end without any message.
        return false;
    }
    const QString fim = v.quebraNaCopia ? QStringLiteral("\r\n") : QString();
    // The copy and the message name the same folder: the installation's "Contador".
    const QString pasta = QDir(os::installFolder()).filePath(QStringLiteral("Contador"));
    const QString chave = campoDaLinha(linha, "DACTE");
    // The XML is copied as the row holds it, only trimmed, without the formatting used for
    // rendering. The line break is added after the trim, which would otherwise remove it.
    const QString arquivo = gravaCopiaDoXml(pasta, chave, campoDaLinha(linha, "XML_CTe") + fim);
    bool gravou = !arquivo.isEmpty();
    // A cancelled CT-e needs two files, the authorised XML and the cancellation. Failure of the
    // second one is reported as failure of the whole, although the first file is already on disk.
    if (gravou && cancelado)
        gravou = gravaTextoDaCopia(QDir(pasta).filePath(chave + QStringLiteral("_Cancelado-cte.xml")),
                                   campoDaLinha(linha, "XML_CTeCancelada") + fim);
    if (!gravou) {
        ui::showMessage(QString::fromUtf8("Houve um problema na criação da pasta, talvez você não tenha permissão para isso."));
        return false;
    }
    ui::showMessage((cancelado ? QString::fromUtf8("Uma cópia do XML do CTe e do XML do Cancelamento do CT-e foi criada na pasta ")
                               : QString::fromUtf8("Uma cópia do XML foi criada na pasta "))
                    + QDir::toNativeSeparators(arquivo));
    return true;
}

// Returns the path of the new PDF, or empty text on failure. Shows no message itself; except when
// there is no row, the reason is left in m_erro for the caller.
QString AcoesDoDacte::exportaPdf(data::ClientDataSet &linha)
{
    if (semLinhaDoDacte(linha))
        return {};
    aplicaVersaoDaLinha(m_cte, campoDaLinha(linha, "VersaoManualCTe"));
    QString arquivo;
    try {
        arquivo = arquivoPdfDoCTe(campoDaLinha(linha, "Conhecimento"));
    } catch (const std::exception &) {
        m_erro = QString::fromUtf16(kProblemaNoPdf);
        return {};
    }
    // An old file of the same number must not pass for this export.
    QFile::remove(arquivo);
    return renderiza(OpDacteExportacao, xmlDaLinha(linha, varianteDoDacte(m_tela).xmlComoGuardado), arquivo, QString()) ? arquivo : QString();
}

// The same export for an XML that does not come from a dataset row. The caller chooses the file,
// and its folder is not created here.
bool AcoesDoDacte::exportaPdfPara(const QString &xml, const QString &versaoManualCTe, const QString &arquivo)
{
    aplicaVersaoDaLinha(m_cte, versaoManualCTe);
    // an old file of the same name must not pass for this export
    QFile::remove(arquivo);
    return renderiza(OpDacteExportacao, fiscal::FormatarXml(xml), arquivo, QString());
}

bool AcoesDoDacte::gerarPdf(data::ClientDataSet &linha)
{
    if (semLinhaDoDacte(linha)) {
        ui::showMessage(QString::fromUtf16(u"Não há Registro para ser Gerado..."));
        return false;
    }
    const VarianteDoDacte &v = varianteDoDacte(m_tela);
    aplicaVersaoDaLinha(m_cte, campoDaLinha(linha, "VersaoManualCTe"));
    const QString codigo = campoDaLinha(linha, "CodigoDoErroCte");
    const bool aguardando = aguardandoImpressao(linha);
    // A waiting CT-e with code "101" shows the difference: on ImpressaoDoDacte it is refused here
    // outside "Operacional", while on Email it goes on to the question about the cancelled
    // document.
    if ((v.pdfRecusaAguardando && aguardando && m_sessao.modulo.trimmed() != QLatin1String("Operacional"))
        || (v.pdfRecusaAguardandoCom100 && aguardando && codigo == QLatin1String("100"))) {
        ui::showMessage(QString::fromUtf16(kNaoImpressoPeloOperacional));
        return false;
    }
    if (codigo != QLatin1String("100") && codigo != QLatin1String("101")) {
        ui::showMessage(recusaDoCodigo(v, linha));
        return false;
    }
    if (codigo == QLatin1String("101") && !ui::askYesNo(QStringLiteral("Este CT-e esta Cancelado, Deseja Gerar o PDF mesmo assim?")))
        return false;

    const QString numero = campoDaLinha(linha, "Conhecimento");
    const QString arquivo = exportaPdf(linha);
    if (arquivo.isEmpty()) {
        // The detail from m_erro goes on a second line only when it says more than the general
        // text, so the same sentence is not shown twice.
        ui::showMessage(QString::fromUtf16(kProblemaNoPdf) + (m_erro.isEmpty() || m_erro == QString::fromUtf16(kProblemaNoPdf)
                                                                  ? QString()
                                                                  : QStringLiteral("\r") + m_erro));
        return false;
    }
    // Marked once the file is there, never before.
    if (v.marcaNoPdf) {
        try {
            marcaImpresso(linha);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    }
    const QString nativo = QDir::toNativeSeparators(arquivo);
    if (ui::askYesNo(QString::fromUtf16(u"O Sistema gerou um PDF do CT-e nº ") + numero + QStringLiteral(" nesta pasta:") + u'\r'
                     + nativo + QStringLiteral("! Deseja abri-lo agora?"))) {
        shell::MostraProcessa(QStringLiteral("Aguarde! Gerando PDF do CT-e..."));
        // The PDF already exists by now, so a desktop that cannot open it gives a message and the
        // result is still true.
        const bool aberto = office::openWithDesktop(arquivo);
        shell::FechaProcessa();
        if (!aberto)
            ui::showMessage(QString::fromUtf16(kProblemaNoPdf));
    }
    return true;
}

} // namespace cv::cte
