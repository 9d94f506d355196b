#pragma once
// The MDF-e emission screen's rules without a window: the trip search by kind, and the texts of
// the new rows and of the cancellation before sending.

#include "platform/data/Provider.h"

#include <QDate>
#include <QString>

namespace cv::manifests::mdfe {

enum class TipoDePesquisa { Motorista, Placa, Viagem, Manifesto, ChaveDamdfe };

struct PesquisaDeMDFe {
    QString sql;
    data::Params params;
    QString recusa;        // shown instead of searching
    bool confirmaCurto = false;   // a driver name of five characters or fewer: ask first
    QString texto;         // the typed text as the search rewrote it
};

// The trip statement for a search: the opening statement with the branch, series "MDFe", the
// period for a driver or plate, and the kind's condition.
PesquisaDeMDFe pesquisaDeMDFe(TipoDePesquisa tipo, const QString &filial, const QString &texto, const QDate &inicio,
                              const QDate &fim);
// The opening statement with its condition replaced by `condicao` (and the SpedErros texts).
QString sqlDaViagemMDFe(const char *condicao);
data::Params paramsDoSped();

// Whether the period and its option buttons apply to the kind.
bool usaPeriodo(TipoDePesquisa tipo);

inline constexpr auto AguardandoEnvio = "Aguardando Envio";
inline constexpr auto AguardandoEnvioSefaz = "Aguardando Envio para o SEFAZ";
inline constexpr auto CanceladoAntesDoEnvio = "Manifesto Cancelado antes do Envio para o SEFAZ";
inline constexpr auto CodigoCanceladoAntesDoEnvio = "997";

QString historicoRetiradaDoCTe(const QString &filial, const QString &viagem, const QString &manifesto);
QString historicoCancelamentoAntesDoEnvio(const QString &filial, const QString &viagem, const QString &manifesto);

} // namespace cv::manifests::mdfe
