/*
 * Keeps two process-wide registries through which other subsystems plug in: a single payable
 * writer, and notices of settled payables held by name. Both live in function-local statics, built
 * on first use, so registration works whatever the start-up order.
 */
#include "appserver/ContaPagarDoSistema.h"

#include <QMap>
#include <mutex>
#include <stdexcept>

namespace cv::appserver {

namespace {
GeradorDeContaPagar &geradorRegistrado()
{
    static GeradorDeContaPagar g;
    return g;
}
} // namespace

GeradorDeContaPagar RegistraGeradorDeContaPagar(GeradorDeContaPagar gerador)
{
    GeradorDeContaPagar antes = std::move(geradorRegistrado());
    geradorRegistrado() = std::move(gerador);
    return antes;
}

QString geraContaPagarDoSistema(db::Connection &c, const NovaContaPagar &conta, const QDateTime &agora)
{
    const GeradorDeContaPagar &g = geradorRegistrado();
    if (!g)
        throw std::runtime_error("Contas a pagar indisponível neste servidor.");
    return g(c, conta, agora);
}

namespace {
struct Avisos {
    std::mutex mutex;
    QMap<QString, AvisoDeContaQuitada> porNome;
};
Avisos &avisos()
{
    static Avisos a;
    return a;
}
} // namespace

void RegistraAvisoDeContaQuitada(const QString &nome, AvisoDeContaQuitada aviso)
{
    std::lock_guard lock(avisos().mutex);
    // The same name again replaces its notice; an empty function removes it.
    if (aviso)
        avisos().porNome.insert(nome, std::move(aviso));
    else
        avisos().porNome.remove(nome);
}

void avisaContaQuitada(db::Connection &c, const QString &filialLancamento, const QString &controle, const QDate &data)
{
    // The notices are copied under the lock and called after its release, so one may register
    // another without deadlock. An exception skips the rest and reaches the caller.
    QList<AvisoDeContaQuitada> todos;
    {
        std::lock_guard lock(avisos().mutex);
        todos = avisos().porNome.values();
    }
    for (const AvisoDeContaQuitada &a : todos)
        a(c, filialLancamento, controle, data);
}

} // namespace cv::appserver
