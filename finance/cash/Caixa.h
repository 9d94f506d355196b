#pragma once
// TForm_Caixa, "Lançamentos no Caixa": the movements of one bank or cash account over a period
// (DataSetProvider_Caixa of the financial server, written with ApplyUpdates(0)), the manual
// entries typed on the "Lançamentos" tab with the save checks of RegrasDoCaixa, and their
// dot-matrix list. The server numbers a new entry's Controle, OrdemDeLancamento and automatic
// document and keeps the system rows. Look-ups through DataSetProvider_Geral. Menu right Form_Caixa.

#include "finance/cash/RegrasDoCaixa.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; class DBEdit; class DBDateEdit; class DBLookupComboBox; }

namespace cv::finance::caixa {

class TForm_Caixa : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Caixa(cv::remote::ConnectionBroker *financeiro = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                         cv::remote::ConnectionBroker *acesso = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Caixa, *ClientDataSet_ContaBancaria, *ClientDataSet_TipoDeConta;
    QTabWidget *PageControl = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QComboBox *ComboBox_ContaBancaria = nullptr;
    QPushButton *Button_Pesquisar = nullptr, *Button_Imprimir = nullptr, *Button_Fechar = nullptr;
    QPushButton *Button_PlanoDeContas = nullptr, *Button_CentroDeCusto = nullptr;
    cv::ui::DataNavigator *DBNavigator = nullptr;
    cv::ui::DBLookupComboBox *DBLookupComboBox_TipoDeConta = nullptr, *DBLookupComboBox_ContaBancaria = nullptr;
    cv::ui::DBEdit *DBEdit_Documento = nullptr, *DBEdit_Credito = nullptr, *DBEdit_Debito = nullptr;
    cv::ui::DBEdit *DBEdit_ContaPC = nullptr, *DBEdit_DescricaoPC = nullptr, *DBEdit_ContaCC = nullptr, *DBEdit_DescricaoCC = nullptr;
    cv::ui::DBEdit *DBEdit_Historico = nullptr, *DBEdit_Historico1 = nullptr;
    cv::ui::DBDateEdit *DBDateEdit_Data = nullptr;
    QRadioButton *RadioButton_Credito = nullptr, *RadioButton_Debito = nullptr;
    QLabel *Label_Documento = nullptr;

    void Pesquisar();
    void Novo();
    // True when the entry was posted and the server took it.
    bool Confirmar();
    void Deletar();
    void Imprimir();
    void Direcao(bool credito);
    void SaiDoTipo();
    // The pickers' answers (an empty Id changes nothing).
    void PoePlanoDeContas(const QString &id);
    void PoeCentroDeCusto(const QString &id);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void habilita();
    void segueALinha();
    void garanteEdicao();
    QString autoNumeracao() const;
    QDate dataDoServidor(cv::remote::ConnectionBroker *b);
    cv::remote::ConnectionBroker *m_financeiro, *m_licenca, *m_acesso;
};

} // namespace cv::finance::caixa
