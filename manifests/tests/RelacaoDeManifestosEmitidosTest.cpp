// The issued-manifest listing screens against the in-process server: the branch lists by the
// user's rights, the two refusals, the empty period, and a listing printed to preview with the
// figures of the bills (grouped in the first listing, bill by bill in the second) and the
// server's time in the header.
#include "manifests/RelacaoDeManifestosEmitidosParaAFilial.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::manifests;

namespace {

// Each row feeds both list functions the same branches and the user's own branch "02 CPS", so only
// login and level decide the result. Rights widen one side per listing: the origins in the first,
// the destinations in the second.
TEST(ListasDosEmitidos, BranchListsFollowTheUsersRights)
{
    const QStringList filiais{QStringLiteral("01 MTZ"), QStringLiteral("02 CPS"), QStringLiteral("03 RIO")};
    const QString minha = QStringLiteral("02 CPS");
    // The two listings spell the "all branches" entry differently, and QStringList equality is
    // case-sensitive, so one shared list would fail for one of them.
    const QStringList todasMaiusculas = QStringList{QStringLiteral("TODAS")} + filiais;
    const QStringList todasMinusculas = QStringList{QStringLiteral("Todas")} + filiais;
    struct Caso {
        ListaDosEmitidos tipo;
        const char *login, *nivel;
        QStringList origens, destinos;
    };
    // The level that opens a list differs by listing: JOSE at 3 gets every origin in DaFilial but
    // only his own destination in ParaAFilial, and at 9 it is the reverse. MASTER gets the full
    // lists even at level 1.
    for (const Caso &k : std::initializer_list<Caso>{
             {ListaDosEmitidos::DaFilial, "MASTER", "1", todasMaiusculas, todasMaiusculas},
             {ListaDosEmitidos::DaFilial, "administrador", "1", todasMaiusculas, todasMaiusculas},
             {ListaDosEmitidos::DaFilial, "JOSE", "3", todasMaiusculas, todasMaiusculas},
             {ListaDosEmitidos::DaFilial, "JOSE", "9", {minha}, todasMaiusculas},
             {ListaDosEmitidos::DaFilial, "JOSE", "1", {minha}, todasMaiusculas},
             {ListaDosEmitidos::ParaAFilial, "JOSE", "1", todasMinusculas, {minha}},
             {ListaDosEmitidos::ParaAFilial, "JOSE", "3", todasMinusculas, {minha}},
             {ListaDosEmitidos::ParaAFilial, "JOSE", "9", todasMinusculas, filiais},
             {ListaDosEmitidos::ParaAFilial, "MASTER", "1", todasMinusculas, filiais},
         }) {
        // The trace gives login and level only; "JOSE/9" occurs once for each listing, so the
        // compared lists tell which row failed.
        SCOPED_TRACE(std::string(k.login) + "/" + k.nivel);
        EXPECT_EQ(origensDosEmitidos(k.tipo, filiais, QLatin1String(k.login), QLatin1String(k.nivel), minha), k.origens);
        EXPECT_EQ(destinosDosEmitidos(k.tipo, filiais, QLatin1String(k.login), QLatin1String(k.nivel), minha), k.destinos);
    }
}

// Holds one trip with two manifests and four bills, a fixed server clock and print hooks that
// collect documents instead of printing them. The session settings and hooks are process-wide, so
// whatever SetUp replaces TearDown has to put back.
class TelasDosEmitidos : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<cv::test::ServerFixture>();
        // This instant is what the first listing's header must show, which proves that the time
        // comes from the server and not from the machine running the test.
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(7, 45, 12)));
        c = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        shell::TConfig &cfg = shell::Config();
        // Saved before the overwrite below; TearDown reads these back by index, so the order
        // Login, Nivel, Filial must stay the same in both places.
        antes = {cfg.Login, cfg.Nivel, cfg.Filial};
        cfg.Login = QStringLiteral("MASTER");
        cfg.Nivel = QStringLiteral("9");
        cfg.Filial = QStringLiteral("01");
        // Setting a hook returns the former one, kept for TearDown. The lambda stores a copy of
        // each document, so the tests can read the page after Imprimir() has returned.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            docs.append(d);
            return true;
        });
        // Answers the print setup at once and leaves the settings as the screen made them, so the
        // preview flag checked later is the screen's own.
        setup = print::setTextSetupHook([](print::TextSettings &) { return true; });

        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Issued at 18:00 on the last day of the period that abre() sets: the listing must count
        // that day whole, since an upper limit at midnight would lose the trip.
        c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Emissao) VALUES ('01', '00000031', 'LST-0001', :E)"),
                {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 15), QTime(18, 0)), data::FieldType::DateTime}});
        for (const char *m : {"00000001", "00000002"})
            c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                                   "('01', '00000031', 'VIA', :M, '02')"),
                    {data::Param{QStringLiteral("M"), QLatin1String(m)}});
        struct Cnh {
            const char *controle, *manifesto, *cifFob;
            double peso, frete, nota;
        };
        // Manifest 1 adds up to weight 100+40+5=145, freight 50+20+2=72 and invoices
        // 1000+400+50=1450. Its third bill is neither CIF nor FOB. Manifest 2 has a single bill of
        // 7, 3 and 70.
        for (const Cnh &b : {Cnh{"000000000001", "00000001", "CIF", 100, 50, 1000}, Cnh{"000000000002", "00000001", "FOB", 40, 20, 400},
                             Cnh{"000000000003", "00000001", "", 5, 2, 50}, Cnh{"000000000004", "00000002", "CIF", 7, 3, 70}}) {
            // :C is used twice, as the control and as the bill number. The parameters are bound by
            // name, so their order need not follow the columns.
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, CifFob, Peso, ValorDaNota, FreteTotal, Volumes) VALUES ('01', :C, '01', '01', '02', 'UNI', "
                                   ":C, :T, :P, :N, :F, 1)"),
                    {data::Param{QStringLiteral("C"), QLatin1String(b.controle)}, data::Param{QStringLiteral("T"), QLatin1String(b.cifFob)},
                     data::Param{QStringLiteral("P"), b.peso, data::FieldType::Float},
                     data::Param{QStringLiteral("N"), b.nota, data::FieldType::Float},
                     data::Param{QStringLiteral("F"), b.frete, data::FieldType::Float}});
            // This row ties a bill to its manifest; the bill itself carries no manifest number.
            c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                                   "Controle) VALUES ('01', '00000031', 'VIA', :M, '01', :C)"),
                    {data::Param{QStringLiteral("M"), QLatin1String(b.manifesto)},
                     data::Param{QStringLiteral("C"), QLatin1String(b.controle)}});
        }
    }
    void TearDown() override
    {
        // The output hook captures this fixture, so it must be gone before the fixture is
        // destroyed.
        print::setTextOutputHook(saida);
        print::setTextSetupHook(setup);
        shell::TConfig &cfg = shell::Config();
        cfg.Login = antes[0];
        cfg.Nivel = antes[1];
        cfg.Filial = antes[2];
        // The connection handle came from the server fixture and is let go before the fixture is
        // destroyed.
        c = {};
        f.reset();
    }
    // Works for either listing because both name their date fields alike. The screen is built
    // here, so login, level and branch must be set before the call.
    template <class Tela>
    std::unique_ptr<Tela> abre()
    {
        auto t = std::make_unique<Tela>();
        // The unique_ptr owns the screen; if closing deleted it as well, it would be destroyed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->DateEdit_Inicial->setDate(QDate(2026, 12, 1));
        t->DateEdit_Final->setDate(QDate(2026, 12, 15));
        return t;
    }
    // Needs at least one collected document, as at(0) asserts on an empty list; the tests check
    // docs.size() first.
    QStringList pagina() const { return print::textGrid(docs.at(0).pages.at(0), docs.at(0).settings); }

    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
    print::TextOutputHook saida;
    print::TextSetupHook setup;
    QList<print::TextDocument> docs;
    QStringList antes;
};

TEST_F(TelasDosEmitidos, FirstListingPrintsTheGroupedFiguresToPreview)
{
    auto t = abre<TForm_RelacaoDeManifestosEmitidos>();
    EXPECT_EQ(t->Edit_Serie->text(), "VIA");
    EXPECT_EQ(t->ComboBox_FilialOrigem->itemText(0), "TODAS");
    EXPECT_EQ(t->ComboBox_FilialDestino->itemText(0), "TODAS");
    t->Imprimir();
    // A refused listing leaves docs empty, so the test stops here and shows the messages that the
    // screen gave instead.
    ASSERT_EQ(docs.size(), 1) << sink.texts().join(u'|').toStdString();
    EXPECT_TRUE(docs[0].settings.preview.enabled);
    const QStringList g = pagina();
    EXPECT_TRUE(g[0].startsWith(QStringLiteral("18/12/2026 07:45:12")));
    EXPECT_TRUE(g[2].startsWith(QStringLiteral("FILIAL ORIGEM (01) FILIAL DESTINO (TODAS)")));
    // manifest 1: CIF 100/50, FOB 40/20, the bill of neither kind in the totals only
    EXPECT_EQ(g[6].left(49), "01   00000031  15/12/2026  LST-0001  00000001  02");
    // CIF, FOB and total weight: 100+40 is 140, and the missing 5 is the bill with an empty
    // CifFob.
    EXPECT_EQ(g[6].mid(54, 25), "    100       40      145");
    EXPECT_TRUE(g[6].left(122).endsWith(QStringLiteral("72,00")));
    EXPECT_TRUE(g[6].endsWith(QStringLiteral("1.450,00")));
    // The first 37 columns hold branch, trip, date and plate. The second manifest belongs to the
    // same trip, so they are left blank, not repeated.
    EXPECT_EQ(g[7].left(37).trimmed(), "");
    // The bar counts the two manifests, not the four bills.
    EXPECT_EQ(t->ProgressBar->maximum(), 2);
    EXPECT_EQ(t->ProgressBar->value(), 2);
    EXPECT_TRUE(g[11].startsWith(QStringLiteral("TOTAL GERAL DE MANIFESTOS NESTE RELATORIO:")));
}

TEST_F(TelasDosEmitidos, SecondListingSumsBillByBillForTheChosenDestination)
{
    auto t = abre<TForm_RelacaoDeManifestosEmitidosParaAFilial>();
    EXPECT_EQ(t->ComboBox_FilialOrigem->itemText(0), "Todas");
    // The items start with the branch code and go on with more text, hence the prefix match;
    // findText gives -1 when nothing fits.
    const int dois = t->ComboBox_FilialDestino->findText(QStringLiteral("02"), Qt::MatchStartsWith);
    ASSERT_GE(dois, 0);
    t->ComboBox_FilialDestino->setCurrentIndex(dois);
    t->Imprimir();
    ASSERT_EQ(docs.size(), 1) << sink.texts().join(u'|').toStdString();
    const QStringList g = pagina();
    EXPECT_EQ(g[6].mid(51, 3), "VIA");
    // The total is again 100+40+5, and the next row carries the 7 of the second manifest, so both
    // listings must agree on the same bills.
    EXPECT_TRUE(g[6].left(85).endsWith(QStringLiteral("145")));
    EXPECT_TRUE(g[7].left(85).endsWith(QStringLiteral("7")));
    // the series left empty lists every series; another destination finds nothing
    const int um = t->ComboBox_FilialDestino->findText(QStringLiteral("01"), Qt::MatchStartsWith);
    ASSERT_GE(um, 0);
    t->ComboBox_FilialDestino->setCurrentIndex(um);
    t->Edit_Serie->clear();
    t->Imprimir();
    // Still the one document from the first Imprimir(): an empty period prints nothing. Both
    // manifests go to 02, so destination 01 has none.
    EXPECT_EQ(docs.size(), 1);
    // Being at index 0, this message also shows that the first printing gave none; value(0) yields
    // an empty string if there is no message at all.
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não há Movimento para este Período"));
}

TEST_F(TelasDosEmitidos, RefusalsAndAnOrdinaryUsersLists)
{
    // Set before the screens are built. Level 1 leaves JOSE only his own branch, 01, as origin in
    // the first listing and as destination in the second.
    shell::Config().Login = QStringLiteral("JOSE");
    shell::Config().Nivel = QStringLiteral("1");
    auto t = abre<TForm_RelacaoDeManifestosEmitidos>();
    ASSERT_EQ(t->ComboBox_FilialOrigem->count(), 1);
    EXPECT_TRUE(t->ComboBox_FilialOrigem->itemText(0).startsWith(QStringLiteral("01")));
    auto p = abre<TForm_RelacaoDeManifestosEmitidosParaAFilial>();
    ASSERT_EQ(p->ComboBox_FilialDestino->count(), 1);
    EXPECT_TRUE(p->ComboBox_FilialDestino->itemText(0).startsWith(QStringLiteral("01")));

    // Emptying the box leaves no branch chosen. Each screen must refuse with its own text, and the
    // shared sink keeps them in the order of the two calls.
    t->ComboBox_FilialOrigem->clear();
    t->Imprimir();
    p->ComboBox_FilialDestino->clear();
    p->Imprimir();
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Escolha uma Filial de Origem"), QStringLiteral("Escolha uma Filial de Destino")}));
    EXPECT_TRUE(docs.isEmpty());
}

} // namespace
