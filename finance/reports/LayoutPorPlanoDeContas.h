#pragma once
// The payables by chart of accounts on the character grid (Courier New 7, lines 9 to 70): the
// paid report (cash-book debits that paid a payable) and the open report (apportioned amounts
// of open instalments), by the apportionment's account, in runs of one day, with a total per
// account, the running sum and the grand total. Sums in ten-thousandths.

#include "platform/print/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>

namespace cv::finance::relatorios {

enum class PorPlano { Pagas, AbertasAPagar };

struct LinhaPorPlano {
    QString conta;                 // the apportionment's account identifier: the group key
    QString ccConta, descricaoPlano, historico, observacao, documento;
    QDate dia;                     // the run's date: cash date, or due date
    QDate diaImpresso;             // the date printed for the run
    double valor = 0;
};

struct DadosPorPlano {
    PorPlano tipo = PorPlano::Pagas;
    QString razaoSocial;
    QDate emissao, inicio, fim;
    bool todasAsContas = true;
    QString codigo, descricaoDoCodigo;   // the chosen account code and its second box
    QString filial, periodo;             // the branch entry and the period entry (open report)
    bool imprimeObservacao = true;
    QList<LinhaPorPlano> linhas;
};

cv::print::PageDocument RelatorioPorPlanoDeContas(const DadosPorPlano &d);

inline constexpr auto TituloContasPagasPorPlano = "Relatório de Contas Pagas pôr Plano de Contas";
inline constexpr auto TituloContasAPagarPorPlano = "Relatório de Contas a Pagar por Plano de Contas";

} // namespace cv::finance::relatorios
