#pragma once
// The pickup order's states, the moves between them, its history texts and a cubage row's
// cubic metres. No widgets and no database: the screens and the server both use these.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace cv::pickups {

enum class SituacaoDaColeta { AguardandoColetar, ColetaEfetuada, Cancelada, Baixada, DocumentoImpresso };
enum class SituacaoImpressao { AguardandoImpressao, ImpressaoEfetuada };

QString texto(SituacaoDaColeta s);
QString texto(SituacaoImpressao s);
// Trimmed, exact; an unknown or empty text gives nothing.
std::optional<SituacaoDaColeta> situacaoDaColeta(const QString &texto);
std::optional<SituacaoImpressao> situacaoImpressao(const QString &texto);

// Only an open order is written off.
bool podeBaixar(SituacaoDaColeta s);
// Why the cancellation refuses the order, checked in the screen's order, or an empty text when
// it may go on. `relacaoDeEntrega` is "Filial-RelacaoDeEntrega" of a delivery list that carries
// the order, empty when none does.
QString motivoParaNaoCancelar(SituacaoDaColeta s, bool usadaPorCte, const QString &relacaoDeEntrega);
bool podeCancelar(SituacaoDaColeta s, bool usadaPorCte, const QString &relacaoDeEntrega);
// Open and "DOCUMENTO IMPRESSO" orders have nothing to reverse; every other state returns to open.
bool podeEstornar(SituacaoDaColeta s);

namespace historico {
inline constexpr auto Impressa = "COLETA IMPRESSA";
inline constexpr auto Reimpressa = "COLETA RE-IMPRESSA";
inline constexpr auto RecoletaImpressa = "RE-COLETA IMPRESSA";
inline constexpr auto BaixaIndividual = "COLETA EFETUADA - BAIXA INDIVIDUAL";
inline constexpr auto DataEstornada = "DATA DE COLETA ESTORNADA";
inline constexpr auto CancelamentoIndividual = "COLETA CANCELADA - CANCELAMENTO INDIVIDUAL";
inline constexpr auto EstornoIndividual = "COLETA ESTORNADA - ESTORNO INDIVIDUAL";
inline constexpr auto UsuarioDoSistema = "SISTEMA";
// The invoice entry's write-off: followed by the trimmed login of whoever entered the bill.
QString baixaAutomatica(const QString &login);
} // namespace historico

inline constexpr auto MensagemUsadaPorCte = "Impossível Alterar...Coleta já foi utilizada por um CT-e!";

// DataDaColeta as readers show it: nothing for an order not collected, also for an older row
// that stored the zero date (30/12/1899) in its place.
QDateTime dataDaColeta(const QVariant &armazenada);

// Largura x Altura x Comprimento x Quantidade to the thousandth, halves to even.
double metragemCubica(double largura, double altura, double comprimento, int quantidade);

} // namespace cv::pickups
