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

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <benchmark/benchmark.h>

#include <memory>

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

// The issuer, certificate and servers files every benchmark's component signs with.
void preparaComponente(cv::fiscal::mdfe::TfdMDFe &mdfe, const InstalacaoDoMDFe &instalacao)
{
    const auto &pki = cv::test::testPki();
    mdfe.CNPJ = QStringLiteral("11222333000181");
    mdfe.UF = QStringLiteral("SP");
    mdfe.NomeCertificado = pki.validP12;
    mdfe.PinCode = pki.password;
    mdfe.SetArquivoServidoresHom(QDir(instalacao.pasta.path()).filePath(QStringLiteral("servidoresHom.ini")));
    mdfe.SetArquivoServidoresProd(QDir(instalacao.pasta.path()).filePath(QStringLiteral("servidoresProd.ini")));
}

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
    cv::fiscal::mdfe::TfdMDFe mdfe;
    preparaComponente(mdfe, instalacao);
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
    cv::fiscal::mdfe::TfdMDFe mdfe;
    preparaComponente(mdfe, instalacao);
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

// The floor under one MDF-e: what no code of ours can avoid, with the libraries called directly on
// the same signed batch. One RSA-2048 SHA-1 signature of SignedInfo, the exclusive C14N of infMDFe
// with its SHA-1 digest, and the two schema checks (batch and road modal) with schemas parsed once.
// Step 3 is the three together: the documents per second no build of ours can pass.
namespace {
int dentroDoInfMDFe(void *, xmlNodePtr no, xmlNodePtr pai)
{
    for (xmlNodePtr n = no && no->type != XML_NAMESPACE_DECL ? no : pai; n; n = n->parent)
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "infMDFe"))
            return 1;
    return 0;
}

struct LimiteDoMDFe
{
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> lote{nullptr, &xmlFreeDoc}, rodo{nullptr, &xmlFreeDoc};
    std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> esquemaLote{nullptr, &xmlSchemaFree}, esquemaRodo{nullptr, &xmlSchemaFree};
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave{EVP_RSA_gen(2048), &EVP_PKEY_free};
    QByteArray signedInfo;

    LimiteDoMDFe()
    {
        static InstalacaoDoMDFe instalacao;
        cv::fiscal::mdfe::TfdMDFe mdfe;
        preparaComponente(mdfe, instalacao);
        cv::fiscal::mdfe::TfdMDFeDatasetX ds;
        QString assinado;
        mdfe.AssinarMDFe(montaLoteDoMDFe(ds, QStringLiteral("Esquemas\\1.00\\Mapping.txt"), manifestoDoBench(1)), assinado);
        const QByteArray xml = assinado.toUtf8();
        const QByteArray xmlRodo = cv::fiscal::mdfe::PrimeiroElementoComoTexto(assinado, QStringLiteral("rodo")).toUtf8();
        lote.reset(xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
        rodo.reset(xmlReadMemory(xmlRodo.constData(), int(xmlRodo.size()), nullptr, nullptr, XML_PARSE_NONET));
        esquemaLote.reset(compila("enviMDFe_v1.00.xsd"));
        esquemaRodo.reset(compila("mdfeModalRodoviario_v1.00.xsd"));
        const qsizetype inicio = xml.indexOf("<SignedInfo"), fim = xml.indexOf("</SignedInfo>");
        signedInfo = xml.mid(inicio, fim + 13 - inicio);
    }
    // Our XML layer confines includes to a schema's folder through the global loader; the floor
    // compiles with libxml2's own.
    static xmlSchemaPtr compila(const char *nome)
    {
        const xmlExternalEntityLoader nosso = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
        xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(QFile::encodeName(esquema(nome)).constData());
        xmlSchemaPtr s = xmlSchemaParse(p);
        xmlSchemaFreeParserCtxt(p);
        xmlSetExternalEntityLoader(nosso);
        return s;
    }
    bool assina() const
    {
        unsigned char assinatura[512];
        size_t tamanho = sizeof assinatura;
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        return EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, chave.get()) == 1
               && EVP_DigestSign(ctx.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char *>(signedInfo.constData()),
                                 size_t(signedInfo.size())) == 1;
    }
    bool resume() const
    {
        xmlOutputBufferPtr saida = xmlAllocOutputBuffer(nullptr);
        const int n = xmlC14NExecute(lote.get(), dentroDoInfMDFe, nullptr, XML_C14N_1_0, nullptr, 0, saida);
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int tamanho = 0;
        const bool ok = n >= 0 && xmlBufUse(saida->buffer) > 1000 && EVP_Digest(xmlBufContent(saida->buffer), xmlBufUse(saida->buffer), digest, &tamanho, EVP_sha1(), nullptr) == 1;
        xmlOutputBufferClose(saida);
        return ok;
    }
    static bool valida(xmlSchemaPtr esquema, xmlDocPtr doc)
    {
        xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(esquema);
        const int rc = xmlSchemaValidateDoc(v, doc);
        xmlSchemaFreeValidCtxt(v);
        return rc == 0;
    }
    bool validaAmbos() const { return valida(esquemaLote.get(), lote.get()) && valida(esquemaRodo.get(), rodo.get()); }
};

void BM_LimiteDoMDFe(benchmark::State &state)
{
    static LimiteDoMDFe limite;
    const char *const nomes[] = {"RSA-2048 SHA-1", "C14N + SHA-1", "esquemas", "os tres"};
    state.SetLabel(nomes[state.range(0)]);
    for (auto _ : state) {
        bool ok = true;
        switch (state.range(0)) {
        case 0: ok = limite.assina(); break;
        case 1: ok = limite.resume(); break;
        case 2: ok = limite.validaAmbos(); break;
        case 3: ok = limite.assina() && limite.resume() && limite.validaAmbos(); break;
        }
        if (!ok) {
            state.SkipWithError("the floor's step failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LimiteDoMDFe)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
