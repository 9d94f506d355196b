// Printing a bill of lading by layout code against the in-process operational server: which
// layout runs for which code and what it is handed, the weight brackets of one installation, the
// not-found message, the outcome of a failed print, and layout 0001 over the real print data.
#include "billoflading/printouts/Cnh.h"
#include "billoflading/printouts/ImprimeConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MinutaCtrc01.h"
#include "billoflading/printouts/server/ImpressaoDeConhecimentoServidor.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QProcess>
#include <QTemporaryDir>

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading::printouts;
using R = ResultadoDaImpressaoDoConhecimento;

namespace {

// Collects the text of messages that would otherwise go to the user and answers Ok at once, so a
// print under test never waits for a dialog. Tests read the texts to tell a silent outcome from an
// announced one.
class MensagensDoConhecimento : public ui::MessageSink {
public:
    ui::MessageResult show(const ui::Message &m) override
    {
        texts << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList texts;
};

// What a counting stub saw.
struct Chamada {
    // The code the stub was registered under, not the one the caller asked for, so comparing the
    // two shows whether the right layout ran.
    QString codigo;
    ArgumentosDoLayout argumentos;
    // Copied while the layout is running. The holder is reused and refilled by the next print, so
    // reading it after a second print would give that bill's values.
    QString controle;
    QStringList notas, observacoes;
};

// Reads from the row the dataset stands on and leaves it at the end. It does not go back to the
// first row, so a second call without repositioning returns an empty list. Values are trimmed
// because note numbers are stored padded with blanks.
QStringList linhasDe(data::ClientDataSet *ds, const char *campo)
{
    QStringList out;
    for (; !ds->eof(); ds->next())
        out << ds->fieldByName(QLatin1String(campo))->asString().trimmed();
    return out;
}

} // namespace

// Each test starts with a recording stub in place of every layout in the table. Tests that check
// real output first put back the layouts kept in anteriores, and then catch the text or page
// documents through the print hooks.
class ImprimeConhecimentoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageSink(&mensagens);
        // A global pointer into the fixture's own server, so it is valid only as long as f lives.
        // TearDown has to clear it.
        DefineBrokerDaImpressaoDeConhecimento(&f.broker(remote::identity::Operacional));
        // The configuration is one global object that tests change freely, such as NomeFantasia
        // and Filial. The copy taken here lets TearDown undo those changes whatever the test did.
        configAntes = shell::Config();
        shell::Config().NomeFantasia = "DEMONSTRACAO";
        shell::Config().Filial = "01";
        // defineLayoutDeConhecimento returns the layout it replaces. Each pair of code and
        // previous layout is kept, so the real ones can come back in the middle of a test or in
        // TearDown.
        for (const CodigoDoConhecimento &c : codigosDoConhecimento())
            anteriores.append({c.codigo, defineLayoutDeConhecimento(c.codigo, stub(c.codigo))});
        // Two bills with different numbers, notes and observations, so that data carried over from
        // one print to the next can be recognised.
        conhecimento("000000000001", "000111", {"000101", "000102"}, {"PRIMEIRA DO UM"});
        conhecimento("000000000002", "000222", {"000201"}, {"SEGUNDA DO DOIS"});
    }
    // Runs before the fixture's members are destroyed, which is why everything global that points
    // at f or mensagens is withdrawn here and not left to the destructors.
    void TearDown() override
    {
        // Needed because the stubs capture this: one left registered would outlive the fixture,
        // and the next SetUp would save it as if it were a real layout. For tests that already
        // restored the layouts this sets the same ones again.
        for (const auto &[codigo, layout] : anteriores)
            defineLayoutDeConhecimento(codigo, layout);
        LiberaForm_Cnh();
        DefineBrokerDaImpressaoDeConhecimento(nullptr);
        shell::Config() = configAntes;
        ui::setMessageSink(nullptr);
    }

    // Builds a layout that prints nothing but records its arguments and what the holder's three
    // datasets contain at that moment. It captures this, so it must not stay registered after the
    // fixture is gone.
    LayoutDeConhecimento stub(const QString &codigo)
    {
        return [this, codigo](TForm_Cnh &form, const ArgumentosDoLayout &a) {
            chamadas.append({codigo, a, form.ClientDataSet_CtrcImpNova->fieldByName("Controle")->asString(),
                             linhasDe(form.ClientDataSet_CtrcNfImpNova, "NotaFiscal"),
                             linhasDe(form.ClientDataSet_CtrcObsImpNova, "Observacao")});
            // True is what the dispatcher reports as Impresso. A stubbed code therefore looks like
            // a successful print to the caller.
            return true;
        };
    }

    // Inserts a bill with its notes and observations. Every bill weighs 10 and totals 100, which
    // later expectations rely on. The bill gets no sender, recipient or payer CNPJ; tests that
    // need one set it with an Update.
    void conhecimento(const char *controle, const char *numero, const QStringList &notas, const QStringList &observacoes)
    {
        auto c = f.connection();
        c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                "Conhecimento, CifFob, Peso, FreteTotal) Values ('01', :C, '01', '01', '02', 'UNI', :N, 'CIF', 10, 100)",
                {{"C", controle}, {"N", numero}});
        // The notes all carry one fixed CNPJ. A test that ties notes to the sender must give the
        // bill this same CnpjRemetente, as the 0057 case does.
        for (const QString &n : notas)
            c->exec("Insert Into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                    "Values ('01', :C, '11.111.111/0001-11', :N, '1', '01')",
                    {{"C", controle}, {"N", n}});
        // Linha is a text key counted from 1 and padded to three digits, so index 0 becomes 001
        // and index 9 becomes 010, and text order equals numeric order.
        for (int i = 0; i < observacoes.size(); ++i)
            c->exec("Insert Into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) Values ('01', :C, :L, :O)",
                    {{"C", controle}, {"L", QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'))}, {"O", observacoes[i]}});
    }

    test::ServerFixture f;
    MensagensDoConhecimento mensagens;
    shell::TConfig configAntes;
    // Code and real layout, in table order, as they were before the stubs were registered.
    QList<std::pair<QString, LayoutDeConhecimento>> anteriores;
    QList<Chamada> chamadas;
};

// The code is matched character by character: neither blanks nor missing zeros are forgiven, so
// "0001 " and "1" do not find 0001.
TEST_F(ImprimeConhecimentoTest, eachCodeRunsOnlyItsOwnLayoutAndOthersPrintNothing)
{
    // SetUp registers a stub for every code in the table, so a case expecting SemLayout also shows
    // that the code has no entry there. That holds for 0006 and 0065, which lie between codes that
    // do exist.
    const struct {
        const char *codigo;
        QStringList executados;
        R::Situacao situacao;
    } casos[] = {
        {"0001", {"0001"}, R::Impresso},  {"1000", {"1000"}, R::Impresso},   {"0067", {"0067"}, R::Impresso},
        {" 0001", {}, R::SemLayout},      {"0001 ", {}, R::SemLayout},       {"1", {}, R::SemLayout},
        {"01", {}, R::SemLayout},         {"", {}, R::SemLayout},            {"0006", {}, R::SemLayout},
        {"0065", {}, R::SemLayout},       {"9999", {}, R::SemLayout},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        // The recorder belongs to the fixture and keeps growing, so without this each case would
        // also see the calls of the cases before it.
        chamadas.clear();
        const R r = ImprimeConhecimento("01", "000000000001", c.codigo, 100);
        QStringList executados;
        for (const Chamada &ch : chamadas)
            executados << ch.codigo;
        EXPECT_EQ(executados, c.executados);
        EXPECT_EQ(r.situacao, c.situacao);
        // imprimiu() has to agree with situacao: true for Impresso, false for SemLayout.
        EXPECT_EQ(r.imprimiu(), c.situacao == R::Impresso);
    }
    // A code without a layout is reported only through the result. Nothing is shown to the user,
    // unlike an unknown key, which does produce a message.
    EXPECT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join('|').toStdString();
}

// Pins the size and order of the table, not just its contents, so inserting or moving a code fails
// here even if every layout still works.
TEST_F(ImprimeConhecimentoTest, theTableHasEveryCodeInItsOrderAndOnlyBuiltLayoutsAnswer)
{
    QStringList codigos;
    for (const CodigoDoConhecimento &c : codigosDoConhecimento())
        codigos << c.codigo;
    EXPECT_EQ(codigos.size(), 54);
    // The table is not in numeric order: positions 26 to 29, counted from zero, hold 1000 and 1001
    // between 0041 and 0042. Sorting the table would break this.
    EXPECT_EQ(codigos.mid(26, 4), QStringList({"0041", "1000", "1001", "0042"}));
    EXPECT_EQ(codigos.last(), "0067");
    // with the built layouts back in place, every code but the built ones answers "no layout"
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    const QStringList construidos{"0001", "0013", "0023", "0027", "0028", "0029", "0030", "0031", "0032", "0033", "0035",
                                  "0036", "0037", "0038", "0039", "0040", "0041", "1000", "1001", "0042", "0043",
                                  "0002", "0003", "0004", "0005", "0007", "0008", "0011", "0012",
                                  "0052", "0053", "0054", "0044", "0045", "0046", "0047", "0048", "0049", "0050",
                                  "0055", "0057", "0058", "0059", "0060", "0061", "0064", "0066", "0067",
                                  "0026", "0034", "0056", "0062", "0051", "0063"};
    for (const QString &codigo : codigos) {
        if (construidos.contains(codigo))
            continue;
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_EQ(ImprimeConhecimento("01", "000000000001", codigo, 100).situacao, R::SemLayout);
    }
    for (const QString &codigo : construidos)
        EXPECT_TRUE(layoutDoConhecimentoConstruido(codigo)) << codigo.toStdString();
}

// The table decides what a layout is handed, so each case compares what the caller passed with
// what the stub received, and some cases vary the installation's name as well.
TEST_F(ImprimeConhecimentoTest, theLayoutsGetTheirArgumentsFromTheTable)
{
    struct Caso {
        const char *nome;
        const char *fantasia;
        const char *codigo;
        // The percentage the caller asks for. The next field is what the layout should see: the
        // same value if it takes one, otherwise 100.
        double percentual;
        double recebido;
        bool visualizar;
        const char *modo;
        // The start of the print job's title. Layouts such as 0001 add the bill's number to it,
        // giving "CTRC NR: 000111" followed by blanks.
        const char *prefixo;
    };
    // The 0063 cases show how the installation's name is compared: blanks around it are dropped,
    // so " ZNQ " previews, but case counts, so "znq" prints. Only the visualizar flag and modo
    // change with it.
    const Caso casos[] = {
        {"a layout that takes the percentage gets it", "DEMONSTRACAO", "0039", 50, 50, false, "", "CTRC NR: "},
        {"so do 0052 and 0064", "DEMONSTRACAO", "0064", 50, 50, false, "", "CTRC NR: "},
        {"a layout that does not gets 100", "DEMONSTRACAO", "0001", 50, 100, false, "", "CTRC NR: "},
        {"the service invoice's title", "DEMONSTRACAO", "0003", 100, 100, false, "", "NOTA FISCAL NR: "},
        {"0062 always previews", "DEMONSTRACAO", "0062", 100, 100, true, "", "MINUTA NR: "},
        {"0063 prints for other installations", "DEMONSTRACAO", "0063", 100, 100, false, "Imprimir", ""},
        {"0063 previews for FRONDILEX", "FRONDILEX", "0063", 100, 100, true, "Visualizar", ""},
        {"0063 previews for ZNQ, the name trimmed", " ZNQ ", "0063", 100, 100, true, "Visualizar", ""},
        {"0063: the name compared exactly", "znq", "0063", 100, 100, false, "Imprimir", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        chamadas.clear();
        // The name is looked up at print time, so changing the configuration between two calls is
        // enough and no holder has to be rebuilt.
        shell::Config().NomeFantasia = QString::fromUtf8(c.fantasia);
        EXPECT_EQ(ImprimeConhecimento("01", "000000000001", c.codigo, c.percentual).situacao, R::Impresso);
        // A fatal check, because the next line takes the first element and an empty list has none.
        ASSERT_EQ(chamadas.size(), 1);
        const ArgumentosDoLayout &a = chamadas.first().argumentos;
        EXPECT_DOUBLE_EQ(a.percentual, c.recebido);
        EXPECT_EQ(a.visualizar, c.visualizar);
        EXPECT_EQ(a.modo, c.modo);
        EXPECT_EQ(a.prefixoDoTrabalho, c.prefixo);
    }
}

// Walks through the whole table because a missing bill must stop the print whichever code was
// asked for, including those with special arguments such as 0063.
TEST_F(ImprimeConhecimentoTest, anUnknownKeySaysSoAndRunsNoLayoutForAnyCode)
{
    for (const CodigoDoConhecimento &c : codigosDoConhecimento()) {
        mensagens.texts.clear();
        const R r = ImprimeConhecimento("01", "000000009999", c.codigo, 100);
        EXPECT_EQ(r.situacao, R::NaoEncontrado) << c.codigo.toStdString();
        // Comparing the whole list checks the count as well as the text: one message for each
        // attempt, neither none nor a repeated one.
        EXPECT_EQ(mensagens.texts, QStringList{QString::fromUtf8("Controle não Encontrado para Impressão")});
    }
    EXPECT_TRUE(chamadas.isEmpty());
}

// The holder survives from one print to the next, so its datasets must be emptied and refilled. If
// rows were only added, the second call would list 000101 and 000102 along with 000201.
TEST_F(ImprimeConhecimentoTest, twoPrintsInARowShowOnlyTheSecondBillsData)
{
    ImprimeConhecimento("01", "000000000001", "0002", 100);
    // Only the address is kept, to be compared after the second print. It stays valid because
    // nothing releases the holder in between.
    TForm_Cnh *primeiro = &Form_Cnh();
    ImprimeConhecimento("01", "000000000002", "0002", 100);
    EXPECT_EQ(&Form_Cnh(), primeiro);   // the holder is kept between prints
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[0].controle, "000000000001");
    EXPECT_EQ(chamadas[0].notas, QStringList({"000101", "000102"}));
    EXPECT_EQ(chamadas[1].controle, "000000000002");
    EXPECT_EQ(chamadas[1].notas, QStringList{"000201"});
    EXPECT_EQ(chamadas[1].observacoes, QStringList{"SEGUNDA DO DOIS"});
    // the holder keeps the record's field order and shows the amounts with two decimals
    data::ClientDataSet *registro = primeiro->ClientDataSet_CtrcImpNova;
    // The client's fields are compared with the server's own record definition by name and
    // position, so adding, removing or moving a field on one side alone fails here.
    QStringList esperados, lidos;
    for (const data::FieldDef &d : billoflading::printouts::server::registroDeImpressaoDoConhecimento())
        esperados << d.name;
    for (int i = 0; i < registro->fieldCount(); ++i)
        lidos << registro->field(i)->fieldName();
    EXPECT_EQ(lidos, esperados);
    // The format is written with a point, but the displayed text uses the Brazilian comma, so 100
    // appears as 100,00.
    EXPECT_EQ(registro->fieldByName("FreteTotal")->displayFormat(), "0.00");
    EXPECT_EQ(registro->fieldByName("FreteTotal")->displayText(), "100,00");
    EXPECT_EQ(primeiro->objectName(), "Form_Cnh");
    EXPECT_EQ(primeiro->windowTitle(), QString::fromUtf8("Impressao de Ctrc e Nota Fiscal de Serviço"));
}

// Reading the brackets depends on three things: the installation's name, its branch and whether
// the holder has them open already. The test changes one at a time and uses the record count to
// tell a fresh read from a kept one.
TEST_F(ImprimeConhecimentoTest, theWeightBracketsOpenOnceAtTheirInstallationsFirstBranchOnly)
{
    auto faixa = [&](double de, double ate) {
        f.connection()->exec("Insert Into IcmsCabrunelCE (PesoDe, PesoAte, FreteMinimo) Values (:D, :A, 10)", {{"D", de}, {"A", ate}});
    };
    faixa(0, 100);
    shell::Config().NomeFantasia = "CABRUNEL";
    // Right installation, wrong branch: the dataset stays closed although a bracket row exists.
    shell::Config().Filial = "02";
    ImprimeConhecimento("01", "000000000001", "0001", 100);
    EXPECT_FALSE(Form_Cnh().ClientDataSet_IcmsCabrunelCE->active());

    shell::Config().Filial = "01";
    ImprimeConhecimento("01", "000000000001", "0001", 100);
    ASSERT_TRUE(Form_Cnh().ClientDataSet_IcmsCabrunelCE->active());
    EXPECT_EQ(Form_Cnh().ClientDataSet_IcmsCabrunelCE->recordCount(), 1);
    // This row is added after the brackets were read. The count stays at 1 because a dataset that
    // is already open is left as it is, so changes on the server show up only in a new holder.
    faixa(100, 200);   // a second print does not read them again
    ImprimeConhecimento("01", "000000000002", "0001", 100);
    EXPECT_EQ(Form_Cnh().ClientDataSet_IcmsCabrunelCE->recordCount(), 1);

    // a new holder reads them anew
    LiberaForm_Cnh();
    ImprimeConhecimento("01", "000000000002", "0001", 100);
    EXPECT_EQ(Form_Cnh().ClientDataSet_IcmsCabrunelCE->recordCount(), 2);

    // The release is what makes the next check meaningful: the old holder's dataset is open and
    // would still be open under the other name.
    LiberaForm_Cnh();
    shell::Config().NomeFantasia = "OUTRA";
    ImprimeConhecimento("01", "000000000002", "0001", 100);
    EXPECT_FALSE(Form_Cnh().ClientDataSet_IcmsCabrunelCE->active());
}

// Runs the real 0001 twice, once with a printer that answers and once with one that does not, then
// compares the first document cell by cell with the seeded bill.
TEST_F(ImprimeConhecimentoTest, layout0001PrintsTheServersRecordAndAFailedPrinterIsAFailure)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    QList<print::TextDocument> saidas;
    // Captured by reference in the hook below, so flipping it between the two prints changes the
    // printer's answer without installing another hook.
    bool impressoraResponde = true;
    // Stands in for the printer: it receives the finished document, and its return value says
    // whether printing worked. False makes the dispatcher report Falhou.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        if (!impressoraResponde)
            print::printMessage("Impressora desligada");
        return impressoraResponde;
    });
    // Swallows the display of the printer's message. The text still reaches falha.mensagem, so the
    // result does not depend on this hook.
    const print::MessageHook msgAntes = print::setPrintMessageHook([](const QString &) {});
    const R ok = ImprimeConhecimento("01", "000000000001", "0001", 100);
    impressoraResponde = false;
    const R falha = ImprimeConhecimento("01", "000000000002", "0001", 100);
    // Both hooks go back before any check, because a failing ASSERT leaves the function at once
    // and the output hook refers to local variables.
    print::setTextOutputHook(antes);
    print::setPrintMessageHook(msgAntes);

    EXPECT_EQ(ok.situacao, R::Impresso);
    EXPECT_EQ(falha.situacao, R::Falhou);
    EXPECT_EQ(falha.mensagem, "Impressora desligada");
    // Two documents, although the second print failed: the document is complete before the printer
    // is asked, and the hook records it before answering.
    ASSERT_EQ(saidas.size(), 2);
    // The bill number is padded with blanks to twelve characters here, unlike in layout 0011,
    // whose title ends right after the number.
    EXPECT_EQ(saidas[0].settings.title, "CTRC NR: 000111      ");
    EXPECT_FALSE(saidas[0].settings.preview.enabled);
    // The grid is a list of text rows counted from zero, and mid() picks columns, also from zero.
    // value() returns an empty string for a row that does not exist, so a page that is too short
    // fails the comparison and does not crash the test.
    const QStringList g = print::textGrid(saidas[0].pages.first(), saidas[0].settings);
    EXPECT_EQ(g.value(2).mid(59), "TRANSPORTE       000111");
    EXPECT_EQ(g.value(9).mid(68, 1), "X");                      // CIF
    EXPECT_EQ(g.value(9).size(), 69);                           // no CNPJs: the payer is the sender, no third mark
    EXPECT_EQ(g.value(21).mid(11), "000101 000102");
    EXPECT_EQ(g.value(26).mid(4), "PRIMEIRA DO UM");
    // Amounts are set flush right in their field: 100,00 takes six of ten columns, so four blanks
    // come first.
    EXPECT_EQ(g.value(20).mid(84), "    100,00");
}

// A bill that exists and a valid code, but a connection without a login, so the failure comes from
// the server call and not from the key or the layout.
TEST_F(ImprimeConhecimentoTest, aServerFailureWhileLoadingIsAFailureWithItsMessage)
{
    DefineBrokerDaImpressaoDeConhecimento(nullptr);
    // Drops any holder first, so that the print builds one that uses the broker defined below.
    LiberaForm_Cnh();
    remote::ConnectionBroker semLogin;
    semLogin.setConnection(&f.anonymousSocket(remote::identity::Operacional));
    DefineBrokerDaImpressaoDeConhecimento(&semLogin);
    const R r = ImprimeConhecimento("01", "000000000001", "0001", 100);
    // semLogin is local to this test, so the holder that loaded through it is released before the
    // broker goes out of scope.
    LiberaForm_Cnh();
    EXPECT_EQ(r.situacao, R::Falhou);
    EXPECT_FALSE(r.mensagem.isEmpty());
    // The user sees the failure once, and in the same words the result carries.
    EXPECT_EQ(mensagens.texts, QStringList{r.mensagem});
    EXPECT_TRUE(chamadas.isEmpty());
}

// The forms that read the general dataset run its statements on the server: the payer's seller
// (the lowest code of two), the sector code, the business phone by the trimmed CNPJ and the
// first cubage row in entry order.
TEST_F(ImprimeConhecimentoTest, theFormsLookUpSellerSectorPhoneAndCubageOnTheServer)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    auto c = f.connection();
    // Each column feeds one lookup: the sender's CNPJ finds the phone, the payer's finds the
    // seller and ChaveDoSetor finds the sector code. Usuario is printed as it is.
    c->exec("Update CONHECIMENTO Set CnpjRemetente='33.333.333/0001-33', CnpjResponsavelPeloFrete='44.444.444/0001-44', "
            "ChaveDoSetor='0000000007', Usuario='ANA' Where Controle='000000000001'");
    c->exec("Insert Into CLIENTE (Cnpj, Filial, RazaoSocial) Values ('44.444.444/0001-44', '01', 'PAGADOR LTDA')");
    // The higher code goes in first. A query that took the first row it met would print 009, so
    // only choosing the lowest code gives 004.
    for (const char *v : {"009", "004"}) {
        c->exec("Insert Into VENDEDOR (Vendedor, Filial, Nome) Values (:V, '01', :N)", {{"V", v}, {"N", QStringLiteral("VENDEDOR %1").arg(v)}});
        c->exec("Insert Into ClienteVendedor (Filial, Cnpj, Vendedor) Values ('01', '44.444.444/0001-44', :V)", {{"V", v}});
    }
    c->exec("Insert Into SETOR (ChaveDoSetor, CodigoDoSetor) Values ('0000000007', 'ZN-04')");
    c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('33.333.333/0001-33', 'TELEFONE COMERCIAL', "
            "'(11)4004-1234 RAMAL 5')");
    // A second number for the same sender, with another contact type. It must not appear in place
    // of the business phone.
    c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('33.333.333/0001-33', 'TELEFONE DE COLETA', '(11)9999')");
    // Row 002 is inserted before 001, so the expected figures of 001 prove that the choice goes by
    // Ordem and not by the order of insertion.
    c->exec("Insert Into ConhecimentoCubagem (FilialLancamento, Controle, Ordem, Altura, Largura, Comprimento, Quantidade, MetragemCubica) "
            "Values ('01', '000000000001', '002', 9, 9, 9, 9, 9)");
    c->exec("Insert Into ConhecimentoCubagem (FilialLancamento, Controle, Ordem, Altura, Largura, Comprimento, Quantidade, MetragemCubica) "
            "Values ('01', '000000000001', '001', 1.5, 0.8, 2, 3, 7.2)");

    QList<print::TextDocument> saidas;
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        return true;
    });
    // The order of the codes fixes the positions in saidas: 0 is 0013 with the seller, 1 is 0027
    // with the sector, 2 is 0035 with phone, cubage and user.
    for (const char *codigo : {"0013", "0027", "0035"})
        EXPECT_EQ(ImprimeConhecimento("01", "000000000001", codigo, 100).situacao, R::Impresso) << codigo;
    print::setTextOutputHook(antes);
    ASSERT_EQ(saidas.size(), 3);
    // Joins the rows into one text, because these checks ask only whether a phrase is printed and
    // not at which row or column.
    const auto grade = [&](int i) { return print::textGrid(saidas[i].pages.first(), saidas[i].settings).join('\n'); };
    EXPECT_TRUE(grade(0).contains("VENDEDOR 004-VENDEDOR 004")) << grade(0).toStdString();
    EXPECT_TRUE(grade(1).contains("SETOR  : ZN-04")) << grade(1).toStdString();
    // The contact is cut to 15 characters: "(11)4004-1234 RAMAL 5" keeps the 13 of the number, a
    // blank and the R.
    EXPECT_TRUE(grade(2).contains("33.333.333/0001-33   / Fone:(11)4004-1234 R")) << grade(2).toStdString();
    EXPECT_TRUE(grade(2).contains(" A: 1,5 L: 0,8 C: 2 QT: 3 CUB : 7,2")) << grade(2).toStdString();
    EXPECT_TRUE(grade(2).contains("OP: ANA"));
}

TEST_F(ImprimeConhecimentoTest, the142ColumnFormsReadTheSealAndTheBracketsThroughTheHolder)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    f.connection()->exec("Update CONHECIMENTO Set SeloFiscal='SELO77' where Controle='000000000001'");
    // One bracket from 0 to 50, which covers the seeded weight of 10. Its amounts differ from the
    // bill's total of 100, so the printed figures show which source a layout used.
    f.connection()->exec("Insert Into IcmsCabrunelCE (PesoDe, PesoAte, TabelaPercentual, FreteMinimo, Taxas, Icms) "
                         "Values (0, 50, 0, 30, 1.5, 1)");
    QList<print::TextDocument> saidas;
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        return true;
    });
    // not the installation whose dispatcher opens the brackets: 1001 opens them itself
    const R r1001 = ImprimeConhecimento("01", "000000000001", "1001", 100);
    // Printed after 1001 and through the same holder, where the brackets were read for the layout
    // before. It must still print the bill's own amount.
    const R r1000 = ImprimeConhecimento("01", "000000000001", "1000", 100);
    print::setTextOutputHook(antes);

    EXPECT_EQ(r1001.situacao, R::Impresso) << r1001.mensagem.toStdString();
    EXPECT_EQ(r1000.situacao, R::Impresso) << r1000.mensagem.toStdString();
    ASSERT_EQ(saidas.size(), 2);
    const QStringList g1001 = print::textGrid(saidas[0].pages.first(), saidas[0].settings);
    EXPECT_EQ(g1001.value(33).mid(5, 10), "     30,00");    // weight 10: the bracket's minimum
    EXPECT_EQ(g1001.value(33).mid(48, 10), "      1,50");
    // The bracket's FreteMinimo of 30 plus Taxas of 1,50 gives 31,50. The bill's stored FreteTotal
    // of 100 plays no part here.
    EXPECT_EQ(g1001.value(33).mid(60, 10), "     31,50");
    EXPECT_EQ(g1001.value(41).mid(46, 6), "SELO77");
    const QStringList g1000 = print::textGrid(saidas[1].pages.first(), saidas[1].settings);
    EXPECT_EQ(g1000.value(40).mid(46, 6), "SELO77");
    EXPECT_FALSE(g1000.join('\n').contains("VENDEDOR"));   // the bill has no payer with a seller
    EXPECT_EQ(g1000.value(33).mid(60, 10), "    100,00");   // 1000 prints the bill's own total
}

TEST_F(ImprimeConhecimentoTest, layoutsReadingTheGeneralDatasetsGetTheServersInvoicesValidityAndService)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    auto c = f.connection();
    // There is no filter on NotaFiscal, so both notes of the bill, 000101 and 000102, get the same
    // value, volumes and weight.
    c->exec("Update ConhecimentoNotaFiscal Set ValorDaNota=1500.5, Volumes=3, Peso=250 where Controle='000000000001'");
    // Tabela and Vigencia together lead to the validity row inserted next, whose start date is
    // printed in front of the route and tariff as 01/03/2026-R1/T1.
    c->exec("Update CONHECIMENTO Set Tabela='TAB1', Vigencia='001', Rota='R1', Tarifa='T1' where Controle='000000000001'");
    c->exec("Insert Into TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) Values ('TAB1', '001', :D)",
            {{"D", QDateTime(QDate(2026, 3, 1), QTime(0, 0))}});
    // Clears the way for a known description. With the old row still there, service 01 would not
    // have a single, predictable text.
    c->exec("Delete From CONHECIMENTOSERVICO where Servico='01'");   // the demo's service
    c->exec("Insert Into CONHECIMENTOSERVICO (Servico, Descricao) Values ('01', 'TRANSPORTE RODOVIARIO')");
    QList<print::TextDocument> saidas;
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        return true;
    });
    const R r0002 = ImprimeConhecimento("01", "000000000001", "0002", 100);
    const R r0011 = ImprimeConhecimento("01", "000000000001", "0011", 100);
    print::setTextOutputHook(antes);

    EXPECT_EQ(r0002.situacao, R::Impresso) << r0002.mensagem.toStdString();
    EXPECT_EQ(r0011.situacao, R::Impresso) << r0011.mensagem.toStdString();
    ASSERT_EQ(saidas.size(), 2);
    const QStringList g2 = print::textGrid(saidas[0].pages.first(), saidas[0].settings);
    // The 30 columns are the note's 6 digits, 15 blanks and the 9 characters of the amount: 1500.5
    // is written with a point for thousands, a decimal comma and a closing blank.
    EXPECT_EQ(g2.value(20).mid(1, 30), "000101" + QString(15, u' ') + "1.500,50 ");
    EXPECT_EQ(g2.value(20).mid(96, 10), "       250");
    EXPECT_EQ(g2.value(21).mid(1, 6), "000102");
    EXPECT_EQ(saidas[1].settings.title, "CTRC NR: 000111");
    const QStringList g11 = print::textGrid(saidas[1].pages.first(), saidas[1].settings);
    // The description is cut to ten characters, so TRANSPORTE RODOVIARIO becomes TRANSPORTE and
    // the note numbers follow it without a gap.
    EXPECT_EQ(g11.value(19).mid(3), "01-TRANSPORTE000101 000102");
    EXPECT_EQ(g11.value(12).mid(47, 16), "01/03/2026-R1/T1");
}

TEST_F(ImprimeConhecimentoTest, theCustomerFormsReadTelephonesSellerCubageAndTheClockOnTheServer)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    auto c = f.connection();
    c->exec("Update CONHECIMENTO Set CnpjRemetente='33.333.333/0001-33', CnpjResponsavelPeloFrete='44.444.444/0001-44', "
            "PesoCubado=12.5 Where Controle='000000000001'");
    // The payer is registered at branch 02 although the bill was entered at 01. This separates a
    // seller search by the payer's branch from one by the bill's.
    c->exec("Insert Into CLIENTE (Cnpj, Filial, RazaoSocial) Values ('44.444.444/0001-44', '02', 'PAGADOR LTDA')");
    // a seller at another branch than the payer's does not count
    c->exec("Insert Into ClienteVendedor (Filial, Cnpj, Vendedor) Values ('01', '44.444.444/0001-44', '001')");
    c->exec("Insert Into ClienteVendedor (Filial, Cnpj, Vendedor) Values ('02', '44.444.444/0001-44', '008')");
    c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('33.333.333/0001-33', 'TELEFONE COMERCIAL', "
            "'(11)4004-1234 RAMAL 5')");
    c->exec("Insert Into ConhecimentoCubagem (FilialLancamento, Controle, Ordem, Altura, Largura, Comprimento, Quantidade, MetragemCubica) "
            "Values ('01', '000000000001', '002', 9, 9, 9, 9, 9)");
    c->exec("Insert Into ConhecimentoCubagem (FilialLancamento, Controle, Ordem, Altura, Largura, Comprimento, Quantidade, MetragemCubica) "
            "Values ('01', '000000000001', '001', 1.5, 0.8, 2, 3, 7.2)");

    QList<print::TextDocument> saidas;
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        return true;
    });
    EXPECT_EQ(ImprimeConhecimento("01", "000000000001", "0046", 100).situacao, R::Impresso);
    EXPECT_EQ(ImprimeConhecimento("01", "000000000001", "0052", 50).situacao, R::Impresso);
    // Set only now, because 0050 is to print under this name while 0046 and 0052 before it run as
    // the default installation.
    shell::Config().NomeFantasia = "QUENDORA";
    EXPECT_EQ(ImprimeConhecimento("01", "000000000001", "0050", 100).situacao, R::Impresso);
    print::setTextOutputHook(antes);
    ASSERT_EQ(saidas.size(), 3);
    const auto grade = [&](int i) { return print::textGrid(saidas[i].pages.first(), saidas[i].settings); };
    const QStringList g0046 = grade(0);
    EXPECT_EQ(g0046.value(10).mid(5, 15), "(11)4004-1234 R");
    // the bill has no emission date: a blank, then the server's time
    EXPECT_TRUE(QRegularExpression("^ \\d\\d:\\d\\d:\\d\\d$").match(g0046.value(3).mid(72, 9)).hasMatch())
        << g0046.value(3).toStdString();
    const QStringList g0052 = grade(1);
    EXPECT_EQ(g0052.value(41).mid(39).trimmed(), "PESO CUBADO 12,5");
    // Height, width, length and quantity joined by X, from 1.5, 0.8, 2 and 3. Unlike 0035, which
    // shows just the first row, 0052 also lists the second, 9X9X9X9, further along the same line
    // and still in Ordem order.
    EXPECT_TRUE(g0052.value(42).startsWith("MEDIDAS 1,5X0,8X2X3")) << g0052.value(42).toStdString();
    EXPECT_EQ(g0052.value(42).mid(29, 7), "9X9X9X9");
    EXPECT_EQ(grade(2).value(38).trimmed(), "CODIGO DO VENDEDOR 008");
}

// The forms 0057 to 0066 read on the server: the minuta that lists the first note under the
// sender's CNPJ, the carrier's payment with the vehicle and trailer of the bill, the payer's
// seller at QUENDORA, the payer's condition with both business phones, and the time of print
// from the server's clock.
TEST_F(ImprimeConhecimentoTest, theFormsFrom0057ReadMinutaPaymentVehiclesSellerAndContactsOnTheServer)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    // Fixes the server's time so that 0057 can be compared with exactly 14:05:09. The single-digit
    // minute and second also show that both are padded with zeros.
    f.setClock(QDateTime(QDate(2026, 12, 17), QTime(14, 5, 9)));
    shell::Config().NomeFantasia = "QUENDORA";
    auto c = f.connection();
    // The second plate is stored with blanks around it, although the vehicle is registered without
    // them. The three amounts give the balance 0061 prints: 800 plus 50 less 1000 is -150.
    c->exec("Update CONHECIMENTO Set CnpjRemetente='11.111.111/0001-11', CnpjDestinatario='22.222.222/0001-22', "
            "CnpjResponsavelPeloFrete='44.444.444/0001-44', PlacaDoVeiculo='ABC1D23', SegundaPlaca=' XYZ9A87 ', Carreto=800, "
            "Pedagio=50, Adiantamento=1000 Where Controle='000000000001'");
    // bill 2 is a minuta that lists the sender's note 000101
    c->exec("Insert Into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
            "Values ('01', '000000000002', '11.111.111/0001-11', '000101', 'MINUTA', '01')");
    c->exec("Insert Into CLIENTE (Cnpj, Filial, RazaoSocial, Condicao) Values ('44.444.444/0001-44', '01', 'PAGADOR LTDA', 'A VISTA')");
    c->exec("Insert Into ClienteVendedor (Filial, Cnpj, Vendedor) Values ('01', '44.444.444/0001-44', 'V42')");
    c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('11.111.111/0001-11', 'TELEFONE COMERCIAL', '(19)3333-1111')");
    c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('22.222.222/0001-22', 'TELEFONE COMERCIAL', '(41)3222-2222')");
    // Three people with keys that the two vehicles refer to. The owners differ and the driver is
    // shared, so mixing up the two vehicles' owners would show in print.
    for (const auto &[cpf, nome] : {std::pair{"123", "DONO DO CAVALO"}, std::pair{"456", "MOTORISTA DO CAVALO"}, std::pair{"789", "DONO DO REBOQUE"}})
        c->exec("Insert Into MotoristaProprietario (CnpjCpf, Nome) Values (:C, :N)", {{"C", cpf}, {"N", nome}});
    c->exec("Insert Into Veiculo (Placa, Proprietario, Motorista, Cidade, Uf) Values ('ABC1D23', '123', '456', 'CAMPINAS', 'SP')");
    c->exec("Insert Into Veiculo (Placa, Proprietario, Motorista, Cidade, Uf) Values ('XYZ9A87', '789', '456', 'SUMARE', 'SP')");

    QList<print::TextDocument> saidas;
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        return true;
    });
    for (const char *codigo : {"0057", "0061", "0064", "0066"}) {
        const R r = ImprimeConhecimento("01", "000000000001", codigo, 100);
        EXPECT_EQ(r.situacao, R::Impresso) << codigo << ": " << r.mensagem.toStdString();
    }
    print::setTextOutputHook(antes);
    ASSERT_EQ(saidas.size(), 4);
    const auto grade = [&](int i) { return print::textGrid(saidas[i].pages.first(), saidas[i].settings); };
    const QStringList g57 = grade(0), g61 = grade(1), g64 = grade(2), g66 = grade(3);
    // Bill 1 is printed, yet this is the number of bill 2: the minuta is found by searching for
    // the one that lists bill 1's first note under the same sender.
    EXPECT_EQ(g57.value(31).mid(48, 6), "000222");
    EXPECT_EQ(g57.value(81).mid(81, 8), "14:05:09");
    EXPECT_EQ(g61.value(72).mid(83, 10), "    800,00");
    EXPECT_EQ(g61.value(85).mid(83, 10), "   -150,00");
    EXPECT_EQ(g61.value(44).mid(0, 14), "DONO DO CAVALO");
    EXPECT_EQ(g61.value(44).mid(49, 19), "MOTORISTA DO CAVALO");
    EXPECT_EQ(g61.value(49).mid(0, 15), "DONO DO REBOQUE");
    // Printed as stored, blanks included. The city on the same row still comes from the vehicle
    // XYZ9A87, so the lookup matched the plate in spite of the blanks.
    EXPECT_EQ(g61.value(51).mid(49, 9), " XYZ9A87 ");
    EXPECT_EQ(g61.value(51).mid(69, 6), "SUMARE");
    EXPECT_EQ(g64.value(38).mid(0, 22), "CODIGO DO VENDEDOR V42");
    EXPECT_EQ(g66.value(12).mid(17, 13), "(19)3333-1111");
    EXPECT_EQ(g66.value(12).mid(91, 13), "(41)3222-2222");
    // The word FRETE is followed by the payer's Condicao, which was set to A VISTA above.
    EXPECT_EQ(g66.value(22).mid(91, 13), "FRETE A VISTA");
}

// The minutas: 0026, 0034 and 0062 open in the preview (recorded here), 0056 prints straight
// away; 0026 and 0034 read the notes again from the server's invoice table, 0056 sums the
// cubage over all rows and finds the sender's business phone.
TEST_F(ImprimeConhecimentoTest, theMinutasPreviewOrPrintWithTheServersNotesCubageAndContacts)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    auto c = f.connection();
    c->exec("Update CONHECIMENTO Set CnpjRemetente='11.111.111/0001-11', Especie='CAIXAS' Where Controle='000000000001'");
    // The two notes get different figures so that totals cannot be mistaken for single rows:
    // volumes 3 and 4 make 7, weights 10.5 and 2 make 12.5, values 1000 and 500.5 make 1500.5.
    c->exec("Update ConhecimentoNotaFiscal Set Volumes=3, Peso=10.5, ValorDaNota=1000 where Controle='000000000001' and NotaFiscal='000101'");
    c->exec("Update ConhecimentoNotaFiscal Set Volumes=4, Peso=2, ValorDaNota=500.5 where Controle='000000000001' and NotaFiscal='000102'");
    // Binary fractions such as 0.5 and 0.25 add up exactly, so the printed sums carry no rounding
    // noise. Heights, widths and lengths are each summed over both rows.
    for (const auto &[ordem, altura, largura, comprimento] : {std::tuple{"001", 1.5, 0.5, 2.0}, std::tuple{"002", 1.0, 0.25, 3.0}})
        c->exec("Insert Into ConhecimentoCubagem (FilialLancamento, Controle, Ordem, Altura, Largura, Comprimento, Quantidade, MetragemCubica) "
                "Values ('01', '000000000001', :O, :A, :L, :C, 1, 1)",
                {{"O", ordem}, {"A", altura}, {"L", largura}, {"C", comprimento}});
    // The contact's name is printed along with the number, so JOAO must come from the business
    // phone row. MARIA belongs to the e-mail row and would reveal a choice by CNPJ alone.
    c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) Values ('11.111.111/0001-11', 'TELEFONE COMERCIAL', "
            "'(19)3333-1111', 'JOAO')");
    c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) Values ('11.111.111/0001-11', 'E-MAIL', 'a@b.c', 'MARIA')");

    QList<print::TextDocument> saidas;
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        return true;
    });
    // The same list drives the prints and the checks, so index i in codigos and in saidas means
    // the same document. The extra print of bill 2 lands after them at index 4.
    const QStringList codigos{"0026", "0034", "0056", "0062"};
    for (const QString &codigo : codigos) {
        const R r = ImprimeConhecimento("01", "000000000001", codigo, 100);
        EXPECT_EQ(r.situacao, R::Impresso) << codigo.toStdString() << ": " << r.mensagem.toStdString();
    }
    // the second bill has no cubage: 0056 prints no totals for it
    EXPECT_EQ(ImprimeConhecimento("01", "000000000002", "0056", 100).situacao, R::Impresso);
    print::setTextOutputHook(antes);
    ASSERT_EQ(saidas.size(), 5);
    for (int i = 0; i < codigos.size(); ++i) {
        SCOPED_TRACE(codigos[i].toStdString());
        // 0056 is the only one of the four that goes straight to the printer, and it is also the
        // one titled as a CTRC and not as a minuta.
        EXPECT_EQ(saidas[i].settings.preview.enabled, codigos[i] != u"0056");
        EXPECT_EQ(saidas[i].settings.title, (codigos[i] == u"0056" ? "CTRC NR: " : "MINUTA NR: ") + QStringLiteral("000111      "));
    }
    const auto grade = [&](int i) { return print::textGrid(saidas[i].pages.first(), saidas[i].settings); };
    const QStringList g26 = grade(0), g34 = grade(1), g56 = grade(2), g62 = grade(3), g56b = grade(4);
    EXPECT_EQ(g26.value(25).mid(0, 6), "000101");
    EXPECT_EQ(g26.value(28).mid(20, 7), "      7");
    EXPECT_EQ(g26.value(28).mid(37, 11), "     12,500");
    EXPECT_EQ(g26.value(28).mid(65, 10), "  1.500,50");
    EXPECT_EQ(g26.value(31).left(15), "PRIMEIRA DO UM");
    EXPECT_EQ(g34.value(21).mid(37, 6), "     7");
    EXPECT_EQ(g34.value(23).left(6), "000101");
    EXPECT_EQ(g34.value(24).left(6), "000102");
    // sums over both rows: length 5, width 0,75, height 2,5
    EXPECT_EQ(g56.value(23).mid(29), "5         0,75      2,5");
    EXPECT_EQ(g56.value(19).left(4), "JOAO");
    EXPECT_EQ(g56.value(13).mid(16, 13), "(19)3333-1111");
    // The row ends before column 29, where bill 1 shows its summed length. No cubage rows means no
    // totals at all, rather than zeros.
    EXPECT_EQ(g56b.value(23), "         10");
    EXPECT_EQ(g62.value(24).mid(81, 6), "000101");
}

namespace {

// Page reports the dispatcher showed or printed, caught instead of the preview and the printer.
struct PaginasDaMinuta {
    // The hooks capture this, so the object has to stay where it was created. It must exist before
    // the first print of a page report, or that report would go to the hooks installed earlier.
    PaginasDaMinuta()
    {
        previewAntes = print::setPagePreviewHook([this](const print::PageDocument &d) { vistas << d; });
        impressoraAntes = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            impressas << d;
            // The page is recorded before the answer is given, so a print that is made to fail
            // still appears in impressas.
            return impressoraResponde;
        });
    }
    // Puts the earlier hooks back on every way out of the test, including a failed ASSERT, so
    // these tests need no restoring step of their own.
    ~PaginasDaMinuta()
    {
        print::setPagePreviewHook(previewAntes);
        print::setPagePrintHook(impressoraAntes);
    }
    QList<print::PageDocument> vistas, impressas;
    bool impressoraResponde = true;
    print::PagePreviewHook previewAntes;
    print::PagePrintHook impressoraAntes;
};

QString textoDaMinuta(const print::PageDocument &d, const char *nome)
{
    const print::PageItem *i = d.pages.isEmpty() ? nullptr : d.pages.first().find(QLatin1String(nome));
    return i ? i->text : QStringLiteral("<none>");
}

// Exports the document to a real PDF and reads its text back with the pdftotext program, which
// must be installed. If the program cannot be started the result is empty and the caller's
// contains() checks fail.
QString textoDoPdf(const print::PageDocument &d)
{
    // The folder and the PDF in it are deleted when this object goes, so it has to live until the
    // program has finished reading.
    QTemporaryDir dir;
    const QString pdf = print::exportPdf(d, dir.filePath(QStringLiteral("minuta.pdf")));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// 0051 through the dispatcher: the recipient's telephones from the server without its e-mail,
// the notes' orders, and a second minuta that carries nothing of the first.
TEST_F(ImprimeConhecimentoTest, minuta0051PreviewsEachBillOnItsOwnWithTheServersData)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    auto c = f.connection();
    c->exec("Update CONHECIMENTO Set CnpjRemetente='11.111.111/0001-11', CnpjDestinatario='22.222.222/0001-22' "
            "Where Controle='000000000001'");
    c->exec("Insert Into CLIENTE (Cnpj, Filial, RazaoSocial, ComplementoEndereco) Values ('22.222.222/0001-22', '01', 'DESTINO SA', "
            "'BLOCO B')");
    // Five contacts, of which only three are telephones, for the two telephone labels. The e-mail
    // and the site are placed between the numbers, so taking the first rows regardless of type
    // would print one of them.
    for (const auto &[tipo, contato] : {std::pair{"TELEFONE COMERCIAL", "(41)1111-1111"}, std::pair{"E-MAIL", "destino@example.com"},
                                        std::pair{"TELEFONE CELULAR", "(41)99999-0000"}, std::pair{"SITE", "www.destino.example"},
                                        std::pair{"TELEFONE DE COLETA", "(41)3333-3333"}})
        c->exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) Values ('22.222.222/0001-22', :T, :C)",
                {{"T", tipo}, {"C", contato}});
    // Only the first note gets a purchase order and a request, so the list has to show both a
    // filled and a blank case.
    c->exec("Update ConhecimentoNotaFiscal Set Volumes=3, Peso=10.5, OrdemDeCompraAlternativo='OC-9', PedidoDeCompra='P-1' "
            "where Controle='000000000001' and NotaFiscal='000101'");
    c->exec("Update ConhecimentoNotaFiscal Set Volumes=4, Peso=2 where Controle='000000000001' and NotaFiscal='000102'");

    PaginasDaMinuta paginas;
    EXPECT_EQ(ImprimeConhecimento("01", "000000000001", "0051", 100).situacao, R::Impresso);
    EXPECT_EQ(ImprimeConhecimento("01", "000000000002", "0051", 100).situacao, R::Impresso);
    ASSERT_EQ(paginas.vistas.size(), 2);
    EXPECT_TRUE(paginas.impressas.isEmpty());
    const print::PageDocument &um = paginas.vistas[0], &dois = paginas.vistas[1];
    // The test does not say which two of the three numbers are chosen. It requires only that both
    // labels hold a telephone and that they differ.
    const QStringList fones{textoDaMinuta(um, "QRLabel_Fone1"), textoDaMinuta(um, "QRLabel_Fone2")};
    for (const QString &fone : fones)
        EXPECT_TRUE(fone.startsWith("(41)")) << fone.toStdString();
    EXPECT_NE(fones[0], fones[1]);
    EXPECT_EQ(textoDaMinuta(um, "QRLabel_FoneRemetente"), "");
    EXPECT_EQ(textoDaMinuta(um, "QRLabel_Complemento"), "BLOCO B                       ");
    const QString notas = textoDaMinuta(um, "Notas");
    EXPECT_TRUE(notas.contains("000101            3    OC-9                 P-1               10,5")) << notas.toStdString();
    // The closing line of the list adds the notes up: 3 and 4 volumes make 7, and 10.5 and 2 make
    // 12,5.
    EXPECT_TRUE(notas.endsWith(QString(9, u' ') + "         7" + QString(25, u' ') + QString(18, u' ') + "12,5"));
    EXPECT_EQ(textoDaMinuta(um, "QRMemo_Obs"), "PRIMEIRA DO UM");
    // the second bill: its own note and observation only, and its recipient has no telephones
    const QString notasDoDois = textoDaMinuta(dois, "Notas");
    EXPECT_TRUE(notasDoDois.contains("000201"));
    EXPECT_FALSE(notasDoDois.contains("000101"));
    // The number of line breaks pins the length of the second list, so rows left over from the
    // first bill would show even without a recognisable number.
    EXPECT_EQ(notasDoDois.count(u'\n'), 4);
    EXPECT_EQ(textoDaMinuta(dois, "QRMemo_Obs"), "SEGUNDA DO DOIS");
    EXPECT_EQ(textoDaMinuta(dois, "QRLabel_Fone1"), "");
    EXPECT_EQ(textoDaMinuta(dois, "QRLabel_Complemento"), "");

    const QString pdf = textoDoPdf(um);
    EXPECT_TRUE(pdf.contains("MINUTA DE ENTREGA")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("000111"));
}

// 0063 through the dispatcher: printed at most installations, previewed at ZNQ; the driver from
// the server; a holder released between two calls is read anew.
TEST_F(ImprimeConhecimentoTest, minuta0063PrintsOrPreviewsWithTheDriverAndTheHolderOfTheMoment)
{
    for (const auto &[codigo, layout] : anteriores)
        defineLayoutDeConhecimento(codigo, layout);
    // The minuta's form is kept apart from the bill's holder, and TearDown does not release it.
    // Starting without one keeps the test independent of whatever ran earlier in the same process.
    LiberaForm_MinutaCtrc01();
    auto c = f.connection();
    c->exec("Insert Into MotoristaProprietario (CnpjCpf, Nome) Values ('456', 'JOSE MOTORISTA')");
    c->exec("Insert Into Veiculo (Placa, Motorista) Values ('ABC1D23', '456')");
    // A vehicle that exists but has no driver. Together with a driver that is found and a plate
    // that is not registered, it makes the three cases checked on QRLabel33.
    c->exec("Insert Into Veiculo (Placa) Values ('SEM0M00')");
    // The three charges are printed as one sum: 1.25 plus 2 plus 3.5 is 6.75.
    c->exec("Update CONHECIMENTO Set PlacaDoVeiculo='ABC1D23', FretePorNotaFiscal=1.25, FreteTaxas=2, FreteOutros=3.5 "
            "Where Controle='000000000001'");
    c->exec("Update CONHECIMENTO Set PlacaDoVeiculo='SEM0M00' Where Controle='000000000002'");

    PaginasDaMinuta paginas;
    const R impresso = ImprimeConhecimento("01", "000000000001", "0063", 100);
    LiberaForm_Cnh();   // the minuta's form lives on; the next holder is a new one
    shell::Config().NomeFantasia = "ZNQ";
    const R visto = ImprimeConhecimento("01", "000000000002", "0063", 100);
    // No vehicle has this plate, so the driver search now returns no row, whereas before it
    // returned one with no driver.
    c->exec("Update CONHECIMENTO Set PlacaDoVeiculo='XXX9X99' Where Controle='000000000002'");
    const R semPlaca = ImprimeConhecimento("01", "000000000002", "0063", 100);
    paginas.impressoraResponde = false;
    // Back to an installation that prints. Under ZNQ the minuta would only be previewed, and the
    // printer's refusal would never be asked for.
    shell::Config().NomeFantasia = "DEMONSTRACAO";
    const R falhou = ImprimeConhecimento("01", "000000000001", "0063", 100);

    EXPECT_EQ(impresso.situacao, R::Impresso) << impresso.mensagem.toStdString();
    EXPECT_EQ(visto.situacao, R::Impresso);
    EXPECT_EQ(semPlaca.situacao, R::Impresso);
    EXPECT_EQ(falhou.situacao, R::Falhou);
    // Both prints of bill 1 are here, the successful one and the refused one. The two previews of
    // bill 2 are in vistas.
    ASSERT_EQ(paginas.impressas.size(), 2);
    ASSERT_EQ(paginas.vistas.size(), 2);
    const print::PageDocument &um = paginas.impressas[0], &dois = paginas.vistas[0];
    EXPECT_EQ(um.setup.title, "Minuta_000111");
    EXPECT_EQ(textoDaMinuta(um, "QRLabel33"), "JOSE MOTORISTA");
    EXPECT_EQ(textoDaMinuta(um, "QRDBText24"), " 6,75");
    EXPECT_EQ(textoDaMinuta(um, "QRDBText_FreteTotal"), "100,00");
    EXPECT_EQ(textoDaMinuta(um, "NotaFiscal"), "000101      ");   // as stored
    EXPECT_EQ(textoDaMinuta(um, "QRMemo_Obs"), "PRIMEIRA DO UM");
    EXPECT_EQ(dois.setup.title, "Minuta_000222");
    EXPECT_EQ(textoDaMinuta(dois, "QRMemo_Obs"), "SEGUNDA DO DOIS");
    EXPECT_EQ(textoDaMinuta(dois, "QRLabel33"), "");
    // With no vehicle row the label keeps the text Motorista. A vehicle without a driver blanks it
    // instead, as the check above shows.
    EXPECT_EQ(textoDaMinuta(paginas.vistas[1], "QRLabel33"), "Motorista");

    const QString pdf = textoDoPdf(um);
    EXPECT_TRUE(pdf.contains("MINUTA DE ENTREGA")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("000111"));
    // Leaves no form behind for later tests, since the fixture's TearDown releases only the bill's
    // holder.
    LiberaForm_MinutaCtrc01();
}
