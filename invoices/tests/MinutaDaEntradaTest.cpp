// "Imp. Minuta" of the invoice entry on the in-process server: the checks in their order, the
// number given once by the server (kept on a second preview), two waiting minutas getting
// distinct numbers, and the preview's PDF showing the number.
#include "appserver/db/Database.h"
#include "billoflading/printouts/Cnh.h"
#include "invoices/MinutaDaEntrada.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::invoices;

namespace {

// Each test starts from three bills of series MINUTA, two waiting and one cancelled, and reads the
// results back from the database rather than from the form.
class MinutaDaEntradaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        billoflading::printouts::DefineBrokerDaImpressaoDeConhecimento(operacional);
        // Config() hands out one shared object, so a full copy is kept here and put back in
        // TearDown; otherwise the branch and trade name would leak into other tests.
        antes = shell::Config();
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // Bills already in the fixture's database would disturb the numbers expected below, so the
        // table is emptied before the three are inserted.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        minuta("000000000001", "AGUARDANDO IMPRESSAO");
        minuta("000000000002", "AGUARDANDO IMPRESSAO");
        minuta("000000000003", "CANCELADO");
    }
    void TearDown() override
    {
        // The form is released before its broker is withdrawn, and both before the fixture's
        // server is destroyed with the members.
        billoflading::printouts::LiberaForm_Cnh();
        billoflading::printouts::DefineBrokerDaImpressaoDeConhecimento(nullptr);
        shell::Config() = antes;
    }
    void minuta(const char *controle, const char *situacao, const char *serie = "MINUTA")
    {
        // :C fills both Controle and Conhecimento, so a bill that has not been numbered yet shows
        // its own 12-digit control as its number. The tests use this to see whether the server has
        // assigned one.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "SituacaoDaImpressaoDoCtrc, DataDeEmissao) VALUES ('01', :C, '01', '01', '02', :S, :C, "
                                "'61.234.567/0001-17', '45.789.123/0001-91', '61.234.567/0001-17', :Si, :E)"),
                 {data::Param{QStringLiteral("C"), QLatin1String(controle)}, data::Param{QStringLiteral("S"), QLatin1String(serie)},
                  data::Param{QStringLiteral("Si"), QLatin1String(situacao)},
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime}});
    }
    QString numero(const char *controle)
    {
        // Blanks around the stored value are dropped so that column padding cannot spoil the
        // comparison. Controle alone identifies a row here because the tests insert each control
        // once.
        return db->scalar(QStringLiteral("Select Conhecimento from CONHECIMENTO where Controle=:C"),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    // Runs the button with a stand-in preview that notes which bill the holder loaded.
    bool imprime(const MinutaDaEntrada &m)
    {
        // The first callback only counts its calls. The second takes the place of the preview,
        // reads the control from the record loaded in the shared form, and returns true to report
        // that the preview succeeded.
        return ImprimeMinutaDaEntrada(*operacional, m, [this] { ++paginaDeDados; }, [this] {
            visualizadas << billoflading::printouts::Form_Cnh().ClientDataSet_CtrcImpNova->fieldByName(QStringLiteral("Controle"))->asString();
            return true;
        });
    }

    // The server fixture is declared first because db and operacional are initialised from it;
    // members are destroyed in reverse order, so it also outlives them.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    ui::RecordingMessageSink mensagens;
    shell::TConfig antes;
    int paginaDeDados = 0;
    QStringList visualizadas;
};

TEST_F(MinutaDaEntradaTest, checksComeInTheirOrderAndStopBeforeAnyNumber)
{
    struct Caso {
        MinutaDaEntrada m;
        const char *mensagem;
        int paginaDeDados;
    };
    // The first row is also cancelled, yet only the confirmation message is expected, which fixes
    // that check as the first. It ends before the data page callback, hence 0; the other rows get
    // past it and expect 1. Rows two and three name a bill stored as MINUTA, so the refused series
    // is the one passed in.
    const Caso casos[] = {
        {{true, "MINUTA", "CANCELADO", "01", "000000000003"}, "Você precisa cofnirmar o documento antes de imprimir!", 0},
        {{false, "UNI", "AGUARDANDO IMPRESSAO", "01", "000000000001"}, "Este documento não é uma Minuta!", 1},
        {{false, "NF", "AGUARDANDO IMPRESSAO", "01", "000000000001"}, "Este documento não é uma Minuta!", 1},
        {{false, "MINUTA", "CANCELADO", "01", "000000000003"}, "Esta Minuta esta Cancelada!", 1},
    };
    for (const Caso &c : casos) {
        // The counter is reset for each row, so the expected 0 or 1 refers to a single click.
        paginaDeDados = 0;
        EXPECT_FALSE(imprime(c.m));
        EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(paginaDeDados, c.paginaDeDados) << c.mensagem;
    }
    EXPECT_TRUE(visualizadas.isEmpty());
    // Still the 12-digit control from the insert: the refused clicks assigned no number.
    EXPECT_EQ(numero("000000000001"), QStringLiteral("000000000001"));
}

TEST_F(MinutaDaEntradaTest, aWaitingMinutaIsNumberedOnceAndTwoMinutasGetDistinctNumbers)
{
    // The value passed stays AGUARDANDO IMPRESSAO on the second call too, so the caller's copy
    // cannot reveal that the bill already has a number; that must come from the server side.
    const MinutaDaEntrada primeira{false, "MINUTA", "AGUARDANDO IMPRESSAO", "01", "000000000001"};
    ASSERT_TRUE(imprime(primeira));
    EXPECT_EQ(numero("000000000001"), QStringLiteral("00000001"));
    // previewed again as it was: no new number
    ASSERT_TRUE(imprime(primeira));
    EXPECT_EQ(numero("000000000001"), QStringLiteral("00000001"));
    // Getting 00000002 here also shows that the repeated preview of the first bill used up no
    // number.
    ASSERT_TRUE(imprime({false, "MINUTA", "AGUARDANDO IMPRESSAO", "01", "000000000002"}));
    EXPECT_EQ(numero("000000000002"), QStringLiteral("00000002"));
    // The repeated preview still opens, so the first control appears twice.
    EXPECT_EQ(visualizadas, (QStringList{QStringLiteral("000000000001"), QStringLiteral("000000000001"), QStringLiteral("000000000002")}));
    // a number typed at the entry ahead of the counter is passed over
    minuta("000000000004", "AGUARDANDO IMPRESSAO");
    // The last number given was 00000002, so the next would be 00000003. Storing that on bill 3
    // makes it taken, and the new bill must receive 00000004.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET Conhecimento='00000003', SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' "
                            "WHERE Controle='000000000003'"));
    ASSERT_TRUE(imprime({false, "MINUTA", "AGUARDANDO IMPRESSAO", "01", "000000000004"}));
    EXPECT_EQ(numero("000000000004"), QStringLiteral("00000004"));
}

TEST_F(MinutaDaEntradaTest, thePreviewOfTheMinutaReportShowsItsNumber)
{
    print::PageDocument visto;
    const auto anterior = print::setPagePreviewHook([&visto](const print::PageDocument &d) { visto = d; });
    // The empty third argument shows that the data page callback is optional. With no fourth
    // argument the function's own preview runs, and the hook catches its pages.
    const bool ok = ImprimeMinutaDaEntrada(*operacional, {false, "MINUTA", "AGUARDANDO IMPRESSAO", "01", "000000000001"}, {});
    // The former hook is put back before the assertions: a failing ASSERT leaves the function at
    // once, and the hook would keep a reference to the destroyed local visto.
    print::setPagePreviewHook(anterior);
    ASSERT_TRUE(ok);
    ASSERT_FALSE(visto.pages.isEmpty());
    // The PDF is written under a temporary home, which must stay alive until the text has been
    // read from the file.
    test::TemporaryHome casa;
    const QString pdf = print::exportPdf(visto, casa.path() + QStringLiteral("/minuta.pdf"));
    EXPECT_TRUE(test::textoDoPdf(pdf).contains(QStringLiteral("00000001")));
}

} // namespace
