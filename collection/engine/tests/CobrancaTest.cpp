// The engine's remittance, return and listing around the drivers, with drivers of the tests.
#include "collection/engine/Cobranca.h"
#include "collection/engine/Registros.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/tests/CopiaCnab.h"
#include "collection/engine/tests/DriverDeTeste.h"
#include "platform/text/tests/LocaleGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include "collection/engine/tests/MensagemDoErro.h"

#include <gtest/gtest.h>

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

// What the drivers 901 and 902 saw and answer.
struct Roteiro {
    QString banco;                 // the driver that wrote or read
    QStringList linhas;            // what GerarRemessa answers / what LerRetorno received
    bool resposta = true;
    bool falha = false;
    TTipoMovimento movimento = TTipoMovimento::tmOutro;
};
// Shared by the tests and the drivers: a driver is built by the factory that DriverRegistrado
// registers, so a test has no object to ask and reads here what the driver saw. It outlives each
// test, so a value left behind would pass for a new call.
Roteiro roteiro;

// The number is a template argument so that 901 and 902 are separate classes, each with its own
// factory, and the one the engine reached can be told from roteiro.banco.
template <int Banco>
class DriverDoRoteiro : public DriverContado {
public:
    DriverDoRoteiro()
    {
        // QString::number adds no leading zeros, so the text matches the registered code only
        // because both numbers have three digits.
        const QString banco = QString::number(Banco);
        publicar<GetNomeBanco>([] { return QStringLiteral("BANCO DE TESTE"); });
        // The last character stands in for a real check digit: "00000012345" gives "5", which the
        // listing prints as 00000012345-5.
        publicar<CalcularDigitoNossoNumero>([](const TbolTitulo &t) { return t.NossoNumero.right(1); });
        // banco is captured by value because the constructor's local is gone by the time the
        // operation runs.
        publicar<GerarRemessa>([banco](TbolCobranca &c, QStringList &linhas) {
            roteiro.banco = banco;
            roteiro.movimento = c.TipoMovimento;
            // Thrown after the bank and movement are noted but before linhas is filled, so a
            // refusal hands no lines over.
            if (roteiro.falha)
                throw ErroDeCobranca(QStringLiteral("recusada pelo banco"));
            // The lines are handed over even when the answer is false, so a test can check that
            // the answer alone stops the file from being written.
            linhas = roteiro.linhas;
            return roteiro.resposta;
        });
        publicar<LerRetorno>([banco](TbolCobranca &c, const QStringList &linhas) {
            roteiro.banco = banco;
            roteiro.linhas = linhas;
            // Exactly one title is added per reading. A count of 1 afterwards shows that the
            // titles held before were dropped and that the driver ran once.
            TbolTitulo t;
            t.NossoNumero = QStringLiteral("1");
            c.Titulos.Adicionar(t);
            return false;   // the engine answers true whatever the driver said
        });
    }
};

class BoletoCobranca : public ::testing::Test {
protected:
    // Resets the global script, because gtest makes a new fixture per test but leaves globals
    // alone. The folder is checked here because an ASSERT that fails in SetUp keeps the test body
    // from running.
    void SetUp() override
    {
        roteiro = Roteiro{};
        ASSERT_TRUE(pasta.isValid());
    }
    QString caminho(const char *nome) const { return pasta.filePath(QLatin1String(nome)); }
        // Adds a title that carries nothing but its bank code, which is enough for the engine to
        // choose a driver.
        static void titulo(TbolCobranca &c, const QString &banco)
    {
        TbolTitulo t;
        t.Cedente.ContaBancaria.Banco.setCodigo(banco);
        c.Titulos.Adicionar(t);
    }
    // WriteOnly empties an existing file, and without the Text flag the bytes go out as given, so
    // CR and LF reach the disk untranslated. A failed ASSERT leaves this helper, not the test that
    // called it.
    static void grava(const QString &arquivo, const QByteArray &bytes)
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file gives "(sem arquivo)" instead of an empty array, so a comparison can tell a
    // deleted file from an emptied one.
    static QByteArray conteudo(const QString &arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }

    QTemporaryDir pasta;
    // Registered as "TbolBanco901" when the fixture is built and removed when it is destroyed, so
    // the registration lasts one test. The object returned by de is built straight into the
    // member; a copy destroyed on the way would already have removed the driver.
    DriverRegistrado d901 = DriverRegistrado::de<DriverDoRoteiro<901>>("901");
    DriverRegistrado d902 = DriverRegistrado::de<DriverDoRoteiro<902>>("902");
};

}  // namespace

// With no titles there is no first bank to choose, so the call must raise its message before it
// touches the disk or a driver.
TEST_F(BoletoCobranca, RemessaVaziaNaoCriaArquivo)
{
    TbolCobranca c;
    c.NomeArquivo = caminho("vazia.txt");
    EXPECT_EQ(mensagemDoErro([&] { c.GerarRemessa(); }),
              QString::fromUtf8("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    EXPECT_FALSE(QFile::exists(c.NomeArquivo));
    // The drivers write their number here first thing, so an empty text means neither was asked.
    EXPECT_TRUE(roteiro.banco.isEmpty());
}

TEST_F(BoletoCobranca, PrimeiroTituloEscolheOBancoEMovimentoViraRemessa)
{
    // Pairs of the movement before and after the call. The test remittance keeps its value, while
    // the other four, return movements included, become tmRemessa.
    const std::pair<TTipoMovimento, TTipoMovimento> movimentos[] = {
        {TTipoMovimento::tmRetornoTeste, TTipoMovimento::tmRemessa}, {TTipoMovimento::tmRetorno, TTipoMovimento::tmRemessa},
        {TTipoMovimento::tmOutro, TTipoMovimento::tmRemessa}, {TTipoMovimento::tmRemessa, TTipoMovimento::tmRemessa},
        {TTipoMovimento::tmRemessaTeste, TTipoMovimento::tmRemessaTeste}};
    for (const auto &[antes, depois] : movimentos) {
        TbolCobranca c;
        c.NomeArquivo = caminho("remessa.txt");
        // laOutro lets these lines of 11 and 1 characters through; under CNAB400 or CNAB240 they
        // would be refused for their width, as the refusal test shows.
        c.LayoutArquivo = TLayoutArquivo::laOutro;
        c.TipoMovimento = antes;
        titulo(c, "901");
        // A second title of another bank changes nothing: the driver of the first, 901, is used,
        // and both titles stay in the collection.
        titulo(c, "902");
        // Ç and É take one byte each in Windows-1252 and two in UTF-8, so the bytes compared after
        // the loop show which encoding was written.
        roteiro.linhas = QStringList{QString::fromUtf8("CABEÇALHO É"), "9"};
        EXPECT_TRUE(c.GerarRemessa());
        EXPECT_EQ(roteiro.banco, "901");
        EXPECT_EQ(roteiro.movimento, depois);   // already changed when the driver runs
        EXPECT_EQ(c.TipoMovimento, depois);
        EXPECT_EQ(c.Titulos.Count(), 2);
    }
    // Windows-1252, CR LF after every line, the last one too.
    EXPECT_EQ(conteudo(caminho("remessa.txt")), QByteArray("CABE\xC7" "ALHO \xC9\r\n9\r\n"));
}

// Runs each way a remittance can fail over a file that already exists, and checks that its bytes
// survive and that nothing else stays in the folder.
TEST_F(BoletoCobranca, RemessaRecusadaDeixaOArquivoAntigoIntacto)
{
    const QByteArray antigo("arquivo de ontem\r\n");
    // A null mensagem means that GerarRemessa answers false without raising; otherwise the text
    // must match the error exactly.
    struct Caso {
        const char *nome;
        TLayoutArquivo layout;
        QStringList linhas;
        bool resposta, falha;
        const char *mensagem;
    };
    const QString l400(400, u'1'), l399(399, u'1'), l240(240, u'2');
    // The width required follows the first line, not the layout asked for. In the last case
    // CNAB240 is asked for but the first line has 400 characters, so the second, with 399, is
    // refused against CNAB400. With a first line of 240, a second of 400 is refused against
    // CNAB240. Lines are counted from 1 in the messages.
    const Caso casos[] = {
        {"driver responde falso", TLayoutArquivo::laCNAB400, {l400}, false, false, nullptr},
        {"driver recusa", TLayoutArquivo::laCNAB400, {l400}, true, true, "recusada pelo banco"},
        {"linha curta", TLayoutArquivo::laCNAB400, {l400, l399, l400}, true, false,
         "Arquivo remessa não gerado: a linha 2 tem 399 caracteres e o layout CNAB400 pede 400"},
        {"linha de 400 em CNAB240", TLayoutArquivo::laCNAB240, {l240, l400}, true, false,
         "Arquivo remessa não gerado: a linha 2 tem 400 caracteres e o layout CNAB240 pede 240"},
        {"banco de um layout só, linha curta", TLayoutArquivo::laCNAB240, {l400, l399}, true, false,
         "Arquivo remessa não gerado: a linha 2 tem 399 caracteres e o layout CNAB400 pede 400"},
    };
    for (const Caso &k : casos) {
        const QString arquivo = caminho("remessa.rem");
        // Written again on each pass, so one case cannot hide or cause damage seen in the next.
        grava(arquivo, antigo);
        TbolCobranca c;
        c.NomeArquivo = arquivo;
        c.LayoutArquivo = k.layout;
        titulo(c, "901");
        roteiro.linhas = k.linhas;
        roteiro.resposta = k.resposta;
        roteiro.falha = k.falha;
        if (k.mensagem)
            EXPECT_EQ(mensagemDoErro([&] { c.GerarRemessa(); }), QString::fromUtf8(k.mensagem)) << k.nome;
        else
            EXPECT_FALSE(c.GerarRemessa()) << k.nome;
        EXPECT_EQ(conteudo(arquivo), antigo) << k.nome;
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"remessa.rem"}) << k.nome;   // no leftovers
    }
    // A write that fails is a failure, never a success.
    TbolCobranca c;
    // The parent folder is missing, so the file cannot be created even though the driver delivers
    // valid lines.
    c.NomeArquivo = caminho("pasta-que-nao-existe/remessa.rem");
    c.LayoutArquivo = TLayoutArquivo::laOutro;
    titulo(c, "901");
    // Back to an answer of true and no refusal, so that the engine gets as far as the writing
    // step.
    roteiro = Roteiro{};
    roteiro.linhas = QStringList{"1"};
    // Only the start of the message, up to the path, is compared; the text after it is left open.
    const QString falha = mensagemDoErro([&] { c.GerarRemessa(); });
    EXPECT_TRUE(falha.startsWith(QString::fromUtf8("Não foi possível gravar o arquivo remessa ") + c.NomeArquivo)) << falha.toStdString();
}

// A character Windows-1252 cannot carry would reach the bank as "?", another value: the
// remittance stops naming the line, and yesterday's file stays as it was.
TEST_F(BoletoCobranca, UmCaractereForaDoWindows1252RecusaARemessaInteira)
{
    const QByteArray antigo("arquivo de ontem\r\n");
    const QString arquivo = caminho("remessa.rem");
    grava(arquivo, antigo);
    TbolCobranca c;
    c.NomeArquivo = arquivo;
    c.LayoutArquivo = TLayoutArquivo::laOutro;
    titulo(c, "901");
    roteiro = Roteiro{};
    roteiro.linhas = QStringList{"0", "1", QString::fromUtf8("1 SACADO ŁÓDŹ"), "9"};
    EXPECT_EQ(mensagemDoErro([&] { c.GerarRemessa(); }),
              QString::fromUtf8("Não foi possível gravar o arquivo remessa %1: a linha 3 tem o caractere \"Ł\" (U+0141), "
                                "que a codificação Windows-1252 do arquivo não representa")
                  .arg(arquivo));
    EXPECT_EQ(conteudo(arquivo), antigo);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"remessa.rem"});
}

// The first line alone decides layout, direction and bank. Each case starts from a layout,
// movement and title that the reading has to replace, so values left over cannot pass for results.
TEST_F(BoletoCobranca, RetornoReconhecidoPelaPrimeiraLinha)
{
    // The literal has 19 characters and 57 spaces follow, so the bank code falls at indexes 76 to
    // 78. The padding then brings the line to the 400 characters by which the layout is
    // recognised.
    const QString cabecalho400 = (QStringLiteral("02RETORNO01COBRANCA") + QString(57, u' ') + "901").leftJustified(400, u' ');
    // In the 240 layout the bank code opens the line, and index 142, the 143rd character, tells
    // the direction: 2 for a return, 1 for a remittance.
    QString cabecalho240 = QStringLiteral("902").leftJustified(240, u' ');
    cabecalho240[142] = u'2';
    QString cnab240Remessa = cabecalho240;
    cnab240Remessa[142] = u'1';
    struct Caso {
        const char *nome;
        QString primeira;
        TLayoutArquivo layout;
        const char *banco;      // the driver reached, or nullptr
        const char *mensagem;   // after the file name, or the whole message when it starts with "!"
    };
    // The layout column is the value expected after the call, for refused files too. A
    // 240-character remittance is refused as a return yet leaves laCNAB240, while 399 characters
    // fit neither width and leave laOutro, so that message names both layouts.
    const Caso casos[] = {
        {"400 do 901", cabecalho400, TLayoutArquivo::laCNAB400, "901", nullptr},
        {"240 do 902", cabecalho240, TLayoutArquivo::laCNAB240, "902", nullptr},
        {"240 de remessa", cnab240Remessa, TLayoutArquivo::laCNAB240, nullptr,
         " não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"400 sem retorno", QString(400, u'0'), TLayoutArquivo::laCNAB400, nullptr,
         " não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"399", cabecalho400.left(399), TLayoutArquivo::laOutro, nullptr,
         " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
        // The three characters as they stand: no driver " 9a".
        {"banco desconhecido", cabecalho400.left(76) + " 9a" + cabecalho400.mid(79), TLayoutArquivo::laCNAB400, nullptr,
         "!Processamento de arquivos remessa / retorno para o banco  9a não está disponível"},
    };
    for (const Caso &k : casos) {
        const QString arquivo = caminho("retorno.ret");
        grava(arquivo, (k.primeira + "\r\n1\r\n9\r\n").toLatin1());
        TbolCobranca c;
        c.NomeArquivo = arquivo;
        c.LayoutArquivo = TLayoutArquivo::laCNAB240;
        c.TipoMovimento = TTipoMovimento::tmRemessa;
        titulo(c, "901");   // emptied at once
        // Clears what the previous case's driver noted; otherwise its bank and lines could satisfy
        // this one.
        roteiro = Roteiro{};
        if (k.banco) {
            EXPECT_TRUE(c.LerRetorno()) << k.nome;
            EXPECT_EQ(roteiro.banco, k.banco) << k.nome;
            EXPECT_EQ(roteiro.linhas, (QStringList{k.primeira, "1", "9"})) << k.nome;
            // The title added above is gone and the driver's own is there: 1, not 2.
            EXPECT_EQ(c.Titulos.Count(), 1) << k.nome;
            EXPECT_EQ(c.TipoMovimento, TTipoMovimento::tmRetorno) << k.nome;
        } else {
            // Most refusals begin with the file's path, so the table holds just the tail. A
            // leading "!" marks a whole message and is skipped before comparing.
            const QString esperado = k.mensagem[0] == '!' ? QString::fromUtf8(k.mensagem + 1)
                                                          : arquivo + QString::fromUtf8(k.mensagem);
            EXPECT_EQ(mensagemDoErro([&] { c.LerRetorno(); }), esperado) << k.nome;
            // A refused file still empties the collection, so titles from before cannot be taken
            // for the return's.
            EXPECT_EQ(c.Titulos.Count(), 0) << k.nome;
        }
        EXPECT_EQ(c.LayoutArquivo, k.layout) << k.nome;
    }
}

TEST_F(BoletoCobranca, RetornoSeparaLinhasEPedeTres)
{
    const QString cabecalho = (QStringLiteral("02RETORNO01COBRANCA") + QString(57, u' ') + "901").leftJustified(400, u' ');
    const QString arquivo = caminho("retorno.ret");
    TbolCobranca c;
    c.NomeArquivo = arquivo;
    // CR LF, lone LF and lone CR all end a line; the last line's end adds none.
    grava(arquivo, cabecalho.toLatin1() + "\r\n1a\n1\xE7\r9\r\n");
    EXPECT_TRUE(c.LerRetorno());
    // Four lines come out, with the byte E7 decoded as ç. Joined with a bar, a wrong split shows
    // up as a bar in the wrong place.
    EXPECT_EQ(roteiro.linhas.join(u'|'), (QStringList{cabecalho, "1a", QString::fromUtf8("1ç"), "9"}).join(u'|'));
    // Has to run before the next write, which replaces this file with the two-line one.
    copiaParaConferencia(arquivo, "901", 400, "retorno");

    // Two lines: false, no title, nothing recognised.
    grava(arquivo, (cabecalho + "\r\n1\r\n").toLatin1());
    // The header is 400 characters wide, so this value would turn into laCNAB400 if the engine
    // examined it. That it stays shows the line count is checked first.
    c.LayoutArquivo = TLayoutArquivo::laCNAB240;
    // The reading above left "901" in banco, which would make the check for an untouched driver
    // fail.
    roteiro = Roteiro{};
    EXPECT_FALSE(c.LerRetorno());
    // The same object still held the title of the first reading, so even this early exit clears
    // the collection.
    EXPECT_EQ(c.Titulos.Count(), 0);
    EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laCNAB240);
    EXPECT_TRUE(roteiro.banco.isEmpty());

    // A missing file raises an error with its path, unlike a file that is too short, which just
    // answers false.
    c.NomeArquivo = caminho("nao-existe.ret");
    EXPECT_EQ(mensagemDoErro([&] { c.LerRetorno(); }),
              QString::fromUtf8("O arquivo %1 não foi localizado").arg(c.NomeArquivo));
}

TEST_F(BoletoCobranca, RelatorioComValoresEOcorrencias)
{
    // Separators are Brazilian whatever the workstation says.
    const cv::text::test::ForeignLocale estrangeiro;
    TbolCobranca c;
    // Only printed: the listing is built from the object's fields, and no file is created at this
    // path.
    c.NomeArquivo = QStringLiteral("/tmp/retorno.ret");
    c.NumeroArquivo = 12;
    // One-digit day, month, minute and second check the zero padding: 04/03/2026 10:05:06.
    c.DataArquivo = Data::de(QDateTime(QDate(2026, 3, 4), QTime(10, 5, 6)));
    c.LayoutArquivo = TLayoutArquivo::laCNAB400;
    c.TipoMovimento = TTipoMovimento::tmRetorno;
    TbolTitulo t;
    // An occurrence without a text of its own, so the listing shows the general one and the bank's
    // original code, 06, carries the detail.
    t.TipoOcorrencia = TTipoOcorrencia::toRetornoBaixaSolicitada;
    t.OcorrenciaOriginal = QStringLiteral("06");
    t.Cedente.Nome = QStringLiteral("TRANSPORTES TESTE");
    t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000199");
    // The surrounding spaces must go before the digit is joined on: " 4455 " and "6" print as
    // 4455-6. The branch number below is trimmed likewise.
    t.Cedente.CodigoCedente = QStringLiteral(" 4455 ");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("6");
    t.Cedente.ContaBancaria.Banco.setCodigo("901");
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral(" 0123 ");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("5678");
    t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("9");
    t.Sacado.Nome = QStringLiteral("CLIENTE");
    // For a type that is neither person nor company the number is printed as typed, here ISENTO,
    // whereas the company's 14 digits above get the CNPJ mask.
    t.Sacado.TipoInscricao = TTipoInscricao::tiOutro;
    t.Sacado.NumeroCPFCGC = QStringLiteral("ISENTO");
    t.Sacado.Endereco.Rua = QStringLiteral("RUA A");
    t.Sacado.Endereco.Numero = QStringLiteral("10");
    t.Sacado.Endereco.Bairro = QStringLiteral("CENTRO");
    t.Sacado.Endereco.Cidade = QStringLiteral("SAO PAULO");
    t.Sacado.Endereco.Estado = QStringLiteral("SP");
    t.Sacado.Endereco.CEP = QStringLiteral("01234567");
    t.NossoNumero = QStringLiteral("00000012345");
    t.DataVencimento = Data::de(QDate(2026, 3, 10));
    t.DataCredito = Data::de(QDate(2026, 3, 12));
    // The credit is the document value less charges and discount, plus interest: 1000.00 - 2.50 -
    // 10.00 + 1.20 = 988.70.
    t.ValorDocumento = Dinheiro::deCentavos(100000);
    t.ValorDespesaCobranca = Dinheiro::deCentavos(250);
    t.ValorDesconto = Dinheiro::deCentavos(1000);
    t.ValorMoraJuros = Dinheiro::deCentavos(120);
    t.ValorIOF = Dinheiro::deCentavos(5);   // listed, but not in the credit
    // Both instructions end up in a single entry of the listing, each closed by its own line feed.
    t.Instrucoes = QStringList{"NAO RECEBER APOS O VENCIMENTO", "PROTESTAR"};
    c.Titulos.Adicionar(t);
    const QString igual(80, u'='), traco(80, u'-');
    const QStringList esperado = {
        igual, "", "Nome do arquivo  : /tmp/retorno.ret", QString::fromUtf8("Número do arquivo: 12"),
        "Data do arquivo  : 04/03/2026 10:05:06", "Layout do arquivo: CNAB400", "Tipo de movimento: Retorno", "", igual,
        "", QString::fromUtf8("Tipo ocorrência  : Outra ocorrência não identificada"),
        QString::fromUtf8("Ocorrênc original: 06"), QString::fromUtf8("Nosso número     : 00000012345-5"),
        "Data vencimento  : 10/03/2026", QString::fromUtf8("Data crédito     : 12/03/2026"),
        "Valor documento  : 1.000,00", QString::fromUtf8("Despesa cobrança : 2,50"), "Valor desconto   : 10,00",
        "Valor mora/juros : 1,20", "Valor IOF        : 0,05", QString::fromUtf8("Valor do crédito : 988,70"), "CEDENTE",
        " Nome / CNPJ     : TRANSPORTES TESTE / 12.345.678/0001-99",
        " Banco/Ag./Conta : 901-" + Mod11("901", 9, false) + " - BANCO DE TESTE / 0123 / 5678-9",
        QString::fromUtf8(" Código cedente  : 4455-6"), "SACADO",
        QString::fromUtf8(" Nome / Inscrição: CLIENTE / ISENTO"),
        QString::fromUtf8(" Endereço        : RUA A 10  - CENTRO - SAO PAULO - SP - 01234-567"),
        QString::fromUtf8("<INSTRUÇÕES>     :"), "NAO RECEBER APOS O VENCIMENTO\nPROTESTAR\n", "", traco};
    // Joined into one text, so a missing, extra or misplaced line also makes the comparison fail.
    EXPECT_EQ(c.GerarRelatorio().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
}

TEST(BoletoOcorrencias, TextosDaListagem)
{
    EXPECT_EQ(textoDaOcorrencia(TTipoOcorrencia::toRemessaRegistrar),
              QString::fromUtf8("Tipo ocorrência  : Registrar o título no banco"));
    EXPECT_EQ(textoDaOcorrencia(TTipoOcorrencia::toRetornoLiquidado),
              QString::fromUtf8("Tipo ocorrência  : O título foi liquidado"));
    // The three members without a text of their own print the general one.
    for (TTipoOcorrencia t : {TTipoOcorrencia::toRetornoBaixaSolicitada, TTipoOcorrencia::toRetornoBaixadoPorDevolucao,
                              TTipoOcorrencia::toRetornoBaixaPorProtesto})
        EXPECT_EQ(textoDaOcorrencia(t), QString::fromUtf8("Tipo ocorrência  : Outra ocorrência não identificada"));
    EXPECT_EQ(textoDaOcorrencia(TTipoOcorrencia::toRetornoCancelamentoDadosRateio),
              QString::fromUtf8("Cancelamento dos dados do rateio"));
}

// Errors of the fixed-width engine are turned into the messages the user reads, for one failure
// met in reading and two in writing.
TEST(BoletoRegistros, FalhasDoMotorComoMensagensDaCobranca)
{
    using cv::text::FixedWidthError;
    // Builds an error of the given kind and lets the caller fill in the fields that kind uses. The
    // engine's own text, "x", must not show up in the result.
    auto falha = [](FixedWidthError::Problem p, auto &&preenche) {
        FixedWidthError e(p, QStringLiteral("x"));
        preenche(e);
        return erroDoRegistro(e).mensagem();
    };
    EXPECT_EQ(falha(FixedWidthError::Problem::BadValue,
                    [](FixedWidthError &e) {
                        // Both ends of the range count: 153 to 165 is 13 positions, the length of
                        // the text found.
                        e.line = 3, e.start = 153, e.end = 165, e.found = "00000009887AB", e.field = "ValorDocumento";
                    }),
              QString::fromUtf8("Linha 3 do arquivo, posições 153-165: \"00000009887AB\" não é um valor válido (ValorDocumento)"));
    // Failures in writing have no line number yet, so the message identifies the record by its
    // name and the title by its numbers.
    EXPECT_EQ(falha(FixedWidthError::Problem::BadWidth,
                    [](FixedWidthError &e) { e.record = "detalhe", e.who = "(Seu número: F1 / Nosso número: 9)", e.width = 401; }),
              QString::fromUtf8("O registro detalhe do título (Seu número: F1 / Nosso número: 9) não foi gerado: ficaria com 401 "
                                "caracteres"));
    EXPECT_EQ(falha(FixedWidthError::Problem::NoValue,
                    [](FixedWidthError &e) { e.record = "header", e.who = "(x)", e.field = "NomeBanco", e.start = 80, e.end = 94; }),
              QString::fromUtf8("O registro header do título (x) não foi gerado: o campo NomeBanco (80-94) não tem valor"));
}
