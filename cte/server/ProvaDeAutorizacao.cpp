/*
 * Decides from the content of an XML whether SEFAZ authorised a CT-e or registered an event, and
 * stores an authorisation only after that proof. gravaCTeAutorizado and gravaXmlDoCTe both pass
 * through provaDoConhecimento, which locks the bill, takes the key and CNPJ from the database
 * instead of from the caller, and throws when the proof fails. provaDoEvento stands apart: it uses
 * no database and returns its refusals as a reason in the result. The writes run on the caller's
 * connection and are left for the caller to commit.
 */
#include "cte/server/ProvaDeAutorizacao.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "invoices/server/FilaDoFaturamento.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/data/Provider.h"
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "platform/xml/XmlDocument.h"

namespace cv::cte::server {

namespace {

// XPath matches an unprefixed name only outside any namespace, so elements of the CT-e namespace
// must be selected through the prefix "c", even when the document itself uses no prefix.
const xml::Namespaces &espacosDaProva()
{
    static const xml::Namespaces ns{{QStringLiteral("c"), QStringLiteral("http://www.portalfiscal.inf.br/cte")},
                                    {QStringLiteral("ds"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#")}};
    return ns;
}

// Makes formatted and bare CNPJs comparable. It also serves as a test: a text equal to its own
// result holds nothing but digits.
QString soDigitosDaProva(const QString &texto)
{
    QString d;
    for (const QChar ch : texto)
        if (ch.isDigit())
            d += ch;
    return d;
}

} // namespace

// Runs the shared fiscal proof for the CT-e model and passes on its verdict, reason and protocol.
ProvaDoCTe provaDeAutorizacao(const QString &xml, const QString &chave, const QString &cnpjDaFilial)
{
    const fiscal::ProvaDeAutorizacao p = fiscal::provaDeAutorizacao(xml, chave, cnpjDaFilial, fiscal::modeloDoCTe());
    return ProvaDoCTe{p.valida, p.motivo, p.protocolo};
}

namespace {

// The bill of the session's branch, locked, and the proof of its CT-e in `xml`; throws the
// refusal naming the bill.
ProvaDoCTe provaDoConhecimento(db::Connection &c, const data::Params &chave, const QString &filialLancamento,
                               const QString &controle, const QString &xml, const QString &filialDaSessao)
{
    // The lock is taken before the key is read and lasts until the caller's transaction ends, so
    // the key the XML is proved against is still the bill's when the XML is stored.
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), chave);
    // The left join keeps a bill whose FILIAL row is missing: it goes on to the proof with an
    // empty CNPJ instead of being reported as not found.
    const data::DataPacket lido = c.query(
        QStringLiteral("Select C.DACTE, F.Cnpj from CONHECIMENTO C left join FILIAL F on (F.Filial=C.FilialLancamento) "
                       "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle"),
        chave);
    // A missing bill and a bill of another branch get the same answer, so the message does not
    // reveal which of the two it was.
    if (lido.rows.isEmpty() || filialLancamento.trimmed() != filialDaSessao.trimmed())
        throw data::RemoteError(QStringLiteral("not-found"),
                                QString::fromUtf8("Conhecimento %1-%2 não cadastrado nesta filial.")
                                    .arg(filialLancamento.trimmed(), controle.trimmed()));
    const ProvaDoCTe prova =
        provaDeAutorizacao(xml, lido.rows.first().value(0).toString(), lido.rows.first().value(1).toString());
    if (!prova.valida)
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("O XML do Conhecimento %1-%2 não prova a autorização do CT-e: %3")
                                    .arg(filialLancamento.trimmed(), controle.trimmed(), prova.motivo));
    return prova;
}

// The trimmed key shared by the lock, the reads and the updates, whose statements use these same
// parameter names.
data::Params chaveDaProva(const QString &filialLancamento, const QString &controle)
{
    return {data::Param{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()},
            data::Param{QStringLiteral("Controle"), controle.trimmed()}};
}

} // namespace

void gravaXmlDoCTe(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &xml,
                   const QString &filialDaSessao)
{
    const data::Params chave = chaveDaProva(filialLancamento, controle);
    // Called for its exception alone: when the proof fails it throws and the update below is not
    // reached.
    provaDoConhecimento(c, chave, filialLancamento, controle, xml, filialDaSessao);
    c.exec(QStringLiteral("Update CONHECIMENTO set XML_CTe=:Xml where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + data::Params{data::Param{QStringLiteral("Xml"), xml, data::FieldType::Memo}});
}

void gravaCTeAutorizado(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &xml,
                        const QString &descricao, const QString &filialDaSessao, const QString &usuario, const QDateTime &agora)
{
    const data::Params chave = chaveDaProva(filialLancamento, controle);
    const ProvaDoCTe prova = provaDoConhecimento(c, chave, filialLancamento, controle, xml, filialDaSessao);
    // read under the row lock: only the first authorisation puts the bill into the billing queue
    const QString antes = c.scalar(QStringLiteral("Select CodigoDoErroCte from CONHECIMENTO where FilialLancamento=:FilialLancamento "
                                                  "and Controle=:Controle"),
                                   chave)
                              .toString()
                              .trimmed();
    const QString texto = descricao.trimmed().isEmpty() ? QString::fromUtf8("Autorizado o uso do CT-e") : descricao.trimmed();
    // Status, protocol and XML change in one statement, so "100" is not stored without its proof.
    // The single :Xml value fills both columns. This must stay after the read of `antes`, because
    // it overwrites the status that decides on the billing queue.
    c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte='100', DescricaoDoErroCte=:Texto, NumeroDoProtocolo=:Protocolo, "
                          "XML_CTe=:Xml, XMLFisco=:Xml where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + data::Params{data::Param{QStringLiteral("Texto"), texto.left(250)},
                                data::Param{QStringLiteral("Protocolo"), prova.protocolo.left(50)},
                                data::Param{QStringLiteral("Xml"), xml, data::FieldType::Memo}});
    // Written on every call, including a repeated authorisation; only the queueing below depends
    // on the earlier status.
    invoices::server::RegistraHistoricoDoConhecimento(c, filialLancamento, controle, filialDaSessao, usuario,
                                                      QStringLiteral("CT-e Autorizado - Protocolo ") + prova.protocolo, agora);
    // a repeated answer, or the way back after a cancellation SEFAZ refused, finds the bill
    // authorised already: it was queued then, and may have been invoiced or blocked since
    if (antes != QLatin1String("100") && antes != QLatin1String("CAN"))
        invoices::server::DisponibilizaParaFaturamento(c, filialLancamento, controle);
}

} // namespace cv::cte::server

namespace cv::cte::server {

namespace {

// Leaves protocol, cStat and type empty, so a refused proof carries nothing that could be stored
// as an answer.
ProvaDoEvento recusaDoEvento(const QString &motivo) { return ProvaDoEvento{false, motivo, {}, {}, {}}; }

// "1", "01" and "001" are one sequence; -1 when no number.
int sequenciaDoEventoLida(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // Zero and negative values also give -1. An event without a readable sequence therefore never
    // equals the requested one, which is at least 1.
    return ok && n > 0 ? n : -1;
}

// Looks only at direct children, so an element of the same name deeper in the event is not taken
// for this one. The first match wins, and a missing child gives an empty text, which fails the
// comparisons made with it.
QString filhoDoEvento(const xml::Node &pai, const char *nome)
{
    for (const xml::Node &filho : pai.childElements())
        if (filho.localName() == QLatin1String(nome))
            return filho.text().trimmed();
    return {};
}

} // namespace

// The checks run from the arguments to the event's identity, its signature, its author and last
// SEFAZ's answer; the first failure ends the proof with its reason. XML errors are turned into
// refusals as well.
ProvaDoEvento provaDoEvento(const QString &xml, const QString &chave, const QString &tipo, const QString &sequencia,
                            const QString &cnpjDaFilial)
{
    const QString k = chave.trimmed();
    // The key must be plain digits because it is compared character by character with the Id and
    // chCTe below.
    if (k.size() != 44 || soDigitosDaProva(k) != k)
        return recusaDoEvento(QStringLiteral("chave de acesso inválida"));
    const int seq = sequenciaDoEventoLida(sequencia);
    if (seq < 0)
        return recusaDoEvento(QStringLiteral("sequência do evento inválida"));
    xml::Document doc;
    try {
        doc = xml::Document::parse(xml);
    } catch (const xml::XmlError &e) {
        return recusaDoEvento(QStringLiteral("XML inválido: ") + e.reason());
    }
    const xml::Namespaces &ns = espacosDaProva();
    try {
        const QList<xml::Node> eventos = doc.select(QStringLiteral("//c:eventoCTe"), ns);
        const QList<xml::Node> infs = doc.select(QStringLiteral("//c:eventoCTe/c:infEvento"), ns);
        // With exactly one event and one infEvento, the identity checks and the signature check
        // below are bound to speak of the same element.
        if (eventos.size() != 1 || infs.size() != 1)
            return recusaDoEvento(QStringLiteral("o XML não contém exatamente um evento"));
        const xml::Node inf = infs.first();
        // For type "110111" and sequence "1" the Id is "ID110111", the 44 digits of the key and
        // "01", 54 characters in all.
        const QString id = QStringLiteral("ID%1%2%3").arg(tipo.trimmed(), k).arg(seq, 2, 10, QLatin1Char('0'));
        if (inf.attribute(QStringLiteral("Id")) != id)
            return recusaDoEvento(QStringLiteral("o evento é de outra chave, tipo ou sequência"));
        // The Id is only a label, so the fields inside must name the same key, type and sequence.
        // The sequence is compared as a number: "1" and "01" both match 1.
        if (filhoDoEvento(inf, "chCTe") != k || filhoDoEvento(inf, "tpEvento") != tipo.trimmed()
            || sequenciaDoEventoLida(filhoDoEvento(inf, "nSeqEvento")) != seq)
            return recusaDoEvento(QStringLiteral("o evento é de outra chave, tipo ou sequência"));
        // An empty text means the signature was accepted. The check receives the Id just compared,
        // which ties the signature to the infEvento examined here.
        if (const QString recusa = fiscal::recusaDaAssinatura(doc, eventos.first(), id, QStringLiteral("evento"), cnpjDaFilial);
            !recusa.isEmpty())
            return recusaDoEvento(recusa);
        const QString emitente = soDigitosDaProva(filhoDoEvento(inf, "CNPJ"));
        // The empty case is refused explicitly; otherwise an event without CNPJ would match a
        // branch without one.
        if (emitente.isEmpty() || emitente != soDigitosDaProva(cnpjDaFilial))
            return recusaDoEvento(QStringLiteral("o autor do evento não é a filial"));
        const QList<xml::Node> respostas = doc.select(QStringLiteral("//c:retEventoCTe/c:infEvento"), ns);
        for (const xml::Node &r : respostas) {
            // Answers about another key, type or sequence are skipped, so a file may hold several
            // as long as one belongs to this event.
            if (filhoDoEvento(r, "chCTe") != k || filhoDoEvento(r, "tpEvento") != tipo.trimmed()
                || sequenciaDoEventoLida(filhoDoEvento(r, "nSeqEvento")) != seq)
                continue;
            const QString cStat = filhoDoEvento(r, "cStat"), nProt = filhoDoEvento(r, "nProt");
            // The first matching answer decides, and later ones are not read. A "135" without a
            // protocol number is refused too, since there would be no protocol to record.
            if (cStat == QLatin1String("135") && !nProt.isEmpty())
                return ProvaDoEvento{true, {}, nProt, cStat, tipo.trimmed()};
            return recusaDoEvento(QStringLiteral("o SEFAZ não registrou o evento (") + cStat + u')');
        }
        // Reached when no answer matched: an event that is signed but unanswered proves only that
        // the branch issued it.
        return recusaDoEvento(QStringLiteral("não há resposta do SEFAZ para este evento"));
    } catch (const xml::XmlError &e) {
        return recusaDoEvento(e.reason());
    }
}

} // namespace cv::cte::server
