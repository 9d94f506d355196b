#pragma once
// The financial report of the payables on the band engine (A4 landscape, margins 10 mm): the
// title with the choices, the column header, one group per paying bank account with its count
// and sums ("Total Conta:"), the grand total ("Total Geral:") and the page footer with the
// server's date and time and "x de y". Every count and sum starts again on each preparation.

#include "platform/data/DataPacket.h"

#include <QDateTime>
#include <QVariant>
#include <QString>
#include <memory>

namespace cv::print { class PacketRowSource; class Report; }

namespace cv::finance::relatorios {

// The texts the title prints for the screen's choices.
struct VariaveisDoFinanceiro {
    QString emissao, vencimento, pagamento, cadastro;   // "start até: end", or "TODOS"
    QString centroDeCusto, usuario, filial, situacao, fornecedor, liberados;
};

// A date of a row as the detail prints it: "dd/mm/yyyy", or "-" for an empty one (null, or the
// zero date 30/12/1899).
QString diaDoFinanceiro(const QVariant &v);

class RelatorioFinanceiro {
public:
    RelatorioFinanceiro(const data::DataPacket &linhas, const VariaveisDoFinanceiro &v, const QDateTime &agora);
    ~RelatorioFinanceiro();
    RelatorioFinanceiro(const RelatorioFinanceiro &) = delete;
    RelatorioFinanceiro &operator=(const RelatorioFinanceiro &) = delete;

    print::Report &report() { return *m_report; }

    // A count and the five sums of the detail rows.
    struct Totais {
        int linhas = 0;
        double valor = 0, adiantamento = 0, juros = 0, desconto = 0, saldo = 0;
    };

private:
    data::DataPacket m_linhas;
    std::unique_ptr<print::PacketRowSource> m_fonte;
    std::unique_ptr<print::Report> m_report;
    Totais m_daConta, m_geral;
};

} // namespace cv::finance::relatorios
