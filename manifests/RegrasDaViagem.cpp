/*
 * Holds the rules of trips, manifests and their documents as free functions without shared state:
 * they take texts and dates, and return an answer, a message or a query, but run no query
 * themselves. Situations are translated between enum and stored text through three constant
 * tables. The MDF-e functions classify a return code held as text, several of them building on
 * mdfeVinculaOManifesto. The search functions return the SQL together with its parameters, so the
 * numbering P0, P1 and so on has to agree with the fragments in consulta.
 */
#include "manifests/RegrasDaViagem.h"

#include "manifests/Consultas.h"
#include "shell/Formatacao.h"

#include <QDateTime>

namespace cv::manifests {

namespace {

// The value is a plain int so that one pair of lookup templates can serve the three enums.
struct TextoDeSituacao {
    int valor;
    const char *texto;
};

// These texts are also search values: pesquisaDeViagem and viagensAbertas bind one as a parameter.
// They must therefore stay exactly as stored, and in plain ASCII, because they are read through
// QLatin1String, which would turn a UTF-8 accented letter into two characters.
constexpr TextoDeSituacao TextosDaViagem[] = {{int(SituacaoDaViagem::AguardandoLiberacao), "AGUARDANDO LIBERACAO"},
                                              {int(SituacaoDaViagem::ViagemLiberada), "VIAGEM LIBERADA"},
                                              {int(SituacaoDaViagem::ViagemRecebida), "VIAGEM RECEBIDA"},
                                              {int(SituacaoDaViagem::Cancelado), "CANCELADO"}};
// Kept apart from the trip table because the enums are separate, even though "CANCELADO" appears
// in both.
constexpr TextoDeSituacao TextosDoManifesto[] = {{int(SituacaoDoManifesto::AguardandoImpressao), "AGUARDANDO IMPRESSAO"},
                                                 {int(SituacaoDoManifesto::ManifestoLiberado), "MANIFESTO LIBERADO"},
                                                 {int(SituacaoDoManifesto::ManifestoRecebido), "MANIFESTO RECEBIDO"},
                                                 {int(SituacaoDoManifesto::DocumentoImpresso), "DOCUMENTO IMPRESSO"},
                                                 {int(SituacaoDoManifesto::Cancelado), "CANCELADO"}};
constexpr TextoDeSituacao TextosDeEmbarque[] = {{int(SituacaoDeEmbarque::AguardandoEmbarque), "AGUARDANDO EMBARQUE"},
                                                {int(SituacaoDeEmbarque::AguardandoEntrega), "AGUARDANDO ENTREGA"},
                                                {int(SituacaoDeEmbarque::Baixado), "BAIXADO"},
                                                {int(SituacaoDeEmbarque::EmViagem), "EM VIAGEM"},
                                                {int(SituacaoDeEmbarque::EmEntrega), "EM ENTREGA"}};

// Taking the array by reference keeps its length, so a new table row needs no other change. A
// value without a row gives a null string.
template <std::size_t N>
QString textoDe(const TextoDeSituacao (&tabela)[N], int valor)
{
    for (const auto &t : tabela)
        if (t.valor == valor)
            return QLatin1String(t.texto);
    return {};
}

// The reverse lookup ignores surrounding blanks but not case: " EM VIAGEM " is found, "Em Viagem"
// is not. An unknown text gives nullopt rather than a number that could be mistaken for a
// situation.
template <std::size_t N>
std::optional<int> valorDe(const TextoDeSituacao (&tabela)[N], const QString &texto)
{
    const QString t = texto.trimmed();
    for (const auto &s : tabela)
        if (t == QLatin1String(s.texto))
            return s.valor;
    return std::nullopt;
}

QString trecho(const QString &s) { return s.trimmed(); }

} // namespace

QString texto(SituacaoDaViagem s) { return textoDe(TextosDaViagem, int(s)); }
QString texto(SituacaoDoManifesto s) { return textoDe(TextosDoManifesto, int(s)); }
QString texto(SituacaoDeEmbarque s) { return textoDe(TextosDeEmbarque, int(s)); }

std::optional<SituacaoDaViagem> situacaoDaViagem(const QString &texto)
{
    const auto v = valorDe(TextosDaViagem, texto);
    return v ? std::optional(SituacaoDaViagem(*v)) : std::nullopt;
}

std::optional<SituacaoDeEmbarque> situacaoDeEmbarque(const QString &texto)
{
    const auto v = valorDe(TextosDeEmbarque, texto);
    return v ? std::optional(SituacaoDeEmbarque(*v)) : std::nullopt;
}

// The series "ZURA" keeps its number as typed, apart from the trimming. Other numbers go through
// IncrementaComZeros, and one that it cannot convert becomes nullopt, so callers test the result
// instead of catching an exception.
std::optional<QString> numeroDoConhecimento(const QString &numero, const QString &serie)
{
    const QString n = numero.trimmed();
    if (serie.trimmed() == QLatin1String("ZURA"))
        return n;
    try {
        return shell::IncrementaComZeros(n, 0, 8);
    } catch (const shell::ErroDeConversao &) {
        return std::nullopt;
    }
}

ChaveDoConhecimento chaveDoCodigoDeBarras(const QString &codigo)
{
    // The key is cut by position: two characters, then the next twelve, and the rest is ignored.
    // "01000012345678XY" gives "01" and "000012345678". A shorter code gives shorter or empty
    // parts without an error, so the length is not checked here.
    return {codigo.left(2), codigo.mid(2, 12)};
}

// Builds a sentence to append to another message, hence the leading line break. The trip is
// mentioned only when its number is not blank; the manifest is named in both cases.
QString ondeEstaEmViagem(const EmbarqueDaViagem &e)
{
    const QString manifesto = QStringLiteral("Manifesto %1 %2-%3").arg(e.serie.trimmed(), e.filial.trimmed(), e.manifesto.trimmed());
    QString t = e.numeroDaViagem.trimmed().isEmpty()
                    ? QString::fromUtf8("\nEle está no %1.").arg(manifesto)
                    : QString::fromUtf8("\nEle está na Viagem %1 da Filial %2, no %3.")
                          .arg(e.numeroDaViagem.trimmed(), e.filial.trimmed(), manifesto);
    return t + ondeSeEnviaOMDFe(e.serie);
}

// Returns an empty string for a series other than SerieMDFe, which lets ondeEstaEmViagem append
// the result without testing it.
QString ondeSeEnviaOMDFe(const QString &serie)
{
    if (serie.trimmed() != QLatin1String(SerieMDFe))
        return {};
    return QString::fromUtf8("\nO MDF-e deste Manifesto é enviado na tela \"Envio de MDF-e (Sefaz)\".");
}

bool semSegundaPlaca(const QString &placa)
{
    // A plate field left blank still contains its mask: "   -    " trims to "-", which counts as
    // no plate, just like an empty text.
    return placa.trimmed().isEmpty() || placa == QLatin1String("   -    ") || placa.trimmed() == QLatin1String("-");
}

bool mdfeVinculaOManifesto(const QString &codigoDoErroMDFe)
{
    const QString c = codigoDoErroMDFe.trimmed();
    // The codes are compared as text, which matches numeric order only at equal length. Without
    // the size test "1000" would pass, since it sorts between "100" and "105".
    return c.size() == 3 && ((c >= QLatin1String("100") && c <= QLatin1String("105")) || c == QLatin1String("135"));
}

// Narrower than mdfeVinculaOManifesto: 101, 102 and 135 bind the manifest there but do not count
// here.
bool mdfeEmVigor(const QString &codigoDoErroMDFe)
{
    const QString c = codigoDoErroMDFe.trimmed();
    return c == QLatin1String("100") || c == QLatin1String("103") || c == QLatin1String("104") || c == QLatin1String("105");
}

// Adds to the binding codes those that sort from "997" upwards. An empty code sorts before it and
// so does not block the inclusion.
bool mdfeRecusaInclusao(const QString &codigoDoErroMDFe)
{
    return mdfeVinculaOManifesto(codigoDoErroMDFe) || codigoDoErroMDFe.trimmed() >= QLatin1String("997");
}

// Removal is refused for fewer codes than inclusion: with "998" a document can no longer be added
// but can still be taken out.
bool mdfeRecusaRetirada(const QString &codigoDoErroMDFe) { return mdfeVinculaOManifesto(codigoDoErroMDFe); }

// Accepts a blank code, "000", and three-character codes from 200 to 700 with both ends included:
// "700" passes, "701" and "100" do not. The size test keeps out texts such as "2000", which would
// also sort inside the range.
bool mdfePodeCancelarAntesDoEnvio(const QString &codigoDoErroMDFe)
{
    const QString c = codigoDoErroMDFe.trimmed();
    return c.isEmpty() || c == QLatin1String("000") ||
           (c.size() == 3 && c >= QLatin1String("200") && c <= QLatin1String("700"));
}

bool situacaoPermiteEmbarque(const QString &situacao)
{
    const QString s = situacao.trimmed();
    // The blank test is needed because contains() answers true for an empty string, which would
    // let a document without a situation be loaded.
    return !s.isEmpty() && QStringLiteral("AGUARDANDO EMBARQUE/AGUARDANDO ENTREGA").contains(s);
}

// Branch and trip are trimmed here, but the manifest goes in as received, so the caller decides
// its form.
QString historicoRetiradaDoConhecimento(const QString &filial, const QString &viagem, const QString &manifesto)
{
    return QStringLiteral("CT-e foi Excluido na Viagem nº ") + trecho(filial) + u'-' + trecho(viagem) +
           QStringLiteral(" / Manifesto nº ") + manifesto + QStringLiteral(" e Disponibilizado para Embarque Novamente.");
}

// Reuses the text of a single removal behind a prefix, so a change to that wording reaches both
// histories.
QString historicoExclusaoDoManifesto(const QString &filial, const QString &viagem, const QString &manifesto)
{
    return QStringLiteral("Manifesto Excluido - ") + historicoRetiradaDoConhecimento(filial, viagem, manifesto);
}

QString historicoExclusaoDaViagem(const QString &filial, const QString &viagem)
{
    return QStringLiteral("Viagem Excluída - CT-e foi Excluido na Viagem nº ") + trecho(filial) + u'-' + trecho(viagem) +
           QStringLiteral(" e Disponibilizado para Embarque Novamente.");
}

QString recusaViagemComContrato(const QString &filialContrato, const QString &controleContrato)
{
    return QStringLiteral("Não Deletar esta Viagem, existe Contrato de Frete referente a mesma ...\n"
                          "OBS: Para exluir esta viagem, esclua primeir o Contrato de Frete número ") +
           filialContrato.trimmed() + u'-' + controleContrato.trimmed();
}

// Assembles the SQL in a fixed order: the base query, the branch condition with P0, then the
// condition of the chosen mode from P1 on. The number and open-situation modes ignore the dates,
// and only the number, driver and plate modes read texto.
PesquisaDeViagem pesquisaDeViagem(ModoDePesquisa modo, const QString &filial, const QString &texto, const QDate &inicio,
                                  const QDate &fim, AlcanceDaPesquisa alcance)
{
    using data::FieldType;
    using data::Param;
    PesquisaDeViagem p;
    p.sql = QString::fromUtf8(consulta::PesquisaDeViagem);
    const bool todas = alcance == AlcanceDaPesquisa::TodasAsFiliais;
    p.sql += QLatin1String(todas ? consulta::CondicaoDeTodasAsFiliais : consulta::CondicaoDaFilial);
    // P0 is bound in both cases, with "%%" when the search covers all branches, so the numbering
    // of the later parameters does not depend on the reach.
    p.params.append(Param{QStringLiteral("P0"), todas ? QStringLiteral("%%") : filial});
    const Param dataInicio{QString(), QDateTime(inicio, QTime(0, 0)), FieldType::DateTime};
    const Param dataFim{QString(), QDateTime(fim, QTime(0, 0)), FieldType::DateTime};
    // The dates are created without a name because their position varies: P2 and P3 after a driver
    // or plate, P1 and P2 for a plain period. The parameter is taken by value, so the originals
    // stay unnamed.
    auto comNome = [](Param p, const char *nome) {
        p.name = QLatin1String(nome);
        return p;
    };
    switch (modo) {
    case ModoDePesquisa::NumeroDaViagem:
        p.sql += QLatin1String(consulta::CondicaoNumero);
        // A conversion error is not caught here, unlike in numeroDoConhecimento: it reaches the
        // caller of the search.
        p.params.append(Param{QStringLiteral("P1"), shell::IncrementaComZeros(texto.trimmed(), 0, 8)});
        break;
    case ModoDePesquisa::AguardandoLiberacao:
        p.sql += QLatin1String(consulta::CondicaoSituacao);
        // The namespace is spelled out because the parameter texto hides the function of the same
        // name.
        p.params.append(Param{QStringLiteral("P1"), manifests::texto(SituacaoDaViagem::AguardandoLiberacao)});
        break;
    case ModoDePesquisa::Motorista:
        p.sql += QLatin1String(consulta::CondicaoMotorista);
        p.params.append(Param{QStringLiteral("P1"), texto.trimmed()});
        p.params.append(comNome(dataInicio, "P2"));
        p.params.append(comNome(dataFim, "P3"));
        break;
    case ModoDePesquisa::Placa:
        p.sql += QLatin1String(consulta::CondicaoPlaca);
        p.params.append(Param{QStringLiteral("P1"), texto.trimmed()});
        p.params.append(comNome(dataInicio, "P2"));
        p.params.append(comNome(dataFim, "P3"));
        break;
    case ModoDePesquisa::Periodo:
        p.sql += QLatin1String(consulta::CondicaoPeriodo);
        p.params.append(comNome(dataInicio, "P1"));
        p.params.append(comNome(dataFim, "P2"));
        break;
    }
    return p;
}

PesquisaDeViagem viagensAbertas(const QString &filial)
{
    return {QString::fromUtf8(consulta::ViagensAbertas),
            {data::Param{QStringLiteral("P0"), filial},
             data::Param{QStringLiteral("P1"), texto(SituacaoDaViagem::AguardandoLiberacao)}}};
}

// Completes a query that already has its period condition. The parameters are appended as period,
// outros, then branches. An empty origin or destination means no restriction on that side; with
// both empty the SQL is returned unchanged.
PesquisaDeViagem periodoDeOrigemEDestino(QString sql, const QString &origem, const QString &destino, const QDate &inicio,
                                         const QDate &fim, const data::Params &outros, QStringView juncao)
{
    using data::FieldType;
    using data::Param;
    PesquisaDeViagem p{std::move(sql),
                       {Param{QStringLiteral("P0"), QDateTime(inicio, QTime(0, 0)), FieldType::DateTime},
                        Param{QStringLiteral("P1"), QDateTime(fim, QTime(23, 59, 59, 999)), FieldType::DateTime}}};
    p.params += outros;
    // The joining text is added only together with a condition, so a query without a branch filter
    // does not end in a loose connective.
    const auto condicao = [&p, juncao](const char *texto) {
        p.sql += juncao;
        p.sql += QLatin1String(texto);
    };
    // Only the first two characters are bound, so a choice such as "01-ABC" filters by "01". The
    // tests below look at the whole text, not at this cut.
    const QString o = origem.left(2), d = destino.left(2);
    if (origem.isEmpty() && !destino.isEmpty()) {
        condicao(consulta::ManifestosDoDestino);
        p.params.append(Param{QStringLiteral("P2"), d});
    } else if (!origem.isEmpty() && !destino.isEmpty()) {
        condicao(consulta::ManifestosDaOrigemEDestino);
        // P2 is the origin here and in the origin-only case, but the destination when that stands
        // alone; each fragment in consulta has to follow the same numbering.
        p.params.append(Param{QStringLiteral("P2"), o});
        p.params.append(Param{QStringLiteral("P3"), d});
    } else if (!origem.isEmpty()) {
        condicao(consulta::ManifestosDaOrigem);
        p.params.append(Param{QStringLiteral("P2"), o});
    }
    return p;
}

PesquisaDeViagem pesquisaDeManifestos(const QString &origem, const QString &destino, const QDate &inicio, const QDate &fim)
{
    return periodoDeOrigemEDestino(QString::fromUtf8(consulta::ManifestosParaImpressao) + QLatin1String(consulta::ManifestosDoPeriodo),
                                   origem, destino, inicio, fim);
}

// Uses the same opening query as pesquisaDeManifestos, so both searches select the same columns.
// Its parameters have names instead of numbers, which must match those in the trip condition.
PesquisaDeViagem manifestosDaViagem(const QString &numeroDaViagem, const QString &filial)
{
    return {QString::fromUtf8(consulta::ManifestosParaImpressao) + QLatin1String(consulta::ManifestosDaViagemImpressao),
            {data::Param{QStringLiteral("NumeroDaViagem"), numeroDaViagem}, data::Param{QStringLiteral("Filial"), filial}}};
}

QString contemLiteral(const QString &texto)
{
    QString t = texto;
    // The backslash has to be doubled first; done last, it would also double the ones added before
    // % and _. For a LIKE that escapes with a backslash, "50%_a" becomes "%50\%\_a%" and matches
    // those characters literally. An empty text gives "%%", which matches any non-null value.
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    return u'%' + t + u'%';
}

} // namespace cv::manifests
