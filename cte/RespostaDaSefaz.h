#pragma once
// What SEFAZ answered to a number voiding (infInut) and to a cancellation event
// (retEventoCTe/infEvento), read with the XML layer: the voiding and cancellation screens show
// it, the server takes it as the proof before recording anything.

#include "platform/xml/XmlDocument.h"

#include <QString>

namespace cv::cte {

struct RespostaDaSefaz {
    QString cStat, nProt, xMotivo;
    // voiding: issuer CNPJ, first and last number; event: access key and event type
    QString cnpj, numeroInicial, numeroFinal, chave, tipoDoEvento;
    bool lida = false;   // the answer was XML holding the expected element
};

namespace detail {
inline QString textoDoFilho(const xml::Document &d, const QString &pai, const char *filho)
{
    return d.evaluateString(QStringLiteral("string((%1)[1]/*[local-name()='%2'])").arg(pai, QLatin1String(filho))).trimmed();
}
} // namespace detail

// The first infInut of the answer; an answer that is no XML or has none gives lida=false.
inline RespostaDaSefaz respostaDaInutilizacao(const QString &resposta)
{
    RespostaDaSefaz r;
    try {
        const xml::Document d = xml::Document::parse(resposta);
        const QString inf = QStringLiteral("//*[local-name()='infInut']");
        if (d.selectOne(inf).isNull())
            return r;
        r.cStat = detail::textoDoFilho(d, inf, "cStat");
        r.nProt = detail::textoDoFilho(d, inf, "nProt");
        r.xMotivo = detail::textoDoFilho(d, inf, "xMotivo");
        r.cnpj = detail::textoDoFilho(d, inf, "CNPJ");
        r.numeroInicial = detail::textoDoFilho(d, inf, "nCTIni");
        r.numeroFinal = detail::textoDoFilho(d, inf, "nCTFin");
        r.lida = true;
    } catch (const xml::XmlError &) {
    }
    return r;
}

// The infEvento of the first retEventoCTe (the answer itself or the "-can.xml" file that
// wraps it with the event sent).
inline RespostaDaSefaz respostaDoEvento(const QString &resposta)
{
    RespostaDaSefaz r;
    try {
        const xml::Document d = xml::Document::parse(resposta);
        const QString inf = QStringLiteral("(//*[local-name()='retEventoCTe'])[1]/*[local-name()='infEvento']");
        if (d.selectOne(inf).isNull())
            return r;
        r.cStat = detail::textoDoFilho(d, inf, "cStat");
        r.nProt = detail::textoDoFilho(d, inf, "nProt");
        r.xMotivo = detail::textoDoFilho(d, inf, "xMotivo");
        r.chave = detail::textoDoFilho(d, inf, "chCTe");
        r.tipoDoEvento = detail::textoDoFilho(d, inf, "tpEvento");
        r.lida = true;
    } catch (const xml::XmlError &) {
    }
    return r;
}

} // namespace cv::cte
