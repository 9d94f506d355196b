#pragma once
// The bank expenses report without its screen: the selection the criteria compose (every value a
// parameter) and the landscape pages, drawn by lines of 4 mm and columns of 1 mm in Courier New 7.
// The rows of one duplicata form a group under its invoice line; a group cut at line 50 goes on
// under its invoice line again; the summary moves to a new page when it does not fit.

#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace cv::collection::screens {

enum class PesquisaDasDespesas { Periodo, Fatura };

struct CriteriosDasDespesas {
    QString empresa;                 // the session's company
    QString banco;                   // the account's bank `Codigo`
    bool todas = false;              // "Todas Ocorrências"
    bool somenteDespesas = false;    // "Somente Despesas"
    PesquisaDasDespesas pesquisa = PesquisaDasDespesas::Periodo;
    QDate inicio, fim;
    QString faturaInicial, faturaFinal;   // as the edits show them, eight digits
    QString ocorrencia;              // the chosen occurrence's `Codigo`, when not all
};

struct SelecaoDasDespesas {
    QString sql;
    data::Params params;
};

SelecaoDasDespesas selecaoDasDespesas(const CriteriosDasDespesas &c);

// What the page head says of the account and of the chosen occurrence.
struct ContaDasDespesas {
    QString banco, digito, nome, descricao;
    QString ocorrencia, descricaoDaOcorrencia;
};

// `agora` is the workstation's clock, which the head prints.
print::PageDocument relatorioDasDespesas(const data::DataPacket &linhas, const CriteriosDasDespesas &c, const ContaDasDespesas &conta,
                                         const QDateTime &agora);

} // namespace cv::collection::screens
