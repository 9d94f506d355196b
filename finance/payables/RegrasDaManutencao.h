#pragma once
// The payables maintenance's checks without widgets: each operation's refusal in the screen's
// order (empty: it may go on to its question), the questions and the reversal list's items.
// The server checks the same on the stored rows; these say why before anything is sent.

#include <QDate>
#include <QString>
#include <QStringList>

namespace cv::finance::manutencao {

enum class Operacao { Desconto, RemoverConta, AlterarVencimento, ReAtivarConta, AlterarEmissao, RemoverParcela, ReAtivarParcela, DesativarConta, Estornar };

// The operation box's items, in order ("Estornar Lancamento" is typed, never listed).
QStringList itensDasOperacoes();
// The operation a text of the box names; Desconto for anything else.
Operacao operacaoDoTexto(const QString &texto);

// The current instalment and its payable as loaded.
struct ParcelaEmManutencao {
    QString situacao, realOuEstimativa, lancadoPeloSistema;
    double saldo = 0;
    QDate dataDaCompra, vencimento;
};

QString recusaDoDesconto(const ParcelaEmManutencao &p, double valor);
QString recusaDaRemocaoDaConta(const ParcelaEmManutencao &p, int liquidadas);
QString recusaDoVencimento(const ParcelaEmManutencao &p, const QDate &novo);
QString recusaDaReativacaoDaConta(const ParcelaEmManutencao &p, int parcelas);
QString recusaDaEmissao(const ParcelaEmManutencao &p, const QDate &nova);
QString recusaDaRemocaoDaParcela(const ParcelaEmManutencao &p);
QString recusaDaReativacaoDaParcela(const ParcelaEmManutencao &p);
QString recusaDaDesativacao(int abertas);
QString recusaDoEstorno(const ParcelaEmManutencao &p, const QString &escolhido);

QString perguntaDoDesconto(double valor);
QString perguntaDaDesativacao(int abertas);
// "Sequencia-Codigo-description - R$ value" of a reversible posting.
QString itemDoEstorno(const QString &sequencia, const QString &codigo, const QString &descricao, double credito);

// A refused method: "Operação não efetuada." and the server's reason.
QString operacaoNaoEfetuada(const QString &motivo);

} // namespace cv::finance::manutencao
