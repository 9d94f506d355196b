#pragma once
// TForm_UsuarioCadastro "Cadastro de Usuarios": users (DataSetProvider_Usuario) and the
// profiles they hold (DataSetProvider_UsuariosAcessos), both on ConnectionBroker_Licenca.
// Opens for CadastraUsuario "SIM"; the server's ConsultaUsuarios checks that right again.
// New users get their UserId from the server; the password typed is stored as its hash.

#include "platform/ui/DataTreeView.h"
#include "platform/ui/RegisterScreen.h"

class QLabel;
class QTableView;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::launcher {

class TForm_UsuarioCadastro : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_UsuarioCadastro(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_UsuarioCadastro() override;

    data::ClientDataSet *ClientDataSet_UsuariosAcessos;
    data::ClientDataSet *ClientDataSet_Perfil;
    ui::DBLookupComboBox *DBLookupComboBox_Filial;   // the user's branch, chosen by its Sigla
    QTableView *DBGrid_Perfil;
    QTableView *DBGrid_UsuarioPerfil;
    data::ClientDataSet *ClientDataSet_PerfisAcessos;   // menu items of the profile chosen on the left
    cv::ui::DataTreeView *dxDBTreeView_Perfil;
    cv::ui::DataTreeView *dxDBTreeView_Acessos;   // the same, on the page "Acessos Permitidos"

    // "Pesquisar" with a text (empty: every user).
    bool Pesquisa(const QString &texto);
    // Deletes the current user and his access rows on the server; false when refused.
    bool ExcluiUsuario();
    // Gives the profile chosen on the left; false with the message shown when refused.
    bool IncluiPerfil();
    bool ExcluiPerfil();
    void LeAcessos();
    void LeMenuDoPerfil();

protected:
    void showEvent(QShowEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    QList<std::pair<QString, QLabel *>> m_cabecalho;   // the user's fields shown read-only over his rights
    bool m_lido = false;
    // a new user's first password, stored by its own method once the row is stored
    QString m_loginNovo, m_senhaNova;
};

} // namespace cv::launcher
