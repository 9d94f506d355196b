/*
 * Builds one hidden widget whose datasets carry a pickup order's print data, and hands it out by
 * reference. Form_Col() creates it on the first call from the broker set by
 * DefineBrokerDaImpressaoDeColeta, or else from the shared connection module, and later calls
 * return the same object. A broker set while a holder exists has no effect on it until
 * LiberaForm_Col drops that holder.
 */
#include "pickups/Col.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Conexao.h"

#include <QCoreApplication>
#include <QPointer>

namespace cv::pickups {

namespace {

remote::ConnectionBroker *g_brokerDaImpressao = nullptr;
// QPointer turns null when the widget is destroyed, so after LiberaForm_Col the next Form_Col()
// builds a new holder instead of returning a dangling reference.
QPointer<TForm_Col> g_formCol;

} // namespace

TForm_Col::TForm_Col(remote::ConnectionBroker *coleta, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_Col"));
    setWindowTitle(QString::fromUtf8("Impressão de ordem de coleta"));
    ClientDataSet_ColetaImp = new data::ClientDataSet(this);
    ClientDataSet_ColetaImp->setObjectName(QStringLiteral("ClientDataSet_ColetaImp"));
    ClientDataSet_ColetaImp->setRemoteServer(coleta);
    ClientDataSet_ColetaImp->setProviderName(QStringLiteral("DataSetProvider_ColetaImp"));
    ClientDataSet_ColetaImp->setParam(QStringLiteral("FilialLancamento"), QString());
    ClientDataSet_ColetaImp->setParam(QStringLiteral("Controle"), QString());
    ClientDataSet_ColetaObservacao = data::conjuntoAninhado(ClientDataSet_ColetaImp, "ClientDataSet_ColetaObservacao", "SQLDataSet_ColetaObservacao");
    ClientDataSet_ClienteColetaImp = data::conjuntoAninhado(ClientDataSet_ColetaImp, "ClientDataSet_ClienteColetaImp", "SQLDataSet_ClienteColetaImp");
    // The third name does not follow the dataset's own name here: it is
    // SQLDataSet_ColetaImpCubagem, with "Imp" in it.
    ClientDataSet_ColetaCubagem = data::conjuntoAninhado(ClientDataSet_ColetaImp, "ClientDataSet_ColetaCubagem", "SQLDataSet_ColetaImpCubagem");
    ClientDataSet_Geral = new data::ClientDataSet(this);
    ClientDataSet_Geral->setObjectName(QStringLiteral("ClientDataSet_Geral"));
    ClientDataSet_Geral->setRemoteServer(coleta);
    ClientDataSet_Geral->setProviderName(QStringLiteral("DataSetProvider_Geral"));
}

TForm_Col &Form_Col()
{
    if (!g_formCol) {
        // A broker set beforehand bypasses dmConexao() entirely, so no socket is opened.
        remote::ConnectionBroker *coleta = g_brokerDaImpressao;
        if (!coleta) {
            shell::TdmConexao &dm = shell::dmConexao();
            // the pickup server is not among every module's sockets
            if (!dm.SocketConnection_Coleta->connected())
                dm.conecta(*dm.SocketConnection_Coleta, true);
            coleta = dm.ConnectionBroker_Coleta;
        }
        g_formCol = new TForm_Col(coleta);
        // kept until the program ends, and gone before the application object is
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formCol.data(), &QObject::deleteLater);
    }
    return *g_formCol;
}

void DefineBrokerDaImpressaoDeColeta(remote::ConnectionBroker *coleta) { g_brokerDaImpressao = coleta; }

void LiberaForm_Col()
{
    // Deleting null does nothing, so this may run with no holder. References obtained earlier from
    // Form_Col() are invalid afterwards.
    delete g_formCol.data();
}

} // namespace cv::pickups
