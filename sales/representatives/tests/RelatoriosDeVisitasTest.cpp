// The visits report and the two freight-table client lists: their pages as grids (the date
// lines, the counts by trimmed subject, the readjustment page number), then the three screens
// over the in-process server on each engine (a visitor with a quote and a "%" taken literally,
// the company root of a client, a client table with two routes from one general table).
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/representatives/RelatoriosDeVisitas.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;
using sales::ModoDasVisitas;
using sales::Visita;

namespace {

// Decodes UTF-8, which matters here for "MANUTENÇÃO" and "Relatório".
QString rvt(const char *t) { return QString::fromUtf8(t); }

// The page index counts from zero, while the job's currentPage() counts from one.
QStringList gradeDaPagina(const print::TextJob &job, int pagina)
{
    return print::textGrid(job.document().pages[pagina], job.document().settings);
}

// Prints the visits with a fixed visitor and print date and returns the grid of the first page
// only. When asked, it also gives the job's current page after the printing, which is then the
// number of pages.
QStringList paginaDasVisitas(const QList<Visita> &v, ModoDasVisitas modo, int *paginas = nullptr)
{
    print::TextJob job(sales::configuracaoDasListas(rvt("Relatório de Visitas")));
    job.open();
    sales::imprimeVisitas(job, v, modo, rvt("ANA"), QDate(2025, 5, 2));
    if (paginas)
        *paginas = job.currentPage();
    return gradeDaPagina(job, 0);
}

// Two visits on one date and one on another, already in date order, so the date heading changes
// once. The blanks around the first subject and the lower case of the second are there for the
// subject counts.
const QList<Visita> kDuasDatas{{rvt("MERCADO UM"), QDate(2025, 4, 1), rvt("ANA"), rvt("SR JOSE"), rvt(" FECHAMENTO ")},
                               {rvt("MERCADO DOIS"), QDate(2025, 4, 1), rvt("ANA"), rvt("SRA LUCIA"), rvt("fechamento")},
                               {rvt("MERCADO TRES"), QDate(2025, 4, 3), rvt("ANA"), rvt("SR PEDRO"), rvt("MANUTENÇÃO")}};

TEST(RelatorioDeVisitas, eachModeLaysItsLinesAndTheSubjectsCountTrimmed)
{
    // primeira is the zero-based grid index of the first expected line, so 5 means the sixth
    // printed line.
    struct Caso { ModoDasVisitas modo; int primeira; QStringList linhas; };
    const Caso casos[] = {
        // date, visits, blank line, date, visits
        {ModoDasVisitas::Geral, 5,
         {rvt("01/04/2025"), rvt("  MERCADO UM             SR JOSE           ANA                FECHAMENTO"),
          rvt("  MERCADO DOIS           SRA LUCIA         ANA               fechamento"), QString(), rvt("03/04/2025"),
          rvt("  MERCADO TRES           SR PEDRO          ANA               MANUTENÇÃO")}},
        {ModoDasVisitas::Visitante, 7,
         {rvt("01/04/2025"), rvt("  MERCADO UM                      SR JOSE                   FECHAMENTO"),
          rvt("  MERCADO DOIS                    SRA LUCIA                fechamento"), QString(), rvt("03/04/2025"),
          rvt("  MERCADO TRES                    SR PEDRO                 MANUTENÇÃO")}},
        // one a line from line 8, no date lines
        {ModoDasVisitas::Cliente, 7,
         {rvt("01/04/2025   SR JOSE               ANA                    FECHAMENTO"),
          rvt("01/04/2025   SRA LUCIA             ANA                   fechamento"),
          rvt("03/04/2025   SR PEDRO              ANA                   MANUTENÇÃO")}},
    };
    for (const Caso &c : casos) {
        const QStringList g = paginaDasVisitas(kDuasDatas, c.modo);
        // Both sides are trimmed, so the outer margin is not checked, but the spacing between
        // columns is. The subject " FECHAMENTO " is printed with its leading blank, which is why
        // its line has one space more before the subject than the next one.
        for (int i = 0; i < c.linhas.size(); ++i)
            EXPECT_EQ(g[c.primeira + i].trimmed(), c.linhas[i].trimmed()) << int(c.modo) << " line " << c.primeira + i + 1;
        // The index just after the last visit. The rule stands there and the counts one and three
        // lines below it, so their place moves with the number of visits.
        const int fim = c.primeira + int(c.linhas.size());
        EXPECT_EQ(g[fim], QString(80, u'-')) << int(c.modo);
        // " FECHAMENTO " counts, "fechamento" is another subject
        EXPECT_EQ(g[fim + 1].left(14).trimmed(), rvt("FECHAMENTO : 1"));
        EXPECT_EQ(g[fim + 1].mid(39).trimmed(), rvt("MANUTENÇÃO : 1"));
        // The lower-case "fechamento" falls here because subjects are compared with their case.
        // The four figures agree: 1 + 1 + 1 = 3.
        EXPECT_EQ(g[fim + 3].left(14).trimmed(), rvt("OUTRAS     : 1"));
        EXPECT_EQ(g[fim + 3].mid(39).trimmed(), rvt("TOTAL      : 3"));
    }
    const QStringList cliente = paginaDasVisitas(kDuasDatas, ModoDasVisitas::Cliente);
    // The heading shows the client of the first visit, although the three sample rows name
    // different clients.
    EXPECT_EQ(cliente[2].trimmed(), rvt("Cliente : MERCADO UM"));
    EXPECT_EQ(paginaDasVisitas(kDuasDatas, ModoDasVisitas::Visitante)[2].trimmed(), rvt("Visitante : ANA"));
}

TEST(RelatorioDeVisitas, aVisitStartsWhileTheNextLineIsSixtyThreeOrLess)
{
    // one date: line 8 the date, visits from line 9; visits on lines 9..63 fit, the 56th goes over
    QList<Visita> v;
    for (int i = 0; i < 56; ++i)
        v << Visita{rvt("CLIENTE %1").arg(i), QDate(2025, 4, 1), rvt("ANA"), rvt("X"), rvt("FECHAMENTO")};
    int paginas = 0;
    const QStringList g = paginaDasVisitas(v, ModoDasVisitas::Visitante, &paginas);
    EXPECT_EQ(paginas, 2);
    EXPECT_TRUE(g[62].trimmed().startsWith(rvt("CLIENTE 54")));
    // The line after the last visit that fits stays blank on the first page; the visit that did
    // not fit is not begun there.
    EXPECT_EQ(g[63].trimmed(), QString());
}

TEST(ListasDeTabelas, theReadjustmentListNumbersItsPagesWithThreeDigitsAndBreaksOnEachGroup)
{
    // Clients of one group stand next to each other. Two in group 001 and one in 007 show both a
    // repeated group, which gets one heading, and a change of group.
    QList<sales::ClienteDoGrupo> l{{rvt("11.111.111/0001-91"), rvt("ALFA LTDA"), rvt("001"), rvt("GERAL")},
                                  {rvt("22.222.222/0001-91"), rvt("BETA LTDA"), rvt("001"), rvt("GERAL")},
                                  {rvt("33.333.333/0001-91"), rvt("GAMA LTDA"), rvt("007"), rvt("ESPECIAL")}};
    print::TextJob job(sales::configuracaoDasListas(rvt("Clientes por Grupo de Reajuste")));
    job.open();
    int passos = 0;
    // The callback is called once for each client, not for each group or page, so three clients
    // give 3.
    sales::imprimeGrupoDeReajuste(job, l, QDate(2025, 5, 2), [&] { ++passos; });
    const QStringList g = gradeDaPagina(job, 0);
    EXPECT_TRUE(g[0].endsWith(rvt("Pagina: 001")));
    EXPECT_EQ(g[5].trimmed(), rvt("GERAL"));
    // Compared without trimming, so the one-space margin before the number is checked as well.
    EXPECT_EQ(g[7], rvt(" 11.111.111/0001-91    ALFA LTDA"));
    EXPECT_EQ(g[8].trimmed(), rvt("22.222.222/0001-91    BETA LTDA"));
    // A group ends with a blank line at index 9, then come the next heading at 10, another blank
    // at 11 and the first client at 12.
    EXPECT_EQ(g[9].trimmed(), QString());
    EXPECT_EQ(g[10].trimmed(), rvt("ESPECIAL"));
    EXPECT_EQ(g[11].trimmed(), QString());
    EXPECT_EQ(g[12].trimmed(), rvt("33.333.333/0001-91    GAMA LTDA"));
    EXPECT_EQ(passos, 3);
}

// kVisitado and kVisitadoFilial share the company root 91.827.364; kOutroVisitado has another, so
// a search by root must take the first two and leave the third.
constexpr const char *kVisitado = "91.827.364/0001-91";
constexpr const char *kVisitadoFilial = "91.827.364/0002-72";
constexpr const char *kOutroVisitado = "12.345.678/0001-95";

// Fixture for the three list screens: it starts a server for each test and seeds three clients and
// four visits. The freight tables are added only by the test that needs them.
class ListasNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // Saved so that TearDown can restore the global configuration, whatever the test did to
        // it.
        salvo = shell::Config();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        // Two connections are set because the visits screen works through the Comercial broker and
        // the two table lists through the Licenca one.
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // Removes visits already in the database, so the visitors offered and the visits counted
        // are just the ones below.
        db->exec(rvt("Delete from ClienteVisita"));
        for (const auto &[cnpj, nome] : {std::pair{kVisitado, "ARMAZEM VISITADO LTDA"}, {kVisitadoFilial, "ARMAZEM VISITADO FILIAL"},
                                        {kOutroVisitado, "OUTRO CLIENTE LTDA"}})
            db->exec(rvt("Insert into CLIENTE (Cnpj, Filial, Fantasia, RazaoSocial, Ativo) values (:C, '01', :R, :R, 'SIM')"),
                     {data::Param{rvt("C"), QLatin1String(cnpj)}, data::Param{rvt("R"), QLatin1String(nome)}});
        // "D'AVILA 1000" is there to catch the "%" being read as a wildcard, which would match it
        // too. The quote would break a statement that put the name straight into its text.
        struct V { const char *cnpj; int dia; int hora; const char *visitante; } visitas[] = {
            {kVisitado, 7, 9, "D'AVILA 100%"}, {kVisitadoFilial, 8, 17, "D'AVILA 100%"}, {kOutroVisitado, 8, 10, "D'AVILA 1000"},
            {kOutroVisitado, 9, 10, "BRUNO"}};
        // Each visit is stored with its hour, so one on the last day of a period falls after
        // midnight and is found only if the whole day is taken.
        for (const V &v : visitas)
            db->exec(rvt("Insert into ClienteVisita (CNPJ, Data, Visitante, Visitado, Assunto) values (:C, :D, :V, 'GERENTE', 'FECHAMENTO')"),
                     {data::Param{rvt("C"), QLatin1String(v.cnpj)},
                      data::Param{rvt("D"), QDateTime(QDate(2025, 4, v.dia), QTime(v.hora, 0)), data::FieldType::DateTime},
                      data::Param{rvt("V"), QString::fromUtf8(v.visitante)}});
    }
    void TearDown() override
    {
        ui::setModalRunner({});
        // The handle is released before the server fixture it came from.
        db = {};
        f.reset();
        shell::Config() = salvo;
    }
    shell::TConfig salvo;
    // Stands before the server fixture, which takes its options from here, and so is destroyed
    // after it.
    test::BancoDoTeste banco{"cvvisita_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
};

TEST_F(ListasNoServidor, theVisitorIsTakenLiterallyAndTheClientByItsCompanyRoot)
{
    sales::TForm_RelatorioDeVisitas t(&f->broker(remote::identity::Comercial));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    // Four visits but three visitors, since "D'AVILA 100%" is offered once. The list is already
    // filled when the constructor returns, so the visits must be seeded before the screen is made.
    EXPECT_EQ(t.ComboBox_Visitante->count(), 3);
    t.painel->inicio->setDate(QDate(2025, 4, 1));
    t.painel->fim->setDate(QDate(2025, 4, 8));   // the visit of the 8th at 17:00 counts
    t.ComboBox_Visitante->setCurrentText(rvt("D'AVILA 100%"));
    QStringList clientes;
    for (const Visita &v : t.Visitas())
        clientes << v.cliente;
    // The order is checked too: the visit of the 7th, then that of the 8th. "D'AVILA 1000" also
    // has a visit on the 8th and must not appear.
    EXPECT_EQ(clientes, (QStringList{rvt("ARMAZEM VISITADO LTDA"), rvt("ARMAZEM VISITADO FILIAL")}));

    // Index 1 reports by client. Only the head office's number is typed, yet the branch's visit
    // counts as well; the other client's visit on the 8th does not.
    t.ComboBox_RelatorioPor->setCurrentIndex(1);
    t.Edit_Cliente->setText(QLatin1String(kVisitado));
    EXPECT_EQ(t.Visitas().size(), 2);   // both branches of the visited company

    // Index 2 applies neither the visitor nor the client, only the period: one visit on the 7th
    // and two on the 8th give 3, and BRUNO's on the 9th is outside.
    t.ComboBox_RelatorioPor->setCurrentIndex(2);
    EXPECT_EQ(t.Visitas().size(), 3);
    t.painel->inicio->setDate(QDate(2025, 5, 1));
    t.painel->fim->setDate(QDate(2025, 5, 1));
    EXPECT_TRUE(t.Visitas().isEmpty());
    // The whole list of messages is compared, so this also shows that the earlier searches gave
    // none.
    EXPECT_EQ(mensagens.texts(), QStringList{rvt(sales::MsgSemVisitas)});
}

TEST_F(ListasNoServidor, aClientTableWithTwoRoutesFromOneGeneralTableIsListedTwice)
{
    const QString geral = rvt("GERAL INTERIOR");
    // A client's own table is named by the client's number, a general one by a free name. Both go
    // into readjustment group 001, so the group list has to tell them apart.
    db->exec(rvt("Insert into TabelaDeFrete (Tabela, Observacao1, GrupoDeReajuste) values (:T, 'TABELA DO INTERIOR', '001'), (:C, '', '001')"),
             {data::Param{rvt("T"), geral}, data::Param{rvt("C"), QLatin1String(kVisitado)}});
    // Both routes of the client's table name the general table in ChaveOrigem, which is the link
    // the screen follows from a general table to its clients.
    for (const char *rota : {"00001", "00002"})
        db->exec(rvt("Insert into TabelaDeFreteRota (Tabela, Vigencia, Rota, ChaveOrigem) values (:C, :V, :R, :T)"),
                 {data::Param{rvt("C"), QLatin1String(kVisitado)}, data::Param{rvt("V"), rvt("001")},
                  data::Param{rvt("R"), QLatin1String(rota)}, data::Param{rvt("T"), geral}});
    // Made after the inserts, because the table is looked up in the combo box as soon as the
    // screen exists.
    sales::TForm_RelTabelaGeral t(&f->broker(remote::identity::Licenca));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_GE(t.ComboBox_Tabela->findText(geral), 0);
    t.ComboBox_Tabela->setCurrentText(geral);
    const QList<sales::ClienteDaTabela> l = t.Clientes();
    // One row comes back for each route, not one for each client, so the same client is listed
    // twice.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].tabela, QLatin1String(kVisitado));
    // The name is the one seeded in CLIENTE, found through the table's name, which is the client's
    // number.
    EXPECT_EQ(l[1].razaoSocial, rvt("ARMAZEM VISITADO LTDA"));

    sales::TForm_GrupoReajuste g(&f->broker(remote::identity::Licenca));
    g.setAttribute(Qt::WA_DeleteOnClose, false);
    // The group's entry begins with its code and a hyphen. An index of at least 1 means that some
    // other entry stands before it in the list.
    ASSERT_GE(g.ComboBox_Grupo->findText(rvt("001-"), Qt::MatchStartsWith), 1);
    g.ComboBox_Grupo->setCurrentIndex(g.ComboBox_Grupo->findText(rvt("001-"), Qt::MatchStartsWith));
    QStringList doGrupo;
    for (const sales::ClienteDoGrupo &c : g.Clientes())
        doGrupo << c.cnpj;
    // Looks for the client without comparing the whole list, so other clients of group 001 in the
    // database would do no harm.
    EXPECT_TRUE(doGrupo.contains(QLatin1String(kVisitado)));
    EXPECT_FALSE(doGrupo.contains(geral));   // a general table names no client
}

} // namespace
