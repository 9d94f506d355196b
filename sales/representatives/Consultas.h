#pragma once
// The statements of the representatives, their shipments and ranking: the screens' and the
// server's. Names and dates travel bound, never spliced into the text.

namespace cv::sales::representantes {

inline constexpr auto ProviderRepresentante = "DataSetProvider_Representante";
inline constexpr auto ProviderRepresentado = "DataSetProvider_Representado";
inline constexpr auto MetodoDeleta = "DeletaRepresentante";

inline constexpr auto TelaCadastro = "Form_RepresentadesCadastro";
inline constexpr auto TelaEmbarques = "Form_Conhecimento_Representante";
inline constexpr auto TelaRanking = "Form_Representate_Ranking";

// The representatives, once each however many firms they represent. The representative's key
// comes first so that a new one is written into ClienteRepresentante, not into the client
// register; the second CNPJ is an expression, so the row the server completes is its own row.
#define CV_REPRESENTANTES_CAMPOS                                                                                            \
    "Select Distinct R.CnpjRepresentante, C.Cnpj, C.RazaoSocial, C.Inscricao, C.Fantasia, C.TipoDeEndereco, C.Endereco, "   \
    "C.Numero, C.Bairro, C.Cidade, C.Uf, C.Cep, R.CnpjRepresentante || '' as CnpjRepresentado From ClienteRepresentante R, " \
    "Cliente C Where R.CnpjRepresentante=C.Cnpj"
inline constexpr auto RepresentantesNenhum = CV_REPRESENTANTES_CAMPOS " and C.Cnpj is Null Order By C.RazaoSocial";
inline constexpr auto RepresentantesTodos = CV_REPRESENTANTES_CAMPOS " Order By C.RazaoSocial";
inline constexpr auto RepresentantesPorNome = CV_REPRESENTANTES_CAMPOS " and C.RazaoSocial like :RazaoSocial Order By C.RazaoSocial";
#undef CV_REPRESENTANTES_CAMPOS

inline constexpr auto Representados =
    "Select R.CnpjRepresentante, R.CnpjRepresentado, R.FilialDestino, C.Cnpj, C.RazaoSocial, C.Inscricao, C.Fantasia, "
    "C.TipoDeEndereco, C.Endereco, C.Numero, C.Bairro, C.Cidade, C.Uf, C.Cep From ClienteRepresentante R, Cliente C Where "
    "R.CnpjRepresentante=:CnpjRepresentante and R.CnpjRepresentado=C.Cnpj";
inline constexpr auto NomeDoCliente = "Select RazaoSocial from CLIENTE where Cnpj=:P0";

// The printed list: every pair with both parties and one commercial telephone of each (the first
// by number: a party with two would print its line twice). Ordered by the representative's name
// and then its key, so two representatives of one name never interleave.
#define CV_LISTA_DE_REPRESENTANTES                                                                                          \
    "Select  CT.RazaoSocial as RazaoSocialRepresentante, CR.CnpjRepresentante, CT.TipoDeEndereco as TipoDeEnderecoRepresentante, " \
    "CT.Endereco as EnderecoRepresentante, CT.Numero as NumeroRepresentante, CT.Cidade as CidadeRepresentante, "            \
    "CT.Uf as UfRepresentante, CCT.Nome as ContatoRepresentante, CCT.Contato as FoneRepresentante, "                        \
    "CD.RazaoSocial as RazaoSocialRepresentado, CR.CnpjRepresentado, CD.TipoDeEndereco as TipoDeEnderecoRepresentado, "     \
    "CD.Endereco as EnderecoRepresentado, CD.Numero as NumeroRepresentado, CD.Cidade as CidadeRepresentado, "               \
    "CD.Uf as UfRepresentado, CCD.Nome as ContatoRepresentado, CCD.Contato as FoneRepresentado, CR.FilialDestino "           \
    "From ClienteRepresentante CR "                                                                                         \
    "Left Join Cliente CT On (CT.Cnpj=CR.CnpjRepresentante) "                                                               \
    "Left Join Cliente CD On (CD.Cnpj=CR.CnpjRepresentado) "                                                                \
    "Left Join ClienteContato CCT On (CCT.Cnpj=CR.CnpjRepresentante and CCT.TipoDeContato='TELEFONE COMERCIAL' and "        \
    "CCT.Contato=(Select Min(X.Contato) from ClienteContato X where X.Cnpj=CR.CnpjRepresentante and "                    \
    "X.TipoDeContato='TELEFONE COMERCIAL')) "                                                                              \
    "Left Join ClienteContato CCD On (CCD.Cnpj=CR.CnpjRepresentado and CCD.TipoDeContato='TELEFONE COMERCIAL' and "         \
    "CCD.Contato=(Select Min(Y.Contato) from ClienteContato Y where Y.Cnpj=CR.CnpjRepresentado and "                     \
    "Y.TipoDeContato='TELEFONE COMERCIAL'))"
inline constexpr auto ListaDeUmRepresentante =
    CV_LISTA_DE_REPRESENTANTES " where CR.CnpjRepresentante=:CnpjRepresentante Order by CT.RazaoSocial, CR.CnpjRepresentante, CD.RazaoSocial";
inline constexpr auto ListaDeTodos = CV_LISTA_DE_REPRESENTANTES " Order by CT.RazaoSocial, CR.CnpjRepresentante, CD.RazaoSocial";
#undef CV_LISTA_DE_REPRESENTANTES

// What DeletaRepresentante removes: every pair of the representative.
inline constexpr auto ExisteRepresentante = "Select Count(*) from ClienteRepresentante where CnpjRepresentante=:Cnpj";
inline constexpr auto ApagaRepresentante = "Delete from ClienteRepresentante where CnpjRepresentante=:Cnpj";

// A bill belongs to a representative when its sender and one represented firm share the first
// ten characters of the CNPJ (the company root of a formatted CNPJ); the shipments and the ranking
// both say it with this one condition.
#define CV_CONHECIMENTO_DO_REPRESENTANTE "(Substr(Cnh.CnpjRemetente,1,10)=Substr(Rep.CnpjRepresentado,1,10))"

// The ranking: one row per representative by falling freight, only bills whose consignee is a
// client; equal freights by the representative's name.
inline constexpr auto RankingDosRepresentantes =
    "Select Rep.CnpjRepresentante, RNome.RazaoSocial, Sum(Cnh.FreteTotal) as Frete,  Count(*) as Conhecimentos, "
    "'00.00' as Percentual From Conhecimento Cnh,ClienteRepresentante Rep, Cliente Des, Cliente RNome Where  "
    "( Cnh.DataDeEmissao >=:DataInicial and Cnh.DataDeEmissao <=:DataFinal) and (Cnh.CnpjDestinatario=Des.Cnpj) and "
    "(RNome.Cnpj=Rep.CnpjRepresentante) And " CV_CONHECIMENTO_DO_REPRESENTANTE
    " Group By Rep.CnpjRepresentante, RNome.RazaoSocial Order By Frete  Desc, RNome.RazaoSocial";

// The shipments: one row per bill and representative, repeated rows dropped.
#define CV_EMBARQUES                                                                                                         \
    "Select  distinct Cnh.FilialLancamento, Cnh.Controle, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.Volumes, "          \
    "Cnh.FreteValor, Cnh.Peso, Cnh.DataDeEmissao, NomeRep.Cnpj, NomeRep.RazaoSocial as RazaoSocialRepresentante, "          \
    "NomeRep.TipoDeEndereco, NomeRep.Endereco, NomeRep.Numero, NomeRep.Bairro, NomeRep.Cidade, NomeRep.Uf, NomeRep.Cep, "   \
    "Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, Cnh.DataDeEntrega From Conhecimento Cnh, "              \
    "ClienteRepresentante Rep, Cliente NomeRep, Cliente Rem, Cliente Des Where " CV_CONHECIMENTO_DO_REPRESENTANTE           \
    " and Rep.CnpjRepresentante=NomeRep.Cnpj and Cnh.CnpjRemetente=Rem.Cnpj and Cnh.CnpjDestinatario=Des.Cnpj and "         \
    "Cnh.DataDeEmissao>=:DataInicial and Cnh.DataDeEmissao<=:DataFinal"
inline constexpr auto EmbarquesDeTodos =
    CV_EMBARQUES " Order By NomeRep.RazaoSocial, Rem.RazaoSocial, Des.RazaoSocial, Cnh.DataDeEmissao, Cnh.Controle";
inline constexpr auto EmbarquesDeUm = CV_EMBARQUES "  and Rep.CnpjRepresentante=:CnpjRepresentante "
                                                   " Order By NomeRep.RazaoSocial, Rem.RazaoSocial, Des.RazaoSocial, Cnh.DataDeEmissao, Cnh.Controle";
#undef CV_EMBARQUES
#undef CV_CONHECIMENTO_DO_REPRESENTANTE

inline constexpr auto NotasDoConhecimento =
    "Select FilialLancamento,Controle,NotaFiscal,Volumes,Peso,ValorDaNota  From ConhecimentoNotaFiscal where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle Order By NotaFiscal";
inline constexpr auto OcorrenciasDoConhecimento =
    "Select CodigoDaOcorrencia from ConhecimentoOcorrencia where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto EhRepresentante = "Select Count(*) from ClienteRepresentante where CnpjRepresentante=:CnpjRepresentante";

inline constexpr auto TelaVisitas = "Form_RelatorioDeVisitas";
inline constexpr auto TelaTabelaGeral = "Form_RelTabelaGeral";
inline constexpr auto TelaGrupoReajuste = "Form_GrupoReajuste";

// The visits of a period in date order; the visitor pattern (escaped, with its "%") and the
// company root are bound values.
inline constexpr auto Visitantes = "Select Distinct Visitante From ClienteVisita Order By Visitante";
#define CV_VISITAS                                                                                                   \
    " Select Cli.RazaoSocial, Vis.Data, Vis.Visitante, Vis.Visitado, Vis.Assunto, Vis.Observacaoes  From  ClienteVisita " \
    " Vis Inner Join Cliente Cli On (Cli.CNPJ=Vis.CNPJ)  And Vis.Data>=:DataInicial And Vis.Data<=:DataFinal"
inline constexpr auto VisitasGeral = CV_VISITAS " Order By Vis.Data, Cli.RazaoSocial ";
inline constexpr auto VisitasDoVisitante = CV_VISITAS " AND Vis.Visitante Like :Visitante ESCAPE '\\' Order By Vis.Data, Cli.RazaoSocial ";
inline constexpr auto VisitasDoCliente = CV_VISITAS " AND Substr(Vis.CNPJ,1,10) = :Raiz Order By Vis.Data, Cli.RazaoSocial ";
#undef CV_VISITAS

// The general tables and the client tables whose routes were taken from one of them.
inline constexpr auto TabelasGerais =
    "Select Tab.Tabela, Tab.Observacao1  from TabelaDeFrete Tab Where Observacao1 <> ''  Or Observacao2 <> '' Order By Tab.Tabela";
inline constexpr auto ClientesNaTabelaGeral =
    " Select Tab.Tabela, Cli.RazaoSocial,TabR.ChaveOrigem  From TabelaDeFrete Tab  Inner Join Cliente Cli On (Tab.Tabela = Cli.Cnpj) "
    "Inner Join TabelaDeFreteRota TabR On (Tab.Tabela = TabR.Tabela) Where TabR.ChaveOrigem =:ChaveOrigem Order By Cli.RazaoSocial";

// The readjustment groups and their clients' tables, all groups or one.
inline constexpr auto GruposDeReajuste = "Select GrupoDeReajuste, Descricao from TabelaDeFreteGrupoDeReajuste Order By GrupoDeReajuste";
#define CV_CLIENTES_DO_GRUPO                                                                                         \
    " Select Cli.Cnpj,Cli.RazaoSocial,  Tab.GrupoDeReajuste,Grup.Descricao  From TabelaDeFrete Tab  Inner Join Cliente Cli On " \
    "(Tab.Tabela = Cli.Cnpj)  Inner Join TabeladeFreteGrupoDeReajuste Grup On  (Tab.GrupoDeReajuste = Grup.GrupoDeReajuste) "
inline constexpr auto ClientesDeTodosOsGrupos = CV_CLIENTES_DO_GRUPO " Order By Tab.GrupoDeReajuste,Cli.RazaoSocial ";
inline constexpr auto ClientesDoGrupo =
    CV_CLIENTES_DO_GRUPO " Where Grup.GrupoDeReajuste = :GrupoDeReajuste Order By Tab.GrupoDeReajuste,Cli.RazaoSocial ";
#undef CV_CLIENTES_DO_GRUPO

} // namespace cv::sales::representantes
