/*
 * Decides place, fiscal-code and cubage questions from plain input structs, so none of it needs a
 * window. The first functions and Cfop work on their arguments alone, except that Cfop may call
 * back to ask for an empty classification. CubagemDaRota is the one that reads data: it takes a
 * query runner, collects the validity, the access kinds and two region codes in that order, and
 * hands them to consultaDaCubagem, which only builds the statement. The helpers in the unnamed
 * namespace turn each access kind into half of a where clause.
 */
#include "invoices/RegrasDosLocais.h"

#include "invoices/Consultas.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace cv::invoices {

namespace {

namespace q = cv::invoices::consulta;

// The prefix is exactly ten characters and must open the line in capitals; a leading space makes
// it an ordinary remark.
bool ehLinhaDoIcms(const QString &linha) { return linha.left(10) == QLatin1String("VIDE SUBST"); }

// First column of the first row, or an empty text when there is no row or no column.
QString primeiroTexto(const QList<QVariantList> &linhas)
{
    return linhas.isEmpty() || linhas.first().isEmpty() ? QString() : linhas.first().first().toString();
}

// The origin clause of a kind and its value; nothing for a kind the route register does not offer.
std::optional<std::pair<QString, QVariant>> clausulaDeOrigem(const QString &tipo, const DadosDaCubagem &d,
                                                             const QString &codigoDaRegiao, const QString &nome)
{
    const QString p = QLatin1Char(':') + nome;
    // This kind has no key to compare, so the clause tests the kind column itself. Every origin
    // clause opens a parenthesis that the destination clause closes, so the two must be used
    // together.
    if (tipo == QLatin1String("NAO ESPECIFICADO"))
        return std::pair{QStringLiteral(" (AcessarOrigem  = ") + p, QVariant(tipo)};
    if (tipo == QLatin1String("FILIAL"))
        return std::pair{QStringLiteral(" (ChaveOrigem=") + p,
                         QVariant(d.origemPelaFilial02 ? QStringLiteral("02") : d.filialOrigem)};
    if (tipo == QLatin1String("UF"))
        return std::pair{QStringLiteral(" (ChaveOrigem=") + p, QVariant(d.remetente.uf)};
    if (tipo == QLatin1String("UF + CIDADE"))
        return std::pair{QStringLiteral(" (ChaveOrigem=") + p,
                         QVariant(d.remetente.uf.trimmed() + QLatin1Char(' ') + d.remetente.cidade.trimmed())};
    if (tipo == QLatin1String("REGIOES"))
        return std::pair{QStringLiteral(" (ChaveOrigem=") + p + QLatin1Char(' '), QVariant(codigoDaRegiao)};
    if (tipo == QLatin1String("TABELA GERAL"))
        return std::pair{QStringLiteral(" (AcessarOrigem=") + p, QVariant(tipo)};
    return std::nullopt;
}

// REGIAO uses the region of the destination branch, while REGIOES uses the region code found for
// the payer. For UF + CIDADE, "SP " and " CAMPINAS" give the key "SP CAMPINAS".
std::optional<std::pair<QString, QVariant>> clausulaDeDestino(const QString &tipo, const DadosDaCubagem &d,
                                                              const QString &regiaoDaFilial, const QString &codigoDaRegiao,
                                                              const QString &nome)
{
    const QString p = QLatin1Char(':') + nome;
    auto chave = [&p](QVariant v) { return std::pair{QStringLiteral(" and ChaveDestino=") + p + QLatin1Char(')'), std::move(v)}; };
    if (tipo == QLatin1String("NAO ESPECIFICADO"))
        return std::pair{QStringLiteral(" and AcessarDestino = ") + p + QLatin1Char(')'), QVariant(tipo)};
    if (tipo == QLatin1String("FILIAL"))
        return chave(d.filialDestino);
    if (tipo == QLatin1String("FILIAL DESTINO + REGIAO"))
        return chave(d.filialDestino.trimmed() + QLatin1Char(' ') + regiaoDaFilial);
    if (tipo == QLatin1String("REGIAO"))
        return chave(regiaoDaFilial);
    if (tipo == QLatin1String("UF"))
        return chave(d.destinatario.uf.trimmed());
    if (tipo == QLatin1String("UF + CIDADE"))
        return chave(d.destinatario.uf.trimmed() + QLatin1Char(' ') + d.destinatario.cidade.trimmed());
    if (tipo == QLatin1String("REGIOES"))
        return chave(codigoDaRegiao);
    return std::nullopt;
}

} // namespace

CidadeUf cidadeDaColeta(const DadosDaColeta &d)
{
    if (d.coletaForaDoEstado || d.remetente.uf == d.ufDaFilialDeOrigem)
        return d.remetente;
    return d.filialDaSessao;
}

QString cepParaSetorizar(const QString &cep)
{
    QString digitos;
    for (QChar ch : cep)
        if (ch.isDigit())
            digitos += ch;
    // Cut after filtering, so punctuation does not use up the eight places. A shorter code is
    // returned short, without padding: "1234-5" gives "12345".
    return digitos.left(8);
}

std::optional<QString> recusaDosLocais(const QString &situacaoDaImpressao)
{
    // Exact comparison: any other status, an empty one included, refuses the change and is
    // appended to the message as the reason.
    if (situacaoDaImpressao == QLatin1String("AGUARDANDO IMPRESSAO") || situacaoDaImpressao == QLatin1String("AGUARDANDO AGRUPAR"))
        return std::nullopt;
    return QString::fromUtf8(MotivoDaRecusaDosLocais) + situacaoDaImpressao;
}

QString situacaoDoEmbarque(const QString &filialAtual, const QString &novaFilial)
{
    // Going from "01" to "02" awaits embarkation; staying at "01", or going to "FR" from anywhere,
    // awaits delivery.
    return filialAtual != novaFilial && novaFilial != QLatin1String("FR") ? QStringLiteral("AGUARDANDO EMBARQUE")
                                                                          : QStringLiteral("AGUARDANDO ENTREGA");
}

bool procuraRedespachoAutomatico(const QString &redespachoAutomatico, bool instalacaoCabrunel, const QString &filialDaSessao,
                                 const QString &novaFilial)
{
    if (redespachoAutomatico.trimmed() != QLatin1String("SIM"))
        return false;
    // In that one installation the look-up also needs a destination other than the session's
    // branch; elsewhere the "SIM" setting is enough.
    return !instalacaoCabrunel || filialDaSessao.trimmed() != novaFilial.trimmed();
}

QString pedidoDeClassificacao(ParteDoCfop parte)
{
    const char *nome = parte == ParteDoCfop::Remetente      ? "Remetente"
                       : parte == ParteDoCfop::Destinatario ? "Destinatário"
                                                            : "Consignatário";
    return QStringLiteral("Informe a Classificação fiscal do ") + QString::fromUtf8(nome);
}

// Works in layers, later rules overwriting earlier ones, so their order matters: class from the
// places, then the redispatch, the taker's classification, and last the special codes. `d` is
// taken by value because answers from `pede` are written into it; the caller's data stays as it
// was.
ResultadoDoCfop Cfop(DadosDoCfop d, const PedeClassificacao &pede)
{
    ResultadoDoCfop r;
    r.classeCfop = d.ufDaColeta != d.ufDaEntrega ? QStringLiteral("6") : QStringLiteral("5");
    const QString ufDaSessao = d.ufDaSessao.trimmed();
    // With a redispatch carrier the first comparison is dropped. Session "SP" and carrier "SP"
    // give "5", but a sender in "RJ" turns it back to "6". A carrier without a known state counts
    // as an empty one, which differs from any filled session state.
    if (!d.cnpjRedespacho.trimmed().isEmpty()) {
        r.classeCfop = ufDaSessao != d.ufDoRedespacho.value_or(QString()).trimmed() ? QStringLiteral("6") : QStringLiteral("5");
        if (ufDaSessao != d.ufDoRemetente.trimmed())
            r.classeCfop = QStringLiteral("6");
    }

    const bool cif = d.cifFob == QLatin1String("CIF");
    // A reference into the local copy: CIF makes the sender the taker, any other value the
    // recipient. The other party's first three characters are taken as they stand, and nobody is
    // asked when they are empty.
    QString &doTomador = cif ? d.classificacaoDoRemetente : d.classificacaoDoDestinatario;
    r.classificacaoDaOutraParte = (cif ? d.classificacaoDoDestinatario : d.classificacaoDoRemetente).left(3);
    // `pede` is tested because calling an empty std::function throws; without it the
    // classification, and so the code, stays empty.
    if (doTomador.trimmed().isEmpty() && pede)
        doTomador = pede(cif ? ParteDoCfop::Remetente : ParteDoCfop::Destinatario);
    QString digitos = doTomador;

    // A payer who is neither sender nor recipient is treated as the consignee, whose
    // classification then fills both the code and the other party's prefix.
    if (d.cnpjResponsavelPeloFrete != d.cnpjRemetente && d.cnpjResponsavelPeloFrete != d.cnpjDestinatario) {
        if (d.classificacaoDoConsignatario.trimmed().isEmpty() && pede)
            d.classificacaoDoConsignatario = pede(ParteDoCfop::Consignatario);
        digitos = d.classificacaoDoConsignatario;
        r.classificacaoDaOutraParte = d.classificacaoDoConsignatario.left(3);
    }
    r.cfop = digitos;

    const QString particular = d.cnpjDoEmbarcadorKw3dan.trimmed();
    if (d.instalacaoKw3dan && !particular.isEmpty()
        && (d.cnpjRemetente.trimmed() == particular || d.cnpjDestinatario.trimmed() == particular))
        r.cfop = QStringLiteral("357");
    if (d.servico.trimmed() == QLatin1String("02")) {
        r.classeCfop = QStringLiteral("6");
        r.cfop = QStringLiteral("932");
    }
    // Comes last, so it also replaces the "357" set above. It leaves the class alone: "5" remains
    // "5" here, unlike with service "02". An unknown pickup city has an empty state and so differs
    // from a filled session state.
    if (d.ufDoLocalDeColeta.trimmed() != ufDaSessao)
        r.cfop = QStringLiteral("932");
    return r;
}

MudancaDoIcms ObservacaoDoIcms(const QStringList &linhas, const QString &texto)
{
    MudancaDoIcms m;
    if (!texto.trimmed().isEmpty()) {
        // An existing remark line is kept as it is, so a second call with a text adds no
        // duplicate.
        m.acrescenta = std::none_of(linhas.begin(), linhas.end(), ehLinhaDoIcms);
        return m;
    }
    // The indices refer to the untouched list; whoever removes the lines must go from the last to
    // the first, or the later indices shift.
    for (int i = 0; i < linhas.size(); ++i)
        if (ehLinhaDoIcms(linhas.at(i)))
            m.apaga << i;
    return m;
}

std::optional<ConsultaDaCubagem> consultaDaCubagem(const DadosDaCubagem &d, const QString &vigencia,
                                                   const QList<TiposDeAcesso> &tipos, const QString &regiaoDaFilial,
                                                   const QString &codigoDaRegiao)
{
    ConsultaDaCubagem c;
    c.parametros = {{QStringLiteral("Cnpj"), d.cnpjDoPagador}, {QStringLiteral("P1"), vigencia}};
    QStringList clausulas;
    int n = 0;
    for (const TiposDeAcesso &t : tipos) {
        // Counted before the skip, so names follow the pair's position: if the second of three
        // pairs is dropped, Origem1 and Origem3 remain. The names stay unique, which the binding
        // relies on.
        ++n;
        const QString nomeDeOrigem = QStringLiteral("Origem%1").arg(n), nomeDeDestino = QStringLiteral("Destino%1").arg(n);
        const auto origem = clausulaDeOrigem(t.origem.trimmed(), d, codigoDaRegiao, nomeDeOrigem);
        const auto destino = clausulaDeDestino(t.destino.trimmed(), d, regiaoDaFilial, codigoDaRegiao, nomeDeDestino);
        if (!origem || !destino)
            continue;
        clausulas << origem->first + destino->first;
        c.parametros << std::pair{nomeDeOrigem, origem->second} << std::pair{nomeDeDestino, destino->second};
    }
    if (clausulas.isEmpty())
        return std::nullopt;
    // One pair of kind UF to FILIAL yields " (ChaveOrigem=:Origem1 and ChaveDestino=:Destino1)".
    // The outer parentheses keep the "or" between pairs from escaping the table, validity and
    // route conditions. Rota is added last, so the parameters follow their order in the text.
    c.sql = QStringLiteral("Select Cubagem From TABELADEFRETEROTA where Tabela=:Cnpj and Vigencia=:P1 and ( ")
            + clausulas.join(QStringLiteral(" or")) + QStringLiteral(") and Rota=:Rota");
    c.parametros << std::pair{QStringLiteral("Rota"), QVariant(d.rota)};
    return c;
}

int CubagemDaRota(const DadosDaCubagem &d, const ExecutaConsulta &consulta)
{
    const QString vigencia = primeiroTexto(consulta(QLatin1String(q::VigenciaDaCubagem),
                                                    {{QStringLiteral("P0"), d.cnpjDoPagador},
                                                     {QStringLiteral("P1"), d.dataDeReferencia.startOfDay()}}));
    QList<TiposDeAcesso> tipos;
    for (const QVariantList &l : consulta(QLatin1String(q::TiposDeAcessoDaRota),
                                          {{QStringLiteral("Cnpj"), d.cnpjDoPagador}, {QStringLiteral("P1"), vigencia}}))
        tipos << TiposDeAcesso{l.value(0).toString(), l.value(1).toString()};
    // Without access kinds no clause can be built, so the default is returned before the region
    // queries are run.
    if (tipos.isEmpty())
        return 300;
    const QString regiaoDaFilial = primeiroTexto(consulta(QLatin1String(q::RegiaoDaFilialDestino),
                                                          {{QStringLiteral("P0"), d.filialDestino},
                                                           {QStringLiteral("P1"), d.calculadoAte}}))
                                       .left(6);
    auto codigo = [&](const QString &cliente) {
        return consulta(QLatin1String(q::CodigoDaRegiaoDoPagador),
                        {{QStringLiteral("P0"), cliente}, {QStringLiteral("P1"), d.calculadoAte}});
    };
    QList<QVariantList> linhas = codigo(d.cnpjDoPagador);
    // The generic client is tried only when the payer has no row at all; a row with an empty code
    // is kept as the answer.
    if (linhas.isEmpty())
        linhas = codigo(QStringLiteral("GENERICO"));
    const QString codigoDaRegiao = primeiroTexto(linhas).left(6);

    const auto c = consultaDaCubagem(d, vigencia, tipos, regiaoDaFilial, codigoDaRegiao);
    if (!c)
        return 300;
    const QList<QVariantList> rotas = consulta(c->sql, c->parametros);
    if (rotas.isEmpty())
        return 300;
    // The first row decides. A missing route gave 300 above, but a route with a null factor gives
    // 0, so the two cases must stay apart.
    const QVariant cubagem = rotas.first().value(0);
    if (cubagem.isNull())
        return 0;
    // Under the default rounding mode, halves go to the even neighbour: 250.5 becomes 250 and
    // 251.5 becomes 252.
    return int(std::nearbyint(cubagem.toDouble()));
}

} // namespace cv::invoices
