#pragma once
// The service centre's delivery-list panel: the branch's open lists beside the chosen list's bills
// (delivery area) or pickups (pickup area) with their totals, and the partner carriers' lists with
// their lines on the pickup area's tab "RE Parceria". A double click on a list puts the selected
// bill or pickup on it through AdicaoNaRelacao. Made by the centre once its screen is built; it
// fills the centre's reload hooks.

#include <QObject>

#include <memory>

class QLabel;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::service {

class AdicaoNaRelacao;
class ServidorDaAdicao;
class TForm_CentralDeAtendimento;

class PainelDaRelacao : public QObject {
    Q_OBJECT
public:
    // Null `servidor`: the centre's operational and general-data servers.
    PainelDaRelacao(TForm_CentralDeAtendimento *central, remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                    ServidorDaAdicao *servidor = nullptr);
    ~PainelDaRelacao() override;

    data::ClientDataSet *ClientDataSet_RelacaoDeEntrega, *ClientDataSet_RelacaoDeEntregaCnh, *ClientDataSet_RelacaoDeEntregaCol;
    data::ClientDataSet *ClientDataSet_REParceria, *ClientDataSet_REParceriaCnh;
    QTableView *DBGrid_ReAdd, *DBGrid_ReAddCTRC, *DBGrid_ReAddCol, *DBGrid_REParceria, *DBGrid_REParceriaCnh;
    QLabel *Label_TotalCTRC, *Label_TotalCol, *Label_TotalParceria;

    AdicaoNaRelacao &adicao() { return *m_adicao; }

private:
    void montaPainel();
    void montaParceria();
    void recarrega();
    void totais();

    TForm_CentralDeAtendimento *m_central;
    std::unique_ptr<ServidorDaAdicao> m_proprio;
    std::unique_ptr<AdicaoNaRelacao> m_adicao;
};

} // namespace cv::service
