// The server part of the forms and series, served cities, regions and deadlines, sectors, holidays and catalogues.

#include "registers/server/ServidorFiliais.h"
#include "registers/server/MenuDoModulo.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"

#include <QHash>

namespace cv::registers::server {

namespace {

using db::DetailDef;
using db::ProviderDef;

// The identity's progId is the key for both the provider lists and the methods of this module, so
// a provider and the method that prepares it must be registered under the same identity.
QString ident(const remote::ServerIdentity &id) { return QString::fromLatin1(id.progId); }

// Numbered fields come before details, so a provider that has details but no counters, such as
// DataSetProvider_Regioes, has to pass an empty list first.
ProviderDef provider(const char *name, const char *sql, QList<db::NumberedField> numbered = {}, QList<DetailDef> details = {})
{
    ProviderDef d;
    d.name = QString::fromLatin1(name);
    d.sql = QString::fromLatin1(sql);
    d.allowCommandText = true;   // the screens search with their own statements
    d.details = std::move(details);
    d.numbered = std::move(numbered);
    return d;
}

// Field and counter are separate names and may differ: Chave of FERIADO is numbered from the
// counter "ChaveDoFeriado".
db::NumberedField numerado(const char *field, const char *counter)
{
    return {QString::fromLatin1(field), QString::fromLatin1(counter)};
}

// Master column first, detail column second. The detail statements below use the linked column's
// name as their parameter, so renaming one means changing the other.
DetailDef::Link liga(const char *master, const char *detail) { return {QString::fromLatin1(master), QString::fromLatin1(detail)}; }

// Level "3" keeps every branch's forms; anyone else only the own branch's rows, before and after
// the change (the screen's branch list holds that one branch).
void formulariosDaPropriaFilial(const data::Delta &delta, const db::ProviderWriter &w)
{
    if (w.level.trimmed() == QLatin1String("3"))
        return;
    // Both sides are compared trimmed, so padding in the column or in the user's branch does not
    // make an own row look foreign.
    const QString propria = w.branch.trimmed();
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("FormularioSerieFilial"), QStringLiteral("Filial"))) {
        // An insert has no earlier branch and a delete no later one, so each skips the side it
        // lacks. An update must pass both: for a user of "01", moving a row from "02" to "01"
        // fails here, and moving it from "01" to "02" fails on the next test.
        const bool antesOk = r.kind == data::UpdateKind::Insert || r.before.toString().trimmed() == propria;
        const bool depoisOk = r.kind == data::UpdateKind::Delete || r.after.toString().trimmed() == propria;
        // A row that does not carry what the check needs is refused like a foreign one. The first
        // offending row ends the check for the whole delta.
        if (!r.carried || !antesOk || !depoisOk)
            throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Somente a filial do usuário"));
    }
}

void registraProvidersFiliais(appserver::DbService &db)
{
    namespace id = remote::identity;
    auto add = [&](const remote::ServerIdentity &i, ProviderDef d) { db.providers(ident(i)).add(std::move(d)); };

    add(id::Operacional, provider("DataSetProvider_Formulario", "Select * From FORMULARIO"));
    add(id::Operacional, provider("DataSetProvider_FormularioCodigo", "Select * From FORMULARIOCODIGO"));
    add(id::Operacional, provider("DataSetProvider_FormularioSerie", "Select * From FORMULARIOSERIE"));
    // The branch rows come only through the query AbrirFormularioSerieFilial sets for the
    // session, so a user sees the branches the level allows and no client statement widens it.
    ProviderDef serieFilial = provider("DataSetProvider_FormularioSerieFilial", "");
    serieFilial.allowCommandText = false;
    // The session's query limits only what is read; this check is what holds a changed, inserted
    // or deleted row to the user's branch.
    serieFilial.checkWrite = formulariosDaPropriaFilial;
    add(id::Operacional, serieFilial);

    // The joins are inner: a served city is listed only when its city, branch and region all
    // exist. P0 is the branch whose cities are wanted.
    add(id::Operacional, provider("DataSetProvider_CidadeAtendida",
                                  "Select Ate.*,Cid.Uf,Cid.Cidade, Fil.Sigla, Reg.Descricao from CIDADEATENDIDAPELAFILIAL Ate,CIDADE Cid, "
                                  "FILIAL Fil, REGIAO Reg where Ate.CodigoDaCidade=Cid.CodigoDaCidade and Ate.Filial=Fil.Filial "
                                  "and Ate.Regiao=Reg.Regiao and Ate.Filial=:P0 Order By Ate.CodigoDaCidade"));
    add(id::Licenca, provider("DataSetProvider_Filial", "Select Filial,Sigla from FILIAL"));
    add(id::Operacional, provider("DataSetProvider_FilialTransbordo", "Select * from FILIALTRANSBORDO"));

    // The innermost of three levels: client, region name, city. It links on both columns because a
    // region code is told apart only together with its client. It must be built before the
    // definition that holds it.
    DetailDef cidades{QStringLiteral("REGIOESNOMECIDADE"),
                      QStringLiteral("Select * From REGIOESNOMECIDADE Where Cliente=:Cliente and CodigoDaRegiao=:CodigoDaRegiao"),
                      {liga("Cliente", "Cliente"), liga("CodigoDaRegiao", "CodigoDaRegiao")},
                      {}};
    DetailDef nomes{QStringLiteral("REGIOESNOME"), QStringLiteral("Select * From REGIOESNOME Where Cliente=:Cliente"),
                    {liga("Cliente", "Cliente")}, {cidades}};
    add(id::Operacional, provider("DataSetProvider_Regioes", "Select * From REGIOES", {}, {nomes}));
    add(id::Operacional, provider("DataSetProvider_PrazoDeEntrega", "Select * From PRAZODEENTREGA"));

    DetailDef faixas{QStringLiteral("SETORCEP"), QStringLiteral("Select * From SETORCEP Where ChaveDoSetor=:ChaveDoSetor Order By CepInicial"),
                     {liga("ChaveDoSetor", "ChaveDoSetor")}, {}};
    // The left join keeps a sector whose city is unknown, with Uf and Cidade null. CodigoDoSetor
    // names the same counter that ProximoCodigoFiliais hands out.
    add(id::Operacional, provider("DataSetProvider_Setor",
                                  "Select Se.*, Cid.Uf, Cid.Cidade from SETOR Se Left Join CIDADE Cid on (Se.CodigoDaCidade=Cid.CodigoDaCidade) ",
                                  {numerado("ChaveDoSetor", "ChaveDoSetor"), numerado("CodigoDoSetor", "CodigoDoSetor")}, {faixas}));

    // A stored holiday with a key never matches this condition, so such rows reach the screen only
    // through a statement of its own. DataSetProvider_Semana opens the same way.
    add(id::OperacionalCadastro, provider("DataSetProvider_Feriados", "Select * from FERIADO where Chave is Null",
                                          {numerado("Chave", "ChaveDoFeriado")}));
    add(id::Operacional, provider("DataSetProvider_Semana", "Select * from Semana where CodigoDaSemanaAno is Null"));

    add(id::OperacionalCadastro, provider("DataSetProvider_ConhecimentoServico", "Select * from CONHECIMENTOSERVICO"));
    add(id::Comercial, provider("DataSetProvider_TipoDeCarga", "Select * from PERFILDACARGA", {numerado("CodigoPerfilCarga", "CodigoPerfilCarga")}));
    add(id::Comercial, provider("DataSetProvider_LIcencaParaTransporte", "Select * from LICENCAPARATRANSPORTE",
                                {numerado("CodigoDaLicenca", "CodigoDaLicenca")}));
    add(id::Comercial, provider("DataSetProvider_TipoDeMaterial", "Select * from TipoDeMaterial"));
}

} // namespace

// Any user may call this through the method of the same name, so the table of widths is also the
// list of counters that may be advanced.
QString ProximoCodigoFiliais(db::Connection &c, const QString &contador)
{
    // Region and sector codes were the workstation's "hhmmss": six digits, now without repeats.
    static const QHash<QString, int> larguras{{QStringLiteral("CodigoDaRegiao"), 6}, {QStringLiteral("CodigoDoSetor"), 6}};
    // The name is looked up before the counter is touched, so an unknown name is refused without
    // drawing a number.
    const auto it = larguras.constFind(contador);
    if (it == larguras.cend())
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Contador %1 desconhecido").arg(contador));
    // Pads with zeros on the left: 57 becomes "000057".
    const QString codigo = QStringLiteral("%1").arg(db::nextNumber(c, contador), *it, 10, QLatin1Char('0'));
    // Padding never shortens, so 1000000 comes out with seven characters and is refused instead of
    // being handed out too wide for the code.
    if (codigo.size() > *it)
        throw data::RemoteError(QStringLiteral("sql"), QStringLiteral("Códigos de %1 esgotados").arg(contador));
    return codigo;
}

// Works only when the client row is absent. Once "GENERICO" is in REGIOES, later calls write
// nothing, not even a missing region "000001".
void GaranteRegiaoGenerica(db::Connection &c)
{
    const data::Params generico{data::Param{QStringLiteral("P0"), QStringLiteral("GENERICO")}};
    if (c.scalar(QStringLiteral("Select Cliente From REGIOES where Cliente = :P0"), generico).isNull()) {
        c.exec(QStringLiteral("Insert Into REGIOES (Cliente) Values(:P0)"), generico);
        // The region's row may be there although the client's was not, so it is looked for
        // separately before it is inserted. The insert uses P0 twice, as client and as region
        // name.
        if (c.scalar(QStringLiteral("Select Cliente From REGIOESNOME where Cliente = :P0 and CodigoDaRegiao = '000001'"), generico).isNull())
            c.exec(QStringLiteral("Insert Into REGIOESNOME (Cliente, CodigoDaRegiao, NomeDaRegiao) Values(:P0, '000001', :P0)"), generico);
    }
}

void SemeiaMenuFiliais(db::Connection &c)
{
    db::Transaction tx(c);
    // Each row gives its own code, its parent's code, the caption, the position and the form.
    // "0610" is the heading, with no form, and the others hang below it. Form_Regioes is also the
    // name that grants the right to AbrirRegioes, so the two must stay equal.
    SemeiaMenuOperacional(c, {
        {"0610", "0000", "Filiais e Tabelas", "006", ""},
        {"0611", "0610", "Formulários", "006.001", "Form_Formulario"},
        {"0612", "0610", "Códigos de Formulários", "006.002", "Form_FormularioCodigo"},
        {"0613", "0610", "Séries de Formulários", "006.003", "Form_FormularioSerie"},
        {"0614", "0610", "Formulários da Filial", "006.004", "Form_FormularioSerieFilial"},
        {"0615", "0610", "Cidades Atendidas pela Filial", "006.005", "Form_CidadesAtendidas"},
        {"0616", "0610", "Filial para Transbordo", "006.006", "Form_FilialTransbordo"},
        {"0617", "0610", "Regiões de Clientes", "006.007", "Form_Regioes"},
        {"0618", "0610", "Prazos de Entrega", "006.008", "Form_PrazoDeEntrega"},
        {"0619", "0610", "Setores", "006.009", "Form_Setor"},
        {"0620", "0610", "Feriados", "006.010", "Form_CadastroDeFeriado"},
        {"0621", "0610", "Semanas", "006.011", "Form_Semana"},
        {"0622", "0610", "Tipos de Serviço", "006.012", "Form_TipoDeServico"},
        {"0623", "0610", "Perfil de Carga", "006.013", "Form_TipoDeCarga"},
        {"0624", "0610", "Licença para Transporte", "006.014", "Form_LicencaParaTransportre"},
        {"0625", "0610", "Tipo de Mercadoria", "006.015", "Form_TipoDeMercadoria"},
    });
    tx.commit();
}

// The demo's two branches serve the cities around them, so the entry gives a bill the branch of
// its recipient's city (a Campinas recipient: "02", CPS) and the manifest to that branch finds it
// on its route. Once per database, marked by a row of its own: a city the clerk takes from a
// branch stays taken.
void SemeiaCidadesAtendidasDaDemo(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // The insert doubles as the test: when the marker exists, the conflict clause leaves zero rows
    // changed and the function ends. Marker and cities share one transaction, so the marker is not
    // committed without the pass over the cities.
    if (c.exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES ('DEMO.CidadesAtendidas', 1) ON CONFLICT (Nome) DO NOTHING")) == 0)
        return;
    struct Atendida { const char *filial, *cidade; };
    // SAO PAULO, SANTOS, SOROCABA, GUARULHOS, OSASCO, SAO JOSE DOS CAMPOS; CAMPINAS, RIBEIRAO PRETO, JUNDIAI
    static const Atendida atendidas[] = {{"01", "000001"}, {"01", "000003"}, {"01", "000004"}, {"01", "000007"}, {"01", "000008"},
                                         {"01", "000009"}, {"02", "000002"}, {"02", "000005"}, {"02", "000006"}};
    // A city missing from CIDADE is passed over. As the marker is committed all the same, it is
    // not tried again at a later start.
    for (const Atendida &a : atendidas)
        if (c.scalar(QStringLiteral("Select 1 from CIDADE where CodigoDaCidade=:C"), {data::Param{QStringLiteral("C"), QLatin1String(a.cidade)}})
                .isValid())
            db::insertIfMissing(c, QStringLiteral("CidadeAtendidaPelaFilial"), {QStringLiteral("Filial"), QStringLiteral("CodigoDaCidade")},
                                {QStringLiteral("Filial"), QStringLiteral("CodigoDaCidade")},
                                {QLatin1String(a.filial), QLatin1String(a.cidade)});
    tx.commit();
}

QString ConsultaFormularioSerieFilial(const appserver::UserIdentity &usuario)
{
    // The same level test as in formulariosDaPropriaFilial. Change both together, or users will
    // see rows they cannot save, or the reverse.
    if (usuario.level.trimmed() == QLatin1String("3"))
        return QStringLiteral("Select * From FORMULARIOSERIEFILIAL");
    return QStringLiteral("Select * From FORMULARIOSERIEFILIAL where Filial=:Filial");
}

void registraServidorFiliais(appserver::Server &server, appserver::DbService *database)
{
    // Without a database the providers and the seeding are left out, but the methods are still
    // registered.
    if (database) {
        registraProvidersFiliais(*database);
        // One connection serves both seedings, one after the other, since each opens and commits
        // its own transaction.
        auto c = database->database().acquire();
        SemeiaMenuFiliais(*c);
        SemeiaCidadesAtendidasDaDemo(*c);
    }
    auto &m = server.methods();
    const auto proximo = [](appserver::CallContext &ctx, appserver::CallArgs &a) { return QVariant(ProximoCodigoFiliais(ctx.db(), a.text(0))); };
    using appserver::MethodRight;
    m.add(ident(remote::identity::Operacional), QStringLiteral("ProximoCodigoFiliais"), MethodRight::anyUser(), proximo);
    // AbrirRegioes(): the client "GENERICO" with its region "000001", created once.
    m.add(ident(remote::identity::Operacional), QStringLiteral("AbrirRegioes"), MethodRight::menu({QStringLiteral("Form_Regioes")}), [](appserver::CallContext &ctx, appserver::CallArgs &) {
        GaranteRegiaoGenerica(ctx.db());
        return QVariant(true);
    });
    // AbrirFormularioSerieFilial() -> the branch the rows were limited to ("" for every branch).
    m.add(ident(remote::identity::Operacional), QStringLiteral("AbrirFormularioSerieFilial"), MethodRight::anyUser(),
          [](appserver::CallContext &ctx, appserver::CallArgs &) {
              // The branch and level come from the session and the call's arguments are ignored,
              // so a caller cannot name another branch.
              const appserver::UserIdentity &u = ctx.session().user();
              const QString sql = ConsultaFormularioSerieFilial(u);
              data::Params p;
              // The parameter is added only when the statement has it, which also makes an empty
              // list the sign for "every branch" in the answer below.
              if (sql.contains(QLatin1String(":Filial")))
                  p.append(data::Param{QStringLiteral("Filial"), u.branch});
              // The provider is registered with an empty statement, so this call has to come
              // before the screen opens it.
              ctx.providers().setQuery(QStringLiteral("DataSetProvider_FormularioSerieFilial"), sql, p);
              return QVariant(p.isEmpty() ? QString() : u.branch);
          });
}

} // namespace cv::registers::server

// Stands outside the namespace, hence the fully qualified function name.
CV_SERVER_MODULE(registers_filiais, cv::registers::server::registraServidorFiliais)
