/*
 * Decides client branch and seller rights from the login, level and branches passed in, keeping no
 * state.
 */
#include "shell/DireitosDoCliente.h"

namespace cv::shell {

bool LoginAdministrador(const QString &login)
{
    const QString l = login.trimmed().toUpper();
    return l == u"MASTER" || l == u"ADMINISTRADOR";
}

bool FilialDoClienteAutomatica(const QString &login, const QString &nivel)
{
    // Levels are compared as text: "9" and "3" may choose the branch, "09" may not.
    const QString n = nivel.trimmed();
    return !LoginAdministrador(login) && n != u"9" && n != u"3";
}

bool PodeTrocarFilialDoCliente(const QString &login, const QString &nivel) { return !FilialDoClienteAutomatica(login, nivel); }

bool PodeLiberarFilialDoCliente(const QString &login, const QString &filialDaSessao, const QString &filialDoCliente)
{
    // Two blank branches count as equal.
    return LoginAdministrador(login) || filialDaSessao.trimmed() == filialDoCliente.trimmed();
}

bool PodeAlterarVendedoresDoCliente(const QString &login, const QString &nivel)
{
    // Level "3" may choose the branch but not change sellers.
    return LoginAdministrador(login) || nivel.trimmed() == u"9";
}

} // namespace cv::shell
