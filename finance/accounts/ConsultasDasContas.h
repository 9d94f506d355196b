/*
 * Keeps the SQL texts, provider names and screen names in one place, so that screens and server
 * use the same wording. The id "0000" is the root of both trees: some statements leave it out by a
 * parameter, some by a literal, and others list it. Callers fill parameters by name, so renaming
 * one here also means changing the code that sets it. The aliases in `Lancamentos` are likewise
 * field names that the rules screen uses.
 */
#pragma once
// The named statements of the chart of accounts, the cost centres and the registers that hang
// on them (supplier defaults, document types, units, automatic-posting rules), as the screens
// send them and as the financial server runs them; common dialect of both engines.

namespace cv::finance::contas {

// Provider names must match the server's exactly, letter for letter, including spellings such as
// "LanctoAntomatico".
inline constexpr auto ProviderPlanoDeContas = "DataSetProvider_PlanoDeContas";
inline constexpr auto ProviderCentroDeCusto = "DataSetProvider_CentroDeCusto";
inline constexpr auto ProviderCliPanoConta = "DataSetProvider_CliPanoConta";
inline constexpr auto ProviderCliCentroCusto = "DataSetProvider_CliCentroCusto";
inline constexpr auto ProviderTipoDeConta = "DataSetProvider_ContaPagarTipoDeConta";
inline constexpr auto ProviderCCUnidade = "DataSetProvider_CCUnidade";
inline constexpr auto ProviderLanctoAntomatico = "DataSetProvider_LanctoAntomatico";

// The screens (menu Form names) whose users write each register.
inline constexpr auto TelaPlanoDeContas = "Form_PlanoDeContas";
inline constexpr auto TelaCentroDeCusto = "Form_CentroDeCusto";
inline constexpr auto TelaFornecedores = "Form_PlanoDeContasECentroDeCusto";
inline constexpr auto TelaTipoDeContas = "Form_TipoDeContas";
inline constexpr auto TelaCCUnidade = "Form_CentroDeCustoUnidade";
inline constexpr auto TelaLactoAutomac = "Form_ConfigLactoAutomac";

// The two trees' registers; the cost-centre texts are the chart's with the other tables.
inline constexpr auto PlanoSemRaiz = "Select * from PLANODECONTAS where id<>:id Order By Conta";
// Keeps the root, for the rules screen, whose tree shows the whole chart.
inline constexpr auto PlanoComRaiz = "Select * from PLANODECONTAS Order By Conta";
inline constexpr auto PlanoPelaConta = "Select Id from PLANODECONTAS where Conta=:Conta";
// Returns one row per direct child, so an empty result means the node has no children.
inline constexpr auto PlanoFilhos = "Select Parent from PLANODECONTAS where Parent=:Parent";
inline constexpr auto PlanoConfiguracao = "Select * from PLANODECONTASCONFIGURACAO";
inline constexpr auto PlanoAoCadastrar = "Select * from PLANODECONTAS";
// The root's id comes as a parameter here, so the caller must set it before opening.
inline constexpr auto CentroSemRaiz = "Select * from CENTRODECUSTO where Id<>:Id Order By Conta";
inline constexpr auto CentroPelaConta = "Select Id from CENTRODECUSTO where Conta=:Conta";
inline constexpr auto CentroFilhos = "Select Parent from CENTRODECUSTO where Parent=:Parent";
inline constexpr auto CentroConfiguracao = "Select * from CENTRODECUSTOCONFIGURACAO";
inline constexpr auto CentroComRaiz = "Select * from CENTRODECUSTO Order By Conta";

// The pickers.
inline constexpr auto ContasDoTipo = "Select * From PLANODECONTAS where Tipo=:Tipo and Id<>:Id Order By Conta";
// Same filter as `ContasDoTipo` with the conditions swapped; the parameter names are equal, so the
// picker fills both alike.
inline constexpr auto ContasAtualizar = "Select * From PLANODECONTAS where Id<>:Id and Tipo=:Tipo Order By Conta";
// The root is excluded by a literal, so this text opens without parameters.
inline constexpr auto CentrosDoPicker = "Select * From CENTRODECUSTO where ID<>'0000'";
// Has no Id condition, so the root is listed too when its Tipo matches.
inline constexpr auto CodigosDoTipo = "Select * From PLANODECONTAS where Tipo=:Tipo Order By Conta";

// Supplier defaults.
inline constexpr auto ArvoreDeSaidas = "Select * from PLANODECONTAS where ID<>'0000' and Tipo='SAIDAS' Order By Conta";
inline constexpr auto ArvoreDeCentros = "Select * from CENTRODECUSTO where ID<>'0000' Order By Conta";
inline constexpr auto Fornecedor = "Select Cnpj, Fantasia, RazaoSocial from Cliente where Cnpj=:Cnpj";
// The left joins keep a supplier's link even when its account or client row is missing; the joined
// columns are then null.
inline constexpr auto ContasDoFornecedor =
    "Select CPC.*,PC.Descricao,PC.Tipo,C.RazaoSocial from ClientePlanoDeContas CPC left join Cliente C on (CPC.Cnpj=C.Cnpj) "
    "left join PlanoDeContas PC on (CPC.IdPlanoDeContas=PC.Id) where CPC.Cnpj=:Cnpj ";
// PC stands for CentroDeCusto in this text, not for the chart of accounts.
inline constexpr auto CentrosDoFornecedor =
    "Select CCC.*,PC.Descricao,C.RazaoSocial  from ClienteCentroDeCusto CCC left join Cliente C on (CCC.Cnpj=C.Cnpj) left join "
    "CentroDeCusto PC on (CCC.IdCentroDeCusto=PC.Id)  where CCC.Cnpj=:Cnpj";

// Document types and units.
inline constexpr auto TiposDeConta = "Select * From ContaPagarTipoDeConta";
inline constexpr auto Unidades = "Select * from CENTRODECUSTOUNIDADE";

// Automatic posting.
inline constexpr auto Lancamentos =
    "Select LA.*, PC.Descricao DescricaoPC, PC.Conta ContaPC,CC.Descricao DescricaoCC, CC.Conta ContaCC from "
    "LancamentoAutomaticoContaECusto LA left join PlanoDeContas PC on (LA.IdPlanoDeConta=PC.ID) left join CentroDeCusto CC on "
    "(LA.IdCentroDeCusto=CC.ID)";
// Leaves out '01', the source of the copy. The rules screen builds its destination list from
// Filial and Sigla.
inline constexpr auto FiliaisParaReplicar = "Select Filial,Sigla from Filial where Filial<>'FR' and Filial<>'01'";
inline constexpr auto MetodoReplicar = "ReplicaLancamentoAutomatico";

// The server's reads for the rules.
inline constexpr auto ContaNaArvore = "Select ContaReduzida from %1 where Id=:Id";
// %1 takes the table name, which a bound parameter cannot supply. The Id condition skips the row
// being checked, so a record saved with its own Conta unchanged is not reported as repeated.
inline constexpr auto ContaRepetida = "Select Id from %1 where Conta=:Conta and Id<>:Id";
// Gives one row per use, so any row at all means the type is taken.
inline constexpr auto TipoEmUso = "Select 1 from ContaPagar where TipoDeConta=:TipoDeConta";
// Reads the columns that `NovaRegra` takes under the same names; only Filial comes from elsewhere,
// as the destination.
inline constexpr auto RegrasDaOrigem =
    "Select TipoDeLancamento, IdPlanoDeConta, NumeroDeParcelas, PrazoPrimeiraParcela, MaisDias, ContarPrimeiraParcelaAPartirDe "
    "from LancamentoAutomaticoContaECusto where Filial=:Origem order by TipoDeLancamento";
// Removes all rules of one branch, whatever their type, so it has to run before the new ones are
// inserted.
inline constexpr auto ApagaRegrasDoDestino = "Delete from LancamentoAutomaticoContaECusto where Filial=:Filial";
// Looks a rule up by branch and posting type together; the same type in another branch does not
// count.
inline constexpr auto RegraExiste =
    "Select 1 from LancamentoAutomaticoContaECusto where Filial=:Filial and TipoDeLancamento=:TipoDeLancamento";
inline constexpr auto NovaRegra =
    "Insert into LancamentoAutomaticoContaECusto (Filial,TipoDeLancamento,IdPlanoDeConta,NumeroDeParcelas,PrazoPrimeiraParcela,"
    "MaisDias,ContarPrimeiraParcelaAPartirDe) values (:Filial,:TipoDeLancamento,:IdPlanoDeConta,:NumeroDeParcelas,"
    ":PrazoPrimeiraParcela,:MaisDias,:ContarPrimeiraParcelaAPartirDe)";
// Returns a single constant column: what matters is whether a row comes back, not its value.
inline constexpr auto FilialExiste = "Select 1 from Filial where Filial=:Filial";

} // namespace cv::finance::contas
