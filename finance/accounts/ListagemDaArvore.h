#pragma once
// The printed list of a tree (chart of accounts or cost centres) on the text-print helper's
// character grid: heading with the server's date, page number and title, then one row per line
// from line 7 (the chart) or every second line from line 8 (the cost centres) down to line 70.

#include "platform/print/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>

namespace cv::finance::contas {

struct LinhaDaArvore {
    QString conta, reduzida, descricao;
};

struct FormatoDaListagem {
    QString titulo;          // "          PLANO DE CONTAS", ten leading blanks
    QString tituloDoRelatorio;   // the preview's and the job's title
    int primeiraLinha = 7;
    int passo = 1;           // 2: every second line
    bool cortaCampos = true; // Conta, ContaReduzida and Descricao cut to 30, 10 and 40
};
FormatoDaListagem formatoDoPlanoDeContas();
FormatoDaListagem formatoDoCentroDeCusto();

cv::print::PageDocument ListagemDaArvore(const QList<LinhaDaArvore> &linhas, const FormatoDaListagem &formato,
                                         const QDate &dataDoServidor);

} // namespace cv::finance::contas
