/*
 * Builds one parameterised SQL selection from a screen's filter and turns the rows that come back
 * into fixed-pitch text, a page report or spreadsheet cells. The caller sends what selecao
 * returns, sorts the packet in place with ordena, and only then hands it on: conhecimentos
 * converts it to typed rows for the two text reports, planilha reads the packet directly, and
 * relatorioGrafico works through a row source. The column aliases written in the SQL are the
 * contract between these steps, since values are looked up by those names. A name the packet lacks
 * reads as an empty value, which lets one reader serve three different column lists.
 */
#include "delivery/reports/AguardandoEntrega.h"

#include "platform/data/DataPacket.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/ConsultaComum.h"
#include "shell/PainelDePesquisa.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace cv::delivery::aguardando {

namespace {

data::Param pa(const char *nome, const QVariant &valor, data::FieldType tipo = data::FieldType::String)
{
    return {QLatin1String(nome), valor, tipo};
}

// A column of the bill's latest posted occurrence: the first by branch, then the latest posting.
QString daUltimaOcorrencia(const char *coluna, const char *juncao = "")
{
    // Gives a scalar subselect that leans on the alias Cnh of the outer query; the second argument
    // is an optional join placed before the where. Branch sorts before posting: with postings 5
    // and 9 in branch 01 and 12 in branch 02, the row taken is 01/9. Columns that must describe
    // the same occurrence rely on this one order, so change it here and not in a single caller. A
    // bill without occurrences yields null.
    return QStringLiteral("(Select %1 From CONHECIMENTOOCORRENCIA CO%2 where CO.FilialLancamento=Cnh.FilialLancamento and"
                          " CO.Controle=Cnh.Controle Order By CO.Filial, CO.Lancamento Desc LIMIT 1)")
        .arg(QLatin1String(coluna), QLatin1String(juncao));
}

// A left join, because it is applied before the LIMIT 1: an inner join would drop a latest
// occurrence whose code is not in the catalogue and show an older one's description beside the
// newer code.
constexpr auto kCatalogo =
    " left join OCORRENCIA O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia)";
// Brings the placeholder :Linha into the statement, so a selection that uses this join must also
// bind Linha, as selecao does for the Grafico screen.
constexpr auto kLinhaDoHistorico =
    " left join CONHECIMENTOOCORRENCIAHST H on (H.Filial=CO.Filial and H.Lancamento=CO.Lancamento and H.Linha=:Linha)";

// Column list of the main query, ending without a comma so that selecao can append the From
// clause. An alias changed here must also change in conhecimentos, ordena, planilha and the page
// report's column table.
QString colunasDoConhecimento(Tela t)
{
    // The delivered report groups its rows by CNPJ, so it needs the two CNPJ columns; the other
    // two screens print the consignee's city and state instead.
    QString s = t == Tela::Entregues ? QStringLiteral("Select Cnh.CnpjRemetente, Cnh.CnpjDestinatario,")
                                     : QStringLiteral("Select Des.Cidade, Des.Uf,");
    s += QStringLiteral(" Cnh.FilialLancamento, Cnh.Controle, Rem.RazaoSocial RazaoSocialRem, Des.RazaoSocial RazaoSocialDes,"
                        " Cnh.CifFob, Cnh.DataDeEmissao, Cnh.DataDeEntrega, Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.FreteTotal,"
                        " F.Sigla, Cnh.SituacaoDaImpressaoDoCtrc, Cnh.PrevisaoDeEntrega, ")
         + daUltimaOcorrencia("CO.CodigoDaOcorrencia") + QStringLiteral(" as CodigoDaOcorrencia, ")
         + daUltimaOcorrencia("CO.DataDaOcorrencia") + QStringLiteral(" as DataDaOcorrencia, ")
         + daUltimaOcorrencia("O.Descricao", kCatalogo) + QStringLiteral(" as DescricaoOcorrencia, ")
         + daUltimaOcorrencia("CO.Solucionada") + QStringLiteral(" as Solucionada");
    // Extra columns for the page report and spreadsheet. NotaFiscal is the lowest invoice of the
    // bill, so a bill with several shows one. Atraso is null when the bill has no forecast. The
    // placeholders :Hoje and :Linha exist only in this branch, which is why selecao binds them
    // under the same condition.
    if (t == Tela::Grafico)
        s += QStringLiteral(", (Select CNF.NotaFiscal From CONHECIMENTONOTAFISCAL CNF where CNF.FilialLancamento=Cnh.FilialLancamento"
                            " and CNF.Controle=Cnh.Controle Order By CNF.NotaFiscal LIMIT 1) as NotaFiscal,"
                            " datediff(Cnh.PrevisaoDeEntrega, :Hoje) as Atraso, ")
             + daUltimaOcorrencia("H.Historico", kLinhaDoHistorico) + QStringLiteral(" as Historico, ")
             + daUltimaOcorrencia("CO.Solucionada") + QStringLiteral(" as Sol, ")
             + daUltimaOcorrencia("CO.DataDeLancamento") + QStringLiteral(" as DataDeLancamento");
    return s;
}

// Branch codes are the first two characters of the choice: "01-CPS" becomes "01".
QString codigoDaEscolha(const QString &escolha) { return escolha.trimmed().left(2); }
// An empty choice counts as no restriction. The comparison is case-sensitive: "Todas" would pass
// as a branch and be cut to the code "To".
bool todas(const QString &escolha) { return escolha.trimmed().isEmpty() || escolha.trimmed() == QLatin1String(Todas); }

// A column missing from the packet gives an invalid QVariant, which later reads as empty text,
// zero or no date instead of failing.
QVariant valorDaLinha(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QVariant() : r.value(i);
}

// A computed column comes back as the engine gives it: a date-time, or its text on SQLite.
QDateTime momentoDe(const QVariant &v)
{
    // No value gives an invalid QDateTime, which the callers take as "no date" and print as blank.
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QString) {
        QDateTime d = QDateTime::fromString(v.toString().trimmed(), Qt::ISODateWithMs);
        // Second attempt for text with a blank between date and time: "2024-03-05 14:30:00" is
        // read as "2024-03-05T14:30:00". Text that neither attempt can read stays invalid.
        if (!d.isValid())
            d = QDateTime::fromString(v.toString().trimmed().replace(u' ', u'T'), Qt::ISODateWithMs);
        return d;
    }
    return v.toDateTime();
}

} // namespace

bool faltaCliente(const Filtro &f)
{
    if (f.cliente == TipoDeCliente::Todos)
        return false;
    // Looks for a digit rather than testing for emptiness, because a masked edit left blank can
    // still hold its dots, slash and dash. An empty string also counts as missing, as none_of is
    // true for an empty range.
    return std::none_of(f.cnpj.begin(), f.cnpj.end(), [](QChar c) { return c.isDigit(); });
}

// Text and parameters grow side by side: each optional condition adds its clause together with its
// value. The list does not follow the order of the placeholders in the text (Hoje and Linha stand
// earlier in the statement but are added later), so they have to be matched by name.
Selecao selecao(const Filtro &f)
{
    // The printing-status condition is present for each screen, so the later pieces can simply
    // start with " and". The left joins keep bills whose client or branch has no record; their
    // names come back null.
    Selecao s{colunasDoConhecimento(f.tela)
                  + QStringLiteral(" From CONHECIMENTO Cnh left join CLIENTE Rem on (Rem.Cnpj=Cnh.CnpjRemetente) left join CLIENTE"
                                   " Des on (Des.Cnpj=Cnh.CnpjDestinatario) left join FILIAL F on (Cnh.FilialLancamento=F.Filial)"
                                   " where ")
                  + (f.tela == Tela::Entregues ? QString() : QStringLiteral("Cnh.DataDeEntrega is null and "))
                  + QStringLiteral("Cnh.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc"),
              {pa("SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO"))}};
    // With naoEntregues set, the delivered screen has no condition on the delivery date at all and
    // lists bills with and without one.
    if (f.tela == Tela::Entregues && !f.naoEntregues)
        s.sql += QStringLiteral(" and Cnh.DataDeEntrega is not null");
    if (f.tela == Tela::Grafico) {
        // Hoje is bound as midnight of the given day. Linha is text with its leading zeros, and
        // selects the single history line that is joined to the occurrence.
        s.params << pa("Hoje", QDateTime(f.hoje, QTime(0, 0)), data::FieldType::DateTime) << pa("Linha", QStringLiteral("001"));
    }
    // the period takes its whole last day
    if (f.inicio) {
        // The two limits are independent: one alone leaves the period open on the other side, and
        // neither means no restriction by date.
        s.sql += QStringLiteral(" and Cnh.DataDeEmissao>=:DataDeEmissaoInicio");
        s.params << pa("DataDeEmissaoInicio", shell::inicioDoDia(*f.inicio), data::FieldType::DateTime);
    }
    if (f.fim) {
        s.sql += QStringLiteral(" and Cnh.DataDeEmissao<=:DataDeEmissaoFim");
        s.params << pa("DataDeEmissaoFim", shell::fimDoDia(*f.fim), data::FieldType::DateTime);
    }
    if (!todas(f.filial)) {
        s.sql += QStringLiteral(" and Cnh.FilialLancamento=:FilialLancamento");
        s.params << pa("FilialLancamento", codigoDaEscolha(f.filial));
    }
    // The delivered screen ignores destino even if the filter carries one.
    if (f.tela != Tela::Entregues && !todas(f.destino)) {
        s.sql += QStringLiteral(" and Cnh.FilialDestino=:FilialDestino");
        s.params << pa("FilialDestino", codigoDaEscolha(f.destino));
    }
    // No check for an empty CNPJ is made here, so faltaCliente has to be asked first: with
    // baseCnpj and an empty field the pattern shrinks to "%", which matches any bill that has a
    // CNPJ in that column.
    if (f.cliente != TipoDeCliente::Todos) {
        const QString coluna = f.cliente == TipoDeCliente::PorRemetente ? QStringLiteral("Cnh.CnpjRemetente")
                                                                         : QStringLiteral("Cnh.CnpjDestinatario");
        if (f.baseCnpj) {
            // the root as typed, punctuation included, matched as a prefix and nothing else
            s.sql += QStringLiteral(" and (") + coluna + QStringLiteral(" like :Cnpj") + QLatin1String(shell::ClausulaEscape)
                   + u')';
            // The first ten characters of a masked CNPJ are its root: "12.345.678/0001-90" gives
            // the pattern "12.345.678%". The typed part is escaped before the percent sign is
            // added, so that last sign is the only wildcard.
            s.params << pa("Cnpj", shell::EscapaLike(f.cnpj.left(10)) + u'%');
        } else {
            s.sql += QStringLiteral(" and ") + coluna + QStringLiteral("=:Cnpj");
            // Compared as typed, punctuation included, so it matches only where the column holds
            // the same form.
            s.params << pa("Cnpj", f.cnpj.trimmed());
        }
    }
    return s;
}

// Keeps the packet's order, so ordena must have run on the packet before this call. Members whose
// column the screen did not select stay empty.
QList<Conhecimento> conhecimentos(const data::DataPacket &p)
{
    QList<Conhecimento> l;
    l.reserve(p.rows.size());
    for (const data::Row &r : p.rows) {
        const auto t = [&](const char *c) { return valorDaLinha(p, r, c).toString().trimmed(); };
        const auto d = [&](const char *c) { return momentoDe(valorDaLinha(p, r, c)); };
        Conhecimento k;
        k.cidade = t("Cidade");
        k.uf = t("Uf");
        k.filialLancamento = t("FilialLancamento");
        k.controle = t("Controle");
        k.remetente = t("RazaoSocialRem");
        k.destinatario = t("RazaoSocialDes");
        k.cifFob = t("CifFob");
        k.filialOrigem = t("FilialOrigem");
        k.conhecimento = t("Conhecimento");
        k.sigla = t("Sigla");
        k.codigoDaOcorrencia = t("CodigoDaOcorrencia");
        k.cnpjRemetente = t("CnpjRemetente");
        k.cnpjDestinatario = t("CnpjDestinatario");
        k.emissao = d("DataDeEmissao");
        k.entrega = d("DataDeEntrega");
        k.previsao = d("PrevisaoDeEntrega");
        // A null or absent freight becomes 0 and adds nothing to the totals of imprimeEntregues.
        k.frete = valorDaLinha(p, r, "FreteTotal").toDouble();
        k.dataDaOcorrencia = d("DataDaOcorrencia");
        k.lancamentoDaOcorrencia = d("DataDeLancamento");
        k.descricao = t("DescricaoOcorrencia");
        k.solucionada = t("Solucionada");
        k.historico = t("Historico");
        k.notaFiscal = t("NotaFiscal");
        // Kept optional so that a bill without forecast (no value) stays distinct from one whose
        // difference is 0 days.
        if (const QVariant a = valorDaLinha(p, r, "Atraso"); !a.isNull() && a.isValid())
            k.atraso = a.toInt();
        l.append(k);
    }
    return l;
}

// Sorts the packet's own rows, so whatever reads the packet afterwards sees the new order. An
// unknown or empty choice falls back to the sender's name.
void ordena(data::DataPacket &p, const QString &ordem)
{
    const QString o = ordem.trimmed();
    // Emission is recognised by its first five letters, so the choice matches whether the rest of
    // the word is written with or without an accent.
    const char *campo = o == QLatin1String("DESTINATARIO")   ? "RazaoSocialDes"
                        : o == QLatin1String("CONHECIMENTO") ? "Conhecimento"
                        : o.startsWith(QLatin1String("EMISS")) ? "DataDeEmissao"
                                                                : "RazaoSocialRem";
    // Without the sort column in the packet the rows keep the order they came in.
    const int i = p.indexOf(QLatin1String(campo));
    if (i < 0)
        return;
    const bool porData = o.startsWith(QLatin1String("EMISS"));
    std::stable_sort(p.rows.begin(), p.rows.end(), [i, porData](const data::Row &a, const data::Row &b) {
        // Dates are compared as moments, not as text. Invalid ones sort below the valid ones, so
        // bills without an emission date come first.
        if (porData)
            return momentoDe(a.value(i)) < momentoDe(b.value(i));
        // A plain character comparison, also for bill numbers: "10" comes before "9" unless the
        // numbers are padded with zeros.
        return a.value(i).toString().trimmed() < b.value(i).toString().trimmed();
    });
}

QString textoDoPeriodo(const std::optional<QDate> &inicio, const std::optional<QDate> &fim)
{
    if (inicio && fim)
        return QStringLiteral("PERIODO DE ") + text::dateToStr(*inicio) + QStringLiteral(" A ") + text::dateToStr(*fim);
    if (inicio)
        return QStringLiteral("PERIODO A PARTIR DE ") + text::dateToStr(*inicio);
    if (fim)
        return QStringLiteral("PERIODO ATE ") + text::dateToStr(*fim);
    return QStringLiteral("PERIODO - NAO INFORMADO");
}

print::TextSettings configuracaoDoTexto(const QString &titulo)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S20cpp, 66, 158, titulo);
    s.printer = print::PrinterModel::Rima;
    s.testPort = false;
    s.useSpooler = true;
    s.preview.zoom = -1;
    return s;
}

namespace {

constexpr int kPrimeiraDoTexto = 8;
constexpr int kNovaPaginaNoTexto = 64;

QString tracosDoTexto(int n) { return QString(n, u'-'); }
// Eight characters when there is a date, an empty string otherwise, so a missing date leaves its
// column blank.
QString dataCurta(const QDateTime &d) { return d.isValid() ? text::formatDateTime(u"dd/mm/yy", d) : QString(); }

// Page frame shared by the two text reports. It keeps references to the job and the heading data,
// so both must outlive it. The line counter stays with the caller, who passes it through proxima
// before printing each line.
class TextoDeEntrega {
public:
    TextoDeEntrega(print::TextJob &job, const Cabecalho &c, bool entregues) : m_job(job), m_c(c), m_entregues(entregues) {}

    // Prints onto the current page: called once at the start and then by proxima after each page
    // change.
    void cabecalho()
    {
        using print::Bold;
        m_job.print(1, 1, tracosDoTexto(158));
        m_job.print(2, 1, m_c.empresa.trimmed(), Bold);
        m_job.print(2, 65,
                    !m_entregues       ? QStringLiteral("CONHECIMENTOS AGUARDANDO ENTREGA")
                    : m_c.naoEntregues ? QStringLiteral("CONHECIMENTOS COM E SEM DATA DE ENTREGA")
                                       : QStringLiteral("CONHECIMENTOS COM DATA DE ENTREGA"),
                    Bold);
        m_job.print(2, 149, text::dateToStr(m_c.hoje), Bold);
        m_job.print(3, 1, (m_entregues ? QStringLiteral("SUB-TOTAIS POR - ") : QStringLiteral("ORDEM DE SAIDA - ")) + m_c.ordem, Bold);
        m_job.print(3, 65, textoDoPeriodo(m_c.inicio, m_c.fim), Bold);
        m_job.print(4, 1, QStringLiteral("FILIAL DE ORIGEM ") + m_c.filial, Bold);
        if (!m_entregues)
            m_job.print(4, 30, QStringLiteral("FILIAL DE DESTINO ") + m_c.destino, Bold);
        m_job.print(4, 65, m_c.nomeDoCliente.isEmpty() ? QStringLiteral("CLIENTE - TODOS OS CLIENTES")
                                                        : QStringLiteral("CLIENTE - ") + m_c.nomeDoCliente.left(30).trimmed(),
                    Bold);
        m_job.print(4, 149, QStringLiteral("PAGINA"), Bold);
        // The number is read from the job at this moment, so on later pages newPage has to come
        // before the heading.
        m_job.printNumber(4, 156, QStringLiteral("###"), m_job.currentPage(), Bold);
        m_job.print(5, 1, tracosDoTexto(158));
        // The blanks in these literals line up with the print positions in comum and in the two
        // report loops (1, 33, 64, 72, 83, 92, 102 and on). Moving a column means editing both
        // places.
        m_job.print(6, 1,
                    m_entregues ? QStringLiteral("REMETENTE                       DESTINATARIO                   ORIGEM  CTRC       EMISSAO"
                                                 "  PREVISAO  ENTREGA      D/A      C/F      OCO                  FRETE")
                                : QStringLiteral("REMETENTE                       DESTINATARIO                   ORIGEM  CTRC       EMISSAO"
                                                 "  PREVISAO  CIDADE DESTINO   UF OCORRENCIA                        SOL"),
                    Bold);
        m_job.print(7, 1, tracosDoTexto(158));
    }
    // The next line; a line that reaches 64 opens a new page first.
    int proxima(int l)
    {
        // The returned line is the one to print on, so the caller must store it: 63 comes back as
        // 63, while 64 starts a page, prints its heading and comes back as 8.
        if (l >= kNovaPaginaNoTexto) {
            m_job.newPage();
            cabecalho();
            return kPrimeiraDoTexto;
        }
        return l;
    }
    // The columns both reports have in common, up to position 99. Names are cut to 30 characters
    // so the sender ends before 33 and the consignee before 64. The awaiting report asks for a
    // three-letter branch abbreviation; the delivered one prints it whole.
    void comum(int l, const Conhecimento &k, bool siglaInteira)
    {
        m_job.print(l, 1, k.remetente.left(30));
        m_job.print(l, 33, k.destinatario.left(30));
        m_job.print(l, 64, k.filialOrigem + u'-' + (siglaInteira ? k.sigla : k.sigla.left(3)));
        m_job.print(l, 72, k.conhecimento);
        m_job.print(l, 83, dataCurta(k.emissao));
        m_job.print(l, 92, dataCurta(k.previsao));
    }

    print::TextJob &m_job;
    const Cabecalho &m_c;
    bool m_entregues;
};

} // namespace

// One line per bill, in the order received. An empty list still prints the heading and the closing
// rule.
void imprimeAguardando(print::TextJob &job, const Cabecalho &c, const QList<Conhecimento> &l)
{
    TextoDeEntrega t(job, c, false);
    t.cabecalho();
    int linha = kPrimeiraDoTexto;
    for (const Conhecimento &k : l) {
        linha = t.proxima(linha);
        t.comum(linha, k, false);
        // Sixteen characters from 102 end at 117, just before the dash at 118 and the state at
        // 119.
        job.print(linha, 102, k.cidade.left(16));
        job.print(linha, 118, QStringLiteral("-"));
        job.print(linha, 119, k.uf);
        // Without an occurrence the four columns stay blank, so an empty SOL means "no occurrence"
        // and NAO means "not solved".
        if (!k.codigoDaOcorrencia.isEmpty()) {
            job.print(linha, 122, dataCurta(k.dataDaOcorrencia), print::Bold);
            job.print(linha, 133, k.codigoDaOcorrencia.left(3), print::Bold);
            // The dash counts towards the 19 characters, leaving 18 for the description; the field
            // ends at 154, clear of SOL at 156.
            job.print(linha, 136, (u'-' + k.descricao).left(19), print::Bold);
            job.print(linha, 156, k.solucionada == QLatin1String("SIM") ? QStringLiteral("SIM") : QStringLiteral("NAO"), print::Bold);
        }
        ++linha;
    }
    // The closing rule takes a line like any other: after a full page it goes below the heading of
    // a new one.
    job.print(t.proxima(linha), 1, tracosDoTexto(158));
}

// Totals by control break: a group is a run of consecutive rows with the same CNPJ, so the list
// must arrive sorted to match c.ordem. A CNPJ that reappears after another one opens a new group
// with its own subtotal. Any order other than DESTINATARIO groups by sender.
void imprimeEntregues(print::TextJob &job, const Cabecalho &c, const QList<Conhecimento> &l)
{
    TextoDeEntrega t(job, c, true);
    t.cabecalho();
    const bool porDestinatario = c.ordem.trimmed() == QLatin1String("DESTINATARIO");
    const auto chave = [&](const Conhecimento &k) { return porDestinatario ? k.cnpjDestinatario : k.cnpjRemetente; };
    int linha = kPrimeiraDoTexto;
    double geral = 0;
    qsizetype i = 0;
    // Only the inner loop advances i. It runs at least once per group because the key is taken
    // from the row at i, so the outer loop cannot stall.
    while (i < l.size()) {
        const QString grupo = chave(l[i]);
        double doGrupo = 0;
        while (i < l.size() && chave(l[i]) == grupo) {
            const Conhecimento &k = l[i];
            linha = t.proxima(linha);
            t.comum(linha, k, true);
            // D/A counts days from forecast to delivery by calendar date: forecast on the 10th and
            // delivery on the 13th gives 3, delivery on the 8th gives -2.
            if (k.entrega.isValid()) {
                job.print(linha, 102, dataCurta(k.entrega));
                // without a forecast there is no delay to tell
                if (k.previsao.isValid())
                    job.printNumber(linha, 114, QStringLiteral("####"), double(k.previsao.date().daysTo(k.entrega.date())));
            }
            job.print(linha, 124, k.cifFob);
            // Bills not yet delivered use the OCO column to tell whether any occurrence was
            // posted, not which one.
            if (!k.entrega.isValid())
                job.print(linha, 133, k.codigoDaOcorrencia.isEmpty() ? QStringLiteral("NAO") : QStringLiteral("SIM"));
            job.printNumber(linha, 147, QStringLiteral("#,###,##0.00"), k.frete);
            doGrupo += k.frete;
            ++linha;
            ++i;
        }
        geral += doGrupo;
        linha = t.proxima(linha);
        job.print(linha, 102, tracosDoTexto(57), print::Bold);
        linha = t.proxima(linha + 1);
        job.print(linha, 102, QStringLiteral("SUB-TOTAIS"), print::Bold);
        job.printNumber(linha, 147, QStringLiteral("#,###,##0.00"), doGrupo, print::Bold);
        linha = t.proxima(linha + 1);
        job.print(linha, 1, tracosDoTexto(158));
        ++linha;
    }
    // Also reached with an empty list, which prints the heading and a grand total of zero.
    linha = t.proxima(linha);
    job.print(linha, 102, QStringLiteral("TOTAL GERAL"), print::Bold);
    job.printNumber(linha, 147, QStringLiteral("#,###,##0.00"), geral, print::Bold);
}

// ---- the page report ----

bool atrasado(const QVariant &atraso) { return !atraso.isNull() && atraso.isValid() && atraso.toInt() > 0; }

// Only the dates are compared, and strictly: a forecast for the server's own day is not overdue
// yet, whatever its time.
bool previsaoVencida(const QVariant &previsao, const QDate &dataDoServidor)
{
    const QDateTime d = momentoDe(previsao);
    // a bill without forecast cannot be compared: it stays black
    return d.isValid() && d.date() < dataDoServidor;
}

namespace {

// One column of the page report, used for both the heading and the detail row. titulo2 names a
// second field, not a title: its text follows the first after a blank, as in "01 CPS". An empty
// formato means plain text, anything else a date; it must not be null, because textoDoCampo reads
// its first character. Widths are in millimetres.
struct ColunaDoGrafico {
    const char *titulo, *campo, *formato, *titulo2;
    double largura;
    Qt::Alignment alinhamento;
};

// Order and headings as the report has them; the widths fill the A4 landscape line (277 mm).
const ColunaDoGrafico kColunasDoGrafico[] = {
    {"REMETENTE", "RazaoSocialRem", "", nullptr, 40, Qt::AlignLeft},
    {"DESTINATÁRIO", "RazaoSocialDes", "", nullptr, 40, Qt::AlignLeft},
    {"ORIGEM", "FilialLancamento", "", "Sigla", 14, Qt::AlignLeft},
    {"CT-e", "Conhecimento", "", nullptr, 14, Qt::AlignLeft},
    {"NF-e", "NotaFiscal", "", nullptr, 14, Qt::AlignLeft},
    {"EMISSÃO", "DataDeEmissao", "dd/mm/yyyy", nullptr, 14, Qt::AlignLeft},
    {"PREVISÃO", "PrevisaoDeEntrega", "dd/mm/yyyy", nullptr, 14, Qt::AlignLeft},
    {"CIDADE DESTINO", "Cidade", "", nullptr, 30, Qt::AlignLeft},
    {"UF", "Uf", "", nullptr, 6, Qt::AlignLeft},
    {"OCORRÊNCIA", "DescricaoOcorrencia", "", nullptr, 30, Qt::AlignLeft},
    {"HISTÓRICO", "Historico", "", nullptr, 30, Qt::AlignLeft},
    {"LANCTO OCO", "DataDeLancamento", "dd/mm/yyyy", nullptr, 14, Qt::AlignLeft},
    {"SOL", "Sol", "", nullptr, 7, Qt::AlignLeft},
    {"D/A", "Atraso", "", nullptr, 10, Qt::AlignRight},
};

QString textoDoCampo(const print::RowSource *r, const char *campo, const char *formato)
{
    if (!r)
        return {};
    const QVariant v = r->value(QLatin1String(campo));
    if (*formato) {
        const QDateTime d = momentoDe(v);
        return d.isValid() ? text::formatDateTime(QString::fromLatin1(formato), d) : QString();
    }
    return v.toString().trimmed();
}

// The text cut to the column, as a field of fixed size prints it.
QString cabeNaColuna(const QString &texto, const print::FontSpec &f, double larguraMm)
{
    // Measured with the same resolved family, size and weight that the item prints with; otherwise
    // the cut would not match the column.
    QFont fonte(print::resolveFontFamily(f.family));
    fonte.setPointSizeF(f.pointSize);
    fonte.setBold(f.bold);
    // measured in points: a device of 72 dots per inch
    static const QImage medida = [] {
        // Built once, on the first call. At 72 dots per inch one pixel is about one point, so the
        // advance below can be compared with a width in points.
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(int(72 / 0.0254));
        i.setDotsPerMeterY(int(72 / 0.0254));
        return i;
    }();
    const QFontMetricsF m(fonte, &medida);
    // Millimetres to points: the 39 mm usable in a 40 mm column are about 110.6 points.
    const double pontos = larguraMm * 72.0 / 25.4;
    QString t = texto;
    // Drops one character at a time from the end and measures again, since the letters differ in
    // width. Text that fits is returned unchanged.
    while (!t.isEmpty() && m.horizontalAdvance(t) > pontos)
        t.chop(1);
    return t;
}

} // namespace

// Only lays the report out; the row values are fetched later by the expressions and by
// beforePrint. linhas is kept as a plain pointer and must stay alive until the report has been
// prepared, while the values of c are copied in here.
std::unique_ptr<print::Report> relatorioGrafico(const CabecalhoDoGrafico &c, print::RowSource *linhas)
{
    using print::ReportItem;
    auto r = std::make_unique<print::Report>();
    r->setup = print::PageSetup::a4(true);
    r->setup.title = QStringLiteral("Conhecimentos Aguardando Entrega");
    r->setData(linhas);
    print::FontSpec negrito8;
    negrito8.pointSize = 8;
    negrito8.bold = true;
    print::FontSpec titulo = negrito8;
    titulo.pointSize = 10;
    print::FontSpec negrito6 = negrito8;
    negrito6.pointSize = 6;

    print::Band &h = r->columnHeader;
    h.enabled = true;
    h.heightMm = 34;
    // Adds a label 4 mm high to the column header band. The alignment lines that follow some calls
    // act on the last item, so each must stay directly after its own call.
    const auto rotulo = [&](const char *nome, double x, double y, double w, const QString &texto, const print::FontSpec &f) {
        h.items.append(ReportItem::label(QLatin1String(nome), QRectF(x, y, w, 4), texto, f));
    };
    rotulo("QRLabel_Empresa", 0, 0, 150, c.empresa.trimmed(), negrito8);
    rotulo("QRLabel_Endereco", 0, 4, 150, c.endereco, negrito8);
    rotulo("QRLabel_Cidade", 0, 8, 150, c.cidade, negrito8);
    rotulo("QRLabel_Filial", 0, 13, 90, QString::fromUtf8("Filial Emissão - ") + c.filial, negrito8);
    rotulo("QRLabel_Destino", 90, 13, 90, QStringLiteral("Filial Destino - ") + c.destino, negrito8);
    rotulo("QRLabel_Periodo", 0, 17, 90,
           QString::fromUtf8("Período de - ") + text::dateToStr(c.inicio) + QString::fromUtf8(" até - ") + text::dateToStr(c.fim),
           negrito8);
    rotulo("QRLabel_Ordem", 90, 17, 90, QString::fromUtf8("Ordem de Saída - ") + c.ordem, negrito8);
    rotulo("QRLabel_Tipo", 180, 17, 97, QString::fromUtf8("Tipo de Relatório - ") + c.tipoDeRelatorio, negrito8);
    rotulo("QRLabel_Impresso", 200, 0, 77, QStringLiteral("Impresso em ") + text::dateTimeToStr(c.impressoEm), negrito8);
    h.items.last().align = Qt::AlignRight | Qt::AlignTop;
    rotulo("QRLabel_Titulo", 0, 22, 277, QStringLiteral("CONHECIMENTOS AGUARDANDO ENTREGA"), titulo);
    h.items.last().align = Qt::AlignHCenter | Qt::AlignTop;
    h.items.append(ReportItem::box(QRectF(0, 28, 277, 5)));
    double x = 0;
    // Walks the same table and widths as the detail loop below, which keeps the headings over
    // their columns. The half millimetre at each side keeps text off the vertical rules.
    for (const ColunaDoGrafico &k : kColunasDoGrafico) {
        h.items.append(ReportItem::label(QStringLiteral("QRLabel_") + QLatin1String(k.campo), QRectF(x + 0.5, 29, k.largura - 1, 3.5),
                                         QString::fromUtf8(k.titulo), negrito6));
        x += k.largura;
    }

    print::Band &d = r->detail;
    d.heightMm = 3.5;
    x = 0;
    // Left edge of the grid; the loop then adds the right edge of each column. The rules are as
    // tall as the band, so consecutive rows join into unbroken lines.
    d.items.append(ReportItem::line(QRectF(0, 0, 0, 3.5)));
    for (const ColunaDoGrafico &k : kColunasDoGrafico) {
        ReportItem item = ReportItem::label(QStringLiteral("QRDBText_") + QLatin1String(k.campo), QRectF(x + 0.5, 0.3, k.largura - 1, 3),
                                            QString(), negrito6);
        item.kind = ReportItem::Kind::Expression;
        // Copied for the lambda, which runs after this function has returned. The pointers refer
        // to string literals of the static table and therefore remain valid.
        const char *campo = k.campo, *formato = k.formato, *segundo = k.titulo2;
        const double largura = k.largura - 1;
        item.expression = [campo, formato, segundo, largura, negrito6](const print::RowSource *row) {
            QString t = textoDoCampo(row, campo, formato);
            if (segundo)
                t += u' ' + textoDoCampo(row, segundo, "");
            return cabeNaColuna(t, negrito6, largura);
        };
        item.align = k.alinhamento | Qt::AlignTop;
        d.items.append(item);
        x += k.largura;
        d.items.append(ReportItem::line(QRectF(x, 0, 0, 3.5)));
    }
    const QDate servidor = c.dataDoServidor;
    // Colours the row about to print. Each branch sets a colour outright instead of only switching
    // to red, so no row depends on what the one before it left behind.
    d.beforePrint = [linhas, servidor](print::Band &b) {
        const QVariant atraso = linhas ? linhas->value(QStringLiteral("Atraso")) : QVariant();
        const bool tarde = atrasado(atraso);
        for (print::ReportItem &i : b.items) {
            if (i.kind != ReportItem::Kind::Expression)
                continue;
            if (i.name == QLatin1String("QRDBText_Atraso")) {
                i.font.color = Qt::red;
                // Replaced for each row with that row's flag captured by value: the D/A text is
                // blanked unless atrasado accepted the value.
                i.onPrint = [tarde](QString &t, bool &) {
                    if (!tarde)
                        t.clear();
                };
            } else if (i.name == QLatin1String("QRDBText_PrevisaoDeEntrega")) {
                // The forecast has its own test against the server's day and does not look at
                // tarde, so this cell can differ in colour from the rest of its row.
                i.font.color = previsaoVencida(linhas->value(QStringLiteral("PrevisaoDeEntrega")), servidor) ? Qt::red : Qt::black;
            } else {
                i.font.color = tarde ? Qt::red : Qt::black;
            }
        }
        return true;
    };
    r->summary.enabled = true;
    r->summary.heightMm = 1;
    // Closes the bottom of the grid across the full 277 mm.
    r->summary.items.append(ReportItem::line(QRectF(0, 0, 277, 0)));
    return r;
}

// Cells keep their type: dates go in as date-times, the delay as an integer, the rest as trimmed
// text. Each branch appends exactly one value, empty where there is none, since a skipped cell
// would shift the rest of the row under the wrong titles.
office::Sheet planilha(const data::DataPacket &p)
{
    struct Coluna {
        const char *titulo, *campo;
    };
    static const Coluna colunas[] = {{"Remetente", "RazaoSocialRem"},   {"Destinatário", "RazaoSocialDes"},
                                     {"Origem", "FilialOrigem"},        {"Sigla", "Sigla"},
                                     {"CT-e", "Conhecimento"},          {"NF-e", "NotaFiscal"},
                                     {"Emissão", "DataDeEmissao"},      {"Previsão", "PrevisaoDeEntrega"},
                                     {"Cidade Destino", "Cidade"},      {"Uf", "Uf"},
                                     {"Ocorrência", "DescricaoOcorrencia"}, {"Histórico", "Historico"},
                                     {"Lancto Oco", "DataDeLancamento"}, {"D/A", "Atraso"}};
    office::Sheet s;
    for (const Coluna &c : colunas)
        s.columns.append({QString::fromUtf8(c.titulo), 0, QString()});
    for (const data::Row &r : p.rows) {
        QList<QVariant> linha;
        for (const Coluna &c : colunas) {
            const QVariant v = valorDaLinha(p, r, c.campo);
            const QString campo = QLatin1String(c.campo);
            if (campo == QLatin1String("DataDeEmissao") || campo == QLatin1String("PrevisaoDeEntrega")
                || campo == QLatin1String("DataDeLancamento")) {
                // Converted through momentoDe because the engine may deliver a computed date as
                // text, which would otherwise land in the sheet as a string.
                const QDateTime d = momentoDe(v);
                linha.append(d.isValid() ? QVariant(d) : QVariant());
            } else if (campo == QLatin1String("Atraso")) {
                linha.append(v.isNull() || !v.isValid() ? QVariant() : QVariant(v.toInt()));
            } else {
                linha.append(v.isNull() ? QVariant() : QVariant(v.toString().trimmed()));
            }
        }
        s.rows.append(linha);
    }
    return s;
}

// Only joins folder and name, without touching the disk. The name is fixed, so the same folder
// leads to the same file each time.
QString arquivoDaPlanilha(const QString &pasta) { return QDir(pasta).filePath(QStringLiteral("CT-e_AguardandoEntrega.xlsx")); }

// Shows the path with the platform's own separators; the \r inside the text breaks it into two
// lines.
QString mensagemDaPlanilha(const QString &arquivo)
{
    return QStringLiteral("A Planilha ") + QDir::toNativeSeparators(arquivo)
           + QString::fromUtf8(" pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar.");
}

} // namespace cv::delivery::aguardando
