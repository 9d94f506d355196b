// The CNAB 400 files of the banks with their own occurrence tables and irregular fields
// (041, 748, 341, 356, 389), through the engine's operations.
#include "collection/banks/tests/Cnab400DeTeste.h"
#include "collection/engine/DriverDeBanco.h"

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

using O = TTipoOcorrencia;

// Sets up the record-level cases: `linhasDe` builds a collection with one title for the bank, lets
// the caller change that title, and returns the written records. With one title the indexes are
// fixed: header at 0, detail at 1 and trailer at 2, except for 748, whose message record sits at 2
// and pushes the trailer to 3.
class Cnab400Bancos : public FixtureCnab400 {
protected:
    // Every line of a one-title file whose title `muda` adjusts.
    QStringList linhasDe(const char *banco, const std::function<void(TbolTitulo &)> &muda)
    {
        TbolCobranca c;
        prepara(c, banco, 1);
        // The change has to come after `prepara`, which fills the title, and before `linhas`,
        // which writes it. The collection is local to this call, so a value computed from the
        // title, such as its check digit, must be captured inside `muda`.
        muda(c.Titulos.Items(0));
        return linhas(c, banco);
    }
};

// A return header of the bank with texts at 1-based positions.
QString cabecalhoDe(const char *banco, std::initializer_list<std::pair<int, QString>> campos)
{
    // These are defaults that make the header acceptable: the return literal from column 1, the
    // company name, the bank code at 77 and the date 01/04/26 at 95. The caller's fields are laid
    // over them, so a test states just what differs, and may replace a default such as the date.
    QString l = linha({{1, "02RETORNO01COBRANCA"}, {47, "TRANSPORTES LIRIO LTDA"}, {77, QLatin1String(banco)}, {95, "010426"}});
    for (const auto &[inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    // Each overlay replaces as many characters as it brings, so later columns do not move as long
    // as the text fits inside the line. Column 95 becomes index 94.
    return l;
}

// Asks the bank's driver directly for the text of a rejection reason, without building a return
// file. The text depends on the occurrence and the layout as well as on the reason, so all three
// are passed.
QString verifica(const char *banco, const QString &ocorrencia, const QString &motivo,
                 TLayoutArquivo layout = TLayoutArquivo::laCNAB400)
{
    // The driver is found by class name, as in "TbolBanco" + "341", and the operation by its name
    // and its exact signature. A driver or operation that is not found gives "(sem operação)" and
    // not an empty text, because empty is a valid answer that several cases expect.
    const auto driver = criaDriver(QStringLiteral("TbolBanco") + QLatin1String(banco));
    const auto *op = driver ? driver->operacaoOutra<QString(const QString &, const QString &, TLayoutArquivo)>(
                                  "VerificaMotivoRejeicaoComando")
                            : nullptr;
    return op ? (*op)(ocorrencia, motivo, layout) : QStringLiteral("(sem operação)");
}

}  // namespace

// Compares whole files with stored ones, so a change in any column of these five banks shows up
// here, even in a field that no other test names. The three titles differ on purpose: one carries
// instruction codes, one has portfolio 3 and one is an explicit registration.
TEST_F(Cnab400Bancos, CincoBancosByteAByteComoOsArquivosDeReferencia)
{
    // The reference folder is located from this source file's own path at compile time, so the
    // source tree must still be at that path when the test runs.
    const QString dir = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/referencia/";
    for (const char *banco : {"041", "748", "341", "356", "389"}) {
        TbolCobranca c;
        prepara(c, banco, 3);
        c.Titulos.Items(0).OcorrenciaOriginal = "0906";
        c.Titulos.Items(0).InstrucaoCobranca = "09";
        c.Titulos.Items(1).Carteira = "3";
        c.Titulos.Items(2).TipoOcorrencia = TTipoOcorrencia::toRemessaRegistrar;
        const QByteArray bytes = gera(c, banco);
        QFile ref(dir + QLatin1String(banco) + "-400-remessa.txt");
        // A missing reference is recorded as a failure and the loop goes on to the next bank; an
        // ASSERT here would leave the test and hide the results of the banks after it.
        if (!ref.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << ref.fileName().toStdString();
            continue;
        }
        // The last record also ends in a line feed, so splitting leaves one empty piece at the
        // end. Three titles give header + 3 + trailer = 5 records and 6 pieces; for 748 they give
        // 1 + 3 x 2 + 1 = 8 records and 9 pieces.
        const QList<QByteArray> obtidas = bytes.split('\n'), esperadas = ref.readAll().split('\n');
        // 748 writes a message record after each detail.
        ASSERT_EQ(obtidas.size(), QLatin1String(banco) == QLatin1String("748") ? 9 : 6) << banco;
        // The counts must agree before the loop, which indexes both lists with the same `i`.
        ASSERT_EQ(obtidas.size(), esperadas.size()) << banco;
        for (qsizetype i = 0; i < obtidas.size(); ++i)
            EXPECT_EQ(obtidas[i].toStdString(), esperadas[i].toStdString()) << banco << " linha " << i + 1;
        // The empty piece after the last line feed is left out, since it has no 400 columns to
        // measure.
        for (const QByteArray &l : obtidas.mid(0, obtidas.size() - 1))
            EXPECT_EQ(l.size(), 401) << banco;   // 400 and the CR
    }
}

// ---- 041 ---------------------------------------------------------------------------------

TEST_F(Cnab400Bancos, Banrisul_Remessa)
{
    // Two titles that differ in nearly every choice the 041 writer makes: portfolio 3 against 1,
    // instructions given against defaults, a registration against a write-off, and a payer with
    // CPF against one of type `tiOutro`. The values 100,00 and 50,25 are chosen so that the
    // trailer's total, 15025 centavos, can only come from adding both.
    TbolCobranca c;
    prepara(c, "041", 2);
    c.Titulos.Items(0).ValorDocumento = Dinheiro::deCentavos(10000);
    // Twelve characters, to tell the two uses of this number apart: columns 38-62 hold it whole,
    // while 111-120 hold "12345678" and two blanks, without the first two and last two characters.
    c.Titulos.Items(0).SeuNumero = "AB12345678XY";
    c.Titulos.Items(0).OcorrenciaOriginal = "0906";
    c.Titulos.Items(0).Carteira = "3";
    c.Titulos.Items(1).ValorDocumento = Dinheiro::deCentavos(5025);
    c.Titulos.Items(1).Carteira = "1";
    c.Titulos.Items(1).TipoOcorrencia = TTipoOcorrencia::toRemessaBaixar;
    c.Titulos.Items(1).Sacado.TipoInscricao = TTipoInscricao::tiOutro;
    const QStringList l = linhas(c, "041");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(pos(l[0], 1, 46), "01REMESSA" + QString(17, u' ') + "000001234567" + QString(8, u' '));
    EXPECT_EQ(pos(l[0], 77, 100), "041BANRISUL       010426");
    EXPECT_EQ(pos(l[0], 395, 400), "000001");
    const QString &d = l[1];
    EXPECT_EQ(pos(d, 1, 29), "1" + QString(16, u' ') + "     1234567");
    // Columns 38-62 are the customer's own number padded with blanks, and 63-72 the bank's number
    // padded with zeros: 1420011 becomes "0001420011".
    EXPECT_EQ(pos(d, 38, 72), QStringLiteral("AB12345678XY").leftJustified(25) + "0001420011");
    EXPECT_EQ(pos(d, 108, 126), "301" "12345678  " "300426");
    // Reads in order: the value in centavos at 127-139, the bank at 140-142, five blanks, the
    // document kind "08" and acceptance "N" at 148-150, the issue date at 151-156 and the two
    // instruction codes "09" and "06" at 157-160.
    EXPECT_EQ(pos(d, 127, 160), "0000000010000" "041     08N010426" "0906");
    EXPECT_EQ(pos(d, 161, 173), "0000000000041");
    EXPECT_EQ(pos(d, 219, 234), "01" "00012345678901");
    EXPECT_EQ(pos(d, 235, 269), QStringLiteral("JOSE DA SILVA ARAUJO").leftJustified(35));
    EXPECT_EQ(pos(d, 275, 314), QStringLiteral("RUA A 10 CENTRO").leftJustified(40));
    EXPECT_EQ(pos(d, 327, 355), "12345000SAO PAULO      SP0000");
    EXPECT_EQ(pos(d, 370, 371), "03");
    EXPECT_EQ(pos(d, 395, 400), "000002");
    EXPECT_EQ(pos(l[2], 109, 110), "01");   // a write-off is sent as a registration
    EXPECT_EQ(pos(l[2], 219, 220), "99");
    // A state of one letter is padded on the right here. Bank 341 puts the blank on the left, so
    // the two writers cannot share this field's formatting.
    EXPECT_EQ(pos(l[2], 350, 351), "R ");
    // The code at 370-371 goes with portfolio 3, which writes "03"; portfolio 1 leaves blanks.
    EXPECT_EQ(pos(l[2], 370, 371), "  ");
    EXPECT_EQ(pos(l[2], 127, 139), "0000000005025");
    EXPECT_EQ(pos(l[2], 395, 400), "000003");
    // The trailer carries the total at 28-40 and its own sequence number at 395-400. With two
    // titles it is the fourth record, since the header counts as the first.
    EXPECT_EQ(l[3], "9" + QString(26, u' ') + "0000000015025" + QString(354, u' ') + "000004");
}

TEST_F(Cnab400Bancos, Banrisul_CasosDoDetalhe)
{
    // Each case changes one thing in a single title and names the columns where it must show. The
    // length is checked as well, because a field written too short would shift all the columns
    // after it.
    struct Caso {
        const char *nome;
        std::function<void(TbolTitulo &)> muda;
        int inicio, fim;
        const char *esperado;
    } casos[] = {
        // Where the bank's table had no text the detail came out short: blanks keep it at 400.
        {"carteira 2", [](TbolTitulo &t) { t.Carteira = "2"; }, 370, 371, "  "},
        {"uma instrução", [](TbolTitulo &t) { t.OcorrenciaOriginal = "09"; }, 157, 160, "09  "},
        {"sem instruções", [](TbolTitulo &t) { t.OcorrenciaOriginal.clear(); }, 157, 160, "    "},
        {"instruções de três", [](TbolTitulo &t) { t.OcorrenciaOriginal = "091"; }, 157, 160, "091 "},
        {"carteira de dois", [](TbolTitulo &t) { t.Carteira = "13"; }, 108, 108, "3"},
        {"carteira 13 é a 3", [](TbolTitulo &t) { t.Carteira = "13"; }, 370, 371, "03"},
        {"seu número curto", [](TbolTitulo &t) { t.SeuNumero = "AB1"; }, 111, 120, "1         "},
    };
    for (const Caso &k : casos) {
        // The same change is checked twice, for the total length and for the field, so a failure
        // tells a shifted record from a wrong text.
        const QString d = detalheDe("041", k.muda);
        EXPECT_EQ(d.size(), 400) << k.nome;
        EXPECT_EQ(pos(d, k.inicio, k.fim), k.esperado) << k.nome;
    }
    // A value of zero is written and left out of the total; a negative one stops the file
    // (every writer: RemessaDeValorNegativoRecusadaPorTodoEscritor).
    TbolCobranca c;
    // One title of 100,00 and two of zero: the zero ones still get a detail with thirteen zeros at
    // 127-139, so there are five records, and the trailer's total stays at 10000 centavos.
    prepara(c, "041", 3);
    c.Titulos.Items(0).ValorDocumento = Dinheiro::deCentavos(10000);
    c.Titulos.Items(1).ValorDocumento = Dinheiro();
    c.Titulos.Items(2).ValorDocumento = Dinheiro();
    const QStringList l = linhas(c, "041");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(pos(l[2], 127, 139), QString(13, u'0'));
    EXPECT_EQ(pos(l[4], 28, 40), "0000000010000");
    // The second title is moved to another bank while the first stays valid, so the check has to
    // reach each title and not just the first. The message names the bank of the file, 041, not
    // the title's own.
    EXPECT_EQ(recusa("041", [](TbolCobranca &k) { k.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("748"); }),
              QString::fromUtf8("Titulo não pertence ao banco 041 - BANRISUL"));
}

TEST_F(Cnab400Bancos, Banrisul_Retorno)
{
    TbolCobranca c;
    // Ten details, each pairing an occurrence (109) with a reason (383), because the text is
    // chosen by both. Reason 08 has a text under occurrence 03, while under 17 neither code nor
    // text is kept. Occurrences 02, 03, 10, 15, 16, 24, 68 and 69 go through the tables; 06 brings
    // reason 00, which has no text.
    retorno(c, "041",
            {cabecalhoDe("041", {{95, "010170"}, {386, "000000123"}}),
             detalhe({{18, "1234"}, {22, "00000000567"}, {33, "9"}, {38, "FAT1"}, {63, "0001420011"}, {108, "1"},
                      {109, "03"}, {383, "08"}, {296, "160426"}}),
             detalhe({{109, "16"}, {383, "12"}}), detalhe({{109, "06"}, {383, "00"}, {296, "      "}}),
             detalhe({{109, "17"}, {383, "08"}}), detalhe({{109, "68"}, {383, "29"}, {153, "             "}}),
             detalhe({{109, "02"}, {383, "03"}}), detalhe({{109, "24"}, {383, "07"}}), detalhe({{109, "10"}, {383, "37"}}),
             detalhe({{109, "69"}, {383, "04"}}), detalhe({{109, "15"}, {383, "99"}}), kTrailer});
    // The year has two digits and turns over at 70: "70" is read as 1970, while "69" in the header
    // test is read as 2069.
    EXPECT_EQ(c.DataArquivo.paraQDate(), QDate(1970, 1, 1));
    EXPECT_EQ(c.NumeroArquivo, 123);
    ASSERT_EQ(c.Titulos.Count(), 10);
    const TbolTitulo &t = c.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, O::toRetornoRegistroRecusado);
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal, "03 - Entrada rejeitada");
    EXPECT_EQ(t.MotivoRejeicaoComando, "08");
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QString::fromUtf8("08 - Nosso número inválido"));
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "00000000567");
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, "9");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "041");
    // Text fields keep their trailing blanks, so the value has the full 25 characters of the
    // column range. A caller that compares it with its own number has to trim it first.
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("FAT1").leftJustified(25));
    EXPECT_EQ(t.NossoNumero, "0001420011");
    EXPECT_EQ(t.Carteira, "1");
    EXPECT_EQ(t.DataCredito.paraQDate(), QDate(2026, 4, 16));
    EXPECT_EQ(c.Titulos.Items(1).DescricaoMotivoRejeicaoComando, "12-Outros motivos");
    EXPECT_EQ(c.Titulos.Items(1).DataCredito, Data());   // zeros: not yet credited
    EXPECT_EQ(c.Titulos.Items(2).DescricaoMotivoRejeicaoComando, "");
    EXPECT_EQ(c.Titulos.Items(2).DataCredito, Data());   // blanks
    EXPECT_EQ(c.Titulos.Items(2).DescricaoOcorrenciaOriginal, QString::fromUtf8("06 - Liquidação normal"));
    EXPECT_EQ(c.Titulos.Items(3).MotivoRejeicaoComando, "");   // 17 reads no reason
    EXPECT_EQ(c.Titulos.Items(3).DescricaoMotivoRejeicaoComando, "");
    EXPECT_EQ(c.Titulos.Items(3).TipoOcorrencia, O::toRetornoOutrasOcorrencias);
    EXPECT_EQ(c.Titulos.Items(4).DescricaoMotivoRejeicaoComando, "29 - Efetuado acerto no rateio");
    EXPECT_EQ(c.Titulos.Items(4).ValorDocumento, Dinheiro());   // blanks read as zeros
    EXPECT_EQ(c.Titulos.Items(5).DescricaoMotivoRejeicaoComando,
              QString::fromUtf8("03 - Remessa rateio rejeitada, posição 105 igual a \"R\" e não acompanha tipo 3"));
    EXPECT_EQ(c.Titulos.Items(6).DescricaoMotivoRejeicaoComando, QString::fromUtf8("07 - Título rejeitado na cobrança"));
    EXPECT_EQ(c.Titulos.Items(7).DescricaoMotivoRejeicaoComando,
              "37 - Cancelamento de rateio por motivo de baixa comandada");
    EXPECT_EQ(c.Titulos.Items(8).DescricaoMotivoRejeicaoComando,
              QString::fromUtf8("04 - Remessa rateio rejeitado, posição 105 diferente de \"R\" ou branco"));
    EXPECT_EQ(c.Titulos.Items(9).DescricaoMotivoRejeicaoComando, "");   // table C lacks 99
}

TEST_F(Cnab400Bancos, Banrisul_CabecalhoDoRetorno)
{
    // Each row gives a header date and file number with what must be read from them. The number's
    // columns overlap the range that is tested for zeros, so the rows pick values where the two
    // disagree: "123400000" is not zero, yet its last five digits are, and the result is 0.
    struct Caso {
        const char *data, *numero;   // 95-100 and 386-394 (390-398 then holds 390-394 and the sequence "0000")
        QDate esperada;
        int numeroEsperado;
    } casos[] = {
        {"311269", "000000042", QDate(2069, 12, 31), 42},
        {"000000", "123400000", QDate(), 0},   // 390-398 all zeros: no number whatever 386-389 hold
        {"010426", "     0057", QDate(2026, 4, 1), 57},
    };
    for (const Caso &k : casos) {
        QString h = cabecalhoDe("041", {{95, QLatin1String(k.data)}, {386, QLatin1String(k.numero)}, {395, "000001"}});
        // Index 394 is column 395, so this clears columns 395-398 of the sequence number just laid
        // down and leaves "01" at 399-400. Columns 390-398 are then the number's last five digits
        // and four zeros: "000000042" gives "000420000", which is not zero, and 42 is read.
        h.replace(394, 4, "0000");
        TbolCobranca c;
        // A value from before the read, so the row that expects 0 proves that the number is reset
        // and not merely left alone.
        c.NumeroArquivo = 99;
        retorno(c, "041", {h, detalhe({}), kTrailer});
        EXPECT_EQ(c.DataArquivo.paraQDate(), k.esperada) << k.data;
        EXPECT_EQ(c.NumeroArquivo, k.numeroEsperado) << k.numero;
    }
    TbolCobranca c;
    // A header and a trailer with no detail between them are refused as an empty return, not
    // accepted as a file of zero titles.
    EXPECT_EQ(recusaRetorno("041", {cabecalhoDe("041", {}), kTrailer}, c),
              QString::fromUtf8("O retorno está vazio. Não há dados para processar"));
}

// ---- 748 ---------------------------------------------------------------------------------

TEST_F(Cnab400Bancos, Sicredi_Remessa)
{
    // Filled inside the lambda below, because the title is gone once `linhasDe` returns.
    QString digito;
    const QStringList l = linhasDe("748", [&](TbolTitulo &t) {
        t.NossoNumero = "14200123";
        t.Cedente.CodigoCedente = "123";
        t.Sacado.Endereco.CEP = "01234-567";
        t.Instrucoes = QStringList{"PROTESTAR", "APOS 5 DIAS"};
        t.AceiteDocumento = TAceiteDocumento::adSim;
        // Asked for after the bank's number and the assignor's code are set, so the expected digit
        // is computed from the same fields as the one in the file.
        digito = t.DigitoNossoNumero();
    });
    ASSERT_EQ(l.size(), 4);
    // The digit must be exactly one character, or the comparisons at 48-56 and 13-21 would expect
    // a text longer than the nine columns they read.
    ASSERT_EQ(digito.size(), 1);
    // The assignor's code 123 fills its five columns with blanks here, "123  ", but with zeros in
    // the trailer, "12300". Each record is checked with its own padding.
    EXPECT_EQ(pos(l[0], 1, 45), "01REMESSA01COBRANCA       " "123  " "11222333000144");
    // In this bank's header the date is written as year, month and day with a four-digit year,
    // unlike the six-digit day-month-year dates of the other four banks' headers.
    EXPECT_EQ(pos(l[0], 77, 117), "748SICREDI        20260401" + QString(8, u' ') + "0000057");
    EXPECT_EQ(pos(l[0], 391, 400), "2.00000001");
    const QString &d = l[1];
    EXPECT_EQ(pos(d, 1, 19), "1AAA" + QString(12, u' ') + "AAA");
    EXPECT_EQ(pos(d, 48, 56), "14200123" + digito);
    EXPECT_EQ(pos(d, 63, 74), "20260331 N B");
    EXPECT_EQ(pos(d, 109, 139), "01" "0014200123" "300426" "0000000123456");
    EXPECT_EQ(pos(d, 149, 160), "AS3103260603");
    EXPECT_EQ(pos(d, 174, 179), "      ");   // no discount date
    EXPECT_EQ(pos(d, 219, 234), "10" "00012345678901");
    // The hyphen is taken out of the postal code before it is written: "01234-567" becomes
    // "01234567", which fills 327-334 exactly.
    EXPECT_EQ(pos(d, 327, 339), "01234567" "00000");
    EXPECT_EQ(pos(d, 395, 400), "000002");
    const QString &m = l[2];
    // The message record repeats the bank's number and its digit from the detail, which ties the
    // two records together. Four lines of 80 columns follow from column 22; with two instructions,
    // the last two lines, 182-341, are blanks.
    EXPECT_EQ(pos(m, 1, 21), "2" + QString(11, u' ') + "14200123" + digito);
    EXPECT_EQ(pos(m, 22, 101), QStringLiteral("PROTESTAR").leftJustified(80));
    EXPECT_EQ(pos(m, 102, 181), QStringLiteral("APOS 5 DIAS").leftJustified(80));
    EXPECT_EQ(pos(m, 182, 351), QString(160, u' ') + "0014200123");
    EXPECT_EQ(pos(m, 395, 400), "000003");
    EXPECT_EQ(l[3], "91748" "12300" + QString(384, u' ') + "000004");

    TbolCobranca c;
    prepara(c, "748", 2);
    const QStringList dois = linhas(c, "748");
    ASSERT_EQ(dois.size(), 6);
    // The sequence counts records, not titles: with two titles the details are 2 and 4, their
    // messages 3 and 5, and the trailer 6.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pos(dois[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')));
    EXPECT_TRUE(dois[2].startsWith("2"));
    EXPECT_TRUE(dois[4].startsWith("2"));
}

TEST_F(Cnab400Bancos, Sicredi_CasosDaRemessa)
{
    // `linha` picks the record to look at, 1 for the detail and 2 for the message. The message
    // cases fix how instructions are laid out: an empty line is skipped and the next moves up,
    // text is written in capitals without accents, and from six lines the first four are kept, the
    // fourth starting at 22 + 3 x 80 = 262.
    struct Caso {
        const char *nome;
        std::function<void(TbolTitulo &)> muda;
        int linha, inicio, fim;
        QString esperado;
    } casos[] = {
        {"duplicata", [](TbolTitulo &) {}, 1, 149, 149, "A"},
        {"apólice", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edApoliceSeguro; }, 1, 149, 149, "5"},
        {"cheque", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edCheque; }, 1, 149, 149, "0"},
        {"espécie sem código", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edFatura; }, 1, 149, 149, "K"},
        {"com data de desconto", [](TbolTitulo &t) { t.DataDesconto = depois(-5); }, 1, 174, 179, "250426"},
        {"CEP de oito", [](TbolTitulo &t) { t.Sacado.Endereco.CEP = "90619900"; }, 1, 327, 334, "90619900"},
        {"baixar", [](TbolTitulo &t) { t.TipoOcorrencia = TTipoOcorrencia::toRemessaBaixar; }, 1, 109, 110, "02"},
        {"sem instruções", [](TbolTitulo &t) { t.Instrucoes.clear(); }, 2, 22, 341, QString(320, u' ')},
        {"primeira linha vazia", [](TbolTitulo &t) { t.Instrucoes = QStringList{"", "APOS 5 DIAS"}; }, 2, 22, 101,
         QStringLiteral("APOS 5 DIAS").leftJustified(80)},
        {"seis linhas, quatro escritas",
         [](TbolTitulo &t) { t.Instrucoes = QStringList{"L1", "L2", "L3", "L4", "L5", "L6"}; }, 2, 262, 341,
         QStringLiteral("L4").leftJustified(80)},
        {"acentos na mensagem", [](TbolTitulo &t) { t.Instrucoes = QStringList{QString::fromUtf8("Após o vencimento")}; },
         2, 22, 38, "APOS O VENCIMENTO"},
    };
    for (const Caso &k : casos) {
        const QStringList l = linhasDe("748", k.muda);
        ASSERT_EQ(l.size(), 4) << k.nome;
        EXPECT_EQ(l[k.linha].size(), 400) << k.nome;
        EXPECT_EQ(pos(l[k.linha], k.inicio, k.fim), k.esperado) << k.nome;
    }
    // The original repeated the previous title's code: a title without one is refused.
    EXPECT_EQ(recusa("748", [](TbolCobranca &c) { c.Titulos.Items(1).TipoOcorrencia = TTipoOcorrencia::toRemessaConcederDesconto; }),
              QString::fromUtf8("Ocorrência inválida em remessa - Nosso número: 1420012 / Seu número: FAT2"));
    // A title of another bank stops the whole file here too, with the file's bank in the message.
    EXPECT_EQ(recusa("748", [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("041"); }),
              QString::fromUtf8("Titulo não pertence ao banco 748 - SICREDI"));
}

TEST_F(Cnab400Bancos, Sicredi_Retorno)
{
    TbolCobranca c;
    // This bank's detail has its own columns: the reason at 319 may hold letters, as in "B1" or
    // "C3", and the date at 111 is the one date read. The six details cover reasons with a text,
    // an unknown one ("Z9"), blanks, a letter followed by a blank, and dates of zeros and of
    // blanks.
    retorno(c, "748",
            {cabecalhoDe("748", {{95, "150312"}, {101, "   0321"}}),
             detalhe({{18, "1234"}, {22, "7"}, {38, "FAT1"}, {63, "14200123700"}, {107, "A1"}, {109, "28"},
                      {117, "DOC1"}, {189, "0000000000250"}, {319, "B1"}, {347, "COMERCIO ACAO LTDA"}}),
             detalhe({{109, "03"}, {319, "14"}}), detalhe({{109, "03"}, {319, "Z9"}}),
             detalhe({{109, "03"}, {319, "C3"}, {111, "000000"}}), detalhe({{109, "06"}, {319, "  "}, {111, "      "}}),
             detalhe({{109, "02"}, {319, "A "}}), kTrailer});
    EXPECT_EQ(c.DataArquivo.paraQDate(), QDate(2012, 3, 15));
    // The file number is padded with blanks, "   0321", and is still read as 321.
    EXPECT_EQ(c.NumeroArquivo, 321);
    ASSERT_EQ(c.Titulos.Count(), 6);
    const TbolTitulo &t = c.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, O::toRetornoDebitoTarifas);
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal, "28-Tarifa");
    EXPECT_EQ(t.MotivoRejeicaoComando, "B1");
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, "Tarifa de baixa da carteira");
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, "7");
    // Column 38 goes to `SeuNumero` here and column 117 to `NumeroDocumento`. Banks 041, 341 and
    // 389 put column 38 in `NumeroDocumento` instead, so code that matches a returned title must
    // not assume one field for all banks.
    EXPECT_EQ(t.SeuNumero, QStringLiteral("FAT1").leftJustified(25));
    EXPECT_EQ(t.NossoNumero, "14200123700");
    EXPECT_EQ(t.Carteira, "A1");
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("DOC1").leftJustified(10));
    EXPECT_EQ(t.ValorDespesaCobranca, Dinheiro::deCentavos(250));
    EXPECT_EQ(t.DataOcorrencia.paraQDate(), QDate(2026, 4, 15));
    // Both dates come from the same six columns at 111, so they are equal, and both are empty when
    // the field is.
    EXPECT_EQ(t.DataCredito, t.DataOcorrencia);
    EXPECT_EQ(t.Sacado.Nome, QStringLiteral("COMERCIO ACAO LTDA").leftJustified(30));
    EXPECT_EQ(c.Titulos.Items(1).TipoOcorrencia, O::toRetornoRegistroRecusado);
    EXPECT_EQ(c.Titulos.Items(1).DescricaoMotivoRejeicaoComando, QString::fromUtf8("Título protestado"));
    // A reason that is not in the table gives an empty text and no error; the title is still read.
    EXPECT_EQ(c.Titulos.Items(2).DescricaoMotivoRejeicaoComando, "");
    EXPECT_EQ(c.Titulos.Items(3).DescricaoMotivoRejeicaoComando,
              QString::fromUtf8("Campo alterado na instrução \"31 – alteração de outros dados\" inválido"));
    // Zeros and blanks in the one date field are a title not yet credited, and the file goes on.
    EXPECT_EQ(c.Titulos.Items(3).DataCredito, Data());
    EXPECT_EQ(c.Titulos.Items(4).DataOcorrencia, Data());
    EXPECT_EQ(c.Titulos.Items(4).DescricaoMotivoRejeicaoComando, "");
    EXPECT_EQ(c.Titulos.Items(5).DescricaoMotivoRejeicaoComando, "Aceito");
    // The en dash is the code page's character 150 in the file.
    EXPECT_EQ(cv::text::toWindows1252(c.Titulos.Items(3).DescricaoMotivoRejeicaoComando).count('\x96'), 1);
}

// ---- 341 ---------------------------------------------------------------------------------

TEST_F(Cnab400Bancos, Itau_Remessa)
{
    // The output is the same 400-column file whatever layout the collection asks for. The whole
    // check is repeated for each layout, so a writer that began to branch on it would fail here.
    for (TLayoutArquivo layout : {TLayoutArquivo::laCNAB400, TLayoutArquivo::laCNAB240, TLayoutArquivo::laOutro}) {
        TbolCobranca c;
        prepara(c, "341", 2);
        c.LayoutArquivo = layout;
        c.Titulos.Items(0).InstrucaoCobranca = "09";
        c.Titulos.Items(0).SacadorAvalista = "Avalista Ltda";
        c.Titulos.Items(0).QuantidadeDias = "5";
        const QStringList l = linhas(c, "341");
        ASSERT_EQ(l.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pos(l[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')));
        EXPECT_EQ(pos(l[0], 1, 46), "01REMESSA01COBRANCA       12340000567" "9" + QString(8, u' '));
        EXPECT_EQ(pos(l[0], 77, 100), "341BANCO ITAU S.A.010426");
        const QString &d = l[1];
        // Agency 1234, two zeros, account 00567 and its digit 9 follow the company's registration
        // number. The literal is split in the middle of the account: "...00056" and then "79".
        EXPECT_EQ(pos(d, 1, 37), "102112223330001441234000056" "79" "    0000");
        EXPECT_EQ(pos(d, 38, 86), QStringLiteral("FAT1").leftJustified(25) + "01420011" + QString(13, u'0') + "005");
        EXPECT_EQ(pos(d, 108, 126), "I01DOC1      300426");
        // The single instruction "09" is filled with zeros on the right to "0900", a first code
        // and an empty second one. Bank 041 fills the same columns with blanks.
        EXPECT_EQ(pos(d, 148, 160), "01N3103260900");
        EXPECT_EQ(pos(d, 174, 179), "000000");
        EXPECT_EQ(pos(d, 235, 274), QStringLiteral("JOSE DA SILVA ARAUJO").leftJustified(40));
        // The guarantor's name takes 352-381 in capitals, 13 characters and 17 blanks, and the
        // number of days "5" is written with two digits at 392-393.
        EXPECT_EQ(pos(d, 350, 394), "SPAVALISTA LTDA" + QString(17, u' ') + "    000000" "05 ");
        EXPECT_EQ(pos(l[2], 148, 150), "05A");
        EXPECT_EQ(pos(l[2], 157, 160), "0000");
        // The second title has a discount date and the first has none, which gives "000000" in the
        // same columns. The filler differs by bank: blanks for 748 and "999999" for 356.
        EXPECT_EQ(pos(l[2], 174, 179), "250426");
        EXPECT_EQ(pos(l[2], 350, 351), " R");
        EXPECT_EQ(l[3], "9" + QString(393, u' ') + "000004");
    }
}

TEST_F(Cnab400Bancos, Itau_CasosDaRemessa)
{
    // The cases at 111-120 fix which number identifies the title: `NumeroDocumento` when it has
    // text, otherwise `SeuNumero`. The first is padded with blanks on the right, the second with
    // zeros on the left.
    struct Caso {
        const char *nome;
        std::function<void(TbolTitulo &)> muda;
        int inicio, fim;
        const char *esperado;
    } casos[] = {
        {"sustar protesto", [](TbolTitulo &t) { t.TipoOcorrencia = O::toRemessaSustarProtesto; }, 109, 110, "18"},
        {"cancelar protesto", [](TbolTitulo &t) { t.TipoOcorrencia = O::toRemessaCancelarInstrucaoProtesto; }, 109, 110, "18"},
        {"dispensar juros", [](TbolTitulo &t) { t.TipoOcorrencia = O::toRemessaCedenteSolicitaDispensaJuro; }, 109, 110, "47"},
        {"documento vazio",
         [](TbolTitulo &t) {
             // Blanks count as no document number, so `SeuNumero` is used: "00000123" has eight
             // characters and becomes "0000000123".
             t.NumeroDocumento = "  ";
             t.SeuNumero = "00000123";
         },
         111, 120, "0000000123"},
        {"documento 456", [](TbolTitulo &t) { t.NumeroDocumento = "456"; }, 111, 120, "456       "},
        {"documento vazio e seu número longo",
         [](TbolTitulo &t) {
             // Fourteen characters do not fit in ten columns and the first ten are kept. The
             // bank's number does the opposite: of the nine digits "123456789" the last eight are
             // written.
             t.NumeroDocumento.clear();
             t.SeuNumero = "12345678901234";
         },
         111, 120, "1234567890"},
        {"instrução vazia", [](TbolTitulo &t) { t.InstrucaoCobranca.clear(); }, 157, 160, "0000"},
        {"nosso número de nove", [](TbolTitulo &t) { t.NossoNumero = "123456789"; }, 63, 70, "23456789"},
        {"fatura sem código", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edFatura; }, 148, 149, "99"},
        {"serviço", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edDuplicataServico; }, 148, 149, "08"},
    };
    // All of these cases look at the detail record, so the collection needs one title and the row
    // needs no record index.
    for (const Caso &k : casos)
        EXPECT_EQ(pos(detalheDe("341", k.muda), k.inicio, k.fim), k.esperado) << k.nome;
    // Granting a discount has no code for 341 and is refused with both of the title's numbers in
    // the message. Bank 356 accepts the same request and writes 17, so the set of valid requests
    // belongs to each driver.
    EXPECT_EQ(recusa("341", [](TbolCobranca &c) { c.Titulos.Items(1).TipoOcorrencia = O::toRemessaConcederDesconto; }),
              QString::fromUtf8("Ocorrência inválida em remessa - Nosso número: 1420012 / Seu número: FAT2"));
    EXPECT_EQ(recusa("341", [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("237"); }),
              QString::fromUtf8("Titulo não pertence ao banco 341 - Banco Itaú S.A."));
}

TEST_F(Cnab400Bancos, Itau_Retorno)
{
    TbolCobranca c;
    // Set before the read so the test can tell a date left alone from a date cleared when the
    // header brings zeros.
    c.DataArquivo = Data::de(QDate(2025, 1, 2));
    // The reason is read from 378, except for occurrence 57, whose four-digit code is taken from
    // 302. Occurrence 06 is given reason 14 and must ignore it, and 99 is an occurrence with no
    // text at all.
    retorno(c, "341",
            {cabecalhoDe("341", {{95, "000000"}, {109, "00042"}}),
             detalhe({{18, "1234"}, {24, "00567"}, {29, "9"}, {38, "FAT1"}, {63, "01420011"}, {83, "109"}, {109, "03"},
                      {174, "08"}, {296, "160426"}, {325, "COMERCIO ACAO LTDA"}, {378, "14"}}),
             detalhe({{109, "17"}, {378, "04"}}), detalhe({{109, "57"}, {302, "1156"}}), detalhe({{109, "60"}, {378, "10"}}),
             detalhe({{109, "06"}, {378, "14"}, {296, "      "}}), detalhe({{109, "99"}, {174, "  "}}),
             detalhe({{109, "03"}, {378, "77"}}), detalhe({{109, "16"}, {378, "99"}}), kTrailer});
    EXPECT_EQ(c.NumeroArquivo, 42);
    EXPECT_EQ(c.DataArquivo.paraQDate(), QDate(2025, 1, 2));   // a date of zeros leaves it as it was
    ASSERT_EQ(c.Titulos.Count(), 8);
    const TbolTitulo &t = c.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, O::toRetornoRegistroRecusado);
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal, "03-Entrada Rejeitada");
    EXPECT_EQ(t.MotivoRejeicaoComando, "14");
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              QString::fromUtf8("14-Nosso Número já registrado no cadastro do banco ou fora da faixa"));
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "00567");
    // The account columns feed two fields: 24-28 is kept as the account number and also as the
    // assignor's code, and the digit at 29 goes with the latter.
    EXPECT_EQ(t.Cedente.CodigoCedente, "00567");
    EXPECT_EQ(t.Cedente.DigitoCodigoCedente, "9");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("FAT1").leftJustified(25));
    EXPECT_EQ(t.NossoNumero, "01420011");
    EXPECT_EQ(t.Carteira, "109");
    EXPECT_EQ(t.EspecieDocumento, TEspecieDocumento::edDuplicataServico);
    EXPECT_EQ(t.DataCredito.paraQDate(), QDate(2026, 4, 16));
    EXPECT_EQ(t.Sacado.Nome, QStringLiteral("COMERCIO ACAO LTDA").leftJustified(30));
    EXPECT_EQ(t.Sacado.TipoInscricao, TTipoInscricao::tiOutro);
    EXPECT_TRUE(c.Titulos.Items(1).DescricaoMotivoRejeicaoComando.startsWith("04-")) << c.Titulos.Items(1).DescricaoMotivoRejeicaoComando.toStdString();
    EXPECT_EQ(c.Titulos.Items(1).DataCredito, Data());   // zeros at 296-301: not yet credited
    EXPECT_EQ(c.Titulos.Items(2).TipoOcorrencia, O::toRetornoInstrucaoCancelada);
    EXPECT_EQ(c.Titulos.Items(2).MotivoRejeicaoComando, "1156");
    EXPECT_EQ(c.Titulos.Items(2).DescricaoMotivoRejeicaoComando, QString::fromUtf8("1156-Não protestar"));
    EXPECT_EQ(c.Titulos.Items(3).DescricaoMotivoRejeicaoComando, "10-Outros motivos");
    EXPECT_EQ(c.Titulos.Items(4).TipoOcorrencia, O::toRetornoLiquidado);
    EXPECT_EQ(c.Titulos.Items(4).MotivoRejeicaoComando, "");   // 06 takes no reason
    EXPECT_EQ(c.Titulos.Items(4).DescricaoMotivoRejeicaoComando, "");
    EXPECT_EQ(c.Titulos.Items(4).DataCredito, Data());
    EXPECT_EQ(c.Titulos.Items(5).TipoOcorrencia, O::toRetornoOutrasOcorrencias);
    EXPECT_EQ(c.Titulos.Items(5).DescricaoOcorrenciaOriginal, "");
    // Document kind "08" at 174 is recognised on the first title; blanks in the same columns fall
    // back to `edOutros` and do not raise an error.
    EXPECT_EQ(c.Titulos.Items(5).EspecieDocumento, TEspecieDocumento::edOutros);
    EXPECT_EQ(c.Titulos.Items(6).DescricaoMotivoRejeicaoComando, "-Outros motivos");   // the list's own ending
    EXPECT_EQ(c.Titulos.Items(7).DescricaoMotivoRejeicaoComando, "99-Outros motivos");

    // The file number is read beside a date too: the collection keeps no number from before.
    TbolCobranca d;
    // An old number that the header's "00043" must replace; without it the check could not show
    // that a value from an earlier read is overwritten.
    d.NumeroArquivo = 7;
    retorno(d, "341", {cabecalhoDe("341", {{109, "00043"}}), detalhe({}), kTrailer});
    EXPECT_EQ(d.DataArquivo.paraQDate(), QDate(2026, 4, 1));
    EXPECT_EQ(d.NumeroArquivo, 43);
    TbolCobranca e;
    EXPECT_EQ(recusaRetorno("341", {QString(240, u' '), QString(240, u' '), QString(240, u' ')}, e),
              QString::fromUtf8("Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes"));
    // A file refused for its record length leaves the layout at `laOutro`; the 240 characters are
    // reported in the message but not taken as a sign of CNAB 240.
    EXPECT_EQ(e.LayoutArquivo, TLayoutArquivo::laOutro);
}

TEST_F(Cnab400Bancos, Itau_TextosDosMotivos)
{
    // Goes through the driver's reason tables directly. An unknown code gets a general ending with
    // no number in front, worded by occurrence: "-Outros Motivos" under 25, "-Outro Motivo" under
    // 24 and 69. Reasons "00" and "" give an empty text, and so does layout 240. Texts are
    // compared character by character, so capitals, spelling and double blanks must stay the same
    // here and in the tables.
    struct Caso {
        const char *ocorrencia, *motivo;
        TLayoutArquivo layout;
        const char *esperado;
    } casos[] = {
        {"25", "9999", TLayoutArquivo::laCNAB400, "-Outros Motivos"},
        {"25", "1339", TLayoutArquivo::laCNAB400, "1339-Não recebeu a mercadoria"},
        {"25", "9999", TLayoutArquivo::laCNAB240, ""},
        {"24", "3475", TLayoutArquivo::laCNAB400, "3475-Ttítulo Aceito Falta Praça de Pagamento"},
        {"24", "1234", TLayoutArquivo::laCNAB400, "-Outro Motivo"},
        {"69", "35", TLayoutArquivo::laCNAB400,
         "35-Cheque fraudado, emitido sem prévio controle ou responsabilidade do estabelecimento bancário "
         "(\"cheque universal\"), ou ainda com adulteração da praça sacada."},
        {"69", "99", TLayoutArquivo::laCNAB400, "-Outro Motivo"},
        {"18", "16", TLayoutArquivo::laCNAB400, "16-Abatimento/alteração do valor do título ou solicitação de baixa bloqueados"},
        {"18", "17", TLayoutArquivo::laCNAB400, "17-Outros motivos"},
        {"15", "11", TLayoutArquivo::laCNAB400, "11-Pago através do sispag por crédito em c/c e não baixado"},
        {"16", "09", TLayoutArquivo::laCNAB400, "09-Cnpj/cpf  do sacador/avalista inválido"},
        {"57", "2261", TLayoutArquivo::laCNAB400, "2261-Dispensar juros/comissão de permanência"},
        {"03", "00", TLayoutArquivo::laCNAB400, ""},
        {"03", "", TLayoutArquivo::laCNAB400, ""},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(verifica("341", k.ocorrencia, k.motivo, k.layout), QString::fromUtf8(k.esperado))
            << k.ocorrencia << "/" << k.motivo;
    const auto driver = criaDriver("TbolBanco341");
    // Occurrence texts come from a different operation, with one text and the layout as
    // parameters. The lookup is by signature too, so the template argument must match the
    // registered one exactly.
    const auto *op = driver->operacaoOutra<QString(const QString &, TLayoutArquivo)>("VerificaOcorrenciaOriginal");
    // Checked first because the calls below go through the pointer.
    ASSERT_NE(op, nullptr);
    EXPECT_EQ((*op)("73", TLayoutArquivo::laCNAB400),
              QString::fromUtf8("73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"));
    EXPECT_EQ((*op)("07", TLayoutArquivo::laCNAB400), QString::fromUtf8("07-Liquidação Parcial - Conbrança Inteligente (B2B)"));
    EXPECT_EQ((*op)("06", TLayoutArquivo::laCNAB240), "");
    EXPECT_EQ((*op)("00", TLayoutArquivo::laCNAB400), "");
}

// ---- 356 ---------------------------------------------------------------------------------

TEST_F(Cnab400Bancos, Real_Remessa)
{
    // Sets amounts that the defaults leave out, interest and discount, so their columns can be
    // told from filler. The two values add up to 15050 centavos for the trailer.
    TbolCobranca c;
    prepara(c, "356", 2);
    c.Titulos.Items(0).ValorDocumento = Dinheiro::deCentavos(10000);
    c.Titulos.Items(0).ValorMoraJuros = Dinheiro::deCentavos(150);
    c.Titulos.Items(0).ValorDesconto = Dinheiro::deCentavos(200);
    c.Titulos.Items(1).ValorDocumento = Dinheiro::deCentavos(5050);
    c.Titulos.Items(1).TipoOcorrencia = O::toRemessaConcederDesconto;
    const QStringList l = linhas(c, "356");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(pos(l[0], 1, 46), "01REMESSA01COBRANCA       " "012340" "0000567" + QString(7, u' '));
    EXPECT_EQ(pos(l[0], 77, 108), "356BANCO REAL ABN 01042601600BPI");
    EXPECT_EQ(pos(l[0], 395, 400), "000001");
    const QString &d = l[1];
    EXPECT_EQ(pos(d, 1, 37), "102" "11222333000144" "0" "1234" "0" "0000567" + QString(7, u' '));
    EXPECT_EQ(pos(d, 63, 75), "00" "1420011" "0000");
    // Columns 111-120 hold "FAT1", the customer's number, where 341 writes "DOC1", the document
    // number.
    EXPECT_EQ(pos(d, 108, 127), "501FAT1      3004260");
    EXPECT_EQ(pos(d, 148, 161), "01N310326" "10" "  0");
    // The last twelve of the interest field's digits, then the discount date, then the discount
    // amount. A title with a discount and no date gets "999999" at 174-179.
    EXPECT_EQ(pos(d, 162, 192), "000000000150" "999999" "0000000000200");
    // A CPF is split to line up with a CNPJ: nine digits, "000" where the branch number would be,
    // and the two check digits. So 12345678901 becomes "12345678900001", fourteen columns, while
    // the second title's CNPJ is written as it is.
    EXPECT_EQ(pos(d, 219, 234), "01" "123456789" "000" "01");
    EXPECT_EQ(pos(d, 392, 400), "007000002");
    EXPECT_EQ(pos(l[2], 109, 110), "17");
    EXPECT_EQ(pos(l[2], 148, 150), "05A");
    EXPECT_EQ(pos(l[2], 219, 234), "02" "12345678000199");
    // The trailer has the number of titles at 2-7 and the total at 8-20. The count, 2, is of
    // details, while the last field, 4, is of records.
    EXPECT_EQ(l[3], "9" "000002" "0000000015050" + QString(374, u' ') + "000004");
}

TEST_F(Cnab400Bancos, Real_CasosDaRemessa)
{
    // Protest terms are the distance in days between the due date and the protest date. Ten days
    // are written "10" and five "5 ", padded on the right; three days give "00", the same as no
    // protest.
    struct Caso {
        const char *nome;
        std::function<void(TbolTitulo &)> muda;
        int inicio, fim;
        const char *esperado;
    } casos[] = {
        {"protesto em 10 dias", [](TbolTitulo &t) { t.DataProtesto = depois(10); }, 157, 158, "10"},
        {"protesto em 5 dias", [](TbolTitulo &t) { t.DataProtesto = depois(5); }, 157, 158, "5 "},
        {"protesto em 3 dias", [](TbolTitulo &t) { t.DataProtesto = depois(3); }, 157, 158, "00"},
        {"protesto 5 dias antes", [](TbolTitulo &t) { t.DataProtesto = depois(-5); }, 157, 158, "5 "},
        {"protesto em 120 dias", [](TbolTitulo &t) { t.DataProtesto = depois(120); }, 157, 158, "12"},
        // No protest date is no protest term, not the days since the zero date.
        {"sem protesto", [](TbolTitulo &t) { t.DataProtesto = Data(); }, 157, 158, "00"},
        {"desconto datado", [](TbolTitulo &t) { t.DataDesconto = depois(-5); }, 174, 179, "250426"},
        {"CPF curto", [](TbolTitulo &t) { t.Sacado.NumeroCPFCGC = "1234567"; }, 221, 234, "1234567000    "},
        {"cedente PF", [](TbolTitulo &t) {
             // The assignor's own CPF gets the same split as the payer's: 98765432100 is written
             // "98765432100000" with the zeros in the middle, that is "987654321", "000" and "00",
             // after the type "01".
             t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaFisica;
             t.Cedente.NumeroCPFCGC = "98765432100";
         }, 2, 17, "01987654321000" "00"},
        {"fatura", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edFatura; }, 148, 149, "99"},
        {"serviço", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edDuplicataServicoIndicacao; }, 148, 149, "08"},
    };
    for (const Caso &k : casos) {
        const QString d = detalheDe("356", k.muda);
        EXPECT_EQ(d.size(), 400) << k.nome;
        EXPECT_EQ(pos(d, k.inicio, k.fim), k.esperado) << k.nome;
    }
    EXPECT_EQ(recusa("356", [](TbolCobranca &c) { c.Titulos.Items(1).TipoOcorrencia = O::toRemessaProtestoFalimentar; }),
              QString::fromUtf8("Ocorrência de remessa inválida ou não disponível para o banco 356 - Banco Real ABN AMRO"));
    // This bank refuses a request for layout 240, where 341 and 389 write their 400-column file
    // regardless.
    EXPECT_EQ(recusa("356", [](TbolCobranca &c) { c.LayoutArquivo = TLayoutArquivo::laCNAB240; }),
              QString::fromUtf8("CNAB400 é o único layout de cobrança disponível para o banco 356 - Banco Real ABN AMRO"));
    EXPECT_EQ(recusa("356", [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("341"); }),
              QString::fromUtf8("Titulo não pertence ao banco 356 - Banco Real ABN AMRO"));
}

TEST_F(Cnab400Bancos, Real_Retorno)
{
    TbolCobranca c;
    // Occurrence, document number and customer's number are put in the lines although this reader
    // ignores them; the checks below need values there to show that they do not reach the title.
    retorno(c, "356",
            {cabecalhoDe("356", {{109, "00000123"}}),
             detalhe({{19, "1234"}, {24, "0000567"}, {38, "FAT1"}, {45, "000000001420011"}, {108, "5"}, {109, "06"},
                      {117, "DOC1"}, {153, "0000000123456"}, {280, "           12"}, {296, "160426"}}),
             detalhe({{296, "      "}}), detalhe({{109, "XX"}, {296, "000000"}}), kTrailer});
    EXPECT_EQ(c.NumeroArquivo, 123);
    EXPECT_EQ(c.DataArquivo.paraQDate(), QDate(2026, 4, 1));
    ASSERT_EQ(c.Titulos.Count(), 3);
    const TbolTitulo &t = c.Titulos.Items(0);
    // The title keeps the type `toRemessaRegistrar` even though the line says 06. For this bank a
    // caller cannot tell a paid title by its occurrence type.
    EXPECT_EQ(t.TipoOcorrencia, O::toRemessaRegistrar);
    EXPECT_TRUE(t.SeuNumero.isEmpty());
    EXPECT_TRUE(t.NumeroDocumento.isEmpty());
    EXPECT_TRUE(t.OcorrenciaOriginal.isEmpty());
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "0000567");
    EXPECT_EQ(t.Cedente.CodigoCedente, "0000567");
    EXPECT_EQ(t.NossoNumero, "000000001420011");
    EXPECT_EQ(t.Carteira, "5");
    EXPECT_EQ(t.ValorDocumento, Dinheiro::deCentavos(123456));
    // An amount padded with blanks on the left is read as a number: "           12" is 12
    // centavos.
    EXPECT_EQ(t.ValorOutrosCreditos, Dinheiro::deCentavos(12));
    EXPECT_EQ(t.DataCredito.paraQDate(), QDate(2026, 4, 16));
    EXPECT_EQ(c.Titulos.Items(1).DataCredito, Data());   // blanks
    EXPECT_EQ(c.Titulos.Items(2).DataCredito, Data());   // zeros
    EXPECT_EQ(c.Titulos.Items(2).TipoOcorrencia, O::toRemessaRegistrar);   // the occurrence is not read
    TbolCobranca d;
    // One letter differs from the expected literal, "COBRANCX", and the file is refused at its
    // header, before any detail is needed. The message starts with the file's name.
    EXPECT_EQ(recusaRetorno("356", {linha({{1, "02RETORNO01COBRANCX"}, {77, "356"}}), kTrailer}, d),
              d.NomeArquivo + QString::fromUtf8(" não é um arquivo de retorno de cobrança"));
}

// ---- 389 ---------------------------------------------------------------------------------

TEST_F(Cnab400Bancos, Mercantil_Remessa)
{
    // The title is given a write-off and an accepted document to show that neither reaches the
    // file: column 109 still says "01" and column 150 still says "N".
    TbolCobranca c;
    prepara(c, "389", 1);
    c.NumeroArquivo = 42;
    TbolTitulo &t = c.Titulos.Items(0);
    t.Cedente.DigitoCodigoCedente = "8";
    t.Cedente.ContaBancaria.NumeroConta = "0012345";
    t.TipoOcorrencia = O::toRemessaBaixar;
    t.EspecieDocumento = TEspecieDocumento::edRecibo;
    t.AceiteDocumento = TAceiteDocumento::adSim;
    const QString digito = t.DigitoNossoNumero();
    const QStringList l = linhas(c, "389");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(pos(l[0], 1, 46), "01REMESSA01COBRANCA       1234" "011222333000144 ");
    EXPECT_EQ(pos(l[0], 77, 100), "389BANCANTIL      010426");
    // The file number is written from column 390 with blanks after it, "42   ", the same form in
    // which the return header is read.
    EXPECT_EQ(pos(l[0], 382, 400), "01600   42   000001");
    const QString &d = l[1];
    // The last nine columns are the assignor's code with its digit, "01234567" and "8". The return
    // reads them back as one nine-character code, without splitting off the digit.
    EXPECT_EQ(pos(d, 1, 37), "10211222333000144" "1234" "0012345" "012345678");
    EXPECT_EQ(pos(d, 38, 77), QStringLiteral("FAT1").leftJustified(25) + "2345" "0001420011" + digito);
    EXPECT_EQ(pos(d, 78, 110), "     011222333000144" + QString(10, u'0') + "101");
    EXPECT_EQ(pos(d, 111, 160), QStringLiteral("FAT1").leftJustified(10) + "300426" "0000000123456" "389" "00000" "03N"
                                    "310326" "0000");
    EXPECT_EQ(pos(d, 161, 218), QString(58, u'0'));   // interest and discount are not written
    EXPECT_EQ(pos(d, 219, 234), "01" "00012345678901");
    EXPECT_EQ(pos(d, 327, 351), "12345000SAO PAULO      SP");
    EXPECT_EQ(pos(d, 352, 400), QString(42, u' ') + "1" "000002");
    EXPECT_EQ(l[2], "9" + QString(393, u' ') + "000003");
    EXPECT_EQ(recusa("389", [](TbolCobranca &k) { k.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("341"); }),
              QString::fromUtf8("Titulo não pertence ao banco 389 - Banco Mercantil Brasil"));
    // Asks for the other layout; three records, header, detail and trailer, show that the request
    // changes nothing for this bank.
    TbolCobranca outro;
    prepara(outro, "389", 1);
    outro.LayoutArquivo = TLayoutArquivo::laCNAB240;
    EXPECT_EQ(linhas(outro, "389").size(), 3);   // always CNAB 400
}

TEST_F(Cnab400Bancos, Mercantil_Retorno)
{
    TbolCobranca c;
    // Four details: a rejection with a known reason, a payment with reason 00, a reason that has
    // no text, and an unknown occurrence. The dated line comes first, so a date carried over from
    // one title to the next would show in those after it.
    retorno(c, "389",
            {cabecalhoDe("389", {{390, "42   "}}),
             detalhe({{18, "1234"}, {22, "0012345"}, {29, "012345678"}, {38, "FAT1"}, {67, "00014200117"}, {108, "1"},
                      {109, "03"}, {174, "06"}, {296, "160426"}, {378, "21"}}),
             detalhe({{109, "06"}, {378, "00"}, {296, "000000"}}),
             detalhe({{109, "02"}, {378, "30"}, {174, "  "}, {296, "      "}}),
             detalhe({{109, "99"}, {378, "  "}, {296, "000000"}}), kTrailer});
    EXPECT_EQ(c.NumeroArquivo, 42);
    ASSERT_EQ(c.Titulos.Count(), 4);
    const TbolTitulo &t = c.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, O::toRetornoRegistroRecusado);
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal, "03-Entrada rejeitada");
    EXPECT_EQ(t.MotivoRejeicaoComando, "21");
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QString::fromUtf8("21-Seu número inválido"));
    EXPECT_EQ(t.Cedente.CodigoCedente, "012345678");
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "0012345");
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("FAT1").leftJustified(25));
    EXPECT_TRUE(t.SeuNumero.isEmpty());
    EXPECT_EQ(t.NossoNumero, "00014200117");
    EXPECT_EQ(t.EspecieDocumento, TEspecieDocumento::edDuplicataServico);
    EXPECT_EQ(t.DataCredito.paraQDate(), QDate(2026, 4, 16));
    const TbolTitulo &u = c.Titulos.Items(1);
    EXPECT_EQ(u.TipoOcorrencia, O::toRetornoLiquidado);
    EXPECT_EQ(u.DescricaoMotivoRejeicaoComando, "");
    EXPECT_EQ(u.DataCredito, Data());   // "000000" after a dated line
    EXPECT_EQ(c.Titulos.Items(2).DescricaoMotivoRejeicaoComando, "");   // 30 has no text
    EXPECT_EQ(c.Titulos.Items(2).EspecieDocumento, TEspecieDocumento::edOutros);
    EXPECT_EQ(c.Titulos.Items(2).DataCredito, Data());   // six blanks
    EXPECT_EQ(c.Titulos.Items(3).TipoOcorrencia, O::toRetornoOutrasOcorrencias);
    EXPECT_EQ(c.Titulos.Items(3).DescricaoOcorrenciaOriginal, "");
    EXPECT_EQ(c.Titulos.Items(3).MotivoRejeicaoComando, "");
    // The same pair that has a text in CNAB 400 has none in CNAB 240.
    EXPECT_EQ(verifica("389", "03", "21", TLayoutArquivo::laCNAB240), "");
    TbolCobranca e;
    // A blank occurrence must stop the read. The check asks that some error was raised and does
    // not fix its wording.
    EXPECT_NE(recusaRetorno("389", {cabecalhoDe("389", {{390, "1    "}}), detalhe({{109, "  "}}), kTrailer}, e),
              "(nenhum erro)");
}

// ---- every bank: a return with a credit date of zeros and of blanks is read to its end ----

TEST_F(Cnab400Bancos, DataDeCreditoVaziaNaoInterrompeORetorno)
{
    // The credit date's column is part of each row because 748 keeps it at 111 and the others at
    // 296. The header is built per bank as well, since the file number sits in different columns.
    struct Caso {
        const char *banco;
        int credito;                 // position of the credit date
        QString cabecalho;
    } casos[] = {
        {"041", 296, cabecalhoDe("041", {{386, "000000001"}})},
        {"748", 111, cabecalhoDe("748", {{101, "0000001"}})},
        {"341", 296, cabecalhoDe("341", {})},
        {"356", 296, cabecalhoDe("356", {{109, "00000001"}})},
        {"389", 296, cabecalhoDe("389", {{390, "1    "}})},
    };
    for (const Caso &k : casos) {
        TbolCobranca c;
        // The valid date comes last on purpose: reading it correctly proves that neither the zeros
        // nor the blanks before it ended the read or left something behind.
        retorno(c, k.banco,
                {k.cabecalho, detalhe({{k.credito, "000000"}, {109, "06"}}), detalhe({{k.credito, "      "}, {109, "06"}}),
                 detalhe({{k.credito, "200426"}, {109, "06"}}), kTrailer});
        ASSERT_EQ(c.Titulos.Count(), 3) << k.banco;
        EXPECT_EQ(c.Titulos.Items(0).DataCredito, Data()) << k.banco;
        EXPECT_EQ(c.Titulos.Items(1).DataCredito, Data()) << k.banco;
        EXPECT_EQ(c.Titulos.Items(2).DataCredito.paraQDate(), QDate(2026, 4, 20)) << k.banco;
    }
}

// The return screen lists a read return through the engine: each bank's name, digit and texts.
TEST_F(Cnab400Bancos, ListagemDoRetornoDeCadaBanco)
{
    // One return per bank, each with the text that bank can supply. For 356 that is the file
    // number, as its reader takes no occurrence or reason from the lines.
    struct Caso {
        const char *banco, *nome;
        QString cabecalho, detalhe;
        const char *texto;   // a line the listing must hold
    } casos[] = {
        {"041", "BANRISUL", cabecalhoDe("041", {{386, "000000001"}}), detalhe({{109, "03"}, {383, "08"}}),
         "Motivo rejeição  : 08 - Nosso número inválido"},
        {"748", "SICREDI", cabecalhoDe("748", {{101, "0000001"}}), detalhe({{109, "28"}, {319, "B1"}}),
         "Motivo rejeição  : Tarifa de baixa da carteira"},
        {"341", "Banco Itaú S.A.", cabecalhoDe("341", {}), detalhe({{109, "03"}, {378, "14"}}),
         "Ocorrênc original: 03-Entrada Rejeitada"},
        {"356", "Banco Real ABN AMRO", cabecalhoDe("356", {{109, "00000001"}}), detalhe({{296, "000000"}}),
         "Número do arquivo: 1"},
        {"389", "Banco Mercantil Brasil", cabecalhoDe("389", {{390, "1    "}}),
         detalhe({{109, "06"}, {296, "000000"}, {153, "0000000010000"}}), "Valor documento  : 100,00"},
    };
    for (const Caso &k : casos) {
        TbolCobranca c;
        retorno(c, k.banco, {k.cabecalho, k.detalhe, kTrailer});
        const QStringList l = c.GerarRelatorio();
        // The list must hold a line equal to the whole text, so the label, its padding and the
        // colon are part of what is checked.
        EXPECT_TRUE(l.contains(QString::fromUtf8(k.texto))) << k.banco << "\n" << l.join(u'\n').toStdString();
        // The prefix ends in the hyphen that follows the bank code, so the line is found by code;
        // the name is then looked for in that same line.
        const QString banco = QStringLiteral(" Banco/Ag./Conta : %1-").arg(QLatin1String(k.banco));
        const auto linhaDoBanco = std::find_if(l.begin(), l.end(), [&](const QString &x) { return x.startsWith(banco); });
        // The search must succeed before the iterator is used below.
        ASSERT_NE(linhaDoBanco, l.end()) << k.banco;
        EXPECT_TRUE(linhaDoBanco->contains(QString::fromUtf8(k.nome))) << linhaDoBanco->toStdString();
    }
}

// No bank file has a field for a negative amount: every writer, of either layout, is refused
// before anything is written, naming the title; an older file of that name stays as it was.
TEST_F(Cnab400Bancos, RemessaDeValorNegativoRecusadaPorTodoEscritor)
{
    struct Negativo {
        const char *nome;
        std::function<void(TbolTitulo &)> muda;
    };
    // One case per amount field, each with the others left valid. The refusal does not depend on
    // whether the bank writes that field: 389 sends neither interest nor discount and is still
    // expected to refuse them.
    const Negativo negativos[] = {
        {"valor do título", [](TbolTitulo &t) { t.ValorDocumento = Dinheiro::deCentavos(-500); }},
        {"juros", [](TbolTitulo &t) { t.ValorMoraJuros = Dinheiro::deCentavos(-1); }},
        {"desconto", [](TbolTitulo &t) { t.ValorDesconto = Dinheiro::deCentavos(-1000); }},
        {"IOF", [](TbolTitulo &t) { t.ValorIOF = Dinheiro::deCentavos(-123); }},
        {"abatimento", [](TbolTitulo &t) { t.ValorAbatimento = Dinheiro::deCentavos(-500); }},
    };
    // Counts the bank and layout pairs that were really tested. Pairs without a writer are
    // skipped, so without this count the test would pass even if nothing was written at all.
    int escritores = 0;
    for (const QString &classe : driversRegistrados()) {
        // The bank code is the last three characters of the driver's class name: "TbolBanco341"
        // gives "341".
        const QByteArray banco = classe.right(3).toLatin1();
        for (const TLayoutArquivo layout : {TLayoutArquivo::laCNAB400, TLayoutArquivo::laCNAB240}) {
            SCOPED_TRACE(banco.toStdString() + (layout == TLayoutArquivo::laCNAB240 ? " 240" : " 400"));
            // Builds a fresh collection for each attempt, so no change leaks into the next. The
            // second title is the one altered: the first is valid, and a writer that checked
            // titles while writing would already have touched the file.
            const auto gerada = [&](const std::function<void(TbolTitulo &)> &muda, QString &erro) {
                TbolCobranca c;
                prepara(c, banco.constData(), 2);
                c.LayoutArquivo = layout;
                muda(c.Titulos.Items(1));
                c.NomeArquivo = pasta.filePath("negativa.rem");
                bool escrita = false;
                erro = mensagemDoErro([&] { escrita = c.GerarRemessa(); });
                return escrita;
            };
            QString erro;
            // Clears what the previous pair left, so the file opened below can only come from this
            // bank and layout.
            QFile::remove(pasta.filePath("negativa.rem"));
            // A run with nothing altered decides whether this pair has a writer. It also supplies
            // the older file that the refused attempts must leave alone.
            if (!gerada([](TbolTitulo &) {}, erro))
                continue;   // the bank writes no such file
            ++escritores;
            QFile antes(pasta.filePath("negativa.rem"));
            ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
            // The content is kept in memory and the file closed before the refused attempts, which
            // use the same path.
            const QByteArray escrito = antes.readAll();
            antes.close();
            for (const Negativo &n : negativos) {
                EXPECT_FALSE(gerada(n.muda, erro)) << n.nome;
                // The message must name the second title by both of its numbers, which shows that
                // the check found the altered title and did not just refuse the file.
                EXPECT_EQ(erro, QString::fromUtf8("Título (Seu número: FAT2 / Nosso número: 1420012) com valor negativo"))
                    << n.nome;
                QFile depois(pasta.filePath("negativa.rem"));
                ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
                // Comparing the bytes, and not just the file's existence, catches a writer that
                // truncates or rewrites the file before it refuses.
                EXPECT_EQ(depois.readAll(), escrito) << n.nome;
            }
        }
    }
    // 001, 008, 033, 041, 104, 237, 320, 341, 356, 389, 394, 453, 745 and 748 in CNAB 400;
    // 001, 041, 104 and 748 also in CNAB 240
    EXPECT_GE(escritores, 18);
}
