#pragma once
// Who may change a client's branch and its sellers. The full client register greys out what the
// user may not change, and the server refuses the same writes whatever the client sends.

#include <QString>

namespace cv::shell {

// The built-in logins "MASTER" and "ADMINISTRADOR".
bool LoginAdministrador(const QString &login);
// The branch of a new client comes from the session unless the user may choose it.
bool FilialDoClienteAutomatica(const QString &login, const QString &nivel);
// The branch box stays editable on a client that has a branch.
bool PodeTrocarFilialDoCliente(const QString &login, const QString &nivel);
// "Filial Branco" is open to MASTER and ADMINISTRADOR, and to others on their own branch's clients.
bool PodeLiberarFilialDoCliente(const QString &login, const QString &filialDaSessao, const QString &filialDoCliente);
// The seller links may be changed by MASTER, ADMINISTRADOR and level "9".
bool PodeAlterarVendedoresDoCliente(const QString &login, const QString &nivel);

} // namespace cv::shell
