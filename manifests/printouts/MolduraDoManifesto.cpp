/*
 * Runs one print of a text manifest on a print::TextJob that it owns, while the layout's callback
 * fills the pages. The callback gets the frame itself and writes through its helpers, which turn
 * right-aligned or masked values into plain writes at a line and column. The job's open state and
 * the wait-window flag are tracked apart, so that each exit path undoes just what was begun.
 * Writing belongs inside the callback, because imprime opens the job before it and closes it
 * after.
 */
#include "manifests/printouts/MolduraDoManifesto.h"

#include "platform/text/NumberFormat.h"
#include "shell/Processa.h"

#include <QCoreApplication>

namespace cv::manifests::printouts {

print::TextSettings ajustesDaVia(const ConfiguracaoDaVia &c, bool visualizar)
{
    print::TextSettings s;
    s.printer = c.grafico ? print::PrinterModel::Grafico : print::PrinterModel::Epson;
    s.lines = c.linhas;
    s.columns = c.colunas;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S17cpp;
    s.useSpooler = true;
    s.testPort = false;
    s.title = c.titulo;
    s.preview.enabled = visualizar;
    s.preview.zoom = -1;
    s.preview.caption = QString::fromUtf8("Visualização do Relatório de Manifesto de Viagem");
    s.preview.showRead = false;
    s.preview.look = print::PageLook::Striped;
    return s;
}

MolduraDoManifesto::MolduraDoManifesto(const ConfiguracaoDaVia &c, bool visualizar) : m_config(c), m_job(ajustesDaVia(c, visualizar)) {}

MolduraDoManifesto::~MolduraDoManifesto()
{
    // Covers exits that imprime does not clean up itself: closeAndTell runs outside the try block,
    // so if it throws, the wait window is still up and m_espera still true.
    if (m_espera)
        shell::FechaProcessa();
    if (m_job.isOpen())
        m_job.abandon();
}

ResultadoDaVia MolduraDoManifesto::imprime(int passos, const std::function<void(MolduraDoManifesto &)> &paginas)
{
    m_job.open();
    m_pagina = 1;
    // With dialogo false the short circuit skips setup and printing goes ahead.
    if (m_config.dialogo && !m_job.setup()) {
        m_job.abandon();
        return ResultadoDaVia::NaoImpressa;
    }
    shell::MostraProcessa(QLatin1String(EsperaDoManifesto), passos);
    m_espera = true;
    try {
        paginas(*this);
    } catch (...) {
        shell::FechaProcessa();
        m_espera = false;
        m_job.abandon();
        throw;
    }
    const print::TextJob::Outcome r = m_job.closeAndTell();
    shell::FechaProcessa();
    m_espera = false;
    switch (r) {
    case print::TextJob::Outcome::Printed: return ResultadoDaVia::ImpressaDireto;
    case print::TextJob::Outcome::PrintedFromPreview: return ResultadoDaVia::ImpressaDaVisualizacao;
    case print::TextJob::Outcome::NotPrinted: break;
    }
    return ResultadoDaVia::NaoImpressa;
}

void MolduraDoManifesto::novaPagina()
{
    m_job.newPage();
    ++m_pagina;
}

void MolduraDoManifesto::avancaEspera()
{
    // Without a wait window there is nothing to step. The page loop keeps this thread busy, so
    // processEvents is what lets the window repaint between rows.
    if (shell::TForm_Processa *p = shell::Form_Processa()) {
        p->stepIt();
        QCoreApplication::processEvents();
    }
}

void MolduraDoManifesto::texto(int linha, int coluna, const QString &t, int estilo) { m_job.print(linha, coluna, t, estilo); }

namespace {
// The pad of a right-aligned value moves the head without printing: it must not blank what an
// earlier write left in those cells.
void semPreenchimento(print::TextJob &job, int linha, int coluna, const QString &t, int estilo)
{
    // Three leading blanks before "12,50" at column 90 give n = 3, so the digits start at column
    // 93. Text made only of blanks prints nothing.
    qsizetype n = 0;
    while (n < t.size() && t.at(n) == u' ')
        ++n;
    if (n < t.size())
        job.print(linha, coluna + int(n), t.mid(n), estilo);
}
} // namespace

void MolduraDoManifesto::direitaAntes(int linha, int coluna, const QString &t, int estilo)
{
    // The width is measured with the padding still in place, so removing it later does not shift
    // the digits. Three cells before column 92 fill columns 89 to 91.
    const int w = print::widthInCells(t, estilo, m_job.settings().pitch);
    semPreenchimento(m_job, linha, std::max(1, coluna - w), t, estilo);
}

void MolduraDoManifesto::direitaEm(int linha, int coluna, const QString &t, int estilo) { direitaAntes(linha, coluna + 1, t, estilo); }

void MolduraDoManifesto::centrado(int linha, int coluna, const QString &t, int estilo) { m_job.printCentered(linha, coluna, t, estilo); }

void MolduraDoManifesto::numero(int linha, int coluna, const QString &mascara, double valor, int estilo)
{
    semPreenchimento(m_job, linha, coluna, print::maskedNumber(mascara, valor), estilo);
}

void MolduraDoManifesto::regua(int linha, int coluna, int tamanho) { m_job.print(linha, coluna, QString(tamanho, u'-')); }

QString mascarado(const QString &mascara, double valor) { return print::maskedNumber(mascara, valor); }

QString formaCurta(double valor) { return text::floatToStr(valor); }

} // namespace cv::manifests::printouts
