#pragma once
// The toll plaza's six category values from one typed amount, and the registers' names.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace cv::contracts::carriers {

inline constexpr auto ProviderPedagio = "DataSetProvider_Pedagio";
inline constexpr auto ProviderRota = "DataSetProvider_Rota";
inline constexpr auto ProviderKm = "DataSetProvider_Km";
inline constexpr auto ProviderValoresContratoDeFrete = "DataSetProvider_ValoresContratoDeFrete";
inline constexpr auto AguardeKilometragens = "Aguarde! Pesquisando Kilometragens";
inline constexpr auto MsgValorInvalido = "Valor Invalido, Digite apenas Numeros para este Campo...";

QStringList sentidosDoPedagio();   // "IDA", "IDA E VOLTA", "VOLTA"
QStringList tiposDoPedagio();      // "ESTADUAL", "FEDERAL"

enum class ModoDoValor { Unico, PorEixo };
// The values of Categoria01 to Categoria06 for the typed amount (Brazilian separators): the same
// amount six times, or the amount times 1 to 6; empty when the text is no number.
std::optional<std::array<double, 6>> valoresDasCategorias(const QString &digitado, ModoDoValor modo);

} // namespace cv::contracts::carriers
