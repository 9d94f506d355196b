#pragma once
// The statements of the manifest check screens: the manifest search, the bills of a manifest
// for the text listing and, filtered by series and delivery state, for the report.

#include "manifests/RegrasDaViagem.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace cv::manifests {

namespace consulta {
// One row per manifest of the trips issued in the period; a branch condition may follow.
inline constexpr auto ManifestosDaConferencia =
    "Select Via.Placa, Via.Emissao, ViaMan.*, FilOri.Sigla SiglaOrigem,        FilDes.Sigla SiglaDestino, Mot.Nome NomeMotorista "
    "from VIAGEMMANIFESTO ViaMan inner join VIAGEM Via on (Via.Filial=ViaMan.Filial and Via.NumeroDaViagem=ViaMan.NumeroDaViagem) "
    "left join FILIAL FilOri on (FilOri.Filial=ViaMan.Filial) left join FILIAL FilDes on (FilDes.Filial=ViaMan.FilialDestino) "
    "left join MotoristaProprietario Mot on (Mot.CnpjCpf=Via.Motorista) where (Via.Emissao between :P0 and :P1) ";

// The bills of one manifest with their parties, place, sector, routing group and invoices.
// The city is the delivery place's when the bill has one; the group is the sector's at the
// bill's issuing branch.
inline constexpr auto ListagemDaConferencia =
    "select fil.Sigla filialconhecimento, cnh.Conhecimento conhecimento, cnh.CifFob ciffob, rem.RazaoSocial remetente, "
    "des.RazaoSocial destinatario, case when loc.Cidade is not null and loc.Cidade<>'' then loc.Cidade else des.Cidade end cidade, "
    "st.Bairro setor, gru.NomeDoGrupo nomedogrupo, "
    "(select min(nf.NotaFiscal) from ConhecimentoNotaFiscal nf where nf.FilialLancamento=cnh.FilialLancamento and "
    "nf.Controle=cnh.Controle) notafiscal, "
    "(select count(*) from ConhecimentoNotaFiscal nfc where nfc.FilialLancamento=cnh.FilialLancamento and "
    "nfc.Controle=cnh.Controle) totaldenotasfiscais, cnh.Peso peso, cnh.Volumes volumes "
    "from ViagemManifestoConhecimento vmc inner join Conhecimento cnh on (cnh.FilialLancamento=vmc.FilialLancamento and "
    "cnh.Controle=vmc.Controle) left join Filial fil on (fil.Filial=cnh.FilialOrigem) "
    "left join Cliente rem on (rem.Cnpj=cnh.CnpjRemetente) left join Cliente des on (des.Cnpj=cnh.CnpjDestinatario) "
    "left join ConhecimentoLocalDeEntrega loc on (loc.FilialLancamento=cnh.FilialLancamento and loc.Controle=cnh.Controle) "
    "left join Setor st on (st.ChaveDoSetor=cnh.ChaveDoSetor) "
    "left join GrupoSetor gs on (gs.ChaveDoSetor=cnh.ChaveDoSetor and gs.Filial=cnh.FilialOrigem) "
    "left join Grupo gru on (gru.ChaveDoGrupo=gs.ChaveDoGrupo) "
    "where vmc.Filial=:filial and vmc.NumeroDaViagem=:viagem and vmc.Manifesto=:manifesto and vmc.Serie=:serie "
    "order by cnh.Conhecimento";
// The report screen's bills: the series list and the delivery condition follow.
inline constexpr auto ListagemDaConferenciaPorSerie =
    "select fil.Sigla filialconhecimento, cnh.Conhecimento conhecimento, cnh.CifFob ciffob, rem.RazaoSocial remetente, "
    "des.RazaoSocial destinatario, des.Cidade cidade, des.Uf uf, "
    "(select min(nf.NotaFiscal) from ConhecimentoNotaFiscal nf where nf.FilialLancamento=cnh.FilialLancamento and "
    "nf.Controle=cnh.Controle) notafiscal, "
    "(select count(*) from ConhecimentoNotaFiscal nfc where nfc.FilialLancamento=cnh.FilialLancamento and "
    "nfc.Controle=cnh.Controle) totaldenotasfiscais, cnh.Peso peso, cnh.DataDeEntrega datadeentrega, "
    "coalesce((select min(oco.Descricao) from ConhecimentoOcorrencia co inner join Ocorrencia oco on "
    "(oco.SerieDaOcorrencia=co.SerieDaOcorrencia and oco.CodigoDaOcorrencia=co.CodigoDaOcorrencia) "
    "where co.FilialLancamento=cnh.FilialLancamento and co.Controle=cnh.Controle), '') ocorrencia, "
    "(select min(cod.DataDaOcorrencia) from ConhecimentoOcorrencia cod where cod.FilialLancamento=cnh.FilialLancamento and "
    "cod.Controle=cnh.Controle) datadaocorrencia "
    "from ViagemManifestoConhecimento vmc inner join Conhecimento cnh on (cnh.FilialLancamento=vmc.FilialLancamento and "
    "cnh.Controle=vmc.Controle) left join Filial fil on (fil.Filial=cnh.FilialOrigem) "
    "left join Cliente rem on (rem.Cnpj=cnh.CnpjRemetente) left join Cliente des on (des.Cnpj=cnh.CnpjDestinatario) "
    "where vmc.Filial=:filial and vmc.NumeroDaViagem=:viagem and vmc.Manifesto=:manifesto and vmc.Serie=:serie "
    "and cnh.SerieDoConhecimento in ( ";
} // namespace consulta

enum class EntregaDaConferencia { Todos, Entregues, NaoEntregues };

// The report screen's statement for one manifest. The checked series are bound as parameters
// (never written into the text); an empty list gives an empty statement.
PesquisaDeViagem listagemPorSerie(const QString &filial, const QString &viagem, const QString &manifesto, const QString &serie,
                                  const QStringList &series, EntregaDaConferencia entrega);

// An occurrence as the report prints it: its date, a space and its description; the
// description alone when there is no date (a null or the database's 01/01/1900).
QString ocorrenciaDaConferencia(const QVariant &data, const QString &descricao);

// The check screens' manifest search: the period takes the whole last day; origin and
// destination are list entries (their first two characters), empty for "all".
PesquisaDeViagem pesquisaDaConferencia(const QString &origem, const QString &destino, const QDate &inicio, const QDate &fim);

} // namespace cv::manifests
