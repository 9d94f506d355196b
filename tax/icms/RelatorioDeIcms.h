#pragma once
// The ICMS report by branch: its five print orders on the page and group engine, the amounts
// each order takes from a bill (the report computes no ICMS: it sums what the bill's entry
// stored), and the summary by CFOP and rate that the accounting screens' printouts reuse.
#include "exports/FaixasDeValor.h"
#include "tax/icms/PaginasAgrupadas.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::tax::icms {

// In the order of the screen's list.
enum class OrdemDoIcms { PorDataDeEmissao = 0, PorCodigoDeOperacao, PorConhecimento, PorDataEConhecimento, OrigemDestino };
const QStringList &textosDasOrdens();
QString textoDaOrdem(OrdemDoIcms o);
// The clause the order appends to the selection.
QString clausulaDaOrdem(OrdemDoIcms o);
bool ordemComFator(OrdemDoIcms o);
// The empty selection's message of the order.
QString semMovimento(OrdemDoIcms o);

struct ConhecimentoDoIcms {
    QString conhecimento, classeCfop, cfop, situacao, serie, filialLancamento, controle, cnpjPagador, pagador;
    QString ufReme, cidadeReme, ufDest, cidadeDest;
    QString regime;             // the payer's RegimeDeApuracao
    QDateTime emissao;
    double freteTotal = 0, base = 0, aliquota = 0, icms = 0;
    double valorDasNotas = 0;   // the invoices' value, read for another series than "UNI"
    bool impresso() const;
    bool cancelado() const;
};

using exports::ResumoPorCfop;

struct OpcoesDoIcms {
    OrdemDoIcms ordem = OrdemDoIcms::PorDataDeEmissao;
    bool imprimeCnpj = false;        // column 49 of the first order: the payer's CNPJ
    double fator = 100;              // percent, in the two factor orders
    QString filial;                  // the branch list's text ("01 MATRIZ")
    QString dataHora;                // the server's date and time, as text
    QString razaoSocial;             // the company; its first 25 characters
    QString linhaTres;               // replaces them when set (the value-band variant)
    QString tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, cnpj;   // the branch
    QDate inicio, fim;
    // The value-band variant: printed bills of payers outside "LUCRO REAL" at their bands' values,
    // the ICMS from the accounting value, unprinted bills at zero.
    bool comFaixas = false;
    QList<exports::FaixaDeValor> faixas;
};

// Line 3 of the value-band variant: branch "14" prints its own firm, the others the company's
// whole name.
QString linhaTresDasFaixas(const QString &filial, const QString &razaoSocial);

// Epson at 17 cpi, six lines per inch, 66 lines of 129 columns, through the preview.
print::TextSettings configuracaoDoIcms();

// The four amounts of a bill in the order: accounting value, base, ICMS, other value (the base
// only for a rate above zero, the other value only for a rate of zero). The value-band variant
// takes them from the bands.
std::array<double, 4> quantiasDoConhecimento(const ConhecimentoDoIcms &c, const OpcoesDoIcms &o);

// Lays the report on `job` (open): frame, rows, group sums, summary and grand total; every
// bill is entered into `resumo`. `passo` follows each row.
Somas imprimeRelatorioDeIcms(print::TextJob &job, const OpcoesDoIcms &o, const QList<ConhecimentoDoIcms> &linhas, ResumoPorCfop &resumo,
                             const std::function<void()> &passo = {});

// The ICMS-ST credit statement: a branch's bills day by day with their payer and freight.
struct ConhecimentoDoCredito {
    QDateTime emissao;
    QString conhecimento, serie, classeCfop, cfop, situacao, pagador, inscricao, cifFob;
    double frete = 0;
};

struct CabecalhoDoCredito {
    QString empresa, tipoDeEndereco, endereco, numero, cidade, uf, inscricao, cnpj;
    QDate inicio, fim;
};

print::TextSettings configuracaoDoCredito();
// The pages, 48 rows at most on lines 13 to 60. A day's sub-total block follows it (none after
// the last day: the total block comes next); a block that no longer fits the page opens the next
// one. The grand total in centavos comes back.
qint64 imprimeDemonstrativoDoCredito(print::TextJob &job, const CabecalhoDoCredito &c, const QList<ConhecimentoDoCredito> &linhas,
                                     const std::function<void()> &passo = {});

}  // namespace cv::tax::icms
