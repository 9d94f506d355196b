#pragma once
// Server side of the client registers: what the screens may not do on the workstation (codes
// handed out, keys proposed, passwords hashed, rights checked) and the writes that belong
// together. Each function runs inside the caller's transaction.

#include "platform/data/DataPacket.h"
#include <QString>
#include <QDateTime>
#include <QStringList>
#include <QVariantList>

namespace cv::db { class Connection; }

namespace cv::registers::server {

// The next key proposed for a new client: max(Cnpj)+1 laid out as a CNPJ, handed out once.
QString ProximaChaveCliente(db::Connection &c);

// Gives every client a new twelve-digit code above the highest numeric one (codes with other
// characters count for nothing), in key order; the count. Refused, writing nothing, when the
// codes would pass twelve digits or two clients would share one.
int RenumeraCodigosClientes(db::Connection &c);

// A twelve-digit code from the counter "CodigoDoCliente" for each client of `cnpjs` (in their
// order) whose CodigoDoCliente is still blank when its row is re-read under its lock; a client
// coded meanwhile keeps its code, an unknown key is passed over. The codes given: Cnpj and
// CodigoDoCliente, one row each.
data::DataPacket AtribuiCodigosDeClientes(db::Connection &c, const QStringList &cnpjs);
// The screens that hand the codes out before they write their files.
QStringList telasQueAtribuemCodigos();

// The next free six-digit code of "Regiao" (REGIAO) or "ClienteAcessoLogin" (CLIENTEACESSOLOGIN).
QString ProximoCodigoClientes(db::Connection &c, const QString &contador);

// Stores the hash of an internet login's password; false when the login does not exist.
bool GravaSenhaClienteAcesso(db::Connection &c, const QString &codigo, const QString &senha);

// Writes a client's own delivery sector; false when the key is not a client.
bool GravaSetorDoCliente(db::Connection &c, const QString &cnpj, const QString &tipoDeSetor, const QString &codigoDoSetor,
                         const QString &codigoDaCidade);

// Writes OrdemDoGrupo = position + 1 (ten digits) for the groups of `filial` in the order given,
// only where it differs; the number of groups changed. Keys of another branch are refused.
int GravaOrdemDosGrupos(db::Connection &c, const QString &filial, const QStringList &chaves);

// One imported client with its pickup address and, when it has a telephone, its contact; the
// city falls back to "SAO PAULO"/"SP" when unknown. All three rows or none.
struct ClienteImportado {
    QString cnpj, inscricao, nome, endereco, bairro, cidade, uf, cep, telefone, contato;
    QString filial = QStringLiteral("01");
};
void ImportaCliente(db::Connection &c, const ClienteImportado &k, const QDateTime &cadastro);
// Cnpj, Inscricao, Nome, Endereco, Bairro, Cidade, Uf, Cep, Telefone, Contato: the arguments
// of the method ImportarCliente, in this order.
ClienteImportado clienteImportadoDe(const QStringList &valores);

// A client of the program's former versions, with the columns they had: Cnpj, Inscricao,
// Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, the same
// seven of the billing address, Prazo, ClassificacaoFiscal ("353" when empty), Cadastro (`agora`
// when it has none).
void ImportaClienteAntigo(db::Connection &c, const QVariantList &valores, const QDateTime &agora);

// The senders and recipients of the DOS version's bills as clients, mapped like its clients: each
// packet row holds Cnpj, Inscricao, Fantasia, RazaoSocial, Endereco, Bairro, Cidade, Uf, Cep. The
// CNPJ/CPF is compared masked, whatever mask the old row had; a party already registered (or met
// earlier in the packet) is left as it is, one without a valid CNPJ/CPF is not written. Inside the
// caller's transaction.
struct ResultadoDasPartesAntigas {
    int novos = 0, existentes = 0, invalidos = 0;
};
ResultadoDasPartesAntigas ImportaPartesDosConhecimentosAntigos(db::Connection &c, const data::DataPacket &partes, const QDateTime &agora);

} // namespace cv::registers::server
