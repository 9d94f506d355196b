#pragma once
// The nine cash-flow reports as one family on the band engine: one page frame (landscape A4,
// the company, address and city, the model's title, "(FUTURO)" or "(CONSOLIDADO)", the filter
// line, "Impresso em", "Página", the period, the column heads; the branch's site at the foot), one
// money rule ("0.00" with a point, under "RECEITA" and "DESPESA", these reports only), and per
// member a declaration of its groups, line and footers.
//   - A grouped data set's row that shares its line's group value with the row before it (a group
//     account holding accounts of both types) adds its amount to that line, in the column of its
//     type, and to the enclosing sums: its money never vanishes from the totals.
//   - Every accumulator starts at zero on every rendering, so printing from the preview gives the
//     totals the preview showed.
//   - The future analytic members print an overdue line (due before the server's day) blue when
//     receivable and red when payable, and sum it in the summary's overdue lines.

#include "finance/reports/SelecaoDoFluxo.h"
#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

namespace cv::shell { struct TConfig; }

namespace cv::finance::relatorios {

// What a report reads from its selection screen.
class CabecalhoDoFluxo {
public:
    virtual ~CabecalhoDoFluxo() = default;
    virtual QString itemDoCentro() const = 0;
    virtual QString rotuloDaConta() const = 0;
    virtual QDate inicioDoFluxo() const = 0;
    virtual QDate fimDoFluxo() const = 0;
};

using LinhaDoFluxo = std::function<QString(const data::DataPacket &, const data::Row &)>;

struct NivelDoFluxo {
    const char *campo;                 // the group's value
    QList<std::pair<double, LinhaDoFluxo>> cabecalho;   // x and text
    LinhaDoFluxo rodape;               // the footer's label; empty: no footer
};

struct MembroDoFluxo {
    const char *titulo;                // the title line
    bool futuro = true, analitico = true, vencidos = false;
    QList<std::pair<const char *, double>> colunas;   // heads and their x (RECEITA and DESPESA at the right)
    QList<NivelDoFluxo> niveis;        // outermost first
    const char *chaveDaLinha = nullptr;   // grouped sets: one line per value (null: one per row)
    QList<std::pair<double, LinhaDoFluxo>> linha;
    // The row's amounts, in ten-thousandths: receipt and payment.
    std::function<std::pair<qint64, qint64>(const data::DataPacket &, const data::Row &)> valores;
};

// The member of a screen and model; none for the consolidated "Super Analítico".
std::optional<MembroDoFluxo> membroDoFluxo(bool futuro, ModeloDoFluxo modelo);

class TForm_FluxoDeCaixaFamilia {
public:
    TForm_FluxoDeCaixaFamilia(MembroDoFluxo membro, const data::DataPacket &dados, const CabecalhoDoFluxo &cabecalho, const shell::TConfig &config,
                              const QDate &hoje, const QDateTime &agora);
    virtual ~TForm_FluxoDeCaixaFamilia();
    print::Report &QuickRep() { return m_rep; }
    const print::PageDocument &Prepara() { return m_rep.prepare(); }
    void Mostra() { m_rep.preview(); }
    const data::DataPacket &Linhas() const { return m_linhas; }

private:
    MembroDoFluxo m_membro;
    data::DataPacket m_linhas;   // one per line, with its amounts
    std::unique_ptr<print::RowSource> m_fonte;
    print::Report m_rep;
    QDate m_hoje;
    int m_atual = -1;            // the line being printed (the group's last when a footer prints)
    QList<std::pair<qint64, qint64>> m_somas;   // per level
    std::pair<qint64, qint64> m_total{}, m_vencido{};
};

#define CV_MEMBRO_DO_FLUXO(Nome, futuro, modelo)                                                                                   \
    class Nome : public TForm_FluxoDeCaixaFamilia {                                                                                \
    public:                                                                                                                        \
        Nome(const data::DataPacket &d, const CabecalhoDoFluxo &c, const shell::TConfig &k, const QDate &h, const QDateTime &a)   \
            : TForm_FluxoDeCaixaFamilia(*membroDoFluxo(futuro, modelo), d, c, k, h, a)                                              \
        {                                                                                                                          \
        }                                                                                                                          \
    };
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaRelatorio, true, ModeloDoFluxo::Analitico)
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaSuperAnalitico, true, ModeloDoFluxo::SuperAnalitico)
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaRelatorioSintetico, true, ModeloDoFluxo::SemiSintetico)
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaRelatorioSintetico2, true, ModeloDoFluxo::Sintetico)
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaRelatorioSuperSintetico, true, ModeloDoFluxo::SuperSintetico)
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaRelatorioConsolidado, false, ModeloDoFluxo::Analitico)
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaSemiSinteticoConsolidado, false, ModeloDoFluxo::SemiSintetico)
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaSinteticoConsolidado, false, ModeloDoFluxo::Sintetico)
CV_MEMBRO_DO_FLUXO(TForm_FluxoDeCaixaSuperSinteticoConsolidado, false, ModeloDoFluxo::SuperSintetico)
#undef CV_MEMBRO_DO_FLUXO

// The member of the screen and model over the data set; null for the consolidated "Super Analítico".
std::unique_ptr<TForm_FluxoDeCaixaFamilia> relatorioDoFluxo(bool futuro, ModeloDoFluxo modelo, const data::DataPacket &dados,
                                                            const CabecalhoDoFluxo &cabecalho, const shell::TConfig &config, const QDate &hoje,
                                                            const QDateTime &agora);

} // namespace cv::finance::relatorios
