// The CONEMB 3.0A, 3.1 and 4.0 pages of the export screen on a fresh demo, on SQLite and on PostgreSQL: the demo
// EDI shipper's bills of a period and of an invoice range reach their file once, marked sent only
// by the server's confirmation of the whole file; a resend takes them again under the next
// number; a file that cannot be written marks nothing and keeps the counter; and the server
// refuses bills that are not the client's or were already sent.
#include "appserver/db/Database.h"
#include "edi/Consultas.h"
#include "edi/export/Conemb.h"
#include "edi/export/EdiExportar.h"
#include "edi/import/TelasEdi.h"
#include "edi/server/FilaDeOcorrenciasEdi.h"
#include "edi/server/ServidorEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Validacao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using cv::edi::TForm_EdiExportar;

namespace {

// Must match a row of OCORRENCIACLIENTE that the fresh demo already holds: SetUp sets that row's
// counter with an UPDATE, and telaNoEmbarcador looks the same document up in the form's client
// list.
constexpr char kEmbarcadorDaDemo[] = "77.889.900/0001-66";
// Sender of bill 9484, which sits inside the same period as the shipper's bills, so a selection
// that ignores the client shows up as an extra mark.
constexpr char kOutroRemetente[] = "63.204.118/0001-09";

// The type defaults to String, so callers spell one out just for the date parameters.
data::Param pc(const char *n, const QVariant &v, data::FieldType t = data::FieldType::String) { return data::Param{QLatin1String(n), v, t}; }

// Each test gets its own server, four known bills and a counter of 00041, then drives the export
// form or calls the server directly. Results are read back from the database through marcas() and
// contador(), and from the written file, rather than from the form's state.
class TelaDoConemb : public ::testing::Test {
protected:
    // The engine check comes first, so when it skips, neither the server nor the connection
    // exists. Derived fixtures must test IsSkipped() after calling this, because returning from
    // here does not end their own SetUp.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The expected file names and header records contain this clock: day 15, month 12, 09:30
        // appear as 1512 and 0930. Changing it means changing those strings.
        f->setClock(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        // Config() is shared by the whole process. Filial must stay "01", the branch the test
        // bills are entered under, and NomeFantasia selects installation-specific behaviour, so a
        // test that changes it has to do so before building its form.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().NomeFantasia = QStringLiteral("CARROVELOX");
        // telaNoEmbarcador hands this broker to the form's constructor, so it has to point at the
        // fixture's server before a form is built.
        shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
        edi::registraTelasEdi();
        db::Transaction tx(*db);
        // three bills of the shipper in the test's month (one billed on invoice 00000812), and one of another sender
        conhecimento("000000009481", kEmbarcadorDaDemo, QDate(2026, 11, 3), 100.1, {"7001", "7002"});
        // The three freights add up to 100.1 + 200.2 + 0.3 = 300.6, the total the trailer records
        // are checked against. Bill 9483 has no invoices on purpose, to exercise the empty case.
        conhecimento("000000009482", kEmbarcadorDaDemo, QDate(2026, 11, 20), 200.2, {"7003", "7004", "7005"});
        conhecimento("000000009483", kEmbarcadorDaDemo, QDate(2026, 11, 30), 0.3, {});
        conhecimento("000000009484", kOutroRemetente, QDate(2026, 11, 10), 50, {"7006"});
        // Ties 9482 alone to an invoice, so the range tests expect exactly that bill.
        db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                                "VALUES ('01', '000000009482', '01', '00000812', 'F01', 'ABERTA')"));
        // With 41 stored, the first confirmed file takes 00042. The leading zeros matter, since
        // contador() is compared as text.
        db->exec(QStringLiteral("UPDATE OCORRENCIACLIENTE SET Conemb = '00041' WHERE Cnpj = :C"), {pc("C", kEmbarcadorDaDemo)});
        tx.commit();
    }
    // Also runs after a skipped SetUp, when db and f are still empty. The handle is let go before
    // the fixture it came from, and the installation name is cleared because Config() outlives the
    // test.
    void TearDown() override
    {
        shell::Config().NomeFantasia.clear();
        db = {};
        f.reset();
    }
    // Enters an unsent CIF bill whose sender is also its payer; tests that need other roles or
    // terms update the row afterwards. The bill's number is the last eight characters of controle,
    // so "000000009481" gives "00009481".
    void conhecimento(const char *controle, const char *remetente, const QDate &emissao, double frete, std::initializer_list<const char *> notas)
    {
        // The bill is issued at 17:45, not midnight, so a period that ended at 00:00 of its last
        // day would lose bill 9483.
        db->exec(QStringLiteral("INSERT INTO Conhecimento (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, "
                                "FreteTotal, FreteAliquotaIcms, ClasseCfop, Cfop, SituacaoDaImpressaoDoCtrc, RegistroTransferido) VALUES "
                                "('01', :K, '01', '01', '01', 'UNI', :N, :E, :R, '33.445.566/0001-86', :R, 'CIF', 10, :F, 12, '6', '353', "
                                "'DOCUMENTO IMPRESSO', 'NAO')"),
                 {pc("K", QLatin1String(controle)), pc("N", QLatin1String(controle).right(8)),
                  pc("E", QDateTime(emissao, QTime(17, 45)), data::FieldType::DateTime), pc("R", QLatin1String(remetente)), pc("F", frete)});
        // An empty list leaves a bill with no invoice rows. The invoices carry the sender's
        // document, as the bill does.
        for (const char *n : notas)
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                    "VALUES ('01', :K, :R, :N, '1', '01')"),
                     {pc("K", QLatin1String(controle)), pc("R", QLatin1String(remetente)), pc("N", QLatin1String(n))});
    }
    // "Controle:RegistroTransferido" of the test's bills
    QStringList marcas()
    {
        // The ORDER BY makes the list comparable as a whole. Values are trimmed so that column
        // padding cannot matter, and "000000009481" with NAO becomes "9481:NAO".
        const data::DataPacket p = db->query(QStringLiteral("SELECT Controle, RegistroTransferido FROM CONHECIMENTO WHERE Controle IN "
                                                            "('000000009481', '000000009482', '000000009483', '000000009484') ORDER BY Controle"));
        QStringList out;
        for (const data::Row &r : p.rows)
            out << r.value(0).toString().trimmed().right(4) + u':' + r.value(1).toString().trimmed();
        return out;
    }
    QString contador()
    {
        // Read straight from the database, so it shows what the server stored and not a number the
        // form merely proposed.
        return db->scalar(QStringLiteral("SELECT Conemb FROM OCORRENCIACLIENTE WHERE Cnpj = :C"), {pc("C", kEmbarcadorDaDemo)}).toString().trimmed();
    }
    // Builds the form with its client list positioned on the demo shipper, the client the exports
    // then run for. Set Config() before calling it: the form reads the installation name while it
    // is being built, as the MANEMB test shows with the page's visibility.
    std::unique_ptr<edi::TForm_EdiExportar> telaNoEmbarcador()
    {
        auto t = std::make_unique<edi::TForm_EdiExportar>(shell::dmConexao().ConnectionBroker_Edi);
        // The unique_ptr owns the form; deletion on close would destroy it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        data::ClientDataSet &c = *t->ClientDataSet_Cliente;
        // Breaking out leaves the cursor on the matching row, while running to eof means the
        // shipper was not found, which the check after the loop reports.
        for (c.first(); !c.eof(); c.next())
            if (c.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() == QLatin1String(kEmbarcadorDaDemo))
                break;
        EXPECT_FALSE(c.eof()) << "the demo's EDI shipper is on the list";
        // Sets the 3.1 page's period only. Tests of the 3.0A and 4.0 pages set their own date
        // fields.
        t->DateEdit_DataIni31->setDate(QDate(2026, 11, 1));
        t->DateEdit_DataFim31->setDate(QDate(2026, 11, 30));
        return t;
    }
    // Calls the server's confirmation without the form and returns its refusal message, or an
    // empty string when it accepts. Bills are given as branch;control, for example
    // "01;000000009481", and sent as one text with a line feed after each.
    QString confirma(const QStringList &conhecimentos, const QString &numero, bool reenvio = false)
    {
        try {
            f->broker(remote::identity::Edi)
                .appServer()
                .call(QLatin1String(edi::server::MetodoConfirmaArquivoEdi),
                      {QStringLiteral("CONEMB"), QString::fromLatin1(kEmbarcadorDaDemo), numero, conhecimentos.join(u'\n') + u'\n',
                       reenvio ? QStringLiteral("SIM") : QStringLiteral("NAO")});
        } catch (const data::RemoteError &e) {
            // A RemoteError is the server's answer and becomes the return value; another kind of
            // exception passes through and fails the test.
            return e.message();
        }
        return {};
    }

    // Declaration order is destruction order reversed: the database options and the temporary home
    // outlive the server fixture that was started from them.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvconemb_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Records the messages the form would show and supplies the answers to its questions. Tests
    // clear it before a run so that what they count belongs to that run.
    ui::RecordingMessageSink sink;
};

// One form goes through five runs in sequence, each relying on the marks and counter the previous
// one left: cancelled, unwritable, written, nothing left, resent. The counter goes 41, 41, 42, 42,
// 43.
TEST_F(TelaDoConemb, thePeriodsBillsAreWrittenOnceAndMarkedOnlyByTheConfirmation)
{
    const auto t = telaNoEmbarcador();
    // The runs below never touch these two choices, so the expected records hold only while the
    // page opens on the period and on the revised version.
    EXPECT_TRUE(t->RadioButton_Periodo31->isChecked());
    EXPECT_TRUE(t->RadioButton_VersaoRevisada->isChecked());
    QTemporaryDir pasta;
    QString proposto, escolha = pasta.filePath(QStringLiteral("CONEMB_DEMO"));
    bool cancela = false;
    // Stands in for the modal loop of the save dialog. The lambda captures by reference, so
    // changing escolha or cancela later steers the next run without installing another runner.
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        auto *fd = qobject_cast<QFileDialog *>(&d);
        if (!fd || cancela)
            return int(QDialog::Rejected);
        // The proposed name has to be read before selectFile replaces it with the test's choice.
        proposto = fd->selectedFiles().value(0);
        fd->selectFile(escolha);
        return int(QDialog::Accepted);
    });
    const QStringList antes{"9481:NAO", "9482:NAO", "9483:NAO", "9484:NAO"};
    ASSERT_EQ(marcas(), antes);

    // cancelled: nothing written or marked
    cancela = true;
    t->ExecutaConemb31();
    EXPECT_EQ(marcas(), antes);
    EXPECT_EQ(contador(), QStringLiteral("00041"));
    cancela = false;

    // a file that cannot be written: nothing marked, the counter as it was
    escolha = pasta.filePath(QStringLiteral("nao-existe/CONEMB_DEMO"));
    // The folder nao-existe is never created under the temporary directory, so the file cannot be
    // opened. Clearing the sink makes the message found below belong to this run.
    sink.clear();
    t->ExecutaConemb31();
    EXPECT_EQ(marcas(), antes);
    EXPECT_EQ(contador(), QStringLiteral("00041"));
    EXPECT_FALSE(sink.texts().isEmpty());

    escolha = pasta.filePath(QStringLiteral("CONEMB_DEMO"));
    sink.clear();
    t->ExecutaConemb31();
    // The chosen name carries no extension; the form adds .TXT and reports the path with the
    // platform's separators.
    const QString caminho = QDir::toNativeSeparators(escolha + QStringLiteral(".TXT"));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("CONEMB 3.1 gerado! (") + caminho + u')'});
    // The name reads CON31, then 1512 for day and month, 0930 for the time, then 00042. That is
    // the stored 41 plus one, proposed before the confirmation stores it.
    EXPECT_TRUE(proposto.endsWith(QStringLiteral("CON3115120930") + QStringLiteral("00042"))) << proposto.toStdString();
    EXPECT_EQ(t->Edit_NomeArqCon31->text(), caminho);
    // 9484 lies in the period too but has another sender, so it stays unsent.
    EXPECT_EQ(marcas(), (QStringList{"9481:OK", "9482:OK", "9483:OK", "9484:NAO"}));
    EXPECT_EQ(contador(), QStringLiteral("00042"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Splitting on the line feed alone leaves the CR at the end of each element, which is why
    // record lengths below are one more than the record itself.
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    // Three header records, two for each of three bills, one trailer and the empty element after
    // the final line feed make 11. Bill i therefore starts at index 3 + 2i, and the trailer is at
    // 9.
    ASSERT_EQ(linhas.size(), 3 + 2 * 3 + 1 + 1);   // and nothing after the last CR LF
    EXPECT_EQ(linhas[1].mid(3, 12), QByteArray("CON311512005"));
    EXPECT_EQ(linhas[3].size(), 725);   // 724 and the CR
    EXPECT_EQ(linhas[3].mid(18, 12), QByteArray("000000009481"));
    // An invoice takes 11 characters: the series padded to three, then the number zero-filled to
    // eight. Two invoices fill 22 characters and the three of the next bill fill 33.
    EXPECT_EQ(linhas[3].mid(232, 22), QByteArray("1  000070011  00007002"));
    EXPECT_EQ(linhas[5].mid(232, 33), QByteArray("1  000070031  000070041  00007005"));
    // the last day's bill issued in the afternoon is in the period
    EXPECT_EQ(linhas[7].mid(18, 12), QByteArray("000000009483"));
    // Record 323, then 0003 bills, then the freight total in cents over 15 digits: 300.60 becomes
    // 000000000030060. Including bill 9484 would give 0004 and 35060.
    EXPECT_EQ(linhas[9].left(22), QByteArray("3230003000000000030060"));

    // nothing left to send: told, no second number
    sink.clear();
    t->ExecutaConemb31();
    // Comparing the whole list also proves that no second message followed.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Sem Movimento para este período...")});
    EXPECT_EQ(contador(), QStringLiteral("00042"));

    // resending takes the sent bills again under the next number
    t->CheckBox_ReenviarDocumentos->setChecked(true);
    sink.clear();
    t->ExecutaConemb31();
    // Compares the 19 characters before the parenthesis, since the path was already checked above.
    EXPECT_EQ(sink.texts().value(0).left(19), QStringLiteral("CONEMB 3.1 gerado! "));
    EXPECT_EQ(contador(), QStringLiteral("00043"));
}

// The range runs to 00000812, the very invoice of bill 9482, so the upper bound has to be
// inclusive for the bill to be found.
TEST_F(TelaDoConemb, theInvoiceRangeSelectsItsBillsAndNamesTheFileByIt)
{
    const auto t = telaNoEmbarcador();
    t->RadioButton_Fatura31->setChecked(true);
    // The form is never shown, so isVisible() would be false for both panels. isHidden() tells
    // whether a panel was explicitly hidden.
    EXPECT_TRUE(t->Panel_Periodo31->isHidden());
    EXPECT_FALSE(t->Panel_Fatura31->isHidden());
    EXPECT_EQ(t->Edit_Empresa31->text(), QStringLiteral("01"));
    EXPECT_EQ(t->Edit_Serie31->text(), QStringLiteral("F01"));
    t->Edit_FaturaInicio31->setText(QStringLiteral("00000800"));
    t->Edit_FaturaFim31->setText(QStringLiteral("00000812"));
    t->RadioButton_VersaoNaoRevisada->setChecked(true);
    QTemporaryDir pasta;
    QString proposto;
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        auto *fd = qobject_cast<QFileDialog *>(&d);
        // The range takes the place of a date and time in the proposed name: counter, the word
        // FATURA, first invoice, last invoice.
        proposto = fd->selectedFiles().value(0);
        fd->selectFile(pasta.filePath(QStringLiteral("FATURA")));
        return int(QDialog::Accepted);
    });
    t->ExecutaConemb31();
    EXPECT_TRUE(proposto.endsWith(QStringLiteral("00042_FATURA_00000800_00000812"))) << proposto.toStdString();
    EXPECT_EQ(marcas(), (QStringList{"9481:NAO", "9482:OK", "9483:NAO", "9484:NAO"}));
    QFile arquivo(pasta.filePath(QStringLiteral("FATURA.TXT")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    // One bill gives 3 + 2 + 1 records plus the empty element after the last line feed, 7 in all.
    ASSERT_EQ(linhas.size(), 3 + 2 + 1 + 1);
    EXPECT_EQ(linhas[3].mid(201, 3), QByteArray("635"));   // the unrevised version's CFOP
    // Five blanks must really be there: had the record ended before column 680, mid() would return
    // a shorter array and the comparison would fail.
    EXPECT_EQ(linhas[3].mid(675, 5), QByteArray("     "));
}

// Works through confirma() so the server's own rules are tested without the form's selection in
// front of them. An empty return means accepted.
TEST_F(TelaDoConemb, theServerMarksOnlyTheClientsUnsentBills)
{
    // another sender's bill refuses the whole file, the counter kept
    EXPECT_FALSE(confirma({QStringLiteral("01;000000009481"), QStringLiteral("01;000000009484")}, QStringLiteral("00042")).isEmpty());
    // 9481 would have been acceptable by itself. It stays NAO because one refused bill undoes the
    // whole confirmation.
    EXPECT_EQ(marcas(), (QStringList{"9481:NAO", "9482:NAO", "9483:NAO", "9484:NAO"}));
    EXPECT_EQ(contador(), QStringLiteral("00041"));
    EXPECT_FALSE(confirma({QStringLiteral("01;000000009499")}, QStringLiteral("00042")).isEmpty()) << "a bill that does not exist";
    // On acceptance the marks and the counter change together; the counter takes the number the
    // caller sent.
    EXPECT_EQ(confirma({QStringLiteral("01;000000009481")}, QStringLiteral("00042")), QString());
    EXPECT_EQ(marcas(), (QStringList{"9481:OK", "9482:NAO", "9483:NAO", "9484:NAO"}));
    // sent already: only a resend names it again
    EXPECT_FALSE(confirma({QStringLiteral("01;000000009481")}, QStringLiteral("00043")).isEmpty());
    // The refused call named 00043, yet 00042 remains, so a refusal does not consume the number.
    EXPECT_EQ(contador(), QStringLiteral("00042"));
    EXPECT_EQ(confirma({QStringLiteral("01;000000009481")}, QStringLiteral("00043"), true), QString());
    EXPECT_EQ(contador(), QStringLiteral("00043"));

    // the page's statements prepare on this engine
    const auto linhas = [&](const char *sql, const data::Params &p) { return db->query(QLatin1String(sql), p).rows.size(); };
    // No test bill qualifies, so zero rows is the expected answer. What matters is that the text
    // and its six parameters are accepted by both engines.
    EXPECT_EQ(linhas(edi::consulta::Conemb31Zanquesa,
                     {pc("P0", kEmbarcadorDaDemo), pc("P1", "%%%"), pc("P2", "CIF"),
                      pc("DataIni", QDateTime(QDate(2026, 11, 1), QTime(0, 0)), data::FieldType::DateTime),
                      pc("DataFim", QDateTime(QDate(2026, 11, 30), QTime(23, 59)), data::FieldType::DateTime), pc("CodigoDoProduto", "00001")}),
              0);
    // The range spans three bills holding 2, 3 and 0 invoices: five invoice rows, but three key
    // rows, because a bill without invoices still has its key row.
    const data::Params faixa{pc("FilialLancamento", "01"), pc("ControleInicial", "000000009481"), pc("ControleFinal", "000000009483")};
    EXPECT_EQ(linhas(edi::consulta::NotasDosConhecimentos, faixa), 5);
    EXPECT_EQ(linhas(edi::consulta::ChavesDosConhecimentos, faixa), 3);

    // the bills' invoices read by a range: a bill inside it that was not selected lends none
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DACTE = '35261277889900000166570010000094831000094837' WHERE Controle = '000000009483'"));
    // The two bills are the ends of the range 9481 to 9483, with 9482 between them and not
    // requested. Its three invoices come inside the range and must not be attached to either.
    QList<edi::exporta::ConhecimentoConemb> dois(2);
    dois[0].filialLancamento = dois[1].filialLancamento = QStringLiteral("01");
    dois[0].controle = QStringLiteral("000000009481");
    dois[1].controle = QStringLiteral("000000009483");
    QList<int> passos;
    // Fills the list in place, matching what the server returns to each bill by branch and
    // control. The callback receives the number of bills handled, here one call with 2.
    edi::leNotasDosConhecimentos(&f->broker(remote::identity::Edi), dois, true, [&](int n) { passos << n; });
    // An ASSERT, since the next line indexes the second invoice.
    ASSERT_EQ(dois[0].notas.size(), 2);
    EXPECT_EQ(dois[0].notas[1].notaFiscal.trimmed(), QStringLiteral("7002"));
    // 9483 has no invoices of its own, so an entry here could only have come from 9482.
    EXPECT_TRUE(dois[1].notas.isEmpty());
    EXPECT_TRUE(dois[0].dacte.isEmpty());
    EXPECT_EQ(dois[1].dacte, QStringLiteral("35261277889900000166570010000094831000094837"));
    EXPECT_EQ(passos, QList<int>{2});
}

// Bill 9484 is changed so that sender, recipient and payer no longer coincide, which lets each way
// of selecting be told apart by which marks change.
TEST_F(TelaDoConemb, conemb30SelectsBySenderRecipientOrPayerAndItsFreightTerms)
{
    {
        // After this, 9484 is still sent by the other sender, while the shipper is both its
        // recipient and its payer and its terms are FOB. The other three keep the shipper as
        // sender and payer, under CIF.
        db::Transaction tx(*db);
        // a FOB bill the shipper pays, sent by another sender to it
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CifFob='FOB', CnpjDestinatario=:C, CnpjResponsavelPeloFrete=:C WHERE "
                                "Controle='000000009484'"),
                 {pc("C", kEmbarcadorDaDemo)});
        tx.commit();
    }
    QTemporaryDir pasta;
    // Numbers the chosen files CON1, CON2 and so on, so that a later run never writes over a file
    // a check still reads.
    int n = 0;
    ui::ScopedModalRunner dialogo([&](QDialog &d) {
        qobject_cast<QFileDialog *>(&d)->selectFile(pasta.filePath(QStringLiteral("CON%1").arg(++n)));
        return int(QDialog::Accepted);
    });
    // Builds a new form for each run, after setting the installation name. Resending is switched
    // on so that marks from an earlier run do not hide bills from a later one, and the result is
    // returned to the caller instead of being read from the sink.
    const auto escreve = [&](const char *instalacao, bool destinatario, int cif) {
        shell::Config().NomeFantasia = QLatin1String(instalacao);
        const auto t = telaNoEmbarcador();
        t->DateEdit_Inicial30->setDate(QDate(2026, 11, 1));
        t->DateEdit_Final30->setDate(QDate(2026, 11, 30));
        // The form is fresh on each call, so passing false leaves the radio buttons on their
        // opening choice. Unchecking a button that was already chosen would not select its
        // neighbour.
        t->RadioButton_Destinatario->setChecked(destinatario);
        // The index is 1 for FOB and -1 for no choice at all.
        t->ComboBox_CIFFOB->setCurrentIndex(cif);
        t->CheckBox_ReenviarDocumentos->setChecked(true);
        sink.clear();
        return t->exportaConemb30();
    };
    // by recipient: the other sender's bill only
    TForm_EdiExportar::Resultado r = escreve("CARROVELOX", true, 0);
    // The message is streamed so that a failed run prints the form's own reason.
    ASSERT_EQ(r.estado, TForm_EdiExportar::Resultado::Gravado) << r.mensagem.toStdString();
    EXPECT_EQ(marcas(), (QStringList{"9481:NAO", "9482:NAO", "9483:NAO", "9484:OK"}));
    EXPECT_EQ(r.mensagem, QStringLiteral("CONEMB 3.0A gerado! (") + QDir::toNativeSeparators(pasta.filePath(QStringLiteral("CON1.TXT"))) + u')');
    // by sender: the shipper's three
    r = escreve("CARROVELOX", false, 0);
    ASSERT_EQ(r.estado, TForm_EdiExportar::Resultado::Gravado) << r.mensagem.toStdString();
    // 9484 keeps the mark from the run by recipient; this run added the other three.
    EXPECT_EQ(marcas(), (QStringList{"9481:OK", "9482:OK", "9483:OK", "9484:OK"}));
    EXPECT_EQ(contador(), QStringLiteral("00043"));
    QFile arquivo(pasta.filePath(QStringLiteral("CON2.TXT")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    // This version writes one record per bill: 3 headers, 3 bills, 1 trailer and the empty last
    // element make 8.
    ASSERT_EQ(linhas.size(), 3 + 3 + 1 + 1);
    EXPECT_EQ(linhas[0].size(), 683);   // 682 and the CR
    // Five letters, then 1512, 0930 and one digit. The counter was 42 when this second file was
    // made, so its last digit 2 gives 3, whereas the stored counter afterwards ends in 43.
    EXPECT_EQ(linhas[1].mid(3, 14), QByteArray("CONHE151209303"));   // the stored counter 00042's fifth digit plus one
    // FENDRAL as payer: FOB takes the bills not CIF, no choice takes them all
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET RegistroTransferido='NAO'"));
    // The two rows run in order with no reset between them. The first marks 9484 alone; the second
    // adds the three CIF bills, and 9484 still reads OK from before. Swapping the rows would break
    // the expected lists.
    struct {
        int cif;
        QStringList marcas;
    } const fendral[] = {{1, {"9481:NAO", "9482:NAO", "9483:NAO", "9484:OK"}}, {0, {"9481:OK", "9482:OK", "9483:OK", "9484:OK"}}};
    for (const auto &c : fendral) {
        r = escreve("FENDRAL", false, c.cif);
        ASSERT_EQ(r.estado, TForm_EdiExportar::Resultado::Gravado) << r.mensagem.toStdString();
        EXPECT_EQ(marcas(), c.marcas) << c.cif;
    }
    // Clearing the marks here proves that the run without a choice takes all four bills by itself.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET RegistroTransferido='NAO'"));
    // -1 leaves the combo box with no current item.
    r = escreve("FENDRAL", false, -1);
    ASSERT_EQ(r.estado, TForm_EdiExportar::Resultado::Gravado) << r.mensagem.toStdString();
    EXPECT_EQ(marcas(), (QStringList{"9481:OK", "9482:OK", "9483:OK", "9484:OK"}));
}

// The batch folder as the register holds it, placed in the installation folder.
TEST_F(TelaDoConemb, theBatchFolderGetsItsSeparatorAndRefusesWhatAFolderCannotBe)
{
    // Compared as an absolute path, because the stored Windows root is replaced by the folder this
    // test installation really lives in.
    const QString raiz = QDir(os::installFolder()).absolutePath();
    QString recusa;
    // Surrounding blanks are dropped, the stored root becomes the installation folder, backslashes
    // become slashes and one separator is added at the end. The next line already ends in a
    // separator and must not get a second.
    EXPECT_EQ(edi::pastaDoLote(QStringLiteral(" C:\\Carrovelox 3.0\\EDI "), &recusa), raiz + QStringLiteral("/EDI/"));
    EXPECT_EQ(edi::pastaDoLote(QStringLiteral("C:\\Carrovelox 3.0\\EDI\\"), &recusa), raiz + QStringLiteral("/EDI/"));
    // In order: empty, blanks, a relative path, a climb through "..", a real tab character inside
    // the name, and another drive. Each must give an empty path and a reason.
    for (const char *ruim : {"", "   ", "EDI\\CLIENTES", "C:\\Carrovelox 3.0\\..\\EDI", "C:\\Carrovelox 3.0\\E\tDI", "D:\\EDI"}) {
        // Cleared on each pass, otherwise the previous value's reason would satisfy the check
        // below.
        recusa.clear();
        EXPECT_TRUE(edi::pastaDoLote(QLatin1String(ruim), &recusa).isEmpty()) << ruim;
        EXPECT_FALSE(recusa.isEmpty()) << ruim;
    }
}

// Adds to the base data what a run over many clients needs: three clients with a folder each, one
// of which does not exist on disk. The folder's absence is what makes the form ask its question
// halfway through the run.
class LoteDoConemb : public TelaDoConemb {
protected:
    void SetUp() override
    {
        TelaDoConemb::SetUp();
        // The base SetUp may have skipped before creating db, and the statements below would use
        // an empty handle.
        if (IsSkipped())
            return;
        // two more EDI clients after the shipper in the list's order, with folders of their own
        segundo = QStringLiteral("81.524.367/0001-06");
        terceiro = QStringLiteral("82.639.145/0001-00");
        db::Transaction tx(*db);
        db->exec(QStringLiteral("UPDATE OCORRENCIACLIENTE SET Diretorio = :D WHERE Cnpj = :C"),
                 {pc("D", QStringLiteral("C:\\Carrovelox 3.0\\LOTE\\EMBARCADOR")), pc("C", kEmbarcadorDaDemo)});
        // One folder is stored without a final separator and the other with it, so the run meets
        // both spellings.
        for (const auto &[cnpj, pasta] : {std::pair{segundo, "C:\\Carrovelox 3.0\\LOTE\\SEGUNDO"}, std::pair{terceiro, "C:\\Carrovelox 3.0\\LOTE\\TERCEIRO\\"}}) {
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES (:C, 'CLIENTE DO LOTE')"), {pc("C", cnpj)});
            db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia, Conemb, Ocoren, Diretorio) VALUES (:C, '001', '0', '0', :D)"),
                     {pc("C", cnpj), pc("D", QLatin1String(pasta))});
        }
        tx.commit();
        // The folders of the first and third clients are created, and SEGUNDO is deliberately left
        // out. Creating it here would remove the question the batch tests wait for.
        QDir(os::installFolder()).mkpath(QStringLiteral("LOTE/EMBARCADOR"));
        QDir(os::installFolder()).mkpath(QStringLiteral("LOTE/TERCEIRO"));
    }
    QStringList arquivos(const char *pasta)
    {
        // Sorted by name, so tests can index the result. A folder that does not exist also gives
        // an empty list, which is why its existence is checked separately.
        return QDir(QDir(os::installFolder()).filePath(QStringLiteral("LOTE/") + QLatin1String(pasta))).entryList(QDir::Files, QDir::Name);
    }
    // The batch run acts on the page that is current, found here by its object name. The sink is
    // cleared last, so the messages counted later come from the run itself.
    std::unique_ptr<TForm_EdiExportar> telaNaPagina(const char *pagina)
    {
        auto t = telaNoEmbarcador();
        t->DateEdit_Inicial30->setDate(QDate(2026, 11, 1));
        t->DateEdit_Final30->setDate(QDate(2026, 11, 30));
        t->PageControl->setCurrentWidget(t->findChild<QWidget *>(QLatin1String(pagina)));
        sink.clear();
        return t;
    }
    QString segundo, terceiro;
};

TEST_F(LoteDoConemb, shipperSIsWrittenTwiceAMissingFolderIsCreatedOnYesAndNothingToSendIsReported)
{
    shell::Config().NomeFantasia = QStringLiteral("FENDRAL");
    // Together with the installation name above, this rule row makes the demo shipper the client
    // that gets two files in one run.
    db->exec(QStringLiteral("UPDATE CnpjDaRegra SET Cnpj = :C WHERE Regra = 'EMBARCADOR PARTICULAR S'"), {pc("C", kEmbarcadorDaDemo)});
    // the FOB bill the shipper pays
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CifFob = 'FOB', CnpjResponsavelPeloFrete = :C WHERE Controle = '000000009484'"),
             {pc("C", kEmbarcadorDaDemo)});
    const auto t = telaNaPagina("TabSheet_Conemb");
    EXPECT_TRUE(t->Button_ExecutarTodos->isEnabled());
    // Queued beforehand, because the question comes up inside the run.
    sink.answerYes();   // create SEGUNDO
    t->ExecutaTodosClientes();
    // the FOB pass, then the pass with no freight terms, each its own file with its own number
    const QStringList doEmbarcador = arquivos("EMBARCADOR");
    ASSERT_EQ(doEmbarcador.size(), 2) << doEmbarcador.join(u' ').toStdString();
    // The compared part stops at 093, inside the minute of 09:30, and leaves the rest of the name
    // open. The batch uses the extension .Txt, unlike the .TXT added after the save dialog.
    EXPECT_TRUE(doEmbarcador[0].startsWith(QStringLiteral("FDRLCONE15122026093")) && doEmbarcador[0].endsWith(QStringLiteral(".Txt")));
    // The E file sorts before the S file, so the two indexes are stable.
    EXPECT_TRUE(doEmbarcador[1].startsWith(QStringLiteral("FDRLCONS15122026093")));
    EXPECT_EQ(marcas(), (QStringList{"9481:OK", "9482:OK", "9483:OK", "9484:OK"}));
    // Two files for one client advance its counter twice, from 41 to 43.
    EXPECT_EQ(contador(), QStringLiteral("00043"));
    EXPECT_TRUE(QDir(QDir(os::installFolder()).filePath(QStringLiteral("LOTE/SEGUNDO"))).exists());
    EXPECT_TRUE(arquivos("SEGUNDO").isEmpty());
    // one question, then one summary naming every client
    ASSERT_EQ(sink.messages.size(), 2) << sink.texts().join(u'\n').toStdString();
    // The path comes before the carriage return, so only the ending is compared.
    EXPECT_TRUE(sink.messages[0].text.endsWith(QString::fromUtf8("\rO diretório não existe. Deseja criá-lo ?")));
    const QString resumo = sink.messages[1].text;
    EXPECT_TRUE(resumo.contains(QStringLiteral("CONEMB 3.0A gerado! (") + QDir::toNativeSeparators(QDir(os::installFolder()).filePath(
                                                                              QStringLiteral("LOTE/EMBARCADOR/") + doEmbarcador[1]))))
        << resumo.toStdString();
    // The second and third clients have no bills in the period. They must still appear in the
    // summary, without a file.
    EXPECT_TRUE(resumo.contains(segundo + QStringLiteral(": CONEMB sem movimento"))) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains(terceiro + QStringLiteral(": CONEMB sem movimento"))) << resumo.toStdString();
    // The bar goes back to zero when the run ends instead of staying full.
    EXPECT_EQ(t->ProgressBar_Lote->value(), 0);
}

TEST_F(LoteDoConemb, noEndsTheRunWithTheEarlierClientsWrittenAndAnotherPageOnlyMakesFolders)
{
    // another page: the folders only
    {
        // This form lives in a block of its own, so it is destroyed before the OCOREN run builds
        // another.
        const auto t = telaNaPagina("TabSheet_Conemb31");
        sink.answerYes();
        t->ExecutaTodosClientes();
        EXPECT_TRUE(QDir(QDir(os::installFolder()).filePath(QStringLiteral("LOTE/SEGUNDO"))).exists());
        EXPECT_TRUE(arquivos("EMBARCADOR").isEmpty() && arquivos("SEGUNDO").isEmpty() && arquivos("TERCEIRO").isEmpty());
        // The shipper has unsent bills, so unchanged marks show that this page exported nothing in
        // the batch.
        EXPECT_EQ(marcas(), (QStringList{"9481:NAO", "9482:NAO", "9483:NAO", "9484:NAO"}));
        EXPECT_TRUE(sink.texts().last().contains(QString::fromUtf8("diretório"))) << sink.texts().join(u'\n').toStdString();
        // Removing the folder brings back the starting state; if it stayed, the second run would
        // have no question to answer with No.
        QDir(QDir(os::installFolder()).filePath(QStringLiteral("LOTE/SEGUNDO"))).removeRecursively();
    }
    // OCOREN 3.0A: the shipper's file, then No for the second's folder ends the run before the third
    const auto t = telaNaPagina("TabSheet_Ocoren");
    // The shipper comes first and its folder exists, so its file is written before the question
    // about SEGUNDO is reached.
    sink.answerNo();
    t->ExecutaTodosClientes();
    const QStringList doEmbarcador = arquivos("EMBARCADOR");
    ASSERT_EQ(doEmbarcador.size(), 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_TRUE(doEmbarcador[0].startsWith(QStringLiteral("FDRLOCO15122026093")));
    EXPECT_FALSE(QDir(QDir(os::installFolder()).filePath(QStringLiteral("LOTE/SEGUNDO"))).exists());
    const QStringList textos = sink.texts();
    // Three messages: the question, the notice that the folder does not exist, and the summary.
    // The summary still appears after the early end and reports what was written.
    ASSERT_EQ(textos.size(), 3) << textos.join(u'\n').toStdString();
    EXPECT_TRUE(textos[1].endsWith(QString::fromUtf8("\rO diretório não existe.")));
    EXPECT_TRUE(textos[2].contains(QStringLiteral("OCOREN 3.0A gerado!")));
    EXPECT_FALSE(textos[2].contains(terceiro)) << "the run ended before the third client";
}

// MANEMB 3.1 on its installation's page: the demo manifest of the session's branch written with
// its bills and recipients, nothing numbered or flagged; a manifest of another branch not found.
TEST_F(TelaDoConemb, theManembPageWritesTheManifestsBillsAndFlagsNothing)
{
    // Built under the base installation name to show the tab hidden. Visibility is settled during
    // construction, so a second form is needed after the name changes.
    auto outra = telaNoEmbarcador();
    QWidget *pagina = outra->PageControl->findChild<QWidget *>(QStringLiteral("TabSheet_Zemba"));
    ASSERT_NE(pagina, nullptr);
    EXPECT_FALSE(outra->PageControl->isTabVisible(outra->PageControl->indexOf(pagina))) << "only the one installation's page";
    // Left set for the rest of the test; TearDown clears it.
    shell::Config().NomeFantasia = QStringLiteral("ZEMBA");
    auto t = telaNoEmbarcador();
    EXPECT_TRUE(t->PageControl->isTabVisible(t->PageControl->indexOf(t->PageControl->findChild<QWidget *>(QStringLiteral("TabSheet_Zemba")))));
    // a recipient with a pickup and a business telephone: its bill once, with the business one
    const QString destinatario = db->scalar(QStringLiteral("Select Min(C.CnpjDestinatario) from ViagemManifestoConhecimento VMC join Conhecimento C on "
                                                           "(C.FilialLancamento=VMC.FilialLancamento and C.Controle=VMC.Controle) where "
                                                           "VMC.Filial='01' and VMC.Manifesto='00009301'"))
                                       .toString();
    ASSERT_FALSE(destinatario.isEmpty());
    // Removes whatever telephones of these two kinds the demo holds, so the two rows inserted next
    // are the only candidates.
    db->exec(QStringLiteral("Delete from CLIENTECONTATO where Cnpj=:C and TipoDeContato in ('TELEFONE COMERCIAL', 'TELEFONE DE COLETA')"),
             {pc("C", destinatario)});
    // The pickup number is inserted first and also sorts lower, so taking the first row or the
    // smallest number without regard to its kind would give the wrong telephone.
    for (const auto &[tipo, fone] : {std::pair{"TELEFONE DE COLETA", "(11) 0000-0001"}, std::pair{"TELEFONE COMERCIAL", "(11) 9999-0002"}})
        db->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) values (:C, :T, :F)"),
                 {pc("C", destinatario), pc("T", QLatin1String(tipo)), pc("F", QLatin1String(fone))});
    t->Edit_Manifesto->setText(QStringLiteral("9301"));
    // setText() does not emit editingFinished, so the signal is raised by hand to trigger the
    // zero-filling of 9301 to 00009301.
    emit t->Edit_Manifesto->editingFinished();
    EXPECT_EQ(t->Edit_Manifesto->text(), QStringLiteral("00009301"));
    const QStringList antes = marcas();
    QTemporaryDir dir;
    const QString escolhido = dir.filePath(QStringLiteral("manemb"));
    ui::ScopedModalRunner salvar([&](QDialog &d) {
        static_cast<QFileDialog &>(d).selectFile(escolhido);
        return int(QDialog::Accepted);
    });
    t->BitBtn_Manemb->click();
    // Must be an ASSERT, as back() on an empty container is undefined.
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, QStringLiteral("MANEMB 3.1 gerado! (") + QDir::toNativeSeparators(escolhido + QStringLiteral(".TXT")) + u')');
    QFile arquivo(escolhido + QStringLiteral(".TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"));
    // Drops the empty element after the last CR LF, so last() is the trailer.
    linhas.removeLast();
    // The expected count comes from the database rather than a constant, joined on the full key of
    // the manifest so bills of another trip are not counted.
    const int bills = f->connection()
                          ->scalar(QStringLiteral("Select Count(*) from ViagemManifesto VM join ViagemManifestoConhecimento VMC on (VM.Filial=VMC.Filial and "
                                                  "VM.NumeroDaViagem=VMC.NumeroDaViagem and VM.Serie=VMC.Serie and VM.Manifesto=VMC.Manifesto) "
                                                  "where VM.Filial='01' and VM.Manifesto='00009301'"))
                          .toInt();
    ASSERT_GT(bills, 0);
    // Records 312 and 322 must pair up. Joining the recipient to both its telephones would write
    // its bill twice and push the counts past the number of bills.
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^322"))).size(), linhas.filter(QRegularExpression(QStringLiteral("^312"))).size());
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^322"))).size(), bills) << "each bill once";
    // The trailer holds the count in four zero-filled digits after its code, so 7 bills would read
    // 0007.
    EXPECT_EQ(linhas.last().mid(3, 4), QStringLiteral("%1").arg(bills, 4, 10, QLatin1Char('0'))) << "and counted once";
    const QString doDestinatario = shell::DesformataDocumento(destinatario);
    // The recipient's document starts at offset 43: three characters of record code and forty
    // more. It is stored with punctuation and written without it.
    const QStringList seus = linhas.filter(QRegularExpression(QStringLiteral("^312.{40}") + doDestinatario));
    ASSERT_FALSE(seus.isEmpty());
    // A recipient can have several bills on the manifest, and each of its records has to carry the
    // business number, 14 characters from offset 198.
    for (const QString &r : seus)
        EXPECT_EQ(r.mid(198, 14), QStringLiteral("(11) 9999-0002"));
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("323")));
    EXPECT_EQ(marcas(), antes) << "nothing flagged";
    EXPECT_EQ(contador(), QStringLiteral("00041")) << "nothing numbered";

    // a manifest that does not exist, and one without bills: nothing to write
    db->exec(QStringLiteral("Insert into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto) Select Filial, NumeroDaViagem, Serie, '00009499' "
                            "from ViagemManifesto where Filial='01' and Manifesto='00009301'"));
    // The first number has no row at all; the second was just copied from the demo manifest
    // without its bills. Both must end in the same message.
    for (const char *manifesto : {"77777777", "00009499"}) {
        SCOPED_TRACE(manifesto);
        sink.messages.clear();
        // Given with all eight digits, because editingFinished is not raised here to fill them in.
        t->Edit_Manifesto->setText(QLatin1String(manifesto));
        t->BitBtn_Manemb->click();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, QStringLiteral("Nenhum manifesto encontrado para sua Filial..."));
    }
}

// CONEMB 4.0: the substitution form from an observation, each invoice's loading list from its
// sender's latest NOTFIS file only, the consignee with its first business telephone or the blank
// form, the bills marked through the confirmation, and the invoice range.
class TelaDoConemb40 : public TelaDoConemb {
protected:
    void SetUp() override
    {
        TelaDoConemb::SetUp();
        if (IsSkipped())
            return;
        db::Transaction tx(*db);
        // The substitution wording on 9482 and the plain delivery note on 9481 form a pair: having
        // an observation is not enough, its text has to decide the form.
        db->exec(QStringLiteral("INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES "
                                "('01', '000000009482', '001', 'ICMS: VIDE SUBST TRIBUTARIA ART 317 DO RICMS')"));
        db->exec(QStringLiteral("INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES "
                                "('01', '000000009481', '001', 'ENTREGAR NO PERIODO DA MANHA')"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Inscricao, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Cep, Uf) "
                                "VALUES (:C, 'ARMAZENS GERAIS PAULISTA LTDA', '110042490114', 'AVENIDA', 'DOS AUTONOMISTAS', '1500', "
                                "'VILA YARA', 'OSASCO', '06020-010', 'SP')"),
                 {pc("C", kConsignatario)});
        // The higher number is inserted first, while the test expects 3681-1111, so "first" means
        // first in sorted order and not in order of entry.
        for (const char *fone : {"(11) 3681-2222", "(11) 3681-1111"})
            db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato) VALUES (:C, 'TELEFONE COMERCIAL', :F)"),
                     {pc("C", kConsignatario), pc("F", QLatin1String(fone))});
        // Sorts below both business numbers, so it would be picked if the kind of contact were
        // ignored.
        db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato) VALUES (:C, 'TELEFONE DE COLETA', '(11) 3681-0000')"),
                 {pc("C", kConsignatario)});
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CnpjConsignatario = :C WHERE Controle IN ('000000009481', '000000009482')"),
                 {pc("C", kConsignatario)});
        // This document is given no CLIENTE row, which leads to the blank consignee record of bill
        // 9483.
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CnpjConsignatario = '09.876.543/0001-00' WHERE Controle = '000000009483'"));
        // invoice 7001 in an older and a newer file of the shipper; 7002 only in another shipper's
        notfis("77889900000166", QDate(2026, 11, 2), {{"ROMVELHO", "7001"}});
        // Invoice 7001 now has two lists, and the later file's ROMNOVO has to win over ROMVELHO.
        notfis("77889900000166", QDate(2026, 12, 1), {{"ROMNOVO", "7001"}, {"ROM9003", "7003"}});
        // This is the latest file of all. Choosing by date without looking at the sender would
        // give invoice 7002 the list ROMALHEIO.
        notfis("63204118000109", QDate(2026, 12, 2), {{"ROMALHEIO", "7002"}});
        tx.commit();
    }
    // Builds a small NOTFIS file in memory and loads it through the server's own import, so the
    // loading lists are stored as a real file would store them. dia is the moment of the import
    // and decides which file counts as the latest.
    void notfis(const char *remetente, const QDate &dia, std::initializer_list<std::pair<const char *, const char *>> notas)
    {
        // Makes a 240-character record of blanks and writes each text over it. Positions count
        // from 1, hence the minus one: a text of 14 characters placed at 4 fills columns 4 to 17.
        const auto linha = [](std::initializer_list<std::pair<int, const char *>> campos) {
            QString l(240, u' ');
            for (const auto &[inicio, texto] : campos)
                l.replace(inicio - 1, int(qstrlen(texto)), QLatin1String(texto));
            return l;
        };
        QStringList l{linha({{1, "000"}}), linha({{1, "310"}}), linha({{1, "311"}, {4, remetente}}),
                      linha({{1, "312"}, {4, "ARMAZENS GERAIS PAULISTA LTDA"}, {44, "61205002000101"}})};
        // One 313 record per invoice, under the header records built above: loading list from
        // column 4, invoice number from column 33.
        for (const auto &[romaneio, nota] : notas)
            l << linha({{1, "313"}, {4, romaneio}, {33, nota}});
        edi::server::importaArquivoEdi(*db, QStringLiteral("NOTFIS.TXT"), l, QDateTime(dia, QTime(10, 0)), QStringLiteral("MASTER"));
    }
    // the file the dialog's answer names, split into its lines
    QStringList executa(TForm_EdiExportar &t, const QString &caminho)
    {
        // The runner is replaced only for the length of this call, so each call can name its own
        // file.
        ui::ScopedModalRunner dialogo([&](QDialog &d) {
            qobject_cast<QFileDialog *>(&d)->selectFile(caminho);
            return int(QDialog::Accepted);
        });
        sink.clear();
        t.BitBtn_Conemb40->click();
        // Inside this method f is the written file and hides the fixture's server of the same
        // name.
        QFile f(caminho + QStringLiteral(".TXT"));
        // No file means an empty list, which callers use as the sign that nothing was written.
        // That holds only if the name was not used before.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        return linhas;
    }
    static constexpr char kConsignatario[] = "58.314.629/0001-96";
};

TEST_F(TelaDoConemb40, thePeriodsBillsWithTheirLoadingListsConsigneesAndSubstitution)
{
    const auto t = telaNoEmbarcador();
    EXPECT_TRUE(t->RadioButton_Periodo40->isChecked());
    t->DateEdit_IniConemb40->setDate(QDate(2026, 11, 1));
    t->DateEdit_FimConemb40->setDate(QDate(2026, 11, 30));
    QTemporaryDir pasta;
    const QStringList l = executa(*t, pasta.filePath(QStringLiteral("CONEMB40")));
    ASSERT_EQ(sink.texts(), QStringList{QStringLiteral("CONEMB 4.0 gerado! (") +
                                        QDir::toNativeSeparators(pasta.filePath(QStringLiteral("CONEMB40.TXT"))) + u')'});
    // Three headers, four records per bill and one trailer make 16. Bill i starts at index 3 + 4i,
    // so the bills are at 3, 7 and 11 and the trailer at 15.
    ASSERT_EQ(l.size(), 3 + 4 * 3 + 1);
    EXPECT_EQ(l[0].mid(83, 12), QStringLiteral("CON415120001"));
    // 9481: normal; 7001's list from the shipper's latest file, 7002's none (another shipper's)
    EXPECT_EQ(l[3].mid(18, 12), QStringLiteral("000000009481"));
    // The character at offset 200 tells the forms apart: 2 here, and 1 for the substitution form
    // of bill 9482 below.
    EXPECT_EQ(l[3].mid(200, 1), QStringLiteral("2"));
    // An invoice slot is 26 characters: series in three, number in eight, loading list in fifteen.
    // The second slot's list is blank, which proves that the other shipper's file was not used.
    EXPECT_EQ(l[4].mid(3, 52), QStringLiteral("1  00007001ROMNOVO        1  00007002               "));
    EXPECT_EQ(l[5].mid(3, 54), QStringLiteral("ARMAZENS GERAIS PAULISTA LTDA").leftJustified(40, u' ') + QStringLiteral("58314629000196"));
    // The kind of street is cut to five letters, so AVENIDA becomes AVENI, followed by the street
    // and the number within 40 characters.
    EXPECT_EQ(l[5].mid(72, 40), QStringLiteral("AVENI DOS AUTONOMISTAS 1500").leftJustified(40, u' '));
    EXPECT_EQ(l[5].mid(194, 35), QStringLiteral("(11) 3681-1111").leftJustified(35, u' ')) << "the first business telephone";
    EXPECT_EQ(l[6].size(), 290);
    // 9482: the substitution form
    EXPECT_EQ(l[7].mid(18, 12), QStringLiteral("000000009482"));
    // The 34 columns from offset 61 are zeros here although the bill was entered with a freight
    // and a rate; the substitution wording alone causes it.
    EXPECT_EQ(l[7].mid(61, 34), QString(34, u'0'));
    EXPECT_EQ(l[7].mid(200, 1), QStringLiteral("1"));
    EXPECT_EQ(l[8].mid(3, 26), QStringLiteral("1  00007003ROM9003        "));
    // 9483: no invoices, a consignee that is not a client
    EXPECT_EQ(l[12].mid(3, 260), (QStringLiteral("   00000000") + QString(15, u' ')).repeated(10));
    // The record keeps its full length when the client is not found: 3 + 40 + 14 + 243 = 300, with
    // blanks for the name and zeros for the document.
    EXPECT_EQ(l[13], QStringLiteral("425") + QString(40, u' ') + QString(14, u'0') + QString(243, u' '));
    // Same layout as the 3.1 trailer under another code: 0003 bills and 300.60 as 30060 cents.
    EXPECT_EQ(l[15].left(22), QStringLiteral("4290003000000000030060"));
    EXPECT_EQ(marcas(), (QStringList{"9481:OK", "9482:OK", "9483:OK", "9484:NAO"}));
    EXPECT_EQ(contador(), QStringLiteral("00042"));
    EXPECT_EQ(t->Edit_Conemb40->text(), QDir::toNativeSeparators(pasta.filePath(QStringLiteral("CONEMB40.TXT"))));

    // sent: told there is nothing, no number spent; a resend writes the same headers
    EXPECT_TRUE(executa(*t, pasta.filePath(QStringLiteral("DE_NOVO"))).isEmpty());
    // The previous call used a file name of its own, DE_NOVO; reusing the first name would have
    // read back the earlier file.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Sem Movimento para este período...")});
    t->CheckBox_ReenviarDocumentos->setChecked(true);
    const QStringList reenvio = executa(*t, pasta.filePath(QStringLiteral("REENVIO")));
    ASSERT_EQ(reenvio.size(), l.size());
    // The first two records are identical although the number moved from 42 to 43, so they do not
    // contain the counter.
    EXPECT_EQ(reenvio.mid(0, 2), l.mid(0, 2));
    EXPECT_EQ(contador(), QStringLiteral("00043"));
}

// The failed attempt and the good one use the same form, which shows that a failure leaves the
// selection usable for another try.
TEST_F(TelaDoConemb40, theInvoiceRangeTakesItsBillsAndAFileThatCannotBeWrittenMarksNothing)
{
    const auto t = telaNoEmbarcador();
    t->RadioButton_Fatura40->setChecked(true);
    EXPECT_TRUE(t->Panel_Periodo40->isHidden());
    EXPECT_EQ(t->Edit_Emrpresa40->text(), QStringLiteral("01"));
    EXPECT_EQ(t->Edit_Serie40->text(), QStringLiteral("F01"));
    t->Edit_FaturaInicial40->setText(QStringLiteral("00000800"));
    t->Edit_FaturaFinal40->setText(QStringLiteral("00000812"));
    QTemporaryDir pasta;
    EXPECT_TRUE(executa(*t, pasta.filePath(QStringLiteral("nao-existe/FATURA"))).isEmpty());
    // Marks and counter are both checked after the failure, because the confirmation changes them
    // together and must not have been reached.
    EXPECT_EQ(marcas(), (QStringList{"9481:NAO", "9482:NAO", "9483:NAO", "9484:NAO"}));
    EXPECT_EQ(contador(), QStringLiteral("00041"));
    const QStringList l = executa(*t, pasta.filePath(QStringLiteral("FATURA")));
    // One bill gives three headers, four records and a trailer, 8 in all.
    ASSERT_EQ(l.size(), 3 + 4 + 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(l[3].mid(18, 12), QStringLiteral("000000009482"));
    EXPECT_EQ(marcas(), (QStringList{"9481:NAO", "9482:OK", "9483:NAO", "9484:NAO"}));
    // The failed attempt used no number, so this file is 00042 and not 00043.
    EXPECT_EQ(contador(), QStringLiteral("00042"));
}

}  // namespace
