#pragma once
// Plays the signing side of the NF-e datasets: each infNFe of a batch inside its NFe element,
// signed with the test certificate, and the batch as enviNFe. A signed NF-e is also written
// into the folder CV_XML_OUT names, when set.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "platform/xml/SchemaCache.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// What would keep a batch of layout `versao` from the tax authority: its first NF-e signed and
// checked against the layout's nfe schema, the batch against enviNFe, the signature by xmlsec1.
// Empty when everything passes.
inline QStringList falhasDoLoteAssinado(const QStringList &lote, const QString &versao, const QString &pastaEsquemas)
{
    QStringList out;
    auto valida = [&out](const QString &xml, const QString &esquema) {
        for (const auto &e : cv::xml::SchemaCache::instance().validate(xml.toUtf8(), esquema))
            out << QStringLiteral("%1 %2: %3").arg(esquema.section(QLatin1Char('/'), -1)).arg(e.line).arg(e.message);
    };
    const QString assinada = nfeAssinadaDoLote(lote.first());
    valida(assinada, QStringLiteral("%1/nfe_v%2.xsd").arg(pastaEsquemas, versao));
    valida(enviNFeDoLote(lote, versao), QStringLiteral("%1/enviNFe_v%2.xsd").arg(pastaEsquemas, versao));
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("nfe.xml")));
    if (!f.open(QIODevice::WriteOnly) || f.write(assinada.toUtf8()) < 0)
        return out << f.errorString();
    f.close();
    QString saida;
    if (!xmlsecVerifies(f.fileName(), QStringLiteral("infNFe"), testPki().caPem, &saida))
        out << QStringLiteral("xmlsec1: ") + saida;
    return out;
}

}  // namespace cv::test
