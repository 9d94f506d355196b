#pragma once
// "Consulta de Clientes por Vendedor": the clients linked to one seller, by CNPJ, legal name or
// trade name, for the commission screens' client filter. Reads DataSetProvider_Geral of the
// general data server, every typed value bound.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::sales {

class TForm_ConsultaClienteVendedor : public QDialog {
    Q_OBJECT
public:
    TForm_ConsultaClienteVendedor(const QString &filial, const QString &vendedor, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Clientes;
    QComboBox *ComboBox_ConsultaPor;
    QLineEdit *Edit_Pesquisa;
    QPushButton *BitBtn_Pesquisa, *SpeedButton_ListarTodos, *SpeedButton_Anterior, *SpeedButton_Proximo, *BitBtn_Fechar;
    QPushButton *Button_OK, *Button_Cancelar;
    QTableView *DBGrid_Clientes;
    QLabel *Label_Filial, *Label_Nome;

    void ConsultaPorChange();
    // "Pesquisa" by the chosen option; `todos`: every client of the seller ("Listar Todos os meus
    // Clientes"). True when rows came back.
    bool Pesquisa(bool todos = false);

    // OK: the CNPJ and legal name of the chosen client; any other close: both empty.
    static void SelecionaCliente(const QString &Filial, const QString &Vendedor, QString &Cnpj, QString &RazaoSocial);

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString m_filial, m_vendedor;
};

} // namespace cv::sales
