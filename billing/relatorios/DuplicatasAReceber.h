#pragma once
// The receivable duplicatas report: one line per invoice with the state of its duplicatas and
// the sums of its non-reversed entries, grouped by a date or the bearer or only ordered by client
// or invoice, then the pre-invoices of the branch and, by bearer, the summary of every bearer;
// drawn by lines of 4 mm in Courier New 9. Its selection also leaves the spreadsheet.

#include "billing/relatorios/DuplicatasAbertas.h"
#include "platform/office/Spreadsheet.h"

#include <functional>

namespace cv::billing::relatorios {

struct PeriodoDoReceber {
    QDate inicio, fim;   // invalid: that box unchecked
};

struct CriteriosDoReceber {
    QString empresa, filial, portador, serie;   // codes; empty for "all"
    PeriodoDoReceber emissao, vencimento, liquidacao;
    QString situacao = QStringLiteral("ATIVA");   // an invoice status, "ATIVA & BAIXADA" or "TODAS AS SITUACOES"
    QString quebra = QStringLiteral("CLIENTE");   // "EMISSÃO", "VENCIMENTO", "LIQUIDAÇÃO", "CLIENTE", "FATURA", "PORTADOR"
    bool todosOsClientes = true;
    bool baseDoCnpj = false;
    QString cnpj, razaoDoCliente;                 // as shown in the boxes
    QString itemDoPortador, itemDaFilial;         // the chosen items, for the heading
    bool telefoneNoLugarDaLiquidacao = false;
};

Selecao selecaoDoReceber(const CriteriosDoReceber &c);
Selecao selecaoDasPreFaturas(const CriteriosDoReceber &c);

// What the drawing reads besides the rows: a bearer's description, a client's phone.
struct FontesDoReceber {
    std::function<QString(const QString &codigo)> descricaoDoPortador;
    std::function<QString(const QString &cnpj)> telefoneDoCliente;
    std::function<void()> avanca;   // after each invoice line
};

print::PageDocument relatorioDoReceber(const data::DataPacket &linhas, const data::DataPacket &preFaturas, const CriteriosDoReceber &c,
                                       const QDate &dataDoServidor, const QString &razaoSocial, const FontesDoReceber &fontes);

// The eleven columns of the spreadsheet, in order.
office::Sheet planilhaDoReceber(const data::DataPacket &linhas);
// "<installation folder>/Contas a Receber.xlsx"
QString arquivoDaPlanilhaDoReceber();

} // namespace cv::billing::relatorios
