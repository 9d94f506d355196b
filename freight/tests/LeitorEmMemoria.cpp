/*
 * Answers freight-table queries from lists and hashes that a test fills in, so route and tariff
 * logic can run without a database. The add and set methods append rows. The query methods scan
 * those rows in added order and compare text with mesmoTexto, or look up a hash by a normalised
 * key. Results are copies, so a caller cannot alter the stored tables through them. Where order
 * matters, the result is sorted after filtering, since the rows themselves are never reordered.
 */
#include "freight/tests/LeitorEmMemoria.h"

#include <algorithm>

namespace cv::freight::teste {

namespace {
// A hash lookup cannot use mesmoTexto, so its key is brought to one form first: " sp " becomes
// "SP". Blanks inside the text stay.
QString chave(const QString &s) { return s.trimmed().toUpper(); }
// Version decides first and route second, both as text: "001"/"00009" comes before "002"/"00001".
// Text order equals numeric order only while the codes are padded to equal width.
bool menorRota(const RotaDeFrete &a, const RotaDeFrete &b)
{
    return std::pair(a.Vigencia, a.Rota) < std::pair(b.Vigencia, b.Rota);
}
} // namespace

// The returned reference lets a test set further columns of the new row. It points into
// rotasDeFrete, so use it before the next change to that list.
RotaDeFrete &LeitorEmMemoria::addRota(const QString &tabela, const QString &vigencia, const QString &rota,
                                      const QString &acessarOrigem, const QString &chaveOrigem,
                                      const QString &acessarDestino, const QString &chaveDestino)
{
    // Registers the table on its first route, so tabelaExiste finds it without a separate step.
    if (!tabelasDeFrete.contains(tabela))
        tabelasDeFrete.append(tabela);
    RotaDeFrete r;
    r.Tabela = tabela;
    r.Vigencia = vigencia;
    r.Rota = rota;
    r.AcessarOrigem = acessarOrigem;
    r.ChaveOrigem = chaveOrigem;
    r.AcessarDestino = acessarDestino;
    r.ChaveDestino = chaveDestino;
    // Routes start as PROPRIA; a test that needs a directed one overwrites this through the
    // returned reference.
    r.PropriaOuFobDirigido = QStringLiteral("PROPRIA");
    rotasDeFrete.append(r);
    return rotasDeFrete.last();
}

// Adds only the tariff: neither the table nor the route is registered here. The reference gives
// access to the tariff but not to its key columns, and lasts until tarifasDeFrete next changes.
TarifaDeFrete &LeitorEmMemoria::addTarifa(const QString &tabela, const QString &vigencia, const QString &rota,
                                          const QString &tarifa)
{
    Tarifa t{tabela, vigencia, rota, {}};
    t.t.Tarifa = tarifa;
    t.t.UnidadeDeMedida = QStringLiteral("KG");
    t.t.Operador = QStringLiteral("X");
    t.t.TabelaMaisIcms = QStringLiteral("NAO");
    t.t.ConsiderarMaiorValor = QStringLiteral("NAO");
    tarifasDeFrete.append(t);
    return tarifasDeFrete.last().t;
}

void LeitorEmMemoria::setIcms(const QString &de, const QString &ate, double contribuinte, double naoContribuinte)
{
    // The key is stored as given, while icms looks it up trimmed and in upper case, so pass "SP"
    // and not "sp". Direction counts: "SP>RJ" and "RJ>SP" are separate entries, and a repeated
    // pair replaces the earlier rates.
    aliquotasIcms.insert(de + u'>' + ate, {contribuinte, naoContribuinte});
}

// Goes from a route to the group keys it belongs to; rotasDoGrupo makes the opposite step from one
// of those keys.
QList<RotaRelacionada> LeitorEmMemoria::relacionamentosDaRota(const QString &tabela, const QString &vigencia,
                                                              const QString &rota)
{
    QList<RotaRelacionada> r;
    for (const auto &x : relacionamentos)
        if (mesmoTexto(x.tabela, tabela) && mesmoTexto(x.vigencia, vigencia) && mesmoTexto(x.rota, rota))
            r.append({x.chave, x.rota});
    return r;
}

// The result includes the route the caller started from, if that route is in the group.
QList<RotaRelacionada> LeitorEmMemoria::rotasDoGrupo(const QString &tabela, const QString &vigencia, const QString &ch)
{
    QList<RotaRelacionada> r;
    for (const auto &x : relacionamentos)
        if (mesmoTexto(x.tabela, tabela) && mesmoTexto(x.vigencia, vigencia) && mesmoTexto(x.chave, ch))
            r.append({x.chave, x.rota});
    return r;
}

QList<RotaRelacionada> LeitorEmMemoria::relacionamentosDaVigencia(const QString &tabela, const QString &vigencia)
{
    QList<RotaRelacionada> r;
    for (const auto &x : relacionamentos)
        if (mesmoTexto(x.tabela, tabela) && mesmoTexto(x.vigencia, vigencia))
            r.append({x.chave, x.rota});
    return r;
}

std::optional<RotaDeFrete> LeitorEmMemoria::rota(const QString &tabela, const QString &vigencia, const QString &rota)
{
    for (const auto &x : rotasDeFrete)
        if (mesmoTexto(x.Tabela, tabela) && mesmoTexto(x.Vigencia, vigencia) && mesmoTexto(x.Rota, rota))
            return x;
    return std::nullopt;
}

// An entry with default values still counts as a discount; only a missing row gives nullopt.
std::optional<DescontoDaRota> LeitorEmMemoria::desconto(const QString &tabela, const QString &vigencia,
                                                        const QString &rota)
{
    for (const auto &x : descontos)
        if (mesmoTexto(x.tabela, tabela) && mesmoTexto(x.vigencia, vigencia) && mesmoTexto(x.rota, rota))
            return x.d;
    return std::nullopt;
}

QList<TarifaDeFrete> LeitorEmMemoria::tarifas(const QString &tabela, const QString &vigencia, const QString &rota)
{
    // Counted before filtering, so a read that finds no tariffs counts too.
    ++leiturasDeTarifas;
    QList<TarifaDeFrete> r;
    for (const auto &x : tarifasDeFrete)
        if (mesmoTexto(x.tabela, tabela) && mesmoTexto(x.vigencia, vigencia) && mesmoTexto(x.rota, rota))
            r.append(x.t);
    // Tariff codes sort as text, and the stable sort leaves rows with equal codes in the order
    // they were added.
    std::stable_sort(r.begin(), r.end(), [](const TarifaDeFrete &a, const TarifaDeFrete &b) { return a.Tarifa < b.Tarifa; });
    return r;
}

std::optional<AliquotasDeIcms> LeitorEmMemoria::icms(const QString &ufOrigem, const QString &ufDestino)
{
    const auto it = aliquotasIcms.constFind(chave(ufOrigem) + u'>' + chave(ufDestino));
    return it == aliquotasIcms.cend() ? std::nullopt : std::optional(*it);
}

std::optional<double> LeitorEmMemoria::icmsDiferenciado(const QString &cnpj)
{
    const auto it = diferenciados.constFind(chave(cnpj));
    return it == diferenciados.cend() ? std::nullopt : std::optional(*it);
}

std::optional<double> LeitorEmMemoria::aliquotaDeIss(const QString &uf, const QString &cidade)
{
    const auto it = aliquotasIss.constFind(chave(uf) + u' ' + chave(cidade));
    return it == aliquotasIss.cend() ? std::nullopt : std::optional(*it);
}

// Picks the band with the smallest limit that is not below the weight, so the list may be in any
// order. With (10, 5) and (50, 9), a weight of 10 gives 5, 10.5 gives 9 and 60 gives no value. Of
// two equal limits, the first added wins.
std::optional<double> LeitorEmMemoria::tarifaDeColetaPorPeso(double peso)
{
    std::optional<std::pair<double, double>> melhor;
    for (const auto &x : coletaPorPeso)
        if (x.first >= peso && (!melhor || x.first < melhor->first))
            melhor = x;
    return melhor ? std::optional(melhor->second) : std::nullopt;
}

bool LeitorEmMemoria::tabelaExiste(const QString &tabela)
{
    return std::any_of(tabelasDeFrete.cbegin(), tabelasDeFrete.cend(),
                       [&](const QString &t) { return mesmoTexto(t, tabela); });
}

// Takes the value from the lowest route by menorRota, not from the first one added.
std::optional<QString> LeitorEmMemoria::primeiraRotaPropriaOuDirigido(const QString &tabela)
{
    std::optional<RotaDeFrete> primeira;
    for (const auto &x : rotasDeFrete)
        if (mesmoTexto(x.Tabela, tabela) && (!primeira || menorRota(x, *primeira)))
            primeira = x;
    return primeira ? std::optional(primeira->PropriaOuFobDirigido) : std::nullopt;
}

// Lists each origin and destination access pair once, in first-seen order. Versions are not looked
// at, so a pair can come from a version that holds no route for the shipment.
QList<ParDeAcesso> LeitorEmMemoria::paresDeAcesso(const QString &tabela)
{
    QList<ParDeAcesso> r;
    for (const auto &x : rotasDeFrete) {
        if (!mesmoTexto(x.Tabela, tabela))
            continue;
        const bool visto = std::any_of(r.cbegin(), r.cend(), [&](const ParDeAcesso &p) {
            return mesmoTexto(p.AcessarOrigem, x.AcessarOrigem) && mesmoTexto(p.AcessarDestino, x.AcessarDestino);
        });
        if (!visto)
            r.append({x.AcessarOrigem, x.AcessarDestino});
    }
    return r;
}

QList<RotaDeFrete> LeitorEmMemoria::rotas(const ConsultaDeRotas &c)
{
    // One side of a condition tests either the access kind or the key: porTipo true compares
    // AcessarOrigem or AcessarDestino, false compares the matching key column.
    auto lado = [](const CondicaoDeLado &cond, const QString &acessar, const QString &chaveDoLado) {
        return mesmoTexto(cond.porTipo ? acessar : chaveDoLado, cond.valor);
    };
    QList<RotaDeFrete> r;
    for (const auto &x : rotasDeFrete) {
        if (!mesmoTexto(x.Tabela, c.tabela))
            continue;
        // Asking for all versions drops the product, directed and side conditions as well; only
        // the table still filters.
        if (!c.todasAsVigencias) {
            if (!mesmoTexto(x.Vigencia, c.vigencia))
                continue;
            if (c.codigoDoProduto && !mesmoTexto(x.CodigoDoProduto, *c.codigoDoProduto))
                continue;
            if (c.somenteDirigido && !mesmoTexto(x.PropriaOuFobDirigido, QStringLiteral("DIRIGIDO")))
                continue;
            // Both sides must match within the same condition. An empty condition list matches no
            // route, because any_of over nothing is false.
            const bool alguma = std::any_of(c.condicoes.cbegin(), c.condicoes.cend(), [&](const CondicaoDeRota &cond) {
                return lado(cond.origem, x.AcessarOrigem, x.ChaveOrigem)
                       && lado(cond.destino, x.AcessarDestino, x.ChaveDestino);
            });
            if (!alguma)
                continue;
        }
        r.append(x);
    }
    std::stable_sort(r.begin(), r.end(), menorRota);
    return r;
}

} // namespace cv::freight::teste
