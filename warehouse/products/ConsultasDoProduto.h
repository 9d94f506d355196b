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
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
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
    remote::ConnectionBroker *m_logistica;
};

class TForm_ConsultaProdutoKit : public ConsultaDeProdutos {
    Q_OBJECT
public:
    explicit TForm_ConsultaProdutoKit(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void pesquisar() override;
};

// Descricao and CodigoDoProduto of the chosen row, both empty unless OK.
void SelecionaProdutoDoKit(QString &Descricao, const QString &Flag, QString &CodigoDoProduto, remote::ConnectionBroker *logistica = nullptr);

class TForm_ProdutoBasicoConsulta : public ConsultaDeProdutos {
    Q_OBJECT
public:
    explicit TForm_ProdutoBasicoConsulta(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void pesquisar() override;
    double ValorUnitario = 0;   // the chosen product's, for the caller
};

// The chosen product's CodigoDoProduto (10 characters) followed by its Descricao, or empty.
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
