// The MDF-e emission screen against the in-process server on the demo database: opening, the
// search by each kind, a new trip with its manifest and CT-e added by access key and by number,
// the status guards of adding, removing and cancelling before sending, and showing the documents.
#include "fiscaldocs/cte_mdfe/tests/MDFeDeTeste.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/mdfe/EmissaoDeMDFe.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "appserver/db/Database.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using manifests::mdfe::TForm_EmissaoDeMDFe;

namespace {

// Leaves the field type of data::Param at its default, so the value goes in as the QVariant
// carries it.
data::Param pm(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Builds a 44-character key: 25 fixed digits followed by i padded to 19, so chaveDoCTe(1) ends in
// eighteen zeros and a 1. No check digit is worked out; it is enough that SetUp stores the same
// text in DACTE, where the search by key finds it.
QString chaveDoCTe(int i) { return QStringLiteral("3526061122233300016257001%1").arg(i, 19, 10, QLatin1Char('0')); }

// Fixture with a fresh session, four bills ready to board and a new screen for each test. Messages
// are read from the inherited sink, and the documents the screen would preview are collected in
// damdfes and dactes instead.
class TelaDeMDFe : public manifests::test::SessaoDasTelas {
protected:
    // The order matters: the session is opened first, then the configuration and the rows are put
    // in place, and the screen is built last, because its constructor already reads the
    // configuration.
    void SetUp() override
    {
        // The fixed clock makes dates predictable: the search period that the opening test
        // expects, 5 to 15 June 2026, ends on this day and starts ten days before it.
        abreSessao(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        shell::TConfig &cfg = shell::Config();
        cfg.Cidade = QStringLiteral("SAO PAULO");
        cfg.Uf = QStringLiteral("SP");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");

        // The driver's name is stored with accents on purpose: the search test types it as "joao
        // da conceicao" and must still find it.
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('101.202.303-01', 'JOÃO DA CONCEIÇÃO'), "
             "('404.505.606-02', 'PEDRO DONO')");
        exec("INSERT INTO Veiculo (Placa, Motorista, Proprietario, VeiculoAtivo) VALUES ('MDF-1001', '101.202.303-01', "
             "'404.505.606-02', 'SIM')");
        // The destination of the manifests in these tests. Its city and state are what the stored
        // manifest must show as CidadeDestino and UfDestino.
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cidade, Uf) VALUES ('03', '01', 'STS', 'SANTOS', 'SP')");
        // The demo's own bills go first, so that the control numbers and bill numbers given below
        // cannot clash with them.
        exec("DELETE FROM CONHECIMENTO");
        // Bill i gets a control number of twelve digits, a number of eight and its own key: for i
        // = 2 these are 000000000002, 00000002 and chaveDoCTe(2). Each is worth 1000, which the
        // totals in the tests build on.
        for (int i = 1; i <= 4; ++i) {
            const QString ctrl = QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'));
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes, DACTE) "
                                   "VALUES ('01', :C, '01', '01', '03', 'UNI', :N, 10, 12, 1000, 100, 2, :D)"),
                    {pm("C", ctrl), pm("N", QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))), pm("D", chaveDoCTe(i))});
            // The boarding row carries the bill's situation. Adding a CT-e moves it from
            // "AGUARDANDO EMBARQUE" to "EM VIAGEM", and the tests edit this row to bring about the
            // refusals.
            c->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao) VALUES ('01', '01', :C, '01', '03', 'AGUARDANDO EMBARQUE')"),
                    {pm("C", ctrl)});
        }
        tela = new TForm_EmissaoDeMDFe;
        // With these two callbacks set, the XML meant for a preview ends up in a list, so a test
        // can count and read what would have been shown.
        tela->visualizaDamdfe = [this](const QString &xml) { damdfes << xml; };
        tela->visualizaDacte = [this](const QString &xml) { dactes << xml; };
    }
    void TearDown() override
    {
        // The screen goes before the session it was opened on is closed.
        delete tela;
        fechaSessao();
    }
    QString campo(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    // Reads the situation from the database and not from the screen's datasets, so it proves that
    // a change was stored. It finds the row by the same twelve-digit control that SetUp writes.
    QString embarque(int i)
    {
        return texto(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE Controle='%1'").arg(i, 12, 10, QLatin1Char('0')));
    }

    // A new trip on MDF-1001 with one manifest to 03, stored.
    void viagemComManifesto()
    {
        // Setting a field from code moves no focus, so PlacaExit is called by hand; it brings the
        // driver and owner of the vehicle into the trip. Confirmar then stores the trip, which has
        // to exist before the manifest is added.
        tela->Novo();
        tela->ClientDataSet_Viagem->fieldByName(QStringLiteral("Placa"))->setValue(QStringLiteral("MDF-1001"));
        tela->PlacaExit();
        tela->Confirmar();
        // A failed ASSERT leaves this helper only, and the test that called it runs on; the
        // messages collected so far are printed to show the cause.
        ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem")), 1) << sink.texts().join(u'|').toStdString();
        // The manifest needs no Confirmar of its own: leaving the destination stores it, as the
        // count below checks.
        tela->NovoManifesto();
        tela->ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("FilialDestino"))->setValue(QStringLiteral("03"));
        tela->FilialDestinoExit();
        ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto")), 1) << sink.texts().join(u'|').toStdString();
    }
    // Keys and numbers go through the same edit. The length of the text decides between them: 44
    // characters are taken as an access key, other lengths as a bill number.
    void inclui(const QString &texto)
    {
        tela->RzMaskEdit_Dado->setText(texto);
        tela->IncluirCTe();
    }

    // Set in SetUp and deleted in TearDown. A test may replace the screen, provided it deletes the
    // old one first and leaves the new one here.
    TForm_EmissaoDeMDFe *tela = nullptr;
    QStringList damdfes, dactes;
};

TEST_F(TelaDeMDFe, opensOnTheSearchWithItsTabsAndPeriod)
{
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Emissão de MDF-e (Manifesto Eletrônico de Documento Fiscal)"));
    EXPECT_EQ(tela->PageControl_MDFe->tabText(0), "Consulta MDF-e");
    EXPECT_EQ(tela->PageControl_MDFe->tabText(1), QString::fromUtf8("Inclusão e Manuteção de MDF-e"));
    EXPECT_EQ(tela->PageControl_MDFe->currentIndex(), 0);
    const QStringList abas{"CT-e's", "XML do CT-e", "XML do MDF-e", QString::fromUtf8("Alteração de Peso")};
    for (int i = 0; i < abas.size(); ++i)
        EXPECT_EQ(tela->PageControl_Documentos->tabText(i), abas[i]);
    EXPECT_EQ(tela->ComboBox_Acesso->currentText(), "DACTE");
    EXPECT_EQ(tela->RzDateTimeEdit_Inicio->date(), QDate(2026, 6, 5));
    EXPECT_EQ(tela->RzDateTimeEdit_Fim->date(), QDate(2026, 6, 15));
    EXPECT_TRUE(tela->RadioButton_Motorista->isChecked());
    // isHidden() tells whether the widget itself was hidden. isVisible() would be of no use here,
    // since it is false for any widget whose window has not been shown.
    EXPECT_FALSE(tela->CheckBox_ForaDeRota->isHidden());
    EXPECT_FALSE(tela->CheckBox_ForaDeRota->isChecked());

    // at "JLM" the route is always compared: the box is checked and hidden
    shell::Config().NomeFantasia = QStringLiteral("JLM");
    // A second screen is needed because the fixture's one was built while the configuration still
    // said "DEMONSTRACAO".
    TForm_EmissaoDeMDFe jlm;
    EXPECT_TRUE(jlm.CheckBox_ForaDeRota->isChecked());
    EXPECT_TRUE(jlm.CheckBox_ForaDeRota->isHidden());
}

// Goes from an empty trip to four CT-e's on one manifest. The steps build on each other: the
// repeated bill 1 is refused because an earlier step put it on the trip, and the final count
// relies on each refusal having added no row.
TEST_F(TelaDeMDFe, aNewTripWithAManifestTakesCTeByKeyAndNumber)
{
    viagemComManifesto();
    ClientDataSet *v = tela->ClientDataSet_Viagem, *m = tela->ClientDataSet_ViagemManifesto, *cte = tela->ClientDataSet_ViagemManifestoCTe;
    EXPECT_EQ(campo(v, "NumeroDaViagem"), "00000001");
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM Viagem")), "AGUARDANDO LIBERACAO");
    EXPECT_EQ(texto(QStringLiteral("SELECT Motorista FROM Viagem")), "101.202.303-01");
    // Joining the columns checks the whole row in one comparison. In standard SQL a NULL in one of
    // them makes the joined text NULL, so a column left unfilled fails the test too.
    EXPECT_EQ(texto(QStringLiteral("SELECT Serie || '|' || Situacao || '|' || CodigoDoErroMDFe || '|' || CidadeDestino || '|' || UfDestino "
                                   "|| '|' || NumeroDaViagem FROM ViagemManifesto")),
              "MDFe|AGUARDANDO IMPRESSAO|000|SANTOS|SP|00000001");
    EXPECT_EQ(campo(m, "Manifesto"), "00000001");

    // by access key (44 characters), then by number at the session's branch and series "UNI"
    inclui(chaveDoCTe(1));
    // SetUp stored this bill as 00000002, so the short number has to be padded before it can
    // match.
    inclui(QStringLiteral("2"));
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(cte->recordCount(), 2);
    EXPECT_EQ(embarque(1), "EM VIAGEM");
    EXPECT_EQ(embarque(2), "EM VIAGEM");
    EXPECT_EQ(tela->Label_TotalDeCtrc->text(), "2");
    // Two bills of 1000 each. The label of the trip shows the same sum as that of the manifest,
    // because the trip has only this manifest.
    EXPECT_EQ(tela->Label_TotalValorDaNota->text(), "2.000,00");
    EXPECT_EQ(tela->Label_ViagemValorDaNota->text(), "2.000,00");
    EXPECT_EQ(texto(QStringLiteral("SELECT Usuario FROM ViagemManifestoConhecimento WHERE Controle='000000000002'")), "MASTER");

    // 43 characters are a number, and fail as one
    sink.clear();
    // One character short of a key. The text is all digits, so it is its length that takes it to
    // the number path.
    inclui(QString(43, u'3'));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Utilize apenas números para este campo!")});
    // the same CT-e twice: it is on a trip now, so the situation refuses it first, naming where it is
    sink.clear();
    inclui(chaveDoCTe(1));
    // The message has three parts: the situation, the trip and manifest that hold the bill, and a
    // line naming the sending screen. That last line belongs to the series MDFe; the next test
    // shows it is left out for a "VIA" manifest.
    EXPECT_EQ(sink.texts(),
              QStringList{QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é EM VIAGEM\n"
                                            "Ele está na Viagem 00000001 da Filial 01, no Manifesto MDFe 01-00000001.\n"
                                            "O MDF-e deste Manifesto é enviado na tela \"Envio de MDF-e (Sefaz)\".")});
    // a bill without boarding row gets one and goes in with no question
    exec("DELETE FROM ConhecimentoAEmbarcar WHERE Controle='000000000003'");
    sink.clear();
    // The row deleted above is back afterwards with the situation "EM VIAGEM", so the same action
    // creates it and boards the bill.
    inclui(chaveDoCTe(3));
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(embarque(3), "EM VIAGEM");
    // off route with the box checked asks; unchecked it does not
    exec("UPDATE ConhecimentoAEmbarcar SET FilialDestino='02' WHERE Controle='000000000004'");
    // The manifest goes to 03 while the bill's boarding row now says 02, which makes it off route.
    tela->CheckBox_ForaDeRota->setChecked(true);
    sink.clear();
    // The answer has to be queued before the action, since the sink gives it while the question is
    // being shown.
    sink.answerNo();
    inclui(chaveDoCTe(4));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("CT-e Fora de Rota. Destino do CT-e é a Filial 02\nInclui este CT-e assim mesmo?")});
    EXPECT_EQ(embarque(4), "AGUARDANDO EMBARQUE");
    tela->CheckBox_ForaDeRota->setChecked(false);
    sink.clear();
    inclui(chaveDoCTe(4));
    EXPECT_TRUE(sink.texts().isEmpty());
    EXPECT_EQ(embarque(4), "EM VIAGEM");
    // Bills 1 to 4, each once: neither the repeated key, the 43 characters nor the "No" to the
    // route question left a row behind.
    EXPECT_EQ(cte->recordCount(), 4);
}

TEST_F(TelaDeMDFe, aBillOnAManifestOfTheManifestEmissionIsRefusedNamingItsTripAndManifest)
{
    viagemComManifesto();
    // bill 2 is on manifest VIA 01-00000005 of trip 00000077, as the manifest emission leaves it
    exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Situacao) VALUES ('01', '00000077', 'AGUARDANDO LIBERACAO')");
    exec("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES ('01', '00000077', 'VIA', "
         "'00000005', '03')");
    // The boarding row points to a manifest by Filial, Serie and Numero only. The trip number in
    // the message has to come from the ViagemManifesto row inserted above.
    exec("UPDATE ConhecimentoAEmbarcar SET Situacao='EM VIAGEM', Filial='01', Serie='VIA', Numero='00000005' "
         "WHERE Controle='000000000002'");
    sink.clear();
    inclui(chaveDoCTe(2));
    EXPECT_EQ(sink.texts(),
              QStringList{QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é EM VIAGEM\n"
                                            "Ele está na Viagem 00000077 da Filial 01, no Manifesto VIA 01-00000005.")});
    // The refusal changes neither side: the manifest on the screen stays empty and the boarding
    // row keeps pointing to the manifest that holds the bill.
    EXPECT_EQ(tela->ClientDataSet_ViagemManifestoCTe->recordCount(), 0);
    EXPECT_EQ(texto(QStringLiteral("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle='000000000002'")), "00000005");
    // by number the same
    sink.clear();
    inclui(QStringLiteral("2"));
    // An ASSERT, because first() on an empty list would be undefined.
    ASSERT_EQ(sink.texts().size(), 1);
    EXPECT_TRUE(sink.texts().first().endsWith(QString::fromUtf8("Viagem 00000077 da Filial 01, no Manifesto VIA 01-00000005.")))
        << sink.texts().first().toStdString();
}

// Runs each status code through the same three actions on one manifest, and restores its bills at
// the end of each round, so that each code starts from bill 1 alone.
TEST_F(TelaDeMDFe, statusGuardsOfAddingRemovingAndCancellingBeforeSending)
{
    viagemComManifesto();
    inclui(chaveDoCTe(1));
    ASSERT_EQ(tela->ClientDataSet_ViagemManifestoCTe->recordCount(), 1);
    // The three flags say whether a manifest with this code still accepts a new CT-e, gives one
    // up, and can be cancelled before sending.
    struct Caso {
        const char *codigo;
        bool inclui, retira, cancela;
    };
    // "997" is the code that cancelling writes. Its row differs from the others: nothing more can
    // be added and it cannot be cancelled again, but its bills can still be taken off.
    const Caso casos[] = {{"000", true, true, true},    {"100", false, false, false}, {"101", false, false, false},
                          {"104", false, false, false}, {"105", false, false, false}, {"135", false, false, false},
                          {"215", true, true, true},    {"997", false, true, false}};
    for (const Caso &k : casos) {
        // Emptied each round, so that the history counts below belong to this code alone.
        exec("DELETE FROM ConhecimentoHistoricoNova");
        // No WHERE is needed with a single manifest. The update goes past the screen, so the
        // manifest is reloaded before the guards are tried.
        c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe=:C"), {pm("C", QLatin1String(k.codigo))});
        tela->RecarregaManifesto(QStringLiteral("00000001"));
        ClientDataSet *cte = tela->ClientDataSet_ViagemManifestoCTe;
        const int antes = cte->recordCount();
        // adding
        sink.clear();
        // An earlier round may have put bill 2 on the manifest. Freeing it here leaves the status
        // code as the one reason for a refusal.
        exec("UPDATE ConhecimentoAEmbarcar SET Situacao='AGUARDANDO EMBARQUE', Filial=NULL, Serie=NULL, Numero=NULL "
             "WHERE Controle='000000000002'");
        inclui(chaveDoCTe(2));
        // From one bill, "000" goes to two, while "100" stays at one and gives the reason.
        EXPECT_EQ(cte->recordCount(), antes + (k.inclui ? 1 : 0)) << k.codigo;
        if (!k.inclui)
            EXPECT_TRUE(sink.texts().value(0).startsWith(QString::fromUtf8("Não é mais possível Incluir CT-e neste Manifesto! Motivo...")))
                << k.codigo << sink.texts().join(u'|').toStdString();
        // removing: "No" first changes nothing, then "Yes"
        sink.clear();
        sink.answerNo();
        tela->RetiraCTe();
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova")), 0) << k.codigo;
        // Counted after the "No". With "000" the grid goes from two bills to one; with "997",
        // where the adding was refused, it goes from one to none.
        const int naGrade = cte->recordCount();
        sink.answerYes();
        tela->RetiraCTe();
        EXPECT_EQ(cte->recordCount(), naGrade - (k.retira ? 1 : 0)) << k.codigo;
        if (k.retira)
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Historico LIKE 'CT-e foi Excluido na "
                                           "Viagem%'")),
                      1)
                << k.codigo;
        // cancelling before sending: "Não" leaves it, "Sim" writes "997" with its history
        sink.clear();
        sink.answerNo();
        tela->CancelaManifesto();
        EXPECT_EQ(texto(QStringLiteral("SELECT CodigoDoErroMDFe FROM ViagemManifesto")), QLatin1String(k.codigo)) << k.codigo;
        sink.answerYes();
        tela->CancelaManifesto();
        // For "997" the code reads the same before and after, so the refusal is proved by the
        // message checked in the other branch.
        EXPECT_EQ(texto(QStringLiteral("SELECT CodigoDoErroMDFe FROM ViagemManifesto")), QLatin1String(k.cancela ? "997" : k.codigo))
            << k.codigo << sink.texts().join(u'|').toStdString();
        if (k.cancela) {
            EXPECT_EQ(texto(QStringLiteral("SELECT DescricaoDoErro FROM ViagemManifesto")),
                      QStringLiteral("Manifesto Cancelado antes do Envio para o SEFAZ"));
            // the reloaded trip shows the new status text
            EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "DescricaoDoErro"), "Manifesto Cancelado antes do Envio para o SEFAZ");
        } else {
            // Takes the last message because CancelaManifesto ran twice in this round and both
            // runs may have written to the sink.
            EXPECT_TRUE(sink.texts().last().startsWith(QString::fromUtf8("Manifesto não pode mais ser Excluído! Motivo...")))
                << k.codigo;
        }
        // the bills of the table's next case start again on the manifest
        exec("DELETE FROM ViagemManifestoConhecimento WHERE Controle<>'000000000001'");
        // Bill 1 may be the one that was removed, and after "997" the manifest is empty. The row
        // is then put back straight into the table, with the keys of the trip and manifest, and
        // the next round's reload picks it up.
        if (conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento")) == 0)
            exec("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle, "
                 "ValorDaNota) VALUES ('01', '00000001', 'MDFe', '00000001', '01', '000000000001', 1000)");
    }
}

TEST_F(TelaDeMDFe, showingTheDocumentsFollowsTheStatus)
{
    viagemComManifesto();
    inclui(chaveDoCTe(1));
    exec("UPDATE ViagemManifesto SET XML_MDFe='<mdfeProc><MDFe>um</MDFe></mdfeProc>'");
    exec("UPDATE Conhecimento SET XML_CTe='<cteProc>original</cteProc>', XMLFisco='<cteProc>fisco</cteProc>' "
         "WHERE Controle='000000000001'");
    // respostas are queued before the document is opened, mostrados is how many documents reach
    // the preview, and pergunta says whether the question about a cancelled MDF-e must appear.
    struct Caso {
        const char *codigo;
        QList<ui::MessageResult> respostas;
        int mostrados;
        bool pergunta;
    };
    // A manifest not yet sent shows nothing, even though XML is stored. The last case has to be
    // one that shows a document, because damdfes.first() is read after the loop.
    const Caso casos[] = {{"000", {}, 0, false},
                          {"100", {}, 1, false},
                          {"135", {}, 1, false},
                          {"101", {ui::MessageResult::No}, 0, true},
                          {"101", {ui::MessageResult::Yes}, 1, true}};
    for (const Caso &k : casos) {
        c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe=:C"), {pm("C", QLatin1String(k.codigo))});
        tela->RecarregaManifesto(QStringLiteral("00000001"));
        // Both lists are emptied each round; otherwise a document or question from the round
        // before would count for this one.
        damdfes.clear();
        sink.clear();
        for (auto r : k.respostas)
            sink.answer(r);
        tela->VisualizarMDFe();
        EXPECT_EQ(damdfes.size(), k.mostrados) << k.codigo;
        EXPECT_EQ(sink.texts().contains(QStringLiteral("Este MDF-e esta Cancelado, deseja Visualizar mesmo assim?")), k.pergunta)
            << k.codigo;
    }
    // the memo shows the stored XML one tag per line
    EXPECT_TRUE(tela->Memo_XMLMDFe->toPlainText().contains(u'\n'));
    EXPECT_TRUE(damdfes.first().contains(QLatin1String("<MDFe>")));

    // the CT-e: its own XML, or the tax authority's copy when the CT-e was changed
    tela->CarregaXMLDoCTe();
    tela->VisualizarCTe();
    exec("UPDATE Conhecimento SET CTEAlterado='SIM' WHERE Controle='000000000001'");
    // The choice between the two XMLs is tested through a reload: CTEAlterado was changed in the
    // table, so the CT-e is loaded again before it is shown.
    tela->CarregaXMLDoCTe();
    tela->VisualizarCTe();
    // An ASSERT, since the two entries are read by index; the first comes from before the change
    // and the second from after it.
    ASSERT_EQ(dactes.size(), 2);
    EXPECT_TRUE(dactes[0].contains(QLatin1String("original")));
    EXPECT_TRUE(dactes[1].contains(QLatin1String("fisco")));
}

TEST_F(TelaDeMDFe, searchByEachKind)
{
    viagemComManifesto();
    // Gives the only manifest a 44-digit key, which the last row of the table searches for.
    exec("UPDATE ViagemManifesto SET DAMDFE='35260611222333000162580010000000011000000010'");
    tela->PageControl_MDFe->setCurrentIndex(0);
    // The pointer to member lets the table name a radio button without having a screen at hand;
    // the loop applies it with ->*. periodo says whether the dates and period options are open for
    // that kind.
    struct Caso {
        QRadioButton *TForm_EmissaoDeMDFe::*tipo;
        const char *texto;
        int linhas;
        bool periodo;
    };
    // The first row shows that case and accents do not count. Trip and manifest numbers, like the
    // key, name a document directly, so their searches ignore the period and its controls are
    // disabled.
    const Caso casos[] = {{&TForm_EmissaoDeMDFe::RadioButton_Motorista, "joao da conceicao", 1, true},
                          {&TForm_EmissaoDeMDFe::RadioButton_Motorista, "PEDRO SEM VIAGEM", 0, true},
                          {&TForm_EmissaoDeMDFe::RadioButton_Placa, "MDF-1001", 1, true},
                          {&TForm_EmissaoDeMDFe::RadioButton_Viagem, "1", 1, false},
                          {&TForm_EmissaoDeMDFe::RadioButton_Manifesto, "1", 1, false},
                          {&TForm_EmissaoDeMDFe::RadioButton_Manifesto, "2", 0, false},
                          {&TForm_EmissaoDeMDFe::RadioButton_ChaveDamdfe, "35260611222333000162580010000000011000000010", 1, false}};
    for (const Caso &k : casos) {
        (tela->*k.tipo)->setChecked(true);
        tela->TipoDePesquisaChange();
        EXPECT_EQ(tela->RzDateTimeEdit_Inicio->isEnabled(), k.periodo) << k.texto;
        EXPECT_EQ(tela->OpcoesDePeriodo.first()->isEnabled(), k.periodo) << k.texto;
        tela->RzMaskEdit_Dados->setText(QLatin1String(k.texto));
        sink.clear();
        tela->Pesquisar();
        EXPECT_EQ(tela->ClientDataSet_Viagem->recordCount(), k.linhas) << k.texto;
        // The message has to appear exactly when no row was found, so a needless message fails the
        // test as much as a missing one.
        EXPECT_EQ(sink.texts().contains(QString::fromUtf8("Nenhum documento foi encontrado para os dados informado na pesquisa!")),
                  k.linhas == 0)
            << k.texto;
    }
    // the numbers were padded as typed
    EXPECT_EQ(tela->RzMaskEdit_Dados->text(), "35260611222333000162580010000000011000000010");
    tela->RadioButton_Viagem->setChecked(true);
    tela->TipoDePesquisaChange();
    tela->RzMaskEdit_Dados->setText(QStringLiteral("1"));
    tela->Pesquisar();
    // The edit itself is rewritten by the search: the typed "1" becomes the eight-digit number
    // that is stored.
    EXPECT_EQ(tela->RzMaskEdit_Dados->text(), "00000001");
    // a trip outside the period is not found by driver
    tela->RadioButton_Motorista->setChecked(true);
    tela->TipoDePesquisaChange();
    tela->RzDateTimeEdit_Inicio->setDate(QDate(2026, 1, 1));
    tela->RzDateTimeEdit_Fim->setDate(QDate(2026, 1, 31));
    // Six characters, just above the length that asks first, so no question gets in the way: the
    // trip of 15 June is missed because the period is January.
    tela->RzMaskEdit_Dados->setText(QStringLiteral("CONCEI"));
    tela->Pesquisar();
    EXPECT_EQ(tela->ClientDataSet_Viagem->recordCount(), 0);
    // the driver's name: empty refused, five characters or fewer ask first
    tela->RzMaskEdit_Dados->setText(QString());
    sink.clear();
    tela->Pesquisar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Você precisa digitar o nome do motorista para a pesquisa!")});
    // The period covers the trip again, so from here on only the name and the answer decide.
    tela->RzDateTimeEdit_Inicio->setDate(QDate(2026, 6, 1));
    tela->RzDateTimeEdit_Fim->setDate(QDate(2026, 6, 30));
    tela->RzMaskEdit_Dados->setText(QStringLiteral("JOAO"));
    sink.clear();
    sink.answerNo();
    tela->Pesquisar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("É recomendado digitar acima de 5 (Cinco) caracateres para esta pesquisa...\r"
                                                          "Deseja continuar assim mesmo?")});
    EXPECT_EQ(tela->ClientDataSet_Viagem->recordCount(), 0);
    sink.answerYes();
    // The same text and period as after the "No", which brought no trip; the "Yes" lets the search
    // run and finds it.
    tela->Pesquisar();
    EXPECT_EQ(tela->ClientDataSet_Viagem->recordCount(), 1);
    // the status text of "000" comes from the MDF-e texts
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "DescricaoDoErro"), "Aguardando Envio para o SEFAZ");
    // a trip number that is not one
    tela->RadioButton_Viagem->setChecked(true);
    tela->TipoDePesquisaChange();
    tela->RzMaskEdit_Dados->setText(QStringLiteral("1A"));
    sink.clear();
    tela->Pesquisar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Digite apenas número para este campo!")});
}

TEST_F(TelaDeMDFe, weightCorrectionIsReportedEitherWay)
{
    viagemComManifesto();
    inclui(chaveDoCTe(1));
    // The weights are typed with the decimal comma: "15,500" has to be stored as 15.5, not as
    // fifteen thousand five hundred.
    tela->Edit_Peso->setText(QStringLiteral("15,500"));
    tela->Edit_PesoCubado->setText(QStringLiteral("16,000"));
    sink.clear();
    tela->AlterarPeso();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Peso alterado com sucesso!")});
    EXPECT_EQ(texto(QStringLiteral("SELECT Peso FROM Conhecimento WHERE Controle='000000000001'")).toDouble(), 15.5);
    // The rows are deleted behind the screen's back. The grid still holds the bill, so the second
    // correction is tried and finds nothing to change in the table.
    exec("DELETE FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'");
    exec("DELETE FROM ViagemManifestoConhecimento");
    exec("DELETE FROM Conhecimento WHERE Controle='000000000001'");
    sink.clear();
    tela->AlterarPeso();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Conhecimento não Encontrado")});
}

// The DAMDFE of a stored authorised MDF-e laid out by the component, as the user previews it.
TEST_F(TelaDeMDFe, anAuthorisedMDFeIsLaidOutWithItsKeyAndVehicle)
{
    // Declared first, so it is destroyed last, after the screen and the document that follow it.
    test::TemporaryHome casa;
    // The trip is made through the fixture's screen, which has its preview replaced. This one gets
    // it from the database by RecarregaManifesto.
    TForm_EmissaoDeMDFe propria;   // with the component's own preview
    viagemComManifesto();
    fiscal::test::MDFeDeTeste documento;
    documento.ctes = 2;
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='100', XML_MDFe=:X"), {pm("X", documento.autorizado())});
    propria.RecarregaManifesto(QStringLiteral("00000001"));
    print::PageDocument visto;
    // The hook writes to a local variable, so the previous hook is put back right after the
    // preview and before the first ASSERT, which could leave the test early.
    auto antes = print::setPagePreviewHook([&visto](const print::PageDocument &d) { visto = d; });
    sink.clear();
    propria.VisualizarMDFe();
    print::setPagePreviewHook(antes);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    ASSERT_EQ(visto.pages.size(), 1);
    const QString textos = visto.pages.first().texts().join(u'\n');
    for (const QString &esperado : {fiscal::test::kProtocoloMDFeDeTeste, QStringLiteral("ABC1234"), QStringLiteral("XYZ9876"),
                                    QStringLiteral("JOSE DA SILVA"), fiscal::test::MDFeDeTeste::chaveCTe(2)})
        EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString() << "\n" << textos.toStdString();
}

} // namespace

// The destination chosen in its list before "+" or after it: either way one manifest to 03 is
// stored with the trip's keys, and no row is left half made.
TEST_F(TelaDeMDFe, theManifestTakesItsDestinationInEitherOrder)
{
    // Both orders must end in the same stored row, so each round starts from empty tables and a
    // new screen.
    for (const bool destinoPrimeiro : {true, false}) {
        SCOPED_TRACE(destinoPrimeiro ? "destination first" : "plus first");
        exec("DELETE FROM ViagemManifesto");
        exec("DELETE FROM Viagem");
        delete tela;
        tela = new TForm_EmissaoDeMDFe;
        sink.messages.clear();
        tela->Novo();
        tela->ClientDataSet_Viagem->fieldByName(QStringLiteral("Placa"))->setValue(QStringLiteral("MDF-1001"));
        tela->PlacaExit();
        tela->Confirmar();
        ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem")), 1) << sink.texts().join(u'|').toStdString();
        // setCurrentIndex() alone does not emit activated(), which Qt reserves for a choice by the
        // user, so the lambda emits it. Inside it, c is the combo box and hides the fixture's
        // connection of that name.
        const auto escolhe03 = [this] {
            ui::DBLookupComboBox *c = tela->DBLookupComboBox_FilialDestino;
            const int i = c->findData(QStringLiteral("03"));
            ASSERT_GE(i, 0);
            c->setCurrentIndex(i);
            emit c->activated(i);
        };
        if (destinoPrimeiro) {
            // Here the destination is picked while there is no manifest row to take it, so the
            // screen has to carry the choice over to the row that "+" creates.
            escolhe03();
            tela->NovoManifesto();
        } else {
            tela->NovoManifesto();
            escolhe03();
        }
        EXPECT_EQ(sink.texts(), QStringList{});
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto WHERE FilialDestino='03' AND Filial='01' "
                                       "AND CidadeDestino='SANTOS'")), 1);
        // Counted without conditions, so an extra row lacking its destination or keys would show
        // up here.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto")), 1);
        EXPECT_FALSE(tela->ClientDataSet_ViagemManifesto->isEditing());
    }
}

// The CT-e grid shows each number once, through its own picture and the Brazilian separators:
// weights with three decimals, money grouped by thousands with two.
TEST_F(TelaDeMDFe, theCTeGridShowsWeightAndMoneyWithTheDecimalComma)
{
    // The raw values of one bill and the texts expected for them in the grid.
    struct Caso {
        double peso, valor, frete;
        const char *pesoVisto, *valorVisto, *freteVisto;
    };
    // The values probe the rounding: 1234.5678 becomes "1234,568" with no thousands separator,
    // 1234567.891 becomes "1.234.567,89", and 999.995 rounds up into the next thousand as
    // "1.000,00". Zero is shown as "0,000" and not left blank.
    const Caso casos[] = {{120.5, 3500.0, 210.75, "120,500", "3.500,00", "210,75"},
                          {1234.5678, 1234567.891, 0.5, "1234,568", "1.234.567,89", "0,50"},
                          {0.0, 999.995, 1000.0, "0,000", "1.000,00", "1.000,00"}};
    int i = 0;
    for (const Caso &k : casos) {
        ++i;
        // Case i goes to bill i, before the bills are added, so the manifest takes these values
        // in.
        c->exec(QStringLiteral("UPDATE CONHECIMENTO SET Peso = :P, ValorDaNota = :V, FreteTotal = :F WHERE Controle = :C"),
                {pm("P", k.peso), pm("V", k.valor), pm("F", k.frete), pm("C", QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')))});
    }
    viagemComManifesto();
    for (int n = 1; n <= 3; ++n)
        inclui(QString::number(n));
    ASSERT_EQ(tela->ClientDataSet_ViagemManifestoCTe->recordCount(), 3) << sink.texts().join(u'|').toStdString();
    QAbstractItemModel *m = tela->DBGrid_CTe->model();
    // Finds a column by its title, so the order of the columns does not matter. A missing title
    // gives -1, which the check of the smallest index catches for all four at once.
    auto coluna = [m](const QString &titulo) {
        for (int col = 0; col < m->columnCount(); ++col)
            if (m->headerData(col, Qt::Horizontal).toString() == titulo)
                return col;
        return -1;
    };
    const int peso = coluna(QStringLiteral("Peso")), valor = coluna(QStringLiteral("Valor NF")), frete = coluna(QStringLiteral("Frete")),
              numero = coluna(QStringLiteral("CT-e"));
    ASSERT_GE(std::min({peso, valor, frete, numero}), 0);
    for (int row = 0; row < m->rowCount(); ++row) {
        // The grid's order is not assumed: the number in the row picks its case, so "00000002"
        // gives 2 and casos[1]. Text that is no number gives 0, which the next check stops before
        // it is used as an index.
        const int n = m->index(row, numero).data().toString().trimmed().toInt();
        ASSERT_TRUE(n >= 1 && n <= 3);
        const Caso &k = casos[n - 1];
        EXPECT_EQ(m->index(row, peso).data().toString(), QLatin1String(k.pesoVisto)) << n;
        EXPECT_EQ(m->index(row, valor).data().toString(), QLatin1String(k.valorVisto)) << n;
        EXPECT_EQ(m->index(row, frete).data().toString(), QLatin1String(k.freteVisto)) << n;
    }
    // the manifest's totals beside the grid, through the same formatter and pictures
    EXPECT_EQ(tela->Label_TotalPeso->text(), QStringLiteral("1.355,068"));
    // 3500 + 1234567.891 + 999.995 is 1239067.886, shown as "1.239.067,89". The total weight above
    // is 120.5 + 1234.5678 = 1355.0678 and, unlike the weights in the grid, is grouped by
    // thousands.
    EXPECT_EQ(tela->Label_TotalValorDaNota->text(), QStringLiteral("1.239.067,89"));
    EXPECT_EQ(tela->Label_TotalFreteTotal->text(), QStringLiteral("1.211,25"));
}
