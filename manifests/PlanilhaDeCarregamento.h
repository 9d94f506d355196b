#pragma once
// The loading sheet (Form_PlanilhaDeCarregamento): lists the manifests of the trips issued in a
// period, has the server recalculate and store their totals and carrier share, and prints the
// sheet grouped by origin and destination.

#include <QHash>
#include <QList>
#include <QVariant>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests {

class TForm_PlanilhaDeCarregamento : public QWidget {
    Q_OBJECT
public:
    explicit TForm_PlanilhaDeCarregamento(cv::remote::ConnectionBroker *operacional = nullptr,
                                          cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_FilialOrigem, *ComboBox_FilialDestino;
    QDateEdit *DateTimePicker_DataInicial, *DateTimePicker_DataFinal;
    QDoubleSpinBox *Edit_Pis;
    QPushButton *Button_OK, *Button_Calcular, *Button_Impressao, *Button_Sair;
    QProgressBar *ProgressBar_Manifestos, *ProgressBar_Conhecimentos;
    QTableWidget *DBGrid_Movimento;

    void Listar();
    void Calcular();
    void Imprimir();
    int linhas() const;

private:
    void habilita(bool sim);
    QList<QList<QVariant>> m_lista;    // the listing's rows, for the printout
    QHash<QString, QString> m_siglas;  // branch code -> Sigla
    cv::remote::ConnectionBroker *m_operacional, *m_licenca;
};

void registraTelaPlanilhaDeCarregamento();

} // namespace cv::manifests
