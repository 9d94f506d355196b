#pragma once
// Loading the session record after a successful login.

#include <QString>

namespace cv::data { class ProviderConnection; }

namespace cv::shell {

struct TConfig;

// Fills every field of `config` whose source is EMPRESA, FILIAL or USUARIO (three queries
// through `acesso`, the access broker), plus Login, the interceptor texts, DataManualCTe and
// the installation's identity. A query without rows leaves its fields empty. Any failure
// shows "Houve um problema no acesso aos dados..." with the error and requests termination;
// returns false then.
bool CarregaSessao(const QString &Login, const QString &Filial, data::ProviderConnection &acesso, TConfig &config);
// The same on the program's own broker and record.
bool CarregaSessao(const QString &Login, const QString &Filial);

// The application's Terminate: the event loop ends once control returns to it.
void SolicitaTermino();
bool TerminoSolicitado();
void LimpaTerminoSolicitado();   // tests

} // namespace cv::shell
