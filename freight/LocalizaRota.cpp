/*
 * Finds the route that prices a shipment and returns it as a fixed-width key. It first settles
 * which table to search, then loops: the table's access pairs become search conditions, the reader
 * returns the matching routes, and the chooser decides when there are several. A route marked as
 * leading to a general table restarts the loop with that table and is remembered for the discount
 * part of the key. Each failed step ends the search with an empty key, and standard exceptions
 * from the reader or chooser end as a message.
 */
#include "freight/LocalizaRota.h"

#include "freight/Frete.h"
#include "freight/Instalacao.h"
#include "freight/LeitorDoPrograma.h"
#include "freight/NotaEmLancamento.h"
#include "freight/TabelaDeFrete.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QSet>
#include <exception>

namespace cv::freight {

namespace {

// Not owned: whoever installs a chooser must pass nullptr before destroying it.
EscolhaDeRota *g_escolha = nullptr;

const QString kSemTabela = QStringLiteral("Cliente não tem Tabela Cadastrada");
const QString kSemParesDeAcesso = QStringLiteral("Não há tabela Cadastrada para esta Rota");
const QString kSemRota = QStringLiteral("Não há Tabela Cadastrada para esta Rota");
const QString kTabelaGeral = QStringLiteral("TABELA GERAL");
const QString kNaoEspecificado = QStringLiteral("NAO ESPECIFICADO");

// Translates an origin kind of the register into the text to search for. The two kinds that name
// no place pass their own name with the flag true; the others pass data of the entry with the flag
// false. "UF + CIDADE" with SP and SANTOS gives "SP SANTOS". An unknown kind gives nullopt.
std::optional<CondicaoDeLado> condicaoDeOrigem(const QString &tipo, const EntradaDaRota &e)
{
    const QString t = tipo.trimmed();
    if (t == kNaoEspecificado || t == kTabelaGeral)
        return CondicaoDeLado{true, t};
    if (t == QLatin1String("FILIAL"))
        return CondicaoDeLado{false, e.FilialOrigem};
    if (t == QLatin1String("UF"))
        return CondicaoDeLado{false, e.UfDe};
    if (t == QLatin1String("UF + CIDADE"))
        return CondicaoDeLado{false, e.UfDe + u' ' + e.CidadeDe};
    if (t == QLatin1String("REGIOES"))
        return CondicaoDeLado{false, e.RegiaoDoCliente};
    return std::nullopt;
}

// Differs from the origin side: TABELA GERAL is not accepted here and gives nullopt. REGIAO and
// REGIOES differ by little but read different fields, the region of the destination branch and the
// region of the client.
std::optional<CondicaoDeLado> condicaoDeDestino(const QString &tipo, const EntradaDaRota &e)
{
    const QString t = tipo.trimmed();
    if (t == kNaoEspecificado)
        return CondicaoDeLado{true, t};
    if (t == QLatin1String("FILIAL"))
        return CondicaoDeLado{false, e.FilialDestino};
    if (t == QLatin1String("FILIAL DESTINO + REGIAO"))
        return CondicaoDeLado{false, e.FilialDestino + u' ' + e.RegiaoDaFilialDestino};
    if (t == QLatin1String("REGIAO"))
        return CondicaoDeLado{false, e.RegiaoDaFilialDestino};
    if (t == QLatin1String("UF"))
        return CondicaoDeLado{false, e.UfAte};
    if (t == QLatin1String("UF + CIDADE"))
        return CondicaoDeLado{false, e.UfAte + u' ' + e.CidadeAte};
    if (t == QLatin1String("REGIOES"))
        return CondicaoDeLado{false, e.RegiaoDoCliente};
    return std::nullopt;
}

// The padding to 20 + 3 + 5 = 28 characters is what lets the parts be cut out again by position,
// here and in the callers.
QString chaveDaRota(const RotaDeFrete &r)
{
    return larguraFixa(r.Tabela, 20) + larguraFixa(r.Vigencia, 3) + larguraFixa(r.Rota, 5);
}

// Needs a non-null ctx.leitor, which LocalizaRota checks first. Exceptions pass through to it.
QString localiza(const EntradaDaRota &e, const ContextoDaRota &ctx)
{
    LeitorDeTabelaDeFrete &leitor = *ctx.leitor;
    const shell::TConfig &cfg = ctx.config ? *ctx.config : shell::Config();
    const bool fob = e.CifFob.trimmed() == QLatin1String("FOB");

    // Stays null until a table is picked; the block after the next one relies on that to see
    // whether the sender's directed table was taken.
    QString tabela;
    bool somenteDirigido = false;
    // The tests on entry and configuration come first, so the reader is asked only when they all
    // hold. The sender's table is taken only if its first route is marked DIRIGIDO.
    if (instalacao::fobDirigidoPeloRemetentePrimeiro(cfg) && fob && e.TabelaEscolhida.trimmed() == QLatin1String("NAO")
        && leitor.tabelaExiste(e.CnpjRemetente)
        && leitor.primeiraRotaPropriaOuDirigido(e.CnpjRemetente).value_or(QString()).trimmed() == QLatin1String("DIRIGIDO")) {
        tabela = e.CnpjRemetente;
        somenteDirigido = true;
    }
    if (tabela.isNull()) {
        if (leitor.tabelaExiste(e.Tabela)) {
            tabela = e.Tabela;
        } else if (fob && instalacao::buscaRemetenteDirigidoSemTabela(cfg) && leitor.tabelaExiste(e.CnpjRemetente)) {
            // The payer has no table, so the sender's may serve for a FOB shipment, but only with
            // its directed routes.
            tabela = e.CnpjRemetente;
            somenteDirigido = true;
        } else {
            cv::ui::showMessage(kSemTabela);
            return {};
        }
    }

    QString chaveDoDesconto;
    // Guarantees that the loop ends: each further round needs a table not yet in the set. Names
    // are stored trimmed and in upper case, so the check below has to use the same form.
    QSet<QString> pesquisadas;
    for (;;) {
        pesquisadas.insert(tabela.trimmed().toUpper());
        const QList<ParDeAcesso> pares = leitor.paresDeAcesso(tabela);
        if (pares.isEmpty()) {
            cv::ui::showMessage(kSemParesDeAcesso);
            return {};
        }
        ConsultaDeRotas consulta;
        consulta.tabela = tabela;
        consulta.vigencia = QLatin1String(kVigenciaDaLocalizacao);
        // Listing everything leaves out the access conditions, the product code and the
        // directed-only restriction, which are set in the other branch alone.
        if (instalacao::mostraTodasAsRotasQuandoPedido(cfg) && e.MostrarTodasAsRotas) {
            consulta.todasAsVigencias = true;
        } else {
            for (const ParDeAcesso &par : pares) {
                // A kind outside the register's list cannot be matched: its pair is left out.
                const auto origem = condicaoDeOrigem(par.AcessarOrigem, e);
                const auto destino = condicaoDeDestino(par.AcessarDestino, e);
                if (origem && destino)
                    consulta.condicoes.append({*origem, *destino});
            }
            // Without a bill being entered the product code is sent empty.
            if (instalacao::rotaPorCodigoDoProduto(cfg))
                consulta.codigoDoProduto = ctx.nota ? ctx.nota->CodigoDoProduto() : QString();
            consulta.somenteDirigido = somenteDirigido;
        }
        // When no pair could be translated the reader is not asked at all, since the query would
        // carry no condition; the result counts as no route.
        const QList<RotaDeFrete> rotas = consulta.todasAsVigencias || !consulta.condicoes.isEmpty()
                                             ? leitor.rotas(consulta)
                                             : QList<RotaDeFrete>();
        if (rotas.isEmpty()) {
            cv::ui::showMessage(kSemRota);
            return {};
        }
        qsizetype escolhida = 0;
        // A single route is taken without asking the user.
        if (rotas.size() > 1) {
            const auto indice = ctx.escolha ? ctx.escolha->escolhe(rotas, e.TextoOrigem, e.TextoDestino)
                                            : std::optional<qsizetype>();
            // Leaving the chooser, having none, or an index outside 0 to size - 1 all end with an
            // empty key.
            if (!indice || *indice < 0 || *indice >= rotas.size())
                return {};
            escolhida = *indice;
        }
        const RotaDeFrete &rota = rotas.at(escolhida);
        // ChaveOrigem of such a route names the table to search next. Its own key is kept because
        // the discount belongs to the payer's route, not to the general table. After several hops
        // only the last one is kept.
        if (rota.AcessarOrigem.trimmed() == kTabelaGeral) {
            chaveDoDesconto = chaveDaRota(rota);
            tabela = rota.ChaveOrigem.trimmed();
            // The restriction concerned the sender's table and must not filter the general one.
            somenteDirigido = false;
            // A general table whose route leads back to a table already searched would search forever.
            if (pesquisadas.contains(tabela.toUpper())) {
                cv::ui::showMessage(QStringLiteral("A rota da Tabela Geral leva de volta à tabela \"%1\", já pesquisada").arg(tabela));
                return {};
            }
            continue;
        }
        QString chave = chaveDaRota(rota);
        // The length tells callers what was found: 28 characters for a direct route, 56 through a
        // general table, 84 when the payer route also has a discount row.
        if (!chaveDoDesconto.isEmpty()) {
            // Cuts the saved key at 0, 20 and 23, matching the widths of chaveDaRota. Only the
            // existence of the row matters; its figures are not used here.
            if (leitor.desconto(chaveDoDesconto.mid(0, 20), chaveDoDesconto.mid(20, 3), chaveDoDesconto.mid(23, 5)))
                chave += chaveDoDesconto;
            chave += chaveDoDesconto;
        }
        return chave;
    }
}

} // namespace

// Without a reader the result is an empty key. Exceptions derived from std::exception become a
// message, so callers need to test only for an empty key.
QString LocalizaRota(const EntradaDaRota &entrada, const ContextoDaRota &contexto)
{
    if (!contexto.leitor)
        return {};
    try {
        return localiza(entrada, contexto);
    } catch (const std::exception &erro) {
        cv::ui::showMessage(QString::fromUtf8(erro.what()));
        return {};
    }
}

QString LocalizaRota(const EntradaDaRota &entrada)
{
    ContextoDaRota ctx;
    ctx.leitor = leitorDoFrete();
    ctx.escolha = escolhaDeRota();
    ctx.nota = notaEmLancamento();
    // The operational server is contacted only when no reader is installed. This needs its own
    // try, because the connection may fail before the other overload and its catch are reached.
    if (!ctx.leitor) {
        try {
            ctx.leitor = &leitorOperacional();
        } catch (const std::exception &erro) {
            cv::ui::showMessage(QString::fromUtf8(erro.what()));
            return {};
        }
    }
    return LocalizaRota(entrada, ctx);
}

EscolhaDeRota *escolhaDeRota() { return g_escolha; }
void setEscolhaDeRota(EscolhaDeRota *escolha) { g_escolha = escolha; }

} // namespace cv::freight
