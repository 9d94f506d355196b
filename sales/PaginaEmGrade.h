#pragma once
// The sales reports' page in lines and columns: an A4 page report in millimetres with no margin,
// drawn through TImpressao (columns of 1 mm, lines of 4 mm), amounts right-aligned in ten
// characters, and its page count.

#include "platform/print/Report.h"
#include "shell/Impressao.h"

#include <memory>

namespace cv::sales {

struct PaginaEmGrade {
    print::PageDocument doc;
    std::unique_ptr<print::Canvas> canvas;
    shell::TImpressao imp;
    int pagina = 1;

    explicit PaginaEmGrade(const QString &titulo)
    {
        doc.setup = print::PageSetup::a4();
        doc.setup.marginsMm = {0, 0, 0, 0};
        doc.setup.title = titulo;
        canvas = std::make_unique<print::Canvas>(doc);
        imp.DefineSistema(canvas.get());
    }
    void valor(double linha, double coluna, double v, const QString &mascara = QStringLiteral("#,##0.00"))
    {
        imp.ImprimeValor(mascara, 10, linha, coluna, v);
    }
    void novaPagina()
    {
        imp.NovaPagina();
        ++pagina;
    }
    print::PageDocument fim()
    {
        imp.DefineSistema(nullptr);
        canvas.reset();
        return std::move(doc);
    }
};

} // namespace cv::sales
