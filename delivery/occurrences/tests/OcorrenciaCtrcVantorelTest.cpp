// The occurrence screen by bill number against the real server on the demo database, on each
// engine: the code field's padding and refusals, the reserved code on both paths, the schedule
// proposed, refused and stored by the server with the occurrence, the observations (none for an
// empty answer, "Nova OBS" under the selected occurrence), two sessions' numbers, the delivery
// list and cancellation gates, the ROC print's arguments and the "Coleta" group.
#include "appserver/db/Database.h"
#include "billoflading/CtrcPorNumero.h"
#include "delivery/occurrences/OcorrenciaCtrcVantorel.h"
#include "delivery/occurrences/OcorrenciaSerie.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;
using data::Param;

namespace {

// The tests drive the occurrence form through its public widgets and methods, then read the stored
// rows back over a connection of their own, so screen, server call and database are checked
// together. A posting goes through tela() to open the form, acha() to search a bill, SaiDoCodigo()
// to complete and check the code, and LancarOcorrencia() to ask and store. Messages land in the
// mensagens sink and text prompts take their answers from respostas, so both are prepared before
// the step that uses them. The expected dates and numbers rest on the rows and the server clock
// set in SetUp.
QString u8(const char *t) { return QString::fromUtf8(t); }

// The code field and the posting refuse the reserved code with nearly the same text: "a Opção
// Lançar" here, "a Opção de Lançar" in the other. Messages are compared whole, so the pair shows
// which of the two checks answered; keep both spellings, and the \r, exactly as the screen writes
// them.
const char *const TextoDoCampo = "Este Código de Ocorrência Peretence a - Entrega Realizada Normalmente\rUtilize a Opção Lançar Data "
                                 "de Entrega, pois o Sistema Lançará Automáticamente esta Ocorrência.";
const char *const TextoDoLancamento = "Este Código de Ocorrência Peretence a - Entrega Realizada Normalmente\rUtilize a Opção de Lançar "
                                      "Data de Entrega, pois o Sistema Lançará Automáticamente esta Ocorrência.";

class OcorrenciaPorNumero : public ::testing::Test {
protected:
    // The order matters: the engine check stands before anything is created, the server starts on
    // the options of the new database, and the direct connection is taken from the running server.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvocn_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // The server's date is fixed because the tests compare it: DataDeLancamento is expected to
        // be exactly 18/12/2026 09:15. The screen's own date does not follow this clock.
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        // Config() returns a reference to settings that outlive a single test. The code field test
        // overwrites NomeFantasia, so it is cleared here to keep that value from changing the
        // padding in the next test.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia.clear();
        // 31 printed with a forecast and on a printed list, 32 on a list awaiting printing after a
        // printed one, 33 cancelled
        const struct {
            // controle is the 12-digit key that the searches and the server calls use; numero is
            // the 8-digit bill number that shows up in messages, such as 00000311 for bill 31.
            const char *controle, *numero, *situacao;
        } ctrcs[] = {{"000000000031", "00000311", "DOCUMENTO IMPRESSO"},
                     {"000000000032", "00000312", "DOCUMENTO IMPRESSO"},
                     {"000000000033", "00000313", "CANCELADO"}};
        // All three bills get the forecast 20/12/2026, so the states in situacao and the delivery
        // lists are what sets them apart. The schedule test depends on this forecast for its
        // earliest date of 21/12/2026.
        for (const auto &t : ctrcs)
            (*db)->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                       "SerieDoConhecimento, Conhecimento, CifFob, DataDeEmissao, PrevisaoDeEntrega, "
                                       "SituacaoDaImpressaoDoCtrc, FreteTotal) VALUES ('01', :C, '01', '01', '02', 'A', :N, 'CIF', :E, :P, "
                                       ":S, 120.0)"),
                        {Param{QStringLiteral("C"), QLatin1String(t.controle)}, Param{QStringLiteral("N"), QLatin1String(t.numero)},
                         Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime},
                         Param{QStringLiteral("P"), QDateTime(QDate(2026, 12, 20), QTime(0, 0)), data::FieldType::DateTime},
                         Param{QStringLiteral("S"), QLatin1String(t.situacao)}});
        (*db)->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                   "Servico, ValorDaNota) VALUES ('01', '000000000031', '11.111.111/0001-11', '00004711', '1', '01', 10)"));
        (*db)->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Situacao, Emissao) VALUES "
                                   "('01', 'T31', '00003101', 'DOCUMENTO IMPRESSO', :D1), ('01', 'T31', '00003201', 'DOCUMENTO IMPRESSO', :D1), "
                                   "('01', 'T31', '00003202', 'AGUARDANDO IMPRESSAO', :D2)"),
                    {Param{QStringLiteral("D1"), QDateTime(QDate(2026, 12, 11), QTime(0, 0)), data::FieldType::DateTime},
                     Param{QStringLiteral("D2"), QDateTime(QDate(2026, 12, 12), QTime(0, 0)), data::FieldType::DateTime}});
        (*db)->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                   "VALUES ('01', 'T31', '00003101', '01', '000000000031'), ('01', 'T31', '00003201', '01', '000000000032'), "
                                   "('01', 'T31', '00003202', '01', '000000000032')"));
    }
    // Opens the form on the fixture's brokers, or on the operational broker passed in. The form
    // keeps a callback that captures the fixture, so it must not outlive the test.
    std::unique_ptr<TForm_OcorrenciaCtrcVantorel> tela(remote::ConnectionBroker *operacional = nullptr)
    {
        auto t = std::make_unique<TForm_OcorrenciaCtrcVantorel>(&f->broker(remote::identity::Licenca),
                                                                operacional ? operacional : &f->broker(remote::identity::Operacional));
        // The unique_ptr owns the form; if closing it also deleted it, it would be freed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // Each prompt for an observation takes the next answer from the front of respostas. With
        // the list used up the answer is an empty string, which the screen takes as no
        // observation.
        t->perguntaTexto = [this](const QString &, const QString &) { return respostas.isEmpty() ? QString() : respostas.takeFirst(); };
        // The form has to be shown, since isVisible() on a panel is false while its window is
        // hidden.
        t->show();
        QApplication::setActiveWindow(t.get());
        return t;
    }
    // Searches as a user would: picks the control number group, fills its field and presses
    // Return, since setting the text alone does not start the search. It takes the base search
    // form, as this part is inherited by the occurrence screen.
    static void acha(billoflading::TForm_CtrcPorNumero &t, const char *controle)
    {
        t.AtivaGrupo(billoflading::GrupoControle);
        t.Edit_Controle->setText(QLatin1String(controle));
        ui::pressKey(t.Edit_Controle, Qt::Key_Return);
    }
    int conta(const QString &sql) { return (*db)->scalar(sql).toInt(); }
    // LancaOcorrenciaCnh called directly, as a client other than the screen could
    QVariant lancaNoServidor(const char *controle, const char *codigo, const char *destinatario, const QVariant &agendamento)
    {
        // The arguments go by position: branch, control number, occurrence date, code, recipient,
        // an empty text and the schedule, where an invalid QVariant means none. The occurrence
        // date is 09:00, a quarter of an hour before the server clock, so it is not in the future.
        // A refusal by the server arrives as data::RemoteError.
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("LancaOcorrenciaCnh"), {"01", controle, QDateTime(QDate(2026, 12, 18), QTime(9, 0)), codigo,
                                                         destinatario, "", agendamento});
    }
    // Trimmed because a fixed-width column can come back filled with blanks, and engines differ in
    // this.
    QString texto(const QString &sql) { return (*db)->scalar(sql).toString().trimmed(); }
    // A code posted on bill 31: searched, typed, left, confirmed.
    void lanca(TForm_OcorrenciaCtrcVantorel &t, const char *codigo)
    {
        acha(t, "000000000031");
        t.Edit_Codigo->setText(QLatin1String(codigo));
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and then fails on its own checks of the rows.
        ASSERT_TRUE(t.SaiDoCodigo());
        // The answer must be ready before LancarOcorrencia, which asks for confirmation inside the
        // call. An observation wanted with the posting has to be in respostas by then too.
        mensagens.answerYes();
        t.LancarOcorrencia();
    }

    // Members are destroyed from the last to the first, so the connection closes before the server
    // stops and the server stops before its database goes away. Keep banco, f and db in this
    // order.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
    ui::RecordingMessageSink mensagens;
    QStringList respostas;
};

TEST_F(OcorrenciaPorNumero, campoDoCodigoCompletaRecusaEProcuraNaSerie001)
{
    // Each row is one exit from the code field. Completion to ten digits comes before the lookup,
    // so "12" becomes 0000000012 and is then refused as not registered, and "1" becomes 0000000001
    // and meets the reserved code's text. With completion off "2" stays "2" and is not found,
    // unless the installation name calls for it. A code with a letter is left as typed in both
    // modes.
    const struct {
        const char *digitado, *instalacao;
        bool completa;
        // The text the field holds afterwards, and the one message expected; a null message means
        // the field must stay silent.
        const char *fica, *mensagem;
        bool aceito;
    } casos[] = {
        {"12", "", true, "0000000012", "Código de Ocorrencia não Cadastrado", false},
        {"2", "", true, "0000000002", nullptr, true},
        {"2", "", false, "2", "Código de Ocorrencia não Cadastrado", false},
        {"2", "ZHVW", false, "0000000002", nullptr, true},
        {"2", "KELBUTO", false, "0000000002", nullptr, true},
        {"1A", "", true, "1A", "Utilize apenas Números para este Campo...", false},
        {"1A", "ZHVSSA", false, "1A", "Utilize apenas Números para este Campo...", false},
        {"1", "", true, "0000000001", TextoDoCampo, false},
    };
    auto t = tela();
    // One form and one bill serve all rows, so the enabled state of the posting controls carries
    // over from row to row. That is why it is checked only where the row itself sets it.
    acha(*t, "000000000031");
    ASSERT_TRUE(t->Panel_Baixa->isVisible());
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + " " + c.instalacao);
        // Set before the field is left, because the installation name can force completion even
        // with the check box off, as the ZHVW and KELBUTO rows show.
        shell::Config().NomeFantasia = QLatin1String(c.instalacao);
        mensagens.clear();
        t->CheckBox_AutoComplete->setChecked(c.completa);
        t->Edit_Codigo->setText(QLatin1String(c.digitado));
        EXPECT_EQ(t->SaiDoCodigo(), c.aceito);
        EXPECT_EQ(t->Edit_Codigo->text(), QLatin1String(c.fica));
        EXPECT_EQ(mensagens.texts(), c.mensagem ? QStringList{u8(c.mensagem)} : QStringList{});
        // a code not registered disables the posting, a registered one enables it; the other
        // refusals leave it as it was
        if (c.aceito || QByteArray(c.mensagem ? c.mensagem : "").startsWith("Código de Ocorrencia")) {
            // Besides the accepted rows, the prefix picks the first and the third. The reserved
            // code's text begins with "Este" and the letter refusal with "Utilize", so neither
            // matches.
            EXPECT_EQ(t->RzBitBtn_Baixar->isEnabled(), c.aceito);
            EXPECT_EQ(t->DateTimePicker_DataDaOcorrencia->isEnabled(), c.aceito);
        }
    }
}

TEST_F(OcorrenciaPorNumero, codigoReservadoRecusadoNoLancamentoComOutroTexto)
{
    auto t = tela();
    acha(*t, "000000000031");
    // Typed already at full length and without calling SaiDoCodigo, so the field's check never
    // runs and the posting has to refuse the code by itself.
    t->Edit_Codigo->setText(QStringLiteral("0000000001"));
    mensagens.clear();
    // Any question would be answered Yes, so the zero rows below come from the refusal and not
    // from a declined confirmation.
    mensagens.defaultAnswer = ui::MessageResult::Yes;
    t->LancarOcorrencia();
    EXPECT_EQ(mensagens.texts(), QStringList{u8(TextoDoLancamento)});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia WHERE Controle='000000000031'")), 0);
    // nor through the server called directly
    EXPECT_THROW(lancaNoServidor("000000000031", "0000000001", "0004", QVariant()), data::RemoteError);
    // Counted again because an exception alone would not prove that the server left nothing
    // behind.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia WHERE Controle='000000000031'")), 0);
}

TEST_F(OcorrenciaPorNumero, agendamentoPropostoRecusadoAntesDaPrevisaoEGravadoComAOcorrencia)
{
    auto t = tela();
    acha(*t, "000000000031");
    t->Edit_Codigo->setText(QStringLiteral("2"));   // CLIENTE AUSENTE registers a schedule
    ASSERT_TRUE(t->SaiDoCodigo());
    EXPECT_TRUE(t->DateTimePicker_Programada->isVisible());
    // With the forecast at 20/12/2026 the form proposes 21/12/2026 by itself, the same date the
    // refusal below names as the earliest.
    EXPECT_EQ(t->DateTimePicker_Programada->date(), QDate(2026, 12, 21));

    // The edge of the rule: 20/12 equals the bill's forecast and is one day short of the earliest
    // date, so it must be refused.
    t->DateTimePicker_Programada->setDate(QDate(2026, 12, 20));
    mensagens.clear();
    mensagens.defaultAnswer = ui::MessageResult::Yes;
    t->LancarOcorrencia();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Data de Programação de Entrega menor que a DAta de Provisão, a Data de Previsão "
                                                "Inicial é 21/12/2026")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia WHERE Controle='000000000031'")), 0);
    // the server refuses the early date on its own too
    EXPECT_THROW(lancaNoServidor("000000000031", "0000000002", "0004", QDate(2026, 12, 20)), data::RemoteError);

    t->DateTimePicker_Programada->setDate(QDate(2026, 12, 23));
    // The combo lists the recipients by user id. findText gives -1 when the id is absent, and
    // selecting -1 would clear the choice, hence the check before it is used.
    const int recebedor = t->DBLookupComboBox_Usuario->findText(QStringLiteral("0004"));
    ASSERT_GE(recebedor, 0);
    t->DBLookupComboBox_Usuario->setCurrentIndex(recebedor);
    mensagens.clear();
    respostas = {QString()};   // no observation
    t->LancarOcorrencia();
    ASSERT_EQ(mensagens.messages.size(), 1);
    // The occurrence date in the question comes from the machine's clock, so the expected text is
    // built with currentDate(); the stored posting time further down comes from the server's fixed
    // clock.
    EXPECT_EQ(mensagens.texts().first().toStdString(), QString(u8("Inclui a Ocorrência (CLIENTE AUSENTE) em ") + QDate::currentDate().toString("dd/MM/yyyy") +
                                             u8(" para o Conhecimento 00000311 com Agendamento de Entrega para o dia 23/12/2026?")).toStdString());
    const data::DataPacket ctrc = (*db)->query(QStringLiteral(
        "SELECT Agendamento, PrevisaoDeEntrega FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle='000000000031'"));
    EXPECT_EQ(ctrc.rows.first().value(0).toDateTime().date(), QDate(2026, 12, 23));
    // Posting with a schedule moves the forecast as well: it was 20/12/2026 and now equals the
    // schedule, 23/12/2026.
    EXPECT_EQ(ctrc.rows.first().value(1).toDateTime().date(), QDate(2026, 12, 23));
    const data::DataPacket oco = (*db)->query(QStringLiteral(
        "SELECT Filial, CodigoDaOcorrencia, UserIdRem, UserIdDes, DataDeLancamento, TodasNfs, Nfs, FilialRE, SerieRE, "
        "RelacaoDeEntregaRE, Lancamento FROM ConhecimentoOcorrencia WHERE Controle='000000000031'"));
    // Stops here on an empty result, because first() below needs a row.
    ASSERT_EQ(oco.rows.size(), 1);
    const data::Row &r = oco.rows.first();
    EXPECT_EQ(r.value(0).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(r.value(1).toString().trimmed(), QStringLiteral("0000000002"));
    // The sender is the logged-in user, looked up by login rather than written as a fixed id.
    EXPECT_EQ(r.value(2).toString().trimmed(),
              texto(QStringLiteral("SELECT UserId FROM USUARIO WHERE Login='MASTER'")));
    EXPECT_EQ(r.value(3).toString().trimmed(), QStringLiteral("0004"));
    EXPECT_EQ(r.value(4).toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
    EXPECT_EQ(r.value(5).toString().trimmed(), QStringLiteral("SIM"));
    // Bill 31 was given the single invoice 00004711, so marking all invoices stores just this
    // number.
    EXPECT_EQ(r.value(6).toString().trimmed(), QStringLiteral("00004711"));
    // The three key columns of the delivery list joined in order: branch 01, series T31 and list
    // 00003101, the printed list that holds bill 31.
    EXPECT_EQ(r.value(7).toString().trimmed() + r.value(8).toString().trimmed() + r.value(9).toString().trimmed(),
              QStringLiteral("01T3100003101"));
    // an empty observation stores no history line
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrenciaHst WHERE Lancamento='%1'")
                        .arg(r.value(10).toString().trimmed())),
              0);
    // the new occurrence is listed, the panel closed
    EXPECT_EQ(t->ClientDataSet_CtrcOcorVantorel->recordCount(), 1);
    EXPECT_FALSE(t->Panel_Baixa->isVisible());
    EXPECT_FALSE(t->RzBitBtn_Baixar->isEnabled());
}

TEST_F(OcorrenciaPorNumero, observacoesDoLancamentoEDaNovaObsNaOcorrenciaSelecionada)
{
    auto t = tela();
    respostas = {QStringLiteral("CAIXA MOLHADA")};
    lanca(*t, "3");
    respostas = {QStringLiteral("SEGUNDA")};
    lanca(*t, "5");
    ASSERT_EQ(t->ClientDataSet_CtrcOcorVantorel->recordCount(), 2);
    // Reads the history lines of one occurrence in the order they were written. It selects by
    // code, which works only while a test posts each code once on the bill.
    const auto historicoDe = [this](const char *codigo) {
        QStringList out;
        for (const data::Row &r : (*db)->query(QStringLiteral("SELECT H.Historico FROM ConhecimentoOcorrenciaHst H INNER JOIN "
                                                              "ConhecimentoOcorrencia O ON (O.Filial=H.Filial AND O.Lancamento=H.Lancamento) "
                                                              "WHERE O.Controle='000000000031' AND O.CodigoDaOcorrencia=:C ORDER BY H.Linha"),
                                               {Param{QStringLiteral("C"), QLatin1String(codigo)}})
                                         .rows)
            out << r.value(0).toString().trimmed();
        return out;
    };
    // The text typed at the prompt is stored behind the branch and the login, here "01-MASTER-> ".
    EXPECT_EQ(historicoDe("0000000003"), QStringList{QStringLiteral("01-MASTER-> CAIXA MOLHADA")});
    EXPECT_EQ(historicoDe("0000000005"), QStringList{QStringLiteral("01-MASTER-> SEGUNDA")});

    // the first one selected, not the one posted last
    ASSERT_TRUE(t->ClientDataSet_CtrcOcorVantorel->locate(QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("0000000003")));
    respostas = {QStringLiteral("CLIENTE RECLAMOU")};
    // NovaObs works on the current row of the occurrence list. Had it used the latest posting, the
    // new line would appear under 0000000005, which is checked right after.
    t->NovaObs();
    EXPECT_EQ(historicoDe("0000000003"),
              (QStringList{QStringLiteral("01-MASTER-> CAIXA MOLHADA"), QStringLiteral("01-MASTER-> CLIENTE RECLAMOU")}));
    EXPECT_EQ(historicoDe("0000000005"), QStringList{QStringLiteral("01-MASTER-> SEGUNDA")});
    EXPECT_EQ(t->ClientDataSet_CtrcOcorenciaHst->recordCount(), 2);

    // ROC of the selected occurrence, with the bill's keys and the preview
    QStringList argumentos;
    // Takes the place of the print so that its arguments can be checked. The lambda holds a
    // reference to a local list, so it may be called only within this test.
    t->imprimeRoc = [&argumentos](const QString &a, const QString &b, const QString &c, const QString &d, const QString &e) {
        argumentos = {a, b, c, d, e};
    };
    t->ImprimirRoc();
    ASSERT_EQ(argumentos.size(), 5);
    EXPECT_EQ(argumentos.at(0), QStringLiteral("01"));
    EXPECT_EQ(argumentos.at(1), t->ClientDataSet_CtrcOcorVantorel->fieldByName(QStringLiteral("Lancamento"))->asString().trimmed());
    EXPECT_EQ(argumentos.mid(2), (QStringList{QStringLiteral("01"), QStringLiteral("000000000031"), QStringLiteral("SIM")}));
}

TEST_F(OcorrenciaPorNumero, novaObsSemOcorrenciaEDuasSessoesComNumerosDiferentes)
{
    auto a = tela();
    acha(*a, "000000000031");
    mensagens.clear();
    a->NovaObs();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Não há Ocorrência para lançar Observações...Digite Lance primeiro uma Ocorrência!")});

    auto b = tela(&f->broker(remote::identity::Operacional));
    lanca(*a, "3");
    lanca(*b, "3");
    // DISTINCT is the point here: both sessions post the same code on the same bill, and two rows
    // sharing one number would count as 1.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT Lancamento) FROM ConhecimentoOcorrencia WHERE Controle='000000000031'")), 2);
}

TEST_F(OcorrenciaPorNumero, relacaoAguardandoImpressaoECanceladoNaoLiberam)
{
    auto t = tela();
    mensagens.clear();
    // Bill 32 is on the printed list 00003201 of 11/12 and on 00003202 of 12/12, still awaiting
    // printing. Looking at the first list alone would let the bill through.
    acha(*t, "000000000032");
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Impossível Lançar Ocorrencia...\rRelação de Entrega esta (AGUARDANDO IMPRESSAO)")});
    EXPECT_FALSE(t->ClientDataSet_Ctrc->active());
    EXPECT_FALSE(t->Panel_Baixa->isVisible());
    EXPECT_TRUE(t->Label_NumeroOcorrencia->text().isEmpty());
    EXPECT_THROW(lancaNoServidor("000000000032", "0000000003", "0004", QVariant()), data::RemoteError);

    mensagens.clear();
    acha(*t, "000000000033");
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Este Conhecimento já esta Cancelado")});
    // Unlike the bill held by its list, whose data is closed again, a cancelled bill stays loaded
    // for consultation; only the posting panel is kept away and the title changes.
    EXPECT_TRUE(t->ClientDataSet_Ctrc->active());
    EXPECT_FALSE(t->Panel_Baixa->isVisible());
    EXPECT_EQ(t->windowTitle(), u8("Consulta de Conhecimento - OCORRÊNCIAS COM O CONHECIMENTO"));
    EXPECT_THROW(lancaNoServidor("000000000033", "0000000003", "0004", QVariant()), data::RemoteError);
    // Covers both refused bills after the screen and the direct server calls have been tried on
    // each.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia WHERE Controle IN ('000000000032','000000000033')")), 0);
    // nor to a recipient the screen could not offer (the built-in master user)
    EXPECT_THROW(lancaNoServidor("000000000031", "0000000003", "0001", QVariant()), data::RemoteError);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoOcorrencia WHERE Controle='000000000031'")), 0);
}

TEST_F(OcorrenciaPorNumero, coletaSoEscondeOsPaineisEATelaEstaNoRegistro)
{
    auto t = tela();
    EXPECT_TRUE(t->Panel_PesquisaConhecimento->isVisible());
    EXPECT_TRUE(t->Panel_Ocorrencia->isVisible());
    ui::pressKey(t->Edit_Conhecimento, Qt::Key_F6);
    EXPECT_EQ(t->grupoAtivo(), billoflading::GrupoRemetente);
    EXPECT_FALSE(t->Panel_PesquisaConhecimento->isVisible());
    EXPECT_FALSE(t->Panel_PesquisaNotaFiscal->isVisible());
    EXPECT_FALSE(t->Panel_PesquisaControle->isVisible());
    // This form has no panel for the sender group, so code that shows or hides the group panels
    // has to allow for a null pointer here.
    EXPECT_EQ(t->Panel_PesquisaRemetente, nullptr);

    // the menu row and the ROC lists' "&Novo F5" open it through the registry
    EXPECT_FALSE(ui::isScreenRegistered(QStringLiteral("TForm_OcorrenciaCtrcVantorel")));
    // Registration happens on this explicit call. The check before it holds only if nothing in the
    // same process has registered the screen earlier.
    registraTelasDeOcorrencias();
    EXPECT_TRUE(ui::isScreenRegistered(QStringLiteral("TForm_OcorrenciaCtrcVantorel")));
    // The menu row names the form without the leading T that the registry name carries.
    EXPECT_EQ(texto(QStringLiteral("SELECT Form FROM Menu WHERE Form='Form_OcorrenciaCtrcVantorel'")),
              QStringLiteral("Form_OcorrenciaCtrcVantorel"));
}

} // namespace
