#pragma once
// What the campaign screens share beyond their statements: tool-bar buttons and reading a field.

#include "platform/remote/RemoteCall.h"

#include <QList>
#include <QString>
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

// A text button of a screen's tool bar, named for tests, running `acao` when clicked.
QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const char *texto, std::function<void()> acao);
// A field of the current row, trimmed; empty when the set is closed, empty or lacks it.
QString textoDoCampo(const data::ClientDataSet *ds, const char *nome);
// The current row's campaign as the screens head it: number, " - ", name.
QString campanhaDoCampo(const data::ClientDataSet *ds);
// A campaign number field of ten characters, named `nome`.
QLineEdit *campoDaCampanha(QWidget *tela, const char *nome = "Edit_CodigoDaCampanha");
// The search row: the label, the number field and "Consultar", left-aligned.
QHBoxLayout *linhaDaConsulta(QWidget *tela, const char *rotulo, QLineEdit *&numero, QPushButton *&consultar);
// A campaign number field: left-filled to ten digits; false after `mensagem`, with the focus
// back in it, for a text that is not a number. An empty field stays empty.
bool numeroDaCampanha(QLineEdit *campo, const QString &mensagem);
// Escape closes `tela`, F10 and F11 move through `lista` (when given), Ctrl+K captures the screen.
void teclasDaTela(QWidget *tela, data::ClientDataSet *lista);
// A campaign method under its wait window, which closes whatever happens, with a by-reference
// reason appended to `args`: the server's result, its reason shown when it refused; an error
// raised is shown and ends the action.
// A search's client typed by name, resolved to its CNPJ when the field is left: at least three
// characters; one client found is taken, several go to `escolhe` (text, title) for the CNPJ;
// the field then shows the client's name. False, with the focus back in the field, otherwise.
using EscolheCliente = std::function<QString(const QString &texto, const QString &titulo)>;
bool clienteDaPesquisa(remote::ConnectionBroker *comercial, QLineEdit *campo, const EscolheCliente &escolhe, QString &cnpj);
bool chamaMetodoDaCampanha(remote::ConnectionBroker *comercial, const char *metodo, const QString &espera, QList<remote::Arg> args);

} // namespace cv::sales
