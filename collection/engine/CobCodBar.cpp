#include "collection/engine/CobCodBar.h"

#include "collection/engine/Rotinas.h"

#include <QPainter>

namespace cv::collection {

namespace {

const char *const kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                  "10100", "01100", "00011", "10010", "01010"};
constexpr int kAltura = 50;
// The width of a whole boleto code, so the layouts keep their proportions around "Erro".
constexpr int kLarguraDoErro = 405;

QString campo(const QString &digitos, int antesDoPonto)
{
    const QString c = digitos + Mod10(digitos);
    return c.left(antesDoPonto) + u'.' + c.mid(antesDoPonto);
}

}  // namespace

QString TbolCobCodBar::LinhaDigitavel() const
{
    const auto c = [this](int de, int ate) { return Codigo.mid(de - 1, ate - de + 1); };
    return campo(c(1, 4) + c(20, 24), 5) + u' ' + campo(c(25, 34), 5) + u' ' + campo(c(35, 44), 5) + u' '
           + c(5, 5) + u' ' + c(6, 19);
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
