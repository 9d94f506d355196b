#pragma once
// TForm_ColetaConsulta, "Consulta de Ordem de Coleta": finds a branch's pickup orders by number,
// period or client and shows one read-only with its parties, bills of lading, history and
// delivery lists; reprints it (nothing recorded) and opens the sender's address on the map.
// Reads through DataSetProvider_Geral and DataSetProvider_Coleta of the pickup server and
// DataSetProvider_ClienteLicenca and DataSetProvider_Geral of the license server (the delivery
// lists); opened from the menu row Form_ColetaConsulta.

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

class TForm_ColetaConsulta : public QWidget {
    Q_OBJECT
public:
    enum Pesquisa { NumeroDaColeta, PorPeriodo, FantasiaRem, RazaoSocialRem, FantasiaDes, RazaoSocialDes };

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
    QComboBox *ComboBox_Pesquisar = nullptr;
    QWidget *Panel_Numero = nullptr;
    QLineEdit *Edit_Coleta = nullptr;
    QPushButton *Button_PesquisarNumero = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr;
    QDateEdit *DateEdit_Final = nullptr;
    QPushButton *Button_PesquisarPeriodo = nullptr;
    QWidget *Panel_Cliente = nullptr;
    QLineEdit *Edit_Cliente = nullptr;
    QPushButton *SpeedButton_Cliente = nullptr;
    QDateEdit *DateEdit_ClienteInicial = nullptr;
    QDateEdit *DateEdit_ClienteFinal = nullptr;
    QPushButton *Button_PesquisarCliente = nullptr;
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

    // The held client of the client panel (first 20 characters of its CNPJ).
    QString cnpjEscolhido;

    QString filialEscolhida() const;          // first two characters of the branch entry
    QString entradaDaFilial() const;          // the trimmed entry, as the messages end
    void ComboBox_PesquisarChange();
    void saiDoNumero();
    void saiDoCliente();
    void SpeedButton_ClienteClick();
    bool pesquisaNumero();
    bool pesquisaPeriodo();
    bool pesquisaCliente();
    // Loads the current result row's order with its parties and bills; false when there is none.
    bool mostraOrdem();
    bool temOrdem() const;
    void abreRelacoes();
    void anterior();
    void proximo();
    bool Imprimir();
    bool Mapa();
    QString topicoDeAjuda() const;

    // The client look-up (type, text, title) -> CNPJ; ConsultaClienteBasica unless a caller puts another.
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;

    bool teclaDaTela(QObject *alvo, QEvent *e);

private:
    QString colunaDoCliente() const;
    bool doRemetente() const;
    void escolheCliente(const QString &cnpj);
    bool abrePesquisa(const char *sql, const QList<std::pair<QString, QVariant>> &params);
    void leParte(data::ClientDataSet *ds, const QString &cnpj, QLineEdit *contato);
    void limpaOrdem();

    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
    int m_paginaAnterior = 0;
};

// Start-up: the query in the screen registry.
void registraColetaConsulta();

} // namespace cv::pickups
