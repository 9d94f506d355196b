#pragma once
// The cash-flow selection without widgets: the account filter, and the statement of each model of
// the future cash flow (open receivable and payable instalments by due date, each set the union all
// of a receivables part and a payables part) and of the consolidated one (the cash book without
// its daily balance rows), every value a parameter.

#include "platform/data/Provider.h"

#include <QDate>
#include <QString>
#include <optional>

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::relatorios {

enum class ModeloDoFluxo { Analitico, SuperAnalitico, SemiSintetico, Sintetico, SuperSintetico };
enum class ReceitaDespesa { Ambas, Receita, Despesa };

struct FiltroDaConta {
    QString sql;          // empty: no filter
    data::Params params;
};
// The chosen account `numero` with its reduced code: a reduced code keeps that one account; else
// by the number's length 2 (its first two characters), 5 (N.00.0000 to N.99.9999), 8
// (N.0000 to N.9999) or 13 (the number itself); another length filters nothing. `coluna` is the
// account number the rows carry.
FiltroDaConta filtroDaConta(const QString &numero, const QString &reduzida, const QString &coluna);

struct SelecaoDoFluxo {
    bool futuro = true;
    ModeloDoFluxo modelo = ModeloDoFluxo::Analitico;
    QString centro;        // the first four characters of the chosen item; "0001": every cost centre
    QDate inicio, fim;     // both inclusive
    bool todasAsContas = true;
    QString numero, reduzida;   // the chart account when not every account
    ReceitaDespesa receitaDespesa = ReceitaDespesa::Ambas;   // consolidated "Analítico" only
    QString mascara;       // the chart's configured mask (PlanoDeContasConfiguracao)
};
// The length of the group account's number, the first characters of an account's number that
// name its group: up to the mask's second level ("0.00.000" groups "1.01.001" under "1.01"), the
// whole number for a mask of one or two levels, five characters without a mask (the chart of
// "00.00.00.0000").
int tamanhoDoGrupo(const QString &mascara);
// A statement written with the group account as the number's first five characters
// ("substr(PC.Conta,1,5)", "substr(G.Conta,1,5)"), with as many as the chart's mask says.
QString comOGrupo(const QString &sql, const QString &mascara);
// The chart's configured mask, read through the financial server's generic provider; empty
// when none is configured.
QString mascaraDoPlano(cv::remote::ConnectionBroker *financeiro);
struct ConsultaDoFluxo {
    QString sql;
    data::Params params;
};
// None for the consolidated "Super Analítico", which has no report.
std::optional<ConsultaDoFluxo> consultaDoFluxo(const SelecaoDoFluxo &s);

} // namespace cv::finance::relatorios
