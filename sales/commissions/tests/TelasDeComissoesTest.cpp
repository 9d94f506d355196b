// The commission screens offscreen over the in-process server: the receipt's page grids (one
// invoice, a full page, a page and one, an unknown seller), the issue screen from its search to
// the receipt's preview, the print screen's state rules and range, and the cancellation
// screen's refusals and success.
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/commissions/ComissaoDetalhadaRecibo.h"
#include "sales/commissions/ImpressaoVendedor.h"
#include "sales/commissions/ReciboVendedor.h"
#include "sales/server/tests/FaturasDeComissao.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// One fixed moment serves as the receipts' issue date and, in the fixture, as the server's clock,
// so the expected dates do not move with the day the tests run.
const QDateTime kHoje(QDate(2026, 12, 18), QTime(10, 30));
QString u(const char *t) { return QString::fromUtf8(t); }

// Builds a receipt in memory, with no server or database behind it. Each invoice carries the same
// figures: 1000 gross, 10 discount, 120 ICMS, 990 received and 5 percent. The commission of 44 is
// (1000 - 120) * 5%, which agrees with the flags set here: ICMS deducted, discount not.
sales::ReciboDeVendedorImpresso recibo(int faturas, const char *vendedor = "PAULO TESTE")
{
    sales::ReciboDeVendedorImpresso r;
    r.razaoSocial = u("TRANSPORTADORA DEMO LTDA");
    r.tipoDeEndereco = u("RUA");
    r.endereco = u("DAS FLORES");
    r.numero = u("100");
    r.cidade = u("SAO PAULO");
    r.uf = u("SP");
    r.dataDoServidor = QDate(2026, 12, 18);
    r.numeroDoRecibo = u("0000000007");
    r.cnpjCpf = u("529.982.247-25");
    r.nomeDoVendedor = u(vendedor);
    r.deduzIcms = u("SIM");
    r.deduzDesconto = u("NAO");
    r.dataDeEmissao = kHoje;
    // Numbers run from 00009801 upwards, padded to eight digits. linhasDeFatura recognises a row
    // by the prefix 000098, so a receipt built here can have at most 99 invoices (up to 00009899)
    // before its rows stop being counted.
    for (int i = 0; i < faturas; ++i)
        r.faturas.append({u("01"), u("%1").arg(9801 + i, 8, 10, QLatin1Char('0')), u("F01"), u("CLIENTE DE TESTE COM NOME BEM COMPRIDO LTDA"),
                          1000, 10, 120, 990, 5, 44});
    r.valorDaComissao = 44.0 * faturas;
    return r;
}

// Page by page, line 1 first.
QList<QStringList> paginas(const sales::ReciboDeVendedorImpresso &r)
{
    // The receipt is drawn into a text job and read back as rows of characters, one list for each
    // page, so the tests can check exact lines and columns without a printer.
    print::TextJob job(sales::configuracaoDoRecibo(r.numeroDoRecibo, true));
    job.open();
    sales::desenhaRecibo(job, r);
    QList<QStringList> out;
    for (const print::TextPage &p : job.document().pages)
        out << print::textGrid(p, job.settings());
    return out;
}
// Takes the line number as counted on paper, starting at 1, while the list starts at 0. A line
// past the end of the page gives an empty string, so a short page reads as blank lines and not as
// an index error.
QString linha(const QStringList &pagina, int n) { return n - 1 < pagina.size() ? pagina[n - 1] : QString(); }
int linhasDeFatura(const QStringList &pagina)
{
    int n = 0;
    for (int l = 13; l <= 52; ++l)
        n += linha(pagina, l).startsWith(QLatin1String("01      000098")) ? 1 : 0;
    return n;
}

// Pins the layout of a single page line by line. The expected strings depend on the values in
// recibo(), so changing a figure there means working out the row, the totals and the amount in
// words again.
TEST(ImpressaoDoRecibo, oneInvoiceWithItsBaseTotalsAndClosingBlock)
{
    const QList<QStringList> p = paginas(recibo(1));
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p.first();
    EXPECT_EQ(linha(g, 1), u("TRANSPORTADORA DEMO LTDA                                                                          PAGINA................:        001"));
    EXPECT_EQ(linha(g, 2), u("RUA DAS FLORES 100                                                                                RECIBO No.............: 0000000007"));
    EXPECT_EQ(linha(g, 3).left(18), u("SAO PAULO SP      "));
    // The right-hand block of the header starts at column 98, counted from 0. Its 34 characters
    // end exactly at the 132-column edge.
    EXPECT_EQ(linha(g, 3).mid(98), u("EMISSAO...............: 18/12/2026"));
    EXPECT_EQ(linha(g, 4), QString(132, QLatin1Char('-')));
    EXPECT_EQ(linha(g, 6), u("CNPJ/CPF....: 529.982.247-25"));
    EXPECT_EQ(linha(g, 7), u("VENDEDOR....: PAULO TESTE"));
    EXPECT_EQ(linha(g, 9), u("REGRAS PAGTO: DEDUZIR DESCONTO EM FATURA -> NAO - DEDUZIR ICMS -> SIM"));
    // the base: 1,000.00 less the ICMS only, the seller keeping the discount
    EXPECT_EQ(linha(g, 13), u("01      00009801   F01   CLIENTE DE TESTE COM NOME      1000,00        10,00   120,00          990,00       880,00   5,00%     44,00"));
    EXPECT_EQ(linha(g, 14), QString(132, QLatin1Char('-')));
    // The totals add up gross, discount, ICMS, received and commission. The base of 880,00 and the
    // rate have no total, so their columns stay blank.
    EXPECT_EQ(linha(g, 15), u("TOTAIS                                                  1000,00        10,00   120,00          990,00                          44,00"));
    EXPECT_EQ(linha(g, 54), u("                        EU, PAULO TESTE, RECEBI DA TRANSPORTADORA DEMO LTDA A QUANTIA DE R$                                    44,00"));
    // Only the start of the line is compared, so whatever follows the words on the same line does
    // not matter to this test.
    EXPECT_TRUE(linha(g, 55).startsWith(u("QUARENTA E QUATRO REAIS"))) << linha(g, 55).toStdString();
    EXPECT_EQ(linha(g, 56), u("REFERENTE COMISSÕES DE VENDA DE FRETE CONTIDOS NAS FATURAS IMPRESSAS NESTE RECIBO."));
    EXPECT_EQ(linha(g, 58).mid(89), u("DE ACORDO"));
    EXPECT_EQ(linha(g, 59).mid(89), u("SAO PAULO/SP, 18/12/2026"));
    // The signature rule starts at column 89 and is 43 characters long, which takes it to column
    // 132, the edge of the page.
    EXPECT_EQ(linha(g, 62).mid(89), QString(43, QLatin1Char('_')));
    EXPECT_EQ(linha(g, 63).mid(89), u("PAULO TESTE"));
    EXPECT_EQ(linha(g, 64).mid(89), u("C.P.F/C.N.P.J - 529.982.247-25"));
}

TEST(ImpressaoDoRecibo, fortyInvoicesFillAPageAndTheTotalsTurnIt)
{
    struct Caso {
        int faturas, paginas, naPrimeira, naUltima, linhaDosTotais;
    } casos[] = {{40, 2, 40, 0, 14}, {41, 2, 40, 1, 15}, {39, 1, 39, 39, 53}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.faturas);
        const QList<QStringList> p = paginas(recibo(c.faturas));
        // This has to stop the test on failure, because first() and last() below need a list that
        // is not empty.
        ASSERT_EQ(p.size(), c.paginas);
        EXPECT_EQ(linhasDeFatura(p.first()), c.naPrimeira);
        const QStringList &ultima = p.last();
        // With 39 invoices the first and the last page are the same one, which is why that case
        // expects 39 in both counts.
        EXPECT_EQ(linhasDeFatura(ultima), c.naUltima);
        EXPECT_TRUE(linha(ultima, c.linhaDosTotais).startsWith(u("TOTAIS"))) << linha(ultima, c.linhaDosTotais).toStdString();
        EXPECT_TRUE(linha(ultima, 54).contains(u("RECEBI DA")));
        // every page has its header with its number; only the last the closing block
        for (int i = 0; i < p.size(); ++i) {
            EXPECT_TRUE(linha(p[i], 1).endsWith(u("%1").arg(i + 1, 3, 10, QLatin1Char('0'))));
            EXPECT_EQ(linha(p[i], 11).left(14), u("EMPRESA FATURA"));
            EXPECT_EQ(linha(p[i], 64).isEmpty(), i + 1 < p.size());
        }
    }
}

// An empty name must not shift the layout or stop the print: the labels, the commas around the
// name and the CNPJ/CPF line all stay where they are.
TEST(ImpressaoDoRecibo, anUnknownSellerPrintsAnEmptyName)
{
    const QStringList g = paginas(recibo(1, "")).first();
    // The expected text has no blank after the colon, so the row read back must end at its last
    // visible character.
    EXPECT_EQ(linha(g, 7), u("VENDEDOR....:"));
    EXPECT_TRUE(linha(g, 54).contains(u("EU, , RECEBI DA TRANSPORTADORA DEMO LTDA")));
    EXPECT_EQ(linha(g, 63), QString());
    EXPECT_EQ(linha(g, 64).mid(89), u("C.P.F/C.N.P.J - 529.982.247-25"));
    const print::TextSettings t = sales::configuracaoDoRecibo(u("0000000007"), true);
    EXPECT_EQ(t.title, u("RPA 0000000007"));
    EXPECT_EQ(t.preview.caption, u("Visualização Recibo de Pagamento de Autonomo"));
    // The line and column positions used by the tests above assume this 132 by 66 page.
    EXPECT_EQ(t.columns, 132);
    EXPECT_EQ(t.lines, 66);
    EXPECT_EQ(t.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(t.printer, print::PrinterModel::Grafico);
}

class TelasDeComissoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kHoje);
        // The reference is needed: the screens read the shared settings, and a copy changed here
        // would never reach them.
        auto &c = shell::Config();
        c.Login = u("MASTER");
        c.Filial = u("01");
        c.Nivel = u("9");
        c.RazaoSocial = u("TRANSPORTADORA DEMO LTDA");
        shell::TdmConexao &m = shell::dmConexao();
        // The brokers receive the address of sockets that belong to the fixture, so f must be
        // built before these lines and a screen may use them only while f exists.
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        m.ConnectionBroker_Acesso->setConnection(&f->socket(remote::identity::Acesso));
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // a preview closes without printing unless a test says otherwise
        velhaEscolha = print::setTextPreviewChoiceHook([this](const print::TextDocument &) { return imprimeDaPrevia; });
        // Documents are collected here in place of being sent to a device, and the true returned
        // reports the output as done.
        velhaSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        db = f->connection();
        // Three sellers for three situations: 981 is complete, 982 has no CNPJ or CPF, and 983 is
        // linked to a different client from the other two.
        db->exec(u("Insert into VENDEDOR (Vendedor, Filial, Nome, CnpjCpf, DeduzIcms, DeduzDesconto, PagaAcrescimo) values "
                   "('981', '01', 'PAULO TESTE', '529.982.247-25', 'SIM', 'NAO', 'NAO'), ('982', '01', 'SEM DOCUMENTO', '', 'SIM', 'NAO', 'NAO'), "
                   "('983', '01', 'SO EM ABERTO', '111.444.777-35', 'SIM', 'NAO', 'NAO')"));
        // Sellers 981 and 982 share the client of the test invoices at 5 percent, so one invoice
        // shows up for both. Seller 983 has a client of his own and sees an invoice only when a
        // test moves it there.
        db->exec(u("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values ('01', :C, '981', 5), ('01', :C, '982', 5), "
                   "('01', '11.222.333/0001-81', '983', 5)"),
                 {data::Param{u("C"), u(sales::test::kCliente)}});
    }
    void TearDown() override
    {
        // The hooks capture this fixture object, so they must be taken out before it is destroyed,
        // or a later print would call into freed memory.
        print::setTextPreviewChoiceHook(velhaEscolha);
        print::setTextOutputHook(velhaSaida);
        ui::setModalRunner({});
        // The connection handle came from the fixture and is released before the fixture itself
        // goes.
        db = {};
        f.reset();
    }
    // Reads a single value as text. Trimming keeps padding in a fixed-width column from breaking
    // the comparisons.
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // The issue screen on a seller, its period the test invoices'.
    std::unique_ptr<sales::TForm_ComissaoDetalhadaRecibo> emissao(const char *vendedor)
    {
        auto t = std::make_unique<sales::TForm_ComissaoDetalhadaRecibo>();
        // The unique_ptr owns the screen. If Qt also deleted it on close, it would be freed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // An EXPECT and not an ASSERT, since the googletest ASSERT macros return without a value
        // and do not compile in a function that returns one.
        EXPECT_TRUE(t->ClientDataSet_Vendedor->locate(u("Vendedor"), u(vendedor)));
        t->VendedorChange();
        t->DateEdit_Inicial->setDate(QDate(2026, 12, 1));
        t->DateEdit_Final->setDate(QDate(2026, 12, 18));
        return t;
    }
    // Writes receipts straight into the table, without invoices or payables. Number 3 is
    // cancelled, the other odd ones wait for printing and the even ones are printed: with six, 1
    // and 5 wait while 2, 4 and 6 are printed.
    void recibosSoltos(int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            db->exec(u("Insert into ReciboDeVendedor (Filial, NumeroDoRecibo, FilialVendedor, CodigoDoVendedor, CnpjCpf, DataDeEmissao, "
                       "ValorDaComissao, DeduzIcms, DeduzDesconto, Situacao) values ('01', :N, '01', '981', '529.982.247-25', :D, 10, 'SIM', "
                       "'NAO', :S)"),
                     {data::Param{u("N"), u("%1").arg(i, 10, 10, QLatin1Char('0'))}, data::Param{u("D"), kHoje, data::FieldType::DateTime},
                      data::Param{u("S"), u(i == 3 ? "CANCELADO" : (i % 2 ? "AGUARDANDO IMPRESSAO" : "DOCUMENTO IMPRESSO"))}});
    }

    // Declared before f, and so destroyed after it, because the server fixture is built from its
    // options.
    test::BancoDoTeste banco{"cvcomt_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Texts pile up until clear() is called, so each comparison covers everything shown since the
    // last clear, in order.
    ui::RecordingMessageSink mensagens;
    bool imprimeDaPrevia = false;
    // Holds every document that reached the output hook, previews included. A preview closed
    // without printing already counts as one, so the size alone does not prove that something was
    // printed.
    QList<print::TextDocument> impressos;
    print::TextPreviewChoiceHook velhaEscolha;
    print::TextOutputHook velhaSaida;
};

// Follows one receipt from search to issue, checking the screen's labels against what is stored.
TEST_F(TelasDeComissoes, issueScreenSelectsDropsAndIssuesTheReceipt)
{
    sales::test::gravaFatura(*db, {"00009871", 1000, 120, {1000}});
    sales::test::gravaFatura(*db, {"00009872", 500, 60, {500}});
    sales::test::gravaFatura(*db, {"00009873", 200, 24, {190}});
    // This one is still ATIVA, so the search must leave it out and return three records, not four.
    sales::test::gravaFatura(*db, {"00009874", 300, 36, {0}, "ATIVA"});
    auto t = emissao("981");
    ASSERT_TRUE(t->Pesquisar());
    EXPECT_EQ(t->ClientDataSet_Comissoes->recordCount(), 3);
    // At 5 percent of value less ICMS: 880 gives 44,00, 440 gives 22,00 and 176 gives 8,80,
    // together 74,80. The 10 of discount on the third invoice does not lower the base, as seller
    // 981 has DeduzDesconto set to NAO.
    EXPECT_EQ(t->Label_ComissaoDevida->text(), u("74,80"));
    EXPECT_EQ(t->Label_Valor->text(), u("1700,00"));
    EXPECT_EQ(t->Label_Desconto->text(), u("10,00"));
    // dropping one asks, and lowers the due by its commission
    ASSERT_TRUE(t->ClientDataSet_Comissoes->locate(u("Fatura"), u("00009872")));
    mensagens.answerNo();
    t->RetiraFatura();
    EXPECT_EQ(t->ClientDataSet_Comissoes->recordCount(), 3);
    mensagens.answerYes();
    t->RetiraFatura();
    EXPECT_EQ(mensagens.texts(), (QStringList{u(sales::PerguntaRetirar), u(sales::PerguntaRetirar)}));
    // 74,80 less the 22,00 of the dropped invoice.
    EXPECT_EQ(t->Label_ComissaoDevida->text(), u("52,80"));
    mensagens.clear();
    mensagens.answerYes();
    t->GerarRecibo();
    EXPECT_EQ(mensagens.texts(), QStringList{u(sales::PerguntaGerar)});
    EXPECT_EQ(v(u("Select ValorDaComissao from ReciboDeVendedor where NumeroDoRecibo='0000000001'")).toDouble(), 52.8);
    // The two invoices left on the list, 00009871 and 00009873. The dropped one must not be tied
    // to the receipt.
    EXPECT_EQ(v(u("Select Count(*) from ReciboDeVendedorFatura where NumeroDoRecibo='0000000001'")), "2");
    // previewed and left waiting; the list reloaded holds only the dropped invoice
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos.first().settings.title, u("RPA 0000000001"));
    EXPECT_EQ(v(u("Select Situacao from ReciboDeVendedor where NumeroDoRecibo='0000000001'")), "AGUARDANDO IMPRESSAO");
    // Dropping only takes an invoice out of this receipt. It still has no receipt of its own, so
    // the reload brings it back with its 22,00, while the two issued ones are gone.
    EXPECT_EQ(t->ClientDataSet_Comissoes->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_Comissoes->fieldByName(u("Fatura"))->asString().trimmed(), "00009872");
    EXPECT_EQ(t->Label_ComissaoDevida->text(), u("22,00"));
}

TEST_F(TelasDeComissoes, issueScreenRefusals)
{
    sales::test::gravaFatura(*db, {"00009881", 1000, 120, {1000}});
    // a seller whose clients have only open invoices
    db->exec(u("Update CONTARECEBER set Cnpj='11.222.333/0001-81' where Fatura='00009881'"));
    // Moved to the client of seller 983 and left open, the invoice gives that seller a client with
    // movement but nothing that earns commission yet.
    db->exec(u("Update CONTARECEBER set SituacaoDaFatura='ATIVA' where Fatura='00009881'"));
    auto aberto = emissao("983");
    EXPECT_FALSE(aberto->Pesquisar());
    EXPECT_EQ(mensagens.texts(), QStringList{u(sales::MsgSemMovimento)});
    // Puts the invoice back as settled under the shared client, ready for the two sellers that
    // follow.
    db->exec(u("Update CONTARECEBER set Cnpj=:C, SituacaoDaFatura='BAIXADA' where Fatura='00009881'"),
             {data::Param{u("C"), u(sales::test::kCliente)}});
    // no CNPJ nor CPF: the five lines, nothing asked
    mensagens.clear();
    auto sem = emissao("982");
    // The missing document does not stop the search. The refusal comes only when the receipt is
    // asked for.
    ASSERT_TRUE(sem->Pesquisar());
    sem->GerarRecibo();
    EXPECT_EQ(mensagens.texts(), QStringList{sales::mensagemSemCnpjCpf(u("SEM DOCUMENTO"))});
    // Four carriage returns separate the five lines.
    EXPECT_EQ(mensagens.texts().first().count(QLatin1Char('\r')), 4);
    // every invoice dropped
    mensagens.clear();
    auto todas = emissao("981");
    ASSERT_TRUE(todas->Pesquisar());
    mensagens.answerYes();
    todas->RetiraFatura();
    EXPECT_EQ(todas->Label_ComissaoDevida->text(), u("0,00"));
    // With the list empty, both calls refuse before asking anything, which is why the question to
    // drop appears just once in the texts below.
    todas->GerarRecibo();
    todas->RetiraFatura();
    EXPECT_EQ(mensagens.texts(), (QStringList{u(sales::PerguntaRetirar), u(sales::MsgSemRegistrosParaRecibo), u(sales::MsgSemRegistrosParaDeletar)}));
    // Counts the whole table: none of the refusals above may leave a receipt behind.
    EXPECT_EQ(v(u("Select Count(*) from ReciboDeVendedor")), "0");
}

// The state changes to printed only when the document is really printed, from the preview or
// directly. Showing a preview is not enough.
TEST_F(TelasDeComissoes, printScreenMarksOnlyWhatWentToThePrinter)
{
    recibosSoltos(6);
    sales::TForm_ReciboVendedorImpressao t;
    // The screen lives on the stack, so Qt must not delete it on close.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(t.Pesquisar());
    data::ClientDataSet *ds = t.ClientDataSet_Recibos;
    EXPECT_EQ(ds->recordCount(), 2);   // 1 and 5: the odd ones, 3 being cancelled
    ASSERT_TRUE(ds->locate(u("NumeroDoRecibo"), u("0000000001")));
    // a preview closed without printing
    t.Imprime(u("SIM"));
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(v(u("Select Situacao from ReciboDeVendedor where NumeroDoRecibo='0000000001'")), "AGUARDANDO IMPRESSAO");
    // The stored row and the row loaded on the screen are checked separately, as the screen must
    // follow the change without a new search.
    EXPECT_EQ(ds->fieldByName(u("Situacao"))->asString().trimmed(), "AGUARDANDO IMPRESSAO");
    // printed from the preview
    imprimeDaPrevia = true;
    t.Imprime(u("SIM"));
    EXPECT_EQ(v(u("Select Situacao from ReciboDeVendedor where NumeroDoRecibo='0000000001'")), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(ds->fieldByName(u("Situacao"))->asString().trimmed(), "DOCUMENTO IMPRESSO");
    // straight to the printer
    ASSERT_TRUE(ds->locate(u("NumeroDoRecibo"), u("0000000005")));
    // NAO skips the preview, so the answer held in imprimeDaPrevia plays no part here.
    t.Imprime(u("NAO"));
    EXPECT_EQ(v(u("Select Situacao from ReciboDeVendedor where NumeroDoRecibo='0000000005'")), "DOCUMENTO IMPRESSO");

    // a reprint of one number only
    t.ComboBox_Selecionar->setCurrentIndex(1);
    t.EscolheSelecao();
    t.Edit_ReciboInicial->setText(u("5"));
    // Leaving the field pads the number to ten digits and copies it to the end of the range, so
    // typing 5 asks for 0000000005 alone.
    t.SaiuDoReciboInicial();
    EXPECT_EQ(t.Edit_ReciboFinal->text(), u("0000000005"));
    // Receipt 5 was marked as printed just above, yet it is found: a search by number is not
    // limited to the receipts still waiting.
    ASSERT_TRUE(t.Pesquisar());
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldByName(u("NumeroDoRecibo"))->asString().trimmed(), "0000000005");
    // a cancelled one is never printed; an empty range says so
    t.Edit_ReciboInicial->setText(u("3"));
    t.SaiuDoReciboInicial();
    // The cancelled receipt is found by its number. It is the print that refuses it, with no new
    // document in impressos.
    ASSERT_TRUE(t.Pesquisar());
    mensagens.clear();
    const int antes = int(impressos.size());
    t.Imprime(u("NAO"));
    EXPECT_EQ(int(impressos.size()), antes);
    t.Edit_ReciboInicial->setText(u("77"));
    t.SaiuDoReciboInicial();
    // Only six receipts exist, so 77 finds none, and the print that follows has no row to work on
    // and gives its own message.
    EXPECT_FALSE(t.Pesquisar());
    t.Imprime(u("NAO"));
    EXPECT_EQ(mensagens.texts(),
              (QStringList{u(sales::MsgReciboCancelado), u(sales::MsgSemRecibosNoIntervalo), u(sales::MsgSemReciboParaImprimir)}));
}

TEST_F(TelasDeComissoes, cancellationScreenAsksTheServer)
{
    // The receipt is issued through the real screen, not written by recibosSoltos, because
    // cancelling also needs its payable and its link to the invoice.
    sales::test::gravaFatura(*db, {"00009891", 1000, 120, {1000}});
    auto e = emissao("981");
    ASSERT_TRUE(e->Pesquisar());
    mensagens.answerYes();
    e->GerarRecibo();
    // The statements below name no receipt number and the subselects expect a single value, so
    // exactly one receipt must exist.
    ASSERT_EQ(v(u("Select Count(*) from ReciboDeVendedor")), "1");
    sales::TForm_ReciboVendedorCancelar t;
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    mensagens.clear();
    t.Edit_NumeroDoRecibo->setText(u("9"));
    EXPECT_FALSE(t.Pesquisar());
    // The short number typed is enough to find receipt 0000000001.
    t.Edit_NumeroDoRecibo->setText(u("1"));
    ASSERT_TRUE(t.Pesquisar());
    t.CancelarRecibo();   // still waiting for its print
    // previewing here leaves it as it is
    t.Visualizar();
    EXPECT_EQ(v(u("Select Situacao from ReciboDeVendedor")), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(mensagens.texts(), (QStringList{u(sales::MsgReciboNaoCadastrado), u(sales::MsgNaoImpresso)}));

    // The state is forced in the database, so the search is run again below to bring the new state
    // to the screen before cancelling.
    db->exec(u("Update ReciboDeVendedor set Situacao='DOCUMENTO IMPRESSO'"));
    db->exec(u("Update CONTAPAGARDUPLICATA set SituacaoDaDuplicata='LIQUIDADA' where Controle=(Select ContaPagarControle from ReciboDeVendedor)"));
    ASSERT_TRUE(t.Pesquisar());
    mensagens.clear();
    mensagens.answerYes();
    t.CancelarRecibo();
    // The screen asks first and the refusal comes afterwards, with the reason after the carriage
    // return. A paid payable blocks the cancellation and the receipt keeps its state.
    EXPECT_EQ(mensagens.texts(),
              (QStringList{u(sales::PerguntaCancelar),
                           u("Atenção...Não é mais possível Cancelar este Recibo de Vendedor!\rMotivo -> Já foi efetuado o pagamento do Recibo.")}));
    EXPECT_EQ(v(u("Select Situacao from ReciboDeVendedor")), "DOCUMENTO IMPRESSO");

    // No new search is needed this time: the receipt's own row has not changed, only its payable.
    db->exec(u("Update CONTAPAGARDUPLICATA set SituacaoDaDuplicata='ABERTA' where Controle=(Select ContaPagarControle from ReciboDeVendedor)"));
    mensagens.clear();
    mensagens.answerYes();
    t.CancelarRecibo();
    EXPECT_EQ(mensagens.texts(), (QStringList{u(sales::PerguntaCancelar), u(sales::MsgCancelado)}));
    EXPECT_EQ(t.ClientDataSet_Recibos->fieldByName(u("Situacao"))->asString().trimmed(), "CANCELADO");
    EXPECT_EQ(v(u("Select Situacao from ReciboDeVendedor")), "CANCELADO");
    // Cancelling the receipt must cancel its payable too, or the commission could still be paid.
    EXPECT_EQ(v(u("Select SituacaoDaDuplicata from CONTAPAGARDUPLICATA where Controle=(Select ContaPagarControle from ReciboDeVendedor)")),
              "CANCELADA");
    mensagens.clear();
    // A second attempt is refused without a question, and a cancelled receipt cannot be previewed
    // either.
    t.CancelarRecibo();
    t.Visualizar();
    EXPECT_EQ(mensagens.texts(), (QStringList{u(sales::MsgJaCancelado), u(sales::MsgReciboCancelado)}));
    // the invoice is back on the issue screen
    ASSERT_TRUE(e->Pesquisar());
    // Again (1000 - 120) * 5%, now that the cancelled receipt no longer holds the invoice.
    EXPECT_EQ(e->Label_ComissaoDevida->text(), u("44,00"));
}

} // namespace
