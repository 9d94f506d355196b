/*
 * Builds and drives the window that mails one CT-e, and holds the free functions that format its
 * key, message and recipient list. EnviaCTePorEmail finds or creates the window and calls carrega,
 * which opens the dataset by branch and control number and fills the widgets from its row. From
 * then on the dataset row and the widgets are the shared state: the actions read the row, while
 * Enviar also takes recipients, subject and message from the screen. Enviar prepares the
 * attachments first and calls the server last, so a failed attachment means that nothing is sent.
 * The constructor must have run in full before carrega, because it creates the dataset, the
 * widgets and the DACTE helpers.
 */
#include "cte/EnvioCTeEmail.h"

#include "cte/AcoesDoDacte.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

const char16_t *const kProblemaNoPdfDoEmail = u"Houve um problema na geração do arquivo PDF...O e-mail não poderá ser enviado";
const char16_t *const kProblemaNoXmlDoEmail = u"Houve um problema na geração do arquivo XML...O e-mail não poderá ser enviado";

// The field is read-only rather than disabled, so its text can still be selected and copied.
QLineEdit *somenteLeituraDoEmail(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

QCheckBox *caixaDeEmail(QWidget *pai, const char *nome)
{
    auto *c = new QCheckBox(QStringLiteral("e-mail"), pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// A text file written whole, or false.
bool gravaTextoDoCTe(const QString &arquivo, const QString &texto)
{
    // Truncate replaces an earlier file of the same name. The Text flag is left out, so line
    // endings reach the disk exactly as the caller gave them.
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Encoded before writing because the success test compares bytes, and an accented letter takes
    // more than one byte in UTF-8. The flush is part of the result, since a full disk may only
    // show when buffered data is written out.
    const QByteArray dados = texto.toUtf8();
    return f.write(dados) == dados.size() && f.flush();
}

} // namespace

// Steps through offsets 0, 4 ... 40 whatever the length of the key. mid() past the end gives an
// empty string, so a short key still yields eleven groups, and an empty one yields just ten dots.
// Characters after the 44th are dropped.
QString chaveComPontos(const QString &chave)
{
    QStringList grupos;
    for (int i = 0; i < 44; i += 4)
        grupos << chave.mid(i, 4);
    return grupos.join(QLatin1Char('.'));
}

// The attachment line has three wordings, and the last branch also takes the case of neither box
// ticked, so callers have to make sure that one is. The cut to 25 includes the "Fone " prefix of 5
// characters, which leaves 20 for the number itself.
QStringList mensagemDoEmailDoCTe(const QString &numero, bool xml, bool pdf, const QString &fone)
{
    QString anexo;
    if (xml && pdf)
        anexo = QString::fromUtf16(u"Segue Anexo o arquivo XML e o DACTE em formato PDF do CT-e nº ") + numero;
    else if (pdf)
        anexo = QString::fromUtf16(u"Segue Anexo o arquivo DACTE em formato PDF do CT-e nº ") + numero;
    else
        anexo = QString::fromUtf16(u"Segue Anexo o arquivo XML do CT-e nº ") + numero;
    return {QStringLiteral("Olá, tudo bem? "), anexo, QString::fromUtf16(u"Qualquer dúvida, entre em contato conosco no "),
            QString::fromUtf16(u"SAC - Serviço de Atendimento ao Cliente "), (QStringLiteral("Fone ") + fone).left(25)};
}

// A ticked party with no address still adds an empty entry: sender "A" and a blank recipient give
// "A;". The result can therefore be non-empty and hold no address, which is why Enviar tests the
// parts and not the string.
QString destinatariosDoCTe(const DestinatariosDoCTe &d)
{
    QStringList lista;
    const QList<QPair<bool, QString>> partes{{d.remetente, d.emailRemetente},
                                             {d.destinatario, d.emailDestinatario},
                                             {d.tomador, d.emailTomador},
                                             {d.outros, d.emailOutros}};
    for (const auto &p : partes)
        if (p.first)
            lista << p.second.trimmed();
    return lista.join(QLatin1Char(';'));
}

// Connects to the server first, then builds the widgets, then the DACTE helpers, and wires the
// signals last. No CT-e is loaded here; the fields stay empty until carrega runs.
TForm_EnvioCTeEmail::TForm_EnvioCTeEmail(remote::ConnectionBroker *operacional)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form_EnvioCTeEmail"));
    setWindowTitle(QStringLiteral("Envio de CT-e por e-mail"));
    // Closing the window also destroys it, so a pointer to the form must not be used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(780, 760);

    shell::MostraProcessa(QStringLiteral("Aguardo...Acessando Base de Dados do CT-e"));
    try {
        // The waiting box has to be closed on both paths. Without the catch, a failed connection
        // would leave it on screen while the exception travels to the caller.
        m_operacional = tela::brokerOperacional(operacional);
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();

    ClientDataSet_CTeEmail = new data::ClientDataSet(this);
    ClientDataSet_CTeEmail->setObjectName(QStringLiteral("ClientDataSet_CTeEmail"));
    ClientDataSet_CTeEmail->setRemoteServer(m_operacional);
    ClientDataSet_CTeEmail->setProviderName(QStringLiteral("DataSetProvider_CTeEmail"));

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto *barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto acao = [&](const char *nome, const QString &texto) {
        QAction *a = barra->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    Action_Enviar = acao("Action_Enviar", QStringLiteral("Enviar e-mail"));
    Action_Dacte = acao("Action_Dacte", QStringLiteral("DACTE"));
    Action_GerarPdf = acao("Action_GerarPdf", QStringLiteral("Gerar PDF"));
    Action_CopiaXml = acao("Action_CopiaXml", QString::fromUtf16(u"Obter uma Cópia do XML do CT-e"));
    Action_Ajuda = acao("Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = acao("Action_Fechar", QStringLiteral("&Fechar"));
    v->addWidget(barra);

    auto *grupoCte = new QGroupBox(QStringLiteral("CT-e"), this);
    auto *gc = new QGridLayout(grupoCte);
    Edit_Conhecimento = somenteLeituraDoEmail(grupoCte, "Edit_Conhecimento");
    Edit_Emissao = somenteLeituraDoEmail(grupoCte, "Edit_Emissao");
    Label_Chave = new QLabel(grupoCte);
    Label_Chave->setObjectName(QStringLiteral("Label_Chave"));
    Label_Chave->setTextInteractionFlags(Qt::TextSelectableByMouse);
    gc->addWidget(new QLabel(QStringLiteral("CT-e"), grupoCte), 0, 0);
    gc->addWidget(Edit_Conhecimento, 0, 1);
    gc->addWidget(new QLabel(QString::fromUtf16(u"Emissão"), grupoCte), 0, 2);
    gc->addWidget(Edit_Emissao, 0, 3);
    gc->addWidget(Label_Chave, 1, 0, 1, 4);
    v->addWidget(grupoCte);

    // Builds one party's group. The last four parameters are references to the member pointers, so
    // the call itself fills in Edit_Remetente, CheckBox_Remetente and so on; the other methods
    // rely on those being set.
    auto parte = [&](const QString &titulo, const char *nome, const char *caixa, const char *email, const char *contato,
                     QLineEdit *&eNome, QCheckBox *&cCaixa, QLineEdit *&eEmail, QLineEdit *&eContato) {
        auto *g = new QGroupBox(titulo, this);
        auto *l = new QGridLayout(g);
        eNome = somenteLeituraDoEmail(g, nome);
        cCaixa = caixaDeEmail(g, caixa);
        eEmail = somenteLeituraDoEmail(g, email);
        eContato = somenteLeituraDoEmail(g, contato);
        l->addWidget(eNome, 0, 0, 1, 3);
        l->addWidget(cCaixa, 1, 0);
        l->addWidget(eEmail, 1, 1);
        l->addWidget(eContato, 1, 2);
        v->addWidget(g);
    };
    parte(QStringLiteral("Remetente"), "Edit_Remetente", "CheckBox_Remetente", "Edit_EmailRemetente", "Edit_NomeRemetente",
          Edit_Remetente, CheckBox_Remetente, Edit_EmailRemetente, Edit_NomeRemetente);
    parte(QString::fromUtf16(u"Destinatário"), "Edit_Destinatario", "CheckBox_Destinatario", "Edit_EmailDestinatario",
          "Edit_NomeDestinatario", Edit_Destinatario, CheckBox_Destinatario, Edit_EmailDestinatario, Edit_NomeDestinatario);
    parte(QString::fromUtf16(u"Tomado do Serviço"), "Edit_Tomador", "CheckBox_Tomador", "Edit_EmailTomador", "Edit_NomeTomador",
          Edit_Tomador, CheckBox_Tomador, Edit_EmailTomador, Edit_NomeTomador);

    auto *grupoOutros = new QGroupBox(QString::fromUtf16(u"Outros Destinatários do e-mail"), this);
    auto *go = new QGridLayout(grupoOutros);
    CheckBox_Outros = caixaDeEmail(grupoOutros, "CheckBox_Outros");
    Edit_EmailOutros = new QLineEdit(grupoOutros);
    Edit_EmailOutros->setObjectName(QStringLiteral("Edit_EmailOutros"));
    // Matches the unticked CheckBox_Outros at the start; the toggled handler below keeps the two
    // in step afterwards.
    Edit_EmailOutros->setEnabled(false);
    go->addWidget(CheckBox_Outros, 0, 0);
    go->addWidget(Edit_EmailOutros, 0, 1);
    go->addWidget(new QLabel(QString::fromUtf16(u"Para mais de um endereço, separe-os com \";\""), grupoOutros), 1, 1);
    v->addWidget(grupoOutros);

    CheckBox_Xml = new QCheckBox(QStringLiteral("Enviar o arquivo XML do CT-e"), this);
    CheckBox_Xml->setObjectName(QStringLiteral("CheckBox_Xml"));
    CheckBox_Pdf = new QCheckBox(QStringLiteral("Enviar o arquivo PDF do CT-e"), this);
    CheckBox_Pdf->setObjectName(QStringLiteral("CheckBox_Pdf"));
    CheckBox_Xml->setChecked(true);
    CheckBox_Pdf->setChecked(true);
    auto *anexos = new QHBoxLayout;
    anexos->addWidget(CheckBox_Xml);
    anexos->addWidget(CheckBox_Pdf);
    anexos->addStretch();
    v->addLayout(anexos);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The read-only memos hold formatted XML, so wrapping is turned off to keep one element per
    // line and its indentation readable.
    auto memo = [&](const char *nome, bool leitura) {
        auto *m = new QPlainTextEdit(PageControl);
        m->setObjectName(QLatin1String(nome));
        m->setReadOnly(leitura);
        if (leitura)
            m->setLineWrapMode(QPlainTextEdit::NoWrap);
        return m;
    };
    Memo_XmlCTe = memo("Memo_XmlCTe", true);
    Memo_XmlCancelado = memo("Memo_XmlCancelado", true);
    auto *aba = new QWidget(PageControl);
    auto *am = new QVBoxLayout(aba);
    Edit_Assunto = new QLineEdit(aba);
    Edit_Assunto->setObjectName(QStringLiteral("Edit_Assunto"));
    Memo_Mensagem = new QPlainTextEdit(aba);
    Memo_Mensagem->setObjectName(QStringLiteral("Memo_Mensagem"));
    Memo_Mensagem->setMinimumHeight(110);
    am->addWidget(new QLabel(QStringLiteral("Assunto"), aba));
    am->addWidget(Edit_Assunto);
    am->addWidget(new QLabel(QStringLiteral("Mensagem"), aba));
    am->addWidget(Memo_Mensagem, 1);
    PageControl->addTab(Memo_XmlCTe, QStringLiteral("XML CT-e"));
    PageControl->addTab(Memo_XmlCancelado, QStringLiteral("XML CT-e Cancelado"));
    PageControl->addTab(aba, QStringLiteral("Editar Mensagem de e-mail"));
    v->addWidget(PageControl, 1);

    // AcoesDoDacte receives this component by reference, so the component must be created and
    // prepared first and must outlive it. The member order in the class ensures the latter:
    // m_acoes is declared after m_cte and is destroyed before it.
    m_cte = std::make_unique<fiscal::TfdCTe>();
    preparaDacte(*m_cte, TelaDoDacte::Email);
    m_acoes = std::make_unique<AcoesDoDacte>(TelaDoDacte::Email, *m_cte, m_operacional);
    PageControl->setCurrentWidget(Memo_XmlCTe);

    // clicked, unlike toggled, is emitted for the user's action and not for setChecked.
    // AoClicarAnexo can therefore tick both boxes again without calling itself.
    connect(CheckBox_Xml, &QCheckBox::clicked, this, &TForm_EnvioCTeEmail::AoClicarAnexo);
    connect(CheckBox_Pdf, &QCheckBox::clicked, this, &TForm_EnvioCTeEmail::AoClicarAnexo);
    connect(CheckBox_Outros, &QCheckBox::toggled, this, [this](bool marcado) {
        Edit_EmailOutros->setEnabled(marcado);
        if (marcado)
            Edit_EmailOutros->setFocus();
    });
    // The address edit keeps lower case, as typed addresses go out.
    connect(Edit_EmailOutros, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toLower()) {
            // setText moves the cursor to the end, so its position is saved and put back;
            // otherwise a capital typed in the middle of an address would make the cursor jump.
            // setText does not emit textEdited, so this handler is not entered again.
            const int pos = Edit_EmailOutros->cursorPosition();
            Edit_EmailOutros->setText(t.toLower());
            Edit_EmailOutros->setCursorPosition(pos);
        }
    });
    connect(Action_Enviar, &QAction::triggered, this, &TForm_EnvioCTeEmail::Enviar);
    connect(Action_Dacte, &QAction::triggered, this, &TForm_EnvioCTeEmail::Visualizar);
    connect(Action_GerarPdf, &QAction::triggered, this, &TForm_EnvioCTeEmail::GerarPdf);
    connect(Action_CopiaXml, &QAction::triggered, this, &TForm_EnvioCTeEmail::CopiaDoXml);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);

    // Centred over the main window.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *principal = qobject_cast<QMainWindow *>(w); principal && principal->isVisible()) {
            // Subtracting the window's own centre turns the target centre into a top-left corner.
            // For a main window of 1000x800 at (100, 50) the centre is (599, 449); this 780x760
            // window has its centre at (389, 379), so it goes to (210, 70). With no visible main
            // window the position is left to the system.
            move(principal->geometry().center() - rect().center());
            break;
        }
}

// Defined here and not in the header because the unique_ptr members point to types that are only
// forward-declared there, and deleting them needs the full definitions.
TForm_EnvioCTeEmail::~TForm_EnvioCTeEmail() = default;

// Gives an empty string alike for a closed dataset, no row, an unknown field name and a blank
// value. Callers can use it without checks but cannot tell these cases apart, so a misspelt name
// shows up only as an empty field.
QString TForm_EnvioCTeEmail::campo(const char *nome) const
{
    const data::Field *f = ClientDataSet_CTeEmail->active() && !ClientDataSet_CTeEmail->isEmpty()
                               ? ClientDataSet_CTeEmail->findField(QLatin1String(nome))
                               : nullptr;
    return f ? f->asString().trimmed() : QString();
}

// Closes the dataset before setting the parameters, so that open() fetches the new CT-e. On a
// reload the subject and message are rebuilt and typed changes to them are lost, while the ticked
// boxes and the typed extra addresses stay as they were. If no row is found, the row's fields go
// blank instead of keeping the previous CT-e.
void TForm_EnvioCTeEmail::carrega(const QString &filialLancamento, const QString &controle)
{
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando CT-e"));
    try {
        ClientDataSet_CTeEmail->close();
        ClientDataSet_CTeEmail->setParam(QStringLiteral("FilialLancamento"), filialLancamento.trimmed());
        ClientDataSet_CTeEmail->setParam(QStringLiteral("Controle"), controle.trimmed());
        ClientDataSet_CTeEmail->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    Edit_Conhecimento->setText(campo("Conhecimento"));
    // Read from the field itself instead of through campo, because the date is needed as a value
    // to format it as day/month/year. A missing row, field or value leaves the edit empty.
    const data::Field *emissao = ClientDataSet_CTeEmail->isEmpty() ? nullptr : ClientDataSet_CTeEmail->findField(QStringLiteral("DataDeEmissao"));
    Edit_Emissao->setText(emissao && !emissao->isNull() ? emissao->value().toDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    Edit_Remetente->setText(campo("Remetente"));
    Edit_Destinatario->setText(campo("Destinatario"));
    Edit_Tomador->setText(campo("Tomador"));
    Edit_EmailRemetente->setText(campo("RemetenteEmail"));
    Edit_EmailDestinatario->setText(campo("DestinatarioEmail"));
    Edit_EmailTomador->setText(campo("TomadorEmail"));
    Edit_NomeRemetente->setText(campo("RemetenteNome"));
    Edit_NomeDestinatario->setText(campo("DestinatarioNome"));
    Edit_NomeTomador->setText(campo("TomadorNome"));
    const QString xml = campo("XML_Cte"), cancelado = campo("XML_CTeCancelada");
    // Formatting is for display only: Enviar writes the XML from the dataset field, not from this
    // memo. An empty value skips the formatter.
    Memo_XmlCTe->setPlainText(xml.isEmpty() ? QString() : fiscal::FormatarXml(xml));
    Memo_XmlCancelado->setPlainText(cancelado.isEmpty() ? QString() : fiscal::FormatarXml(cancelado));
    Label_Chave->setText(chaveComPontos(campo("DACTE")));
    Edit_Assunto->setText(QStringLiteral("Envio do CT-e ") + campo("Conhecimento"));
    montaMensagem();
}

// Replaces the whole text, so a message edited by hand is lost whenever an attachment box is
// clicked or a CT-e is loaded.
void TForm_EnvioCTeEmail::montaMensagem()
{
    Memo_Mensagem->setPlainText(
        mensagemDoEmailDoCTe(campo("Conhecimento"), CheckBox_Xml->isChecked(), CheckBox_Pdf->isChecked(), shell::Config().Fone)
            .join(QLatin1Char('\n')));
}

void TForm_EnvioCTeEmail::AoClicarAnexo()
{
    // Clearing the last ticked box brings both back: with XML already off, clicking PDF off ends
    // with XML and PDF on. The message is rebuilt afterwards so that it matches the final state.
    if (!CheckBox_Xml->isChecked() && !CheckBox_Pdf->isChecked()) {
        ui::showMessage(QString::fromUtf16(u"É preciso escolher pelo menos uma das duas opções..."));
        CheckBox_Xml->setChecked(true);
        CheckBox_Pdf->setChecked(true);
    }
    montaMensagem();
}

// Reads the boxes and edits as they stand at the moment of the call; an address whose box is not
// ticked is ignored even if it is filled in.
QString TForm_EnvioCTeEmail::destinatarios() const
{
    DestinatariosDoCTe d;
    d.remetente = CheckBox_Remetente->isChecked();
    d.destinatario = CheckBox_Destinatario->isChecked();
    d.tomador = CheckBox_Tomador->isChecked();
    d.outros = CheckBox_Outros->isChecked();
    d.emailRemetente = Edit_EmailRemetente->text();
    d.emailDestinatario = Edit_EmailDestinatario->text();
    d.emailTomador = Edit_EmailTomador->text();
    d.emailOutros = Edit_EmailOutros->text();
    return destinatariosDoCTe(d);
}

// Each check or preparation step that fails shows its message and returns with the window still
// open, so the user can correct it and try again. Only a successful server call closes the window.
void TForm_EnvioCTeEmail::Enviar()
{
    // AoClicarAnexo reacts only to clicks, so boxes changed by code could reach this point both
    // unticked.
    if (!CheckBox_Xml->isChecked() && !CheckBox_Pdf->isChecked()) {
        ui::showMessage(QStringLiteral("É preciso escolher pelo menos um tipo de arquivo a ser enviado, XML ou PDF."));
        return;
    }
    // Three ticked parties without addresses give ";;". The test below drops the empty parts and
    // trims the rest, so that string, and one such as " ; ", count as no recipient.
    const QString para = destinatarios();
    // Nothing goes out, and nothing is written, without an address to send to.
    if (para.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QString()).trimmed().isEmpty()) {
        ui::showMessage(QString::fromUtf16(u"Informe pelo menos um destinatário do e-mail."));
        return;
    }
    const QString numero = campo("Conhecimento");
    // Stays empty when the PDF box is not ticked, and is then passed to the server as an empty
    // byte array.
    QByteArray pdf;
    if (CheckBox_Pdf->isChecked()) {
        shell::MostraProcessa(QString::fromUtf16(u"Gerando arquivo PDF do CT-e nº ") + numero);
        // An empty path, a file that cannot be opened and a file with no content all leave pdf
        // empty, so the single test after the read covers every one of them.
        const QString arquivo = m_acoes->exportaPdf(*ClientDataSet_CTeEmail);
        QFile f(arquivo);
        if (!arquivo.isEmpty() && f.open(QIODevice::ReadOnly))
            pdf = f.readAll();
        shell::FechaProcessa();
        if (pdf.isEmpty()) {
            ui::showMessage(QString::fromUtf16(kProblemaNoPdfDoEmail));
            return;
        }
    }
    if (CheckBox_Xml->isChecked()) {
        shell::MostraProcessa(QString::fromUtf16(u"Gerando arquivo XML do CT-e nº ") + numero);
        // The XML is saved under the installation folder, in a file named after the key, so
        // sending the same CT-e again overwrites it. The server call carries neither this file nor
        // its path, only "SIM" or "NAO", yet a failed write still stops the sending.
        const QString pasta = QDir(os::installFolder()).filePath(QStringLiteral("XML_CTe"));
        // mkpath also succeeds when the folder already exists, and the file is tried only if it
        // does. campo trims the XML, so the added "\r\n" is the only line ending after the last
        // tag.
        const bool gravou = QDir().mkpath(pasta)
                            && gravaTextoDoCTe(QDir(pasta).filePath(campo("DACTE") + QStringLiteral("-cte.xml")),
                                               campo("XML_Cte") + QStringLiteral("\r\n"));
        shell::FechaProcessa();
        if (!gravou) {
            ui::showMessage(QString::fromUtf16(kProblemaNoXmlDoEmail));
            return;
        }
    }
    shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
    try {
        // The arguments go by position, so their order is part of the agreement with the server:
        // branch, control number, recipients, subject, message, XML flag, PDF bytes. Subject and
        // message are taken from the edits, so the user's changes are what is sent.
        m_operacional->appServer().call(QStringLiteral("EnviaCTePorEmail"),
                                        {campo("FilialLancamento"), campo("Controle"), para, Edit_Assunto->text(),
                                         Memo_Mensagem->toPlainText(),
                                         CheckBox_Xml->isChecked() ? QStringLiteral("SIM") : QStringLiteral("NAO"), QVariant(pdf)});
    } catch (const data::RemoteError &e) {
        // The waiting box is closed before the message appears, here and in the handler below, so
        // the two are not on screen together.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    ui::showMessage(QStringLiteral("e-mail do CT-e enviado eom sucesso..."));
    close();
}

// The dataset is handed over on each call and not kept by m_acoes's constructor, so this and the
// two actions below work on the row carrega loaded last.
void TForm_EnvioCTeEmail::Visualizar()
{
    m_acoes->visualizar(*ClientDataSet_CTeEmail);
}

void TForm_EnvioCTeEmail::GerarPdf()
{
    m_acoes->gerarPdf(*ClientDataSet_CTeEmail);
}

void TForm_EnvioCTeEmail::CopiaDoXml() { m_acoes->copiaDoXml(*ClientDataSet_CTeEmail); }

// Keeps to a single visible window: a second call loads the new CT-e into the open one. The broker
// passed in is used only when a window is created; an open one keeps its own. The returned pointer
// is valid until the window is closed.
TForm_EnvioCTeEmail *EnviaCTePorEmail(const QString &filialLancamento, const QString &controle, remote::ConnectionBroker *operacional)
{
    TForm_EnvioCTeEmail *tela = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<TForm_EnvioCTeEmail *>(w); t && t->isVisible())   // a closed one is on its way out
            tela = t;
    if (!tela)
        tela = new TForm_EnvioCTeEmail(operacional);
    // Loaded before it is shown, so a new window does not appear with empty fields. If loading
    // throws, show() is not reached and the caller gets the exception.
    tela->carrega(filialLancamento, controle);
    tela->show();
    // A reused window is already visible, so show() alone would not bring it in front of the
    // others.
    tela->raise();
    return tela;
}

} // namespace cv::cte
