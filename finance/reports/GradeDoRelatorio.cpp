/*
 * Ties a page document, the canvas drawn over it and the print helper into one grid; a report
 * calls cabecalho() first, since construction prints nothing, and takes the result with paginas()
 * last.
 */
#include "finance/reports/GradeDoRelatorio.h"

#include "platform/print/Report.h"

namespace cv::finance::relatorios {

GradeDoRelatorio::GradeDoRelatorio(const QString &titulo, int tamanhoDaFonte, int primeira, int ultima,
                                   std::function<void(GradeDoRelatorio &)> cabecalho)
    : m_cabecalho(std::move(cabecalho)), m_tamanho(tamanhoDaFonte), m_primeira(primeira), m_ultima(ultima)
{
    m_doc.setup = print::PageSetup::a4();
    m_doc.setup.marginsMm = {0, 0, 0, 0};
    m_doc.setup.title = titulo;
    m_canvas = std::make_unique<print::Canvas>(m_doc);
    imp.DefineSistema(m_canvas.get());
    imp.DefineFonte(QStringLiteral("Courier New"));
    imp.DefineTamanhoDaFonte(m_tamanho);
    imp.DefineCorDaFonte(Qt::black);
    L = m_primeira;
}

GradeDoRelatorio::~GradeDoRelatorio() = default;

void GradeDoRelatorio::cabecalho()
{
    imp.DefineFonte(QStringLiteral("Courier New"));
    imp.DefineTamanhoDaFonte(m_tamanho);
    imp.Negrito(false);
    if (m_cabecalho)
        m_cabecalho(*this);
    L = m_primeira;
}

void GradeDoRelatorio::novaPagina(bool comCabecalho)
{
    imp.NovaPagina();
    // Counted before the heading, so its callback reads the new page's number.
    ++m_pagina;
    if (comCabecalho)
        cabecalho();
}

print::PageDocument GradeDoRelatorio::paginas()
{
    // The helper lets go of the canvas, then the canvas, built over m_doc, is destroyed before
    // m_doc moves out.
    imp.DefineSistema(nullptr);
    m_canvas.reset();
    return std::move(m_doc);
}

} // namespace cv::finance::relatorios
