/*
 * Builds the queries and writes the pages of two text reports on a period's billing. For each
 * report one function assembles the SQL with its parameters, another gives the sheet settings and
 * a third writes a fetched packet into a text job. Nothing here runs a query or opens a job: the
 * caller does both, then passes the same dates and the same ordering or date type to the print
 * routine, because the page head states them without checking the rows. Both print routines keep a
 * line counter and draw a new page head once it passes 58.
 */
#include "billing/relatorios/FaturamentoNoPeriodo.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/PainelDePesquisa.h"

namespace cv::billing::relatorios {

namespace c = consultas;

// The screen fills its ordering combo with these words and the page head prints them, so a change
// here shows in both places.
QString textoDaOrdem(OrdemPorEmissao o)
{
    switch (o) {
    case OrdemPorEmissao::Sacado: return QStringLiteral("Sacado");
    case OrdemPorEmissao::Portador: return QStringLiteral("Portador");
    case OrdemPorEmissao::Emissao: return QString::fromUtf8("Emissão");
    default: return QStringLiteral("Fatura");
    }
}

// Joins a fixed base statement with one closing piece chosen by `ordem`. The parameters are the
// same whichever piece is added, so a new ordering needs only its own text as long as that text
// names no further parameter.
Selecao selecaoPorEmissao(const QDate &inicio, const QDate &fim, OrdemPorEmissao ordem)
{
    Selecao s{QString::fromLatin1(c::FaturasPorEmissao), shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("Inicio"), QStringLiteral("Fim"))};
    s.params.append({QStringLiteral("SituacaoDaFatura"), QStringLiteral("CANCELADA")});
    switch (ordem) {
    case OrdemPorEmissao::Sacado: s.sql += QLatin1String(c::EmissaoPorSacado); break;
    case OrdemPorEmissao::Portador: s.sql += QLatin1String(c::EmissaoPorPortador); break;
    case OrdemPorEmissao::Emissao: s.sql += QLatin1String(c::EmissaoPorEmissao); break;
    // Fatura has no case of its own and shares this branch with a value outside the enum, so the
    // statement always gets a closing piece.
    default: s.sql += QLatin1String(c::EmissaoPorFatura); break;
    }
    return s;
}

// The 132 columns match the right edge at which imprimePorEmissao ends the "A PRAZO" amounts, so
// the sheet width and the print positions have to change together.
print::TextSettings folhaPorEmissao()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 132, QString::fromUtf8("Relatório de Faturas por Emissão"));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.useSpooler = true;
    return s;
}

// Makes one pass over the rows in the order received and adds up the two totals on the way. A
// packet with no rows still gives one page, with the head and zero totals.
void imprimePorEmissao(print::TextJob &job, const data::DataPacket &linhas, const QDate &inicio, const QDate &fim, OrdemPorEmissao ordem,
                       const QString &razaoSocial, const std::function<QDate()> &dataDoServidor, const std::function<void()> &passo)
{
    const QString regua(130, u'-');
    int pagina = 0;
    const auto cabecalho = [&] {
        // The job already stands on its first page, so only later heads ask for a new one;
        // otherwise the report would begin with a blank sheet.
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 2, razaoSocial);
        job.print(1, 110, QStringLiteral("Pagina         :   ") + text::formatFloat(u"000", pagina));
        job.print(2, 52, QString::fromUtf8("RELATÓRIO DE FATURAS POR EMISSÃO"), print::Bold);
        job.print(2, 110, QStringLiteral("Impresso em ") + text::dateToStr(dataDoServidor()));
        job.print(3, 2, QString::fromUtf8("Período de ") + text::dateToStr(inicio) + QString::fromUtf8(" Até ") + text::dateToStr(fim) +
                            QStringLiteral(" - Ordenado por ") + textoDaOrdem(ordem));
        job.print(4, 2, regua);
        job.print(5, 2, QStringLiteral("EP-FATURA   SER   CNPJ                SACADO                                      EMISSAO             "
                                       "A VISTA              A PRAZO "));
        job.print(6, 2, regua);
    };
    // Columns are found by name once, before the loop, so their order in the query is free but
    // their names are not.
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const int iEmpresa = i("Empresa"), iFatura = i("Fatura"), iSerie = i("SerieDaFatura"), iCnpj = i("Cnpj"), iEmissao = i("Emissao"),
              iRazao = i("RazaoSocial"), iValor = i("ValorDaDuplicata"), iConta = i("CodigoDaConta");
    double aVista = 0, aPrazo = 0;
    cabecalho();
    int L = 7;
    for (const data::Row &r : linhas.rows) {
        // `passo` defaults to an empty function, and calling an empty std::function throws.
        if (passo)
            passo();
        if (L > 58) {
            cabecalho();
            L = 7;
        }
        // The company code and its dash have columns 2 to 4, and the invoice number with its dash
        // has 5 to 13; longer texts would reach into the next field.
        job.print(L, 2, r.value(iEmpresa).toString() + u'-');
        job.print(L, 5, r.value(iFatura).toString() + u'-');
        job.print(L, 14, r.value(iSerie).toString());
        job.print(L, 20, r.value(iCnpj).toString());
        job.print(L, 40, r.value(iRazao).toString().left(40));
        job.print(L, 84, text::dateTimeToStr(r.value(iEmissao).toDateTime()));
        const double valor = r.value(iValor).toDouble();
        // Trimmed so that a code padded with blanks, such as "001  ", still counts as "A VISTA".
        const bool vista = r.value(iConta).toString().trimmed() == QLatin1String("001");
        // The same flag picks the column and the total. A row of 100 under bearer "001" ends at
        // column 111 and one of 50 under another bearer at 132; the totals then read 100, 50 and
        // 150 together.
        job.printRight(L, vista ? 111 : 132, text::formatFloat(u"#####0.00", valor), print::RightEdge::EndsAt);
        (vista ? aVista : aPrazo) += valor;
        ++L;
    }
    job.print(L, 2, regua);
    job.print(L + 1, 2, QStringLiteral("Quantidade de Faturas ") + text::formatFloat(u"0", double(linhas.rows.size())));
    job.printRight(L + 1, 111, text::formatFloat(u"#,###,##0.00", aVista), print::RightEdge::EndsAt);
    job.printRight(L + 1, 132, text::formatFloat(u"#,###,##0.00", aPrazo), print::RightEdge::EndsAt);
    job.print(L + 2, 84, QStringLiteral("Faturamento Total "));
    job.printRight(L + 2, 132, text::formatFloat(u"#,###,##0.00", aVista + aPrazo), print::RightEdge::EndsAt);
}

QString textoDoResumo(DataDoResumo d)
{
    switch (d) {
    case DataDoResumo::Vencimento: return QStringLiteral("Venciemento da Duplicata");
    case DataDoResumo::Liquidacao: return QString::fromUtf8("Liquidação da Duplicata");
    default: return QString::fromUtf8("Emissão da Duplicata");
    }
}

// The pieces must be joined in this order: the base, the condition on the chosen date, then the
// closing text shared by the three date types. The date type changes only the SQL, while the
// parameters stay the same.
Selecao selecaoDoResumo(const QString &empresa, const QDate &inicio, const QDate &fim, DataDoResumo tipo)
{
    Selecao s{QString::fromLatin1(c::ResumoPorPortador), {{QStringLiteral("Empresa"), empresa}}};
    s.params += shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    switch (tipo) {
    case DataDoResumo::Vencimento: s.sql += QLatin1String(c::ResumoPorVencimento); break;
    case DataDoResumo::Liquidacao: s.sql += QLatin1String(c::ResumoPorLiquidacao); break;
    default: s.sql += QLatin1String(c::ResumoPorEmissao); break;
    }
    s.sql += QLatin1String(c::ResumoAgrupado);
    return s;
}

// The rule, the row values and the total in imprimeResumo all end at column 130, the width set
// here.
print::TextSettings folhaDoResumo()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S10cpp, 66, 130, QStringLiteral("Resumo de Faturamento por Portador"));
    s.printer = print::PrinterModel::Grafico;
    s.testPort = true;
    s.useSpooler = false;
    return s;
}

// Follows the same paging scheme as imprimePorEmissao, with a head one line taller and a single
// running total.
void imprimeResumo(print::TextJob &job, const data::DataPacket &linhas, const QDate &inicio, const QDate &fim, DataDoResumo tipo,
                   const QString &razaoSocial, const std::function<QDate()> &dataDoServidor)
{
    const QString regua(129, u'-');
    int pagina = 0;
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 2, regua);
        job.print(2, 2, razaoSocial);
        job.print(2, 109, QStringLiteral("Impresso em ") + text::dateToStr(dataDoServidor()));
        job.print(3, 48, QStringLiteral("RELATORIO RESUMO DE FATURAMENTO POR PORTADOR"));
        job.print(3, 109, QStringLiteral("Pagina            :") + text::formatFloat(u"000", pagina));
        job.print(4, 2, QStringLiteral("Filtrado por ") + textoDoResumo(tipo) + QString::fromUtf8(" no período de ") + text::dateToStr(inicio) +
                            QString::fromUtf8(" Até ") + text::dateToStr(fim));
        job.print(5, 2, regua);
        job.print(6, 2, QStringLiteral("COD   DESCRICAO PORTADOR                                                                              "
                                       "             VALOR FATURADO"));
        job.print(7, 2, regua);
    };
    double total = 0;
    cabecalho();
    int L = 8;
    for (const data::Row &r : linhas.rows) {
        if (L > 58) {
            cabecalho();
            L = 8;
        }
        // This report reads its columns by position: code, description and summed value.
        // Reordering the query's columns would misplace them without an error.
        job.print(L, 2, r.value(0).toString());
        job.print(L, 8, r.value(1).toString().left(60));
        job.print(L, 121, text::formatFloat(u"###,##0.00", r.value(2).toDouble()).rightJustified(10));
        total += r.value(2).toDouble();
        ++L;
    }
    job.print(L, 2, regua);
    job.print(L + 1, 50, QStringLiteral("TOTAL FATURADO NO PERIODO ->"));
    // Padding to 12 from column 119 ends at column 130, the same edge as the row values, which are
    // padded to 10 from column 121.
    job.print(L + 1, 119, text::formatFloat(u"#,###,##0.00", total).rightJustified(12));
    job.print(L + 2, 2, regua);
}

} // namespace cv::billing::relatorios
