/*
 * Walks a selection once and decides on which page and line each row, group total and summary line
 * goes, leaving the printing to the callbacks of PaginacaoAgrupada. corre opens a page and lets
 * doisNiveis, umNivel or semGrupos fill it until the rows run out; fechamento then prints the
 * summary and the grand total, over several pages if needed. The position, the next free line and
 * the sums are members, so a group cut by the page end goes on where it stopped. Rows with equal
 * keys must be adjacent, since a changed key closes the group.
 */
#include "tax/icms/PaginasAgrupadas.h"

#include "platform/print/TextJob.h"

namespace cv::tax::icms {

namespace {

class Paginador {
public:
    // The layout is kept by reference and must outlive the run.
    Paginador(print::TextJob &job, int n, const PaginacaoAgrupada &p) : m_job(job), m_n(n), m_p(p) {}

    Somas corre()
    {
        bool primeira = true;
        for (;;) {
            novaPagina(primeira);
            primeira = false;
            if (m_p.niveis >= 2)
                doisNiveis();
            else if (m_p.niveis == 1)
                umNivel();
            else
                semGrupos();
            if (m_i < m_n)
                continue;
            // False means summary rows are left: the next turn opens a page, the group method
            // finds no rows, and fechamento resumes at m_r.
            if (fechamento())
                return m_total;
        }
    }

private:
    bool resta() const { return m_i < m_n; }
    QVariant externa(int i) const { return m_p.chaveExterna(i); }
    QVariant interna(int i) const { return m_p.chaveInterna(i); }
    bool corpoLivre() const { return m_l <= m_p.ultimaLinhaDoCorpo; }

    void novaPagina(bool primeira)
    {
        if (!primeira)
            m_job.newPage();
        ++m_pagina;
        if (m_p.moldura)
            m_p.moldura(m_job, m_pagina);
        m_l = m_p.primeiraLinha;
    }
    // Lines that would fall off the form go to the next page.
    void cabem(int linhas)
    {
        // With two lines on a 66-line form, a start on 65 still fits and a start on 66 moves to
        // the next page.
        if (m_l + linhas - 1 > m_p.linhasDaPagina)
            novaPagina(false);
    }

    void imprimeLinha()
    {
        // Called once per row, so a layout may also gather figures in this callback.
        m_p.linha(m_job, m_l, m_i);
        const std::array<double, 4> q = m_p.quantias ? m_p.quantias(m_i) : std::array<double, 4>{};
        m_interno.soma(q);
        m_externo.soma(q);
        m_total.soma(q);
        if (m_p.passo)
            m_p.passo();
        ++m_i;
        ++m_l;
    }

    void fechaExterno()
    {
        cabem(2);
        if (m_p.fechaExterno)
            m_p.fechaExterno(m_job, m_l, m_i - 1, m_externo);
        m_externo.zera();
        // Rule, total and one blank line: a closing at 20 uses 20 and 21, and the next group
        // starts at 23.
        m_l += 3;
    }

    void doisNiveis()
    {
        while (resta() && corpoLivre()) {
            const QVariant ke = externa(m_i);
            // Runs again when a page resumes inside the group; the text shares its line with the
            // first row printed there.
            if (m_p.abreGrupo)
                m_p.abreGrupo(m_job, m_l, m_i);
            // resta() stands before the key tests because the key callbacks index the selection,
            // and m_i may already equal m_n.
            while (resta() && corpoLivre() && externa(m_i) == ke) {
                const QVariant ki = interna(m_i);
                while (resta() && corpoLivre() && externa(m_i) == ke && interna(m_i) == ki)
                    imprimeLinha();
                // a full page carries the group and its sums over
                if (!(resta() && externa(m_i) == ke && interna(m_i) == ki)) {
                    cabem(2);
                    if (m_p.fechaInterno)
                        m_p.fechaInterno(m_job, m_l, m_i - 1, m_interno);
                    m_interno.zera();
                    m_l += 2;
                }
                if (externa(resta() ? m_i : m_n - 1) == ke)
                    ++m_l;
            }
            if (!(resta() && externa(m_i) == ke))
                fechaExterno();
        }
    }

    void umNivel()
    {
        while (resta() && corpoLivre()) {
            const QVariant ke = externa(m_i);
            if (m_p.abreGrupo)
                m_p.abreGrupo(m_job, m_l, m_i);
            while (resta() && corpoLivre() && externa(m_i) == ke)
                imprimeLinha();
            if (!(resta() && externa(m_i) == ke))
                fechaExterno();
        }
    }

    void semGrupos()
    {
        while (resta() && corpoLivre())
            imprimeLinha();
        if (!resta() && !m_fechouSemGrupos) {
            // corre comes back here for each further summary page; the flag keeps the closing from
            // printing again.
            m_fechouSemGrupos = true;
            cabem(2);
            if (m_p.fechaSemGrupos)
                m_p.fechaSemGrupos(m_job, m_l, m_total);
            m_l += m_p.linhasDepoisDoFechamentoSemGrupos;
        }
    }

    // True once the grand total is printed; false when the summary goes on on a new page.
    bool fechamento()
    {
        if (!m_abriuResumo) {
            m_abriuResumo = true;
            cabem(2);
            if (m_p.aberturaDoResumo)
                m_p.aberturaDoResumo(m_job, m_l);
            ++m_l;
        }
        while (m_r < m_p.linhasDoResumo && m_l < m_p.ultimaLinhaDoCorpo) {
            if (!(m_p.resumoPassaAoLargo && m_p.resumoPassaAoLargo(m_r))) {
                m_p.linhaDoResumo(m_job, m_l, m_r);
                ++m_l;
            }
            ++m_r;
        }
        if (m_r < m_p.linhasDoResumo)
            return false;
        cabem(2);
        if (m_p.totalGeral)
            m_p.totalGeral(m_job, m_l, m_total);
        return true;
    }

    print::TextJob &m_job;
    const int m_n;
    const PaginacaoAgrupada &m_p;
    int m_i = 0, m_l = 0, m_r = 0, m_pagina = 0;
    bool m_abriuResumo = false, m_fechouSemGrupos = false;
    Somas m_interno, m_externo, m_total;
};

}  // namespace

Somas paginaAgrupada(print::TextJob &job, int linhas, const PaginacaoAgrupada &p)
{
    return Paginador(job, linhas, p).corre();
}

}  // namespace cv::tax::icms
