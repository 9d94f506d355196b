#pragma once
// The payable-instalments report on the character grid (Courier New 9, a column the width of "W",
// lines 12 to 60): one line per instalment whatever its number of postings, days overdue counted
// from the server's day, a group per purchase, due or payment date with its sub-total and the
// running total, and the closing block of every page. Every page has one heading and the next
// number. One installation prints a shorter layout of its own (no days overdue, fine or interest).

#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::finance::relatorios {

enum class QuebraDasDuplicatas { DataDaCompra, Vencimento, Liquidacao, Fornecedor, TipoDeConta };

// One row of the statement: a posting of an instalment (an instalment comes once per posting).
struct LinhaDasDuplicatas {
    QString diversos, filialLancamento, controle, ordem, chave, tipoDeConta, situacao;
    QDate dataDaCompra, vencimento, liquidacao;
    double multaPorAtraso = 0, jurosAoDia = 0;
    double debitos = 0; // the sum of the instalment's debit postings
};

struct DadosDasDuplicatas {
    QString empresa;             // the session's company
    QString empresaDaFilial;     // the chosen branch's company, printed in bold instead; empty: no branch
    bool layoutCurto = false;    // the short layout of the installation that has one
    QuebraDasDuplicatas quebra = QuebraDasDuplicatas::Liquidacao;
    QString textoDaQuebra;       // the "Quebra de Página" entry
    QString fornecedor;          // empty: every supplier
    // the periods, each bound printed only when ticked
    QDate compraInicio, compraFim, vencimentoInicio, vencimentoFim, liquidacaoInicio, liquidacaoFim;
    QString planoDeConta;        // "id - description", empty: every account
    QString filial;              // the branch entry, empty: every branch
    QDate diaDoServidor;
    QDateTime emissao;           // the workstation's time
    QList<LinhaDasDuplicatas> linhas;
};

// Days overdue of an instalment: open from the server's day, settled from its payment date.
int diasDeAtraso(const LinhaDasDuplicatas &l, const QDate &diaDoServidor);

cv::print::PageDocument DuplicatasPagar(const DadosDasDuplicatas &d);

inline constexpr auto TituloDuplicatasPagar = "Relatório de Duplicatas a Pagar";

} // namespace cv::finance::relatorios
