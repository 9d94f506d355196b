#pragma once
// What SEFAZ answered to an MDF-e batch, receipt or situation query, and to an MDF-e event
// (retEventoMDFe/infEvento), read with the XML layer: the sending screen stores it, the server
// takes it as the proof before recording a cancellation or a closing.

#include "platform/xml/XmlDocument.h"

#include <QString>

namespace cv::manifests::mdfe {

struct RespostaDoMDFe {
    // cStat of the answer's protocol (infProt, whatever attributes it carries) when there is
    // one, else the answer's own
    QString cStat, xMotivo, nProt, chave, nRec, tipoDoEvento;
    bool lida = false;   // XML holding a cStat
};

namespace detalhe {
inline QString textoDoMDFe(const xml::Document &d, const QString &caminho)
{
    return d.evaluateString(QStringLiteral("normalize-space((%1)[1])").arg(caminho));
}
} // namespace detalhe

// A receipt, batch or situation answer, alone or inside its SOAP envelope.
inline RespostaDoMDFe respostaDoMDFe(const QString &resposta)
{
    RespostaDoMDFe r;
    try {
        const xml::Document d = xml::Document::parse(resposta);
        const QString prot = QStringLiteral("//*[local-name()='infProt']");
        const QString base = d.selectOne(prot).isNull() ? QStringLiteral("//*[*[local-name()='cStat']]") : prot;
        r.cStat = detalhe::textoDoMDFe(d, base + QStringLiteral("/*[local-name()='cStat']"));
        r.xMotivo = detalhe::textoDoMDFe(d, base + QStringLiteral("/*[local-name()='xMotivo']"));
        r.nProt = detalhe::textoDoMDFe(d, prot + QStringLiteral("/*[local-name()='nProt']"));
        r.chave = detalhe::textoDoMDFe(d, prot + QStringLiteral("/*[local-name()='chMDFe']"));
        r.nRec = detalhe::textoDoMDFe(d, QStringLiteral("//*[local-name()='nRec']"));
        r.lida = !r.cStat.isEmpty();
    } catch (const xml::XmlError &) {
    }
    return r;
}

// The infEvento of the first retEventoMDFe (the answer itself or the destinatário file that
// wraps it with the event sent).
inline RespostaDoMDFe respostaDoEventoMDFe(const QString &resposta)
{
    RespostaDoMDFe r;
    try {
        const xml::Document d = xml::Document::parse(resposta);
        const QString inf = QStringLiteral("(//*[local-name()='retEventoMDFe'])[1]/*[local-name()='infEvento']");
        if (d.selectOne(inf).isNull())
            return r;
        const auto filho = [&](const char *nome) {
            return detalhe::textoDoMDFe(d, inf + QStringLiteral("/*[local-name()='%1']").arg(QLatin1String(nome)));
        };
        r.cStat = filho("cStat");
        r.xMotivo = filho("xMotivo");
        r.nProt = filho("nProt");
        r.chave = filho("chMDFe");
        r.tipoDoEvento = filho("tpEvento");
        r.lida = !r.cStat.isEmpty();
    } catch (const xml::XmlError &) {
    }
    return r;
}

} // namespace cv::manifests::mdfe
