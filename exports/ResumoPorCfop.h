#pragma once
// Sums of the ICMS printouts kept in centavos, and their summary by CFOP and rate: the ICMS
// report by branch and the accounting files' check printouts both fill it from their bills.
#include <QList>
#include <QString>

#include <array>

namespace cv::exports {

// A value in centavos, halves to even.
qint64 emCentavos(double valor);

// Four sums of a level, each kept in centavos: every value added is rounded to centavos
// first, so a listing of many rows adds up as its printed lines do.
struct Somas {
    std::array<qint64, 4> centavos{};
    void soma(const std::array<double, 4> &valores);
    void soma(int i, double valor) { centavos[size_t(i)] += emCentavos(valor); }
    double valor(int i) const { return double(centavos[size_t(i)]) / 100.0; }
    bool zero() const { return centavos == std::array<qint64, 4>{}; }
    void zera() { centavos = {}; }
};

// One row per CFOP and rate of the period: the four amounts of the bills that match it.
class ResumoPorCfop {
public:
    struct Linha {
        QString classeCfop, cfop;
        double aliquota = 0;
        Somas valores;   // ValorContabil, BaseCalculo, ValorDoIcms, Outros
    };
    void acrescenta(const QString &classeCfop, const QString &cfop, double aliquota);
    // The first row of the bill's CFOP and rate (exact at four decimals) takes the amounts: the
    // accounting value and ICMS always, the base for a rate above zero, else the accounting value
    // as other value; false when none matches (the bill is left out of the summary).
    bool entra(const QString &classeCfop, const QString &cfop, double aliquota, double contabil, double base, double icms);
    const QList<Linha> &linhas() const { return m_linhas; }

private:
    QList<Linha> m_linhas;
};

}  // namespace cv::exports
