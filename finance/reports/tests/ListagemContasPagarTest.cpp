// The three payables listings against the in-process server on SQLite or PostgreSQL: the lists,
// the statements with every choice as a parameter (texts holding quotes and "%"), every open
// instalment with nothing chosen, the four conditions, the due-date listing of every status, the
// payments by payment date and the empty result. The demo's own payables are there too: the
// figures are checked against what the tables hold.
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "finance/reports/ListagemContasPagar.h"
#include "finance/reports/tests/GradeDasPaginas.h"
#include "finance/reports/tests/ServidorDosRelatorios.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/ContasPagasDaDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cv;
using namespace cv::finance::relatorios;
namespace fs = cv::finance::server;

namespace {

using GradeDaListagem = teste::PaginaEmGrade;
const auto gradeDaListagem = teste::emGrade;
// Gathers the texts of one print column over all pages of a document, which lets a check ignore
// the row and the page on which a text landed.
const auto naColuna = teste::naColunaDasPaginas;

// Server, database, login and screens come from the base fixture; this class adds one supplier and
// helpers that create and pay payables. The demo's payables are in the same tables, so totals are
// compared with queries on the database unless a filter leaves just the rows made by the test.
class ListagemDeContas : public teste::ServidorDosRelatorios {
protected:
    // Set in the constructor, which googletest runs before SetUp, so the option is in place when
    // the base prepares the server.
    ListagemDeContas() : ServidorDosRelatorios("cvlistcp_") { banco.opcoes.contasPagasDaDemo = true; }
    void SetUp() override
    {
        ServidorDosRelatorios::SetUp();
        // A skip raised in the base's SetUp leaves that function alone and returns here. Without
        // this check the insert below would still run.
        if (IsSkipped())
            return;
        // The supplier's name holds a quote and a percent sign, so each listing that prints it
        // also shows that such text passes through unharmed. The Cnpj is the column that decides
        // whether the row is already there.
        db::insertIfMissing(*db, QStringLiteral("CLIENTE"), {QStringLiteral("Cnpj")},
                            {QStringLiteral("Cnpj"), QStringLiteral("Filial"), QStringLiteral("RazaoSocial")},
                            {QStringLiteral("11.222.333/0001-81"), QStringLiteral("01"), QStringLiteral("O'BRIEN 100% PECAS")});
    }
    // A payable with `parcelas` instalments of `valor`, monthly from `vencimento`; returns its Controle.
    QString conta(const char *filial, const char *fornecedor, const char *plano, double valor, const QDate &vencimento, int parcelas = 1,
                  const char *chave = "NF'7%")
    {
        // The payable and its instalments are written as one unit; leaving before commit() keeps
        // nothing half made.
        db::Transaction tx(*db);
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = QLatin1String(filial);
        n.tipoDeConta = QStringLiteral("NOTA FISCAL");
        n.chave = QString::fromUtf8(chave);
        n.fornecedor = QLatin1String(fornecedor);
        n.diversos = QStringLiteral("DIVERSOS");
        // `valor` is the amount of one instalment while the payable takes the total: 100 in 2
        // instalments is entered as 200.
        n.valor = valor * parcelas;
        n.parcelas = parcelas;
        n.primeiroVencimento = vencimento;
        n.dataDaCompra = QDateTime(QDate(2026, 2, 20), QTime(0, 0));
        n.conta = QLatin1String(plano);
        n.centroDeCusto = QStringLiteral("0003");
        const QString controle = fs::geraContaPagar(*db, n, QDateTime(QDate(2026, 2, 20), QTime(8, 0)));
        tx.commit();
        return controle;
    }
    void paga(const char *filial, const QString &controle, const char *ordem, double valor, const QDate &dia)
    {
        // Pays in cash through the base fixture. `ordem` names the instalment as "number/count",
        // for instance "001/002" for the first of two.
        pagaEmDinheiro(QLatin1String(filial), controle, QLatin1String(ordem), valor, dia);
    }
    template <class T> std::unique_ptr<T> tela() { return abreTela<T>(); }
    // The condition is pasted into the statement as it stands, so pass literals written in the
    // test. The sum comes back in the report's own number format and can be compared with a
    // printed total; with no row it is the format of 0.
    QString somaDoBanco(const char *onde)
    {
        const double v = db->scalar(QStringLiteral("Select Sum(Valor) from ContaPagarDuplicata where ") + QLatin1String(onde)).toDouble();
        return text::formatFloat(QStringLiteral("#,##0.00"), v);
    }
    int contaDoBanco(const char *onde)
    {
        return db->scalar(QStringLiteral("Select Count(*) from ContaPagarDuplicata where ") + QLatin1String(onde)).toInt();
    }
    // The documents printed, without the headings of the column.
    static int documentos(const print::PageDocument &doc, int coluna)
    {
        // A document reads "key - order", such as "NF'7% - 002/002". Labels that share the column,
        // such as "Sub-Total ->", have no dash between two blanks and are not counted.
        int n = 0;
        for (const QString &s : naColuna(doc, coluna))
            n += s.contains(QStringLiteral(" - ")) ? 1 : 0;
        return n;
    }

};

} // namespace

// One instalment of two is paid, so the same payable has to appear with 002/002 and not with
// 001/002. The counts and sums are read from the tables, because the demo's open instalments are
// printed as well.
TEST_F(ListagemDeContas, SemEscolhaTodasAsParcelasAbertasPorConta)
{
    const QString a = conta("01", "45.678.901/0001-75", "0003", 100.0, QDate(2026, 3, 10), 2);
    paga("01", a, "001/002", 100.0, QDate(2026, 3, 10));
    conta("02", "11.222.333/0001-81", "0006", 55.5, QDate(2026, 3, 12));
    auto t = tela<TForm_RelatorioContasPagar>();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Relatorio de Contas a Pagar Abertas (Conta)"));
    EXPECT_EQ(t->CheckBox_Periodo->text(), QString::fromUtf8("Usar Período de vencimento"));
    EXPECT_FALSE(t->CheckBox_Periodo->isChecked());
    EXPECT_FALSE(t->DateEdit_Inicio->isVisible());
    // The two date edits follow the tick. It is cleared again before the report is built, since
    // this test wants the listing with no period.
    t->CheckBox_Periodo->setChecked(true);
    EXPECT_TRUE(t->DateEdit_Inicio->isVisible());
    t->CheckBox_Periodo->setChecked(false);
    ASSERT_GE(t->ComboBox_Filial->count(), 3);
    EXPECT_EQ(t->ComboBox_Filial->itemText(0), QStringLiteral("TODAS"));
    EXPECT_TRUE(t->ComboBox_Filial->itemText(1).startsWith(QStringLiteral("01 ")));
    EXPECT_EQ(t->ComboBox_Filial->findText(QStringLiteral("FR"), Qt::MatchStartsWith), -1);
    // only the accounts whose structured code begins with "2"
    EXPECT_EQ(t->ComboBox_Contas->itemText(0), QStringLiteral("TODAS"));
    // Account 0012 is offered while 0003 is not, yet 0003 still prints further down: the
    // restriction is on what can be chosen, not on what the full listing holds.
    EXPECT_NE(t->ComboBox_Contas->findText(QStringLiteral("0012 CAIXA FILIAL 01")), -1);
    EXPECT_EQ(t->ComboBox_Contas->findText(QStringLiteral("0003"), Qt::MatchStartsWith), -1);

    const auto doc = t->MontaRelatorio();
    // A failed build gives an empty optional and leaves its reason among the recorded messages,
    // which is why they are printed on failure.
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    const QStringList grupos = naColuna(*doc, 7);
    EXPECT_TRUE(grupos.contains(QStringLiteral("0003 - MATERIAL DE ESCRITORIO")));
    EXPECT_TRUE(grupos.contains(QStringLiteral("0006 - COMBUSTIVEL")));
    const QStringList fornecedores = naColuna(*doc, 20);
    EXPECT_TRUE(fornecedores.contains(QStringLiteral("O'BRIEN 100% PECAS")));
    EXPECT_TRUE(fornecedores.contains(QStringLiteral("PAPELARIA CENTRAL LTDA")));
    EXPECT_TRUE(naColuna(*doc, 107).contains(QStringLiteral("NF'7% - 002/002")));
    EXPECT_FALSE(naColuna(*doc, 107).contains(QStringLiteral("NF'7% - 001/002")));   // paid
    // every open instalment, one sub-total per account, the grand total of them all
    EXPECT_EQ(documentos(*doc, 107), contaDoBanco("SituacaoDaDuplicata='ABERTA'"));
    const QStringList rotulos = naColuna(*doc, 145);
    // The expected number of sub-totals is the number of different accounts among the open
    // instalments. The join needs both FilialLancamento and Controle, the pair that ties an
    // instalment to its payable.
    EXPECT_EQ(rotulos.count(QStringLiteral("Sub-Total ->")),
              db->scalar(QStringLiteral("Select Count(Distinct CP.Conta) from ContaPagar CP, ContaPagarDuplicata CPD where CP.FilialLancamento="
                                        "CPD.FilialLancamento and CP.Controle=CPD.Controle and CPD.SituacaoDaDuplicata='ABERTA'"))
                  .toInt());
    ASSERT_EQ(rotulos.count(QStringLiteral("Total Geral ->")), 1);
    // The grand total is the last text of the amount column, so last() reads it without knowing
    // its row.
    EXPECT_EQ(naColuna(*doc, 187).last(), somaDoBanco("SituacaoDaDuplicata='ABERTA'"));
}

// Four payables: the first meets every condition and each of the others misses exactly one, by
// branch, by due date or by account. Losing any of these conditions would print a second document
// and break the comparison with "ESCOLHIDA - 001/001".
TEST_F(ListagemDeContas, PeriodoFilialEContaDaoAsQuatroCondicoes)
{
    conta("01", "45.678.901/0001-75", "0012", 10.0, QDate(2026, 3, 10), 1, "ESCOLHIDA");
    conta("02", "45.678.901/0001-75", "0012", 20.0, QDate(2026, 3, 10), 1, "OUTRA FILIAL");
    conta("01", "45.678.901/0001-75", "0012", 30.0, QDate(2026, 4, 10), 1, "FORA DO PERIODO");
    conta("01", "45.678.901/0001-75", "0003", 40.0, QDate(2026, 3, 10), 1, "OUTRA CONTA");
    auto t = tela<TForm_RelatorioContasPagar>();
    t->CheckBox_Periodo->setChecked(true);
    t->DateEdit_Inicio->setDate(QDate(2026, 3, 1));
    t->DateEdit_Fim->setDate(QDate(2026, 3, 31));
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01 "), Qt::MatchStartsWith));
    t->selecionaConta(QStringLiteral("0012"));
    EXPECT_TRUE(t->ComboBox_Contas->currentText().startsWith(QStringLiteral("0012")));
    const SelecaoDaListagem s = t->selecao();
    const ConsultaDoRelatorio q = consultaDaListagem(Listagem::PorConta, s);
    // The placeholders are numbered in the order in which the conditions are added: period start,
    // period end, branch, account. The status follows under its own name, which makes five
    // parameters.
    EXPECT_TRUE(q.sql.endsWith(QStringLiteral(" and (CPD.Vencimento>=:P0) and (CPD.Vencimento<=:P1) and (CP.Filial=:P2) and (CP.Conta=:P3) and "
                                              "CPD.SituacaoDaDuplicata=:SituacaoDaDuplicata Order By CP.Conta, CP.DataDaCompra")))
        << q.sql.toStdString();
    ASSERT_EQ(q.params.size(), 5);
    // The parameter carries the bare code, not the text of the list entry, which goes on after "01
    // ".
    EXPECT_EQ(q.params[2].value.toString(), QStringLiteral("01"));
    EXPECT_EQ(q.params[3].value.toString(), QStringLiteral("0012"));

    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 1);
    const GradeDaListagem g = gradeDaListagem(doc->pages[0]);
    EXPECT_EQ(g.at({5, 149}), QString::fromUtf8("PERÍODO DE 01/03/2026 ATÉ 31/03/2026"));
    EXPECT_EQ(naColuna(*doc, 107), QStringList{QStringLiteral("ESCOLHIDA - 001/001")});
    EXPECT_EQ(g.at({3, 7}), QStringLiteral("15/04/2026"));   // the server's date

    // choices holding quotes and "%" go as values: nothing matches, nothing breaks
    for (Listagem tipo : {Listagem::PorConta, Listagem::PorVencimento, Listagem::Pagas}) {
        // Initialised by position: period on, start, end, branch, account. Both texts would end a
        // string literal early if they were joined into the SQL.
        SelecaoDaListagem estranha{true, QDate(2026, 1, 1), QDate(2026, 12, 31), QStringLiteral("0'"), QStringLiteral("%'x")};
        const ConsultaDoRelatorio e = consultaDaListagem(tipo, estranha);
        data::ClientDataSet ds;
        preparaConsulta(ds, &f->broker(remote::identity::Licenca), e);
        // Opening is what sends the statement to the server, so a malformed one fails here for the
        // database in use; the empty result then shows that neither text matched anything.
        ASSERT_NO_THROW(ds.open()) << e.sql.toStdString();
        EXPECT_TRUE(ds.isEmpty());
    }
}

// This listing has no status condition, so the paid 001/002 must stand beside the open 002/002,
// and both count and sum are compared with the whole instalment table.
TEST_F(ListagemDeContas, PorVencimentoSemPeriodoListaTodasAsSituacoes)
{
    const QString a = conta("01", "45.678.901/0001-75", "0003", 100.0, QDate(2026, 3, 10), 2);
    paga("01", a, "001/002", 100.0, QDate(2026, 3, 11));
    auto t = tela<TForm_RelatorioContasPagarVencto>();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relatório de Contas a Pagar Abertas (Vencimento)"));
    EXPECT_TRUE(t->ComboBox_Filial->itemText(1).startsWith(QStringLiteral("01 ")));
    const ConsultaDoRelatorio q = consultaDaListagem(Listagem::PorVencimento, t->selecao());
    // The statement keeps its four parameters even when nothing is chosen. Choices left open are
    // filled with the widest values: 01/01/1900 to 01/01/2500 for the period and "%" for branch
    // and account.
    ASSERT_EQ(q.params.size(), 4);
    EXPECT_EQ(q.params[0].value.toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_EQ(q.params[1].value.toDateTime(), QDateTime(QDate(2500, 1, 1), QTime(0, 0)));
    EXPECT_EQ(q.params[2].value.toString(), QStringLiteral("%"));
    EXPECT_EQ(q.params[3].value.toString(), QStringLiteral("%"));
    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(documentos(*doc, 148), contaDoBanco("1=1"));
    const QStringList docs = naColuna(*doc, 148);
    EXPECT_TRUE(docs.contains(QStringLiteral("NF'7% - 001/002")));   // paid, listed all the same
    EXPECT_TRUE(naColuna(*doc, 7).contains(QStringLiteral("10/03/2026")));
    // The condition "1=1" takes every instalment, whatever its status.
    EXPECT_EQ(naColuna(*doc, 187).last(), somaDoBanco("1=1"));
}

// Three payments on the same day, two of branch 01 and one of branch 02. The due dates differ, yet
// one heading of 11/03/2026 and one sub-total are expected, because the grouping follows the day
// of payment.
TEST_F(ListagemDeContas, PagamentosPorDataDePagamento)
{
    const QString a = conta("01", "45.678.901/0001-75", "0003", 100.0, QDate(2026, 3, 10), 2);
    paga("01", a, "001/002", 100.0, QDate(2026, 3, 11));
    const QString b = conta("01", "11.222.333/0001-81", "0006", 25.25, QDate(2026, 3, 1));
    paga("01", b, "001/001", 25.25, QDate(2026, 3, 11));
    const QString c = conta("02", "11.222.333/0001-81", "0006", 7.0, QDate(2026, 3, 1));
    paga("02", c, "001/001", 7.0, QDate(2026, 3, 11));
    auto t = tela<TForm_RelatorioContasPaga>();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relatório de Pagamentos Efetuados por Período"));
    // The period cannot be switched off on this screen: the box is ticked and disabled, and the
    // dates are visible from the start.
    EXPECT_TRUE(t->CheckBox_Periodo->isChecked());
    EXPECT_FALSE(t->CheckBox_Periodo->isEnabled());
    EXPECT_TRUE(t->DateEdit_Inicio->isVisible());
    EXPECT_EQ(t->Label_Periodo->text(), QStringLiteral("Pagamento"));
    t->DateEdit_Inicio->setDate(QDate(2026, 3, 1));
    t->DateEdit_Fim->setDate(QDate(2026, 3, 31));
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01 "), Qt::MatchStartsWith));
    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 1);
    const GradeDaListagem g = gradeDaListagem(doc->pages[0]);
    EXPECT_EQ(g.at({3, 70}), QString::fromUtf8("RELTAÓRIO DE CONTAS A PAGAR (LIQUIDADA)"));
    EXPECT_EQ(g.at({7, 7}), QString::fromUtf8("LIQUIDAÇÃO"));
    EXPECT_EQ(g.at({9, 7}), QStringLiteral("11/03/2026"));
    EXPECT_EQ(naColuna(*doc, 148).count(QStringLiteral("Sub-Total ->")), 1);
    EXPECT_EQ(documentos(*doc, 148), 2);   // branch 02's payment left out
    // 100,00 plus 25,25; the 7,00 paid by branch 02 would make it 132,25.
    EXPECT_EQ(naColuna(*doc, 187).last(), QStringLiteral("125,25"));
    // The folder has to exist before the PDF and the screenshot are written. Nothing is compared
    // with these files; they are there to be looked at.
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatorioContasPaga.pdf"));
    t->grab().save(test::binDir() + QStringLiteral("/shots/RelatorioContasPaga.png"));
}

// No payment falls in March 1990. The outcome expected is no document and exactly one message, so
// a second message would fail as well.
TEST_F(ListagemDeContas, NadaNoPeriodo)
{
    auto t = tela<TForm_RelatorioContasPaga>();
    t->DateEdit_Inicio->setDate(QDate(1990, 3, 1));
    t->DateEdit_Fim->setDate(QDate(1990, 3, 31));
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Contas a Pagar neste Período")});
}

// Here the demo's rows are the only ones, so fixed documents and a fixed sum can be expected in
// place of queries.
TEST_F(ListagemDeContas, ADemoImprimeSuasContasPagasEAbertas)
{
    // the demo's history is dated from the workstation's day
    const QDate hoje = QDate::currentDate();
    auto abertas = tela<TForm_RelatorioContasPagar>();
    const auto porConta = abertas->MontaRelatorio();
    ASSERT_TRUE(porConta.has_value());
    EXPECT_TRUE(naColuna(*porConta, 7).contains(QStringLiteral("0004 - ALUGUEL")));
    // The third instalment of document 10231 is still open; the first two turn up among the
    // payments below.
    EXPECT_TRUE(naColuna(*porConta, 107).contains(QStringLiteral("10231 - 003/003")));
    auto pagas = tela<TForm_RelatorioContasPaga>();
    // The window is counted back from the same day as the demo's history. Fixed dates would stop
    // matching as time goes by.
    pagas->DateEdit_Inicio->setDate(hoje.addDays(-90));
    pagas->DateEdit_Fim->setDate(hoje);
    const auto doc = pagas->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    const QStringList docs = naColuna(*doc, 148);
    for (const char *d : {"10231 - 001/003", "10231 - 002/003", "7788 - 001/002", "00000001 - 001/002"})
        EXPECT_TRUE(docs.contains(QLatin1String(d))) << d;
    // Together with the loop above, this means that the four documents named are all there are.
    EXPECT_EQ(documentos(*doc, 148), 4);
    EXPECT_EQ(naColuna(*doc, 187).last(), QStringLiteral("2.520,50"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatorioContasPagaDemo.pdf"));
}
