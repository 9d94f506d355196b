// The financial report of the payables against the in-process server on SQLite or PostgreSQL:
// the screen as created, the purchase period alone over every status grouped by paying bank
// account (an instalment without one under an empty heading), one row per apportionment row, the
// accounts taken and left, the other choices as parameters (quotes and "%" included), the title,
// totals and page footer as laid out, and "Ajuda" filling the bank-account postings once, for
// MASTER only.
#include "appserver/db/Database.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "finance/reports/RelatorioFinanceiro.h"
#include "finance/reports/tests/GradeDasPaginas.h"
#include "finance/reports/tests/ServidorDosRelatorios.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/ContasPagasDaDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/MaskEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace cv;
using namespace cv::finance::relatorios;
namespace fs = cv::finance::server;

namespace {

QString u8t(const char *s) { return QString::fromUtf8(s); }
data::Param pRF(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// The tests build payables with conta(), pay or alter single instalments, open the screen with
// tela() and read the printed items by name over all pages. The demo's payables are not asked for
// here, so printed totals can be compared with fixed figures.
class RelatorioFinanceiroTela : public teste::ServidorDosRelatorios {
protected:
    RelatorioFinanceiroTela() : ServidorDosRelatorios("cvrelfin_") {}

    // A payable of branch 01 bought on `compra`, of `parcelas` instalments of `valor`, due a
    // month apart from the purchase.
    QString conta(const char *diversos, const char *plano, const char *centro, double valor, const QDate &compra, int parcelas = 1,
                  const char *fornecedor = "45.678.901/0001-75")
    {
        db::Transaction tx(*db);
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = QStringLiteral("01");
        n.tipoDeConta = QStringLiteral("BOLETO");
        // Padded to three digits: F001, F002 and so on. The counter restarts in each test, because
        // googletest builds a new fixture object for each one.
        n.chave = QStringLiteral("F%1").arg(++m_numero, 3, 10, QLatin1Char('0'));
        n.fornecedor = QLatin1String(fornecedor);
        n.diversos = u8t(diversos);
        n.valor = valor * parcelas;
        n.parcelas = parcelas;
        // The first due date is 30 days after the purchase: bought on 15/03/2026, due on
        // 14/04/2026. The due-period checks rely on this distance.
        n.primeiroVencimento = compra.addDays(30);
        n.dataDaCompra = QDateTime(compra, QTime(0, 0));
        n.conta = QLatin1String(plano);
        n.centroDeCusto = QLatin1String(centro);
        // The purchase date also serves as the moment of creation, so a payable bought in March is
        // not stamped with the day of the test run.
        const QString controle = fs::geraContaPagar(*db, n, n.dataDaCompra);
        tx.commit();
        return controle;
    }
    // Paid by transfer from billing's demo bank account "002".
    void pagaPeloBanco(const QString &controle, const QString &ordem, double valor, const QDate &dia)
    {
        fs::Pagamento pg;
        pg.forma = QStringLiteral("PAGAMENTO VIA TED");
        pg.conta = QStringLiteral("002");
        pg.data = dia;
        // The payment takes a list of instalments; this builds one that holds a single instalment
        // of branch 01.
        pg.lista = fs::listaDeUmaParcela(QStringLiteral("01"), controle, ordem, valor);
        pg.filial = QStringLiteral("01");
        pg.usuario = QStringLiteral("MASTER");
        pg.hoje = QDate(2026, 4, 15);
        db::Transaction tx(*db);
        fs::pagaContas(*db, pg);
        tx.commit();
    }
    // Overwrites one column of one instalment, for states that the payables code would not produce
    // on demand. A column name cannot be a parameter, so it is set into the text and must be a
    // literal of the test; the value goes as a parameter.
    void parcela(const QString &controle, const char *ordem, const char *coluna, const QString &valor)
    {
        db->exec(QStringLiteral("Update ContaPagarDuplicata set %1=:V where FilialLancamento='01' and Controle=:C and Ordem=:O").arg(QLatin1String(coluna)),
                 {pRF("V", valor), pRF("C", controle), pRF("O", QLatin1String(ordem))});
    }
    // The screen on the purchases of March 2026.
    std::unique_ptr<TForm_RelatorioFinanceiro> tela()
    {
        // The screen opens with the purchase period on the server's day, where the test payables
        // do not lie, so the period is moved to March.
        auto t = abreTela<TForm_RelatorioFinanceiro>();
        t->Emissao.inicio->setDate(QDate(2026, 3, 1));
        t->Emissao.fim->setDate(QDate(2026, 3, 31));
        return t;
    }
    // The tree's current account by its Id.
    void noDaArvore(TForm_RelatorioFinanceiro &t, const char *id)
    {
        // Moving the dataset's record is what selects the node in the tree. A failed ASSERT leaves
        // this helper alone, and the calling test goes on with the old node.
        ASSERT_TRUE(t.ClientDataSet_PlanoDeContas->locate(QStringLiteral("Id"), QLatin1String(id))) << id;
    }
    // Counts the bank-account postings of the whole table, so tests compare it with an earlier
    // count.
    int contabeis() { return db->scalar(QStringLiteral("Select Count(*) from ContaPagarContaContabil")).toInt(); }

    int m_numero = 0;
};

} // namespace

// Looks at the screen before anything is touched, then prints it as it stands. The one payable was
// bought on 02/03/2026 and the purchase period opens on 15/04/2026, so the first print finds
// nothing.
TEST_F(RelatorioFinanceiroTela, AsCreatedEveryListFilledAndOnlyThePurchasePeriodTicked)
{
    const QString c = conta("PAPELARIA", "0003", "0003", 10, QDate(2026, 3, 2));
    // Blanks on both sides: the list must offer the plain "CAIXA2", because findText compares
    // whole entries here.
    parcela(c, "001/001", "Usuario", QStringLiteral("  CAIXA2  "));
    auto t = abreTela<TForm_RelatorioFinanceiro>();
    EXPECT_EQ(t->windowTitle(), u8t("Relatório Financeiro do Contas a Pagar"));
    EXPECT_EQ(t->objectName(), QStringLiteral("Form_RelatorioFinanceiro"));
    EXPECT_EQ(t->ComboBox_Filial->currentIndex(), 0);
    // Unlike the other lists, this one opens on a branch, not on an entry for all of them.
    EXPECT_TRUE(t->ComboBox_Filial->currentText().startsWith(QStringLiteral("01 "))) << t->ComboBox_Filial->currentText().toStdString();
    EXPECT_EQ(t->ComboBox_Filial->findText(QStringLiteral("FR"), Qt::MatchStartsWith), -1);
    EXPECT_EQ(t->ComboBox_Situacao->currentText(), QStringLiteral("TODAS"));
    EXPECT_EQ(t->ComboBox_Situacao->count(), 3);
    EXPECT_EQ(t->ComboBox_CentroDeCusto->itemText(0), QStringLiteral("TODOS"));
    // An entry is put together from reduced code, structured code and description, separated by
    // blanks.
    EXPECT_NE(t->ComboBox_CentroDeCusto->findText(QStringLiteral("000000 1.01.001 MATRIZ")), -1);
    EXPECT_EQ(t->ComboBox_Usuario->itemText(0), QStringLiteral("TODOS"));
    EXPECT_NE(t->ComboBox_Usuario->findText(QStringLiteral("CAIXA2")), -1);
    // No blank user may be offered in the list.
    EXPECT_EQ(t->ComboBox_Usuario->findText(QString()), -1);
    EXPECT_EQ(t->ComboBox_Liberados->currentText(), QStringLiteral("AMBOS"));
    EXPECT_EQ(t->ComboBox_Conta->itemText(0), QStringLiteral("TODAS"));
    EXPECT_TRUE(t->RadioButton_Analitico->isChecked());
    EXPECT_TRUE(t->RadioGroup_Ordem[3]->isChecked());
    EXPECT_EQ(t->RadioGroup_Ordem[3]->text(), QStringLiteral("Fornecedor"));
    // The four period boxes share one type and can be checked by address. All show the server's
    // day, but just the purchase box is ticked, and the date edits are enabled along with their
    // tick.
    for (const auto *caixa : {&t->Pagamento, &t->Vencimento, &t->Emissao, &t->Cadastro}) {
        EXPECT_EQ(caixa->inicio->date(), QDate(2026, 4, 15));
        EXPECT_EQ(caixa->fim->date(), QDate(2026, 4, 15));
        EXPECT_EQ(caixa->filtra->isChecked(), caixa == &t->Emissao) << caixa->filtra->text().toStdString();
        EXPECT_EQ(caixa->inicio->isEnabled(), caixa == &t->Emissao);
    }
    EXPECT_EQ(t->Emissao.filtra->text(), u8t("Filtrar Emissão"));
    ASSERT_NE(t->DBTreeView_PlanoDeContas->itemForKey(QStringLiteral("0003")), nullptr);
    // The node is found by its Id but shows the structured code and the description.
    EXPECT_EQ(t->DBTreeView_PlanoDeContas->itemForKey(QStringLiteral("0003"))->text(0), QStringLiteral("1.01.001 - MATERIAL DE ESCRITORIO"));

    // CV_SHOTS keeps the chart's tab where a developer looks at it
    if (qEnvironmentVariableIsSet("CV_SHOTS")) {
        t->PageControl->setCurrentIndex(1);
        noDaArvore(*t, "0004");
        t->SpeedButton_AdicionaConsiderar->click();
        t->grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/relatorio-financeiro-plano.png"));
        // Undoes the choice made for the picture, so the report below runs with the same selection
        // whether or not the variable is set.
        t->ListBox_Considerar->clear();
    }
    // today's purchases only: none
    const auto nada = t->MontaRelatorio();
    EXPECT_FALSE(nada.has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{u8t("Não há movimento neste Período!")});
}

// Four instalments qualify: two of 100, one of 50 and a cancelled one of 30. The payment through
// the bank moves one of the 100 into the second group; the purchase of 28 February stays outside
// the period.
TEST_F(RelatorioFinanceiroTela, ThePurchasePeriodAloneGivesEveryStatusGroupedByPayingAccount)
{
    const QString a = conta("PAPELARIA CENTRAL", "0003", "0003", 100, QDate(2026, 3, 10), 2);
    pagaPeloBanco(a, QStringLiteral("001/002"), 100, QDate(2026, 3, 20));
    const QString b = conta("POSTO RODOVIA", "0006", "0007", 50, QDate(2026, 3, 12));
    const QString d = conta("CANCELADA LTDA", "0004", "0004", 30, QDate(2026, 3, 15));
    // Puts a third status beside the open and the paid one, to show that "TODAS" filters none of
    // them out.
    parcela(d, "001/001", "SituacaoDaDuplicata", QStringLiteral("CANCELADA"));
    conta("FORA DO PERIODO", "0003", "0003", 70, QDate(2026, 2, 28));
    auto t = tela();
    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(u'|').toStdString();
    ASSERT_EQ(doc->pages.size(), 1);
    // This report is printed across the page.
    EXPECT_TRUE(doc->setup.landscape);

    // the instalments without a paying account first, under an empty heading
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Conta"), (QStringList{QString(), QStringLiteral("BANCO DEMONSTRACAO - COBRANCA")}));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Banco"), (QStringList{QString(), QStringLiteral("237-2")}));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Agencia"), (QStringList{QString(), QStringLiteral("1234-5")}));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "ContaCorrente"), (QStringList{QString(), QStringLiteral("0012345-6")}));
    // ordered by supplier within the account: every status of the period
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Fantasia"), (QStringList{QStringLiteral("CANCELADA LTDA"), QStringLiteral("PAPELARIA CENTRAL"),
                                                      QStringLiteral("POSTO RODOVIA"), QStringLiteral("PAPELARIA CENTRAL")}));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "MasterEmissao"), (QStringList{QStringLiteral("15/03/2026"), QStringLiteral("10/03/2026"),
                                                           QStringLiteral("12/03/2026"), QStringLiteral("10/03/2026")}));
    // The first three have no payment date and print a dash; the last shows the day of the bank
    // payment.
    EXPECT_EQ(teste::itensDasPaginas(*doc, "MasterBaixa"), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("20/03/2026")}));
    // The first row is the cancelled payable, ordered first by name: 15/03/2026 plus 30 days.
    EXPECT_EQ(teste::itensDasPaginas(*doc, "MasterVcto").first(), QStringLiteral("14/04/2026"));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Descricao").last(), QStringLiteral("MATERIAL DE ESCRITORIO"));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalContaRotulo"), (QStringList{QStringLiteral("Total Conta:"), QStringLiteral("Total Conta:")}));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalContaLinhas"), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    // 30 + 100 + 50 without a paying account, then the paid 100. The balance of the second group
    // is 0,00 because the whole amount went into the paid column.
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalContaValor"), (QStringList{QStringLiteral("180,00"), QStringLiteral("100,00")}));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalContaSaldo"), (QStringList{QStringLiteral("180,00"), QStringLiteral("0,00")}));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalContaAdiantamento").last(), QStringLiteral("100,00"));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalGeralRotulo"), QStringList{QStringLiteral("Total Geral:")});
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalGeralLinhas"), QStringList{QStringLiteral("4")});
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalGeralValor"), QStringList{QStringLiteral("280,00")});

    // one status: the paid instalment alone
    t->ComboBox_Situacao->setCurrentText(QStringLiteral("LIQUIDADA"));
    const auto pagas = t->MontaRelatorio();
    ASSERT_TRUE(pagas.has_value());
    EXPECT_EQ(teste::itensDasPaginas(*pagas, "Fantasia"), QStringList{QStringLiteral("PAPELARIA CENTRAL")});
    EXPECT_EQ(teste::itensDasPaginas(*pagas, "Situacao"), QStringList{QStringLiteral("LIQUIDADA")});
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatorioFinanceiro.pdf"));
}

// Checks first that the apportionment multiplies the rows, then that the two account lists filter
// those rows one by one: an instalment can keep some of its rows and lose others.
TEST_F(RelatorioFinanceiroTela, OneRowPerApportionmentRowAndTheAccountsTakenOrLeft)
{
    const QString e = conta("RATEADA", "0003", "0003", 90, QDate(2026, 3, 5));
    // Two rows are added to the one for account 0003 that comes with the payable, which makes
    // three.
    for (const char *plano : {"0004", "0006"})
        db->exec(QStringLiteral("Insert into ContaPagarCentroDeCusto (FilialLancamento, Controle, Filial, Conta, CentroDeCusto, Ordem, Valor) "
                                "values ('01', :C, '01', :P, '0003', '001/001', 30)"),
                 {pRF("C", e), pRF("P", QLatin1String(plano))});
    auto t = tela();
    const auto tres = t->MontaRelatorio();
    ASSERT_TRUE(tres.has_value());
    QStringList naturezas = teste::itensDasPaginas(*tres, "Descricao");
    // The three rows tie on supplier, so their printed order is not relied on and the names are
    // sorted before comparing.
    naturezas.sort();
    EXPECT_EQ(naturezas, (QStringList{QStringLiteral("ALUGUEL"), QStringLiteral("COMBUSTIVEL"), QStringLiteral("MATERIAL DE ESCRITORIO")}));
    // each with the instalment's full amounts
    EXPECT_EQ(teste::itensDasPaginas(*tres, "Valor"), (QStringList{QStringLiteral("90,00"), QStringLiteral("90,00"), QStringLiteral("90,00")}));
    // Three rows of 90 each: the total counts the instalment once for each apportionment row and
    // not once for the payable.
    EXPECT_EQ(teste::itensDasPaginas(*tres, "TotalGeralValor"), QStringList{QStringLiteral("270,00")});

    // a group account is not taken into the lists
    noDaArvore(*t, "0002");
    t->SpeedButton_AdicionaConsiderar->click();
    EXPECT_EQ(t->ListBox_Considerar->count(), 0);
    noDaArvore(*t, "0004");
    t->SpeedButton_AdicionaConsiderar->click();
    ASSERT_EQ(t->ListBox_Considerar->count(), 1);
    // The entry starts with the Id, then the structured code and the description.
    EXPECT_EQ(t->ListBox_Considerar->item(0)->text(), QStringLiteral("0004 1.01.002 - ALUGUEL"));
    const auto so = t->MontaRelatorio();
    ASSERT_TRUE(so.has_value());
    EXPECT_EQ(teste::itensDasPaginas(*so, "Descricao"), QStringList{QStringLiteral("ALUGUEL")});
    // Both accounts go to the list of those left out, while 0004 is still in the list of those
    // taken. What is left out wins, so no row remains.
    noDaArvore(*t, "0006");
    t->SpeedButton_AdicionaDesconsiderar->click();
    noDaArvore(*t, "0004");
    t->SpeedButton_AdicionaDesconsiderar->click();
    ASSERT_EQ(t->ListBox_Desconsiderar->count(), 2);
    // in both lists: nothing of it qualifies
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    // Messages are not cleared in this test, so a single one here also means that the refused
    // group account and the earlier prints were silent.
    EXPECT_EQ(mensagens.texts(), QStringList{u8t("Não há movimento neste Período!")});
    // remove takes the chosen entry and chooses the first
    t->ListBox_Desconsiderar->setCurrentRow(1);
    t->SpeedButton_RemoveDesconsiderar->click();
    ASSERT_EQ(t->ListBox_Desconsiderar->count(), 1);
    // Removing row 1, account 0004, leaves 0006 alone and selects it.
    EXPECT_EQ(t->ListBox_Desconsiderar->currentRow(), 0);
    EXPECT_TRUE(t->ListBox_Desconsiderar->item(0)->text().startsWith(QStringLiteral("0006 ")));
    // With nothing in the list of accounts to take, every account counts again except 0006, so two
    // of the three rows are left.
    t->ListBox_Considerar->clear();
    const auto menos = t->MontaRelatorio();
    ASSERT_TRUE(menos.has_value());
    naturezas = teste::itensDasPaginas(*menos, "Descricao");
    naturezas.sort();
    EXPECT_EQ(naturezas, (QStringList{QStringLiteral("ALUGUEL"), QStringLiteral("MATERIAL DE ESCRITORIO")}));
}

// Three payables differ in account, cost centre, supplier, user, release, payment and registration
// date, so that each choice has its own expected answer. Each case starts from a new screen and
// changes one thing.
TEST_F(RelatorioFinanceiroTela, EachOtherChoiceSelectsByItsParameter)
{
    // The reduced code "A1" is not a number, so a comparison that treated it as one would fail.
    // The entry shown in the list becomes "A1 9.01.001 OFICINA".
    db->exec(QStringLiteral("Insert into CENTRODECUSTO (Id, Parent, Conta, ContaReduzida, Descricao) values ('0091', '0000', '9.01.001', 'A1', 'OFICINA')"));
    const QString oficina = conta("OFICINA DO ZE", "0006", "0091", 40, QDate(2026, 3, 3));
    const QString papelaria = conta("PAPELARIA", "0003", "0003", 20, QDate(2026, 3, 4));
    const QString posto = conta("AUTO POSTO", "0007", "0007", 30, QDate(2026, 3, 6), 1, "56.789.012/0001-00");
    // A quote and a percent sign in the user's name: the quote would break a statement built from
    // text.
    parcela(papelaria, "001/001", "Usuario", QStringLiteral("O'BRIEN%"));
    parcela(papelaria, "001/001", "Liberado", QStringLiteral("SIM"));
    // One payable is marked SIM and one NAO. The third keeps what it was created with and is
    // expected under neither of the two choices.
    parcela(posto, "001/001", "Liberado", QStringLiteral("NAO"));
    db->exec(QStringLiteral("Update ContaPagar set DataDoCadastro=:D where Controle=:C"),
             {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 4, 10), QTime(17, 45)), data::FieldType::DateTime}, pRF("C", posto)});
    // The payment gives this instalment a paying account, which puts it in the last group whatever
    // the order chosen.
    pagaPeloBanco(oficina, QStringLiteral("001/001"), 40, QDate(2026, 3, 25));

    // One choice: the label shown on failure, the change made to the screen and the suppliers
    // expected in printed order.
    struct Caso {
        const char *nome;
        std::function<void(TForm_RelatorioFinanceiro &)> escolhe;
        QStringList fornecedores;
    };
    // by purchase date: the instalments without a paying account first, the one paid by bank last
    const QList<Caso> casos = {
        {"nothing more", [](TForm_RelatorioFinanceiro &) {}, {QStringLiteral("PAPELARIA"), QStringLiteral("AUTO POSTO"), QStringLiteral("OFICINA DO ZE")}},
        {"cost centre by its reduced code as text",
         [](TForm_RelatorioFinanceiro &t) { t.ComboBox_CentroDeCusto->setCurrentText(QStringLiteral("A1 9.01.001 OFICINA")); },
         {QStringLiteral("OFICINA DO ZE")}},
        {"user with a quote and %", [](TForm_RelatorioFinanceiro &t) { t.ComboBox_Usuario->setCurrentText(QStringLiteral("O'BRIEN%")); },
         {QStringLiteral("PAPELARIA")}},
        {"released", [](TForm_RelatorioFinanceiro &t) { t.ComboBox_Liberados->setCurrentText(QStringLiteral("LIBERADOS")); },
         {QStringLiteral("PAPELARIA")}},
        {"blocked", [](TForm_RelatorioFinanceiro &t) { t.ComboBox_Liberados->setCurrentText(QStringLiteral("BLOQUEADOS")); },
         {QStringLiteral("AUTO POSTO")}},
        {"every account under the tree's node", [this](TForm_RelatorioFinanceiro &t) {
             // With the box ticked, the tree's current node filters the report. Node 0005 brings
             // accounts 0006 and 0007, used by two of the payables, and leaves out 0003.
             t.CheckBox_FiltroPorGrupo->setChecked(true);
             noDaArvore(t, "0005");
         },
         {QStringLiteral("AUTO POSTO"), QStringLiteral("OFICINA DO ZE")}},
        {"payment period, its last day included", [](TForm_RelatorioFinanceiro &t) {
             // Start and end are the same day, so the payment of 25 March is found when both ends
             // of the period count.
             t.Pagamento.filtra->setChecked(true);
             t.Pagamento.inicio->setDate(QDate(2026, 3, 25));
             t.Pagamento.fim->setDate(QDate(2026, 3, 25));
         },
         {QStringLiteral("OFICINA DO ZE")}},
        {"due period", [](TForm_RelatorioFinanceiro &t) {
             // The due dates are 2, 3 and 5 April, 30 days after each purchase. The window of 3
             // and 4 April holds just the second.
             t.Vencimento.filtra->setChecked(true);
             t.Vencimento.inicio->setDate(QDate(2026, 4, 3));
             t.Vencimento.fim->setDate(QDate(2026, 4, 4));
         },
         {QStringLiteral("PAPELARIA")}},
        {"registration period: a row stamped late on the last day", [](TForm_RelatorioFinanceiro &t) {
             t.Cadastro.filtra->setChecked(true);
             t.Cadastro.inicio->setDate(QDate(2026, 4, 10));
             t.Cadastro.fim->setDate(QDate(2026, 4, 10));
         },
         {QStringLiteral("AUTO POSTO")}},
        {"supplier looked up", [](TForm_RelatorioFinanceiro &t) {
             // Replaces the supplier search with a fixed answer, so no dialog waits for a user.
             t.selecionaCliente = [](QString &razao, QString &cnpj) {
                 razao = QStringLiteral("AUTO POSTO RODOVIA LTDA");
                 cnpj = QStringLiteral("56.789.012/0001-00");
             };
             t.pesquisaFornecedor();
         },
         {QStringLiteral("AUTO POSTO")}},
        {"ordered by supplier", [](TForm_RelatorioFinanceiro &t) { t.RadioGroup_Ordem[3]->setChecked(true); },
         {QStringLiteral("AUTO POSTO"), QStringLiteral("PAPELARIA"), QStringLiteral("OFICINA DO ZE")}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // A new screen for each case, so that no choice is left over from the one before.
        auto t = tela();
        // Orders by purchase date before the case's own choice is applied; the last case can
        // therefore still switch to the supplier's order.
        t->RadioGroup_Ordem[0]->setChecked(true);
        k.escolhe(*t);
        mensagens.clear();
        const auto doc = t->MontaRelatorio();
        ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(u'|').toStdString();
        // Compares the sequence as well as the names.
        EXPECT_EQ(teste::itensDasPaginas(*doc, "Fantasia"), k.fornecedores);
    }
}

// Switches every condition on at once and runs the 8 combinations of 2 release states and 4
// orders. The statement is long and put together from pieces, so each combination is opened on the
// database to show that it parses.
TEST_F(RelatorioFinanceiroTela, EveryConditionAndOrderRunsWithQuotesAndPercentAsValues)
{
    SelecaoDoFinanceiro s;
    s.filial = QStringLiteral("0'");
    s.situacao = QStringLiteral("AB%'");
    s.cnpj = QStringLiteral("12.345.678/0001-'%");
    s.porGrupo = true;
    // Holds both LIKE wildcards and a quote, as this value selects the accounts under a group.
    s.contaDoGrupo = QStringLiteral("1.0%_'");
    s.usuario = QStringLiteral("O'BRIEN%");
    s.considerar = {QStringLiteral("00'3"), QStringLiteral("%")};
    s.desconsiderar = {QStringLiteral("0'04")};
    // Would turn the condition into one that is true for every row if it became part of the SQL;
    // as a value it is a code that does not exist.
    s.centroDeCusto = QStringLiteral("1' or '1'='1");
    // Fills the four periods through pointers; the first member switches the period on.
    for (SelecaoDoFinanceiro::Periodo *p : {&s.pagamento, &s.vencimento, &s.emissao, &s.cadastro})
        *p = {true, QDate(2026, 1, 1), QDate(2026, 12, 31)};
    for (const auto liberados : {SelecaoDoFinanceiro::Liberados::Liberados, SelecaoDoFinanceiro::Liberados::Bloqueados})
        for (const auto ordem : {SelecaoDoFinanceiro::Ordem::Emissao, SelecaoDoFinanceiro::Ordem::Pagamento, SelecaoDoFinanceiro::Ordem::Vencimento,
                                 SelecaoDoFinanceiro::Ordem::Fornecedor}) {
            s.liberados = liberados;
            s.ordem = ordem;
            const ConsultaDoRelatorio q = consultaDoFinanceiro(s);
            data::ClientDataSet ds;
            preparaConsulta(ds, &f->broker(remote::identity::Faturamento), q);
            ASSERT_NO_THROW(ds.open()) << q.sql.toStdString();
            EXPECT_EQ(ds.recordCount(), 0);
            // The user's name may travel among the parameters but must not appear in the text of
            // the statement.
            EXPECT_FALSE(q.sql.contains(QStringLiteral("O'BRIEN")));
        }
    // and the lists' own statements
    for (const char *sql : {consultas::FinanceiroCentrosDeCusto, consultas::FinanceiroUsuarios, consultas::FinanceiroContas, consultas::FinanceiroArvore}) {
        // These four statements take no parameter, hence the empty list.
        data::ClientDataSet ds;
        preparaConsulta(ds, &f->broker(remote::identity::Faturamento), {QLatin1String(sql), {}});
        EXPECT_NO_THROW(ds.open()) << sql;
    }
    for (const char *sql : {consultas::FinanceiroFiliais, consultas::FinanceiroNomeDoFornecedor}) {
        data::ClientDataSet ds;
        // These two take one parameter, given here with a quote and a percent sign.
        preparaConsulta(ds, &f->broker(remote::identity::Faturamento), {QLatin1String(sql), {pRF("P0", QStringLiteral("F'%"))}});
        EXPECT_NO_THROW(ds.open()) << sql;
    }
}

// 45 rows are enough for a second page, which shows what is printed once and what is repeated. The
// same pages are then asked for through the print button.
TEST_F(RelatorioFinanceiroTela, TheTitleTheSupplierAndTheFooterOfEveryPage)
{
    for (int i = 0; i < 45; ++i)
        conta("PAPELARIA CENTRAL LTDA", "0003", "0003", 10, QDate(2026, 3, 1 + i % 28));
    auto t = tela();
    // a CPF gives the CPF mask, a CNPJ the CNPJ's; the name read on leaving the edit
    t->selecionaCliente = [](QString &razao, QString &cnpj) {
        razao = QStringLiteral("JOSE DA SILVA");
        cnpj = QStringLiteral("123.456.789-09");
    };
    t->pesquisaFornecedor();
    // The number looked up has 11 digits, so the edit must have changed to the shorter mask; the
    // masks are compared in the form Qt uses.
    EXPECT_EQ(t->MaskEdit_Cnpj->editMask().qtInputMask(), ui::EditMask::parse(QStringLiteral("999.999.999-99;1;_")).qtInputMask());
    EXPECT_EQ(t->MaskEdit_Cnpj->value(), QStringLiteral("123.456.789-09"));
    // The lookup above left the shorter mask, which has no room for 14 digits, so the mask is set
    // before the value.
    t->MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    t->MaskEdit_Cnpj->setValue(QStringLiteral("45.678.901/0001-75"));
    // Called directly in place of moving the focus. It reads the name that belongs to the number
    // and replaces the one left by the lookup.
    t->saiDoCnpj();
    EXPECT_EQ(t->Edit_RazaoSocial->text().trimmed(), QStringLiteral("PAPELARIA CENTRAL LTDA"));
    // The purchases of 1 to 28 March fall due from 31 March to 27 April, so this period is printed
    // in the title without removing a row.
    t->Vencimento.filtra->setChecked(true);
    t->Vencimento.inicio->setDate(QDate(2026, 3, 1));
    t->Vencimento.fim->setDate(QDate(2026, 5, 31));

    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(u'|').toStdString();
    ASSERT_EQ(doc->pages.size(), 2);
    const print::Page &um = doc->pages[0];
    ASSERT_NE(um.find(QStringLiteral("Titulo")), nullptr);
    EXPECT_EQ(um.find(QStringLiteral("Titulo"))->text, u8t("Relatório Financeiro"));
    EXPECT_EQ(um.find(QStringLiteral("Emissao"))->text, u8t("01/03/2026 até: 31/03/2026"));
    EXPECT_EQ(um.find(QStringLiteral("Vencimento"))->text, u8t("01/03/2026 até: 31/05/2026"));
    EXPECT_EQ(um.find(QStringLiteral("Pagamento"))->text, QStringLiteral("TODOS"));
    EXPECT_EQ(um.find(QStringLiteral("Cadastro"))->text, QStringLiteral("TODOS"));
    EXPECT_EQ(um.find(QStringLiteral("Fornecedor"))->text, QStringLiteral("45.678.901/0001-75 - PAPELARIA CENTRAL LTDA"));
    EXPECT_EQ(um.find(QStringLiteral("CentroDeCusto"))->text, QStringLiteral("TODOS"));
    EXPECT_EQ(um.find(QStringLiteral("Usuario"))->text, QStringLiteral("TODOS"));
    EXPECT_EQ(um.find(QStringLiteral("Situacao"))->text, QStringLiteral("TODAS"));
    EXPECT_EQ(um.find(QStringLiteral("Liberados"))->text, QStringLiteral("AMBOS"));
    EXPECT_TRUE(um.find(QStringLiteral("Filial"))->text.startsWith(QStringLiteral("01 ")));
    // the title once, the column header and the footer on every page
    EXPECT_EQ(doc->pages[1].find(QStringLiteral("Titulo")), nullptr);
    EXPECT_EQ(teste::itensDasPaginas(*doc, "CabecalhoLiquido").size(), 2);
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Pagina"), (QStringList{QStringLiteral("1 de 2"), QStringLiteral("2 de 2")}));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Data"), (QStringList{QStringLiteral("Data: 15/04/2026"), QStringLiteral("Data: 15/04/2026")}));
    // Hour and minute come from the server's clock; what follows them is not compared.
    EXPECT_TRUE(teste::itensDasPaginas(*doc, "Hora").value(0).startsWith(QStringLiteral("Hora: 09:00")));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Fantasia").size(), 45);
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalGeralLinhas"), QStringList{QStringLiteral("45")});
    // 45 instalments of 10,00.
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalGeralValor"), QStringList{QStringLiteral("450,00")});

    // through the button: the same pages in the preview
    std::optional<print::PageDocument> vista;
    // Catches the document that would open in the preview window. The hook returns the one set
    // before it.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { vista = d; });
    t->ToolButton_Imprimir->click();
    // Put back before the first check that can leave the test, since the lambda refers to the
    // local `vista`.
    print::setPagePreviewHook(antes);
    ASSERT_TRUE(vista.has_value());
    EXPECT_EQ(teste::itensDasPaginas(*vista, "TotalGeralValor"), QStringList{QStringLiteral("450,00")});
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatorioFinanceiroFornecedor.pdf"));
}

// Works on a packet built by hand, with no server or database. It checks which dates count as
// empty and that preparing the same report twice gives the same totals.
TEST(RelatorioFinanceiroLayout, EmptyDatesAndTotalsAgainOnEveryPreparation)
{
    EXPECT_EQ(diaDoFinanceiro(QVariant()), QStringLiteral("-"));
    // A null value that still has the type of a date, as an empty date column would give.
    EXPECT_EQ(diaDoFinanceiro(QVariant(QMetaType(QMetaType::QDateTime))), QStringLiteral("-"));
    // Day zero of the OLE date count, which stands for "no date" and must not be printed as a day
    // of 1899.
    EXPECT_EQ(diaDoFinanceiro(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), QStringLiteral("-"));
    EXPECT_EQ(diaDoFinanceiro(QDateTime(QDate(2026, 3, 7), QTime(0, 0))), QStringLiteral("07/03/2026"));

    data::DataPacket p;
    for (const char *n : {"Conta", "Chave", "Valor", "Saldo", "Adiantamento", "Juros", "Desconto"}) {
        data::FieldDef f;
        f.name = QLatin1String(n);
        // Wrapped in QByteArray so that the text is compared; two plain `const char *` would
        // compare addresses.
        f.type = QByteArray(n) == "Conta" || QByteArray(n) == "Chave" ? data::FieldType::String : data::FieldType::Float;
        p.fields << f;
    }
    // The values follow the order of the field names above: account, key, amount, balance,
    // advance, interest, discount.
    p.rows << data::Row{QStringLiteral("BANCO A"), QStringLiteral("1"), 10.5, 10.5, 0.0, 1.25, 0.0}
           << data::Row{QStringLiteral("BANCO A"), QStringLiteral("2"), 1000.0, 0.0, 1000.0, 0.0, 2.0}
           << data::Row{QStringLiteral("BANCO B"), QStringLiteral("3"), 4.0, 4.0, 0.0, 0.0, 0.0};
    RelatorioFinanceiro r(p, {}, QDateTime(QDate(2026, 4, 15), QTime(9, 0)));
    // A total that was not reset would double on the second pass: the first account would show
    // 2.021,00 in place of 1.010,50.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        const print::PageDocument doc = r.report().prepare();
        EXPECT_EQ(teste::itensDasPaginas(doc, "TotalContaLinhas"), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
        EXPECT_EQ(teste::itensDasPaginas(doc, "TotalContaValor"), (QStringList{QStringLiteral("1.010,50"), QStringLiteral("4,00")}));
        EXPECT_EQ(teste::itensDasPaginas(doc, "TotalContaJuros"), (QStringList{QStringLiteral("1,25"), QStringLiteral("0,00")}));
        EXPECT_EQ(teste::itensDasPaginas(doc, "TotalGeralValor"), QStringList{QStringLiteral("1.014,50")});
        EXPECT_EQ(teste::itensDasPaginas(doc, "TotalGeralDesconto"), QStringList{QStringLiteral("2,00")});
        EXPECT_EQ(teste::itensDasPaginas(doc, "TotalGeralLinhas"), QStringList{QStringLiteral("3")});
        // The packet has no date field at all, and each of the three rows still prints a dash.
        EXPECT_EQ(teste::itensDasPaginas(doc, "MasterBaixa"), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}));
    }
}

// Four payables cover the cases: one paid through the bank, one with two instalments on the same
// bank account, one already posted and one without a bank account. Two postings are missing, for
// the first two.
TEST_F(RelatorioFinanceiroTela, AjudaFillsTheMissingBankPostingsOnceForMasterOnly)
{
    const QString a = conta("PAPELARIA", "0003", "0003", 100, QDate(2026, 3, 10), 2);
    pagaPeloBanco(a, QStringLiteral("001/002"), 100, QDate(2026, 3, 20));
    const QString duas = conta("DUAS NO BANCO", "0003", "0003", 60, QDate(2026, 3, 11), 2);
    parcela(duas, "001/002", "ContaBancaria", QStringLiteral("002"));
    parcela(duas, "002/002", "ContaBancaria", QStringLiteral("002"));
    const QString ja = conta("JA LANCADA", "0003", "0003", 25, QDate(2026, 3, 12));
    parcela(ja, "001/001", "ContaBancaria", QStringLiteral("002"));
    // 999 differs from the instalment's 25, so an overwritten posting would be noticed.
    db->exec(QStringLiteral("Insert into ContaPagarContaContabil (FilialLancamento, Controle, Filial, Conta, Valor) values ('01', :C, '01', '002', 999)"),
             {pRF("C", ja)});
    conta("SEM CONTA", "0003", "0003", 10, QDate(2026, 3, 13));
    // Counted after the posting inserted above, so that one is already in the number.
    const int antes = contabeis();
    auto t = tela();

    // another login: the button does nothing
    shell::Config().Login = QStringLiteral("JOAO");
    t->ToolButton_Ajuda->click();
    EXPECT_EQ(contabeis(), antes);
    shell::Config().Login = QStringLiteral("MASTER");
    t->ToolButton_Ajuda->click();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(contabeis(), antes + 2);
    const auto valor = [&](const QString &controle) {
        return db->scalar(QStringLiteral("Select Valor from ContaPagarContaContabil where FilialLancamento='01' and Controle=:C and Filial='01' and Conta='002'"),
                          {pRF("C", controle)});
    };
    EXPECT_DOUBLE_EQ(valor(a).toDouble(), 100);
    // One posting for the two instalments: 60, not their sum of 120.
    EXPECT_DOUBLE_EQ(valor(duas).toDouble(), 60);   // the first instalment's
    EXPECT_DOUBLE_EQ(valor(ja).toDouble(), 999);    // what stood stays
    // the second time nothing is missing
    t->ToolButton_Ajuda->click();
    EXPECT_EQ(contabeis(), antes + 2);
    // Calls the server's method without the button; it answers with the number of postings made, 0
    // when none is missing.
    EXPECT_EQ(f->socket(remote::identity::Faturamento).appServer().call(QLatin1String(consultas::MetodoCompletaContaContabil)).toInt(), 0);

    // client SQL never writes the postings: only the method does
    data::ClientDataSet ds;
    preparaConsulta(ds, &f->broker(remote::identity::Faturamento),
                    {QStringLiteral("Delete from ContaPagarContaContabil"), {}});
    // The refusal comes back as a RemoteError when the dataset is opened, and the count below
    // shows that no row was deleted.
    EXPECT_THROW(ds.open(), data::RemoteError);
    EXPECT_EQ(contabeis(), antes + 2);
}

// The screen's own check is not involved here: the method is called straight on the server, which
// has to refuse by itself anyone but MASTER.
TEST(RelatorioFinanceiroDireitos, AnotherLoginCallingAjudaDirectlyIsRefused)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvrelfind_"};
    // Must be set before the server is built from these options.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("ADMINISTRADOR"), QStringLiteral("9"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto c = f.connection();
    c->exec(QStringLiteral("Insert into ContaPagar (FilialLancamento, Controle, TipoDeConta, Chave, Filial, ValorDaCompra) values "
                           "('01', '900000000001', 'BOLETO', 'X1', '01', 10)"));
    // An instalment with a bank account and no posting, so an accepted call would have had a row
    // to write and the count at the end would not be 0.
    c->exec(QStringLiteral("Insert into ContaPagarDuplicata (FilialLancamento, Controle, Ordem, Valor, SituacaoDaDuplicata, ContaBancaria) values "
                           "('01', '900000000001', '001/001', 10, 'ABERTA', '002')"));
    try {
        f.socket(remote::identity::Faturamento).appServer().call(QLatin1String(consultas::MetodoCompletaContaContabil));
        // Reached when the call returns without throwing. An exception of another type is not
        // caught below and fails the test too.
        ADD_FAILURE() << "filled without being MASTER";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
    // The refusal has to come before anything is written.
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from ContaPagarContaContabil")).toInt(), 0);
}

class RelatorioFinanceiroDaDemo : public teste::ServidorDosRelatorios {
protected:
    // A fixture of its own, because the demo's payables would upset the fixed totals of the tests
    // above.
    RelatorioFinanceiroDaDemo() : ServidorDosRelatorios("cvrelfindemo_") { banco.opcoes.contasPagasDaDemo = true; }
};

// The history has one payment made through a bank account, so two groups are expected: the
// instalments without an account first, under an empty heading, then the one of the bank.
TEST_F(RelatorioFinanceiroDaDemo, TheDemoPrintsItsPayablesUnderThePayingBankAccount)
{
    // the demo's history is dated from the workstation's day
    const QDate hoje = QDate::currentDate();
    auto t = abreTela<TForm_RelatorioFinanceiro>();
    // The 90 days reach back over the purchases made by the demo; `hoje` is read once so that all
    // dates here start from the same day.
    t->Emissao.inicio->setDate(hoje.addDays(-90));
    t->Emissao.fim->setDate(hoje);
    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(u'|').toStdString();
    const QStringList contas = teste::itensDasPaginas(*doc, "Conta");
    ASSERT_EQ(contas.size(), 2);
    EXPECT_EQ(contas.first(), QString());
    EXPECT_EQ(contas.last(), QStringLiteral("BANCO DEMONSTRACAO - COBRANCA"));
    // the stationery's second instalment, paid by transfer, closes the report; its first, paid in
    // cash, stands with the open ones
    EXPECT_EQ(teste::itensDasPaginas(*doc, "Fantasia").last(), QStringLiteral("PAPELARIA CENTRAL LTDA"));
    // The last row printed is the transfer, made 17 days before today and the only line of its
    // group.
    EXPECT_EQ(teste::itensDasPaginas(*doc, "MasterBaixa").last(), text::dateToStr(hoje.addDays(-17)));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalContaLinhas").last(), QStringLiteral("1"));
    EXPECT_EQ(teste::itensDasPaginas(*doc, "TotalContaAdiantamento").last(), QStringLiteral("150,00"));
    EXPECT_TRUE(teste::itensDasPaginas(*doc, "Fantasia").count(QStringLiteral("PAPELARIA CENTRAL LTDA")) >= 3);
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatorioFinanceiroDemo.pdf"));
    // and its bank postings, once
    const int antes = db->scalar(QStringLiteral("Select Count(*) from ContaPagarContaContabil")).toInt();
    t->ToolButton_Ajuda->click();
    // Just one payable of the demo has a paying bank account without a posting, so one click adds
    // one row.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ContaPagarContaContabil")).toInt(), antes + 1);
}
