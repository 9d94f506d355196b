#pragma once
// One generation run over the listed payers and bills: the batch opened on the finance server,
// one GerarFatura per company and payer with that payer's bills, the user asked whether to go on
// after each refusal, and the summary of the numbers the batch received. The screen gives the
// lists and options as values and implements the server, the messages and the progress.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

namespace cv::billing {

struct PagadorDaGeracao {
    QString empresa, cnpj, dataMeiorMenor;   // CnpjResponsavelPeloFrete of the payer row
    double totalDoFrete = 0;
    QString agruparPor;
};

// A row of the bill list, with the fields the packet carries.
struct ConhecimentoDaGeracao {
    QString filialLancamento, controle, empresa, filialOrigem, conhecimento;
    QDateTime dataDeEmissao;
    double freteTotal = 0;
    QString cnpjRemetente, cnpjDestinatario, servico, cnpjResponsavelPeloFrete;
    double desconto = 0;
};

struct OpcoesDaGeracao {
    QString filial, login;
    QDate emissao, vencimento;
    double juros = 0, multa = 0, limite = 0, taxa = 0;
    QString portador, sequencia, tipoDeBloqueto, tipoImpressao;
    QString modo;                 // the mode text and the manifest tab's condition
    bool geral = false;           // general mode: the value band applies
    double de = 0, ate = 0;
    bool consolida = false;
    QString produto;              // the chosen product entry, "TODOS" or empty for none
};

class ServidorDaGeracao {
public:
    virtual ~ServidorDaGeracao() = default;
    virtual QDate dataDoServidor() = 0;
    virtual QDateTime dataHoraDoServidor() = 0;
    // GerarLoteFaturamento: the number the server used comes back in `lote`.
    virtual bool gerarLote(QString &lote) = 0;
    // The billing-group redirection of a CNPJ base: (CnpjBase, CnpjAFaturar), empty when none.
    virtual std::pair<QString, QString> redirecao(const QString &base) = 0;
    // GerarFatura with its 23 arguments; the message, empty when generated.
    virtual QString gerarFatura(const QVariantList &argumentos) = 0;
    // The invoice numbers recorded under the batch.
    virtual QStringList faturasDoLote(const QString &lote) = 0;
};

class TelaDaGeracao {
public:
    virtual ~TelaDaGeracao() = default;
    virtual void mensagem(const QString &texto) = 0;
    virtual bool confirma(const QString &pergunta) = 0;          // Yes/No
    virtual bool confirmaAviso(const QString &pergunta) = 0;     // warning icon, Yes/No
    virtual void focaVencimento() {}
    virtual void habilitaSelecao(bool) {}
    virtual void abreEspera(const QString &, int) {}
    virtual void avancaEspera() {}
    virtual void fechaEspera() {}
    virtual void limpaListas() {}
};

// The packet's fields, in order.
QStringList camposDoPacote();
// Argument 23: "SIM" + padded login, or "NAO" + padded login + the product code.
QString opcoesDaFatura(bool consolida, const QString &login, const QString &produto);
QString codigoDoProduto(const QString &escolha);

class GeracaoDeFaturas {
public:
    GeracaoDeFaturas(ServidorDaGeracao &servidor, TelaDaGeracao &tela) : m_s(servidor), m_t(tela) {}
    // Runs the generation; the batch number used, empty when none was opened.
    QString executa(const QList<PagadorDaGeracao> &pagadores, const QList<ConhecimentoDaGeracao> &conhecimentos,
                    const OpcoesDaGeracao &opcoes);

private:
    ServidorDaGeracao &m_s;
    TelaDaGeracao &m_t;
};

} // namespace cv::billing
