#pragma once
// The discount register's statements, the screens' and the server's. The lists take the state
// as a bound value, never spliced into the text.

namespace cv::sales::descontos {

inline constexpr auto ProviderCadastroDesconto = "DataSetProvider_CadastroDesconto";
inline constexpr auto ProviderTipoDeDesconto = "DataSetProvider_TipoDeDesconto";
inline constexpr auto NivelDoHistorico = "SQLDataSet_CadastroDescontoHst";

inline constexpr auto TelaCadastro = "Form_CadastroDeDescontos";
inline constexpr auto TelaAutorizar = "Form_CadastroDeDescontosAutorizar";
inline constexpr auto TelaTipos = "Form_TipoDeDescontos";

inline constexpr auto TipoPadrao = "001";
// "050" and below are the system's types
inline constexpr int UltimoTipoDoSistema = 50;

inline constexpr auto DescontosNaSituacao =
    "Select Des.* ,Cli.RazaoSocial  From DESCONTO Des, CLIENTE Cli where (Des.Situacao = :Situacao) and (Des.Cnpj=Cli.Cnpj)";
inline constexpr auto HistoricoDoDesconto =
    "Select * From DescontoHistorico where Filial=:Filial and Lancamento=:Lancamento order by Linha";
inline constexpr auto TiposDeDesconto = "Select * From DESCONTOTIPO";
inline constexpr auto MaiorTipo = "Select Max(Tipo) as Tipo From DESCONTOTIPO";

inline constexpr auto ConhecimentoDoDesconto =
    "Select FilialLancamento, Controle, CnpjResponsavelPeloFrete, FreteTotal From CONHECIMENTO where FilialOrigem=:P0 and "
    "SerieDoConhecimento=:P1 and Conhecimento=:P2";
inline constexpr auto FaturaDoConhecimento =
    "Select Empresa,Fatura,SerieDaFatura from ContaReceberConhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto TotalDeDescontos =
    "Select Sum(Saldo) TotalDesconto from Desconto where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao<>:Situacao";
inline constexpr auto ConhecimentoMostrado =
    "Select FreteTotal, FilialOrigem, SerieDoConhecimento, Conhecimento, DataDeEmissao From CONHECIMENTO where FilialLancamento=:P0 and "
    "Controle=:P1";
inline constexpr auto FaturaMostrada =
    "Select Empresa,SerieDaFatura,Fatura From CONTARECEBERCONHECIMENTO where FilialLancamento=:P0 and Controle=:P1";
inline constexpr auto NomeDoCliente = "Select RazaoSocial From CLIENTE where Cnpj=:Cnpj";

// The server's reads: the stored discount under its lock, the bill with its payer, and the open
// total of the bill's other discounts.
inline constexpr auto DescontoGuardado =
    "Select Situacao, ValorDoDesconto, FilialLancamento, Controle, Cnpj, Empresa, Fatura, SerieDaFatura From Desconto where "
    "Filial=:Filial and Lancamento=:Lancamento";
inline constexpr auto FreteDoConhecimento =
    "Select FreteTotal, CnpjResponsavelPeloFrete From CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto OutrosDescontosDoConhecimento =
    "Select Sum(Saldo) From Desconto where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao<>:Situacao and "
    "not (Filial=:Filial and Lancamento=:Lancamento)";

} // namespace cv::sales::descontos
