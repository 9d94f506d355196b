/*
 * Serves the links between operations and chart accounts, and copies one link to other branches. A
 * link is identified by Filial, Conta and Sistema together; the same three values join its
 * cost-centre rows to it and decide whether a destination already has it. insereConta opens and
 * commits no transaction, so its caller must hold one around the whole copy.
 */
#include "finance/cash/server/ContasDeOperacao.h"

#include "appserver/db/Database.h"
#include "finance/accounts/ConsultasDaAssociacao.h"
#include "finance/server/Parametros.h"

namespace cv::finance::caixa::server {

using namespace cv::finance::server::parametros;
using data::Params;
namespace sqla = cv::finance::contas::associacao;

db::ProviderDef provedorDasAssociacoes()
{
    db::ProviderDef def;
    def.name = QLatin1String(sqla::ProviderContaPagarConta);
    def.sql = texto(sqla::Associacoes);
    def.allowCommandText = true;
    // All three pairs are needed to match a cost centre to its link; with one left out, rows of
    // another branch or system would nest under it.
    def.details = {db::DetailDef{QLatin1String(sqla::CentrosDaAssociacao), texto(sqla::CentrosDaConta),
                                 {{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                  {QStringLiteral("Conta"), QStringLiteral("Conta")},
                                  {QStringLiteral("Sistema"), QStringLiteral("Sistema")}},
                                 {}}};
    def.allOrNothing = true;
    def.writeMenu = {QLatin1String(sqla::TelaContaCentroDeCusto)};
    return def;
}

db::TableRule regraDasContasDeOperacao()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("ContaPagarConta")};
    regra.writers = {QLatin1String(sqla::ProviderContaPagarConta)};
    return regra;
}

int insereConta(db::Connection &c, const QString &item, const QString &conta, const QString &operacao, const QString &filial)
{
    const QString origem = filial.trimmed(), k = conta.trimmed(), sistema = operacao.trimmed();
    const Params daOrigem{pp("Filial", origem), pp("Conta", k), pp("Sistema", sistema)};
    // Without this check a mistyped source would still create links in the destinations, with no
    // cost centres.
    if (c.scalar(texto(sqla::ExisteAssociacao), daOrigem).toInt() == 0)
        recusa(QStringLiteral("Associação %1 %2 %3 não encontrada").arg(origem, k, sistema));
    QStringList destinos;
    if (item.trimmed().compare(QLatin1String("TODAS"), Qt::CaseInsensitive) == 0) {
        for (const data::Row &r : c.query(texto(sqla::FiliaisDeDestino), {pp("Filial", origem)}).rows)
            destinos << r.value(0).toString().trimmed();
    } else {
        // The branch code is the first two characters of the item, so "02-ABC" gives "02". The
        // source branch itself is refused as a destination.
        const QString destino = item.left(2).trimmed();
        if (destino == origem || c.scalar(texto(sqla::ExisteFilial), {pp("Filial", destino)}).toInt() == 0)
            recusa(QString::fromUtf8("Você Deve Selecionar uma Filial Válida!"));
        destinos << destino;
    }
    // the rows as stored: what the copied link apportions
    const data::DataPacket centros = c.query(texto(sqla::CentrosGuardados), daOrigem);
    int feitos = 0;
    for (const QString &d : destinos) {
        const Params chave{pp("Filial", d), pp("Conta", k), pp("Sistema", sistema)};
        // An existing link is skipped together with its cost centres, and not counted: four
        // destinations of which one has the link return 3, and a single one that has it returns 0.
        if (c.scalar(texto(sqla::ExisteAssociacao), chave).toInt() > 0)
            continue;
        // The link is stored before the cost-centre rows that carry its key.
        c.exec(texto(sqla::NovaAssociacao), chave);
        for (const data::Row &r : centros.rows)
            c.exec(texto(sqla::NovoCentro), chave + Params{pp("CentroDeCusto", r.value(0).toString().trimmed()),
                                                          pp("Percentual", r.value(1), data::FieldType::Float)});
        ++feitos;
    }
    return feitos;
}

} // namespace cv::finance::caixa::server
