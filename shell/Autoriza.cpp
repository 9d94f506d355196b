/*
 * Asks for a login and password in a modal dialog and sends them, with a right and a title, to the
 * server for a decision. SolicitaAutorizacao creates the form on its own stack, so the typed text
 * can still be read once the modal loop has ended, and turns a cancel or a refusal into "NOK".
 */
#include "shell/Autoriza.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Cifras.h"
#include "shell/Conexao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::shell {

namespace {
// textEdited fires only for the user's own typing, so the setText inside does not trigger it
// again. setText moves the cursor to the end: typing x after the A of "ABC" would leave it at 4
// instead of 2, hence the saved position.
void maiusculas(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
}
} // namespace

TForm_Autoriza::TForm_Autoriza(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Autoriza"));
    setWindowTitle(QStringLiteral("Autorização"));
    // With CustomizeWindowHint only the listed hints apply, so the title bar has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Edit_Login = new QLineEdit(this);
    Edit_Login->setObjectName(QStringLiteral("Edit_Login"));
    maiusculas(Edit_Login);
    MaskEdit_Senha = new QLineEdit(this);
    MaskEdit_Senha->setObjectName(QStringLiteral("MaskEdit_Senha"));
    MaskEdit_Senha->setEchoMode(QLineEdit::Password);
    maiusculas(MaskEdit_Senha);
    BitBtn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    BitBtn_Ok = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Ok->setDefault(true);
    connect(BitBtn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Usuário"), Edit_Login);
    form->addRow(QStringLiteral("Senha"), MaskEdit_Senha);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BitBtn_Cancelar);
    b->addWidget(BitBtn_Ok);
    auto *l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addLayout(b);
}

QString SolicitaAutorizacao(const QString &Titulo, const QString &Direito)
{
    TForm_Autoriza tela;
    tela.setWindowTitle(Titulo.trimmed());
    if (ui::runModal(tela) != QDialog::Accepted)
        return QStringLiteral("NOK");
    const QString credencial = CredencialEmbaralhada(tela.Edit_Login->text(), tela.MaskEdit_Senha->text()).left(200);
    const QString r = dmConexao().ConnectionBroker_Acesso->appServer()
                          .call(QStringLiteral("AutorizaOperacao"), {credencial, Direito.trimmed(), Titulo.trimmed()})
                          .toString();
    // Only this answer is translated and explained; any other text, an empty one included, reaches
    // the caller unchanged.
    if (r == QLatin1String("NEGADO")) {
        ui::showMessage(QStringLiteral("Acesso Negado! Login ou Senha Inválida..."));
        return QStringLiteral("NOK");
    }
    return r;
}

} // namespace cv::shell
