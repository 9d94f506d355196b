#pragma once
// TForm_AcertoDeCanhotos ("Acerto de Canhotos"): the frame of the proof-of-delivery adjustment.
// Its grid is bound to DataSetProvider_AcertoCanhoto of ConnectionBroker_Operacional, whose set
// is never opened: the grid stays empty and the record buttons disabled. Menu row
// Form_AcertoDeCanhotos.

#include <QWidget>

class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; class DataSetModel; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_AcertoDeCanhotos : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AcertoDeCanhotos(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QTabWidget *PageControl = nullptr;
    QTableView *DBGrid_Pesquisa = nullptr;
    data::ClientDataSet *ClientDataSet_AcertoCanhoto = nullptr;
    QPushButton *Button_Novo = nullptr, *Button_Salvar = nullptr, *Button_Cancelar = nullptr, *Button_Fechar = nullptr;

private:
    data::DataSetModel *m_modelo = nullptr;
};

} // namespace cv::delivery
