/*
 * Loads one service invoice with its branch, client, item complements and observation lines into
 * client datasets, then sends it to the text engine or, for form code "0003", to a page preview.
 * ImprimirNotaFiscalServico drives the path: it gets the shared hidden form from Form_NFSI, has
 * abreNota fill the datasets, picks a layout by form code and lets preparaFonte expose the
 * datasets to it as named lists and lookups. The form is reused from one print to the next, so
 * abreNota has to succeed before anything else reads it. ClientDataSet_Geral serves two different
 * queries, each setting its own command text before opening.
 */
#include "invoices/NfsImpressao.h"

#include "invoices/Consultas.h"
#include "invoices/NfsLayouts.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCoreApplication>
#include <QPointer>

namespace cv::invoices {

namespace {

namespace sqlNfsi = cv::invoices::consulta::nfsimprime;
namespace listaNfsi = cv::invoices::nfservico::lista;

remote::ConnectionBroker *g_brokerDaNotaDeServico = nullptr;
// The QPointer turns null by itself when the form is destroyed, so Form_NFSI can tell a deleted
// form from a live one and create it again.
QPointer<TForm_NFSI> g_formNFSI;

// Returns the dataset configured but still closed; `dono` owns and deletes it. A null `comando`
// leaves the command text unset, for a provider whose rows are chosen by a separate server call.
data::ClientDataSet *dataSetDoNfsi(QObject *dono, remote::ConnectionBroker *broker, const char *nome, const char *provider,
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

// Closes first so that the open fetches again with the new parameters instead of keeping the rows
// of the previous invoice.
void abreNfsi(data::ClientDataSet &ds, std::initializer_list<std::pair<const char *, QVariant>> params)
{
    ds.close();
    for (const auto &[nome, valor] : params)
        ds.setParam(QLatin1String(nome), valor);
    ds.open();
}

// Null when the field is missing or holds no nested dataset, which lets abreNota test the result
// directly in its ifs. A nested dataset that is not active yet is opened before it is returned.
data::ClientDataSet *aninhadoNfsi(data::ClientDataSet *ds, const char *campo)
{
    data::Field *f = ds->findField(QLatin1String(campo));
    data::ClientDataSet *n = f ? f->nestedDataSet() : nullptr;
    if (n && !n->active())
        n->open();
    return n;
}

} // namespace

// The broker is only borrowed and must outlive the form. The datasets are children of the form and
// go with it; none is opened here.
TForm_NFSI::TForm_NFSI(remote::ConnectionBroker *operacional, QWidget *parent) : QWidget(parent), m_operacional(operacional)
{
    setObjectName(QStringLiteral("Form_NFSI"));
    setWindowTitle(QStringLiteral("Impressao de Nota Fiscal"));
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_NotaFiscal =
        dataSetDoNfsi(this, operacional, "ClientDataSet_NotaFiscal", "DataSetProvider_NotaFiscalDeServico", nullptr);
    ClientDataSet_Filial = dataSetDoNfsi(this, operacional, "ClientDataSet_Filial", geral, sqlNfsi::FilialDaNota);
    ClientDataSet_Cliente = dataSetDoNfsi(this, operacional, "ClientDataSet_Cliente", geral, sqlNfsi::ClienteDaNota);
    ClientDataSet_NFSObs = dataSetDoNfsi(this, operacional, "ClientDataSet_NFSObs", geral, sqlNfsi::ObservacoesDaNota);
    ClientDataSet_NFSObsLinha = dataSetDoNfsi(this, operacional, "ClientDataSet_NFSObsLinha", geral, sqlNfsi::LinhasDaObservacao);
    ClientDataSet_Geral = dataSetDoNfsi(this, operacional, "ClientDataSet_Geral", geral, sqlNfsi::DescricaoDaCondicao);
    // These two have no broker or provider: abreNota builds their rows in memory and hands them
    // over with setData.
    m_complementos = new data::ClientDataSet(this);
    m_observacoes = new data::ClientDataSet(this);
}

// When the invoice is not found, the function leaves before touching the other datasets, so they
// still hold what an earlier invoice loaded. Callers must stop at false and not go on to
// preparaFonte.
bool TForm_NFSI::abreNota(const QString &filialLancamento, const QString &controle)
{
    ClientDataSet_NotaFiscal->close();
    // The invoice key travels only in this call, not as a dataset parameter, so it has to come
    // before the open that fetches the selected row.
    m_operacional->appServer().call(QStringLiteral("ConsultaNotaServicoImpressao"),
                                                                {QStringLiteral("NOTA"), filialLancamento, controle});
    ClientDataSet_NotaFiscal->open();
    if (ClientDataSet_NotaFiscal->isEmpty())
        return false;
    const auto campo = [this](const char *nome) { return ClientDataSet_NotaFiscal->fieldByName(QLatin1String(nome))->asString(); };
    abreNfsi(*ClientDataSet_Filial, {{"Filial", campo("FilialLancamento")}});
    abreNfsi(*ClientDataSet_Cliente, {{"Cnpj", campo("Cnpj")}});

    // the complements of every item in one list, as the layouts read them
    data::DataPacket compl_;
    compl_.fields = {data::FieldDef{QStringLiteral("CodigoDoServico"), data::FieldType::String, 6},
                     data::FieldDef{QStringLiteral("Complemento"), data::FieldType::String, 100}};
    // Makes one row per complement, repeating the code of its item: two items with two and one
    // complements give three rows, and an item without complements gives none. The inner dataset
    // is asked for again at each item because its rows belong to the current one.
    if (data::ClientDataSet *itens = aninhadoNfsi(ClientDataSet_NotaFiscal, "SQLDataSet_NFServicoItem"))
        for (itens->first(); !itens->eof(); itens->next())
            if (data::ClientDataSet *c = aninhadoNfsi(itens, "SQLDataSet_NFServicoItemCompto"))
                for (c->first(); !c->eof(); c->next())
                    compl_.rows << data::Row{itens->fieldByName(QStringLiteral("CodigoDoServico"))->asString(),
                                             c->fieldByName(QStringLiteral("Complemento"))->asString()};
    // Set even when no row was collected, so the complements of the previous invoice do not stay
    // in the list.
    m_complementos->setData(compl_);

    // the observations' lines, codes and lines in order
    data::DataPacket obs;
    obs.fields = {data::FieldDef{QStringLiteral("Linha"), data::FieldType::String, 80}};
    // The parameters run opposite to this method's arguments: P0 is the control number and P1 the
    // branch.
    abreNfsi(*ClientDataSet_NFSObs, {{"P0", controle}, {"P1", filialLancamento}});
    QStringList codigos;
    for (ClientDataSet_NFSObs->first(); !ClientDataSet_NFSObs->eof(); ClientDataSet_NFSObs->next())
        codigos << ClientDataSet_NFSObs->fieldByName(QStringLiteral("CodigoDaObservacao"))->asString();
    // The line dataset is reopened for each code and its rows appended, so codes with three and
    // two lines give five rows in the order of the codes.
    for (const QString &codigo : codigos) {
        abreNfsi(*ClientDataSet_NFSObsLinha, {{"P0", codigo}});
        for (ClientDataSet_NFSObsLinha->first(); !ClientDataSet_NFSObsLinha->eof(); ClientDataSet_NFSObsLinha->next())
            obs.rows << data::Row{ClientDataSet_NFSObsLinha->fieldByName(QStringLiteral("Linha"))->asString()};
    }
    m_observacoes->setData(obs);
    return true;
}

// Needs the client loaded by abreNota, whose state is the destination; with no client row the
// destination is sent empty. Only the first field of the first row is returned.
QStringList TForm_NFSI::aliquotaDeIcms(const QString &ufOrigem)
{
    // The billing condition lookup shares this dataset, so the command text is set on every call
    // and never assumed from the last one.
    data::ClientDataSet &g = *ClientDataSet_Geral;
    g.close();
    g.setCommandText(QString::fromUtf8(sqlNfsi::AliquotaDeIcms));
    g.setParam(QStringLiteral("UFOrigem"), ufOrigem);
    g.setParam(QStringLiteral("UFDestino"), ClientDataSet_Cliente->isEmpty() ? QString()
                                                                              : ClientDataSet_Cliente->fieldByName(QStringLiteral("Uf"))->asString());
    g.open();
    return g.isEmpty() ? QStringList{} : QStringList{g.field(0)->asString()};
}

// The source receives pointers to datasets the form owns, so the form must stay alive while the
// source is in use.
void TForm_NFSI::preparaFonte(print::layout::DataSetLayoutSource &fonte)
{
    fonte.addList(QLatin1String(listaNfsi::Itens), aninhadoNfsi(ClientDataSet_NotaFiscal, "SQLDataSet_NFServicoItem"));
    fonte.addList(QLatin1String(listaNfsi::Duplicatas), aninhadoNfsi(ClientDataSet_NotaFiscal, "SQLDataSet_NotaFiscalDuplicatas"));
    fonte.addList(QLatin1String(listaNfsi::Complementos), m_complementos);
    fonte.addList(QLatin1String(listaNfsi::Cliente), ClientDataSet_Cliente);
    fonte.addList(QLatin1String(listaNfsi::Filial), ClientDataSet_Filial);
    fonte.addList(QLatin1String(listaNfsi::Observacoes), m_observacoes);
    // Runs when the layout asks for it and reads the billing code of the invoice open at that
    // moment. The answer is copied into a string list, so a later lookup may reopen
    // ClientDataSet_Geral without affecting it.
    fonte.addLookup(QLatin1String(nfservico::consulta::CondicaoDeFaturamento), [this] {
        data::ClientDataSet &g = *ClientDataSet_Geral;
        g.close();
        g.setCommandText(QString::fromUtf8(sqlNfsi::DescricaoDaCondicao));
        g.setParam(QStringLiteral("P0"), ClientDataSet_NotaFiscal->fieldByName(QStringLiteral("CodigoDeFaturamento"))->asString());
        g.open();
        return g.isEmpty() ? QStringList{} : QStringList{g.field(0)->asString()};
    });
    fonte.addLookup(QLatin1String(nfservico::consulta::AliquotaDeIcms), [this] { return aliquotaDeIcms(shell::Config().Uf); });
}

// The broker is chosen only at creation; later calls return the same form, whatever broker has
// been defined since.
TForm_NFSI &Form_NFSI()
{
    if (!g_formNFSI) {
        remote::ConnectionBroker *broker = g_brokerDaNotaDeServico;
        if (!broker)
            broker = shell::dmConexao().ConnectionBroker_Operacional;   // the session's, as the register screens reach it
        g_formNFSI = new TForm_NFSI(broker);
        // kept until the program ends, and gone before the application object is
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_formNFSI.data(), &QObject::deleteLater);
    }
    return *g_formNFSI;
}

void DefineBrokerDaNotaDeServico(remote::ConnectionBroker *operacional) { g_brokerDaNotaDeServico = operacional; }

// Does nothing when no form exists. Otherwise references obtained from Form_NFSI become invalid,
// and the next call builds a new form.
void LiberaForm_NFSI() { delete g_formNFSI.data(); }

bool ImprimirNotaFiscalServico(const QString &FilialLancamento, const QString &Controle, const QString &CodigoDoFormulario)
{
    TForm_NFSI &form = Form_NFSI();
    if (!form.abreNota(FilialLancamento, Controle)) {
        ui::messageBox(QStringLiteral("Este Número de controle ") + Controle + QStringLiteral(" de Nota Fiscal não foi encontrada"), {},
                       ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return false;
    }
    // This code has no text layout here: its pages are built from the source and previewed, so it
    // is handled before the layout search.
    if (CodigoDoFormulario == QLatin1String("0003")) {
        print::layout::DataSetLayoutSource fonte(form.ClientDataSet_NotaFiscal);
        form.preparaFonte(fonte);
        print::previewPages(nfservico::paginaNfs0003(fonte));
        return true;
    }
    // A code without a layout ends in false with no message, unlike a missing invoice.
    const print::layout::TextLayout *layout = nfservico::layoutDeNotaDeServico(CodigoDoFormulario);
    if (!layout)
        return false;
    // The rate is checked before any output starts, so a missing one stops the print with a
    // message instead of leaving a form without it. The layout's own rate lookup repeats the query
    // later.
    if (CodigoDoFormulario == QLatin1String("0004") && form.aliquotaDeIcms(shell::Config().Uf).isEmpty()) {
        const QString destino =
            form.ClientDataSet_Cliente->isEmpty() ? QString() : form.ClientDataSet_Cliente->fieldByName(QStringLiteral("Uf"))->asString();
        ui::messageBox(QStringLiteral("Não foi possível definir uma Alíquota de ICMS para a Origem ") + shell::Config().Uf
                           + QStringLiteral("com Destino ") + destino,
                       {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return false;
    }
    print::layout::DataSetLayoutSource fonte(form.ClientDataSet_NotaFiscal);
    form.preparaFonte(fonte);
    return print::layout::printLayout(*layout, fonte, false);
}

} // namespace cv::invoices
