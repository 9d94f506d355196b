#pragma once
// Cadastro de Grupo de Produtos: a client's group tree at the session's branch, read through
// the generic provider and written by GravaGrupoDeProduto and ExcluiGrupoDeProduto on the
// logistics server, which number new groups, keep a parent of the kind before and take a deleted
// group's subtree with it. Opened by the menu right Form_ProdutoGrupo.

#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;
class QTabWidget;
class QTreeWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

class TForm_ProdutoGrupo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ProdutoGrupo(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    void procurar();
    void novo();
    void salvar();
    void cancelar();
    void deletar();
    void tipoEscolhido();

    std::function<QString()> escolheCliente;

    QTabWidget *PageControl = nullptr;
    QTreeWidget *TreeView_Grupos = nullptr;
    QLineEdit *Edit_Cliente = nullptr, *Edit_Descricao = nullptr, *Edit_CodigoNoCliente = nullptr;
    QComboBox *ComboBox_Tipo = nullptr, *ComboBox_Parente = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void leArvore();
    void mostraGrupo();
    void encheParentes(const QString &parente);
    remote::ConnectionBroker *m_logistica;
    QString m_cnpj, m_editado;   // the client; the code of the group being changed (empty: a new one)
    bool m_aberto = false;
};

} // namespace cv::warehouse
