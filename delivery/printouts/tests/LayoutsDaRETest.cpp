// The delivery-list layouts rendered from one list made in memory and compared with their golden
// page grids: the bill grouping across pages, the freight flag, the installation variants, a
// pickup whose recipient is unknown, totals and observations carried to a new page; and the
// printer bytes of one layout.
#include "delivery/printouts/DadosDaRE.h"
#include "delivery/printouts/MolduraDaRE.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// Makes one row of the list, which is one invoice and not one bill: rows given the same control
// and bill number form one bill. The bill's freight is repeated on each of its rows, so a total
// must take it once per bill.
Registro conhecimento(const QString &controle, const QString &numero, const QString &nota, double volumes, double peso, double valor,
                      double frete, const char *destinatario = "MERCADO BOA VISTA LTDA", const char *cidade = "CAMPINAS")
{
    Registro r;
    const QList<std::pair<const char *, QVariant>> campos{
        {"Filial", "01"}, {"Serie", "REC"}, {"RelacaoDeEntrega", "00000123"}, {"FilialLancamento", "01"}, {"Controle", controle},
        {"CnpjDestinatario", "33.445.566/0001-86"}, {"CnpjRemetente", "61.234.567/0001-17"}, {"Volumes", volumes}, {"Peso", peso},
        {"ValorDaNota", valor}, {"Conhecimento", numero}, {"NotaFiscal", nota}, {"Remetente", "INDUSTRIA TEXTIL PAULISTA SA"},
        {"Destinatario", destinatario}, {"TipoDeEndereco", "RUA"}, {"Endereco", "DAS PALMEIRAS"}, {"Numero", "120"},
        {"Bairro", "CENTRO"}, {"Cidade", cidade}, {"Uf", "SP"}, {"CEP", "13010-000"}, {"FreteTotal", frete},
        {"DataDeEmissao", QDateTime(QDate(2026, 12, 14), QTime(9, 0))}, {"Tipo", "ENT"}, {"CodigoDoSetor", "CPS01"},
        {"Ocorrencias", 0}};
    for (const auto &[c, v] : campos)
        r.define(QLatin1String(c), v);
    return r;
}

// The pickup row carries no recipient name, only the CNPJ passed in. The name has to come from a
// look-up by that CNPJ in `destinatarios` or by the item's key in `coletas`, which is what the
// variants without a recipient disturb.
Registro coleta(const char *cnpjDestinatario)
{
    Registro r;
    const QList<std::pair<const char *, QVariant>> campos{
        {"Filial", "01"}, {"Serie", "REC"}, {"RelacaoDeEntrega", "00000123"}, {"FilialLancamento", "01"},
        {"Controle", "000000000007"}, {"CnpjDestinatario", cnpjDestinatario}, {"CnpjRemetente", "77.889.900/0001-66"},
        {"Volumes", 2.0}, {"Peso", 35.0}, {"ValorDaNota", 0.0}, {"Conhecimento", "00001003"}, {"NotaFiscal", ""},
        {"Remetente", "CEM POR CENTO ALGODAO LTDA"}, {"Destinatario", ""}, {"TipoDeEndereco", "AVENIDA"},
        {"Endereco", "ANDRADE NEVES"}, {"Numero", "45"}, {"Bairro", "CENTRO"}, {"Cidade", "CAMPINAS"}, {"Uf", "SP"},
        {"CEP", ""}, {"FreteTotal", 0.0}, {"DataDeEmissao", QDateTime(QDate(2026, 12, 15), QTime(0, 0))}, {"Tipo", "COL"},
        {"CodigoDoSetor", ""}, {"Ocorrencias", 0}};
    for (const auto &[c, v] : campos)
        r.define(QLatin1String(c), v);
    return r;
}

// Zero-padded to 12 digits: controle(1) gives "000000009001". The fixture uses 1 and 2, antes()
// counts from 500 and the 40-invoice bill takes 900, so the keys of these groups do not collide
// while antes() adds fewer than 400 bills.
QString controle(int i) { return QStringLiteral("%1").arg(9000 + i, 12, 10, QLatin1Char('0')); }
// Zero-padded to 8 digits, so numero(1) is "00000101". The bills that antes() adds are numbered
// from "00000001" and stay below it in every test here.
QString numero(int i) { return QStringLiteral("%1").arg(100 + i, 8, 10, QLatin1Char('0')); }

// The fixture list: a bill of three invoices, a bill without invoices, a pickup, two
// observation lines.
DadosDaRE lista()
{
    // The look-up tables filled below are joined to the items by key alone. A changed control
    // number or CNPJ in an item must be changed in its table too, or the layouts no longer find
    // the entry.
    DadosDaRE d;
    const QList<std::pair<const char *, QVariant>> campos{
        {"Filial", "01"}, {"Serie", "REC"}, {"RelacaoDeEntrega", "00000123"},
        {"Emissao", QDateTime(QDate(2026, 12, 16), QTime(0, 0))}, {"Placa", "ABC-1234"}, {"SegundaPlaca", "XYZ-9876"},
        {"Motorista", "111.444.777-35"}, {"NomeDoMotorista", "JOSE DA SILVA"}, {"Cnh", "01234567890"},
        {"ValidadeDaCnh", QDateTime(QDate(2028, 5, 31), QTime(0, 0))}, {"Telefone", "(11)3333-0000"},
        {"Celular", "(11)99999-0000"}, {"TipoDeEndereco", "RUA"}, {"Endereco", "DOS MOTORISTAS"}, {"Numero", "77"},
        {"Bairro", "VILA NOVA"}, {"Cidade", "SAO PAULO"}, {"Uf", "SP"}, {"Cep", "02020-000"},
        {"Proprietario", "11.444.777/0001-61"}, {"NomeDoProprietario", "TRANSPORTES DO DONO LTDA"}, {"Ativo", "SIM"},
        {"Situacao", "AGUARDANDO IMPRESSAO"}, {"Conferente", "RITA CONFERE"}, {"Ajudante", "ZECA AJUDA"}};
    for (const auto &[c, v] : campos)
        d.lista.define(QLatin1String(c), v);
    const QList<std::pair<const char *, QVariant>> filial{
        {"RazaoSocial", "TRANSPORTES DEMONSTRACAO LTDA"}, {"Sigla", "SPO"}, {"TipoDeEndereco", "RUA "},
        {"Endereco", "DAS OFICINAS"}, {"Numero", "100"}, {"Cidade", "SAO PAULO"}, {"Uf", "SP"}};
    for (const auto &[c, v] : filial)
        d.filial.define(QLatin1String(c), v);
    // as the server orders them: pickups ("COL") before bills ("ENT")
    d.itens << coleta("20.000.000/0001-02") << conhecimento(controle(1), numero(1), "5001", 4, 120.5, 3500, 210.75)
            << conhecimento(controle(1), numero(1), "5002", 2, 60.25, 1200.4, 210.75)
            << conhecimento(controle(1), numero(1), "5003", 1, 10, 99.9, 210.75);
    // a bill without invoices: the invoice columns come back null
    Registro semNotas = conhecimento(controle(2), numero(2), "", 0, 0, 0, 88.1, "ATACADO SUL COMERCIO LTDA", "JUNDIAI");
    // conhecimento() takes plain doubles and a string, so it cannot produce a null. These four
    // fields are therefore defined a second time with an empty QVariant.
    for (const char *c : {"NotaFiscal", "Volumes", "Peso", "ValorDaNota"})
        semNotas.define(QLatin1String(c), QVariant());
    d.itens << semNotas;
    d.observacoes << "ENTREGAR NO PERIODO DA MANHA" << "CONFERIR OS CANHOTOS";
    // This count and the other scalar values below are set by hand and not worked out from
    // `itens`. Tests that add rows leave them as they are, so they describe the fixture list only.
    d.totalDeEntrega = 2;
    d.pares = 2;
    d.tipoDoVeiculo = "CAMINHAO TOCO";
    d.marcaDoVeiculo = "MERCEDES-BENZ";
    Registro dest;
    dest.define("RazaoSocial", "LOJA DO DESTINO DA COLETA");
    dest.define("Cidade", "VALINHOS");
    dest.define("Uf", "SP");
    // Keyed by CNPJ, the same one that coleta() received above.
    d.destinatarios.insert("20.000.000/0001-02", dest);
    // Only the first bill has a cubed weight. The second bill and the pickup have no entry, so the
    // plain fixture also covers an item without one.
    d.pesosCubados.insert(chaveDoItem("01", controle(1)), 150.4);
    Registro endereco;
    for (const auto &[c, v] : QList<std::pair<const char *, const char *>>{{"Numero", "45"}, {"Bairro", "CENTRO"}, {"Cidade", "CAMPINAS"}, {"Uf", "SP"}})
        endereco.define(QLatin1String(c), QLatin1String(v));
    // Keyed by the sender's CNPJ of the pickup, unlike the tables that use chaveDoItem().
    d.enderecosDeColeta.insert("77.889.900/0001-66", endereco);
    Registro tarifa;
    tarifa.define("FreteCarreteiro", 90.0);
    // A zero divisor must not reach a division: the layout test for "0009" expects the full 90,00
    // for this bill. The second bill has divisor 4 and shows 50 / 4 = 12,50.
    tarifa.define("FatorDivisorio", 0);
    d.fretesCarreteiro.insert(chaveDoItem("01", controle(1)), tarifa);
    Registro tarifa2;
    tarifa2.define("FreteCarreteiro", 50.0);
    tarifa2.define("FatorDivisorio", 4);
    d.fretesCarreteiro.insert(chaveDoItem("01", controle(2)), tarifa2);
    Registro col;
    for (const auto &[c, v] : QList<std::pair<const char *, QVariant>>{
             {"Coleta", "00001003"}, {"TelefoneRemetente", "(19)3232-4545"}, {"BairroRemetente", "CENTRO"},
             {"CnpjDestinatario", "20.000.000/0001-02"}, {"Cidade", "VALINHOS"}, {"Volumes", 2.0}, {"Peso", 35.0},
             {"RazaoRemetente", "CEM POR CENTO ALGODAO LTDA"}, {"BairroDoRemetente", "CENTRO"},
             {"RazaoDestinatario", "LOJA DO DESTINO DA COLETA"}, {"CidadeDestinatario", "VALINHOS"}})
        col.define(QLatin1String(c), v);
    // The control number is the literal written in coleta(), not a result of controle(), so the
    // two literals have to stay equal.
    d.coletas.insert(chaveDoItem("01", "000000000007"), col);
    Registro campanha;
    for (const auto &[c, v] : QList<std::pair<const char *, QVariant>>{
             {"CodigoDaCampanhaVRK", "0000000012"}, {"DescricaoDaCampanha", "NATAL 2026 VITRINES DAS LOJAS"}, {"Fantasia", "LOJA CENTRO CAMPINAS"},
             {"NumeroDaLoja", "0000000101"}, {"Bandeira", "SUPERBOM"}, {"LojaDaCampanha", "33.445.566/0001-86"}})
        campanha.define(QLatin1String(c), v);
    d.campanhas.insert(chaveDoItem("01", controle(1)), campanha);
    d.primeiraNota.insert(chaveDoItem("01", controle(1)), "5001");
    d.siglaDaFilialDaLista = "SPO";
    // The freight of each bill taken once: 210.75 + 88.10 = 298.85. The pickup adds zero.
    d.freteDaRE = 298.85;
    d.razaoSocialDaSegundaFilial = "VRK LOGISTICA PROMOCIONAL LTDA";
    d.diaria = 150.0;
    // A fixed print time keeps the clock out of the golden pages.
    d.impressoEm = QDateTime(QDate(2026, 12, 18), QTime(10, 30, 15));
    d.login = "MASTER         ";
    d.filialDaSessao = "01";
    d.siglaDaSessao = "SPO   ";
    d.instalacao = "DEMONSTRACAO";
    return d;
}

// `n` single-invoice bills before the list's own bills (after its pickup, as the server orders
// them), so these start further down the page.
void antes(DadosDaRE &d, int n)
{
    // Each added bill is a single row with weight 10, value 100 and freight 20, which makes the
    // expected totals easy to work out. Only `itens` changes; the bills get no entries in the
    // look-up tables.
    QList<Registro> itens;
    for (int i = 0; i < n; ++i)
        itens << conhecimento(controle(500 + i), QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0')), QString::number(7000 + i), 1,
                              10, 100, 20);
    // Relies on the pickup being the first item. The fixture has five rows, so the list ends up
    // with n + 5: antes(d, 12) gives 17.
    d.itens = d.itens.mid(0, 1) + itens + d.itens.mid(1);
}

// The code chooses only the order of the items, while the layout comes from `def`. The two must be
// passed as a matching pair, since the default "0001" would order another layout's items by the
// wrong rule. The first option stays false because these tests need no preview.
QStringList grade(const DefinicaoDaRE &def, const DadosDaRE &d, bool frete, const QString &codigo = QStringLiteral("0001"))
{
    return gradeDaRE(renderizaRE(def, d, {false, frete}, ordemDoLayoutRE(codigo)));
}

QString golden(const char *nome) { return QStringLiteral("delivery/printouts/tests/golden/%1.txt").arg(QLatin1String(nome)); }

TEST(LayoutsDaRE, Layout0001PaginaEPrevisao)
{
    const DadosDaRE d = lista();
    // The order is written out here instead of being asked from ordemDoLayoutRE(), and the preview
    // is switched on. The page is still compared with the plain "0001" golden file, so the preview
    // must not change the printed text.
    const print::TextJob job = renderizaRE(layoutRE0001(), d, {true, true}, OrdemDosItens::PorConhecimentoOuDestinatario);
    const print::TextSettings &s = job.settings();
    EXPECT_EQ(s.lines, 66);
    EXPECT_EQ(s.columns, 132);
    EXPECT_EQ(s.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(s.lpi, print::LinesPerInch::Seis);
    EXPECT_EQ(s.printer, print::PrinterModel::Epson);
    EXPECT_EQ(s.title, QStringLiteral("RE 00000123"));
    EXPECT_TRUE(s.preview.enabled);
    EXPECT_EQ(s.preview.zoom, -1);
    EXPECT_EQ(s.preview.caption, QString::fromUtf8("Visualização do Relatório de Relação de Entrega"));
    EXPECT_FALSE(s.preview.showRead);
    EXPECT_EQ(s.preview.look, print::PageLook::Striped);
    EXPECT_TRUE(test::matchesGolden(gradeDaRE(job), golden("0001")));
}

// Each variant of "0001" against its own golden file.
TEST(LayoutsDaRE, Layout0001Variantes)
{
    // `arquivo` names the golden file and also labels a failure, as all the cases run inside one
    // test.
    struct Caso {
        const char *arquivo;
        const char *instalacao;
        bool frete;
        std::function<void(DadosDaRE &)> ajusta;
    };
    const Caso casos[] = {
        {"0001-sem-frete", "DEMONSTRACAO", false, {}},
        {"0001-jlm", "JLM", false, {}},
        {"0001-cabrunel", " CABRUNEL ", true, {}},
        {"0001-kelbuto", "KELBUTO", true, {}},
        {"0001-coleta-sem-destinatario", "DEMONSTRACAO", true, [](DadosDaRE &d) { d.destinatarios.clear(); }},
        // a bill of 40 invoices from line 50: 11 lines here, the rest under the repeated bill part
        {"0001-40-notas", "DEMONSTRACAO", true,
         [](DadosDaRE &d) {
             // The three blocks are the pickup with 36 added bills, then the 40 rows of the long
             // bill, then the last added bill with the fixture's own. The 40 rows share control
             // and number and differ only in the invoice, which makes them one bill.
             antes(d, 37);
             QList<Registro> notas;
             for (int i = 0; i < 40; ++i)
                 notas << conhecimento(controle(900), QStringLiteral("00000050"), QString::number(8000 + i), 1, 5, 50, 400);
             d.itens = d.itens.mid(0, 37) + notas + d.itens.mid(37);
         }},
        // the items end on line 58: the last observation lines go to page 2
        {"0001-observacoes-na-pagina-2", "DEMONSTRACAO", true,
         [](DadosDaRE &d) {
             antes(d, 41);
             for (int i = 3; i <= 8; ++i)
                 d.observacoes << QStringLiteral("OBSERVACAO NUMERO %1").arg(i);
         }},
        // a failed cubed-weight look-up leaves the column and its total empty
        {"0001-sem-peso-cubado", "DEMONSTRACAO", true, [](DadosDaRE &d) { d.pesosCubadosFalharam = true; }},
    };
    for (const Caso &c : casos) {
        // A new list for each case, so that one adjustment cannot leak into the next.
        DadosDaRE d = lista();
        d.instalacao = QLatin1String(c.instalacao);
        // An empty std::function throws when called, so the cases written with {} have to be
        // skipped here.
        if (c.ajusta)
            c.ajusta(d);
        EXPECT_TRUE(test::matchesGolden(grade(layoutRE0001(), d, c.frete), golden(c.arquivo))) << c.arquivo;
    }
}

TEST(LayoutsDaRE, Layout0001ContinuacaoRepeteOConhecimentoEContaUmaVez)
{
    DadosDaRE d = lista();
    antes(d, 37);
    QList<Registro> notas;
    for (int i = 0; i < 40; ++i)
        notas << conhecimento(controle(900), QStringLiteral("00000050"), QString::number(8000 + i), 1, 5, 50, 400);
    d.itens = d.itens.mid(0, 37) + notas + d.itens.mid(37);
    const QStringList g = grade(layoutRE0001(), d, true);
    // The grid holds a form feed as an entry of its own between pages. indexOf() gives -1 when
    // there is only one page, so the assertion below has to stop the test before the position is
    // used.
    const int quebra = int(g.indexOf(QStringLiteral("\f")));
    ASSERT_GT(quebra, 0);
    // page 1: the bill on line 50 with 11 invoices down to line 60
    EXPECT_TRUE(g.at(49).contains(QStringLiteral("01-00000050"))) << g.at(49).toStdString();
    EXPECT_TRUE(g.at(59).contains(QStringLiteral("8010")));
    EXPECT_FALSE(g.at(60).contains(QStringLiteral("8011")));
    // page 2: page "002", the bill part again on line 13 with the 12th invoice
    const QStringList p2 = g.mid(quebra + 1);
    EXPECT_EQ(p2.at(0).mid(98, 24), QStringLiteral("PAGINA................: "));
    // The last three of the 132 columns, so this also checks that the page number ends at the
    // right edge.
    EXPECT_EQ(p2.at(0).mid(129, 3), QStringLiteral("002"));
    EXPECT_TRUE(p2.at(12).contains(QStringLiteral("01-00000050")));
    EXPECT_TRUE(p2.at(12).contains(QStringLiteral("8011")));
    EXPECT_FALSE(p2.at(13).contains(QStringLiteral("01-00000050")));
    // the continued bill's freight counts once: 37 x 20 + 400 + 210,75 + 88,10
    const int totais = int(p2.indexOf(QRegularExpression(QStringLiteral("TOTAIS DA R\\.E.*"))));
    ASSERT_GT(totais, 0);
    // 740 + 400 + 298.85 = 1438.85, right-aligned in nine columns. Counted on every row, the long
    // bill alone would give 40 x 400 = 16000.
    EXPECT_EQ(p2.at(totais).mid(111, 9), QStringLiteral(" 1.438,85"));
}

// The look-up result is dereferenced at once, so the code must be one that definicaoDoLayoutRE()
// knows.
const DefinicaoDaRE &definicao(const char *codigo) { return *definicaoDoLayoutRE(QLatin1String(codigo)); }

// Every code on the fixture list, and the special rule of each on its own variant.
TEST(LayoutsDaRE, LayoutsDe0002a0008)
{
    // `codigo` selects both the layout and its item order, while `arquivo` tells apart the
    // variants of one code. All of them are rendered without the freight option.
    struct Caso {
        const char *codigo, *arquivo;
        std::function<void(DadosDaRE &)> ajusta;
    };
    const Caso casos[] = {
        {"0002", "0002", {}},
        // 16 items on page 1, the 17th with the totals on page 2
        {"0002", "0002-17-itens", [](DadosDaRE &d) { antes(d, 12); }},
        {"0003", "0003", {}},
        // a pickup without recipient: "NAO INFORMADO", no city
        {"0003", "0003-coleta-sem-destinatario",
         [](DadosDaRE &d) {
             // The key must be the one used in lista(), because operator[] would add a blank entry
             // for an unknown key and leave the real pickup unchanged. The reference edits the
             // stored record in place.
             Registro &c = d.coletas[chaveDoItem("01", "000000000007")];
             c.define("RazaoDestinatario", QVariant());
             c.define("CidadeDestinatario", QVariant());
         }},
        {"0004", "0004", {}},
        // the freight line on 51 keeps the footer on its page; on 52 it goes to a new page
        {"0004", "0004-frete-na-51", [](DadosDaRE &d) { antes(d, 31); }},
        {"0004", "0004-frete-na-52", [](DadosDaRE &d) { antes(d, 32); }},
        {"0005", "0005", {}},
        {"0005", "0005-duas-paginas", [](DadosDaRE &d) { antes(d, 45); }},
        {"0006", "0006", {}},
        {"0007", "0007", {}},
        // the campaign installation from a third branch prints no company line
        {"0007", "0007-vrk-filial-03",
         [](DadosDaRE &d) {
             d.instalacao = "VRK TRANSPORTES";
             d.filialDaSessao = "03";
         }},
        {"0007", "0007-vrk-filial-02", [](DadosDaRE &d) {
             d.instalacao = "VRK TRANSPORTES ";
             d.filialDaSessao = "02";
         }},
        {"0008", "0008", [](DadosDaRE &d) {
             // Only the bills receive the date. The pickup goes without the field, so the page
             // shows both kinds of row.
             for (Registro &i : d.itens)
                 if (i.texto("Tipo") == QLatin1String("ENT"))
                     i.define("Efetivacao", QDateTime(QDate(2026, 12, 19), QTime(0, 0)));
         }},
    };
    for (const Caso &c : casos) {
        DadosDaRE d = lista();
        if (c.ajusta)
            c.ajusta(d);
        EXPECT_TRUE(test::matchesGolden(grade(definicao(c.codigo), d, false, QLatin1String(c.codigo)), golden(c.arquivo))) << c.arquivo;
    }
}

TEST(LayoutsDaRE, Layout0002DezesseisItensPorPagina)
{
    DadosDaRE d = lista();
    antes(d, 12);
    const QStringList g = grade(definicao("0002"), d, false, QStringLiteral("0002"));
    const int quebra = int(g.indexOf(QStringLiteral("\f")));
    ASSERT_GT(quebra, 0);
    int naPrimeira = 0;
    for (int i = 12; i < quebra; ++i)
        naPrimeira += g.at(i).contains(QStringLiteral("INDUSTRIA TEXTIL")) || g.at(i).contains(QStringLiteral("CEM POR CENTO"));
    EXPECT_EQ(naPrimeira, 16);
    const QStringList p2 = g.mid(quebra + 1);
    // the 17th in the server's order: the bill without invoices
    EXPECT_TRUE(p2.at(12).startsWith(QStringLiteral("INDUSTRIA TEXTIL PAULISTA SA    ATACADO SUL"))) << p2.at(12).toStdString();
    EXPECT_TRUE(p2.at(16).startsWith(QStringLiteral("TOTAIS DA RELACAO DE ENTREGA - CNH(s):"))) << p2.at(16).toStdString();
}

TEST(LayoutsDaRE, Layout0004RodapeNaPaginaSeguinteComecaNaLinha13)
{
    // 31 and 32 added bills are the two sides of the limit: one more row moves the footer to the
    // next page.
    for (const auto &[n, mesmaPagina] : {std::pair{31, true}, std::pair{32, false}}) {
        DadosDaRE d = lista();
        antes(d, n);
        const QStringList g = grade(definicao("0004"), d, false, QStringLiteral("0004"));
        const int quebra = int(g.indexOf(QStringLiteral("\f")));
        // The whole line has to match, so nothing may follow the heading's text. A missing heading
        // gives -1 and fails either comparison below.
        const int saida = int(g.indexOf(QRegularExpression(QStringLiteral("^ +SAIDA DE DOCUMENTOS"))));
        if (mesmaPagina) {
            EXPECT_EQ(saida, 51 + 4 - 1) << n;
        } else {
            ASSERT_GT(quebra, 0);
            EXPECT_EQ(saida, quebra + 13) << n;
        }
    }
}

TEST(LayoutsDaRE, Layout0009SemFreteMostraOFreteDoCarreteiro)
{
    DadosDaRE d = lista();
    EXPECT_TRUE(test::matchesGolden(grade(layoutRE0009(), d, false, QStringLiteral("0009")), golden("0009-sem-frete")));
    const QStringList g = grade(layoutRE0009(), d, false, QStringLiteral("0009"));
    // divisor 0 divides by 1, divisor 4 divides; the pickup gets zero
    EXPECT_EQ(g.at(12).mid(53, 9), QStringLiteral("    90,00"));
    EXPECT_EQ(g.at(15).mid(53, 9), QStringLiteral("    12,50"));
    EXPECT_EQ(g.at(16).mid(53, 9), QStringLiteral("     0,00"));
    EXPECT_TRUE(test::matchesGolden(grade(layoutRE0009(), d, true, QStringLiteral("0009")), golden("0009")));
}

TEST(LayoutsDaRE, BytesDaImpressora17CpiENegritoNasObservacoes)
{
    const DadosDaRE d = lista();
    const print::TextJob job = renderizaRE(layoutRE0001(), d, {false, true}, OrdemDosItens::PorConhecimento);
    const QByteArray b = print::escpBytes(job.document());
    // ESC @ resets an ESC/P printer, so it must come before any other setting or it would undo it.
    EXPECT_TRUE(b.startsWith(QByteArray("\x1b@", 2)));
    // ESC P selects 10 characters per inch and the SI byte, 0x0f, condenses it to about 17, which
    // is what lets 132 columns fit the line.
    EXPECT_TRUE(b.contains(QByteArray("\x1bP\x0f", 3)));
    const qsizetype obs = b.indexOf("ENTREGAR NO PERIODO DA MANHA");
    ASSERT_GT(obs, 0);
    // The literal is split because E and F are hexadecimal digits: written together, "\x1bE" would
    // be read as one escape. ESC E turns bold on and ESC F turns it off. The search runs backwards
    // from the observation to the nearest switch-on before it.
    const qsizetype liga = b.lastIndexOf(QByteArray("\x1b" "E", 2), obs);
    const qsizetype desliga = b.indexOf(QByteArray("\x1b" "F", 2), obs);
    ASSERT_GT(liga, 0);
    ASSERT_GT(desliga, obs);
    // nothing in between turns bold off
    EXPECT_EQ(b.mid(liga, obs - liga).indexOf(QByteArray("\x1b" "F", 2)), -1);
}

} // namespace
