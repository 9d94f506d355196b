#pragma once
// Small helpers the screens of the trees share.

#include "platform/ui/MessageSink.h"

#include <QString>
#include <exception>

class QDateEdit;
class QHBoxLayout;
class QKeyEvent;
class QObject;
class QPushButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class DataNavigator; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::contas::comum {

inline QString u8(const char *s) { return QString::fromUtf8(s); }

// The broker a test gives, or the connection module's.
inline remote::ConnectionBroker *ou(remote::ConnectionBroker *dado, remote::ConnectionBroker *padrao) { return dado ? dado : padrao; }

// Runs `f`; a failure reaches the user as a message and the screen stays as it was.
template <typename F>
void protegido(F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// A dataset of `dono` on `provider` of the broker, with its text.
data::ClientDataSet *novoConjunto(QObject *dono, remote::ConnectionBroker *conexao, const char *nome, const char *provider, const char *sql);

// The trimmed text of a field of the dataset's current row; empty when it is closed or empty or
// has no such field.
QString textoDoCampo(const data::ClientDataSet *ds, const char *campo);
// `w` under its component name, for screens that build their widgets in place.
template <class W> W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A toolbar button of `tela` under its component name, added to `barra`.
QPushButton *botaoDaBarra(QWidget *tela, QHBoxLayout *barra, const char *nome, const QString &texto);
// A period picker under its component name: today, "dd/MM/yyyy", with its calendar.
QDateEdit *seletorDeData(QWidget *pai, const char *nome);
// "<inicio> até <fim>" as one row of a form: the two pickers of `seletorDeData` under their names.
QHBoxLayout *linhaDoPeriodo(QWidget *pai, QDateEdit *&inicio, const char *nomeDoInicio, QDateEdit *&fim, const char *nomeDoFim);

// The keys every screen of the trees answers: Escape closes it, Ctrl+K captures it. True when handled.
bool teclaDaTela(QWidget *tela, QKeyEvent *e);
// F5 to F8 press the navigator's insert, save, cancel and delete; F10 and F11 move `ds` back and
// forward. True when handled.
bool teclaDoNavegador(QKeyEvent *e, ui::DataNavigator *navegador, data::ClientDataSet *ds);

} // namespace cv::finance::contas::comum
