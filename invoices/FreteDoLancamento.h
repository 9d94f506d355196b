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
