/*
 * Lays out two fixed-column statements on 66-line pages through print::TextJob, working only from
 * the values it is given. Each statement has a heading function, run for the first page and again
 * after each newPage, and a line counter that decides when the page is full. Amounts are printed
 * as they come but added up as whole ten-thousandths, and balances are credit minus debit. The
 * movement statement is a single list with one total; the carrier statement breaks by holder, with
 * totals for each and a grand balance at the end.
 */
#include "contracts/carriers/ExtratosDoAutonomo.h"

#include "platform/print/TextJob.h"

#include <cmath>

namespace cv::contracts::carriers {

namespace {

using print::RightEdge;

// Money in ten-thousandths, so the sums of many cents stay exact.
qint64 paraDezMilesimos(double v) { return std::llround(v * 10000.0); }
// Back to a double only for printing. As an example, 0.10 and 0.20 are kept as 1000 and 2000, and
// their sum 3000 gives 0.30.
double dosDezMilesimos(qint64 v) { return double(v) / 10000.0; }
QString dataDoExtrato(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

constexpr int kPrimeiroItem = 13;
constexpr int kUltimoItem = 63;

void cabecalhoDoMovimento(print::TextJob &rel, const ExtratoDoMovimento &e)
{
    const QString hifens(132, u'-');
    rel.print(1, 1, e.empresa.trimmed(), print::Bold);
    rel.print(1, 99, QStringLiteral("PAGINA................: "), print::Bold);
    rel.printNumber(1, 130, QStringLiteral("000"), rel.currentPage(), print::Bold);
    rel.print(2, 1, e.endereco);
    rel.print(2, 99, QStringLiteral("LANCAMENTO No.........: "));
    // Leaves out the first two characters of the entry number and prints up to ten of the rest:
    // "0100012345" appears as "00012345". The label before it starts at column 99 and is 24
    // characters long, hence column 123.
    rel.print(2, 123, e.lancamento.mid(2, 10), print::Bold);
    rel.print(3, 1, e.cidade);
    rel.print(3, 99, QStringLiteral("EMISSAO...............: ") + dataDoExtrato(e.emissao));
    rel.print(4, 1, hifens);
    rel.print(5, 21, QString::fromUtf8("RELATÓRIO DE MOVIMENTO DE AUTONOMO ATÉ ") + dataDoExtrato(e.dataFinal), print::Bold | print::Expanded);
    rel.print(6, 1, QStringLiteral("CPF.........: ") + e.titular, print::Bold);
    rel.print(7, 1, QStringLiteral("FAVORECIDO..: ") + e.nomeTitular, print::Bold);
    rel.print(8, 1,
              QString::fromUtf8("VEÍCULO.....: ") + e.veiculo.left(8) + QStringLiteral(" - MARCA ") + e.marca.trimmed()
                  + QStringLiteral(" - TIPO ") + e.tipo.trimmed(),
              print::Bold);
    rel.print(9, 1, QStringLiteral("TELEFONE....: ") + e.telefone + QStringLiteral(" OU ") + e.celular, print::Bold);
    rel.print(10, 1, hifens);
    rel.print(11, 1,
              QString::fromUtf8("DATA LANCT     COD  DESCRIÇÃO                       DÉBITOS         CRÉDITOS    OBSERVAÇÕES"),
              print::Bold);
    rel.print(12, 1, hifens);
}

QString doMovimento(double v) { return print::maskedNumber(QStringLiteral("#####0.00"), v); }

} // namespace

bool imprimeExtratoDoMovimento(const ExtratoDoMovimento &e, bool preview)
{
    print::TextSettings s;
    s.printer = print::PrinterModel::Grafico;
    s.pitch = print::Pitch::S17cpp;
    s.lines = 66;
    s.columns = 132;
    s.useSpooler = true;
    s.testPort = false;
    s.title = QString::fromUtf8(TituloDoExtratoDoMovimento);
    s.preview.enabled = preview;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    s.preview.caption = s.title;
    s.preview.showRead = false;
    print::TextJob rel(s);
    rel.open();
    cabecalhoDoMovimento(rel, e);
    int linha = kPrimeiroItem;
    const auto proximaLinha = [&] {
        if (linha > kUltimoItem) {
            rel.newPage();
            cabecalhoDoMovimento(rel, e);
            linha = kPrimeiroItem;
        }
        return linha++;
    };
    qint64 debito = 0, credito = 0;
    for (const ItemDoMovimento &i : e.itens) {
        const int l = proximaLinha();
        // the date alone: a time would run into the code's column
        rel.print(l, 1, dataDoExtrato(i.data.date()));
        rel.print(l, 16, i.codigo.trimmed());
        // The cuts keep neighbours apart: 30 characters from column 21 end at 50, before the
        // amounts, and the 52 of the note from column 81 end at 132, the page width.
        rel.print(l, 21, i.descricao.trimmed().left(30));
        // A zero amount leaves its column blank, so an entry normally shows only a debit or only a
        // credit.
        if (i.debito > 0)
            rel.printRight(l, 59, doMovimento(i.debito).trimmed(), RightEdge::EndsAt);
        if (i.credito > 0)
            rel.printRight(l, 76, doMovimento(i.credito).trimmed(), RightEdge::EndsAt);
        rel.print(l, 81, i.observacao.trimmed().left(52));
        debito += paraDezMilesimos(i.debito);
        credito += paraDezMilesimos(i.credito);
    }
    rel.print(proximaLinha(), 1, QString(132, u'-'));
    const int total = proximaLinha();
    rel.print(total, 41, QStringLiteral("TOTAL"), print::Bold);
    rel.printRight(total, 59, doMovimento(dosDezMilesimos(debito)).trimmed(), RightEdge::EndsAt, print::Bold);
    rel.printRight(total, 76, doMovimento(dosDezMilesimos(credito)).trimmed(), RightEdge::EndsAt, print::Bold);
    const int saldo = proximaLinha();
    rel.print(saldo, 41, QStringLiteral("SALDO"), print::Bold);
    // The balance stands in the credit column and is negative when the debits are larger.
    rel.printRight(saldo, 76, doMovimento(dosDezMilesimos(credito - debito)).trimmed(), RightEdge::EndsAt, print::Bold);
    return rel.close();
}

namespace {

constexpr int kPrimeiraLinhaDoCorpo = 10;
constexpr int kUltimaLinhaDoCorpo = 60;

void cabecalhoDoExtrato(print::TextJob &rel, const ExtratoAutonomo &e)
{
    // Without a clock function the date is invalid and its text empty, so the heading just lacks
    // the time. The call may go to the server and may throw, which ends the printing.
    const QDateTime agora = e.dataHoraDoServidor ? e.dataHoraDoServidor() : QDateTime();
    rel.print(1, 1, agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    rel.printCentered(1, 67, QStringLiteral("EXTRATO DE MOVIMENTO DE AUTONOMO"));
    rel.printRight(1, 134, QStringLiteral("Pagina: %1").arg(rel.currentPage()), RightEdge::EndsBefore);
    rel.printCentered(3, 67, QStringLiteral("PERIODO DE ") + dataDoExtrato(e.inicio) + QStringLiteral(" A ") + dataDoExtrato(e.fim));
    rel.printCentered(4, 67, QStringLiteral("(periodo baseado na ") + e.tipoDoPeriodo.toLower().left(60) + u')');
    rel.printCentered(5, 67, QStringLiteral("FILIAL ") + e.filial);
    rel.print(6, 1, QString(133, u'-'));
    rel.print(7, 1, QStringLiteral("VEICULO  CPF            MOTORISTA"));
    rel.print(8, 1, QStringLiteral("         DATA       EVENTO                RE        OBSERVACAO                                                     "
                                   "DEBITO     CREDITO"));
    rel.print(9, 1, QString(133, u'-'));
}

} // namespace

bool imprimeExtratoAutonomo(const ExtratoAutonomo &e, bool preview)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 133, QString::fromUtf8(TituloDoExtratoAutonomo));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.preview.enabled = preview;
    print::TextJob rel(s);
    rel.open();
    cabecalhoDoExtrato(rel, e);
    int linha = kPrimeiraLinhaDoCorpo;
    qint64 saldoTotal = 0;
    int impressas = 0;
    qsizetype i = 0;
    // Each round prints one holder. The first row of the group always equals its own holder, so
    // the inner loop takes at least one row and i moves on.
    while (i < e.linhas.size()) {
        const QString titular = e.linhas[i].titular.trimmed();
        const LinhaDoExtratoAutonomo &primeira = e.linhas[i];
        QString ultimoVeiculo;
        // Prints the holder's number and name and leaves linha on the first entry line. It also
        // forgets the last vehicle, so that after a page break the plate is printed again under
        // the repeated name.
        const auto linhaDoTitular = [&] {
            ++linha;
            rel.print(linha, 10, titular);
            rel.print(linha, 25, primeira.nome.trimmed().left(46));
            ++linha;
            ultimoVeiculo.clear();
        };
        linhaDoTitular();
        qint64 debito = 0, credito = 0;
        // Only neighbouring rows are grouped. The list must therefore come ordered by holder: rows
        // of A, B, A would give A two blocks with separate totals.
        while (i < e.linhas.size() && e.linhas[i].titular.trimmed() == titular) {
            if (linha > kUltimaLinhaDoCorpo) {
                rel.newPage();
                cabecalhoDoExtrato(rel, e);
                linha = kPrimeiraLinhaDoCorpo;
                linhaDoTitular();
            }
            const LinhaDoExtratoAutonomo &l = e.linhas[i];
            // The plate is printed only where it changes, so a run of entries of one vehicle shows
            // it once.
            if (l.veiculo.trimmed() != ultimoVeiculo) {
                rel.print(linha, 1, l.veiculo.trimmed());
                ultimoVeiculo = l.veiculo.trimmed();
            }
            if (l.data.isValid())
                rel.print(linha, 10, dataDoExtrato(l.data.date()));
            rel.print(linha, 21, l.codigo.trimmed());
            rel.print(linha, 25, l.descricao.trimmed().left(16));
            rel.print(linha, 43, l.relacaoDeEntrega.trimmed().left(8));
            rel.print(linha, 53, l.observacao.trimmed().left(60));
            rel.printNumber(linha, 112, QStringLiteral("######0.00"), l.debito);
            rel.printNumber(linha, 124, QStringLiteral("######0.00"), l.credito);
            debito += paraDezMilesimos(l.debito);
            credito += paraDezMilesimos(l.credito);
            ++linha;
            ++i;
            // The count runs across all holders, not per holder, to match a maximum equal to the
            // number of rows.
            if (e.progresso)
                e.progresso(++impressas);
        }
        rel.print(linha, 10, QString(124, u'-'));
        ++linha;
        rel.print(linha, 100, QStringLiteral("Totais "));
        // Start column and mask width belong together: 108 plus 14 characters ends where the
        // entries' debit does, 112 plus 10, and the credits and balances likewise close at column
        // 133. A wider mask needs an earlier start.
        rel.printNumber(linha, 108, QStringLiteral("###,###,##0.00"), dosDezMilesimos(debito));
        rel.printNumber(linha, 122, QStringLiteral("#,###,##0.00"), dosDezMilesimos(credito));
        ++linha;
        rel.print(linha, 100, QStringLiteral("Saldo "));
        rel.printNumber(linha, 121, QStringLiteral("##,###,##0.00"), dosDezMilesimos(credito - debito));
        // Added up from the whole-number sums, so the grand balance agrees exactly with the
        // holders' balances.
        saldoTotal += credito - debito;
        ++linha;   // a blank line before the next holder
    }
    ++linha;
    rel.print(linha, 100, QStringLiteral("Saldo total"));
    rel.printNumber(linha, 117, QStringLiteral("##,###,###,##0.00"), dosDezMilesimos(saldoTotal));
    return rel.close();
}

} // namespace cv::contracts::carriers
