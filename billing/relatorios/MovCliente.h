#pragma once
// The client movement screen (MovimentoCliente.h) through DataSetProvider_Geral of the finance
// server: the client search, the dot-matrix report and its text file. Menu right Form_MovCliente.

#include "shell/MolduraDosRelatorios.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing::relatorios {

class TForm_MovCliente : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_MovCliente(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_Situacao, *ComboBox_CifFob, *ComboBox_Pesquisar;
    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    ui::MaskEdit *Edit_Pesquisa;
    QPushButton *Button_Pesquisar;
    QCheckBox *CheckBox_BaseCnpj;
    QTableView *DBGrid_Cliente;
    data::ClientDataSet *ClientDataSet_Cliente, *ClientDataSet_Filtro;

    void Pesquisar();
    void Imprimir() override;
    // Where the text file goes: the save dialog by default; empty when the user cancelled.
    std::function<QString()> nomeDoArquivo;

private:
    void ComboBox_PesquisarChange();
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billing::relatorios
