#pragma once
// Looks for clients with a wrong CNPJ/CPF or state registration, records them on the server,
// prints them and can mark the wrong CNPJ/CPF ones as inactive.

#include <QWidget>

class QComboBox;
class QProgressBar;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_Consiste : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Consiste(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Clientes;
    QComboBox *ComboBox_Tipo;
    QComboBox *ComboBox_Ativo;
    QComboBox *ComboBox_Filial;
    QProgressBar *ProgressBar_Verifica;
    QTableView *DBGrid_Clientes;
    QPushButton *Button_Listar;
    QPushButton *Button_Verificar;
    QPushButton *Button_Imprimir;
    QPushButton *Button_Inativar;
    QPushButton *Button_Ajuda;
    QPushButton *Button_Fechar;

    void Listar();
    // Clients recorded, or -1 when the server refused one (the loop stops there).
    int Verificar();
    void Imprimir();
    void Inativar();

private:
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
