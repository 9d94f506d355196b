#pragma once
// The goods in the depot as two carrier installations print them: the Cabrunel list on the
// dot-matrix printer in its two layouts (by branch "01" of that installation, and all other
// cases), and the ZNQ page report with its spreadsheet. Both over the rows of the depot list
// (one row per bill).

#include "delivery/reports/Deposito.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>

namespace cv::office { struct Sheet; }

namespace cv::delivery::deposito {

// "NAO EMIT" for a bill whose number is not eight characters long or whose CT-e was not
// authorised ("100").
QString numeroDaTransportadora(const NotaNoDeposito &n);
// The chargeable weight: the Cabrunel list takes the cubed weight when there is one, the ZNQ
// report the larger of the two.
double pesoTaxadoCabrunel(const NotaNoDeposito &n);
double pesoTaxadoZNQ(const NotaNoDeposito &n);

struct CabecaDoDepositoCabrunel {
    QString empresa;     // the company's name
    QString dataHora;    // the server's clock, as text
    QString origem;      // the origin list's text
    QDate hoje;          // the server's day: the days in the depot
    bool layoutA = false;     // instalacao::layoutCabrunelNoDeposito
    bool pesoCubado = false;  // "Peso Cubado" ticked
};
// 134 columns in layout A, 137 in B.
int colunasDoDepositoCabrunel(bool layoutA);
void imprimeDepositoCabrunel(print::TextJob &job, const CabecaDoDepositoCabrunel &c, const QList<NotaNoDeposito> &notas);

struct CabecaDoDepositoZNQ {
    QString empresa, endereco, cidade, site;   // the branch's company, address lines and web site
    QString impressoEm;                        // the workstation's clock, as text
    QString origem, destino;                   // the lists' texts
    bool soAguardandoCalculo = false;
    QDate hoje;                                // the server's day: the days in the depot
};
// A4 landscape: origin and destination group heads, a line per bill, the destination's
// footer, the summary and the web site in the page foot.
print::PageDocument relatorioDoDepositoZNQ(const CabecaDoDepositoZNQ &c, const QList<NotaNoDeposito> &notas);
// Freight per kilogram of a bill: empty without freight; of a group: 0,000 when its
// chargeable weight is 0.
QString fretePorQuiloDaNota(const NotaNoDeposito &n);
QString fretePorQuiloDoGrupo(double frete, double pesoTaxado);

inline constexpr auto PlanilhaDoDeposito = "NotasNoDeposito.xlsx";
office::Sheet planilhaDoDepositoZNQ(const QList<NotaNoDeposito> &notas, const QDate &hoje);

} // namespace cv::delivery::deposito
