#pragma once
// The entry invoice's mirror ("espelho"): a page report drawn through TImpressao in lines and
// columns, previewed maximised and, unless asked not to, rendered to a temporary PDF that the
// server mails by the "SMTP NOTA FISCAL" settings (EnviaNotaDeEntradaPorEmail); the PDF is
// always removed, a mail failure is shown after the print.

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace cv::print { struct PageDocument; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

// What the mirror prints of one invoice, read by TForm_NotaDeEntradaImpressao.
struct EspelhoDaNota {
    QString notaFiscal, serie;
    QDate emissao;
    QStringList cliente, remetente, destinatario;   // three lines each
    struct Item {
        QString codigoDoCliente, descricao, unidade;
        QDate validade;
        double quantidade = 0, valorUnitario = 0, desconto = 0, totalDoItem = 0;
    };
    QList<Item> itens;
};

// The party block of a stored client: "CNPJ: ... INSCRICAO: ...", "Razao Social: ...", the address.
QStringList blocoDaParte(const QString &cnpj, const QString &inscricao, const QString &razaoSocial, const QString &tipoDeEndereco,
                         const QString &endereco, const QString &numero, const QString &cidade, const QString &uf, const QString &cep);

// ImprimeEspelhoNotaDeEntrada: the one page (no page break) dated `hoje`.
print::PageDocument espelhoDaNotaDeEntrada(const EspelhoDaNota &e, const QDate &hoje);

// The carrier of the printout: reads an invoice, its items and parties from the logistics server.
class TForm_NotaDeEntradaImpressao : public QObject {
    Q_OBJECT
public:
    explicit TForm_NotaDeEntradaImpressao(remote::ConnectionBroker *logistica = nullptr, QObject *parent = nullptr);
    // False when the branch has no such invoice.
    bool leNota(const QString &filial, const QString &controle, EspelhoDaNota &e);
    // Whether "SMTP NOTA FISCAL" settings exist.
    bool temConfiguracaoDeEmail();
    remote::ConnectionBroker *logistica() const { return m_logistica; }

private:
    QStringList parte(const QString &cnpj);
    remote::ConnectionBroker *m_logistica;
};

// Prints the mirror of the invoice (FilialLancamento, Controle); `enviaEmail` "NAO" prints
// only, anything else then mails the PDF when settings exist. False when nothing was printed.
bool ImprimeNotaDeEntrada(const QString &filial, const QString &controle, const QString &enviaEmail,
                          remote::ConnectionBroker *logistica = nullptr);

} // namespace cv::warehouse
