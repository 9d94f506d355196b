#include "contracts/printouts/Cfv.h"

#include "contracts/printouts/ConsultasDaImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Conexao.h"

#include <QCoreApplication>
#include <QPointer>

namespace cv::contracts::printouts {

namespace {

QPointer<TForm_Cfv> g_formCfv;

data::ClientDataSet *dataSetDoCfv(QObject *dono, const char *nome, remote::ConnectionBroker *broker, const char *sql,
                                  const char *provider = "DataSetProvider_Geral")
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QLatin1String(provider));
    if (sql)
        ds->setCommandText(QString::fromUtf8(sql));
    return ds;
}

data::ClientDataSet *aninhadoDoCfv(data::ClientDataSet *mestre, const char *nome, const char *campo)
{
    auto *ds = new data::ClientDataSet(mestre->parent());
    ds->setObjectName(QLatin1String(nome));
    ds->setDataSetField(mestre, QLatin1String(campo));
    return ds;
}

} // namespace

TForm_Cfv::TForm_Cfv()
{
    setObjectName(QStringLiteral("Form_Cfv"));
    shell::TdmConexao &dm = shell::dmConexao();
    remote::ConnectionBroker *op = dm.ConnectionBroker_Operacional;
    // a broker pointed at another connection (the tests') keeps it
    if (op->connection() == dm.SocketConnection_Operacional && !dm.SocketConnection_Operacional->connected())
        dm.conecta(*dm.SocketConnection_Operacional, true);
    namespace q = consulta;
    ClientDataSet_Contrato = dataSetDoCfv(this, "ClientDataSet_Contrato", op, q::ContratoParaImpressao, "DataSetProvider_ContratoDeFrete");
    ClientDataSet_Lancamento = aninhadoDoCfv(ClientDataSet_Contrato, "ClientDataSet_Lancamento", "SQLDataSet_ContratoDeFreteLcto");
    ClientDataSet_Lancamento->addAggregate({QStringLiteral("TotalCredito"), QStringLiteral("Sum(Credito)"), {}});
    ClientDataSet_Lancamento->addAggregate({QStringLiteral("TotalDebito"), QStringLiteral("Sum(Debito)"), {}});
    ClientDataSet_Lancamento->setAggregatesActive(true);
    ClientDataSet_Observacao = aninhadoDoCfv(ClientDataSet_Contrato, "ClientDataSet_Observacao", "SQLDataSet_ContratoDeFreteObs");
    ClientDataSet_ViagemManifesto = dataSetDoCfv(this, "ClientDataSet_ViagemManifesto", op, q::ManifestosDoContrato);
    ClientDataSet_FilialOrigem = dataSetDoCfv(this, "ClientDataSet_FilialOrigem", op, q::FilialDoContrato);
    ClientDataSet_FilialDestino = dataSetDoCfv(this, "ClientDataSet_FilialDestino", op, q::FilialDoContrato);
    ClientDataSet_Motorista = dataSetDoCfv(this, "ClientDataSet_Motorista", op, q::PessoaDoContrato);
    ClientDataSet_Proprietario = dataSetDoCfv(this, "ClientDataSet_Proprietario", op, q::PessoaDoContrato);
    ClientDataSet_Veiculo = dataSetDoCfv(this, "ClientDataSet_Veiculo", op, q::VeiculoDoContrato);
    ClientDataSet_SegundoVeiculo = dataSetDoCfv(this, "ClientDataSet_SegundoVeiculo", op, q::VeiculoDoContrato);
    ClientDataSet_Viagem = dataSetDoCfv(this, "ClientDataSet_Viagem", op, q::ViagemDoContrato);
    ClientDataSet_VeiculoMarca1 = dataSetDoCfv(this, "ClientDataSet_VeiculoMarca1", op, q::MarcaDoVeiculo);
    ClientDataSet_Filial = dataSetDoCfv(this, "ClientDataSet_Filial", op, q::FilialDaSessao);
    ClientDataSet_OrigemDestino = dataSetDoCfv(this, "ClientDataSet_OrigemDestino", op, q::OrigemDestinoDoManifesto);
    ClientDataSet_Pesos = dataSetDoCfv(this, "ClientDataSet_Pesos", op, q::PesosDoManifesto);
    ClientDataSet_Geral = dataSetDoCfv(this, "ClientDataSet_Geral", op, nullptr);
}

data::ClientDataSet *TForm_Cfv::dataSet(const QString &name) const
{
    return findChild<data::ClientDataSet *>(name, Qt::FindDirectChildrenOnly);
}

TForm_Cfv &Form_Cfv()
{
    if (!g_formCfv) {
        g_formCfv = new TForm_Cfv;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formCfv.data(), &QObject::deleteLater);
    }
    return *g_formCfv;
}

bool Form_CfvExiste() { return !g_formCfv.isNull(); }

void LiberaForm_Cfv() { delete g_formCfv.data(); }

} // namespace cv::contracts::printouts
