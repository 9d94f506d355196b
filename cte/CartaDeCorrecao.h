#pragma once
// The CT-e correction letter without widgets: the corrections XML the CT-e component sends
// (the evCCeCTe element), checked against the event's official schema before anything leaves,
// the letter's event sequence, and our reader of the registered letter's "-cce.xml" for the
// print.

#include <QList>
#include <QString>
#include <QStringList>

namespace cv::cte {

inline constexpr auto DescricaoDoEventoCCe = "Carta de Correção";
// The conditions of use exactly as the event's schema accepts them (its accented literal).
extern const char *const CondicoesDeUsoDaCCe;

struct CorrecaoDoCCe {
    QString lote, ordem;                  // the letter and the item's order, for the messages
    QString grupo, campo, valor;          // GrupoXMLCTe, CampoAlterado, NovoValor
    bool operator==(const CorrecaoDoCCe &) const = default;
};

// The letter "001" is the event's sequence "01": characters 2 and 3 of the number.
QString sequenciaDaCarta(const QString &lote);

struct CorrecoesMontadas {
    QString xml;       // what EnviarCartaCorrecao takes; empty when refused
    QString recusa;    // the message shown instead of sending
};

// One infCorrecao per row in the given order, each value trimmed. A letter without items
// (its row has neither field nor value) is refused, and so is an XML that `arquivoDoEsquema`
// (evCCeCTe_v2.00.xsd) does not accept.
CorrecoesMontadas montaCorrecoes(const QList<CorrecaoDoCCe> &correcoes, const QString &arquivoDoEsquema);

// The schema's reasons for the evCCeCTe element `xml` (which inherits its namespace from the
// event); empty when valid.
QStringList errosDasCorrecoes(const QString &xml, const QString &arquivoDoEsquema);

// The print's letter record, with the sizes the print shows.
struct CartaDeCorrecaoLida {
    QString Id, cOrgao, chCTe, dhEvento, tpEvento, nSeqEvento, descEvento, xCondUso;
    QString cStat, xMotivo, xEvento, nProt;
    QList<CorrecaoDoCCe> infCorrecao;   // grupo, campo and valor only
    bool lida = false;                    // the text was XML holding an event
};

// The registered letter's file (procEventoCTe: the event sent and SEFAZ's answer), or an event
// alone; text that is no XML gives lida=false.
CartaDeCorrecaoLida leCartaDeCorrecao(const QString &xml);

} // namespace cv::cte
