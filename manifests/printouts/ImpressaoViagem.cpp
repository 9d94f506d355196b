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

QPointer<TForm_ImpressaoViagem> g_formImpressaoViagem;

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

data::ClientDataSet *dataSetDaViagem(QObject *dono, const char *nome, remote::ConnectionBroker *broker, const char *provider,
                                     const char *sql = nullptr)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QLatin1String(provider));
    if (sql)
        ds->setCommandText(QString::fromUtf8(sql));
    return ds;
}

data::ClientDataSet *aninhadoDaViagem(data::ClientDataSet *mestre, const char *nome, const char *campo)
{
    auto *ds = new data::ClientDataSet(mestre->parent());
    ds->setObjectName(QLatin1String(nome));
    ds->setDataSetField(mestre, QLatin1String(campo));
    return ds;
}

} // namespace

TForm_ImpressaoViagem::TForm_ImpressaoViagem()
{
    setObjectName(QStringLiteral("Form_ImpressaoViagem"));
    remote::ConnectionBroker *cadastro = brokerDaImpressaoViagem(true);
    remote::ConnectionBroker *operacional = brokerDaImpressaoViagem(false);
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_ViaNovo = dataSetDaViagem(this, "ClientDataSet_ViaNovo", cadastro, "DataSetProvider_ViagemImp");
    ClientDataSet_ViagemObs = aninhadoDaViagem(ClientDataSet_ViaNovo, "ClientDataSet_ViagemObs", "SQLDataSet_ViagemObs");
    ClientDataSet_ViaManifestoNovo = dataSetDaViagem(this, "ClientDataSet_ViaManifestoNovo", cadastro, "DataSetProvider_ViagemManifestoImp");
    ClientDataSet_ViagemManifestoCtrcNovo =
        aninhadoDaViagem(ClientDataSet_ViaManifestoNovo, "ClientDataSet_ViagemManifestoCtrcNovo", "SQLDataSet_ViagemManifestoCImp");
    data::ClientDataSet *c = ClientDataSet_ViagemManifestoCtrcNovo;
    const std::pair<const char *, const char *> agregados[] = {{"PesoTotal", "Sum(Peso)"},
                                                               {"ValorDaNotaTotal", "Sum(ValorDaNota)"},
                                                               {"VolumesTotal", "Sum(Volumes)"},
                                                               {"PesoCubadoTotal", "Sum(PesoCubado)"},
                                                               {"TotalQtdeNf", "Sum(QtdeNf)"}};
    for (const auto &[nome, expressao] : agregados)
        c->addAggregate({QLatin1String(nome), QLatin1String(expressao), {}});
    c->setAggregatesActive(true);
    c->setIndexFieldNames(shell::Config().NomeFantasia.trimmed() == QLatin1String("DOVELMARINO") ? QStringLiteral("Conhecimento")
                                                                                                  : QStringLiteral("NomeDoDestinatario"));

    ClientDataSet_ContratoDeFrete = dataSetDaViagem(this, "ClientDataSet_ContratoDeFrete", operacional, "DataSetProvider_ContratoDeFrete");
    ClientDataSet_ContratoDeFreteObs =
        aninhadoDaViagem(ClientDataSet_ContratoDeFrete, "ClientDataSet_ContratoDeFreteObs", "SQLDataSet_ContratoDeFreteObs");
    ClientDataSet_ContratoDeFreteLcto =
        aninhadoDaViagem(ClientDataSet_ContratoDeFrete, "ClientDataSet_ContratoDeFreteLcto", "SQLDataSet_ContratoDeFreteLcto");
    ClientDataSet_ContratoDeFreteLcto->addAggregate({QStringLiteral("TotalCredito"), QStringLiteral("Sum(Credito)"), {}});
    ClientDataSet_ContratoDeFreteLcto->addAggregate({QStringLiteral("TotalDebito"), QStringLiteral("Sum(Debito)"), {}});
    ClientDataSet_ContratoDeFreteLcto->setAggregatesActive(true);

    ClientDataSet_ViagemManifestoCtrcNotasNovo = dataSetDaViagem(this, "ClientDataSet_ViagemManifestoCtrcNotasNovo", cadastro, geral,
                                                                 consulta::NotasDosConhecimentosDoManifesto);
    ClientDataSet_PercentualDeParceiros = dataSetDaViagem(this, "ClientDataSet_PercentualDeParceiros", cadastro, geral);
    ClientDataSet_Geral = dataSetDaViagem(this, "ClientDataSet_Geral", cadastro, geral);
    ClientDataSet_AtualizaManifesto = dataSetDaViagem(this, "ClientDataSet_AtualizaManifesto", cadastro, geral);
}

data::ClientDataSet *TForm_ImpressaoViagem::dataSet(const QString &name) const
{
    return findChild<data::ClientDataSet *>(name, Qt::FindDirectChildrenOnly);
}

TForm_ImpressaoViagem &Form_ImpressaoViagem()
{
    if (!g_formImpressaoViagem) {
        g_formImpressaoViagem = new TForm_ImpressaoViagem;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formImpressaoViagem.data(),
                         &QObject::deleteLater);
    }
    return *g_formImpressaoViagem;
}

bool Form_ImpressaoViagemExiste() { return !g_formImpressaoViagem.isNull(); }

void LiberaForm_ImpressaoViagem() { delete g_formImpressaoViagem.data(); }

} // namespace cv::manifests::printouts
