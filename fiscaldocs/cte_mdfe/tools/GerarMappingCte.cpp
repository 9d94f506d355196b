// Writes the shipped CT-e mapping files from the official schemas:
//     cv_gerar_mapping_cte <schemas folder> <output folder>
// reads <schemas folder>/CTe_<layout>/ and writes <output folder>/<layout>/MappingCte.txt.
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/GeradorMappingCte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts as the first argument. Exit code 2 means wrong usage, and 1 a
    // failure while generating or writing.
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: %s <pasta dos esquemas> <pasta de saída>\n", argv[0]);
        return 2;
    }
    try {
        // Layouts are handled one by one, and the first failure ends the run. Files of earlier
        // layouts have been written by then and stay in place.
        for (const QString &versao : cv::fiscal::VersoesDoMappingCte()) {
            const QString texto = cv::fiscal::GerarMappingCte(QDir(args[1]).filePath(QStringLiteral("CTe_") + versao), versao);
            const QString pasta = QDir(args[2]).filePath(versao);
            QDir().mkpath(pasta);
            QFile f(QDir(pasta).filePath(QStringLiteral("MappingCte.txt")));
            // The text is complete before the file is opened, so a schema error doesn't truncate
            // the existing mapping of that layout.
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto.toUtf8()) < 0) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(f.fileName()), qPrintable(f.errorString()));
                return 1;
            }
        }
    } catch (const cv::fiscal::EfdException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
