#include "appserver/ContaPagarDoSistema.h"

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

} // namespace cv::appserver
