#pragma once
// The loading sheet's dot-matrix printout (Epson, 20 cpi, 66 lines of 156 columns, preview):
// groups of manifests by origin and destination with their margins, sub-totals and the grand
// total.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace cv::manifests {

struct LinhaDaPlanilha {
    QString filial, filialDestino, viagem, manifesto;
    QDateTime emissao;
    double freteCif = 0, freteFob = 0, pesoCubado = 0, valorNota = 0, carreteiro = 0, icms = 0, seguroRoubo = 0;
};

struct CabecalhoDaPlanilha {
    QString razaoSocial;
    QDate inicial, final, impressoEm;
    QString campoOrigem, campoDestino;
    double aliquotaPis = 0, aliquotaRoubo = 0;
    QHash<QString, QString> siglas; // branch code -> Sigla
};

// False when the set-up dialog was cancelled (nothing printed) or the output failed.
bool imprimePlanilhaDeCarregamento(const QList<LinhaDaPlanilha> &linhas, const CabecalhoDaPlanilha &cab);

} // namespace cv::manifests
