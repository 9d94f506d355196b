#pragma once
// Named statements of billing by trip manifest: the manifests that carry bills waiting for
// billing (with their bills as the nested detail), the manifest searches of the printing screen
// and the manifest report for billing. An invoiced bill is one on a "FATURADO" link: a link of
// a cancelled invoice no longer counts.

#include "billing/Consultas.h"

namespace cv::billing::consultas {

inline constexpr auto ProviderFaturamentoManifesto = "DataSetProvider_FaturamentoManifesto";

// The master: one row per released or received manifest with at least one bill that waits with
// code "001", no "FATURADO" link and its CT-e authorised when it has one. The CIF/FOB and condition choices come back as CifFob2 and
// Condicao2, which the detail takes as its filters.
inline constexpr auto ManifestosAFaturar =
    "Select CAST('SIM' AS VARCHAR(3)) Situacao, VM.Filial, VM.Manifesto, VM.Serie, VM.FilialDestino, MP.Nome, V.DataSaida, "
    "FO.Sigla as SiglaOrigem, FD.Sigla as SiglaDestino, CAST(:CifFob AS VARCHAR(3)) CifFob2, "
    "CAST(:Condicao AS VARCHAR(10)) Condicao2, V.NumeroDaViagem, V.Emissao "
    "from VIAGEM V "
    "inner join VIAGEMMANIFESTO VM on (V.Filial=VM.Filial and V.NumeroDaViagem=VM.NumeroDaViagem) "
    "left join MOTORISTAPROPRIETARIO MP on (V.Motorista=MP.CnpjCpf) "
    "left join FILIAL FO on (V.Filial=FO.Filial) "
    "left join FILIAL FD on (VM.FilialDestino=FD.Filial) "
    "inner join ViagemManifestoConhecimento VMC on (VMC.Filial=VM.Filial and VMC.NumeroDaViagem=VM.NumeroDaViagem and "
    "VMC.Serie=VM.Serie and VMC.Manifesto=VM.Manifesto) "
    "inner join ConhecimentoAFaturar CFAT on (CFAT.FilialLancamento=VMC.FilialLancamento and CFAT.Controle=VMC.Controle and "
    "CFAT.CodigoDeBloqueio=:CodigoDeBloqueio) "
    "inner join CONHECIMENTO C on (CFAT.FilialLancamento=C.FilialLancamento and CFAT.Controle=C.Controle) "
    "inner join Cliente Cli on (C.CnpjResponsavelPeloFrete=Cli.Cnpj) "
    "where Coalesce(VM.FilialDestino,'') like :FilialDestino "
    "  and (VM.Situacao in ('MANIFESTO LIBERADO','MANIFESTO RECEBIDO')) "
    "  and Coalesce(C.CifFob,'') like :CifFob and Coalesce(Cli.Condicao,'') like :Condicao "
    "  and (VM.Manifesto>=:ManifestoInicio and VM.Manifesto<=:ManifestoFim) "
    "  and not exists (Select 1 from CONTARECEBERCONHECIMENTO CRC where CRC.FilialLancamento=C.FilialLancamento and "
    "CRC.Controle=C.Controle and CRC.Situacao='FATURADO') "
    "  and " CV_DOCUMENTO_FATURAVEL("C") " "
    "group by VM.Filial, VM.Manifesto, VM.Serie, VM.FilialDestino, MP.Nome, V.DataSaida, FO.Sigla, FD.Sigla, V.NumeroDaViagem, "
    "V.Emissao "
    "order by VM.Filial, VM.Manifesto, VM.Serie";

// The detail: the master manifest's bills in the queue with code "001", on no "FATURADO"
// link and with their CT-e authorised when they have one, under the master's CIF/FOB and condition, with the payer's client columns and the
// bill's waiting discount requests summed.
inline constexpr auto ConhecimentosDoManifestoAFaturar =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.Empresa, Cnh.Servico, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.FreteTotal, "
    "Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cli.RazaoSocial, Cnh.CnpjResponsavelPeloFrete, Cli.CobTipoDeEndereco, "
    "Cli.CobEndereco, Cli.CobNumero, Cli.CobBairro, Cli.CobCidade, Cli.CobUf, Cli.CobCep, Cli.Condicao, Cli.FaturamentoGrupo, "
    "Cli.Cobranca, Cli.Prazo, Cli.AgruparPor, Cnh.SerieDoConhecimento, Cnh.FilialOrigem, Cnh.CifFob, "
    "Coalesce((Select Sum(D.Saldo) from Desconto D where D.FilialLancamento=Cnh.FilialLancamento and D.Controle=Cnh.Controle "
    "and D.Situacao='AGUARDANDO FATURAMENTO'), 0) Desconto "
    "from ViagemManifestoConhecimento VMC "
    "inner join ConhecimentoAFaturar CFAT on (CFAT.FilialLancamento=VMC.FilialLancamento and CFAT.Controle=VMC.Controle and "
    "CFAT.CodigoDeBloqueio='001') "
    "inner join CONHECIMENTO Cnh on (Cnh.FilialLancamento=VMC.FilialLancamento and Cnh.Controle=VMC.Controle) "
    "inner join CLIENTE Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) "
    "where VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem and VMC.Serie=:Serie and VMC.Manifesto=:Manifesto "
    "  and Coalesce(Cnh.CifFob,'') like :CifFob2 and Coalesce(Cli.Condicao,'') like :Condicao2 "
    "  and not exists (Select 1 from CONTARECEBERCONHECIMENTO CRC where CRC.FilialLancamento=Cnh.FilialLancamento and "
    "CRC.Controle=Cnh.Controle and CRC.Situacao='FATURADO') "
    "  and " CV_DOCUMENTO_FATURAVEL("Cnh") " "
    "order by Cnh.Conhecimento, Cnh.FilialLancamento";

// The two empty lists the selection fills by hand, with the columns of the other modes.
inline constexpr auto ConhecimentosVaziosDoManifesto =
    "Select Cnh.Servico,Cnh.FilialLancamento, Cnh.Controle, Cnh.Empresa, Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.DataDeEmissao, "
    "Cnh.FreteTotal, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.CnpjResponsavelPeloFrete, Cnh.FreteTotal Desconto "
    "From Conhecimento Cnh inner join ConhecimentoAFaturar CAFat on (CAFat.FilialLancamento=Cnh.FilialLancamento and "
    "CAFat.Controle=Cnh.Controle) where (CAFat.CodigoDeBloqueio='00X') and (Cnh.Empresa='?') and "
    "Cnh.CnpjResponsavelPeloFrete='?' and Cnh.FilialLancamento='?' ";
inline constexpr auto PagadoresVaziosDoManifesto =
    "Select Distinct Cnh.Empresa, Cnh.SerieDoConhecimento, Cnh.CnpjResponsavelPeloFrete, Cli.RazaoSocial, Cli.Condicao, "
    "Cli.Cobranca, Cli.Prazo, Cli.FaturamentoGrupo, Cli.CobTipoDeEndereco, Cli.CobEndereco, Cli.CobNumero, Cli.CobBairro, "
    "Cli.CobCidade, Cli.CobUf, Cli.CobCep, Cli.AgruparPor, Cli.DataMeiorMenor From CONHECIMENTO Cnh inner join "
    "CONHECIMENTOAFATURAR CAFat on (CAFat.FilialLancamento=Cnh.FilialLancamento and CAFat.Controle=Cnh.Controle) inner join "
    "CLIENTE Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) where (CAFat.CodigoDeBloqueio='001') and "
    "(Cnh.CnpjResponsavelPeloFrete='NX') ";

// The printing screen's searches, after the manifest list's statement of the manifest screens:
// by trip period (origin and destination added there) leaving cancelled manifests out, and by
// number range, cancelled ones included.
inline constexpr auto ManifestosDoPeriodoParaFaturamento =
    "(Via.NumeroDaViagem=ViaMan.NumeroDaViagem and Via.Emissao>=:P0 and Via.Emissao<=:P1) and (ViaMan.Situacao<>:Cancelado) ";
inline constexpr auto ManifestosDaFaixaParaFaturamento =
    "(Via.NumeroDaViagem=ViaMan.NumeroDaViagem and ViaMan.Manifesto>=:ManifestoInicio and ViaMan.Manifesto<=:ManifestoFim) ";

} // namespace cv::billing::consultas
