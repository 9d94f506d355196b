/*
 * Connects the pickup server on demand, builds three linked data sets over it and fills client
 * fields from the server or from the user's choice. The client set is the one with a provider;
 * contacts and addresses hang from nested fields of its row. Dates, states, classifications and
 * streets are read through the separate `licenca` connection. The functions keep no state of their
 * own: they work on the data sets, form or row they are handed.
 */
#include "registers/ConjuntosDoCliente.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FormularioDeCampos.h"
#include "shell/Config.h"
#include "shell/Conexao.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>

namespace cv::registers {

using data::ClientDataSet;

remote::ConnectionBroker *conexaoDaColeta(remote::ConnectionBroker *dada)
{
    if (dada)
        return dada;
    shell::TdmConexao &dm = shell::dmConexao();
    // Tested on every call without a given connection, so an open socket is reused and one found
    // closed is connected again.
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
    // The condition is glued straight onto `selecao`, which therefore has to end in a space. No
    // client with a CNPJ matches it, so the open brings the columns without such rows.
    c.cliente->setCommandText(selecao + QStringLiteral("where Cnpj is null"));
    c.cliente->open();
    c.contato = new ClientDataSet(dono);
    c.contato->setObjectName(QStringLiteral("ClientDataSet_Contato"));
    c.contato->setDataSetField(c.cliente, QStringLiteral("SQLDataSet_ClienteColContato"));
    c.endereco = new ClientDataSet(dono);
    c.endereco->setObjectName(QStringLiteral("ClientDataSet_Endereco"));
    c.endereco->setDataSetField(c.cliente, QStringLiteral("SQLDataSet_ClienteColEndereco"));

    // The handlers outlive this function, so they capture the data set pointer by value and not
    // the local `c`. The CNPJ is read when a contact or address is added, not now.
    ClientDataSet *cliente = c.cliente;
    const auto cnpj = [cliente] { return cliente->fieldByName(QStringLiteral("Cnpj"))->asString(); };
    // `tipoDeContato` is called for each new contact, so it must hold a function: calling an empty
    // std::function throws.
    c.contato->onNewRecord = [cnpj, tipoDeContato = std::move(tipoDeContato)](ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Cnpj"))->setValue(cnpj());
        ds.fieldByName(QStringLiteral("TipoDeContato"))->setValue(tipoDeContato());
    };
    c.endereco->onNewRecord = [cnpj](ClientDataSet &ds) { ds.fieldByName(QStringLiteral("Cnpj"))->setValue(cnpj()); };
    return c;
}

void carimbaNovoCliente(ClientDataSet &cliente, remote::ConnectionBroker *licenca)
{
    // Set ahead of the server call, so the branch is in the row even when the date cannot be read;
    // Cadastro then keeps the value it had.
    cliente.fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
    try {
        cliente.fieldByName(QStringLiteral("Cadastro"))
            ->setValue(licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate().startOfDay());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void poeUfEClassificacao(FormularioDeCampos &f, QWidget *corpo, remote::ConnectionBroker *licenca, QObject *filtro)
{
    QStringList ufs;
    try {
        for (const auto &r : consulta(licenca, QStringLiteral("Select * from ESTADO")).rows)
            ufs << r.value(0).toString().trimmed();
    } catch (const data::RemoteError &) {
    }
    // Only the states are sorted here; the classifications stay in the order the server returned
    // them. Both lists rely on column 0 being the code.
    ufs.sort();
    f.lista(QStringLiteral("Uf"), QStringLiteral("UF"), QStringList{QString()} + ufs)->installEventFilter(filtro);
    QStringList classes;
    QHash<QString, QString> descricoes;
    try {
        for (const auto &r : consulta(licenca, QStringLiteral("Select * from CLASSIFICACAOFISCAL")).rows) {
            classes << r.value(0).toString().trimmed();
            descricoes.insert(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
        }
    } catch (const data::RemoteError &) {
    }
    auto *clas = f.lista(QStringLiteral("ClassificacaoFiscal"), QStringLiteral("Clas. Fiscal"), QStringList{QString()} + classes);
    clas->installEventFilter(filtro);
    auto *descricao = new QLabel(corpo);
    descricao->setObjectName(QStringLiteral("Label_Classificacao"));
    f.poe(QString(), descricao);
    // The lambda holds its own copy of the descriptions, as the local table ends with this
    // function. A code that is not in it, the empty entry included, gives an empty text and clears
    // the label.
    QObject::connect(clas, &QComboBox::currentTextChanged, descricao,
                     [descricao, descricoes](const QString &c) { descricao->setText(descricoes.value(c)); });
}

bool logradouroDoCep(remote::ConnectionBroker *licenca, const QString &cep, data::Row &rua)
{
    data::DataPacket r;
    try {
        data::OpenRequest req;
        req.provider = QStringLiteral("DataSetProvider_Logradouro");
        req.commandText = QStringLiteral("Select SiglaDaUf,NomeOficialDaLocalidade,BairroInicialDoLogradouro,TipoOficialDoLogradouro,"
                                         "NomeOficialDoLogradouro,CepDoLogradouro from LOGRADOURO where CepDoLogradouro=:P0");
        req.params = {data::Param{QStringLiteral("P0"), cep}};
        r = licenca->open(req).packet;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (r.rows.isEmpty())
        return false;
    // Written only on success, so after a false result the caller's row is unchanged. When several
    // streets share the CEP the first one wins, its values in the order of the select above.
    rua = r.rows.first();
    return true;
}

void isentaInscricaoVazia(ClientDataSet &cliente)
{
    if (!cliente.isEditing())
        return;
    data::Field *inscricao = cliente.fieldByName(QStringLiteral("Inscricao"));
    // Blanks count as empty: "   " becomes "ISENTO", while any other text is left as typed.
    if (inscricao->asString().trimmed().isEmpty())
        inscricao->setValue(QStringLiteral("ISENTO"));
}

void editaEndereco(ClientDataSet &endereco)
{
    // Emptiness is tested first because there would be no row to edit. A row already being edited
    // is left alone, along with what was typed into it.
    if (endereco.isEmpty())
        endereco.append();
    else if (!endereco.isEditing())
        endereco.edit();
}

// The parameter `consulta` hides the function of the same name from Comum.h inside this body.
bool poeCidadeEscolhida(ClientDataSet &cliente, const std::function<bool(QString &cidade, QString &uf)> &consulta)
{
    // Checked before the look-up runs, so the user is not asked to choose a city that the row
    // could not take.
    if (!cliente.isEditing())
        return false;
    QString cidade, uf;
    if (!consulta(cidade, uf))
        return false;
    cliente.fieldByName(QStringLiteral("Cidade"))->setValue(cidade);
    cliente.fieldByName(QStringLiteral("Uf"))->setValue(uf);
    return true;
}

} // namespace cv::registers
