#pragma once
// The issued invoices report: the duplicatas of the invoices issued in a period, grouped by
// bearer with their sub-totals, drawn in millimetres (lines of 4 mm, rows from line 6 to 70).
// A bearer group that runs over a page break is named again on the new page and closes with one
// sub-total at its real end, covering all its rows.

#include "billing/relatorios/DuplicatasAbertas.h"

namespace cv::billing::relatorios {

struct CriteriosDasEmitidas {
    QDate inicio, fim;
    QString portador;   // empty: all
    QString filial;     // empty: all
};

Selecao selecaoDasEmitidas(const CriteriosDasEmitidas &c);
print::PageDocument relatorioDasEmitidas(const data::DataPacket &linhas);

} // namespace cv::billing::relatorios
