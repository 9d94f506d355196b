// The sales reports against the in-process server on SQLite or PostgreSQL, on one fixture: two
// branches and "FR", seller 001 linked to a payer at each branch and seller 002 to a third, a
// payer without a seller; bills of series "UNI" and "CTE", two of them at one moment, one
// cancelled, one stamped late on the last day; a client of the seller without bills.
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/vendas/Vendas.h"
#include "shell/Config.h"
#include "shell/PlanilhaDasLinhas.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::reports;

namespace {

using data::FieldType;
using data::Param;

// These five payers stand for the five cases of the link to a seller: linked at branch 01, linked
// at branch 02, linked to the other seller, not linked, and linked but without bills. The rows are
// seeded in inicia and the tests find them by name.
constexpr auto PagadorSpo = "71.111.111/0001-01";
constexpr auto PagadorCps = "72.222.222/0001-02";
constexpr auto PagadorDoOutro = "73.333.333/0001-03";
constexpr auto SemVendedor = "74.444.444/0001-04";
constexpr auto SemConhecimentos = "75.555.555/0001-05";

// A moment in March 2026, the month vendas() asks for, so a bill built with it is inside the
// period unless its series or payer keeps it out.
QDateTime vendaDeMarco(int dia, int h, int m = 0) { return QDateTime(QDate(2026, 3, dia), QTime(h, m)); }

// Each test gets a server with freshly seeded tables. Reports are read through roda(), the route
// by way of the broker, while db reaches the same database directly, so a test can compare the
// report with a statement of its own.
class VendasDosVendedores : public ::testing::Test {
protected:
    // The default user is MASTER at level 9. The work is in inicia so that a test can tear the
    // server down and start again as another user.
    void SetUp() override { inicia(appserver::UserIdentity{QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("01")}); }
    void inicia(const appserver::UserIdentity &usuario)
    {
        CV_REQUIRE_ENGINE();
        test::ServerFixtureOptions o = banco.opcoes;
        // The user goes into the options before the server is built, so changing the user means
        // building a new server.
        o.user = usuario;
        f = std::make_unique<test::ServerFixture>(o);
        // A fixed clock makes the printed moment predictable: the map's heading must read
        // 02/04/2026 and 08:30. The screens' starting dates are compared with the real current
        // date instead.
        f->setClock(QDateTime(QDate(2026, 4, 2), QTime(8, 30)));
        db = f->connection();
        // Config() is shared by the whole process, so what is set here stays until TearDown puts
        // an empty TConfig back.
        shell::Config().Login = usuario.login;
        shell::Config().Nivel = usuario.level;
        shell::Config().Filial = usuario.branch;
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES TESTE LTDA");
        shell::Config().Site = QStringLiteral("www.teste.com.br");
        // These tables are emptied because the tests compare complete lists of rows.
        // ClienteVendedor goes before VENDEDOR, whose codes it holds.
        for (const char *t : {"CONTARECEBERCONHECIMENTO", "CONHECIMENTO", "ClienteVendedor", "VENDEDOR"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        // FILIAL is not emptied. The insert covers a branch that is missing and the update sets
        // the Sigla of one that was already there, so "01 SPO" prints in both cases.
        for (const auto &[filial, sigla] : {std::pair{"01", "SPO"}, std::pair{"02", "CPS"}, std::pair{"FR", "FRT"}}) {
            const data::Params p{Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("S"), QLatin1String(sigla)}};
            db->exec(QStringLiteral("Insert into FILIAL (Filial, Sigla, Empresa) Select :F, :S, '01' where not exists (Select 1 from FILIAL where Filial=:F)"), p);
            db->exec(QStringLiteral("Update FILIAL set Sigla=:S where Filial=:F"), p);
        }
        // Only these five clients are replaced; others in the table stay. All five have 01 as
        // their own branch, even the payer whose link and bill are at 02, so the seller has to
        // come from the link at the bill's branch and not from the client's row.
        for (const auto &[cnpj, razao] : {std::pair{PagadorSpo, "ALFA PECAS"}, std::pair{PagadorCps, "BETA MOVEIS"}, std::pair{PagadorDoOutro, "GAMA TEXTIL"},
                                          std::pair{SemVendedor, "DELTA SEM VENDEDOR"}, std::pair{SemConhecimentos, "EPSILON PARADO"}}) {
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {Param{QStringLiteral("C"), QLatin1String(cnpj)}});
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, Cidade, Uf) values (:C, :R, :R, '01', 'CAMPINAS', 'SP')"),
                     {Param{QStringLiteral("C"), QLatin1String(cnpj)}, Param{QStringLiteral("R"), QLatin1String(razao)}});
        }
        // Both sellers are registered at branch 01 only, although 001 also has a client at 02. The
        // sales report must still find his bills there, while the map, which joins on branch and
        // code, must not. The Senha column is filled so that its absence from the report's rows
        // means something.
        for (const auto &[codigo, filial, nome] : {std::tuple{"001", "01", "ANA VENDAS"}, std::tuple{"002", "01", "BRUNO VENDAS"}})
            db->exec(QStringLiteral("Insert into VENDEDOR (Vendedor, Filial, Nome, Senha) values (:V, :F, :N, 'segredo')"),
                     {Param{QStringLiteral("V"), QLatin1String(codigo)}, Param{QStringLiteral("F"), QLatin1String(filial)},
                      Param{QStringLiteral("N"), QLatin1String(nome)}});
        // The payer without a seller gets no row here, and that alone keeps his bill out of the
        // sales reports. The client without bills does get one, because the map must list him.
        for (const auto &[filial, cnpj, vendedor] : {std::tuple{"01", PagadorSpo, "001"}, std::tuple{"02", PagadorCps, "001"},
                                                     std::tuple{"01", PagadorDoOutro, "002"}, std::tuple{"01", SemConhecimentos, "001"}})
            db->exec(QStringLiteral("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values (:F, :C, :V, 2)"),
                     {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("C"), QLatin1String(cnpj)},
                      Param{QStringLiteral("V"), QLatin1String(vendedor)}});
        // Bills 1 and 2 share payer, branch and moment but not series, so they make one synthetic
        // row. Bill 3 is the only one at its moment and is "CTE", so it vanishes when only "UNI"
        // is checked.
        conhecimento("01", "1", PagadorSpo, "UNI", vendaDeMarco(2, 10), 100);
        conhecimento("01", "2", PagadorSpo, "CTE", vendaDeMarco(2, 10), 50);
        conhecimento("01", "3", PagadorSpo, "CTE", vendaDeMarco(3, 10), 70);
        conhecimento("02", "4", PagadorCps, "UNI", vendaDeMarco(2, 11), 200, "CANCELADO");
        conhecimento("01", "5", PagadorDoOutro, "UNI", vendaDeMarco(4, 9), 30);
        // The payer has no seller, and 999 would stand out in any total that took this bill in by
        // mistake.
        conhecimento("01", "6", SemVendedor, "UNI", vendaDeMarco(4, 9), 999);
        // Half past eleven at night on the last day: a period ending at midnight at the start of
        // 31 March would lose this bill.
        conhecimento("01", "7", PagadorSpo, "UNI", vendaDeMarco(31, 23, 30), 10);
        // The first moment after the period. It must stay out of the March sales, yet it is the
        // 5000 in the map's April column.
        conhecimento("01", "8", PagadorSpo, "UNI", QDateTime(QDate(2026, 4, 1), QTime(0, 0)), 5000);
        // Same month, one year earlier: it fails the map's test if the month is compared without
        // the year, since March would then be 8230 and not 230.
        conhecimento("01", "9", PagadorSpo, "UNI", QDateTime(QDate(2025, 3, 9), QTime(9, 0)), 8000);
        // The previous opener is kept so that TearDown can put it back. The lambda holds this, so
        // it must not stay installed after the fixture object is gone.
        opener = office::setFileOpener([this](const QString &p) {
            abertos << p;
            return false;   // no program to open it: never a failure of the file
        });
    }
    // A test may call this itself and then inicia again, as the one with the restricted user does;
    // the framework still calls it once more at the end, on the second server.
    void TearDown() override
    {
        office::setFileOpener(opener);
        // The connection handle is let go before the server it came from is destroyed.
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    // The other figures follow from the freight, so each column has its own expected sum: a
    // freight of 100 gives weight 10 and invoice value 1000, with one volume per bill. The bill
    // number is seven zeros and numero, so "1" becomes "00000001".
    void conhecimento(const char *filial, const char *numero, const char *pagador, const char *serie, const QDateTime &emissao, double frete,
                      const char *situacao = "DOCUMENTO IMPRESSO")
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                "Conhecimento, DataDeEmissao, CnpjResponsavelPeloFrete, Volumes, Peso, PesoCubado, ValorDaNota, FreteTotal, "
                                "SituacaoDaImpressaoDoCtrc) values (:F, :C, '01', :F, :F, :S, :N, :E, :P, 1, :Pe, 0, :V, :Fr, :Si)"),
                 {Param{QStringLiteral("F"), QLatin1String(filial)}, Param{QStringLiteral("C"), QStringLiteral("0000000000") + QLatin1String(numero)},
                  Param{QStringLiteral("S"), QLatin1String(serie)}, Param{QStringLiteral("N"), QStringLiteral("0000000") + QLatin1String(numero)},
                  Param{QStringLiteral("E"), emissao, FieldType::DateTime}, Param{QStringLiteral("P"), QLatin1String(pagador)},
                  Param{QStringLiteral("Pe"), frete / 10}, Param{QStringLiteral("V"), frete * 10}, Param{QStringLiteral("Fr"), frete},
                  Param{QStringLiteral("Si"), QLatin1String(situacao)}});
    }
    // Opens a new source for each call, so nothing carries over between two reports. The packet is
    // returned by value and outlives the local source; a refusal by the server reaches the caller
    // as data::RemoteError.
    data::DataPacket roda(const QString &relatorio, const QVariantMap &o)
    {
        FonteDoRelatorio fonte(&dono, &f->broker(remote::identity::Licenca), "ClientDataSet_Teste");
        return fonte.abre(relatorio, o, QStringLiteral("Aguarde")).data();
    }
    // The options for March 2026, in the form the server takes them. Inicio and Fim are plain
    // dates, so it is for the report to include the whole of the last day. Tipo is read as UTF-8
    // because of its accent.
    static QVariantMap vendas(const char *tipo, const QStringList &series, const char *vendedor = nullptr, const char *filial = nullptr)
    {
        QVariantMap o{{QStringLiteral("Tipo"), QString::fromUtf8(tipo)}, {QStringLiteral("Inicio"), QDate(2026, 3, 1)},
                      {QStringLiteral("Fim"), QDate(2026, 3, 31)}, {QStringLiteral("Series"), series}};
        // A null seller or branch leaves the key out of the map altogether, which is how the tests
        // ask for all sellers or all branches.
        if (vendedor)
            o.insert(QStringLiteral("Vendedor"), QLatin1String(vendedor));
        if (filial)
            o.insert(QStringLiteral("Filial"), QLatin1String(filial));
        return o;
    }
    // branch|seller|moment|count|volumes|weight|invoice value|freight of each synthetic row
    static QStringList momentos(const data::DataPacket &p)
    {
        QStringList r;
        for (const data::Row &row : p.rows) {
            // Trimming makes padded and unpadded code columns compare equal.
            QStringList l{textoDaLinha(p, row, "FilialLancamento").trimmed(), textoDaLinha(p, row, "Vendedor").trimmed(),
                          row.value(p.indexOf(QStringLiteral("DataDeEmissao"))).toDateTime().toString(QStringLiteral("dd HH:mm"))};
            // Ten significant digits without trailing zeros make a count, an integer sum and a
            // floating sum read alike: 150.0 becomes "150". That lets rows from two different
            // statements be compared as text. PesoCubado is not among the figures compared.
            for (const char *n : {"QtdeCte", "Volumes", "Peso", "ValorDaNota", "FreteTotal"})
                l << QString::number(valorDaLinha(p, row, n), 'g', 10);
            r << l.join(u'|');
        }
        return r;
    }
    // The rows keep their order, so a comparison with this list checks the sorting as well as the
    // selection.
    static QStringList coluna(const data::DataPacket &p, const char *nome)
    {
        QStringList r;
        for (const data::Row &row : p.rows)
            r << textoDaLinha(p, row, nome).trimmed();
        return r;
    }
    // the texts of the items of `nome` over every page, in print order
    static QStringList itens(const print::PageDocument &d, const QString &nome)
    {
        QStringList r;
        for (const print::Page &p : d.pages)
            for (const print::PageItem &i : p.items)
                if (i.name == nome)
                    r << i.text;
        return r;
    }

    // Members are destroyed in reverse order, so the database declared here outlives the server
    // and the connection that use it.
    test::BancoDoTeste banco{"cvvend_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Keeps the messages shown during the test and gives the answers prepared with answerYes and
    // answerNo. The list only grows within a test, which is why later checks look at last().
    ui::RecordingMessageSink mensagens;
    QObject dono;
    office::FileOpener opener;
    QStringList abertos;
};

// The per-moment sub-selects of each seller's bills, as the report always read them.
QString sinteticoLiteral()
{
    // Builds one sub-select. It adds up the bills at the outer bill's branch and moment whose
    // payer has the same seller, and sets no condition on the series; that is why an unchecked
    // series still counts. The aggregate's own %1 is replaced by hand first, because the arg()
    // call with several values does not look again inside the text it inserts: "Sum(%1.Volumes)"
    // with Vol becomes "Sum(Vol.Volumes)".
    const auto sub = [](const char *agregado, const char *q, const char *cv, const char *nome) {
        return QStringLiteral("(Select %1 from CONHECIMENTO %2 left join CLIENTE Tom on (C.CnpjResponsavelPeloFrete=Tom.Cnpj) "
                              "left join ClienteVendedor CV on (C.CnpjResponsavelPeloFrete=CV.Cnpj and C.FilialLancamento=CV.Filial) "
                              "left join VENDEDOR V on (V.Vendedor=CV.Vendedor) left join FILIAL F on (F.Filial=C.FilialLancamento) "
                              "left join ClienteVendedor %3 on (%2.CnpjResponsavelPeloFrete=%3.Cnpj and %2.FilialLancamento=%3.Filial) "
                              "where %2.FilialLancamento=C.FilialLancamento and %2.DataDeEmissao=C.DataDeEmissao and CV.Filial=C.FilialLancamento "
                              "and C.CnpjResponsavelPeloFrete=CV.Cnpj and C.FilialLancamento=%2.FilialLancamento and %3.Vendedor=CV.Vendedor) as %4")
            .arg(QString::fromLatin1(agregado).replace(QLatin1String("%1"), QLatin1String(q)), QLatin1String(q), QLatin1String(cv), QLatin1String(nome));
    };
    // Distinct folds bills of one moment and seller into a single row, since their sub-selects
    // give the same figures. The series is tested only on the outer bill: with "UNI", bill 1
    // brings in the moment of 2 March 10:00, and the sums there include bill 2 as well.
    return QStringLiteral("Select Distinct C.DataDeEmissao, V.Vendedor, V.Nome, C.FilialLancamento, F.Sigla, ") +
           QStringList{sub("Count(*)", "Q_Cte", "CV_Q", "QtdeCte"), sub("Sum(%1.Volumes)", "Vol", "CVV", "Volumes"), sub("Sum(%1.Peso)", "Pes", "CVV", "Peso"),
                       sub("Sum(%1.PesoCubado)", "PesC", "CVV", "PesoCubado"), sub("Sum(%1.ValorDaNota)", "VNFe", "CVV", "ValorDaNota"),
                       sub("Sum(%1.FreteTotal)", "VCTe", "CVV", "FreteTotal")}
               .join(QStringLiteral(", ")) +
           QStringLiteral(" from CONHECIMENTO C left join CLIENTE Tom on (C.CnpjResponsavelPeloFrete=Tom.Cnpj) "
                          "left join ClienteVendedor CV on (C.CnpjResponsavelPeloFrete=CV.Cnpj and C.FilialLancamento=CV.Filial) "
                          "left join VENDEDOR V on (V.Vendedor=CV.Vendedor) left join FILIAL F on (C.FilialLancamento=F.Filial) "
                          "where C.FilialLancamento like :FilialLancamento and V.Vendedor like :Vendedor and C.DataDeEmissao between :Inicio and :Fim "
                          "and (C.SerieDoConhecimento in ('UNI') ) and V.Vendedor is not Null order by C.FilialLancamento, V.Vendedor, C.DataDeEmissao");
}

// The synthetic rows: a moment's figures take the seller's bills of every series once one is
// checked, a moment of unchecked series only is left out, the cancelled bill counts, the payer
// without a seller is nowhere; the one grouped pass equals the sub-selects.
TEST_F(VendasDosVendedores, theSyntheticPassEqualsThePerMomentSubSelects)
{
    const data::DataPacket p = roda(QStringLiteral("VendasPorVendedor"), vendas("Sintético", {QStringLiteral("UNI")}));
    // The first row is bills 1 and 2: freight 100 + 50 = 150, weight 10 + 5 = 15, value 1000 + 500
    // = 1500. There is no row for 3 March, where the one bill is "CTE".
    EXPECT_EQ(momentos(p), (QStringList{QStringLiteral("01|001|02 10:00|2|2|15|1500|150"), QStringLiteral("01|001|31 23:30|1|1|1|100|10"),
                                        QStringLiteral("01|002|04 09:00|1|1|3|300|30"), QStringLiteral("02|001|02 11:00|1|1|20|2000|200")}));
    // The patterns of percent signs match any branch and any seller. The end is written out as
    // 23:59:59, which takes in the bill of 23:30 on the 31st and leaves out the one at midnight on
    // 1 April.
    const data::DataPacket literal = db->query(sinteticoLiteral(), {Param{QStringLiteral("FilialLancamento"), QStringLiteral("%%")},
                                                                   Param{QStringLiteral("Vendedor"), QStringLiteral("%%%")},
                                                                   Param{QStringLiteral("Inicio"), QDateTime(QDate(2026, 3, 1), QTime(0, 0)), FieldType::DateTime},
                                                                   Param{QStringLiteral("Fim"), QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)), FieldType::DateTime}});
    EXPECT_EQ(momentos(literal), momentos(p));
    EXPECT_EQ(p.indexOf(QStringLiteral("Senha")), -1);
}

// The analytic rows: the code alone matches the seller at every branch, a branch narrows, a
// restricted user is held to his branch whatever he sends; no series is refused.
TEST_F(VendasDosVendedores, theAnalyticRowsFollowTheSellerOfThePayerAtTheBillsBranch)
{
    const QStringList todas{QStringLiteral("UNI"), QStringLiteral("CTE")};
    // The order is branch, then seller, then moment: 1, 2, 3 and 7 for seller 001 at 01, 5 for
    // seller 002, and 4 at branch 02. Bills 1 and 2 have the same moment, yet their order is fixed
    // here too.
    EXPECT_EQ(coluna(roda(QStringLiteral("VendasPorVendedor"), vendas("Analítico", todas)), "Conhecimento"),
              (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002"), QStringLiteral("00000003"), QStringLiteral("00000007"),
                           QStringLiteral("00000005"), QStringLiteral("00000004")}));
    EXPECT_EQ(coluna(roda(QStringLiteral("VendasPorVendedor"), vendas("Analítico", todas, "001")), "FilialLancamento"),
              (QStringList{QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("02")}));
    EXPECT_EQ(coluna(roda(QStringLiteral("VendasPorVendedor"), vendas("Analítico", {QStringLiteral("UNI")}, nullptr, "02")), "Conhecimento"),
              QStringList{QStringLiteral("00000004")});
    // The refusal is checked on the server's side, apart from the screen, which has its own
    // message for an empty choice.
    EXPECT_THROW(roda(QStringLiteral("VendasPorVendedor"), vendas("Analítico", {})), data::RemoteError);

    // The server is rebuilt for a user of level 1 at branch 02. inicia seeds the same rows again,
    // so the expected bills do not change.
    TearDown();
    inicia(appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("02")});
    // Gives the user access to this report at his branch. The profile row is copied from the Menu
    // entry of the form, so its ids match that menu whatever they are.
    db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "Select '02', 'VEND', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form from Menu M where M.Form='Form_VendasPorVendedor'"));
    // The user id is looked up by login, so the USUARIO row must already exist; without it this
    // would insert nothing.
    db->exec(QStringLiteral("Insert into UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select U.UserId, '02', 'VEND' from USUARIO U where U.Login='JOAO'"));
    // The cast is needed because a bare nullptr beside a string literal gives the loop no common
    // element type. Whether he sends no branch or asks for 01, he gets only bill 4, the single one
    // at 02.
    for (const char *filial : {static_cast<const char *>(nullptr), "01"})
        EXPECT_EQ(coluna(roda(QStringLiteral("VendasPorVendedor"), vendas("Analítico", todas, nullptr, filial)), "FilialLancamento"),
                  QStringList{QStringLiteral("02")});
    TForm_VendasPorVendedor tela(&f->broker(remote::identity::Licenca));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << "his screen reads its lists: " << mensagens.texts().join(u'\n').toStdString();
    EXPECT_GE(tela.CheckListBox_Serie->count(), 2);
}

// The analytic layout: each footer prints its level and adds it to the next one out, the day
// footers, the seller's, the branch's and the grand total in print order; a second pass (a print
// from the preview) gives the same figures. The synthetic layout counts the bills too.
TEST_F(VendasDosVendedores, theFootersAddUpLevelByLevel)
{
    // The layout takes its heading from these choices and its rows from the packet, so they must
    // repeat what was sent to the server.
    EscolhasDasVendas e;
    e.tipo = QString::fromUtf8("Analítico");
    e.inicio = QDate(2026, 3, 1);
    e.fim = QDate(2026, 3, 31);
    e.series = {QStringLiteral("UNI"), QStringLiteral("CTE")};
    EmpresaDoRelatorio empresa{QStringLiteral("TRANSPORTES TESTE LTDA"), QStringLiteral("RUA DAS FLORES 10"), QStringLiteral("CAMPINAS SP"),
                               QStringLiteral("www.teste.com.br")};
    TForm_VendasPorVendedorRel analitico(roda(QStringLiteral("VendasPorVendedor"), vendas("Analítico", e.series)), e, empresa, QDateTime(QDate(2026, 4, 2), QTime(8, 30)));
    // The day, seller and branch footers share one item name, so the levels come out interleaved.
    // Branch 01: days 150, 70 and 10 make 230 for seller 001, then day 30 and 30 for seller 002,
    // then 260 for the branch. Branch 02 has one bill, so 200 appears three times. The grand
    // total, 260 + 200 = 460, is a separate item.
    const QStringList frete{QStringLiteral("150,00"), QStringLiteral("70,00"), QStringLiteral("10,00"), QStringLiteral("230,00"), QStringLiteral("30,00"),
                            QStringLiteral("30,00"), QStringLiteral("260,00"), QStringLiteral("200,00"), QStringLiteral("200,00"), QStringLiteral("200,00")};
    // The totals are gathered while the pages are built, so they must start from zero at each
    // pass; otherwise the second would print 920 as the grand total.
    for (int vez = 0; vez < 2; ++vez) {
        const print::PageDocument &d = analitico.QuickRep_Relatorio.prepare();
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Soma3")), frete) << vez;
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Geral3")), QStringList{QStringLiteral("460,00")}) << vez;
        EXPECT_EQ(itens(d, QStringLiteral("QRLabel_Geral0")), QStringList{QStringLiteral("6")}) << "volumes";
    }
    const print::PageDocument &d = analitico.QuickRep_Relatorio.document();
    const QStringList textos = d.pages[0].texts();
    // These are all looked for on the first page. "15,000" is the weight of 2 March, 10 + 5,
    // printed with three decimals.
    for (const char *t : {"TRANSPORTES TESTE LTDA", "VENDAS DIÁRIA POR VENDEDOR (Analítico)", "Impresso em 02/04/2026 08:30:00", "Página 1",
                          "Filial TODAS - Tipo Relatório Analítico - Vendedor TODOS",
                          "Período apurado 01/03/2026 até 31/03/2026 Série(s) Doc. ( 'UNI', 'CTE' )", "VLOLUMES", "01 SPO", "001 - ANA VENDAS",
                          "02/03/2026", "TOTAL DIA", "TOTAL VENDEDOR", "TOTAL GERAL DA FILIAL", "TOTAL GERAL", "www.teste.com.br", "15,000"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " missing from: " << textos.join(u'|').toStdString();
    EXPECT_TRUE(analitico.QuickRep_Relatorio.setup.landscape);
    EXPECT_FALSE(textos.contains(QStringLiteral("DELTA SEM VENDEDOR")));

    e.tipo = QString::fromUtf8("Sintético");
    e.series = {QStringLiteral("UNI")};
    TForm_VendasPorVendedorRelSin sintetico(roda(QStringLiteral("VendasPorVendedor"), vendas("Sintético", e.series)), e, empresa, QDateTime());
    const print::PageDocument &s = sintetico.QuickRep_Relatorio.prepare();
    // Here the rows are moments, but the count must be of bills: seller 001 at branch 01 has two
    // moments holding 2 + 1 = 3 bills. Then come 1 for seller 002, 4 for the branch, and 1 and 1
    // for branch 02.
    EXPECT_EQ(itens(s, QStringLiteral("QRLabel_Soma0")), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("1"),
                                                                       QStringLiteral("1")}))
        << "bills per seller and branch";
    // 150 + 10 + 30 + 200. It is 70 below the analytic total because bill 3 is "CTE" and alone at
    // its moment.
    EXPECT_EQ(itens(s, QStringLiteral("QRLabel_Geral4")), QStringList{QStringLiteral("390,00")});
    EXPECT_TRUE(itens(s, QStringLiteral("QRLabel_Legenda")).filter(QStringLiteral("TOTAL DIA")).isEmpty());
}

// The screen: no series said before any call, nothing found said, the preview of the chosen
// type; the workbook after the question with the hidden grid's columns, read back, and the
// open-file message when it cannot be written.
TEST_F(VendasDosVendedores, theScreenPrintsAndWritesTheSellersWorkbook)
{
    QList<print::PageDocument> previstas;
    // Copies each previewed document into the list. The hook refers to this local list, so the
    // previous one is put back at the end of the test.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    TForm_VendasPorVendedor tela(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(tela.ComboBox_Empresa->itemText(0), QStringLiteral("TODAS"));
    // The fixture makes sure that "FR" exists in FILIAL, so its absence from the list is the
    // screen's choice and not a lack of data.
    EXPECT_EQ(tela.ComboBox_Empresa->findText(QStringLiteral("FR-"), Qt::MatchStartsWith), -1);
    // The text joins branch, code and name, since a seller's code is kept per branch.
    EXPECT_EQ(tela.ComboBox_Vendedor->itemText(1), QStringLiteral("01-001-ANA VENDAS"));
    EXPECT_FALSE(tela.CheckBox_SemVendedor->isVisibleTo(&tela));
    EXPECT_EQ(tela.RzDateTimeEdit_Inicio->date(), QDate::currentDate());
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("É necessário escolher pelo menos uma série!")});
    // The source has not been asked for anything yet: the missing series is caught on the screen
    // itself.
    EXPECT_EQ(tela.fonte().preparacoes(), 0);
    // With every series checked the period is still today alone, where the fixture has no bills,
    // so this time the query runs and comes back empty.
    tela.CheckBox_Todos->click();
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts().last(), QStringLiteral("Sem Movimento para os Parametros Informado!"));

    tela.RzDateTimeEdit_Inicio->setDate(QDate(2026, 3, 1));
    tela.RzDateTimeEdit_Fim->setDate(QDate(2026, 3, 31));
    // The second entry is the analytic type, as the heading expected below confirms.
    tela.ComboBox_Quebra->setCurrentIndex(1);
    tela.ComboBox_Vendedor->setCurrentIndex(tela.ComboBox_Vendedor->findText(QStringLiteral("01-002-BRUNO VENDAS")));
    tela.BitBtn_Imprimir->click();
    // An assertion that stops the test, because the next lines read the first element.
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(previstas[0].pages[0].texts().contains(QStringLiteral("GAMA TEXTIL")));
    EXPECT_TRUE(previstas[0].pages[0].texts().contains(QStringLiteral("Filial TODAS - Tipo Relatório Analítico - Vendedor 01-002-BRUNO VENDAS")));

    // Back to all sellers, so that the workbook holds the six bills of the period and not only the
    // one of seller 002.
    tela.ComboBox_Vendedor->setCurrentIndex(0);
    // Answering no must give back an empty path; the question is asked again at each call.
    mensagens.answerNo();
    EXPECT_TRUE(tela.GerarPlanilha().isEmpty());
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Deseja gerar uma Planilha Excel destes Dados?"));
    mensagens.answerYes();
    const QString arquivo = tela.GerarPlanilha();
    EXPECT_EQ(arquivo, QDir(os::installSubFolder(QStringLiteral("Planilhas"))).filePath(QStringLiteral("Vendedores.xlsx")));
    const test::PlanilhaLida lida = test::lePlanilha(arquivo);
    // Row 0 holds the headings, so the first bill is in row 1, which is read below as ALFA PECAS
    // with a freight of 100.
    ASSERT_EQ(lida.linhas.size(), 7) << "the heading and six bills";
    for (const auto &[c, titulo] : {std::pair{0, "Filial"}, std::pair{5, "CTe"}, std::pair{7, "CNPJ Tomado"}, std::pair{14, "Frete Total"}})
        EXPECT_EQ(lida.celula(0, c), QString::fromUtf8(titulo)) << c;
    EXPECT_EQ(lida.celula(1, 8), QStringLiteral("ALFA PECAS"));
    EXPECT_EQ(lida.celula(1, 14).toDouble(), 100);
    // The opener was called once and returned false, and the path was still returned: a file that
    // could not be opened counts as written.
    EXPECT_EQ(abertos, QStringList{arquivo});

    QFile::remove(arquivo);
    // Puts a folder with a subfolder in the place of the workbook. No file can be written under
    // that name, and as the folder is not empty it cannot be replaced by a simple removal either.
    QDir().mkpath(arquivo + QStringLiteral("/trava"));
    mensagens.answerYes();
    EXPECT_TRUE(tela.GerarPlanilha().isEmpty());
    EXPECT_EQ(mensagens.texts().last(), shell::mensagemDaPlanilhaAberta(arquivo));
    // Still the one call from the first workbook: a file that failed to be written is not opened.
    EXPECT_EQ(abertos.size(), 1);
    // The folder has the workbook's fixed name, so leaving it would make the next run fail to
    // write there.
    QDir(arquivo).removeRecursively();
    print::setPagePreviewHook(antes);
}

// The map's statement equals the month sub-selects: every bill the client paid in the year,
// cancelled included, a month without bills null, a client without bills listed, by name.
TEST_F(VendasDosVendedores, theMapsMonthSumsEqualTheMonthSubSelects)
{
    // A May bill for a client who is not the seller's. It must leave May empty for both clients
    // listed, and its payer must not appear.
    conhecimento("01", "10", SemVendedor, "UNI", vendaDeMarco(5, 9), 1);
    const QVariantMap opcoes{{QStringLiteral("Filial"), QStringLiteral("01")}, {QStringLiteral("Vendedor"), QStringLiteral("001")},
                             {QStringLiteral("Ano"), QStringLiteral("2026")}};
    const data::DataPacket p = roda(QStringLiteral("MapaDeManutencao"), opcoes);
    static const char *const meses[] = {"Janeiro", "Fevereiro", "Marco", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // These only tell the twelve uses of CONHECIMENTO apart inside the statement; the result
    // columns take their names from meses.
    const char *const apelidos[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Sep", "Ouc", "Nov", "Dez"};
    QStringList sub;
    // Each arg() fills the lowest marker left, so the order is alias, month number, column name.
    // For m = 2 the sub-select sums the bills with month(Mar.DataDeEmissao)=3 as Marco. It has no
    // condition on the branch of the bill.
    for (int m = 0; m < 12; ++m)
        sub << QStringLiteral("(Select Sum(%1.FreteTotal) From CONHECIMENTO %1 Where %1.CnpjResponsavelPeloFrete = Cli.Cnpj and year(%1.DataDeEmissao)=2026 "
                              "and month(%1.DataDeEmissao)=%2) As %3")
                   .arg(QLatin1String(apelidos[m]))
                   .arg(m + 1)
                   .arg(QLatin1String(meses[m]));
    // The seller is joined on branch and code together. The link of BETA MOVEIS is at branch 02,
    // where no seller 001 is registered, so that client is not in the result.
    const data::DataPacket literal = db->query(
        QStringLiteral("Select Cli.RazaoSocial, Cli.Cnpj, Ven.Nome as Vendedor, %1 From CLIENTE Cli Inner Join ClienteVendedor CliVen On (CliVen.Cnpj = Cli.Cnpj) "
                       "Inner Join VENDEDOR Ven On (Ven.Filial = CliVen.Filial And Ven.Vendedor = CliVen.Vendedor) Where Ven.Filial = '01' and Ven.Vendedor = '001' "
                       "Order by Cli.RazaoSocial")
            .arg(sub.join(QStringLiteral(", "))));
    // A null month is written as "-" and not as 0, so the comparison tells a month without bills
    // from one whose sum is zero.
    const auto celulas = [](const data::DataPacket &d) {
        QStringList r;
        for (const data::Row &row : d.rows) {
            QStringList l{textoDaLinha(d, row, "RazaoSocial").trimmed(), textoDaLinha(d, row, "Vendedor").trimmed()};
            for (const char *m : meses)
                l << (row.value(d.indexOf(QLatin1String(m))).isNull() ? QStringLiteral("-") : QString::number(valorDaLinha(d, row, m), 'g', 10));
            r << l.join(u'|');
        }
        return r;
    };
    // March is 100 + 50 + 70 + 10 = 230, both series together, and April is the 5000 of the bill
    // at midnight on the 1st.
    EXPECT_EQ(celulas(p), (QStringList{QStringLiteral("ALFA PECAS|ANA VENDAS|-|-|230|5000|-|-|-|-|-|-|-|-"),
                                       QStringLiteral("EPSILON PARADO|ANA VENDAS|-|-|-|-|-|-|-|-|-|-|-|-")}));
    EXPECT_EQ(celulas(literal), celulas(p));
    // A letter among the digits, three digits and no text at all: the server refuses each of these
    // years by itself, whatever the screen has checked.
    for (const char *ano : {"20a4", "226", ""})
        EXPECT_THROW(roda(QStringLiteral("MapaDeManutencao"), {{QStringLiteral("Filial"), QStringLiteral("01")}, {QStringLiteral("Vendedor"), QStringLiteral("001")},
                                                               {QStringLiteral("Ano"), QLatin1String(ano)}}),
                     data::RemoteError)
            << ano;
}

// The map's pages: the heading cells once, months as plain text, a client without bills with
// empty months and 0,00; a new page when fewer than 20 lines remain, "PAG. n/total" on each.
TEST_F(VendasDosVendedores, theMapsPagesAndScreen)
{
    QList<print::PageDocument> previstas;
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) { previstas << d; });
    TForm_ManutencaoClientes tela(&f->broker(remote::identity::Licenca));
    EXPECT_EQ(tela.cxMaskEdit_Ano->text(), QString::number(QDate::currentDate().year()));
    // The screen starts at the user's branch, and the seller list checked next depends on it.
    ASSERT_EQ(tela.ComboBox_Filial->currentText().left(2), QStringLiteral("01"));
    EXPECT_EQ(tela.ComboBox_Vendedor->count(), 2);
    EXPECT_EQ(tela.ComboBox_Vendedor->currentText(), QStringLiteral("001 - ANA VENDAS"));
    // The screen stops this year before any reading, as the count of 0 shows.
    tela.cxMaskEdit_Ano->setText(QStringLiteral("20a4"));
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Informe o ano com quatro dígitos.")});
    EXPECT_EQ(tela.fonte().preparacoes(), 0);
    tela.cxMaskEdit_Ano->setText(QStringLiteral("2026"));
    tela.BitBtn_Imprimir->click();
    ASSERT_EQ(previstas.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QStringList textos = previstas[0].pages[0].texts();
    // The months print as bare numbers, "230" and "5000", while the year's total is formatted: 230
    // + 5000 gives "5.230,00".
    for (const char *t : {"MAPA DE MANUTENÇÃO DE CLIENTES", "DATA : 02/04/2026 - HORA : 08:30", "PAG. 1/1", "CLIENTE", "SET", "TOTAL", "ALFA PECAS", "230",
                          "5000", "5.230,00", "EPSILON PARADO", "0,00"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " missing from: " << textos.join(u'|').toStdString();
    EXPECT_TRUE(previstas[0].setup.landscape);
    EXPECT_TRUE(previstas[0].setup.offersPlainText);
    const QByteArray texto = print::plainTextOfPages(previstas[0]);
    EXPECT_TRUE(texto.contains("EPSILON PARADO")) << texto.constData();
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(tela.fonte().preparacoes(), 2) << "the rows read again at every print";

    // a branch without sellers: an empty seller list and nothing to print
    tela.ComboBox_Filial->setCurrentIndex(tela.ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    // Seller 001 has a client at branch 02 but is registered at 01, and the list goes by the
    // registration.
    EXPECT_EQ(tela.ComboBox_Vendedor->count(), 0);
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts().last(), QStringLiteral("Sem Movimento"));
    print::setPagePreviewHook(antes);

    data::DataPacket muitos;
    data::FieldDef razao;
    razao.name = QStringLiteral("RazaoSocial");
    // The packet has only the name column, so the page builder must also manage when the month
    // columns are not there.
    muitos.fields << razao;
    for (int i = 0; i < 40; ++i)
        muitos.rows << data::Row{QStringLiteral("CLIENTE %1").arg(i, 2, 10, QLatin1Char('0'))};
    const print::PageDocument d = paginasDoMapaDeClientes(muitos, QDateTime(QDate(2026, 4, 2), QTime(8, 30)));
    // The names run from CLIENTE 00 to CLIENTE 39. At 19 to a page, 00 to 18 fill the first, 19 to
    // 37 the second, and 38 and 39 are left for the third.
    ASSERT_EQ(d.pages.size(), 3) << "19 lines on a page before fewer than 20 remain";
    EXPECT_TRUE(d.pages[0].texts().contains(QStringLiteral("CLIENTE 18")));
    EXPECT_TRUE(d.pages[1].texts().contains(QStringLiteral("CLIENTE 19")));
    EXPECT_TRUE(d.pages[2].texts().contains(QStringLiteral("PAG. 3/3")));
    EXPECT_FALSE(d.pages[1].texts().contains(QStringLiteral("JAN"))) << "the headings print once";
}

} // namespace
