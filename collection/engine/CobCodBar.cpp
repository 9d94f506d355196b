#include "collection/engine/CobCodBar.h"

#include "collection/engine/Rotinas.h"

#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

namespace cv::collection {

namespace {

const char *const kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                  "10100", "01100", "00011", "10010", "01010"};
constexpr int kAltura = 50;
// The width of a whole boleto code, so the layouts keep their proportions around "Erro".
constexpr int kLarguraDoErro = 405;

// The line is laid in one buffer and made a text once: every boleto printed or listed passes here.
using Linha = QVarLengthArray<QChar, 56>;

// One field of the line: `a` and `b` together, their Mod10, and a point after `antesDoPonto`
// characters (at the end of a shorter field), appended to `r`.
void campo(Linha &r, QStringView a, QStringView b, qsizetype antesDoPonto)
{
    int soma = 0, peso = 2;
    for (const QStringView parte : {b, a})
        for (qsizetype i = parte.size() - 1; i >= 0; --i) {
            const char16_t u = parte[i].unicode();
            if (u < u'0' || u > u'9')
                Mod10(a.toString() + b.toString());   // raises, naming the digits as it always did
            int p = (u - u'0') * peso;
            soma += p >= 10 ? p - 9 : p;
            peso = 3 - peso;
        }
    const QChar digito(char16_t(u'0' + (soma % 10 == 0 ? 0 : 10 - soma % 10)));
    const qsizetype inicio = r.size();
    r.append(a.data(), a.size());
    r.append(b.data(), b.size());
    r.append(digito);
    r.insert(std::min(inicio + antesDoPonto, r.size()), QChar(u'.'));
}

}  // namespace

QString TbolCobCodBar::LinhaDigitavel() const
{
    const QStringView codigo(Codigo);
    const auto c = [&](int de, int ate) { return codigo.mid(de - 1, ate - de + 1); };
    const auto junta = [](Linha &r, QStringView s) { r.append(s.data(), s.size()); };
    Linha r;
    campo(r, c(1, 4), c(20, 24), 5);
    r.append(QChar(u' '));
    campo(r, c(25, 34), {}, 5);
    r.append(QChar(u' '));
    campo(r, c(35, 44), {}, 5);
    r.append(QChar(u' '));
    junta(r, c(5, 5));
    r.append(QChar(u' '));
    junta(r, c(6, 19));
    return QString(r.constData(), r.size());
}

QString TbolCobCodBar::PadraoBarras() const
{
    QString elementos;
    for (QChar c : Codigo) {
        if (c < u'0' || c > u'9')
            return QStringLiteral("Erro");
        elementos += QLatin1String(kPadroes[c.unicode() - u'0']);
    }
    if (Codigo.size() % 2 != 0)
        elementos.prepend(QLatin1String(kPadroes[0]));
    QString r = QStringLiteral("0000");
    for (qsizetype par = 0; par + 10 <= elementos.size(); par += 10)
        for (int i = 0; i < 5; ++i) {
            r += elementos[par + i];
            r += elementos[par + 5 + i];
        }
    return r + QStringLiteral("100");
}

QImage TbolCobCodBar::Imagem() const
{
    const QString padrao = PadraoBarras();
    if (padrao == QLatin1String("Erro")) {
        QImage img(kLarguraDoErro, kAltura, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, kLarguraDoErro, kAltura), Qt::AlignLeft | Qt::AlignTop, padrao);
        return img;
    }
    int largura = 0;
    for (QChar e : padrao)
        largura += e == u'1' ? 3 : 1;
    QImage img(largura, kAltura, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    int x = 0;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const int w = padrao[i] == u'1' ? 3 : 1;
        if (i % 2 == 0)
            p.fillRect(x, 0, w, kAltura, Qt::black);
        x += w;
    }
    return img;
}

}  // namespace cv::collection
