#pragma once
// The frame every dot-matrix manifest layout prints in: the layout's page and printer settings,
// the set-up dialog (a cancel prints nothing and shows no wait window), the wait window advanced
// per bill row, page numbers as ordinals of this print, and the close that prints or shows the
// modal preview. It answers how the pages went out, so a layout that marks what it printed
// marks only after a real print: directly, or from the preview.

#include "platform/print/TextJob.h"

#include <QString>
#include <functional>
#include <memory>

namespace cv::manifests::printouts {

enum class ResultadoDaVia { NaoImpressa, ImpressaDireto, ImpressaDaVisualizacao };
inline bool foiImpressa(ResultadoDaVia r) { return r != ResultadoDaVia::NaoImpressa; }

// What a layout sets of its page and printer; the rest is shared (17 cpi, 6 lines per inch,
// spooler, no port test, the preview's caption, fit-page zoom, striped page, no "read" button).
struct ConfiguracaoDaVia {
    int linhas = 66;
    int colunas = 132;
    bool grafico = false;   // the printer's graphic mode instead of Epson text
    bool dialogo = true;    // the set-up dialog before printing
    QString titulo;         // the spooler's title
};
print::TextSettings ajustesDaVia(const ConfiguracaoDaVia &c, bool visualizar);

inline constexpr auto EsperaDoManifesto = "Aguarde! Imprimindo Manifesto de Viagem";

class MolduraDoManifesto {
public:
    MolduraDoManifesto(const ConfiguracaoDaVia &c, bool visualizar);
    ~MolduraDoManifesto();
    MolduraDoManifesto(const MolduraDoManifesto &) = delete;
    MolduraDoManifesto &operator=(const MolduraDoManifesto &) = delete;

    // Opens, asks the set-up dialog, shows the wait window with `passos` steps, runs `paginas`
    // and closes. A failure inside `paginas` closes the wait window, drops the pages and reaches
    // the caller.
    ResultadoDaVia imprime(int passos, const std::function<void(MolduraDoManifesto &)> &paginas);

    print::TextJob &job() { return m_job; }
    const ConfiguracaoDaVia &configuracao() const { return m_config; }
    int pagina() const { return m_pagina; }   // the ordinal of the current page, from 1
    void novaPagina();
    void avancaEspera();                      // one bill row printed

    // Writes at (line, column), counted from 1.
    void texto(int linha, int coluna, const QString &t, int estilo = 0);
    // Right-aligned with the last character in column c - 1, never before column 1.
    void direitaAntes(int linha, int coluna, const QString &t, int estilo = 0);
    // Right-aligned with the last character in column c, never before column 1.
    void direitaEm(int linha, int coluna, const QString &t, int estilo = 0);
    void centrado(int linha, int coluna, const QString &t, int estilo = 0);
    // The number by mask, padded on the left to the mask's width, from column c; never cut.
    void numero(int linha, int coluna, const QString &mascara, double valor, int estilo = 0);
    void regua(int linha, int coluna, int tamanho);   // a rule of "-"

private:
    ConfiguracaoDaVia m_config;
    print::TextJob m_job;
    int m_pagina = 1;
    bool m_espera = false;
};

// A number by mask, padded to the mask's width, with the system's separators.
QString mascarado(const QString &mascara, double valor);
// A number without a mask: its shortest decimal form.
QString formaCurta(double valor);

} // namespace cv::manifests::printouts
