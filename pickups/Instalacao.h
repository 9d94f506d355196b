#pragma once
// Installation-specific behaviour of the pickup screens and printouts: each rule compares the
// installation's name with a customer firm's, on its own and tested on its own. The record
// itself has none; the screens and layouts that have one add it here.
//
// The printed pickup order compares the name trimmed, exactly and case-sensitively.

#include <QString>
#include <initializer_list>

namespace cv::pickups::instalacao {

namespace detalhe {
inline bool chamaSe(const QString &nomeFantasia, std::initializer_list<const char *> nomes)
{
    const QString nome = nomeFantasia.trimmed();
    for (const char *n : nomes)
        if (nome == QLatin1String(n))
            return true;
    return false;
}
} // namespace detalhe

// The report of pickups not carried out: always the layout with the vehicle's plate, and no
// choice of printing the destination's city, at one firm; that choice unchecked at start at
// another. Compared with the trimmed NomeFantasia.
inline bool relatorioDeColetasComPlaca(const QString &nomeFantasia) { return detalhe::chamaSe(nomeFantasia, {"ZANQUESA"}); }
inline bool relatorioDeColetasSemCidadeDestinoNoInicio(const QString &nomeFantasia)
{
    return detalhe::chamaSe(nomeFantasia, {"LONVERDE"});
}

// Layout 0001 goes through the system printer as graphics.
inline bool coletaEmModoGrafico(const QString &nomeFantasia)
{
    return detalhe::chamaSe(nomeFantasia, {"KZW TRANSPORTES", "VRK TRANSPORTES"});
}

// Layout 0001 prints two copies.
inline bool coletaEmDuasVias(const QString &nomeFantasia) { return detalhe::chamaSe(nomeFantasia, {"CALVENTO"}); }

// The firm of two legal names: branch "01" prints the company's, branch "02" the second firm's,
// any other branch none.
inline bool coletaComDuasRazoesSociais(const QString &nomeFantasia) { return detalhe::chamaSe(nomeFantasia, {"VRK TRANSPORTES"}); }

inline bool coletaComRazaoSocialDaEmpresa(const QString &nomeFantasia, const QString &filial)
{
    return !coletaComDuasRazoesSociais(nomeFantasia) || filial == QLatin1String("01");
}

inline bool coletaComRazaoSocialDaSegundaFirma(const QString &nomeFantasia, const QString &filial)
{
    return coletaComDuasRazoesSociais(nomeFantasia) && filial == QLatin1String("02");
}

// Layout 0001 prints no sector line.
inline bool coletaSemLinhaDeSetor(const QString &nomeFantasia)
{
    return detalhe::chamaSe(nomeFantasia, {"RODOVIARIO KDW", "ZANQUESA"});
}

// Layout 0001 prints the vehicle block under the observations.
inline bool coletaComBlocoDoVeiculo(const QString &nomeFantasia) { return detalhe::chamaSe(nomeFantasia, {"ZANQUESA"}); }

// Layout 0001 leaves the sector line empty when neither a sector nor a branch is found.
inline bool coletaSemSetorNaoLocalizado(const QString &nomeFantasia) { return detalhe::chamaSe(nomeFantasia, {"STEVIRA"}); }

// Layout 0009 prints no branch header (the form has it).
inline bool coletaSemCabecalhoDaFilial(const QString &nomeFantasia) { return detalhe::chamaSe(nomeFantasia, {"LONVERDE"}); }

// The register prints layout "1000" at branch "02" and "0001" at every other branch, whatever the
// form series says. The name compared exactly as stored, without trimming.
inline bool coletaComLayoutPorFilial(const QString &nomeFantasia) { return nomeFantasia == QLatin1String("CABRUNEL"); }

} // namespace cv::pickups::instalacao
