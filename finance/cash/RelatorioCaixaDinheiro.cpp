/*
 * Lays out the paper-money cash list as print commands on a TextJob. RelatorioCaixaDinheiro prints
 * a header, then one line per movement, and closes with totals and a final balance, changing page
 * when the line counter runs past the body. The balances come ready in the rows and only debits
 * and credits are summed here. The helpers before it pick the company name and the job's settings.
 */
#include "finance/cash/RelatorioCaixaDinheiro.h"

#include "finance/cash/Dinheiro.h"
#include "platform/text/NumberFormat.h"

namespace cv::finance::caixa {

QString razaoDoCaixaDinheiro(const QString &nomeFantasia, const QString &razaoSocial, const QString &filial, const QString &segundaEmpresa)
{
    // Blanks around the names and the branch code are ignored, but letter case counts: " 01 " is
    // branch 01, while a name in lower case takes this return.
    if (nomeFantasia.trimmed() != QLatin1String("VRK TRANSPORTES"))
        return razaoSocial.trimmed();
    if (filial.trimmed() == QLatin1String("01"))
        return razaoSocial.trimmed();
    if (filial.trimmed() == QLatin1String("02"))
        return segundaEmpresa.trimmed();
    return {};
}

print::TextSettings configuracaoDoCaixaDinheiro(bool previa)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 132, QString::fromUtf8(TituloDoCaixaDinheiro));
    s.printer = print::PrinterModel::Grafico;
    s.testPort = false;
    // Only this switch depends on previa; the look and zoom around it are set either way.
    s.preview.enabled = previa;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    s.preview.showRead = false;
    return s;
}

void RelatorioCaixaDinheiro(print::TextJob &job, const CabecalhoDoCaixaDinheiro &c, const QList<LinhaDoCaixaDinheiro> &linhas)
{
    const QString regua(132, u'-');
    const auto dia = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    // right-aligned at the column: the last figure stands just before it, under its heading
    const auto valor = [&](int linha, int coluna, double v, int estilo = 0) {
        job.printRight(linha, coluna, text::formatFloat(u"#####0.00", v), print::RightEdge::EndsBefore, estilo);
    };
    int pagina = 0;
    // Counts the page itself, so call it exactly once per page, after newPage.
    const auto cabecalho = [&] {
        ++pagina;
        job.print(1, 1, c.razaoSocial, print::Bold);
        job.print(1, 99, QStringLiteral("PAGINA................: "), print::Bold);
        job.print(1, 130, QStringLiteral("%1").arg(pagina, 3, 10, QLatin1Char('0')), print::Bold);
        job.print(2, 1, c.endereco);
        job.print(3, 1, c.cidade);
        job.print(3, 99, QStringLiteral("EMISSAO EM............: ") + dia(c.emissao));
        job.print(4, 1, regua);
        job.print(5, 10, QString::fromUtf8("CONTROLE DE CAIXA - PERÍODO DE ") + dia(c.inicio) + QStringLiteral(" ATE ") + dia(c.fim),
                  print::Bold | print::Expanded);
        job.print(6, 1, regua);
        // DÉBITOS, CRÉDITOS and SALDO end at columns 56, 67 and 78, just before the 57, 68 and 79
        // given to valor; move both together.
        job.print(7, 1,
                  QString::fromUtf8("DATA LANCT  COD  DESCRIÇÃO                       DÉBITOS   CRÉDITOS      SALDO  OBSERVAÇÕES"), print::Bold);
        job.print(8, 1, regua);
    };
    cabecalho();
    int linha = 9;
    qint64 debitos = 0, creditos = 0;
    for (const LinhaDoCaixaDinheiro &l : linhas) {
        if (linha > 63) {
            job.newPage();
            cabecalho();
            linha = 9;
        }
        job.print(linha, 1, l.dataDeLancamento);
        job.print(linha, 13, l.codigo);
        // 28 characters from column 18 end at 45, clear of the debit figures.
        job.print(linha, 18, l.descricao.left(28));
        if (l.debito > 0)
            valor(linha, 57, l.debito);
        if (l.credito > 0)
            valor(linha, 68, l.credito);
        valor(linha, 79, l.saldo);
        // 52 characters from column 81 end exactly at 132, the last column.
        job.print(linha, 81, l.observacao.left(52));
        // Summed as integers, so rounding errors of doubles do not build up over many rows.
        debitos += emDezMilesimos(l.debito);
        creditos += emDezMilesimos(l.credito);
        ++linha;
    }
    job.print(linha, 1, regua);
    job.print(linha + 1, 41, QStringLiteral("TOTAL"), print::Bold);
    valor(linha + 1, 57, deDezMilesimos(debitos), print::Bold);
    valor(linha + 1, 68, deDezMilesimos(creditos), print::Bold);
    job.print(linha + 2, 41, QStringLiteral("SALDO EM ") + dia(c.fim) + QStringLiteral(" -> "), print::Bold);
    // Without rows there is no last balance to read, so 0.00 is printed.
    valor(linha + 2, 79, linhas.isEmpty() ? 0.0 : linhas.last().saldo, print::Bold);
}

} // namespace cv::finance::caixa
