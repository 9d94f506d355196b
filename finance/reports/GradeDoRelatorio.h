#pragma once
// The character grid the payables reports print on through the text-print helper: an A4 page in
// millimetres without margins, Courier New at the report's size, columns of 1 mm and lines of
// 4 mm. It holds the current line L, the page number and the report's page heading, so each
// report declares only its heading, its group keys and its positions.

#include "platform/print/PageModel.h"
#include "shell/Impressao.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

namespace cv::print { class Canvas; }

namespace cv::finance::relatorios {

// A date as the grid reports print it.
inline QString diaDaGrade(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

class GradeDoRelatorio {
public:
    // `cabecalho` prints the heading of the page `pagina()`; detail lines go from `primeira` to
    // `ultima`.
    GradeDoRelatorio(const QString &titulo, int tamanhoDaFonte, int primeira, int ultima,
                     std::function<void(GradeDoRelatorio &)> cabecalho);
    ~GradeDoRelatorio();
    GradeDoRelatorio(const GradeDoRelatorio &) = delete;
    GradeDoRelatorio &operator=(const GradeDoRelatorio &) = delete;

    shell::TImpressao imp;
    int L = 0;

    int pagina() const { return m_pagina; }
    bool cabe() const { return L <= m_ultima; }
    // The heading on the current page; L goes to the first detail line.
    void cabecalho();
    // A new page with its number; the heading only when asked.
    void novaPagina(bool comCabecalho = true);

    void texto(const QString &t, int linha, int coluna) { imp.Imprime(t, linha, coluna); }
    void negrito(const QString &t, int linha, int coluna) { imp.ImprimeNegrito(t, linha, coluna); }
    void valor(const QString &mascara, int largura, int linha, int coluna, double v) { imp.ImprimeValor(mascara, largura, linha, coluna, v); }
    void regua(int linha, int de, int ate) { imp.LinhaHorizontal(true, linha, de, ate); }

    // The pages laid out so far; the grid prints nothing after it.
    print::PageDocument paginas();

private:
    print::PageDocument m_doc;
    std::unique_ptr<print::Canvas> m_canvas;
    std::function<void(GradeDoRelatorio &)> m_cabecalho;
    int m_tamanho, m_primeira, m_ultima;
    int m_pagina = 1;
};

} // namespace cv::finance::relatorios
