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

// The logo both copies of the Letter-page order print, per layout ("0010", "0011", "0012" as 0, 1
// and 2): the short name of the installation's picture ("QRImage_" + it), empty for none.
inline QString logoDaMinutaDeColeta(const QString &nomeFantasia, int layout)
{
    struct Logo { const char *instalacao; const char *imagem; bool usa[3]; };
    static const Logo logos[] = {
        {"CABRUNEL", "Cabrunel", {true, true, true}},      {"VRK TRANSPORTES", "Vrk", {true, true, true}},
        {"VARSEL", "Varsel", {true, true, true}},          {"KHB", "Khb", {true, true, true}},
        {"STEVIRA", "Stevira", {true, true, true}},        {"UZMA MATRIZ SP", "Uzma", {true, true, true}},
        {"KELBUTO", "Kelbuto", {true, true, true}},        {"LONVERDE", "Lonverde", {true, true, true}},
        {"ZANQUESA", "Zanquesa", {true, true, true}},      {"RODOVIARIO KDW", "KDW", {true, true, true}},
        {"PRUVANEL", "Pruvanel", {true, true, true}},      {"VANTOREL", "Vantorel", {true, true, true}},
        {"QUENDORA", "Quendora", {true, true, true}},      {"TAVRIX", "Tavrix", {true, true, true}},
        {"GESTROVA", "Gestrova", {true, true, true}},
        {"KW3DAN", "Kw3Dan", {true, true, true}},          {"JLM", "JLM", {true, true, true}},
        {"NOBRISCA", "Nobrisca", {false, true, true}},     {"WUP", "WUP", {false, true, true}},
        {"DRULMEC", "Drulmec", {false, true, true}},       {"ULMAREGIO", "Ulmaregio", {true, true, true}},
        {"FIMBROT", "Fimbrot", {true, true, true}},        {"QIRMO", "Qirmo", {false, true, true}},
        {"TESKAVO", "Teskavo", {false, true, true}},       {"KOLMADRE", "Kolmadre", {false, true, false}},
        {"ZNQ", "ZNQ", {false, true, false}},              {"PENDALVO", "Pendalvo", {false, true, false}},
        {"BRIVALDES", "Brivaldes", {false, true, false}},
    };
    if (layout < 0 || layout > 2)
        return {};
    for (const Logo &l : logos)
        if (l.usa[layout] && detalhe::chamaSe(nomeFantasia, {l.instalacao}))
            return QLatin1String(l.imagem);
    return {};
}

// Layout 0010 titles the order "AUTORIZAÇÃO DE COLETA" instead of "MINUTA DE ENTREGA".
inline bool minutaDeColetaComoAutorizacao(const QString &nomeFantasia) { return detalhe::chamaSe(nomeFantasia, {"JLM"}); }

} // namespace cv::pickups::instalacao
