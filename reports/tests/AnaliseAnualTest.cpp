// The yearly sales analysis against the in-process server on SQLite or PostgreSQL, on one fixture
// of 2025: a payer with two establishments, bills of two series and both freight types at two
// branches, one cancelled, one of another year, one late on the last day, one without freight;
// sellers linked at the payers' home branches; two commercial telephones of one payer.
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/vendas/AnaliseAnual.h"
#include "shell/Config.h"
#include "shell/PlanilhaDasLinhas.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;

// Alfa and AlfaFilial share the root 81.111.111 and differ only in the establishment part, so a
// choice by root must take both. The other four payers have roots of their own.
constexpr auto Alfa = "81.111.111/0001-11";
constexpr auto AlfaFilial = "81.111.111/0002-92";
constexpr auto Beta = "82.222.222/0001-22";
constexpr auto Cem = "83.333.333/0001-33";
constexpr auto Delta = "84.444.444/0001-44";
constexpr auto Epsilon = "85.555.555/0001-55";

// Month m is at index m - 1. The texts serve both as table aliases in the literal statement and as
// the tail of its column names, so they must match the names the report returns: month 10 gives
// VendasOct, not VendasOut.
const char *const MesesCurtos[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dez"};

// Each test gets its own fixture object and fills the tables anew in SetUp, so the figures the
// tests expect can be traced to the eleven bills inserted there. Configuration, file opener and
// preview hook are shared by the whole process, so TearDown has to put them back.
class AnaliseAnualDeVendas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The server's clock stands in the year after the bills. The rows of 2025 must therefore
        // come from the year asked for, not from the current date.
        f->setClock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Site = QStringLiteral("www.teste.com.br");
        // Link tables are emptied before the tables their rows point to, so no step leaves a link
        // without its bill or seller.
        for (const char *t : {"CONTARECEBERCONHECIMENTO", "CONHECIMENTO", "ClienteVendedor", "VENDEDOR"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        // The insert leaves a branch that already exists as it is, so the update that follows is
        // what guarantees the Sigla. The layout test prints them as "01 SPO" and "02 CPS".
        for (const auto &[filial, sigla] : {std::pair{"01", "SPO"}, std::pair{"02", "CPS"}, std::pair{"FR", "FRT"}}) {
            const data::Params p{Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("S"), QLatin1String(sigla)}};
            db->exec(QStringLiteral("Insert into FILIAL (Filial, Sigla, Empresa) Select :F, :S, '01' where not exists (Select 1 from FILIAL where Filial=:F)"), p);
            db->exec(QStringLiteral("Update FILIAL set Sigla=:S where Filial=:F"), p);
        }
        // The third value is the payer's home branch. The seller join goes through it and not
        // through the branch of the bill. Contacts are deleted before their client, so repeated
        // runs do not pile up telephones.
        for (const auto &[cnpj, razao, filial] : {std::tuple{Alfa, "ALFA PECAS", "01"}, std::tuple{AlfaFilial, "ALFA PECAS FILIAL", "01"},
                                                  std::tuple{Beta, "BETA MOVEIS", "02"}, std::tuple{Cem, "CEM TEXTIL", "01"},
                                                  std::tuple{Delta, "DELTA SEM FRETE", "01"}, std::tuple{Epsilon, "EPSILON NO ULTIMO DIA", "01"}}) {
            db->exec(QStringLiteral("Delete from CLIENTECONTATO where Cnpj=:C"), {Param{QStringLiteral("C"), QLatin1String(cnpj)}});
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), QLatin1String(cnpj)}});
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, Cidade, Uf) values (:C, :R, :R, :F, 'CAMPINAS', 'SP')"),
                     {Param{QStringLiteral("C"), QLatin1String(cnpj)}, Param{QStringLiteral("R"), QLatin1String(razao)},
                      Param{QStringLiteral("F"), QLatin1String(filial)}});
        }
        // The telephone that sorts last is inserted first, so a result of (11) 1111-0000 shows the
        // choice is made by text and not by order of insertion.
        for (const char *telefone : {"(11) 2222-0000", "(11) 1111-0000"})
            db->exec(QStringLiteral("Insert into CLIENTECONTATO (Cnpj, TipoDeContato, Contato) values (:C, 'TELEFONE COMERCIAL', :T)"),
                     {Param{QStringLiteral("C"), QLatin1String(Alfa)}, Param{QStringLiteral("T"), QLatin1String(telefone)}});
        // The link's branch must equal the payer's home branch, 01 for ALFA and 02 for BETA, or
        // the seller join finds nothing. The other four payers get no link and so appear with null
        // seller columns. The password column is filled so that its absence from the report's
        // fields means something.
        for (const auto &[codigo, filial, nome, cnpj] : {std::tuple{"001", "01", "ANA VENDAS", Alfa}, std::tuple{"002", "02", "BRUNO VENDAS", Beta}}) {
            db->exec(QStringLiteral("Insert into VENDEDOR (Vendedor, Filial, Nome, Senha) values (:V, :F, :N, 'segredo')"),
                     {Param{QStringLiteral("V"), QLatin1String(codigo)}, Param{QStringLiteral("F"), QLatin1String(filial)},
                      Param{QStringLiteral("N"), QLatin1String(nome)}});
            db->exec(QStringLiteral("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values (:F, :C, :V, 2)"),
                     {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("C"), QLatin1String(cnpj)},
                      Param{QStringLiteral("V"), QLatin1String(codigo)}});
        }
        // ALFA's bills of series UNI in 2025 are 100 and 60, total 160. The 40 of bill 3 belongs
        // to another series and so to a row of its own.
        conhecimento("01", 1, Alfa, "UNI", "CIF", QDateTime(QDate(2025, 1, 10), QTime(9, 0)), 100);
        conhecimento("01", 2, Alfa, "UNI", "FOB", QDateTime(QDate(2025, 2, 10), QTime(9, 0)), 60);
        conhecimento("01", 3, Alfa, "MINUTA", "CIF", QDateTime(QDate(2025, 2, 11), QTime(9, 0)), 40);
        // CEM's two bills of 50 add up to exactly 100, the value the screen test uses as both
        // lower and upper bound. The second is issued at 23:30 on 31/12 and counts only if the
        // period runs to the end of its last day.
        conhecimento("01", 4, Cem, "UNI", "FOB", QDateTime(QDate(2025, 10, 5), QTime(9, 0)), 50);
        conhecimento("01", 5, Cem, "UNI", "FOB", QDateTime(QDate(2025, 12, 31), QTime(23, 30)), 50);
        conhecimento("02", 6, Beta, "UNI", "CIF", QDateTime(QDate(2025, 11, 20), QTime(9, 0)), 100);
        // BETA's only bill of the first semester is cancelled, so BETA must not be listed there at
        // all.
        conhecimento("02", 7, Beta, "UNI", "CIF", QDateTime(QDate(2025, 3, 1), QTime(9, 0)), 30, "CANCELADO");
        conhecimento("01", 8, AlfaFilial, "UNI", "CIF", QDateTime(QDate(2025, 12, 15), QTime(9, 0)), 25);
        // A null freight, not a zero: the payer is still listed by the statement, with a null
        // total, and disappears only when the rows are filtered by value.
        conhecimento("01", 9, Delta, "UNI", "CIF", QDateTime(QDate(2025, 5, 5), QTime(9, 0)), QVariant());
        // One day before the year begins, with an amount large enough to stand out in whatever
        // total wrongly includes it.
        conhecimento("01", 10, Alfa, "UNI", "CIF", QDateTime(QDate(2024, 12, 31), QTime(9, 0)), 999);
        conhecimento("01", 11, Epsilon, "UNI", "CIF", QDateTime(QDate(2025, 12, 31), QTime(10, 0)), 70);
        // The setter returns the opener that was in force, and TearDown gives it back. The
        // replacement only notes the path and reports success, so no spreadsheet program starts
        // during the test.
        abridor = office::setFileOpener([this](const QString &p) {
            abertos << p;
            return true;
        });
        // Previews are collected as documents instead of being shown, which lets the tests count
        // them and read their texts.
        antes = print::setPagePreviewHook([this](const print::PageDocument &d) { previstas << d; });
    }
    // Both hooks hold a pointer to this fixture, so they must be replaced before it dies. The
    // connection handle is released before the server fixture that supplied it.
    void TearDown() override
    {
        print::setPagePreviewHook(antes);
        office::setFileOpener(abridor);
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    // The branch is used as launch, origin and destination at once, and n becomes both keys,
    // padded with zeros: 7 gives Controle 000000000007 and Conhecimento 00000007. The freight is a
    // QVariant so that a null can be passed, bound with its column type.
    void conhecimento(const char *filial, int n, const char *pagador, const char *serie, const char *cifFob, const QDateTime &emissao, const QVariant &frete,
                      const char *situacao = "DOCUMENTO IMPRESSO")
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjResponsavelPeloFrete, CifFob, FreteTotal, SituacaoDaImpressaoDoCtrc) "
                                "values (:F, :C, '01', :F, :F, :S, :N, :E, :P, :CF, :Fr, :Si)"),
                 {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("C"), QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'))},
                  Param{QStringLiteral("S"), QLatin1String(serie)}, Param{QStringLiteral("N"), QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'))},
                  Param{QStringLiteral("E"), emissao, FieldType::DateTime}, Param{QStringLiteral("P"), QLatin1String(pagador)},
                  Param{QStringLiteral("CF"), QLatin1String(cifFob)}, Param{QStringLiteral("Fr"), frete, FieldType::Float},
                  Param{QStringLiteral("Si"), QLatin1String(situacao)}});
    }
    // Runs the report through the broker, as a client does, always for 2025. The defaults leave
    // out ALFA's MINUTA row, so a caller that wants each series must pass TODAS.
    data::DataPacket roda(const char *periodo, const char *serie = "UNI", const char *cifFob = "TODOS")
    {
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Teste");
        return fonte
            .abre(QStringLiteral("AnaliseAnualVendas"),
                  {{QStringLiteral("Periodo"), QLatin1String(periodo)}, {QStringLiteral("Serie"), QLatin1String(serie)}, {QStringLiteral("Ano"), QStringLiteral("2025")},
                   {QStringLiteral("CifFob"), QLatin1String(cifFob)}},
                  QStringLiteral("Aguarde"))
            .data();
    }
    // the month sub-selects and total as the analysis always read them, its date bounds the
    // period's whole days
    data::DataPacket literal(int primeiro, int ultimo, bool porVendedor, const char *serie, const char *cifFob)
    {
        // Each sub-select is tied to the outer row by payer, launch branch and series, which is
        // why two series never mix. CIF/FOB is deliberately not among the conditions: a listed
        // payer's months count both freight types. A month without bills yields null, not zero.
        // The three-argument arg fills all markers in one pass, so `meses` must arrive with its
        // alias already in place.
        const auto soma = [](const QString &x, const QString &situacao, const QString &meses) {
            return QStringLiteral("(Select Sum(%1.FreteTotal) from CONHECIMENTO %1 where %1.CnpjResponsavelPeloFrete=C.CnpjResponsavelPeloFrete and "
                                  "%1.FilialLancamento=C.FilialLancamento and %1.SituacaoDaImpressaoDoCtrc=%2 and "
                                  "%1.SerieDoConhecimento=C.SerieDoConhecimento and %3 and year(%1.DataDeEmissao)=2025 and %1.FreteTotal is not Null)")
                .arg(x, situacao, meses);
        };
        // The comparison is made cell by cell in field order, not by name, so these columns have
        // to follow the order the report returns.
        QStringList colunas{QStringLiteral("C.FilialLancamento as Filiallancamento, F.Sigla, C.CnpjResponsavelPeloFrete, Cli.RazaoSocial, Cli.Cidade, Cli.Uf")};
        if (porVendedor)
            colunas << QStringLiteral("CV.Vendedor, CV.Comissao, V.Nome");
        // One column per month of the period: for the fourth quarter m runs from 10 to 12 and
        // gives VendasOct, VendasNov and VendasDez.
        for (int m = primeiro; m <= ultimo; ++m)
            colunas << soma(QLatin1String(MesesCurtos[m - 1]), QStringLiteral("'DOCUMENTO IMPRESSO'"),
                            QStringLiteral("month(%1.DataDeEmissao)=%2").arg(QLatin1String(MesesCurtos[m - 1])).arg(m)) +
                           QStringLiteral(" as Vendas") + QLatin1String(MesesCurtos[m - 1]);
        // The total takes its status from the outer row instead of a fixed text. The outer filter
        // admits only DOCUMENTO IMPRESSO, so it covers the same bills as the month columns.
        colunas << soma(QStringLiteral("Tot"), QStringLiteral("C.SituacaoDaImpressaoDoCtrc"),
                        QStringLiteral("month(Tot.DataDeEmissao)>=%1 and month(Tot.DataDeEmissao)<=%2").arg(primeiro).arg(ultimo)) +
                       QStringLiteral(" as TotGeral")
                << QStringLiteral("(Select Min(CC.Contato) from CLIENTECONTATO CC where CC.Cnpj=Cli.Cnpj and CC.TipoDeContato='TELEFONE COMERCIAL') as Contato");
        QString sql = QStringLiteral("Select ") + colunas.join(QStringLiteral(", ")) +
                      QStringLiteral(" from CONHECIMENTO C left join CLIENTE Cli on (C.CnpjResponsavelPeloFrete=Cli.Cnpj) left join FILIAL F on (C.FilialLancamento=F.Filial)");
        // Left joins keep a payer who has no seller. A payer with two links at the home branch
        // would come out twice, each time with the full sums, because the sums do not depend on
        // the seller.
        if (porVendedor)
            sql += QStringLiteral(" left join ClienteVendedor CV on (CV.Filial=Cli.Filial and CV.Cnpj=Cli.Cnpj) left join VENDEDOR V on (V.Filial=CV.Filial and V.Vendedor=CV.Vendedor)");
        sql += QStringLiteral(" where C.FilialLancamento like :FilialLancamento and C.SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' and C.DataDeEmissao "
                              "between :Inicio and :Fim and C.SerieDoConhecimento like :SerieDoConhecimento");
        // A series without wildcards makes the like an equality, while TODAS becomes a pattern
        // that matches every series. The last day is found by stepping to the next month and back
        // one day, so month lengths need no table: for month 12, 01/01/2026 less a day is
        // 31/12/2025, taken up to 23:59:59.
        data::Params p{Param{QStringLiteral("FilialLancamento"), QStringLiteral("%%")},
                       Param{QStringLiteral("SerieDoConhecimento"), qstrcmp(serie, "TODAS") == 0 ? QStringLiteral("%%%%%%%%%%%%") : QLatin1String(serie)},
                       Param{QStringLiteral("Inicio"), QDateTime(QDate(2025, primeiro, 1), QTime(0, 0)), FieldType::DateTime},
                       Param{QStringLiteral("Fim"), QDateTime(QDate(2025, ultimo, 1).addMonths(1).addDays(-1), QTime(23, 59, 59)), FieldType::DateTime}};
        // Applied to the outer rows only, so it decides which payers appear and leaves their sums
        // untouched.
        if (qstrcmp(cifFob, "TODOS") != 0) {
            sql += QStringLiteral(" and C.CifFob=:CifFob ");
            p << Param{QStringLiteral("CifFob"), QLatin1String(cifFob)};
        }
        // The outer columns that the sub-selects refer to must be grouped too, which is why
        // Cli.Cnpj, the series and the status are here although they are not selected.
        sql += QStringLiteral(" group by C.Filiallancamento,F.Sigla,C.CnpjResponsavelPeloFrete, Cli.RazaoSocial, Cli.Cidade,Cli.Uf,Cli.Cnpj,C.SerieDoConhecimento,"
                              "C.SituacaoDaImpressaoDoCtrc");
        // The grouping must grow together with the selected columns, or PostgreSQL refuses the
        // statement.
        if (porVendedor)
            sql += QStringLiteral(",CV.Vendedor,CV.Comissao, V.Nome");
        return db->query(sql, p);
    }
    // each row's cells, a null as "-", in a stable order
    static QStringList celulas(const data::DataPacket &p)
    {
        QStringList r;
        for (const data::Row &row : p.rows) {
            QStringList l;
            for (int c = 0; c < p.fields.size(); ++c) {
                const QVariant v = row.value(c);
                // Ten significant digits hide the rounding noise of sums added in a different
                // order, and a sum of 60.0 reads the same as a whole 60. Trimming removes the
                // padding of fixed-width text columns.
                l << (v.isNull() ? QStringLiteral("-") : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 10) : v.toString().trimmed());
            }
            r << l.join(u'|');
        }
        // The literal statement has no order by, so both sides are sorted before they are
        // compared. Duplicates stay, and a row listed twice by one side only is noticed.
        r.sort();
        return r;
    }
    // Gives one entry for each time the item was printed, in page order. A branch total therefore
    // yields one text per branch, and an item printed empty still counts as an entry.
    static QStringList itens(const print::PageDocument &d, const QString &nome)
    {
        QStringList r;
        for (const print::Page &p : d.pages)
            for (const print::PageItem &i : p.items)
                if (i.name == nome)
                    r << i.text;
        return r;
    }

    // Declared before the server fixture that is built from its options; members are destroyed in
    // reverse order, so it also outlives that fixture.
    test::BancoDoTeste banco{"cvanual_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QObject dono;
    // The opener in force before SetUp, not the one the test installs.
    office::FileOpener abridor;
    QStringList abertos;
    print::PagePreviewHook antes;
    QList<print::PageDocument> previstas;
};

// The one grouped pass against the sub-selects: the months count every freight type while
// CIF/FOB decides who is listed, two series give two rows, the cancelled bill and the other year
// never count, the seller statement lists a payer once per link of its home branch.
TEST_F(AnaliseAnualDeVendas, theGroupedPassEqualsTheMonthSubSelects)
{
    struct Caso {
        const char *periodo;
        int primeiro, ultimo;
        const char *serie, *cifFob;
    };
    // The pairs vary period, series and freight type together. "Vendedor" covers the same twelve
    // months as "Anual" but is the one case that adds the seller's columns and joins.
    for (const Caso &c : {Caso{"Anual", 1, 12, "TODAS", "TODOS"}, Caso{"Trimestre4", 10, 12, "UNI", "FOB"}, Caso{"Semestre1", 1, 6, "UNI", "CIF"},
                          Caso{"Semestre2", 7, 12, "UNI", "TODOS"}, Caso{"Vendedor", 1, 12, "UNI", "TODOS"}}) {
        SCOPED_TRACE(c.periodo);
        const data::DataPacket p = roda(c.periodo, c.serie, c.cifFob);
        EXPECT_EQ(celulas(p), celulas(literal(c.primeiro, c.ultimo, qstrcmp(c.periodo, "Vendedor") == 0, c.serie, c.cifFob)));
        EXPECT_EQ(p.indexOf(QStringLiteral("Senha")), -1);
    }
    // ALFA's first semester, CIF listed: January's CIF and February's FOB bills both counted
    const data::DataPacket semestre = roda("Semestre1", "UNI", "CIF");
    // An assertion that stops the test, since the next lines read row 0. The two rows are ALFA,
    // through its CIF bill of January, and DELTA; BETA's CIF bill of March is cancelled.
    ASSERT_EQ(semestre.rows.size(), 2) << celulas(semestre).join(u'\n').toStdString() << " (ALFA, and DELTA without freight)";
    // February's 60 is a FOB bill, present although only CIF was asked for. The total is 100 + 60
    // = 160, without the 40 of the other series or the 999 of 2024.
    EXPECT_EQ(valorDaLinha(semestre, semestre.rows[0], "VendasFev"), 60);
    EXPECT_EQ(valorDaLinha(semestre, semestre.rows[0], "TotGeral"), 160);
    EXPECT_EQ(textoDaLinha(semestre, semestre.rows[0], "Contato"), QStringLiteral("(11) 1111-0000")) << "the first telephone by text";
    // A period brings only its own months as columns; July lies outside the first semester.
    EXPECT_EQ(semestre.indexOf(QStringLiteral("VendasJul")), -1);
    // the last day is whole: the payer whose only bill is on 31/12 after midnight is listed
    QStringList quarto;
    const data::DataPacket doQuarto = roda("Trimestre4");
    for (const data::Row &r : doQuarto.rows)
        quarto << textoDaLinha(doQuarto, r, "RazaoSocial").trimmed();
    EXPECT_TRUE(quarto.contains(QStringLiteral("EPSILON NO ULTIMO DIA"))) << quarto.join(u'|').toStdString();
    // UNI alone gives six rows, one for each payer with a valid bill. TODAS splits ALFA in two and
    // gives seven.
    EXPECT_EQ(roda("Anual", "TODAS").rows.size(), roda("Anual").rows.size() + 1) << "ALFA's MINUTA row";
}

// The fourth quarter's layout: its three months under their captions, empty cells for months
// without bills and 0,00 in the branch total, the grand totals equal to the branch totals added;
// a second pass gives the same figures. The annual caption reads "NOVEBRO".
TEST_F(AnaliseAnualDeVendas, theQuarterLayoutAddsBranchTotalsIntoTheGrandTotal)
{
    // These choices supply the texts of the heading, where bounds and period appear as typed. The
    // rows themselves are narrowed by the separate call to filtraPorValor below.
    EscolhasDaAnalise e;
    e.periodo = QStringLiteral("Trimestral");
    e.subPeriodo = QStringLiteral("Quarto Trimeste");
    e.ano = QStringLiteral("2025");
    e.fim = QStringLiteral("9999999999,00");
    e.quebra = QString::fromUtf8(OrdensDaAnalise[1]);
    data::DataPacket linhas = roda("Trimestre4");
    // The bounds keep all four payers of the quarter, whose totals are 25, 70, 100 and 100.
    filtraPorValor(linhas, 0, 9999999999.0);
    // The member number follows the order of the period list, counted from zero: 3 is the fourth
    // quarter and 6 the whole year. The date passed in is the one printed at the foot.
    TForm_RelSimplesAnaliseTrimestral4 layout(membroDaAnalise(3), linhas, e, {QStringLiteral("TRANSPORTES TESTE"), {}, {}, QStringLiteral("www.teste.com.br")},
                                              QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    // Totals kept from the first pass would show here: branch 01 would print 390,00 instead of
    // 195,00 the second time.
    for (int vez = 0; vez < 2; ++vez) {
        const print::PageDocument &d = layout.QuickRep_Relatorio.prepare();
        // branch 01: CEM (Oct 50, Dec 50), ALFA FILIAL (Dec 25), EPSILON (Dec 70); branch 02: BETA (Nov 100)
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Filial0")), (QStringList{QStringLiteral("50,00"), QStringLiteral("0,00")})) << vez;
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Filial1")), (QStringList{QStringLiteral("0,00"), QStringLiteral("100,00")})) << vez;
        // December of branch 01 is 50 + 25 + 70 = 145. With October's 50 the branch reaches 195,
        // and BETA's 100 brings the grand total to 295.
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Filial2")), (QStringList{QStringLiteral("145,00"), QStringLiteral("0,00")})) << vez;
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Filial3")), (QStringList{QStringLiteral("195,00"), QStringLiteral("100,00")})) << vez;
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Geral2")), QStringList{QStringLiteral("145,00")}) << "December of the fourth quarter";
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Geral3")), QStringList{QStringLiteral("295,00")});
    }
    const print::Page &pagina = layout.QuickRep_Relatorio.document().pages[0];
    for (const auto &[legenda, campo] : {std::pair{"OUTUBRO", "VendasOct"}, std::pair{"NOVEMBRO", "VendasNov"}, std::pair{"DEZEMBRO", "VendasDez"}}) {
        const print::PageItem *titulo = pagina.find(QStringLiteral("QRLabel_%1").arg(QLatin1String(campo)));
        const print::PageItem *valor = pagina.find(QStringLiteral("QRDBText_%1").arg(QLatin1String(campo)));
        // Both pointers are checked before use, because the next lines read through them and a
        // missing item would otherwise crash the test instead of failing it.
        ASSERT_TRUE(titulo && valor) << campo;
        EXPECT_EQ(titulo->text, QLatin1String(legenda));
        // Caption and figure are compared by their right edges, so they line up even though their
        // widths may differ.
        EXPECT_DOUBLE_EQ(titulo->rectMm.right(), valor->rectMm.right()) << campo << " under its caption";
    }
    const QStringList textos = pagina.texts();
    // The list is searched for whole items, so every character counts, including the double space
    // before "- Tipo Frete" and the spelling "Trimeste".
    for (const char *t : {"RELATÓRIO DE ANÁLISE TRIMESTRAL DE VENDAS", "01 SPO", "TOTAL FILIAL 01 SPO", "TOTAL FILIAL 02 CPS", "TOTAL GERAL",
                          "Série UNI - Período Trimestral - Quarto Trimeste - Ano 2025 - Valores de R$ 0,00 até 9999999999,00 - TODOS OS CLIENTES  - Tipo Frete TODOS",
                          "www.teste.com.br", "Impresso em 05/01/2026 09:00:00"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " missing from: " << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("NOVEBRO")));
    // In Qt a null string equals an empty one, so this finds a cell printed without text, such as
    // CEM's November.
    EXPECT_TRUE(itens(layout.QuickRep_Relatorio.document(), QStringLiteral("QRDBText_VendasNov")).contains(QString())) << "a month without bills is empty";

    data::DataPacket anual = roda("Anual");
    TForm_RelSimplesAnaliseAnual doAno(membroDaAnalise(6), anual, e, {}, QDateTime());
    EXPECT_TRUE(doAno.QuickRep_Relatorio.prepare().pages[0].texts().contains(QStringLiteral("NOVEBRO")));
    EXPECT_TRUE(doAno.QuickRep_Relatorio.setup.landscape);
}

// The screen: nothing for "Escolha um Período"; an order reaches the dataset of the period
// chosen at that moment and stays on it; ascending by value; bounds 100 and 100 keep exactly
// 100.00; "Por Vendedor" forces the year and, with nothing left, previews zero totals; the annual
// workbook after the preview, read back, and the open-file message.
TEST_F(AnaliseAnualDeVendas, theScreenOrdersFiltersAndWritesTheYearsWorkbook)
{
    TForm_AnaliseAnualVendas tela(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(tela.Label_Qual->text(), QString::fromUtf8("Período Bimestre"));
    EXPECT_EQ(tela.ComboBox_PeriodoVariado->itemText(0), QStringLiteral("Prmeiro Bimestre"));
    EXPECT_EQ(tela.ComboBox_Quebra->currentText(), QString::fromUtf8("Simples (Ordem de Razão Social do Cliente)"));
    // The branch FR does exist in the table, so its absence here shows that the list leaves it
    // out.
    EXPECT_EQ(tela.ComboBox_Empresa->findText(QStringLiteral("FR-"), Qt::MatchStartsWith), -1);
    // The year comes from the workstation's date, not from the clock set on the server fixture.
    // The expected day is the 28th in leap years as well.
    EXPECT_EQ(tela.DateTimePicker_Fim->date(), QDate(QDate::currentDate().year(), 2, 28));
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(tela.consultas(), 0);
    EXPECT_TRUE(mensagens.texts().isEmpty());

    tela.RzSpinEdit_Ano->setValue(2025);
    tela.ComboBox_Quebra->setCurrentIndex(4);   // value order, while no period is chosen
    tela.ComboBox_Periodo->setCurrentIndex(3);
    EXPECT_EQ(tela.ordem(6), QStringLiteral("FilialLancamento;RazaoSocial")) << "the order reached no dataset";
    EXPECT_FALSE(tela.ComboBox_PeriodoVariado->isEnabled());
    // Index 4 is already selected, and choosing the current index again emits no change signal in
    // Qt. The detour through 1 is what makes the order reach the dataset, now that a period is
    // chosen.
    tela.ComboBox_Quebra->setCurrentIndex(1);
    tela.ComboBox_Quebra->setCurrentIndex(4);
    EXPECT_EQ(tela.ordem(6), QStringLiteral("FilialLancamento;TotGeral"));
    // The answer has to be set before the click, because the question is asked while the click is
    // being handled.
    mensagens.answerNo();
    tela.BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    QStringList ordem;
    for (const data::Row &r : tela.linhas(6).rows)
        ordem << textoDaLinha(tela.linhas(6), r, "RazaoSocial").trimmed();
    // The order follows the totals within each branch: 25, 70, 100 and 160 in branch 01, then 100
    // in branch 02. BETA comes last despite being smaller than ALFA, since the branch sorts first.
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("ALFA PECAS FILIAL"), QStringLiteral("EPSILON NO ULTIMO DIA"), QStringLiteral("CEM TEXTIL"),
                                  QStringLiteral("ALFA PECAS"), QStringLiteral("BETA MOVEIS")}))
        << "smallest first in each branch; DELTA without freight dropped";
    EXPECT_TRUE(tela.ultimaPlanilha().isEmpty()) << "No to the question writes nothing";

    // Equal bounds prove that both ends are inclusive: CEM (50 + 50) and BETA (100) stay, while
    // 25, 70 and 160 go.
    tela.RzNumericEdit_Inicio->setValue(100);
    tela.RzNumericEdit_Fim->setValue(100);
    mensagens.answerYes();
    tela.BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 2);
    EXPECT_EQ(tela.linhas(6).rows.size(), 2) << "CEM and BETA, exactly 100.00";
    const QString arquivo = tela.ultimaPlanilha();
    EXPECT_EQ(arquivo, QDir(os::installSubFolder(QStringLiteral("Planilhas/CT-e"))).filePath(QStringLiteral("AnaliseAnualVendas.xlsx")));
    const test::PlanilhaLida lida = test::lePlanilha(arquivo);
    // One heading row and the two payers left by the filter.
    ASSERT_EQ(lida.linhas.size(), 3);
    // The months follow the contact in column 6, so month m is in column 6 + m: October is 16,
    // December 18, and the year's total comes right after in 19.
    for (const auto &[c, titulo] : {std::pair{0, "Filial"}, std::pair{2, "Tomador"}, std::pair{6, "Contato"}, std::pair{16, "Out"}, std::pair{19, "Total Anual"}})
        EXPECT_EQ(lida.celula(0, c), QString::fromUtf8(titulo)) << c;
    EXPECT_EQ(lida.celula(1, 19).toDouble(), 100);
    // A single entry also shows that the earlier preview, answered with No, opened nothing.
    EXPECT_EQ(abertos, QStringList{arquivo});
    // A folder with a subfolder inside takes the workbook's path, so the next write cannot
    // succeed. The file must go first, since a folder cannot be created where a file stands.
    QFile::remove(arquivo);
    QDir().mkpath(arquivo + QStringLiteral("/trava"));
    mensagens.answerYes();
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts().last(), shell::mensagemDaPlanilhaAberta(arquivo));
    // The folder must not remain, or later runs would be unable to write their workbook at this
    // path.
    QDir(arquivo).removeRecursively();

    // the seller analysis: the year, the period fields disabled; a filter leaving nobody still previews
    tela.ComboBox_Periodo->setCurrentIndex(1);
    // The period was moved away from the year just before, so finding index 3 afterwards shows
    // that the seller order itself set it.
    tela.ComboBox_Quebra->setCurrentIndex(5);
    EXPECT_EQ(tela.ComboBox_Periodo->currentIndex(), 3);
    EXPECT_FALSE(tela.ComboBox_Periodo->isEnabled());
    EXPECT_EQ(tela.DateTimePicker_Fim->date(), QDate(2025, 12, 31));
    // The window is never shown, so isVisible would be false for every control; isHidden tells
    // whether the control itself was hidden.
    EXPECT_FALSE(tela.CheckBox_TodosOsVendedores->isHidden());
    EXPECT_FALSE(tela.RzPanel_Opcoes->isHidden());
    // The lower bound lies far above the largest total of the year, 160, so no row is left to
    // print.
    tela.RzNumericEdit_Inicio->setValue(999999);
    tela.RzNumericEdit_Fim->setValue(9999999);
    // Earlier clicks have already added previews, so the new one is counted against the number at
    // this point.
    const int antesDoVendedor = int(previstas.size());
    tela.BitBtn_Imprimir->click();
    ASSERT_EQ(int(previstas.size()), antesDoVendedor + 1) << mensagens.texts().join(u'\n').toStdString();
    const QStringList textos = previstas.last().pages[0].texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("TOTAL GERAL")));
    EXPECT_TRUE(textos.contains(QStringLiteral("0,00")));
    EXPECT_TRUE(textos.contains(QString::fromUtf8("RELATÓRIO DE ANÁLISE ANUAL DE VENDAS POR VENDEDOR")));
    tela.ComboBox_Quebra->setCurrentIndex(1);
    EXPECT_TRUE(tela.ComboBox_Periodo->isEnabled());
    EXPECT_TRUE(tela.RzPanel_Opcoes->isHidden());
}

// The payer choice: a blank answer checks "Todos os Clientes" again; a chosen payer with its root
// takes both establishments; the seller member's footer names the group's last row's branch.
TEST_F(AnaliseAnualDeVendas, thePayerAndTheSellerNarrowTheYear)
{
    TForm_AnaliseAnualVendas tela(&f->broker(remote::identity::Licenca));
    tela.RzSpinEdit_Ano->setValue(2025);
    tela.ComboBox_Periodo->setCurrentIndex(3);
    QString resposta;
    // The lambda stands in for the payer search and reads `resposta` by reference, so the test
    // changes the answer between clicks without replacing it.
    tela.consulta = [&] { return resposta; };
    // The click clears the box and starts the search; with `resposta` still blank the box must end
    // up checked again and the CNPJ field stay out of sight.
    tela.CheckBox_Cliente->click();
    EXPECT_TRUE(tela.CheckBox_Cliente->isChecked());
    // isVisibleTo asks whether the field would be seen if the window were shown, which gives a
    // useful answer although it never is.
    EXPECT_FALSE(tela.MaskEdit_CnpjRem->isVisibleTo(&tela));
    resposta = QLatin1String(AlfaFilial);
    tela.CheckBox_Cliente->click();
    EXPECT_FALSE(tela.CheckBox_Cliente->isChecked());
    EXPECT_EQ(tela.Edit_RazaoSocial->text(), QStringLiteral("ALFA PECAS FILIAL"));
    // With the root in force the choice of 81.111.111/0002-92 also takes 81.111.111/0001-11. The
    // heading still names only the establishment that was chosen.
    tela.CheckBox_Base->setChecked(true);
    mensagens.answerNo();
    tela.BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(tela.linhas(6).rows.size(), 2) << "both establishments of the root";
    EXPECT_TRUE(previstas[0].pages[0].texts().filter(QStringLiteral(" - CLIENTE ALFA PECAS FILIAL - Tipo Frete TODOS")).size() == 1)
        << previstas[0].pages[0].texts().join(u'|').toStdString();

    tela.CheckBox_Cliente->click();
    tela.ComboBox_Quebra->setCurrentIndex(5);
    tela.CheckBox_TodosOsVendedores->setChecked(false);
    // The list's entries begin with the seller's code and a hyphen, so the prefix finds the seller
    // without depending on the position in the list.
    tela.ComboBox_Vendedor->setCurrentIndex(tela.ComboBox_Vendedor->findText(QStringLiteral("002-"), Qt::MatchStartsWith));
    tela.BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 2);
    const QStringList textos = previstas[1].pages[0].texts();
    // Here a text only has to be contained in a printed item, as the heading line carries more
    // than the seller's part. BETA is seller 002's only payer, with its bills at branch 02, hence
    // that branch in the footer.
    for (const char *t : {"Vendedor 002 BRUNO VENDAS", "TOTAL FILIAL 02 CPS", " -  VENDEDOR 002-BRUNO VENDAS - Tipo Frete TODOS"})
        EXPECT_FALSE(textos.filter(QString::fromUtf8(t)).isEmpty()) << t << " missing from: " << textos.join(u'|').toStdString();
}

} // namespace
