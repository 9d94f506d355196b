/*
 * Builds the pickup screen's SQL as compile-time constants with named parameters, so values are
 * bound rather than joined into the text. The four searches expand one macro and so return the
 * same nine columns in the same order, whichever party they join on. The other texts fetch what
 * hangs on an order found that way, or look up clients, series and branches. FilialLancamento and
 * Controle of a search row are the keys the order's detail texts take.
 */
#pragma once
// The SQL texts of the pickup query screen. The period runs from :Inicio to the day before
// :DiaSeguinte so orders of the last day count whatever time their Pedido carries.

namespace cv::pickups::consulta {

// parte must be a string literal, since only adjacent literals are glued together. The inner join
// drops an order whose CNPJ in that column has no Cliente row.
#define CV_RESULTADO_DA_CONSULTA(parte)                                                                                      \
    "Select Col.FilialLancamento, Col.Controle, Col.FilialOrigem, Col.Coleta, Col.Pedido, Col.PedidoDataHora, "            \
    "Col.DataDaColeta, Col.Usuario, Cli.RazaoSocial From Coleta Col inner join Cliente Cli on (Col." parte "=Cli.Cnpj) "

inline constexpr auto ConsultaPorNumero =
    CV_RESULTADO_DA_CONSULTA("CnpjRemetente") "where Col.FilialLancamento=:FilialLancamento and Col.Coleta=:Coleta";
// With :Inicio 1 March and :DiaSeguinte 1 April, an order stamped 31 March 18:40 is in and one of
// 1 April 00:00 is out.
inline constexpr auto ConsultaPorPeriodo =
    CV_RESULTADO_DA_CONSULTA("CnpjRemetente") "where Col.FilialLancamento=:FilialLancamento and Col.Pedido>=:Inicio and "
    "Col.Pedido<:DiaSeguinte Order By Col.Coleta";
inline constexpr auto ConsultaPorRemetente =
    CV_RESULTADO_DA_CONSULTA("CnpjRemetente") "where Col.FilialLancamento=:FilialLancamento and Col.Pedido>=:Inicio and "
    "Col.Pedido<:DiaSeguinte and Col.CnpjRemetente=:Cnpj Order By Col.Coleta";
// Joins on the column it filters, so RazaoSocial here is the consignee's name, where the other
// searches give the sender's.
inline constexpr auto ConsultaPorDestinatario =
    CV_RESULTADO_DA_CONSULTA("CnpjDestinatario") "where Col.FilialLancamento=:FilialLancamento and Col.Pedido>=:Inicio and "
    "Col.Pedido<:DiaSeguinte and Col.CnpjDestinatario=:Cnpj Order By Col.Coleta";

#undef CV_RESULTADO_DA_CONSULTA

inline constexpr auto OrdemDaConsulta = "Select * From Coleta where FilialLancamento=:P0 and Controle=:P1";

inline constexpr auto ParteDaConsulta =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep "
    "From Cliente where Cnpj=:Cnpj";

// Clients by the start of a name; the column comes from the screen's fixed list, never typed.
inline constexpr auto ClientesPorFantasia =
    "Select Cnpj, Fantasia, RazaoSocial From Cliente where Fantasia Like :Texto ESCAPE '\\' Order By Fantasia";
// The doubled backslash is C++ spelling for a single one. A literal % or _ in :Texto needs a
// backslash before it, and the text must bring its own closing %: the start "A_B" is bound as
// "A\_B%".
inline constexpr auto ClientesPorRazaoSocial =
    "Select Cnpj, Fantasia, RazaoSocial From Cliente where RazaoSocial Like :Texto ESCAPE '\\' Order By RazaoSocial";

inline constexpr auto NomeDoClienteDaConsulta = "Select Fantasia, RazaoSocial From Cliente where Cnpj=:Cnpj";

// The left join keeps a document whose consignee has no Cliente row, with a null RazaoSocial; a
// link without its Conhecimento is dropped.
inline constexpr auto ConhecimentosDaColeta =
    "Select Con.Conhecimento, Con.DataDeEmissao, Con.FreteTotal, Des.RazaoSocial From ConhecimentoColeta CC "
    "inner join Conhecimento Con on (Con.FilialLancamento=CC.FilialLancamento and Con.Controle=CC.Controle) "
    "left join Cliente Des on (Con.CnpjDestinatario=Des.Cnpj) "
    "where CC.FilialLancamentoColeta=:FilialLancamento and CC.ControleColeta=:Controle Order By Con.Conhecimento";

// Reads RelacaoDeEntrega, which comes with the delivery lists.
inline constexpr auto RelacoesDaColeta =
    "Select REC.Filial, REC.Serie, REC.RelacaoDeEntrega, RE.Emissao, RE.Placa, RE.Motorista, RE.Proprietario, "
    "Mot.Nome as NomeMotorista, Pro.Nome as NomeProprietario From RelacaoDeEntregaColeta REC "
    "left join RelacaoDeEntrega RE on (RE.Filial=REC.Filial and RE.Serie=REC.Serie and RE.RelacaoDeEntrega=REC.RelacaoDeEntrega) "
    "left join MotoristaProprietario Mot on (Mot.CnpjCpf=RE.Motorista) "
    "left join MotoristaProprietario Pro on (Pro.CnpjCpf=RE.Proprietario) "
    "where REC.FilialLancamento=:FilialLancamento and REC.Controle=:Controle Order By REC.Filial, REC.RelacaoDeEntrega";

inline constexpr auto SerieDeColetaDaFilial =
    "Select Serie, CodigoDoFormulario From FormularioSerieFilial where Filial=:Filial and TipoDeFormulario='COLETA' "
    "Order By Serie";

inline constexpr auto OutrasFiliais = "Select Filial, Sigla From Filial where Filial<>:Filial Order By Filial";

// Every text above that today's schema holds (the delivery lists' come later).
inline constexpr const char *TodasDaColetaConsulta[] = {
    ConsultaPorNumero, ConsultaPorPeriodo, ConsultaPorRemetente, ConsultaPorDestinatario, OrdemDaConsulta, ParteDaConsulta,
    ClientesPorFantasia, ClientesPorRazaoSocial, NomeDoClienteDaConsulta, ConhecimentosDaColeta, SerieDeColetaDaFilial, OutrasFiliais,
};

} // namespace cv::pickups::consulta
