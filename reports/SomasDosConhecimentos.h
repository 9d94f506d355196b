#pragma once
// What the bills' management reports add up for a day and for the whole report. The taxable
// weight is the cubed weight when there is one, else the real weight; the freight goes to CIF,
// to FOB, or (neither) to the total only, and every non-CIF freight also counts as "not CIF".

#include <QString>

namespace cv::reports {

struct SomasDosConhecimentos {
    double conhecimentos = 0, volumes = 0, peso = 0, pesoTaxado = 0, valorDaNota = 0, cif = 0, fob = 0, naoCif = 0, total = 0;

    void soma(double volumesDoCtrc, double pesoDoCtrc, double cubado, double valor, double frete, const QString &cifFob)
    {
        conhecimentos += 1;
        volumes += volumesDoCtrc;
        peso += pesoDoCtrc;
        pesoTaxado += cubado > 0 ? cubado : pesoDoCtrc;
        valorDaNota += valor;
        total += frete;
        const QString t = cifFob.trimmed();
        if (t == QLatin1String("CIF"))
            cif += frete;
        else
            naoCif += frete;
        if (t == QLatin1String("FOB"))
            fob += frete;
    }
};

} // namespace cv::reports
