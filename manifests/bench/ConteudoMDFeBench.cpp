// One road MDF-e on its way out, on one thread: the content made from a manifest's record, the
// batch built through the dataset adapter, signed by the MDF-e component with the test
// certificate and validated against the batch schema and the road modal's.
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/MDFeDatasetX.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "manifests/mdfe/ConteudoMDFe.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace cv::manifests::mdfe;

struct InstalacaoDoMDFe {
    QTemporaryDir pasta;
    InstalacaoDoMDFe()
    {
        qputenv("CARROVELOX_HOME", QFile::encodeName(pasta.path()));
        for (const char *lista : {"servidoresHom.ini", "servidoresProd.ini"}) {
            QFile f(QDir(pasta.path()).filePath(QLatin1String(lista)));
            f.open(QIODevice::WriteOnly);
        }
    }
};

QString esquema(const char *nome) { return QStringLiteral(CV_SCHEMAS_FOR_BENCH "/MDFe_1.00/") + QLatin1String(nome); }

// A trip with a trailer, three CT-e, a route of two states and two observation lines.
DadosDoMDFe manifestoDoBench(int numero)
{
    DadosDoMDFe d;
    d.Uf = QStringLiteral("SP");
    d.Ambiente = QStringLiteral("Homologação");
    d.CnpjFilial = QStringLiteral("11.222.333/0001-81");
    d.Inscricao = QStringLiteral("111.222.333.444");
    d.NomeFantasia = QStringLiteral("TRANSLOG");
    d.RazaoSocial = QStringLiteral("TRANSPORTES LOGÍSTICA LTDA");
    d.Filial = QStringLiteral("01");
    d.TipoDeEndereco = QStringLiteral("RUA");
    d.Endereco = QStringLiteral("DAS CARGAS");
    d.Numero = QStringLiteral("100");
    d.Bairro = QStringLiteral("CENTRO");
    d.Cidade = QStringLiteral("SÃO PAULO");
    d.Cep = QStringLiteral("01001-000");
    d.Fone = QStringLiteral("(11) 3333-4444");
    d.EMail = QStringLiteral("fiscal@teste.com.br");
    d.FilialDaViagem = QStringLiteral("01");
    d.NumeroDaViagem = QStringLiteral("00000010");
    d.CodigoIBGE = QStringLiteral("35.503.08");
    d.Placa = QStringLiteral("ABC-1234");
    d.SegundaPlaca = QStringLiteral("XYZ-9876");
    d.Motorista = QStringLiteral("123.456.789-09");
    d.NomeDoMotorista = QStringLiteral("JOSÉ MOTORISTA");
    d.Proprietario = QStringLiteral("44.555.666/0001-72");
    d.NomeDoProprietario = QStringLiteral("PROPRIETÁRIA & CIA LTDA");
    d.IEProprietario = QStringLiteral("222.333.444.555");
    d.UfProprietario = QStringLiteral("PR");
    d.SegundoProprietario = QStringLiteral("987.654.321-00");
    d.NomeSegundoProprietario = QStringLiteral("DONO DO REBOQUE");
    d.UfSegundoProprietario = QStringLiteral("RJ");
    d.UfVeiculo = QStringLiteral("SP");
    d.UfVeiculoReboque = QStringLiteral("MG");
    d.CapacidadeEmKg = 12000;
    d.CapacidadeEmKgReb = 25000;
    d.Lacre = QStringLiteral("LACRE 998877");
    d.Manifesto = QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
    d.UfDestino = QStringLiteral("MG");
    d.CidadeDestino = QStringLiteral("BELO HORIZONTE");
    d.IBGEDestino = QStringLiteral("31.062.00");
    d.Percurso = {QStringLiteral("PR"), QStringLiteral("SC")};
    for (int i = 1; i <= 3; ++i)
        d.ChavesCTe << QStringLiteral("3514031122233300018157001%1").arg(i, 19, 10, QLatin1Char('0'));
    d.QuantidadeDeCTe = 3;
    d.ValorDaNota = 15000;
    d.Peso = 3500.5;
    d.Observacoes = {QStringLiteral("CARGA FRÁGIL"), QStringLiteral("ENTREGAR DE DIA")};
    d.DataDoServidor = QDateTime(QDate(2014, 3, 26), QTime(0, 0));
    return d;
}

void BM_MDFeConteudoMontagemEsquemaAssinatura(benchmark::State &state)
{
    static InstalacaoDoMDFe instalacao;
    const auto &pki = cv::test::testPki();
    cv::fiscal::mdfe::TfdMDFe mdfe;
    mdfe.CNPJ = QStringLiteral("11222333000181");
    mdfe.UF = QStringLiteral("SP");
    mdfe.NomeCertificado = pki.validP12;
    mdfe.PinCode = pki.password;
    mdfe.SetArquivoServidoresHom(QDir(instalacao.pasta.path()).filePath(QStringLiteral("servidoresHom.ini")));
    mdfe.SetArquivoServidoresProd(QDir(instalacao.pasta.path()).filePath(QStringLiteral("servidoresProd.ini")));
    cv::fiscal::mdfe::TfdMDFeDatasetX ds;
    // CV_MDFE_BENCH_SAIDA names a file that receives the first signed batch, so a change can be
    // checked to leave the document byte for byte as it was.
    if (const QString saida = qEnvironmentVariable("CV_MDFE_BENCH_SAIDA"); !saida.isEmpty()) {
        QString assinado;
        mdfe.AssinarMDFe(montaLoteDoMDFe(ds, QStringLiteral("Esquemas\\1.00\\Mapping.txt"), manifestoDoBench(1)), assinado);
        QFile f(saida);
        if (f.open(QIODevice::WriteOnly))
            f.write(assinado.toUtf8());
    }
    int numero = 0;
    for (auto _ : state) {
        const DadosDoMDFe d = manifestoDoBench(++numero);
        QString assinado;
        mdfe.AssinarMDFe(montaLoteDoMDFe(ds, QStringLiteral("Esquemas\\1.00\\Mapping.txt"), d), assinado);
        const cv::xml::Document doc = cv::xml::Document::parse(assinado);
        auto erros = cv::xml::SchemaCache::instance().validate(doc, esquema("enviMDFe_v1.00.xsd"));
        QString rodo = cv::fiscal::mdfe::PrimeiroElementoComoTexto(assinado, QStringLiteral("rodo"));
        erros += cv::xml::SchemaCache::instance().validate(rodo.toUtf8(), esquema("mdfeModalRodoviario_v1.00.xsd"));
        if (!erros.isEmpty()) {
            state.SkipWithError(erros.first().message.toStdString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MDFeConteudoMontagemEsquemaAssinatura)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->UseRealTime();

} // namespace

// The same steps one at a time, to see where the time goes: the content, loading the mapping
// again, setting the fields, taking the XML (with the key and the required-field check),
// signing, the engine's own XML, a schema check and a parse of the batch.
namespace {
void BM_PassosDoMDFe(benchmark::State &state)
{
    static InstalacaoDoMDFe instalacao;
    const auto &pki = cv::test::testPki();
    cv::fiscal::mdfe::TfdMDFe mdfe;
    mdfe.CNPJ = QStringLiteral("11222333000181");
    mdfe.UF = QStringLiteral("SP");
    mdfe.NomeCertificado = pki.validP12;
    mdfe.PinCode = pki.password;
    mdfe.SetArquivoServidoresHom(QDir(instalacao.pasta.path()).filePath(QStringLiteral("servidoresHom.ini")));
    mdfe.SetArquivoServidoresProd(QDir(instalacao.pasta.path()).filePath(QStringLiteral("servidoresProd.ini")));
    cv::fiscal::mdfe::TfdMDFeDatasetX ds;
    const DadosDoMDFe d = manifestoDoBench(1);
    const QString lote = montaLoteDoMDFe(ds, QStringLiteral("Esquemas\\1.00\\Mapping.txt"), d);
    const char *const nomes[] = {"conteudo", "CarregarConfiguracao", "campos", "ObterLoteXml", "AssinarMDFe", "GetXml",
                                 "esquema", "parse"};
    state.SetLabel(nomes[state.range(0)]);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: benchmark::DoNotOptimize(conteudoDoMDFe(d)); break;
        case 1: ds.CarregarConfiguracao(); break;
        case 2:
            ds.PrepararLote();
            ds.IncluirDocumento();
            aplicaNoAdaptador(ds, conteudoDoMDFe(d));
            ds.SalvarDocumento();
            break;
        case 3: {
            QString x;
            ds.ObterLoteXml(x);
            break;
        }
        case 4: {
            QString a;
            mdfe.AssinarMDFe(lote, a);
            break;
        }
        case 5: {
            QString x;
            ds.Lote()->GetXml(x);
            break;
        }
        case 6: benchmark::DoNotOptimize(cv::xml::SchemaCache::instance().validate(lote.toUtf8(), esquema("enviMDFe_v1.00.xsd"))); break;
        case 7: benchmark::DoNotOptimize(cv::xml::Document::parse(lote)); break;
        }
    }
}
BENCHMARK(BM_PassosDoMDFe)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
