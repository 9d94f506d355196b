#pragma once
// The direct-mail register and the marketing campaigns on the commercial identity:
// DataSetProvider_ClienteMala (a contact's code per branch, twelve digits, from the numbering;
// no deletion; its Cliente mark written only by TornaCliente), DataSetProvider_CMDCampanha (a
// campaign's code per branch, twelve digits, with its participants and their progress notes,
// whose lines the server numbers) and TornaCliente, which turns a prospect into a client of the
// general register in one transaction.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::sales::server {

struct ClienteTornado {
    bool criado = false;       // a new client row was made; false: the CNPJ was a client already
    QString razaoSocial;       // the existing client's legal name, trimmed (when not created)
};

// TornaCliente(Filial, CodigoDoCliente, Cnpj) for the session's branch: the number (a CPF typed
// into the CNPJ mask rebuilt) must not be empty and, unless the branch's company accepts wrong
// numbers, must pass ValidaCnpjCpf; the contact must be a prospect of that branch. An unknown
// client is created with the fixed values of the direct-mail road, the billing address repeating
// the address, and up to four contacts (telephone, fax, e-mail, site, in that order); a known one
// only takes the contact's code. The contact is then marked "SIM" by branch and code. Throws
// data::RemoteError with the reason; nothing stays written then.
ClienteTornado TornaCliente(db::Connection &c, const QString &filial, const QString &codigoDoCliente, const QString &cnpj,
                            const QDateTime &agora);

} // namespace cv::sales::server
