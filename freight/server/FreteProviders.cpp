/*
 * Describes a whole freight table as a tree of linked queries and restricts who may write its
 * validity "000". The root query takes Tabela, and each level below is tied to its parent by the
 * key columns they share, down to the brackets and discount of a route. One check function guards
 * the writes: it is attached to the provider here and also handed out as a table rule, so both
 * ways of writing obey the same condition.
 */
#include "freight/server/FreteProviders.h"

#include "appserver/db/Providers.h"

namespace cv::freight::server {

namespace {
using Link = cv::db::DetailDef::Link;
// Parent and child use the same column name, so one name fills both ends of the link.
Link liga(const char *coluna) { return Link{QLatin1String(coluna), QLatin1String(coluna)}; }

bool vigenciaZero(const QVariant &v) { return v.toString().trimmed() == QLatin1String("000"); }

// Whether a delta writes any row of validity "000", at any level. The column is matched as the
// resolver writes it; a row that leaves it out could be of any validity and counts as "000".
bool tocaVigenciaZero(const cv::data::Delta &d)
{
    // These are the same six tables that regraDaVigenciaZero lists; a new table with a Vigencia
    // column has to be added in both places. The values before and after are both tested, so
    // moving a row from "000" to "001" counts just as much as moving it from "001" to "000".
    for (const char *tabela : {"TabelaDeFreteVigencia", "TabelaDeFreteRota", "TabelaDeFreteTarifa", "TabelaDeFreteRotaDesconto",
                               "TabelaDeFreteRotaRelacionar", "TabelaDeFreteRotaRelacionarItem"})
        for (const cv::db::WrittenRow &r : cv::db::writtenRows(d, QLatin1String(tabela), QStringLiteral("Vigencia")))
            if (!r.carried || vigenciaZero(r.before) || vigenciaZero(r.after))
                return true;
    return false;
}

// Validity "000" (the senders' percentage tables are read from it) is the administrators':
// branch "01" or level "9". The register checks it too; here it holds for every client.
void vigenciaZeroSoDeAdministrador(const cv::data::Delta &delta, const cv::db::ProviderWriter &w)
{
    // Administrators return before the delta is searched. Either condition is enough: branch "01"
    // at any level, or level "9" in any branch.
    if (w.branch.trimmed() == QLatin1String("01") || w.level.trimmed() == QLatin1String("9"))
        return;
    // One row of validity "000" is enough to refuse the delta with this exception, even if its
    // other rows belong to ordinary validities.
    if (tocaVigenciaZero(delta))
        throw cv::data::RemoteError(QStringLiteral("denied"),
                                    QStringLiteral("Esta tabela pode ser alterada somente por usuários Administradores"));
}
} // namespace

void registraProvidersDeFrete(cv::db::ProviderRegistry &registry)
{
    using cv::db::DetailDef;
    // The link lists follow the tree: each level repeats its parent's keys and adds its own.
    // Leaving out Vigencia at route level, for example, would mix the routes of different
    // validities.
    const QList<Link> tabela{liga("Tabela")};
    const QList<Link> vigencia{liga("Tabela"), liga("Vigencia")};
    const QList<Link> rota{liga("Tabela"), liga("Vigencia"), liga("Rota")};
    const QList<Link> relacionamento{liga("Tabela"), liga("Vigencia"), liga("Chave")};

    // The definitions are built from the leaves upwards, because each parent names its children in
    // its own initializer. The names inside the SQL parameters must be the linked columns.
    DetailDef tarifas{QStringLiteral("SQLDataSet_TabelaFreteTarifa"),
                      QStringLiteral("Select * From TabelaDeFreteTarifa where Tabela=:Tabela and Vigencia=:Vigencia "
                                     "and Rota=:Rota Order By Tarifa"),
                      rota, {}};
    DetailDef desconto{QStringLiteral("SQLDataSet_Desconto"),
                       QStringLiteral("Select * From TabelaDeFreteRotaDesconto where Tabela=:Tabela and Vigencia=:Vigencia "
                                      "and Rota=:Rota"),
                       rota, {}};
    DetailDef rotas{QStringLiteral("SQLDataSet_TabelaFreteRota"),
                    QStringLiteral("Select * From TabelaDeFreteRota where Tabela=:Tabela and Vigencia=:Vigencia Order By Rota"),
                    vigencia, {tarifas, desconto}};
    // Items hang from a relationship by Chave and not by Rota, since Rota is what they list: the
    // routes that belong to the group.
    DetailDef itens{QStringLiteral("SQLDataSet_TabelaFreteRelRotaIt"),
                    QStringLiteral("Select * From TabelaDeFreteRotaRelacionarItem where Tabela=:Tabela and "
                                   "Vigencia=:Vigencia and Chave=:Chave Order By Rota"),
                    relacionamento, {}};
    DetailDef relacionamentos{QStringLiteral("SQLDataSet_TabelaFreteRelRota"),
                              QStringLiteral("Select * From TabelaDeFreteRotaRelacionar where Tabela=:Tabela and "
                                             "Vigencia=:Vigencia Order By Chave"),
                              vigencia, {itens}};
    DetailDef vigencias{QStringLiteral("SQLDataSet_TabelaFreteVigencia"),
                        QStringLiteral("Select * From TabelaDeFreteVigencia where Tabela=:Tabela Order By Vigencia"),
                        tabela, {rotas, relacionamentos}};
    // Divisions and observation lines depend on the table alone, so they sit beside the validities
    // and the check on "000" does not look at them.
    DetailDef divisoes{QStringLiteral("SQLDataSet_Divisao"),
                       QStringLiteral("Select * From TabelaDeFreteDivisao where Tabela=:Tabela Order By DivisaoDaTabela"),
                       tabela, {}};
    DetailDef observacoes{QStringLiteral("SQLDataSet_Obs"),
                          QStringLiteral("Select * From TabelaDeFreteObs where Tabela=:Tabela Order By Tipo, Ordem"),
                          tabela, {}};

    cv::db::ProviderDef def;
    def.name = QLatin1String(ProviderTabelaDeFrete);
    def.sql = QStringLiteral("Select * From TABELADEFRETE where Tabela=:Tabela");
    def.details = {vigencias, divisoes, observacoes};
    // Runs for what is applied through this provider, whose delta may carry changes at several
    // levels at once.
    def.checkWrite = vigenciaZeroSoDeAdministrador;
    registry.add(def);
}

// Pairs the six tables with the same check, for writes to them that come through other providers.
cv::db::TableRule regraDaVigenciaZero()
{
    return {{QStringLiteral("TabelaDeFreteVigencia"), QStringLiteral("TabelaDeFreteRota"), QStringLiteral("TabelaDeFreteTarifa"),
             QStringLiteral("TabelaDeFreteRotaDesconto"), QStringLiteral("TabelaDeFreteRotaRelacionar"),
             QStringLiteral("TabelaDeFreteRotaRelacionarItem")},
            vigenciaZeroSoDeAdministrador};
}

} // namespace cv::freight::server
