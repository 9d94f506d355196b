#pragma once
// Who follows the occurrences recorded on bills: a subsystem that must learn of each one in the
// recording transaction (the EDI queue of the shippers that follow their goods) registers here
// when the server starts, so the routines that record and reverse occurrences need not know it.
// Set before the server serves; read by every session afterwards.
#include <QDateTime>
#include <QString>

#include <functional>

namespace cv::db { class Connection; }

namespace cv::billoflading::server {

struct OcorrenciaNoConhecimento {
    QString filial, lancamento;            // the occurrence (ConhecimentoOcorrencia)
    QString filialLancamento, controle;    // its bill
    QString serie, codigo;                 // the code posted
    QDateTime data;                        // its date and hour
};

struct SeguidorDeOcorrencias {
    // recorded (posted, solved, or the delivery's own occurrence), in the caller's transaction
    std::function<void(db::Connection &, const OcorrenciaNoConhecimento &)> registrada;
    // reversed, before its rows are deleted
    std::function<void(db::Connection &, const QString &filial, const QString &lancamento)> estornada;
};

// The follower in force (one: a later registration replaces it).
void seguirOcorrencias(SeguidorDeOcorrencias seguidor);

void ocorrenciaRegistrada(db::Connection &c, const OcorrenciaNoConhecimento &o);
void ocorrenciaEstornada(db::Connection &c, const QString &filial, const QString &lancamento);

}  // namespace cv::billoflading::server
