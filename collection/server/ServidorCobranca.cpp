// Collection's methods on the finance identity, with the menu rights of the screens that call
// them (the bloqueto screen and the transfer screen), and the demo's remittance numbering.
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Modules.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "billing/server/Parametros.h"
#include "collection/CadastrosDoBanco.h"
#include "collection/banks/Arquivos237.h"
#include "collection/server/RemessaNoServidor.h"
#include "collection/server/RetornoNoServidor.h"
#include "shell/Formatacao.h"
#include "platform/remote/ServerIdentities.h"

namespace {

using namespace cv;
namespace srv = cv::collection::server;

srv::ChaveDaDuplicata chaveDe(const appserver::CallArgs &a, int primeiro)
{
    return {a.text(primeiro), a.text(primeiro + 1), a.text(primeiro + 2), a.text(primeiro + 3)};
}

srv::Quem quem(appserver::CallContext &ctx)
{
    return {ctx.session().user().login, ctx.clock().now(), ctx.session().user().level};
}

// GravarNossoNumero(Empresa, Fatura, SerieDaFatura, Ordem, CodigoDaConta, Sequencia, NossoNumero).
QVariant gravarNossoNumero(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    srv::gravarNossoNumero(ctx.db(), chaveDe(a, 0), a.text(4), a.text(5), a.text(6));
    return true;
}

// MarcaBloquetoImpresso(Empresa, Fatura, SerieDaFatura, Ordem): only after the print happened.
QVariant marcaBloquetoImpresso(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    srv::marcaBloquetoImpresso(ctx.db(), chaveDe(a, 0));
    return true;
}

// AtualizaGeraRemessaLote(Dados, CodigoDaConta, Banco, Sequencia, Login, NomeArquivo): the bank
// is the account's and the user the session's, whatever the arguments say; the sixth argument
// (the name the window proposes) gets the final name back when passed by reference.
QVariant atualizaGeraRemessaLote(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const data::DataPacket dados = a.value(0).value<data::DataPacket>();
    data::DataPacket r = srv::atualizaGeraRemessaLote(ctx.db(), dados, a.text(1), a.text(3), quem(ctx));
    if (!r.rows.isEmpty())
        a.set(5, r.rows.first().value(5));
    return QVariant::fromValue(r);
}

// ConfirmaRemessaLote(Lote, NomeArquivo): the file is on disk.
QVariant confirmaRemessaLote(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    srv::confirmaRemessaLote(ctx.db(), a.integer(0), a.text(1), quem(ctx));
    return true;
}

// ProcessaArquivoRetornoBanco(NomeArquivo, Conteudo): the file's bytes, read and hashed here,
// applied whole in the call's transaction; the log rows come back.
QVariant processaArquivoRetornoBanco(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return QVariant::fromValue(
        srv::processaArquivoRetornoBanco(ctx.db(), a.text(0), a.value(1).toByteArray(), quem(ctx), ctx.session().user().branch));
}

// A date argument of ProcessaRetornoBanco: day 0 (30/12/1899) or nothing is no date.
QDate diaDoArgumento(const QVariant &v)
{
    const QDate d = billing::server::parametro::dataDoArgumento(v).date();
    return d.isValid() && d.year() > 1899 ? d : QDate();
}

// ProcessaRetornoBanco(Empresa, Fatura, SerieDaFatura, Ordem, DataOcorrencia, Ocorrencia, Banco,
// Login, DataCredito, ValorPago, Juros, Filial, Portador, Tarifa, OutrasDespesas, Iof, Motivo1,
// Motivo2, Motivo3): the occurrence's "RETORNO" row, once. The user is the session's whatever the
// login says; the bearer is the duplicata's own; amount paid, interest and branch are carried by
// the receipt (BaixaFatura), not by this row. True when the row was written.
QVariant processaRetornoBancoRemoto(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    if (a.size() < 19)
        throw data::RemoteError(QStringLiteral("bad-args"), QStringLiteral("ProcessaRetornoBanco: 19 argumentos"));
    collection::DetalheDoRetorno d;
    d.empresa = a.text(0).trimmed();
    d.fatura = a.text(1).trimmed();
    d.serie = a.text(2).trimmed();
    d.ordem = a.text(3).trimmed();
    d.dataDaOcorrencia = diaDoArgumento(a.value(4));
    d.ocorrencia = a.text(5).trimmed();
    d.dataDoCredito = diaDoArgumento(a.value(8));
    d.tarifa = billing::server::parametro::valorDoArgumento(a.value(13));
    d.outrasDespesas = billing::server::parametro::valorDoArgumento(a.value(14));
    d.iof = billing::server::parametro::valorDoArgumento(a.value(15));
    for (int i = 0; i < 3; ++i)
        d.motivos[i] = a.text(16 + i).trimmed();
    return srv::processaRetornoBanco(ctx.db(), d, a.text(6).trimmed(), QString(), quem(ctx));
}

void semeiaRemessaDaDemo(db::Connection &c)
{
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    db::insertIfMissing(c, QStringLiteral("RemessaBanco"), {QStringLiteral("CodigoDaConta"), QStringLiteral("TipoDeOperacao")},
                        {QStringLiteral("CodigoDaConta"), QStringLiteral("TipoDeOperacao"), QStringLiteral("NumeroDaRemessa"),
                         QStringLiteral("FormatoNumeroSequencial"), QStringLiteral("ExtensaoDoArquivo"),
                         QStringLiteral("VarianteNomeArquivo")},
                        {QStringLiteral("002"), QStringLiteral("REMESSA"), QStringLiteral("0000001"), QStringLiteral("01"),
                         QStringLiteral("REM"), QString()});
    // the return codes of every bank whose layout the return import reads (the boleto account
    // 002 is on 237), liquidations as credits
    for (const auto &[banco, ocorrencias] : collection::ocorrenciasDeRetornoDosBancos())
        for (const collection::OcorrenciaDeRetorno &o : ocorrencias)
            db::insertIfMissing(c, QStringLiteral("BANCOOCORRENCIARETORNO"), {QStringLiteral("Banco"), QStringLiteral("Codigo")},
                                {QStringLiteral("Banco"), QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("TipoRetorno")},
                                {banco, o.codigo, shell::RemoveAcentos(o.descricao).toUpper().simplified().left(100),
                                 QLatin1String(o.liquidacao ? "C" : "I")});
    tx.commit();
}

// The bank code registers: each table through its own provider (and no other, see the schema's
// ruled tables), written only by users with its screen's menu right; only the register's own
// statement is served.
void registraCadastrosDoBanco(appserver::DbService &database, const QString &financeiro)
{
    db::ProviderRegistry &providers = database.providers(financeiro);
    for (const collection::CadastroDoBanco &cadastro : collection::cadastrosDoBanco()) {
        db::ProviderDef def;
        def.name = QLatin1String(cadastro.provider);
        def.sql = QLatin1String(cadastro.sql);
        def.writeMenu = {QLatin1String(cadastro.form)};
        def.servedRowsOnly = true;
        providers.add(def);
    }
}

// The demo's menu rows of the five registers, and the rejection reasons of the boleto account's
// bank (237) as its reader knows them, in capitals as the registers type their texts. After the
// shell's menu rows, so the tree lists them after the bank screens.
void semeiaCadastrosDoBancoDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    for (const collection::CadastroDoBanco &cadastro : collection::cadastrosDoBanco()) {
        const QString titulo = QString::fromUtf8(cadastro.titulo);
        db::insertIfMissing(c, QStringLiteral("Menu"), {QStringLiteral("Id")},
                            {QStringLiteral("Id"), QStringLiteral("Parent"), QStringLiteral("NomeDoModulo"), QStringLiteral("DescricaoDoMenu"),
                             QStringLiteral("Comentario"), QStringLiteral("Conta"), QStringLiteral("Form")},
                            {QLatin1String(cadastro.menuId), QLatin1String(cadastro.menuPai), QStringLiteral("Financeiro"), titulo, titulo,
                             QLatin1String(cadastro.conta), QLatin1String(cadastro.form)});
    }
    for (const collection::MotivoDeRejeicao &m : collection::motivosDeRejeicao237())
        db::insertIfMissing(c, QStringLiteral("BANCOOCORRENCIAREJEICAO"), {QStringLiteral("Banco"), QStringLiteral("CodigoRejeicao")},
                            {QStringLiteral("Banco"), QStringLiteral("CodigoRejeicao"), QStringLiteral("Descricao")},
                            {QStringLiteral("237"), m.codigo, shell::RemoveAcentos(m.descricao).toUpper().simplified().left(150)});
    tx.commit();
}

void registraServidorCobranca(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString financeiro = QLatin1String(remote::identity::Faturamento.progId);
    const MethodRight telas = MethodRight::menu({QStringLiteral("Form_ImpressaoDeBloquetos"), QStringLiteral("Form_RemessaBanco")});
    server.methods().add(financeiro, QStringLiteral("GravarNossoNumero"), telas, gravarNossoNumero);
    server.methods().add(financeiro, QStringLiteral("MarcaBloquetoImpresso"), MethodRight::menu({QStringLiteral("Form_ImpressaoDeBloquetos")}),
                         marcaBloquetoImpresso);
    server.methods().add(financeiro, QStringLiteral("AtualizaGeraRemessaLote"), telas, atualizaGeraRemessaLote);
    server.methods().add(financeiro, QStringLiteral("ConfirmaRemessaLote"), telas, confirmaRemessaLote);
    server.methods().add(financeiro, QStringLiteral("ProcessaArquivoRetornoBanco"), MethodRight::menu({QStringLiteral("Form_RetornoBanco")}),
                         processaArquivoRetornoBanco);
    server.methods().add(financeiro, QStringLiteral("ProcessaRetornoBanco"), MethodRight::menu({QStringLiteral("Form_RetornoBanco")}),
                         processaRetornoBancoRemoto);
    if (!database)
        return;
    registraCadastrosDoBanco(*database, financeiro);
    auto c = database->database().acquire();
    semeiaRemessaDaDemo(*c);
}

} // namespace

CV_SERVER_MODULE(collection, registraServidorCobranca)
CV_SERVER_MODULE(zz_collection_demo_cadastros, semeiaCadastrosDoBancoDaDemo)
