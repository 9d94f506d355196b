/*
 * Works through the CT-e queue on the server: it sends queued bills to SEFAZ in batches, queries
 * their receipts, sends cancellations and checks what workstations reported. The status code in
 * CONHECIMENTO says what a bill is waiting for, and work on bills starts by claiming rows with an
 * owner and a time, so several servers can share one database. A cycle takes the branches in turn,
 * first the owed receipts, then sending, cancelling and confirming. A failure stores its text and
 * a growing pause on the bill and gives the claim back. One mutex keeps the cycles of a sender
 * apart, and a stop flag read between steps ends them early.
 */
#include "cte/server/EnviadorDeCTe.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/PeriodicJob.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "cte/Consultas.h"
#include "cte/EnvioDoLote.h"
#include "cte/LoteRegras.h"
#include "cte/MontagemDoCTe.h"
#include "cte/RespostaDaSefaz.h"
#include "cte/RetornoDoLote.h"
#include "cte/server/CCeNoServidor.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/InutilizacaoNoServidor.h"
#include "cte/server/NumeracaoDoCTe.h"
#include "cte/server/ProvaDeAutorizacao.h"
#include "cte/server/RetornoDoCTe.h"
#include "cte/server/ServidorCTe.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ServerIdentities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(lcEnviadorDeCTe, "cv.cte.enviador")

namespace cv::cte::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// Used both where the batch-list provider is registered and where a list is opened; the two have
// to agree or the list finds no provider.
constexpr auto ProviderDoLoteDoEnviador = "DataSetProvider_LoteDoEnviador";

// Text is the default type; dates and integers have to name theirs.
Param parametroDoEnviador(const char *nome, const QVariant &v, FieldType tipo = FieldType::String)
{
    return Param{QLatin1String(nome), v, tipo};
}

// The names have to match the :FilialLancamento and :Controle placeholders of the statements this
// is passed to. Both values are trimmed here, so callers may pass them as read from a row.
Params chaveDoEnviador(const QString &filial, const QString &controle)
{
    return {parametroDoEnviador("FilialLancamento", filial.trimmed()), parametroDoEnviador("Controle", controle.trimmed())};
}

// Tries the two types with a message of their own before falling back to what(). FalhaDoEnvio
// needs no case: its what() holds the same text in UTF-8, which the last line turns back into a
// QString.
QString textoDoErroDoEnviador(const std::exception &e)
{
    if (const auto *r = dynamic_cast<const data::RemoteError *>(&e))
        return r->message();
    if (const auto *m = dynamic_cast<const ErroDaMontagem *>(&e))
        return m->mensagem();
    return QString::fromUtf8(e.what());
}

// A failure that leaves the bills in the queue for a later attempt.
class FalhaDoEnvio : public std::runtime_error {
public:
    // The text is kept twice: as UTF-8 for what(), which textoDoErroDoEnviador reads, and as the
    // QString that texto() returns.
    explicit FalhaDoEnvio(const QString &texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

// SEFAZ's rejections are the codes from "200" up; below are the service's own states (paused,
// in process), which are retried.
bool ehRejeicaoDaSefaz(const QString &cStat)
{
    bool ok = false;
    // Text that is no number, the empty status included, leaves ok false and so counts as no
    // rejection. "225" gives true; "105", "" and "1000" give false.
    const int n = cStat.trimmed().toInt(&ok);
    return ok && n >= 200 && n <= 999;
}

// Host name, process id and a random hexadecimal number tell the senders apart, even two in one
// process. A restarted server therefore does not recognise the claims of its former run as its
// own; they become free when the claim limit passes. The text is cut to 80 characters.
QString donoPadrao()
{
    return (QSysInfo::machineHostName() + u':' + QString::number(QCoreApplication::applicationPid()) + u':' +
            QString::number(QRandomGenerator::system()->generate(), 16))
        .left(80);
}

// The settings record the workstation builds from its session, made from the branch and company
// rows and the user who handed the bills over, with the session's widths.
ConfiguracaoDoLote configuracaoDoEnviador(db::Connection &c, const QString &filial, const QString &usuario, const QDate &hoje)
{
    const data::DataPacket p = c.query(QString::fromUtf8(consulta::ConfiguracaoDoEnviador), {parametroDoEnviador("Filial", filial)});
    // An unknown branch is raised as a FalhaDoEnvio; enviaLote catches it and leaves the bills in
    // the queue with this text.
    if (p.rows.isEmpty())
        throw FalhaDoEnvio(QString::fromUtf8("Filial %1 não cadastrada.").arg(filial));
    const data::Row &l = p.rows.first();
    // Columns are read by position and cut to a width: t(1, 2) takes the second column and at most
    // two characters of it. The select list of ConfiguracaoDoEnviador has to keep the order used
    // below, as a swapped column would fill the wrong setting without an error.
    auto t = [&l](int i, int largura) { return l.value(i).toString().left(largura); };
    ConfiguracaoDoLote cfg;
    cfg.filial = t(0, 2);
    cfg.uf = t(1, 2);
    cfg.cidade = t(2, 60);
    cfg.cnpjFilial = t(3, 20);
    cfg.inscricao = t(4, 20);
    cfg.razaoSocial = t(5, 60);
    cfg.tipoDeEndereco = t(6, 60);
    cfg.endereco = t(7, 60);
    cfg.numero = t(8, 15);
    cfg.bairro = t(9, 30);
    cfg.cep = t(10, 10);
    cfg.fone = t(11, 20);
    cfg.nomeFantasia = t(12, 20);
    cfg.versaoManualCTe = t(13, 10);
    cfg.ambiente = t(14, 60);
    cfg.tipoDeImpressao = t(15, 60);
    cfg.optanteSimplesNacional = t(16, 3);
    cfg.regimeDeApuracao = t(17, 60);
    // The one numeric setting, so it bypasses the text helper; a null gives 0.
    cfg.diasDeTolerancia = l.value(18).toDouble();
    cfg.tipoDeCobertura = t(19, 60);
    cfg.nomeDaSeguradora = t(20, 60);
    cfg.numeroDaApolice = t(21, 60);
    cfg.login = usuario.left(15);
    cfg.dataDoServidor = hoje;
    return cfg;
}

// The numbering and the server date of the build, on the sender's own connection: each number
// in a transaction of its own, as the workstation's call commits it.
class NumeracaoDoEnviador : public ServidorDoLote {
public:
    // Keeps references to the connection and the clock, so it must not outlive them. enviaLote
    // creates it on the stack next to the build that uses it.
    NumeracaoDoEnviador(db::Connection &c, const appserver::ServerClock &relogio, const QString &filial)
        : m_c(c), m_relogio(relogio), m_filial(filial)
    {
    }
    // The argument is ignored: the date comes from the server's clock.
    QString dataDoCTe(const QString &) override { return cte::server::dataDoCTe(m_relogio.now()); }
    QString controleDeNumeracaoCTe(const QString &filialLancamento, const QString &controle, const QString &serie, QString &codigoUF,
                                   const QString &lote, const QString &versao) override
    {
        // Committed before the build goes on, so a number given to a bill stays given when a later
        // bill, the signature or the sending fails.
        db::Transaction tx(m_c);
        PedidoDeNumeracao pedido{filialLancamento, controle, serie, lote, versao};
        // Tells numeraCTe the status the bill is expected to have: "ENV", the one enviaLote
        // selects its bills by.
        pedido.statusEsperado = QStringLiteral("ENV");
        const NumeracaoDoCTe n = numeraCTe(m_c, pedido, m_filial, m_relogio.now());
        tx.commit();
        // Second result, returned through the reference. It is set after the commit, so the
        // caller's variable stays untouched when the numbering throws.
        codigoUF = n.codigoUF;
        return textoDaNumeracao(n, lote);
    }

private:
    db::Connection &m_c;
    const appserver::ServerClock &m_relogio;
    QString m_filial;
};

// The bills a claim holds, as the batch screen's provider serves them (with the invoices and
// remarks nested), and the empty batch list.
std::shared_ptr<db::ProviderRegistry> provedoresDoEnviador()
{
    auto r = std::make_shared<db::ProviderRegistry>();
    r->add(providerDeImpCTe());
    db::ProviderDef lista;
    lista.name = QLatin1String(ProviderDoLoteDoEnviador);
    lista.sql = QString::fromUtf8(consulta::LoteVazio);
    // The list is filled in memory and its results are stored through atualizaRetornoXML, so
    // nothing has to be written back through this provider.
    lista.readOnly = true;
    r->add(lista);
    return r;
}

} // namespace

// The state behind the public class. `mutex` guards `parar` and `trabalho` and is held briefly,
// while `cicloMutex` is held for a whole cycle. They have to be separate: with one mutex, stop()
// could not set the flag until the running cycle had ended.
struct EnviadorDeCTe::Impl {
    // The database and the clock are borrowed and have to outlive the sender.
    db::Database &banco;
    const appserver::ServerClock &relogio;
    OpcoesDoEnviador opcoes;
    // Built once with the sender and shared, unchanged, by the provider sessions it opens.
    std::shared_ptr<const db::ProviderRegistry> provedores = provedoresDoEnviador();

    std::mutex mutex;
    // Wakes espera() before its time when stop() sets the flag.
    std::condition_variable cv;
    bool parar = false;
    // Null while no job is running; start() takes a non-null value to mean that the sender was
    // already started.
    std::unique_ptr<appserver::PeriodicJob> trabalho;
    std::mutex cicloMutex;   // one cycle at a time per sender

    Impl(db::Database &b, const appserver::ServerClock &r, OpcoesDoEnviador o) : banco(b), relogio(r), opcoes(std::move(o))
    {
        // The owner text is what the statements tell one server's claims from another's by, so a
        // blank one is replaced with a generated one.
        if (opcoes.dono.trimmed().isEmpty())
            opcoes.dono = donoPadrao();
        // Kept between 1 and MaximoDoLote. An option of 0 becomes 1; with a LIMIT of 0 a claim
        // would find nothing and the queue would stand still.
        opcoes.maximoDoLote = qBound(1, opcoes.maximoDoLote, MaximoDoLote);
    }

    // False when the sender is stopping.
    bool espera(int ms)
    {
        std::unique_lock lock(mutex);
        // The predicate covers a stop that came before the wait as well as a spurious wake-up.
        // With zero or fewer milliseconds there is no wait and the flag alone decides.
        if (ms > 0)
            cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return parar; });
        return !parar;
    }
    // Reads the flag under the mutex that stop() sets it under. Loops ask this between steps, so a
    // stop takes effect after the step in hand.
    bool parando()
    {
        std::lock_guard lock(mutex);
        return parar;
    }

    QDateTime agora() const { return relogio.now(); }
    // A claim older than this moment counts as abandoned. With a validity of 600 seconds at
    // 10:10:00 the limit is 10:00:00: a claim from 09:59:59 is free, one from exactly 10:00:00 is
    // still held, because reserva compares with "<".
    QDateTime expiracao() const { return agora().addSecs(-qint64(opcoes.validadeDaReservaSegundos)); }

    // ---- claims ---------------------------------------------------------------------------

    // Claims up to a batch of the branch's bills in one of `status`, free or left by a stopped
    // server and due; answers their controls in claim order.
    QStringList reserva(db::Connection &c, const QString &filial, const QString &condicao, const Params &daCondicao = {})
    {
        // Read once, so the select and the updates judge which bills are due by the same moment,
        // and the claimed rows carry that moment as their claim time.
        const QDateTime t = agora();
        const Params livres = Params{parametroDoEnviador("F", filial), parametroDoEnviador("Expira", expiracao(), FieldType::DateTime),
                                     parametroDoEnviador("Agora", t, FieldType::DateTime)} +
                              daCondicao;
        // The test for a free bill, shared by the select and the update so that they cannot drift
        // apart. A missing owner or a missing time both count as free. `condicao` is pasted in as
        // SQL: callers pass fixed text and put values into `daCondicao`.
        const QString livre = QStringLiteral("FilialLancamento=:F and ") + condicao +
                              QStringLiteral(" and (EnvioReservadoPor is Null or EnvioReservadoEm is Null or EnvioReservadoEm<:Expira) "
                                             "and (EnvioProximaTentativa is Null or EnvioProximaTentativa<=:Agora)");
        db::Transaction tx(c);
        // Sorting by handing user first keeps one user's bills together in a claim as far as the
        // limit allows. enviaLote sends one batch per user, so mixed claims would make more and
        // smaller batches.
        QString sql = QStringLiteral("Select Controle from CONHECIMENTO where ") + livre +
                      QStringLiteral(" order by Coalesce(UsuarioEnvioRemotoCte, ''), Controle LIMIT %1").arg(opcoes.maximoDoLote);
        // another server's claim in progress is passed over, never waited for
        if (c.backend() == db::Backend::PostgreSQL)
            sql += QStringLiteral(" FOR UPDATE SKIP LOCKED");
        QStringList controles;
        for (const data::Row &l : c.query(sql, livres).rows) {
            const QString controle = l.value(0).toString().trimmed();
            // The update repeats the whole test. A bill that was taken or changed since the select
            // matches no row, the count is 0 rather than 1, and it is left out of the claim.
            if (c.exec(QStringLiteral("Update CONHECIMENTO set EnvioReservadoPor=:Dono, EnvioReservadoEm=:Agora where ") + livre +
                           QStringLiteral(" and Controle=:C"),
                       livres + Params{parametroDoEnviador("Dono", opcoes.dono), parametroDoEnviador("C", controle)}) == 1)
                controles << controle;
        }
        // Committed before any talk with SEFAZ: from here on other servers see the claim in the
        // row itself, and no lock is held during the slow part.
        tx.commit();
        return controles;
    }

    // Ends a claim whose work is done. The attempt count and the pause are cleared too, so a later
    // failure starts again from the first pause. The test on the owner makes it harmless to call
    // for a bill that falha has already freed: that bill keeps its count and its pause.
    void liberaReserva(db::Connection &c, const QString &filial, const QString &controle)
    {
        c.exec(QStringLiteral("Update CONHECIMENTO set EnvioReservadoPor=Null, EnvioReservadoEm=Null, EnvioTentativas=Null, "
                              "EnvioProximaTentativa=Null where FilialLancamento=:FilialLancamento and Controle=:Controle "
                              "and EnvioReservadoPor=:Dono"),
               chaveDoEnviador(filial, controle) + Params{parametroDoEnviador("Dono", opcoes.dono)});
    }

    // The bills stay where they are (in the queue, or sent and awaiting the answer), with the
    // error as their status text, free again after a pause that doubles at each failure.
    void falha(db::Connection &c, const QString &filial, const QStringList &controles, const QString &texto, ResumoDoCiclo &r)
    {
        const QDateTime t = agora();
        for (const QString &controle : controles) {
            // One transaction per bill, so a bill whose failure cannot be stored is logged and the
            // others still get theirs.
            try {
                db::Transaction tx(c);
                const Params chave = chaveDoEnviador(filial, controle);
                const int tentativas =
                    c.scalar(QStringLiteral("Select Coalesce(EnvioTentativas, 0) from CONHECIMENTO where FilialLancamento=:FilialLancamento "
                                            "and Controle=:Controle"),
                             chave)
                        .toInt() +
                    1;
                // The first failure waits for the first pause, and each later one doubles it up to
                // the limit. With 60 and 3600 seconds, attempt 1 waits 60, attempt 3 waits 240,
                // and attempt 7 reaches 3840 and is cut to 3600. The loop ends at the limit, so a
                // large attempt count cannot overflow the number.
                qint64 pausa = opcoes.primeiraEsperaSegundos;
                for (int i = 1; i < tentativas && pausa < opcoes.maiorEsperaSegundos; ++i)
                    pausa *= 2;
                pausa = qMin<qint64>(pausa, opcoes.maiorEsperaSegundos);
                // a bill awaiting the server's confirmation keeps saying so while SEFAZ cannot be reached
                c.exec(QStringLiteral("Update CONHECIMENTO set DescricaoDoErroCte=Case when DescricaoDoErroCte=:Aguardando then "
                                      "DescricaoDoErroCte else :Texto end, EnvioTentativas=:N, EnvioProximaTentativa=:Prox, "
                                      "EnvioReservadoPor=Null, EnvioReservadoEm=Null where FilialLancamento=:FilialLancamento "
                                      "and Controle=:Controle and EnvioReservadoPor=:Dono"),
                       chave + Params{parametroDoEnviador("Texto", texto.left(250)), parametroDoEnviador("N", tentativas, FieldType::Integer),
                                      parametroDoEnviador("Aguardando", QString::fromUtf8(TextoAguardandoConfirmacao)),
                                      parametroDoEnviador("Prox", t.addSecs(pausa), FieldType::DateTime),
                                      parametroDoEnviador("Dono", opcoes.dono)});
                tx.commit();
            } catch (const std::exception &e) {
                qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "conhecimento" << controle
                                                     << "sem registro da falha:" << textoDoErroDoEnviador(e);
            }
        }
        // Counts the bills handed in, whether or not their failure could be stored.
        r.falhas += int(controles.size());
        qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "-" << controles.size()
                                             << "conhecimento(s) ficam na fila:" << texto;
    }

    // ---- the component ---------------------------------------------------------------------

    struct Componente {
        fiscal::TfdCTe cte;
        fiscal::TfdCTeDataSet dataSet;
        // Its destructor deletes the folder together with the certificate file, so the component
        // is usable only as long as this struct lives.
        std::unique_ptr<QTemporaryDir> pasta;
    };

    // The workstation's component set-up with the branch's certificate, which leaves the
    // database only into a private folder of this cycle, removed with it (the PKCS#12 file keeps
    // its own password, which stays in memory). An expired certificate stops the branch's sending.
    std::unique_ptr<Componente> componenteDeEnvio(db::Connection &c, const QString &filial)
    {
        auto k = std::make_unique<Componente>();
        const QString trabalho = QDir(os::installFolder()).filePath(QStringLiteral("ServidorCTe"));
        QDir().mkpath(trabalho);
        // QTemporaryDir replaces the six X with random characters, so senders that share the
        // installation folder do not meet in one folder.
        k->pasta = std::make_unique<QTemporaryDir>(QDir(trabalho).filePath(QStringLiteral("envio-XXXXXX")));
        if (!k->pasta->isValid())
            throw FalhaDoEnvio(QString::fromUtf8("Não foi possível criar a pasta de trabalho do envio de CT-e."));
        const SegredosDoCTe segredos = leSegredosDoCTe(c, filial);
        // Without a stored certificate nothing can be signed. The exception reaches the caller
        // that claimed the bills, where the text becomes their status text.
        if (segredos.certificado.isEmpty())
            throw FalhaDoEnvio(QString::fromUtf8("A filial %1 não tem certificado digital guardado no servidor.").arg(filial));
        const QString arquivo = QDir(k->pasta->path()).filePath(QStringLiteral("certificado.pfx"));
        QFile saida(arquivo);
        // A short write counts as a failure too; a truncated file would otherwise show up later as
        // an unreadable certificate.
        if (!saida.open(QIODevice::WriteOnly) || saida.write(segredos.certificado) != segredos.certificado.size())
            throw FalhaDoEnvio(QString::fromUtf8("Não foi possível preparar o certificado da filial %1.").arg(filial));
        saida.close();
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const data::DataPacket f = c.query(QStringLiteral("Select Cnpj, Uf, Ambiente, VersaoManualCTe from FILIAL where Filial=:F"),
                                           {parametroDoEnviador("F", filial)});
        if (f.rows.isEmpty())
            throw FalhaDoEnvio(QString::fromUtf8("Filial %1 não cadastrada.").arg(filial));
        const data::Row &l = f.rows.first();
        // The braces are positional: the certificate file, then Cnpj, Uf, Ambiente and
        // VersaoManualCTe in the order selected above, then the certificate's password.
        preparaComponenteCTe(k->cte, k->dataSet,
                             {arquivo, l.value(0).toString(), l.value(1).toString(), l.value(2).toString(), l.value(3).toString(),
                              segredos.senhaCertificado});
        // the batch's index and service-taker files outlive the cycle: a receipt answered on a
        // later cycle (or by another server over the same installation folder) is built from them
        const QString tomador = QDir(trabalho).filePath(QStringLiteral("XmlTomadorServico/") + filial);
        QDir().mkpath(tomador);
        // consultaRecibo asks the component for this folder again and looks there for the file
        // named after the CT-e's key.
        k->cte.SetDiretorioXmlTomadorServico(tomador);
        // Done before the component is handed out, so a bad certificate is reported with its own
        // reason and not as an error of signing or sending.
        verificaCertificado(k->cte, l.value(1).toString());
        return k;
    }

    // Refuses a certificate in three cases: reading its validity throws, the date read is invalid,
    // or certificadoVencido reports it as expired on the server clock's date. All three end as
    // FalhaDoEnvio, so callers handle them like any other failure to be retried.
    void verificaCertificado(fiscal::TfdCTe &cte, const QString &uf)
    {
        QDateTime validade;
        try {
            validade = cte.ValidadeCertificado();
        } catch (const std::exception &e) {
            throw FalhaDoEnvio(QString::fromUtf8("Certificado digital ilegível: ") + textoDoErroDoEnviador(e));
        }
        if (!validade.isValid())
            throw FalhaDoEnvio(QString::fromUtf8("Certificado digital ilegível."));
        // The message comes with carriage returns, which are removed because it ends up in a
        // status column and in a log line.
        if (const auto vencido = certificadoVencido(validade, agora().date(), uf))
            throw FalhaDoEnvio(QString(*vencido).replace(u'\r', QString()));
    }

    // ---- sending ---------------------------------------------------------------------------

    // Opens the claimed bills of one handing user through the batch screen's provider.
    void abreConhecimentos(db::ProviderSession &sessao, data::ClientDataSet &ctes, const QString &filial, const QString &condicao,
                           const Params &params)
    {
        // The claim's owner is part of the filter, so a bill this sender does not hold is not
        // opened even when its status fits. `condicao` is SQL text, with its values in `params`.
        // The query has to be set before the open() below, which runs it.
        sessao.setQuery(QLatin1String(ProviderImpCTe),
                        QString::fromUtf8(consulta::ImpCTe) +
                            QStringLiteral("where C.FilialLancamento=:Filial and C.EnvioReservadoPor=:Dono and ") + condicao + u' ' +
                            QString::fromUtf8(consulta::OrdemDoDacte),
                        Params{parametroDoEnviador("Filial", filial), parametroDoEnviador("Dono", opcoes.dono)} + params);
        ctes.close();
        ctes.setRemoteServer(&sessao);
        ctes.setProviderName(QLatin1String(ProviderImpCTe));
        ctes.open();
    }

    // A column the data set does not have reads as empty text, just like a blank one.
    static QString campo(data::ClientDataSet &ds, const char *nome)
    {
        const data::Field *f = ds.findField(QLatin1String(nome));
        return f ? f->asString().trimmed() : QString();
    }

    // The pre-send checks: a bill that fails leaves the batch with the checks' text as its
    // status text, in the rejection status it can be handed over again from.
    void verificaAntesDoEnvio(db::Connection &c, data::ClientDataSet &ctes, const QString &filial, const QString &usuario,
                              ResumoDoCiclo &r)
    {
        // The checks ask for a city's IBGE code through this function; an empty answer means that
        // the city and Uf pair is not in the table.
        const QStringList erros = errosDoLote(ctes, [&c](const QString &cidade, const QString &uf) {
            const data::DataPacket p = c.query(QStringLiteral("Select CodigoIBGE from Cidade where Cidade=:Cidade and Uf=:Uf"),
                                               {parametroDoEnviador("Cidade", cidade), parametroDoEnviador("Uf", uf)});
            return p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString();
        });
        if (erros.isEmpty())
            return;
        for (ctes.first(); !ctes.eof(); ctes.next()) {
            const QString controle = campo(ctes, "Controle");
            // The checks return one flat list for the whole batch, and this prefix gives each text
            // back to its bill. For branch 01 and control 123, "Filial-Controle 01-123 - sem peso"
            // becomes "sem peso". The closing " - " keeps control 12 from picking up the texts of
            // 123. The format has to stay the one errosDoLote writes.
            const QString inicio = QStringLiteral("Filial-Controle ") + filial + u'-' + controle + QStringLiteral(" - ");
            QStringList doConhecimento;
            for (const QString &e : erros)
                if (e.startsWith(inicio))
                    doConhecimento << e.mid(inicio.size());
            if (doConhecimento.isEmpty())
                continue;
            ctes.edit();
            // This mark is what takes the bill out of the batch: enviaLote reads the marks again
            // through marcados() once the checks are done.
            ctes.fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("NAO"));
            ctes.post();
            const QString texto = doConhecimento.join(QStringLiteral("; "));
            // The new status and its history line are committed together, so the bill does not
            // show a refusal that its history lacks.
            db::Transaction tx(c);
            const Params chave = chaveDoEnviador(filial, controle);
            // One statement changes the status and ends the claim. The bill is then no longer
            // "ENV", so the next round skips it, and no longer held, so liberaPresos does not
            // count it as a failure. It applies only while the bill is still "ENV" and ours.
            c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte=:S, DescricaoDoErroCte=:T, EnvioReservadoPor=Null, "
                                  "EnvioReservadoEm=Null, EnvioTentativas=Null, EnvioProximaTentativa=Null "
                                  "where FilialLancamento=:FilialLancamento and Controle=:Controle and CodigoDoErroCte='ENV' "
                                  "and EnvioReservadoPor=:Dono"),
                   chave + Params{parametroDoEnviador("S", QLatin1String(StatusRecusadoNaVerificacao)),
                                  parametroDoEnviador("T", texto.left(250)), parametroDoEnviador("Dono", opcoes.dono)});
            invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, filial, usuario,
                                                              QString::fromUtf8("CT-e não enviado pelo servidor: ") + texto, agora());
            tx.commit();
            ++r.recusadosNaVerificacao;
            qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "conhecimento" << controle << "recusado na verificação:"
                                              << texto;
        }
    }

    // Reads the marks as they stand now, so it has to run after verificaAntesDoEnvio. It moves the
    // data set's cursor to the end.
    static QStringList marcados(data::ClientDataSet &ctes)
    {
        QStringList out;
        for (ctes.first(); !ctes.eof(); ctes.next())
            if (campo(ctes, "Marcada") == QLatin1String("SIM"))
                out << campo(ctes, "Controle");
        return out;
    }

    // Sends the branch's claimed "ENV" bills of one handing user as one batch.
    void enviaLote(db::Connection &c, Componente &k, const QString &filial, const QString &usuario, ResumoDoCiclo &r)
    {
        db::ProviderSession sessao(c, provedores);
        data::ClientDataSet ctes;
        // Coalesce makes a bill without a handing user match the empty name that enviaFilial lists
        // for it.
        abreConhecimentos(sessao, ctes, filial,
                          QStringLiteral("C.CodigoDoErroCte='ENV' and Coalesce(C.UsuarioEnvioRemotoCte, '')=:Usuario"),
                          {parametroDoEnviador("Usuario", usuario)});
        QStringList todos;
        for (ctes.first(); !ctes.eof(); ctes.next()) {
            todos << campo(ctes, "Controle");
            ctes.edit();
            // Every bill starts out marked; the checks then take the mark from those that fail.
            ctes.fieldByName(QStringLiteral("Marcada"))->setAsString(QStringLiteral("SIM"));
            // a bill without a key is numbered by the build; one that has it is built again with it
            if (campo(ctes, "DACTE").isEmpty())
                ctes.fieldByName(QStringLiteral("CodigoDoErroCte"))->setAsString(QStringLiteral("000"));
            ctes.post();
        }
        // The status is tested again when the bills are opened, so the set can be empty although
        // the claim was not.
        if (todos.isEmpty())
            return;
        verificaAntesDoEnvio(c, ctes, filial, usuario, r);
        const QStringList lote = marcados(ctes);
        // All bills were refused by the checks, which have already stored their status and ended
        // their claims.
        if (lote.isEmpty())
            return;

        // Declared outside the try block because the refusal and the receipt query need them after
        // the sending.
        QString numeroDoLote, xml, retorno;
        data::ClientDataSet lista;
        try {
            {
                // The batch number has a transaction of its own, closed before the build starts,
                // because NumeracaoDoEnviador opens further transactions on this same connection
                // for the CT-e numbers.
                db::Transaction tx(c);
                numeroDoLote = pegaLoteCTe(c, filial);
                tx.commit();
            }
            lista.setRemoteServer(&sessao);
            lista.setProviderName(QLatin1String(ProviderDoLoteDoEnviador));
            lista.open();
            // Lets the build run its queries on the sender's connection.
            ConsultasNoServidor consultas([&c](const QString &sql, const Params &params) { return c.query(sql, params); });
            NumeracaoDoEnviador numeracao(c, relogio, filial);
            MontaLoteCTe montagem(k.dataSet, configuracaoDoEnviador(c, filial, usuario, agora().date()), consultas, numeracao);
            xml = montagem.monta(ctes, &lista, numeroDoLote);
            QString assinado;
            // The signed text is what gets sent. `xml` stays as built and is what
            // atualizaFalhaNoSchema receives when the schema is refused.
            k.cte.AssinarCTe(xml, assinado);
            k.cte.EnviarCTe(numeroDoLote, assinado, retorno);
        } catch (const std::exception &e) {
            // An exception anywhere from the batch number to the sending fails the marked bills
            // together; falha leaves their status code alone, so the queue offers them again after
            // the pause.
            falha(c, filial, lote, textoDoErroDoEnviador(e), r);
            return;
        }
        // A receipt means that SEFAZ took the batch for processing, not that it authorised
        // anything. Without one, the same reply is read again in recusaDoLote for the reason.
        const QString recibo = k.cte.ExtrairNumeroRecibo(retorno).trimmed();
        if (recibo.isEmpty()) {
            recusaDoLote(c, filial, lote, numeroDoLote, xml, retorno, usuario, r);
            return;
        }
        const Autor autor{usuario, filial, agora()};
        {
            // Committed before the receipt is queried. If the server stops during the pause that
            // follows, the stored receipt lets consultaPendentes ask for the answer on a later
            // cycle.
            db::Transaction tx(c);
            atualizaReciboCTe(c, ctes.data(), recibo, numeroDoLote, autor, true);
            tx.commit();
        }
        r.lotes << numeroDoLote;
        r.enviados += int(lote.size());
        qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "lote" << numeroDoLote << "enviado," << lote.size()
                                          << "CT-e, recibo" << recibo << "- usuário emissor" << usuario;
        consultaRecibo(c, k, filial, numeroDoLote, recibo, lista, xml, autor, lote, r);
    }

    // SEFAZ gave no receipt: a rejection of the whole batch (its schema, its signature) goes to
    // the bills as their status; anything else (the service paused) leaves them in the queue.
    void recusaDoLote(db::Connection &c, const QString &filial, const QStringList &lote, const QString &numeroDoLote, const QString &xml,
                      const QString &retorno, const QString &usuario, ResumoDoCiclo &r)
    {
        RespostaDoLote resposta;
        // A reply that cannot be read is not an error here: `resposta` keeps an empty code, which
        // is no rejection, so the bills are retried with the text about the missing receipt.
        try {
            resposta = leRespostaDoLote(retorno);
        } catch (const std::exception &) {
        }
        if (!ehRejeicaoDaSefaz(resposta.cStat)) {
            falha(c, filial, lote,
                  resposta.cStat.isEmpty() ? QString::fromUtf8("O SEFAZ não devolveu o recibo do lote %1.").arg(numeroDoLote)
                                           : resposta.cStat + QStringLiteral(" - ") + resposta.xMotivo,
                  r);
            return;
        }
        // The batch is refused as a whole, so its bills, their history lines and the schema record
        // are stored in one transaction.
        db::Transaction tx(c);
        for (const QString &controle : lote) {
            // The "ENV" test protects a bill whose status changed in the meantime. The status
            // leaves "ENV" here, so a rejected bill is not sent again until someone hands it over
            // anew.
            c.exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte=:S, DescricaoDoErroCte=:T, NumeroDoLote=:L, "
                                  "EnvioReservadoPor=Null, EnvioReservadoEm=Null, EnvioTentativas=Null, EnvioProximaTentativa=Null "
                                  "where FilialLancamento=:FilialLancamento and Controle=:Controle and CodigoDoErroCte='ENV'"),
                   chaveDoEnviador(filial, controle) + Params{parametroDoEnviador("S", resposta.cStat.left(3)),
                                                               parametroDoEnviador("T", resposta.xMotivo.left(250)),
                                                               parametroDoEnviador("L", numeroDoLote)});
            invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, filial, usuario,
                                                              QStringLiteral("Lote %1 recusado pelo SEFAZ: %2 - %3")
                                                                  .arg(numeroDoLote, resposta.cStat, resposta.xMotivo),
                                                              agora());
        }
        // For "225", the schema refusal, the batch's XML is handed on as well, in the form the
        // build produced and not the signed one.
        if (resposta.cStat == QLatin1String("225"))
            atualizaFalhaNoSchema(c, filial, numeroDoLote, xml, resposta.cStat, Autor{usuario, filial, agora()});
        tx.commit();
        r.rejeitados += int(lote.size());
        qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "lote" << numeroDoLote << "recusado pelo SEFAZ:"
                                          << resposta.cStat << resposta.xMotivo;
    }

    // Queries the receipt after a pause, again while SEFAZ answers "105", and stores the answer
    // through the return processing (the proof of authorisation before any "100"). A query
    // that fails leaves the bills at "103"/"105" for a later cycle.
    void consultaRecibo(db::Connection &c, Componente &k, const QString &filial, const QString &numeroDoLote, const QString &recibo,
                        data::ClientDataSet &lista, const QString &xml, const Autor &autor, const QStringList &controles,
                        ResumoDoCiclo &r)
    {
        int autorizados = 0, rejeitados = 0;
        bool respondido = false;
        // An option of 0 still allows one pass, so a batch just sent is asked about at least once
        // unless the sender is stopping.
        for (int i = 0; i < qMax(1, opcoes.consultasPorCiclo); ++i) {
            // The pause also comes before the first query, to give SEFAZ time to process. A stop
            // ends the loop without an answer; the code after it then frees the bills and counts
            // them as still in process.
            if (!espera(opcoes.pausaAntesDaConsultaMs))
                break;
            QString retorno;
            RespostaDoLote resposta;
            try {
                k.cte.ConsultarReciboCTe(recibo, retorno);
                resposta = leRespostaDoLote(retorno);
            } catch (const std::exception &e) {
                // falha frees the bills and sets their pause, so this path returns and must not
                // reach the release at the end, which clears attempts and pauses.
                falha(c, filial, controles, QString::fromUtf8("Consulta do recibo %1: ").arg(recibo) + textoDoErroDoEnviador(e), r);
                return;
            }
            try {
                const QString pasta = k.cte.DiretorioXmlTomadorServico();
                // The function supplies the authorised XML for a key. The file kept in the
                // service-taker folder has priority; without it, the text is put together from the
                // stored XML and the protocol in this reply.
                aplicaRespostaAoLote(resposta, lista, [&](const QString &chave) {
                    const QString arquivo = QDir(pasta).filePath(chave.trimmed() + QStringLiteral("-cte.xml"));
                    if (QFileInfo::exists(arquivo))
                        return fiscal::LerArquivoLiberado(arquivo);
                    // a batch a workstation sent: the CT-e it signed, kept while the server confirms
                    return cteComProtocolo(c.scalar(QStringLiteral("Select XML_CTe from CONHECIMENTO where FilialLancamento=:F and DACTE=:K"),
                                                    {parametroDoEnviador("F", filial), parametroDoEnviador("K", chave.trimmed())})
                                               .toString(),
                                           retorno, chave);
                });
                db::Transaction tx(c);
                // Uses the time of the answer. `autor` carries the moment it was created, before
                // the pauses.
                atualizaRetornoXML(c, lista.data(), Autor{autor.login, autor.filial, agora()}, true);
                if (resposta.protocolos.isEmpty() && resposta.cStat == QLatin1String("225"))
                    atualizaFalhaNoSchema(c, filial, numeroDoLote, xml, resposta.cStat, autor);
                tx.commit();
            } catch (const std::exception &e) {
                falha(c, filial, controles, QString::fromUtf8("Retorno do recibo %1: ").arg(recibo) + textoDoErroDoEnviador(e), r);
                return;
            }
            // An answer of "105" without protocols has been stored above like the others, yet is
            // worth another query. With three queries allowed and "105" twice, the third pass can
            // still bring the result; if it says "105" again, `respondido` stays false.
            if (resposta.protocolos.isEmpty() && resposta.cStat == QLatin1String("105"))
                continue;
            respondido = true;
            // Counts from the codes in the list after the answer was applied: "100" as authorised,
            // 200 to 999 as rejected. A bill with another code counts as neither.
            for (lista.first(); !lista.eof(); lista.next()) {
                const QString s = campo(lista, "CodigoDoErroCte");
                if (s == QLatin1String("100"))
                    ++autorizados;
                else if (ehRejeicaoDaSefaz(s))
                    ++rejeitados;
            }
            break;
        }
        // Reached after an answer, after the last "105" and after a stop. The claims end and the
        // attempt counts return to zero, as SEFAZ could be reached or the wait was merely cut
        // short.
        db::Transaction tx(c);
        for (const QString &controle : controles)
            liberaReserva(c, filial, controle);
        tx.commit();
        r.autorizados += autorizados;
        r.rejeitados += rejeitados;
        if (!respondido)
            r.emProcessamento += int(controles.size());
        qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "lote" << numeroDoLote << "recibo" << recibo << "-"
                                          << (respondido ? QStringLiteral("%1 autorizado(s), %2 rejeitado(s)").arg(autorizados).arg(rejeitados)
                                                         : QStringLiteral("em processamento no SEFAZ"))
                                          << "- cópia de averbação não feita pelo servidor (pasta da estação)";
    }

    // Batches sent earlier whose answer is still owed ("103"/"105" with a receipt): queried again.
    void consultaPendentes(db::Connection &c, Componente &k, const QString &filial, ResumoDoCiclo &r)
    {
        // Claimed like bills to be sent, so two servers do not query one receipt together, and a
        // bill in a pause is not asked about yet.
        const QStringList controles =
            reserva(c, filial,
                    QStringLiteral("CodigoDoErroCte in ('103','105') and DataEnvioRemotoCte is not Null and NumeroDoRecibo is not Null"));
        if (controles.isEmpty())
            return;
        db::ProviderSession sessao(c, provedores);
        data::ClientDataSet ctes;
        abreConhecimentos(sessao, ctes, filial, QStringLiteral("C.CodigoDoErroCte in ('103','105')"), {});
        // A receipt covers a whole batch. Grouping by it asks SEFAZ once for all its bills: 50
        // bills over two receipts make two groups.
        std::map<QString, QStringList> porRecibo;
        for (ctes.first(); !ctes.eof(); ctes.next())
            porRecibo[campo(ctes, "NumeroDoRecibo")] << campo(ctes, "Controle");
        for (const auto &[recibo, doRecibo] : porRecibo) {
            data::ClientDataSet lista;
            lista.setRemoteServer(&sessao);
            lista.setProviderName(QLatin1String(ProviderDoLoteDoEnviador));
            lista.open();
            QString lote, usuario;
            // Rebuilds from the stored bills the list that the build fills in enviaLote, so
            // consultaRecibo can serve both paths.
            for (ctes.first(); !ctes.eof(); ctes.next()) {
                if (campo(ctes, "NumeroDoRecibo") != recibo)
                    continue;
                lote = campo(ctes, "NumeroDoLote");
                lista.append();
                for (const char *col : {"FilialLancamento", "Controle", "Conhecimento", "DACTE", "NumeroDoLote", "NumeroDoRecibo",
                                        "CodigoDoErroCte", "VersaoManualCTe"})
                    lista.fieldByName(QLatin1String(col))->setAsString(campo(ctes, col));
                lista.post();
            }
            // enviaLote puts the bills of a single user into a batch, so the first bill can name
            // the user for the whole receipt.
            usuario = c.scalar(QStringLiteral("Select UsuarioEnvioRemotoCte from CONHECIMENTO where FilialLancamento=:FilialLancamento "
                                              "and Controle=:Controle"),
                               chaveDoEnviador(filial, doRecibo.first()))
                          .toString()
                          .trimmed();
            consultaRecibo(c, k, filial, lote, recibo, lista, QString(), Autor{usuario, filial, agora()}, doRecibo, r);
        }
        // claimed bills no receipt group took (changed meanwhile) are let go
        db::Transaction tx(c);
        // The groups handled above are no longer held by this sender, so the owner test in
        // liberaReserva passes over them and a pause set by falha survives.
        for (const QString &controle : controles)
            liberaReserva(c, filial, controle);
        tx.commit();
    }

    // The component when the branch owes receipt queries, after making them; null when none.
    std::unique_ptr<Componente> consultaOsDevidos(db::Connection &c, const QString &filial, ResumoDoCiclo &r)
    {
        std::unique_ptr<Componente> k;
        try {
            // A cheap probe that spares a branch without owed answers the opening of its
            // certificate. It looks neither at claims nor at pauses, so consultaPendentes may
            // still find nothing to claim.
            if (!c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:F and CodigoDoErroCte in ('103','105') "
                                         "and DataEnvioRemotoCte is not Null and NumeroDoRecibo is not Null LIMIT 1"),
                          {parametroDoEnviador("F", filial)})
                     .isNull()) {
                k = componenteDeEnvio(c, filial);
                consultaPendentes(c, *k, filial, r);
            }
        } catch (const std::exception &e) {
            // Logged and not passed on, so that trouble with receipts does not keep the branch
            // from sending. If the component itself failed, `k` is still null and enviaFilial
            // tries to make it again.
            qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "- consulta de recibos:" << textoDoErroDoEnviador(e);
        }
        return k;
    }

    // Empties the branch's sending queue in rounds: claim, make the component if there is none
    // yet, send one batch per handing user, and fail whatever is still held. The component is kept
    // for all the rounds, so the certificate is prepared once.
    void enviaFilial(db::Connection &c, const QString &filial, ResumoDoCiclo &r)
    {
        // answers owed for batches of earlier cycles first: a batch sent below was queried already
        std::unique_ptr<Componente> k = consultaOsDevidos(c, filial, r);
        // each round claims one batch; bills that failed wait for their pause, so rounds end
        for (int rodada = 0; rodada < 1000 && !parando(); ++rodada) {
            const QStringList controles = reserva(c, filial, QStringLiteral("CodigoDoErroCte='ENV'"));
            if (controles.isEmpty())
                break;
            if (!k) {
                try {
                    k = componenteDeEnvio(c, filial);
                } catch (const std::exception &e) {
                    const QString texto = textoDoErroDoEnviador(e);
                    qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "- envio parado:" << texto;
                    // The round's bills get the reason and a pause, which takes them out of the
                    // next claim. Going on with `continue` therefore gives the rest of the queue
                    // the same treatment, until nothing due is left.
                    falha(c, filial, controles, texto, r);
                    continue;
                }
            }
            QStringList usuarios;
            // Asks the database which users the held bills belong to. Bills without a user form a
            // group of their own under the empty name.
            for (const data::Row &l :
                 c.query(QStringLiteral("Select distinct Coalesce(UsuarioEnvioRemotoCte, '') from CONHECIMENTO where FilialLancamento=:F "
                                        "and CodigoDoErroCte='ENV' and EnvioReservadoPor=:Dono"),
                         {parametroDoEnviador("F", filial), parametroDoEnviador("Dono", opcoes.dono)})
                     .rows)
                usuarios << l.value(0).toString().trimmed();
            for (const QString &usuario : usuarios) {
                try {
                    // An exception ends the batch of this user alone; the next user's bills are
                    // still sent.
                    enviaLote(c, *k, filial, usuario, r);
                } catch (const std::exception &e) {
                    qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "- lote interrompido:" << textoDoErroDoEnviador(e);
                }
            }
            // Bills an exception left held are given a text and a pause here. Without this they
            // would stay blocked until the claim limit.
            liberaPresos(c, filial, QString::fromUtf8("Envio interrompido; nova tentativa mais tarde."), r);
        }
    }

    // A claim nothing let go (an error between the steps) is failed, never left held.
    void liberaPresos(db::Connection &c, const QString &filial, const QString &texto, ResumoDoCiclo &r)
    {
        QStringList presos;
        // Asks for the owner alone and not for a status, so a bill is found whatever state the
        // interrupted work left it in.
        for (const data::Row &l : c.query(QStringLiteral("Select Controle from CONHECIMENTO where FilialLancamento=:F "
                                                         "and EnvioReservadoPor=:Dono"),
                                          {parametroDoEnviador("F", filial), parametroDoEnviador("Dono", opcoes.dono)})
                                      .rows)
            presos << l.value(0).toString().trimmed();
        if (!presos.isEmpty())
            falha(c, filial, presos, texto, r);
    }

    // ---- cancellation ---------------------------------------------------------------------

    // Back at "100" only with the stored XML still proving the authorisation, and the reason in
    // the bill's history.
    void voltaAutorizado(db::Connection &c, const QString &filial, const QString &controle, const QString &usuario,
                         const QString &motivo)
    {
        // The status, the request, the history line and the claim change together, so a bill is
        // not seen as authorised with its cancellation still asked for.
        db::Transaction tx(c);
        const Params chave = chaveDoEnviador(filial, controle);
        const QString xml = c.scalar(QStringLiteral("Select XML_CTe from CONHECIMENTO where FilialLancamento=:FilialLancamento "
                                                    "and Controle=:Controle"),
                                     chave)
                                .toString();
        // Receives the stored XML and not merely a new status, since the XML has to prove the
        // authorisation.
        gravaCTeAutorizado(c, filial, controle, xml, QString(), filial, usuario, agora());
        // cancelaUm acts only on a request marked "SIM". Taking the mark away means that a new
        // cancellation needs a new request.
        c.exec(QStringLiteral("Update CTeCancelamentoPedido set Marcado='NAO' where FilialLancamento=:FilialLancamento "
                              "and Controle=:Controle"),
               chave);
        invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, filial, usuario, motivo.left(250), agora());
        liberaReserva(c, filial, controle);
        tx.commit();
    }

    // The server's component with the branch's certificate, refused when it is expired.
    std::unique_ptr<ComponenteDoServidor> componenteDaFilial(db::Connection &c, const QString &filial, const QString &uso)
    {
        std::unique_ptr<ComponenteDoServidor> k = componenteDoServidor(c, filial, uso);
        // The Uf comes from the component, which was set up for this branch.
        verificaCertificado(k->cte, k->cte.UF());
        return k;
    }

    // Claims the branch's bills of `condicao` batch by batch and hands each to `um` with the
    // server's component; a certificate that would not open, or a failing bill, stays in its
    // state with the error as its text and a pause before the next attempt.
    template <typename Um>
    void porReserva(db::Connection &c, const QString &filial, const QString &condicao, const Params &daCondicao, const QString &uso,
                    const QString &interrompido, ResumoDoCiclo &r, Um um)
    {
        // Ends when a claim comes back empty. Bills that failed are in their pause and bills that
        // succeeded have left the condition, so the rounds run out; 1000 is the upper bound.
        for (int rodada = 0; rodada < 1000 && !parando(); ++rodada) {
            const QStringList controles = reserva(c, filial, condicao, daCondicao);
            if (controles.isEmpty())
                return;
            // Made anew for every claimed batch, and gone at the end of the round.
            std::unique_ptr<ComponenteDoServidor> k;
            try {
                k = componenteDaFilial(c, filial, uso);
            } catch (const std::exception &e) {
                const QString texto = textoDoErroDoEnviador(e);
                qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "-" << uso << "parado:" << texto;
                // As in enviaFilial, the pause moves these bills out of the way and the next round
                // takes others.
                falha(c, filial, controles, texto, r);
                continue;
            }
            for (const QString &controle : controles) {
                if (parando())
                    break;
                try {
                    // `um` has to end the claim itself when it succeeds. What it throws becomes a
                    // failure of this bill alone, and a bill it returns from while still holding
                    // it is picked up by liberaPresos below.
                    um(k->cte, controle);
                } catch (const std::exception &e) {
                    falha(c, filial, {controle}, textoDoErroDoEnviador(e), r);
                }
            }
            liberaPresos(c, filial, interrompido, r);
        }
    }

    // Bills at "CAN" are those whose cancellation was asked for. The claims and the failures are
    // left to porReserva; cancelaUm decides about a single bill.
    void cancelaFilial(db::Connection &c, const QString &filial, ResumoDoCiclo &r)
    {
        porReserva(c, filial, QStringLiteral("CodigoDoErroCte='CAN'"), {}, QStringLiteral("cancelamento"),
                   QString::fromUtf8("Cancelamento interrompido; nova tentativa mais tarde."), r,
                   [&](fiscal::TfdCTe &cte, const QString &controle) { cancelaUm(c, cte, filial, controle, r); });
    }

    // A bill without a marked request, or with an invoice that forbids it, goes back to authorised
    // without SEFAZ being asked. Otherwise the event is sent and its code decides: "135" stores
    // the cancellation, a rejection returns the bill to authorised, and everything else is thrown
    // so that it is tried again.
    void cancelaUm(db::Connection &c, fiscal::TfdCTe &cte, const QString &filial, const QString &controle, ResumoDoCiclo &r)
    {
        const Params chave = chaveDoEnviador(filial, controle);
        const data::DataPacket b = c.query(QStringLiteral("Select DACTE, NumeroDoProtocolo from CONHECIMENTO "
                                                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                           chave);
        const data::DataPacket p = c.query(QStringLiteral("Select Login, Sessao, Justificativa, Marcado from CTeCancelamentoPedido "
                                                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                           chave);
        if (b.rows.isEmpty())
            return;
        const QString dacte = b.rows.first().value(0).toString().trimmed(), protocolo = b.rows.first().value(1).toString().trimmed();
        // The empty test comes first, as first() needs a row. A request that is no longer marked
        // counts as none, and the history line then names "SERVIDOR", since no user stands behind
        // the step.
        if (p.rows.isEmpty() || p.rows.first().value(3).toString().trimmed() != QLatin1String("SIM")) {
            voltaAutorizado(c, filial, controle, QStringLiteral("SERVIDOR"),
                            QString::fromUtf8("Cancelamento não enviado: não há pedido de cancelamento marcado."));
            ++r.cancelamentosImpedidos;
            return;
        }
        const QString login = p.rows.first().value(0).toString().trimmed(), sessao = p.rows.first().value(1).toString().trimmed();
        const QString justificativa = p.rows.first().value(2).toString().trimmed();
        // invoiced after it was marked: SEFAZ is not asked
        if (const QString fatura = faturaQueImpedeOCancelamento(c, filial, controle); !fatura.isEmpty()) {
            // The invoice text has carriage returns, which become blanks so that the history line
            // stays one line.
            voltaAutorizado(c, filial, controle, login,
                            QString::fromUtf8("Cancelamento não enviado: ") + QString(fatura).replace(u'\r', u' '));
            ++r.cancelamentosImpedidos;
            qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "conhecimento" << controle
                                              << "não cancelado: faturado depois do pedido";
            return;
        }
        // Taken once, so the time sent to SEFAZ and the time recorded with the cancellation are
        // the same.
        const QDateTime momento = agora();
        QString retorno;
        cte.CancelarCTe(dacte, protocolo, justificativa, momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), QStringLiteral("1"),
                        retorno);
        const RespostaDaSefaz resposta = respostaDoEvento(retorno);
        // "135" is the code for an event registered and linked to its document. The record and the
        // end of the claim are committed together.
        if (resposta.lida && resposta.cStat == QLatin1String("135")) {
            db::Transaction tx(c);
            // The permission is looked up for the user who asked for the cancellation, not for the
            // server that carries it out.
            registraRespostaDaSefaz(c, filial, controle, resposta.nProt, QStringLiteral("CANCELAMENTO"), justificativa, retorno,
                                    usuarioPodeCancelar(c, login), Operador{login, filial, sessao, momento}, true);
            liberaReserva(c, filial, controle);
            tx.commit();
            ++r.cancelados;
            qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "conhecimento" << controle << "cancelado, protocolo"
                                              << resposta.nProt;
            return;
        }
        // A rejection is final for this request: with 200 to 999 as its code, the bill returns to
        // authorised and the reason goes to its history.
        if (resposta.lida && ehRejeicaoDaSefaz(resposta.cStat)) {
            voltaAutorizado(c, filial, controle, login,
                            QString::fromUtf8("Cancelamento recusado pelo SEFAZ: %1 - %2").arg(resposta.cStat, resposta.xMotivo));
            ++r.cancelamentosRecusados;
            qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "conhecimento" << controle << "cancelamento recusado:"
                                              << resposta.cStat << resposta.xMotivo;
            return;
        }
        // An unreadable reply or a code below 200 says nothing final. porReserva catches this and
        // stores the text; the bill stays at "CAN" and is tried again after its pause.
        throw FalhaDoEnvio(resposta.lida ? resposta.cStat + QStringLiteral(" - ") + resposta.xMotivo
                                         : QString::fromUtf8("Resposta do SEFAZ ilegível ao cancelamento."));
    }

    // ---- confirmation of what a workstation reported ------------------------------------------

    static Params aguardando()
    {
        return {parametroDoEnviador("Aguardando", QString::fromUtf8(TextoAguardandoConfirmacao))};
    }

    // Cancellations a workstation reported (the bill at "100", waiting): the situation of each
    // CT-e asked of SEFAZ with the branch's certificate. The cancellation event SEFAZ holds is
    // stored as SEFAZ answered it; an answer without it puts the bill back as authorised; no
    // answer leaves it waiting for a later cycle.
    void confirmaCancelamentos(db::Connection &c, const QString &filial, ResumoDoCiclo &r)
    {
        // The code alone would match every authorised bill, so the waiting text is part of the
        // condition. falha keeps that text in place, which is why a bill whose query failed is
        // found again on a later cycle.
        porReserva(c, filial, QStringLiteral("CodigoDoErroCte='100' and DescricaoDoErroCte=:Aguardando"), aguardando(),
                   QStringLiteral("confirmacao"), QString::fromUtf8("Confirmação interrompida; nova tentativa mais tarde."), r,
                   [&](fiscal::TfdCTe &cte, const QString &controle) { confirmaCancelamentoUm(c, cte, filial, controle, r); });
    }

    // Asks SEFAZ for the situation of the CT-e and looks in the reply for the cancellation event
    // itself. Found, it is recorded; absent with a clear answer, the bill goes back to authorised;
    // in other cases an exception leaves it waiting.
    void confirmaCancelamentoUm(db::Connection &c, fiscal::TfdCTe &cte, const QString &filial, const QString &controle, ResumoDoCiclo &r)
    {
        const Params chave = chaveDoEnviador(filial, controle);
        const data::DataPacket b = c.query(QStringLiteral("Select DACTE, JustificativaDoCTe from CONHECIMENTO "
                                                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                           chave);
        if (b.rows.isEmpty())
            return;
        const QString dacte = b.rows.first().value(0).toString().trimmed();
        const data::DataPacket p = c.query(QStringLiteral("Select Login, Sessao, Justificativa from CTeCancelamentoPedido "
                                                          "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                           chave);
        QString retorno;
        cte.ConsultarCTe(dacte, retorno);
        const SituacaoDoCTe situacao = situacaoDoCTe(retorno);
        // "110111" is the event type of a cancellation. The registered event is the evidence that
        // counts here, ahead of the status in the reply.
        const QString evento = eventoRegistradoNaSituacao(retorno, dacte, QStringLiteral("110111"));
        const QString login = p.rows.isEmpty() ? QStringLiteral("SERVIDOR") : p.rows.first().value(0).toString().trimmed();
        if (!evento.isEmpty()) {
            // The request row may be absent. The reason is then taken from the bill, the session
            // is left empty, and "SERVIDOR" is the user.
            const QString justificativa = p.rows.isEmpty() ? b.rows.first().value(1).toString() : p.rows.first().value(2).toString();
            const QString sessao = p.rows.isEmpty() ? QString() : p.rows.first().value(1).toString().trimmed();
            db::Transaction tx(c);
            // No separate protocol is passed; the event as SEFAZ holds it goes in the place of a
            // reply.
            registraRespostaDaSefaz(c, filial, controle, QString(), QStringLiteral("CANCELAMENTO"), justificativa, evento, true,
                                    Operador{login, filial, sessao, agora()}, true);
            liberaReserva(c, filial, controle);
            tx.commit();
            ++r.cancelados;
            qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "conhecimento" << controle
                                              << "cancelamento confirmado pelo SEFAZ, protocolo" << respostaDoEvento(evento).nProt;
            return;
        }
        // SEFAZ answered for this CT-e (authorised, denied or unknown) and holds no cancellation
        const bool semCancelamento = situacao.lida && (situacao.cStat == QLatin1String("100") || situacao.cStat == QLatin1String("110")
                                                       || situacao.cStat == QLatin1String("217"));
        // Other codes prove nothing either way. "101", for instance, says cancelled, but without
        // the event in the reply there is nothing to store, so the bill keeps waiting and is not
        // returned to authorised.
        if (!semCancelamento)
            throw FalhaDoEnvio(situacao.lida ? situacao.cStat + QStringLiteral(" - ") + situacao.xMotivo
                                             : QString::fromUtf8("Resposta do SEFAZ ilegível à consulta do CT-e."));
        const QString motivo = QString::fromUtf8("Cancelamento informado pela estação não confirmado pelo SEFAZ: %1 - %2")
                                   .arg(situacao.cStat, situacao.xMotivo);
        db::Transaction tx(c);
        // The status code stays at "100"; replacing the waiting text is what ends the wait. The
        // update asks for that text again, so it does not overwrite another state reached in the
        // meantime.
        c.exec(QStringLiteral("Update CONHECIMENTO set DescricaoDoErroCte=:T where FilialLancamento=:FilialLancamento "
                              "and Controle=:Controle and CodigoDoErroCte='100' and DescricaoDoErroCte=:Aguardando"),
               chave + aguardando() + Params{parametroDoEnviador("T", motivo.left(250))});
        invoices::server::RegistraHistoricoDoConhecimento(c, filial, controle, filial, login, motivo.left(250), agora());
        liberaReserva(c, filial, controle);
        tx.commit();
        ++r.cancelamentosRecusados;
        qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "conhecimento" << controle << motivo;
    }

    // Correction letters a workstation reported ("CON"): the CT-e's situation asked of SEFAZ. The
    // event SEFAZ registered for the letter's sequence is stored as SEFAZ answered it; an answer
    // without it puts the letter back to be sent ("000"); no answer leaves it waiting.
    void confirmaCartas(db::Connection &c, const QString &filial, ResumoDoCiclo &r)
    {
        // The join brings in DACTE, the CT-e's key, because SEFAZ is asked about the CT-e and not
        // about the letter.
        const data::DataPacket cartas = c.query(
            QStringLiteral("Select CC.Controle, CC.Lote, C.DACTE from ConhecimentoCartaDeCorrecao CC join CONHECIMENTO C on "
                           "(C.FilialLancamento=CC.FilialLancamento and C.Controle=CC.Controle) where CC.FilialLancamento=:F "
                           "and CC.CodigoDoErroCCe=:Codigo order by CC.Controle, CC.Lote"),
            {parametroDoEnviador("F", filial), parametroDoEnviador("Codigo", QLatin1String(CodigoDaCartaAguardando))});
        if (cartas.rows.isEmpty())
            return;
        std::unique_ptr<ComponenteDoServidor> k;
        try {
            k = componenteDaFilial(c, filial, QStringLiteral("confirmacao"));
        } catch (const std::exception &e) {
            // Without a usable certificate the letters are left as they are, and the next cycle
            // looks at them again. Here the reason goes to the log alone.
            qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "- cartas de correção aguardando:" << textoDoErroDoEnviador(e);
            return;
        }
        for (const data::Row &l : cartas.rows) {
            if (parando())
                break;
            const QString controle = l.value(0).toString().trimmed(), lote = l.value(1).toString().trimmed(),
                          dacte = l.value(2).toString().trimmed();
            try {
                QString retorno;
                k->cte.ConsultarCTe(dacte, retorno);
                // A CT-e can have several correction letters, all of event type "110110". The
                // sequence picks this one; without it, the event of an earlier letter could
                // confirm a later one.
                const QString evento = eventoRegistradoNaSituacao(retorno, dacte, QStringLiteral("110110"), sequenciaDaCarta(lote));
                const SituacaoDoCTe situacao = situacaoDoCTe(retorno);
                db::Transaction tx(c);
                if (!evento.isEmpty()) {
                    registraRetornoDaCarta(c, filial, controle, lote, evento, true);
                    ++r.cartasConfirmadas;
                } else if (situacao.lida && (situacao.cStat == QLatin1String("100") || situacao.cStat == QLatin1String("101")
                                             || situacao.cStat == QLatin1String("110") || situacao.cStat == QLatin1String("217"))) {
                    // "101" counts as a clear answer here, unlike for a cancellation: a cancelled
                    // CT-e can still show that this letter was not registered. The update takes
                    // effect only while the letter has the waiting code.
                    c.exec(QStringLiteral("Update ConhecimentoCartaDeCorrecao set CodigoDoErroCCe='000' where FilialLancamento=:F "
                                          "and Controle=:C and Lote=:L and CodigoDoErroCCe=:Codigo"),
                           {parametroDoEnviador("F", filial), parametroDoEnviador("C", controle), parametroDoEnviador("L", lote),
                            parametroDoEnviador("Codigo", QLatin1String(CodigoDaCartaAguardando))});
                    invoices::server::RegistraHistoricoDoConhecimento(
                        c, filial, controle, filial, QStringLiteral("SERVIDOR"),
                        QString::fromUtf8("Carta de Correção %1 informada pela estação não confirmada pelo SEFAZ: %2 - %3")
                            .arg(lote, situacao.cStat, situacao.xMotivo)
                            .left(250),
                        agora());
                    ++r.cartasRecusadas;
                } else {
                    // Thrown before the commit and caught just below, so the letter keeps its
                    // waiting code and the loop goes on with the next one.
                    throw FalhaDoEnvio(situacao.lida ? situacao.cStat + QStringLiteral(" - ") + situacao.xMotivo
                                                     : QString::fromUtf8("Resposta do SEFAZ ilegível à consulta do CT-e."));
                }
                tx.commit();
            } catch (const std::exception &e) {
                ++r.falhas;
                qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "conhecimento" << controle << "carta" << lote
                                                     << "aguarda confirmação:" << textoDoErroDoEnviador(e);
            }
        }
    }

    // ---- the cycle ---------------------------------------------------------------------------

    ResumoDoCiclo ciclo()
    {
        // Held to the end of the cycle. A cycle started by hand and one started by the job
        // therefore run one after the other, and so does confirmaAgora.
        std::lock_guard umPorVez(cicloMutex);
        ResumoDoCiclo r;
        db::ConnectionHandle c = banco.acquire();
        QStringList filiais;
        // Lists the branches that have any kind of work. The conditions mirror those of the steps
        // below, so a new kind of work needs its condition here as well, or a branch with nothing
        // else to do would not be visited.
        for (const data::Row &l :
             c->query(QStringLiteral("Select distinct FilialLancamento from CONHECIMENTO where CodigoDoErroCte in ('ENV','CAN') "
                                     "or (CodigoDoErroCte in ('103','105') and DataEnvioRemotoCte is not Null and NumeroDoRecibo is not Null) "
                                     "or (CodigoDoErroCte='100' and DescricaoDoErroCte=:Aguardando) "
                                     "or FilialLancamento in (Select FilialLancamento from ConhecimentoCartaDeCorrecao where CodigoDoErroCCe=:Carta) "
                                     "order by FilialLancamento"),
                      aguardando() + Params{parametroDoEnviador("Carta", QLatin1String(CodigoDaCartaAguardando))})
                 .rows)
            filiais << l.value(0).toString().trimmed();
        for (const QString &filial : filiais) {
            if (parando())
                break;
            // An exception that gets out of one step skips the branch's remaining steps, but the
            // other branches still have their turn.
            try {
                enviaFilial(*c, filial, r);
                cancelaFilial(*c, filial, r);
                confirmaCancelamentos(*c, filial, r);
                confirmaCartas(*c, filial, r);
            } catch (const std::exception &e) {
                qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: filial" << filial << "-" << textoDoErroDoEnviador(e);
            }
        }
        if (parando()) {
            // what this server held goes back to the queue at once, not after the claim's limit
            try {
                // Clears the claim and leaves attempt counts and pauses alone, so bills that
                // failed before keep waiting. If the statement itself fails, the claims run out at
                // their limit.
                c->exec(QStringLiteral("Update CONHECIMENTO set EnvioReservadoPor=Null, EnvioReservadoEm=Null where EnvioReservadoPor=:Dono"),
                        {parametroDoEnviador("Dono", opcoes.dono)});
            } catch (const std::exception &) {
            }
        }
        return r;
    }
};

namespace {

// One line of what a cycle did; empty when it found nothing to do.
QString resumoDoCicloParaOLog(const ResumoDoCiclo &r)
{
    QStringList partes;
    // Counts of zero are dropped. Two batches, 30 authorised and one failure read "2 lote(s)
    // enviado(s), 30 autorizado(s), 1 falha(s)".
    const auto conta = [&](int n, const char *texto) {
        if (n > 0)
            partes << QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(texto));
    };
    conta(r.lotes.size(), "lote(s) enviado(s)");
    conta(r.autorizados, "autorizado(s)");
    conta(r.rejeitados, "rejeitado(s)");
    conta(r.emProcessamento, "em processamento");
    conta(r.recusadosNaVerificacao, "recusado(s) na verificação");
    conta(r.falhas, "falha(s)");
    conta(r.cancelados, "cancelado(s)");
    conta(r.cancelamentosRecusados, "cancelamento(s) recusado(s)");
    conta(r.cancelamentosImpedidos, "cancelamento(s) impedido(s)");
    conta(r.cartasConfirmadas, "carta(s) confirmada(s)");
    conta(r.cartasRecusadas, "carta(s) recusada(s)");
    return partes.join(QStringLiteral(", "));
}

} // namespace

// Prepares the state; no thread or job exists until start() is called.
EnviadorDeCTe::EnviadorDeCTe(db::Database &banco, const appserver::ServerClock &relogio, OpcoesDoEnviador opcoes)
    : d(std::make_unique<Impl>(banco, relogio, std::move(opcoes)))
{
}

// The job's function uses this object, so the job has to be stopped before the members are
// destroyed.
EnviadorDeCTe::~EnviadorDeCTe() { stop(); }

const QString &EnviadorDeCTe::dono() const { return d->opcoes.dono; }

// Runs a cycle on the calling thread, whether or not the job was started, and first waits for a
// cycle already under way.
ResumoDoCiclo EnviadorDeCTe::cicloAgora() { return d->ciclo(); }

// Takes the steps that ask SEFAZ for answers, for a single branch; nothing is sent and no
// cancellation is requested. It shares the cycle's mutex, so it can wait for as long as a running
// cycle takes.
ResumoDoCiclo EnviadorDeCTe::confirmaAgora(const QString &filial)
{
    std::lock_guard umPorVez(d->cicloMutex);
    ResumoDoCiclo r;
    db::ConnectionHandle c = d->banco.acquire();
    d->consultaOsDevidos(*c, filial.trimmed(), r);
    d->confirmaCancelamentos(*c, filial.trimmed(), r);
    d->confirmaCartas(*c, filial.trimmed(), r);
    return r;
}

void EnviadorDeCTe::start()
{
    std::lock_guard lock(d->mutex);
    // A second call finds the job and does nothing.
    if (d->trabalho)
        return;
    // Cleared so that the sender can be started again after a stop; with the flag still set, a
    // cycle would end before its first branch.
    d->parar = false;
    qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: envio pelo servidor iniciado como" << d->opcoes.dono;
    // The connection the job offers is not used, since ciclo() acquires its own.
    d->trabalho = std::make_unique<appserver::PeriodicJob>(
        d->banco, QStringLiteral("cv.cte.enviador"), d->opcoes.intervaloMs, lcEnviadorDeCTe, [this](db::Connection &) {
            // Caught here so that a failed cycle is logged under the sender's name and does not
            // escape into the job.
            try {
                return resumoDoCicloParaOLog(d->ciclo());
            } catch (const std::exception &e) {
                qCWarning(lcEnviadorDeCTe).noquote() << "CT-e: ciclo de envio falhou:" << textoDoErroDoEnviador(e);
            }
            return QString();
        });
    d->trabalho->start();
}

void EnviadorDeCTe::stop()
{
    std::unique_ptr<appserver::PeriodicJob> trabalho;
    {
        std::lock_guard lock(d->mutex);
        // The flag is set even when no job runs, so a cycle that was started by hand ends early as
        // well.
        d->parar = true;
        trabalho = std::move(d->trabalho);
    }
    // Wakes a cycle that is in the pause before a receipt query, which would otherwise sit out its
    // time.
    d->cv.notify_all();
    if (!trabalho)
        return;
    // Called without the mutex. The running cycle needs that mutex in parando() and espera() to
    // read the flag, so holding it here would keep the cycle from noticing the stop.
    trabalho->stop();
    qCInfo(lcEnviadorDeCTe).noquote() << "CT-e: envio pelo servidor parado";
}

// Counts the queue by branch. The last number overlaps the first two, since a claimed bill is
// still "ENV" or "CAN": with three "ENV", one of them claimed, and two at "103", a branch shows 3
// to send, 0 to cancel and 3 in process. Claims count from the limit onward (">="), the
// counterpart of the "<" in reserva.
QList<FilaDaFilial> filaDoEnvio(db::Connection &c, const QDateTime &agora, int validadeDaReservaSegundos)
{
    const data::DataPacket p = c.query(
        QStringLiteral("Select FilialLancamento, Sum(case when CodigoDoErroCte='ENV' then 1 else 0 end), "
                       "Sum(case when CodigoDoErroCte='CAN' then 1 else 0 end), "
                       "Sum(case when (CodigoDoErroCte in ('ENV','CAN') and EnvioReservadoPor is not Null and EnvioReservadoEm>=:Expira) "
                       "or CodigoDoErroCte in ('103','105') then 1 else 0 end) "
                       "from CONHECIMENTO where CodigoDoErroCte in ('ENV','CAN') "
                       "or (CodigoDoErroCte in ('103','105') and DataEnvioRemotoCte is not Null and NumeroDoRecibo is not Null) "
                       "group by FilialLancamento order by FilialLancamento"),
        {parametroDoEnviador("Expira", agora.addSecs(-qint64(validadeDaReservaSegundos)), FieldType::DateTime)});
    QList<FilaDaFilial> fila;
    for (const data::Row &l : p.rows)
        fila << FilaDaFilial{l.value(0).toString().trimmed(), l.value(1).toInt(), l.value(2).toInt(), l.value(3).toInt()};
    return fila;
}

} // namespace cv::cte::server

namespace {

using namespace cv;

// FilaDoEnvioCTe([branch]): the server sender's queue per branch as a data packet (Filial,
// Enviar, Cancelar, EmProcesso); with a branch, that branch's row only (none when it has no
// queue). Counts only: no bill data leaves here.
QVariant filaDoEnvioCTe(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // No argument and a blank one both mean all branches.
    const QString so = a.size() > 0 ? a.text(0).trimmed() : QString();
    data::DataPacket p;
    auto campo = [](const char *nome, data::FieldType tipo, int tamanho) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tamanho;
        return f;
    };
    p.fields = {campo("Filial", data::FieldType::String, 2), campo("Enviar", data::FieldType::Integer, 0),
                campo("Cancelar", data::FieldType::Integer, 0), campo("EmProcesso", data::FieldType::Integer, 0)};
    // No claim validity is passed, so the default in the declaration of filaDoEnvio applies. The
    // branch filter works on the result, which has one row per branch.
    for (const cte::server::FilaDaFilial &f : cte::server::filaDoEnvio(ctx.readDb(), ctx.clock().now()))
        if (so.isEmpty() || f.filial == so)
            p.rows << data::Row{f.filial, f.enviar, f.cancelar, f.emProcesso};
    return QVariant::fromValue(p);
}

// The queue query is registered in either case, while the sender is added only with a database, as
// it has nothing to work on without one. The server shares ownership of the sender through the
// pointer.
void registraEnviadorDeCTe(appserver::Server &server, appserver::DbService *database)
{
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("FilaDoEnvioCTe"),
                         appserver::MethodRight::menu(QStringList(cte::server::telasDoCTe()) << QStringLiteral("Form_ImpressaoCTe")),
                         filaDoEnvioCTe);
    if (database)
        server.addBackgroundWork(std::make_shared<cte::server::EnviadorDeCTe>(database->database(), server.clock()));
}

} // namespace

CV_SERVER_MODULE(cte_enviador, registraEnviadorDeCTe)
