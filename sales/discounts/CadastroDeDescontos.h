#pragma once
// "Cadastro de Descontos": the requests (TForm_CadastroDeDescontos, menu row
// Form_CadastroDeDescontos) and their authorisation (TForm_CadastroDeDescontosAutorizar, menu row
// Form_CadastroDeDescontosAutorizar), both over DataSetProvider_CadastroDesconto with the history
// nested; and the types (TForm_TipoDeDescontos, Form_TipoDeDescontos) over
// DataSetProvider_TipoDeDesconto. The server decides who may answer a request and what a value
// may be; the screens warn first.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

// "123" -> "00000123"; empty -> eight zeros.
QString numeroDoConhecimento(const QString &digitado);
// The line the authoriser's buttons append.
QString linhaDeResposta(bool autorizou, const QString &login, const QDate &dia);

class TelaDeDescontos : public ui::RegisterScreen {
    Q_OBJECT
public:
    data::ClientDataSet *ClientDataSet_CadastroDesconto = nullptr, *ClientDataSet_Historico = nullptr;
    QComboBox *ComboBox_Consultar = nullptr, *ComboBox_Acessar = nullptr;
    QWidget *Panel_Acessar = nullptr, *Panel_Conhecimento = nullptr;
    QLineEdit *Edit_Filial = nullptr, *Edit_Serie = nullptr, *Edit_Conhecimento = nullptr;
    QPushButton *BitBtn_Ok = nullptr, *BitBtn_PesquisarCliente = nullptr;
    QLineEdit *Edit_FilialSerie = nullptr, *Edit_NumeroDoConhecimento = nullptr, *Edit_FreteTotal = nullptr, *Edit_Emissao = nullptr,
              *Edit_EmpresaSerie = nullptr, *Edit_Fatura = nullptr, *Edit_Cliente = nullptr, *Edit_TotalDescontos = nullptr;
    QTableView *DBGrid_Historico = nullptr;

    void reabre(const QString &situacao);
    void mostraDocumentos();   // the bill, its invoice and the client of the current row
    void BitBtn_OkClick();
    void BitBtn_PesquisarClienteClick();
    void ValorExit();

protected:
    TelaDeDescontos(bool autorizacao, remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent);
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;
    remote::ConnectionBroker *m_comercial, *m_licenca;
    bool m_autorizacao;
    double m_totalDeDescontos = 0;
    double m_frete = 0;
    bool m_temConhecimento = false;
    void escolheCliente(const QString &cnpj, const QString &filialLancamento, const QString &controle);
    void ajustaValor();
};

class TForm_CadastroDeDescontos : public TelaDeDescontos {
    Q_OBJECT
public:
    explicit TForm_CadastroDeDescontos(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                       QWidget *parent = nullptr);
};

class TForm_CadastroDeDescontosAutorizar : public TelaDeDescontos {
    Q_OBJECT
public:
    explicit TForm_CadastroDeDescontosAutorizar(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                                QWidget *parent = nullptr);
    QPushButton *BitBtn_Autorizar = nullptr, *BitBtn_NaoAutorizado = nullptr;
    void responde(bool autoriza);
};

class TForm_TipoDeDescontos : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TipoDeDescontos(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Tipo = nullptr;
};

// The discount screens and reports in the screen registry, for the menu's dispatch by name.
void registraTelasDeDescontos();

} // namespace cv::sales
