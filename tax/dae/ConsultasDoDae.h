#pragma once
// The state collection documents (DAE) and their revenue codes: the providers, methods, screens
// and every statement they run, each a named statement of its provider with bound values.
#include <QString>
#include <QStringList>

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
// No "Distinct": the rows keep their origin columns, by which the server knows the DAE it served;
// the contact is a computed text, so the contact table's key is not taken for the DAE's.
#define CV_DAE_VISAO                                                                                                            \
    "Select DAE.*, C.CnpjRemetente, C.CnpjResponsavelPeloFrete, C.CnpjDestinatario, C.ValorDaNota, C.FreteTotal, "    \
    "C.Conhecimento, C.SerieDoConhecimento, C.CifFob, C.DataDeEmissao, Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario, " \
    "Tom.RazaoSocial Tomador, Des.TipoDeEndereco, Des.Endereco, Des.Numero, Des.Bairro, Des.Cidade, Des.Uf, Des.Cep, "         \
    "(CC.Contato || '') Contato, "                                                                                          \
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

// The DAE list: the branch's DAE of one state (or all) issued or paid in the period, of every
// consignee, of one, or of those whose formatted CNPJ shares its first ten characters (the
// root), each with its consignee's business telephone; by consignee name. Every value bound:
// Filial, TipoDeContato, Inicio, Fim, [Situacao], [CnpjDestinatario | CnpjBase].
enum class SituacaoDaLista { Pagas = 0, Abertas = 1, Canceladas = 2, Todas = 3 };
enum class DestinatarioDaLista { Todos = 0, Um = 1, MesmaBase = 2 };
inline QString listaDeDae(SituacaoDaLista situacao, bool porPagamento, DestinatarioDaLista destinatario)
{
    QString q = QStringLiteral(CV_DAE_VISAO "left join ClienteContato CC on (CC.Cnpj=Des.Cnpj and CC.TipoDeContato=:TipoDeContato) "
                               "where DAE.Filial=:Filial ");
    if (situacao != SituacaoDaLista::Todas)
        q += QStringLiteral(" and DAE.Situacao=:Situacao ");
    q += porPagamento ? QStringLiteral(" and DAE.DataDepagto>=:Inicio and DAE.DataDepagto<=:Fim ")
                      : QStringLiteral(" and DAE.Emissao>=:Inicio and DAE.Emissao<=:Fim ");
    if (destinatario == DestinatarioDaLista::MesmaBase)
        q += QStringLiteral(" and (Substr(C.CnpjDestinatario,1,10)=:CnpjBase) ");
    else if (destinatario == DestinatarioDaLista::Um)
        q += QStringLiteral(" and C.CnpjDestinatario=:CnpjDestinatario ");
    return q + QStringLiteral(" Order by Des.RazaoSocial ");
}
// Every form of the list, for the provider that takes them back.
inline QStringList listasDeDae()
{
    QStringList l;
    for (int s = 0; s <= 3; ++s)
        for (bool pagamento : {false, true})
            for (int d = 0; d <= 2; ++d)
                l << listaDeDae(SituacaoDaLista(s), pagamento, DestinatarioDaLista(d));
    return l;
}

}  // namespace cv::tax::dae
