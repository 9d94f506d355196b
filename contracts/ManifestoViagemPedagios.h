#pragma once
// " Escolha a Rota a ser usada para o pagamento do Vale Pedágio": the road routes between the
// contract's branches and what their toll plazas cost for the vehicle's axles; OK writes the
// total into the contract screen's value edit. Opened by the freight-contract screens for the
// toll entry at one installation; no menu row of its own.

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts {

// What the dialog reads from and writes to the contract screen that opens it.
class ContratoDoPedagio {
public:
    virtual ~ContratoDoPedagio() = default;
    virtual QString Filial() const = 0;          // the contract's origin branch
    virtual QString FilialDestino() const = 0;
    virtual int EixosDoVeiculo() const = 0;      // plate and second plate together, 0 when unknown
    virtual void defineValorDoPedagio(double valor) = 0;   // into CurrencyEdit_Valor
};

// One plaza of a route: how many times the route passes it and its price per category 1 to 6.
struct PracaDePedagio {
    int vezes = 0;
    double categorias[6] = {0, 0, 0, 0, 0, 0};
};

// The route's toll for a vehicle: each plaza's price of the category of `eixos` axles (1 to 6)
// times its passes; more than six axles have no category and cost nothing.
double totalDaRota(const QList<PracaDePedagio> &pracas, int eixos);

inline constexpr auto MsgSemEixos =
    "Não foi possível identificar quantos eixos possue o veículo. Por favor atualize o cadastro de veiculos.";
inline constexpr auto MsgSemRota = "Nenhuma Rota foi Encontrada";

class TForm_Manifesto_Viagem_Pedagios : public QDialog {
    Q_OBJECT
public:
    TForm_Manifesto_Viagem_Pedagios(ContratoDoPedagio &contrato, remote::ConnectionBroker *operacional, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Rota, *ClientDataSet_Pedagio;
    QTableView *DBGrid_Rota, *DBGrid_Pedagio;
    QLabel *Label_Total;
    QPushButton *BitBtn_TodasAsRotas, *BitBtn_OrigemDaViagem, *BitBtn_OrigemDestino, *BitBtn_Ok, *BitBtn_Cancelar;
    double Total = 0;

    // Reopens the route list ("%" matches every branch); an empty list says so.
    void AbreRotas(const QString &origem, const QString &destino);
    // The current route's plazas and total (on every move in a non-empty route list).
    void CalculaRota();
    int mostra();   // modal through the modal runner

private:
    ContratoDoPedagio &m_contrato;
};

} // namespace cv::contracts
