#pragma once
// The commission road's statements, the screens' and the server's.

namespace cv::sales::consultas {

inline constexpr auto ProviderComissoes = "DataSetProvider_Comissoes";
inline constexpr auto MetodoConsulta = "ConsultaDeComissoes";
inline constexpr auto MetodoGerarRecibo = "GerarReciboPagtoComissao";
inline constexpr auto MetodoImpressao = "ImpressaoDeRCV";
inline constexpr auto MetodoMarcaImpresso = "MarcaRCVImpresso";
inline constexpr auto MetodoCancelar = "CancelarRCV";
inline constexpr auto MetodoRenumera = "RenumeraCodigosDeClientes";

inline constexpr auto TelaEmissao = "Form_ComissaoDetalhadaRecibo";
inline constexpr auto TelaImpressao = "Form_ReciboVendedorImpressao";
inline constexpr auto TelaCancelamento = "Form_ReciboVendedorCancelar";
inline constexpr auto TelaComissaoDetalhada = "Form_ComissaoDetalhada";
inline constexpr auto TelaConhecimentoPorFatura = "Form_ConhecimentoPorFatura";
inline constexpr auto TelaIndicarVendedor = "Form_IndicarVendedor";
inline constexpr auto TelaRelatorioDeClientes = "Form_RelatorioDeClientes";
inline constexpr auto TelaRelatorioDeClientesNovos = "Form_RelatorioDeClientesNovos";
inline constexpr auto TelaRelatorioDeClientesPorVendedor = "Form_RelatorioDeClientesPorVendedor";

inline constexpr auto AguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto Impresso = "DOCUMENTO IMPRESSO";
inline constexpr auto Cancelado = "CANCELADO";

// The automatic-posting rule whose account and cost centre the receipt's payable takes.
inline constexpr auto LancamentoDeComissao = "COMISSAO DE VENDEDORES";
inline constexpr auto TipoDeContaDoRecibo = "RCV";

inline constexpr auto Recibo =
    "Select RV.*,C.RazaoSocial from ReciboDeVendedor RV left join Cliente C on (RV.CnpjCpf=C.Cnpj) "
    "where RV.Filial=:Filial and RV.NumeroDoRecibo=:NumeroDoRecibo";
inline constexpr auto FaturasDoRecibo =
    "Select RVF.*, C.RazaoSocial from ReciboDeVendedorFatura RVF left join Cliente C on (RVF.CnpjSacado=C.Cnpj) "
    "where RVF.Filial=:Filial and RVF.NumeroDoRecibo=:NumeroDoRecibo order by RVF.Empresa, RVF.SerieDaFatura, RVF.Fatura";
inline constexpr auto RecibosDaFilial =
    "Select RV.*,C.RazaoSocial from ReciboDeVendedor RV left join Cliente C on (RV.CnpjCpf=C.Cnpj) where RV.Filial=:Filial ";
// The client lists: the columns, then the criterion each screen composes of bound values.
inline constexpr auto ListaDeClientes =
    "Select Filial, Cnpj, RazaoSocial, Inscricao, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From CLIENTE";
inline constexpr auto FiliaisDasListas = "Select Filial, Sigla From FILIAL order by Filial";
inline constexpr auto EstadosDasListas = "Select Uf, Estado From ESTADO order by Uf";
inline constexpr auto CidadeDaLista = "Select CodigoDaCidade From CIDADE where Uf=:P0 and Cidade=:P1";
inline constexpr auto VendedoresDaFilial = "Select Vendedor, Nome From VENDEDOR where Filial=:P0 order by Vendedor";
inline constexpr auto NomeDoVendedor = "Select Nome From VENDEDOR where Filial=:P0 and Vendedor=:P1";
inline constexpr auto ClientesDoVendedor =
    "Select CV.Filial, CV.Vendedor, CV.Cnpj, C.Inscricao, C.RazaoSocial, C.Cidade, C.Uf, CV.Comissao from CLIENTE C, CLIENTEVENDEDOR CV "
    "where (CV.Filial = :P0 and CV.Vendedor = :P1) and (C.Cnpj = CV.Cnpj) Order By CV.Filial, C.RazaoSocial";
inline constexpr auto ClientesDaFilialPorVendedor =
    "Select CV.Filial, CV.Vendedor, CV.Cnpj, C.Inscricao, C.RazaoSocial, C.Cidade, C.Uf, CV.Comissao from CLIENTE C, CLIENTEVENDEDOR CV "
    "where (CV.Filial = :P0) and (C.Cnpj = CV.Cnpj) Order By CV.Filial, CV.Vendedor, C.RazaoSocial";

inline constexpr auto ParcelasDoPagamento =
    "Select SituacaoDaDuplicata from ContaPagarDuplicata where FilialLancamento=:FilialLancamento and Controle=:Controle";

} // namespace cv::sales::consultas
