// The payment screen on each engine against the in-process server on the demo: the payment
// list's rules without the window, the search statements, and the payment through ContaPagar
// from the window with its dialog.
#include "appserver/db/Database.h"
#include "finance/payables/ConsultaConta.h"
#include "finance/payables/ConsultasDoPagamento.h"
#include "finance/payables/ContaPagar.h"
#include "finance/payables/ContaPagarFormaDePagamento.h"
#include "finance/payables/ContaPagarPagamento.h"
#include "finance/payables/ListaDePagamento.h"
#include "finance/payables/Recibo.h"
#include "platform/print/Report.h"
#include "shell/Diversos.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Menu.h"
#include "shell/Sessao.h"
#include "platform/ui/Mdi.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::pagamento;
using data::ClientDataSet;
namespace fs = cv::finance::server;

namespace {

// Exercises the payment list, the search of accounts and the screens over them, with a real
// database behind an in-process server. Bills are created through the server's routine and
// adjusted by SQL; the tests then search, mark and pay, and compare the client datasets, the
// selected total, the messages and the tables. TForm_ConsultaConta is built over a
// ListaDePagamento and fills that list's ClientDataSet_DP, from which rows move to
// ClientDataSet_DPPagar, the rows to be paid. Questions and modal dialogs are answered by the
// fixture, so an answer has to be set before the call that asks.
const QDate kHoje(2026, 12, 18);

class Pagamento : public ::testing::Test {
protected:
    // The server clock stands at 9:00 on kHoje, which makes kHoje the last day a payment is
    // accepted for. The shared brokers are then pointed at this server's sockets, before any list
    // or screen is created.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        db = f->connection();
        auto &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("1");
        c.Filial = QStringLiteral("01");
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        // Replaces the modal loop, which would wait for a user. The payment dialog is read while
        // it is still alive, and confirma then decides the result; other dialogs are rejected. It
        // returns int because the two enum values and the other return have to agree on one type.
        ui::setModalRunner([this](QDialog &d) {
            if (auto *forma = qobject_cast<finance::lancamento::TForm_ContaPagarFormaDePagamento *>(&d)) {
                valorMostrado = forma->Edit_ValorAPagar->text();
                contaMostrada = forma->contaEscolhida();
                return int(confirma ? QDialog::Accepted : QDialog::Rejected);
            }
            return int(QDialog::Rejected);
        });
    }
    // The runner captures this and the brokers point at sockets of this server. Both are shared
    // state that outlives the test, so they are cleared before the server goes. The database
    // handle is released before the fixture it came from.
    void TearDown() override
    {
        ui::setModalRunner({});
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(nullptr);
        m.ConnectionBroker_Faturamento->setConnection(nullptr);
        db = {};
        f.reset();
    }
    remote::ConnectionBroker *faturamento() { return &f->broker(remote::identity::Faturamento); }
    // A payable of the stationery supplier in `parcelas` instalments, the first due on `vencimento`.
    QString conta(double valor, int parcelas = 1, const QDate &vencimento = kHoje, const QString &tipo = QStringLiteral("REAL"))
    {
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = QStringLiteral("01");
        n.tipoDeConta = QStringLiteral("BOLETO");
        n.chave = QStringLiteral("NF%1").arg(++documentos);
        n.fornecedor = QStringLiteral("45.678.901/0001-75");
        n.diversos = QStringLiteral("PAPELARIA CENTRAL LTDA");
        n.valor = valor;
        n.parcelas = parcelas;
        n.primeiroVencimento = vencimento;
        n.conta = n.centroDeCusto = QStringLiteral("0003");
        // The change of type below runs in the same transaction, so a bill meant as an estimate is
        // never seen as REAL by another connection.
        db::Transaction tx(*db);
        const QString controle = fs::geraContaPagar(*db, n, QDateTime(kHoje, QTime(8, 0)));
        if (tipo != QLatin1String("REAL"))
            db->exec(QStringLiteral("UPDATE ContaPagarDuplicata SET RealOuEstimativa='%1' WHERE Controle='%2'").arg(tipo, controle));
        tx.commit();
        return controle;
    }
    // Reads the list's current row, so the cursor has to be placed first, with vaiPara or a
    // search.
    static double valor(ClientDataSet *l, const char *campo) { return l->fieldByName(QLatin1String(campo))->asFloat(); }
    // Goes to the row whose ValorInformado is `v`.
    static void vaiPara(ClientDataSet *l, double v)
    {
        for (l->first(); !l->eof(); l->next())
            if (std::abs(valor(l, "ValorInformado") - v) < 0.001)
                return;
        FAIL() << "no row of " << v;
    }
    // Reads the table itself, not the client's copy. It takes a single value, so it suits the
    // bills of one instalment used here.
    QString situacao(const QString &controle)
    {
        return db->scalar(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata WHERE Controle='%1'").arg(controle))
            .toString()
            .trimmed();
    }

    test::BancoDoTeste banco{"cvtpg_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Being a member, it records from before SetUp to the end of the test. Tests call clear()
    // before checking the exact list of texts.
    ui::RecordingMessageSink mensagens;
    int documentos = 0;
    bool confirma = true;
    QString valorMostrado, contaMostrada;
};

// Follows the selected total through searching, marking, toggling and deleting, then repeats the
// commands on an empty list.
TEST_F(Pagamento, PesquisaPorPeriodoEMarcasComOTotalSelecionado)
{
    conta(100.00, 1, QDate(2026, 3, 10));
    conta(50.00, 1, QDate(2026, 6, 10));
    conta(70.00, 1, QDate(2025, 6, 10));   // before the period
    ListaDePagamento lista(faturamento());
    ClientDataSet *l = lista.ClientDataSet_DPPagar;

    struct Caso { QDate de, ate; int linhas; };
    // A null date leaves that side open. From 1 April 2026 just the instalment of June remains; up
    // to 1 April there are two, that of March and that of June 2025.
    const Caso casos[] = {
        {QDate(2026, 1, 1), kHoje, 2},
        {QDate(), QDate(), 3},              // both boxes unticked: every open instalment of the branch
        {QDate(2026, 4, 1), QDate(), 1},
        {QDate(), QDate(2026, 4, 1), 2},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(lista.pesquisa(QStringLiteral("01-MATRIZ"), c.de, c.ate), c.linhas) << c.de.toString().toStdString();
        // A new search starts with nothing marked and the total at zero.
        EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 0);
        for (l->first(); !l->eof(); l->next())
            EXPECT_EQ(l->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("NAO"));
    }
    EXPECT_EQ(lista.pesquisa(QStringLiteral("02"), QDate(), QDate()), 0);
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Conta não Localizada..."));

    // The branch may come as the combo's text, "01-MATRIZ" as above, or as the bare code.
    lista.pesquisa(QStringLiteral("01"), QDate(2026, 1, 1), kHoje);
    // unmarking at 0 stays 0
    vaiPara(l, 100.00);
    lista.marca(false);
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 0);
    lista.alternaMarca();
    vaiPara(l, 50.00);
    // Traced through: 100 from the first toggle, plus 50 makes 150, and toggling the same row back
    // leaves 100.
    lista.alternaMarca();
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 150.00);
    lista.alternaMarca();
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 100.00);
    // the display total is the screen's own: a deleted marked row leaves it, an unmarked one not
    mensagens.answerYes();
    vaiPara(l, 100.00);
    // The deleted row is the marked one of 100, so the total falls from 100 to 0 and the row of 50
    // remains.
    EXPECT_TRUE(lista.deleta(true));
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 0);
    EXPECT_EQ(l->recordCount(), 1);
    EXPECT_TRUE(lista.selecionaTudo());
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 50.00);
    EXPECT_TRUE(lista.tiraSelecao());
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 0);
    EXPECT_TRUE(lista.limpa());
    mensagens.clear();
    // A braced list evaluates its calls from left to right, so limpa runs first and the four
    // refusals give four equal messages. They hold because the list was emptied just before.
    for (bool ok : {lista.limpa(), lista.selecionaTudo(), lista.tiraSelecao(), lista.deleta(true)})
        EXPECT_FALSE(ok);
    EXPECT_EQ(mensagens.texts(), QStringList(4, QString::fromUtf8("Não há Registro Selecionado...")));
    mensagens.clear();
    EXPECT_FALSE(lista.deleta(false));   // the Delete key on an empty list says nothing
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

// Leaving the amount field decides between three outcomes: an estimate takes the typed amount as
// its value, a real bill paid short asks whether there was a discount, and an amount that covers
// the bill less its advance changes nothing else.
TEST_F(Pagamento, ValorASerPagoComEstimativaDescontoEAdiantamento)
{
    struct Caso {
        const char *tipo;
        double valor, adiantamento, informado;
        bool sim, pergunta;
        double valorFinal, descontoFinal;
    };
    // With 500 due and an advance of 100 the threshold is 400. Typing 350 asks, and yes records
    // 400 - 350 = 50 as discount; typing 400 does not ask. Answering no keeps the short amount
    // with a discount of 0. Where no question is expected, the sim column is not used.
    const Caso casos[] = {
        {"ESTIMATIVA", 500, 0, 450, true, false, 450, 0},   // the estimate becomes the amount paid
        {"REAL", 500, 0, 450, true, true, 500, 50},
        {"REAL", 500, 0, 450, false, true, 500, 0},
        {"REAL", 500, 100, 350, true, true, 500, 50},       // the shortfall after the advance
        {"REAL", 500, 100, 400, true, false, 500, 0},       // at least ValorDaCompra - Adiantamento
        {"REAL", 500, 0, 500, true, false, 500, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.informado));
        // Each case starts with no bills, so the search returns exactly one row and the cursor is
        // on the bill under test.
        db->exec(QStringLiteral("DELETE FROM ContaPagarCentroDeCusto"));
        db->exec(QStringLiteral("DELETE FROM ContaPagarDuplicataCC"));
        db->exec(QStringLiteral("DELETE FROM ContaPagarDuplicata"));
        db->exec(QStringLiteral("DELETE FROM ContaPagar"));
        const QString controle = conta(c.valor, 1, kHoje, QLatin1String(c.tipo));
        db->exec(QStringLiteral("UPDATE ContaPagarDuplicata SET Adiantamento=%1 WHERE Controle='%2'").arg(c.adiantamento).arg(controle));
        // Created after the advance is written, since the list works on the values its search
        // loaded.
        ListaDePagamento lista(faturamento());
        ASSERT_EQ(lista.pesquisa(QStringLiteral("01"), QDate(), QDate()), 1);
        mensagens.clear();
        // An answer is queued just where a question is expected, so none is left over for the next
        // case.
        if (c.pergunta)
            c.sim ? mensagens.answerYes() : mensagens.answerNo();
        lista.saiDoValorInformado(c.informado);
        ClientDataSet *l = lista.ClientDataSet_DPPagar;
        EXPECT_EQ(!mensagens.texts().isEmpty(), c.pergunta);
        if (c.pergunta)
            EXPECT_EQ(mensagens.texts().first(), QString::fromUtf8("O valor informado é menor que o valor a pagar. Houve Desconto nesta compra?"));
        EXPECT_DOUBLE_EQ(valor(l, "Valor"), c.valorFinal);
        // For an estimate the balance follows the new value: both become 450.
        if (QLatin1String(c.tipo) == QLatin1String("ESTIMATIVA"))
            EXPECT_DOUBLE_EQ(valor(l, "Saldo"), c.valorFinal);
        EXPECT_DOUBLE_EQ(valor(l, "Desconto"), c.descontoFinal);
        EXPECT_DOUBLE_EQ(valor(l, "ValorInformado"), c.informado);
        EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 0);   // the amount does not move the total
    }
}

// Covers the key with which the account search hands one instalment back to the payment list: an
// instalment already there, one not there and an empty key.
TEST_F(Pagamento, AceitaAChaveDaPesquisaDeContas)
{
    const QString a = conta(80.00), b = conta(30.00);
    ListaDePagamento lista(faturamento());
    lista.pesquisa(QStringLiteral("01"), QDate(), QDate());
    ASSERT_EQ(lista.ClientDataSet_DPPagar->recordCount(), 2);
    // The key is the branch (2 characters), the Controle (12) and the instalment number "001/001"
    // (7), 21 in all, joined without separators. The parts are told apart by position, so a change
    // in any width breaks it.
    const QString chaveA = QStringLiteral("01") + a + QStringLiteral("001/001");
    ASSERT_EQ(chaveA.size(), 21);
    EXPECT_TRUE(lista.aceita(chaveA));   // already in the list: nothing more
    EXPECT_EQ(lista.ClientDataSet_DPPagar->recordCount(), 2);
    // not in the list: the list becomes that instalment, marked
    vaiPara(lista.ClientDataSet_DPPagar, 30.00);
    mensagens.answerYes();
    ASSERT_TRUE(lista.deleta(true));
    EXPECT_TRUE(lista.aceita(QStringLiteral("01") + b + QStringLiteral("001/001")));
    ClientDataSet *l = lista.ClientDataSet_DPPagar;
    // The row of 80.00 that was left in the list is gone: accepting replaces the contents and does
    // not append.
    ASSERT_EQ(l->recordCount(), 1);
    EXPECT_EQ(l->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("SIM"));
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 30.00);
    // An empty key, as when nothing was accepted, is refused and leaves the total as it was.
    EXPECT_FALSE(lista.aceita(QString()));
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 30.00);   // the list's TotalPago
}

// Takes one screen through a payment with nothing marked, one cancelled, one refused by the server
// and one that succeeds. The bill of 40 is never marked, so it shows that unmarked rows stay
// unpaid.
TEST_F(Pagamento, ConfirmaPagaAsMarcadasDoBancoEscolhido)
{
    const QString c100 = conta(100.00), c40 = conta(40.00), c60 = conta(60.00);
    TForm_ContaPagarPagamento t(faturamento());
    t.show();
    QApplication::processEvents();
    // The screen's default period follows the machine's clock, not the server's fixed one. The
    // bills fall due on kHoje, so both boxes are unticked below to find them whatever the real
    // date is.
    EXPECT_EQ(t.DateEdit_De->date(), QDate(QDate::currentDate().year(), 1, 1));
    EXPECT_EQ(t.DateEdit_Ate->date(), QDate::currentDate());
    ASSERT_GT(t.ComboBox_Filial->count(), 0);
    EXPECT_TRUE(t.ComboBox_Filial->currentText().startsWith(QLatin1String("01-")));
    EXPECT_FALSE(t.lista().ClientDataSet_Bancos->isEmpty());   // the user's branch accounts
    t.CheckBox_De->setChecked(false);
    t.CheckBox_Ate->setChecked(false);

    // nothing marked: refused before the dialog
    t.Pesquisar();
    mensagens.clear();
    EXPECT_FALSE(t.FormaDePagamento());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Marque quais as contas que você deseja pagar")});

    ClientDataSet *l = t.lista().ClientDataSet_DPPagar;
    // Searches again before marking, so each attempt starts from rows fresh from the server. It
    // marks 100 and 60, which the dialog shows as 160,00.
    const auto marca = [&] {
        t.Pesquisar();
        for (double v : {100.00, 60.00}) {
            vaiPara(l, v);
            t.lista().marca(true);
        }
    };
    // cancelled: the direct search again, nothing marked, the filter off
    marca();
    confirma = false;
    EXPECT_FALSE(t.FormaDePagamento());
    EXPECT_EQ(valorMostrado, QStringLiteral("160,00"));
    EXPECT_FALSE(l->filtered());
    // All three rows are back, including the 40 that was not marked.
    EXPECT_EQ(l->recordCount(), 3);
    EXPECT_DOUBLE_EQ(t.lista().totalSelecionado(), 0);

    // refused by the server (a date after its day): rows, marks and copies kept
    marca();
    confirma = true;
    mensagens.clear();
    // Calls paga on the list directly, without the dialog, to send a date one day after the
    // server's clock. The account and the total are otherwise acceptable, so the date is what gets
    // refused.
    EXPECT_FALSE(t.lista().paga(kHoje.addDays(1), QStringLiteral("002"), 160.00, nullptr));
    EXPECT_FALSE(l->filtered());
    EXPECT_EQ(l->recordCount(), 3);
    vaiPara(l, 60.00);
    // XValorPrincipal is one of the copies of the row's amounts; it has to survive a refusal,
    // since the same rows are sent again below.
    EXPECT_DOUBLE_EQ(valor(l, "XValorPrincipal"), 60.00);
    EXPECT_EQ(l->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("SIM"));
    EXPECT_EQ(situacao(c100), QStringLiteral("ABERTA"));

    // the entry screen opened after this one does not change what this screen shows and sends
    auto entrada = std::make_unique<finance::lancamento::TForm_ContaPagar>(faturamento());
    mensagens.clear();
    // No new marking here: the payment uses the marks that the refused attempt left, and the
    // dialog again shows 160,00.
    EXPECT_TRUE(t.FormaDePagamento()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valorMostrado, QStringLiteral("160,00"));
    EXPECT_FALSE(contaMostrada.isEmpty());
    EXPECT_EQ(situacao(c100), QStringLiteral("LIQUIDADA"));
    EXPECT_EQ(situacao(c60), QStringLiteral("LIQUIDADA"));
    EXPECT_EQ(situacao(c40), QStringLiteral("ABERTA"));
    // After success the payment list is emptied, the unmarked 40 included, although that bill
    // stays open in the database.
    EXPECT_TRUE(l->isEmpty());
    EXPECT_FALSE(t.lista().ClientDataSet_DP->active());
    // Both paid instalments carry the account that the dialog had selected, and the third does
    // not.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata WHERE ContaBancaria='%1'").arg(contaMostrada)).toInt(), 2);
}

// The forecast adds the value of an invoice, not of its instalments. Three instalments of one
// invoice of 300 must therefore give 300, where adding once per instalment would give 900.
TEST_F(Pagamento, PrevisaoContaCadaFaturaUmaVez)
{
    ListaDePagamento lista(faturamento());
    // Taken before the inserts and subtracted at the end, so receivables already in the demo do
    // not affect the result.
    const double antes = lista.previsaoDeRecebimento(kHoje);
    db->exec(QStringLiteral("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, SituacaoDaFatura, ValorDaFatura) "
                            "VALUES ('01', '990001', 'U', 'ATIVA', 300)"));
    for (const char *ordem : {"001", "002", "003"})
        db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento) "
                                "VALUES ('01', '990001', 'U', '%1', :V)").arg(QLatin1String(ordem)),
                 {data::Param{QStringLiteral("V"), QDateTime(kHoje.addDays(-5), QTime(0, 0)), data::FieldType::DateTime}});
    // the same number in another series, due later, stays out
    db->exec(QStringLiteral("INSERT INTO ContaReceber (Empresa, Fatura, SerieDaFatura, SituacaoDaFatura, ValorDaFatura) "
                            "VALUES ('01', '990001', 'X', 'ATIVA', 1000)"));
    // Due 30 days after kHoje. If invoices were matched by number without the series, this one's
    // 1000 would enter the sum through the overdue instalments of series U.
    db->exec(QStringLiteral("INSERT INTO ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento) "
                            "VALUES ('01', '990001', 'X', '001', :V)"),
             {data::Param{QStringLiteral("V"), QDateTime(kHoje.addDays(30), QTime(0, 0)), data::FieldType::DateTime}});
    EXPECT_DOUBLE_EQ(lista.previsaoDeRecebimento(kHoje) - antes, 300.00);
}

// Checks the receipt twice: the address as put together from the branch's row, and the text that
// ends up in the printed PDF.
TEST_F(Pagamento, ReciboComValorPorExtensoEEnderecoDaFilial)
{
    // Sets each part of the address, so the composed line can be compared in full.
    db->exec(QStringLiteral("UPDATE Filial SET TipoDeEndereco='RUA', Endereco='DAS FLORES', Numero='100', Bairro='CENTRO', "
                            "Cidade='CAMPINAS', Uf='SP', Cep='13010-000' WHERE Filial='01'"));
    DadosDoRecibo d;
    d.documento = QStringLiteral("NF77");
    d.favorecido = QStringLiteral("PAPELARIA CENTRAL LTDA");
    d.valor = 1234.5;
    d.emissao = QDate(2026, 12, 18);
    // Fills the branch's fields of d, the address and the company name; the payment's own data
    // were set above.
    leFilialDoRecibo(f->broker(remote::identity::Faturamento), QStringLiteral("01"), d);
    EXPECT_EQ(d.endereco, QStringLiteral("RUA DAS FLORES, 100 CENTRO - CAMPINAS - SP   13010-000"));
    EXPECT_FALSE(d.razaoSocial.isEmpty());
    QTemporaryDir pasta;
    const QString pdf = montaRecibo(d)->exportPdf(pasta.filePath(QStringLiteral("recibo.pdf")));
    ASSERT_TRUE(QFile::exists(pdf));
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    // QFile::copy does not overwrite, so a PDF from an earlier run has to go first. The copy is
    // kept because the temporary folder is deleted at the end of the test.
    QFile::remove(test::binDir() + QStringLiteral("/shots/Recibo.pdf"));
    QFile::copy(pdf, test::binDir() + QStringLiteral("/shots/Recibo.pdf"));
    QProcess texto;
    // Needs pdftotext on the path. If it cannot start, waitForFinished returns false and the
    // assertion ends the test; otherwise it has 30 seconds.
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    // simplified() turns runs of spaces and line breaks into one space, so the layout does not
    // matter. This is why the address below has a single space before the postal code, where
    // d.endereco has three.
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    // The amount in words is compared up to its first asterisk, with spaces simplified like those
    // of the text read back.
    for (const QString &esperado : {QStringLiteral("Recibo de Pagamento"), QStringLiteral("R$ 1.234,50"), QStringLiteral("NF77"),
                                    QStringLiteral("PAPELARIA CENTRAL LTDA"), shell::ValorPorExtenso(1234.5).section(QLatin1Char('*'), 0, 0).simplified(),
                                    QStringLiteral("RUA DAS FLORES, 100 CENTRO - CAMPINAS - SP 13010-000"), d.razaoSocial})
        EXPECT_TRUE(lido.contains(esperado)) << esperado.toStdString() << " in " << lido.toStdString();
}

// Checks the totals shown on the screen and the choice of accounts inside the payment dialog, and
// saves a picture of each.
TEST_F(Pagamento, ATelaDoPagamentoComOsBotoesEODialogo)
{
    conta(100.00);
    conta(40.00);
    TForm_ContaPagarPagamento t(faturamento());
    t.resize(1100, 520);
    t.show();
    t.CheckBox_De->setChecked(false);
    t.Pesquisar();
    t.lista().ClientDataSet_DPPagar->first();
    t.lista().marca(true);
    // The mark was made on the list, not through the window, so the labels are brought up to date
    // by hand before they are read.
    t.atualizaTotais();
    QApplication::processEvents();
    EXPECT_EQ(t.Label_TotalSelecionado->text(), QStringLiteral("100,00"));
    EXPECT_EQ(t.Label_TotalPeriodo->text(), QStringLiteral("140,00"));
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t.grab().save(test::binDir() + QStringLiteral("/shots/ContaPagarPagamento.png"));
    confirma = false;
    // Takes the place of the fixture's runner, to work on the dialog while it is open. It captures
    // locals of this test by reference, which holds because TearDown removes it before another
    // dialog can be run.
    ui::setModalRunner([&](QDialog &d) {
        auto *forma = qobject_cast<finance::lancamento::TForm_ContaPagarFormaDePagamento *>(&d);
        // EXPECT and an explicit return, because an ASSERT macro returns nothing and would not
        // compile in a function that returns int.
        EXPECT_NE(forma, nullptr);
        if (!forma)
            return int(QDialog::Rejected);
        EXPECT_EQ(forma->Edit_ValorAPagar->text(), QStringLiteral("100,00"));
        // every account, then the user's branch again
        const int daFilial = t.lista().ClientDataSet_Bancos->recordCount();
        // Moves account 051 to another branch while the dialog is open. "Todas" must still count
        // it, and "MinhaFilial" must then show one fewer, so each button has to reload the list
        // from the server.
        db->exec(QStringLiteral("UPDATE CONTABANCARIA SET Filial='02' WHERE CodigoDaConta='051'"));
        forma->RadioButton_Todas->click();
        EXPECT_EQ(t.lista().ClientDataSet_Bancos->recordCount(), daFilial);
        forma->RadioButton_MinhaFilial->click();
        EXPECT_EQ(t.lista().ClientDataSet_Bancos->recordCount(), daFilial - 1);
        d.resize(760, 380);
        d.show();
        QApplication::processEvents();
        d.grab().save(test::binDir() + QStringLiteral("/shots/FormaDePagamento.png"));
        return int(QDialog::Rejected);
    });
    t.FormaDePagamento();
}

// Pins the exact condition text for each combination of login, type and criterion, then runs the
// statement, since equal text alone would not show that the engine accepts it.
TEST_F(Pagamento, CondicoesDaPesquisaDeContasPorLoginTipoECriterio)
{
    struct Caso {
        const char *login, *tipo, *por;
        bool periodo;
        const char *condicao;
    };
    // Common to all the cases, put in at %1. COALESCE turns a null preference into an empty text,
    // which the pattern "%" still matches; a plain LIKE on null would drop the row. The doubled
    // backslash is a single one in the SQL.
    const char *const sl = "DP.SituacaoDaDuplicata like :SituacaoDaDuplicata and COALESCE(CP.FreferenciaPagamento, '') like :FreferenciaPagamento ESCAPE '\\'";
    // ADMINISTRADOR gets no branch condition. The login is compared after trimming but with its
    // case, so " ADMINISTRADOR " counts and "administrador" is limited to the branch like another
    // user. "TODAS" leaves out the condition on the type. A search by due date with a type filters
    // on CP.Filial, the other limited ones shown on CP.FilialLancamento.
    const Caso casos[] = {
        {"MASTER", "BOLETO", "VENCIMENTO", false, "CP.Filial=:FilialLancamento and CP.TipoDeConta=:TipoDeConta and %1"},
        {"MASTER", "BOLETO", "DOCUMENTO", false, "CP.FilialLancamento=:FilialLancamento and CP.TipoDeConta=:TipoDeConta and %1 and (CP.Chave like :Chave ESCAPE '\\')"},
        {"MASTER", "TODAS", "FORNECEDOR", false, "CP.FilialLancamento=:FilialLancamento and %1 and CP.Fornecedor=:Fornecedor"},
        {"ADMINISTRADOR", "BOLETO", "PLANO DE CONTAS", false, "CP.TipoDeConta=:TipoDeConta and %1 and CP.Conta=:Conta"},
        {"ADMINISTRADOR", "TODAS", "R. SOCIAL FORNECEDOR", true,
         "%1 and DP.Vencimento>=:VencimentoInicial and DP.Vencimento<=:VencimentoFinal and CP.Diversos like :Diversos ESCAPE '\\'"},
        {" ADMINISTRADOR ", "TODAS", "VENCIMENTO", false, "%1"},
        {"administrador", "TODAS", "VENCIMENTO", false, "CP.FilialLancamento=:FilialLancamento and %1"},
    };
    for (const Caso &c : casos) {
        CriteriosDaConsulta k;
        k.login = QLatin1String(c.login);
        k.filial = QStringLiteral("01-SPO");
        k.tipo = QLatin1String(c.tipo);
        k.pesquisarPor = QLatin1String(c.por);
        k.periodo = c.periodo;
        k.de = QDate(2026, 1, 1);
        k.ate = kHoje;
        const ConsultaMontada m = montaConsulta(k);
        EXPECT_EQ(m.condicao, QStringLiteral("where ") + QString::fromUtf8(c.condicao).arg(QLatin1String(sl)) + QStringLiteral(" Order by CP.Diversos"))
            << c.login << " " << c.tipo << " " << c.por;
        // every statement prepares and runs on the engine
        ClientDataSet r;
        r.setRemoteServer(faturamento());
        r.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        r.setCommandText(QLatin1String(consultas::Base) + m.condicao);
        // The parameters come from montaConsulta together with the text, so a name in the
        // condition without its value would show up when the query opens.
        for (const data::Param &p : m.params)
            r.setParam(p.name, p.value);
        EXPECT_NO_THROW(r.open()) << c.por;
    }
    // The screen says "COM" where the table stores "VIA", so the text is translated before it is
    // sent; "TODAS" becomes a pattern that matches any preference.
    EXPECT_EQ(preferenciaEnviada(QStringLiteral("PAGAMENTO COM DOC")), QStringLiteral("PAGAMENTO VIA DOC"));
    EXPECT_EQ(preferenciaEnviada(QStringLiteral("PAGAMENTO COM TED")), QStringLiteral("PAGAMENTO VIA TED"));
    EXPECT_EQ(preferenciaEnviada(QStringLiteral("TODAS")), QStringLiteral("%"));
}

// Follows the account search from its filters to its ways of handing rows over: including the
// marked ones, or accepting one as a key. Of the three bills one is settled, to show that it is
// found but not taken for payment.
TEST_F(Pagamento, PesquisaDeContasMarcaIncluiEAceita)
{
    const QString doc = conta(25.00), paga = conta(35.00), outra = conta(45.00);
    // arg() replaces a percent sign followed by a digit, so "%_" in the name stays as it is and
    // just %1 is filled in.
    db->exec(QStringLiteral("UPDATE ContaPagar SET FreferenciaPagamento='PAGAMENTO VIA DOC', Diversos='LOJA 100%_A' WHERE Controle='%1'").arg(doc));
    db->exec(QStringLiteral("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='LIQUIDADA' WHERE Controle='%1'").arg(paga));
    ListaDePagamento lista(faturamento());
    TForm_ConsultaConta t(&lista);
    ClientDataSet *r = lista.ClientDataSet_DP;
    // Gives -1 for a closed dataset, so a search that did not open is not mistaken for one that
    // found nothing.
    const auto linhas = [&] { return r->active() ? r->recordCount() : -1; };
    t.ComboBox_Situacao->setCurrentText(QStringLiteral("TODAS"));
    t.ComboBox_Preferencia->setCurrentText(QStringLiteral("PAGAMENTO COM DOC"));
    t.Pesquisar();
    EXPECT_EQ(linhas(), 1);   // stored as "PAGAMENTO VIA DOC"
    // a typed wildcard is literal: "100%_" finds the name that holds it, "10_%" nothing
    t.ComboBox_Preferencia->setCurrentText(QStringLiteral("TODAS"));
    t.ComboBox_PesquisarPor->setCurrentText(QStringLiteral("R. SOCIAL FORNECEDOR"));
    t.Edit_RazaoSocial->setText(QStringLiteral("100%_"));
    t.Pesquisar();
    EXPECT_EQ(linhas(), 1);
    // As a pattern, "10_%" would match "100%_A": "10", one character, then the rest. Finding
    // nothing shows that the wildcards are escaped.
    t.Edit_RazaoSocial->setText(QStringLiteral("10_%"));
    t.Pesquisar();
    EXPECT_EQ(linhas(), 0);
    t.ComboBox_PesquisarPor->setCurrentText(QStringLiteral("VENCIMENTO"));
    t.Pesquisar();
    // With the situation at "TODAS" the settled bill is listed too, which the steps below rely on.
    ASSERT_EQ(linhas(), 3) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    for (r->first(); !r->eof(); r->next())
        EXPECT_EQ(r->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("NAO"));
    t.show();
    QApplication::processEvents();
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t.grab().save(test::binDir() + QStringLiteral("/shots/ConsultaConta.png"));
    // Space twice returns "NAO"
    r->first();
    t.alterna();
    EXPECT_EQ(r->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("SIM"));
    t.alterna();
    EXPECT_EQ(r->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("NAO"));

    // the marked rows go in, but not the one already there nor the one not open
    lista.pesquisa(QStringLiteral("01"), QDate(), QDate());   // the two open ones
    lista.ClientDataSet_DPPagar->first();
    mensagens.answerYes();
    // Read before the deletion, while the cursor is still on that row.
    const QString primeira = lista.ClientDataSet_DPPagar->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    lista.deleta(true);
    t.Pesquisar();
    t.marcaTodas();
    EXPECT_TRUE(t.IncluirMarcadas());
    // Three rows are marked, but one open bill is already in the list and one is settled. Only the
    // deleted one comes back, which makes two.
    ASSERT_EQ(lista.ClientDataSet_DPPagar->recordCount(), 2);
    EXPECT_TRUE(lista.temNaLista(QStringLiteral("01"), primeira, QStringLiteral("001/001")));
    EXPECT_FALSE(lista.temNaLista(QStringLiteral("01"), paga, QStringLiteral("001/001")));
    // the include resets the total, then counts what it appended
    ASSERT_TRUE(lista.ClientDataSet_DPPagar->locate(QStringLiteral("Controle"), primeira));
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), valor(lista.ClientDataSet_DPPagar, "ValorInformado"));
    // every marked row already present and a list with rows: the search closes all the same
    t.Pesquisar();
    t.marcaTodas();
    EXPECT_TRUE(t.IncluirMarcadas());
    EXPECT_EQ(lista.ClientDataSet_DPPagar->recordCount(), 2);
    // an empty list after the include: the message, the search stays
    lista.limpa();
    t.Pesquisar();
    mensagens.clear();
    // Nothing is marked after the fresh search and the list is empty, so the include has nothing
    // to offer and reports it.
    EXPECT_FALSE(t.IncluirMarcadas());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há nenhum item Selecionado...!")});

    // "Aceitar": 21 characters for an open row, "" for a settled one, the row gone either way
    t.Pesquisar();
    ASSERT_TRUE(r->locate(QStringLiteral("Controle"), paga));
    EXPECT_EQ(t.Aceitar(), QString());
    EXPECT_EQ(linhas(), 2);
    ASSERT_TRUE(r->locate(QStringLiteral("Controle"), outra));
    const QString chave = t.Aceitar();
    EXPECT_EQ(chave.size(), 21);
    EXPECT_EQ(chave, QStringLiteral("01") + outra + QStringLiteral("001/001"));
    EXPECT_EQ(linhas(), 1);
    // accepted into a list that lacks it: the list becomes that instalment, marked
    EXPECT_TRUE(lista.aceita(chave));
    ASSERT_EQ(lista.ClientDataSet_DPPagar->recordCount(), 1);
    EXPECT_EQ(lista.ClientDataSet_DPPagar->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("SIM"));
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 45.00);

    // the look-up mode shows "Fechar" only
    t.setParaPagamento(false);
    // isVisibleTo asks whether the button would show when the form does, so the answer does not
    // depend on the form being on screen.
    EXPECT_TRUE(t.Button_Fechar->isVisibleTo(&t));
    EXPECT_FALSE(t.Button_Aceitar->isVisibleTo(&t));
    EXPECT_FALSE(t.Button_IncluirMarcadas->isVisibleTo(&t));
}

// A double click includes one instalment with its balance by the entries; the navigator keys
// of the payment list delete without moving the selected total.
TEST_F(Pagamento, InclusaoPorDuploCliqueETeclasDoNavegador)
{
    // Two open bills: one partly paid, to tell the balance from the full value, and one untouched.
    const QString parcial = conta(100.00), inteira = conta(40.00);
    // 30.00 already paid on the first: its balance by the entries is 70.00
    db->exec(QStringLiteral("INSERT INTO ContaPagarDuplicataCC (FilialLancamento,Controle,Ordem,Sequencia,CodigoDeLancamento,Debito,Credito) "
                            "VALUES ('01','%1','001/001','900','002',0,30)").arg(parcial));
    TForm_ContaPagarPagamento tela(faturamento());
    // The search is built over the screen's own list, so what it includes is what the screen's
    // keys act on.
    ListaDePagamento &lista = tela.lista();
    TForm_ConsultaConta t(&lista);
    t.Pesquisar();
    ClientDataSet *r = lista.ClientDataSet_DP, *l = lista.ClientDataSet_DPPagar;
    ASSERT_TRUE(r->locate(QStringLiteral("Controle"), parcial));
    EXPECT_TRUE(t.IncluirNoPagamento());
    ASSERT_EQ(l->recordCount(), 1);
    EXPECT_DOUBLE_EQ(valor(l, "SaldoAnterior"), 70.00);
    EXPECT_DOUBLE_EQ(valor(l, "ValorInformado"), 70.00);
    // The full value stays at 100.00 beside the balance of 100 - 30 = 70, and the balance is what
    // is proposed for payment.
    EXPECT_DOUBLE_EQ(valor(l, "ValorAPagar"), 100.00);
    EXPECT_EQ(l->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("NAO"));
    EXPECT_EQ(r->recordCount(), 2);   // the row stays in the search
    EXPECT_EQ(r->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), parcial);
    // the same instalment again: the message, nothing added
    EXPECT_FALSE(t.IncluirNoPagamento());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Conta já selecionada para Pagamento!")});
    EXPECT_EQ(l->recordCount(), 1);
    ASSERT_TRUE(r->locate(QStringLiteral("Controle"), inteira));
    EXPECT_TRUE(t.IncluirNoPagamento());
    ASSERT_EQ(l->recordCount(), 2);
    EXPECT_DOUBLE_EQ(valor(l, "ValorInformado"), 40.00);

    // The cursor is on the row just added, so this marks the 40.00 and leaves the other row
    // unmarked.
    lista.marca(true);
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 40.00);
    // Sends the key straight to the window, without needing focus. sendEvent is synchronous and
    // does not take ownership, so the event can live on the stack.
    const auto tecla = [&](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&tela, &e);
    };
    mensagens.clear();
    mensagens.answerNo();
    tecla(Qt::Key_F8);
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Excluir registro?")});
    // Answering no keeps both rows; the second F8, answered yes, deletes one.
    EXPECT_EQ(l->recordCount(), 2);
    mensagens.answerYes();
    tecla(Qt::Key_F8);
    EXPECT_EQ(l->recordCount(), 1);
    EXPECT_DOUBLE_EQ(lista.totalSelecionado(), 40.00);   // the navigator's delete leaves the total
    // F5 inserts, F7 cancels: nothing added; F5 then F6 posts an empty row
    tecla(Qt::Key_F5);
    EXPECT_TRUE(l->isEditing());
    tecla(Qt::Key_F7);
    EXPECT_FALSE(l->isEditing());
    EXPECT_EQ(l->recordCount(), 1);
    tecla(Qt::Key_F5);
    tecla(Qt::Key_F6);
    EXPECT_FALSE(l->isEditing());
    // The posted row counts like any other: one row left by the deletion plus the empty one.
    EXPECT_EQ(l->recordCount(), 2);
}

// The main window's payables shortcut: the search in its look-up mode over the payment screen,
// which opens first; "Fechar" closes both.
TEST_F(Pagamento, OAtalhoDaJanelaPrincipalAbreAPesquisaSobreOPagamento)
{
    const QString controle = conta(55.00);
    // The menu is given a pointer to this configuration, so it is declared first and outlives the
    // menu.
    shell::TConfig c;
    ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f->broker(), c));
    c.Modulo = QStringLiteral("Financeiro");
    shell::TFORM_MENU menu;
    menu.usaConexoes(&f->broker(remote::identity::Acesso), &f->broker(remote::identity::Licenca), &c, kHoje);
    menu.FormShow();
    // The payment screen has to be registered before the shortcut is used, since the shortcut
    // opens it.
    registraTelaDoPagamento();
    menu.resize(1280, 860);
    menu.show();
    QApplication::processEvents();
    mensagens.clear();
    menu.abreAtalho(QStringLiteral("Image_ContasAPagar"));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    // Looks the windows up by class name inside the main area. The cast gives null when a window
    // is absent or of another type, and the assertions below stop before a null pointer is used.
    auto *pagamento = qobject_cast<TForm_ContaPagarPagamento *>(ui::findOpenScreen(menu.Image_Principal, QStringLiteral("TForm_ContaPagarPagamento")));
    auto *busca = qobject_cast<TForm_ConsultaConta *>(ui::findOpenScreen(menu.Image_Principal, QStringLiteral("TForm_ConsultaConta")));
    ASSERT_NE(pagamento, nullptr);
    ASSERT_NE(busca, nullptr);
    EXPECT_EQ(menu.Image_Principal->subWindowList().size(), 2);
    EXPECT_FALSE(busca->paraPagamento());
    EXPECT_TRUE(busca->Button_Fechar->isVisibleTo(busca));
    EXPECT_FALSE(busca->Button_Aceitar->isVisibleTo(busca));
    // the shortcut again brings the same search forward
    menu.abreAtalho(QStringLiteral("Image_ContasAPagar"));
    EXPECT_EQ(menu.Image_Principal->subWindowList().size(), 2);
    // what it includes lands in the payment screen's list
    busca->Pesquisar();
    // The search was run in one window and its rows are read through the other, as both work on
    // the same list object.
    ASSERT_TRUE(pagamento->lista().ClientDataSet_DP->locate(QStringLiteral("Controle"), controle));
    EXPECT_TRUE(busca->IncluirNoPagamento());
    EXPECT_EQ(pagamento->lista().ClientDataSet_DPPagar->recordCount(), 1);
    QApplication::processEvents();
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    menu.grab().save(test::binDir() + QStringLiteral("/shots/AtalhoContasAPagar.png"));
    busca->Button_Fechar->click();
    // Closing leaves deferred deletions behind, and processEvents alone does not carry them out
    // here. Several rounds are made because closing one window can post further events for the
    // other.
    for (int i = 0; i < 5; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    EXPECT_TRUE(menu.Image_Principal->subWindowList().isEmpty());
}

} // namespace
