// The plain-text renderer of laid-out pages: text items on a character grid, rules and pictures
// left out.
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace cv::print {

namespace {

constexpr double MmPorPolegada = 25.4;
constexpr double PontoEmMm = 25.4 / 72.0;

struct Colocado {
    double y, x;
    QString texto;
    double passo;   // a letter's advance in the item's font, taken as fixed pitch
};

// Fixed-pitch letters advance six tenths of the font's size.
constexpr double AvancoDaLetra = 0.6;

} // namespace

QList<QStringList> plainTextLines(const PageDocument &doc, double cpi, double lpi)
{
    const double coluna = MmPorPolegada / cpi, linha = MmPorPolegada / lpi;
    QList<QStringList> paginas;
    for (const Page &page : doc.pages) {
        QList<Colocado> itens;
        for (const PageItem &it : page.items) {
            if (it.kind != PageItem::Kind::Text || it.text.isEmpty())
                continue;
            // a boxed text stands on the baseline of its first line, about its ascent below the top
            const double y = it.baseline ? it.rectMm.top() : it.rectMm.top() + it.font.pointSize * PontoEmMm * 0.8;
            itens << Colocado{y, it.rectMm.left(), it.text, it.font.pointSize * PontoEmMm * AvancoDaLetra};
        }
        std::stable_sort(itens.begin(), itens.end(), [](const Colocado &a, const Colocado &b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        QStringList linhas;
        int ultimaLinha = -1;
        double ultimoY = -1;
        for (const Colocado &c : itens) {
            qsizetype brancos = 0;
            while (brancos < c.texto.size() && c.texto[brancos] == u' ')
                ++brancos;
            if (brancos == c.texto.size())
                continue;
            // two baselines never share a line, however close the grid puts them
            const int l = c.y == ultimoY ? ultimaLinha : std::max({int(std::lround(c.y / linha)) - 1, ultimaLinha + 1, 0});
            ultimaLinha = l;
            ultimoY = c.y;
            while (linhas.size() <= l)
                linhas << QString();
            QString &destino = linhas[l];
            // the visible text starts past its blanks, as wide as the item's own (fixed-pitch) letters
            const double x = c.x + brancos * c.passo;
            int inicio = std::max(0, int(std::lround(x / coluna)) - 1);
            // a text that would cover or touch what is already on the line goes after it
            while (destino.endsWith(u' '))
                destino.chop(1);
            if (!destino.isEmpty() && inicio <= destino.size())
                inicio = int(destino.size()) + 1;
            destino = destino.leftJustified(inicio, u' ') + c.texto.mid(brancos);
        }
        for (QString &l : linhas)
            while (l.endsWith(u' '))
                l.chop(1);
        paginas << linhas;
    }
    return paginas;
}

QByteArray plainTextOfPages(const PageDocument &doc, double cpi, double lpi)
{
    QByteArray out;
    const QList<QStringList> paginas = plainTextLines(doc, cpi, lpi);
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        if (p > 0)
            out += '\f';
        for (const QString &l : paginas[p])
            out += l.toLatin1() + "\r\n";
    }
    return out;
}

QString exportPlainText(const PageDocument &doc, const QString &path, double cpi, double lpi)
{
    QString file = path;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".txt");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(plainTextOfPages(doc, cpi, lpi)) < 0) {
        printMessage(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file));
        return QString();
    }
    return file;
}

} // namespace cv::print
