#pragma once
// A pickup put on a partner carrier's open list of the session's branch (AdicionaColetaREParceria),
// in the caller's transaction, the list and the pickup locked first.

#include <QString>

namespace cv::db { class Connection; }

namespace cv::delivery::server::parceria {

struct ColetaNaParceria {
    QString filial, numeroRE, serie, filialLancamento, controle, coleta, transportadora, notaFiscal;
    int volumes = 0;
    double peso = 0;
    bool mover = false;   // "SIM": off a list awaiting printing or an open partner list, in the same transaction
};

// Throws cv::data::RemoteError("refused") with the reason; writes nothing then.
void adicionaColetaNaParceria(db::Connection &c, const QString &filialDaSessao, const ColetaNaParceria &linha);

} // namespace cv::delivery::server::parceria
