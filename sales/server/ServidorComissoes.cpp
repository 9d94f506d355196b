// The commission road's methods on the financial server (and the selection on the commercial
// one too, for the detailed printouts), the selection's provider, the demo's posting rule for
// the commission payables, and the "Comercial" menu rows of the commission screens.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "registers/server/ServidorClientes.h"
#include "sales/commissions/Consultas.h"
#include "sales/server/Comissoes.h"

namespace {

using namespace cv;
namespace sql = sales::consultas;
namespace sv = sales::server;
using data::FieldType;

QString s(const char *t) { return QString::fromUtf8(t); }

sv::QuemEmite quem(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

// ConsultaDeComissoes(Variante, Opções): the session's DataSetProvider_Comissoes, every value of
// the options bound, none spliced into the text.
QVariant consultaDeComissoes(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const sv::SelecaoMontada m =
        sv::montaSelecao(a.text(0), sales::OpcoesDaSelecao::deCbor(a.value(1).toByteArray()), ctx.session().user().branch);
    ctx.providers().setQuery(QLatin1String(sql::ProviderComissoes), m.sql, m.params);
    return true;
}

// GerarReciboPagtoComissao(Filial, FilialVendedor, Vendedor, CnpjCpf, DeduzIcms, DeduzDesconto,
// PagaAcrescimo, Usuario, ComissaoDevida, Faturas, Nome): only the seller's key, the amount shown
// and the rows are taken from the screen; the branch and the user are the session's, the seller
// and his rules are read again.
QVariant gerarReciboPagtoComissao(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    sv::PedidoDeRecibo p;
    p.filialDoVendedor = a.text(1);
    p.vendedor = a.text(2);
    p.comissaoMostrada = a.value(8).toDouble();
    p.faturas = a.value(9).value<data::DataPacket>();
    return sv::geraRecibo(ctx.db(), p, quem(ctx));
}

// ImpressaoDeRCV(Filial, var NumeroDoRecibo): asks only; the marking waits for the printer.
QVariant impressaoDeRCV(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const bool pode = sv::podeImprimir(ctx.readDb(), ctx.session().user().branch, a.text(0), a.text(1));
    if (pode && a.byRef(1))
        a.set(1, a.text(1).trimmed().rightJustified(10, QLatin1Char('0')));
    return pode;
}

// MarcaRCVImpresso(Filial, NumeroDoRecibo): the job went to the printer.
QVariant marcaRCVImpresso(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return sv::marcaImpresso(ctx.db(), ctx.session().user().branch, a.text(0), a.text(1));
}

// CancelarRCV(Filial, NumeroDoRecibo, Usuario): the user is the session's.
QVariant cancelarRCV(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return sv::cancelaRecibo(ctx.db(), quem(ctx), a.text(0), a.text(1));
}

// The commission screens' name for the clients' register's renumbering (its counter moved too).
QVariant renumeraCodigosDeClientes(appserver::CallContext &ctx, appserver::CallArgs &)
{
    return registers::server::RenumeraCodigosClientes(ctx.db());
}

db::ProviderDef provedorComissoes()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderComissoes);
    def.readOnly = true;
    // sums and case expressions: SQLite reports them by their first value
    def.servedShape = db::servedFields(nullptr, {},
                                       {{"ValorOriginal", FieldType::Float}, {"Icms", FieldType::Float}, {"ValorLiquidado", FieldType::Float},
                                        {"Acrescimo", FieldType::Float}, {"Desconto", FieldType::Float}, {"Saldo", FieldType::Float},
                                        {"Comissao", FieldType::Float}, {"Liquidacao", FieldType::DateTime}, {"Emissao", FieldType::DateTime}});
    return def;
}

// The commission payables of branch "01" post on the expense leaf the RPA receipts use; the
// sellers and their clients are the user's to enter (the demo's registers count theirs).
void semeiaDemonstracao(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    db::insertIfMissing(c, s("LancamentoAutomaticoContaECusto"), {s("Filial"), s("TipoDeLancamento")},
                        {s("Filial"), s("TipoDeLancamento"), s("IdPlanoDeConta"), s("IdCentroDeCusto"), s("NumeroDeParcelas"),
                         s("PrazoPrimeiraParcela"), s("MaisDias"), s("ContarPrimeiraParcelaAPartirDe")},
                        {s("01"), s(sql::LancamentoDeComissao), s("0007"), s("0007"), 1, 0, 0, s("EMISSAO DOCUMENTO")});
    registers::server::SemeiaMenuDoModulo(
        c, "Comercial",
        {{"2800", "0500", "Emissão de Recibo de Comissão de Vendedores", "001.800", "Form_ComissaoDetalhadaRecibo"},
         {"2801", "0500", "Impressão de Recibo de Pagamento de Vendedores", "001.801", "Form_ReciboVendedorImpressao"},
         {"2802", "0500", "Cancelamento de Recibo de Pagamento de Vendedores", "001.802", "Form_ReciboVendedorCancelar"},
         {"2803", "0500", "Inclusão do Vendedor e Comissão no Cliente", "001.803", "Form_IndicarVendedor"},
         {"2804", "0500", "Impressão de Relatório de Clientes", "001.804", "Form_RelatorioDeClientes"},
         {"2805", "0500", "Impressão de Relatório de Clientes Novos", "001.805", "Form_RelatorioDeClientesNovos"},
         {"2806", "0500", "Relatório de Clientes Por Vendedor", "001.806", "Form_RelatorioDeClientesPorVendedor"},
         {"2807", "0500", "Comissão Detalhada para Emissão de Recibo", "001.807", "Form_ComissaoDetalhada"},
         {"2808", "0500", "Relatório de Conhecimentos por Fatura", "001.808", "Form_ConhecimentoPorFatura"}});
    tx.commit();
}

void registraServidorComissoes(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId), comercial = QLatin1String(remote::identity::Comercial.progId);
    const MethodRight selecao = MethodRight::menu(
        {QLatin1String(sql::TelaEmissao), QLatin1String(sql::TelaComissaoDetalhada), QLatin1String(sql::TelaConhecimentoPorFatura)});
    const MethodRight emissao = MethodRight::menu({QLatin1String(sql::TelaEmissao)});
    const MethodRight impressao = MethodRight::menu({QLatin1String(sql::TelaEmissao), QLatin1String(sql::TelaImpressao)});
    for (const QString &id : {financeiro, comercial})
        server.methods().add(id, QLatin1String(sql::MetodoConsulta), selecao, consultaDeComissoes);
    server.methods().add(financeiro, QLatin1String(sql::MetodoGerarRecibo), emissao, gerarReciboPagtoComissao);
    server.methods().add(financeiro, QLatin1String(sql::MetodoImpressao), impressao, impressaoDeRCV);
    server.methods().add(financeiro, QLatin1String(sql::MetodoMarcaImpresso), impressao, marcaRCVImpresso);
    server.methods().add(financeiro, QLatin1String(sql::MetodoCancelar), MethodRight::menu({QLatin1String(sql::TelaCancelamento)}), cancelarRCV);
    server.methods().add(comercial, QLatin1String(sql::MetodoRenumera), MethodRight::logins({QStringLiteral("MASTER")}), renumeraCodigosDeClientes);
    if (!database)
        return;
    for (const QString &id : {financeiro, comercial})
        database->providers(id).add(provedorComissoes());
    auto c = database->database().acquire();
    semeiaDemonstracao(*c);
}

} // namespace

CV_SERVER_MODULE(zz_sales_comissoes, registraServidorComissoes)
