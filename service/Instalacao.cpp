/*
 * Maps an installation's trade name to its picture's short name through a fixed table.
 */
#include "service/Instalacao.h"

#include <utility>

namespace cv::service {

QString logoDoReciboDeAvaria(const QString &nomeFantasia)
{
    static const std::pair<const char *, const char *> logos[] = {
        {"CABRUNEL", "Cabrunel"}, {"VRK TRANSPORTES", "Vrk"}, {"VARSEL", "Varsel"},   {"KHB", "Khb"},
        {"STEVIRA", "Stevira"},   {"UZMA MATRIZ SP", "Uzma"}, {"KELBUTO", "Kelbuto"}, {"LONVERDE", "Lonverde"},
        {"ZANQUESA", "Zanquesa"}, {"RODOVIARIO KDW", "KDW"},  {"PRUVANEL", "Pruvanel"}, {"VANTOREL", "Vantorel"},
        {"QUENDORA", "Quendora"}, {"TAVRIX", "Tavrix"},       {"GESTROVA", "Gestrova"}, {"KW3DAN", "Kw3Dan"},
        {"JLM", "JLM"},           {"FIMBROT", "Fimbrot"}};
    const QString nome = nomeFantasia.trimmed();
    // Spaces inside the name and letter case count, since trimming touches the ends alone; a name
    // differing in either runs through the table and returns empty.
    for (const auto &[firma, imagem] : logos)
        if (nome == QLatin1String(firma))
            return QLatin1String(imagem);
    return {};
}

} // namespace cv::service
