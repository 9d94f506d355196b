/*
 * Keeps the table ClienteRepresentante, whose rows pair a representative's CNPJ with that of a
 * firm it represents. An insert meets two sets of checks: a provider's checkWrite judges the delta
 * as sent, and the table rule's follow looks the CNPJs up in the database. A new representative
 * arrives without a firm, and afterWrite completes the row by pairing it with itself. Later firms
 * come through the second provider and need that representative to exist already. A single firm
 * leaves through that provider's delta, a whole representative through deletaRepresentante.
 */
#include "sales/server/Representantes.h"

#include "appserver/db/Database.h"
#include "sales/representatives/Consultas.h"

namespace cv::sales::server::regrasdorepresentante {

namespace rsql = cv::sales::representantes;
using data::Delta;
using data::Param;
using data::Params;
using data::UpdateKind;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }
// A null value becomes empty text, so null, empty and blank keys all fail the same isEmpty tests.
QString txt(const QVariant &v) { return v.toString().trimmed(); }
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

const QString kTabela = s("ClienteRepresentante");

// A pair is added or removed, never changed: its two CNPJs are its key.
void soIncluiOuExclui(const Delta &delta)
{
    // Only the kind matters here, so either key column would do; the callers read the rows again
    // when they need the CNPJ itself.
    for (const db::WrittenRow &r : db::writtenRows(delta, kTabela, s("CnpjRepresentante")))
        if (r.kind == UpdateKind::Modify)
            recusa(s("Representante e Representada não podem ser alterados: exclua e inclua novamente"));
}

} // namespace

db::ProviderDef provedorRepresentante()
{
    db::ProviderDef def;
    def.name = QLatin1String(rsql::ProviderRepresentante);
    def.sql = QLatin1String(rsql::RepresentantesNenhum);
    def.statements = {QLatin1String(rsql::RepresentantesTodos), QLatin1String(rsql::RepresentantesPorNome)};
    def.writeMenu = {QLatin1String(rsql::TelaCadastro)};
    def.allOrNothing = true;
    // the list only adds: a representative leaves with all its firms through DeletaRepresentante
    def.checkWrite = [](const Delta &delta, const db::ProviderWriter &) {
        soIncluiOuExclui(delta);
        for (const db::WrittenRow &r : db::writtenRows(delta, kTabela, s("CnpjRepresentante"))) {
            // Deleting one listed row would leave the representative's other pairs behind, so the
            // delta route is closed to deletes.
            if (r.kind == UpdateKind::Delete)
                recusa(s("O Representante é excluído com todas as suas Representadas"));
            if (r.kind == UpdateKind::Insert && txt(r.after).isEmpty())
                recusa(s("Informe o Cnpj do Representante"));
        }
    };
    // the row the list sent named only the representative: it is its own first firm, with no branch
    def.afterWrite = [](db::Connection &c, const Delta &, const db::ProviderWriter &) {
        // The statement has no key filter: it completes whichever rows hold an empty firm, so a
        // row sent as ('A', '') becomes ('A', 'A'). A Null firm does not match the comparison with
        // ''.
        c.exec(s("Update ClienteRepresentante set CnpjRepresentado=CnpjRepresentante, FilialDestino=Null where CnpjRepresentado=''"));
    };
    def.servedShape = db::servedFields(nullptr, {{"CnpjRepresentante", 20}, {"Cnpj", 20}, {"RazaoSocial", 60}, {"Inscricao", 20},
                                                 {"Fantasia", 30}, {"TipoDeEndereco", 26}, {"Endereco", 60}, {"Numero", 40},
                                                 {"Bairro", 60}, {"Cidade", 60}, {"Uf", 2}, {"Cep", 9}, {"CnpjRepresentado", 20}});
    return def;
}

db::ProviderDef provedorRepresentado()
{
    db::ProviderDef def;
    def.name = QLatin1String(rsql::ProviderRepresentado);
    def.sql = QLatin1String(rsql::Representados);
    def.writeMenu = {QLatin1String(rsql::TelaCadastro)};
    def.stamped = {db::StampedField{s("FilialDestino"), db::StampedField::From::Branch}};
    def.servedRowsOnly = true;
    def.checkWrite = [](const Delta &delta, const db::ProviderWriter &) {
        soIncluiOuExclui(delta);
        // the screen sends the firm the look-up gave, even none: a pair needs its firm
        for (const db::WrittenRow &r : db::writtenRows(delta, kTabela, s("CnpjRepresentado")))
            if (r.kind == UpdateKind::Insert && txt(r.after).isEmpty())
                recusa(s("Informe o Cnpj da Representada"));
    };
    return def;
}

db::TableRule regraDosRepresentantes()
{
    db::TableRule regra;
    regra.tables = {kTabela};
    regra.writers = {QLatin1String(rsql::ProviderRepresentante), QLatin1String(rsql::ProviderRepresentado)};
    regra.follow = [](db::Connection &c, const QString &, UpdateKind kind, Params &v, const db::ProviderWriter &) -> QString {
        // Deletes and changes pass with an empty answer; the returned text is otherwise the reason
        // for refusal.
        if (kind != UpdateKind::Insert)
            return {};
        const QString representante = txt(data::paramValue(v, QLatin1StringView("CnpjRepresentante")));
        const QString representado = txt(data::paramValue(v, QLatin1StringView("CnpjRepresentado")));
        if (representante.isEmpty())
            return s("Informe o Cnpj do Representante");
        // Asked before the early return below, so a representative's own row also needs its CNPJ
        // in CLIENTE.
        if (c.scalar(s("Select Count(*) from CLIENTE where Cnpj=:Cnpj"), {Param{s("Cnpj"), representante}}).toInt() == 0)
            return s("O Representante ") + representante + s(" não está Cadastrado como Cliente");
        // An empty firm is let through because afterWrite fills it in later. Leaving here also
        // skips the last check, which a representative's very first row could not meet.
        if (representado.isEmpty() || representado == representante)
            return {};   // the representative's own row
        if (c.scalar(s("Select Count(*) from CLIENTE where Cnpj=:Cnpj"), {Param{s("Cnpj"), representado}}).toInt() == 0)
            return s("A Representada ") + representado + s(" não está Cadastrada como Cliente");
        if (c.scalar(QLatin1String(rsql::ExisteRepresentante), {Param{s("Cnpj"), representante}}).toInt() == 0)
            return s("Representante não Cadastrado...");
        return {};
    };
    return regra;
}

bool deletaRepresentante(db::Connection &c, const QString &cnpj)
{
    const Params k{Param{s("Cnpj"), cnpj.trimmed()}};
    // A blank CNPJ answers false before any query runs.
    if (cnpj.trimmed().isEmpty() || c.scalar(QLatin1String(rsql::ExisteRepresentante), k).toInt() == 0)
        return false;
    c.exec(QLatin1String(rsql::ApagaRepresentante), k);
    return true;
}

} // namespace cv::sales::server::regrasdorepresentante

namespace cv::sales::server {

db::ProviderDef provedorRepresentante() { return regrasdorepresentante::provedorRepresentante(); }
db::ProviderDef provedorRepresentado() { return regrasdorepresentante::provedorRepresentado(); }
db::TableRule regraDosRepresentantes() { return regrasdorepresentante::regraDosRepresentantes(); }
bool deletaRepresentante(db::Connection &c, const QString &cnpj) { return regrasdorepresentante::deletaRepresentante(c, cnpj); }

} // namespace cv::sales::server
