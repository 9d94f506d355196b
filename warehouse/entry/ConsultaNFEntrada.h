#pragma once
// "Consultas - Notas fiscais de entrada": the entry invoices of an order, or the order behind an
// invoice, and for the chosen invoice its header, items, the bill of lading that carries it
// (DataSetProvider_Ctrc, set by ConsultaCtrcNovo) with its trips, delivery lists and occurrences,
// its load and receiving list. The two buttons of "Outras Inf" release or withdraw the goods for
// delivery through the logistics server, which checks the branch and writes the bill's history.

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

inline constexpr auto OrigemPedido = "PEDIDO";
inline constexpr auto OrigemNotaFiscal = "NFISCAL";
inline constexpr auto NomeDaConsultaNFEntrada = "Form_ConsultaNFEntrada";
inline constexpr auto NomeDaConsultaDePedidos = "Form_ConsultaDePedidos";

class TForm_ConsultaNFEntrada : public QWidget {
    Q_OBJECT
public:
    // Opened from the menu it has no key, says so and closes.
    explicit TForm_ConsultaNFEntrada(const QString &origem = {}, const QString &filialLancamento = {}, const QString &controle = {},
                                     remote::ConnectionBroker *logistica = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                     QWidget *parent = nullptr);
    ~TForm_ConsultaNFEntrada() override;

    // Whether the list found anything; a screen without rows closes when shown.
    bool encontrou() const;
    // The detail of the list's current row (the tab "Nota Fiscal" becoming active does it).
    void mostraNota();
    // The load and the bill's waiting-to-embark situation (the sub-tab "Outras Inf" does it).
    void mostraOutrasInformacoes();
    void disponibilizaParaEntrega();
    void indisponibilizaEntrega();
    void consultaPedido();

    // Opens the order view for (FilialLancamento, ControlePedido); the order screen sets it.
    static std::function<void(const QString &filial, const QString &controlePedido)> &abreConsultaDePedidos();

    data::ClientDataSet *ClientDataSet_Lista = nullptr, *ClientDataSet_Nota = nullptr, *ClientDataSet_Itens = nullptr,
                        *ClientDataSet_Ctrc = nullptr, *ClientDataSet_CtrcNf = nullptr, *ClientDataSet_CtrcObs = nullptr,
                        *ClientDataSet_CtrcViagem = nullptr, *ClientDataSet_CtrcOcorrencia = nullptr,
                        *ClientDataSet_CtrcOcorrenciaHst = nullptr, *ClientDataSet_CtrcRelacao = nullptr,
                        *ClientDataSet_CtrcHistorico = nullptr;
    QTabWidget *PageControl = nullptr, *PageControl_Nota = nullptr;
    QTableView *DBGrid_Lista = nullptr, *DBGrid_ObsHistorico = nullptr;
    QRadioButton *RadioButton_Observacao = nullptr, *RadioButton_Historico = nullptr;
    QLabel *Label_Carga = nullptr, *Label_NFTransporte = nullptr, *Label_CtrcTransporte = nullptr, *Label_Romaneio = nullptr,
           *Label_NomeCliente = nullptr, *Label_NomeRemetente = nullptr, *Label_NomeDestinatario = nullptr,
           *Label_Fantasia = nullptr, *Label_SemConhecimento = nullptr;
    QPushButton *Button_Disponibilizar = nullptr, *Button_Indisponibilizar = nullptr, *Button_ConsultarPedido = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *montaNota();
    QWidget *montaConhecimento();
    QWidget *montaOcorrencias();
    QWidget *montaOutras();
    void atualizaCampos();
    void chamaNoServidor(const char *metodo);
    QString doCtrc(const char *campo) const;
    remote::ConnectionBroker *m_logistica, *m_licenca;
    QString m_origem, m_filial, m_controle;
    QString m_cnhFilial, m_cnhControle;
    bool m_mostrada = false;
};

// Stores the origin and key and opens the screen unless one named Form_ConsultaNFEntrada is
// open; "PEDIDO" takes the key as an order's, anything else as an entry invoice's. The screen
// returned (null when one was open or nothing was found).
TForm_ConsultaNFEntrada *AbreConsultaNFEntrada(const QString &origem, const QString &filialLancamento, const QString &controle,
                                               remote::ConnectionBroker *logistica = nullptr, remote::ConnectionBroker *licenca = nullptr);

// The open screen of that object name among the application's windows, else null.
QWidget *telaAbertaChamada(const char *nome);

} // namespace cv::warehouse
