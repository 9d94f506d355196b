// The demo database's bills for the delivery-efficiency reports: printed bills of branch 02 (the
// demo branch's bills all wait for billing) for a shipper of their own, issued today (the
// screens' default period), delivered after 0 to 8 days counted from their altered emission
// dates, one pending with an occurrence.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"

namespace {

using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;

// Can run at each server start: rows already there are left as they are, so bills seeded on an
// earlier day keep that day's dates. Anything but a demo database is left untouched.
void semeiaEficienciaDeDemonstracao(cv::db::Connection &c)
{
    if (!cv::db::isDemoDatabase(c))
        return;
    // a shipper of its own, so no other demo figure moves
    const QString remetente = QStringLiteral("52.468.913/0001-30");
    // The Cnpj is the key looked up; the values in the last list pair with the column names by
    // position, so a column added to one list needs its value at the same place in the other.
    cv::db::insertIfMissing(c, QStringLiteral("CLIENTE"), {QStringLiteral("Cnpj")},
                            {QStringLiteral("Cnpj"), QStringLiteral("RazaoSocial"), QStringLiteral("Fantasia"),
                             QStringLiteral("TipoDeEndereco"), QStringLiteral("Endereco"), QStringLiteral("Numero"),
                             QStringLiteral("Bairro"), QStringLiteral("Cidade"), QStringLiteral("Uf"), QStringLiteral("Cep")},
                            {remetente, QStringLiteral("EFICIENCIA DEMONSTRACAO LTDA"), QStringLiteral("EFICIENCIA DEMO"),
                             QStringLiteral("RUA"), QStringLiteral("DAS ENTREGAS"), QStringLiteral("100"), QStringLiteral("CENTRO"),
                             QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("01001-000")});
    const QDate hoje = QDate::currentDate();
    // Serves as registration, emission and delivery time alike; the span in days comes from the
    // altered emission date alone.
    const QDateTime emissao(hoje, QTime(8, 0));
    // `dias` is how far the altered emission lies before today, and also the day count stored for
    // a delivered bill. For the pending one it just leaves the altered date equal to the emission.
    struct Ctrc { const char *controle; int dias; bool entregue; };
    const Ctrc ctrcs[] = {{"000000008801", 0, true}, {"000000008802", 1, true}, {"000000008803", 1, true},
                          {"000000008804", 3, true}, {"000000008805", 8, true}, {"000000008806", 0, false}};
    for (const Ctrc &k : ctrcs) {
        // The same two parameters serve the existence check and, joined with the other values, the
        // insert.
        const Params chave{{QStringLiteral("FilialLancamento"), QStringLiteral("02")}, {QStringLiteral("Controle"), QLatin1String(k.controle)}};
        if (!c.scalar(QStringLiteral("Select 1 from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave)
                 .isNull())
            continue;
        // Counting back from the emission makes delivery minus altered emission equal `dias`: for
        // 000000008805 the altered date is 8 days ago, the delivery is today, and 8 is stored.
        const QDateTime alterada = emissao.addDays(-k.dias);
        // The shipper's Cnpj is written out in this statement as sender and freight payer, so it
        // has to change together with `remetente`. The bill number is the last eight digits of the
        // control number: 000000008801 becomes 00008801. A pending bill gets null for both the
        // delivery date and the day counts, and the explicit field types tell what kind of value
        // those nulls stand for.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino,"
                              " SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, PrevisaoDeEntrega, DataDeEntrega,"
                              " EmissaoAlterada, DiasGastosNaEntrega, DiasGastosNaEntregaAlterado, CnpjRemetente, CnpjDestinatario,"
                              " CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FreteTotal, Volumes, Usuario,"
                              " SituacaoDaImpressaoDoCtrc) values (:FilialLancamento, :Controle, '01', '02', '01', 'UNI', :Numero,"
                              " :Emissao, :Emissao, :Previsao, :Entrega, :Alterada, :Dias, :Dias, '52.468.913/0001-30',"
                              " '33.445.566/0001-86', '52.468.913/0001-30', 'CIF', 35.5, 1250, 96.4, 3, 'MASTER', 'DOCUMENTO IMPRESSO')"),
               chave + Params{{QStringLiteral("Numero"), QLatin1String(k.controle).right(8)},
                              {QStringLiteral("Emissao"), emissao, FieldType::DateTime},
                              {QStringLiteral("Previsao"), emissao.addDays(2), FieldType::DateTime},
                              {QStringLiteral("Entrega"), k.entregue ? QVariant(emissao) : QVariant(), FieldType::DateTime},
                              {QStringLiteral("Alterada"), alterada, FieldType::DateTime},
                              {QStringLiteral("Dias"), k.entregue ? QVariant(k.dias) : QVariant(), FieldType::Integer}});
    }
    // the pending bill waits on a damaged-goods occurrence of the standard series
    cv::db::insertIfMissing(c, QStringLiteral("Ocorrencia"), {QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia")},
                            {QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("Descricao"),
                             QStringLiteral("Responsavel")},
                            {QStringLiteral("001"), QStringLiteral("0000008801"), QStringLiteral("MERCADORIA AVARIADA"), QStringLiteral("TRANSPORTE")});
    // Ties the occurrence above to bill 000000008806, the one seeded without a delivery date;
    // series and code must match the row just inserted. The entry number reuses the bill's control
    // number, and with the branch it forms the key that stops a second start from adding the row
    // again.
    cv::db::insertIfMissing(c, QStringLiteral("ConhecimentoOcorrencia"), {QStringLiteral("Filial"), QStringLiteral("Lancamento")},
                            {QStringLiteral("Filial"), QStringLiteral("Lancamento"), QStringLiteral("FilialLancamento"), QStringLiteral("Controle"),
                             QStringLiteral("SerieDaOcorrencia"), QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("SituacaoDaOcorrencia"),
                             QStringLiteral("Solucionada")},
                            {QStringLiteral("02"), QStringLiteral("000000008806"), QStringLiteral("02"), QStringLiteral("000000008806"),
                             QStringLiteral("001"), QStringLiteral("0000008801"), QStringLiteral("AGUARDANDO SOLUCAO"), QStringLiteral("NAO")});
}

// Runs when the module is registered. It adds no server method, and without a database there is
// nothing to seed.
void registraEficienciaDeDemonstracao(cv::appserver::Server &, cv::appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    semeiaEficienciaDeDemonstracao(*c);
}

} // namespace

CV_SERVER_MODULE(eficiencia_de_entrega, registraEficienciaDeDemonstracao)
