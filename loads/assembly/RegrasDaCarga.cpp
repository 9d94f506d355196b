#include "loads/assembly/RegrasDaCarga.h"

#include "loads/assembly/CaminhoNaArvore.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::loads {

bool situacaoParaORE(const QString &rSituacao)
{
    const QString s = rSituacao.trimmed();
    return s == QLatin1String("CANCELADO") || s == QLatin1String("PEDIDO RECEBIDO PELO ZERVO");
}

QString plural(QString modelo, int quantidade)
{
    const bool varios = quantidade > 1;
    modelo.replace(QStringLiteral("[splural1]"), varios ? QString::fromUtf8("ão") : QString::fromUtf8("á"));
    modelo.replace(QStringLiteral("[splural2]"), varios ? QStringLiteral("is") : QStringLiteral("l"));
    modelo.replace(QStringLiteral("[splural]"), varios ? QStringLiteral("s") : QString());
    return modelo;
}

bool temPlaca(const QString &placa)
{
    const QString p = placa.trimmed();
    return !p.isEmpty() && p != QLatin1String("-");
}

QString verificaCargaParaRelacao(const CargaParaRelacao &carga)
{
    const QString prefixo = QString::fromUtf8("O PROCESSO NÃO FOI CONCLUÍDO!\r\r");
    if (carga.situacao.trimmed() == QLatin1String("CARGA GERADA"))
        return prefixo + QString::fromUtf8("Esta Carga já foi gerada!");
    if (carga.emEdicao)
        return prefixo + QString::fromUtf8("É necessário \"salvar\" a carga antes de prosseguir!");
    if (!temPlaca(carga.placa) && carga.parceiro.trimmed().isEmpty())
        return prefixo + QString::fromUtf8("É necessário informar a placa do veiculo ou um parceiro que fará o transporte dessa carga.");
    if (carga.itens.isEmpty())
        return prefixo + QString::fromUtf8("Não há notas fiscais nesta carga!");

    QString mensagem;
    QStringList semConhecimento, indisponiveis;
    for (const ItemParaRelacao &i : carga.itens) {
        if (!i.temDataDeEntrega)
            mensagem = QString::fromUtf8("É obrigatório o preenchimento do campo data de entrega para todas as localidades");
        if (!i.temConhecimento)
            semConhecimento << i.numero;
        else if (!i.situacaoEmbarque.startsWith(QLatin1String("AGUARDANDO")))
            indisponiveis << i.conhecimento + QStringLiteral(" - ") + i.situacaoEmbarque.trimmed();
    }
    if (!semConhecimento.isEmpty()) {
        mensagem = plural(QString::fromUtf8("Não há conhecimento[splural] para a[splural] nota[splural]:"), semConhecimento.size());
        for (const QString &n : semConhecimento)
            mensagem += u'\r' + n;
    }
    if (!indisponiveis.isEmpty()) {
        if (!mensagem.isEmpty())
            mensagem += QStringLiteral("\r\r");
        mensagem += plural(QString::fromUtf8("O[splural] conhecimento[splural] abaixo não est[splural1] disponive[splural2] para entrega:"),
                           indisponiveis.size());
        for (const QString &n : indisponiveis)
            mensagem += u'\r' + n;
    }
    // a partner's load without plate has no vehicle whose open lists could count
    if (mensagem.isEmpty() && temPlaca(carga.placa) && carga.listasAbertasDoVeiculo >= carga.limiteDeListas)
        mensagem = QString::fromUtf8("Esse veiculo tem ") + text::format(u"%d", {carga.listasAbertasDoVeiculo})
                   + QString::fromUtf8(" relações de entrega em aberto, o limite é de ") + text::format(u"%d", {carga.limiteDeListas})
                   + QString::fromUtf8(". Baixe-as antes de continuar");
    return mensagem.isEmpty() ? QString() : prefixo + mensagem;
}

namespace {
QString cortaEPreenche(const QString &texto, int largura) { return texto.trimmed().left(largura).leftJustified(largura); }
} // namespace

QString diaDaSemana(QDate data)
{
    if (!data.isValid())
        return {};
    QString dia = text::dayName(data.dayOfWeek());
    if (!dia.isEmpty())
        dia[0] = dia[0].toUpper();
    return dia;
}

QStringList caminhoDoDocumento(const DocumentoDaCarga &d)
{
    const QString grupo = d.grupo.trimmed().isEmpty() ? QStringLiteral("GRUPO NAO ESPECIFICADO") : d.grupo.trimmed();
    const QString loja = cortaEPreenche(d.nomeDoDestinatario, LarguraDaLoja) + u' ' + text::dateToStr(d.dataEntrega.date());
    const QString data = text::dateTimeToStr(d.dataMaxima) + QStringLiteral(" (") + diaDaSemana(d.dataMaxima.date()) + u')';
    const auto numero = [](double v) { return text::formatFloat(u"###,##0.000", v).rightJustified(11); };
    QString linha = u'[' + text::dateToStr(d.emissao.date()) + QStringLiteral("] ") + QStringLiteral("NF:") + cortaEPreenche(d.numero, 12)
                    + u' ' + QString(14, u' ') + u' ' + QStringLiteral("Fornec:") + cortaEPreenche(d.nomeDoRemetente, 33) + u' '
                    + numero(d.pesoPedido) + QStringLiteral("  ") + numero(d.valorDoPedido) + QStringLiteral("  ") + numero(d.peso)
                    + QStringLiteral("  ") + numero(d.valor);
    return {d.situacaoDoEmbarque.trimmed(), grupo, loja, data, linha.left(LarguraDoDocumento)};
}

QString textoNoCaminho(const QString &texto, int nivel)
{
    if (nivel >= 4)
        return texto;
    QString t = texto.size() > SufixoDosTotais ? texto.left(texto.size() - SufixoDosTotais) : texto;
    if (nivel == 2)
        t = t.left(LarguraDaLoja);
    return t;
}

} // namespace cv::loads
