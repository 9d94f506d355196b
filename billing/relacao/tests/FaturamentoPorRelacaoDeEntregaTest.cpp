// The billing-by-delivery-list screen offscreen against the in-process server on SQLite or
// PostgreSQL: the session's branch preselected by its code, the issuing branch's CNPJ sent with
// the charge, the all-lists mode skipping billed lists and telling the refusals, the counts of
// the client's bills only, the empty selection, and the summary marking the list printed.
#include "appserver/db/Database.h"
#include "billing/relacao/FaturamentoPorRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using cv::billing::relacao::TForm_FaturamentoPorRelacaoDeEntrega;

namespace {

// Shortens untyped parameters; the dates below are built in full because they also carry a field
// type.
data::Param pt(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Three clients with distinct roles: the one whose lists are searched, a foreign shipper whose
// bills must stay out, and a recipient.
constexpr auto Cliente = "11.111.111/0001-11";
constexpr auto OutroRemetente = "33.333.333/0001-33";
constexpr auto Destino = "22.222.222/0001-22";

// Gives each test a server with known branches, clients and clock, and collects printed documents
// in memory. Tests add their data through lista and ctrc, open the screen through abre and check
// the screen, the recorded messages and the tables.
class TelaDaRelacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Fixes the server's date at 17/12/2026, inside the December period that abre searches, so
        // the results do not depend on the day the test runs.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        // The tests count rows in whole tables, so bills and lists already in the database have to
        // go first.
        for (const char *t : {"CONHECIMENTO", "ConhecimentoAFaturar", "RelacaoDeEntrega", "RelacaoDeEntregaConhecimento",
                              "ConhecimentoOcorrenciaRE", "ConhecimentoGrupo"})
            db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        db->exec(QStringLiteral("DELETE FROM FILIAL WHERE Filial<>'FR'"));
        // The code is used twice in the CNPJ and once in the short name: branch 05 gets
        // 05.000.000/0001-05 and FIL05. The branches can thus be told apart by any of the three.
        for (const char *fi : {"01", "02", "03", "05", "06"})
            db->exec(QStringLiteral("INSERT INTO FILIAL (Empresa, Filial, Sigla, Cnpj) VALUES ('01', :F, 'FIL' || :F, :C)"),
                     {pt("F", QLatin1String(fi)), pt("C", QStringLiteral("%1.000.000/0001-%1").arg(QLatin1String(fi)))});
        for (const char *c : {Cliente, OutroRemetente, Destino}) {
            // Deleted before being inserted, so a client of the same CNPJ already in the database
            // does not get in the way.
            db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj=:C"), {pt("C", QLatin1String(c))});
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES (:C, 'CLIENTE ' || :C, 'SANTOS', 'SP')"),
                     {pt("C", QLatin1String(c))});
        }
        // The session's branch is global to the process, so the old value is kept for TearDown and
        // a test may set its own.
        anteriorFilial = shell::Config().Filial;
        // Catches the finished documents for the checks. The hook holds this fixture, so TearDown
        // has to put the former one back before the fixture dies.
        anteriorSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
    }
    // Undoes the global changes and then releases the connection before the server that provided
    // it.
    void TearDown() override
    {
        if (f)
            print::setTextOutputHook(anteriorSaida);
        shell::Config().Filial = anteriorFilial;
        db = {};
        f.reset();
    }
    // Adds a list of branch 01, series REC, issued on 17/12/2026. The argument refaturado tells
    // whether it counts as billed already, SIM or NAO.
    void lista(const char *numero, const char *refaturado, const char *situacao = "DOCUMENTO IMPRESSO")
    {
        db->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao, ReFaturado) "
                                "VALUES ('01', 'REC', :N, :E, :S, :R)"),
                 {pt("N", QLatin1String(numero)),
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime},
                  pt("S", QLatin1String(situacao)), pt("R", QLatin1String(refaturado))});
    }
    // Adds a bill with freight 50 and puts it on the list numero. The two numbers are different
    // things: numero names the list, while n becomes the bill's own key. By default the client is
    // both shipper and payer, which is the chargeable case.
    void ctrc(const char *numero, int n, const char *remetente = Cliente, const char *pagador = Cliente, const char *destino = Destino)
    {
        // Pads to twelve digits, so 4 becomes 000000000004; the same text serves as Controle and
        // as Conhecimento.
        const QString k = QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Conhecimento, SerieDoConhecimento, Servico, "
                                "FilialOrigem, FilialDestino, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, SituacaoDaImpressaoDoCtrc, "
                                "FreteTotal, Volumes, Peso, ValorDaNota, DataDeEmissao) VALUES ('01', :K, :K, 'UNI', '01', '01', '01', :R, :D, :P, "
                                "'DOCUMENTO IMPRESSO', 50, 1, 5, 100, :E)"),
                 {pt("K", k), pt("R", QLatin1String(remetente)), pt("D", QLatin1String(destino)), pt("P", QLatin1String(pagador)),
                  data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 16), QTime(0, 0)), data::FieldType::DateTime}});
        db->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                "VALUES ('01', 'REC', :N, '01', :K)"),
                 {pt("N", QLatin1String(numero)), pt("K", k)});
    }
    // Opens the screen on the test server with a period around the dates used by lista. The caller
    // owns the result and wraps it in a unique_ptr.
    TForm_FaturamentoPorRelacaoDeEntrega *abre()
    {
        auto *t = new TForm_FaturamentoPorRelacaoDeEntrega(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        t->DateTimePicker_Inicio->setDate(QDate(2026, 12, 1));
        t->DateTimePicker_Final->setDate(QDate(2026, 12, 31));
        return t;
    }
    // Selects by the code at the start of the item text, so a test does not depend on the order of
    // the items. Without a match the selection stays as it was.
    static void escolhe(QComboBox *c, const char *filial)
    {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).startsWith(QLatin1String(filial)))
                c->setCurrentIndex(i);
    }
    // Reads the mark from the table, not from the screen's data set, so it proves what was stored.
    // It is trimmed because the column may come padded.
    QString refaturado(const char *numero)
    {
        return db->scalar(QStringLiteral("SELECT ReFaturado FROM RelacaoDeEntrega WHERE RelacaoDeEntrega=:N"), {pt("N", QLatin1String(numero))})
            .toString()
            .trimmed();
    }

    // Declared before the server, so it is destroyed after it.
    test::BancoDoTeste banco{"cvtelare_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Records the messages in order and supplies the answer to a confirmation, so no dialog waits
    // for a user.
    ui::RecordingMessageSink sink;
    QList<print::TextDocument> impressos;
    print::TextOutputHook anteriorSaida;
    QString anteriorFilial;
};

TEST_F(TelaDaRelacao, PreselectsTheSessionsBranchByItsCode)
{
    // Branch 05 is not the first of the list, so a screen that simply kept the first item would
    // fail here.
    shell::Config().Filial = QStringLiteral("05");
    std::unique_ptr<TForm_FaturamentoPorRelacaoDeEntrega> t(abre());
    // Exactly the five branches that SetUp inserts; the row FR that its delete spares is not
    // offered.
    ASSERT_EQ(t->ComboBox_Filial->count(), 5);
    EXPECT_EQ(t->ComboBox_Filial->currentText(), QStringLiteral("05  FIL05"));
    EXPECT_EQ(t->ComboBox_Ordem->currentText(), QStringLiteral("Nota"));
    EXPECT_FALSE(t->Panel_Cnh->isVisibleTo(t.get()));
    // no client chosen: nothing found
    t->BitBtn_Selecionar->click();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não há Relação de Entrega para o Período/Cliente!"));
    EXPECT_FALSE(t->BitBtn_ImprimirRE->isEnabled());
}

TEST_F(TelaDaRelacao, TheChargeCarriesTheChosenBranchsCnpj)
{
    // The session and the list belong to branch 01, while the charge is later issued for 06. Only
    // a charge that follows the combo, and not the session, can pass the checks below.
    shell::Config().Filial = QStringLiteral("01");
    lista("00000001", "NAO");
    ctrc("00000001", 1);
    std::unique_ptr<TForm_FaturamentoPorRelacaoDeEntrega> t(abre());
    t->Edit_Cnpj->setText(QLatin1String(Cliente));
    t->BitBtn_Selecionar->click();
    ASSERT_TRUE(t->Panel_Cnh->isVisibleTo(t.get()));
    // the listing of the branch 01 loaded its heading; the bill is to be issued by 06
    escolhe(t->ComboBox_Filial, "06");
    t->CurrencyEdit_Desconto->setValue(0);
    // The answer is set before the click because the confirmation is asked inside it.
    sink.answerYes();
    t->BitBtn_Processa->click();
    ASSERT_GE(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Gera Conhecimento para a RE nº 01-REC-00000001 com Desconto de 0 %"));
    // The confirmation is the only message; a refusal by the server would have added a second one.
    EXPECT_EQ(sink.messages.size(), 1) << sink.texts().join(u'|').toStdString();
    // The bill inserted by ctrc belongs to branch 01, so one row in 06 can only be the newly
    // issued bill.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM CONHECIMENTO WHERE FilialLancamento='06'")).toInt(), 1);
    // Read from the screen's own data set, which shows that the list on display also took over the
    // new state.
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("ReFaturado"))->asString().trimmed(), QStringLiteral("SIM"));
    EXPECT_TRUE(t->BitBtn_Selecionar->isEnabled());
    EXPECT_TRUE(t->BitBtn_ImprimirRE->isEnabled());
}

TEST_F(TelaDaRelacao, AllListsSkipsBilledOnesAndTellsTheRefusals)
{
    shell::Config().Filial = QStringLiteral("01");
    // The three lists cover the three outcomes: the first is already billed and must be skipped,
    // the second has no bill paid by the client and must be refused, the third must be charged.
    lista("00000001", "SIM");
    ctrc("00000001", 1);
    lista("00000002", "NAO");
    ctrc("00000002", 2, Cliente, Destino);   // sent by the client, paid by another: nothing to charge
    lista("00000003", "NAO");
    ctrc("00000003", 3);
    std::unique_ptr<TForm_FaturamentoPorRelacaoDeEntrega> t(abre());
    t->Edit_Cnpj->setText(QLatin1String(Cliente));
    escolhe(t->ComboBox_Filial, "01");
    t->BitBtn_Selecionar->click();
    // The selection shows the billed list too; leaving it out is the task of the charge, not of
    // the search.
    ASSERT_EQ(t->ClientDataSet_RelacaoDeEntrega->recordCount(), 3);
    // Switches from the current list to all those found, which also changes the text of the
    // confirmation.
    t->CheckBox_Processa->setChecked(true);
    t->CurrencyEdit_Desconto->setValue(12.5);
    sink.answerYes();
    t->BitBtn_Processa->click();
    // One confirmation for the whole run and one message with the refusals. The latter must name
    // list 2 but not list 1, since a skipped list is not a refusal.
    ASSERT_EQ(sink.messages.size(), 2) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("Gera Conhecimento de TODAS as RE(s) com Desconto de 12,5 %"));
    EXPECT_TRUE(sink.messages[1].text.contains(QStringLiteral("00000002")));
    EXPECT_FALSE(sink.messages[1].text.contains(QStringLiteral("00000001")));
    // The refused list stays open for a later charge, and its refusal did not keep list 3 from
    // being billed.
    EXPECT_EQ(refaturado("00000002"), QStringLiteral("NAO"));
    EXPECT_EQ(refaturado("00000003"), QStringLiteral("SIM"));
    // one bill only: the billed list was not sent again
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM ConhecimentoGrupo")).toInt(), 1);
}

TEST_F(TelaDaRelacao, CountsOnlyTheClientsBillsAndMarksThePrintedList)
{
    shell::Config().Filial = QStringLiteral("01");
    // Starts in the waiting state, so that the change made by printing can be seen at the end.
    lista("00000001", "NAO", "AGUARDANDO IMPRESSAO");
    ctrc("00000001", 1);
    // The second bill goes to the client itself and the first to Destino, which gives the client
    // two bills and two different recipients. The third belongs to another shipper and must not
    // raise the counts.
    ctrc("00000001", 2, Cliente, Cliente, Cliente);
    ctrc("00000001", 3, OutroRemetente, OutroRemetente);
    lista("00000002", "NAO");
    ctrc("00000002", 4, OutroRemetente, OutroRemetente);   // none of the client's bills: not listed
    std::unique_ptr<TForm_FaturamentoPorRelacaoDeEntrega> t(abre());
    t->Edit_Cnpj->setText(QLatin1String(Cliente));
    t->Edit_RazaoSocial->setText(QStringLiteral("CLIENTE TESTE"));
    escolhe(t->ComboBox_Filial, "01");
    t->BitBtn_Selecionar->click();
    ASSERT_EQ(t->ClientDataSet_RelacaoDeEntrega->recordCount(), 1);
    // Three bills are on the list, but only two are the client's; a count over the whole list
    // would give 3.
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("Notas"))->asInteger(), 2);
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("Entregas"))->asInteger(), 2);
    t->BitBtn_ImprimirRE->click();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].settings.title, QStringLiteral("Relacao de Entrega NR: 00000001"));
    // Checks only that the waiting state is gone, whatever value replaces it.
    EXPECT_NE(db->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'")).toString().trimmed(),
              QStringLiteral("AGUARDANDO IMPRESSAO"));
    // The second button prints the listing of the lists found and takes the client's name from the
    // field filled above, so its title shows CLIENTE TESTE.
    t->BitBtn_ImprimirListagem->click();
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_EQ(impressos[1].settings.title, QStringLiteral("Listagem de RE's do Cliente CLIENTE TESTE"));
}

} // namespace

namespace {

// The demo company's road: a clerk finds the demo's printed delivery list under its shipper and charges it.
TEST(DemoDaRelacao, TheDemoListIsChargedToItsShipper)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvdemore_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    // Takes the shipper and issue date from the demo data instead of repeating them here. The join
    // uses the full keys, and the last condition keeps only bills that the shipper pays, because
    // the others cannot be charged to it.
    const data::DataPacket p = db->query(QStringLiteral(
        "SELECT C.CnpjRemetente, RE.Emissao, RE.ReFaturado FROM RelacaoDeEntrega RE JOIN RelacaoDeEntregaConhecimento RC ON "
        "(RC.Filial=RE.Filial AND RC.Serie=RE.Serie AND RC.RelacaoDeEntrega=RE.RelacaoDeEntrega) JOIN CONHECIMENTO C ON "
        "(C.FilialLancamento=RC.FilialLancamento AND C.Controle=RC.Controle) WHERE RE.Filial='01' AND RE.RelacaoDeEntrega='00000002' "
        "AND C.CnpjResponsavelPeloFrete=C.CnpjRemetente"));
    ASSERT_FALSE(p.rows.isEmpty()) << "the demo list has no bill its shipper pays";
    // The list must still be unbilled, or the SIM expected at the end would prove nothing.
    EXPECT_EQ(p.rows.first().value(2).toString().trimmed(), QStringLiteral("NAO"));
    ui::RecordingMessageSink sink;
    const QString anterior = shell::Config().Filial;
    shell::Config().Filial = QStringLiteral("01");
    {
        TForm_FaturamentoPorRelacaoDeEntrega t(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca));
        const QDate emissao = p.rows.first().value(1).toDateTime().date();
        // Both ends are the issue date, so the search has to find a list within a period of a
        // single day.
        t.DateTimePicker_Inicio->setDate(emissao);
        t.DateTimePicker_Final->setDate(emissao);
        t.Edit_Cnpj->setText(p.rows.first().value(0).toString());
        t.BitBtn_Selecionar->click();
        // Also moves the cursor to the demo list. The all-lists box is not ticked, so the charge
        // works on the current row and would otherwise take whichever list came first.
        ASSERT_TRUE(t.ClientDataSet_RelacaoDeEntrega->locate(QStringLiteral("RelacaoDeEntrega"), QStringLiteral("00000002")))
            << sink.texts().join(u'|').toStdString();
        sink.answerYes();
        t.BitBtn_Processa->click();
        EXPECT_EQ(sink.messages.size(), 1) << sink.texts().join(u'|').toStdString();
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT ReFaturado FROM RelacaoDeEntrega WHERE Filial='01' AND Serie='REC' AND "
                                            "RelacaoDeEntrega='00000002'")).toString().trimmed(),
                  QStringLiteral("SIM"));
        // the new bill waits for printing and billing like any other
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM ConhecimentoGrupo CG JOIN ConhecimentoAFaturar Q ON "
                                            "(Q.FilialLancamento=CG.FilialLancamento AND Q.Controle=CG.Controle) WHERE "
                                            "CG.ControleAntigo='000000009003'")).toInt(),
                  1);
    }
    shell::Config().Filial = anterior;
}

} // namespace
