/*
 * Registers the data providers and the callable methods of the master-data registers on the
 * server, and seeds their menu rows. Row edits come in as deltas through the providers, where
 * hooks compare the written rows with the writer's branch and level before anything is stored.
 * Work that a delta may not do, such as storing a password hash, bulk linking of sellers or
 * handing out codes, goes through named methods, each registered with the right it needs. Those
 * methods are thin wrappers that unpack the arguments and call the free functions on the call's
 * own connection. The functions open no transaction, so an exception leaves it to the caller to
 * undo what was already written.
 */
#include "registers/server/ServidorCadastros.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Password.h"
#include "appserver/db/Providers.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/Regras.h"
#include "registers/server/MenuDoModulo.h"

#include <QHash>
#include <QSet>

namespace cv::registers::server {

using data::FieldType;
using data::Param;

namespace {

Param texto(const char *name, const QString &v) { return Param{QString::fromLatin1(name), v, FieldType::String}; }

// Providers and methods are both filed under this progId, so a name has to be unique only within
// one identity; ProximoCodigoCadastro is registered under two.
QString identidade(const remote::ServerIdentity &id) { return QString::fromLatin1(id.progId); }

// True for the logins MASTER and ADMINISTRADOR in any letter case, or for level exactly "9". Login
// and level are trimmed first, so values padded to their column width still match. The branch and
// company hooks skip their checks when this is true.
bool administrador(const db::ProviderWriter &w)
{
    const QString login = w.login.trimmed();
    return login.compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0
        || login.compare(QLatin1String("ADMINISTRADOR"), Qt::CaseInsensitive) == 0 || w.level.trimmed() == QLatin1String("9");
}

// Below the administrators a user keeps only his own branch's row: no new branch, no deletion,
// no other branch's settings (its mail server, CNPJ, remote CT-e sending).
void soALinha(const QList<db::WrittenRow> &linhas, const QString &propria, const QString &mensagem)
{
    // Each row must be a modification that carries its key, with the key equal to `propria` both
    // before and after. Testing both sides matters: for own branch "01", a change 01 to 02 fails
    // on the new value and 02 to 01 on the old one. A delta that leaves the key out is refused
    // too, since nothing then shows whose row it is. One bad row rejects the whole delta.
    for (const db::WrittenRow &r : linhas)
        if (r.kind != data::UpdateKind::Modify || !r.carried || r.before.toString().trimmed() != propria
            || r.after.toString().trimmed() != propria)
            throw data::RemoteError(QStringLiteral("denied"), mensagem);
}

// Needs no query, because the key of a FILIAL row is the branch itself and the writer already
// carries his own.
void filialSoDaPropria(const data::Delta &delta, const db::ProviderWriter &w)
{
    if (!administrador(w))
        soALinha(db::writtenRows(delta, QStringLiteral("FILIAL"), QStringLiteral("Filial")), w.branch.trimmed(),
                 QString::fromUtf8("Somente a filial do usuário pode ser alterada"));
}

// A writer carries his branch but not his company, so this check takes the connection and looks
// the company up in FILIAL. That is why it is set as checkWriteStored, while the branch check is a
// plain checkWrite.
void empresaSoDaPropria(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &w)
{
    if (administrador(w))
        return;
    const QString propria =
        c.scalar(QStringLiteral("Select Empresa from FILIAL where Filial=:F"), {texto("F", w.branch.trimmed())}).toString().trimmed();
    // The rule is the company of the user's branch, not the branch: users of two branches under
    // one company may both edit that company's row.
    soALinha(db::writtenRows(delta, QStringLiteral("EMPRESA"), QStringLiteral("Empresa")), propria,
             QString::fromUtf8("Somente a empresa da filial do usuário pode ser alterada"));
}

void registraProviders(appserver::DbService &db)
{
    // The definition is taken by value and moved on, so a caller can fill in writeMenu or a check
    // on a local ProviderDef first and then pass it.
    auto add = [&](const remote::ServerIdentity &id, db::ProviderDef def) { db.providers(identidade(id)).add(std::move(def)); };
    using db::ProviderDef;
    namespace ident = remote::identity;

    // The only writers of the company and branch rows (appserver's ruled tables).
    ProviderDef filial{QStringLiteral("DataSetProvider_FilialCadastro"), QStringLiteral("Select * from FILIAL"), true, false, {}, {}};
    // The write right and the row check work together: the menu entry decides who may write
    // through this provider at all, and checkWrite then limits which rows.
    filial.writeMenu = {QStringLiteral("Form_FilialCadastro")};
    filial.checkWrite = filialSoDaPropria;
    add(ident::Comercial, filial);
    ProviderDef empresa{QStringLiteral("DataSetProvider_EmpresaCadastro"), QStringLiteral("Select * from EMPRESA"), true, false, {}, {}};
    empresa.writeMenu = {QStringLiteral("Form_EmpresaCadastro")};
    empresa.checkWriteStored = empresaSoDaPropria;
    add(ident::Comercial, empresa);
    // The password column never travels: a method stores its hash.
    add(ident::Comercial, ProviderDef{QStringLiteral("DataSetProvider_Vendedor"),
                                      QStringLiteral("Select Filial, Vendedor, Nome, CnpjCpf, DeduzIcms, DeduzDesconto, PagaAcrescimo "
                                                     "from VENDEDOR where Nome like :Nome"),
                                      false, false, {}, {{QStringLiteral("Vendedor"), QStringLiteral("Vendedor")}}});
    add(ident::Comercial, ProviderDef{QStringLiteral("DataSetProvider_Cidade"), QStringLiteral("Select * from CIDADE"), true, false, {},
                                      {{QStringLiteral("CodigoDaCidade"), QStringLiteral("CodigoDaCidade")}}});
    add(ident::Comercial, ProviderDef{QStringLiteral("DataSetProvider_Estado"), QStringLiteral("Select * from ESTADO"), false, true, {}, {}});
    add(ident::Licenca, ProviderDef{QStringLiteral("DataSetProvider_Uf"), QStringLiteral("Select Uf from Estado"), false, true, {}, {}});

    // A CFOP is identified here by its code plus the operation type, so the history lines are
    // linked on both columns; linked on Cfop alone, the lines of every operation type would show
    // under each of them. The order by Linha keeps the text lines in sequence.
    db::DetailDef textos{QStringLiteral("CfopHistorico"),
                         QStringLiteral("Select * from CfopHistorico where Cfop=:Cfop and TipoDeOperacao=:TipoDeOperacao order by Linha"),
                         {{QStringLiteral("Cfop"), QStringLiteral("Cfop")}, {QStringLiteral("TipoDeOperacao"), QStringLiteral("TipoDeOperacao")}},
                         {}};
    add(ident::Licenca, ProviderDef{QStringLiteral("DataSetProvider_Cfop"), QStringLiteral("Select * from CFOP"), true, false, {textos},
                                    {{QStringLiteral("Linha"), QStringLiteral("CfopLinha")}}});
    // The key column Codigo is paired with the counter "IcmsCabrunel", the same counter name
    // ProximoCodigo accepts, so both ways of numbering draw on one sequence.
    add(ident::Licenca, ProviderDef{QStringLiteral("DataSetProvider_IcmsCabrunel"), QStringLiteral("Select * from IcmsCabrunel"), false, false, {},
                                    {{QStringLiteral("Codigo"), QStringLiteral("IcmsCabrunel")}}});
    add(ident::Operacional, ProviderDef{QStringLiteral("DataSetProvider_Icms"), QStringLiteral("Select * From ICMS Order By UfOrigem"), true, false, {}, {}});
    add(ident::Operacional, ProviderDef{QStringLiteral("DataSetProvider_ClassificacaoFiscal"), QStringLiteral("Select * from CLASSIFICACAOFISCAL"), false, false, {}, {}});
    // The server computes every RPA receipt's withholding from these: only their registers' users
    // change them.
    const auto retencao = [&](const char *nome, const char *sql, const char *tela) {
        // Built without a row check: the menu right on `tela` is the only limit set here, which is
        // why every withholding table has to go through this helper and not through a bare add.
        ProviderDef d{QString::fromLatin1(nome), QString::fromLatin1(sql), false, false, {}, {}};
        d.writeMenu = {QString::fromLatin1(tela)};
        add(ident::OperacionalCadastro, d);
    };
    retencao("DataSetProvider_IRRF", "Select * from IRRF", "Form_IRRF");
    // The brackets belong to the same screen as the IRRF table, so both name Form_IRRF. They are
    // read in ascending order of Ate, the upper limit of each bracket.
    retencao("DataSetProvider_IRRFFaixa", "Select * from IRRFFaixa order by Ate", "Form_IRRF");
    retencao("DataSetProvider_INSS", "Select * from INSS", "Form_INSS");
    add(ident::OperacionalCadastro, ProviderDef{QStringLiteral("DataSetProvider_IcmsDiferenciado"),
                                                QStringLiteral("Select C.RazaoSocial, I.* from IcmsDiferenciado I left join Cliente C on (C.Cnpj=I.Cnpj)"),
                                                false, false, {}, {}});
}

// Arguments are positional and follow the field order of CnpjInscricaoErrado: 0 to 4 are the texts
// from filial to uf, 5 is the date, 6 to 8 are ativo, cnpjErrado and inscricaoErrada. Reordering
// the struct would silently shift values into other columns.
QVariant incluirCnpjInscricaoErrado(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    CnpjInscricaoErrado r{a.text(0), a.text(1), a.text(2), a.text(3), a.text(4), a.value(5).toDateTime(), a.text(6), a.text(7), a.text(8)};
    IncluiCnpjInscricaoErrado(ctx.db(), r);
    return true;
}

} // namespace

void IncluiCnpjInscricaoErrado(db::Connection &c, const CnpjInscricaoErrado &r)
{
    // The company name is cut to 60 characters before it is bound; the other texts go in whole. An
    // invalid `cadastro` is stored as NULL, so a caller without a date can pass an empty
    // QDateTime.
    c.exec(QStringLiteral("Insert into CNPJINSCRICAOERRADO (Filial, Cnpj, Inscricao, RazaoSocial, Uf, Cadastro, Ativo, CnpjErrado, InscricaoErrada) "
                          "values (:Filial, :Cnpj, :Inscricao, :RazaoSocial, :Uf, :Cadastro, :Ativo, :CnpjErrado, :InscricaoErrada)"),
           {texto("Filial", r.filial), texto("Cnpj", r.cnpj), texto("Inscricao", r.inscricao), texto("RazaoSocial", r.razaoSocial.left(60)),
            texto("Uf", r.uf), Param{QStringLiteral("Cadastro"), r.cadastro.isValid() ? QVariant(r.cadastro) : QVariant(), FieldType::DateTime},
            texto("Ativo", r.ativo), texto("CnpjErrado", r.cnpjErrado), texto("InscricaoErrada", r.inscricaoErrada)});
}

// Empties the whole table, for all branches; there is no filter.
void LimpaCnpjInscricaoErrado(db::Connection &c)
{
    c.exec(QStringLiteral("Delete from CNPJINSCRICAOERRADO"));
}

int InativaClientesCnpjErrado(db::Connection &c)
{
    // The check runs in C++ on each key because the check digits are computed by
    // CnpjCpfConsistente, not by the database. All clients are read, so one that is inactive
    // already is updated and counted again.
    const data::DataPacket clientes = c.query(QStringLiteral("Select Cnpj from CLIENTE"));
    int n = 0;
    for (const auto &row : clientes.rows) {
        const QString cnpj = row.value(0).toString();
        if (CnpjCpfConsistente(cnpj.trimmed()))
            continue;
        // The key is validated trimmed but matched exactly as it was read, so a key stored with
        // padding still finds its row.
        c.exec(QStringLiteral("UpDate CLIENTE set Ativo=:P0 where Cnpj=:P1"), {texto("P0", QStringLiteral("NAO")), texto("P1", cnpj)});
        ++n;
    }
    return n;
}

int LancaVendedores(db::Connection &c, const QString &filial)
{
    // The branch of the bills is fixed at '01', while `filial` only says under which branch the
    // links are written; the two need not be the same.
    const data::DataPacket pagadores = c.query(QStringLiteral(
        "Select Distinct Cnh.CnpjResponsavelPeloFrete, Cli.Cidade, Cli.UF From CONHECIMENTO Cnh, CLIENTE Cli "
        "where Cnh.FilialLancamento='01' and (Cnh.CnpjResponsavelPeloFrete=Cli.Cnpj) and (Cnh.SerieDoConhecimento='UNI') and Cli.UF='PI'"));
    QSet<QString> feitos;
    int n = 0;
    for (const auto &row : pagadores.rows) {
        const QString cnpj = row.value(0).toString();
        if (feitos.contains(cnpj))   // a client listed under two spellings of its city
            continue;
        feitos.insert(cnpj);
        // The commission depends on the client's city: TERESINA gives 30, any other city of the
        // state gives 35. For a client that appears twice, the first row read decides.
        const double comissao = row.value(1).toString().trimmed() == QLatin1String("TERESINA") ? 30 : 35;
        const data::Params chave{texto("Filial", filial), texto("Cnpj", cnpj), texto("Vendedor", QStringLiteral("001"))};
        // Deleting before inserting makes the call repeatable: a second run replaces the link and
        // its commission instead of adding a duplicate. Links of the same client to other sellers
        // are outside the key and stay.
        c.exec(QStringLiteral("Delete from ClienteVendedor where Filial=:Filial and Cnpj=:Cnpj and Vendedor=:Vendedor"), chave);
        data::Params p = chave;
        p.append(Param{QStringLiteral("Comissao"), comissao, FieldType::Float});
        c.exec(QStringLiteral("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values (:Filial,:Cnpj,:Vendedor,:Comissao)"), p);
        ++n;
    }
    return n;
}

int AjudaVendedores(db::Connection &c)
{
    // The left join keeps payers that have no client row; their branch comes back null. There is
    // one row per bill, so the same payer can come up many times and is stopped by the lookup
    // below once its link exists.
    const data::DataPacket linhas = c.query(QStringLiteral(
        "Select Cli.Filial, C.CnpjResponsavelPeloFrete Cnpj from Conhecimento C left join Cliente Cli on (C.CnpjResponsavelPeloFrete=Cli.Cnpj)"));
    int n = 0;
    for (const auto &row : linhas.rows) {
        const QString cnpj = row.value(1).toString();
        if (cnpj.trimmed().isEmpty())
            continue;
        const QString filial = row.value(0).toString();
        const QString vendedor = filial.trimmed() == QLatin1String("02") ? QStringLiteral("003") : QStringLiteral("002");
        // a payer without a client row keeps a null branch, which the link refuses
        const data::Params chave{Param{QStringLiteral("Filial"), row.value(0), FieldType::String}, texto("Cnpj", cnpj), texto("Vendedor", vendedor)};
        // An existing link is left alone with whatever commission it has, unlike LancaVendedores,
        // which replaces it.
        if (c.scalar(QStringLiteral("Select Cnpj from ClienteVendedor where Filial=:Filial and Cnpj=:Cnpj and Vendedor=:Vendedor"), chave).isNull()) {
            // one refused link (no branch, say) must not undo the others
            c.exec(QStringLiteral("SAVEPOINT ajuda_vendedor"));
            try {
                data::Params p = chave;
                p.append(Param{QStringLiteral("Comissao"), 3.0, FieldType::Float});
                c.exec(QStringLiteral("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values (:Filial,:Cnpj,:Vendedor,:Comissao)"), p);
                c.exec(QStringLiteral("RELEASE SAVEPOINT ajuda_vendedor"));
            } catch (const std::exception &) {
                c.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ajuda_vendedor"));
                c.exec(QStringLiteral("RELEASE SAVEPOINT ajuda_vendedor"));
            }
        }
        // Counts rows with a payer key, whether the link was there, was added or was refused. A
        // payer with three bills adds three.
        ++n;
    }
    return n;
}

int AtualizaCodigosIbge(db::Connection &c, const QString &linhas)
{
    int n = 0;
    // Matches name and state together, since cities in different states can share a name. Null
    // means no such city.
    const auto procura = [&](const QString &cidade, const QString &uf) {
        return c.scalar(QStringLiteral("Select CodigoDaCidade from Cidade where Cidade=:Cidade and Uf=:Uf"),
                        {texto("Cidade", cidade), texto("Uf", uf)});
    };
    for (const QString &linha : linhas.split(u'\n')) {
        if (linha.trimmed().isEmpty())
            continue;
        const LocalidadeIbge l = LeLocalidadeIbge(linha);
        // The second name is tried only when the first finds nothing, so a match on the main name
        // wins. A locality found under neither name is skipped without an error, and blank lines
        // are ignored.
        QVariant codigo = procura(l.nome, l.uf);
        if (codigo.isNull() && !l.outroNome.isEmpty())
            codigo = procura(l.outroNome, l.uf);
        if (codigo.isNull())
            continue;
        // Adds the number of rows the update touched, so lines that matched no city do not count.
        n += int(c.exec(QStringLiteral("UpDate Cidade set CodigoIBGE=:CodigoIBGE where CodigoDaCidade=:CodigoDaCidade"),
                        {texto("CodigoIBGE", l.codigoIbge), texto("CodigoDaCidade", codigo.toString())}));
    }
    return n;
}

bool GravaSenhaVendedor(db::Connection &c, const QString &vendedor, const QString &senha)
{
    // Code and password are trimmed before hashing, so whoever checks the password must trim both
    // the same way. The row is matched on the code as passed; when no row matches, nothing is
    // written and the answer is false.
    return c.exec(QStringLiteral("Update VENDEDOR set Senha=:Senha where Vendedor=:Vendedor"),
                  {texto("Senha", db::hashPassword(vendedor.trimmed(), senha.trimmed())), texto("Vendedor", vendedor)}) > 0;
}

QString ProximoCodigo(db::Connection &c, const QString &contador)
{
    // the counters of this folder's codes and their widths
    static const QHash<QString, int> larguras{{QStringLiteral("Vendedor"), 3}, {QStringLiteral("CodigoDaCidade"), 6},
                                             {QStringLiteral("IcmsCabrunel"), 3}};
    // Only the listed counters are served. The method is open to any user, so without this lookup
    // a caller could move any counter of the system by naming it.
    const auto it = larguras.constFind(contador);
    if (it == larguras.cend())
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Contador %1 desconhecido").arg(contador));
    const qint64 n = db::nextNumber(c, contador);
    // Padding never shortens a number, so a result wider than the column means the range is used
    // up. For "Vendedor", 7 gives "007" and 999 still fits, while 1000 has four characters and
    // throws instead of being cut to a code already in use.
    const QString codigo = QStringLiteral("%1").arg(n, *it, 10, QLatin1Char('0'));
    if (codigo.size() > *it)
        throw data::RemoteError(QStringLiteral("sql"), QStringLiteral("Códigos de %1 esgotados").arg(contador));
    return codigo;
}

// Menu rows of these screens on the demo company; rows already there stay.
void semeiaMenu(db::Connection &c)
{
    // The Ids must not clash with those of other seeds, because a row whose Id is taken is skipped
    // silently; this group uses 1100 to 1113. The form names are the ones the write rights and
    // method rights refer to, so a rename has to be made in both places.
    SemeiaMenuDeDemonstracao(c, {
        {"1100", "0001", "Filiais", "001.100", "Form_FilialCadastro"},
        {"1101", "0001", "Empresas", "001.101", "Form_EmpresaCadastro"},
        {"1102", "0001", "Vendedores", "001.102", "Form_VendedorCadastro"},
        {"1103", "0001", "CFOP", "001.103", "Form_Cfop"},
        {"1104", "0001", "Alíquotas de ICMS", "001.104", "Form_Icms"},
        {"1105", "0001", "ICMS Diferenciado por Cliente", "001.105", "Form_IcmsDiferenciado"},
        {"1106", "0001", "Tabela de Redução de ICMS", "001.106", "Form_TabelaReducaoIcms"},
        {"1107", "0001", "Classificação Fiscal do Cliente", "001.107", "Form_Classificacao"},
        {"1108", "0001", "Tabela de IRRF", "001.108", "Form_IRRF"},
        {"1109", "0001", "Tabela de INSS", "001.109", "Form_INSS"},
        {"1110", "0001", "Códigos IBGE das Cidades", "001.110", "Form_Ibge"},
        {"1111", "0001", "Consistência de CNPJ, CPF e I.E.", "001.111", "Form_Consiste"},
        {"1112", "0001", "Consiste CNPJ Remetente/Destinatário", "001.112", "Form_RelatorioRemDesCnpjErrado"},
        {"1113", "0001", "Consulta Completa de Clientes", "001.113", "Form_ClienteConsultaCompleta"},
    });
}

void registraServidorCadastros(appserver::Server &server, appserver::DbService *database)
{
    // Without a database service the providers and the menu are left out, but the methods are
    // still registered.
    if (database) {
        registraProviders(*database);
        auto c = database->database().acquire();
        semeiaMenu(*c);
    }
    auto &m = server.methods();
    const QString comercial = identidade(remote::identity::Comercial);
    using appserver::MethodRight;
    const MethodRight consiste = MethodRight::menu({QStringLiteral("Form_Consiste")});
    const MethodRight vendedores = MethodRight::menu({QStringLiteral("Form_VendedorCadastro")});
    // The three methods on wrong registrations share the right of the consistency screen,
    // including the one that empties the table.
    m.add(comercial, QStringLiteral("IncluirCnpjInscricaoErrado"), consiste, incluirCnpjInscricaoErrado);
    m.add(comercial, QStringLiteral("LimparCnpjInscricaoErrado"), consiste, [](appserver::CallContext &ctx, appserver::CallArgs &) {
        LimpaCnpjInscricaoErrado(ctx.db());
        return QVariant(true);
    });
    m.add(comercial, QStringLiteral("InativarClientesCnpjErrado"), consiste, [](appserver::CallContext &ctx, appserver::CallArgs &) {
        return QVariant(InativaClientesCnpjErrado(ctx.db()));
    });
    m.add(comercial, QStringLiteral("LancarVendedores"), vendedores, [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        const QString filial = a.text(0).trimmed();
        // the action belongs to one installation; the screen hides it elsewhere, the server refuses it
        if (ctx.db().scalar(QStringLiteral("Select Empresa from EMPRESA where TRIM(NomeFantasia)='TAVRIX'")).isNull())
            throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Lançamento de vendedores não disponível nesta instalação"));
        // Checked before any link is written, so an unknown branch gives a clear message instead
        // of links to a branch that does not exist.
        if (ctx.db().scalar(QStringLiteral("Select Filial from FILIAL where Filial=:F"), {texto("F", filial)}).isNull())
            throw data::RemoteError(QStringLiteral("not-found"), QStringLiteral("Filial %1 não cadastrada").arg(filial));
        return QVariant(LancaVendedores(ctx.db(), filial));
    });
    m.add(comercial, QStringLiteral("AjudaVendedores"), MethodRight::logins({QStringLiteral("MASTER")}),
          [](appserver::CallContext &ctx, appserver::CallArgs &) {
        return QVariant(AjudaVendedores(ctx.db()));
    });
    m.add(comercial, QStringLiteral("AtualizarCodigosIbge"), MethodRight::menu({QStringLiteral("Form_Ibge")}), [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        return QVariant(AtualizaCodigosIbge(ctx.db(), a.text(0)));
    });
    const auto proximo = [](appserver::CallContext &ctx, appserver::CallArgs &a) { return QVariant(ProximoCodigo(ctx.db(), a.text(0))); };
    // a number handed out only moves a counter on; the row it keys is written under its own rights
    m.add(comercial, QStringLiteral("ProximoCodigoCadastro"), MethodRight::anyUser(), proximo);
    // Offered under a second identity because the IcmsCabrunel provider lives there, while sellers
    // and cities belong to Comercial. Both entries run the same function on the same counters.
    m.add(identidade(remote::identity::Licenca), QStringLiteral("ProximoCodigoCadastro"), MethodRight::anyUser(), proximo);
    m.add(comercial, QStringLiteral("GravarSenhaVendedor"), vendedores, [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        return QVariant(GravaSenhaVendedor(ctx.db(), a.text(0), a.text(1)));
    });
}

} // namespace cv::registers::server

#include "appserver/Modules.h"
// Ties the registration function to the module name; nothing else here calls it.
CV_SERVER_MODULE(registers, cv::registers::server::registraServidorCadastros)
