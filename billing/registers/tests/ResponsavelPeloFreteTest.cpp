// The payer screen offscreen against the in-process server on SQLite or PostgreSQL: a free
// waiting bill changes payer with one history line by the session's user (not the login the workstation claims) at the server's time;
// invoiced, blocked and unregistered-party bills are refused; a failing history line leaves the
// payer as it was.
#include "appserver/db/Database.h"
#include "billing/registers/ResponsavelPeloFrete.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Antigo pays all the seeded bills but 8804, and is also sender and recipient of each one. SetUp
// registers both of these parties in CLIENTE; the CNPJ given to 8804 is never inserted there,
// which is what makes that bill's payer unregistered.
constexpr auto Antigo = "33.445.566/0001-86";
constexpr auto Novo = "44.556.677/0001-10";

// Seeds six bills that differ only in payer, queue row and invoice link: 8801 free, 8802 queued
// but on an invoice, 8803 blocked by 010, 8804 with an unregistered payer, 8805 out of the queue,
// 8806 queued with a cancelled invoice. The tests rely on these roles, so changing one seed
// changes what several assertions prove.
class ResponsavelPeloFrete : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The server's clock is pinned so the history line's date can be compared for equality,
        // down to the minute.
        f->setClock(QDateTime(QDate(2026, 12, 10), QTime(9, 30)));
        // the login the workstation claims is not the one the server writes
        shell::Config().Login = QStringLiteral("JOAO");
        // The prefix matches the six control numbers inserted below, so rows left by an earlier
        // run cannot collide with them. The rows that refer to a bill go before the bill itself.
        for (const char *t : {"CONHECIMENTOAFATURAR", "CONTARECEBERCONHECIMENTO", "CONHECIMENTO"})
            db->exec(QStringLiteral("Delete from %1 where Controle like '0000000088%'").arg(QLatin1String(t)));
        cliente(Antigo, "TRANSPORTES ANTIGO LTDA");
        cliente(Novo, "NOVO PAGADOR SA");
        conhecimento("000000008801", "00008801", Antigo, "001");
        conhecimento("000000008802", "00008802", Antigo, "001");
        // 8802 keeps its queue row with code 001 and also gets a FATURADO link. That pair lets it
        // load on the screen and still be refused at confirmation.
        db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                                "values ('01', '000000008802', '01', '00000099', 'A', 'FATURADO')"));
        conhecimento("000000008803", "00008803", Antigo, "010");
        conhecimento("000000008804", "00008804", "55.000.000/0001-00", "001");
        // A null block code means no queue row at all, which the screen reports as already
        // invoiced.
        conhecimento("000000008805", "00008805", Antigo, nullptr);
        // a bill back in the queue after its invoice was cancelled changes payer
        conhecimento("000000008806", "00008806", Antigo, "001");
        db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                                "values ('01', '000000008806', '01', '00000098', 'A', 'CANCELADO')"));
        tela = new billing::TForm_ResponsavelPeloFrete(&f->broker(remote::identity::Faturamento));
        // Stands in for the client lookup, so a click on Button_Cliente chooses Novo at once
        // without a dialog waiting for a user.
        tela->consultaCliente = [](const QString &, const QString &, const QString &) { return QString::fromLatin1(Novo); };
        tela->show();
    }
    void TearDown() override
    {
        // The screen goes first because it works through a broker owned by the server fixture, and
        // the connection handle is released before the fixture too. GoogleTest runs TearDown even
        // when SetUp stopped early; the pointers are then null and these lines do nothing.
        delete tela.data();
        db = {};
        f.reset();
    }
    void cliente(const char *cnpj, const char *razao)
    {
        // Deleting first makes the insert repeatable when the party is already registered.
        db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {data::Param{QStringLiteral("C"), QLatin1String(cnpj)}});
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values (:C, :R)"),
                 {data::Param{QStringLiteral("C"), QLatin1String(cnpj)}, data::Param{QStringLiteral("R"), QLatin1String(razao)}});
    }
    // Inserts one bill and, when a block code is given, its row in the billing queue. Passing null
    // for the code leaves the bill out of the queue.
    void conhecimento(const char *controle, const char *numero, const char *pagador, const char *bloqueio)
    {
        // One parameter list serves both inserts, although the first has no :B and the second uses
        // only :C and :B. The empty text bound for a null code is therefore never stored.
        const data::Params p{data::Param{QStringLiteral("C"), QLatin1String(controle)}, data::Param{QStringLiteral("N"), QLatin1String(numero)},
                             data::Param{QStringLiteral("P"), QLatin1String(pagador)}, data::Param{QStringLiteral("A"), QLatin1String(Antigo)},
                             data::Param{QStringLiteral("B"), QLatin1String(bloqueio ? bloqueio : "")},
                             data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 1), QTime(15, 0)), data::FieldType::DateTime}};
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', '02', "
                                "'UNI', :N, :E, :A, :A, :P, 'CIF', 100, 'DOCUMENTO IMPRESSO')"),
                 p);
        if (bloqueio)
            db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, :B)"), p);
    }
    QString pagador(const char *controle)
    {
        // Reads the payer from the table and not from the screen, so the tests see what was really
        // written. Trimming keeps column padding out of the comparison.
        return db->scalar(QStringLiteral("Select CnpjResponsavelPeloFrete from CONHECIMENTO where Controle=:C"),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    data::DataPacket historicos()
    {
        // Column positions matter to the callers: value(1) is the user and value(2) the date.
        return db->query(QStringLiteral("Select Controle, Usuario, Data, Historico from ConhecimentoHistoricoNova where Controle like "
                                        "'0000000088%' order by Sequencia"));
    }
    void carregaPorNumero(const char *numero)
    {
        // setText does not emit editingFinished, so the signal is raised by hand. The screen
        // completes the number with zeros on it, before the OK button searches.
        tela->Edit_Conhecimento->setText(QLatin1String(numero));
        emit tela->Edit_Conhecimento->editingFinished();
        tela->Button_OkConhecimento->click();
    }
    // Gives an empty text when nothing was shown, since last() may not be called on an empty list.
    QString ultima() const { return mensagens.messages.isEmpty() ? QString() : mensagens.messages.last().text; }

    // Declared before the server fixture that is built from its options, so it is destroyed after
    // it.
    test::BancoDoTeste banco{"cvrpf_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // A QPointer turns null if the screen is destroyed earlier by other means, which keeps the
    // delete in TearDown from running twice on it.
    QPointer<billing::TForm_ResponsavelPeloFrete> tela;
    ui::RecordingMessageSink mensagens;
};

TEST_F(ResponsavelPeloFrete, UmConhecimentoLivreMudaDePagadorComUmaLinhaDeHistorico)
{
    EXPECT_EQ(tela->Edit_Filial->text(), shell::Config().Filial);
    EXPECT_EQ(tela->Edit_Serie->text(), QStringLiteral("UNI"));
    // The assertions above check what the screen took from the configuration when it was built.
    // From here the branch is fixed to 01, where the bills were seeded.
    shell::Config().Filial = QStringLiteral("01");
    tela->Edit_Filial->setText(QStringLiteral("01"));
    carregaPorNumero("8801");
    // The typed 8801 becomes 00008801, eight digits, the form stored in Conhecimento.
    EXPECT_EQ(tela->Edit_Conhecimento->text(), QStringLiteral("00008801"));
    ASSERT_TRUE(tela->carregado()) << ultima().toStdString();
    EXPECT_EQ(tela->Label_Responsavel->text(), QStringLiteral("TRANSPORTES ANTIGO LTDA"));
    tela->Button_Cliente->click();
    EXPECT_EQ(tela->Label_NovoResponsavel->text(), QStringLiteral("NOVO PAGADOR SA"));
    tela->Button_Confirmar->click();
    EXPECT_EQ(ultima(), QString::fromUtf8("Alteração feita com sucesso!"));
    EXPECT_EQ(pagador("000000008801"), QLatin1String(Novo));
    // After confirming, the screen shows the new payer as the current one without the bill being
    // loaded again.
    EXPECT_EQ(tela->Label_Responsavel->text(), QStringLiteral("NOVO PAGADOR SA"));
    const data::DataPacket h = historicos();
    ASSERT_EQ(h.rows.size(), 1);
    // The session's user is MASTER while the configuration claims JOAO, so this fails if the
    // server ever writes the name sent by the workstation.
    EXPECT_EQ(h.rows[0].value(1).toString().trimmed(), QStringLiteral("MASTER"));
    EXPECT_EQ(h.rows[0].value(2).toDateTime(), QDateTime(QDate(2026, 12, 10), QTime(9, 30)));

    // another bill loaded drops the payer chosen: confirming writes nothing
    tela->RadioButton_Controle->setChecked(true);
    // The choice is already gone here, before 8806 is loaded, so it cannot be carried over to that
    // bill.
    EXPECT_TRUE(tela->novoCnpj().isEmpty());
    tela->Edit_FilialControle->setText(QStringLiteral("01"));
    tela->Edit_Controle->setText(QStringLiteral("8806"));
    emit tela->Edit_Controle->editingFinished();
    // A control number is completed to twelve digits, against eight for a bill number.
    EXPECT_EQ(tela->Edit_Controle->text(), QStringLiteral("000000008806"));
    tela->Button_OkControle->click();
    ASSERT_TRUE(tela->carregado()) << ultima().toStdString();
    tela->Button_Confirmar->click();
    // Still the single line written for 8801: confirming without a chosen payer adds none.
    EXPECT_EQ(historicos().rows.size(), 1);
    // the cancelled invoice's link does not hold the bill
    tela->Button_Cliente->click();
    tela->Button_Confirmar->click();
    EXPECT_EQ(pagador("000000008806"), QLatin1String(Novo));
    EXPECT_EQ(historicos().rows.size(), 2);
}

TEST_F(ResponsavelPeloFrete, RecusasComSuasMensagens)
{
    tela->Edit_Filial->setText(QStringLiteral("01"));
    // carrega tells when the refusal is expected: false means the bill does not load, true means
    // it loads and the message comes only at confirmation.
    struct Caso { const char *numero, *mensagem; bool carrega; };
    const Caso casos[] = {
        {"8803", "Responsável pelo Frete não pode ser Alterado...\rEste Conhecimento esta na seguinte Situação 010-", false},
        {"8804", "Conhecimento não Encontrado", false},
        {"8805", "Responsável pelo Frete não pode ser Alterado...\rEste Conhecimento já foi Faturado - Fatura No ", false},
        // still queued as free, but on an invoice: loads, refused at confirmation
        {"8802", "Este Conhecimento já esta faturado, é impossivel trocar o pagador do Frete\r\rFatura 00000099  Série da Fatura A", true},
    };
    for (const Caso &c : casos) {
        // Cleared for each case, so a message from the previous bill cannot satisfy this one.
        mensagens.messages.clear();
        carregaPorNumero(c.numero);
        EXPECT_EQ(tela->carregado(), c.carrega) << c.numero;
        if (c.carrega) {
            tela->Button_Cliente->click();
            tela->Button_Confirmar->click();
        }
        ASSERT_FALSE(mensagens.messages.isEmpty()) << c.numero;
        // Only the beginning is compared, because some of the expected texts stop where the screen
        // goes on with details, such as after "010-".
        EXPECT_TRUE(ultima().startsWith(QString::fromUtf8(c.mensagem))) << c.numero << ": " << ultima().toStdString();
    }
    // 8804 is left out because its payer was never Antigo.
    for (const char *k : {"000000008802", "000000008803", "000000008805"})
        EXPECT_EQ(pagador(k), QLatin1String(Antigo)) << k;
    EXPECT_EQ(historicos().rows.size(), 0);
}

// The server refuses what the screen would: a bill out of the queue or held by an invoice's link,
// and a history line that cannot be written takes the payer change back with it.
TEST_F(ResponsavelPeloFrete, OServidorRecusaEDesfazTudo)
{
    // Calls the server method directly, past the checks of the screen. It returns the error's
    // message when the call is refused and an empty text when it succeeds, so a call that wrongly
    // goes through fails the contains() checks.
    auto chama = [&](const char *controle) {
        try {
            f->broker(remote::identity::Faturamento)
                .appServer()
                .call(QStringLiteral("AlteraResponsavelPeloFrete"), {QStringLiteral("01"), QString::fromLatin1(controle), QString::fromLatin1(Novo), QStringLiteral("X"), QStringLiteral("MASTER")});
            return QString();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
    };
    // The message names branch, invoice and series of the link seeded for 8802. The call repeated
    // after the stream operator runs only when the expectation fails.
    EXPECT_TRUE(chama("000000008802").contains(QString::fromUtf8("JÁ FATURADO - FATURA 01-00000099-A"))) << chama("000000008802").toStdString();
    // 8805 has no invoice link, so only the general part of the message is expected.
    EXPECT_TRUE(chama("000000008805").contains(QString::fromUtf8("JÁ FATURADO"))) << chama("000000008805").toStdString();
    // Each engine needs its own trigger syntax, but both raise the same text, so one assertion
    // serves both.
    if (db->backend() == db::Backend::SQLite)
        db->execScript(QStringLiteral("CREATE TRIGGER tr_falha_hist BEFORE INSERT ON ConhecimentoHistoricoNova "
                                      "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END;"));
    else
        db->execScript(QStringLiteral("CREATE FUNCTION falha_hist() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$ "
                                      "LANGUAGE plpgsql; CREATE TRIGGER tr_falha_hist BEFORE INSERT ON ConhecimentoHistoricoNova "
                                      "FOR EACH ROW EXECUTE FUNCTION falha_hist();"));
    // 8801 is free and would otherwise be accepted, so the trigger is what stops it. The check
    // below that its payer is still Antigo then proves that payer and history line are written or
    // undone together.
    EXPECT_TRUE(chama("000000008801").contains(QStringLiteral("falha injetada")));
    for (const char *k : {"000000008801", "000000008802", "000000008805"})
        EXPECT_EQ(pagador(k), QLatin1String(Antigo)) << k;
}

} // namespace
