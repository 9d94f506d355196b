#pragma once
// The MDF-e sending's part of the application server: the only writers of a manifest's MDF-e
// columns. AtualizaRetornoXMLMDFe stores a SEFAZ answer ("100" only with the authorised XML of
// that manifest's key); CancelarMDFe and RegistraEncerramentoMDFe take a reported event only as
// the reason for the server's own situation query (ConfirmacaoDoMDFe.h), and so does the
// administrator's import of an authorised XML (ImportaXmlMDFe). For a branch whose certificate it
// keeps, the server itself signs, sends, cancels and closes (EnviaMDFeNoServidor,
// CancelaMDFeNoServidor, EncerraMDFeNoServidor) and stores the answers SEFAZ gave it. The trip
// providers refuse any change of those columns (recusaColunasDoMDFe).

#include "appserver/db/Providers.h"

#include <QString>

namespace cv::db { class Connection; }

namespace cv::manifests::server {

struct ManifestoDoMDFe {
    QString filial, numeroDaViagem, serie, manifesto;
};

// The SpedErros text of an MDF-e status (the MDF-e row before the shared one), `senaoHouver`
// when there is none.
QString textoDoSpedDoMDFe(db::Connection &c, const QString &codigo, const char *senaoHouver);
// The digits of a text (a CNPJ, a key, a number).
QString soDigitosDoMDFe(const QString &t);

// Whether `chave` (44 digits, model 58) is the access key of manifest `manifesto` of the branch
// whose CNPJ is `cnpjDaFilial`: the CNPJ and the MDF-e number (its last 8 digits compared with
// the manifest's number) inside the key.
bool chavePertenceAoManifesto(const QString &chave, const QString &cnpjDaFilial, const QString &manifesto);

// Stores an answer on a manifest of `filialDaSessao`, in the caller's transaction. Refuses
// (data::RemoteError "refused"/"not-found") an empty or malformed status, "101" and "135" (their
// own methods), any change of a manifest already authorised, cancelled or closed except a
// "100" of the same key, a key that is not the manifest's, and a "100" whose XML does not prove
// the authorisation of that key. A "100" stores the proved protocol and the XML; any other
// status stores no XML. DescricaoDoErro takes the SpedErros text of the status. A "100" a
// workstation reports waits for the server's own query; `respostaDoServidor` (SEFAZ answered the
// server itself) stores it at once.
void atualizaRetornoXMLMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &codigo, const QString &chave,
                            const QString &lote, const QString &recibo, const QString &protocolo, const QString &xml,
                            const QString &filialDaSessao, bool respostaDoServidor = false);

// A cancellation a workstation reports for an authorised manifest of `filialDaSessao`: only when
// `retorno` is the event answer with cStat "135" for its key (and, when given, `xmlDestinatario`
// too) is the manifest marked waiting for the server's own situation query
// (aguardaConfirmacaoDoMDFe), which stores "101" with the event SEFAZ holds.
void cancelaMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno, const QString &xmlDestinatario,
                 const QString &filialDaSessao);

// A closing a workstation reports for an authorised manifest of `filialDaSessao`: only when
// `retorno` is the closing event's answer with cStat "135" for its key is the manifest marked
// waiting for the server's situation query, which stores "135" when SEFAZ holds it closed.
void registraEncerramentoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno,
                              const QString &filialDaSessao);

// The repair of a manifest whose protocol was lost: only a manifest of series "MDFe" with a key,
// no protocol and a status other than "100"/"135", and only when the workstation's situation
// answer `retorno` names its key, is marked waiting for the server's own situation query, which
// stores what SEFAZ answers (aplicaSituacaoDoMDFe). Returns the status the manifest had when it
// was marked, empty when nothing was marked.
QString corrigeEncerramentoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno);

// The administrator's import: every MDF-e manifest whose DAMDFE is `chave` and which is not at
// "100" keeps the MDF-e of the file and waits for the server's own situation query (which stores
// "100" with SEFAZ's protocol), each only when the XML proves the authorisation of that key by
// that manifest's branch under protocol `protocolo`. Returns the manifests holding the key;
// "not-found" when none holds it.
int importaXmlMDFe(db::Connection &c, const QString &chave, const QString &protocolo, const QString &xml);

// The trip providers' check: no MDF-e column of a manifest is written through them, at any
// level of the packet, except the status "000" (awaiting sending) and "997" (cancelled before
// sending) and the status text.
void recusaColunasDoMDFe(const data::Delta &delta, const db::ProviderWriter &writer);

} // namespace cv::manifests::server
