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

namespace cv::sales::descontos {

inline constexpr auto TelaDescontosAAutorizar = "Form_RelatorioDeDescontosAAutorizar";
inline constexpr auto TelaDescontosNoPeriodo = "Form_DescontosNoPeriodo";
inline constexpr auto TelaDescontoCTRC = "Form_DescontoCTRC";

// The requests waiting for an answer, only those tied to a bill, with the bill's freight.
inline constexpr auto DescontosAAutorizar =
    "Select Cnh.Controle, Cnh.FilialLancamento, Cnh.CnpjResponsavelPeloFrete, C.RazaoSocial, D.SolicitadoPor, D.AutorizadoPor, "
    "D.ValorDoDesconto, C.Condicao as Faturado_SN, D.Situacao, (Select Sum(K.FreteTotal) from CONHECIMENTO K where "
    "K.FilialLancamento=D.FilialLancamento and K.Controle=D.Controle) as TotalDoFrete From DESCONTO D, CONHECIMENTO Cnh, CLIENTE C "
    "Where (D.Cnpj=Cnh.CnpjResponsavelPeloFrete) and (Cnh.CnpjResponsavelPeloFrete=C.Cnpj) and (D.Cnpj=C.Cnpj) and "
    "(D.FilialLancamento = Cnh.FilialLancamento) and (Cnh.Controle=D.Controle) and D.Situacao = :Situacao "
    "order by D.Filial, D.Lancamento";
// The receivable instalments of the period with a discount entry, the branch that serves the
// client's city (the lowest code when several do) and the instalment's whole discount, reversed
// entries left out, whatever their date.
inline constexpr auto DescontosNoPeriodo =
    "Select Distinct CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRD.ValorDaDuplicata, CRD.Saldo, C.Cnpj, "
    "C.RazaoSocial, C.Cidade, C.Uf, Cid.CodigoDaCidade, (Select Min(CAF.Filial) from CIDADEATENDIDAPELAFILIAL CAF where "
    "CAF.CodigoDaCidade=Cid.CodigoDaCidade) as Filial, (Select Sum(CC.Credito) from CONTARECEBERDUPLICATACC CC where "
    "CC.Empresa=CRD.Empresa and CC.Fatura=CRD.Fatura and CC.SerieDaFatura=CRD.SerieDaFatura and CC.Ordem=CRD.Ordem and "
    "(CC.CodigoDeLancamento=:P1 or CC.CodigoDeLancamento=:P2) and CC.Estornado=:P0) as Desconto "
    "from CONTARECEBERDUPLICATACC CRDCC, CONTARECEBERDUPLICATA CRD, CIDADE Cid, CONTARECEBER CR, CLIENTE C where "
    "CRDCC.Empresa=CRD.Empresa and CRDCC.Fatura=CRD.Fatura and CRDCC.SerieDaFatura=CRD.SerieDaFatura and CRDCC.Ordem=CRD.Ordem and "
    "CRDCC.Empresa=CR.Empresa and CRDCC.Fatura=CR.Fatura and CRDCC.SerieDaFatura=CR.SerieDaFatura and "
    "CRD.ValorDaDuplicata<>CRD.Saldo and CRDCC.Estornado=:P0 and (CRDCC.CodigoDelancamento=:P1 or CRDCC.CodigoDelancamento=:P2) and "
    "CR.Cnpj=C.Cnpj and (CRDCC.DataDoProcessamento>=:P3 and CRDCC.DatadoProcessamento<=:P4) and (C.Uf=Cid.Uf and C.Cidade=Cid.Cidade)";
// The bill discounts of a period; the screen adds its filters, each value bound.
inline constexpr auto DescontosEmConhecimentos =
    " Select Cnh.Conhecimento As CTRC,Cnh.FilialLancamento,Cnh.FilialDestino,  Des.DataDoLancamento,Cli.RazaoSocial ,"
    "Cnh.FreteTotal As Valor_Frete,  Des.ValorDoDesconto As Desconto,Des.Observacao1,Des.Observacao2  From Desconto Des "
    "inner join Conhecimento Cnh on (Cnh.FilialLancamento=Des.FilialLancamento and Cnh.Controle=Des.Controle) "
    "inner join Cliente Cli on (Cli.Cnpj=Des.Cnpj) inner join DescontoTipo DT on (DT.Tipo=Des.TipoDeDesconto) "
    "Where Des.DataDoLancamento >=:Inicio And Des.DataDoLancamento <=:Fim";
inline constexpr auto FiltroDoTipo = " And Des.TipoDeDesconto =:Tipo";
inline constexpr auto FiltroDasFiliais = " And Cnh.FilialLancamento=:Origem And Cnh.FilialDestino =:Destino";
inline constexpr auto FiltroDoCliente = " And Des.Cnpj =:Cnpj";
inline constexpr auto TiposDoMotivo = "Select * from DescontoTipo";
inline constexpr auto FiliaisDoFiltro = "Select * from Filial";
inline constexpr auto ClienteDoFiltro = "Select * from Cliente Where Cnpj =:P0";

} // namespace cv::sales::descontos
