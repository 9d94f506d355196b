// The print queue of paper bills on the in-process server with the demo database and a stand-in
// for the print dispatcher: numbers from the server, bills marked printed only after the print,
// a failed print keeping its number, the modes, and the installations' seal, percentage, hidden
// number and special regime.
#include "appserver/db/Database.h"
#include "billoflading/ConhecimentosAguardandoImpressao.h"
#include "billoflading/Minutas.h"
#include "billoflading/NotasNoDeposito.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Seeds bills and invoices with SQL, drives each screen by setting its widgets and calling its
// handlers, then checks widgets, recorded messages and stored rows. This sink answers the screens'
// dialogs, so no test waits for a person. FilaDeImpressao holds the server, the sink and the log
// of print calls; its subclasses change the session's branch or seed invoices for the minuta
// screens. The installation is chosen through the global shell::Config(), which SetUp resets and a
// test changes before it builds the screen concerned.
class MensagensDaFila : public ui::MessageSink {
public:
    // Registers itself as the process-wide sink for as long as it lives, so only one may exist at
    // a time: destroying a second would leave the first unregistered.
    MensagensDaFila() { ui::setMessageSink(this); }
    ~MensagensDaFila() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        // Questions are recorded as well as notices, so an unchanged count of texts proves that
        // nothing was even asked.
        textos << m.text;
        // The || binds tighter than the ?:, so an empty list short-circuits to Yes and takeFirst()
        // runs only when an answer is queued. With {false}, the first question gets No and later
        // ones get Yes.
        if (m.buttons == ui::MessageButtons::YesNo)
            return respostas.isEmpty() || respostas.takeFirst() ? ui::MessageResult::Yes : ui::MessageResult::No;
        return ui::MessageResult::Ok;
    }
    QStringList textos;
    QList<bool> respostas;
};

struct Impressao {
    QString controle, formulario;
    double percentual;
};

// Leaves every fixture option at its default except the user's branch. It is a free function so
// that the result can be passed to the server's constructor in the initializer list.
test::ServerFixtureOptions usuarioDaFilial(const char *filial)
{
    test::ServerFixtureOptions o;
    o.user.branch = QLatin1String(filial);
    return o;
}

class FilaDeImpressao : public ::testing::Test {
protected:
    // The session's user belongs to `filialDoUsuario`: the server numbers only that branch's bills.
    explicit FilaDeImpressao(const char *filialDoUsuario = "01")
        : m_filial(QLatin1String(filialDoUsuario)), f(usuarioDaFilial(filialDoUsuario))
    {
    }
    // The clock is fixed at 2026-12-17, a week after the default registration date of the seeded
    // bills, so a stored date shows which of the two it came from.
    void SetUp() override
    {
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = m_filial;
        // An empty name stands for no particular installation. It must be cleared here because
        // Config() is shared by the whole process and tests leave their own name in it.
        c.NomeFantasia.clear();
        c.OptanteCte = QStringLiteral("NAO");
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The rows are deleted before they are inserted, so each branch ends with exactly one form
        // whatever the demo database held. The code 0034 is the one the print calls are expected
        // to receive.
        db->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE Filial IN ('01', '13')"));
        for (const char *filial : {"01", "13"})
            db->exec(QStringLiteral("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) "
                                    "VALUES (:F, 'UNI', 'MINUTA', '0034')"),
                     {data::Param{QStringLiteral("F"), QLatin1String(filial)}});
    }
    // Inserts one bill directly, without the server's numbering. Tests give a waiting bill its own
    // 12-digit control as number, and a printed one an 8-digit number. The defaults make a
    // calculated bill entered by ANA on 2026-12-10; sender and payer are the same, and the
    // destination is branch 02.
    void ctrc(const char *filial, const char *controle, const char *numero, const char *situacao, const char *usuario = "ANA",
              const char *destinatario = "77.889.900/0001-66", QDate cadastro = {2026, 12, 10}, const char *calculo = "FRETE CALCULADO")
    {
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "DataDeCadastro, SituacaoDaImpressaoDoCtrc, SituacaoDoCalculoDoFrete, Usuario) VALUES (:F, :C, '01', "
                                ":F, '02', 'UNI', :N, '61.234.567/0001-17', :D, '61.234.567/0001-17', :E, :S, :K, :U)"),
                 {p("F", QLatin1String(filial)), p("C", QLatin1String(controle)), p("N", QLatin1String(numero)),
                  p("D", QLatin1String(destinatario)),
                  data::Param{QStringLiteral("E"), QDateTime(cadastro, QTime(15, 30)), data::FieldType::DateTime},
                  p("S", QLatin1String(situacao)), p("K", QLatin1String(calculo)), p("U", QLatin1String(usuario))});
    }
    // Reads one column of one bill from the database, not from the screen's dataset. The column
    // name is spliced into the text because a name cannot be a bound parameter, so pass only
    // literals. Trimming keeps padding out of the comparisons.
    QString coluna(const char *col, const char *controle, const char *filial = "01")
    {
        return db->scalar(QStringLiteral("Select %1 from CONHECIMENTO where FilialLancamento=:F and Controle=:C").arg(QLatin1String(col)),
                          {data::Param{QStringLiteral("F"), QLatin1String(filial)}, data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    // The screen as the menu opens it, with the stand-in dispatcher; `falhas` controls fail first.
    std::unique_ptr<TForm_ConhecimentosAguardandoImpressao> tela()
    {
        auto t = std::make_unique<TForm_ConhecimentosAguardandoImpressao>(operacional);
        // The unique_ptr owns the screen. If closing also deleted it, the pointer would delete it
        // a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // Replaces the screen's print step. The lambda keeps a pointer to the fixture, so the
        // screen must not outlive it; the tests hold it in a local variable, which goes first.
        t->imprime = [this](const QString &, const QString &controle, const QString &formulario, double percentual) {
            impressoes.push_back({controle, formulario, percentual});
            printouts::ResultadoDaImpressaoDoConhecimento r;
            // removeOne takes out a single entry, so a control listed once fails once and prints
            // on the next attempt. The batch test needs this to print the same bill again.
            if (falhas.removeOne(controle)) {
                r.situacao = printouts::ResultadoDaImpressaoDoConhecimento::Falhou;
                r.mensagem = QStringLiteral("Impressora sem papel");
            } else {
                r.situacao = printouts::ResultadoDaImpressaoDoConhecimento::Impresso;
            }
            return r;
        };
        t->show();
        // Lets events queued by show() be handled before a test looks at the widgets.
        QApplication::processEvents();
        return t;
    }
    // The order is that of the calls, and bills whose print failed are included.
    QStringList controlesImpressos() const
    {
        QStringList r;
        for (const Impressao &i : impressoes)
            r << i.controle;
        return r;
    }

    QString m_filial;
    // Must stay above db and operacional, whose initializers call it. Members are destroyed in
    // reverse, so those and the sink go before the server does.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    MensagensDaFila mensagens;
    std::vector<Impressao> impressoes;
    // Controls whose next print is to fail, with one entry for each failure wanted.
    QStringList falhas;
};

// Follows two batches through one screen. Bills 2 and 3 are eligible; 1 is already printed, 4 is
// not calculated and 5 belongs to another branch. The first batch gives out 00000042 and 00000043
// and fails on bill 3, and the second prints bill 3 alone.
TEST_F(FilaDeImpressao, aBatchNumbersPrintsAndConfirmsEachWaitingBillAndAFailedPrintKeepsItsNumber)
{
    ctrc("01", "000000000001", "00000041", "DOCUMENTO IMPRESSO");
    ctrc("01", "000000000002", "000000000002", "AGUARDANDO IMPRESSAO");
    ctrc("01", "000000000003", "000000000003", "AGUARDANDO IMPRESSAO");
    ctrc("01", "000000000004", "000000000004", "AGUARDANDO IMPRESSAO", "ANA", "77.889.900/0001-66", {2026, 12, 10}, "AGUARDANDO CALCULO");
    ctrc("02", "000000000005", "000000000005", "AGUARDANDO IMPRESSAO");
    auto t = tela();
    EXPECT_EQ(t->Edit_Serie->text(), QStringLiteral("UNI"));
    // One above the printed bill's 00000041. The waiting bills hold their controls as numbers,
    // such as 000000000003, and these do not push the proposal up.
    EXPECT_EQ(t->Edit_ProximoConhecimento->text(), QStringLiteral("00000042"));
    ASSERT_TRUE(t->Selecionar());
    EXPECT_EQ(t->Label_Total->text(), QStringLiteral("2"));   // not the uncalculated one, not branch 02's
    // Optional screenshot, taken only when CV_SHOTS is set; its value is used as the target
    // directory. The checks do not depend on it.
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        t->grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/fila-de-impressao.png"));

    // With the box cleared the batch takes every listed bill rather than the marked ones.
    t->CheckBox_SomenteMarcado->setChecked(false);
    falhas << QStringLiteral("000000000003");
    t->Imprimir();
    EXPECT_EQ(controlesImpressos(), (QStringList{QStringLiteral("000000000002"), QStringLiteral("000000000003")}));
    EXPECT_EQ(impressoes.front().formulario, QStringLiteral("0034"));
    // value(0) gives an empty string when no message was shown, so a missing message fails the
    // check instead of reading past the list.
    EXPECT_EQ(mensagens.textos.value(0), QStringLiteral("Impressora sem papel"));
    EXPECT_EQ(coluna("Conhecimento", "000000000002"), QStringLiteral("00000042"));
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000002"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // the failed one keeps its number and waits
    EXPECT_EQ(coluna("Conhecimento", "000000000003"), QStringLiteral("00000043"));
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000003"), QStringLiteral("AGUARDANDO IMPRESSAO"));

    // the next batch prints it with the same number and leaves the proposal free
    ASSERT_TRUE(t->Selecionar());
    EXPECT_EQ(t->Label_Total->text(), QStringLiteral("1"));
    // 00000042 and 00000043 are both used up, the second by the bill whose print failed, so the
    // proposal moves past it.
    EXPECT_EQ(t->Edit_ProximoConhecimento->text(), QStringLiteral("00000044"));
    t->Imprimir();
    EXPECT_EQ(coluna("Conhecimento", "000000000003"), QStringLiteral("00000043"));
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000003"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // Still 00000044: the second print used the bill's stored number and took no new one.
    EXPECT_EQ(t->Edit_ProximoConhecimento->text(), QStringLiteral("00000044"));
}

// Walks one screen through four modes in turn, so it also checks that what was typed for one mode
// does not disturb the next. The first two only list; the print log is therefore still empty when
// the reprint starts.
TEST_F(FilaDeImpressao, modesListPrintOrReprintAsTheyShould)
{
    ctrc("01", "000000000001", "00000041", "DOCUMENTO IMPRESSO");
    ctrc("01", "000000000002", "000000000002", "AGUARDANDO IMPRESSAO", "ANA");
    ctrc("01", "000000000003", "000000000003", "AGUARDANDO IMPRESSAO", "BETO");
    // Only bill 3 gets an invoice, so a search by invoice can lead to no other control.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                            "VALUES ('01', '000000000003', '61.234.567/0001-17', '00004711', '1', '01')"));
    // Set before tela(), so that the screen is built for this installation.
    shell::Config().NomeFantasia = QStringLiteral("CALVENTO");
    auto t = tela();

    // The enum value is used as the index, so the order of ModoDaFila has to match the order of
    // the combo's items.
    t->ComboBox_Selecionar->setCurrentIndex(int(ModoDaFila::NotaFiscal));
    // Printing is disabled as soon as this mode is chosen, before any search.
    EXPECT_FALSE(t->BitBtn_Imprimir->isEnabled());
    t->Edit_Nota->setText(QStringLiteral("00004711"));
    ASSERT_TRUE(t->Selecionar());
    EXPECT_EQ(t->ClientDataSet_Conhecimentos->fieldByName(QStringLiteral("Controle"))->asString(), QStringLiteral("000000000003"));
    t->Edit_Nota->setText(QStringLiteral("99999999"));
    EXPECT_FALSE(t->Selecionar());
    EXPECT_EQ(mensagens.textos.last(), QString::fromUtf8("Nota Náo Cadastrada..."));

    t->ComboBox_Selecionar->setCurrentIndex(int(ModoDaFila::Usuario));
    // ANA entered two of the three bills but is offered once, next to BETO.
    EXPECT_EQ(t->ComboBox_Usuario->count(), 2);
    t->ComboBox_Usuario->setCurrentText(QStringLiteral("BETO"));
    ASSERT_TRUE(t->Selecionar());
    EXPECT_EQ(t->Label_Total->text(), QStringLiteral("1"));

    // a reprint passes this installation's percentage and changes nothing stored
    t->ComboBox_Selecionar->setCurrentIndex(int(ModoDaFila::ReImpressao));
    t->Edit_Inicial->setText(QStringLiteral("41"));
    // setText() moves no focus, so the exit handler is called by hand. It pads 41 to eight digits
    // and puts the result in the final number, which makes a range of one bill.
    t->Edit_InicialExit();
    EXPECT_EQ(t->Edit_Final->text(), QStringLiteral("00000041"));
    t->CurrencyEdit_Fator->setText(QStringLiteral("50"));
    ASSERT_TRUE(t->Selecionar());
    t->Imprimir();
    // An ASSERT, because the next lines index the vector and would read out of bounds if nothing
    // had been printed.
    ASSERT_EQ(impressoes.size(), 1u);
    EXPECT_EQ(impressoes[0].controle, QStringLiteral("000000000001"));
    EXPECT_DOUBLE_EQ(impressoes[0].percentual, 50.0);
    EXPECT_EQ(coluna("Conhecimento", "000000000001"), QStringLiteral("00000041"));

    // the control mode numbers a waiting bill with the proposal
    t->ComboBox_Selecionar->setCurrentIndex(int(ModoDaFila::Controle));
    t->Edit_Controle->setText(QStringLiteral("2"));
    // Controls have twelve digits, so 2 becomes 000000000002 here, where a bill number would be
    // padded to eight.
    t->Edit_ControleExit();
    EXPECT_EQ(t->Edit_Controle->text(), QStringLiteral("000000000002"));
    ASSERT_TRUE(t->Selecionar());
    t->Imprimir();
    EXPECT_EQ(coluna("Conhecimento", "000000000002"), QStringLiteral("00000042"));
    // The 50 typed for the reprint does not carry over: a first print goes out at 100 percent.
    EXPECT_DOUBLE_EQ(impressoes.back().percentual, 100.0);
}

// Three independent parts, each starting from an empty CONHECIMENTO table and its own installation
// name: the seal, the hidden number and the special regime.
TEST_F(FilaDeImpressao, installationsSealHiddenNumberAndSpecialRegime)
{
    struct Caso {
        const char *nome, *filial;
        const char *seloDigitado;
        const char *mensagem;          // the batch refused with it; empty: printed
        // The seal expected in the row, compared only when the bill is printed, and the text
        // expected in the field afterwards, compared in every case.
        const char *seloGravado, *seloDepois;
    };
    // Letters are refused and stay as typed. Zero is refused too, but only after it has been
    // padded to ten digits. 120 is stored as 0000000120 and the field moves on to 0000000121 for
    // the next bill.
    const Caso casos[] = {
        {"CABRUNEL", "01", "abc", "Digite apenas números para o Selo Fiscal!", "", "abc"},
        {"CABRUNEL", "01", "0", "Digite um número válido para o Selo Fiscal!", "", "0000000000"},
        {"CABRUNEL", "01", "120", "", "0000000120", "0000000121"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.filial) + " " + c.seloDigitado);
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Numbering counters are kept outside the bills, so both are cleared to give every case
        // the same start.
        db->exec(QStringLiteral("DELETE FROM Numeracao WHERE Nome LIKE 'Conhecimento%'"));
        ctrc(c.filial, "000000000002", "000000000002", "AGUARDANDO IMPRESSAO");
        shell::Config().NomeFantasia = QLatin1String(c.nome);
        shell::Config().Filial = QLatin1String(c.filial);
        // The sink lives for the whole test, so a refusal from the previous case would otherwise
        // be taken for this one's.
        mensagens.textos.clear();
        auto t = tela();
        EXPECT_TRUE(t->Edit_Selo->isVisible());
        ASSERT_TRUE(t->Selecionar());
        t->Edit_Selo->setText(QLatin1String(c.seloDigitado));
        t->Imprimir();
        // Looks at the first character: an empty string ends at once and means that the bill is
        // expected to print.
        if (*c.mensagem) {
            EXPECT_EQ(mensagens.textos.value(0), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000002", c.filial), QStringLiteral("AGUARDANDO IMPRESSAO"));
        } else {
            EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
            EXPECT_EQ(coluna("SeloFiscal", "000000000002", c.filial), QLatin1String(c.seloGravado));
        }
        EXPECT_EQ(t->Edit_Selo->text(), QLatin1String(c.seloDepois));
    }

    // the hidden number: the list keeps what it read while the server stores the new one
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // With neither bills nor counters left, the next number given out is 00000001, which the
    // stored row is checked for below.
    db->exec(QStringLiteral("DELETE FROM Numeracao WHERE Nome LIKE 'Conhecimento%'"));
    shell::Config().Filial = QStringLiteral("01");
    shell::Config().NomeFantasia = QStringLiteral("GESTROVA");
    ctrc("01", "000000000002", "000000000002", "AGUARDANDO IMPRESSAO");
    {
        auto t = tela();
        EXPECT_FALSE(t->Edit_ProximoConhecimento->isVisible());
        ASSERT_TRUE(t->Selecionar());
        t->Imprimir();
        // The dataset still shows the control as number although the row has changed, so on this
        // installation the list cannot be used to learn the number given.
        EXPECT_EQ(t->ClientDataSet_Conhecimentos->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed(),
                  QStringLiteral("000000000002"));
        EXPECT_EQ(coluna("Conhecimento", "000000000002"), QStringLiteral("00000001"));
    }

    // the special regime: only bills to the regime's recipient entered that day, and the normal list leaves them out
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // Inserted only when missing, so the test works whether or not the demo database already has
    // this client.
    db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) SELECT '00.000.000/0000-00', 'REGIME ESPECIAL' "
                            "WHERE NOT EXISTS (SELECT 1 FROM CLIENTE WHERE Cnpj='00.000.000/0000-00')"));
    shell::Config().NomeFantasia = QStringLiteral("ZEMBA");
    // Bills 2 and 3 differ only in their day, which tests the date filter; bill 4 goes to the
    // usual recipient, which tests the split between the two lists.
    ctrc("01", "000000000002", "000000000002", "AGUARDANDO IMPRESSAO", "ANA", "00.000.000/0000-00", {2026, 12, 10});
    ctrc("01", "000000000003", "000000000003", "AGUARDANDO IMPRESSAO", "ANA", "00.000.000/0000-00", {2026, 12, 11});
    ctrc("01", "000000000004", "000000000004", "AGUARDANDO IMPRESSAO");
    auto t = tela();
    EXPECT_TRUE(t->CheckBox_RegimeEspecial->isVisible());
    ASSERT_TRUE(t->Selecionar());
    EXPECT_EQ(t->Label_Total->text(), QStringLiteral("1"));
    EXPECT_EQ(t->ClientDataSet_Conhecimentos->fieldByName(QStringLiteral("Controle"))->asString(), QStringLiteral("000000000004"));
    // The picked day matches bill 2, entered at 15:30 on the 10th, and leaves out bill 3 of the
    // 11th.
    t->CheckBox_RegimeEspecial->setChecked(true);
    t->DateTimePicker_EmissaoRegimeEspecial->setDate(QDate(2026, 12, 10));
    ASSERT_TRUE(t->Selecionar());
    EXPECT_EQ(t->Label_Total->text(), QStringLiteral("1"));
    EXPECT_EQ(t->ClientDataSet_Conhecimentos->fieldByName(QStringLiteral("Controle"))->asString(), QStringLiteral("000000000002"));
    t->Imprimir();
    EXPECT_EQ(coluna("SituacaoDaImpressaoDoCtrc", "000000000002"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // The issue date is the day picked for the regime, not the 2026-12-17 of the fixed clock.
    EXPECT_EQ(db->scalar(QStringLiteral("Select DataDeEmissao from CONHECIMENTO where Controle='000000000002'")).toDateTime().date(),
              QDate(2026, 12, 10));
}

// Passing 13 sets both the server user's branch and, through SetUp, Config().Filial. The two have
// to agree, since bills of another branch would get no number.
class FilaNaFilial13 : public FilaDeImpressao {
protected:
    FilaNaFilial13() : FilaDeImpressao("13") {}
};

// Branch "13" of the seal's installation shows the seal and passes it with every bill, unchecked
// and unchanged.
TEST_F(FilaNaFilial13, theSealIsPassedButNeitherCheckedNorAdvanced)
{
    shell::Config().NomeFantasia = QStringLiteral("CABRUNEL");
    ctrc("13", "000000000002", "000000000002", "AGUARDANDO IMPRESSAO");
    // Two bills are needed here: if the seal advanced within the batch, the second would be stored
    // with 0000000078.
    ctrc("13", "000000000003", "000000000003", "AGUARDANDO IMPRESSAO");
    auto t = tela();
    EXPECT_TRUE(t->Edit_Selo->isVisible());
    ASSERT_TRUE(t->Selecionar());
    t->CheckBox_SomenteMarcado->setChecked(false);
    t->Edit_Selo->setText(QStringLiteral("0000000077"));
    t->Imprimir();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    for (const char *controle : {"000000000002", "000000000003"})
        EXPECT_EQ(coluna("SeloFiscal", controle, "13"), QStringLiteral("0000000077"));
    EXPECT_EQ(t->Edit_Selo->text(), QStringLiteral("0000000077"));
}

// --- the minuta screens ---------------------------------------------------------------------------

class TelasDeMinuta : public FilaDeImpressao {
protected:
    void SetUp() override
    {
        // Has to run first, because it empties CONHECIMENTO and would delete the bills that nota()
        // creates.
        FilaDeImpressao::SetUp();
        // Gives one client a known store number, so the screens can find it as recipient by typing
        // 42.
        db->exec(QStringLiteral("UPDATE CLIENTE SET NumeroDaLoja='0000000042' WHERE Cnpj='33.445.566/0001-86'"));
        nota("000000000011", "61.234.567/0001-17", "00001001");
        nota("000000000011", "61.234.567/0001-17", "00001002");
        nota("000000000012", "45.789.123/0001-91", "00002001");
    }
    // Adds an invoice and creates its bill only if that control does not exist yet, so repeated
    // calls collect invoices under one bill. Each invoice has 3 volumes, a weight of 1.25 and a
    // value of 1000.5, from which the expected totals follow. MinutaGerada starts as NAO, which
    // leaves the invoice free for a minuta.
    void nota(const char *controle, const char *remetente, const char *numero)
    {
        auto p = [](const char *n, const char *v) { return data::Param{QLatin1String(n), QLatin1String(v)}; };
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "SituacaoDaImpressaoDoCtrc) SELECT '01', :C, '01', '01', '02', 'UNI', :C, :R, '77.889.900/0001-66', :R, "
                                "'DOCUMENTO IMPRESSO' WHERE NOT EXISTS (SELECT 1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C)"),
                 {p("C", controle), p("R", remetente)});
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                "Volumes, Peso, ValorDaNota, MinutaGerada) VALUES ('01', :C, :R, :N, 'UNI', '01', 3, 1.25, 1000.5, 'NAO')"),
                 {p("C", controle), p("R", remetente), p("N", numero)});
    }
    // Types the number and searches, returning the screen's own result. Short numbers are fine,
    // since the search pads them: 1001 becomes 00001001.
    bool busca(TForm_TelaDeMinuta &t, const char *numero)
    {
        t.Edit_Numero->setText(QLatin1String(numero));
        return t.Pesquisar();
    }
};

TEST_F(TelasDeMinuta, theAssemblyCollectsOneSendersInvoicesAndTheServerMakesTheMinuta)
{
    TForm_MotagemDeMinuta t(operacional);
    EXPECT_FALSE(busca(t, "9"));
    // takeLast() removes the message as it checks it, so the next check cannot pass on an old
    // text.
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Nota Fiscal não Localizada!"));
    // The screen is never shown at this point, so isVisible() would be false regardless.
    // isVisibleTo() tells whether the panel would appear if its window did.
    EXPECT_FALSE(t.Panel_Destinatario->isVisibleTo(&t));
    ASSERT_TRUE(busca(t, "1001"));   // the first is never refused for its sender
    EXPECT_EQ(t.Edit_Numero->text(), QStringLiteral("00001001"));
    EXPECT_TRUE(t.Panel_Destinatario->isVisibleTo(&t));
    // Refused because the first invoice fixed the sender and 2001 comes from a different one.
    EXPECT_FALSE(busca(t, "2001"));
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Esta Nota Fiscal não pertence ao mesmo Grupo desta Minuta!"));
    EXPECT_FALSE(busca(t, "1001"));
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Esta Nota Fiscal já esta na Minuta!"));
    ASSERT_TRUE(busca(t, "1002"));
    // Two invoices: 2 x 3 volumes, 2 x 1.25 and 2 x 1000.5, written with a decimal comma. The
    // refused searches above added nothing.
    EXPECT_EQ(t.Label_TotalVolumes->text(), QStringLiteral("6"));
    EXPECT_EQ(t.Label_TotalPeso->text(), QStringLiteral("2,500"));
    EXPECT_EQ(t.Label_TotalValor->text(), QStringLiteral("2.001,00"));

    // no recipient yet
    t.Gerar();
    EXPECT_TRUE(mensagens.textos.takeLast().startsWith(QString::fromUtf8("Você precisa primeiro escolher um destinatário")));
    t.Edit_NumeroDaLoja->setText(QStringLiteral("41"));
    EXPECT_FALSE(t.PesquisaDestinatario());
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Destinatário não Localizado!"));
    t.Edit_NumeroDaLoja->setText(QStringLiteral("42"));
    ASSERT_TRUE(t.PesquisaDestinatario());
    if (qEnvironmentVariableIsSet("CV_SHOTS")) {
        t.show();
        t.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/montagem-de-minuta.png"));
    }
    EXPECT_EQ(t.Edit_NumeroDaLoja->text(), QStringLiteral("0000000042"));
    EXPECT_EQ(t.cnpjDoDestinatario(), QStringLiteral("33.445.566/0001-86"));

    // No keeps everything; Yes has the server write it
    mensagens.respostas = {false};
    t.Gerar();
    EXPECT_EQ(t.ClientDataSet_Minuta->recordCount(), 2);
    t.Edit_Obs1->setText(QStringLiteral("ENTREGAR PELA MANHA"));
    t.Gerar();
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Minuta Gerada com Sucesso!"));
    // Success empties the list, the recipient and the notes, leaving the screen ready for another
    // minuta.
    EXPECT_EQ(t.ClientDataSet_Minuta->recordCount(), 0);
    EXPECT_TRUE(t.Edit_NumeroDaLoja->text().isEmpty());
    EXPECT_TRUE(t.Edit_Obs1->text().isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from CONHECIMENTO where SerieDoConhecimento='MINUTA' and "
                                        "CnpjDestinatario='33.445.566/0001-86'"))
                  .toInt(),
              1);
    // both invoices are taken now
    EXPECT_FALSE(busca(t, "1001"));
}

TEST_F(TelasDeMinuta, removingEveryRowKeepsThePanelAndGeneratesNothing)
{
    TForm_MotagemDeMinuta t(operacional);
    ASSERT_TRUE(busca(t, "1001"));
    // The first removal is declined and keeps the row; the second is accepted and empties the
    // list.
    mensagens.respostas = {false, true};
    t.RemoveNota();
    EXPECT_EQ(t.ClientDataSet_Minuta->recordCount(), 1);
    t.RemoveNota();
    EXPECT_EQ(t.ClientDataSet_Minuta->recordCount(), 0);
    EXPECT_TRUE(t.Panel_Destinatario->isVisibleTo(&t));
    t.RemoveNota();
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Não há nota para ser removida!"));
    // The sink records questions too, so an equal count shows that Gerar() stops on an empty list
    // before asking anything.
    const int antes = mensagens.textos.size();
    t.Gerar();
    EXPECT_EQ(mensagens.textos.size(), antes);
}

// Makes a minuta on one screen, turns it into a bill on the other, then tries again twice. The
// inner block closes the first screen before the second opens, so they share only what the server
// stored.
TEST_F(TelasDeMinuta, aMinutaMakesItsBillOnceAndTheSecondAttemptNamesIt)
{
    {
        TForm_MotagemDeMinuta m(operacional);
        ASSERT_TRUE(busca(m, "1001"));
        m.Edit_NumeroDaLoja->setText(QStringLiteral("42"));
        ASSERT_TRUE(m.PesquisaDestinatario());
        m.Edit_Obs2->setText(QStringLiteral("SEGUNDA LINHA"));
        m.Gerar();
    }
    const QString numero =
        db->scalar(QStringLiteral("Select Conhecimento from CONHECIMENTO where SerieDoConhecimento='MINUTA'")).toString().trimmed();
    ASSERT_EQ(numero, QStringLiteral("00000001"));

    TForm_MinutaCtrc t(operacional);
    EXPECT_FALSE(busca(t, "5"));
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Minuta não Localizada!"));
    ASSERT_TRUE(busca(t, "1"));
    EXPECT_EQ(t.ClientDataSet_Minuta->recordCount(), 1);
    // Only the second note was filled in, yet it comes back in the first field: the blank line
    // before it is not kept.
    EXPECT_EQ(t.Edit_Obs1->text(), QStringLiteral("SEGUNDA LINHA"));
    if (qEnvironmentVariableIsSet("CV_SHOTS")) {
        t.show();
        t.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/minuta-ctrc.png"));
    }
    t.DateTimePicker_Data->setDate(QDate(2026, 12, 18));
    t.Gerar();
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Conhecimento gerado com Sucesso...O mesmo já esta pronto para ser impresso!"));
    // The new bill carries the minuta's number in its Minuta column, which is how the test finds
    // it.
    const QString controle = db->scalar(QStringLiteral("Select Controle from CONHECIMENTO where Minuta='00000001'")).toString().trimmed();
    ASSERT_FALSE(controle.isEmpty());

    // not printed yet: named by its control; printed: by its number
    t.Edit_Numero->setText(QStringLiteral("00000001"));
    t.Gerar();
    EXPECT_TRUE(mensagens.textos.takeLast().contains(QStringLiteral(" o número do controle é ") + controle));
    // Changes the number alone. The next message then names 00000777 instead of the control, so
    // its wording depends on that column and not on the print status.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET Conhecimento='00000777' WHERE Minuta='00000001'"));
    t.Edit_Numero->setText(QStringLiteral("00000001"));
    t.Gerar();
    EXPECT_TRUE(mensagens.textos.takeLast().startsWith(QString::fromUtf8("Esta Minuta já foi transformada no Conhecimento nº 00000777 em ")));
    // Neither repeated attempt added a second bill.
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from CONHECIMENTO where Minuta='00000001'")).toInt(), 1);
}

// On this installation the minuta's own row becomes the bill, where the previous test got a
// separate one. Typing a number is not enough: Gerar() acts only after a successful search.
TEST_F(TelasDeMinuta, oneInstallationConvertsTheMinutaFoundWithOk)
{
    {
        TForm_MotagemDeMinuta m(operacional);
        ASSERT_TRUE(busca(m, "2001"));
        m.Edit_NumeroDaLoja->setText(QStringLiteral("42"));
        ASSERT_TRUE(m.PesquisaDestinatario());
        m.Gerar();
    }
    shell::Config().NomeFantasia = QStringLiteral("YIX");
    TForm_MinutaCtrc t(operacional);
    t.Edit_Numero->setText(QStringLiteral("1"));
    t.Gerar();   // nothing found with Ok yet: nothing converted
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from CONHECIMENTO where SerieDoConhecimento='MINUTA'")).toInt(), 1);
    ASSERT_TRUE(busca(t, "1"));
    t.Gerar();
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Documento alterado com Sucesso..."));
    // The invoice's original bill has another recipient, so this finds just the converted row. A
    // result of one row shows that no copy was made.
    const auto r = db->query(QStringLiteral("Select SerieDoConhecimento, SituacaoDaImpressaoDoCtrc, Conhecimento, Controle from CONHECIMENTO "
                                            "where CnpjDestinatario='33.445.566/0001-86'"));
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows.first().value(0).toString().trimmed(), QStringLiteral("UNI"));
    EXPECT_EQ(r.rows.first().value(1).toString().trimmed(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    // The number equals the control again, the same form as the waiting bills seeded for the print
    // queue, which get their real number when printed.
    EXPECT_EQ(r.rows.first().value(2).toString().trimmed(), r.rows.first().value(3).toString().trimmed());
}

// The warehouse report leaves out the invoices a minuta took (consecutive ones too) and prints the
// others with their totals; an empty result only says so.
TEST_F(TelasDeMinuta, theWarehouseReportPrintsWhatNoMinutaTook)
{
    // the recipient's bills of the period: three invoices of one bill, one of another
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CnpjDestinatario='33.445.566/0001-86', DataDeCadastro=:D"),
             {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 10), QTime(17, 45)), data::FieldType::DateTime}});
    // Bill 11 already exists, so only the invoice is added and the bill keeps the recipient and
    // date just set.
    nota("000000000011", "61.234.567/0001-17", "00001003");
    {
        TForm_MotagemDeMinuta m(operacional);
        ASSERT_TRUE(busca(m, "1001"));
        ASSERT_TRUE(busca(m, "1002"));
        m.Edit_NumeroDaLoja->setText(QStringLiteral("42"));
        ASSERT_TRUE(m.PesquisaDestinatario());
        m.Gerar();
    }
    TForm_RelatorioDeNotasNoDepositoMinuta t(&f.broker(remote::identity::Licenca));
    t.EscolheCliente(QStringLiteral("33.445.566/0001-86"));
    EXPECT_EQ(t.Edit_RazaoSocial->text(), QStringLiteral("TECIDOS CAMPINAS INDUSTRIA LTDA"));
    t.DateTimePicker_Inicio->setDate(QDate(2026, 12, 10));
    t.DateTimePicker_Fim->setDate(QDate(2026, 12, 10));
    // Provides the directory the PDF is written to, so it has to stay in scope until the last use
    // of pdf.
    test::TemporaryHome casa;
    const QString pdf = casa.path() + QStringLiteral("/deposito.pdf");
    ASSERT_TRUE(t.Imprimir(pdf));
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/notas-no-deposito.pdf"));
    const QString texto = test::textoDoPdf(pdf);
    // 00001003 and 00002001 remain, one from each bill, and their values add up to 2 x 1000.5 =
    // 2.001,00.
    for (const char *presente : {"RELATÓRIO DE NOTAS NO DEPÓSITO (MINUTA)", "00001003", "00002001", "TECIDOS CAMPINAS INDUSTRIA LTDA",
                                 "10/12/2026 a 10/12/2026", "2.001,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(presente))) << presente << "\n" << texto.toStdString();
    for (const char *ausente : {"00001001", "00001002"})
        EXPECT_FALSE(texto.contains(QLatin1String(ausente))) << ausente;

    // The bills are dated the 10th, so a period of the 11th alone finds nothing; Imprimir() then
    // returns false and gives the message.
    t.DateTimePicker_Inicio->setDate(QDate(2026, 12, 11));
    t.DateTimePicker_Fim->setDate(QDate(2026, 12, 11));
    EXPECT_FALSE(t.Imprimir(pdf));
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Não há notas no depósito para o cliente/período informado"));
}

} // namespace
