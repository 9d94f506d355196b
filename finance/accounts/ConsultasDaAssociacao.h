/*
 * Holds the SQL texts and names for linking a branch's operations to chart accounts and for
 * sharing each link among cost centres. A link is identified by Filial, Conta and Sistema
 * together, and its cost-centre rows repeat those three values. In both tables Conta holds an
 * account's Id, not its printed code.
 */
#pragma once
// The named statements of the operation accounts ("Associação de Contas ao Centro de Custo"):
// the links of a branch's operations to chart accounts, with their cost-centre apportionment.

namespace cv::finance::contas::associacao {

inline constexpr auto ProviderContaPagarConta = "DataSetProvider_ContaPagarConta";
inline constexpr auto TelaContaCentroDeCusto = "Form_ContaCentroDeCusto";
inline constexpr auto MetodoInsereConta = "InsereConta";
inline constexpr auto CentrosDaAssociacao = "SQLDataSet_ContaPagarContaCentroDeCusto";

// PC.Conta is renamed ContaPC because CPC.* already brings a Conta. The text ends inside its where
// clause so that `DaFilial` can be appended.
inline constexpr auto Associacoes =
    "Select F.Sigla,CPC.*,PC.Conta as ContaPC,PC.ContaReduzida,PC.Descricao from CONTAPAGARCONTA CPC, FILIAL F, PLANODECONTAS PC "
    "where CPC.Filial=F.Filial and CPC.Conta=PC.Id";
// Starts with " and", so it only works after a text that already has a where.
inline constexpr auto DaFilial = " and CPC.Filial=:P0";
// The left join keeps an apportionment row whose cost centre is not found, with null descriptions.
inline constexpr auto CentrosDaConta =
    "Select CCC.*, CC.Conta as ContaCC, CC.ContaReduzida, CC.Descricao from ContaPagarContaCentroDeCusto CCC left join "
    "CentroDeCusto CC on (CCC.CentroDeCusto=CC.Id) where CCC.Filial=:Filial and CCC.Conta=:Conta and CCC.Sistema=:Sistema";
// Sum over no rows gives null, not 0.
inline constexpr auto SomaDosPercentuais =
    "Select Sum(Percentual) from ContaPagarContaCentroDeCusto where Filial=:P0 and Conta=:P1 and Sistema=:P2";
inline constexpr auto Filiais = "Select Filial,Sigla from FILIAL where Filial<>:P0";
inline constexpr auto ContasDosBancos =
    "Select CodigoDaConta, Descricao, Banco, DigitoDoBanco, Agencia, DigitoDaAgencia, ContaCorrente, DigitoDaContaCorrente From "
    "CONTABANCARIA where Tipo='BANCO'";
inline constexpr auto ContaEscolhida = "Select Id,Conta,ContaReduzida,Descricao from PLANODECONTAS where Id=:P0";
inline constexpr auto CentroEscolhido = "Select Conta,ContaReduzida,Descricao from CENTRODECUSTO where Id=:P0";

// The copy (server).
inline constexpr auto FiliaisDeDestino = "Select Filial from FILIAL where Filial<>'FR' and Filial<>:Filial order by Filial";
inline constexpr auto ExisteFilial = "Select Count(*) from FILIAL where Filial=:Filial";
inline constexpr auto ExisteAssociacao = "Select Count(*) from ContaPagarConta where Filial=:Filial and Conta=:Conta and Sistema=:Sistema";
inline constexpr auto CentrosGuardados =
    "Select CentroDeCusto, Percentual from ContaPagarContaCentroDeCusto where Filial=:Filial and Conta=:Conta and Sistema=:Sistema "
    "order by CentroDeCusto";
inline constexpr auto NovaAssociacao = "Insert into ContaPagarConta (Filial, Conta, Sistema) values (:Filial, :Conta, :Sistema)";
// Runs once per cost centre, with the values that `CentrosGuardados` reads.
inline constexpr auto NovoCentro =
    "Insert into ContaPagarContaCentroDeCusto (Filial, Conta, Sistema, CentroDeCusto, Percentual) values (:Filial, :Conta, :Sistema, "
    ":CentroDeCusto, :Percentual)";

} // namespace cv::finance::contas::associacao
