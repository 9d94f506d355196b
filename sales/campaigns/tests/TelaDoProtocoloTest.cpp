// The campaign's delivery protocol: its page grid against golden files for a page full of
// materials and one over it, the user lines and the order mark; and the protocol screen offscreen
// over the in-process server with the demo: the range over the whole campaign, the route refusal,
// the empty-list refusals, and the printing user recorded only once the jobs went out.
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/ProtocoloDeCampanha.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Decodes as UTF-8, since the screen's messages compared below contain accents.
QString tp(const char *t) { return QString::fromUtf8(t); }

// Fills the protocol's data by hand, so the layout tests need neither database nor server. The
// argument sets how many materials are listed and thereby where the page breaks.
sales::DadosDoProtocolo umaLoja(int materiais)
{
    sales::DadosDoProtocolo d;
    d.tipo = tp("ENTREGA");
    d.firma = tp("VRK TRANSPORTES");
    d.foneDaFilial = tp("(11)3333-4444-RAMAL");
    d.bandeira = tp("MAGAZINE DEMONSTRACAO CENTRO");
    d.campanha = tp("0000000001");
    d.descricaoDaCampanha = tp("CAMPANHA DE NATAL");
    d.criador = tp("MASTER DO SISTEMA ATUAL");
    d.celularDoCriador = tp("(11)99999-0001");
    // Creator and printing user are the same person here, which leaves the second user line empty;
    // a test that wants that line must change the name and the phone.
    d.impressor = d.criador;
    d.celularDoImpressor = d.celularDoCriador;
    d.observacao = tp("ENTREGAR ANTES DAS 10 HORAS");
    d.numeroDaLoja = tp("0000000101");
    d.fantasia = tp("LOJA SE");
    d.roteiro = tp("R01-CENTRO");
    d.endereco = tp("RUA DIREITA 100");
    d.complemento = tp("LOJA 2");
    d.telefone = tp("(11)3222-1000");
    d.bairro = tp("SE");
    d.cidade = tp("SAO PAULO");
    d.uf = tp("SP");
    d.cep = tp("01002-000");
    d.ordem = tp("00003");
    // Printed beside the order in the order mark: 00003 and 12 become 00003/00012.
    d.totalDeProtocolos = 12;
    // The number in the name identifies the material in the grid, and the factor 1.5 mixes
    // fractional and whole quantities: 1.5, 3, 4.5.
    for (int i = 1; i <= materiais; ++i)
        d.materiais.append({QStringLiteral("MATERIAL PROMOCIONAL NUMERO %1 DE NATAL COM NOME LONGO").arg(i, 2, 10, QLatin1Char('0')), i * 1.5});
    return d;
}

// Lays the protocol out as plain lines of text, one string per printed line, so the tests can
// address a line by index and a column by offset.
QStringList grade(const sales::DadosDoProtocolo &d) { return print::layout::layoutGrid(sales::layoutDoProtocolo(), sales::FonteDoProtocolo(d)); }
// The grid's pages, split at the "\f" lines.
QList<QStringList> paginas(const QStringList &g)
{
    // Starts with one empty page so last() is valid from the first line on. Each separator opens
    // another page and is itself dropped, so one separator gives two pages.
    QList<QStringList> p{{}};
    for (const QString &l : g) {
        if (l == QLatin1String("\f"))
            p.append(QStringList{});
        else
            p.last().append(l);
    }
    return p;
}

// Compares both sides of the page limit, first as whole grids against the golden files and then at
// the lines where the two differ. A layout change therefore needs the golden files and these
// indexes updated together.
TEST(ProtocoloDeCampanha, aPageHoldsTwentyThreeMaterialsAndTheTwentyFourthOpensTheNextPageAtLine25)
{
    const QStringList vinteETres = grade(umaLoja(23)), vinteEQuatro = grade(umaLoja(24));
    EXPECT_TRUE(test::matchesGolden(vinteETres, tp("sales/campaigns/tests/golden/protocolo-23-materiais.txt")));
    EXPECT_TRUE(test::matchesGolden(vinteEQuatro, tp("sales/campaigns/tests/golden/protocolo-24-materiais.txt")));
    const QList<QStringList> p23 = paginas(vinteETres), p24 = paginas(vinteEQuatro);
    // Even 23 materials take two pages, because the receipt is printed on the second one.
    ASSERT_EQ(p23.size(), 2);
    ASSERT_EQ(p24.size(), 2);
    // the 23rd on lines 69 and 70; a page of exactly 23 leaves the next one to header and receipt
    EXPECT_TRUE(p23[0].value(68).startsWith(tp("|MATERIAL PROMOCIONAL NUMERO 23")));
    EXPECT_TRUE(p23[0].value(69).startsWith(tp("+-----")));
    EXPECT_TRUE(p23[1].value(24).trimmed().isEmpty());
    EXPECT_TRUE(p23[1].value(70).contains(tp("RECIBO DE ENTREGA")));
    EXPECT_TRUE(p24[1].value(24).startsWith(tp("|MATERIAL PROMOCIONAL NUMERO 24")));
    for (const QStringList &pagina : p24) {
        EXPECT_TRUE(pagina.value(0).startsWith(tp("MAGAZINE DEMONSTRA")));
        EXPECT_EQ(pagina.value(84).mid(69), tp("00003/00012"));
    }
}

TEST(ProtocoloDeCampanha, anotherPrintingUserGetsASecondLineAndAWithdrawalItsOwnReceipt)
{
    sales::DadosDoProtocolo d = umaLoja(1);
    EXPECT_EQ(grade(d).value(4).mid(51).trimmed(), tp("|"));
    d.impressor = tp("MARIA DA SILVA SOUZA");
    d.celularDoImpressor = tp("(11)98888-0002");
    d.tipo = tp("RETIRA");
    d.observacao = tp("(MEMO)");
    d.telefone.clear();
    const QStringList g = grade(d);
    // The name is cut to 14 characters, so MARIA DA SILVA SOUZA loses its last word before the
    // phone is joined on.
    EXPECT_EQ(g.value(4).mid(51), tp("|MARIA DA SILVA-(11)98888-0002"));
    // The type fills eight columns, so RETIRA is followed by two blanks; the receipt's sentence
    // below shows the same padding.
    EXPECT_EQ(g.value(2).mid(6, 21), tp("PROTOCOLO DE RETIRA  "));
    EXPECT_EQ(g.value(75), tp("DECLARO TER RETIRADO TODO O MATERIAL QUE CONSTA NO  PROTOCOLO DE RETIRA   DO DIA"));
    // An observation that reads "(MEMO)" is treated as no observation.
    EXPECT_EQ(g.value(20), tp("OBSERVACAO....:"));   // the label alone
    // The phone was cleared above, so the complement must stand alone on its line.
    EXPECT_EQ(g.value(12).trimmed(), tp("COMPLEMENTO...: LOJA 2"));
}

// Seeds one campaign whose stores differ by brand, order and route, so each filter of the screen
// selects a distinct set. Stores 1 to 6 belong to brand 00001 and 7 to 12 to 00002; odd ones are
// on route R1 and even ones on R2.
class TelaDoProtocolo : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        auto &c = shell::Config();
        c.Login = tp("MASTER");
        c.Filial = tp("01");
        c.Fone = tp("(11)3333-4444");
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db = f->connection();
        // twelve stores of two brands, orders 00001 to 00012, each with one material
        db->exec(tp("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, NFGerada, CampanhaLiberada, Usuario, DataDeEmissao) "
                    "values ('01', '0000007720', 'DOZE LOJAS', 'NAO', 'SIM', 'MASTER', :D)"),
                 {data::Param{tp("D"), QDateTime(QDate::currentDate(), QTime(9, 0)), data::FieldType::DateTime}});
        for (const char *b : {"00001", "00002"})
            db->exec(tp("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira, Descricao) values ('01', '0000007720', :B, :B)"),
                     {data::Param{tp("B"), tp(b)}});
        for (int i = 1; i <= 12; ++i) {
            // For i = 7 this gives brand 00002, LOJA-07, order 00007 and route R1. Both inserts
            // share the list, although the second names only :B and :L.
            const data::Params k{data::Param{tp("B"), tp(i <= 6 ? "00001" : "00002")},
                                 data::Param{tp("L"), QStringLiteral("LOJA-%1").arg(i, 2, 10, QLatin1Char('0'))},
                                 data::Param{tp("O"), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))},
                                 data::Param{tp("R"), tp(i % 2 ? "R1" : "R2")}};
            db->exec(tp("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem, NumeroDoRoteiro, "
                        "RazaoSocial) values ('01', '0000007720', :B, :L, :O, :R, :L)"),
                     k);
            db->exec(tp("Insert into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, "
                        "Quantidade) values ('01', '0000007720', :B, :L, '0001', '009701', 2)"),
                     k);
        }
    }
    void TearDown() override
    {
        ui::setModalRunner({});
        // The connection is released before the server it came from is destroyed.
        db = {};
        f.reset();
    }
    // Reads the column from the database rather than from the screen, so it proves what was saved.
    // A null comes back as an empty text, meaning that no print was recorded.
    QString usuarioImp() { return db->scalar(tp("Select UsuarioImp from CampanhaVRK where CodigoDaCampanha='0000007720'")).toString().trimmed(); }
    // Opens the screen ready to search campaign 7720 by number. The print step is replaced by one
    // that notes brand, store, type and total and reports success. The list is held by pointer, so
    // the caller must declare it before the screen and keep it alive as long.
    std::unique_ptr<sales::TForm_ImpressaoDeProtocolo> tela(QStringList *impressas)
    {
        auto t = std::make_unique<sales::TForm_ImpressaoDeProtocolo>(&f->broker(remote::identity::Comercial));
        t->imprimeLoja = [impressas](const QString &, const QString &, const QString &b, const QString &tipo, const QString &l, int total) {
            impressas->append(b + u' ' + l + u' ' + tipo + u' ' + QString::number(total));
            return true;
        };
        t->show();
        t->ComboBox_ConsultarPor->setCurrentIndex(sales::TForm_ImpressaoDeProtocolo::Numero);
        t->Edit_CodigoDaCampanha->setText(tp("7720"));
        return t;
    }
    test::BancoDoTeste banco{"cvprot_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
};

TEST_F(TelaDoProtocolo, theRangeNarrowsTheWholeCampaignInEveryBrandAndTheUserIsRecordedAfterThePrint)
{
    QStringList impressas;
    auto t = tela(&impressas);
    t->Consultar();
    ASSERT_EQ(mensagens.texts(), QStringList{});
    t->Edit_ReciboInicial->setText(tp("3"));
    ASSERT_TRUE(t->ReciboSaiu(t->Edit_ReciboInicial));
    // Leaving the field pads the typed 3 to the five digits in which orders are stored.
    EXPECT_EQ(t->Edit_ReciboInicial->text(), tp("00003"));
    t->Edit_ReciboFinal->setText(tp("00008"));
    t->ReciboSaiu(t->Edit_ReciboFinal);
    t->ComboBox_TipoDeImpressao->setCurrentIndex(sales::TForm_ImpressaoDeProtocolo::CampanhaInteira);
    t->RadioButton_Retira->setChecked(true);
    ASSERT_TRUE(usuarioImp().isEmpty());
    // Orders 3 to 8 are six stores and cross from one brand to the other, which shows that the
    // range applies to the campaign and not to each brand. The total passed on stays 12, the whole
    // campaign's count.
    EXPECT_EQ(t->Imprimir(), 6);
    EXPECT_EQ(impressas, (QStringList{tp("00001 LOJA-03 RETIRA 12"), tp("00001 LOJA-04 RETIRA 12"), tp("00001 LOJA-05 RETIRA 12"),
                                      tp("00001 LOJA-06 RETIRA 12"), tp("00002 LOJA-07 RETIRA 12"), tp("00002 LOJA-08 RETIRA 12")}));
    EXPECT_EQ(usuarioImp(), tp("MASTER"));

    // one brand by route, in the route's order; a job that fails records nobody
    db->exec(tp("Update CampanhaVRK set UsuarioImp=Null where CodigoDaCampanha='0000007720'"));
    // The recorded user was reset just above as well, so the second print is judged on its own.
    impressas.clear();
    t->RadioButton_Roteiro->setChecked(true);
    // Choosing the route switches the range off: LOJA-02 is printed below although the range 3 to
    // 8 is still typed in.
    EXPECT_FALSE(t->Edit_ReciboInicial->isEnabled());
    t->Edit_Roteiro->setText(tp("R2"));
    // Printing one brand uses the row the brand list stands on, so the cursor is set to 00001
    // first.
    t->ClientDataSet_CampanhaBandeira->first();
    t->ComboBox_TipoDeImpressao->setCurrentIndex(sales::TForm_ImpressaoDeProtocolo::UmaBandeira);
    // Accepts the first job and fails the second, since the list already holds two entries by
    // then. The run stops there: the result is 1, LOJA-06 is never tried, and no user is recorded.
    t->imprimeLoja = [&](const QString &, const QString &, const QString &, const QString &, const QString &l, int) {
        impressas << l;
        return impressas.size() < 2;
    };
    EXPECT_EQ(t->Imprimir(), 1);
    EXPECT_EQ(impressas, (QStringList{tp("LOJA-02"), tp("LOJA-04")}));
    EXPECT_TRUE(usuarioImp().isEmpty());
}

TEST_F(TelaDoProtocolo, anEmptyRouteRefusesTheSearchAndEmptyListsRefuseThePrint)
{
    QStringList impressas;
    auto t = tela(&impressas);
    t->RadioButton_Roteiro->setChecked(true);
    t->Consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{tp("Digite o Roteiro que deseja Imprimir!")});
    // The refused search may leave the list closed or open without rows; active() is tested first
    // so that isEmpty() is asked only of an open one.
    EXPECT_FALSE(t->ClientDataSet_CampanhaVRK->active() && !t->ClientDataSet_CampanhaVRK->isEmpty());

    // a route no store has
    mensagens.clear();
    t->Edit_Roteiro->setText(tp("R9"));
    t->Consultar();
    // The search by an unknown route passes without a message; the refusal comes from the print,
    // which names the brand.
    EXPECT_EQ(t->Imprimir(), 0);
    EXPECT_EQ(mensagens.texts(), QStringList{tp("Não há Destinatários para a Bandeira 00001")});

    // a store without materials
    db->exec(tp("Delete from CampanhaProdutos where CodigoDaCampanha='0000007720' and CnpjDestinatario='LOJA-01'"));
    t->RadioButton_Recibo->setChecked(true);
    t->Consultar();
    // Cleared after the search so that only the print's refusal is compared.
    mensagens.clear();
    EXPECT_EQ(t->Imprimir(), 0);
    EXPECT_EQ(mensagens.texts(), QStringList{tp("O Destinatário LOJA-01 não tem Nenhum Material Cadastrado!")});
    // One store without materials holds back the print: LOJA-02 to LOJA-06 still have theirs, yet
    // no job went out and no user was recorded.
    EXPECT_TRUE(impressas.isEmpty());
    EXPECT_TRUE(usuarioImp().isEmpty());

    mensagens.clear();
    t->ComboBox_ConsultarPor->setCurrentIndex(sales::TForm_ImpressaoDeProtocolo::Descricao);
    t->Edit_Descricao->setText(tp("NADA ASSIM"));
    t->Consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{tp("Não há dados para a Descrição de Campanha Informada!")});
}

TEST_F(TelaDoProtocolo, aStoresProtocolReadsItsRowAndThePeopleThroughTheServer)
{
    db->exec(tp("Update CampanhaVRK set Observacao='FRAGIL' where CodigoDaCampanha='0000007720'"));
    sales::DadosDoProtocolo d;
    // The total of 12 is supplied by the caller, while the order, people and materials are read
    // through the server into d.
    ASSERT_TRUE(sales::leDadosDoProtocolo(&f->broker(remote::identity::Comercial), tp("01"), tp("0000007720"), tp("00002"), tp("ENTREGA"),
                                          tp("LOJA-09"), 12, d));
    EXPECT_EQ(d.ordem, tp("00009"));
    EXPECT_EQ(d.firma, tp("VRK TRANSPORTES"));
    EXPECT_EQ(d.observacao, tp("FRAGIL"));
    // The campaign's user and the configured login are both MASTER, so creator and printing user
    // coincide.
    EXPECT_EQ(d.criador, d.impressor);
    ASSERT_EQ(d.materiais.size(), 1);
    EXPECT_EQ(d.materiais.first().descricao, tp("CANETA PROMOCIONAL NATAL"));
    EXPECT_EQ(d.materiais.first().quantidade, 2);
    // LOJA-09 belongs to brand 00002, so asking for it under 00001 finds no row and returns false.
    EXPECT_FALSE(sales::leDadosDoProtocolo(&f->broker(remote::identity::Comercial), tp("01"), tp("0000007720"), tp("00001"), tp("ENTREGA"),
                                           tp("LOJA-09"), 12, d));

    // the job's settings and title
    QList<print::TextDocument> jobs;
    // Captures the text job instead of printing it and returns true to report success. The lambda
    // refers to the local list, so it must not stay installed after the test.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &doc) {
        jobs << doc;
        return true;
    });
    EXPECT_TRUE(sales::ImprimeProtocoloDeCampanha(&f->broker(remote::identity::Comercial), tp("01"), tp("0000007720"), tp("00002"), tp("ENTREGA"),
                                                  tp("LOJA-09"), 12));
    // Restored before the next ASSERT, which would leave the function on failure and skip this
    // line.
    print::setTextOutputHook(antes);
    ASSERT_EQ(jobs.size(), 1);
    const print::TextSettings &s = jobs.first().settings;
    EXPECT_EQ(s.title, tp("PROTODOLO NR: 0000007720"));
    // 88 lines at 8 per inch make 11 inches, and 80 columns at 10 characters per inch make 8, so
    // these four settings have to change together.
    EXPECT_EQ(s.lines, 88);
    EXPECT_EQ(s.columns, 80);
    EXPECT_EQ(s.lpi, print::LinesPerInch::Oito);
    EXPECT_EQ(s.pitch, print::Pitch::S10cpp);
    EXPECT_FALSE(s.preview.enabled);
    EXPECT_EQ(print::documentGrid(jobs.first()).value(84).mid(69), tp("00009/00012"));
}

} // namespace
