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

void registraResumoDeIcms();

}  // namespace cv::tax::icms
