#pragma once
// The basic client register: the small modal dialog a screen opens for a party it does not know
// or that is incomplete (sender, recipient, payer ...). Reads and writes CLIENTE with its
// contacts and pickup address through DataSetProvider_ClienteCol on the pickup server;
// classifications, states, streets and cities through the general data server.

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBComboBox; }

namespace cv::registers {

// Registers ("Inclusão") or shows and completes ("Alteração") the client with key `Cnpj` in a
// modal dialog. `TipoDeContato` is the type of a new contact ("TELEFONE COMERCIAL" when empty),
// `Titulo` the caption ("Cadastro de Clientes" when empty); with `ValidaCnpj` the key must be a
// right CNPJ/CPF unless the branch accepts wrong ones. Returns the key of the client shown when
// the dialog is closed with "OK", an empty text otherwise (also after "&Gravar F6 ", which saves
// and closes): callers read the saved row again by the key they passed.
QString CadastraClienteBasico(const QString &Modo, const QString &Cnpj, const QString &TipoDeContato, const QString &Titulo,
                              bool ValidaCnpj);

// Tests: the brokers the dialog uses instead of dmConexao's (null puts them back).
void DefineBrokersDoCadastroBasico(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca);

class TForm_ClienteBasicoCadastro : public QDialog {
    Q_OBJECT
public:
    TForm_ClienteBasicoCadastro(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Cliente;
    cv::data::ClientDataSet *ClientDataSet_Contato;
    cv::data::ClientDataSet *ClientDataSet_Endereco;

    // Set by CadastraClienteBasico before showing.
    QString Modo, Cnpj, TipoDeContato;
    bool ValidaCnpj = true;
    QString resultado;      // what the routine returns

    void mostra();          // the showing steps: mode, mask, row
    void Edit_CnpjExit();
    void Edit_InscricaoExit();
    void Edit_CepExit();
    bool Edit_NumeroExit();   // false: number missing
    bool cidadeExiste();      // "Cidade não localizada" when not
    void BitBtn_GravarClick();
    void BitBtn_OkClick();
    void BitBtn_RuaClick();
    void BitBtn_CidadeClick();

    // Replaceable in tests: the street and city look-ups.
    std::function<bool(QString &tipo, QString &rua, QString &bairro, QString &cidade, QString &uf, QString &cep)> consultaRua;
    std::function<bool(QString &cidade, QString &uf)> consultaCidade;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void leCliente(const QString &cnpj);
    void ajustaBotoes();
    QString valor(const char *campo) const;
    void poe(const char *campo, const QVariant &v);
    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::registers
