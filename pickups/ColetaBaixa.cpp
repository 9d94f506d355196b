/*
 * Decides a movement of a pickup order from its arguments alone: the server's time and the login
 * come in as parameters, so the same input gives the same plan. planejaMovimento asks
 * recusaDoMovimento first, with the day taken from that time, and a refused plan carries nothing
 * but the message. Otherwise it fills the new states, the date and two lists of lines. Observation
 * lines pass through linhaDaBaixa, which stamps and cuts them; history lines go without stamp.
 */
#include "pickups/ColetaBaixa.h"

namespace cv::pickups {

namespace {

QString curtaDaBaixa(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString carimboDaBaixa(const QDateTime &agora)
{
    return agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString linhaDaBaixa(const QDateTime &agora, const QString &texto)
{
    // The stamp takes 19 of the 100 columns, so a long remark loses its end here. For user ANA the
    // lead " OBS DO USUARIO: ANA - " takes 23 more, which leaves 58 columns of an 80-column
    // remark; the history line keeps the remark whole.
    return (carimboDaBaixa(agora) + texto).left(TamanhoDaLinhaDeObservacao);
}

} // namespace

QString mensagemDataDaBaixa()
{
    return QString::fromUtf8("Informe a data da coleta corretamente\r\r"
                             "A data da coleta deverá ser maior que a data de emissão da coleta e\r"
                             "menor ou igual a data de hoje (data do seu servidor");
}

QString recusaDoMovimento(const OrdemParaMovimento &o, const PedidoDeMovimento &p, const QDate &hoje)
{
    // Empty when the stored text is no known state. A write-off is then refused, while a
    // cancellation or a reversal is let through.
    const std::optional<SituacaoDaColeta> s = situacaoDaColeta(o.situacaoDaColeta);
    switch (p.movimento) {
    case MovimentoDeColeta::Baixa:
        if (s == SituacaoDaColeta::Cancelada)
            return QString::fromUtf8(mensagem::BaixaDeCancelada);
        if (!s || !podeBaixar(*s))
            return QString::fromUtf8(mensagem::BaixaDeNaoAberta);
        // An empty date skips the range check because it asks for the stored date to be taken
        // back. Both ends are accepted: ordered on the 10th with today the 12th, the 10th to the
        // 12th pass and the 9th and 13th are refused.
        if (p.data.isValid() && (p.data > hoje || p.data < o.pedido))
            return mensagemDataDaBaixa();
        return {};
    case MovimentoDeColeta::Cancelamento:
        // a state the record does not know is neither cancelled nor closed, so it may be cancelled
        return motivoParaNaoCancelar(s.value_or(SituacaoDaColeta::AguardandoColetar), !o.filialCte.trimmed().isEmpty(),
                                     o.relacaoDeEntrega.trimmed());
    case MovimentoDeColeta::Estorno:
        return s && !podeEstornar(*s) ? QString::fromUtf8(mensagem::NaoEstornavel) : QString();
    }
    return {};
}

ResultadoDoMovimento planejaMovimento(const OrdemParaMovimento &o, const PedidoDeMovimento &p, const QDateTime &agora,
                                      const QString &login)
{
    ResultadoDoMovimento r;
    r.recusa = recusaDoMovimento(o, p, agora.date());
    if (r.recusado())
        return r;
    const QString usuario = login.trimmed();
    // Cut before trimming, so leading blanks count towards the 80 columns.
    const QString observacao = p.observacao.left(TamanhoDaObservacaoDigitada).trimmed();
    r.situacaoImpressao = o.situacaoImpressao;
    switch (p.movimento) {
    case MovimentoDeColeta::Baixa:
        r.gravaData = true;
        if (!p.data.isValid()) {
            // the date taken back: the order is open again and asks no remark
            r.situacaoDaColeta = texto(SituacaoDaColeta::AguardandoColetar);
            r.observacoes << linhaDaBaixa(agora, QStringLiteral(" DATA ESTORNADA MANUALMENTE POR: ") + usuario + QStringLiteral(" EM :") +
                                                     curtaDaBaixa(agora.date()));
            r.historicos << QLatin1String(historico::DataEstornada);
            return r;
        }
        r.situacaoDaColeta = texto(SituacaoDaColeta::ColetaEfetuada);
        r.dataDaColeta = p.data;
        {
            // A valid earlier date makes this a change, and the line keeps that date; otherwise it
            // is the first write-off.
            const QDateTime anterior = dataDaColeta(o.dataDaColeta);
            r.observacoes << linhaDaBaixa(agora, anterior.isValid()
                                                     ? QStringLiteral(" BAIXA ALTERADA MANUALMENTE POR: ") + usuario +
                                                           QStringLiteral(" DATA ANTERIOR : ") + curtaDaBaixa(anterior.date())
                                                     : QStringLiteral(" BAIXA EFETUADA MANUALMENTE POR: ") + usuario);
        }
        r.historicos << QLatin1String(historico::BaixaIndividual);
        if (!observacao.isEmpty()) {
            r.observacoes << linhaDaBaixa(agora, QStringLiteral(" OBS DO USUARIO ") + usuario + QStringLiteral(" - ") + observacao);
            r.historicos << observacao;
        }
        return r;
    case MovimentoDeColeta::Cancelamento:
        // gravaData stays false here, so a cancellation leaves the stored pickup date as it is.
        r.situacaoDaColeta = texto(SituacaoDaColeta::Cancelada);
        // a cancelled order leaves the list of orders awaiting print
        if (situacaoImpressao(o.situacaoImpressao) == SituacaoImpressao::AguardandoImpressao)
            r.situacaoImpressao = texto(SituacaoImpressao::ImpressaoEfetuada);
        r.observacoes << linhaDaBaixa(agora, QStringLiteral(" COLETA CANCELADA POR: ") + usuario);
        r.historicos << QLatin1String(historico::CancelamentoIndividual);
        break;
    case MovimentoDeColeta::Estorno:
        r.situacaoDaColeta = texto(SituacaoDaColeta::AguardandoColetar);
        // a reversed order does not come back to the list awaiting print
        r.situacaoImpressao = texto(SituacaoImpressao::ImpressaoEfetuada);
        // dataDaColeta is left invalid, so the reversal writes a null pickup date.
        r.gravaData = true;
        r.observacoes << linhaDaBaixa(agora, QStringLiteral(" COLETA ESTORNADA POR: ") + usuario);
        r.historicos << QLatin1String(historico::EstornoIndividual);
        break;
    }
    if (!observacao.isEmpty()) {
        r.observacoes << linhaDaBaixa(agora, QStringLiteral(" OBS DO USUARIO: ") + usuario + QStringLiteral(" - ") + observacao);
        r.historicos << observacao;
    }
    return r;
}

} // namespace cv::pickups
