// The entry's cubage: the "F4" window, the exits of the cubic-metre and cubic-weight edits and
// the events of the cubage lines. The figures are in invoices/RegrasDaCubagem.h.

#include "invoices/Cubagem.h"
#include "invoices/FreteDoLancamento.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/RegrasDaCubagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"

#include <QPushButton>
#include <memory>

namespace cv::invoices {

using data::ClientDataSet;

namespace {

// Both helpers use the result of fieldByName without a check, so the named field must exist in the
// dataset. Putting the dataset in edit mode before a write is left to the caller.
double numeroDaCubagem(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); }
void poeNaCubagem(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }

// A line left half typed when the window closes: kept when it has a height, dropped otherwise,
// as leaving an empty "Altura" drops it.
void fechaLinhaDaCubagem(ClientDataSet *cub)
{
    // Outside an edit or insert there is no half typed line to settle, so a closed or browsing
    // dataset is left alone.
    if (!cub->active() || !cub->isEditing())
        return;
    // Only a new line is dropped for having no height; a stored line being edited is posted even
    // with height 0. The post runs the beforePost handler, so the line's cubic metres are up to
    // date before the total is read.
    if (cub->state() == data::DataSetState::Insert && numeroDaCubagem(cub, "Altura") == 0)
        cub->cancel();
    else
        cub->post();
}

// Wraps the handlers called from Qt signals so that dataset and server errors end as a message
// instead of leaving the slot. SilentAbort ends the action without a message; other exception
// types still pass through.
template <class F> void comAvisoDoLancamento(F &&f)
{
    try {
        f();
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

} // namespace

void TForm_NotaFiscalCadastro::montaCubagem()
{
    ClientDataSet *cub = ClientDataSet_Cubagem;
    // BitBtn_CubagemClick reads this aggregate by its name, so the two strings must stay equal.
    cub->addAggregate({QStringLiteral("TotalMetragemCubica"), QStringLiteral("Sum(MetragemCubica)"), {}});
    // Shared by the two handlers below, which outlive this method; a plain local would be gone
    // when they run.
    auto proxima = std::make_shared<QString>();
    // The next order is worked out before the insert because finding it moves the cursor to the
    // last line, which would leave the new row if done in onNewRecord. With no lines yet, an empty
    // string is passed on.
    cub->beforeInsert = [proxima](ClientDataSet &ds) {
        QString ultima;
        if (!ds.isEmpty()) {
            ds.last();
            ultima = ds.fieldByName(QStringLiteral("Ordem"))->asString();
        }
        *proxima = proximaOrdemDaCubagem(ultima);
    };
    cub->onNewRecord = [this, proxima](ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Ordem"))->setAsString(*proxima);
        ClientDataSet *nf = ClientDataSet_CnhNotaFiscal;
        if (nf->active() && !nf->isEmpty())
            ds.fieldByName(QStringLiteral("NotaFiscal"))->setAsString(nf->fieldByName(QStringLiteral("NotaFiscal"))->asString());
    };
    // The line's cubic metres are derived from its own measures at each post, so a value typed
    // into MetragemCubica does not survive.
    cub->beforePost = [](ClientDataSet &ds) {
        poeNaCubagem(&ds, "MetragemCubica",
                     metragemDaLinha(numeroDaCubagem(&ds, "Largura"), numeroDaCubagem(&ds, "Altura"),
                                     numeroDaCubagem(&ds, "Comprimento"), numeroDaCubagem(&ds, "Quantidade")));
    };
    connect(BitBtn_Cubagem, &QPushButton::clicked, this, [this] { comAvisoDoLancamento([this] { BitBtn_CubagemClick(); }); });
    ui::onFieldExit(DBEdit_Cubagem, [this] { comAvisoDoLancamento([this] { DBEdit_CubagemExit(); }); });
    ui::onFieldExit(DBEdit_PesoCubado, [this] { comAvisoDoLancamento([this] { DBEdit_PesoCubadoExit(); }); });
    // the whole bill's "&Deletar  F8" is wired with the tool bar
    connect(BitBtn_ExcluirNFe, &QPushButton::clicked, this, [this] { ExcluirNFe(); });
}

bool TForm_NotaFiscalCadastro::pagadorDefinido()
{
    if (!campo(ClientDataSet_Conhecimento, "CifFob").trimmed().isEmpty())
        return true;
    ui::showMessage(QString::fromUtf8(MensagemDefinaOPagador));
    DBComboBox_CifFob->setFocus();
    return false;
}

void TForm_NotaFiscalCadastro::BitBtn_CubagemClick()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // The payer is tested last, so its message appears only when there is a bill to work on.
    if (!c->active() || c->isEmpty() || !pagadorDefinido())
        return;
    if (!c->isEditing())
        c->edit();
    if (!Form_Cubagem)
        Form_Cubagem = new TForm_Cubagem(ClientDataSet_CnhNotaFiscal, ClientDataSet_Cubagem, this);
    const int resultado = ui::runModal(*Form_Cubagem);
    ClientDataSet *cub = ClientDataSet_Cubagem;
    // The open line is settled whatever the window's result; a cancelled window only keeps the
    // total from reaching the bill.
    fechaLinhaDaCubagem(cub);
    if (resultado != QDialog::Accepted)
        return;
    FatorDeCubagem = CubagemDaRota();
    if (!c->isEditing())
        c->edit();
    // Without lines the aggregate converts to 0, and that 0 is written, replacing figures typed
    // earlier.
    const double total = cub->active() ? cub->aggregateValue(QStringLiteral("TotalMetragemCubica")).toDouble() : 0.0;
    poeNaCubagem(c, "MetragemCubica", total);
    poeNaCubagem(c, "PesoCubado", pesoCubadoDaCubagem(total, FatorDeCubagem));
}

void TForm_NotaFiscalCadastro::DBEdit_CubagemExit()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    // Zero or negative cubic metres leave the cubic weight as typed. Otherwise the weight follows
    // from the metres, the reverse of DBEdit_PesoCubadoExit.
    if (!c->active() || c->isEmpty() || numeroDaCubagem(c, "MetragemCubica") <= 0 || !pagadorDefinido())
        return;
    FatorDeCubagem = CubagemDaRota();
    if (!c->isEditing())
        c->edit();
    poeNaCubagem(c, "PesoCubado", pesoCubadoDaCubagem(numeroDaCubagem(c, "MetragemCubica"), FatorDeCubagem));
}

void TForm_NotaFiscalCadastro::DBEdit_PesoCubadoExit()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->active() || c->isEmpty() || numeroDaCubagem(c, "PesoCubado") <= 0 || !pagadorDefinido())
        return;
    if (!c->isEditing())
        c->edit();
    FatorDeCubagem = CubagemDaRota();
    // A route whose factor is 0 would divide by 0: the cubic metres typed or measured stay.
    if (const std::optional<double> m = metragemDoPesoCubado(numeroDaCubagem(c, "PesoCubado"), FatorDeCubagem))
        poeNaCubagem(c, "MetragemCubica", *m);
}

} // namespace cv::invoices
