#pragma once
// The warehouse's auxiliary registers on the logistics server, in the small registers' shape:
// Cadastro de Tabela de Armazenagem (DataSetProvider_TabArmazenagem with its nested items,
// right Form_TabelaArmagenagem), Cadastro de Transportadoras (DataSetProvider_Transportadora,
// Form_Transportadoras), Cadastro de Campanha (DataSetProvider_Campanha,
// Form_CampanhaLogistica) and Cadastro de Funcionario (DataSetProvider_Funcionario,
// Form_Funcionario, the password only through GravaSenhaDoFuncionario). The server gives the
// codes and controls and keeps them.

#include "platform/ui/RegisterScreen.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::warehouse {

// The client chosen in the basic client look-up (ConsultaClienteBasica at its defaults); an
// empty text when cancelled. Tests answer for it.
using EscolhaDeCliente = std::function<QString()>;

// The shape of the warehouse's small registers on the logistics server: "Novo", "Salvar",
// "Cancelar", "Deletar" (no question) and "Fechar" over a "Consulta" grid and a "Manutenção" page.
cv::ui::RegisterConfig registroPequenoDoArmazem(const char *nome, const char *titulo, remote::ConnectionBroker *logistica, const char *provider,
                                                const char *sql);

class TForm_TabelaArmagenagem : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TabelaArmagenagem(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Itens = nullptr;
    QLineEdit *Edit_ClienteConsulta = nullptr, *Edit_Cliente = nullptr;
    QTableView *DBGrid_Itens = nullptr;
    EscolhaDeCliente escolheCliente;
    void consultaCliente();      // the client box of "Consulta"
    void clienteDaTarifa();      // the client box of "Manutenção"
    void novoItem();
    void salvaItem();
    void cancelaItem();
    void deletaItem();

private:
    remote::ConnectionBroker *m_logistica;
};

class TForm_Transportadoras : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Transportadoras(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    QLineEdit *Edit_Transportadora = nullptr;
    EscolhaDeCliente escolheCliente;
    void escolheTransportadora();

private:
    remote::ConnectionBroker *m_logistica;
};

class TForm_CampanhaLogistica : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CampanhaLogistica(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    QLineEdit *Edit_Cliente = nullptr;
    EscolhaDeCliente escolheCliente;
    void escolheClienteDaCampanha();
    // "Novo": refused, with its message and no row, until a client is chosen.
    void novaCampanha();

private:
    remote::ConnectionBroker *m_logistica;
    QString m_cliente;
};

class TForm_Funcionario : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Funcionario(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_PesquisarPor = nullptr;
    cv::ui::MaskEdit *Edit_Pesquisa = nullptr;
    QLineEdit *Edit_Senha = nullptr;
    void opcaoDePesquisa();
    void procurar();
    // Sends the typed password to the server, which keeps it hashed; the box is emptied.
    void gravaSenha();

private:
    remote::ConnectionBroker *m_logistica;
};

} // namespace cv::warehouse
