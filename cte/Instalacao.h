#pragma once
// Behaviour of the CT-e build made for particular installations, by the trimmed installation
// name (and branch where it matters). Every other installation takes the general path.

#include <QString>

#include <optional>
#include <utility>

namespace cv::cte::instalacao {

inline bool eh(const QString &instalacao, const char *nome) { return instalacao.trimmed() == QLatin1String(nome); }

// procEmi and verProc of the CT-e; nullopt where the installation's own rule writes nothing
// (FELQUIRO and LONVERDE branches outside their lists: the schema needs both, so the caller
// writes the general pair there).
inline std::optional<std::pair<QString, QString>> processoDeEmissao(const QString &instalacao, const QString &filial)
{
    const std::pair<QString, QString> geral{QStringLiteral("0"), QStringLiteral("3.0")};
    const std::pair<QString, QString> proprio{QStringLiteral("3"), QStringLiteral("1.2.10")};
    const QString f = filial.trimmed();
    if (eh(instalacao, "FELQUIRO")) {
        if (f == QLatin1String("01") || f == QLatin1String("03") || f == QLatin1String("04") || f == QLatin1String("05"))
            return proprio;
        if (f == QLatin1String("02"))
            return geral;
        return std::nullopt;
    }
    if (eh(instalacao, "LONVERDE")) {
        if (f == QLatin1String("01"))
            return geral;
        if (f == QLatin1String("02"))
            return proprio;
        return std::nullopt;
    }
    return geral;
}

inline bool numeroSoComDigitos(const QString &instalacao) { return eh(instalacao, "CABRUNEL"); }
inline bool observacaoSimplesPropria(const QString &instalacao) { return eh(instalacao, "WUP"); }
inline bool baseDeComissaoNaObservacao(const QString &instalacao) { return eh(instalacao, "LONVERDE"); }
inline bool cobrancaEBloqueioNaObservacao(const QString &instalacao) { return eh(instalacao, "CABRUNEL"); }
inline bool veiculoETarifaNaObservacao(const QString &instalacao) { return eh(instalacao, "ZANQUESA"); }
inline bool situacaoTributariaDoProduto(const QString &instalacao, const QString &produto)
{
    return eh(instalacao, "ZNQ") && produto.trimmed() == QLatin1String("00001");
}
inline bool pesosSemDecimais(const QString &instalacao) { return eh(instalacao, "GOLBRETANO"); }

// The voiding and cancellation screens put the CT-e's allowed-elements file in place first.
inline bool trocaElementosPermitidos(const QString &instalacao) { return eh(instalacao, "VRK TRANSPORTES"); }

} // namespace cv::cte::instalacao

namespace cv::cte::instalacao {

// The installation whose sending replaces the allowed-elements file of its templates.
inline bool copiaElementosPermitidos(const QString &instalacao) { return eh(instalacao, "VRK TRANSPORTES"); }

// The DACTE printing screen offers the accounting copy (cancelled CT-e listed too).
inline bool viaContabilDoDacte(const QString &instalacao)
{
    for (const char *nome : {"MORVASTEL", "FRONDILEX", "VUNQ", "YLDRA", "MERVANTIQ", "ULMAREGIO"})
        if (eh(instalacao, nome))
            return true;
    return false;
}

} // namespace cv::cte::instalacao
