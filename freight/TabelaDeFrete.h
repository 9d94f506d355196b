#pragma once
// The freight-table rows the freight calculation and the route location read, as plain
// values, and the reader they read them through. Production reads through the operational
// server (LeitorRemoto); tests and benchmarks keep small tables in memory.
//
// Texts come back as stored (fixed-width columns blank-padded); the engine trims where it
// compares and pads where it builds keys.

#include <QList>
#include <QString>
#include <optional>

namespace cv::freight {

// One tariff bracket of TabelaDeFreteTarifa (the columns the calculation uses).
struct TarifaDeFrete {
    QString Tarifa;
    QString UnidadeDeMedida;        // "KG", "TON", "M3", "VLR", "VOL", "UNI"
    QString Operador;               // "=" price of the bracket, else price per unit
    double Ate = 0;
    double Valor = 0;
    double ValorMinimo = 0;
    double PesoExcedente = 0;
    double ValorExcedente = 0;
    double ValorDaNota = 0;
    double FreteValorAte = 0;
    double FreteValorAcima = 0;
    double FreteValorMinimo = 0;
    double Cat = 0;
    double Despacho = 0;
    double Taxas = 0;
    double ValorPorNotaFiscal = 0;
    double Outros = 0;
    double TaxaDeColeta = 0;
    double TaxaDeEntrega = 0;
    double Seguro = 0;
    double Gris = 0;
    double GrisMinimo = 0;
    double Ademe = 0;
    double AdemeMinimo = 0;
    double PedagioPeso = 0;
    double PedagioAcima = 0;
    double PedagioAte = 0;
    double PercentualSimplesNacional = 0;
    QString TabelaMaisIcms;         // "SIM": tax on top of the prices
    double ValorMinimoDoFrete = 0;
    QString ConsiderarMaiorValor;   // "SIM": only the larger of weight and value freight
};

// Discount percentages of a payer route on a general table (TabelaDeFreteRotaDesconto).
struct DescontoDaRota {
    double FretePeso = 0;
    double FreteValor = 0;
    double Gris = 0;
    double Pedagio = 0;
    double Seguro = 0;
    double Cat = 0;
    double Despacho = 0;
    double TaxaDeEntrega = 0;
    double TaxaDeColeta = 0;
    double Outros = 0;
};

// A route of TabelaDeFreteRota.
struct RotaDeFrete {
    QString Tabela;
    QString Vigencia;
    QString Rota;
    QString AcessarOrigem;
    QString AcessarDestino;
    QString ChaveOrigem;
    QString ChaveDestino;
    QString Produto;
    QString Observacao;
    QString PropriaOuFobDirigido;
    QString CodigoDoProduto;
    QString ObservacaoRota;
    double Cubagem = 0;
};

// A row of TabelaDeFreteRotaRelacionarItem (Chave empty for the given route the
// one-relationship rule adds).
struct RotaRelacionada {
    QString Chave;
    QString Rota;
};

struct AliquotasDeIcms {
    double AliquotaContribuinte = 0;
    double AliquotaNaoContribuinte = 0;
};

// A distinct (AcessarOrigem, AcessarDestino) pair of a table's routes.
struct ParDeAcesso {
    QString AcessarOrigem;
    QString AcessarDestino;
};

// One side of a route-search condition: either the access kind equals `valor`
// ("NAO ESPECIFICADO", "TABELA GERAL") or the access key equals `valor`.
struct CondicaoDeLado {
    bool porTipo = false;
    QString valor;
};

struct CondicaoDeRota {
    CondicaoDeLado origem;
    CondicaoDeLado destino;
};

// The route query of the route location.
struct ConsultaDeRotas {
    QString tabela;
    QString vigencia;                     // ignored when todasAsVigencias
    QList<CondicaoDeRota> condicoes;      // joined by "or"; empty matches nothing
    std::optional<QString> codigoDoProduto;
    bool somenteDirigido = false;         // PropriaOuFobDirigido = "DIRIGIDO"
    bool todasAsVigencias = false;        // every route of the table, conditions ignored
};

// Text comparison as the database does it: case-insensitive, trailing blanks ignored.
bool mesmoTexto(const QString &a, const QString &b);

class LeitorDeTabelaDeFrete {
public:
    virtual ~LeitorDeTabelaDeFrete() = default;
    // Every method may throw (a database or connection failure).

    // Relationship rows of one route, of one group, and of the whole version.
    virtual QList<RotaRelacionada> relacionamentosDaRota(const QString &tabela, const QString &vigencia,
                                                         const QString &rota) = 0;
    virtual QList<RotaRelacionada> rotasDoGrupo(const QString &tabela, const QString &vigencia,
                                                const QString &chave) = 0;
    virtual QList<RotaRelacionada> relacionamentosDaVigencia(const QString &tabela, const QString &vigencia) = 0;

    virtual std::optional<RotaDeFrete> rota(const QString &tabela, const QString &vigencia, const QString &rota) = 0;
    virtual std::optional<DescontoDaRota> desconto(const QString &tabela, const QString &vigencia,
                                                   const QString &rota) = 0;
    // The brackets of a route ordered by Tarifa.
    virtual QList<TarifaDeFrete> tarifas(const QString &tabela, const QString &vigencia, const QString &rota) = 0;

    virtual std::optional<AliquotasDeIcms> icms(const QString &ufOrigem, const QString &ufDestino) = 0;
    virtual std::optional<double> icmsDiferenciado(const QString &cnpj) = 0;
    virtual std::optional<double> aliquotaDeIss(const QString &uf, const QString &cidade) = 0;
    // Pickup fee of the smallest weight bracket that covers `peso`.
    virtual std::optional<double> tarifaDeColetaPorPeso(double peso) = 0;

    // Route location.
    virtual bool tabelaExiste(const QString &tabela) = 0;
    // PropriaOuFobDirigido of the table's first route (by version and route); nullopt without routes.
    virtual std::optional<QString> primeiraRotaPropriaOuDirigido(const QString &tabela) = 0;
    virtual QList<ParDeAcesso> paresDeAcesso(const QString &tabela) = 0;
    // Routes ordered by version and route.
    virtual QList<RotaDeFrete> rotas(const ConsultaDeRotas &consulta) = 0;
};

} // namespace cv::freight
