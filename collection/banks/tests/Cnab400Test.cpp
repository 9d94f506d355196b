// The CNAB 400 files of the banks on the shared frame, through the engine's operations.
#include "collection/banks/tests/Cnab400DeTeste.h"

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

using Cnab400 = FixtureCnab400;

}  // namespace

// Dates, file number and titles are fixed in prepara and titulo, so the output repeats and a
// change in any column of these eight banks shows against its reference file. Changing those two
// helpers can put every reference out of step.
TEST_F(Cnab400, TresTitulosByteAByteComoOsArquivosDeReferencia)
{
    // The references are found beside this source through __FILE__, so the source tree must be in
    // place when the test runs.
    const QString dir = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + "/referencia/";
    for (const char *banco : {"008", "001", "104", "320", "033", "453", "745", "394"}) {
        TbolCobranca c;
        prepara(c, banco, 3);
        const QByteArray bytes = gera(c, banco);
        QFile ref(dir + QLatin1String(banco) + "-400-remessa.txt");
        if (!ref.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << ref.fileName().toStdString();
            continue;
        }
        const QByteArray esperado = ref.readAll();
        EXPECT_EQ(bytes.count("\r\n"), 5) << banco;
        // Splitting at LF alone keeps the CR on each line and leaves an empty sixth piece after
        // the last one; the length check below therefore takes the first five pieces and expects
        // 401.
        const QList<QByteArray> obtidas = bytes.split('\n'), esperadas = esperado.split('\n');
        ASSERT_EQ(obtidas.size(), esperadas.size()) << banco;
        for (qsizetype i = 0; i < obtidas.size(); ++i)
            EXPECT_EQ(obtidas[i].toStdString(), esperadas[i].toStdString()) << banco << " linha " << i + 1;
        for (const QByteArray &l : obtidas.mid(0, 5))
            EXPECT_EQ(l.size(), 401) << banco;   // 400 and the CR
    }
}

TEST_F(Cnab400, Santander_RemessaCampoACampo)
{
    TbolCobranca c;
    prepara(c, "008", 3);
    c.NumeroArquivo = 1234;
    const QStringList l = linhas(c, "008");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(pos(l[0], 1, 26), "01REMESSA01COBRANCA       ");
    // Agency 1234 and digit 5 join and keep the last four characters, 2345. Account 567 and digit
    // 9 become 00005679, and the cedente's code is filled with a blank to eight. The detail
    // repeats these twenty characters at 18-37.
    EXPECT_EQ(pos(l[0], 27, 46), "234500005679" "1234567 ");
    EXPECT_EQ(pos(l[0], 77, 100), "008SANTANDER      010426");
    EXPECT_EQ(pos(l[0], 392, 400), "234000001");   // 1234 keeps its last three digits
    const QString &d = l[1];
    EXPECT_EQ(pos(d, 1, 37), "102112223330001442345000056791234567 ");
    EXPECT_EQ(pos(d, 63, 70), "14200110");   // zeros on the right
    EXPECT_EQ(pos(d, 108, 110), "501");
    EXPECT_EQ(pos(d, 121, 139), "300426" "0000000123456");
    EXPECT_EQ(pos(d, 148, 156), "01N310326");
    // Title 1 has no discount date, and this field is then zeros; an empty due date is written
    // differently, as 301299.
    EXPECT_EQ(pos(d, 174, 179), "000000");
    EXPECT_EQ(pos(d, 235, 274), QStringLiteral("JOSE DA SILVA ARAUJO").leftJustified(40));
    EXPECT_EQ(pos(d, 327, 334), "12345000");
    EXPECT_EQ(pos(d, 350, 351), "SP");
    EXPECT_EQ(pos(l[2], 148, 150), "05A");
    EXPECT_EQ(pos(l[2], 174, 179), "250426");
    EXPECT_EQ(pos(l[2], 350, 351), " R");   // blanks on the left
    EXPECT_EQ(pos(l[3], 109, 110), "06");
    EXPECT_EQ(pos(l[3], 395, 400), "000004");
    // 1,234.56 + 2,469.12 + 3,703.68 in cents.
    EXPECT_EQ(pos(l[4], 1, 20), "9000003" "0000000740736");
    EXPECT_EQ(pos(l[4], 21, 394), QString(374, u'0'));
    EXPECT_EQ(pos(l[4], 395, 400), "000005");
}

// Each case changes one field of title 1 and looks at one range of the detail. Where this bank has
// no code for an occurrence or a kind it writes 00 and still produces the file, while bank 001
// refuses toRemessaConcederDesconto.
TEST_F(Cnab400, Santander_CasosDoDetalhe)
{
    // `inicio` and `fim` are 1-based and included, and `esperado` must fill the whole range,
    // blanks and zeros too: an eight-character own number at 63-70, a forty-character name at
    // 235-274.
    struct Caso {
        const char *nome;
        std::function<void(TbolTitulo &)> muda;
        int inicio, fim;
        const char *esperado;
    } casos[] = {
        {"nosso número vazio", [](TbolTitulo &t) { t.NossoNumero.clear(); }, 63, 70, "00000000"},
        {"nosso número de sete", [](TbolTitulo &t) { t.NossoNumero = "1234567"; }, 63, 70, "12345670"},
        {"data de vencimento 0", [](TbolTitulo &t) { t.DataVencimento = Data(); }, 121, 126, "301299"},
        {"sacado com acentos",
         [](TbolTitulo &t) { t.Sacado.Nome = QString::fromUtf8("João da Conceição"); }, 235, 274,
         "JOAO DA CONCEICAO                       "},
        {"comando sem código", [](TbolTitulo &t) { t.TipoOcorrencia = TTipoOcorrencia::toRemessaConcederDesconto; }, 109,
         110, "00"},
        {"protestar", [](TbolTitulo &t) { t.TipoOcorrencia = TTipoOcorrencia::toRemessaProtestar; }, 109, 110, "09"},
        {"espécie sem código", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edCheque; }, 148, 149, "00"},
        {"apólice", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edApoliceSeguro; }, 148, 149, "03"},
        {"tipo outro", [](TbolTitulo &t) { t.Sacado.TipoInscricao = TTipoInscricao::tiOutro; }, 219, 220, "03"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(pos(detalheDe("008", k.muda), k.inicio, k.fim), k.esperado) << k.nome;
}

TEST_F(Cnab400, Santander_RemessaRecusadaOuNaoEscrita)
{
    EXPECT_EQ(recusa("008", [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("237"); }),
              QString::fromUtf8("Titulo não pertence ao banco 008 - Banco Santander"));
    // For these two layouts GerarRemessa returns false, throws nothing and creates no file. Bank
    // 453 differs and throws for laCNAB240.
    for (TLayoutArquivo layout : {TLayoutArquivo::laCNAB240, TLayoutArquivo::laOutro}) {
        TbolCobranca c;
        prepara(c, "008", 1);
        c.LayoutArquivo = layout;
        c.NomeArquivo = pasta.filePath("outro.txt");
        EXPECT_FALSE(c.GerarRemessa());
        EXPECT_FALSE(QFile::exists(c.NomeArquivo));
    }
}

// Four details with occurrences 06, 21, 99 and 45 go through a real file, with a type 7 record
// between the first two. Title indexes count details only, so Items(1) is the one with 21.
TEST_F(Cnab400, Santander_Retorno)
{
    TbolCobranca c;
    retorno(c, "008",
            {cabecalho("008", "311299"),
             detalhe({{38, "FAT1"}, {63, "14200110"}, {108, "5"}, {109, "06"}, {117, "DOC1"}, {153, "0000000123456"},
                      {169, "12347"}, {176, "0000000000250"}, {267, "0000000000041"}, {280, "           12"}}),
             linha({{1, "7"}}), detalhe({{109, "21"}, {111, "010170"}}), detalhe({{109, "99"}}),
             detalhe({{109, "45"}}), kTrailer});
    EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laCNAB400);
    // Two-digit years from 70 up belong to the 1900s: 99 is 1999 here and 70 is 1970 further down.
    // Year 69 becomes 2069 in the test of bank 001.
    EXPECT_EQ(c.DataArquivo.paraQDate(), QDate(1999, 12, 31));
    EXPECT_EQ(c.NumeroArquivo, 57);
    ASSERT_EQ(c.Titulos.Count(), 4);   // the "7" line is passed over
    const TbolTitulo &t = c.Titulos.Items(0);
    // Code 06 gives toRetornoDadosAlterados for this bank and 745, but toRetornoLiquidado for 001,
    // 320 and 453; the mapping belongs to each bank.
    EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRetornoDadosAlterados);
    EXPECT_EQ(t.OcorrenciaOriginal, "06");
    EXPECT_TRUE(t.DescricaoOcorrenciaOriginal.isEmpty());
    EXPECT_EQ(t.Cedente.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
    EXPECT_EQ(t.Cedente.NumeroCPFCGC, "11222333000144");
    EXPECT_EQ(t.Cedente.Nome, "TRANSPORTES LIRIO LTDA");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "008");
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
    // Field 169-173 holds 12347: the first four characters are the agency, the fifth goes to
    // DigitoConta, and DigitoAgencia stays empty.
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, "7");
    EXPECT_TRUE(t.Cedente.ContaBancaria.DigitoAgencia.isEmpty());
    // Texts keep their trailing blanks at the full width of the field, 25 characters here and 10
    // for NumeroDocumento, so a plain comparison with FAT1 would fail.
    EXPECT_EQ(t.SeuNumero, QStringLiteral("FAT1").leftJustified(25));
    EXPECT_EQ(t.NossoNumero, "14200110");
    EXPECT_EQ(t.Carteira, "5");
    EXPECT_EQ(t.NumeroDocumento, "DOC1      ");
    EXPECT_EQ(t.DataOcorrencia.paraQDate(), QDate(2026, 4, 15));
    // DataCredito takes the occurrence date from 111-116, the only date filled in this record.
    EXPECT_EQ(t.DataCredito.paraQDate(), QDate(2026, 4, 15));
    EXPECT_EQ(t.ValorDocumento, Dinheiro::deCentavos(123456));
    EXPECT_EQ(t.ValorDespesaCobranca, Dinheiro::deCentavos(250));
    EXPECT_EQ(t.ValorMoraJuros, Dinheiro::deCentavos(41));
    // The field is eleven blanks and 12: leading blanks are accepted in an amount, which is read
    // as 12 cents.
    EXPECT_EQ(t.ValorOutrosCreditos, Dinheiro::deCentavos(12));
    EXPECT_TRUE(t.Sacado.Nome.isEmpty());
    EXPECT_EQ(c.Titulos.Items(1).TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(c.Titulos.Items(1).DataOcorrencia.paraQDate(), QDate(1970, 1, 1));
    EXPECT_EQ(c.Titulos.Items(2).TipoOcorrencia, TTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(c.Titulos.Items(3).TipoOcorrencia, TTipoOcorrencia::toRetornoOutrasOcorrencias);
}

TEST_F(Cnab400, Santander_RetornoRecusado)
{
    struct Caso {
        const char *nome;
        QStringList linhas;
        // Null asks for any error at all, for the case where a code is not a number and the exact
        // text is not fixed here.
        const char *mensagem;
    } casos[] = {
        {"399 caracteres", {QString(399, u'0')}, "Tamanho de registro inválido: 399"},
        {"outro banco", {cabecalho("237"), kTrailer}, "Este não é um retorno de cobrança do banco 008 - Banco Santander"},
        {"ocorrência não numérica", {cabecalho("008"), detalhe({{109, "X1"}}), kTrailer}, nullptr},
    };
    for (const Caso &k : casos) {
        TbolCobranca c;
        const QString m = recusaRetorno("008", k.linhas, c);
        if (k.mensagem)
            EXPECT_EQ(m, QString::fromUtf8(k.mensagem)) << k.nome;
        else
            EXPECT_NE(m, "(nenhum erro)") << k.nome;
    }
    TbolCobranca c;
    recusaRetorno("008", {QString(399, u'0')}, c);
    EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laOutro);
    TbolCobranca d;
    // The bank code is right and one letter of the opening text is wrong, so this reaches the
    // check of the record's signature. The message starts with NomeArquivo, which recusaRetorno
    // filled in because `d` had none.
    const QString m = recusaRetorno("008", {linha({{1, "02RETORNO01COBRANCX"}, {77, "008"}}), kTrailer}, d);
    EXPECT_EQ(m, d.NomeArquivo + QString::fromUtf8(" não é um arquivo de retorno de cobrança com layout CNAB400"));
}

TEST_F(Cnab400, BancoDoBrasil_RemessaCampoACampo)
{
    TbolCobranca c;
    prepara(c, "001", 2);
    const QStringList l = linhas(c, "001");
    ASSERT_EQ(l.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pos(l[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')));
    // Agency and digit are 1234 and 5; the account is left-aligned over eight characters, with its
    // digit 9 after the blanks and six zeros closing the field.
    EXPECT_EQ(pos(l[0], 1, 46), "01REMESSA01COBRANCA       12345567     9000000");
    EXPECT_EQ(pos(l[0], 77, 107), "001BANCO DO BRASIL0104260000057");
    EXPECT_EQ(pos(l[0], 130, 136), "1234567");
    const QString &d = l[1];
    EXPECT_EQ(pos(d, 1, 38), "7021122233300014412345567     91234567");
    // The own number appears twice. At 39-63 it is filled with zeros to 25; at 64-80 come the
    // cedente's code 1234567, two zeros and eight characters of the number, 1420011 filled with a
    // zero to 14200110.
    EXPECT_EQ(pos(d, 39, 80), QStringLiteral("1420011").leftJustified(25, u'0') + "12345670014200110");
    EXPECT_EQ(pos(d, 107, 120), "5 011420011   ");
    EXPECT_EQ(pos(d, 148, 160), "01N3103260105");
    EXPECT_EQ(pos(l[2], 148, 150), "01A");   // a receipt too
    EXPECT_EQ(pos(d, 235, 271), QStringLiteral("JOSE DA SILVA ARAUJO").leftJustified(37));
    EXPECT_EQ(pos(d, 275, 311), QStringLiteral("RUA A 10").leftJustified(37));
    EXPECT_EQ(pos(d, 327, 351), "12345000SAO PAULO      SP");
    EXPECT_EQ(pos(d, 352, 394), "PROTESTAR  5. DIA UTIL APOS VENCIMENTO. 00 ");
    EXPECT_EQ(pos(l[2], 350, 351), " R");
    EXPECT_EQ(l[3], QStringLiteral("9").leftJustified(394) + "000004");
}

// The ten-digit own number shows the cut: 39-63 holds all of it, while 64-80 keeps its first eight
// digits, 98765432, after the code and two zeros. An empty discount date becomes zeros but an
// empty document date becomes 301299, so the two fields treat an empty date differently.
TEST_F(Cnab400, BancoDoBrasil_CasosDoDetalhe)
{
    struct Caso {
        const char *nome;
        std::function<void(TbolTitulo &)> muda;
        int inicio, fim;
        const char *esperado;
    } casos[] = {
        {"nosso número de dez", [](TbolTitulo &t) { t.NossoNumero = "9876543210"; }, 39, 80,
         "9876543210000000000000000" "12345670098765432"},
        {"nosso número de dez em 111", [](TbolTitulo &t) { t.NossoNumero = "9876543210"; }, 111, 120, "9876543210"},
        {"agência de dois", [](TbolTitulo &t) { t.Cedente.ContaBancaria.CodigoAgencia = "12"; }, 18, 21, "0012"},
        {"sem data de desconto", [](TbolTitulo &t) { t.DataDesconto = Data(); }, 174, 179, "000000"},
        {"data do documento 0", [](TbolTitulo &t) { t.DataDocumento = Data(); }, 151, 156, "301299"},
        {"dispensar juros", [](TbolTitulo &t) { t.TipoOcorrencia = TTipoOcorrencia::toRemessaDispensarJuros; }, 109, 110,
         "11"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(pos(detalheDe("001", k.muda), k.inicio, k.fim), k.esperado) << k.nome;
    // detalheDe returns only the detail, so the header needs a collection of its own. A two-digit
    // agency is filled with blanks there and with zeros in the detail, `  12` against `0012`.
    TbolCobranca c;
    prepara(c, "001", 1);
    c.Titulos.Items(0).Cedente.ContaBancaria.CodigoAgencia = "12";
    EXPECT_EQ(pos(linhas(c, "001")[0], 27, 30), "  12");
}

TEST_F(Cnab400, BancoDoBrasil_RemessaRecusada)
{
    // One title with an occurrence this bank does not take refuses the whole file; the title is
    // not left out or sent with 00. The message names it by NossoNumero and SeuNumero.
    EXPECT_EQ(recusa("001", [](TbolCobranca &c) { c.Titulos.Items(1).TipoOcorrencia = TTipoOcorrencia::toRemessaConcederDesconto; }),
              QString::fromUtf8("Ocorrência inválida em remessa - Nosso número: 1420012 / Seu número: FAT2"));
    EXPECT_EQ(recusa("001", [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("104"); }),
              QString::fromUtf8("Titulo não pertence ao banco 001 - BANCO DO BRASIL"));
}

TEST_F(Cnab400, BancoDoBrasil_OcorrenciasPeloCodigoDoProprioBanco)
{
    using O = TTipoOcorrencia;
    // One detail is made per row, in table order, so title i answers to row i. Codes 06 and 08
    // share a type, and 01, 45 and 99 fall back to toRetornoOutrasOcorrencias. The checks at the
    // end pick rows 0, 3 and 26 by index, so a row inserted above them shifts what they look at.
    const std::pair<const char *, O> casos[] = {
        {"02", O::toRetornoRegistroConfirmado}, {"03", O::toRetornoComandoRecusado},
        {"05", O::toRetornoLiquidadoSemRegistro}, {"06", O::toRetornoLiquidado},
        {"07", O::toRetornoLiquidadoPorConta}, {"08", O::toRetornoLiquidado},
        {"09", O::toRetornoBaixado}, {"10", O::toRetornoBaixaPedidoCedente},
        {"11", O::toRetornoTituloEmSer}, {"12", O::toRetornoAbatimentoConcedido},
        {"13", O::toRetornoAbatimentoCancelado}, {"14", O::toRetornoVencimentoAlterado},
        {"15", O::toRetornoLiquidadoEmCartorio}, {"19", O::toRetornoRecebimentoInstrucaoProtestar},
        {"20", O::toRetornoDebitoEmConta}, {"21", O::toRetornoNomeSacadoAlterado},
        {"22", O::toRetornoEnderecoSacadoAlterado}, {"23", O::toRetornoEncaminhadoACartorio},
        {"24", O::toRetornoProtestoSustado}, {"25", O::toRetornoJurosDispensados},
        {"28", O::toRetornoManutencaoTituloVencido}, {"72", O::toRetornoTipoCobrancaAlterado},
        {"96", O::toRetornoDespesasProtesto}, {"97", O::toRetornoDespesasSustacaoProtesto},
        {"98", O::toRetornoDebitoTarifas}, {"01", O::toRetornoOutrasOcorrencias},
        {"45", O::toRetornoOutrasOcorrencias}, {"99", O::toRetornoOutrasOcorrencias}};
    QStringList l{cabecalho("001")};
    for (const auto &[codigo, tipo] : casos)
        l << detalhe({{109, QLatin1String(codigo)}});
    l << kTrailer;
    TbolCobranca c;
    retorno(c, "001", l);
    ASSERT_EQ(c.Titulos.Count(), qsizetype(std::size(casos)));
    for (qsizetype i = 0; i < c.Titulos.Count(); ++i)
        EXPECT_EQ(c.Titulos.Items(i).TipoOcorrencia, casos[i].second) << casos[i].first;
    // The text joins the code and the bank's description with a hyphen; a code without a
    // description leaves it empty, as 45 does.
    EXPECT_EQ(c.Titulos.Items(3).DescricaoOcorrenciaOriginal, QString::fromUtf8("06-Liquidação Normal"));
    EXPECT_EQ(c.Titulos.Items(0).DescricaoOcorrenciaOriginal, QString::fromUtf8("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(c.Titulos.Items(26).DescricaoOcorrenciaOriginal, "");   // 45
}

TEST_F(Cnab400, BancoDoBrasil_Retorno)
{
    TbolCobranca c;
    // The reason at 81-82 goes with the refused occurrence 03. The other two details keep
    // occurrence 02 from detalhe and carry 67 and blanks there, and neither comes back with a
    // reason text.
    retorno(c, "001",
            {cabecalho("001", "311269"),
             detalhe({{18, "1234"}, {22, "7"}, {38, "FAT1"}, {63, "00014200110"}, {81, "66"}, {107, "17"}, {109, "03"},
                      {117, "DOC1"}, {153, "0000000123456"}, {189, "0000000000250"}, {347, "COMERCIO ACAO LTDA"}}),
             detalhe({{81, "67"}, {111, "010170"}}), detalhe({{81, "  "}}), kTrailer});
    EXPECT_EQ(c.DataArquivo.paraQDate(), QDate(2069, 12, 31));
    EXPECT_EQ(c.NumeroArquivo, 57);
    ASSERT_EQ(c.Titulos.Count(), 3);
    const TbolTitulo &t = c.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRetornoComandoRecusado);
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal, "03-Comando recusado");
    EXPECT_EQ(t.MotivoRejeicaoComando, "66");
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QString::fromUtf8("66-Título/carne rejeitado"));
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, "7");
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "001");
    EXPECT_EQ(t.Cedente.Nome, "TRANSPORTES LIRIO LTDA");
    EXPECT_EQ(t.NossoNumero, "00014200110");
    EXPECT_EQ(t.Carteira, "17");
    EXPECT_EQ(t.DataCredito, t.DataOcorrencia);
    EXPECT_EQ(t.ValorDespesaCobranca, Dinheiro::deCentavos(250));
    EXPECT_EQ(t.Sacado.Nome, QStringLiteral("COMERCIO ACAO LTDA").leftJustified(30));
    EXPECT_EQ(c.Titulos.Items(1).DescricaoMotivoRejeicaoComando, "");
    EXPECT_EQ(c.Titulos.Items(1).DataOcorrencia.paraQDate(), QDate(1970, 1, 1));
    EXPECT_EQ(c.Titulos.Items(2).DescricaoMotivoRejeicaoComando, "");

    // A header and a trailer alone are a valid empty return: no error and no titles.
    TbolCobranca vazio;
    EXPECT_EQ(recusaRetorno("001", {cabecalho("001"), kTrailer}, vazio), "(nenhum erro)");
    EXPECT_EQ(vazio.Titulos.Count(), 0);
}

TEST_F(Cnab400, BancoDoBrasil_ListagemDizLiquidadoParaOCodigo06)
{
    TbolCobranca c;
    retorno(c, "001", {cabecalho("001"), detalhe({{109, "06"}, {153, "0000000100000"}}), kTrailer});
    // The listing shows the general text for the type and, on its own line, the bank's code with
    // the bank's text. `contains` compares whole lines, so the spaces inside the labels count.
    const QStringList listagem = c.GerarRelatorio();
    EXPECT_TRUE(listagem.contains(QString::fromUtf8("Tipo ocorrência  : O título foi liquidado")))
        << listagem.join(u'\n').toStdString();
    EXPECT_TRUE(listagem.contains(QString::fromUtf8("Ocorrênc original: 06-Liquidação Normal")));
}

TEST_F(Cnab400, Caixa_RemessaSoRegistra)
{
    TbolCobranca c;
    prepara(c, "104", 2);
    // Neither occurrence asked for here is a registration, yet both details must carry 01. Agency
    // and account are shortened to show the zero filling, and both titles get instructions because
    // title 2 has none of its own.
    for (qsizetype i = 0; i < 2; ++i) {
        TbolTitulo &t = c.Titulos.Items(i);
        t.TipoOcorrencia = i ? TTipoOcorrencia::toRemessaBaixar : TTipoOcorrencia::toRemessaConcederDesconto;
        t.Cedente.ContaBancaria.CodigoAgencia = "12";
        t.Cedente.ContaBancaria.NumeroConta = "345";
        t.Instrucoes = QStringList{"Protestar", QString::fromUtf8("Após 5 dias")};
    }
    const QStringList l = linhas(c, "104");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(pos(l[0], 27, 42), "0012000000003459");
    EXPECT_EQ(pos(l[0], 77, 100), "104C ECON FEDERAL 010426");
    EXPECT_EQ(pos(l[0], 390, 400), "00057000001");
    for (int i : {1, 2}) {
        const QString &d = l[i];
        EXPECT_EQ(pos(d, 18, 33), "0012000000003459") << i;
        // Own number at ten digits with zeros on the left; banks 008 and 320 fill theirs on the
        // right.
        EXPECT_EQ(pos(d, 63, 72), QStringLiteral("000142001%1").arg(i)) << i;
        // The check digit is compared with the title's own calculation, which proves its place in
        // the record, not the arithmetic; the last line of the test rules out a blank.
        EXPECT_EQ(pos(d, 73, 73), c.Titulos.Items(i - 1).DigitoNossoNumero()) << i;
        EXPECT_EQ(pos(d, 77, 106), QStringLiteral("PROTESTAR  APOS 5 DIAS").leftJustified(30)) << i;
        EXPECT_EQ(pos(d, 107, 110), "0501") << i;
        EXPECT_EQ(pos(d, 148, 150), "09N") << i;   // whatever the title's kind and acceptance
        EXPECT_EQ(pos(d, 161, 218), QString(58, u'0')) << i;
        EXPECT_EQ(pos(d, 390, 394), "00001") << i;
    }
    EXPECT_EQ(l[3], QStringLiteral("9").leftJustified(394) + "000004");
    EXPECT_FALSE(l[1][72].isSpace());
}

TEST_F(Cnab400, Caixa_Retorno)
{
    TbolCobranca c;
    // The type comes from the three-digit code at 80: 021 gives toRetornoLiquidado although
    // detalhe left 02 at 109. The header's number stands at 390-394 with leading blanks.
    retorno(c, "104",
            {linha({{1, "02RETORNO01COBRANCA"}, {47, "TRANSPORTES LIRIO LTDA"}, {77, "104"}, {95, "010426"}, {390, "  123"}}),
             detalhe({{18, "0012"}, {22, "00000000345"}, {33, "9"}, {63, "0001420011"}, {80, "021"}, {107, "05"},
                      {153, "0000000123456"}, {294, "160426"}, {325, "COMERCIO ACAO LTDA"}}),
             detalhe({{80, "100"}}), kTrailer});
    EXPECT_EQ(c.NumeroArquivo, 123);
    ASSERT_EQ(c.Titulos.Count(), 2);
    const TbolTitulo &t = c.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
    // The code that chose the type is kept in MotivoRejeicaoComando, and OcorrenciaOriginal stays
    // empty, unlike bank 008, which stores its code there.
    EXPECT_EQ(t.MotivoRejeicaoComando, "021");
    EXPECT_TRUE(t.OcorrenciaOriginal.isEmpty());
    EXPECT_TRUE(t.DescricaoOcorrenciaOriginal.isEmpty());
    EXPECT_TRUE(t.DataOcorrencia.vazia());
    EXPECT_TRUE(t.DataRecebimento.vazia());   // read at 111-116, but the list's copy leaves it out
    EXPECT_EQ(t.DataCredito.paraQDate(), QDate(2026, 4, 16));
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "00000000345");
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, "9");
    EXPECT_EQ(t.NossoNumero, "0001420011");
    EXPECT_EQ(t.Carteira, "05");
    EXPECT_EQ(t.Sacado.Nome, QStringLiteral("COMERCIO ACAO LTDA").leftJustified(30));
    EXPECT_EQ(c.Titulos.Items(1).TipoOcorrencia, TTipoOcorrencia::toRetornoOutrasOcorrencias);
}

TEST_F(Cnab400, BicbancoEBanespa_Remessa)
{
    TbolCobranca c;
    prepara(c, "320", 2);
    // A five-digit code shows the alignment: blanks on the left up to ten characters, from 27 in
    // the header and from 18 in the details.
    c.Titulos.Items(0).Cedente.CodigoCedente = "12345";
    c.Titulos.Items(1).Cedente.CodigoCedente = "12345";
    c.Titulos.Items(1).NossoNumero = "123";
    const QStringList l = linhas(c, "320");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(pos(l[0], 27, 46), QStringLiteral("     12345").leftJustified(20));
    // 109-115 stays zeros although prepara sets file number 57; in a return, this bank's file
    // number is read from there.
    EXPECT_EQ(pos(l[0], 77, 115), "320BIC BANCO      01042601600BPI0000000");
    EXPECT_EQ(pos(l[1], 18, 27), "     12345");
    EXPECT_EQ(pos(l[2], 18, 27), "     12345");
    EXPECT_EQ(pos(l[2], 63, 70), "12300000");
    EXPECT_EQ(pos(l[2], 148, 150), "05A");   // a receipt
    EXPECT_EQ(pos(l[1], 392, 400), "009000002");
    EXPECT_EQ(l[3], QStringLiteral("9").leftJustified(394) + "000004");

    TbolCobranca b;
    prepara(b, "033", 1);
    const QStringList m = linhas(b, "033");
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(pos(m[0], 27, 46), QStringLiteral("0").leftJustified(20));
    EXPECT_EQ(pos(m[0], 77, 115), QStringLiteral("033BANESPA        01042601600BPI").leftJustified(39));
    // Bank 033 writes ten zeros where 320 writes the cedente's code, then agency and account
    // together: 345 are the last three characters of 1234 and 5, 000567 is the account and 9 its
    // digit.
    EXPECT_EQ(pos(m[1], 1, 37), "10211222333000144" "0000000000" "345000567" "9");
    EXPECT_EQ(pos(m[1], 38, 62), QStringLiteral("FAT1").leftJustified(25));
    EXPECT_EQ(pos(m[1], 63, 107), QString(12, u' ') + "1420011 " + QString(25, u' '));
    // From the portfolio on, bank 320's record but 392-394.
    TbolCobranca d;
    prepara(d, "320", 1);
    // The two banks' records share a body, so 320's serves as the expected value once its own code
    // at 140-142 is exchanged; 140 - 108 turns the position into an index within the piece.
    EXPECT_EQ(pos(m[1], 108, 391), pos(linhas(d, "320")[1], 108, 391).replace(140 - 108, 3, "033"));
    EXPECT_EQ(pos(m[1], 392, 400), "   000002");
}

TEST_F(Cnab400, BicbancoEBanespa_CodigosDaRemessa)
{
    // The two banks share most of the record but not the codes. A kind without a code is 99 at 320
    // and 07 at 033, where edOutros is 07 as well; toRemessaDispensarJuros is 11 at 320 and an
    // error at 033.
    struct Caso {
        const char *banco, *nome;
        std::function<void(TbolTitulo &)> muda;
        int inicio, fim;
        const char *esperado;
    } casos[] = {
        {"320", "dispensar juros", [](TbolTitulo &t) { t.TipoOcorrencia = TTipoOcorrencia::toRemessaDispensarJuros; }, 109, 110, "11"},
        {"320", "letra de câmbio", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edLetraCambio; }, 148, 149, "10"},
        {"320", "espécie sem código", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edCheque; }, 148, 149, "99"},
        {"033", "espécie sem código", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edRecibo; }, 148, 149, "07"},
        {"033", "outros", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edOutros; }, 148, 149, "07"},
        {"033", "protestar", [](TbolTitulo &t) { t.TipoOcorrencia = TTipoOcorrencia::toRemessaProtestar; }, 109, 110, "09"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(pos(detalheDe(k.banco, k.muda), k.inicio, k.fim), k.esperado) << k.banco << " " << k.nome;
    auto juros = [](TbolCobranca &c) { c.Titulos.Items(1).TipoOcorrencia = TTipoOcorrencia::toRemessaDispensarJuros; };
    EXPECT_EQ(recusa("033", juros), QString::fromUtf8("Ocorrência inválida em remessa - Nosso número: 1420012 / Seu número: FAT2"));
    EXPECT_EQ(recusa("320", [](TbolCobranca &c) { c.Titulos.Items(0).TipoOcorrencia = TTipoOcorrencia::toRemessaConcederDesconto; }),
              QString::fromUtf8("Ocorrência inválida em remessa - Nosso número: 1420011 / Seu número: FAT1"));
    EXPECT_EQ(recusa("320", [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("033"); }),
              QString::fromUtf8("Titulo não pertence ao banco 320 - BICBANCO"));
    EXPECT_EQ(recusa("033", [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("320"); }),
              QString::fromUtf8("Titulo não pertence ao banco 033 - BANESPA"));
    for (const char *banco : {"320", "033"}) {
        TbolCobranca c;
        prepara(c, banco, 1);
        c.LayoutArquivo = TLayoutArquivo::laCNAB240;
        c.NomeArquivo = pasta.filePath("outro.txt");
        EXPECT_FALSE(c.GerarRemessa()) << banco;
        EXPECT_FALSE(QFile::exists(c.NomeArquivo)) << banco;
    }
}

TEST_F(Cnab400, Bicbanco_Retorno)
{
    using O = TTipoOcorrencia;
    // Codes 06, 08 and 19 share a type, as do 09 and 10; 21 falls to toRetornoOutrasOcorrencias.
    // The order matters: later checks take the row for 06 as title 4 and the one for 21 as title
    // 18.
    const std::pair<const char *, O> casos[] = {
        {"02", O::toRetornoRegistroConfirmado}, {"03", O::toRetornoRegistroRecusado},
        {"04", O::toRetornoTransferenciaCarteiraEntrada}, {"05", O::toRetornoTransferenciaCarteiraBaixa},
        {"06", O::toRetornoLiquidado}, {"07", O::toRetornoLiquidadoPorConta}, {"08", O::toRetornoLiquidado},
        {"09", O::toRetornoBaixado}, {"10", O::toRetornoBaixado}, {"11", O::toRetornoTituloEmSer},
        {"12", O::toRetornoAbatimentoConcedido}, {"13", O::toRetornoAbatimentoCancelado},
        {"14", O::toRetornoVencimentoAlterado}, {"15", O::toRetornoLiquidadoEmCartorio},
        {"16", O::toRetornoRetiradoDeCartorio}, {"17", O::toRetornoEncaminhadoACartorio},
        {"18", O::toRetornoComandoRecusado}, {"19", O::toRetornoLiquidado}, {"21", O::toRetornoOutrasOcorrencias}};
    // The header is composed here because the number is read at 109-115, a range that cabecalho
    // leaves blank.
    QStringList l{linha({{1, "02RETORNO01COBRANCA"}, {47, "TRANSPORTES LIRIO LTDA"}, {77, "320"}, {95, "010426"}, {109, "    123"}})};
    for (const auto &[codigo, tipo] : casos)
        l << detalhe({{109, QLatin1String(codigo)}});
    l[5].replace(134, 2, "15");
    l[6].replace(134, 2, "09");
    l[5].replace(168, 5, "12347");
    l << kTrailer;
    TbolCobranca c;
    retorno(c, "320", l);
    EXPECT_EQ(c.NumeroArquivo, 123);
    ASSERT_EQ(c.Titulos.Count(), qsizetype(std::size(casos)));
    for (qsizetype i = 0; i < c.Titulos.Count(); ++i)
        EXPECT_EQ(c.Titulos.Items(i).TipoOcorrencia, casos[i].second) << casos[i].first;
    const TbolTitulo &t = c.Titulos.Items(4);
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal, QString::fromUtf8("06-LIQUIDAÇÃO NORMAL"));
    EXPECT_EQ(t.MotivoRejeicaoComando, "15");
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QString::fromUtf8("15-Erro digito nosso número"));
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, "7");
    EXPECT_EQ(t.DataCredito, t.DataOcorrencia);
    EXPECT_TRUE(t.Sacado.Nome.isEmpty());
    EXPECT_EQ(c.Titulos.Items(5).DescricaoMotivoRejeicaoComando, "");
    EXPECT_EQ(c.Titulos.Items(18).DescricaoOcorrenciaOriginal, "");

    // Records of 240 characters are recognised and set the layout, but no titles are read and no
    // error is raised, so a caller has to look at the count.
    QString c240(240, u' ');
    TbolCobranca d;
    EXPECT_EQ(recusaRetorno("320", {c240, c240, c240}, d), "(nenhum erro)");
    EXPECT_EQ(d.LayoutArquivo, TLayoutArquivo::laCNAB240);
    EXPECT_EQ(d.Titulos.Count(), 0);
}

TEST_F(Cnab400, Banespa_TodoRetornoRecusado)
{
    const QString m = QString::fromUtf8("Processamento de arquivo retorno não está disponível para o banco 033 - BANESPA");
    // The input makes no difference: an empty list, a 400-character return and 240-character
    // records all give the same refusal, even where another bank would complain about the lines.
    for (const QStringList &l : {QStringList{}, QStringList{cabecalho("033"), detalhe({}), kTrailer},
                                 QStringList{QString(240, u' '), QString(240, u' '), QString(240, u' ')}}) {
        TbolCobranca c;
        EXPECT_EQ(recusaRetorno("033", l, c), m);
    }
    TbolCobranca c;
    EXPECT_EQ(mensagemDoErro([&] { retorno(c, "033", {cabecalho("033"), detalhe({}), kTrailer}); }), m);
}

TEST_F(Cnab400, Rural_Remessa)
{
    TbolCobranca c;
    prepara(c, "453", 1);
    c.Titulos.Items(0).Cedente.DigitoCodigoCedente = "8";
    const QStringList l = linhas(c, "453");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(pos(l[0], 1, 46), "09REMESSA01COBRANCA       12340000005679      ");
    EXPECT_EQ(pos(l[0], 77, 115), "453BANCO RURAL S.A" + QString(15, u' ') + "CD0V01");
    const QString &d = l[1];
    // After the 1 come sixteen blanks in place of the cedente's registration number; 32-33 is the
    // protest term that the next test varies.
    EXPECT_EQ(pos(d, 1, 37), QString(17, u' ').replace(0, 1, "1") + "12340000005679" "0000" "2 ");
    // Own number, its check digit, then the cedente's code with its digit, 12345678, filled with
    // zeros to ten.
    EXPECT_EQ(pos(d, 63, 80), "1420011" + c.Titulos.Items(0).DigitoNossoNumero() + "0012345678");
    EXPECT_EQ(pos(d, 108, 110), "501");
    EXPECT_EQ(pos(d, 140, 150), "0000000 01N");
    EXPECT_EQ(pos(d, 350, 400), "SP1" + QString(42, u' ') + "000002");
}

TEST_F(Cnab400, Rural_CasosDaRemessa)
{
    // 32-33 counts months from the due date to the protest, two digits wide: 30 days still give
    // 00, 60 give 01, and ten years, 120 months, keep only 20. The kind depends on who issues the
    // slip: when the bank issues or reissues it the code goes up by 20, from 01 to 21 and from 09
    // to 29.
    struct Caso {
        const char *nome;
        std::function<void(TbolTitulo &)> muda;
        int inicio, fim;
        const char *esperado;
    } casos[] = {
        {"protesto 60 dias depois", [](TbolTitulo &t) { t.DataProtesto = depois(60); }, 32, 33, "01"},
        {"protesto no vencimento", [](TbolTitulo &t) { t.DataProtesto = t.DataVencimento; }, 32, 33, "00"},
        {"sem protesto", [](TbolTitulo &t) { t.DataProtesto = Data(); }, 32, 33, "00"},
        {"protesto 30 dias depois", [](TbolTitulo &t) { t.DataProtesto = depois(30); }, 32, 33, "00"},
        {"protesto dez anos depois", [](TbolTitulo &t) { t.DataProtesto = depois(3653); }, 32, 33, "20"},
        {"duplicata, cliente emite", [](TbolTitulo &t) { t.EmissaoBoleto = TEmissaoBoleto::ebClienteEmite; }, 148, 149, "01"},
        {"duplicata, banco emite", [](TbolTitulo &t) { t.EmissaoBoleto = TEmissaoBoleto::ebBancoEmite; }, 148, 149, "21"},
        {"fatura, cliente emite", [](TbolTitulo &t) { t.EspecieDocumento = TEspecieDocumento::edFatura; }, 148, 149, "09"},
        {"fatura, banco reemite",
         [](TbolTitulo &t) {
             t.EspecieDocumento = TEspecieDocumento::edFatura;
             t.EmissaoBoleto = TEmissaoBoleto::ebBancoReemite;
         },
         148, 149, "29"},
        {"alterar nome e endereço", [](TbolTitulo &t) { t.TipoOcorrencia = TTipoOcorrencia::toRemessaAlterarNomeEnderecoSacado; },
         109, 110, "31"},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(pos(detalheDe("453", k.muda), k.inicio, k.fim), k.esperado) << k.nome;
    EXPECT_EQ(recusa("453", [](TbolCobranca &c) { c.Titulos.Items(1).TipoOcorrencia = TTipoOcorrencia::toRemessaConcederDesconto; }),
              QString::fromUtf8("Ocorrência inválida em remessa - Nosso número: 1420012 / Seu número: FAT2"));
    EXPECT_EQ(recusa("453", [](TbolCobranca &c) { c.LayoutArquivo = TLayoutArquivo::laCNAB240; }),
              QString::fromUtf8("Só está disponível a remessa no layout CNAB400 para o banco 453 - Banco RURAL S.A"));
}

TEST_F(Cnab400, Rural_Retorno)
{
    // 61 flags fill 334-394, one per reason, and the index is the reason's number less one: flags3
    // sets reasons 3 and 11, flags24 sets 24 and 31. Two are set each time to show that the first
    // alone decides the text.
    QString flags3(61, u'0'), flags24(61, u'0');
    flags3[2] = u'1';
    flags3[10] = u'1';
    flags24[23] = u'1';
    flags24[30] = u'1';
    TbolCobranca c;
    // Where 296-301 should be an empty date it is written out in full, because detalhe's zeros at
    // 294-299 cover just its first four characters and would leave two blanks at the end.
    retorno(c, "453",
            {linha({{1, "02RETORNO01COBRANCA"}, {47, "TRANSPORTES LIRIO LTDA"}, {77, "453"}, {95, "010426"}, {390, "  321"}}),
             detalhe({{18, "1234"}, {22, "000000567"}, {31, "9"}, {63, "1420011"}, {109, "03"}, {117, "DOC1"},
                      {147, "300426"}, {174, "22"}, {296, "160426"}, {334, flags3}}),
             detalhe({{109, "06"}, {174, "  "}, {296, "000000"}, {334, flags24}}),
             detalhe({{109, "99"}, {174, "08"}, {296, "000000"}}), kTrailer});
    EXPECT_EQ(c.NumeroArquivo, 321);
    ASSERT_EQ(c.Titulos.Count(), 3);
    const TbolTitulo &t = c.Titulos.Items(0);
    EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRetornoRegistroRecusado);
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal, "03 - REGISTRO REJEITADO");
    // The whole flag string is kept, both flags included; only the description is reduced to the
    // first.
    EXPECT_EQ(t.MotivoRejeicaoComando, flags3);
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QString::fromUtf8("CÓDIGO MOEDA / MORA INCONSISTENTES"));
    EXPECT_EQ(t.EspecieDocumento, TEspecieDocumento::edDuplicataServico);
    // For this bank SeuNumero is read at 25-49, which overlaps the account at 22-30 and its digit
    // at 31. The expected value is therefore cut from a record with the same account fields:
    // 000567, 9 and blanks.
    EXPECT_EQ(t.SeuNumero, pos(detalhe({{18, "1234"}, {22, "000000567"}, {31, "9"}}), 25, 49));
    EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, "000000567");
    EXPECT_EQ(t.Cedente.CodigoCedente, "000000567");
    EXPECT_EQ(t.Cedente.DigitoCodigoCedente, "9");
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("DOC1").leftJustified(15));
    EXPECT_EQ(t.DataVencimento.paraQDate(), QDate(2026, 4, 30));
    EXPECT_EQ(t.DataCredito.paraQDate(), QDate(2026, 4, 16));
    const TbolTitulo &u = c.Titulos.Items(1);
    EXPECT_EQ(u.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(u.EspecieDocumento, TEspecieDocumento::edOutros);
    EXPECT_EQ(u.DescricaoMotivoRejeicaoComando, "");   // the first flag at 24 has no text
    EXPECT_EQ(c.Titulos.Items(2).DescricaoOcorrenciaOriginal,
              QString::fromUtf8("ALTERAÇÕES  ESPECÍFICAS DA  AG.BANCÁRIA - NÃO CONSIDERAR"));
    EXPECT_EQ(c.Titulos.Items(2).EspecieDocumento, TEspecieDocumento::edParcelaConsorcio);
    EXPECT_EQ(c.Titulos.Items(2).DescricaoMotivoRejeicaoComando, "");   // blanks: no flag

    TbolCobranca d;
    EXPECT_EQ(recusaRetorno("453", {QString(240, u' '), QString(240, u' ')}, d), "(nenhum erro)");
    EXPECT_EQ(d.LayoutArquivo, TLayoutArquivo::laCNAB240);
    EXPECT_EQ(d.Titulos.Count(), 0);
    TbolCobranca e;
    EXPECT_NE(recusaRetorno("453", {cabecalho("453"), detalhe({{174, "X2"}}), kTrailer}, e), "(nenhum erro)");
}

TEST_F(Cnab400, CitibankEBmc_Remessa)
{
    QStringList l[2];
    const char *bancos[] = {"745", "394"};
    for (int b = 0; b < 2; ++b) {
        TbolCobranca c;
        prepara(c, bancos[b], 3);
        // A fraction of a cent here and amounts with cents below show how the total in bank 394's
        // trailer is cut.
        c.Titulos.Items(0).ValorDocumento = Dinheiro::deDezMilesimos(100040);   // 10.004
        c.Titulos.Items(1).ValorDocumento = Dinheiro::deCentavos(2050);
        c.Titulos.Items(2).ValorDocumento = Dinheiro::deCentavos(50);
        c.Titulos.Items(0).NossoNumero = "1234567";
        c.Titulos.Items(1).TipoOcorrencia = TTipoOcorrencia::toRemessaBaixar;
        l[b] = linhas(c, bancos[b]);
        ASSERT_EQ(l[b].size(), 5) << bancos[b];
    }
    // Beside the bank's own number, the headers differ at 80-94 and 109-114 only.
    auto semDiferencas = [](QString h) { return h.replace(76, 18, QString(18, u'-')).replace(108, 6, "------"); };
    EXPECT_EQ(semDiferencas(l[0][0]), semDiferencas(l[1][0]));
    EXPECT_EQ(pos(l[0][0], 80, 114), QStringLiteral("CITIBANK").leftJustified(15) + "01042601600BPI      ");
    EXPECT_EQ(pos(l[1][0], 80, 114), QStringLiteral("BMC").leftJustified(15) + "01042601600BPI000057");
    EXPECT_EQ(pos(l[0][1], 18, 37), QStringLiteral("1234567").leftJustified(20));
    // Bank 745 puts two zeros before the number, fills it with zeros to twelve and continues with
    // zeros; bank 394 fills it to fourteen and continues with blanks.
    EXPECT_EQ(pos(l[0][1], 63, 107), "00" "123456700000" + QString(31, u'0'));
    EXPECT_EQ(pos(l[1][1], 63, 107), "12345670000000" + QString(31, u' '));
    // toRemessaBaixar comes out as 00 at 745, while 394 sends 02.
    EXPECT_EQ(pos(l[0][2], 109, 110), "00");
    EXPECT_EQ(pos(l[1][2], 109, 110), "02");
    EXPECT_EQ(pos(l[0][2], 148, 149), "00");   // a receipt has no code
    EXPECT_EQ(pos(l[0][1], 392, 400), "009000002");
    EXPECT_EQ(pos(l[1][1], 392, 400), "  9000002");
    EXPECT_EQ(l[0][4], QStringLiteral("9").leftJustified(394) + "000005");
    // 10.004 + 20.50 + 0.50 is 31.004: 31 whole reais.
    EXPECT_EQ(l[1][4], "91" "00000003" "0000000000031" + QString(368, u' ') + "057" "000005");
    for (const char *banco : {"745", "394"}) {
        TbolCobranca c;
        prepara(c, banco, 1);
        c.LayoutArquivo = TLayoutArquivo::laCNAB240;
        c.NomeArquivo = pasta.filePath("outro.txt");
        EXPECT_FALSE(c.GerarRemessa()) << banco;
        EXPECT_FALSE(QFile::exists(c.NomeArquivo)) << banco;
    }
    EXPECT_EQ(recusa("394", [](TbolCobranca &c) { c.Titulos.Items(1).Cedente.ContaBancaria.Banco.setCodigo("745"); }),
              QString::fromUtf8("Titulo não pertence ao banco 394 - BMC"));
}

TEST_F(Cnab400, CitibankEBmc_Retorno)
{
    // The reasons are two-digit codes packed side by side: 24 and 26, then blanks up to twenty
    // characters, which add no text.
    const QString motivo745 = QStringLiteral("2426").leftJustified(20);
    TbolCobranca c;
    // The letters at 280 would not convert to an amount, which shows that 745 does not read the
    // field that bank 008 takes as ValorOutrosCreditos.
    retorno(c, "745",
            {cabecalho("745"),
             detalhe({{63, "00123456700000"}, {109, "06"}, {169, "12345"}, {280, "XXXXXXXXXXXXX"}, {302, motivo745}}),
             detalhe({{109, "21"}}), kTrailer});
    EXPECT_EQ(c.NumeroArquivo, 0);   // this bank's header carries none
    ASSERT_EQ(c.Titulos.Count(), 2);
    const TbolTitulo &t = c.Titulos.Items(0);
    // The two leading zeros at 63-64 are skipped; the number starts at 65.
    EXPECT_EQ(t.NossoNumero, "123456700000");
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "12345");
    // All five characters at 169-173 are the agency here, so no digit is left for the account;
    // bank 394 splits the same field into 1234 and 7.
    EXPECT_TRUE(t.Cedente.ContaBancaria.DigitoConta.isEmpty());
    EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRetornoDadosAlterados);
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal, QString::fromUtf8("06-LIQUIDAÇÃO/PAGAMENTO"));
    EXPECT_EQ(t.MotivoRejeicaoComando, motivo745);
    // Each text is followed by a blank, the last one too, so the trailing space is part of the
    // value.
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              QString::fromUtf8("24-Código de carteira inválido (pos 108) 26-Seu número inválido (pos 111) "));
    EXPECT_EQ(t.ValorOutrosCreditos, Dinheiro());   // not read for this bank
    EXPECT_EQ(c.Titulos.Items(1).TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado);
    EXPECT_EQ(c.Titulos.Items(1).DescricaoMotivoRejeicaoComando, "");

    TbolCobranca e;
    // The second pair, X1, is not a number, and an error comes out instead of the pair being
    // skipped.
    EXPECT_NE(recusaRetorno("745", {cabecalho("745"), detalhe({{302, "24X1"}}), kTrailer}, e), "(nenhum erro)");

    // Bank 394's reasons are free text, copied unchanged into both the reason and its description,
    // with the blanks up to fifty.
    const QString motivo394 = QStringLiteral("A1 B2 qualquer texto").leftJustified(50);
    TbolCobranca d;
    retorno(d, "394",
            {linha({{1, "02RETORNO01COBRANCA"}, {47, "TRANSPORTES LIRIO LTDA"}, {77, "394"}, {95, "010426"}, {109, "   321"}}),
             detalhe({{63, "12345670000000"}, {109, "49"}, {169, "12347"}, {280, "           12"}, {302, motivo394}}),
             detalhe({{109, "47"}}), detalhe({{109, "02"}}), kTrailer});
    EXPECT_EQ(d.NumeroArquivo, 321);
    ASSERT_EQ(d.Titulos.Count(), 3);
    const TbolTitulo &u = d.Titulos.Items(0);
    EXPECT_EQ(u.NossoNumero, "12345670000000");
    EXPECT_EQ(u.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(u.Cedente.ContaBancaria.DigitoConta, "7");
    EXPECT_EQ(u.ValorOutrosCreditos, Dinheiro::deCentavos(12));
    EXPECT_EQ(u.DescricaoOcorrenciaOriginal, "47-Pedido de baixa acatado");
    EXPECT_EQ(u.MotivoRejeicaoComando, motivo394);
    EXPECT_EQ(u.DescricaoMotivoRejeicaoComando, motivo394);
    EXPECT_EQ(d.Titulos.Items(1).DescricaoOcorrenciaOriginal, "");
    EXPECT_EQ(d.Titulos.Items(2).DescricaoOcorrenciaOriginal, "02-Entrada confirmada");
    EXPECT_EQ(d.Titulos.Items(2).TipoOcorrencia, TTipoOcorrencia::toRetornoBaixado);

    for (const char *banco : {"745", "394"}) {
        TbolCobranca f;
        EXPECT_EQ(recusaRetorno(banco, {QString(240, u' ')}, f), "(nenhum erro)") << banco;
        EXPECT_EQ(f.LayoutArquivo, TLayoutArquivo::laCNAB240) << banco;
        // `f` already carries laCNAB240 from the call above; the length is judged from the lines,
        // so 399 characters still fail.
        EXPECT_EQ(recusaRetorno(banco, {QString(399, u' ')}, f), "Tamanho de registro inválido: 399") << banco;
    }
}
