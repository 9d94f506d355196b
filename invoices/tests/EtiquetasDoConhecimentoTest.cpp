// Labels of a range of bills: the list built from bills and invoice rows, the dot-matrix pages of
// layouts "0002" and "0003", the PDF and bar codes of layout "0001", and the list read from the
// server in number order with each bill's own abbreviations.
#include "invoices/EtiquetasDoConhecimento.h"

#include "invoices/tests/DadosDasEtiquetas.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Config.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TextoDoPdf.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::invoices;

namespace {

// Builds a bill around fixed parties. `Controle` is ten zeros plus the last two digits of
// `numero`, so "00000101" gives "000000000001", while the tests give the invoice rows
// "000000000101". The difference shows which of the two a label took. "AVENIDA " and " BRASIL"
// carry spaces on purpose, and the CEP its dash, so the expected "AVENIDA BRASIL" and "01234567"
// fail if the cleaning stops.
ConhecimentoDasEtiquetas cnhDeTeste(const QString &numero, int volumes, const QString &ori, const QString &des, QList<NotaDasEtiquetas> notas)
{
    ConhecimentoDasEtiquetas c;
    c.Volumes = volumes;
    c.FilialLancamento = QStringLiteral("01");
    c.Controle = QStringLiteral("0000000000") + numero.right(2);
    c.Conhecimento = numero;
    c.Remetente = QStringLiteral("REMETENTE UM LTDA");
    c.Destinatario = QStringLiteral("DESTINO DOIS SA");
    c.TipoDeEndereco = QStringLiteral("AVENIDA ");
    c.Endereco = QStringLiteral(" BRASIL");
    c.Cidade = QStringLiteral("CAMPINAS");
    c.Uf = QStringLiteral("SP");
    c.Cep = QStringLiteral("01234-567");
    c.SiglaOrigem = ori;
    c.SiglaDestino = des;
    c.notas = std::move(notas);
    return c;
}

// The branch is fixed at "01". `volumes` is the number of labels this row yields when the list is
// built per invoice row, so 0 yields none.
NotaDasEtiquetas notaDeTeste(const QString &controle, const QString &nota, int volumes)
{
    return {QStringLiteral("01"), controle, nota, volumes};
}

// Ordem | NotaFiscal | Rota of every label, in order.
QStringList resumo(const ListaDeEtiquetas &l)
{
    // Number, invoice and route go into one string so that a single list comparison checks order,
    // count and content together.
    QStringList r;
    for (const EtiquetaDeVolume &e : l.etiquetas)
        r << e.Ordem + QLatin1Char('|') + e.NotaFiscal + QLatin1Char('|') + e.Rota;
    return r;
}

// One invoice of four volumes: one more than the three labels that fit a page of layout "0003", so
// a second, partly filled page is needed. The bill's own volumes are 0, which has no effect here
// because the last argument, false, counts by invoice row.
ListaDeEtiquetas listaDeQuatro()
{
    return MontaEtiquetas({cnhDeTeste(QStringLiteral("00000101"), 0, QStringLiteral("SAOPAULO"), QStringLiteral("RIOJAN"),
                                      {notaDeTeste(QStringLiteral("000000000101"), QStringLiteral("5501"), 4)})},
                          QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA"), false);
}

// Captures the dot-matrix jobs instead of printing them.
struct TrabalhosDeTexto {
    // Sets the hook for as long as the object lives. The lambda keeps `this`, so the object must
    // stay where it was built and outlive the printing it records.
    TrabalhosDeTexto()
    {
        // The hook answers true, so the caller sees the job as printed. `docs` is already
        // constructed when this body runs and can take jobs at once.
        anterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            docs << d;
            return true;
        });
    }
    // Puts the earlier hook back; otherwise later printing in the same process would call a lambda
    // whose object is gone.
    ~TrabalhosDeTexto() { print::setTextOutputHook(anterior); }
    print::TextOutputHook anterior;
    QList<print::TextDocument> docs;
};

} // namespace

TEST(EtiquetasDoConhecimento, listaNumeradaPorNotaOuPorConhecimento)
{
    // The spaces around the two abbreviations must not reach the route, which is expected as
    // "SAOPAULO/RIOJAN". The bill's 5 volumes equal the 2 + 3 of its invoices, so both ways of
    // counting give five labels and differ just in numbering and invoice.
    const auto a = cnhDeTeste(QStringLiteral("00000101"), 5, QStringLiteral("SAOPAULO "), QStringLiteral(" RIOJAN"),
                              {notaDeTeste(QStringLiteral("000000000101"), QStringLiteral("1001"), 2),
                               notaDeTeste(QStringLiteral("000000000101"), QStringLiteral("1002"), 3)});
    // Here the two ways disagree: the bill says 2 volumes and its invoices 0 and 1. Per invoice
    // row gives one label, for 2002; per bill gives two, both showing 2001, the first invoice even
    // though its own volumes are 0.
    const auto b = cnhDeTeste(QStringLiteral("00000102"), 2, QStringLiteral("CWB"), QStringLiteral("SAOPAULO"),
                              {notaDeTeste(QStringLiteral("000000000102"), QStringLiteral("2001"), 0),
                               notaDeTeste(QStringLiteral("000000000102"), QStringLiteral("2002"), 1)});
    // Without invoices the result depends on the mode: no rows to count gives no labels, while the
    // bill's 2 volumes still give two labels with an empty invoice.
    const auto semNotas = cnhDeTeste(QStringLiteral("00000103"), 2, QStringLiteral("CWB"), QStringLiteral("CWB"), {});
    struct Caso {
        const char *nome;
        QList<ConhecimentoDasEtiquetas> cnhs;
        bool porConhecimento;
        QStringList esperado;
        QString ultimaNota;
    };
    // The counter restarts at 0001 with each invoice row, or with each bill in the per-bill mode.
    // The last column is the invoice of the last label made, and stays empty when there is none.
    const Caso casos[] = {
        {"per invoice row", {a}, false,
         {"0001/0002|1001|SAOPAULO/RIOJAN", "0002/0002|1001|SAOPAULO/RIOJAN", "0001/0003|1002|SAOPAULO/RIOJAN",
          "0002/0003|1002|SAOPAULO/RIOJAN", "0003/0003|1002|SAOPAULO/RIOJAN"},
         "1002"},
        {"zero volumes give none; each bill its own route", {a, b}, false,
         {"0001/0002|1001|SAOPAULO/RIOJAN", "0002/0002|1001|SAOPAULO/RIOJAN", "0001/0003|1002|SAOPAULO/RIOJAN",
          "0002/0003|1002|SAOPAULO/RIOJAN", "0003/0003|1002|SAOPAULO/RIOJAN", "0001/0001|2002|CWB/SAOPAULO"},
         "2002"},
        {"per bill with the first invoice, the next bill from 1", {a, b}, true,
         {"0001/0005|1001|SAOPAULO/RIOJAN", "0002/0005|1001|SAOPAULO/RIOJAN", "0003/0005|1001|SAOPAULO/RIOJAN",
          "0004/0005|1001|SAOPAULO/RIOJAN", "0005/0005|1001|SAOPAULO/RIOJAN", "0001/0002|2001|CWB/SAOPAULO",
          "0002/0002|2001|CWB/SAOPAULO"},
         "2001"},
        {"a bill without invoices per row gives none", {semNotas}, false, {}, ""},
        {"a bill without invoices per bill: empty invoice", {semNotas}, true, {"0001/0002||CWB/CWB", "0002/0002||CWB/CWB"}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ListaDeEtiquetas l = MontaEtiquetas(c.cnhs, QStringLiteral("  TRANSPORTADORA DEMONSTRACAO LTDA "), c.porConhecimento);
        EXPECT_EQ(resumo(l), c.esperado);
        EXPECT_EQ(l.ultimaNota, c.ultimaNota);
    }
    // Index 3 is the second label of invoice 1002 ("0002/0003"), past the two of invoice 1001, so
    // the shared fields are checked on a label that is not the first.
    const EtiquetaDeVolume e = MontaEtiquetas({a}, QStringLiteral("  TRANSPORTADORA DEMONSTRACAO LTDA "), false).etiquetas.at(3);
    // Branch plus control as the invoice row has them: "01" + "000000000101". The bill's own
    // control would have given "01000000000001".
    EXPECT_EQ(e.FilialControle, "01000000000101");
    EXPECT_EQ(e.Empresa, "TRANSPORTADORA DEMONSTRACAO LTDA");
    EXPECT_EQ(e.ENDERECO, "AVENIDA BRASIL");
    EXPECT_EQ(e.CONHECIMENTO, "00000101");
    EXPECT_EQ(e.CEP, "01234567");
}

TEST(EtiquetasDoConhecimento, cepComOitoDigitos)
{
    // The dash and outer spaces go, as in "01234-567" to "01234567". A short value such as "123"
    // stays as it is, with no zeros added, and an empty one stays empty.
    const std::pair<const char *, const char *> casos[] = {
        {"01234-567", "01234567"}, {"80000000", "80000000"}, {"80000000 ", "80000000"}, {"", ""}, {"123", "123"}};
    for (const auto &[cep, esperado] : casos)
        EXPECT_EQ(CepDaEtiqueta(QString::fromLatin1(cep)), QString::fromLatin1(esperado)) << cep;
}

TEST(EtiquetasDoConhecimento, layout0002UmaEtiquetaPorTrabalho)
{
    const ListaDeEtiquetas lista = MontaEtiquetas(
        {cnhDeTeste(QStringLiteral("00000101"), 0, QStringLiteral("SAOPAULO"), QStringLiteral("RIOJAN"),
                    {notaDeTeste(QStringLiteral("000000000101"), QStringLiteral("1001"), 1),
                     notaDeTeste(QStringLiteral("000000000101"), QStringLiteral("1002"), 1)})},
        QStringLiteral("EMPRESA"), false);
    // Must exist before the print call, or the jobs would go to the real output instead of `docs`.
    TrabalhosDeTexto t;
    ASSERT_TRUE(ImprimeListaDeEtiquetas(QStringLiteral("0002"), lista));
    // Two labels make two jobs of one page. The count is asserted because the code below reads
    // index 1.
    ASSERT_EQ(t.docs.size(), 2);
    for (const print::TextDocument &d : t.docs) {
        EXPECT_EQ(d.settings.lines, 9);
        EXPECT_EQ(d.settings.columns, 50);
        EXPECT_EQ(d.settings.pitch, print::Pitch::S12cpp);
        EXPECT_EQ(d.settings.lpi, print::LinesPerInch::Seis);
        EXPECT_EQ(d.settings.printer, print::PrinterModel::Epson);
        EXPECT_FALSE(d.settings.preview.enabled);
        EXPECT_FALSE(d.settings.testPort);
        EXPECT_TRUE(d.settings.useSpooler);
        // The title comes from the list's last invoice, so the first job, whose label is for 1001,
        // is also titled 1002.
        EXPECT_EQ(d.settings.title, "ETIQUETA: 1002");
        EXPECT_EQ(d.pages.size(), 1);
    }
    struct Celula {
        int linha, coluna;
        const char *texto;
        int estilo;
    };
    const Celula esperado[] = {
        {1, 1, "CNH:00000101 SAOP->RIOJ", print::Bold | print::Expanded},
        {3, 1, "DESTINO DOIS SA", 0},
        {4, 1, "AVENIDA BRASIL", 0},
        {5, 1, "CAMPINAS  SP 01234567", 0},
        {7, 1, "NF: 1002  0001/0001", print::Bold | print::Expanded},
    };
    const QList<print::TextCell> &cells = t.docs.at(1).pages.at(0).cells;
    // Stops the test when the counts differ, since the loop runs over `cells` and would otherwise
    // read past the end of `esperado`.
    ASSERT_EQ(cells.size(), std::size(esperado));
    for (int i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].line, esperado[i].linha) << i;
        EXPECT_EQ(cells[i].column, esperado[i].coluna) << i;
        EXPECT_EQ(cells[i].text, QString::fromLatin1(esperado[i].texto)) << i;
        EXPECT_EQ(cells[i].style, esperado[i].estilo) << i;
    }
    // The stored grid covers the whole layout drawn as text, so a shift that the cell list above
    // does not cover still shows up.
    EXPECT_TRUE(test::matchesGolden(GradeDasEtiquetas(QStringLiteral("0002"), lista), QStringLiteral("invoices/tests/golden/etiqueta_0002.txt")));
}

TEST(EtiquetasDoConhecimento, layout0003TresPorPaginaUmTrabalhoPorPagina)
{
    const ListaDeEtiquetas lista = listaDeQuatro();
    TrabalhosDeTexto t;
    ASSERT_TRUE(ImprimeListaDeEtiquetas(QStringLiteral("0003"), lista));
    // Four labels at three a page: the first job carries labels 1 to 3 and the second carries
    // label 4.
    ASSERT_EQ(t.docs.size(), 2);
    EXPECT_EQ(t.docs[0].settings.columns, 132);
    EXPECT_EQ(t.docs[0].settings.title, "ETIQUETA: 5501");
    // Reduces a page to line, column and text, checking the style on the way. It uses EXPECT
    // because the ASSERT macros cannot be used in a function that returns a value.
    auto colunas = [](const print::TextDocument &d) {
        QList<std::tuple<int, int, QString>> r;
        for (const print::TextCell &c : d.pages.at(0).cells) {
            EXPECT_EQ(c.style, print::Expanded);
            r << std::tuple{c.line, c.column, c.text};
        }
        return r;
    };
    using T = std::tuple<int, int, QString>;
    // The three labels start at columns 1, 55 and 107, and the counter stands 25 columns further
    // on: 26, 80 and 132. The heading is the layout's own text, not the company name given to the
    // list.
    EXPECT_EQ(colunas(t.docs[0]), (QList<T>{{2, 1, "ZEMBA LOGISTICA"}, {5, 1, "NF: 5501"}, {5, 26, "0001/0004"},
                                             {2, 55, "ZEMBA LOGISTICA"}, {5, 55, "NF: 5501"}, {5, 80, "0002/0004"},
                                             {2, 107, "ZEMBA LOGISTICA"}, {5, 107, "NF: 5501"}, {5, 132, "0003/0004"}}));
    // The unused second and third places leave no cells at all, not even the heading.
    EXPECT_EQ(colunas(t.docs[1]), (QList<T>{{2, 1, "ZEMBA LOGISTICA"}, {5, 1, "NF: 5501"}, {5, 26, "0004/0004"}}));
    EXPECT_TRUE(test::matchesGolden(GradeDasEtiquetas(QStringLiteral("0003"), lista), QStringLiteral("invoices/tests/golden/etiqueta_0003.txt")));
}

TEST(EtiquetasDoConhecimento, listaVaziaOuLayoutDesconhecidoNaoImprime)
{
    TrabalhosDeTexto t;
    int previas = 0;
    // Layout "0001" goes through page documents rather than text jobs, so a second hook is needed
    // to notice a preview opened by mistake.
    const auto antes = print::setPagePreviewHook([&](const print::PageDocument &) { ++previas; });
    for (const char *layout : {"0001", "0002", "0003"})
        EXPECT_TRUE(ImprimeListaDeEtiquetas(QLatin1String(layout), ListaDeEtiquetas{}));
    // A filled list is used here so that the silence can be due to nothing but the unknown layout.
    EXPECT_TRUE(ImprimeListaDeEtiquetas(QStringLiteral("0009"), listaDeQuatro()));
    // The hook refers to the local counter, so it is taken out before the test ends.
    print::setPagePreviewHook(antes);
    EXPECT_TRUE(t.docs.isEmpty());
    EXPECT_EQ(previas, 0);
}

TEST(EtiquetasDoConhecimento, layout0001PdfComTextosECodigosDeBarras)
{
    const ListaDeEtiquetas lista = MontaEtiquetas(
        {cnhDeTeste(QStringLiteral("00000101"), 0, QStringLiteral("SAOPAULO"), QStringLiteral("RIOJAN"),
                    {notaDeTeste(QStringLiteral("000000000101"), QStringLiteral("1001"), 1),
                     notaDeTeste(QStringLiteral("000000000101"), QStringLiteral("1002"), 1)}),
         cnhDeTeste(QStringLiteral("00000102"), 0, QStringLiteral("CWB"), QStringLiteral("SAOPAULO"),
                    {notaDeTeste(QStringLiteral("000000000102"), QStringLiteral("2001"), 1)})},
        QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA"), false);
    QTemporaryDir dir;
    // The report is built on a reference to this source, so the source is held here for as long as
    // the report is used.
    auto linhas = FonteDasEtiquetas(lista.etiquetas);
    auto rep = RelatorioEtiquetas0001(*linhas);
    const QString pdf = rep->exportPdf(dir.filePath(QStringLiteral("etiquetas.pdf")));
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(rep->document().pages.size(), 3);
    // With CV_SHOTS set, a copy of the PDF survives the temporary directory and can be looked at.
    if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty())
        QFile::copy(pdf, shots + QStringLiteral("/etiquetas_0001.pdf"));
    // The extracted text has a form feed between pages. One after the last page would leave an
    // extra empty piece, hence the "at least 3" below.
    const QStringList paginas = test::textoDoPdf(pdf).split(QLatin1Char('\f'));
    ASSERT_GE(paginas.size(), 3);
    const char *notas[] = {"1001", "1002", "2001"};
    const char *rotas[] = {"SAOPAULO/RIOJAN", "SAOPAULO/RIOJAN", "CWB/SAOPAULO"};
    const char *cnhs[] = {"00000101", "00000101", "00000102"};
    for (int i = 0; i < 3; ++i) {
        const QString p = paginas[i];
        for (const QString &t : {QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA"), QStringLiteral("REMETENTE UM LTDA"),
                                 QStringLiteral("DESTINO DOIS SA"), QStringLiteral("AVENIDA BRASIL"), QStringLiteral("CAMPINAS - SP"),
                                 QStringLiteral("CEP 01234567"), QStringLiteral("0001/0001"), QString::fromLatin1(notas[i]),
                                 QString::fromLatin1(rotas[i]), QString::fromLatin1(cnhs[i])})
            EXPECT_TRUE(p.contains(t)) << i << " " << t.toStdString() << "\n" << p.toStdString();
    }
    // The bar codes are checked as a scanner would see them: the PDF becomes one PNG per page at
    // 300 dpi and each image is decoded. Both programs must be installed, or the waits below fail.
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("p"))});
    ASSERT_TRUE(ppm.waitForFinished(60000));
    QStringList codigos;
    // Sorting by name gives page order, because pdftoppm puts the page number in the file name.
    // The pattern leaves the PDF in the same directory out.
    for (const QString &png : QDir(dir.path()).entryList({QStringLiteral("p*.png")}, QDir::Files, QDir::Name)) {
        QProcess z;
        // With -q and --raw the output is just the decoded data, without the code type or a
        // summary line.
        z.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), dir.filePath(png)});
        ASSERT_TRUE(z.waitForFinished(60000));
        codigos << QString::fromUtf8(z.readAllStandardOutput()).trimmed();
    }
    // A code is branch, control and invoice run together: "01" + "000000000101" + "1001" gives
    // "010000000001011001".
    EXPECT_EQ(codigos, (QStringList{"010000000001011001", "010000000001011002", "010000000001022001"}));
}

// Read from the server: the range of one branch and series in number order.
TEST(EtiquetasDoConhecimento, lidasDoServidorNaOrdemDosNumeros)
{
    test::ServerFixture f;
    using namespace test::etiquetas;
    semeiaCadastros(f);
    const QString dois = QStringLiteral("22.222.222/0001-22"), tres = QStringLiteral("33.333.333/0001-33");
    // Bill 12 is stored before bill 11, so the expected order cannot come from the order of
    // insertion.
    conhecimento(f, "01", "000000000012", "00000012", 3, "72", "73", tres, {{"3001", 1, 1.0}});
    conhecimento(f, "01", "000000000011", "00000011", 1, "71", "72", dois, {{"1001", 2, 1.0}, {"1002", 0, 1.0}});
    // This bill and the next two are each shut out by one condition: the series "NF", the branch
    // "02", and the number 00000019 beyond the end of the range. None of the 900x invoices may
    // appear below.
    conhecimento(f, "01", "000000000013", "00000013", 1, "71", "72", dois, {{"9001", 1, 1.0}}, QStringLiteral("NF"));
    conhecimento(f, "02", "000000000014", "00000011", 1, "71", "72", dois, {{"9002", 1, 1.0}});
    conhecimento(f, "01", "000000000015", "00000019", 1, "71", "72", dois, {{"9003", 1, 1.0}});
    // The reader takes its connection from this shared setting, so it must be set before the first
    // read and cleared before `f` is destroyed.
    DefineBrokerDasEtiquetas(&f.broker(remote::identity::Operacional));
    shell::TConfig &cfg = shell::Config();
    const QString antes = cfg.NomeFantasia;
    cfg.RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
    // With this name the labels are counted by invoice row: 1001 gives two, 1002 with no volumes
    // gives none, and 3001 gives one.
    cfg.NomeFantasia = QStringLiteral("QUALQUER");
    const ListaDeEtiquetas l = LeEtiquetasDoConhecimento(QStringLiteral("01"), QStringLiteral("00000011"), QStringLiteral("00000013"),
                                                         QStringLiteral("UNI"));
    EXPECT_EQ(resumo(l), (QStringList{"0001/0002|1001|SAOPAULO/RIOJAN", "0002/0002|1001|SAOPAULO/RIOJAN", "0001/0001|3001|RIOJAN/CWB"}));
    ASSERT_EQ(l.etiquetas.size(), 3);
    EXPECT_EQ(l.etiquetas[0].CEP, "01234567");
    EXPECT_EQ(l.etiquetas[0].FilialControle, "01000000000011");
    EXPECT_EQ(l.etiquetas[0].ENDERECO, "AVENIDA BRASIL");
    EXPECT_EQ(l.etiquetas[2].Destinatario.trimmed(), "DESTINO TRES ME");
    EXPECT_EQ(l.etiquetas[2].CIDADE.trimmed(), "CURITIBA");
    // This name, matched despite its spaces, switches to counting per bill. Bill 11 has 1 volume
    // and gives one label where its invoice gave two; bill 12 has 3 and gives three where its
    // invoice gave one.
    cfg.NomeFantasia = QStringLiteral(" ZEMBA ");
    EXPECT_EQ(resumo(LeEtiquetasDoConhecimento(QStringLiteral("01"), QStringLiteral("00000011"), QStringLiteral("00000013"), QStringLiteral("UNI"))),
              (QStringList{"0001/0001|1001|SAOPAULO/RIOJAN", "0001/0003|3001|RIOJAN/CWB", "0002/0003|3001|RIOJAN/CWB",
                           "0003/0003|3001|RIOJAN/CWB"}));
    // The configuration is one object for the whole process, so the name is put back for the tests
    // that follow.
    cfg.NomeFantasia = antes;
    DefineBrokerDasEtiquetas(nullptr);
}
