/*
 * Builds the query for the open duplicatas and draws the rows it returns as an A4 document.
 * TelaDasAbertas decides the filters, the page heading and the layout of a row; QuebraDasAbertas
 * decides the sort order and the grouping, except for DoCliente, which ignores it.
 * selecaoDasAbertas gives the SQL with its parameters, semFaturasCanceladas thins the rows
 * fetched, and relatorioDasAbertas hands them to DesenhoDasAbertas. That class walks the rows
 * once, moving a line cursor down the page and adding to a group sum and a grand sum. Groups are
 * runs of adjacent rows with one key, so rows must arrive sorted by the chosen quebra.
 */
#include "billing/relatorios/DuplicatasAbertas.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/print/Report.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"

#include <cmath>

namespace cv::billing::relatorios {

namespace c = consultas;

QString textoDaQuebra(QuebraDasAbertas q)
{
    switch (q) {
    case QuebraDasAbertas::Portador: return QStringLiteral("PORTADOR");
    case QuebraDasAbertas::Cliente: return QStringLiteral("CLIENTE");
    default: return QStringLiteral("VENCIMENTO");
    }
}

// Surrounding spaces are dropped but case counts. Any other text, empty included, falls back to
// Vencimento, so a mistyped value gives a report by due date and no error.
QuebraDasAbertas quebraDoTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t == QLatin1String("PORTADOR"))
        return QuebraDasAbertas::Portador;
    if (t == QLatin1String("CLIENTE"))
        return QuebraDasAbertas::Cliente;
    return QuebraDasAbertas::Vencimento;
}

// Appends SQL fragments in a fixed order, filters first and the ordering last, adding the
// parameters of a fragment together with it. For NoPeriodo with usarData, a portador and quebra
// Cliente, the base query is followed by AbertasNoPeriodo, AbertasDoPortador, AbertasSemCanceladas
// and AbertasPorCliente.
Selecao selecaoDasAbertas(const CriteriosDasAbertas &cr)
{
    Selecao s;
    s.sql = QString::fromLatin1(c::DuplicatasAbertas);
    s.params.append({QStringLiteral("Situacao"), QStringLiteral("ABERTA")});
    // DoCliente is always limited to the period, whatever usarData says; NoPeriodo only when
    // usarData is set.
    const bool periodo = cr.tela == TelaDasAbertas::DoCliente || (cr.tela == TelaDasAbertas::NoPeriodo && cr.usarData);
    if (periodo) {
        s.sql += QLatin1String(c::AbertasNoPeriodo);
        s.params += shell::parametrosDoPeriodo(cr.de, cr.ate, QStringLiteral("VencimentoDe"), QStringLiteral("VencimentoAte"));
    } else if (cr.tela == TelaDasAbertas::Todas && cr.usarData) {
        // Todas has an upper bound only, so cr.de is not read here.
        s.sql += QLatin1String(c::AbertasAteOVencimento);
        s.params.append({QStringLiteral("VencimentoAte"), shell::fimDoDia(cr.ate), data::FieldType::DateTime});
    }
    if (cr.tela != TelaDasAbertas::DoCliente && !cr.portador.isEmpty()) {
        s.sql += QLatin1String(c::AbertasDoPortador);
        s.params.append({QStringLiteral("Portador"), cr.portador});
    }
    if (cr.tela == TelaDasAbertas::NoPeriodo) {
        s.sql += QLatin1String(c::AbertasSemCanceladas);
        s.params.append({QStringLiteral("Cancelada"), QStringLiteral("CANCELADA")});
    }
    // One client's rows have their own ordering and quebra is not consulted, which matches the
    // single group that chaveDe makes of them.
    if (cr.tela == TelaDasAbertas::DoCliente) {
        s.sql += QLatin1String(c::AbertasDoCliente);
        s.params.append({QStringLiteral("Cnpj"), cr.cnpj});
        s.sql += QLatin1String(c::AbertasDoClientePorVencimento);
    } else {
        switch (cr.quebra) {
        case QuebraDasAbertas::Portador: s.sql += QLatin1String(c::AbertasPorPortador); break;
        case QuebraDasAbertas::Cliente: s.sql += QLatin1String(c::AbertasPorCliente); break;
        default: s.sql += QLatin1String(c::AbertasPorVencimento); break;
        }
    }
    return s;
}

// Copies the field list unchanged, so column positions found by name hold for the result too. The
// status is compared trimmed and case-sensitively; a row with an empty status stays.
data::DataPacket semFaturasCanceladas(const data::DataPacket &linhas)
{
    data::DataPacket r;
    r.fields = linhas.fields;
    const int i = linhas.indexOf(QStringLiteral("SituacaoDaFatura"));
    for (const data::Row &l : linhas.rows)
        if (l.value(i).toString().trimmed() != QLatin1String("CANCELADA"))
            r.rows.append(l);
    return r;
}

namespace {

constexpr int ultimaLinha = 70;

struct SomasDasAbertas {
    double valor = 0, desconto = 0, saldo = 0;
    void soma(double v, double d, double s)
    {
        valor += v;
        desconto += d;
        saldo += s;
    }
};

// Draws one report and is then spent, because the page count and sums are never reset for a second
// run. It keeps references to the rows, criteria and client, so those must outlive it.
class DesenhoDasAbertas {
public:
    DesenhoDasAbertas(const data::DataPacket &linhas, const CriteriosDasAbertas &c, const ClienteDoRelatorio &cli)
        : m_l(linhas), m_c(c), m_cli(cli)
    {
        m_doc.setup = print::PageSetup::a4();
        m_doc.setup.marginsMm = {0, 0, 0, 0};
        m_doc.setup.title = c.tela == TelaDasAbertas::Todas ? QStringLiteral("Relatorio de Duplicatas em Aberto")
                                                            : QStringLiteral("Relatorio de Duplicatas em Aberto no Periodo");
        // Positions are looked up once by field name and used for every row, so these names must
        // match the columns of the query.
        iEmissao = m_l.indexOf(QStringLiteral("Emissao"));
        iFatura = m_l.indexOf(QStringLiteral("Fatura"));
        iSerie = m_l.indexOf(QStringLiteral("SerieDaFatura"));
        iCnpj = m_l.indexOf(QStringLiteral("Cnpj"));
        iDesconto = m_l.indexOf(QStringLiteral("Desconto"));
        iDescricao = m_l.indexOf(QStringLiteral("Descricao"));
        iPortador = m_l.indexOf(QStringLiteral("Portador"));
        iVencimento = m_l.indexOf(QStringLiteral("Vencimento"));
        iValor = m_l.indexOf(QStringLiteral("ValorDaDuplicata"));
        iSaldo = m_l.indexOf(QStringLiteral("Saldo"));
        iRazao = m_l.indexOf(QStringLiteral("RazaoSocial"));
        const bool base = c.tela == TelaDasAbertas::Todas;
        // The money columns sit slightly differently on Todas; DoCliente shares the positions of
        // NoPeriodo.
        xValor = base ? 141 : 142;
        xDesconto = base ? 161 : 160;
    }

    // The outer loop runs once per group or per piece of a group cut by a page. With no rows it
    // still gives one page, with the heading and a grand total of 0.00.
    print::PageDocument desenha()
    {
        print::Canvas canvas(m_doc);
        m_imp.DefineSistema(&canvas);
        cabecalho();
        const int n = int(m_l.rows.size());
        int i = 0;
        while (i < n) {
            const QString chave = chaveDe(i);
            cabecaDoGrupo(i);
            while (i < n && chaveDe(i) == chave && m_L <= ultimaLinha) {
                linha(i);
                ++i;
            }
            // Closes the group only when its key has really ended; after a mere page cut m_grupo
            // keeps its sums. The key can differ only after at least one row was drawn, so i - 1
            // is a valid row of this group.
            if (i == n || chaveDe(i) != chave)
                fimDoGrupo(i - 1);
            // If the group heading alone passed the last line, no row was drawn and i has not
            // moved. The new page resets m_L, the heading is repeated there and the rows follow,
            // so the loop still advances.
            if (i < n && m_L > ultimaLinha) {
                m_imp.NovaPagina();
                cabecalho();
            }
        }
        totalGeral();
        return m_doc;
    }

private:
    QString texto(int i, int col) const { return m_l.rows[i].value(col).toString(); }
    double valor(int i, int col) const { return m_l.rows[i].value(col).toDouble(); }
    // Drops the time of day, so rows due at different hours of one day share a key. An invalid
    // date gives an empty text.
    QString data(int i, int col) const { return m_l.rows[i].value(col).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); }

    // DoCliente returns the same empty key for every row, which makes the whole list one group
    // with one sub-total.
    QString chaveDe(int i) const
    {
        if (m_c.tela == TelaDasAbertas::DoCliente)
            return {};
        switch (m_c.quebra) {
        case QuebraDasAbertas::Portador: return texto(i, iPortador);
        case QuebraDasAbertas::Cliente: return texto(i, iCnpj);
        default: return data(i, iVencimento);
        }
    }

    // Sets font, size, colour and weight together, so whatever was printed before does not carry
    // over.
    void simples()
    {
        m_imp.DefineFonte(QStringLiteral("Courier New"));
        m_imp.DefineTamanhoDaFonte(9);
        m_imp.DefineCorDaFonte(Qt::black);
        m_imp.Negrito(false);
    }
    void forte()
    {
        simples();
        m_imp.Negrito(true);
    }
    // Goes back to the plain font at the end, so a caller that wants bold must call forte after
    // it.
    void titulo(const QString &t, double linha, double coluna)
    {
        m_imp.DefineFonte(QStringLiteral("Arial"));
        m_imp.DefineTamanhoDaFonte(12);
        m_imp.DefineCorDaFonte(QColor(0, 0, 128));
        m_imp.Negrito(true);
        m_imp.Imprime(t, linha, coluna);
        simples();
    }
    // Takes millimetres, while the Imprime calls take a line number and a column; callers turn a
    // line into millimetres with 4.0 * m_L.
    void regra(double yMm, double x1, double x2) { m_imp.LinhaHorizontal(false, yMm, x1, x2); }
    void dinheiro(double v, double linha, double coluna) { m_imp.ImprimeValor(QStringLiteral("#,##0.00"), 10, linha, coluna, v); }
    // the client order of the first screen and the third screen blank a discount that rounds to zero
    bool descontoNaLinha(double d) const
    {
        const bool arredonda = m_c.tela == TelaDasAbertas::DoCliente ||
                               (m_c.tela == TelaDasAbertas::Todas && m_c.quebra == QuebraDasAbertas::Cliente);
        // rounded half to even, as the old Round did: 0.50 is zero
        return arredonda ? std::nearbyint(d) > 0 : d > 0;
    }
    // A row may blank a small discount, but totals show any above zero. Under the rounding rule a
    // discount of 0.40 is blank in its row and still printed in the sub-total.
    void valores(const SomasDasAbertas &s, double linha, bool naLinha)
    {
        dinheiro(s.valor, linha, xValor);
        if (naLinha ? descontoNaLinha(s.desconto) : s.desconto > 0)
            dinheiro(s.desconto, linha, xDesconto);
        dinheiro(s.saldo, linha, 182);
    }

    // Prints the top of every page and sets m_L to the first free line below it: 14 under the
    // client's address block, 8 on the other screens.
    void cabecalho()
    {
        ++m_pagina;
        simples();
        if (m_c.tela == TelaDasAbertas::DoCliente) {
            titulo(QStringLiteral("Relatorio de Duplicatas em Aberto - Cliente"), 3, 45);
            periodo();
            regra(18, 5, 204);
            forte();
            m_imp.Imprime(QStringLiteral("Cliente"), 6, 7);
            m_imp.Imprime(m_cli.razaoSocial.trimmed().left(40), 8, 7);
            m_imp.Imprime(m_cli.tipoDeEndereco.trimmed() + u' ' + m_cli.endereco.trimmed() + u' ' +
                              QStringLiteral("        Numero: ").trimmed() + u' ' + m_cli.numero.trimmed(),
                          9, 7);
            m_imp.Imprime(m_cli.cidade.trimmed() + u' ' + m_cli.uf.trimmed() + QStringLiteral("       ") + QStringLiteral("Fone:") +
                              m_cli.contato.trimmed(),
                          10, 7);
            m_imp.Imprime(QString::fromUtf8("                         Vencimento   Fatura     Série    Emissão         Vlr Dupl.   Desconto     Saldo"),
                          12, 3);
            simples();
            m_L = 14;
            return;
        }
        m_imp.Imprime(QString::fromUtf8("Pág.:") + QString::number(m_pagina), 3, 184);
        titulo(QStringLiteral("Relatorio de Duplicatas em Aberto ordenado por : ") + textoDaQuebra(m_c.quebra), 3, 40);
        forte();
        if (m_c.tela == TelaDasAbertas::Todas) {
            regra(14, 5, 207);
            m_imp.Imprime(m_c.quebra == QuebraDasAbertas::Vencimento
                              ? QString::fromUtf8("  Vencimento  Cliente                 Fatura       Série    Emissão    Vlr Dupl.  Desconto        Saldo")
                              : QString::fromUtf8("  Cliente                Vencimento    Fatura     Série   Emissão           Vlr Dupl.  Desconto    Saldo"),
                          6, 3);
        } else {
            if (m_c.usarData)
                periodo();
            regra(18, 5, 204);
            // periodo leaves the plain font set, so bold is chosen again for the column heads.
            forte();
            m_imp.Imprime(m_c.quebra == QuebraDasAbertas::Vencimento
                              ? QString::fromUtf8("Vencimento   Cliente                Fatura     Série   Emissão            Vlr Dupl.   Desc.    Saldo")
                              : QString::fromUtf8("Cliente               Vencimento    Fatura     Série   Emissão            Vlr Dupl.   Desc.    Saldo"),
                          6, 7);
        }
        simples();
        m_L = 8;
    }
    void periodo()
    {
        simples();
        m_imp.Imprime(QString::fromUtf8("Período de : ") + m_c.de.toString(QStringLiteral("dd/MM/yyyy")), 4, 61);
        m_imp.Imprime(QString::fromUtf8("até : ") + m_c.ate.toString(QStringLiteral("dd/MM/yyyy")), 4, 116);
    }

    // Leaves m_L on the line of the group's first row, and runs again when a group continues on a
    // new page. NoPeriodo by Vencimento prints nothing here, because each of its rows carries its
    // own date.
    void cabecaDoGrupo(int i)
    {
        const bool base = m_c.tela == TelaDasAbertas::Todas;
        if (m_c.tela == TelaDasAbertas::DoCliente)
            return;
        switch (m_c.quebra) {
        case QuebraDasAbertas::Vencimento:
            if (base) {
                simples();
                m_imp.Imprime(data(i, iVencimento), m_L + 1, 7);
                m_L += 2;
            }
            break;
        case QuebraDasAbertas::Portador:
            forte();
            m_imp.Imprime(texto(i, iDescricao).trimmed().left(20), base ? m_L + 1 : m_L, 7);
            m_L += base ? 3 : 2;
            break;
        case QuebraDasAbertas::Cliente:
            if (base) {
                forte();
                m_imp.Imprime(texto(i, iRazao).left(20), m_L + 1, 7);
                m_L += 2;
            } else {
                m_L += 1;
            }
            break;
        }
        simples();
    }

    // L is the line that takes the invoice and the amounts. With m_L at 20, NoPeriodo by
    // Vencimento prints the date on 20, the client and amounts on 21, and leaves m_L at 22;
    // one-line layouts leave it at 21.
    void linha(int i)
    {
        simples();
        const bool duasLinhas = m_c.tela == TelaDasAbertas::NoPeriodo &&
                                (m_c.quebra == QuebraDasAbertas::Vencimento || m_c.quebra == QuebraDasAbertas::Cliente);
        int L = m_L;
        if (m_c.tela == TelaDasAbertas::NoPeriodo && m_c.quebra == QuebraDasAbertas::Vencimento) {
            m_imp.Imprime(data(i, iVencimento), L, 7);
            ++L;
            m_imp.Imprime(texto(i, iRazao).left(20), L, 28);
        } else if (m_c.tela == TelaDasAbertas::NoPeriodo && m_c.quebra == QuebraDasAbertas::Cliente) {
            m_imp.Imprime(texto(i, iRazao).left(20), L, 7);
            ++L;
            m_imp.Imprime(data(i, iVencimento), L, 50);
        } else if (m_c.quebra == QuebraDasAbertas::Vencimento && m_c.tela != TelaDasAbertas::DoCliente) {
            // The due date is left out because the group heading has already printed it.
            m_imp.Imprime(texto(i, iRazao).left(20), L, 28);
        } else {
            // By bearer the row must name its client; by client the heading names it, and
            // DoCliente has it at the top of the page.
            if (m_c.quebra == QuebraDasAbertas::Portador && m_c.tela != TelaDasAbertas::DoCliente)
                m_imp.Imprime(texto(i, iRazao).left(20), L, 7);
            m_imp.Imprime(data(i, iVencimento), L, 50);
        }
        m_imp.Imprime(texto(i, iFatura), L, 76);
        m_imp.Imprime(texto(i, iSerie), L, 98);
        m_imp.Imprime(data(i, iEmissao), L, 110);
        SomasDasAbertas s;
        s.soma(valor(i, iValor), valor(i, iDesconto), valor(i, iSaldo));
        valores(s, L, true);
        // Both sums grow here only, so a row counts once even when its group spans pages.
        m_grupo.soma(s.valor, s.desconto, s.saldo);
        m_total.soma(s.valor, s.desconto, s.saldo);
        m_L += duasLinhas ? 2 : 1;
    }

    void fimDoGrupo(int ultima)
    {
        regra(4.0 * m_L, 140, 204);
        const bool datada = m_c.tela != TelaDasAbertas::DoCliente && m_c.quebra == QuebraDasAbertas::Vencimento;
        if (m_c.tela == TelaDasAbertas::NoPeriodo && m_c.quebra == QuebraDasAbertas::Cliente)
            forte();
        else
            simples();
        m_imp.Imprime(datada ? QStringLiteral("Sub-Total ") + data(ultima, iVencimento) : QStringLiteral("Sub-Total"), m_L + 1, 7);
        simples();
        valores(m_grupo, m_L + 1, false);
        const bool base = m_c.tela == TelaDasAbertas::Todas;
        m_L += (base && datada) ? 2 : 3;
        // Must follow the printing of the sub-total; the next group then starts from zero.
        m_grupo = {};
    }

    void totalGeral()
    {
        regra(4.0 * m_L, 140, 204);
        if (m_c.tela == TelaDasAbertas::DoCliente) {
            m_L += 2;
            simples();
            m_imp.Imprime(QStringLiteral("Total Geral"), m_L, 7);
            valores(m_total, m_L, false);
            return;
        }
        m_L += m_c.quebra == QuebraDasAbertas::Cliente ? 2 : 1;
        if (m_c.tela == TelaDasAbertas::Todas)
            forte();
        else
            simples();
        // Only Todas has a bold label, while the amounts are bold on both screens that get here.
        m_imp.Imprime(QStringLiteral("Total Geral"), m_L, 7);
        forte();
        valores(m_total, m_L, false);
        simples();
    }

    const data::DataPacket &m_l;
    const CriteriosDasAbertas &m_c;
    const ClienteDoRelatorio &m_cli;
    print::PageDocument m_doc;
    shell::TImpressao m_imp;
    int m_pagina = 0;
    // The next free line, counted in lines of 4 mm and not in millimetres.
    int m_L = 8;
    SomasDasAbertas m_grupo, m_total;
    int iEmissao, iFatura, iSerie, iCnpj, iDesconto, iDescricao, iPortador, iVencimento, iValor, iSaldo, iRazao;
    double xValor, xDesconto;
};

} // namespace

// Draws every row it receives, so rows of cancelled invoices have to be removed beforehand. The
// drawing object lives only within this expression, which keeps its references valid even when
// cliente is the default temporary.
print::PageDocument relatorioDasAbertas(const data::DataPacket &linhas, const CriteriosDasAbertas &c, const ClienteDoRelatorio &cliente)
{
    return DesenhoDasAbertas(linhas, c, cliente).desenha();
}

} // namespace cv::billing::relatorios
