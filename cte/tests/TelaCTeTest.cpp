// The CT-e batch screen on the in-process server with the demo database: the opening (component
// set-up, certificate warning), the searches with their messages and the batch list, the marking
// through the grid, and the maintenance actions of the grid's menu.
#include "appserver/db/Database.h"
#include "cte/CTe.h"
#include "cte/FalhaNoSchema.h"
#include "cte/LoteRegras.h"
#include "cte/tests/SefazDeTeste.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QAction>
#include <QFile>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// The server's clock is set to this fixed day, and the bills' dates and the search periods count
// from it, so the tests give the same result on whatever day they run.
const QDate kHojeDaTela(2026, 12, 17);

// One bill for cte() to insert. `numero` goes to Conhecimento and `status` to CodigoDoErroCte, the
// code that the searches, the marking and the menu's actions depend on.
struct CteDaTela {
    const char *controle, *numero, *status;
    QDate cadastro;
};

// Each test inserts its bills with cte(), opens the screen with abre(), fills the grid with
// pesquisa(), and then checks the grid, the messages kept in `mensagens` or the rows in the
// database. The session must be set before abre(), because the opening reads it.
class TelaCTe : public ::testing::Test {
protected:
    // The session configuration is shared by the whole process, so what one test changes in it
    // (layout, login, environment, certificate, remote sending) would reach the next one. The
    // values those tests touch are put back here.
    void SetUp() override
    {
        f.setClock(QDateTime(kHojeDaTela, QTime(10, 0)));
        teste::sessaoDeHomologacao(QStringLiteral("MASTER"));
        teste::semCertificado();
        shell::Config().EnvioRemotoCte = QStringLiteral("NAO");
        // The bills that come with the database are removed, so that the record counts and
        // whole-column comparisons see just what cte() inserts.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    }
    // Inserts a bill of branch 01 with its freight calculated and still awaiting printing. The
    // batch number is fixed at 000000077, so a PorLote search for it brings together bills of
    // different statuses. DACTE, the XML and the layout version are not written; a test that needs
    // them updates the row afterwards.
    void cte(const CteDaTela &t)
    {
        // Shortens the text parameters. The date does not go through it, because it is bound with
        // an explicit DateTime type and a time of 09:00, one hour before the server's clock.
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                "CifFob, DataDeCadastro, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, "
                                "NumeroDoLote, FreteTotal) VALUES ('01', :C, '01', '01', '02', 'UNI', :N, '61.234.567/0001-17', "
                                "'45.789.123/0001-91', '61.234.567/0001-17', 'CIF', :D, 'FRETE CALCULADO', 'AGUARDANDO IMPRESSAO', "
                                ":S, '000000077', 99.5)"),
                 {p("C", QLatin1String(t.controle)), p("N", QLatin1String(t.numero)), p("S", QLatin1String(t.status)),
                  data::Param{QStringLiteral("D"), QDateTime(t.cadastro, QTime(9, 0)), data::FieldType::DateTime}});
    }
    // Opens the screen as the session stands now. The clock, layout, login and certificate must be
    // in place before the call, and a test that needs another opening state calls it again.
    std::unique_ptr<TForm_CTe> abre()
    {
        auto t = std::make_unique<TForm_CTe>(operacional);
        // The unique_ptr owns the form. If closing also deleted it, as in the Escape test, the
        // pointer would be left dangling and the form destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    // Runs a search as the user would, through the controls and the button. click() runs the
    // connected slot before it returns, so the caller can check the grid and the messages at once.
    void pesquisa(TForm_CTe &t, TipoDePesquisa tipo, QDate inicio, QDate fim, const QString &lote = {})
    {
        // The type's numeric value is used as the list index, so the combo's items must stay in
        // the order of TipoDePesquisa.
        t.ComboBox_TipoDePesquisa->setCurrentIndex(int(tipo));
        // Both pairs of dates are filled whatever the type, so the caller needs no knowledge of
        // which panel the search reads.
        for (QDateEdit *d : {t.DateTimePicker_AguardandoInicial, t.DateTimePicker_RejeitadoInicial})
            d->setDate(inicio);
        for (QDateEdit *d : {t.DateTimePicker_AguardandoFinal, t.DateTimePicker_RejeitadoFinal})
            d->setDate(fim);
        // With no `lote` given this clears the number left by an earlier search on the same form.
        t.Edit_Lote->setText(lote);
        t.Button_Pesquisar->click();
    }
    // Reads a column through the grid's model, in row order, so the tests compare the displayed
    // text, which can differ from the stored one: an awaiting bill's number shows as blank.
    // Trimming keeps padding out of the comparison.
    QStringList coluna(TForm_CTe &t, const char *campo)
    {
        QStringList out;
        const int c = t.modeloDaGrade->columnOfField(QLatin1String(campo));
        for (int r = 0; r < t.modeloDaGrade->rowCount(); ++r)
            out << t.modeloDaGrade->index(r, c).data().toString().trimmed();
        return out;
    }
    // Makes the bill the current row, which is the one that clicaNaGrade() and the single-row
    // actions work on. The ASSERT leaves just this helper: when the bill is not found the failure
    // is recorded but the calling test goes on.
    void vaiParaLinha(TForm_CTe &t, const char *controle)
    {
        ASSERT_TRUE(t.ClientDataSet_CTe->locate(QStringLiteral("Controle"), QLatin1String(controle)));
    }
    // Asks the database and not the screen's dataset, so it shows what was really saved and still
    // works after an action that closes the dataset, such as RetornarMaster().
    QString statusDe(const char *controle)
    {
        return db->scalar(QStringLiteral("SELECT CodigoDoErroCte FROM CONHECIMENTO WHERE Controle=:C"),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }

    // The order of these members matters: `db` and `operacional` are taken from `f`, so `f` must
    // be built before them. Destruction runs in reverse, so the message sink is removed while the
    // server still exists.
    test::TemporaryHome home;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    // Installs itself as the message sink when built. Questions are answered Yes and, with the
    // default constructor, are also kept in `textos`, so an empty `textos` proves that nothing was
    // asked either.
    teste::MensagensDaSefaz mensagens;
};

TEST_F(TelaCTe, theOpeningSetsTheComponentForTheBranchsLayoutVersion)
{
    struct Caso {
        const char *versao;
        fiscal::TVersaoManualCTe esperada;
        const char *versaoDoDataSet;
    };
    const Caso casos[] = {{"vm103", fiscal::TVersaoManualCTe::vm103, "1.03"},
                          {"vm104", fiscal::TVersaoManualCTe::vm104, "1.04"},
                          {"vm200", fiscal::TVersaoManualCTe::vm200, "2.00"}};
    // The layout is taken when the screen opens, so each version needs a form of its own. The
    // session's "vm104" must give vm104 in the component and "1.04" in the dataset, while the
    // label keeps the session's spelling.
    for (const Caso &c : casos) {
        shell::Config().VersaoManualCTe = QLatin1String(c.versao);
        auto t = abre();
        EXPECT_EQ(t->zazCTe1->VersaoManual(), c.esperada) << c.versao;
        EXPECT_EQ(t->zazCTeDataSet1->Versao(), QLatin1String(c.versaoDoDataSet)) << c.versao;
        EXPECT_EQ(t->zazCTe1->Ambiente(), fiscal::TAmbienteKind::akHomologacao);
        EXPECT_EQ(t->Label_Versao->text(), QStringLiteral("Versão ") + QLatin1String(c.versao));
        EXPECT_EQ(t->ComboBox_TipoDePesquisa->currentText(), QStringLiteral("CT-e Aguardando Envio (Sefaz)"));
        EXPECT_FALSE(t->Panel_Lote->isVisibleTo(t.get()));
        EXPECT_TRUE(t->Panel_AguardandoEnvio->isVisibleTo(t.get()));
        EXPECT_EQ(t->dataDoServidor, kHojeDaTela);
        EXPECT_TRUE(t->MenuItem_RetornarRegistro->isEnabled());
        EXPECT_FALSE(t->Action_ObterResultado->isEnabled());
        EXPECT_FALSE(t->Action_Dacte->isVisible());
    }
    // SetUp left the session without a certificate, so none of the three openings has an expiry to
    // warn about.
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();

    // With remote sending on, these three items are disabled at the opening. SetUp turns it off,
    // which is why the first of them was enabled in the loop above.
    shell::Config().EnvioRemotoCte = QStringLiteral("SIM");
    auto remoto = abre();
    EXPECT_FALSE(remoto->MenuItem_RetornarRegistro->isEnabled());
    EXPECT_FALSE(remoto->MenuItem_ObterXmlDoCTe->isEnabled());
    EXPECT_FALSE(remoto->MenuItem_RetornarTodos->isEnabled());
}

TEST_F(TelaCTe, theCertificateWarningCountsFromTheServersDate)
{
    const test::TestPki &pki = test::testPki();
    // The expiry date is read from the test certificate itself, so the test holds no date that
    // would go stale when the certificate is generated again.
    fiscal::TfdCTe leitor;
    leitor.SetPinCode(pki.password);
    leitor.NomeCertificado().SetText(pki.validP12);
    const QDate vence = leitor.ValidadeCertificado().date();
    shell::Config().CertificadoDigital = pki.validP12;
    shell::Config().SenhaCertificado = pki.password;
    // The days around the limit: 29 and 30 days before the expiry give the warning, 31 gives none.
    // The server's clock is what moves, and it must be set before the screen opens.
    for (int dias : {29, 30, 31}) {
        mensagens.textos.clear();
        f.setClock(QDateTime(vence.addDays(-dias), QTime(10, 0)));
        auto t = abre();
        EXPECT_EQ(t->Label_Certificado->text(), QStringLiteral("Certificado Válido até ") + vence.toString(QStringLiteral("dd/MM/yyyy")));
        if (dias <= 30) {
            ASSERT_EQ(mensagens.textos.size(), 1) << dias;
            EXPECT_EQ(mensagens.textos[0], QStringLiteral("Seu Certificado Digital vence em %1, daqui a %2 dias!")
                                               .arg(vence.toString(QStringLiteral("dd/MM/yyyy")))
                                               .arg(dias));
        } else {
            EXPECT_TRUE(mensagens.textos.isEmpty()) << dias;
        }
    }
    // expired: the warning with a negative number of days
    mensagens.textos.clear();
    f.setClock(QDateTime(vence.addDays(3), QTime(10, 0)));
    auto t = abre();
    ASSERT_EQ(mensagens.textos.size(), 1);
    // The count has at least two digits after the sign, so three days past the expiry reads "-03".
    // The 29 and 30 above could not show this padding.
    EXPECT_TRUE(mensagens.textos[0].endsWith(QStringLiteral(", daqui a -03 dias!"))) << mensagens.textos[0].toStdString();
}

TEST_F(TelaCTe, aSearchShowsTheBillsBlanksAwaitingNumbersAndKeepsThemInTheBatchList)
{
    // The first bill still has its control as its number and awaits sending; the second has a
    // number of its own and a rejection code. Each of the two searches must therefore find one and
    // leave the other out.
    cte({"000000000001", "000000000001", "000", kHojeDaTela});
    cte({"000000000002", "00000122", "539", kHojeDaTela});
    auto t = abre();
    pesquisa(*t, TipoDePesquisa::AguardandoEnvio, kHojeDaTela, kHojeDaTela);
    EXPECT_EQ(coluna(*t, "Controle"), QStringList{QStringLiteral("000000000001")});
    // The grid hides the provisional number, but the batch list checked below keeps it as stored,
    // 000000000001.
    EXPECT_EQ(coluna(*t, "Conhecimento"), QStringList{QString()});
    EXPECT_EQ(coluna(*t, "DescricaoDoErro"), QStringList{QStringLiteral("Aguardando Envio para o SEFAZ")});
    EXPECT_EQ(t->Label_Encontrados->text(), QStringLiteral("Encontrados 1"));
    ASSERT_EQ(t->ClientDataSet_CloneCTe->recordCount(), 1);
    t->ClientDataSet_CloneCTe->first();
    EXPECT_EQ(t->ClientDataSet_CloneCTe->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed(), QStringLiteral("000000000001"));
    // cte() writes no layout version, so this value shows the batch list carrying the version the
    // session has.
    EXPECT_EQ(t->ClientDataSet_CloneCTe->fieldByName(QStringLiteral("VersaoManualCTe"))->asString().trimmed(), QStringLiteral("vm200"));
    EXPECT_TRUE(t->Action_Enviar->isEnabled());

    pesquisa(*t, TipoDePesquisa::Rejeitados, kHojeDaTela, kHojeDaTela);
    EXPECT_EQ(coluna(*t, "Conhecimento"), QStringList{QStringLiteral("00000122")});
    EXPECT_TRUE(mensagens.textos.isEmpty());

    // A period that ends eight days before the bills' date finds nothing, which is what brings the
    // message.
    pesquisa(*t, TipoDePesquisa::Rejeitados, kHojeDaTela.addDays(-9), kHojeDaTela.addDays(-8));
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Não há Registros Reitados neste período...")});
    // The sink accumulates, and the next check compares the whole list, so the earlier message has
    // to go first.
    mensagens.textos.clear();
    pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela, kHojeDaTela, QStringLiteral("000000999"));
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Nenhum Lote localizado com este número...")});
}

TEST_F(TelaCTe, anUnknownEnvironmentSearchesWithoutCallingTheServer)
{
    cte({"000000000001", "000000000001", "000", kHojeDaTela});
    auto t = abre();
    pesquisa(*t, TipoDePesquisa::AguardandoEnvio, kHojeDaTela, kHojeDaTela);
    ASSERT_EQ(coluna(*t, "Controle").size(), 1);
    // with no call the session's query stays as it was: the same bill, though the period is another
    shell::Config().Ambiente = QStringLiteral("Teste");
    // A search that reached the server would find nothing here, since the single bill has status
    // "000" and today's date. Seeing it still in the grid is the proof that no call was made.
    pesquisa(*t, TipoDePesquisa::Rejeitados, kHojeDaTela.addDays(-30), kHojeDaTela.addDays(-29));
    EXPECT_EQ(coluna(*t, "Controle"), QStringList{QStringLiteral("000000000001")});
}

TEST_F(TelaCTe, clicksOnTheGridMarkAndTheButtonsSelectAndClear)
{
    cte({"000000000001", "000000000001", "000", kHojeDaTela});
    cte({"000000000002", "00000122", "100", kHojeDaTela});
    auto t = abre();
    pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela, kHojeDaTela, QStringLiteral("000000077"));
    ASSERT_EQ(coluna(*t, "Controle").size(), 2);
    // The click works on the current row, so the row is chosen first. Column 0 of a bill with
    // status "000" marks it.
    vaiParaLinha(*t, "000000000001");
    t->clicaNaGrade(0);
    EXPECT_EQ(t->marcadas, 1);
    EXPECT_EQ(t->Label_Selecionados->text(), QStringLiteral("Ct-e(s)  Selecionado(s) 1"));
    vaiParaLinha(*t, "000000000002");
    t->clicaNaGrade(4);   // any cell of a forbidden row
    EXPECT_EQ(t->marcadas, 1);
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos[0].startsWith(QString::fromUtf8("O status atual deste documento não permite mais Envio")));
    t->TirarSelecao();
    EXPECT_EQ(t->marcadas, 0);
    // Selecting everything passes over the "100" bill, which may not be sent again, so one of the
    // two rows ends up marked.
    t->SelecionarTudo();
    EXPECT_EQ(t->marcadas, 1);
    EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), QStringLiteral("000000000002"));
}

TEST_F(TelaCTe, theCheckListPrintsOnePagePerMarkedBillAndSwitchesTheFilterOff)
{
    cte({"000000000001", "000000000001", "000", kHojeDaTela});
    cte({"000000000002", "000000000002", "000", kHojeDaTela});
    cte({"000000000003", "000000000003", "000", kHojeDaTela});
    auto t = abre();
    QList<print::PageDocument> previstos;
    // The hook receives the document in place of a preview window. It holds a reference to
    // `previstos`, so the former hook is put back once the printing is done.
    const print::PagePreviewHook antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstos << d; });
    pesquisa(*t, TipoDePesquisa::AguardandoEnvio, kHojeDaTela, kHojeDaTela);
    ASSERT_EQ(coluna(*t, "Controle").size(), 3);
    t->CheckList();
    EXPECT_TRUE(previstos.isEmpty());
    // value(0) gives an empty string when there is no message, so a missing message fails the
    // comparison and does not index past the end of the list.
    EXPECT_EQ(mensagens.textos.value(0), QString::fromUtf8("Não CT-e marcado para ser gerado o Relatório de Check-List..."));
    // Marked in the order 3, 1, so that pages printed in the order of marking could be told from
    // pages printed in the grid's order.
    for (const char *c : {"000000000003", "000000000001"}) {
        vaiParaLinha(*t, c);
        t->clicaNaGrade(0);
    }
    t->CheckList();
    print::setPagePreviewHook(antes);
    ASSERT_EQ(previstos.size(), 1);
    ASSERT_EQ(previstos[0].pages.size(), 2);
    // in the grid's order, each with its own controle
    const QStringList ordem = coluna(*t, "Controle");
    // The expected pages are the grid's rows without the one left unmarked, 000000000002.
    QStringList marcados;
    for (const QString &c : ordem)
        if (c != QLatin1String("000000000002"))
            marcados << c;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(previstos[0].pages[i].texts().contains(marcados[i])) << i;
        EXPECT_TRUE(previstos[0].pages[i].texts().contains(QStringLiteral("DADOS DO REMETENTE")));
    }
    // The printing narrows the dataset to the marked rows. If the filter stayed on, the grid would
    // go on showing two bills where the search found three.
    EXPECT_FALSE(t->ClientDataSet_CTe->filtered());
    EXPECT_EQ(t->ClientDataSet_CTe->recordCount(), 3);
}

TEST_F(TelaCTe, theMaintenanceActionsFollowTheStatusRules)
{
    cte({"000000000001", "00000101", "100", kHojeDaTela});
    cte({"000000000002", "00000102", "101", kHojeDaTela});
    cte({"000000000003", "00000103", "539", kHojeDaTela});
    cte({"000000000004", "00000104", "225", kHojeDaTela});
    auto t = abre();
    // Searches the batch again before each group of actions, because RetornarMaster() and
    // DeletarLote() leave the dataset closed.
    auto porLote = [&] { pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela, kHojeDaTela, QStringLiteral("000000077")); };

    // "225": refused by the current-row action, returned by MASTER's
    porLote();
    vaiParaLinha(*t, "000000000004");
    t->RetornarRegistro();
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("O Status deste registro não permite esta ação!")});
    EXPECT_EQ(statusDe("000000000004"), QStringLiteral("225"));
    mensagens.textos.clear();
    EXPECT_TRUE(t->MenuItem_RetornarMaster->isEnabled());
    // Allowed because SetUp logs in as MASTER. The same row that the previous action refused goes
    // from "225" to "000", ready to be sent again.
    t->RetornarMaster();
    EXPECT_EQ(statusDe("000000000004"), QStringLiteral("000"));
    EXPECT_EQ(mensagens.textos,
              QStringList{QString::fromUtf8("Status alterado com sucesso...Você já pode Re-enviar o CT-e para o SEFAZ!")});
    EXPECT_FALSE(t->ClientDataSet_CTe->active());

    // "return every row" over "100", "101" and "539" changes only "539", with no message
    mensagens.textos.clear();
    porLote();
    t->RetornarTodos();
    EXPECT_EQ(statusDe("000000000001"), QStringLiteral("100"));
    EXPECT_EQ(statusDe("000000000002"), QStringLiteral("101"));
    EXPECT_EQ(statusDe("000000000003"), QStringLiteral("000"));
    // Unlike MASTER's action, this one leaves the rows on the screen, so it can be called again
    // below with no new search.
    EXPECT_TRUE(t->ClientDataSet_CTe->active());
    EXPECT_TRUE(mensagens.textos.isEmpty());
    t->RetornarTodos();   // nothing qualifies now: still no message
    EXPECT_TRUE(mensagens.textos.isEmpty());

    // the deletion keeps the authorised and the cancelled bills
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CodigoDoErroCte='539', NumeroDoLote='000000077' WHERE Controle='000000000003'"));
    porLote();
    t->DeletarLote();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle IN ('000000000001', '000000000002')")).toInt(), 2);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle='000000000003'")).toInt(), 0);
    EXPECT_FALSE(t->ClientDataSet_CTe->active());
    // The sink would have kept a question here too, so the batch is deleted without asking for
    // confirmation.
    EXPECT_TRUE(mensagens.textos.isEmpty());
}

TEST_F(TelaCTe, theStatusLineAndTheAnswerDisplay)
{
    auto t = abre();
    // The first flag clears the text beforehand, the second continues the last line. With neither,
    // the text starts a new line: "Enviando lote", then "... ok" on the same line, then
    // "Consultando recibo" below it.
    t->escreveStatus(QStringLiteral("Enviando lote"), true, false);
    t->escreveStatus(QStringLiteral("... ok"), false, true);
    t->escreveStatus(QStringLiteral("Consultando recibo"), false, false);
    EXPECT_EQ(t->mStatus->toPlainText(), QStringLiteral("Enviando lote... ok\nConsultando recibo"));
    t->escreveStatus(QStringLiteral("Novo"), true, false);
    EXPECT_EQ(t->mStatus->toPlainText(), QStringLiteral("Novo"));

    const QString xml = QStringLiteral("<retEnviCte><cStat>103</cStat><infRec><nRec>351000000012345</nRec></infRec></retEnviCte>");
    t->mostraRetorno(xml);
    EXPECT_EQ(t->mOutput->toPlainText(), xml);
    // The answer arrives as a single line. The formatted box must break it at the nested elements,
    // yet keep an element that holds just text on one line, as the next check shows; the raw box
    // keeps it untouched.
    EXPECT_GE(t->mFmtOutput->toPlainText().count(u'\n'), 3);
    EXPECT_TRUE(t->mFmtOutput->toPlainText().contains(QStringLiteral("<nRec>351000000012345</nRec>")));
}

TEST_F(TelaCTe, theHiddenDacteActionShowsOnlyAuthorisedBillsAndMarksNothingWhenThePreviewFails)
{
    cte({"000000000001", "00000101", "539", kHojeDaTela});
    cte({"000000000002", "00000102", "100", kHojeDaTela});
    auto t = abre();
    pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela, kHojeDaTela, QStringLiteral("000000077"));
    vaiParaLinha(*t, "000000000001");
    t->VisualizarDacte();
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos[0].startsWith(QString::fromUtf8("Uso do CT-e não esta autorizado pelo SEFAZ...\rMotivo -> ")));
    vaiParaLinha(*t, "000000000002");
    mensagens.textos.clear();
    // The bill has the authorised code "100", so it passes the status check, but cte() stored no
    // XML and the preview fails after that.
    t->VisualizarDacte();   // no XML to show: the component's refusal comes as a message
    EXPECT_EQ(mensagens.textos.size(), 1);
    // The bill counts as printed only once there is a preview. After the failure it must still be
    // awaiting printing.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO WHERE Controle='000000000002'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("AGUARDANDO IMPRESSAO"));
}

TEST_F(TelaCTe, aRowInProcessingEnablesTheResultQueryAndATitleClickSorts)
{
    cte({"000000000002", "00000102", "000", kHojeDaTela});
    cte({"000000000001", "00000101", "105", kHojeDaTela});
    auto t = abre();
    pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela, kHojeDaTela, QStringLiteral("000000077"));
    // the grid starts on the "105" row (access key, then control)
    ASSERT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), QStringLiteral("000000000001"));
    // On reaching the "105" row, asking for the result becomes possible and sending is switched
    // off, so that a bill still in processing is not sent twice.
    EXPECT_TRUE(t->Action_ObterResultado->isEnabled());
    EXPECT_FALSE(t->Action_Enviar->isEnabled());
    EXPECT_TRUE(t->Action_ObterXmlLocal->isEnabled());
    vaiParaLinha(*t, "000000000002");
    // This action follows the row: enabled on "105", disabled on "000". The other two keep the
    // state the "105" row gave them.
    EXPECT_FALSE(t->Action_ObterXmlLocal->isEnabled());
    EXPECT_TRUE(t->Action_ObterResultado->isEnabled());   // other codes change neither
    EXPECT_FALSE(t->Action_Enviar->isEnabled());

    const int codigo = t->modeloDaGrade->columnOfField(QStringLiteral("CodigoDoErroCte"));
    // Emitting the header's signal stands for the click and needs no mouse position. Sorted by
    // status, "000" comes before "105", which reverses the order the grid started with.
    emit t->DBGrid_CTe->horizontalHeader()->sectionClicked(codigo);
    EXPECT_EQ(coluna(*t, "Controle"), (QStringList{QStringLiteral("000000000002"), QStringLiteral("000000000001")}));
}

TEST_F(TelaCTe, escapeClosesTheScreen)
{
    auto t = abre();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent() delivers the key before returning and does not take ownership, so the event can
    // live on the stack. The form is hidden but not deleted, which lets the next line still ask
    // it.
    QApplication::sendEvent(t.get(), &esc);
    EXPECT_FALSE(t->isVisible());
}

TEST_F(TelaCTe, onlyMasterHasTheRepairItems)
{
    cte({"000000000001", "00000101", "539", kHojeDaTela});
    cte({"000000000002", "00000102", "539", kHojeDaTela});
    shell::Config().Login = QStringLiteral("JOAO");
    auto t = abre();
    pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela, kHojeDaTela, QStringLiteral("000000077"));
    ASSERT_EQ(coluna(*t, "Controle").size(), 2);
    EXPECT_FALSE(t->MenuItem_RetornarMaster->isEnabled());
    EXPECT_FALSE(t->MenuItem_DeletarLote->isEnabled());
    // The spaces around the name must not matter when the login is compared.
    shell::Config().Login = QStringLiteral(" MASTER ");
    // The items are enabled anew when the current row changes, not when the login does. With two
    // bills in the grid, going to the first and then to the last guarantees at least one real
    // move.
    t->ClientDataSet_CTe->first();
    t->ClientDataSet_CTe->last();
    EXPECT_TRUE(t->MenuItem_DeletarLote->isEnabled());
}

TEST_F(TelaCTe, theSchemaFailureViewerOpensFromARowRefusedForItsSchema)
{
    cte({"000000000001", "00000101", "225", kHojeDaTela});
    cte({"000000000002", "00000102", "539", kHojeDaTela});
    // The failure kept for batch 000000077, the batch cte() gives its bills, so the viewer has a
    // record to open.
    db->exec(QStringLiteral("Insert into LoteComFalhaNoSchemaCTe (FilialLancamento, NumeroDoLote, Ordem, CodigoDoErroCte, XMLComFalha) "
                            "values ('01', '000000077', 1, '225', '<enviCTe/>')"));
    auto t = abre();
    pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela, kHojeDaTela, QStringLiteral("000000077"));
    // The action is visible for the whole screen, while whether it is enabled depends on the
    // current row: "225" allows it, "539" does not.
    EXPECT_TRUE(t->Action_FalhaNoSchema->isVisible());
    vaiParaLinha(*t, "000000000002");
    EXPECT_FALSE(t->Action_FalhaNoSchema->isEnabled());
    vaiParaLinha(*t, "000000000001");
    // Triggering a disabled action does nothing, so the test stops here rather than look for a
    // viewer that was never opened.
    ASSERT_TRUE(t->Action_FalhaNoSchema->isEnabled());
    t->Action_FalhaNoSchema->trigger();
    TForm_FalhaNoSchema *visor = nullptr;
    // The screen's action opens the viewer and gives no pointer to it, so it is looked for among
    // the application's windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<TForm_FalhaNoSchema *>(w))
            visor = v;
    ASSERT_NE(visor, nullptr);
    EXPECT_EQ(visor->Edit_NumeroDoLote->text(), "000000077");
    EXPECT_EQ(visor->Edit_Filial->text(), "01");
    // The viewer stays open after the action returns. It is deleted here so that it does not
    // outlive the test and turn up among the windows of a later one.
    delete visor;
}

} // namespace

TEST_F(TelaCTe, buildingTheMarkedBillsNumbersTheNewOneOnTheServerAndKeepsTheResentOnesKey)
{
    // The branch's CNPJ and state go into the access key, so they are set to match the key stored
    // below, which has 35 for SP, 2612 for December 2026, this CNPJ and the number 77.
    db->exec(QStringLiteral("UPDATE FILIAL SET Cnpj='11.222.333/0001-81', Uf='SP', RNTRC='00000012345678' WHERE Filial='01'"));
    cte({"000000000001", "00000001", "000", kHojeDaTela});
    cte({"000000000002", "00000077", "225", kHojeDaTela});
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DACTE='35261211222333000181570010000000771123456786' WHERE Controle='000000000002'"));
    auto t = abre();
    // both kinds of bill in one build: the batch search finds them together
    pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela.addDays(-1), kHojeDaTela, QStringLiteral("000000077"));
    ASSERT_EQ(t->ClientDataSet_CTe->recordCount(), 2);
    t->SelecionarTudo();
    // The search already put the bills it found in the batch list. Emptying it makes the final
    // count of 2 come from the build alone.
    t->ClientDataSet_CloneCTe->emptyDataSet();

    const QString xml = t->MontaLoteCTe(QStringLiteral("000000555"));
    // cte() wrote no key for this bill, so the 44 digits read here were produced and saved by the
    // build, and the XML must carry the same ones.
    const QString chave = db->scalar(QStringLiteral("SELECT DACTE FROM CONHECIMENTO WHERE Controle='000000000001'")).toString().trimmed();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"CTe") + chave)) << xml.left(400).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"CTe35261211222333000181570010000000771123456786")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<idLote>000000555</idLote>")));
    EXPECT_EQ(t->Memo_LoteFalhaNoSchema->toPlainText(), xml);
    // The new bill takes one number on the server. The resent one keeps its stored key and takes
    // none, so sending it again leaves no gap in the numbering.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado WHERE Controle='000000000001'")).toInt(), 1);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado WHERE Controle='000000000002'")).toInt(), 0);
    EXPECT_EQ(t->ClientDataSet_CloneCTe->recordCount(), 2);
}

TEST_F(TelaCTe, theHiddenDacteActionDrawsAStoredCTeInItsOwnLayoutVersion)
{
    // The session's layout is deliberately not the stored bill's. With SetUp's vm200 the test
    // would pass even if the stored version were ignored.
    shell::Config().VersaoManualCTe = QStringLiteral("vm104");
    cte({"000000000003", "00000103", "100", kHojeDaTela});
    QFile fixture(QStringLiteral(CV_FISCAL_FIXTURES "/cte_v2.00.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(fixture.readAll());
    // Takes the document from its <CTe element on, dropping what comes before it, and joins it to
    // a protocol with status 100, as an authorised CT-e is stored.
    xml = QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">") + xml.mid(xml.indexOf(QStringLiteral("<CTe")))
          + QStringLiteral("<protCTe versao=\"2.00\"><infProt><tpAmb>2</tpAmb><chCTe>35120511222333000181570010000001231000004563"
                           "</chCTe><nProt>135120000012345</nProt><cStat>100</cStat></infProt></protCTe></cteProc>");
    // The XML is bound as a parameter, so its quotes need no escaping. The row's own
    // VersaoManualCTe is what should decide the layout.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET XML_CTe=:X, VersaoManualCTe='vm200', SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' "
                            "WHERE Controle='000000000003'"),
             {data::Param{QStringLiteral("X"), xml}});
    int previas = 0;
    auto antes = print::setPagePreviewHook([&](const print::PageDocument &) { ++previas; });
    auto t = abre();
    // Confirms the starting point: the component opened in the session's version, so the change
    // seen at the end comes from showing the bill.
    ASSERT_EQ(t->zazCTe1->VersaoManual(), fiscal::TVersaoManualCTe::vm104);
    pesquisa(*t, TipoDePesquisa::PorLote, kHojeDaTela, kHojeDaTela, QStringLiteral("000000077"));
    vaiParaLinha(*t, "000000000003");
    t->VisualizarDacte();
    print::setPagePreviewHook(antes);
    EXPECT_EQ(previas, 1) << mensagens.textos.join(u'|').toStdString();
    // The component is left in the stored bill's version after the preview, not put back to the
    // session's vm104.
    EXPECT_EQ(t->zazCTe1->VersaoManual(), fiscal::TVersaoManualCTe::vm200);
}
