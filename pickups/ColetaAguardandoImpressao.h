#pragma once
// TForm_ColetaAguardandoImpressao, "Impressão de Ordem de Coleta": prints, one after the other,
// the branch's orders not printed yet, or a range of numbers again. Lists through
// DataSetProvider_Geral on the pickup server; each order is printed by ImprimeOrdemDeColeta with
// the server's time and recorded by RegistraImpressaoDeColeta only once it printed. Opened from
// the menu row Form_ColetaAguardandoImpressao, whose right that method checks.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::pickups {

class TForm_ColetaAguardandoImpressao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ColetaAguardandoImpressao(remote::ConnectionBroker *coleta = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                             QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Coleta = nullptr;
    data::ClientDataSet *ClientDataSet_Formulario = nullptr;

    QRadioButton *RadioButton_NaoImpressos = nullptr;
    QRadioButton *RadioButton_Reimpressao = nullptr;
    QPushButton *BitBtn_OkNaoImpressos = nullptr;
    QWidget *Panel_Faixa = nullptr;
    QLineEdit *Edit_ColetaInicial = nullptr;
    QLineEdit *Edit_ColetaFinal = nullptr;
    QPushButton *BitBtn_OkFaixa = nullptr;
    QTableView *DBGrid_Coleta = nullptr;
    QCheckBox *CheckBox_Marcada = nullptr;
    QLineEdit *Edit_Total = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QLineEdit *Edit_Formulario = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *ToolButton_Imprimir = nullptr;
    QPushButton *ToolButton_Configurar = nullptr;
    QPushButton *ToolButton_Video = nullptr;
    QPushButton *ToolButton_Ajuda = nullptr;
    QPushButton *ToolButton_Fechar = nullptr;

    // The first load once shown: the orders awaiting print whose origin is the branch, and the
    // form series.
    void Abertura();
    // "Selecionar": 0 "Não impressos", 1 "Re impressão".
    void Seleciona(int item);
    bool NaoImpressos();      // "Ok" of "Não impressos"
    void saiDaColetaInicial();
    void saiDaColetaFinal();
    bool Faixa();             // "Ok" of the range
    // "Imprimir" (false) and "Video" (true): the orders recorded.
    int Imprime(bool visualizar);

protected:
    void showEvent(QShowEvent *e) override;

private:
    bool carrega(const char *sql, const QList<std::pair<QString, QVariant>> &params);
    int imprimeUma(bool visualizar, bool lote);

    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
    bool m_aberta = false;
};

void registraColetaAguardandoImpressao();

} // namespace cv::pickups
