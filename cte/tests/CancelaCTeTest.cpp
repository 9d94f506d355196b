// The CT-e cancellation screen on the in-process server, with the component talking to the fake
// tax authority: the right and the supervisor's consent, the invoice check, the manifest and
// delivery-list questions whose links go only with a cancellation SEFAZ registered, the missing
// protocol and SEFAZ's refusal, the mark for the server's sender with its fallback, and the
// searches.
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "cte/CancelaCTe.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/tests/CTeDeTeste.h"
#include "cte/tests/SefazDeTeste.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Autoriza.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Runs the real cancellation form against an in-process server, its database and a fake SEFAZ,
// which the fixture builds anew for each test. A test seeds extra rows, opens the form with
// abre(), which searches for the seeded CT-e, and triggers an action. It then compares what the
// action left behind: messages, questions, database rows and the requests SEFAZ received. Dialogs
// are answered by a ScopedModalRunner, which has to be alive while the action runs. The text rules
// behind the form are checked apart, in a plain TEST that needs no server.
const char *const kChaveDoTeste = "35261211222333000181570010000004011000004013";
// Together with branch '01' this identifies the seeded row. Several SQL strings below repeat the
// value as a literal, so a change here has to be made there too.
const char *const kControle = "000000000401";
// The accents are deliberate: the stored text is expected to come back as "digitacao", which shows
// that they were removed on the way.
const QString kJustificativa = QStringLiteral("Erro na digitação do peso");

// Builds a runner that types the text into the input dialog and accepts it. The optional callback
// runs while the dialog is open, so a test can change the database after the form's first checks
// and before its write.
ui::ModalRunner respondeJustificativa(const QString &texto, std::function<void()> antes = {})
{
    // Both values are captured by copy because the returned runner outlives this function's
    // parameters.
    return [texto, antes](QDialog &d) {
        auto *caixa = qobject_cast<QInputDialog *>(&d);
        // A dialog of another kind, such as the consent window, is declined, so the flow under
        // test stops there instead of hanging on a window nobody answers.
        if (!caixa)
            return int(QDialog::Rejected);
        // The title ends in a blank and is compared exactly, blank included.
        EXPECT_EQ(caixa->windowTitle(), QStringLiteral("Motivo do Cancelamento "));
        if (antes)
            antes();
        caixa->setTextValue(texto);
        return int(QDialog::Accepted);
    };
}

// The members at the end are initialised in declaration order, and SetUp() then connects the shell
// to the server they created. Tests add the links they need themselves, so the seeded CT-e starts
// out free of manifest, delivery list and invoice.
class TelaCancelaCTe : public ::testing::Test {
protected:
    // Static because it initialises the member f, before SetUp() has run. JOAO is also the login
    // whose USUARIO row the consent test changes.
    static test::ServerFixtureOptions opcoes()
    {
        test::ServerFixtureOptions o;
        o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
        return o;
    }
    // The order matters: certificate and session come first, then the server, then the ticket and
    // its key in the configuration, and last the connection that is opened with them. The SQL
    // after that prepares one CT-e that can be cancelled.
    void SetUp() override
    {
        teste::certificadoParaASefaz(home.path(), sefaz);
        teste::sessaoDeHomologacao(QStringLiteral("JOAO"));
        shell::TConfig &c = shell::Config();
        // The starting point is a user who has the right and a form that talks to SEFAZ directly.
        // These settings are shared by the whole process, so they are set again for each test
        // rather than relied on.
        c.Cancela = QStringLiteral("SIM");
        c.EnvioRemotoCte = QStringLiteral("NAO");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        f.socket();
        shell::dmConexao().setInProcessServer(&f.server());
        c.SenhaDoBancoDeDados = f.ticket();
        c.ChaveDoTicket = f.ticketKey();
        shell::dmConexao().conecta(*shell::dmConexao().SocketConnection_Acesso, true, QStringLiteral("Carrovelox"));
        // Emptied first because the tests assert exact row counts, such as one row found by number
        // and two by batch.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Gives profile '0001' access to the form by copying its Menu row, so Id and Parent agree
        // with the menu without being written here. If Menu had no row for that Form, the
        // statement would insert nothing and raise no error.
        db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                                "WHERE M.Form='Form_CancelaCTe'"));
        // A CT-e in the state that allows cancellation: status '100' with a key and a protocol.
        // The number is stored in eight digits, which is why abre() has to turn the typed 401 into
        // 00000401 before searching.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CodigoDoErroCte, DACTE, "
                                "NumeroDoProtocolo, NumeroDoLote, FreteTotal, XML_CTe) VALUES ('01', :C, '01', '01', '02', 'UNI', "
                                "'00000401', :D, :D, '100', :K, '135260000000401', '000000040', 321.5, '<cteProc><CTe/></cteProc>')"),
                 {{QStringLiteral("C"), QLatin1String(kControle)},
                  {QStringLiteral("D"), QDateTime(QDate(2026, 12, 3), QTime(0, 0)), data::FieldType::DateTime},
                  {QStringLiteral("K"), QLatin1String(kChaveDoTeste)}});
        // Key and protocol repeat what the row holds. SEFAZ refuses a key it was not given, which
        // is what the refusal test relies on.
        sefaz.addAuthorisedCte(QLatin1String(kChaveDoTeste), QStringLiteral("135260000000401"));
        // the server confirms the reported cancellation with SEFAZ itself
        teste::servidorNaSefaz(home.path(), sefaz, *db);
    }
    // The connection is closed here because the server it uses is a fixture member, destroyed only
    // after TearDown(). The sending mode is put back since the configuration outlives the test.
    void TearDown() override
    {
        shell::dmConexao().SocketConnection_Acesso->close();
        teste::semCertificado();
        shell::Config().EnvioRemotoCte = QStringLiteral("NAO");
    }
    // Puts the CT-e on a manifest of a trip and on a delivery list. The values reappear in the
    // manifest question as branch, trip, series and manifest: 01-00000007-UNI-00000003.
    void noManifestoENaRelacao()
    {
        db->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem) VALUES ('01', '00000007')"));
        db->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto) VALUES ('01', '00000007', 'UNI', '00000003')"));
        db->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
                                "VALUES ('01', '00000007', 'UNI', '00000003', '01', :C)"),
                 {{QStringLiteral("C"), QLatin1String(kControle)}});
        naRelacao();
    }
    // Kept apart from the manifest so that a test can add just this link, even in the middle of a
    // cancellation.
    void naRelacao()
    {
        db->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                "VALUES ('01', 'UNI', '00000044', '01', :C)"),
                 {{QStringLiteral("C"), QLatin1String(kControle)}});
    }
    // Counts the CT-e's rows in a link table. The table name goes in by text because SQL cannot
    // bind an identifier, so pass a literal name of a table that has a Controle column.
    int links(const char *tabela)
    {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Controle=:C").arg(QLatin1String(tabela)),
                          {{QStringLiteral("C"), QLatin1String(kControle)}})
            .toInt();
    }
    // Reads the stored status, not the row listed on the form. The two can differ: after a
    // cancellation the database holds 101 and the listed row 135.
    QString status() { return db->scalar(QStringLiteral("SELECT CodigoDoErroCte FROM CONHECIMENTO WHERE Controle='000000000401'")).toString().trimmed(); }
    // Opens the form and brings it to the point where the seeded CT-e has been searched for.
    // Changes a test makes to the row beforehand are therefore in the list it works on.
    std::unique_ptr<TForm_CancelaCTe> abre()
    {
        // The unique_ptr owns the form, so deletion on close is switched off below; otherwise
        // closing it would free it a second time.
        auto t = std::make_unique<TForm_CancelaCTe>(operacional, licenca);
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        // the CT-e by its number
        t->ComboBox_TipoDePesquisa->setCurrentIndex(TForm_CancelaCTe::PorCTe);
        t->trocaTipoDePesquisa(TForm_CancelaCTe::PorCTe);
        t->Edit_CTe->setText(QStringLiteral("401"));
        // Setting the text from code does not count as leaving the field, so the handler is called
        // by hand. It pads 401 to 00000401.
        t->saiDoNumero(t->Edit_CTe, 8, QString());
        t->Button_Pesquisar->click();
        return t;
    }

    // Declaration order is a rule here: f is built from opcoes(), and db and both brokers are
    // taken from f. Moving one of them above f would use it before it exists.
    test::TemporaryHome home;
    test::FakeSefaz sefaz;
    test::ServerFixture f{opcoes()};
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    // The true makes the collector agree to questions; the PDF test later sets responde to false
    // to decline one.
    teste::MensagensDaSefaz mensagens{true};
};

// The full path with both links present: two questions answered yes, the justification typed, the
// event accepted, and only then the links gone.
TEST_F(TelaCancelaCTe, aCTeOnAManifestLeavesItOnlyWithTheCancellationSefazRegistered)
{
    noManifestoENaRelacao();
    auto t = abre();
    ASSERT_EQ(t->ClientDataSet_CTe->recordCount(), 1);
    EXPECT_EQ(t->Edit_CTe->text(), QStringLiteral("00000401"));
    ui::ScopedModalRunner r(respondeJustificativa(kJustificativa));
    t->Action_Cancelar->trigger();
    // One question for the manifest and one for the delivery list. The first must name the
    // manifest, so the user knows what the CT-e would leave.
    EXPECT_EQ(mensagens.perguntas.size(), 2);
    EXPECT_TRUE(mensagens.perguntas.value(0).endsWith(QStringLiteral("01-00000007-UNI-00000003"))) << mensagens.perguntas.value(0).toStdString();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    EXPECT_EQ(status(), QStringLiteral("101"));
    // Counts cannot be negative, so a sum of zero means that both tables were cleared.
    EXPECT_EQ(links("ViagemManifestoConhecimento") + links("RelacaoDeEntregaConhecimento"), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT JustificativaDoCTe FROM CONHECIMENTO WHERE Controle='000000000401'")).toString().trimmed(),
              QStringLiteral("Erro na digitacao do peso"));
    // The listed row takes the code 135 while the database has 101. Both are pinned so that
    // neither is changed to match the other by mistake.
    EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("CodigoDoErroCte"))->asString().trimmed(), QStringLiteral("135"));
    EXPECT_EQ(t->mStatus->toPlainText(), QStringLiteral("Cancelamento ok."));
    // the event went with sequence 1 and the server's date-time; then the server asked the
    // CT-e's situation itself before storing the cancellation
    ASSERT_EQ(sefaz.requests().size(), 2);
    EXPECT_TRUE(sefaz.requests().first().document.contains(QLatin1String("<nSeqEvento>1</nSeqEvento>")));
    EXPECT_EQ(sefaz.requests().last().path, test::FakeSefaz::pathOf(test::FakeSefaz::Service::CteConsulta));
    EXPECT_TRUE(sefaz.requests().last().document.contains(QLatin1String(kChaveDoTeste)));
}

// Two ways for a cancellation to fail after the user agreed to everything: SEFAZ says no, or the
// form cannot send at all. In both the status stays 100 and the links stay, although the questions
// were answered yes.
TEST_F(TelaCancelaCTe, aRefusedOrUnsentCancellationKeepsTheCTeAuthorisedAndOnItsManifest)
{
    noManifestoENaRelacao();
    // SEFAZ does not know the key: it refuses
    const QString outra = QStringLiteral("35261211222333000181570010000004021000004029");
    // Only the key changes, so the row still passes the form's own checks and the refusal can come
    // only from SEFAZ.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DACTE=:K WHERE Controle='000000000401'"), {{QStringLiteral("K"), outra}});
    {
        // The block ends this form and its runner before the second attempt, which needs a freshly
        // loaded row and a runner of its own.
        auto t = abre();
        ui::ScopedModalRunner r(respondeJustificativa(kJustificativa));
        t->Action_Cancelar->trigger();
        ASSERT_EQ(mensagens.textos.size(), 1);
        // Only the fixed beginning is compared, since the reason after the arrow is not the form's
        // own wording.
        EXPECT_TRUE(mensagens.textos.first().startsWith(QStringLiteral("Não foi possível cancelar este CT-e, Motivo -> ")));
        EXPECT_EQ(status(), QStringLiteral("100"));
        EXPECT_EQ(links("ViagemManifestoConhecimento"), 1);
        EXPECT_EQ(links("RelacaoDeEntregaConhecimento"), 1);
    }
    // no protocol: nothing is sent
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET NumeroDoProtocolo=NULL WHERE Controle='000000000401'"));
    mensagens.textos.clear();
    // Cleared so that the assertions below see the second attempt alone.
    sefaz.clearRequests();
    auto t = abre();
    ui::ScopedModalRunner r(respondeJustificativa(kJustificativa));
    t->Action_Cancelar->trigger();
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Esta faltando o número do protocolo de recebimento deste CT-e...")});
    // The row still carries the unknown key, so a request would have been refused and left the
    // same status. The empty list is what shows that the form stopped before sending.
    EXPECT_TRUE(sefaz.requests().isEmpty());
    EXPECT_EQ(status(), QStringLiteral("100"));
    EXPECT_EQ(links("ViagemManifestoConhecimento"), 1);
}

TEST_F(TelaCancelaCTe, anInvoicedCTeIsRefusedBeforeAnyQuestion)
{
    // The links are added although the invoice decides the outcome: without them no question would
    // be due, and the check on the order would prove nothing.
    noManifestoENaRelacao();
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                            "VALUES ('01', '000000000401', '01', '00001234', 'A')"));
    auto t = abre();
    ui::ScopedModalRunner r(respondeJustificativa(kJustificativa));
    t->Action_Cancelar->trigger();
    // The message ends with company, invoice and series from the row inserted above: 01, 00001234
    // and A.
    EXPECT_EQ(mensagens.textos,
              QStringList{QString::fromUtf8("CT-e não pode ser Cancelado porque já foi Faturado!\rFatura-Empresa-Numero-Serie 01-00001234-A")});
    EXPECT_TRUE(mensagens.perguntas.isEmpty());
    // Not even the justification was asked for, so the invoice check comes before any dialog.
    EXPECT_EQ(r.calls(), 0);
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

// One form goes through both attempts: a declined consent must leave it usable for the next.
TEST_F(TelaCancelaCTe, aUserWithoutTheRightNeedsASupervisorsConsent)
{
    // The right is held both in the session's settings and in the user's row, so the test
    // withdraws it in both.
    shell::Config().Cancela = QStringLiteral("NAO");
    db->exec(QStringLiteral("UPDATE USUARIO SET Cancela='NAO' WHERE Login='JOAO'"));
    auto t = abre();
    {
        // the supervisor closes the window
        ui::ScopedModalRunner r([](QDialog &d) {
            // A cast to a reference throws if another dialog opens, so an unexpected window fails
            // the test instead of being answered wrongly.
            auto &a = dynamic_cast<shell::TForm_Autoriza &>(d);
            EXPECT_EQ(a.windowTitle(), QString::fromUtf8("Autorização de Cancelamento de CTe"));
            a.BitBtn_Cancelar->click();
            return a.result();
        });
        t->Action_Cancelar->trigger();
    }
    // Closing the window gives the same message as naming a supervisor who lacks the right.
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Usuário indicado também não possui autorização para cancelamento de CT-e")});
    EXPECT_TRUE(sefaz.requests().isEmpty());

    // MASTER consents: the cancellation goes through once
    mensagens.textos.clear();
    // Answers two dialogs in turn: the consent window with MASTER's login, then the justification.
    // Anything that is not the consent window is taken to be the input dialog.
    ui::ScopedModalRunner r([](QDialog &d) {
        if (auto *a = dynamic_cast<shell::TForm_Autoriza *>(&d)) {
            a->Edit_Login->setText(QStringLiteral("MASTER"));
            a->MaskEdit_Senha->setText(QStringLiteral("MASTER"));
            a->BitBtn_Ok->click();
            return a->result();
        }
        static_cast<QInputDialog &>(d).setTextValue(kJustificativa);
        return int(QDialog::Accepted);
    });
    t->Action_Cancelar->trigger();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    EXPECT_EQ(status(), QStringLiteral("101"));
}

// With remote sending on, the form marks the CT-e and leaves SEFAZ to the server. The second half
// makes the mark fail and expects the form to cancel directly in the same action.
TEST_F(TelaCancelaCTe, theServersSenderMarksTheCTeAndAFailedMarkFallsBackToTheDirectCancellation)
{
    shell::Config().EnvioRemotoCte = QStringLiteral("SIM");
    {
        auto t = abre();
        ui::ScopedModalRunner r(respondeJustificativa(kJustificativa));
        t->Action_Cancelar->trigger();
        EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("O CT-e foi marcado para cancelamento, aguarde resposta do servidor!")});
        // CAN is the mark itself; the status is not 101 yet because nothing has been sent, as the
        // empty request list confirms.
        EXPECT_EQ(status(), QStringLiteral("CAN"));
        EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("DescricaoDoErro"))->asString().trimmed(),
                  QString::fromUtf8("Solicitação de Cancelamento de CTe"));
        EXPECT_TRUE(sefaz.requests().isEmpty());
    }
    // the bill lands on a delivery list while the user types: the server refuses the mark
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='100' WHERE Controle='000000000401'"));
    mensagens.textos.clear();
    auto t = abre();
    // Declared before the runner because its callback keeps a reference to it.
    bool primeira = true;
    // The callback runs after the delivery-list check has found nothing and before the mark is
    // written. The dialog opens twice, and std::exchange yields true only the first time, so one
    // link is inserted and not two.
    ui::ScopedModalRunner r(respondeJustificativa(kJustificativa, [&] {
        if (std::exchange(primeira, false))
            naRelacao();
    }));
    t->Action_Cancelar->trigger();
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("Houve um erro ao tentar marcar este Ct-e para cancelamento!")});
    // The justification is asked for once for the mark and again for the direct cancellation.
    EXPECT_EQ(r.calls(), 2);
    // 101 instead of CAN shows that the fallback went through to the end.
    EXPECT_EQ(status(), QStringLiteral("101"));
    EXPECT_EQ(links("RelacaoDeEntregaConhecimento"), 1);   // nobody agreed to drop it
}

TEST_F(TelaCancelaCTe, theSearchesAndTheRowsThatCannotBeCancelled)
{
    // Registered today at midnight, with status '000' and the same batch as the seeded CT-e. Its
    // Conhecimento repeats the twelve digits of Controle, and the list must show it as blank.
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CodigoDoErroCte, NumeroDoLote) VALUES "
                            "('01', '000000000402', '01', '01', '02', 'UNI', '000000000402', :D, :D, '000', '000000040')"),
             {{QStringLiteral("D"), QDateTime(QDate::currentDate(), QTime(0, 0)), data::FieldType::DateTime}});
    // Registered today at 10:15, which a search comparing the date for equality would miss. It has
    // no batch, so it stays out of the batch search.
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CodigoDoErroCte) VALUES "
                            "('01', '000000000403', '01', '01', '02', 'UNI', '00000403', :D, :D, '100')"),
             {{QStringLiteral("D"), QDateTime(QDate::currentDate(), QTime(10, 15)), data::FieldType::DateTime}});
    auto t = abre();
    // "Cadastrados Hoje": the whole day, midnight and a CT-e stamped at 10:15 alike
    t->ComboBox_TipoDePesquisa->setCurrentIndex(TForm_CancelaCTe::CadastradosHoje);
    t->trocaTipoDePesquisa(TForm_CancelaCTe::CadastradosHoje);
    ASSERT_EQ(t->ClientDataSet_CTe->recordCount(), 2);
    // The current row is the one with status '000', and the cancellation below acts on the current
    // row. That is why it is refused.
    EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), QStringLiteral("000000000402"));
    EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed(), QString());   // "000": no number
    t->Action_Cancelar->trigger();
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Status do CT-e não permite o Cancelamento...")});

    // the batch, padded to nine; a typed text that is no number is refused
    t->trocaTipoDePesquisa(TForm_CancelaCTe::PorLote);
    t->Edit_Lote->setText(QStringLiteral("40"));
    // The last argument is the message for text that is not a number; 40 is one, so it is simply
    // padded.
    t->saiDoNumero(t->Edit_Lote, 9, QStringLiteral("m"));
    EXPECT_EQ(t->Edit_Lote->text(), QStringLiteral("000000040"));
    t->ComboBox_TipoDePesquisa->setCurrentIndex(TForm_CancelaCTe::PorLote);
    t->Button_Pesquisar->click();
    // The seeded CT-e and 402 share batch 000000040; 403 has none.
    EXPECT_EQ(t->ClientDataSet_CTe->recordCount(), 2);
    mensagens.textos.clear();
    // The letter makes the text invalid, so this time the message passed to the handler is shown.
    t->Edit_Lote->setText(QStringLiteral("4A"));
    t->saiDoNumero(t->Edit_Lote, 9, QString::fromUtf8("Utilize apenas números para este campo..."));
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Utilize apenas números para este campo...")});
    EXPECT_FALSE(t->Action_ResgatarLote->isVisible());
}

TEST(RegrasDoCancelamento, theJustificationCountsItsCharactersTrimmedAndWithoutAccents)
{
    // An empty result means the justification was not accepted. The first case is 17 characters as
    // typed, more than the 15 of the third, which passes; it is refused because the outer blanks
    // are removed before counting.
    const struct { const char *digitada; const char *esperada; } casos[] = {
        {"  Quatorze letr  ", ""},                  // 14 once trimmed
        {"Cancelado é erro", "Cancelado e erro"},   // 16, accents removed
        {"Quinze letras!!", "Quinze letras!!"},
        {"   ", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(justificativaDoCancelamento(QString::fromUtf8(c.digitada)), QString::fromUtf8(c.esperada)) << c.digitada;
    // Single digits are padded, so 9 seconds become 09, and a T stands between date and time with
    // no offset after it.
    EXPECT_EQ(dataHoraDoEvento(QDateTime(QDate(2014, 3, 26), QTime(14, 5, 9))), QStringLiteral("2014-03-26T14:05:09"));
    QString n;
    // The blanks are dropped before padding: " 401 " gives the digits 401 and five zeros in front.
    // The last case has the letter O in place of a zero.
    EXPECT_TRUE(normalizaNumero(QStringLiteral(" 401 "), 8, &n));
    EXPECT_EQ(n, QStringLiteral("00000401"));
    EXPECT_FALSE(normalizaNumero(QStringLiteral("4O1"), 8, &n));
}

} // namespace

namespace {


} // namespace

// "DACTE" previews the current row and marks it printed on the server only; "Gerar PDF" writes
// the file and marks nothing; a code other than "100" and "101" is refused with its status text.
TEST_F(TelaCancelaCTe, theDacteOfTheCurrentRowIsPreviewedAndWrittenAsPdf)
{
    // The seeded XML is an empty shell, so a complete document replaces it before anything is
    // rendered. The print state starts as waiting, so that a change to it can be seen.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET XML_CTe=:X, SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO', VersaoManualCTe='vm200' "
                            "WHERE Controle='000000000401'"),
             {{QStringLiteral("X"), teste::cteAutorizadoDeTeste(QStringLiteral("SP-CTE"))}});
    int previas = 0;
    // The hook stands in for the preview window and counts its calls. Setting it returns the
    // earlier hook, kept to be put back at the end.
    const auto antes = print::setPagePreviewHook([&previas](const print::PageDocument &) { ++previas; });
    // Reports success without opening anything, so no viewer starts on the machine running the
    // tests.
    const auto abreAntes = office::setFileOpener([](const QString &) { return true; });
    // Reads the print state from the database, since the listed row keeps its old value after
    // printing.
    auto situacao = [this] {
        return db->scalar(QStringLiteral("SELECT SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO WHERE Controle='000000000401'")).toString().trimmed();
    };
    {
        auto t = abre();
        ASSERT_EQ(t->ClientDataSet_CTe->recordCount(), 1);
        t->Action_Dacte->trigger();
        EXPECT_EQ(previas, 1) << mensagens.textos.join(u'|').toStdString();
        EXPECT_EQ(situacao(), QStringLiteral("DOCUMENTO IMPRESSO"));
        // the listed row is left as it was
        EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("SituacaoDaImpressaoDoCtrc"))->asString().trimmed(),
                  QStringLiteral("AGUARDANDO IMPRESSAO"));

        // Back to waiting, otherwise the state left by the preview would hide whether the PDF
        // changes it.
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO' WHERE Controle='000000000401'"));
        const QString pdf = QDir(home.path()).filePath(QStringLiteral("PDF_CTe/CT-e_00000401.pdf"));
        // Removed first so that the file found afterwards was written by this action.
        QFile::remove(pdf);
        mensagens.perguntas.clear();
        // The single question the export asks is declined; the file must exist all the same.
        mensagens.responde = false;
        t->Action_GerarPdf->trigger();
        EXPECT_TRUE(QFile::exists(pdf)) << mensagens.textos.join(u'|').toStdString();
        EXPECT_EQ(mensagens.perguntas.size(), 1);
        EXPECT_EQ(situacao(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    }
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='539' WHERE Controle='000000000401'"));
    previas = 0;
    mensagens.textos.clear();
    {
        auto t = abre();
        ASSERT_EQ(t->ClientDataSet_CTe->recordCount(), 1);
        t->Action_Dacte->trigger();
        EXPECT_EQ(previas, 0);
        ASSERT_EQ(mensagens.textos.size(), 1);
        EXPECT_TRUE(mensagens.textos[0].startsWith(QString::fromUtf8("Uso do CT-e não esta autorizado pelo SEFAZ...\rMotivo -> ")))
            << mensagens.textos[0].toStdString();
        // The fixed beginning is 56 characters long, so a length above 60 shows that a reason
        // follows the arrow without tying the test to its wording.
        EXPECT_GT(mensagens.textos[0].size(), 60);
    }
    // Hooks and opener are process-wide, and this one refers to a local counter, so both are put
    // back before the function ends.
    print::setPagePreviewHook(antes);
    office::setFileOpener(abreAntes);
}
