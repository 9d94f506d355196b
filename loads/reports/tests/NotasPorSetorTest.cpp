// The invoices per sector on SQLite and PostgreSQL: the statements prepared, the payers and
// their ticked series choosing the bills (a quote in a CNPJ choosing none), both bodies by
// golden grids, the rows read once while nothing changed, the branch list by the user's
// level, the client list and its Delete, and the movement spreadsheet read back.
#include "loads/reports/Consultas.h"
#include "loads/reports/NotasPorSetor.h"
#include "loads/reports/RelatorioPorSetor.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "loads/reports/tests/RelatorioNoBanco.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QClipboard>
#include <gtest/gtest.h>

#include <memory>

using namespace cv;
using loads::reports::TForm_RelatorioPorSetor;
using loads::reports::TForm_RelatorioPorSetorNovo;

namespace {

// These are string literals, so they outlive the forms whose lookup callback keeps the pointer.
// The punctuation is the same in the CLIENTE, ConhecimentoSerie and CONHECIMENTO rows, which are
// matched on the whole text.
constexpr auto PagadorA = "78.001.234/0001-40";
constexpr auto PagadorB = "78.005.678/0001-54";

// semeia() writes the rows, tela() builds a screen ready to print over them, and the tests then
// look at the print count in impressoes, the printed grid from grade() and the messages in sink.
// The row counts expected below rest on the nine bills seeded here, so changing one bill can move
// several tests and the golden grids together.
class NotasPorSetor : public test::RelatorioDeCargaNoBanco {
protected:
    // The moment is fixed, and falls on the last day of the period that tela() chooses, so that
    // nothing derived from it changes from run to run.
    NotasPorSetor() : RelatorioDeCargaNoBanco(QDateTime(QDate(2026, 6, 30), QTime(17, 45, 10))) {}

    // Payer A with the general series and its own over two sectors of branch 01 (one in a
    // group) and a bill to branch 02 without sector; payer B with its own series; the bills a
    // choice must leave out: a series not ticked, another payer, outside the period.
    void semeia() override
    {
        // The third client pays one bill that no choice may select. The client list test later
        // adds it as the client with no series of its own.
        c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf) values "
                               "('78.001.234/0001-40', 'ATACADO SETORIAL LTDA', 'RUA', 'DAS FLORES', '120', 'CENTRO', 'SAO PAULO', 'SP'), "
                               "('78.005.678/0001-54', 'NOVA QUIB DISTRIBUIDORA SA', 'AVENIDA', 'BRASIL', '900', 'JARDIM', 'CAMPINAS', 'SP'), "
                               "('78.009.012/0001-74', 'PAGADOR DE FORA LTDA', 'RUA', 'UM', '1', 'CENTRO', 'SAO PAULO', 'SP')"));
        c->exec(QStringLiteral("Insert into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, FilialDestino) values "
                               "('ZS00000001', 'BAI', '978100', '978101', 'CENTRO HISTORICO', '01'), "
                               "('ZS00000002', 'BAI', '978100', '978102', 'VILA NOVA', '01')"));
        // The sector CENTRO HISTORICO is grouped at branch 01, and VILA NOVA at branch 03 alone.
        // Which branches are searched for groups therefore decides whether VILA NOVA prints "ROTA
        // DO GRUPO" or "NAO DEFINIDO", and the two tests of the older body check one case each.
        c->exec(QStringLiteral("Insert into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) values ('ZG00000001', '01', '1', "
                               "'ROTA NORTE DA CAPITAL'), ('ZG00000002', '03', '1', 'ROTA DO GRUPO')"));
        c->exec(QStringLiteral("Insert into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor) values ('01', 'ZG00000001', 'ZS00000001'), "
                               "('03', 'ZG00000002', 'ZS00000002')"));
        // The series lists are compared item by item, so rows already in the table must not mix
        // with the four inserted next.
        c->exec(QStringLiteral("Delete from ConhecimentoSerie"));
        // An empty Cnpj makes a series general: it is offered to a client beside its own. A is
        // offered A1, UNI and XX, and XX is there to be listed but left without a tick.
        c->exec(QStringLiteral("Insert into ConhecimentoSerie (Sequencia, SerieDoConhecimento, Cnpj) values (9901, 'UNI', ''), "
                               "(9902, 'A1', '78.001.234/0001-40'), (9903, 'B1', '78.005.678/0001-54'), (9904, 'XX', '78.001.234/0001-40')"));
        struct Nota { const char *controle, *serie, *destino, *pagador, *setor, *destinatario; int dia; double peso, valor, frete; };
        // The first five bills are those the default ticks select. The last four each break one
        // condition: UNI is not ticked for B, XX is not ticked for A, day 31 falls outside the
        // period, and the last payer is not in the list. Their figures of 99 would show at once in
        // a total that wrongly took them in.
        const Nota notas[] = {
            {"000000097001", "UNI", "01", PagadorA, "ZS00000001", "11.111.111/0001-11", 10, 10, 100, 10},
            {"000000097002", "UNI", "01", PagadorA, "ZS00000001", "11.111.111/0001-11", 11, 5.5, 50, 5},
            {"000000097003", "A1", "01", PagadorA, "ZS00000002", "22.222.222/0001-22", 10, 20, 1000, 30},
            {"000000097004", "A1", "02", PagadorA, nullptr, "33.333.333/0001-33", 12, 7, 70, 7},
            {"000000097005", "B1", "01", PagadorB, "ZS00000001", "44.444.444/0001-44", 15, 3, 300, 12.5},
            {"000000097006", "UNI", "01", PagadorB, "ZS00000002", "44.444.444/0001-44", 15, 99, 99, 99},
            {"000000097007", "XX", "01", PagadorA, "ZS00000001", "11.111.111/0001-11", 15, 99, 99, 99},
            {"000000097008", "UNI", "01", PagadorA, "ZS00000001", "11.111.111/0001-11", 31, 99, 99, 99},
            {"000000097009", "UNI", "01", "78.009.012/0001-74", "ZS00000001", "11.111.111/0001-11", 15, 99, 99, 99},
        };
        for (const Nota &n : notas) {
            // June has 30 days, so day 31 in the table stands for 1 July, the first day after the
            // period.
            const QDate dia = n.dia > 30 ? QDate(2026, 7, 1) : QDate(2026, 6, n.dia);
            // The bill number is the last eight digits of the control, so 000000097001 gives
            // 00097001. A null sector in the table is bound as a null value, which makes the bill
            // without sector.
            c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                   "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, ChaveDoSetor, "
                                   "Peso, ValorDaNota, FreteTotal) values ('01', :C, '01', '01', :D, :S, :N, :E, '55.555.555/0001-55', :Dest, :P, "
                                   ":St, :Peso, :V, :F)"),
                    {{QStringLiteral("C"), QLatin1String(n.controle)}, {QStringLiteral("D"), QLatin1String(n.destino)},
                     {QStringLiteral("S"), QLatin1String(n.serie)}, {QStringLiteral("N"), QLatin1String(n.controle).right(8)},
                     data::Param{QStringLiteral("E"), QDateTime(dia, QTime(14, 30)), data::FieldType::DateTime},
                     {QStringLiteral("Dest"), QLatin1String(n.destinatario)}, {QStringLiteral("P"), QLatin1String(n.pagador)},
                     {QStringLiteral("St"), n.setor ? QVariant(QLatin1String(n.setor)) : QVariant()},
                     data::Param{QStringLiteral("Peso"), n.peso, data::FieldType::Float},
                     data::Param{QStringLiteral("V"), n.valor, data::FieldType::Float},
                     data::Param{QStringLiteral("F"), n.frete, data::FieldType::Float}});
        }
    }

    // The screen with the period, "TODAS" and the two payers, their series ticked as given.
    template <class Tela>
    std::unique_ptr<Tela> tela(const QStringList &marcasDeA = {QStringLiteral("A1"), QStringLiteral("UNI")},
                               const QStringList &marcasDeB = {QStringLiteral("B1")})
    {
        auto t = std::make_unique<Tela>();
        // The unique_ptr owns the form; if closing also deleted it, it would be destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->painel()->inicio->setDate(QDate(2026, 6, 1));
        t->painel()->fim->setDate(QDate(2026, 6, 30));
        // Index 0 is "TODAS" only for a user whose level offers it, which the first print test
        // asserts before it relies on it.
        t->ComboBox_Filial->setCurrentIndex(0);
        // The order matters: B is added last, so it is the client looked up last when the report
        // prints, and that affects the groups found for the sectors.
        adiciona(*t, PagadorA, marcasDeA);
        adiciona(*t, PagadorB, marcasDeB);
        return t;
    }
    // Goes through the screen's own buttons, with the client lookup replaced by a callback that
    // answers the given CNPJ. The last loop sets ticks and clears none, so adding a client again
    // with an empty list keeps the ticks it already had.
    static void adiciona(TForm_RelatorioPorSetor &t, const char *cnpj, const QStringList &marcas)
    {
        t.consultaCliente = [cnpj] { return QString::fromLatin1(cnpj); };
        t.Button_ClienteClick();
        t.Button_AdicionarClick();
        for (int i = 0; i < t.CheckListBox_Series->count(); ++i)
            if (marcas.contains(t.CheckListBox_Series->item(i)->text()))
                t.CheckListBox_Series->item(i)->setCheckState(Qt::Checked);
    }
};

// The bills the statement of a choice selects, by control.
QStringList notasDaConsulta(remote::ConnectionBroker *b, const shell::ConsultaDoRelatorio &q)
{
    // Each row becomes payer/destination branch/count of bills, for example
    // 78.001.234/0001-40/01/2 for two bills of A to branch 01. The number of strings is thus the
    // number of rows the statement groups into.
    data::ClientDataSet ds;
    shell::preparaConsulta(ds, b, q);
    ds.open();
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.fieldByName(QStringLiteral("CnpjResponsavelPeloFrete"))->asString().trimmed() + u'/' +
                   ds.fieldByName(QStringLiteral("FilialDestino"))->asString().trimmed() + u'/' +
                   QString::number(ds.fieldByName(QStringLiteral("Notas"))->asInteger());
    // Sorted so that the comparison does not depend on the order in which either database returns
    // the rows.
    out.sort();
    return out;
}

TEST_F(NotasPorSetor, everyStatementPreparesAndThePayersSeriesChooseTheBills)
{
    remote::ConnectionBroker *b = shell::dmConexao().ConnectionBroker_Operacional;
    // The second member names the statement's one parameter, and an empty name means it takes
    // none. Payer A has a client row and series in the seed, so each statement must return
    // something, not just open.
    for (const auto &[sql, nome] : {std::pair{loads::reports::consulta::ClienteDoSetor, "Cnpj"},
                                    std::pair{loads::reports::consulta::SeriesDoCliente, "P0"},
                                    std::pair{loads::reports::consulta::Filiais, ""}}) {
        data::ClientDataSet ds;
        shell::preparaConsulta(ds, b, {QLatin1String(sql), *nome ? data::Params{{QLatin1String(nome), QLatin1String(PagadorA)}} : data::Params{}});
        EXPECT_NO_THROW(ds.open()) << sql;
        EXPECT_FALSE(ds.isEmpty()) << sql;
    }

    loads::reports::EscolhaPorSetor e;
    e.inicio = QDate(2026, 6, 1);
    e.fim = QDate(2026, 6, 30);
    e.filialDaSessao = QStringLiteral("01");
    // Series without a tick are handed over too, with false, and must choose nothing: XX would
    // bring in bill 000000097007 and B's UNI bill 000000097006.
    e.series = {{QLatin1String(PagadorA), QStringLiteral("UNI"), true}, {QLatin1String(PagadorA), QStringLiteral("A1"), true},
                {QLatin1String(PagadorA), QStringLiteral("XX"), false}, {QLatin1String(PagadorB), QStringLiteral("B1"), true},
                {QLatin1String(PagadorB), QStringLiteral("UNI"), false}};
    const QString a = QLatin1String(PagadorA), bb = QLatin1String(PagadorB);
    // per payer, destination and sector: A's two UNI bills share a row, its A1 bills are apart
    const QStringList esperadas{a + QStringLiteral("/01/1"), a + QStringLiteral("/01/2"), a + QStringLiteral("/02/1"),
                                bb + QStringLiteral("/01/1")};
    EXPECT_EQ(notasDaConsulta(b, loads::reports::consultaPorSetor(e)), esperadas);
    // The two UNI bills that shared a row were issued on 10 and 11 June, so grouping by date
    // splits them and four rows become five.
    e.agruparPorData = true;
    EXPECT_EQ(notasDaConsulta(b, loads::reports::consultaPorSetor(e)).size(), 5) << "A's UNI bills of two days";
    e.novo = true;
    e.niveis = loads::reports::niveisPorSetor;
    EXPECT_EQ(notasDaConsulta(b, loads::reports::consultaPorSetor(e)).size(), 5);
    // With the client as the sole level, A's four bills fall into one row although they were
    // issued on different days. The branch is no longer a grouping key, and the row shows 02, the
    // higher of 01 and 02.
    e.niveis = {QStringLiteral("Cliente")};
    EXPECT_EQ(notasDaConsulta(b, loads::reports::consultaPorSetor(e)),
              (QStringList{a + QStringLiteral("/02/4"), bb + QStringLiteral("/01/1")}));
    // Of A's bills just 000000097004 goes to branch 02, and B has none there.
    e.destino = QStringLiteral("02");
    EXPECT_EQ(notasDaConsulta(b, loads::reports::consultaPorSetor(e)), QStringList{a + QStringLiteral("/02/1")});

    // a quote in a CNPJ is a value, not text of the statement
    e.destino = QStringLiteral("%");
    // Pasted into the statement, this text would close the list and add a condition true for each
    // row. Taken as a value it equals no payer's CNPJ, so no row comes back.
    e.series = {{QStringLiteral("78.001.234/0001-40') or ('1'='1"), QStringLiteral("UNI"), true}};
    EXPECT_TRUE(notasDaConsulta(b, loads::reports::consultaPorSetor(e)).isEmpty());
    // The odd CNPJ is still in place, so the result stays empty. What this step adds is that an
    // apostrophe in the looked-up client's name still leaves a statement that opens.
    e.clienteConsultado = QStringLiteral("NOVA QUIB'S");
    EXPECT_TRUE(notasDaConsulta(b, loads::reports::consultaPorSetor(e)).isEmpty());
}

TEST_F(NotasPorSetor, theOlderBodyTotalsEachBranchAndKeepsABillWithoutSector)
{
    auto t = tela<TForm_RelatorioPorSetor>();
    ASSERT_EQ(t->ComboBox_Filial->itemText(0), QStringLiteral("TODAS"));
    ASSERT_EQ(t->ListBox_Clientes->count(), 2);
    t->Imprimir();
    // The messages are shown on failure because a print that is refused reports its reason through
    // the sink.
    ASSERT_EQ(impressoes, 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_TRUE(test::matchesGolden(grade(), QStringLiteral("loads/reports/tests/golden/NotasPorSetor.txt")));
    const QString texto = grade().join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL FILIAL 02")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NAO DEFINIDO")));
    // the client looked up last is of the "NOVA QUIB" chain: its fixed branches give VILA NOVA a group
    EXPECT_EQ(grade().filter(QStringLiteral("VILA NOVA")).value(0).mid(48, 12), QStringLiteral("ROTA DO GRUP"));
    EXPECT_EQ(impresso.pages.size(), 2) << "another payer starts a page";

    // the same choice prints the rows read before: the bills gone from the server still print
    c->exec(QStringLiteral("Delete from CONHECIMENTO where Controle like '0000000970%'"));
    // An unchanged choice must not go back to the server. With the bills deleted, a fresh read
    // would find nothing and leave the count at 1.
    t->Imprimir();
    EXPECT_EQ(impressoes, 2);
    EXPECT_EQ(grade().join(u'\n'), texto);
    // another choice reads again
    t->CheckBox_AgruparPorData->setChecked(true);
    t->Imprimir();
    // The changed choice was read again and found no bills, so the count stays at 2 and the user
    // gets a message in place of an empty report.
    EXPECT_EQ(impressoes, 2);
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Não há movimento para este período")));
}

TEST_F(NotasPorSetor, theOlderBodyByDateTotalsEachDay)
{
    // B stays in the client list with no series ticked, so the printed bills are A's alone.
    auto t = tela<TForm_RelatorioPorSetor>({QStringLiteral("UNI"), QStringLiteral("A1")}, {});
    // A looked up last: the group branches are the session's, where VILA NOVA is in no group
    adiciona(*t, PagadorA, {});
    t->ListBox_Clientes->setCurrentRow(0);
    t->CheckBox_AgruparPorData->setChecked(true);
    t->Imprimir();
    ASSERT_EQ(impressoes, 1);
    // The group is printed in 12 characters from offset 48. "NAO DEFINIDO" fits exactly, while
    // "ROTA DO GRUPO" in the test before loses its last letter.
    EXPECT_EQ(grade().filter(QStringLiteral("VILA NOVA")).value(0).mid(48, 12), QStringLiteral("NAO DEFINIDO"));
    EXPECT_TRUE(test::matchesGolden(grade(), QStringLiteral("loads/reports/tests/golden/NotasPorSetorPorDia.txt")));
}

TEST_F(NotasPorSetor, theNewerBodyTotalsEveryLevelButTheLastOnlyForMoreThanOneRow)
{
    auto t = tela<TForm_RelatorioPorSetorNovo>();
    // Levels are included one at a time, and the order of inclusion becomes the order of the
    // chain, which the grouping and the ordering of the statement then follow.
    for (const char *nivel : {"Filial", "Grupo", "Setor"}) {
        t->ListBox_Niveis->setCurrentItem(t->ListBox_Niveis->findItems(QLatin1String(nivel), Qt::MatchExactly).value(0));
        t->Button_IncluirClick();
    }
    t->Imprimir();
    ASSERT_EQ(impressoes, 1);
    EXPECT_TRUE(test::matchesGolden(grade(), QStringLiteral("loads/reports/tests/golden/NotasPorSetorNovo.txt")));
    // the statement on the clipboard, grouped and ordered by the chain
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith(
        QStringLiteral(" Group by Cnh.FilialDestino, Grp.ChaveDoGrupo, Cnh.ChaveDoSetor Order by Sigla, NomeDoGrupo, SetorImpressao")));

    // "<" gives back the level and those after it; a single level prints no level totals
    t->ListBox_Agrupamento->setCurrentRow(0);
    // The current row is Filial, the first of the chain, so taking it out also returns Grupo and
    // Setor. That leaves the chain empty and all five levels on offer again.
    t->Button_RetirarClick();
    EXPECT_EQ(t->ListBox_Agrupamento->count(), 0);
    EXPECT_EQ(t->ListBox_Niveis->count(), 5);
    t->ListBox_Niveis->setCurrentItem(t->ListBox_Niveis->findItems(QStringLiteral("Setor"), Qt::MatchExactly).value(0));
    t->Button_IncluirClick();
    t->Imprimir();
    const QStringList linhas = grade();
    // Each line with a total must be the grand total. With sector as the one level, bills of both
    // payers to the same sector share a row: 000000097001, 000000097002 and 000000097005 all fall
    // under CENTRO HISTORICO.
    EXPECT_EQ(linhas.filter(QStringLiteral("TOTAL ")), linhas.filter(QStringLiteral("TOTAL GERAL")));
    // the bill without sector heads its line with nothing, the next sector with its name
    EXPECT_EQ(linhas.value(9).left(20).trimmed(), QString());
    EXPECT_TRUE(linhas.value(10).startsWith(QStringLiteral("CENTRO HISTORICO 978101"))) << linhas.value(10).toStdString();
}

TEST_F(NotasPorSetor, theClientListAddsOnceDeletesAndAsksForASeries)
{
    // Nothing is ticked for either payer, which the refused print below depends on.
    auto t = tela<TForm_RelatorioPorSetorNovo>({}, {});
    adiciona(*t, PagadorA, {});
    EXPECT_EQ(t->ListBox_Clientes->count(), 2) << "a client added twice is listed once";
    // the client's own series and the general one, sorted
    t->ListBox_Clientes->setCurrentRow(0);
    QStringList series;
    for (int i = 0; i < t->CheckListBox_Series->count(); ++i)
        series << t->CheckListBox_Series->item(i)->text();
    // XX is listed here although no test ticks it: the list offers what the client has, and the
    // ticks decide what prints.
    EXPECT_EQ(series, (QStringList{QStringLiteral("A1"), QStringLiteral("UNI"), QStringLiteral("XX")}));
    t->Imprimir();
    EXPECT_EQ(impressoes, 0);
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Informe uma série para imprimir o Relatório")));

    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // The current row is 0, payer A, and that is the one removed.
    QKeyEvent apaga(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(t->ListBox_Clientes, &apaga);
    ASSERT_EQ(t->ListBox_Clientes->count(), 1);
    EXPECT_TRUE(t->ListBox_Clientes->item(0)->text().startsWith(QLatin1String(PagadorB)));
    EXPECT_EQ(t->CheckListBox_Series->item(0)->text(), QStringLiteral("B1")) << "the first client's series show";
    // a client without series of its own or general ones gets "UNI" on the newer screen only
    c->exec(QStringLiteral("Delete from ConhecimentoSerie"));
    adiciona(*t, "78.009.012/0001-74", {});
    EXPECT_EQ(t->CheckListBox_Series->count(), 1);
    EXPECT_EQ(t->CheckListBox_Series->item(0)->text(), QStringLiteral("UNI"));
    // The older screen is created after the series were deleted, so it too finds none, and it
    // shows an empty list with no substitute.
    auto antiga = tela<TForm_RelatorioPorSetor>({}, {});
    adiciona(*antiga, "78.009.012/0001-74", {});
    EXPECT_EQ(antiga->CheckListBox_Series->count(), 0);
}

TEST_F(NotasPorSetor, theBranchListOffersOnlyWhatTheLevelGives)
{
    struct Caso { const char *nivel, *login; QStringList esperadas; };
    // Level 1 sees one branch, level 3 sees both but cannot choose them together, and level 9 gets
    // "TODAS" in front of them.
    const QList<Caso> casos{{"1", "JOAO", {QStringLiteral("01-SPO")}},
                            {"3", "MARIA", {QStringLiteral("01-SPO"), QStringLiteral("02-CPS")}},
                            {"9", "MASTER", {QStringLiteral("TODAS"), QStringLiteral("01-SPO"), QStringLiteral("02-CPS")}}};
    for (const Caso &k : casos) {
        // Level and login must be set before the form is built, because its branch list is read
        // straight after construction with no other call between.
        shell::Config().Nivel = QLatin1String(k.nivel);
        shell::Config().Login = QLatin1String(k.login);
        TForm_RelatorioPorSetor t;
        QStringList itens;
        for (int i = 0; i < t.ComboBox_Filial->count(); ++i)
            itens << t.ComboBox_Filial->itemText(i);
        EXPECT_EQ(itens, k.esperadas) << k.login;
    }
}

TEST_F(NotasPorSetor, theSpreadsheetHasTheMovementColumns)
{
    QTemporaryDir casa;
    // Points the install folder at a temporary directory, where the spreadsheet is written and
    // then looked for. It must be set before the export.
    qputenv("CARROVELOX_HOME", casa.path().toLocal8Bit());
    auto t = tela<TForm_RelatorioPorSetor>();
    // nothing read yet: the button prints first
    t->Button_GerarExcelClick();
    // The first click ends in a print and the second one exports the rows that print read.
    EXPECT_EQ(impressoes, 1);
    t->Button_GerarExcelClick();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Exportação Realizada com Sucesso!")));
    const test::PlanilhaLida p = test::lePlanilha(QDir(os::installFolder()).filePath(loads::reports::arquivoDoMovimento(QDate::currentDate())));
    // Cleared before the first ASSERT, which would leave the test at once on failure and let the
    // variable reach later tests.
    qunsetenv("CARROVELOX_HOME");
    // One line of titles and four rows, the same four groups of payer, destination, series and
    // sector that the first test expects.
    ASSERT_EQ(p.linhas.size(), 5);
    EXPECT_EQ(p.linhas.value(0), (QStringList{QStringLiteral("FilialDestino"), QStringLiteral("Setor"), QStringLiteral("CodigoDoSetor"),
                                              QStringLiteral("NomeDoGrupo"), QStringLiteral("Notas"), QStringLiteral("Entregas"),
                                              QStringLiteral("Peso"), QStringLiteral("ValorDaNota"), QStringLiteral("FreteTotal"),
                                              QStringLiteral("DataDeEmissao")}));
    EXPECT_EQ(p.celula(1, 1), QStringLiteral("CENTRO HISTORICO"));
    EXPECT_EQ(p.celula(1, 4), QStringLiteral("2"));
    EXPECT_EQ(p.celula(1, 5), QStringLiteral("1")) << "two bills to one recipient are one delivery";
    // The count would read as 2 in a text cell as well, so the cell's type has to be checked apart
    // from its content.
    EXPECT_EQ(p.tipos.value(1).value(4), QString()) << "a number cell";
}

} // namespace
