#pragma once
// Server side of the master-data registers: their providers and the methods that write what
// a client may not write through a provider.

#include <QDateTime>
#include <QString>

namespace cv::appserver { class Server; class DbService; }
namespace cv::db { class Connection; }

namespace cv::registers::server {

void registraServidorCadastros(appserver::Server &server, appserver::DbService *database);

// The work of the methods, on a connection inside the caller's transaction.
struct CnpjInscricaoErrado {
    QString filial, cnpj, inscricao, razaoSocial, uf;
    QDateTime cadastro;
    QString ativo, cnpjErrado, inscricaoErrada;
};
void IncluiCnpjInscricaoErrado(db::Connection &c, const CnpjInscricaoErrado &row);
void LimpaCnpjInscricaoErrado(db::Connection &c);
// Marks inactive every client whose CNPJ/CPF fails the check; answers how many.
int InativaClientesCnpjErrado(db::Connection &c);
// Payers of branch 01's "UNI" bills in Piauí linked to seller "001" of `filial`: replaces only
// those links. Answers how many were inserted.
int LancaVendedores(db::Connection &c, const QString &filial);
// Links every payer of a bill of lading to seller "003" (clients of branch 02) or "002" with
// commission 3, where the link is missing; a refused link is skipped. Answers the payers seen.
int AjudaVendedores(db::Connection &c);
// Each line of the locality file gives its city (by name, else by second name) its IBGE code.
// Answers how many cities changed.
int AtualizaCodigosIbge(db::Connection &c, const QString &linhas);
// The next code of one of the registers' counters ("Vendedor", "CodigoDaCidade", "IcmsCabrunel"),
// zero-padded to its column; unique even when the insert never comes.
QString ProximoCodigo(db::Connection &c, const QString &contador);
// Stores the seller's password as a hash; false when there is no such seller.
bool GravaSenhaVendedor(db::Connection &c, const QString &vendedor, const QString &senha);

} // namespace cv::registers::server
