// The invoice generation, re-opening and re-activation screens offscreen over the in-process
// server with the demo: their searches and refusals, the question with the store count and the
// chosen CFOP, the remark box, the server's reason shown on a refusal with the wait window closed,
// and the campaign's state after each.
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/AgrupamentoDeCampanha.h"
#include "sales/campaigns/NotasDaCampanha.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Reads the literal as UTF-8, so that accented texts such as "não" compare equal with what the
// screens show, whatever the local 8-bit encoding.
QString tn(const char *t) { return QString::fromUtf8(t); }

// The handlers of the screens are called directly and their effects are checked on three sides:
// the messages kept by the sink, the widgets and datasets of the screen, and the rows read back
// through a separate connection. The steps inside a test build on each other's database state, so
// moving or removing one changes what the later ones meet.
class TelasDasNotasDaCampanha : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // Taken by reference, because the values must land in the shared configuration and not in
        // a local copy.
        auto &c = shell::Config();
        c.Login = tn("MASTER");
        c.Filial = tn("01");
        c.Uf = tn("SP");
        // A dialog handed to the runner comes back as rejected at once. Nobody is there to close
        // one, so a real modal loop would hang the test.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db = f->connection();
    }
    // Undoes SetUp backwards: the runner is replaced by an empty one, the connection obtained from
    // the server fixture is let go, and then the fixture itself is destroyed.
    void TearDown() override
    {
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    // Gives a single value as trimmed text, so padding in a column does not matter; counts read
    // through it are therefore compared with strings such as "2".
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // Reads the flag from the table and not from the screen: "NAO" before the generation, "SIM"
    // after it, "NAO" again after a re-activation.
    QString nfGerada() { return v(tn("Select NFGerada from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'")); }
    // Counts by campaign number alone, without the branch, so an invoice stored under a wrong
    // branch would still show up in the total.
    int notas() { return db->scalar(tn("Select Count(*) from NOTAFISCALDESAIDA where CodigoDaCampanhaVRK='0000000001'")).toInt(); }
    remote::ConnectionBroker *comercial() { return &f->broker(remote::identity::Comercial); }
    // Selects by the prefix "949", which spares the callers the long description. If no entry
    // matched, findText would give -1, the combo would be left without a choice and the screen
    // would refuse for lack of a CFOP.
    static void escolheCfop(sales::TForm_GerarNotaFiscal &tela) { tela.ComboBox_Cfop->setCurrentIndex(tela.ComboBox_Cfop->findText(tn("949"), Qt::MatchStartsWith)); }
    // Declared before the server fixture, which is built from its options: members are destroyed
    // in reverse order, so the database object outlives the server.
    test::BancoDoTeste banco{"cvnftela_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Texts pile up until clear(), so steps clear it before acting and then compare the whole
    // list, which also catches an extra message. An answer has to be prepared before the press
    // that raises the question.
    ui::RecordingMessageSink mensagens;
};

// One long session on a single screen. The generation in the middle is the turning point: what
// comes before needs NFGerada at "NAO", and the last refusals need the "SIM" and the closed
// listing it leaves behind.
TEST_F(TelasDasNotasDaCampanha, theInvoiceScreenSearchesChecksAsksWithTheStoreCountAndGeneratesOnce)
{
    sales::TForm_GerarNotaFiscal tela(comercial());
    tela.show();
    const QString cfop = tn("949 - OUTRA SAIDA DE MERCADORIA OU PRESTACAO DE SERVICO NAO ESPECIFICADO");
    ASSERT_GE(tela.ComboBox_Cfop->findText(cfop), 0);
    // Nothing is preselected, so the operator has to make a choice before generating.
    EXPECT_EQ(tela.ComboBox_Cfop->currentIndex(), -1);

    // a campaign whose brand has no store
    db->exec(tn("Insert into CampanhaVRK (Filial, CodigoDaCampanha, Cnpj, DescricaoDaCampanha, NFGerada) values ('01', '0000007701', "
                "'61.234.567/0001-17', 'SEM LOJAS', 'NAO')"));
    // The campaign and its brand row now exist, but no CampanhaDestino row does. The search treats
    // that like a missing campaign and answers with one text for both.
    db->exec(tn("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira) values ('01', '0000007701', '00002')"));
    tela.Edit_CodigoDaCampanha->setText(tn("7701"));
    // Stands for leaving the field. It pads the number to ten digits, "7701" becoming
    // "0000007701", and returns false when the text is not numeric; the search comes after it.
    ASSERT_TRUE(tela.CampanhaSaiu());
    EXPECT_EQ(tela.Edit_CodigoDaCampanha->text(), tn("0000007701"));
    tela.Consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{tn("Campanha não Localizada ou a Campanha esta Imcompleta!")});
    EXPECT_TRUE(tela.Edit_Campanha->text().isEmpty());
    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(tn("1A"));
    EXPECT_FALSE(tela.CampanhaSaiu());
    EXPECT_EQ(mensagens.texts(), QStringList{tn("Utilize apenas números para este Campo!")});

    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(tn("1"));
    ASSERT_TRUE(tela.CampanhaSaiu());
    tela.Consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{});
    EXPECT_EQ(tela.Edit_Campanha->text(), tn("0000000001 - ") + v(tn("Select DescricaoDaCampanha from CampanhaVRK where CodigoDaCampanha='0000000001'")));
    // 21 characters are the 18 of the formatted number plus the 3 of " - "; the client's name
    // behind them is left unchecked.
    EXPECT_EQ(tela.Edit_Cliente->text().left(21), tn("61.234.567/0001-17 - "));
    // These two stores are the 2 in the question further down and the 2 invoices counted after the
    // generation.
    EXPECT_EQ(tela.ClientDataSet_Lojas->recordCount(), 2);

    // the checks in their order, each before the question
    struct Caso {
        // A row says whether a CFOP is picked, whether the remark is ticked and with which text,
        // and gives the one message expected.
        const char *nome;
        bool cfop, obs;
        const char *texto, *mensagem;
    };
    // The second row picks a CFOP to get past the first check. Its remark is two blanks, not an
    // empty text, which shows that blanks count as nothing typed.
    const Caso casos[] = {
        {"no CFOP", false, false, "", "Escolha um CFOP para esta Operacção!"},
        {"remark ticked and empty", true, true, "  ", "Você optou por incluir uma mensagem na Nota Fiscal, Digite a Mensagem agora!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        mensagens.clear();
        // Drops the choice of the previous round, so that a row without a CFOP really has none.
        tela.ComboBox_Cfop->setCurrentIndex(-1);
        if (k.cfop)
            escolheCfop(tela);
        // The box goes before the text: changing it can empty the remark, so a text typed earlier
        // could be lost.
        tela.CheckBox_ObsNF->setChecked(k.obs);
        tela.Edit_ObsNF->setText(tn(k.texto));
        EXPECT_FALSE(tela.GerarNotaFiscal());
        // A list of exactly one text also proves that the question was not asked after the
        // refusal.
        EXPECT_EQ(mensagens.texts(), QStringList{tn(k.mensagem)});
        EXPECT_EQ(nfGerada(), tn("NAO"));
    }
    // the box empties and closes the remark when cleared, opens it empty when ticked
    tela.CheckBox_ObsNF->setChecked(true);
    // Puts something in the remark, so that the emptying below is a real change.
    tela.Edit_ObsNF->setText(tn("X"));
    tela.CheckBox_ObsNF->setChecked(false);
    EXPECT_FALSE(tela.Edit_ObsNF->isEnabled());
    EXPECT_TRUE(tela.Edit_ObsNF->text().isEmpty());

    // No to the question sends nothing
    mensagens.clear();
    escolheCfop(tela);
    mensagens.answerNo();
    EXPECT_FALSE(tela.GerarNotaFiscal());
    // The 2 comes from the listed stores and the end is the full text of the combo entry, not just
    // its code.
    EXPECT_EQ(mensagens.texts(), QStringList{tn("Deseja Gerar Nota Fiscal para as 2 Lojas com o CFOP nº ") + cfop});
    EXPECT_EQ(notas(), 0);

    // unticked: the invoices go with an empty remark
    mensagens.clear();
    mensagens.answerYes();
    // The box is still cleared from the step above and the CFOP still chosen, so nothing has to be
    // filled in again after the No.
    EXPECT_TRUE(tela.GerarNotaFiscal());
    // Index 0 is the question and index 1 the result. value() gives an empty text when the entry
    // is missing, so a lost message fails the comparison and does not abort the run.
    EXPECT_EQ(mensagens.texts().value(1), tn("Nota(s) Fiscal(is) Gerada com Sucesso!"));
    // The wait window is reached through this pointer, and null means that it is no longer there.
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    // Success closes the listing, which keeps the same stores from being sent a second time; the
    // last check of this test relies on it.
    EXPECT_FALSE(tela.ClientDataSet_Lojas->active());
    EXPECT_EQ(notas(), 2);
    // An empty remark may be stored as null or as an empty text, and both are accepted.
    EXPECT_EQ(v(tn("Select Count(*) from NOTAFISCALDESAIDA where CodigoDaCampanhaVRK='0000000001' and (Observacao is null or Observacao='')")),
              tn("2"));
    EXPECT_EQ(nfGerada(), tn("SIM"));

    mensagens.clear();
    // The number is not typed again. The campaign is now refused at the search, before any store
    // is listed.
    tela.Consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{tn("Já foi Gerado nota Fiscal desta Campanha!")});
    EXPECT_FALSE(tela.ClientDataSet_Lojas->active());
    EXPECT_TRUE(tela.Edit_Campanha->text().isEmpty());
    mensagens.clear();
    // Without an open listing the generation stops at the missing stores, with no question asked.
    EXPECT_FALSE(tela.GerarNotaFiscal());
    EXPECT_EQ(mensagens.texts(), QStringList{tn("Você precisa secelionar os Destinos!")});
}

// The count in the question belongs to the listing on the screen, while the server looks at the
// stores of the campaign when the request arrives. The test makes the two differ by one store and
// then agree again.
TEST_F(TelasDasNotasDaCampanha, fortyStoresAreCountedInTheQuestionAndAStoreAddedMeanwhileShowsTheServersReason)
{
    db->exec(tn("Insert into CampanhaVRK (Filial, CodigoDaCampanha, Cnpj, DescricaoDaCampanha, NFGerada) values ('01', '0000007702', "
                "'61.234.567/0001-17', 'QUARENTA LOJAS', 'NAO')"));
    db->exec(tn("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira) values ('01', '0000007702', '00002')"));
    for (int i = 1; i <= 40; ++i) {
        // Pads to three digits, giving LOJA-001 to LOJA-040; the order below is padded to five,
        // 00001 to 00040.
        const QString loja = QStringLiteral("LOJA-%1").arg(i, 3, 10, QLatin1Char('0'));
        db->exec(tn("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem) values ('01', '0000007702', "
                    "'00002', :L, :O)"),
                 {data::Param{tn("L"), loja}, data::Param{tn("O"), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))}});
        // Gives the store one product line with a quantity of 1.
        db->exec(tn("Insert into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, "
                    "Quantidade) values ('01', '0000007702', '00002', :L, '0001', '009704', 1)"),
                 {data::Param{tn("L"), loja}});
    }
    sales::TForm_GerarNotaFiscal tela(comercial());
    tela.show();
    tela.Edit_CodigoDaCampanha->setText(tn("7702"));
    tela.CampanhaSaiu();
    tela.Consultar();
    // Stops here if the listing is short, since the question and the invoice count further on rest
    // on these 40.
    ASSERT_EQ(tela.ClientDataSet_Lojas->recordCount(), 40);
    escolheCfop(tela);
    tela.CheckBox_ObsNF->setChecked(true);
    // The blanks around the word must be gone when it is stored: the query at the end looks for
    // exactly 'BRINDES'.
    tela.Edit_ObsNF->setText(tn("  BRINDES  "));
    // another workstation adds a store after the listing
    db->exec(tn("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem) values ('01', '0000007702', "
                "'00002', 'LOJA-041', '00041')"));
    mensagens.answerYes();
    // Fails after the Yes: the screen still counts 40, so the refusal can come from the server
    // alone.
    EXPECT_FALSE(tela.GerarNotaFiscal());
    // Asserted and not just expected, because at() below must not run past the end of a shorter
    // list.
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_TRUE(mensagens.texts().at(0).startsWith(tn("Deseja Gerar Nota Fiscal para as 40 Lojas com o CFOP nº 949 - ")));
    EXPECT_EQ(mensagens.texts().at(1), tn("A Loja LOJA-041 foi incluída na Campanha depois da consulta! Consulte a Campanha novamente."));
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_TRUE(tela.ClientDataSet_Lojas->active());   // nothing changes on the screen
    // The refusal concerns one store, yet none of the other 40 gets an invoice: the generation is
    // all or nothing.
    EXPECT_EQ(v(tn("Select Count(*) from NOTAFISCALDESAIDA where CodigoDaCampanhaVRK='0000007702'")), tn("0"));

    // With the extra store gone the campaign matches the old listing again, so the next press
    // succeeds without a new search.
    db->exec(tn("Delete from CampanhaDestino where CnpjDestinatario='LOJA-041'"));
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_TRUE(tela.GerarNotaFiscal());
    // The CFOP and the remark survived the refusal on the screen, and the trimmed remark reached
    // all 40 invoices.
    EXPECT_EQ(v(tn("Select Count(*) from NOTAFISCALDESAIDA where CodigoDaCampanhaVRK='0000007702' and Observacao='BRINDES'")), tn("40"));
}

// Campaign 0000000001 is led through its states by direct updates: not released, loose, released
// with material received, released with zeros, and at last open again. The order matters, since
// each update starts from what the former one left.
TEST_F(TelasDasNotasDaCampanha, reOpeningRefusesItsSearchesListsTheReceivedMaterialsAndOpensInFourSteps)
{
    sales::TForm_AbrirCampanha tela(comercial());
    tela.show();
    // Runs one full search and returns the messages of that search alone, as it clears the sink
    // first.
    const auto consulta = [&](const char *numero) {
        mensagens.clear();
        tela.Edit_CodigoDaCampanha->setText(tn(numero));
        tela.CampanhaSaiu();
        tela.Consultar();
        return mensagens.texts();
    };
    EXPECT_EQ(consulta("9999"), QStringList{tn("Campanha não Localizada!")});
    EXPECT_EQ(consulta("1"), QStringList{tn("Campanha ainda não esta Liberada para Entrada de Estoque!")});
    // The campaign is still not released here, yet the answer changes to the loose one, so that
    // check comes before the release check.
    db->exec(tn("Update CampanhaVRK set Avulso='SIM' where CodigoDaCampanha='0000000001'"));
    EXPECT_EQ(consulta("1"), QStringList{tn("Esta Campanha é Avulsa e não Existe Entrada de Material!")});
    // A refused search leaves nothing to open.
    EXPECT_FALSE(tela.Button_Abrir->isEnabled());

    db->exec(tn("Update CampanhaVRK set Avulso='NAO', CampanhaLiberada='SIM' where CodigoDaCampanha='0000000001'"));
    // One product with 3 received and one with 0: a single quantity above zero is enough to block
    // the opening later, although the search lists both.
    db->exec(tn("Insert into CampanhaProdutosRecebido (Filial, CodigoDaCampanha, CodigoDoProduto, QuantidadeRecebida, Saldo) values "
                "('01', '0000000001', '009701', 3, 0), ('01', '0000000001', '009702', 0, 0)"));
    EXPECT_EQ(consulta("1"), QStringList{});
    ASSERT_EQ(tela.ClientDataSet_Recebidos->recordCount(), 2);
    EXPECT_TRUE(tela.Button_Abrir->isEnabled());
    // The rows inserted above hold product codes and quantities but no name, so the description is
    // looked up by the search.
    EXPECT_EQ(tela.ClientDataSet_Recebidos->fieldByName(tn("DescricaoDoProduto"))->asString().trimmed(), tn("CANETA PROMOCIONAL NATAL"));

    // No to the question; then the received quantity refuses it; then zeros open it
    mensagens.clear();
    mensagens.answerNo();
    EXPECT_FALSE(tela.Abrir());
    EXPECT_EQ(mensagens.texts(), QStringList{tn("Deseja Abrir esta Campanha para Alteração?")});
    mensagens.clear();
    mensagens.answerYes();
    // The received quantity does not hide the campaign from the search; it is refused after the
    // Yes, as the second message.
    EXPECT_FALSE(tela.Abrir());
    EXPECT_EQ(mensagens.texts().value(1), tn("Não é mais possível alterar esta Campanha, \rMotivo -> Já foi Efetuado recebimento de Material...!"));
    // The rows stay and just their quantities become zero, so it is the quantity that blocks the
    // opening and not the presence of a row.
    db->exec(tn("Update CampanhaProdutosRecebido set QuantidadeRecebida=0"));
    mensagens.clear();
    mensagens.answerYes();
    // Works from the earlier listing, without a new search, as the quantities are judged anew at
    // the press.
    EXPECT_TRUE(tela.Abrir());
    EXPECT_EQ(mensagens.texts().value(1), tn("A Campanha foi Aberta para alteração com Sucesso!"));
    EXPECT_FALSE(tela.Button_Abrir->isEnabled());
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_EQ(v(tn("Select CampanhaLiberada from CampanhaVRK where CodigoDaCampanha='0000000001'")), tn("NAO"));
    // the list still shows it: a second press finds it open
    mensagens.clear();
    // The method is called directly, so the disabled button does not stop it. No answer is
    // prepared either: the refusal comes without the question.
    EXPECT_FALSE(tela.Abrir());
    EXPECT_EQ(mensagens.texts(), QStringList{tn("Campanha já esta Liberada!")});
}

// This screen has no search step: one press checks the number, the invoice flag and the printed
// invoices, then asks, then undoes.
TEST_F(TelasDasNotasDaCampanha, reActivationShapesTheNumberWhenPressedRefusesAndAsksBeforeUndoing)
{
    sales::TForm_ReAtivarCampanha tela(comercial());
    tela.show();
    // Leaves out the field's exit handler on purpose, so the shaping of the number has to happen
    // inside ReAtivar. With sim false no Yes is prepared, which suits the refusals that come
    // before the question.
    const auto reativa = [&](const char *numero, bool sim = false) {
        mensagens.clear();
        if (sim)
            mensagens.answerYes();
        tela.Edit_CodigoDaCampanha->setText(tn(numero));
        const bool ok = tela.ReAtivar();
        return std::pair<bool, QStringList>{ok, mensagens.texts()};
    };
    // Two messages: the complaint about the digits does not end the press, which goes on to look
    // the text up and finds no campaign.
    EXPECT_EQ(reativa("1A"), (std::pair<bool, QStringList>{false, {tn("Utilize apenas números para este campo."), tn("Campanha não Cadastrada!")}}));
    EXPECT_EQ(reativa("1"),
              (std::pair<bool, QStringList>{false, {tn("Não é possível re-ativar esta campanha, pois ainda não foi gerado Nota Fiscal!")}}));
    // The number was padded by the press itself, and it stays in the field after a refusal.
    EXPECT_EQ(tela.Edit_CodigoDaCampanha->text(), tn("0000000001"));

    // Sets the flag by hand in place of a real generation; the next statement ties two existing
    // invoices to the campaign as printed ones.
    db->exec(tn("Update CampanhaVRK set NFGerada='SIM' where CodigoDaCampanha='0000000001'"));
    db->exec(tn("Update NOTAFISCALDESAIDA set Situacao='NOTA FISCAL IMPRESSA', FilialVRK='01', CodigoDaCampanhaVRK='0000000001' where "
                "FilialLancamento='01' and Controle in ('000000990501', '000000990502')"));
    // The 2 counts the invoices just marked as printed. The refusal comes alone, before any
    // question.
    EXPECT_EQ(reativa("1"), (std::pair<bool, QStringList>{false, {tn("Já foi impresso 2 Nota(s) Fiscal(is). Não é mais possível Re-Ativar a "
                                                                      "Campanha sem o devido Cancelamento das Notas que já foram Impressas!")}}));
    // Only the situation changes. Both invoices still belong to the campaign, so the re-activation
    // has something to undo.
    db->exec(tn("Update NOTAFISCALDESAIDA set Situacao='AGUARDANDO IMPRESSAO' where FilialLancamento='01' and Controle in ('000000990501', "
                "'000000990502')"));
    const QString descricao = v(tn("Select DescricaoDaCampanha from CampanhaVRK where CodigoDaCampanha='0000000001'"));
    const auto r = reativa("1", true);
    EXPECT_TRUE(r.first);
    // The question carries the padded number and the description joined by a hyphen, then a
    // question mark; the success text follows the Yes.
    EXPECT_EQ(r.second, (QStringList{tn("Re-Ativa a Campanha nº 0000000001-") + descricao + u'?',
                                     tn("Campanha Re-Ativada com Sucesso, favor gerar as notas!")}));
    // Emptied on success, unlike after the refusals above.
    EXPECT_TRUE(tela.Edit_CodigoDaCampanha->text().isEmpty());
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_EQ(nfGerada(), tn("NAO"));
    // No invoice points to the campaign any longer. The count alone does not tell whether the rows
    // were deleted or just detached.
    EXPECT_EQ(notas(), 0);
}

// The result of a join depends on which brand is current on the screen, so the same numbers are
// tried from the first brand and from the second.
TEST_F(TelasDasNotasDaCampanha, groupingComparesTheFirstStoresBrandRefusesTheShownNumberAndJoinsAfterTheQuestion)
{
    // the demo campaign with a second brand's store, and a campaign of its first brand to join
    db->exec(tn("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira, Descricao) values ('01', '0000000001', '00002', "
                "'SUPERBOM')"));
    db->exec(tn("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem, Fantasia) values ('01', "
                "'0000000001', '00002', '52.333.444/0001-42', '00003', 'SUPERBOM CAMBUI')"));
    // The same number is created in two branches, so that the end can show the join removing it in
    // branch 01 and leaving branch 02 alone.
    for (const char *filial : {"01", "02"}) {
        const data::Params k{data::Param{tn("F"), tn(filial)}};
        db->exec(tn("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, NFGerada, CampanhaLiberada) values (:F, '0000007710', "
                    "'REFORCO DE NATAL', 'NAO', 'NAO')"), k);
        db->exec(tn("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira) values (:F, '0000007710', '00001')"), k);
        db->exec(tn("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem) values (:F, '0000007710', "
                    "'00001', '73.444.555/0001-04', '00001')"), k);
        // Ten units of a product that the demo campaign already has for the same store, so the
        // join has to merge two lines.
        db->exec(tn("Insert into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, "
                    "Quantidade) values (:F, '0000007710', '00001', '73.444.555/0001-04', '0001', '009701', 10)"), k);
    }
    sales::TForm_AgrupamentoDeCampanha tela(comercial());
    tela.show();
    tela.Edit_CodigoDaCampanha->setText(tn("9999"));
    tela.CampanhaSaiu();
    tela.Consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{tn("Não há dados para a Descrição de Campanha Informada!")});

    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(tn("1"));
    tela.CampanhaSaiu();
    tela.Consultar();
    ASSERT_EQ(mensagens.texts(), QStringList{});
    EXPECT_EQ(tela.Label_Campanha->text(), tn("0000000001 - CAMPANHA DE NATAL"));
    // The campaign has three stores by now, but the list holds the two of the current brand.
    EXPECT_EQ(tela.ClientDataSet_CampanhaDestino->recordCount(), 2);
    EXPECT_EQ(tela.ClientDataSet_CampanhaDestino->fieldByName(tn("Ordem"))->asString().trimmed(), tn("00001"));

    // The && matters: when the exit handler refuses the text, Adcionar is not reached, so "1X"
    // yields one message here.
    const auto adiciona = [&](const char *numero, bool sim = false) {
        mensagens.clear();
        if (sim)
            mensagens.answerYes();
        tela.Edit_AdicionarCampanha->setText(tn(numero));
        const bool ok = tela.AdicionarSaiu() && tela.Adcionar();
        return std::pair<bool, QStringList>{ok, mensagens.texts()};
    };
    using R = std::pair<bool, QStringList>;
    // the shown campaign's own number: its first store is of the current store's brand ...
    EXPECT_EQ(adiciona("1"), (R{false, {tn("Códigto da Campanha origem é igual ao Código da Campanha Destino!")}}));
    EXPECT_EQ(adiciona("7711"), (R{false, {tn("Campanha não Cadastrada!")}}));
    EXPECT_EQ(adiciona("1X"), (R{false, {tn("Utilize apenas números para este Campo!")}}));
    // ... and of another one once the second brand's store is current
    tela.ClientDataSet_CampanhaBandeira->last();
    // Moving to the last brand has brought its own store into the list. Asserted, because the next
    // two refusals mean nothing unless this store is current.
    ASSERT_EQ(tela.ClientDataSet_CampanhaDestino->fieldByName(tn("CnpjDestinatario"))->asString().trimmed(), tn("52.333.444/0001-42"));
    // The campaign's own number now fails on the brand and not on being the same campaign, so the
    // brand is compared first.
    EXPECT_EQ(adiciona("1"), (R{false, {tn("A Bandeira desta Campanha é diferente da Campanha Destino!")}}));
    EXPECT_EQ(adiciona("7710"), (R{false, {tn("A Bandeira desta Campanha é diferente da Campanha Destino!")}}));
    // Back to brand 00001, the one of campaign 0000007710, so that the join can get as far as its
    // question.
    tela.ClientDataSet_CampanhaBandeira->first();
    // No sends nothing; Yes joins it
    EXPECT_EQ(adiciona("7710"), (R{false, {tn("Confirma a inclusão da Campanha 0000007710-REFORCO DE NATAL")}}));
    // No answer had been prepared for that question and it counted as a No; the campaign is still
    // there.
    EXPECT_EQ(v(tn("Select Count(*) from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000007710'")), tn("1"));
    EXPECT_EQ(adiciona("7710", true),
              (R{true, {tn("Confirma a inclusão da Campanha 0000007710-REFORCO DE NATAL"), tn("Campanha Agrupada com Sucesso!")}}));
    EXPECT_TRUE(tela.Edit_AdicionarCampanha->text().isEmpty());
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_EQ(v(tn("Select Count(*) from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000007710'")), tn("0"));
    EXPECT_EQ(v(tn("Select Count(*) from CampanhaVRK where Filial='02' and CodigoDaCampanha='0000007710'")), tn("1"));
    // The line is not replaced or doubled: the 10 of the joined campaign are added to what the
    // store already had, which gives 110.
    EXPECT_EQ(v(tn("Select Quantidade from CampanhaProdutos where Filial='01' and CodigoDaCampanha='0000000001' and "
                   "CnpjDestinatario='73.444.555/0001-04' and CodigoDoProduto='009701'")),
              tn("110"));
    // refused by the server now: the joined campaign is gone
    EXPECT_EQ(adiciona("7710"), (R{false, {tn("Campanha não Cadastrada!")}}));
}

// The cases share one campaign and their updates add up: the loose case runs on a campaign that is
// also released. Reordering the table would change what it tests.
TEST_F(TelasDasNotasDaCampanha, theBalanceFollowUpListsTheMaterialsWithTheNoteOnlyWhileTheCampaignIsOpen)
{
    sales::TForm_Entrada tela(comercial());
    tela.show();
    // preparo is the statement run before the search, linhas the number of rows expected and nota
    // whether both remark labels show.
    struct Caso {
        const char *nome, *preparo, *numero;
        QStringList mensagens;
        int linhas;
        bool nota;
    };
    // "Select 1" changes nothing and fills the place where a case needs no preparation.
    const Caso casos[] = {
        {"unknown", "Select 1", "9999", {tn("Campanha não Localizada!")}, 0, false},
        {"open", "Select 1", "1", {}, 3, true},
        {"released", "Update CampanhaVRK set CampanhaLiberada='SIM' where CodigoDaCampanha='0000000001'", "1", {}, 3, false},
        {"loose", "Update CampanhaVRK set Avulso='SIM' where CodigoDaCampanha='0000000001'", "1",
         {tn("Esta Campanha é Avulsa e não Existe Entrada de Material!")}, 0, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        db->exec(QLatin1String(k.preparo));
        mensagens.clear();
        tela.Edit_CodigoDaCampanha->setText(tn(k.numero));
        ASSERT_TRUE(tela.CampanhaSaiu());
        tela.Consultar();
        EXPECT_EQ(mensagens.texts(), k.mensagens);
        // A refused search leaves the dataset closed, and that is counted as 0 rows without asking
        // a closed dataset for its count.
        EXPECT_EQ(tela.ClientDataSet_Saldos->active() ? tela.ClientDataSet_Saldos->recordCount() : 0, k.linhas);
        // isVisible() is true only while the window itself is shown, so this check needs the
        // show() at the top.
        EXPECT_EQ(tela.Label_Obs1->isVisible(), k.nota);
        EXPECT_EQ(tela.Label_Obs2->isVisible(), k.nota);
    }
    // the quantity in the protocols against the balance, per material
    db->exec(tn("Update CampanhaVRK set Avulso='NAO' where CodigoDaCampanha='0000000001'"));
    // Searches again with the number left in the field. The campaign is still released, which does
    // not keep the materials from being listed.
    tela.Consultar();
    ClientDataSet *ds = tela.ClientDataSet_Saldos;
    QStringList linhas;
    for (ds->first(); !ds->eof(); ds->next())
        linhas << ds->fieldByName(tn("CodigoDoProduto"))->asString().trimmed() + u' ' +
                      QString::number(ds->fieldByName(tn("QuantidadeSaida"))->asFloat()) + u' ' + QString::number(ds->fieldByName(tn("Saldo"))->asFloat());
    // Reads as product, quantity gone out, balance: 009701 has 250 out against a balance of 1200.
    // Comparing the joined list also fixes the order of the rows.
    EXPECT_EQ(linhas, (QStringList{tn("009701 250 1200"), tn("009702 12 300"), tn("009703 20 800")}));
    EXPECT_EQ(tela.Label_Campanha->text(), tn("0000000001 - CAMPANHA DE NATAL"));
}

} // namespace
