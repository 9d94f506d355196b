/*
 * Converts invoice lines between two fixed-column layouts by cutting pieces out of the input and
 * pasting them in order behind a new identifier. ConverteNotfis picks the path by version; for the
 * older one, converte10 chooses a list of Parte by the first three characters, and monta joins the
 * pieces, with dates going through data. Nothing is kept between calls, so a line can be converted
 * without its neighbours.
 */
#include "shell/Notfis.h"

#include "platform/text/DateFormat.h"

#include <initializer_list>

namespace cv::shell {

namespace {

// One output part: input positions a..b (1-based, both included), or n blanks (a = 0),
// or the DDMMYY date at a..b rewritten (data = true).
struct Parte {
    int a, b;
    bool data = false;
};
constexpr Parte B(int n) { return {0, n}; }
// Covers six columns: D(121) reads 121 to 126, so the next part starts at 127.
constexpr Parte D(int a) { return {a, a + 5, true}; }

// Six digits become eight: "050324" is read as "05/03/24" and written with a four-digit year,
// whose century strToDate settles from the year of hoje. Fields after the date therefore land two
// columns further right.
QString data(const QString &ddmmyy, QDate hoje, bool zeroEhHoje)
{
    if (zeroEhHoje && ddmmyy == u"000000")
        return cv::text::formatDate(u"ddmmyyyy", hoje);
    const QString texto = ddmmyy.mid(0, 2) + u'/' + ddmmyy.mid(2, 2) + u'/' + ddmmyy.mid(4, 2);
    const auto d = cv::text::strToDate(texto, hoje.year());
    if (!d)
        throw ErroDeData(("'" + texto + "' não é uma data válida").toStdString());
    return cv::text::formatDate(u"ddmmyyyy", *d);
}

QString monta(const char16_t *id, const QString &linha, std::initializer_list<Parte> partes,
              QDate hoje, bool zeroEhHoje)
{
    // The new identifier takes the place of columns 1 to 3, which is why the part lists start at
    // 4. The line must reach the last column a list names: mid returns less text past the end, and
    // later fields would slide left.
    QString r = QString::fromUtf16(id);
    for (const Parte &p : partes) {
        if (p.a == 0)
            r += QString(p.b, u' ');
        else if (p.data)
            r += data(linha.mid(p.a - 1, p.b - p.a + 1), hoje, zeroEhHoje);
        else
            r += linha.mid(p.a - 1, p.b - p.a + 1);
    }
    // Only pads, never cuts. Record 000 comes to 95 characters (3 + 35 + 35 + 6 + 4 + 12) and gets
    // 145 blanks.
    return r.leftJustified(240, u' ');
}

QString converte10(const QString &l, QDate hoje)
{
    const QStringView id = QStringView(l).left(3);
    if (id == u"000")
        return monta(u"000", l, {{4, 38}, {39, 73}, {74, 79}, {80, 83}, {84, 95}}, hoje, false);
    if (id == u"010")
        return monta(u"310", l, {{4, 17}, {18, 220}}, hoje, false);
    if (id == u"011")
        return monta(u"311", l,
                     {{4, 17}, {18, 32}, {33, 67}, B(5), {68, 102}, {103, 111}, {112, 120},
                      D(121), {127, 161}, B(5)},
                     hoje, true);
    if (id == u"012")
        return monta(u"312", l,
                     {{4, 38}, B(5), {39, 52}, {53, 67}, {68, 102}, B(5), {103, 117}, B(5),
                      {118, 152}, {153, 161}, {162, 170}, {171, 179}, {180, 183}, {184, 218}},
                     hoje, false);
    // Columns 4 to 150 are copied in order without gaps; only the date grows, so what stood at
    // column 47 lands at 49.
    if (id == u"013")
        return monta(u"313", l,
                     {{4, 18}, {19, 25}, {26, 26}, {27, 27}, {28, 28}, {29, 29}, {30, 32},
                      {33, 40}, D(41), {47, 61}, {62, 76}, {77, 83}, {84, 98}, {99, 105},
                      {106, 110}, {111, 111}, {112, 112}, {113, 127}, {128, 142}, {143, 149},
                      {150, 150}},
                     hoje, false);
    // Shared by records 014 and 016, which differ only in the identifier they receive.
    const std::initializer_list<Parte> p014 = {{4, 38}, B(5), {39, 52}, {53, 67}, B(5),
                                               {68, 102}, B(5), {103, 117}, B(5), {118, 152},
                                               {153, 161}, {162, 170}, {171, 179}, {180, 214}};
    if (id == u"014")
        return monta(u"315", l, p014, hoje, false);
    if (id == u"015")
        return monta(u"316", l,
                     {{4, 38}, B(5), {39, 52}, {53, 67}, B(5), {68, 102}, B(5), {103, 117},
                      B(5), {118, 152}, {153, 161}, {162, 170}, {171, 179}, {180, 183}, B(4),
                      {184, 218}},
                     hoje, false);
    if (id == u"016")
        return monta(u"317", l, p014, hoje, false);
    if (id == u"017")
        return monta(u"318", l, {{4, 18}, {19, 33}, {34, 48}, {49, 63}, {64, 78}, {79, 93}},
                     hoje, false);
    return {};
}

}  // namespace

QString ConverteNotfis(const QString &Versao, const QString &Linha, QDate hoje)
{
    // The version must match exactly, including case and the single blank.
    if (Versao == u"NOTFIS 1.0")
        return converte10(Linha, hoje);
    if (Versao == u"NOTFIS 3.1") {
        static const char16_t *const ids[] = {u"000", u"310", u"311", u"312", u"313",
                                              u"314", u"315", u"316", u"317", u"318"};
        const QStringView id = QStringView(Linha).left(3);
        // The list also takes 314, an identifier that converte10 does not produce. A line longer
        // than 240 comes back uncut.
        for (const char16_t *x : ids)
            if (id == x)
                return Linha.leftJustified(240, u' ');
        return {};
    }
    return {};
}

}  // namespace cv::shell
