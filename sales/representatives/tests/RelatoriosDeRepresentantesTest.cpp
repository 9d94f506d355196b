// The shipments and the ranking of the representatives: the shares and the ranking's pages as
// tables, then both screens over the in-process server on each engine with a representative of
// two branches of one company and its own row: each bill counted twice in the ranking and once
// in the shipments, a bill's three invoices, the delivery column and the zero sums, and the
// refusals before anything is read.
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/representatives/RelatoriosDeRepresentantes.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Decodes the literal as UTF-8, so accented text such as "não" compares equal to what the screens
// produce.
QString rl(const char *t) { return QString::fromUtf8(t); }

TEST(RankingDosRepresentantes, sharesKeepFiveCharactersAndAnEmptyTotalGivesZero)
{
    // One case is the freights of the ranking rows in order, with the share text expected for each
    // row at the same position.
    struct Caso { QList<double> fretes; QStringList esperado; };
    // The text is held to five characters: 300 of 400 fits as "75,00", while "100,00" would need
    // six and comes out as "100,0". The last case has a total of zero and must still give a share
    // for each row.
    const Caso casos[] = {
        {{1234.5}, {rl("100,0")}},                          // the whole loses its last decimal
        {{300.0, 100.0}, {rl("75,00"), rl("25,00")}},
        {{2.0, 1.0}, {rl("66,67"), rl("33,33")}},           // rounded to two decimals first
        {{0.0, 0.0}, {rl("0,00"), rl("0,00")}},
    };
    for (const Caso &c : casos) {
        QList<sales::LinhaDoRanking> l;
        for (double f : c.fretes)
            l << sales::LinhaDoRanking{{}, rl("X"), f, 1, {}};
        // Works in place on the whole list, because a share needs the sum of all the rows before
        // the first one can be written.
        sales::calculaPercentuais(l);
        QStringList r;
        for (const auto &x : l)
            r << x.percentual;
        EXPECT_EQ(r, c.esperado);
    }
}

TEST(RankingDosRepresentantes, fiftyFourRowsAPageAndTheClosingLinesAfterTheLast)
{
    // 55 rows are the fewest that overflow a page of 54. The freights run 1000, 2000 up to 55000,
    // so their sum is 1000 * 55 * 56 / 2 = 1.540.000, the total checked at the end.
    QList<sales::LinhaDoRanking> l;
    for (int i = 1; i <= 55; ++i)
        l << sales::LinhaDoRanking{{}, rl("REPRESENTANTE %1").arg(i, 2, 10, QLatin1Char('0')), 1000.0 * i, i, rl("1,00")};
    print::TextJob job(sales::configuracaoDoRanking());
    // The job is opened before anything is printed, and its document is read straight after the
    // printing. The shares are set by hand to "1,00", so this test does not depend on
    // calculaPercentuais.
    job.open();
    sales::imprimeRanking(job, l, QDate(2025, 3, 1), QDate(2025, 3, 31), QDate(2025, 4, 2));
    const print::TextDocument &doc = job.document();
    // Stops the test here if the page count is wrong, since both pages are indexed below.
    ASSERT_EQ(doc.pages.size(), 2);
    // The grids count lines and columns from zero: p1[6] is the seventh printed line, and the rows
    // fill indexes 6 to 59, which makes 54.
    const QStringList p1 = print::textGrid(doc.pages[0], doc.settings), p2 = print::textGrid(doc.pages[1], doc.settings);
    EXPECT_TRUE(p1[0].startsWith(rl("02/04/2025")));
    EXPECT_TRUE(p1[0].contains(rl("Ranking dos Representantes")));
    EXPECT_TRUE(p1[0].endsWith(rl("Pagina:  1")));
    EXPECT_TRUE(p2[0].endsWith(rl("Pagina:  2")));
    EXPECT_EQ(p1[2].trimmed(), rl("De: 01/03/2025  Ate: 31/03/2025"));
    EXPECT_EQ(p1[3], QString(80, u'-'));
    // heads and values end at columns 50, 70 and 80
    EXPECT_TRUE(p1[4].startsWith(rl("Representante")));
    // Six characters from index 44 end at column 50, so this holds the right alignment of the
    // heading and not just its text.
    EXPECT_EQ(p1[4].mid(44, 6), rl("Conhe."));
    EXPECT_EQ(p1[4].mid(65, 5), rl("Frete"));
    EXPECT_EQ(p1[4].mid(79), rl("%"));
    EXPECT_TRUE(p1[6].startsWith(rl("REPRESENTANTE 01 ")));
    EXPECT_EQ(p1[6].mid(48, 2), rl(" 1"));
    // Nine characters from index 61 end at column 70. The leading blank shows that the number is
    // padded on the left.
    EXPECT_EQ(p1[6].mid(61, 9), rl(" 1.000,00"));
    EXPECT_EQ(p1[6].mid(75), rl(" 1,00"));
    EXPECT_TRUE(p1[59].startsWith(rl("REPRESENTANTE 54")));
    // value() gives an empty string when the grid has no such line, so the check holds whether the
    // page ends at the last row or carries blank lines after it.
    EXPECT_EQ(p1.value(60).trimmed(), QString());
    EXPECT_TRUE(p2[6].startsWith(rl("REPRESENTANTE 55")));
    // The closing rule follows the last row directly: row 55 is alone on the second page at index
    // 6, and the rule is at index 7.
    EXPECT_EQ(p2[7], QString(80, u'-'));
    EXPECT_TRUE(p2[8].startsWith(rl(" 55 Representante(s).")));
    // Thirteen characters from index 57 end at column 70, under the freight column. With no length
    // given to mid(), anything printed after the total would also fail the check.
    EXPECT_EQ(p2[8].mid(57), rl(" 1.540.000,00"));
}

// The parties of the server tests: a representative, two branches of one shipper, a shipper of
// the representative's own company, another shipper and the consignee.
constexpr const char *kRep = "81.634.270/0001-56";
// Shares the first eight digits, the company root, with kRep and differs in the branch number.
// kMatrizRep and kFilial are paired the same way.
constexpr const char *kRepFilial = "81.634.270/0002-37";
constexpr const char *kMatrizRep = "47.291.836/0001-56";
constexpr const char *kFilial = "47.291.836/0002-37";
constexpr const char *kAlheio = "58.301.947/0001-12";
constexpr const char *kDestino = "69.412.058/0001-49";

// Fixture that seeds a small set of clients, links, bills and invoices for each test and runs the
// screens against the server started in SetUp. The expected numbers in the tests come from these
// rows, so a changed row changes several totals.
class EmbarquesERanking : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The configuration is global to the process. The copy is taken before the lines below
        // change it, so that TearDown can put it back for the tests that follow.
        salvo = shell::Config();
        shell::Config().Login = rl("MASTER");
        shell::Config().Filial = rl("01");
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The shared data module outlives the test, so its broker is pointed at the socket of this
        // test's server.
        shell::dmConexao().ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        // A dialog run through the modal runner returns at once as rejected, so no test waits for
        // a user.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // The hook captures this and so must not outlive the fixture; TearDown clears it.
        print::setPagePreviewHook([this](const print::PageDocument &d) { paginas << d; });
        // Leaves only the three links inserted below, so the number of matches per bill is known
        // exactly.
        db->exec(rl("Delete from ClienteRepresentante"));
        struct Cli { const char *cnpj, *razao; } clientes[] = {
            {kRep, "REPRESENTACOES OESTE LTDA"}, {kRepFilial, "REPRESENTACOES OESTE FILIAL"}, {kMatrizRep, "CALCADOS MATRIZ SA"},
            {kFilial, "CALCADOS FILIAL SA"}, {kAlheio, "ALHEIO COMERCIO LTDA"}, {kDestino, "LOJA DESTINO LTDA"}};
        // The same name is bound to Fantasia and RazaoSocial, so a report may print either one and
        // the expected text stays the same.
        for (const Cli &c : clientes)
            db->exec(rl("Insert into CLIENTE (Cnpj, Filial, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Ativo) "
                        "values (:C, '01', :R, :R, 'RUA', 'DO COMERCIO', '77', 'CENTRO', 'MARILIA', 'SP', '17500-000', 'SIM')"),
                     {data::Param{rl("C"), QLatin1String(c.cnpj)}, data::Param{rl("R"), QLatin1String(c.razao)}});
        // One representative gets three links: to itself and to both branches of the shipper.
        // Bills match by company root, so a bill of 47.291.836 meets two links, and a bill of
        // 81.634.270/0002-37 meets only the representative's own.
        for (const char *firma : {kRep, kMatrizRep, kFilial})
            db->exec(rl("Insert into ClienteRepresentante (CnpjRepresentante, CnpjRepresentado, FilialDestino) values (:R, :F, '01')"),
                     {data::Param{rl("R"), QLatin1String(kRep)}, data::Param{rl("F"), QLatin1String(firma)}});
        // two bills of the shipper's branch, one of the representative's own company, one of nobody's
        struct Cnh { const char *controle, *remetente; double frete; int dia; bool entregue; } bills[] = {
            {"000000083510", kFilial, 100.0, 10, true}, {"000000083511", kMatrizRep, 50.0, 12, false},
            {"000000083512", kRepFilial, 30.0, 14, false}, {"000000083513", kAlheio, 999.0, 15, false}};
        // The bill number is the last eight characters of the control number: 000000083510 becomes
        // 00083510. A delivered bill gets a date three days after its issue, so the one of the
        // 10th shows 13/03/2025; the others bind a null that still carries the date-time type.
        for (const Cnh &b : bills)
            db->exec(rl("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                        "Conhecimento, DataDeEmissao, DataDeEntrega, CnpjRemetente, CnpjDestinatario, FreteTotal, FreteValor, Volumes, Peso) "
                        "values ('01', :K, '01', '01', '02', 'UNI', :N, :E, :D, :R, :Des, :F, :F, 3, 90)"),
                     {data::Param{rl("K"), QLatin1String(b.controle)}, data::Param{rl("N"), QString::fromLatin1(b.controle).right(8)},
                      data::Param{rl("E"), QDateTime(QDate(2025, 3, b.dia), QTime(15, 30)), data::FieldType::DateTime},
                      data::Param{rl("D"), b.entregue ? QVariant(QDateTime(QDate(2025, 3, b.dia + 3), QTime(9, 0))) : QVariant(QMetaType(QMetaType::QDateTime)),
                                  data::FieldType::DateTime},
                      data::Param{rl("R"), QLatin1String(b.remetente)}, data::Param{rl("Des"), QLatin1String(kDestino)},
                      data::Param{rl("F"), b.frete}});
        // the first bill has three invoices; the second one invoice with nothing weighed or counted
        struct Nota { const char *controle, *nota; int volumes; double peso, valor; } notas[] = {
            {"000000083510", "00001001", 2, 1500.0, 1000.0}, {"000000083510", "00001002", 1, 500.0, 250.5},
            {"000000083510", "00001003", 4, 250.0, 10.0}, {"000000083511", "00002001", 0, 0.0, 0.0},
            {"000000083512", "00003001", 1, 10.0, 5.0}};
        // The invoice takes its Cnpj from the sender of its bill through the subselect, so the
        // bills have to be in the table first.
        for (const Nota &n : notas)
            db->exec(rl("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, ValorDaNota) "
                        "values ('01', :K, (Select CnpjRemetente from CONHECIMENTO where FilialLancamento='01' and Controle=:K), :N, '1', '01', :V, :P, :Val)"),
                     {data::Param{rl("K"), QLatin1String(n.controle)}, data::Param{rl("N"), QLatin1String(n.nota)},
                      data::Param{rl("V"), n.volumes}, data::Param{rl("P"), n.peso}, data::Param{rl("Val"), n.valor}});
        // Only the first bill gets an occurrence, so the "001" looked for in the shipments report
        // has one source among these rows.
        db->exec(rl("Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, CodigoDaOcorrencia) values ('01', '000000083510', '01', '000000083510', '001')"));
    }
    void TearDown() override
    {
        print::setPagePreviewHook({});
        ui::setModalRunner({});
        // The connection came from the server fixture, so the handle is let go before the fixture
        // is destroyed.
        db = {};
        f.reset();
        shell::Config() = salvo;
    }
    // Sets the same period on either screen, since both have a painel with the two dates. It runs
    // from 1 to 14 March, which leaves the bill of the 15th outside.
    template <class Tela> void periodo(Tela &t)
    {
        t.painel->inicio->setDate(QDate(2025, 3, 1));
        t.painel->fim->setDate(QDate(2025, 3, 14));   // the bill of the 14th at 15:30 counts
    }
    std::unique_ptr<sales::TForm_Conhecimento_Representante> embarques()
    {
        auto t = std::make_unique<sales::TForm_Conhecimento_Representante>(&f->broker(remote::identity::Comercial));
        // The unique_ptr owns the form. With delete-on-close left on, closing the form would
        // delete it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        periodo(*t);
        return t;
    }
    // Returns the texts of a page in their own order without the padding, so the tests can look
    // for a value without knowing its column width. Position is lost here; the blank-field check
    // reads the page items instead.
    static QStringList aparados(const print::Page &p)
    {
        QStringList r;
        for (const QString &t : p.texts())
            r << t.trimmed();
        return r;
    }

    shell::TConfig salvo;
    // Declared before the server fixture, which is built from its options. Members are destroyed
    // in reverse order, so the database object goes last of the two.
    test::BancoDoTeste banco{"cvrepemb_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Collects the messages the screens show. The tests compare them and also print them when an
    // assertion about a result fails, which tells why the screen refused.
    ui::RecordingMessageSink mensagens;
    QList<print::PageDocument> paginas;
};

TEST_F(EmbarquesERanking, theRankingCountsEachBillOncePerMatchingFirmAndItsOwnRowCountsItsOwnCompany)
{
    sales::TForm_Representate_Ranking t(&f->broker(remote::identity::Comercial));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    periodo(t);
    const QList<sales::LinhaDoRanking> l = t.Linhas();
    // The rows are indexed below, so an empty answer has to end the test here.
    ASSERT_EQ(l.size(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(l[0].cnpj, QLatin1String(kRep));
    // two bills of the shipper, each through both of its branches' rows, and its own company's
    EXPECT_EQ(l[0].conhecimentos, 5);
    // This gives 330: the shipper's bills of 100 and 50 count once for each of its two linked
    // branches, and the bill of 30 once through the representative's own link.
    EXPECT_DOUBLE_EQ(l[0].frete, 2 * 100.0 + 2 * 50.0 + 30.0);
    EXPECT_EQ(l[0].percentual, rl("100,0"));

    // No bill was seeded for January 2024, so the list comes back empty and the reason is left as
    // the last message.
    t.painel->inicio->setDate(QDate(2024, 1, 1));
    t.painel->fim->setDate(QDate(2024, 1, 31));
    EXPECT_TRUE(t.Linhas().isEmpty());
    EXPECT_EQ(mensagens.texts().last(), rl(sales::MsgSemMovimentoNoPeriodo));

    // the set-up dialog cancelled: nothing goes out
    int saidas = 0;
    print::setTextSetupHook([](print::TextSettings &) { return false; });
    // Output and preview both add to the same counter, so zero at the end means that neither way
    // out was taken.
    print::setTextOutputHook([&](const print::TextDocument &) { return ++saidas > 0; });
    print::setTextPreviewHook([&](const print::TextDocument &) { ++saidas; });
    // The period with bills is set again first; otherwise nothing would be printed for want of
    // rows, and the cancelled dialog would not be what is tested.
    periodo(t);
    t.Imprimir();
    EXPECT_EQ(saidas, 0);
    // The hooks refer to the local counter, and TearDown does not clear these three, so they are
    // removed before the test returns.
    print::setTextSetupHook({});
    print::setTextOutputHook({});
    print::setTextPreviewHook({});
}

TEST_F(EmbarquesERanking, theShipmentsListEachBillOnceWithItsInvoicesAndTheGroupTotals)
{
    auto t = embarques();
    // Asks for all the representatives, so no client has to be chosen before the report is built.
    t->RadioButton_Todos->setChecked(true);
    const std::optional<print::PageDocument> doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(u'|').toStdString();
    ASSERT_EQ(doc->pages.size(), 1);
    const QStringList x = aparados(doc->pages[0]);
    // three bills, once each, however many of the representative's rows match them
    EXPECT_EQ(x.filter(QRegularExpression(rl("^00083(510|511|512)$"))).size(), 3);
    EXPECT_FALSE(x.contains(rl("00083513")));
    // the bill of three invoices: the first on its line, the other two below it, once each
    for (const char *n : {"00001001", "00001002", "00001003"})
        EXPECT_EQ(x.count(QLatin1String(n)), 1) << n;
    EXPECT_TRUE(x.contains(rl("1.500")));
    EXPECT_TRUE(x.contains(rl("250,50")));
    EXPECT_TRUE(x.contains(rl("CALCADOS FILIAL")));   // the sender's first 15 characters
    EXPECT_TRUE(x.contains(rl("001")));               // its first occurrence
    EXPECT_TRUE(x.contains(rl("13/03/2025")));        // delivered: the column is printed
    EXPECT_TRUE(x.contains(rl("Entrega")));
    // totals over every invoice of the group: 3 bills, 8 volumes, 2.260 kg, 1.265,50
    EXPECT_TRUE(x.contains(rl("Totais    Conhecimento:     3")));
    // Volumes are 2 + 1 + 4 + 0 + 1 = 8, weight is 1500 + 500 + 250 + 0 + 10 = 2.260 and value is
    // 1000 + 250,50 + 10 + 0 + 5 = 1.265,50. They come from the invoices, not from the 3 volumes
    // and 90 kg stored on each bill.
    EXPECT_TRUE(x.contains(rl("8")));
    EXPECT_TRUE(x.contains(rl("2.260")));
    EXPECT_TRUE(x.contains(rl("1.265,50")));
    // The phone is read from the database because this test does not seed it.
    EXPECT_TRUE(x.contains(rl("Fone: ") + db->scalar(rl("Select Fone from FILIAL where Filial='01'")).toString().trimmed()));
    // the invoice with nothing weighed or counted prints blanks under "###,###"
    const print::Page &p = doc->pages[0];
    // The line is found by the invoice's own text and kept as its top in whole millimetres; -1
    // means that it was not printed.
    int linhaDaNota = -1;
    for (const print::PageItem &i : p.items)
        if (i.text.trimmed() == rl("00002001"))
            linhaDaNota = qRound(i.rectMm.top());
    ASSERT_GE(linhaDaNota, 0);
    // weight at column 124, volumes at 138, value at 152
    QMap<int, QString> naLinha;
    // Gathers the texts that share that top, keyed by their left edge, so each field can be
    // checked by its column.
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && qRound(i.rectMm.top()) == linhaDaNota)
            naLinha[qRound(i.rectMm.left())] = i.text.trimmed();
    // The "?" default tells a field printed as blank from a field that is not there: a missing
    // item would give "?" and fail.
    EXPECT_EQ(naLinha.value(124, rl("?")), QString());
    EXPECT_EQ(naLinha.value(138, rl("?")), QString());
    // The value column behaves differently from weight and volumes: zero is printed as 0,00 and
    // not left blank.
    EXPECT_EQ(naLinha.value(152), rl("0,00"));

    // unchecked: neither the head nor the dates
    t->CheckBox_DataDeEntrega->setChecked(false);
    // Builds the report again on the same screen with only the box changed. The first build
    // printed the dates without setting it, so the box starts checked.
    const QStringList y = aparados(t->MontaRelatorio()->pages[0]);
    EXPECT_FALSE(y.contains(rl("Entrega")));
    EXPECT_FALSE(y.contains(rl("13/03/2025")));
}

TEST_F(EmbarquesERanking, byClientTheChosenClientMustBeARepresentative)
{
    auto t = embarques();
    // With neither all representatives nor a client chosen, no document is built and exactly one
    // message is shown.
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{rl(sales::MsgSelecioneUmCliente)});

    // Index 1 searches by name. The lower-case "calcados m" must find CALCADOS MATRIZ SA alone,
    // and not CALCADOS FILIAL SA.
    t->ComboBox_TipoDePesquisa->setCurrentIndex(1);
    t->Edit_Cliente->setValue(rl("calcados m"));
    t->PesquisaCliente();
    EXPECT_EQ(t->ClientDataSet_Cliente->recordCount(), 1);
    // The client exists and is linked to a representative, but is not one itself, so the report is
    // refused with the client's name in the message.
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts().last(), rl("O Cliente CALCADOS MATRIZ SA\r não esta Cadastrado no Sistema como Representante..."));

    // Index 2 searches by the registration number. The representative's own number passes the
    // check that stopped the shipper, and the number then appears in the report.
    t->ComboBox_TipoDePesquisa->setCurrentIndex(2);
    t->Edit_Cliente->setValue(QLatin1String(kRep));
    t->PesquisaCliente();
    const std::optional<print::PageDocument> doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(doc->pages[0].texts().contains(rl("Cgc/Cpf ") + QLatin1String(kRep)));

    // A number that belongs to no seeded client is refused by the search itself, before any report
    // is asked for.
    t->Edit_Cliente->setValue(rl("11.111.111/1111-11"));
    t->PesquisaCliente();
    EXPECT_EQ(mensagens.texts().last(), rl(sales::MsgClienteNaoCadastrado));
}

} // namespace
