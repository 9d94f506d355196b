// The bank statement and the synthetic cash flow screens against the in-process server on SQLite
// or PostgreSQL: the statement with and without an opening balance, the previous day's balance
// row, the MASTER's recomputation from the screen, the reports read from their pages, and the
// spreadsheets read back.
#include "appserver/db/Database.h"
#include "finance/cash/CaixaExtrato.h"
#include "finance/cash/ExtratoGeral.h"
#include "finance/server/ContasAPagar.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::caixa;
namespace fs = cv::finance::server;

namespace {

// Prepares cash movements through the server's own routine and then reads them back through the
// two screens, their printed pages and their spreadsheets. SetUp adds a bank account, 091, on
// which the movements are made, so the expected sums can be worked out from each test alone. Daily
// balances live in the same Caixa table as the movements and are told apart by the order
// 9999999999. Whether the statement writes them depends on the account having an opening balance,
// which a test gives with saldoInicial() before it searches.
const QDate kHoje(2026, 4, 15);

class Extrato : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        // The opening balance and its date are left out on purpose: this is the state in which a
        // statement makes no balance rows.
        db->exec(QStringLiteral("Insert into ContaBancaria (CodigoDaConta, Tipo, Descricao, Banco, ContaCorrente, Empresa, Filial) values "
                                "('091', 'BANCO', 'CONTA DO EXTRATO', '341', '12345', '01', '01')"));
    }
    void TearDown() override
    {
        // The connection handle goes before the server that issued it; both steps also work when
        // SetUp stopped before creating them.
        db = {};
        f.reset();
    }
    remote::ConnectionBroker &financeiro() { return f->broker(remote::identity::Faturamento); }
    remote::ConnectionBroker &licenca() { return f->broker(remote::identity::Licenca); }
    // Only fills the structure; nothing is stored until grava(), so a test can add instalment,
    // chart or invoice keys in between.
    fs::MovimentoDeCaixa mov(const QDate &d, double debito, double credito, const char *historico)
    {
        fs::MovimentoDeCaixa m;
        m.contaCaixa = QStringLiteral("091");
        m.filial = QStringLiteral("01");
        m.data = d;
        m.debito = debito;
        m.credito = credito;
        m.tipoDeConta = QStringLiteral("DEPOSITO");
        m.historico = QLatin1String(historico);
        return m;
    }
    void grava(const fs::MovimentoDeCaixa &m)
    {
        // Each movement is committed by itself, so the screens, which use other connections, can
        // see it.
        db::Transaction tx(*db);
        fs::lancaNoCaixa(*db, m);
        tx.commit();
    }
    void saldoInicial(double v, const QDate &d)
    {
        // The types are given with the values, so the date is bound as a date and time on either
        // engine.
        db->exec(QStringLiteral("Update ContaBancaria set SaldoInicial=:V, DataSaldoInicial=:D where CodigoDaConta='091'"),
                 {data::Param{QStringLiteral("V"), v, data::FieldType::Float},
                  data::Param{QStringLiteral("D"), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime}});
    }
    int linhasDeSaldo()
    {
        // Counts balance rows and no movements, by the order reserved for them.
        return db->scalar(QStringLiteral("Select Count(*) from Caixa where ContaCaixa='091' and OrdemDeLancamento='9999999999'")).toInt();
    }
    // Sets the account and the period but does not search; the caller runs Pesquisa(),
    // AcertoDeSaldo() or GerarPlanilha() itself.
    std::unique_ptr<TForm_CaixaExtrato> extrato(const QDate &inicio, const QDate &fim)
    {
        auto t = std::make_unique<TForm_CaixaExtrato>(&licenca(), &financeiro());
        // The box shows code and description together, hence the search by prefix.
        t->ComboBox_Conta->setCurrentIndex(t->ComboBox_Conta->findText(QStringLiteral("091"), Qt::MatchStartsWith));
        t->DateEdit_Inicio->setDate(inicio);
        t->DateEdit_Fim->setDate(fim);
        t->show();
        QApplication::processEvents();
        return t;
    }
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
        w->grab().save(test::binDir() + QStringLiteral("/shots/") + QLatin1String(nome) + QStringLiteral(".png"));
    }

    test::BancoDoTeste banco{"cvextrt_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
};

// Keeps the order in which the pages hold their items. The cash flow test depends on it when it
// takes the text that follows a label.
QStringList textos(const print::PageDocument &doc)
{
    QStringList l;
    for (const print::Page &p : doc.pages)
        for (const print::PageItem &i : p.items)
            if (i.kind == print::PageItem::Kind::Text)
                l << i.text.trimmed();
    return l;
}

TEST_F(Extrato, SemSaldoInicialOExtratoNaoAcertaOsSaldos)
{
    grava(mov(QDate(2026, 3, 10), 0, 200.0, "DEPOSITO EM DINHEIRO"));
    auto t = extrato(QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_EQ(t->ComboBox_Conta->currentText(), QStringLiteral("091-CONTA DO EXTRATO"));
    ASSERT_TRUE(t->Pesquisa());
    // The movement alone, with no balance row beside it.
    EXPECT_EQ(t->Extrato().rows.size(), 1);
    EXPECT_EQ(linhasDeSaldo(), 0);   // AcertoExtratoBancario was not called
    // an empty period says so
    t->DateEdit_Inicio->setDate(QDate(2026, 4, 1));
    t->DateEdit_Fim->setDate(QDate(2026, 4, 2));
    EXPECT_FALSE(t->Pesquisa());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Movimento neste Período")});
}

TEST_F(Extrato, OSaldoDoDiaAnteriorVemPrimeiroSemDataEOsTotaisSaemComPonto)
{
    // The balances to expect: 1000.00, plus 234.50 on the 9th is 1234.50, less 300.00 on the 10th
    // is 934.50, plus 1500.00 on the 12th is 2434.50.
    saldoInicial(1000.0, QDate(2026, 3, 1));
    // One day before the period asked for, so it may reach the statement only through the balance
    // of its day.
    grava(mov(QDate(2026, 3, 9), 0, 234.5, "DEPOSITO ANTERIOR"));
    fs::MovimentoDeCaixa pago = mov(QDate(2026, 3, 10), 300.0, 0, "PAGAMENTO FORNECEDOR");
    pago.cpOrdem = QStringLiteral("001/002");
    grava(pago);
    fs::MovimentoDeCaixa recebido = mov(QDate(2026, 3, 12), 0, 1500.0, "RECEBIMENTO FATURA");
    recebido.crOrdem = QStringLiteral("002/003");
    grava(recebido);
    // A copy of the default locale before any report is made, to be compared after the rendering.
    const QLocale antes;
    auto t = extrato(QDate(2026, 3, 10), QDate(2026, 3, 31));
    ASSERT_TRUE(t->Pesquisa());
    // the adjustment left one balance row per day with movements
    EXPECT_EQ(linhasDeSaldo(), 3);
    const data::DataPacket &e = t->Extrato();
    // One balance row for the 9th, then a movement and a balance for each of the 10th and the
    // 12th: 1 + 2 + 2.
    ASSERT_EQ(e.rows.size(), 5);   // the 9th's balance row, then the period's movements and balances
    const int ordem = e.indexOf(QStringLiteral("OrdemDeLancamento")), dia = e.indexOf(QStringLiteral("Data"));
    EXPECT_EQ(e.rows[0].value(ordem).toString().trimmed(), QStringLiteral("9999999999"));
    EXPECT_EQ(e.rows[0].value(dia).toDateTime().date(), QDate(2026, 3, 9));
    auto rel = t->Relatorio();
    const QStringList l = textos(rel->Prepara());
    // The first row does carry its date in the data, as just checked; only the printed page leaves
    // it out.
    EXPECT_FALSE(l.contains(QStringLiteral("09/03/2026"))) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("10/03/2026")));
    // The report prints thousands without a separator, while the rest of the program writes
    // 1.234,50.
    EXPECT_TRUE(l.contains(QStringLiteral("1234,50")));    // the 9th's balance, with the decimal comma
    EXPECT_TRUE(l.contains(QStringLiteral("001/002")));    // the payable's instalment
    EXPECT_TRUE(l.contains(QStringLiteral("002/003")));    // the invoice's first
    EXPECT_TRUE(l.contains(QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"))) << l.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(l.contains(QString::fromUtf8("EXTRATO BANCÁRIO")));
    // the sums of the period and the last row's balance
    EXPECT_TRUE(l.contains(QStringLiteral("1500,00")));
    EXPECT_TRUE(l.contains(QStringLiteral("300,00")));
    EXPECT_TRUE(l.contains(QStringLiteral("2434,50")));
    // a second rendering starts its sums at zero
    EXPECT_EQ(textos(rel->Prepara()), l);
    // the program's separators are the screens' own still
    EXPECT_EQ(QLocale(), antes);
    EXPECT_EQ(text::formatFloat(u"#,##0.00", 1234.5), QStringLiteral("1.234,50"));
    print::exportPdf(rel->Prepara(), test::binDir() + QStringLiteral("/shots/ExtratoBancarioRelatorio.pdf"));
    foto(t.get(), "CaixaExtrato");
}

TEST_F(Extrato, OAcertoDeSaldoPelaTelaDoMaster)
{
    // Balance rows for three days in a row, all at zero. The 2nd gets no movement, so the
    // recomputation has to carry the balance of the 1st across it.
    for (const auto &[d, controle] : {std::pair{QDate(2026, 3, 1), "900000000001"}, std::pair{QDate(2026, 3, 2), "900000000002"},
                                      std::pair{QDate(2026, 3, 3), "900000000003"}})
        db->exec(QStringLiteral("Insert into Caixa (ContaCaixa, Filial, Controle, OrdemDeLancamento, Data, SaldoDiario) values "
                                "('091', '01', :C, '9999999999', :D, 0)"),
                 {data::Param{QStringLiteral("C"), QLatin1String(controle)},
                  data::Param{QStringLiteral("D"), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime}});
    grava(mov(QDate(2026, 3, 1), 0, 200.0, "CREDITO"));
    grava(mov(QDate(2026, 3, 3), 50.0, 0, "DEBITO"));
    auto t = extrato(QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_TRUE(t->Button_AcertoDeSaldo->isVisible());
    t->Edit_SaldoInicial->setValue(1000.0);
    t->AcertoDeSaldo();
    // The box starts as the opening balance and ends as the last one computed: 1000 + 200 - 50 =
    // 1150.
    EXPECT_DOUBLE_EQ(t->Edit_SaldoInicial->value(), 1150.0);
    QList<double> saldos;
    // No account is named in this query, so it expects the three rows inserted above to be the
    // only balance rows in the table.
    for (const data::Row &r : db->query(QStringLiteral("Select SaldoDiario from Caixa where OrdemDeLancamento='9999999999' order by Data")).rows)
        saldos << r.value(0).toDouble();
    // By day: 1000 + 200 = 1200, then 1200 unchanged, then 1200 - 50 = 1150.
    EXPECT_EQ(saldos, (QList<double>{1200.0, 1200.0, 1150.0}));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    // another login sees neither the button nor the box
    shell::Config().Login = QStringLiteral("JOAO");
    auto outro = extrato(QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_FALSE(outro->Button_AcertoDeSaldo->isVisible());
    EXPECT_FALSE(outro->Edit_SaldoInicial->isVisible());
}

TEST_F(Extrato, APlanilhaDoExtratoNaPastaDePlanilhas)
{
    // The path expected below lies under this folder, so the spreadsheet stays out of the user's
    // own home.
    test::TemporaryHome casa;
    QString aberto;
    // Notes the path and returns false, so no program is started to show the file.
    const office::FileOpener anterior = office::setFileOpener([&](const QString &p) {
        aberto = p;
        return false;
    });
    grava(mov(QDate(2026, 3, 10), 0, 200.0, "DEPOSITO"));
    grava(mov(QDate(2026, 3, 11), 80.0, 0, "TARIFA"));
    auto t = extrato(QDate(2026, 3, 1), QDate(2026, 3, 31));
    // The reply is prepared before GerarPlanilha() can ask its question.
    mensagens.answerYes();
    const QString arquivo = t->GerarPlanilha();
    EXPECT_EQ(arquivo, QDir(casa.path()).filePath(QStringLiteral("Planilhas/ExtratoBancario_091/ExtratoBancario_091.xlsx")));
    EXPECT_EQ(aberto, arquivo);
    const test::PlanilhaLida pl = test::lePlanilha(arquivo);
    // The heading and the two movements; the account has no opening balance, so no balance rows
    // appear.
    ASSERT_EQ(pl.linhas.size(), 3);
    // Credit stands before debit here, so the cells checked below are column 4 for the 200 and
    // column 5 for the 80.
    EXPECT_EQ(pl.linhas[0], (QStringList{"Data", "Tipo de Documento", "Documento", QString::fromUtf8("Descrição do Lançamento"), "Credito",
                                         QString::fromUtf8("Débito"), "Saldo"}));
    EXPECT_EQ(pl.celula(1, 3), QStringLiteral("DEPOSITO"));
    EXPECT_EQ(pl.celula(1, 4), QStringLiteral("200"));
    EXPECT_EQ(pl.celula(2, 5), QStringLiteral("80"));
    // a file that cannot be written gives the message with the name written
    QFile::remove(arquivo);
    // A folder with the file's own name makes the write fail on any platform, without depending on
    // permissions.
    QDir().mkpath(arquivo);
    mensagens.clear();
    mensagens.answerYes();
    // The failure is told by an empty name, besides the message.
    EXPECT_EQ(t->GerarPlanilha(), QString());
    EXPECT_EQ(mensagens.messages.last().text,
              QStringLiteral("A Planilha ") + QDir::toNativeSeparators(arquivo) +
                  QString::fromUtf8(" pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar."));
    // The opener refers to the local `aberto`, so the previous one is put back before the test
    // ends.
    office::setFileOpener(anterior);
}

TEST_F(Extrato, OFluxoSinteticoPorConta)
{
    db->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                            "('T101', '0000', '1.01', '', 'RECEITA DE FRETE', 'ENTRADAS'), "
                            "('T201', '0000', '2.01', '', 'COMBUSTIVEL', 'SAIDAS')"));
    // The receivable here and the payable below are the documents that the movements name in their
    // cr and cp fields.
    db->exec(QStringLiteral("Insert into ContaReceber (Empresa, Fatura, SerieDaFatura) values ('01', '00009901', 'F01')"));
    db->exec(QStringLiteral("Insert into ContaPagar (FilialLancamento, Controle) values ('01', '000000000077')"));
    // The three cr fields tie the movement to the invoice and make it count as revenue; `conta` is
    // the entry in the chart of accounts and may be empty.
    const auto receita = [&](const QDate &d, double v, const char *conta) {
        fs::MovimentoDeCaixa m = mov(d, 0, v, "RECEBIMENTO");
        m.conta = QLatin1String(conta);
        m.crEmpresa = QStringLiteral("01");
        m.crFatura = QStringLiteral("00009901");
        m.crSerieDaFatura = QStringLiteral("F01");
        grava(m);
    };
    receita(QDate(2026, 3, 10), 700.0, "T101");
    receita(QDate(2026, 3, 11), 300.0, "T101");
    receita(QDate(2026, 3, 12), 45.0, "");   // no chart entry
    receita(QDate(2026, 4, 20), 999.0, "T101");   // after the period
    fs::MovimentoDeCaixa pago = mov(QDate(2026, 3, 15), 120.0, 0, "POSTO");
    pago.conta = QStringLiteral("T201");
    pago.cpFilial = QStringLiteral("01");
    pago.cpControle = QStringLiteral("000000000077");
    grava(pago);
    grava(mov(QDate(2026, 3, 16), 0, 5000.0, "SEM VINCULO"));   // neither a receipt nor a payment
    TForm_ExtratoGeral t(&licenca());
    t.DateEdit_Inicio->setDate(QDate(2026, 3, 1));
    t.DateEdit_Fim->setDate(QDate(2026, 3, 31));
    t.show();
    ASSERT_TRUE(t.Pesquisa());
    const data::DataPacket &p = t.Fluxo();
    QMap<QString, std::pair<QString, double>> porConta;
    // A later row with the same account would replace an earlier one. The 1000.0 for 1.01
    // therefore shows that 700 and 300 came already summed in one row, since separate rows would
    // leave only one of them.
    for (const data::Row &r : p.rows)
        porConta[r.value(p.indexOf(QStringLiteral("Conta"))).toString().trimmed()] = {
            r.value(p.indexOf(QStringLiteral("Tipo"))).toString().trimmed(), r.value(p.indexOf(QStringLiteral("Total"))).toDouble()};
    // The empty key is the receipt of 45.00 without a chart entry; null and blank accounts both
    // end up there after trimming. The 999.00 of April and the unlinked 5000.00 must not appear.
    const QMap<QString, std::pair<QString, double>> esperado{
        {QStringLiteral("1.01"), {QStringLiteral("ENTRADAS"), 1000.0}},
        {QStringLiteral("2.01"), {QStringLiteral("SAIDAS"), 120.0}},
        {QString(), {QString(), 45.0}}};
    EXPECT_EQ(porConta, esperado);
    auto rel = t.Relatorio();
    const QStringList l = textos(rel->Prepara());
    print::exportPdf(rel->Prepara(), test::binDir() + QStringLiteral("/shots/FluxoDeCaixaSintetico.pdf"));
    // Takes the text right after a label, so it relies on the report placing each amount directly
    // behind its caption. For a label that is not found the index is -1 + 1 = 0, the first text of
    // the document.
    const auto depois = [&](const char *rotulo) { return l.value(l.indexOf(QLatin1String(rotulo)) + 1); };
    EXPECT_EQ(depois("Receita"), QStringLiteral("1000,00"));
    EXPECT_EQ(depois("Despesa"), QStringLiteral("120,00"));
    EXPECT_EQ(depois("Total sem conta definida"), QStringLiteral("45,00"));
    EXPECT_TRUE(l.contains(QString::fromUtf8("SINTÉTICO")));
    foto(&t, "ExtratoGeral");

    test::TemporaryHome casa;
    // Returns true, as if the file had been opened, without starting a program.
    const office::FileOpener anterior = office::setFileOpener([](const QString &) { return true; });
    mensagens.answerYes();
    const QString arquivo = t.GerarPlanilha();
    // Put back before the checks, so that an assertion which ends the test early cannot leave the
    // replacement in place.
    office::setFileOpener(anterior);
    EXPECT_EQ(arquivo, QDir(casa.path()).filePath(QStringLiteral("Planilhas/FluxoDeCaixaSintetico/FluxoDeCaixaSintetico.xlsx")));
    const test::PlanilhaLida pl = test::lePlanilha(arquivo);
    // The heading and one line for each of the three groups: 1.01, 2.01 and the one without an
    // account.
    ASSERT_EQ(pl.linhas.size(), 4);
    EXPECT_EQ(pl.linhas[0], (QStringList{"Conta", QString::fromUtf8("Descrição"), "Valor"}));
}

} // namespace
