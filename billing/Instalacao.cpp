/*
 * Answers each installation question by comparing the session record's NomeFantasia with firm
 * names written here. nome trims the name, eh compares it with one firm and umDe with a list;
 * nothing is cached, so an answer follows the record it is given.
 */
#include "billing/Instalacao.h"

#include "shell/Config.h"

namespace cv::billing::instalacao {

namespace {
// The comparison is case-sensitive: " ZNQ " matches "ZNQ", "znq" does not. Names go through
// QLatin1String, so an accented name in a UTF-8 source would not match.
bool eh(const shell::TConfig &c, const char *firma) { return nome(c) == QLatin1String(firma); }
bool umDe(const shell::TConfig &c, std::initializer_list<const char *> firmas)
{
    for (const char *f : firmas)
        if (eh(c, f))
            return true;
    return false;
}
} // namespace

QString nome(const shell::TConfig &c) { return c.NomeFantasia.trimmed(); }

bool consolidaConhecimentosAoGerar(const shell::TConfig &c) { return eh(c, "QUIRVANTE"); }
bool empresaUmNasContasAReceber(const shell::TConfig &c) { return eh(c, "VRK TRANSPORTES"); }
bool transformaPreFaturaEmFatura(const shell::TConfig &c) { return eh(c, "VRK TRANSPORTES"); }
bool receberPorPortadorUmAnoAFrente(const shell::TConfig &c) { return eh(c, "VRK TRANSPORTES"); }
bool telefoneNoRelatorioDeReceber(const shell::TConfig &c) { return eh(c, "ZNQ"); }
bool imprimeNoFormularioDaFilial(const shell::TConfig &c)
{
    return umDe(c, {"RODOVIARIO KDW", "ZANQUESA", "PRUVANEL", "LONVERDE"});
}
bool imprimeFaturasAteOFim(const shell::TConfig &c) { return eh(c, "ZNQ"); }
QString layoutDaDuplicata(const shell::TConfig &c) { return eh(c, "JLM") ? QStringLiteral("9998") : QStringLiteral("9999"); }
bool memorandoSemDestinatario(const shell::TConfig &c) { return eh(c, "NOBRISCA"); }
// Bypasses nome on purpose of the exact match: a stored "FENDRAL " with a trailing space answers
// false here.
bool naoFaturadosNoRelatorio(const shell::TConfig &c) { return c.NomeFantasia == QLatin1String("FENDRAL"); }
bool logoNoRecibo(const shell::TConfig &c)
{
    return umDe(c, {"CABRUNEL", "VRK TRANSPORTES", "VARSEL", "KHB", "STEVIRA", "UZMA MATRIZ SP", "KELBUTO", "LONVERDE", "ZANQUESA",
                    "RODOVIARIO KDW", "PRUVANEL", "VANTOREL", "QUENDORA", "TAVRIX", "GESTROVA", "KW3DAN", "JLM", "FIMBROT"});
}

// An empty optional means no rule for this firm, which a caller can tell from a rate of zero.
std::optional<double> jurosAoDiaNaGeracao(const shell::TConfig &c)
{
    if (eh(c, "JLM"))
        return 0.2;
    if (eh(c, "DOVELMARINO"))
        return 0.34;
    return std::nullopt;
}
// The explicit optional is required, because a plain 6 and std::nullopt have no common type for
// the conditional.
std::optional<double> multaNaGeracao(const shell::TConfig &c) { return eh(c, "JLM") ? std::optional<double>(6) : std::nullopt; }
bool ultimoPortadorNaGeracao(const shell::TConfig &c) { return eh(c, "DOVELMARINO"); }

} // namespace cv::billing::instalacao
