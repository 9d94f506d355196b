#pragma once
// The look-ups the invoice screens share: an invoice observation (DataSetProvider_ObsNotaFiscal),
// a carrier and a CFOP by description (general provider), all on the logistics server, and a
// client's responsible person (general provider of the general data server). Each routine shows
// its dialog modally and fills its out arguments on "OK"; any other way out empties them all.
// Any logged-in user.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::invoices {

void PesquisaObservacaoDeNotaFiscal(QString &Observacao, QString &CodigoDaObs);
void PesquisaTransportadora(QString &Cnpj);
// TipoDeOperacao "SAIDA" or "ENTRADA".
void PesquisaCfop(QString &Descricao, const QString &TipoDeOperacao, QString &Cfop);
// CodigoDoProduto may be empty: then every person may be chosen.
void EscolheResponsavel(const QString &Filial, const QString &Cnpj, const QString &CodigoDoProduto, QString &CodigoDoResponsavel);

class TForm_ObsNF : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ObsNF(remote::ConnectionBroker *logistica, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_ObsNotaFiscal;
    data::ClientDataSet *ClientDataSet_ObsNotaFiscalLinha;
    QLineEdit *Edit_CodigoDaObs;
    QLabel *Label_Observacao;
    QPushButton *BitBtn_Anterior, *BitBtn_Proximo, *BitBtn_Ok, *BitBtn_Cancelar;
    QTableView *DBGrid_Linhas;
    void abre();
    // The observation whose code starts with the typed code padded to 4; else stays.
    void Edit_CodigoDaObsExit();
private:
    void atualiza();
};

class TForm_ConsultaTransportadora : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaTransportadora(remote::ConnectionBroker *logistica, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Transportadora;
    QTableView *DBGrid_Transportadora;
    QPushButton *BitBtn_Ok, *BitBtn_Cancelar;
};

class TForm_ConsultaCfop : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaCfop(remote::ConnectionBroker *logistica, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Cfop;
    data::ClientDataSet *ClientDataSet_Historico;
    QLineEdit *Edit_Descricao;
    QTableView *DBGrid_Cfop, *DBGrid_Historico;
    QCheckBox *CheckBox_Historico;
    QPushButton *BitBtn_Ok, *BitBtn_Cancelar;
    QString TipoDeOperacao;
    void defineTipo(const QString &tipo);
    void Edit_DescricaoExit();
    void done(int r) override;
protected:
    void keyPressEvent(QKeyEvent *e) override;
private:
    void mostraHistorico();
    bool m_encerrado = false;   // the edit's focus leaves as the dialog closes: no search then
};

class TForm_SelecionarResponsavel : public QDialog {
    Q_OBJECT
public:
    explicit TForm_SelecionarResponsavel(remote::ConnectionBroker *licenca, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Responsavel;
    QTreeWidget *TreeView_Responsavel;
    QPushButton *BitBtn_Ok, *BitBtn_Cancelar;
    QString resultado;
    // False when the client has no responsible person at the branch.
    bool abre(const QString &filial, const QString &cnpj, const QString &codigoDoProduto);
    // Picture of each person by code: 2 allowed, 1 not allowed for the product.
    QHash<QString, int> Imagem;
    void BitBtn_OkClick();
};

} // namespace cv::invoices
