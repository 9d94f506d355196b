#pragma once
// "Exportação de Manifesto": the branch's manifests not cancelled, by destination, number or
// period, and the current row's whole trip written as the partner file ("MA" + branch +
// destination + partner code + "-" + manifest + ".XML") in the installation folder. The list and
// the look-ups come through DataSetProvider_Geral of ConnectionBroker_Operacional, the trip
// through DataSetProvider_VXML of ConnectionBroker_OperacionalCadastro, which also marks the
// manifest exported (MarcaManifestoExportado) once the file is written. Opened from the menu row
// whose Form is "Form_ExportaManifesto" (the server checks the same right for the mark).

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests {

class TForm_ExportaManifesto : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own (dmConexao).
    explicit TForm_ExportaManifesto(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *cadastro = nullptr,
                                    QWidget *parent = nullptr);
    ~TForm_ExportaManifesto() override;

    data::ClientDataSet *ClientDataSet_Manifesto, *ClientDataSet_Filial, *ClientDataSet_Parceiro, *ClientDataSet_VXML;
    QComboBox *ComboBox_TipoDePesquisa, *ComboBox_Destino;
    QWidget *Panel_Destino, *Panel_Manifesto, *Panel_Periodo;
    QLineEdit *Edit_Manifesto;
    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QCheckBox *CheckBox_NaoExportados;
    QPushButton *BitBtn_Pesquisar;
    QLabel *DBText_Filial, *DBText_NumeroDaViagem, *DBText_Placa, *DBText_Nome;
    QTableView *DBGrid_Manifesto;
    QToolButton *BitBtn_Gerar, *BitBtn_Imprimir, *BitBtn_Configurar, *BitBtn_Fechar;

    void TipoDePesquisaChange();
    void ManifestoExit();
    void Pesquisar();
    void Gerar();
    void Imprimir();

    // ImprimeManifesto(Filial, NumeroDaViagem, Serie, Manifesto, Visualizar, CodigoDoFormulario,
    // ComValorDoFrete); the dispatcher unless a test replaces it.
    std::function<bool(const QString &, const QString &, const QString &, const QString &, const QString &, const QString &, bool)>
        imprimeManifesto;

private:
    QString campo(const char *nome) const;
    void mostraLinha();
    void focaTipo();

    remote::ConnectionBroker *m_operacional, *m_cadastro;
};

void registraTelasDeTrocaComParceiros();

} // namespace cv::manifests
