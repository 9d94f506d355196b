/*
 * Turns a bill's boarding row into a decision on the romaneio being edited, and turns a search
 * mode into SQL with its parameters and its "nothing found" text. A row passes through
 * embarqueDaLinha, which trims its texts, and then incluiNoRomaneio, which reaches the screen
 * through the RomaneioEmEdicao interface. The functions keep no state between calls. A typed
 * number goes through numeroDoRomaneio before pesquisaDeRomaneio, which binds the number just as
 * it gets it.
 */
#include "manifests/RegrasDoRomaneio.h"

#include "manifests/ConsultasDoRomaneio.h"
#include "manifests/RegrasDaViagem.h"
#include "shell/Formatacao.h"

#include <QDateTime>

namespace cv::manifests {

namespace {

using data::Param;

// Finds the column by name, ignoring case, so the order of the packet's columns does not matter. A
// missing column, a missing row and a null value all come back as an empty text, which callers
// cannot tell apart.
QString textoDoEmbarque(const data::DataPacket &p, int linha, const char *coluna)
{
    const QLatin1String nome(coluna);
    for (int i = 0; i < p.fields.size(); ++i)
        if (p.fields[i].name.compare(nome, Qt::CaseInsensitive) == 0)
            return p.rows.value(linha).value(i).toString().trimmed();
    return {};
}

// Joins the holding document's parts with spaces, e.g. "01", "00000123" and "VIA" give "01
// 00000123 VIA".
QString documentoDoEmbarque(const EmbarqueDoConhecimento &c)
{
    return c.filial + u' ' + c.numero + u' ' + c.serie;
}

} // namespace

// An empty packet gives a bill with every text empty rather than an error, so whether a bill was
// found has to be tested on the packet itself.
EmbarqueDoConhecimento embarqueDaLinha(const data::DataPacket &p, int linha)
{
    EmbarqueDoConhecimento e;
    e.filialLancamento = textoDoEmbarque(p, linha, "FilialLancamento");
    e.controle = textoDoEmbarque(p, linha, "Controle");
    e.filialDestino = textoDoEmbarque(p, linha, "FilialDestino");
    e.transbordo = textoDoEmbarque(p, linha, "Transbordo");
    e.filial = textoDoEmbarque(p, linha, "Filial");
    e.serie = textoDoEmbarque(p, linha, "Serie");
    e.numero = textoDoEmbarque(p, linha, "Numero");
    e.situacao = textoDoEmbarque(p, linha, "Situacao");
    return e;
}

QString mensagemJaNoRomaneio() { return QString::fromUtf8("Este Conhecimento já está neste Romaneio"); }
QString mensagemEmViagem(const EmbarqueDoConhecimento &c)
{
    return QString::fromUtf8("Esta nota já está no Manifesto de Viagem Nr: ") + documentoDoEmbarque(c);
}
QString mensagemEmEntrega(const EmbarqueDoConhecimento &c)
{
    return QString::fromUtf8("Esta nota já está na Relação de Entrega Nr: ") + documentoDoEmbarque(c);
}
QString mensagemForaDaRota() { return QStringLiteral("Nota fora da Rota, verifique..."); }
QString perguntaDeMudanca(const EmbarqueDoConhecimento &c)
{
    // The carriage return parts the document's name from the question that follows it.
    return QString::fromUtf8("Esta Nota está no Romaneio número: ") + documentoDoEmbarque(c) + u'\r'
           + QStringLiteral("Deseja coloca-lo neste Romaneio ? ");
}

// The order of the tests decides which message the clerk sees when several apply. The four
// refusals return before limpaPesquisa, so the typed number stays in its field after them.
InclusaoNoRomaneio incluiNoRomaneio(RomaneioEmEdicao &romaneio, TipoDeRomaneio tipo, const EmbarqueDoConhecimento &c)
{
    if (romaneio.contem(c.filialLancamento, c.controle)) {
        romaneio.mostra(mensagemJaNoRomaneio());
        return InclusaoNoRomaneio::JaNoRomaneio;
    }
    // A situation text that is empty or unknown yields no value, which equals neither state below,
    // so such a bill goes on to the next tests.
    const auto situacao = situacaoDeEmbarque(c.situacao);
    if (situacao == SituacaoDeEmbarque::EmViagem) {
        romaneio.mostra(mensagemEmViagem(c));
        return InclusaoNoRomaneio::EmViagem;
    }
    if (situacao == SituacaoDeEmbarque::EmEntrega) {
        romaneio.mostra(mensagemEmEntrega(c));
        return InclusaoNoRomaneio::EmEntrega;
    }
    // The load romaneio skips the route test. On a trip to "05", a bill for "07" with transbordo
    // "05" passes, while one for "07" with transbordo "08" is refused.
    if (tipo == TipoDeRomaneio::Viagem && c.filialDestino != QLatin1String(DestinoForaDeRota)) {
        // Trimmed because the bill's own texts were trimmed when its row was read; padding on one
        // side would make equal branches differ.
        const QString destino = romaneio.filialDestino().trimmed();
        if (destino != c.filialDestino && destino != c.transbordo) {
            romaneio.mostra(mensagemForaDaRota());
            return InclusaoNoRomaneio::ForaDaRota;
        }
    }
    InclusaoNoRomaneio r = InclusaoNoRomaneio::Incluido;
    // Bills on a trip manifest or a delivery list have already returned above, so a number still
    // present here is taken as that of another romaneio. An empty number means that no document
    // holds the bill, and it is added without a question.
    if (!c.numero.isEmpty()) {
        if (romaneio.pergunta(perguntaDeMudanca(c))) {
            romaneio.acrescenta(c);
            r = InclusaoNoRomaneio::Movido;
        } else {
            r = InclusaoNoRomaneio::MudancaRecusada;
        }
    } else {
        romaneio.acrescenta(c);
    }
    romaneio.limpaPesquisa();
    return r;
}

// The load searches add a condition to one shared SELECT and bind named parameters; the trip
// searches are whole statements bound by position as P0, P1 and so on. The dates count in the
// period mode alone and the number in the number mode alone, so the other modes ignore what is
// passed for them.
PesquisaDeRomaneio pesquisaDeRomaneio(TipoDeRomaneio tipo, ModoDeRomaneio modo, const QString &filial, const QString &serie,
                                      const QString &numero, const QDate &inicio, const QDate &fim)
{
    namespace q = consulta;
    const bool carga = tipo == TipoDeRomaneio::Carga;
    PesquisaDeRomaneio p;
    // the stored Data carries the time of day: the final day counts whole
    const QDateTime de(inicio, QTime(0, 0)), ate(fim, QTime(23, 59, 59, 999));
    const QString base = QString::fromUtf8(q::RomaneiosDeCarga);
    switch (modo) {
    case ModoDeRomaneio::Numero:
        if (carga) {
            p.sql = base + QString::fromUtf8(q::CargaPorNumero);
            p.params = {Param{QStringLiteral("Filial"), filial}, Param{QStringLiteral("Serie"), serie},
                        Param{QStringLiteral("Romaneio"), numero}};
            p.semLinhas = QString::fromUtf8("Romaneio não Cadastrado!");
        } else {
            p.sql = QString::fromUtf8(q::ViagemPorNumero);
            p.params = {Param{QStringLiteral("P0"), filial}, Param{QStringLiteral("P1"), serie}, Param{QStringLiteral("P2"), numero}};
            p.semLinhas = QString::fromUtf8("Romaneio não encontrado");
        }
        break;
    case ModoDeRomaneio::Periodo:
        if (carga) {
            p.sql = base + QString::fromUtf8(q::CargaPorPeriodo);
            p.params = {Param{QStringLiteral("Filial"), filial}, Param{QStringLiteral("Serie"), serie},
                        Param{QStringLiteral("Inicio"), de}, Param{QStringLiteral("Fim"), ate}};
            p.semLinhas = QString::fromUtf8("Não há Romaneios neste Período");
        } else {
            p.sql = QString::fromUtf8(q::ViagemPorPeriodo);
            p.params = {Param{QStringLiteral("P0"), filial}, Param{QStringLiteral("P1"), serie}, Param{QStringLiteral("P2"), de},
                        Param{QStringLiteral("P3"), ate}};
            p.semLinhas = QString::fromUtf8("Não há Romaneios neste período");
        }
        break;
    case ModoDeRomaneio::Abertos:
        if (carga) {
            p.sql = base + QString::fromUtf8(q::CargaAbertos);
            p.params = {Param{QStringLiteral("Filial"), filial}, Param{QStringLiteral("Serie"), serie},
                        Param{QStringLiteral("Situacao"), QLatin1String(SituacaoRomaneioAberto)}};
            p.semLinhas = QString::fromUtf8("Não há Romaneios em Aberto para esta Filial!");
        } else {
            p.sql = QString::fromUtf8(q::ViagemAbertos);
            p.params = {Param{QStringLiteral("P0"), filial}, Param{QStringLiteral("P1"), serie},
                        Param{QStringLiteral("P2"), QLatin1String(SituacaoRomaneioAberto)}};
            p.semLinhas = QString::fromUtf8("Não há Romaneios neste período");
        }
        break;
    }
    return p;
}

QString romaneioVazio(TipoDeRomaneio tipo)
{
    return tipo == TipoDeRomaneio::Carga ? QString::fromUtf8(consulta::RomaneiosDeCarga) + QString::fromUtf8(consulta::CargaVazio)
                                         : QString::fromUtf8(consulta::ViagemVazio);
}

QString numeroDoRomaneio(const QString &typed)
{
    // Trimmed first, so that a field holding just blanks counts as nothing typed.
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return {};
    try {
        // Adding zero leaves the value as it is and uses just the padding to eight digits: "123"
        // becomes "00000123".
        return shell::IncrementaComZeros(t, 0, 8);
    } catch (const shell::ErroDeConversao &) {
        return {};   // other characters than digits: no search
    }
}

} // namespace cv::manifests
