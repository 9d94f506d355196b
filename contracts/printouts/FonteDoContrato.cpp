/*
 * Resolves the field names of a contract layout: a name without a dot goes to the base source over
 * the contract row, a "Sessao." name to the session record, and another dotted name to the dataset
 * of the holder named before the dot. One lookup serves text, number and isNull, and a null result
 * from it becomes empty text, zero or "is null". The form and the configuration are held by
 * reference, so both must outlive the source.
 */
#include "contracts/printouts/FonteDoContrato.h"

#include "contracts/printouts/Cfv.h"
#include "platform/data/ClientDataSet.h"
#include "shell/Config.h"

namespace cv::contracts::printouts {

namespace {

const data::Field *campoDaFonteDoContrato(const TForm_Cfv &form, const QString &nome)
{
    // Splits at the first dot: "Motorista.Nome" gives "ClientDataSet_Motorista" and the field
    // "Nome".
    const qsizetype ponto = nome.indexOf(u'.');
    const data::ClientDataSet *ds = form.dataSet(QStringLiteral("ClientDataSet_") + nome.left(ponto));
    if (!ds || !ds->active() || ds->isEmpty())
        return nullptr;
    return ds->findField(nome.mid(ponto + 1));
}

QString daSessaoDoContrato(const shell::TConfig &k, QStringView campo)
{
    const std::pair<const char *, const QString *> campos[] = {
        {"RazaoSocial", &k.RazaoSocial}, {"TipoDeEndereco", &k.TipoDeEndereco}, {"Endereco", &k.Endereco},
        {"Numero", &k.Numero},           {"Bairro", &k.Bairro},                 {"Cidade", &k.Cidade},
        {"Uf", &k.Uf},                   {"Cep", &k.Cep},                       {"Filial", &k.Filial},
        {"NomeFantasia", &k.NomeFantasia}, {"CnpjEmpresa", &k.CnpjEmpresa}};
    for (const auto &[nome, valor] : campos)
        if (campo == QLatin1String(nome))
            return *valor;
    // A mistyped session name stops the print with an error, whereas a dataset that is missing,
    // closed or empty just reads as blank.
    throw print::layout::LayoutError("no session field " + campo.toString().toStdString());
}

bool ehDaSessao(const QString &nome) { return nome.startsWith(QLatin1String("Sessao.")); }

} // namespace

FonteDoContrato::FonteDoContrato(TForm_Cfv &form, const shell::TConfig &config)
    : DataSetLayoutSource(form.ClientDataSet_Contrato), m_form(form), m_config(config)
{
    addList(QStringLiteral("Lancamento"), form.ClientDataSet_Lancamento);
    addList(QStringLiteral("Observacao"), form.ClientDataSet_Observacao);
    addList(QStringLiteral("ViagemManifesto"), form.ClientDataSet_ViagemManifesto);
}

QString FonteDoContrato::text(const QString &field) const
{
    // The prefix "Sessao." is seven characters long, hence the 7.
    if (ehDaSessao(field))
        return daSessaoDoContrato(m_config, QStringView(field).mid(7));
    if (!field.contains(u'.'))
        return DataSetLayoutSource::text(field);
    const data::Field *f = campoDaFonteDoContrato(m_form, field);
    return f ? f->asString() : QString();
}

double FonteDoContrato::number(const QString &field) const
{
    if (!field.contains(u'.'))
        return DataSetLayoutSource::number(field);
    const data::Field *f = campoDaFonteDoContrato(m_form, field);
    return f ? f->asFloat() : 0.0;
}

bool FonteDoContrato::isNull(const QString &field) const
{
    if (!field.contains(u'.'))
        return DataSetLayoutSource::isNull(field);
    const data::Field *f = campoDaFonteDoContrato(m_form, field);
    return !f || f->isNull();
}

} // namespace cv::contracts::printouts
