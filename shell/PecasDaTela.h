#pragma once
// The small pieces the work screens build by the dozen, made one way.

class QObject;
class QPushButton;
class QString;

namespace cv::data {
class ClientDataSet;
class ProviderConnection;
}

namespace cv::shell {

// A bar or panel button named `nome`; Enter in a field of the screen never presses it.
QPushButton *botaoDaTela(const char *nome, const QString &texto);
// A dataset of `pai` named `nome` on `provider` of `remoto`, reading all its rows at once, with
// `sql` (UTF-8) as its text when given.
data::ClientDataSet *conjuntoDaTela(QObject *pai, const char *nome, data::ProviderConnection *remoto, const char *provider,
                                    const char *sql = nullptr);

} // namespace cv::shell
