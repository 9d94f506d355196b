// The client lists: their pages as placed (65 clients a page, the seller's page turns), and the
// three screens over the in-process server with each criterion's edge (a postal-code range
// both ends included and reversed, the branches left out, the new clients of a branch with
// those of no branch, a city not found, the sellers of a branch).
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/commissions/ListasDeClientes.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Literals are decoded as UTF-8, so accented text such as "Relatório" matches the page text
// character by character.
QString lt(const char *t) { return QString::fromUtf8(t); }

// The texts on the baseline of line n (n x 4 mm), left to right, with their column.
QList<std::pair<double, QString>> naLinha(const print::Page &p, double linha)
{
    QList<std::pair<double, QString>> r;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && qAbs(i.rectMm.top() - linha * 4) < 0.01)
            r.append({i.rectMm.left(), i.text});
    // Items come in the order they were drawn, so callers may index by column position only after
    // this sort.
    std::sort(r.begin(), r.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return r;
}
// A client line is recognised by having exactly six texts. The scan starts at 6, below the title
// and headings, and runs on to 80, past the last expected line (70), so a client drawn too low
// would still be counted.
int clientesNaPagina(const print::Page &p)
{
    int n = 0;
    for (int l = 6; l <= 80; ++l)
        n += naLinha(p, l).size() == 6 ? 1 : 0;
    return n;
}

// Every client is the same except for the seller code and name given. The company name and the
// city are longer than their columns, which lets the position test see where each is cut. Values
// are positional, so they must follow the field order of ClienteDaLista.
QList<sales::ClienteDaLista> clientes(int quantos, const char *vendedor = "971", const char *nome = "ANA")
{
    QList<sales::ClienteDaLista> r;
    for (int i = 0; i < quantos; ++i)
        r.append({lt("01"), lt(vendedor), lt("11.222.333/0001-81"), lt("110.042.490.114"), lt("CLIENTE COM UM NOME MUITO MAIS COMPRIDO QUE TRINTA"),
                  lt("SAO JOSE DOS CAMPOS"), lt("SP"), 5.5, lt(nome)});
    return r;
}

TEST(PaginasDasListasDeClientes, sixtyFiveClientsAPageWithTheirPositions)
{
    // 66 clients are one more than a page takes, so the smallest possible second page appears.
    const print::PageDocument d = sales::paginasDaListaDeClientes(clientes(66), lt("TODOS"), lt("AMBOS"), lt("RAZAO SOCIAL"), false);
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_EQ(clientesNaPagina(d.pages[0]), 65);
    EXPECT_EQ(clientesNaPagina(d.pages[1]), 1);
    for (const print::Page &p : d.pages) {
        // The loop covers both pages, which proves that the title, the filter line and the column
        // headings are repeated after a page turn.
        const auto titulo = naLinha(p, 2);
        ASSERT_EQ(titulo.size(), 1);
        EXPECT_EQ(titulo[0], (std::pair<double, QString>{75, lt("Relatório de Clientes")}));
        // naLinha returns only column and text, so the item itself is looked up again to reach its
        // font. The pointer goes into d, which outlives it.
        const print::PageItem *t = nullptr;
        for (const print::PageItem &i : p.items)
            if (i.text == u"Relatório de Clientes")
                t = &i;
        ASSERT_TRUE(t);
        EXPECT_EQ(t->font.pointSize, 15);
        EXPECT_TRUE(t->font.bold);
        EXPECT_EQ(t->font.color, QColor(0, 0, 128));
        // value(0) gives an empty pair when the line has no text, so a lost heading fails the
        // comparison instead of indexing out of range.
        EXPECT_EQ(naLinha(p, 3).value(0).second, lt("Ativos.: TODOS - Tipo de Frete.: AMBOS - Ordem de Saida.: RAZAO SOCIAL"));
        EXPECT_EQ(naLinha(p, 4).value(0).second,
                  lt(" Filial CNPJ               Inscrição       Razão Social                    Cidade            UF"));
    }
    const auto linha = naLinha(d.pages[0], 6);
    // Columns are in millimetres. The two blanks before the CNPJ belong to the drawn text, since
    // naLinha does not trim. The name stops at 30 characters and the city at 15, so "SAO JOSE DOS
    // CAMPOS" becomes "SAO JOSE DOS CA".
    const QList<std::pair<double, QString>> esperada{{3, lt("01")},
                                                     {18, lt("  11.222.333/0001-81")},
                                                     {58, lt("110.042.490.114")},
                                                     {92, lt("CLIENTE COM UM NOME MUITO MAIS")},
                                                     {160, lt("SAO JOSE DOS CA")},
                                                     {197, lt("SP")}};
    EXPECT_EQ(linha, esperada);
    EXPECT_EQ(naLinha(d.pages[0], 70).size(), 6u);
    EXPECT_TRUE(naLinha(d.pages[0], 71).isEmpty());
    // the new clients' heading differs by one blank
    const print::PageDocument n = sales::paginasDaListaDeClientes(clientes(1), lt("ATIVOS"), lt("CIF"), lt("CNPJ"), true);
    EXPECT_EQ(naLinha(n.pages[0], 4).value(0).second,
              lt(" Filial CNPJ               Inscrição        Razão Social                   Cidade            UF"));
}

TEST(PaginasDasListasDeClientes, eachSellerStartsAPageAndAFullOneTurnsOnce)
{
    // The counts are the clients of sellers 971 and 972, then the clients expected on each page.
    // In {65, 1} the page is full just as the seller changes, and the two reasons to turn must
    // give one turn; {66, 0} reaches the same split by overflow alone.
    struct Caso {
        int primeiro, segundo;
        QList<int> porPagina;
    } casos[] = {{65, 1, {65, 1}}, {66, 0, {65, 1}}, {1, 1, {1, 1}}, {65, 65, {65, 65}}, {3, 0, {3}}};
    for (const Caso &c : casos) {
        // Makes the failing case readable: 65 and 1 show as 6501, 66 and 0 as 6600.
        SCOPED_TRACE(c.primeiro * 100 + c.segundo);
        QList<sales::ClienteDaLista> l = clientes(c.primeiro, "971", "ANA");
        // The second seller's clients go after all of the first's, so the list has one change of
        // seller at most. A count of 0 adds nothing and leaves ANA alone.
        l << clientes(c.segundo, "972", "BRUNO");
        const print::PageDocument d = sales::paginasDosClientesPorVendedor(l);
        // Comparing the whole list also catches a blank page, which would appear as an extra 0.
        QList<int> n;
        for (const print::Page &p : d.pages)
            n << clientesNaPagina(p);
        EXPECT_EQ(n, c.porPagina);
        // the seller of each page by name beside the title, the rate as plain number text
        const auto titulo = naLinha(d.pages.last(), 2);
        ASSERT_EQ(titulo.size(), 2);
        EXPECT_EQ(titulo[0], (std::pair<double, QString>{45, lt("Relatório de Clientes do Vendedor")}));
        // The last page belongs to BRUNO whenever he has clients; otherwise it is still ANA's.
        EXPECT_EQ(titulo[1].second, lt(c.segundo ? "BRUNO" : "ANA"));
        EXPECT_EQ(naLinha(d.pages.first(), 6).value(2), (std::pair<double, QString>{73, lt("5.5")}));
    }
}

class ListasDeClientes : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // shell::Config() hands out one shared object, so a copy is kept before the session values
        // are changed and TearDown writes it back.
        salvo = shell::Config();
        auto &c = shell::Config();
        c.Login = lt("MASTER");
        c.Filial = lt("01");
        c.Nivel = lt("9");
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        // The screens reach the server through these shared brokers, so each test points them at
        // the sockets of its own fixture before building a form.
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        // Any dialog run through this hook returns Rejected at once, so no test waits for a user.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // postal codes and a registration day no demo client has
        struct Cli { const char *cnpj, *filial, *razao, *cep, *ativo; QDate cadastro; } linhas[] = {
            {"58.614.237/0001-06", "01", "LISTA UM LTDA", "99990100", "SIM", QDate(2031, 3, 1)},
            {"27.865.757/0001-02", "", "LISTA SEM FILIAL LTDA", "99990150", "SIM", QDate(2031, 3, 2)},
            {"04.252.011/0001-10", "02", "LISTA DOIS LTDA", "99990200", "NAO", QDate(2031, 3, 3)},
            {"390.533.447-05", "01", "LISTA ANTIGO", "99990300", "SIM", QDate(2031, 2, 1)},
        };
        // The first three clients lie within 99990100 to 99990200, the middle one with no branch;
        // the fourth has a later postal code and an earlier registration day, so it falls outside
        // both the range and the new clients. :R fills both the company name and the trade name.
        for (const Cli &k : linhas)
            db->exec(lt("Insert into CLIENTE (Cnpj, Filial, RazaoSocial, Fantasia, Cep, Ativo, Cidade, Uf, Cadastro) "
                        "values (:C, :F, :R, :R, :Z, :A, 'SAO PAULO', 'SP', :D)"),
                     {data::Param{lt("C"), lt(k.cnpj)}, data::Param{lt("F"), lt(k.filial)}, data::Param{lt("R"), lt(k.razao)},
                      data::Param{lt("Z"), lt(k.cep)}, data::Param{lt("A"), lt(k.ativo)},
                      data::Param{lt("D"), k.cadastro, data::FieldType::Date}});
    }
    void TearDown() override
    {
        ui::setModalRunner({});
        // The connection handle came from the fixture, so it is let go before the fixture is
        // destroyed.
        db = {};
        f.reset();
        shell::Config() = salvo;
    }
    // Reads the second text of every client line, page after page, so the result keeps the printed
    // order. No document and a document without clients both give an empty list; tests that must
    // tell them apart look at the messages or at the optional itself.
    static QStringList cnpjs(const std::optional<print::PageDocument> &d)
    {
        QStringList r;
        if (d)
            for (const print::Page &p : d->pages)
                for (int l = 6; l <= 70; ++l)
                    if (const auto t = naLinha(p, l); t.size() == 6)
                        r << t[1].second.trimmed();
        return r;
    }

    shell::TConfig salvo;
    // Declared before f, so the database is destroyed after the server that was opened on its
    // options.
    test::BancoDoTeste banco{"cvlcli_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Tests clear this before a step whose messages they compare as a whole list, because texts
    // from earlier steps stay in it.
    ui::RecordingMessageSink mensagens;
};

TEST_F(ListasDeClientes, clientListByEachCriterion)
{
    sales::TForm_RelatorioDeClientes t;
    // The form lives on the stack, so Qt must not delete it when it closes. The other screens here
    // need the same.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.CarregaListas();
    EXPECT_EQ(t.ComboBox_Filial->itemText(0), lt("TODAS"));
    EXPECT_EQ(t.ComboBox_Filial->findText(lt("FR"), Qt::MatchStartsWith), -1);
    // Sets the criterion and both ends, then builds the report anew, so each call reflects the
    // filters as they stand at that moment.
    const auto cep = [&](const char *de, const char *ate) {
        t.ComboBox_EmitirPor->setCurrentText(lt("INTERVALO DE CEP"));
        t.Edit_CepInicial->setText(lt(de));
        t.Edit_CepFinal->setText(lt(ate));
        return cnpjs(t.MontaRelatorio());
    };
    // both ends included, in branch and name order; none with the ends swapped
    EXPECT_EQ(cep("99990100", "99990200"), (QStringList{lt("27.865.757/0001-02"), lt("58.614.237/0001-06"), lt("04.252.011/0001-10")}));
    // The form is never shown, so isVisible() would be false for both panels; isVisibleTo tells
    // which one the criterion has opened.
    EXPECT_TRUE(t.Panel_Cep->isVisibleTo(&t));
    EXPECT_FALSE(t.Panel_Filial->isVisibleTo(&t));
    EXPECT_EQ(t.Label_TotalDeRegistros->text(), lt("3"));
    // Changing a filter sets the total back to 0 before any new report is built, so the old count
    // of 3 does not stay beside different options.
    t.filtros.ativos->setCurrentText(lt("INATIVOS"));
    EXPECT_EQ(t.Label_TotalDeRegistros->text(), lt("0"));
    EXPECT_EQ(cep("99990100", "99990200"), QStringList{lt("04.252.011/0001-10")});
    // Back to every client, so that the next empty result can only come from the swapped ends.
    t.filtros.ativos->setCurrentText(lt("TODOS"));
    mensagens.clear();
    EXPECT_TRUE(cep("99990200", "99990100").isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{lt(sales::MsgNenhumClienteNasOpcoes)});

    // "TODAS" leaves out the clients without a branch; "TODOS" lists every one
    t.ComboBox_EmitirPor->setCurrentText(lt("FILIAL"));
    t.ComboBox_Filial->setCurrentIndex(0);
    QStringList todas = cnpjs(t.MontaRelatorio());
    EXPECT_TRUE(todas.contains(lt("58.614.237/0001-06")));
    EXPECT_FALSE(todas.contains(lt("27.865.757/0001-02")));
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(lt("02"), Qt::MatchStartsWith));
    // The branch may hold other clients of the demo data, so only the one inserted here is picked
    // out.
    QStringList doisDaLista = cnpjs(t.MontaRelatorio()).filter(lt("04.252.011"));
    EXPECT_EQ(doisDaLista, QStringList{lt("04.252.011/0001-10")});
    EXPECT_FALSE(cnpjs(t.MontaRelatorio()).contains(lt("58.614.237/0001-06")));
    t.ComboBox_EmitirPor->setCurrentText(lt("TODOS"));
    EXPECT_TRUE(cnpjs(t.MontaRelatorio()).contains(lt("27.865.757/0001-02")));

    // a city the state does not have
    t.ComboBox_EmitirPor->setCurrentText(lt("ESTADO+CIDADE"));
    t.ComboBox_EstadoCidade->setCurrentIndex(t.ComboBox_EstadoCidade->findText(lt("SP"), Qt::MatchStartsWith));
    t.Edit_Cidade->setText(lt("CIDADE QUE NAO EXISTE"));
    mensagens.clear();
    EXPECT_FALSE(t.MontaRelatorio());
    // Both messages are expected in this order: the city first, then the empty result.
    EXPECT_EQ(mensagens.texts(), (QStringList{lt(sales::MsgCidadeNaoLocalizada), lt(sales::MsgNenhumClienteNasOpcoes)}));
}

TEST_F(ListasDeClientes, newClientsOfABranchIncludeThoseOfNoBranch)
{
    sales::TForm_RelatorioDeClientesNovos t;
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.DateEdit_Cadastro->date(), QDate::currentDate());
    // Building before any search yields no report, only a message; this screen prints what
    // Pesquisar has found.
    mensagens.clear();
    EXPECT_FALSE(t.MontaRelatorio());
    EXPECT_EQ(mensagens.texts(), QStringList{lt(sales::MsgSemClientesParaImprimir)});
    // The date is a lower bound, its own day included: from 1 March 2031 three of the inserted
    // clients qualify, and the one of 1 February does not.
    t.DateEdit_Cadastro->setDate(QDate(2031, 3, 1));
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(lt("01"), Qt::MatchStartsWith));
    ASSERT_TRUE(t.Pesquisar());
    EXPECT_EQ(t.Label_TotalDeRegistros->text(), lt("2"));
    EXPECT_EQ(cnpjs(t.MontaRelatorio()), (QStringList{lt("27.865.757/0001-02"), lt("58.614.237/0001-06")}));
    t.ComboBox_Filial->setCurrentIndex(0);
    ASSERT_TRUE(t.Pesquisar());
    EXPECT_EQ(t.Label_TotalDeRegistros->text(), lt("3"));
    // One day after the latest registration, so the search itself finds nothing and says so.
    t.DateEdit_Cadastro->setDate(QDate(2031, 3, 4));
    mensagens.clear();
    EXPECT_FALSE(t.Pesquisar());
    EXPECT_EQ(mensagens.texts(), QStringList{lt(sales::MsgSemClientesNaData)});
}

TEST_F(ListasDeClientes, clientsOfASellerWithTheirRates)
{
    db->exec(lt("Insert into VENDEDOR (Filial, Vendedor, Nome) values ('01', '971', 'ANA LISTA'), ('01', '972', 'BRUNO LISTA')"));
    // All links are under branch 01, even that of the client registered in branch 02. The
    // differing rates show later which client is on which line.
    db->exec(lt("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values ('01', '58.614.237/0001-06', '971', 4.5), "
                "('01', '390.533.447-05', '971', 2), ('01', '04.252.011/0001-10', '972', 1)"));
    sales::TForm_RelatorioDeClientesPorVendedor t;
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.ComboBox_Vendedor->count(), 0);   // until the branch is left
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(lt("01-"), Qt::MatchStartsWith));
    // Choosing the branch by code does not load its sellers, so the load is called here directly.
    t.CarregaVendedores();
    ASSERT_GE(t.ComboBox_Vendedor->findText(lt("971-ANA LISTA")), 1);
    EXPECT_EQ(t.ComboBox_Vendedor->currentText(), lt("TODOS"));
    t.ComboBox_Vendedor->setCurrentText(lt("971-ANA LISTA"));
    const std::optional<print::PageDocument> d = t.MontaRelatorio();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->pages.size(), 1);
    EXPECT_EQ(naLinha(d->pages[0], 2).value(1).second, lt("ANA LISTA"));
    EXPECT_EQ(naLinha(d->pages[0], 6).value(2).second, lt("2"));     // by name: "LISTA ANTIGO" first
    EXPECT_EQ(naLinha(d->pages[0], 7).value(2).second, lt("4.5"));
    EXPECT_EQ(cnpjs(d), (QStringList{lt("390.533.447-05"), lt("58.614.237/0001-06")}));
    // every seller of the branch: one page each
    t.ComboBox_Vendedor->setCurrentIndex(0);
    const std::optional<print::PageDocument> todos = t.MontaRelatorio();
    ASSERT_TRUE(todos);
    QStringList nomes;
    for (const print::Page &p : todos->pages)
        nomes << naLinha(p, 2).value(1).second;
    EXPECT_TRUE(nomes.contains(lt("ANA LISTA")));
    EXPECT_TRUE(nomes.contains(lt("BRUNO LISTA")));
    // removeDuplicates returns how many entries it dropped; 0 means no seller's name heads two
    // pages.
    EXPECT_EQ(nomes.removeDuplicates(), 0);
}

} // namespace
