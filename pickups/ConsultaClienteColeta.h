#pragma once
// The client look-up that entry screens open when a typed name, CNPJ or telephone matches
// several clients, or to let the user pick one; it can correct the chosen client's pickup
// address on the spot. Clients with their pickup address and contacts through
// DataSetProvider_ClienteCol on the pickup server; classifications and streets through the
// general data server. Any logged-in user.

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::pickups {

// `Campo`: "CNPJ", "FANTASIA" (also when empty), "RAZÃO SOCIAL", "SIGLA" or "TELEFONE" (the
// client's "TELEFONE DE COLETA" contact); `Texto` the initial search text; `Titulo` the caption
// ("Consulta de Clientes" when empty); `EditaEnderecoDeColeta` "SIM" lets the chosen client's
// pickup address be corrected and saved at once; `AguardaPesquisa` "NAO" searches as soon as the
// dialog opens. Returns the chosen client's Cnpj when closed with OK, an empty text otherwise
// (a pickup address saved meanwhile stays saved).
QString PesquisaClienteDaColeta(const QString &Campo, const QString &Texto, const QString &Titulo = {},
                                const QString &EditaEnderecoDeColeta = {}, const QString &AguardaPesquisa = {});

class TForm_ConsultaClienteColeta : public QDialog {
    Q_OBJECT
public:
    TForm_ConsultaClienteColeta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cliente;
    data::ClientDataSet *ClientDataSet_Contato;
    data::ClientDataSet *ClientDataSet_Endereco;   // the pickup address

    QTabWidget *PageControl_Cliente;
    QComboBox *ComboBox_Pesquisar;
    ui::MaskEdit *MaskEdit_Pesquisar;
    QPushButton *Button_Pesquisar;
    QCheckBox *CheckBox_Incremental;
    QLabel *Label_Encontrados;
    QLabel *Label_Classificacao;
    QPushButton *BitBtn_Ok;
    QPushButton *BitBtn_Fechar;

    QString Campo, Texto, EditaEnderecoDeColeta, AguardaPesquisa;
    QString resultado;

    void Ativa();
    void ComboBox_PesquisarChange();
    void Pesquisa();
    void BitBtn_ConsultaEnderecoClick();
    void Edit_CepColetaExit();
    bool Edit_NumeroColetaExit();
    void BitBtn_MesmoClick();
    void BitBtn_GravarClick();
    void BitBtn_OkClick();

    // Replaceable in tests: the street look-up (false: cancelled).
    std::function<bool(QString &tipo, QString &rua, QString &bairro, QString &cidade, QString &uf, QString &cep)> consultaRua;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool enderecoEditavel() const;
    bool temCliente() const;
    void editaColeta();
    void gravaColeta();
    void mostraCliente();
    void ajustaBotoes();
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::pickups
