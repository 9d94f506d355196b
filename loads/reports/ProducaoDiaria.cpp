/*
 * Turns the rows of three statements into a paged production listing, and that listing into a
 * printable document or plain text. The readers copy packet rows into plain structs;
 * corridaDaProducao prices and sorts them, then Producao prices them again while it places texts
 * at line and column positions. Producao carries the current line, the page list and three
 * accumulators (list, break, whole run) from step to step, so order matters: a key change triggers
 * a total, and printing a total empties its accumulator. The finished grid pages are independent
 * of any device, and the last two functions render the same pages.
 */
#include "loads/reports/ProducaoDiaria.h"

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/Impressao.h"

#include <QHash>

#include <algorithm>

namespace cv::loads::reports {

namespace {

// Reads the cells of one row by column name. r starts null and the readers dereference it, so the
// loops below set c.r before the first read. Text is trimmed at both ends, so keys from different
// statements can be compared with plain equality.
struct Colunas {
    const data::DataPacket &p;
    const data::Row *r = nullptr;
    QString t(const char *n) const { return r->value(p.indexOf(QLatin1String(n))).toString().trimmed(); }
    double x(const char *n) const { return r->value(p.indexOf(QLatin1String(n))).toDouble(); }
    int i(const char *n) const { return r->value(p.indexOf(QLatin1String(n))).toInt(); }
};

// A zero divisor yields 0, so shares and percentages without a base print as 0 and not as infinity
// or NaN.
double divide(double a, double b) { return b == 0 ? 0 : a / b; }
double r2(double v) { return text::roundMoney(v); }

QString fmt(const char16_t *f, double v) { return text::format(f, {v}); }
QString fmtInt(const char16_t *f, int v) { return text::format(f, {v}); }

} // namespace

// Each value is assigned by field and looked up by column name, so the column order of the
// statement does not matter here.
QList<LinhaDaProducao> linhasDaProducao(const data::DataPacket &p)
{
    QList<LinhaDaProducao> out;
    Colunas c{p};
    for (const data::Row &r : p.rows) {
        c.r = &r;
        LinhaDaProducao l;
        l.motorista = c.t("Motorista");
        l.nomeMotorista = c.t("NomeMotorista");
        l.filial = c.t("Filial");
        l.serie = c.t("Serie");
        l.relacaoDeEntrega = c.t("RelacaoDeEntrega");
        l.emissao = r.value(p.indexOf(QStringLiteral("Emissao"))).toDateTime();
        l.situacao = c.t("Situacao");
        l.placa = c.t("Placa");
        l.capacidadeEmKg = c.x("CapacidadeEmKg");
        l.chaveDoGrupo = c.t("ChaveDoGrupo");
        l.filialGrupo = c.t("FilialGrupo");
        l.nomeDoGrupo = c.t("NomeDoGrupo");
        l.valorPorEntrega = c.x("ValorPorEntrega");
        l.valorPorColeta = c.x("ValorPorColeta");
        l.valorPorKilo = c.x("ValorPorKilo");
        l.valorPorKm = c.x("ValorPorKm");
        l.valorMinimoPeso = c.x("ValorMinimoPeso");
        l.diaria = c.x("Diaria");
        l.notas = c.i("Notas");
        l.adPercurso = c.x("Ad_Percurso");
        l.entregas = c.i("Entregas");
        l.coletas = c.i("Coletas");
        l.peso = c.x("Peso");
        l.valorDaNota = c.x("ValorDaNota");
        l.frete = c.x("Frete");
        l.numGrupos = c.i("NumGrupos");
        l.pesoTotal = c.x("PesoTotal");
        l.freteTotal = c.x("FreteTotal");
        l.adPercursoEntregue = c.x("Ad_PercursoEntregue");
        l.debitos = c.x("Debitos");
        l.creditos = c.x("Creditos");
        l.distanciaPercorrida = c.x("DistanciaPercorrida");
        out.append(l);
    }
    return out;
}

QList<LinhaBaixada> linhasBaixadas(const data::DataPacket &p)
{
    QList<LinhaBaixada> out;
    Colunas c{p};
    for (const data::Row &r : p.rows) {
        c.r = &r;
        // The braces fill LinhaBaixada by position, so the values must follow its field order.
        // Neighbours of one type, such as peso and valorDaNota, could be swapped without a
        // compiler error.
        out.append({c.t("Filial"), c.t("Serie"), c.t("RelacaoDeEntrega"), c.t("ChaveDoGrupo"), c.t("FilialGrupo"), c.i("Notas"),
                    c.i("Entregas"), c.i("Coletas"), c.x("Ad_Percurso"), c.x("Peso"), c.x("ValorDaNota"), c.x("Frete"),
                    c.x("DistanciaPercorrida")});
    }
    return out;
}

QList<TotaisDaBaixada> totaisDasBaixadas(const data::DataPacket &p)
{
    QList<TotaisDaBaixada> out;
    Colunas c{p};
    for (const data::Row &r : p.rows) {
        c.r = &r;
        // Positional again: freteTotal comes before pesoTotal, as TotaisDaBaixada declares them.
        out.append({c.t("Filial"), c.t("Serie"), c.t("RelacaoDeEntrega"), c.i("NumGrupos"), c.x("FreteTotal"), c.x("PesoTotal"),
                    c.x("Ad_PercursoEntregue"), c.x("ValorDaNota")});
    }
    return out;
}

// Blanks are dropped so that screen names become field names: break MOTORISTA with the order
// "CUSTO FRETE" gives NOMEMOTORISTA;MOTORISTA;CUSTOFRETE;FILIAL;RELACAODEENTREGA;SERIE.
QString camposDaOrdem(const QString &quebra, const QStringList &ordem)
{
    QString campos;
    for (const QString &o : ordem)
        campos += (o == QLatin1String("RELACAO DE ENTREGA") ? QStringLiteral("FILIAL;RELACAODEENTREGA;SERIE") : o) + u';';
    campos.remove(u' ');
    // The list's key is appended whatever was chosen, so an empty ordem still sorts by it and ties
    // fall back on it. A field that occurs twice does no harm, because its second comparison ties
    // again.
    campos += QStringLiteral("FILIAL;RELACAODEENTREGA;SERIE;");
    campos.chop(1);
    // The break leads the order because corre starts a new break whenever the value changes from
    // one row to the next. For drivers the name goes before the code, which sorts them by name and
    // still keeps namesakes apart.
    if (quebra != QLatin1String("NENHUM")) {
        campos = quebra + u';' + campos;
        if (quebra == QLatin1String("MOTORISTA"))
            campos = QStringLiteral("NOMEMOTORISTA;") + campos;
    }
    while (campos.contains(QLatin1String(";;")))
        campos.replace(QLatin1String(";;"), QLatin1String(";"));
    if (campos.startsWith(u';'))
        campos.remove(0, 1);
    return campos;
}

// Linhas returns to 1, not 0, because the key in Chave counts as already seen. Chave itself
// survives the reset, so whoever opens a new group has to set it.
void TValoresGrupo::Limpa()
{
    Quantidade = 0;
    Peso = ValorDaNota = Frete = FreteMotorista = Impostos = Seguro = Adm = Lucro = 0;
    Linhas = 1;
}

// Linhas grows for each row whose key differs from Chave, and Chave is not updated here. With
// Chave "A", the rows A, B, C leave Linhas at 3, while A, A leave it at 1. Callers read Linhas > 1
// as "more than the opening key was added".
void TValoresGrupo::Acumula(const QString &chave, int quantidade, double peso, double valorDaNota, double frete,
                            double freteMotorista, double impostos, double seguro, double adm, double lucro)
{
    Quantidade += quantidade;
    Peso += peso;
    ValorDaNota += valorDaNota;
    Frete += frete;
    FreteMotorista += freteMotorista;
    Impostos += impostos;
    Seguro += seguro;
    Adm += adm;
    Lucro += lucro;
    if (chave != Chave)
        ++Linhas;
}

// Positions are 1-based, so "AB" at column 5 starts at index 4 and needs a line of at least 6
// characters. Missing lines and columns are filled in as texts arrive, so the texts need not be
// sorted by position.
QStringList PaginaDaGrade::grade() const
{
    QStringList linhas;
    for (const TextoNaGrade &t : textos) {
        while (linhas.size() < t.linha)
            linhas.append(QString());
        QString &l = linhas[t.linha - 1];
        const int inicio = t.coluna - 1;
        if (l.size() < inicio + t.texto.size())
            l = l.leftJustified(inicio + int(t.texto.size()));
        // as on the page, a later text's blanks leave what was drawn there before
        for (qsizetype i = 0; i < t.texto.size(); ++i)
            if (t.texto[i] != u' ')
                l[inicio + i] = t.texto[i];
    }
    for (QString &l : linhas)
        while (l.endsWith(u' '))
            l.chop(1);
    return linhas;
}

namespace {

// Once a printed row has moved m_linha past this line, the next row goes to a new page. Headings
// and totals compare m_linha plus the height they need with it before printing.
constexpr int kUltimaLinha = 49;

// The values of one row before it prints (steps 3 and 4 of the old run); the additional route
// value is the run's, since it is paid once per list.
struct ValoresDaLinha {
    // d is the row's share of the daily rate and is already contained in m. m is the amount under
    // FRETE MOT; custo adds taxes, insurance and administration to it, and lucro is frete less
    // custo.
    double peso = 0, pesoTotal = 0, valorNota = 0, frete = 0, freteTotal = 0;
    int coletas = 0, entregas = 0, numGrupos = 0;
    double adicional = 0, adicionalEntregue = 0, impostos = 0, seguro = 0, adm = 0, km = 0;
    double d = 0, m = 0, custo = 0, lucro = 0;
    bool baixada = false;
};

// Keeps references to the choice and to the written-off rows, so these must outlive the object.
// corre appends to m_paginas without emptying it, so one object serves one run; valores changes no
// member and may be called freely before that.
class Producao {
public:
    Producao(const EscolhaDaProducao &e, const QList<LinhaBaixada> &baixadas, const QList<TotaisDaBaixada> &totais)
        : m_e(e), m_baixadas(baixadas), m_totais(totais)
    {
    }

    // adicionalPago remembers across the rows of one list that the route additional was already
    // added, and corre resets it when a list starts. With a null pointer, as the sort keys pass
    // it, the additional is left out.
    ValoresDaLinha valores(const LinhaDaProducao &l, bool *adicionalPago) const
    {
        ValoresDaLinha v;
        const double p1 = m_e.imposto / 100, p2 = m_e.seguro / 100, p3 = m_e.adm / 100;
        v.baixada = l.situacao == QLatin1String("BAIXADA");
        if (!v.baixada) {
            v.peso = l.peso;
            v.pesoTotal = l.pesoTotal;
            v.valorNota = r2(l.valorDaNota);
            v.frete = r2(l.frete);
            v.freteTotal = r2(l.freteTotal);
            v.coletas = l.coletas;
            v.entregas = l.entregas;
            v.numGrupos = l.numGrupos;
            v.adicional = l.adPercurso;
            v.adicionalEntregue = l.adPercursoEntregue;
            // Taxes and administration are a share of the freight, insurance a share of the
            // invoice value: a freight of 500 at 12 percent gives 60.
            v.impostos = p1 * l.frete;
            v.seguro = p2 * l.valorDaNota;
            v.adm = p3 * l.frete;
            // An analytic row is one group of a list, so it takes an equal part of the distance:
            // 120 over 3 groups at 0.50 gives 20. A synthetic row stands for the whole list and
            // takes the full distance.
            v.km = m_e.analitico ? divide(l.distanciaPercorrida, l.numGrupos) * l.valorPorKm : l.distanciaPercorrida * l.valorPorKm;
        } else if (const LinhaBaixada *bx = baixada(l)) {
            // A written-off row without a match does not get here. It keeps zero deliveries and
            // pickups, and corre therefore leaves it out of the print and the totals.
            const TotaisDaBaixada aux = totais(l);
            v.peso = bx->peso;
            v.pesoTotal = aux.pesoTotal;
            v.valorNota = r2(bx->valorDaNota);
            v.seguro = p2 * l.valorDaNota;
            v.freteTotal = r2(aux.freteTotal);
            v.coletas = bx->coletas;
            v.entregas = bx->entregas;
            v.adicional = bx->adPercurso;
            v.adicionalEntregue = aux.adPercursoEntregue;
            if (m_e.analitico) {
                v.frete = r2(bx->frete);
                v.numGrupos = aux.numGrupos;
                v.impostos = p1 * bx->frete;
                v.adm = p3 * bx->frete;
            } else {
                // The synthetic row is the whole list, so it carries the total freight and counts
                // as one group, which keeps the pickups, daily rate and distance below undivided.
                v.frete = v.freteTotal;
                v.numGrupos = 1;
                v.impostos = p1 * aux.freteTotal;
                v.adm = p3 * aux.freteTotal;
            }
            v.km = divide(bx->distanciaPercorrida, v.numGrupos) * l.valorPorKm;
        }
        // Pickups and the daily rate are divided by this count with a plain division, so it must
        // be at least 1.
        if (v.numGrupos < 1)
            v.numGrupos = 1;
        // The weight charge is worked out for the whole list, raised to the minimum, and only then
        // shared by weight. At 0.10 a kilo, 1000 kilos give 100; a minimum of 150 replaces that,
        // and a row of 400 kilos takes 0.4 of it, 60. With a total weight of 0 the share is 0,
        // minimum included.
        double w = l.valorPorKilo * v.pesoTotal;
        if (l.valorMinimoPeso > w)
            w = l.valorMinimoPeso;
        w = divide(v.peso, v.pesoTotal) * w;
        const double c = r2(l.valorPorColeta * v.coletas / v.numGrupos);
        v.d = r2(l.diaria / v.numGrupos);
        v.m = r2(w) + r2(l.valorPorEntrega * v.entregas) + c + v.d;
        // The additional is added only when the delivered amount is positive and equals the row's
        // own amount, and then on the first such row of the list.
        if (v.adicionalEntregue > 0 && v.adicionalEntregue == v.adicional && adicionalPago && !*adicionalPago) {
            v.m += v.adicionalEntregue;
            *adicionalPago = true;
        }
        v.m = r2(v.m + v.km);
        v.custo = v.m + v.impostos + v.seguro + v.adm;
        v.lucro = v.frete - v.custo;
        return v;
    }

    // Compares neighbouring rows only, so rows of one break and of one list must already stand
    // together. With no rows it still returns a page with a zero grand total and zero averages.
    QList<PaginaDaGrade> corre(const QString &dataHora, const QList<LinhaDaProducao> &linhas)
    {
        m_dataHora = dataHora;
        // The first page must exist before anything is printed, since imprime writes to the last
        // page of m_paginas.
        cabecalho();
        QString chaveRE = QStringLiteral("@");
        bool primeiraLinha = true, mudouRE = false, adicionalPago = false;
        QString quebraAtual;
        const bool comQuebra = m_e.quebra != QLatin1String("NENHUM");
        auto chaveDaLista = [](const LinhaDaProducao &l) { return l.filial + l.serie + l.relacaoDeEntrega; };
        // the break step, before each row and once after the last (`l` null)
        auto trataQuebras = [&](const LinhaDaProducao *l) {
            // mudouRE is set after a row and acted on before the next, so the closed list's total
            // is printed ahead of the next break total, heading or row.
            if (mudouRE) {
                // Cuts the key by fixed widths: two characters of branch, eight of list number,
                // and the series between them. "01A00001234" has 11 characters, so the series is
                // mid(2, 1), "A". A change to either width must be made here too.
                const QString filial = chaveRE.left(2), numero = chaveRE.right(8), serie = chaveRE.mid(2, chaveRE.size() - 10);
                Q_UNUSED(filial);
                if (m_e.analitico && m_grupoRE.Linhas > 1) {
                    totaisDe(QStringLiteral("TOTAIS RE [") + serie + u' ' + numero + u']', m_grupoRE, 5);
                    ++m_linha;
                }
                m_grupoRE.Limpa();
                mudouRE = false;
                primeiraLinha = true;
            }
            if (comQuebra) {
                const QString valor = l ? valorDaQuebra(*l) : QString();
                if (!l || valor != quebraAtual) {
                    if (m_grupoQuebra.Linhas > 1) {
                        // totaisDe skips a line when Linhas > 1. Stepping back first cancels that
                        // skip, so the break's rule does not leave a second gap.
                        --m_linha;
                        totaisDe(QStringLiteral("TOTAL ") + m_e.quebra + QStringLiteral(": ") + quebraAtual, m_grupoQuebra, 1);
                        ++m_linha;
                    }
                    m_grupoQuebra.Limpa();
                    m_grupoRE.Limpa();
                    quebraAtual = valor;
                    if (m_linha + 2 >= kUltimaLinha)
                        novaPagina();
                    if (l) {
                        ++m_linha;
                        imprime(QStringLiteral("--> ") + m_e.quebra + QStringLiteral(": ") + valor, 1);
                        ++m_linha;
                        imprime(QString(143, u'-'), 1);
                        // The opening list becomes the reference key, so only rows of other lists
                        // raise Linhas, and a break holding a single list prints no total of its
                        // own.
                        m_grupoQuebra.Chave = l->serie + u' ' + l->relacaoDeEntrega;
                    }
                    ++m_linha;
                }
            }
        };

        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const LinhaDaProducao &l = linhas[i];
            trataQuebras(&l);
            if (!m_temEspaco)
                novaPagina();
            // primeiraLinha stays true while rows are skipped, so the list number, date and driver
            // appear on the first row that really prints.
            if (primeiraLinha) {
                chaveRE = chaveDaLista(l);
                adicionalPago = false;
                m_grupoRE.Limpa();
            }
            ValoresDaLinha v = valores(l, &adicionalPago);
            if (!(v.baixada && v.entregas + v.coletas <= 0)) {
                if (primeiraLinha) {
                    imprime(l.relacaoDeEntrega, 1);
                    if (!v.baixada)
                        imprime(QStringLiteral("*"), 9);
                    imprime(l.emissao.toString(QStringLiteral("dd/MM")), 10);
                    imprime(l.nomeMotorista.left(15), 16);
                    primeiraLinha = false;
                    m_grupoRE.Chave = l.serie + u' ' + l.relacaoDeEntrega + u' ' + l.chaveDoGrupo;
                }
                // the last group takes the rest of the list's freight and daily rate
                if (m_grupoRE.Linhas + 1 == v.numGrupos && v.numGrupos > 1) {
                    // While nothing is accumulated for the list there is no freight to subtract,
                    // and the row keeps its own.
                    if (m_grupoRE.Frete > 0)
                        v.frete = r2(v.freteTotal - m_grupoRE.Frete);
                    v.m -= v.d;
                    // Puts the rounding remainder into the last share: 100 over 3 groups gives
                    // 33.33 each, and the third row gets 100 - 2 x 33.33 = 33.34. m contains d, so
                    // the old share comes out and the new one goes in, and cost and profit are
                    // then derived again.
                    v.d = r2(l.diaria) - (v.numGrupos - 1) * v.d;
                    v.m += v.d;
                    v.custo = v.m + v.impostos + v.seguro + v.adm;
                    v.lucro = v.frete - v.custo;
                }
                // Accumulating comes after the correction above, so the totals add up the same
                // figures that are printed. The group is part of this key, which makes Linhas
                // count the groups of the list.
                m_grupoRE.Acumula(l.serie + u' ' + l.relacaoDeEntrega + u' ' + l.chaveDoGrupo, v.entregas, v.peso, v.valorNota, v.frete,
                                  v.m, v.impostos, v.seguro, v.adm, v.lucro);
                if (comQuebra)
                    m_grupoQuebra.Acumula(l.serie + u' ' + l.relacaoDeEntrega, v.entregas, v.peso, v.valorNota, v.frete, v.m,
                                          v.impostos, v.seguro, v.adm, v.lucro);
                // m_geral gets no Chave, so each row raises its Linhas, and the grand total is set
                // off by a blank line once a row has printed.
                m_geral.Acumula(QStringLiteral("TOTAL GERAL"), v.entregas, v.peso, v.valorNota, v.frete, v.m, v.impostos, v.seguro,
                                v.adm, v.lucro);
                imprime(l.nomeDoGrupo.left(12), 32);
                imprime(fmtInt(u"%6.0d", v.entregas), 46);
                imprime(fmt(u"%9.2n", v.peso), 54);
                imprime(fmt(u"%11.2n", v.valorNota), 65);
                imprime(fmt(u"%8.2n", v.frete), 78);
                imprime(fmt(u"%6.3n", divide(v.frete, v.valorNota) * 100), 88);
                imprime(fmt(u"%8.2n", v.m), 96);
                imprime(fmt(u"%8.2n", v.impostos), 106);
                imprime(fmt(u"%8.2n", v.seguro), 116);
                imprime(fmt(u"%8.2n", v.adm), 126);
                imprime(fmt(u"%8.2n", v.lucro), 136);
                imprime(fmt(u"%8.3n", divide(v.lucro, v.frete) * 100), 146);
                ++m_linha;
            }
            // Looks ahead even when the row was skipped, so a list closes although its last row
            // did not print. The size test comes first and keeps linhas[i + 1] in range.
            mudouRE = i + 1 == linhas.size() || chaveRE != chaveDaLista(linhas[i + 1]);
            m_temEspaco = m_linha <= kUltimaLinha;
        }
        // Closes the last list and the last break; null stands for "no next row", so no heading
        // follows.
        trataQuebras(nullptr);

        // The averages are taken before the grand total is printed, because totaisDe clears
        // m_geral and they would all come out as 0.
        const double freteEntrega = r2(divide(m_geral.Frete, m_geral.Quantidade));
        const double pesoEntrega = text::roundHalfEven(divide(m_geral.Peso, m_geral.Quantidade), 4);
        const double fretePercentual = text::roundHalfEven(divide(m_geral.Frete, m_geral.ValorDaNota) * 100, 3);
        const double valorAgregado = r2(divide(m_geral.ValorDaNota, m_geral.Peso));
        totaisDe(QStringLiteral("TOTAL GERAL: "), m_geral, 1);
        ++m_linha;
        if (m_linha + 5 >= kUltimaLinha)
            novaPagina();
        imprime(QStringLiteral("MEDIAS"), 1);
        imprime(QStringLiteral("Frete/Entrega   :") + fmt(u"%11.2n", freteEntrega), 1, 1);
        imprime(QStringLiteral("Peso/Entrega    :") + fmt(u"%11.4n", pesoEntrega), 1, 2);
        imprime(QStringLiteral("Frete percentual:") + fmt(u"%11.3n", fretePercentual), 1, 3);
        imprime(QStringLiteral("Valor agregado  :") + fmt(u"%11.2n", valorAgregado), 1, 4);
        return m_paginas;
    }

private:
    const LinhaBaixada *baixada(const LinhaDaProducao &l) const
    {
        for (const LinhaBaixada &b : m_baixadas)
            if (b.filial == l.filial && b.serie == l.serie && b.relacaoDeEntrega == l.relacaoDeEntrega &&
                b.chaveDoGrupo == l.chaveDoGrupo && b.filialGrupo == l.filialGrupo)
                return &b;
        return nullptr;
    }

    // Without a match the totals are zero, so the weight charge in valores becomes 0 through
    // divide.
    TotaisDaBaixada totais(const LinhaDaProducao &l) const
    {
        for (const TotaisDaBaixada &t : m_totais)
            if (t.filial == l.filial && t.serie == l.serie && t.relacaoDeEntrega == l.relacaoDeEntrega)
                return t;
        return {};
    }

    // Drivers break by code, not by name. Whatever is neither MOTORISTA nor EMISSAO breaks by the
    // group's name.
    QString valorDaQuebra(const LinhaDaProducao &l) const
    {
        if (m_e.quebra == QLatin1String("MOTORISTA"))
            return l.motorista;
        if (m_e.quebra == QLatin1String("EMISSAO"))
            return text::dateTimeToStr(l.emissao);
        return l.nomeDoGrupo;
    }

    // abaixo places a text on a lower line without moving m_linha, which the averages use.
    void imprime(const QString &t, int coluna, int abaixo = 0) { m_paginas.last().textos.append({m_linha + abaixo, coluna, t}); }

    void cabecalho()
    {
        m_paginas.append(PaginaDaGrade{});
        ++m_pagina;
        // Gives the start column that centres a text on 152 columns: the title's 44 characters
        // start at (44 + 152) / 2 - 44 = 54.
        auto centro = [](const QString &t) { return int((t.size() + 152) / 2 - t.size()); };
        m_linha = 2;
        imprime(m_dataHora, 1);
        const QString titulo = QStringLiteral("RELATORIO DE PRODUCAO POR RELACAO DE ENTREGA");
        imprime(titulo, centro(titulo));
        imprime(QStringLiteral("Pagina: ") + fmtInt(u"%4.0d", m_pagina), 142);
        m_linha = 3;
        imprime(QStringLiteral("FILIAL: ") + m_e.filial, 1);
        const QString periodo = QStringLiteral("PERIODO DE: ") + text::dateToStr(m_e.inicio) + QStringLiteral(" A ") + text::dateToStr(m_e.fim);
        imprime(periodo, centro(periodo));
        if (m_e.aliquotas) {
            m_linha = 4;
            const QString taxas = QStringLiteral("Imposto:") + text::formatFloat(u"###0.00", m_e.imposto) + QStringLiteral("%    Seguro:") +
                                  text::formatFloat(u"###0.00", m_e.seguro) + QStringLiteral("%    Tx.Adm:") +
                                  text::formatFloat(u"###0.00", m_e.adm) + u'%';
            imprime(taxas, centro(taxas));
        }
        m_linha = 5;
        imprime(QString(153, u'-'), 1);
        m_linha = 6;
        const std::pair<const char *, int> titulos[] = {{"R.E.", 1},      {"MOTORISTA", 16}, {"GRUPO", 32},      {"ENTREGAS", 44},
                                                        {"PESO", 59},     {"VALOR NOTA", 66}, {"FRETE", 81},     {"%FRETE", 88},
                                                        {"FRETE MOT", 95}, {"IMPOSTOS", 106}, {"SEGURO", 118},   {"ADM", 131},
                                                        {"LUCRO", 139},   {"%LUCRO", 148}};
        for (const auto &[t, c] : titulos)
            imprime(QLatin1String(t), c);
        m_linha = 7;
        imprime(QString(153, u'-'), 1);
        m_linha = 8;
        m_temEspaco = true;
    }

    void novaPagina() { cabecalho(); }

    // Prints a rule and a total line from column k, then empties g, so a caller must read what it
    // needs from g beforehand. The rule ends at column 153 for any k used here: k = 5 gives 149
    // dashes.
    void totaisDe(const QString &rotulo, TValoresGrupo &g, int k)
    {
        if (m_linha + 2 >= kUltimaLinha)
            novaPagina();
        if (g.Linhas > 1)
            ++m_linha;
        imprime(QString(154 - k, u'-'), k);
        ++m_linha;
        imprime(rotulo.trimmed(), k);
        imprime(fmtInt(u"%6.0d", g.Quantidade), 46);
        // Totals use wider fields that start further left, so their right edge meets the rows':
        // weight ends at column 62 in both (53 + 10 - 1 and 54 + 9 - 1).
        imprime(fmt(u"%10.2n", g.Peso), 53);
        imprime(fmt(u"%14.2n", g.ValorDaNota), 62);
        imprime(fmt(u"%10.2n", g.Frete), 76);
        imprime(fmt(u"%6.3n", divide(g.Frete, g.ValorDaNota) * 100), 88);
        imprime(fmt(u"%10.2n", g.FreteMotorista), 94);
        imprime(fmt(u"%10.2n", g.Impostos), 104);
        imprime(fmt(u"%10.2n", g.Seguro), 114);
        imprime(fmt(u"%10.2n", g.Adm), 124);
        imprime(fmt(u"%10.2n", g.Lucro), 134);
        imprime(fmt(u"%8.3n", divide(g.Lucro, g.Frete) * 100), 146);
        ++m_linha;
        g.Limpa();
    }

    const EscolhaDaProducao &m_e;
    const QList<LinhaBaixada> &m_baixadas;
    const QList<TotaisDaBaixada> &m_totais;
    QString m_dataHora;
    QList<PaginaDaGrade> m_paginas;
    TValoresGrupo m_grupoRE, m_grupoQuebra, m_geral;
    int m_pagina = 0, m_linha = 0;
    bool m_temEspaco = true;
};

} // namespace

QList<PaginaDaGrade> corridaDaProducao(const EscolhaDaProducao &e, const QString &dataHora, QList<LinhaDaProducao> linhas,
                                       const QList<LinhaBaixada> &baixadas, const QList<TotaisDaBaixada> &totais)
{
    Producao producao(e, baixadas, totais);
    // cost and profit as each row computes them alone, for the orders that name them
    struct Chaves { double custo, lucro, percentual; };
    // Keyed by the address of the row, so linhas must not be changed or reordered until the sort
    // is done.
    QHash<const LinhaDaProducao *, Chaves> calculadas;
    for (const LinhaDaProducao &l : linhas) {
        const ValoresDaLinha v = producao.valores(l, nullptr);
        calculadas.insert(&l, {v.custo, v.lucro, divide(v.lucro, v.frete) * 100});
    }
    const QStringList campos = camposDaOrdem(e.quebra, e.ordem).split(u';');
    auto compara = [&](const LinhaDaProducao &a, const LinhaDaProducao &b) -> int {
        // The first field that differs decides. A name without a branch here leaves c at 0 and is
        // passed over silently, so a new order on the screen needs a branch too.
        for (const QString &campo : campos) {
            int c = 0;
            auto num = [&c](double x, double y) { c = x < y ? -1 : (y < x ? 1 : 0); };
            if (campo == QLatin1String("NOMEMOTORISTA"))
                c = a.nomeMotorista.compare(b.nomeMotorista);
            else if (campo == QLatin1String("MOTORISTA"))
                c = a.motorista.compare(b.motorista);
            else if (campo == QLatin1String("EMISSAO"))
                num(double(a.emissao.toMSecsSinceEpoch()), double(b.emissao.toMSecsSinceEpoch()));
            else if (campo == QLatin1String("NOMEDOGRUPO") || campo == QLatin1String("REGIAO"))
                c = a.nomeDoGrupo.compare(b.nomeDoGrupo);
            else if (campo == QLatin1String("FILIAL"))
                c = a.filial.compare(b.filial);
            else if (campo == QLatin1String("RELACAODEENTREGA"))
                c = a.relacaoDeEntrega.compare(b.relacaoDeEntrega);
            else if (campo == QLatin1String("SERIE"))
                c = a.serie.compare(b.serie);
            else if (campo == QLatin1String("CUSTOFRETE"))
                num(calculadas.value(&a).custo, calculadas.value(&b).custo);
            else if (campo == QLatin1String("LUCRO"))
                num(calculadas.value(&a).lucro, calculadas.value(&b).lucro);
            else if (campo == QLatin1String("PERCENTUALDELUCRO"))
                num(calculadas.value(&a).percentual, calculadas.value(&b).percentual);
            if (c != 0)
                return c;
        }
        return 0;
    };
    QList<const LinhaDaProducao *> ordem;
    for (const LinhaDaProducao &l : linhas)
        ordem.append(&l);
    // Sorts pointers, because moving the rows themselves would detach them from their entries in
    // calculadas. The rows are copied in their final order afterwards.
    std::stable_sort(ordem.begin(), ordem.end(), [&](const LinhaDaProducao *a, const LinhaDaProducao *b) { return compara(*a, *b) < 0; });
    QList<LinhaDaProducao> ordenadas;
    ordenadas.reserve(ordem.size());
    for (const LinhaDaProducao *l : ordem)
        ordenadas.append(*l);
    return producao.corre(dataHora, ordenadas);
}

print::PageDocument paginasDaProducao(const QList<PaginaDaGrade> &paginas)
{
    print::PageSetup setup = print::PageSetup::a4(true);
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = QStringLiteral("Produção por Relação de Entrega");
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        bool primeira = true;
        for (const PaginaDaGrade &p : paginas) {
            if (!primeira)
                canvas.newPage();
            primeira = false;
            // The font is set on the canvas before "W" is measured, since the column step depends
            // on the font in use.
            imp.DefineSistema(&canvas);
            imp.DefineTamanhoDaFonte(8);
            canvas.setFont(imp.fonte());
            imp.DefineLarguraDaColuna(canvas.textWidthMm(QStringLiteral("W")));
            for (const TextoNaGrade &t : p.textos)
                imp.Imprime(t.texto, t.linha, t.coluna);
        }
    });
}

QStringList textoDaProducao(const QList<PaginaDaGrade> &paginas)
{
    QStringList out;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        // The form feed is an entry of its own between two pages, so neither the first nor the
        // last page gets an extra one.
        if (i > 0)
            out.append(QStringLiteral("\f"));
        out.append(paginas[i].grade());
    }
    return out;
}

} // namespace cv::loads::reports
