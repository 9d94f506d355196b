/*
 * Decides from values the caller has gathered whether a load may become a delivery list or a
 * manifest, and builds the fixed-width texts that place a document in the load trees. Both checks
 * return the refusal itself, an empty text meaning go on, and they test in a fixed order, so an
 * earlier obstacle hides the later ones. For the trees, caminhoDoDocumento composes the five texts
 * of a document from the top level down, and textoNoCaminho cuts a node's text back to what
 * identifies it. No state is kept between calls.
 */
#include "loads/assembly/RegrasDaCarga.h"

#include "loads/assembly/CaminhoNaArvore.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::loads {

bool situacaoParaORE(const QString &rSituacao)
{
    // Only surrounding blanks are forgiven: case and inner spacing must match.
    const QString s = rSituacao.trimmed();
    return s == QLatin1String("CANCELADO") || s == QLatin1String("PEDIDO RECEBIDO PELO ZERVO");
}

// The closing bracket is part of each mark, so "[splural]" is not found inside "[splural1]" and
// the replacements may run in any order. A quantity of 0 takes the singular. With 2,
// "est[splural1] disponive[splural2]" becomes "estão disponiveis"; with 1, "está disponivel".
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

QString verificaCargaParaGerar(const CargaParaGerar &carga, bool manifesto, const std::function<bool(const QString &)> &prossegue)
{
    const QString artigo = manifesto ? QStringLiteral("o") : QStringLiteral("a");
    const QString acao = manifesto ? QStringLiteral("manifesto") : QString::fromUtf8("relação de entrega");
    const QString gerar = QString::fromUtf8("Não será possível gerar ") + artigo + u' ' + acao;
    if (carga.situacao.trimmed() == QLatin1String(CargaGerada))
        return QString::fromUtf8("Esta Carga já foi gerada!");
    // its orders already went back to the shipper: a second document would tell another story
    if (carga.situacao.trimmed() == QLatin1String(CargaExportada))
        return QString::fromUtf8("Esta Carga já foi exportada!");
    if (carga.emEdicao)
        return QString::fromUtf8("É necessário \"salvar\" a carga antes de prosseguir!");
    if (!temPlaca(carga.placa))
        return QString::fromUtf8("É necessário informar a placa do veiculo.");
    if (carga.semItensNaTela)
        return QString::fromUtf8("Não há notas fiscais nesta carga!");
    // Equal counts include 0 == 0, so a load without items on the server gets this message too.
    if (carga.itens == carga.pedidos)
        return QString::fromUtf8("Esta carga possui apenas pedidos. Não será possível gerar ") + artigo + u' ' + acao + u'!';
    if (carga.disponiveis == 0)
        return gerar + QString::fromUtf8(" pois não há documentos\rdesta carga disponíveis para entrega/embarque nessa filial.");
    // Filled together below: mensagem is the refusal returned after a No, aviso the question to
    // ask. Either both are empty or neither is.
    QString mensagem, aviso;
    // Orders are taken off first, so they do not count as documents out of reach. With 10 items, 2
    // orders and 5 available, 5 < 8 raises the warning; with 8 available it does not.
    if (carga.disponiveis < carga.itens - carga.pedidos) {
        mensagem = gerar + QString::fromUtf8(" pois alguns documentos\rdesta carga não estão disponíveis para embarque nessa filial");
        aviso = QString::fromUtf8("- Alguns documentos desta carga não estão disponíveis para embarque.\r   Ao gerar ") + artigo + u' '
                + acao + QString::fromUtf8(" esse(s) documento(s) será(ão) liberado(s) para uma nova carga.");
    }
    if (carga.pedidos > 0) {
        // Orders alone open the refusal; after the rule above they join it, so the answer stays
        // one sentence.
        mensagem = mensagem.isEmpty() ? gerar + QStringLiteral(" pois essa carga possui pedidos")
                                      : mensagem + QString::fromUtf8(" e, além disso, a carga possui pedidos");
        if (!aviso.isEmpty())
            aviso += QStringLiteral("\r\r");
        aviso += QStringLiteral("- Esta carga possui pedidos.\r   Ao gerar ") + artigo + u' ' + acao
                 + QString::fromUtf8(" esse(s) pedido(s) será(ão) excluído(s).");
    }
    // One question carries both warnings. A missing prossegue counts as No, and a Yes passes only
    // this step: the limit of open lists is still checked.
    if (!aviso.isEmpty() && !(prossegue && prossegue(aviso + QStringLiteral("\r\r\rDeseja prosseguir?"))))
        return mensagem + u'.';
    // Reaching the limit already refuses: 3 open lists with a limit of 3 stop here. A limit left
    // at its default of 0 refuses even a vehicle with no open list, so the caller must fill it in.
    if (carga.listasAbertasDoVeiculo >= carga.limiteDeListas)
        return QStringLiteral("Esse veiculo tem %1 relações de entrega em aberto, o limite é de %2. Baixe-as antes de continuar")
            .arg(carga.listasAbertasDoVeiculo)
            .arg(carga.limiteDeListas);
    return {};
}

QString verificaCargaParaRelacao(const CargaParaRelacao &carga)
{
    const QString prefixo = QString::fromUtf8("O PROCESSO NÃO FOI CONCLUÍDO!\r\r");
    if (carga.situacao.trimmed() == QLatin1String("CARGA GERADA"))
        return prefixo + QString::fromUtf8("Esta Carga já foi gerada!");
    if (carga.emEdicao)
        return prefixo + QString::fromUtf8("É necessário \"salvar\" a carga antes de prosseguir!");
    // A partner is enough without a plate here, whereas verificaCargaParaGerar insists on the
    // plate.
    if (!temPlaca(carga.placa) && carga.parceiro.trimmed().isEmpty())
        return prefixo + QString::fromUtf8("É necessário informar a placa do veiculo ou um parceiro que fará o transporte dessa carga.");
    if (carga.itens.isEmpty())
        return prefixo + QString::fromUtf8("Não há notas fiscais nesta carga!");

    QString mensagem;
    QStringList semConhecimento, indisponiveis;
    for (const ItemParaRelacao &i : carga.itens) {
        // Assigned, not appended: several items without a date still give one sentence.
        if (!i.temDataDeEntrega)
            mensagem = QString::fromUtf8("É obrigatório o preenchimento do campo data de entrega para todas as localidades");
        // An item enters at most one of the lists: without a bill there is no waiting state to
        // judge. With one, any state not beginning with AGUARDANDO makes it unavailable.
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
    // The prefix goes on last, because until here an empty mensagem means that no rule has failed.
    return mensagem.isEmpty() ? QString() : prefixo + mensagem;
}

namespace {
// Gives exactly largura characters, which keeps the columns aligned: at width 12, "123" gets 9
// blanks after it and a longer text loses its end.
QString cortaEPreenche(const QString &texto, int largura) { return texto.trimmed().left(largura).leftJustified(largura); }
} // namespace

QString diaDaSemana(QDate data)
{
    if (!data.isValid())
        return {};
    QString dia = text::dayName(data.dayOfWeek());
    // Indexing the first letter needs a name that is not empty.
    if (!dia.isEmpty())
        dia[0] = dia[0].toUpper();
    return dia;
}

QStringList caminhoDoDocumento(const DocumentoDaCarga &d)
{
    const QString grupo = d.grupo.trimmed().isEmpty() ? QStringLiteral("GRUPO NAO ESPECIFICADO") : d.grupo.trimmed();
    // The name fills exactly LarguraDaLoja columns before the date, which lets textoNoCaminho
    // recover it by cutting at that width.
    const QString loja = cortaEPreenche(d.nomeDoDestinatario, LarguraDaLoja) + u' ' + text::dateToStr(d.dataEntrega.date());
    // An invalid dataMaxima leaves the parentheses empty, since diaDaSemana then returns nothing.
    const QString data = text::dateTimeToStr(d.dataMaxima) + QStringLiteral(" (") + diaDaSemana(d.dataMaxima.date()) + u')';
    const auto numero = [](double v) { return text::formatFloat(u"###,##0.000", v).rightJustified(11); };
    QString linha = u'[' + text::dateToStr(d.emissao.date()) + QStringLiteral("] ") + QStringLiteral("NF:") + cortaEPreenche(d.numero, 12)
                    + u' ' + QString(14, u' ') + u' ' + QStringLiteral("Fornec:") + cortaEPreenche(d.nomeDoRemetente, 33) + u' '
                    + numero(d.pesoPedido) + QStringLiteral("  ") + numero(d.valorDoPedido) + QStringLiteral("  ") + numero(d.peso)
                    + QStringLiteral("  ") + numero(d.valor);
    // The position in this list is the level in the tree, 0 to 4, as textoNoCaminho counts it.
    return {d.situacaoDoEmbarque.trimmed(), grupo, loja, data, linha.left(LarguraDoDocumento)};
}

QString textoNoCaminho(const QString &texto, int nivel)
{
    if (nivel >= 4)
        return texto;
    // A text no longer than the suffix is kept whole, so a short one is not cut down to nothing.
    QString t = texto.size() > SufixoDosTotais ? texto.left(texto.size() - SufixoDosTotais) : texto;
    // A store's text still holds its date at this point; its first 33 columns are the name with
    // its padding.
    if (nivel == 2)
        t = t.left(LarguraDaLoja);
    return t;
}

} // namespace cv::loads
