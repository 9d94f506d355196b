#pragma once
// TForm_PerfilCadastro "Cadastro de Perfil de Usuarios": profiles (DataSetProvider_Perfis on
// ConnectionBroker_Licenca) and their menu items, granted and withdrawn only through the
// server methods IncluiPerfilAcesso, DeletaPerfilAcesso and IncluiPerfilAcessoCompleto.
// Opens for "MASTER" and "ADMINISTRADOR"; the server checks that again on every call.

#include "platform/ui/DataTreeView.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/RegisterScreen.h"


namespace cv::ui { class DBLookupComboBox; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::launcher {

// The module names a profile may carry.
extern const QStringList ModulosDePerfil;

class TForm_PerfilCadastro : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_PerfilCadastro(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_PerfilCadastro() override;

    cv::ui::DataTreeView *dxDBTreeView1;          // "Menu Módulo Completo"
    cv::ui::DataTreeView *dxDBTreeView_Perfil;    // "Menu Disponível neste Perfil"
    ui::DBLookupComboBox *DBLookupComboBox_Filial;   // the profile's branch, chosen by its Sigla
    data::ClientDataSet *ClientDataSet_Menu;
    data::ClientDataSet *ClientDataSet_PerfisAcessos;

    bool Pesquisa(const QString &texto);
    void CarregaArvores();
    // The three grants; false (with the message shown) when refused on the screen.
    bool IncluiItem();
    bool ExcluiItem();
    bool IncluiModuloCompleto();
    bool ExcluiPerfil();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void carregaMenuDoModulo();   // the complete tree of the profile's module
    void ajustaCampos();   // the code's row is hidden while inserting
    bool cabecalhoSalvo();
    QString chave(const char *campo) const;
    void releAcessos();
    // Runs a grant or withdrawal on the server and reads the rights again when it says true.
    bool alteraAcessos(const QString &metodo, const remote::Args &args);
    remote::ConnectionBroker *m_licenca;
    bool m_lido = false;
};

} // namespace cv::launcher
