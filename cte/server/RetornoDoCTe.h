#pragma once
// The server part of a CT-e batch's road: the batch number (PegaLoteCTe), the receipt of a sent
// batch (AtualizaReciboCTe), the answer of the receipt query (AtualizaRetornoXML), a batch SEFAZ
// refused for its schema (AtualizaFalhaNoSchema), the hand-over to the server's own sender
// (PreparaCteParaEnvioRemoto), the local XML of one CT-e (AutorizaXmlLocalCTe) and the MASTER
// import of an authorised XML (ImportaXmlAutorizadoCTe). Each runs in
// the caller's transaction; the methods commit.

#include <QDateTime>
#include <QString>

namespace cv::data { struct DataPacket; }
namespace cv::db { class Connection; }

namespace cv::cte::server {

struct Autor;

// The next number of the branch's CT-e batch counter, nine digits with leading zeros. The first
// use continues from the greatest numeric batch number the branch's bills hold.
QString pegaLoteCTe(db::Connection &c, const QString &filial);

// Returns how many bills received the receipt. `doEnviador`: the server's own sender stores the
// receipt of bills handed to it ("ENV"), which no workstation may touch.
int atualizaReciboCTe(db::Connection &c, const data::DataPacket &linhas, const QString &recibo, const QString &lote,
                      const Autor &autor, bool doEnviador = false);

// Returns how many bills were written.
int atualizaRetornoXML(db::Connection &c, const data::DataPacket &linhas, const Autor &autor);

// Returns the Ordem of the recorded failure.
int atualizaFalhaNoSchema(db::Connection &c, const QString &filial, const QString &lote, const QString &xml,
                          const QString &status, const Autor &autor);

struct Entrega {
    int entregues = 0, deixados = 0;
};
Entrega preparaCteParaEnvioRemoto(db::Connection &c, const data::DataPacket &linhas, const Autor &autor);

} // namespace cv::cte::server
