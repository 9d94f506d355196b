#pragma once
// The searches of the freight-contract re-print: a printed contract of one branch by its number,
// plate, trip, period or plate and period.

#include "platform/data/Provider.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace cv::contracts::carriers {

enum class PesquisaDoContrato { NumeroCfv, Placa, Viagem, Periodo, PlacaPeriodo };

QStringList nomesDasPesquisas();   // as the kind combo lists them, in this order
// The statement of a kind: the branch (:Filial), "DOCUMENTO IMPRESSO" (:Situacao) and the kind's
// own parameters (:Contrato, :Placa, :NumeroDaViagem, :Inicio and :Fim).
QString consultaDaReimpressao(PesquisaDoContrato tipo);
QString mensagemSemContrato(PesquisaDoContrato tipo);

struct CamposDaPesquisa {
    QString filial;            // the combo's first two characters
    QString contrato, placa, viagem;
    QDate inicio, fim;
};
// The parameters of the kind's statement; the period takes its whole last day.
data::Params parametrosDaReimpressao(PesquisaDoContrato tipo, const CamposDaPesquisa &campos);

inline constexpr auto MsgSomenteNumeros = "Utilize somente Números para este Campo";
inline constexpr auto MsgContratoCancelado = "Não é possível ReImprimir este Contrato de Frete porque ele está Cancelado!";
inline constexpr auto AguardePesquisandoContratos = "Aguarde! Pesquisando Contratos...";
// "Não há uma serie de "CONTRATO DE FRETE" cadastrada para esta filial"
QString mensagemSemSerie();

} // namespace cv::contracts::carriers
