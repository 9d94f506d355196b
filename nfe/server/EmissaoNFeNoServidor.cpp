/*
 * Takes an outgoing invoice's NF-e through its life at the tax authority: numbering, building,
 * signing, sending, asking the outcome, then cancelling, correcting or voiding. The methods that
 * talk to the authority share one shape: read and check for the session's branch, commit, talk
 * with no transaction open, then take the connection again and store the answer. CodigoSituacaoNFe
 * on the invoice's row is the state they share, and it decides what may be sent, cancelled, voided
 * or edited. The searches just prepare a provider's query. The registration at the end ties
 * methods to menu rights, guards the NF-e columns and seeds the demo.
 */
#include "nfe/server/EmissaoNFeNoServidor.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/EmailDoCTe.h"
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/envio/EmissaoNFe.h"
#include "invoices/server/NfImprimeServidor.h"
#include "nfe/ConsultasDaEmissaoNFe.h"
#include "platform/office/Zip.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

Q_LOGGING_CATEGORY(lcEmissaoNFe, "cv.nfe.emissao")

namespace cv::nfe::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;
namespace fnfe = cv::fiscal::nfe;

// The type is String unless named, so dates and integers have to state theirs.
Param par(const char *nome, const QVariant &v, FieldType tipo = FieldType::String) { return Param{QLatin1String(nome), v, tipo}; }
QString sql(const char *texto) { return QString::fromUtf8(texto); }

// The order matters as much as the names: notaGuardada and the methods below read position 0 as
// the branch and position 1 as the control. The names are those of the placeholders in the SQL, so
// further parameters can be appended to this list.
Params chaveDaNota(const QString &filialLancamento, const QString &controle)
{
    return {par("FilialLancamento", filialLancamento.trimmed()), par("Controle", controle.trimmed())};
}

// The code "refused" is for what the user can put right, such as a wrong period or an invoice in
// the wrong state. Technical trouble goes out as "failed".
data::RemoteError recusa(const QString &texto) { return data::RemoteError(QStringLiteral("refused"), texto); }

// Who calls and when, taken once per call, so that the rows one call writes carry the same moment
// even if the authority takes long to answer.
struct Autor {
    QString login, filial;
    QDateTime agora;
};

struct FilialDaNFe {
    fnfe::ParteDaNFe emitente;
    QString tpAmb, serie, versao, natureza, ncm, crt;
};

// Reads the columns by position, so the list here and the select of consulta::EmitenteDaNFe change
// together: 0 to 10 are the issuer, 11 to 16 the settings.
FilialDaNFe filialDaNFe(db::Connection &c, const QString &filial)
{
    const data::DataPacket p = c.query(sql(consulta::EmitenteDaNFe), {par("Filial", filial)});
    if (p.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Filial %1 não cadastrada.").arg(filial));
    const data::Row &l = p.rows.first();
    auto t = [&l](int i) { return l.value(i).toString().trimmed(); };
    FilialDaNFe f;
    f.emitente = {t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10)};
    // only a branch set to production sends documents of fiscal value
    f.tpAmb = t(11) == QString::fromUtf8("Produção") ? QStringLiteral("1") : QStringLiteral("2");
    // Settings left empty fall back instead of stopping the issue: column 12 other than "SIM"
    // gives crt 3, an empty series gives "1", and a version other than "2.00" gives "3.10".
    f.crt = t(12) == QLatin1String("SIM") ? QStringLiteral("1") : QStringLiteral("3");
    f.serie = t(13).isEmpty() ? QStringLiteral("1") : t(13);
    f.versao = t(14) == QLatin1String("2.00") ? QStringLiteral("2.00") : QStringLiteral("3.10");
    f.natureza = t(15);
    f.ncm = t(16);
    return f;
}

// The branch's certificate leaves the database only into a private folder of this call.
struct CertificadoDaFilial {
    // The folder is deleted together with this object, and the certificate with it, so the object
    // has to live as long as the client that was given the path. Holding it by pointer lets the
    // methods declare the struct first and fill it inside their database block.
    std::unique_ptr<QTemporaryDir> pasta;
    QString arquivo, pin;
};

CertificadoDaFilial certificadoDaFilial(db::Connection &c, const QString &filial)
{
    const cte::server::SegredosDoCTe s = cte::server::leSegredosDoCTe(c, filial);
    if (s.certificado.isEmpty())
        throw recusa(QString::fromUtf8("A filial %1 não tem certificado digital guardado no servidor: grave-o na "
                                       "Configuração do CT-e.")
                         .arg(filial));
    CertificadoDaFilial k;
    k.pasta = std::make_unique<QTemporaryDir>();
    k.arquivo = QDir(k.pasta->path()).filePath(QStringLiteral("certificado.pfx"));
    QFile f(k.arquivo);
    // A short write counts as a failure too: the number of bytes written must be the certificate's
    // size, or a cut file would show up later as a signing or connection error.
    if (!k.pasta->isValid() || !f.open(QIODevice::WriteOnly) || f.write(s.certificado) != s.certificado.size())
        throw data::RemoteError(QStringLiteral("failed"), QString::fromUtf8("Não foi possível preparar o certificado da filial %1.").arg(filial));
    // Closing flushes the bytes, which matters because the client gets the file by its path and
    // not through this object.
    f.close();
    QFile::setPermissions(k.arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    k.pin = s.senhaCertificado;
    return k;
}

// The installation's address list of the environment; the trusted roots are the installation's.
std::unique_ptr<fnfe::ClienteSefazNFe> clienteDaFilial(const FilialDaNFe &f, const CertificadoDaFilial &k)
{
    // The environment that picks the address list is the same f.tpAmb that goes into the documents
    // and requests, so a test document is not sent to the production addresses.
    const QString lista = QDir(os::installFolder())
                              .filePath(f.tpAmb == QLatin1String("1") ? QStringLiteral("nfeServidoresProd.ini") : QStringLiteral("nfeServidoresHom.ini"));
    return std::make_unique<fnfe::ClienteSefazNFe>(k.arquivo, k.pin, lista, f.emitente.uf);
}

// The authority's answer, or the failure of the talk as the clerk reads it.
QString fala(fnfe::ClienteSefazNFe &cliente, fnfe::ServicoNFe servico, const QString &corpo, const QString &versao)
{
    // Both kinds of exception become a RemoteError, which passes over the storing steps that
    // follow the talk in each method. The invoice's row then stays as it was committed before the
    // talk.
    try {
        return cliente.enviar(servico, corpo, versao);
    } catch (const fnfe::EfdException &e) {
        throw data::RemoteError(QStringLiteral("failed"), QString::fromUtf8("Falha na comunicação com a SEFAZ: %1").arg(e.message()));
    } catch (const std::exception &e) {
        throw data::RemoteError(QStringLiteral("failed"), QString::fromUtf8("Falha na comunicação com a SEFAZ: %1").arg(QString::fromUtf8(e.what())));
    }
}

// id and elemento name the part to be signed. The batch passes "NFe" plus the key with infNFe;
// events and voiding pass the id that their builder handed back, with infEvento or infInut.
QString assina(fnfe::ClienteSefazNFe &cliente, const QString &xml, const QString &id, const QString &elemento)
{
    try {
        return cliente.assinar(xml, id, elemento);
    } catch (const fnfe::EfdException &e) {
        throw data::RemoteError(QStringLiteral("failed"), QString::fromUtf8("Falha ao assinar o XML: %1").arg(e.message()));
    }
}

// A picture of the row at one read. It does not follow later changes, so the methods that decide
// on it after a talk read the row again under a lock.
struct NotaGuardada {
    QString filial, situacao, numero, serie, chave, codigo, destinatario, observacao, cifFob, protocolo, xml, lote, recibo;
    QDateTime emissao;
    int sequenciaCarta = 0;
};

// Reads one invoice for the session's branch. The invoice's own branch decides, and the branch of
// its key stands in when that column is empty. An invoice of another branch gives the same "not
// found" as one that does not exist, so the answer does not tell that it is there.
NotaGuardada notaGuardada(db::Connection &c, const Autor &autor, const Params &chave, bool trava)
{
    const auto naoEncontrada = [&] {
        return data::RemoteError(QStringLiteral("not-found"),
                                 QString::fromUtf8("Nota Fiscal %1/%2 não encontrada").arg(chave[0].value.toString(), chave[1].value.toString()));
    };
    // The lock comes before the select: the other way round, the values read could be changed by
    // another session before the lock was held.
    if (trava && db::lockRow(c, QStringLiteral("NOTAFISCALDESAIDA"), chave) == 0)
        throw naoEncontrada();
    const data::DataPacket p = c.query(sql(consulta::NotaDaNFe), chave);
    if (p.rows.isEmpty())
        throw naoEncontrada();
    const data::Row &r = p.rows.first();
    auto t = [&r](int i) { return r.value(i).toString().trimmed(); };
    // The values follow the struct's order, not the select's: columns 6 and 15 go last, and column
    // 8 is not used. The XML is the one text taken without trimming, since it is a signed
    // document.
    NotaGuardada n{t(0), t(1), t(2), t(3), t(4), t(5), t(7), t(9), t(10), t(11), r.value(12).toString(), t(13), t(14),
                   r.value(6).toDateTime(), r.value(15).toInt()};
    // another branch's invoice is, for this session, not there
    if ((n.filial.isEmpty() ? chave[0].value.toString() : n.filial) != autor.filial)
        throw naoEncontrada();
    return n;
}

// Codes at which the invoice can no longer be sent, voided or edited. 103 and 105 are in the set
// although they are not outcomes, which holds the invoice still while its batch is in process. An
// empty code is not in it, and neither is 217, which consultaSituacaoNFe may store, so such an
// invoice can be sent again.
bool situacaoFinal(const QString &codigo)
{
    static const QSet<QString> finais{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                      QStringLiteral("105"), QStringLiteral("110"), QStringLiteral("135"), QStringLiteral("155"),
                                      QStringLiteral("301"), QStringLiteral("302")};
    return finais.contains(codigo.trimmed());
}

// Lets a number, receipt or key be typed with punctuation: "1.234-5" becomes "12345". A text
// without digits becomes empty, which the callers treat as not given.
QString digitos(const QString &t)
{
    QString out;
    for (const QChar ch : t)
        if (ch.isDigit())
            out += ch;
    return out;
}

// The NF-e of one invoice, from its rows and the branch's settings.
fnfe::NFeDeSaida nfeDaNota(db::Connection &c, const FilialDaNFe &f, const Params &chave, const NotaGuardada &n, const QString &numero,
                           const QString &cNF, const QDateTime &agora)
{
    fnfe::NFeDeSaida d;
    d.versao = f.versao;
    d.serie = f.serie;
    d.numero = numero;
    d.cNF = cNF;
    // The document's issue moment is that of the call, not the invoice's Emissao, so a rebuilt
    // NF-e gets a new one.
    d.emissao = agora;
    d.naturezaDaOperacao = f.natureza;
    d.tpAmb = f.tpAmb;
    d.crt = f.crt;
    d.emitente = f.emitente;
    const data::DataPacket dest = c.query(sql(consulta::DestinatarioDaNFe), {par("Cnpj", n.destinatario)});
    if (!dest.rows.isEmpty()) {
        const data::Row &l = dest.rows.first();
        auto t = [&l](int i) { return l.value(i).toString().trimmed(); };
        // Positions are again those of the select. The last member of the party, which the issuer
        // takes from column 10, stays empty for a recipient.
        d.destinatario = {t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), {}};
    } else {
        // A recipient without a registry row goes on with its CNPJ alone. Its state is then empty
        // and does not equal the issuer's, so the fallback CFOP below is the interstate one.
        d.destinatario.cnpj = n.destinatario;
    }
    // CFOPs of outgoing goods begin with 5 inside the state and with 6 between states. An issuer
    // and a recipient both in SP give 5949; a recipient in RJ gives 6949.
    const bool mesmoEstado = d.destinatario.uf.compare(f.emitente.uf, Qt::CaseInsensitive) == 0;
    QString cfop = c.scalar(sql(consulta::CfopDaNFe), chave).toString().trimmed();
    // goods of the campaigns leave as "other outgoing" when the invoice names no CFOP
    if (cfop.isEmpty())
        cfop = mesmoEstado ? QStringLiteral("5949") : QStringLiteral("6949");
    // One CFOP, from the invoice, and one NCM, from the branch's settings, serve all the items;
    // the item rows bring product, quantity, values and tax.
    for (const data::Row &i : c.query(sql(consulta::ItensDaNFe), chave + Params{par("Filial", n.filial)}).rows) {
        fnfe::ItemDaNFe item;
        item.codigo = i.value(0).toString().trimmed();
        item.descricao = i.value(1).toString().trimmed();
        item.unidade = i.value(2).toString().trimmed().isEmpty() ? QStringLiteral("UN") : i.value(2).toString().trimmed();
        item.quantidade = i.value(3).toDouble();
        item.valorUnitario = i.value(4).toDouble();
        item.total = i.value(5).toDouble();
        item.aliquotaIcms = i.value(6).toDouble();
        item.icms = i.value(7).toDouble();
        item.ncm = f.ncm;
        item.cfop = cfop;
        d.itens << item;
    }
    // Anything but "FOB", an empty field included, goes out as 0, the freight on the issuer's
    // account.
    d.modFrete = n.cifFob == QLatin1String("FOB") ? QStringLiteral("1") : QStringLiteral("0");
    d.informacoes = n.observacao;
    return d;
}

// ---- outcomes ---------------------------------------------------------------------------

struct Resultado {
    // This order is also the order of the values in resultadoDaLinha and, through
    // pacoteDosResultados, of the names in camposDoResultado. A new member has to be added in all
    // of them at the same position.
    QString filialLancamento, controle, numero, chave, codigo, texto, protocolo, erro, recibo, mensagem;
};

// Reads the row back after the writes of the call, so the screen gets what is stored and not what
// was meant to be stored. What the authority said but was not stored travels in mensagem. If the
// row is missing, the result still carries the key and the message.
Resultado resultadoDaLinha(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &mensagem = {})
{
    const data::DataPacket p = c.query(QStringLiteral("Select NotaFiscal, ChaveNFe, CodigoSituacaoNFe, SituacaoNFe, ProtocoloNFe, ErroNFe, "
                                                      "ReciboNFe from NOTAFISCALDESAIDA where FilialLancamento=:FilialLancamento and "
                                                      "Controle=:Controle"),
                                       chaveDaNota(filialLancamento, controle));
    Resultado r{filialLancamento.trimmed(), controle.trimmed(), {}, {}, {}, {}, {}, {}, {}, mensagem};
    if (!p.rows.isEmpty()) {
        const data::Row &l = p.rows.first();
        r.numero = l.value(0).toString().trimmed();
        r.chave = l.value(1).toString().trimmed();
        r.codigo = l.value(2).toString().trimmed();
        r.texto = l.value(3).toString().trimmed();
        r.protocolo = l.value(4).toString().trimmed();
        r.erro = l.value(5).toString().trimmed();
        r.recibo = l.value(6).toString().trimmed();
    }
    return r;
}

data::DataPacket pacoteDosResultados(const QList<Resultado> &resultados)
{
    data::DataPacket p;
    const QStringList campos = camposDoResultado();
    // The three free texts get 255 characters, the width gravaSituacao cuts them to. The others
    // get 44, the length of an NF-e key, the longest value among them.
    for (const QString &nome : campos)
        p.fields << data::FieldDef{nome, FieldType::String, nome == QLatin1String("Mensagem") || nome == QLatin1String("SituacaoNFe")
                                                                  || nome == QLatin1String("ErroNFe")
                                                              ? 255
                                                              : 44};
    for (const Resultado &r : resultados)
        p.rows << data::Row{r.filialLancamento, r.controle, r.numero, r.chave, r.codigo, r.texto, r.protocolo, r.erro, r.recibo, r.mensagem};
    return p;
}

// The branch comes from the session's user and not from the call's arguments, so the methods below
// work for the branch the user is logged in to, whatever the client sends.
Autor autorDe(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

// For answers that carry no protocol to keep: a rejection, a batch still in process, or a
// situation that changes nothing but the code. The texts are cut to 3 and 255 characters so that a
// long reason from the authority cannot fail the update.
void gravaSituacao(db::Connection &c, const Params &chave, const QString &codigo, const QString &texto, const QDateTime &agora)
{
    c.exec(sql(consulta::GravaSituacao),
           chave + Params{par("Codigo", codigo.left(3)), par("Texto", texto.left(255)), par("Agora", agora, FieldType::DateTime)});
}

// The authorisation (or denial) with its protocol, stored only with the nfeProc the proof
// takes: the NF-e signed by the branch's certificate chained to the trusted roots, its key, and
// the protocol of the same key.
void gravaProtocolo(db::Connection &c, const Params &chave, const FilialDaNFe &f, const QString &assinada,
                    const fnfe::ProtocoloDaNFe &p, const QDateTime &agora)
{
    // Joins the signed NF-e and the authority's protocol into one nfeProc. The signed text has to
    // be the very one that was sent, which is why it is stored with the receipt.
    const QString proc = fnfe::nfeProc(assinada, p.markup, f.versao);
    // An authorisation has to pass the proof before it is stored; a denial goes straight to the
    // update below.
    if (fnfe::ehAutorizada(p.cStat)) {
        const fiscal::ProvaDeAutorizacao prova = fiscal::provaDeAutorizacao(proc, p.chave, f.emitente.cnpj, fiscal::modeloDaNFe());
        if (!prova.valida) {
            qCWarning(lcEmissaoNFe).noquote() << "NF-e" << p.chave << "autorizada sem prova:" << prova.motivo;
            // When the proof fails, just the reason is written. Code and XML keep their values, so
            // an invoice at 103 stays at 103 with its signed NF-e, and its receipt or situation
            // can be asked again.
            c.exec(QStringLiteral("Update NOTAFISCALDESAIDA set ErroNFe=:E where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                   chave + Params{par("E", prova.motivo.left(255))});
            return;
        }
    }
    c.exec(sql(consulta::GravaAutorizacao), chave + Params{par("Codigo", p.cStat.left(3)), par("Texto", p.xMotivo.left(255)),
                                                          par("Agora", agora, FieldType::DateTime), par("Protocolo", p.nProt.left(20)),
                                                          par("TextoXML", proc)});
}

// ---- the methods ------------------------------------------------------------------------

struct Preparada {
    // control, key and xml are filled inside the transaction, assinada after it, when the client
    // that signs exists.
    QString controle, chave, xml, assinada;
};

// EnviaLoteNFe(Controles): the invoices of the session's branch, each still waiting for its
// NF-e, numbered from the branch and series counter on their first build (a number once given
// stays the invoice's), built and checked by the rules (an error stops that NF-e only, kept in
// ErroNFe), signed and sent as one batch. The batch the authority took leaves its NF-e in "103"
// with the receipt, the one it refused whole in its code; a failure to reach it stores nothing.
QVariant enviaLoteNFe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDe(ctx);
    QStringList controles;
    // Trims and drops repeated controls, so "12, 15,12" gives 12 and 15. The same invoice twice in
    // a batch would be built and sent twice.
    for (const QString &c : a.text(0).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!controles.contains(c.trimmed()))
            controles << c.trimmed();
    if (controles.isEmpty())
        throw recusa(QString::fromUtf8("Nenhuma Nota Fiscal marcada."));
    // Counted after the repeats are gone, so it is the number of different invoices that has to
    // fit in a batch.
    if (controles.size() > fnfe::MaximoDoLoteNFe)
        throw recusa(QString::fromUtf8("Um lote tem no máximo %1 NF-e.").arg(fnfe::MaximoDoLoteNFe));
    QList<Resultado> resultados;
    QList<Preparada> preparadas;
    // These live outside the block because the talk needs them after the commit, when the data
    // read in the transaction can no longer be asked for.
    FilialDaNFe f;
    CertificadoDaFilial k;
    QString lote;
    {
        db::Connection &c = ctx.db();
        f = filialDaNFe(c, autor.filial);
        k = certificadoDaFilial(c, autor.filial);
        for (const QString &controle : controles) {
            const Params chave = chaveDaNota(autor.filial, controle);
            // The lock holds until commitNow, so the invoice cannot change between the check of
            // its state and the number, key and error written for it.
            const NotaGuardada n = notaGuardada(c, autor, chave, true);
            // An invoice in the wrong state does not stop the call: it gets a result row with the
            // reason and the others go on. A rejected one passes, because its code is not among
            // the final ones.
            if (n.situacao != QLatin1String(invoices::server::AguardandoImpressao) || situacaoFinal(n.codigo)) {
                resultados << resultadoDaLinha(c, autor.filial, controle, QString::fromUtf8("Nota Fiscal não está aguardando NF-e."));
                continue;
            }
            // The series goes along because the number belongs to the branch and series together.
            // A rejected invoice that comes here again keeps the number it has.
            const QString numero =
                invoices::server::atualizaNota(c, {autor.login, autor.filial, autor.agora}, autor.filial, controle, QString(), f.serie);
            // the random part of the key is drawn once: a rebuilt NF-e keeps its key's code
            QString cNF = n.chave.size() == 44 ? n.chave.mid(35, 8) : QString();
            // The key's 44 digits are 35 of state, month, CNPJ, model, series, number and emission
            // type, then the 8 of cNF, then the check digit, hence mid(35, 8). The loop draws when
            // there is no earlier key and draws again when the code equals the invoice's number,
            // which a kept code may do too. bounded() leaves out its upper limit, so the draws run
            // from 10000000 to 99999998 and have eight digits without padding.
            while (cNF.isEmpty() || cNF.toLongLong() == numero.toLongLong())
                cNF = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000000, 99999999), 8, 10, QLatin1Char('0'));
            const fnfe::NFeMontada m = fnfe::montaNFe(nfeDaNota(c, f, chave, n, numero, cNF, autor.agora));
            // Stored before anything is sent, so if the talk fails the invoice already has its
            // key, and the next send takes the same cNF from it. A build without error passes a
            // null ErroNFe in place of an earlier message.
            c.exec(sql(consulta::GravaMontagem),
                   chave + Params{par("SerieNFe", f.serie), par("ChaveNFe", m.chave.isEmpty() ? QVariant() : QVariant(m.chave)),
                                  par("ErroNFe", m.erro.isEmpty() ? QVariant() : QVariant(m.erro.left(255)))});
            // The invoice keeps the number it was given but stays out of the batch. After the data
            // is corrected, a new send builds it again under the same number.
            if (!m.erro.isEmpty()) {
                resultados << resultadoDaLinha(c, autor.filial, controle, m.erro);
                continue;
            }
            preparadas << Preparada{controle, m.chave, m.xml, {}};
        }
        // A batch number is drawn when at least one NF-e is ready, from a counter of the branch:
        // "LoteNFe.01" for branch 01.
        if (!preparadas.isEmpty())
            lote = QString::number(db::nextNumber(c, QStringLiteral("LoteNFe.") + autor.filial));
    }
    ctx.commitNow();   // the authority is never waited for inside a transaction
    // With nothing left to send the authority is not called. The commit above has already kept the
    // errors that the result rows report.
    if (preparadas.isEmpty())
        return QVariant::fromValue(pacoteDosResultados(resultados));
    auto cliente = clienteDaFilial(f, k);
    QStringList assinadas;
    // Taken by reference, because the signed text is stored later from p.assinada. A signing
    // failure throws and stops the whole batch before it is sent; numbers and keys are committed
    // by then.
    for (Preparada &p : preparadas) {
        p.assinada = assina(*cliente, p.xml, QStringLiteral("NFe") + p.chave, QStringLiteral("infNFe"));
        assinadas << p.assinada;
    }
    const fnfe::RespostaDaSefazNFe r = fnfe::leRetornoDoLote(fala(*cliente, fnfe::ServicoNFe::Autorizacao, fnfe::loteDeNFe(assinadas, f.versao, lote), f.versao));
    {
        db::Connection &c = ctx.db();
        // Code 103 alone is not enough: without the receipt's number there would be no way to ask
        // for the outcome, while the invoices would be held in process.
        const bool recebido = r.cStat == QLatin1String("103") && !r.nRec.isEmpty();
        // An answer that is neither a receipt nor a rejection leaves the rows untouched, so the
        // invoices can be sent again. r.lida tells an answer that was read from one that could not
        // be, and picks the message.
        if (!recebido && !fnfe::ehRejeicao(r.cStat))
            throw data::RemoteError(QStringLiteral("failed"),
                                    r.lida ? QString::fromUtf8("A SEFAZ não recebeu o lote %1: %2 - %3").arg(lote, r.cStat, r.xMotivo)
                                           : QString::fromUtf8("A SEFAZ não devolveu o recibo do lote %1.").arg(lote));
        for (const Preparada &p : preparadas) {
            const Params chave = chaveDaNota(autor.filial, p.controle);
            // The signed XML goes in with the receipt because the later answer brings the protocol
            // alone. gravaProtocolo needs both to make the nfeProc.
            if (recebido)
                c.exec(sql(consulta::GravaEnvio),
                       chave + Params{par("TextoXML", p.assinada), par("NumeroDoLote", lote), par("ReciboNFe", r.nRec.left(15)),
                                      par("Codigo", r.cStat), par("Texto", r.xMotivo.left(255)), par("Agora", autor.agora, FieldType::DateTime)});
            else
                gravaSituacao(c, chave, r.cStat, r.xMotivo, autor.agora);
            // The batch's code and reason go in the message, next to the situation each invoice
            // now has stored.
            resultados << resultadoDaLinha(c, autor.filial, p.controle, r.cStat + QStringLiteral(" - ") + r.xMotivo);
        }
    }
    qCInfo(lcEmissaoNFe).noquote() << "NF-e: filial" << autor.filial << "lote" << lote << preparadas.size() << "NF-e," << r.cStat
                                   << "recibo" << r.nRec << "- usuário" << autor.login;
    return QVariant::fromValue(pacoteDosResultados(resultados));
}

// ConsultaReciboNFe(Recibo): the receipt of a batch of the session's branch still in process.
// "105" is stored as answered and asked again by the screen; at "104" each NF-e's protocol is
// stored (100 and the denials with the nfeProc, a rejection with its code, the invoice then
// editable and sent again).
QVariant consultaReciboNFe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDe(ctx);
    // The receipt may come with punctuation; if no digit is left, it is refused below.
    const QString recibo = digitos(a.text(0));
    FilialDaNFe f;
    CertificadoDaFilial k;
    data::DataPacket linhas;
    {
        db::Connection &c = ctx.readDb();
        linhas = c.query(sql(consulta::NotasDoRecibo), {par("Filial", autor.filial), par("ReciboNFe", recibo)});
        // The search is held to the session's branch, so a receipt of another branch gets the same
        // refusal as an unknown one.
        if (recibo.isEmpty() || linhas.rows.isEmpty())
            throw recusa(QString::fromUtf8("Recibo %1 não pertence a NF-e em processamento da filial %2.").arg(recibo, autor.filial));
        f = filialDaNFe(c, autor.filial);
        k = certificadoDaFilial(c, autor.filial);
    }
    ctx.commitNow();
    auto cliente = clienteDaFilial(f, k);
    const fnfe::RespostaDaSefazNFe r =
        fnfe::leRetornoDoRecibo(fala(*cliente, fnfe::ServicoNFe::RetAutorizacao, fnfe::pedidoDoRecibo(recibo, f.versao, f.tpAmb), f.versao));
    QList<Resultado> resultados;
    db::Connection &c = ctx.db();
    for (const data::Row &l : linhas.rows) {
        const QString controle = l.value(0).toString().trimmed(), chaveNFe = l.value(1).toString().trimmed();
        const Params chave = chaveDaNota(autor.filial, controle);
        // 105 is still in process, 104 is processed. Under both codes the protocols in the answer
        // are looked through, so an NF-e already decided is stored even while the batch is
        // reported as in process.
        if (r.cStat == QLatin1String("105") || r.cStat == QLatin1String("104")) {
            bool achou = false;
            // Protocols are matched to invoices by key, not by position, since nothing ties the
            // order of the answer to that of the rows. The row's third column is the signed NF-e
            // stored at the send.
            for (const fnfe::ProtocoloDaNFe &p : r.protocolos) {
                if (p.chave != chaveNFe)
                    continue;
                achou = true;
                if (fnfe::ehAutorizada(p.cStat) || fnfe::ehDenegada(p.cStat))
                    gravaProtocolo(c, chave, f, l.value(2).toString(), p, autor.agora);
                else
                    gravaSituacao(c, chave, p.cStat, p.xMotivo, autor.agora);
            }
            // An invoice without a protocol gets the 105 of the batch. Under 104 it is left as it
            // was, because the batch's code says nothing about this NF-e.
            if (!achou && r.cStat == QLatin1String("105"))
                gravaSituacao(c, chave, r.cStat, r.xMotivo, autor.agora);
        } else if (fnfe::ehRejeicao(r.cStat)) {
            gravaSituacao(c, chave, r.cStat, r.xMotivo, autor.agora);
        } else {
            // r.cStat is the same for all the rows, so this is reached in the first pass, before
            // any invoice was written.
            throw data::RemoteError(QStringLiteral("failed"), r.lida ? QString::fromUtf8("Consulta do recibo %1: %2 - %3").arg(recibo, r.cStat, r.xMotivo)
                                                                     : QString::fromUtf8("A SEFAZ não respondeu a consulta do recibo %1.").arg(recibo));
        }
        // The message holds the batch's answer; the other fields hold the invoice's own. A batch
        // at 104 can come back with one invoice at 100 and another rejected.
        resultados << resultadoDaLinha(c, autor.filial, controle, r.cStat + QStringLiteral(" - ") + r.xMotivo);
    }
    return QVariant::fromValue(pacoteDosResultados(resultados));
}

// ConsultaSituacaoNFe(FilialLancamento, Controle): the authority's situation of the invoice's
// NF-e, stored when it differs from the one kept (an authorisation whose receipt was lost is
// stored with the protocol the answer carries, under the same proof as a receipt's).
QVariant consultaSituacaoNFe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDe(ctx);
    const Params chave = chaveDaNota(a.text(0), a.text(1));
    NotaGuardada n;
    FilialDaNFe f;
    CertificadoDaFilial k;
    {
        db::Connection &c = ctx.readDb();
        n = notaGuardada(c, autor, chave, false);
        // A key has 44 digits. Without one the invoice was never built, or its build failed, and
        // there is nothing to ask about.
        if (n.chave.size() != 44)
            throw recusa(QString::fromUtf8("Nota Fiscal sem NF-e gerada."));
        f = filialDaNFe(c, autor.filial);
        k = certificadoDaFilial(c, autor.filial);
    }
    ctx.commitNow();
    auto cliente = clienteDaFilial(f, k);
    const fnfe::RespostaDaSefazNFe r =
        fnfe::leSituacao(fala(*cliente, fnfe::ServicoNFe::ConsultaProtocolo, fnfe::pedidoDeSituacao(n.chave, f.versao, f.tpAmb), f.versao));
    db::Connection &c = ctx.db();
    // Read again, now locked, because the talk ran outside a transaction and another session may
    // have stored an outcome meanwhile. The comparison and the XML below use this reading, not the
    // first.
    const NotaGuardada agora = notaGuardada(c, autor, chave, true);
    // An answer without a key is accepted as being about the key asked; an answer with a different
    // key is not stored.
    const bool daNFe = r.lida && (r.chave.isEmpty() || r.chave == n.chave);
    // Only authorised, denied, cancelled and 217 are stored, and only when they differ from the
    // row. With 103 stored, a 100 is written; with 100 stored, a second 100 writes nothing. Any
    // other answer, such as a service out of reach, comes back in the message alone.
    if (daNFe && r.cStat != agora.codigo &&
        (fnfe::ehAutorizada(r.cStat) || fnfe::ehDenegada(r.cStat) || fnfe::ehCancelada(r.cStat) || r.cStat == QLatin1String("217"))) {
        const bool semProc = !agora.xml.contains(QLatin1String("<nfeProc"));
        // The nfeProc can be made when the row still holds the bare signed NF-e and the answer
        // brought a protocol. The case of the letters matters: "<NFe" is the document itself,
        // "<nfeProc" the wrapper. In the other cases just the code and its text change.
        if (fnfe::ehAutorizada(r.cStat) && semProc && !r.protocolos.isEmpty() && agora.xml.contains(QLatin1String("<NFe")))
            gravaProtocolo(c, chave, f, agora.xml, r.protocolos.first(), autor.agora);
        else
            gravaSituacao(c, chave, r.cStat, r.xMotivo, autor.agora);
    }
    return QVariant::fromValue(pacoteDosResultados({resultadoDaLinha(c, chave[0].value.toString(), chave[1].value.toString(),
                                                                     r.cStat + QStringLiteral(" - ") + r.xMotivo)}));
}

// The authority takes the cancellation of an NF-e up to 24 hours after its authorisation.
constexpr qint64 PrazoDoCancelamentoSegundos = 24 * 3600;

// CancelaNFeSaida / CartaCorrecaoNFeSaida: one event of an authorised NF-e of the session's
// branch, signed and sent by the server; the cancellation stored (135 or 155 with its protocol
// and the procEventoNFe) and the letter's protocol kept only when the authority registered it.
QVariant eventoDaNFe(appserver::CallContext &ctx, appserver::CallArgs &a, bool cancelamento)
{
    const Autor autor = autorDe(ctx);
    const Params chave = chaveDaNota(a.text(0), a.text(1));
    const QString texto = a.text(2).simplified();
    // The count is made on the simplified text, so blanks do not fill it up: "a", ten blanks and
    // "b" become "a b", three characters, and are refused.
    if (texto.size() < 15)
        throw recusa(cancelamento ? QString::fromUtf8("A justificativa do cancelamento deve ter no mínimo 15 caracteres.")
                                  : QString::fromUtf8("A correção deve ter no mínimo 15 caracteres."));
    NotaGuardada n;
    FilialDaNFe f;
    CertificadoDaFilial k;
    QDateTime autorizadaEm;
    {
        db::Connection &c = ctx.readDb();
        n = notaGuardada(c, autor, chave, false);
        // The code has to be 100 itself: a cancelled NF-e stands at another code, and an invoice
        // in process has no protocol yet. The cancellation event also needs the protocol's number.
        if (n.codigo != QLatin1String("100") || n.protocolo.isEmpty())
            throw recusa(QString::fromUtf8("Somente uma NF-e autorizada pode ser %1.").arg(cancelamento ? QStringLiteral("cancelada")
                                                                                                         : QStringLiteral("corrigida")));
        autorizadaEm = c.scalar(QStringLiteral("Select DataSituacaoNFe from NOTAFISCALDESAIDA where FilialLancamento=:FilialLancamento "
                                               "and Controle=:Controle"),
                                chave)
                           .toDateTime();
        // sequenciaCarta is the last letter registered, so at 19 one more goes out as number 20,
        // and at 20 the call stops.
        if (!cancelamento && n.sequenciaCarta >= 20)
            throw recusa(QString::fromUtf8("A NF-e já tem 20 Cartas de Correção."));
        f = filialDaNFe(c, autor.filial);
        k = certificadoDaFilial(c, autor.filial);
    }
    ctx.commitNow();
    // Checked here so that a late request is refused without a signature or a talk. Exactly 86400
    // seconds still pass, one more is refused. Without a valid date the check is skipped and the
    // authority decides.
    if (cancelamento && autorizadaEm.isValid() && autorizadaEm.secsTo(autor.agora) > PrazoDoCancelamentoSegundos)
        throw recusa(QString::fromUtf8("Prazo de cancelamento da NF-e (24 horas após a autorização) esgotado."));
    // An NF-e has one cancellation, so its sequence is 1. A letter takes the next number: with 2
    // stored it goes as 3. The stored number rises only when the authority registers the letter,
    // so one that was turned down is tried again under the same number.
    const int sequencia = cancelamento ? 1 : n.sequenciaCarta + 1;
    QString id;
    // The last two texts differ by event: the cancellation passes the protocol and then the
    // justification, the letter passes the correction and leaves the last one empty. id is filled
    // by the call, and the signature below needs it.
    const QString evento = cancelamento ? fnfe::eventoNFe(QStringLiteral("110111"), n.chave, f.emitente.cnpj, f.tpAmb, autor.agora, 1, n.protocolo, texto, &id)
                                        : fnfe::eventoNFe(QStringLiteral("110110"), n.chave, f.emitente.cnpj, f.tpAmb, autor.agora, sequencia, texto, {}, &id);
    auto cliente = clienteDaFilial(f, k);
    const QString assinado = assina(*cliente, evento, id, QStringLiteral("infEvento"));
    QString lote;
    {
        db::Connection &c = ctx.db();
        // Event batches have a counter of their own, apart from that of the NF-e batches. It is
        // committed before the talk, so a failed talk leaves a gap in the numbers and holds no
        // lock while waiting.
        lote = QString::number(db::nextNumber(c, QStringLiteral("LoteEventoNFe.") + autor.filial));
    }
    ctx.commitNow();
    const fnfe::RespostaDaSefazNFe r =
        fnfe::leRetornoDoEvento(fala(*cliente, fnfe::ServicoNFe::RecepcaoEvento, fnfe::loteDeEventos(assinado, lote), f.versao));
    db::Connection &c = ctx.db();
    // Called for its effects, not its value: it locks the row and throws if the invoice is gone or
    // belongs to another branch by now.
    notaGuardada(c, autor, chave, true);
    // The answer must have been read, be about this key and carry a protocol. If not, nothing is
    // written and the user sees the authority's code and reason in the message.
    const bool registrado = r.lida && r.chave == n.chave && !r.nProt.isEmpty();
    if (registrado && cancelamento && fnfe::ehCancelada(r.cStat))
        c.exec(sql(consulta::GravaCancelamento),
               chave + Params{par("Codigo", r.cStat.left(3)), par("Texto", r.xMotivo.left(255)), par("Agora", autor.agora, FieldType::DateTime),
                              par("Protocolo", r.nProt.left(20)), par("Xml", fnfe::procEventoNFe(assinado, r.markup))});
    else if (registrado && !cancelamento && r.cStat == QLatin1String("135"))
        c.exec(sql(consulta::GravaCartaDeCorrecao),
               chave + Params{par("Sequencia", sequencia, FieldType::Integer), par("Protocolo", r.nProt.left(20)),
                              par("Xml", fnfe::procEventoNFe(assinado, r.markup))});
    return QVariant::fromValue(pacoteDosResultados({resultadoDaLinha(c, chave[0].value.toString(), chave[1].value.toString(),
                                                                     r.cStat + QStringLiteral(" - ") + r.xMotivo)}));
}

QVariant cancelaNFeSaida(appserver::CallContext &ctx, appserver::CallArgs &a) { return eventoDaNFe(ctx, a, true); }
QVariant cartaCorrecaoNFeSaida(appserver::CallContext &ctx, appserver::CallArgs &a) { return eventoDaNFe(ctx, a, false); }

// InutilizaNFeSaida(FilialLancamento, Controle, Justificativa): the number of an invoice whose
// NF-e the authority never authorised, voided at the authority; with its "102" the number is
// recorded in NFeInutilizada and leaves the invoice, which a later send numbers anew (the
// counter never gives a number twice).
QVariant inutilizaNFeSaida(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDe(ctx);
    const Params chave = chaveDaNota(a.text(0), a.text(1));
    const QString justificativa = a.text(2).simplified();
    if (justificativa.size() < 15)
        throw recusa(QString::fromUtf8("A justificativa da inutilização deve ter no mínimo 15 caracteres."));
    NotaGuardada n;
    FilialDaNFe f;
    CertificadoDaFilial k;
    {
        db::Connection &c = ctx.readDb();
        n = notaGuardada(c, autor, chave, false);
        // There has to be a number to void, and the code must not be final. An invoice at 103 is
        // refused as well, since its number may still be authorised.
        if (n.numero.isEmpty() || situacaoFinal(n.codigo))
            throw recusa(QString::fromUtf8("Somente o número de uma NF-e não autorizada pode ser inutilizado."));
        f = filialDaNFe(c, autor.filial);
        k = certificadoDaFilial(c, autor.filial);
    }
    ctx.commitNow();
    QString id;
    // The series stored with the invoice comes first, because the branch's setting may have
    // changed since the number was given.
    const QString serie = n.serie.isEmpty() ? f.serie : n.serie;
    // The request takes a range of numbers; passing the same one twice voids just this invoice's.
    const QString pedido = fnfe::pedidoDeInutilizacao(f.versao, f.tpAmb, fnfe::CodigoUF(f.emitente.uf), autor.agora.date().year(),
                                                      f.emitente.cnpj, serie, n.numero.toLongLong(), n.numero.toLongLong(), justificativa, &id);
    auto cliente = clienteDaFilial(f, k);
    const QString assinado = assina(*cliente, pedido, id, QStringLiteral("infInut"));
    const fnfe::RespostaDaSefazNFe r = fnfe::leInutilizacao(fala(*cliente, fnfe::ServicoNFe::Inutilizacao, assinado, f.versao));
    db::Connection &c = ctx.db();
    const NotaGuardada agora = notaGuardada(c, autor, chave, true);
    // The number is compared with the row read again under the lock. If it changed during the
    // talk, the voided number is no longer this invoice's and must not be taken from it.
    if (r.cStat == QLatin1String("102") && !r.nProt.isEmpty() && agora.numero == n.numero) {
        // The record uses the number read before the talk, so it does not depend on the update
        // that follows and clears the invoice. The signed request and the answer are kept one
        // after the other in one text.
        c.exec(sql(consulta::GravaInutilizacao),
               {par("Filial", autor.filial), par("SerieNFe", serie), par("NotaFiscal", n.numero), par("FilialLancamento", chave[0].value),
                par("Controle", chave[1].value), par("Protocolo", r.nProt.left(20)), par("Justificativa", justificativa.left(255)),
                par("Xml", assinado + r.markup), par("Agora", autor.agora, FieldType::DateTime), par("Usuario", autor.login.left(15))});
        c.exec(sql(consulta::LiberaNumeroInutilizado),
               chave + Params{par("Texto", QString::fromUtf8("Número %1 inutilizado, protocolo %2").arg(n.numero, r.nProt)),
                              par("Agora", autor.agora, FieldType::DateTime)});
    }
    return QVariant::fromValue(pacoteDosResultados({resultadoDaLinha(c, chave[0].value.toString(), chave[1].value.toString(),
                                                                     r.cStat + QStringLiteral(" - ") + r.xMotivo)}));
}

// Takes a date as such or as text. Of a text the first ten characters count, so "28/12/2026 09:00"
// gives 28/12/2026. Any other form gives an invalid date, which the callers have to test.
QDate dataDoArgumento(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), QStringLiteral("dd/MM/yyyy"));
}

// The backslash is doubled first; done last, it would also double the ones just put before % and
// _. "50%_a" becomes "50\%\_a", which the escape clause in pesquisaNFe reads as plain characters.
QString semCuringas(QString texto)
{
    texto.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    texto.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    texto.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return texto;
}

// PesquisaEmissaoNFe(Inicio, Fim): the issue screen's list for the session's branch.
QVariant pesquisaEmissaoNFe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDe(ctx);
    const QDate inicio = dataDoArgumento(a.value(0)), fim = dataDoArgumento(a.value(1));
    // Both ends are required here, while pesquisaNFe leaves out a limit it cannot read as a date.
    if (!inicio.isValid() || !fim.isValid())
        throw recusa(QString::fromUtf8("Período inválido."));
    // Leaves the query and its values with the session's provider; the rows go to the client when
    // it opens the provider of that name. The method itself answers just true.
    ctx.providers().setQuery(QLatin1String(ProviderEmissaoNFe), sql(consulta::ColunasDaNFe) + sql(consulta::AguardandoNFe),
                             {par("Filial", autor.filial), par("Inicio", QDateTime(inicio, QTime(0, 0)), FieldType::DateTime),
                              par("Fim", QDateTime(fim.addDays(1), QTime(0, 0)), FieldType::DateTime)});
    return true;
}

// PesquisaNFe(Inicio, Fim, Numero, Chave, Destinatario, Uf): the maintenance's search of the
// session's branch; each criterion typed is a parameter, the recipient's text matched literally.
QVariant pesquisaNFe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDe(ctx);
    // The text grows by fixed pieces alone, and each typed value travels as a parameter added in
    // the same branch as its condition, so the two cannot get out of step.
    QString onde = sql(consulta::ConsultaNFe);
    Params params{par("Filial", autor.filial)};
    const QDate inicio = dataDoArgumento(a.value(0)), fim = dataDoArgumento(a.value(1));
    if (inicio.isValid()) {
        onde += QStringLiteral(" and N.Emissao>=:Inicio");
        params << par("Inicio", QDateTime(inicio, QTime(0, 0)), FieldType::DateTime);
    }
    if (fim.isValid()) {
        onde += QStringLiteral(" and N.Emissao<:Fim");
        // The limit is the start of the next day, compared with "less than": an end of 31/03
        // becomes 01/04 at 00:00, and an invoice of 31/03 at 18:30 is still found.
        params << par("Fim", QDateTime(fim.addDays(1), QTime(0, 0)), FieldType::DateTime);
    }
    if (const QString numero = digitos(a.text(2)); !numero.isEmpty()) {
        onde += QStringLiteral(" and N.NotaFiscal=:Numero");
        // The comparison is with a text, so the number is padded to eight digits: "1.234" looks
        // for "00001234".
        params << par("Numero", QStringLiteral("%1").arg(numero.toLongLong(), 8, 10, QLatin1Char('0')));
    }
    if (const QString chave = digitos(a.text(3)); !chave.isEmpty()) {
        onde += QStringLiteral(" and N.ChaveNFe=:Chave");
        params << par("Chave", chave);
    }
    if (const QString destinatario = a.text(4).trimmed(); !destinatario.isEmpty()) {
        // The same placeholder stands twice and is given once. The doubled backslash is C++
        // spelling; the SQL receives a single one.
        onde += QStringLiteral(" and (N.Destinatario like :Destinatario escape '\\' or D.RazaoSocial like :Destinatario escape '\\')");
        params << par("Destinatario", QLatin1Char('%') + semCuringas(destinatario) + QLatin1Char('%'));
    }
    if (const QString uf = a.text(5).trimmed().toUpper(); !uf.isEmpty()) {
        onde += QStringLiteral(" and D.Uf=:Uf");
        params << par("Uf", uf.left(2));
    }
    ctx.providers().setQuery(QLatin1String(ProviderConsultaNFe),
                             sql(consulta::ColunasDaNFe) + onde + QStringLiteral(" order by N.Emissao, N.NotaFiscal"), params);
    return true;
}

// EnviaXmlNFePorEmail(FilialLancamento, Controle, Para): the NF-e's XML (and its cancellation's)
// to one of the recipient's registered XML addresses, through the session branch's account.
QVariant enviaXmlNFePorEmail(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const Autor autor = autorDe(ctx);
    const Params chave = chaveDaNota(a.text(0), a.text(1));
    db::Connection &c = ctx.readDb();
    const NotaGuardada n = notaGuardada(c, autor, chave, false);
    // Without the nfeProc there is no protocol in the XML, so there is no document to hand to the
    // recipient yet.
    if (!n.xml.contains(QLatin1String("<nfeProc")))
        throw recusa(QString::fromUtf8("A NF-e desta Nota Fiscal não foi autorizada."));
    cte::server::ArquivosDoCTe arquivos;
    arquivos.assunto = QString::fromUtf8("NF-e %1 - chave %2").arg(n.numero, n.chave);
    arquivos.corpo = QString::fromUtf8("Segue o XML da NF-e %1.").arg(n.numero);
    arquivos.anexos << net::MailAttachment{n.chave + QStringLiteral("-procNFe.xml"), n.xml.toUtf8(), QStringLiteral("text/xml")};
    const QString cancelamento =
        c.scalar(QStringLiteral("Select XmlCancelamentoNFe from NOTAFISCALDESAIDA where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                 chave)
            .toString();
    // A cancelled NF-e goes with two files, so the recipient also gets the proof of the
    // cancellation.
    if (!cancelamento.isEmpty())
        arquivos.anexos << net::MailAttachment{n.chave + QStringLiteral("-procEventoNFe.xml"), cancelamento.toUtf8(), QStringLiteral("text/xml")};
    // the address is never the clerk's free text: it must be one of the recipient's e-mail contacts
    const QString para = a.text(2).trimmed();
    bool doDestinatario = false;
    for (const data::Row &r : c.query(QStringLiteral("Select Contato from CLIENTECONTATO where Cnpj=:C and TipoDeContato in "
                                                     "('E-MAIL', 'E-MAIL CTE')"),
                                      {par("C", n.destinatario)})
                                  .rows)
        doDestinatario = doDestinatario || (!para.isEmpty() && r.value(0).toString().trimmed().compare(para, Qt::CaseInsensitive) == 0);
    if (!doDestinatario)
        throw data::RemoteError(QStringLiteral("denied"),
                                QString::fromUtf8("O e-mail %1 não está cadastrado nos contatos do Destinatário da NF-e.").arg(para));
    cte::server::EnvioDoCTe envio;
    cte::server::contaDaFilialDoEmail(c, autor.filial, envio, autor.agora);
    envio.mensagem.to << para;
    envio.mensagem.subject = arquivos.assunto;
    envio.mensagem.bodyLines = arquivos.corpo.split(u'\n');
    envio.mensagem.attachments = arquivos.anexos;
    ctx.commitNow();   // the talk with the mail server holds no transaction
    try {
        // A mail failure goes out under its own code, "smtp", which tells it apart from a refusal
        // or a failed talk with the authority.
        net::sendMail(envio.conta, envio.mensagem);
    } catch (const net::SmtpError &e) {
        throw data::RemoteError(QStringLiteral("smtp"), e.message());
    }
    return true;
}

// Both dates are needed and must be in order. The same day twice is a valid period of one day.
std::pair<QDate, QDate> periodo(const appserver::CallArgs &a)
{
    const QDate inicio = dataDoArgumento(a.value(0)), fim = dataDoArgumento(a.value(1));
    if (!inicio.isValid() || !fim.isValid() || fim < inicio)
        throw recusa(QString::fromUtf8("Período inválido."));
    return {inicio, fim};
}

// ResumoXmlNFeContador(Inicio, Fim; var Quantidade, var Tamanho): what the accountant would get.
QVariant resumoXmlNFeContador(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const auto [inicio, fim] = periodo(a);
    // Builds the whole zip just to measure it. The work is that of a real send, and in return the
    // figures come from the same code and cannot drift from what enviaXmlNFeContador attaches.
    const XmlsDoContador x = xmlsDoContador(ctx.readDb(), autorDe(ctx).filial, inicio, fim);
    // Arguments 2 and 3 are the call's output parameters, counted from 0 after the two dates.
    a.set(2, int(x.nomes.size()));
    a.set(3, qint64(x.zip.size()));
    return true;
}

// EnviaXmlNFeContador(Inicio, Fim): the period's zip to the branch's EmailContador through the
// session branch's account; answers the number of files in it.
QVariant enviaXmlNFeContador(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const auto [inicio, fim] = periodo(a);
    const Autor autor = autorDe(ctx);
    db::Connection &c = ctx.readDb();
    const XmlsDoContador x = xmlsDoContador(c, autor.filial, inicio, fim);
    // Stops before the mail is put together, so the accountant does not get a message with an
    // empty zip.
    if (x.nomes.isEmpty())
        throw recusa(QString::fromUtf8("Não há NF-e autorizada ou cancelada no período."));
    cte::server::ArquivosDoCTe arquivos;
    arquivos.assunto = QString::fromUtf8("XML das NF-e da filial %1 de %2 a %3")
                           .arg(autor.filial, inicio.toString(QStringLiteral("dd/MM/yyyy")), fim.toString(QStringLiteral("dd/MM/yyyy")));
    arquivos.corpo = QString::fromUtf8("Seguem %1 NF-e autorizadas e %2 canceladas do período.").arg(x.autorizadas).arg(x.canceladas);
    arquivos.anexos << net::MailAttachment{QStringLiteral("nfe.zip"), x.zip, QStringLiteral("application/zip")};
    const cte::server::EnvioDoCTe envio = cte::server::montaEmailAoContador(c, autor.filial, autor.filial, arquivos, autor.agora);
    ctx.commitNow();
    try {
        net::sendMail(envio.conta, envio.mensagem);
    } catch (const net::SmtpError &e) {
        throw data::RemoteError(QStringLiteral("smtp"), e.message());
    }
    // Counts files, not NF-e: 10 authorised and 2 cancelled, each of the 2 with its event's XML,
    // make 10 + 2 * 2 = 14, while the mail's text speaks of 10 and 2.
    return int(x.nomes.size());
}

// Changes of the NF-e columns are the methods' business, through any provider and client SQL.
db::TableRule regraDasColunasDaNFe()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("NOTAFISCALDESAIDA")};
    // Runs through the guarded columns one by one and looks in the delta for rows that write them.
    regra.check = [](const data::Delta &delta, const db::ProviderWriter &) {
        for (const QString &coluna : colunasDaNFe())
            for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("NOTAFISCALDESAIDA"), coluna)) {
                // A client may send a column back as it got it: a modification is refused when the
                // column came along and its value differs. An insert is refused when it brings a
                // value that is not null. A deletion writes no column and passes here.
                const bool muda = r.kind == data::UpdateKind::Modify ? r.carried && r.before != r.after
                                                                      : r.kind == data::UpdateKind::Insert && r.carried && !r.after.isNull();
                if (muda)
                    throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("%1 é gravado pelo servidor").arg(coluna));
            }
    };
    // an invoice whose NF-e the authority took is no longer the clerk's to change: its XML is the document
    regra.checkStored = [](db::Connection &c, const QString &, data::UpdateKind kind, const Params &valores) -> QString {
        // A new row has no stored state to protect; what it may contain is checked above.
        if (kind == data::UpdateKind::Insert)
            return {};
        QVariant filial, controle;
        // The key is picked by name, without regard to case, because the order of the values is
        // not this rule's to choose.
        for (const Param &p : valores) {
            if (p.name.compare(QLatin1String("FilialLancamento"), Qt::CaseInsensitive) == 0)
                filial = p.value;
            else if (p.name.compare(QLatin1String("Controle"), Qt::CaseInsensitive) == 0)
                controle = p.value;
        }
        // The code is read from the table and not from the client's copy, which may date from
        // before the send.
        const QString codigo =
            c.scalar(QStringLiteral("Select CodigoSituacaoNFe from NOTAFISCALDESAIDA where FilialLancamento=:F and Controle=:C"),
                     {par("F", filial.toString().trimmed()), par("C", controle.toString().trimmed())})
                .toString()
                .trimmed();
        // A text refuses the change and an empty one lets it through. This holds for deletions as
        // well as modifications, and already at 103, while the batch is still in process.
        return situacaoFinal(codigo) ? QString::fromUtf8("A NF-e desta Nota Fiscal já foi enviada à SEFAZ (situação %1): a nota não pode ser alterada.").arg(codigo)
                                     : QString();
    };
    return regra;
}

// The definition carries just the name; the select comes from the search method that calls
// setQuery with the same name. Being read only, the provider takes no changes back from the
// client.
db::ProviderDef providerDaPesquisa(const char *nome)
{
    db::ProviderDef def;
    def.name = QLatin1String(nome);
    def.readOnly = true;
    return def;
}

} // namespace

// The names stand in the order in which pacoteDosResultados lays down its values. The client finds
// them by name, so a renamed field would come out empty on the screen.
QStringList camposDoResultado()
{
    return {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("NotaFiscal"), QStringLiteral("ChaveNFe"),
            QStringLiteral("CodigoSituacaoNFe"), QStringLiteral("SituacaoNFe"), QStringLiteral("ProtocoloNFe"), QStringLiteral("ErroNFe"),
            QStringLiteral("ReciboNFe"), QStringLiteral("Mensagem")};
}

// The columns regraDasColunasDaNFe keeps from the client. A new column written by the methods
// above has to be named here, or a client could change it while the invoice is still open.
const QStringList &colunasDaNFe()
{
    static const QStringList colunas{QStringLiteral("SerieNFe"), QStringLiteral("ChaveNFe"), QStringLiteral("ProtocoloNFe"),
                                     QStringLiteral("CodigoSituacaoNFe"), QStringLiteral("SituacaoNFe"), QStringLiteral("DataSituacaoNFe"),
                                     QStringLiteral("TextoXML"), QStringLiteral("NumeroDoLote"), QStringLiteral("ReciboNFe"),
                                     QStringLiteral("ErroNFe"), QStringLiteral("ProtocoloCancelamentoNFe"), QStringLiteral("XmlCancelamentoNFe"),
                                     QStringLiteral("SequenciaCartaCorrecaoNFe"), QStringLiteral("ProtocoloCartaCorrecaoNFe"),
                                     QStringLiteral("XmlCartaCorrecaoNFe")};
    return colunas;
}

XmlsDoContador xmlsDoContador(db::Connection &c, const QString &filial, const QDate &inicio, const QDate &fim)
{
    XmlsDoContador x;
    const data::DataPacket p = c.query(sql(consulta::XmlDoContador),
                                       {par("Filial", filial.trimmed()), par("Inicio", QDateTime(inicio, QTime(0, 0)), FieldType::DateTime),
                                        par("Fim", QDateTime(fim.addDays(1), QTime(0, 0)), FieldType::DateTime)});
    // The folder and the files in it are gone when the function returns, which is why the zip is
    // read into memory at the end.
    QTemporaryDir pasta;
    QStringList arquivos;
    // Writes one file and notes it twice: the full path for the zip, the plain name for the
    // caller. QFile closes when the lambda ends, so the bytes are on disk before the zip is made.
    auto grava = [&](const QString &nome, const QString &texto) {
        const QString arquivo = QDir(pasta.path()).filePath(os::fileNameComponent(nome));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0)
            throw data::RemoteError(QStringLiteral("failed"), QString::fromUtf8("Não foi possível gravar %1.").arg(nome));
        arquivos << arquivo;
        x.nomes << QFileInfo(arquivo).fileName();
    };
    for (const data::Row &l : p.rows) {
        const QString chave = l.value(1).toString().trimmed();
        const QString codigo = l.value(2).toString().trimmed();
        // A row without an nfeProc is passed over and not counted, so the totals speak of
        // documents that are in the zip.
        if (!l.value(3).toString().contains(QLatin1String("<nfeProc")))
            continue;
        grava(chave + QStringLiteral("-procNFe.xml"), l.value(3).toString());
        // Any code but 100 counts as cancelled, so the query must not bring rows in other
        // situations. A cancelled NF-e still adds its own XML, and the event's when one is stored.
        if (codigo == QLatin1String("100")) {
            ++x.autorizadas;
        } else {
            ++x.canceladas;
            if (!l.value(4).toString().isEmpty())
                grava(chave + QStringLiteral("-procEventoNFe.xml"), l.value(4).toString());
        }
    }
    // No documents means an empty result, with no zip made; the callers see it by the empty list
    // of names.
    if (arquivos.isEmpty())
        return x;
    const QString zip = QDir(pasta.path()).filePath(QStringLiteral("nfe.zip"));
    QString erro;
    if (!office::gravaZip(zip, arquivos, &erro))
        throw data::RemoteError(QStringLiteral("failed"), erro);
    QFile f(zip);
    if (f.open(QIODevice::ReadOnly))
        x.zip = f.readAll();
    return x;
}

void semeiaEmissaoNFe(db::Connection &c)
{
    // a database seeded before the run-once marks runs this again: the branch's settings row,
    // written first, says the invoices are there already
    const bool semeada = !c.scalar(QStringLiteral("Select Filial from FilialNFe where Filial='01'")).isNull();
    // semeada has to be read before this insert. Read after it, the row would be there on the
    // first run too, and no invoice would be seeded.
    db::insertIfMissing(c, QStringLiteral("FilialNFe"), {QStringLiteral("Filial")},
                        {QStringLiteral("Filial"), QStringLiteral("SerieNFe"), QStringLiteral("VersaoNFe"), QStringLiteral("NaturezaDaOperacao"),
                         QStringLiteral("Ncm")},
                        {QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("3.10"), QString::fromUtf8("REMESSA DE MATERIAL DE CAMPANHA"),
                         QStringLiteral("49119900")});
    // The names match the values of the inserts below by position, so a column added here needs
    // its value at the same place there.
    const QStringList nota{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Filial"),
                           QStringLiteral("SerieDaNotaFiscal"), QStringLiteral("Emissao"), QStringLiteral("Cliente"),
                           QStringLiteral("Remetente"), QStringLiteral("Destinatario"), QStringLiteral("Situacao"), QStringLiteral("CifFob"),
                           QStringLiteral("Volumes"), QStringLiteral("Especie"), QStringLiteral("PesoBruto"), QStringLiteral("PesoLiquido"),
                           QStringLiteral("ModalDeTransporte"), QStringLiteral("ValorDoFrete"), QStringLiteral("Observacao")};
    const QStringList item{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Sequencia"),
                           QStringLiteral("CodigoDoProduto"), QStringLiteral("Quantidade"), QStringLiteral("ValorUnitario"),
                           QStringLiteral("TotalDoItem"), QStringLiteral("AliquotaDeIcms"), QStringLiteral("Icms"), QStringLiteral("Unidade")};
    const QDateTime emissao(QDate(2026, 12, 28), QTime(9, 0));
    const char *destinos[] = {"45.789.123/0001-91", "10.203.040/0001-94"};
    // Runs twice on a first seeding and not at all later. The control is the counter's number plus
    // 990600 in twelve digits: a counter at 1 gives "000000990601".
    for (int i = 0; i < 2 && !semeada; ++i) {
        // the invoices' controls come from the branch's counter of outgoing invoices
        const QString controle = QStringLiteral("%1").arg(db::nextNumber(c, QStringLiteral("ControleDaNotaDeSaida.01")) + 990600, 12, 10,
                                                          QLatin1Char('0'));
        db::insertIfMissing(c, QStringLiteral("NOTAFISCALDESAIDA"), {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")}, nota,
                            {QStringLiteral("01"), controle, QStringLiteral("01"), QStringLiteral("NF"), emissao,
                             QStringLiteral("61.234.567/0001-17"), QStringLiteral("61.234.567/0001-17"), QLatin1String(destinos[i]),
                             QLatin1String(invoices::server::AguardandoImpressao), QStringLiteral("CIF"), 3, QStringLiteral("CAIXA"), 8.0, 7.5,
                             QStringLiteral("RODOVIARIO"), 0.0, QString::fromUtf8("Material de campanha em comodato")});
        // The total is worked out from the same quantity: 3 pieces at 45.5 make 136.5 for the
        // first invoice, 4 make 182 for the second.
        db::insertIfMissing(c, QStringLiteral("NOTAFISCALDESAIDAITEM"),
                            {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Sequencia")}, item,
                            {QStringLiteral("01"), controle, QStringLiteral("001"), QStringLiteral("DISP01"), 3.0 + i, 45.5, (3.0 + i) * 45.5,
                             0.0, 0.0, QStringLiteral("UN")});
    }
}

} // namespace cv::nfe::server

namespace {

using namespace cv;

void registraEmissaoNFe(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    namespace s = nfe::server;
    const QString logistica = QLatin1String(remote::identity::Logistica.progId);
    // Turns a list of screens into a menu right, so access to a method follows the user's access
    // to the screens that use it.
    const auto tela = [](std::initializer_list<const char *> telas) {
        QStringList formas;
        for (const char *t : telas)
            formas << QLatin1String(t);
        return MethodRight::menu(formas);
    };
    const auto emissao = tela({s::TelaEmissaoNFe});
    const auto manutencao = tela({s::TelaConsultaNFe});
    // For the methods that serve both the issue screen and the maintenance screen. Cancelling and
    // correcting are tied to the maintenance alone, sending to the issue screen.
    const auto ambas = tela({s::TelaEmissaoNFe, s::TelaConsultaNFe});
    server.methods().add(logistica, QStringLiteral("PesquisaEmissaoNFe"), emissao, s::pesquisaEmissaoNFe);
    server.methods().add(logistica, QStringLiteral("EnviaLoteNFe"), emissao, s::enviaLoteNFe);
    server.methods().add(logistica, QStringLiteral("ConsultaReciboNFe"), ambas, s::consultaReciboNFe);
    server.methods().add(logistica, QStringLiteral("PesquisaNFe"), manutencao, s::pesquisaNFe);
    server.methods().add(logistica, QStringLiteral("ConsultaSituacaoNFe"), ambas, s::consultaSituacaoNFe);
    server.methods().add(logistica, QStringLiteral("CancelaNFeSaida"), manutencao, s::cancelaNFeSaida);
    server.methods().add(logistica, QStringLiteral("CartaCorrecaoNFeSaida"), manutencao, s::cartaCorrecaoNFeSaida);
    server.methods().add(logistica, QStringLiteral("InutilizaNFeSaida"), ambas, s::inutilizaNFeSaida);
    server.methods().add(logistica, QStringLiteral("EnviaXmlNFePorEmail"), manutencao, s::enviaXmlNFePorEmail);
    server.methods().add(logistica, QStringLiteral("ResumoXmlNFeContador"), tela({s::TelaEnvioXmlNFeContador}), s::resumoXmlNFeContador);
    server.methods().add(logistica, QStringLiteral("EnviaXmlNFeContador"), tela({s::TelaEnvioXmlNFeContador}), s::enviaXmlNFeContador);
    // The methods are registered even without a database service; the providers, the rule and the
    // seeding need one.
    if (!database)
        return;
    auto &providers = database->providers(logistica);
    providers.add(s::providerDaPesquisa(s::ProviderEmissaoNFe));
    providers.add(s::providerDaPesquisa(s::ProviderConsultaNFe));
    database->addTableRule(s::regraDasColunasDaNFe());
    auto c = database->database().acquire();
    // Menu entries and demo invoices go into one transaction, so a failure halfway leaves neither.
    // Outside the demo the commit closes it with nothing seeded.
    db::Transaction tx(*c);
    // the rows sit under the outgoing invoices' module, which the demo has
    if (db::isDemoDatabase(*c)) {
        registers::server::SemeiaMenuOperacional(*c, {
            {"0985", "0990", "Geração de NF-e (Versão 3.10)", "099.010", s::TelaEmissaoNFe},
            {"0986", "0990", "Manutenção de NF-e", "099.011", s::TelaConsultaNFe},
            {"0987", "0990", "Envio do XML da NF-e para a Contabilidade", "099.012", s::TelaEnvioXmlNFeContador},
        });
        s::semeiaEmissaoNFe(*c);
    }
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(nfe_emissao, registraEmissaoNFe)
