/*
 * Turns the screen's criteria into SQL with named parameters, and the rows that come back into a
 * printed report and a text file. The two selecao functions choose a base statement from the query
 * constants and append clauses and parameters in step. Both outputs read the packet through
 * linhasDoMovimento and sum it with totalDoMovimento, so a change in either helper reaches the
 * report and the file alike. The functions keep no state between calls, and the caller must check
 * the situation with situacaoDoMovimentoAceita before building the movement query.
 */
#include "billing/relatorios/MovimentoCliente.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/ConsultaComum.h"
#include "shell/PainelDePesquisa.h"

namespace cv::billing::relatorios {

namespace c = consultas;

// The typed text is trimmed and escaped before '%' is added, so a percent sign typed by the user
// is not a wildcard while the final one is. An empty text leaves the pattern "%".
Selecao selecaoDosClientes(PesquisaDoCliente tipo, const QString &texto, bool usarBaseCnpj)
{
    const QString t = texto.trimmed();
    switch (tipo) {
    case PesquisaDoCliente::Fantasia:
        return {QString::fromLatin1(c::ClientesPorFantasia), {{QStringLiteral("Texto"), shell::EscapaLike(t) + u'%'}}};
    case PesquisaDoCliente::Cnpj:
        // The root is the first ten characters of a punctuated CNPJ: "12.345.678/0001-95" gives
        // "12.345.678" and the pattern "12.345.678%", which covers the branches of one company.
        if (usarBaseCnpj)
            return {QString::fromLatin1(c::ClientesPorBaseDoCnpj), {{QStringLiteral("Texto"), shell::EscapaLike(t.left(10)) + u'%'}}};
        // The full CNPJ goes in as typed, trimmed, with neither escaping nor '%'.
        return {QString::fromLatin1(c::ClientesPorCnpj), {{QStringLiteral("Texto"), t}}};
    // Takes RazaoSocial and also a value outside the enum, such as the -1 a combo box gives when
    // nothing is selected.
    default:
        return {QString::fromLatin1(c::ClientesPorRazao), {{QStringLiteral("Texto"), shell::EscapaLike(t) + u'%'}}};
    }
}

// The comparison is exact, including case. It has to come before selecaoDoMovimento, which would
// treat a refused text such as "Ambos" as "Remetente".
bool situacaoDoMovimentoAceita(const QString &situacao)
{
    return situacao == QLatin1String("Remetente") || situacao == QLatin1String("Destinatario");
}

// Assembles the statement in a fixed order: base query with the period, optional CIF/FOB clause,
// client clause, grouping. Parameters are bound by name, and the optional one is added together
// with its clause so that text and list stay matched.
Selecao selecaoDoMovimento(const CriteriosDoMovimento &cr)
{
    const bool destinatarios = cr.situacao == QLatin1String("Destinatario");
    Selecao s{QString::fromLatin1(destinatarios ? c::MovimentoDosDestinatarios : c::MovimentoDosRemetentes),
              shell::parametrosDoPeriodo(cr.inicio, cr.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"))};
    s.params.append({QStringLiteral("Cancelado"), QStringLiteral("CANCELADO")});
    if (!cr.cifFob.isEmpty()) {
        s.sql += QLatin1String(c::MovimentoCifFob);
        s.params.append({QStringLiteral("CifFob"), cr.cifFob});
    }
    // listing the recipients, the chosen client is the sender, and the other way round
    if (cr.usarBaseCnpj)
        s.sql += QLatin1String(destinatarios ? c::MovimentoDaBaseDoRemetente : c::MovimentoDaBaseDoDestinatario);
    else
        s.sql += QLatin1String(destinatarios ? c::MovimentoDoRemetente : c::MovimentoDoDestinatario);
    // The value must match the clause chosen above: the ten-character root for the base clauses,
    // the whole trimmed CNPJ for the others. Both kinds share the parameter name Cnpj.
    s.params.append({QStringLiteral("Cnpj"), cr.usarBaseCnpj ? cr.cnpj.trimmed().left(10) : cr.cnpj.trimmed()});
    // The grouping has to come last, after the conditions; a filter appended later would fall
    // outside them.
    s.sql += QLatin1String(c::MovimentoAgrupado);
    return s;
}

// Freight 120, ICMS 20 and goods 2000 give (120 - 20) / 2000 * 100 = 5. There is no check for zero
// here, so the callers test the goods value first.
double percentualDoFrete(double frete, double icms, double mercadorias) { return (frete - icms) / mercadorias * 100; }

namespace {

constexpr auto Dinheiro = u"###,###,##0.00";
constexpr auto Percentual = u"###,###,##0.000";

// One counterpart's figures, also used for the totals. The counts are doubles too, so they share
// the summing and formatting of the amounts.
struct LinhaDoMovimento {
    QString razao, uf;
    double conhecimentos, volumes, peso, notas, icms, frete, fretePeso, freteValor;
};

QList<LinhaDoMovimento> linhasDoMovimento(const data::DataPacket &p)
{
    const auto i = [&](const char *n) { return p.indexOf(QLatin1String(n)); };
    // Column positions are looked up once by name, so the order of the columns in the query does
    // not matter and the loop reads by index.
    const int iRazao = i("RazaoSocial"), iUf = i("Uf"), iConhecimento = i("Conhecimento"), iPeso = i("Peso"), iNotas = i("Notas"),
              iIcms = i("Icms"), iVolumes = i("Volumes"), iFrete = i("Frete"), iFretePeso = i("Frete_Peso"), iFreteValor = i("Frete_Valor");
    QList<LinhaDoMovimento> r;
    // The braces follow the member order of LinhaDoMovimento, which differs from the order of the
    // lookups above: volumes, for instance, comes before weight. Weight is rounded here, half to
    // even, so 2.5 becomes 2 and 3.5 becomes 4.
    for (const data::Row &l : p.rows)
        r.append({l.value(iRazao).toString(), l.value(iUf).toString(), l.value(iConhecimento).toDouble(), l.value(iVolumes).toDouble(),
                  text::roundHalfEven(l.value(iPeso).toDouble(), 0), l.value(iNotas).toDouble(), l.value(iIcms).toDouble(),
                  l.value(iFrete).toDouble(), l.value(iFretePeso).toDouble(), l.value(iFreteValor).toDouble()});
    return r;
}

// Adds up the rows as already rounded, so the total weight agrees with the lines shown: two rows
// of 10.4 count as 10 + 10 = 20, not 20.8. The name, the state and the two freight parts are not
// totalled and stay empty or zero.
LinhaDoMovimento totalDoMovimento(const QList<LinhaDoMovimento> &linhas)
{
    LinhaDoMovimento t{};
    for (const LinhaDoMovimento &l : linhas) {
        t.conhecimentos += l.conhecimentos;
        t.volumes += l.volumes;
        t.peso += l.peso;
        t.notas += l.notas;
        t.frete += l.frete;
        t.icms += l.icms;
    }
    return t;
}

QString inteiro(double v) { return text::formatFloat(u"0", v); }

} // namespace

print::TextSettings folhaDoMovimento()
{
    return print::previewedReport(print::Pitch::S12cpp, 66, 100, QStringLiteral("Relatorio de Movimento do Cliente"));
}

// Prints page headings, one line per counterpart and a block of totals. The date is passed in
// rather than read here, so the caller decides what appears on the sheet.
void imprimeMovimento(print::TextJob &job, const data::DataPacket &dados, const CriteriosDoMovimento &cr, const QString &razaoSocial,
                      const QDate &hoje)
{
    using print::RightEdge;
    const QString tracos(100, u'-');
    int pagina = 0;
    // Starts a page. The first call must not eject one, so newPage() is skipped while pagina is
    // still 0; the counter goes up before it is printed, which numbers pages from 1.
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, text::dateToStr(hoje));
        job.printCentered(1, 50, QStringLiteral("Relatorio de Movimento do Cliente"));
        job.printRight(1, 100, QStringLiteral("Pagina:  ") + inteiro(pagina), RightEdge::EndsBefore);
        job.print(3, 1, QStringLiteral("Cliente:") + razaoSocial);
        job.printRight(3, 101, QStringLiteral("De:") + text::dateToStr(cr.inicio) + QStringLiteral(" Ate:") + text::dateToStr(cr.fim),
                       RightEdge::EndsBefore);
        job.print(4, 1, tracos);
        // The heading opens with 23 blanks, leaving room for the role printed over it next;
        // "Destinatario", the longer label, takes 12.
        job.print(5, 1, QStringLiteral("                       Conheciment. Volumes    Peso V.Mercadoria    Frete      %  Fre.Peso Fre.Valor"));
        // the chosen client's role over the start of the heading
        job.print(5, 1, cr.situacao == QLatin1String("Remetente") ? QStringLiteral("Destinatario") : QStringLiteral("Remetente"));
        job.print(6, 1, tracos);
    };
    const QList<LinhaDoMovimento> linhas = linhasDoMovimento(dados);
    cabecalho();
    int L = 8;
    for (const LinhaDoMovimento &l : linhas) {
        if (L > 60) {
            cabecalho();
            L = 8;
        }
        job.print(L, 1, l.razao.left(28));
        job.print(L, 30, l.uf);
        job.printRight(L, 36, inteiro(l.conhecimentos), RightEdge::EndsBefore);
        job.printRight(L, 44, inteiro(l.volumes), RightEdge::EndsBefore);
        job.printRight(L, 52, inteiro(l.peso), RightEdge::EndsBefore);
        job.printRight(L, 64, text::formatFloat(Dinheiro, l.notas), RightEdge::EndsBefore);
        job.printRight(L, 74, text::formatFloat(Dinheiro, l.frete), RightEdge::EndsBefore);
        // Without goods the percentage would divide by zero, so its column stays blank.
        if (l.notas > 0)
            job.printRight(L, 81, text::formatFloat(Percentual, percentualDoFrete(l.frete, l.icms, l.notas)), RightEdge::EndsBefore);
        job.printRight(L, 91, text::formatFloat(Dinheiro, l.fretePeso), RightEdge::EndsBefore);
        job.printRight(L, 101, text::formatFloat(Dinheiro, l.freteValor), RightEdge::EndsBefore);
        ++L;
    }
    const LinhaDoMovimento t = totalDoMovimento(linhas);
    job.print(L, 1, tracos);
    // The total percentage is worked out from the summed freight, ICMS and goods, not averaged
    // over the rows. With no goods its value is empty, and the loop below prints the label alone.
    const std::pair<const char *, QString> totais[] = {
        {"Conhecimentos:", inteiro(t.conhecimentos)},
        {"Volumes :", inteiro(t.volumes)},
        {"Peso :", inteiro(t.peso)},
        {"Mercadorias :", text::formatFloat(Dinheiro, t.notas)},
        {"Frete :", text::formatFloat(Dinheiro, t.frete)},
        {"Percentual:", t.notas > 0 ? text::formatFloat(Percentual, percentualDoFrete(t.frete, t.icms, t.notas)) : QString()},
    };
    for (const auto &[rotulo, valor] : totais) {
        ++L;
        job.print(L, 1, QLatin1String(rotulo));
        if (!valor.isEmpty())
            job.printRight(L, 40, valor, RightEdge::EndsBefore);
    }
}

text::TextFileOptions opcoesDoArquivoDoMovimento()
{
    // Read by people at the client: a character Windows-1252 lacks became "?", and still does.
    text::TextFileOptions o;
    o.replacement = '?';
    return o;
}

// Builds the file's text from the same rows as the report but with its own widths, and without
// page breaks or the two freight parts.
QStringList linhasDoArquivoDoMovimento(const data::DataPacket &dados, const CriteriosDoMovimento &cr, const QString &razaoSocial)
{
    const QList<LinhaDoMovimento> linhas = linhasDoMovimento(dados);
    QStringList texto{razaoSocial,
                      QStringLiteral("Periodo De:") + text::dateToStr(cr.inicio) + QStringLiteral(" Ate:") + text::dateToStr(cr.fim),
                      QString(),
                      QString(),
                      QStringLiteral("Cliente                        Conhecimentos     Volumes        Peso        V.Mercadoria               "
                                     "Frete      %"),
                      QString()};
    // The name is cut to 30 and padded to 31, so a blank always separates it from the state.
    // Padding never shortens a number: one wider than its field pushes the rest of the line to the
    // right. With no goods the percentage reads "0", where the report leaves a blank.
    for (const LinhaDoMovimento &l : linhas)
        texto << l.razao.left(30).leftJustified(31) + l.uf + u' ' + inteiro(l.conhecimentos).rightJustified(10) +
                     inteiro(l.volumes).rightJustified(12) + inteiro(l.peso).rightJustified(12) +
                     text::formatFloat(Dinheiro, l.notas).rightJustified(20) + text::formatFloat(Dinheiro, l.frete).rightJustified(20) +
                     (l.notas > 0 ? text::formatFloat(Percentual, percentualDoFrete(l.frete, l.icms, l.notas)) : QStringLiteral("0"))
                         .rightJustified(8);
    const LinhaDoMovimento t = totalDoMovimento(linhas);
    texto << QString() << QString(100, u'-') << QStringLiteral("Conhecimentos: ") + inteiro(t.conhecimentos)
          << QStringLiteral("Volumes      : ") + inteiro(t.volumes) << QStringLiteral("Peso         : ") + inteiro(t.peso)
          << QStringLiteral("Mercadorias  : ") + text::formatFloat(Dinheiro, t.notas)
          << QStringLiteral("Frete        : ") + text::formatFloat(Dinheiro, t.frete);
    // With no goods the whole percentage line is left out.
    if (t.notas > 0)
        texto << QStringLiteral("Percentual   : ") + text::formatFloat(Percentual, percentualDoFrete(t.frete, t.icms, t.notas));
    return texto;
}

// Uses the same lines and options that the screen passes to writeTextFile, and gives the bytes
// without touching the disk.
QByteArray arquivoDoMovimento(const data::DataPacket &dados, const CriteriosDoMovimento &cr, const QString &razaoSocial)
{
    return text::textFileBytes(linhasDoArquivoDoMovimento(dados, cr, razaoSocial), opcoesDoArquivoDoMovimento());
}

} // namespace cv::billing::relatorios
