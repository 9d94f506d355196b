#pragma once
// The bills of the generation screen's manifests, manifest by manifest, and the manifest report
// for billing printed from them. Opened modally from the manifest grid of "Geração de Faturas"
// over its manifest list (DataSetProvider_FaturamentoManifesto) and that list's nested bills;
// prints through the general data server. Right: the generation screen's.

#include "billing/OpcoesDoManifesto.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_FaturamentoManifesto : public QDialog {
    Q_OBJECT
public:
    // `manifestos` and `conhecimentos` are the generation screen's list and its nested bills;
    // null `geral`: the connection module's licence broker.
    TForm_FaturamentoManifesto(data::ClientDataSet *manifestos, data::ClientDataSet *conhecimentos,
                               remote::ConnectionBroker *geral = nullptr, QWidget *parent = nullptr);
    ~TForm_FaturamentoManifesto() override;

    QLabel *Label_SaidaEm, *Label_Destino, *Label_Motorista, *Label_FreteTotal;
    QTableView *DBGrid_Conhecimentos;
    QPushButton *SpeedButton_Primeiro, *SpeedButton_Anterior, *SpeedButton_Proximo, *SpeedButton_Ultimo;
    QPushButton *dxBarButton_Imprimir, *dxBarButton_Impressoras, *dxBarButton_Fechar, *dxBarButton_Ajuda;
    std::unique_ptr<OpcoesDoManifesto> opcoes;

    // The caption and labels of the current manifest.
    void MostraManifesto();
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    data::ClientDataSet *m_manifestos, *m_conhecimentos;
    remote::ConnectionBroker *m_geral;
};

} // namespace cv::billing
