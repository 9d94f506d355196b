// The manifest by sector on the server.

#include "manifests/server/ManifestoPorGrupo.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/server/ServidorViagem.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::manifests::server {

namespace {

// Trims the value, so padded codes from the workstation compare equal to the stored ones.
data::Param pmg(const char *nome, const QString &v) { return data::Param{QLatin1String(nome), v.trimmed()}; }

constexpr auto VeiculoDoManifestoGrupo = "Select Count(*) from Veiculo where Placa=:Placa";
constexpr auto FilialDoManifestoGrupo = "Select Count(*) from Filial where Filial=:Filial";
// Finds the manifest by branch and number alone, since the caller knows neither trip nor series;
// both come back in the row. The columns are read by position in incluirCnhManifesto, so their
// order matters.
constexpr auto ManifestoDoGrupo =
    "Select Man.NumeroDaViagem, Man.Serie, Man.FilialDestino, Man.CodigoDoErroMDFe, Via.Situacao from ViagemManifesto Man, "
    "Viagem Via where Man.Filial=:Filial and Man.Manifesto=:Manifesto and Via.Filial=Man.Filial and "
    "Via.NumeroDaViagem=Man.NumeroDaViagem";
// Columns are read by position: current branch, destination, boarding situation.
constexpr auto EmbarqueDoGrupo =
    "Select FilialAtual, FilialDestino, Situacao from ConhecimentoAEmbarcar where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";

} // namespace

// Checks the vehicle and the destination first, then creates the trip and its manifest together
// through geraViagemComManifesto, handing back only the manifest number. Runs on the caller's
// connection and opens no transaction itself.
QString novoManifestoGrupo(db::Connection &c, const QString &filial, const QString &placa, const QString &filialDestino,
                           const QString &usuario, const QDateTime &agora, const QString &serie)
{
    if (c.scalar(QString::fromUtf8(VeiculoDoManifestoGrupo), {pmg("Placa", placa)}).toInt() == 0)
        throw data::RemoteError(QStringLiteral("check"), QString::fromUtf8("Veículo não Cadastrado"));
    // The blank and same-branch tests come first, sparing the query: a manifest from a branch to
    // itself is refused even though that branch is registered.
    if (filialDestino.trimmed().isEmpty() || filialDestino.trimmed() == filial.trimmed()
        || c.scalar(QString::fromUtf8(FilialDoManifestoGrupo), {pmg("Filial", filialDestino)}).toInt() == 0)
        throw data::RemoteError(QStringLiteral("check"), QString::fromUtf8("Filial de Destino não Cadastrada"));
    return geraViagemComManifesto(c, filial, placa, filialDestino, usuario, agora, serie).manifesto;
}

// Two kinds of refusal: an exception when the manifest itself is unknown or closed to new bills,
// so going on with other bills is pointless, and false when just this bill cannot board, so the
// caller may continue with the next.
bool incluirCnhManifesto(db::Connection &c, const QString &filial, const QString &manifesto, const QString &controle,
                         const QString &filialLancamento, const QString &usuario)
{
    const data::DataPacket m =
        c.query(QString::fromUtf8(ManifestoDoGrupo), {pmg("Filial", filial), pmg("Manifesto", manifesto)});
    if (m.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Manifesto não cadastrado!"));
    const auto &r = m.rows.first();
    const QString numeroDaViagem = r.value(0).toString().trimmed(), serie = r.value(1).toString().trimmed(),
                  destino = r.value(2).toString().trimmed();
    const auto viagem = situacaoDaViagem(r.value(4).toString());
    // The manifest is closed either by the state of its MDF-e, judged from CodigoDoErroMDFe, or by
    // its trip being cancelled or already received.
    if (mdfeVinculaOManifesto(r.value(3).toString().trimmed())
        || viagem == SituacaoDaViagem::Cancelado || viagem == SituacaoDaViagem::ViagemRecebida)
        throw data::RemoteError(QStringLiteral("denied"),
                                QString::fromUtf8("Manifesto %1 não aceita mais Conhecimentos").arg(manifesto.trimmed()));
    const data::DataPacket e = c.query(QString::fromUtf8(EmbarqueDoGrupo),
                                       {pmg("FilialLancamento", filialLancamento), pmg("Controle", controle)});
    // No boarding row means the bill is not waiting anywhere.
    if (e.rows.isEmpty())
        return false;
    const auto &emb = e.rows.first();
    const QString destinoDoCnh = emb.value(1).toString().trimmed();
    // The bill must be at this branch, awaiting boarding, and bound for the manifest's destination
    // or for "FR". For a manifest to branch "B2", bills bound for "B2" and "FR" pass and one bound
    // for "B3" returns false.
    if (emb.value(0).toString().trimmed() != filial.trimmed()
        || situacaoDeEmbarque(emb.value(2).toString()) != SituacaoDeEmbarque::AguardandoEmbarque
        || (destinoDoCnh != destino && destinoDoCnh != QLatin1String("FR")))
        return false;
    // the boarding update itself is conditional: a bill taken by another session since the read
    // above is refused here and nothing is written
    return incluiConhecimentoNoManifesto(c, filial, numeroDaViagem, serie, manifesto, filialLancamento, controle, usuario)
        .isEmpty();
}

} // namespace cv::manifests::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;

// The branch the workstation sends must be the session's: a manifest is made and filled only
// at the user's own branch.
QString filialDaSessaoDoGrupo(CallContext &ctx, CallArgs &a)
{
    const QString filial = ctx.session().user().branch;
    if (a.text(0).trimmed() != filial)
        throw cv::data::RemoteError(QStringLiteral("denied"), QString::fromUtf8("Manifesto de outra Filial"));
    return filial;
}

// NovoManifestoGrupo(Filial, Placa, FilialDestino): the new manifest's number.
QVariant novoManifestoGrupoRemoto(CallContext &ctx, CallArgs &a)
{
    const QString filial = filialDaSessaoDoGrupo(ctx, a);
    return cv::manifests::server::novoManifestoGrupo(ctx.db(), filial, a.text(1), a.text(2), ctx.session().user().login,
                                                     ctx.clock().now());
}

// IncluirCnhManifesto(Filial, Manifesto, Controle, FilialLancamento, FilialDestino): true when
// the bill went on the manifest. The destination sent is not used: the stored manifest's holds.
QVariant incluirCnhManifestoRemoto(CallContext &ctx, CallArgs &a)
{
    const QString filial = filialDaSessaoDoGrupo(ctx, a);
    return cv::manifests::server::incluirCnhManifesto(ctx.db(), filial, a.text(1), a.text(2), a.text(3),
                                                      ctx.session().user().login);
}

// DataSetProvider_ManifestoGrupo: one shipper's bills waiting at a branch for a destination (or
// "FR") in a series (or "RET"), by the client's sector. The statement is the server's: the
// workstation sends only its values.
cv::db::ProviderDef provedorDoManifestoGrupo()
{
    cv::db::ProviderDef def;
    def.name = QStringLiteral("DataSetProvider_ManifestoGrupo");
    def.sql = QStringLiteral(
        "Select Cnh.ValorDaNota, Cnh.Peso, Cnh.FreteTotal, Cnh.SetorDoCliente, Cnh.Controle, Cnh.FilialLancamento From "
        "CONHECIMENTOAEMBARCAR CAEmb, CONHECIMENTO Cnh Where (CAEmb.FilialAtual=:P0 and (CAEmb.FilialDestino=:P1 or "
        "CAEmb.FilialDestino=:P2) and CAEmb.Situacao=:P3) and (Cnh.FilialLancamento=CAEmb.FilialLancamento and "
        "Cnh.Controle=CAEmb.Controle) and (Cnh.SerieDoConhecimento = :P4 or Cnh.SerieDoConhecimento = :P5) and "
        "(Cnh.CnpjRemetente=:P6) Order By Cnh.SetorDoCliente, Cnh.FilialLancamento, Cnh.Controle");
    def.readOnly = true;
    return def;
}

// DataSetProvider_RomaneioPorGrupo: the bills waiting at a branch for elsewhere, and those
// bound "FR", with their routing group, their sector and the sector's place in the group. The
// bill names its group by the group's key; the sector is found by its type, city and code.
cv::db::ProviderDef provedorDoRomaneioPorGrupo()
{
    cv::db::ProviderDef def;
    def.name = QStringLiteral("DataSetProvider_RomaneioPorGrupo");
    def.sql = QStringLiteral(
        "Select Cnh.FilialDestino, Cnh.CnpjDestinatario, Cnh.DataDeEmissao, Cnh.ValorDaNota, Cnh.Peso, Cnh.FreteTotal, "
        "Cnh.LocalDeEntrega, Cnh.TipoDeSetor, Cnh.CodigoDaCidade, Cnh.CodigoDoSetor, Cnh.FilialGrupo, Cnh.Grupo, "
        "Gru.OrdemDoGrupo, Gru.NomeDoGrupo, GruSt.OrdemDoSetor, St.Bairro, Cnh.Controle, Cnh.FilialLancamento "
        "From CONHECIMENTOAEMBARCAR CAEmb "
        "inner join CONHECIMENTO Cnh on (CAEmb.FilialLancamento=Cnh.FilialLancamento and CAEmb.Controle=Cnh.Controle) "
        "inner join GRUPO Gru on (Cnh.FilialGrupo=Gru.Filial and Cnh.Grupo=Gru.ChaveDoGrupo) "
        "inner join SETOR St on (Cnh.TipoDeSetor=St.TipoDeSetor and Cnh.CodigoDaCidade=St.CodigoDaCidade and "
        "Cnh.CodigoDoSetor=St.CodigoDoSetor) "
        "left outer join GRUPOSETOR GruSt on (GruSt.Filial=Cnh.FilialGrupo and GruSt.ChaveDoGrupo=Cnh.Grupo and "
        "GruSt.ChaveDoSetor=St.ChaveDoSetor) "
        "Where ((CAEmb.FilialAtual=:P0 and CAEmb.FilialDestino <> :P1 and CAEmb.Situacao=:P3) or "
        "(CAEmb.FilialAtual=:P2 and CAEmb.FilialDestino = :P4))");
    def.readOnly = true;
    return def;
}

// Registers the two methods even without a database service; the providers, menu rows and demo
// data need one and are skipped then.
void registraManifestoPorGrupo(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    // Both methods share one right, tied to the menu row of the manifest screen, so a user without
    // that row can call neither.
    const auto tela = MethodRight::menu({QLatin1String(cv::manifests::server::TelaDoManifestoPorGrupo)});
    server.methods().add(operacional, QStringLiteral("NovoManifestoGrupo"), tela, novoManifestoGrupoRemoto);
    server.methods().add(operacional, QStringLiteral("IncluirCnhManifesto"), tela, incluirCnhManifestoRemoto);
    if (!database)
        return;
    database->providers(operacional).add(provedorDoManifestoGrupo());
    database->providers(operacional).add(provedorDoRomaneioPorGrupo());
    auto c = database->database().acquire();
    cv::db::Transaction tx(*c);
    // Both rows hang under menu "1220". The seeding has its own transaction, committed before the
    // demo check, so it takes effect on every database.
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1580", "1220", "Geração de Romaneio de Viagem por Grupo/Setor", "122.007", "Form_GeracaoDeRomaneioPorGrupo"},
        {"1581", "1220", "Geração de Manifesto de Viagem por Grupo/Setor", "122.008", "Form_GeracaoDeManifestoPorGrupo"},
    });
    tx.commit();
    if (!cv::db::isDemoDatabase(*c))
        return;
    // the demo company's bills are of the single series
    cv::db::Transaction demo(*c);
    const auto l = [](const char *t) { return QString::fromUtf8(t); };
    // Sequencia is the key tested: if a row with 1 exists nothing is inserted, which lets this run
    // at every server start.
    cv::db::insertIfMissing(*c, l("ConhecimentoSerie"), {l("Sequencia")}, {l("Sequencia"), l("SerieDoConhecimento"), l("Cnpj"), l("Descricao")},
                            {1, l("UNI"), QString(), l("SERIE UNICA")});
    demo.commit();
}

} // namespace

CV_SERVER_MODULE(manifests_por_grupo, registraManifestoPorGrupo)
