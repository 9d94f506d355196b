#pragma once
// TForm_ImpressaoDeBloquetos, "Impressão de Bloquetos": lists a boleto account's duplicatas
// (collection/Consultas.h through the billing broker's generic provider), gives each its nosso
// número (collection/NossoNumero.h, stored by GravarNossoNumero), prints it with ImprimeBloqueto
// and marks it printed with MarcaBloquetoImpresso only after the print; "Gerar Remessa" opens the
// remittance window. Menu row Form_ImpressaoDeBloquetos, whose right the methods ask again.
#include "collection/NossoNumero.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::collection::screens {

class TForm_ImpressaoDeBloquetos : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpressaoDeBloquetos(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                        QWidget *parent = nullptr);

    QComboBox *ComboBox_Pesquisa;
    QGroupBox *Panel_Lote;
    QComboBox *ComboBox_Lote;
    QGroupBox *Panel_Fatura;
    QLineEdit *Edit_Empresa, *Edit_Serie, *Edit_FaturaInicial, *Edit_FaturaFinal;
    QLabel *Label_ValorRemessa;
    QLineEdit *Edit_ValorRemessa;
    QLabel *Label_Conta;
    QToolButton *SpeedButton_ContaAnterior, *SpeedButton_ContaProxima;
    QGroupBox *GroupBox_NossoNumero;
    QLineEdit *Edit_NossoNumero, *Edit_DigitoNossoNumero;
    QGroupBox *RadioGroup_TipoDeBloqueto;
    QRadioButton *RadioButton_Padrao, *RadioButton_Personalizado;
    QCheckBox *CheckBox_Visualizar;
    QCheckBox *CheckBox_SomenteMarcado;
    QTableView *DBGrid_Duplicatas;
    QLineEdit *Edit_Total;
    QProgressBar *ProgressBar;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Imprimir, *BitBtn_GerarRemessa, *BitBtn_Configurar, *BitBtn_Ajuda, *BitBtn_Fechar;

    data::ClientDataSet *ClientDataSet_Conta;
    data::ClientDataSet *ClientDataSet_Duplicatas;

    void Pesquisar();
    void Imprimir();
    void GerarRemessa();
    // Leaving the next-number edit; true when the number was accepted.
    bool SaidaDoNossoNumero();
    void mudaConta();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mudaPesquisa();
    QString daConta(const char *campo) const;
    QString daLinha(const char *campo) const;
    ContaDoNossoNumero regraDaConta() const;
    bool imprimeLinha();
    bool imprimeDoCliente();
    remote::ConnectionBroker *m_faturamento, *m_licenca;
    bool m_numeroAceito = false;
};

void registraTelasDeCobranca();

} // namespace cv::collection::screens
