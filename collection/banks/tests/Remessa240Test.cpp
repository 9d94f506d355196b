// The CNAB 240 remittances of banks 001, 104, 041 and 748, through the engine's operations.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/Bancos.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/tests/CopiaCnab.h"
#include "collection/engine/tests/MensagemDoErro.h"
#include "platform/text/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <map>

#include <gtest/gtest.h>

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

// Positions are 1-based and inclusive, as the layout tables count them: pos(l, 18, 23) is mid(17,
// 6). A line that is too short gives a shorter or empty text, so the comparison fails instead of
// reading out of range.
QString pos(const QString &linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

// A function, not a global: the day count's zero is another unit's static.
Data vencimento() { return Data::de(QDate(2026, 4, 30)); }
// The value counts days, so whole numbers move whole days and a negative one goes back: depois(-5)
// is 25 April 2026.
Data depois(int dias) { return Data(vencimento().valor() + dias); }

// All titles share this payee. The expected header fields are built from these numbers: agency
// 1234-5, account 567-9 and payee code 1234567-8. A change here breaks the literals of several
// tests and the reference files.
void cedente(TbolTitulo &t, const char *banco)
{
    t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "11222333000144";
    t.Cedente.Nome = QString::fromUtf8("Transportes Lírio Ltda");
    t.Cedente.CodigoCedente = "1234567";
    t.Cedente.DigitoCodigoCedente = "8";
    TbolContaBancaria &c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(QLatin1String(banco));
    c.CodigoAgencia = "1234";
    c.DigitoAgencia = "5";
    c.NumeroConta = "567";
    c.DigitoConta = "9";
}

// The three titles of the golden files: a PF and a PJ payer, accents, a one-letter state, a
// seven-character CEP, interest with and without date, discount, protest 10 and 150 days and
// a write-off date.
void titulo(TbolTitulo &t, const char *banco, int i)
{
    cedente(t, banco);
    t.SeuNumero = QStringLiteral("1234%1").arg(i);
    // The index ends both numbers, so title 2 is 12342 and 14200122. The refusal messages quote
    // them to show which title was refused.
    t.NossoNumero = QStringLiteral("1420012%1").arg(i);
    t.DataVencimento = vencimento();
    t.DataDocumento = Data::de(QDate(2026, 3, 31));
    // Each title has its own amount, 1234.56, 2469.12 and 3703.68, so swapped titles would show in
    // the comparison with the reference files.
    t.ValorDocumento = Dinheiro::deCentavos(123456 * i);
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    TbolEndereco &e = t.Sacado.Endereco;
    switch (i) {
    case 1:
        t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
        t.Sacado.NumeroCPFCGC = "12345678901";
        t.Sacado.Nome = QString::fromUtf8("José da Silva Araújo");
        e.Rua = "Rua A";
        e.Numero = "10";
        e.Bairro = "Centro";
        e.Cidade = QString::fromUtf8("São Paulo");
        e.Estado = "SP";
        // One digit short on purpose: segment Q must fill it on the right, giving 12345670.
        e.CEP = "1234567";
        t.ValorMoraJuros = Dinheiro::deCentavos(41);
        t.DataMoraJuros = depois(1);
        // Title 1 is the base of the one-title tests, which overwrite its protest and write-off
        // dates when they need others.
        t.DataProtesto = depois(10);
        break;
    case 2:
        t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = "12345678000199";
        t.Sacado.Nome = QString::fromUtf8("Comércio Ação Ltda");
        e.Rua = QString::fromUtf8("Avenida Ipiranga");
        e.Numero = "6681";
        e.Complemento = "Sala 3";
        e.Bairro = "Partenon";
        e.Cidade = "Porto Alegre";
        e.Estado = "R";
        e.CEP = "90619900";
        t.ValorMoraJuros = Dinheiro::deCentavos(150);
        t.ValorDesconto = Dinheiro::deCentavos(1000);
        t.DataDesconto = depois(-5);
        // The protest field keeps two digits of the day count, so 150 days come out as 50. The
        // write-off field below has three digits and takes 200 whole.
        t.DataProtesto = depois(150);
        t.DataBaixa = depois(200);
        t.AceiteDocumento = TAceiteDocumento::adSim;
        t.EmissaoBoleto = TEmissaoBoleto::ebBancoEmite;
        break;
    default:
        t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = "98765432000110";
        t.Sacado.Nome = "Loja Central";
        e.Rua = "Rua B";
        e.Numero = "5";
        e.Bairro = "Industrial";
        e.Cidade = "Curitiba";
        e.Estado = "PR";
        e.CEP = "80000000";
        t.ValorIOF = Dinheiro::deCentavos(123);
        t.ValorAbatimento = Dinheiro::deCentavos(500);
        t.TipoOcorrencia = TTipoOcorrencia::toRemessaAlterarVencimento;
        t.EspecieDocumento = TEspecieDocumento::edApoliceSeguro;
        // This title has a write-off date but no protest date, the reverse of title 1.
        t.DataBaixa = depois(30);
        break;
    }
}

const char *const kBancos[] = {"001", "104", "041", "748"};

class RemessaCnab240 : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so that the engine knows the banks' drivers
    // when the tests ask for them by code.
    static void SetUpTestSuite() { registraBancos(); }
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // Fills everything but the file name, which the caller or gera sets. Tests change the
    // collection after this call and before generating.
    static void prepara(TbolCobranca &c, const char *banco, int titulos)
    {
        c.LayoutArquivo = TLayoutArquivo::laCNAB240;
        c.NumeroArquivo = 57;
        // The time matters too: the file header carries 083015 right after the date.
        c.DataArquivo = Data::de(QDateTime(QDate(2026, 4, 1), QTime(8, 30, 15)));
        for (int i = 1; i <= titulos; ++i) {
            // A new title on each pass, because titulo sets only the fields its case needs. A
            // reused one would carry the discount of title 2 into title 3.
            TbolTitulo t;
            titulo(t, banco, i);
            c.Titulos.Adicionar(t);
        }
    }

    // The file the engine wrote, as bytes.
    QByteArray gera(TbolCobranca &c, const char *banco)
    {
        // The name depends on the bank alone, so a second remittance of the same bank in one test
        // replaces the first. Read the lines before generating again.
        c.NomeArquivo = pasta.filePath(QStringLiteral("remessa-%1.txt").arg(QLatin1String(banco)));
        // EXPECT and not ASSERT, because the fatal macros return without a value and compile only
        // in void functions. After a failure the helper goes on and the caller sees wrong or
        // missing lines.
        EXPECT_TRUE(c.GerarRemessa());
        copiaParaConferencia(c.NomeArquivo, QLatin1String(banco), 240, "remessa");
        QFile f(c.NomeArquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QStringList linhas(TbolCobranca &c, const char *banco)
    {
        const QByteArray bytes = gera(c, banco);
        // Checked before the split because removeLast below relies on it. The final line break
        // leaves an empty last element, so six records split into seven; without that break a real
        // record would be dropped.
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList l = cv::text::fromWindows1252(bytes).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }
    // Segment P (or Q) of a one-title file whose title `muda` adjusts.
    template <class F>
    QString segmento(const char *banco, F &&muda, int linha = 2)
    {
        TbolCobranca c;
        prepara(c, banco, 1);
        // Runs after prepara, so it overrides the values of title 1, and before the file is
        // written.
        muda(c.Titulos.Items(0));
        const QStringList l = linhas(c, banco);
        // One title gives six lines: file header, batch header, P, Q, batch trailer and file
        // trailer. Index 2 is therefore P and 3 is Q. With another count the result is empty and
        // the caller's comparison fails without an index error.
        return l.size() == 6 ? l[linha] : QString();
    }

    // Each test has its own fixture object, hence its own folder, which is deleted with it.
    QTemporaryDir pasta;
};

}  // namespace

TEST_F(RemessaCnab240, TresTitulosByteAByteComoOsArquivosDeReferencia)
{
    // The reference files are looked up beside this source, so the test needs the source tree at
    // the path the compiler recorded. A relative path is resolved from the working directory.
    const QString dir = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/referencia/";
    for (const char *banco : kBancos) {
        TbolCobranca c;
        prepara(c, banco, 3);
        const QByteArray bytes = gera(c, banco);
        QFile ref(dir + QLatin1String(banco) + "-240-remessa.txt");
        ASSERT_TRUE(ref.open(QIODevice::ReadOnly)) << ref.fileName().toStdString();
        const QByteArray esperado = ref.readAll();
        // Two headers, two segments for each of the three titles and two trailers make ten lines.
        EXPECT_EQ(bytes.count("\r\n"), 10) << banco;
        // Splitting at the line feed alone leaves the carriage return in each piece, so a wrong
        // line ending also shows as a difference.
        const QList<QByteArray> obtidas = bytes.split('\n'), esperadas = esperado.split('\n');
        // Must be fatal: the loop below uses one index for both lists.
        ASSERT_EQ(obtidas.size(), esperadas.size()) << banco;
        for (qsizetype i = 0; i < obtidas.size(); ++i)
            EXPECT_EQ(obtidas[i].toStdString(), esperadas[i].toStdString()) << banco << " linha " << i + 1;
        // The eleventh piece is the empty one after the last line break, so only the first ten are
        // measured. The size is taken in bytes, before decoding.
        for (const QByteArray &l : obtidas.mid(0, 10))
            EXPECT_EQ(l.size(), 241) << banco;   // 240 and the CR
    }
}

TEST_F(RemessaCnab240, ContagensESequenciasDoLote)
{
    struct Caso {
        // A file has 2 x titles + 4 lines. The batch trailer counts all but the file header and
        // file trailer: with 3 titles, 10 lines in the file and 8 in the batch.
        int titulos, linhas;
        const char *lote, *arquivo;
    } casos[] = {{1, 6, "000004", "000006"}, {2, 8, "000006", "000008"}, {3, 10, "000008", "000010"}};
    for (const char *banco : kBancos)
        for (const Caso &k : casos) {
            TbolCobranca c;
            prepara(c, banco, k.titulos);
            const QStringList l = linhas(c, banco);
            ASSERT_EQ(l.size(), k.linhas) << banco;
            EXPECT_EQ(pos(l[l.size() - 2], 18, 23), k.lote) << banco;
            EXPECT_EQ(pos(l[l.size() - 1], 24, 29), k.arquivo) << banco;
            // The sequence numbers segments, not titles, and starts at 00001 on the first P. The P
            // of title 2 is therefore 00003 and its Q 00004.
            for (int i = 0; i < 2 * k.titulos; ++i) {
                EXPECT_EQ(pos(l[2 + i], 9, 13), QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0'))) << banco;
                EXPECT_EQ(pos(l[2 + i], 14, 14), i % 2 ? "Q" : "P") << banco;
            }
        }
}

TEST_F(RemessaCnab240, NossoNumeroJurosEDescontoDeCadaBanco)
{
    struct Caso {
        // Interest and discount are each a code of 1, a date of 8 and an amount of 15, together
        // the 24 characters compared below. Without an interest date, 001 and 104 write zeros
        // while 041 and 748 write 30121899, the zero of the day count. Without a discount, 041
        // still writes the due date.
        const char *banco, *nossoNumero, *semJuros, *jurosSemData, *semDesconto;
    } casos[] = {
        {"001", "12345000000000000000", "0" "00000000" "000000000000000", "1" "00000000" "000000000000150",
         "0" "00000000" "000000000000000"},
        {"104", "         00000012345", "4" "00000000" "000000000000000", "1" "00000000" "000000000000150",
         "0" "00000000" "000000000000000"},
        {"041", "         00000012345", "4" "00000000" "000000000000000", "1" "30121899" "000000000000150",
         "0" "30042026" "000000000000000"},
        {"748", "12345000000000000000", "0" "00000000" "000000000000000", "1" "30121899" "000000000000150",
         "0" "00000000" "000000000000000"},
    };
    for (const Caso &k : casos) {
        const QString semJuros = segmento(k.banco, [](TbolTitulo &t) {
            // Five digits show the side of the filling: 001 and 748 add zeros on the right up to
            // 20, while 104 and 041 write nine blanks and eleven digits filled on the left.
            t.NossoNumero = "12345";
            t.ValorMoraJuros = Dinheiro();
            // The date is given although the amount is zero, to prove that the amount decides: no
            // bank may print this date.
            t.DataMoraJuros = depois(1);
        });
        EXPECT_EQ(pos(semJuros, 38, 57), k.nossoNumero) << k.banco;
        EXPECT_EQ(pos(semJuros, 118, 141), k.semJuros) << k.banco;
        EXPECT_EQ(pos(semJuros, 142, 165), k.semDesconto) << k.banco;
        const QString jurosSemData = segmento(k.banco, [](TbolTitulo &t) {
            t.ValorMoraJuros = Dinheiro::deCentavos(150);
            t.DataMoraJuros = Data();
        });
        EXPECT_EQ(pos(jurosSemData, 118, 141), k.jurosSemData) << k.banco;
    }
    // Eight digits followed by twelve zeros: the number keeps its own length and is not first
    // brought to a fixed one.
    const QString sicredi = segmento("748", [](TbolTitulo &t) { t.NossoNumero = "14200123"; });
    EXPECT_EQ(pos(sicredi, 38, 57), "14200123000000000000");
}

TEST_F(RemessaCnab240, ProtestoEBaixaEmDiasInteirosDoVencimento)
{
    struct Caso {
        const char *nome;
        // An empty date means no instruction. A protest on the due date itself also counts as
        // none, while a write-off half a day after it counts, with 000 days.
        Data protesto, baixa;
        // One digit of protest code and two of days, then one of write-off code and three of days.
        // Without an instruction they read 300 and 2000. The fractions are cut, not rounded: 9.99
        // days give 09.
        const char *esperado;   // positions 221-227
    } casos[] = {
        {"protesto no vencimento, sem baixa", vencimento(), Data(), "300" "2000"},
        {"120 dias guardam os dois últimos", depois(120), Data(), "120" "2000"},
        {"baixa 200 dias depois", Data(), depois(200), "300" "1200"},
        {"fração do dia cortada", Data(vencimento().valor() + 9.99), Data(vencimento().valor() + 0.5), "109" "1000"},
        {"antes do vencimento", depois(-3), depois(-1), "300" "2000"},
    };
    for (const char *banco : kBancos)
        for (const auto &k : casos) {
            const QString p = segmento(banco, [&](TbolTitulo &t) {
                t.DataProtesto = k.protesto;
                t.DataBaixa = k.baixa;
            });
            EXPECT_EQ(pos(p, 221, 227), k.esperado) << banco << " " << k.nome;
        }
}

TEST_F(RemessaCnab240, CodigosDeTipoComandoEEspecie)
{
    for (const char *banco : kBancos) {
        // Banks 104 and 041 have a code of their own for this kind of document. The other two
        // write 99, the same code as edOutros.
        const bool apolice20 = QLatin1String(banco) == "104" || QLatin1String(banco) == "041";
        TbolCobranca c;
        prepara(c, banco, 1);
        TbolTitulo &t = c.Titulos.Items(0);
        // The same value has two codes: 3 for the payee in both headers and 9 for the payer in
        // segment Q.
        t.Cedente.TipoInscricao = TTipoInscricao::tiOutro;
        t.Sacado.TipoInscricao = TTipoInscricao::tiOutro;
        t.TipoOcorrencia = TTipoOcorrencia::toRemessaDispensarJuros;
        t.EspecieDocumento = TEspecieDocumento::edApoliceSeguro;
        const QStringList l = linhas(c, banco);
        ASSERT_EQ(l.size(), 6);
        EXPECT_EQ(pos(l[0], 18, 18), "3") << banco;
        EXPECT_EQ(pos(l[1], 18, 18), "3") << banco;
        EXPECT_EQ(pos(l[3], 18, 18), "9") << banco;
        // The command must be the same in both segments of the title. Code 31 also serves the
        // change of name and address in the table below.
        EXPECT_EQ(pos(l[2], 16, 17), "31") << banco;
        EXPECT_EQ(pos(l[3], 16, 17), "31") << banco;
        EXPECT_EQ(pos(l[2], 107, 108), apolice20 ? "20" : "99") << banco;

        const struct {
            TTipoOcorrencia comando;
            TEspecieDocumento especie;
            const char *movimento, *codigo;
        } casos[] = {{TTipoOcorrencia::toRemessaAlterarNomeEnderecoSacado, TEspecieDocumento::edRecibo, "31", "17"},
                     {TTipoOcorrencia::toRemessaAlterarVencimento, TEspecieDocumento::edOutros, "06", "99"},
                     {TTipoOcorrencia::toRemessaCancelarInstrucaoProtesto, TEspecieDocumento::edParcelaConsorcio, "10",
                      "22"}};
        for (const auto &k : casos) {
            const QString p = segmento(banco, [&](TbolTitulo &x) {
                x.TipoOcorrencia = k.comando;
                x.EspecieDocumento = k.especie;
            });
            EXPECT_EQ(pos(p, 16, 17), k.movimento) << banco;
            EXPECT_EQ(pos(p, 107, 108), k.codigo) << banco;
        }
    }
}

TEST_F(RemessaCnab240, RecusasNaoEscrevemArquivo)
{
    struct Caso {
        const char *nome;
        // Each change spoils one thing in a collection that is otherwise valid, so the message can
        // only come from that check.
        std::function<void(TbolCobranca &)> muda;
        const char *mensagem;   // %b: the bank, %n: its name
    } casos[] = {
        {"comando sem código",
         [](TbolCobranca &c) { c.Titulos.Items(1).TipoOcorrencia = TTipoOcorrencia::toRemessaDebitarEmConta; },
         "Ocorrência inválida em remessa - Nosso número: 14200122 / Seu número: 12342"},
        {"emissão fora da lista",
         [](TbolCobranca &c) { c.Titulos.Items(0).EmissaoBoleto = static_cast<TEmissaoBoleto>(7); },
         "Identificação inválida de emissão de boleto em remessa - Nosso número: 14200121 / Seu número: 12341"},
        {"segundo título de outro banco",
         [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("237"); },
         "O título (Nosso Número: 14200122) não pertence ao banco %b (%n)"},
    };
    // Every bank of kBancos needs an entry, because at() throws on a missing key.
    const std::map<QString, const char *> nomes = {
        {"001", "BANCO DO BRASIL"}, {"104", "Caixa Econ. Federal"}, {"041", "BANRISUL"}, {"748", "SICREDI"}};
    for (const char *banco : kBancos)
        for (const auto &k : casos) {
            TbolCobranca c;
            // Two titles, because two of the cases spoil the second one: the refusal must hold
            // even after a good first title.
            prepara(c, banco, 2);
            k.muda(c);
            c.NomeArquivo = pasta.filePath("recusada.txt");
            QFile antigo(c.NomeArquivo);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            // The old content shows that the refusal comes before the target file is touched. It
            // would be lost if the file were opened for writing first.
            antigo.write("anterior");
            antigo.close();
            const QString esperado = QString::fromUtf8(k.mensagem)
                                         .replace("%b", QLatin1String(banco))
                                         .replace("%n", QString::fromUtf8(nomes.at(QLatin1String(banco))));
            EXPECT_EQ(mensagemDoErro([&] { c.GerarRemessa(); }), esperado) << banco << " " << k.nome;
            ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
            EXPECT_EQ(antigo.readAll(), "anterior") << banco << " " << k.nome;
            antigo.close();
        }
    // The first title names the driver: a Banrisul collection of a 237 title goes to 041 only
    // when called for 041, and is refused there.
    TbolCobranca c;
    prepara(c, "041", 1);
    c.Titulos.Items(0).Cedente.ContaBancaria.Banco.setCodigo("237");
    // The leftover line shows that the list is emptied even when the call ends in an error.
    QStringList l{"velha"};
    EXPECT_EQ(mensagemDoErro([&] { chamaGerarRemessa("041", c, l); }),
              QString::fromUtf8("O título (Nosso Número: 14200121) não pertence ao banco 041 (BANRISUL)"));
    EXPECT_TRUE(l.isEmpty());
}

TEST_F(RemessaCnab240, LayoutsQueOBancoNaoEscreve)
{
    for (const char *banco : kBancos) {
        TbolCobranca c;
        prepara(c, banco, 1);
        c.LayoutArquivo = TLayoutArquivo::laOutro;
        c.NomeArquivo = pasta.filePath("outro.txt");
        // A layout the bank does not write is answered with false and no file, not with an error
        // as in the refusals above.
        EXPECT_FALSE(c.GerarRemessa()) << banco;
        EXPECT_FALSE(QFile::exists(c.NomeArquivo)) << banco;
    }
    TbolCobranca c;
    prepara(c, "001", 1);
    c.LayoutArquivo = TLayoutArquivo::laCNAB400;
    QStringList l;
    // Calls the writer directly with the bank's table, past GerarRemessa, to reach the writer's
    // own layout check.
    EXPECT_EQ(mensagemDoErro([&] { gerarRemessaCNAB240(kRemessa001, c, l); }),
              QString::fromUtf8("CNAB240 é o único layout disponível para o banco 001 - BANCO DO BRASIL"));
    c.Titulos.Limpar();
    // The layout is put right again so that the missing titles are the only reason left to refuse.
    c.LayoutArquivo = TLayoutArquivo::laCNAB240;
    EXPECT_EQ(mensagemDoErro([&] { gerarRemessaCNAB240(kRemessa104, c, l); }),
              QString::fromUtf8("Não há títulos para gerar remessa"));
}

TEST_F(RemessaCnab240, DigitoDeAgenciaEContaERemessaDeTeste)
{
    // 01234 000000000567 with weights 2..9 from the right: 122, remainder 1. Mod11 gives 0;
    // Mod11Ajustado raises the last digit of its copy (568) and gives 8.
    struct Caso {
        // In the adjusted case the raised digit has weight 2, so the sum goes from 122 to 124. The
        // remainder is 3, and 11 - 3 gives 8.
        const char *banco, *dv;
    } casos[] = {{"104", "0"}, {"041", "8"}};
    for (const auto &k : casos) {
        TbolCobranca c;
        prepara(c, k.banco, 1);
        c.TipoMovimento = TTipoMovimento::tmRemessaTeste;
        const QStringList l = linhas(c, k.banco);
        ASSERT_EQ(l.size(), 6);
        // Agency in five digits, its digit 5, account in twelve, its digit 9 and last the joint
        // digit: 20 characters. The same block starts at 53 in the file header, 54 in the batch
        // header and 18 in segment P.
        EXPECT_EQ(pos(l[0], 53, 72), QStringLiteral("012345000000000567") + "9" + k.dv) << k.banco;
        EXPECT_EQ(pos(l[1], 54, 73), QStringLiteral("012345000000000567") + "9" + k.dv) << k.banco;
        EXPECT_EQ(pos(l[2], 18, 37), QStringLiteral("012345000000000567") + "9" + k.dv) << k.banco;
        EXPECT_EQ(pos(l[0], 192, 211), "REMESSA-TESTE       ") << k.banco;

        // A normal remittance must leave these 20 positions blank, so the mark comes from the
        // movement type alone.
        TbolCobranca r;
        prepara(r, k.banco, 1);
        r.TipoMovimento = TTipoMovimento::tmRemessa;
        EXPECT_EQ(pos(linhas(r, k.banco)[0], 192, 211), QString(20, u' ')) << k.banco;
    }
}

TEST_F(RemessaCnab240, CamposProprios)
{
    // 748: the payer's document right-aligned with blanks; CSP and "0" in both 001 and 748.
    const QString q = segmento("748", [](TbolTitulo &) {}, 3);
    EXPECT_EQ(pos(q, 19, 33), "    12345678901");
    EXPECT_EQ(pos(q, 129, 136), "12345670");
    // Street and number are joined in one field of 40, in capitals. The city below also loses its
    // accent.
    EXPECT_EQ(pos(q, 74, 113), QStringLiteral("RUA A 10").leftJustified(40));
    EXPECT_EQ(pos(q, 137, 151), QStringLiteral("SAO PAULO").leftJustified(15));
    for (const char *banco : {"001", "748"}) {
        TbolCobranca c;
        prepara(c, banco, 1);
        const QStringList l = linhas(c, banco);
        EXPECT_EQ(pos(l[0], 223, 240), QStringLiteral("CSP0") + QString(14, u' ')) << banco;
        // Both banks use 15 positions for the payer's eleven digits, but 001 fills with zeros and
        // 748 with blanks.
        EXPECT_EQ(pos(l[3], 19, 33), QLatin1String(banco) == "001" ? "000012345678901" : "    12345678901");
    }
    // 041: agency and payee code with its digit in both headers; the file date twice.
    TbolCobranca c;
    prepara(c, "041", 1);
    const QStringList l = linhas(c, "041");
    // Four digits of agency, then the code 1234567 and its digit 8 filled with zeros to twelve.
    EXPECT_EQ(pos(l[0], 33, 48), "1234000012345678");
    EXPECT_EQ(pos(l[1], 34, 49), "1234000012345678");
    EXPECT_EQ(pos(l[1], 184, 207), "000000570104202601042026");
    // Date, time and file number in a row: 01042026, 083015 and 000057.
    EXPECT_EQ(pos(l[0], 144, 163), "01042026083015000057");
}
