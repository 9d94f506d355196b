/*
 * Builds the datasets that carry one freight contract's print data and keeps the single object
 * that owns them. The constructor takes the operational broker from the shared connection module,
 * connects it if needed and ties each dataset to a provider and, for most, a statement from
 * ConsultasDaImpressao.h. Form_Cfv() creates the holder on demand, LiberaForm_Cfv() destroys it,
 * and a guarded pointer ties the two together.
 */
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

// A QPointer turns null by itself when the object is deleted, whether by LiberaForm_Cfv() or at
// application exit, so the next Form_Cfv() creates a new holder instead of returning a dead one.
QPointer<TForm_Cfv> g_formCfv;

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
    ClientDataSet_Contrato = data::conjuntoNomeado(this, "ClientDataSet_Contrato", op, "DataSetProvider_ContratoDeFrete", q::ContratoParaImpressao);
    ClientDataSet_Lancamento = data::conjuntoAninhado(ClientDataSet_Contrato, "ClientDataSet_Lancamento", "SQLDataSet_ContratoDeFreteLcto");
    // The layouts read these totals by name through aggregateValue(), so the names must stay as
    // they are.
    ClientDataSet_Lancamento->addAggregate({QStringLiteral("TotalCredito"), QStringLiteral("Sum(Credito)"), {}});
    ClientDataSet_Lancamento->addAggregate({QStringLiteral("TotalDebito"), QStringLiteral("Sum(Debito)"), {}});
    ClientDataSet_Lancamento->setAggregatesActive(true);
    ClientDataSet_Observacao = data::conjuntoAninhado(ClientDataSet_Contrato, "ClientDataSet_Observacao", "SQLDataSet_ContratoDeFreteObs");
    ClientDataSet_ViagemManifesto = data::conjuntoNomeado(this, "ClientDataSet_ViagemManifesto", op, "DataSetProvider_Geral", q::ManifestosDoContrato);
    // Origin and destination share one statement and differ in the branch passed as :P0; separate
    // datasets let both rows be open at once. The same holds for driver and owner and for the two
    // vehicles.
    ClientDataSet_FilialOrigem = data::conjuntoNomeado(this, "ClientDataSet_FilialOrigem", op, "DataSetProvider_Geral", q::FilialDoContrato);
    ClientDataSet_FilialDestino = data::conjuntoNomeado(this, "ClientDataSet_FilialDestino", op, "DataSetProvider_Geral", q::FilialDoContrato);
    ClientDataSet_Motorista = data::conjuntoNomeado(this, "ClientDataSet_Motorista", op, "DataSetProvider_Geral", q::PessoaDoContrato);
    ClientDataSet_Proprietario = data::conjuntoNomeado(this, "ClientDataSet_Proprietario", op, "DataSetProvider_Geral", q::PessoaDoContrato);
    ClientDataSet_Veiculo = data::conjuntoNomeado(this, "ClientDataSet_Veiculo", op, "DataSetProvider_Geral", q::VeiculoDoContrato);
    ClientDataSet_SegundoVeiculo = data::conjuntoNomeado(this, "ClientDataSet_SegundoVeiculo", op, "DataSetProvider_Geral", q::VeiculoDoContrato);
    ClientDataSet_Viagem = data::conjuntoNomeado(this, "ClientDataSet_Viagem", op, "DataSetProvider_Geral", q::ViagemDoContrato);
    ClientDataSet_VeiculoMarca1 = data::conjuntoNomeado(this, "ClientDataSet_VeiculoMarca1", op, "DataSetProvider_Geral", q::MarcaDoVeiculo);
    ClientDataSet_Filial = data::conjuntoNomeado(this, "ClientDataSet_Filial", op, "DataSetProvider_Geral", q::FilialDaSessao);
    ClientDataSet_OrigemDestino = data::conjuntoNomeado(this, "ClientDataSet_OrigemDestino", op, "DataSetProvider_Geral", q::OrigemDestinoDoManifesto);
    ClientDataSet_Pesos = data::conjuntoNomeado(this, "ClientDataSet_Pesos", op, "DataSetProvider_Geral", q::PesosDoManifesto);
    // The one named dataset here that starts without a statement.
    ClientDataSet_Geral = data::conjuntoNomeado(this, "ClientDataSet_Geral", op, "DataSetProvider_Geral", nullptr);
}

data::ClientDataSet *TForm_Cfv::dataSet(const QString &name) const
{
    // Looks among direct children only and returns null when no dataset has that name.
    return findChild<data::ClientDataSet *>(name, Qt::FindDirectChildrenOnly);
}

TForm_Cfv &Form_Cfv()
{
    if (!g_formCfv) {
        g_formCfv = new TForm_Cfv;
        // The holder is also the receiver, so Qt drops this connection if the holder is released
        // earlier.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formCfv.data(), &QObject::deleteLater);
    }
    return *g_formCfv;
}

bool Form_CfvExiste() { return !g_formCfv.isNull(); }

// Deleting null does nothing, so a call without a holder is harmless. References taken from
// Form_Cfv() before this call are no longer valid.
void LiberaForm_Cfv() { delete g_formCfv.data(); }

} // namespace cv::contracts::printouts
