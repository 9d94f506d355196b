// The package labels: both designs' items at the design's measures on the Letter page, and the
// screen over the in-process server: the sender label with its quantity check, the campaign's
// stores with their label total, and the destination labels from the store under the cursor.
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/EtiquetasDaCampanha.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Decodes the literal as UTF-8, so accented texts such as DESTINATÁRIO or "LOJA Nº " compare
// character by character with what the labels and messages hold.
QString et(const char *t) { return QString::fromUtf8(t); }

// Builds a packet with a single row, which is why the design test expects exactly one page. Field
// definitions and row values are matched by position, so a name added to the list needs its value
// at the same place in the row.
data::DataPacket umaLoja()
{
    data::DataPacket p;
    for (const char *n : {"RazaoSocial", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep", "NumeroDaLoja"}) {
        data::FieldDef f;
        f.name = QLatin1String(n);
        f.size = 60;
        p.fields.append(f);
    }
    // Nine values for the nine names above, in the same order: "LOJAS DOZE LTDA" falls under
    // RazaoSocial and "0000000105", the last one, under NumeroDaLoja.
    p.rows = {{et("LOJAS DOZE LTDA"), et("RUA"), et("DAS FLORES"), et("120"), et("CENTRO"), et("CAMPINAS"), et("SP"), et("13010-000"),
               et("0000000105")}};
    return p;
}

// Searches in page order and returns the first item with that name, or null when the design has
// none, which the tests also use to prove an item absent. The pointer leads into the page's own
// list, so it is valid only while that page lives.
const print::PageItem *itemDe(const print::Page &p, const QString &nome)
{
    for (const print::PageItem &i : p.items)
        if (i.name == nome)
            return &i;
    return nullptr;
}

// The design's inches, converted by hand: the region starts 1.51 in from the paper's left edge.
struct Medida {
    const char *nome;
    // Millimetres from the paper's edge, not from the region. Text_Tipo at 40.386 is 38.354 (1.51
    // in x 25.4) plus 2.032, that is 0.08 in inside the region.
    double esquerda, topo, largura;
    Qt::Alignment alinhamento;
    // Null means the text is not compared in the common loop, and neither is the font.
    const char *texto;
};

// Runs both designs through the same table of measures, then checks what differs: the heading, and
// the store number that only the destination design carries.
TEST(EtiquetaDaCampanha, bothDesignsPlaceTheirItemsAtTheDesignsMeasuresOnLetterPaper)
{
    const data::DataPacket dados = umaLoja();
    // Fields that close a row share one right edge: 41.91 + 93.472, 117.348 + 18.034 and 119.38 +
    // 16.002 all give 135.382. Moving one of them alone breaks that alignment. Text_Tipo has no
    // text here because its wording depends on the design.
    const std::initializer_list<Medida> comuns{
        {"Text_Tipo", 40.386, 1.524, 31.75, Qt::AlignLeft, nullptr},
        {"RazaoSocial", 41.91, 4.826, 93.472, Qt::AlignLeft, "LOJAS DOZE LTDA"},
        {"TipoDeEndereco", 41.91, 14.986, 18.034, Qt::AlignLeft, "RUA"},
        {"Endereco", 60.198, 14.986, 53.594, Qt::AlignHCenter, "DAS FLORES"},
        {"Numero", 117.348, 14.986, 18.034, Qt::AlignRight, "120"},
        {"Bairro", 41.91, 22.86, 93.472, Qt::AlignLeft, "CENTRO"},
        {"Cidade", 41.91, 31.496, 75.184, Qt::AlignLeft, "CAMPINAS"},
        {"Uf", 119.38, 31.496, 16.002, Qt::AlignRight, "SP"},
        {"Cep", 41.91, 39.37, 28.702, Qt::AlignLeft, "13010-000"},
    };
    for (const char tipo : {'R', 'D'}) {
        SCOPED_TRACE(tipo);
        const std::unique_ptr<print::Report> rep = sales::desenhoDaEtiqueta(tipo);
        // The report receives only the address of this source, so the source has to stay alive
        // until prepare() has read its row.
        print::PacketRowSource linhas(dados);
        rep->setData(&linhas);
        const print::PageDocument &doc = rep->prepare();
        ASSERT_EQ(doc.pages.size(), 1);
        // Letter paper is 8.5 by 11 inches: 8.5 x 25.4 = 215.9 and 11 x 25.4 = 279.4.
        EXPECT_NEAR(doc.setup.pageSizeMm().width(), 215.9, 0.001);
        EXPECT_NEAR(doc.setup.pageSizeMm().height(), 279.4, 0.001);
        const print::Page &p = doc.pages.first();
        for (const Medida &m : comuns) {
            SCOPED_TRACE(m.nome);
            const print::PageItem *i = itemDe(p, QLatin1String(m.nome));
            ASSERT_NE(i, nullptr);
            EXPECT_NEAR(i->rectMm.left(), m.esquerda, 0.001);
            EXPECT_NEAR(i->rectMm.top(), m.topo, 0.001);
            EXPECT_NEAR(i->rectMm.width(), m.largura, 0.001);
            // The mask keeps the horizontal flags alone, so a vertical flag in the same value does
            // not disturb the comparison.
            EXPECT_EQ(i->align & Qt::AlignHorizontal_Mask, m.alinhamento);
            if (m.texto) {
                EXPECT_EQ(i->text, et(m.texto));
                EXPECT_EQ(i->font.family, et("Courier New"));
                EXPECT_EQ(i->font.pointSize, 16);
                EXPECT_TRUE(i->font.bold);
            }
        }
        const print::PageItem *caixa = itemDe(p, et("Rectangle_Etiqueta"));
        ASSERT_NE(caixa, nullptr);
        EXPECT_NEAR(caixa->rectMm.left(), 39.116, 0.001);
        EXPECT_NEAR(caixa->rectMm.top(), 0.508, 0.001);
        EXPECT_NEAR(caixa->rectMm.width(), 98.806, 0.001);
        EXPECT_NEAR(caixa->rectMm.height(), 49.784, 0.001);
        // A point is 1/72 inch, so 3 x 25.4 / 72 = 1.0583 mm.
        EXPECT_NEAR(caixa->penMm, 1.0583, 0.001);   // 3 points
        const print::PageItem *traco = itemDe(p, et("HLine_Etiqueta"));
        ASSERT_NE(traco, nullptr);
        EXPECT_NEAR(traco->rectMm.left(), 39.37, 0.001);
        EXPECT_NEAR(traco->rectMm.top(), 11.938, 0.001);
        // The line ends exactly on the box's right edge, 39.116 + 98.806 = 137.922. Its top and
        // bottom are equal because a horizontal line is held as a rectangle without height.
        EXPECT_NEAR(traco->rectMm.right(), 137.922, 0.001);
        EXPECT_NEAR(traco->rectMm.bottom(), 11.938, 0.001);

        const print::PageItem *tipoDaEtiqueta = itemDe(p, et("Text_Tipo"));
        // No null check is needed here: the common loop has already asserted that Text_Tipo exists
        // on this page.
        EXPECT_EQ(tipoDaEtiqueta->text, tipo == 'D' ? et("DESTINATÁRIO") : et("REMETENTE"));
        EXPECT_EQ(tipoDaEtiqueta->font.family, et("Arial"));
        EXPECT_EQ(tipoDaEtiqueta->font.pointSize, 9);
        const print::PageItem *rotulo = itemDe(p, et("Text_Loja")), *loja = itemDe(p, et("NumeroDaLoja"));
        // The sender design must not contain the two store items at all, so null is the expected
        // result and the remaining checks, which dereference them, are skipped.
        if (tipo == 'R') {
            EXPECT_EQ(rotulo, nullptr);
            EXPECT_EQ(loja, nullptr);
            continue;
        }
        ASSERT_NE(rotulo, nullptr);
        ASSERT_NE(loja, nullptr);
        EXPECT_EQ(rotulo->text, et("LOJA Nº "));
        EXPECT_NEAR(rotulo->rectMm.left(), 84.836, 0.001);
        EXPECT_NEAR(rotulo->rectMm.top(), 41.148, 0.001);
        EXPECT_EQ(loja->text, et("0000000105"));
        EXPECT_NEAR(loja->rectMm.left(), 90.17, 0.001);
        EXPECT_NEAR(loja->rectMm.top(), 39.37, 0.001);
        EXPECT_NEAR(loja->rectMm.width(), 45.212, 0.001);
        EXPECT_EQ(loja->align & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
}

// Gives each test its own server and data, with dialogs answered and print jobs captured in
// memory. Campaign 7730 exists on branches 01 and 02 under the same code, so a query that forgets
// the branch shows up as a thirteenth store.
class TelaDasEtiquetas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        auto &c = shell::Config();
        // The screens are built from a broker alone, so the user and branch are put in the shared
        // configuration before any test creates one.
        c.Login = et("MASTER");
        c.Filial = et("01");
        // Answers a modal dialog at once as cancelled, since nobody is there to close it.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        // Keeps a copy of each document and reports success, so a test can inspect the job. The
        // hook captures this fixture, so the previous one is saved and must be put back before the
        // fixture goes away.
        impressaoAntes = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            impressos << d;
            return true;
        });
        db = f->connection();
        db->exec(et("Delete from Empresa where Empresa='77'"));
        db->exec(et("Insert into Empresa (Empresa, RazaoSocial, NomeFantasia) values ('77', 'TRANSPORTES ETIQUETA LTDA', 'ETIQUETA')"));
        // The blanks after 1500 are deliberate: the first test expects both the screen's address
        // and the printed number without them.
        db->exec(et("Update Filial set Empresa='77', TipoDeEndereco='AV', Endereco='DAS NACOES', Numero='1500  ', Bairro='JARDIM', "
                    "Cidade='SAO PAULO', Uf='SP', Cep='04578-000' where Filial='01'"));
        // twelve stores; the same code on branch 02 holds another store, which branch 01 never sees
        for (const char *filial : {"01", "02"})
            db->exec(et("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, NFGerada, CampanhaLiberada, Usuario) "
                        "values (:F, '0000007730', 'DOZE ETIQUETAS', 'NAO', 'SIM', 'MASTER')"),
                     {data::Param{et("F"), et(filial)}});
        // This campaign has no stores and is also marked NAO in CampanhaLiberada, unlike 7730.
        // Keep both differences in mind when reading a refusal of 7731.
        db->exec(et("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, NFGerada, CampanhaLiberada, Usuario) "
                    "values ('01', '0000007731', 'SEM LOJAS', 'NAO', 'NAO', 'MASTER')"));
        // Each number gives one customer and one destination. For i = 5 that is ETQ-05, street
        // number 50, store 0000000105 and order 00005; i = 13 goes to branch 02.
        for (int i = 1; i <= 13; ++i) {
            const QString cnpj = QStringLiteral("ETQ-%1").arg(i, 2, 10, QLatin1Char('0'));
            db->exec(et("Insert into Cliente (Cnpj, RazaoSocial, Fantasia, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, NumeroDaLoja, Ativo) "
                        "values (:C, :R, :C, 'RUA', 'DO COMERCIO', :N, 'CENTRO', 'CAMPINAS', 'SP', '13010-000', :L, 'SIM')"),
                     {data::Param{et("C"), cnpj}, data::Param{et("R"), QStringLiteral("LOJA %1 LTDA").arg(i)},
                      data::Param{et("N"), QString::number(i * 10)}, data::Param{et("L"), QStringLiteral("%1").arg(100 + i, 10, 10, QLatin1Char('0'))}});
            db->exec(et("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem) values (:F, '0000007730', "
                        "'00001', :C, :O)"),
                     {data::Param{et("F"), et(i <= 12 ? "01" : "02")}, data::Param{et("C"), cnpj},
                      data::Param{et("O"), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))}});
        }
    }
    void TearDown() override
    {
        // The hook is replaced first because it points into this fixture; the connection is then
        // released before the server it was taken from.
        print::setPagePrintHook(impressaoAntes);
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    // Turns each captured destination page into store number and copies, such as "0000000105x3".
    // Sender pages have no NumeroDaLoja item and add nothing.
    QStringList lojasImpressas() const
    {
        QStringList l;
        for (const print::PageDocument &d : impressos)
            for (const print::Page &p : d.pages)
                if (const print::PageItem *i = itemDe(p, et("NumeroDaLoja")))
                    l << i->text + u'x' + QString::number(d.setup.copies);
        return l;
    }
    // Declared before the server that uses its options, so it is built earlier and destroyed
    // later.
    test::BancoDoTeste banco{"cvetiq_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QList<print::PageDocument> impressos;
    print::PagePrintHook impressaoAntes;
};

TEST_F(TelaDasEtiquetas, theSenderLabelIsTheBranchsCompanyWithTheCopiesAskedAndAQuantityBelowOneIsRefused)
{
    sales::TForm_ImpressaoEtiquetaVrk tela(&f->broker(remote::identity::Operacional));
    tela.show();
    EXPECT_EQ(tela.PageControl->tabText(0), et("ETIQUETA"));
    EXPECT_EQ(tela.Edit_Endereco->text(), et("AV DAS NACOES 1500"));
    EXPECT_TRUE(tela.Edit_Endereco->isReadOnly());

    // Zero, a negative and a non-number take the same path: one message, nothing printed, and the
    // field set back to 1. Messages are cleared in each round so the list must hold exactly one.
    for (const char *errada : {"0", "-2", "X"}) {
        mensagens.clear();
        tela.Edit_Quantidade->setText(et(errada));
        EXPECT_EQ(tela.Imprimir(), 0);
        EXPECT_EQ(mensagens.texts(), QStringList{et("Digite uma Quantidade de Etiqueta Correta...")}) << errada;
        EXPECT_EQ(tela.Edit_Quantidade->text(), et("1"));
    }
    EXPECT_TRUE(impressos.isEmpty());

    tela.Edit_Quantidade->setText(et("4"));
    // The result counts jobs, not labels: four copies are a setting of one document.
    EXPECT_EQ(tela.Imprimir(), 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos.first().setup.copies, 4);
    // value() returns a copy of the page, and binding it to a const reference keeps that copy
    // alive for the item pointers taken below.
    const print::Page &p = impressos.first().pages.value(0);
    EXPECT_EQ(itemDe(p, et("RazaoSocial"))->text, et("TRANSPORTES ETIQUETA LTDA"));   // the company's, not the branch's
    EXPECT_EQ(itemDe(p, et("Numero"))->text, et("1500"));                             // its padding would push it off the right edge
    EXPECT_EQ(itemDe(p, et("Text_Loja")), nullptr);
}

TEST_F(TelaDasEtiquetas, theTotalIsStoresTimesCopiesAndTheDestinationLabelsRunFromTheCursorToTheLastStore)
{
    sales::TForm_ImpressaoEtiquetaVrk tela(&f->broker(remote::identity::Operacional));
    tela.show();
    tela.PageControl->setCurrentIndex(1);
    // With the second tab open and no campaign searched there is nothing to print, so the result
    // is 0 with a message.
    EXPECT_EQ(tela.Imprimir(), 0);
    EXPECT_EQ(mensagens.texts(), QStringList{et("Não há Etiqueta para ser Impressa...")});

    struct Caso {
        const char *digitado, *mensagem;
    };
    for (const Caso &c : {Caso{"1A", "Digite somente Número..."}, Caso{"9999", "Campanha não Cadsatrada!"},
                          Caso{"7731", "Campanha não Cadsatrada!"}}) {
        mensagens.clear();
        tela.Edit_CodigoDaCampanha->setText(et(c.digitado));
        tela.Consultar();
        EXPECT_EQ(mensagens.texts(), QStringList{et(c.mensagem)}) << c.digitado;
        EXPECT_EQ(tela.DBGrid_Lojas->rowCount(), 0) << c.digitado;
    }

    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(et("7730"));
    tela.Consultar();
    // The search pads the typed code with zeros to the ten digits stored in the table.
    EXPECT_EQ(tela.Edit_CodigoDaCampanha->text(), et("0000007730"));
    ASSERT_EQ(tela.DBGrid_Lojas->rowCount(), 12);   // branch 02's store is not listed
    EXPECT_EQ(tela.Edit_TotalEtiquetas->text(), et("12"));
    tela.Edit_QtdePorLoja->setText(et("3"));
    // Leaving the field repeatedly must keep 12 x 3 = 36; a total computed from the previous total
    // would grow to 108.
    for (int vez = 0; vez < 3; ++vez) {
        tela.QtdePorLojaSaiu();
        EXPECT_EQ(tela.Edit_TotalEtiquetas->text(), et("36"));
    }

    // Row 4 is the fifth store, so rows 4 to 11 are printed: 12 - 4 = 8 jobs, stores 105 to 112.
    tela.DBGrid_Lojas->setCurrentCell(4, 0);
    EXPECT_EQ(tela.Imprimir(), 8);
    QStringList esperadas;
    for (int i = 5; i <= 12; ++i)
        esperadas << QStringLiteral("%1x3").arg(100 + i, 10, 10, QLatin1Char('0'));
    QStringList impressas = lojasImpressas();
    // Sorting makes the comparison about which stores were printed, not the order of the jobs. The
    // numbers are zero-padded, so text order equals numeric order.
    impressas.sort();
    EXPECT_EQ(impressas, esperadas);
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_EQ(itemDe(impressos.first().pages.value(0), et("Text_Tipo"))->text, et("DESTINATÁRIO"));
}

TEST_F(TelaDasEtiquetas, theOperationPrintsOneStoreOfTheBranchsCampaignOnlyWhenFound)
{
    auto *op = &f->broker(remote::identity::Operacional);
    // The blanks around the code show that it is trimmed before the store is looked up.
    EXPECT_TRUE(sales::ImprimeEtiquetaDeCampanha(op, et("01"), et("0000007730"), et("  ETQ-02 "), 2, et("D")));
    EXPECT_FALSE(sales::ImprimeEtiquetaDeCampanha(op, et("01"), et("0000007730"), et("ETQ-13"), 2, et("D")));   // branch 02's store
    EXPECT_FALSE(sales::ImprimeEtiquetaDeCampanha(op, et("01"), et("0000007731"), et("ETQ-02"), 2, et("D")));
    // One captured job in all: neither of the two failed calls printed anything.
    EXPECT_EQ(lojasImpressas(), QStringList{et("0000000102x2")});
}

} // namespace
