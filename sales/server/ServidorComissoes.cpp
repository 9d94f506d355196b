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
#include "sales/server/Descontos.h"
#include "sales/discounts/Consultas.h"
#include "billing/SituacaoDoDesconto.h"
#include "appserver/db/Numbering.h"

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

// The demo payer of the seller's link asks a discount on one of its waiting bills and has one
// authorised on the client, waiting for its next invoice; the branch's user may authorise, the
// other branch's user only request, each through a commercial profile of its own. The numbers
// are the demo's own, the counter moved past them.
void semeiaDescontos(db::Connection &c)
{
    namespace ds = sales::descontos;
    namespace st = billing::desconto;
    const QString pagador = s("33.445.566/0001-86");
    const QDateTime hoje = QDateTime(c.scalar(s("Select DataDeEmissao from CONHECIMENTO where FilialLancamento='01' and Controle='000000009202'"))
                                         .toDateTime()
                                         .date(),
                                     QTime(9, 0));
    const QStringList cols{s("Filial"), s("Lancamento"), s("DataDoLancamento"), s("Cnpj"), s("FilialLancamento"), s("Controle"),
                           s("TipoDeDesconto"), s("ValorDoDesconto"), s("Saldo"), s("SolicitadoPor"), s("AutorizadoPor"), s("AutorizadoEm"),
                           s("Observacao1"), s("Situacao")};
    const QVariant nada = QVariant(QMetaType(QMetaType::QString));
    const QVariant quando = hoje.isValid() ? QVariant(hoje) : QVariant(QMetaType(QMetaType::QDateTime));
    if (!c.query(s("Select Controle from CONHECIMENTO where FilialLancamento='01' and Controle='000000009202'")).rows.isEmpty())
        db::insertIfMissing(c, s("Desconto"), {s("Filial"), s("Lancamento")}, cols,
                            {s("01"), s("000000009801"), quando, pagador, s("01"), s("000000009202"), s(ds::TipoPadrao), 15.90, 15.90, s("JOAO"),
                             nada, QVariant(QMetaType(QMetaType::QDateTime)), s("FRETE NEGOCIADO COM O COMPRADOR"),
                             s(st::AguardandoAutorizacao)});
    db::insertIfMissing(c, s("Desconto"), {s("Filial"), s("Lancamento")}, cols,
                        {s("01"), s("000000009802"), quando, pagador, nada, nada, s(ds::TipoPadrao), 25.0, 25.0, s("JOAO"), s("ADMINISTRADOR"),
                         quando, s("BONIFICACAO POR VOLUME NO MES"), s(st::AguardandoFaturamento)});
    db::insertIfMissing(c, s("DescontoHistorico"), {s("Filial"), s("Lancamento"), s("Linha")},
                        {s("Filial"), s("Lancamento"), s("Linha"), s("Historico")},
                        {s("01"), s("000000009802"), s("001"),
                         s("Autorizado por: ADMINISTRADOR em ") + (hoje.isValid() ? hoje : QDateTime::currentDateTime()).toString(s("dd/MM/yyyy"))});
    db::advanceCounter(c, s("Desconto.Lancamento.01"), 9802);
    // a commercial profile of each branch's user, numbered as the registers number profiles: the
    // branch "01" one may also authorise
    const QStringList acesso{s("Filial"), s("CodigoDoPerfil"), s("Id"), s("Parent"), s("DescricaoDoMenu"), s("NomeDoModulo"), s("Comentario"),
                             s("Form"), s("Conta")};
    struct Perfil { const char *filial, *usuario, *descricao; bool autoriza; };
    for (const Perfil &p : {Perfil{"01", "JOAO", "COMERCIAL DESCONTOS E AUTORIZACAO", true}, Perfil{"02", "MARIA", "COMERCIAL DESCONTOS", false}}) {
        const QString userId = c.scalar(s("Select UserId from USUARIO where Login=:L"), {data::Param{s("L"), s(p.usuario)}}).toString();
        if (userId.isEmpty())
            continue;
        // a start whose marks were lost finds the profile it made before
        QString perfil = c.scalar(s("Select CodigoDoPerfil from Perfis where Filial=:F and NomeDoModulo='Comercial' and DescricaoDoPerfil=:D"),
                                  {data::Param{s("F"), s(p.filial)}, data::Param{s("D"), s(p.descricao)}})
                             .toString()
                             .trimmed();
        if (perfil.isEmpty())
            perfil = QStringLiteral("%1").arg(db::nextFreeNumber(c, s("Perfis"), {s("Perfis"), s("CodigoDoPerfil"), 4}), 4, 10, QLatin1Char('0'));
        db::insertIfMissing(c, s("Perfis"), {s("Filial"), s("CodigoDoPerfil"), s("NomeDoModulo")},
                            {s("Filial"), s("CodigoDoPerfil"), s("NomeDoModulo"), s("DescricaoDoPerfil"), s("CadastraUsuario")},
                            {s(p.filial), perfil, s("Comercial"), s(p.descricao), s("NAO")});
        db::insertIfMissing(c, s("UsuariosAcessos"), {s("UserId"), s("Filial"), s("CodigoDoPerfil")}, {s("UserId"), s("Filial"), s("CodigoDoPerfil")},
                            {userId, s(p.filial), perfil});
        struct Direito { const char *id, *parent, *descricao, *form, *conta; };
        QList<Direito> direitos{{"0500", "0000", "Comercial", "", "001"}, {"2809", "0500", "Cadastro de Descontos", ds::TelaCadastro, "001.809"}};
        if (p.autoriza)
            direitos.append({"2810", "0500", "Autorização de Descontos", ds::TelaAutorizar, "001.810"});
        for (const Direito &d : direitos)
            db::insertIfMissing(c, s("PerfisAcessos"), {s("Filial"), s("CodigoDoPerfil"), s("Id")}, acesso,
                                {s(p.filial), perfil, s(d.id), s(d.parent), s(d.descricao), s("Comercial"), s(d.descricao), s(d.form), s(d.conta)});
    }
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
         {"2808", "0500", "Relatório de Conhecimentos por Fatura", "001.808", "Form_ConhecimentoPorFatura"},
         {"2809", "0500", "Cadastro de Descontos", "001.809", "Form_CadastroDeDescontos"},
         {"2810", "0500", "Autorização de Descontos", "001.810", "Form_CadastroDeDescontosAutorizar"},
         {"2811", "0500", "Cadastro de Tipos de Desconto", "001.811", "Form_TipoDeDescontos"},
         {"2812", "0500", "Relatório de Descontos à Autorizar", "001.812", "Form_RelatorioDeDescontosAAutorizar"},
         {"2813", "0500", "Relatório de Descontos no Periodo", "001.813", "Form_DescontosNoPeriodo"},
         {"2814", "0500", "Relatorio de Desconto em Conhecimento", "001.814", "Form_DescontoCTRC"},
         {"2920", "0500", "Relatório de Comissão de Vendedores", "001.920", "Form_RelatorioComissaoVendedores"},
         {"2921", "0500", "Relatório de Comissão de Vendedores por Remetente", "001.921", "Form_RelatorioComissaoVendedoresMarzoli"},
         {"2922", "0500", "Relatório de Comissão de Vendedores - Por Fatura", "001.922", "Form_RelatorioComissaoFatura"},
         {"2923", "0500", "Relatório para Análise de Comissão de Vendedores", "001.923", "Form_RelComissaoNovo"}});
    semeiaDescontos(c);
    tx.commit();
}

void registraServidorComissoes(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId), comercial = QLatin1String(remote::identity::Comercial.progId);
    const MethodRight selecao = MethodRight::menu(
        {QLatin1String(sql::TelaEmissao), QLatin1String(sql::TelaComissaoDetalhada), QLatin1String(sql::TelaConhecimentoPorFatura),
         QLatin1String(sql::TelaRelatorioComissaoFatura)});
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
    database->providers(comercial).add(sv::provedorCadastroDesconto());
    database->providers(comercial).add(sv::provedorTipoDeDesconto());
    database->addTableRule(sv::regraDosDescontos());
    database->addTableRule(sv::regraDosTiposDeDesconto());
    auto c = database->database().acquire();
    semeiaDemonstracao(*c);
}

} // namespace

CV_SERVER_MODULE(zz_sales_comissoes, registraServidorComissoes)
