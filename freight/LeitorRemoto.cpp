/*
 * Turns each question of the freight calculation and route location into one query on the
 * connection and maps the returned rows to plain structs. Most methods pass an SQL text from
 * consultas and named parameters to abre(), which wraps the packet in Linhas; rotas() sends a
 * request built elsewhere. Nothing is cached, so a repeated call queries again. No row becomes
 * nullopt, false or an empty list, and exceptions are not caught here, so they reach the caller.
 */
#include "freight/LeitorRemoto.h"

#include "freight/Consultas.h"
#include "platform/data/Provider.h"

namespace cv::freight {

namespace {

using cv::data::DataPacket;
using cv::data::FieldType;
using cv::data::Param;

// Column reader over one packet; a column the packet lacks reads as null.
struct Linhas {
    // Held by value, so the rows stay valid as long as the Linhas object, independent of the
    // connection.
    DataPacket p;
    int n(const char *coluna) const { return p.indexOf(QLatin1String(coluna)); }
    // Only the column is checked; `linha` must be below size(). A misspelled column name therefore
    // raises no error: it reads as an empty text or as 0.
    QVariant v(int linha, const char *coluna) const
    {
        const int i = n(coluna);
        return i < 0 ? QVariant() : p.rows.at(linha).value(i);
    }
    QString texto(int linha, const char *coluna) const { return v(linha, coluna).toString(); }
    // Null and non-numeric values become 0, so an empty amount and a stored zero look the same to
    // the calculation.
    double numero(int linha, const char *coluna) const { return v(linha, coluna).toDouble(); }
    int size() const { return int(p.rows.size()); }
};

// The name must match the placeholder in the SQL text it is sent with: some queries use P0, P1,
// P2, others use words.
Param texto(const char *nome, const QString &valor) { return Param{QLatin1String(nome), valor, FieldType::String}; }

// Shared by rota() and rotas(), so both queries have to return the same column names. Texts are
// not trimmed here; LocalizaRota trims the access kinds before comparing them.
RotaDeFrete rotaDe(const Linhas &l, int i)
{
    RotaDeFrete r;
    r.Tabela = l.texto(i, "Tabela");
    r.Vigencia = l.texto(i, "Vigencia");
    r.Rota = l.texto(i, "Rota");
    r.AcessarOrigem = l.texto(i, "AcessarOrigem");
    r.AcessarDestino = l.texto(i, "AcessarDestino");
    r.ChaveOrigem = l.texto(i, "ChaveOrigem");
    r.ChaveDestino = l.texto(i, "ChaveDestino");
    r.Produto = l.texto(i, "Produto");
    r.Observacao = l.texto(i, "Observacao");
    r.PropriaOuFobDirigido = l.texto(i, "PropriaOuFobDirigido");
    r.CodigoDoProduto = l.texto(i, "CodigoDoProduto");
    r.ObservacaoRota = l.texto(i, "ObservacaoRota");
    r.Cubagem = l.numero(i, "Cubagem");
    return r;
}

// One entry per row in the order of the query, duplicates included. The three relationship queries
// share it, so each must name its columns Chave and Rota.
QList<RotaRelacionada> relacionadas(const Linhas &l)
{
    QList<RotaRelacionada> r;
    for (int i = 0; i < l.size(); ++i)
        r.append({l.texto(i, "Chave"), l.texto(i, "Rota")});
    return r;
}

} // namespace

LeitorRemoto::LeitorRemoto(cv::data::ProviderConnection &conexao) : m_conexao(conexao) {}

namespace {
// Runs one SQL text through the generic provider. The text is read as Latin-1, so UTF-8 accents in
// the SQL would arrive garbled; values such as city names travel as parameters and are not
// affected.
Linhas abre(cv::data::ProviderConnection &c, const char *sql, cv::data::Params params)
{
    cv::data::OpenRequest req;
    req.provider = QStringLiteral("DataSetProvider_Geral");
    req.commandText = QLatin1String(sql);
    // `params` was taken by value, so it can be moved into the request without touching anything
    // of the caller.
    req.params = std::move(params);
    return Linhas{c.open(req).packet};
}
} // namespace

QList<RotaRelacionada> LeitorRemoto::relacionamentosDaRota(const QString &tabela, const QString &vigencia,
                                                           const QString &rota)
{
    // P0, P1 and P2 are table, version and route in that order; all are texts, so swapping two
    // would compile and simply find other rows.
    return relacionadas(abre(m_conexao, consultas::RelacionamentosDaRota,
                             {texto("P0", tabela), texto("P1", vigencia), texto("P2", rota)}));
}

QList<RotaRelacionada> LeitorRemoto::rotasDoGrupo(const QString &tabela, const QString &vigencia, const QString &chave)
{
    return relacionadas(abre(m_conexao, consultas::RotasDoGrupo,
                             {texto("P0", tabela), texto("P1", vigencia), texto("P2", chave)}));
}

QList<RotaRelacionada> LeitorRemoto::relacionamentosDaVigencia(const QString &tabela, const QString &vigencia)
{
    // Asks for the whole version, hence no route parameter.
    return relacionadas(abre(m_conexao, consultas::RelacionamentosDaVigencia, {texto("P0", tabela), texto("P1", vigencia)}));
}

std::optional<RotaDeFrete> LeitorRemoto::rota(const QString &tabela, const QString &vigencia, const QString &rota)
{
    const Linhas l = abre(m_conexao, consultas::Rota,
                          {texto("Tabela", tabela), texto("Vigencia", vigencia), texto("Rota", rota)});
    if (l.size() == 0)
        return std::nullopt;
    // Only the first row counts, should the query return several.
    return rotaDe(l, 0);
}

// nullopt means that the route has no discount row, which differs from a row whose figures are all
// 0: LocalizaRota looks only at whether a row exists when it builds its key.
std::optional<DescontoDaRota> LeitorRemoto::desconto(const QString &tabela, const QString &vigencia, const QString &rota)
{
    const Linhas l = abre(m_conexao, consultas::Desconto, {texto("P0", tabela), texto("P1", vigencia), texto("P2", rota)});
    if (l.size() == 0)
        return std::nullopt;
    DescontoDaRota d;
    d.FretePeso = l.numero(0, "FretePeso");
    d.FreteValor = l.numero(0, "FreteValor");
    d.Gris = l.numero(0, "Gris");
    d.Pedagio = l.numero(0, "Pedagio");
    d.Seguro = l.numero(0, "Seguro");
    d.Cat = l.numero(0, "Cat");
    d.Despacho = l.numero(0, "Despacho");
    d.TaxaDeEntrega = l.numero(0, "TaxaDeEntrega");
    d.TaxaDeColeta = l.numero(0, "TaxaDeColeta");
    d.Outros = l.numero(0, "Outros");
    return d;
}

// Returns the tariff rows in the order the query delivers them; nothing is sorted or filtered
// here. An empty list means the route has no tariff.
QList<TarifaDeFrete> LeitorRemoto::tarifas(const QString &tabela, const QString &vigencia, const QString &rota)
{
    // This query calls the table key Cnpj, although a general table may be passed as well.
    const Linhas l = abre(m_conexao, consultas::Tarifas,
                          {texto("Cnpj", tabela), texto("Vigencia", vigencia), texto("Rota", rota)});
    QList<TarifaDeFrete> r;
    r.reserve(l.size());
    // Each amount column goes through numero(), so an unfilled column enters the tariff as 0,
    // while the unit, operator and flag columns enter as empty text.
    for (int i = 0; i < l.size(); ++i) {
        TarifaDeFrete t;
        t.Tarifa = l.texto(i, "Tarifa");
        t.UnidadeDeMedida = l.texto(i, "UnidadeDeMedida");
        t.Operador = l.texto(i, "Operador");
        t.Ate = l.numero(i, "Ate");
        t.Valor = l.numero(i, "Valor");
        t.ValorMinimo = l.numero(i, "ValorMinimo");
        t.PesoExcedente = l.numero(i, "PesoExcedente");
        t.ValorExcedente = l.numero(i, "ValorExcedente");
        t.ValorDaNota = l.numero(i, "ValorDaNota");
        t.FreteValorAte = l.numero(i, "FreteValorAte");
        t.FreteValorAcima = l.numero(i, "FreteValorAcima");
        t.FreteValorMinimo = l.numero(i, "FreteValorMinimo");
        t.Cat = l.numero(i, "Cat");
        t.Despacho = l.numero(i, "Despacho");
        t.Taxas = l.numero(i, "Taxas");
        t.ValorPorNotaFiscal = l.numero(i, "ValorPorNotaFiscal");
        t.Outros = l.numero(i, "Outros");
        t.TaxaDeColeta = l.numero(i, "TaxaDeColeta");
        t.TaxaDeEntrega = l.numero(i, "TaxaDeEntrega");
        t.Seguro = l.numero(i, "Seguro");
        t.Gris = l.numero(i, "Gris");
        t.GrisMinimo = l.numero(i, "GrisMinimo");
        t.Ademe = l.numero(i, "Ademe");
        t.AdemeMinimo = l.numero(i, "AdemeMinimo");
        t.PedagioPeso = l.numero(i, "PedagioPeso");
        t.PedagioAcima = l.numero(i, "PedagioAcima");
        t.PedagioAte = l.numero(i, "PedagioAte");
        t.PercentualSimplesNacional = l.numero(i, "PercentualSimplesNacional");
        t.TabelaMaisIcms = l.texto(i, "TabelaMaisIcms");
        t.ValorMinimoDoFrete = l.numero(i, "ValorMinimoDoFrete");
        t.ConsiderarMaiorValor = l.texto(i, "ConsiderarMaiorValor");
        r.append(t);
    }
    return r;
}

std::optional<AliquotasDeIcms> LeitorRemoto::icms(const QString &ufOrigem, const QString &ufDestino)
{
    const Linhas l = abre(m_conexao, consultas::Icms, {texto("UfOrigem", ufOrigem), texto("UFDestino", ufDestino)});
    if (l.size() == 0)
        return std::nullopt;
    // The order matters: contributor rate first, non-contributor second. Both are doubles, so a
    // swap would compile unnoticed.
    return AliquotasDeIcms{l.numero(0, "AliquotaContribuinte"), l.numero(0, "AliquotaNaoContribuinte")};
}

// A row with rate 0 gives an optional that holds 0.0, while no row gives nullopt. Callers must
// test for presence, not for a value above zero.
std::optional<double> LeitorRemoto::icmsDiferenciado(const QString &cnpj)
{
    const Linhas l = abre(m_conexao, consultas::IcmsDiferenciado, {texto("Cnpj", cnpj)});
    if (l.size() == 0)
        return std::nullopt;
    return l.numero(0, "Aliquota");
}

// As with icmsDiferenciado(), a registered rate of 0 and a city without a row are different
// answers.
std::optional<double> LeitorRemoto::aliquotaDeIss(const QString &uf, const QString &cidade)
{
    const Linhas l = abre(m_conexao, consultas::AliquotaDeIss, {texto("Uf", uf), texto("Cidade", cidade)});
    if (l.size() == 0)
        return std::nullopt;
    return l.numero(0, "AliquotaDeIss");
}

std::optional<double> LeitorRemoto::tarifaDeColetaPorPeso(double peso)
{
    // The weight goes as a Float parameter, unlike the text keys of the other queries. If several
    // brackets come back, the first row decides, so the result depends on the order of the query.
    const Linhas l = abre(m_conexao, consultas::ColetaPorPeso, {Param{QStringLiteral("Ate"), peso, FieldType::Float}});
    if (l.size() == 0)
        return std::nullopt;
    return l.numero(0, "Valor");
}

bool LeitorRemoto::tabelaExiste(const QString &tabela)
{
    return abre(m_conexao, consultas::Tabela, {texto("Tabela", tabela)}).size() > 0;
}

// Three outcomes: nullopt without any route, an empty text when the column is null, otherwise the
// stored text untrimmed. LocalizaRota folds the first two together with value_or.
std::optional<QString> LeitorRemoto::primeiraRotaPropriaOuDirigido(const QString &tabela)
{
    const Linhas l = abre(m_conexao, consultas::PrimeiraRota, {texto("Tabela", tabela)});
    if (l.size() == 0)
        return std::nullopt;
    return l.texto(0, "PropriaOuFobDirigido");
}

// One pair per row, without removing repeats here; LocalizaRota turns each pair it can match into
// one search condition.
QList<ParDeAcesso> LeitorRemoto::paresDeAcesso(const QString &tabela)
{
    const Linhas l = abre(m_conexao, consultas::ParesDeAcesso, {texto("Cnpj", tabela)});
    QList<ParDeAcesso> r;
    for (int i = 0; i < l.size(); ++i)
        r.append({l.texto(i, "AcessarOrigem"), l.texto(i, "AcessarDestino")});
    return r;
}

QList<RotaDeFrete> LeitorRemoto::rotas(const ConsultaDeRotas &consulta)
{
    // montaConsultaDeRotas() delivers the complete request because the conditions vary with the
    // search, so this query bypasses abre() and its fixed SQL text.
    const Linhas l{m_conexao.open(montaConsultaDeRotas(consulta)).packet};
    QList<RotaDeFrete> r;
    for (int i = 0; i < l.size(); ++i)
        r.append(rotaDe(l, i));
    return r;
}

} // namespace cv::freight
