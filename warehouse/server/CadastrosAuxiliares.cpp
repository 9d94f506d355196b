// The warehouse's auxiliary registers on the logistics identity: storage tariffs with their
// items, carriers, the clients' campaigns and the employees; the employee's password method;
// their demo rows and menu rows.

#include "warehouse/server/CadastrosAuxiliares.h"
#include "warehouse/server/ComumDoServidor.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Password.h"
#include "appserver/db/Schema.h"
#include "registers/server/MenuDoModulo.h"
#include "warehouse/ConsultasDosCadastros.h"

#include <QDateTime>

namespace cv::warehouse::server {

using namespace detail;
using data::RemoteError;
using data::UpdateKind;

namespace {

QString latAux(const char *t) { return QString::fromLatin1(t); }

// A tariff is the branch's that keeps it; its code is the server's.
void regraDaTarifa(const data::Delta &delta, const db::ProviderWriter &w)
{
    // The branch is settled before the code column is looked at; the campaign and employee rules
    // keep the same order.
    daFilialDaSessao(delta, w, "TABELADEARMAZENAGEM");
    colunaDoServidor(delta, "TABELADEARMAZENAGEM", "Codigo", false);
}

// A campaign belongs to a client: one without it is refused here too, since the screen's own
// refusal is only where the row starts.
void regraDaCampanha(const data::Delta &delta, const db::ProviderWriter &w)
{
    daFilialDaSessao(delta, w, "CAMPANHA");
    colunaDoServidor(delta, "CAMPANHA", "Controle", false);
    // Deletes pass whatever they hold. An insert must name a client, and an edit is judged only
    // when it carries the column: changing just the campaign's name leaves Cliente out of the
    // delta and passes, while an edit that blanks Cliente is refused.
    for (const db::WrittenRow &r : db::writtenRows(delta, latAux("CAMPANHA"), latAux("Cliente")))
        if (r.kind != UpdateKind::Delete && r.after.toString().trimmed().isEmpty() && (r.kind == UpdateKind::Insert || r.carried))
            throw RemoteError(QStringLiteral("check"), QString::fromUtf8("Favor escolher um cliente inicialmente!"));
}

// The employee's code is handed out on insert and never moves afterwards; the password column
// is not served, so a delta that carries it is refused rather than stored as typed.
void regraDoFuncionario(const data::Delta &delta, const db::ProviderWriter &w)
{
    daFilialDaSessao(delta, w, "FUNCIONARIO");
    colunaDoServidor(delta, "FUNCIONARIO", "Codigo", false);
    // Inserts are examined even when the column was not carried; without a password the value is
    // empty and the insert goes through. Any typed password stops the write, leaving
    // GravaSenhaDoFuncionario as the way to set one, where it is hashed first.
    for (const db::WrittenRow &r : db::writtenRows(delta, latAux("FUNCIONARIO"), latAux("Senha")))
        if (r.carried || r.kind == UpdateKind::Insert)
            if (!r.after.toString().isEmpty())
                throw RemoteError(QStringLiteral("denied"), QStringLiteral("A senha é gravada pelo seu método"));
}

// The base shared by the four registers. The screen named here becomes the provider's write right,
// so it has to be the same constant the menu rows use, or the users granted the menu item could
// open the screen without being able to save.
db::ProviderDef provedorAuxiliar(const char *nome, const char *sqlTexto, const char *tela)
{
    db::ProviderDef def{latAux(nome), q(sqlTexto), false, false, {}, {}};
    def.writeMenu = {latAux(tela)};
    def.allOrNothing = true;
    return def;
}

void registraProvedoresAuxiliares(appserver::DbService &db)
{
    db::ProviderRegistry &r = db.providers(kLogistica);

    db::ProviderDef tarifa = provedorAuxiliar(sql::ProviderTabArmazenagem, sql::TarifasVazias, sql::TelaTabArmazenagem);
    tarifa.statements = {q(sql::TarifasDoCliente)};
    // Items follow their tariff by Codigo alone, without the branch: the demo's tariff 00008401 is
    // kept by branch 01 and has one item for branch 01 and another for 02.
    tarifa.details << detalhe("SQLDataSet_TabArmagItem", sql::ItensDaTarifa, {{"Codigo", "Codigo"}});
    // One counter serves all branches here, so a tariff's code is unique across them. Campaigns
    // and employees name Filial as well and count separately in each branch, under counters such
    // as CAMPANHA.01.
    tarifa.numbered << sempreNumerado("Codigo", "TABELADEARMAZENAGEM");
    // the registration day is the server's, as the screen took it from the server's clock
    tarifa.stamped << db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch}
                   << db::StampedField{QStringLiteral("Cadastro"), db::StampedField::From::Today};
    tarifa.checkWrite = regraDaTarifa;
    r.add(tarifa);

    // Carriers use the plain base: no server numbering, no stamped branch and no check of their
    // own, so they are not tied to the session's branch as the other three are.
    r.add(provedorAuxiliar(sql::ProviderTransportadora, sql::TodasAsTransportadoras, sql::TelaTransportadoras));

    db::ProviderDef campanha = provedorAuxiliar(sql::ProviderCampanha, sql::CampanhasVazias, sql::TelaCampanhaLogistica);
    campanha.statements = {q(sql::CampanhasDoCliente)};
    campanha.numbered << sempreNumerado("Controle", "CAMPANHA", "Filial");
    // Filial is stamped from the session and is also what picks the counter for Controle, so the
    // number belongs to the branch the row is stored under.
    campanha.stamped << db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch};
    campanha.checkWrite = regraDaCampanha;
    r.add(campanha);

    db::ProviderDef funcionario = provedorAuxiliar(sql::ProviderFuncionario, sql::FuncionariosVazios, sql::TelaFuncionario);
    // Searches by name, CPF and code. The password column is not served, so a select added here
    // must leave Senha out as well.
    funcionario.statements = {q(sql::FuncionariosPorNome), q(sql::FuncionariosPorCpf), q(sql::FuncionariosPorCodigo)};
    funcionario.numbered << sempreNumerado("Codigo", "FUNCIONARIO", "Filial");
    funcionario.stamped << db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch};
    funcionario.checkWrite = regraDoFuncionario;
    funcionario.servedRowsOnly = true;
    r.add(funcionario);
}

void semeiaCadastrosAuxiliares(db::Connection &c)
{
    // Outside a demo database nothing is written, and that includes the menu rows and the grants
    // further down, not just the sample records.
    if (!db::isDemoDatabase(c))
        return;
    // Rows, counters, menu items and grants take effect together at the commit, so no sample row
    // stands without the counter that protects its code.
    db::Transaction tx(c);
    const QString cliente = QStringLiteral("61.234.567/0001-17");
    const QDateTime cadastro(QDate(2026, 1, 5), QTime(9, 0));
    semeia(c, "TABELADEARMAZENAGEM", {latAux("Codigo")}, {latAux("Codigo"), latAux("Cnpj"), latAux("Cadastro"), latAux("Filial"), latAux("DataInicial"), latAux("DataFinal")},
           {QStringLiteral("00008401"), cliente, cadastro, QStringLiteral("01"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
            QDateTime(QDate(2026, 12, 31), QTime(0, 0))});
    const QStringList item{latAux("Codigo"), latAux("Filial"), latAux("UnidadeDeCobranca"), latAux("Cnpj"), latAux("Valor")};
    const QStringList kItem{latAux("Codigo"), latAux("Filial"), latAux("UnidadeDeCobranca")};
    semeia(c, "TabelaDeArmazenagemItem", kItem, item, {QStringLiteral("00008401"), QStringLiteral("01"), QStringLiteral("DIA"), cliente, 12.5});
    semeia(c, "TabelaDeArmazenagemItem", kItem, item, {QStringLiteral("00008401"), QStringLiteral("02"), QStringLiteral("MES"), cliente, 310.0});
    // Moves the counter up to the seeded code, so the numbering does not hand it out again to a
    // new tariff. The same 8401 is written at each register's own width: 00008401 for the tariff,
    // 008401 for the campaign and 8401 for the employee. A seeded code and its counter have to be
    // changed together.
    db::advanceCounter(c, QStringLiteral("TABELADEARMAZENAGEM"), 8401);

    semeia(c, "CAMPANHA", {latAux("Filial"), latAux("Controle")},
           {latAux("Filial"), latAux("Controle"), latAux("Cliente"), latAux("Campanha"), latAux("DataDeInicio"), latAux("DateDeTermino")},
           {QStringLiteral("01"), QStringLiteral("008401"), cliente, QStringLiteral("VOLTA AS AULAS"), QDateTime(QDate(2026, 1, 10), QTime(0, 0)),
            QDateTime(QDate(2026, 2, 28), QTime(0, 0))});
    db::advanceCounter(c, QStringLiteral("CAMPANHA.01"), 8401);

    // The password is hashed with the same login the row carries and in upper case, the form
    // ConfereSenhaDoFuncionario compares. A different login in this row would leave the hash
    // unusable.
    semeia(c, "FUNCIONARIO", {latAux("Filial"), latAux("Codigo")},
           {latAux("Filial"), latAux("Codigo"), latAux("Cpf"), latAux("Nome"), latAux("Funcao"), latAux("DataDeCadastro"), latAux("TipoDeEndereco"), latAux("Endereco"),
            latAux("Numero"), latAux("Bairro"), latAux("Cidade"), latAux("Uf"), latAux("Cep"), latAux("Telefone"), latAux("HorarioDeEntrada"), latAux("HorarioDeSaida"),
            latAux("Situacao"), latAux("Login"), latAux("Senha")},
           {QStringLiteral("01"), QStringLiteral("8401"), QStringLiteral("384.019.275-79"), QStringLiteral("CARLOS EDUARDO MATOS"),
            QStringLiteral("CONFERENTE"), cadastro, QStringLiteral("RUA"), QStringLiteral("DAS PALMEIRAS"), QStringLiteral("120"),
            QStringLiteral("CENTRO"), QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("01001-000"), QStringLiteral("(11)3333-4444"),
            QStringLiteral("08:00"), QStringLiteral("17:00"), QStringLiteral("FORA DE EXPEDIENTE"), QStringLiteral("CARLOS"),
            db::hashPassword(QStringLiteral("CARLOS"), QStringLiteral("ARMAZEM"))});
    db::advanceCounter(c, QStringLiteral("FUNCIONARIO.01"), 8401);

    // Each item opens the screen whose name its provider demands for writing. A further register
    // needs its provider, a row here and its code in the grant below.
    registers::server::SemeiaMenuDoModulo(c, "Logistica", {
        {"3060", "2200", "Tabela de Armazenagem", "001.022.060", sql::TelaTabArmazenagem},
        {"3061", "2200", "Transportadoras", "001.022.061", sql::TelaTransportadoras},
        {"3062", "2200", "Campanhas do Armazém", "001.022.062", sql::TelaCampanhaLogistica},
        {"3063", "2200", "Funcionários do Armazém", "001.022.063", sql::TelaFuncionario},
    });
    // the warehouse profile the demo's administrator holds at branch 01 opens them too
    registers::server::ConcedeAoPerfilDaDemo(c, "01", "Logistica", "ARMAZEM", {"3060", "3061", "3062", "3063"});
    tx.commit();
}

void registraCadastrosAuxiliares(appserver::Server &server, appserver::DbService *database)
{
    // Without a database the providers and the seeding are skipped, yet the password method is
    // still registered.
    if (database) {
        registraProvedoresAuxiliares(*database);
        auto c = database->database().acquire();
        semeiaCadastrosAuxiliares(*c);
    }
    using appserver::MethodRight;
    // GravaSenhaDoFuncionario(Filial, Codigo, Senha): the branch is the session's, whatever the
    // screen sends.
    server.methods().add(kLogistica, QStringLiteral("GravaSenhaDoFuncionario"), MethodRight::menu({latAux(sql::TelaFuncionario)}),
                         [](appserver::CallContext &ctx, appserver::CallArgs &a) {
                             // Argument 0, the branch as sent, is never read; it still holds its
                             // place, so the code stays at 1 and the password at 2.
                             return QVariant(GravaSenhaDoFuncionario(ctx.db(), filialDaSessao(ctx), a.text(1), a.text(2)));
                         });
}

} // namespace

bool GravaSenhaDoFuncionario(db::Connection &c, const QString &filial, const QString &codigo, const QString &senha)
{
    const data::Params k{texto("F", filial.trimmed()), texto("C", codigo.trimmed())};
    // Null when the branch has no such employee. Searching by branch and code together keeps a
    // session from reaching an employee of another branch who has the same code, which is possible
    // because codes are counted per branch.
    const QVariant login = c.scalar(q(sql::LoginDoFuncionario), k);
    // the hash is bound to the login it opens; an empty password or login opens nothing
    if (login.isNull() || login.toString().trimmed().isEmpty() || senha.trimmed().isEmpty())
        return false;
    // Trimming and upper case must match ConfereSenhaDoFuncionario exactly: " segredo " is stored
    // as the hash of SEGREDO, and typing Segredo later passes. As the hash is bound to the login,
    // a changed login needs the password stored again.
    c.exec(q(sql::GravaSenhaDoFuncionario), k + data::Params{texto("S", db::hashPassword(login.toString().trimmed(), senha.trimmed().toUpper()))});
    return true;
}

bool ConfereSenhaDoFuncionario(db::Connection &c, const QString &filial, const QString &codigo, const QString &senha)
{
    const data::Params k{texto("F", filial.trimmed()), texto("C", codigo.trimmed())};
    // Reads the login together with the hash, because the check needs the login the hash was made
    // with.
    const auto r = c.query(QStringLiteral("Select Login, Senha From FUNCIONARIO Where Filial = :F and Codigo = :C"), k);
    // An unknown employee or one with no stored password gives false before any hash is checked.
    // The order matters, since the later terms read the first row.
    return !r.rows.isEmpty() && !r.rows[0].value(1).toString().isEmpty()
        && db::verifyPassword(r.rows[0].value(1).toString(), r.rows[0].value(0).toString().trimmed(), senha.trimmed().toUpper());
}

} // namespace cv::warehouse::server

#include "appserver/Modules.h"
// The function sits in an unnamed namespace, so its qualified name is reachable only from this
// source file; the registration must stay here, after the function's definition.
CV_SERVER_MODULE(warehouse_cadastros, cv::warehouse::server::registraCadastrosAuxiliares)
