// The seller screen offscreen over the in-process server: the client search by each kind (a CPF
// typed into the CNPJ mask, a quote taken literally, the store number), the links of a client
// with their switches written and deleted, a link without a seller refused by the server, the
// address number written back, the client renumbering for "MASTER" only, and the seller picker.
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/PesquisaVendedor.h"
#include "sales/commissions/ClientesDoVendedor.h"
#include "sales/commissions/IndicarVendedor.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Decodes as UTF-8, so that labels with accents such as "Razão Social" match the text of the
// screen's own lists.
QString iu(const char *t) { return QString::fromUtf8(t); }

// Clients of the tests' own: a CPF client, a name with a quote, a store, one of branch "02".
constexpr const char *kCpf = "390.533.447-05";
constexpr const char *kAspas = "58.614.237/0001-06";
constexpr const char *kLoja = "27.865.757/0001-02";
// As plain text these documents order as 04., 27., 390, 58., the order in which a sorted list of
// expected clients has to be written.
constexpr const char *kOutraFilial = "04.252.011/0001-10";

// Each test gets its own database and server. SetUp fixes the clients and sellers, abre() builds
// the screen over them, and the tests then compare what the screen shows with what db reads
// straight from the tables.
class IndicarVendedor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // Config() is shared by the whole process, so it is copied before the first change and put
        // back in TearDown.
        salvo = shell::Config();
        auto &c = shell::Config();
        c.Login = iu("MASTER");
        c.Filial = iu("01");
        c.Nivel = iu("9");
        c.NomeFantasia = iu("TRANSPORTADORA DEMO");
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        // The shared connection module outlives a single test, so its licence broker is pointed at
        // the current fixture's socket in every SetUp.
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        // No user is there to close a dialog: unless a test installs its own runner, each modal
        // dialog is answered at once as cancelled.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // Only one client carries a store number, stored with leading zeros; two fantasy names
        // start with "ARMAZEM", one in each branch, which is what the branch filter and the prefix
        // cases rely on.
        struct Cli { const char *cnpj, *filial, *ie, *fantasia, *razao, *loja; } clientes[] = {
            {kCpf, "01", "ISENTO", "JOAO PEREIRA", "JOAO PEREIRA ME", ""},
            {kAspas, "01", "110.555.777.118", "ARMAZEM D'AVILA", "ARMAZEM D'AVILA LTDA", ""},
            {kLoja, "01", "ISENTO", "LOJA CENTRO", "LOJA CENTRO COMERCIO LTDA", "0000000042"},
            {kOutraFilial, "02", "ISENTO", "ARMAZEM CAMPINEIRO", "ARMAZEM CAMPINEIRO LTDA", ""},
        };
        for (const Cli &k : clientes)
            db->exec(iu("Insert into CLIENTE (Cnpj, Filial, Inscricao, Fantasia, RazaoSocial, NumeroDaLoja, Numero, Ativo) "
                        "values (:C, :F, :I, :N, :R, :L, '10', 'SIM')"),
                     {data::Param{iu("C"), iu(k.cnpj)}, data::Param{iu("F"), iu(k.filial)}, data::Param{iu("I"), iu(k.ie)},
                      data::Param{iu("N"), iu(k.fantasia)}, data::Param{iu("R"), iu(k.razao)}, data::Param{iu("L"), iu(k.loja)}});
        // the fixture's sellers alone, whatever sellers the demo brings
        db->exec(iu("Delete from ClienteVendedor"));
        // Sellers go after the links, so no link is left naming a seller that is gone.
        db->exec(iu("Delete from VENDEDOR"));
        // The doubled quote is SQL for a single one, so the stored name is ANA D'AVILA. Two
        // sellers in branch 01 and one in 02 are the counts the tests expect.
        db->exec(iu("Insert into VENDEDOR (Filial, Vendedor, Nome, CnpjCpf) values ('01', '971', 'ANA D''AVILA', '529.982.247-25'), "
                    "('01', '972', 'BRUNO COSTA', '111.444.777-35'), ('02', '973', 'CARLA DUARTE', '')"));
    }
    void TearDown() override
    {
        // A test's runner captures locals of its body by reference, and those are gone by the time
        // TearDown runs.
        ui::setModalRunner({});
        // The screen works through a broker owned by f, and db is a connection of the same
        // fixture, so both are let go before the server.
        tela.reset();
        db = {};
        f.reset();
        shell::Config() = salvo;
    }
    // Builds a fresh screen, destroying the previous one. Config values that shape the screen must
    // be set before the call. The fixture keeps ownership, and the returned pointer lasts until
    // the next abre() or TearDown.
    sales::TForm_IndicarVendedor *abre()
    {
        tela = std::make_unique<sales::TForm_IndicarVendedor>(&f->broker(remote::identity::Comercial));
        // The unique_ptr owns the screen; with this attribute on, closing it would have Qt delete
        // it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        return tela.get();
    }
    // Sets the kind before the text, because the kind decides the mask the text has to fit. filial
    // is a position in the branch list: 0 takes all branches, 1 is branch 01. Returns whether
    // clients were found.
    bool pesquisa(const QString &tipo, const QString &texto, bool incremental = false, int filial = 0)
    {
        tela->ComboBox_TipoDePesquisa->setCurrentText(tipo);
        tela->ComboBox_Filial->setCurrentIndex(filial);
        tela->CheckBox_Incremental->setChecked(incremental);
        tela->Edit_Pesquisa->setText(texto);
        return tela->Pesquisar();
    }
    // Sorted, so the expectations don't depend on the grid's order. The loop leaves the dataset
    // past its last row, so a test that needs a current client must position it again.
    QStringList cnpjsAchados() const
    {
        QStringList r;
        data::ClientDataSet *d = tela->ClientDataSet_Cliente;
        for (d->first(); !d->eof(); d->next())
            r << d->fieldByName(iu("Cnpj"))->asString().trimmed();
        r.sort();
        return r;
    }
    // One value read past the screen, as trimmed text, so padding in a column doesn't matter and a
    // count compares as "0".
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // Needs the link dataset already in insert or edit, which NovoVinculo() or Esquema() brings
    // about; nothing is saved before GravaVinculo().
    void escolheVendedor(const char *codigo)
    {
        tela->ClientDataSet_CliVen->fieldByName(iu("Vendedor"))->setValue(iu(codigo));
        tela->ClientDataSet_CliVen->fieldByName(iu("Comissao"))->setValue(5.0);
    }

    shell::TConfig salvo;
    // Declared before f and so destroyed after it: the server must not outlive its database.
    test::BancoDoTeste banco{"cvindv_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Keeps the messages the screens show and answers their questions. Texts pile up until
    // clear(), so a test clears just before the step whose messages it compares.
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<sales::TForm_IndicarVendedor> tela;
};

TEST_F(IndicarVendedor, clientSearchByEachKind)
{
    abre();
    EXPECT_EQ(tela->ComboBox_TipoDePesquisa->count(), 4);   // no store numbers at this installation
    EXPECT_EQ(tela->ComboBox_TipoDePesquisa->currentText(), iu("Fantasia"));
    struct Caso {
        const char *tipo, *texto;
        bool incremental;
        int filial;
        QStringList achados;
    } casos[] = {
        {"Fantasia", "ARMAZEM", false, 0, {iu(kOutraFilial), iu(kAspas)}},
        {"Fantasia", "ARMAZEM", false, 1, {iu(kAspas)}},                     // branch 01 only
        {"Fantasia", "CAMPINEIRO", false, 0, {}},                           // initial text, not contained
        {"Fantasia", "CAMPINEIRO", true, 0, {iu(kOutraFilial)}},            // "Incremental": contained
        {"Razão Social", "ARMAZEM D'AVILA", false, 0, {iu(kAspas)}},         // the quote taken literally
        {"Fantasia", "ARM%AVILA", false, 0, {}},                            // and so is a wildcard
        {"Inscrição Estadual", "110.555.777.118", false, 0, {iu(kAspas)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.texto);
        mensagens.clear();
        // The return value has to agree with the rows: true exactly when the case expects clients.
        EXPECT_EQ(pesquisa(iu(c.tipo), iu(c.texto), c.incremental, c.filial), !c.achados.isEmpty());
        // An empty result must give this one message and no other, hence the comparison of the
        // whole list.
        if (c.achados.isEmpty())
            EXPECT_EQ(mensagens.texts(), QStringList{iu(sales::MsgNenhumCliente)});
        else
            EXPECT_EQ(cnpjsAchados(), c.achados);
    }
    // two letters are too few, nothing is searched
    mensagens.clear();
    EXPECT_FALSE(pesquisa(iu("Fantasia"), iu("AR")));
    EXPECT_EQ(mensagens.texts(), QStringList{iu("Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!")});
}

TEST_F(IndicarVendedor, aCpfTypedIntoTheCnpjMaskIsSearchedAsCpf)
{
    abre();
    tela->ComboBox_TipoDePesquisa->setCurrentText(iu("CNPJ/CPF"));
    // With a document number the branch filter has no part in the search.
    EXPECT_FALSE(tela->ComboBox_Filial->isEnabled());
    // the empty mask searches nothing and says nothing
    EXPECT_FALSE(tela->Pesquisar());
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // Eleven digits fill only part of the CNPJ mask. The search takes them as a CPF, finds
    // 390.533.447-05 and leaves the field showing it in that form.
    tela->Edit_Pesquisa->setText(iu("39053344705"));
    ASSERT_TRUE(tela->Pesquisar());
    EXPECT_EQ(cnpjsAchados(), QStringList{iu(kCpf)});
    EXPECT_EQ(tela->Edit_Pesquisa->text(), iu(kCpf));
    // a whole CNPJ stays as typed
    tela->ComboBox_TipoDePesquisa->setCurrentText(iu("Fantasia"));
    // Leaving the kind and coming back sets up the CNPJ mask again after the field was left with a
    // CPF.
    tela->ComboBox_TipoDePesquisa->setCurrentText(iu("CNPJ/CPF"));
    tela->Edit_Pesquisa->setText(iu("58614237000106"));
    ASSERT_TRUE(tela->Pesquisar());
    EXPECT_EQ(cnpjsAchados(), QStringList{iu(kAspas)});
}

TEST_F(IndicarVendedor, theStoreNumberKindAtTheInstallationsThatHaveIt)
{
    struct Caso {
        const char *instalacao;
        bool numeroDaLoja, colunaDaLoja;
    } casos[] = {{"GESTROVA", true, false}, {"QARMELLO", true, true}, {"VRK TRANSPORTES", true, true}, {"FRONDILEX", false, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.instalacao);
        // Must come before abre(): the list of kinds and the grid columns are already settled when
        // the constructor returns.
        shell::Config().NomeFantasia = iu(c.instalacao);
        abre();
        // findText gives -1 for a missing entry. Kind and column are checked apart because the
        // first case has the kind without the column.
        EXPECT_EQ(tela->ComboBox_TipoDePesquisa->findText(iu("Número da Loja")) >= 0, c.numeroDaLoja);
        EXPECT_EQ(!tela->DBGrid_Cliente->isColumnHidden(1), c.colunaDaLoja);
    }
    shell::Config().NomeFantasia = iu("GESTROVA");
    abre();
    mensagens.clear();
    // One letter is enough to refuse the text, with a message of its own instead of the one for no
    // client found.
    EXPECT_FALSE(pesquisa(iu("Número da Loja"), iu("4A")));
    EXPECT_EQ(mensagens.texts(), QStringList{iu("Digite apenas número para pesquisar por número da Loja!")});
    // The stored number is 0000000042, so the user need not type the zeros.
    ASSERT_TRUE(pesquisa(iu("Número da Loja"), iu("42")));
    EXPECT_EQ(cnpjsAchados(), QStringList{iu(kLoja)});
}

// Follows one client from no links to two and back to one, reading the table after the saves and
// after each answer to the delete question.
TEST_F(IndicarVendedor, twoLinksWrittenWithTheirSchemesAndOneDeleted)
{
    abre();
    ASSERT_TRUE(pesquisa(iu("Razão Social"), iu("ARMAZEM D'AVILA")));
    data::ClientDataSet *links = tela->ClientDataSet_CliVen;
    EXPECT_EQ(links->recordCount(), 0);
    // only the sellers of the client's branch are offered
    EXPECT_EQ(tela->ClientDataSet_Vendedor->recordCount(), 2);
    EXPECT_EQ(tela->DBLookupComboBox_Vendedor->count(), 2);
    mensagens.clear();
    tela->Deletar();
    EXPECT_EQ(mensagens.texts(), QStringList{iu(sales::MsgSemVinculo)});

    // "Tudos SIM" on a client without links starts one
    tela->Esquema(iu("SIM"));
    // An assertion that stops the test, since the fields below can only be set while the new row
    // is open. Branch and CNPJ come filled from the current client.
    ASSERT_EQ(links->state(), data::DataSetState::Insert);
    EXPECT_EQ(links->fieldByName(iu("Filial"))->asString().trimmed(), iu("01"));
    EXPECT_EQ(links->fieldByName(iu("Cnpj"))->asString().trimmed(), iu(kAspas));
    EXPECT_FALSE(tela->BitBtn_Deletar->isEnabled());
    escolheVendedor("971");
    tela->GravaVinculo();
    // a second one on the basic scheme
    tela->NovoVinculo();
    escolheVendedor("972");
    // Here the scheme comes after the seller, the reverse of the first link, so setting the
    // switches must leave seller and commission alone; the 5.0 read back below shows it.
    tela->Esquema(QString());
    tela->GravaVinculo();
    EXPECT_TRUE(tela->BitBtn_Deletar->isEnabled());
    const data::Params cnpj{data::Param{iu("C"), iu(kAspas)}};
    EXPECT_EQ(db->scalar(iu("Select Count(*) from ClienteVendedor where Cnpj=:C"), cnpj).toInt(), 2);
    EXPECT_EQ(db->scalar(iu("Select PagaFreteIcms from ClienteVendedor where Cnpj=:C and Vendedor='971'"), cnpj).toString(), iu("SIM"));
    EXPECT_EQ(db->scalar(iu("Select PagaFretePercentual from ClienteVendedor where Cnpj=:C and Vendedor='971'"), cnpj).toString(), iu("SIM"));
    // the basic scheme: no control sets PagaFretePercentual, the button leaves it "NAO"
    const auto basico = [&](const char *coluna) {
        // A column name can't be a bound parameter, so it is put into the text; the CNPJ stays
        // bound.
        return db->scalar(iu("Select %1 from ClienteVendedor where Cnpj=:C and Vendedor='972'").arg(QLatin1String(coluna)), cnpj).toString();
    };
    for (const char *sim : {"PagaFretePeso", "PagaFreteValor", "PagaSomenteFatLiq", "DeduzDesconto"})
        EXPECT_EQ(basico(sim), iu("SIM")) << sim;
    for (const char *nao : {"PagaFretePercentual", "PagaFreteColeta", "PagaFreteIcms", "PagaAcrescimo", "PagaFreteAdeme"})
        EXPECT_EQ(basico(nao), iu("NAO")) << nao;
    EXPECT_DOUBLE_EQ(db->scalar(iu("Select Comissao from ClienteVendedor where Cnpj=:C and Vendedor='972'"), cnpj).toDouble(), 5.0);
    EXPECT_EQ(links->recordCount(), 2);
    // After saving, the current row is the link just written, with the seller's name beside the
    // code.
    EXPECT_EQ(links->fieldByName(iu("Nome"))->asString().trimmed(), iu("BRUNO COSTA"));
    EXPECT_EQ(links->fieldByName(iu("Comissao"))->displayText(), iu("% 5,00"));

    // "Deletar" asks; No keeps both, Yes removes the current one only
    ASSERT_TRUE(links->locate(iu("Vendedor"), iu("971")));
    mensagens.clear();
    mensagens.answerNo();
    tela->Deletar();
    EXPECT_EQ(db->scalar(iu("Select Count(*) from ClienteVendedor where Cnpj=:C"), cnpj).toInt(), 2);
    mensagens.answerYes();
    tela->Deletar();
    // The question appears twice because the list was not cleared between the No and the Yes.
    EXPECT_EQ(mensagens.texts(), (QStringList{iu(sales::PerguntaExcluirVinculo), iu(sales::PerguntaExcluirVinculo)}));
    EXPECT_EQ(v(iu("Select Vendedor from ClienteVendedor where Cnpj='58.614.237/0001-06'")), iu("972"));
    EXPECT_EQ(links->recordCount(), 1);
}

TEST_F(IndicarVendedor, aLinkWithoutASellerIsRefusedByTheServer)
{
    abre();
    ASSERT_TRUE(pesquisa(iu("Fantasia"), iu("ARMAZEM CAMPINEIRO")));
    // branch 02 has one seller; none chosen
    tela->NovoVinculo();
    // Only the commission is filled, so the seller is the one thing this link lacks.
    tela->ClientDataSet_CliVen->fieldByName(iu("Comissao"))->setValue(3.0);
    mensagens.clear();
    tela->GravaVinculo();
    EXPECT_EQ(v(iu("Select Count(*) from ClienteVendedor where Cnpj='04.252.011/0001-10'")), iu("0"));
    ASSERT_FALSE(mensagens.texts().isEmpty());
    EXPECT_TRUE(mensagens.texts().last().contains(iu("Vendedor"))) << mensagens.texts().last().toStdString();

    // nor through the provider from a workstation that skips the dataset's own key check
    remote::ConnectionBroker &com = f->broker(remote::identity::Comercial);
    // A bare dataset on the same provider stands for another workstation: what it sends does not
    // pass through the screen.
    data::ClientDataSet ds;
    ds.setRemoteServer(&com);
    ds.setProviderName(iu("DataSetProvider_CliVenCadastro"));
    ds.setParam(iu("Cnpj"), iu(kOutraFilial));
    ds.open();
    ds.append();
    ds.fieldByName(iu("Filial"))->setValue(iu("02"));
    ds.fieldByName(iu("Cnpj"))->setValue(iu(kOutraFilial));
    // Filled in properly so that post() accepts the row; the bad values are put into copies of its
    // delta afterwards.
    ds.fieldByName(iu("Vendedor"))->setValue(iu("973"));
    ds.post();
    // Sends a copy of the delta with one field of its first row replaced. Taking it by value
    // leaves the caller's delta whole for the next attempt. Refused means either an error count
    // above zero or a RemoteError.
    const auto recusado = [&](data::Delta d, const char *campo, const QString &valor) {
        for (int i = 0; i < d.fields.size(); ++i)
            if (d.fields[i].name.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) {
                d.rows[0].newValues[i] = valor;
                // In a modified row the new value counts only if its column is marked as changed;
                // an inserted row has no such need.
                if (d.rows[0].kind == data::UpdateKind::Modify)
                    d.rows[0].changed.setBit(i);
            }
        try {
            return com.applyUpdates(iu("DataSetProvider_CliVenCadastro"), d, 0).errorCount > 0;
        } catch (const data::RemoteError &) {
            return true;
        }
    };
    const data::Delta insercao = ds.delta();
    // A code made of blanks must be refused like a missing one.
    EXPECT_TRUE(recusado(insercao, "Vendedor", iu("   ")));
    EXPECT_TRUE(recusado(insercao, "Filial", QString()));
    EXPECT_EQ(v(iu("Select Count(*) from ClienteVendedor where Cnpj='04.252.011/0001-10'")), iu("0"));
    // the same row with its seller goes through, and cannot be emptied afterwards
    ASSERT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(v(iu("Select Vendedor from ClienteVendedor where Cnpj='04.252.011/0001-10'")), iu("973"));
    // Reopening fetches the saved row, so the edit below goes out as a modification and not as
    // part of the insertion.
    ds.close();
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    ds.edit();
    ds.fieldByName(iu("Comissao"))->setValue(2.5);
    ds.post();
    EXPECT_TRUE(recusado(ds.delta(), "Vendedor", QString()));
    EXPECT_EQ(v(iu("Select Vendedor from ClienteVendedor where Cnpj='04.252.011/0001-10'")), iu("973"));
    // The refusal hit only the altered copy; the dataset's own change is still pending and is now
    // accepted.
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_DOUBLE_EQ(db->scalar(iu("Select Comissao from ClienteVendedor where Cnpj='04.252.011/0001-10'")).toDouble(), 2.5);
}

TEST_F(IndicarVendedor, theAddressNumberGoesBackWhenTheClientChanges)
{
    abre();
    // This text finds two clients, so next() below has a row to move to.
    ASSERT_TRUE(pesquisa(iu("Fantasia"), iu("ARMAZEM")));
    data::ClientDataSet *c = tela->ClientDataSet_Cliente;
    c->first();
    // Remembered now, because after next() the dataset no longer stands on the edited client.
    const QString primeiro = c->fieldByName(iu("Cnpj"))->asString().trimmed();
    c->edit();
    c->fieldByName(iu("Numero"))->setValue(iu("1234"));
    // Moving to another row is the only save here: it must post the edit and send it to the
    // server.
    c->next();
    EXPECT_EQ(db->scalar(iu("Select Numero from CLIENTE where Cnpj=:C"), {data::Param{iu("C"), primeiro}}).toString().trimmed(), iu("1234"));
    // the links follow the current client
    EXPECT_EQ(tela->ClientDataSet_CliVen->params().value(0).value.toString().trimmed(), c->fieldByName(iu("Cnpj"))->asString().trimmed());
}

TEST_F(IndicarVendedor, ajudaRenumbersTheClientsForMasterOnly)
{
    // All clients share code 7 and one then gets 41, so the highest is known whatever other
    // clients the database has.
    db->exec(iu("Update CLIENTE set CodigoDoCliente='000000000007'"));
    db->exec(iu("Update CLIENTE set CodigoDoCliente='000000000041' where Cnpj=:C"), {data::Param{iu("C"), iu(kLoja)}});
    const int clientes = db->scalar(iu("Select Count(*) from CLIENTE")).toInt();
    abre();
    // Changed with the screen already open: the login counts at the moment Ajuda() runs.
    shell::Config().Login = iu("JOAO");
    tela->Ajuda();
    EXPECT_EQ(v(iu("Select max(CodigoDoCliente) from CLIENTE")), iu("000000000041"));
    // Blanks around the name don't matter.
    shell::Config().Login = iu(" MASTER ");
    tela->Ajuda();
    // consecutive codes after the highest, one each
    EXPECT_EQ(v(iu("Select min(CodigoDoCliente) from CLIENTE")), iu("000000000042"));
    // With four clients, for example, the codes run from 42 to 45, the last one being
    // 000000000045.
    EXPECT_EQ(v(iu("Select max(CodigoDoCliente) from CLIENTE")), QString::number(41 + clientes).rightJustified(12, u'0'));
    // As many distinct codes as clients, between 42 and 41 plus their count, leaves no room for a
    // gap or a repeat.
    EXPECT_EQ(db->scalar(iu("Select Count(Distinct CodigoDoCliente) from CLIENTE")).toInt(), clientes);
}

// Calls the server method directly, without the screen's own login check, to show that the server
// decides for itself.
TEST(IndicarVendedorNoServidor, theRenumberingIsRefusedToAnyoneButMaster)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvindr_"};
    // Set before the server is built from these options. The level is the "9" that MASTER has in
    // the other tests, so only the name differs.
    banco.opcoes.user = appserver::UserIdentity{iu("JOAO"), iu("9"), iu("01")};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    const QString antes = db->scalar(iu("Select max(CodigoDoCliente) from CLIENTE")).toString();
    EXPECT_THROW(f.broker(remote::identity::Comercial).appServer().call(iu("RenumeraCodigosDeClientes")), data::RemoteError);
    EXPECT_EQ(db->scalar(iu("Select max(CodigoDoCliente) from CLIENTE")).toString(), antes);
}

TEST_F(IndicarVendedor, sellerPickerFindsByTheNameAndAnswersBranchAndCode)
{
    QString texto;
    bool aceita = true, fechou = false;
    // Plays the user for every case: types, searches, then accepts or cancels. The locals are
    // captured by reference, so each case changes them before opening the picker. A dialog of
    // another type makes the cast throw and the test fail.
    ui::setModalRunner([&](QDialog &d) {
        auto &p = dynamic_cast<registers::TForm_PesquisaVendedor &>(d);
        EXPECT_EQ(p.windowTitle(), iu("Selecione um Vendedor"));
        EXPECT_FALSE(p.Button_OK->isEnabled());
        fechou = false;
        // Fires only if the dialog closes by itself during the search; a Rejected returned by this
        // runner does not set it.
        QObject::connect(&p, &QDialog::rejected, [&] { fechou = true; });
        p.Edit_Pesquisa->setText(texto);
        p.Pesquisar();
        // OK as the user would press it: only when the search enabled it
        return !fechou && aceita && p.Button_OK->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    struct Caso {
        const char *texto;
        bool aceita;
        const char *nome, *codigo, *mensagem;
        bool fecha;
    } casos[] = {
        {"D'AVILA", true, "ANA D'AVILA", "01-971", nullptr, false},   // a quote found literally, inside the name
        {"DUARTE", true, "CARLA DUARTE", "02-973", nullptr, false},   // any branch
        {"COSTA", false, "", "", nullptr, false},                      // cancelled
        {"   ", true, "", "", nullptr, true},                          // an empty search closes as cancelled
        {"NINGUEM", true, "", "", "Cliente não Encontrado", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        texto = iu(c.texto);
        aceita = c.aceita;
        mensagens.clear();
        // Starting values that no answer could give, so an empty result proves that the picker
        // cleared them.
        QString nome = iu("X"), codigo = iu("Y");
        registers::TForm_PesquisaVendedor::SelecionaVendedor(nome, codigo);
        EXPECT_EQ(nome.trimmed(), iu(c.nome));
        // Branch and code joined by a hyphen, as in 01-971, because the picker searches across
        // branches.
        EXPECT_EQ(codigo, iu(c.codigo));
        EXPECT_EQ(mensagens.texts(), c.mensagem ? QStringList{iu(c.mensagem)} : QStringList{});
        EXPECT_EQ(fechou, c.fecha);
    }
}

} // namespace

namespace {

// Adds links to the same clients and sellers: seller 971 gets three clients and 972 the store,
// which the searches for 971 must never show.
class ConsultaClienteVendedor : public IndicarVendedor {
protected:
    void SetUp() override
    {
        IndicarVendedor::SetUp();
        // A skip leaves only the function that raised it, so this one would go on and use a db
        // that was never opened.
        if (IsSkipped())
            return;
        // The links carry the seller's branch 01 even for the client registered in 02, which is
        // why that client appears in the searches below.
        db->exec(iu("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values ('01', :A, '971', 5), ('01', :B, '971', 4), "
                    "('01', :C, '971', 3), ('01', :D, '972', 2)"),
                 {data::Param{iu("A"), iu(kAspas)}, data::Param{iu("B"), iu(kOutraFilial)}, data::Param{iu("C"), iu(kCpf)},
                  data::Param{iu("D"), iu(kLoja)}});
    }
    // Keeps the order of the dataset, unlike cnpjsAchados(), because the order shown is part of
    // the test. A dataset that is not open counts as no rows.
    static QStringList linhas(data::ClientDataSet *d)
    {
        QStringList r;
        if (!d->active())
            return r;
        for (d->first(); !d->eof(); d->next())
            r << d->fieldByName(iu("Cnpj"))->asString().trimmed();
        return r;
    }
};

TEST_F(ConsultaClienteVendedor, findsOnlyTheSellersClientsByEachOption)
{
    sales::TForm_ConsultaClienteVendedor t(iu("01"), iu("971"));
    EXPECT_EQ(t.ComboBox_ConsultaPor->currentText(), iu("Razão Social"));
    EXPECT_FALSE(t.Button_OK->isEnabled());
    struct Caso {
        int opcao;
        const char *texto;
        QStringList achados;   // in the order shown
    } casos[] = {
        {1, "ARMAZEM", {iu(kOutraFilial), iu(kAspas)}},   // by name, in name order
        {1, "ARMAZEM D'", {iu(kAspas)}},                  // a quote found literally
        {1, "%", {}},                                     // and a wildcard is a character
        {2, "JOAO", {iu(kCpf)}},
        {0, "58614237000106", {iu(kAspas)}},
        {0, "27865757000102", {}},                        // a client of another seller
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // The option goes before the text, since a change of option empties the field.
        t.ComboBox_ConsultaPor->setCurrentIndex(c.opcao);
        t.Edit_Pesquisa->setText(iu(c.texto));
        EXPECT_EQ(t.Pesquisa(), !c.achados.isEmpty());
        EXPECT_EQ(linhas(t.ClientDataSet_Clientes), c.achados);
        EXPECT_EQ(t.Button_OK->isEnabled(), !c.achados.isEmpty());
    }
    // changing the option empties the text and sets or takes away the mask
    t.ComboBox_ConsultaPor->setCurrentIndex(1);
    EXPECT_TRUE(t.Edit_Pesquisa->inputMask().isEmpty());
    EXPECT_TRUE(t.Edit_Pesquisa->text().isEmpty());
    // With true the empty text is accepted and all clients of the seller are listed; the store,
    // linked to 972, stays out.
    ASSERT_TRUE(t.Pesquisa(true));
    QStringList todos = linhas(t.ClientDataSet_Clientes);
    todos.sort();
    EXPECT_EQ(todos, (QStringList{iu(kOutraFilial), iu(kCpf), iu(kAspas)}));
}

TEST_F(ConsultaClienteVendedor, answersTheChosenClientOrNothing)
{
    bool fecha = false;
    ui::setModalRunner([&](QDialog &d) {
        auto &t = dynamic_cast<sales::TForm_ConsultaClienteVendedor &>(d);
        t.Edit_Pesquisa->setText(iu("ARMAZEM"));
        t.Pesquisa();
        // The search gives ARMAZEM CAMPINEIRO and then ARMAZEM D'AVILA; one step forward makes the
        // second current, so the answer must follow the cursor and not the first row.
        t.SpeedButton_Proximo->click();
        if (fecha) {
            t.BitBtn_Fechar->click();
            // The dialog's own result is returned, so the test depends on what the close button
            // really sets.
            return t.result();
        }
        return int(QDialog::Accepted);
    });
    QString cnpj = iu("X"), razao = iu("Y");
    sales::TForm_ConsultaClienteVendedor::SelecionaCliente(iu("01"), iu("971"), cnpj, razao);
    EXPECT_EQ(cnpj, iu(kAspas));
    EXPECT_EQ(razao, iu("ARMAZEM D'AVILA LTDA"));
    fecha = true;
    // Both variables still hold the first answer, so finding them empty shows that closing clears
    // them.
    sales::TForm_ConsultaClienteVendedor::SelecionaCliente(iu("01"), iu("971"), cnpj, razao);
    EXPECT_EQ(cnpj, QString());
    EXPECT_EQ(razao, QString());
}

} // namespace
