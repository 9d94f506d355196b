// The server part of the MDF-e sending.

#include "manifests/server/ServidorMDFe.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "fiscaldocs/cte_mdfe/XmlRecebido.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/server/ConfirmacaoDoMDFe.h"
#include "manifests/mdfe/EnvioDeMDFeRegras.h"
#include "manifests/mdfe/RegrasDoMDFe.h"
#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "manifests/mdfe/RespostaDoMDFe.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/xml/XmlDocument.h"
#include "registers/server/MenuDoModulo.h"

#include <QFileInfo>

#include <chrono>
#include <thread>
#include <QTemporaryDir>

namespace cv::manifests::server {

namespace {

using data::Param;
using data::Params;

Param pm(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }


// Marked as never returning, so callers can use it as a guard and carry on below it knowing that
// the condition was met.
[[noreturn]] void recusaDoMDFe(const QString &codigo, const QString &mensagem) { throw data::RemoteError(codigo, mensagem); }

// The four-column key of a manifest, trimmed. The parameter names equal the column names, and the
// same list serves both the row lock and the "where" of the updates.
Params chaveDoManifestoMDFe(const ManifestoDoMDFe &m)
{
    return {pm("Filial", m.filial.trimmed()), pm("NumeroDaViagem", m.numeroDaViagem.trimmed()), pm("Serie", m.serie.trimmed()),
            pm("Manifesto", m.manifesto.trimmed())};
}

// The state every decision below starts from: the status stored, the access key and the branch's
// CNPJ. The first two are trimmed; the CNPJ comes as registered and is reduced to digits where it
// is compared.
struct ManifestoLido {
    QString codigo, chave, cnpj;
};

// The manifest of the session's branch, locked for the call; refused when it is another
// branch's, not an MDF-e one or missing.
ManifestoLido leManifestoDoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &filialDaSessao)
{
    const QString nome = QStringLiteral("%1-%2").arg(m.filial.trimmed(), m.manifesto.trimmed());
    // Branch and series are checked before the database is touched, and the message is the same as
    // for a missing row, so the caller cannot tell another branch's manifest from one that does
    // not exist.
    if (m.filial.trimmed() != filialDaSessao.trimmed() || m.serie.trimmed() != QLatin1String(SerieMDFe))
        recusaDoMDFe(QStringLiteral("not-found"), QString::fromUtf8("Manifesto %1 de MDF-e não cadastrado nesta filial.").arg(nome));
    const Params chave = chaveDoManifestoMDFe(m);
    // The lock comes before the read. The status read next then cannot be changed by another
    // session between the caller's check and its update.
    db::lockRow(c, QStringLiteral("ViagemManifesto"), chave);
    // The left join keeps the manifest when its branch has no register row; the CNPJ is then
    // empty, and chavePertenceAoManifesto refuses every key against it.
    const data::DataPacket p =
        c.query(QStringLiteral("Select VM.CodigoDoErroMDFe, VM.DAMDFE, F.Cnpj from ViagemManifesto VM left join Filial F on "
                               "(F.Filial=VM.Filial) where VM.Filial=:Filial and VM.NumeroDaViagem=:NumeroDaViagem and "
                               "VM.Serie=:Serie and VM.Manifesto=:Manifesto"),
                chave);
    if (p.rows.isEmpty())
        recusaDoMDFe(QStringLiteral("not-found"), QString::fromUtf8("Manifesto %1 de MDF-e não cadastrado nesta filial.").arg(nome));
    const auto &r = p.rows.first();
    return {r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), r.value(2).toString()};
}


// "101" is a cancelled MDF-e and "135" a closed one. Both are final: no answer to a sending may
// replace them.
bool mdfeEncerradoOuCancelado(const QString &codigo)
{
    return codigo == QLatin1String("101") || codigo == QLatin1String("135");
}

// The event answer registered ("135") for `chave` and the event `tipo`; refused otherwise.
mdfe::RespostaDoMDFe eventoRegistrado(const QString &retorno, const QString &chave, const char *tipo, const QString &oQue)
{
    // The checks run from the general to the particular: a readable event answer, the registered
    // status, the right key and type, and a protocol. Each refusal throws, so a returned value has
    // passed all of them.
    const mdfe::RespostaDoMDFe r = mdfe::respostaDoEventoMDFe(retorno);
    if (!r.lida)
        recusaDoMDFe(QStringLiteral("refused"), QString::fromUtf8("A resposta do SEFAZ não é a de um evento de MDF-e: %1 não registrado.").arg(oQue));
    if (r.cStat != QLatin1String("135"))
        recusaDoMDFe(QStringLiteral("refused"),
                     QString::fromUtf8("O SEFAZ não registrou o evento (%1 - %2): %3 não registrado.").arg(r.cStat, r.xMotivo, oQue));
    // An answer that carries no event type is accepted on its key alone; a type that is present
    // must match.
    if (r.chave != chave || (!r.tipoDoEvento.isEmpty() && r.tipoDoEvento != QLatin1String(tipo)))
        recusaDoMDFe(QStringLiteral("refused"),
                     QString::fromUtf8("O evento registrado é de outro MDF-e ou de outro tipo: %1 não registrado.").arg(oQue));
    if (r.nProt.isEmpty())
        recusaDoMDFe(QStringLiteral("refused"), QString::fromUtf8("O evento registrado não tem protocolo: %1 não registrado.").arg(oQue));
    return r;
}

// Only the MDF-e the branch signed is kept from a proved file: the protocol comes with the
// server's own situation query (aplicaSituacaoDoMDFe), for which the manifest now waits.
void aguardaAutorizacaoDoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &xml)
{
    // A document that does not parse leaves this empty, and the update below then stores an empty
    // text.
    QString assinado;
    try {
        const xml::Document d = xml::Document::parse(xml);
        assinado = d.selectOne(QStringLiteral("//m:MDFe"), {{QStringLiteral("m"), QStringLiteral("http://www.portalfiscal.inf.br/mdfe")}}).markup();
    } catch (const xml::XmlError &) {
    }
    // First the manifest is put to wait, then the signed MDF-e is stored and the protocol cleared,
    // so no protocol from a workstation's file stands on the row while the server's own query is
    // pending.
    aguardaConfirmacaoDoMDFe(c, m, QStringLiteral("status 100"));
    c.exec(QStringLiteral("Update ViagemManifesto set XML_MDFe=:Xml, NumeroDoProtocolo=Null where Filial=:Filial and "
                          "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto"),
           Params{Param{QStringLiteral("Xml"), assinado, data::FieldType::Memo}} + chaveDoManifestoMDFe(m));
}

// Cancelling and closing need both the status "100" and a key to send. A manifest still waiting,
// rejected, cancelled or closed is refused here.
void exigeAutorizado(const ManifestoLido &lido, const ManifestoDoMDFe &m)
{
    if (lido.codigo != QLatin1String("100") || lido.chave.isEmpty())
        recusaDoMDFe(QStringLiteral("refused"),
                     QString::fromUtf8("O MDF-e do Manifesto %1 não está autorizado.").arg(m.manifesto.trimmed()));
}

// The MDFe element of a signed document, empty when there is none.
QString mdfeAssinado(const QString &xml)
{
    try {
        // The prefix m is bound to the MDF-e namespace, so an element of the same name outside it
        // is not found. Taking the element alone drops any envelope around it.
        return xml::Document::parse(xml)
            .selectOne(QStringLiteral("//m:MDFe"), {{QStringLiteral("m"), QStringLiteral("http://www.portalfiscal.inf.br/mdfe")}})
            .markup();
    } catch (const xml::XmlError &) {
        return {};
    }
}

// The authorised file of an MDF-e sent earlier: the MDF-e the branch signed, kept on the
// manifest, with the protocol of SEFAZ's receipt answer `retorno`; empty without either.
QString mdfeComProtocolo(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno)
{
    // Reads the MDF-e stored when the batch was sent; the receipt's answer brings the protocol but
    // the authorised file needs both.
    const QString assinado = c.scalar(QStringLiteral("Select XML_MDFe from ViagemManifesto where Filial=:Filial and "
                                                     "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto"),
                                      chaveDoManifestoMDFe(m))
                                 .toString();
    QString protocolo;
    try {
        // Matching by local name finds the protocol whatever prefix the answer uses, and the first
        // one is taken.
        protocolo = xml::Document::parse(retorno).selectOne(QStringLiteral("(//*[local-name()='protMDFe'])[1]")).markup();
    } catch (const xml::XmlError &) {
    }
    // A stored XML that already holds a protocol is not wrapped a second time; that case, like a
    // missing half, gives an empty text.
    if (assinado.trimmed().isEmpty() || assinado.contains(QLatin1String("protMDFe")) || protocolo.isEmpty())
        return {};
    // The envelope holds the signed MDFe first and the protocol after it. The signed markup is
    // joined as text and not rebuilt, because any change inside it would invalidate the signature.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
                          "versao=\"1.00\">")
           + mdfeAssinado(assinado) + protocolo + QStringLiteral("</mdfeProc>");
}

} // namespace

// Also serves as a test: a text equal to its own digits holds nothing else. "12.345/0001" gives
// "123450001".
QString soDigitosDoMDFe(const QString &t)
{
    QString d;
    for (const QChar ch : t)
        if (ch.isDigit())
            d += ch;
    return d;
}

// The descending order puts 'MDF-e' before 'Ambos', so a text written for the MDF-e wins over the
// shared one. The fallback is used when neither exists or the text is blank.
QString textoDoSpedDoMDFe(db::Connection &c, const QString &codigo, const char *senaoHouver)
{
    const QString t = c.scalar(QStringLiteral("Select DescricaoDoErro from SpedErros where CodigoDoErro=:CodigoDoErro and "
                                              "(Sped='MDF-e' or Sped='Ambos') order by Sped desc"),
                               {pm("CodigoDoErro", codigo)})
                          .toString()
                          .trimmed();
    return t.isEmpty() ? QString::fromUtf8(senaoHouver) : t;
}

// Checks a key against the manifest by its fixed positions, counted from 0: the CNPJ in 6 to 19,
// the model "58" in 20 and 21, and the last eight digits of the number in 26 to 33.
bool chavePertenceAoManifesto(const QString &chave, const QString &cnpjDaFilial, const QString &manifesto)
{
    const QString k = chave.trimmed();
    if (k.size() != 44 || soDigitosDoMDFe(k) != k || k.mid(20, 2) != QLatin1String("58"))
        return false;
    const QString cnpj = soDigitosDoMDFe(cnpjDaFilial);
    const QString numero = soDigitosDoMDFe(manifesto);
    // An empty CNPJ or number would have nothing to compare with, so it refuses the key.
    if (cnpj.isEmpty() || numero.isEmpty() || k.mid(6, 14) != cnpj)
        return false;
    // Manifest "1234" becomes "00001234" before the comparison; a longer number is cut to its last
    // eight digits.
    return k.mid(26, 8) == numero.right(8).rightJustified(8, QLatin1Char('0'));
}

// Stores an answer to a sending, after checking it against what the manifest already holds. The
// last flag separates an answer SEFAZ gave the server, stored as it came, from one a workstation
// reports, whose "100" only puts the manifest to wait for the server's own query.
void atualizaRetornoXMLMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &codigo, const QString &chave,
                            const QString &lote, const QString &recibo, const QString &protocolo, const QString &xml,
                            const QString &filialDaSessao, bool respostaDoServidor)
{
    const QString status = codigo.trimmed();
    // The status must be exactly three digits, so an empty or garbled answer never reaches the
    // row.
    if (status.size() != 3 || soDigitosDoMDFe(status) != status)
        recusaDoMDFe(QStringLiteral("refused"), QString::fromUtf8("Resposta do SEFAZ sem status: nada foi gravado."));
    // "101" and "135" have their own calls, which demand a registered event; accepting them here
    // would go round that demand.
    if (mdfeEncerradoOuCancelado(status))
        recusaDoMDFe(QStringLiteral("refused"),
                     QString::fromUtf8("O status %1 é gravado pelo cancelamento ou pelo encerramento do MDF-e.").arg(status));
    const ManifestoLido lido = leManifestoDoMDFe(c, m, filialDaSessao);
    const QString k = chave.trimmed();
    const bool autoriza = status == QLatin1String("100");
    // Once at "100", a manifest takes just the same "100" under the same key, so a late rejection
    // of a repeated sending cannot undo an authorisation. One at "101" or "135" takes nothing.
    if (mdfeEncerradoOuCancelado(lido.codigo) || (lido.codigo == QLatin1String("100") && !(autoriza && k == lido.chave)))
        recusaDoMDFe(QStringLiteral("refused"),
                     QString::fromUtf8("O MDF-e do Manifesto %1 já está registrado no SEFAZ (status %2).")
                         .arg(m.manifesto.trimmed(), lido.codigo));
    // A key is checked whenever one is present, and an authorisation must have one. A rejection
    // without a key goes on, and the manifest's stored key is kept further down.
    if ((autoriza || !k.isEmpty()) && !chavePertenceAoManifesto(k, lido.cnpj, m.manifesto))
        recusaDoMDFe(QStringLiteral("refused"),
                     QString::fromUtf8("A chave %1 não é do MDF-e do Manifesto %2.").arg(k, m.manifesto.trimmed()));
    // A key may belong to this manifest and still not be the one it was sent under, since other
    // parts of it can differ. When the row already has a key, the authorisation must be for that
    // one.
    if (autoriza && !lido.chave.isEmpty() && k != lido.chave)
        recusaDoMDFe(QStringLiteral("refused"),
                     QString::fromUtf8("A chave %1 não é a do MDF-e do Manifesto %2.").arg(k, m.manifesto.trimmed()));
    QString protocoloGravado = protocolo.trimmed();
    if (autoriza) {
        // The status number alone is not enough for "100": the XML must prove the authorisation
        // for this key and this CNPJ.
        const fiscal::ProvaDeAutorizacao prova = fiscal::provaDeAutorizacao(xml, k, lido.cnpj, fiscal::modeloDoMDFe());
        if (!prova.valida)
            recusaDoMDFe(QStringLiteral("refused"),
                         QString::fromUtf8("O XML do Manifesto %1 não prova a autorização do MDF-e: %2")
                             .arg(m.manifesto.trimmed(), prova.motivo));
        // already authorised under this key: the server stored SEFAZ's own answer
        if (lido.codigo == QLatin1String("100"))
            return;
        // From a workstation, a proved authorisation is still not stored as "100". The manifest
        // waits, keeping the signed MDF-e, key, batch and receipt, and the function returns before
        // the general update below would write the status.
        if (!respostaDoServidor) {
            aguardaAutorizacaoDoMDFe(c, m, xml);
            c.exec(QStringLiteral("Update ViagemManifesto set DAMDFE=:Chave, NumeroDoLote=:Lote, NumeroDoRecibo=:Recibo where Filial=:Filial "
                                  "and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto"),
                   Params{pm("Chave", k), pm("Lote", lote.trimmed().left(15)), pm("Recibo", recibo.trimmed().left(15))}
                       + chaveDoManifestoMDFe(m));
            return;
        }
    }
    // a batch the server sent still in processing keeps the MDF-e the branch signed, for its protocol
    const bool emProcessamento = respostaDoServidor && (status == QLatin1String("103") || status == QLatin1String("105"));
    // XML_MDFe is left out of the statement and of the parameters under the same condition, and
    // the two must stay in step. Outside a batch in processing the column is always written: the
    // authorised XML for "100", an empty text for any other status.
    c.exec(QStringLiteral("Update ViagemManifesto set CodigoDoErroMDFe=:Codigo, DescricaoDoErro=:Descricao, "
                          "DAMDFE=:Chave, NumeroDoLote=:Lote, NumeroDoRecibo=:Recibo, NumeroDoProtocolo=:Protocolo")
               + (emProcessamento ? QString() : QStringLiteral(", XML_MDFe=:Xml"))
               + QStringLiteral(" where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto"),
           Params{pm("Codigo", status), pm("Descricao", textoDoSpedDoMDFe(c, status, "").left(255)),
                  // an answer without key keeps the key the manifest has
                  pm("Chave", k.isEmpty() ? lido.chave : k), pm("Lote", lote.trimmed().left(15)),
                  pm("Recibo", recibo.trimmed().left(15)), pm("Protocolo", protocoloGravado.left(15))}
               + (emProcessamento ? Params{} : Params{Param{QStringLiteral("Xml"), autoriza ? xml : QString(), data::FieldType::Memo}})
               + chaveDoManifestoMDFe(m));
}

// Accepts a cancellation reported by a workstation as a reason to ask SEFAZ, not as the final
// status: after the checks the manifest is only put to wait.
void cancelaMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno, const QString &xmlDestinatario,
                 const QString &filialDaSessao)
{
    const ManifestoLido lido = leManifestoDoMDFe(c, m, filialDaSessao);
    exigeAutorizado(lido, m);
    const QString oQue = QString::fromUtf8("cancelamento");
    const mdfe::RespostaDoMDFe r = eventoRegistrado(retorno, lido.chave, "110111", oQue);
    // The event file is optional. When it is sent it passes the same checks as the answer and must
    // carry the same protocol, which ties both to one event.
    if (!xmlDestinatario.trimmed().isEmpty()) {
        const mdfe::RespostaDoMDFe noArquivo = eventoRegistrado(xmlDestinatario, lido.chave, "110111", oQue);
        if (noArquivo.nProt != r.nProt)
            recusaDoMDFe(QStringLiteral("refused"), QString::fromUtf8("O XML do evento não é o da resposta: cancelamento não registrado."));
    }
    // SEFAZ's own answer to the server is stored, not the workstation's files
    aguardaConfirmacaoDoMDFe(c, m, oQue);
}

void registraEncerramentoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno,
                              const QString &filialDaSessao)
{
    const ManifestoLido lido = leManifestoDoMDFe(c, m, filialDaSessao);
    exigeAutorizado(lido, m);
    // Called for its refusals; the parsed answer is not needed, because the closing is confirmed
    // by the server's own query.
    eventoRegistrado(retorno, lido.chave, "110112", QString::fromUtf8("encerramento"));
    aguardaConfirmacaoDoMDFe(c, m, QString::fromUtf8("encerramento"));
}

// Puts a manifest to wait for a new situation query when its row lacks a final answer. Returns the
// status it had before, for the caller to compare, or an empty text when nothing was touched. It
// takes no session branch, so the manifest is found by its key alone.
QString corrigeEncerramentoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &retorno)
{
    if (m.serie.trimmed() != QLatin1String(SerieMDFe))
        return {};
    const Params chave = chaveDoManifestoMDFe(m);
    // Locked before the read, as in leManifestoDoMDFe, so the tests below still hold when the row
    // is put to wait.
    db::lockRow(c, QStringLiteral("ViagemManifesto"), chave);
    const data::DataPacket p =
        c.query(QStringLiteral("Select VM.CodigoDoErroMDFe, VM.DAMDFE, VM.NumeroDoProtocolo, F.Cnpj from ViagemManifesto VM "
                               "left join Filial F on (F.Filial=VM.Filial) where VM.Filial=:Filial and "
                               "VM.NumeroDaViagem=:NumeroDaViagem and VM.Serie=:Serie and VM.Manifesto=:Manifesto"),
                chave);
    if (p.rows.isEmpty())
        recusaDoMDFe(QStringLiteral("not-found"),
                     QString::fromUtf8("Manifesto %1-%2 de MDF-e não cadastrado.").arg(m.filial.trimmed(), m.manifesto.trimmed()));
    const auto &r = p.rows.first();
    const QString codigo = r.value(0).toString().trimmed(), k = r.value(1).toString().trimmed();
    // There is nothing to correct on a manifest already authorised or closed, one without a key or
    // with a protocol, or one whose key does not fit its branch and number.
    if (codigo == QLatin1String("100") || codigo == QLatin1String("135") || k.isEmpty()
        || !r.value(2).toString().trimmed().isEmpty() || !chavePertenceAoManifesto(k, r.value(3).toString(), m.manifesto))
        return {};
    // the workstation's answer only says a query is worth it: it must be for this key
    if (const mdfe::RespostaDoMDFe daEstacao = mdfe::respostaDoMDFe(retorno); !daEstacao.lida || daEstacao.chave != k)
        return {};
    aguardaConfirmacaoDoMDFe(c, m, QString::fromUtf8("status"));
    return codigo;
}

// Applies an authorised file to every manifest that has this key. Each row is proved against its
// own branch's CNPJ, and a refusal on one throws out of the loop, leaving the undoing of the
// earlier ones to the caller's transaction.
int importaXmlMDFe(db::Connection &c, const QString &chave, const QString &protocolo, const QString &xml)
{
    const QString k = chave.trimmed();
    const data::DataPacket manifestos =
        c.query(QStringLiteral("Select VM.Filial, VM.NumeroDaViagem, VM.Serie, VM.Manifesto, F.Cnpj from ViagemManifesto VM "
                               "left join Filial F on (F.Filial=VM.Filial) where VM.DAMDFE=:DAMDFE and VM.Serie=:Serie"),
                {pm("DAMDFE", k), pm("Serie", QLatin1String(SerieMDFe))});
    // A blank key is refused even if the query found rows with a blank DAMDFE.
    if (k.isEmpty() || manifestos.rows.isEmpty())
        recusaDoMDFe(QStringLiteral("not-found"), QString::fromUtf8("Nenhum Manifesto tem o DAMDFE %1.").arg(k));
    for (const auto &r : manifestos.rows) {
        const ManifestoDoMDFe m{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()};
        const fiscal::ProvaDeAutorizacao prova = fiscal::provaDeAutorizacao(xml, k, r.value(4).toString(), fiscal::modeloDoMDFe());
        if (!prova.valida)
            recusaDoMDFe(QStringLiteral("refused"), QString::fromUtf8("O XML não prova a autorização do MDF-e %1: %2").arg(k, prova.motivo));
        // The protocol given must be the one inside the proved XML, which catches a file paired
        // with the wrong protocol.
        if (prova.protocolo != protocolo.trimmed())
            recusaDoMDFe(QStringLiteral("refused"),
                         QString::fromUtf8("O protocolo %1 não é o da autorização do MDF-e %2.").arg(protocolo.trimmed(), k));
        db::lockRow(c, QStringLiteral("ViagemManifesto"), chaveDoManifestoMDFe(m));
        // The status is read after the lock, not in the list above, because it may have changed in
        // between. A manifest already at "100" is left as it is, so its stored protocol and XML
        // are not replaced.
        if (c.scalar(QStringLiteral("Select CodigoDoErroMDFe from ViagemManifesto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem "
                                    "and Serie=:Serie and Manifesto=:Manifesto"),
                     chaveDoManifestoMDFe(m))
                .toString()
                .trimmed()
            == QLatin1String("100"))
            continue;
        aguardaAutorizacaoDoMDFe(c, m, xml);
    }
    // Counts the manifests found with the key, including those skipped because they were already
    // authorised.
    return int(manifestos.rows.size());
}

namespace {

// The columns a screen may never write through a provider. The status is not among them because a
// few of its values are allowed; recusaColunasDoMDFeEm tests it apart.
const QStringList &colunasDoMDFe()
{
    static const QStringList c{QStringLiteral("DAMDFE"),           QStringLiteral("NumeroDoLote"),
                               QStringLiteral("NumeroDoRecibo"),   QStringLiteral("NumeroDoProtocolo"),
                               QStringLiteral("XML_MDFe"),         QStringLiteral("ProtocoloDeCancelamento"),
                               QStringLiteral("XML_MDFeCancelada")};
    return c;
}

// Tells whether a row writes field i. An insert writes it when the new value is not blank; a
// change writes it when its bit is set, so clearing a column counts too. A deletion writes
// nothing.
bool escrito(const data::DeltaRow &linha, int i)
{
    if (linha.kind == data::UpdateKind::Insert)
        return i < linha.newValues.size() && !linha.newValues.value(i).toString().trimmed().isEmpty();
    return linha.kind == data::UpdateKind::Modify && i < linha.changed.size() && linha.changed.testBit(i);
}

// Compares without regard to case and gives -1 when the delta does not carry the field, in which
// case there is nothing to guard.
int campoDoDelta(const data::Delta &delta, const QString &nome)
{
    for (int i = 0; i < delta.fields.size(); ++i)
        if (delta.fields[i].name.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Refuses a whole delta when any of its rows writes a guarded column. The column positions are
// looked up again for each delta, since a nested one has its own field list.
void recusaColunasDoMDFeEm(const data::Delta &delta)
{
    QList<int> guardadas;
    for (const QString &nome : colunasDoMDFe())
        if (const int i = campoDoDelta(delta, nome); i >= 0)
            guardadas << i;
    const int status = campoDoDelta(delta, QStringLiteral("CodigoDoErroMDFe"));
    for (const data::DeltaRow &linha : delta.rows) {
        for (const int i : guardadas)
            if (escrito(linha, i))
                recusaDoMDFe(QStringLiteral("denied"),
                             QString::fromUtf8("A coluna %1 do MDF-e é gravada só pelo envio do MDF-e.").arg(delta.fields[i].name));
        if (status >= 0 && escrito(linha, status)) {
            const QString novo = linha.newValues.value(status).toString().trimmed();
            // A screen may clear the status, set "000" or mark the manifest as cancelled before
            // sending. Any other value would claim an answer from SEFAZ that the sending did not
            // store.
            if (!novo.isEmpty() && novo != QLatin1String("000") && novo != QLatin1String(mdfe::CodigoCanceladoAntesDoEnvio))
                recusaDoMDFe(QStringLiteral("denied"),
                             QString::fromUtf8("O status %1 do MDF-e é gravado só pelo envio do MDF-e.").arg(novo));
        }
        // Nested deltas get the same check, so a manifest row sent as the detail of another record
        // is caught too.
        for (const auto &[campo, detalhe] : linha.details)
            recusaColunasDoMDFeEm(detalhe);
    }
}

} // namespace

// The writer is not used: the refusal depends on the delta alone.
void recusaColunasDoMDFe(const data::Delta &delta, const db::ProviderWriter &) { recusaColunasDoMDFeEm(delta); }

} // namespace cv::manifests::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::manifests::server::ManifestoDoMDFe;

ManifestoDoMDFe manifestoDosArgumentos(CallArgs &a) { return {a.text(0), a.text(1), a.text(2), a.text(3)}; }

// A reported cancellation, closing or situation is confirmed at once by the server's own
// situation query, outside the call's transaction; SEFAZ out of reach, the manifest keeps waiting
// and the background confirmation asks again.
void confirmaOMDFe(CallContext &ctx, cv::appserver::DbService *banco, const ManifestoDoMDFe &m)
{
    // The commit comes first, so that the waiting mark is visible to the confirmation and the row
    // lock is not held while SEFAZ is asked. Without a database service the manifest simply stays
    // waiting.
    ctx.commitNow();
    if (banco)
        cv::manifests::server::ConfirmadorDoMDFe(banco->database()).confirmaAgora(m.filial.trimmed());
}

// AtualizaRetornoXMLMDFe(Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoErroMDFe, DAMDFE,
// NumeroDoLote, NumeroDoRecibo, NumeroDoProtocolo, XML_MDFe): the answer on a manifest of the
// session's branch; "100" only with the proof of authorisation of the manifest's own key.
QVariant atualizaRetornoXMLMDFeRemoto(CallContext &ctx, CallArgs &a, cv::appserver::DbService *banco)
{
    cv::manifests::server::atualizaRetornoXMLMDFe(ctx.db(), manifestoDosArgumentos(a), a.text(4), a.text(5), a.text(6), a.text(7),
                                                  a.text(8), a.text(9), ctx.session().user().branch);
    // Only an authorisation leaves something to confirm. Any other status is already stored as
    // reported, so a commit ends the call.
    if (a.text(4).trimmed() == QLatin1String("100"))
        confirmaOMDFe(ctx, banco, manifestoDosArgumentos(a));
    else
        ctx.commitNow();
    return true;
}

// CancelarMDFe(Filial, NumeroDaViagem, Serie, Manifesto, Justificativa, Retorno, Login, "101",
// XML destinatário of the event): the login sent is not used (the session's user acts); the
// status is "101" whatever is sent, and only on the event answer registered for the key.
QVariant cancelarMDFeRemoto(CallContext &ctx, CallArgs &a, cv::appserver::DbService *banco)
{
    // Arguments 5 and 8 are the answer and the event's XML; the justification, login and status in
    // 4, 6 and 7 are not read.
    cv::manifests::server::cancelaMDFe(ctx.db(), manifestoDosArgumentos(a), a.text(5), a.text(8), ctx.session().user().branch);
    confirmaOMDFe(ctx, banco, manifestoDosArgumentos(a));
    return true;
}

// RegistraEncerramentoMDFe(Filial, NumeroDaViagem, Serie, Manifesto, Retorno).
QVariant registraEncerramentoMDFeRemoto(CallContext &ctx, CallArgs &a, cv::appserver::DbService *banco)
{
    cv::manifests::server::registraEncerramentoMDFe(ctx.db(), manifestoDosArgumentos(a), a.text(4), ctx.session().user().branch);
    confirmaOMDFe(ctx, banco, manifestoDosArgumentos(a));
    return true;
}

// CorrigeEncerramentoMDFe(Filial, NumeroDaViagem, Serie, Manifesto, Retorno): the status
// recorded from the situation answer, empty when the row was left as it was.
QVariant corrigeEncerramentoMDFeRemoto(CallContext &ctx, CallArgs &a, cv::appserver::DbService *banco)
{
    const ManifestoDoMDFe m = manifestoDosArgumentos(a);
    const QString antes = cv::manifests::server::corrigeEncerramentoMDFe(ctx.db(), m, a.text(4));
    // Nothing was put to wait, so SEFAZ is not asked; the commit ends the transaction and releases
    // the row lock.
    if (antes.isEmpty()) {
        ctx.commitNow();
        return QString();
    }
    confirmaOMDFe(ctx, banco, m);
    // The confirmation writes outside this call's transaction, so the status has to be read again
    // to learn its result.
    const QString depois = ctx.readDb()
                               .scalar(QStringLiteral("Select CodigoDoErroMDFe from ViagemManifesto where Filial=:F and NumeroDaViagem=:V "
                                                      "and Serie=:S and Manifesto=:M"),
                                       {cv::data::Param{QStringLiteral("F"), m.filial.trimmed()},
                                        cv::data::Param{QStringLiteral("V"), m.numeroDaViagem.trimmed()},
                                        cv::data::Param{QStringLiteral("S"), m.serie.trimmed()},
                                        cv::data::Param{QStringLiteral("M"), m.manifesto.trimmed()}})
                               .toString()
                               .trimmed();
    // An unchanged status is answered as empty, so the screen sees a value just when the query
    // changed something.
    return depois == antes ? QString() : depois;
}

// ImportaXmlMDFe(DAMDFE, Protocolo, XML): the manifests written.
QVariant importaXmlMDFeRemoto(CallContext &ctx, CallArgs &a, cv::appserver::DbService *banco)
{
    cv::manifests::server::importaXmlMDFe(ctx.db(), a.text(0), a.text(1), a.text(2));
    // The waiting marks are committed before the confirmation runs, as in confirmaOMDFe; here it
    // runs for no particular branch, because the manifests of one key are not limited to the
    // session's.
    ctx.commitNow();
    if (banco)
        cv::manifests::server::ConfirmadorDoMDFe(banco->database()).confirmaAgora();
    // The answer counts the manifests with this key that stand at "100" after the confirmation,
    // not the rows importaXmlMDFe went through. While SEFAZ is out of reach it can be 0 although
    // the import was accepted.
    return ctx.readDb()
        .scalar(QStringLiteral("Select Count(*) from ViagemManifesto where DAMDFE=:K and Serie=:S and CodigoDoErroMDFe='100'"),
                {cv::data::Param{QStringLiteral("K"), a.text(0).trimmed()},
                 cv::data::Param{QStringLiteral("S"), QLatin1String(cv::manifests::SerieMDFe)}})
        .toInt();
}

// The road of a branch whose certificate the server keeps (its PIN never reaches a workstation):
// the workstation builds the MDF-e, the server signs, sends, cancels and closes it with the
// branch's certificate. SEFAZ is waited for outside any transaction; each status SEFAZ answered
// the server is stored in a transaction of its own, as it answered.

struct PedidoDoMDFe {
    // A picture of the manifest taken in a transaction that is already over, so it can be out of
    // date by the time SEFAZ answers. It owns the signing component through a unique pointer: it
    // can be moved but not copied, and the component lives as long as the request.
    ManifestoDoMDFe m;
    QString filialDaSessao, codigo, chave, cnpj, protocolo, recibo, ibge;
    std::unique_ptr<cv::manifests::server::ComponenteDoServidor> k;
};

// The manifest of the session's branch named by the first four arguments, and the component
// with its certificate; the call's transaction is over when it returns.
PedidoDoMDFe pedidoDoMDFe(CallContext &ctx, CallArgs &a)
{
    namespace s = cv::manifests::server;
    PedidoDoMDFe p;
    p.m = manifestoDosArgumentos(a);
    p.filialDaSessao = ctx.session().user().branch.trimmed();
    cv::db::Connection &c = ctx.db();
    const auto lido = s::leManifestoDoMDFe(c, p.m, p.filialDaSessao);
    p.codigo = lido.codigo;
    p.chave = lido.chave;
    p.cnpj = lido.cnpj;
    // The city code is the manifest's destination city's, or the branch's own city's when the
    // first is missing; the left joins keep the row even when neither is registered.
    const cv::data::DataPacket l =
        c.query(QStringLiteral("Select VM.NumeroDoProtocolo, VM.NumeroDoRecibo, Coalesce(D.CodigoIBGE, C.CodigoIBGE) from ViagemManifesto VM "
                               "left join Cidade D on (D.Cidade=VM.CidadeDestino and D.Uf=VM.UfDestino) left join Filial F on "
                               "(F.Filial=VM.Filial) left join Cidade C on (C.Cidade=F.Cidade and C.Uf=F.Uf) where VM.Filial=:Filial and "
                               "VM.NumeroDaViagem=:NumeroDaViagem and VM.Serie=:Serie and VM.Manifesto=:Manifesto"),
                s::chaveDoManifestoMDFe(p.m));
    if (!l.rows.isEmpty()) {
        p.protocolo = l.rows.first().value(0).toString().trimmed();
        p.recibo = l.rows.first().value(1).toString().trimmed();
        p.ibge = l.rows.first().value(2).toString().trimmed();
    }
    // The component is built while the connection's transaction is still open, and the commit
    // follows, so the row lock taken by leManifestoDoMDFe does not last through the wait for
    // SEFAZ.
    p.k = s::componenteDoServidor(c, p.m.filial.trimmed());
    ctx.commitNow();
    return p;
}

// A call to SEFAZ; its failure (out of reach, a refused certificate) stores nothing.
template <class F> void naSefaz(F &&f)
{
    // A refusal that already is a RemoteError passes unchanged. Any other standard exception
    // becomes a "failed" one, so the screen receives a readable message.
    try {
        f();
    } catch (const cv::data::RemoteError &) {
        throw;
    } catch (const std::exception &e) {
        // The MDF-e exception carries its own text, which is preferred; the others give what().
        const auto *m = dynamic_cast<const cv::fiscal::mdfe::EfdMDFeBaseException *>(&e);
        throw cv::data::RemoteError(QStringLiteral("failed"),
                                    QString::fromUtf8("Falha na comunicação com o SEFAZ, nada foi gravado: ")
                                        + (m ? m->message() : QString::fromUtf8(e.what())));
    }
}

// The access key in the Id of the MDF-e a workstation built ("MDFe" + 44 digits).
QString chaveDoMDFeMontado(const QString &xml)
{
    try {
        const cv::xml::Document d = cv::xml::Document::parse(xml);
        // An Id without the "MDFe" prefix, or no infMDFe at all, gives an empty key, which
        // chavePertenceAoManifesto then refuses.
        const QString id = d.evaluateString(QStringLiteral("string((//*[local-name()='infMDFe'])[1]/@Id)")).trimmed();
        return id.startsWith(QLatin1String("MDFe")) ? id.mid(4) : QString();
    } catch (const cv::xml::XmlError &) {
        return {};
    }
}

// EnviaMDFeNoServidor(Filial, NumeroDaViagem, Serie, Manifesto, MDF-e built by the sending
// screen, unsigned): signs it with the branch's certificate, sends it and asks its receipt,
// storing the batch's answer and then the receipt's ("100" with the authorised XML and SEFAZ's
// protocol, or the rejection). With the MDF-e empty, only the receipt of the batch already sent is
// asked (the screen's "Obter Resultado"). Only an MDF-e whose key is the manifest's is signed.
// Answers SEFAZ's last answer for the screen to show.
QVariant enviaMDFeNoServidor(CallContext &ctx, CallArgs &a)
{
    namespace s = cv::manifests::server;
    PedidoDoMDFe p = pedidoDoMDFe(ctx, a);
    // Checked before anything is signed: a manifest authorised, cancelled or closed has no further
    // sending or receipt to store.
    if (p.codigo == QLatin1String("100") || s::mdfeEncerradoOuCancelado(p.codigo))
        s::recusaDoMDFe(QStringLiteral("refused"), QString::fromUtf8("O MDF-e do Manifesto %1 já está registrado no SEFAZ (status %2).")
                                                       .arg(p.m.manifesto.trimmed(), p.codigo));
    QString retorno, recibo = p.recibo;
    const QString montado = a.text(4);
    // With a document the call signs and sends, then goes on with the new receipt; without one it
    // goes straight to the receipt stored on the manifest.
    if (!montado.trimmed().isEmpty()) {
        const QString chave = chaveDoMDFeMontado(montado);
        // The key is read from the document itself and checked against the manifest before the
        // certificate is used, so another branch's or another manifest's document is not signed.
        if (!s::chavePertenceAoManifesto(chave, p.cnpj, p.m.manifesto))
            s::recusaDoMDFe(QStringLiteral("refused"),
                            QString::fromUtf8("O MDF-e enviado não é o do Manifesto %1: nada foi assinado.").arg(p.m.manifesto.trimmed()));
        QString assinado;
        // Signing and sending share one guard: if the signature fails, nothing goes out, and in
        // both cases nothing is stored.
        naSefaz([&] {
            p.k->mdfe.AssinarMDFe(montado, assinado);
            p.k->mdfe.EnviarMDFe(QStringLiteral("0001"), assinado, retorno);
        });
        const cv::manifests::mdfe::RespostaDoMDFe lote = cv::manifests::mdfe::respostaDoMDFe(retorno);
        if (!lote.lida)
            s::recusaDoMDFe(QStringLiteral("failed"), QString::fromUtf8("Resposta do SEFAZ ilegível ao envio do MDF-e: nada foi gravado."));
        // From here on the new batch's receipt replaces the one read from the manifest.
        recibo = lote.nRec;
        // The batch's answer is stored and committed before its receipt is asked. If the next
        // query fails, the receipt number is already on the manifest and a later call with an
        // empty document can go on from there. The signed XML is written after this call, which
        // may clear the column.
        s::atualizaRetornoXMLMDFe(ctx.db(), p.m, lote.cStat, {}, p.m.manifesto, recibo, {}, {}, p.filialDaSessao, true);
        // the MDF-e the branch signed is kept until the receipt's protocol joins it (a later receipt query)
        if (!recibo.isEmpty())
            ctx.db().exec(QStringLiteral("Update ViagemManifesto set XML_MDFe=:Xml where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem "
                                         "and Serie=:Serie and Manifesto=:Manifesto"),
                          cv::data::Params{cv::data::Param{QStringLiteral("Xml"), s::mdfeAssinado(assinado), cv::data::FieldType::Memo}}
                              + s::chaveDoManifestoMDFe(p.m));
        ctx.commitNow();
        // Without a receipt the batch was not taken in for processing; its status is stored and
        // SEFAZ's answer goes back to the screen.
        if (recibo.isEmpty())
            return retorno;
    } else if (recibo.isEmpty()) {
        // Nothing was sent in this call and the manifest has no receipt, so there is nothing to
        // ask SEFAZ about.
        s::recusaDoMDFe(QStringLiteral("refused"), QString::fromUtf8("O MDF-e do Manifesto %1 não foi enviado.").arg(p.m.manifesto.trimmed()));
    }
    // a batch still in processing ("105") is asked again a few times before its answer is stored
    cv::manifests::mdfe::RespostaDoMDFe r;
    // At most three queries with a second before the second and the third, so the pauses add two
    // seconds at most. If the third still says "105", that is the status stored, and the signed
    // MDF-e stays for a later query.
    for (int vez = 0; vez < 3; ++vez) {
        if (vez > 0)
            std::this_thread::sleep_for(std::chrono::seconds(1));
        naSefaz([&] { p.k->mdfe.ConsultarReciboMDFe(recibo, retorno); });
        r = cv::manifests::mdfe::respostaDoMDFe(retorno);
        if (r.cStat != QLatin1String("105"))
            break;
    }
    // an answer without status leaves the batch's: the receipt is asked again later
    if (!r.lida)
        return retorno;
    QString xml;
    // The authorised XML is needed just for "100". The file the component wrote is preferred; when
    // it does not exist, as may happen for a batch sent earlier, the file is put together from the
    // signed MDF-e on the manifest and the protocol in the answer.
    const QString arquivo = p.k->mdfe.DiretorioXmlDestinatario() + r.chave + QStringLiteral("-mdfe.xml");
    if (r.cStat == QLatin1String("100") && QFileInfo::exists(arquivo))
        naSefaz([&] { xml = cv::fiscal::LerArquivoLiberado(arquivo); });
    else if (r.cStat == QLatin1String("100"))
        xml = s::mdfeComProtocolo(ctx.readDb(), p.m, retorno);
    // The result passes through the same checks as any other answer, on a fresh lock: a manifest
    // that became final meanwhile is refused, and "100" still needs the proof in its XML.
    s::atualizaRetornoXMLMDFe(ctx.db(), p.m, r.cStat, r.chave, p.m.manifesto, recibo, r.nProt, xml, p.filialDaSessao, true);
    ctx.commitNow();
    return retorno;
}

// The event SEFAZ answered the server for the manifest's key: registered ("135") with its protocol.
bool eventoDoServidor(const cv::manifests::mdfe::RespostaDoMDFe &r, const QString &chave, const char *tipo)
{
    // Asks the same as eventoRegistrado but answers false instead of throwing, so that the callers
    // can give SEFAZ's answer back to the screen with nothing stored.
    return r.lida && r.cStat == QLatin1String("135") && r.chave == chave && !r.nProt.isEmpty()
        && (r.tipoDoEvento.isEmpty() || r.tipoDoEvento == QLatin1String(tipo));
}

// The manifest still authorised when SEFAZ's event answer is stored (another call may have
// closed or cancelled it meanwhile).
void exigeAindaAutorizado(cv::db::Connection &c, const PedidoDoMDFe &p)
{
    namespace s = cv::manifests::server;
    // The first check was made before SEFAZ was called, and its lock is gone. This one locks and
    // reads the row again in the transaction that stores the event.
    s::exigeAutorizado(s::leManifestoDoMDFe(c, p.m, p.filialDaSessao), p.m);
}

// CancelaMDFeNoServidor(Filial, NumeroDaViagem, Serie, Manifesto, Justificativa): the
// cancellation event sent by the server; "101" stored with the event's protocol and XML only
// when SEFAZ registered it ("135"), else nothing. Answers SEFAZ's answer.
QVariant cancelaMDFeNoServidor(CallContext &ctx, CallArgs &a)
{
    namespace s = cv::manifests::server;
    const QString justificativa = a.text(4).trimmed();
    // The optional holds the reason for refusing. It is tested first, so a bad justification costs
    // neither a lock nor a signing component.
    if (const auto recusa = cv::manifests::mdfe::recusaDaJustificativa(justificativa))
        s::recusaDoMDFe(QStringLiteral("refused"), *recusa);
    PedidoDoMDFe p = pedidoDoMDFe(ctx, a);
    // Uses the state already read into the request, so no event is sent for a manifest that is not
    // authorised.
    s::exigeAutorizado({p.codigo, p.chave, p.cnpj}, p.m);
    QString retorno;
    // The event's time comes from the server's clock and is sent with the fixed offset -03:00, so
    // the workstation's clock has no part in it.
    const QString quando = cv::manifests::mdfe::dataHoraDoEvento(ctx.clock().now());
    naSefaz([&] {
        p.k->mdfe.CancelarMDFe(p.chave, p.protocolo, justificativa, quando, QStringLiteral("1"), QStringLiteral("-03:00"), retorno);
    });
    const cv::manifests::mdfe::RespostaDoMDFe r = cv::manifests::mdfe::respostaDoEventoMDFe(retorno);
    // An event that SEFAZ did not register leaves the manifest authorised, and the answer tells
    // the screen why.
    if (!eventoDoServidor(r, p.chave, "110111"))
        return retorno;
    const QString arquivo = p.k->mdfe.DiretorioXmlDestinatario() + p.chave + QStringLiteral("-can.xml");
    // The raw answer is kept as the event's XML unless the component wrote a file for it, which
    // then takes its place.
    QString evento = retorno;
    if (QFileInfo::exists(arquivo))
        naSefaz([&] { evento = cv::fiscal::LerArquivoLiberado(arquivo); });
    cv::db::Connection &c = ctx.db();
    exigeAindaAutorizado(c, p);
    // Status, event protocol and event XML go in one update, so a cancelled manifest never lacks
    // its proof. The authorisation's own protocol and XML stay in their columns.
    c.exec(QStringLiteral("Update ViagemManifesto set CodigoDoErroMDFe='101', DescricaoDoErro=:Texto, ProtocoloDeCancelamento=:P, "
                          "XML_MDFeCancelada=:X where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto"),
           cv::data::Params{s::pm("Texto", QString::fromUtf8("Cancelamento de MDF-e homologado")), s::pm("P", r.nProt.left(15)),
                            cv::data::Param{QStringLiteral("X"), evento, cv::data::FieldType::Memo}}
               + s::chaveDoManifestoMDFe(p.m));
    ctx.commitNow();
    return retorno;
}

// EncerraMDFeNoServidor(Filial, NumeroDaViagem, Serie, Manifesto): the closing event sent by the
// server, at the manifest's destination city (the branch's own when it has none) and the
// server's time; "135" stored only when SEFAZ registered it. Answers SEFAZ's answer.
QVariant encerraMDFeNoServidor(CallContext &ctx, CallArgs &a)
{
    namespace s = cv::manifests::server;
    PedidoDoMDFe p = pedidoDoMDFe(ctx, a);
    s::exigeAutorizado({p.codigo, p.chave, p.cnpj}, p.m);
    // State and city are both derived from the IBGE code. Without a city the closing is refused
    // before SEFAZ is called.
    const cv::manifests::mdfe::LocalDoEncerramento local = cv::manifests::mdfe::localDoEncerramento(p.ibge);
    if (local.municipio.isEmpty())
        s::recusaDoMDFe(QStringLiteral("refused"),
                        QString::fromUtf8("A cidade de destino do Manifesto %1 não tem código do IBGE: encerramento não enviado.")
                            .arg(p.m.manifesto.trimmed()));
    // The clock is read once for both the event's time and the closing date; two readings around
    // midnight could give different days.
    const QDateTime agora = ctx.clock().now();
    QString retorno;
    naSefaz([&] {
        p.k->mdfe.EncerrarMDFe(p.chave, p.protocolo, cv::manifests::mdfe::dataHoraDoEvento(agora), QStringLiteral("1"),
                               agora.date().toString(QStringLiteral("yyyy-MM-dd")), local.uf, local.municipio, QStringLiteral("-03:00"),
                               retorno);
    });
    // As in the cancellation, an event not registered stores nothing and its answer goes back to
    // the screen.
    if (!eventoDoServidor(cv::manifests::mdfe::respostaDoEventoMDFe(retorno), p.chave, "110112"))
        return retorno;
    cv::db::Connection &c = ctx.db();
    exigeAindaAutorizado(c, p);
    // Only the status and its text change: the key, the authorisation's protocol and the signed
    // XML stay as they were.
    c.exec(QStringLiteral("Update ViagemManifesto set CodigoDoErroMDFe='135', DescricaoDoErro=:Texto where Filial=:Filial and "
                          "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto"),
           cv::data::Params{s::pm("Texto", s::textoDoSpedDoMDFe(c, QStringLiteral("135"), "Encerramento de MDF-e homologado").left(255))}
               + s::chaveDoManifestoMDFe(p.m));
    ctx.commitNow();
    return retorno;
}

// The import screen's own rule, checked again on what the server knows: the session's login is
// "MASTER" (the screen also lets an installation named "MASTER" in, but that name is a company
// row, not who asks), and the screen's menu right.
void somenteMasterDoMDFe(CallContext &ctx)
{
    const cv::appserver::UserIdentity u = ctx.session().user();
    // The login is compared trimmed and without regard to case, so "master " passes too.
    const bool pode = u.login.trimmed().compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0;
    // Both conditions are needed: the MASTER login without the menu right is refused, and so is
    // the right under another login.
    if (!pode || !cv::appserver::hasMenuRight(ctx.readDb(), u.login, u.level, {QStringLiteral("Form_EnvioDeMDFe")}))
        throw cv::data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Opção disponível apenas para o Usuário MASTER"));
}

void registraServidorMDFe(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using cv::appserver::MethodRight;
    const QString licenca = QLatin1String(cv::remote::identity::Licenca.progId);
    const QStringList envio{QStringLiteral("Form_EnvioDeMDFe")};
    // The lambda carries the database pointer, which may be null, because the handler needs it to
    // start a confirmation. The number 9 is the position of the XML among the call's arguments and
    // has to move with them.
    server.methods().add(licenca, QStringLiteral("AtualizaRetornoXMLMDFe"), MethodRight::menu(envio),
                         [database](CallContext &ctx, CallArgs &a) { return atualizaRetornoXMLMDFeRemoto(ctx, a, database); },
                         cv::fiscal::xmlNosArgumentos<cv::appserver::CallArgs>({{9, cv::fiscal::kXmlDeDocumento}}));
    // Two arguments are XML here, the answer in 5 and the event file in 8, both declared as
    // events.
    server.methods().add(licenca, QStringLiteral("CancelarMDFe"), MethodRight::menu(envio),
                         [database](CallContext &ctx, CallArgs &a) { return cancelarMDFeRemoto(ctx, a, database); },
                         cv::fiscal::xmlNosArgumentos<cv::appserver::CallArgs>({{5, cv::fiscal::kXmlDeEvento}, {8, cv::fiscal::kXmlDeEvento}}));
    // Closing is open to two screens, the sending one and the closing one; correcting a situation,
    // below, belongs to the closing screen alone.
    server.methods().add(licenca, QStringLiteral("RegistraEncerramentoMDFe"),
                         MethodRight::menu(envio + QStringList{QStringLiteral("Form_EncerraMDFe")}),
                         [database](CallContext &ctx, CallArgs &a) { return registraEncerramentoMDFeRemoto(ctx, a, database); },
                         cv::fiscal::xmlNosArgumentos<cv::appserver::CallArgs>({{4, cv::fiscal::kXmlDeEvento}}));
    server.methods().add(licenca, QStringLiteral("CorrigeEncerramentoMDFe"), MethodRight::menu({QStringLiteral("Form_EncerraMDFe")}),
                         [database](CallContext &ctx, CallArgs &a) { return corrigeEncerramentoMDFeRemoto(ctx, a, database); },
                         cv::fiscal::xmlNosArgumentos<cv::appserver::CallArgs>({{4, cv::fiscal::kXmlDeDocumento}}));
    // The three methods that sign on the server take no database pointer: they store SEFAZ's
    // answer themselves and start no confirmation.
    server.methods().add(licenca, QStringLiteral("EnviaMDFeNoServidor"), MethodRight::menu(envio), enviaMDFeNoServidor,
                         cv::fiscal::xmlNosArgumentos<cv::appserver::CallArgs>({{4, cv::fiscal::kXmlDeDocumento}}));
    server.methods().add(licenca, QStringLiteral("CancelaMDFeNoServidor"), MethodRight::menu(envio), cancelaMDFeNoServidor);
    server.methods().add(licenca, QStringLiteral("EncerraMDFeNoServidor"),
                         MethodRight::menu(envio + QStringList{QStringLiteral("Form_EncerraMDFe")}), encerraMDFeNoServidor);
    // A rule takes the place of the menu list, because the access depends on the login as well as
    // on the screen.
    server.methods().add(licenca, QStringLiteral("ImportaXmlMDFe"),
                         MethodRight::rule(QStringLiteral("login ou instalação MASTER"), somenteMasterDoMDFe),
                         [database](CallContext &ctx, CallArgs &a) { return importaXmlMDFeRemoto(ctx, a, database); },
                         cv::fiscal::xmlNosArgumentos<cv::appserver::CallArgs>({{2, cv::fiscal::kXmlDeDocumento}}));
    if (!database)
        return;
    // The background confirmer takes up the manifests that a failed immediate confirmation left
    // waiting. It needs the database, so it is added after the check above.
    server.addBackgroundWork(std::make_shared<cv::manifests::server::ConfirmadorDoMDFe>(database->database()));
    auto c = database->database().acquire();
    // The three menu rows are seeded in one transaction and kept by its commit, or not at all.
    cv::db::Transaction tx(*c);
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1510", "1220", "Envio de MDF-e (Sefaz)", "122.003", "Form_EnvioDeMDFe"},
        {"1590", "1220", "Encerramento de MDF-e", "122.590", "Form_EncerraMDFe"},
        {"1591", "1220", "Impressão de MDF-e, Manifesto e Contrato", "122.591", "Form_ImpressaoMDFe"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(manifests_mdfe, registraServidorMDFe)
