#include "delivery/lists/RegrasRelacaoDeEntrega.h"

#include "shell/Formatacao.h"

#include <algorithm>
#include <exception>

namespace cv::delivery {

QString texto(SituacaoDaRE s)
{
    switch (s) {
    case SituacaoDaRE::AguardandoImpressao: return QStringLiteral("AGUARDANDO IMPRESSAO");
    case SituacaoDaRE::DocumentoImpresso: return QStringLiteral("DOCUMENTO IMPRESSO");
    case SituacaoDaRE::Baixada: return QStringLiteral("BAIXADA");
    case SituacaoDaRE::Cancelada: return QStringLiteral("CANCELADA");
    }
    return {};
}

std::optional<SituacaoDaRE> situacaoDaRE(const QString &t)
{
    const QString s = t.trimmed();
    for (auto v : {SituacaoDaRE::AguardandoImpressao, SituacaoDaRE::DocumentoImpresso, SituacaoDaRE::Baixada, SituacaoDaRE::Cancelada})
        if (s.compare(texto(v), Qt::CaseInsensitive) == 0)
            return v;
    return std::nullopt;
}

AlteracoesPermitidas alteracoesPermitidas(std::optional<SituacaoDaRE> s, bool impressaAberta, bool excluiDeImpressa)
{
    AlteracoesPermitidas a;
    if (s == SituacaoDaRE::AguardandoImpressao) {
        a.cabecalho = a.incluiItens = a.excluiConhecimento = a.excluiColeta = a.imprime = a.cancela = true;
    } else if (s == SituacaoDaRE::DocumentoImpresso) {
        a.incluiItens = a.excluiColeta = a.cancela = impressaAberta;
        a.excluiConhecimento = impressaAberta || excluiDeImpressa;
    }
    return a;
}

QString titularRPA(const QString &titularDoVeiculo, const QString &motorista, const QString &proprietario)
{
    return titularDoVeiculo.trimmed().compare(QLatin1String("MOTORISTA"), Qt::CaseInsensitive) == 0 ? motorista : proprietario;
}

bool limiteAtingido(int quantidade, int limite) { return quantidade >= limite; }

QString mensagemDoLimite(int quantidade)
{
    return QString::fromUtf8("Este Veículo já possui o Limite de %1 Relações de Entrega\n"
                             "sem registro de Baixa, favor Baixar pelo menos uma antes de Continuar...")
        .arg(quantidade);
}

std::optional<QString> numeroDaRE(const QString &digitado)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty() || std::any_of(t.cbegin(), t.cend(), [](QChar ch) { return !ch.isDigit(); }))
        return std::nullopt;
    try {
        return shell::IncrementaComZeros(t, 0, 8);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace cv::delivery
