// The campaign road's part of the commercial and logistics servers: the material register, the
// supplier entries and their confirmation, the balance adjustments, the demo rows and the menu
// rows of their screens.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "sales/campaigns/Consultas.h"
#include "sales/server/BandeirasDaCampanha.h"
#include "sales/server/EntregasDaCampanha.h"
#include "sales/server/LiberacaoDaCampanha.h"
#include "sales/server/MateriaisDaCampanha.h"
#include "sales/server/NotasDaCampanha.h"
#include "sales/server/ProvedorDaCampanha.h"

namespace {

using namespace cv;
namespace sql = sales::consultas;
namespace sv = sales::server;
using data::FieldType;
using data::Param;

QString s(const char *t) { return QString::fromUtf8(t); }

sv::QuemMovimenta quem(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

// ConfirmarEntradaVRK(Itens, NotaFiscal, Cnpj, DataDeEntrada, Usuario) -> Boolean. The packet only
// names the entry (its rows' FilialLancamento and Controle): the quantities, supplier, invoice and
// date taken in are the stored entry's, the user the session's, so a stale or edited packet moves
// no balance of its own. The confirmation is written here, with the balances.
QVariant confirmarEntradaVRK(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const data::DataPacket itens = a.value(0).value<data::DataPacket>();
    const int fl = itens.indexOf(s("FilialLancamento")), ct = itens.indexOf(s("Controle"));
    if (itens.rows.isEmpty() || fl < 0 || ct < 0)
        return false;
    const QString filial = itens.rows.first().value(fl).toString(), controle = itens.rows.first().value(ct).toString();
    for (const data::Row &r : itens.rows)
        if (r.value(fl).toString().trimmed() != filial.trimmed() || r.value(ct).toString().trimmed() != controle.trimmed())
            return false;
    return sv::confirmaEntrada(ctx.db(), filial, controle, quem(ctx));
}

// AcertoDeSaldoVRK(Usuario, Filial, CodigoDoProduto, Tipo, Observacao, Quantidade[, var Motivo]) ->
// Boolean. The branch and user are the session's. An exit above the balance, like every other
// refusal, answers false; a caller that passes a seventh argument by reference gets the reason.
QVariant acertoDeSaldoVRK(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const sv::ResultadoDoAcerto r = sv::acertaSaldo(ctx.db(), a.text(2), a.text(3), a.text(4), a.value(5).toDouble(), quem(ctx));
    if (a.byRef(6))
        a.set(6, r.motivo);
    return r.ok;
}

// AlterarBandeiraDeCamapnha(Filial, CodigoDaCampanha, CodigoDaBandeira): the campaign of the
// session's branch (the argument's branch is not looked at) moves to the brand; a refusal raises
// with its reason, which the screen shows instead of its success message.
QVariant alterarBandeiraDeCamapnha(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    sv::alteraBandeiraDaCampanha(ctx.db(), ctx.session().user().branch, a.text(1), a.text(2));
    return true;
}

// LiberaCampanhaVRK(Filial, CodigoDaCampanha, Usuario[, var Motivo]) -> Boolean. The campaign is
// the one the arguments name (the entry lists every branch's); the user is the session's. Every
// refusal answers false; a caller that passes a fourth argument by reference gets the reason.
QVariant liberaCampanhaVRK(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const sv::ResultadoDaLiberacao r = sv::liberaCampanha(ctx.db(), a.text(0), a.text(1), quem(ctx));
    if (a.byRef(3))
        a.set(3, r.motivo);
    return r.ok;
}

// The answer of the three later steps: the result, and the reason in a by-reference argument
// when the caller passed one there.
QVariant responde(appserver::CallArgs &a, qsizetype motivo, const sv::ResultadoDaCampanha &r)
{
    if (a.byRef(motivo))
        a.set(motivo, r.motivo);
    return r.ok;
}

// GeracaoDeNFVRK(Lojas, Uf, Serie, Cfop, Observacao[, var Motivo]) -> Boolean. The campaign is
// the packet's, of the session's branch; the stores, quantities and prices are the database's.
QVariant geracaoDeNFVRK(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const sv::PedidoDeNotas pedido{a.value(0).value<data::DataPacket>(), a.text(1), a.text(2), a.text(3), a.text(4)};
    return responde(a, 5, sv::geraNotasDaCampanha(ctx.db(), pedido, quem(ctx)));
}

// AbrirCampanha(Filial, CodigoDaCampanha[, var Motivo]) and ReAtivarCampanha(Filial,
// CodigoDaCampanha[, var Motivo]) -> Boolean: the campaign of the session's branch (the
// argument's branch is not looked at).
QVariant abrirCampanha(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return responde(a, 2, sv::abreCampanha(ctx.db(), a.text(1), quem(ctx)));
}

QVariant reAtivarCampanha(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return responde(a, 2, sv::reativaCampanha(ctx.db(), a.text(1), quem(ctx)));
}

// AgruparCampanha(Filial, Juntada, Receptora[, var Motivo]) -> Boolean: both campaigns of the
// session's branch (the argument's branch is not looked at).
QVariant agruparCampanha(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return responde(a, 3, sv::agrupaCampanhas(ctx.db(), a.text(1), a.text(2), quem(ctx)));
}

// RegistraImpressaoDeProtocolo(Filial, CodigoDaCampanha) -> Boolean: the campaign of the
// session's branch; the user is the session's.
QVariant registraImpressaoDeProtocolo(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return sv::registraImpressaoDeProtocolo(ctx.db(), a.text(1), quem(ctx));
}

sv::LojaDaEntrega lojaDaEntrega(appserver::CallArgs &a, qsizetype serie)
{
    return {a.text(1), a.text(2), a.text(3), a.text(serie), a.text(serie + 1)};
}

// LancarDataEntregaVRK(Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario,
// DataDeEntrega, HoraDeEntrega, Recebedor, Cargo, Serie, RelacaoDeEntrega, Usuario, Comprovante)
// -> true, or the refusal raised; the branch and user are the session's.
QVariant lancarDataEntregaVRK(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    sv::lancaDataDeEntrega(ctx.db(), lojaDaEntrega(a, 8), {a.value(4).toDate(), a.text(5), a.text(6), a.text(7), a.text(11)}, quem(ctx));
    return true;
}

// EstornoDataDeEntregaVRK(Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Serie,
// RelacaoDeEntrega) -> true, or the refusal raised.
QVariant estornoDataDeEntregaVRK(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    sv::estornaDataDeEntrega(ctx.db(), lojaDaEntrega(a, 4), quem(ctx));
    return true;
}

void semeiaDemonstracao(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    registers::server::SemeiaMenuDoModulo(
        c, "Comercial",
        {{"2780", "0500", "Cadastro de Produtos", "001.780", "Form_ProdutoVRK"},
         {"2781", "0500", "Entrada de Materias", "001.781", "Form_EntradaDeMateriais"},
         {"2782", "0500", "Acerto de Estoque", "001.782", "Form_AcertoSaldo"},
         {"2783", "0500", "Relatório de Movimento de Materias", "001.783", "Form_RelatorioDeMateriais"},
         {"2784", "0500", "Cadastro de Bandeiras", "001.784", "Form_Bandeira"},
         {"2785", "0500", "Alterar Bandeira de Campanha", "001.785", "Form_AlteraBandeira"},
         {"2786", "0500", "Emissão de Campanha", "001.786", "Form_CampanhaVRK"},
         {"2970", "0500", "Geração de Notas Fiscais da Campanha", "001.970", "Form_GerarNotaFiscal"},
         {"2971", "0500", "Abrir Campanha para Alteração", "001.971", "Form_AbrirCampanha"},
         {"2972", "0500", "Re-Ativar Campanha já Liberada", "001.972", "Form_ReAtivarCampanha"},
         {"2973", "0500", "Agrupamento de Campanhas", "001.973", "Form_AgrupamentoDeCampanha"},
         {"2974", "0500", "Acompanhamento de Saldo de Campanha", "001.974", "Form_Entrada"},
         {"2975", "0500", "Impressão de Protocolo de Entrega", "001.975", "Form_ImpressaoDeProtocolo"},
         {"2976", "0500", "Lançamento de Data de Entrega", "001.976", "Form_DataDeEntregaVRK"},
         {"2977", "0500", "Romaneio de Carregamento", "001.977", "Form_RomaneioVRK"},
         {"2978", "0500", "Impressão de Etiquetas", "001.978", "Form_ImpressaoEtiquetaVrk"},
         {"3040", "0500", "Relatório de Campanhas", "001.040", "Form_RelatorioDeCampanha"},
         {"3041", "0500", "Relatório de Custo com Campanhas", "001.041", "Form_RelatorioCustoDeCampanha"},
         {"3042", "0500", "Relatório de Custo com Campanhas por Período", "001.042", "Form_RelatorioCustoDeCampanhaNovo"}});
    sv::semeiaCfopDasNotas(c);
    // the brand of the demo campaign's stores and a second one, each with its logo
    struct Marca {
        const char *codigo, *descricao;
        quint32 fundo, faixa;
    };
    for (const Marca &m : {Marca{"00001", "MAGAZINE", 0x1f3f8f, 0xf2c230}, Marca{"00002", "SUPERBOM", 0x2e8b3a, 0xffffff}})
        if (c.scalar(s("Select 1 from Bandeira where CodigoDaBandeira=:C"), {Param{s("C"), QLatin1String(m.codigo)}}).isNull())
            c.exec(s("Insert into Bandeira (CodigoDaBandeira, Descricao, Logo) values (:C, :D, :L)"),
                   {Param{s("C"), QLatin1String(m.codigo)}, Param{s("D"), QLatin1String(m.descricao)},
                    Param{s("L"), sv::logoDeDemonstracao(m.fundo, m.faixa), FieldType::Blob}});
    db::advanceCounter(c, s("Bandeira.CodigoDaBandeira"), 2);
    // the second brand's three stores, for a campaign entered on the demo
    struct Loja {
        const char *cnpj, *numero, *fantasia, *cidade;
    };
    for (const Loja &l : {Loja{"52.333.444/0001-42", "0000000211", "SUPERBOM CAMBUI", "CAMPINAS"},
                          Loja{"52.333.444/0002-23", "0000000212", "SUPERBOM TAQUARAL", "CAMPINAS"},
                          Loja{"52.333.444/0003-04", "0000000213", "SUPERBOM VALINHOS", "VALINHOS"}})
        db::insertIfMissing(c, s("CLIENTE"), {s("Cnpj")},
                            {s("Cnpj"), s("RazaoSocial"), s("Fantasia"), s("Cidade"), s("Uf"), s("NumeroDaLoja"), s("CodigoDaBandeira"), s("Ativo")},
                            {QLatin1String(l.cnpj), s("SUPERBOM SUPERMERCADOS DEMONSTRACAO LTDA"), QLatin1String(l.fantasia), QLatin1String(l.cidade),
                             s("SP"), QLatin1String(l.numero), s("00002"), s("SIM")});
    // the delivery seed's demo campaign completed and left open: its shipper, its state, and
    // the materials of its two stores
    c.exec(s("Update CampanhaVRK set Cnpj='61.234.567/0001-17', DataDeEmissao=:D, ValorDaCampanha=0, SituacaoDaCampanha='AGUARDANDO IMPRESSAO', "
             "Avulso='NAO', CampanhaLiberada='NAO', NFGerada='NAO', Carona='NAO', TipoDeCampanha='PAGANTE', Usuario='MASTER', "
             "Observacao='MATERIAL DE NATAL PARA AS LOJAS' where Filial='01' and CodigoDaCampanha='0000000001' and CampanhaLiberada is null"),
           {Param{s("D"), QDateTime(QDate::currentDate(), QTime(8, 0)), FieldType::DateTime}});
    c.exec(s("Update CampanhaDestino set Ordem=:O where Filial='01' and CodigoDaCampanha='0000000001' and CnpjDestinatario=:L and Ordem is null"),
           {Param{s("O"), s("00001")}, Param{s("L"), s("73.444.555/0001-04")}});
    c.exec(s("Update CampanhaDestino set Ordem=:O where Filial='01' and CodigoDaCampanha='0000000001' and CnpjDestinatario=:L and Ordem is null"),
           {Param{s("O"), s("00002")}, Param{s("L"), s("73.444.555/0002-87")}});
    // each store row of the demo campaign carries its store's route, as a store typed in does
    c.exec(s("Update CampanhaDestino set NumeroDoRoteiro=(Select C.NumeroDoRoteiro from CLIENTE C where C.Cnpj=CampanhaDestino.CnpjDestinatario) "
             "where Filial='01' and CodigoDaCampanha='0000000001' and NumeroDoRoteiro is null"));
    struct Item {
        const char *loja, *sequencia, *produto;
        double quantidade;
    };
    if (!c.scalar(s("Select 1 from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'")).isNull())
        for (const Item &i : {Item{"73.444.555/0001-04", "0001", "009701", 100}, Item{"73.444.555/0001-04", "0002", "009703", 20},
                              Item{"73.444.555/0002-87", "0001", "009701", 150}, Item{"73.444.555/0002-87", "0002", "009702", 12}})
            if (c.scalar(s("Select 1 from CampanhaProdutos where Filial='01' and CodigoDaCampanha='0000000001' and CnpjDestinatario=:L and "
                           "Sequencia=:S"),
                         {Param{s("L"), QLatin1String(i.loja)}, Param{s("S"), QLatin1String(i.sequencia)}})
                    .isNull())
                c.exec(s("Insert into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, "
                         "Quantidade) Select Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, :S, :P, :Q from CampanhaDestino where "
                         "Filial='01' and CodigoDaCampanha='0000000001' and CnpjDestinatario=:L"),
                       {Param{s("L"), QLatin1String(i.loja)}, Param{s("S"), QLatin1String(i.sequencia)}, Param{s("P"), QLatin1String(i.produto)},
                        Param{s("Q"), i.quantidade, FieldType::Float}});
    // four materials of branch "01" with their balances, each brought in by an adjustment
    struct Material {
        const char *codigo, *descricao, *cliente, *unidade, *ncm;
        double valor, saldo;
    };
    const Material materiais[] = {{"009701", "CANETA PROMOCIONAL NATAL", "CAN-001", "UN", "96081000", 1.85, 1200},
                                  {"009702", "CANECA DE PORCELANA NATAL", "CAN-002", "UN", "69111010", 7.40, 300},
                                  {"009703", "CARTAZ A2 CAMPANHA DE NATAL", "CTZ-010", "PC", "49111090", 0.95, 800},
                                  {"009704", "DISPLAY DE BALCAO", "DSP-020", "UN", "49111090", 12.30, 60}};
    const QDateTime agora = QDateTime::currentDateTime();
    const sv::QuemMovimenta demo{s("MASTER"), s("01"), agora};
    for (const Material &m : materiais) {
        if (!c.scalar(s("Select 1 from ProdutoVRK where Filial='01' and CodigoDoProduto=:C"), {Param{s("C"), QLatin1String(m.codigo)}}).isNull())
            continue;
        c.exec(s("Insert into ProdutoVRK (Filial, CodigoDoProduto, CodigoDoCliente, DescricaoDoProduto, ValorUnitario, Saldo, Unidade, Ipi, "
                 "Icms, Localizacao, NCM) values ('01', :C, :K, :D, :V, :S, :U, 0, 18, 'RUA A - PRATELEIRA 1', :N)"),
               {Param{s("C"), QLatin1String(m.codigo)}, Param{s("K"), QLatin1String(m.cliente)}, Param{s("D"), QLatin1String(m.descricao)},
                Param{s("V"), m.valor, FieldType::Float}, Param{s("S"), m.saldo, FieldType::Float}, Param{s("U"), QLatin1String(m.unidade)},
                Param{s("N"), QLatin1String(m.ncm)}});
        sv::gravaMovimento(c, {s("ACERTO ENTRADA"), s("01"), QLatin1String(m.codigo), {}, {}, {}, s("SALDO INICIAL DA DEMONSTRACAO"), m.saldo, 0, {}},
                           demo);
    }
    db::advanceCounter(c, s("ProdutoVRK.CodigoDoProduto.01"), 9704);
    // one supplier invoice waiting for its confirmation
    if (c.scalar(s("Select 1 from EntradaVRK where FilialLancamento='01' and Controle='000000009701'")).isNull()) {
        c.exec(s("Insert into EntradaVRK (FilialLancamento, Controle, Cnpj, NotaFiscal, DataDeEntrada, Situacao, Observacao) values "
                 "('01', '000000009701', '61.234.567/0001-17', '00009701', :D, :S, 'MATERIAL DA CAMPANHA DE NATAL')"),
               {Param{s("D"), QDateTime(agora.date(), QTime(0, 0)), FieldType::DateTime}, Param{s("S"), QLatin1String(sql::AguardandoConfirmacao)}});
        c.exec(s("Insert into EntradaVRKItem (FilialLancamento, Controle, Item, Filial, CodigoDoProduto, DescricaoDoProduto, Quantidade) "
                 "Select '01', '000000009701', '001', '01', CodigoDoProduto, DescricaoDoProduto, 500 from ProdutoVRK "
                 "where Filial='01' and CodigoDoProduto='009701'"));
        c.exec(s("Insert into EntradaVRKItem (FilialLancamento, Controle, Item, Filial, CodigoDoProduto, DescricaoDoProduto, Quantidade) "
                 "Select '01', '000000009701', '002', '01', CodigoDoProduto, DescricaoDoProduto, 150 from ProdutoVRK "
                 "where Filial='01' and CodigoDoProduto='009703'"));
    }
    db::advanceCounter(c, s("EntradaVRK.Controle.01"), 9701);
    tx.commit();
}

void registraServidorDaCampanha(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString logistica = QLatin1String(remote::identity::Logistica.progId), comercial = QLatin1String(remote::identity::Comercial.progId);
    server.methods().add(logistica, QLatin1String(sql::MetodoConfirmarEntrada), MethodRight::menu({QLatin1String(sql::TelaEntradaDeMateriais)}),
                         confirmarEntradaVRK);
    server.methods().add(logistica, QLatin1String(sql::MetodoAcertoDeSaldo), MethodRight::menu({QLatin1String(sql::TelaAcertoSaldo)}),
                         acertoDeSaldoVRK);
    server.methods().add(comercial, QLatin1String(sql::MetodoLiberaCampanha), MethodRight::menu({QLatin1String(sql::TelaCampanhaVRK)}),
                         liberaCampanhaVRK);
    server.methods().add(comercial, QLatin1String(sql::MetodoGeracaoDeNF), MethodRight::menu({QLatin1String(sql::TelaGerarNotaFiscal)}),
                         geracaoDeNFVRK);
    server.methods().add(comercial, QLatin1String(sql::MetodoAbrirCampanha), MethodRight::menu({QLatin1String(sql::TelaAbrirCampanha)}),
                         abrirCampanha);
    server.methods().add(comercial, QLatin1String(sql::MetodoReAtivarCampanha), MethodRight::menu({QLatin1String(sql::TelaReAtivarCampanha)}),
                         reAtivarCampanha);
    server.methods().add(comercial, QLatin1String(sql::MetodoAgruparCampanha),
                         MethodRight::menu({QLatin1String(sql::TelaAgrupamentoDeCampanha)}), agruparCampanha);
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(operacional, QLatin1String(sql::MetodoLancarDataEntrega), MethodRight::menu({QLatin1String(sql::TelaDataDeEntregaVRK)}),
                         lancarDataEntregaVRK);
    server.methods().add(operacional, QLatin1String(sql::MetodoEstornoDataDeEntrega),
                         MethodRight::menu({QLatin1String(sql::TelaDataDeEntregaVRK)}), estornoDataDeEntregaVRK);
    server.methods().add(comercial, QLatin1String(sql::MetodoRegistraImpressaoDeProtocolo),
                         MethodRight::menu({QLatin1String(sql::TelaImpressaoDeProtocolo)}), registraImpressaoDeProtocolo);
    server.methods().add(QLatin1String(remote::identity::Operacional.progId), QLatin1String(sql::MetodoAlterarBandeira),
                         MethodRight::menu({QLatin1String(sql::TelaAlteraBandeira)}), alterarBandeiraDeCamapnha);
    if (!database)
        return;
    database->providers(comercial).add(sv::provedorProdutoVRK());
    database->providers(logistica).add(sv::provedorEntradaVRK());
    database->addTableRule(sv::regraDosProdutos());
    database->addTableRule(sv::regraDasEntradas());
    database->providers(comercial).add(sv::provedorBandeira());
    database->addTableRule(sv::regraDasBandeiras());
    database->providers(comercial).add(sv::provedorCampanhaVRK());
    database->addTableRule(sv::regraDaCampanha());
    database->providers(comercial).add(sv::provedorCampDestinoImp());
    database->providers(comercial).add(sv::provedorCampanhaProdutosRecebido());
    database->providers(operacional).add(sv::provedorCampEntrega());
    database->providers(operacional).add(sv::provedorImpCamp());
    auto c = database->database().acquire();
    semeiaDemonstracao(*c);
}

// The demo's campaign profile of the "Comercial" module, for ADMINISTRADOR: the campaign rows and
// their node. A module of its own, started after the warehouse's, so the warehouse's profile keeps
// the number the launcher's counter gave it before, and the profile numbers the menu tests type
// for their own users stay free.
void semeiaPerfilDaCampanha(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    QString perfil = c.scalar(s("Select CodigoDoPerfil from Perfis where Filial='01' and NomeDoModulo='Comercial' and DescricaoDoPerfil='CAMPANHAS'"))
                         .toString()
                         .trimmed();
    if (perfil.isEmpty()) {
        perfil = QStringLiteral("%1").arg(db::nextFreeNumber(c, s("Perfis"), {s("Perfis"), s("CodigoDoPerfil"), 4}), 4, 10, QLatin1Char('0'));
        c.exec(s("Insert into Perfis (Filial, CodigoDoPerfil, NomeDoModulo, DescricaoDoPerfil, CadastraUsuario) values ('01', :P, 'Comercial', "
                 "'CAMPANHAS', 'NAO')"),
               {Param{s("P"), perfil}});
    }
    for (const char *id : {"0500", "2780", "2781", "2782", "2783", "2784", "2785", "2786", "2970", "2971", "2972", "2973", "2974", "2975", "2976", "2977", "2978", "3040", "3041", "3042"})
        c.exec(s("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Comentario, Form, Conta) "
                 "Select '01', :P, M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Comentario, M.Form, M.Conta from Menu M where M.Id=:Id "
                 "and not exists (Select 1 from PerfisAcessos PA where PA.Filial='01' and PA.CodigoDoPerfil=:P and PA.Id=:Id)"),
               {Param{s("P"), perfil}, Param{s("Id"), QLatin1String(id)}});
    db::insertIfMissing(c, s("UsuariosAcessos"), {s("UserId"), s("Filial"), s("CodigoDoPerfil")}, {s("UserId"), s("Filial"), s("CodigoDoPerfil")},
                        {s("0002"), s("01"), perfil});
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(vendas_campanha, registraServidorDaCampanha)
CV_SERVER_MODULE(zz_vendas_campanha_perfil, semeiaPerfilDaCampanha)
