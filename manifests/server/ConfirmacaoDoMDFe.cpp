/*
 * Confirms with SEFAZ the MDF-e states that a workstation only reported. The waiting text in
 * DescricaoDoErro is the whole queue: aguardaConfirmacaoDoMDFe writes it in the caller's
 * transaction, manifestosEsperando selects by it, and aplicaSituacaoDoMDFe replaces it once an
 * answer settles the matter. ConfirmadorDoMDFe drives the cycle, from a periodic job or on demand
 * through confirmaAgora, with a mutex keeping the two apart. For each manifest it queries SEFAZ
 * with the component built from the branch's certificate, then stores the outcome in a short
 * transaction of its own. What fails keeps the text and is therefore asked again.
 */
#include "manifests/server/ConfirmacaoDoMDFe.h"

#include "appserver/PeriodicJob.h"
#include "appserver/db/Database.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/RetornoDoCTe.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "manifests/mdfe/RespostaDoMDFe.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/os/InstallFolder.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(lcConfirmacaoDoMDFe, "cv.mdfe.confirmacao")

namespace cv::manifests::server {

namespace {

using data::Param;
using data::Params;

// The type defaults to String; the XML columns must be passed as Memo explicitly.
Param pconf(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String) { return Param{QLatin1String(nome), v, t}; }

// The names match the placeholders of kOndeDoManifesto, so the two change together. Values are
// trimmed here because callers may hand over padded keys.
Params chaveDaConfirmacao(const ManifestoDoMDFe &m)
{
    return {pconf("Filial", m.filial.trimmed()), pconf("NumeroDaViagem", m.numeroDaViagem.trimmed()), pconf("Serie", m.serie.trimmed()),
            pconf("Manifesto", m.manifesto.trimmed())};
}

// One source for the marker text, used both to set it and to search for it; a manifest marked with
// any other wording would not be found by manifestosEsperando.
Params aguardandoDoMDFe() { return {pconf("Aguardando", QString::fromUtf8(cte::server::TextoAguardandoConfirmacao))}; }


// Starts with a space and ends without one, so it can be glued after a table name or SET list and
// extended with further "and" conditions.
const char *const kOndeDoManifesto = " where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto";

// The situation answer read: its cStat and xMotivo, the key of its protocol, and the
// cancellation event SEFAZ registered for the key (procEventoMDFe markup and protocol).
struct SituacaoDoMDFe {
    QString cStat, xMotivo, chave, protocolo, protocoloDoDocumento, cancelamento, protocoloDoCancelamento;
    // True only when a non-empty cStat was read. Callers test it first, since the other fields may
    // be empty in a valid answer too.
    bool lida = false;
};

// Does not throw on malformed XML: the result simply stays with `lida` false, which
// aplicaSituacaoDoMDFe treats as no answer. If the XML error comes after cStat was read, the
// fields gathered until then remain usable.
SituacaoDoMDFe leSituacaoDoMDFe(const QString &retorno, const QString &chave)
{
    SituacaoDoMDFe s;
    try {
        const xml::Document d = xml::Document::parse(retorno);
        // Matching by local-name ignores namespaces and prefixes, and the leading // finds the
        // answer even inside an envelope.
        const QString raiz = QStringLiteral("(//*[local-name()='retConsSitMDFe'])[1]");
        if (d.selectOne(raiz).isNull())
            return s;
        // Takes the first match and trims it; a path that matches nothing gives an empty string
        // rather than an error, so absent elements need no test of their own.
        const auto valor = [&d](const QString &caminho) { return d.evaluateString(QStringLiteral("normalize-space((%1)[1])").arg(caminho)); };
        s.cStat = valor(raiz + QStringLiteral("/*[local-name()='cStat']"));
        s.xMotivo = valor(raiz + QStringLiteral("/*[local-name()='xMotivo']"));
        s.chave = valor(raiz + QStringLiteral("/*[local-name()='protMDFe']/*[local-name()='infProt']/*[local-name()='chMDFe']"));
        // The protocol counts only when its own cStat is "100", which is separate from the cStat
        // of the whole answer. A cancelled manifest may answer "101" outside while its protMDFe
        // still carries the "100" of the authorisation.
        if (valor(raiz + QStringLiteral("/*[local-name()='protMDFe']/*[local-name()='infProt']/*[local-name()='cStat']")) == QLatin1String("100")) {
            s.protocolo = valor(raiz + QStringLiteral("/*[local-name()='protMDFe']/*[local-name()='infProt']/*[local-name()='nProt']"));
            s.protocoloDoDocumento = d.selectOne(raiz + QStringLiteral("/*[local-name()='protMDFe']")).markup();
        }
        s.lida = !s.cStat.isEmpty();
        // the key holds only digits (the caller's manifest key): safe inside the expression
        if (chave.size() == 44 && soDigitosDoMDFe(chave) == chave) {
            // The event is accepted only if its registration result is "135", its type is "110111"
            // (cancellation) and it names this very key, so another event in the same answer, such
            // as a closing, is not taken for the cancellation.
            const xml::Node evento = d.selectOne(
                raiz + QStringLiteral("/*[local-name()='procEventoMDFe'][*[local-name()='retEventoMDFe']/*[local-name()='infEvento']"
                                      "[normalize-space(*[local-name()='cStat'])='135' and normalize-space(*[local-name()='tpEvento'])='110111' "
                                      "and normalize-space(*[local-name()='chMDFe'])='%1']][1]")
                           .arg(chave));
            if (!evento.isNull()) {
                s.cancelamento = evento.markup();
                s.protocoloDoCancelamento = mdfe::respostaDoEventoMDFe(s.cancelamento).nProt;
            }
        }
    } catch (const xml::XmlError &) {
    }
    return s;
}



// A queue entry: the manifest's four-part key and the MDF-e access key, read from the DAMDFE
// column, that SEFAZ is asked about.
struct Esperando {
    ManifestoDoMDFe m;
    QString chave;
};

// An empty `filial` drops the branch condition and returns the waiting manifests of every branch.
// Only the MDF-e series is searched.
QList<Esperando> manifestosEsperando(db::Connection &c, const QString &filial)
{
    QList<Esperando> out;
    const QString sql = QStringLiteral("Select Filial, NumeroDaViagem, Serie, Manifesto, DAMDFE from ViagemManifesto "
                                       "where DescricaoDoErro=:Aguardando and Serie=:Serie") +
                        (filial.isEmpty() ? QString() : QStringLiteral(" and Filial=:F")) +
                        QStringLiteral(" order by Filial, NumeroDaViagem, Manifesto");
    for (const data::Row &l : c.query(sql, aguardandoDoMDFe() + Params{pconf("Serie", QLatin1String(SerieMDFe)), pconf("F", filial)}).rows)
        out << Esperando{{l.value(0).toString().trimmed(), l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
                          l.value(3).toString().trimmed()},
                         l.value(4).toString().trimmed()};
    return out;
}

} // namespace

// Defined here because the header only forward-declares QTemporaryDir, and the unique_ptr member
// needs the complete type to destroy it.
ComponenteDoServidor::ComponenteDoServidor() = default;
ComponenteDoServidor::~ComponenteDoServidor() = default;

// The certificate and the branch row are checked before anything touches the disk, so those two
// refusals leave no folder behind. The returned object owns the temporary folder and must outlive
// every call on its `mdfe`, which reads the certificate from there.
std::unique_ptr<ComponenteDoServidor> componenteDoServidor(db::Connection &c, const QString &filial)
{
    auto k = std::make_unique<ComponenteDoServidor>();
    const cte::server::SegredosDoCTe segredos = cte::server::leSegredosDoCTe(c, filial);
    if (segredos.certificado.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("A filial %1 não tem certificado digital guardado no servidor.").arg(filial));
    const data::DataPacket f = c.query(QStringLiteral("Select Cnpj, Uf, Ambiente from FILIAL where Filial=:F"), {pconf("F", filial)});
    if (f.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Filial %1 não cadastrada.").arg(filial));
    fiscal::InstalarArquivosDoCTe();
    const QString trabalho = QDir(os::installFolder()).filePath(QStringLiteral("ServidorMDFe"));
    QDir().mkpath(trabalho);
    // The XXXXXX is replaced by a unique suffix, so two components alive at once do not share a
    // certificate file or logs.
    k->pasta = std::make_unique<QTemporaryDir>(QDir(trabalho).filePath(QStringLiteral("confirmacao-XXXXXX")));
    const QString arquivo = QDir(k->pasta->path()).filePath(QStringLiteral("certificado.pfx"));
    QFile saida(arquivo);
    // A short write is refused like a failed open, otherwise a truncated certificate would only
    // show up later as a signing or connection error.
    if (!k->pasta->isValid() || !saida.open(QIODevice::WriteOnly) || saida.write(segredos.certificado) != segredos.certificado.size())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Não foi possível preparar o certificado da filial %1.").arg(filial));
    // Closing flushes the buffered bytes, so the component finds the complete file when it opens
    // it by path.
    saida.close();
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const data::Row &l = f.rows.first();
    k->mdfe.NomeCertificado = arquivo;
    k->mdfe.PinCode = segredos.senhaCertificado;
    k->mdfe.CNPJ = soDigitosDoMDFe(l.value(0).toString());
    k->mdfe.UF = l.value(1).toString().trimmed();
    // Only the exact text "Produção" selects production; an empty or unknown value falls to the
    // test environment.
    k->mdfe.Ambiente = l.value(2).toString().trimmed() == QString::fromUtf8("Produção") ? fiscal::mdfe::TAmbienteKind::akProducao
                                                                                       : fiscal::mdfe::TAmbienteKind::akHomologacao;
    k->mdfe.SetArquivoServidoresHom(QStringLiteral("mdfeServidoresHom.ini"));
    k->mdfe.SetArquivoServidoresProd(QStringLiteral("mdfeServidoresProd.ini"));
    k->mdfe.SetDiretorioLog(k->pasta->path() + QStringLiteral("/Log/"));
    k->mdfe.SetDiretorioXmlDestinatario(k->pasta->path() + u'/');
    return k;
}

// The certificate is tested before the mark is written, because without one the server could never
// ask SEFAZ and the manifest would wait forever. Only DescricaoDoErro changes; CodigoDoErroMDFe
// keeps the status that aplicaSituacaoDoMDFe later compares with the answer.
void aguardaConfirmacaoDoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &oQue)
{
    if (c.scalar(QStringLiteral("Select CertificadoArquivo from FilialSegredoCTe where Filial=:F"), {pconf("F", m.filial.trimmed())})
            .toString()
            .trimmed()
            .isEmpty())
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("O %1 do MDF-e do Manifesto %2 só é gravado depois que o servidor o confirma com o "
                                                  "SEFAZ, e a filial %3 não tem certificado digital guardado no servidor: grave-o na "
                                                  "Configuração do CT-e.")
                                    .arg(oQue, m.manifesto.trimmed(), m.filial.trimmed()));
    c.exec(QStringLiteral("Update ViagemManifesto set DescricaoDoErro=:Aguardando") + QLatin1String(kOndeDoManifesto),
           aguardandoDoMDFe() + chaveDaConfirmacao(m));
}

QString aplicaSituacaoDoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &chave, const QString &retorno)
{
    const SituacaoDoMDFe s = leSituacaoDoMDFe(retorno, chave);
    const Params onde = chaveDaConfirmacao(m) + aguardandoDoMDFe();
    // Every update below repeats the waiting condition, so a manifest whose text changed while
    // SEFAZ was being asked is not overwritten.
    const QString soEsperando = QLatin1String(kOndeDoManifesto) + QStringLiteral(" and DescricaoDoErro=:Aguardando");
    // An answer about another key is discarded. One with no key at all passes, since an answer
    // without protMDFe still carries a usable cStat.
    if (!s.lida || (!s.chave.isEmpty() && s.chave != chave))
        return {};
    // a manifest whose protocol was lost gets the authorisation's back with its final state
    if (s.chave == chave && !s.protocolo.isEmpty())
        c.exec(QStringLiteral("Update ViagemManifesto set NumeroDoProtocolo=:P") + soEsperando +
                   QStringLiteral(" and (NumeroDoProtocolo is Null or NumeroDoProtocolo='')"),
               onde + Params{pconf("P", s.protocolo.left(15))});
    // The query's code for a closed MDF-e differs from the one stored: "132" comes in, "135" goes
    // to CodigoDoErroMDFe, the same value a registered closing event has.
    if (s.cStat == QLatin1String("132")) {
        c.exec(QStringLiteral("Update ViagemManifesto set CodigoDoErroMDFe='135', DescricaoDoErro=:Texto") + soEsperando,
               onde + Params{pconf("Texto", textoDoSpedDoMDFe(c, QStringLiteral("135"), "Encerramento de MDF-e homologado").left(255))});
        return QStringLiteral("135");
    }
    // When the answer holds no matching event, the protocol is stored as null and the whole answer
    // is kept as the cancellation XML, so some record from SEFAZ remains.
    if (s.cStat == QLatin1String("101")) {
        c.exec(QStringLiteral("Update ViagemManifesto set CodigoDoErroMDFe='101', DescricaoDoErro=:Texto, ProtocoloDeCancelamento=:P, "
                              "XML_MDFeCancelada=:X") +
                   soEsperando,
               onde + Params{pconf("Texto", QString::fromUtf8("Cancelamento de MDF-e homologado")),
                             pconf("P", s.protocoloDoCancelamento.isEmpty() ? QVariant() : QVariant(s.protocoloDoCancelamento.left(15))),
                             pconf("X", s.cancelamento.isEmpty() ? retorno : s.cancelamento, data::FieldType::Memo)});
        return QStringLiteral("101");
    }
    // Read after the closed and cancelled cases, which do not depend on it. From here on, the
    // stored status decides what "100" means: a lost authorisation to restore, or an event SEFAZ
    // does not know of.
    const QString atual =
        c.scalar(QStringLiteral("Select CodigoDoErroMDFe from ViagemManifesto") + QLatin1String(kOndeDoManifesto), chaveDaConfirmacao(m))
            .toString()
            .trimmed();
    // a reported or lost authorisation is stored with SEFAZ's own protocol; the MDF-e the branch
    // signed, kept while waiting, becomes the authorised file with it
    if (s.cStat == QLatin1String("100") && atual != QLatin1String("100") && s.chave == chave && !s.protocolo.isEmpty()) {
        const data::DataPacket l =
            c.query(QStringLiteral("Select VM.XML_MDFe, F.Cnpj from ViagemManifesto VM left join Filial F on (F.Filial=VM.Filial)"
                                   " where VM.Filial=:Filial and VM.NumeroDaViagem=:NumeroDaViagem and VM.Serie=:Serie and VM.Manifesto=:Manifesto"),
                    chaveDaConfirmacao(m));
        QString arquivo = l.rows.isEmpty() ? QString() : l.rows.first().value(0).toString();
        // Only a signed file still lacking its protocol is wrapped. One that already contains
        // protMDFe is stored again unchanged.
        if (!arquivo.trimmed().isEmpty() && !arquivo.contains(QLatin1String("protMDFe")) && !s.protocoloDoDocumento.isEmpty()) {
            const QString proc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><mdfeProc xmlns=\"%1\" versao=\"1.00\">")
                                     .arg(QStringLiteral("http://www.portalfiscal.inf.br/mdfe"))
                                 + arquivo + s.protocoloDoDocumento + QStringLiteral("</mdfeProc>");
            // The assembled file is kept only if it proves the authorisation for this key and the
            // branch's CNPJ; otherwise XML_MDFe becomes null while the status and protocol are
            // still stored.
            arquivo = fiscal::provaDeAutorizacao(proc, chave, l.rows.first().value(1).toString(), fiscal::modeloDoMDFe()).valida ? proc
                                                                                                                              : QString();
        }
        c.exec(QStringLiteral("Update ViagemManifesto set CodigoDoErroMDFe='100', DescricaoDoErro=:Texto, NumeroDoProtocolo=:P, "
                              "XML_MDFe=:X") +
                   soEsperando,
               onde + Params{pconf("Texto", textoDoSpedDoMDFe(c, QStringLiteral("100"), "Autorizado o uso do MDF-e").left(255)),
                             pconf("P", s.protocolo.left(15)),
                             pconf("X", arquivo.trimmed().isEmpty() ? QVariant() : QVariant(arquivo), data::FieldType::Memo)});
        return QStringLiteral("100");
    }
    if (s.cStat == QLatin1String("100") || s.cStat == QLatin1String("217")) {
        // The wording follows the stored status. With "100" stored and "100" answered, a reported
        // closing or cancellation did not take place, and the text ends in "100 - " plus SEFAZ's
        // reason. CodigoDoErroMDFe is left alone, but the waiting text goes, so the manifest
        // leaves the queue.
        const QString texto = (atual == QLatin1String("100") ? QString::fromUtf8("Evento informado pela estação não confirmado pelo SEFAZ: %1 - %2")
                                                             : QString::fromUtf8("Autorização informada pela estação não confirmada pelo SEFAZ: %1 - %2"))
                                  .arg(s.cStat, s.xMotivo);
        c.exec(QStringLiteral("Update ViagemManifesto set DescricaoDoErro=:Texto") + soEsperando, onde + Params{pconf("Texto", texto.left(255))});
        return atual;
    }
    // Any other cStat, such as a service failure, leaves the waiting text in place for another
    // try.
    return {};
}

struct ConfirmadorDoMDFe::Impl {
    Impl(db::Database &b, int i) : banco(b), intervaloMs(i) {}
    db::Database &banco;
    int intervaloMs;
    // Held for a whole pass, so the background job and a confirmaAgora call do not ask about the
    // same manifests at once; the second waits for the first to finish.
    std::mutex umPorVez;
    std::unique_ptr<appserver::PeriodicJob> trabalho;

    // Works through a list read once at the start; a manifest marked during the pass is left for
    // the next one. Each manifest is caught and committed separately, so one failure does not undo
    // or stop the others.
    ResumoDaConfirmacao confirma(const QString &filial)
    {
        std::lock_guard guarda(umPorVez);
        ResumoDaConfirmacao r;
        db::ConnectionHandle c = banco.acquire();
        const QList<Esperando> esperando = manifestosEsperando(*c, filial.trimmed());
        QString filialDoComponente;
        std::unique_ptr<ComponenteDoServidor> k;
        for (const Esperando &e : esperando) {
            try {
                // If building the component throws, `k` stays null after the reset, and the next
                // manifest tries again even when it is of the same branch.
                if (!k || filialDoComponente != e.m.filial) {
                    k.reset();
                    k = componenteDoServidor(*c, e.m.filial);
                    filialDoComponente = e.m.filial;
                }
                // SEFAZ is asked outside any transaction
                QString retorno;
                // A slow or unreachable SEFAZ would otherwise hold database locks for the length
                // of the network call.
                k->mdfe.ConsultarMDFe(e.chave, retorno);
                db::Transaction tx(*c);
                const QString gravado = aplicaSituacaoDoMDFe(*c, e.m, e.chave, retorno);
                tx.commit();
                if (gravado.isEmpty()) {
                    ++r.falhas;
                    qCWarning(lcConfirmacaoDoMDFe).noquote() << "MDF-e: manifesto" << e.m.filial << e.m.manifesto
                                                             << "sem confirmação na resposta do SEFAZ:" << mdfe::respostaDoMDFe(retorno).cStat;
                } else if (gravado == QLatin1String("135") || gravado == QLatin1String("101")) {
                    ++r.confirmados;
                    qCInfo(lcConfirmacaoDoMDFe).noquote() << "MDF-e: manifesto" << e.m.filial << e.m.manifesto << "confirmado pelo SEFAZ:" << gravado;
                } else {
                    ++r.naoConfirmados;
                }
            } catch (const std::exception &ex) {
                // the manifest keeps waiting for the next cycle
                ++r.falhas;
                // A RemoteError carries its user text in message(); other exceptions offer only
                // what().
                const auto *remoto = dynamic_cast<const data::RemoteError *>(&ex);
                qCWarning(lcConfirmacaoDoMDFe).noquote() << "MDF-e: manifesto" << e.m.filial << e.m.manifesto << "aguarda confirmação:"
                                                         << (remoto ? remoto->message() : QString::fromUtf8(ex.what()));
            }
        }
        return r;
    }
};

ConfirmadorDoMDFe::ConfirmadorDoMDFe(db::Database &banco, int intervaloMs) : d(std::make_unique<Impl>(banco, intervaloMs)) {}

// The job's lambda captures `this` and uses `d`, so the job has to be stopped before the members
// are destroyed.
ConfirmadorDoMDFe::~ConfirmadorDoMDFe() { stop(); }

ResumoDaConfirmacao ConfirmadorDoMDFe::confirmaAgora(const QString &filial) { return d->confirma(filial); }

// A second call while the job exists does nothing, so there is at most one job per object; after
// stop() it can be started again.
void ConfirmadorDoMDFe::start()
{
    if (d->trabalho)
        return;
    // The job's own connection is ignored because confirma acquires one itself, being also called
    // outside the job.
    d->trabalho = std::make_unique<appserver::PeriodicJob>(
        d->banco, QStringLiteral("cv.mdfe.confirmacao"), d->intervaloMs, lcConfirmacaoDoMDFe, [this](db::Connection &) {
            const ResumoDaConfirmacao r = d->confirma(QString());
            // An empty text stands for a pass that found nothing waiting.
            if (r.confirmados + r.naoConfirmados + r.falhas == 0)
                return QString();
            return QStringLiteral("MDF-e: %1 confirmado(s), %2 não confirmado(s), %3 aguardando")
                .arg(r.confirmados)
                .arg(r.naoConfirmados)
                .arg(r.falhas);
        });
    d->trabalho->start();
}

// May be called repeatedly or without a start: with no job there is nothing to stop, and the reset
// has no effect.
void ConfirmadorDoMDFe::stop()
{
    if (d->trabalho)
        d->trabalho->stop();
    d->trabalho.reset();
}

} // namespace cv::manifests::server
