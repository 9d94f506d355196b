#pragma once
// Installation-specific behaviour of the bill of lading printouts: each rule compares the
// installation's name (and a branch) on its own. The dispatcher's rules compare both trimmed,
// exactly and case-sensitively; layouts add theirs here.

#include <QString>
#include <initializer_list>

namespace cv::billoflading::printouts::instalacao {

namespace detalhe {
inline bool chamaSeImp(const QString &nomeFantasia, std::initializer_list<const char *> nomes)
{
    const QString nome = nomeFantasia.trimmed();
    for (const char *n : nomes)
        if (nome == QLatin1String(n))
            return true;
    return false;
}
} // namespace detalhe

// The weight brackets its layouts read are opened with the first print of its branch "01".
inline bool abreFaixasDePeso(const QString &nomeFantasia, const QString &filial)
{
    return detalhe::chamaSeImp(nomeFantasia, {"CABRUNEL"}) && filial.trimmed() == QLatin1String("01");
}

// The minuta page report of code 0063 previews instead of printing straight away.
inline bool visualizaMinuta0063(const QString &nomeFantasia) { return detalhe::chamaSeImp(nomeFantasia, {"FRONDILEX", "ZNQ"}); }

} // namespace cv::billoflading::printouts::instalacao
