#pragma once
// Installation-specific behaviour of the screens that find one bill by its number: each rule
// compares the trimmed installation name (and for some the bill's branch) with a customer
// firm's, exactly.

#include <QString>
#include <initializer_list>

namespace cv::billoflading::instalacao {

namespace detalhe {
inline bool nomeEntre(const QString &nomeFantasia, std::initializer_list<const char *> nomes)
{
    const QString nome = nomeFantasia.trimmed();
    for (const char *n : nomes)
        if (nome == QLatin1String(n))
            return true;
    return false;
}
} // namespace detalhe

// Two companies' logos in the query screen, the logo and company name chosen by the bill's branch.
inline bool logoPorFilial(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"VRK TRANSPORTES"}); }
// The company name shown for a bill of branch "01" / "02" of that installation; empty otherwise.
inline QString empresaDaFilialVrk(const QString &filialLancamento)
{
    const QString f = filialLancamento.trimmed();
    if (f == QLatin1String("01"))
        return QStringLiteral("VRK TRANSPORTES DAVU");
    if (f == QLatin1String("02"))
        return QStringLiteral("VRK LOGISTICA DAVU");
    return {};
}

// The emission date altered for delivery-efficiency figures: shown in the query screen's
// observations, typed in the delivery-date screen, and no check of a delivery before emission.
inline bool emissaoAlterada(const QString &nomeFantasia)
{
    return detalhe::nomeEntre(nomeFantasia, {"KELBUTO", "ZHVW", "ZHVSSA"});
}

// The occurrence code is padded to ten digits whatever the screen's check box says.
inline bool codigoDaOcorrenciaCompleto(const QString &nomeFantasia)
{
    return detalhe::nomeEntre(nomeFantasia, {"ZHVW", "KELBUTO", "ZHVSSA"});
}

// The fiscal seal of the destination in the observations, for bills of these branches.
inline bool seloFiscal(const QString &nomeFantasia, const QString &filialLancamento, bool telaDeConsulta)
{
    if (!detalhe::nomeEntre(nomeFantasia, {"CABRUNEL"}))
        return false;
    const QString f = filialLancamento.trimmed();
    return f == QLatin1String("01") || (telaDeConsulta && f == QLatin1String("13"));
}

// The invoices' pallet count in the query screen's observations.
inline bool paletes(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"STEVIRA"}); }

// Purchase orders of the invoices in the observations, and the query screen's F11/F12 searches.
inline bool ordensDeCompra(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"GESTROVA", "PELVENCO"}); }

// The delivery date may not come before the bill's registration date.
inline bool entregaContraCadastro(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"ZEMBA"}); }

// A delivery before emission is asked, not refused, and the standard delivery occurrence is
// posted with the delivery.
inline bool entregaComOcorrencia(const QString &nomeFantasia)
{
    return detalhe::nomeEntre(nomeFantasia, {"KELBUTO", "ZHVW", "ZHVSSA", "STEVIRA"});
}

// A bill waiting for shipment or on a trip cannot be delivered.
inline bool embarquePendente(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"KELPA"}); }

// --- the print queue of paper bills -------------------------------------------------------------

// The emission (and entry) date chosen on the queue is set on each bill it numbers.
inline bool emissaoNaFila(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"ZUNVEK TRANSPORTES"}); }
// The special regime and the minuta button: the name compared as stored, untrimmed.
inline bool regimeEspecial(const QString &nomeFantasiaComoGravado) { return nomeFantasiaComoGravado == QLatin1String("ZEMBA"); }
// Reprints scaled by the percentage field (Ctrl+P shows it).
inline bool percentualNaReimpressao(const QString &nomeFantasia)
{
    return detalhe::nomeEntre(nomeFantasia, {"CALVENTO", "TRANSCABRUNEL", "ZUNVEK TRANSPORTES"});
}
// The fiscal seal shown and passed on the queue; validated and advanced only where `validado`.
inline bool seloNaFila(const QString &nomeFantasia, const QString &filial)
{
    const QString f = filial.trimmed();
    return detalhe::nomeEntre(nomeFantasia, {"CABRUNEL"}) && (f == QLatin1String("01") || f == QLatin1String("13"));
}
inline bool seloValidadoNaFila(const QString &nomeFantasia, const QString &filial)
{
    return detalhe::nomeEntre(nomeFantasia, {"CABRUNEL"}) && filial.trimmed() == QLatin1String("01");
}
// Bills still awaiting calculation are printed too.
inline bool imprimeAguardandoCalculo(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"PELVENCO", "GESTROVA"}); }
// The next number is not shown and the list keeps the numbers it read.
inline bool numeroOcultoNaFila(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"GESTROVA"}); }

// A minuta is turned into a bill awaiting printing instead of making a bill of its own.
inline bool minutaViraConhecimento(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"YIX"}); }

} // namespace cv::billoflading::instalacao
