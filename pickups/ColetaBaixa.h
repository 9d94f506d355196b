#pragma once
// Write-off, cancellation and reversal of one pickup order as a plain decision: from what the
// order holds and what the user typed, the refusal or the columns, observation lines and
// history lines to write. The screens check with it before asking the remark; the server
// decides with it again under the order's lock, so the two never disagree.

#include "pickups/Coleta.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace cv::pickups {

enum class MovimentoDeColeta { Baixa, Cancelamento, Estorno };

// What the order holds when the move is decided.
struct OrdemParaMovimento {
    QString situacaoDaColeta;
    QString situacaoImpressao;
    QDate pedido;
    QVariant dataDaColeta;      // as stored (null, a date, or an older row's zero date)
    QString filialCte;
    QString relacaoDeEntrega;   // "Filial-RelacaoDeEntrega" of a delivery list carrying it, empty when none
};

// What the user asked.
struct PedidoDeMovimento {
    MovimentoDeColeta movimento = MovimentoDeColeta::Baixa;
    QDate data;                 // write-off: the typed date; invalid when the field was left empty
    QString observacao;         // the remark or reason as typed (Cancel of the input box: empty)
};

struct ResultadoDoMovimento {
    QString recusa;             // the message; empty when the move goes on
    QString situacaoDaColeta;
    QString situacaoImpressao;
    bool gravaData = false;     // DataDaColeta is written (with dataDaColeta, null when invalid)
    QDate dataDaColeta;
    QStringList observacoes;    // ColetaObservacao lines, in order, stamped and cut to their column
    QStringList historicos;     // ColetaHistorico lines, in order
    bool recusado() const { return !recusa.isEmpty(); }
};

namespace mensagem {
inline constexpr auto NaoEncontradaBaixa = "Coleta não Encontrada ou já ";
inline constexpr auto NaoEncontrada = "Coleta não encontrada";
inline constexpr auto BaixaDeCancelada = "Coleta cancelada, não pode ser efetuada a baixa";
// The write-off screen offers its button only for open orders; the server says why it refuses another.
inline constexpr auto BaixaDeNaoAberta = "Esta coleta não esta AGUARDANDO COLETAR, não pode ser efetuada a baixa";
inline constexpr auto NaoEstornavel = "Coleta não esta Cancelada ou Baixada";
inline constexpr auto LancamentoNaoEfetuado = "Lançamento não efetuado";
} // namespace mensagem

// "Informe a data da coleta corretamente" with the two lines that say which dates are taken.
QString mensagemDataDaBaixa();

// Remark and reason are kept to the 80 columns the printed order shows.
inline constexpr int TamanhoDaObservacaoDigitada = 80;
inline constexpr int TamanhoDaLinhaDeObservacao = 100;

// `agora` is the server's date and time: it stamps the lines and bounds the write-off date.
ResultadoDoMovimento planejaMovimento(const OrdemParaMovimento &ordem, const PedidoDeMovimento &pedido, const QDateTime &agora,
                                      const QString &login);

// Only the refusal, for a screen before it asks the remark.
QString recusaDoMovimento(const OrdemParaMovimento &ordem, const PedidoDeMovimento &pedido, const QDate &hoje);

} // namespace cv::pickups
