// The CNAB 240 returns of banks 104, 041, 748 and 008, through the engine's operations.
#include "collection/banks/Arquivos240.h"
#include "collection/banks/Bancos.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/tests/CopiaCnab.h"
#include "collection/engine/tests/MensagemDoErro.h"
#include "platform/text/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

// 240 blanks with each text laid from its 1-based position.
QString linha(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(240, u' ');
    // Texts are laid in the order given, so a later one overwrites an earlier one where they
    // overlap. segmentoT depends on this for bank 748. A text running past 240 would lengthen the
    // line, so callers must keep within it.
    for (const auto &[inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    return l;
}

// Where each bank keeps what the tests fill; 0: the bank has no such field.
struct Banco {
    // The tables below fill this struct by position. A field added or moved here must be moved in
    // all four of them, or numbers land in the wrong field without a compile error.
    const char *codigo, *nome;
    // file header
    int tipoCedente, documentoCedente, larguraDocumentoCedente, agencia, conta, larguraConta;
    bool dadosNoHeader;   // date and number in the file header (008), else in the batch header
    // segment T
    int nossoNumero, larguraNossoNumero, seuNumero, larguraSeuNumero, vencimento, valor, tipoSacado, sacado,
        larguraSacado, nomeSacado, despesa, motivo;
};

const Banco kCaixa{"104", "Caixa Econ. Federal", 18, 19, 14, 53, 59, 12, false, 47, 10, 59, 11, 74, 82, 133, 134, 15, 149, 199, 214};
const Banco kBanrisul{"041", "BANRISUL", 18, 19, 14, 53, 59, 12, false, 47, 10, 59, 11, 74, 82, 133, 135, 14, 149, 199, 214};
const Banco kSicredi{"748", "SICREDI", 18, 19, 14, 53, 59, 12, false, 38, 11, 106, 25, 0, 82, 18, 19, 15, 74, 199, 214};
const Banco kSantander{"008", "Banco Santander", 17, 18, 15, 33, 38, 9, true, 41, 13, 55, 15, 70, 78, 128, 129, 15, 144, 194, 209};
// Pointers to the tables themselves: the tests tell banks apart by address, as in b == &kSicredi,
// so a copy of a table would match none.
const Banco *const kBancos[] = {&kCaixa, &kBanrisul, &kSicredi, &kSantander};

// Fills with zeros on the left but never cuts: digitos(10, 14200121) is 0014200121, and a longer
// value would run over its width. The 64-bit type is needed for the payee's 14-digit document.
QString digitos(int largura, qint64 valor) { return QStringLiteral("%1").arg(valor, largura, 10, QChar(u'0')); }

// The defaults give a valid return header. The refusal tests change one argument each: the bank
// code, the record type at position 8 or the file kind at 143.
QString cabecalho(const Banco &b, const char *codigo = nullptr, QChar registro = u'0', QChar arquivo = u'2')
{
    QString h = linha({{1, QLatin1String(codigo ? codigo : b.codigo)},
                       {8, QString(registro)},
                       {b.tipoCedente, "2"},
                       {b.documentoCedente, digitos(b.larguraDocumentoCedente, 11222333000144)},
                       {b.agencia, "01234"},
                       {b.conta, digitos(b.larguraConta, 567)},
                       {73, "TRANSPORTES LIRIO LTDA"},
                       {143, QString(arquivo)}});
    // replace counts from 0, unlike linha: index 143 is position 144 for the date and 157 is 158
    // for the file number. In the other branch, 32 is position 33.
    if (b.dadosNoHeader)
        h.replace(143, 8, "01042026").replace(157, 6, "000057");
    else
        h.replace(32, 15, "000001234567890");
    return h;
}

QString lote(const Banco &b, const char *servico = "T01")
{
    // Bank 008 has its date and number in the file header, so its batch header gets only the
    // service. The others take both from positions 184 and 192.
    return b.dadosNoHeader ? linha({{9, servico}}) : linha({{9, servico}, {184, "00000057"}, {192, "01042026"}});
}

QString segmentoT(const Banco &b, const char *ocorrencia, const char *motivo = "08", const char *vencimento = "30042026")
{
    // The name goes in before the amount on purpose. For bank 748 the name starts at 74 and the
    // amount at 82, so the amount must win the overlap or it could not be read.
    QString t = linha({{14, "T"},
                       {16, ocorrencia},
                       {b.nossoNumero, digitos(b.larguraNossoNumero, 14200121)},
                       {b.seuNumero, "FAT12341"},
                       {b.nomeSacado, "JOSE DA SILVA"},
                       {b.valor, digitos(15, 123456)},
                       {b.tipoSacado, "1"},
                       {b.sacado, digitos(b.larguraSacado, 12345678901)},
                       {b.despesa, digitos(15, 250)},
                       {b.motivo, motivo}});
    // Bank 748 has 0 here, which would become index -1, so its segment gets no due date at all.
    if (b.vencimento)
        t.replace(b.vencimento - 1, 8, vencimento);
    // Index 53 is position 54, right after the 13 digits that start at 41. The reader returns this
    // digit as Carteira.
    if (&b == &kSantander)
        t.replace(53, 1, "5");
    return t;
}

QString segmentoU(const char *credito = "05052026")
{
    // Each amount is different, so two swapped fields cannot pass: 41 interest, 1000 discount, 500
    // abatement, 123 IOF. The one at 108 is blank on the left and the one at 123 fully blank,
    // which must read as 77 cents and as zero.
    return linha({{14, "U"},
                  {18, digitos(15, 41)},
                  {33, digitos(15, 1000)},
                  {48, digitos(15, 500)},
                  {63, digitos(15, 123)},
                  {108, "          00077"},
                  {123, "               "},
                  {138, "04052026"},
                  {146, credito}});
}

QStringList retorno(const Banco &b, const QStringList &detalhes)
{
    // Even without details this gives four lines, the least that bank 041 accepts as a return that
    // is not empty.
    return QStringList{cabecalho(b), lote(b)} + detalhes + QStringList{linha({{8, "5"}}), linha({{8, "9"}})};
}

class RetornoCnab240 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registraBancos(); }
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // Read through the engine from a file as the bank sends it.
    void le(TbolCobranca &c, const Banco &b, const QStringList &linhas)
    {
        c.NomeArquivo = pasta.filePath("retorno.ret");
        QFile f(c.NomeArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes are written in the bank's code page, with a line break after the last record
        // too.
        f.write(cv::text::toWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        // Closed before the engine opens the same path, so that buffered bytes are on disk when it
        // reads.
        f.close();
        copiaParaConferencia(c.NomeArquivo, QLatin1String(b.codigo), 240, "retorno");
        // A failure here leaves only this helper, not the test that called it. Callers therefore
        // check the number of titles before they index the list.
        ASSERT_TRUE(c.LerRetorno());
    }

    QTemporaryDir pasta;
};

}  // namespace

TEST_F(RetornoCnab240, SegmentosTEUDaoUmTituloComTodosOsCampos)
{
    for (const Banco *b : kBancos) {
        TbolCobranca c;
        le(c, *b, retorno(*b, {segmentoT(*b, "06", "03"), segmentoU()}));
        // The collection was given no layout: the value comes from the file that was read.
        EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laCNAB240);
        EXPECT_EQ(c.NumeroArquivo, 57) << b->codigo;
        EXPECT_EQ(c.DataArquivo.paraQDate(), QDate(2026, 4, 1)) << b->codigo;
        ASSERT_EQ(c.Titulos.Count(), 1) << b->codigo;
        const TbolTitulo &t = c.Titulos.Items(0);
        EXPECT_EQ(t.TipoOcorrencia, TTipoOcorrencia::toRetornoLiquidado) << b->codigo;
        // The zeros on the left are kept, so the width shows which positions were read: ten digits
        // for 104 and 041, eleven for 748 and thirteen for 008.
        EXPECT_EQ(t.NossoNumero, digitos(b->larguraNossoNumero, 14200121)) << b->codigo;
        EXPECT_EQ(t.SeuNumero.trimmed(), "FAT12341") << b->codigo;
        // Bank 748 has no due date in this segment, so an empty date is expected there.
        EXPECT_EQ(t.DataVencimento.paraQDate(), b->vencimento ? QDate(2026, 4, 30) : QDate()) << b->codigo;
        EXPECT_EQ(t.ValorDocumento, Dinheiro::deCentavos(123456)) << b->codigo;
        EXPECT_EQ(t.Sacado.TipoInscricao, TTipoInscricao::tiPessoaFisica) << b->codigo;
        EXPECT_EQ(t.Sacado.NumeroCPFCGC, digitos(b->larguraSacado, 12345678901)) << b->codigo;
        // Bank 748's name (74-103) holds the value (82-96) as its table reads them.
        const QString nomeLido = segmentoT(*b, "06", "03").mid(b->nomeSacado - 1, b == &kSicredi ? 30 : 40).trimmed();
        // For bank 748 the name read is JOSE DA 000000000123456: the first eight characters of the
        // name, then the whole amount laid over the rest.
        EXPECT_EQ(t.Sacado.Nome, nomeLido) << b->codigo;
        if (b != &kSicredi)
            EXPECT_EQ(nomeLido, "JOSE DA SILVA");
        EXPECT_EQ(t.ValorDespesaCobranca, Dinheiro::deCentavos(250)) << b->codigo;
        EXPECT_EQ(t.ValorMoraJuros, Dinheiro::deCentavos(41)) << b->codigo;
        EXPECT_EQ(t.ValorDesconto, Dinheiro::deCentavos(1000)) << b->codigo;
        EXPECT_EQ(t.ValorAbatimento, Dinheiro::deCentavos(500)) << b->codigo;
        EXPECT_EQ(t.ValorIOF, Dinheiro::deCentavos(123)) << b->codigo;
        EXPECT_EQ(t.ValorOutrasDespesas, Dinheiro::deCentavos(77)) << b->codigo;
        EXPECT_EQ(t.ValorOutrosCreditos, Dinheiro()) << b->codigo;
        EXPECT_EQ(t.DataCredito.paraQDate(), QDate(2026, 5, 5)) << b->codigo;
        // Bank 104 reads the date as DataRecebimento, which the list's copy does not carry.
        EXPECT_EQ(t.DataOcorrencia.paraQDate(), b == &kCaixa ? QDate() : QDate(2026, 5, 4)) << b->codigo;
        EXPECT_TRUE(t.DataRecebimento.vazia()) << b->codigo;
        // The payee of the file header.
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), QLatin1String(b->codigo));
        EXPECT_EQ(t.Cedente.TipoInscricao, TTipoInscricao::tiPessoaJuridica) << b->codigo;
        EXPECT_EQ(t.Cedente.Nome, "TRANSPORTES LIRIO LTDA") << b->codigo;
        EXPECT_EQ(t.Cedente.NumeroCPFCGC, digitos(b->larguraDocumentoCedente, 11222333000144)) << b->codigo;
        EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, digitos(b->larguraConta, 567)) << b->codigo;
        // The header has 01234 for all banks, but 008 reads four characters of it.
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, b == &kSantander ? "0123" : "01234") << b->codigo;
        // What differs between the banks.
        if (b == &kCaixa || b == &kSicredi) {
            // These two banks keep the reason field in its full width of ten, blanks included, and
            // give no description for it.
            EXPECT_EQ(t.MotivoRejeicaoComando, QStringLiteral("03").leftJustified(10)) << b->codigo;
            EXPECT_TRUE(t.DescricaoMotivoRejeicaoComando.isEmpty()) << b->codigo;
            EXPECT_TRUE(t.OcorrenciaOriginal.isEmpty()) << b->codigo;
            EXPECT_EQ(t.Cedente.CodigoCedente.size(), 16) << b->codigo;
        }
        if (b == &kBanrisul) {
            EXPECT_EQ(t.OcorrenciaOriginal, "06");
            // The segment does carry reason 03, but occurrence 06 is not a rejection, so the
            // reason is dropped.
            EXPECT_TRUE(t.MotivoRejeicaoComando.isEmpty());   // reasons of rejections only
            EXPECT_EQ(t.Cedente.CodigoCedente, "000001234567890");
        }
        if (b == &kSantander) {
            EXPECT_EQ(t.OcorrenciaOriginal, "06");
            EXPECT_EQ(t.DescricaoOcorrenciaOriginal, QString::fromUtf8("06-Liquidação"));
            EXPECT_EQ(t.MotivoRejeicaoComando, "03");
            // The text depends on the occurrence as well as on the reason: 03 is looked up here
            // among the reasons for liquidation.
            EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QString::fromUtf8("03-No próprio banco"));
            EXPECT_EQ(t.Carteira, "5");
        }
        // The engine's listing shows the title.
        const QString listagem = c.GerarRelatorio().join(u'\n');
        EXPECT_TRUE(listagem.contains("TRANSPORTES LIRIO LTDA")) << b->codigo;
    }
}

TEST_F(RetornoCnab240, GruposIncompletosEOutrasLinhas)
{
    for (const Banco *b : kBancos) {
        // A segment the readers take nothing from. Placed between a T and a U, it ends the group,
        // so the two no longer make one title.
        const QString segmentoR = linha({{14, "R"}, {16, "06"}});
        // A second batch header in the middle of the file must give no title and must not stop the
        // reading.
        const QString segundoLote = linha({{4, "0002"}, {8, "1"}, {9, "T01"}});
        const QString trailerDoLote = linha({{8, "5"}});
        TbolCobranca c;
        le(c, *b,
           retorno(*b, {segmentoT(*b, "02"), segmentoR, segmentoU(), segmentoR, segundoLote, segmentoT(*b, "09"),
                        segmentoU(), trailerDoLote, segmentoT(*b, "99")}));
        // The first T is cut off from its U by segment R, which makes two titles. The pair of the
        // second batch makes the third, and the T after the batch trailer the fourth.
        ASSERT_EQ(c.Titulos.Count(), 4) << b->codigo;
        // T alone, U alone, T + U, T alone before the trailers.
        EXPECT_EQ(c.Titulos.Items(0).TipoOcorrencia, TTipoOcorrencia::toRetornoRegistroConfirmado) << b->codigo;
        // The interest of the U after segment R must not reach this title.
        EXPECT_TRUE(c.Titulos.Items(0).ValorMoraJuros.ehZero()) << b->codigo;
        EXPECT_TRUE(c.Titulos.Items(0).DataCredito.vazia()) << b->codigo;
        const TbolTitulo &soU = c.Titulos.Items(1);
        EXPECT_EQ(soU.ValorMoraJuros, Dinheiro::deCentavos(41)) << b->codigo;
        EXPECT_TRUE(soU.NossoNumero.isEmpty()) << b->codigo;
        // Only bank 008 gives a U alone its payee.
        EXPECT_EQ(soU.Cedente.Nome, b == &kSantander ? "TRANSPORTES LIRIO LTDA" : "") << b->codigo;
        EXPECT_EQ(c.Titulos.Items(2).TipoOcorrencia, TTipoOcorrencia::toRetornoBaixado) << b->codigo;
        EXPECT_EQ(c.Titulos.Items(2).ValorIOF, Dinheiro::deCentavos(123)) << b->codigo;
        EXPECT_EQ(c.Titulos.Items(3).TipoOcorrencia, TTipoOcorrencia::toRetornoOutrasOcorrencias) << b->codigo;

        TbolCobranca vazio;
        le(vazio, *b, retorno(*b, {}));
        // Headers and trailers without details are a valid return with no titles. Only too few
        // lines count as an empty one.
        EXPECT_EQ(vazio.Titulos.Count(), 0) << b->codigo;
    }
}

TEST_F(RetornoCnab240, TabelasDeOcorrencia)
{
    struct Caso {
        const char *codigo;
        // One code can mean different things: 17 is a plain liquidation for 104, 041 and 748, but
        // a liquidation without registration for 008. A code outside a bank's table becomes
        // toRetornoOutrasOcorrencias, as 45 does for 008.
        TTipoOcorrencia comum, santander;
    } casos[] = {
        {"02", TTipoOcorrencia::toRetornoRegistroConfirmado, TTipoOcorrencia::toRetornoRegistroConfirmado},
        {"06", TTipoOcorrencia::toRetornoLiquidado, TTipoOcorrencia::toRetornoLiquidado},
        {"17", TTipoOcorrencia::toRetornoLiquidado, TTipoOcorrencia::toRetornoLiquidadoSemRegistro},
        {"25", TTipoOcorrencia::toRetornoProtestado, TTipoOcorrencia::toRetornoProtestadoEBaixado},
        {"26", TTipoOcorrencia::toRetornoComandoRecusado, TTipoOcorrencia::toRetornoRegistroRecusado},
        {"30", TTipoOcorrencia::toRetornoRegistroRecusado, TTipoOcorrencia::toRetornoAlteracaoDadosRejeita},
        {"45", TTipoOcorrencia::toRetornoDadosAlterados, TTipoOcorrencia::toRetornoOutrasOcorrencias},
        {"99", TTipoOcorrencia::toRetornoOutrasOcorrencias, TTipoOcorrencia::toRetornoOutrasOcorrencias},
    };
    for (const Banco *b : kBancos) {
        // Segments T alone, one after the other: each new T closes the one before it, so eight
        // lines give eight titles in the same order.
        QStringList detalhes;
        for (const Caso &k : casos)
            detalhes << segmentoT(*b, k.codigo, "08");
        TbolCobranca c;
        le(c, *b, retorno(*b, detalhes));
        // Fatal, because the loop below indexes the list by the table's size.
        ASSERT_EQ(c.Titulos.Count(), qsizetype(std::size(casos))) << b->codigo;
        for (size_t i = 0; i < std::size(casos); ++i)
            EXPECT_EQ(c.Titulos.Items(qsizetype(i)).TipoOcorrencia, b == &kSantander ? casos[i].santander : casos[i].comum)
                << b->codigo << " " << casos[i].codigo;
    }
}

TEST_F(RetornoCnab240, MotivosDoBanrisulEDoSantander)
{
    struct Caso {
        const Banco *banco;
        // Bank 041 puts code and text together in the reason and leaves the description empty.
        // Bank 008 keeps the bare code and puts the text in the description. A code it has no text
        // for, such as 99, stays without one, and after occurrence 02 both are empty.
        const char *ocorrencia, *motivo, *motivoLido, *descricao;
    } casos[] = {
        {&kBanrisul, "03", "08", "08 - Nosso numero invalido", ""},
        {&kBanrisul, "03", "04", "04 - Outros motivos", ""},
        {&kBanrisul, "26", "81", "81 - Literal 'REMESSA-TESTE' valida somente para fase de testes", ""},
        {&kBanrisul, "02", "08", "", ""},
        {&kSantander, "26", "08", "08", "08-Nosso número inválido"},
        {&kSantander, "28", "04", "04", "04-Tarifa de protesto"},
        {&kSantander, "09", "13", "13", "13-Decurso prazo - Banco"},
        {&kSantander, "03", "00", "00", ""},
        {&kSantander, "03", "  ", "", ""},
        {&kSantander, "03", "99", "99", ""},
        {&kSantander, "02", "08", "", ""},
    };
    for (const Caso &k : casos) {
        TbolCobranca c;
        le(c, *k.banco, retorno(*k.banco, {segmentoT(*k.banco, k.ocorrencia, k.motivo), segmentoU()}));
        ASSERT_EQ(c.Titulos.Count(), 1);
        const TbolTitulo &t = c.Titulos.Items(0);
        EXPECT_EQ(t.MotivoRejeicaoComando, QString::fromUtf8(k.motivoLido)) << k.ocorrencia << "/" << k.motivo;
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, QString::fromUtf8(k.descricao)) << k.ocorrencia << "/" << k.motivo;
    }
    EXPECT_EQ(verificaMotivoRejeicaoComando008("11", "05", TLayoutArquivo::laCNAB240), "05-Outros motivos");
    // The texts belong to the 240 layout: the same pair that gives one there gives nothing for
    // 400.
    EXPECT_EQ(verificaMotivoRejeicaoComando008("03", "08", TLayoutArquivo::laCNAB400), "");
    EXPECT_EQ(verificaOcorrenciaOriginal008("06", TLayoutArquivo::laCNAB400), "");
    // Codes without an entry, such as 00 and 31, give an empty text and no error.
    EXPECT_EQ(verificaOcorrenciaOriginal008("00", TLayoutArquivo::laCNAB240), "");
    EXPECT_EQ(verificaOcorrenciaOriginal008("31", TLayoutArquivo::laCNAB240), "");
    EXPECT_EQ(verificaOcorrenciaOriginal008("25", TLayoutArquivo::laCNAB240),
              QString::fromUtf8("25-Protestado e baixado (baixa por ter sido protestado"));
}

TEST_F(RetornoCnab240, DatasVaziasECreditoDoSantander)
{
    // Banks fill an absent date with zeros or with blanks, and both must read as empty. The due
    // date is tried with zeros only.
    for (const Banco *b : kBancos)
        for (const char *credito : {"00000000", "        "}) {
            TbolCobranca c;
            le(c, *b, retorno(*b, {segmentoT(*b, "06", "03", "00000000"), segmentoU(credito)}));
            ASSERT_EQ(c.Titulos.Count(), 1);
            EXPECT_TRUE(c.Titulos.Items(0).DataCredito.vazia()) << b->codigo;
            EXPECT_TRUE(c.Titulos.Items(0).DataVencimento.vazia()) << b->codigo;
        }
    // Bank 008 takes the credit date of liquidations only.
    TbolCobranca c;
    // Both U segments carry the same credit date, so the difference between the two titles comes
    // only from the occurrence of their T.
    le(c, kSantander, retorno(kSantander, {segmentoT(kSantander, "02"), segmentoU(), segmentoT(kSantander, "06"), segmentoU()}));
    ASSERT_EQ(c.Titulos.Count(), 2);
    EXPECT_TRUE(c.Titulos.Items(0).DataCredito.vazia());
    // The T carries reason 08 by default, but a confirmed registration has no use for it.
    EXPECT_TRUE(c.Titulos.Items(0).MotivoRejeicaoComando.isEmpty());
    EXPECT_EQ(c.Titulos.Items(1).DataCredito.paraQDate(), QDate(2026, 5, 5));
}

TEST_F(RetornoCnab240, RecusasDoCabecalho)
{
    for (const Banco *b : kBancos) {
        const QString nome = QString::fromUtf8(b->nome);
        struct Caso {
            const char *nome;
            // The short texts after the headers bring the count to four lines, so that bank 041
            // gets past its check for an empty return and reaches the one under test.
            QStringList linhas;
            QString mensagem;
        } casos[] = {
            {"vazio", {}, QString::fromUtf8("O retorno está vazio. Não há dados para processar")},
            {"tamanho", {cabecalho(*b).left(239), lote(*b), "x", "y"}, "Tamanho de registro inválido: 239"},
            {"não é retorno", {cabecalho(*b, nullptr, u'0', u'1'), lote(*b), "x", "y"},
             "retorno.ret" + QString::fromUtf8(" não é um arquivo de retorno de cobrança com layout CNAB240")},
            {"outro banco", {cabecalho(*b, "237"), lote(*b), "x", "y"},
             QString::fromUtf8("Este não é um retorno de cobrança do banco %1 - %2").arg(QLatin1String(b->codigo), nome)},
            {"não é header", {cabecalho(*b, nullptr, u'1'), lote(*b), "x", "y"},
             QString::fromUtf8(
                 "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240")},
            {"não é lote de cobrança", {cabecalho(*b), lote(*b, "C01"), "x", "y"},
             QString::fromUtf8("Este não é um lote de retorno de cobrança")},
        };
        for (const Caso &k : casos) {
            TbolCobranca c;
            // No file is read here. The name is set because one of the messages quotes it.
            c.NomeArquivo = "retorno.ret";
            EXPECT_EQ(mensagemDoErro([&] { chamaLerRetorno(QLatin1String(b->codigo), c, k.linhas); }), k.mensagem)
                << b->codigo << " " << k.nome;
        }
        // The reader alone names the 240 length it expects.
        TbolCobranca c;
        c.NomeArquivo = "retorno.ret";
        EXPECT_EQ(mensagemDoErro([&] {
                      const Retorno240 *r = b == &kCaixa      ? &kRetorno104
                                            : b == &kBanrisul ? &kRetorno041
                                            : b == &kSicredi  ? &kRetorno748
                                                              : &kRetorno008;
                      // Called past the bank's driver, which would refuse the same line first with
                      // the other message, the one in the table above.
                      lerRetornoCNAB240(*r, c, {QString(239, u'0'), lote(*b), "x", "y"});
                  }),
                  "Tamanho de registro diferente de 240 bytes. Tamanho = 239 bytes");
        // A refused file leaves the collection without a recognised layout.
        EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laOutro);
    }
    // Bank 041 takes fewer than four lines as empty; the others read the two headers.
    TbolCobranca c;
    EXPECT_EQ(mensagemDoErro([&] { chamaLerRetorno("041", c, {cabecalho(kBanrisul), lote(kBanrisul), linha({})}); }),
              QString::fromUtf8("O retorno está vazio. Não há dados para processar"));
    // "(nenhum erro)" is what mensagemDoErro returns when nothing is thrown. The blank third line
    // is skipped and adds no title.
    EXPECT_EQ(mensagemDoErro([&] { chamaLerRetorno("104", c, {cabecalho(kCaixa), lote(kCaixa), linha({})}); }),
              "(nenhum erro)");
    // A malformed amount stops the reading with the record engine's message; titles read stay.
    QString ruim = segmentoT(kCaixa, "06");
    // Index 81 is position 82, the start of the amount, so the letter falls inside the field
    // 82-96.
    ruim.replace(81, 3, "1X3");
    EXPECT_TRUE(mensagemDoErro([&] {
                    chamaLerRetorno("104", c, retorno(kCaixa, {segmentoT(kCaixa, "02"), segmentoU(), ruim, segmentoU()}));
                }).startsWith("Linha 5 do arquivo, posições 82-96"));
    EXPECT_EQ(c.Titulos.Count(), 1);
}

TEST_F(RetornoCnab240, BancoDoBrasilReconheceORetornoSemLerTitulos)
{
    TbolCobranca c;
    // Only the bank code and the file kind are filled in. The code in the file chooses the driver,
    // not the table passed to le: the T and U that follow would give a title for bank 104.
    le(c, kCaixa, {linha({{1, "001"}, {143, "2"}}), lote(kCaixa), segmentoT(kCaixa, "06"), segmentoU(), linha({}), linha({})});
    EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laCNAB240);
    EXPECT_EQ(c.Titulos.Count(), 0);
    QStringList l{QString(300, u'0')};
    EXPECT_EQ(mensagemDoErro([&] { chamaLerRetorno("001", c, l); }), QString::fromUtf8("Tamanho de registro inválido: 300"));
    // The layout recognised by the read above is reset when the next file is refused, so an old
    // value cannot be taken for the new file's.
    EXPECT_EQ(c.LayoutArquivo, TLayoutArquivo::laOutro);
}
