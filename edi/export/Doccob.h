#pragma once
// The DOCCOB 3.0A file without a widget: the client's invoices as located on the page, one
// instalment at a time, each followed by all the invoice's bills and their shipper invoices. The
// running total is fixed point, so a file of thousands of instalments adds to the cent. Every
// record is made before a file is asked for: an agency or account that is not a number, or a
// value longer than its field, refuses the run naming the invoice, and nothing is written.
#include "edi/export/Ocoren.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace cv::edi::exporta {

struct NotaDoccob {
    QString cnpj, serieDaNota, notaFiscal;
    double peso = 0, valorDaNota = 0;
};

struct ConhecimentoDoccob {
    QString filialOrigem, serieDoConhecimento, conhecimento, cnpjDaFilialDeOrigem, cnpjRemetente, cnpjDestinatario;
    QDate dataDeEmissao;
    double freteTotal = 0, freteBaseDeCalculo = 0, freteAliquotaIcms = 0, freteIcms = 0;
    QList<NotaDoccob> notas;
};

// The collecting account of an instalment (CONTABANCARIA with its bank's name).
struct ContaDoPortador {
    QString nomeDoBanco, agencia, digitoDaAgencia, contaCorrente, digitoDaContaCorrente;
};

// One row of the invoice list: an instalment with its invoice.
struct DuplicataDoccob {
    QString empresa, fatura, serieDaFatura, cnpj, portador;
    QDate emissao, vencimento;
    double valorDaFatura = 0, desconto = 0, valorJurosAoDia = 0;
    std::optional<ContaDoPortador> conta;   // none: the portador has no account
    QList<ConhecimentoDoccob> conhecimentos;
    QString chaveDaFatura() const { return empresa.trimmed() + u';' + fatura.trimmed() + u';' + serieDaFatura.trimmed(); }
};

struct ContextoDoccob : ContextoOcoren {
    QString cnpjFixoKdw;   // the rule "DOCCOB RODOVIARIO KDW"
};
inline constexpr char kRegraCnpjKdw[] = "DOCCOB RODOVIARIO KDW";

// `faturaInicial`: the first invoice located (LONVERDE's name). `ctx.numero` is the file's number.
QString nomePropostoDoccob30(const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &faturaInicial);
// The chosen name always gets ".TXT", even when it ends so already.
QString completaNomeDoccob30(const QString &escolhido);
// `cliente.doccob` is the stored counter; `nomeProposto` the header's identifier reads.
ArquivoEdi escreveDoccob30(const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &nomeProposto,
                           const QList<DuplicataDoccob> &duplicatas);

}  // namespace cv::edi::exporta
