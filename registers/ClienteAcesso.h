#pragma once
// Client logins for internet access (Form_ClienteAcesso): CLIENTEACESSOLOGIN with its client
// keys through DataSetProvider_ClienteLogin on the commercial server. Passwords go to the server
// method GravarSenhaClienteAcesso, which keeps only a hash: they are never read back, shown or
// printed.

#include "platform/data/DataPacket.h"
#include "platform/ui/RegisterScreen.h"

#include <QDateTime>
#include <functional>

class QLineEdit;

namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

// The printed list of logins and their clients (rows: Codigo, Cnpj, Login, RazaoSocial).
void ImprimeClientesComAcesso(cv::print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial, const QDate &hoje);

class TForm_ClienteAcesso : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ClienteAcesso(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_ClienteLogin;
    cv::data::ClientDataSet *ClientDataSet_ClienteLoginCnpj;
    QLineEdit *Edit_Senha;
    QLineEdit *Edit_Pesquisa;

    void incluiCnpj();                  // the client grid's insert
    void BitBtn_ExcluiCnpjClick();
    void pesquisa(bool todos);
    void gravaSenha();                  // after a confirmed login
    void BitBtn_ImprimirClick();

    // Replaceable in tests: the client look-up (chosen key or empty).
    std::function<QString()> consultaCliente;

private:
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
