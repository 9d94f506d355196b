// The receivable duplicatas report offscreen against the in-process server on SQLite or
// PostgreSQL: the where clause of the "all" choices, the payment-date filter, an invoice whose
// only entries are receipts left out, groups and their sub-totals, the days overdue by status,
// the bearer summary with and without pre-invoices, the phone variant, the page break, quoted
// texts as harmless parameters, and the spreadsheet read back.
#include "billing/relatorios/Duplicatas.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/PlanilhaLida.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

// The first two share the root 11.111.111 and differ in the branch, 0001 and 0002, so they are two
// clients, each with a name of its own in the listing.
const QString Alfa = QStringLiteral("11.111.111/0001-11"), AlfaFilial = QStringLiteral("11.111.111/0002-92"),
              Beta = QStringLiteral("22.222.222/0001-22");

// Each test starts from invoices 101 to 105, spread over three clients and two bearers. The
// expected figures rest on them: gross 300 + 200 + 100 + 70 = 670, and net 300 + 180 + 100 + 70 =
// 650, with 104 left out. A changed amount, date or bearer in SetUp moves the sums, groups and
// line positions checked in several tests.
class DuplicatasAReceber : public test::LivroDeReceber {
protected:
    void SetUp() override
    {
        test::LivroDeReceber::SetUp();
        // The base may skip the test, and its return does not end this function.
        if (IsSkipped())
            return;
        // One test sets this name in the shared configuration to ZNQ, which changes the columns of
        // the report, so SetUp puts it back each time.
        shell::Config().NomeFantasia = QStringLiteral("TRANSPORTADORA DEMO");
        // The hour matters to the settlement filter: a payment at 10:00 lies after the midnight
        // that begins its day.
        const auto dia = [](int m, int d) { return QDateTime(QDate(2026, m, d), QTime(10, 0)); };
        // settled three days late on its second duplicata, which makes the status "LIQUIDADA"
        fatura(QStringLiteral("00000101"), Alfa, dia(3, 1), 300);
        duplicata(QStringLiteral("00000101"), QStringLiteral("001/002"), dia(4, 1), 150, QStringLiteral("101"), QStringLiteral("ABERTA"));
        // Due on the 15th and paid on the 18th, which gives the 3 in the days column.
        duplicata(QStringLiteral("00000101"), QStringLiteral("002/002"), dia(4, 15), 0, QStringLiteral("101"), QStringLiteral("LIQUIDADA"),
                  dia(4, 18));
        // After the order come the entry's sequence, its code, the date, the debit and the credit.
        // This debit and the next, 150 each under code 001, make up the 300 of the invoice.
        lancamento(QStringLiteral("01"), QStringLiteral("00000101"), QStringLiteral("001/002"), QStringLiteral("001"), QStringLiteral("001"),
                   dia(3, 1), 150, 0);
        lancamento(QStringLiteral("01"), QStringLiteral("00000101"), QStringLiteral("002/002"), QStringLiteral("001"), QStringLiteral("001"),
                   dia(3, 1), 150, 0);
        // The report's where clause leaves out code 005, so this credit does not lower the 300.
        lancamento(QStringLiteral("01"), QStringLiteral("00000101"), QStringLiteral("002/002"), QStringLiteral("002"), QStringLiteral("005"),
                   dia(4, 18), 0, 150);
        // open, five days overdue on the server's 10 April, with a discount entry
        fatura(QStringLiteral("00000102"), Beta, dia(3, 5), 200);
        duplicata(QStringLiteral("00000102"), QStringLiteral("001/001"), dia(4, 5), 200, QStringLiteral("102"), QStringLiteral("ABERTA"), {},
                  20);
        lancamento(QStringLiteral("01"), QStringLiteral("00000102"), QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("001"),
                   dia(3, 5), 200, 0);
        // Code 002 stays in the sums: a debit of 200 less a credit of 20 leaves the 180 expected
        // as Valor.
        lancamento(QStringLiteral("01"), QStringLiteral("00000102"), QStringLiteral("001/001"), QStringLiteral("002"), QStringLiteral("002"),
                   dia(3, 6), 0, 20);
        // a status none of the three known ones: no days
        fatura(QStringLiteral("00000103"), AlfaFilial, dia(3, 6), 100);
        duplicata(QStringLiteral("00000103"), QStringLiteral("001/001"), dia(4, 2), 100, QStringLiteral("101"), QStringLiteral("PROTESTADA"));
        lancamento(QStringLiteral("01"), QStringLiteral("00000103"), QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("001"),
                   dia(3, 6), 100, 0);
        // its only entry is a receipt: never selected
        fatura(QStringLiteral("00000104"), Beta, dia(3, 7), 90);
        duplicata(QStringLiteral("00000104"), QStringLiteral("001/001"), dia(4, 3), 0, QStringLiteral("102"), QStringLiteral("LIQUIDADA"),
                  dia(4, 3));
        // Once code 005 is filtered out, no entry of this invoice remains, so it stays away even
        // with all situations chosen.
        lancamento(QStringLiteral("01"), QStringLiteral("00000104"), QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("005"),
                   dia(4, 3), 0, 90);
        // cancelled: only "TODAS AS SITUACOES" shows it
        fatura(QStringLiteral("00000105"), Beta, dia(3, 8), 70, QStringLiteral("CANCELADA"));
        duplicata(QStringLiteral("00000105"), QStringLiteral("001/001"), dia(4, 4), 70, QStringLiteral("102"), QStringLiteral("CANCELADA"));
        lancamento(QStringLiteral("01"), QStringLiteral("00000105"), QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("001"),
                   dia(3, 8), 70, 0);
        // a reversed debit does not count
        lancamento(QStringLiteral("01"), QStringLiteral("00000105"), QStringLiteral("001/001"), QStringLiteral("002"), QStringLiteral("001"),
                   dia(3, 8), 1000, 0, QStringLiteral("SIM"));
    }
    // Hides the base helper of the same name, calls it and then completes the row with value and
    // series. The update looks for the number alone, so a number must not be used twice in a test,
    // not even for another client.
    void fatura(const QString &numero, const QString &cnpj, const QDateTime &emissao, double valor,
                const QString &situacao = QStringLiteral("ATIVA"), const QString &serie = QStringLiteral("F01"))
    {
        test::LivroDeReceber::fatura(QStringLiteral("01"), numero, cnpj, emissao.date(), 0, situacao);
        db->exec(QStringLiteral("Update CONTARECEBER set ValorDaFatura=:V, SerieDaFatura=:S where Fatura=:F"),
                 {data::Param{QStringLiteral("V"), valor}, data::Param{QStringLiteral("S"), serie}, data::Param{QStringLiteral("F"), numero}});
    }
    // Hides the base helper too, and writes the discount afterwards to the row found by invoice
    // number and order. Leaving liquidacao empty means not paid.
    void duplicata(const QString &numero, const QString &ordem, const QDateTime &vencimento, double saldo, const QString &portador,
                   const QString &situacao, const QDateTime &liquidacao = {}, double desconto = 0)
    {
        test::LivroDeReceber::duplicata(QStringLiteral("01"), numero, ordem, vencimento, 0, saldo, portador, situacao, liquidacao);
        db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set Desconto=:D where Fatura=:F and Ordem=:O"),
                 {data::Param{QStringLiteral("D"), desconto}, data::Param{QStringLiteral("F"), numero}, data::Param{QStringLiteral("O"), ordem}});
    }
    // Series P01 sets the pre-invoice apart from the F01 invoices. It gets no entries through
    // lancamento, and the report lists it separately while the count of duplicatas stays at 4.
    void preFatura()
    {
        fatura(QStringLiteral("00000201"), Beta, QDateTime(QDate(2026, 3, 20), QTime(8, 0)), 50, QStringLiteral("ATIVA"), QStringLiteral("P01"));
        test::LivroDeReceber::duplicata(QStringLiteral("01"), QStringLiteral("00000201"), QStringLiteral("001/001"),
                                        QDateTime(QDate(2026, 4, 20), QTime(0, 0)), 50, 50, QStringLiteral("101"));
        // The duplicata carries the series as well, and the fatura helper sets it on the invoice
        // alone.
        db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set SerieDaFatura='P01' where Fatura='00000201'"));
    }
    // The runner rejects a dialog opened while the form is being built, since nobody is there to
    // answer. It ends with this function, so a dialog opened later needs a runner of its own. The
    // caller owns the form and deletes it.
    TForm_Duplicatas *abre()
    {
        ui::ScopedModalRunner nenhum([](QDialog &) { return int(QDialog::Rejected); });
        return new TForm_Duplicatas(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
    }
    // Prints with the order chosen and every other criterion at its start, situation "all".
    const print::PageDocument &imprime(TForm_Duplicatas *t, const QString &quebra)
    {
        // Chosen again on every call, so a test that wants another situation has to set it and
        // click the button itself.
        t->ComboBox_Situacao->setCurrentText(QStringLiteral("TODAS AS SITUACOES"));
        t->ComboBox_Quebra->setCurrentText(quebra);
        // Cleared first, so that a print that yields nothing cannot pass for the one before. The
        // reference returned points into visto, so the next call also replaces the pages a test
        // still holds from the last.
        visto.reset();
        t->BitBtn_Imprimir->click();
        EXPECT_TRUE(visto.has_value());
        // Static, so the reference stays valid after the return. It has no pages, and a check on
        // their number then fails instead of an empty visto being read.
        static print::PageDocument vazio;
        return visto ? *visto : vazio;
    }
    // Strips the padding that em keeps, as in the page number "  1", so that an amount can be
    // compared as a bare figure.
    static QString valorEm(const print::Page &p, double x, double linha) { return em(p, x, linha).trimmed(); }
};

TEST_F(DuplicatasAReceber, AsEscolhasDeTodosDeixamSoACondicaoDosLancamentos)
{
    // Apart from the situation, fresh criteria already stand for all companies, series and clients
    // and for no dates, as the missing conditions below show.
    CriteriosDoReceber c;
    c.situacao = QStringLiteral("TODAS AS SITUACOES");
    const Selecao s = selecaoDoReceber(c);
    const qsizetype onde = s.sql.indexOf(QStringLiteral("Where "));
    // Fatal, because the mid below would start from -1 if the clause were gone.
    ASSERT_GT(onde, 0);
    // The text between Where and Group By is compared as a whole, so a single extra condition
    // fails the test. Code 005 is fixed text in the statement, which leaves the parameter list
    // empty.
    EXPECT_EQ(s.sql.mid(onde, s.sql.indexOf(QStringLiteral("Group By")) - onde).trimmed(),
              QStringLiteral("Where (CtaRecDupCC.CodigoDeLancamento<>'005')"));
    EXPECT_TRUE(s.params.isEmpty());

    auto *t = abre();
    EXPECT_EQ(t->ComboBox_Empresa->currentText(), QStringLiteral("TODAS AS EMPRESAS"));
    EXPECT_EQ(t->ComboBox_Serie->currentText(), QStringLiteral("TODAS AS SERIES"));
    EXPECT_EQ(t->ComboBox_Filtro->currentText(), QStringLiteral("DATA VENCIMENTO"));
    EXPECT_EQ(t->ComboBox_Quebra->currentText(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(t->ComboBox_Situacao->currentText(), QStringLiteral("ATIVA"));
    // At the start the due dates can be used but are not ticked, so they do not filter, while the
    // issue date is disabled.
    EXPECT_FALSE(t->DateTimePicker_VencimentoIni->marcada());
    EXPECT_TRUE(t->DateTimePicker_VencimentoIni->isEnabled());
    EXPECT_FALSE(t->DateTimePicker_EmissaoIni->isEnabled());
    // The days overdue are counted to this date: invoice 102, due on 5 April, gets 5 on whatever
    // day the test runs.
    EXPECT_EQ(t->dataDoServidor, QDate(2026, 4, 10));
    imprime(t, QStringLiteral("FATURA"));
    QStringList faturas;
    // The order of the rows is checked too, since FATURA sorts by invoice number.
    for (const data::Row &r : t->ClientDataSet_Temp->data().rows)
        faturas << r.value(t->ClientDataSet_Temp->data().indexOf(QStringLiteral("Fatura"))).toString();
    // the receipt-only invoice is not there; the cancelled one is; its reversed debit is not counted
    EXPECT_EQ(faturas, (QStringList{"00000101", "00000102", "00000103", "00000105"}));
    const data::DataPacket &d = t->ClientDataSet_Temp->data();
    EXPECT_DOUBLE_EQ(d.rows[0].value(d.indexOf(QStringLiteral("Valor"))).toDouble(), 300);
    EXPECT_DOUBLE_EQ(d.rows[1].value(d.indexOf(QStringLiteral("Valor"))).toDouble(), 180);
    // With the reversed entry the debit would be 1070.
    EXPECT_DOUBLE_EQ(d.rows[3].value(d.indexOf(QStringLiteral("Debito"))).toDouble(), 70);
    // the active ones only, at start
    t->ComboBox_Situacao->setCurrentText(QStringLiteral("ATIVA"));
    // Clicked directly, because imprime would set the situation back to all. The cancelled 105
    // falls away and 101, 102 and 103 remain.
    t->BitBtn_Imprimir->click();
    EXPECT_EQ(t->ClientDataSet_Temp->recordCount(), 3);
    delete t;
}

TEST_F(DuplicatasAReceber, OFiltroDaLiquidacaoMarcaAsDuasDatasEPedeBaixadas)
{
    auto *t = abre();
    // Index 2 is the settlement date. This one change moves the situation to BAIXADA, ticks both
    // settlement dates and disables the due dates.
    t->ComboBox_Filtro->setCurrentIndex(2);
    EXPECT_EQ(t->ComboBox_Situacao->currentText(), QStringLiteral("BAIXADA"));
    EXPECT_TRUE(t->DateTimePicker_LiquidacaoIni->marcada());
    EXPECT_TRUE(t->DateTimePicker_LiquidacaoFim->marcada());
    EXPECT_FALSE(t->DateTimePicker_VencimentoIni->isEnabled());
    EXPECT_FALSE(t->DateTimePicker_VencimentoIni->marcada());
    t->DateTimePicker_LiquidacaoIni->data->setDate(QDate(2026, 4, 18));
    t->DateTimePicker_LiquidacaoFim->data->setDate(QDate(2026, 4, 18));
    const Selecao s = selecaoDoReceber(t->criterios_());
    // The period and the situation must both be in the clause, joined by And, with their values as
    // named parameters.
    EXPECT_TRUE(s.sql.contains(QStringLiteral("(CtaRecDup.Liquidacao between :LiquidacaoIni And :LiquidacaoFim) And "
                                              "(CtaRec.SituacaoDaFatura = :SituacaoDaFatura)")))
        << s.sql.toStdString();
    // the whole day: a payment at 10:00 on the end day is inside
    t->ComboBox_Situacao->setCurrentText(QStringLiteral("ATIVA"));
    t->BitBtn_Imprimir->click();
    // Invoice 101 qualifies through its second duplicata, paid on the 18th; the first has no
    // payment date.
    ASSERT_EQ(t->ClientDataSet_Temp->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Temp->fieldByName(QStringLiteral("Fatura"))->asString(), QStringLiteral("00000101"));
    // Index 0 is the issue date. Leaving the settlement filter brings back ATIVA and clears its
    // tick, so a filter no longer chosen does not go on working.
    t->ComboBox_Filtro->setCurrentIndex(0);
    EXPECT_EQ(t->ComboBox_Situacao->currentText(), QStringLiteral("ATIVA"));
    EXPECT_FALSE(t->DateTimePicker_LiquidacaoIni->marcada());
    EXPECT_TRUE(t->DateTimePicker_EmissaoFim->marcada());
    delete t;
}

TEST_F(DuplicatasAReceber, PorPortadorCadaGrupoUmaVezEOSubTotalSoDepoisDoPrimeiro)
{
    auto *t = abre();
    const print::PageDocument &doc = imprime(t, QStringLiteral("PORTADOR"));
    ASSERT_EQ(doc.pages.size(), 1);
    const print::Page &p = doc.pages[0];
    // the page as expected: (x, line, text) of the body
    struct Item { double x; int linha; const char *texto; };
    // A line stands for an invoice, not for a duplicata: 101 has two and prints once, with the
    // later due date. Columns 156 and 181 hold gross and net. Bearer 101 gives 300 + 100 = 400 in
    // both; bearer 102 gives 200 + 70 = 270 and 180 + 70 = 250, the 20 between them being the
    // discount. Acumulado adds the groups up to 670 and 650.
    const Item esperados[] = {
        {7, 12, "101"},        {12, 12, "-BANCO ALFA COBRANCA"},
        {7, 13, "ALFA PECAS LTDA"},    {50, 13, "F01 00000101"}, {75, 13, "L"}, {79, 13, "01/03/26"}, {97, 13, "15/04/26"},
        {115, 13, "18/04/26"},  {131, 13, "3"},  {139, 13, "101"}, {156, 13, "300,00"}, {181, 13, "300,00"},
        {7, 14, "ALFA PECAS FILIAL"},  {50, 14, "F01 00000103"}, {75, 14, "P"}, {97, 14, "02/04/26"}, {156, 14, "100,00"},
        {7, 15, "Sub Total"},  {156, 15, "400,00"}, {181, 15, "400,00"},
        {7, 17, "102"},        {12, 17, "-BANCO BETA CARTEIRA"},
        {7, 18, "BETA MOVEIS S/A"},    {50, 18, "F01 00000102"}, {75, 18, "A"}, {131, 18, "5"}, {137, 18, "20,00"},
        {156, 18, "200,00"},   {181, 18, "180,00"},
        {7, 19, "BETA MOVEIS S/A"},    {50, 19, "F01 00000105"}, {75, 19, "C"}, {156, 19, "70,00"}, {181, 19, "70,00"},
        {7, 20, "Sub Total"},  {156, 20, "270,00"}, {181, 20, "250,00"},
        {7, 21, "Acumulado"},  {156, 21, "670,00"}, {181, 21, "650,00"},
        {7, 23, "Quantidade de Duplicatas 4"},
    };
    // The position goes into the failure message, as the text alone would not tell which cell is
    // wrong.
    for (const Item &e : esperados)
        EXPECT_EQ(valorEm(p, e.x, e.linha), QString::fromUtf8(e.texto)) << e.x << " " << e.linha;
    // The invoice text "F01 00000101" also ends in 101 and is not one of the three, so this count
    // must not take in parts of a text.
    EXPECT_EQ(conta(doc, QStringLiteral("101")), 3);   // the group and the bearer column of its two lines
    EXPECT_EQ(conta(doc, QStringLiteral("Sub Total")), 2);
    // no days for the unknown status nor for a cancelled one
    EXPECT_EQ(valorEm(p, 131, 14), QString());
    EXPECT_EQ(valorEm(p, 131, 19), QString());
    // without pre-invoices, no summary
    EXPECT_EQ(conta(doc, QStringLiteral("RESUMO GERAL")), 0);
    EXPECT_EQ(conta(doc, QString::fromUtf8("LISTAGEM DE PRÉ-FATURAS")), 0);
    // the heading
    EXPECT_EQ(em(p, 7, 2), QStringLiteral("TRANSPORTADORA DEMO LTDA"));
    // The number is padded to three places, which is why em is used here and not valorEm.
    EXPECT_EQ(em(p, 199, 2), QStringLiteral("  1"));
    EXPECT_EQ(em(p, 42, 3), QString::fromUtf8("RELATÓRIO DE DUPLICATAS A RECEBER (TODAS AS SITUACOES) ORDENADO POR PORTADOR"));
    EXPECT_EQ(em(p, 42, 4), QStringLiteral("TODOS OS CLIENTES"));
    // This is the server's date, so the text holds on whatever day the test runs.
    EXPECT_EQ(em(p, 163, 8), QStringLiteral("Impresso em 10/04/2026"));
    EXPECT_EQ(em(p, 7, 8), QStringLiteral("Portador           : TODOS OS PORTADORES"));
    EXPECT_EQ(em(p, 131, 10), QStringLiteral("D/A"));
    delete t;
}

TEST_F(DuplicatasAReceber, ComPreFaturasOResumoListaCadaPortadorEAPreFatura)
{
    // Comes on top of the usual invoices and leaves the two bearers' sums at 400 and 250.
    preFatura();
    auto *t = abre();
    const print::PageDocument &doc = imprime(t, QStringLiteral("PORTADOR"));
    ASSERT_EQ(doc.pages.size(), 1);
    const print::Page &p = doc.pages[0];
    // after the rule on 22: the listing, its one row, its total
    EXPECT_EQ(em(p, 78, 23), QString::fromUtf8("LISTAGEM DE PRÉ-FATURAS"));
    EXPECT_EQ(em(p, 50, 25), QStringLiteral("P01 00000201"));
    EXPECT_EQ(valorEm(p, 181, 25), QStringLiteral("50,00"));
    EXPECT_EQ(valorEm(p, 181, 27), QStringLiteral("50,00"));
    EXPECT_EQ(em(p, 78, 28), QStringLiteral("RESUMO GERAL"));
    EXPECT_EQ(em(p, 7, 32), QStringLiteral("101-BANCO ALFA COBRANCA"));
    EXPECT_EQ(valorEm(p, 181, 32), QStringLiteral("400,00"));
    EXPECT_EQ(em(p, 7, 33), QStringLiteral("102-BANCO BETA CARTEIRA"));
    EXPECT_EQ(valorEm(p, 181, 33), QStringLiteral("250,00"));
    EXPECT_EQ(em(p, 7, 34), QString::fromUtf8("PRÉ-FATURA"));
    // 400 + 250, plus 50 for the pre-invoice.
    EXPECT_EQ(valorEm(p, 181, 36), QStringLiteral("700,00"));
    // The pre-invoice enters the total above but not this count.
    EXPECT_EQ(em(p, 7, 37), QStringLiteral("Quantidade de Duplicatas 4"));
    // other orders list the pre-invoices without a summary
    const print::PageDocument &porCliente = imprime(t, QStringLiteral("CLIENTE"));
    // The second print has replaced the document that doc and p refer to, so neither may be read
    // from here on.
    EXPECT_EQ(conta(porCliente, QString::fromUtf8("LISTAGEM DE PRÉ-FATURAS")), 1);
    EXPECT_EQ(conta(porCliente, QStringLiteral("RESUMO GERAL")), 0);
    delete t;
}

TEST_F(DuplicatasAReceber, PorClienteOuFaturaSubTotalEAcumuladoIguais)
{
    auto *t = abre();
    // The order of the two matters: FATURA comes last, and the first check after the loop still
    // reads its pages from visto.
    for (const char *q : {"CLIENTE", "FATURA"}) {
        SCOPED_TRACE(q);
        const print::PageDocument &doc = imprime(t, QLatin1String(q));
        ASSERT_EQ(doc.pages.size(), 1);
        const print::Page &p = doc.pages[0];
        // four lines, no group values, then the two sums
        EXPECT_EQ(valorEm(p, 7, 16), QStringLiteral("Sub Total"));
        EXPECT_EQ(valorEm(p, 7, 17), QStringLiteral("Acumulado"));
        EXPECT_EQ(valorEm(p, 156, 16), QStringLiteral("670,00"));
        // These orders make a single group, so its sum is also that of the whole report: 300 + 200
        // + 100 + 70 = 670.
        EXPECT_EQ(valorEm(p, 156, 16), valorEm(p, 156, 17));
        EXPECT_EQ(valorEm(p, 181, 16), valorEm(p, 181, 17));
        EXPECT_EQ(conta(doc, QStringLiteral("Sub Total")), 1);
    }
    // by client name: ALFA PECAS FILIAL before ALFA PECAS LTDA
    EXPECT_EQ(em(visto->pages[0], 50, 12), QStringLiteral("F01 00000101"));
    // Invoice 103 belongs to the branch, whose name sorts first, so it moves ahead of 101.
    imprime(t, QStringLiteral("CLIENTE"));
    EXPECT_EQ(em(visto->pages[0], 50, 12), QStringLiteral("F01 00000103"));
    delete t;
}

TEST_F(DuplicatasAReceber, PorVencimentoCadaDiaUmGrupo)
{
    auto *t = abre();
    const print::PageDocument &doc = imprime(t, QStringLiteral("VENCIMENTO"));
    const print::Page &p = doc.pages[0];
    EXPECT_EQ(em(p, 7, 12), QStringLiteral("02/04/2026"));
    EXPECT_EQ(em(p, 50, 13), QStringLiteral("F01 00000103"));
    EXPECT_EQ(em(p, 7, 14), QStringLiteral("Sub Total"));
    EXPECT_EQ(em(p, 7, 16), QStringLiteral("04/04/2026"));
    // Four invoices fall on four days, the 2nd, 4th, 5th and 15th of April. Invoice 101 goes by
    // its later due date; by the earlier one, 1 April would head the page.
    EXPECT_EQ(conta(doc, QStringLiteral("Sub Total")), 4);
    delete t;
}

TEST_F(DuplicatasAReceber, TextosComApostrofoSaoParametrosInofensivos)
{
    auto *t = abre();
    CriteriosDoReceber c;
    // Each of these texts has an apostrophe in it, which would end a quoted text too early if it
    // were joined into the statement.
    c.empresa = QStringLiteral("0'");
    c.todosOsClientes = false;
    c.cnpj = QStringLiteral("11.111.111/0001-1' or '1'='1");
    c.situacao = QStringLiteral("ATI'VA");
    const Selecao s = selecaoDoReceber(c);
    EXPECT_FALSE(s.sql.contains(QStringLiteral("0'")));
    // The form's own data set runs the statement; it is closed first so that open executes the new
    // text with the new parameters.
    t->ClientDataSet_Temp->close();
    t->ClientDataSet_Temp->setCommandText(s.sql);
    t->ClientDataSet_Temp->params() = s.params;
    ASSERT_NO_THROW(t->ClientDataSet_Temp->open());
    // No company has the code 0', so the statement runs and finds nothing.
    EXPECT_TRUE(t->ClientDataSet_Temp->isEmpty());
    // the screen says so
    ui::ScopedModalRunner rejeita([](QDialog &) { return int(QDialog::Rejected); });
    t->CheckBox_Cliente->setChecked(false);   // the look-up is rejected
    // Without a mask the field can take the short text with its apostrophe.
    t->MaskEdit_CnpjRem->setEditMask(QString());
    t->MaskEdit_CnpjRem->setText(QStringLiteral("1'"));
    // Drops what earlier steps may have left, since the check below compares the whole list of
    // messages.
    mensagens.clear();
    t->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Movimento para os Dados Informados...")});
    delete t;
}

TEST_F(DuplicatasAReceber, NaZnqOTelefoneNoLugarDaLiquidacao)
{
    // The spaces around the name show that the report ignores them when it picks the phone
    // variant.
    shell::Config().NomeFantasia = QStringLiteral(" ZNQ ");
    // Alfa alone gets a phone; the second line of the page belongs to Beta and shows a blank
    // there.
    db->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) values (:C, 'TELEFONE COMERCIAL', "
                            "'(11)3333-4444 RAMAL 22', 'JOANA')"),
             {data::Param{QStringLiteral("C"), Alfa}});
    auto *t = abre();
    const print::PageDocument &doc = imprime(t, QStringLiteral("FATURA"));
    const print::Page &p = doc.pages[0];
    EXPECT_EQ(em(p, 115, 10), QStringLiteral("Telefone"));
    EXPECT_EQ(conta(doc, QStringLiteral("D/A")), 0);
    EXPECT_EQ(em(p, 139, 10), QString());
    // The column takes 15 characters, so RAMAL 22 is cut after its first letter.
    EXPECT_EQ(em(p, 115, 12), QStringLiteral("(11)3333-4444 R"));
    // Days overdue and bearer leave the lines as well as the heading.
    EXPECT_EQ(em(p, 131, 12), QString());
    EXPECT_EQ(em(p, 139, 12), QString());
    EXPECT_EQ(em(p, 115, 13), QString());   // no phone of that type
    delete t;
}

TEST_F(DuplicatasAReceber, AsLinhasPassamDaPaginaDepoisDaLinha66)
{
    // 54 more invoices: rows from line 12 to 66 fill the first page with 55
    for (int i = 0; i < 54; ++i) {
        // Gives 00000300 to 00000353, which sort after the invoices of SetUp.
        const QString n = QStringLiteral("%1").arg(300 + i, 8, 10, QLatin1Char('0'));
        fatura(n, Beta, QDateTime(QDate(2026, 3, 10), QTime(9, 0)), 10);
        duplicata(n, QStringLiteral("001/001"), QDateTime(QDate(2026, 5, 1), QTime(0, 0)), 10, QStringLiteral("102"), QStringLiteral("ABERTA"));
        lancamento(QStringLiteral("01"), n, QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("001"),
                   QDateTime(QDate(2026, 3, 10), QTime(9, 0)), 10, 0);
    }
    auto *t = abre();
    const print::PageDocument &doc = imprime(t, QStringLiteral("FATURA"));
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_EQ(em(doc.pages[0], 50, 66), QStringLiteral("F01 00000350"));
    EXPECT_EQ(em(doc.pages[0], 50, 67), QString());
    EXPECT_EQ(em(doc.pages[1], 199, 2), QStringLiteral("  2"));
    EXPECT_EQ(em(doc.pages[1], 50, 10), QStringLiteral("Ser Fatura"));
    EXPECT_EQ(em(doc.pages[1], 50, 12), QStringLiteral("F01 00000351"));
    EXPECT_EQ(em(doc.pages[1], 7, 15), QStringLiteral("Sub Total"));
    EXPECT_EQ(em(doc.pages[1], 7, 18), QStringLiteral("Quantidade de Duplicatas 58"));
    // The bar is back at zero once the print has ended.
    EXPECT_EQ(t->ProgressBar->value(), 0);
    delete t;
}

TEST_F(DuplicatasAReceber, APlanilhaLidaDeVolta)
{
    // The spreadsheet is saved in the home folder, so the test works in a temporary one.
    test::TemporaryHome casa;
    QString aberto;
    // Records the path instead of starting a program. The lambda holds aberto by reference, so the
    // former opener has to be put back before the test ends.
    const office::FileOpener anterior = office::setFileOpener([&](const QString &p) {
        aberto = p;
        return false;   // no program: no failure
    });
    auto *t = abre();
    t->CheckBox_Excel->setChecked(true);
    // The export asks before it writes; this sets the reply in advance.
    mensagens.answerYes();
    imprime(t, QStringLiteral("FATURA"));
    const QString arquivo = QDir(casa.path()).filePath(QStringLiteral("Contas a Receber.xlsx"));
    EXPECT_EQ(aberto, arquivo);
    const test::PlanilhaLida pl = test::lePlanilha(arquivo);
    // One heading row and four invoices.
    ASSERT_EQ(pl.linhas.size(), 5);
    EXPECT_EQ(pl.linhas[0], (QStringList{"CNPJ", QString::fromUtf8("RAZÃO SOCIAL"), "FATURA", QString::fromUtf8("SÉRIE"), QString::fromUtf8("EMISSÃO"),
                                         "STATUS", "VENCIMENTO", QString::fromUtf8("LIQUIDAÇÃO"), "VALOR FATURA", "DESCONTO", "RECEBIDO"}));
    EXPECT_EQ(pl.linhas[1].mid(0, 4), (QStringList{Alfa, "ALFA PECAS LTDA", "00000101", "F01"}));
    EXPECT_EQ(pl.celula(1, 5), QStringLiteral("LIQUIDADA"));
    EXPECT_EQ(pl.celula(1, 8), QStringLiteral("300"));    // the debits
    EXPECT_EQ(pl.celula(2, 8), QStringLiteral("200"));
    EXPECT_EQ(pl.celula(2, 9), QStringLiteral("20"));
    EXPECT_EQ(pl.celula(2, 10), QStringLiteral("180"));   // the difference of the sums
    // In the xlsx format a cell without a type holds a number, so the amount can be used in
    // formulas.
    EXPECT_EQ(pl.tipos[2][10], QString());                 // a number
    EXPECT_EQ(pl.celula(3, 1), QStringLiteral("ALFA PECAS FILIAL"));
    EXPECT_EQ(pl.celula(3, 7), QString());                 // never paid
    // Spreadsheet dates count the days from 30 December 1899, which makes 1 March 2026 day 46082.
    // The cast drops a time of day, if the cell has one.
    EXPECT_EQ(qint64(pl.celula(1, 4).toDouble()), QDate(1899, 12, 30).daysTo(QDate(2026, 3, 1)));
    // No: nothing written
    QFile::remove(arquivo);
    // The file of the first run has just been removed, so one found after this click could only
    // come from the refused export.
    mensagens.answerNo();
    t->BitBtn_Imprimir->click();
    EXPECT_FALSE(QFile::exists(arquivo));
    // a file that cannot be written
    QDir(casa.path()).mkdir(QStringLiteral("Contas a Receber.xlsx"));
    // A folder now bears the name of the file, so the write has to fail.
    mensagens.clear();
    mensagens.answerYes();
    t->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.messages.last().text,
              QStringLiteral("A Planilha ") + QDir::toNativeSeparators(arquivo) +
                  QString::fromUtf8(" pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar."));
    office::setFileOpener(anterior);
    delete t;
}

} // namespace
