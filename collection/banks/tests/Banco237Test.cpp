// Bank 237's CNAB 400 remittance and return, through the engine's operations.
#include "collection/banks/Bancos.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Registros.h"
#include "collection/engine/Rotinas.h"
#include "collection/banks/tests/Retorno237DeTeste.h"
#include "collection/engine/tests/CopiaCnab.h"
#include "platform/text/Windows1252.h"
#include "platform/text/tests/LocaleGuard.h"
#include "shell/Config.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "collection/engine/tests/MensagemDoErro.h"

#include <gtest/gtest.h>

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

// Positions 1-based, inclusive, as the bank's tables give them.
QString pos(const QString &linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

// Fills t as sample title i of bank 237. The expected texts below are worked out from these
// values, so a change here moves them too. i has to be one digit: ten zeros, i and P make the
// twelve characters that the remittance holds at 71-82.
void titulo(TbolTitulo &t, int i)
{
    TbolContaBancaria &conta = t.Cedente.ContaBancaria;
    conta.Banco.setCodigo("237");
    conta.CodigoAgencia = "1234";
    conta.NumeroConta = "56789";
    conta.DigitoConta = "0";
    // The outer blanks exercise the trimming: the header has to show 4567890 behind thirteen
    // zeros.
    conta.Convenio = " 4567890 ";
    t.Cedente.Nome = QString::fromUtf8("Transportes Lírio Ltda");
    t.Cedente.CodigoCedente = "111";
    t.Carteira = "9";
    t.SeuNumero = QStringLiteral("FAT%1").arg(i);
    t.NossoNumero = QStringLiteral("0000000000%1").arg(i) + "P";
    t.DataVencimento = Data::de(QDate(2026, 4, 30));
    t.DataDocumento = Data::de(QDate(2026, 3, 31));
    t.ValorDocumento = Dinheiro::deCentavos(123456);
    t.ValorMoraJuros = Dinheiro::deCentavos(41);
    // Two instructions of two digits each; the round-trip test below finds them as separate
    // fields, 06 and 05.
    t.OcorrenciaOriginal = "0605";
    t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = "12345678000199";
    t.Sacado.Nome = QString::fromUtf8("Comércio São José");
    t.Sacado.Endereco.Rua = "Rua A";
    t.Sacado.Endereco.Numero = "10";
    t.Sacado.Endereco.Bairro = "Centro";
    t.Sacado.Endereco.Cidade = QString::fromUtf8("São Paulo");
    t.Sacado.Endereco.Estado = "SP";
    t.Sacado.Endereco.CEP = "01234567";
}

// Each pair gives a field's first position, counted from 1, and the text to put there: {153, ...}
// with thirteen characters fills 153-165. Positions not named keep the sample line's values.
QString detalhe(std::initializer_list<std::pair<int, QString>> campos) { return detalheDoRetorno237(campos); }
// The date is ddmmyy, so the default is 1 April 2026.
QString cabecalho(const char *data = "010426", const char *banco = "237") { return cabecalhoDoRetorno237(data, banco); }
const QString kTrailer = trailerDoRetorno237();

// GoogleTest builds a new fixture object for every test, so each starts with its own directory and
// a default sessao. Loops inside one test share both and have to reset what they change.
class BoletoBradesco : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registraBancos(); }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // directory.
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // Takes the whole path of a remittance: GerarRemessa writes the file, which is read back and
    // cut into lines without their CRLF. The checks are EXPECT because ASSERT needs a function
    // that returns void.
    QStringList remessa(TbolCobranca &c)
    {
        c.NomeArquivo = pasta.filePath("remessa.txt");
        // c holds a pointer, so sessao has to outlive the use of c; what a test puts into sessao
        // before this call is what the engine works with.
        c.Contexto.Sessao = &sessao;
        EXPECT_TRUE(c.GerarRemessa());
        copiaParaConferencia(c.NomeArquivo, "237", 400, "remessa");
        QFile f(c.NomeArquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Windows-1252 has one byte to a character, so positions in the decoded text are positions
        // in the file.
        QStringList linhas = cv::text::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
        // The closing CRLF leaves an empty string at the end of the split. It is dropped, so that
        // three titles give five lines and not six.
        linhas.removeLast();
        return linhas;
    }
    // The return read through the engine, from a file as the bank sends it.
    void retorno(TbolCobranca &c, const QStringList &linhas)
    {
        c.NomeArquivo = pasta.filePath("retorno.ret");
        QFile f(c.NomeArquivo);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with whatever
        // c holds.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cv::text::toWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        // Closing writes out what QFile still buffers; LerRetorno opens the file by its name and
        // could otherwise miss the end of it.
        f.close();
        copiaParaConferencia(c.NomeArquivo, "237", 400, "retorno");
        ASSERT_TRUE(c.LerRetorno());
    }

    // The directory and its files are removed when the fixture is destroyed.
    QTemporaryDir pasta;
    cv::shell::TConfig sessao;
};

}  // namespace

// The checks of the header, the first detail and the trailer join without a gap from column 1 to
// 400, so a shifted or widened field cannot go unnoticed.
TEST_F(BoletoBradesco, RemessaDeTresTitulos)
{
    TbolCobranca c;
    c.LayoutArquivo = TLayoutArquivo::laCNAB400;
    c.NumeroArquivo = 57;
    // The time of day does not reach the header, which holds 010426 at 95-100.
    c.DataArquivo = Data::de(QDateTime(QDate(2026, 4, 1), QTime(8, 30)));
    for (int i = 1; i <= 3; ++i) {
        TbolTitulo t;
        titulo(t, i);
        c.Titulos.Adicionar(t);
    }
    const QStringList l = remessa(c);
    ASSERT_EQ(l.size(), 5);
    for (const QString &linha : l)
        EXPECT_EQ(linha.size(), 400);
    const char *sequencias[] = {"000001", "000002", "000003", "000004", "000005"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pos(l[i], 395, 400), sequencias[i]);
    const QString &h = l[0];
    EXPECT_EQ(pos(h, 1, 26), "01REMESSA01COBRANCA       ");
    EXPECT_EQ(pos(h, 27, 46), "00000000000004567890");   // the Convenio, trimmed
    EXPECT_EQ(pos(h, 47, 76), "TRANSPORTES LIRIO LTDA        ");
    EXPECT_EQ(pos(h, 77, 94), "237BRADESCO       ");
    EXPECT_EQ(pos(h, 95, 117), "010426        MX0000057");
    EXPECT_EQ(pos(h, 118, 394), QString(277, u' '));
    const QString &d = l[1];
    // The stored 9, 1234 and 56789 are filled with zeros to three, five and seven digits, at
    // 22-24, 25-29 and 30-36.
    EXPECT_EQ(pos(d, 1, 37), "1" + QString(19, u'0') + "0" + "009" + "01234" + "0056789" + "0");
    EXPECT_EQ(pos(d, 38, 62), QStringLiteral("FAT1").leftJustified(25));
    EXPECT_EQ(pos(d, 63, 82), "000" "20300" "00000000001P");
    EXPECT_EQ(pos(d, 83, 110), QString(10, u'0') + "2 " + QString(11, u' ') + "2  01");
    EXPECT_EQ(pos(d, 111, 120), "FAT1      ");
    // An amount of 1,234.56 is written as thirteen digits of cents without a separator,
    // 0000000123456.
    EXPECT_EQ(pos(d, 121, 139), "300426" "0000000123456");
    EXPECT_EQ(pos(d, 140, 156), "000" "00000" "01" "N" "310326");
    EXPECT_EQ(pos(d, 157, 160), "0605");
    // The due date comes a second time at 174-179, behind the 41 cents of ValorMoraJuros.
    EXPECT_EQ(pos(d, 161, 179), "0000000000041" "300426");
    EXPECT_EQ(pos(d, 180, 218), QString(39, u'0'));
    EXPECT_EQ(pos(d, 219, 234), "02" "12345678000199");
    // Names leave in capitals and without accents, then are filled with blanks to the 40 columns
    // of the field.
    EXPECT_EQ(pos(d, 235, 274), QStringLiteral("COMERCIO SAO JOSE").leftJustified(40));
    // Joined with one blank between each two parts, the empty complement included.
    EXPECT_EQ(pos(d, 275, 314), QStringLiteral("RUA A 10  CENTRO SAO PAULO SP").leftJustified(40));
    EXPECT_EQ(pos(d, 315, 334), QString(12, u' ') + "01234567");
    EXPECT_EQ(pos(d, 335, 394), QString(60, u' '));
    EXPECT_EQ(pos(l[4], 1, 394), "9" + QString(393, u' '));
}

// Each case changes one thing in sample title 1 or in the session and checks the one field that
// should move with it.
TEST_F(BoletoBradesco, CamposDaRemessa)
{
    struct Caso {
        const char *nome;
        std::function<void(TbolTitulo &, cv::shell::TConfig &)> muda;
        int inicio, fim;
        QString esperado;
    };
    // Half a cent goes to the even side: 12250 ten-thousandths are 122.5 cents, written as 122.
    // Long texts are cut to the field: the address ends after CENTRO at exactly 40 characters and
    // loses city and state. A short CEP is filled with zeros on the right, instruction 6 becomes
    // 06 followed by 00, and a missing due date becomes 301299, not blanks. Two values of
    // NomeFantasia turn the instructions into 0000; the name is compared trimmed and whole, so one
    // letter more leaves 0605.
    const Caso casos[] = {
        {"Convenio em branco", [](TbolTitulo &t, auto &) { t.Cedente.ContaBancaria.Convenio = "   "; }, 27, 46,
         QString(17, u'0') + "111"},
        {"mora zero", [](TbolTitulo &t, auto &) { t.ValorMoraJuros = Dinheiro(); }, 161, 173, QString(13, u'0')},
        {"meio centavo par", [](TbolTitulo &t, auto &) { t.ValorDocumento = Dinheiro::deDezMilesimos(12250); }, 127, 139,
         "0000000000122"},
        {"SeuNumero de 30, em 38", [](TbolTitulo &t, auto &) { t.SeuNumero = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"; }, 38, 62,
         "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        {"SeuNumero de 30, em 111", [](TbolTitulo &t, auto &) { t.SeuNumero = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"; }, 111,
         120, "ABCDEFGHIJ"},
        {"endereço longo", [](TbolTitulo &t, auto &) { t.Sacado.Endereco.Complemento = "BLOCO B APARTAMENTO 1201"; }, 275,
         314, "RUA A 10 BLOCO B APARTAMENTO 1201 CENTRO"},
        {"CEP de 5", [](TbolTitulo &t, auto &) { t.Sacado.Endereco.CEP = "12345"; }, 327, 334, "12345000"},
        {"YIX com brancos", [](TbolTitulo &, cv::shell::TConfig &s) { s.NomeFantasia = "  YIX  "; }, 157, 160, "0000"},
        {"VANTOREL", [](TbolTitulo &, cv::shell::TConfig &s) { s.NomeFantasia = "VANTOREL"; }, 157, 160, "0000"},
        {"outra firma", [](TbolTitulo &, cv::shell::TConfig &s) { s.NomeFantasia = "YIXX"; }, 157, 160, "0605"},
        {"sem instrução", [](TbolTitulo &t, auto &) { t.OcorrenciaOriginal.clear(); }, 157, 160, "0000"},
        {"uma instrução", [](TbolTitulo &t, auto &) { t.OcorrenciaOriginal = "6"; }, 157, 160, "0600"},
        {"pessoa física", [](TbolTitulo &t, auto &) { t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica; }, 219,
         220, "01"},
        {"outro", [](TbolTitulo &t, auto &) { t.Sacado.TipoInscricao = TTipoInscricao::tiOutro; }, 219, 220, "03"},
        {"sem vencimento", [](TbolTitulo &t, auto &) { t.DataVencimento = Data(); }, 121, 126, "301299"},
    };
    for (const Caso &k : casos) {
        TbolCobranca c;
        TbolTitulo t;
        titulo(t, 1);
        // sessao is shared by the whole loop; without this reset a NomeFantasia set in one case
        // would still hold in the next and could zero its instructions.
        sessao = cv::shell::TConfig{};
        k.muda(t, sessao);
        c.Titulos.Adicionar(t);
        const QStringList l = remessa(c);
        ASSERT_EQ(l.size(), 3) << k.nome;
        // The range picks the line: 27-46 is the Convenio in the header, other ranges are read
        // from the detail. A case for another header field needs its range added here.
        const QString &linha = k.inicio == 27 && k.fim == 46 ? l[0] : l[1];
        EXPECT_EQ(pos(linha, k.inicio, k.fim).toStdString(), k.esperado.toStdString()) << k.nome;
        EXPECT_EQ(linha.size(), 400) << k.nome;
    }
}

// A refused remittance has to leave the file of an earlier one byte for byte as it was, so the
// refusal must come before anything is written to it.
TEST_F(BoletoBradesco, RemessaRecusada)
{
    const QByteArray antigo("remessa anterior\r\n");
    struct Caso {
        const char *nome;
        TLayoutArquivo layout;
        const char *segundoBanco;
        const char *mensagem;
    };
    const Caso casos[] = {
        // The first title's driver writes all: bank 237 refuses the title of 341.
        {"título do 341", TLayoutArquivo::laCNAB400, "341", "Titulo não pertence ao banco 237 - BRADESCO"},
        {"CNAB 240", TLayoutArquivo::laCNAB240, "237",
         "A geração de arquivo de remessa para o BRADESCO não está está disponível para o layout laCNAB240"},
        {"outro layout", TLayoutArquivo::laOutro, "237", "Layout de arquivo inválido. Diferente de laCNAB400"},
    };
    for (const Caso &k : casos) {
        TbolCobranca c;
        c.NomeArquivo = pasta.filePath("remessa.txt");
        {
            // The inner scope closes the file, and so writes it out, before GerarRemessa works
            // with the same name.
            QFile f(c.NomeArquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(antigo);
        }
        c.LayoutArquivo = k.layout;
        TbolTitulo a, b;
        titulo(a, 1);
        titulo(b, 2);
        // In the two layout cases this sets 237 again, so that the layout is the sole reason for
        // the refusal.
        b.Cedente.ContaBancaria.Banco.setCodigo(QLatin1String(k.segundoBanco));
        c.Titulos.Adicionar(a);
        c.Titulos.Adicionar(b);
        EXPECT_EQ(mensagemDoErro([&] { c.GerarRemessa(); }), QString::fromUtf8(k.mensagem)) << k.nome;
        QFile f(c.NomeArquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), antigo) << k.nome;
    }
}

TEST_F(BoletoBradesco, RetornoRecusado)
{
    struct Caso {
        const char *nome;
        QString primeira;
        // The layout c should hold after the refusal. Reading derives it from the length of the
        // first line: 240, 400, or anything else as laOutro.
        TLayoutArquivo layout;
        const char *mensagem;
    };
    QString c240(240, u' ');
    // Index 142 is position 143 in the 1-based counting that pos uses.
    c240[142] = u'2';
    c240.replace(0, 3, "237");
    QString outroBanco = cabecalho("010426", "341");
    const Caso casos[] = {
        {"240", c240, TLayoutArquivo::laCNAB240,
         "A leitura de arquivo de retorno para o BRADESCO não está está disponível para o layout laCNAB240"},
        {"399", cabecalho().left(399), TLayoutArquivo::laOutro, "Tamanho de registro inválido: 399"},
        {"outro banco", outroBanco, TLayoutArquivo::laCNAB400, "Este não é um retorno de cobrança do banco 237 - BRADESCO"},
    };
    for (const Caso &k : casos) {
        TbolCobranca c;
        // Through the engine where it reaches the driver, else to the driver itself.
        EXPECT_EQ(mensagemDoErro([&] {
                      // retorno writes a real file, and the error passes out of LerRetorno and
                      // through the helper to mensagemDoErro; chamaLerRetorno hands over the lines
                      // without a file.
                      if (k.layout == TLayoutArquivo::laCNAB240)
                          retorno(c, {k.primeira, detalhe({}), kTrailer});
                      else
                          chamaLerRetorno("237", c, {k.primeira, detalhe({}), kTrailer});
                  }),
                  QString::fromUtf8(k.mensagem))
            << k.nome;
        EXPECT_EQ(c.LayoutArquivo, k.layout) << k.nome;
        // The refusal has to come before the detail line is taken in, or a title would stay in the
        // list.
        EXPECT_EQ(c.Titulos.Count(), 0) << k.nome;
    }
    TbolCobranca c;
    // No such file is made; the name is set because the message quotes it. The 400 zeros have the
    // right length, so it is their content that is refused.
    c.NomeArquivo = "ret.txt";
    EXPECT_EQ(mensagemDoErro([&] { chamaLerRetorno("237", c, {QString(400, u'0'), kTrailer}); }),
              QString::fromUtf8("ret.txt não é um arquivo de retorno de cobrança"));
    EXPECT_EQ(mensagemDoErro([&] { chamaLerRetorno("237", c, {}); }),
              QString::fromUtf8("O retorno está vazio. Não há dados para processar"));
}

TEST_F(BoletoBradesco, CabecalhoDoRetornoEAnoDeDoisDigitos)
{
    // Two-digit years turn between 69 and 70: 69 is read as 2069 and 70 as 1970.
    const std::pair<const char *, QDate> anos[] = {{"010169", QDate(2069, 1, 1)}, {"010170", QDate(1970, 1, 1)}};
    for (const auto &[data, esperado] : anos) {
        TbolCobranca c;
        retorno(c, {cabecalho(data), detalhe({}), kTrailer});
        EXPECT_EQ(c.DataArquivo.paraQDate(), esperado) << data;
        EXPECT_EQ(c.NumeroArquivo, 123);
        ASSERT_EQ(c.Titulos.Count(), 1);
        const TbolTitulo &t = c.Titulos.Items(0);
        EXPECT_EQ(t.Cedente.Nome, "TRANSPORTES LIRIO LTDA");
        // The same company name is expected on both sides, in Cedente and in Sacado; the listing
        // test below relies on this too.
        EXPECT_EQ(t.Sacado.Nome, "TRANSPORTES LIRIO LTDA");
        EXPECT_EQ(t.Sacado.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
        EXPECT_EQ(t.Sacado.NumeroCPFCGC, "12345678000199");
        EXPECT_EQ(t.Sacado.ContaBancaria.Banco.Codigo(), "237");
        // Account numbers are text and keep the zeros they have in the file.
        EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "0056789");
    }
}

// Follows the code at 109, the reason at 319 and the credit date at 296 into the title's type,
// descriptions and date.
TEST_F(BoletoBradesco, OcorrenciasMotivosEDatasDeCredito)
{
    struct Esperado {
        TTipoOcorrencia tipo;
        const char *descricao;
        const char *motivo;
        QDate credito;
    };
    // Ten lines give seven titles: the header, the trailer and the line starting with 2 add none,
    // so the rows of esperados count details and not file lines.
    const QStringList linhas = {
        cabecalho(),
        detalhe({{109, "03"}, {319, "08"}, {296, "200426"}}),
        detalhe({{109, "06"}, {319, "08"}}),   // a reason on a non-rejection is not read
        detalhe({{109, "23"}}),
        detalhe({{109, "24"}, {319, "99"}}),
        QStringLiteral("2 linha de mensagem").leftJustified(400),   // not a detail: no title
        detalhe({{109, "99"}, {319, "46"}}),
        detalhe({{109, "32"}, {319, "08"}, {296, "000000"}}),
        detalhe({{109, "02"}, {296, "      "}}),
        kTrailer,
    };
    // Code 99 has no description, yet it counts as a refused registration and its reason is read.
    // Codes 06, 23 and 02 leave the reason empty. Zeros and blanks in the credit date both give no
    // date.
    const Esperado esperados[] = {
        {TTipoOcorrencia::toRetornoRegistroRecusado, "03-Entrada Rejeitada", "08-Nosso número inválido", QDate(2026, 4, 20)},
        {TTipoOcorrencia::toRetornoLiquidado, "06-Liquidação  normal", "", QDate()},
        {TTipoOcorrencia::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório", "", QDate()},
        {TTipoOcorrencia::toRetornoRegistroRecusado, "24-Entrada rejeitada por CEP Irregular", "99-Outros motivos", QDate()},
        {TTipoOcorrencia::toRetornoRegistroRecusado, "", "46-Tipo/num. de inscrição do Sacado inválidos", QDate()},
        {TTipoOcorrencia::toRetornoComandoRecusado, "32-Instrução Rejeitada", "08-Nosso número inválido", QDate()},
        {TTipoOcorrencia::toRetornoRegistroConfirmado, "02-Entrada Confirmada", "", QDate()},
    };
    TbolCobranca c;
    retorno(c, linhas);
    // A wrong count would pair titles with the wrong rows or run past the end of esperados, hence
    // ASSERT. The cast keeps both sides of the comparison signed.
    ASSERT_EQ(c.Titulos.Count(), qsizetype(std::size(esperados)));
    for (qsizetype i = 0; i < c.Titulos.Count(); ++i) {
        const TbolTitulo &t = c.Titulos.Items(i);
        const Esperado &e = esperados[i];
        EXPECT_EQ(t.TipoOcorrencia, e.tipo) << i;
        EXPECT_EQ(t.DescricaoOcorrenciaOriginal, QString::fromUtf8(e.descricao)) << i;
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QString::fromUtf8(e.motivo)) << i;
        // An empty literal begins with its closing null, so !*e.motivo is true just when no reason
        // is expected, and the stored code has to be empty then too.
        EXPECT_EQ(t.MotivoRejeicaoComando.isEmpty(), !*e.motivo) << i;
        EXPECT_EQ(t.DataCredito.paraQDate(), e.credito) << i;
    }
}

// The nonzero amounts all differ, so a field read from a neighbour's positions shows up. The
// thirteen digits count cents: 0000000098870 at 153 is 988.70.
TEST_F(BoletoBradesco, ValoresDoRetornoEErroQueNomeiaLinhaEPosicoes)
{
    TbolCobranca c;
    retorno(c, {cabecalho(),
                detalhe({{153, "0000000098870"}, {176, "0000000000250"}, {189, "0000000000100"}, {215, "0000000000005"},
                         {228, "0000000000300"}, {241, "0000000001000"}, {267, "0000000000120"}, {280, "             "}}),
                kTrailer});
    ASSERT_EQ(c.Titulos.Count(), 1);
    const TbolTitulo &t = c.Titulos.Items(0);
    EXPECT_EQ(t.ValorDocumento, Dinheiro::deCentavos(98870));
    EXPECT_EQ(t.ValorDespesaCobranca, Dinheiro::deCentavos(250));
    EXPECT_EQ(t.ValorOutrasDespesas, Dinheiro::deCentavos(100));
    EXPECT_EQ(t.ValorIOF, Dinheiro::deCentavos(5));
    EXPECT_EQ(t.ValorAbatimento, Dinheiro::deCentavos(300));
    EXPECT_EQ(t.ValorDesconto, Dinheiro::deCentavos(1000));
    EXPECT_EQ(t.ValorMoraJuros, Dinheiro::deCentavos(120));
    EXPECT_EQ(t.ValorOutrosCreditos, Dinheiro());   // trimmed first: blanks read 0
    EXPECT_EQ(t.DataOcorrencia.paraQDate(), QDate(2026, 4, 15));

    // Letters in line 3's amount stop the reading, naming line and positions; no listing follows.
    TbolCobranca r;
    r.NomeArquivo = pasta.filePath("ruim.ret");
    {
        QFile f(r.NomeArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringList{cabecalho(), detalhe({}), detalhe({{153, "00000009887AB"}}), kTrailer}.join("\r\n") + "\r\n")
                    .toLatin1());
    }
    // The message gives the field's own positions and quotes its raw text. In the check after this
    // one the detail is cut to 200 characters: the field at 189-201 is the first to run past the
    // end, and its twelve remaining characters are quoted.
    EXPECT_EQ(mensagemDoErro([&] { r.LerRetorno(); }),
              QString::fromUtf8("Linha 3 do arquivo, posições 153-165: \"00000009887AB\" não é um valor válido (ValorDocumento)"));
    // A short detail line names its line too.
    EXPECT_EQ(mensagemDoErro([&] { chamaLerRetorno("237", r, {cabecalho(), detalhe({}).left(200), kTrailer}); }),
              QString::fromUtf8("Linha 2 do arquivo, posições 189-201: a linha tem só 200 caracteres (\"000000000000\")"));
}

TEST_F(BoletoBradesco, IdaEVoltaPelasTabelasDeLeitura)
{
    // The remittance read back field by field, through a reading table made of the writing one.
    const cv::text::FileLayout &escrita = layoutDeArquivo("237-cnab400-remessa");
    // Every field is declared as text, so what comes back is the raw content of the columns, with
    // zeros and padding.
    QString tabela = "layout leitura\nwidth 400\ndirection read\n";
    for (const auto &r : escrita.records()) {
        tabela += "record " + r->name() + "\n";
        // Names restart at f0 in every record and follow the order of its fields, so a field added
        // to the writing layout shifts the names used below.
        int n = 0;
        for (const cv::text::FieldSpec &f : r->fields())
            tabela += QStringLiteral("%1-%2 %3 text f%4\n").arg(f.start).arg(f.end).arg(f.width()).arg(n++);
    }
    const auto leitura = cv::text::FileLayout::parse(tabela);
    TbolCobranca c;
    c.NumeroArquivo = 9;
    c.DataArquivo = Data::de(QDate(2026, 4, 2));
    for (int i = 1; i <= 3; ++i) {
        TbolTitulo t;
        titulo(t, i);
        // Gives 1001, 2001 and 3001 cents, so that a title written on another's line is noticed.
        t.ValorDocumento = Dinheiro::deCentavos(1000 * i + 1);
        c.Titulos.Adicionar(t);
    }
    const QStringList l = remessa(c);
    ASSERT_EQ(l.size(), 5);
    const cv::text::ParsedRecord h(leitura->record(u"header"), l[0], 1);
    EXPECT_EQ(h.text(u"f2"), "00000000000004567890");
    EXPECT_EQ(h.text(u"f6"), "020426");
    EXPECT_EQ(h.text(u"f9"), "0000009");
    for (int i = 1; i <= 3; ++i) {
        // Title i stands on file line i + 1, behind the header, and the same number is expected as
        // its sequence in f39.
        const cv::text::ParsedRecord d(leitura->record(u"detalhe"), l[i], i + 1);
        // For f19 eight zeros stand before the value in five digits, which makes the thirteen of
        // the field: 01001 closes the first title's.
        const std::pair<const char *, QString> campos[] = {
            {"f0", "1"}, {"f3", "009"}, {"f4", "01234"}, {"f5", "0056789"}, {"f6", "0"},
            {"f7", QStringLiteral("FAT%1").arg(i).leftJustified(25)}, {"f10", QStringLiteral("0000000000%1P").arg(i)},
            {"f17", QStringLiteral("FAT%1").arg(i).leftJustified(10)}, {"f16", "01"}, {"f18", "300426"},
            {"f19", QStringLiteral("00000000%1").arg(1000 * i + 1, 5, 10, QChar(u'0'))}, {"f24", "310326"},
            {"f25", "06"}, {"f26", "05"}, {"f27", "0000000000041"}, {"f28", "300426"}, {"f32", "02"},
            {"f33", "12345678000199"}, {"f37", "01234567"}, {"f39", QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0'))}};
        for (const auto &[campo, esperado] : campos)
            EXPECT_EQ(d.text(QString::fromLatin1(campo)).toStdString(), esperado.toStdString()) << "linha " << i + 1 << " " << campo;
    }
    const cv::text::ParsedRecord t(leitura->record(u"trailer"), l[4], 5);
    EXPECT_EQ(t.text(u"f2"), "000005");
}

TEST_F(BoletoBradesco, ListagemDeUmRetorno)
{
    // Lives to the end of the test: amounts and dates have to come out as 1.000,00 and 20/04/2026
    // while it is in force.
    const cv::text::test::ForeignLocale estrangeiro;
    TbolCobranca c;
    retorno(c, {cabecalho(),
                detalhe({{109, "06"}, {153, "0000000100000"}, {176, "0000000000250"}, {241, "0000000001000"},
                         {267, "0000000000120"}, {296, "200426"}}),
                detalhe({{109, "03"}, {319, "08"}, {153, "0000000005050"}}), kTrailer});
    const QString igual(80, u'='), traco(80, u'-');
    // The digit is asked of the title, so this test checks where it is printed; its value is
    // covered by the digit cases for bank 237 in the other suite. Both details carry the same
    // default number, so one text serves both titles.
    const QString nosso = "Nosso número     : 00000000001-" + c.Titulos.Items(0).DigitoNossoNumero();
    // This block closes both titles. The Sacado has a bank but no agency or account, and the
    // separators are printed all the same.
    const QStringList cedente = {
        "CEDENTE", " Nome / CNPJ     : TRANSPORTES LIRIO LTDA / 12.345.678/0001-99",
        " Banco/Ag./Conta : 237-2 - BRADESCO / 01234 / 0056789-0", "SACADO",
        " Nome / CNPJ     : TRANSPORTES LIRIO LTDA / 12.345.678/0001-99", " Banco/Ag./Conta : 237-2 - BRADESCO /  / -", "",
        traco};
    // The credit of 988,70 agrees with 1,000.00 less 2.50 and 10.00 plus 1.20. The second title
    // has no lines for a credit date, charges or credit, so the listing is shorter for it.
    QStringList esperado = {igual, "", "Nome do arquivo  : " + c.NomeArquivo, "Número do arquivo: 123",
                            "Data do arquivo  : 01/04/2026", "Layout do arquivo: CNAB400", "Tipo de movimento: Retorno", "",
                            igual, "", "Tipo ocorrência  : O título foi liquidado",
                            "Ocorrênc original: 06-Liquidação  normal", nosso, "Carteira         : 009",
                            "Número documento : FAT1                     ", "Data ocorrência  : 15/04/2026",
                            "Data crédito     : 20/04/2026", "Valor documento  : 1.000,00", "Despesa cobrança : 2,50",
                            "Valor desconto   : 10,00", "Valor mora/juros : 1,20", "Valor do crédito : 988,70"};
    esperado += cedente;
    esperado += QStringList{"", "Tipo ocorrência  : Registro do título foi recusado", "Ocorrênc original: 03-Entrada Rejeitada",
                            "Motivo rejeição  : 08-Nosso número inválido", nosso, "Carteira         : 009",
                            "Número documento : FAT1                     ", "Data ocorrência  : 15/04/2026",
                            "Valor documento  : 50,50"};
    esperado += cedente;
    // Joined into one text, so that GoogleTest can show the difference line by line.
    EXPECT_EQ(c.GerarRelatorio().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
}

TEST(BoletoLayouts, TodaTabelaEnviadaPassaNaConferencia)
{
    QStringList tabelas;
    QDirIterator it(QString::fromUtf16(kPastaDosLayouts), {"*.layout"}, QDir::Files);
    while (it.hasNext())
        tabelas.append(it.next());
    // The iterator promises no order; sorting keeps the output the same from run to run.
    tabelas.sort();
    // At least this bank's two; every later bank's table is checked here as it ships.
    EXPECT_TRUE(tabelas.contains(":/collection/layouts/237-cnab400-remessa.layout")) << tabelas.join(' ').toStdString();
    EXPECT_TRUE(tabelas.contains(":/collection/layouts/237-cnab400-retorno.layout"));
    // With no table found this loop would pass without checking anything; the two names required
    // above prevent that.
    for (const QString &t : tabelas) {
        std::shared_ptr<const cv::text::FileLayout> layout;
        // An exception leaves layout null: the failure is recorded and the loop goes on to the
        // next table.
        EXPECT_NO_THROW(layout = carregaLayout(t)) << t.toStdString();
        if (!layout)
            continue;
        // The name inside is the file's: the drivers find a table by it.
        EXPECT_EQ(layout->name() + ".layout", QFileInfo(t).fileName());
        // The width follows from the file name: cnab240 in it means 240 columns, any other name
        // 400.
        EXPECT_EQ(layout->width(), t.contains("cnab240") ? 240 : 400) << t.toStdString();
    }
}
