#pragma once
// TForm_ColetaConsulta, "Consulta de Ordem de Coleta": finds a branch's pickup orders by number,
// period or client and shows one read-only with its parties, bills of lading, history and
// delivery lists; reprints it (nothing recorded) and opens the sender's address on the map.
// Reads through DataSetProvider_Geral and DataSetProvider_Coleta of the pickup server and
// DataSetProvider_ClienteLicenca and DataSetProvider_Geral of the license server (the delivery
// lists); opened from the menu row Form_ColetaConsulta.

#include "pickups/PesquisaDeColetas.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::pickups {

class TForm_ColetaConsulta : public QWidget, public PesquisaDeColetas {
    Q_OBJECT
public:
    explicit TForm_ColetaConsulta(remote::ConnectionBroker *coleta = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                  QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Pesquisa = nullptr;
    data::ClientDataSet *ClientDataSet_Coleta = nullptr;
    data::ClientDataSet *ClientDataSet_Remetente = nullptr;
    data::ClientDataSet *ClientDataSet_Destinatario = nullptr;
    data::ClientDataSet *ClientDataSet_Conhecimento = nullptr;
    data::ClientDataSet *ClientDataSet_Relacao = nullptr;

    QTabWidget *PageControl = nullptr;
    QWidget *TabSheet_Pesquisa = nullptr;
    QWidget *TabSheet_RemetenteDestinatario = nullptr;
    QWidget *TabSheet_Dados = nullptr;
    QWidget *TabSheet_Historico = nullptr;
    QWidget *TabSheet_RelacaoDeEntrega = nullptr;

    QComboBox *ComboBox_Filial = nullptr;
    QTableView *DBGrid_Coletas = nullptr;

    QLineEdit *Edit_ContatoRemetente = nullptr;
    QLineEdit *Edit_ContatoDestinatario = nullptr;
    QLabel *Label_Destinatario = nullptr;   // the order's choice: informed recipient, city or none
    QWidget *Panel_Destinatario = nullptr;
    QWidget *Panel_Cidade = nullptr;
    QPushButton *SpeedButton_Dados = nullptr;
    QTableView *DBGrid_Observacao = nullptr;
    QTableView *DBGrid_Conhecimentos = nullptr;
    QTableView *DBGrid_Historico = nullptr;
    QTableView *DBGrid_Relacao = nullptr;
    QLabel *Label_Proprietario = nullptr;

    QPushButton *ToolButton_Imprimir = nullptr;
    QPushButton *ToolButton_Anterior = nullptr;
    QPushButton *ToolButton_Proximo = nullptr;
    QPushButton *ToolButton_Mapa = nullptr;
    QPushButton *ToolButton_Ajuda = nullptr;
    QPushButton *ToolButton_Fechar = nullptr;


    QString filialEscolhida() const;          // first two characters of the branch entry
    QString entradaDaFilial() const;          // the trimmed entry, as the messages end
    // Loads the current result row's order with its parties and bills; false when there is none.
    bool mostraOrdem();
    bool temOrdem() const;
    void abreRelacoes();
    void anterior();
    void proximo();
    bool Imprimir();
    bool Mapa();
    QString topicoDeAjuda() const;


    bool teclaDaTela(QObject *alvo, QEvent *e);

private:
    void leParte(data::ClientDataSet *ds, const QString &cnpj, QLineEdit *contato);
    void limpaOrdem();

    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
    int m_paginaAnterior = 0;
};

// Start-up: the query in the screen registry.
void registraColetaConsulta();

} // namespace cv::pickups
