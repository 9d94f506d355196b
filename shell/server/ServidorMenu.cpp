// Remote methods of the main window: favourite menu rows and the user's panel choices.
// Every one acts for the session's own user; a UserId sent by the client only has to agree.

#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/DbService.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "appserver/db/SementeDaDemo.h"
#include "platform/data/Provider.h"

namespace cv::shell::server {

namespace {

using data::Param;

// Binds the value explicitly as a string, so codes such as "0008" are handled as text and keep
// their leading zeros.
Param texto(const char *nome, const QString &valor) { return Param{QString::fromLatin1(nome), valor, data::FieldType::String}; }

// Finds the user's id from the login held by the session, not from anything the client sent, which
// is what makes it fit to check a client's UserId against. A null result stops the call with
// "denied" instead of returning an empty id that an empty argument could equal. The id is trimmed
// because the arguments it is compared with are trimmed too.
QString userIdDaSessao(appserver::CallContext &ctx)
{
    const QVariant id = ctx.db().scalar(QStringLiteral("Select UserId from USUARIO where Login=:P0"),
                                        {texto("P0", ctx.session().user().login)});
    if (id.isNull())
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Usuário da sessão não encontrado"));
    return id.toString().trimmed();
}

// The key of one favourite row, with its four parts already trimmed. The same menu item under two
// parents, or in two profiles, makes two different favourites, so all four fields are needed to
// find a row again.
struct Favorito {
    QString userId, perfil, id, parent;
};

// The four arguments, checked: the user is the session's, the profile is one of the user's,
// the menu row exists.
Favorito favoritoConferido(appserver::CallContext &ctx, const appserver::CallArgs &args)
{
    // The fields are filled by position: argument 0 goes to userId, 1 to perfil, 2 to id and 3 to
    // parent. Reordering the struct's fields would silently mix them up, since all are strings.
    Favorito f{args.text(0).trimmed(), args.text(1).trimmed(), args.text(2).trimmed(), args.text(3).trimmed()};
    // After this comparison f.userId is known to be the session's user, so the statements that
    // follow can use it directly. It comes first so that nothing about another user's profiles is
    // looked up or reported.
    if (f.userId != userIdDaSessao(ctx))
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Favoritos de outro usuário não podem ser alterados"));
    // The profile has to be linked to this very user in UsuariosAcessos; a profile that merely
    // exists for somebody else gives no row and is refused just below.
    const QVariant perfil = ctx.db().scalar(
        QStringLiteral("Select CodigoDoPerfil from UsuariosAcessos where UserId=:U and CodigoDoPerfil=:P"),
        {texto("U", f.userId), texto("P", f.perfil)});
    if (perfil.isNull())
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("O usuário não possui o perfil ") + f.perfil);
    // Here the item only has to be non-empty. Whether it exists in Menu is tested by
    // adicionarFavorito alone, so removerFavorito can still clear a favourite whose menu row is
    // gone. The parent is passed on without a check.
    if (f.id.isEmpty())
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("Item de menu não informado"));
    return f;
}

// AdicionarFavorito(UserId, CodigoDoPerfil, Id, Parent): adds the row once; adding it again
// changes nothing. The menu row must exist.
QVariant adicionarFavorito(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    // The ownership checks run before the menu is queried, so a call for another user ends as
    // "denied" whether or not the item exists.
    const Favorito f = favoritoConferido(ctx, args);
    if (ctx.db().scalar(QStringLiteral("Select Id from Menu where Id=:I"), {texto("I", f.id)}).isNull())
        throw data::RemoteError(QStringLiteral("not-found"), QStringLiteral("Item de menu inexistente: ") + f.id);
    // Insert and duplicate test are one statement: the Select yields a single row of parameters,
    // or none when the favourite is already there. For example, adding "0151" under "0140" twice
    // leaves one row, while the same item under another parent is added as a second one. Each
    // named parameter is bound once although the text uses it twice.
    ctx.db().exec(QStringLiteral("Insert into UsuariosAcessosFavoritos (UserId,CodigoDoPerfil,Id,Parent) "
                                 "Select :U,:P,:I,:R where not exists (Select 1 from UsuariosAcessosFavoritos "
                                 "where UserId=:U and CodigoDoPerfil=:P and Id=:I and Parent=:R)"),
                  {texto("U", f.userId), texto("P", f.perfil), texto("I", f.id), texto("R", f.parent)});
    return {};
}

// RemoverFavorito(UserId, CodigoDoPerfil, Id, Parent): a row that is not there is no error.
QVariant removerFavorito(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    // Goes through the same checks as adding, so a user can only remove favourites of their own
    // and only in a profile they still hold.
    const Favorito f = favoritoConferido(ctx, args);
    // All four parts must match, including the parent. With "0151" stored under "0140", a call
    // that names another parent deletes nothing and still returns normally.
    ctx.db().exec(QStringLiteral("Delete from UsuariosAcessosFavoritos where UserId=:U and CodigoDoPerfil=:P and Id=:I and Parent=:R"),
                  {texto("U", f.userId), texto("P", f.perfil), texto("I", f.id), texto("R", f.parent)});
    return {};
}

// GravaMostrarFinanceiro(Qual, Valor): stores the session user's choice to see the payables
// ("Pagar") or receivables ("Receber") panel; Valor "SIM" or "NAO".
QVariant gravaMostrarFinanceiro(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const QString qual = args.text(0).trimmed();
    // Only the surrounding spaces are forgiven; the comparisons below are case-sensitive, so " SIM
    // " is accepted and "Sim" is refused. Value and panel are both checked before the database is
    // touched.
    const QString valor = args.text(1).trimmed();
    if (valor != QLatin1String("SIM") && valor != QLatin1String("NAO"))
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("Valor inválido: ") + valor);
    QString sql;
    // A column name cannot be a bound parameter, so each panel has its own complete statement and
    // the client's word only chooses between them. A new panel needs a branch of its own here; any
    // other word ends in the error below.
    if (qual == QLatin1String("Pagar"))
        sql = QStringLiteral("UpDate Usuario set MostrarPagar=:V where Login=:L");
    else if (qual == QLatin1String("Receber"))
        sql = QStringLiteral("UpDate Usuario set MostrarReceber=:V where Login=:L");
    else
        throw data::RemoteError(QStringLiteral("error"), QStringLiteral("Painel inválido: ") + qual);
    // The row is picked by the session's login. The method takes no user argument, so there is
    // none to compare, unlike in the favourites methods.
    ctx.db().exec(sql, {texto("V", valor), texto("L", ctx.session().user().login)});
    return {};
}


// Demo menu rows for the screens the main window opens by Id (shortcuts, the dispatch's
// per-row set-up), one group per module; the shortcut rows are common to every module.
// Only on a database that holds the demo company; rows already present stay as they are.
void semeiaMenuDeDemonstracao(appserver::DbService *database)
{
    // The caller passes its database pointer on unchecked, so this test is what allows a server
    // without a database to register the menu methods.
    if (!database)
        return;
    // Rows are filled by position. A row with an empty form is a heading that other rows name as
    // their parent; the top ones have the parent "0000". The dotted conta follows the tree, as in
    // "001.091.002" below "001.091", but it repeats between modules: several of them start at
    // "001". The id is what tells rows apart, because one form can also serve several of them, as
    // Form_NotaFiscalCadastro does for "0283", "0286" and "0301".
    struct Linha { const char *id, *parent, *modulo, *descricao, *conta, *form; };
    static const Linha linhas[] = {
        {"0008", "0001", "Comum", "Consulta Veículos & Motoristas", "001.003", "Form_Motorista"},
        {"0009", "0001", "Comum", "Consulta Ordens de Coleta", "001.004", "Form_ColetaConsulta"},
        {"0010", "0001", "Comum", "Consulta Relação de Entrega", "001.005", "Form_RelacaoDeEntregaNovoVRK"},
        {"0013", "0001", "Comum", "Consulta de Faturas", "001.006", "Form_ConsultaFaturas"},
        {"0533", "0001", "Comum", "Painel Gerencial", "001.007", "Form_PainelGerencial"},
        {"0011", "0001", "Comum", "Consulta de Clientes", "001.009", "Form_ClienteConsultaCompleta"},
        {"0139", "0001", "Gerencial", "Cadastro de Motorista-Proprietário-Veículos", "001.008", "Form_Motorista"},
        {"0140", "0000", "Gerencial", "Movimento", "002", ""},
        {"0151", "0140", "Gerencial", "Relação de Entrega", "002.001", "Form_RelacaoDeEntregaNovoVRK"},
        {"0283", "0140", "Gerencial", "Lançamento de Notas Fiscais", "002.002", "Form_NotaFiscalCadastro"},
        {"0286", "0140", "Gerencial", "Notas Fiscais com Cálculo de Frete", "002.003", "Form_NotaFiscalCadastro"},
        {"0301", "0140", "Gerencial", "Notas Fiscais e Conhecimentos", "002.004", "Form_NotaFiscalCadastro"},
        {"0700", "0000", "Gerencial", "CT-e e MDF-e", "003", ""},
        {"0714", "0700", "Gerencial", "Lista de Web Services do CT-e", "003.001", "Form_ServidoresSefaz"},
        {"0715", "0700", "Gerencial", "Tabela de Erros do CT-e", "003.002", "Form_TabelaDeErrosCTe"},
        {"0871", "0700", "Gerencial", "Lista de Web Services do MDF-e", "003.003", "Form_ServidoresSefaz"},
        {"0872", "0700", "Gerencial", "Tabela de Erros do MDF-e", "003.004", "Form_TabelaDeErrosCTe"},
        {"0720", "0700", "Gerencial", "Exclusão de Conhecimento", "003.005", "Form_ExcluiConhecimento"},
        {"0300", "0000", "Distribuicao", "Distribuição", "001", ""},
        {"0315", "0300", "Distribuicao", "Relação de Entrega", "001.001", "Form_RelacaoDeEntregaNovoVRK"},
        {"0311", "0300", "Distribuicao", "Motoristas e Veículos", "001.002", "Form_Motorista"},
        {"0316", "0300", "Distribuicao", "Eficiência de Entrega", "001.003", "Form_Eficiencia"},
        {"0317", "0300", "Distribuicao", "Relatório de Eficiência de Entregas", "001.004", "Form_RelatorioDeEficienciaDeEntrega"},
        {"0318", "0300", "Distribuicao", "Relatório de Eficiência de Entregas - Manipulada", "001.005", "Form_RelatorioDeEficienciaDeEntregaManipulada"},
        {"0319", "0300", "Distribuicao", "Eficiencia de Entrega Por Filial", "001.006", "Form_EficienciaPorFilial"},
        {"0400", "0000", "Financeiro", "Financeiro", "001", ""},
        {"0401", "0400", "Financeiro", "Cadastro de Contas a Pagar", "001.001", "Form_ContaPagar"},
        {"0403", "0400", "Financeiro", "Pagamento de Contas", "001.003", "Form_ContaPagarPagamento"},
        {"0470", "0400", "Financeiro", "Manutenção em Contas a Pagar", "001.047", "Form_Manutencao"},
        // the cheques: their register; their compensation is the payment screen's second tab
        {"0730", "0400", "Financeiro", "Cheques", "001.091", ""},
        {"0731", "0730", "Financeiro", "Cadastro de Cheques", "001.091.001", "Form_ChequeCadastro"},
        {"0732", "0730", "Financeiro", "Compensação de Cheques", "001.091.002", "Form_ContaPagarPagamento"},
        // the written cheques' print and later states
        {"0733", "0730", "Financeiro", "Emissão de Cheques", "001.091.003", "Form_Cheques"},
        {"0734", "0730", "Financeiro", "Cadastro de Talões de Cheques", "001.091.004", "Form_CadastroChequeTaloes"},
        {"0735", "0730", "Financeiro", "Relatório de Cheques", "001.091.005", "Form_RelatorioDeCheques"},
        {"0402", "0400", "Financeiro", "Geração de Faturas", "001.002", "Form_GerarFatura"},
        {"0416", "0400", "Financeiro", "Manutenção de Fatura", "001.016", "Form_ManutencoaDeFatura"},
        {"0417", "0400", "Financeiro", "Recebimento de Faturas", "001.017", "Form_BaixaDeFaturasNovo"},
        {"0418", "0400", "Financeiro", "Faturas (Impagáveis)", "001.018", "Form_Impagaveis"},
        // the earlier receipt screen, which only looks an invoice up
        {"0414", "0400", "Financeiro", "Recebimento de Contas", "001.014", "Form_BaixaDeFatura"},
        {"0415", "0400", "Financeiro", "Cadastro de Contas a Receber", "001.015", "Form_CadastroDeContasAReceber"},
        {"0421", "0400", "Financeiro", "Impressão de Faturas", "001.021", "Form_ImpressaoDeFaturas"},
        {"0422", "0400", "Financeiro", "Impressão de Duplicatas", "001.022", "Form_ImpDuplicata"},
        {"0423", "0400", "Financeiro", "Impressão de Etiquetas", "001.023", "Form_ImpressaoDeEtiquetasDeFatura"},
        {"0424", "0400", "Financeiro", "Impressão de Etiquetas da Empresa", "001.024", "Form_ImpressaoDeEtiquetasDaEmpresa"},
        {"0425", "0400", "Financeiro", "Emissão de Recibo", "001.025", "Form_Recibo"},
        {"0426", "0400", "Financeiro", "Impressão de Recibo de Cobrança as Vista", "001.026", "Form_ImpressaoDeCobrancaAvista"},
        // the chart of accounts, the cost centres and what hangs on them
        {"0460", "0400", "Financeiro", "Plano de Contas e Centros de Custo", "001.046", ""},
        {"0461", "0460", "Financeiro", "Plano de Contas", "001.046.001", "Form_PlanoDeContas"},
        {"0462", "0460", "Financeiro", "Centro de Custos", "001.046.002", "Form_CentroDeCusto"},
        {"0463", "0460", "Financeiro", "Plano de Conta e Centro de Custos dos Fornecedores", "001.046.003", "Form_PlanoDeContasECentroDeCusto"},
        {"0464", "0460", "Financeiro", "Tipos de Conta", "001.046.004", "Form_TipoDeContas"},
        {"0465", "0460", "Financeiro", "Unidade de Centro de Custo", "001.046.005", "Form_CentroDeCustoUnidade"},
        {"0466", "0460", "Financeiro", "Configuração de Lançamento Automático", "001.046.006", "Form_ConfigLactoAutomac"},
        // the cash book, its closing and the cash movement reports
        {"0740", "0400", "Financeiro", "Caixa", "001.080", ""},
        {"0741", "0740", "Financeiro", "Lançamentos no Caixa", "001.080.001", "Form_Caixa"},
        {"0742", "0740", "Financeiro", "Associação de Contas ao Centro de Custo", "001.080.002", "Form_ContaCentroDeCusto"},
        {"0743", "0740", "Financeiro", "Fechamento do Caixa", "001.080.003", "Form_CaixaFechamento"},
        {"0744", "0740", "Financeiro", "Relatório de Caixa", "001.080.004", "Form_RelatorioDeCaixa"},
        {"0745", "0740", "Financeiro", "Relatório de Caixa pôr Centro de Custos", "001.080.005", "Form_RelatorioCaixaCentroDeCustos"},
        // the cash-flow reports
        {"0780", "0400", "Financeiro", "Fluxo de Caixa", "001.092", ""},
        {"0781", "0780", "Financeiro", "Relatorio de Fluxo de Caixa (Futuro)", "001.092.001", "Form_CaixaFluxo"},
        {"0782", "0780", "Financeiro", "Relatorio de Fluxo de Caixa (Consolidado)", "001.092.002", "Form_ReceitaDespesa"},
        {"0783", "0780", "Financeiro", "Relatorio de Fluxo de Caixa Anual", "001.092.003", "Form_CaixaAnual"},
        {"0784", "0780", "Financeiro", "Demonstrativo Gráfico de Fluxo de Caixa Anual", "001.092.004", "Form_DemoGrafigoFluxo"},
        // the payables reports
        {"0760", "0400", "Financeiro", "Relatórios de Contas a Pagar", "001.090", ""},
        {"0761", "0760", "Financeiro", "Relatório de Centro de Custo por Conta Financeira", "001.090.001", "Form_RelatarioCentroCustoConta"},
        // the payables listings by account, by due date and by payment date
        {"0762", "0760", "Financeiro", "Relatorio de Contas a Pagar Abertas (Conta)", "001.090.002", "Form_RelatorioContasPagar"},
        {"0763", "0760", "Financeiro", "Relatório de Contas a Pagar Abertas (Vencimento)", "001.090.003", "Form_RelatorioContasPagarVencto"},
        {"0764", "0760", "Financeiro", "Relatório de Pagamentos Efetuados por Período", "001.090.004", "Form_RelatorioContasPaga"},
        // the paid and the open payables by account of their apportionment
        {"0765", "0760", "Financeiro", "Relatório de Contas Pagas por Plano de Contas", "001.090.005", "Form_RelatorioContasPagasPorCentroDecusto"},
        {"0766", "0760", "Financeiro", "Relatório de Contas a Pagar por Plano de Contas", "001.090.006", "Form_RelatorioContasAPagarPorCentroDecusto"},
        {"0767", "0760", "Financeiro", "Relatório de Duplicatas a Pagar", "001.090.007", "Form_DuplicatasPagar"},
        // the payable instalments by unit, with daily totals by due or payment date
        {"0768", "0760", "Financeiro", "Relatorio de Duplicatas Recebidas (Contas a Pagar)", "001.090.008", "Form_DuplicatasAPagar"},
        {"0769", "0760", "Financeiro", "Relatório Financeiro do Contas a Pagar", "001.090.009", "Form_RelatorioFinanceiro"},
        // the bank statement with its daily balances and the synthetic cash flow
        {"0750", "0740", "Financeiro", "Extrato Bancário", "001.080.006", "Form_CaixaExtrato"},
        {"0751", "0740", "Financeiro", "Fluxo de Caixa (Sintético)", "001.080.007", "Form_ExtratoGeral"},
        {"0752", "0740", "Financeiro", "Transferência entre Contas da Empresa", "001.080.008", "Form_TransferenciaEmpresa"},
        // each branch's box of paper money
        {"0753", "0740", "Financeiro", "Lançamento no Caixa - Dinheiro", "001.080.009", "Form_LancamentoDeCaixaDinheiro"},
        {"0754", "0740", "Financeiro", "Relatório de Movimento de Caixa", "001.080.010", "Form_RelatorioDeMovimentoDeCaixa"},
        {"0449", "0440", "Financeiro", "Substituir Responsável pelo Pagamento do Frete", "001.040.009", "Form_ResponsavelPeloFrete"},
        {"0450", "0440", "Financeiro", "Relatorio de Clientes Bloqueados", "001.040.010", "Form_ClientesBloqueados"},
        {"0451", "0400", "Financeiro", "Envio de Fatura & Boleto por e-mail", "001.041", "Form_EnvioFaturaEmail"},
        {"0412", "0400", "Financeiro", "Lote de Faturas Emitidas (Endereço)", "001.012", "Form_LoteFaturasEndereco"},
        {"0413", "0400", "Financeiro", "Cancelamento de Lote de Faturamento", "001.013", "Form_CancelaLoteFaturamento"},
        {"0490", "0400", "Financeiro", "Impressao de Manifesto de Viagem para Faturamento", "001.049", "Form_ManifestoDeViagemFaturamento"},
        {"0419", "0400", "Financeiro", "Impressão de Bloquetos", "001.019", "Form_ImpressaoDeBloquetos"},
        {"0420", "0400", "Financeiro", "Recebimento de Movimento do Banco", "001.020", "Form_RetornoBanco"},
        // the bank expenses report
        {"0432", "0400", "Financeiro", "Relatório de Remessa, Retorno e Despesas Bancária", "001.032", "Form_DespesasBancaria"},
        // the receivables period reports
        {"0452", "0400", "Financeiro", "Relatório de Duplicatas em Aberto", "001.070", "Form_RelatorioDuplicatasAbertas"},
        {"0453", "0400", "Financeiro", "Duplicatas em Aberto no Periodo", "001.071", "Form_RelatorioDuplicatasAbertasNoPeriodo"},
        {"0454", "0400", "Financeiro", "Duplicatas em Aberto no Periodo - Cliente", "001.072", "Form_RelatorioDuplicatasAbertasNoPeriodoCliente"},
        {"0455", "0400", "Financeiro", "Relatório de Duplicatas Recebidas", "001.073", "Form_RelatorioDuplicatasRecebidas"},
        {"0456", "0400", "Financeiro", "Duplicatas Recebidas por Portador", "001.074", "Form_RelatorioDuplicatasRecebidasPorPortador"},
        {"0457", "0400", "Financeiro", "Relatório de Faturas Emitidas num Período", "001.075", "Form_FaturamentoRelatorio01"},
        {"0458", "0400", "Financeiro", "Faturas por Emissão", "001.076", "Form_FaturasEmissao"},
        {"0459", "0400", "Financeiro", "Resumo de Faturamento por Portador", "001.077", "Form_ResumoDeFaturamento"},
        {"0467", "0400", "Financeiro", "Relatório de Extrato de Cliente", "001.078", "Form_RelatorioDeExtratoDeCliente"},
        {"0468", "0400", "Financeiro", "Movimento Cliente", "001.079", "Form_MovCliente"},
        {"0469", "0400", "Financeiro", "Relatório de Divergências Thyssen", "001.083", "Form_FaturaThyssen"},
        {"0471", "0400", "Financeiro", "Relatório de Duplicatas a Receber", "001.084", "Form_Duplicatas"},
        {"0472", "0400", "Financeiro", "Importação de Arquivo para Alfa Fidc", "001.085", "Form_AlfaFidc"},
        {"0473", "0400", "Financeiro", "Relatorio de Duplicatas Emitidas", "001.086", "Form_DuplicatasNovo"},
        {"0500", "0000", "Comercial", "Comercial", "001", ""},
        {"0501", "0500", "Comercial", "Cadastro de Tabelas de Frete", "001.001", "Form_TabelaCadastro"},
        {"0550", "0000", "Gerencial", "Gerencial", "001", ""},
        {"0551", "0550", "Gerencial", "Painel Gerencial", "001.001", "Form_PainelGerencial"},
        {"0600", "0000", "Contabil", "Contábil", "001", ""},
        {"0601", "0600", "Contabil", "Relação de DAE", "001.001", "Form_RelatorioDae"},
        {"0650", "0000", "Logistica", "Logística", "001", ""},
        {"0651", "0650", "Logistica", "Relação de Mercadorias no Depósito", "001.001", "Form_RelacaoDeNotasNoDepositoZNQ"},
        {"0860", "0006", "Comum", "Central de Download", "900.003", "Form_CentralDeDownload"},
        {"0861", "0006", "Comum", "Sobre o Carrovelox 3.0", "900.004", "Form_Sobre"},
        {"0862", "0006", "Comum", "Consulta de CEP (Site dos Correios)", "900.005", "Form_ConsultaSiteCorreio"},
        {"0863", "0006", "Comum", "Consulta Autenticidade da NF-e", "900.006", "Form_VerificaNFe"},
        {"0864", "0006", "Comum", "Dados da Instalação", "900.007", "Form_DadosDaInstalacao"}
    };
    // This loop stands before the demo test on purpose of order: every row is handed to
    // anotaLinhaDoMenu on any database, with or without the demo company. Moving it below the
    // return would limit it to demo databases. Descriptions are read as UTF-8 because they hold
    // accented letters; ids and form names are plain ASCII.
    for (const Linha &l : linhas)
        db::anotaLinhaDoMenu(QString::fromLatin1(l.id), QString::fromUtf8(l.descricao), QString::fromLatin1(l.form));
    auto c = database->database().connect();
    // From here on the Menu table is written, so any other database leaves at this point, before a
    // transaction is opened.
    if (!db::isDemoDatabase(*c))
        return;
    // One transaction covers the whole list, so the rows become permanent together at the commit
    // after the loop; an insert that throws skips that commit.
    db::Transaction tx(*c);
    for (const Linha &l : linhas) {
        const QString descricao = QString::fromUtf8(l.descricao);
        // Presence is judged by Id alone: if "0151" is already stored with another description,
        // parent or form, it is left as it is. Editing a row in the list above therefore reaches
        // only databases that do not hold that Id yet. D is used twice, so the comment column
        // starts with the same text as the description.
        c->exec(QStringLiteral("Insert into Menu (Id, Parent, NomeDoModulo, DescricaoDoMenu, Comentario, Conta, Form) "
                               "Select :I, :P, :M, :D, :D, :C, :F where not exists (Select 1 from Menu where Id=:I)"),
                {texto("I", QString::fromLatin1(l.id)), texto("P", QString::fromLatin1(l.parent)), texto("M", QString::fromLatin1(l.modulo)),
                 texto("D", descricao), texto("C", QString::fromLatin1(l.conta)), texto("F", QString::fromLatin1(l.form))});
    }
    tx.commit();
}

} // namespace

// Seeds the menu first and then registers the three methods. An exception from the seeding leaves
// this function before any method is added, whereas a null database only skips the seeding.
void registraServidorMenu(appserver::Server &server, appserver::DbService *database)
{
    semeiaMenuDeDemonstracao(database);
    // The methods are registered for AnyIdentity instead of one server's progId, so they are not
    // tied to a single identity as the look-up methods of the other module are.
    const QString todos = QLatin1String(appserver::MethodRegistry::AnyIdentity);
    // each acts only on the session user's own rows
    const auto proprio = appserver::MethodRight::anyUser();
    // The quoted names are what a client calls, and the handlers read their arguments by position.
    // Renaming a method or reordering its arguments therefore has to be done on both sides
    // together.
    server.methods().add(todos, QStringLiteral("AdicionarFavorito"), proprio, adicionarFavorito);
    server.methods().add(todos, QStringLiteral("RemoverFavorito"), proprio, removerFavorito);
    server.methods().add(todos, QStringLiteral("GravaMostrarFinanceiro"), proprio, gravaMostrarFinanceiro);
}

} // namespace cv::shell::server

#include "appserver/Modules.h"
CV_SERVER_MODULE(shell_menu, cv::shell::server::registraServidorMenu)
