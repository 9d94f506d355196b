#pragma once
// The launcher's main window TForm_Carrovelox: login, the module tiles that start the main
// program, the user, profile and password screens, the Host.Ini editor, the update and the
// help tree. Datasets on DataSetProvider_Geral (VERSAO, FILIAL, USUARIO through
// ConnectionBroker_Acesso; the help rows of Menu). Anybody logged in opens it; the register
// tiles check their rights here and again on the server.

#include "platform/ui/DataTreeView.h"
#include "launcher/Atualizacao.h"
#include "launcher/ExecutaModulo.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QStatusBar;
class QTabWidget;
class QTreeWidgetItem;

namespace cv::launcher {

class TForm_Carrovelox : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm_Carrovelox(QWidget *parent = nullptr);
    ~TForm_Carrovelox() override;

    QLabel *Image_Logo, *Image_Sair;
    QLabel *Image_Modulos, *Image_Usuario, *Image_Configuracao, *Image_Ajuda, *Image_Sobre;
    QLabel *Label_Usuario, *Label_Filial, *Label_Servidor, *Label_Porta, *Label_BaseDeDados;
    QTabWidget *RzPageControl_Selector;
    QWidget *TabSheet_Modulos, *TabSheet_Usuarios, *TabSheet_Configuracoes, *TabSheet_Ajuda, *TabSheet_Sobre;
    cv::ui::DataTreeView *dxDBTreeView_Menu;
    QLabel *RzURLLabel_Endereco;

    bool VersoesVerificadas = false;
    QList<LinhaVersao> VersaoAtualiza;    // module rows, read once at creation
    QDateTime VersaoConsole;              // the launcher's own row (null: none)

    // Creation: Host.Ini, the access and general data servers, the server date, VERSAO.
    // False when the program must end (the message was shown).
    bool Conecta();
    // Showing: login from the command-line arguments (login, password, branch) or the dialog.
    // False when the window must close.
    bool Entra(const QStringList &argumentos);

    void AbreModulo(const QString &Modulo);
    void VerificaVersaoConsole();
    void VerificaVersaoModulos();
    void SelecionaPagina(int pagina);
    void CarregaAjuda();
    void SairClick();
    void ServidorClick();
    void AtualizacaoClick();
    void SuporteClick();
    void UsuariosClick();
    void PerfilClick();
    void SenhasClick();
    void LogoClick();

    // Hooks the tests replace: starting a program, opening an address, ending the launcher.
    std::function<bool(const Inicio &, QString *)> iniciador = [](const Inicio &i, QString *e) { return inicia(i, e); };
    std::function<void(const QString &)> abreEndereco;
    std::function<void()> encerra;
    std::function<void(const QString &caminho)> editaHostIni;   // the "Servidor" tile's editor
    // The update of one outdated module file (the progress window by default).
    std::function<void(const LinhaVersao &)> atualiza;
    QString pastaDoPrograma;              // the launcher's own folder (Menu is started from it)

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *criaSeletor(QLabel *&imagem, const QString &nome, const QString &titulo, const QString &subtitulo, int pagina, QColor cor,
                         const char *tema);
    QWidget *criaTile(const QString &titulo, const QStringList &sub, QColor cor, std::function<void()> acao, const char *tema);
    // Names the server's database engine and version under the session labels.
    void mostraBancoDeDados();
    void ligaClique(QWidget *w, std::function<void()> acao);
    QHash<QObject *, std::function<void()>> m_cliques;
    QStatusBar *m_status;
};

// The eight module tiles: caption and the module name handed to AbreModulo.
struct TileDeModulo {
    const char *titulo;
    const char *modulo;
};
extern const TileDeModulo TilesDeModulo[8];

} // namespace cv::launcher
