/*
 * Works out the printed money values and the deadline from the form's datasets. The totals run
 * their own queries through the shared ClientDataSet_Geral, which is left closed, so a caller must
 * not be in the middle of reading it. The amount in words and the deadline run no query: they read
 * what the form has already loaded and fall back to zero or to an empty text.
 */
#include "contracts/printouts/ValoresDoContrato.h"

#include "contracts/printouts/Cfv.h"
#include "platform/data/ClientDataSet.h"
#include "shell/Diversos.h"

#include <cmath>

namespace cv::contracts::printouts {

namespace {

double somaDosLancamentosDoContrato(TForm_Cfv &form, const char *sql)
{
    data::ClientDataSet &k = *form.ClientDataSet_Contrato;
    data::ClientDataSet &g = *form.ClientDataSet_Geral;
    g.close();
    g.setCommandText(QString::fromUtf8(sql));
    g.setParam(QStringLiteral("P0"), k.fieldByName(QStringLiteral("Filial"))->asString());
    g.setParam(QStringLiteral("P1"), k.fieldByName(QStringLiteral("Controle"))->asString());
    g.open();
    // Sum over no rows answers one row holding null, so testing for an empty set alone would not
    // do.
    const double soma = g.isEmpty() || g.field(0)->isNull() ? 0.0 : g.field(0)->asFloat();
    g.close();
    // Drops the binary residue of the sum: 2489.50000001 becomes 2489.5.
    return std::round(soma * 10000.0) / 10000.0;
}

} // namespace

TotaisDoContrato totaisDoContrato(TForm_Cfv &form)
{
    return {somaDosLancamentosDoContrato(form, consulta::CreditoTotalDoContrato), somaDosLancamentosDoContrato(form, consulta::DebitoTotalDoContrato)};
}

// A text of 100 characters gives 82 and 18; one of 60 gives 60 and an empty piece, since mid past
// the end answers nothing.
QStringList extensoEmDuasLinhas(const QString &extenso) { return {extenso.left(82), extenso.mid(82, 82)}; }

QStringList extensoDoContrato(const TForm_Cfv &form)
{
    const data::ClientDataSet *l = form.ClientDataSet_Lancamento;
    const double total = l && l->active() ? l->aggregateValue(QStringLiteral("TotalCredito")).toDouble() : 0.0;
    return extensoEmDuasLinhas(shell::ValorPorExtenso(total));
}

QString prazoDePagamento(const QDate &emissao)
{
    return emissao.isValid() ? emissao.addDays(30).toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString prazoDePagamentoDoContrato(const TForm_Cfv &form)
{
    const data::ClientDataSet *k = form.ClientDataSet_Contrato;
    if (!k->active() || k->isEmpty())
        return {};
    const data::Field *f = k->findField(QStringLiteral("Emissao"));
    return f && !f->isNull() ? prazoDePagamento(f->asDateTime().date()) : QString();
}

} // namespace cv::contracts::printouts
