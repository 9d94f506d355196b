/*
 * Composes the damage report's statement from the filters, adds up the indemnities and draws the
 * pages. consultaDeAvarias orders the rows by branch, and the other two functions rely on it: both
 * start a new group whenever the branch differs from the row before. relatorioDeAvarias gets the
 * totals from totaisDeAvarias before drawing and walks the same list again, using its group
 * counter as the index into the branch totals. Changing the order or the grouping test in one
 * place means changing it in the others.
 */
#include "service/RelatorioDeAvarias.h"

#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "service/Consultas.h"
#include "service/Textos.h"

#include <QSet>

namespace cv::service {

using data::Param;

// Each optional condition is appended together with its parameter, so the text never names a
// parameter that is not bound. The pieces begin with "and", which requires the base statement to
// end inside its where clause.
ConsultaDeAvarias consultaDeAvarias(const FiltrosDeAvarias &f)
{
    ConsultaDeAvarias q;
    q.sql = QLatin1String(consultas::RelatorioDeAvarias);
    // The period covers whole days, from 00:00 of the first to 23:59:59.999 of the last. With both
    // dates on 5 March, a row of 5 March at 18:30 is still selected.
    q.params = {Param{u8("DataInicial"), QDateTime(f.inicio, QTime(0, 0)), data::FieldType::DateTime},
                Param{u8("DataFinal"), QDateTime(f.fim, QTime(23, 59, 59, 999)), data::FieldType::DateTime}, Param{u8("NotaFiscal"), QString()}};
    // "TODAS" means no condition. For other texts the first two characters are the branch code:
    // "03-SANTOS" binds "03", so the text must begin with the code.
    if (f.avariaEmitida.trimmed() != QLatin1String("TODAS")) {
        q.sql += u8(" and A.Filial=:Filial ");
        q.params << Param{u8("Filial"), f.avariaEmitida.left(2)};
    }
    if (f.cteEmitido.trimmed() != QLatin1String("TODAS")) {
        q.sql += u8(" and A.FilialLancamento=:FilialLancamento ");
        q.params << Param{u8("FilialLancamento"), f.cteEmitido.left(2)};
    }
    // The situation is compared as a whole, unlike the two branch choices, which are cut to their
    // code.
    if (f.situacao.trimmed() != QLatin1String("TODAS")) {
        q.sql += u8(" and A.Situacao=:Situacao ");
        q.params << Param{u8("Situacao"), f.situacao.trimmed()};
    }
    if (f.especificarIndenizado) {
        q.sql += u8(" and A.CnpjIndenizado=:CnpjIndenizado ");
        q.params << Param{u8("CnpjIndenizado"), f.cnpjIndenizado.trimmed()};
    }
    // Added last, after the optional conditions. Branch first keeps a branch's rows together,
    // which the grouping needs, and the entry number next keeps the invoices of one process side
    // by side.
    q.sql += u8(" Order by A.Filial,A.Lancamento,A.FilialLancamento,A.Controle ");
    return q;
}

// Adds each process once per branch and once overall. Rows 01/A 100, 01/A 100, 01/B 50 and 02/A 30
// give 150 for branch 01, 30 for branch 02 and 180 in all.
TotaisDeAvarias totaisDeAvarias(const QList<LinhaDeAvaria> &linhas)
{
    TotaisDeAvarias t;
    // The key joins branch and entry number, because the same number in two branches is two
    // processes: "01|000005" and "02|000005" both count.
    QSet<QString> contados;
    for (const LinhaDeAvaria &l : linhas) {
        // The entry is opened before the duplicate test below, so the addition at the end of the
        // loop finds its branch last in the list. For rows that carry a branch, entries follow one
        // another just as grupo does in relatorioDeAvarias.
        if (t.porFilial.isEmpty() || t.porFilial.last().first != l.filial)
            t.porFilial.append({l.filial, 0});
        // the indemnity is the process's, not the invoice's
        if (contados.contains(l.filial + u'|' + l.lancamento))
            continue;
        contados.insert(l.filial + u'|' + l.lancamento);
        t.porFilial.last().second += l.valorDaIndenizacao;
        t.geral += l.valorDaIndenizacao;
    }
    return t;
}

print::PageDocument relatorioDeAvarias(const QList<LinhaDeAvaria> &linhas, const FiltrosDeAvarias &f)
{
    print::PageSetup setup = print::PageSetup::a4(true);
    setup.marginsMm = {8, 8, 8, 8};
    setup.title = u8("RELATÓRIO PARA ANÁLISE DE AVARIAS");
    // Worked out before drawing, so a branch's total is at hand when its last row has been
    // printed.
    const TotaisDeAvarias totais = totaisDeAvarias(linhas);
    return print::drawPages(setup, [&](print::Canvas &c) {
        const double base = 280, limite = 195;
        // Left edges of the ten columns in millimetres. Amounts are right-aligned in a box from 4
        // before the last edge and 22 wide: 262 - 4 + 22 = 280, the end of the heading's line.
        const double colunas[] = {10, 35, 55, 75, 95, 160, 180, 198, 213, 262};
        // Draws the page heading and leaves the regular 7-point font and the first row's height,
        // 43, behind. The row code relies on that state after each page change.
        const auto cabecalho = [&] {
            c.font() = print::FontSpec{u8("Arial"), 10, true};
            c.textAt(10, 14, f.empresa.trimmed());
            c.textAt(110, 14, u8("RELATÓRIO PARA ANÁLISE DE AVARIAS"));
            c.font() = print::FontSpec{u8("Arial"), 8};
            c.textAt(230, 14, u8("Impresso em ") + text::formatDateTime(u"dd/mm/yyyy hh:nn", f.impressoEm));
            c.textAt(10, 18, QStringList{f.tipoDeEndereco.trimmed(), f.endereco.trimmed(), f.numero.trimmed()}.join(u' ').trimmed());
            c.textAt(10, 22, f.cidade.trimmed() + u' ' + f.uf.trimmed());
            c.textAt(10, 27, u8("Filial Emissão") + u'-' + f.avariaEmitida.trimmed());
            c.textAt(75, 27, u8("CT-e Emitidos") + u' ' + f.cteEmitido.trimmed());
            c.textAt(140, 27, u8("Período de - ") + text::dateToStr(f.inicio));
            c.textAt(185, 27, u8("Até        - ") + text::dateToStr(f.fim));
            c.textAt(10, 31, u8("Situação") + u' ' + f.situacao.trimmed());
            c.textAt(75, 31, u8("Indenizado") + (f.especificarIndenizado ? u' ' + f.nomeDoIndenizado.trimmed() : u8(" TODOS")));
            c.font() = print::FontSpec{u8("Arial"), 7, true};
            const char *titulos[] = {"INDENIZ", "EMISSÃO", "PAGTO", "CT-e", "RAZÃO SOCIAL DO CLIENTE INDENIZADO", "NF-e", "TIPO AVARIA",
                                     "VOLUMES", "DESCRIÇÃO DAS MERCADORIAS", "VLR INDENIZADO"};
            // The count must match both colunas and titulos; a new column has to be added to the
            // two arrays and here.
            for (int i = 0; i < 10; ++i)
                c.textAt(colunas[i], 37, u8(titulos[i]));
            c.line(10, 38.5, base, 38.5);
            c.font() = print::FontSpec{u8("Arial"), 7};
            c.setY(43);
        };
        // the totals end under the values' column
        const auto total = [&](const QString &rotulo, double valor) {
            c.textAt(200, c.y(), rotulo);
            c.textIn(QRectF(colunas[9] - 4, c.y() - 2.8, 22, 3.5), text::formatFloat(u"#######0.00", valor), Qt::AlignRight | Qt::AlignTop);
        };
        // Reserves height before something is drawn. At 191 a row of 4 ends exactly at 195 and
        // stays; at 192 it would end at 196, so it goes to a new page.
        const auto proxima = [&](double altura) {
            if (c.y() + altura > limite) {
                c.newPage();
                cabecalho();
            }
        };
        cabecalho();
        QString filial;
        // -1 means that no branch has been opened yet, which keeps a total from being printed
        // above the first one.
        int grupo = -1;
        for (const LinhaDeAvaria &l : linhas) {
            if (l.filial != filial) {
                if (grupo >= 0) {
                    // Space is reserved before bold is switched on: a page change resets the font
                    // in cabecalho, and the total would lose its bold.
                    proxima(6);
                    c.font().bold = true;
                    total(u8("Total de Avarias na filial"), totais.porFilial[grupo].second);
                    c.font().bold = false;
                    c.setY(c.y() + 6);
                }
                filial = l.filial;
                // Advanced only after the previous branch's total was printed, since that total is
                // read with the old index.
                ++grupo;
                proxima(5);
                c.font().bold = true;
                c.textAt(10, c.y(), u8("Filial Emissora da Avaria") + u' ' + l.filial + u' ' + l.sigla);
                c.font().bold = false;
                c.setY(c.y() + 4.5);
            }
            proxima(4);
            const double y = c.y();
            c.textAt(colunas[0], y, l.controle);
            c.textAt(colunas[1], y, l.emissao.isValid() ? text::dateToStr(l.emissao.date()) : QString());
            c.textAt(colunas[2], y, l.pagamento.isValid() ? text::dateToStr(l.pagamento.date()) : QString());
            c.textAt(colunas[3], y, l.conhecimento);
            c.textAt(colunas[4], y, l.razaoSocial.left(40));
            c.textAt(colunas[5], y, l.notaFiscal);
            c.textAt(colunas[6], y, l.tipoDeAvaria);
            c.textIn(QRectF(colunas[7] - 4, y - 2.8, 14, 3.5), QString::number(l.volumes), Qt::AlignRight | Qt::AlignTop);
            c.textAt(colunas[8], y, l.descricao.left(40));
            c.textIn(QRectF(colunas[9] - 4, y - 2.8, 22, 3.5), text::formatFloat(u"0.00", l.valorDaIndenizacao), Qt::AlignRight | Qt::AlignTop);
            c.setY(y + 4);
        }
        // The loop prints a branch's total when the next branch starts, so the last one is still
        // due here. Reserving 12 keeps it and the grand total, 6 further down, on one page. An
        // empty list prints the heading alone.
        if (grupo >= 0) {
            proxima(12);
            c.font().bold = true;
            total(u8("Total de Avarias na filial"), totais.porFilial[grupo].second);
            c.setY(c.y() + 6);
            total(u8("Total Geral de Avarias"), totais.geral);
        }
    });
}

} // namespace cv::service
