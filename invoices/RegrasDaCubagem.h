#pragma once
// The entry's cubage without widgets: a bill's cubic metres (MetragemCubica) and cubic weight
// (PesoCubado) are tied by the route's kilograms per cubic metre; every result is kept to three
// decimals, a tie going to the even one. The cubic weight of some metres is
// pesoCubadoDaCubagem (invoices/FreteDoLancamento.h).

#include <QString>
#include <optional>

namespace cv::invoices {

inline constexpr auto MensagemDefinaOPagador = "Você precisa definir primeiro quem é o pagador do Frete!";
inline constexpr auto PerguntaExcluiCubagem = "Deseja Excluir este item de Cubagem?";

// One line of measures: width × height × length (metres) × number of packages.
double metragemDaLinha(double largura, double altura, double comprimento, double quantidade);

// The cubic metres a typed cubic weight stands for. A route whose factor is 0 gives no answer:
// the metres cannot be worked back from a weight that weighs nothing per cubic metre, so the
// caller leaves them as they are.
std::optional<double> metragemDoPesoCubado(double pesoCubado, int fatorDeCubagem);

// The Ordem of the line after `ultima` ("001" after none).
QString proximaOrdemDaCubagem(const QString &ultima);

} // namespace cv::invoices
