// Delivery lists to Porto Seguro: the record "3" at its positions, the protocol of a 60-line file
// on two pages with its total, and the screen on the demo database on both engines: the demo's
// list 00000005 of branch 01 declared with the chosen shipper's bills only, a list of the period
// without them left out, and the run's three refusals.
#include "exports/tests/LinhasDoArquivo.h"
#include "exports/insurers/RelacaoPortoSeguro.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::exports::seguradoras;

namespace {

// Checks one insurer's delivery-list file at three levels: the text of a single record, the
// printed protocol built from such records, and the screen that writes the file and then prints
// it. The first two tests work on values made here and need no database. The screen test uses a
// fixture that moves the session to branch 01 and opens the form on the day of the demo's list.
// Hooks answer in place of the save and print dialogs, and the file written in one step is what
// the protocol prints in the next.
TEST(RelacaoPortoSeguroRegistro, theRecordOfAList)
{
    const QString r = registroDaRelacao({QStringLiteral("00000005"), QStringLiteral("BRA-2E19"), QDate(2026, 12, 30), 1234.56}, QStringLiteral("SP"),
                                        QStringLiteral("11.222.333/0001-81"));
    // The fields must add up to 80. Counting from 0 as mid() does, the list's number is at 1
    // without its two leading zeros, the date at 15, the amount at 24 in 19 positions padded with
    // zeros, the plate at 43 without its hyphen and the CNPJ's 14 digits at 63.
    ASSERT_EQ(r.size(), 80);
    EXPECT_EQ(r, QStringLiteral("3" "000005" "U" "  " "SP" "SP" "1" "20261230" "1" "0000000000001234.56" "BRA" "2E19") + QString(13, u' ') +
                     QStringLiteral("11222333000181" "001"));
}

// One protocol cell's text at a line and column of a page.
QString celula(const print::TextPage &p, int linha, int coluna)
{
    // The cell must start exactly at the given line and column. Its text comes back with its
    // padding, which is why the checks on amounts call trimmed().
    for (const print::TextCell &k : p.cells)
        if (k.line == linha && k.column == coluna)
            return k.text;
    // A null string makes a missing cell fail the comparison with the expected text.
    return QString();
}

TEST(RelacaoPortoSeguroRegistro, theProtocolOfSixtyLinesOnTwoPagesWithItsTotal)
{
    QStringList linhas;
    // Numbers are padded to eight digits like a real list's, 00000001 to 00000060, and the record
    // keeps the last six.
    for (int i = 1; i <= 60; ++i)
        linhas << registroDaRelacao({QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("BRA-2E19"), QDate(2026, 12, 30), 10.5},
                                    QStringLiteral("SP"), QStringLiteral("11.222.333/0001-81"));
    // a line whose amount is no number counts nothing
    linhas[59].replace(24, 5, QStringLiteral("XXXXX"));
    print::TextJob job(print::previewedReport(print::Pitch::S12cpp, 66, 80, QStringLiteral("x")));
    job.open();
    imprimeProtocoloPortoSeguro(job, QStringLiteral("31/12/2026 10:00:00"), linhas);
    const auto &pages = job.document().pages;
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(celula(pages[0], 6, 2), QStringLiteral("000001"));
    EXPECT_EQ(celula(pages[0], 6, 15), QStringLiteral("30/12/2026"));
    EXPECT_EQ(celula(pages[0], 6, 35), QStringLiteral("BRA-2E19"));
    EXPECT_EQ(celula(pages[0], 6, 70).trimmed(), QStringLiteral("10,50"));
    EXPECT_EQ(celula(pages[0], 60, 2), QStringLiteral("000055")) << "55 lines on the first page";
    EXPECT_EQ(celula(pages[1], 1, 1), QStringLiteral("31/12/2026 10:00:00")) << "the header again";
    EXPECT_EQ(celula(pages[1], 6, 2), QStringLiteral("000056"));
    EXPECT_EQ(celula(pages[1], 10, 2), QStringLiteral("000060"));
    // Record 60 had its amount overwritten from position 24, where that field starts. The row is
    // still printed, with zero, and adds nothing to the total.
    EXPECT_EQ(celula(pages[1], 10, 70).trimmed(), QStringLiteral("0,00"));
    EXPECT_EQ(celula(pages[1], 12, 1), QString(79, u'-'));
    EXPECT_EQ(celula(pages[1], 13, 1), QStringLiteral("TOTAL"));
    EXPECT_EQ(celula(pages[1], 13, 70).trimmed(), QStringLiteral("619,50")) << "59 amounts of 10,50";
}

// Each test gets its own home folder, demo database, server and form, so changes to the data stay
// within it. The session's configuration is shared by the process and is therefore saved and put
// back.
class TelaDaRelacaoPortoSeguro : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The day is read from the list itself, so the period set in the test matches whatever
        // date the demo data carries.
        dia = db->scalar(QStringLiteral("Select Emissao from RelacaoDeEntrega where Filial='01' and Serie='REC' and RelacaoDeEntrega='00000005'"))
                  .toDateTime()
                  .date();
        ASSERT_TRUE(dia.isValid()) << "the demo's list";
        // This is a copy, taken before the branch is changed; TearDown writes it back.
        salvo = shell::Config();
        // This must come before the form is built, because the branch box is expected to open on
        // the session's branch without being touched.
        shell::Config().Filial = QStringLiteral("01");
        t = std::make_unique<TForm_VastrelPortoSeguro>(&f->broker(remote::identity::Operacional), nullptr, dia);
        // The unique_ptr owns the form. If closing deleted it as well, it would be destroyed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override { shell::Config() = salvo; }
    // Executar with the save dialog answered with `nome` in the installation folder.
    void executa(const QString &nome)
    {
        // The runner is in force until executa returns. It takes the dialog it receives to be a
        // QFileDialog, so a run that opens another kind of dialog first cannot go through this
        // helper.
        ui::ScopedModalRunner salva([&](QDialog &d) {
            static_cast<QFileDialog &>(d).selectFile(home.path() + u'/' + nome);
            return int(QDialog::Accepted);
        });
        t->BitBtn_ok->click();
    }
    QStringList linhas(const QString &nome) const { return exports::teste::linhasDoArquivo(home.path() + u'/' + nome); }
    QString ultima() const { return sink.messages.empty() ? QString() : sink.messages.back().text; }

    // Members are destroyed from the last to the first: the form goes before the message sink, the
    // connection, the server and the database, and the home folder goes last.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvrepsg_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
    QDate dia;
    shell::TConfig salvo;
    std::unique_ptr<TForm_VastrelPortoSeguro> t;
};

TEST_F(TelaDaRelacaoPortoSeguro, theShippersBillsOfTheDemoListAndTheRefusals)
{
    EXPECT_TRUE(t->ComboBox_Filial->currentText().startsWith(QStringLiteral("01  "))) << "on the session's branch";
    // The name is RE, then day, month, hour and minute in two digits each: 31, 12, 09 and 05. The
    // year and the seconds take no part in it.
    EXPECT_EQ(TForm_VastrelPortoSeguro::nomeProposto(QDateTime(QDate(2026, 12, 31), QTime(9, 5))), QStringLiteral("RE31120905.TXT"));
    // no client yet
    t->BitBtn_ok->click();
    EXPECT_EQ(ultima(), QStringLiteral("Informe o Cliente"));

    // on the demo's list a bill of another shipper, and a list of the same day with none of the client's
    const QString outro = db->scalar(QStringLiteral("Select Min(Cnpj) from CLIENTE where Cnpj<>'61.234.567/0001-17'")).toString();
    // Bill 9003 is given to another shipper first, then put on both lists. On list 00000005 it
    // must not add to the amount, and as the single bill of list 00007601 it must keep that list
    // out.
    db->exec(QStringLiteral("Update CONHECIMENTO set CnpjRemetente=:R where FilialLancamento='01' and Controle='000000009003'"),
             {data::Param{QStringLiteral("R"), outro}});
    db->exec(QStringLiteral("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values "
                            "('01', 'REC', '00000005', '01', '000000009003')"));
    db->exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa) values ('01', 'REC', '00007601', :E, "
                            "'DEM-7601')"),
             {data::Param{QStringLiteral("E"), QDateTime(dia, QTime(8, 0)), data::FieldType::DateTime}});
    db->exec(QStringLiteral("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values "
                            "('01', 'REC', '00007601', '01', '000000009003')"));
    // Replaces the client lookup, so Button_LocalizarClick fills the client's fields without a
    // dialog.
    t->consultaCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    t->Button_LocalizarClick();
    EXPECT_EQ(t->DBEdit_Cnpj->text(), QStringLiteral("61.234.567/0001-17"));
    EXPECT_FALSE(t->DBEdit_RazaoSocial->text().isEmpty());
    t->DateTimePicker_Inicio->setDate(dia);
    t->DateTimePicker_Fim->setDate(dia);
    // The refusal above is still in the sink, and the check after writing expects it empty.
    sink.clear();
    executa(QStringLiteral("RE_DEMO"));
    const QStringList l = linhas(QStringLiteral("RE_DEMO"));
    ASSERT_EQ(l.size(), 1) << ultima().toStdString();
    // The expected amount is summed from the database with the shipper as a condition, so it
    // leaves out bill 9003, which is on the same list by now.
    const double valor = db->scalar(QStringLiteral("Select Sum(C.ValorDaNota) from RelacaoDeEntregaConhecimento R join CONHECIMENTO C on "
                                                   "(C.FilialLancamento=R.FilialLancamento and C.Controle=R.Controle) where R.Filial='01' and "
                                                   "R.RelacaoDeEntrega='00000005' and C.CnpjRemetente='61.234.567/0001-17'"))
                             .toDouble();
    ASSERT_GT(valor, 0);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("3000005U  "))) << l[0].toStdString();
    EXPECT_EQ(l[0].mid(24, 19), QStringLiteral("%1").arg(valor, 19, 'f', 2, QLatin1Char('0'))) << "the client's bills only";
    EXPECT_TRUE(sink.messages.empty()) << "no message after writing";
    EXPECT_EQ(t->edit("Edit_Arquivo")->text(), QDir::toNativeSeparators(home.path() + QStringLiteral("/RE_DEMO")));

    // the protocol of that file, through the set-up
    print::TextDocument impresso;
    // The set-up is accepted as it stands, and the output hook keeps a copy of the document in
    // place of printing it. Each setter returns the hook it replaces.
    auto setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    auto saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        impresso = d;
        return true;
    });
    t->dxBarButton_Imprimir->click();
    // Both hooks go back before the first ASSERT. A failed ASSERT leaves the test at once, and the
    // output hook refers to a local variable.
    print::setTextSetupHook(setup);
    print::setTextOutputHook(saida);
    ASSERT_EQ(impresso.pages.size(), 1);
    EXPECT_EQ(impresso.settings.columns, 80);
    EXPECT_EQ(impresso.settings.pitch, print::Pitch::S12cpp);
    EXPECT_EQ(celula(impresso.pages[0], 6, 2), QStringLiteral("000005"));
    EXPECT_EQ(celula(impresso.pages[0], 9, 1), QStringLiteral("TOTAL"));

    // a client without bills on the period's lists; a period without lists
    t->consultaCliente = [this] { return db->scalar(QStringLiteral("Select Min(Cnpj) from CLIENTE where Cnpj like '61.205.%'")).toString(); };
    t->Button_LocalizarClick();
    executa(QStringLiteral("RE_VAZIO"));
    EXPECT_EQ(ultima(), QStringLiteral("Cliente sem movimento neste periodo"));
    // The save dialog was answered with this name, yet a refused run must leave no file behind.
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/RE_VAZIO")));
    t->DateTimePicker_Inicio->setDate(QDate(2020, 1, 1));
    // The same client stays chosen, so it is the period without lists that now gives the message.
    t->DateTimePicker_Fim->setDate(QDate(2020, 1, 1));
    executa(QStringLiteral("RE_VAZIO"));
    EXPECT_EQ(ultima(), QString::fromUtf8("Relação de Entrega não localizada"));
}

}  // namespace
