#pragma once
// TForm_ReajusteDeTabelas: chooses client tables (one client, the clients found, the clients of
// a readjustment group) or a general table and the percentages, and has the commercial server
// raise each table through ReajustarTabelaDeFrete. Lists through the generic provider.

#include <QWidget>
#include <array>
#include <QDate>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::freight {

// A percentage as typed in the readjustment: "10,5" and "10.5" are both ten and a half; empty is 0.
double percentualDigitado(const QString &texto);

class TForm_ReajusteDeTabelas : public QWidget {
    Q_OBJECT
public:
    enum class Escolha { Clientes, Grupo, Geral };

    explicit TForm_ReajusteDeTabelas(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                     QWidget *parent = nullptr);

    void Escolhe(Escolha e);
    Escolha escolha() const { return m_escolha; }
    void Pesquisar(const QString &pesquisarPor, const QString &texto);   // "Fantasia", "Razão social", "Cnpj"
    void PesquisarGrupo();
    // The Delete key: the current row leaves the working list (nothing is written).
    void RetiraDaLista();
    // Percentages by ColunasDeReajuste order; typed with a decimal comma.
    void definePercentual(int indice, double valor);
    // Readjusts the chosen tables; the number of tables readjusted.
    int Reajustar();

    data::ClientDataSet *ClientDataSet_Clientes, *ClientDataSet_TabelaGeral;
    QComboBox *ComboBox_Grupo;
    QCheckBox *CheckBox_TodosOsClientes;
    QTabWidget *PageControl;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    data::ClientDataSet *listaAtual() const;
    QStringList tabelasEscolhidas() const;

    remote::ConnectionBroker *m_comercial, *m_licenca;
    Escolha m_escolha = Escolha::Clientes;
    QDate m_data;
    bool m_aberta = false;
    QRadioButton *m_radio[3] = {};
    QWidget *m_painelPesquisa = nullptr, *m_painelGrupo = nullptr;
    QComboBox *m_pesquisarPor = nullptr;
    ui::MaskEdit *m_texto = nullptr;
    QTableView *m_gradeClientes = nullptr, *m_gradeGeral = nullptr;
    QLabel *m_aviso = nullptr, *m_titulo = nullptr;
    std::array<QLineEdit *, 19> m_percentuais{};
};

} // namespace cv::freight
