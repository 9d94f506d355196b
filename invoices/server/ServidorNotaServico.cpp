// The server part of the service invoices and of the registers they read.

#include "invoices/server/ServidorNotaServico.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "invoices/Consultas.h"
#include "invoices/server/NotaDeSaidaServidor.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::invoices::server {

namespace sqlServico = cv::invoices::consulta::notaservico;

namespace {

using cv::data::Param;
using LinkNfs = db::DetailDef::Link;

// Decodes as UTF-8, the encoding of the source text; the statements taken from the consultas go
// through here before they reach a provider.
QString textoNfs(const char *t) { return QString::fromUtf8(t); }

// The items, the instalments and the observations all hang on the invoice by this pair. The item
// complements need the service code too and so spell out their own links.
QList<LinkNfs> vinculoDaNota()
{
    return {{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
            {QStringLiteral("Controle"), QStringLiteral("Controle")}};
}

QDate diaDaConsulta(const QString &texto)
{
    // Impossible days fail as well as wrong formats: "31/02/2024" and "2024-02-01" are both
    // refused. Stopping here keeps an invalid date from becoming a query parameter that selects
    // the wrong invoices.
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw cv::data::RemoteError(QStringLiteral("check"), QStringLiteral("Data inválida: %1").arg(texto));
    return d;
}

} // namespace

// The number and the print status are the numbering and printing methods' to write: a save of
// the screen that changed them would pass the series' counter and its refusals.
void numeroESituacaoSoPeloServidor(const data::Delta &delta, const db::ProviderWriter &)
{
    // A new invoice must come without a number, blanks counting as none. On a stored one the
    // number may be sent back as it was, but not changed, not even to empty.
    const QString tabela = QStringLiteral("NOTAFISCALDESERVICO");
    for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QStringLiteral("NotaFiscal")))
        if ((r.kind == data::UpdateKind::Insert && !r.after.toString().trimmed().isEmpty())
            || (r.kind == data::UpdateKind::Modify && r.carried && r.before != r.after))
            throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("NotaFiscal é gravado pelo servidor"));
    // A new invoice may start with no status or as waiting for print, which are the two states
    // before printing. A stored status cannot be changed from the screen in either direction, so a
    // printed invoice is not put back in the queue by a save.
    for (const db::WrittenRow &r : db::writtenRows(delta, tabela, QStringLiteral("SituacaoImpressao"))) {
        const QString nova = r.after.toString().trimmed();
        if ((r.kind == data::UpdateKind::Insert && !nova.isEmpty() && nova != QLatin1String("AGUARDANDO IMPRESSAO"))
            || (r.kind == data::UpdateKind::Modify && r.carried && r.before != r.after))
            throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("SituacaoImpressao é gravado pelo servidor"));
    }
}

db::ProviderDef providerDeNotaFiscalDeServico()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderNotaFiscalDeServico);
    def.sql = textoNfs(sqlServico::NotasDoDia);
    // Built apart because it carries a level of its own: invoice, item, complement.
    // CodigoDoServico in the complement's links keeps each complement under the item of its
    // service, and not under every item of the invoice.
    db::DetailDef itens{QStringLiteral("SQLDataSet_NFServicoItem"), textoNfs(sqlServico::Itens), vinculoDaNota(), {}};
    itens.details = {db::DetailDef{QStringLiteral("SQLDataSet_NFServicoItemCompto"), textoNfs(sqlServico::Complementos),
                                   {{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                    {QStringLiteral("Controle"), QStringLiteral("Controle")},
                                    {QStringLiteral("CodigoDoServico"), QStringLiteral("CodigoDoServico")}},
                                   {}}};
    def.details = {
        itens,
        db::DetailDef{QStringLiteral("SQLDataSet_NotaFiscalDuplicatas"), textoNfs(sqlServico::Duplicatas), vinculoDaNota(), {}},
        db::DetailDef{QStringLiteral("SQLDataSet_NFSObs"), textoNfs(sqlServico::Observacoes), vinculoDaNota(), {}},
    };
    // The screen sends every new invoice as "9999": the key is the branch's next number, and
    // the details sent under the placeholder follow their invoice.
    def.numbered = {
        {QStringLiteral("Controle"), QLatin1String(ContadorDaNotaDeServico), QStringLiteral("FilialLancamento"), false, true},
        {QStringLiteral("Linha"), {}, {}, true},
    };
    // The branch comes from the session and not from the screen, which matters twice: it is half
    // of the key, and it selects the counter for Controle.
    def.stamped = {{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch},
                   {QStringLiteral("DataCadastro"), db::StampedField::From::Today}};
    // The items and instalments make no sense without their invoice, so one failing row undoes the
    // whole save.
    def.allOrNothing = true;
    def.writeMenu = {QStringLiteral("Form_NotaFiscalServico")};
    // Runs on the packet's changes, while regraDasNotasDeServico closes the tables to the other
    // providers. Without that rule a write through another provider would not meet this check.
    def.checkWrite = numeroESituacaoSoPeloServidor;
    return def;
}

db::TableRule regraDasNotasDeServico()
{
    // Lists the invoice and each table nested under it. A new detail table of the provider belongs
    // here too, or it could be written without the invoice's numbering and checks.
    return {{QStringLiteral("NOTAFISCALDESERVICO"), QStringLiteral("NOTAFISCALDESERVICOITEM"), QStringLiteral("NOTAFISCALDESERVICOITEMCOMPTO"),
             QStringLiteral("NOTAFISCALDESERVICODUPLICATAS"), QStringLiteral("notafiscaldeservicoobs")},
            {},
            {},
            {QLatin1String(ProviderNotaFiscalDeServico)}};
}

db::ProviderDef providerDeServico()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderServico);
    def.allowCommandText = true;   // the register's searches
    // the register proposes a code from the workstation's clock, the same all day
    def.numbered = {{QStringLiteral("CodigoDoServico"), QLatin1String(ContadorDoServico), {}, false, true}};
    def.writeMenu = {QStringLiteral("Form_TiposDeServicos")};
    return def;
}

db::ProviderDef providerDeUnidadeMedida()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderUnidadeMedida);
    def.sql = textoNfs(sqlServico::Unidades);
    def.readOnly = true;
    return def;
}

// One definition serves two providers: an editable one on the operational server and a read-only
// one on the licence server. Both read the same statements, so a change to the columns reaches
// both.
db::ProviderDef providerDeCondicaoDeFaturamento(const char *nome, bool somenteLeitura)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.sql = textoNfs(sqlServico::Condicoes);
    def.readOnly = somenteLeitura;
    def.details = {db::DetailDef{QStringLiteral("SQLDataSet_CondicaoPrazo"), textoNfs(sqlServico::Prazos),
                                 {{QStringLiteral("CodigoDeFaturamento"), QStringLiteral("CodigoDeFaturamento")}}, {}}};
    // Numbering and the menu right matter only to the copy that can write; the read-only one
    // leaves both unset.
    if (!somenteLeitura) {
        def.numbered = {{QStringLiteral("CodigoDeFaturamento"), QLatin1String(ContadorDaCondicao)}};
        // The same form name stands in the menu row "0998" of semeiaNotasDeServico; change the two
        // together.
        def.writeMenu = {QStringLiteral("Form_CondicaoFaturamanto")};
    }
    def.allOrNothing = true;
    return def;
}

db::ProviderDef providerDeConsultaCondFatur()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConsultaCondFatur);
    def.sql = textoNfs(sqlServico::EscolhaDeCondicao);
    def.readOnly = true;
    return def;
}

// Puts a statement together from a fixed base, the filter of the kind and a fixed order. What the
// user typed goes only into params and never into the SQL text. The position of each argument is
// fixed: 0 is the kind, 2 the number or Cnpj, 3 and 4 the period.
SelecaoDeNotas selecaoDeNotasDeServico(const QStringList &a, const QString &filial)
{
    // A list shorter than expected reads as empty text and not past its end. An empty list thus
    // ends in the refusal for an unknown kind, and a missing date in the one for an invalid date.
    const auto arg = [&](int i) { return i < a.size() ? a[i] : QString(); };
    SelecaoDeNotas s;
    s.sql = textoNfs(sqlServico::NotasBase);
    const QString tipo = arg(0).trimmed();
    // The end is midnight after the last day, so that day's hours lie inside the period. From
    // 01/03/2024 to 31/03/2024, Inicio is 1 March 00:00 and Fim is 1 April 00:00.
    const auto periodo = [&] {
        s.sql += QLatin1String(sqlServico::PorPeriodo);
        s.params.append(Param{QStringLiteral("Inicio"), QDateTime(diaDaConsulta(arg(3)), QTime(0, 0)), data::FieldType::DateTime});
        s.params.append(Param{QStringLiteral("Fim"), QDateTime(diaDaConsulta(arg(4)).addDays(1), QTime(0, 0)), data::FieldType::DateTime});
    };
    if (tipo == QLatin1String("0")) {
        s.sql += QLatin1String(sqlServico::NaoEmitidas);
        // The branch is the one handed in by the caller, not an argument of the screen. This is
        // the only kind that adds a branch parameter.
        s.params.append(Param{QStringLiteral("Filial"), filial, data::FieldType::String});
    } else if (tipo == QLatin1String("1")) {
        s.sql += QLatin1String(sqlServico::PorNumero);
        s.params.append(Param{QStringLiteral("NotaFiscal"), arg(2).trimmed(), data::FieldType::String});
    } else if (tipo == QLatin1String("2")) {
        periodo();
    } else if (tipo == QLatin1String("3")) {
        // The customer filter comes first and the period is appended to it, so the dates are
        // required for this kind too.
        s.sql += QLatin1String(sqlServico::PorCliente);
        s.params.append(Param{QStringLiteral("Cnpj"), arg(2).trimmed(), data::FieldType::String});
        periodo();
    } else {
        throw cv::data::RemoteError(QStringLiteral("check"), QStringLiteral("Tipo de consulta desconhecido: %1").arg(tipo));
    }
    // Has to come last, after the filters, because SQL accepts the ordering only behind the
    // conditions.
    s.sql += QLatin1String(sqlServico::Ordem);
    return s;
}

// Brings a counter up to the highest code already stored, so that numbering does not hand out a
// code that seed rows or earlier data hold. It never lowers the counter, so running it at every
// start is harmless to numbers already given.
void acertaContador(db::Connection &c, const QString &contador, const QString &tabela, const QString &coluna)
{
    // Table and column names are put into the SQL text, so callers must pass literals, as the
    // registration below does.
    const cv::data::DataPacket pk = c.query(QStringLiteral("SELECT %1 FROM %2").arg(coluna, tabela));
    // The codes are text, so the maximum is found here as a number: as text "9" would sort above
    // "10". Codes that are not numeric are passed over. An empty table leaves 0, and no counter is
    // raised.
    qint64 maior = 0;
    for (const auto &linha : pk.rows) {
        bool ok = false;
        const qint64 n = linha.value(0).toString().trimmed().toLongLong(&ok);
        if (ok && n > maior)
            maior = n;
    }
    // A counter that has no row yet gives a null value, which counts as 0. With the demo codes
    // 000001 to 000003, the highest is 3 and the new counter is set to 3.
    const QVariant ultimo = c.scalar(QStringLiteral("SELECT Ultimo FROM Numeracao WHERE Nome=:N"),
                                     {Param{QStringLiteral("N"), contador, data::FieldType::String}});
    if (maior > ultimo.toLongLong())
        db::setLastNumber(c, contador, maior);
}

void semeiaNotasDeServico(db::Connection &c)
{
    // The first row is the group, with no form; the other four hang under it. Their form names are
    // the ones the providers give in writeMenu, so renaming a form means changing both places.
    registers::server::SemeiaMenuDeDemonstracao(c, {
        {"0995", "0000", "Notas Fiscais de Serviço", "099", ""},
        {"0996", "0995", "Notas Fiscais de Serviço", "099.001", "Form_NotaFiscalServico"},
        {"0997", "0995", "Cadastro de Tipos de Serviços", "099.002", "Form_TiposDeServicos"},
        {"0998", "0995", "Cadastro de Condições de Faturamento", "099.003", "Form_CondicaoFaturamanto"},
        {"0999", "0995", "Observação de Nota Fiscal de Saida", "099.004", "Form_ObsNotaFiscalSaida"},
    });
    // The rows below are sample data; any other database returns here untouched by them.
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    auto ins = [&](const char *tabela, const QStringList &chaves, const QStringList &colunas, const QVariantList &valores) {
        db::insertIfMissing(c, QLatin1String(tabela), chaves, colunas, valores);
    };
    const auto l = [](const char *t) { return QString::fromUtf8(t); };
    ins("FORMULARIOSERIE", {l("Serie")}, {l("Serie"), l("TipoDeFormulario"), l("Descricao")},
        {l("NFS"), l("NOTA FISCAL DE SERVICOS"), l("NOTA FISCAL DE SERVICOS")});
    for (const auto &u : {std::pair{"UN", "UNIDADE"}, {"HR", "HORA"}, {"MES", "MENSAL"}})
        ins("UNIDADEMEDIDA", {l("UnidadeDeMedida")}, {l("UnidadeDeMedida"), l("Descricao")}, {l(u.first), l(u.second)});
    struct S { const char *codigo, *descricao, *unidade; double preco; };
    for (const S &s : {S{"000001", "MANUTENCAO DE EQUIPAMENTO", "HR", 85.0}, S{"000002", "MANUSEIO DE CARGA", "UN", 12.5},
                       S{"000003", "ARMAZENAGEM", "MES", 450.0}})
        ins("SERVICO", {l("CodigoDoServico")}, {l("CodigoDoServico"), l("DescricaoDoServico"), l("UnidadeDeMedida"), l("Preco")},
            {l(s.codigo), l(s.descricao), l(s.unidade), s.preco});
    ins("CONDICAODEFATURAMENTO", {l("CodigoDeFaturamento")}, {l("CodigoDeFaturamento"), l("Descricao"), l("Parcelas")},
        {l("001"), l("30/60/90 DIAS"), 3});
    ins("CONDICAODEFATURAMENTO", {l("CodigoDeFaturamento")}, {l("CodigoDeFaturamento"), l("Descricao"), l("Parcelas")},
        {l("002"), l("A VISTA"), 1});
    // Both columns form the key, since a condition has one row per instalment. Condition 001 has
    // 30, 60 and 90 days, matching its Parcelas of 3; 002 has the single term of 0 days for its
    // Parcelas of 1.
    for (const auto &p : {std::pair{"001", 30}, {"001", 60}, {"001", 90}, {"002", 0}})
        ins("CONDICAOPRAZO", {l("CodigoDeFaturamento"), l("Prazo")}, {l("CodigoDeFaturamento"), l("Prazo")}, {l(p.first), p.second});
    tx.commit();
}

} // namespace cv::invoices::server

namespace {

using namespace cv;

// ConsultaNotaFiscalServico(tipo, "NOTA FISCAL", texto, inicio, fim, ...): sets this session's
// invoice provider to the kind's invoices (selecaoDeNotasDeServico), the values as parameters;
// the screen then opens the provider without SQL. "0" lists the caller's own branch. Any
// logged-in user: the generic provider reads the same rows.
QVariant consultaNotaFiscalServico(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    QStringList a;
    for (qsizetype i = 0; i < args.size(); ++i)
        a << args.text(i);
    // An unknown kind or a bad date throws here, before setQuery, so the session's provider keeps
    // the selection it had.
    const auto s = invoices::server::selecaoDeNotasDeServico(a, ctx.session().user().branch);
    ctx.providers().setQuery(QLatin1String(invoices::server::ProviderNotaFiscalDeServico), s.sql, s.params);
    return {};
}

void registraServidorNotaServico(appserver::Server &server, appserver::DbService *database)
{
    using namespace cv::invoices::server;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    // Registered ahead of the database test, so the method is known to the server even when no
    // provider can be added.
    server.methods().add(operacional, QStringLiteral("ConsultaNotaFiscalServico"), appserver::MethodRight::anyUser(),
                         consultaNotaFiscalServico);
    if (!database)
        return;
    auto &op = database->providers(operacional);
    op.add(providerDeNotaFiscalDeServico());
    database->addTableRule(regraDasNotasDeServico());
    op.add(providerDeServico());
    op.add(providerDeUnidadeMedida());
    // false makes this the copy that the register edits; the licence server's copy below passes
    // true and only reads.
    op.add(providerDeCondicaoDeFaturamento(ProviderCondicaoDeFaturamento, false));
    auto &lic = database->providers(licenca);
    lic.add(providerDeCondicaoDeFaturamento(ProviderCondicaoDeFaturamen, true));
    lic.add(providerDeConsultaCondFatur());

    auto c = database->database().acquire();
    // The seed rows must be in place before the counters are adjusted, since their codes were not
    // drawn from any counter. The seeding commits its own transaction, so the adjustment opens a
    // second one.
    semeiaNotasDeServico(*c);
    db::Transaction tx(*c);
    acertaContador(*c, QLatin1String(ContadorDoServico), QStringLiteral("SERVICO"), QStringLiteral("CodigoDoServico"));
    acertaContador(*c, QLatin1String(ContadorDaCondicao), QStringLiteral("CONDICAODEFATURAMENTO"), QStringLiteral("CodigoDeFaturamento"));
    // The observation provider is defined with the outgoing invoices, but its counter is adjusted
    // here along with the other two. The name must be the one its numbering uses,
    // ContadorDaObservacao.
    acertaContador(*c, QLatin1String(ContadorDaObservacao), QStringLiteral("OBSERVACAONOTAFISCAL"), QStringLiteral("CodigoDaObs"));
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(invoices_servicos, registraServidorNotaServico)
