#pragma once
// The collection files without a widget (DOCCOB 3.0A, CONCOB 1.0 and their special-regime forms):
// the client's invoices as located on the page, one instalment at a time, each followed by all
// the invoice's bills (or, under the special regime, the former bills each grouping bill stands
// for) and their shipper invoices. The running totals are fixed point, so a file of thousands of
// instalments adds to the cent. Every record is made before a file is asked for: an agency or
// account that is not a number, or a value longer than its field, refuses the run naming the
// invoice, and nothing is written.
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
    // what CONCOB reads besides
    QString cifFob, servico, classeCfop, cfop;
    double peso = 0, freteAliquotaIss = 0, fretePeso = 0, freteValor = 0, freteCat = 0, fretePedagio = 0, freteGris = 0, valorDaNota = 0;
    QList<NotaDoccob> notas;
    // A grouping bill's former bills, in the order of their number (the special regime); a former
    // bill no longer found stays default, written as blanks and zeros.
    QList<ConhecimentoDoccob> antigos;
};

// The collecting account of an instalment (CONTABANCARIA with its bank's name).
struct ContaDoPortador {
    QString nomeDoBanco, agencia, digitoDaAgencia, contaCorrente, digitoDaContaCorrente;
};

// One row of the invoice list: an instalment with its invoice.
struct DuplicataDoccob {
    QString empresa, fatura, serieDaFatura, cnpj, portador, situacaoDaFatura;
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

// CONCOB 1.0: "CCB" + ddmm + hhmm + the file's number, or ZANQUESA's name on the next `Doccob`
// (which that installation's name reads without advancing it). `ctx.numero` is the file's number.
QString nomePropostoConcob10(const ContextoDoccob &ctx, const ClienteEdi &cliente);
// `cliente.concob` is the stored counter. `regimeEspecial`: each bill's former bills take its
// place, their own base of calculation always written.
ArquivoEdi escreveConcob10(const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &nomeProposto,
                           const QList<DuplicataDoccob> &duplicatas, bool regimeEspecial = false);

// The special-regime DOCCOB: its own records, the former bills of each grouping bill in place of
// the bills, "I" for every invoice. Named as DOCCOB 3.0A's standard form is, on `Doccob`.
QString nomePropostoDoccobRegimeEspecial(const ContextoDoccob &ctx, const ClienteEdi &cliente);
ArquivoEdi escreveDoccobRegimeEspecial(const ContextoDoccob &ctx, const ClienteEdi &cliente, const QString &nomeProposto,
                                       const QList<DuplicataDoccob> &duplicatas);

}  // namespace cv::edi::exporta
