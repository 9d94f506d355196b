// The two statements of the carriers' current account as golden page grids: the movement
// statement (items from line 13 to 63, totals after the last) and the branch's carrier
// statement (holder blocks, their totals and the page breaks after line 60).
#include "contracts/carriers/ExtratosDoAutonomo.h"

#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts::carriers;

namespace {

// Prints both statements without a printer and checks the text that would reach the paper. A hook
// set before each test takes the finished document, turns it into a list of lines and keeps it
// with its settings; the tests then read that list by page, line and column. The static builders
// supply fixed data, so every expected amount can be worked out by hand. A second print in the
// same test would replace the first grid.
class Extratos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Setting a hook hands back the one in force before, which TearDown puts back. The lambda
        // holds this fixture's address, so it must not stay installed after the test ends.
        m_saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            grade = print::documentGrid(d);
            ajustes = d.settings;
            ++impressos;
            return true;
        });
    }
    void TearDown() override { print::setTextOutputHook(m_saida); }
    QString linha(int pagina, int n) const
    {
        const int i = (pagina - 1) * 67 + n - 1;
        return i < grade.size() ? grade[i] : QString();
    }
    // Columns count from 1 as on paper, while mid() counts from 0. A line that ends early gives a
    // shorter text, which is why checks of blank fields trim the result.
    QString em(int pagina, int n, int coluna, int largura) const { return linha(pagina, n).mid(coluna - 1, largura); }
    // A page has 66 lines with one separating entry between pages: one page gives (66 + 1) / 67 =
    // 1, two give (133 + 1) / 67 = 2.
    int paginas() const { return int((grade.size() + 1) / 67); }

    static ExtratoDoMovimento movimento(int itens)
    {
        ExtratoDoMovimento e;
        e.empresa = QStringLiteral("TRANSPORTES MODELO LTDA");
        e.endereco = QStringLiteral("RUA DAS FLORES 100");
        e.cidade = QStringLiteral("SAO PAULO SP");
        // Twelve digits go in and the header is expected to show the last ten, 0000001234.
        e.lancamento = QStringLiteral("000000001234");
        e.titular = QStringLiteral("123.456.789-09");
        e.nomeTitular = QStringLiteral("ANTONIO PEREIRA");
        e.veiculo = QStringLiteral("BRA2E19");
        // The trailing blank is deliberate input: the vehicle line must still show one space
        // between the brand and the dash.
        e.marca = QStringLiteral("VELARIS ");
        e.tipo = QStringLiteral("CARRETA");
        e.telefone = QStringLiteral("(19)98888-0002");
        e.emissao = QDate(2026, 12, 19);
        e.dataFinal = QDate(2026, 12, 19);
        // The first item is worth 0.10 and the others 1.00, so the total also tells whether the
        // first was counted: 51 items give 0.10 + 50 x 1.00 = 50.10. With zero items the list
        // stays empty and the test adds its own.
        for (int i = 0; i < itens; ++i)
            e.itens << ItemDoMovimento{QDateTime(QDate(2026, 12, 1), QTime(10, 0)), QStringLiteral("051"), QStringLiteral("DESCONTO DE AVARIA"),
                                       QStringLiteral("CAIXA"), i == 0 ? 0.1 : 1.0, 0};
        return e;
    }
    static LinhaDoExtratoAutonomo entrada(const char *titular, const char *nome, const char *placa, double debito, double credito,
                                         const char *descricao = "")
    {
        return {QLatin1String(titular), QLatin1String(nome), QLatin1String(placa), QStringLiteral("051"), QLatin1String(descricao),
                QStringLiteral("00000005"), QStringLiteral("OBS"), QDateTime(QDate(2026, 12, 10), QTime(9, 0)), debito, credito};
    }
    ExtratoAutonomo extrato(QList<LinhaDoExtratoAutonomo> linhas)
    {
        ExtratoAutonomo e;
        e.linhas = std::move(linhas);
        // The entries built by entrada() are dated the 10th, before this start, and are still
        // expected on the page: the period does not filter the rows handed in.
        e.inicio = QDate(2026, 12, 12);
        e.fim = QDate(2026, 12, 19);
        e.tipoDoPeriodo = QLatin1String(PorDataDoLancamento);
        e.filial = QStringLiteral("01-SPO");
        // Stands in for the server's clock and counts how often it is asked. It writes to this
        // fixture, so the statement must be printed while the test is still running.
        e.dataHoraDoServidor = [this] {
            ++horas;
            return QDateTime(QDate(2026, 12, 19), QTime(8, 30, 5));
        };
        return e;
    }

    QStringList grade;
    print::TextSettings ajustes;
    int impressos = 0, horas = 0;
    print::TextOutputHook m_saida;
};

// Fifty-one items are the exact fill of a page, 13 + 51 - 1 = 63, which forces the totals onto a
// page without items.
TEST_F(Extratos, movimentoDeCinquentaEUmItensTotaisNaSegundaPagina)
{
    ASSERT_TRUE(imprimeExtratoDoMovimento(movimento(51), false));
    EXPECT_EQ(ajustes.printer, print::PrinterModel::Grafico);
    EXPECT_EQ(ajustes.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(ajustes.columns, 132);
    EXPECT_FALSE(ajustes.preview.enabled);
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(em(1, 1, 1, 23), "TRANSPORTES MODELO LTDA");
    EXPECT_EQ(em(1, 1, 99, 24), "PAGINA................: ");
    EXPECT_EQ(em(1, 1, 130, 3), "001");
    EXPECT_EQ(em(1, 2, 99, 34), "LANCAMENTO No.........: 0000001234");
    EXPECT_EQ(linha(1, 8), QString::fromUtf8("VEÍCULO.....: BRA2E19 - MARCA VELARIS - TIPO CARRETA"));
    EXPECT_EQ(linha(1, 9), "TELEFONE....: (19)98888-0002 OU");
    // The debit is right-aligned in columns 50 to 59, so "0,10" starts at 56. The credit field, 67
    // to 76, stays blank because a zero is not printed on an item line.
    EXPECT_EQ(linha(1, 13), "01/12/2026     051  DESCONTO DE AVARIA" + QString(17, u' ') + "0,10" + QString(21, u' ') + "CAIXA");
    EXPECT_EQ(em(1, 63, 1, 10), "01/12/2026");
    EXPECT_EQ(em(1, 63, 50, 10), "      1,00");
    EXPECT_EQ(linha(1, 64), "");
    // the header again, then the totals after it
    EXPECT_EQ(em(2, 1, 130, 3), "002");
    EXPECT_EQ(linha(2, 12), QString(132, u'-'));
    EXPECT_EQ(linha(2, 13), QString(132, u'-'));
    // The totals keep the item columns, the debit ending at 59 and the credit at 76, but here a
    // zero is printed as "0,00".
    EXPECT_EQ(linha(2, 14), QString(40, u' ') + "TOTAL" + QString(9, u' ') + "50,10" + QString(13, u' ') + "0,00");
    // The balance is credit minus debit, 0.00 - 50.10, and stands in the credit column with its
    // sign.
    EXPECT_EQ(linha(2, 15), QString(40, u' ') + "SALDO" + QString(25, u' ') + "-50,10");
}

TEST_F(Extratos, movimentoCurtoComSaldoPositivoNaMesmaPagina)
{
    ExtratoDoMovimento e = movimento(0);
    // One credit and one debit, so each amount can be checked in its own column. The empty QTime
    // becomes midnight, as the date is valid.
    e.itens << ItemDoMovimento{QDateTime(QDate(2026, 12, 2), QTime()), QStringLiteral("052"), QStringLiteral("BONUS POR ENTREGA"), {}, 0, 150}
            << ItemDoMovimento{QDateTime(QDate(2026, 12, 3), QTime()), QStringLiteral("051"), QStringLiteral("DESCONTO"), {}, 45.9, 0};
    ASSERT_TRUE(imprimeExtratoDoMovimento(e, true));
    EXPECT_TRUE(ajustes.preview.enabled);
    EXPECT_EQ(ajustes.preview.look, print::PageLook::Striped);
    ASSERT_EQ(paginas(), 1);
    EXPECT_EQ(em(1, 13, 67, 10), "    150,00");
    EXPECT_EQ(em(1, 13, 50, 10).trimmed(), "");
    EXPECT_EQ(em(1, 14, 50, 10), "     45,90");
    // The rule follows the last item directly: two items on 13 and 14 put it on 15.
    EXPECT_EQ(linha(1, 15), QString(132, u'-'));
    EXPECT_EQ(em(1, 16, 41, 36), "TOTAL" + QString(9, u' ') + "45,90" + QString(11, u' ') + "150,00");
    // 150.00 - 45.90 = 104.10; a positive balance carries no sign.
    EXPECT_EQ(em(1, 17, 41, 36), "SALDO" + QString(25, u' ') + "104,10");
}

TEST_F(Extratos, titularQueTerminaNaLinha60TemTotaisNas61A63)
{
    // holder on line 11, entries from 12 to 60
    QList<LinhaDoExtratoAutonomo> l;
    for (int i = 0; i < 49; ++i)
        l << entrada("123.456.789-09", "ANTONIO PEREIRA", "BRA2E19", 1, 0);
    ASSERT_TRUE(imprimeExtratoAutonomo(extrato(l), false));
    EXPECT_EQ(ajustes.columns, 133);
    EXPECT_EQ(ajustes.printer, print::PrinterModel::Epson);
    ASSERT_EQ(paginas(), 1);
    EXPECT_EQ(linha(1, 1).left(19), "19/12/2026 08:30:05");
    EXPECT_TRUE(linha(1, 1).endsWith("Pagina: 1"));
    // The page number is set against the right edge, so the line must be exactly as wide as the
    // 133 columns of the settings.
    EXPECT_EQ(linha(1, 1).size(), 133);
    EXPECT_EQ(linha(1, 4).trimmed(), "(periodo baseado na data do lancamento no extrato)");
    EXPECT_EQ(linha(1, 5).trimmed(), "FILIAL 01-SPO");
    EXPECT_EQ(linha(1, 11), QString(9, u' ') + "123.456.789-09 ANTONIO PEREIRA");
    EXPECT_EQ(em(1, 12, 1, 7), "BRA2E19");
    EXPECT_EQ(em(1, 13, 1, 7).trimmed(), "");   // the plate only when it changes
    EXPECT_EQ(em(1, 60, 10, 10), "10/12/2026");
    EXPECT_EQ(em(1, 60, 112, 10), "      1,00");
    EXPECT_EQ(em(1, 60, 124, 10), "      0,00");
    EXPECT_EQ(linha(1, 61), QString(9, u' ') + QString(124, u'-'));
    // Debits end at column 121 and credits at 133, the same fields as in the entry lines above.
    EXPECT_EQ(em(1, 62, 100, 34), "Totais" + QString(11, u' ') + "49,00" + QString(8, u' ') + "0,00");
    EXPECT_EQ(em(1, 63, 100, 34), "Saldo" + QString(23, u' ') + "-49,00");
    EXPECT_EQ(linha(1, 64), "");
    // With a single holder the grand total must equal his balance.
    EXPECT_EQ(em(1, 65, 100, 34), "Saldo total" + QString(17, u' ') + "-49,00");
    EXPECT_EQ(horas, 1);
}

TEST_F(Extratos, titularEmDuasPaginasRepeteSuaLinhaEUmTotal)
{
    QList<LinhaDoExtratoAutonomo> l;
    for (int i = 0; i < 55; ++i)
        l << entrada("123.456.789-09", "ANTONIO PEREIRA", "BRA2E19", 0, 2);
    ASSERT_TRUE(imprimeExtratoAutonomo(extrato(l), true));
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(horas, 2);   // the server's time on each page
    EXPECT_TRUE(linha(2, 1).endsWith("Pagina: 2"));
    EXPECT_EQ(linha(2, 11), QString(9, u' ') + "123.456.789-09 ANTONIO PEREIRA");
    // The plate was the same on the previous line, but a new page prints it again so that the page
    // can be read alone.
    EXPECT_EQ(em(2, 12, 1, 7), "BRA2E19");
    EXPECT_EQ(em(2, 17, 10, 10), "10/12/2026");   // 49 on the first page, 6 on the second
    EXPECT_EQ(em(2, 18, 10, 124), QString(124, u'-'));
    EXPECT_EQ(em(2, 19, 100, 34), "Totais" + QString(12, u' ') + "0,00" + QString(6, u' ') + "110,00");
    // A page break inside a holder's block prints no subtotal; the 110.00 on page 2 covers all 55
    // entries of 2.00.
    EXPECT_FALSE(linha(1, 61).contains("Totais"));
    // The count is case-sensitive, so the closing "Saldo total" is not included in it.
    EXPECT_EQ(grade.join(u'\n').count(QStringLiteral("Totais")), 1);
}

// Blocks follow the order of the rows: a change of document opens a new one, even when the name is
// equal or the document appeared earlier. The first holder therefore gets two blocks, and nothing
// is sorted or merged.
TEST_F(Extratos, mesmoNomeDocumentosDiferentesBlocosSeparadosTambemAlternados)
{
    ASSERT_TRUE(imprimeExtratoAutonomo(extrato({entrada("111.111.111-11", "JOSE", "ABC-1234", 5, 0, "DESCONTO DE AVARIA GRANDE"),
                                                entrada("222.222.222-22", "JOSE", "ABC-1234", 0, 7),
                                                entrada("111.111.111-11", "JOSE", "ABC-1234", 1, 0)}),
                                       false));
    const QString texto = grade.join(u'\n');
    EXPECT_EQ(texto.count(QStringLiteral("Totais ")), 3);
    EXPECT_EQ(linha(1, 11).trimmed(), "111.111.111-11 JOSE");
    EXPECT_EQ(em(1, 12, 25, 16), "DESCONTO DE AVAR");   // the description cut to 16
    EXPECT_EQ(em(1, 14, 100, 34), "Totais" + QString(12, u' ') + "5,00" + QString(8, u' ') + "0,00");
    // Each block of one entry takes six lines: holder, entry, rule, totals, balance and a blank.
    // The holders thus fall on 11, 17 and 23.
    EXPECT_EQ(linha(1, 17).trimmed(), "222.222.222-22 JOSE");
    EXPECT_EQ(em(1, 18, 1, 8), "ABC-1234");   // a new holder prints his plate again
    EXPECT_EQ(em(1, 18, 25, 16).trimmed(), "");   // no "RPA" kind: no description
    EXPECT_EQ(em(1, 21, 100, 34), "Saldo" + QString(25, u' ') + "7,00");
    EXPECT_EQ(linha(1, 23).trimmed(), "111.111.111-11 JOSE");
    // The grand total runs over the three blocks: -5.00 + 7.00 - 1.00 = 1.00.
    EXPECT_EQ(em(1, 29, 100, 34), "Saldo total" + QString(19, u' ') + "1,00");
}

} // namespace
