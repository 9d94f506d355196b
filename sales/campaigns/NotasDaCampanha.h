#pragma once
// The later steps of a campaign, each a small screen of the session's branch over the commercial
// server: its stores' invoices generated (GeracaoDeNFVRK), a released campaign opened again
// (AbrirCampanha) and an unprinted invoice generation undone (ReAtivarCampanha). They read
// through the generic provider and write nothing themselves; each method checks its screen's
// right and the campaign again and answers a refusal with the reason, which the screen shows.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

class TForm_GerarNotaFiscal : public QWidget {
    Q_OBJECT
public:
    explicit TForm_GerarNotaFiscal(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QPushButton *Button_Consultar = nullptr;
    QLineEdit *Edit_Campanha = nullptr;   // number - name
    QLineEdit *Edit_Cliente = nullptr;    // CNPJ - name of the shipper
    QTableView *DBGrid_Lojas = nullptr;
    QComboBox *ComboBox_Cfop = nullptr;   // code + " - " + description
    QCheckBox *CheckBox_ObsNF = nullptr;
    QLineEdit *Edit_ObsNF = nullptr;
    QToolButton *ToolButton_GerarNotaFiscal = nullptr;
    data::ClientDataSet *ClientDataSet_Lojas = nullptr;

    // Leaving the number: ten digits left-filled; false (with its message) for a non-number.
    bool CampanhaSaiu();
    void Consultar();
    void ObsNFMudou();
    // The checks, the question, then the server; true once the invoices were generated.
    bool GerarNotaFiscal();

private:
    void limpaCampanha();
    remote::ConnectionBroker *m_comercial;
};

class TForm_AbrirCampanha : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AbrirCampanha(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QPushButton *Button_Consultar = nullptr;
    QLineEdit *Edit_Campanha = nullptr;
    QTableView *DBGrid_Recebidos = nullptr;
    QPushButton *Button_Abrir = nullptr;
    data::ClientDataSet *ClientDataSet_Recebidos = nullptr;

    bool CampanhaSaiu();
    void Consultar();
    // The four steps; true once the server opened the campaign.
    bool Abrir();

private:
    void recusa(const QString &mensagem);
    remote::ConnectionBroker *m_comercial;
};

class TForm_ReAtivarCampanha : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ReAtivarCampanha(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QToolButton *ToolButton_ReAtivar = nullptr;

    // The number shaped, the three refusals, the question, then the server; true once done.
    bool ReAtivar();

private:
    void recusa(const QString &mensagem);
    remote::ConnectionBroker *m_comercial;
};

} // namespace cv::sales
