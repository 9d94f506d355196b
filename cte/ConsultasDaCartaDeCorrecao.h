#pragma once
// The statements of the CT-e correction letters: the letters list the screen sends to
// DataSetProvider_CCe as command text, its items, the CT-e of a new letter, the correctable
// fields, the corrections a letter carries and the print's reads.

namespace cv::cte {

inline constexpr auto ProviderCCe = "DataSetProvider_CCe";
inline constexpr auto TelaCartaDeCorrecao = "Form_CartaDeCorrecaoCTe";
inline constexpr auto CampoDosItensDaCCe = "SQLDataSet_CCeItens";

namespace consulta {

// The letters with what they show of their CT-e; the status text of the letter's code. What
// comes from the CT-e and its clients is computed (Coalesce), so a letter's delta never carries
// columns of those tables, whose own write rules would judge it.
inline constexpr auto CartasDeCorrecao =
    "Select CC.*,Coalesce(Rem.RazaoSocial, Null) RazaoSocialRem, Coalesce(Des.RazaoSocial, Null) RazaoSocialDes, "
    "Coalesce(C.FreteTotal, Null) FreteTotal, Coalesce(C.DataDeEmissao, Null) DataDeEmissao, Coalesce(C.XML_CTe, Null) XML_CTe, "
    "Coalesce(C.Conhecimento, Null) Conhecimento, SEC.DescricaoDoErro DescricaoDoErroCCe, SEC.ReEnvia, "
    "Coalesce(C.DACTE, Null) DACTE from ConhecimentoCartaDeCorrecao CC "
    "left join Conhecimento C on (C.FilialLancamento=CC.FilialLancamento and C.Controle=CC.Controle) "
    "left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) ";
inline constexpr auto CodigoDaCartaVazio =
    "left join SpedErros SEC on (CC.CodigoDoErroCCe=SEC.CodigoDoErro and SEC.Sped='CT-e') where CC.Filiallancamento is Null ";
inline constexpr auto CodigoDaCarta = "left join SpedErros SEC on (CC.CodigoDoErroCCe=SEC.CodigoDoErro and (SEC.Sped=:Sped1 or SEC.Sped=:Sped2)) ";
inline constexpr auto CartasPorCTe =
    " where C.FilialLancamento=:FilialLancamento and C.SerieDoConhecimento=:SerieDoConhecimento and C.Conhecimento=:Conhecimento";
inline constexpr auto CartasPorDacte = " where C.Dacte=:Dacte ";
// rows of one CT-e come in letter order
inline constexpr auto OrdemDasCartas = " order by CC.Lote";

inline constexpr auto ItensDaCarta =
    "Select FilialLancamento, Controle, Lote, OrdemDeAlteracao, Codigo, NovoValor, Descricao from ConhecimentoCartaDeCorrecaoItens "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle and Lote=:Lote order by OrdemDeAlteracao";

inline constexpr auto CTeDaCarta =
    "Select C.Conhecimento,C.FilialLancamento,C.Controle, Rem.RazaoSocial RazaoSocialRem, Des.RazaoSocial RazaoSocialDes, "
    "C.FreteTotal,C.DataDeEmissao,C.CodigoDoErroCte, SE.DescricaoDoErro, C.XML_CTe from Conhecimento C "
    "left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) "
    "left join SpedErros SE on (C.CodigoDoErroCte=SE.CodigoDoErro and SE.Sped='CT-e') where C.DACTE=:DACTE";

inline constexpr auto CamposCorrigiveis = "Select Codigo,Descricao from CamposPermitidosCCe where Sped='CT-e'";

// Every letter's corrections of the CT-e; a letter without items gives one empty row. Items of
// equal order come in letter order.
inline constexpr auto CorrecoesDoCTe =
    "Select CCC.FilialLancamento,CCC.Controle,CCC.Lote,CCCI.OrdemDeAlteracao,CCCI.Codigo,CCCI.NovoValor,CP.GrupoXMLCTe,"
    "CP.CampoAlterado,CP.Descricao  from ConhecimentoCartaDeCorrecao CCC  left join ConhecimentoCartaDeCorrecaoItens CCCI on "
    "(CCC.FilialLancamento=CCCI.FilialLancamento and CCC.Controle=CCCI.Controle and CCC.Lote=CCCI.Lote)  left join "
    "CamposPermitidosCCe CP on (CCCI.Codigo=CP.Codigo and CP.Sped='CT-e')   where CCC.FilialLancamento=:FilialLancamento and "
    "CCC.Controle=:Controle order by CCCI.OrdemDeAlteracao, CCC.Lote";

inline constexpr auto XmlDaUltimaCarta =
    "Select XMLCCe from ConhecimentoCartaDeCorrecao where  FilialLancamento=:FilialLancamento and Controle=:Controle "
    "order by Lote desc LIMIT 1";
inline constexpr auto FilialDaCarta =
    "Select Cnpj,Inscricao,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep,Fone from Filial where Filial=:Filial";

} // namespace consulta

// Every statement above, for the test that prepares them on both engines.
inline constexpr const char *ConsultasDaCartaDeCorrecao[] = {
    consulta::CamposCorrigiveis, consulta::ItensDaCarta, consulta::CTeDaCarta, consulta::CorrecoesDoCTe,
    consulta::XmlDaUltimaCarta, consulta::FilialDaCarta};

} // namespace cv::cte
