#pragma once
// The users' and profiles' registers search through a server method that sets their provider's
// query for the session (the typed text never becomes SQL), then reopen.

#include <QString>
#include <QStringList>

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui {
class DBLookupComboBox;
class RegisterScreen;
}

namespace cv::launcher {

// Calls `metodo` with the typed text and reopens the screen's dataset; false (after a message)
// when the server refuses or a typed text finds nothing.
bool abreConsulta(ui::RegisterScreen &tela, remote::ConnectionBroker *licenca, const QString &metodo, const QString &texto,
                  const QString &naoCadastrado);

// Makes `campos` typeable only while a new row is inserted (a saved row's key stays as it is),
// through the fields' read-only flag, which the data controls follow.
void somenteNaInclusao(ui::RegisterScreen &tela, const QStringList &campos);

// The row's `Filial` chosen by the branch's Sigla from `sql` (read through the generic provider,
// with the parameter `nome` = `valor` when a name is given), placed first on the edit page.
ui::DBLookupComboBox *listaDeFiliais(ui::RegisterScreen &tela, remote::ConnectionBroker *licenca, const QString &sql,
                                     const QString &nome = {}, const QString &valor = {});

} // namespace cv::launcher
