/*
 * Numbers service invoices, marks them as printed and picks the query behind the printing screen's
 * list. The remote wrappers near the end take the branch from the session, not from the caller's
 * arguments, and pass it to the functions above them. Numbering and marking both lock the invoice
 * row first and read it afterwards, so what they check cannot change under them. An invoice must
 * be numbered before it can be marked. Registration puts the three methods under one menu right
 * and, when a database is given, seeds the menu and demo rows.
 */
#include "invoices/server/NfsImprimeServidor.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "invoices/Consultas.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::invoices::server {

namespace {

namespace sqlNfs = cv::invoices::consulta::nfsimprime;
using cv::data::Param;
using cv::data::Params;

QString textoDaImpressaoNfs(const char *t) { return QString::fromUtf8(t); }
Param parNfs(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// The invoice as read under the lock, each field trimmed. The fields are filled by column position
// from the NotaDoMetodo query, so the order of its columns and of these fields must change
// together.
struct NotaDeServicoDoMetodo {
    QString filial, filialOrigem, serie, numero, situacao;
};

// The order matters as well as the names: notaDeServicoTravada takes the Controle for its error
// text from position 1.
Params chaveDaNotaDeServico(const QString &filialLancamento, const QString &controle)
{
    return {parNfs("FilialLancamento", filialLancamento.trimmed()), parNfs("Controle", controle.trimmed())};
}

// The invoice locked for the rest of the call.
NotaDeServicoDoMetodo notaDeServicoTravada(db::Connection &c, const AutorDaNotaDeServico &autor, const Params &chave)
{
    // One error serves a missing row and a row of another branch, so a caller cannot tell from the
    // answer that the other branch's invoice exists.
    const auto naoEncontrada = [&] {
        return data::RemoteError(QStringLiteral("not-found"), QStringLiteral("Este Número de controle %1 de Nota Fiscal não foi encontrada")
                                                                  .arg(chave[1].value.toString()));
    };
    // The lock comes before the query; read the other way round, the number could be filled by
    // another session between the read and the lock.
    if (db::lockRow(c, QStringLiteral("NOTAFISCALDESERVICO"), chave) == 0)
        throw naoEncontrada();
    const data::DataPacket p = c.query(textoDaImpressaoNfs(sqlNfs::NotaDoMetodo), chave);
    if (p.rows.isEmpty())
        throw naoEncontrada();
    const data::Row &r = p.rows.first();
    NotaDeServicoDoMetodo n{r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                            r.value(3).toString().trimmed(), r.value(4).toString().trimmed()};
    if (n.filial != autor.filial.trimmed())
        throw naoEncontrada();
    // An invoice without an origin branch counts as issued by its own branch. The numbering
    // counter and the duplicate check both use this value, so the fallback decides which series
    // the number belongs to.
    if (n.filialOrigem.isEmpty())
        n.filialOrigem = n.filial;
    return n;
}

} // namespace

QString mensagemNumeroExistente(const QString &numero)
{
    return QStringLiteral("Número de Nota Fiscal: ") + numero + QStringLiteral(" já existente");
}

// Gives the invoice the proposed number, or returns the one it already holds. Unlike a counter
// that hands out the next value, it takes the number from the caller and uses the counter only as
// a lower bound.
QString numeraNotaFiscalServico(db::Connection &c, const AutorDaNotaDeServico &autor, const QString &filialLancamento,
                                const QString &controle, const QString &proposto)
{
    const Params chave = chaveDaNotaDeServico(filialLancamento, controle);
    const NotaDeServicoDoMetodo nota = notaDeServicoTravada(c, autor, chave);
    // A repeated call ends here: the proposal is ignored, even an invalid one, and neither the
    // counter nor the issue date moves.
    if (!nota.numero.isEmpty())
        return nota.numero;
    const QString texto = proposto.trimmed();
    // Starting from false for blank text makes an empty proposal fail the check below, since the
    // loop would not run for it.
    bool digitos = !texto.isEmpty();
    for (QChar ch : texto)
        digitos = digitos && ch.isDigit();
    // Twelve digits at most keeps the value far inside the range of qint64.
    if (!digitos || texto.size() > 12)
        throw data::RemoteError(QStringLiteral("check"), QStringLiteral("Número de Nota Fiscal inválido: ") + texto);
    const qint64 valor = texto.toLongLong();
    // Pads to at least eight digits and drops surplus leading zeros: "123" and "000000000123" both
    // become "00000123". Longer values are not cut, so "123456789" stays as it is. The duplicate
    // check and the stored value use this one form.
    const QString numero = QStringLiteral("%1").arg(valor, 8, 10, QLatin1Char('0'));
    // the counter's row lock queues every other session numbering this series until we commit
    const QString contador = QStringLiteral("NotaFiscalDeServico.%1.%2").arg(nota.filialOrigem, nota.serie);
    const qint64 proximo = db::nextNumber(c, contador);
    const Params naSerie{parNfs("FilialOrigem", nota.filialOrigem), parNfs("SerieDaNotaFiscal", nota.serie),
                         parNfs("NotaFiscal", numero)};
    // Gaps are accepted, going back is not: if nextNumber answers 42, a proposed 41 is refused
    // while 42 and 50 pass. The query covers numbers already stored in the series that the counter
    // does not know of.
    if (valor < proximo || c.scalar(textoDaImpressaoNfs(sqlNfs::NumeroNaSerie), naSerie).toLongLong() > 0)
        throw data::RemoteError(QStringLiteral("refused"), mensagemNumeroExistente(numero));
    // The counter jumps to the number used. After 50 is accepted in the example above, the skipped
    // 43 to 49 are refused too.
    db::setLastNumber(c, contador, valor);
    // The issue date is the day of numbering, at midnight, by the server's clock.
    c.exec(textoDaImpressaoNfs(sqlNfs::GravaNumero),
           Params{parNfs("NotaFiscal", numero), parNfs("Emissao", QDateTime(autor.agora.date(), QTime(0, 0)))} + chave);
    return numero;
}

// Only the presence of a number is required; the current status is not looked at, so marking twice
// writes the same value again.
void marcaNotaServicoImpressa(db::Connection &c, const AutorDaNotaDeServico &autor, const QString &filialLancamento,
                              const QString &controle)
{
    const Params chave = chaveDaNotaDeServico(filialLancamento, controle);
    const NotaDeServicoDoMetodo nota = notaDeServicoTravada(c, autor, chave);
    if (nota.numero.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("Nota Fiscal sem número não pode ser marcada como impressa"));
    c.exec(textoDaImpressaoNfs(sqlNfs::GravaSituacao), Params{parNfs("Situacao", QLatin1String(NfsDocumentoImpresso))} + chave);
}

// Turns the screen's request into SQL and its named parameters. The first argument picks the query
// regardless of case and outer blanks; the meaning of the others depends on it. The two list
// queries always get the session's branch, and only "NOTA" reads a branch from the arguments.
SelecaoDaImpressao selecaoDaImpressao(const QStringList &a, const QString &filial)
{
    const QString tipo = a.value(0).trimmed().toUpper();
    // QStringList::value gives an empty string for a position that was not sent, so a short
    // argument list does not fail here.
    const auto arg = [&](int i) { return a.value(i).trimmed(); };
    // another branch's invoice matches nothing: the key compared with NULL
    if (tipo == QLatin1String("NOTA"))
        return {textoDaImpressaoNfs(sqlNfs::NotaDaImpressao),
                {{QStringLiteral("FilialLancamento"), arg(1) == filial.trimmed() ? arg(1) : QString()},
                 {QStringLiteral("Controle"), arg(2)}}};
    if (tipo == QLatin1String("NAOIMPRESSAS"))
        return {textoDaImpressaoNfs(sqlNfs::NaoImpressas),
                {{QStringLiteral("FilialLancamento"), filial.trimmed()}, {QStringLiteral("SerieDaNotaFiscal"), arg(1)}}};
    if (tipo == QLatin1String("REIMPRESSAO"))
        return {textoDaImpressaoNfs(sqlNfs::Reimpressao),
                {{QStringLiteral("FilialLancamento"), filial.trimmed()}, {QStringLiteral("SerieDaNotaFiscal"), arg(1)},
                 {QStringLiteral("NotaInicial"), arg(2)}, {QStringLiteral("NotaFinal"), arg(3)}}};
    throw data::RemoteError(QStringLiteral("check"), QStringLiteral("Consulta desconhecida: ") + tipo);
}

// The menu row is seeded on every database, the form rows only on a demo one. The form name in the
// menu row is the same string the remote methods use as their right, so both must be renamed
// together.
void semeiaNfsImprime(db::Connection &c)
{
    registers::server::SemeiaMenuDeDemonstracao(c, {
        {"0970", "0995", "Impressão de Nota Fiscal de Serviços", "099.005", "Form_NotaFiscalServicoImpressao"},
    });
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    const auto l = [](const char *t) { return QString::fromUtf8(t); };
    // one series per form
    for (const auto &[serie, codigo] : {std::pair{"NFS", "0001"}, {"NFSB", "0002"}, {"NFSC", "0003"}, {"NFSD", "0004"}})
        db::insertIfMissing(c, l("FormularioSerieFilial"), {l("Filial"), l("TipoDeFormulario"), l("Serie")},
                            {l("Filial"), l("Serie"), l("TipoDeFormulario"), l("CodigoDoFormulario"), l("Descricao")},
                            {l("01"), l(serie), l("NOTA FISCAL DE SERVICOS"), l(codigo), l("NOTA FISCAL DE SERVICOS")});
    tx.commit();
}

} // namespace cv::invoices::server

namespace {

using namespace cv;

invoices::server::AutorDaNotaDeServico autorDaNotaDeServico(appserver::CallContext &ctx)
{
    return {ctx.session().user().branch, ctx.clock().now()};
}

// NumeraNotaFiscalServico(FilialLancamento, Controle, var Numero)
QVariant numeraNotaFiscalServicoRemota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString numero = invoices::server::numeraNotaFiscalServico(ctx.db(), autorDaNotaDeServico(ctx), a.text(0), a.text(1), a.text(2));
    // The number goes back twice, in the caller's third argument and as the result.
    a.set(2, numero);
    return numero;
}

// ConsultaNotaServicoImpressao(tipo, ...): sets this session's invoice provider to the print's
// invoice or the screen's list (selecaoDaImpressao); the screen then opens it without SQL.
QVariant consultaNotaServicoImpressaoRemota(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    QStringList a;
    for (qsizetype i = 0; i < args.size(); ++i)
        a << args.text(i);
    // An unknown request type throws here, before setQuery, so the session's provider keeps its
    // previous query.
    const auto s = invoices::server::selecaoDaImpressao(a, ctx.session().user().branch);
    data::Params p;
    for (const auto &[nome, valor] : s.params)
        p << data::Param{nome, valor};
    ctx.providers().setQuery(QLatin1String("DataSetProvider_NotaFiscalDeServico"), s.sql, p);
    return {};
}

QVariant marcaNotaServicoImpressaRemota(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    invoices::server::marcaNotaServicoImpressa(ctx.db(), autorDaNotaDeServico(ctx), a.text(0), a.text(1));
    return {};
}

void registraServidorNfsImprime(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const auto direito = [] { return MethodRight::menu({QStringLiteral("Form_NotaFiscalServicoImpressao")}); };
    server.methods().add(operacional, QStringLiteral("NumeraNotaFiscalServico"), direito(), numeraNotaFiscalServicoRemota);
    server.methods().add(operacional, QStringLiteral("MarcaNotaServicoImpressa"), direito(), marcaNotaServicoImpressaRemota);
    server.methods().add(operacional, QStringLiteral("ConsultaNotaServicoImpressao"), direito(), consultaNotaServicoImpressaoRemota);
    // Without a database the methods stay registered and only the seeding is skipped.
    if (!database)
        return;
    auto c = database->database().acquire();
    invoices::server::semeiaNfsImprime(*c);
}

} // namespace

CV_SERVER_MODULE(invoices_servicos_impressao, registraServidorNfsImprime)
