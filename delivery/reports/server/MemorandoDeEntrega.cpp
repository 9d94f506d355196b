// The proof-of-delivery memo's marking, and the demo bills the proof-of-delivery reports walk:
// a shipper of branch 01 whose bills to branch 02 were delivered today (one late with an
// occurrence, one late without, one within its forecast, one with four invoices), and two
// printed bills still without delivery date, one waiting at branch 01 and one whose forecast
// is ahead.
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "delivery/reports/ConsultasDeComprovantes.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "shell/PainelDePesquisa.h"

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;
using cv::data::RemoteError;

// (FilialLancamento, Controles separated by ";") -> how many bills were marked. Called once the
// memo printed, with exactly the bills it listed: a bill of the branch that is delivered and
// not yet sent gets "SIM"; any other key is left alone. A user who does not see every branch
// marks only his own branch's bills.
QVariant marcaConhecimentosDoMemorando(CallContext &ctx, CallArgs &a)
{
    // Trimmed here and compared with the trimmed session branch below, so padding on either side
    // does not cause a refusal.
    const QString filial = a.text(0).trimmed();
    const auto &user = ctx.session().user();
    // Checked before the first update, so a refused call has marked nothing.
    if (!cv::shell::veTodasAsFiliais(user.login, user.level) && filial != user.branch.trimmed())
        throw RemoteError(QStringLiteral("denied"), QString::fromUtf8("O usuário atual não tem autorização para esta operação."));
    int marcados = 0;
    // Empty pieces are dropped, so a trailing ";" does no harm and an empty list returns 0.
    const QStringList controles = a.text(1).split(u';', Qt::SkipEmptyParts);
    // The conditions on Memorando and DataDeEntrega sit in the update itself, so no earlier read
    // can go stale and repeating a call marks nothing more. The affected rows are summed: with
    // branch 01 and "000000009601;000000009601;000000009605" on fresh demo data, the first key
    // counts 1, its repeat 0 because it is already marked, and the last 0 because it is
    // undelivered, giving 1.
    for (const QString &controle : controles)
        marcados += int(ctx.db().exec(QStringLiteral("UpDate CONHECIMENTO set Memorando=:Memorando where FilialLancamento=:FilialLancamento"
                                                 " and Controle=:Controle and Memorando is null and DataDeEntrega is not null"),
                                  {Param{QStringLiteral("Memorando"), QStringLiteral("SIM")},
                                   Param{QStringLiteral("FilialLancamento"), filial},
                                   Param{QStringLiteral("Controle"), controle.trimmed()}}));
    return marcados;
}

// Seeds parents before what hangs on them: the shipper, then each bill with its invoices and
// shipment row, then the occurrence type and its links to two of the bills. Rows found from an
// earlier start are kept with their old dates.
void semeiaComprovantesDeDemonstracao(cv::db::Connection &c)
{
    if (!cv::db::isDemoDatabase(c))
        return;
    const QString remetente = QStringLiteral("47.318.295/0001-02");
    cv::db::insertIfMissing(c, QStringLiteral("CLIENTE"), {QStringLiteral("Cnpj")},
                            {QStringLiteral("Cnpj"), QStringLiteral("RazaoSocial"), QStringLiteral("Fantasia"),
                             QStringLiteral("TipoDeEndereco"), QStringLiteral("Endereco"), QStringLiteral("Numero"),
                             QStringLiteral("Bairro"), QStringLiteral("Cidade"), QStringLiteral("Uf"), QStringLiteral("Cep"),
                             QStringLiteral("Inscricao")},
                            {remetente, QStringLiteral("COMPROVANTES DEMONSTRACAO LTDA"), QStringLiteral("COMPROVANTES DEMO"),
                             QStringLiteral("AVENIDA"), QStringLiteral("DOS CANHOTOS"), QStringLiteral("250"),
                             QStringLiteral("VILA NOVA"), QStringLiteral("CAMPINAS"), QStringLiteral("SP"),
                             QStringLiteral("13010-000"), QStringLiteral("244.556.778.112")});
    const QDate hoje = QDate::currentDate();
    // `previsao` is signed, negative meaning a forecast already past. `notas` sets how many
    // invoice rows the bill gets, and `aEmbarcar` whether it also gets a row among the bills
    // awaiting shipment.
    struct Ctrc {
        const char *controle;
        int previsao;       // days from today
        bool entregue;
        int notas;
        bool aEmbarcar;
    };
    // Delivery is today for the delivered ones, so -1 makes 9601 and 9602 one day late, 0 puts
    // 9604 exactly on its day and 1 leaves 9603 a day early. The two undelivered bills, 9605 and
    // 9606, are the ones awaiting shipment, with forecasts two days past and three days ahead.
    const Ctrc ctrcs[] = {{"000000009601", -1, true, 1, false}, {"000000009602", -1, true, 1, false},
                          {"000000009603", 1, true, 2, false},  {"000000009604", 0, true, 4, false},
                          {"000000009605", -2, false, 2, true}, {"000000009606", 3, false, 1, true}};
    for (const Ctrc &k : ctrcs) {
        const Params chave{{QStringLiteral("FilialLancamento"), QStringLiteral("01")}, {QStringLiteral("Controle"), QLatin1String(k.controle)}};
        // Skipping an existing bill also skips its invoices and shipment row, which are inserted
        // without a check of their own and would otherwise be added again at the next start.
        if (!c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave)
                 .isNull())
            continue;
        // Three days back, to agree with the fixed 3 stored as the day count of the delivered
        // bills; change one and the other must follow.
        const QDateTime emissao(hoje.addDays(-3), QTime(0, 0));
        // One emission value fills the registration, emission and altered emission dates. The
        // delivery is stored at midnight while its entry time is 9:30, and both are null for an
        // undelivered bill. The cubed weight is 55 for a bill with one invoice, above its weight
        // of 42.5, and 0 for a bill with several, so the reports meet both cases.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino,"
                              " SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, PrevisaoDeEntrega, DataDeEntrega,"
                              " DataLactoDataDeEntrega, EmissaoAlterada, DiasGastosNaEntregaAlterado, CnpjRemetente,"
                              " CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, PesoCubado, ValorDaNota, FreteTotal,"
                              " Volumes, Usuario, SituacaoDaImpressaoDoCtrc) values (:FilialLancamento, :Controle, '01', '01', '02',"
                              " 'UNI', :Numero, :Emissao, :Emissao, :Previsao, :Entrega, :Lacto, :Emissao, :Dias, :Remetente,"
                              " '33.445.566/0001-86', :Remetente, 'CIF', 42.5, :Cubado, 1830.4, 118.9, 4, 'MASTER',"
                              " 'DOCUMENTO IMPRESSO')"),
               chave + Params{{QStringLiteral("Numero"), QLatin1String(k.controle).right(8)},
                              {QStringLiteral("Emissao"), emissao, FieldType::DateTime},
                              {QStringLiteral("Previsao"), QDateTime(hoje.addDays(k.previsao), QTime(0, 0)), FieldType::DateTime},
                              {QStringLiteral("Entrega"), k.entregue ? QVariant(QDateTime(hoje, QTime(0, 0))) : QVariant(),
                               FieldType::DateTime},
                              {QStringLiteral("Lacto"), k.entregue ? QVariant(QDateTime(hoje, QTime(9, 30))) : QVariant(),
                               FieldType::DateTime},
                              {QStringLiteral("Dias"), k.entregue ? QVariant(3) : QVariant(), FieldType::Integer},
                              {QStringLiteral("Remetente"), remetente},
                              {QStringLiteral("Cubado"), k.notas > 1 ? 0.0 : 55.0, FieldType::Float}});
        // The invoice number joins the last four digits of the control number with a two-digit
        // counter, so the fourth invoice of 000000009604 is 960404. Numbers stay distinct between
        // these bills as long as those four digits differ.
        for (int n = 1; n <= k.notas; ++n)
            c.exec(QStringLiteral("Insert into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota,"
                                  " Servico, Volumes, Peso, ValorDaNota) values (:FilialLancamento, :Controle, :Remetente, :Nota, '1',"
                                  " '01', 1, 10.5, 457.6)"),
                   chave + Params{{QStringLiteral("Remetente"), remetente}, {QStringLiteral("Nota"), QStringLiteral("%1%2").arg(QLatin1String(k.controle).right(4)).arg(n, 2, 10, QChar(u'0'))}});
        // Places the bill at branch 01, its origin, still waiting to go to branch 02.
        if (k.aEmbarcar)
            c.exec(QStringLiteral("Insert into CONHECIMENTOAEMBARCAR (FilialAtual, FilialLancamento, Controle, FilialOrigem,"
                                  " FilialDestino, Situacao) values ('01', :FilialLancamento, :Controle, '01', '02',"
                                  " 'AGUARDANDO EMBARQUE')"),
                   chave);
    }
    // The type has to carry the same series and code as the links inserted below.
    cv::db::insertIfMissing(c, QStringLiteral("Ocorrencia"), {QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia")},
                            {QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("Descricao"),
                             QStringLiteral("Responsavel")},
                            {QStringLiteral("001"), QStringLiteral("0000009901"), QStringLiteral("CLIENTE FECHADO"), QStringLiteral("CLIENTE")});
    // One delivered bill and one undelivered bill get an open occurrence; 9602 is just as late as
    // 9601 but stays without one, which gives the reports a late delivery of each kind. The
    // control number doubles as the entry number of the link.
    for (const char *controle : {"000000009601", "000000009605"})
        cv::db::insertIfMissing(c, QStringLiteral("ConhecimentoOcorrencia"), {QStringLiteral("Filial"), QStringLiteral("Lancamento")},
                                {QStringLiteral("Filial"), QStringLiteral("Lancamento"), QStringLiteral("FilialLancamento"),
                                 QStringLiteral("Controle"), QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia"),
                                 QStringLiteral("SituacaoDaOcorrencia"), QStringLiteral("Solucionada")},
                                {QStringLiteral("01"), QString::fromLatin1(controle), QStringLiteral("01"), QString::fromLatin1(controle),
                                 QStringLiteral("001"), QStringLiteral("0000009901"), QStringLiteral("AGUARDANDO SOLUCAO"),
                                 QStringLiteral("NAO")});
}

// The marking method is registered first and does not depend on `database`; the demo bills and
// menu rows are added only when there is one.
void registraMemorandoDeEntrega(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    // The menu right covers access to the screen, while the branch rule is checked inside the
    // method. The form name must stay equal to the one in menu row 0335 below, or a right given
    // through that row would not open this method.
    server.methods().add(QLatin1String(cv::remote::identity::Operacional.progId),
                         QLatin1String(cv::delivery::comprovantes::MetodoMarcaMemorando),
                         cv::appserver::MethodRight::menu({QStringLiteral("Form_RelacaoMemorando")}), marcaConhecimentosDoMemorando);
    if (!database)
        return;
    auto c = database->database().acquire();
    semeiaComprovantesDeDemonstracao(*c);
    // The rows under "Comprovantes de Entrega" name 0330 as their parent, and their order codes
    // extend its 033.
    cv::registers::server::SemeiaMenuDeDemonstracao(
        *c, {{"0330", "0000", "Comprovantes de Entrega", "033", ""},
             {"0331", "0330", "Conhecimentos Entregues por Dia", "033.001", "Form_RelatorioConhecimentosEntregues"},
             {"0332", "0330", "Prazo de Entregas", "033.002", "Form_RelPrazoEntregas"},
             {"0333", "0330", "Comprovantes de Entrega", "033.003", "Form_RelComprovanteDeEntrega"},
             {"0334", "0330", "Documentos sem Data de Entrega", "033.004", "Form_RelComprovanteAberto"},
             {"0335", "0330", "Memorando de Comprovantes", "033.005", "Form_RelacaoMemorando"}});
}

} // namespace

CV_SERVER_MODULE(memorando_de_entrega, registraMemorandoDeEntrega)
