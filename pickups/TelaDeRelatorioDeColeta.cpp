/*
 * Supplies the pickup report screens with connected brokers, the branch list, the server's date,
 * toolbar buttons and a keyboard filter. A broker function hands back the broker it is given, or
 * else takes the one in the shared connection module and connects it first if needed. The list and
 * date functions then work on the broker passed to them.
 */
#include "pickups/TelaDeRelatorioDeColeta.h"

#include "pickups/Consultas.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace cv::pickups {

namespace {

// Connects when there is no connection yet or the last one has dropped, so a live connection is
// reused. The null test must come first, since connected() is called through that pointer.
remote::ConnectionBroker *conectado(remote::ConnectionBroker *broker, remote::SocketConnection *socket)
{
    if (!broker->connection() || !broker->connection()->connected())
        shell::dmConexao().conecta(*socket, true);
    return broker;
}

} // namespace

remote::ConnectionBroker *brokerDoRelatorioColeta(remote::ConnectionBroker *dado)
{
    // A broker passed in is returned as it is, with no connection attempt; connecting it is up to
    // the caller.
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    return conectado(dm.ConnectionBroker_Coleta, dm.SocketConnection_Coleta);
}

remote::ConnectionBroker *brokerDoRelatorioLicenca(remote::ConnectionBroker *dado)
{
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    return conectado(dm.ConnectionBroker_Licenca, dm.SocketConnection_Licenca);
}

QStringList filiaisDoRelatorio(remote::ConnectionBroker &coleta, bool todas, const QString &separador)
{
    data::Params p;
    // The parameter and the statement both depend on todas: P0 goes along only with the statement
    // for the session's branch.
    if (!todas)
        p << data::Param{QStringLiteral("P0"), shell::Config().Filial};
    const auto r = coleta.open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"),
                                                 QLatin1String(todas ? consulta::TodasAsFiliais : consulta::FilialDaSessao), p, -1});
    QStringList l;
    // Reads by position, code first and Sigla second: with "-" as separador, 01 and MTZ become
    // "01-MTZ". No rows give an empty list.
    for (const data::Row &linha : r.packet.rows)
        l << linha.value(0).toString().trimmed() + separador + linha.value(1).toString().trimmed();
    return l;
}

QDate dataDoServidorDoRelatorio(remote::ConnectionBroker &licenca)
{
    // A reply that is not a date becomes an invalid QDate, not an error.
    return licenca.appServer().call(QStringLiteral("DataDoServidor")).toDate();
}

QPushButton *botaoDoRelatorio(QHBoxLayout *barra, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    // Keeps Enter in a dialog from pressing the button.
    b->setAutoDefault(false);
    barra->addWidget(b);
    return b;
}

// Installed on the application to see keys whichever child has the focus. Being a child of the
// screen, the filter is destroyed with it, and Qt then drops it from the application.
TeclasDoRelatorio::TeclasDoRelatorio(QWidget *tela) : QObject(tela), m_tela(tela) { qApp->installEventFilter(this); }

bool TeclasDoRelatorio::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    // Qt also offers key events to window objects that are not widgets; the cast gives null for
    // those, and they pass through untouched.
    auto *w = qobject_cast<QWidget *>(alvo);
    // keys of a dialog over the screen are the dialog's
    if (!w || (w != m_tela && !m_tela->isAncestorOf(w)) || w->window() != m_tela->window())
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    const auto mods = k->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && k->key() == Qt::Key_Escape) {
        m_tela->close();
        return true;
    }
    if (mods == Qt::ControlModifier && k->key() == Qt::Key_K) {
        // Exceptions must not leave a Qt event handler, so a failed capture becomes a message and
        // the key still counts as handled.
        try {
            shell::CapturaTela(m_tela);
        } catch (const std::exception &erro) {
            ui::showMessage(QString::fromUtf8(erro.what()));
        }
        return true;
    }
    return false;
}

} // namespace cv::pickups
