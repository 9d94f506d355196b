// Printing a pickup order by layout code against the in-process pickup server: which layouts
// run for which code, installation and branch, the not-found message, the outcome of a failed
// print, and the print data a table layout reads from the holder.
#include "pickups/Col.h"
#include "pickups/ImprimeOrdemDeColeta.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextLayout.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;
namespace lay = cv::print::layout;

namespace {

class RecordedMessages : public ui::MessageSink {
public:
    // Answers Ok at once, so a message never holds up a test.
    ui::MessageResult show(const ui::Message &m) override
    {
        texts << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList texts;
};

// Swaps the registered layouts for recorders, so these tests look at what the dispatcher chooses
// and loads, not at printed text.
class ImprimeOrdemDeColetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageSink(&mensagens);
        DefineBrokerDaImpressaoDeColeta(&f.broker(remote::identity::Coleta));
        fantasiaAntes = shell::Config().NomeFantasia;
        // defineLayoutDeColeta returns the layout it replaces, which is kept for TearDown. The
        // recorder copies the code because the loop variable is gone when the layout runs.
        for (const QString &codigo : codigosDeLayoutDeColeta())
            anteriores.append({codigo, defineLayoutDeColeta(codigo, [this, codigo](TForm_Col &form, bool visualizar) {
                                   // A preview adds "V": code 0001 is noted as "0001V" when
                                   // previewed and "0001" when printed.
                                   executados << QStringLiteral("%1%2").arg(codigo, visualizar ? "V" : "");
                                   // The key is read from the holder at the moment the layout
                                   // runs, which proves that the order was loaded before it.
                                   lidos << form.ClientDataSet_ColetaImp->fieldByName("Controle")->asString();
                                   return true;
                               })});
        ordem("01", "000000000101");
        ordem("03", "000000000301");
    }
    void TearDown() override
    {
        // The registry and the configuration are shared by the whole process, so what SetUp
        // changed goes back for the tests that follow.
        for (const auto &[codigo, layout] : anteriores)
            defineLayoutDeColeta(codigo, layout);
        LiberaForm_Col();
        DefineBrokerDaImpressaoDeColeta(nullptr);
        shell::Config().NomeFantasia = fantasiaAntes;
        ui::setMessageSink(nullptr);
    }

    // The order number is the last eight digits of the key: 000000000101 gives 00000101. The one
    // date fills three columns, so the stored print time is 17/12/2026 08:00:00, which the table
    // layout test expects.
    void ordem(const char *filial, const char *controle)
    {
        f.connection()->exec(
            "Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
            "CadastroDestinatario, CnpjRemetente, Usuario, DataHoraImpressao) Values (:F, :C, '01', :F, :N, :D, :D, "
            "'NÃO INFORMADO', '11.111.111/0001-11', 'ANA', :D)",
            {{"F", filial}, {"C", controle}, {"N", QString(controle).right(8)}, {"D", QDateTime(QDate(2026, 12, 17), QTime(8, 0))}});
    }

    test::ServerFixture f;
    RecordedMessages mensagens;
    QString fantasiaAntes;
    // Each code with the layout it had before the recorder.
    QList<std::pair<QString, LayoutDeColeta>> anteriores;
    QStringList executados, lidos;
};

struct Caso {
    const char *nome;
    const char *fantasia;
    const char *filial;
    const char *codigo;
    bool visualizar;
    // The expected runs in order, written as the recorder writes them.
    QStringList executados;
    ResultadoDaImpressao::Situacao situacao;
};

} // namespace

TEST_F(ImprimeOrdemDeColetaTest, eachMatchingCodeRunsItsLayoutThenTheInstallationRule)
{
    using R = ResultadoDaImpressao;
    // Branch 03 of FENDRAL runs 0001 after whatever the code ran. So 0004 gives 0004 and 0001,
    // 0001 gives itself twice, and the unknown 9999 gives 0001 alone and still counts as printed.
    // Elsewhere an unknown code ends as SemLayout. Codes 0010 to 0012 turn the preview on although
    // false is passed.
    const QList<Caso> casos = {
        {"FENDRAL branch 03, 0004: 0004 then 0001", "FENDRAL", "03", "0004", false, {"0004", "0001"}, R::Impressa},
        {"FENDRAL branch 03, 0001: 0001 twice", "FENDRAL", "03", "0001", true, {"0001V", "0001V"}, R::Impressa},
        {"FENDRAL branch 01: only the code", "FENDRAL", "01", "0004", false, {"0004"}, R::Impressa},
        {"name compared as stored", "FENDRAL ", "03", "0004", false, {"0004"}, R::Impressa},
        {"another installation, branch 03", "OUTRA", "03", "1000", false, {"1000"}, R::Impressa},
        {"no layout 0006", "OUTRA", "03", "0006", false, {}, R::SemLayout},
        {"empty code", "OUTRA", "01", "", false, {}, R::SemLayout},
        {"unknown code", "OUTRA", "01", "9999", true, {}, R::SemLayout},
        {"codes compare exactly", "OUTRA", "01", "0001 ", false, {}, R::SemLayout},
        {"FENDRAL 03, 0006: 0001 alone", "FENDRAL", "03", "0006", false, {"0001"}, R::Impressa},
        {"FENDRAL 03, empty: 0001 alone", "FENDRAL", "03", "", false, {"0001"}, R::Impressa},
        {"FENDRAL 03, 9999: 0001 alone", "FENDRAL", "03", "9999", false, {"0001"}, R::Impressa},
        {"0010 always previews", "OUTRA", "01", "0010", false, {"0010V"}, R::Impressa},
        {"0011 previews though not asked", "OUTRA", "01", "0011", false, {"0011V"}, R::Impressa},
        {"0012 previews though not asked", "OUTRA", "01", "0012", false, {"0012V"}, R::Impressa},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        executados.clear();
        shell::Config().NomeFantasia = QString::fromUtf8(c.fantasia);
        // The key must belong to the branch, as an order that is not found would end before a
        // layout is chosen.
        const QString controle = QString::fromUtf8(c.filial) == "03" ? "000000000301" : "000000000101";
        const ResultadoDaImpressao r = ImprimeOrdemDeColeta(c.filial, controle, c.codigo, c.visualizar);
        EXPECT_EQ(executados, c.executados);
        EXPECT_EQ(r.situacao, c.situacao);
        // A code without a layout is reported only through the result, not by a message.
        EXPECT_TRUE(mensagens.texts.isEmpty()) << mensagens.texts.join('|').toStdString();
    }
}

TEST_F(ImprimeOrdemDeColetaTest, anUnknownKeySaysSoAndRunsNothing)
{
    // FENDRAL with branch 03 would run 0001 even for an unknown code, so the empty list below
    // shows that a missing order stops the installation rule as well.
    shell::Config().NomeFantasia = "FENDRAL";
    const ResultadoDaImpressao r = ImprimeOrdemDeColeta("03", "000000009999", "0001", false);
    EXPECT_EQ(r.situacao, ResultadoDaImpressao::NaoEncontrada);
    EXPECT_FALSE(r.imprimiu());
    EXPECT_EQ(mensagens.texts, QStringList{QString::fromUtf8("Coleta não Encontrada")});
    EXPECT_TRUE(executados.isEmpty());
}

TEST_F(ImprimeOrdemDeColetaTest, everyCallReloadsTheOrderIntoTheOneHolder)
{
    shell::Config().NomeFantasia = "OUTRA";
    ImprimeOrdemDeColeta("01", "000000000101", "0002", false);
    // The address is kept to show that the second print loads into this same object and does not
    // build another one.
    TForm_Col *primeiro = &Form_Col();
    ImprimeOrdemDeColeta("03", "000000000301", "0002", false);
    EXPECT_EQ(&Form_Col(), primeiro);
    EXPECT_EQ(primeiro->objectName(), "Form_Col");
    EXPECT_EQ(lidos, QStringList({"000000000101", "000000000301"}));
}

TEST_F(ImprimeOrdemDeColetaTest, aTableLayoutReadsTheHolderAndAFailedPrintIsReportedAsFailed)
{
    shell::Config().NomeFantasia = "OUTRA";
    f.connection()->exec("Insert Into ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) Values "
                         "('01', '000000000101', '001', 'PORTARIA 2')");
    lay::LayoutPage pagina;
    pagina.lines = 5;
    pagina.columns = 60;
    pagina.title = lay::lit("COLETA NR: ") + lay::fld("Coleta");
    const lay::TextLayout tabela{pagina,
                                 {lay::cell(1, 1, lay::lit("NR: ") + lay::fld("Coleta")),
                                  lay::cell(2, 1, lay::lit("IMP ") + lay::fld("DataHoraImpressao")),
                                  lay::Lines{.list = "SQLDataSet_ColetaObservacao", .item = lay::col("Observacao"),
                                             .firstLine = 3, .lastLine = 4, .column = 1}}};
    // Replaces the recorder for 0002 only. The lambda refers to the local table, so it must not
    // run after this test; TearDown puts back the layout registered before SetUp.
    defineLayoutDeColeta("0002", [&](TForm_Col &form, bool v) { return imprimeLayoutDeTexto(tabela, form, v); });

    QList<print::TextDocument> saidas;
    bool impressoraResponde = true;
    // Stands in for the printer. When it answers false it reports a message first, and that text
    // has to come back in the result's mensagem.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        saidas << d;
        if (!impressoraResponde)
            print::printMessage("Impressora desligada");
        return impressoraResponde;
    });
    // Swallows the message on its way to the user; the result must carry it all the same.
    const print::MessageHook msgAntes = print::setPrintMessageHook([](const QString &) {});

    // Passed to the first print only. It takes the place of the stored 08:00:00 on the page
    // without being written to the order.
    const QDateTime gravada(QDate(2026, 12, 17), QTime(10, 15, 30));
    const ResultadoDaImpressao ok = ImprimeOrdemDeColeta("01", "000000000101", "0002", false, gravada);
    impressoraResponde = false;
    const ResultadoDaImpressao falha = ImprimeOrdemDeColeta("01", "000000000101", "0002", true);

    // The output hook refers to locals, and the ASSERT below may leave the test early, so both
    // hooks go back before the checks.
    print::setTextOutputHook(antes);
    print::setPrintMessageHook(msgAntes);
    EXPECT_EQ(ok.situacao, ResultadoDaImpressao::Impressa);
    EXPECT_EQ(falha.situacao, ResultadoDaImpressao::Falhou);
    EXPECT_EQ(falha.mensagem, "Impressora desligada");
    ASSERT_EQ(saidas.size(), 2);
    EXPECT_EQ(saidas[0].settings.title, "COLETA NR: 00000101");
    const QStringList grade = print::textGrid(saidas[0].pages.first(), saidas[0].settings);
    EXPECT_EQ(grade.mid(0, 3), QStringList({"NR: 00000101", "IMP 17/12/2026 10:15:30", "PORTARIA 2"}));
    // the next print reloads the stored time
    EXPECT_EQ(print::textGrid(saidas[1].pages.first(), saidas[1].settings).value(1), "IMP 17/12/2026 08:00:00");
    // The preview flag reaches the output even for the print that failed.
    EXPECT_TRUE(saidas[1].settings.preview.enabled);
}

TEST_F(ImprimeOrdemDeColetaTest, aServerFailureWhileLoadingIsAFailureWithItsMessage)
{
    // a session that never logged in is refused by the server
    DefineBrokerDaImpressaoDeColeta(nullptr);
    // Drops the holder so that the next print loads through the broker set below.
    LiberaForm_Col();
    remote::ConnectionBroker semLogin;
    semLogin.setConnection(&f.anonymousSocket(remote::identity::Coleta));
    DefineBrokerDaImpressaoDeColeta(&semLogin);
    const ResultadoDaImpressao r = ImprimeOrdemDeColeta("01", "000000000101", "0002", false);
    // The holder is dropped while semLogin, a local of this test, still exists.
    LiberaForm_Col();
    EXPECT_EQ(r.situacao, ResultadoDaImpressao::Falhou);
    EXPECT_FALSE(r.mensagem.isEmpty());
    // The text is shown once and is the same one the result carries.
    EXPECT_EQ(mensagens.texts, QStringList{r.mensagem});
    EXPECT_TRUE(executados.isEmpty());
}
