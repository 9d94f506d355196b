#pragma once
// The SQL the freight calculation and the route location run, in the common dialect, each
// with its name. The route query is assembled from parameters only (montaConsultaDeRotas).

#include "platform/data/Provider.h"

namespace cv::freight {

struct ConsultaDeRotas;

namespace consultas {

inline constexpr auto RelacionamentosDaRota =
    "Select * From TabelaDeFreteRotaRelacionarItem where Tabela=:P0 and Vigencia=:P1 and Rota=:P2 Order By Chave, Rota";
inline constexpr auto RotasDoGrupo =
    "Select * From TabelaDeFreteRotaRelacionarItem where Tabela=:P0 and Vigencia=:P1 and Chave=:P2 Order By Rota";
inline constexpr auto RelacionamentosDaVigencia =
    "Select * From TabelaDeFreteRotaRelacionarItem where Tabela=:P0 and Vigencia=:P1 Order By Chave, Rota";
inline constexpr auto Rota =
    "Select * From TABELADEFRETEROTA where Tabela=:Tabela and Vigencia=:Vigencia and Rota=:Rota";
inline constexpr auto Desconto =
    "Select * From TabelaDeFreteRotaDesconto where Tabela=:P0 and Vigencia=:P1 and Rota=:P2";
// Ordered so the bracket chosen never depends on the order the server happens to return.
inline constexpr auto Tarifas =
    "Select * From TABELADEFRETETARIFA where Tabela=:Cnpj and Vigencia=:Vigencia and Rota=:Rota Order By Tarifa";
inline constexpr auto Icms =
    "Select AliquotaContribuinte,AliquotaNaoContribuinte From ICMS where UFOrigem=:UfOrigem and UFDestino=:UFDestino";
inline constexpr auto IcmsDiferenciado = "Select Cnpj,Aliquota from IcmsDiferenciado where Cnpj=:Cnpj";
inline constexpr auto AliquotaDeIss = "Select AliquotaDeIss From CIDADE where Uf=:Uf and Cidade=:Cidade";
// The smallest bracket that covers the weight.
inline constexpr auto ColetaPorPeso = "Select Valor from tabelacoletaporpeso where Ate>=:Ate Order By Ate LIMIT 1";
inline constexpr auto Tabela = "Select Tabela From TABELADEFRETE where Tabela=:Tabela";
inline constexpr auto PrimeiraRota =
    "Select PropriaOuFobDirigido From TABELADEFRETEROTA where Tabela=:Tabela Order By Vigencia, Rota LIMIT 1";
inline constexpr auto ParesDeAcesso =
    "Select Distinct AcessarOrigem,AcessarDestino From TABELADEFRETEROTA where Tabela=:Cnpj";
inline constexpr auto TodasAsRotas = "Select * From TABELADEFRETEROTA where Tabela=:Cnpj Order By Vigencia, Rota";
// The tariff panel of the route chooser.
inline constexpr auto TarifasDaRotaEscolhida =
    "Select PercentualSimplesNacional,De,Ate,UnidadeDeMedida,Operador,Valor,ValorMinimo,ValorExcedente,PesoExcedente,"
    "FreteValorAte,FreteValorAcima,ValorDaNota,FreteValorMinimo,Cat,Despacho,PedagioAte,PedagioPeso,PedagioAcima,Gris,"
    "GrisMinimo,Seguro,Outros,Taxas,ValorPorNotaFiscal,TaxaDeColeta,TaxaDeEntrega,ValorMinimoDoFrete,TabelaMaisIcms "
    "from TabelaDeFreteTarifa where Tabela=:Tabela and Vigencia=:Vigencia and Rota=:Rota";

// Every named statement above, for the dialect check.
QList<const char *> todas();

} // namespace consultas

// The route query for `consulta` with its parameters; an empty condition list gives a query
// that returns nothing.
cv::data::OpenRequest montaConsultaDeRotas(const ConsultaDeRotas &consulta);

} // namespace cv::freight
