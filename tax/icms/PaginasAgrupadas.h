#pragma once
// The page and group engine of the dot-matrix listings: a selection walked once, in its order,
// with at most two group levels, body rows on lines 11 to 60 of a 66-line form, groups that
// continue on the next page reprinting their opening text and keeping their sums, and a
// closing block (a summary table and the grand total) that may run over several pages. It
// knows nothing of what it lists: the layout prints the frame, the rows and the closing lines
// and says what each row adds; the engine keeps the sums in centavos and places the lines.
#include "exports/ResumoPorCfop.h"

#include <QVariant>

#include <array>
#include <functional>

namespace cv::print { class TextJob; }

namespace cv::tax::icms {

// The sums of every level, in centavos.
using exports::emCentavos;
using exports::Somas;

struct PaginacaoAgrupada {
    int niveis = 2;                  // 2, 1 (outer groups only) or 0 (no groups)
    int primeiraLinha = 11;          // body from here
    int ultimaLinhaDoCorpo = 60;     // rows while the line is at most this
    int linhasDaPagina = 66;         // closing lines never pass it: they go to a new page

    // Lines 1 to 10 of page `pagina` (1 for the first).
    std::function<void(print::TextJob &, int pagina)> moldura;
    std::function<QVariant(int linhaDaSelecao)> chaveExterna, chaveInterna;
    // The outer group's opening text at (`linha`, 1), again on a page that continues it.
    std::function<void(print::TextJob &, int linha, int linhaDaSelecao)> abreGrupo;
    // The row's line; `linhaDaSelecao` counts from 0.
    std::function<void(print::TextJob &, int linha, int linhaDaSelecao)> linha;
    // What the row adds to the sums of every level.
    std::function<std::array<double, 4>(int linhaDaSelecao)> quantias;
    // Closing lines of a group at `linha` and `linha` + 1; `ultima` is the group's last row.
    std::function<void(print::TextJob &, int linha, int ultima, const Somas &)> fechaInterno, fechaExterno;
    // The closing lines of a layout without groups, once the selection has ended.
    std::function<void(print::TextJob &, int linha, const Somas &total)> fechaSemGrupos;
    int linhasDepoisDoFechamentoSemGrupos = 3;

    // Closing block: the opening (a rule at `linha`, the title at `linha` + 1, which the first
    // summary row shares), the summary rows (those passed over print nothing) and the grand
    // total (a rule at `linha`, the total at `linha` + 1).
    int linhasDoResumo = 0;
    std::function<bool(int)> resumoPassaAoLargo;
    std::function<void(print::TextJob &, int linha, int linhaDoResumo)> linhaDoResumo;
    std::function<void(print::TextJob &, int linha)> aberturaDoResumo;
    std::function<void(print::TextJob &, int linha, const Somas &total)> totalGeral;

    std::function<void()> passo;     // after each row (the progress bar)
};

// Lays `linhas` rows of the selection on `job` (already open) from its current page on; the
// sums of the whole listing come back.
Somas paginaAgrupada(print::TextJob &job, int linhas, const PaginacaoAgrupada &p);

}  // namespace cv::tax::icms
