// The server part of the romaneios.

#include "manifests/server/ServidorRomaneio.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "manifests/ConsultasDoRomaneio.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/RegrasDoRomaneio.h"
#include "manifests/server/ServidorViagem.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::manifests::server {

namespace {

using data::Param;
using data::Params;
using data::UpdateKind;

QString sqlRomaneio(const char *t) { return QString::fromUtf8(t); }
Param pr(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// The name is matched without regard to case. A column that is missing from the row, null or blank
// comes back as the same empty text, so a caller cannot tell these apart.
QString textoRomaneio(const Params &valores, const char *coluna)
{
    for (const Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value.toString().trimmed();
    return {};
}

// Changes a column the row already carries and adds none: when the name is not found, nothing
// happens and no error is raised. The stamps in segueCabecalho therefore take effect only on
// columns present in the row.
void defineRomaneio(Params &valores, const char *coluna, const QVariant &v)
{
    for (Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = v;
            return;
        }
}

// Works on a new header row in place: what is set in v here is what the row carries on with. The
// text returned is the refusal shown to the user, and an empty text lets the row through. Changed
// and deleted headers pass untouched, so a number once given is not counted again.
QString segueCabecalho(db::Connection &c, UpdateKind kind, Params &v, const db::ProviderWriter &w)
{
    if (kind != UpdateKind::Insert)
        return {};
    // The series is part of the counter's name, so it is required before any number is taken. A
    // blank one is refused while the counter is still untouched.
    const QString serie = textoRomaneio(v, "Serie");
    if (serie.isEmpty())
        return QString::fromUtf8("Informe a Série do Romaneio");
    // the workstation's number (its clock's digits) is only a placeholder
    const qint64 n = db::nextNumber(c, QStringLiteral("Romaneio.Romaneio.%1.%2").arg(w.branch, serie));
    // The counter above was chosen by w.branch, so the row must carry that same branch. With
    // another value here, the number would belong to one branch's sequence and the row to
    // another's.
    defineRomaneio(v, "Filial", w.branch);
    // Pads with zeros to eight digits: 57 becomes "00000057". The width is a minimum, so a longer
    // number would be kept whole, not cut.
    defineRomaneio(v, "Romaneio", QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')));
    if (w.now.isValid())
        defineRomaneio(v, "Data", w.now);
    // A situation of blanks counts as missing and becomes SituacaoRomaneioAberto. Any other text
    // the workstation sent is kept as it came.
    if (textoRomaneio(v, "SituacaoDoRomaneio").isEmpty())
        defineRomaneio(v, "SituacaoDoRomaneio", QLatin1String(SituacaoRomaneioAberto));
    return {};
}

// Keeps the bill's boarding mark in step with a row of the romaneio: a deleted row releases the
// bill and an inserted row claims it. A modified row returns early and leaves the marks alone. The
// bill is named by FilialLancamento and Controle, the romaneio by Filial, Serie and Romaneio.
QString segueLinha(db::Connection &c, UpdateKind kind, Params &v)
{
    const Params chave{pr("FilialLancamento", textoRomaneio(v, "FilialLancamento")), pr("Controle", textoRomaneio(v, "Controle"))};
    const QString filial = textoRomaneio(v, "Filial"), serie = textoRomaneio(v, "Serie"), romaneio = textoRomaneio(v, "Romaneio");
    if (kind == UpdateKind::Delete) {
        Params p = chave;
        // The romaneio's key goes along with the bill's, so that a mark which meanwhile names
        // another romaneio is not cleared. The row's Romaneio is passed as Numero here and in
        // MarcaNoRomaneio, while TiraDoOutroRomaneio takes its number as Romaneio.
        p << pr("Filial", filial) << pr("Serie", serie) << pr("Numero", romaneio);
        c.exec(sqlRomaneio(consulta::LimpaMarcaDoRomaneio), p);
        return {};
    }
    if (kind != UpdateKind::Insert)
        return {};
    // two romaneios taking one bill at once queue here
    db::lockRow(c, QStringLiteral("ConhecimentoAEmbarcar"), chave);
    // Read after the lock on purpose. Read before it, the mark could be out of date by the time
    // this session gets its turn, and the bill would be taken off a romaneio that no longer holds
    // it.
    const data::DataPacket marca = c.query(sqlRomaneio(consulta::MarcaDoRomaneio), chave);
    if (marca.rows.isEmpty())
        return QString::fromUtf8("Conhecimento %1-%2 não está Disponível para Embarque")
            .arg(chave[0].value.toString(), chave[1].value.toString());
    // The fields are filled by position (situation, branch, series, number), so the column order
    // of MarcaDoRomaneio has to stay the same as here.
    EmbarqueDoConhecimento e;
    e.situacao = marca.rows.first().value(0).toString().trimmed();
    e.filial = marca.rows.first().value(1).toString().trimmed();
    e.serie = marca.rows.first().value(2).toString().trimmed();
    e.numero = marca.rows.first().value(3).toString().trimmed();
    // These two refusals come before the transfer below because, for a bill on a trip or in
    // delivery, the branch, series and number read above name a manifest or a delivery list and
    // not a romaneio.
    const auto situacao = situacaoDeEmbarque(e.situacao);
    if (situacao == SituacaoDeEmbarque::EmViagem)
        return mensagemEmViagem(e);
    if (situacao == SituacaoDeEmbarque::EmEntrega)
        return mensagemEmEntrega(e);
    // An empty number means that no romaneio holds the bill. If the mark names 00000012 and this
    // row belongs to 00000015 of the same series, the bill is first taken off 00000012. When the
    // mark already names this romaneio the removal is skipped, as it would hit the romaneio being
    // written.
    if (!e.numero.isEmpty() && !(e.filial == filial && e.serie == serie && e.numero == romaneio)) {
        Params fora = chave;
        fora << pr("Filial", e.filial) << pr("Serie", e.serie) << pr("Romaneio", e.numero);
        c.exec(sqlRomaneio(consulta::TiraDoOutroRomaneio), fora);
    }
    Params p{pr("Filial", filial), pr("Serie", serie), pr("Numero", romaneio)};
    p += chave;
    c.exec(sqlRomaneio(consulta::MarcaNoRomaneio), p);
    return {};
}

// A romaneio is kept at its own branch: rows of another branch are not written, nor bill rows
// sent under a header of another branch.
void somenteDaFilial(const data::Delta &delta, const db::ProviderWriter &w)
{
    // Throws, so the check ends at the first foreign row and the packet is refused as a whole.
    const auto recusa = [] { throw data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Romaneio de outra Filial")); };
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("Romaneio"), QStringLiteral("Filial"))) {
        if (r.kind == UpdateKind::Insert)
            continue;   // stamped with the session's branch
        // A header that does not carry its branch cannot be shown to be local and is refused. The
        // new value is compared only when there is one: at branch 01, a change that leaves Filial
        // alone passes, and one that moves it from 01 to 02 is refused.
        if (!r.carried || r.before.toString().trimmed() != w.branch
            || (r.kind == UpdateKind::Modify && r.after.isValid() && r.after.toString().trimmed() != w.branch))
            recusa();
    }
    // Inserted bill rows get no exemption here, unlike inserted headers: segueLinha does not set
    // their Filial but uses it as it stands to mark the bill.
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("RomaneioMovimento"), QStringLiteral("Filial"))) {
        // A new row has just its new value to compare. For a changed or deleted row, the branch it
        // had before decides.
        const QVariant filial = r.kind == UpdateKind::Insert ? r.after : r.before;
        if (!r.carried || filial.toString().trimmed() != w.branch)
            recusa();
    }
}

} // namespace

// This list is the write right of providerDeRomaneio. The load screen comes from a shared constant
// because GerarViagemManifesto is granted to that screen alone.
QStringList telasDoRomaneio()
{
    return {QStringLiteral("Form_RomaneioDeViagem"), QLatin1String(TelaDoRomaneioDeCarga),
            QStringLiteral("Form_GeracaoDeRomaneioPorGrupo")};
}

db::ProviderDef providerDeRomaneio()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderRomaneio);
    // each screen sends its own statement (number, period, open ones, the empty packet)
    def.allowCommandText = true;
    // All three columns are needed to tie the bill rows to their header. Numbers are counted per
    // branch and series, so 00000001 can exist once in each series of each branch.
    def.details = {db::DetailDef{QLatin1String(MovimentoDoRomaneio), sqlRomaneio(consulta::MovimentoDoRomaneio),
                                 {{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                  {QStringLiteral("Serie"), QStringLiteral("Serie")},
                                  {QStringLiteral("Romaneio"), QStringLiteral("Romaneio")}},
                                 {}}};
    // what a row shows of its bill, read with it: never required (an outer join), never stored
    const QString linha = QLatin1String(MovimentoDoRomaneio) + u'.';
    // Builds names made of the nested dataset, a dot and the column, such as
    // "SQLDataSet_RomaneioMovimento.PesoAtual". It captures linha by reference, so it must not
    // outlive this function.
    const auto exibido = [&](const char *nome, data::FieldType tipo, int tamanho) {
        data::FieldDef f;
        f.name = linha + QLatin1String(nome);
        f.type = tipo;
        f.size = tamanho;
        return f;
    };
    def.servedShape = {exibido("ConhecimentoAtual", data::FieldType::String, 12),
                       exibido("DestinatarioAtual", data::FieldType::String, 60),
                       exibido("PesoAtual", data::FieldType::Float, 0), exibido("ValorDaNotaAtual", data::FieldType::Float, 0),
                       exibido("FreteAtual", data::FieldType::Float, 0)};
    def.stamped = {{QStringLiteral("Filial"), db::StampedField::From::Branch}};
    // somenteDaFilial judges the whole packet at once, while the rule in regraDoRomaneio is handed
    // one row at a time.
    def.checkWrite = somenteDaFilial;
    def.servedRowsOnly = true;
    def.allOrNothing = true;
    def.writeMenu = telasDoRomaneio();
    return def;
}

db::TableRule regraDoRomaneio()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("Romaneio"), QStringLiteral("RomaneioMovimento")};
    regra.writers = {QLatin1String(ProviderRomaneio)};
    // Header and bill rows share this one entry point. With just two tables in the rule, whatever
    // is not a bill row is treated as a header.
    regra.follow = [](db::Connection &c, const QString &table, UpdateKind kind, Params &v, const db::ProviderWriter &w) -> QString {
        if (table.compare(QLatin1String("RomaneioMovimento"), Qt::CaseInsensitive) == 0)
            return segueLinha(c, kind, v);
        return segueCabecalho(c, kind, v, w);
    };
    return regra;
}

// Opens no transaction of its own. Everything that can be checked from the stored romaneio is
// checked before the first write, but a bill can still be refused after the trip exists. The
// caller's transaction must then be rolled back on the exception, or a trip with part of its bills
// would remain.
ViagemDoRomaneio gerarViagemManifesto(db::Connection &c, const QString &filial, const QString &serie, const QString &romaneio,
                                      const QString &usuario, const QDateTime &agora)
{
    const Params chave{pr("Filial", filial.trimmed()), pr("Serie", serie.trimmed()), pr("Romaneio", romaneio.trimmed())};
    const data::DataPacket cabecalho = c.query(sqlRomaneio(consulta::RomaneioGravado), chave);
    if (cabecalho.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Romaneio não Cadastrado!"));
    const QString destino = cabecalho.rows.first().value(0).toString().trimmed();
    const QString placa = cabecalho.rows.first().value(1).toString().trimmed();
    const data::DataPacket linhas = c.query(sqlRomaneio(consulta::ConhecimentosDoRomaneio), chave);
    if (linhas.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("check"), QString::fromUtf8("Romaneio sem Conhecimentos"));
    // One bill already on a trip refuses the whole romaneio. This also stops a second run for the
    // same romaneio, since the first run left its bills in that situation.
    for (const auto &r : linhas.rows)
        if (situacaoDeEmbarque(r.value(2).toString()) == SituacaoDeEmbarque::EmViagem)
            throw data::RemoteError(QStringLiteral("check"),
                                    QString::fromUtf8("Os Conhecimentos deste Romaneio já estão em Viagem no Manifesto Nr: %1 %2 %3")
                                        .arg(r.value(3).toString().trimmed(), r.value(5).toString().trimmed(),
                                             r.value(4).toString().trimmed()));
    if (placa.isEmpty() || placa.contains(QLatin1String("   ")))
        throw data::RemoteError(QStringLiteral("check"), QString::fromUtf8("Informe a Placa do Romaneio"));
    if (destino.isEmpty())
        throw data::RemoteError(QStringLiteral("check"), QString::fromUtf8("Informe a Filial de Destino do Romaneio"));
    // No series is passed for the manifest, and the bills below are added under SerieOrdinaria.
    // The two must agree, or the bills would be stored under a manifest key that does not exist.
    const ViagemGerada g = geraViagemComManifesto(c, filial, placa, destino, usuario, agora);
    for (const auto &r : linhas.rows) {
        // The refusal comes back as text and is turned into an exception here, so that a single
        // refused bill undoes the trip instead of being left out of it.
        const QString recusa = incluiConhecimentoNoManifesto(c, filial, g.numeroDaViagem, QLatin1String(SerieOrdinaria), g.manifesto,
                                                             r.value(0).toString(), r.value(1).toString(), usuario);
        if (!recusa.isEmpty())
            throw data::RemoteError(QStringLiteral("check"), recusa);
    }
    return {g.numeroDaViagem, g.manifesto};
}

} // namespace cv::manifests::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;

// Reads the first row only. On a packet without rows, or without the column, the result is empty
// text and no index goes out of range.
QString chaveDoPacote(const cv::data::DataPacket &p, const char *campo)
{
    for (int i = 0; i < p.fields.size(); ++i)
        if (p.fields[i].name.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return p.rows.value(0).value(i).toString().trimmed();
    return {};
}

// GerarViagemManifesto(romaneios as loaded, the current romaneio's bill rows, ""): the
// romaneio is named by its rows (or by the only header sent) and read again as stored, so
// nothing unsaved travels; it must be of the session's branch. Answers the trip's number.
QVariant gerarViagemManifestoRemoto(CallContext &ctx, CallArgs &a)
{
    // An argument that was not sent, or that is not a packet, becomes an empty packet, so the row
    // tests below cover those cases too.
    const auto pacote = [&](int i) {
        const QVariant v = a.value(i);
        return v.canConvert<cv::data::DataPacket>() ? v.value<cv::data::DataPacket>() : cv::data::DataPacket{};
    };
    // The bill rows are preferred because they belong to the current romaneio even when several
    // headers were loaded. The headers serve only when there is exactly one: with two, nothing
    // would tell which was meant.
    cv::data::DataPacket fonte = pacote(1);
    if (fonte.rows.isEmpty()) {
        fonte = pacote(0);
        if (fonte.rows.size() != 1)
            throw cv::data::RemoteError(QStringLiteral("check"), QString::fromUtf8("Romaneio sem Conhecimentos"));
    }
    const cv::appserver::UserIdentity u = ctx.session().user();
    const QString filial = chaveDoPacote(fonte, "Filial");
    // The branch read from the packet is compared with the session's before anything is looked up.
    // A packet with no Filial column gives empty text, which does not match a session that has a
    // branch.
    if (filial != u.branch)
        throw cv::data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Romaneio de outra Filial"));
    const auto g = cv::manifests::server::gerarViagemManifesto(ctx.db(), filial, chaveDoPacote(fonte, "Serie"),
                                                               chaveDoPacote(fonte, "Romaneio"), u.login, ctx.clock().now());
    return g.numeroDaViagem;
}

// The remote method is registered even without a database service. The provider, the table rule
// and the menu rows need one and are skipped when it is null.
void registraServidorRomaneio(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::manifests::server;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("GerarViagemManifesto"),
                         cv::appserver::MethodRight::menu({QLatin1String(TelaDoRomaneioDeCarga)}), gerarViagemManifestoRemoto);
    if (!database)
        return;
    database->providers(operacional).add(providerDeRomaneio());
    database->addTableRule(regraDoRomaneio());
    auto c = database->database().acquire();
    {
        // This transaction has a block of its own so that it is finished before the demo one
        // starts on the same connection. The menu rows are committed whether or not the database
        // is a demo.
        cv::db::Transaction tx(*c);
        cv::registers::server::SemeiaMenuOperacional(*c, {
            {"1570", "1220", "Romaneio de Viagem", "122.005", "Form_RomaneioDeViagem"},
            {"1571", "1220", "Emissão de Romaneio de Carga", "122.006", "Form_RomaneioDeEntrega"},
        });
        tx.commit();
    }
    if (!cv::db::isDemoDatabase(*c))
        return;
    // the demo branches number their trip romaneios in a series of their own
    cv::db::Transaction tx(*c);
    const auto l = [](const char *t) { return QString::fromUtf8(t); };
    // The first column list is the key looked up, so a restart adds no second row. The values
    // follow the order of the second list, where Serie comes before TipoDeFormulario: "ROM" is the
    // series and the text after it the form type.
    for (const char *filial : {"01", "02"})
        cv::db::insertIfMissing(*c, l("FormularioSerieFilial"), {l("Filial"), l("TipoDeFormulario"), l("Serie")},
                                {l("Filial"), l("Serie"), l("TipoDeFormulario"), l("CodigoDoFormulario"), l("Descricao")},
                                {l(filial), l("ROM"), l("ROMANEIO DE VIAGEM"), l("0001"), l("ROMANEIO DE VIAGEM")});
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(manifests_romaneio, registraServidorRomaneio)
