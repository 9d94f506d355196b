/*
 * Builds the finance identity's invoice providers, the write rule for invoice history lines and
 * the demo's receivables data, then hooks them into the server as two modules. A write through the
 * invoice provider meets that provider's own checks and invoice numbering, and a history line also
 * meets the table rule, which refuses or rewrites the row. Both providers tie their details to the
 * invoice by one shared key of company, number and series, the same three values the rule locks
 * before it numbers a line. The demo seeding runs in its own module and does nothing outside the
 * demo database.
 */
#include "billing/server/ServidorFaturamento.h"

#include "billing/server/LancamentoManual.h"
#include "billing/server/ServidorCadastrosDeCobranca.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "billing/Consultas.h"
#include "billing/Razao.h"
#include "platform/remote/ServerIdentities.h"

namespace cv::billing::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

namespace {

// Decodes as UTF-8, so accented characters in a query constant survive; the Latin-1 wrappers used
// elsewhere here are for plain ASCII names.
QString texto(const char *s) { return QString::fromUtf8(s); }

// The three columns that identify an invoice, each paired with the column of the same name on the
// detail side. A detail query has to expose all three under these names to be usable here.
QList<db::DetailDef::Link> daFatura()
{
    return {{QStringLiteral("Empresa"), QStringLiteral("Empresa")},
            {QStringLiteral("Fatura"), QStringLiteral("Fatura")},
            {QStringLiteral("SerieDaFatura"), QStringLiteral("SerieDaFatura")}};
}

// Every detail made here hangs on its parent by the invoice key alone. A level that needs a longer
// key has to build its DetailDef by hand, as the entries under each instalment do in provedorCR.
db::DetailDef detalhe(const char *campo, const char *consulta, QList<db::DetailDef> abaixo = {})
{
    return db::DetailDef{QLatin1String(campo), texto(consulta), daFatura(), std::move(abaixo)};
}


} // namespace

// The invoice with its bills, its instalments and its history side by side, and the account
// entries one level deeper under each instalment. Two hooks guard writes: checkWrite holds the
// rules for invoices entered by hand, and checkWriteStored those for deleting one as a whole.
db::ProviderDef provedorCR()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCR);
    def.sql = texto(sql::FaturaVazia);
    def.allowCommandText = true;
    // The nested detail adds Ordem to the invoice key. With the three invoice columns alone, each
    // instalment would show the entries of every instalment of its invoice.
    def.details = {detalhe("SQLDataSet_CRConhecimento", sql::ConhecimentosDaFatura),
                   detalhe("SQLDataSet_CRDuplicata", sql::DuplicatasDaFatura,
                           {db::DetailDef{QStringLiteral("SQLDataSet_CRDuplicataCC"), texto(sql::LancamentosDaDuplicata),
                                          daFatura() + QList<db::DetailDef::Link>{{QStringLiteral("Ordem"), QStringLiteral("Ordem")}},
                                          {}}}),
                   detalhe("SQLDataSet_CRHistorico", sql::HistoricoDaFatura)};
    // a workstation writes user history lines, and invoices entered by hand (numbered here
    // from the counter of the company and series, whatever number the screen sent)
    def.checkWrite = regraDoLancamentoManual;
    def.checkWriteStored = exclusaoCompleta;
    // The counter is kept per company and series, so two series of company "01" run through
    // separate sequences and may hold the same invoice number. That is why the series is part of
    // every link above.
    db::NumberedField fatura;
    fatura.field = QStringLiteral("Fatura");
    fatura.counter = QStringLiteral("FATURA");
    fatura.counterFrom = QStringLiteral("Empresa,SerieDaFatura");
    fatura.always = true;
    def.numbered = {fatura};
    // Either screen gives the right to write: the one that maintains existing invoices or the
    // receivables register.
    def.writeMenu = {QLatin1String(TelaManutencaoDeFatura), QStringLiteral("Form_CadastroDeContasAReceber")};
    def.servedRowsOnly = true;
    def.allOrNothing = true;
    return def;
}

// The print view of an invoice. Being read-only, it carries no numbering, write hooks or menu
// rights, and its three details use the same invoice key as provedorCR.
db::ProviderDef provedorCRImp()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCRImp);
    def.sql = texto(sql::FaturaParaImpressao);
    def.readOnly = true;
    def.details = {detalhe("SQLDataSet_CRImpDup", sql::DuplicatasParaImpressao),
                   detalhe("SQLDataSet_CRImpCtrc", sql::ConhecimentosParaImpressao),
                   detalhe("SQLDataSet_CRImpHist", sql::HistoricoParaImpressao)};
    return def;
}

// Two hooks share the work: checkStored decides on deletions and follow completes insertions; each
// lets the other kinds of write pass untouched. An empty string accepts the row and any other text
// is the refusal message.
db::TableRule regraDoHistorico()
{
    db::TableRule r;
    r.tables = {QStringLiteral("ContaReceberHistorico")};
    r.writers = {QLatin1String(sql::ProviderCR)};
    r.checkStored = [](db::Connection &c, const QString &, UpdateKind kind, const Params &valores) -> QString {
        if (kind != UpdateKind::Delete)
            return {};
        // Only the exact value "NAO", padding aside, marks a user line. A null or blank Sistema
        // therefore counts as a system line, and its deletion depends on what recusaDaFaturaManual
        // answers for the invoice.
        for (const Param &p : valores)
            if (p.name.compare(QLatin1String("Sistema"), Qt::CaseInsensitive) == 0 && p.value.toString().trimmed() != QLatin1String("NAO"))
                // with the whole of an invoice entered by hand that may still go (the provider's
                // rule lets a system line go only with its invoice)
                return recusaDaFaturaManual(c, valores).isEmpty() ? QString() : QStringLiteral("As linhas do sistema não podem ser apagadas");
        return {};
    };
    // Works on the row's values in place: finds and locks the invoice, takes the next line number,
    // then overwrites or adds the fields the server decides. The lock has to come before the
    // number is read, since otherwise two sessions could both read the same last line.
    r.follow = [](db::Connection &c, const QString &, UpdateKind kind, Params &valores, const db::ProviderWriter &w) -> QString {
        if (kind != UpdateKind::Insert)
            return {};
        // the screen proposes the last line plus one; the server numbers under the locked
        // invoice, so two workstations typing at once never write the same line
        Params fatura;
        // Names are matched whatever their case but stored in the spelling used here, so the lock
        // and the numbering below receive uniform key names.
        for (const Param &p : valores)
            for (const char *k : {"Empresa", "Fatura", "SerieDaFatura"})
                if (p.name.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
                    fatura.append(Param{QLatin1String(k), p.value});
        // The size test comes first so that an incomplete key never reaches the lock, where it
        // could match more than one invoice. A lock that finds no row means the invoice does not
        // exist, and the line is refused with the same message.
        if (fatura.size() != 3 || db::lockRow(c, QStringLiteral("CONTARECEBER"), fatura) == 0)
            return QStringLiteral("Fatura não encontrada para a linha do histórico");
        // The number is text of three digits with leading zeros, so an invoice's first line is
        // "001", the value the opening-line test below compares with.
        const QString linha = db::nextInGroup(c, QStringLiteral("ContaReceberHistorico"), QStringLiteral("Linha"), 3, fatura);
        // a line typed by a user, whatever the workstation sent
        bool sistema = false, alteracao = false, numerada = false;
        // Fields already sent are overwritten here and the flags record which were found. The
        // absent ones are appended only after the loop, because growing the list while iterating
        // over it would invalidate the iteration.
        for (Param &p : valores) {
            if (p.name.compare(QLatin1String("Linha"), Qt::CaseInsensitive) == 0) {
                p.value = linha;
                numerada = true;
            } else if (p.name.compare(QLatin1String("Sistema"), Qt::CaseInsensitive) == 0) {
                p.value = QStringLiteral("NAO");
                sistema = true;
            } else if (p.name.compare(QLatin1String("UltimaAlteracao"), Qt::CaseInsensitive) == 0) {
                p.value = w.now;
                // The type is set along with the value, as the parameter may have arrived with
                // another type, for example as text.
                p.type = FieldType::DateTime;
                alteracao = true;
            }
        }
        if (!numerada)
            valores.append(Param{QStringLiteral("Linha"), linha});
        if (!sistema)
            valores.append(Param{QStringLiteral("Sistema"), QStringLiteral("NAO")});
        if (!alteracao)
            valores.append(Param{QStringLiteral("UltimaAlteracao"), w.now, FieldType::DateTime});
        // the opening line of an invoice entered by hand names the session's user, whoever the
        // workstation says typed it
        const QString texto = data::paramValue(valores, QLatin1String("Observacao")).toString();
        // All three conditions must hold: first line, a manual series and the wording of an
        // opening line. This pass has to follow the one that forces Sistema to "NAO", or its "SIM"
        // would be lost; by now Sistema is sure to be in the list. Stored as "SIM", the line then
        // falls under the deletion test in checkStored.
        if (linha == QLatin1String("001") && serieManual(data::paramValue(valores, QLatin1String("SerieDaFatura")).toString())
            && ehLinhaDeAberturaManual(texto))
            for (Param &p : valores) {
                if (p.name.compare(QLatin1String("Observacao"), Qt::CaseInsensitive) == 0)
                    p.value = linhaDaFaturaManual(w.login);
                else if (p.name.compare(QLatin1String("Sistema"), Qt::CaseInsensitive) == 0)
                    p.value = QStringLiteral("SIM");
            }
        return {};
    };
    return r;
}

namespace {

// Columns and values pair up by position, so both lists must keep the same order and length. The
// key columns decide whether the row is already there, which lets the seeding run again without
// duplicating it.
void insere(db::Connection &c, const char *tabela, const QStringList &chave, const QStringList &colunas, const QVariantList &valores)
{
    db::insertIfMissing(c, QLatin1String(tabela), chave, colunas, valores);
}

} // namespace

// The steps build on each other inside one transaction: banks and accounts, the payers' terms, the
// bills, their company, and last the billing queue. The queue is filled by a query over the bills,
// so it must come after the inserts and the company update to pick up the new ones. Bills already
// linked to an invoice are left out of it.
void semeiaDemonstracaoDoFaturamento(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // Shared by the three accounts below; each value list follows this order of twelve columns.
    const QStringList conta{QStringLiteral("CodigoDaConta"), QStringLiteral("Tipo"), QStringLiteral("Descricao"), QStringLiteral("Banco"),
                            QStringLiteral("DigitoDoBanco"), QStringLiteral("Agencia"), QStringLiteral("DigitoDaAgencia"),
                            QStringLiteral("ContaCorrente"), QStringLiteral("DigitoDaContaCorrente"), QStringLiteral("Empresa"),
                            QStringLiteral("Filial"), QStringLiteral("ImpReciboNaFatura")};
    insere(c, "BANCO", {QStringLiteral("Codigo")}, {QStringLiteral("Codigo"), QStringLiteral("Digito"), QStringLiteral("Nome")},
           {QStringLiteral("999"), QStringLiteral("9"), QStringLiteral("BANCO DEMONSTRACAO S.A.")});
    // the boleto account is on a bank with a driver, so its boletos print and its remittance writes
    insere(c, "BANCO", {QStringLiteral("Codigo")}, {QStringLiteral("Codigo"), QStringLiteral("Digito"), QStringLiteral("Nome")},
           {QStringLiteral("237"), QStringLiteral("2"), QStringLiteral("BANCO BRADESCO S.A.")});
    // bearer "001" is payment in cash; "002" the bank account that issues boletos; "051" a portfolio
    insere(c, "CONTABANCARIA", {QStringLiteral("CodigoDaConta")}, conta,
           {QStringLiteral("001"), QStringLiteral("CARTEIRA"), QStringLiteral("A VISTA"), QString(), QString(), QString(), QString(),
            QString(), QString(), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("NAO")});
    // Bank "237" here is the row inserted above, and the boleto settings and remittance codes
    // below repeat the same code. Changing it means changing all of them together.
    insere(c, "CONTABANCARIA", {QStringLiteral("CodigoDaConta")}, conta,
           {QStringLiteral("002"), QStringLiteral("BANCO"), QStringLiteral("BANCO DEMONSTRACAO - COBRANCA"), QStringLiteral("237"),
            QStringLiteral("2"), QStringLiteral("1234"), QStringLiteral("5"), QStringLiteral("0012345"), QStringLiteral("6"),
            QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("NAO")});
    insere(c, "CONTABANCARIA", {QStringLiteral("CodigoDaConta")}, conta,
           {QStringLiteral("051"), QStringLiteral("CARTEIRA"), QStringLiteral("CARTEIRA DE COBRANCA"), QString(), QString(), QString(),
            QString(), QString(), QString(), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("NAO")});
    // Keyed by account and sequence, so account "002" could hold further settings under "002" and
    // so on; this is its "001".
    insere(c, "CONTABANCARIABLOQUETO", {QStringLiteral("CodigoDaConta"), QStringLiteral("Sequencia")},
           {QStringLiteral("CodigoDaConta"), QStringLiteral("Sequencia"), QStringLiteral("Carteira"), QStringLiteral("Especie"),
            QStringLiteral("Aceite"), QStringLiteral("CodigoDoCedente"), QStringLiteral("DigitoDoCedente"), QStringLiteral("NossoNumero"),
            QStringLiteral("InstrucaoLivre01"), QStringLiteral("InstrucaoLivre02"), QStringLiteral("Banco"), QStringLiteral("TipoImpressao"),
            QStringLiteral("TipoDeBloqueto")},
           {QStringLiteral("002"), QStringLiteral("001"), QStringLiteral("09"), QStringLiteral("01"), QStringLiteral("N"),
            QStringLiteral("123456"), QStringLiteral("7"), QStringLiteral("00000000001"),
            QStringLiteral("APOS O VENCIMENTO COBRAR MULTA DE 2%"), QStringLiteral("NAO RECEBER APOS 30 DIAS DO VENCIMENTO"),
            QStringLiteral("237"), QStringLiteral("IMPRESSO (LASER)"), QStringLiteral("PADRAO")});
    // Remittance codes are kept per bank: the same code under another bank would be a separate
    // row.
    insere(c, "BANCOOCORRENCIAREMESSA", {QStringLiteral("Banco"), QStringLiteral("Codigo")},
           {QStringLiteral("Banco"), QStringLiteral("Codigo"), QStringLiteral("Descricao")},
           {QStringLiteral("237"), QStringLiteral("02"), QStringLiteral("PEDIDO DE BAIXA")});
    insere(c, "BANCOOCORRENCIAREMESSA", {QStringLiteral("Banco"), QStringLiteral("Codigo")},
           {QStringLiteral("Banco"), QStringLiteral("Codigo"), QStringLiteral("Descricao")},
           {QStringLiteral("237"), QStringLiteral("04"), QStringLiteral("CONCESSAO DE ABATIMENTO")});
    insere(c, "BANCOOCORRENCIAREMESSA", {QStringLiteral("Banco"), QStringLiteral("Codigo")},
           {QStringLiteral("Banco"), QStringLiteral("Codigo"), QStringLiteral("Descricao")},
           {QStringLiteral("237"), QStringLiteral("06"), QStringLiteral("ALTERACAO DE VENCIMENTO")});
    // the two payers of the demo's bills (whose contacts the client demos seed): where their
    // invoices go and their terms
    struct Pagador { const char *cnpj, *end, *num, *bairro, *cidade, *cep; };
    // The CNPJs are written with their punctuation because the update matches them as plain text.
    // The second one is also the payer of the bills inserted further down.
    static const Pagador pagadores[] = {
        {"61.234.567/0001-17", "DOS METALURGICOS", "250", "BRAS", "SAO PAULO", "03010000"},
        {"33.445.566/0001-86", "BARAO DE JAGUARA", "900", "CENTRO", "CAMPINAS", "13015001"},
    };
    // This is an update, so a payer the client demos have not created is simply passed over. The
    // where clause takes only clients whose billing address is null or blank, so one already
    // filled in stays as it is. Coalesce likewise keeps existing terms: a Prazo of 15 stays 15,
    // while a null one becomes 28.
    for (const Pagador &p : pagadores) {
        const Params v{Param{QStringLiteral("Cnpj"), QLatin1String(p.cnpj)}, Param{QStringLiteral("E"), QLatin1String(p.end)},
                       Param{QStringLiteral("N"), QLatin1String(p.num)}, Param{QStringLiteral("B"), QLatin1String(p.bairro)},
                       Param{QStringLiteral("C"), QLatin1String(p.cidade)}, Param{QStringLiteral("P"), QLatin1String(p.cep)}};
        c.exec(QStringLiteral("Update CLIENTE set CobTipoDeEndereco='RUA', CobEndereco=:E, CobNumero=:N, CobBairro=:B, CobCidade=:C, "
                              "CobUf='SP', CobCep=:P, Prazo=Coalesce(Prazo, 28), Condicao=Coalesce(Condicao, '001'), "
                              "FaturamentoGrupo=Coalesce(FaturamentoGrupo, '001') where Cnpj=:Cnpj and Coalesce(CobEndereco, '')=''"),
               v);
    }
    // bills of the second payer, one of them delivered, so the generation lists two payers
    struct Conhecimento { const char *controle, *numero; int diasAtras; bool entregue; double frete; };
    // Dates are relative, so the demo never ages. The first bill was issued six days ago and
    // delivered at 1 - 6 = -5, five days ago; the second was issued two days ago and has no
    // delivery date.
    static const Conhecimento conhecimentos[] = {{"000000009201", "00009201", 6, true, 412.30}, {"000000009202", "00009202", 2, false, 158.90}};
    const QDateTime hoje(QDate::currentDate(), QTime(9, 0));
    for (const Conhecimento &k : conhecimentos) {
        const Params chave{Param{QStringLiteral("FilialLancamento"), QStringLiteral("01")},
                           Param{QStringLiteral("Controle"), QLatin1String(k.controle)}};
        // A null scalar means no such row. Bills seeded on an earlier run are skipped and keep the
        // dates of that run.
        if (!c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave)
                 .isNull())
            continue;
        // Emissao fills both the registration and the issue date, and Frete both the weight
        // freight and the total. "DOCUMENTO IMPRESSO" meets the print condition of the queue query
        // below, so these bills need no CT-e answer code. An undelivered bill binds a null that
        // still has the date-time type. Empresa is not set here; the update that follows fills it.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, DataDeEntrega, CnpjRemetente, "
                              "CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FretePeso, FreteTotal, Volumes, "
                              "Usuario, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc) values (:FilialLancamento, :Controle, "
                              "'01', '01', '02', 'UNI', :Numero, :Emissao, :Emissao, :Entrega, '33.445.566/0001-86', "
                              "'61.234.567/0001-17', '33.445.566/0001-86', 'CIF', 85.0, 2400, :Frete, :Frete, 3, 'MASTER', "
                              "'FRETE CALCULADO', 'DOCUMENTO IMPRESSO')"),
               chave + Params{Param{QStringLiteral("Numero"), QLatin1String(k.numero)},
                              Param{QStringLiteral("Emissao"), hoje.addDays(-k.diasAtras), FieldType::DateTime},
                              Param{QStringLiteral("Entrega"),
                                    k.entregue ? QVariant(hoje.addDays(1 - k.diasAtras)) : QVariant(QMetaType(QMetaType::QDateTime)),
                                    FieldType::DateTime},
                              Param{QStringLiteral("Frete"), k.frete}});
    }
    // stored outside the branch's counter, which passes over them when it reaches them
    // the demo branch's bills belong to its company, which the generation checks
    c.exec(QStringLiteral("Update CONHECIMENTO set Empresa='01' where FilialLancamento='01' and Coalesce(Empresa, '')=''"));
    // the demo branch's issued bills wait for billing, released: its authorised CT-e and its
    // printed paper bills; a CT-e still to send or refused waits for the authority first
    for (const data::Row &r : c.query(QStringLiteral("Select C.FilialLancamento, C.Controle from CONHECIMENTO C where "
                                                     "C.FilialLancamento='01' and Coalesce(C.Conhecimento, '')<>'' and "
                                                     "(C.CodigoDoErroCte='100' or C.SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO') and "
                                                     CV_DOCUMENTO_FATURAVEL("C") " and C.Controle not in "
                                                     "(Select Controle from CONTARECEBERCONHECIMENTO where FilialLancamento='01')"))
             .rows)
        insere(c, "CONHECIMENTOAFATURAR", {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
               {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDeBloqueio")},
               {r.value(0), r.value(1), QLatin1String(CodigoLiberado)});
    // Up to this point nothing is final, so bills and their queue entries become visible to other
    // sessions together.
    tx.commit();
}

} // namespace cv::billing::server

namespace {

using namespace cv;
namespace sql = cv::billing::consultas;

// The remote methods are registered even without a database service; the providers and table rules
// need one and are skipped when it is null.
void registraServidorFaturamento(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    // Methods and providers are both registered under this one identity, so a client of the
    // finance server finds them in the same place.
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    // the finance server's own date, which the receivables reports take as today
    server.methods().add(financeiro, QStringLiteral("DataDeHoje"), MethodRight::anyUser(),
                         [](appserver::CallContext &ctx, appserver::CallArgs &) -> QVariant { return ctx.clock().now().date(); });
    billing::server::registraMetodosDaConsistencia(server);
    if (!database)
        return;
    db::ProviderRegistry &providers = database->providers(financeiro);
    providers.add(billing::server::provedorCR());
    providers.add(billing::server::provedorCRImp());
    // The rule names the ProviderCR provider as writer of the history table, so it belongs with
    // the registration of provedorCR above.
    providers.addTableRule(billing::server::regraDoHistorico());
    providers.addTableRule(billing::server::regraDasFaturasManuais());
    // the registers of banks, accounts, bearers and the billing code tables write through theirs
    billing::server::registraCadastrosDeCobranca(providers);
}

// After every other module's demo: its payers and bills come from the client and CT-e demos.
void semeiaDemoDoFaturamento(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    // One connection serves both seeds, one after the other. The first has committed its
    // transaction before the second starts, so the register lists can build on the banks and
    // accounts it stored.
    auto c = database->database().acquire();
    billing::server::semeiaDemonstracaoDoFaturamento(*c);
    billing::server::semeiaDemoDosCadastrosDeCobranca(*c);
}

} // namespace

// Registration and demo are separate modules because only the demo depends on order: run before
// the client demos, its payer update would match nothing, and CT-e bills created later would miss
// the billing queue.
CV_SERVER_MODULE(billing, registraServidorFaturamento)
CV_SERVER_MODULE(zz_billing_demo, semeiaDemoDoFaturamento)
