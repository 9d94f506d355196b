// The deposit's part of the server: the selections of the deposit screens served through
// DataSetProvider_NotasNoDeposito with the session's branch put in for a user kept to it, the
// taking of a bill out of the deposit, and the demo bills waiting at the demo branch (the demo's
// own shipper and consignee) with the screens' menu rows.
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "delivery/Instalacao.h"
#include "delivery/lists/Consultas.h"
#include "delivery/reports/Deposito.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace {

namespace dp = cv::delivery::deposito;
using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;
using cv::data::RemoteError;

Param pn(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }
[[noreturn]] void recusaNoDeposito(const QString &m) { throw RemoteError(QStringLiteral("refused"), m); }
[[noreturn]] void negaNoDeposito(const QString &m) { throw RemoteError(QStringLiteral("denied"), m); }

QString instalacaoDaSessao(cv::db::Connection &c, const QString &filial)
{
    return c.scalar(QString::fromUtf8(cv::delivery::consulta::InstalacaoDaFilial), {pn("Filial", filial.trimmed())}).toString();
}

void exigeTela(CallContext &ctx, dp::Relatorio r)
{
    const auto &u = ctx.session().user();
    if (!cv::appserver::hasMenuRight(ctx.readDb(), u.login, u.level, {dp::telaDoRelatorio(r)}))
        negaNoDeposito(QString::fromUtf8("O usuário atual não tem autorização para esta operação."));
}

// (report, filial, outra, situacao): the next open of DataSetProvider_NotasNoDeposito. The
// screen's menu right is asked; a user kept to his branch on that screen gets his branch
// whatever the workstation sent; the installation's variant is read from the session's branch.
QVariant consultaNotasNoDeposito(CallContext &ctx, CallArgs &a)
{
    const std::optional<dp::Relatorio> r = dp::relatorioDoNome(a.text(0));
    if (!r)
        recusaNoDeposito(QStringLiteral("Relatório desconhecido: ") + a.text(0).trimmed());
    exigeTela(ctx, *r);
    const auto &u = ctx.session().user();
    const QString instalacao = instalacaoDaSessao(ctx.readDb(), u.branch);
    dp::Pedido p{*r, a.text(1), a.text(2), a.text(3), cv::delivery::instalacao::ordemDeCadastroNoDeposito(instalacao),
                 cv::delivery::instalacao::depositoDaZNQ(instalacao), u.branch};
    if (p.relatorio == dp::Relatorio::Indisponibilizar && p.situacao.trimmed() != QLatin1String(dp::AguardandoEmbarque))
        p.situacao = QLatin1String(dp::AguardandoEntrega);
    const dp::Selecao s = dp::selecao(dp::restringe(p, u.login, u.level, u.branch));
    ctx.providers().setQuery(QLatin1String(dp::Provider), s.sql, s.params);
    return true;
}

// Takes one bill out of the deposit, for the screen `tela`, in the call's transaction:
// - only a row still "AGUARDANDO ENTREGA" or "AGUARDANDO EMBARQUE": a bill that went on a
//   manifest or a list since the screen read it keeps its travel state;
// - a user kept to his branch on that screen acts only on the bills it lists for him: the
//   branch holding them (making unavailable) or the branch that entered them (deposit list);
// - making unavailable takes series "UNI" only, other series at level "3";
// - the bill's history tells who took it out, with the server's clock.
QVariant retiraDoDeposito(CallContext &ctx, CallArgs &a, dp::Relatorio tela)
{
    cv::db::Connection &c = ctx.db();
    const auto &u = ctx.session().user();
    const QString filialLancamento = a.text(0).trimmed(), controle = a.text(1).trimmed();
    const Params chave{pn("FilialLancamento", filialLancamento), pn("Controle", controle)};
    cv::db::lockRow(c, QStringLiteral("ConhecimentoAEmbarcar"), chave);
    const cv::data::DataPacket r = c.query(
        QStringLiteral("Select CAEmb.Situacao, CAEmb.FilialAtual, CAEmb.FilialLancamento, Cnh.SerieDoConhecimento From"
                       " CONHECIMENTOAEMBARCAR CAEmb left join CONHECIMENTO Cnh on (Cnh.FilialLancamento=CAEmb.FilialLancamento and"
                       " Cnh.Controle=CAEmb.Controle) where CAEmb.FilialLancamento=:FilialLancamento and CAEmb.Controle=:Controle"),
        chave);
    if (r.rows.isEmpty())
        recusaNoDeposito(QString::fromUtf8("Conhecimento não está mais no Depósito."));
    const auto campo = [&r](int i) { return r.rows.first().value(i).toString().trimmed(); };
    const QString situacao = campo(0);
    if (situacao != QLatin1String(dp::AguardandoEntrega) && situacao != QLatin1String(dp::AguardandoEmbarque))
        recusaNoDeposito(QString::fromUtf8("Conhecimento não está mais no Depósito: ") + situacao);
    if (dp::restritoAFilial(tela, u.login, u.level)) {
        const QString filialDaTela = tela == dp::Relatorio::Indisponibilizar ? campo(1) : campo(2);
        if (filialDaTela != u.branch.trimmed())
            negaNoDeposito(QString::fromUtf8("Conhecimento de outra Filial não pode ser retirado do Depósito."));
    }
    if (tela == dp::Relatorio::Indisponibilizar && campo(3) != QLatin1String("UNI") && u.level.trimmed() != QLatin1String("3"))
        recusaNoDeposito(QString::fromUtf8("Nota não pode ser Excluida, somente a série \"UNI\" pode ser excluida"));
    c.exec(QStringLiteral("Delete From CONHECIMENTOAEMBARCAR where FilialLancamento=:FilialLancamento and Controle=:Controle and"
                          " Situacao=:Situacao"),
           chave + Params{pn("Situacao", situacao)});
    cv::invoices::server::RegistraHistoricoDoConhecimento(
        c, filialLancamento, controle, u.branch, u.login,
        (tela == dp::Relatorio::Indisponibilizar ? QString::fromUtf8("INDISPONIBILIZADO PARA ENTREGA/EMBARQUE - ")
                                                 : QString::fromUtf8("RETIRADO DO DEPOSITO - "))
            + situacao,
        ctx.clock().now());
    return true;
}

void semeiaDepositoDeDemonstracao(cv::db::Connection &c)
{
    if (!cv::db::isDemoDatabase(c))
        return;
    // the demo's own shipper and consignee of the query screens' seed
    const QString remetente = QStringLiteral("61.234.567/0001-17"), destinatario = QStringLiteral("33.445.566/0001-86");
    const QDate hoje = QDate::currentDate();
    struct Ctrc {
        const char *controle, *serie, *destino, *situacao;
        int cadastro, previsao, notas;   // days from today
    };
    // at the São Paulo branch: two for delivery there (one late), one minuta, one for shipment to
    // Campinas with three invoices
    const Ctrc ctrcs[] = {{"000000009921", "UNI", "01", dp::AguardandoEntrega, -4, 1, 1},
                          {"000000009922", "UNI", "01", dp::AguardandoEntrega, -6, -2, 2},
                          {"000000009923", "MINUTA", "01", dp::AguardandoEntrega, -2, 2, 1},
                          {"000000009924", "UNI", "02", dp::AguardandoEmbarque, -3, 3, 3}};
    for (const Ctrc &k : ctrcs) {
        const Params chave{pn("FilialLancamento", QStringLiteral("01")), pn("Controle", QLatin1String(k.controle))};
        if (!c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave)
                 .isNull())
            continue;
        const QDateTime cadastro(hoje.addDays(k.cadastro), QTime(10, 15));
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino,"
                              " SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, PrevisaoDeEntrega, CnpjRemetente,"
                              " CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes,"
                              " Usuario, SituacaoDaImpressaoDoCtrc) values (:FilialLancamento, :Controle, '01', '01', :Destino, :Serie,"
                              " :Numero, :Cadastro, :Cadastro, :Previsao, :Remetente, :Destinatario, :Remetente, 'CIF', :Peso, 0,"
                              " :Valor, :Frete, :Volumes, 'MASTER', 'DOCUMENTO IMPRESSO')"),
               chave + Params{pn("Destino", QLatin1String(k.destino)), pn("Serie", QLatin1String(k.serie)),
                              pn("Numero", QLatin1String(k.controle).right(8)),
                              Param{QStringLiteral("Cadastro"), cadastro, FieldType::DateTime},
                              Param{QStringLiteral("Previsao"), QDateTime(hoje.addDays(k.previsao), QTime(0, 0)), FieldType::DateTime},
                              pn("Remetente", remetente), pn("Destinatario", destinatario),
                              Param{QStringLiteral("Peso"), 12.5 * k.notas, FieldType::Float},
                              Param{QStringLiteral("Valor"), 640.0 * k.notas, FieldType::Float},
                              Param{QStringLiteral("Frete"), 48.3 * k.notas, FieldType::Float},
                              Param{QStringLiteral("Volumes"), 2 * k.notas, FieldType::Integer}});
        for (int n = 1; n <= k.notas; ++n)
            c.exec(QStringLiteral("Insert into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota,"
                                  " Servico, Volumes, Peso, ValorDaNota) values (:FilialLancamento, :Controle, :Remetente, :Nota, '1',"
                                  " '01', 2, 12.5, 640)"),
                   chave + Params{pn("Remetente", remetente),
                                  pn("Nota", QStringLiteral("%1%2").arg(QLatin1String(k.controle).right(4)).arg(n, 2, 10, QChar(u'0')))});
        c.exec(QStringLiteral("Insert into CONHECIMENTOAEMBARCAR (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino,"
                              " Situacao) values ('01', :FilialLancamento, :Controle, '01', :Destino, :Situacao)"),
               chave + Params{pn("Destino", QLatin1String(k.destino)), pn("Situacao", QLatin1String(k.situacao))});
    }
}

void registraNotasNoDeposito(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    QStringList telas;
    for (dp::Relatorio r : {dp::Relatorio::Indisponibilizar, dp::Relatorio::NotasNoDeposito, dp::Relatorio::ComDestinoAEstaFilial,
                            dp::Relatorio::AguardandoEntrega, dp::Relatorio::PesoPorDestino, dp::Relatorio::DepositoCabrunel,
                            dp::Relatorio::DepositoZNQ})
        telas << dp::telaDoRelatorio(r);
    server.methods().add(operacional, QLatin1String(dp::MetodoConsulta), MethodRight::menu(telas), consultaNotasNoDeposito);
    // the carriers' lists drop a bill as the deposit list does, under the same branch rule
    server.methods().add(operacional, QLatin1String(dp::MetodoLimpar),
                         MethodRight::menu({dp::telaDoRelatorio(dp::Relatorio::NotasNoDeposito),
                                            dp::telaDoRelatorio(dp::Relatorio::DepositoCabrunel),
                                            dp::telaDoRelatorio(dp::Relatorio::DepositoZNQ)}),
                         [](CallContext &ctx, CallArgs &a) { return retiraDoDeposito(ctx, a, dp::Relatorio::NotasNoDeposito); });
    server.methods().add(operacional, QLatin1String(dp::MetodoIndisponibilizar),
                         MethodRight::menu({dp::telaDoRelatorio(dp::Relatorio::Indisponibilizar)}),
                         [](CallContext &ctx, CallArgs &a) { return retiraDoDeposito(ctx, a, dp::Relatorio::Indisponibilizar); });
    if (!database)
        return;
    cv::db::ProviderDef def;
    def.name = QLatin1String(dp::Provider);
    def.readOnly = true;
    database->providers(operacional).add(def);
    auto c = database->database().acquire();
    semeiaDepositoDeDemonstracao(*c);
    cv::registers::server::SemeiaMenuDeDemonstracao(
        *c, {{"0320", "0000", "Notas no Deposito", "032", ""},
             {"0321", "0320", "Indisponibilizar Notas para Entrega", "032.001", "Form_ManutencaoNotasAguardandoEntrega"},
             {"0322", "0320", "Relacao de Notas no Deposito", "032.002", "Form_RelacaoDeNotasNoDeposito"},
             {"0323", "0320", "Notas em Deposito com Destino a esta Filial", "032.003", "Form_RelacaoDeNotasComDestinoAEstaFilial"},
             {"0324", "0320", "Peso por Filial Destino", "032.004", "Form_RelacaoDePesoPorDestino"},
             {"0325", "0320", "Notas Aguardando Entrega", "032.005", "Form_RelatorioConhecimentoAguardandoEntrega"},
             {"0326", "0320", "Conhecimentos Aguardando Entrega", "032.006", "Form_RelatorioDeDataDeEntrega"},
             {"0327", "0320", "Conhecimentos com Data de Entrega", "032.007", "Form_RelatorioCtrcEntregue"},
             {"0328", "0320", "Conhecimentos Aguardando Entrega (Grafico)", "032.008", "Form_RelatorioDeDataDeEntregaGrafico"},
             {"2987", "0320", "Relação de Mercadorias no Depósito - Cabrunel", "032.020", "Form_RelacaoDeNotasNoDepositoCabrunel"}});
}

} // namespace

CV_SERVER_MODULE(notas_no_deposito, registraNotasNoDeposito)
