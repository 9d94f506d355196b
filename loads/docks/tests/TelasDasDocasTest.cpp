// The dock agenda and the batch labels on the in-process server with the demo database, on both
// engines: the new-agenda dialog's checks and its creation through the server, the month and day
// views, a creation that fails midway leaving no slot, and a label run written to the file
// Host.Ini names.
#include "appserver/db/Database.h"
#include "loads/docks/Agenda.h"
#include "loads/docks/ImpressaoEtiquetas.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
namespace dc = cv::loads::docas;

namespace {

QString utf(const char *t) { return QString::fromUtf8(t); }

// Every test gets its own database, an in-process server on top of it and a session of branch 01.
// Screens are driven through their widgets while a direct connection reads the tables, so a test
// can compare what a screen reports with what was really stored.
class TelasDasDocas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The database comes first because the server fixture is built from its options; the
        // connection and the broker are then taken from that server.
        banco = std::make_unique<test::BancoDoTeste>("cvdocas_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // A fixed server clock makes the dates the new-agenda dialog proposes predictable:
        // 10/12/2026 plus 90 days is 10/03/2027.
        f->setClock(QDateTime(QDate(2026, 12, 10), QTime(9, 15)));
        c = std::make_unique<db::ConnectionHandle>(f->connection());
        // The session settings sit behind a global accessor, so they are written again for each
        // test. The branch has to agree with the '01' in conta() and in the queries and messages
        // the tests expect.
        shell::TConfig &cfg = shell::Config();
        cfg.Login = QStringLiteral("MASTER");
        cfg.Filial = QStringLiteral("01");
        cfg.Nivel = QStringLiteral("9");
        logistica = &f->broker(remote::identity::Logistica);
    }
    // The modal runner is set through a free function and would outlive the fixture, so it is
    // cleared after each test.
    void TearDown() override { ui::setModalRunner({}); }
    // the slots of the years these tests use, past the demo's own first day
    int conta(const QString &onde = QStringLiteral("1=1"))
    {
        // The extra condition is pasted in as plain SQL after "and", so it must be a bare
        // condition; the default 1=1 keeps the statement valid when there is none. Rows of other
        // branches or dated before 01/01/2030 are not counted.
        return (*c)->scalar(QStringLiteral("Select Count(*) from Agenda where Filial='01' and Data>=:D and ") + onde,
                            {data::Param{QStringLiteral("D"), QDateTime(QDate(2030, 1, 1), QTime(0, 0)), data::FieldType::DateTime}})
            .toInt();
    }
    // the request as the dialog sends it
    void cria(const QString &docas, const QDate &de, const QDate &ate, const char *inicio, const char *fim, int intervalo = 30)
    {
        // The arguments go by position in a plain list, so their order has to match what the
        // server method reads. The docks travel as one comma-separated text, such as "1,14", and
        // both dates at midnight. A refusal by the server reaches the caller as data::RemoteError.
        logistica->appServer().call(QStringLiteral("CriarAgendaDeDocas"),
                                    {docas, QDateTime(de, QTime(0, 0)), QDateTime(ate, QTime(0, 0)), QString::fromLatin1(inicio),
                                     QString::fromLatin1(fim), intervalo, QStringLiteral("n"), QString(), QString(), QStringLiteral("n"),
                                     QStringLiteral("n")});
    }
    // Sets every dock's check box, not only the listed ones, so a second call replaces the earlier
    // selection: after {1, 2}, a call with {2} leaves dock 1 unticked.
    static void marca(dc::TForm_Agenda_Nova &d, const QStringList &docas)
    {
        for (int i = 0; i < d.CheckListBox_Docas->count(); ++i)
            d.CheckListBox_Docas->item(i)->setCheckState(docas.contains(d.CheckListBox_Docas->item(i)->text()) ? Qt::Checked
                                                                                                                 : Qt::Unchecked);
    }
    // Members are destroyed in reverse order of declaration: the connection handle goes first,
    // then the server, then the database they both depend on. Keep this order when adding members.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> c;
    // Points into the server fixture, which owns the broker; it is valid only while that fixture
    // lives and is not deleted here.
    remote::ConnectionBroker *logistica = nullptr;
};

} // namespace

// The steps build on each other: the slots created for December 2030 are what the later overlap
// check and the last count rely on, so a step cannot be moved or dropped alone.
TEST_F(TelasDasDocas, novaAgendaConfereECriaPeloServidor)
{
    ui::RecordingMessageSink mensagens;
    dc::TForm_Agenda_Nova d(logistica);
    // the demo branch's two docks, today and 90 days from the server's clock
    ASSERT_EQ(d.CheckListBox_Docas->count(), 2);
    EXPECT_EQ(d.CheckListBox_Docas->item(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(d.DateTimePicker_DataInicial->date(), QDate(2026, 12, 10));
    EXPECT_EQ(d.DateTimePicker_DataFinal->date(), QDate(2027, 3, 10));
    EXPECT_EQ(d.SpinEdit_Intervalo->minimum(), 30);
    EXPECT_EQ(d.SpinEdit_Intervalo->maximum(), 720);
    // Ticking the pause proposes 12:00 to 13:00. It is unticked again so that the creation below
    // covers the whole day, midday included.
    d.CheckBox_Pausa->setChecked(true);
    EXPECT_EQ(d.DateTimePicker_PausaInicial->time(), QTime(12, 0));
    EXPECT_EQ(d.DateTimePicker_PausaFinal->time(), QTime(13, 0));
    d.CheckBox_Pausa->setChecked(false);

    // With no dock ticked the dialog stops at its first check, so the confirmation is not among
    // the messages.
    EXPECT_FALSE(d.criarAgenda());
    EXPECT_EQ(mensagens.texts(), QStringList{utf("Selecione ao menos uma Doca.")});

    marca(d, {QStringLiteral("1"), QStringLiteral("2")});
    d.DateTimePicker_DataInicial->setDate(QDate(2030, 12, 16));
    d.DateTimePicker_DataFinal->setDate(QDate(2030, 12, 20));
    mensagens.clear();
    // Answering No proves that the question comes before the creation: it is asked once and the
    // table still has no slot.
    mensagens.answerNo();
    EXPECT_FALSE(d.criarAgenda());
    EXPECT_EQ(mensagens.texts(), QStringList{utf("Confirma a criação da Ajenda?")});
    EXPECT_EQ(conta(), 0);

    mensagens.clear();
    mensagens.answerYes();
    EXPECT_TRUE(d.criarAgenda());
    // Only the last message is compared, since the confirmation is recorded ahead of it.
    EXPECT_EQ(mensagens.texts().last(), utf("Agenda Criada com sucesso!"));
    // Two docks over five days with 21 half-hour slots each, 08:00 to 18:00 with both ends
    // included: 2 x 5 x 21 = 210.
    EXPECT_EQ(conta(), 210);

    // the same period again: warned before anything is asked
    mensagens.clear();
    // Comparing the whole list shows that the warning replaces the confirmation instead of
    // preceding it.
    EXPECT_FALSE(d.criarAgenda());
    EXPECT_EQ(mensagens.texts(), QStringList{utf(dc::MensagemAgendaExistente)});
    // a start after the end, on a period without slots
    d.DateTimePicker_DataInicial->setDate(QDate(2031, 1, 14));
    d.DateTimePicker_DataFinal->setDate(QDate(2031, 1, 6));
    mensagens.clear();
    EXPECT_FALSE(d.criarAgenda());
    EXPECT_EQ(mensagens.texts(), QStringList{utf("A Data Incial não pode ser maior que a data Final.")});
    // the same start and end date is one day's agenda
    d.DateTimePicker_DataFinal->setDate(QDate(2031, 1, 13));
    d.DateTimePicker_DataInicial->setDate(QDate(2031, 1, 13));
    marca(d, {QStringLiteral("2")});
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_TRUE(d.criarAgenda());
    // Dock 2 has one 18:00 slot on each of the five December days and one on 13/01/2031, which
    // gives 6. It also shows that the closing hour itself receives a slot.
    EXPECT_EQ(conta(QStringLiteral("Doca=2 and Hora='18:00'")), 6);
}

TEST_F(TelasDasDocas, umaFalhaNoMeioDaCriacaoNaoDeixaHorario)
{
    // a slot stored outside the numbering holds the key the fifth new slot would take
    const int chave = (*c)->scalar(QStringLiteral("Select COALESCE(Max(Chave), 0) from Agenda")).toInt() + 5;
    (*c)->exec(QStringLiteral("Insert into Agenda (Chave, Filial, Doca, Data, Hora, Disponivel) values (:C, '01', 2, :D, '08:00', 'SIM')"),
               {data::Param{QStringLiteral("C"), chave},
                data::Param{QStringLiteral("D"), QDateTime(QDate(2030, 1, 7), QTime(8, 0)), data::FieldType::DateTime}});
    // Counted after the planted row went in, so that row is part of the figure. If the highest key
    // were 40, the planted one would be 45: slots 41 to 44 go in before the fifth collides.
    const int antes = (*c)->scalar(QStringLiteral("Select Count(*) from Agenda")).toInt();
    EXPECT_THROW(cria(QStringLiteral("1"), QDate(2030, 12, 16), QDate(2030, 12, 20), "08:00", "18:00"), data::RemoteError);
    EXPECT_EQ((*c)->scalar(QStringLiteral("Select Count(*) from Agenda")).toInt(), antes);
    // The one slot left is the planted one of 07/01/2030, which lies inside the period conta()
    // looks at.
    EXPECT_EQ(conta(), 1);
    // another branch's dock is not the session's
    (*c)->exec(QStringLiteral("Insert into Doca (Filial, Doca, Disponivel) values ('02', 7, 'SIM')"));
    // A try block instead of EXPECT_THROW, because the text of the refusal is checked too;
    // reaching the line after the call is itself a failure.
    try {
        cria(QStringLiteral("7"), QDate(2031, 2, 3), QDate(2031, 2, 3), "08:00", "09:00");
        ADD_FAILURE() << "a dock of branch 02 took slots from branch 01";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), utf("A doca 7 não pertence à filial 01"));
    }
}

TEST_F(TelasDasDocas, agendaPorMesEPorDia)
{
    (*c)->exec(QStringLiteral("Insert into Doca (Filial, Doca, Disponivel) values ('01', 14, 'SIM')"));
    // Two docks at 09:00 and 09:30 give the four slots the day view is checked against below.
    cria(QStringLiteral("1,14"), QDate(2030, 12, 17), QDate(2030, 12, 17), "09:00", "09:30");
    // An equal start and end hour still yields one slot, enough to make 24/12 a day of the agenda.
    cria(QStringLiteral("2"), QDate(2030, 12, 24), QDate(2030, 12, 24), "08:00", "08:00");
    ui::RecordingMessageSink mensagens;
    dc::TForm_Agenda tela(logistica);
    // The screen lives on the stack, so it must not delete itself when closed.
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    mensagens.clear();

    // January back to December of the year before
    tela.mostraMes(1, 2031);
    EXPECT_EQ(mensagens.texts(), QStringList{utf("Não existem registros de Agenda para esse mês.")});
    mensagens.clear();
    // Going back from month 1 has to wrap to 12 and take one off the year.
    tela.ToolButton_MesAnterior->click();
    EXPECT_EQ(tela.mes(), 12);
    EXPECT_EQ(tela.ano(), 2030);
    EXPECT_EQ(tela.Label_Mes->text(), QStringLiteral("dezembro/2030"));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(tela.diasDoMes(), (QList<QDate>{QDate(2030, 12, 17), QDate(2030, 12, 24)}));
    EXPECT_EQ(tela.rmCalendar->minimumDate(), QDate(2030, 12, 17));
    EXPECT_EQ(tela.rmCalendar->maximumDate(), QDate(2030, 12, 24));
    // The 18th lies between the first and last agenda days, so it is within the calendar's range,
    // but only days that have slots are painted.
    EXPECT_TRUE(tela.rmCalendar->dateTextFormat(QDate(2030, 12, 17)).background().style() != Qt::NoBrush);
    EXPECT_EQ(tela.rmCalendar->dateTextFormat(QDate(2030, 12, 18)).background().style(), Qt::NoBrush);

    // a month without slots warns and keeps the range it had
    tela.ToolButton_ProximoMes->click();
    EXPECT_EQ(mensagens.texts(), QStringList{utf("Não existem registros de Agenda para esse mês.")});
    EXPECT_EQ(tela.rmCalendar->minimumDate(), QDate(2030, 12, 17));
    EXPECT_EQ(tela.rmCalendar->maximumDate(), QDate(2030, 12, 24));

    // the day of 09:00 and 09:30 on docks 1 and 14
    mensagens.clear();
    tela.abreDia(QDate(2030, 12, 17));
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(tela.windowTitle(), utf("Agenda para: 17/12/2030"));
    EXPECT_TRUE(tela.rmCalendar->isHidden());
    EXPECT_EQ(tela.inicioDoDia(), QTime(9, 0));
    QTableWidget *v = tela.rmDayView;
    // 09:00 to 10:00 in rows of five minutes
    EXPECT_EQ(v->rowCount(), 13);
    EXPECT_EQ(v->verticalHeaderItem(0)->text(), QStringLiteral("09:00"));
    // Both ends have a row: 60 minutes / 5 + 1 = 13, so 10:00 sits at index 12.
    EXPECT_EQ(v->verticalHeaderItem(12)->text(), QStringLiteral("10:00"));
    QStringList itens;
    for (int r = 0; r < v->rowCount(); ++r)
        for (int k = 0; k < v->columnCount(); ++k)
            if (v->item(r, k))
                itens << v->verticalHeaderItem(r)->text() + u' ' + v->item(r, k)->text().replace(u'\n', u'/');
    // Sorting makes the comparison independent of which column each dock landed in. The slash
    // sorts before the digit 4, so dock 1 comes ahead of dock 14.
    itens.sort();
    EXPECT_EQ(itens, QStringList({"09:00 Doca:1/09:00", "09:00 Doca:14/09:00", "09:30 Doca:1/09:30", "09:30 Doca:14/09:30"}));
    // docks 1 and 14 share a colour
    EXPECT_EQ(v->item(0, 0)->background().color(), v->item(0, 1)->background().color());
    EXPECT_EQ(v->item(0, 0)->background().color(), QColor(QStringLiteral("blue")));
    // a dark dock colour takes a white caption
    EXPECT_EQ(v->item(0, 0)->foreground().color(), QColor(Qt::white));
    // the selected row is 17 rows after the start, or the last the view has
    EXPECT_EQ(v->currentRow(), 12);

    mensagens.clear();
    tela.abreDia(QDate(2030, 12, 18));
    EXPECT_EQ(mensagens.texts(), QStringList{utf("Não existem registros para esse Dia.")});
    tela.ToolButton_Voltar->click();
    EXPECT_FALSE(tela.rmCalendar->isHidden());
    EXPECT_EQ(tela.windowTitle(), utf("Agenda"));
}

TEST_F(TelasDasDocas, etiquetasNumeradasNoArquivoDaImpressora)
{
    test::TemporaryHome casa;
    {
        // The inner block closes the file, and so flushes it, before the screen needs the setting.
        QFile ini(QDir(casa.path()).filePath(QStringLiteral("Host.Ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Impressoras]\r\nEtiquetaDeLoteArquivo=Etiquetas\\lotes.prn\r\n");
    }
    QDir(casa.path()).mkpath(QStringLiteral("Etiquetas"));
    const QString arquivo = QDir(casa.path()).filePath(QStringLiteral("Etiquetas/lotes.prn"));
    ui::RecordingMessageSink mensagens;
    dc::TForm_ImpressaoEtiquetas tela(logistica);
    tela.setAttribute(Qt::WA_DeleteOnClose, false);

    // none asked, or No: nothing asked or reserved
    tela.Edit_Quantidade->setValue(0);
    tela.Button_GerarEtiquetas->click();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // A fractional quantity, first refused and then accepted, so the same value shows both that No
    // reserves nothing and how the number is cut to whole labels.
    tela.Edit_Quantidade->setValue(2.5);
    mensagens.answerNo();
    tela.Button_GerarEtiquetas->click();
    EXPECT_EQ(mensagens.texts(), QStringList{utf("Confirme IMPRESSORA OK e início da IMPRESSÃO ?")});
    EXPECT_EQ((*c)->scalar(QStringLiteral("Select Count(*) from PRODUTOESTOQUELOTE where Filial='01'")).toInt(), 0);
    EXPECT_FALSE(QFile::exists(arquivo));

    // 2.5 prints two
    mensagens.clear();
    mensagens.answerYes();
    tela.Button_GerarEtiquetas->click();
    EXPECT_EQ(mensagens.texts().size(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(tela.impressas(), 2);
    // The numbers start at 1, which also confirms that the refused run above used none up. They
    // are zero-padded to twelve digits.
    EXPECT_EQ(tela.reservados(), QStringList({"000000000001", "000000000002"}));
    // Both files are opened without text mode, so the comparison is byte for byte, line endings
    // included.
    QFile escrito(arquivo), esperado(QDir(test::sourceDir()).filePath(QStringLiteral("loads/docks/tests/golden/duas-etiquetas-01.prn")));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), esperado.readAll());
    EXPECT_EQ((*c)->scalar(QStringLiteral("Select Count(*) from PRODUTOESTOQUELOTE where Filial='01' and CodigoDoProduto=''")).toInt(), 2);

    // a file outside the installation folder is refused before anything is reserved
    {
        QFile ini(QDir(casa.path()).filePath(QStringLiteral("Host.Ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[Impressoras]\r\nEtiquetaDeLoteArquivo=D:\\lotes.prn\r\n");
    }
    mensagens.clear();
    mensagens.answerYes();
    tela.Button_GerarEtiquetas->click();
    // The confirmation comes first and the refusal second. This is an ASSERT because the next line
    // reads index 1.
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_TRUE(mensagens.texts()[1].contains(utf("pasta da instalação"))) << mensagens.texts()[1].toStdString();
    // Still the two rows of the earlier run.
    EXPECT_EQ((*c)->scalar(QStringLiteral("Select Count(*) from PRODUTOESTOQUELOTE where Filial='01'")).toInt(), 2);
}

TEST(DestinoDasEtiquetas, peloHostIni)
{
    test::TemporaryHome casa;
    const QString ini = QDir(casa.path()).filePath(QStringLiteral("Host.Ini"));
    struct Caso {
        const char *conteudo;
        QString arquivo, fila;
        bool erro;
    };
    // With no setting the labels go to a default file beside Host.Ini; LPT1 gives neither file nor
    // queue; another printer name becomes the queue; a path that climbs out of the folder is an
    // error with both left empty.
    const Caso casos[] = {
        {"", QDir(casa.path()).filePath(QStringLiteral("EtiquetasDeLote.prn")), {}, false},
        {"[Impressoras]\r\nEtiquetaDeLote=LPT1\r\n", {}, {}, false},
        {"[Impressoras]\r\nEtiquetaDeLote=etiquetadora\r\n", {}, QStringLiteral("etiquetadora"), false},
        {"[Impressoras]\r\nEtiquetaDeLoteArquivo=..\\fora.prn\r\n", {}, {}, true},
    };
    for (const Caso &k : casos) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(k.conteudo);
        f.close();
        const dc::DestinoDasEtiquetas d = dc::destinoDasEtiquetas(ini);
        // The trace names the Host.Ini text of the failing case, as all cases share the same three
        // checks.
        SCOPED_TRACE(k.conteudo);
        EXPECT_EQ(QDir::cleanPath(d.arquivo), QDir::cleanPath(k.arquivo));
        EXPECT_EQ(d.fila, k.fila);
        EXPECT_EQ(!d.erro.isEmpty(), k.erro);
    }
}
