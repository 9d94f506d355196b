#pragma once
// The warehouse's product look-ups and read-only views, all on the logistics server through the
// generic provider: the kit component look-up (SelecionaProdutoDoKit), the basic product look-up
// of the loads and entry invoices (SelecionaProdutoBasico), the balances per responsible person
// (Form_ProdutoResponsavel), the products whose balances disagree (Form_ProdutosDivergentes) and
// the positions by ABC class (Form_CadastroABCLocalizacao). None of them writes.

#include <QDialog>
#include <QWidget>
#include <functional>

class QCheckBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QShowEvent;
class QTabWidget;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; struct Param; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

// A look-up dialog: "Consultar Por" choices, the search box, the rows and OK / Cancelar.
class ConsultaDeProdutos : public QDialog {
    Q_OBJECT
public:
    ConsultaDeProdutos(remote::ConnectionBroker *logistica, const QStringList &porOnde, QWidget *parent = nullptr);
    virtual void pesquisar() = 0;
    data::ClientDataSet *ClientDataSet_Produto = nullptr;
    QComboBox *ComboBox_ConsultarPor = nullptr;
    QLineEdit *Edit_Consulta = nullptr;
    QPushButton *BitBtn_Ok = nullptr;
    QTableView *DBGrid_Produto = nullptr;
protected:
    // Opens the rows; says `semLinhas` when there is none and sends the focus where it belongs.
    void abre(const QString &sql, const QList<QVariant> &valores, const QString &semLinhas);
    void abre(const QString &sql, const QList<data::Param> &params, const QString &semLinhas);
    remote::ConnectionBroker *m_logistica;
    QHBoxLayout *m_linhaDaConsulta = nullptr;   // the choices and the search box
    QLabel *m_rotuloDaConsulta = nullptr;
};

class TForm_ConsultaProdutoKit : public ConsultaDeProdutos {
    Q_OBJECT
public:
    explicit TForm_ConsultaProdutoKit(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void pesquisar() override;
};

// Descricao and CodigoDoProduto of the chosen row, both empty unless OK.
void SelecionaProdutoDoKit(QString &Descricao, const QString &Flag, QString &CodigoDoProduto, remote::ConnectionBroker *logistica = nullptr);

// "Consulta de Produtos": by the client's code or the bar code as typed, or by a part of the
// description; a product listed once per packaging, with its packagings and pictures beside.
class TForm_ProdutoBasicoConsulta : public ConsultaDeProdutos {
    Q_OBJECT
public:
    explicit TForm_ProdutoBasicoConsulta(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    // "Pesquisar": nothing with an empty box.
    void pesquisar() override;
    // Its own state, as every opening finds it: title, the first kind, an empty box and list.
    void limpa();
    double ValorUnitario = 0;   // the chosen product's, for the caller
    QPushButton *BitBtn_Pesquisar = nullptr;
    QLabel *Label_Encontrado = nullptr;
    QTabWidget *PageControl = nullptr;
    QLineEdit *DBEdit_Codigo = nullptr, *DBEdit_Descricao = nullptr, *DBEdit_Cliente = nullptr, *DBEdit_Valor = nullptr,
              *DBEdit_CodigoDoCliente = nullptr;
    data::ClientDataSet *ClientDataSet_Embalagem = nullptr, *ClientDataSet_Foto = nullptr;
    QLabel *Image_Foto = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // The current row's fields, packagings and pictures.
    void mostraProduto();
};

// The chosen product's CodigoDoProduto (10 characters) followed by its Descricao, or empty. The
// dialog opens in its own state whatever is passed (the callers pass nothing).
QString SelecionaProdutoBasico(const QString &TipoDePesquisa = {}, const QString &TextoInicial = {}, const QString &Titulo = {});
// The dialog SelecionaProdutoBasico keeps after its first use (ValorUnitario of the last choice).
TForm_ProdutoBasicoConsulta &Form_ProdutoBasicoConsulta();
// Tests: the broker the kept dialog reads through (null: the data module's).
void DefineBrokerDaConsultaDeProdutos(remote::ConnectionBroker *logistica);

class TForm_ProdutoResponsavel : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ProdutoResponsavel(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void consultaProduto();
    std::function<QString()> escolheProduto;
    data::ClientDataSet *ClientDataSet_Saldo = nullptr;
private:
    remote::ConnectionBroker *m_logistica;
};

class TForm_ProdutosDivergentes : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ProdutosDivergentes(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void escolheCliente();
    void pesquisar();
    std::function<QString()> consultaCliente;
    data::ClientDataSet *ClientDataSet_Divergentes = nullptr;
    QCheckBox *CheckBox_Responsavel = nullptr;
    QLineEdit *Edit_Cliente = nullptr;
private:
    remote::ConnectionBroker *m_logistica;
    QString m_cnpj;
};

class TForm_CadastroABCLocalizacao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CadastroABCLocalizacao(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_ABC = nullptr;
protected:
    void showEvent(QShowEvent *e) override;
private:
    bool m_aberto = false;
};

} // namespace cv::warehouse
