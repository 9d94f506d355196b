#pragma once
// "Informe a UF e Cidade do Destino do MDF-e": the destination state and city of an MDF-e
// manifest. One instance per run, named "Form_UFCidadeMDFe"; states without "EX", cities of the
// state chosen with their IBGE code (ConnectionBroker_Operacional).

#include <QDialog>
#include <utility>

class QComboBox;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests::mdfe {

class TForm_UFCidadeMDFe : public QDialog {
    Q_OBJECT
public:
    explicit TForm_UFCidadeMDFe(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Uf, *ClientDataSet_Cidade;
    QComboBox *ComboBox_Uf, *ComboBox_Cidade;
    QPushButton *BitBtn_Ok, *BitBtn_Cancelar;

    void UfExit();   // loads the state's cities
    QString Uf() const;
    QString Cidade() const;

private:
    remote::ConnectionBroker *m_operacional;
};

// The prompt of this run (created on first use), shown modally: (Uf, Cidade) on OK, two empty
// texts otherwise.
std::pair<QString, QString> SolicitaUfCidade();

} // namespace cv::manifests::mdfe
