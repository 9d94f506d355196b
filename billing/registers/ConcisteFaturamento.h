#pragma once
// The billing consistency check: the printed bills of a period that are in neither billing table
// or in both, read in one query through DataSetProvider_Geral of the finance server; the removal
// of the waiting row of bills still on an invoice through RetiraDaFilaDeFaturamento; menu right
// Form_ConcisteFaturamento.

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QProgressBar;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

// The memo line of an inconsistent bill.
QString LinhaDaVerificacao(const QString &filial, const QString &controle, const QString &numero, const QString &cnpj,
                           const QString &nome, const QDateTime &emissao, double frete);

class TForm_ConcisteFaturamento : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ConcisteFaturamento(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Cnh;
    QDateEdit *DateTimePicker_Data, *DateTimePicker_DataFim;
    QComboBox *ComboBox_Tipo;
    QCheckBox *CheckBox_Apaga;
    QProgressBar *ProgressBar_Verifica;
    QTableView *DBGrid_Cnh;
    QPlainTextEdit *Memo_Resultado;
    QToolButton *ToolButton_Fechar, *ToolButton_Verificar;

    void VerificarAgora();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billing
