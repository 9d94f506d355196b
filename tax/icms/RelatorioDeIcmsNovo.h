#pragma once
// Relatorio de Icms: a branch's bills of one series and period, in one of five print orders,
// with their group sums, the summary by CFOP and rate and the grand totals, on the dot-matrix
// text engine through its preview. Opened by the menu right Form_RelatorioDeIcmsNovo; it only
// reads. Its value-band variant (Form_RelatorioDeIcmsCabrunel) has four orders, no payer, no
// column choice and no factor, and declares the printed bills by the IcmsCabrunel bands.
#include "tax/icms/RelatorioDeIcms.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::tax::icms {

class TForm_RelatorioDeIcmsNovo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeIcmsNovo(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                       QWidget *parent = nullptr);

    QCheckBox *CheckBox_Todos = nullptr;
    ui::MaskEdit *MaskEdit_Cliente = nullptr;
    QToolButton *SpeedButton_Pesquisa = nullptr;
    QLineEdit *Edit_RazaoSocial = nullptr, *Edit_Serie = nullptr;
    QComboBox *ComboBox_Origem = nullptr, *ComboBox_Relatorio = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QLabel *Label_Percentual = nullptr;
    QDoubleSpinBox *CurrencyEdit_Fator = nullptr;
    QWidget *Panel_CnpjOuDestino = nullptr;
    QRadioButton *RadioButton_Cnpj = nullptr, *RadioButton_CidadeDestino = nullptr;
    QProgressBar *ProgressBar_Progresso = nullptr;
    QPushButton *dxBarButton_Imprimir = nullptr, *dxBarButton_Ajuda = nullptr, *dxBarButton_Fechar = nullptr;
    data::ClientDataSet *ClientDataSet_Filial = nullptr, *ClientDataSet_Fil = nullptr, *ClientDataSet_Ctrc = nullptr,
                        *ClientDataSet_Resumo = nullptr, *ClientDataSet_CtrcNF = nullptr, *ClientDataSet_Cliente = nullptr,
                        *ClientDataSet_Valores = nullptr;

    void dxBarButton_ImprimirClick();
    void MaskEdit_ClienteExit();
    void SpeedButton_PesquisaClick();

protected:
    TForm_RelatorioDeIcmsNovo(bool comFaixas, remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent);
    void keyPressEvent(QKeyEvent *e) override;

private:
    void ComboBox_RelatorioChange();
    void CheckBox_TodosClick();
    OrdemDoIcms ordem() const;
    remote::ConnectionBroker *m_licenca, *m_operacional;
    bool m_comFaixas;
};

class TForm_RelatorioDeIcmsCabrunel : public TForm_RelatorioDeIcmsNovo {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeIcmsCabrunel(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                           QWidget *parent = nullptr);
};

// The ICMS screens' shared inputs: the period's two dates (today, with their calendar) laid in one
// row, and the series edit "UNI" in capitals with its hint.
QHBoxLayout *periodoDoIcms(QWidget *tela, QDateEdit *&inicial, QDateEdit *&final);
QLineEdit *serieDoIcms(QWidget *tela);
// Every branch, the pseudo-branch "FR" included, as "code sigla" (an error is shown).
void filiaisDoIcms(QComboBox *lista, data::ClientDataSet *ds);

void registraTelasDoIcms();

}  // namespace cv::tax::icms
