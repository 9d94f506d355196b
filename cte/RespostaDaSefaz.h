#pragma once
// What SEFAZ answered to a number voiding (infInut) and to a cancellation event
// (retEventoCTe/infEvento), read with the XML layer: the voiding and cancellation screens show
// it, the server takes it as the proof before recording anything.

#include "platform/xml/XmlDocument.h"

#include <QString>

#include <algorithm>
#include <initializer_list>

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

struct CampoDaResposta {
    QString RespostaDaSefaz::*campo;
    const char *filho;
};

// cStat, nProt, xMotivo and the kind's own `campos` of the element `inf`.
inline RespostaDaSefaz leResposta(const QString &resposta, const QString &inf, std::initializer_list<CampoDaResposta> campos)
{
    RespostaDaSefaz r;
    try {
        const xml::Document d = xml::Document::parse(resposta);
        if (d.selectOne(inf).isNull())
            return r;
        for (const CampoDaResposta &c : {CampoDaResposta{&RespostaDaSefaz::cStat, "cStat"}, CampoDaResposta{&RespostaDaSefaz::nProt, "nProt"},
                                         CampoDaResposta{&RespostaDaSefaz::xMotivo, "xMotivo"}})
            r.*c.campo = textoDoFilho(d, inf, c.filho);
        for (const CampoDaResposta &c : campos)
            r.*c.campo = textoDoFilho(d, inf, c.filho);
        r.lida = true;
    } catch (const xml::XmlError &) {
    }
    return r;
}
} // namespace detail

// The first infInut of the answer; an answer that is no XML or has none gives lida=false.
inline RespostaDaSefaz respostaDaInutilizacao(const QString &resposta)
{
    return detail::leResposta(resposta, QStringLiteral("//*[local-name()='infInut']"),
                              {{&RespostaDaSefaz::cnpj, "CNPJ"},
                               {&RespostaDaSefaz::numeroInicial, "nCTIni"},
                               {&RespostaDaSefaz::numeroFinal, "nCTFin"}});
}

// The infEvento of the first retEventoCTe (the answer itself or the "-can.xml" file that
// wraps it with the event sent).
inline RespostaDaSefaz respostaDoEvento(const QString &resposta)
{
    return detail::leResposta(resposta, QStringLiteral("(//*[local-name()='retEventoCTe'])[1]/*[local-name()='infEvento']"),
                              {{&RespostaDaSefaz::chave, "chCTe"}, {&RespostaDaSefaz::tipoDoEvento, "tpEvento"}});
}

// What SEFAZ answered to the situation query of one CT-e (retConsSitCTe): its own cStat and
// xMotivo, the key of the protocol it carries, and the registered events (procEventoCTe).
struct SituacaoDoCTe {
    QString cStat, xMotivo, chave;
    bool lida = false;   // the answer was XML holding retConsSitCTe
};

inline SituacaoDoCTe situacaoDoCTe(const QString &resposta)
{
    SituacaoDoCTe s;
    const RespostaDaSefaz r = detail::leResposta(resposta, QStringLiteral("(//*[local-name()='retConsSitCTe'])[1]"), {});
    if (!r.lida)
        return s;
    s.lida = true;
    s.cStat = r.cStat;
    s.xMotivo = r.xMotivo;
    try {
        s.chave = xml::Document::parse(resposta)
                      .evaluateString(QStringLiteral("normalize-space((//*[local-name()='retConsSitCTe'])[1]/*[local-name()='protCTe']"
                                                     "/*[local-name()='infProt']/*[local-name()='chCTe'])"));
    } catch (const xml::XmlError &) {
    }
    return s;
}

// The procEventoCTe of the situation answer `resposta` in which SEFAZ registered ("135") the
// event `tipo` for `chave` (44 digits), of the sequence `sequencia` when given; empty when it
// holds none.
inline QString eventoRegistradoNaSituacao(const QString &resposta, const QString &chave, const QString &tipo,
                                          const QString &sequencia = {})
{
    const auto digitos = [](const QString &t) { return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }); };
    if (chave.size() != 44 || !digitos(chave) || !digitos(tipo) || (!sequencia.isEmpty() && !digitos(sequencia)))
        return {};
    const QString daSequencia =
        sequencia.isEmpty() ? QString() : QStringLiteral(" and number(normalize-space(*[local-name()='nSeqEvento']))=%1").arg(sequencia.toInt());
    try {
        const xml::Document d = xml::Document::parse(resposta);
        // digits only: safe inside the expression
        const xml::Node n = d.selectOne(
            QStringLiteral("(//*[local-name()='retConsSitCTe'])[1]/*[local-name()='procEventoCTe'][*[local-name()='retEventoCTe']"
                           "/*[local-name()='infEvento'][normalize-space(*[local-name()='cStat'])='135' and "
                           "normalize-space(*[local-name()='tpEvento'])='%1' and normalize-space(*[local-name()='chCTe'])='%2' and "
                           "normalize-space(*[local-name()='nProt'])!=''%3]][1]")
                .arg(tipo, chave, daSequencia));
        return n.isNull() ? QString() : n.markup();
    } catch (const xml::XmlError &) {
        return {};
    }
}

} // namespace cv::cte
