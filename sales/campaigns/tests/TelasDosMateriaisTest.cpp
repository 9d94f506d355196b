// The campaign materials' screens offscreen over the in-process server with the demo: the
// register's three searches and its hidden code, the entry of a supplier's invoice with its item
// checks, confirmation and locks, the adjustment's checks in order and the server's refusal, and
// the movement printout against its page grid.
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/AcertoSaldo.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/EntradaDeMateriais.h"
#include "sales/campaigns/ProdutoVRK.h"
#include "sales/campaigns/RelatorioDeMateriais.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
namespace sql = cv::sales::consultas;

namespace {

// The fixture hands this instant to the server as its clock, so dates the server takes from that
// clock do not depend on the day the tests run.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));
QString s(const char *t) { return QString::fromUtf8(t); }

// The members are built in the order written: the test database first, then in SetUp the server
// that takes its options, then the connection taken from that server. TearDown goes the other way
// for the last two.
class TelasDosMateriais : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgora);
        auto &c = shell::Config();
        c.Login = s("MASTER");
        c.Filial = s("01");
        c.RazaoSocial = s("TRANSPORTADORA DEMO LTDA");
        // Any dialog that goes through the runner comes back as rejected at once, since nobody is
        // there to close it. A test that needs an answer sets its own hook on the screen, as the
        // supplier search does below.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db = f->connection();
    }
    void TearDown() override
    {
        // gtest calls TearDown even when SetUp stopped early, so each step here must also work
        // while the server and the connection are still empty. The runner is process-wide and has
        // to be put back for the next test.
        ui::setModalRunner({});
        // The connection came from the server fixture and is let go before that fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    remote::ConnectionBroker *comercial() { return &f->broker(remote::identity::Comercial); }
    remote::ConnectionBroker *logistica() { return &f->broker(remote::identity::Logistica); }
    // Returns a single value as trimmed text, so blanks that pad a column don't matter. Numbers
    // are compared as text too: a balance of zero is expected as "0", not "0,000".
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }

    test::BancoDoTeste banco{"cvmatt_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Keeps questions and notices in one list, in the order they were shown, until clear() is
    // called. Comparing that whole list therefore also catches a message too many.
    ui::RecordingMessageSink mensagens;
};

TEST_F(TelasDosMateriais, theRegisterSearchesByCodeDescriptionAndClientCode)
{
    sales::TForm_ProdutoVRK tela(comercial());
    tela.show();
    ClientDataSet *ds = tela.ClientDataSet_ProdutoVRK;
    struct Caso {
        // The index in ComboBox_Pesquisa: 0 searches by code, 1 by description, 2 by the client's
        // code.
        int tipo;
        const char *texto;
        bool incremental;
        QStringList codigos;   // what the grid lists, in code order
        const char *mensagem;
        // The code as the query got it, padded to six digits: "9701" must be bound as "009701" and
        // "12" as "000012". Left null where the case doesn't look at the parameter.
        const char *codigoPesquisado = nullptr;
    };
    // By description the text must start the name unless the incremental box is on: "CAN" finds
    // two materials, "NATAL" finds none as a beginning and three when it may stand anywhere. The
    // order of the cases matters, because one screen and one dataset serve them all.
    const Caso casos[] = {
        {0, "9701", false, {s("009701")}, nullptr, "009701"},
        {0, "12", false, {}, "Produto não Cadastrada!", "000012"},
        {0, "12A", false, {}, "Utilize apenas Números para este Campo!"},
        {1, "CAN", false, {s("009701"), s("009702")}, nullptr},
        {1, "NATAL", false, {}, "Produto não Cadastrada!"},
        {1, "NATAL", true, {s("009701"), s("009702"), s("009703")}, nullptr},
        {1, "%", false, {}, "Produto não Cadastrada!"},   // typed wildcards are literal
        {2, "CAN-", false, {s("009701"), s("009702")}, nullptr},
        {2, "DSP", false, {s("009704")}, nullptr},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.texto) + (k.incremental ? " incremental" : ""));
        mensagens.clear();
        tela.ComboBox_Pesquisa->setCurrentIndex(k.tipo);
        tela.CheckBox_Incremental->setChecked(k.incremental);
        // The incremental option belongs to the description search, so the box must be disabled
        // for the two code searches.
        EXPECT_EQ(tela.CheckBox_Incremental->isEnabled(), k.tipo == 1);
        tela.Edit_Pesquisa->setText(s(k.texto));
        tela.Pesquisar();
        EXPECT_EQ(mensagens.texts(), k.mensagem ? QStringList{s(k.mensagem)} : QStringList{});
        QStringList achados;
        // A dataset that isn't open counts as an empty list, which is what the cases without a
        // match expect.
        if (ds->active())
            for (ds->first(); !ds->eof(); ds->next())
                achados << ds->fieldByName(s("CodigoDoProduto"))->asString().trimmed();
        achados.sort();
        // "12A" is refused before any search, so the dataset may still hold rows of the case
        // before it. The list is compared where a search ran, that is, with no message or with the
        // "not found" one, which starts with "Produto".
        if (k.mensagem == nullptr || QByteArray(k.mensagem).startsWith("Produto"))
            EXPECT_EQ(achados, k.codigos);
        if (k.codigoPesquisado)
            EXPECT_EQ(ds->paramByName(s("CodigoDoProduto")).value.toString(), s(k.codigoPesquisado));
    }
}

TEST_F(TelasDosMateriais, aNewMaterialShowsItsCodeOnlyOnceTheServerGaveIt)
{
    sales::TForm_ProdutoVRK tela(comercial());
    tela.show();
    tela.ComboBox_Pesquisa->setCurrentIndex(0);
    tela.Edit_Pesquisa->setText(s("9701"));
    tela.Pesquisar();
    QWidget *codigo = tela.control(s("CodigoDoProduto"));
    ASSERT_NE(codigo, nullptr);
    // The label can be reached only through the form layout that pairs it with the field, so the
    // edit page must keep a QFormLayout; with another kind the cast gives null and this line
    // crashes.
    QWidget *rotulo = qobject_cast<QFormLayout *>(tela.editPage()->layout())->labelForField(codigo);
    tela.novo();
    // isHidden tells whether the widget itself was hidden, whatever its page or window shows, so
    // the check doesn't depend on the tab in front.
    EXPECT_TRUE(codigo->isHidden());
    EXPECT_TRUE(rotulo->isHidden());
    ClientDataSet *ds = tela.ClientDataSet_ProdutoVRK;
    ds->fieldByName(s("DescricaoDoProduto"))->setValue(s("BONE PROMOCIONAL"));
    ds->fieldByName(s("ValorUnitario"))->setValue(3.2);
    ds->fieldByName(s("Unidade"))->setValue(s("UN"));
    tela.confirmar();
    EXPECT_EQ(mensagens.texts(), QStringList{});
    EXPECT_FALSE(codigo->isHidden());
    EXPECT_FALSE(rotulo->isHidden());
    // The highest code the demo lists in the searches above is 009704, so the server must hand out
    // 009705, and the field can be read back from the dataset without a new search.
    EXPECT_EQ(ds->fieldByName(s("CodigoDoProduto"))->asString().trimmed(), s("009705"));
    EXPECT_EQ(v(s("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto='009705'")), s("0"));
    EXPECT_TRUE(tela.findChild<QLabel *>(s("Label_Obs"))->text().contains(s("29 caracteres")));
}

TEST_F(TelasDosMateriais, anEntryIsTypedConfirmedAndThenNeitherItNorItsItemsLeave)
{
    sales::TForm_EntradaDeMateriais tela(logistica(), comercial());
    tela.show();
    ClientDataSet *ds = tela.ClientDataSet_EntradaVRK;
    // A fatal check, because the steps below work on the same dataset and would mislead if the
    // demo's data were different.
    ASSERT_EQ(ds->recordCount(), 1);   // the demo's entry waiting for confirmation
    tela.Novo();
    EXPECT_EQ(tela.PageControl->currentIndex(), 1);
    // Two letters are below the minimum of three, so the screen must warn instead of searching.
    tela.Edit_Fornecedor->setText(s("ME"));
    tela.FornecedorSaiu();
    EXPECT_EQ(mensagens.texts(), QStringList{s("Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!")});
    mensagens.clear();
    const QString razao = v(s("Select RazaoSocial from CLIENTE where Cnpj='61.234.567/0001-17'"));
    tela.Edit_Fornecedor->setText(razao.left(8));
    QString procurado;
    // Stands in for the window where the supplier is picked: whatever was typed, it answers with
    // this CNPJ. From the first eight letters of the name the screen must then arrive at the full
    // legal name and the CNPJ in the record.
    tela.escolheFornecedor = [&](const QString &t) {
        procurado = t;
        return s("61.234.567/0001-17");
    };
    tela.FornecedorSaiu();
    EXPECT_EQ(tela.Edit_Fornecedor->text(), razao);
    EXPECT_EQ(ds->fieldByName(s("Cnpj"))->asString().trimmed(), s("61.234.567/0001-17"));
    tela.DBEdit_NotaFiscal->setText(s("4512"));
    EXPECT_TRUE(tela.NotaFiscalSaiu());
    // The invoice number is filled with zeros up to eight digits: "4512" becomes "00004512".
    EXPECT_EQ(ds->fieldByName(s("NotaFiscal"))->asString().trimmed(), s("00004512"));

    struct Item {
        const char *produto, *quantidade;
        const char *mensagem;
    };
    // The cases build on each other. A negative quantity is refused and leaves 9702 out, so the
    // next case can enter it with zero, which is accepted; after that the same product counts as a
    // duplicate.
    const Item itens[] = {{"97X", "", "Utilize apenas números para este Campo!"},
                          {"9799", "", "Produto não Cadastrado!"},
                          {"9702", "-1", "Você precisa digitar uma Quantidade Válida para este Campo!"},
                          {"9702", "0", nullptr},
                          {"9702", "", "Produto já esta Cadastrado nesta Entrada!"},
                          {"9704", "12", nullptr}};
    for (const Item &i : itens) {
        SCOPED_TRACE(i.produto);
        mensagens.clear();
        tela.Edit_Produto->setText(s(i.produto));
        // A refused product ends the case here, as the user would not get to the quantity. The
        // expected message may come from either step.
        if (tela.ProdutoSaiu()) {
            tela.Edit_Quantidade->setText(s(i.quantidade));
            tela.QuantidadeSaiu();
        }
        EXPECT_EQ(mensagens.texts(), i.mensagem ? QStringList{s(i.mensagem)} : QStringList{});
    }
    // Two lines remain out of six attempts: 9702 with zero and 9704 with 12.
    EXPECT_EQ(tela.ClientDataSet_EntradaVRKItem->recordCount(), 2);
    tela.Salvar();
    EXPECT_EQ(mensagens.texts(), QStringList{});
    const QString controle = ds->fieldByName(s("Controle"))->asString().trimmed();
    // The control number is twelve digits long and is known only after saving; the queries below
    // find the items through it.
    EXPECT_EQ(controle, s("000000009702"));
    EXPECT_EQ(v(s("Select Count(*) from EntradaVRKItem where Controle='000000009702'")), s("2"));

    // Read before the confirmation, because only that step may add the quantity to the stock: a
    // balance of 60 has to become 72.
    const QString antes = v(s("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto='009704'"));
    mensagens.clear();
    // The answer must be given before the call, since the question is asked inside it.
    mensagens.answerYes();
    tela.ConfirmarEntrada();
    EXPECT_EQ(mensagens.texts(), (QStringList{s("Confirma a Entrada destes Materiais?"), s("Entrada Confirmada com Sucesso!")}));
    EXPECT_EQ(ds->fieldByName(s("Situacao"))->asString().trimmed(), QLatin1String(sql::EntradaConfirmada));
    EXPECT_EQ(v(s("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto='009704'")), QString::number(antes.toDouble() + 12));

    const QString linha2 = s("\nA Entrada já foi Confirmada e adicionada ao Saldo dos produtos...");
    mensagens.clear();
    // None of these three calls may change anything now. Confirming again and taking an item out
    // are refused without a question, while deleting still asks first and is refused after the
    // yes, which makes four texts in this order.
    tela.ConfirmarEntrada();
    tela.RetiraItem();
    mensagens.answerYes();
    tela.Deletar();
    EXPECT_EQ(mensagens.texts(), (QStringList{s("Esta Entrada já foi Confirmada!"), s("Produto não pode ser retirado desta Entrada!") + linha2,
                                              s("Confirma a Exclusão desta Entrada de Material?"), s("Entrada não pode ser Excluida!") + linha2}));
    // Two items still stored shows that the refusal held in the database and not just on the
    // screen.
    EXPECT_EQ(v(s("Select Count(*) from EntradaVRKItem where Controle='000000009702'")), s("2"));
}

TEST_F(TelasDosMateriais, theAdjustmentChecksInOrderAndShowsTheServersReasonWithTheBalanceReadAgain)
{
    sales::TForm_AcertoSaldo tela(logistica(), comercial());
    tela.show();
    tela.Edit_Produto->setText(s("9704"));
    ASSERT_TRUE(tela.ProdutoSaiu());
    EXPECT_EQ(tela.Edit_SaldoAtual->text(), s("60,000"));
    struct Caso {
        int tipo;
        const char *acerto, *observacao;
        // Tells whether the case gets as far as the confirmation question. The first three stop at
        // a field check, and a question there would show up as an extra text.
        bool pergunta;
        QStringList mensagens;
        const char *saldo;
    };
    // The fields are checked in the order kind, amount, remark, and each case fails at the next
    // one. The fourth passes them and is refused by the server, since 61 is more than the 50 left;
    // the fifth adds 5 to that 50.
    const Caso casos[] = {
        {-1, "5", "X", false, {s("Você precisa escolher se este movimento é de entrada ou saida!")}, "60,000"},
        {0, "0", "X", false, {s("Você precisa digitar uma valor válido para o campo Acerto!")}, "60,000"},
        {0, "5", "  ", false, {s("Você precisa digitar Observação referente a este acesro!")}, "60,000"},
        {1, "61", "QUEBRA", true, {s("Confirma a Entrada deste Acerto de Saldo?"), s("Saldo insuficiente para esta saída! Saldo atual: 50,000")}, "50,000"},
        {0, "5", "INVENTARIO", true, {s("Confirma a Entrada deste Acerto de Saldo?"), s("Acerto Confirmado com Sucesso!")}, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.acerto);
        mensagens.clear();
        // A successful adjustment empties the screen, so a case that follows one has to enter the
        // product again.
        if (tela.Edit_Produto->text().isEmpty()) {
            tela.Edit_Produto->setText(s("9704"));
            tela.ProdutoSaiu();
        }
        // someone takes 10 out meanwhile: the refusal shows the balance as it is now
        if (k.tipo == 1)
            db->exec(s("Update ProdutoVRK set Saldo=50 where Filial='01' and CodigoDoProduto='009704'"));
        tela.ComboBox_TipoDeLancamento->setCurrentIndex(k.tipo);
        tela.Edit_Acerto->setText(s(k.acerto));
        tela.Edit_Observacao->setText(s(k.observacao));
        if (k.pergunta)
            mensagens.answerYes();
        tela.Confirmar();
        EXPECT_EQ(mensagens.texts(), k.mensagens);
        EXPECT_EQ(tela.Edit_SaldoAtual->text(), s(k.saldo));
    }
    EXPECT_EQ(tela.ComboBox_TipoDeLancamento->currentIndex(), -1);
    EXPECT_EQ(tela.Edit_Acerto->text(), s("0"));
    // 50 plus the accepted 5 gives 55, so the refused exit of 61 left no trace in the balance.
    EXPECT_EQ(v(s("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto='009704'")), s("55"));
    EXPECT_EQ(v(s("Select Count(*) from MovimentoDeMateriaisVRK where CodigoDoProduto='009704' and TipoDeMovimento='ACERTO ENTRADA' "
                  "and Observacao='INVENTARIO'")),
              s("1"));
}

TEST_F(TelasDosMateriais, theMovementListTakesTheWholeLastDayOfItsPeriod)
{
    // Puts the demo's movements at 17:45 on the 17th. A period that ended at midnight, when that
    // day begins, would miss them.
    db->exec(s("Update MovimentoDeMateriaisVRK set DataDoMovimento=:D"), {data::Param{s("D"), QDateTime(QDate(2026, 12, 17), QTime(17, 45)),
                                                                                       data::FieldType::DateTime}});
    sales::TForm_RelatorioDeMateriais tela(comercial(), &f->broker(remote::identity::Acesso));
    tela.show();
    tela.painel->inicio->setDate(QDate(2026, 12, 16));
    tela.painel->fim->setDate(QDate(2026, 12, 16));
    mensagens.clear();
    // With the 16th as the last day nothing may be found; moving the end to the 17th must bring
    // the four movements, late hour included.
    EXPECT_FALSE(tela.Pesquisar());
    EXPECT_EQ(mensagens.texts(), QStringList{s("Movimento não Encontrado!")});
    tela.painel->fim->setDate(QDate(2026, 12, 17));
    EXPECT_TRUE(tela.Pesquisar());
    EXPECT_EQ(tela.linhas().size(), 4);
}

// One fixed header for both print tests, which compare its dates and address character by
// character.
sales::CabecalhoDoMovimento cabecalho()
{
    return {s("TRANSPORTADORA DEMO LTDA"), s("RUA"), s("DAS FLORES"), s("100"), s("SAO PAULO"), s("SP"), QDate(2026, 12, 18),
            QDate(2026, 12, 1), QDate(2026, 12, 18)};
}

TEST(ImpressaoDoMovimento, aMovementPrintsOnItsGridAndOnlyTheQuantitiesThatMoved)
{
    print::TextJob job(sales::configuracaoDoMovimento());
    job.open();
    sales::imprimeMovimento(job, cabecalho(),
                            {{QDate(2026, 12, 3), s("ENTRADA"), s("009701"), s("CANETA PROMOCIONAL NATAL COM TAMPA AZUL E CLIP"),
                              s("NF 00009701"), 500, 0, 1700},
                             {QDate(2026, 12, 4), s("ACERTO SAIDA"), s("009702"), s("CANECA"), s("QUEBRA"), 0, 2.5, 297.5},
                             {QDate(2026, 12, 5), s("CAMPANHA"), s("009703"), s("CARTAZ"), s(""), 0, 0, 800}});
    const print::TextDocument &d = job.document();
    EXPECT_EQ(d.settings.printer, print::PrinterModel::Grafico);
    EXPECT_EQ(d.settings.preview.look, print::PageLook::Striped);
    EXPECT_FALSE(d.settings.preview.showRead);
    const QStringList g = print::textGrid(d.pages.at(0), d.settings);
    ASSERT_GE(g.size(), 11);
    // Counts lines from 1, as on paper, while the grid's list starts at 0. A line of blanks comes
    // back as an empty string.
    auto linha = [&](int n) { return g.at(n - 1).trimmed().isEmpty() ? QString() : g.at(n - 1); };
    EXPECT_EQ(linha(1).left(24), s("TRANSPORTADORA DEMO LTDA"));
    EXPECT_EQ(linha(1).mid(98), s("PAGINA................:        001"));   // the number at column 130
    EXPECT_EQ(linha(2).trimmed(), s("RUA DAS FLORES 100"));
    EXPECT_EQ(linha(3).mid(98), s("EMISSAO EM............: 18/12/2026"));
    EXPECT_EQ(linha(4), QString(132, u'-'));
    EXPECT_TRUE(linha(5).contains(s("MOVIMENTO DE MATERIAIS - PERÍODO DE 01/12/2026 ATE 18/12/2026")));
    EXPECT_EQ(linha(7).left(10), s("DATA LANCT"));
    // the kind has eight columns before the code: a longer one is overstruck by it
    const QString esperadas[] = {
        s("03/12/2026  ENTRADA 009701 CANETA PROMOCIONAL NATAL COM TAMP    500,000          1700,000    NF 00009701"),
        s("04/12/2026  ACERTO S009702 CANECA                                           2,500 297,500    QUEBRA"),
        s("05/12/2026  CAMPANHA009703 CARTAZ                                                 800,000"),
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.at(8 + i).trimmed(), esperadas[i]) << i;
}

TEST(ImpressaoDoMovimento, fiftySixMovementsGoOnToPage002UnderTheFullHeader)
{
    QList<sales::LinhaDeMovimento> linhas;
    // The code is the row's own number padded to six digits, so the text at a given line tells
    // which row landed there.
    for (int i = 0; i < 56; ++i)
        linhas.append({QDate(2026, 12, 1), s("ENTRADA"), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')), s("MATERIAL"), s(""), 1, 0,
                       double(i + 1)});
    print::TextJob job(sales::configuracaoDoMovimento());
    job.open();
    sales::imprimeMovimento(job, cabecalho(), linhas);
    const print::TextDocument &d = job.document();
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList p1 = print::textGrid(d.pages[0], d.settings), p2 = print::textGrid(d.pages[1], d.settings);
    EXPECT_TRUE(p1.at(62).startsWith(s("01/12/2026  ENTRADA 000055")));
    EXPECT_TRUE(p1.at(63).trimmed().isEmpty());
    EXPECT_EQ(p2.at(0).mid(98), s("PAGINA................:        002"));
    EXPECT_EQ(p2.at(2).mid(98), s("EMISSAO EM............: 18/12/2026"));
    EXPECT_EQ(p2.at(6).left(10), s("DATA LANCT"));
    EXPECT_TRUE(p2.at(8).startsWith(s("01/12/2026  ENTRADA 000056")));
}

} // namespace
