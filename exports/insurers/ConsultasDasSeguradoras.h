#pragma once
// The insurers' selections, in the common dialect of both engines; branches, periods, series,
// situations and the SulAmérica limit are parameters (a test prepares each on SQLite and
// PostgreSQL).

#include "platform/data/Provider.h"

namespace cv::exports::consulta {

// A text parameter of these statements.
inline data::Param texto(const char *nome, const QString &valor) { return data::Param{QLatin1String(nome), valor, data::FieldType::String}; }

#define CV_SULAMERICA_COLUNAS                                                                                                 \
    "Select N.NotaFiscal, N.ValorDaNota, Rem.TipoDeProduto, Rem.Embalagem, Des.Cidade CidadeDestino, Des.Uf UfDestino, "      \
    "C.FilialLancamento, C.Controle, "
#define CV_SULAMERICA_CONDICOES(data)                                                                                         \
    " join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario)"                 \
    " where " data ">=:Inicio and " data "<=:Fim and Rem.SeguroProprio=:SeguroProprio and C.FilialLancamento=:FilialLancamento" \
    " and N.ValorDaNota<=:Limite"

// The invoices of the branch's bills carried on the period's trips and delivery lists for senders
// with their own insurance, each no more than the limit; a bill on both (or on two manifests)
// comes once per carrying, as the insurer is told each carrying. Ordered so both engines list
// alike.
inline constexpr auto NotasSulamerica =
    "Select * from (" CV_SULAMERICA_COLUNAS "V.Emissao Data from Conhecimento C"
    " join ConhecimentoNotaFiscal N on (N.FilialLancamento=C.FilialLancamento and N.Controle=C.Controle)"
    " join ViagemManifestoConhecimento M on (M.FilialLancamento=C.FilialLancamento and M.Controle=C.Controle)"
    " join Viagem V on (V.Filial=M.Filial and V.NumeroDaViagem=M.NumeroDaViagem)" CV_SULAMERICA_CONDICOES("V.Emissao")
    " union all " CV_SULAMERICA_COLUNAS "L.Emissao Data from Conhecimento C"
    " join ConhecimentoNotaFiscal N on (N.FilialLancamento=C.FilialLancamento and N.Controle=C.Controle)"
    " join RelacaoDeEntregaConhecimento R on (R.FilialLancamento=C.FilialLancamento and R.Controle=C.Controle)"
    " join RelacaoDeEntrega L on (L.Filial=R.Filial and L.Serie=R.Serie and L.RelacaoDeEntrega=R.RelacaoDeEntrega)"
    CV_SULAMERICA_CONDICOES("L.Emissao") ") X order by Data, FilialLancamento, Controle, NotaFiscal";

#define CV_SEGURO_COLUNAS                                                                                                     \
    "Select C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento, C.PlacaDoVeiculo, C.DataDeEmissao,"        \
    " C.ValorDaNota, C.CnpjRemetente, Col.Uf UfColeta, Ent.Uf UfEntrega from Conhecimento C"                                \
    " left join Cidade Col on (Col.CodigoDaCidade=C.LocalDeColeta) left join Cidade Ent on (Ent.CodigoDaCidade=C.LocalDeEntrega)"

// Allianz and Mapfre: the printed bills of a series with goods, of every branch, each once.
inline constexpr auto ConhecimentosAllianz = CV_SEGURO_COLUNAS
    " where C.SituacaoDaImpressaoDoCtrc=:Situacao and C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim"
    " and C.SerieDoConhecimento=:Serie and C.ValorDaNota>0 order by C.FilialLancamento, C.Controle";

// Porto Seguro: the branch's printed bills of two series with goods.
inline constexpr auto ConhecimentosPortoSeguro = CV_SEGURO_COLUNAS
    " where C.FilialLancamento=:FilialLancamento and C.SituacaoDaImpressaoDoCtrc=:Situacao and C.DataDeEmissao>=:Inicio"
    " and C.DataDeEmissao<=:Fim and (C.SerieDoConhecimento=:Serie1 or C.SerieDoConhecimento=:Serie2) and C.ValorDaNota>0"
    " order by C.FilialLancamento, C.Controle";

// Porto Seguro (Novo): the branch's bills of three series but those awaiting print (cancelled ones
// are declared too), with the redispatch party's and the recipient's states.
inline constexpr auto ConhecimentosPortoSeguroNovo =
    "Select C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento, C.PlacaDoVeiculo, C.DataDeEmissao,"
    " C.ValorDaNota, C.CnpjRemetente, Red.Uf UfRed, Des.Uf UfDes from Conhecimento C"
    " left join Cliente Red on (Red.Cnpj=C.CnpjRedespacho) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario)"
    " where C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim"
    " and C.SituacaoDaImpressaoDoCtrc<>:Situacao and (C.SerieDoConhecimento=:Serie1 or C.SerieDoConhecimento=:Serie2"
    " or C.SerieDoConhecimento=:Serie3) order by C.Conhecimento, C.FilialLancamento, C.Controle";

inline constexpr auto CnpjDaFilial = "Select Cnpj from Filial where Filial=:Filial";

// AT&M: the manifests of a number range (text comparison of eight digits, any branch, date or
// status) with their trip, driver and the goods of their bills; no bill gives 0.
inline constexpr auto ManifestosAtm =
    "Select V.Filial, V.NumeroDaViagem, V.Placa, V.Motorista, V.Emissao, M.Serie, M.Manifesto, M.UfDestino, P.Rg,"
    " Coalesce((Select Sum(K.ValorDaNota) from ViagemManifestoConhecimento X join Conhecimento K on"
    " (K.FilialLancamento=X.FilialLancamento and K.Controle=X.Controle) where X.Filial=M.Filial and X.NumeroDaViagem=M.NumeroDaViagem"
    " and X.Serie=M.Serie and X.Manifesto=M.Manifesto), 0) Valor"
    " from Viagem V join ViagemManifesto M on (M.Filial=V.Filial and M.NumeroDaViagem=V.NumeroDaViagem)"
    " left join MotoristaProprietario P on (P.CnpjCpf=V.Motorista)"
    " where M.Manifesto>=:ManifestoDe and M.Manifesto<=:ManifestoAte order by M.Manifesto, V.Filial, V.NumeroDaViagem, M.Serie";

#define CV_ATM_CONHECIMENTOS                                                                                                  \
    " where C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim"                     \
    " and C.SituacaoDaImpressaoDoCtrc<>:Situacao"

// AT&M: the session branch's bills of the period, printed and cancelled, with their parties' places.
inline constexpr auto ConhecimentosAtm =
    "Select C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento, C.Servico, C.DataDeEmissao,"
    " C.SituacaoDaImpressaoDoCtrc, C.FreteTotal, C.Peso, C.PesoCubado, C.Volumes, C.ValorDaNota, Des.RazaoSocial NomeDestinatario,"
    " Des.Cidade CidadeDestinatario, Des.Uf UfDestinatario, Pag.SeguroProprio, Rem.RazaoSocial NomeRemetente, Red.Cidade CidadeRedespacho,"
    " Red.Uf UfRedespacho, Col.Cidade CidadeColeta, Col.Uf UfColeta from Conhecimento C"
    " left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario) left join Cliente Pag on (Pag.Cnpj=C.CnpjResponsavelPeloFrete)"
    " left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente)"
    " left join ConhecimentoRedespacho Red on (Red.FilialLancamento=C.FilialLancamento and Red.Controle=C.Controle)"
    " left join Cidade Col on (Col.CodigoDaCidade=C.LocalDeColeta)" CV_ATM_CONHECIMENTOS " order by C.Conhecimento, C.Controle";

// The conference report's goods by service of the same bills.
inline constexpr auto ServicosAtm =
    "Select C.Servico, S.Descricao, Sum(C.ValorDaNota) Valor from Conhecimento C left join ConhecimentoServico S on (S.Servico=C.Servico)"
    CV_ATM_CONHECIMENTOS " group by C.Servico, S.Descricao order by C.Servico";

// The branch as its own client row names it; the branch's columns where it has none.
inline constexpr auto FilialDaConferenciaAtm =
    "Select F.Cnpj, F.Inscricao, Coalesce(Cli.RazaoSocial, E.RazaoSocial) RazaoSocial, Coalesce(Cli.TipoDeEndereco, F.TipoDeEndereco) TipoDeEndereco,"
    " Coalesce(Cli.Endereco, F.Endereco) Endereco, Coalesce(Cli.Numero, F.Numero) Numero, Coalesce(Cli.Bairro, F.Bairro) Bairro,"
    " Coalesce(Cli.Cidade, F.Cidade) Cidade, Coalesce(Cli.Uf, F.Uf) Uf, Coalesce(Cli.Cep, F.Cep) Cep from Filial F"
    " left join Cliente Cli on (Cli.Cnpj=F.Cnpj) left join Empresa E on (E.Empresa=F.Empresa) where F.Filial=:Filial";

// Delivery lists to Porto Seguro: the branches but the route pseudo-branch, the client chosen, the
// branch's lists of the period each with the goods and the count of the client's bills on it (a
// list with none is left out of the file), and the branch's CNPJ and state.
inline constexpr auto FiliaisDaRelacaoPortoSeguro = "Select Sigla, Filial from Filial where Sigla<>:Sigla order by Filial";
inline constexpr auto ClienteDaRelacaoPortoSeguro = "Select Cnpj, RazaoSocial from Cliente where Cnpj=:Cnpj";
inline constexpr auto RelacoesPortoSeguro =
    "Select L.Filial, L.Serie, L.RelacaoDeEntrega, L.Emissao, L.Placa, Coalesce(Sum(C.ValorDaNota), 0) Valor, Count(C.Controle) Conhecimentos"
    " from RelacaoDeEntrega L left join RelacaoDeEntregaConhecimento R on (R.Filial=L.Filial and R.Serie=L.Serie and"
    " R.RelacaoDeEntrega=L.RelacaoDeEntrega) left join Conhecimento C on (C.FilialLancamento=R.FilialLancamento and C.Controle=R.Controle"
    " and C.CnpjRemetente=:Cnpj) where L.Filial=:Filial and L.Emissao>=:Inicio and L.Emissao<=:Fim"
    " group by L.Filial, L.Serie, L.RelacaoDeEntrega, L.Emissao, L.Placa order by L.Filial, L.Serie, L.RelacaoDeEntrega";
inline constexpr auto CnpjEUfDaFilial = "Select Cnpj, Uf from Filial where Filial=:Filial";

#define CV_ITAU_CONHECIMENTOS                                                                                                  \
    "Select C.DataDeEmissao, C.Conhecimento, C.Natureza, Ori.Cidade CidadeOrigem, Ori.Uf UfOrigem, Des.Cidade CidadeDes,"       \
    " Des.Uf UfDestino, C.ValorDaNota, C.CnpjResponsavelPeloFrete from Conhecimento C"                                        \
    " left join Cidade Ori on (Ori.CodigoDaCidade=C.LocalDeColeta) left join Cidade Des on (Des.CodigoDaCidade=C.LocalDeEntrega)" \
    " where C.FilialLancamento=:FilialLancamento and C.SituacaoDaImpressaoDoCtrc=:Situacao and C.DataDeEmissao>=:Inicio"      \
    " and C.DataDeEmissao<=:Fim"

// Itaú Seguros: the branch's printed bills of the period; the CITNET file's of one service.
inline constexpr auto ConhecimentosItau = CV_ITAU_CONHECIMENTOS " order by C.Conhecimento, C.Controle";
inline constexpr auto ConhecimentosCitnet = CV_ITAU_CONHECIMENTOS " and C.Servico=:Servico order by C.Conhecimento, C.Controle";
inline constexpr auto ApoliceItauDaFilial =
    "Select CiaSeguradoraItau, RamoDaApoliceItau, NumeroDaApoliceItau, SubGrupoDaApolice from Filial where Filial=:Filial";

#define CV_SEGURO_DOS_CONHECIMENTOS                                                                                            \
    " from ViagemManifestoConhecimento X join Conhecimento K on (K.FilialLancamento=X.FilialLancamento and K.Controle=X.Controle)" \
    " where X.Filial=M.Filial and X.NumeroDaViagem=M.NumeroDaViagem and X.Serie=M.Serie and X.Manifesto=M.Manifesto"

// The insurance report of manifests: the trips of the period, one row per manifest not awaiting
// print, with its bills' goods, the part of the senders with their own insurance and the highest
// accident and theft rates of the route (the manifest branch's state to the manifest's). The
// chosen origin, destination and series add their conditions before the order.
inline constexpr auto ManifestosDoSeguro =
    "Select M.Filial, F.Sigla, M.Serie, M.Manifesto, M.FilialDestino, V.Emissao, M.CidadeDestino, M.NumeroDaViagem, V.Placa,"
    " Coalesce((Select Sum(K.ValorDaNota)" CV_SEGURO_DOS_CONHECIMENTOS "), 0) ValorNota,"
    " Coalesce((Select Sum(K.ValorDaNota)" CV_SEGURO_DOS_CONHECIMENTOS " and exists (Select 1 from Cliente R where R.Cnpj=K.CnpjRemetente"
    " and R.SeguroProprio=:SeguroProprio)), 0) SeguroProprio,"
    " Coalesce((Select Max(I.AliquotaAcidente) from ICMS I where I.UFOrigem=F.Uf and I.UFDestino=M.UfDestino), 0) AliquotaAcidente,"
    " Coalesce((Select Max(I.AliquotaRoubo) from ICMS I where I.UFOrigem=F.Uf and I.UFDestino=M.UfDestino), 0) AliquotaRoubo"
    " from ViagemManifesto M join Viagem V on (V.Filial=M.Filial and V.NumeroDaViagem=M.NumeroDaViagem) left join Filial F on (F.Filial=M.Filial)"
    " where V.Emissao>=:Inicio and V.Emissao<=:Fim and Coalesce(M.Situacao, '')<>:Situacao";
inline constexpr auto CondicaoDaOrigemDoSeguro = " and M.Filial=:Origem";
inline constexpr auto CondicaoDoDestinoDoSeguro = " and M.FilialDestino=:Destino";
inline constexpr auto CondicaoDaSerieDoSeguro = " and M.Serie=:Serie";
inline constexpr auto OrdemDoSeguro = " order by M.Filial, M.NumeroDaViagem, M.Manifesto, M.Serie";
inline constexpr auto FiliaisDoSeguro = "Select Filial, Sigla from Filial order by Filial";
inline constexpr auto SeriesDosManifestos =
    "Select distinct Serie from FormularioSerieFilial where TipoDeFormulario=:TipoDeFormulario order by Serie";

#undef CV_SEGURO_DOS_CONHECIMENTOS
#undef CV_ITAU_CONHECIMENTOS
#undef CV_ATM_CONHECIMENTOS
#undef CV_SULAMERICA_CONDICOES
#undef CV_SULAMERICA_COLUNAS
#undef CV_SEGURO_COLUNAS

}  // namespace cv::exports::consulta
