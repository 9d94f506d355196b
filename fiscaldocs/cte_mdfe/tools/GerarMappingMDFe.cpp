// Writes the MDF-e mapping file again from the official schemas:
//   cv_gerar_mapping_mdfe <MDF-e 1.00 schemas folder> <Mapping.txt>
#include "fiscaldocs/cte_mdfe/GeradorMappingMDFe.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Two arguments after the program's name are required; otherwise the exit code is 2, distinct
    // from the 1 of a failed run.
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: cv_gerar_mapping_mdfe <pasta dos esquemas MDF-e 1.00> <Mapping.txt>\n");
        return 2;
    }
    try {
        // Generation comes before the open, which truncates the file. If the schemas can't be
        // processed, the exception leaves the existing mapping file untouched.
        const QString texto = cv::fiscal::mdfe::GerarMappingMDFe(args.at(1));
        QFile out(args.at(2));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "%s\n", qPrintable(out.errorString()));
            return 1;
        }
        out.write(texto.toUtf8());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
