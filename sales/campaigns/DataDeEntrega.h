#pragma once
// Lançamento de Data de Entrega: a campaign of the session's branch with its delivery lists and
// their stores (DataSetProvider_CampEntrega, operational server), the launch and reversal of a
// store's delivery through LancarDataEntregaVRK and EstornoDataDeEntregaVRK, which check the menu
// right Form_DataDeEntregaVRK and the store again; the screen keeps its own copy of the rows in
// step only after the server did the work. Protocolo sem Data de Entrega lists the stores still
// missing a date, a proof or a departure.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::sales {

class TForm_ProtocoloFaltante;

class TForm_DataDeEntregaVRK : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DataDeEntregaVRK(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_Pesquisa = nullptr;
    QPushButton *Button_Consultar = nullptr;
    QLabel *Label_Campanha = nullptr, *Label_Emissao = nullptr;
    QTableView *DBGrid_Relacoes = nullptr, *DBGrid_Lojas = nullptr;
    QDateEdit *DateTimePicker_DataDeEntrega = nullptr;
    ui::MaskEdit *MaskEdit_Hora = nullptr;
    QLineEdit *Edit_Recebedor = nullptr, *Edit_Cargo = nullptr;
    QComboBox *ComboBox_Comprovante = nullptr;   // "SIM", "NAO"
    QComboBox *ComboBox_Filtro = nullptr;        // "TODAS", "ENTREGUE", "NÃO ENTREGUE"
    QPushButton *Button_Lancar = nullptr;
    QToolButton *ToolButton_Estornar = nullptr, *ToolButton_Planilha = nullptr, *ToolButton_ObsVeiculo = nullptr,
                *ToolButton_Protocolos = nullptr;
    data::ClientDataSet *ClientDataSet_CampEntrega = nullptr, *ClientDataSet_EntregaRE = nullptr, *ClientDataSet_EntregaRELojas = nullptr,
                        *ClientDataSet_TodasLojas = nullptr;

    bool PesquisaSaiu();
    void Consultar();
    // Entering "Data de Entrega": the store row goes into edit with the server's date.
    void DataDeEntregaEntrou();
    // The checks, then the server; true once the delivery was recorded.
    bool Lancar();
    bool Estornar();
    void FiltroMudou();
    bool ImprimeRE();
    void AbreFichaDoMotorista();
    void IncluiObsDeVeiculo();
    TForm_ProtocoloFaltante *ProtocolosNaoEntregue();
    // The campaign's stores to "Campanha_" + code + ".xlsx" in the installation folder, then opened.
    bool GerarPlanilha();
    QString arquivoDaPlanilha() const;

    // Stand-ins for tests: the delivery list's print, the vehicle remark window.
    std::function<bool(const QString &filial, const QString &serie, const QString &numero)> imprimeRelacao;
    std::function<void(const QString &placa, const QString &motorista, const QString &nome)> incluiObservacao;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    remote::ConnectionBroker *m_operacional;
};

class TForm_ProtocoloFaltante : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ProtocoloFaltante(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QString Filial, CodigoDaCampanha;
    QLabel *Label_Lojas = nullptr, *Label_ComData = nullptr, *Label_Percentual = nullptr, *Label_Campanha = nullptr;
    QRadioButton *RadioButton_SemData = nullptr, *RadioButton_SemComprovante = nullptr, *RadioButton_SemSaida = nullptr;
    QTableView *DBGrid_Protocolos = nullptr;
    data::ClientDataSet *ClientDataSet_Protocolos = nullptr;

    // Counts, share and list again for the checked choice.
    void Atualiza();
    int lojas() const { return m_lojas; }
    int comData() const { return m_comData; }

    // The one window of the program, or null.
    static TForm_ProtocoloFaltante *aberta();

protected:
    bool event(QEvent *e) override;

private:
    remote::ConnectionBroker *m_operacional;
    int m_lojas = 0, m_comData = 0;
};

} // namespace cv::sales
