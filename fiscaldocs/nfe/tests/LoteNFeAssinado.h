#pragma once
// Plays the signing side of the NF-e datasets: each infNFe of a batch inside its NFe element,
// signed with the test certificate, and the batch as enviNFe. A signed NF-e is also written
// into the folder CV_XML_OUT names, when set.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace cv::test {

inline QString nfeAssinadaDoLote(const QString &infNFe)
{
    static const QRegularExpression idRe(QStringLiteral("<infNFe[^>]*\\bId=\"([^\"]+)\""));
    const QString id = idRe.match(infNFe).captured(1);
    cv::fiscal::Assinador assinador;
    assinador.signerSettings().nomeCertificado = testPki().validP12;
    assinador.signerSettings().pin = testPki().password;
    assinador.signerSettings().elementoAssinar = QStringLiteral("infNFe");
    const QString assinada = assinador.Sign(
        QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">") + infNFe + QStringLiteral("</NFe>"), id);
    if (const QString pasta = qEnvironmentVariable("CV_XML_OUT"); !pasta.isEmpty()) {
        QDir().mkpath(pasta);
        QFile f(QDir(pasta).filePath(id + QStringLiteral("-nfe.xml")));
        if (f.open(QIODevice::WriteOnly))
            f.write(assinada.toUtf8());
    }
    return assinada;
}

// The batch of signed NF-e as enviNFe of the layout `versao`.
inline QString enviNFeDoLote(const QStringList &lote, const QString &versao)
{
    QString x = QStringLiteral("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"%1\"><idLote>1</idLote>")
                    .arg(versao);
    if (versao == QLatin1String("3.10"))
        x += QStringLiteral("<indSinc>0</indSinc>");
    for (const QString &infNFe : lote) {
        QString nfe = nfeAssinadaDoLote(infNFe);
        if (nfe.startsWith(QLatin1String("<?xml")))
            nfe = nfe.mid(nfe.indexOf(QLatin1String("?>")) + 2);
        x += nfe;
    }
    return x + QStringLiteral("</enviNFe>");
}

}  // namespace cv::test
