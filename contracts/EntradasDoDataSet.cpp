/*
 * Adapts a client dataset to the EntradasDoContrato interface and reads the INSS and IRRF
 * parameters out of their own datasets. Entries are addressed by a zero-based index, which is
 * turned into a record position in the dataset's current order, so the index set in the
 * constructor decides which entry an index means. Reading or removing an entry moves the cursor of
 * the shared dataset. The small helpers at the top look fields up by name and tolerate a field
 * that is absent.
 */
#include "contracts/EntradasDoDataSet.h"

#include "platform/data/ClientDataSet.h"

namespace cv::contracts {

namespace {

std::optional<double> valorOpcional(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    // A missing field and a null one both give no value, so a caller can still tell "no amount"
    // from a stored zero; numeroDe() gives 0.0 for both instead.
    if (!f || f->isNull())
        return std::nullopt;
    return f->asFloat();
}

QString textoDaEntrada(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f ? f->asString().trimmed() : QString();
}

void defineNaEntrada(data::ClientDataSet &ds, const char *campo, const QVariant &v)
{
    if (data::Field *f = ds.findField(QLatin1String(campo)))
        f->setValue(v);
}

double numeroDe(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f && !f->isNull() ? f->asFloat() : 0.0;
}

} // namespace

EntradasDoDataSet::EntradasDoDataSet(data::ClientDataSet &lancamentos, QString filial, QString controle)
    : m_ds(lancamentos), m_filial(std::move(filial)), m_controle(std::move(controle))
{
    // The dataset is held by reference and must outlive this object. Changing its index elsewhere
    // would change what the indices of lancamento() and remove() point to.
    m_ds.setIndexFieldNames(QStringLiteral("Sequencia"));
}

int EntradasDoDataSet::quantidade() const { return m_ds.recordCount(); }

Lancamento EntradasDoDataSet::lancamento(int indice) const
{
    // Record numbers start at 1, so index 0 is record 1. The method is const, yet the dataset's
    // cursor stays on this record afterwards.
    m_ds.setRecNo(indice + 1);
    Lancamento l;
    l.sequencia = textoDaEntrada(m_ds, "Sequencia");
    l.codigo = textoDaEntrada(m_ds, "CodigoDoLancamento");
    l.dc = textoDaEntrada(m_ds, "DC");
    l.descricao = textoDaEntrada(m_ds, "Descricao");
    l.debito = valorOpcional(m_ds, "Debito");
    l.credito = valorOpcional(m_ds, "Credito");
    l.historico = textoDaEntrada(m_ds, "Historico");
    return l;
}

void EntradasDoDataSet::acrescenta(const Lancamento &l)
{
    m_ds.append();
    defineNaEntrada(m_ds, "Filial", m_filial);
    defineNaEntrada(m_ds, "Controle", m_controle);
    defineNaEntrada(m_ds, "Sequencia", l.sequencia);
    defineNaEntrada(m_ds, "CodigoDoLancamento", l.codigo);
    // An absent amount is not written at all, so reading the entry back does not turn it into a
    // zero.
    if (l.debito)
        defineNaEntrada(m_ds, "Debito", *l.debito);
    if (l.credito)
        defineNaEntrada(m_ds, "Credito", *l.credito);
    if (!l.historico.isEmpty())
        defineNaEntrada(m_ds, "Historico", l.historico);
    m_ds.post();
}

void EntradasDoDataSet::remove(int indice)
{
    m_ds.setRecNo(indice + 1);
    m_ds.remove();
}

ParametrosInss parametrosInss(data::ClientDataSet &inss)
{
    inss.first();
    if (inss.eof())
        return {};
    return {numeroDe(inss, "BaseDeCalculo"), numeroDe(inss, "Aliquota"), numeroDe(inss, "LimiteMaximo")};
}

ParametrosIrrf parametrosIrrf(data::ClientDataSet &irrf, data::ClientDataSet &faixas)
{
    ParametrosIrrf p;
    irrf.first();
    if (!irrf.eof())
        p.valorMinimoRetencao = numeroDe(irrf, "ValorMinimoRetencao");
    // Brackets are collected in the dataset's own order; nothing is sorted here.
    for (faixas.first(); !faixas.eof(); faixas.next())
        p.faixas.push_back({numeroDe(faixas, "Ate"), numeroDe(faixas, "Aliquota"), numeroDe(faixas, "Deduzir")});
    return p;
}

} // namespace cv::contracts
