/*
 * Turns the criteria into a query text with its parameters, and the rows of that query into
 * printed pages. The two public functions share no state: a caller runs the selection between them
 * and hands the packet over. They are still tied together, because the page code reads columns by
 * name and forms its groups from neighbouring rows, so it depends on the columns and the order of
 * the query. The drawing keeps a line counter, L, and a row index, i, which advance separately so
 * that a group can continue on the next page.
 */
#include "collection/screens/RelatorioDeDespesas.h"

#include "collection/Consultas.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/Formatacao.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"

#include <QSet>

namespace cv::collection::screens {

namespace {

// Codes and invoice numbers go as text, so 00001234 keeps its zeros.
data::Param textoDasDespesas(const char *nome, const QString &valor) { return {QLatin1String(nome), valor, data::FieldType::String}; }

// A null date prints as blank, and the time of day is dropped.
QString diaDasDespesas(const QVariant &v) { return v.isNull() ? QString() : text::dateToStr(v.toDateTime().date()); }

// The columns of the selection by name, read once.
struct ColunasDasDespesas {
    // Positions are looked up once by the constructor, so the loops below do not search by name
    // for each row. A column renamed in the query must be renamed here too.
    int empresa, fatura, serie, ordem, descricao, dataDaOcorrencia, credito, processamento, despesa, outras, iof, razao, rejeicao1,
        valor, saldo, vencimento, liquidacao, situacao;
    explicit ColunasDasDespesas(const data::DataPacket &p)
    {
        const auto i = [&](const char *n) { return p.indexOf(QLatin1String(n)); };
        empresa = i("Empresa");
        fatura = i("Fatura");
        serie = i("SerieDaFatura");
        ordem = i("Ordem");
        descricao = i("DescricaoDaOcorrenciaRemessa");
        dataDaOcorrencia = i("DataDaOcorrencia");
        credito = i("DebitoCreditoEmConta");
        processamento = i("DataDeProcessamento");
        despesa = i("ValorDaDespesa");
        outras = i("OutrasDespesas");
        iof = i("Iof");
        razao = i("RazaoSocial");
        rejeicao1 = i("DescricaoRejeicao1");
        valor = i("ValorDaDuplicata");
        saldo = i("Saldo");
        vencimento = i("Vencimento");
        liquidacao = i("Liquidacao");
        situacao = i("SituacaoDaDuplicata");
    }
};

const QString &titulosDaDuplicata()
{
    // The blanks inside the two caption texts place each word over its column. Moving a column in
    // relatorioDasDespesas means moving its caption here by hand.
    static const QString t = QString::fromUtf8(
        "EMP  FATURA SER ORDEM   RAZÃO SOCIAL                    VENCIM        LIQUID       SIT                        "
        "                                                       VALOR       SALDO");
    return t;
}

const QString &titulosDaOcorrencia()
{
    static const QString t = QString::fromUtf8(
        "                DESCRICAO OCORRENCIA                    DT PROCESSAM  DT OCORREN   DT CREDITO   MOTIVO REJEIÇA"
        "O                                                                DESPESA");
    return t;
}

} // namespace

SelecaoDasDespesas selecaoDasDespesas(const CriteriosDasDespesas &c)
{
    namespace q = consultas;
    // P0, P1 and P2 belong to the base query; the clauses added below bring named parameters of
    // their own. Text and parameter are added in the same branch, so that the two stay matched.
    SelecaoDasDespesas s{QString::fromLatin1(q::DespesasBancarias),
                         {textoDasDespesas("P0", QStringLiteral("RETORNO")), textoDasDespesas("P1", QStringLiteral("REMESSA")),
                          textoDasDespesas("P2", c.banco), textoDasDespesas("Empresa", c.empresa)}};
    // The two searches exclude each other: with an invoice range the dates in the criteria are not
    // used, and with a period the invoice numbers are not.
    if (c.pesquisa == PesquisaDasDespesas::Fatura) {
        s.sql += QLatin1String(q::DespesasPorFatura);
        s.params << textoDasDespesas("FaturaInicial", c.faturaInicial) << textoDasDespesas("FaturaFinal", c.faturaFinal);
    } else {
        s.sql += QLatin1String(c.todas ? q::DespesasPorPeriodo : q::DespesasDaOcorrenciaPorPeriodo);
        s.params += shell::parametrosDoPeriodo(c.inicio, c.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    }
    if (!c.todas) {
        s.sql += QLatin1String(q::DespesasDaOcorrencia);
        s.params << textoDasDespesas("Ocorrencia", c.ocorrencia);
    }
    if (c.somenteDespesas)
        s.sql += QLatin1String(q::SomenteDespesas);
    // Must come last, after the filters. relatorioDasDespesas compares a row with the one before
    // it, so the rows of one duplicata have to arrive together.
    s.sql += QLatin1String(q::DespesasOrdem);
    return s;
}

print::PageDocument relatorioDasDespesas(const data::DataPacket &linhas, const CriteriosDasDespesas &cr, const ContaDasDespesas &conta,
                                         const QDateTime &agora)
{
    print::PageDocument doc;
    doc.setup = print::PageSetup::a4(true);
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = QString::fromUtf8("RELATÓRIO DE REMESSA, RETORNO e DESPESAS BANCÁRIA");
    print::Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);
    // The font is set again at each page head, which also covers the body lines that follow it.
    const auto fonte = [&] {
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineTamanhoDaFonte(7);
        imp.DefineCorDaFonte(Qt::black);
    };
    const auto valor = [&](double v, int linha, double coluna) { imp.ImprimeValor(QStringLiteral("#,##0.00"), 9, linha, coluna, v); };
    int pagina = 0;
    const auto cabecalho = [&] {
        ++pagina;
        fonte();
        imp.LinhaHorizontal(true, 1, 4, 282);
        imp.Imprime(text::dateTimeToStr(agora), 2, 4);
        imp.ImprimeNegrito(QString::fromUtf8("RELATÓRIO DE OCORRENCIA E DESPESAS BANCÁRIAS"), 2, 110);
        imp.Imprime(QStringLiteral("PAGINA ") + text::formatFloat(u"0", pagina), 2, 270);
        imp.Imprime(QStringLiteral("BANCO ") + conta.banco.trimmed() + u'-' + conta.digito.trimmed() + u' ' + conta.nome.trimmed() +
                        QStringLiteral(" / CONTA CORRENTE ") + conta.descricao.trimmed(),
                    3, 4);
        // With a single occurrence its name stands in the head, on the same line as the period or
        // the invoice range; the body then leaves the description out.
        if (!cr.todas)
            imp.Imprime(QString::fromUtf8("OCORRÊNCIA ") + conta.ocorrencia.trimmed() + u'-' + conta.descricaoDaOcorrencia.left(40), 4, 4);
        if (cr.pesquisa == PesquisaDasDespesas::Periodo)
            imp.Imprime(QString::fromUtf8("Período de ") + text::dateToStr(cr.inicio) + QString::fromUtf8(" até ") + text::dateToStr(cr.fim),
                        4, 116);
        else
            imp.Imprime(QStringLiteral("Fatura de ") + cr.faturaInicial + QString::fromUtf8(" até ") + cr.faturaFinal, 4, 120);
        imp.LinhaHorizontal(true, 5, 4, 282);
        imp.Imprime(titulosDaDuplicata(), 6, 4);
        imp.LinhaHorizontal(true, 7, 4, 282);
        imp.Imprime(titulosDaOcorrencia(), 8, 4);
        imp.LinhaHorizontal(true, 9, 4, 282);
    };

    const ColunasDasDespesas k(linhas);
    // The key that tells one duplicata from the next. Company and series are part of it, so equal
    // invoice numbers of two series stay apart.
    const auto duplicata = [&](const data::Row &r) {
        return QStringList{r.value(k.empresa).toString(), r.value(k.fatura).toString(), r.value(k.serie).toString(),
                           r.value(k.ordem).toString()};
    };
    double totalDasDuplicatas = 0, totalDasDespesas = 0, totalDasOutras = 0, totalDoIof = 0;
    QSet<QStringList> somadas;
    // Drawn before the loop, so an empty selection still gives one page, with the head and a
    // summary of zeros.
    cabecalho();
    int L = 11;
    const int n = int(linhas.rows.size());
    int i = 0;
    while (i < n) {
        // one duplicata's rows: the invoice, the series and the instalment together
        const QStringList grupo = duplicata(linhas.rows[i]);
        const data::Row &d = linhas.rows[i];
        imp.Imprime(d.value(k.empresa).toString() + u'-' + d.value(k.fatura).toString().trimmed() + u'-' +
                        d.value(k.serie).toString().trimmed() + u' ' + d.value(k.ordem).toString().trimmed() + u' ' +
                        d.value(k.razao).toString().left(30),
                    L, 4);
        imp.Imprime(diaDasDespesas(d.value(k.vencimento)), L, 90);
        if (!d.value(k.liquidacao).isNull())
            imp.Imprime(diaDasDespesas(d.value(k.liquidacao)), L, 110);
        imp.Imprime(d.value(k.situacao).toString(), L, 130);
        valor(d.value(k.valor).toDouble(), L, 250);
        valor(d.value(k.saldo).toDouble(), L, 267);
        ++L;
        while (L <= 50 && i < n && duplicata(linhas.rows[i]) == grupo) {
            const data::Row &r = linhas.rows[i];
            if (cr.todas)
                imp.Imprime(shell::MaiusculasAZ(r.value(k.descricao).toString().left(50)), L, 29);
            imp.Imprime(diaDasDespesas(r.value(k.processamento)), L, 90);
            imp.Imprime(diaDasDespesas(r.value(k.dataDaOcorrencia)), L, 110);
            imp.Imprime(diaDasDespesas(r.value(k.credito)), L, 130);
            imp.Imprime(r.value(k.rejeicao1).toString().left(73), L, 150);
            const double despesa = r.value(k.despesa).toDouble(), outras = r.value(k.outras).toDouble(), iof = r.value(k.iof).toDouble();
            // The line shows the sum, while the parts are totalled apart for the summary: 2.50,
            // 1.00 and 0.38 print as 3.88 and go to three totals.
            valor(despesa + outras + iof, L, 267);
            totalDasDespesas += despesa;
            totalDasOutras += outras;
            totalDoIof += iof;
            // a duplicata counts once, however many occurrences it had
            if (!somadas.contains(grupo)) {
                somadas.insert(grupo);
                // The set lasts for the whole report, so a group resumed after a page break does
                // not add its value again: 500.00 with four occurrences on two pages adds 500.00.
                totalDasDuplicatas += r.value(k.valor).toDouble();
            }
            ++L;
            ++i;
        }
        // A blank line closes a finished group. A group cut by the page end gets none, since its
        // next row is still pending.
        if (i >= n || duplicata(linhas.rows[i]) != grupo)
            ++L;
        // With no rows left the page is not turned here; the test for the summary decides that.
        if (i < n && L > 50) {
            imp.NovaPagina();
            cabecalho();
            L = 11;
        }
    }

    // the eight lines of the summary below the last body line, or on a page of their own
    if (L + 7 > 51) {
        imp.NovaPagina();
        cabecalho();
        L = 11;
    }
    imp.LinhaHorizontal(true, L, 4, 85);
    imp.Imprime(QStringLiteral("RESUMO: "), L + 1, 4);
    // The loop prints these four from L + 2 to L + 5, which leaves L + 6 for the rule and L + 7
    // for the total. A fifth entry would need both moved and the page test above widened.
    const struct {
        const char *texto;
        double valor;
    } resumo[] = {{"Valor Total Duplicata       : ", totalDasDuplicatas},
                  {"Despesas de Cobrança        : ", totalDasDespesas},
                  {"Outras Despesas de Cobrança : ", totalDasOutras},
                  {"IOF                         : ", totalDoIof}};
    int l = L + 2;
    for (const auto &[texto, v] : resumo) {
        imp.Imprime(QString::fromUtf8(texto), l, 4);
        valor(v, l, 70);
        ++l;
    }
    imp.LinhaHorizontal(true, L + 6, 4, 85);
    imp.Imprime(QStringLiteral("Total Geral de Despesas     : "), L + 7, 4);
    // Adds the expenses alone; the value of the duplicatas is not part of it.
    valor(totalDoIof + totalDasDespesas + totalDasOutras, L + 7, 70);
    return doc;
}

} // namespace cv::collection::screens
