#pragma once
// Cadastro de Cliente para Mala Direta (DataSetProvider_ClienteMala, right Form_ClienteMala):
// prospects for direct mail, sent to the client register by the server's TornaCliente; and
// Inicio de Novas Campanhas (DataSetProvider_CMDCampanha with its participants and progress
// notes, right Form_Campanha): the campaigns, their participants chosen from the register and
// their address labels. Both on the commercial server; postal codes on the general one.

#include "platform/ui/RegisterScreen.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DateEdit; class MaskEdit; }

namespace cv::sales::marketing {

class TForm_ClienteMala : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ClienteMala(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *licenca = nullptr,
                               QWidget *parent = nullptr);

    QComboBox *ComboBox_Pesquisa = nullptr;
    QLineEdit *Edit_Pesquisa = nullptr;
    QToolButton *ToolButton_TornarCliente = nullptr;
    QWidget *Panel_Cnpj = nullptr;
    cv::ui::MaskEdit *MaskEdit_Cnpj = nullptr;

    void pesquisar();
    void saiDaPesquisa();          // the code option pads the box to twelve digits
    void saiDoCep();
    // The street search beside the postal code (TForm_Cep.SelecionaCep unless a test answers).
    std::function<QString()> selecionaCep;
    void pesquisaRua();
    void tornarCliente();          // shows the CNPJ panel
    void saiDoCnpj();              // eleven digits typed become a CPF
    void enviar();                 // "Enviar": TornaCliente on the server

protected:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void ajustaTornar();
    remote::ConnectionBroker *m_comercial, *m_licenca;
};

class TForm_Campanha : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Campanha(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Campanha = nullptr, *ClientDataSet_Enviar = nullptr, *ClientDataSet_Obs = nullptr,
                        *ClientDataSet_Contatos = nullptr;
    QTabWidget *PageControl = nullptr;
    QComboBox *ComboBox_Campanha = nullptr, *ComboBox_Contatos = nullptr;
    QLineEdit *Edit_Campanha = nullptr, *Edit_Contatos = nullptr;
    cv::ui::DateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QRadioButton *RadioButton_NaoClientes = nullptr, *RadioButton_Clientes = nullptr;

    void pesquisarCampanhas();
    void novaCampanha();
    void salvarCampanha();
    void cancelarCampanha();
    void excluirCampanha();
    void trocaOrigem();            // the radio buttons reload the options
    void trocaOpcaoDosContatos();  // which input the option shows
    void saiDaPesquisaDeContatos();
    void pesquisarContatos();
    void adicionaUm();
    void adicionaTodos();
    void removeUm();
    void removeTodos();
    void novaObs();
    void salvarObs();
    void apagarObs();
    void imprimirEtiquetas();

private:
    bool adiciona(bool avisa);
    void aplica(data::ClientDataSet *ds);
    remote::ConnectionBroker *m_comercial;
    QString m_ultimaPesquisa;
    data::Params m_ultimosParametros;
};

// The two screens in the screen registry, for the menu's dispatch by name.
void registraTelasDeMalaDireta();

} // namespace cv::sales::marketing
