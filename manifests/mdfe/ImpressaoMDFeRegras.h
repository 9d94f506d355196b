#pragma once
// The rules of the MDF-e print screen and its three-document dialog, without widgets: the
// searches, the availability of each block.

#include "manifests/RegrasDaViagem.h"

#include <QDate>
#include <QString>

namespace cv::manifests::mdfe {

// Manifests of a period by origin and destination branch (the first two characters of a list
// entry; an empty text for "all"), only those whose status has a SpedErros row of MDF-e (or
// both) and whose driver is registered. The period takes the whole final day.
PesquisaDeViagem pesquisaDeMDFeParaImpressao(const QString &origem, const QString &destino, const QDate &inicio, const QDate &fim);
// The manifests of one trip of the branch, with the same columns as the period search (the
// driver's name and the trip's contract included; the status text and the driver may be absent).
PesquisaDeViagem mdfeDaViagemParaImpressao(const QString &numeroDaViagem, const QString &filial);

// A block of the dialog: whether it may be printed and the copies it starts with.
struct BlocoDeImpressao {
    bool disponivel = false;
    int copias = 0;
    QString status() const;   // "- Status do Documento - Disponível" or "... Não Disponível"
};
BlocoDeImpressao blocoDoContrato(const QString &filialContrato);
BlocoDeImpressao blocoDoMDFe(const QString &codigoDoErroMDFe);

} // namespace cv::manifests::mdfe
