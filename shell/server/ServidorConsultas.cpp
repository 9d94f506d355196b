// Look-ups of clients, cities and the postal base on the general data server, and the client
// record's providers on the commercial server.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "shell/DireitosDoCliente.h"

namespace cv::shell::server {

namespace {

using data::Param;

// Puts a backslash before each character that LIKE could read as a wildcard or as the escape
// itself, so typed text matches literally: "50%_A" becomes "50\%\_A". The result only makes sense
// in a statement that declares ESCAPE '\', as the city queries below do. The text is walked once,
// so an added backslash is not escaped again.
QString escapaLike(const QString &texto)
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto) {
        // The backslash is in the list because it is the escape character: left alone, a typed one
        // would change the meaning of the character after it. The bracket opens a character set in
        // dialects such as SQL Server's.
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            s += u'\\';
        s += c;
    }
    return s;
}

// ExisteCliente(cnpj) -> Boolean: exactly that key.
QVariant existeCliente(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const QString cnpj = args.text(0);
    // Trimming only detects a blank key, which is answered without a query. The text compared in
    // the SQL is the argument as it was sent, spaces included.
    if (cnpj.trimmed().isEmpty())
        return false;
    const data::DataPacket rows = ctx.db().query(QStringLiteral("Select Cnpj from CLIENTE where Cnpj=:P0"),
                                                 {Param{QStringLiteral("P0"), cnpj}});
    return !rows.rows.isEmpty();
}

// CidadeConsulta(modo, campo, codigo, var cidade, uf): the query DataSetProvider_CidadeConsulta
// serves next to this session. The city of mode "1"/"CIDADE" is the client's LIKE pattern
// (already escaped with '\'); in "2"/"CIDADE+UF" it is typed text, matched as a prefix.
QVariant cidadeConsulta(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    static const QString colunas = QStringLiteral(
        "Select CodigoDaCidade, Cidade, Uf, CepDaLocalidade, TipoDeLocalidade, SituacaoDaLocalidade, AliquotaDeIss from CIDADE ");
    const QString modo = args.text(0).trimmed();
    // Upper-casing lets "cidade" and "CIDADE" choose the same branch. Mode and field only select
    // one of the fixed statements below and do not enter the SQL text; the searched values travel
    // as parameters.
    const QString campo = args.text(1).trimmed().toUpper();
    QString sql;
    data::Params params;
    if (modo == u"1" && campo == u"CODIGODACIDADE") {
        sql = colunas + QStringLiteral("where CodigoDaCidade=:P0");
        params << Param{QStringLiteral("P0"), args.text(2).trimmed()};
    } else if (modo == u"1" && campo == u"CIDADE") {
        // The doubled backslash is C++ spelling: the database receives ESCAPE '\'. The pattern
        // must not go through escapaLike here, since a second escaping would turn the client's own
        // wildcards into plain characters.
        sql = colunas + QStringLiteral("where Cidade Like :P0 ESCAPE '\\'");
        params << Param{QStringLiteral("P0"), args.text(3)};
    } else if (modo == u"2" && campo == u"CIDADE+UF") {
        sql = colunas + QStringLiteral("where Cidade Like :P0 ESCAPE '\\' and Uf=:P1");
        // The percent sign is appended after the escaping, otherwise it would be escaped too and
        // the prefix search would be lost. "SAO" is bound as "SAO%"; an empty city is bound as
        // "%", which leaves the state as the only real filter.
        params << Param{QStringLiteral("P0"), escapaLike(args.text(3).trimmed()) + u'%'}
               << Param{QStringLiteral("P1"), args.text(4).trimmed()};
    } else {
        // A pair of mode and field outside the three above stops here, before setQuery, so this
        // call does not touch the provider's query.
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Consulta de cidade desconhecida: %1 %2").arg(modo, campo));
    }
    // The rows do not come back from this call, which returns an empty value. It only sets
    // statement and parameters on this session's provider, so a client has to call it before it
    // opens the provider.
    ctx.providers().setQuery(QStringLiteral("DataSetProvider_CidadeConsulta"), sql + QStringLiteral(" Order By Cidade, Uf"), params);
    return {};
}

// The two flags are neighbours of the same type, so a swapped call still compiles. For example,
// (true, false) sets allowCommandText on a writable provider, while (false, true) describes a
// read-only one limited to its own query.
db::ProviderDef def(const char *name, const QString &sql, bool commandText, bool readOnly)
{
    db::ProviderDef d;
    d.name = QString::fromLatin1(name);
    d.sql = sql;
    d.allowCommandText = commandText;
    d.readOnly = readOnly;
    return d;
}

// Describes a nested data set tied to its client through Cnpj on both sides, so the SQL given here
// has to filter by the parameter :Cnpj.
db::DetailDef detalhe(const char *field, const char *sql)
{
    return db::DetailDef{QString::fromLatin1(field), QString::fromLatin1(sql),
                         {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj")}}, {}};
}

// The seller links are the administrators' and level "9"'s; the register shows the others this text.
void vendedoresSoDeQuemPode(const data::Delta &delta, const db::ProviderWriter &w)
{
    // Both conditions are needed for a refusal: a user without the right can still save a client
    // as long as the delta holds no ClienteVendedor rows. The delta is searched only when the
    // right is missing.
    if (!PodeAlterarVendedoresDoCliente(w.login, w.level) && !db::writtenRows(delta, QStringLiteral("ClienteVendedor"), QStringLiteral("Cnpj")).isEmpty())
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("O usuário atual não tem autorização para alterar esta tela."));
}

// The client's branch as the register lets the user set it: a new client takes the session's
// branch unless the user may choose it; a client that has a branch keeps it unless the user may
// change it, or empties it ("Filial Branco") where the user may release it.
void filialDoClienteSoDeQuemPode(const data::Delta &delta, const db::ProviderWriter &w)
{
    // A provider takes a single checkWrite, so the seller check is chained here; dropping this
    // call would lift it from the client register.
    vendedoresSoDeQuemPode(delta, w);
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("CLIENTE"), QStringLiteral("Filial"))) {
        // Both sides are trimmed so that padding does not count as a change: "01 " and "01" are
        // the same branch.
        const QString antes = r.before.toString().trimmed();
        const QString depois = r.after.toString().trimmed();
        bool pode = true;
        // With session branch "01", an insert bound to the automatic branch passes with "01" and
        // is refused with "02" or an empty value. On a change, "" to "02" passes for everyone,
        // "01" to "02" needs PodeTrocarFilialDoCliente and "01" to "" needs
        // PodeLiberarFilialDoCliente. Deletions and unchanged branches keep the initial true.
        if (r.kind == data::UpdateKind::Insert)
            pode = !FilialDoClienteAutomatica(w.login, w.level) || depois == w.branch.trimmed();
        else if (r.kind == data::UpdateKind::Modify && antes != depois)
            pode = depois.isEmpty() ? PodeLiberarFilialDoCliente(w.login, w.branch, antes)
                                    : antes.isEmpty() || PodeTrocarFilialDoCliente(w.login, w.level);
        // One refused row throws out of the loop and rejects the whole delta, not just that row.
        if (!pode)
            throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("O usuário atual não pode mudar a filial deste cliente"));
    }
}

// Tells whether a table can be queried by trying it: the condition 1 = 2 matches no row, so only
// the statement's success matters. The name is pasted into the SQL, because a table name cannot be
// a bound parameter; pass only names fixed in the code.
bool tabelaExiste(db::Connection &c, const QString &tabela)
{
    try {
        c.query(QStringLiteral("Select Count(*) from %1 where 1 = 2").arg(tabela));
        return true;
    } catch (...) {
        return false;
    }
}

// Fills two registries: the providers under the Licenca identity are all read-only, those under
// Comercial are all writable. A client data set that must be saved therefore belongs in the second
// group.
void registraProvedores(appserver::DbService &database)
{
    const QString licenca = QString::fromLatin1(remote::identity::Licenca.progId);
    const QString comercial = QString::fromLatin1(remote::identity::Comercial.progId);

    db::ProviderRegistry &lic = database.providers(licenca);
    db::ProviderDef cliente = def("DataSetProvider_ClienteLicenca", {}, true, true);
    cliente.details << detalhe("SQLDataSet_Contato",
                               "Select Cnpj, TipoDeContato, Contato, Nome, Data from CLIENTECONTATO where Cnpj=:Cnpj");
    lic.add(cliente);
    // Registered without SQL and without command text; cidadeConsulta supplies its statement for
    // the session.
    lic.add(def("DataSetProvider_CidadeConsulta", {}, false, true));
    lic.add(def("DataSetProvider_Uf", QStringLiteral("Select * from ESTADO"), false, true));
    lic.add(def("DataSetProvider_Logradouro", {}, true, true));

    db::ProviderRegistry &com = database.providers(comercial);
    db::ProviderDef cadastro = def("DataSetProvider_ClienteCadastro", {}, true, false);
    cadastro.details << detalhe("SQLDataSet_ClienteContato", "Select * from CLIENTECONTATO where Cnpj=:Cnpj");
    {
        auto c = database.database().acquire();
        // The table is probed once, at registration, so a ClienteVendedor table created later
        // becomes a detail only when the providers are registered again. The inner block lets go
        // of the connection as soon as the answer is known.
        if (tabelaExiste(*c, QStringLiteral("ClienteVendedor")))
            cadastro.details << detalhe("SQLDataSet_ClienteVendedor", "Select * from ClienteVendedor where Cnpj=:Cnpj");
    }
    cadastro.details << detalhe("SQLDataSet_ClienteColeta", "Select * from ClienteColeta where Cnpj=:Cnpj")
                     << detalhe("SQLDataSet_ClienteSerasa", "Select * from CLIENTESERASA where Cnpj=:Cnpj");
    cadastro.checkWrite = filialDoClienteSoDeQuemPode;
    com.add(cadastro);
    // The same function is also registered as a rule for the table CLIENTE itself, so a change to
    // it affects both this provider and the table rule.
    database.addTableRule({{QStringLiteral("CLIENTE")}, filialDoClienteSoDeQuemPode});
    // Sellers are matched by branch and code together. Being an inner join, it leaves out a link
    // whose seller has no row in VENDEDOR.
    db::ProviderDef vendedores =
        def("DataSetProvider_CliVenCadastro",
            QStringLiteral("Select CliVen.*, Ven.Nome from CLIENTEVENDEDOR CliVen, VENDEDOR Ven where CliVen.Filial=Ven.Filial and "
                           "CliVen.Vendedor=Ven.Vendedor and CliVen.Cnpj=:Cnpj"),
            false, false);
    vendedores.checkWrite = vendedoresSoDeQuemPode;
    com.add(vendedores);
    com.add(def("DataSetProvider__CliContatoSistema", {}, true, false));
}

} // namespace



// Demo clients and a small postal base, only on the demo company's database; idempotent.
void semeiaConsultasDemo(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    // Clients, contact and streets share one transaction, so each normal way out below has to
    // commit.
    db::Transaction tx(c);
    const QStringList colunas = {
        QStringLiteral("Cnpj"), QStringLiteral("Filial"), QStringLiteral("Inscricao"), QStringLiteral("Fantasia"),
        QStringLiteral("RazaoSocial"), QStringLiteral("CodigoDoCliente"), QStringLiteral("SiglaDoCliente"),
        QStringLiteral("TipoDeEndereco"), QStringLiteral("Endereco"), QStringLiteral("Numero"), QStringLiteral("Bairro"),
        QStringLiteral("Cidade"), QStringLiteral("Uf"), QStringLiteral("Cep"), QStringLiteral("CodigoDaCidade"),
        QStringLiteral("ClassificacaoFiscal"), QStringLiteral("Condicao"), QStringLiteral("Cobranca"),
        QStringLiteral("FaturamentoGrupo"), QStringLiteral("Ativo"), QStringLiteral("ClienteBloqueado")};
    // The rows are filled by position, so the field order here must agree with the table below and
    // with the first fifteen names in colunas.
    struct Cli { const char *cnpj, *filial, *ie, *fantasia, *razao, *codigo, *sigla, *tipo, *end, *num, *bairro, *cidade, *uf, *cep, *cod; };
    static const Cli clientes[] = {
        {"61.234.567/0001-17", "01", "110.042.490.114", "METALURGICA PAULISTA", "METALURGICA PAULISTA LTDA", "000000000001", "METPAU",
         "RUA", "DOS METALURGICOS", "250", "BRAS", "SAO PAULO", "SP", "03010000", "000001"},
        {"45.789.123/0001-91", "01", "ISENTO", "DISTRIBUIDORA CENTRO", "DISTRIBUIDORA CENTRO COMERCIO S/A", "000000000002", "DISCEN",
         "AVENIDA", "PAULISTA", "1000", "BELA VISTA", "SAO PAULO", "SP", "01310100", "000001"},
        {"33.445.566/0001-86", "02", "244.123.457.116", "TECIDOS CAMPINAS", "TECIDOS CAMPINAS INDUSTRIA LTDA", "000000000003", "TECCAM",
         "RUA", "BARAO DE JAGUARA", "900", "CENTRO", "CAMPINAS", "SP", "13015001", "000002"},
        {"77.889.900/0001-66", "02", "ISENTO", "100% ALGODAO", "CEM POR CENTO ALGODAO CONFECCOES LTDA", "000000000004", "ALGOD",
         "AVENIDA", "ANDRADE NEVES", "45", "CENTRO", "CAMPINAS", "SP", "13013160", "000002"},
        {"10.203.040/0001-94", "", "ISENTO", "MERCADO DO PORTO", "MERCADO DO PORTO ALIMENTOS LTDA", "000000000005", "MERPOR",
         "RUA", "DO COMERCIO", "12", "CENTRO", "SANTOS", "SP", "11010140", "000003"},
        {"123.456.789-09", "01", "ISENTO", "JOSE DA SILVA", "JOSE DA SILVA", "000000000006", "JSILVA",
         "RUA", "DAS FLORES", "7", "MOOCA", "SAO PAULO", "SP", "03101000", "000001"},
    };
    for (const Cli &k : clientes) {
        QVariantList v;
        for (const char *x : {k.cnpj, k.filial, k.ie, k.fantasia, k.razao, k.codigo, k.sigla, k.tipo, k.end, k.num, k.bairro,
                              k.cidade, k.uf, k.cep, k.cod})
            v << QString::fromUtf8(x);
        // These six constants complete the fifteen values of the row to the twenty-one columns
        // listed; a column added to colunas needs its value at the same position.
        v << QStringLiteral("353") << QStringLiteral("FATURADO") << QStringLiteral("BANCO") << QStringLiteral("001")
          << QStringLiteral("SIM") << QStringLiteral("NAO");
        db::insertIfMissing(c, QStringLiteral("CLIENTE"), {QStringLiteral("Cnpj")}, colunas, v);
    }
    c.exec(QStringLiteral(
        "INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) SELECT '61.234.567/0001-17', 'E-MAIL', "
        "'compras@metpaulista.com.br', 'ANA PEREIRA' WHERE NOT EXISTS (SELECT 1 FROM CLIENTECONTATO WHERE Cnpj = '61.234.567/0001-17' AND TipoDeContato = 'E-MAIL')"));

    // The streets have no per-row check, so they are inserted only while LOGRADOURO is empty. The
    // commit before the early return keeps the clients added above.
    if (c.query(QStringLiteral("Select Count(*) from LOGRADOURO")).rows.first().value(0).toLongLong() > 0) {
        tx.commit();
        return;
    }
    struct Rua { const char *uf, *cidade, *bairro, *tipo, *nome, *cep; };
    static const Rua ruas[] = {
        {"SP", "SAO PAULO", "BELA VISTA", "AVENIDA", "PAULISTA", "01310100"},
        {"SP", "SAO PAULO", "BRAS", "RUA", "DOS METALURGICOS", "03010000"},
        {"SP", "SAO PAULO", "MOOCA", "RUA", "DAS FLORES", "03101000"},
        {"SP", "SAO PAULO", "SE", "PRACA", "DA SE", "01001000"},
        {"SP", "SAO PAULO", "CONSOLACAO", "RUA", "AUGUSTA", "01305000"},
        {"SP", "CAMPINAS", "CENTRO", "RUA", "BARAO DE JAGUARA", "13015001"},
        {"SP", "CAMPINAS", "CENTRO", "AVENIDA", "ANDRADE NEVES", "13013160"},
        {"SP", "SANTOS", "CENTRO", "RUA", "DO COMERCIO", "11010140"},
        {"RJ", "RIO DE JANEIRO", "CENTRO", "AVENIDA", "RIO BRANCO", "20090003"},
        {"RJ", "SAO GONCALO", "CENTRO", "RUA", "DAS FLORES", "24440000"},
    };
    // P2 appears twice, so the first and last district of a street get the same value from one
    // bound parameter.
    const QString insere = QStringLiteral(
        "INSERT INTO LOGRADOURO (SiglaDaUf, NomeOficialDaLocalidade, BairroInicialDoLogradouro, BairroFinalDoLogradouro, "
        "TipoOficialDoLogradouro, NomeOficialDoLogradouro, CepDoLogradouro) VALUES (:P0, :P1, :P2, :P2, :P3, :P4, :P5)");
    auto insereRua = [&](const QString &uf, const QString &cidade, const QString &bairro, const QString &tipo,
                         const QString &nome, const QString &cep) {
        c.exec(insere, {Param{QStringLiteral("P0"), uf}, Param{QStringLiteral("P1"), cidade}, Param{QStringLiteral("P2"), bairro},
                        Param{QStringLiteral("P3"), tipo}, Param{QStringLiteral("P4"), nome}, Param{QStringLiteral("P5"), cep}});
    };
    for (const Rua &r : ruas)
        insereRua(QString::fromUtf8(r.uf), QString::fromUtf8(r.cidade), QString::fromUtf8(r.bairro), QString::fromUtf8(r.tipo),
                  QString::fromUtf8(r.nome), QString::fromUtf8(r.cep));
    // A small town whose one postal code covers every street.
    for (int i = 1; i <= 12; ++i)
        insereRua(QStringLiteral("MG"), QStringLiteral("SAO JOAO DEL REI"), QStringLiteral("CENTRO"), QStringLiteral("RUA"),
                  QStringLiteral("PROJETADA %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("36300000"));
    tx.commit();
}

void registraServidorConsultas(appserver::Server &server, appserver::DbService *database)
{
    const QString licenca = QString::fromLatin1(remote::identity::Licenca.progId);
    server.methods().add(licenca, QStringLiteral("ExisteCliente"), appserver::MethodRight::anyUser(), existeCliente);
    server.methods().add(licenca, QStringLiteral("CidadeConsulta"), appserver::MethodRight::anyUser(), cidadeConsulta);
    // Without a database the two methods stay registered, but there are no providers to define and
    // nothing to seed.
    if (!database)
        return;
    registraProvedores(*database);
    auto c = database->database().acquire();
    semeiaConsultasDemo(*c);
}

} // namespace cv::shell::server

#include "appserver/Modules.h"
CV_SERVER_MODULE(shell_consultas, cv::shell::server::registraServidorConsultas)
