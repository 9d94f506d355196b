/*
 * Decides what the load map may do and words its answers, from values the caller has already read.
 * Nothing is kept between calls. In the load check an empty string means go on, so callers test
 * the result for emptiness.
 */
#include "loads/docks/RegrasDoMapa.h"

#include "loads/assembly/RegrasDaCarga.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <QTime>

namespace cv::loads::mapa {

namespace {
QString u8(const char *t) { return QString::fromUtf8(t); }
}

QString msgREDeOutraFilial(const QString &filial)
{
    return u8("A relação de entrega só pode ser gerada pela filial que incluiu essa carga (") + filial.trimmed() + u8(") !");
}

QString msgDesvinculoDeOutraFilial(const QString &filial)
{
    return u8("Somente a filial responsável pela carga (") + filial.trimmed() + u8(") poderá desvinculá-la dessa carga.");
}

QString msgReciboDeOutraFilial(const QString &filial)
{
    return u8("Esse recibo só pode ser impresso pela filial que o gerou (") + filial.trimmed() + u8(")");
}

// The order settles which message wins: a load already generated gets that answer even when it
// belongs to another branch. The limit itself is refused, so one open list on the plate passes and
// two stop it.
QString verificaCargaDoMapa(const CargaParaAListaDoMapa &c)
{
    const QString situacao = c.situacao.trimmed();
    if (situacao == QLatin1String(CargaGerada))
        return u8(MsgCargaJaGerada);
    if (c.filial.trimmed() != c.filialDaSessao.trimmed())
        return msgREDeOutraFilial(c.filial);
    if (situacao != QLatin1String(CargaAguardando))
        return u8(MsgCargaNaoPodeSerGerada);
    if (c.temPedido)
        return u8(MsgCargaComPedidos);
    if (c.listasAbertasDaPlaca >= LimiteDeListasDoMapa)
        return u8(MsgDuasListasAbertas);
    return {};
}

ReciboDoAcerto reciboDoAcerto(const QString &situacaoDoMovimento)
{
    ReciboDoAcerto r;
    r.consta = situacaoDoMovimento.left(16) == QLatin1String("CONSTA NO RECIBO");
    // Positions count from zero: the branch is at 18-19, the number at 22-29, and what lies
    // between is not looked at. A text that ends early still sets consta but leaves filial or
    // numero empty or cut short.
    if (r.consta) {
        r.filial = situacaoDoMovimento.mid(18, 2).trimmed();
        r.numero = situacaoDoMovimento.mid(22, 8).trimmed();
    }
    return r;
}

QString textoDeInformacoes(const InformacoesDoMotorista &i)
{
    QString t = u8("O motorista ") + i.nome.trimmed() + u8(" possui um total de ") + QString::number(i.documentosDoMes)
                + u8(" cargas em ") + text::monthName(i.mes.month()) + u8("/") + QString::number(i.mes.year());
    if (i.acertos > 0)
        t += u8("\r\rHá um total de R$ ") + text::formatFloat(u",#0.00", i.totalDevido) + u8(" em créditos referentes à ")
             + QString::number(i.acertos) + u8(" RE's");
    if (i.listasEmAberto > 0)
        t += u8("\r\r") + QString::number(i.listasEmAberto) + u8(" RE's estão em aberto. É necessário solicitar os comprovantes de entrega.");
    if (i.cargasEmAberto > 0)
        t += u8("\r\rHá também ") + QString::number(i.cargasEmAberto) + u8(" destinadas à ele. Verifique");
    return t;
}

bool horaDeCarregamentoValida(const QString &hora)
{
    // The length test keeps out short forms: "8:30" has four characters and fails, "24:00" has
    // five but is no time of day, "08:30" passes.
    const QString h = hora.trimmed();
    return h.isEmpty() || (h.size() == 5 && QTime::fromString(h, QStringLiteral("hh:mm")).isValid());
}

} // namespace cv::loads::mapa
