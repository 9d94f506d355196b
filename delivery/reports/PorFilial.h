#pragma once
// Delivery efficiency by branch: one line per trip manifest that left for the branch and per
// delivery list the branch issued, its bills counted in four states the database decides (the
// deadline is the forecast, or the emission plus one day), and the page report drawn line by
// line through TImpressao. Its own rule: it shares nothing with the five-state report.

#include "delivery/reports/ConsultasDeEficiencia.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::data { struct DataPacket; }

namespace cv::delivery::eficiencia {

struct LinhaPorFilial {
    QDateTime embarque;
    QString filial, serie, manifesto, filialDestino, tipo;
    double despachos = 0, volumes = 0, peso = 0, valorDaNota = 0, frete = 0;
    double entreguesNoPrazo = 0, entreguesForaDoPrazo = 0, naoEntreguesNoPrazo = 0, naoEntreguesForaDoPrazo = 0;

    void soma(const LinhaPorFilial &l);
    // On-time deliveries over the four counts, 0 when there is none.
    double percentual() const;
};

// The union of the manifest lines and the delivery-list lines. `filial` is a branch code or
// "%"; the whole final day is taken; `agora` is the server's clock, against which pending
// bills are judged. A bill on one of the branch's lists issued since the start date leaves
// its manifest's line.
Selecao selecaoPorFilial(const QString &filial, const QDate &inicio, const QDate &fim, const QDateTime &agora);

QList<LinhaPorFilial> linhasPorFilial(const data::DataPacket &p);

// Sorted by destination branch, then by the "Ordem" choice ("EMBARQUE", "FRETE", "VOLUMES",
// "PESO", "VALOR DA NOTA"), ascending and stable.
void ordenaPorFilial(QList<LinhaPorFilial> &linhas, const QString &ordem);

// The page report: A4 landscape, 50 lines a page, branch headings and sub-totals, the grand
// total. `dataDoServidor` is printed in every header.
print::PageDocument relatorioPorFilial(const QList<LinhaPorFilial> &linhas, const QDate &inicio, const QDate &fim,
                                       const QDate &dataDoServidor);

} // namespace cv::delivery::eficiencia
