/*
 * Turns order states into their stored texts and back, and decides which state changes are
 * allowed. The two tables are the only link between enum and text and serve both directions. The
 * rules work on plain values passed in by the caller and keep no state, so they can be called in
 * any order.
 */
#include "pickups/Coleta.h"

#include "platform/text/NumberFormat.h"

#include <array>
#include <utility>

namespace cv::pickups {

namespace {

const std::array<std::pair<SituacaoDaColeta, const char *>, 5> kSituacoes{{
    {SituacaoDaColeta::AguardandoColetar, "AGUARDANDO COLETAR"},
    {SituacaoDaColeta::ColetaEfetuada, "COLETA EFETUADA"},
    {SituacaoDaColeta::Cancelada, "CANCELADA"},
    {SituacaoDaColeta::Baixada, "BAIXADA"},
    {SituacaoDaColeta::DocumentoImpresso, "DOCUMENTO IMPRESSO"},
}};

const std::array<std::pair<SituacaoImpressao, const char *>, 2> kImpressao{{
    {SituacaoImpressao::AguardandoImpressao, "AGUARDANDO IMPRESSAO"},
    {SituacaoImpressao::ImpressaoEfetuada, "IMPRESSAO EFETUADA"},
}};

// A value with no row in the table gives a null string, so a new enumerator needs its row here as
// well.
template <typename E, std::size_t N>
QString textoDe(const std::array<std::pair<E, const char *>, N> &tabela, E e)
{
    for (const auto &[v, t] : tabela)
        if (v == e) return QString::fromUtf8(t);
    return {};
}

// The match is case-sensitive: " BAIXADA " is found, "Baixada" is not. Table texts are compared as
// Latin-1 but written out as UTF-8, so they must stay plain ASCII for a text to survive the round
// trip.
template <typename E, std::size_t N>
std::optional<E> valorDe(const std::array<std::pair<E, const char *>, N> &tabela, const QString &texto)
{
    const QString t = texto.trimmed();
    for (const auto &[v, s] : tabela)
        if (t == QLatin1String(s)) return v;
    return std::nullopt;
}

} // namespace

QString texto(SituacaoDaColeta s) { return textoDe(kSituacoes, s); }
QString texto(SituacaoImpressao s) { return textoDe(kImpressao, s); }
std::optional<SituacaoDaColeta> situacaoDaColeta(const QString &t) { return valorDe(kSituacoes, t); }
std::optional<SituacaoImpressao> situacaoImpressao(const QString &t) { return valorDe(kImpressao, t); }

bool podeBaixar(SituacaoDaColeta s) { return s == SituacaoDaColeta::AguardandoColetar; }

QString motivoParaNaoCancelar(SituacaoDaColeta s, bool usadaPorCte, const QString &relacaoDeEntrega)
{
    // The first reason that applies wins: an order that is both cancelled and used by a CT-e
    // reports the CT-e.
    if (usadaPorCte)
        return QString::fromUtf8("Impossível Cancelar...Coleta já foi utilizada por um CT-e!");
    if (s == SituacaoDaColeta::Cancelada)
        return QString::fromUtf8("Coleta já Cancelada");
    if (s == SituacaoDaColeta::Baixada)
        return QString::fromUtf8("Esta coleta já foi efetuado a baixa, não pode ser cancelada");
    if (!relacaoDeEntrega.isEmpty())
        return QString::fromUtf8("Esta coleta não pode ser Cancelada, pois esta na Relação de Entrega nº ") + relacaoDeEntrega;
    return {};
}

bool podeCancelar(SituacaoDaColeta s, bool usadaPorCte, const QString &relacaoDeEntrega)
{
    return motivoParaNaoCancelar(s, usadaPorCte, relacaoDeEntrega).isEmpty();
}

bool podeEstornar(SituacaoDaColeta s)
{
    return s != SituacaoDaColeta::AguardandoColetar && s != SituacaoDaColeta::DocumentoImpresso;
}
QString historico::baixaAutomatica(const QString &login)
{
    return QString::fromUtf8("BAIXA AUTOMATICA REALIZADA PELO SISTEMA - OBS -> USUÁRIO DO OPERACIONAL ") + login.trimmed();
}

QDateTime dataDaColeta(const QVariant &armazenada)
{
    if (armazenada.isNull())
        return {};
    const QDateTime d = armazenada.toDateTime();
    // Only the date part is compared, so 30/12/1899 08:00 also counts as not collected. A value
    // that does not convert to a date gives the same null result.
    return d.isValid() && d.date() != QDate(1899, 12, 30) ? d : QDateTime();
}

double metragemCubica(double largura, double altura, double comprimento, int quantidade)
{
    // The product is rounded once, at the end: 0.5 x 0.5 x 0.25 x 1 = 0.0625 gives 0.062, because
    // the half goes to the even digit.
    return cv::text::roundHalfEven(largura * altura * comprimento * quantidade, 3);
}

} // namespace cv::pickups
