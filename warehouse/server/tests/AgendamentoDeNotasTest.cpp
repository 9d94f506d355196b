// The dock booking of entry invoices on each engine, over the wire and from the demo's invoice:
// rows of one time share a slot and the supplier keeps its own slot; every refusal leaves
// nothing written; the schedule's branch comes from the setting; two sessions after one slot
// book it once.
#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <mutex>
#include <thread>

#include <gtest/gtest.h>

using namespace cv;

namespace agendamento_teste {

// Books entry invoices into dock slots and compares the server's answer with what it left in the
// tables. The fixture swaps the demo's Agenda for three known slots, adds invoices by plain SQL,
// sends the booking through a logistics session and reads the rows back directly from the
// database. One column name carries two values here: CodigoAgendamento is the slot's Chave on an
// invoice, but the schedule's number on a slot. The two-session case skips the wire and calls the
// server function itself, because it needs a transaction of its own in each thread.
const QString kFornecedor = QStringLiteral("33.445.566/0001-86");
const QString kOutroFornecedor = QStringLiteral("11.444.777/0001-61");
const QString kNotaDaDemo = QStringLiteral("000000009502");
const QDateTime kOito(QDate(2027, 1, 11), QTime(8, 0)), kDez(QDate(2027, 1, 11), QTime(10, 0));

struct AgendamentoDeNotas : ::testing::Test {
    AgendamentoDeNotas() : banco("cvage_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // the test's own slots: dock 1 at eight and ten, dock 2 at eight
        exec(QStringLiteral("Delete From Agenda"));
        // The key is raised before use, so the slots are 901 (dock 1 at eight), 902 (dock 2 at
        // eight) and 903 (dock 1 at ten). The tests name these keys, so a change in the order of
        // the list changes what they expect.
        int chave = 900;
        for (const auto &[doca, quando] : {std::pair{1, kOito}, std::pair{2, kOito}, std::pair{1, kDez}})
            f->connection()->exec(QStringLiteral("Insert into Agenda (Chave, Filial, Doca, Data, Hora, Disponivel) values (:C, '01', :Doca, :D, :H, 'SIM')"),
                                  {{QStringLiteral("C"), ++chave}, {QStringLiteral("Doca"), doca},
                                   {QStringLiteral("D"), quando, data::FieldType::DateTime}, {QStringLiteral("H"), quando.toString(QStringLiteral("hh:mm"))}});
    }
    void exec(const QString &sql) { f->connection()->exec(sql); }
    QString texto(const QString &sql) { return f->connection()->scalar(sql).toString().trimmed(); }
    // A second invoice waiting for a receiving list.
    void nota(const char *controle, const QString &remetente, const char *situacao = "AGUARDANDO ROMANEIO")
    {
        // One party fills client, sender and addressee. The invoice number is the last eight
        // digits of the control key, so 000000009530 becomes 00009530, the form some refusals
        // quote.
        f->connection()->exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, NotaFiscal, Cliente, "
                                             "Remetente, Destinatario, Situacao) values ('01', :C, '01', 'UNI', :N, :R, :R, :R, :S)"),
                              {{QStringLiteral("C"), QLatin1String(controle)}, {QStringLiteral("N"), QLatin1String(controle).right(8)},
                               {QStringLiteral("R"), remetente}, {QStringLiteral("S"), QLatin1String(situacao)}});
    }
    // The schedule's number, or the reason of the refusal.
    QString agenda(const QString &fornecedor, const QList<std::tuple<QString, QString, QDateTime>> &linhas)
    {
        // The call takes one flat list: the supplier, then branch, control key and time for each
        // row, so two rows make seven arguments.
        remote::Args a;
        a.append(fornecedor);
        for (const auto &[filial, controle, quando] : linhas) {
            a.append(filial);
            a.append(controle);
            // A null QDateTime is passed on as it is, which lets a test send a row with no time
            // chosen.
            a.append(QVariant(quando));
        }
        try {
            return f->broker(remote::identity::Logistica).appServer().call(QStringLiteral("AgendaNotasFiscaisDeEntrada"), a).toString();
        } catch (const data::RemoteError &e) {
            // The refusal's text comes back in place of the number, so one comparison serves both
            // outcomes. A text gives 0 from toLongLong, which is how the first test tells them
            // apart.
            return e.message();
        }
    }
    // Returns the key of the slot the invoice was booked into, or an empty text while the column
    // is null.
    QString agendamentoDa(const QString &controle)
    {
        return texto(QStringLiteral("Select CodigoAgendamento From NotaFiscalDeEntrada where FilialLancamento = '01' and Controle = '%1'").arg(controle));
    }
    QString livres() { return texto(QStringLiteral("Select Count(*) From Agenda where Disponivel = 'SIM'")); }

    // Members are built in this order and destroyed in reverse: the server needs the database's
    // options to start and must be gone before the database is.
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
};

TEST_F(AgendamentoDeNotas, notasDeUmHorarioDividemAVagaEOFornecedorGuardaAsSuas)
{
    CV_REQUIRE_ENGINE();
    nota("000000009530", kFornecedor);
    nota("000000009531", kFornecedor);
    // Three invoices at two times need two slots: the two at eight share 901 and the one at ten
    // takes 903, which leaves 902 as the one free slot.
    const QString numero = agenda(kFornecedor, {{"01", kNotaDaDemo, kOito}, {"01", "000000009530", kOito}, {"01", "000000009531", kDez}});
    ASSERT_GT(numero.toLongLong(), 0) << numero.toStdString();
    // one slot at eight (the first dock's), one at ten
    EXPECT_EQ(agendamentoDa(kNotaDaDemo), QStringLiteral("901"));
    EXPECT_EQ(agendamentoDa(QStringLiteral("000000009530")), QStringLiteral("901"));
    EXPECT_EQ(agendamentoDa(QStringLiteral("000000009531")), QStringLiteral("903"));
    EXPECT_EQ(livres(), QStringLiteral("1"));
    // Joining the columns in SQL checks them in one read, and a null in one of them would make the
    // whole text null and fail the comparison. The slot carries the schedule's number here, not
    // its own key.
    EXPECT_EQ(texto(QStringLiteral("Select Fornecedor || '|' || Disponivel || '|' || CodigoAgendamento From Agenda where Chave = 903")),
              kFornecedor + QStringLiteral("|NAO|") + numero);
    // the demo's setting names branch 01; the user is the session's
    EXPECT_EQ(texto(QStringLiteral("Select Filial || '|' || Fornecedor || '|' || Usuario From Agendamento where CodigoAgendamento = %1").arg(numero)),
              QStringLiteral("01|") + kFornecedor + QStringLiteral("|MASTER"));

    // a later schedule of the same supplier at eight takes the slot it holds, not the free one
    nota("000000009532", kFornecedor);
    const QString segundo = agenda(kFornecedor, {{"01", "000000009532", kOito}});
    // A new schedule is numbered one after the first although no new slot is taken, so the count
    // of free slots below stays at 1.
    EXPECT_EQ(segundo.toLongLong(), numero.toLongLong() + 1);
    EXPECT_EQ(agendamentoDa(QStringLiteral("000000009532")), QStringLiteral("901"));
    EXPECT_EQ(livres(), QStringLiteral("1"));
}

TEST_F(AgendamentoDeNotas, recusasNaoGravamNada)
{
    CV_REQUIRE_ENGINE();
    nota("000000009540", kOutroFornecedor);
    nota("000000009541", kFornecedor, "AGUARDANDO CONFERENCIA");
    nota("000000009542", kFornecedor);
    nota("000000009544", kFornecedor);
    // No slot has key 777; a value in the column is enough for the invoice to count as booked.
    exec(QStringLiteral("Update NotaFiscalDeEntrada set CodigoAgendamento = 777 where Controle = '000000009542'"));
    // No slot exists at nine, on either dock.
    const QDateTime semVaga(QDate(2027, 1, 11), QTime(9, 0));
    struct Caso {
        QList<std::tuple<QString, QString, QDateTime>> linhas;
        // Texts with twelve digits quote the control key and those with eight the invoice number.
        // Invoices 000000009543 and 000000009549 are not inserted: the first is refused for its
        // branch, the second because it is not found.
        const char *motivo;
    };
    // the demo's invoice is sound in each case: the bad row refuses the whole call
    const Caso casos[] = {
        {{}, "Nenhuma nota fiscal foi marcada para agendar"},
        {{{"01", kNotaDaDemo, kOito}, {"01", "000000009544", semVaga}}, "Não há horário de doca em 11/01/2027 09:00"},
        {{{"01", kNotaDaDemo, kOito}, {"01", kNotaDaDemo, kDez}}, "A nota fiscal 000000009502 foi marcada com dois horários"},
        {{{"01", kNotaDaDemo, kOito}, {"01", "000000009540", kOito}}, "A nota fiscal 00009540 não é do fornecedor 33.445.566/0001-86"},
        {{{"01", kNotaDaDemo, kOito}, {"01", "000000009541", kOito}}, "A nota fiscal 00009541 não está mais aguardando romaneio"},
        {{{"01", kNotaDaDemo, kOito}, {"01", "000000009542", kDez}}, "A nota fiscal 00009542 já está agendada"},
        {{{"01", kNotaDaDemo, kOito}, {"02", "000000009543", kDez}}, "A nota fiscal 000000009543 não é da filial do usuário"},
        {{{"01", kNotaDaDemo, kOito}, {"01", "000000009549", kDez}}, "Nota fiscal 000000009549 não encontrada nesta filial"},
        {{{"01", kNotaDaDemo, QDateTime()}}, "Escolha o horário da nota fiscal 000000009502"},
    };
    // The cases run one after another on the same database, so a row left by one would also spoil
    // the counts of the next.
    for (const Caso &c : casos) {
        EXPECT_EQ(agenda(kFornecedor, c.linhas), QString::fromUtf8(c.motivo));
        EXPECT_EQ(texto(QStringLiteral("Select Count(*) From Agendamento")), QStringLiteral("0")) << c.motivo;
        EXPECT_EQ(livres(), QStringLiteral("3")) << c.motivo;
        // The demo's invoice comes first in its list, so a server that wrote row by row without
        // undoing would leave it booked here.
        EXPECT_EQ(agendamentoDa(kNotaDaDemo), QString()) << c.motivo;
    }
    EXPECT_EQ(agenda(QString(), {{"01", kNotaDaDemo, kOito}}), QStringLiteral("Escolha o fornecedor das notas fiscais"));
}

TEST_F(AgendamentoDeNotas, filialDoAgendamentoPelaConfiguracao)
{
    CV_REQUIRE_ENGINE();
    nota("000000009550", kFornecedor);
    exec(QStringLiteral("Update LOGISTICACONFIGURACAO set Valor = '07' where Filial = '01' and Usuario = '' and Configuracao = 'FILIAL DO AGENDAMENTO'"));
    const QString primeiro = agenda(kFornecedor, {{"01", kNotaDaDemo, kOito}});
    // The delete names no branch or user, so no other row of the setting can supply a value. The
    // same running server must notice both changes, so the setting cannot be kept from the first
    // call.
    exec(QStringLiteral("Delete From LOGISTICACONFIGURACAO where Configuracao = 'FILIAL DO AGENDAMENTO'"));
    const QString segundo = agenda(kFornecedor, {{"01", "000000009550", kDez}});
    EXPECT_EQ(texto(QStringLiteral("Select Filial From Agendamento where CodigoAgendamento = %1").arg(primeiro)), QStringLiteral("07"));
    // without the setting, the branch the workstation always wrote
    EXPECT_EQ(texto(QStringLiteral("Select Filial From Agendamento where CodigoAgendamento = %1").arg(segundo)), QStringLiteral("25"));
}

TEST_F(AgendamentoDeNotas, duasSessoesNumaVagaSoUmaAgenda)
{
    CV_REQUIRE_ENGINE();
    // ten o'clock has one dock: both suppliers want it
    nota("000000009560", kOutroFornecedor);
    appserver::DbService &servico = f->database();
    std::mutex m;
    QStringList respostas;
    // Each thread has its own connection and transaction, so the two bookings meet in the database
    // and not in shared objects of the test.
    auto sessao = [&](const QString &fornecedor, const QString &controle) {
        auto c = servico.database().acquire();
        db::Transaction tx(*c);
        const warehouse::server::RespostaDoArmazem r = warehouse::server::AgendaNotasFiscaisDeEntrada(
            *c, QStringLiteral("01"), QStringLiteral("ANA"), fornecedor, {{QStringLiteral("01"), controle, kDez}}, QDateTime(QDate(2027, 1, 4), QTime(9, 0)));
        // The function reports a refusal in its result and leaves the commit to the caller; a
        // refused session lets its transaction go uncommitted.
        if (r.feito)
            tx.commit();
        // The lock is taken after the database work, so it guards the list without putting the two
        // bookings in sequence.
        std::lock_guard<std::mutex> l(m);
        respostas << (r.feito ? QStringLiteral("ok") : r.motivo);
    };
    std::thread a(sessao, kFornecedor, kNotaDaDemo), b(sessao, kOutroFornecedor, QStringLiteral("000000009560"));
    a.join();
    b.join();
    // Either thread may win. Sorting puts the refusal first, since a capital O comes before a
    // small o.
    respostas.sort();
    EXPECT_EQ(respostas, (QStringList{QString::fromUtf8("O horário 11/01/2027 10:00 já foi reservado para outro fornecedor"), QStringLiteral("ok")}));
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From Agendamento")), QStringLiteral("1"));
    // Slot 903 must be on one invoice, whichever supplier got it.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where CodigoAgendamento = 903")), QStringLiteral("1"));
}

} // namespace agendamento_teste
