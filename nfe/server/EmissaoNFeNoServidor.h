#pragma once
// The application server's part of the carrier's own NF-e. The server builds, numbers, signs
// (with the certificate the branch keeps on the server; its PIN never leaves it) and sends the
// outgoing invoices' NF-e, queries the receipt, the situation, cancels and corrects by event and
// voids numbers, and stores each situation only as the authority answered the server: over TLS,
// to an address of the branch's state in the installation's list, the authority's server
// checked against the trusted roots. The workstation only names the invoices.
//
// Methods (identity Logistica, menu rights of the three screens):
//   EnviaLoteNFe(Controles "a,b,...")            -> packet of the rows' outcomes (recibo in each)
//   ConsultaReciboNFe(Recibo)                     -> packet of the rows' outcomes
//   ConsultaSituacaoNFe(FilialLancamento, Controle)      -> packet of one row
//   CancelaNFeSaida(FilialLancamento, Controle, Justificativa) -> packet of one row
//   CartaCorrecaoNFeSaida(FilialLancamento, Controle, Correcao) -> packet of one row
//   InutilizaNFeSaida(FilialLancamento, Controle, Justificativa) -> packet of one row
//   PesquisaNFe(Inicio, Fim, Numero, Chave, Destinatario, Uf, Situacao) -> sets the search of
//       DataSetProvider_ConsultaNFe for the session
//   EnviaXmlNFePorEmail(FilialLancamento, Controle, Para) -> True
//   ResumoXmlNFeContador(Inicio, Fim; var Quantidade, var Tamanho) -> True
//   EnviaXmlNFeContador(Inicio, Fim)             -> number of XML files sent

#include "appserver/db/Providers.h"
#include "nfe/ConsultasDaEmissaoNFe.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::nfe::server {

using cv::nfe::ProviderConsultaNFe;
using cv::nfe::ProviderEmissaoNFe;
using cv::nfe::TelaConsultaNFe;
using cv::nfe::TelaEmissaoNFe;
using cv::nfe::TelaEnvioXmlNFeContador;

// The fields of the outcome packets the methods answer.
QStringList camposDoResultado();

// The accountant's files of a branch's period: each authorised NF-e's nfeProc and each
// cancellation's event file, by name, and the zip of them.
struct XmlsDoContador {
    QStringList nomes;
    QByteArray zip;
    int autorizadas = 0, canceladas = 0;
};
XmlsDoContador xmlsDoContador(db::Connection &c, const QString &filial, const QDate &inicio, const QDate &fim);

// The NF-e columns only the server's methods write: refused to every provider and client SQL.
const QStringList &colunasDaNFe();

// The branch's NF-e settings and the demo's invoices waiting for an NF-e (run once per database).
void semeiaEmissaoNFe(db::Connection &c);

} // namespace cv::nfe::server
