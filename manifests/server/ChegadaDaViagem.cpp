// The trip's release, the manifests' arrival and the reopening, on the server.

#include "manifests/server/ChegadaDaViagem.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/Clock.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "manifests/ConsultasDaChegada.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <cmath>

namespace cv::manifests::server {

namespace {

using data::Param;
using data::Params;

// Statements are decoded as UTF-8, while the parameter names in the helpers below go through
// QLatin1String, so accented text belongs only in the former.
QString sqlChegada(const char *t) { return QString::fromUtf8(t); }
Param pc(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }
Param pcData(const char *nome, const QDateTime &v) { return Param{QLatin1String(nome), v, data::FieldType::DateTime}; }

// A column the packet lacks reads as a null value, just like an empty cell. Callers can therefore
// take packets with fewer columns and need no separate test for them.
QVariant celula(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QVariant() : r.value(i);
}

// Absent column, null cell and blank text all end as an empty string, which is why callers test
// only isEmpty().
QString textoDaCelula(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    return celula(p, r, campo).toString().trimmed();
}

data::RemoteError recusaDaChegada(const QString &texto) { return data::RemoteError(QStringLiteral("denied"), texto); }

// Refuses the release when the branch forces the check-list and the vehicle did not pass it for
// this trip; otherwise ties the evaluation to the trip.
void confereCheckListDaLiberacao(db::Connection &c, const QString &filial, const QString &numero, const QString &placa,
                                 const QDateTime &emissao)
{
    // Only the exact text SIM turns the check on. A branch with no value, or with any other one,
    // leaves here and its trip is released without any evaluation being read or tied.
    const QString forca = c.scalar(sqlChegada(consulta::FilialForcaCheckList), {pc("Filial", filial)}).toString().trimmed();
    if (forca != QLatin1String("SIM"))
        return;
    // One message serves four refusals: no valid issue date, no evaluation that day, a result
    // other than APROVADO, and an evaluation that could not be tied.
    const QString reprovado = QString::fromUtf8(MensagemVeiculoReprovado).arg(placa);
    if (!emissao.isValid())
        throw recusaDaChegada(reprovado);
    // the evaluation of the trip's day, whatever hour either was stamped with
    const QDateTime de(emissao.date(), QTime(0, 0));
    // The range runs from midnight to the next midnight: a trip issued on the 10th at 17:45 asks
    // from the 10th 00:00 to the 11th 00:00. Columns are read by position below (0 date, 1 trip
    // number, 2 result), so the statement must keep that order.
    const data::DataPacket avaliacoes =
        c.query(sqlChegada(consulta::AvaliacoesDoDia),
                {pc("Filial", filial), pc("Placa", placa), pcData("De", de), pcData("Ate", de.addDays(1))});
    if (avaliacoes.rows.isEmpty())
        throw recusaDaChegada(reprovado);
    // The first row is only the fallback; a row already tied to this trip replaces it. For trip 45
    // with rows tied to 44 and 45, the second is judged; with the 44 row alone, the release is
    // refused naming trip 44.
    data::Row escolhida = avaliacoes.rows.first();
    for (const data::Row &r : avaliacoes.rows)
        if (r.value(1).toString().trimmed() == numero)
            escolhida = r;
    // An empty trip number means the evaluation is still free, and one equal to this trip's is
    // accepted again.
    const QString outraViagem = escolhida.value(1).toString().trimmed();
    if (!outraViagem.isEmpty() && outraViagem != numero)
        throw recusaDaChegada(QString::fromUtf8(MensagemVeiculoEmOutraViagem).arg(outraViagem));
    if (escolhida.value(2).toString().trimmed() != QLatin1String("APROVADO"))
        throw recusaDaChegada(reprovado);
    // another release may have taken it since it was read
    const int vinculadas = c.exec(sqlChegada(consulta::VinculaAvaliacao),
                                  {pc("NumeroDaViagem", numero), pc("Filial", filial), pc("Placa", placa),
                                   pcData("Data", escolhida.value(0).toDateTime())});
    if (vinculadas == 0)
        throw recusaDaChegada(reprovado);
}

// Key pairs that tie a detail row to its manifest, shared by the product and check-list details of
// the provider. The list is built once and handed out by reference.
const QList<db::DetailDef::Link> &ligacaoDaChegada()
{
    static const QList<db::DetailDef::Link> l{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                              {QStringLiteral("NumeroDaViagem"), QStringLiteral("NumeroDaViagem")},
                                              {QStringLiteral("Serie"), QStringLiteral("Serie")},
                                              {QStringLiteral("Manifesto"), QStringLiteral("Manifesto")}};
    return l;
}

} // namespace

// Returns false when the trip is missing or not awaiting release, before anything is written; a
// refusal with a reason for the user is thrown instead. It neither begins nor commits a
// transaction itself.
bool liberarMotorista(db::Connection &c, const QString &filialDada, const QString &numeroDado, const QDateTime &agora)
{
    const QString filial = filialDada.trimmed(), numero = numeroDado.trimmed();
    const Params chave{pc("Filial", filial), pc("NumeroDaViagem", numero)};
    // Locked before the state is read, so that two releases of the same trip do not both act on
    // the same reading.
    db::lockRow(c, QStringLiteral("Viagem"), chave);
    const data::DataPacket viagem = c.query(sqlChegada(consulta::ViagemALiberar), chave);
    if (viagem.rows.isEmpty() || viagem.rows.first().value(0).toString().trimmed() != QLatin1String("AGUARDANDO LIBERACAO"))
        return false;
    const data::Row &v = viagem.rows.first();
    // Runs before the trip is updated, so a refused check-list leaves the trip's own row
    // unchanged. Columns 1 and 2 of the trip are the plate and the issue date.
    confereCheckListDaLiberacao(c, filial, numero, v.value(1).toString().trimmed(), v.value(2).toDateTime());
    // The evaluation may already be tied to the trip at this point, so a miss is thrown; returning
    // false would look like a call that ended normally.
    if (c.exec(sqlChegada(consulta::LiberaAViagem), {pc("Filial", filial), pc("NumeroDaViagem", numero), pcData("Agora", agora)}) == 0)
        throw recusaDaChegada(QStringLiteral("Viagem %1 não aguarda mais liberação").arg(numero));
    c.exec(sqlChegada(consulta::LiberaOsManifestos), chave);
    return true;
}

// Marks the manifest first, then records quantities and check-list, and closes the trip last.
// False means the manifest was not marked and nothing after it ran; bad packet contents throw once
// writing has begun.
bool receberManifesto(db::Connection &c, const QString &filialDada, const QString &numeroDado, const QString &serieDada,
                      const QString &manifestoDado, const QString &filialRecebedoraDada, const data::DataPacket &produtos,
                      const data::DataPacket &checkList, const QDateTime &agora)
{
    const QString filial = filialDada.trimmed(), numero = numeroDado.trimmed(), serie = serieDada.trimmed(),
                  manifesto = manifestoDado.trimmed(), recebedora = filialRecebedoraDada.trimmed();
    const Params viagem{pc("Filial", filial), pc("NumeroDaViagem", numero)};
    // the trip's row is the lock every move of it takes: the last two manifests received at
    // once both see the other one
    db::lockRow(c, QStringLiteral("Viagem"), viagem);
    const Params chave{pc("Filial", filial), pc("NumeroDaViagem", numero), pc("Serie", serie), pc("Manifesto", manifesto)};
    // The update doubles as the test: zero rows changed means there is no such manifest to
    // receive, and the products and check-list are left alone. An empty receiving branch stops
    // before the update is even tried.
    if (recebedora.isEmpty()
        || c.exec(sqlChegada(consulta::RecebeOManifesto), chave + Params{pcData("Agora", agora), pc("FilialRecebedora", recebedora)})
               == 0)
        return false;

    // A row without product code or with a null quantity is skipped, leaving that product as it
    // was. A quantity of 0 is not null, so it is recorded.
    for (const data::Row &r : produtos.rows) {
        const QString produto = textoDaCelula(produtos, r, "CodigoDoProduto");
        const QVariant q = celula(produtos, r, "QuantidadeBaixada");
        if (produto.isEmpty() || q.isNull())
            continue;
        const double quantidade = q.toDouble();
        // The finite test is needed besides the sign: NaN < 0 is false, so NaN would otherwise
        // pass.
        if (!std::isfinite(quantidade) || quantidade < 0)
            throw recusaDaChegada(QString::fromUtf8("Quantidade entregue inválida para o Produto %1").arg(produto));
        const int gravados = c.exec(sqlChegada(consulta::BaixaProdutoDoManifesto),
                                    chave + Params{pc("CodigoDoProduto", produto),
                                                   Param{QStringLiteral("QuantidadeBaixada"), quantidade, data::FieldType::Float}});
        if (gravados == 0)
            throw recusaDaChegada(QString::fromUtf8("Produto %1 não pertence ao Manifesto %2").arg(produto, manifesto));
    }

    // This key has no series or manifest: the check-list belongs to the trip at the receiving
    // branch. A second manifest of the trip received there with a filled packet replaces the rows
    // of the first.
    const Params daAvaliacao{pc("Filial", filial), pc("NumeroDaViagem", numero), pc("FilialAvaliacao", recebedora)};
    // Old rows go only when new ones came; an empty packet keeps the check-list already stored.
    if (!checkList.rows.isEmpty())
        c.exec(sqlChegada(consulta::ApagaCheckListDaChegada), daAvaliacao);
    for (const data::Row &r : checkList.rows) {
        const QString condicao = textoDaCelula(checkList, r, "Condicao").left(30);
        if (condicao.isEmpty())
            continue;
        const QString avaliacao = textoDaCelula(checkList, r, "Avaliacao");
        // Three answers are accepted: ADEQUADO, INADEQUADO, or blank, which is stored as null. The
        // comparison is case-sensitive.
        if (!avaliacao.isEmpty() && avaliacao != QLatin1String("ADEQUADO") && avaliacao != QLatin1String("INADEQUADO"))
            throw recusaDaChegada(QString::fromUtf8("Avaliação inválida no Check-List: %1").arg(avaliacao));
        c.exec(sqlChegada(consulta::GravaCheckListDaChegada),
               daAvaliacao + Params{pc("Condicao", condicao), pc("Avaliacao", avaliacao.isEmpty() ? QVariant() : QVariant(avaliacao)),
                                    pc("Observacao", textoDaCelula(checkList, r, "Observacao").left(100))});
    }

    c.exec(sqlChegada(consulta::ChegamOsConhecimentos), chave + Params{pc("FilialRecebedora", recebedora)});
    // The count comes after this manifest was marked, so it is already out of it. With two
    // manifests, the first arrival counts 1 and the trip stays open; the second counts 0 and the
    // trip is received too.
    if (c.scalar(sqlChegada(consulta::ManifestosNaoRecebidos), viagem).toInt() == 0)
        c.exec(sqlChegada(consulta::RecebeAViagem), viagem);
    return true;
}

// Reopens the trip as a whole or not at all: a single manifest already received is enough to
// return false with nothing changed.
bool liberaViagemAlteracao(db::Connection &c, const QString &filialDada, const QString &numeroDado)
{
    const Params chave{pc("Filial", filialDada.trimmed()), pc("NumeroDaViagem", numeroDado.trimmed())};
    db::lockRow(c, QStringLiteral("Viagem"), chave);
    if (c.scalar(sqlChegada(consulta::ManifestosRecebidosDaViagem), chave).toInt() > 0)
        return false;
    // The manifests are reopened only after the trip itself was; if the statement changes no trip
    // row, they stay untouched.
    if (c.exec(sqlChegada(consulta::ReabreAViagem), chave) == 0)
        return false;
    c.exec(sqlChegada(consulta::ReabreOsManifestos), chave);
    return true;
}

db::ProviderDef providerDeViaBaixa()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderViaBaixa);
    // the arrival screen sends its list and its search by number
    def.allowCommandText = true;
    // Data only goes out through this provider; the arrival itself is recorded by
    // receberManifesto.
    def.readOnly = true;
    using db::DetailDef;
    // The details hang on different keys: observations on the trip, products and check-list on the
    // manifest, and the forced check-list on the destination branch alone, so manifests with the
    // same destination get the same list.
    def.details = {
        DetailDef{QStringLiteral("SQLDataSet_ViaBaixaObs"), sqlChegada(consulta::ObservacoesDaChegada),
                  {{QStringLiteral("Filial"), QStringLiteral("Filial")}, {QStringLiteral("NumeroDaViagem"), QStringLiteral("NumeroDaViagem")}},
                  {}},
        DetailDef{QStringLiteral("SQLDataSet_ViaBaixaPrd"), sqlChegada(consulta::ProdutosDaChegada), ligacaoDaChegada(), {}},
        DetailDef{QStringLiteral("SQLDataSet_ViaBaixaFil"), sqlChegada(consulta::CheckListForcadoDaChegada),
                  {{QStringLiteral("FilialDestino"), QStringLiteral("FilialDestino")}}, {}},
        DetailDef{QStringLiteral("SQLDataSet_ViaBaixaChk"), sqlChegada(consulta::CheckListDaChegada), ligacaoDaChegada(), {}},
    };
    return def;
}

db::TableRule regraDoCheckListDaChegada()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("ViagemManifestoCheckList")};
    // a read-only provider: no delta reaches the table
    regra.writers = {QLatin1String(ProviderViaBaixa)};
    return regra;
}

} // namespace cv::manifests::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;

// LiberarMotorista(Filial, NumeroDaViagem, Login): the login is not used, the session's user acts.
QVariant liberarMotoristaRemoto(CallContext &ctx, CallArgs &a)
{
    // The release time comes from the context's clock, not from an argument of the call.
    return cv::manifests::server::liberarMotorista(ctx.db(), a.text(0), a.text(1), ctx.clock().now());
}

// ReceberManifesto(Filial, NumeroDaViagem, Serie, Manifesto, FilialRecebedora, products packet,
// check-list packet, Login): a manifest is received only at the session's own branch, whatever
// branch the workstation names.
QVariant receberManifestoRemoto(CallContext &ctx, CallArgs &a)
{
    // A different branch gets the same false as a manifest that could not be marked. Two empty
    // branches would match here, but receberManifesto turns down an empty one.
    const QString recebedora = a.text(4).trimmed();
    if (recebedora != ctx.session().user().branch.trimmed())
        return false;
    // An argument that is not a data packet becomes an empty one, so the manifest is still
    // received, with no quantities recorded and the stored check-list kept.
    auto pacote = [&a](int i) {
        const QVariant v = a.value(i);
        return v.metaType() == QMetaType::fromType<cv::data::DataPacket>() ? v.value<cv::data::DataPacket>() : cv::data::DataPacket{};
    };
    return cv::manifests::server::receberManifesto(ctx.db(), a.text(0), a.text(1), a.text(2), a.text(3), recebedora, pacote(5),
                                                   pacote(6), ctx.clock().now());
}

// LiberaViagemAlteracao(Filial, NumeroDaViagem).
QVariant liberaViagemAlteracaoRemoto(CallContext &ctx, CallArgs &a)
{
    return cv::manifests::server::liberaViagemAlteracao(ctx.db(), a.text(0), a.text(1));
}

// Each remote method is tied to the menu right of its own screen, so releasing, receiving and
// reopening are granted separately.
void registraChegadaDaViagem(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::manifests::server;
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("LiberarMotorista"), MethodRight::menu({QLatin1String(TelaDeLiberacao)}),
                         liberarMotoristaRemoto);
    server.methods().add(operacional, QStringLiteral("ReceberManifesto"), MethodRight::menu({QLatin1String(TelaDeChegada)}),
                         receberManifestoRemoto);
    server.methods().add(operacional, QStringLiteral("LiberaViagemAlteracao"), MethodRight::menu({QLatin1String(TelaDeReabertura)}),
                         liberaViagemAlteracaoRemoto);
    // Without a database service the methods stay registered, but the provider, the table rule and
    // the menu entries are skipped.
    if (!database)
        return;
    database->providers(operacional).add(providerDeViaBaixa());
    database->addTableRule(regraDoCheckListDaChegada());
    // The connection is declared before the transaction, so the transaction is destroyed first,
    // while its connection still exists.
    auto c = database->database().acquire();
    cv::db::Transaction tx(*c);
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1550", "1220", "Liberação de Motorista para Viagem", "122.550", "Form_LiberacaoDeViagem"},
        {"1551", "1220", "Confirmação de Chegada de Veículo", "122.551", "Form_ConfirmacaoChegadaVeiculo"},
        {"1552", "1220", "Abrir Viagem para Alteração", "122.552", "Form_LiberarViagem"},
    });
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(manifests_chegada, registraChegadaDaViagem)
