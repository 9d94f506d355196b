/*
 * Gives the SQL of the print screens as constants; nothing here opens a query. A caller picks a
 * statement, binds its named parameters and reads the columns back by name. Parameter names differ
 * between statements that look alike, so the names to bind are those of the chosen text. The three
 * invoice lists return the same seven columns, so one grid can show the result of each.
 */
#pragma once
// The statements of the invoice, duplicata and label print screens. The invoice lists name each
// invoice once (no join to its instalments, which only repeated the row per instalment) and
// leave cancelled invoices out.

namespace cv::billing::consultas::impressaoDeFaturas {

// The left join keeps an invoice whose Cnpj has no client row, with RazaoSocial null. Invoices of
// value zero are left out here, unlike in the two lists below.
inline constexpr auto NaoImpressos =
    "Select Fat.Empresa,Fat.Fatura, Fat.SerieDaFatura, Fat.ValorDaFatura, Fat.NumeroDoLote, Fat.SituacaoImpressao, Cli.RazaoSocial "
    "From CONTARECEBER Fat left join CLIENTE Cli on (Fat.Cnpj=Cli.Cnpj) where Fat.Empresa=:Empresa and "
    "Fat.SituacaoImpressao=:SituacaoImpressao and Fat.ValorDaFatura<>0 and Fat.SituacaoDaFatura<>:Cancelada order by Fat.Fatura ";
// P2 and P3 are both inclusive, so giving the same number twice finds that one invoice. P4 is the
// cancelled status. Repeating the Cnpj match in the where clause drops invoices without a client,
// in spite of the left join.
inline constexpr auto FaturasPorNumero =
    "Select Fat.Empresa,Fat.Fatura, Fat.SerieDaFatura, Fat.ValorDaFatura, Fat.NumeroDoLote, Fat.SituacaoImpressao, Cli.RazaoSocial "
    "From CONTARECEBER Fat left join CLIENTE Cli on (Fat.Cnpj=Cli.Cnpj) where ((Fat.Empresa=:P0 and Fat.SerieDaFatura=:P1 and "
    "Fat.Fatura >=:P2 and Fat.Fatura <=:P3) and (Fat.Cnpj=Cli.Cnpj)) and Fat.SituacaoDaFatura<>:P4 order by Fat.Fatura ";
// Not limited by company or series: the batch number alone selects. P1 is the cancelled status
// here, where the list by number uses P4.
inline constexpr auto FaturasPorLote =
    "Select Fat.Empresa,Fat.Fatura, Fat.SerieDaFatura, Fat.ValorDaFatura, Fat.NumeroDoLote, Fat.SituacaoImpressao, Cli.RazaoSocial "
    "From CONTARECEBER Fat, CLIENTE Cli where ((Fat.NumeroDoLote=:P0) and (Fat.Cnpj=Cli.Cnpj)) and Fat.SituacaoDaFatura<>:P1 "
    "order by Fat.Fatura ";
inline constexpr auto FormularioDaFilial =
    "Select Serie, CodigoDoFormulario From FORMULARIOSERIEFILIAL where Filial=:Filial and TipoDeFormulario='FATURA'";
inline constexpr auto Contas = "Select CodigoDaConta,Descricao,ImpReciboNaFatura from ContaBancaria";

// Its parameters begin at P2. Company and series are not conditions, so a number used in several
// of them brings a row for each.
inline constexpr auto Duplicatas =
    "Select Fat.Emissao,Fat.Empresa,Fat.Fatura, Fat.SerieDaFatura, Fat.ValorDaFatura, Fat.NumeroDoLote, Fat.SituacaoImpressao, "
    "Cli.RazaoSocial From CONTARECEBER Fat, CLIENTE Cli where ((Fat.Fatura >=:P2 and Fat.Fatura <=:P3) and (Fat.Cnpj=Cli.Cnpj)) "
    "and Fat.SituacaoDaFatura<>:P4 order by Fat.Fatura ";

// Takes P0 to P3 and no status parameter, unlike the invoice list by number. Fat.Cnpj is selected
// as well, and it is the key EnderecoDeCobranca needs for the address.
inline constexpr auto EtiquetasPorNumero =
    "Select Fat.Cnpj, Fat.Empresa,Fat.Fatura, Fat.SerieDaFatura, Fat.ValorDaFatura, Fat.NumeroDoLote, Fat.SituacaoImpressao, "
    "Cli.RazaoSocial From CONTARECEBER Fat, CLIENTE Cli where ((Fat.Empresa=:P0 and Fat.SerieDaFatura=:P1 and Fat.Fatura >=:P2 "
    "and Fat.Fatura <=:P3) and (Fat.Cnpj=Cli.Cnpj))";
inline constexpr auto EtiquetasPorLote =
    "Select Fat.Cnpj, Fat.Empresa,Fat.Fatura, Fat.SerieDaFatura, Fat.ValorDaFatura, Fat.NumeroDoLote, Fat.SituacaoImpressao, "
    "Cli.RazaoSocial From CONTARECEBER Fat, CLIENTE Cli where ((Fat.NumeroDoLote=:P0) and (Fat.Cnpj=Cli.Cnpj))";
inline constexpr auto Lotes = "Select * From FATURAMENTOLOTE";
inline constexpr auto EnderecoDeCobranca =
    "Select RazaoSocial, CobTipoDeEndereco,CobEndereco,CobNumero,CobBairro,CobCidade,CobUf,CobCep from CLIENTE where Cnpj=:P0";
inline constexpr auto FormulariosDeEtiquetasParaFaturas =
    "Select CodigoDoFormulario, Descricao From FORMULARIOCODIGO where TipoDeFormulario='ETIQUETAS PARA FATURAS'";
inline constexpr auto FormulariosDeEtiquetasDaEmpresa =
    "Select CodigoDoFormulario, Descricao From FORMULARIOCODIGO where TipoDeFormulario='ETIQUETAS DA EMPRESA'";
// The comma join drops a branch without a matching company. The company gives the name and the
// branch gives the address.
inline constexpr auto Filiais =
    "Select Emp.RazaoSocial, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, Fil.Uf, Fil.Cep From EMPRESA Emp, "
    "FILIAL Fil where Emp.Empresa=Fil.Empresa and Fil.Filial <> 'FR'";

} // namespace cv::billing::consultas::impressaoDeFaturas
