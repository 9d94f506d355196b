#pragma once
// The invoice entry's place windows: the city change ("Alteração de Cidade", cities through the
// generic provider of the operational server), the departure and delivery addresses of the bill
// (its nested detail rows, stored with the bill) and the choice of the destination branch among
// those serving the bill's sector. Opened from TForm_NotaFiscalCadastro only.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; }

namespace cv::invoices {

// Who the bill is between, shown above the search.
struct PartesDaCidade {
    QString remetente, cidadeDoRemetente, ufDoRemetente;
    QString destinatario, cidadeDoDestinatario, ufDoDestinatario;
};

class TForm_NotaFiscalAlteraCidade : public QDialog {
    Q_OBJECT
public:
    TForm_NotaFiscalAlteraCidade(remote::ConnectionBroker *operacional, const QString &ufAtual, const QString &cidadeAtual,
                                 const QString &titulo, const PartesDaCidade &partes, QWidget *parent = nullptr);

    // The code of the city shown when "OK" closed the window; empty otherwise.
    QString codigo() const { return m_codigo; }

    QLabel *Label_Titulo, *Label_Encontradas, *Label_Remetente, *Label_Destinatario;
    QLineEdit *Edit_UfAtual, *Edit_CidadeAtual, *Edit_Codigo, *Edit_Uf, *Edit_Cidade, *Edit_CidadeEncontrada;
    QRadioButton *RadioButton_Codigo, *RadioButton_CidadeUf;
    QPushButton *BitBtn_OK, *BitBtn_Cancelar, *BitBtn_NovaCidade, *BitBtn_Anterior, *BitBtn_Proximo;
    data::ClientDataSet *ClientDataSet_Cidade;

    void Edit_CodigoExit();
    void Edit_CidadeExit();
    void BitBtn_NovaCidadeClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void done(int r) override;

private:
    void modo();
    void mostraCidade();
    void achou(bool sim);
    QString m_codigo;
};

// A navigator window over one nested address row of the bill: F5 new, F6 confirm, F7 cancel,
// F8 delete, Escape closes; "OK" posts the row.
class JanelaDeEndereco : public QDialog {
    Q_OBJECT
public:
    JanelaDeEndereco(data::ClientDataSet *endereco, const QString &titulo, QWidget *parent);

    data::ClientDataSet *dataSet() const { return m_ds; }
    QPushButton *Navegador_Novo, *Navegador_Confirmar, *Navegador_Cancelar, *Navegador_Deletar, *BitBtn_OK;

protected:
    ui::DBEdit *campo(const char *nome, const char *rotulo, const char *campo);
    // The edit that closes the window when it is left empty.
    void fechaQuandoVazio(ui::DBEdit *e, const QString &vazio);
    void keyPressEvent(QKeyEvent *e) override;
    void acao(const std::function<void()> &f);

    data::ClientDataSet *m_ds;
    QWidget *m_campos;
};

class TForm_LocalDeSaida : public JanelaDeEndereco {
    Q_OBJECT
public:
    TForm_LocalDeSaida(data::ClientDataSet *localDeSaida, QWidget *parent = nullptr);
    ui::DBEdit *DBEdit_Cnpj, *DBEdit_Inscricao, *DBEdit_TipoDeEndereco, *DBEdit_Endereco, *DBEdit_Numero, *DBEdit_Bairro,
        *DBEdit_Cidade, *DBEdit_Uf, *DBEdit_Cep;
};

class TForm_LocalDeEntrega : public JanelaDeEndereco {
    Q_OBJECT
public:
    TForm_LocalDeEntrega(data::ClientDataSet *localDeEntrega, QWidget *parent = nullptr);
    ui::DBEdit *DBEdit_TipoDeEndereco, *DBEdit_Endereco, *DBEdit_Numero, *DBEdit_Bairro, *DBEdit_Cidade, *DBEdit_Uf, *DBEdit_Cep;
};

// "Filial destino": the branches of the sector (Filial, Sigla); OK answers the current one.
class TForm_FilialDestino : public QDialog {
    Q_OBJECT
public:
    TForm_FilialDestino(data::ClientDataSet *possiveisFiliais, QWidget *parent = nullptr);
    QString filial() const;
    QTableView *DBGrid_Filiais;
    QPushButton *BitBtn_OK, *BitBtn_Cancelar;

private:
    data::ClientDataSet *m_ds;
};

} // namespace cv::invoices
