/*
 * Creates and releases the single holder of a trip's print data. The constructor connects the two
 * servers' sockets where needed, then sets up the datasets, nested ones after the dataset that
 * contains them, with their totals and the bill order. It opens none of them itself, since the
 * parameters come from the print routine. Pointers and references taken from the holder last only
 * until LiberaForm_ImpressaoViagem destroys it.
 */
#include "manifests/printouts/ImpressaoViagem.h"

#include "manifests/ConsultasDaImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Config.h"
#include "shell/Conexao.h"

#include <QCoreApplication>
#include <QPointer>

namespace cv::manifests::printouts {

namespace {

// Empties itself when the holder is deleted, by release or at exit, so the test for an existing
// holder needs no separate flag.
QPointer<TForm_ImpressaoViagem> g_formImpressaoViagem;

// Picks the register or the operational pair, and connects the socket only if the broker really
// uses it and it is down; an open connection is reused.
remote::ConnectionBroker *brokerDaImpressaoViagem(bool cadastro)
{
    shell::TdmConexao &dm = shell::dmConexao();
    remote::SocketConnection *socket = cadastro ? dm.SocketConnection_OperacionalCadastro : dm.SocketConnection_Operacional;
    remote::ConnectionBroker *broker = cadastro ? dm.ConnectionBroker_OperacionalCadastro : dm.ConnectionBroker_Operacional;
    // a broker pointed at another connection (the tests') keeps it
    if (broker->connection() == socket && !socket->connected())
        dm.conecta(*socket, true);
    return broker;
}

} // namespace

TForm_ImpressaoViagem::TForm_ImpressaoViagem()
{
    setObjectName(QStringLiteral("Form_ImpressaoViagem"));
    remote::ConnectionBroker *cadastro = brokerDaImpressaoViagem(true);
    remote::ConnectionBroker *operacional = brokerDaImpressaoViagem(false);
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_ViaNovo = data::conjuntoNomeado(this, "ClientDataSet_ViaNovo", cadastro, "DataSetProvider_ViagemImp");
    ClientDataSet_ViagemObs = data::conjuntoAninhado(ClientDataSet_ViaNovo, "ClientDataSet_ViagemObs", "SQLDataSet_ViagemObs");
    ClientDataSet_ViaManifestoNovo = data::conjuntoNomeado(this, "ClientDataSet_ViaManifestoNovo", cadastro, "DataSetProvider_ViagemManifestoImp");
    ClientDataSet_ViagemManifestoCtrcNovo =
        data::conjuntoAninhado(ClientDataSet_ViaManifestoNovo, "ClientDataSet_ViagemManifestoCtrcNovo", "SQLDataSet_ViagemManifestoCImp");
    // The sums below run over the bills of the nested dataset, so they are per manifest rather
    // than per trip.
    data::ClientDataSet *c = ClientDataSet_ViagemManifestoCtrcNovo;
    const std::pair<const char *, const char *> agregados[] = {{"PesoTotal", "Sum(Peso)"},
                                                               {"ValorDaNotaTotal", "Sum(ValorDaNota)"},
                                                               {"VolumesTotal", "Sum(Volumes)"},
                                                               {"PesoCubadoTotal", "Sum(PesoCubado)"},
                                                               {"TotalQtdeNf", "Sum(QtdeNf)"}};
    for (const auto &[nome, expressao] : agregados)
        c->addAggregate({QLatin1String(nome), QLatin1String(expressao), {}});
    c->setAggregatesActive(true);
    // Sets the order in which the bills are read; the name is trimmed before the comparison, so
    // padding in the configuration does not matter.
    c->setIndexFieldNames(shell::Config().NomeFantasia.trimmed() == QLatin1String("DOVELMARINO") ? QStringLiteral("Conhecimento")
                                                                                                  : QStringLiteral("NomeDoDestinatario"));

    ClientDataSet_ContratoDeFrete = data::conjuntoNomeado(this, "ClientDataSet_ContratoDeFrete", operacional, "DataSetProvider_ContratoDeFrete");
    ClientDataSet_ContratoDeFreteObs =
        data::conjuntoAninhado(ClientDataSet_ContratoDeFrete, "ClientDataSet_ContratoDeFreteObs", "SQLDataSet_ContratoDeFreteObs");
    ClientDataSet_ContratoDeFreteLcto =
        data::conjuntoAninhado(ClientDataSet_ContratoDeFrete, "ClientDataSet_ContratoDeFreteLcto", "SQLDataSet_ContratoDeFreteLcto");
    ClientDataSet_ContratoDeFreteLcto->addAggregate({QStringLiteral("TotalCredito"), QStringLiteral("Sum(Credito)"), {}});
    ClientDataSet_ContratoDeFreteLcto->addAggregate({QStringLiteral("TotalDebito"), QStringLiteral("Sum(Debito)"), {}});
    ClientDataSet_ContratoDeFreteLcto->setAggregatesActive(true);

    ClientDataSet_ViagemManifestoCtrcNotasNovo = data::conjuntoNomeado(this, "ClientDataSet_ViagemManifestoCtrcNotasNovo", cadastro, geral,
                                                                 consulta::NotasDosConhecimentosDoManifesto);
    // The last three get no statement here: whoever uses one sets its command text first, as
    // ImprimeManifestoNovo does with ClientDataSet_Geral.
    ClientDataSet_PercentualDeParceiros = data::conjuntoNomeado(this, "ClientDataSet_PercentualDeParceiros", cadastro, geral);
    ClientDataSet_Geral = data::conjuntoNomeado(this, "ClientDataSet_Geral", cadastro, geral);
    ClientDataSet_AtualizaManifesto = data::conjuntoNomeado(this, "ClientDataSet_AtualizaManifesto", cadastro, geral);
}

data::ClientDataSet *TForm_ImpressaoViagem::dataSet(const QString &name) const
{
    // Matches the object name, case included, among the holder's direct children.
    return findChild<data::ClientDataSet *>(name, Qt::FindDirectChildrenOnly);
}

TForm_ImpressaoViagem &Form_ImpressaoViagem()
{
    if (!g_formImpressaoViagem) {
        g_formImpressaoViagem = new TForm_ImpressaoViagem;
        // Covers a holder still alive at exit, such as one left by a refused print; if it was
        // released earlier, Qt has already dropped the connection with its receiver.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formImpressaoViagem.data(),
                         &QObject::deleteLater);
    }
    return *g_formImpressaoViagem;
}

bool Form_ImpressaoViagemExiste() { return !g_formImpressaoViagem.isNull(); }

// Deleting a null pointer does nothing, so a release without a holder has no effect; the next
// Form_ImpressaoViagem starts from new datasets.
void LiberaForm_ImpressaoViagem() { delete g_formImpressaoViagem.data(); }

} // namespace cv::manifests::printouts
