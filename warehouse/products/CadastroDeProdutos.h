#pragma once
// Cadastro de Produtos: DataSetProvider_Produto on the logistics server (the product with its
// packaging, kit, photos and responsible persons in one apply), the VOLUME units, the material
// types and the branch's picking positions through the generic provider. Opened by the menu
// right Form_CadastroDeProdutos; the server checks it again on every apply.
// TForm_SelecionarGrupo: the client's group tree, read only (SelecionaGrupoDeProduto).

#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBLookupComboBox; class DBComboBox; }

namespace cv::warehouse {

class TForm_SelecionarGrupo : public QDialog {
    Q_OBJECT
public:
    TForm_SelecionarGrupo(remote::ConnectionBroker *logistica, const QString &filial, const QString &cnpj, QWidget *parent = nullptr);
    bool vazio() const { return m_vazio; }
    QString codigoEscolhido() const;
    QTreeWidget *TreeView_Grupo = nullptr;
private:
    bool m_vazio = true;
};

// The chosen group's Codigo, or empty ("Não existe grupos pra esse cliente!" when it has none).
QString SelecionaGrupoDeProduto(const QString &Filial, const QString &Cnpj, remote::ConnectionBroker *logistica = nullptr);

class TForm_CadastroDeProdutos : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CadastroDeProdutos(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    ~TForm_CadastroDeProdutos() override;

    data::ClientDataSet *ClientDataSet_Produto = nullptr;
    data::ClientDataSet *ClientDataSet_ProdutoEmbalagem = nullptr;
    data::ClientDataSet *ClientDataSet_ProdutoKit = nullptr;
    data::ClientDataSet *ClientDataSet_ProdutoFoto = nullptr;
    data::ClientDataSet *ClientDataSet_ClienteResp = nullptr;
    QString ProdutoCorrente;

    // Toolbar and keys.
    void novo();
    void salvar();
    void cancelar();
    void deletar();
    void pesquisar();
    void consultaCliente();
    void consultaGrupo();
    void codigoClienteSaiu();
    // Packaging rows.
    void novaEmbalagem();
    void salvaEmbalagem();
    void medidaSaiu();
    // Kit rows.
    void codigoDoComponenteMudou();
    void incluiNoKit();
    // Photos and responsible persons.
    void adicionaFoto();
    void adicionaResponsavel();
    void excluiResponsavel();

    // What the dialogs answer; tests put their own here.
    std::function<QString()> escolheCliente;
    std::function<QString(const QString &filial, const QString &cnpj)> escolheGrupo;
    std::function<QString(const QString &filial, const QString &cnpj)> escolheResponsavel;
    std::function<QString()> escolheFoto;

    QTabWidget *PageControl = nullptr;
    QLineEdit *Edit_Pesquisa = nullptr;
    QComboBox *ComboBox_PesquisarPor = nullptr;
    cv::ui::DBEdit *DBEdit_NossoCodigo = nullptr, *DBEdit_CodigoDoProdutoCliente = nullptr, *DBEdit_Descricao = nullptr;
    QLineEdit *Edit_Cliente = nullptr, *Edit_Grupo = nullptr;
    cv::ui::DBEdit *DBEdit_Largura = nullptr, *DBEdit_Altura = nullptr, *DBEdit_Comprimento = nullptr, *DBEdit_Cubagem = nullptr;
    QLabel *Label_Kit = nullptr;
    QLineEdit *Edit_CodigoKit = nullptr, *Edit_DescricaoKit = nullptr, *Edit_QuantidadeKit = nullptr, *Edit_NotaKit = nullptr;
    QComboBox *ComboBox_UnidadeKit = nullptr;
    QLabel *Image_Foto = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void montaConsulta();
    void montaCadastro();
    void montaEmbalagem();
    void montaKit();
    void mostraProduto();
    void mostraFoto();
    void mostraCaptionDoKit();
    void reabre(const QString &codigo);
    bool emEdicao();
    void poeEmEdicao();
    void calculaPesosCubados();
    remote::ConnectionBroker *m_logistica;
    data::ClientDataSet *m_unidades = nullptr, *m_materiais = nullptr, *m_pickings = nullptr, *m_paletes = nullptr;
    bool m_aberto = false;
    QString m_componenteLido;
};

// The warehouse screens in the registry, for the menu dispatch.
void registraTelasDoArmazem();

} // namespace cv::warehouse
