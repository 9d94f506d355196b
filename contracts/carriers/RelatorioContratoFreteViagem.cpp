/*
 * Builds the SQL for a period's freight contracts with their entries, and prints those rows as a
 * paged text report. The printing walks the list once, taking a run of neighbouring rows with the
 * same key as one contract, so it depends on the query's order to keep a contract's entries
 * together. One line counter is shared by the headings, entries and balances, and decides when a
 * page is full. Amounts are summed as integers and turned back into doubles just for printing.
 */
#include "contracts/carriers/RelatorioContratoFreteViagem.h"

#include "platform/print/TextJob.h"

#include <cmath>

namespace cv::contracts::carriers {

namespace {

constexpr int kPrimeiraLinha = 8;
constexpr int kUltimaLinha = 60;
constexpr int kLinhasDaPagina = 66;

// Money in ten-thousandths, so 0.1 + 0.2 sums to 0.3 exactly.
qint64 emDezMilesimos(double v) { return std::llround(v * 10000.0); }
double deDezMilesimos(qint64 v) { return double(v) / 10000.0; }

// Padding to ten characters lines up the cents: printed at column 124, a value ends exactly at
// column 133, the page width.
QString valor(double v) { return print::maskedNumber(QStringLiteral("###,##0.00"), v).trimmed().rightJustified(10); }
QString data(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Reads the current page number from the job, so on a page change it must run after newPage().
void cabecalho(print::TextJob &rel, const RelatorioDeViagem &r)
{
    rel.print(1, 1, r.agoraNoServidor.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    rel.printCentered(1, 67, QStringLiteral("RELATORIO DE CONTRATO DE FRETE DE VIAGEM"));
    rel.printRight(1, 133, QStringLiteral("Pagina: %1").arg(rel.currentPage()), print::RightEdge::EndsAt);
    rel.printCentered(3, 67, QStringLiteral("PERIODO DE: ") + data(r.inicio) + QStringLiteral(" A ") + data(r.fim));
    rel.print(4, 1, QString(133, u'-'));
    rel.print(5, 1, QStringLiteral("ORIGEM   DESTINO   CONTRATO FRETE     EMISSAO     VEICULO    MOTORISTA                          "
                                   "PROPRIETARIO                         "));
    rel.print(6, 1, QStringLiteral("                                                             DESCRICAO                                "
                                   "DEBITO                  CREDITO"));
    rel.print(7, 1, QString(133, u'-'));
}

// The names are cut to their columns: 34 characters from column 62 end at 95, and 37 from column
// 97 end at 133.
void linhaDoContrato(print::TextJob &rel, int linha, const LancamentoDoRelatorio &l)
{
    rel.print(linha, 3, l.filial.trimmed());
    rel.print(linha, 12, l.filialDestino.trimmed());
    rel.print(linha, 21, l.contrato.trimmed());
    rel.print(linha, 37, data(l.emissao.date()));
    rel.print(linha, 50, l.placa.trimmed());
    rel.print(linha, 62, l.nomeMotorista.trimmed().left(34));
    rel.print(linha, 97, l.nomeProprietario.trimmed().left(37));
}

// The branch is padded to two characters so that different pairs cannot run together: branch "1"
// with contract "23" gives "1 23", while branch "12" with contract "3" gives "123".
QString chave(const LancamentoDoRelatorio &l) { return (l.filial.trimmed().leftJustified(2) + l.contrato.trimmed().leftJustified(12)); }

} // namespace

// A branch parameter exists in the text only when its flag is true, so the caller must bind the
// same set. The inner joins leave out a contract that has no entries. MOTORISTAPROPRIETARIO is
// joined twice because driver and owner are both looked up there.
QString consultaDoRelatorioDeViagem(bool comOrigem, bool comDestino)
{
    QString sql = QStringLiteral(
        "Select Cfv.Filial, Cfv.Serie, Cfv.Contrato, Cfv.FilialDestino, Cfv.Emissao, Cfv.Placa, Cfv.Motorista, Cfv.Proprietario, "
        "Mot.Nome as NomeMotorista, Pro.Nome as NomeProprietario, Lan.CodigoDoLancamento, Ccf.Descricao as NomeLancamento, "
        "Lan.Debito, Lan.Credito from CONTRATODEFRETE Cfv "
        "inner join CONTRATODEFRETELANCAMENTO Lan on (Lan.Filial=Cfv.Filial and Lan.Controle=Cfv.Controle) "
        "inner join CONTACORRENTEPARAFRETE Ccf on (Ccf.CodigoDoLancamento=Lan.CodigoDoLancamento) "
        "inner join MOTORISTAPROPRIETARIO Mot on (Mot.CnpjCpf=Cfv.Motorista) "
        "inner join MOTORISTAPROPRIETARIO Pro on (Pro.CnpjCpf=Cfv.Proprietario) where ");
    if (comOrigem)
        sql += QStringLiteral("Cfv.Filial=:Filial and ");
    if (comDestino)
        sql += QStringLiteral("Cfv.FilialDestino=:FilialDestino and ");
    sql += QStringLiteral("Cfv.Emissao between :Inicio and :Fim and Cfv.Situacao<>:Cancelado "
                          "Order by Cfv.Filial, Cfv.Serie, Cfv.Contrato, Lan.Sequencia");
    return sql;
}

bool imprimeRelatorioDeViagem(const RelatorioDeViagem &r)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, kLinhasDaPagina, 133, QString::fromUtf8("Relatório de Contrato de Frete Viagem"));
    print::TextJob rel(s);
    rel.open();
    if (!rel.setup()) {
        rel.abandon();
        return false;
    }
    cabecalho(rel, r);
    int linha = kPrimeiraLinha;
    auto novaPagina = [&] {
        rel.newPage();
        cabecalho(rel, r);
        linha = kPrimeiraLinha;
    };
    qint64 totalDebito = 0, totalCredito = 0;
    qsizetype i = 0;
    while (i < r.linhas.size()) {
        const LancamentoDoRelatorio &primeira = r.linhas[i];
        const QString contrato = chave(primeira);
        if (linha > kUltimaLinha)
            novaPagina();
        linhaDoContrato(rel, linha++, primeira);
        qint64 debito = 0, credito = 0;
        // The first row always matches its own key, so each pass consumes at least one row and the
        // outer loop ends.
        while (i < r.linhas.size() && chave(r.linhas[i]) == contrato) {
            const LancamentoDoRelatorio &l = r.linhas[i];
            if (linha > kUltimaLinha) {
                novaPagina();
                linhaDoContrato(rel, linha++, primeira);
            }
            rel.print(linha, 62, l.codigo.trimmed());
            rel.print(linha, 66, l.nomeLancamento.trimmed().left(30));
            if (l.debito > 0)
                rel.print(linha, 99, valor(l.debito));
            if (l.credito > 0)
                rel.print(linha, 124, valor(l.credito));
            debito += emDezMilesimos(l.debito);
            credito += emDezMilesimos(l.credito);
            ++linha;
            ++i;
        }
        rel.print(linha, 62, QStringLiteral("SALDO"));
        // Credit minus debit: 1500.00 credited and 300.50 debited print 1199.50.
        rel.print(linha, 124, valor(deDezMilesimos(credito - debito)));
        totalDebito += debito;
        totalCredito += credito;
        linha += 3;   // the balance line and two empty lines
    }
    // three empty lines after the last balance, then the totals, on a new page when they do not fit
    int totais = linha + 1;
    if (totais + 2 > kLinhasDaPagina) {
        novaPagina();
        totais = kPrimeiraLinha;
    }
    rel.print(totais, 1, QString(133, u'-'));
    rel.print(totais + 1, 1, QStringLiteral("TOTAIS DO PERIODO DE ") + data(r.inicio) + QStringLiteral(" ATE ") + data(r.fim));
    if (totalDebito > 0)
        rel.print(totais + 1, 99, valor(deDezMilesimos(totalDebito)));
    if (totalCredito > 0)
        rel.print(totais + 1, 124, valor(deDezMilesimos(totalCredito)));
    rel.print(totais + 2, 104, QStringLiteral("SALDO --->"));
    if (totalDebito > 0)
        rel.print(totais + 2, 124, valor(deDezMilesimos(totalCredito - totalDebito)));
    return rel.close();
}

} // namespace cv::contracts::carriers
