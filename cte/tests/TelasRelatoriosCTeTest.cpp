// The CT-e report screens on the in-process server with the demo database: the management
// report's branch list and its pages through the output hook (nothing when the set-up dialog is
// cancelled), and the issued-CT-e screen's series check list, messages and PDF.
#include "appserver/db/Database.h"
#include "cte/TelasRelatoriosCTe.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPixmap>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Installs itself as the message sink for its own lifetime and puts null back on destruction. A
// screen under test therefore shows no box: its text is appended to textos and the answer is Ok.
class MensagensDosRelatorios : public ui::MessageSink {
public:
    MensagensDosRelatorios() { ui::setMessageSink(this); }
    ~MensagensDosRelatorios() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList textos;
};

const QDate kDiaDosRelatorios(2026, 12, 15);

class TelasRelatoriosCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 17th at 10:00 is what the management report's heading must print. The CT-es are
        // dated the 15th, so a report that took the clock's day in place of the chosen period
        // would find none of them.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        // Both tables are emptied so that the demo bills cannot change the line positions and
        // totals the tests expect.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Control number, CT-e code, print state and series. The second row differs from the first
        // in code and print state, the third in the series alone, so each filter has a row of its
        // own to act on.
        const char *ctes[][4] = {{"000000000001", "100", "DOCUMENTO IMPRESSO", "UNI"},
                                 {"000000000002", "000", "AGUARDANDO IMPRESSAO", "UNI"},
                                 {"000000000003", "100", "DOCUMENTO IMPRESSO", "NF"}};
        // The bill number is the last eight digits of the control, 000000000001 giving 00000001.
        // The dates carry 16:00, so a period from the 15th to the 15th finds the rows only if its
        // last day counts to the end.
        for (const auto &c : ctes)
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CifFob, DataDeCadastro, "
                                    "DataDeEmissao, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, NumeroDoLote, "
                                    "FreteTotal, Peso, ValorDaNota, Volumes) VALUES ('01', :C, '01', '01', '02', :S, :N, "
                                    "'61.234.567/0001-17', '45.789.123/0001-91', 'CIF', :D, :D, 'FRETE CALCULADO', :I, :E, '000000077', "
                                    "99.5, 120, 2500, 4)"),
                     {data::Param{QStringLiteral("C"), QLatin1String(c[0])}, data::Param{QStringLiteral("S"), QLatin1String(c[3])},
                      data::Param{QStringLiteral("N"), QLatin1String(c[0]).right(8)},
                      data::Param{QStringLiteral("D"), QDateTime(kDiaDosRelatorios, QTime(16, 0)), data::FieldType::DateTime},
                      data::Param{QStringLiteral("I"), QLatin1String(c[2])}, data::Param{QStringLiteral("E"), QLatin1String(c[1])}});
    }
    // The output hook holds this fixture's address, so it has to be replaced before the fixture is
    // destroyed.
    void TearDown() override
    {
        print::setTextSetupHook(antesSetup);
        print::setTextOutputHook(antesSaida);
    }

    test::TemporaryHome home;
    test::ServerFixture f;
    // The connection and the two brokers are taken from f, which must stay declared above them
    // because members are built in that order.
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    MensagensDosRelatorios mensagens;
    // Setting a hook returns the one it replaces, and these members keep it for TearDown. The
    // set-up dialog is answered as accepted, and each document is kept in documentos in place of
    // being printed.
    print::TextSetupHook antesSetup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    print::TextOutputHook antesSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
        documentos << d;
        return true;
    });
    QList<print::TextDocument> documentos;
};

TEST_F(TelasRelatoriosCTe, theManagementReportPrintsTheBranchsCTeAndNothingWhenTheSetUpIsCancelled)
{
    TForm_RelatorioDeCTe t(operacional, licenca);
    // With CV_SHOTS set, a picture of the screen goes to the folder it names.
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        t.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/relatorio-de-cte.png"));
    // Without this the loop below would pass on an empty list.
    ASSERT_GT(t.ComboBox_Filial->count(), 0);
    for (int i = 0; i < t.ComboBox_Filial->count(); ++i)
        EXPECT_FALSE(t.ComboBox_Filial->itemText(i).startsWith(QStringLiteral("FR"))) << t.ComboBox_Filial->itemText(i).toStdString();
    EXPECT_EQ(t.ComboBox_Filial->currentText().left(3), QStringLiteral("01-"));
    EXPECT_TRUE(t.CheckBox_Frete->isChecked());
    t.DateTimePicker_Inicio->setDate(kDiaDosRelatorios);
    t.DateTimePicker_Fim->setDate(kDiaDosRelatorios);
    ASSERT_TRUE(t.Imprimir());
    ASSERT_EQ(documentos.size(), 1);
    const QStringList p = print::textGrid(documentos[0].pages.first(), documentos[0].settings);
    EXPECT_TRUE(p[0].startsWith(QStringLiteral("17/12/2026 10:00:00"))) << p[0].toStdString();
    EXPECT_EQ(p[10], QStringLiteral("LOTE No: 000000077"));
    EXPECT_EQ(p[11].mid(5, 8), QStringLiteral("00000001"));
    EXPECT_EQ(p[12].mid(101, 3), QStringLiteral("000"));
    // the NF series is left out
    EXPECT_EQ(p[13], QString(133, u'-'));
    EXPECT_TRUE(p[14].startsWith(QStringLiteral("Total Geral - CTe Antorizado 1 Outros 1"))) << p[14].toStdString();
    EXPECT_EQ(t.ProgressBar->value(), 2);

    // set-up dialog cancelled: no pages
    print::setTextSetupHook([](print::TextSettings &) { return false; });
    // The hook now refuses, and the document count staying at 1 shows that no page reached the
    // output.
    EXPECT_FALSE(t.Imprimir());
    EXPECT_EQ(documentos.size(), 1);

    // The set-up hook still refuses here, so false alone would not tell an empty period from a
    // cancelled dialog; the message does.
    t.DateTimePicker_Inicio->setDate(kDiaDosRelatorios.addDays(1));
    t.DateTimePicker_Fim->setDate(kDiaDosRelatorios.addDays(1));
    EXPECT_FALSE(t.Imprimir());
    // With no message recorded the index is -1 and value() gives an empty string, so the test
    // fails without reading out of range.
    EXPECT_EQ(mensagens.textos.value(mensagens.textos.size() - 1),
              QString::fromUtf8("Não há Registro para ser Impresso com os Dados Informado..."));
}

TEST_F(TelasRelatoriosCTe, theIssuedReportNeedsASeriesAndPrintsTheAuthorisedPrintedOnes)
{
    TForm_CTeEmitidoNovo t(operacional);
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        t.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/cte-emitido-novo.png"));
    EXPECT_TRUE(t.ComboBox_Uf->isEnabled());
    EXPECT_FALSE(t.ComboBox_FilialDestino->isEnabled());
    // The state and the destination branch exclude each other: the radio button swaps which of the
    // two lists is enabled.
    t.RadioButton_Filial->setChecked(true);
    EXPECT_FALSE(t.ComboBox_Uf->isEnabled());
    EXPECT_TRUE(t.ComboBox_FilialDestino->isEnabled());
    t.DateTimePicker_Inicio->setDate(kDiaDosRelatorios);
    t.DateTimePicker_Fim->setDate(kDiaDosRelatorios);
    test::TemporaryHome casa;
    const QString pdf = casa.path() + QStringLiteral("/emitido.pdf");
    // The period already holds bills, so the refusal can come only from the series, none being
    // ticked yet.
    EXPECT_FALSE(t.Imprimir(pdf));
    EXPECT_EQ(mensagens.textos.value(mensagens.textos.size() - 1), QString::fromUtf8("É necessário escolher pelo menos uma serie"));

    QStringList series;
    // Ticks UNI alone while the names are collected. They are sorted afterwards because the order
    // of the list is not what is checked.
    for (int i = 0; i < t.CheckListBox_Serie->count(); ++i) {
        series << t.CheckListBox_Serie->item(i)->text();
        if (series.last() == QLatin1String("UNI"))
            t.CheckListBox_Serie->item(i)->setCheckState(Qt::Checked);
    }
    series.sort();
    EXPECT_EQ(series, QStringList({"NF", "UNI"}));
    // The CT-es inserted all go to branch 02. The search is by prefix because the items carry more
    // text after the code.
    t.ComboBox_FilialDestino->setCurrentIndex(t.ComboBox_FilialDestino->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    ASSERT_TRUE(t.Imprimir(pdf));
    const QString texto = test::textoDoPdf(pdf);
    // Bill 2 is missing for its code and print state, bill 3 because its series NF was not ticked.
    EXPECT_TRUE(texto.contains(QStringLiteral("00000001"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("00000002")));
    EXPECT_FALSE(texto.contains(QStringLiteral("00000003")));
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAIS")));

    t.DateTimePicker_Inicio->setDate(kDiaDosRelatorios.addDays(1));
    t.DateTimePicker_Fim->setDate(kDiaDosRelatorios.addDays(1));
    EXPECT_FALSE(t.Imprimir(pdf));
    EXPECT_EQ(mensagens.textos.value(mensagens.textos.size() - 1), QString::fromUtf8("Sem Movimento neste Período"));
}

} // namespace
