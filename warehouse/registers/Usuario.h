#pragma once
// Cadastro de usuários: a client's web users through DataSetProvider_Usuario on the logistics
// server, with their granted menu items and stock groups nested; the catalogue of web items and
// the client's stock groups through the generic provider. The password is typed into a masked
// box and sent only to GravaSenhaDoUsuarioWeb; no grid or packet carries it. Opened by the menu
// right Form_Usuario.

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QTreeWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

class TForm_Usuario : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Usuario(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Usuario = nullptr;
    data::ClientDataSet *ClientDataSet_UsuarioMenu = nullptr;
    data::ClientDataSet *ClientDataSet_UsuarioResponsavel = nullptr;
    data::ClientDataSet *ClientDataSet_Menu = nullptr;

    void localizaCliente();
    void novo();
    void confirmar();
    void cancelar();
    void deletar();
    // The catalogue's current item (a profile grants its items).
    void concedeItem();
    void concedeGrupo();
    void removeItem();
    void removeGrupo();
    void gravaSenha();

    std::function<QString()> escolheCliente;

    QTabWidget *PageControl = nullptr;
    QLineEdit *Edit_Cnpj = nullptr, *Edit_RazaoSocial = nullptr, *Edit_Senha = nullptr;
    QTableView *DBGrid_Menu = nullptr, *DBGrid_UsuarioMenu = nullptr, *DBGrid_UsuarioResponsavel = nullptr;
    QTreeWidget *TreeView_Grupos = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void abreUsuarios();
    void concede(const QString &codigo);
    remote::ConnectionBroker *m_logistica;
    QString m_cnpj;
    bool m_aberto = false;
};

} // namespace cv::warehouse
