#pragma once
// The queue of occurrences to report by EDI (CONHECIMENTOOCORRENCIAEDI) and the confirmation of
// an exported EDI file. Everything runs in the caller's transaction.
//
// Rules chosen here:
// - An occurrence recorded on a bill queues, for each of the bill's sender, recipient and payer
//   that is an EDI client (a row of OCORRENCIACLIENTE) whose series holds a code of the same
//   system code (Ocorrencia.Sistema), one row per invoice of the bill (one row with no invoice for
//   a bill without any) with that client's series and code, waiting ("N"). A client already
//   holding a waiting row of that occurrence and invoice gets no second one, so solving an
//   occurrence reports it again only to the clients that were already sent it.
// - A reversal deletes the occurrence's waiting rows; rows already sent stay as the peers read them.
// - A file is confirmed once it is whole on the workstation's disk: the client's counter must still
//   give the file's number (the counter plus one), which is then stored, and the rows named must be
//   the client's and waiting (or sent, when resending); otherwise nothing changes. A CONEMB file's
//   bills must be the client's (sender, recipient or payer) and unsent unless resending: they are
//   marked sent (RegistroTransferido "OK") only here.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::edi::server {

inline constexpr char MetodoConfirmaArquivoEdi[] = "ConfirmaArquivoEdi";

struct OcorrenciaRegistrada {
    QString filial, lancamento;            // the occurrence (ConhecimentoOcorrencia)
    QString filialLancamento, controle;    // its bill
    QString serie, codigo;                 // the code posted
    QDateTime data;                        // its date and hour
};

// The rows queued.
int enfileiraOcorrenciaEdi(db::Connection &c, const OcorrenciaRegistrada &o);
// The waiting rows of a reversed occurrence deleted; the rows deleted.
int retiraOcorrenciaEdiNaoEnviada(db::Connection &c, const QString &filial, const QString &lancamento);

struct ConfirmacaoEdi {
    QString tipo;       // "OCOREN", "DOCCOB", "CONCOB", "CONEMB" (a counter) or "DUCOCO" (none)
    QString cliente;    // the EDI client's Cnpj; DUCOCO: the establishment, the bills' sender
    QString numero;     // the file's number; empty for DUCOCO
    QStringList linhas; // the queue rows reported, "Filial;Lancamento"; CONEMB: its bills, "FilialLancamento;Controle"
    bool reenvio = false;
};
// Throws data::RemoteError("refused") with the reason; nothing is written then.
void confirmaArquivoEdi(db::Connection &c, const ConfirmacaoEdi &conf, const QString &filialDaSessao);

}  // namespace cv::edi::server
