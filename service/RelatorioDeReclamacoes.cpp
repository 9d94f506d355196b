/*
 * Produces the two statements of the complaint report and draws its pages. Both statements share
 * one set of conditions and parameters, so detail and summary are narrowed alike. The drawing
 * works on a grid of lines: detail rows with branch and type headings first, then the summary on
 * pages that continue the same numbering. The headings come from comparing each row with the one
 * before, so the rows must arrive in the detail statement's order.
 */
#include "service/RelatorioDeReclamacoes.h"

#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "service/Textos.h"
#include "shell/Impressao.h"

namespace cv::service {

using data::Param;

namespace {

// Ends inside the where clause with a blank, ready for further "and" conditions. The tables are
// joined by equality, so a complaint appears only if its client, its type and its recording branch
// all exist.
constexpr auto Detalhe =
    "Select CR.*,C.RazaoSocial,CRT.DescricaoReclamacao, F.Sigla from CLIENTERECLAMACAO CR, CLIENTE C, FILIAL F,CLIENTETIPODERECLAMACAO CRT "
    "where CR.Cnpj=C.Cnpj and CR.CodigoDaReclamacao=CRT.CodigoDaReclamacao and CR.FilialLancamento=F.Filial and CR.Data>=:DataInicial and "
    "CR.Data<=:DataFinal ";
// The left join still counts complaints whose type is no longer registered. Only CR and CRT exist
// here, so a condition shared with the detail must not name the detail's C or F. Max() is there
// because the description is not a grouping column.
constexpr auto Resumo =
    "Select CR.CodigoDaReclamacao,Count(CR.CodigoDaReclamacao) QtdeReclamacao , Max(CRT.DescricaoReclamacao) DescricaoReclamacao from "
    "CLIENTERECLAMACAO CR left join CLIENTETIPODERECLAMACAO CRT on CR.CodigoDaReclamacao=CRT.CodigoDaReclamacao where CR.Data>=:DataInicial "
    "and CR.Data<=:DataFinal ";

} // namespace

// Collects the conditions once and puts them between each statement's fixed part and its ordering,
// so a new filter added here reaches detail and summary together.
ConsultasDeReclamacoes consultasDeReclamacoes(const FiltrosDeReclamacoes &f)
{
    ConsultasDeReclamacoes q;
    QString condicoes;
    // Both limits are midnight. The complaint screen stores Data at midnight too, its time being
    // kept in DataHora, so "<=" midnight of the last day includes that day's complaints.
    q.params = {Param{u8("DataInicial"), QDateTime(f.inicio, QTime(0, 0)), data::FieldType::DateTime},
                Param{u8("DataFinal"), QDateTime(f.fim, QTime(0, 0)), data::FieldType::DateTime}};
    if (!f.filial.isEmpty()) {
        condicoes += u8(" and CR.FilialLancamento=:Filial");
        q.params << Param{u8("Filial"), f.filial.left(2)};
    }
    if (!f.tipo.isEmpty()) {
        condicoes += u8(" and CR.Tipo=:Tipo");
        q.params << Param{u8("Tipo"), f.tipo.trimmed()};
    }
    if (!f.codigo.isEmpty()) {
        condicoes += u8(" and CR.CodigoDaReclamacao=:CodigoDaReclamacao");
        q.params << Param{u8("CodigoDaReclamacao"), f.codigo.left(3)};
    }
    if (!f.cnpj.isEmpty()) {
        condicoes += u8(" and CR.Cnpj=:Cnpj");
        q.params << Param{u8("Cnpj"), f.cnpj};
    }
    // This order is what the headings depend on: a branch or type that came back later in the list
    // would get its heading again.
    q.detalhe = QLatin1String(Detalhe) + condicoes + u8(" Order By CR.FilialLancamento, CR.CodigoDaReclamacao, CR.Data");
    q.resumo = QLatin1String(Resumo) + condicoes + u8(" group by CR.CodigoDaReclamacao Order by QtdeReclamacao Desc");
    return q;
}

// Counts calendar days, not spans of 24 hours: opened on the 10th at 23:50 and concluded on the
// 11th at 00:10 gives 1, and the same day gives 0. QDate::daysTo also returns 0 when either date
// is invalid.
int diasDaReclamacao(const LinhaDeReclamacao &l, const QDate &referencia)
{
    const QDate ate = l.dataDaConclusao.isValid() ? l.dataDaConclusao.date() : referencia;
    return int(l.data.date().daysTo(ate));
}

print::PageDocument relatorioDeReclamacoes(const QList<LinhaDeReclamacao> &linhas, const QList<ResumoDeReclamacao> &resumo,
                                           const QDate &inicio, const QDate &fim, const QDate &referencia, const QDate &hoje)
{
    print::PageSetup setup = print::PageSetup::a4();
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = u8("Relatório de Reclamação de Cliente");
    return print::drawPages(setup, [&](print::Canvas &c) {
        shell::TImpressao p;
        p.DefineSistema(&c);
        p.DefineFonte(u8("Courier New"));
        p.DefineTamanhoDaFonte(10);
        p.DefineLarguraDaColuna(1);
        p.DefineAlturaDaLinha(4);
        const QString titulo = u8("RELATÓRIO DE RECLAMAÇÕES NO PERÍODO DE  ") + text::dateToStr(inicio) + u8(" ATÉ ") + text::dateToStr(fim);
        // Counted across detail and summary. While it is 0 the heading starts no new page, because
        // the first page is already there.
        int pagina = 0;
        const auto cabecalho = [&](const QString &pag) {
            if (pagina > 0)
                p.NovaPagina();
            ++pagina;
            p.LinhaHorizontal(true, 2, 1, 208);
            p.Imprime(text::dateToStr(hoje), 3, 3);
            p.Imprime(pag + QString::number(pagina), 3, 189);
            p.ImprimeNegrito(titulo, 3, 35);
            p.LinhaHorizontal(true, 5, 1, 208);
        };
        const auto detalhe = [&] {
            cabecalho(u8("PÁG.:   "));
            p.ImprimeNegrito(u8(" FILIAL RECLAMAÇÃO   RECLAMANTE                DATA          CONCLUSÃO    D/S   SITUAÇÃO"), 6, 1);
            p.LinhaHorizontal(true, 7, 1, 208);
        };
        detalhe();
        int linha = 9;
        QString filial, codigo;
        // Prints one line below the current one and moves on by two, which leaves a blank line
        // above the branch: from 9 the heading goes on 10 and the type heading on 11.
        const auto filialTitulo = [&](const LinhaDeReclamacao &l) {
            p.Imprime(u8("FILIAL ") + l.filial + u'-' + l.sigla, linha + 1, 3);
            linha += 2;
        };
        const auto tipoTitulo = [&](const LinhaDeReclamacao &l) {
            p.Imprime(l.codigo + u'-' + l.descricao, linha, 9);
            linha += 1;
        };
        for (const LinhaDeReclamacao &l : linhas) {
            if (linha > 70) {
                // the continued page repeats the headings of the row it goes on with
                detalhe();
                linha = 9;
                // Headings are repeated only for a group that goes on. If this row opens a new
                // branch or type, the comparisons below print the heading, and doing it here too
                // would show it twice.
                if (l.filial == filial) {
                    filialTitulo(l);
                    if (l.codigo == codigo)
                        tipoTitulo(l);
                }
            }
            if (l.filial != filial) {
                filial = l.filial;
                // Forgetting the type forces its heading under the new branch, even when branch 01
                // ended with the very type that branch 02 begins with.
                codigo.clear();
                filialTitulo(l);
            }
            if (l.codigo != codigo) {
                codigo = l.codigo;
                tipoTitulo(l);
            }
            p.Imprime(l.controle + u' ' + l.razaoSocial.left(20), linha, 18);
            p.Imprime(l.data.isValid() ? text::dateToStr(l.data.date()) : QString(), linha, 99);
            if (l.dataDaConclusao.isValid())
                p.Imprime(text::dateToStr(l.dataDaConclusao.date()), linha, 128);
            p.ImprimeValor(u8("##0"), 3, linha, 156, diasDaReclamacao(l, referencia));
            p.Imprime(l.situacao, linha, 169);
            ++linha;
        }
        // The sum is needed before the first summary row, as each row shows its share of it.
        int total = 0;
        for (const ResumoDeReclamacao &r : resumo)
            total += r.quantidade;
        // The share of one complaint, with 0 in place of a division by zero. With 12 complaints it
        // is 8.333, so a type with 3 of them prints 25.000.
        const double fator = total > 0 ? 100.0 / total : 0;
        const auto cabecalhoDoResumo = [&] {
            cabecalho(u8("Pág.:   "));
            p.ImprimeNegrito(u8("R E S U M O"), 4, 83);
            p.ImprimeNegrito(u8(" CODIGO DESCRIÇÃO                                QTDE                 (%)"), 6, 1);
        };
        // The detail has counted at least one page by now, so this call always moves to a new one.
        cabecalhoDoResumo();
        int r = 8;
        for (const ResumoDeReclamacao &x : resumo) {
            // The summary keeps its own line counter and starts again at 8 under a repeated
            // heading, after the same limit of 70 as the detail.
            if (r > 70) {
                cabecalhoDoResumo();
                r = 8;
            }
            p.Imprime(x.codigo + u' ' + x.descricao.left(30), r, 10);
            p.ImprimeValor(u8("##0"), 3, r, 105, x.quantidade);
            p.ImprimeValor(u8("##0.000"), 6, r, 142, x.quantidade * fator);
            ++r;
        }
        // r is one past the last type, so the closing line and the total follow directly, also
        // when the summary has no rows.
        p.LinhaHorizontal(true, r, 1, 208);
        p.Imprime(u8("TOTAL DE RECLAMÇÕES "), r + 1, 60);
        p.ImprimeValor(u8("##0"), 3, r + 1, 105, total);
    });
}

} // namespace cv::service
