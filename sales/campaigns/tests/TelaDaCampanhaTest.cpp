// The campaign entry offscreen over the in-process server with the demo: its searches, the
// shipper, brands, stores by number with the picker, materials typed in turn, the removals and
// locks, the close for the write-off; its three views; and the store invoice's DANFE.
#include "delivery/lists/MaisDeUmaLojaRE.h"
#include "fiscaldocs/nfe/tests/NFeDeTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/CampanhaVRK.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/VisoesDaCampanha.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

QString cv8(const char *t) { return QString::fromUtf8(t); }
// The moment the server's clock is set to. It is in the morning, so that a campaign stamped 17:30
// on the same day lies after it and shows whether a period search takes in the whole last day.
const QDateTime kAgoraDaTela(QDate(2026, 12, 22), QTime(9, 15));

// Google Test builds a new fixture object for each test, so SetUp runs again every time and the
// tests do not depend on each other's order. Tests change the data through `db` directly and then
// look at it through a screen built on the commercial broker.
class TelaDaCampanha : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgoraDaTela);
        // Config returns a reference to shared session state, so these assignments are what the
        // screens see as the logged-in user, branch and company.
        auto &c = shell::Config();
        c.Login = cv8("MASTER");
        c.Filial = cv8("01");
        c.RazaoSocial = cv8("TRANSPORTADORA DEMO LTDA");
        // By default a modal dialog is answered as rejected without being shown, so one that opens
        // in an offscreen run cannot block the test. Tests that need to look into a view install a
        // runner of their own.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db = f->connection();
        // stores numbered for the cases: 0301 has an inactive first row under brand 00001 and an
        // active one; 0302 is only under brand 00002 and inactive; 0303 is shared by three stores
        // of both brands, one inactive; 0000000123 and "123" are two stores of brand 00002
        struct Loja {
            const char *cnpj, *numero, *bandeira, *fantasia, *ativo;
        };
        for (const Loja &l : {Loja{"81.111.222/0001-83", "0000000301", "00001", "MAGAZINE FECHADA", "NAO"},
                              Loja{"81.111.222/0002-64", "0000000301", "00001", "MAGAZINE ABERTA", "SIM"},
                              Loja{"81.111.222/0003-45", "0000000302", "00002", "SUPERBOM INATIVO", "NAO"},
                              Loja{"81.111.222/0004-26", "0000000303", "00002", "SUPERBOM TRES A", "SIM"},
                              Loja{"81.111.222/0005-07", "0000000303", "00002", "SUPERBOM TRES", "NAO"},
                              Loja{"81.111.222/0006-98", "0000000303", "00002", "SUPERBOM TRES B", "SIM"},
                              Loja{"81.111.222/0007-79", "0000000123", "00002", "SUPERBOM CENTO E VINTE", "SIM"},
                              Loja{"11.222.333/0001-81", "123", "00002", "SUPERBOM ALFA", "SIM"}})
            db->exec(cv8("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, NumeroDaLoja, CodigoDaBandeira, Ativo, Cidade, Uf) values "
                         "(:C, 'LOJAS DE TESTE LTDA', :F, :N, :B, :A, 'CAMPINAS', 'SP')"),
                     {data::Param{cv8("C"), QLatin1String(l.cnpj)}, data::Param{cv8("F"), QLatin1String(l.fantasia)},
                      data::Param{cv8("N"), QLatin1String(l.numero)}, data::Param{cv8("B"), QLatin1String(l.bandeira)},
                      data::Param{cv8("A"), QLatin1String(l.ativo)}});
        // The demo's two stores and the shipper are made active, since the screen turns inactive
        // customers away and the tests rely on these three being accepted.
        db->exec(cv8("Update CLIENTE set Ativo='SIM' where Cnpj in ('73.444.555/0001-04', '73.444.555/0002-87', '61.234.567/0001-17')"));
    }
    void TearDown() override
    {
        // The modal runner is global, so it is cleared for whatever runs next. The connection
        // handle is released before the server fixture it came from.
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    remote::ConnectionBroker *comercial() { return &f->broker(remote::identity::Comercial); }
    // One value as trimmed text, because keys come back padded to their column width and would not
    // equal the short literals in the expectations.
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // The entry on the demo campaign, on its maintenance page.
    std::unique_ptr<sales::TForm_CampanhaVRK> naCampanhaDaDemo()
    {
        // Each call builds a new screen and searches again, which is how the tests make changes
        // written straight to the database visible. Search type 3 is by number, and the typed "1"
        // is padded by the screen to 0000000001.
        auto tela = std::make_unique<sales::TForm_CampanhaVRK>(comercial());
        tela->show();
        tela->ComboBox_Consulta->setCurrentIndex(3);
        tela->Edit_NumeroPesquisa->setText(cv8("1"));
        tela->Consultar();
        tela->PageControl->setCurrentIndex(1);
        return tela;
    }
    // The row whose trimmed field holds the value becomes the current one (keys come padded).
    static bool vaiPara(ClientDataSet *ds, const char *campo, const QString &valor)
    {
        for (int i = 0; i < ds->recordCount(); ++i)
            if (ds->valueAt(i, ds->fieldByName(QLatin1String(campo))).toString().trimmed() == valor) {
                // valueAt counts rows from 0 and setRecNo from 1, so the row found at index 0
                // becomes record 1.
                ds->setRecNo(i + 1);
                return true;
            }
        return false;
    }

    // Declared ahead of the server fixture that is created with its options, so it is also
    // destroyed after it.
    test::BancoDoTeste banco{"cvcampt_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Collects the texts of messages and questions in the order they appear, and answers questions
    // with what answerYes or answerNo set beforehand.
    ui::RecordingMessageSink mensagens;
};

TEST_F(TelaDaCampanha, theSearchesPadTheNumberAndOpenCampaignsLeaveOutReleasedAndLooseOnes)
{
    // Three campaigns beside the demo's: 15 is released, 16 is loose, and 17 is open but belongs
    // to branch 02. The open-campaigns search must therefore return just 1 and 17.
    db->exec(cv8("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, CampanhaLiberada, Avulso, DataDeEmissao) values "
                 "('02', '0000000015', 'LIBERADA', 'SIM', 'NAO', :D), ('01', '0000000016', 'AVULSA', 'NAO', 'SIM', :D), "
                 "('02', '0000000017', 'ABERTA DA OUTRA FILIAL', 'NAO', 'NAO', :D)"),
             {data::Param{cv8("D"), QDateTime(kAgoraDaTela.date(), QTime(17, 30)), data::FieldType::DateTime}});
    sales::TForm_CampanhaVRK tela(comercial());
    tela.show();
    EXPECT_EQ(tela.windowTitle(), cv8("Emissão de Campanha - Protocolo Normal"));
    tela.hide();
    tela.show();   // the suffix once
    EXPECT_EQ(tela.windowTitle(), cv8("Emissão de Campanha - Protocolo Normal"));
    ClientDataSet *ds = tela.ClientDataSet_CampanhaVRK;
    // Sorted, so the comparison does not depend on the order in which a search returns its rows. A
    // closed dataset gives an empty list, which lets refused searches and fruitless ones share the
    // same expectation.
    const auto codigos = [ds] {
        QStringList l;
        if (ds->active())
            for (int i = 0; i < ds->recordCount(); ++i)
                l << ds->valueAt(i, ds->fieldByName(cv8("CodigoDaCampanha"))).toString().trimmed();
        l.sort();
        return l;
    };
    struct Caso {
        int tipo;
        const char *texto;
        QStringList achadas;
        const char *mensagem;
    };
    // The first number is the index in the search combo box: 0 period, 2 description, 3 number, 4
    // open campaigns. The lone "%" must find nothing, so a typed wildcard is taken as an ordinary
    // character and does not list everything. A number that is not found gives the same message as
    // a description.
    const Caso casos[] = {
        {3, "15", {cv8("0000000015")}, nullptr},   // another branch's: the entry lists every branch's
        {3, "1A", {}, "Digite somente Número..."},
        {3, "99", {}, "Não há dados para a Descrição de Campanha Informada!"},
        {2, "CAMPANHA DE", {cv8("0000000001")}, nullptr},
        {2, "%", {}, "Não há dados para a Descrição de Campanha Informada!"},
        // the last day is whole: the campaigns stamped this afternoon are in the period
        {0, "", {cv8("0000000015"), cv8("0000000016"), cv8("0000000017")}, nullptr},
        {4, "", {cv8("0000000001"), cv8("0000000017")}, nullptr},
    };
    // Both ends on the same day make a period of one day. It finds the campaigns stamped at 17:30
    // only if the end date reaches to the end of that day.
    tela.DateTimePicker_Inicio->setDate(kAgoraDaTela.date());
    tela.DateTimePicker_Fim->setDate(kAgoraDaTela.date());
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::to_string(k.tipo) + k.texto);
        mensagens.clear();
        // Closed first, so that rows left by the previous case cannot pass for the result of a
        // search that was refused.
        ds->close();
        if (k.tipo == 3)
            tela.Edit_NumeroPesquisa->setText(cv8(k.texto));
        if (k.tipo == 2)
            tela.Edit_DescricaoPesquisa->setText(cv8(k.texto));
        // Signals are blocked so that the handler runs exactly once, by the direct call below.
        // Without that call the three number cases in a row would not run it each time, because
        // setting the same index again emits nothing.
        tela.ComboBox_Consulta->blockSignals(true);
        tela.ComboBox_Consulta->setCurrentIndex(k.tipo);
        tela.ComboBox_Consulta->blockSignals(false);
        tela.tipoDeConsultaMudou();   // "Campanhas Abertas" runs as it is chosen
        if (k.tipo != 4)
            tela.Consultar();
        EXPECT_EQ(codigos(), k.achadas);
        // A case with a message looks for it among those shown, while a case without one must have
        // shown none at all.
        if (k.mensagem)
            EXPECT_TRUE(mensagens.texts().contains(cv8(k.mensagem))) << mensagens.texts().join(u'|').toStdString();
        else
            EXPECT_EQ(mensagens.texts(), QStringList{});
        if (k.tipo == 3 && QByteArray(k.texto) == "15")
            EXPECT_EQ(tela.Edit_NumeroPesquisa->text(), cv8("0000000015"));
    }
}

TEST_F(TelaDaCampanha, aNewCampaignTakesTheShipperABrandStoresAndMaterialsTypedInTurn)
{
    // One campaign is built up from here to the end of the test, so each block relies on what the
    // earlier ones stored.
    sales::TForm_CampanhaVRK tela(comercial());
    tela.show();
    tela.Novo();
    ClientDataSet *ds = tela.ClientDataSet_CampanhaVRK;
    EXPECT_EQ(tela.PageControl->currentIndex(), 1);
    // The number stays hidden while the campaign has none. It is assigned when the first brand is
    // added, and the field appears then.
    EXPECT_TRUE(tela.DBEdit_CodigoDaCampanha->isHidden());
    EXPECT_EQ(ds->fieldByName(cv8("DataDeEmissao"))->value().toDate(), kAgoraDaTela.date());
    // the shipper: too short, not found, then the one row
    struct Remetente {
        const char *texto, *mensagem;
    };
    db->exec(cv8("Insert into CLIENTE (Cnpj, RazaoSocial, Ativo) values ('81.111.222/0008-50', 'REMETENTE PARADO LTDA', 'NAO')"));
    // Each refusal must show its own message and nothing else: "ME" has two characters where three
    // are required, the second name matches no customer, and the third matches the inactive one
    // inserted above.
    for (const Remetente &r : {Remetente{"ME", "Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!"},
                               Remetente{"NINGUEM ASSIM", "Cliente não Encontrado..."}, Remetente{"REMETENTE PARADO", "Cliente esta Inativo!"}}) {
        SCOPED_TRACE(r.texto);
        mensagens.clear();
        tela.Edit_Remetente->setText(cv8(r.texto));
        EXPECT_FALSE(tela.RemetenteSaiu());
        EXPECT_EQ(mensagens.texts(), QStringList{cv8(r.mensagem)});
    }
    mensagens.clear();
    // The name is read from the database, so the test depends on the shipper's key and not on how
    // the demo spells its name.
    const QString razao = v(cv8("Select RazaoSocial from CLIENTE where Cnpj='61.234.567/0001-17'"));
    tela.Edit_Remetente->setText(razao);
    EXPECT_TRUE(tela.RemetenteSaiu());
    EXPECT_EQ(ds->fieldByName(cv8("Cnpj"))->asString().trimmed(), cv8("61.234.567/0001-17"));
    ds->fieldByName(cv8("DescricaoDaCampanha"))->setValue(cv8("CAMPANHA DE VERAO"));
    // the type is asked for before anything is stored
    tela.NovaBandeira();
    EXPECT_EQ(mensagens.texts(), QStringList{cv8("Você precisa indicar o tipo da campanha!")});
    // The refusal has to come before a brand row is added; otherwise an empty brand would remain
    // in the set.
    EXPECT_EQ(tela.ClientDataSet_CampanhaBandeira->recordCount(), 0);
    mensagens.clear();
    ds->fieldByName(cv8("TipoDeCampanha"))->setValue(cv8("PAGANTE"));
    tela.NovaBandeira();
    ASSERT_EQ(mensagens.texts(), QStringList{});
    const QString numero = ds->fieldByName(cv8("CodigoDaCampanha"))->asString().trimmed();
    // The next number after the demo's 0000000001, which is the highest one stored at this point.
    EXPECT_EQ(numero, cv8("0000000002"));
    EXPECT_FALSE(tela.DBEdit_CodigoDaCampanha->isHidden());
    // BandeiraEscolhida takes a combo box index, so the brand's code is first looked up among the
    // items' data. The description is then checked in the table, which shows that the choice was
    // stored and not merely displayed.
    tela.BandeiraEscolhida(tela.ComboBox_Bandeiras->findData(cv8("00001")));
    EXPECT_EQ(v(cv8("Select Descricao from CampanhaBandeira where CodigoDaCampanha='0000000002'")), cv8("MAGAZINE"));

    // stores by number under the brand, as a table of the cases
    int escolhas = 0;
    // Stands in for the picker dialog and returns the CNPJ of the store to take. It is expected
    // for number 303, which three stores share, the inactive one included in the list.
    tela.escolheLoja = [&](ClientDataSet *lojasDoNumero) {
        ++escolhas;
        EXPECT_EQ(lojasDoNumero->recordCount(), 3);   // every store with the number, whatever its brand
        return cv8("81.111.222/0006-98");
    };
    struct Caso {
        const char *numero;
        bool alfa;
        const char *mensagem;
        QStringList lojas;   // the brand's stores afterwards, in typing order
        const char *campo = nullptr;
    };
    // The expected list is cumulative, as every case works on the same campaign: it holds 0, 0, 0,
    // 1, 2, 2, 3 and then 4 stores. In number mode the typed text is padded to ten digits, so
    // "123" finds the store 0000000123; in alpha mode it stays as typed and finds the different
    // store whose number is "123".
    const Caso casos[] = {
        {"301", false, "Loja esta Inativa!", {}, "0000000301"},   // the brand's first row is inactive
        {"X1", false, "Utilize apenas números para este Campo!", {}},
        {"999", false, "Loja não Cadastrada!", {}},
        {"302", false, nullptr, {cv8("81.111.222/0003-45")}},   // another brand's, without the activity check
        {"303", false, nullptr, {cv8("81.111.222/0003-45"), cv8("81.111.222/0006-98")}},
        {"302", false, nullptr, {cv8("81.111.222/0003-45"), cv8("81.111.222/0006-98")}},   // listed already
        {"123", true, nullptr, {cv8("81.111.222/0003-45"), cv8("81.111.222/0006-98"), cv8("11.222.333/0001-81")}, "123"},
        {"123", false, nullptr,
         {cv8("81.111.222/0003-45"), cv8("81.111.222/0006-98"), cv8("11.222.333/0001-81"), cv8("81.111.222/0007-79")}, "0000000123"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.numero);
        mensagens.clear();
        (k.alfa ? tela.RadioButton_Alfa : tela.RadioButton_Numeros)->setChecked(true);
        tela.Edit_NumeroDaLoja->setText(cv8(k.numero));
        tela.LojaSaiu();
        EXPECT_EQ(mensagens.texts(), k.mensagem ? QStringList{cv8(k.mensagem)} : QStringList{});
        QStringList gravadas;
        // Read back from the table in the stored typing order, so the check covers the sequence
        // given to the stores as well as which ones were saved.
        for (const data::Row &r : db->query(cv8("Select CnpjDestinatario from CampanhaDestino where CodigoDaCampanha='0000000002' Order by Ordem")).rows)
            gravadas << r.value(0).toString().trimmed();
        EXPECT_EQ(gravadas, k.lojas);
        if (k.campo)
            EXPECT_EQ(tela.Edit_NumeroDaLoja->text(), cv8(k.campo));
    }
    // Only 303 needed a choice. Numbers that lead to one store, and the repeated 302, must not
    // open the picker.
    EXPECT_EQ(escolhas, 1);
    // the store typed again is the current one
    tela.Edit_NumeroDaLoja->setText(cv8("302"));
    tela.LojaSaiu();
    // The last store added was 0000000123, so the cursor has really moved back to the store that
    // was typed again.
    EXPECT_EQ(tela.ClientDataSet_CampanhaDestino->fieldByName(cv8("CnpjDestinatario"))->asString().trimmed(), cv8("81.111.222/0003-45"));

    // materials typed one after the other; the same one twice in a store refused, in another accepted
    db->exec(cv8("Update ProdutoVRK set ValorUnitario=0 where Filial='01' and CodigoDoProduto='009704'"));
    struct Material {
        const char *codigo, *quantidade, *mensagem;
    };
    // Codes are padded to six digits, so "12" is looked up as 000012 and "9701" as 009701. The
    // zero quantity is refused after the product itself was accepted, and the next row types the
    // same product again with 40. After that a further 9701 is refused already at the product
    // field.
    const Material materiais[] = {{"12", "", "Produto não Cadastrado!"},
                                  {"9704", "", "Valor Unitário do produto não é válido! Produto 009704-DISPLAY DE BALCAO"},
                                  {"9701", "0", "Você precisa digitar uma Quantidade Válida para este Campo!"},
                                  {"9701", "40", nullptr},
                                  {"9701", "", "Produto já esta Cadastrado nesta Campanha!"},
                                  {"9702", "5", nullptr}};
    for (const Material &m : materiais) {
        SCOPED_TRACE(m.codigo);
        mensagens.clear();
        tela.Edit_Produto->setText(cv8(m.codigo));
        // The quantity is typed only when the product was accepted, as on the screen. A refusal at
        // the product field therefore leaves exactly one message.
        if (tela.ProdutoSaiu()) {
            tela.Edit_Quantidade->setText(cv8(m.quantidade));
            tela.QuantidadeSaiu();
        }
        EXPECT_EQ(mensagens.texts(), m.mensagem ? QStringList{cv8(m.mensagem)} : QStringList{});
        // A code that is not found stays in the field in its padded form, while a product refused
        // for its price has its code cleared.
        if (QByteArray(m.codigo) == "12")
            EXPECT_EQ(tela.Edit_Produto->text(), cv8("000012"));
        if (QByteArray(m.codigo) == "9704")
            EXPECT_EQ(tela.Edit_Produto->text(), QString());
    }
    // 40 of 009701 plus 5 of 009702; the refused attempts must not have added anything.
    EXPECT_EQ(tela.totalGeral(), 45);
    // The check for a repeated material works within one store, so the same 009701 must be
    // accepted once another store is the current one.
    ASSERT_TRUE(vaiPara(tela.ClientDataSet_CampanhaDestino, "CnpjDestinatario", cv8("81.111.222/0006-98")));
    mensagens.clear();
    tela.Edit_Produto->setText(cv8("9701"));
    ASSERT_TRUE(tela.ProdutoSaiu());
    tela.Edit_Quantidade->setText(cv8("7"));
    EXPECT_TRUE(tela.QuantidadeSaiu());
    EXPECT_EQ(mensagens.texts(), QStringList{});
    // 45 + 7 = 52. The total runs over the campaign's stores and not just the current one, and the
    // item count of 3 is the number of material rows: two in the first store and one in this one.
    EXPECT_EQ(tela.totalGeral(), 52);
    EXPECT_EQ(tela.itensGeral(), 3);
    // The same sum taken from the table, to show that the screen's totals agree with what was
    // stored.
    EXPECT_EQ(v(cv8("Select Sum(Quantidade) from CampanhaProdutos where CodigoDaCampanha='0000000002'")), cv8("52"));
    EXPECT_EQ(v(cv8("Select Count(*) from CampanhaProdutos where CodigoDaCampanha='0000000002' and CodigoDoProduto='009701'")), cv8("2"));
    // an empty code sends the focus back to the store number
    tela.Edit_Produto->clear();
    EXPECT_FALSE(tela.ProdutoSaiu());
}

TEST_F(TelaDaCampanha, aStoreWithAWrongCnpjIsAddedOnlyWhenTheUserGoesOn)
{
    // The check digits of this CNPJ do not fit the rest of it. The store is active and belongs to
    // the demo campaign's brand, so the document number is the one thing the screen can question.
    db->exec(cv8("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, NumeroDaLoja, CodigoDaBandeira, Ativo) values "
                 "('81.111.222/0009-99', 'LOJA ERRADA LTDA', 'LOJA ERRADA', '0000000309', '00001', 'SIM')"));
    auto tela = naCampanhaDaDemo();
    const QString pergunta = cv8("O CNPJ/CPF desta Loja esta Incorreto, caso você deseje emitir NF-e a\rmesma sera recusada pelo SEFAZ, Continua assim mesmo ");
    // "No" goes first because it must leave no row behind; the second pass can then add the same
    // store to the same campaign. The question has to appear both times, and LojaSaiu returns the
    // user's decision.
    for (bool segue : {false, true}) {
        SCOPED_TRACE(segue);
        mensagens.clear();
        segue ? mensagens.answerYes() : mensagens.answerNo();
        tela->Edit_NumeroDaLoja->setText(cv8("309"));
        EXPECT_EQ(tela->LojaSaiu(), segue);
        EXPECT_EQ(mensagens.texts(), QStringList{pergunta});
        EXPECT_EQ(v(cv8("Select Count(*) from CampanhaDestino where CodigoDaCampanha='0000000001' and CnpjDestinatario='81.111.222/0009-99'")),
                  segue ? cv8("1") : cv8("0"));
    }
}

TEST_F(TelaDaCampanha, thePickerTakesOnlyAnActiveStore)
{
    // A dataset held in memory with the columns the picker needs, filled by hand, so the dialog is
    // tested without a server query.
    ClientDataSet lojas;
    lojas.fieldDefs() = {data::FieldDef{cv8("Cnpj"), data::FieldType::String, 20}, data::FieldDef{cv8("Fantasia"), data::FieldType::String, 30},
                         data::FieldDef{cv8("RazaoSocial"), data::FieldType::String, 60}, data::FieldDef{cv8("Cidade"), data::FieldType::String, 60},
                         data::FieldDef{cv8("Uf"), data::FieldType::String, 2}, data::FieldDef{cv8("Ativo"), data::FieldType::String, 3}};
    lojas.createDataSet();
    lojas.appendRecord({cv8("81.111.222/0005-07"), cv8("SUPERBOM TRES"), cv8("LOJAS"), cv8("CAMPINAS"), cv8("SP"), cv8("NAO")});
    lojas.appendRecord({cv8("81.111.222/0006-98"), cv8("SUPERBOM TRES B"), cv8("LOJAS"), cv8("CAMPINAS"), cv8("SP"), cv8("SIM")});
    // The cursor starts on the inactive store, so the state of the button on opening depends on a
    // check made without any move.
    lojas.first();
    delivery::TForm_MaisDeUmaLojaRE dlg(&lojas, nullptr, delivery::TForm_MaisDeUmaLojaRE::SoLojasAtivas);
    dlg.show();
    EXPECT_FALSE(dlg.BitBtn_Ok->isEnabled());   // checked as it opens
    // Return on the grid is a second way to accept, beside the button, so a disabled button alone
    // would not stop it. The message appears and the dialog's result stays at 0.
    QTest::keyClick(dlg.DBGrid_Lojas, Qt::Key_Return);
    EXPECT_EQ(mensagens.texts(), QStringList{cv8("Loja esta Inativa!")});
    EXPECT_EQ(dlg.result(), 0);
    lojas.next();
    EXPECT_TRUE(dlg.BitBtn_Ok->isEnabled());   // and on every move
    QTest::keyClick(dlg.DBGrid_Lojas, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    // The dataset still drives the button after the dialog was accepted. This also leaves the
    // cursor on the inactive store for the next dialog.
    lojas.prior();
    EXPECT_FALSE(dlg.BitBtn_Ok->isEnabled());
    // the customer entry's picker keeps its own behaviour: every store can be taken
    delivery::TForm_MaisDeUmaLojaRE todas(&lojas);
    // Built without SoLojasAtivas on the same inactive row, where the restricted picker has its
    // button disabled.
    EXPECT_TRUE(todas.BitBtn_Ok->isEnabled());
}

TEST_F(TelaDaCampanha, removalsAskFirstAndFollowTheCampaignsState)
{
    auto tela = naCampanhaDaDemo();
    ClientDataSet *lojas = tela->ClientDataSet_CampanhaDestino;
    ASSERT_EQ(lojas->recordCount(), 2);
    // No keeps the row
    mensagens.answerNo();
    tela->RetiraProduto();
    EXPECT_EQ(mensagens.texts(), QStringList{cv8("Confirma a Retirada deste Material da Campanha?")});
    mensagens.clear();
    mensagens.answerNo();
    tela->Excluir();
    EXPECT_EQ(mensagens.texts(), QStringList{cv8("Confirma a Exclusão desta Campanha?")});
    EXPECT_EQ(v(cv8("Select Count(*) from CampanhaVRK where CodigoDaCampanha='0000000001'")), cv8("1"));
    mensagens.clear();
    mensagens.answerYes();
    // Kept before the removal, since the question names the store and its row is gone afterwards.
    const QString fantasia = lojas->fieldByName(cv8("Fantasia"))->asString().trimmed();
    tela->Edit_NumeroDaLoja->setText(cv8("101"));
    tela->ExcluiLoja();
    EXPECT_EQ(mensagens.texts(), QStringList{cv8("Confirma a Exclusão da Loja ") + fantasia + cv8(" desta Campanha?")});
    EXPECT_EQ(tela->Edit_NumeroDaLoja->text(), QString());
    // One of the two demo stores is left, and of the campaign's four material rows two remain.
    EXPECT_EQ(v(cv8("Select Count(*) from CampanhaDestino where CodigoDaCampanha='0000000001'")), cv8("1"));
    EXPECT_EQ(v(cv8("Select Count(*) from CampanhaProdutos where CodigoDaCampanha='0000000001'")), cv8("2"));   // its materials went with it

    // released: the refusals of the table, in its order, before any question
    db->exec(cv8("Update CampanhaVRK set CampanhaLiberada='SIM' where CodigoDaCampanha='0000000001'"));
    // A new screen, because the release was written straight to the table and the open one still
    // holds the old state.
    tela = naCampanhaDaDemo();
    EXPECT_FALSE(tela->ToolButton_FecharCampanha->isEnabled());
    EXPECT_FALSE(tela->Edit_NumeroDaLoja->isEnabled());
    struct Caso {
        void (sales::TForm_CampanhaVRK::*acao)();
        const char *mensagem;
    };
    // The whole list of messages is compared with the single refusal, so a confirmation question
    // asked before it would fail the case. Pointers to members let one loop run the four actions.
    for (const Caso &k : {Caso{&sales::TForm_CampanhaVRK::RetiraProduto,
                               "Produto não pode ser retirado desta Campanha!\rA Campanha já foi Liberada para entrada de saldo de produtos..."},
                          Caso{&sales::TForm_CampanhaVRK::ExcluiLoja, "Não é mais possível Alterar a Campanha, a mesma já foi Liberada!"},
                          Caso{&sales::TForm_CampanhaVRK::ExcluiBandeira, "Não é mais possível Alterar a Campanha, a mesma já foi Liberada!"},
                          Caso{&sales::TForm_CampanhaVRK::Excluir, "Não é mais possível Remover esta Campanha, a mesma já foi Liberada!"}}) {
        mensagens.clear();
        ((*tela).*k.acao)();
        EXPECT_EQ(mensagens.texts(), QStringList{cv8(k.mensagem)});
    }

    // invoiced with the store's invoice printed: every row locked, the store's naming its invoice
    db->exec(cv8("Update CampanhaVRK set NFGerada='SIM' where CodigoDaCampanha='0000000001'"));
    // The invoice is tied to the store by the campaign's branch and number and by the recipient,
    // 73.444.555/0002-87, the store on which the screen opens next.
    db->exec(cv8("Insert into NotaFiscalDeSaida (FilialLancamento, Controle, SerieDaNotaFiscal, NotaFiscal, Emissao, Destinatario, Situacao, "
                 "FilialVRK, CodigoDaCampanhaVRK, TextoXML, NumeroDoLote) values ('01', '000000009790', 'NF', '000009790', :E, "
                 "'73.444.555/0002-87', 'NOTA FISCAL IMPRESSA', '01', '0000000001', :X, '  LOTE77  ')"),
             {data::Param{cv8("E"), kAgoraDaTela, data::FieldType::DateTime}, data::Param{cv8("X"), test::nfeDeTeste(cv8("3.10"))}});
    tela = naCampanhaDaDemo();
    // Two locks are checked: the one on the whole campaign, which comes with its invoices having
    // been generated, and the one on the current store, whose own invoice is printed.
    EXPECT_TRUE(tela->tudoTravado());
    EXPECT_TRUE(tela->lojaTravada());
    EXPECT_EQ(tela->Label_NotaFiscal->text(), cv8("000009790"));
    EXPECT_EQ(tela->Label_Serie->text(), cv8("NF"));
    EXPECT_TRUE(tela->Button_NFe->isEnabled());
    mensagens.clear();
    tela->RetiraProduto();
    tela->ExcluiLoja();
    tela->ExcluiBandeira();
    // One refusal for each of the three calls, in the order they were made. The material and store
    // messages name the invoice, while the brand's speaks of the campaign in general and carries
    // no number.
    EXPECT_EQ(mensagens.texts(), (QStringList{cv8("Não é mais posível excluir este produto desta Loja, a mesma já foi gerado e impresso NF-e nº 000009790"),
                                              cv8("Não é mais posível excluir Lojas desta Campanha, a mesma já foi gerado e impresso NF-e nº 000009790"),
                                              cv8("Não é mais posível excluir bandeiras desta Campanha, a mesma já foi gerado Nota Fiscal!")}));

}

// The store's NF-e through the screen's component: the stored XML laid out with the access key,
// its bar code and the branch's logo from the installation folder; a broken XML, or one with a
// DOCTYPE, gives the screen's message.
TEST_F(TelaDaCampanha, theStoresNFeIsShownWithTheBranchsLogoAndABrokenOneGivesTheMessage)
{
    test::TemporaryHome home;
    // A small picture made on the spot and saved as JPG under the temporary home. The page can
    // then contain an image item that is not null only if a logo was really loaded.
    QImage logo(80, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(home.path() + cv8("/LogoVRKTransportes.jpg"), "JPG"));
    db->exec(cv8("Update CampanhaVRK set CampanhaLiberada='SIM', NFGerada='SIM' where CodigoDaCampanha='0000000001'"));
    // Addressed to 73.444.555/0001-04, so the invoice button is enabled for the store current when
    // the demo campaign opens.
    db->exec(cv8("Insert into NotaFiscalDeSaida (FilialLancamento, Controle, SerieDaNotaFiscal, NotaFiscal, Emissao, Destinatario, Situacao, "
                 "FilialVRK, CodigoDaCampanhaVRK, TextoXML, NumeroDoLote) values ('01', '000000009790', 'NF', '000009790', :E, "
                 "'73.444.555/0001-04', 'NOTA FISCAL IMPRESSA', '01', '0000000001', :X, 'LOTE77')"),
             {data::Param{cv8("E"), kAgoraDaTela, data::FieldType::DateTime}, data::Param{cv8("X"), test::nfeDeTeste(cv8("3.10"))}});
    QList<print::PageDocument> vistos;
    // The hook collects each previewed document in place of a window, and the call returns the
    // previous hook, which is put back at the end. It holds `vistos` by reference, so it must not
    // stay installed after this test.
    auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { vistos << d; });
    auto tela = naCampanhaDaDemo();
    ASSERT_TRUE(tela->Button_NFe->isEnabled());
    EXPECT_TRUE(tela->VisualizarNFe());
    EXPECT_EQ(tela->logotipoDaNFe(), cv8("C:\\Carrovelox 3.0\\LogoVRKTransportes.jpg"));
    ASSERT_EQ(vistos.size(), 1);
    bool chave = false, barras = false, imagem = false;
    for (const print::PageItem &i : vistos.first().pages.value(0).items) {
        // The printed key may be broken up by spaces, which are removed before comparing; the bar
        // code item must hold the key exactly.
        chave = chave || QString(i.text).remove(u' ').contains(test::kChaveNFe);
        barras = barras || (i.kind == print::PageItem::Kind::Code && i.text == test::kChaveNFe);
        imagem = imagem || (i.kind == print::PageItem::Kind::Image && !i.image.isNull());
    }
    EXPECT_TRUE(chave);
    EXPECT_TRUE(barras);
    EXPECT_TRUE(imagem);
    EXPECT_EQ(mensagens.texts(), QStringList{});

    // The first text is cut off before its elements are closed. The second is well formed but
    // carries a DOCTYPE with an entity, which has to be refused for that reason alone.
    for (const char *quebrado : {"<NFe><infNFe>", "<!DOCTYPE NFe [<!ENTITY x \"y\">]><NFe/>"}) {
        SCOPED_TRACE(quebrado);
        db->exec(cv8("Update NotaFiscalDeSaida set TextoXML=:X where Controle='000000009790'"), {data::Param{cv8("X"), cv8(quebrado)}});
        // The invoice text was replaced in the table, so the screen is built anew to read it.
        tela = naCampanhaDaDemo();
        mensagens.clear();
        EXPECT_FALSE(tela->VisualizarNFe());
        EXPECT_EQ(mensagens.texts(), QStringList{cv8("Houve um erro ao tentar visualizar a NF-e!")});
    }
    print::setPagePreviewHook(antes);
    // Still just the first document: neither refused text reached the preview.
    EXPECT_EQ(vistos.size(), 1);
    // branch 02 has a logo of its own; a branch without one keeps the component's
    shell::Config().Filial = cv8("02");
    // The stored text is still the one with the DOCTYPE, so the result of the call is not looked
    // at. What counts is the logo chosen for the session's branch, which is set even though the
    // invoice cannot be shown.
    tela->VisualizarNFe();
    EXPECT_EQ(tela->logotipoDaNFe(), cv8("C:\\Carrovelox 3.0\\LogoVRKLogistica.jpg"));
    shell::Config().Filial = cv8("03");
    tela->VisualizarNFe();
    EXPECT_EQ(tela->logotipoDaNFe(), QString());
}

TEST_F(TelaDaCampanha, theDemoCampaignClosesForTheWriteOffUnlessItsDocumentIsPrinted)
{
    // A campaign whose document is printed must not be written off. The refusal is the one message
    // shown, so no confirmation comes before it, and the campaign's set is closed afterwards.
    db->exec(cv8("Update CampanhaVRK set SituacaoDaCampanha='DOCUMENTO IMPRESSO' where CodigoDaCampanha='0000000001'"));
    auto tela = naCampanhaDaDemo();
    ASSERT_TRUE(tela->ToolButton_FecharCampanha->isEnabled());
    tela->FecharCampanha();
    EXPECT_EQ(mensagens.texts(), QStringList{cv8("Campanha Indisponível para Liberação... A Campanha esta DOCUMENTO IMPRESSO")});
    EXPECT_FALSE(tela->ClientDataSet_CampanhaVRK->active());
    EXPECT_EQ(v(cv8("Select CampanhaLiberada from CampanhaVRK where CodigoDaCampanha='0000000001'")), cv8("NAO"));

    db->exec(cv8("Update CampanhaVRK set SituacaoDaCampanha='AGUARDANDO IMPRESSAO' where CodigoDaCampanha='0000000001'"));
    // a material short refuses it by name, and the screen says why
    db->exec(cv8("Update ProdutoVRK set Saldo=11 where Filial='01' and CodigoDoProduto='009702'"));
    // The demo campaign takes 12 of material 009702, so a balance of 11 is one short.
    tela = naCampanhaDaDemo();
    mensagens.clear();
    mensagens.answerYes();
    tela->FecharCampanha();
    // The first text is the confirmation question and the second the refusal, which has to name
    // the material that is short. The button stays enabled, so closing can be tried again once the
    // balance is put right.
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_TRUE(mensagens.texts().at(1).contains(cv8("009702"))) << mensagens.texts().at(1).toStdString();
    EXPECT_TRUE(tela->ToolButton_FecharCampanha->isEnabled());
    db->exec(cv8("Update ProdutoVRK set Saldo=300 where Filial='01' and CodigoDoProduto='009702'"));

    // Read before closing, so that the write-off is checked as a difference and not against a
    // fixed balance.
    const QString antes = v(cv8("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto='009701'"));
    mensagens.clear();
    mensagens.answerYes();
    tela->FecharCampanha();
    EXPECT_EQ(mensagens.texts(), (QStringList{cv8("Confirma o Fechamento desta e a baixo do saldo dos Produtos?"), cv8("Campanha Baixada com Sucesso!")}));
    EXPECT_FALSE(tela->ToolButton_FecharCampanha->isEnabled());
    // The demo campaign takes 250 of material 009701, and the balance must fall by exactly that
    // much.
    EXPECT_EQ(antes.toDouble() - 250, v(cv8("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto='009701'")).toDouble());
    // Read from the same screen without building a new one: closing has to refresh its data and
    // lock its fields by itself.
    EXPECT_EQ(tela->ClientDataSet_CampanhaVRK->fieldByName(cv8("CampanhaLiberada"))->asString().trimmed(), cv8("SIM"));
    EXPECT_FALSE(tela->Edit_NumeroDaLoja->isEnabled());
}

TEST_F(TelaDaCampanha, closingWhileEditingAsksFirst)
{
    // Created with plain `new` because the form deletes itself once closed. The QPointer turns
    // null at that moment, which is how the test sees it happen.
    sales::TForm_CampanhaVRK *tela = new sales::TForm_CampanhaVRK(comercial());
    QPointer<sales::TForm_CampanhaVRK> vivo(tela);
    tela->show();
    tela->Novo();
    mensagens.answerNo();
    // After "No" the close is refused and the form stays alive with its unsaved campaign, so the
    // second attempt works on the same object.
    EXPECT_FALSE(tela->close());
    EXPECT_EQ(mensagens.texts(), QStringList{cv8("Existe Dados não Gravados, Deseja Abandonar assim mesmo?")});
    mensagens.answerYes();
    EXPECT_TRUE(tela->close());
    // A deletion requested through deleteLater waits for an event loop, and none is running here,
    // so the pending events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
}

// ---- the views

TEST_F(TelaDaCampanha, theStoreViewLeavesTheEntryOnTheStoreItClosedOn)
{
    auto tela = naCampanhaDaDemo();
    // a third store, so the view's third row is one the entry is not on
    tela->Edit_NumeroDaLoja->setText(cv8("302"));
    ASSERT_TRUE(tela->LojaSaiu());
    // the remarks are typed only into a new campaign, also once the controls refreshed
    EXPECT_TRUE(tela->DBMemo_Observacao->isReadOnly());
    // The entry is put on its first store, so ending on the third can only come from the view's
    // answer.
    tela->ClientDataSet_CampanhaDestino->first();
    ASSERT_EQ(tela->ClientDataSet_CampanhaDestino->recordCount(), 3);
    QString titulo;
    // Plays the user: notes the title, moves to the third store and presses Fechar, which records
    // the store before the dialog ends. The cast to a reference throws if some other dialog is
    // opened.
    ui::setModalRunner([&](QDialog &d) {
        auto &view = dynamic_cast<sales::TForm_VisualizarLoja &>(d);
        titulo = view.windowTitle();
        // The sum of the demo's materials, 250 + 12 + 20.
        EXPECT_EQ(view.Label_TotalGeral->text(), cv8("282"));
        view.ClientDataSet_CampDestinoImp->first();
        view.ClientDataSet_CampDestinoImp->next();
        view.ClientDataSet_CampDestinoImp->next();
        view.Fechar();
        return int(QDialog::Accepted);
    });
    // Typing order puts the store added above in third place, where the runner looks for it.
    tela->ComboBox_Ordem->setCurrentIndex(0);
    tela->Button_VisualizarLojas->click();
    EXPECT_EQ(titulo, cv8("Visualização de Lojas da Campanha 0000000001-CAMPANHA DE NATAL"));
    EXPECT_EQ(tela->ClientDataSet_CampanhaDestino->fieldByName(cv8("CnpjDestinatario"))->asString().trimmed(), cv8("81.111.222/0003-45"));

    // a brand without stores
    db->exec(cv8("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira, Descricao) values ('01', '0000000001', '00002', 'SUPERBOM')"));
    tela = naCampanhaDaDemo();
    // The entry must stand on the brand without stores, since the view reads the stores of the
    // current brand.
    ASSERT_TRUE(vaiPara(tela->ClientDataSet_CampanhaBandeira, "CodigoDaBandeira", cv8("00002")));
    mensagens.clear();
    tela->Button_VisualizarLojas->click();
    EXPECT_EQ(mensagens.texts(), QStringList{cv8("Não há dados para ser exibido!")});
}

TEST_F(TelaDaCampanha, theConferenceReportPrintsEveryStoresBandInTheOrderChosenAndCountsTheStores)
{
    // a third store without materials
    db->exec(cv8("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem) values "
                 "('01', '0000000001', '00001', '81.111.222/0004-26', '00003')"));
    ClientDataSet lojas;
    lojas.setRemoteServer(comercial());
    lojas.setProviderName(QLatin1String(sales::consultas::ProviderCampDestinoImp));
    struct Caso {
        int ordem;
        QStringList fantasias;
    };
    // Typing order and number order give the same list with this data; the order by name is the
    // one that exchanges the first two stores.
    for (const Caso &k : {Caso{0, {cv8("LOJA SE"), cv8("LOJA NORTE"), cv8("SUPERBOM TRES A")}},
                          Caso{1, {cv8("LOJA NORTE"), cv8("LOJA SE"), cv8("SUPERBOM TRES A")}},
                          Caso{2, {cv8("LOJA SE"), cv8("LOJA NORTE"), cv8("SUPERBOM TRES A")}}}) {
        SCOPED_TRACE(k.ordem);
        ASSERT_TRUE(sales::leLojasDaBandeira(lojas, cv8("01"), cv8("0000000001"), cv8("00001"), k.ordem));
        // The company name has blanks around it on purpose, and the header must print it trimmed.
        sales::TForm_RelatorioParaConferencia rel(lojas.data(), cv8(" TRANSPORTADORA DEMO LTDA "), cv8("0000000001"), cv8("CAMPANHA DE NATAL"),
                                                  kAgoraDaTela, 282, kAgoraDaTela);
        // Lays out the pages without opening a preview, so the printed items can be picked out by
        // name. Everything fits on one page, which lets the checks look at a single list of items.
        const print::PageDocument &doc = rel.QuickRep_Conferencia.prepare();
        ASSERT_EQ(doc.pages.size(), 1);
        const print::Page &p = doc.pages.first();
        QStringList fantasias;
        for (const print::PageItem &i : p.items)
            if (i.name == QLatin1String("QRDBText_Fantasia"))
                fantasias << i.text.trimmed();
        EXPECT_EQ(fantasias, k.fantasias);
        EXPECT_EQ(rel.totalDeLojas(), 3);   // the stores listed, not the campaign's four material rows
        EXPECT_EQ(p.find(cv8("QRLabel_TotalDeLojasValor"))->text, cv8("3"));
        EXPECT_EQ(p.find(cv8("QRLabel_TotalDeProdutosValor"))->text, cv8("282"));
        EXPECT_EQ(p.find(cv8("QRLabel_Empresa"))->text, cv8("TRANSPORTADORA DEMO LTDA"));
        int materiais = 0;
        for (const print::PageItem &i : p.items)
            materiais += i.name == QLatin1String("QRDBText_CodigoDoProduto");
        // The third store has no materials: it prints its own band and adds none here.
        EXPECT_EQ(materiais, 4);
    }
    // every order is a statement of the provider: a text of the client's own is refused
    lojas.close();
    // The addition would merely extend the sort, yet the text no longer equals one of the
    // provider's statements, and the server has to refuse it on opening.
    lojas.setCommandText(QLatin1String(sales::consultas::LojasImpPorDigitacao) + cv8(" , Des.CnpjDestinatario"));
    lojas.setParam(cv8("Filial"), cv8("01"));
    EXPECT_THROW(lojas.open(), data::RemoteError);
}

TEST_F(TelaDaCampanha, theBalanceViewShowsTheNoteOnlyWhileTheCampaignIsOpenAndRefusesLooseOnes)
{
    struct Caso {
        const char *liberada, *avulso;
        bool abre, nota;
    };
    // Released or loose, as three combinations: an open campaign shows the note, a released one
    // shows the list without it, and a loose one does not get as far as the view.
    for (const Caso &k : {Caso{"NAO", "NAO", true, true}, Caso{"SIM", "NAO", true, false}, Caso{"NAO", "SIM", false, false}}) {
        SCOPED_TRACE(std::string(k.liberada) + k.avulso);
        db->exec(cv8("Update CampanhaVRK set CampanhaLiberada=:L, Avulso=:A where CodigoDaCampanha='0000000001'"),
                 {data::Param{cv8("L"), QLatin1String(k.liberada)}, data::Param{cv8("A"), QLatin1String(k.avulso)}});
        bool aberta = false;
        QStringList linhas;
        // Everything is read inside the runner, because abre destroys the view and its dataset
        // before it returns.
        ui::setModalRunner([&](QDialog &d) {
            auto &view = dynamic_cast<sales::TForm_DisponibilidadeDeSaldo &>(d);
            aberta = true;
            // isHidden reports what was set on the label itself. The runner does not show the
            // dialog, so isVisible would be false in every case.
            EXPECT_EQ(!view.Label_Obs1->isHidden(), k.nota);
            EXPECT_EQ(!view.Label_Obs2->isHidden(), k.nota);
            ClientDataSet *s = view.ClientDataSet_Saldos;
            for (int i = 0; i < s->recordCount(); ++i)
                linhas << s->valueAt(i, s->fieldByName(cv8("CodigoDoProduto"))).toString().trimmed() + u'|' +
                              QString::number(s->valueAt(i, s->fieldByName(cv8("QuantidadeSaida"))).toDouble()) + u'|' +
                              QString::number(s->valueAt(i, s->fieldByName(cv8("Saldo"))).toDouble());
            return int(QDialog::Rejected);
        });
        mensagens.clear();
        sales::TForm_DisponibilidadeDeSaldo::abre(comercial(), cv8("01"), cv8("0000000001"), cv8("CAMPANHA DE NATAL"), nullptr);
        EXPECT_EQ(aberta, k.abre);
        // Code, quantity the campaign takes, and balance. The 1200 of 009701 stands as it is,
        // without the campaign's 250 taken off, and the three quantities add up to the 282 of the
        // other views.
        if (k.abre)   // the balance now, not the balance after the campaign
            EXPECT_EQ(linhas, (QStringList{cv8("009701|250|1200"), cv8("009702|12|300"), cv8("009703|20|800")}));
        else
            EXPECT_EQ(mensagens.texts(), QStringList{cv8("Esta Campanha é Avulsa e não Existe Entrada de Material!")});
    }
}

} // namespace
