#pragma once
// The conference of a DHL pre-invoice against the carrier's printed bills of lading, without a
// widget: the screen prints it before it asks for the invoices, and the server confers again
// with the same rules before it makes them, so a pre-invoice that disagrees is never invoiced
// whatever the screen shows. Every value of the statements is a parameter.
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace cv::edi {

// One bill matched by an invoice of the pre-invoice (a line of the report).
struct LinhaDaConferencia {
    QString filialLancamento, controle, conhecimento, destinatario, notaFiscal, preFatura, empresa, serieDaFatura, fatura;
    QDate emissao;
    bool faturado() const { return !empresa.trimmed().isEmpty(); }
};

struct EnderecoDoFornecedor {
    QString razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
};

struct FigurasDaConferencia {
    int conhecimentosAFaturar = 0, conhecimentosFaturados = 0, notasAFaturar = 0, notasFaturadas = 0;
    int notasNoArquivo = 0;        // invoice rows of the pre-invoice
    double freteAFaturar = 0;      // the bills to invoice, summed bill by bill
    double valorDaPreFatura = 0;   // what the pre-invoice accepts to pay (C11ValorDoFrete)
    int notasEncontradas() const { return notasAFaturar + notasFaturadas; }
    int notasFaltantes() const { return notasNoArquivo - notasEncontradas(); }
};

// The pre-invoice as the invoicing reads it (its 001 row).
struct PreFaturaDhl {
    QString chave, sequencia, codigoDoDeposito, nomeDoCliente, codigoDaTransportadora, numero, tipoDeFrete, modalidadeDoFrete,
        tipoDeFreteUrbano, cnpjDoFornecedor, faturas;
    QDate vencimento, inicioDoFechamento, fimDoFechamento;
    double valorDoFrete = 0;
    bool faturada() const { return !faturas.trimmed().isEmpty(); }
};

using ConsultaDaConferencia = std::function<data::DataPacket(const QString &sql, const data::Params &)>;

class ConferenciaDaPreFatura {
public:
    // `consulta` runs a statement: over the wire on the screen, on the server's connection there.
    explicit ConferenciaDaPreFatura(ConsultaDaConferencia consulta) : m_consulta(std::move(consulta)) {}

    // The file's pre-invoices in their order (the first is the one the screen confers).
    QList<PreFaturaDhl> preFaturas(const QString &chave) const;
    // The bills matched by the invoices of the pre-invoice, by pre-invoice number and bill number.
    QList<LinhaDaConferencia> linhas(const PreFaturaDhl &p) const;
    // The figures of the pre-invoice's printed bills of its supplier; `aFaturar` gets the keys of
    // the bills not yet invoiced.
    FigurasDaConferencia figuras(const PreFaturaDhl &p, QList<std::pair<QString, QString>> *aFaturar = nullptr) const;
    // The pre-invoice's invoices that no bill of the supplier carries: number and series.
    QList<std::pair<QString, QString>> notasFaltantes(const PreFaturaDhl &p) const;
    EnderecoDoFornecedor fornecedor(const PreFaturaDhl &p) const;

private:
    ConsultaDaConferencia m_consulta;
};

// Whether the figures let the pre-invoice be invoiced: no bill already invoiced while the
// invoices found differ from the file's, and the freight to invoice equal to the pre-invoice's
// to the cent.
bool preFaturaConfere(const FigurasDaConferencia &f);

}  // namespace cv::edi
