#pragma once
// What the basic client register and the pickup's client dialogs share: the pickup server's
// connection, which not every module opens, and the client row read through
// DataSetProvider_ClienteCol with its contacts and addresses nested, each new contact or
// address under the row's CNPJ.

#include <QString>

#include <functional>

class QObject;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

// `dada` when given; else the module's pickup connection, its socket connected on first use.
// Null, the server's message shown, when it cannot connect.
remote::ConnectionBroker *conexaoDaColeta(remote::ConnectionBroker *dada);

struct ConjuntosDoCliente {
    data::ClientDataSet *cliente = nullptr, *contato = nullptr, *endereco = nullptr;
};
// "ClientDataSet_Cliente" opened empty on `selecao` (the columns, up to the condition), then
// "ClientDataSet_Contato" and "ClientDataSet_Endereco"; a new contact takes `tipoDeContato()`.
ConjuntosDoCliente criaConjuntosDoCliente(QObject *dono, remote::ConnectionBroker *coleta, const QString &selecao,
                                          std::function<QString()> tipoDeContato);

} // namespace cv::registers
