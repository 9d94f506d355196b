// The server part of the autonomous drivers' pay table.

#include "contracts/server/ServidorTabelaPagamento.h"

#include "contracts/Consultas.h"

namespace cv::contracts::server {

namespace {

// Gives the pay table a provider that numbers codes within a branch, and a rule that guards and
// completes what is written. The rule's check refuses the delta at the first row outside the
// session's branch, and its follow step fills in the amounts of an insert. The names below drive
// that step: an amount column left out of them would not get its zero.
const char *const kValoresDaTabela[] = {"Diaria", "Ajudantes", "ValorPorEntrega", "ValorPorColeta", "ValorPorKilo",
                                        "ValorMinimo", "ValorPorKm"};

void somenteAPropriaFilial(const data::Delta &delta, const db::ProviderWriter &w)
{
    // The administrator's login skips the branch test altogether.
    if (w.login.trimmed() == QLatin1String(LoginAdministrador))
        return;
    const QString propria = w.branch.trimmed();
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("TabelaPagamentoAutonomos"), QStringLiteral("Filial"))) {
        // An insert has no earlier branch and a delete no later one, so that side passes. In a
        // session at "01", moving a row from "01" to "02" fails on the later side and taking one
        // from "02" fails on the earlier.
        const bool antesOk = r.kind == data::UpdateKind::Insert || r.before.toString().trimmed() == propria;
        const bool depoisOk = r.kind == data::UpdateKind::Delete || r.after.toString().trimmed() == propria;
        if (!r.carried || !antesOk || !depoisOk)
            throw data::RemoteError(QStringLiteral("denied"),
                                    QStringLiteral("Somente o Administrador altera a Tabela de Preço de outra Filial"));
    }
}

} // namespace

db::ProviderDef providerDeTabelaPagtoAutonomo()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderTabelaPagtoAutonomo);
    def.sql = QString::fromUtf8(consulta::TabelaDePagamento);
    db::NumberedField codigo{QStringLiteral("Codigo"), {}, {}, false, true};
    codigo.groupBy = {QStringLiteral("Filial")};
    // the branch's row queues two sessions numbering in the same branch
    codigo.lockTable = QStringLiteral("FILIAL");
    def.numbered = {codigo};
    def.writeMenu = {QStringLiteral("Form_TabelaPagamentoAutonomos")};
    return def;
}

db::TableRule regraDaTabelaPagtoAutonomo()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("TabelaPagamentoAutonomos")};
    regra.check = somenteAPropriaFilial;
    // the code is numbered per branch by the provider; another writer would skip that numbering
    regra.writers = {QLatin1String(ProviderTabelaPagtoAutonomo)};
    regra.follow = [](db::Connection &, const QString &, data::UpdateKind kind, data::Params &v,
                      const db::ProviderWriter &) -> QString {
        // Updates keep the values they bring, an emptied amount included.
        if (kind != data::UpdateKind::Insert)
            return {};
        for (const char *coluna : kValoresDaTabela) {
            bool achou = false;
            for (data::Param &p : v)
                if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
                    achou = true;
                    // A column sent empty becomes 0, while an amount already given stays.
                    if (p.value.isNull() || !p.value.isValid())
                        p.value = 0.0;
                }
            if (!achou)
                v.append(data::Param{QLatin1String(coluna), 0.0, data::FieldType::Float});
        }
        return {};
    };
    return regra;
}

} // namespace cv::contracts::server
