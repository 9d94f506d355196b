#pragma once
// "Relatório de Resumo Diário de ICMS": the branch and period, "No Video" (preview) or the
// printer, which of the three summaries, and for the login MASTER a typed percentage of every
// bill. Menu row Form_ResumoDeIcms.
#include "shell/MolduraDosRelatorios.h"
#include "tax/icms/ResumoDeIcms.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace cv::shell { class PainelDePesquisa; }

namespace cv::tax::icms {

class TForm_ResumoDeIcms : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_ResumoDeIcms(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_Filial;
    QCheckBox *CheckBox_NoVideo, *CheckBox_Diario, *CheckBox_Sintetico, *CheckBox_PorUf, *CheckBox_UsarPercentual;
    QLabel *Label_Percentual;
    QDoubleSpinBox *Edit_Percentual;
    cv::shell::PainelDePesquisa *painel;

    void Imprimir() override;
    // The pages of each checked summary, in the order daily, synthetic, by UF; empty when the
    // daily one has no rows (said).
    QList<cv::print::PageDocument> Paginas();

private:
    QList<LinhaDoResumo> linhas(TipoDoResumo tipo, bool digitado, double percentual);
    cv::remote::ConnectionBroker *m_licenca;
};

// "Relatorio De ICMS (Reduzido)": a branch's authorised CT-e of reduced share in a period, with the
// ICMS left unpaid and the share of it still due ("%"), on the text job through its preview; the
// Simples Nacional rate only for a branch under that regime. Menu row Form_ICMSReduzidoKDW.
class TForm_ICMSReduzidoKDW : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_ICMSReduzidoKDW(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_Filial;
    cv::shell::PainelDePesquisa *painel;
    QDoubleSpinBox *CurrencyEdit_PercentuaVantorel, *CurrencyEdit_AliquotaSimples;
    QWidget *Panel_Simples;

    void Imprimir() override;
    bool simplesNacional() const { return m_simples; }

private:
    void FilialChange();
    cv::remote::ConnectionBroker *m_licenca;
    bool m_simples = false;
};

void registraResumoDeIcms();

}  // namespace cv::tax::icms
