#pragma once
// Lines of a bank 237 return as the bank sends them, for the tests and the benchmark.
#include <QString>

#include <initializer_list>
#include <utility>

namespace cv::collection::teste {

// A detail with every value field at zero; `campos` puts texts at 1-based positions.
inline QString detalheDoRetorno237(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(400, u' ');
    auto poe = [&](int inicio, const QString &texto) { l.replace(inicio - 1, texto.size(), texto); };
    poe(1, "102");
    poe(4, "12345678000199");
    poe(22, "009");
    poe(25, "01234");
    poe(30, "0056789");
    poe(37, "0");
    poe(38, "FAT1");
    poe(71, "00000000001");
    poe(109, "02");
    poe(111, "150426");
    for (int p : {153, 176, 189, 215, 228, 241, 267, 280})
        poe(p, QString(13, u'0'));
    poe(296, "000000");
    for (const auto &[inicio, texto] : campos)
        poe(inicio, texto);
    return l;
}

inline QString cabecalhoDoRetorno237(const char *data = "010426", const char *banco = "237")
{
    QString l(400, u' ');
    l.replace(0, 19, "02RETORNO01COBRANCA");
    l.replace(46, 30, QStringLiteral("TRANSPORTES LIRIO LTDA").leftJustified(30));
    l.replace(76, 3, QLatin1String(banco));
    l.replace(94, 6, QLatin1String(data));
    l.replace(108, 5, "  123");
    return l;
}

inline QString trailerDoRetorno237() { return QStringLiteral("9").leftJustified(400); }

}  // namespace cv::collection::teste
