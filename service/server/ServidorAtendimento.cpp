// Customer service's part of the servers: the complaint types and complaints on the general
// data server, the damage processes on the operational one, their methods, the demo rows and
// the menu rows of their screens.

#include "appserver/Clock.h"
#include "appserver/ContaPagarDoSistema.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "cte/server/CartaDeCorrecaoNoServidor.h"
#include "finance/server/ContasAPagar.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <QCborValue>
#include "service/Consultas.h"
#include "service/ConsultasDoSAC.h"
#include "service/server/Central.h"
#include "service/server/Sac.h"
#include "service/server/Avarias.h"
#include "service/server/Reclamacoes.h"

namespace {

using namespace cv;
namespace sql = service::consultas;
namespace sv = service::server;
using data::Param;

// Plugs customer service into the server at start-up: remote methods, providers, table rules, demo
// rows and menu rows. Each handler is a thin adapter that reads its arguments by position, takes
// user, branch and time from the call context where they are needed, and passes them to the
// functions in the sv namespace. The two searches return no rows; they leave a statement on a
// provider, which the client must then open, so the call has to come first. With no database
// service, registration stops after the methods and the payment notice.
QString s(const char *t) { return QString::fromUtf8(t); }

// Gathers who ends a complaint, from which branch and when. Conclusion and cancellation both use
// it, so both stamps come from the session and the server's clock and not from the arguments.
sv::QuemEncerra quem(appserver::CallContext &ctx)
{
    const appserver::UserIdentity u = ctx.session().user();
    return {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()};
}

// ConcluirReclamacao(FilialLancamento, Controle, Login) -> Boolean: the login the screen sends
// stands for the session's user, who is the one stamped.
QVariant concluirReclamacao(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Argument 2, the login sent, is not read. A complaint that has already ended answers false.
    return sv::concluiReclamacao(ctx.db(), a.text(0), a.text(1), quem(ctx));
}

// CancelarReclamacao(FilialLancamento, Controle) -> Boolean: the register's "Deletar".
QVariant cancelarReclamacao(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The row is not removed: the complaint goes to CANCELADA with the same user and time stamp as
    // a conclusion.
    return sv::cancelaReclamacao(ctx.db(), a.text(0), a.text(1), quem(ctx));
}

// GerarPagamentoDeAvaria(Filial, Lancamento) -> Boolean: the payable of the session's branch,
// by its "AVARIA" posting rule; a refusal of the payables' writer answers false, nothing written.
QVariant gerarPagamentoDeAvaria(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Taken before the try because the catch must roll back the same connection the writer used.
    db::Connection &c = ctx.db();
    try {
        // The session's branch goes along with the Filial argument, so a process of another branch
        // can be refused.
        return sv::gerarPagamentoDeAvaria(c, a.text(0), a.text(1), ctx.session().user().branch, ctx.clock().now());
    } catch (const finance::server::ErroDoFinanceiro &) {
        // The writer may throw with rows already written in the open transaction, so they are
        // undone before answering. Other exception types are not caught here and reach the caller
        // as errors, not as false.
        c.rollback();
        return false;
    }
}

// DeletarCadastroDeAvaria(Filial, Lancamento) -> Boolean.
QVariant deletarCadastroDeAvaria(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // False also covers a process of another branch and one with an instalment already paid.
    return sv::deletarCadastroDeAvaria(ctx.db(), a.text(0), a.text(1), ctx.session().user().branch);
}

// PesquisaSAC(Aba, Modo, Texto, Inicio, Fim): the statement of the tab's provider is built
// here from the options, the typed text bound, so the screen never sends SQL.
QVariant pesquisaSAC(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The order must match the fields of PesquisaDoSAC: tab, mode, text, start, end. A value that
    // does not convert with toDate becomes an invalid QDate, not an exception.
    const sv::ConsultaMontada m =
        sv::montaPesquisaDoSAC({a.text(0), a.text(1), a.text(2), a.value(3).toDate(), a.value(4).toDate()});
    // The statement waits on the provider under its name; the rows travel when the screen opens
    // that provider.
    ctx.providers().setQuery(m.provider, m.sql, m.params);
    return true;
}

// PesquisaCentralDeAtendimento(Area, Opcoes): the area's statement built here from the options
// (a CBOR map), every value bound; the branch is the session's unless the user's level chooses.
QVariant pesquisaDaCentral(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const appserver::UserIdentity u = ctx.session().user();
    // Bytes that do not decode to a CBOR map give an empty option map and no exception, so any
    // option may be absent when the statement is built.
    const QVariantMap opcoes = QCborValue::fromCbor(a.value(1).toByteArray()).toMap().toVariantMap();
    const sv::ConsultaMontada m = sv::montaPesquisaDaCentral(a.text(0), opcoes, {u.branch, u.level});
    ctx.providers().setQuery(m.provider, m.sql, m.params);
    // the bill detail (another identity) reads only a bill this search serves
    if (a.text(0) == QLatin1String(sql::AreaEntrega))
        ctx.session().ticket()->keep(QLatin1String(sql::PesquisaDeEntregasGuardada), db::statementAsValue(m.sql, m.params));
    return true;
}

// CnhHistoricoNovo(FilialLancamento, Controle, Texto, Interno, Login) -> Boolean: the line is the
// session's user's, stamped with the server's clock, whatever login the screen sends; the
// history has no column for "Interno", so it is accepted and kept nowhere.
QVariant cnhHistoricoNovo(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // Trimmed before the test, so a text of blanks alone answers false before any transaction is
    // opened.
    const QString texto = a.text(2).trimmed();
    if (texto.isEmpty())
        return false;
    const appserver::UserIdentity u = ctx.session().user();
    db::Connection &c = ctx.db();
    // An exception from the history writer skips the commit below, so the line is kept whole or
    // not at all.
    db::Transaction tx(c);
    cte::server::gravaHistoricoDoCnh(c, a.text(0).trimmed(), a.text(1).trimmed(), texto,
                                     {u.login.trimmed(), u.branch.trimmed(), ctx.clock().now()});
    tx.commit();
    return true;
}

// Runs at each registration that has a database, so every group first checks that its rows are
// missing and a restart adds nothing. The complaint needs pickup 9201 and the damage process needs
// bill 9101; where one is absent, its group is skipped. A single transaction covers them all.
void semeiaDemonstracao(db::Connection &c)
{
    // Keeps example rows out of a database that is not a demo one.
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    db::insertIfMissing(c, s("CLIENTETIPODERECLAMACAO"), {s("CodigoDaReclamacao")},
                        {s("CodigoDaReclamacao"), s("DescricaoReclamacao"), s("ColetaOuCtrc")},
                        {s("001"), s("ATRASO NA ENTREGA"), s("AMBOS")});
    // Code 001 was written as a literal, without drawing on the counter. Moving the counter to 1
    // makes the next new type 002 instead of a second 001.
    db::advanceCounter(c, s("ClienteTipoReclamacao"), 1);
    // No call context exists during registration, so this is the machine's clock. One reading
    // feeds both values, which keeps Data and DataHora on the same day.
    const QDateTime agora = QDateTime::currentDateTime();
    const QDateTime hoje(agora.date(), QTime(0, 0));
    // The check goes by the document and not by the complaint's number, because the number comes
    // from a counter and is not known beforehand.
    if (c.scalar(s("Select 1 from Coleta where FilialLancamento='01' and Controle='000000009201'")).isNull() == false
        && c.scalar(s("Select 1 from CLIENTERECLAMACAO where FilialLancamentoCtrcOuColeta='01' and ControleCtrcOuColeta='000000009201'"))
               .isNull()) {
        // Complaint numbers are text of twelve digits, padded with zeros: 1 becomes 000000000001.
        // The fixed width lets them sort as numbers do.
        const QString controle = QStringLiteral("%1").arg(db::nextNumber(c, s("Reclamacao.Controle.01")), 12, 10, QLatin1Char('0'));
        c.exec(s("Insert into CLIENTERECLAMACAO (FilialLancamento, Controle, Cnpj, Tipo, FilialDestinoDaReclamacao, InfomacaoOuReclamacao, "
                 "FilialLancamentoCtrcOuColeta, ControleCtrcOuColeta, Documento, Contato, Telefone, Data, DataHora, Situacao, "
                 "CodigoDaReclamacao, Procede) values ('01', :C, '61.234.567/0001-17', 'COLETA', '01', 'RECLAMACAO', '01', '000000009201', "
                 "'00009201', 'MARIA', '(11) 3333-4444', :D, :DH, 'AGUARDANDO SOLUCAO', '001', 'SIM')"),
               {Param{s("C"), controle}, Param{s("D"), hoje, data::FieldType::DateTime}, Param{s("DH"), agora, data::FieldType::DateTime}});
        // The line repeats the complaint's number and carries its kind; Sequencia 001 is the first
        // within that kind.
        c.exec(s("Insert into CLIENTERECLAMACAOLINHA (FilialLancamento, Controle, Cnpj, Tipo, ReclamacaoSolucao, Sequencia, Linha) values "
                 "('01', :C, '61.234.567/0001-17', 'COLETA', 'RECLAMACAO', '001', 'CLIENTE INFORMA QUE A COLETA NAO FOI REALIZADA NO DIA')"),
               {Param{s("C"), controle}});
    }
    // the branch's "AVARIA" posting rule comes with the finance demo
    if (c.scalar(s("Select 1 from CONHECIMENTO where FilialLancamento='02' and Controle='000000009101'")).isNull() == false
        && c.scalar(s("Select 1 from Avaria where FilialLancamento='02' and Controle='000000009101'")).isNull()) {
        // Processes count on their own counter, in the same twelve-digit form.
        const QString lancamento = QStringLiteral("%1").arg(db::nextNumber(c, s("Avaria.Lancamento.01")), 12, 10, QLatin1Char('0'));
        // The bill's key and its recipient are copied by the Select, so the indemnified party
        // matches the bill. The total of 180 must equal the sum of the invoice lines, here the
        // single line of 180 below.
        c.exec(s("Insert into Avaria (Filial, Lancamento, FilialLancamento, Controle, Emissao, CnpjIndenizado, ValorDaIndenizacao, "
                 "Observacao, Situacao) Select '01', :L, FilialLancamento, Controle, :D, CnpjDestinatario, 180, "
                 "'CAIXA AMASSADA NA DESCARGA', 'ABERTA' from CONHECIMENTO where FilialLancamento='02' and Controle='000000009101'"),
               {Param{s("L"), lancamento}, Param{s("D"), hoje, data::FieldType::DateTime}});
        c.exec(s("Insert into AvariaNFe (Filial, Lancamento, NotaFiscal, TipoDeAvaria, VolumesAvariados, Valor, DescricaoMercadoriaIndenizada) "
                 "values ('01', :L, '00005001', 'PARCIAL', 1, 180, 'UMA CAIXA DE PECAS AMASSADA')"),
               {Param{s("L"), lancamento}});
    }
    tx.commit();
}

// Order matters in two places: what needs no database comes before the null check, and the seeding
// comes last, on a connection taken from the service.
void registraServidorAtendimento(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString licenca = QLatin1String(remote::identity::Licenca.progId), operacional = QLatin1String(remote::identity::Operacional.progId);
    const MethodRight reclamacoes = MethodRight::menu({QLatin1String(sql::TelaReclamacoes), QLatin1String(sql::TelaCentralDeAtendimento)});
    server.methods().add(licenca, QLatin1String(sql::MetodoConcluir), reclamacoes, concluirReclamacao);
    server.methods().add(licenca, QLatin1String(sql::MetodoCancelar), reclamacoes, cancelarReclamacao);
    const MethodRight avaria = MethodRight::menu({QLatin1String(sql::TelaAvaria)});
    server.methods().add(operacional, QLatin1String(sql::MetodoGerarPagamento), avaria, gerarPagamentoDeAvaria);
    server.methods().add(operacional, QLatin1String(sql::MetodoDeletarAvaria), avaria, deletarCadastroDeAvaria);
    const MethodRight sacDireito = MethodRight::menu({QLatin1String(service::sac::TelaSAC)});
    server.methods().add(licenca, QLatin1String(service::sac::MetodoPesquisa), sacDireito, pesquisaSAC);
    server.methods().add(operacional, QLatin1String(service::sac::MetodoHistoricoNovo), sacDireito, cnhHistoricoNovo);
    const MethodRight central = MethodRight::menu({QLatin1String(sql::TelaCentralDeAtendimento)});
    // One handler is registered under three identities. The providers of the areas are likewise
    // spread below, for instance pickups under Coleta and quotations under Operacional.
    for (const remote::ServerIdentity &id : {remote::identity::Coleta, remote::identity::Operacional, remote::identity::Licenca})
        server.methods().add(QLatin1String(id.progId), QLatin1String(sql::MetodoPesquisaDaCentral), central, pesquisaDaCentral);
    // Links payables back to damages: when a payable of origin "Avaria" is settled, avariaPaga
    // brings the process up to date.
    appserver::RegistraAvisoDeContaQuitada(s("Avaria"), sv::avariaPaga);
    // A null database leaves the methods and the notice registered, but adds no provider, rule or
    // row.
    if (!database)
        return;
    database->providers(licenca).add(sv::provedorTiposDeReclamacao());
    database->providers(licenca).add(sv::provedorReclamacao());
    database->providers(operacional).add(sv::provedorAvaria());
    database->providers(operacional).add(sv::provedorConsultaCTe());
    database->providers(licenca).add(sv::provedorSAC());
    database->providers(licenca).add(sv::provedorSACColeta());
    database->providers(QLatin1String(remote::identity::Coleta.progId)).add(sv::provedorCentralColeta());
    database->providers(operacional).add(sv::provedorCentralRE());
    database->providers(operacional).add(sv::provedorCentralCotacao());
    // The rules go to the database service as a whole, not to the providers of one identity.
    database->addTableRule(sv::regraDosTipos());
    database->addTableRule(sv::regraDasReclamacoes());
    database->addTableRule(sv::regraDasAvarias());
    auto c = database->database().acquire();
    semeiaDemonstracao(*c);
    // Row 0810 is the heading: it has no form, and the other rows name it as their parent. The
    // order codes run from 081.001 to 081.007 even though the last two keys jump to 2940 and 3000.
    registers::server::SemeiaMenuDeDemonstracao(
        *c, {{"0810", "0000", "Atendimento ao Cliente", "081", ""},
             {"0811", "0810", "Tipos de Reclamação", "081.001", "Form_ClienteTipoReclamacao"},
             {"0812", "0810", "Atendimento e Reclamação de Cliente", "081.002", "Form_RelatorioReclamacoesClientes"},
             {"0813", "0810", "Relatório de Reclamação de Cliente", "081.003", "Form_RelRecCliente"},
             {"0814", "0810", "Controle de Avarias e Indenizações", "081.004", "Form_Avaria"},
             {"0815", "0810", "Relatório de Avarias", "081.005", "Form_AvariaRelatorio"},
             {"2940", "0810", "SAC - Serviço de Atendimento ao Cliente", "081.006", "Form_SAC"},
             {"3000", "0810", "Central de Atendimento", "081.007", "Form_CentralDeAtendimento"}});
}

} // namespace

// Everything in the unnamed namespace above is reached through this one function.
CV_SERVER_MODULE(sac_atendimento, registraServidorAtendimento)
