#pragma once
// The payable instalments by unit on the band engine, A4 landscape: the simple report in the
// order of document, supplier or kind, and the two reports grouped by due date or payment date
// with their daily totals. Each lays its rows out under the unit (the payable's branch) with the
// unit totals and the grand totals of value, interest and balance; the sums start from zero on
// every printing.

#include "billing/relatorios/DuplicatasEmitidas.h"

#include <memory>

namespace cv::finance::relatorios {

// The "Tipo de Quebra" entries, in their order.
enum class QuebraDasDuplicatasAPagar { Documento, Fornecedor, TipoDeConta, Vencimento, Pagamento };

// The heading is the issued receivables' one, with its own title: the session's company and
// address, the two titles (the simple report's first one is theirs, "Empresa <unit> - Portador
// <bearer>"), the time of printing, the page and the period.
using CabecalhoDasDuplicatasAPagar = cv::billing::relatorios::CabecalhoDasEmitidas;
// "Unidade <unit> - Situação  <status>" (the day reports) and "Quebra <break> - Filtro <date
// filter>", each entry cut to 30.
QString tituloDaUnidadeCP(const QString &unidade, const QString &situacao);
QString tituloDaQuebraCP(const QString &quebra, const QString &filtro);

// A report form over the rows of the selection; its report lays them out on each printing.
class RelatorioDasDuplicatasAPagar : public cv::billing::relatorios::LayoutDasEmitidas {
protected:
    RelatorioDasDuplicatasAPagar(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c, const QString &legenda);
    struct Somas {
        double valor = 0, juros = 0, saldo = 0;
    };
    // The column captions and the detail line; `data` the one date column of the day reports.
    void colunas(const char *data);
    // The unit group (header and footer, `rotulo` the footer's caption, `prefixo` the header's).
    void unidade(const char *prefixo, const char *rotulo);
    void resumo();
    const cv::print::RowSource *linha() const { return m_linhas.get(); }

    Somas m_unidade, m_geral;
    QString m_filial, m_sigla;
};

// In the order of document, supplier or kind (the three simple breaks).
class TForm_DuplicatasSimplesCP : public RelatorioDasDuplicatasAPagar {
public:
    TForm_DuplicatasSimplesCP(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c);
};

// Grouped by day inside the unit: due dates, or payment dates.
class DuplicatasPorDiaCP : public RelatorioDasDuplicatasAPagar {
protected:
    DuplicatasPorDiaCP(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c, bool pagos);

private:
    Somas m_dia;
    QString m_data;
};
class TForm_DuplicatasSimplesSinteticoCP : public DuplicatasPorDiaCP {
public:
    TForm_DuplicatasSimplesSinteticoCP(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c)
        : DuplicatasPorDiaCP(linhas, c, false) {}
};
class TForm_DuplicatasSimplesSinteticoCPPagos : public DuplicatasPorDiaCP {
public:
    TForm_DuplicatasSimplesSinteticoCPPagos(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c)
        : DuplicatasPorDiaCP(linhas, c, true) {}
};

// The report form of the break.
std::unique_ptr<RelatorioDasDuplicatasAPagar> relatorioDasDuplicatasAPagar(QuebraDasDuplicatasAPagar quebra, const data::DataPacket &linhas,
                                                                          const CabecalhoDasDuplicatasAPagar &c);

} // namespace cv::finance::relatorios
