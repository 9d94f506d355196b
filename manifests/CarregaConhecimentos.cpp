/*
 * Finds a bill or invoice by what the user typed and decides whether it may go on a trip manifest.
 * The query builders only produce a statement and its parameters; the inclusion routines reach
 * data and user through the FonteDaInclusao and FonteDaNota interfaces. Each inclusion is a chain
 * of checks that ends at the first refusal, and the write comes last, once every check has passed.
 * Refusals with a text are shown to the user and also returned in the outcome.
 */
#include "manifests/CarregaConhecimentos.h"

#include "manifests/Consultas.h"
#include "manifests/RegrasDaViagem.h"

#include "platform/text/NumberFormat.h"

namespace cv::manifests {

// The first column whose name matches in any letter case wins. An absent column gives an invalid
// QVariant, which reads as null and as an empty string, so callers can't tell it from a null
// field.
QVariant ConhecimentoLido::valor(const char *coluna) const
{
    for (const auto &[nome, v] : colunas)
        if (nome.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

ConhecimentoLido conhecimentoDaLinha(const data::DataPacket &pacote, int linha)
{
    ConhecimentoLido c;
    const data::Row &r = pacote.rows.at(linha);
    // Stops at the shorter of the two lists, so a row with fewer values than the packet has fields
    // is read without going past its end.
    for (int i = 0; i < pacote.fields.size() && i < r.size(); ++i)
        c.colunas.append({pacote.fields.at(i).name, r.value(i)});
    c.filialLancamento = c.valor("FilialLancamento").toString().trimmed();
    c.controle = c.valor("Controle").toString().trimmed();
    c.conhecimento = c.valor("Conhecimento").toString().trimmed();
    const QVariant situacao = c.valor("Situacao");
    // A null situation stays unset instead of becoming an empty string: the inclusion takes unset
    // to mean that the bill must first be made available again.
    if (!situacao.isNull())
        c.situacao = situacao.toString();
    c.filialAtual = c.valor("FilialAtual").toString().trimmed();
    c.filialDestino = c.valor("FilialDestino").toString().trimmed();
    return c;
}

namespace {
// Lets a key be pasted with spaces, dots or dashes: "35-12 07" becomes "351207".
QString apenasDigitosDaChave(const QString &texto)
{
    QString d;
    for (QChar ch : texto)
        if (ch.isDigit())
            d += ch;
    return d;
}
data::Param parametroDaConsulta(const char *nome, const QString &valor) { return data::Param{QLatin1String(nome), valor}; }
} // namespace

std::optional<ConsultaDoConhecimento> consultaDoConhecimento(ModoDeAcesso modo, const QString &filialOrigem, const QString &serie,
                                                             const QString &texto)
{
    switch (modo) {
    case ModoDeAcesso::CodigoDeBarras: {
        // The bar code carries the bill's own key, so neither the origin branch nor the series
        // takes part in this search.
        const ChaveDoConhecimento k = chaveDoCodigoDeBarras(texto.trimmed());
        return ConsultaDoConhecimento{QString::fromUtf8(consulta::ConhecimentoPorCodigoDeBarras),
                                      {parametroDaConsulta("FilialLancamento", k.filialLancamento),
                                       parametroDaConsulta("Controle", k.controle)}};
    }
    case ModoDeAcesso::Dacte:
        return ConsultaDoConhecimento{QString::fromUtf8(consulta::ConhecimentoPorDacte),
                                      {parametroDaConsulta("DACTE", apenasDigitosDaChave(texto))}};
    case ModoDeAcesso::CTe:
        break;
    }
    // Only the typed number depends on the series, and it is the only mode that can give no query,
    // when the text yields no valid number.
    const std::optional<QString> numero = numeroDoConhecimento(texto, serie);
    if (!numero)
        return std::nullopt;
    return ConsultaDoConhecimento{QString::fromUtf8(consulta::ConhecimentoPorNumero),
                                  {parametroDaConsulta("P0", filialOrigem.trimmed()), parametroDaConsulta("P1", serie.trimmed()),
                                   parametroDaConsulta("P2", *numero)}};
}

std::optional<ConsultaDoConhecimento> consultaDoCTe(const QString &texto, const QString &filial)
{
    // An access key has 44 digits, so text of that length or more is searched as a key and
    // anything shorter as a bill number. The length is measured before separators are removed.
    if (texto.size() >= 44)
        return ConsultaDoConhecimento{QString::fromUtf8(consulta::CTePorChave),
                                      {parametroDaConsulta("DACTE", apenasDigitosDaChave(texto))}};
    const std::optional<QString> numero = numeroDoConhecimento(texto, QString());
    if (!numero)
        return std::nullopt;
    return ConsultaDoConhecimento{QString::fromUtf8(consulta::CTePorNumero),
                                  {parametroDaConsulta("FilialLancamento", filial.trimmed()),
                                   parametroDaConsulta("SerieDoConhecimento", QStringLiteral("UNI")),
                                   parametroDaConsulta("Conhecimento", *numero)}};
}

QString avisoDeLimiteSegurado(double limite)
{
    return QStringLiteral("Limite valor Segurado ultrapassou o valor de R$ ") + text::formatFloat(u"0.00", limite);
}

QString recusaDeSituacao(const QString &situacao)
{
    return QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é ") + situacao.trimmed();
}

QString recusaDeSituacao(const QString &situacao, const std::optional<EmbarqueDaViagem> &embarque)
{
    QString t = recusaDeSituacao(situacao);
    // The trip's whereabouts are added only when the situation is the in-trip one, even if the
    // caller passes a boarding for another situation.
    if (embarque && situacaoDeEmbarque(situacao) == SituacaoDeEmbarque::EmViagem)
        t += ondeEstaEmViagem(*embarque);
    return t;
}

namespace {

std::optional<EmbarqueDaViagem> embarqueSeEmViagem(FonteDaInclusao &fonte, const QString &situacao, const QString &filialLancamento,
                                                   const QString &controle)
{
    // Spares the boarding read for situations whose refusal text wouldn't use it.
    if (situacaoDeEmbarque(situacao) != SituacaoDeEmbarque::EmViagem)
        return std::nullopt;
    return fonte.embarqueDaViagem(filialLancamento, controle);
}

// Keeps the message shown and the text returned the same for every refusal that goes through here.
DesfechoDaInclusao recusaInclusao(FonteDaInclusao &fonte, ResultadoDaInclusao r, const QString &texto)
{
    fonte.informa(texto);
    return {r, texto};
}

QString perguntaDeRota(const QString &destino, bool cte)
{
    if (cte)
        return QStringLiteral("CT-e Fora de Rota. Destino do CT-e é a Filial ") + destino + u'\n' +
               QStringLiteral("Inclui este CT-e assim mesmo?");
    return QString::fromUtf8("Conhecimento/Nota Fiscal Fora de Rota. Destino do Conhecimento/Nota Fiscal é a Filial ") + destino +
           u'\n' + QStringLiteral("Inclui este Conhecimento/NotaFiscal assim mesmo?");
}

} // namespace

// Runs the checks in order: insured limit, search, situation, current branch, route, duplicate,
// then the write. The two user questions end the inclusion with an empty text when answered no,
// since the user already knows why.
DesfechoDaInclusao IncluiConhecimentoNoManifesto(FonteDaInclusao &fonte, const ManifestoAtual &manifesto,
                                                 const OpcoesDaInclusao &opcoes)
{
    // a bill made available is read again once: the checks then run on its new boarding row
    for (int vez = 0;; ++vez) {
        // A limit of zero or less turns the check off and the total isn't even read. Going over
        // the limit only warns, and a total equal to the limit passes without a warning; the
        // inclusion goes on either way.
        if (opcoes.limiteSegurado > 0) {
            const std::optional<double> total = fonte.totalSegurado();
            if (total && *total > opcoes.limiteSegurado)
                fonte.informa(avisoDeLimiteSegurado(opcoes.limiteSegurado));
        }
        const std::optional<ConhecimentoLido> achado = fonte.procura();
        if (!achado)
            return recusaInclusao(fonte, ResultadoDaInclusao::NaoEncontrado, QString::fromUtf8("Conhecimento não Encontrado"));
        const ConhecimentoLido &c = *achado;
        if (!c.situacao) {
            // On the second pass a situation that is still unset ends the loop here, so the bill
            // is made available at most once and the loop can't run forever.
            if (vez > 0)
                return {ResultadoDaInclusao::Disponibilizado, {}};
            if (opcoes.perguntaAntesDeDisponibilizar &&
                !fonte.pergunta(QString::fromUtf8("Este Conhecimento não esta mais Disponível para Entrega") + u'\n' +
                                QString::fromUtf8("Deseja torna-lo Disponível e Incluir nesta Viagem?")))
                return {ResultadoDaInclusao::NaoDisponibilizado, {}};
            // The values in hand date from before this change, so the loop searches again instead
            // of going on with them.
            fonte.disponibiliza(c, manifesto.filialDestino);
            continue;
        }
        if (!situacaoPermiteEmbarque(*c.situacao))
            return recusaInclusao(fonte, ResultadoDaInclusao::SituacaoRecusada,
                                  recusaDeSituacao(*c.situacao, embarqueSeEmViagem(fonte, *c.situacao, c.filialLancamento, c.controle)));
        // The bill's branch was trimmed when its row was read, so the session's is trimmed too;
        // otherwise padding alone would refuse a bill of the same branch.
        if (!opcoes.aceitaOutraFilial && c.filialAtual != opcoes.filialDaSessao.trimmed())
            return recusaInclusao(fonte, ResultadoDaInclusao::OutraFilial, QString::fromUtf8("Conhecimento não Pertence a esta Filial..."));
        // The question is asked only when the destinations differ and the route is being checked;
        // a yes lets the bill continue to the duplicate check.
        if (opcoes.confereRota && c.filialDestino != manifesto.filialDestino.trimmed() &&
            !fonte.pergunta(perguntaDeRota(c.filialDestino, opcoes.textosDoCTe)))
            return {ResultadoDaInclusao::ForaDeRota, {}};
        if (fonte.estaNoManifesto(manifesto, c))
            return recusaInclusao(fonte, ResultadoDaInclusao::Duplicado,
                                  QString::fromUtf8("Este Conhecimento já está neste Manifesto de Viagem"));
        // A refused write returns no text and shows nothing from here; the result code alone tells
        // the caller.
        if (!fonte.grava(manifesto, c))
            return {ResultadoDaInclusao::RecusadoPeloServidor, {}};
        return {ResultadoDaInclusao::Incluido, {}};
    }
}

namespace {

DesfechoDaNota recusaNota(FonteDaInclusao &fonte, ResultadoDaNota r, const QString &texto)
{
    fonte.informa(texto);
    return {r, texto};
}

} // namespace

// Includes a bill through one of its invoices. The trip's situation is checked before any search,
// and the invoice's own row serves the situation, branch, route and duplicate checks, so the full
// bill is read only when it is about to be written.
DesfechoDaNota IncluiNotaFiscalNoManifesto(FonteDaNota &notas, FonteDaInclusao &fonte, const ManifestoAtual &manifesto,
                                           const QString &situacaoDaViagem, const QString &numero, const QString &cnpj,
                                           const QString &filialDaSessao)
{
    if (situacaoDaViagem.trimmed() != texto(SituacaoDaViagem::AguardandoLiberacao))
        return recusaNota(fonte, ResultadoDaNota::ViagemFechada,
                          QString::fromUtf8("Não é mais possível Incluir Notas nesta Viagem ") + u'\n' +
                              QString::fromUtf8("Viagem com a Situação ") + situacaoDaViagem.trimmed());
    const QString filial = filialDaSessao.trimmed();
    // The first search is narrowed by issuer and session branch. The wider one runs only when this
    // finds nothing, which lets an invoice held by another branch be found and refused below with
    // that branch's name.
    QList<NotaAguardando> achadas = notas.notas(numero.trimmed(), cnpj.trimmed(), filial);
    // the look-up anywhere has no issuer condition
    if (achadas.isEmpty())
        achadas = notas.notas(numero.trimmed(), {}, {});
    // Two or more invoices share the number, so nothing is chosen: the caller gets a request for
    // the issuer's CNPJ and no message is shown here.
    if (achadas.size() >= 2)
        return {ResultadoDaNota::PedeCnpj, {}};
    if (achadas.isEmpty())
        return recusaNota(fonte, ResultadoDaNota::Recusada, QString::fromUtf8("Nota Fiscal não disponivel para embarque!"));
    const NotaAguardando &n = achadas.first();
    const QString situacao = n.situacao.trimmed();
    if (situacao == texto(SituacaoDeEmbarque::EmViagem))
    {
        // The boarding may not be found; the refusal then goes out without the trip's details.
        const std::optional<EmbarqueDaViagem> e = fonte.embarqueDaViagem(n.filialLancamento.trimmed(), n.controle.trimmed());
        return recusaNota(fonte, ResultadoDaNota::Recusada,
                          QString::fromUtf8("Nota Fiscal já está em viagem, verifique!") + (e ? ondeEstaEmViagem(*e) : QString()));
    }
    if (situacao == texto(SituacaoDeEmbarque::EmEntrega))
        return recusaNota(fonte, ResultadoDaNota::Recusada, QString::fromUtf8("Nota Fiscal já está em entrega, verifique!"));
    if (n.filialAtual.trimmed() != filial)
        return recusaNota(fonte, ResultadoDaNota::Recusada,
                          QString::fromUtf8("Essa Nota Fiscal não pertence à essa filial. Ela pertence à filial ") +
                              n.filialAtual.trimmed() + QStringLiteral(", verifique!"));
    if (n.filialDestino.trimmed() != manifesto.filialDestino.trimmed() &&
        !fonte.pergunta(QString::fromUtf8("Nota Fiscal Fora de Rota. Destino da Nota Fiscal é a Filial ") + n.filialDestino.trimmed() +
                        u'\n' + QStringLiteral("Inclui esta NotaFiscal assim mesmo?")))
        return {ResultadoDaNota::ForaDeRota, {}};
    // Only the bill's key is filled in for the duplicate check; the situation, branches and
    // columns stay empty here.
    ConhecimentoLido chave;
    chave.filialLancamento = n.filialLancamento.trimmed();
    chave.controle = n.controle.trimmed();
    if (fonte.estaNoManifesto(manifesto, chave))
        return recusaNota(fonte, ResultadoDaNota::Duplicada, QString::fromUtf8("Esta Nota Fiscal já está neste Manifesto de Viagem"));
    const std::optional<ConhecimentoLido> c = notas.conhecimentoDaNota(n);
    if (!c)
        return recusaNota(fonte, ResultadoDaNota::NaoEncontrado, QString::fromUtf8("Conhecimento não Encontrado"));
    if (!fonte.grava(manifesto, *c))
        return {ResultadoDaNota::RecusadoPeloServidor, {}};
    return {ResultadoDaNota::Incluido, {}};
}

} // namespace cv::manifests
