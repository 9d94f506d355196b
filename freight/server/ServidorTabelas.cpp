// The server part of the freight-table registers, readjustment and prints.

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Clock.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/net/Smtp.h"
#include "freight/server/TabelasDeFrete.h"
#include "freight/server/TabelasDemo.h"
#include "platform/remote/ServerIdentities.h"

#include <QHash>

namespace {

using namespace cv;
using cv::freight::server::ContaDeEmail;

QString identidade(const remote::ServerIdentity &id) { return QString::fromLatin1(id.progId); }

void registraProviders(appserver::DbService &db)
{
    namespace ident = remote::identity;
    auto add = [&](const remote::ServerIdentity &id, db::ProviderDef def) { db.providers(identidade(id)).add(std::move(def)); };
    add(ident::Comercial, db::ProviderDef{QStringLiteral("DataSetProvider_GrupoDeReajuste"),
                                          QStringLiteral("Select * From TABELADEFRETEGRUPODEREAJUSTE"), false, true, {}, {}});
    // New group keys are the server's next number, not the workstation's clock.
    add(ident::Licenca, db::ProviderDef{QStringLiteral("DataSetProvider_TabDeFreteGrupoReajuste"),
                                        QStringLiteral("Select * from TabelaDeFreteGrupoDeReajuste"), true, false, {},
                                        {{QStringLiteral("GrupoDeReajuste"), QStringLiteral("TabelaDeFreteGrupoDeReajuste")}}});
    add(ident::OperacionalCadastro, freight::server::ProviderFreteRed());
    add(ident::Licenca, db::ProviderDef{QStringLiteral("DataSetProvider_RegioesLicensa"), QStringLiteral("Select * From RegioesNome"),
                                        true, true, {}, {}});
    add(ident::Comercial, db::ProviderDef{QStringLiteral("DataSetProvider_ObsTabelaFrete"),
                                          QStringLiteral("Select * from TABELAOBSERVACAO Order by Tipo,Ordem"), true, false, {}, {}});
}

// ProximoCodigoDaTabelaDeFrete(Campo, Tabela, Vigencia, Rota) -> the next code of a freight
// table's detail, zero-padded as the register shows it: "Rota" (5 digits, per table and
// validity), "Tarifa" (5, per route), "Chave" of a route relationship (3, per table and
// validity), "DivisaoDaTabela" (3, per table), and "Ordem" of a standard observation line (3, per
// kind; Tabela carries the kind). A counter per scope, started from the codes
// stored, hands them out, so two workstations editing one table never get the same code.
QVariant proximoCodigoDaTabelaDeFrete(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    struct Detalhe { const char *campo, *tabela; int largura; QStringList escopo; };
    static const Detalhe detalhes[] = {
        {"Rota", "TabelaDeFreteRota", 5, {QStringLiteral("Tabela"), QStringLiteral("Vigencia")}},
        {"Tarifa", "TabelaDeFreteTarifa", 5, {QStringLiteral("Tabela"), QStringLiteral("Vigencia"), QStringLiteral("Rota")}},
        {"Chave", "TabelaDeFreteRotaRelacionar", 3, {QStringLiteral("Tabela"), QStringLiteral("Vigencia")}},
        {"DivisaoDaTabela", "TabelaDeFreteDivisao", 3, {QStringLiteral("Tabela")}},
        {"Ordem", "TabelaObservacao", 3, {QStringLiteral("Tipo")}},
    };
    const QString campo = a.text(0).trimmed();
    const QStringList valores{a.text(1).trimmed(), a.text(2).trimmed(), a.text(3).trimmed()};
    for (const Detalhe &d : detalhes) {
        if (campo.compare(QLatin1String(d.campo), Qt::CaseInsensitive) != 0)
            continue;
        QStringList onde, nome{QStringLiteral("TF") + QLatin1String(d.campo)};
        data::Params p;
        for (int i = 0; i < d.escopo.size(); ++i) {
            onde << QStringLiteral("%1=:E%2").arg(d.escopo[i]).arg(i);
            p << data::Param{QStringLiteral("E%1").arg(i), valores[i], data::FieldType::String};
            nome << valores[i];
        }
        qint64 maior = 0;
        for (const data::Row &r : ctx.db().query(QStringLiteral("Select %1 from %2 where %3")
                                                     .arg(QLatin1String(d.campo), QLatin1String(d.tabela), onde.join(QLatin1String(" and "))),
                                                 p)
                                      .rows)
            maior = qMax(maior, r.value(0).toString().trimmed().toLongLong());
        const QString contador = nome.join(u'|');
        qint64 n = db::nextNumber(ctx.db(), contador);
        if (n <= maior) {   // codes stored by another way (a copy, an import) come first
            n = maior + 1;
            db::setLastNumber(ctx.db(), contador, n);
        }
        return QStringLiteral("%1").arg(n, d.largura, 10, QLatin1Char('0'));
    }
    throw data::RemoteError(QStringLiteral("input"), QStringLiteral("Campo sem numeração: %1").arg(campo));
}

// Fills validity `vigencia` of the destination with the routes of the source's current
// validity (see DuplicaTabela); true when copied. The source key travels by reference and
// comes back as sent.
QVariant duplicarTabela(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return freight::server::DuplicaTabela(ctx.db(), a.text(0), a.text(1), a.text(2), ctx.clock().now().date());
}

// Arguments: table key, new validity wanted ("NAO"; by reference), login, nineteen
// percentages in the order of ColunasDeReajuste, date of a new validity. The log row names
// the session's user, not the login sent. Every bracket of the table is raised in the
// call's one transaction: a failure leaves the table as it was.
QVariant reajustarTabelaDeFrete(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    if (a.text(1).trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0)
        throw data::RemoteError(QStringLiteral("refused"), QStringLiteral("Reajuste com nova vigência não é permitido"));
    freight::server::Reajuste r;
    r.tabela = a.text(0);
    r.usuario = ctx.session().user().login;
    for (size_t i = 0; i < r.percentuais.size(); ++i)
        r.percentuais[i] = a.value(qsizetype(3 + i)).toDouble();
    return freight::server::ReajustaTabela(ctx.db(), r, ctx.clock().now());
}

// ContaDeEmailDeEnvio(tipo, EmailDeEnvio, Nome, ServidorSmtp, Porta, Usuario, Senha, Assunto,
// ExigeConexaoSegura; all but the first by reference): the account of the session user's
// branch. False, with the references left empty, when the branch has none. The password slot
// stays empty: the server sends the branch's mail itself (EnviarEmailDeEnvio).
QVariant contaDeEmailDeEnvio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const auto conta = freight::server::leContaDeEmail(ctx.readDb(), ctx.session().user().branch, a.text(0));
    ctx.commitNow();   // the talk with the mail server holds no transaction
    if (!conta)
        return false;
    a.set(1, conta->EmailDeEnvio);
    a.set(2, conta->Nome);
    a.set(3, conta->ServidorSmtp);
    a.set(4, conta->Porta);
    a.set(5, conta->Usuario);
    a.set(6, QString());
    a.set(7, conta->Assunto);
    a.set(8, conta->ExigeConexaoSegura);
    return true;
}

// EnviarEmailDeEnvio(tipo, Para, Assunto, Organizacao, Corpo, NomeDoAnexo, Anexo) -> Boolean:
// sends a message through the session branch's account of `tipo`, from that account's address
// and name, so the account's password never leaves the server. Para holds the addresses
// separated by ";", Corpo the text lines separated by "\n"; no attachment when NomeDoAnexo is
// empty. False when the branch has no such account; a refusal of the mail server is an error
// ("smtp") carrying its text.
// The screens whose users may send through each kind of account: a menu right of the
// screen that owns it, so no other user mails from the company's authenticated account.
const QHash<QString, QStringList> &telasDasContas()
{
    static const QHash<QString, QStringList> telas{
        {QStringLiteral("COTACAO"), {QStringLiteral("Form_CotacaoDeFrete")}},
        {QStringLiteral("TABELA DE FRETE"), {QStringLiteral("Form_TabelaCadastro"), QStringLiteral("Form_RelatorioDeTabela")}},
        {QStringLiteral("COLETA"), {QStringLiteral("Form_ColetaCadastro")}},
        {QStringLiteral("RELATORIO"),
         {QStringLiteral("Form_RelatorioNotasRecebidas"), QStringLiteral("Form_RelatorioNotasRecebidasAntigo"),
          QStringLiteral("Form_RelatorioMovimentoDeCliente"), QStringLiteral("Form_RelatorioMovimentoDeClienteGestrova"),
          QStringLiteral("Form_RelatorioMovimentoDeClienteNovo")}},
        {QStringLiteral("CONHECIMENTO"), {QStringLiteral("Form_ConsultaCtrcVantorel")}},
    };
    return telas;
}

QStringList telasQueEnviamEmail()
{
    QStringList todas;
    for (const QStringList &t : telasDasContas())
        todas += t;
    return todas;
}

QVariant enviarEmailDeEnvio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString tipo = a.text(0).trimmed().toUpper();
    if (!telasDasContas().contains(tipo))
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Conta de e-mail %1 não envia por este método").arg(tipo));
    appserver::MethodRight::menu(telasDasContas().value(tipo)).check(ctx);
    const auto conta = freight::server::leContaDeEmail(ctx.readDb(), ctx.session().user().branch, a.text(0));
    ctx.commitNow();   // the talk with the mail server holds no transaction
    if (!conta)
        return false;
    net::SmtpAccount smtp;
    smtp.host = conta->ServidorSmtp.trimmed();
    smtp.port = conta->Porta > 0 ? conta->Porta : 25;
    smtp.user = conta->Usuario.trimmed();
    smtp.password = conta->Senha.trimmed();
    smtp.tls = conta->ExigeConexaoSegura.trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0;
    net::MailMessage m;
    m.fromName = conta->Nome.trimmed();
    m.fromAddress = conta->EmailDeEnvio.trimmed();
    for (const QString &p : a.text(1).split(u';', Qt::SkipEmptyParts))
        m.to << p.trimmed();
    if (m.to.isEmpty())
        throw data::RemoteError(QStringLiteral("input"), QStringLiteral("Destinatário não informado"));
    m.subject = a.text(2);
    m.organization = a.text(3);
    m.date = ctx.clock().now();
    m.bodyLines = a.text(4).split(u'\n');
    if (!a.text(5).trimmed().isEmpty()) {
        net::MailAttachment anexo;
        anexo.fileName = a.text(5).trimmed();
        anexo.content = a.value(6).toByteArray();
        if (anexo.fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            anexo.mimeType = QStringLiteral("application/pdf");
        m.attachments << anexo;
    }
    try {
        net::sendMail(smtp, m);
    } catch (const net::SmtpError &e) {
        throw data::RemoteError(QStringLiteral("smtp"), e.message());
    }
    return true;
}

[[noreturn]] void recusaConta(const QString &m) { throw data::RemoteError(QStringLiteral("refused"), m); }

// Every address of a list ("a@x; b@y") one the mail server takes as one plain address.
void confereEnderecos(const QString &rotulo, const QString &lista)
{
    for (QString endereco : QString(lista).replace(u',', u';').split(u';', Qt::SkipEmptyParts)) {
        endereco = endereco.trimmed();
        if (endereco.isEmpty())
            continue;
        if (const QString problema = net::mailAddressProblem(endereco); !problema.isEmpty())
            recusaConta(rotulo + QStringLiteral(": ") + problema);
    }
}

// GravarContaDeEmailDeEnvio(filial, tipo, EmailDeEnvio, Nome, ServidorSmtp, ServidorPop3, Porta,
// Usuario, Senha, Assunto, ExigeConexaoSegura[, ConfirmacaoDeEnvio, ResponderPara, DataDeExecucao,
// HoraDeExecucao, Novo]): the settings screen's users and administrators (level "9"). An empty
// password keeps the stored one while host, port and user stay (changed, the account has none
// until one is typed); the addresses are checked; a new row ("SIM" in Novo) where the branch
// already has one of that kind is refused, as every sender reads one row per branch and kind.
QVariant gravarContaDeEmailDeEnvio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const QString filial = a.text(0).trimmed(), tipo = a.text(1).trimmed();
    if (filial.isEmpty() || tipo.isEmpty())
        recusaConta(QString::fromUtf8("Informe a Filial e o Tipo de Informação"));
    ContaDeEmail conta;
    conta.EmailDeEnvio = a.text(2).trimmed();
    conta.Nome = a.text(3);
    conta.ServidorSmtp = a.text(4).trimmed();
    conta.ServidorPop3 = a.text(5).trimmed();
    conta.Porta = int(a.integer(6));
    conta.Usuario = a.text(7).trimmed();
    conta.Senha = a.text(8);
    conta.Assunto = a.text(9);
    conta.ExigeConexaoSegura = a.text(10);
    const bool daTela = a.size() > 11;
    const std::optional<ContaDeEmail> antiga = freight::server::leContaDeEmail(ctx.db(), filial, tipo);
    if (daTela && a.text(15).trimmed() == QLatin1String("SIM") && antiga)
        recusaConta(QString::fromUtf8("Já existe cadastro desta filial para esta informação..."));
    confereEnderecos(QStringLiteral("Email de Envio"), conta.EmailDeEnvio);
    if (conta.Senha.isEmpty() && antiga && antiga->ServidorSmtp == conta.ServidorSmtp && antiga->Porta == conta.Porta &&
        antiga->Usuario == conta.Usuario)
        conta.Senha = antiga->Senha;
    freight::server::gravaContaDeEmail(ctx.db(), filial, tipo, conta);
    if (!daTela)
        return true;
    const QString confirmacao = a.text(11).trimmed().toUpper();
    if (!confirmacao.isEmpty() && confirmacao != QLatin1String("SIM") && confirmacao != QLatin1String("NAO"))
        recusaConta(QString::fromUtf8("Confirmação de Envio: SIM ou NAO"));
    const QString responder = a.text(12).trimmed();
    confereEnderecos(QStringLiteral("Responder Para"), responder);
    const data::Params chave{data::Param{QStringLiteral("Filial"), filial}, data::Param{QStringLiteral("Tipo"), tipo}};
    ctx.db().exec(QStringLiteral("Update TipoDeInformacao set ConfirmacaoDeEnvio=:Confirmacao, ResponderPara=:Responder "
                                 "where Filial=:Filial and TipoDeInformacao=:Tipo"),
                  chave + data::Params{data::Param{QStringLiteral("Confirmacao"), confirmacao.isEmpty() ? QStringLiteral("NAO") : confirmacao},
                                       data::Param{QStringLiteral("Responder"), responder.left(200)}});
    // the next sending: the day and an "hh:mm" of a real hour, or none
    const QDateTime proxima = a.value(13).toDateTime();
    const QString hora = a.text(14).trimmed();
    if (!hora.isEmpty() && !QTime::fromString(hora, QStringLiteral("hh:mm")).isValid())
        recusaConta(QStringLiteral("Hora de Envio: hh:mm"));
    ctx.db().exec(QStringLiteral("Delete from TipoDeInformacaoExecucao where Filial=:Filial and TipoDeInformacao=:Tipo"), chave);
    if (proxima.isValid() || !hora.isEmpty())
        ctx.db().exec(QStringLiteral("Insert into TipoDeInformacaoExecucao (Filial, TipoDeInformacao, DataDeExecucao, HoraDeExecucao) "
                                     "values (:Filial, :Tipo, :Data, :Hora)"),
                      chave + data::Params{data::Param{QStringLiteral("Data"), proxima.isValid() ? QVariant(QDateTime(proxima.date(), QTime(0, 0)))
                                                                                                 : QVariant(),
                                                       data::FieldType::DateTime},
                                           data::Param{QStringLiteral("Hora"), hora}});
    return true;
}

// ExcluirContaDeEmailDeEnvio(filial, tipo): the row and its schedule; false when there was none.
QVariant excluirContaDeEmailDeEnvio(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const data::Params chave{data::Param{QStringLiteral("Filial"), a.text(0).trimmed()}, data::Param{QStringLiteral("Tipo"), a.text(1).trimmed()}};
    ctx.db().exec(QStringLiteral("Delete from TipoDeInformacaoExecucao where Filial=:Filial and TipoDeInformacao=:Tipo"), chave);
    return ctx.db().exec(QStringLiteral("Delete from TipoDeInformacao where Filial=:Filial and TipoDeInformacao=:Tipo"), chave) > 0;
}

// MarcaAlteracaoDaTabela(tabela): the register's last-change stamp, with the server's clock
// and the session's user.
QVariant marcaAlteracaoDaTabela(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return ctx.db().exec(QStringLiteral("UpDate TabelaDeFrete set UltimaAlteracao=:UltimaAlteracao, UsuarioQueAlterou=:UsuarioQueAlterou "
                                        "where Tabela=:Tabela"),
                         {data::Param{QStringLiteral("UltimaAlteracao"), ctx.clock().now(), data::FieldType::DateTime},
                          data::Param{QStringLiteral("UsuarioQueAlterou"), ctx.session().user().login.left(15)},
                          data::Param{QStringLiteral("Tabela"), a.text(0).trimmed()}}) > 0;
}

void registraServidorTabelas(appserver::Server &server, appserver::DbService *database)
{
    const QString comercial = identidade(remote::identity::Comercial);
    const QString todos = QLatin1String(appserver::MethodRegistry::AnyIdentity);
    using appserver::MethodRight;
    const MethodRight tabela = MethodRight::menu({QStringLiteral("Form_TabelaCadastro")});
    server.methods().add(comercial, QStringLiteral("DuplicarTabela"), tabela, duplicarTabela);
    server.methods().add(comercial, QStringLiteral("ReajustarTabelaDeFrete"), MethodRight::menu({QStringLiteral("Form_ReajusteDeTabelas")}),
                         reajustarTabelaDeFrete);
    server.methods().add(comercial, QStringLiteral("MarcaAlteracaoDaTabela"), tabela, marcaAlteracaoDaTabela);
    server.methods().add(comercial, QStringLiteral("ProximoCodigoDaTabelaDeFrete"),
                         MethodRight::menu({QStringLiteral("Form_TabelaCadastro"), QStringLiteral("Form_TabelaFreteCadastroObs")}),
                         proximoCodigoDaTabelaDeFrete);
    server.methods().add(todos, QStringLiteral("ContaDeEmailDeEnvio"), MethodRight::anyUser(), contaDeEmailDeEnvio);
    // only from the branch's own address, by users of the screen that owns the account
    server.methods().add(todos, QStringLiteral("EnviarEmailDeEnvio"), MethodRight::menu(telasQueEnviamEmail()), enviarEmailDeEnvio);
    // administrators, and the users the settings screen is granted to
    const MethodRight contas = MethodRight::rule(QStringLiteral("level 9 or Form_ConfiguraEmail"), [](appserver::CallContext &ctx) {
        const appserver::UserIdentity &u = ctx.session().user();
        if (u.level.trimmed() != QLatin1String("9") &&
            !appserver::hasMenuRight(ctx.db(), u.login, u.level, {QStringLiteral("Form_ConfiguraEmail")}))
            throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Somente administradores gravam contas de e-mail"));
    });
    server.methods().add(todos, QStringLiteral("GravarContaDeEmailDeEnvio"), contas, gravarContaDeEmailDeEnvio);
    server.methods().add(todos, QStringLiteral("ExcluirContaDeEmailDeEnvio"), contas, excluirContaDeEmailDeEnvio);
    if (database) {
        registraProviders(*database);
        freight::server::preparaNumeracaoDosGrupos(database->database());
        freight::server::semeiaTabelasDemo(database->database());
        auto c = database->database().acquire();
        db::Transaction tx(*c);
        freight::server::vinculaSenhasAntigas(*c);
        tx.commit();
    }
}

} // namespace

CV_SERVER_MODULE(freight_tabelas, registraServidorTabelas)
