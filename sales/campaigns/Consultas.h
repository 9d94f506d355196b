#pragma once
// The campaign materials' statements and names, shared by the screens and the sales server:
// every search a named statement of its provider, every value a parameter.

namespace cv::sales::consultas {

// screens (menu Form names) and the rights they carry on the server
inline constexpr auto TelaProdutoVRK = "Form_ProdutoVRK";
inline constexpr auto TelaEntradaDeMateriais = "Form_EntradaDeMateriais";
inline constexpr auto TelaAcertoSaldo = "Form_AcertoSaldo";
inline constexpr auto TelaRelatorioDeMateriais = "Form_RelatorioDeMateriais";

inline constexpr auto ProviderProdutoVRK = "DataSetProvider_ProdutoVRK";
inline constexpr auto ProviderEntradaVRK = "DataSetProvider_EntradaVRK";
inline constexpr auto NivelDosItens = "SQLDataSet_EntradaVRKItem";
inline constexpr auto MetodoConfirmarEntrada = "ConfirmarEntradaVRK";
inline constexpr auto MetodoAcertoDeSaldo = "AcertoDeSaldoVRK";

inline constexpr auto AguardandoConfirmacao = "AGUARDANDO CONFIRMACAO";
inline constexpr auto EntradaConfirmada = "ENTRADA CONFIRMADA";

// ---- the material register (DataSetProvider_ProdutoVRK, commercial server)
inline constexpr auto ProdutoNenhum = "Select * from ProdutoVRK where Filial is Null";
inline constexpr auto ProdutosPorDescricao =
    "Select * from PRODUTOVRK where DescricaoDoProduto Like :DescricaoDoProduto ESCAPE '\\' and Filial=:Filial";
inline constexpr auto ProdutoPorCodigo = "Select * from PRODUTOVRK where CodigoDoProduto=:CodigoDoProduto and Filial=:Filial";
inline constexpr auto ProdutosPorCodigoDoCliente =
    "Select * from PRODUTOVRK where CodigoDoCliente Like :CodigoDoCliente ESCAPE '\\' and Filial=:Filial";

// ---- look-ups of the entry and adjustment screens (generic provider, commercial server)
inline constexpr auto ProdutoDaEntrada =
    "Select DescricaoDoProduto,ValorUnitario from ProdutoVRK where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
inline constexpr auto ProdutoDoAcerto =
    "Select DescricaoDoProduto,ValorUnitario, Saldo from ProdutoVRK where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
inline constexpr auto FornecedoresPorNome = "Select Cnpj, RazaoSocial from CLIENTE where RazaoSocial Like :RazaSocial ESCAPE '\\'";
inline constexpr auto FornecedorPorCnpj = "Select Cnpj, RazaoSocial from CLIENTE where Cnpj=:Cnpj";

// ---- the entries (DataSetProvider_EntradaVRK, logistics server), items nested
#define CV_ENTRADAS_VRK "Select EC.*, C.RazaoSocial from EntradaVRK EC left join Cliente C on (EC.Cnpj=C.Cnpj) where EC.FilialLancamento=:FilialLancamento and "
inline constexpr auto EntradasPorNotaFiscal = CV_ENTRADAS_VRK "NotaFiscal=:NotaFiscal";
inline constexpr auto EntradasDoPeriodo = CV_ENTRADAS_VRK "DataDeEntrada>=:Inicio and DataDeEntrada<=:Fim";
inline constexpr auto EntradasAguardando = CV_ENTRADAS_VRK "Situacao=:Situacao";
#undef CV_ENTRADAS_VRK
inline constexpr auto ItensDaEntrada =
    "Select * from EntradaVRKItem where FilialLancamento=:FilialLancamento and Controle=:Controle Order by Item";

// ---- what the server reads and writes
inline constexpr auto EntradaGravada = "Select Situacao, Cnpj, DataDeEntrada, NotaFiscal from EntradaVRK where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto ItensGravados =
    "Select Item, Filial, CodigoDoProduto, Quantidade from EntradaVRKItem where FilialLancamento=:FilialLancamento and Controle=:Controle Order by Item";
inline constexpr auto SaldoDoProduto = "Select Saldo from ProdutoVRK where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
inline constexpr auto SomaSaldo =
    "Update ProdutoVRK set Saldo=COALESCE(Saldo,0)+:Quantidade where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
inline constexpr auto NovoMovimento =
    "Insert into MovimentoDeMateriaisVRK (FilialLancamento, Controle, Cnpj, TipoDeMovimento, DataDeEntrada, DataDoMovimento, Filial, "
    "CodigoDoProduto, Entrada, Saida, Saldo, FilialControle, ControleControle, Observacao, Usuario) values (:FilialLancamento, :Controle, "
    ":Cnpj, :TipoDeMovimento, :DataDeEntrada, :DataDoMovimento, :Filial, :CodigoDoProduto, :Entrada, :Saida, :Saldo, :FilialControle, "
    ":ControleControle, :Observacao, :Usuario)";
inline constexpr auto ConfirmaEntrada =
    "Update EntradaVRK set Situacao=:Situacao where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto ItemRepetido =
    "Select Count(*) from EntradaVRKItem where FilialLancamento=:FilialLancamento and Controle=:Controle and CodigoDoProduto=:CodigoDoProduto";

// ---- the movement report (generic provider, commercial server): every branch of the period;
// the end is the last millisecond of the last day, so a movement stamped that afternoon is listed
inline constexpr auto MovimentoDoPeriodo =
    "Select MMC.*,C.RazaoSocial, P.DescricaoDoProduto  from MovimentoDeMateriaisVRK MMC left join Cliente C on (MMC.Cnpj=C.Cnpj)  "
    "left join ProdutoVRK P on (MMC.Filial=P.Filial and MMC.CodigoDoProduto=P.CodigoDoProduto)  where MMC.DataDoMovimento>=:Inicio and "
    "DataDoMovimento<=:Fim Order by MMC.FilialLancamento,MMC.Controle ";

} // namespace cv::sales::consultas
