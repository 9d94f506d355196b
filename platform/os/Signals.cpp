/*
 * Turns a termination request into QCoreApplication::quit() run by the event loop. On Unix the
 * handler writes a byte to one end of a socket pair, and a notifier on the other end reads it and
 * quits. Call it once the application object exists, since both variants rely on its instance.
 */
#include "platform/os/Signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

void onSignal(int)
{
    // Only async-signal-safe work here: wake the event loop through the socket pair.
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_pipe[0], &c, 1);
}
} // namespace

void cv::os::quitOnTerminationSignals()
{
    // A second call finds the pair already made and changes nothing.
    if (g_pipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char c;
        [[maybe_unused]] auto n = ::read(g_pipe[1], &c, 1);
        QCoreApplication::quit();
    });
    // The handlers go in last, when the pair and its notifier are ready for the first signal.
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}
#else
#include <windows.h>

namespace {
BOOL WINAPI onConsole(DWORD)
{
    // Windows calls this on a thread of its own, so the quit is queued to the application's
    // thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return TRUE;
}
} // namespace

void cv::os::quitOnTerminationSignals()
{
    SetConsoleCtrlHandler(onConsole, TRUE);
}
#endif
