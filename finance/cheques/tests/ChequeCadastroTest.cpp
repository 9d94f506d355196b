// The cheque register on each engine against the in-process server on the demo: its search as a
// table of filters, the new cheque and its save checks, the compensation and the status changes
// with their history lines, the cancellation and the deletion from the screen, the image.
#include "appserver/db/Database.h"
#include "finance/cheques/ChequeCadastro.h"
#include "finance/cheques/RegrasDosCheques.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::cheques;
using data::ClientDataSet;

namespace {

// The server's clock is set to this moment, so the history lines can be compared word for word, as
// in "18/12/2026 14:05".
const QDateTime kAgora(QDate(2026, 12, 18), QTime(14, 5));
QString s(const char *t) { return QString::fromUtf8(t); }
data::Param p(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Each test gets its own database and server and seeds its own cheques. The screen, the session
// and the brokers must agree with that server: SetUp connects them and TearDown takes them apart
// in the opposite direction.
class ChequeCadastro : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // Set before any screen opens, so that no date can be taken from the machine's clock
        // before the fixed one is in place.
        f->setClock(kAgora);
        db = f->connection();
        auto &c = shell::Config();
        c.Login = s("MASTER");
        // Level 9 lets the search list every user's cheques; the search test lowers it to 1 to see
        // just the user's own.
        c.Nivel = s("9");
        c.Filial = s("01");
        c.Empresa = s("01");
        c.UsaChequeEmitidoSistema.clear();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        // the demo's cheques are left out: each test seeds its own
        for (const char *t : {"ChequeObservacao", "ChequeConta", "ChequeFatura", "Cheque"})
            db->exec(s("Delete from ") + QLatin1String(t));
    }
    // The screen is destroyed while its broker still exists. The modal runner is a global hook and
    // is reset to empty so that nothing set in one test reaches the next, and the brokers drop the
    // sockets before f destroys them.
    void TearDown() override
    {
        tela.reset();
        ui::setModalRunner({});
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(nullptr);
        m.ConnectionBroker_Faturamento->setConnection(nullptr);
        db = {};
        f.reset();
    }
    TForm_ChequeCadastro &abre()
    {
        tela = std::make_unique<TForm_ChequeCadastro>(&f->broker(remote::identity::Faturamento));
        tela->show();
        QApplication::processEvents();
        return *tela;
    }
    // Inserts directly, without history lines or checks, a cheque of 100 on account 002, branch
    // 01, dated 10/12/2026. Without a compensation date the parameter is a null that still carries
    // the date type, so the column gets NULL through the same statement.
    qint64 cheque(int numero, const char *situacao = "CHEQUE IMPRESSO", const char *usuario = "MASTER", const char *compensado = nullptr)
    {
        db->exec(s("Insert into Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, DataDeCompensacao, Portador, Valor, Situacao, "
                   "ChequeTipo, Filial, Usuario) values ('002', :N, :D, :D, :C, 'POSTO', 100, :S, 'PAGAR', '01', :U)"),
                 {p("N", numero), data::Param{s("D"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime},
                  compensado ? data::Param{s("C"), QDateTime(QDate::fromString(s(compensado), Qt::ISODate), QTime(0, 0)), data::FieldType::DateTime}
                             : data::Param{s("C"), QVariant(QMetaType(QMetaType::QDateTime)), data::FieldType::DateTime},
                  p("S", s(situacao)), p("U", s(usuario))});
        // The id is looked up by the cheque number alone, so a test must not seed the same number
        // twice.
        return db->scalar(s("Select IDCheque from Cheque where Cheque=:N"), {p("N", numero)}).toLongLong();
    }
    // Reads the rows by index instead of moving through them, so the list's current record stays
    // where the test left it. The order is the list's own, which the comparisons rely on.
    QStringList numeros()
    {
        QStringList r;
        ClientDataSet *l = tela->ClientDataSet_Pesquisa;
        for (int i = 0; i < l->recordCount(); ++i)
            r << l->valueAt(i, l->fieldByName(s("Cheque"))).toString();
        return r;
    }
    // Gives a single value as trimmed text, so padding in a text column does not matter and NULL
    // reads as an empty string. The id is bound on each call, even where the statement has no :I.
    QString v(const char *sql, qint64 id = 0) { return db->scalar(s(sql), {p("I", id)}).toString().trimmed(); }
    void poe(const char *campo, const QVariant &valor) { tela->ClientDataSet_Cadastro->fieldByName(QLatin1String(campo))->setValue(valor); }

    test::BancoDoTeste banco{"cvchc_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    std::unique_ptr<TForm_ChequeCadastro> tela;
};

// The five cheques differ in user, status and compensation date so that each filter picks another
// set. Cheque 3 has a compensation date while its status still says printed, which separates a
// filter on the date from one on the status.
TEST_F(ChequeCadastro, searchFiltersAsATable)
{
    cheque(1, "CHEQUE IMPRESSO", "JOAO");
    cheque(2, "CHEQUE IMPRESSO", "MASTER");
    cheque(3, "CHEQUE IMPRESSO", "MASTER", "2026-12-12");
    cheque(4, "COMPENSADO", "JOAO", "2026-12-12");
    cheque(5, "SUSTADO", "MASTER");
    struct Caso {
        const char *nome, *nivel, *login, *situacao;
        QStringList esperado;
    };
    // At level 1 JOAO gets his own 1 and 4. The filter for uncompensated cheques gives 1 and 2: 3
    // is out for its date although its status is unchanged, and 5 is out although it has no date.
    const Caso casos[] = {
        {"todas", "9", "MASTER", "TODAS", {s("1"), s("2"), s("3"), s("4"), s("5")}},
        {"nivel 1 só os seus", "1", "JOAO", "TODAS", {s("1"), s("4")}},
        {"não compensados", "9", "MASTER", "NÃO COMPENSADOS", {s("1"), s("2")}},
        {"uma situação", "9", "MASTER", "SUSTADO", {s("5")}},
    };
    for (const Caso &c : casos) {
        // The session is changed before the screen is built, so the screen opens and searches
        // under the case's user and level.
        shell::Config().Nivel = s(c.nivel);
        shell::Config().Login = s(c.login);
        abre();
        ui::RecordingMessageSink sink;
        tela->ComboBox_Situacao->setCurrentText(s(c.situacao));
        tela->Pesquisar();
        EXPECT_EQ(numeros(), c.esperado) << c.nome;
    }
    // a period and a branch as parameters; nothing found says so
    shell::Config().Nivel = s("9");
    abre();
    ui::RecordingMessageSink sink;
    tela->CheckBox_Periodo->setChecked(true);
    tela->DateEdit_Inicial->setDate(QDate(2026, 12, 10));
    // A period of one day finds the cheques of that day, so both ends count. All five are dated
    // 10/12. The later period, 11/12 to 31/12, covers the compensations of 12/12 and still finds
    // nothing, so the period does not go by that date.
    tela->DateEdit_Final->setDate(QDate(2026, 12, 10));
    tela->ComboBox_FilialFiltro->setCurrentIndex(1);
    tela->Pesquisar();
    EXPECT_EQ(numeros().size(), 5);
    tela->DateEdit_Inicial->setDate(QDate(2026, 12, 11));
    tela->DateEdit_Final->setDate(QDate(2026, 12, 31));
    tela->Pesquisar();
    EXPECT_TRUE(numeros().isEmpty());
    // Asserted because last() on an empty list is undefined.
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, s("Cheque(s) não localizado(s)!"));
}

// Walks the save checks of a received cheque, stores it, and then tries its number again on the
// same account.
TEST_F(ChequeCadastro, newReceivedChequeGoesToTheAccountOfItsBankAndADuplicateNumberWarns)
{
    abre();
    ui::RecordingMessageSink sink;
    tela->novo();
    EXPECT_EQ(tela->ClientDataSet_Cadastro->fieldByName(s("Filial"))->asString().trimmed(), s("01"));
    EXPECT_EQ(tela->ClientDataSet_Cadastro->fieldByName(s("ChequeTipo"))->asString().trimmed(), s("PAGAR"));
    EXPECT_FALSE(tela->Confirmar());
    EXPECT_EQ(sink.messages.last().text, s("Informe o número do Cheque!"));
    tela->ComboBox_TipoCheque->setCurrentIndex(1);
    // In Qt setCurrentIndex does not emit activated, which is kept for a choice made by the user.
    // It is emitted by hand so that the screen's handler runs as it would after a click.
    emit tela->ComboBox_TipoCheque->activated(1);
    poe("Cheque", 700);
    poe("Portador", s("METALURGICA"));
    poe("Valor", 321.5);
    poe("ChequeBanco", s("237"));
    // With a bank typed, the agency is asked for next; the received cheque needs the data of the
    // account it was drawn on.
    EXPECT_FALSE(tela->Confirmar());
    EXPECT_EQ(sink.messages.last().text, s("Informe o código da Agência!"));
    poe("ChequeAgencia", s("9999"));
    poe("ChequeDigitoAgencia", s("1"));
    poe("ChequeConta", s("55555"));
    poe("ChequeDigitoConta", s("2"));
    // The typed account is meant to be replaced: the row below is stored on 002, the account found
    // for bank 237, and not on XYZ.
    poe("ContaBancaria", s("XYZ"));
    ASSERT_TRUE(tela->Confirmar()) << (sink.messages.isEmpty() ? std::string() : sink.messages.last().text.toStdString());
    // One string holds the three values the save settles: the account, the status of a received
    // cheque and the type chosen in the box.
    EXPECT_EQ(v("Select ContaBancaria || '|' || Situacao || '|' || ChequeTipo from Cheque where Cheque=700"), s("002|CHEQUE RECEBIDO|RECEBER"));

    // the same number again on that account
    tela->novo();
    // The new cheque has the default type PAGAR while the stored one is RECEBER. The clash is
    // therefore found by number and account, whatever the type.
    poe("Cheque", 700);
    poe("Portador", s("OUTRO"));
    poe("Valor", 10.0);
    poe("ContaBancaria", s("002"));
    EXPECT_FALSE(tela->Confirmar());
    EXPECT_TRUE(sink.messages.last().text.startsWith(s("Atenção!\rJá existe um cheque com este número cadastrado para esta Conta Bancária.")))
        << sink.messages.last().text.toStdString();
    EXPECT_EQ(v("Select Count(*) from Cheque where Cheque=700"), s("1"));
}

// Follows one cheque through compensation, a changed date, the reversal and a return. The history
// lines are numbered 001 upwards per cheque, so the order of the steps fixes the line each text is
// looked up under.
TEST_F(ChequeCadastro, compensationAndStatusChangesWriteTheirHistoryLines)
{
    const qint64 id = cheque(10);
    abre();
    tela->AbreCheque(id);
    ui::RecordingMessageSink sink;
    // The compensation date differs from the clock's day on purpose: the question and the change
    // line quote 15/12, while the line written carries the day of the operation, 18/12.
    tela->DateEdit_Compensacao->setDate(QDate(2026, 12, 15));
    tela->Baixar();
    EXPECT_EQ(v("Select Situacao from Cheque where IDCheque=:I", id), s("COMPENSADO"));
    EXPECT_EQ(v("Select Observacao from ChequeObservacao where IdCheque=:I and Linha='001'", id), s("Baixa do cheque realizada em 18/12/2026"));
    // a second compensation asks, and No changes nothing
    tela->AbreCheque(id);
    // The answer is given before the call, because the question is put and answered inside Baixar.
    // After the No the history still has its one line.
    sink.answerNo();
    tela->DateEdit_Compensacao->setDate(QDate(2026, 12, 16));
    tela->Baixar();
    EXPECT_EQ(sink.messages.last().text, s("Esse cheque já foi compensado em 15/12/2026\rTem certeza que deseja alterar a data da compensação? "));
    EXPECT_EQ(v("Select Count(*) from ChequeObservacao where IdCheque=:I", id), s("1"));
    sink.answerYes();
    tela->Baixar();
    EXPECT_EQ(v("Select Observacao from ChequeObservacao where IdCheque=:I and Linha='002'", id),
              s("Data de compensação do cheque alterada de 15/12/2026 para 16/12/2026. Realizado em 18/12/2026"));
    // the reversal of the compensation, then a return
    tela->AbreCheque(id);
    tela->ComboBox_Acao->setCurrentText(s("ESTORNAR BAIXA"));
    // The button's caption follows the chosen action; the ampersand marks the shortcut letter and
    // is part of the text.
    EXPECT_EQ(tela->Button_Acao->text(), s("&Estornar"));
    tela->ExecutaAcao();
    EXPECT_EQ(v("Select Situacao from Cheque where IDCheque=:I", id), s("CHEQUE IMPRESSO"));
    // The reversal clears the date as well as the status: the NULL comes back as an empty string.
    EXPECT_EQ(v("Select DataDeCompensacao from Cheque where IDCheque=:I", id), QString());
    tela->ComboBox_Acao->setCurrentText(s("DEVOLVIDO 1ª VEZ"));
    tela->Memo_Motivo->setPlainText(s("SEM FUNDOS"));
    tela->ExecutaAcao();
    EXPECT_EQ(sink.messages.last().text, s("Alteração efetuada com sucesso!"));
    EXPECT_EQ(v("Select Situacao from Cheque where IDCheque=:I", id), s("DEVOLVIDO 1ª VEZ"));
    EXPECT_EQ(v("Select Observacao from ChequeObservacao where IdCheque=:I and Linha='004'", id),
              s("CHEQUE DEVOLVIDO 1ª VEZ EM: 18/12/2026 14:05 PELO USUÁRIO: MASTER MOTIVO: SEM FUNDOS"));
}

// Both cheques were entered by MASTER. JOAO may change the amount of the free one but not of the
// one tied to an invoice, while MASTER may still change the tied one, so neither the link nor the
// other user locks the box alone.
TEST_F(ChequeCadastro, amountIsLockedForOtherUsersOnALinkedCheque)
{
    const qint64 livre = cheque(20), ligado = cheque(21);
    // The link is just this row in ChequeFatura.
    db->exec(s("Insert into ChequeFatura (IdCheque, Empresa, Fatura, SerieDaFatura, Ordem) values (:I, '01', '00000001', 'F01', '001/001')"),
             {p("I", ligado)});
    struct Caso { const char *login; qint64 id; bool editavel; };
    for (const Caso &c : {Caso{"JOAO", livre, true}, Caso{"JOAO", ligado, false}, Caso{"MASTER", ligado, true}}) {
        shell::Config().Login = s(c.login);
        abre();
        tela->AbreCheque(c.id);
        // The box is found by its object name, which must stay as it is for the test to reach it.
        auto *valor = tela->findChild<ui::DBEdit *>(s("DBEdit_Valor"));
        EXPECT_EQ(valor->isEnabled(), c.editavel) << c.login << " " << c.id;
    }
}

// The replacement number comes from a callback and the answers from the sink, so the whole
// cancellation runs without a dialog waiting for input.
TEST_F(ChequeCadastro, cancellationFromTheScreenIsOneServerCallAndDeletionAsks)
{
    const qint64 id = cheque(30);
    abre();
    tela->AbreCheque(id);
    ui::RecordingMessageSink sink;
    tela->ComboBox_Acao->setCurrentText(s("CANCELAR"));
    tela->ExecutaAcao();
    // The missing reason is reported before any question is asked, so no answer is needed for this
    // first attempt.
    EXPECT_EQ(sink.messages.last().text, s("Informe a observação!"));
    tela->Memo_Motivo->setPlainText(s("RASURA"));
    // Two answers are laid ready, one after the other, before the action is run again.
    sink.answerYes();
    sink.answerYes();
    // Stands in for the box that asks for the new number, and stays set for the rest of the test:
    // the later attempt is given 31 again.
    tela->operacoes().pedeNumero = [] { return std::optional<QString>(s("31")); };
    tela->ExecutaAcao();
    EXPECT_EQ(sink.messages.last().text, s("Cheque incluído com sucesso!"));
    EXPECT_EQ(v("Select Situacao from Cheque where IDCheque=:I", id), s("CHEQUE CANCELADO"));
    // Cheque 30 is cancelled and 31 takes its place with the status printed.
    EXPECT_EQ(v("Select Situacao from Cheque where Cheque=31"), s("CHEQUE IMPRESSO"));
    // a cancelled cheque is refused again; a re-issue on a number in use says so and changes nothing
    tela->ExecutaAcao();
    EXPECT_EQ(sink.messages.last().text, s("Esse cheque já foi cancelado. "));
    const qint64 outro = cheque(32);
    tela->AbreCheque(outro);
    // Number 31 is now taken, so the re-issue of cheque 32 fails. Its status must remain printed:
    // the cancellation and the new cheque stand or fall together, and a cheque must not end up
    // cancelled without its replacement.
    sink.answerYes();
    sink.answerYes();
    tela->ExecutaAcao();
    EXPECT_TRUE(sink.messages.last().text.startsWith(s("Erro ao incluir o cheque, tente novamente!")));
    EXPECT_EQ(v("Select Situacao from Cheque where IDCheque=:I", outro), s("CHEQUE IMPRESSO"));
    // F8's deletion asks and goes through the server
    sink.answerYes();
    tela->Deletar();
    EXPECT_EQ(v("Select Count(*) from Cheque where IDCheque=:I", outro), s("0"));
    // After the deletion the screen holds no cheque, so a second call reports that instead of
    // asking.
    tela->Deletar();
    EXPECT_EQ(sink.messages.last().text, s("Não há nenhum Cheque selecionado para Deleção"));
}

// The picture is white with one dark line, two tones that survive the reduction to one bit per
// pixel, and its sides differ so that a turned or scaled image would show.
TEST_F(ChequeCadastro, aJpegIsStoredAsAOneBitImageOfTheSameSize)
{
    const qint64 id = cheque(40);
    QTemporaryDir d;
    QImage foto(320, 140, QImage::Format_RGB32);
    foto.fill(Qt::white);
    for (int x = 20; x < 300; ++x)
        foto.setPixelColor(x, 70, Qt::darkBlue);
    const QString arquivo = d.filePath(s("cheque.JPG"));
    // The format is named in the call; the file's extension is in capitals, so choosing an image
    // must work with that spelling too.
    ASSERT_TRUE(foto.save(arquivo, "JPEG"));
    abre();
    tela->AbreCheque(id);
    ui::RecordingMessageSink sink;
    tela->AdicionarImagem(arquivo);
    // The image reaches the table with this save, which is why the stored bytes are read after it.
    ASSERT_TRUE(tela->Confirmar());
    const QByteArray gravada = db->scalar(s("Select Foto from Cheque where IDCheque=:I"), {p("I", id)}).toByteArray();
    QImage lida;
    // Qt recognises the format from the bytes, so the test does not fix which one is stored, only
    // the size and the depth.
    ASSERT_TRUE(lida.loadFromData(gravada));
    EXPECT_EQ(lida.size(), QSize(320, 140));
    EXPECT_EQ(lida.depth(), 1);
    tela->RemoverImagem();
    ASSERT_TRUE(tela->Confirmar());
    // Removing the image must leave NULL in the column, not an empty value.
    EXPECT_TRUE(db->scalar(s("Select Foto from Cheque where IDCheque=:I"), {p("I", id)}).isNull());
}

// The search list's marks by click, Space, Ctrl+Space and Shift+Space, and by locating a number;
// none writes anything. The invoice look-up empties its boxes, the payables' one does nothing.
TEST_F(ChequeCadastro, marksAndLookupsServeNoAction)
{
    for (int n : {11, 12, 13})
        cheque(n);
    abre();
    tela->Pesquisar();
    ClientDataSet *l = tela->ClientDataSet_Pesquisa;
    ASSERT_EQ(numeros(), QStringList({s("11"), s("12"), s("13")}));
    // One character per row, X for marked and a dot for unmarked, read by index so that looking at
    // the marks does not move the current record.
    const auto marcas = [&] {
        QString r;
        for (int i = 0; i < l->recordCount(); ++i)
            r += l->valueAt(i, l->fieldByName(s("Selecionado"))).toBool() ? u'X' : u'.';
        return r;
    };
    EXPECT_EQ(marcas(), s("..."));
    // Count and total taken before the marks are touched; the same text is compared at the end to
    // show that no cheque was written.
    const QString antes = v("Select Count(*) || '/' || Sum(Valor) from Cheque");
    tela->DBGrid_Pesquisa->setFocus();
    // Record numbers start at 1, so this is cheque 12, and Space turns over the mark of that row.
    l->setRecNo(2);
    QTest::keyClick(tela->DBGrid_Pesquisa, Qt::Key_Space);
    EXPECT_EQ(marcas(), s(".X."));
    // Shift+Space turns every mark over, so .X. becomes X.X, and the current record stays on 2.
    QTest::keyClick(tela->DBGrid_Pesquisa, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(marcas(), s("X.X"));
    EXPECT_EQ(l->recNo(), 2);
    // Ctrl+Space marks all rows. Starting from X.X tells it apart from turning over, which would
    // have given .X. instead.
    QTest::keyClick(tela->DBGrid_Pesquisa, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(marcas(), s("XXX"));
    EXPECT_EQ(l->recNo(), 2);
    QTest::keyClick(tela->DBGrid_Pesquisa, Qt::Key_Space);
    EXPECT_EQ(marcas(), s("X.X"));
    // a click on the mark column turns the clicked row's mark over
    const QModelIndex terceira = tela->DBGrid_Pesquisa->model()->index(2, 0);
    // The row is brought into view first, since the click is aimed at the cell's rectangle inside
    // the viewport. Model rows start at 0, so row 2 is record 3.
    tela->DBGrid_Pesquisa->scrollTo(terceira);
    QTest::mouseClick(tela->DBGrid_Pesquisa->viewport(), Qt::LeftButton, {}, tela->DBGrid_Pesquisa->visualRect(terceira).center());
    EXPECT_EQ(marcas(), s("X.."));
    EXPECT_EQ(l->recNo(), 3);
    // a located number is marked and the box cleared
    tela->Edit_NumeroCheque->setText(s("12"));
    tela->LocalizaCheque();
    // Locating 12 moves the current record from 3 back to 2 and adds its mark to the one already
    // on the first row.
    EXPECT_EQ(l->recNo(), 2);
    EXPECT_EQ(marcas(), s("XX."));
    EXPECT_TRUE(tela->Edit_NumeroCheque->text().isEmpty());
    EXPECT_EQ(v("Select Count(*) || '/' || Sum(Valor) from Cheque"), antes);
    EXPECT_EQ(v("Select Count(*) from ChequeObservacao"), s("0"));

    tela->Edit_Fatura->setText(s("00000931"));
    tela->Edit_Serie->setText(s("F01"));
    tela->Button_ConsultarFatura->click();
    EXPECT_TRUE(tela->Edit_Fatura->text().isEmpty());
    EXPECT_TRUE(tela->Edit_Serie->text().isEmpty());
    tela->Edit_FilialCP->setText(s("01"));
    tela->Edit_DocumentoCP->setText(s("NF123"));
    tela->Button_ConsultarFaturaCP->click();
    EXPECT_EQ(tela->Edit_FilialCP->text(), s("01"));
    EXPECT_EQ(tela->Edit_DocumentoCP->text(), s("NF123"));
}

// GetNumeroChequeFilial: the branch's active book of the account after its last number, past the
// numbers typed on the account; 0 without a book or with the book used up.
TEST_F(ChequeCadastro, theBranchsNextChequeNumberComesFromItsActiveBook)
{
    // The demo's books would otherwise answer for the branches below.
    db->exec(s("Delete from ChequeTaloes"));
    // The last number is a QVariant so that a book can be stored with NULL, one that has issued
    // nothing yet. The parameter names its type because a null value does not show it.
    const auto talao = [&](const char *filial, const char *conta, int inicial, int final_, const char *ativo, const QVariant &ultimo) {
        db->exec(s("Insert into ChequeTaloes (Filial, ChequeInicial, ChequeFinal, FilialDestino, ContaBancaria, Ativo, UltimoCheque) "
                   "values ('01', :I, :F, :D, :C, :A, :U)"),
                 {p("I", inicial), p("F", final_), p("D", s(filial)), p("C", s(conta)), p("A", s(ativo)),
                  data::Param{s("U"), ultimo, data::FieldType::Integer}});
    };
    // Branch 01 has an active book 100 to 103 whose last number is 100, and an inactive one at 500
    // to 600 that must not be used when the first runs out. Branch 02 has a book with no last
    // number.
    talao("01", "002", 100, 103, "SIM", 100);
    talao("01", "002", 500, 600, "NAO", QVariant());
    talao("02", "002", 200, 210, "SIM", QVariant());
    // Calls the server's method by name, with branch and account in that order.
    const auto proximo = [&](const char *filial, const char *conta) {
        return f->broker(remote::identity::Faturamento)
            .appServer()
            .call(s("GetNumeroChequeFilial"), {s(filial), s(conta)})
            .toLongLong();
    };
    EXPECT_EQ(proximo("01", "002"), 101);
    EXPECT_EQ(proximo("02", "002"), 200);   // a new book starts at its first number
    EXPECT_EQ(proximo("03", "002"), 0);     // no book
    EXPECT_EQ(proximo("01", "001"), 0);     // no book of that account
    // Inserted straight into the table, so the book's last number stays 100. The server must look
    // at the account's cheques as well to skip 101.
    cheque(101);
    EXPECT_EQ(proximo("01", "002"), 102);   // a number typed inside the book is passed over
    cheque(102);
    cheque(103);
    // 101, 102 and 103 are all taken and 103 is the book's end. The answer is 0, not 104 and not
    // 500 from the inactive book.
    EXPECT_EQ(proximo("01", "002"), 0);     // used up
    // Asking for a number does not reserve it: after all the calls the book still says 100.
    EXPECT_EQ(v("Select UltimoCheque from ChequeTaloes where FilialDestino='01' and ChequeInicial=100"), s("100"));
}

} // namespace

namespace cv {
namespace {

// Below level 3 only the session's branch's cheques are numbered: another branch is refused on
// the server, whatever the screen sends.
TEST(ChequeCadastroFilial, aUserBelowLevelThreeNumbersOnlyHisBranchsCheques)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvchequefilial_"};
    // Sets the user the server itself holds for the session, level 1 at branch 01, and must come
    // before the fixture is built from these options. No screen takes part, so the refusal can
    // come from nowhere but the server.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("MASTER"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    const auto proximo = [&](const char *filial) {
        return f.broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("GetNumeroChequeFilial"), {QString::fromLatin1(filial), QStringLiteral("002")});
    };
    // The user's own branch must be served; which number comes back does not matter here.
    EXPECT_NO_THROW(proximo("01"));
    try {
        proximo("02");
        // Reached only if the call returned. An exception of another type is not caught here and
        // fails the test as well.
        ADD_FAILURE() << "another branch's cheque number was served";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Somente os cheques da filial 01 podem ser numerados por este usuário."));
    }
}

} // namespace
} // namespace cv
