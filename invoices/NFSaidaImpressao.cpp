/*
 * Loads an outgoing invoice with its related records and prints it through a text layout.
 * ImprimeNotaFiscalDeSaida drives it: the shared holder opens the invoice, abreNota uses that row
 * to open the related datasets, and preparaFonte offers them to the layout under the names it
 * knows. The holder and the optional replacement broker are globals of this unit. The holder takes
 * its broker when it is built, so a replacement has to be set before the first use.
 */
#include "invoices/NFSaidaImpressao.h"

#include "invoices/Consultas.h"
#include "invoices/NotaDeSaidaLayouts.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QCoreApplication>
#include <QDate>
#include <QPointer>

namespace cv::invoices {

namespace {

namespace sqlNotaSaida = cv::invoices::consulta::notasaida;
namespace listaNotaSaida = cv::invoices::notasaida::lista;

remote::ConnectionBroker *g_brokerDaNotaDeSaida = nullptr;
// A QPointer turns null when the widget is deleted, by whatever route, and that tells
// Form_NFSaidaImpressao to build another.
QPointer<TForm_NFSaidaImpressao> g_formNFSaida;

// The dataset belongs to dono, while the broker is just referenced. A null comando leaves the
// command text unset, as for the invoice itself, which is read by its own provider.
data::ClientDataSet *dataSetDaNotaDeSaida(QObject *dono, remote::ConnectionBroker *broker, const char *nome, const char *provider,
                                          const char *comando)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QLatin1String(provider));
    if (comando)
        ds->setCommandText(QString::fromUtf8(comando));
    return ds;
}

} // namespace

TForm_NFSaidaImpressao::TForm_NFSaidaImpressao(remote::ConnectionBroker *logistica, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_NFSaidaImpressao"));
    setWindowTitle(QStringLiteral("Impressao de Nota Fiscal de Saida"));
    ClientDataSet_NFSaidaImp = dataSetDaNotaDeSaida(this, logistica, "ClientDataSet_NFSaidaImp", "DataSetProvider_NFSaidaImp", nullptr);
    ClientDataSet_NFSaidaImp->setParam(QStringLiteral("FilialLancamento"), QString());
    ClientDataSet_NFSaidaImp->setParam(QStringLiteral("Controle"), QString());
    const char *geral = "DataSetProvider_Geral";
    // Recipient and client share one query but need a dataset each, as both rows must be open
    // together while the layout prints.
    ClientDataSet_Destinatario = dataSetDaNotaDeSaida(this, logistica, "ClientDataSet_Destinatario", geral, sqlNotaSaida::Cliente);
    ClientDataSet_Cliente = dataSetDaNotaDeSaida(this, logistica, "ClientDataSet_Cliente", geral, sqlNotaSaida::Cliente);
    ClientDataSet_Transportadora = dataSetDaNotaDeSaida(this, logistica, "ClientDataSet_Transportadora", geral, sqlNotaSaida::Transportadora);
    ClientDataSet_ObsLinha = dataSetDaNotaDeSaida(this, logistica, "ClientDataSet_ObsLinha", geral, sqlNotaSaida::ObservacoesImp);
    ClientDataSet_NfEntrada = dataSetDaNotaDeSaida(this, logistica, "ClientDataSet_NfEntrada", geral, sqlNotaSaida::NotasDeEntradaImp);
}

// Serves both kinds of related query. Without controle, primeiro is a Cnpj; with it, primeiro is
// the branch of the invoice key. The test is isNull, not isEmpty, so an empty but non-null
// controle still selects the two-part key.
void TForm_NFSaidaImpressao::abre(data::ClientDataSet &ds, const QString &primeiro, const QString &controle)
{
    ds.close();
    if (controle.isNull()) {
        ds.paramByName(QStringLiteral("Cnpj")).value = primeiro;
    } else {
        ds.paramByName(QStringLiteral("FilialLancamento")).value = primeiro;
        ds.paramByName(QStringLiteral("Controle")).value = controle;
    }
    ds.open();
}

// The invoice must be opened first, since its row supplies the keys of carrier, client and
// recipient. When it is empty the other datasets are not touched, so callers must not print after
// false.
bool TForm_NFSaidaImpressao::abreNota(const QString &filialLancamento, const QString &controle)
{
    data::ClientDataSet &nota = *ClientDataSet_NFSaidaImp;
    nota.close();
    nota.paramByName(QStringLiteral("FilialLancamento")).value = filialLancamento;
    nota.paramByName(QStringLiteral("Controle")).value = controle;
    nota.open();
    if (nota.isEmpty())
        return false;
    const auto campo = [&](const char *nome) { return nota.fieldByName(QLatin1String(nome))->asString(); };
    abre(*ClientDataSet_Transportadora, campo("Transportadora"));
    abre(*ClientDataSet_Cliente, campo("Cliente"));
    abre(*ClientDataSet_Destinatario, campo("Destinatario"));
    abre(*ClientDataSet_ObsLinha, filialLancamento, controle);
    abre(*ClientDataSet_NfEntrada, filialLancamento, controle);
    return true;
}

// Hands over pointers to the holder's datasets, not rows, so the holder must outlive fonte and the
// datasets must stay open until printing ends.
void TForm_NFSaidaImpressao::preparaFonte(print::layout::DataSetLayoutSource &fonte, bool reimpressao) const
{
    fonte.addList(QLatin1String(listaNotaSaida::Destinatario), ClientDataSet_Destinatario);
    fonte.addList(QLatin1String(listaNotaSaida::Cliente), ClientDataSet_Cliente);
    fonte.addList(QLatin1String(listaNotaSaida::Transportadora), ClientDataSet_Transportadora);
    fonte.addList(QLatin1String(listaNotaSaida::Observacoes), ClientDataSet_ObsLinha);
    fonte.addList(QLatin1String(listaNotaSaida::NotasDeEntrada), ClientDataSet_NfEntrada);
    fonte.addLookup(QLatin1String(notasaida::consulta::DataDoServidor), [] {
        const QVariant v = shell::BrokerLicenca().appServer().call(QStringLiteral("DataDoServidor"));
        // The time of day is dropped: 2024-03-05 14:30 prints as 05/03/2024. An answer that is no
        // date gives one empty string.
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return QStringList{d.toString(QStringLiteral("dd/MM/yyyy"))};
    });
    fonte.addLookup(QLatin1String(notasaida::consulta::UfDaFilial), [] { return QStringList{shell::Config().Uf}; });
    // Captured by value, because the predicate is called after this method has returned.
    fonte.addPredicate(QStringLiteral("Reimpressao"), [reimpressao] { return reimpressao; });
}

remote::ConnectionBroker &BrokerDaLogistica()
{
    // With a replacement set, dmConexao is not touched and no connection is made here.
    if (g_brokerDaNotaDeSaida)
        return *g_brokerDaNotaDeSaida;
    shell::TdmConexao &dm = shell::dmConexao();
    if (!dm.SocketConnection_Logistica->connected())
        dm.conecta(*dm.SocketConnection_Logistica, true);
    return *dm.ConnectionBroker_Logistica;
}

TForm_NFSaidaImpressao &Form_NFSaidaImpressao()
{
    if (!g_formNFSaida) {
        g_formNFSaida = new TForm_NFSaidaImpressao(&BrokerDaLogistica());
        // kept until the program ends, and gone before the application object is
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formNFSaida.data(), &QObject::deleteLater);
    }
    return *g_formNFSaida;
}

void DefineBrokerDaNotaDeSaida(remote::ConnectionBroker *logistica) { g_brokerDaNotaDeSaida = logistica; }

// Does nothing when there is no holder. Afterwards the next Form_NFSaidaImpressao call builds one
// with the broker in force at that moment.
void LiberaForm_NFSaidaImpressao() { delete g_formNFSaida.data(); }

bool ImprimeNotaFiscalDeSaida(const QString &FilialLancamento, const QString &Controle, const QString &Layout,
                              const QString &Reimpressao)
{
    try {
        // Inside the try because the first call may have to connect to the server, and a failure
        // there is shown like any other.
        TForm_NFSaidaImpressao &form = Form_NFSaidaImpressao();
        if (!form.abreNota(FilialLancamento, Controle)) {
            ui::messageBox(QStringLiteral("Este Número de Controle ") + Controle + QStringLiteral(" de Nota Fiscal não foi encontrada"),
                           {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
            return false;
        }
        const print::layout::TextLayout *layout = notasaida::layoutDeNotaDeSaida(Layout);
        if (!layout)
            return false;
        print::layout::DataSetLayoutSource fonte(form.ClientDataSet_NFSaidaImp);
        // The match is exact: "sim" or an empty text counts as a first printing.
        form.preparaFonte(fonte, Reimpressao == QLatin1String("SIM"));
        return print::layout::printLayout(*layout, fonte, false);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace cv::invoices
