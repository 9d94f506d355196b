// The tax files' part of the application server: their menu rows under the accounting module,
// and on the financial server the state collection documents (DAE) with their revenue codes.
// The demo's bills for them are the accounting files' month of branch 01 (printed and cancelled
// bills, a sender that pays, a payer registered "ISENTO", rates 0, 7 and 12 on two CFOPs), so
// the demo only gets two value bands for the installation that declares freight by band.
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Session.h"
#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Numbering.h"
#include "platform/remote/ServerIdentities.h"
#include "tax/dae/ConsultasDoDae.h"
#include "tax/server/Dae.h"
#include "tax/icms/IcmsReduzido.h"
#include "tax/icms/ListaCnpj.h"
#include "tax/icms/ResumoDeIcms.h"
#include "tax/sintegra/ValidaPR.h"
#include "appserver/db/Providers.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "registers/server/MenuDoModulo.h"

namespace {

using namespace cv;
namespace daeSql = tax::dae;
using data::Param;

// PagarDAE(Filial, Lancamento, DataDepagto[, var Recusa]) -> Boolean, and the same without the
// date for EstornarDAE and CancelarDAE: the refusal goes back in the by-reference slot.
QVariant respondeMudanca(appserver::CallArgs &a, qsizetype recusa, const tax::server::MudancaDoDae &m)
{
    // The refusal slot is optional: a caller that passed no by-reference argument there gets only
    // the Boolean. On success the slot receives an empty text.
    if (a.byRef(recusa))
        a.set(recusa, m.recusa);
    return m.feita;
}
QVariant pagarDae(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The date takes position 2, which moves the refusal slot to 3; the two methods without a date
    // use 2. A value that does not convert becomes an invalid QDateTime, which the called function
    // refuses with its own message.
    return respondeMudanca(a, 3, tax::server::pagarDae(ctx.db(), a.text(0), a.text(1), a.value(2).toDateTime()));
}
QVariant estornarDae(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return respondeMudanca(a, 2, tax::server::estornarDae(ctx.db(), a.text(0), a.text(1)));
}
QVariant cancelarDae(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    return respondeMudanca(a, 2, tax::server::cancelarDae(ctx.db(), a.text(0), a.text(1)));
}

// ResumoDeIcmsComPercentual(Tipo, Filial, Inicio, Fim, Percentual): the summary of every bill
// at the typed percentage, for the login MASTER alone (the right is checked on the session),
// served next by DataSetProvider_ResumoDeIcmsPercentual.
QVariant resumoComPercentual(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    const int tipo = int(a.integer(0));
    // Checked before the cast below, because converting an integer to the enum would accept a
    // number that names no summary.
    if (tipo < 0 || tipo > 2)
        throw data::RemoteError(QStringLiteral("denied"), QStringLiteral("Resumo desconhecido"));
    // Stores the query with its parameters on the provider, which is registered without SQL of its
    // own, so this call must come before the rows are fetched. The last argument, true, asks for
    // the form with the typed percentage; registraResumoDeIcms lists the same summaries with
    // false. Only printed bills of series "UNI" enter. The parameter name "Percentua" has to stay
    // equal to the one in the query text.
    ctx.providers().setQuery(QLatin1String(tax::icms::ProviderResumoComPercentual), tax::icms::consultaDoResumo(tax::icms::TipoDoResumo(tipo), true),
                             {Param{QStringLiteral("FilialLancamento"), a.text(1).trimmed()},
                              Param{QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")},
                              Param{QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")},
                              Param{QStringLiteral("Inicio"), a.value(2).toDateTime(), data::FieldType::DateTime},
                              Param{QStringLiteral("Fim"), a.value(3).toDateTime(), data::FieldType::DateTime},
                              Param{QStringLiteral("Percentua"), a.value(4).toDouble(), data::FieldType::Float}});
    // True says that the query is in place, not that it found any bill.
    return true;
}

// IncluiCnpjQueNaoDeveReduzir(Cnpj, var Recusa, var RazaoSocial) -> Boolean: only a client,
// and only once; the check and the insert in one transaction.
QVariant incluiCnpj(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    db::Connection &c = ctx.db();
    const data::Params cnpj{Param{QStringLiteral("Cnpj"), a.text(0)}};
    // Fills the refusal slot and produces the false answer together, so each early exit below is a
    // single return.
    const auto recusa = [&](const char *m) {
        a.set(1, QString::fromUtf8(m));
        return QVariant(false);
    };
    const data::DataPacket cliente = c.query(QStringLiteral("Select RazaoSocial from CLIENTE where Cnpj=:Cnpj"), cnpj);
    // The blank test stands apart from the row test, so an empty CNPJ is refused even if some
    // client is recorded without one.
    if (a.text(0).trimmed().isEmpty() || cliente.rows.isEmpty())
        return recusa("Cliente não foi encontrado no cadastro de clientes");
    if (!c.scalar(QStringLiteral("Select Cnpj from CNPJQueNaoDeveReduzir where Cnpj=:Cnpj"), cnpj).isNull())
        return recusa("CNPJ já consta na lista");
    c.exec(QStringLiteral("Insert into CNPJQueNaoDeveReduzir (Cnpj) values (:Cnpj)"), cnpj);
    // The client's name goes back only on success, so the caller has it for the new entry without
    // another query.
    a.set(2, cliente.rows.first().value(0).toString().trimmed());
    return true;
}

// ExcluiCnpjQueNaoDeveReduzir(Cnpj, var Recusa) -> Boolean.
QVariant excluiCnpj(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    db::Connection &c = ctx.db();
    const data::Params cnpj{Param{QStringLiteral("Cnpj"), a.text(0)}};
    // Looks before deleting, because a delete that matches no row is not an error in SQL and the
    // caller would be told that something was removed.
    if (c.scalar(QStringLiteral("Select Cnpj from CNPJQueNaoDeveReduzir where Cnpj=:Cnpj"), cnpj).isNull()) {
        a.set(1, QStringLiteral("CNPJ não consta na lista"));
        return false;
    }
    c.exec(QStringLiteral("Delete from CNPJQueNaoDeveReduzir where Cnpj=:Cnpj"), cnpj);
    return true;
}

// Shared by the fixed summaries and the one with the typed percentage, so both serve Cfop,
// ValorContabil and FreteIcms with the same sizes and types.
QList<data::FieldDef> camposDoResumo()
{
    return db::servedFields(nullptr, {{"Cfop", 4}}, {{"ValorContabil", data::FieldType::Float}, {"FreteIcms", data::FieldType::Float}});
}

// Registers the summary and CNPJ list methods first and then, if there is a database service,
// their four read-only providers. The split matters because registraTax also calls it with a null
// database.
void registraResumoDeIcms(appserver::Server &server, appserver::DbService *database)
{
    namespace icms = tax::icms;
    const QString licenca = QLatin1String(remote::identity::Licenca.progId);
    // The right is tied to the login itself and not to a menu row, so having the summary screen in
    // one's menu does not open this method.
    server.methods().add(licenca, QLatin1String(icms::MetodoResumoComPercentual), appserver::MethodRight::logins({QStringLiteral("MASTER")}),
                         resumoComPercentual);
    // One right serves both the inclusion and the exclusion: whoever has the list's screen in the
    // menu may do either.
    const appserver::MethodRight daLista = appserver::MethodRight::menu({QLatin1String(icms::TelaListaCnpj)});
    server.methods().add(licenca, QLatin1String(icms::MetodoIncluiCnpj), daLista, incluiCnpj);
    server.methods().add(licenca, QLatin1String(icms::MetodoExcluiCnpj), daLista, excluiCnpj);
    if (!database)
        return;
    db::ProviderDef lista;
    lista.name = QLatin1String(icms::ProviderListaCnpj);
    lista.sql = QLatin1String(icms::ListaDeCnpj);
    lista.readOnly = true;
    database->providers(licenca).add(lista);
    db::ProviderDef resumo;
    resumo.name = QLatin1String(icms::ProviderResumoDeIcms);
    resumo.sql = QLatin1String(icms::FilialDoResumo);
    // These three use the bills' own shares, hence false. The percentage form is left out of this
    // provider, whose readers need not be the MASTER login.
    resumo.statements = {icms::consultaDoResumo(icms::TipoDoResumo::Diario, false), icms::consultaDoResumo(icms::TipoDoResumo::Sintetico, false),
                         icms::consultaDoResumo(icms::TipoDoResumo::PorUf, false), QLatin1String(icms::NumerosDoDia),
                         QLatin1String(icms::CanceladosDoDia), QLatin1String(daeSql::FiliaisDoDae)};
    resumo.readOnly = true;
    resumo.computedFields = camposDoResumo();
    database->providers(licenca).add(resumo);
    // Has no SQL on purpose: resumoComPercentual supplies it, and that method carries the login
    // restriction.
    db::ProviderDef digitado;
    digitado.name = QLatin1String(icms::ProviderResumoComPercentual);
    digitado.readOnly = true;
    digitado.computedFields = camposDoResumo();
    database->providers(licenca).add(digitado);
    db::ProviderDef reduzido;
    reduzido.name = QLatin1String(icms::ProviderIcmsReduzido);
    reduzido.sql = QLatin1String(daeSql::FiliaisDoDae);
    reduzido.statements = {QLatin1String(icms::RegimeDaFilial), QLatin1String(icms::ConhecimentosReduzidos)};
    reduzido.readOnly = true;
    database->providers(licenca).add(reduzido);
}

// The demo's revenue codes and, on its authorised CT-e 9005 of branch 01, one open and one paid
// DAE, so the register and the list have rows in every state that shows.
void semeiaDaeDaDemonstracao(db::Connection &c)
{
    db::Transaction tx(c);
    // Inserted by key if missing, so a code already in the table is left as it stands. "000025"
    // must exist before the DAEs below, which refer to it.
    for (const auto &[codigo, descricao] : {std::pair{"000025", "ICMS ST TRANSPORTE"}, std::pair{"000046", "ICMS ANTECIPADO TRANSPORTE"}})
        db::insertIfMissing(c, QStringLiteral("CodigoDaReceita"), {QStringLiteral("CodigoDaReceita")},
                            {QStringLiteral("CodigoDaReceita"), QStringLiteral("Descricao")}, {QLatin1String(codigo), QLatin1String(descricao)});
    const data::Params cte{Param{QStringLiteral("FilialLancamento"), QStringLiteral("01")}, Param{QStringLiteral("Controle"), QStringLiteral("000000009005")}};
    // Stops when the demo CT-e is absent or already has a DAE in any state. That DAE is the sign
    // that the seed has run, which keeps a restart from adding a second pair.
    if (c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), cte).isNull()
        || !c.scalar(QStringLiteral("Select 1 from DocArrecadacaoEstadual where FilialLancamento=:FilialLancamento and Controle=:Controle"), cte)
                .isNull()) {
        // The early exit still commits, so the revenue codes stay even when no DAE is seeded.
        tx.commit();
        return;
    }
    // the ICMS summaries: the demo CT-e enters at its share, which the invoice entry marks as a
    // changed bill, so the reduced-ICMS report lists it
    c.exec(QStringLiteral("Update CONHECIMENTO set Percentual=60, CTEAlterado='SIM' where FilialLancamento=:FilialLancamento and "
                          "Controle=:Controle and Percentual is Null"),
           cte);
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    struct Dae {
        const char *situacao, *identificacao;
        double valor;
        int diasAtras;
        bool pago;
    };
    // The first was issued two days ago and paid yesterday; the second is issued today and unpaid.
    // Only one of them is open, in keeping with the limit of one open DAE per CT-e. These inserts
    // go straight to the table, so the state is given here and not by regraDosDae.
    for (const Dae &d : {Dae{daeSql::Pago, "8900000000017", 25.29, 2, true}, Dae{daeSql::Aberto, "8900000000025", 18.40, 0, false}}) {
        const db::NumberedColumn em{QStringLiteral("DocArrecadacaoEstadual"), QStringLiteral("Lancamento"), 12,
                                    {Param{QStringLiteral("Filial"), QStringLiteral("01")}}};
        // Taken inside the loop so that each DAE gets its own number, written with leading zeros
        // to twelve digits: 7 becomes "000000000007".
        const QString lancamento =
            QStringLiteral("%1").arg(db::nextFreeNumber(c, QStringLiteral("DocArrecadacaoEstadual.Lancamento.01"), em), 12, 10, QLatin1Char('0'));
        // The payment date is null for the open DAE, the same pairing of state and date that
        // gravaSituacao keeps.
        c.exec(QStringLiteral("Insert into DocArrecadacaoEstadual (Filial, Lancamento, FilialLancamento, Controle, CodigoDaReceita, Emissao, "
                              "ValorDaDAE, InformacaoComplementar, IdentificacaoDaDAE, InstituicaoDepagamento, DataDepagto, Situacao) values "
                              "('01', :L, :FilialLancamento, :Controle, '000025', :E, :V, 'ICMS DO FRETE', :I, 'BANCO DO BRASIL', :P, :S)"),
               cte + data::Params{Param{QStringLiteral("L"), lancamento},
                                  Param{QStringLiteral("E"), hoje.addDays(-d.diasAtras), data::FieldType::DateTime},
                                  Param{QStringLiteral("V"), d.valor, data::FieldType::Float}, Param{QStringLiteral("I"), QLatin1String(d.identificacao)},
                                  Param{QStringLiteral("P"), d.pago ? QVariant(hoje.addDays(-1)) : QVariant(), data::FieldType::DateTime},
                                  Param{QStringLiteral("S"), QLatin1String(d.situacao)}});
    }
    // branch 02 under the Simples Nacional regime, for the reduced-ICMS report's own rate: on the
    // seed's first run only, so a user's later choice stays
    c.exec(QStringLiteral("Update FILIAL set OptanteSimplesNacional='SIM' where Filial='02'"));
    // The DAEs, the CT-e's share and the branch's regime are committed together, so the sign
    // tested at the top never becomes visible without the rest.
    tx.commit();
}

// The Paraná file's fixed values of the demo installation; none replaces what a user keeps.
void semeiaFiscalDaDemonstracao(db::Connection &c)
{
    namespace chave = tax::validapr::chave;
    // The values are kept as text, which preserves leading zeros such as those of "004133334444".
    for (const auto &[k, v] : {std::pair{chave::Inscricao, "9012345678"}, std::pair{chave::Fax, "4133334444"},
                               std::pair{chave::Cep, "80010000"}, std::pair{chave::Contato, "SETOR FISCAL DA DEMONSTRACAO"},
                               std::pair{chave::FoneDoContato, "004133334444"}, std::pair{chave::InscricaoDoRemetente, "111111111111"},
                               std::pair{chave::InscricaoDoDestinatario, "1111111111"}})
        db::gravaDadoDaInstalacaoSeVazio(c, QLatin1String(k), QLatin1String(v));
}

// Sets up the tax part at server start: methods first, then providers and table rules, then the
// menu rows and last the demo's data. The first step needs no database service; everything after
// it does.
void registraTax(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString faturamento = QLatin1String(remote::identity::Faturamento.progId);
    const MethodRight daTela = MethodRight::menu({QLatin1String(daeSql::TelaInclusaoDae)});
    // the customer-service screen pays a DAE with the same method
    server.methods().add(faturamento, QLatin1String(daeSql::MetodoPagar),
                         MethodRight::menu({QLatin1String(daeSql::TelaInclusaoDae), QLatin1String(daeSql::TelaSac)}), pagarDae);
    // Reversing and cancelling ask for the DAE screen's own right; the customer-service screen is
    // admitted to paying only.
    server.methods().add(faturamento, QLatin1String(daeSql::MetodoEstornar), daTela, estornarDae);
    server.methods().add(faturamento, QLatin1String(daeSql::MetodoCancelar), daTela, cancelarDae);
    if (!database) {
        // Called even without a database service, so that the ICMS methods are registered; it
        // returns by itself before its providers.
        registraResumoDeIcms(server, database);
        return;
    }
    database->providers(faturamento).add(tax::server::provedorDae());
    database->providers(faturamento).add(tax::server::provedorConsultaDae());
    database->providers(faturamento).add(tax::server::provedorCodigoDaReceita());
    // The providers and their table rules belong together: without the rules a new DAE would have
    // no state and a revenue code would be stored without its leading zeros.
    database->addTableRule(tax::server::regraDosDae());
    database->addTableRule(tax::server::regraDosCodigosDaReceita());
    registraResumoDeIcms(server, database);
    // The acquired connection must outlive the reference taken from it below, which the menu and
    // the demo seeds use to the end of this function.
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    db::Transaction menu(c);
    registers::server::SemeiaMenuDoModulo(c, "Contabil", {
        {"2820", "0600", "Gerar arquivo para entregra", "001.282", "Form_GeraArquivoSintegra"},
        {"2821", "0600", "Relatorio de Icms", "001.283", "Form_RelatorioDeIcmsNovo"},
        {"2822", "0600", "Relatorio de Icms - Cabrunel", "001.284", "Form_RelatorioDeIcmsCabrunel"},
        {"2823", "0600", "Relatório Demonstrativo do Crédito", "001.285", "Form_DemonstrativoDoCredito"},
        {"2824", "0600", "Sintegra (Movimento de CTRC)", "001.286", "Form_MovimentoSintegra"},
        {"2860", "0600", "Códigos da Receita", "001.287", "Form_CodigoReceita"},
        {"2861", "0600", "Inclusão e Manutenção de DAE", "001.288", "Form_InclusaoDae"},
        {"2862", "0600", "Relatório de Resumo Diário de ICMS", "001.289", "Form_ResumoDeIcms"},
        {"2863", "0600", "Lista de CNPJ que não deve reduzir ICMS", "001.290", "Form_ListaCNPJ"},
        {"2910", "0600", "Relatorio De ICMS (Reduzido)", "001.310", "Form_ICMSReduzidoKDW"},
        {"2911", "0600", "ValidaPR - Validador de Arquivo Governo Paraná", "001.311", "Form_ValidaPR"},
        {"2912", "0600", "Relatório de INSS Carreteiro Geral", "001.312", "Form_Relatorio_Carreteiro_Inss"},
        {"2913", "0600", "Relatório de IRRF para Carreteiro", "001.313", "Form_RelCarreteiroIrrf"},
    });
    // Committed before the test for a demo database, so every installation with a database service
    // gets the menu rows.
    menu.commit();
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction faixas(c);
    // The bands go in only when the table is empty, so existing ones are neither changed nor
    // doubled. They meet to the cent: 500.00 falls in the first, with value 350, and 500.01 in the
    // second, with value 1000.
    if (c.scalar(QStringLiteral("Select Count(*) from IcmsCabrunel")).toInt() == 0)
        c.exec(QStringLiteral("Insert into IcmsCabrunel (Codigo, De, Ate, Valor) values ('001', 0.01, 500, 350), "
                              "('002', 500.01, 99999.99, 1000)"));
    // Ends this transaction before the next seed begins its own on the same connection.
    faixas.commit();
    semeiaDaeDaDemonstracao(c);
    semeiaFiscalDaDemonstracao(c);
}

}  // namespace

// Hands registraTax to the server's module list. It has to stand in this same source file, after
// the function, because the unnamed namespace hides that name from other files.
CV_SERVER_MODULE(zz_tax, registraTax)
