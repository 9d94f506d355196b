// The manifest screens of billing offscreen against the in-process server on SQLite or
// PostgreSQL: the generation screen's manifest mode (search, a manifest left out, a bill on two
// manifests, the invoices generated), its manifest window with its prints, and the printing
// screen's searches, refusals and prints of every listed manifest.
#include "appserver/db/Database.h"
#include "billing/FaturamentoManifesto.h"
#include "billing/GerarFatura.h"
#include "billing/ManifestoDeViagemFaturamento.h"
#include "manifests/PesquisaDeManifestos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace cv;
using data::FieldType;
using data::Param;

namespace {

// Um sorts before Dois, and the invoice query in the generation test orders by Cnpj, so its first
// row is the payer Um and its second the payer Dois.
constexpr auto Um = "51.111.111/0001-01";
constexpr auto Dois = "52.222.222/0001-02";
// Fixed time for the server clock, the default trip and every manifest. The bills of
// conhecimento() are dated from 11 to 15 December 2026, so they all come before it.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));

// Leaves the parameter's type to the QVariant. Date values are built as a Param with an explicit
// FieldType::DateTime instead.
Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// Each test calls inicia() first, because it creates the server and the connection that every
// other helper uses. Rows are then inserted straight through db, a screen is opened, and its
// handlers are called as a user's actions would call them. What the screens say ends up in
// mensagens and what they print in impressos.
class TelasDoManifesto : public ::testing::Test {
protected:
    // Only the engine check runs here; the rest waits for inicia(), since the login and level
    // differ from test to test.
    void SetUp() override { CV_REQUIRE_ENGINE(); }
    void inicia(const char *login = "MASTER", const char *nivel = "9")
    {
        // The user has to be in the options before the ServerFixture is built from them. The same
        // login, level and branch go into shell::Config below, so the server and the screens agree
        // on who is working.
        banco.opcoes.user = appserver::UserIdentity{QLatin1String(login), QLatin1String(nivel), QStringLiteral("01")};
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(Agora);
        db = f->connection();
        // A reference to the shared configuration, so these values outlive the test; each inicia()
        // sets them again for its own user.
        shell::TConfig &c = shell::Config();
        c.Login = QLatin1String(login);
        c.Nivel = QLatin1String(nivel);
        c.Filial = QStringLiteral("01");
        c.NomeFantasia.clear();
        c.RazaoSocial = QStringLiteral("TRANSPORTADORA DE TESTE");
        // Any login other than MASTER gets a profile row naming Form_GerarFatura in branch 01,
        // which the tests run as JOAO start from.
        if (QLatin1String(login) != QLatin1String("MASTER"))
            db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '0402', "
                                    "'0400', 'Form_GerarFatura')"));
        // Starts from empty tables, going from the links to the manifests and then the trips. The
        // tests compare exact lists and counts, such as the two rows left in CONHECIMENTOAFATURAR
        // after invoicing, so rows already in the database would upset them.
        for (const char *t : {"ViagemManifestoConhecimento", "VIAGEMMANIFESTO", "VIAGEM", "CONHECIMENTOAFATURAR"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        for (const auto &[cnpj, nome] : {std::pair{Um, "AAA PAGADOR UM"}, std::pair{Dois, "BBB PAGADOR DOIS"}})
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf, Prazo, Condicao, FaturamentoGrupo) values (:C, :N, "
                                    "'SAO PAULO', 'SP', 30, '001', '001')"),
                     {p("C", QLatin1String(cnpj)), p("N", QLatin1String(nome))});
        // The trip that manifesto() uses by default and that conhecimento() writes into every link
        // row.
        viagem("00000700", Agora);
        // Collects each printed document instead of sending it out, and returns true to report
        // success. The previous hook is kept, as it has to be put back before this fixture,
        // captured by pointer, goes away.
        saidaAnterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
        // Accepts the print setup without changing it, so the settings the tests inspect are the
        // ones the screen chose.
        setupAnterior = print::setTextSetupHook([](print::TextSettings &) { return true; });
    }
    void TearDown() override
    {
        // Without a server inicia() did not run, the saved hooks are empty, and restoring them
        // would replace the hooks in force with nothing.
        if (f) {
            print::setTextOutputHook(saidaAnterior);
            print::setTextSetupHook(setupAnterior);
        }
        // The screens hold brokers that belong to the server, so they go first, then the
        // connection handle, and the server last. A test that opened one screen leaves the other
        // pointer null, and deleting null does nothing.
        delete gerar.data();
        delete impressao.data();
        db = {};
        f.reset();
    }
    // The same moment is stored as issue and as departure, so a search by either date finds the
    // trip on the same day.
    void viagem(const char *numero, const QDateTime &emissao)
    {
        db->exec(QStringLiteral("Insert into VIAGEM (Filial, NumeroDaViagem, Placa, Emissao, DataSaida) values ('01', :V, 'TST0700', :E, :E)"),
                 {p("V", QLatin1String(numero)), Param{QStringLiteral("E"), emissao, FieldType::DateTime}});
    }
    // The manifest's own issue date is Agora whatever the trip's date is. A manifest on a trip of
    // another day therefore shows which of the two dates a search goes by.
    void manifesto(const char *numero, const char *situacao, const char *destino = "02", const char *viagem = "00000700")
    {
        db->exec(QStringLiteral("Insert into VIAGEMMANIFESTO (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao, Emissao) "
                                "values ('01', :V, 'UNI', :M, :D, :S, :E)"),
                 {p("V", QLatin1String(viagem)), p("M", QLatin1String(numero)), p("D", QLatin1String(destino)),
                  p("S", QLatin1String(situacao)), Param{QStringLiteral("E"), Agora, FieldType::DateTime}});
    }
    // Twelve digits padded with zeros: controle(1) is "000000008201". Equal widths make the text
    // order the same as the order of n.
    static QString controle(int n) { return QStringLiteral("%1").arg(8200 + n, 12, 10, QLatin1Char('0')); }
    // One number n gives the control, the bill number and the issue day: n = 3 yields 8203 and 13
    // December. Keep n at 21 or below, or the day runs past the end of the month. The payer is
    // also sender and recipient, so the bill belongs to that client whichever role is looked at.
    void conhecimento(int n, const char *pagador, std::initializer_list<const char *> manifestos, double frete = 100)
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Empresa, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', "
                                "'01', '02', 'UNI', :N, :E, :P, :P, :P, 'CIF', :V, 'DOCUMENTO IMPRESSO')"),
                 {p("C", controle(n)), p("N", QStringLiteral("%1").arg(8200 + n, 8, 10, QLatin1Char('0'))),
                  Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10 + n), QTime(9, 0)), FieldType::DateTime},
                  p("P", QLatin1String(pagador)), p("V", frete)});
        // This row is what puts the bill among those waiting to be invoiced; generating the
        // invoice takes it away again.
        db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"),
                 {p("C", controle(n))});
        // One link for each manifest given, so a bill listed with two manifests has two rows here
        // and could come up twice in a join. The trip is fixed at 00000700; a manifest created on
        // another trip cannot be linked through this helper.
        for (const char *m : manifestos)
            db->exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                                    "Controle) values ('01', '00000700', 'UNI', :M, '01', :C)"),
                     {p("M", QLatin1String(m)), p("C", controle(n))});
    }
    billing::TForm_GerarFatura *abreGeracao()
    {
        gerar = new billing::TForm_GerarFatura(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        // Shown before the mode changes, because isVisible() is false for every child of a window
        // that is not shown.
        gerar->show();
        // The mode is found by its text rather than by position, so it still works if the entries
        // are reordered.
        gerar->ComboBox_FaturarPor->setCurrentIndex(gerar->ComboBox_FaturarPor->findText(QStringLiteral("Faturamento por Manifesto")));
        return gerar;
    }
    void pesquisa(const char *de = "1", const char *ate = "99")
    {
        gerar->Edit_ManifestoInicio->setText(QLatin1String(de));
        // Setting the text in code moves no focus, so the exit handler is called by hand. It pads
        // the number and also copies it to the end field, which is why the end number has to be
        // set after it and not before.
        gerar->Edit_ManifestoInicioExit();
        gerar->Edit_ManifestoFim->setText(QLatin1String(ate));
        gerar->PesquisaManifesto();
    }
    // The bills listed under every payer.
    QStringList listados()
    {
        QStringList out;
        data::ClientDataSet *k = gerar->ClientDataSet_ConhecimentoAFaturar;
        // The list is closed until a selection is made and again after the choice of manifests
        // changes; it then counts as empty.
        if (!k->active())
            return out;
        // The list is normally filtered to the current payer. The filter is lifted to read all
        // rows, and AplicaFiltro() then puts it back so that the screen carries on as before.
        k->setFiltered(false);
        for (int i = 0; i < k->recordCount(); ++i)
            out << k->valueAt(i, k->fieldByName(QStringLiteral("Controle"))).toString().trimmed();
        gerar->AplicaFiltro();
        // Sorted so that the comparisons do not depend on the order in which the server returns
        // the bills.
        out.sort();
        return out;
    }
    billing::TForm_ManifestoDeViagemFaturamento *abreImpressao()
    {
        impressao = new billing::TForm_ManifestoDeViagemFaturamento(&f->broker(remote::identity::Licenca),
                                                                     &f->broker(remote::identity::Licenca));
        impressao->show();
        return impressao;
    }
    // The numbers are typed short, "11" for 00000011, and no exit handler is called by hand before
    // the search.
    void porNumero(const char *de, const char *ate)
    {
        impressao->ComboBox_PesquisarPor->setCurrentIndex(0);
        impressao->Edit_ManifestoInicial->setText(QLatin1String(de));
        impressao->Edit_ManifestoFinal->setText(QLatin1String(ate));
        impressao->Pesquisar();
    }
    // Also makes the manifest the current record, which is the one Imprimir() works on. False
    // means it is not in the list.
    bool vaiAoManifesto(const char *numero)
    {
        return impressao->ClientDataSet_ViagemManifesto->locate(QStringLiteral("Manifesto"), QLatin1String(numero));
    }
    // The manifest each printed report is of, from its title.
    QStringList manifestosImpressos()
    {
        QStringList out;
        for (const print::TextDocument &d : impressos)
            out << d.settings.title.right(8);
        return out;
    }

    // Declared before the server so that it is destroyed after it: members go in reverse order of
    // declaration.
    test::BancoDoTeste banco{"cvtman_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    // QPointer turns null if the screen is destroyed earlier by other means, so TearDown() cannot
    // delete it twice.
    QPointer<billing::TForm_GerarFatura> gerar;
    QPointer<billing::TForm_ManifestoDeViagemFaturamento> impressao;
    QList<print::TextDocument> impressos;
    print::TextOutputHook saidaAnterior;
    print::TextSetupHook setupAnterior;
};

TEST_F(TelasDoManifesto, TheManifestModeHidesTheDatesAndPadsTheNumbers)
{
    inicia();
    abreGeracao();
    EXPECT_TRUE(gerar->TabSheet_Manifesto->isVisible());
    EXPECT_FALSE(gerar->DateEdit_FaturarAte->isVisible());
    EXPECT_FALSE(gerar->CheckBox_UsarData->isVisible());
    EXPECT_FALSE(gerar->CheckBox_CtrcEntregue->isVisible());
    EXPECT_EQ(gerar->ComboBox_FilialManifesto->currentText(), "TODAS");
    EXPECT_TRUE(gerar->ComboBox_FilialManifesto->isEnabled());
    EXPECT_EQ(gerar->ComboBox_CondicaoManifesto->currentText(), "TODAS");
    gerar->Edit_ManifestoInicio->setText(QStringLiteral("12"));
    gerar->Edit_ManifestoInicioExit();
    // Leaving the start field pads it to eight digits and fills the end field with the same
    // number, giving a search for a single manifest.
    EXPECT_EQ(gerar->Edit_ManifestoInicio->text(), "00000012");
    EXPECT_EQ(gerar->Edit_ManifestoFim->text(), "00000012");
    gerar->Edit_ManifestoFim->setText(QStringLiteral("1A"));
    gerar->Edit_ManifestoFimExit();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Utilize Apenas Números para este Campo!")});
    // back in another mode the dates show again
    gerar->ComboBox_FaturarPor->setCurrentIndex(0);
    EXPECT_TRUE(gerar->DateEdit_FaturarAte->isVisible());
    EXPECT_TRUE(gerar->CheckBox_CtrcEntregue->isVisible());
}

TEST_F(TelasDoManifesto, ABranchUserHasTheOwnBranchFixedAsDestination)
{
    inicia("JOAO", "3");
    abreGeracao();
    EXPECT_TRUE(gerar->ComboBox_FilialManifesto->currentText().startsWith(QStringLiteral("01-")));
    EXPECT_FALSE(gerar->ComboBox_FilialManifesto->isEnabled());
    // The two manifests differ only in number and destination, and both are released with a bill
    // waiting, so the destination alone decides which one is found.
    manifesto("00000001", "MANIFESTO LIBERADO", "01");
    manifesto("00000002", "MANIFESTO LIBERADO", "02");
    conhecimento(1, Um, {"00000001"});
    conhecimento(2, Um, {"00000002"});
    pesquisa();
    ASSERT_EQ(gerar->ClientDataSet_FaturamentoManifesto->recordCount(), 1);
    EXPECT_EQ(gerar->ClientDataSet_FaturamentoManifesto->fieldByName(QStringLiteral("Manifesto"))->asString(), "00000001");
}

// Follows one batch from the search to the stored invoices. Five bills on four manifests narrow
// down to three invoiced: bill 5 drops out because its manifest is not released, and bill 4 when
// its manifest is left out.
TEST_F(TelasDoManifesto, ChosenManifestsListEachBillOnceAndGenerateOneInvoicePerPayer)
{
    inicia();
    manifesto("00000001", "MANIFESTO LIBERADO");
    manifesto("00000002", "MANIFESTO RECEBIDO");
    manifesto("00000003", "MANIFESTO LIBERADO");
    manifesto("00000004", "AGUARDANDO LIBERACAO");
    conhecimento(1, Um, {"00000001"}, 100);
    conhecimento(2, Um, {"00000002"}, 200);
    conhecimento(3, Dois, {"00000001", "00000002"}, 300);   // on two chosen manifests
    conhecimento(4, Dois, {"00000003"}, 400);               // its manifest left out
    conhecimento(5, Dois, {"00000004"}, 500);               // not released
    abreGeracao();
    // nothing found yet: the selection has no manifest
    gerar->Selecionar();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Não há Nenhum Manifesto para ser Faturado...")});
    mensagens.clear();
    pesquisa();
    // Released and received manifests are both found; 00000004, still awaiting release, is not.
    ASSERT_EQ(gerar->ClientDataSet_FaturamentoManifesto->recordCount(), 3) << mensagens.texts().join(u'|').toStdString();
    gerar->Selecionar();
    ASSERT_EQ(gerar->ClientDataSet_ClienteAFaturar->recordCount(), 2);
    // Bill 3 has two link rows here but is listed once.
    EXPECT_EQ(listados(), (QStringList{controle(1), controle(2), controle(3), controle(4)}));
    // leaving the third manifest out closes the lists; selected again its bill is gone
    ASSERT_TRUE(gerar->ClientDataSet_FaturamentoManifesto->locate(QStringLiteral("Manifesto"), QStringLiteral("00000003")));
    // Acts on the current manifest, so the locate above has to succeed first.
    gerar->MudaSituacaoDoManifesto(QStringLiteral("NAO"));
    EXPECT_FALSE(gerar->ClientDataSet_ClienteAFaturar->active());
    gerar->Selecionar();
    EXPECT_EQ(listados(), (QStringList{controle(1), controle(2), controle(3)}));
    // 100 + 200 + 300: bill 3 is counted once in the total too, although both its manifests are
    // chosen.
    EXPECT_EQ(gerar->dxBarEdit_TotalFaturamento->text(), "600,00");
    mensagens.clear();
    // Generating asks for confirmation, and the answer has to be lined up before the call.
    mensagens.answerYes();
    gerar->GerarFatura();
    // The highest batch number is the one just generated; the query below looks only at its
    // invoices.
    const QString lote = db->scalar(QStringLiteral("Select Max(NumeroDoLote) from FATURAMENTOLOTE")).toString().trimmed();
    const data::DataPacket faturas =
        db->query(QStringLiteral("Select CR.Cnpj, Count(CRC.Controle) from CONTARECEBER CR join CONTARECEBERCONHECIMENTO CRC on "
                                 "(CRC.Empresa=CR.Empresa and CRC.Fatura=CR.Fatura and CRC.SerieDaFatura=CR.SerieDaFatura) where "
                                 "CR.NumeroDoLote=:L group by CR.Cnpj order by CR.Cnpj"),
                  {p("L", lote)});
    ASSERT_EQ(faturas.rows.size(), 2) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(faturas.rows[0].value(0).toString().trimmed(), Um);
    // Bills 1 and 2 together for the first payer; the second has only bill 3.
    EXPECT_EQ(faturas.rows[0].value(1).toInt(), 2);
    EXPECT_EQ(faturas.rows[1].value(0).toString().trimmed(), Dois);
    EXPECT_EQ(faturas.rows[1].value(1).toInt(), 1);
    // Of the five bills waiting at the start, three were invoiced; bills 4 and 5 stay for a later
    // batch.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTOAFATURAR")).toInt(), 2);
    // the manifests found before are searched again, their invoiced bills gone
    EXPECT_FALSE(gerar->ClientDataSet_FaturamentoManifesto->active());
}

TEST_F(TelasDoManifesto, TheManifestWindowShowsTheBillsAndPrintsOneOrAllManifests)
{
    inicia();
    manifesto("00000001", "MANIFESTO LIBERADO");
    manifesto("00000002", "MANIFESTO LIBERADO");
    conhecimento(1, Um, {"00000001"}, 100);
    conhecimento(2, Dois, {"00000001"}, 250.5);
    conhecimento(3, Dois, {"00000002"}, 40);
    abreGeracao();
    gerar->DBGrid_ManifestosDblClick();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Não há Manifesto selecionado...")});
    pesquisa();
    QString titulo, total;
    // Runs in place of the modal loop when the window opens, so it has to exist before the double
    // click. The title and total are copied out at once, because the Próximo button later moves
    // the window to the other manifest.
    ui::ScopedModalRunner janela([&](QDialog &d) {
        // A cast to a reference throws if some other dialog opens, so the steps below cannot run
        // on the wrong window.
        auto &w = dynamic_cast<billing::TForm_FaturamentoManifesto &>(d);
        titulo = w.windowTitle();
        total = w.Label_FreteTotal->text();
        EXPECT_TRUE(w.opcoes->CheckBox_VisualizarTela->isChecked());
        EXPECT_EQ(w.opcoes->ComboBox_OrdemDeSaida->currentText(), QString::fromUtf8("Razão Social"));
        w.opcoes->CheckBox_VisualizarTela->setChecked(false);
        w.Imprimir();
        w.SpeedButton_Proximo->click();
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Manifesto de Carga nº 01-00000002"));
        w.opcoes->ComboBox_ImpManifesto->setCurrentText(QStringLiteral("TODOS"));
        w.Imprimir();
        // Handed back as the modal result, as if the user had closed the window.
        return 1;
    });
    gerar->DBGrid_ManifestosDblClick();
    EXPECT_EQ(janela.calls(), 1);
    EXPECT_EQ(titulo, QString::fromUtf8("Manifesto de Carga nº 01-00000001"));
    // 100 + 250.50, the two bills of the first manifest; the 40 of the second is not included.
    EXPECT_EQ(total, "350,50");
    EXPECT_EQ(manifestosImpressos(), (QStringList{QStringLiteral("00000001"), QStringLiteral("00000001"), QStringLiteral("00000002")}));
}

TEST_F(TelasDoManifesto, ThePrintingScreenRefusesManifestsNotReleasedForBilling)
{
    inicia();
    // A null mensagem marks the case that has to print. The \r inside the texts is part of what is
    // compared.
    struct Caso { const char *numero, *situacao, *mensagem; };
    const Caso casos[] = {
        {"00000011", "DOCUMENTO IMPRESSO", "Manifesto já foi Impresso pela Filial de Origem, mas ainda não foi \rLiberado para Faturamento!"},
        {"00000012", "AGUARDANDO IMPRESSAO",
         "Manifesto ainda esta Aguardando Impressão na Filial de Origem e\rnão poderá ser impresso porque ainda não está Liberado para "
         "Faturamento!"},
        {"00000013", "AGUARDANDO LIBERACAO",
         "Manifesto ainda esta Aguardando Liberação na Filial de Origem e\rnão poderá ser impresso porque ainda não está Liberado para "
         "Faturamento!"},
        {"00000014", "MANIFESTO LIBERADO", nullptr},
    };
    for (const Caso &c : casos)
        manifesto(c.numero, c.situacao);
    abreImpressao();
    impressao->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Não há Manifesto para ser Impresso")});
    porNumero("11", "14");
    // This search lists manifests in every one of the four situations, released or not; the
    // refusal comes only when printing.
    ASSERT_EQ(impressao->ClientDataSet_ViagemManifesto->recordCount(), 4);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        // Messages and prints pile up across the loop, so both are emptied to judge each manifest
        // alone.
        mensagens.clear();
        impressos.clear();
        ASSERT_TRUE(vaiAoManifesto(c.numero));
        impressao->Imprimir();
        if (c.mensagem) {
            EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_TRUE(impressos.isEmpty());
        } else {
            EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
            EXPECT_EQ(manifestosImpressos(), QStringList{QLatin1String(c.numero)});
            // Printing a single manifest goes to the preview unless the user unticks it; the next
            // test shows the opposite for the whole list.
            EXPECT_TRUE(impressos[0].settings.preview.enabled);
        }
    }
}

TEST_F(TelasDoManifesto, PrintingEveryListedManifestSkipsAndNamesTheRefusedOnes)
{
    inicia();
    manifesto("00000021", "MANIFESTO LIBERADO");
    manifesto("00000022", "AGUARDANDO LIBERACAO");
    manifesto("00000023", "MANIFESTO RECEBIDO");
    abreImpressao();
    porNumero("21", "23");
    ASSERT_TRUE(vaiAoManifesto("00000021"));   // the current one prints: the others are each checked too
    impressao->opcoes->ComboBox_ImpManifesto->setCurrentText(QStringLiteral("TODOS"));
    impressao->Imprimir();
    EXPECT_FALSE(impressao->opcoes->CheckBox_VisualizarTela->isChecked());
    EXPECT_EQ(manifestosImpressos(), (QStringList{QStringLiteral("00000021"), QStringLiteral("00000023")}));
    // value(0) gives an empty document if nothing was printed, where indexing would run out of
    // range; the check before it does not stop the test.
    EXPECT_FALSE(impressos.value(0).settings.preview.enabled);
    // The refused manifests are gathered into one message after the prints, each named by branch
    // and number, instead of one message apiece.
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("Os Manifestos abaixo não foram impressos porque ainda não estão Liberados para Faturamento:\r"
                                            "01-00000022")});
}

TEST_F(TelasDoManifesto, ThePeriodSearchTakesTheLastDayWholeAndLeavesCancelledOut)
{
    inicia("JOAO", "1");
    // Two seconds before midnight: a search whose end was taken as the start of 20 December would
    // miss this trip.
    viagem("00000701", QDateTime(QDate(2026, 12, 20), QTime(23, 59, 58)));
    // Both manifests are on the same trip and differ only in number and situation. Their own issue
    // date is 19 December, so finding one on the 20th shows that the period goes by the trip.
    manifesto("00000031", "MANIFESTO LIBERADO", "02", "00000701");
    manifesto("00000032", "CANCELADO", "02", "00000701");
    abreImpressao();
    impressao->ComboBox_PesquisarPor->setCurrentIndex(1);
    // isVisibleTo() asks whether the panel would show within the screen, so the answer does not
    // depend on the window itself being on display.
    EXPECT_TRUE(impressao->Panel_OrigemDestino->isVisibleTo(impressao));
    EXPECT_FALSE(impressao->Panel_Numero->isVisibleTo(impressao));
    // a user below level "3" who picks another origin may only look towards the own branch
    impressao->ComboBox_Origem->setCurrentIndex(impressao->ComboBox_Origem->findText(QStringLiteral("02-"), Qt::MatchStartsWith));
    // Choosing the entry in code does not stand for the user leaving the field, so the change and
    // exit steps are both called, in that order, before the destinations are read.
    impressao->pesquisa->origemMudou();
    impressao->pesquisa->origemSaiu();
    ASSERT_EQ(impressao->ComboBox_Destino->count(), 1);
    EXPECT_TRUE(impressao->ComboBox_Destino->itemText(0).startsWith(QStringLiteral("01-")));
    // the own branch as origin: any destination
    impressao->ComboBox_Origem->setCurrentIndex(impressao->ComboBox_Origem->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    impressao->pesquisa->origemMudou();
    impressao->pesquisa->origemSaiu();
    EXPECT_EQ(impressao->ComboBox_Destino->itemText(0), "TODOS OS DESTINOS");
    impressao->pesquisa->inicio->setDate(QDate(2026, 12, 20));
    impressao->pesquisa->fim->setDate(QDate(2026, 12, 20));
    impressao->Pesquisar();
    // Of the two manifests on the trip only 00000031 comes back; the cancelled one is left out of
    // the period search.
    ASSERT_EQ(impressao->ClientDataSet_ViagemManifesto->recordCount(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(impressao->ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("Manifesto"))->asString(), "00000031");
    // by number the cancelled one is listed
    porNumero("31", "32");
    EXPECT_EQ(impressao->ClientDataSet_ViagemManifesto->recordCount(), 2);
    mensagens.clear();
    impressao->pesquisa->inicio->setDate(QDate(2026, 12, 21));
    impressao->pesquisa->fim->setDate(QDate(2026, 12, 21));
    // porNumero() switched the screen to the search by number, so the period has to be chosen
    // again. No trip leaves on 21 December, which gives the empty result.
    impressao->ComboBox_PesquisarPor->setCurrentIndex(1);
    impressao->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("O Sistema não Localizou nenhum Manifesto para Faturamento com os Dados Informado!")});
}

} // namespace
