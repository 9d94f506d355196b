#pragma once
// What the basic client register and the pickup's client dialogs share: the pickup server's
// connection, which not every module opens, and the client row read through
// DataSetProvider_ClienteCol with its contacts and addresses nested, each new contact or
// address under the row's CNPJ.

#include "platform/data/Provider.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class FormularioDeCampos;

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

// A new client row: the session's branch and the server's day as its registration (a server
// failure said, the row kept).
void carimbaNovoCliente(data::ClientDataSet &cliente, remote::ConnectionBroker *licenca);

// The state list (ESTADO, sorted) and the fiscal classification list (CLASSIFICACAOFISCAL) with
// its description beside it, each after an empty entry, laid on `f`; their keys go to `filtro`.
// A list the server cannot read keeps its empty entry and the state stored still shows.
void poeUfEClassificacao(FormularioDeCampos &f, QWidget *corpo, remote::ConnectionBroker *licenca, QObject *filtro);

// The street of `cep` on DataSetProvider_Logradouro (state, city, district, kind, street, CEP);
// false when there is none or the server failed (its message said).
bool logradouroDoCep(remote::ConnectionBroker *licenca, const QString &cep, data::Row &rua);

// Leaving the state registration empty while the row is edited makes it "ISENTO".
void isentaInscricaoVazia(data::ClientDataSet &cliente);
// The address row in edit, appended when the client has none.
void editaEndereco(data::ClientDataSet &endereco);
// The city and state `consulta` chose, into the client row being edited; false when the row is
// not being edited or nothing was chosen.
bool poeCidadeEscolhida(data::ClientDataSet &cliente, const std::function<bool(QString &cidade, QString &uf)> &consulta);

} // namespace cv::registers
