#pragma once
// The cost centre by account report on the text-print helper's character grid (Courier New 6,
// columns of 1 mm, lines of 4 mm, A4): rows by apportionment branch, cost centre and account,
// each cost centre's sum before the next one. Sums in ten-thousandths.

#include "platform/print/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>

namespace cv::finance::relatorios {

struct LinhaCentroCustoConta {
    QString filialRateio, centroDeCusto, descricaoCentro, conta, descricaoConta, fornecedor;
    QDate liquidacao;
    double valor = 0;
};

struct DadosCentroCustoConta {
    QString razaoSocial;
    QDate emissao, inicio, fim;
    QList<LinhaCentroCustoConta> linhas;   // ordered by branch, cost centre and account
};

cv::print::PageDocument RelatorioCentroCustoConta(const DadosCentroCustoConta &d);

inline constexpr auto TituloCentroCustoConta = "Relatório de Centro de Custo por Conta Financeira";

} // namespace cv::finance::relatorios
