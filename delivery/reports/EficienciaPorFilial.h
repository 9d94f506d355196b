#pragma once
// TForm_EficienciaPorFilial ("Eficiencia de Entrega Por Filial"): the manifests that left for a
// branch and the delivery lists it issued in a period, their bills counted as delivered on time
// or late and pending within or past the deadline, printed as a page report. The selection goes
// to DataSetProvider_Geral on ConnectionBroker_Licenca and is reopened only when the branch or
// the dates changed. Menu row Form_EficienciaPorFilial.

#include <QDate>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_EficienciaPorFilial : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EficienciaPorFilial(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Rel = nullptr;
    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Ordem = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QProgressBar *ProgressBar_Progresso = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr, *BitBtn_Ajuda = nullptr, *BitBtn_Fechar = nullptr;

    void Imprimir();

private:
    remote::ConnectionBroker *m_licenca;
    QString m_filial;
    QDate m_inicio, m_fim;
};

void registraTelaDeEficienciaPorFilial();

} // namespace cv::delivery
