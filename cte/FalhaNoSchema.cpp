/*
 * Shows the newest recorded schema failure of a batch and checks an XML against the schemas of its
 * layout version. abreFalhaNoSchema finds or creates the viewer and carrega fills it; VerificarXml
 * passes the displayed text on to abreVerificaXML. That opens the web validator in the browser and
 * runs verifica, which picks the schema folder and lists what errosDeEsquema returns. Both windows
 * are looked up by object name among the application's widgets, so those names must match the ones
 * set in the constructors.
 */
#include "cte/FalhaNoSchema.h"
#include "cte/TelaDeSefaz.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/xml/XmlDocument.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/PaginaWeb.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

// An identifier compared as text during validation, not an address that is fetched; it must equal
// the namespace the schemas declare.
const QString kNamespaceCte = QStringLiteral("http://www.portalfiscal.inf.br/cte");

// Finds a live window by class and object name, searching child widgets too, since a screen may
// sit inside an MDI frame. Null when there is none.
template <class T>
T *fnsAberta(const char *nome)
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *t = qobject_cast<T *>(w); t && w->objectName() == QLatin1String(nome))
            return t;
    return nullptr;
}

void fnsTrazParaFrente(QWidget *w)
{
    QWidget *janela = w->parentWidget() ? w->parentWidget() : w;   // the MDI frame when there is one
    // showNormal restores a minimised window, raise puts it on top and activateWindow gives it the
    // keyboard.
    janela->showNormal();
    janela->raise();
    janela->activateWindow();
}

// A missing column and an empty set both give an empty string, so carrega can fill the fields
// without checking for a row first.
QString fnsTexto(data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f && !ds.isEmpty() ? f->asString().trimmed() : QString();
}

} // namespace

TForm_FalhaNoSchema::TForm_FalhaNoSchema(remote::ConnectionBroker *operacional, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_FalhaNoSchema"));
    setWindowTitle(QStringLiteral("Lote com Falha no Schema XML"));
    // Closing destroys the window, so a pointer returned by abreFalhaNoSchema must not be used
    // after the user closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 560);
    ClientDataSet_Lote = new data::ClientDataSet(this);
    ClientDataSet_Lote->setObjectName(QStringLiteral("ClientDataSet_Lote"));
    ClientDataSet_Lote->setRemoteServer(tela::brokerOperacional(operacional));
    ClientDataSet_Lote->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The left join keeps the failure even when its code has no description for the given Sped. Of
    // a batch recorded with Ordem 1, 2 and 3, only row 3 comes back.
    ClientDataSet_Lote->setCommandText(QStringLiteral(
        "Select LF.*, E.DescricaoDoErro from LoteComFalhaNoSchemaCTe LF left join SpedErros E on (LF.CodigoDoErroCte=E.CodigoDoErro "
        "and E.Sped=:Sped) where FilialLancamento=:FilialLancamento and NumeroDoLote=:NumeroDoLote order by Ordem desc LIMIT 1"));

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto *barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Action_VerificarXml = barra->addAction(QStringLiteral("Verificar XML"));
    Action_VerificarXml->setObjectName(QStringLiteral("Action_VerificarXml"));
    Action_Fechar = barra->addAction(QStringLiteral("&Fechar"));
    v->addWidget(barra);
    auto *f = new QFormLayout;
    auto campo = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        return e;
    };
    Edit_Filial = campo("Edit_Filial");
    Edit_NumeroDoLote = campo("Edit_NumeroDoLote");
    Edit_ErroSefaz = campo("Edit_ErroSefaz");
    Edit_DataHoraDeEnvio = campo("Edit_DataHoraDeEnvio");
    f->addRow(QStringLiteral("Filial"), Edit_Filial);
    f->addRow(QString::fromUtf8("Número do Lote"), Edit_NumeroDoLote);
    f->addRow(QStringLiteral("Erro SEFAZ"), Edit_ErroSefaz);
    f->addRow(QString::fromUtf8("Data Último Envio do Lote"), Edit_DataHoraDeEnvio);
    v->addLayout(f);
    v->addWidget(new QLabel(QStringLiteral("Texto do XML referente ao lote com problema"), this));
    Memo_Xml = new QPlainTextEdit(this);
    Memo_Xml->setObjectName(QStringLiteral("Memo_Xml"));
    Memo_Xml->setReadOnly(true);
    Memo_Xml->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Xml->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Xml->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(Memo_Xml, 1);
    connect(Action_VerificarXml, &QAction::triggered, this, &TForm_FalhaNoSchema::VerificarXml);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
}

// Can be called again on an open viewer: every field is rewritten, and a batch without a failure
// leaves them all blank.
void TForm_FalhaNoSchema::carrega(const QString &filial, const QString &lote, const QString &sped)
{
    // Closed before the parameters change, so that open runs the query again with the new ones.
    ClientDataSet_Lote->close();
    ClientDataSet_Lote->setParam(QStringLiteral("Sped"), sped.trimmed());
    ClientDataSet_Lote->setParam(QStringLiteral("FilialLancamento"), filial.trimmed());
    ClientDataSet_Lote->setParam(QStringLiteral("NumeroDoLote"), lote.trimmed());
    ClientDataSet_Lote->open();
    data::ClientDataSet &ds = *ClientDataSet_Lote;
    Edit_Filial->setText(fnsTexto(ds, "FilialLancamento"));
    Edit_NumeroDoLote->setText(fnsTexto(ds, "NumeroDoLote"));
    const QString codigo = fnsTexto(ds, "CodigoDoErroCte");
    // The code 999 with the description "Texto" shows as "999 - Texto"; without a code the field
    // stays empty instead of showing a lone dash.
    Edit_ErroSefaz->setText(codigo.isEmpty() ? QString() : codigo + QStringLiteral(" - ") + fnsTexto(ds, "DescricaoDoErro"));
    const data::Field *envio = ds.findField(QStringLiteral("DataHoraDeEnvio"));
    Edit_DataHoraDeEnvio->setText(envio && !ds.isEmpty() && !envio->isNull()
                                      ? envio->value().toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                      : QString());
    const QString xml = fnsTexto(ds, "XMLComFalha");
    // The memo holds the formatted text, and VerificarXml sends on exactly that, so line numbers
    // in the validation result refer to the lines seen here.
    Memo_Xml->setPlainText(xml.isEmpty() ? QString() : fiscal::FormatarXml(xml));
}

void TForm_FalhaNoSchema::VerificarXml()
{
    // Copied first, because the page opened next tells the user to paste the XML into the
    // validator.
    QApplication::clipboard()->setText(Memo_Xml->toPlainText());
    abreVerificaXML(Memo_Xml->toPlainText());
}

TForm_FalhaNoSchema *abreFalhaNoSchema(const QString &filial, const QString &lote, const QString &sped,
                                       remote::ConnectionBroker *operacional)
{
    // `operacional` matters only when a window is created; one already open keeps the connection
    // it was built with.
    TForm_FalhaNoSchema *t = fnsAberta<TForm_FalhaNoSchema>("Form_FalhaNoSchema");
    if (t) {
        fnsTrazParaFrente(t);
    } else {
        t = new TForm_FalhaNoSchema(operacional);
        t->show();
    }
    t->carrega(filial, lote, sped);
    return t;
}

QString pastaDeEsquemasDoLote(const QString &xml)
{
    // Stays empty when the text does not parse. The exception can be dropped here because
    // errosDeEsquema parses the same text again and returns the message.
    QString versao;
    try {
        versao = xml::Document::parse(xml).root().attribute(QStringLiteral("versao")).trimmed();
    } catch (const std::exception &) {
    }
    // the folder where the CT-e component lays each layout's schemas (Esquemas/<version>),
    // laid now when missing, so a fresh installation checks locally too
    fiscal::InstalarArquivosDoCTe();
    // An XML with versao="3.00" gives Esquemas/3.00 under the installation.
    return QDir(os::installSubFolder(QStringLiteral("Esquemas"))).filePath(versao);
}

// Problems come back as lines of the list, not as exceptions: a parse error, a missing schema or
// the validator's own findings. An empty list therefore means the validation ran and found
// nothing.
QStringList errosDeEsquema(const QString &xml, const QString &pastaDeEsquemas)
{
    QString versao;
    try {
        versao = xml::Document::parse(xml).root().attribute(QStringLiteral("versao")).trimmed();
    } catch (const std::exception &e) {
        return {QString::fromUtf8(e.what())};
    }
    // the batch's schema: "enviCte_v1.03.xsd" up to 1.04, "enviCTe_v2.00.xsd" after
    const QStringList arquivos = QDir(pastaDeEsquemas).entryList({QStringLiteral("envicte_v%1.xsd").arg(versao)}, QDir::Files);
    // Qt's name filters ignore case by default, so the lower-case pattern finds both spellings:
    // for version 2.00, "envicte_v2.00.xsd" matches "enviCTe_v2.00.xsd". A folder that does not
    // exist also gives an empty list and ends here.
    if (arquivos.isEmpty())
        return {QString::fromUtf8("Esquema do lote da versão %1 não encontrado em %2").arg(versao, pastaDeEsquemas)};
    QStringList erros;
    try {
        fiscal::Utilitarios().ValidateSchema(xml, kNamespaceCte, QDir(pastaDeEsquemas).filePath(arquivos.first()), &erros);
    } catch (const std::exception &e) {
        // The validator may have filled the list before throwing; its detailed lines are then
        // kept, and the exception's text is used only when there are none.
        if (erros.isEmpty())
            erros << QString::fromUtf8(e.what());
    }
    return erros;
}

QString enderecoDoValidador()
{
    // the address goes to the desktop's opener: only a web page over https is taken from the
    // setting (a file, a script or a local program would run on the workstation)
    const QString ajuste = qEnvironmentVariable("CARROVELOX_VALIDADOR_CTE").trimmed();
    // Strict mode rejects a malformed address instead of repairing it. An unset variable gives an
    // empty URL, which is not valid, so the default is returned.
    const QUrl url(ajuste, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return ajuste;
    return QStringLiteral("https://dfe-portal.svrs.rs.gov.br/Cte/ValidadorXml");
}

// Only builds the page; opening the browser and running verifica are left to whoever creates it,
// as abreVerificaXML and the registered screen do.
TForm_VerificaXML::TForm_VerificaXML(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_VerificaXML"));
    setWindowTitle(QString::fromUtf8("Verificação de XML"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 420);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto *barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Action_Fechar = barra->addAction(QStringLiteral("&Fechar"));
    v->addWidget(barra);
    Label_Instrucao = new QLabel(this);
    Label_Instrucao->setObjectName(QStringLiteral("Label_Instrucao"));
    Label_Instrucao->setWordWrap(true);
    Label_Instrucao->setText(QString::fromUtf8("O validador de CT-e da SEFAZ-RS foi aberto no navegador: %1\nO XML do lote está na área de "
                                               "transferência: cole-o (Ctrl+V) no campo do validador.")
                                 .arg(enderecoDoValidador()));
    v->addWidget(Label_Instrucao);
    v->addWidget(new QLabel(QString::fromUtf8("Validação local contra os esquemas oficiais"), this));
    Memo_Resultado = new QPlainTextEdit(this);
    Memo_Resultado->setObjectName(QStringLiteral("Memo_Resultado"));
    Memo_Resultado->setReadOnly(true);
    Memo_Resultado->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(Memo_Resultado, 1);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
}

void TForm_VerificaXML::verifica(const QString &xml)
{
    // A folder set in the member replaces the version's own, and pastaDeEsquemasDoLote is then not
    // called, so no schemas are laid in the installation.
    const QStringList erros = errosDeEsquema(xml, pastaDeEsquemas.isEmpty() ? pastaDeEsquemasDoLote(xml) : pastaDeEsquemas);
    Memo_Resultado->setPlainText(erros.isEmpty() ? QStringLiteral("Nenhum erro de esquema encontrado.") : erros.join(u'\n'));
}

void TForm_VerificaXML::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // The modifiers must be exactly Ctrl: Ctrl+Shift+K goes on to the base class.
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

TForm_VerificaXML *abreVerificaXML(const QString &xml)
{
    if (TForm_VerificaXML *aberta = fnsAberta<TForm_VerificaXML>("Form_VerificaXML")) {
        fnsTrazParaFrente(aberta);
        return aberta;
    }
    auto *t = new TForm_VerificaXML;
    // Opened here and not in the constructor, so an already open page, returned above, does not
    // start the browser again.
    shell::abreEndereco(QUrl(enderecoDoValidador()));
    t->show();
    t->verifica(xml);
    return t;
}

void registraTelasDeFalhaNoSchema()
{
    // Opened by name there is no batch at hand, so the text to validate comes from the clipboard.
    // The viewer of failures is not registered here, as it needs a branch and a batch from its
    // caller.
    ui::registerScreen(QStringLiteral("TForm_VerificaXML"), [] {
        auto *t = new TForm_VerificaXML;
        shell::abreEndereco(QUrl(enderecoDoValidador()));
        t->verifica(QApplication::clipboard()->text());
        return t;
    });
}

} // namespace cv::cte
