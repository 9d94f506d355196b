/*
 * Gives the trip and manifest screens their shared widgets, totals and checks. A typed plate is
 * first normalised in the dataset, then checked on the server, and the row found is turned into
 * driver and owner or into a refusal text. Bill rows are summed into a totals structure that is
 * shown in labels through one number format. The remaining functions post or cancel a list of
 * datasets and send a bill's new weights to the server.
 */
#include "manifests/ControlesDaViagem.h"

#include "manifests/Consultas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/RegrasFrota.h"
#include "platform/ui/DataControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace cv::manifests {

// The button is created without a parent; the layout hands it to the widget that holds the bar.
QToolButton *botaoDaBarra(QHBoxLayout *barra, const char *nome, const QString &texto)
{
    auto *b = nomeado(new QToolButton, nome);
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// A closed or empty dataset and a missing field all give an empty text, the same as a blank value.
QString textoDaLinha(const data::ClientDataSet *ds, const char *campo)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(campo));
    return f ? f->asString().trimmed() : QString();
}

ui::DBEdit *editDe(QWidget *pai, const char *nome, data::ClientDataSet *ds, const char *campo, const QString &mascara)
{
    auto *e = nomeado(new ui::DBEdit(pai), nome);
    if (!mascara.isEmpty())
        e->setEditMask(mascara);
    e->setDataField(ds, QLatin1String(campo));
    return e;
}

ui::DBDateEdit *dataDe(QWidget *pai, const char *nome, data::ClientDataSet *ds, const char *campo)
{
    auto *e = nomeado(new ui::DBDateEdit(pai), nome);
    e->setDataField(ds, QLatin1String(campo));
    return e;
}

// The label has no parent yet, so the caller must place it in a layout or own it.
QLabel *rotuloDeTotal(const char *nome)
{
    auto *l = nomeado(new QLabel(QStringLiteral("0")), nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// With casas 2 the picture becomes "###,##0.00"; with 0 the decimal point goes too.
QString numeroBr(double v, int casas)
{
    // the grids' own pictures ("###,##0.00", "###,##0.000") through the one formatter
    return text::formatFloat(casas > 0 ? QStringLiteral("###,##0.") + QString(casas, u'0') : QStringLiteral("###,##0"), v);
}

// Rows are read by index, so the dataset's current row does not move. A closed dataset gives the
// initial totals.
TotaisDoManifesto somaDoManifesto(const data::ClientDataSet *c)
{
    TotaisDoManifesto t;
    if (!c->active())
        return t;
    const data::Field *fp = c->findField(QStringLiteral("Peso")), *fv = c->findField(QStringLiteral("ValorDaNota")),
                      *ff = c->findField(QStringLiteral("FreteTotal")), *fvol = c->findField(QStringLiteral("Volumes"));
    t.conhecimentos = c->recordCount();
    // Without a Peso field nothing is summed, yet the bill count set above stands.
    for (int i = 0; i < t.conhecimentos && fp; ++i) {
        t.peso += c->valueAt(i, fp).toDouble();
        t.valor += c->valueAt(i, fv).toDouble();
        t.frete += c->valueAt(i, ff).toDouble();
        t.volumes += c->valueAt(i, fvol).toLongLong();
    }
    return t;
}

void mostraTotais(const TotaisDoManifesto &t, QLabel *conhecimentos, QLabel *volumes, QLabel *peso, QLabel *valor, QLabel *frete)
{
    conhecimentos->setText(QString::number(t.conhecimentos));
    volumes->setText(QString::number(t.volumes));
    peso->setText(numeroBr(t.peso, 3));
    valor->setText(numeroBr(t.valor, 2));
    frete->setText(numeroBr(t.frete, 2));
}

// The packet must hold at least one row, as the first is taken unchecked; confereAPlacaDaViagem
// tests this before calling.
PessoasDoVeiculo pessoasDoVeiculo(const data::DataPacket &r)
{
    PessoasDoVeiculo p;
    const data::Row &linha = r.rows.first();
    p.proprietario = linha.value(r.indexOf(QStringLiteral("Proprietario"))).toString().trimmed();
    p.motorista = linha.value(r.indexOf(QStringLiteral("Motorista"))).toString().trimmed();
    p.nomeMotorista = linha.value(r.indexOf(QStringLiteral("NomeMotorista"))).toString();
    const QString nomeProprietario = linha.value(r.indexOf(QStringLiteral("NomeProprietario"))).toString();
    // A blank name is taken as an unregistered person. The driver is tested first, so when both
    // names are blank just the driver's message is given.
    if (p.nomeMotorista.trimmed().isEmpty())
        p.recusa = QStringLiteral("CPF do Motorista ") + p.motorista + QString::fromUtf8(" não esta cadastrado!");
    else if (nomeProprietario.trimmed().isEmpty())
        p.recusa = QString::fromUtf8("CPF/CNPJ do Proprietário ") + p.proprietario + QString::fromUtf8(" não esta cadastrado!");
    return p;
}

QString placaDigitadaNaViagem(data::ClientDataSet *viagem, const QString &campo)
{
    data::Field *f = viagem->fieldByName(campo);
    const QString placa = registers::NormalizaPlaca(f->asString());
    // Written back only when the text really differs, so an unchanged plate does not touch the
    // record, and a plate that normalises to nothing leaves the field as typed.
    if (!placa.isEmpty() && placa != f->asString().trimmed())
        f->setValue(placa);
    return placa;
}

// The checks stop at the first that fails. `pessoas` is filled for Aceita and Recusada and left
// untouched for Volta and SemNomes; SemNomes is also the one failure that shows no message.
PlacaDaViagem confereAPlacaDaViagem(remote::ConnectionBroker *operacional, const QString &placa, PessoasDoVeiculo &pessoas)
{
    if (!operacional->appServer().call(QStringLiteral("VerificaVeiculo"), {placa}).toBool()) {
        ui::showMessage(QString::fromUtf8("Veículo não Cadastrado"));
        return PlacaDaViagem::Volta;
    }
    const data::DataPacket ativo = registers::consulta(operacional, QString::fromUtf8(consulta::VeiculoAtivoComMotorista),
                                                       {data::Param{QStringLiteral("P0"), placa}});
    // The flag is read by position, as the fourth column, so VeiculoAtivoComMotorista must keep
    // its column order. Only "NAO" blocks: no row, or another value, lets the plate through.
    if (!ativo.rows.isEmpty() && ativo.rows.first().value(3).toString().trimmed() == QLatin1String("NAO")) {
        ui::showMessage(QString::fromUtf8("Veiculo INATIVO. Selecione um veículo ativo para Continuar."));
        return PlacaDaViagem::Volta;
    }
    const data::DataPacket r = registers::consulta(operacional, QString::fromUtf8(consulta::VeiculoComNomes),
                                                   {data::Param{QStringLiteral("Placa"), placa}});
    if (r.rows.isEmpty())
        return PlacaDaViagem::SemNomes;
    pessoas = pessoasDoVeiculo(r);
    if (!pessoas.recusa.isEmpty()) {
        ui::showMessage(pessoas.recusa);
        return PlacaDaViagem::Recusada;
    }
    return PlacaDaViagem::Aceita;
}

// Posts in list order, so the caller decides which level goes first. Should one post throw, the
// levels after it stay unposted.
void gravaOsNiveis(const QList<data::ClientDataSet *> &niveis)
{
    for (data::ClientDataSet *d : niveis)
        if (d->active() && d->isEditing())
            d->post();
}

// Drops just the edits still open; rows that gravaOsNiveis has already posted are not undone.
void cancelaOsNiveis(const QList<data::ClientDataSet *> &niveis)
{
    for (data::ClientDataSet *d : niveis)
        if (d->active() && d->isEditing())
            d->cancel();
}

// The bill is the dataset's current row, named by FilialLancamento and Controle. The dataset is
// not changed here, so the caller has to reload it to show the new weights. Text that does not
// parse as a number is sent as 0.
void alteraPesoDoConhecimento(remote::ConnectionBroker *operacional, const data::ClientDataSet *c, const QString &peso,
                              const QString &cubado)
{
    if (!c->active() || c->isEmpty())
        return;
    bool alterou = false;
    try {
        alterou = operacional->appServer()
                      .call(QStringLiteral("AlteraPesoDoConhecimento"),
                            {textoDaLinha(c, "FilialLancamento"), textoDaLinha(c, "Controle"), text::parseNumber(peso).value_or(0.0), text::parseNumber(cubado).value_or(0.0)})
                      .toBool();
    } catch (const std::exception &e) {
        // Returning here keeps a failed call from also being reported as a bill not found.
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // a failed update is reported, not passed over
    ui::showMessage(alterou ? QStringLiteral("Peso alterado com sucesso!") : QString::fromUtf8("Conhecimento não Encontrado"));
}

} // namespace cv::manifests
