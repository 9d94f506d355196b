// The payables by chart of accounts against the in-process server on SQLite or PostgreSQL: the
// branch's cash-book payments by account, the account code by its reduced code, by prefix and by
// range (compared with the cost centre's code), the open report with its supplier, the code
// missing and the empty period.
#include "appserver/db/Database.h"
#include "finance/reports/ContasPorPlanoDeContas.h"
#include "finance/reports/tests/GradeDasPaginas.h"
#include "finance/reports/tests/ServidorDosRelatorios.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/ContasPagasDaDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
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
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cv;
using namespace cv::finance::relatorios;
namespace fs = cv::finance::server;

namespace {

// Short local name for the helper that lists the texts printed at one column position, its second
// argument, across the pages of a document.
const auto colunaLPP = teste::naColunaDasPaginas;

// conta() creates a payable and returns its Controle, which paga() needs to settle it. tela()
// opens a screen on March 2026, so the dates given in a test decide whether a payable falls inside
// or outside the report.
class PorPlanoDeContas : public teste::ServidorDosRelatorios {
protected:
    PorPlanoDeContas() : ServidorDosRelatorios("cvporplano_") {}
    void SetUp() override
    {
        ServidorDosRelatorios::SetUp();
        // A skip raised in the base SetUp ends that function alone, so it has to be tested here
        // before db is used.
        if (IsSkipped())
            return;
        // cost centres of a two-digit mask, as the report's code lengths expect
        for (const auto &[id, conta, descricao] : {std::tuple{"0091", "01.01.005", "OFICINA"}, std::tuple{"0092", "01.02.001", "PATIO"},
                                                   std::tuple{"0093", "02.01.001", "FILIAL NORTE"}})
            db->exec(QStringLiteral("Insert into CENTRODECUSTO (Id, Parent, Conta, ContaReduzida, Descricao) values (:I, '0000', :C, '', :D)"),
                     {data::Param{QStringLiteral("I"), QLatin1String(id)}, data::Param{QStringLiteral("C"), QLatin1String(conta)},
                      data::Param{QStringLiteral("D"), QLatin1String(descricao)}});
    }
    // Creates a payable of one instalment in unit 01. The purchase date is fixed at 20/02/2026,
    // outside the March period of tela(), so a March report finds the row by its due or payment
    // date and not by its purchase.
    QString conta(const char *diversos, const char *plano, const char *centro, double valor, const QDate &vencimento,
                  const char *fornecedor = "45.678.901/0001-75")
    {
        db::Transaction tx(*db);
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = QStringLiteral("01");
        n.tipoDeConta = QStringLiteral("BOLETO");
        // Gives D'1, D'2 and so on: the counter keeps the keys distinct, and the quote puts a
        // character special to SQL into each of them.
        n.chave = QStringLiteral("D'%1").arg(++m_numero);
        n.fornecedor = QLatin1String(fornecedor);
        n.diversos = QString::fromUtf8(diversos);
        n.valor = valor;
        n.primeiroVencimento = vencimento;
        n.dataDaCompra = QDateTime(QDate(2026, 2, 20), QTime(0, 0));
        n.conta = QLatin1String(plano);
        n.centroDeCusto = QLatin1String(centro);
        const QString controle = fs::geraContaPagar(*db, n, n.dataDaCompra);
        tx.commit();
        return controle;
    }
    // Settles instalment 001/001, the single one that conta() creates, so valor is normally the
    // full amount given there.
    void paga(const QString &controle, double valor, const QDate &dia)
    {
        pagaEmDinheiro(QStringLiteral("01"), controle, QStringLiteral("001/001"), valor, dia);
    }
    // T may be either report screen, as long as it has DateEdit_Inicio and DateEdit_Fim. A test
    // that needs another period sets the dates again afterwards.
    template <class T> std::unique_ptr<T> tela()
    {
        auto t = abreTela<T>();
        t->DateEdit_Inicio->setDate(QDate(2026, 3, 1));
        t->DateEdit_Fim->setDate(QDate(2026, 3, 31));
        return t;
    }

    // Starts at zero in each test, since googletest builds a new fixture object for each one.
    int m_numero = 0;
};

} // namespace

// Three payments fall in March and add up to 120,50 + 80,00 + 30,00 = 230,50. The one paid on
// 02/04 and the one left open must stay out of the lines and of the totals.
TEST_F(PorPlanoDeContas, PagasDaFilialPorContaECodigosDoCentro)
{
    paga(conta("O'BRIEN 100% PECAS", "0003", "0091", 120.5, QDate(2026, 3, 5)), 120.5, QDate(2026, 3, 6));
    paga(conta("OFICINA DO ZE", "0006", "0092", 80.0, QDate(2026, 3, 5)), 80.0, QDate(2026, 3, 6));
    paga(conta("NORTE", "0006", "0093", 30.0, QDate(2026, 3, 5)), 30.0, QDate(2026, 3, 7));
    paga(conta("FORA DO PERIODO", "0003", "0091", 99.0, QDate(2026, 4, 1)), 99.0, QDate(2026, 4, 2));
    conta("ABERTA", "0003", "0091", 11.0, QDate(2026, 3, 8));
    auto t = tela<TForm_RelatorioContasPagasPorCentroDecusto>();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relatório de Contas Pagas por Plano de Contas"));
    EXPECT_TRUE(t->ComboBox_Filial->itemText(0).startsWith(QStringLiteral("01 ")));
    EXPECT_EQ(t->ComboBox_Filial->findText(QStringLiteral("TODAS"), Qt::MatchStartsWith), -1);
    EXPECT_FALSE(t->Edit_Codigo->isVisible());

    auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(colunaLPP(*doc, 40), (QStringList{QStringLiteral("O'BRIEN 100% PECAS"), QStringLiteral("OFICINA DO ZE"), QStringLiteral("NORTE")}));
    // Two headings for three payments: OFICINA DO ZE and NORTE share account 0006 although their
    // cost centres differ, so the grouping follows the account.
    EXPECT_EQ(colunaLPP(*doc, 7), (QStringList{QStringLiteral("01.01.005 - MATERIAL DE ESCRITORIO"), QStringLiteral("01.02.001 - COMBUSTIVEL")}));
    EXPECT_EQ(colunaLPP(*doc, 160).count(QStringLiteral("TOTAL CENTRO CUSTO")), 2);
    const QStringList valores = colunaLPP(*doc, 183);
    // Stops the test before the last two entries are indexed; both must hold the 230,50 of the
    // whole report.
    ASSERT_GE(valores.size(), 2);
    EXPECT_EQ(valores.last(), QStringLiteral("230,50"));
    EXPECT_EQ(valores[valores.size() - 2], QStringLiteral("230,50"));
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatorioContasPagasPorCentroDecusto.pdf"));

    // the code as the chart gives it: a last-level code alone, two characters by prefix, five by range
    struct Caso { const char *codigo, *reduzida; QStringList fornecedores; };
    // The code is matched against the cost centre and not the account. NORTE shows it: its account
    // is 01.02.001 but its centre is 02.01.001, so neither "01" nor "01.02" returns it. "01" finds
    // centres 01.01.005 and 01.02.001, and "01.02" the second alone.
    for (const Caso &k : {Caso{"01.01.005", "000000", {QStringLiteral("O'BRIEN 100% PECAS")}},
                          Caso{"01", "", {QStringLiteral("O'BRIEN 100% PECAS"), QStringLiteral("OFICINA DO ZE")}},
                          Caso{"01.02", "", {QStringLiteral("OFICINA DO ZE")}}}) {
        SCOPED_TRACE(k.codigo);
        t->CheckBox_TodasAsContas->setChecked(false);
        // Supplies the code the look-up would return. The lambda refers to the k of this pass, so
        // it is replaced on each pass before pesquisaConta() calls it.
        t->consultaCodigo = [&] { return QLatin1String(k.codigo); };
        t->pesquisaConta();
        SelecaoPorPlano s = t->selecao();
        // Set by hand over whatever the selection carried, so that each case fixes the reduced
        // code the statement is built with.
        s.contaReduzida = QLatin1String(k.reduzida);
        const ConsultaDoRelatorio q = consultaPorPlano(PorPlano::Pagas, s);
        data::ClientDataSet ds;
        // Runs the statement through the broker without laying out pages, so the rows themselves
        // are compared, in their order.
        preparaConsulta(ds, &f->broker(remote::identity::Licenca), q);
        ds.open();
        QStringList achados;
        for (int i = 0; i < ds.recordCount(); ++i)
            achados << ds.valueAt(i, ds.fieldByName(QStringLiteral("Historico1"))).toString().trimmed();
        EXPECT_EQ(achados, k.fornecedores) << q.sql.toStdString();
    }
}

// Both payables share account, centre and dates and differ in supplier and value, so the supplier
// filter alone can separate them.
TEST_F(PorPlanoDeContas, AbertasDoFornecedorPorCompraEOCodigoQueFalta)
{
    conta("DO FORNECEDOR", "0003", "0091", 50.0, QDate(2026, 3, 20), "11.222.333/0001-81");
    conta("DE OUTRO", "0003", "0091", 70.0, QDate(2026, 3, 20));
    auto t = tela<TForm_RelatorioContasAPagarPorCentroDecusto>();
    ASSERT_NE(t->ComboBox_Periodo, nullptr);
    EXPECT_EQ(t->ComboBox_Periodo->currentText(), QStringLiteral("DATA DE VENCIMENTO"));
    // Switches from the due date to the purchase date. Both payables are due on 20/03, so a period
    // of 20/02 alone finds them just by purchase.
    t->ComboBox_Periodo->setCurrentIndex(0);
    t->DateEdit_Inicio->setDate(QDate(2026, 2, 20));
    t->DateEdit_Fim->setDate(QDate(2026, 2, 20));
    t->CheckBox_TodosFornecedores->setChecked(false);
    t->consultaFornecedor = [] { return QStringLiteral("11.222.333/0001-81"); };
    t->pesquisaFornecedor();
    EXPECT_EQ(t->MaskEdit_Cnpj->text(), QStringLiteral("11.222.333/0001-81"));
    auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(colunaLPP(*doc, 40), QStringList{QStringLiteral("DO FORNECEDOR")});
    EXPECT_EQ(colunaLPP(*doc, 17), QStringList{QStringLiteral("20/02/2026")});   // the purchase date
    EXPECT_EQ(colunaLPP(*doc, 160).count(QStringLiteral("TOTAL DA CONTA")), 1);
    EXPECT_EQ(colunaLPP(*doc, 187).last(), QStringLiteral("50,00"));

    // no code chosen: said, and the look-up opens
    t->CheckBox_TodasAsContas->setChecked(false);
    int consultas = 0;
    // An empty string is a look-up closed without a choice; the counter proves that it opened once
    // and was not repeated after the empty answer.
    t->consultaCodigo = [&] { ++consultas; return QString(); };
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Escolha um Centro de Custo Válido..."));

    // Ticked again first, because without a code the report would stop at the previous message and
    // not reach the empty period.
    t->CheckBox_TodasAsContas->setChecked(true);
    t->DateEdit_Inicio->setDate(QDate(1990, 1, 1));
    t->DateEdit_Fim->setDate(QDate(1990, 1, 2));
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts().last(), QStringLiteral("Sem Movimento para este Período"));
}
