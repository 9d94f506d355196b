#pragma once
// The entry's freight side without widgets: which guards each freight button runs and in which
// order, their messages and history texts, and how the tariff key is cut apart.

#include <QList>
#include <QString>
#include <functional>

namespace cv::invoices {

enum class BotaoDoFrete { Calcular, TabelaGeral, Rotas, InformarFrete, Cotacao };

enum class PassoDaGuarda {
    Confirmar,                // the row stored first
    TaxaDeColeta,             // the pickup fee fetched
    TravaDaCotacao,           // the freight came from a quotation
    CotacaoEmAberto,          // the payer has an open quotation
    RestricaoDoRemetente,
    RestricaoDoDestinatario,
    RestricaoDoConsignatario, // only when the payer is neither sender nor recipient
    TravaDoCte,               // the CT-e was sent
};

// The steps of a button, in the order they run.
QList<PassoDaGuarda> passosDaGuarda(BotaoDoFrete botao);

// Runs the button's steps in order; false at the first one that answers false (nothing after it runs).
bool executaGuardas(BotaoDoFrete botao, const std::function<bool(PassoDaGuarda)> &passo);

inline constexpr auto HistoricoTabelaDoCliente = "Frete Calculado pela Tabela do Cliente";
inline constexpr auto HistoricoTabelaGeral = "Frete Calculado pela Tabela Geral";
inline constexpr auto HistoricoFreteInformado = "Frete Informado";
inline constexpr auto HistoricoFreteCotacao = "Frete Cotação";
inline constexpr auto HistoricoRestricaoRemetente = "Impossível Calcular o Frete, motivo: Restrição Financeira para o Remetente";
inline constexpr auto HistoricoRestricaoDestinatario = "Impossível Calcular o Frete, motivo: Restrição Financeira para o Destinatario";
inline constexpr auto HistoricoRestricaoConsignatario =
    "Impossível Calcular o Frete, motivo: Restrição Financeira para o Consignatário";

// The only texts the freight side writes into a bill's history; the server takes no other.
bool historicoDoFrete(const QString &texto);

inline constexpr auto MensagemTravaDoCte = "CT-e já enviado ao SEFAZ não pode mais ser alterado!";
inline constexpr auto MensagemSemRegistroParaInformar = "Não há Registro para Informar o Frete...";
inline constexpr auto PerguntaCotacao = "Cliente tem cotação de frete, deseja ver ? ";
inline constexpr auto PerguntaColetada = "Mercadoria foi Coletada?";
inline constexpr auto MensagemSemCalculadora = "Calculadora não configurada: informe o programa em Host.Ini, [Programas] Calculadora";
inline constexpr auto MensagemCalculadoraNaoIniciou = "Não foi possível iniciar a calculadora ";

QString mensagemDaTravaDaCotacao(const QString &filialCotacao, const QString &controleCotacao);
enum class ParteRestrita { Remetente, Destinatario, Consignatario };
QString mensagemDeRestricao(ParteRestrita parte);
QString historicoDeRestricao(ParteRestrita parte);

// A party counts as registered when its state registration is neither empty nor "ISENTO".
bool parteRegistrada(const QString &inscricao);

// The route finder's key: 1-20 table, 21-23 version, 24-28 route, 29 on the payer's route that
// led to a general table (28 characters).
struct ChaveDaRota {
    QString tabela, vigencia, rota, chaveDoDesconto;
};
ChaveDaRota cortaChaveDaRota(const QString &chave);

// The calculation's tariff key: 1-20 table, 21-23 version, 24-28 route, 29-33 tariff.
struct ChaveDaTarifa {
    QString tabela, vigencia, rota, tarifa;
};
ChaveDaTarifa cortaChaveDaTarifa(const QString &chave);

// Cubage times the route's kilograms per cubic metre, to three decimals half to even.
double pesoCubadoDaCubagem(double metragemCubica, int fatorDeCubagem);

} // namespace cv::invoices

namespace cv::invoices::consultaDoFrete {

// The sender's chargeable pickups not yet tied to a bill, with what the chooser shows.
inline constexpr auto ColetasComTarifaDoRemetente =
    "Select C.FilialLancamento,C.Controle,C.Coleta,C.SerieDaColeta,C.PedidoDataHora,C.Natureza,C.Especie,C.Volumes,C.Peso, "
    "Des.Cidade CidadeDes, Des.Uf UfDes,Des.RazaoSocial RazaoSocialDes,Rem.RazaoSocial RazaoSocialRem, C.NotaFiscal, "
    "C.CnpjRemetente,C.CnpjDestinatario,C.Usuario,C.Uf UfInformada,C.Cidade CidadeInformada,C.Pedido, "
    "C.CobrarTarifaDeColeta,C.TarifaDeColeta From Coleta C "
    "left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) "
    "where C.CnpjRemetente=:CnpjRemetente and C.SituacaoDaColeta<>:SituacaoDaColeta and "
    "C.CobrarTarifaDeColeta=:CobrarTarifaDeColeta and C.FilialCte is Null Order By C.FilialLancamento, C.Controle";
inline constexpr auto BloqueioDoCliente = "Select BloqueioIndividual from Cliente where Cnpj=:Cnpj";
inline constexpr auto CotacoesAbertasDoPagador =
    "Select C.*,Cli.RazaoSocial from Cotacao C  left join Cliente Cli on (C.CnpjDoCliente=Cli.Cnpj) "
    "where C.CnpjDoCliente=:CnpjDoCliente and Situacao='ABERTA' ";
inline constexpr auto AguardandoCalculo =
    "Select C.SituacaoDaImpressaoDoCtrc, C.Volumes, C.FilialLancamento, C.Controle, C.DataDeCadastro, "
    "Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario, C.Conhecimento, C.SerieDoConhecimento From CONHECIMENTO C "
    "left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) "
    "where C.FilialLancamento=:FilialLancamento and C.SituacaoDoCalculoDoFrete=:SituacaoDoCalculoDoFrete "
    "Order By C.FilialLancamento, C.Controle";

} // namespace cv::invoices::consultaDoFrete
