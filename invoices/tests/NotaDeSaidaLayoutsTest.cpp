// The outgoing-invoice forms rendered from invoices made in memory, read back as page grids at
// the places the pre-printed forms have their boxes.
#include "invoices/NotaDeSaidaLayouts.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/TextRender.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cv;
using namespace cv::invoices::notasaida;
using cv::data::ClientDataSet;
using cv::data::DataPacket;
using cv::data::FieldDef;
using cv::data::FieldType;

namespace {

// Columns and rows; each column's type is read from its first non-null value.
struct Tabela {
    QStringList campos;
    QList<QVariantList> linhas;

    // Turns the table into a packet: field definitions first, then the rows unchanged. A column
    // with no value at all, or a table without rows, becomes text, so empty lists still have their
    // fields.
    DataPacket pacote() const
    {
        DataPacket p;
        for (int i = 0; i < campos.size(); ++i) {
            // The type used unless a value below says otherwise.
            FieldDef f{campos[i], FieldType::String, 200};
            for (const QVariantList &l : linhas) {
                // value() also covers a row shorter than the column list, which then counts as
                // null.
                if (l.value(i).isNull())
                    continue;
                // The C++ type of the literal decides: 3.0 gives a Float column, 1234 an Integer
                // one. An amount must therefore be written as 0.0 and not 0.
                const int t = l[i].typeId();
                if (t == QMetaType::Double)
                    f = FieldDef{campos[i], FieldType::Float, 0};
                else if (t == QMetaType::Int)
                    f = FieldDef{campos[i], FieldType::Integer, 0};
                else if (t == QMetaType::QDateTime)
                    f = FieldDef{campos[i], FieldType::DateTime, 0};
                // The first non-null value settles the type, so a column should not mix types.
                break;
            }
            p.fields << f;
        }
        for (const QVariantList &l : linhas)
            p.rows << data::Row(l.begin(), l.end());
        return p;
    }
};

// Describes a list held inside one field of the master record. Just the column definitions go
// here; the rows travel as the value of that field.
FieldDef aninhado(const char *nome, const DataPacket &p)
{
    FieldDef f{QString::fromUtf8(nome), FieldType::Nested, 0};
    f.nestedFields = std::make_shared<QList<FieldDef>>(p.fields);
    return f;
}

// The values stand in the order of camposDoItem, and tests change them by position: 7 is the
// quantity, 10 the ICMS rate, 12 the kit flag. Quantity 3 at 2.50 gives 7.50 per item, the base of
// the totals checked below.
QVariantList item(int i, double icmsRate = 0, double icms = 0)
{
    // Three digits, so item 1 is P001 and its client code is CC001XYZ.
    const QString n = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    return {QStringLiteral("P") + n, QStringLiteral("KIT CAMPANHA ") + n, QStringLiteral("CC") + n + QStringLiteral("XYZ"),
            n + QStringLiteral("CLIENTE"), QStringLiteral("MATERIAL ") + n, QStringLiteral("CX 10"), QStringLiteral("UN"), 3.0, 2.5,
            7.5, icmsRate, icms, QStringLiteral("NAO")};
}

// Must keep the same order and length as the list returned by item().
const QStringList camposDoItem{"CodigoDoProduto", "DescricaoDoProduto", "CodigoDoCliente", "CodigoDoProdutoCliente",
                               "Descricao", "Conteudo", "Unidade", "Quantidade", "ValorUnitario", "TotalDoItem",
                               "AliquotaDeIcms", "Icms", "ImprimeKitNaNf"};

// An invoice with its parties and lists; each test changes what its case is about.
struct Nota {
    // The rates and amounts start at 0.0 so that they become Float fields even when a test leaves
    // them alone.
    QVariantMap campos{
        {"FilialLancamento", "01"}, {"Controle", "000000000077"}, {"NotaFiscal", "00000123"},
        {"Emissao", QDateTime(QDate(2026, 12, 10), QTime(0, 0))}, {"Observacao", ""},
        {"CodigoDaCampanhaVRK", "0000004321"}, {"CifFob", "FOB"}, {"Placa", "ABC-1234"}, {"AliquotaDeIcms", 0.0},
        {"ValorDoIcms", 0.0}, {"AliquotaDeIss", 0.0}, {"ValorDoIss", 0.0}, {"Volumes", 1234}, {"Especie", "CAIXA"},
        {"PesoBruto", 10.5}, {"PesoCubado", 12.25}, {"PesoLiquido", 9.0}};
    QList<QVariantList> itens;
    // Stored without its first digit: with the branch and the recipient both in SP, the forms
    // print 102 as 5102.
    QList<QVariantList> cfops{{"102", "VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS PARA CONSUMO"}};
    // With no carrier row, the carrier box prints O MESMO.
    QList<QVariantList> transportadora;
    QStringList observacoes;
    QList<QVariantList> notasDeEntrada;
    // Read when the layout asks for the server's date, and separate from the issue date a week
    // earlier, so a form shows which of the two it uses.
    QString dataDoServidor = QStringLiteral("17/12/2026");
    bool reimpressao = false;

    explicit Nota(int quantos = 1)
    {
        for (int i = 1; i <= quantos; ++i)
            itens << item(i);
    }

    // Rebuilds the data sets and the source from the current members on each call, so a test can
    // change a field and render again. The source stays in fonte afterwards for tests that need
    // the job itself.
    QList<print::TextPage> paginas(const print::layout::TextLayout &l)
    {
        const DataPacket it = Tabela{camposDoItem, itens}.pacote();
        const DataPacket cf = Tabela{{"Cfop", "Descricao"}, cfops}.pacote();
        const DataPacket pe = Tabela{{"Pedido"}, {{"PED-77"}}}.pacote();
        DataPacket mestre;
        data::Row linha;
        for (auto i = campos.cbegin(); i != campos.cend(); ++i) {
            // Each field passes through a table of one cell to get its type. Definition and value
            // are appended in the same round, which keeps the two lists in step.
            mestre.fields << Tabela{{i.key()}, {{i.value()}}}.pacote().fields;
            linha << i.value();
        }
        // The nested fields are added in the order items, CFOPs, orders, and the values on the
        // next line must follow the same order.
        mestre.fields << aninhado(lista::Itens, it) << aninhado(lista::Cfops, cf) << aninhado(lista::Pedidos, pe);
        linha << QVariant::fromValue(it) << QVariant::fromValue(cf) << QVariant::fromValue(pe);
        mestre.rows << linha;
        registro.setData(mestre);
        // Prazo is the client's payment term of 10 days, which form 0002 adds to the server's
        // date.
        destinatario.setData(Tabela{{"RazaoSocial", "Cnpj", "Inscricao", "TipoDeEndereco", "Endereco", "Numero", "Bairro",
                                     "Cidade", "Uf", "Cep", "NumeroDaLoja", "NumeroDoRoteiro", "Prazo"},
                                    {{"LOJAS REUNIDAS LTDA", "11.222.333/0001-44", "123456789", "RUA", "DAS FLORES", "45",
                                      "CENTRO", "CAMPINAS", "SP", "13010-000", "0042", "R7", 10}}}
                                .pacote());
        transp.setData(Tabela{{"RazaoSocial", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cnpj", "Inscricao"},
                              transportadora}
                           .pacote());
        QList<QVariantList> obs;
        for (const QString &o : observacoes)
            obs << QVariantList{o};
        obsLinhas.setData(Tabela{{"Linha"}, obs}.pacote());
        entrada.setData(Tabela{{"CodigoDoProdutoCliente", "Descricao", "Unidade", "Quantidade", "ValorUnitario",
                                "ValorDaNota", "NotaFiscal", "Emissao"},
                               notasDeEntrada}
                            .pacote());
        fonte = std::make_unique<print::layout::DataSetLayoutSource>(&registro);
        // The same data set serves as recipient and as client, so a form gets the same party from
        // either list.
        fonte->addList(lista::Destinatario, &destinatario);
        fonte->addList(lista::Cliente, &destinatario);
        fonte->addList(lista::Transportadora, &transp);
        fonte->addList(lista::Observacoes, &obsLinhas);
        fonte->addList(lista::NotasDeEntrada, &entrada);
        // The lambdas read the members when the layout asks, not now, so reimpressao can change
        // between two renderings without a rebuild.
        fonte->addLookup(consulta::DataDoServidor, [this] { return QStringList{dataDoServidor}; });
        fonte->addLookup(consulta::UfDaFilial, [] { return QStringList{"SP"}; });
        fonte->addPredicate("Reimpressao", [this] { return reimpressao; });
        return print::layout::renderLayout(l, *fonte, false).document().pages;
    }

    // The source works on these data sets by address. They are declared before fonte and so
    // destroyed after it.
    ClientDataSet registro, destinatario, transp, obsLinhas, entrada;
    std::unique_ptr<print::layout::DataSetLayoutSource> fonte;
};

// Condensed text is narrower than the page's cells, so forms read by the writes themselves:
// what was written last at (line, column) of the page, empty when nothing was.
struct Onde {
    // Pages count from 1 here, while the page list counts from 0.
    int pagina;
    int linha;
    int coluna;
    QString texto;
};

// A null QString equals "", so an expected "" means that no text begins at that place.
QString escritoEm(const print::TextPage &p, int linha, int coluna)
{
    QString t;
    for (const print::TextCell &c : p.cells)
        if (c.line == linha && c.column == coluna)
            t = c.text;
    return t;
}

void confere(const QList<print::TextPage> &p, const QList<Onde> &esperado)
{
    for (const Onde &o : esperado) {
        SCOPED_TRACE(QStringLiteral("page %1 line %2 column %3").arg(o.pagina).arg(o.linha).arg(o.coluna).toStdString());
        // Guards the index below. A failed ASSERT leaves this helper but not the test, so the
        // remaining places are skipped and the caller goes on.
        ASSERT_LT(o.pagina - 1, p.size());
        EXPECT_EQ(escritoEm(p[o.pagina - 1], o.linha, o.coluna), o.texto);
    }
}

} // namespace

TEST(Layout0003, headerItemsAndEndBlocksOnOnePageOf22Items)
{
    Nota n(22);
    // 18% of 7.50 is 1.35, and 12% for item 6 is 0.90. Just these two are taxed, so the base is
    // 15,00 and the tax 2,25.
    n.itens[0] = item(1, 18, 1.35);
    n.itens[5] = item(6, 12, 0.9);
    // 5% of the items' total, 22 x 7.50 = 165, is 8.25. The grand total adds both taxes: 165 +
    // 2.25 + 8.25 = 175,50.
    n.campos["AliquotaDeIss"] = 5.0;
    n.campos["ValorDoIss"] = 8.25;
    n.observacoes = {"PRIMEIRA OBS", "SEGUNDA OBS"};
    const auto p = n.paginas(layout0003());
    ASSERT_EQ(p.size(), 1);
    confere(p, {
                   {1, 4, 62, "XX"},
                   {1, 3, 89, "00000123"},
                   {1, 12, 3, "VENDA DE MERCADORIA ADQUIRIDA DE TERCE"},
                   {1, 12, 34, "5102"},
                   {1, 15, 3, "LOJAS REUNIDAS LTDA"},
                   {1, 15, 64, "11.222.333/0001-44"},
                   {1, 15, 88, "10/12/2026"},
                   {1, 17, 3, "RUA DAS FLORES N.45"},
                   {1, 17, 46, "CENTRO"},
                   {1, 17, 70, "13010-000"},
                   {1, 19, 3, "CAMPINAS"},
                   {1, 19, 56, "SP"},
                   {1, 19, 63, "123456789"},
                   // without observation the item shows our own product code
                   {1, 23, 2, "P001"},
                   {1, 23, 11, "KIT CAMPANHA 001"},
                   {1, 23, 61, "UN"},
                   {1, 23, 65, "      3"},
                   {1, 23, 71, "   2,5000"},
                   {1, 23, 85, "     7,50"},
                   {1, 23, 95, " 18"},
                   // the ISS rate three columns after the ICMS rate, clear of the item total
                   {1, 23, 98, "  5"},
                   {1, 24, 95, ""},
                   {1, 24, 98, "  5"},
                   {1, 28, 95, " 12"},
                   {1, 44, 2, "P022"},
                   {1, 45, 2, ""},
                   // observation lines end on line 44
                   {1, 43, 3, "PRIMEIRA OBS"},
                   {1, 44, 3, "SEGUNDA OBS"},
                   // base of the taxed items and the sum of their ICMS beside it
                   {1, 45, 8, "         15,00"},
                   {1, 45, 27, "          2,25"},
                   {1, 46, 82, "        165,00"},
                   {1, 47, 66, "          8,25"},
                   {1, 48, 82, "        175,50"},
                   {1, 51, 2, "O MESMO"},
                   {1, 58, 2, "NUMERO DA CAMPANHA/PEDIDO 0000004321"},
                   {1, 59, 2, "INSENTO DE ICMS CONFORME PORTARIA CAT 54 DE 16/10/1981"},
                   {1, 60, 2, "LOJA    - 0042"},
                   {1, 61, 2, "ROTEIRO - R7"},
                   {1, 67, 89, "00000123"},
               });
}

TEST(Layout0003, exactly23ItemsCloseThePageAndTheEndBlocksGoToTheNextNumber)
{
    Nota n(23);
    const auto p = n.paginas(layout0003());
    ASSERT_EQ(p.size(), 2);
    // Page 2 goes out on the next pre-printed form, so its number is one higher at the top and at
    // the foot.
    confere(p, {
                   {1, 45, 2, "P023"},
                   {1, 48, 82, "#####.##"},
                   {1, 46, 82, ""},
                   {1, 51, 2, ""},
                   {1, 58, 2, "NUMERO DA CAMPANHA/PEDIDO 0000004321"},
                   {1, 59, 2, "INSENTO DE ICMS CONFORME PORTARIA CAT 54 DE 16/10/1981"},
                   {1, 60, 2, ""},
                   {1, 61, 2, ""},
                   {1, 67, 89, "00000123"},
                   {2, 3, 89, "00000124"},
                   {2, 15, 3, "LOJAS REUNIDAS LTDA"},
                   {2, 23, 2, ""},
                   {2, 48, 82, "        172,50"},
                   {2, 46, 82, "        172,50"},
                   {2, 51, 2, "O MESMO"},
                   {2, 60, 2, "LOJA    - 0042"},
                   {2, 67, 89, "00000124"},
               });
}

TEST(Layout0003, continuationPagesAreNumberedConsecutivelyInEightDigits)
{
    // 47 items are 23 + 23 + 1, so the second page ends with P046 and the third holds P047 alone.
    Nota n(47);
    // Going from 999 to 1000 shows that the number is increased as a number and then padded back
    // to eight digits.
    n.campos["NotaFiscal"] = "00000999";
    const auto p = n.paginas(layout0003());
    ASSERT_EQ(p.size(), 3);
    confere(p, {{1, 3, 89, "00000999"}, {2, 3, 89, "00001000"}, {3, 3, 89, "00001001"}, {3, 67, 89, "00001001"},
                {2, 45, 2, "P046"}, {3, 23, 2, "P047"}});
}

TEST(Layout0003, carrierWithFobAndAnObservationInThreePieces)
{
    Nota n(2);
    n.campos["Observacao"] = QString(33, 'A') + QString(33, 'B') + QString(33, 'C') + "D";
    // The blanks before AV show that the address is trimmed before it is joined.
    n.transportadora = {{"TRANSPORTES RAPIDOS SA", "  AV", "BRASIL", "1000", "JARDIM", "SANTOS", "SP", "99.888.777/0001-66", "ISENTO"}};
    const auto p = n.paginas(layout0003());
    ASSERT_EQ(p.size(), 1);
    confere(p, {
                   // with an observation the item shows the client's code, cut to six
                   {1, 23, 2, "CC001X"},
                   {1, 51, 2, "TRANSPORTES RAPIDOS SA"},
                   {1, 51, 55, "2"},
                   {1, 51, 59, "ABC-1234"},
                   {1, 51, 75, "99.888.777/0001-66"},
                   {1, 53, 2, "AV BRASIL 1000"},
                   {1, 53, 46, "JARDIM"},
                   {1, 53, 72, "SP"},
                   {1, 53, 75, "ISENTO"},
                   {1, 58, 2, QString(33, 'A')},
                   {1, 59, 2, QString(33, 'B')},
                   {1, 60, 2, QString(33, 'C')},
                   {1, 61, 2, ""},
               });
    // FOB printed 2 in the freight box; CIF has to print 1 after a new rendering.
    n.campos["CifFob"] = "CIF";
    confere(n.paginas(layout0003()), {{1, 51, 55, "1"}});
}

TEST(Layout0003, theReportIsTitledWithTheNumberAndPrintsCondensedWithoutPreview)
{
    Nota n(1);
    // Called for its side effect: it creates the source that the next line dereferences.
    n.paginas(layout0003());
    const print::TextJob job = print::layout::renderLayout(layout0003(), *n.fonte, false);
    const print::TextSettings &s = job.settings();
    EXPECT_EQ(s.title, "Nota de Saida: 00000123");
    EXPECT_EQ(s.lines, 72);
    EXPECT_EQ(s.columns, 120);
    EXPECT_EQ(s.pitch, print::Pitch::S12cpp);
    EXPECT_FALSE(s.preview.enabled);
    for (const print::TextCell &c : job.document().pages[0].cells) {
        SCOPED_TRACE(c.text.toStdString());
        // The filler text is written without the condensed style, so it is left out of the style
        // checks.
        if (c.text == QLatin1String("#####.##"))
            continue;
        EXPECT_TRUE(c.style & print::Cpi17);
        EXPECT_EQ(bool(c.style & print::Bold), c.line >= 58 && c.line <= 61);
        EXPECT_EQ(bool(c.style & print::Expanded), c.line == 60 || c.line == 61);
    }
}

TEST(Layout0002, cfop124BlockAndMaterialUsed)
{
    Nota n(2);
    // A CFOP 124 among the entries switches on the instalment box and the origin-invoice block;
    // the second code shows that the CFOP list takes one line each.
    n.cfops = {{"124", "INDUSTRIALIZACAO EFETUADA PARA OUTRA EMPRESA"}, {"102", "VENDA"}};
    // Set on the last item, with a trailing blank that must not stop the match. The material list
    // follows after one empty line: items on 24 and 25, the title on 27.
    n.itens[1][12] = "SIM ";
    // Here the printed rate comes from the invoice, since both items carry 0. 18% of 15.00 is
    // 2.70.
    n.campos["AliquotaDeIcms"] = 18.0;
    n.campos["ValorDoIcms"] = 2.7;
    // The three rows add up to 15 + 10 + 1 = 26,00. Long texts are cut, so PCX prints as PC. The
    // first two rows name the same origin invoice, once as " 555 ", and match after trimming.
    n.notasDeEntrada = {{"CC9", "CHAPA DE ACO GALVANIZADO 1MM X 2M", "PCX", 1.5, 10.0, 15.0, " 555 ", QDateTime(QDate(2026, 11, 3), QTime(0, 0))},
                        {"CC9", "CHAPA", "UN", 2.0, 5.0, 10.0, "555", QDateTime(QDate(2026, 11, 3), QTime(0, 0))},
                        {"CC8", "PARAFUSO", "UN", 1.0, 1.0, 1.0, "556", QDateTime(QDate(2026, 11, 4), QTime(0, 0))}};
    n.observacoes = {"OBS UM"};
    const auto p = n.paginas(layout0002());
    ASSERT_EQ(p.size(), 1);
    // The due date is the server's 17/12/2026 plus 10 days, 27/12/2026, and not the issue date
    // plus 10.
    confere(p, {
                   {1, 3, 62, "XX"},
                   {1, 2, 88, "00000123"},
                   {1, 9, 3, "INDUSTRIALIZACAO EFETUADA PARA OUTR"},
                   {1, 9, 32, "5124"},
                   {1, 10, 3, "VENDA"},
                   {1, 10, 32, "5102"},
                   {1, 13, 3, "LOJAS REUNIDAS LTDA"},
                   {1, 13, 63, "11.222.333/0001-44"},
                   {1, 13, 88, "10/12/2026"},
                   {1, 15, 3, "RUA DAS FLORES N.45"},
                   {1, 15, 50, "CENTRO"},
                   {1, 15, 75, "13010-000"},
                   {1, 17, 3, "CAMPINAS"},
                   // the server's date plus the client's ten days
                   {1, 20, 3, "00000123"},
                   {1, 20, 12, "27/12/2026"},
                   {1, 20, 20, "         15,00"},
                   {1, 24, 3, "001CLIENTE"},
                   {1, 24, 14, "MATERIAL 001 CX 10"},
                   {1, 24, 44, "051"},
                   {1, 24, 48, "UN"},
                   {1, 24, 52, "  3,000"},
                   {1, 24, 63, "     2,50"},
                   {1, 24, 75, "     7,50"},
                   {1, 24, 82, " 18"},
                   {1, 24, 85, ""},
                   {1, 25, 3, "002CLIENTE"},
                   // the last item's product prints its kit: one line left empty
                   {1, 27, 3, "MATERIAL UTILIZADO:"},
                   {1, 28, 3, "CC9 - CHAPA DE ACO GALVANIZADO 1 - PC - 1,50 R$ 10,00 - R$ 15,00 - NF 555 - 03/11/2026"},
                   {1, 30, 3, "CC8 - PARAFUSO - UN - 1,00 R$ 1,00 - R$ 1,00 - NF 556 - 04/11/2026"},
                   {1, 31, 3, "VALOR TOTAL: "},
                   {1, 31, 18, "R$ 26,00"},
                   {1, 41, 3, "OBS UM"},
                   {1, 45, 8, "         15,00"},
                   {1, 45, 27, "          2,70"},
                   {1, 47, 66, ""},
                   {1, 45, 86, "         15,00"},
                   {1, 47, 86, "         15,00"},
                   {1, 50, 2, "O MESMO"},
                   {1, 54, 7, "    1.234"},
                   {1, 54, 15, "CAIXA"},
                   {1, 54, 67, "        12,250"},
                   {1, 54, 86, "         9,000"},
                   {1, 57, 12, "         26,00"},
                   {1, 58, 10, "         15,00"},
                   // the same origin invoice twice on the list is one line
                   {1, 57, 29, "555"},
                   {1, 57, 40, "03/11/2026"},
                   {1, 58, 29, "556"},
                   {1, 58, 40, "04/11/2026"},
                   {1, 59, 29, ""},
                   {1, 61, 2, "PED-77"},
                   {1, 67, 88, "00000123"},
               });
}

TEST(Layout0002, withoutCfop124OrKitTheBlocksStayEmptyAndItemsRunToANewPage)
{
    Nota n(48);
    const auto p = n.paginas(layout0002());
    ASSERT_EQ(p.size(), 2);
    confere(p, {{1, 20, 3, ""},
                {1, 58, 10, ""},
                {1, 70, 3, "047CLIENTE"},
                {1, 72, 3, ""},
                {1, 57, 12, "          0,00"},
                {1, 45, 86, "        352,50"},
                {2, 13, 3, "LOJAS REUNIDAS LTDA"},
                {2, 24, 3, "048CLIENTE"},
                // the products total runs on from page to page
                {2, 45, 86, "        360,00"}});
}

TEST(Layout0002, previewsOnlyAReprint)
{
    Nota n(1);
    // Builds the source once; both renderings below use it, and the second sees the changed flag
    // through the predicate.
    n.paginas(layout0002());
    EXPECT_FALSE(print::layout::renderLayout(layout0002(), *n.fonte, false).settings().preview.enabled);
    n.reimpressao = true;
    EXPECT_TRUE(print::layout::renderLayout(layout0002(), *n.fonte, false).settings().preview.enabled);
}

TEST(Layout0001, fifteenItemsPrintFourteenAndOne)
{
    Nota n(15);
    // A longer quantity tests the right alignment: "3" begins at column 66 and "12,5" at 63, so
    // both end at 66.
    n.itens[14][7] = 12.5;
    n.itens[14][10] = 7.0;
    const auto p = n.paginas(layout0001());
    ASSERT_EQ(p.size(), 2);
    // This form cuts the client's product code to five characters, 001CL, and prints the server's
    // date, 17/12/2026, in the date box instead of the issue date.
    confere(p, {
                   {1, 2, 62, "X"},
                   {1, 10, 2, "LOJAS REUNIDAS LTDA"},
                   {1, 10, 62, "11.222.333/0001-44"},
                   {1, 10, 85, "17/12/2026"},
                   {1, 12, 2, "RUA DAS FLORES, 45"},
                   {1, 12, 49, "CENTRO"},
                   {1, 12, 71, "13010-000"},
                   {1, 14, 2, "CAMPINAS"},
                   {1, 14, 59, "SP"},
                   {1, 14, 62, "123456789"},
                   {1, 17, 2, "001CL"},
                   {1, 17, 9, "MATERIAL 001"},
                   // right-aligned at C: the last character in column C - 1
                   {1, 17, 66, "3"},
                   {1, 17, 73, "2,50"},
                   {1, 17, 83, "7,50"},
                   {1, 17, 96, "0"},
                   {1, 30, 2, "014CL"},
                   {1, 31, 2, ""},
                   {2, 10, 2, "LOJAS REUNIDAS LTDA"},
                   {2, 17, 2, "015CL"},
                   {2, 17, 63, "12,5"},
                   {2, 17, 96, "7"},
                   {2, 18, 2, ""},
               });
}

TEST(LayoutDeNotaDeSaida, onlyTheThreeCodesHaveALayout)
{
    // Compares addresses, so a known code has to give the shared layout object itself. An unknown
    // or empty code gives nullptr, which the caller has to check.
    EXPECT_EQ(layoutDeNotaDeSaida("0001"), &layout0001());
    EXPECT_EQ(layoutDeNotaDeSaida("0002"), &layout0002());
    EXPECT_EQ(layoutDeNotaDeSaida("0003"), &layout0003());
    EXPECT_EQ(layoutDeNotaDeSaida("0004"), nullptr);
    EXPECT_EQ(layoutDeNotaDeSaida(""), nullptr);
}
