// The rule framework, the fix-up rules and the rules controller over a layout 3.10 document
// filled through the layout datasets.
#include "fiscaldocs/nfe/rules/ControladorRegrasNFe.h"
#include "fiscaldocs/nfe/tests/NFe310DeTeste.h"

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cv::fiscal::nfe;

namespace {

// CV_NFE_TEMPLATES must be a string literal, since it is joined to the path at compile time. The
// dictionary of folder vm50a defines the field ids used below and has to fit the schema package
// that the fixture selects.
const QString kDicionarioDasRegras = QStringLiteral(CV_NFE_TEMPLATES "/vm50a/Conversor/NFeDataSets.xml");

// A rule of the catalogue's shape whose test the case gives.
class RegraDeTeste : public TfdNFeRule
{
public:
    // `passa` answers true when the document is acceptable; false makes Validar reject.
    RegraDeTeste(const QString &name, const QString &mensagem, const QString &codigo, const QString &campo,
                 std::function<bool(RegraDeTeste &)> passa)
        : TfdNFeRule(name, mensagem, codigo, campo), m_passa(std::move(passa))
    {
    }
    // The base check comes first because it raises when no dataset was given. `leituras` therefore
    // counts the runs that got as far as the case's own test, and stays 0 for a rule without a
    // dataset.
    void Validar() override
    {
        TfdNFeRule::Validar();
        ++leituras;
        if (!m_passa(*this))
            Rejeitar();
    }
    // Lets the lambda of a case read a field through the rule itself, by the same path that a rule
    // of the catalogue uses.
    QString ler(const QString &id) const { return campo(id); }
    int leituras = 0;

private:
    std::function<bool(RegraDeTeste &)> m_passa;
};

// An item rule with fixed registration arguments. The walk over the items belongs to the base
// class; ValidarItem gives the verdict on the current one, and false ends in the rejection of GI01
// with code 1.
class ItemDeTeste : public TfdNFeTemplateItem
{
public:
    ItemDeTeste(std::function<bool(ItemDeTeste &)> passa)
        : TfdNFeTemplateItem(QStringLiteral("GI01"), QStringLiteral("Rejeição: item"), QStringLiteral("1"), QStringLiteral("CFOP_I08")),
          m_passa(std::move(passa))
    {
    }
    bool ValidarItem() override
    {
        ++chamadas;
        return m_passa(*this);
    }
    QString cfop() const { return campoDe(Produto, QStringLiteral("CFOP_I08")); }
    // Moves through the same H records that the base class is walking. The predicate answers false
    // throughout, so no record ends the search early.
    void percorrerItens() const { algumRegistro(QStringLiteral("H"), [](TXmlDataSetNFe &) { return false; }); }
    int chamadas = 0;

private:
    std::function<bool(ItemDeTeste &)> m_passa;
};

// Returns the message of an EfdException or of a class derived from it, and the text "no
// exception" when `f` returns normally, which keeps a clean run apart from an exception with an
// empty message. Exceptions of other types pass through to the test.
QString mensagemDaRegra(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EfdException &e) {
        return e.message();
    }
    return QStringLiteral("no exception");
}

// Holds one dataset tree for layout 3.10. preencher() starts a new document in it, so a test can
// go through many documents with the same object.
class RegrasNFeTest : public ::testing::Test
{
protected:
    RegrasNFeTest()
    {
        // Package and dictionary belong together: the package selects the list of rules, the
        // dictionary the fields that those rules look up.
        c.SetVersaoEsquema(TVersaoEsquema::pl_008f);
        c.SetXMLDicionario(kDicionarioDasRegras);
    }
    // The header and `itens` items, left unsaved (as the fix-ups find them).
    void preencher(int itens, const cv::test::Valores &mudancas = {})
    {
        // The changes come after the header values and so win over them, but they come before the
        // items. A change to an item field cannot be passed here; base() in the derived fixture
        // applies its changes once the items exist.
        c.Incluir();
        cv::test::por(c, cv::test::kCabecalho);
        cv::test::por(c, mudancas);
        for (int n = 1; n <= itens; ++n) {
            c.IncluirItem();
            cv::test::por(c, cv::test::produto(n));
            cv::test::por(c, cv::test::kIcms00);
            cv::test::por(c, cv::test::kPisCofins);
            // Makes the second item differ, 5102 against 6102, so that a test can tell which items
            // a rule has visited.
            if (n == 2)
                cv::test::por(c, "CFOP_I08", QStringLiteral("5102"));
            // Saves the item alone; the document stays open.
            c.SalvarItem();
        }
    }
    QString valor(const char *id) { return c.Campo(id)->field()->asString(); }
    // Declared before `c`, so it is constructed first and destroyed last: the datasets live
    // entirely within the temporary home.
    cv::test::TemporaryHome m_home;
    TfdNFeDataSets c;
};

// Pins the text that a rejection is built from: rule name in brackets, code, registered message,
// an added full stop, a line break and the field name.
TEST_F(RegrasNFeTest, ARejectionNamesRuleCodeMessageAndField)
{
    preencher(0);
    RegraDeTeste ga03(QStringLiteral("GA03"), QStringLiteral("Rejeição: Chave de Acesso difere da cadastrada"), QStringLiteral("502"),
                      QStringLiteral("ID_A03"), [](RegraDeTeste &) { return false; });
    ga03.SetDataSet(&c.documento());
    EXPECT_EQ(mensagemDaRegra([&] { ga03.Validar(); }),
              QStringLiteral(u"[GA03]: 502 - Rejeição: Chave de Acesso difere da cadastrada.\r\nVerifique o Campo: ID_A03"));
    // mensagemDaRegra catches the wider EfdException, so the exact type needs a check of its own.
    // falha() further down depends on this type to tell a rejection from other failures.
    EXPECT_THROW(ga03.Validar(), EfdNFeRuleException);

    // A message with its own full stop shows two.
    RegraDeTeste gb13(QStringLiteral("GB13"), QStringLiteral("Rejeição: Duplicidade."), QStringLiteral("999"),
                      QStringLiteral("refNFe_BA02"), [](RegraDeTeste &) { return false; });
    gb13.SetDataSet(&c.documento());
    EXPECT_TRUE(mensagemDaRegra([&] { gb13.Validar(); }).contains(QStringLiteral("Duplicidade..\r\n")));

    // Without its dataset a rule reads nothing.
    RegraDeTeste sem(QStringLiteral("GA03"), {}, {}, {}, [](RegraDeTeste &r) { return !r.ler(QStringLiteral("nNF_B08")).isEmpty(); });
    // The lambda would have read a field; the message shows that the check for the dataset stopped
    // the rule before that.
    EXPECT_EQ(mensagemDaRegra([&] { sem.Validar(); }), QStringLiteral(u"DataSet não configurado para validação da NFe."));
    EXPECT_EQ(sem.leituras, 0);
    EXPECT_TRUE(sem.Enabled);
    EXPECT_EQ(sem.VersaoManual, TVersaoManual::vm50);

    // A rule reads the current record's text.
    RegraDeTeste passa(QStringLiteral("GB07"), {}, {}, {}, [](RegraDeTeste &r) { return r.ler(QStringLiteral("nnf_b08")) == "123"; });
    // The id is given in lower case and still finds nNF_B08, so the lookup of fields ignores case.
    passa.SetDataSet(&c.documento());
    EXPECT_NO_THROW(passa.Validar());
}

// Empty text counts as zero, which lets rules add up optional fields without testing for them.
// Text that is not wholly a number raises, the decimal comma included, instead of being cut down
// to its leading digits.
TEST_F(RegrasNFeTest, NumbersAreReadWithTheDecimalPoint)
{
    EXPECT_EQ(TfdNFeRule::ValorDoTexto({}), 0.0);
    EXPECT_EQ(TfdNFeRule::ValorDoTexto(QStringLiteral("12.50")), 12.5);
    EXPECT_EQ(TfdNFeRule::ValorDoTexto(QStringLiteral("-0.01")), -0.01);
    EXPECT_THROW(TfdNFeRule::ValorDoTexto(QStringLiteral("abc")), std::invalid_argument);
    EXPECT_THROW(TfdNFeRule::ValorDoTexto(QStringLiteral("12,50")), std::invalid_argument);
}

TEST_F(RegrasNFeTest, AnItemRuleWalksTheItemsWithTheirProducts)
{
    preencher(0);
    // The verdict is false, so a single call would reject; passing shows that ValidarItem is not
    // called for a document without items.
    ItemDeTeste vazio([](ItemDeTeste &) { return false; });
    vazio.SetDataSet(&c.documento());
    EXPECT_NO_THROW(vazio.Validar());   // no item, nothing to fail
    EXPECT_EQ(vazio.chamadas, 0);

    // The three items carry CFOP 6102, 5102 and 6102. The rule accepts the first and fails on the
    // second, so the third one is not looked at.
    preencher(3);
    QStringList vistos;
    ItemDeTeste interestadual([&](ItemDeTeste &r) {
        vistos << r.cfop();
        return r.cfop().startsWith(QLatin1Char('6'));
    });
    interestadual.SetDataSet(&c.documento());
    EXPECT_EQ(mensagemDaRegra([&] { interestadual.Validar(); }),
              QStringLiteral(u"[GI01]: 1 - Rejeição: item.\r\nVerifique o Campo: CFOP_I08"));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("6102"), QStringLiteral("5102")}));   // the first failing item ends it

    // A rule that walks H itself runs once.
    ItemDeTeste umaVez([](ItemDeTeste &r) {
        r.percorrerItens();
        return true;
    });
    umaVez.SetDataSet(&c.documento());
    EXPECT_NO_THROW(umaVez.Validar());
    // The document still has its three items. The inner walk uses up the position in H that the
    // outer loop steps through, so the outer loop finds nothing more after the first call.
    EXPECT_EQ(umaVez.chamadas, 1);
}

// Set 0 corrects fields instead of rejecting them. The table calls it directly and compares the
// fields; the last part goes through Salvar and looks at the XML.
TEST_F(RegrasNFeTest, TheFixUpsChangeTheDocumentBeforeItIsWritten)
{
    struct Caso
    {
        const char *nome;
        cv::test::Valores mudancas;
        cv::test::Valores esperados;
    };
    // The text "NULL" in a CNPJ or CPF field marks the value as absent, and it is recognised in
    // lower case as well: "null" as CPF does not displace the CNPJ. The state "EX" is compared
    // exactly, so "ex" leaves the recipient's CNPJ alone.
    const Caso casos[] = {
        {"cNF 0 takes nNF", {{"cNF_B03", "0"}}, {{"cNF_B03", "123"}}},
        {"cNF empty takes nNF", {{"cNF_B03", ""}}, {{"cNF_B03", "123"}}},
        {"cNF kept", {{"cNF_B03", "1234"}}, {{"cNF_B03", "1234"}}},
        {"verProc empty", {{"verProc_B27", ""}}, {{"verProc_B27", "1.0"}}},
        {"verProc kept", {}, {{"verProc_B27", "Carrovelox 3.0"}}},
        {"abroad", {{"UF_E12", "EX"}}, {{"CNPJ_E02", ""}, {"CPF_E03", "NULL"}}},
        {"ex in lower case", {{"UF_E12", "ex"}}, {{"CNPJ_E02", "11222333000181"}, {"CPF_E03", ""}}},
        {"a CPF drops the CNPJ", {{"CPF_E03", "12345678909"}}, {{"CNPJ_E02", "NULL"}, {"CPF_E03", "12345678909"}}},
        {"a null CPF keeps it", {{"CPF_E03", "null"}}, {{"CNPJ_E02", "11222333000181"}}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        preencher(1, k.mudancas);
        // Set 0 works on the open document, so the corrected values can be read from the fields at
        // once.
        ExecutarRegras(c, 0);
        for (const auto &[id, v] : k.esperados)
            EXPECT_EQ(valor(id), v) << id;
        // Closes the document before the next case starts one. The rules are not yet tied to
        // Salvar here, so this adds no second run of them.
        c.Salvar();
    }

    // Through Salvar, with the switch on: the XML is written after them.
    LigarRegras(c);
    // LigarRegras ties the rules to Salvar and this switch turns on the correcting set;
    // ValidaRegrasNegocio is the separate switch of the rejecting one.
    c.ValidaRegrasNegocioMorvo = true;
    preencher(1, {{"cNF_B03", "0"}, {"CPF_E03", "12345678909"}});
    c.Salvar();
    const QString xml = c.LoteNFe().last();
    // The field holds 123 after the correction; the writer pads it to eight digits.
    EXPECT_TRUE(xml.contains(QStringLiteral("<cNF>00000123</cNF>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<CPF>12345678909</CPF>")));
    // Searches for the recipient's CNPJ by value, because the issuer's CNPJ element is rightly
    // still in the XML.
    EXPECT_FALSE(xml.contains(QStringLiteral("<CNPJ>11222333000181</CNPJ>")));
}

// A rule is left out when its code occurs anywhere in ExcecoesDeRegras. The cases show Morvo3
// filling in cNF and Morvo4 filling in verProc, each controlled by its own code.
TEST_F(RegrasNFeTest, ExceptedRulesAreSkippedByCaseSensitiveSubstring)
{
    struct Caso
    {
        QString excecoes;
        bool cNFMudou, verProcMudou;
    };
    // The search is for the rule's code inside the text, not the reverse: "Morvo" does not contain
    // "Morvo3", so it excepts neither rule.
    const Caso casos[] = {
        {QStringLiteral("Morvo3"), false, true},
        {QStringLiteral("Morvo3;Morvo4"), false, false},
        {QStringLiteral("morvo3 MORVO4"), true, true},
        {QStringLiteral("Morvo"), true, true},   // the whole code must occur
        {{}, true, true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.excecoes.toStdString());
        // Both fields need correcting, so an unchanged field can only mean that its rule was
        // skipped.
        preencher(1, {{"cNF_B03", "0"}, {"verProc_B27", ""}});
        c.ExcecoesDeRegras = k.excecoes;
        ExecutarRegras(c, 0);
        EXPECT_EQ(valor("cNF_B03") == QLatin1String("123"), k.cNFMudou);
        EXPECT_EQ(valor("verProc_B27") == QLatin1String("1.0"), k.verProcMudou);
    }
}

// Freezes the size, the two ends and chosen rows of the lists. Adding, removing or moving a
// registration has to be matched here, and in the lists of codes further down where the rule is
// named there.
TEST_F(RegrasNFeTest, TheThreeListsInTheManualsOrder)
{
    struct Caso
    {
        TVersaoEsquema esquema;
        int tamanho;
        QString primeiro, ultimo;
    };
    // Packages of the same manual share a size: pl_006e and pl_006j have 91 rows, pl_008a and
    // pl_008f have 158.
    const Caso casos[] = {
        {TVersaoEsquema::pl_006e, 91, QStringLiteral("GA03"), QStringLiteral("GI05.3")},
        {TVersaoEsquema::pl_006j, 91, QStringLiteral("GA03"), QStringLiteral("GI05.3")},
        {TVersaoEsquema::pl_006m, 102, QStringLiteral("GA03"), QStringLiteral("GW16b")},
        {TVersaoEsquema::pl_008a, 158, QStringLiteral("GA03"), QStringLiteral("GW16")},
        {TVersaoEsquema::pl_008f, 158, QStringLiteral("GA03"), QStringLiteral("GW16")},
    };
    for (const Caso &k : casos) {
        const auto lista = TfdControllerRulesNFe::Lista(k.esquema);
        // ASSERT rather than EXPECT, since first() and last() below need a list that is not empty.
        ASSERT_EQ(lista.size(), k.tamanho);
        EXPECT_EQ(lista.first().Name, k.primeiro);
        EXPECT_EQ(lista.last().Name, k.ultimo);
    }
    EXPECT_TRUE(TfdControllerRulesNFe::Lista(TVersaoEsquema::pl_005c).isEmpty());

    // Returns the row of that code; `ocorrencia` counts from 0 because a code may be registered
    // twice. The decrement sits behind the name test, so other rows do not use it up. For GW16
    // with 1, the first match turns 1 into 0 and the second is returned. An unknown code gives a
    // default record, which then fails the comparisons.
    auto registro = [](TVersaoEsquema esquema, const QString &nome, int ocorrencia = 0) {
        for (const TfdRegistroRegraNFe &r : TfdControllerRulesNFe::Lista(esquema))
            if (r.Name == nome && ocorrencia-- == 0)
                return r;
        return TfdRegistroRegraNFe{};
    };
    struct Classe
    {
        TVersaoEsquema esquema;
        QString nome;
        int ocorrencia;
        QString classe;
        TVersaoManual manual;
    };
    // The same code can stand for another class in the next package: GN16 is TfdNFeGN16_NT006_2013
    // in pl_006s and TfdNFeGN16_NT005_2012 in pl_006t. The manual belongs to the row and not to
    // the list, as GI08.8 with vm50 in the list of pl_008a shows. Class names are lookup keys and
    // must match letter for letter.
    const Classe classes[] = {
        {TVersaoEsquema::pl_006e, QStringLiteral("GB09.1"), 0, QStringLiteral("TfdNFeGB09"), TVersaoManual::vm40},
        {TVersaoEsquema::pl_006e, QStringLiteral("GC02a.1"), 0, QStringLiteral("TfdNFeGC02_a1"), TVersaoManual::vm40},
        {TVersaoEsquema::pl_006e, QStringLiteral("GB12.1"), 0, QStringLiteral("TfdNFeGB12_1"), TVersaoManual::vm40},
        {TVersaoEsquema::pl_006m, QStringLiteral("GW03"), 0, QStringLiteral("TfdNFeGW03_NT003_2012"), TVersaoManual::vm50},
        {TVersaoEsquema::pl_006m, QStringLiteral("GN28.1"), 0, QStringLiteral("TfdNFeGN28_1_NT003_2012"), TVersaoManual::vm50},
        {TVersaoEsquema::pl_006m, QStringLiteral("GB25.3"), 0, QStringLiteral("TfdNFeGB25_3_NT003_2013"), TVersaoManual::vm50},
        {TVersaoEsquema::pl_006s, QStringLiteral("GN16"), 0, QStringLiteral("TfdNFeGN16_NT006_2013"), TVersaoManual::vm50},
        {TVersaoEsquema::pl_006t, QStringLiteral("GN16"), 0, QStringLiteral("TfdNFeGN16_NT005_2012"), TVersaoManual::vm50},
        {TVersaoEsquema::pl_008a, QStringLiteral("GI08.20"), 0, QStringLiteral("TfdNFeGI08_120_NT005_2013"), TVersaoManual::vm50a},
        {TVersaoEsquema::pl_008a, QStringLiteral("GI08.8"), 0, QStringLiteral("TfdNFeGI08_8_NT005_2013"), TVersaoManual::vm50},
        {TVersaoEsquema::pl_008a, QStringLiteral("GW16"), 0, QStringLiteral("TfdNFeGW16_NT003_2012"), TVersaoManual::vm50},
        {TVersaoEsquema::pl_008a, QStringLiteral("GW16"), 1, QStringLiteral("TfdNFeGW16_NT005_2013"), TVersaoManual::vm50},
        {TVersaoEsquema::pl_008a, QStringLiteral("GW04.a"), 0, QStringLiteral("TfdNFeGW04a"), TVersaoManual::vm50a},
        {TVersaoEsquema::pl_008a, QStringLiteral("GN28_2"), 0, QStringLiteral("TfdNFeGN28_2_NT005_2013"), TVersaoManual::vm50a},
        {TVersaoEsquema::pl_008a, QStringLiteral("GW16b"), 0, QStringLiteral("TfdNFeGW16b_NT003_2013"), TVersaoManual::vm50a},
        {TVersaoEsquema::pl_008a, QStringLiteral("GI23d.1"), 0, QStringLiteral("TfdNFeGI23d_1"), TVersaoManual::vm50a},
    };
    for (const Classe &k : classes) {
        SCOPED_TRACE(k.nome.toStdString());
        const TfdRegistroRegraNFe r = registro(k.esquema, k.nome, k.ocorrencia);
        EXPECT_EQ(r.Classe, k.classe);
        EXPECT_EQ(r.VersaoManual, k.manual);
    }
    // The arguments one class gets per list.
    EXPECT_EQ(registro(TVersaoEsquema::pl_006m, QStringLiteral("GB13")).FieldName, QStringLiteral("refNFe_B13"));
    // One rule serves two layouts by taking the field name from its registration: the referenced
    // key is refNFe_B13 in one list and refNFe_BA02 in the other.
    EXPECT_EQ(registro(TVersaoEsquema::pl_008a, QStringLiteral("GB13")).FieldName, QStringLiteral("refNFe_BA02"));
    EXPECT_EQ(registro(TVersaoEsquema::pl_006e, QStringLiteral("GN12")).FieldName, QStringLiteral("CST_N12"));
    EXPECT_EQ(registro(TVersaoEsquema::pl_008a, QStringLiteral("GN12")).FieldName, QStringLiteral("CST_N12 ou CSOSN_N12a"));
    EXPECT_EQ(registro(TVersaoEsquema::pl_008a, QStringLiteral("GB09.1")).FieldName, QStringLiteral("dhEmi_B09"));
    EXPECT_EQ(registro(TVersaoEsquema::pl_006e, QStringLiteral("GB22.1")).Codigo, QStringLiteral("557"));
    const TfdRegistroRegraNFe gb221 = registro(TVersaoEsquema::pl_008a, QStringLiteral("GB22.1"));
    EXPECT_EQ(gb221.Codigo, QStringLiteral("711"));
    // The space at the end is part of the registered text and shows up before the added full stop
    // in the finished message.
    EXPECT_EQ(gb221.Mensagem, QStringLiteral(u"Rejeição: NF-e com contingência off-line "));
    EXPECT_EQ(registro(TVersaoEsquema::pl_008a, QStringLiteral("GI08.4")).Codigo, QStringLiteral("732"));
}

// Saving writes the XML first and judges it afterwards, so a rejected document is in the batch all
// the same. A caller that catches the rejection has to expect that entry.
TEST_F(RegrasNFeTest, TheRejectionSetRunsAfterTheXmlIsInTheBatch)
{
    LigarRegras(c);
    c.ValidaRegrasNegocio = true;
    // The header gets no Id_A03 here; base() in the next fixture is what supplies the key.
    preencher(1);
    // A document without its access key breaks a rule of the list: the first violation is
    // raised once the XML is in the batch.
    const QString mensagem = mensagemDaRegra([&] { c.Salvar(); });
    // Checks the shape of the message and not its code, since which rule fires first depends on
    // the order of the list.
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("[")) && mensagem.contains(QStringLiteral("\r\nVerifique o Campo: ")))
        << mensagem.toStdString();
    EXPECT_EQ(c.LoteNFe().size(), 1);
    // The datasets are back in Browse although Salvar raised: the save itself was completed, and a
    // new document can be started.
    EXPECT_EQ(c.State(), cv::data::DataSetState::Browse);

    // A package of manual 3.0 has no rejection rules; other sets register nothing.
    TfdControllerRulesNFe controlador;
    controlador.SetDataSet(&c.documento());
    controlador.SetVersaoEsquema(TVersaoEsquema::pl_005c);
    // The list for pl_005c is empty, so set 1 has nothing to run for it.
    EXPECT_NO_THROW(controlador.Executar(1));
    controlador.SetVersaoEsquema(TVersaoEsquema::pl_008a);
    EXPECT_NO_THROW(controlador.Executar(2));
}

}  // namespace

namespace {

// Ends in the check digit 4, which base() also puts into cDV_B23. The two must agree, or GA03
// rejects the base document.
const QString kChaveDasRegras = QStringLiteral("35140512345678000195550010000001231000045674");

// The rules of a list one by one over a layout 3.10 document of the manual 5.0a list, the
// present moment fixed at the emission.
class RegrasDaIdentificacaoTest : public RegrasNFeTest
{
protected:
    // The clock is shared by all rules and is read through the lambda when a rule asks for the
    // time, so a test may change m_agora after SetUp.
    void SetUp() override { TfdNFeRule::SetRelogio([this] { return m_agora; }); }
    // The lambda holds `this`. Left installed, it would refer to a destroyed fixture as soon as
    // the next test read the clock.
    void TearDown() override { TfdNFeRule::SetRelogio({}); }
    // Fills a one-item document that has its key, then applies the changes in order, so that a
    // later change to the same field wins. Unlike the changes of preencher(), these may concern
    // the item, which exists by then.
    void base(const cv::test::Valores &mudancas = {})
    {
        preencher(1, {{"Id_A03", "NFe" + kChaveDasRegras}, {"cDV_B23", "4"}});
        for (const auto &[nome, v] : mudancas) {
            const char *id = idDoDicionario(nome);
            // The items are saved already: their part goes back to edit.
            auto *p = static_cast<TXmlDataSetNFe *>(c.Campo(id)->owner());
            // Header parts are still open and take values as they are; a part already saved with
            // its item must return to edit first.
            if (p->state() == cv::data::DataSetState::Browse)
                p->edit();
            cv::test::por(c, id, v);
        }
    }
    // The id as the manual names it, or as an older dictionary of layout 3.10 does.
    const char *idDoDicionario(const char *id)
    {
        // Pairs of the newer id and the older one. Some names occur on both sides with different
        // meanings: CPF_F02 is the old name of CPF_F02a, while CNPJ_F02 was CNPJ_F01.
        static const std::pair<const char *, const char *> anteriores[] = {
            {"CNPJ_F02", "CNPJ_F01"}, {"CPF_F02a", "CPF_F02"}, {"CNPJ_G02", "CNPJ_G01"}, {"CPF_G02a", "CPF_G02"},
            {"nDraw_I51", "nDraw_DETEXPORT01"}, {"vBC_U02", "vBC_U01"}};
        for (const auto &[novo, antigo] : anteriores) {
            if (qstrcmp(id, novo) != 0)
                continue;
            // Campo raises for an id that the dictionary lacks, and that is used as the probe. The
            // pointer returned is either a literal from the table or the caller's own argument, so
            // nothing has to be freed.
            try {
                c.Campo(novo);
                return novo;
            } catch (const EfdException &) {
                return antigo;
            }
        }
        return id;
    }
    void referencia(const cv::test::Valores &valores)
    {
        // Adds a new NREF record per call; calling it twice gives a document with two references.
        c.documento().IncluirParte(QStringLiteral("NREF"));
        cv::test::por(c, valores);
    }
    // The registration of that code in the list (its n-th), run alone: its message, or empty.
    QString falha(const QString &nome, TVersaoEsquema esquema = TVersaoEsquema::pl_008f, int enesima = 1)
    {
        // Uses the row's own arguments, as the controller's list holds them, but runs that rule
        // alone so that an earlier rule cannot hide its result.
        for (const TfdRegistroRegraNFe &r : TfdControllerRulesNFe::Lista(esquema)) {
            // Counts down on rows with a matching name alone. With `enesima` 2, the first match
            // leaves 1 and is skipped, the second leaves 0 and is run.
            if (r.Name != nome || --enesima > 0)
                continue;
            const TfdClasseDeRegraNFe *classe = ClasseDeRegraNFe(r.Classe);
            // A class absent from the catalogue is reported as text, so the comparison shows its
            // name instead of the test crashing on a null pointer.
            if (!classe)
                return QStringLiteral("(no class %1)").arg(r.Classe);
            auto regra = classe->Criar(r.Name, r.VersaoManual, r.Mensagem, r.Codigo, r.FieldName);
            regra->SetDataSet(&c.documento());
            try {
                // Nothing but a rejection is turned into a message. Conversion errors, malformed
                // keys and unknown fields leave through this call, and several tests below expect
                // them.
                regra->Validar();
            } catch (const EfdNFeRuleException &e) {
                return e.message();
            }
            // Empty text means that the rule passed.
            return {};
        }
        // Keeps a misspelt or unregistered code from looking like a pass.
        return QStringLiteral("(not in the list)");
    }
    static QString codigoDe(const QString &mensagem)
    {
        // Cuts out what stands between "]: " and " - ". In "[GA03]: 502 - ..." these are at 5 and
        // 11, so three characters from 8 give "502". Text without "]: " is returned unchanged. A
        // rule registered with an empty code gives empty text, just like a pass, so such rules
        // have to be compared by their whole message.
        const qsizetype i = mensagem.indexOf(QStringLiteral("]: "));
        return i < 0 ? mensagem : mensagem.mid(i + 3, mensagem.indexOf(QStringLiteral(" - ")) - i - 3);
    }
    // The offset is written out so that the moment does not depend on the time zone of the
    // machine.
    QDateTime m_agora = QDateTime::fromString(QStringLiteral("2014-05-20T10:00:00-03:00"), Qt::ISODate);
};

// Codes as the list of pl_008f registers them. One that is not in that list makes falha() return a
// text, and the test on the base document fails.
const QStringList kIdentificacaoVm50a = {
    "GA03", "GB06", "GB06.1", "GB26.1", "GB07", "GB10.3", "GB12", "GB12.1", "GB13", "GB17", "GB20d", "GB20e", "GB20i",
    "GB21.2", "GB22", "GB22.1", "GB22.3", "GB23", "GB25", "GB25.1", "GB25.2", "GB25.3", "GB25.4", "GB25b", "GB25.7",
    "GB26", "GB28", "J02c", "GB09.1", "GB09.2"};

// Establishes the starting point of the mutation table: since the unchanged document passes, a
// code found there comes from the change. The rules run one after another on the same document.
TEST_F(RegrasDaIdentificacaoTest, TheBaseDocumentPassesEveryRuleOfTheGroup)
{
    base();
    for (const QString &nome : kIdentificacaoVm50a)
        EXPECT_EQ(falha(nome), QString()) << nome.toStdString();
    // Every class of the group's rows is in the catalogue.
    for (const char *classe : {"TfdNFeGB09", "TfdNFeGB10_2", "TfdNFeGB10a", "TfdNFeGB13a_NT003_2013", "TfdNFeGB13b_NT003_2013",
                               "TfdNFeGB20_NT003_2013", "TfdNFeGB20ha_NT003_2013", "TfdNFeGB20ia_NT003_2013",
                               "TfdNFeGB20m_NT003_2013", "TfdNFeGB25_3_NT003_2013", "TfdNFeJ02_c_NT003_2012"})
        EXPECT_NE(ClasseDeRegraNFe(QLatin1String(classe)), nullptr) << classe;
}

// Each row gives a rule, the changes to the base document, the code expected and the references to
// add. Rows that expect a pass mark the other side of a limit or a condition that exempts the
// document.
TEST_F(RegrasDaIdentificacaoTest, EachMutationFailsItsRuleWithItsCode)
{
    struct Caso
    {
        const char *regra;
        cv::test::Valores mudancas;
        QString codigo;   // empty: passes
        std::vector<cv::test::Valores> referencias = {};
    };
    // A key of another issuer, CNPJ 99999999000191, for the rule that compares the referenced
    // issuer with the document's own.
    const QString outraChave = QStringLiteral("35140599999999000191550010000001231000045670");
    // GA03 compares the fields with the key, GB23 checks the key's own digit. With cDV 5 and the
    // correct key, GA03 fails and GB23 passes; when key and field both end in 5, GB23 fails, as
    // the sum 557 leaves 7 and 11 less 7 is 4. GB07 bars the series 890 to 899, with 889 and 900
    // passing on either side. For GB12.1 the municipality 3304557 is valid, but its prefix 33 is
    // not the issuer's state 35.
    const Caso casos[] = {
        {"GA03", {{"cDV_B23", "5"}}, QStringLiteral("502")},
        {"GB23", {{"cDV_B23", "5"}}, {}},
        {"GB23", {{"Id_A03", "NFe35140512345678000195550010000001231000045675"}, {"cDV_B23", "5"}}, QStringLiteral("253")},
        {"GB06", {{"mod_B06", "65"}}, {}},
        {"GB06", {{"mod_B06", "57"}}, QStringLiteral("765")},
        {"GB06.1", {{"mod_B06", "65"}}, QStringLiteral("450")},
        {"GB07", {{"serie_B07", "890"}}, QStringLiteral("266")},
        {"GB07", {{"serie_B07", "899"}}, QStringLiteral("266")},
        {"GB07", {{"serie_B07", "889"}}, {}},
        {"GB07", {{"serie_B07", "900"}}, {}},
        {"GB12", {{"cMunFG_B12", "3550309"}}, QStringLiteral("270")},
        {"GB12.1", {{"cMunFG_B12", "3304557"}}, QStringLiteral("271")},
        {"GB21.2", {{"tpImp_B21", "4"}}, QStringLiteral("710")},
        {"GB22", {{"xJust_B29", "Falha de comunicacao com a SEFAZ"}}, QStringLiteral("556")},
        {"GB22.1", {{"tpEmis_B22", "9"}}, QStringLiteral("711")},
        {"GB22.3", {{"tpEmis_B22", "6"}}, QStringLiteral("570")},
        {"GB25", {{"finNFe_B25", "2"}}, QStringLiteral("254")},
        {"GB25.3", {{"finNFe_B25", "2"}}, QStringLiteral("254")},
        {"GB25", {{"finNFe_B25", "2"}}, {}, {{{"refNFe_BA02", kChaveDasRegras}}}},
        {"GB25.4", {{"finNFe_B25", "2"}}, {}, {{{"refNFe_BA02", kChaveDasRegras}}}},
        {"GB25.4", {{"finNFe_B25", "2"}}, QStringLiteral("255"), {{{"refNFe_BA02", kChaveDasRegras}}, {{"refNFe_BA02", outraChave}}}},
        {"GB25.2", {{"finNFe_B25", "2"}}, QStringLiteral("269"), {{{"refNFe_BA02", outraChave}}}},
        {"GB25.2", {{"finNFe_B25", "1"}}, {}, {{{"refNFe_BA02", outraChave}}}},
        {"GB13", {}, QStringLiteral("547"), {{{"refNFe_BA02", "35140512345678000195550010000001231000045675"}}}},
        {"GB13", {}, {}, {{{"refNFe_BA02", kChaveDasRegras}}}},
        {"GB17", {}, QStringLiteral("548"), {{{"CNPJ_BA06", "12345678000190"}}}},
        {"GB20e", {}, QStringLiteral("550"), {{{"CPF_BA14", "12345678900"}}}},
        {"GB25b", {{"indPres_B25b", "4"}}, QStringLiteral("794")},
        {"GB25.7", {{"finNFe_B25", "4"}}, QStringLiteral("321")},
        {"GB25.7", {{"finNFe_B25", "4"}, {"CFOP_I08", "5921"}}, {}},
        {"GB26", {{"procEmi_B26", "3"}}, {}},
        {"GB26", {{"procEmi_B26", "1"}}, QStringLiteral("451")},
        {"GB26", {{"procEmi_B26", "2"}}, QStringLiteral("451")},
        {"GB26", {{"procEmi_B26", ""}}, QStringLiteral("451")},
        {"GB26.1", {{"procEmi_B26", "1"}, {"tpEmis_B22", "2"}}, QStringLiteral("370")},
        {"GB10.3", {{"dhSaiEnt_B10", "2014-05-19T10:00:00-03:00"}}, QStringLiteral("506")},
        {"GB10.3", {{"dhSaiEnt_B10", "2014-05-21T10:00:00-03:00"}}, {}},
        {"GB28", {{"dhCont_B28", "2014-05-21T08:00:00-03:00"}, {"tpEmis_B22", "6"}}, QStringLiteral("558")},
        {"GB28", {{"dhCont_B28", "2014-05-20T09:00:00-03:00"}, {"tpEmis_B22", "6"}}, {}},
        {"J02c", {{"Id_A03", "NFe35050512345678000195550010000001231000045674"}}, QStringLiteral("615")},
        {"J02c", {{"Id_A03", "NFe35150512345678000195550010000001231000045674"}}, QStringLiteral("615")},
    };
    for (const Caso &k : casos) {
        // A row may have no changes, as those of GB13 do, and front() on an empty list is
        // undefined.
        SCOPED_TRACE(std::string(k.regra) + " " + (k.mudancas.empty() ? "" : k.mudancas.front().first));
        base(k.mudancas);
        for (const cv::test::Valores &r : k.referencias)
            referencia(r);
        // The text after << is evaluated on a mismatch alone, so a passing row runs its rule once.
        EXPECT_EQ(codigoDe(falha(QLatin1String(k.regra))), k.codigo) << falha(QLatin1String(k.regra)).toStdString();
    }
}

TEST_F(RegrasDaIdentificacaoTest, RegisteredTextsAndTheFailuresThatTakeTheirPlace)
{
    base({{"tpEmis_B22", "9"}});
    // The registered message ends in a space and the framework adds the full stop, which gives
    // "off-line ." here.
    EXPECT_EQ(falha(QStringLiteral("GB22.1")),
              QStringLiteral(u"[GB22.1]: 711 - Rejeição: NF-e com contingência off-line .\r\nVerifique o Campo: tpEmis_B22"));
    base({{"finNFe_B25", "2"}});
    referencia({{"refNFe_BA02", kChaveDasRegras}});
    referencia({{"refNFe_BA02", kChaveDasRegras}});
    // The field is spelt finNfe_B25 in this registration, unlike the finNFe_B25 that the dataset
    // uses. The name is mere text in the message; it is not looked up.
    EXPECT_TRUE(falha(QStringLiteral("GB25.4")).endsWith(QStringLiteral("Verifique o Campo: finNfe_B25")));

    // A 43-character key raises the key's own message in place of the rejection.
    base({{"Id_A03", "NFe3514051234567800019555001000000123100004567"}});
    // The expected text is made by cutting the final 4 from the full key. The exception is an
    // EfdException but not a rule rejection, so falha() lets it through and mensagemDaRegra picks
    // it up.
    EXPECT_EQ(mensagemDaRegra([&] { falha(QStringLiteral("GA03")); }),
              QStringLiteral(u"A Chave da NFe 35140512345678000195550010000001231000045674 deve possuir exatamente 44 dígitos.")
                  .replace(QStringLiteral("45674"), QStringLiteral("4567")));
    // A series that is no number.
    base({{"serie_B07", "A1"}});
    // The series is turned into a number before it is compared, and letters raise at that step.
    EXPECT_THROW(falha(QStringLiteral("GB07")), std::invalid_argument);
}

TEST_F(RegrasDaIdentificacaoTest, DaysAndMinutesAgainstThePresentMoment)
{
    // Forty days after the emission: late for a normal emission, not for contingency type 2.
    m_agora = m_agora.addDays(40);
    // The clock now stands at 29 June for an emission of 20 May.
    base({{"tpEmis_B22", "1"}});
    EXPECT_EQ(codigoDe(falha(QStringLiteral("GB09.1"))), QStringLiteral("228"));
    base({{"tpEmis_B22", "2"}});
    EXPECT_EQ(falha(QStringLiteral("GB09.1")), QString());
    // Exactly thirty days after 20 May, which is still in time: the limit is the last day that
    // passes.
    m_agora = QDateTime::fromString(QStringLiteral("2014-06-19T10:00:00-03:00"), Qt::ISODate);   // 30 days
    base();
    EXPECT_EQ(falha(QStringLiteral("GB09.1")), QString());

    // The emission moment against the present one, offsets included.
    struct Caso
    {
        const char *emissao, *agora;
        bool falha;
    };
    // The difference counts in whole minutes and more than five is too many: 10:05:59 is five full
    // minutes ahead and passes, 10:06:00 is six and fails. Offsets are taken into account, so
    // 11:06 at -02:00 is 10:06 at -03:00 and fails too.
    const Caso casos[] = {
        {"2014-05-20T23:58:00-03:00", "2014-05-21T00:01:00-03:00", false},   // midnight between them
        {"2014-05-20T10:06:00-03:00", "2014-05-20T10:00:00-03:00", true},    // six minutes ahead
        {"2014-05-20T10:05:59-03:00", "2014-05-20T10:00:00-03:00", false},   // five minutes fifty-nine
        {"2014-05-20T11:00:00-02:00", "2014-05-20T10:00:00-03:00", false},   // another offset, the same moment
        {"2014-05-20T11:06:00-02:00", "2014-05-20T10:00:00-03:00", true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.emissao);
        // The clock differs from row to row, which works because the lambda set up in SetUp reads
        // m_agora afresh.
        m_agora = QDateTime::fromString(QLatin1String(k.agora), Qt::ISODate);
        base({{"dhEmi_B09", QLatin1String(k.emissao)}});
        EXPECT_EQ(codigoDe(falha(QStringLiteral("GB09.2"))), k.falha ? QStringLiteral("703") : QString());
    }
    base({{"dhEmi_B09", "2014-05-20"}});
    // A date without a time is no rejection but a conversion error, with an exception type of its
    // own.
    EXPECT_THROW(falha(QStringLiteral("GB09.2")), EfdNFEConvertHoraException);
}

}  // namespace

namespace {

// The codes about issuer, recipient, pick-up and delivery places as registered for pl_008f; each
// must pass on the document of participantes().
const QStringList kParticipantesVm50a = {
    "GC02", "GC02a", "GC02a.1", "GC10", "GC10.1", "GC17", "GD01", "GD01.2", "GE02", "GE02.1", "GE02.2", "GE03", "GE10",
    "GE10.1", "GE10.2", "GE14", "GE14.1", "GE17", "GF02", "GF02a", "GF07", "GF07.1", "GF07.2", "GG02", "GG02a", "GG07",
    "GG07.1", "GG07.2", "GE01", "GE03a", "GE03a.1", "GE03a.2", "GE03a.3", "GE04", "GE05", "GE12", "GE12.1", "GE12.2",
    "GE12.3", "GE16.a", "GE17.1", "GE17.2", "GE17.3"};

class RegrasDosParticipantesTest : public RegrasDaIdentificacaoTest
{
protected:
    // Adds the recipient's country code, which base() does not set. Without one, GE14.1 rejects
    // with 511.
    void participantes(const cv::test::Valores &mudancas = {})
    {
        cv::test::Valores todas = {{"cPais_E14", "1058"}};
        // Appended after the default, so a row that sets cPais_E14 itself, even to empty, has the
        // last word.
        todas.insert(todas.end(), mudancas.begin(), mudancas.end());
        base(todas);
    }
};

// As for the identification group, this is what allows a failure in the table below to be put down
// to the changed fields.
TEST_F(RegrasDosParticipantesTest, TheBaseDocumentPassesEveryRuleOfTheGroup)
{
    participantes();
    for (const QString &nome : kParticipantesVm50a)
        EXPECT_EQ(falha(nome), QString()) << nome.toStdString();
}

TEST_F(RegrasDosParticipantesTest, EachMutationFailsItsRuleWithItsCode)
{
    struct Caso
    {
        const char *regra;
        cv::test::Valores mudancas;
        QString codigo;
        // Rows leave this out for the newest list; those with pl_006e run the older registration
        // of the same code on the same layout 3.10 document.
        TVersaoEsquema esquema = TVersaoEsquema::pl_008f;
    };
    // GE05 needs the whole address empty: clearing two of its six fields still passes. GE14 looks
    // at idDest in the newer list, where 3 with country 1058 or none fails and 0132 passes; in the
    // older one the state EX is what matters. GE17 accepts the text ISENTO for a recipient abroad,
    // GE17.3 does not, so one change gives opposite results. The municipality checks of the
    // pick-up and delivery groups pass as long as no state is given.
    const Caso casos[] = {
        {"GC02", {{"CNPJ_C02", "12345678000190"}}, QStringLiteral("207")},
        {"GC02a", {{"CPF_C02a", "12345678909"}}, QStringLiteral("407")},
        {"GC02a.1", {{"CPF_C02a", "12345678909"}}, {}},
        {"GC02a.1", {{"CPF_C02a", "12345678900"}}, QStringLiteral("401")},
        {"GC10", {{"cMun_C10", "3550309"}}, QStringLiteral("272")},
        {"GC10.1", {{"cMun_C10", "3304557"}}, QStringLiteral("273")},
        {"GC17", {{"IE_C17", ""}}, QStringLiteral("229")},
        {"GD01", {{"xOrgao_D02", "SEFAZ"}}, QStringLiteral("403")},
        {"GD01.2", {{"procEmi_B26", "1"}}, QStringLiteral("369")},
        {"GE02.2", {{"CNPJ_E02", "NULL"}, {"CPF_E03", "12345678909"}}, {}},
        {"GE02.2", {{"CNPJ_E02", "null"}, {"CPF_E03", "12345678909"}}, {}},
        {"GE02.2", {{"CNPJ_E02", "11222333000180"}}, QStringLiteral("208")},
        {"GE02", {{"UF_E12", "EX"}, {"CNPJ_E02", "NULL"}}, QStringLiteral("507")},
        {"GE02.1", {{"CNPJ_E02", ""}}, QStringLiteral("508")},
        {"GE03", {{"CPF_E03", "12345678900"}}, QStringLiteral("237")},
        {"GE03a", {{"idDest_B11a", "3"}}, QStringLiteral("720")},
        {"GE03a.1", {{"idEstrangeiro_E03a", "AB123"}}, QStringLiteral("721")},
        {"GE03a.2", {{"idDest_B11a", "1"}, {"idEstrangeiro_E03a", "AB123"}}, QStringLiteral("722")},
        {"GE03a.2", {{"idDest_B11a", "1"}, {"idEstrangeiro_E03a", "AB123"}, {"indPres_B25b", "1"}}, {}},
        {"GE03a.3", {{"idDest_B11a", "1"}, {"idEstrangeiro_E03a", "AB123"}}, QStringLiteral("723")},
        {"GE04", {{"xNome_E04", ""}}, QStringLiteral("724")},
        {"GE05", {{"xLgr_E06", ""}, {"nro_E07", ""}, {"xBairro_E09", ""}, {"cMun_E10", ""}, {"xMun_E11", ""}, {"UF_E12", ""}},
         QStringLiteral("726")},
        {"GE05", {{"xLgr_E06", ""}, {"nro_E07", ""}}, {}},
        {"GE10.1", {{"cMun_E10", "3550308"}}, QStringLiteral("275")},
        {"GE10.1", {{"UF_E12", "EX"}, {"cMun_E10", "3550308"}}, {}},
        {"GE10.2", {{"idDest_B11a", "3"}}, QStringLiteral("509")},
        {"GE12", {{"idDest_B11a", "3"}}, QStringLiteral("727")},
        {"GE12.1", {{"UF_E12", "EX"}}, QStringLiteral("771")},
        {"GE12.2", {{"UF_E12", "SP"}, {"cMun_E10", "3550308"}}, QStringLiteral("772")},
        {"GE12.3", {{"idDest_B11a", "1"}}, QStringLiteral("773")},
        {"GE14", {{"idDest_B11a", "3"}}, QStringLiteral("510")},
        {"GE14", {{"idDest_B11a", "3"}, {"cPais_E14", ""}}, QStringLiteral("510")},
        {"GE14", {{"idDest_B11a", "3"}, {"cPais_E14", "0132"}}, {}},
        {"GE14.1", {{"cPais_E14", ""}}, QStringLiteral("511")},
        {"GE14.1", {{"cPais_E14", ""}}, QStringLiteral("511"), TVersaoEsquema::pl_006e},
        {"GE14", {{"UF_E12", "EX"}}, QStringLiteral("510"), TVersaoEsquema::pl_006e},
        {"GE14", {{"UF_E12", "EX"}, {"cPais_E14", ""}}, QStringLiteral("510"), TVersaoEsquema::pl_006e},
        {"GE16.a", {{"idDest_B11a", "3"}, {"indIEDest_E16a", "1"}}, QStringLiteral("790")},
        {"GE17", {{"UF_E12", "EX"}, {"IE_E17", "ISENTO"}}, {}},
        {"GE17", {{"UF_E12", "EX"}, {"IE_E17", "123"}}, QStringLiteral("210")},
        {"GE17.3", {{"UF_E12", "EX"}, {"IE_E17", "ISENTO"}}, QStringLiteral("792")},
        {"GE17.1", {{"indIEDest_E16a", "1"}}, QStringLiteral("728")},
        {"GE17.2", {{"indIEDest_E16a", "2"}, {"IE_E17", "123"}}, QStringLiteral("791")},
        {"GF02", {{"CNPJ_F02", "12345678000190"}}, QStringLiteral("512")},
        {"GF02a", {{"CPF_F02a", "12345678900"}}, QStringLiteral("540")},
        {"GF07", {{"UF_F09", "EX"}, {"cMun_F07", "3550308"}}, QStringLiteral("513")},
        {"GF07.1", {{"cMun_F07", "1234567"}}, {}},   // no state: any municipality
        {"GF07.1", {{"UF_F09", "SP"}, {"cMun_F07", "3550309"}}, QStringLiteral("276")},
        {"GF07.2", {{"UF_F09", "SP"}, {"cMun_F07", "3304557"}}, QStringLiteral("277")},
        {"GG07.1", {{"cMun_G07", "1234567"}}, {}},
        {"GG07", {{"UF_G09", "EX"}, {"cMun_G07", "3550308"}}, QStringLiteral("515")},
        {"GG02", {{"CNPJ_G02", "12345678000190"}}, QStringLiteral("514")},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.regra) + " " + (k.mudancas.empty() ? "" : k.mudancas.front().first));
        participantes(k.mudancas);
        const QString m = falha(QLatin1String(k.regra), k.esquema);
        // Shows the whole message on a mismatch, since the code alone does not say which rule or
        // field was involved.
        EXPECT_EQ(codigoDe(m), k.codigo) << m.toStdString();
    }

    // A document without a recipient record.
    participantes();
    // The recipient's record is still open and unsaved, so cancelling discards it and leaves the
    // document without one.
    c.documento().Parte(QStringLiteral("E"))->cancel();
    EXPECT_EQ(codigoDe(falha(QStringLiteral("GE01"))), QStringLiteral("719"));
}

}  // namespace

namespace {

// The item rules of the list for pl_008f. Many of them test for a group that the base item lacks,
// and pass for that reason.
const QStringList kItensVm50a = {"GI03", "GI12", "GI08", "GI08.1", "GI08.2", "GI08.5", "GI08.7", "GI08.8", "GI08.10",
                                 "GI08.12", "GI08.13", "GN12", "GI01", "GI18", "GI50", "GL101", "GL102a", "GLB01.3",
                                 "GU05.10", "GI23.b", "GI23.d", "GI23d.1", "GI23.e", "GI29.a", "GI51", "GI54", "GI54.1",
                                 "GQ01_2", "GN16", "GN16_04",
                                 "GN16a", "GN16c", "GN17", "GN17.10", "GN17_2", "GN28", "GN28.1", "GN28_2", "GS01_2",
                                 "GU01", "GI05.10", "GI05.3", "GI08.3", "GI08.4", "GI08.9", "GI08.20", "GI08.30"};

// Inherits the country default and the one-item document, and adds the means to repeat a part many
// times for the rules that count records.
class RegrasDosItensTest : public RegrasDosParticipantesTest
{
protected:
    // The item's own record of the part filled, then more records after it.
    void registros(const char *parte, const char *campo, int quantos)
    {
        TXmlDataSetNFe *p = c.documento().Parte(QLatin1String(parte));
        for (int i = 0; i < quantos; ++i) {
            // The first round reuses the record that the item already has, if any, so the total
            // comes to exactly `quantos`. Adding a record in that round as well would shift the
            // tests of the limits by one.
            if (i > 0 || p->isEmpty())
                c.documento().IncluirParte(QLatin1String(parte));
            else if (p->state() == cv::data::DataSetState::Browse)
                p->edit();
            // Numbers the records from 1, so that none is empty and no two are alike. The id goes
            // through idDoDicionario because some of these fields have an older name.
            cv::test::por(c, idDoDicionario(campo), QString::number(i + 1));
        }
        // Saves the last record, which the loop leaves open.
        p->post();
    }
};

TEST_F(RegrasDosItensTest, TheBaseDocumentPassesEveryItemRuleOfTheList)
{
    // One untouched document serves all the codes, as the rules only read it.
    participantes();
    for (const QString &nome : kItensVm50a)
        EXPECT_EQ(falha(nome), QString()) << nome.toStdString();
}

TEST_F(RegrasDosItensTest, EachMutationFailsItsRuleWithItsCode)
{
    struct Caso
    {
        const char *regra;
        cv::test::Valores mudancas;
        QString codigo;
        TVersaoEsquema esquema = TVersaoEsquema::pl_008f;
    };
    // For GN16a with CST 51, 10.00 fails against 18.00 and 18.90 passes, being 0.90 away. GN16c
    // expects half of 18.00, so 5.00 instead of 9.00 fails. GN17 takes 18.00 less 9.00, so a vICMS
    // of 18.00 fails. GN17_2 allows a difference of 1.00: 17.00 passes, 16.99 does not. GI03
    // checks the barcode digit: the weighted sum of 789123456789 is 135, five short of 140, so
    // 7891234567895 is right. GI54.1 fails on model 65 in the key, where 55 is expected.
    const Caso casos[] = {
        {"GI08", {{"CFOP_I08", "1102"}}, QStringLiteral("518")},
        {"GI08", {{"CFOP_I08", "5102"}}, {}},
        {"GI08.1", {{"tpNF_B11", "0"}, {"CFOP_I08", "5102"}}, QStringLiteral("519")},
        {"GI08.2", {{"CFOP_I08", "7101"}}, QStringLiteral("520")},
        {"GI08.5", {{"CFOP_I08", "5102"}, {"UF_E12", "SP"}}, QStringLiteral("733")},
        {"GI08.3", {{"CFOP_I08", "5102"}, {"IE_E17", "123"}}, QStringLiteral("521")},
        {"GI08.3", {{"CFOP_I08", "5102"}, {"IE_E17", "123"}, {"UFCons_LA06", "SP"}}, {}},
        {"GI08.4", {{"CFOP_I08", "1102"}}, QStringLiteral("732")},
        {"GI08.9", {{"CFOP_I08", "3101"}}, QStringLiteral("731")},
        {"GI08.9", {{"CFOP_I08", "7101"}}, {}},
        {"GI08.20", {{"CFOP_I08", "3101"}}, QStringLiteral("597")},
        {"GI08.20", {{"CFOP_I08", "3202"}}, {}},
        {"GI08.30", {{"CFOP_I08", "3101"}}, QStringLiteral("599")},
        {"GI08.7", {{"CFOP_I08", "3201"}}, {}},
        {"GI08.7", {{"CFOP_I08", "3101"}}, QStringLiteral("525")},
        {"GI08.8", {{"CFOP_I08", "7101"}}, QStringLiteral("526")},
        {"GI08.10", {{"idDest_B11a", "1"}}, QStringLiteral("732")},
        {"GI08.12", {{"finNFe_B25", "4"}}, QStringLiteral("327")},
        {"GI08.12", {{"finNFe_B25", "4"}, {"CFOP_I08", "6202"}}, {}},
        {"GI08.13", {{"CFOP_I08", "6202"}}, QStringLiteral("328")},
        {"GI05.3", {{"NCM_I05", "00"}}, QStringLiteral("471")},
        {"GI05.3", {{"NCM_I05", "00"}, {"finNFe_B25", "3"}}, {}},
        {"GI05.2", {{"NCM_I05", "00"}}, QStringLiteral("777"), TVersaoEsquema::pl_006m},
        {"GI05.2", {}, {}, TVersaoEsquema::pl_006m},
        {"GI05.10", {{"NCM_I05", "8708"}}, QStringLiteral("777")},
        {"GI05.10", {{"NCM_I05", "00"}}, {}},
        {"GI03", {{"cEAN_I03", "7891234567890"}}, QStringLiteral("611")},
        {"GI03", {{"cEAN_I03", "7891234567895"}}, {}},
        {"GN12", {{"CFOP_I08", "7101"}}, QStringLiteral("527")},
        {"GN12", {{"CFOP_I08", "7101"}, {"CRT_C21", "2"}}, {}},
        {"GN12", {{"CFOP_I08", "7101"}, {"CST_N12", "41"}}, {}},
        {"GN16a", {{"CST_N12", "51"}, {"vICMSOp_N16a", "10.00"}}, QStringLiteral("351")},
        {"GN16a", {{"CST_N12", "51"}, {"vICMSOp_N16a", "18.90"}}, {}},
        {"GN16c", {{"CST_N12", "51"}, {"vICMSOp_N16a", "18.00"}, {"pDif_N16b", "50.00"}, {"vICMSDif_N16c", "5.00"}},
         QStringLiteral("352")},
        {"GN17", {{"CST_N12", "51"}, {"vICMSOp_N16a", "18.00"}, {"vICMSDif_N16c", "9.00"}, {"vICMS_N17", "18.00"}},
         QStringLiteral("528")},
        {"GN17_2", {{"vICMS_N17", "16.99"}}, QStringLiteral("528")},
        {"GN17_2", {{"vICMS_N17", "17.00"}}, {}},
        {"GN17.10", {{"vICMS_N17", "10.00"}}, QStringLiteral("353")},
        {"GN17.10", {{"vICMS_N17", "0"}, {"vICMSDif_N16c", "0"}}, {}},
        {"GN28", {{"motDesICMS_N28", "7"}}, QStringLiteral("625")},
        {"GN28", {{"motDesICMS_N28", "7"}, {"ISUF_E18", "123456789"}}, {}},
        {"GN28.1", {{"motDesICMS_N28", "7"}}, QStringLiteral("626")},
        {"GN28.1", {{"motDesICMS_N28", "7"}, {"CFOP_I08", "6109"}}, {}},
        {"GN28_2", {{"motDesICMS_N28", "7"}}, QStringLiteral("626")},
        {"GN28_2", {{"motDesICMS_N28", "7"}, {"CFOP_I08", "6651"}}, {}},
        {"GN28.2", {{"motDesICMS_N28", "7"}}, {}, TVersaoEsquema::pl_006e},
        {"GN28.2", {{"motDesICMS_N28", "7"}}, {}, TVersaoEsquema::pl_006m},
        {"GL101", {{"CFOP_I08", "6656"}}, QStringLiteral("660")},
        {"GL101", {{"CFOP_I08", "6656"}, {"cProdANP_LA02", "210203001"}}, {}},
        {"GL102a", {{"pMixGN_LA03", "10.0000"}}, QStringLiteral("461")},
        {"GLB01.3", {{"nRECOPI_LB01", "1234567890123456789"}}, QStringLiteral("350")},
        {"GLB01.3", {{"nRECOPI_LB01", "12345678901234567890"}}, {}},
        {"GS01_2", {{"CST_S06", ""}, {"vBC_S07", ""}, {"pCOFINS_S08", ""}, {"vCOFINS_S11", ""}}, QStringLiteral("748")},
        {"GU01", {{"vBC_U02", "100.00"}}, QStringLiteral("530")},
        {"GU01", {{"vBC_U02", "100.00"}, {"IM_C19", "12345"}}, {}},
        {"GU05", {{"cMunFG_U05", "3550309"}}, QStringLiteral("287"), TVersaoEsquema::pl_006m},
        {"GU05", {{"cMunFG_U05", "3550308"}}, {}, TVersaoEsquema::pl_006e},
        {"GU05.10", {{"cMunFG_U05", "3550309"}}, QStringLiteral("287")},
        {"GU05.10", {{"cMunFG_U05", "3550309"}, {"UF_E12", "EX"}}, {}},
        {"GI23.b", {{"tpViaTransp_I23a", "1"}}, QStringLiteral("330")},
        {"GI23.b", {{"tpViaTransp_I23a", "1"}, {"vAFRMM_I23b", "10.00"}}, {}},
        {"GI23.b", {{"tpViaTransp_I23a", "4"}}, {}},
        {"GI23.d", {{"tpIntermedio_I23c", "2"}}, QStringLiteral("331")},
        {"GI23.d", {{"tpIntermedio_I23c", "1"}}, {}},
        {"GI23.d", {{"tpIntermedio_I23c", "3"}, {"CNPJ_I23d", "11222333000181"}}, {}},
        {"GI23d.1", {{"CNPJ_I23d", "11222333000180"}}, QStringLiteral("332")},
        {"GI23d.1", {{"CNPJ_I23d", "11222333000181"}}, {}},
        {"GI23.e", {{"tpIntermedio_I23c", "3"}, {"CNPJ_I23d", "11222333000181"}}, QStringLiteral("333")},
        {"GI23.e", {{"tpIntermedio_I23c", "3"}, {"UFTerceiro_I23e", "SP"}}, {}},
        {"GI29.a", {{"CFOP_I08", "3127"}}, QStringLiteral("334")},
        {"GI29.a", {{"CFOP_I08", "3211"}, {"nDraw_I29a", "20140000001"}}, {}},
        {"GI29.a", {{"CFOP_I08", "3101"}}, {}},
        {"GI51", {{"CFOP_I08", "7211"}}, QStringLiteral("338")},
        {"GI51", {{"CFOP_I08", "7127"}, {"nDraw_I51", "20140000001"}}, {}},
        {"GI51", {{"CFOP_I08", "7101"}}, {}},
        {"GI54", {{"chNFe_I54", "35140512345678000195550010000001231000045675"}}, QStringLiteral("342")},
        {"GI54", {{"chNFe_I54", "35140512345678000195550010000001231000045674"}}, {}},
        {"GI54.1", {{"chNFe_I54", "35140512345678000195650010000001231000045674"}}, QStringLiteral("343")},
        {"GI54.1", {{"chNFe_I54", "35140512345678000195550010000001231000045674"}}, {}},
        {"GQ01_2", {{"CST_Q06", ""}, {"vBC_Q07", ""}, {"pPIS_Q08", ""}, {"vPIS_Q09", ""}}, QStringLiteral("745")},
        // The PIS CST is Q06 in every layout: the one filled field keeps the group.
        {"GQ01_2", {{"vBC_Q07", ""}, {"pPIS_Q08", ""}, {"vPIS_Q09", ""}}, {}},
        // An imported good (origin 1) sold to a contributor of another state at 12 per cent.
        {"GN16", {{"orig_N11", "1"}, {"IE_E17", "123456"}}, QStringLiteral("663")},
        {"GN16", {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"pICMS_N16", "4.00"}}, {}},
        {"GN16", {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"dhEmi_B09", "2012-12-31T10:00:00-03:00"}}, {}},
        {"GN16", {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"CFOP_I08", "6929"}}, {}},
        {"GN16", {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"CFOP_I08", "6202"}}, {}},
        {"GN16", {{"orig_N11", "1"}, {"IE_E17", "ISENTO"}}, {}},
        {"GN16", {{"orig_N11", "8"}, {"IE_E17", "123456"}}, {}},
        {"GN16", {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"tpOp_J02", "2"}}, {}},
        {"GN16", {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"cProdANP_LA02", "220101003"}}, {}},
        {"GN16_04", {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"indIEDest_E16a", "1"}}, QStringLiteral("663")},
        {"GN16_04", {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"indIEDest_E16a", "1"}, {"cProdANP_LA02", "220101003"}},
         QStringLiteral("663")},
        {"GN16_04", {{"orig_N11", "1"}, {"IE_E17", "123456"}}, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.regra) + " " + (k.mudancas.empty() ? "" : k.mudancas.front().first));
        // The document is rebuilt for each row, so changes do not carry over to the next.
        participantes(k.mudancas);
        const QString m = falha(QLatin1String(k.regra), k.esquema);
        EXPECT_EQ(codigoDe(m), k.codigo) << m.toStdString();
    }
}

// Both sides of each limit are tried: the highest count that passes and the first that fails.
TEST_F(RegrasDosItensTest, CountedPartsOfTheItem)
{
    participantes();
    registros("DI", "nDI_DI01", 101);
    // GI01 is registered with neither code nor field. codigoDe would return empty text, the same
    // as for a pass, so the whole message is compared.
    EXPECT_EQ(falha(QStringLiteral("GI01")),
              QStringLiteral(u"[GI01]:  - Número de ocorrências da Declaração de Importação maior que 100.\r\nVerifique o Campo: "));
    participantes();
    registros("DI", "nDI_DI01", 100);
    EXPECT_EQ(falha(QStringLiteral("GI01")), QString());
    // An import item with its declaration passes whatever its CFOP.
    participantes({{"CFOP_I08", "3101"}});
    registros("DI", "nDI_DI01", 1);
    EXPECT_EQ(falha(QStringLiteral("GI08.7")), QString());

    // The export group only with an export CFOP.
    participantes({{"CFOP_I08", "5101"}, {"UF_E12", "SP"}, {"idDest_B11a", "1"}});
    // The sale is made fully internal, with CFOP 5101, recipient state SP and idDest 1, so that
    // the export group is the one thing out of place.
    registros("DETEXPORT", "nDraw_I51", 1);
    EXPECT_EQ(codigoDe(falha(QStringLiteral("GI50"))), QStringLiteral("336"));
    participantes({{"CFOP_I08", "7101"}});
    registros("DETEXPORT", "nDraw_I51", 1);
    EXPECT_EQ(falha(QStringLiteral("GI50")), QString());
}

}  // namespace

namespace {

// Covers rules that belong to the document but depend on its items: the fault is placed where a
// rule reading the current item alone would miss it.
TEST_F(RegrasDosItensTest, DocumentRulesWalkEveryItem)
{
    // The second item's NCM is short; the items are at the first one when the rule starts.
    preencher(2, {{"Id_A03", "NFe" + kChaveDasRegras}, {"cDV_B23", "4"}, {"cPais_E14", "1058"}});
    auto *produto = c.documento().Parte(QStringLiteral("I"));
    // SalvarItem has saved the record, so it has to be opened again before the value can change.
    produto->edit();
    cv::test::por(c, "NCM_I05", QStringLiteral("8708"));
    produto->post();
    // Puts the position on the first item, whose NCM is complete. Code 777 can then come from
    // nowhere but the second item.
    c.documento().Parte(QStringLiteral("H"))->first();
    EXPECT_EQ(codigoDe(falha(QStringLiteral("GI05.10"))), QStringLiteral("777"));

    // An internal sale to another state: the fuel destination of the issuer's state saves it.
    for (const auto &[destino, codigo] : {std::pair{"SP", ""}, std::pair{"RJ", "773"}}) {
        SCOPED_TRACE(destino);
        // The recipient is in RJ while idDest says internal, which alone gives 773. UFCons_LA06
        // with the issuer's state SP lifts the rejection; RJ does not.
        participantes({{"idDest_B11a", "1"}, {"UFCons_LA06", QLatin1String(destino)}});
        EXPECT_EQ(codigoDe(falha(QStringLiteral("GE12.3"))), QLatin1String(codigo));
    }
}

}  // namespace

namespace {

// Totals, carrier, billing and exit, again for pl_008f. GW16 is registered twice there and falha()
// runs its first registration unless told otherwise; the second has its own test.
const QStringList kTotaisVm50a = {"GX04", "GX05", "GX07", "GX17", "GY01", "GYA01", "GW03", "GW04", "GW04.a", "GW05",
                                  "GW06", "GW07", "GW08", "GW09", "GW10", "GW12", "GW13", "GW14", "GW15", "GX04.1",
                                  "GZA01", "GZA01.1", "GZB02", "GW16a", "GW16b", "GW11", "GW18", "GW19", "GW20",
                                  "GW21", "GW22", "GW16", "GW22b", "GW22c", "GW22d", "GW22e", "GW22f"};

// The group and its mutations share one test: the loop first shows that the base document passes,
// then the table changes it.
TEST_F(RegrasDosItensTest, TotalsCarrierBillingAndExit)
{
    participantes();
    for (const QString &nome : kTotaisVm50a)
        EXPECT_EQ(falha(nome), QString()) << nome.toStdString();

    struct Caso
    {
        const char *regra;
        cv::test::Valores mudancas;
        QString codigo;
        TVersaoEsquema esquema = TVersaoEsquema::pl_008f;
    };
    // Named after the manual, but its value is a schema package of that manual, which is what
    // falha() takes.
    const auto vm40 = TVersaoEsquema::pl_006e;
    // The tolerance depends on the list. For GW03 against 150.00 the old one admits 150.90 and
    // rejects 151.01, the new one admits 150.50 and rejects 150.51. GW08 has none in the new list:
    // 5.01 against 5.00 fails, while the old list accepts it. GW22b allows 1.00 and passes when
    // the total is missing. In GW16, freight of 5.00 and discount of 5.00 cancel out, whereas vST
    // 10.00 calls for 160.00 and the unchanged 150.00 is rejected.
    const Caso casos[] = {
        {"GW03", {{"vBC_W03", "150.90"}}, {}, vm40},
        {"GW03", {{"vBC_W03", "151.01"}}, QStringLiteral("531"), vm40},
        {"GW03", {{"vBC_W03", "150.50"}}, {}},
        {"GW03", {{"vBC_W03", "150.51"}}, QStringLiteral("531")},
        {"GW03", {{"CST_N12", "51"}, {"vBC_W03", "0.00"}}, {}},
        {"GW04", {{"CST_N12", "40"}, {"vICMS_W04", "0.00"}}, {}},
        {"GW04", {{"vICMS_W04", "0.00"}}, QStringLiteral("532")},
        {"GW07", {{"indTot_I17b", "0"}, {"vProd_W07", "0.00"}}, {}},
        {"GW07", {{"vProd_W07", "0.00"}}, QStringLiteral("564")},
        {"GW08", {{"vFrete_I15", "5.00"}, {"vFrete_W08", "5.01"}}, QStringLiteral("535")},
        {"GW08", {{"vFrete_I15", "5.00"}, {"vFrete_W08", "5.00"}}, {}},
        {"GW08", {{"vFrete_I15", "5.00"}, {"vFrete_W08", "5.01"}}, {}, vm40},
        {"GW04.a", {{"CST_N12", "40"}, {"vICMSDeson_N27a", "5.00"}}, QStringLiteral("795")},
        {"GW04.a", {{"CST_N12", "40"}, {"vICMSDeson_N27a", "5.00"}, {"vICMSDeson_W04a", "5.00"}}, {}},
        {"GW16a", {{"vTotTrib_M02", "10.00"}, {"vTotTrib_W16a", "20.00"}}, QStringLiteral("685")},
        {"GW16a", {{"vTotTrib_M02", "10.00"}}, {}},
        {"GW16b", {{"vTotTrib_M02", "10.00"}}, QStringLiteral("685")},
        {"GW16b", {{"vTotTrib_M02", "10.00"}, {"vTotTrib_W16a", "10.50"}}, {}},
        {"GX04", {{"CNPJ_X04", "12345678000190"}}, QStringLiteral("542")},
        {"GX05", {{"CPF_X05", "12345678900"}}, QStringLiteral("543")},
        {"GX07", {{"IE_X07", "123"}}, QStringLiteral("559")},
        {"GX17", {{"cMunFG_X17", "3550309"}}, QStringLiteral("288")},
        {"GX04.1", {{"CFOP_I08", "5656"}}, QStringLiteral("362")},
        {"GX04.1", {{"CFOP_I08", "5656"}, {"CNPJ_X04", "11222333000181"}}, {}},
        {"GZA01", {{"idDest_B11a", "3"}}, QStringLiteral("355")},
        {"GZA01", {{"idDest_B11a", "3"}, {"UFSaidaPais_ZA02", "SP"}}, {}},
        {"GZA01.1", {{"tpNF_B11", "0"}, {"UFSaidaPais_ZA02", "SP"}}, QStringLiteral("356")},
        {"GZA01.1", {{"idDest_B11a", "3"}, {"UFSaidaPais_ZA02", "SP"}}, {}},
        {"GZB02", {{"motDesICMS_N28", "8"}}, QStringLiteral("359")},
        {"GYA01", {{"nFat_Y03", "1"}}, QStringLiteral("768")},
        {"GW11", {{"vII_P04", "10.00"}}, QStringLiteral("601")},
        {"GW11", {{"vII_P04", "10.00"}, {"vII_W11", "10.00"}}, {}},
        {"GW18", {{"vISSQN_U04", "5.00"}}, QStringLiteral("605")},
        {"GW18", {{"vISSQN_U04", "5.00"}, {"vServ_W18", "150.00"}}, {}},
        {"GW19", {{"vBC_U02", "100.00"}}, QStringLiteral("606")},
        {"GW19", {{"vBC_U02", "100.00"}, {"vBC_W19", "100.50"}}, {}},
        {"GW20", {{"vISSQN_U04", "5.00"}, {"vISS_W20", "4.49"}}, QStringLiteral("607")},
        {"GW20", {{"vISSQN_U04", "5.00"}, {"vISS_W20", "4.00"}}, {}, vm40},
        {"GW20", {{"vISSQN_U04", "5.00"}, {"vISS_W20", "3.99"}}, QStringLiteral("607"), vm40},
        // The PIS and COFINS of items without ISSQN stay out.
        {"GW21", {{"vISSQN_U04", "5.00"}}, QStringLiteral("608")},
        {"GW21", {{"vISSQN_U04", "5.00"}, {"vPIS_W21", "2.48"}}, {}},
        {"GW22", {{"vISSQN_U04", "5.00"}}, QStringLiteral("609")},
        {"GW22", {{"vISSQN_U04", "5.00"}, {"vCOFINS_W22", "11.40"}}, {}},
        {"GW16", {{"vNF_W16", "150.51"}}, QStringLiteral("610")},
        {"GW16", {{"tpNF_B11", "0"}, {"vNF_W16", "999.00"}}, {}},
        {"GW16", {{"vST_W06", "10.00"}}, QStringLiteral("610")},
        {"GW16", {{"vST_W06", "10.00"}, {"tpOp_J02", "2"}}, {}},
        {"GW16", {{"vFrete_W08", "5.00"}, {"vDesc_W10", "5.00"}}, {}},
        {"GW22b", {{"vDeducao_U07", "5.00"}, {"vDeducao_W22b", "6.01"}}, QStringLiteral("364")},
        {"GW22b", {{"vDeducao_U07", "5.00"}, {"vDeducao_W22b", "6.00"}}, {}},
        {"GW22b", {{"vDeducao_U07", "5.00"}}, {}},
        {"GW22c", {{"vOutro_U08", "5.00"}, {"vOutro_W22c", "3.00"}}, QStringLiteral("365")},
        {"GW22d", {{"vDescIncond_U09", "5.00"}, {"vDescIncond_W22d", "3.00"}}, QStringLiteral("366")},
        {"GW22e", {{"vDescCond_U10", "5.00"}, {"vDescCond_W22e", "3.00"}}, QStringLiteral("367")},
        {"GW22f", {{"vISSRet_U11", "5.00"}, {"vISSRet_W22f", "3.00"}}, QStringLiteral("368")},
        {"GW22f", {{"vISSRet_W22f", "3.00"}}, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.regra) + " " + (k.mudancas.empty() ? "" : k.mudancas.front().first));
        // Totals are not recalculated from the items, so a change to one side creates the mismatch
        // that the rule is meant to find.
        participantes(k.mudancas);
        const QString m = falha(QLatin1String(k.regra), k.esquema);
        EXPECT_EQ(codigoDe(m), k.codigo) << m.toStdString();
    }

    participantes();
    // One above the limit of 120; the second half repeats the test with exactly 120.
    registros("DUP", "nDup_Y08", 121);
    // Registered without code or field, like GI01, so the full text is needed to tell a rejection
    // from a pass.
    EXPECT_EQ(falha(QStringLiteral("GY01")),
              QStringLiteral(u"[GY01]:  - Número de ocorrências do Grupo da Duplicata maior que 120.\r\nVerifique o Campo: "));
    participantes();
    registros("DUP", "nDup_Y08", 120);
    EXPECT_EQ(falha(QStringLiteral("GY01")), QString());
}

}  // namespace

namespace {

// Combines cases that need more than a single table row: two registrations of one code, referenced
// documents, and failures that are no rejections.
TEST_F(RegrasDosItensTest, TheSecondInvoiceTotalTheInterstateRateAndTheIndirectExportKey)
{
    // vm50a registers both invoice-total classes: the second has a tolerance of 1.0 and leaves
    // imports out.
    struct Caso
    {
        cv::test::Valores mudancas;
        QString primeira, segunda;
    };
    // Against 150.00, a total of 151.00 is 1.00 away: too much for the first class, still allowed
    // by the second. At 151.01 both reject, unless the CFOP 3101 exempts the item from the second.
    // With tpNF 0 neither of them applies.
    const Caso casos[] = {
        {{{"vNF_W16", "151.00"}}, QStringLiteral("610"), {}},
        {{{"vNF_W16", "151.01"}}, QStringLiteral("610"), QStringLiteral("610")},
        {{{"vNF_W16", "151.01"}, {"CFOP_I08", "3101"}}, QStringLiteral("610"), {}},
        {{{"vNF_W16", "151.01"}, {"tpNF_B11", "0"}}, {}, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.mudancas.front().second.toStdString());
        participantes(k.mudancas);
        EXPECT_EQ(codigoDe(falha(QStringLiteral("GW16"))), k.primeira);
        // The last argument asks for the second GW16 of the list, counted from 1.
        EXPECT_EQ(codigoDe(falha(QStringLiteral("GW16"), TVersaoEsquema::pl_008f, 2)), k.segunda);
    }

    // A complementary invoice of a document referenced before 2013 passes the interstate rate.
    const cv::test::Valores importado = {{"orig_N11", "1"}, {"IE_E17", "123456"}, {"finNFe_B25", "2"}};
    // The year comes from the referenced document: digits three and four of its key, or AAMM_BA05
    // when it is described by fields. 1205 lies before 2013 and exempts the sale, 1405 does not
    // and 663 remains.
    const std::pair<cv::test::Valores, QString> referencias[] = {
        {{{"refNFe_BA02", "35120512345678000195550010000001231000045674"}}, {}},
        {{{"refNFe_BA02", "35140512345678000195550010000001231000045674"}}, QStringLiteral("663")},
        {{{"AAMM_BA05", "1205"}, {"CNPJ_BA06", "12345678000195"}}, {}},
    };
    for (const auto &[referencia, codigo] : referencias) {
        SCOPED_TRACE(referencia.front().second.toStdString());
        participantes(importado);
        // The loop variable has the same name as the method and hides it, hence `this->`.
        this->referencia(referencia);
        EXPECT_EQ(codigoDe(falha(QStringLiteral("GN16"))), codigo);
    }
    participantes(importado);
    this->referencia({{"refNFe_BA02", "35AB0512345678000195550010000001231000045674"}});
    // The letters stand where the year of the key is read as a number. The conversion error is not
    // a rejection, so it leaves falha() as it is.
    EXPECT_THROW(falha(QStringLiteral("GN16")), std::invalid_argument);

    // The classes of the vm50 list read the fuel code and the emission date of layout 2.00: a
    // 3.10 document raises.
    participantes({{"orig_N11", "8"}, {"IE_E17", "123456"}});
    // The two packages stop at different fields and raise different types, so each has its own
    // expectation. A list has to be run on a document of its own layout; the last test of this
    // file does that.
    EXPECT_THROW(falha(QStringLiteral("GN16"), TVersaoEsquema::pl_006m), EfdDataSetFieldNotFoundException);
    EXPECT_THROW(falha(QStringLiteral("GN16"), TVersaoEsquema::pl_006s), cv::data::DataSetError);

    // An indirect-export key of 43 characters raises instead of the rejection.
    const QString curta = kChaveDasRegras.left(43);
    participantes({{"chNFe_I54", curta}});
    EXPECT_EQ(mensagemDaRegra([&] { falha(QStringLiteral("GI54")); }),
              QStringLiteral(u"A Chave da NFe %1 deve possuir exatamente 44 dígitos.").arg(curta));
}

// Every class the three lists name is in the catalogue, and the base document of the list's
// layout passes every rule of its list, alone and when saved.
TEST_F(RegrasDosItensTest, TheBaseDocumentPassesEveryListAndSavingReportsTheFirstViolation)
{
    // Checks the link by name between lists and catalogue: a class that is registered but cannot
    // be created would otherwise come to light only when its rule is run.
    for (TVersaoEsquema p : {TVersaoEsquema::pl_006e, TVersaoEsquema::pl_006m, TVersaoEsquema::pl_006s, TVersaoEsquema::pl_008f})
        for (const TfdRegistroRegraNFe &r : TfdControllerRulesNFe::Lista(p))
            EXPECT_NE(ClasseDeRegraNFe(r.Classe), nullptr) << int(p) << " " << qPrintable(r.Classe);

    participantes();
    TfdControllerRulesNFe controlador;
    controlador.SetDataSet(&c.documento());
    controlador.SetVersaoEsquema(TVersaoEsquema::pl_008f);
    // Runs the whole list through the controller, with no Salvar and no switches involved.
    EXPECT_NO_THROW(controlador.Executar(1));

    LigarRegras(c);
    c.ValidaRegrasNegocio = true;
    // A new document is needed, since the switches take effect at Salvar. This one passes the
    // list, so saving it raises nothing.
    participantes();
    EXPECT_NO_THROW(c.Salvar());
    // Taken after the accepted document, so the count below concerns the rejected one alone.
    const qsizetype lote = c.LoteNFe().size();
    // The item has a vII of 10.00 that the total does not repeat, which is the mismatch GW11
    // reports with 601.
    participantes({{"vII_P04", "10.00"}});
    const QString mensagem = mensagemDaRegra([&] { c.Salvar(); });
    EXPECT_EQ(codigoDe(mensagem), QStringLiteral("601")) << mensagem.toStdString();
    // The rejected document was added to the batch as well, and the datasets are ready for the
    // next one.
    EXPECT_EQ(c.LoteNFe().size(), lote + 1);
    EXPECT_EQ(c.State(), cv::data::DataSetState::Browse);
}

}  // namespace

namespace {

// The lists of the manuals before 5.0a over a layout 2.00 document of the same values.
TEST_F(RegrasDosItensTest, TheLayout200BaseDocumentPassesTheListsOfItsManuals)
{
    // Each package is paired with the template folder of its manual; pl_006m and pl_006s share the
    // dictionary of vm50 but have different rules.
    const std::pair<TVersaoEsquema, const char *> pacotes[] = {
        {TVersaoEsquema::pl_006e, "vm40"}, {TVersaoEsquema::pl_006m, "vm50"}, {TVersaoEsquema::pl_006s, "vm50"}};
    for (const auto &[pacote, pasta] : pacotes) {
        SCOPED_TRACE(int(pacote));
        // Origin 8 is an imported good only for the class of pl_006s.
        const bool origem8Falha = pacote == TVersaoEsquema::pl_006s;
        // Expected values are codes or the text "no exception", which codigoDe returns unchanged
        // because it contains no "]: ". An import of origin 1 at 12 per cent is rejected by the
        // two vm50 packages and accepted by pl_006e.
        const std::pair<cv::test::Valores, QString> casos[] = {
            {{}, QStringLiteral("no exception")},
            {{{"vII_P04", "10.00"}}, QStringLiteral("601")},
            {{{"orig_N11", "8"}, {"IE_E17", "123456"}}, origem8Falha ? QStringLiteral("663") : QStringLiteral("no exception")},
            {{{"orig_N11", "1"}, {"IE_E17", "123456"}}, pacote == TVersaoEsquema::pl_006e ? QStringLiteral("no exception")
                                                                                         : QStringLiteral("663")},
        };
        for (const auto &[mudancas, esperado] : casos) {
            // A separate object per case, since the fixture's own datasets are tied to the
            // dictionary of layout 3.10. The inherited temporary home still applies.
            TfdNFeDataSets d;
            d.SetVersaoEsquema(pacote);
            d.SetXMLDicionario(QStringLiteral(CV_NFE_TEMPLATES "/%1/Conversor/NFeDataSets.xml").arg(QLatin1String(pasta)));
            // The values of the 3.10 document that layout 2.00 also has.
            auto porSeHouver = [&](const cv::test::Valores &vs) {
                // Asks the dictionary before each value and passes over ids that it lacks, so the
                // 3.10 values can be reused. An id with a typing error is passed over just as
                // silently.
                for (const auto &[id, v] : vs) {
                    try {
                        d.Campo(id);
                    } catch (const EfdException &) {
                        continue;
                    }
                    cv::test::por(d, id, v);
                }
            };
            d.Incluir();
            porSeHouver(cv::test::kCabecalho);
            // Comes after the shared header to replace its version, and supplies the plain date
            // dEmi_B09 that this layout has in place of the moment dhEmi_B09.
            porSeHouver({{"versao_A02", "2.00"}, {"dEmi_B09", "2014-05-20"}, {"Id_A03", "NFe" + kChaveDasRegras},
                         {"cDV_B23", "4"}, {"cPais_E14", "1058"}});
            d.IncluirItem();
            porSeHouver(cv::test::produto(1));
            porSeHouver(cv::test::kIcms00);
            porSeHouver(cv::test::kPisCofins);
            // Applied while item and header are both still open, so none of the parts has to be
            // put back into edit as base() does.
            porSeHouver(mudancas);
            // The item has to be saved before the rules walk the items; the document itself stays
            // open.
            d.SalvarItem();
            TfdControllerRulesNFe controlador;
            controlador.SetDataSet(&d.documento());
            controlador.SetVersaoEsquema(pacote);
            // Runs the rejection set directly. The exception is caught here, so the remaining
            // cases and packages are still tried.
            const QString mensagem = mensagemDaRegra([&] { controlador.Executar(1); });
            EXPECT_EQ(codigoDe(mensagem), esperado) << mensagem.toStdString();
        }
    }
}

}  // namespace
