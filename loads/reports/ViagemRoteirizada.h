#pragma once
// The bills awaiting a trip in routing order: the statement from the origin, the destination
// ("TODAS", a branch or the pseudo-branch "FR") and the orders' choice, every value a
// parameter; the 137-column printout of one destination branch per page section, its groups
// and their sector or city lines, group totals and the running branch subtotal.

#include "manifests/ArvoreDeSetores.h"
#include "shell/MolduraDosRelatorios.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace cv::data { class ClientDataSet; }
namespace cv::print { class TextJob; }

namespace cv::loads::reports {

inline constexpr auto DestinoTodas = "TODAS";
inline constexpr auto DestinoFR = "FR";
// The sector code of a bill zoned only to its city.
inline constexpr auto SemSetor = "000000";

struct EscolhaDaViagem {
    QString origem, destino;   // branch codes; the destination "TODAS" for every one
    bool pedidos = false;      // the order exchange's orders too
};
shell::ConsultaDoRelatorio consultaDaViagem(const EscolhaDaViagem &e);

// The rows of the open search, and the delivery cities' names (LocalDeEntrega -> Cidade).
QList<manifests::LinhaDoGrupo> linhasDaViagem(data::ClientDataSet &ds, QHash<QString, QString> &cidades);

struct CabecaDaViagem {
    QString dataHora;
    QHash<QString, QString> siglas;    // branch code -> Sigla
    QHash<QString, QString> cidades;   // LocalDeEntrega -> city name
};
// `linhas` in routing order (manifests::ordenaLinhasDoGrupo); `passo` runs once per row.
void imprimeViagemRoteirizada(print::TextJob &job, const CabecaDaViagem &cabeca, const QList<manifests::LinhaDoGrupo> &linhas,
                              const std::function<void()> &passo = {});

} // namespace cv::loads::reports
