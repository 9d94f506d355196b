#pragma once
// TFORM_MENU: the main window of a module. Work screens open as child windows of its
// QMdiArea; the side panel holds the module's menu tree (table `Menu`, filtered by the
// user's profile) and the user's favourite rows; the top panel the shortcut pictures and the
// payables/receivables panels; the status bar connection, branch, user, date and the menu
// row's comment. Reads through `ConnectionBroker_Acesso`; favourites change through
// `AdicionarFavorito`/`RemoverFavorito` on `ConnectionBroker_Licenca`.

#include <QDate>
#include <QMainWindow>
#include <QRect>
#include <memory>

class QCheckBox;
class QLabel;
class QMdiArea;
class QMenu;
class QAction;
class QTableView;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace cv::data { class ClientDataSet; class ProviderConnection; class DataSetModel; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::shell {

struct TConfig;
class Despacho;
class NavegadorDeTeclas;
class VigiaConexao;
struct LinhaDoMenu;

// Registers the shell's own screens (branch change, download centre, outdated version,
// about, web pages, logo holder) in the screen registry. Idempotent.
void registraTelasDoShell();

// Which menu rows a user sees.
enum class CaminhoDoMenu { Perfil, Completo, CompletoCom0877 };
CaminhoDoMenu caminhoDoMenu(const TConfig &c);

// A shortcut picture of the top panel.
struct Atalho {
    const char *imagem;
    const char *dica;
    const char *id;       // menu row that must be loaded; null: no check
    const char *parent;
    const char *classe;   // screen opened
    const char *ajuste;   // Boolean property set false on the screen, or null
    bool recolheMenu;     // shrinks the menu panel when MenuFixo is "NAO"
};
const QList<Atalho> &atalhos();

class TFORM_MENU : public QMainWindow {
    Q_OBJECT
public:
    explicit TFORM_MENU(QWidget *parent = nullptr);
    ~TFORM_MENU() override;

    // Tests and embedded use: the connections and record to work with instead of the program's;
    // the display step then skips the module connection and the watch.
    void usaConexoes(data::ProviderConnection *acesso, remote::ConnectionBroker *licenca, TConfig *config,
                     const QDate &dataDoServidor);

    QMdiArea *Image_Principal = nullptr;        // screens open and centre over it
    QWidget *RzSizePanel_Menu = nullptr;
    QTreeWidget *dxDBTreeView_Menu = nullptr;
    QCheckBox *CheckBox_Favoritos = nullptr;
    QWidget *RzSizePanel_Favoritos = nullptr;
    QTableView *DBGrid_Favoritos = nullptr;
    QMenu *PopupMenu_Adiocionar = nullptr;
    QAction *Adicionar_Favoritos = nullptr;
    QMenu *PopupMenu_Remover = nullptr;
    QAction *Removerdos_Favoritos = nullptr;
    QAction *Ordem_Alfabtica = nullptr;
    QCheckBox *RzCheckBox_CP = nullptr;
    QCheckBox *RzCheckBox_CR = nullptr;
    QLabel *RzLabel_Modulo = nullptr;

    data::ClientDataSet *ClientDataSet_Menu = nullptr;
    data::ClientDataSet *ClientDataSet_MenuFavoritos = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    data::ClientDataSet *ClientDataSet_VencidasCP = nullptr, *ClientDataSet_HojeCP = nullptr, *ClientDataSet_AVencer = nullptr;
    data::ClientDataSet *ClientDataSet_VencidasCR = nullptr, *ClientDataSet_HojeCR = nullptr, *ClientDataSet_AVencerCR = nullptr;

    // The display step (once, on the first show).
    void FormShow();
    void CarregaMenu();
    void CarregaFavoritos();
    void Adicionar_FavoritosClick();
    void Removerdos_FavoritosClick();
    // Double click on the tree (false) or on the favourites grid (true).
    void dxDBTreeView_ContaDblClick(bool doFavoritos);
    // Click on a shortcut picture by its name ("Image_Clientes").
    void abreAtalho(const QString &imagem);
    void RzCheckBox_CPClick();
    void RzCheckBox_CRClick();
    void abreCentralDeDownload();
    void Image_SobreClick();
    void RzSizePanel_MenuHotSpotClick();

    QString painelDeStatus(int i) const;
    void setPainelDeStatus(int i, const QString &texto);
    QDate dataDoServidor() const { return m_dataDoServidor; }
    TConfig &config() const { return *m_config; }
    data::ProviderConnection *acesso() const { return m_acesso; }
    remote::ConnectionBroker *licenca() const { return m_licenca; }
    Despacho &despacho() const { return *m_despacho; }
    QRect imagemPrincipal() const;
    int janelasFilhas() const;
    QWidget *atalhoBotao(const QString &imagem) const;
    bool recolhido() const;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void montaTela();
    void montaArvore();
    void favoritosAbertos();
    bool menuVazio() const;
    void recolheMenu();
    void vaiParaLinha(const QString &id);
    LinhaDoMenu linhaAtual() const;
    void painelFinanceiro(bool pagar, bool marcado);
    void iniciaAssistenciaRemota();

    data::ProviderConnection *m_acesso = nullptr;
    remote::ConnectionBroker *m_licenca = nullptr;
    TConfig *m_config = nullptr;
    bool m_programa = true;     // the program's own connections: the display step connects
    bool m_exibido = false;
    QDate m_dataDoServidor;
    QLabel *m_status[5] = {};
    data::DataSetModel *m_modeloFavoritos = nullptr;
    std::unique_ptr<Despacho> m_despacho;
    VigiaConexao *m_vigia = nullptr;
    NavegadorDeTeclas *m_navegador = nullptr;
    QList<QToolButton *> m_atalhos;
};

// The living main window (the system's FORM_MENU), or null.
TFORM_MENU *FORM_MENU();

} // namespace cv::shell
