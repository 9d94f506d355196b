#pragma once
// The typed orders' statements, each by name: the screen sends them and the order provider takes
// back only these, so every search kind is one condition with its own parameter.

namespace cv::loads::orders::consulta {

inline constexpr auto ProviderLogisticaPedido = "DataSetProvider_LogisticaPedido";
inline constexpr auto TelaDigitarRomaneioPedido = "Form_DigitarRomaneioPedido";
inline constexpr auto TelaGerarConhecimento = "Form_GerarConhecimento";
// What a new order carries until the server numbers it.
inline constexpr auto ControleDoPedidoNovo = "NOVO PEDIDO!";
inline constexpr auto PedidoDigitado = "PEDIDO DIGITADO";

// The screen opens on no order: the session's branch and an empty control.
inline constexpr auto PedidoNenhum =
    "select * from logisticapedido where filiallancamento=:filiallancamento and controle=:controle ";
// The searches run over every branch, as the clerks look up an order wherever it was typed.
inline constexpr auto PedidosPorNumero = "Select * From LOGISTICAPEDIDO where PEDIDO=:P0 ";
inline constexpr auto PedidosPorRemetente = "Select * From LOGISTICAPEDIDO where REMETENTE=:P0 ";
inline constexpr auto PedidosPorDestinatario = "Select * From LOGISTICAPEDIDO where DESTINATARIO=:P0 ";
inline constexpr auto PedidosPorEmissao = "Select * From LOGISTICAPEDIDO where Emissao between :P0 and :P1 ";
inline constexpr auto PedidosPorSetor = "Select * From LOGISTICAPEDIDO where ChaveDoSetor=:P0 ";

inline constexpr auto ClienteCadastrado = "Select Cnpj from Cliente where Cnpj = :Cnpj ";
inline constexpr auto FantasiaDoCliente = "select Fantasia from cliente where cnpj=:cnpj";
inline constexpr auto SetorEscolhido =
    "Select Bairro, ChaveDoSetor from setor where CodigoDoSetor = :CodigoDoSetor   and CodigoDaCidade = :CodigoDaCidade   and "
    "TipoDeSetor = :TipoDeSetor ";
inline constexpr auto SetorPeloCodigo = "select chavedosetor, bairro from setor where codigodosetor = :setor ";
inline constexpr auto SetorPelaChave = "select chavedosetor, bairro from setor where chavedosetor = :setor ";

} // namespace cv::loads::orders::consulta
