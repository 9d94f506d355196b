/*
 * Shows one small window per public web page and opens that page in the desktop's browser.
 * registraPaginasWeb turns the table of pages into screen factories, and building a window opens
 * its page at once. The postal combo and the reopen button go through the same abre, which
 * remembers the address and reports a failure. The opener behind it is a single function shared by
 * the windows and abreEndereco, so replacing it changes both.
 */
#include "shell/PaginaWeb.h"

#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/DiversosTela.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace cv::shell {

namespace {

// Hands out a reference to the one stored opener, so setAbreEndereco can assign through it. It is
// built on the first call, which makes it usable from other static initialisers.
std::function<bool(const QUrl &)> &abridor()
{
    static std::function<bool(const QUrl &)> f = [](const QUrl &u) { return QDesktopServices::openUrl(u); };
    return f;
}

const char *const kCorreio = "https://www2.correios.com.br/servicos/dnec/menuAction.do?Metodo=";
// The row position is the combo index, tying an entry to its page: index 2, "Endereço por CEP",
// ends the address with menuCep. Moving rows also changes what the constructor's fixed index 1
// selects.
const struct { const char *entrada, *metodo; } kTiposCorreio[] = {
    {"CEP ou Endereço", "menuEndereco"},
    {"CEP por Localidade/Logradouro", "menuLogradouro"},
    {"Endereço por CEP", "menuCep"},
    {"CEP de Logradouro por Bairro", "menuLogradouroBairro"},
    {"Faixa de CEP", "menuFaixaCep"},
    {"CEPs de Unidades Operacional", "menuUnidadeOperacional"},
    {"CEPs Especiais", "menuCepEspecial"},
    {"Caixa Postal Comunitária", "menuCaixaComunitaria"},
    {"CEP de Caixa Postal", "menuCaixaPostal"},
    {"CEP Promocional", "menuCepPromocional"},
};

} // namespace

bool abreEndereco(const QUrl &url) { return abridor()(url); }

void setAbreEndereco(std::function<bool(const QUrl &)> abre)
{
    // An empty function puts the desktop opener back, so the stored one can be called without a
    // check; calling an empty std::function would throw.
    abridor() = abre ? std::move(abre) : [](const QUrl &u) { return QDesktopServices::openUrl(u); };
}

const QList<PaginaWeb> &paginasWeb()
{
    // `classe` is the key the screen is registered under and the source of the window's object
    // name. For TForm_ConsultaSiteCorreio the constructor ignores `endereco` and takes the page
    // from the postal table.
    static const QList<PaginaWeb> lista = {
        {"TForm_VerificaNFe", "Consulta Autencicidade da NF-e - Ambiente Produção (Validade Jurídica)",
         "https://www.nfe.fazenda.gov.br/portal/consulta.aspx?tipoConsulta=completa&tipoConteudo=XbSeqxE8pl8="},
        {"TForm_VerificaNFeTeste", "Consulta Autencicidade da NF-e - Ambiente Homologação - (Sem Validade Jurídica)",
         "https://homologacao.nfe.fazenda.sp.gov.br/ConsultaNFe/consulta/publica/ConsultarNFe.aspx"},
        {"TForm_VerificaCTe", "Consulta Autencicidade do CT-e - Ambiente Produção - (Validade Jurídica)",
         "https://nfe.fazenda.sp.gov.br/CTECONSULTA/consulta/publica/ConsultarCTe.aspx"},
        {"TForm_VerificaCTeTeste", "Consulta Autencicidade do CT-e - Ambiente Homologação - (Sem Validade Jurídica)",
         "https://homologacao.nfe.fazenda.sp.gov.br/cteConsulta/consulta/publica/ConsultarCTe.aspx"},
        {"TForm_PortalCTe", "Portal do CT-e", "https://www.cte.fazenda.gov.br/consulta.aspx?tipoConsulta=completa&tipoConteudo=mCK/KoCqru0="},
        {"TForm_SiteSintegra", "Site do Sintrega", "http://www.sintegra.gov.br/"},
        {"TForm_SimplesNacional", "Portal do Imposto Simples Nacional",
         "https://www8.receita.fazenda.gov.br/SIMPLESNACIONAL/aplicacoes.aspx?id=21"},
        {"TForm_ValidacaoXMLNFe", "Site de Validação de Conteúdo XML da NF-e", "https://www.sefaz.rs.gov.br/NFE/NFE-VAL.aspx"},
        {"TForm_Google", "Google Brasil", "https://www.google.com.br/"},
        {"TForm_ConsultaSiteCorreio", "Consulta de CEP e Logradouros (Site dos Correios)", ""},
    };
    return lista;
}

QStringList tiposDeConsultaDoCorreio()
{
    QStringList r;
    for (const auto &t : kTiposCorreio)
        r << QString::fromUtf8(t.entrada);
    return r;
}

QUrl enderecoDaConsultaDoCorreio(int indice)
{
    // The combo reports -1 when its selection is cleared. That, like anything outside 0 to 9,
    // gives an empty QUrl instead of reading past the table.
    if (indice < 0 || indice >= int(std::size(kTiposCorreio)))
        return {};
    return QUrl(QString::fromLatin1(kCorreio) + QString::fromLatin1(kTiposCorreio[indice].metodo));
}

TForm_PaginaWeb::TForm_PaginaWeb(const PaginaWeb &pagina, QWidget *parent) : QWidget(parent)
{
    const QString classe = QString::fromLatin1(pagina.classe);
    // Drops the leading T: "TForm_Google" names the window "Form_Google".
    setObjectName(classe.mid(1));
    setWindowTitle(QString::fromUtf8(pagina.legenda));
    auto *layout = new QVBoxLayout(this);
    auto *aviso = new QLabel(QString::fromUtf8(pagina.legenda), this);
    layout->addWidget(aviso);
    const bool correio = classe == QLatin1String("TForm_ConsultaSiteCorreio");
    if (correio) {
        layout->addWidget(new QLabel(QStringLiteral("Tipo de Consulta"), this));
        ComboBox_Tipo = new QComboBox(this);
        ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
        ComboBox_Tipo->addItems(tiposDeConsultaDoCorreio());
        // Chosen before the signal is connected, so it opens nothing by itself. The last line of
        // the constructor opens the same index 1 once; the two numbers must stay equal.
        ComboBox_Tipo->setCurrentIndex(1);
        connect(ComboBox_Tipo, &QComboBox::currentIndexChanged, this, [this](int i) { abre(enderecoDaConsultaDoCorreio(i)); });
        layout->addWidget(ComboBox_Tipo);
    }
    auto *reabre = new QPushButton(QStringLiteral("Abrir a página novamente"), this);
    // The address is read at the click, so after a change in the combo this reopens the page
    // chosen last, not the first one.
    connect(reabre, &QPushButton::clicked, this, [this] { abre(m_endereco); });
    layout->addWidget(reabre);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(fechar);
    layout->addStretch();
    abre(correio ? enderecoDaConsultaDoCorreio(1) : QUrl(QString::fromLatin1(pagina.endereco)));
}

void TForm_PaginaWeb::abre(const QUrl &url)
{
    // Stored before the attempt, so the reopen button can retry an address that failed.
    m_endereco = url;
    if (!abridor()(url))
        ui::showMessage(QStringLiteral("Não foi possível abrir a página ") + url.toString());
}

void TForm_PaginaWeb::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        // Qt does not support exceptions leaving an event handler, so a failed capture ends here
        // as a message.
        try {
            CapturaTela();
        } catch (const std::exception &ex) {
            ui::showMessage(QString::fromStdString(ex.what()));
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

void registraPaginasWeb()
{
    // The factory keeps its own copy of `p`, whose pointers refer to string literals. The browser
    // opens when the factory runs, not at registration.
    for (const PaginaWeb &p : paginasWeb())
        ui::registerScreen(QString::fromLatin1(p.classe), [p] { return new TForm_PaginaWeb(p); });
}

} // namespace cv::shell
