#pragma once
// The three payables listings on the character grid (Courier New 7, lines 9 to 70): open
// instalments by account, every instalment by due date, settled instalments by payment date.
// Each listing is one row of `Listagens`: its texts, its heading columns, its group key and its
// detail columns; the algorithm is the same for the three. Sums in ten-thousandths.

#include "platform/print/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>

namespace cv::finance::relatorios {

enum class Listagem { PorConta, PorVencimento, Pagas };

struct LinhaDaListagem {
    QDate dataDaCompra, vencimento, liquidacao;
    QString conta, chave, ordem, fornecedor, nomeDaConta;
    double valor = 0;
};

struct DadosDaListagem {
    Listagem tipo = Listagem::PorConta;
    QString razaoSocial;
    QDate emissao;                 // the server's date
    bool comPeriodo = false;
    QDate inicio, fim;
    QList<LinhaDaListagem> linhas; // in the statement's order
};

struct TituloDaListagem { const char *texto; int coluna; };

// What one listing is: screen, statement and page.
struct ConfiguracaoDaListagem {
    Listagem tipo;
    const char *classe, *formulario, *caption;
    const char *caixaDoPeriodo, *rotuloDoPeriodo;
    bool periodoFixo;              // ticked and disabled: the period always applies
    bool brokerFaturamento;        // else the licence server's broker
    const char *titulo;
    int colunaDoTitulo;
    QList<TituloDaListagem> titulos;
    int colunaDoSubTotal;
};

const ConfiguracaoDaListagem &configuracaoDaListagem(Listagem tipo);

cv::print::PageDocument ListagemContasPagar(const DadosDaListagem &d);

inline constexpr auto TituloDaListagemContasPagar = "Relatório de Contas a Pagar";

} // namespace cv::finance::relatorios
