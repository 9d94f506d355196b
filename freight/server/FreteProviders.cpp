#include "freight/server/FreteProviders.h"

#include "appserver/db/Providers.h"

namespace cv::freight::server {

namespace {
using Link = cv::db::DetailDef::Link;
Link liga(const char *coluna) { return Link{QLatin1String(coluna), QLatin1String(coluna)}; }
} // namespace

void registraProvidersDeFrete(cv::db::ProviderRegistry &registry)
{
    using cv::db::DetailDef;
    const QList<Link> tabela{liga("Tabela")};
    const QList<Link> vigencia{liga("Tabela"), liga("Vigencia")};
    const QList<Link> rota{liga("Tabela"), liga("Vigencia"), liga("Rota")};
    const QList<Link> relacionamento{liga("Tabela"), liga("Vigencia"), liga("Chave")};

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
    registry.add(def);
}

} // namespace cv::freight::server
