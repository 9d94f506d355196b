#pragma once
// The bills issued day by day, as the bills' management reports lay them: under a page head that
// ends on line 10, each calendar day's heading (again on a new page while the day goes on), its
// bill lines up to line 57 and its subtotal after a rule, or one line a day ("Sintético"), then
// the grand total. Each report gives its head, titles, line and values.

#include "platform/data/DataPacket.h"
#include "reports/SomasDosConhecimentos.h"

#include <QDate>
#include <functional>

namespace cv::print { class TextJob; }

namespace cv::reports {

struct FormaDosDias {
    std::function<void()> cabecalho;   // a page's head; the body starts below line 10
    std::function<QString(const QDate &)> tituloDoDia;
    std::function<void(int linha, const data::Row &)> linhaDoConhecimento;
    std::function<void(int linha, const SomasDosConhecimentos &)> valores;
    int larguraDaRegua = 108;
    int saltoAntesDoTotal = 0;          // blank lines between the last day and the total's rule
    bool sintetico = false;
};

void imprimePorDia(print::TextJob &job, const data::DataPacket &linhas, const FormaDosDias &forma, const std::function<void()> &passo);

} // namespace cv::reports
