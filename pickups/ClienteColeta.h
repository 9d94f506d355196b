#pragma once
// The compact client register that entry screens open modally when a party they look for does
// not exist yet or must be corrected on the spot. One CLIENTE row with its pickup address and
// contacts through DataSetProvider_ClienteCol on the pickup server; states, classifications,
// streets, cities and the server date through the general data server. Any logged-in user.

#include "pickups/ClienteColetaRegras.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::pickups {

// Registers ("Inclusão", seeded with `Valor` by `TipoDePesquisa`: "CNPJ" or empty, "FANTASIA",
// "RAZÃO SOCIAL", "TELEFONE"; "Fornecedor" seeds nothing and lets the CNPJ be typed) or
// changes ("Alteração", `Valor` the CNPJ) a client; any other mode opens empty. `TipoDeContato`
// is the type of a new contact ("TELEFONE COMERCIAL" when empty), `Titulo` the caption
// ("Cadastro de Clientes" when empty). Returns the client's Cnpj when closed with OK (only
// possible once the row is saved), an empty text otherwise.
QString CadastraClienteDaColeta(const QString &Modo, const QString &Valor, const QString &TipoDeContato = {},
                                const QString &Titulo = {}, const QString &TipoDePesquisa = {});

// Tests: the brokers the client dialogs use instead of dmConexao's (null puts them back).
void DefineBrokersDosClientesDaColeta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca);
// The pickup server (its socket connected first; null, after saying why, when it cannot be) and
// the general data server the client dialogs read through.
remote::ConnectionBroker *BrokerDosClientesDaColeta();
remote::ConnectionBroker *BrokerGeralDosClientesDaColeta();

class TForm_ClienteColeta : public QDialog {
    Q_OBJECT
public:
    TForm_ClienteColeta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cliente;
    data::ClientDataSet *ClientDataSet_Contato;
    data::ClientDataSet *ClientDataSet_Endereco;   // the pickup address

    // The routine's arguments, with their defaults.
    QString Modo, Valor, TipoDeContato, TipoDePesquisa;
    QString resultado;

    void Ativa();
    void Edit_CnpjExit(const QString &digitado);
    void Edit_InscricaoExit();
    void Edit_CepExit();
    void Edit_CepColetaExit();
    bool Edit_NumeroExit();
    bool Edit_NumeroColetaExit();
    bool Edit_ClassificacaoExit();
    bool VerificaCidade();
    void BitBtn_RuaClick();
    void BitBtn_EnderecoColetaClick();
    void BitBtn_CidadeClick();
    void BitBtn_NovoClick();
    void BitBtn_GravarClick();
    void BitBtn_CancelarClick();
    void BitBtn_OkClick();

    // Replaceable in tests: the street and city look-ups (false: cancelled).
    std::function<bool(QString &tipo, QString &rua, QString &bairro, QString &cidade, QString &uf, QString &cep)> consultaRua;
    std::function<bool(QString &cidade, QString &uf)> consultaCidade;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void iniciaCliente(const QString &cnpj);
    void leCliente(const QString &cnpj);
    void ajustaBotoes();
    void foco(const QString &nome);
    void lembraPrincipal();
    void editaColeta();
    QString valor(const char *campo) const;
    void poe(const char *campo, const QVariant &v);
    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
    EnderecoDeCliente m_principalAntes;   // the main address as it was before its postal code changed
};

} // namespace cv::pickups
