#include "invoices/server/ExclusaoNoLancamento.h"

#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "invoices/Consultas.h"
#include "invoices/server/ExclusaoDeConhecimento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"

namespace {

using namespace cv;
using data::Param;
using data::Params;

constexpr auto kApagaGruposDoConhecimento =
    "Delete from ConhecimentoGrupo where (FilialLancamento=:FilialLancamento and Controle=:Controle) "
    "or (FilialLancamentoAntigo=:FilialLancamento and ControleAntigo=:Controle)";
constexpr auto kApagaNotaDoConhecimento =
    "Delete from ConhecimentoNotaFiscal where FilialLancamento=:FilialLancamento and Controle=:Controle and Cnpj=:Cnpj "
    "and NotaFiscal=:NotaFiscal and SerieDaNota=:SerieDaNota and Servico=:Servico";
constexpr auto kGravaTotaisDasNotas =
    "Update CONHECIMENTO set Peso=:Peso, Volumes=:Volumes, ValorDaNota=:ValorDaNota "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

Params chaveDaExclusao(const QString &filial, const QString &controle)
{
    return {Param{QStringLiteral("FilialLancamento"), filial.trimmed()}, Param{QStringLiteral("Controle"), controle.trimmed()}};
}

// Locks the stored bill and refuses what its stored state forbids, before anything changes.
void conferePelaGravada(db::Connection &c, const QString &tabela, bool exclusao, const QString &filial, const QString &controle)
{
    if (db::lockRow(c, QStringLiteral("CONHECIMENTO"), chaveDaExclusao(filial, controle)) == 0)
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
    const QString recusa = invoices::server::recusaDoConhecimento(c, tabela, exclusao, filial.trimmed(), controle.trimmed());
    if (!recusa.isEmpty())
        throw data::RemoteError(QStringLiteral("refused"), recusa);
}

} // namespace

namespace cv::invoices::server {

void excluiConhecimentoDoLancamento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                    const AutorDaExclusao &autor)
{
    conferePelaGravada(c, QStringLiteral("CONHECIMENTO"), true, filialLancamento, controle);
    excluiConhecimento(c, {filialLancamento.trimmed(), controle.trimmed(), autor.login, autor.agora});
}

void deletarAgrupamento(db::Connection &c, const QString &filialLancamento, const QString &controle, const AutorDaExclusao &autor)
{
    conferePelaGravada(c, QStringLiteral("CONHECIMENTO"), true, filialLancamento, controle);
    c.exec(QString::fromUtf8(kApagaGruposDoConhecimento), chaveDaExclusao(filialLancamento, controle));
    excluiConhecimento(c, {filialLancamento.trimmed(), controle.trimmed(), autor.login, autor.agora});
}

void excluiNotaDoConhecimento(db::Connection &c, const NotaDoConhecimento &n)
{
    conferePelaGravada(c, QStringLiteral("ConhecimentoNotaFiscal"), false, n.filialLancamento, n.controle);
    const Params chave = chaveDaExclusao(n.filialLancamento, n.controle);
    // the key columns are kept as stored: invoice numbers and series may carry blanks
    Params daNota = chave;
    daNota << Param{QStringLiteral("Cnpj"), n.cnpj} << Param{QStringLiteral("NotaFiscal"), n.notaFiscal}
           << Param{QStringLiteral("SerieDaNota"), n.serieDaNota} << Param{QStringLiteral("Servico"), n.servico};
    if (c.exec(QString::fromUtf8(kApagaNotaDoConhecimento), daNota) == 0)
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("NF-e não localizada neste Conhecimento!"));
    const data::DataPacket totais = c.query(QString::fromUtf8(consulta::TotaisDasNotas), chave);
    const data::Row t = totais.rows.isEmpty() ? data::Row{} : totais.rows.first();
    Params valores{Param{QStringLiteral("Peso"), t.value(0).toDouble()}, Param{QStringLiteral("Volumes"), t.value(1).toLongLong()},
                   Param{QStringLiteral("ValorDaNota"), t.value(2).toDouble()}};
    valores.append(chave);
    c.exec(QString::fromUtf8(kGravaTotaisDasNotas), valores);
}

} // namespace cv::invoices::server

namespace {

invoices::server::AutorDaExclusao autorDaExclusao(appserver::CallContext &ctx)
{
    return {ctx.session().user().login, ctx.clock().now()};
}

// ExcluiConhecimentoDoLancamento(FilialLancamento, Controle): the entry's "&Deletar  F8". The
// stored bill is checked again under its row lock (CT-e lock, cancelled, printed, grouped), so a
// bill printed elsewhere since the screen read it stays; then the one bill deletion removes it
// with every detail row, frees its pickups and leaves the audit row, all in this transaction.
QVariant excluiConhecimentoDoLancamentoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    invoices::server::excluiConhecimentoDoLancamento(ctx.db(), a.text(0), a.text(1), autorDaExclusao(ctx));
    return true;
}

// DeletarAgrupamento(FilialLancamento, Controle): the same deletion for the installation that
// groups bills; the ConhecimentoGrupo rows naming the bill on either side go with it, so
// reopening the key shows nothing and no group points at a bill that is gone.
QVariant deletarAgrupamentoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    invoices::server::deletarAgrupamento(ctx.db(), a.text(0), a.text(1), autorDaExclusao(ctx));
    return true;
}

// ExcluiNotaDoConhecimento(FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico):
// "Excluir NF-e" of a stored bill. Deletes that row and rewrites the bill's ValorDaNota, Volumes
// and Peso from the remaining rows, nothing else of the bill, in one transaction; refused under
// the CT-e lock and for a row that is not there.
QVariant excluiNotaDoConhecimentoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    invoices::server::excluiNotaDoConhecimento(ctx.db(), {a.text(0), a.text(1), a.text(2), a.text(3), a.text(4), a.text(5)});
    return true;
}

void registraExclusaoNoLancamento(appserver::Server &server, appserver::DbService *)
{
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    const auto direito = appserver::MethodRight::menu({QStringLiteral("Form_NotaFiscalCadastro")});
    auto &m = server.methods();
    m.add(operacional, QLatin1String(invoices::server::MetodoExcluiConhecimentoDoLancamento), direito,
          excluiConhecimentoDoLancamentoRemoto);
    m.add(operacional, QLatin1String(invoices::server::MetodoDeletarAgrupamento), direito, deletarAgrupamentoRemoto);
    m.add(operacional, QLatin1String(invoices::server::MetodoExcluiNotaDoConhecimento), direito, excluiNotaDoConhecimentoRemoto);
}

} // namespace

CV_SERVER_MODULE(invoices_exclusao, registraExclusaoNoLancamento)
