#pragma once
// The gates of the by-number operations over one bill, without widgets or database: the screens
// run them on the bill shown, the server again on the stored bill, so both refuse with one text.
// Header-only so the server links no screen code.

#include <QString>

namespace cv::billoflading {

inline constexpr auto SituacaoAguardando = "AGUARDANDO IMPRESSAO";
inline constexpr auto SituacaoImpresso = "DOCUMENTO IMPRESSO";
inline constexpr auto SituacaoCancelado = "CANCELADO";
inline constexpr auto SituacaoAgrupado = "CTRC AGRUPADO";
inline constexpr auto SerieCte = "UNI";
inline constexpr int LarguraDoMotivo = 77;

// What the gates read of a bill.
struct EstadoDoCtrc {
    QString situacao;          // SituacaoDaImpressaoDoCtrc
    bool entregue = false;     // DataDeEntrega set
    QString empresa, fatura, serieDaFatura;   // the invoice that holds the bill; fatura empty: none
    bool faturado() const { return !fatura.trimmed().isEmpty(); }
    bool e(const char *s) const { return situacao.trimmed() == QLatin1String(s); }
};

enum class OperacaoPorNumero { Estorno, Cancelamento, Renumeracao, Emissao, NovoDocumento };

// The refusal of `op` for the bill, in the screens' order; empty when the operation may go on.
inline QString recusaDaOperacao(OperacaoPorNumero op, const EstadoDoCtrc &c)
{
    switch (op) {
    case OperacaoPorNumero::Estorno:
        if (c.e(SituacaoCancelado))
            return QStringLiteral("Este Conhecimento esta Cancelado");
        if (!c.entregue)
            return QString::fromUtf8("Conhecimento ainda não possui Data de Entrega Lançada...");
        if (c.e(SituacaoAguardando))
            return QString::fromUtf8("Este Conhecimento ainda não foi Impresso...");
        return {};
    case OperacaoPorNumero::Cancelamento:
        if (c.e(SituacaoCancelado))
            return QString::fromUtf8("Este Conhecimento já esta Cancelado");
        if (c.e(SituacaoAguardando))
            return QString::fromUtf8("Este Conhecimento ainda não foi Impresso, você pode Excluir ele Normalmente na Tela de "
                                     "Cadatro de Conhecimentos");
        if (c.faturado())
            return QString::fromUtf8("Conhecimento não pode ser Cancelado porque já foi Faturado!\rFatura-Empresa-Numero-Serie ") +
                   c.empresa + u'-' + c.fatura + u'-' + c.serieDaFatura;
        return {};
    case OperacaoPorNumero::Renumeracao:
        if (c.e(SituacaoAguardando))
            return QString::fromUtf8("Este Conhecimento ainda não foi Impresso, portanto não possui ainda um Número!");
        if (c.e(SituacaoCancelado))
            return QString::fromUtf8("Este Conhecimento esta Cancelado e não poderá ser usado para esta Operação!");
        return {};
    case OperacaoPorNumero::Emissao:
        if (c.e(SituacaoAguardando))
            return QString::fromUtf8("Este Conhecimento ainda não foi Impresso, portanto não possui ainda um Número");
        return {};
    case OperacaoPorNumero::NovoDocumento:
        if (c.e(SituacaoAguardando))
            return QString::fromUtf8("Este Conhecimento ainda não foi Impresso, e não poderá ser usado para esta Operação!");
        if (c.e(SituacaoCancelado))
            return QString::fromUtf8("Este Conhecimento esta Cancelado e não poderá ser usado para esta Operação!");
        return {};
    }
    return {};
}

// The billing screens' gate: the red situation panel's text (hidden when empty) and whether the
// operation panel opens. `descricaoBloqueio` is empty once the bill is invoiced.
struct SituacaoDeFaturamento {
    QString painel;
    bool abre = false;
};
inline SituacaoDeFaturamento situacaoDeFaturamento(const EstadoDoCtrc &c, const QString &descricaoBloqueio)
{
    if (c.e(SituacaoAguardando))
        return {QString::fromUtf8("DOCUMENTO NÃO IMPRESSO"), false};
    if (c.e(SituacaoCancelado))
        return {};
    if (descricaoBloqueio.trimmed().isEmpty())
        return {QString::fromUtf8("JÁ FATURADO - FATURA ") + c.empresa.trimmed() + u'-' + c.fatura.trimmed() + u'-' +
                    c.serieDaFatura.trimmed(),
                false};
    return {descricaoBloqueio, true};
}

// The reason stored for a cancellation: the answer cut to 77 characters after the fixed prefix.
inline QString motivoDoCancelamento(const QString &resposta)
{
    return QStringLiteral("MOTIVO DO CANCELAMENTO ") + resposta.left(LarguraDoMotivo);
}

// The renumbering's refusals of a grouped or cancelled bill and of an invoiced one.
inline QString mensagemDeSituacaoSemRenumeracao(const QString &situacao)
{
    return QString::fromUtf8("Não é Permitido esta Alteração neste Documento, Motivo... Documento na Situação ") + situacao;
}
inline QString mensagemDeFaturadoSemRenumeracao()
{
    return QString::fromUtf8("Não é Permitido esta Alteração neste Documento, Motivo... Conhecimento já Faturado");
}

inline QString mensagemCteSoPeloMaster()
{
    return QString::fromUtf8("Tipo de documento igual a CT-e não pode ser cancelado por esta tela!\rVocê deve cancelar este tipo de "
                             "documento eletrônicamente pelo item de Menu\rConhecimento - CT-e - Cancelamento de CT-e!");
}

} // namespace cv::billoflading
