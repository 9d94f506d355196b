#pragma once
// The MDF-e sending's part of the application server: the only writers of a manifest's MDF-e
// columns. AtualizaRetornoXMLMDFe stores a SEFAZ answer ("100" only with the authorised XML of
// that manifest's key), CancelarMDFe a cancellation event registered ("135") for that key,
// RegistraEncerramentoMDFe a closing event registered for that key, and ImportaXmlMDFe the
// administrator's import of an authorised XML. The trip providers refuse any change of those
// columns (recusaColunasDoMDFe).

#include "appserver/db/Providers.h"

#include <QString>

namespace cv::db { class Connection; }

namespace cv::manifests::server {

struct ManifestoDoMDFe {
    QString filial, numeroDaViagem, serie, manifesto;
};

// Whether `chave` (44 digits, model 58) is the access key of manifest `manifesto` of the branch
// whose CNPJ is `cnpjDaFilial`: the CNPJ and the MDF-e number (its last 8 digits compared with
// the manifest's number) inside the key.
bool chavePertenceAoManifesto(const QString &chave, const QString &cnpjDaFilial, const QString &manifesto);

// Stores an answer on a manifest of `filialDaSessao`, in the caller's transaction. Refuses
// (data::RemoteError "refused"/"not-found") an empty or malformed status, "101" and "135" (their
// own methods), any change of a manifest already authorised, cancelled or closed except a
// "100" of the same key, a key that is not the manifest's, and a "100" whose XML does not prove
// the authorisation of that key. A "100" stores the proved protocol and the XML; any other
// status stores no XML. DescricaoDoErro takes the SpedErros text of the status.
void atualizaRetornoXMLMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &codigo, const QString &chave,
                            const QString &lote, const QString &recibo, const QString &protocolo, const QString &xml,
                            const QString &filialDaSessao);

// Records "101" on an authorised manifest of `filialDaSessao` only when `retorno` is the event
// answer with cStat "135" for its key (and, when given, `xmlDestinatario` too): the event's
// nProt as ProtocoloDeCancelamento, `xmlDestinatario` (else `retorno`) as XML_MDFeCancelada.
void cancelaMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno, const QString &xmlDestinatario,
                 const QString &filialDaSessao);

// Records "135" on an authorised manifest of `filialDaSessao` only when `retorno` is the closing
// event's answer with cStat "135" for its key.
void registraEncerramentoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno,
                              const QString &filialDaSessao);

// The repair of a manifest whose protocol was lost: `retorno` is SEFAZ's situation answer
// (retConsSitMDFe) for the manifest's key. Only a manifest of series "MDFe" with a key, no
// protocol and a status other than "100"/"135" is repaired, and only by an answer for its own key
// carrying the authorisation protocol: situation "100" restores "100" with the protocol, "132"
// (closed) records "135", "101" (cancelled) records "101". Any other situation changes nothing.
// Returns the status recorded, empty when nothing was written.
QString corrigeEncerramentoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno);

// The administrator's import: every MDF-e manifest whose DAMDFE is `chave` gets "100", the XML
// and the protocol, each only when the XML proves the authorisation of that key by that
// manifest's branch under protocol `protocolo`. Returns the manifests written; "not-found" when
// none holds the key.
int importaXmlMDFe(db::Connection &c, const QString &chave, const QString &protocolo, const QString &xml);

// The trip providers' check: no MDF-e column of a manifest is written through them, at any
// level of the packet, except the status "000" (awaiting sending) and "997" (cancelled before
// sending) and the status text.
void recusaColunasDoMDFe(const data::Delta &delta, const db::ProviderWriter &writer);

} // namespace cv::manifests::server
