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
inline constexpr auto ParcelasDoPagamento =
    "Select SituacaoDaDuplicata from ContaPagarDuplicata where FilialLancamento=:FilialLancamento and Controle=:Controle";

} // namespace cv::sales::consultas
