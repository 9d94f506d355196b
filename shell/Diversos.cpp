/*
 * Spells money amounts in Portuguese words, builds the tax notice, names lettered columns, quotes
 * checked items for SQL and checks search texts. ValorPorExtensoSemPreenchimento calls
 * ValorPorExtenso, which settles zero, sign and range before extenso turns fixed-width digits into
 * words through the three tables. Nothing is kept between calls, so they can come in any order.
 */
#include "shell/Diversos.h"

#include "shell/Formatacao.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"

namespace cv::shell {

namespace {

// Indexed by the hundreds digit; entry 0 is empty so that a zero adds no word. An exact 100 is
// CEM, which extenso chooses itself.
const char16_t *const kCentenas[] = {u"", u"CENTO", u"DUZENTOS", u"TREZENTOS", u"QUATROCENTOS",
                                     u"QUINHENTOS", u"SEISCENTOS", u"SETECENTOS", u"OITOCENTOS",
                                     u"NOVECENTOS"};
const char16_t *const kDezenas[] = {u"", u"", u"VINTE", u"TRINTA", u"QUARENTA", u"CINQUENTA",
                                    u"SESSENTA", u"SETENTA", u"OITENTA", u"NOVENTA"};
const char16_t *const kUnidades[] = {u"", u"UM", u"DOIS", u"TRES", u"QUATRO", u"CINCO", u"SEIS",
                                     u"SETE", u"OITO", u"NOVE", u"DEZ", u"ONZE", u"DOZE",
                                     u"TREZE", u"QUATORZE", u"QUINZE", u"DEZESEIS", u"DEZESETE",
                                     u"DEZOITO", u"DEZENOVE"};

QString extenso(double valor)
{
    // "000000000000.00": twelve integer digits, the separator, two decimals.
    const QString s = cv::text::formatFloat(u"000000000000.00", valor);
    if (s.size() != 15)
        return {};
    QString g[5];
    for (int i = 0; i < 4; ++i)
        g[i] = s.mid(i * 3, 3);
    // The zero in front gives the cents three digits, so the loop reads them like the other
    // groups: 50 becomes 050.
    g[4] = u'0' + s.mid(13, 2);
    const QString inteiro = s.left(12);
    const bool inteiroZero = inteiro.toLongLong() == 0;
    const bool inteiroUm = inteiro.toLongLong() == 1;
    const int centavos = s.mid(13, 2).toInt();

    QString t;
    // An empty table word still leaves a blank, which the next Trim takes off. A whole amount
    // therefore ends in a blank, added by its empty cents group.
    auto palavra = [&](const char16_t *w) { t = Trim(t) + u' ' + QString::fromUtf16(w); };
    auto sufixo = [&](const char16_t *w) { t = Trim(t) + QString::fromUtf16(w); };
    for (int i = 0; i < 5; ++i) {
        const int H = g[i][0].unicode() - u'0';
        const int T = g[i][1].unicode() - u'0';
        const int U = g[i][2].unicode() - u'0';
        // Below twenty, tens and units form one index into kUnidades: 115 has T 1 and U 5, so D is
        // 15 and the words are CENTO E QUINZE.
        const int D = T <= 1 ? T * 10 + U : U;
        const bool grupoZero = H == 0 && T == 0 && U == 0;
        if (i == 4 && centavos != 0 && !inteiroZero)
            sufixo(u" E");
        palavra(H == 1 && T == 0 && D == 0 ? u"CEM" : kCentenas[H]);
        if (H != 0 && T + D != 0)
            sufixo(u" E");
        palavra(kDezenas[T]);
        if (T > 1 && D > 0)
            sufixo(u" E");
        palavra(kUnidades[D]);
        if (!grupoZero && i < 3) {
            const bool um = H == 0 && T == 0 && D == 1;
            if (i == 0)
                sufixo(um ? u" BILHAO" : u" BILHOES");
            else if (i == 1)
                sufixo(um ? u" MILHAO" : u" MILHOES");
            else
                sufixo(u" MIL");
            // Cents alone stay below 1 and add no E here, since they bring their own: 1000.50
            // gives UM MIL REAIS E CINQUENTA CENTAVOS.
            const double resto = s.mid((i + 1) * 3).replace(u',', u'.').toDouble();
            if (resto > 1)
                t += u" E";
            // A round million or billion takes DE before the currency: 2000000 gives DOIS MILHOES
            // DE REAIS.
            if (i < 2 && inteiro.mid((i + 1) * 3).toLongLong() == 0)
                sufixo(u" DE");
        }
        if (i == 3 && !inteiroZero)
            sufixo(inteiroUm ? u" REAL" : u" REAIS");
        if (i == 4 && centavos != 0)
            sufixo(centavos == 1 ? u" CENTAVO" : u" CENTAVOS");
    }
    if (inteiroZero)
        sufixo(centavos == 1 ? u" DE REAL" : u" DE REAIS");
    qsizetype inicio = 0;
    while (inicio < t.size() && t[inicio] == u' ')
        ++inicio;
    return t.mid(inicio);
}

}  // namespace

QString ValorPorExtensoSemPreenchimento(double Valor)
{
    QString t = ValorPorExtenso(Valor);
    // The filler goes first, because the blank that ends a whole amount stands before it.
    while (t.endsWith(u'*'))
        t.chop(1);
    return t.trimmed();
}

QString ValorPorExtenso(double Valor)
{
    if (Valor == 0)
        return QStringLiteral("ZERO");
    const double abs = Valor < 0 ? -Valor : Valor;
    // Rounding first keeps 999999999999.994 in range, since it rounds to the limit itself.
    if (cv::text::roundHalfUp(abs, 2) > 999999999999.99)
        return {};
    QString t = extenso(abs);
    if (Valor < 0)
        t = Trim(t) + QStringLiteral(" NEGATIVO");
    return t.leftJustified(250, u'*');
}

QString TextoLeiDaTransparencia(const QString &Regime, double ValorTotal, double ValorIcms,
                                double)
{
    const QString regime = Trim(Regime);
    // An unlisted regime keeps both rates at zero, and the line then shows ValorIcms alone. The
    // names are compared exactly, upper case included.
    double a = 0, b = 0;
    if (regime == u"SIMPLES NACIONAL") {
        a = 5.25;
        b = 1.19;
    } else if (regime == u"LUCRO REAL" || regime == u"LUCRO ESTIMADO") {
        a = 7.6;
        b = 1.65;
    } else if (regime == u"LUCRO PRESUMIDO") {
        a = 3.0;
        b = 0.65;
    }
    // This is ValorTotal times (a + b) percent: 1000 under LUCRO PRESUMIDO gives 1000 - 963.50, or
    // 36.50.
    const double t = cv::text::roundMoney(ValorTotal - ValorTotal * (100 - (a + b)) / 100);
    return QStringLiteral("Lei da Transparencia - Valor Aproximado dos Tributos deste Servico - R$ ")
           + Trim(cv::text::format(u"%.2f", {ValorIcms + t}));
}

QString LetraDaColuna(int Indice)
{
    if (Indice < 0)
        return {};
    if (Indice < 26)
        return QString(QChar(u'A' + Indice));
    // The first letter counts full turns of 26, less one because the first turn has no prefix. 701
    // gives 25 and 25, ZZ, the last pair.
    return QString(QChar(u'A' + Indice / 26 - 1)) + QChar(u'A' + Indice % 26);
}

QString ListaSqlDosMarcados(const QStringList &itensMarcados)
{
    QStringList partes;
    for (const QString &item : itensMarcados) {
        QString v = Trim(CopiaAteDelimitador(item, 1, u'-'));
        // Inner quotes are doubled before the outer ones are added, so D'1 becomes 'D''1'.
        v.replace(u'\'', QStringLiteral("''"));
        partes << u'\'' + v + u'\'';
    }
    return QStringLiteral("( ") + partes.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

bool ValidaTextoDePesquisa(const QString &Texto)
{
    if (Trim(Texto).size() <= 2) {
        cv::ui::showMessage(QStringLiteral("Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!"));
        return false;
    }
    return true;
}

QVariant SeVariant(bool Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso)
{
    // The caller has already evaluated both values, whichever is returned, so neither expression
    // may rely on the condition.
    return Condicao ? SeVerdadeiro : SeFalso;
}

void RotinaVazia(const QString &, const QVariant &) {}

}  // namespace cv::shell
