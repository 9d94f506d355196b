#pragma once
// The server's proof that SEFAZ authorised a bill's CT-e. Every road that stores status "100"
// (the return of a batch, the local XML of the batch screen, the DACTE screen's import, the
// server's own sender) stores it only through gravaCTeAutorizado, so no client can mark a bill
// authorised with an XML it made up or took from another bill.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::cte::server {

struct ProvaDoCTe {
    bool valida = false;
    QString motivo;      // why not, when not valid
    QString protocolo;   // nProt of the authorising protocol
};

// The XML must hold one CT-e whose infCte Id is "CTe" + `chave`, whose enveloped signature
// covers that infCte and verifies, whose issuer CNPJ is `cnpjDaFilial` (digits compared), and a
// protCTe for the same key with cStat "100" and a protocol number.
ProvaDoCTe provaDeAutorizacao(const QString &xml, const QString &chave, const QString &cnpjDaFilial);

// The proof that SEFAZ registered an event of a CT-e: one eventoCTe whose infEvento Id is
// "ID" + `tipo` + `chave` + the two-digit `sequencia`, signed over that infEvento (the signature
// verifies) by the issuer `cnpjDaFilial`, for that key, type and sequence; and a retEventoCTe
// for the same key, type and sequence with cStat "135" and a protocol number.
struct ProvaDoEvento {
    bool valida = false;
    QString motivo;
    QString protocolo, cStat, tipo;
};
ProvaDoEvento provaDoEvento(const QString &xml, const QString &chave, const QString &tipo, const QString &sequencia,
                            const QString &cnpjDaFilial);

// Stores "100" on a bill of `filialDaSessao` in the caller's transaction: status, text
// ("Autorizado o uso do CT-e" when `descricao` is empty), the proved protocol, the XML in
// XML_CTe and XMLFisco, and the history line for `usuario`; the first authorisation of a bill
// puts it into the billing queue (invoices::server::DisponibilizaParaFaturamento). Throws data::RemoteError
// ("refused") with a message naming the bill when the proof fails, ("not-found") for a bill
// that does not exist or is of another branch.
void gravaCTeAutorizado(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &xml,
                        const QString &descricao, const QString &filialDaSessao, const QString &usuario, const QDateTime &agora);

// Replaces a bill's stored XML_CTe (status untouched) only with an XML that still proves the
// authorisation of that bill's CT-e; throws like gravaCTeAutorizado.
void gravaXmlDoCTe(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &xml,
                   const QString &filialDaSessao);

} // namespace cv::cte::server
