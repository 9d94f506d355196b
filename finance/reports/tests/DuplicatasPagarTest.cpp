// The payable-instalments report against the in-process server on SQLite or PostgreSQL: its
// lists and defaults, every instalment of the tables (the demo's too) printed once with the debit
// postings as its amount, the choices as parameters (a supplier holding a quote), the empty
// result, the lists read again on drop-down, the CNPJ edit and its CPF, the statement on the
// clipboard, the chosen branch's company and the installation that prints a short layout.
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "finance/Instalacao.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "finance/reports/DuplicatasPagar.h"
#include "finance/reports/tests/ServidorDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ReloadingComboBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace cv;
using namespace cv::finance::relatorios;

namespace {

// 5.4 points turned into millimetres give 1.905 mm a column, so column 75 begins near 142.9 mm and
// column 97 near 184.8 mm. The tests find a printed value by this step, so a change of the
// report's column width must be made here too.
constexpr double colunaDaTelaDP = 0.6 * 9 * 25.4 / 72;

// Every text at a column below the heading, page after page.
QStringList naColunaDP(const print::PageDocument &doc, int coluna)
{
    // Left edges are rounded to the nearest column and tops to the nearest row of 4 mm. Row 12
    // therefore takes in everything from 46 mm down, on each page, which keeps repeated headings
    // out. A text counts only for the column where it starts, and the order of the result is that
    // of the page items.
    QStringList r;
    for (const print::Page &p : doc.pages)
        for (const print::PageItem &i : p.items)
            if (i.kind == print::PageItem::Kind::Text && std::lround(i.rectMm.left() / colunaDaTelaDP) == coluna
                && std::lround(i.rectMm.top() / 4.0) >= 12)
                r << i.text.trimmed();
    return r;
}

// Fixture of the tests below. The installation's name lives in the shared `shell::Config()`, so it
// is set before the base starts and put back after each test.
class DuplicatasDaTela : public teste::ServidorDosRelatorios {
protected:
    // GoogleTest builds the fixture before it calls SetUp, so the demo's paid bills are already
    // asked for when the base SetUp runs.
    DuplicatasDaTela() : ServidorDosRelatorios("cvduppag_") { banco.opcoes.contasPagasDaDemo = true; }
    void SetUp() override
    {
        // Goes before the base SetUp, so that nothing started there sees a name left by another
        // test.
        shell::Config().NomeFantasia = QStringLiteral("DEMO");
        ServidorDosRelatorios::SetUp();
    }
    void TearDown() override
    {
        // The short layout's test writes another name. Without this line that name would outlive
        // the test and change the layout for whatever runs next in the process.
        shell::Config().NomeFantasia = QStringLiteral("DEMO");
        ServidorDosRelatorios::TearDown();
    }
    // Shows a new form and lets Qt handle the pending events. Without show() the `isVisible`
    // checks would fail, since a widget inside a hidden window is never visible. The configuration
    // has to be ready before this call when a test depends on the form's initial state.
    std::unique_ptr<TForm_DuplicatasPagar> tela()
    {
        auto t = std::make_unique<TForm_DuplicatasPagar>(&f->broker(remote::identity::Faturamento));
        t->show();
        QApplication::processEvents();
        return t;
    }
    // A payable of one instalment of `valor` due on `vencimento`; returns its Controle.
    QString conta(const char *tipo, const char *chave, const char *diversos, double valor, const QDate &vencimento)
    {
        // The report reads through the broker, not through this transaction, so the rows have to
        // be committed before a test asks for them.
        db::Transaction tx(*db);
        finance::server::NovaContaPagar n;
        n.filialLancamento = n.filial = QStringLiteral("01");
        n.tipoDeConta = QLatin1String(tipo);
        n.chave = QLatin1String(chave);
        n.fornecedor = QStringLiteral("45.678.901/0001-75");
        n.diversos = QLatin1String(diversos);
        n.valor = valor;
        n.primeiroVencimento = vencimento;
        n.dataDaCompra = QDateTime(QDate(2030, 1, 10), QTime(0, 0));
        n.conta = QStringLiteral("0003");
        n.centroDeCusto = QStringLiteral("0003");
        // The fixed moment keeps the written payable independent of the day the tests run.
        const QString controle = finance::server::geraContaPagar(*db, n, QDateTime(QDate(2030, 1, 10), QTime(8, 0)));
        tx.commit();
        return controle;
    }
    // The report over the due dates of 2030 only (what `conta` writes), every status.
    static void soEm2030(TForm_DuplicatasPagar &t)
    {
        // Tests that compare a whole printed column need this range: one more bill in it would add
        // lines and change the totals.
        t.CheckBox_VencimentoInicial->setChecked(true);
        t.CheckBox_VencimentoFinal->setChecked(true);
        t.DateEdit_VencimentoInicial->setDate(QDate(2030, 1, 1));
        t.DateEdit_VencimentoFinal->setDate(QDate(2030, 12, 31));
        t.ComboBox_Situacao->setCurrentIndex(0);
        // The fourth entry prints without groups, so no group lines come between the expected
        // ones.
        t.ComboBox_Quebra->setCurrentIndex(3);
    }
};

} // namespace

// Checks the form's first state, then removes each limit so that the printed lines can be compared
// with a plain count of the table.
TEST_F(DuplicatasDaTela, EveryInstalmentOnceWithItsDebitPostings)
{
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relatório de Duplicatas a Pagar"));
    EXPECT_EQ(t->ComboBox_Filial->itemText(0), QStringLiteral("TODAS AS FILIAIS"));
    EXPECT_TRUE(t->ComboBox_Filial->itemText(1).startsWith(QStringLiteral("01- ")));
    EXPECT_EQ(t->ComboBox_Plano->itemText(0), QStringLiteral("TODOS OS PLANOS DE CONTAS"));
    EXPECT_EQ(t->ComboBox_Situacao->currentIndex(), 1);
    EXPECT_EQ(t->ComboBox_Quebra->currentText(), QString::fromUtf8("LIQUIDAÇÃO"));
    EXPECT_EQ(t->ComboBox_Ordem->currentText(), QStringLiteral("FORNECEDOR"));
    EXPECT_FALSE(t->CheckBox_VencimentoInicial->isChecked());
    EXPECT_TRUE(t->CheckBox_VencimentoFinal->isChecked());
    EXPECT_FALSE(t->CheckBox_CompraInicial->isEnabled());
    EXPECT_FALSE(t->Edit_Cnpj->isVisible());
    // The CNPJ edit shows only while "all suppliers" is off. The box is ticked again so that the
    // report below isn't limited to one supplier.
    t->CheckBox_Todos->setChecked(false);
    EXPECT_TRUE(t->Edit_Cnpj->isVisible());
    t->CheckBox_Todos->setChecked(true);
    // Choosing the settlement date moves the ticks: its start date is turned on, and the due date
    // is turned off with its edit disabled.
    t->filtrarPor(2);
    EXPECT_TRUE(t->CheckBox_LiquidacaoInicial->isChecked());
    EXPECT_FALSE(t->CheckBox_VencimentoFinal->isChecked());
    EXPECT_FALSE(t->DateEdit_VencimentoFinal->isEnabled());
    // With the settlement dates off as well, no date limits the report, and status entry 0 lets
    // every status in.
    t->CheckBox_LiquidacaoInicial->setChecked(false);
    t->CheckBox_LiquidacaoFinal->setChecked(false);
    t->ComboBox_Situacao->setCurrentIndex(0);
    t->ComboBox_Quebra->setCurrentIndex(3);   // FORNECEDOR: no groups

    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    // Counted straight from the table, so the expected number doesn't come from the report's own
    // statement. The check for more than zero keeps an empty table from passing as 0 = 0.
    const int parcelas = db->scalar(QStringLiteral("Select Count(*) from ContaPagarDuplicata")).toInt();
    ASSERT_GT(parcelas, 0);
    // Column 75 has one text per instalment and none on the total lines, so its size is the number
    // of instalments printed. A join that repeated an instalment for each posting would make it
    // larger.
    EXPECT_EQ(naColunaDP(*doc, 75).size(), parcelas);
    // Cancelled instalments are printed, and so counted above, but stay out of the total. The join
    // needs all three keys, branch, Controle and Ordem, to tie a posting to its own instalment.
    const double debitos = db->scalar(QStringLiteral("Select Sum(CC.Debito) from ContaPagarDuplicataCC CC, ContaPagarDuplicata D where "
                                                     "D.FilialLancamento=CC.FilialLancamento and D.Controle=CC.Controle and D.Ordem=CC.Ordem "
                                                     "and D.SituacaoDaDuplicata<>'CANCELADA'")).toDouble();
    // The last amount of column 97 is the grand total, formatted here with the same mask so that
    // only the figure is compared.
    EXPECT_EQ(naColunaDP(*doc, 97).last(), text::formatFloat(QStringLiteral("##,###0.00"), debitos));
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/DuplicatasPagar.pdf"));
}

// Nothing is chosen on the form, so this holds the defaults together: second status entry, and a
// due date limited only at its end.
TEST_F(DuplicatasDaTela, TheDemoPrintsItsOverdueBillOnTheFirstSelection)
{
    auto t = tela();
    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(naColunaDP(*doc, 3).contains(QStringLiteral("AUTO POSTO RODOVIA LTD")));
    // The grand total is exactly this bill's amount, so no other bill adds to the first selection.
    EXPECT_EQ(naColunaDP(*doc, 97).last(), QStringLiteral("310,00"));
}

TEST_F(DuplicatasDaTela, ChoicesGoAsParametersAndNothingFoundIsSaid)
{
    SelecaoDasDuplicatas s;
    // As long as a full CNPJ, with a quote in place of the last digit. Pasted into the statement,
    // the quote would end the SQL string early and opening would fail.
    s.fornecedor = QStringLiteral("11.222.333/0001-8'");
    const ConsultaDoRelatorio q = consultaDasDuplicatas(s);
    // Pins the whole Where, blanks included. It also shows that a selection with only the supplier
    // filled in adds no other condition.
    EXPECT_TRUE(q.sql.contains(QStringLiteral("Where (CtaPag.Fornecedor = :Fornecedor)  Order By   CtaPagDup.DataDaLiquidacao,CtaPag.Diversos")))
        << q.sql.toStdString();
    ASSERT_EQ(q.params.size(), 1);
    data::ClientDataSet ds;
    preparaConsulta(ds, &f->broker(remote::identity::Faturamento), q);
    // Runs the statement on the engine: the quote travels as a plain value, no supplier matches,
    // and an empty result comes back without an exception.
    ASSERT_NO_THROW(ds.open());
    EXPECT_TRUE(ds.isEmpty());

    // The same value through the form. An empty result gives no document and leaves the message,
    // where the ready document would otherwise be returned.
    auto t = tela();
    t->CheckBox_Todos->setChecked(false);
    t->Edit_Cnpj->setText(s.fornecedor);
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Não há Movimento para os Dados Informados...")));
}


TEST_F(DuplicatasDaTela, TheListsAreReadAgainOnEveryDropDown)
{
    auto t = tela();
    // Taken before the new type exists, so that the list must grow by exactly one.
    const int tipos = t->ComboBox_TipoDeConta->count();
    EXPECT_EQ(t->ComboBox_TipoDeConta->findText(QStringLiteral("TIPO NOVO")), -1);
    conta("TIPO NOVO", "X1", "NOVO", 10, QDate(2030, 2, 1));
    // Moves off the first entry. Otherwise the index would already be 0, and the check after the
    // drop-down couldn't show that the reading resets it.
    t->ComboBox_TipoDeConta->setCurrentIndex(1);
    t->ComboBox_TipoDeConta->showPopup();
    EXPECT_EQ(t->ComboBox_TipoDeConta->count(), tipos + 1);
    EXPECT_NE(t->ComboBox_TipoDeConta->findText(QStringLiteral("TIPO NOVO")), -1);
    EXPECT_EQ(t->ComboBox_TipoDeConta->currentIndex(), 0);
    t->ComboBox_TipoDeConta->hidePopup();
    // the status list goes back to its second entry
    t->ComboBox_Situacao->setCurrentIndex(0);
    // The status was put on entry 0 just before, so finding 1 here comes from the drop-down and
    // not from the form's start.
    t->ComboBox_Situacao->showPopup();
    EXPECT_EQ(t->ComboBox_Situacao->currentIndex(), 1);
    t->ComboBox_Situacao->hidePopup();
}

TEST_F(DuplicatasDaTela, TheCnpjEditIsEmptiedOnEnteringAndElevenDigitsBecomeACpf)
{
    auto t = tela();
    t->activateWindow();
    // Focus events reach only a widget in the active window, and this test depends on them for the
    // mask, the emptying and the move to the next field.
    QApplication::setActiveWindow(t.get());
    t->CheckBox_Todos->setChecked(false);
    // An old value that must be gone once the edit gets the focus.
    t->Edit_Cnpj->setText(QStringLiteral("antigo"));
    t->Edit_Cnpj->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(t->Edit_Cnpj->editMask().source(), QLatin1String(ui::masks::Cnpj));
    // The value under a mask may still hold its fixed characters, so the mask itself is asked
    // whether anything was typed.
    EXPECT_TRUE(t->Edit_Cnpj->editMask().isEmpty(t->Edit_Cnpj->value()));
    // Eleven digits are typed under the CNPJ mask. On leaving, the edit changes to the CPF mask
    // and shows them as 123.456.789-01.
    QTest::keyClicks(t->Edit_Cnpj, QStringLiteral("12345678901"));
    QTest::keyClick(t->Edit_Cnpj, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t->Edit_Cnpj->value(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(t->Edit_Cnpj->editMask().source(), QLatin1String(ui::masks::Cpf));
    // With a supplier typed, Tab passes over the look-up button and goes to the branch list.
    EXPECT_EQ(QApplication::focusWidget(), t->ComboBox_Filial);
    EXPECT_EQ(t->selecao().fornecedor, QStringLiteral("123.456.789-01"));
    // a whole CNPJ stays as typed
    t->Edit_Cnpj->setFocus();
    QApplication::processEvents();
    // Entering again brings back the CNPJ mask that the CPF had replaced, so fourteen digits fit.
    EXPECT_EQ(t->Edit_Cnpj->editMask().source(), QLatin1String(ui::masks::Cnpj));
    QTest::keyClicks(t->Edit_Cnpj, QStringLiteral("11222333000181"));
    QTest::keyClick(t->Edit_Cnpj, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(t->Edit_Cnpj->value(), QStringLiteral("11.222.333/0001-81"));
    // left empty: on to the look-up
    t->Edit_Cnpj->setFocus();
    QApplication::processEvents();
    QTest::keyClick(t->Edit_Cnpj, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), t->SpeedButton_Fornecedor);
    // the look-up puts the CNPJ as returned, without mask
    t->consultaFornecedor = [] { return QStringLiteral("11.222.333/0001-81"); };
    // The name carries a quote and a percent sign, so it reaches the edit whole only if neither is
    // taken as SQL or as formatting. The stubbed look-up returns this row's key without a user
    // having to choose.
    db::insertIfMissing(*db, QStringLiteral("CLIENTE"), {QStringLiteral("Cnpj")},
                        {QStringLiteral("Cnpj"), QStringLiteral("Filial"), QStringLiteral("RazaoSocial")},
                        {QStringLiteral("11.222.333/0001-81"), QStringLiteral("01"), QStringLiteral("O'BRIEN 100% PECAS")});
    // Takes the key from the stub, puts it in the edit without a mask, fills in the name and moves
    // the focus to the branch list.
    t->pesquisaFornecedor();
    EXPECT_TRUE(t->Edit_Cnpj->editMask().isNull());
    EXPECT_EQ(t->Edit_Cnpj->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(t->Edit_RazaoSocial->text().trimmed(), QStringLiteral("O'BRIEN 100% PECAS"));
    EXPECT_EQ(t->selecao().fornecedor, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(QApplication::focusWidget(), t->ComboBox_Filial);
}

TEST_F(DuplicatasDaTela, TheStatementGoesToTheClipboardAndThreePostingsPrintTheirDebits)
{
    const QString controle = conta("NOTA FISCAL", "NF1", "TRES LANCAMENTOS", 100, QDate(2030, 3, 1));
    // Two more postings on the only instalment, '001/001'. Its debits become 100 + 25.5 + 4.5 =
    // 130, while the credit of 30 must not lower the amount.
    for (const auto &[seq, debito, credito] : {std::tuple{"002", 25.5, 0.0}, std::tuple{"003", 4.5, 30.0}})
        db->exec(QStringLiteral("Insert into ContaPagarDuplicataCC (FilialLancamento, Controle, Ordem, Sequencia, CodigoDeLancamento, Debito, "
                                "Credito) values ('01', :C, '001/001', :S, '001', :D, :K)"),
                 {{QStringLiteral("C"), controle}, {QStringLiteral("S"), QLatin1String(seq)}, {QStringLiteral("D"), debito},
                  {QStringLiteral("K"), credito}});
    auto t = tela();
    soEm2030(*t);
    // Emptied first, so a text found later can only come from this report.
    QGuiApplication::clipboard()->clear();
    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    // The copied statement keeps its parameter names, so it equals the one built from the form's
    // selection rather than one with the dates filled in.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), consultaDasDuplicatas(t->selecao()).sql);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("CtaPagDup.Vencimento >= :VencimentoInicio")));
    EXPECT_EQ(naColunaDP(*doc, 3), (QStringList{QStringLiteral("TRES LANCAMENTOS"), QStringLiteral("Sub Total"), QStringLiteral("Acumulado"),
                                               QString(105, QLatin1Char('-'))}));
    // Line, sub-total and running total are each 130,00. Three equal amounts mean one printed line
    // for three postings; a line per posting would give more.
    EXPECT_EQ(naColunaDP(*doc, 97), (QStringList{QStringLiteral("130,00"), QStringLiteral("130,00"), QStringLiteral("130,00")}));
}

TEST_F(DuplicatasDaTela, OneBranchChosenPrintsItsCompanyInBold)
{
    conta("NOTA FISCAL", "NF2", "UMA FILIAL", 10, QDate(2030, 3, 2));
    // Read from the tables, since the name belongs to the company that owns branch 01. It is
    // trimmed because a fixed-length column pads with blanks.
    const QString daFilial =
        db->scalar(QStringLiteral("Select Emp.RazaoSocial From Empresa Emp Inner Join Filial Fil on (Emp.Empresa=Fil.Empresa) Where Filial='01'"))
            .toString()
            .trimmed();
    ASSERT_FALSE(daFilial.isEmpty());
    auto t = tela();
    soEm2030(*t);
    // Returns the first item of page one on row 2 (tops from 6 to 10 mm) at column 3, with its
    // bold flag. An empty name means nothing was printed there.
    const auto empresaDe = [](const print::PageDocument &doc) {
        for (const print::PageItem &i : doc.pages[0].items)
            if (std::lround(i.rectMm.top() / 4.0) == 2 && std::lround(i.rectMm.left() / colunaDaTelaDP) == 3)
                return std::pair{i.text, i.font.bold};
        return std::pair{QString(), false};
    };
    auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value());
    // With all branches the company prints in regular type. The bold flag is compared too, because
    // the two names alone might not tell the cases apart.
    EXPECT_EQ(empresaDe(*doc), std::pair(QStringLiteral("TRANSPORTES DEMO LTDA"), false));
    // Entry 0 stands for all branches, so 1 is the first real one.
    t->ComboBox_Filial->setCurrentIndex(1);
    ASSERT_TRUE(t->ComboBox_Filial->currentText().startsWith(QStringLiteral("01")));
    doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(empresaDe(*doc), std::pair(daFilial, true));
}

TEST_F(DuplicatasDaTela, TheCabrunelLayoutLeavesFreightContractPayablesOut)
{
    EXPECT_FALSE(finance::instalacao::duplicatasPagarDaCabrunel(shell::Config()));
    // The blanks around the name must not matter. It is set before the form is made, because the
    // form's initial dates are expected to follow the layout.
    shell::Config().NomeFantasia = QStringLiteral(" CABRUNEL ");
    ASSERT_TRUE(finance::instalacao::duplicatasPagarDaCabrunel(shell::Config()));
    // Three payables of 10, 500 and 20. The 500 of the freight contract would show at once in the
    // total.
    conta("NOTA FISCAL", "NF3", "FORNECEDOR DA NOTA", 10, QDate(2030, 4, 1));
    conta("CONTRATO DE FRETE", "CF1", "CARRETEIRO DO CONTRATO", 500, QDate(2030, 4, 2));
    conta("RECIBO", "R1", "FORNECEDOR DO RECIBO", 20, QDate(2030, 4, 3));
    auto t = tela();
    // both due dates ticked on today
    EXPECT_TRUE(t->CheckBox_VencimentoInicial->isChecked());
    EXPECT_TRUE(t->CheckBox_VencimentoFinal->isChecked());
    EXPECT_EQ(t->DateEdit_VencimentoInicial->date(), QDate::currentDate());
    EXPECT_EQ(t->DateEdit_VencimentoFinal->date(), QDate::currentDate());
    // Replaces the initial dates of today, which would leave out all three payables of 2030.
    soEm2030(*t);
    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    QStringList fornecedores;
    // Column 4 has other texts as well, so only the three supplier names are kept. The carrier is
    // among them so that its presence would fail the comparison.
    for (const QString &s : naColunaDP(*doc, 4))
        if (s.startsWith(QStringLiteral("FORNECEDOR DA")) || s.startsWith(QStringLiteral("FORNECEDOR DO")) || s.startsWith(QStringLiteral("CARRETEIRO")))
            fornecedores << s;
    EXPECT_EQ(fornecedores, (QStringList{QStringLiteral("FORNECEDOR DA NOTA"), QStringLiteral("FORNECEDOR DO RECIBO")}));
    // The invoice shows its key, NF3, while the receipt shows its type and not its key R1.
    EXPECT_EQ(naColunaDP(*doc, 50), (QStringList{QStringLiteral("NF3"), QStringLiteral("RECIBO")}));
    // 10 + 20 = 30; with the freight contract it would be 530,00.
    EXPECT_EQ(naColunaDP(*doc, 95).last(), QStringLiteral("30,00"));
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/DuplicatasPagarCurto.pdf"));
    // only freight contracts chosen: nothing to print
    t->ComboBox_TipoDeConta->setCurrentIndex(t->ComboBox_TipoDeConta->findText(QStringLiteral("CONTRATO DE FRETE")));
    // `findText` gives -1 for a missing type, and 0 is the list's first entry. Either would let
    // the next check test the wrong selection.
    ASSERT_GT(t->ComboBox_TipoDeConta->currentIndex(), 0);
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Não há Movimento para os Dados Informados...")));
}
