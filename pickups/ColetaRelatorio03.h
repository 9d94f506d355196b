#pragma once
// TForm_ColetaRelatorio03, "Relatório de Coletas Emitidas do Cliente num Período": one client's
// pickup orders of a branch in a period, printed on a text page with the total weight. Branches
// and the client through DataSetProvider_Geral, the orders through the pickup server's
// AbreRelatorioDeColetasDoCliente (menu right Form_ColetaRelatorio03; other branches only from
// level 3), the date through DataDoServidor of the license server.

#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::pickups {

class TForm_ColetaRelatorio03 : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ColetaRelatorio03(remote::ConnectionBroker *coleta = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                     QWidget *parent = nullptr);

    QComboBox *DBLookupComboBox_Filial = nullptr;
    QDateEdit *DateEdit_DataInicial = nullptr;
    QDateEdit *DateEdit_DataFinal = nullptr;
    QPushButton *BitBtn_Cliente = nullptr;
    QLabel *Label_Cliente = nullptr;
    QRadioButton *RadioButton_Remetente = nullptr;
    QRadioButton *RadioButton_Destinatario = nullptr;
    QComboBox *ComboBox_Ordem = nullptr;
    QPushButton *ToolButton_Imprimir = nullptr;
    QPushButton *ToolButton_Ajuda = nullptr;
    QPushButton *ToolButton_Fechar = nullptr;

    QString cnpjDoCliente;

    // The client button: the look-up, then the chosen client's name.
    void BitBtn_ClienteClick();
    // Reads the orders and prints them; false when nothing was printed.
    bool Imprimir();

    // Replaceable in tests: the client look-up (type, text, title) -> CNPJ.
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;

private:
    void leCliente(const QString &cnpj);

    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
    QStringList m_cliente;   // Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep
};

} // namespace cv::pickups
