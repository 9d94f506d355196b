#pragma once
// The state collection documents (DAE) and their revenue codes: the providers, methods, screens
// and every statement they run, each a named statement of its provider with bound values.
#include <QString>

namespace cv::tax::dae {

inline constexpr auto ProviderDae = "DataSetProvider_DAE";
inline constexpr auto ProviderConsultaDae = "DataSetProvider_DAEConsulta";
inline constexpr auto ProviderCodigoDaReceita = "DataSetProvider_CodigoDaReceita";
inline constexpr auto MetodoPagar = "PagarDAE";
inline constexpr auto MetodoEstornar = "EstornarDAE";
inline constexpr auto MetodoCancelar = "CancelarDAE";
inline constexpr auto TelaCodigoReceita = "Form_CodigoReceita";
inline constexpr auto TelaInclusaoDae = "Form_InclusaoDae";
inline constexpr auto TelaSac = "Form_SAC";

inline constexpr auto Aberto = "ABERTO";
inline constexpr auto Pago = "PAGO";
inline constexpr auto Cancelado = "CANCELADO";

inline constexpr auto CodigosDaReceita = "Select * from CodigoDaReceita";

// The DAE with its CT-e, the three parties' names, the consignee's address and every contact of
// the consignee (a consignee with two contacts gives the DAE twice, as the register shows it).
#define CV_DAE_VISAO                                                                                                            \
    "Select Distinct DAE.*, C.CnpjRemetente, C.CnpjResponsavelPeloFrete, C.CnpjDestinatario, C.ValorDaNota, C.FreteTotal, "    \
    "C.Conhecimento, C.SerieDoConhecimento, C.CifFob, C.DataDeEmissao, Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario, " \
    "Tom.RazaoSocial Tomador, Des.TipoDeEndereco, Des.Endereco, Des.Numero, Des.Bairro, Des.Cidade, Des.Uf, Des.Cep, CC.Contato, " \
    "CC.Nome from DocArrecadacaoEstadual DAE left join Conhecimento C on (C.FilialLancamento=DAE.FilialLancamento and "          \
    "C.Controle=DAE.Controle) left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on "                   \
    "(Des.Cnpj=C.CnpjDestinatario) left join Cliente Tom on (Tom.Cnpj=C.CnpjResponsavelPeloFrete) "

// An empty set to insert into.
inline constexpr auto DaeVazio = CV_DAE_VISAO "left join ClienteContato CC on (CC.Cnpj=Des.Cnpj) where DAE.Filial is Null";
// The open DAE the top search found for its CT-e.
inline constexpr auto DaePorChave = CV_DAE_VISAO "left join ClienteContato CC on (CC.Cnpj=Des.Cnpj) where DAE.Filial=:Filial and "
                                                 "DAE.Lancamento=:Lancamento and DAE.Situacao=:Situacao";
// The bottom search: every DAE of the CT-e but the cancelled ones.
inline constexpr auto DaePorCTe = CV_DAE_VISAO "left join ClienteContato CC on (CC.Cnpj=Des.Cnpj) where C.FilialLancamento=:FilialLancamento "
                                               "and C.SerieDoConhecimento=:SerieDoConhecimento and C.Conhecimento=:Conhecimento and "
                                               "DAE.Situacao<>:Situacao";
// The CT-e's invoices, nested in each DAE row.
inline constexpr auto NotasDoDae = "Select NotaFiscal,Volumes,Peso,ValorDaNota from ConhecimentoNotaFiscal where "
                                   "FilialLancamento=:FilialLancamento and Controle=:Controle";

// The register's look-ups, on the read-only consult provider.
inline constexpr auto DaeAbertoDoCTe = "Select Filial,Lancamento from DocArrecadacaoEstadual where FilialLancamento=:FilialLancamento "
                                       "and Controle=:Controle and Situacao=:Situacao";
inline constexpr auto FiliaisDoDae = "Select Filial, Sigla from Filial where Filial<>:Filial order by Filial";
inline constexpr auto CTeDoDae =
    "Select C.FilialLancamento, C.Controle, C.CnpjRemetente, C.CnpjResponsavelPeloFrete, C.CnpjDestinatario, C.ValorDaNota, "
    "C.FreteTotal, C.Conhecimento, C.SerieDoConhecimento, C.CifFob, C.DataDeEmissao, Rem.RazaoSocial Remetente, "
    "Des.RazaoSocial Destinatario, Tom.RazaoSocial Tomador, Des.TipoDeEndereco, Des.Endereco, Des.Numero, Des.Bairro, Des.Cidade, "
    "Des.Uf, Des.Cep, CC.Contato, CC.Nome from Conhecimento C left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join "
    "Cliente Des on (Des.Cnpj=C.CnpjDestinatario) left join Cliente Tom on (Tom.Cnpj=C.CnpjResponsavelPeloFrete) left join "
    "ClienteContato CC on (CC.Cnpj=Des.Cnpj) where C.FilialLancamento=:FilialLancamento and "
    "C.SerieDoConhecimento=:SerieDoConhecimento and C.Conhecimento=:Conhecimento";

}  // namespace cv::tax::dae
