#include "registers/ConjuntosDoCliente.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"

namespace cv::registers {

using data::ClientDataSet;

remote::ConnectionBroker *conexaoDaColeta(remote::ConnectionBroker *dada)
{
    if (dada)
        return dada;
    shell::TdmConexao &dm = shell::dmConexao();
    if (!dm.SocketConnection_Coleta->connected()) {
        try {
            dm.conecta(*dm.SocketConnection_Coleta, true);
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return nullptr;
        }
    }
    return dm.ConnectionBroker_Coleta;
}

ConjuntosDoCliente criaConjuntosDoCliente(QObject *dono, remote::ConnectionBroker *coleta, const QString &selecao,
                                          std::function<QString()> tipoDeContato)
{
    ConjuntosDoCliente c;
    c.cliente = new ClientDataSet(dono);
    c.cliente->setObjectName(QStringLiteral("ClientDataSet_Cliente"));
    c.cliente->setRemoteServer(coleta);
    c.cliente->setProviderName(QStringLiteral("DataSetProvider_ClienteCol"));
    c.cliente->setCommandText(selecao + QStringLiteral("where Cnpj is null"));
    c.cliente->open();
    c.contato = new ClientDataSet(dono);
    c.contato->setObjectName(QStringLiteral("ClientDataSet_Contato"));
    c.contato->setDataSetField(c.cliente, QStringLiteral("SQLDataSet_ClienteColContato"));
    c.endereco = new ClientDataSet(dono);
    c.endereco->setObjectName(QStringLiteral("ClientDataSet_Endereco"));
    c.endereco->setDataSetField(c.cliente, QStringLiteral("SQLDataSet_ClienteColEndereco"));

    ClientDataSet *cliente = c.cliente;
    const auto cnpj = [cliente] { return cliente->fieldByName(QStringLiteral("Cnpj"))->asString(); };
    c.contato->onNewRecord = [cnpj, tipoDeContato = std::move(tipoDeContato)](ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Cnpj"))->setValue(cnpj());
        ds.fieldByName(QStringLiteral("TipoDeContato"))->setValue(tipoDeContato());
    };
    c.endereco->onNewRecord = [cnpj](ClientDataSet &ds) { ds.fieldByName(QStringLiteral("Cnpj"))->setValue(cnpj()); };
    return c;
}

} // namespace cv::registers
