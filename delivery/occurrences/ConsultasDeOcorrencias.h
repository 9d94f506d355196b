#pragma once
// The occurrence catalogue's named SQL texts: its registers', its look-up's, the ROC printout's
// and lists', and the server's rules over them.

namespace cv::delivery::consulta {

inline constexpr auto ProviderOcorrenciaSerie = "DataSetProvider_OcorrenciaSerie";
inline constexpr auto ProviderOcorrencia = "DataSetProvider_Ocorrencia";

// The normal-delivery code: the look-up never offers it.
inline constexpr auto CodigoDeEntregaNormal = "0000000001";
inline constexpr auto SistemaDataDeEntrega = "DATA DE ENTREGA";

// Series register.
inline constexpr auto SeriesDeOcorrencia = "Select * from OCORRENCIASERIE";

// Code register: empty at creation, then one series.
inline constexpr auto OcorrenciasVazias =
    "Select Oco.*, OcoSer.Descricao DescricaoSerie from OCORRENCIA Oco, OCORRENCIASERIE OcoSer where "
    "Oco.SerieDaOcorrencia=OcoSer.SerieDaOcorrencia and Oco.SerieDaOcorrencia is Null";
inline constexpr auto OcorrenciasDaSerie =
    "Select Oco.*, OcoSer.Descricao DescricaoSerie from OCORRENCIA Oco, OCORRENCIASERIE OcoSer where "
    "Oco.SerieDaOcorrencia=OcoSer.SerieDaOcorrencia and Oco.SerieDaOcorrencia=:P0 ";
inline constexpr auto EntregaNormalDaSerie =
    "Select SerieDaOcorrencia,CodigoDaOcorrencia,Descricao from OCORRENCIA where SerieDaOcorrencia=:P0 and Sistema=:P1";
inline constexpr auto RelatorioDeOcorrencias =
    "Select SerieDaOcorrencia,CodigoDaOcorrencia,Descricao,Ambiente,PagarEntrega,RestringirCarregamento,Responsavel from "
    "OCORRENCIA where SerieDaOcorrencia=:P0";

// The look-up: series "001" without the normal-delivery code; the search's pattern escapes its
// own wildcards with "\" (the typed text is meant literally).
inline constexpr auto OcorrenciasDoLookup =
    "Select SerieDaOcorrencia,CodigoDaOcorrencia,Descricao from Ocorrencia where SerieDaOcorrencia='001' and "
    "CodigoDaOcorrencia<>'0000000001'";
inline constexpr auto PesquisaDoLookup =
    "Select SerieDaOcorrencia,CodigoDaOcorrencia,Descricao from Ocorrencia where SerieDaOcorrencia=:SerieDaOcorrencia and "
    "Descricao like :Descricao escape '\\' and CodigoDaOcorrencia<>:CodigoDaOcorrencia";

// The server's rules over the catalogue.
inline constexpr auto OutraEntregaNormalNaSerie =
    "Select Count(*) from Ocorrencia where SerieDaOcorrencia=:Serie and Sistema='DATA DE ENTREGA' and CodigoDaOcorrencia<>:Codigo";
inline constexpr auto SistemaDaOcorrencia =
    "Select Sistema from Ocorrencia where SerieDaOcorrencia=:Serie and CodigoDaOcorrencia=:Codigo";
inline constexpr auto OcorrenciasLancadasDoCodigo =
    "Select (Select Count(*) from ConhecimentoOcorrencia where SerieDaOcorrencia=:Serie and CodigoDaOcorrencia=:Codigo) + "
    "(Select Count(*) from ColetaOcorrencia where SerieDaOcorrencia=:Serie and CodigoDaOcorrencia=:Codigo)";
inline constexpr auto CodigosDaSerie = "Select Count(*) from Ocorrencia where SerieDaOcorrencia=:Serie";
inline constexpr auto SerieExiste = "Select Count(*) from OCORRENCIASERIE where SerieDaOcorrencia=:Serie";

// The ROC rows: one per invoice of the bill; the printout adds the occurrence's key, the lists
// the user's side and the date kind.
#define CV_ROC_COLUNAS                                                                                                          \
    "Select UR.Filial FilialRem,FR.Sigla SiglaRem,UR.Login LoginRem,UD.Filial FilialDes, UD.Login LoginDes,FD.Sigla SiglaDes,"   \
    "O.Descricao,CO.Filial,CO.Lancamento,CO.FilialLancamento,CO.Controle,CO.SituacaoDaOcorrencia,CO.DataDaOcorrencia,"          \
    "CO.SerieDaOcorrencia,CO.CodigoDaOcorrencia,C.Conhecimento,C.DataDeEmissao,C.CnpjRemetente,C.CnpjDestinatario,C.CifFob,"   \
    "C.Natureza,C.Especie,C.Volumes VolumesCtrc,C.Peso PesoCtrc,C.PesoCubado,C.ValorDaNota ValorDaNotaCtrc,C.FreteTotal,"      \
    "R.RazaoSocial RazaoSocialRem, R.Cidade CidadeRem,R.Uf UfRem,D.RazaoSocial RazaoSocialDes, D.Cidade CidadeDes, D.Uf UfDes,"  \
    "CNF.NotaFiscal, CNF.Volumes VolumesNf,CNF.Peso PesoNf,CNF.ValorDaNota ValorDaNotaNf"
#define CV_ROC_ORIGEM                                                                                                           \
    " from CONHECIMENTOOCORRENCIA CO left join Ocorrencia O on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and "                  \
    "CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) left join Usuario UR on (UR.UserId=CO.UserIdRem) left join Filial FR on "      \
    "(UR.Filial=FR.Filial) left join Usuario UD on (UD.UserId=CO.UserIdDes) left join Filial FD on (UD.Filial=FD.Filial) "      \
    "left join Conhecimento C on (CO.FilialLancamento=C.FilialLancamento and CO.Controle=C.Controle) left join Cliente R on "    \
    "(C.CnpjRemetente=R.Cnpj) left join Cliente D on (C.CnpjDestinatario=D.Cnpj) left join ConhecimentoNotaFiscal CNF on "      \
    "(C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle)"

inline constexpr auto RocParaImpressao =
    CV_ROC_COLUNAS CV_ROC_ORIGEM " where CO.Filial=:Filial and CO.Lancamento=:Lancamento order by CNF.NotaFiscal";
inline constexpr auto HistoricoDoRoc =
    "Select Historico from ConhecimentoOcorrenciaHst where Filial=:Filial and Lancamento=:Lancamento order by Linha";

// The lists: the session's UserId is bound by the server, never by the screen; the day as a
// range, since both columns keep the time they were stamped at.
inline constexpr auto RocsEnviadosPorLancamento =
    CV_ROC_COLUNAS ",CO.UserIdRem,CO.UserIdDes" CV_ROC_ORIGEM
    " where CO.UserIdRem=:UserIdRem and CO.DataDeLancamento>=:De and CO.DataDeLancamento<:Ate ";
inline constexpr auto RocsEnviadosPorOcorrencia =
    CV_ROC_COLUNAS ",CO.UserIdRem,CO.UserIdDes" CV_ROC_ORIGEM
    " where CO.UserIdRem=:UserIdRem and CO.DataDaOcorrencia>=:De and CO.DataDaOcorrencia<:Ate ";
inline constexpr auto RocsRecebidosPorLancamento =
    CV_ROC_COLUNAS ",CO.UserIdRem,CO.UserIdDes" CV_ROC_ORIGEM
    " where CO.UserIdDes=:UserIdDes and CO.DataDeLancamento>=:De and CO.DataDeLancamento<:Ate ";
inline constexpr auto RocsRecebidosPorOcorrencia =
    CV_ROC_COLUNAS ",CO.UserIdRem,CO.UserIdDes" CV_ROC_ORIGEM
    " where CO.UserIdDes=:UserIdDes and CO.DataDaOcorrencia>=:De and CO.DataDaOcorrencia<:Ate ";
inline constexpr auto HistoricoDaLista =
    "Select Historico from ConhecimentoOcorrenciaHst where Filial=:Filial and Lancamento=:Lancamento";

#undef CV_ROC_COLUNAS
#undef CV_ROC_ORIGEM

} // namespace cv::delivery::consulta
