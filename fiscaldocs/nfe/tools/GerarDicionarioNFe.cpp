// Writes the shipped NF-e layout dictionaries from the official schemas:
//     cv_gerar_dicionario_nfe <schemas folder> <output folder>
// reads <schemas folder>/NFe_<layout>/ and writes <output folder>/<vmXX>/Conversor/NFeDataSets.xml.
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/datasets/GeradorDicionarioNFe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

// Exit codes: 0 when the files were written, 1 when a schema could not be turned into a dictionary
// or a file could not be written, 2 for wrong usage.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name is the first argument, hence three for two folders.
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: %s <pasta dos esquemas> <pasta de saída>\n", argv[0]);
        return 2;
    }
    try {
        for (const QString &versao : cv::fiscal::nfe::VersoesDoDicionarioNFe()) {
            const QString texto = cv::fiscal::nfe::GerarDicionarioNFe(
                QDir(args[1]).filePath(QStringLiteral("NFe_") + versao), versao);
            // One layout can serve several folders: its dictionary is generated once and the same
            // text is written to each.
            for (const QString &vm : cv::fiscal::nfe::PastasDoDicionarioNFe(versao)) {
                const QString pasta = QDir(args[2]).filePath(vm + QStringLiteral("/Conversor"));
                QDir().mkpath(pasta);
                QFile f(QDir(pasta).filePath(QStringLiteral("NFeDataSets.xml")));
                // Stops at the first file that fails; those written before it stay in place.
                if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto.toUtf8()) < 0) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(f.fileName()), qPrintable(f.errorString()));
                    return 1;
                }
            }
        }
    } catch (const cv::fiscal::nfe::EfdException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
