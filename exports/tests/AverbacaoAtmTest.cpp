// The AT&M endorsement file: the manifest and bill records at the layout's positions, the coverage
// codes as a table, the conference report's pages; and the screen on the demo database on both
// engines: the range edits, the manifest file of the demo trip's range (a manifest without bills at
// zero), the bill file with a cancelled bill and without an awaiting one, the report after it.
#include "exports/tests/LinhasDoArquivo.h"
#include "exports/insurers/AverbacaoATM.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::exports::seguradoras;

namespace {

// The layout's 1-based position and width.
QString naPosicao(const QString &r, int posicao, int largura) { return r.mid(posicao - 1, largura); }

// Both records take the state SP at 56 and again at the end of the four columns S1SP. The manifest
// record also shows MATRIZ cut to five characters, MATRI, at 322.
const SessaoAtm SessaoDoTeste{QStringLiteral("SP"), QStringLiteral("MATRIZ")};

// The fields of the first table and the blank stretches of the second tile columns 1 to 441 with
// no gap and no overlap. A change of position or width therefore has to be made in both, or a
// column goes unchecked or is checked twice.
TEST(AverbacaoAtmRegistros, theManifestRecordAtItsPositions)
{
    ManifestoAtm m;
    m.serie = QStringLiteral("VIA");
    // The inputs are longer than their columns on purpose. The eight-digit number keeps its last
    // six, 007601; the plate keeps its first seven characters, DEM-760; the 111.444.777-35 loses
    // its punctuation to fit eleven, while the rg keeps its own and is cut to 12.345.678-.
    m.manifesto = QStringLiteral("00007601");
    m.ufDestino = QStringLiteral("RJ");
    m.placa = QStringLiteral("DEM-7601");
    m.motorista = QStringLiteral("111.444.777-35");
    m.rg = QStringLiteral("12.345.678-9X");
    m.emissao = QDate(2026, 12, 3);
    m.valor = 293700.5;
    ConfiguracaoAtm c;
    c.ramo = QStringLiteral("54");
    const QString r = registroManifestoAtm(m, c, SessaoDoTeste);
    // Fatal, because mid() past the end of a short record returns short or empty text, and every
    // position below would then fail for the same reason.
    ASSERT_EQ(r.size(), 441);
    const struct {
        int posicao, largura;
        const char *valor;
    } campos[] = {
        {1, 3, "033"}, {4, 3, "VIA"}, {15, 6, "007601"}, {56, 2, "SP"}, {93, 2, "RJ"}, {95, 2, "N1"},
        {104, 16, "0000000293700,50"}, {127, 7, "DEM-760"}, {181, 11, "11144477735"}, {207, 4, "NNNS"}, {290, 6, "031226"},
        {296, 3, "111"}, {303, 4, "S1SP"}, {307, 2, "RJ"}, {309, 11, "12.345.678-"}, {320, 2, "54"}, {322, 5, "MATRI"},
        {327, 2, "NN"}, {409, 16, "0000000000000,00"}, {425, 16, "0000000000000,00"}, {441, 1, "N"},
    };
    for (const auto &k : campos)
        EXPECT_EQ(naPosicao(r, k.posicao, k.largura), QLatin1String(k.valor)) << k.posicao;
    // Position and width of each filler: {7, 8} is columns 7 to 14, between the series at 4 and
    // the number at 15.
    for (const auto &[p, n] : {std::pair{7, 8}, std::pair{21, 35}, std::pair{58, 35}, std::pair{97, 7}, std::pair{120, 7},
                               std::pair{134, 47}, std::pair{192, 15}, std::pair{211, 79}, std::pair{299, 4}, std::pair{329, 80}})
        EXPECT_EQ(naPosicao(r, p, n), QString(n, u' ')) << p;
    // a manifest without bills is declared at zero
    m.valor = 0;
    EXPECT_EQ(naPosicao(registroManifestoAtm(m, c, SessaoDoTeste), 104, 16), QStringLiteral("0000000000000,00"));
}

// A bill that is neither cancelled nor awaiting print, with no insurance of the payer's own and a
// freight of 800, which gives coverage 1. It returns a new value on each call, so a test can
// change its copy without touching another's.
ConhecimentoAtm conhecimentoAtm()
{
    ConhecimentoAtm b;
    b.serie = QStringLiteral("UNI");
    b.conhecimento = QStringLiteral("00007602");
    b.situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    b.ufColeta = QStringLiteral("SP");
    b.ufDestinatario = QStringLiteral("MG");
    b.emissao = QDate(2026, 12, 3);
    b.frete = 800;
    b.valorDaNota = 103700.5;
    return b;
}

// The amounts here are 15 wide and not 16 as in the manifest record. What follows the first amount
// thus sits one column earlier (126 for 127, 289 for 290), and after three amounts the record ends
// at 438 instead of 441.
TEST(AverbacaoAtmRegistros, theBillRecordAndItsCoverageCodes)
{
    ConhecimentoAtm b = conhecimentoAtm();
    // The configuration is left at its defaults, and the record then carries 21 at 319; the
    // manifest test sets its own 54 to show that the value comes from there.
    const QString r = registroConhecimentoAtm(b, ConfiguracaoAtm{}, SessaoDoTeste);
    ASSERT_EQ(r.size(), 438);
    const struct {
        int posicao, largura;
        const char *valor;
    } campos[] = {
        {1, 3, "033"}, {4, 3, "UNI"}, {15, 6, "007602"}, {56, 2, "SP"}, {93, 2, "MG"}, {104, 15, "000000103700,50"},
        {126, 7, "       "}, {180, 11, "           "}, {206, 4, "NNNS"}, {289, 6, "031226"}, {295, 3, "211"}, {302, 4, "S1SP"},
        {306, 2, "MG"}, {308, 11, "           "}, {319, 2, "21"}, {408, 15, "000000000000,00"}, {423, 15, "000000000000,00"}, {438, 1, "N"},
    };
    for (const auto &k : campos)
        EXPECT_EQ(naPosicao(r, k.posicao, k.largura), QLatin1String(k.valor)) << k.posicao;
    // the redispatch's state at 93 when the bill has one; the recipient's stays at 306
    b.ufRedespacho = QStringLiteral("RJ");
    // Two fields joined in one comparison: RJ from 93 and MG from 306.
    const QString red = registroConhecimentoAtm(b, ConfiguracaoAtm{}, SessaoDoTeste);
    EXPECT_EQ(naPosicao(red, 93, 2) + naPosicao(red, 306, 2), QStringLiteral("RJMG"));

    // The rows fix the order of the rules. A cancelled bill is 2 even with own insurance and a
    // freight of 500, and the trailing blank in its status must not matter; own insurance is 4
    // next; after that the freight decides, 1.01 giving 1 and 1.00 or less giving 3.
    const struct {
        const char *situacao, *seguroProprio;
        double frete;
        char codigo;
        const char *texto;
    } coberturas[] = {
        {"CANCELADO ", "SIM", 500, '2', "2-CANCELADO"},     {"DOCUMENTO IMPRESSO", "SIM", 500, '4', "4-RESP DE TERC"},
        {"DOCUMENTO IMPRESSO", "NAO", 1.01, '1', "1-PADRAO"}, {"DOCUMENTO IMPRESSO", "", 1.00, '3', "3-CORTESIA"},
        {"DOCUMENTO IMPRESSO", "", 0, '3', "3-CORTESIA"},
    };
    for (const auto &k : coberturas) {
        // Built anew for each row, so that no status or freight carries over from the row before.
        ConhecimentoAtm x = conhecimentoAtm();
        x.situacao = QLatin1String(k.situacao);
        x.seguroProprioDoPagador = QLatin1String(k.seguroProprio);
        x.frete = k.frete;
        EXPECT_EQ(coberturaAtm(x), QLatin1Char(k.codigo)) << k.situacao << k.frete;
        EXPECT_EQ(textoDaCobertura(coberturaAtm(x)), QLatin1String(k.texto));
        // The code is the last of the three columns at 295: the 211 expected above is 21 followed
        // by coverage 1.
        EXPECT_EQ(naPosicao(registroConhecimentoAtm(x, ConfiguracaoAtm{}, SessaoDoTeste), 297, 1), QString(QLatin1Char(k.codigo)));
    }
}

TEST(AverbacaoAtmRegistros, theConferenceReportsSecondPageStartsAtThe48thBill)
{
    QList<ConhecimentoAtm> bills;
    for (int i = 1; i <= 48; ++i) {
        ConhecimentoAtm b = conhecimentoAtm();
        // Eight digits with leading zeros, 1 becoming 00000001, so that a cell's text tells which
        // bill was printed there.
        b.conhecimento = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        b.volumes = 2;
        b.peso = 10;
        b.valorDaNota = 100;
        // Only the last bill is cancelled, which puts its coverage text on the second page and
        // makes the counts differ: 1 cancelled, 47 insured, 48 in all.
        if (i == 48)
            b.situacao = QStringLiteral("CANCELADO");
        bills << b;
    }
    CabecalhoAtm c;
    c.dataHora = QStringLiteral("03/12/2026 10:00:00");
    c.arquivo = QStringLiteral("C:\\CARROVELOX\\ATM.TXT");
    c.inicio = c.fim = QDate(2026, 12, 3);
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 133, QStringLiteral("x")));
    job.open();
    // The totals by service come in as a list of their own; 4800 is the same sum as 48 bills of
    // 100.
    imprimeConferenciaAtm(job, c, bills, {ServicoAtm{QStringLiteral("01"), QStringLiteral("NORMAL"), 4800}});
    const auto &pages = job.document().pages;
    ASSERT_EQ(pages.size(), 2);
    // Finds a cell by the exact column it starts in and gives an empty string when there is none,
    // so a text shifted by one column fails the comparison.
    const auto em = [](const print::TextPage &p, int linha, int coluna) {
        for (const print::TextCell &k : p.cells)
            if (k.line == linha && k.column == coluna)
                return k.text;
        return QString();
    };
    EXPECT_EQ(em(pages[0], 57, 1), QStringLiteral("00000047")) << "the 47th on the page's last detail line";
    EXPECT_EQ(em(pages[1], 1, 1), c.dataHora) << "a new header";
    EXPECT_EQ(em(pages[1], 11, 1), QStringLiteral("00000048"));
    EXPECT_EQ(em(pages[1], 11, 88), QStringLiteral("2-CANCELADO"));
    // the totals after it: 48 bills, one cancelled, 47 insured, the goods and the weights
    EXPECT_EQ(em(pages[1], 13, 1), QStringLiteral("Total Geral"));
    // 48 × 100, the cancelled bill's goods included.
    EXPECT_EQ(em(pages[1], 13, 122).trimmed(), QStringLiteral("4.800,00"));
    // the sums end where their detail columns end, none over another
    const auto terminaEm = [](const print::TextPage &p, int linha, int fim) {
        for (const print::TextCell &k : p.cells)
            if (k.line == linha && k.column + k.text.size() - 1 == fim)
                return k.text.trimmed();
        return QString();
    };
    // 48 bills of 2 volumes make 96, and 48 of weight 10 make 480. The bills set no cubed weight,
    // so the third sum is 480 only if the plain weight stands in for it.
    EXPECT_EQ(terminaEm(pages[1], 13, 105), QStringLiteral("96")) << "the volumes";
    EXPECT_EQ(terminaEm(pages[1], 13, 112), QStringLiteral("480")) << "the weights";
    EXPECT_EQ(terminaEm(pages[1], 13, 122), QStringLiteral("480")) << "the cubed weights, the weight where none";
    EXPECT_EQ(terminaEm(pages[0], 11, 105), QStringLiteral("2")) << "a bill's volumes end there too";
    EXPECT_EQ(em(pages[1], 15, 26).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(em(pages[1], 17, 26).trimmed(), QStringLiteral("47"));
    EXPECT_EQ(em(pages[1], 19, 1), QStringLiteral("Total Conhecimento.:"));
    EXPECT_EQ(em(pages[1], 19, 26).trimmed(), QStringLiteral("48"));
    EXPECT_EQ(em(pages[1], 21, 1), QStringLiteral("TORAIS POR TIPO DE SERVICO"));
    EXPECT_EQ(em(pages[1], 25, 5), QStringLiteral("NORMAL"));
}

// The screen on the demo ---------------------------------------------------------------------------

class TelaDaAverbacaoAtm : public ::testing::Test {
protected:
    // The order matters: the server gives the connection, the database gives the day, and the
    // session's branch and state are in Config before the form is built. A fatal failure in here
    // keeps the test body from running.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        dia = exports::teste::diaDaViagemSegurada(*db);
        ASSERT_TRUE(dia.isValid());
        // Config is shared by the whole process, so the copy is taken before the first change and
        // put back in TearDown; otherwise branch 01 would leak into later tests.
        salvo = shell::Config();
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Uf = QStringLiteral("SP");
        shell::Config().Sigla = QStringLiteral("MTZ");
        t = std::make_unique<TForm_AverbacaoATM>(&f->broker(remote::identity::Operacional), nullptr, dia);
        // The unique_ptr owns the form. With Qt deleting it on close as well, it would be freed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override { shell::Config() = salvo; }
    QStringList linhas() const { return exports::teste::linhasDoArquivo(t->caminho("Edit_Arquivo")); }
    // The sink keeps all messages of the test and this reads the newest. With none it gives an
    // empty string, so a missing message shows up as a failed comparison.
    QString ultima() const { return sink.messages.empty() ? QString() : sink.messages.back().text; }

    // Members are destroyed in reverse order: the form goes first, while the server whose broker
    // it was given, the message sink and the database are still there. Keep the form last.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvatm_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
    QDate dia;
    shell::TConfig salvo;
    std::unique_ptr<TForm_AverbacaoATM> t;
};

TEST_F(TelaDaAverbacaoAtm, theRangeEditsAndTheManifestFileOfTheDemoTrip)
{
    // The screen opens on bills, the second entry of the list; index 0 below is the manifests.
    EXPECT_EQ(t->ComboBox_TipodeDocumento->currentText(), QStringLiteral("2-CT-e"));
    EXPECT_FALSE(t->Panel_Manifesto->isVisibleTo(t.get()));
    // The proposed name carries both ends of the period, here the same day twice: 3 December 2026
    // would give ATM-CONHECIMENTO-03122026-A-03122026.TXT.
    EXPECT_EQ(t->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\CARROVELOX\\ATM-CONHECIMENTO-") + dia.toString(QStringLiteral("ddMMyyyy")) +
                                                   QStringLiteral("-A-") + dia.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".TXT"));
    t->ComboBox_TipodeDocumento->setCurrentIndex(0);
    EXPECT_TRUE(t->Panel_Manifesto->isVisibleTo(t.get()));
    EXPECT_FALSE(t->Panel_Ctrc->isVisibleTo(t.get()));
    // 123 in the first edit: eight digits in both
    t->Edit_ManifestoDe->setText(QStringLiteral("123"));
    // Called directly for its result: true when the text is a number, which it also pads to eight
    // digits, and false with a message when it is not.
    EXPECT_TRUE(t->saiDoManifesto(t->Edit_ManifestoDe));
    EXPECT_EQ(t->Edit_ManifestoDe->text(), QStringLiteral("00000123"));
    // setText() does not emit editingFinished, so the test does. Its handler is what carries the
    // first number into the second edit.
    emit t->Edit_ManifestoDe->editingFinished();
    EXPECT_EQ(t->Edit_ManifestoAte->text(), QStringLiteral("00000123"));
    t->Edit_ManifestoAte->setText(QStringLiteral("12A"));
    EXPECT_FALSE(t->saiDoManifesto(t->Edit_ManifestoAte));
    EXPECT_EQ(ultima(), QString::fromUtf8("Digite apenas Números neste Campo!"));
    // types 3 to 5 write nothing
    t->ComboBox_TipodeDocumento->setCurrentIndex(2);
    EXPECT_FALSE(t->Gerar->isEnabled());
    // A click on a disabled button does nothing, so the method is called directly to reach the
    // message behind it.
    t->gera();
    EXPECT_EQ(ultima(), QString::fromUtf8("Desculpe...Somente esta Disponível para Manifestos e Conhecimento!"));

    // the demo trip's range, with a manifest of no bills added to it
    db->exec(QStringLiteral("Insert into VIAGEMMANIFESTO (Filial, NumeroDaViagem, Serie, Manifesto, UfDestino) values "
                            "('01', '00007601', 'VIA', '00007603', 'MG')"));
    t->ComboBox_TipodeDocumento->setCurrentIndex(0);
    // The first edit is finished before the second is typed, because finishing it can fill the
    // second, as with 123 above. The padded numbers then make up the file name.
    t->Edit_ManifestoDe->setText(QStringLiteral("7601"));
    emit t->Edit_ManifestoDe->editingFinished();
    t->Edit_ManifestoAte->setText(QStringLiteral("7603"));
    emit t->Edit_ManifestoAte->editingFinished();
    EXPECT_EQ(t->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\CARROVELOX\\ATM-MANIFESTO-00007601-00007603.TXT"));
    t->Gerar->click();
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 3) << ultima().toStdString();
    for (const QString &r : l)
        EXPECT_EQ(r.size(), 441);
    // The number and the amount in one comparison; the adjacent literals are joined at compile
    // time. The three lines also show the file in manifest order.
    EXPECT_EQ(naPosicao(l[0], 15, 6) + naPosicao(l[0], 104, 16), QStringLiteral("007601" "0000000293700,50")) << "its bills' goods";
    EXPECT_EQ(naPosicao(l[1], 15, 6) + naPosicao(l[1], 104, 16), QStringLiteral("007602" "0000000008000,00"));
    EXPECT_EQ(naPosicao(l[2], 15, 6) + naPosicao(l[2], 104, 16), QStringLiteral("007603" "0000000000000,00"));
    EXPECT_EQ(naPosicao(l[0], 127, 7), QStringLiteral("DEM-760"));
    EXPECT_EQ(ultima(), QStringLiteral("O Arquivo C:\\CARROVELOX\\ATM-MANIFESTO-00007601-00007603.TXT foi Gerados com Sucesso..."));
    EXPECT_TRUE(t->Gerar->isEnabled()) << "another file from the same opening";
    EXPECT_FALSE(t->dxBarButton_Impressao->isEnabled()) << "no report after a manifest file";
    // a range with none
    t->Edit_ManifestoDe->setText(QStringLiteral("99999990"));
    t->Edit_ManifestoAte->setText(QStringLiteral("99999999"));
    t->Gerar->click();
    EXPECT_EQ(ultima(), QString::fromUtf8("Não foi Localizado nenhum Manifesto para os Dados Informado!"));
}

// The statuses are set in the database before the file is made: a cancelled bill must still be
// declared, with coverage 2, while one awaiting print must be absent. The document type is left
// alone, since the screen opens on bills.
TEST_F(TelaDaAverbacaoAtm, theBillFileAndItsConferenceReport)
{
    db->exec(QStringLiteral("Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='CANCELADO' where FilialLancamento='01' and Controle='000000007603'"));
    db->exec(QStringLiteral("Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO' where FilialLancamento='01' and "
                            "Controle='000000007601'"));
    t->DateTimePicker_Inicio->setDate(dia);
    t->DateTimePicker_Fim->setDate(dia);
    t->Gerar->click();
    const QStringList l = linhas();
    ASSERT_FALSE(l.isEmpty()) << ultima().toStdString();
    QStringList numeros;
    for (const QString &r : l) {
        EXPECT_EQ(r.size(), 438);
        numeros << naPosicao(r, 15, 6);
    }
    EXPECT_FALSE(numeros.contains(QStringLiteral("007601"))) << "awaiting print";
    const qsizetype cancelado = numeros.indexOf(QStringLiteral("007603"));
    // indexOf() gives -1 for a missing bill, and the next line would index the list with it.
    ASSERT_GE(cancelado, 0);
    EXPECT_EQ(naPosicao(l[cancelado], 297, 1), QStringLiteral("2"));
    EXPECT_TRUE(t->dxBarButton_Impressao->isEnabled());

    print::TextDocument impresso;
    // The first hook accepts the print settings and the second keeps the document in place of a
    // printer. Each setter returns the hook it replaced, which the end of the test puts back.
    auto setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    auto saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        impresso = d;
        return true;
    });
    t->dxBarButton_Impressao->click();
    ASSERT_FALSE(impresso.pages.isEmpty());
    EXPECT_EQ(impresso.settings.columns, 133);
    EXPECT_EQ(impresso.settings.pitch, print::Pitch::S17cpp);
    QStringList textos;
    // Texts of the first page without their positions, which the 48-bill test covers. Finding the
    // service heading here means that the day's bills and the totals fit on one page.
    for (const print::TextCell &k : impresso.pages[0].cells)
        textos << k.text;
    EXPECT_TRUE(textos.contains(QStringLiteral("ARQUIVO ENVIADO ") + t->edit("Edit_Arquivo")->text()));
    EXPECT_TRUE(textos.contains(QStringLiteral("2-CANCELADO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("TORAIS POR TIPO DE SERVICO")));
    EXPECT_FALSE(t->dxBarButton_Impressao->isEnabled()) << "once per file";
    print::setTextSetupHook(setup);
    print::setTextOutputHook(saida);
}

}  // namespace
