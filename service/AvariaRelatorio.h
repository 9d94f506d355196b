#pragma once
// The damage report's selection ("Relatório de Avarias") on the report frame: the process's and
// the bill's branch, the period (PainelDePesquisa), the state and an indemnified party; the
// rows from the named statement RelatorioDeAvarias on the general data server through
// DataSetProvider_Geral. Menu row Form_AvariaRelatorio.

#include "service/RelatorioDeAvarias.h"
#include "shell/MolduraDosRelatorios.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::shell { class PainelDePesquisa; }

namespace cv::service {

class TForm_AvariaRelatorio : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_AvariaRelatorio(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_AvariaEmitida, *ComboBox_CTeEmitido, *ComboBox_Situacao;
    QCheckBox *CheckBox_EspecificarIndenizado;
    QLineEdit *Edit_Cnpj;
    QPushButton *Button_PesquisaCliente;
    QLabel *Label_RazaoSocial;

    std::optional<cv::print::PageDocument> MontaRelatorio() override;
    FiltrosDeAvarias filtros() const;
    void EspecificarIndenizadoClick();
    void PesquisaCliente();

    // The client look-up: a Cnpj, or empty when cancelled; replaceable for tests.
    std::function<QString()> consultaCliente;

private:
    cv::remote::ConnectionBroker *m_licenca;
    cv::shell::PainelDePesquisa *m_painel;
};

} // namespace cv::service
