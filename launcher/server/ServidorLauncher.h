#pragma once
// The launcher's server part on the general data server: the user, profile and menu registers
// (their providers are opened only after a method checked the session user's right and set
// the query), the profile grants, the password change and the update account.

namespace cv::appserver { class Server; class DbService; }

namespace cv::launcher::server {

inline constexpr auto ProviderUsuario = "DataSetProvider_Usuario";
inline constexpr auto ProviderUsuariosAcessos = "DataSetProvider_UsuariosAcessos";
inline constexpr auto ProviderPerfis = "DataSetProvider_Perfis";
inline constexpr auto ProviderMenuCadastro = "DataSetProvider_MenuCadastro";

void registraServidorLauncher(appserver::Server &server, appserver::DbService *database);

} // namespace cv::launcher::server
