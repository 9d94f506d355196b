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

// The next number of the branch's CT-e batch counter, nine digits with leading zeros, recorded
// as issued to the branch. The first use continues from the greatest numeric batch number the
// branch's bills hold.
QString pegaLoteCTe(db::Connection &c, const QString &filial);
// Records `lote` as issued to `filial` (the demo's seeded bills hold batches of their own).
void registraLoteEmitido(db::Connection &c, const QString &filial, const QString &lote);

// Returns how many bills received the receipt. A `lote` the server never issued to the
// session's branch refuses the whole call (data::RemoteError). `doEnviador`: the server's own
// sender stores the receipt of bills handed to it ("ENV"), which no workstation may touch.
int atualizaReciboCTe(db::Connection &c, const data::DataPacket &linhas, const QString &recibo, const QString &lote,
                      const Autor &autor, bool doEnviador = false);

// Returns how many bills were written. `respostaDoServidor`: the rows hold the answer the
// server's own sender received from SEFAZ; otherwise a workstation reports them, and a final
// status only makes the bill wait for the server's confirmation (TextoAguardandoConfirmacao).
int atualizaRetornoXML(db::Connection &c, const data::DataPacket &linhas, const Autor &autor, bool respostaDoServidor = false);
// A bill a workstation reports as authorised or denied (`status`) waits at "105" with that text,
// its receipt and the CT-e the branch signed (taken from `xml`, which must hold it), marked as the
// server's own so that the sender's next cycle asks SEFAZ with the branch's certificate and
// stores SEFAZ's answer. Refused (data::RemoteError) for a branch without a certificate on the
// server, a bill without receipt or an XML without the signed CT-e. In the caller's transaction.
void aguardaConfirmacaoDaSefaz(db::Connection &c, const QString &filial, const QString &controle, const QString &xml,
                               const QString &status, const Autor &autor);
inline constexpr char TextoAguardandoConfirmacao[] = "aguardando confirmação da SEFAZ";
// Only the server confirms a final status, with the branch's certificate: refuses
// (data::RemoteError "refused") `status` for the bill `nome` of a branch without one, telling to
// store it in the CT-e settings.
void exigeCertificadoNoServidor(db::Connection &c, const QString &filial, const QString &status, const QString &nome);

// The authorised CT-e file ("cteProc") of a key: the signed CT-e `cte` with the protocol of that
// key taken from SEFAZ's answer `resposta`. Empty when either is missing.
QString cteComProtocolo(const QString &cte, const QString &resposta, const QString &chave);

// Returns the Ordem of the recorded failure.
int atualizaFalhaNoSchema(db::Connection &c, const QString &filial, const QString &lote, const QString &xml,
                          const QString &status, const Autor &autor);

struct Entrega {
    int entregues = 0, deixados = 0;
};
Entrega preparaCteParaEnvioRemoto(db::Connection &c, const data::DataPacket &linhas, const Autor &autor);

} // namespace cv::cte::server
