#pragma once
// TForm_ImpressaoDeEtiquetasDaEmpresa, "Impressão de Etiquetas da Empresa": "Quantidade" labels
// with the address of the current branch, each a job of its own, only with form code "0001";
// "Quantidade" counts down to 0 whatever the code. Writes nothing. Reads through
// DataSetProvider_Geral of the finance server; menu row Form_ImpressaoDeEtiquetasDaEmpresa.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_ImpressaoDeEtiquetasDaEmpresa : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpressaoDeEtiquetasDaEmpresa(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Filial;
    data::ClientDataSet *ClientDataSet_Formulario;
    QLineEdit *DBEdit_RazaoSocial;
    QLineEdit *DBEdit_Endereco;
    QLineEdit *DBEdit_Bairro;
    QLineEdit *DBEdit_Cidade;
    QLineEdit *DBEdit_Uf;
    QLineEdit *DBEdit_Cep;
    QLineEdit *DBEdit_Formulario;
    QLineEdit *DBEdit_DescricaoDoFormulario;
    QLineEdit *RxCalcEdit_Total;   // "Quantidade"
    QPushButton *dxBarButton_Imprimir;
    QPushButton *dxBarButton_Configurar;
    QPushButton *dxBarButton_Ajuda;
    QPushButton *dxBarButton_Fechar;

    void Imprimir();
    void Configurar();
    void Filial(int passo);      // -2 first, -1 previous, 1 next, 2 last
    void Formulario(bool proximo);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mostraFilial();
    void mostraFormulario();
};

} // namespace cv::billing
