/*
 * Tells which finance behaviours an installation gets by matching the trade name in its
 * configuration, trimmed first so that stray blanks around it do not matter. Comparisons are
 * case-sensitive, so a name stored in lower case gets false from each predicate.
 */
#include "finance/Instalacao.h"

#include "shell/Config.h"

#include <QSet>

namespace cv::finance::instalacao {

bool lancaReciboNoContasAPagar(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("CABRUNEL"); }

bool logoNoCompromisso(const shell::TConfig &c)
{
    // Built on the first call and kept for later ones. Whole names are looked up, so a branch name
    // that adds a suffix to an entry needs an entry of its own.
    static const QSet<QString> nomes{
        QStringLiteral("VARSEL"),         QStringLiteral("KHB"),           QStringLiteral("STEVIRA"),
        QStringLiteral("UZMA MATRIZ SP"), QStringLiteral("KELBUTO"),       QStringLiteral("LONVERDE"),
        QStringLiteral("ZANQUESA"),       QStringLiteral("RODOVIARIO KDW"), QStringLiteral("PRUVANEL"),
        QStringLiteral("VANTOREL"),       QStringLiteral("QUENDORA"),      QStringLiteral("TAVRIX"),
        QStringLiteral("GESTROVA"),       QStringLiteral("CALVENTO"),      QStringLiteral("TRANSCABRUNEL"),
        QStringLiteral("YRU LOGISTICA"),  QStringLiteral("FELQUIRO"),      QStringLiteral("KW3DAN"),
        QStringLiteral("KZW TRANSPORTES"), QStringLiteral("QUORTENIX"),    QStringLiteral("TESKAVO"),
        QStringLiteral("JLM"),            QStringLiteral("NOBRISCA"),      QStringLiteral("YRU EXPRESS"),
        QStringLiteral("ZNQ"),            QStringLiteral("FIMBROT")};
    return nomes.contains(c.NomeFantasia.trimmed());
}

// A prefix test, unlike the others, so names with something after the prefix match too.
bool chequesDaPorvendil(const shell::TConfig &c) { return c.NomeFantasia.trimmed().startsWith(QLatin1String("PORVENDIL")); }

bool duplicatasPagarDaCabrunel(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("CABRUNEL"); }

} // namespace cv::finance::instalacao
