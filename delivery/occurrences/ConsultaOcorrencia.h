#pragma once
// TForm_ConsultaOcorrencia, "Consulta de Ocorrências", behind SelecionaOcorrencia: the codes of
// series "001" without the normal-delivery code, searched by description, read through
// DataSetProvider_Geral on ConnectionBroker_Operacional. Not on the menu.

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::delivery {

class TForm_ConsultaOcorrencia : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaOcorrencia(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Ocorrencia = nullptr;
    ui::MaskEdit *Edit_Descricao = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QTableView *DBGrid_Ocorrencia = nullptr;
    QPushButton *BitBtn_Ok = nullptr;
    QPushButton *BitBtn_Cancelar = nullptr;

    // "Pesquisar": the codes whose description holds the typed text, taken literally.
    void Pesquisar();

protected:
    void showEvent(QShowEvent *e) override;
};

// On OK both receive the chosen code; on any other close both are emptied.
void SelecionaOcorrencia(QString &Codigo, QString &Codigo2, remote::ConnectionBroker *operacional = nullptr);

} // namespace cv::delivery
