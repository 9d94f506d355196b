#pragma once
// Two screens of the session's branch over the commercial server: the grouping of another
// campaign of the same brand into the campaign shown (AgruparCampanha, which checks the menu
// right Form_AgrupamentoDeCampanha and both campaigns again), and the balance follow-up of a
// campaign's materials, read only.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

class TForm_AgrupamentoDeCampanha : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AgrupamentoDeCampanha(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QPushButton *Button_Consultar = nullptr;
    QLabel *Label_Campanha = nullptr;   // number - name
    QLabel *Label_Emissao = nullptr;
    QTableView *DBGrid_Bandeiras = nullptr, *DBGrid_Lojas = nullptr, *DBGrid_Produtos = nullptr;
    QLineEdit *Edit_AdicionarCampanha = nullptr;
    QPushButton *Button_Adcionar = nullptr;
    data::ClientDataSet *ClientDataSet_CampanhaVRK = nullptr, *ClientDataSet_CampanhaBandeira = nullptr,
                        *ClientDataSet_CampanhaDestino = nullptr, *ClientDataSet_CampanhaProdutos = nullptr;

    bool CampanhaSaiu();
    void Consultar();
    bool AdicionarSaiu();
    // The four steps; true once the server joined the typed campaign into the shown one.
    bool Adcionar();

private:
    void recusa(const QString &mensagem);
    void lojasAbertas();
    remote::ConnectionBroker *m_comercial;
};

class TForm_Entrada : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Entrada(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QPushButton *Button_Consultar = nullptr;
    QLabel *Label_Campanha = nullptr;
    QTableView *DBGrid_Saldos = nullptr;
    QLabel *Label_Obs1 = nullptr, *Label_Obs2 = nullptr;   // shown while the campaign is open
    data::ClientDataSet *ClientDataSet_Saldos = nullptr;

    bool CampanhaSaiu();
    void Consultar();

private:
    remote::ConnectionBroker *m_comercial;
};

} // namespace cv::sales
