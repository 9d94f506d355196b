#pragma once
// The files made for one shipper and for one partner carrier: TForm_DucocoInfoEntregas writes
// DuCôco's delivery file from the EDI queue of one of its establishments (the rule "ESTABELECIMENTOS
// DUCOCO") and confirms the rows it wrote on the server; TForm_ExpManifestoExpressoVarmeli writes
// a manifest of the session's branch for the partner carrier. Both files go under the
// installation folder through the one text-file writer.
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DateEdit; }

namespace cv::edi {

class TForm_DucocoInfoEntregas : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DucocoInfoEntregas(remote::ConnectionBroker *edi = nullptr, QWidget *parent = nullptr);

    QTableWidget *DBGrid_Estabelecimentos = nullptr;
    QCheckBox *CheckBox_ReEnviar = nullptr;
    ui::DateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QProgressBar *Gauge = nullptr;
    QPushButton *Button_Gerar = nullptr;

    void Gerar();
    // The file of the current establishment, where it lies in this installation.
    QString arquivo() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_edi = nullptr;
    QWidget *m_periodo = nullptr;
};

class TForm_ExpManifestoExpressoVarmeli : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ExpManifestoExpressoVarmeli(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_Arquivo = nullptr, *Edit_Manifesto = nullptr, *Edit_QtdeNF = nullptr;
    QPushButton *Button_Arquivo = nullptr, *Button_Gerar = nullptr;
    QProgressBar *ProgressBar = nullptr;

    void EscolheArquivo();
    void Gerar();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_operacional = nullptr;
};

}  // namespace cv::edi
