// Cost of cutting the MDF-e and its protocol out of the logs as written, against a parse
// alone, for a batch at the 500 KB limit.
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "platform/xml/XmlDocument.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QString loteNoLimite()
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/mdfe_v1.00.xml"));
    f.open(QIODevice::ReadOnly);
    QString mdfe = QString::fromUtf8(f.readAll());
    mdfe.remove(0, mdfe.indexOf(QStringLiteral("<MDFe")));
    const QString lote = QStringLiteral("<enviMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"1.00\"><idLote>1</idLote>"
                                        "<!--%1-->%2</enviMDFe>");
    const qsizetype resto = 500 * 1024 - lote.size() + 4 - mdfe.size();
    return lote.arg(QString(resto, QLatin1Char('x')), mdfe);
}

void BM_ParseOnly(benchmark::State &state)
{
    const QByteArray bytes = loteNoLimite().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::xml::Document::parse(bytes));
}
BENCHMARK(BM_ParseOnly);

void BM_ElementosFilhosDaRaiz(benchmark::State &state)
{
    const QString lote = loteNoLimite();
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::fiscal::mdfe::ElementosFilhosDaRaiz(lote));
}
BENCHMARK(BM_ElementosFilhosDaRaiz);

}  // namespace

BENCHMARK_MAIN();
