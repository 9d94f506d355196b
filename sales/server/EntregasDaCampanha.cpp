#include "sales/server/EntregasDaCampanha.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "sales/campaigns/Consultas.h"

#include <QRegularExpression>

namespace cv::sales::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

QString ec(const char *t) { return QString::fromUtf8(t); }

[[noreturn]] void recusaEntrega(const QString &motivo) { throw data::RemoteError(ec("refused"), motivo); }

// The store row of the session branch's campaign, locked, and one of the campaign's bills to that
// store on the delivery list named: both must exist, or the call is refused by name.
Params lojaConferida(db::Connection &c, const LojaDaEntrega &l, const QuemMovimenta &quem)
{
    const Params chave{Param{ec("Filial"), quem.filial.trimmed()}, Param{ec("CodigoDaCampanha"), l.codigoDaCampanha.trimmed()},
                       Param{ec("CodigoDaBandeira"), l.codigoDaBandeira.trimmed()}, Param{ec("CnpjDestinatario"), l.cnpjDestinatario.trimmed()}};
    if (db::lockRow(c, ec("CampanhaDestino"), chave) == 0)
        recusaEntrega(ec("A Loja %1 não pertence à Campanha %2!").arg(l.cnpjDestinatario.trimmed(), l.codigoDaCampanha.trimmed()));
    const Params naRelacao{chave[0], chave[1], chave[3], Param{ec("Serie"), l.serie.trimmed()},
                           Param{ec("RelacaoDeEntrega"), l.relacaoDeEntrega.trimmed()}};
    if (c.scalar(QLatin1String(sql::LojaDaCampanhaNaRelacao), naRelacao).toInt() == 0)
        recusaEntrega(ec("A Relação de Entrega %1-%2 não leva material da Campanha para esta Loja!").arg(l.serie.trimmed(), l.relacaoDeEntrega.trimmed()));
    return chave;
}

} // namespace

// Read only: the delivery columns change through the two methods below. The lists are those
// holding a bill of the campaign; a list's stores are the campaign's stores it carries a bill to.
db::ProviderDef provedorCampEntrega()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCampEntrega);
    def.sql = QLatin1String(sql::CampanhaDaEntregaNenhuma);
    def.statements = {QLatin1String(sql::CampanhaDaEntrega)};
    const QList<db::DetailDef::Link> daCampanha{{ec("Filial"), ec("Filial")}, {ec("CodigoDaCampanha"), ec("CodigoDaCampanha")}};
    const QList<db::DetailDef::Link> daRelacao{{ec("Filial"), ec("Filial")},
                                               {ec("Serie"), ec("Serie")},
                                               {ec("RelacaoDeEntrega"), ec("RelacaoDeEntrega")},
                                               {ec("Campanha_Filial"), ec("Campanha_Filial")},
                                               {ec("CodigoDaCampanhaVRK"), ec("CodigoDaCampanhaVRK")}};
    db::DetailDef lojas{QLatin1String(sql::NivelDasLojasDaRelacao), QLatin1String(sql::LojasDaRelacao), daRelacao, {}};
    def.details = {db::DetailDef{QLatin1String(sql::NivelDasRelacoes), QLatin1String(sql::RelacoesDaCampanha), daCampanha, {lojas}},
                   db::DetailDef{QLatin1String(sql::NivelDeTodasAsLojas), QLatin1String(sql::TodasAsLojasDaEntrega), daCampanha, {}}};
    // a campaign without lists or stores gives SQLite no types for these
    def.servedShape = db::servedFields(sql::NivelDasRelacoes, {}, {{"Emissao", FieldType::DateTime}}) +
                      db::servedFields("SQLDataSet_EntregaRE.SQLDataSet_EntregaRELojas", {}, {{"DataDeEntrega", FieldType::DateTime}});
    def.readOnly = true;
    return def;
}

// Read only, for the follow-up report: the same campaign and lists as the delivery dates', but
// under each list every store it carries, whatever campaign the store's bill belongs to, so the
// report can show a shared truck whole or only this campaign's stores.
db::ProviderDef provedorImpCamp()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderImpCamp);
    def.sql = QLatin1String(sql::CampanhaDaEntregaNenhuma);
    def.statements = {QLatin1String(sql::CampanhaDaEntrega)};
    const QList<db::DetailDef::Link> daCampanha{{ec("Filial"), ec("Filial")}, {ec("CodigoDaCampanha"), ec("CodigoDaCampanha")}};
    const QList<db::DetailDef::Link> daRelacao{{ec("Filial"), ec("Filial")}, {ec("Serie"), ec("Serie")}, {ec("RelacaoDeEntrega"), ec("RelacaoDeEntrega")}};
    db::DetailDef lojas{QLatin1String(sql::NivelDasLojasDaImpressao), QLatin1String(sql::LojasDaRelacaoDaImpressao), daRelacao, {}};
    def.details = {db::DetailDef{QLatin1String(sql::NivelDasRelacoesDaImpressao), QLatin1String(sql::RelacoesDaCampanha), daCampanha, {lojas}},
                   db::DetailDef{QLatin1String(sql::NivelDeTodasAsLojasDaImpressao), QLatin1String(sql::TodasAsLojasDaEntrega), daCampanha, {}}};
    def.servedShape = db::servedFields(sql::NivelDasRelacoesDaImpressao, {}, {{"Emissao", FieldType::DateTime}});
    def.readOnly = true;
    return def;
}

// LancarDataEntregaVRK's rules are the server's: the store row of the session branch's campaign
// and a bill of the campaign to it on the list named must exist; the proof is "SIM" or "NAO"; the
// time is "hh:mm" of a real hour; the date is given and not after the server's day. The user is
// the session's (the argument's is not looked at). Receiver and position are cut to their columns.
void lancaDataDeEntrega(db::Connection &c, const LojaDaEntrega &loja, const Entrega &e, const QuemMovimenta &quem)
{
    const Params chave = lojaConferida(c, loja, quem);
    const QString comprovante = e.comprovante.trimmed();
    if (comprovante != QLatin1String("SIM") && comprovante != QLatin1String("NAO"))
        recusaEntrega(ec("Utilize apenas SIM ou NAO para o campo (Comprovante Entregue?)!"));
    static const QRegularExpression hora(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    if (!hora.match(e.hora.trimmed()).hasMatch())
        recusaEntrega(ec("Hora de Entrega inválida! Utilize o formato 99:99."));
    if (!e.data.isValid())
        recusaEntrega(ec("Informe a Data de Entrega!"));
    if (e.data > quem.agora.date())
        recusaEntrega(ec("A Data de Entrega não pode ser posterior à data de hoje!"));
    c.exec(QLatin1String(sql::LancaEntrega),
           chave + Params{Param{ec("DataDeEntrega"), QDateTime(e.data, QTime(0, 0)), FieldType::DateTime},
                          Param{ec("HoraDeEntrega"), e.hora.trimmed()}, Param{ec("Recebedor"), e.recebedor.trimmed().left(60)},
                          Param{ec("Cargo"), e.cargo.trimmed().left(60)}, Param{ec("ComprovanteEntregue"), comprovante}});
}

// EstornoDataDeEntregaVRK: the same store and list checks; date, time, receiver and position go,
// the proof stays as it was.
void estornaDataDeEntrega(db::Connection &c, const LojaDaEntrega &loja, const QuemMovimenta &quem)
{
    c.exec(QLatin1String(sql::EstornaEntrega), lojaConferida(c, loja, quem));
}

} // namespace cv::sales::server
