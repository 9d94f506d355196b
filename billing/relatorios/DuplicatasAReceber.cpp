/*
 * Turns the report's criteria into SQL with named parameters, and turns the rows fetched with it
 * into printed pages or a spreadsheet. Nothing here opens a connection: the caller runs the two
 * selections and supplies the lookups for portador and phone as functions. The sort order in the
 * SQL and the grouping on the page both come from the same quebra text and must agree, because the
 * drawing starts a group whenever the key differs from that of the row before. The drawing keeps
 * its position in m_L, the next line to print, and each section takes over where the last one left
 * it.
 */
#include "billing/relatorios/DuplicatasAReceber.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/Report.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/PlanilhaDasLinhas.h"

#include <QDir>

namespace cv::billing::relatorios {

namespace c = consultas;

namespace {

const QString todasAsSituacoes = QStringLiteral("TODAS AS SITUACOES");

// Adds one date condition and the parameters it names. With nome "Vencimento" and only a start
// date, it gives "(CtaRecDup.Vencimento >= :VencimentoIni)" and the single parameter
// VencimentoIni. Two invalid dates add nothing.
void periodoDoReceber(QStringList &condicoes, data::Params &params, const PeriodoDoReceber &p, const char *coluna, const char *nome)
{
    const QString col = QLatin1String(coluna), ini = QLatin1String(nome) + QLatin1String("Ini"), fim = QLatin1String(nome) + QLatin1String("Fim");
    if (p.inicio.isValid() && p.fim.isValid())
        condicoes << u'(' + col + QStringLiteral(" between :") + ini + QStringLiteral(" And :") + fim + u')';
    else if (p.inicio.isValid())
        condicoes << u'(' + col + QStringLiteral(" >= :") + ini + u')';
    else if (p.fim.isValid())
        condicoes << u'(' + col + QStringLiteral(" <= :") + fim + u')';
    // The same validity tests as above, so a parameter is present exactly when the condition names
    // it.
    if (p.inicio.isValid())
        params.append({ini, shell::inicioDoDia(p.inicio), data::FieldType::DateTime});
    // The column is compared as a date with time, so the end has to be the end of the day; at
    // midnight, entries later on the last day would be left out.
    if (p.fim.isValid())
        params.append({fim, shell::fimDoDia(p.fim), data::FieldType::DateTime});
}

// The rows must arrive sorted by the column that DesenhoDoReceber groups by, or one group would be
// printed in several pieces. A new break needs an entry in both places.
const char *ordemDoReceber(const QString &quebra)
{
    if (quebra == QString::fromUtf8("EMISSÃO"))
        return c::ReceberPorEmissao;
    if (quebra == QLatin1String("VENCIMENTO"))
        return c::ReceberPorVencimento;
    if (quebra == QString::fromUtf8("LIQUIDAÇÃO"))
        return c::ReceberPorLiquidacao;
    if (quebra == QLatin1String("FATURA"))
        return c::ReceberPorFatura;
    if (quebra == QLatin1String("PORTADOR"))
        return c::ReceberPorPortador;
    // Takes "CLIENTE" and any text not listed above.
    return c::ReceberPorCliente;
}

} // namespace

// Conditions go into w and their parameters into p side by side, and an empty criterion adds to
// neither. The order of the conditions has no effect on the result, as they are joined with And.
Selecao selecaoDoReceber(const CriteriosDoReceber &cr)
{
    QStringList w;
    data::Params p;
    if (!cr.empresa.isEmpty()) {
        w << QLatin1String(c::ReceberDaEmpresa);
        p.append({QStringLiteral("Empresa"), cr.empresa});
    }
    if (!cr.filial.isEmpty()) {
        // the invoice series is one letter and the branch code
        if (!cr.serie.isEmpty()) {
            w << QLatin1String(c::ReceberDaSerieDaFilial);
            // With a series chosen the value is exact: the letter of series "A01" and branch "02"
            // give "A02".
            p.append({QStringLiteral("SerieDaFilial"), cr.serie.left(1) + cr.filial});
        } else {
            w << QLatin1String(c::ReceberDaFilial);
            // Without a series the letter stays open: branch "02" gives "%02", which matches that
            // branch under whatever letter.
            p.append({QStringLiteral("SerieDaFilial"), u'%' + cr.filial});
        }
    }
    if (!cr.portador.isEmpty()) {
        w << QLatin1String(c::ReceberDoPortador);
        p.append({QStringLiteral("Portador"), cr.portador});
    }
    periodoDoReceber(w, p, cr.emissao, "CtaRec.Emissao", "Emissao");
    periodoDoReceber(w, p, cr.vencimento, "CtaRecDup.Vencimento", "Vencimento");
    periodoDoReceber(w, p, cr.liquidacao, "CtaRecDup.Liquidacao", "Liquidacao");
    const QString situacao = cr.situacao.trimmed();
    // "TODAS AS SITUACOES" adds no condition, and the combined entry has a clause without a
    // parameter. Other text, typed text included, is sent as the situation itself, so one that
    // doesn't exist finds no rows.
    if (situacao != todasAsSituacoes) {
        if (situacao == QLatin1String("ATIVA & BAIXADA")) {
            w << QLatin1String(c::ReceberAtivasEBaixadas);
        } else {
            w << QLatin1String(c::ReceberNaSituacao);
            p.append({QStringLiteral("SituacaoDaFatura"), situacao});
        }
    }
    if (!cr.serie.isEmpty()) {
        w << QLatin1String(c::ReceberDaSerie);
        p.append({QStringLiteral("SerieDaFatura"), cr.serie});
    }
    if (!cr.todosOsClientes) {
        if (cr.baseDoCnpj) {
            w << QLatin1String(c::ReceberDaBaseDoCnpj);
            // The first ten characters of a CNPJ written with its dots are the base shared by the
            // establishments of one company: 12.345.678/0001-95 becomes "12.345.678%".
            p.append({QStringLiteral("Cnpj"), cr.cnpj.left(10) + u'%'});
        } else {
            w << QLatin1String(c::ReceberDoCnpj);
            p.append({QStringLiteral("Cnpj"), cr.cnpj});
        }
    }
    // This condition is added for any criteria, so the list is never empty and the "Where " below
    // always has something after it.
    w << QLatin1String(c::ReceberSemRecebimentos);
    // No blank is put before "Where" or after the last condition, so the constants on either side
    // must bring their own.
    return {QLatin1String(c::DuplicatasAReceber) + QStringLiteral("Where ") + w.join(QStringLiteral(" And ")) +
                QLatin1String(c::ReceberAgrupado) + QLatin1String(ordemDoReceber(cr.quebra)),
            p};
}

// Only branch and company narrow the pre-invoices; dates, client, portador, situation and series
// have no effect on them.
Selecao selecaoDasPreFaturas(const CriteriosDoReceber &cr)
{
    Selecao s{QLatin1String(c::PreFaturas), {}};
    if (!cr.filial.isEmpty()) {
        s.sql += QLatin1String(c::PreFaturasDaFilial);
        // Pre-invoice series start with "P", so branch "02" gives "P02", and without a branch "P%"
        // takes them all.
        s.params.append({QStringLiteral("SerieDaFatura"), u'P' + cr.filial});
    } else {
        s.sql += QLatin1String(c::PreFaturasDeTodas);
        s.params.append({QStringLiteral("SerieDaFatura"), QStringLiteral("P%")});
    }
    if (!cr.empresa.isEmpty()) {
        s.sql += QLatin1String(c::PreFaturasDaEmpresa);
        s.params.append({QStringLiteral("Empresa"), cr.empresa});
    }
    s.sql += QLatin1String(c::PreFaturasOrdem);
    return s;
}

namespace {

constexpr int limiteDoReceber = 66;
const QString reguaDoReceber(105, u'-');

// Draws one report and is then done: totals, page number and position start from the field
// defaults and are not reset. It keeps references to the rows, criteria and lookups, so these must
// outlive the call to desenha.
class DesenhoDoReceber {
public:
    DesenhoDoReceber(const data::DataPacket &linhas, const data::DataPacket &pre, const CriteriosDoReceber &c, const QDate &hoje,
                     const QString &razao, const FontesDoReceber &f)
        : m_l(linhas), m_pre(pre), m_c(c), m_hoje(hoje), m_razao(razao), m_f(f)
    {
        m_doc.setup = print::PageSetup::a4();
        m_doc.setup.marginsMm = {0, 0, 0, 0};
        m_doc.setup.title = QString::fromUtf8("Relatório de Duplicatas a Receber");
        const QString q = c.quebra;
        // Maps the screen's text to the column to group by. "CLIENTE" and "FATURA" give an empty
        // name, which means no groups and a single subtotal at the end.
        m_quebra = q == QString::fromUtf8("EMISSÃO")      ? QStringLiteral("Emissao")
                   : q == QLatin1String("VENCIMENTO")     ? QStringLiteral("Vencimento")
                   : q == QString::fromUtf8("LIQUIDAÇÃO") ? QStringLiteral("Liquidacao")
                   : q == QLatin1String("PORTADOR")       ? QStringLiteral("Portador")
                                                          : QString();
        m_porPortador = q == QLatin1String("PORTADOR");
    }

    // Prints the rows group by group, then the totals, the pre-invoices and the count. m_imp draws
    // on the local canvas, so the private methods can draw only while this one runs.
    print::PageDocument desenha()
    {
        print::Canvas canvas(m_doc);
        m_imp.DefineSistema(&canvas);
        const int iValorFat = m_l.indexOf(QStringLiteral("ValorDaFatura")), iValor = m_l.indexOf(QStringLiteral("Valor"));
        const int iQuebra = m_quebra.isEmpty() ? -1 : m_l.indexOf(m_quebra);
        for (int i = 0; i < m_l.rows.size(); ++i) {
            // The heading waits for a row to print under it. The flag starts true, which gives the
            // first page its heading by the same route as the later ones.
            if (m_cabecalhoPendente)
                cabecalho();
            if (iQuebra >= 0) {
                const QString valorDoGrupo = textoDoGrupo(i, iQuebra);
                // The column name in front keeps the key from being empty. A first row without a
                // date has the key "Liquidacao ", which still differs from the empty m_chave and
                // opens a group.
                const QString chave = m_quebra + u' ' + valorDoGrupo;
                if (chave != m_chave) {
                    // Closes the previous group before its code, description and sums are
                    // overwritten below. The count is zero only before the first group, which has
                    // nothing to close.
                    if (m_linhasNoGrupo > 0) {
                        resumeOPortador();
                        subTotal();
                        // Passes the subtotal line and leaves one blank line before the next
                        // group.
                        m_L += 2;
                    }
                    m_chave = chave;
                    m_codigoDoGrupo = valorDoGrupo.trimmed();
                    m_grupoFat = m_grupoValor = 0;
                    m_linhasNoGrupo = 0;
                    forte();
                    m_imp.Imprime(valorDoGrupo, m_L, 7);
                    if (m_porPortador) {
                        // Looked up once for each group and kept, because the summary at the end
                        // needs it again. The lookup may be absent, and the description is then
                        // empty.
                        m_descricaoDoGrupo = m_f.descricaoDoPortador ? m_f.descricaoDoPortador(m_codigoDoGrupo).trimmed() : QString();
                        m_imp.Imprime(u'-' + m_descricaoDoGrupo, m_L, 12);
                    }
                    ++m_L;
                }
            }
            linhaDaFatura(i);
            // Null amounts count as 0 in the sums.
            const double fat = m_l.rows[i].value(iValorFat).toDouble(), valor = m_l.rows[i].value(iValor).toDouble();
            m_grupoFat += fat;
            m_grupoValor += valor;
            m_totalFat += fat;
            m_totalValor += valor;
            ++m_linhasNoGrupo;
            ++m_L;
            if (m_f.avanca)
                m_f.avanca();
            if (m_L > limiteDoReceber)
                novaPagina(false);
        }
        // The loop closes a group only when the next one begins, so the last one is closed here.
        if (m_porPortador && m_linhasNoGrupo > 0)
            resumeOPortador();
        // Without grouping, the group sums were never reset, so this line shows the same amounts
        // as "Acumulado" below.
        subTotal();
        forte();
        m_imp.Imprime(QStringLiteral("Acumulado"), m_L + 1, 7);
        dinheiro(m_totalFat, m_L + 1, 156);
        dinheiro(m_totalValor, m_L + 1, 181);
        simples();
        m_imp.Imprime(reguaDoReceber, m_L + 2, 7);
        m_L += 2;
        preFaturas();
        simples();
        m_imp.Imprime(QStringLiteral("Quantidade de Duplicatas ") + QString::number(m_l.rows.size()), m_L + 1, 7);
        return m_doc;
    }

private:
    QString texto(int i, const char *campo) const { return m_l.rows[i].value(m_l.indexOf(QLatin1String(campo))).toString(); }
    static QString dataCurta(const QVariant &v) { return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yy")); }
    // a date groups by its day
    QString textoDoGrupo(int i, int col) const
    {
        const QVariant v = m_l.rows[i].value(col);
        if (m_porPortador)
            return v.toString();
        return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    }

    // Sets every font attribute and not just the weight, so the result doesn't depend on what was
    // printed before. The fixed-width font is what makes cuts by number of characters and the
    // 105-dash rule fit the columns.
    void simples()
    {
        m_imp.DefineFonte(QStringLiteral("Courier New"));
        m_imp.DefineTamanhoDaFonte(9);
        m_imp.DefineCorDaFonte(Qt::black);
        m_imp.Italico(false);
        m_imp.Negrito(false);
    }
    void forte()
    {
        simples();
        m_imp.Negrito(true);
    }
    // One mask and one width for all amounts, so rows, subtotals and totals line up when they are
    // given the same x.
    void dinheiro(double v, int linha, double x) { m_imp.ImprimeValor(QStringLiteral("###,##0.00"), 13, linha, x, v); }

    // The body passes false and leaves the heading to the next row; the listings after it pass
    // true, since nothing there looks at the pending flag.
    void novaPagina(bool comCabecalho)
    {
        m_imp.NovaPagina();
        m_L = 12;
        m_cabecalhoPendente = !comCabecalho;
        if (comCabecalho)
            cabecalho();
    }

    void cabecalho()
    {
        m_cabecalhoPendente = false;
        ++m_pagina;
        simples();
        m_imp.Imprime(reguaDoReceber, 1, 7);
        forte();
        m_imp.Imprime(m_razao, 2, 7);
        simples();
        m_imp.Imprime(QString::fromUtf8("Página"), 2, 188);
        m_imp.ImprimeValor(QStringLiteral("##0"), 3, 2, 199, m_pagina);
        forte();
        m_imp.Imprime(QString::fromUtf8("RELATÓRIO DE DUPLICATAS A RECEBER (") + m_c.situacao.trimmed() + QStringLiteral(") ORDENADO POR ") +
                          m_c.quebra,
                      3, 42);
        m_imp.Imprime(m_c.todosOsClientes ? QStringLiteral("TODOS OS CLIENTES") : m_c.cnpj.trimmed() + QStringLiteral(" - ") + m_c.razaoDoCliente.trimmed(),
                      4, 42);
        simples();
        const auto par = [&](int linha, const char *ini, const char *fim, const PeriodoDoReceber &p) {
            const auto d = [](const QDate &x) { return x.isValid() ? x.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
            m_imp.Imprime(QString::fromUtf8(ini) + d(p.inicio), linha, 7);
            m_imp.Imprime(QString::fromUtf8(fim) + d(p.fim), linha, 92);
        };
        par(5, "Emissão Inicial    : ", "Emissão Final      : ", m_c.emissao);
        par(6, "Vencimento Inicial : ", "Vencimento Final   : ", m_c.vencimento);
        par(7, "Liquidação Inicial : ", "Liquidação Final   : ", m_c.liquidacao);
        // Cut to 24 characters because the branch is printed on the same line from position 92.
        m_imp.Imprime(QStringLiteral("Portador           : ") +
                          (m_c.portador.isEmpty() ? QStringLiteral("TODOS OS PORTADORES") : m_c.itemDoPortador.left(24)),
                      8, 7);
        m_imp.Imprime(QStringLiteral("Filial             : ") + (m_c.filial.isEmpty() ? QStringLiteral("TODAS AS FILIAIS") : m_c.itemDaFilial), 8, 92);
        forte();
        m_imp.Imprime(QStringLiteral("Impresso em ") + m_hoje.toString(QStringLiteral("dd/MM/yyyy")), 8, 163);
        simples();
        m_imp.Imprime(reguaDoReceber, 9, 7);
        const bool telefone = m_c.telefoneNoLugarDaLiquidacao;
        QList<std::pair<const char *, int>> titulos{{"Razão Social", 7}, {"Ser Fatura", 50}, {"S", 75},       {"Emissão", 80},
                                                    {"Vencto", 97},      {telefone ? "Telefone" : "Liquid", 115}};
        // The phone starts at 115 and takes the room of these two columns. linhaDaFatura tests the
        // same flag, so titles and values must change together.
        if (!telefone)
            titulos << std::pair<const char *, int>{"D/A", 131} << std::pair<const char *, int>{"Por", 139};
        titulos << std::pair<const char *, int>{"Desconto", 147} << std::pair<const char *, int>{"ValorFat", 165}
                << std::pair<const char *, int>{"ValorLiq", 190};
        for (const auto &[t, x] : titulos)
            m_imp.Imprime(QString::fromUtf8(t), 10, x);
        m_imp.Imprime(reguaDoReceber, 11, 7);
        m_L = 12;
    }

    void linhaDaFatura(int i)
    {
        const data::Row &r = m_l.rows[i];
        const auto v = [&](const char *campo) { return r.value(m_l.indexOf(QLatin1String(campo))); };
        simples();
        m_imp.Imprime(texto(i, "RazaoSocial").left(21), m_L, 7);
        m_imp.Imprime(texto(i, "SerieDaFatura") + u' ' + texto(i, "Fatura"), m_L, 50);
        // This is the state of the single duplicata, such as "ABERTA" or "LIQUIDADA", and not the
        // invoice situation chosen on the screen. One letter is printed, while the whole word
        // decides the late days below.
        const QString situacao = texto(i, "SituacaoDaDuplicata").trimmed();
        m_imp.Imprime(situacao.left(1), m_L, 75);
        m_imp.Imprime(dataCurta(v("Emissao")), m_L, 79);
        forte();
        m_imp.Imprime(dataCurta(v("Vencimento")), m_L, 97);
        if (m_c.telefoneNoLugarDaLiquidacao) {
            const QString fone = m_f.telefoneDoCliente ? m_f.telefoneDoCliente(texto(i, "Cnpj").trimmed()) : QString();
            m_imp.Imprime(fone.left(15), m_L, 115);
        } else {
            m_imp.Imprime(dataCurta(v("Liquidacao")), m_L, 115);
            const QDate vencimento = v("Vencimento").toDateTime().date();
            // Days late: up to the server's date while open, up to the payment once settled. Due
            // on 01/03 and open on 11/03 gives 10. Payment on or before the due date gives zero or
            // less, and other states stay at 0; in these cases the column is left blank.
            qint64 dias = 0;
            if (situacao == QLatin1String("ABERTA"))
                dias = vencimento.daysTo(m_hoje);
            else if (situacao == QLatin1String("LIQUIDADA"))
                dias = vencimento.daysTo(v("Liquidacao").toDateTime().date());
            if (dias > 0 && vencimento.isValid())
                m_imp.ImprimeValor(QStringLiteral("##0"), 3, m_L, 131, double(dias));
            simples();
            m_imp.Imprime(texto(i, "Portador"), m_L, 139);
        }
        simples();
        dinheiro(v("Desconto").toDouble(), m_L, 137);
        forte();
        dinheiro(v("ValorDaFatura").toDouble(), m_L, 156);
        dinheiro(v("Valor").toDouble(), m_L, 181);
    }

    // Only prints: the caller moves m_L and clears the sums.
    void subTotal()
    {
        forte();
        m_imp.Imprime(QStringLiteral("Sub Total"), m_L, 7);
        dinheiro(m_grupoFat, m_L, 156);
        dinheiro(m_grupoValor, m_L, 181);
    }

    // Keeps the closing group's net total for the summary by portador. It must run while the code,
    // description and sum are still those of that group.
    void resumeOPortador()
    {
        if (m_porPortador)
            m_resumo.append({(m_codigoDoGrupo + u'-' + m_descricaoDoGrupo).trimmed(), m_grupoValor});
    }

    // the listings break pages as the body does, each new page under its heading
    void quebraNaListagem()
    {
        if (m_L > limiteDoReceber)
            novaPagina(true);
    }

    // Lists the pre-invoices and, when the break is by portador, follows them with the summary
    // that resumeOPortador has collected. On leaving, m_L is on the last line printed, and desenha
    // continues one below it.
    void preFaturas()
    {
        if (m_pre.rows.isEmpty())
            return;
        simples();
        m_imp.Imprime(reguaDoReceber, m_L, 7);
        m_imp.Imprime(QString::fromUtf8("LISTAGEM DE PRÉ-FATURAS"), m_L + 1, 78);
        m_imp.Imprime(reguaDoReceber, m_L + 2, 7);
        m_L += 3;
        if (m_L >= limiteDoReceber)
            novaPagina(true);
        double total = 0;
        const auto p = [&](const data::Row &r, const char *campo) { return r.value(m_pre.indexOf(QLatin1String(campo))); };
        for (const data::Row &r : m_pre.rows) {
            simples();
            m_imp.Imprime(p(r, "RazaoSocial").toString().left(21), m_L, 7);
            m_imp.Imprime(p(r, "SerieDaFatura").toString() + u' ' + p(r, "Fatura").toString(), m_L, 50);
            m_imp.Imprime(dataCurta(p(r, "Emissao")), m_L, 79);
            forte();
            m_imp.Imprime(dataCurta(p(r, "Vencimento")), m_L, 97);
            // The amount goes under the net column at 181; the column at 156 stays empty for
            // pre-invoices.
            dinheiro(p(r, "ValorDaFatura").toDouble(), m_L, 181);
            total += p(r, "ValorDaFatura").toDouble();
            ++m_L;
            quebraNaListagem();
        }
        simples();
        m_imp.Imprime(reguaDoReceber, m_L, 7);
        forte();
        dinheiro(total, m_L + 1, 181);
        m_L += 1;
        if (!m_porPortador)
            return;
        // Pre-invoices enter the summary as one more line, so its sum covers both kinds:
        // portadores with 1,000.00 and 500.00 and pre-invoices of 200.00 give 1,700.00.
        if (total > 0)
            m_resumo.append({QString::fromUtf8("PRÉ-FATURA"), total});
        if (m_resumo.isEmpty())
            return;
        simples();
        m_imp.Imprime(QStringLiteral("RESUMO GERAL"), m_L + 1, 78);
        m_imp.Imprime(reguaDoReceber, m_L + 2, 7);
        // The 92 blanks bring the line to 105 characters, 8 + 92 + 5, the length of the rule.
        m_imp.Imprime(QStringLiteral("PORTADOR") + QString(92, u' ') + QStringLiteral("TOTAL"), m_L + 3, 7);
        m_imp.Imprime(reguaDoReceber, m_L + 4, 7);
        m_L += 5;
        if (m_L >= limiteDoReceber)
            novaPagina(true);
        double soma = 0;
        for (const auto &[portador, valor] : m_resumo) {
            simples();
            m_imp.Imprime(portador, m_L, 7);
            forte();
            dinheiro(valor, m_L, 181);
            soma += valor;
            ++m_L;
            quebraNaListagem();
        }
        simples();
        m_imp.Imprime(reguaDoReceber, m_L, 7);
        forte();
        dinheiro(soma, m_L + 1, 181);
        m_L += 1;
    }

    // References and not copies; only the small values, the date and the company name, are copied.
    const data::DataPacket &m_l, &m_pre;
    const CriteriosDoReceber &m_c;
    QDate m_hoje;
    QString m_razao;
    const FontesDoReceber &m_f;
    print::PageDocument m_doc;
    shell::TImpressao m_imp;
    QString m_quebra, m_chave, m_codigoDoGrupo, m_descricaoDoGrupo;
    bool m_porPortador = false, m_cabecalhoPendente = true;
    // m_L is the next line to print and not the last one printed, except right after the totals
    // and listings, which leave it on their last line.
    int m_pagina = 0, m_L = 12, m_linhasNoGrupo = 0;
    double m_grupoFat = 0, m_grupoValor = 0, m_totalFat = 0, m_totalValor = 0;
    QList<std::pair<QString, double>> m_resumo;
};

} // namespace

print::PageDocument relatorioDoReceber(const data::DataPacket &linhas, const data::DataPacket &preFaturas, const CriteriosDoReceber &c,
                                       const QDate &dataDoServidor, const QString &razaoSocial, const FontesDoReceber &fontes)
{
    // The temporary lives until desenha has returned its document by value, so the references it
    // holds to the arguments stay valid throughout.
    return DesenhoDoReceber(linhas, preFaturas, c, dataDoServidor, razaoSocial, fontes).desenha();
}

office::Sheet planilhaDoReceber(const data::DataPacket &linhas)
{
    // Each entry gives the title, the field in the rows, the column width and, for some, a number
    // format. The position matters: the loop below finds the three date columns by the indexes 4,
    // 6 and 7, so a column put in before them shifts those numbers.
    static const shell::ColunaDaPlanilha colunas[] = {
        {"CNPJ", "Cnpj", 20},
        {"RAZÃO SOCIAL", "RazaoSocial", 40},
        {"FATURA", "Fatura", 10},
        {"SÉRIE", "SerieDaFatura", 6},
        {"EMISSÃO", "Emissao", 12, "dd/mm/yyyy"},
        {"STATUS", "SituacaoDaDuplicata", 12},
        {"VENCIMENTO", "Vencimento", 12, "dd/mm/yyyy"},
        {"LIQUIDAÇÃO", "Liquidacao", 12, "dd/mm/yyyy"},
        {"VALOR FATURA", "Debito", 14, "#,##0.00"},
        {"DESCONTO", "Desconto", 12, "#,##0.00"},
        {"RECEBIDO", "Valor", 14, "#,##0.00"},
    };
    // Takes the same rows as the printed report. Afterwards, date cells that came as text are
    // parsed as ISO dates, so "2024-03-05T00:00:00" becomes a real date the cell format can show,
    // and an empty text becomes an empty cell.
    office::Sheet s = shell::planilhaDasLinhas(linhas, colunas, QStringLiteral("Contas a Receber"));
    // grouped maxima of dates reach some engines as text: the cells stay dates
    for (QList<QVariant> &r : s.rows)
        for (int i : {4, 6, 7})
            if (r[i].typeId() == QMetaType::QString)
                r[i] = r[i].toString().isEmpty() ? QVariant() : QVariant(r[i].toDateTime());
    return s;
}

QString arquivoDaPlanilhaDoReceber() { return QDir(os::installFolder()).filePath(QStringLiteral("Contas a Receber.xlsx")); }

} // namespace cv::billing::relatorios
