#pragma once
// "Faturamento por Relação de Entrega": the branch's delivery lists of a period that carried the
// client's goods, the bill of lading that charges the client for a list (FaturamentoPorRE on the
// operational server), the list's summary and the listing of every list. Every dataset reads
// DataSetProvider_Geral of the operational identity; the menu right Form_FaturamentoPorRelacaoDeEntrega.

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QKeyEvent;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing::relacao {

class TForm_FaturamentoPorRelacaoDeEntrega : public QWidget {
    Q_OBJECT
public:
    explicit TForm_FaturamentoPorRelacaoDeEntrega(remote::ConnectionBroker *operacional = nullptr,
                                                  remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cliente, *ClientDataSet_RelacaoDeEntrega, *ClientDataSet_FilialCombo,
        *ClientDataSet_Filial, *ClientDataSet_Geral, *ClientDataSet_REImpressao, *ClientDataSet_RECImpressao;
    QLineEdit *Edit_Cnpj, *Edit_RazaoSocial;
    QPushButton *BitBtn_Cliente;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Final;
    QWidget *Panel_Cnh;
    QDoubleSpinBox *CurrencyEdit_Desconto;
    QCheckBox *CheckBox_Processa, *CheckBox_Uma, *CheckBox_Frete;
    QComboBox *ComboBox_Filial, *ComboBox_Ordem;
    QPushButton *BitBtn_Processa;
    QProgressBar *ProgressBar_Cnh;
    QSpinBox *RxCalcEdit_Etapa;
    QTableView *DBGrid_RE;
    QPushButton *BitBtn_Selecionar, *BitBtn_Configurar, *BitBtn_ImprimirRE, *BitBtn_Ajuda, *BitBtn_ImprimirListagem,
        *BitBtn_Fechar;

    void BitBtn_ClienteClick();
    void Selecionar();
    void BitBtn_ProcessaClick();
    void ImprimirRE();
    void ImprimeRE(const QString &preview, const QString &ordem);
    void dxBarButton1Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString filialDoCombo() const;
    void abreFilial(const QString &filial);
    QVariant geraDaLinha();
    void marcaImpressa();
    QString nomeDaLinha() const;

    remote::ConnectionBroker *m_operacional, *m_licenca;
};

void registraTelasDaRelacao();

} // namespace cv::billing::relacao
