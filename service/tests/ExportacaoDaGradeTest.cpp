/*
 * Exports a small delivery grid to xlsx, ods and HTML, writing real files into a temporary folder
 * and comparing their contents with fixed texts. The fixture chains a data set, a model and a
 * table view; the exporter receives the view and reaches the records through it. Each export is
 * steered by two replaced callbacks: escolheArquivo answers in place of the file dialog, and the
 * function given to setFileOpener notes the path instead of starting a program. The opener is
 * shared beyond the exporter object, so the tests keep the one setFileOpener returns and hand it
 * back. Reading the rows must leave the current record where it was, which the scroll counter and
 * recNo check.
 */
#include "service/ExportacaoDaGrade.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/office/Zip.h"
#include "platform/ui/MessageSink.h"

#include <QFile>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// The delivery grid in small: a column without field between sender and recipient, a title that
// differs from its field name, and one name with the characters an HTML page must escape.
struct GradeDeEntregas : ::testing::Test {
    // Members are destroyed in reverse order, so the view goes before the model and the model
    // before the data set it points to.
    data::ClientDataSet ds;
    data::DataSetModel model;
    QTableView view;
    QTemporaryDir dir;
    // Fed by both the afterScroll callback and the scrolled signal, so one move may count twice.
    // The tests compare it with zero only.
    int rolagens = 0;

    void SetUp() override
    {
        data::FieldDef conhecimento, emissao, remetente, destinatario;
        conhecimento.name = QStringLiteral("Conhecimento");
        conhecimento.type = data::FieldType::String;
        conhecimento.size = 8;
        emissao.name = QStringLiteral("DataDeEmissao");
        emissao.type = data::FieldType::Date;
        remetente.name = QStringLiteral("Remetente");
        remetente.type = data::FieldType::String;
        remetente.size = 40;
        // The copy brings type String and size 40 along, so only the name has to change.
        destinatario = remetente;
        destinatario.name = QStringLiteral("Destinatario");
        ds.fieldDefs() = {conhecimento, emissao, remetente, destinatario};
        ds.createDataSet();
        ds.appendRecord({QStringLiteral("00009101"), QDate(2026, 12, 30), QStringLiteral("A & B <TRANSPORTES>"), QStringLiteral("LOJA UM")});
        ds.appendRecord({QStringLiteral("00009102"), QDate(2026, 12, 31), QStringLiteral("COMERCIAL SÃO JOÃO"), QStringLiteral("LOJA DOIS")});
        ds.mergeChangeLog();
        // Each entry gives field name, title and width. The fourth has a blank as its field name
        // and no title: it is the fieldless column, which the sheets keep as an empty cell and the
        // HTML page leaves out.
        model.setColumns({{QStringLiteral("Conhecimento"), QStringLiteral("CTRC"), 60, {}},
                          {QStringLiteral("DataDeEmissao"), QStringLiteral("Emissão"), 70, {}},
                          {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 150, {}},
                          {QStringLiteral(" "), QString(), 20, {}},
                          {QStringLiteral("Destinatario"), QStringLiteral("Destinatário"), 150, {}}});
        model.setDataSet(&ds);
        view.setModel(&model);
        // Must follow setModel, because the view has no columns to size before it. Model and view
        // then agree on the widths that the page shows as 60, 70 and 150.
        for (int c = 0; c < model.columnCount(); ++c)
            view.setColumnWidth(c, model.columns()[c].width);
        ds.first();
        ds.next();   // the user stands on the second bill
        // Hooked up after first() and next(), so this positioning is not counted and rolagens
        // starts at zero.
        ds.afterScroll = [this](data::ClientDataSet &) { ++rolagens; };
        QObject::connect(&ds, &data::ClientDataSet::scrolled, [this] { ++rolagens; });
    }

    // Builds a path inside the temporary folder without creating or checking the file.
    QString arquivo(const QString &nome) const { return dir.filePath(nome); }
};

// The sheet stores an index and the text sits in the shared table: a cell A2 with <v>5</v> yields
// the sixth entry. The quote closing the reference keeps A1 from matching A10. A number cell has
// no t="s" and comes back empty, so expecting "00009101" also proves that the bill number was
// stored as text with its leading zeros.
QString celulaDaPlanilha(const QByteArray &sheetXml, const QByteArray &shared, const QString &ref)
{
    // An inline or shared string cell at `ref`; empty when the sheet has none there.
    const QRegularExpression cell(QStringLiteral("<c r=\"%1\"[^>]*t=\"s\"[^>]*><v>(\\d+)</v>").arg(ref));
    const auto m = cell.match(QString::fromUtf8(sheetXml));
    if (!m.hasMatch())
        return {};
    // The position in this list serves as the index, which holds as long as every <si> is one
    // plain <t>. Texts stay escaped as in the XML, and an index past the end gives an empty
    // string.
    QStringList strings;
    const QRegularExpression si(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>"));
    for (auto it = si.globalMatch(QString::fromUtf8(shared)); it.hasNext();)
        strings << it.next().captured(1);
    return strings.value(m.captured(1).toInt());
}

} // namespace

TEST_F(GradeDeEntregas, WorkbookHasFieldNamesDataFromRowTwoAndTheEmptyColumn)
{
    QString aberto;
    const office::FileOpener anterior = office::setFileOpener([&](const QString &p) { aberto = p; return true; });
    // Nothing hands the sink to the exporter; being alive is enough for it to receive the
    // messages.
    ui::RecordingMessageSink sink;
    service::ExportacaoDaCentral exp;
    QStringList pedidos;
    exp.escolheArquivo = [&](QWidget *, const QString &tipo) { pedidos << tipo; return arquivo(QStringLiteral("entregas.xlsx")); };
    exp.excel(nullptr, view);

    const QString xlsx = arquivo(QStringLiteral("entregas.xlsx"));
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("xlsx")});
    EXPECT_EQ(aberto, xlsx);   // the name already ending in .xlsx gets no second one
    // The whole list is compared, so order matters and an extra message fails too: first the
    // notice, then the success.
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Antes de continuar, feche todas as planilhas abertas do Microsoft Excel."),
                                         QStringLiteral("Arquivo gerado com sucesso.")}));
    const QByteArray sheet = office::conteudoDoZip(xlsx, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QByteArray shared = office::conteudoDoZip(xlsx, QStringLiteral("xl/sharedStrings.xml"));
    // Stops on an unreadable sheet, where D1, D2 and A4 would match the empty text for the wrong
    // reason.
    ASSERT_FALSE(sheet.isEmpty());
    // Row 1 carries field names, not titles: A1 is Conhecimento although the grid shows CTRC. The
    // empty column D keeps its place, so Destinatario lands in E, and an empty A4 shows that two
    // records end at row 3.
    const struct { const char *ref, *texto; } esperado[] = {
        {"A1", "Conhecimento"}, {"B1", "DataDeEmissao"}, {"C1", "Remetente"}, {"D1", ""}, {"E1", "Destinatario"},
        {"A2", "00009101"},     {"B2", "30/12/2026"},    {"D2", ""},          {"E2", "LOJA UM"},
        {"A3", "00009102"},     {"E3", "LOJA DOIS"},     {"A4", ""},
    };
    for (const auto &e : esperado)
        EXPECT_EQ(celulaDaPlanilha(sheet, shared, QString::fromLatin1(e.ref)), QString::fromUtf8(e.texto)) << e.ref;
    EXPECT_TRUE(office::conteudoDoZip(xlsx, QStringLiteral("xl/workbook.xml")).contains("name=\"Carrovelox\""));
    // In footer codes &C centres and &P prints the page number; the ampersands appear escaped
    // because this is raw XML.
    EXPECT_TRUE(sheet.contains("orientation=\"landscape\"") && sheet.contains("blackAndWhite=\"1\"")
                && sheet.contains("<oddFooter>&amp;C&amp;P</oddFooter>") && sheet.contains("horizontalCentered=\"1\""));
    EXPECT_TRUE(office::conteudoDoZip(xlsx, QStringLiteral("xl/styles.xml")).contains("<sz val=\"16\"/>"));
    // reading the rows moved nothing: no detail was loaded and the user's row stays
    EXPECT_EQ(rolagens, 0);
    EXPECT_EQ(ds.recNo(), 2);

    // without the ending the extension is added once
    exp.escolheArquivo = [&](QWidget *, const QString &) { return arquivo(QStringLiteral("semfim")); };
    exp.excel(nullptr, view);
    office::setFileOpener(anterior);
    EXPECT_EQ(aberto, arquivo(QStringLiteral("semfim.xlsx")));
}

TEST_F(GradeDeEntregas, FailuresAndCancellationsNeverClaimSuccess)
{
    int aberturas = 0;
    const office::FileOpener anterior = office::setFileOpener([&](const QString &) { ++aberturas; return true; });
    ui::RecordingMessageSink sink;
    service::ExportacaoDaCentral exp;
    // The folder "nao" does not exist in the temporary folder, so no file can be created at
    // nao/existe.xlsx and its siblings.
    exp.escolheArquivo = [&](QWidget *, const QString &tipo) { return arquivo(QStringLiteral("nao/existe.") + tipo); };
    exp.excel(nullptr, view);
    exp.ods(nullptr, view);
    // Only the Excel export shows a notice beforehand, hence three messages for two failed
    // exports.
    EXPECT_EQ(sink.texts(),
              (QStringList{QStringLiteral("Antes de continuar, feche todas as planilhas abertas do Microsoft Excel."),
                           QStringLiteral("Problemas ao gerar arquivo no Microsoft Excel, verifique se o mesmo está corretamente "
                                          "instalado em seu computador."),
                           QStringLiteral("Problemas ao gerar arquivo no BrOffice, verifique se o mesmo está corretamente "
                                          "instalado em seu computador.")}));
    sink.messages.clear();
    exp.html(nullptr, view);
    // Guards the access to messages[0] below.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("Não foi possível gravar o arquivo")));

    // a cancelled dialog, and a result never searched, write and say nothing
    sink.messages.clear();
    // An empty path means cancelled. Not even the notice about open spreadsheets may appear, so
    // the Excel export has to ask for the file before showing it.
    exp.escolheArquivo = [](QWidget *, const QString &) { return QString(); };
    exp.excel(nullptr, view);
    exp.ods(nullptr, view);
    exp.html(nullptr, view);
    int dialogos = 0;
    exp.escolheArquivo = [&](QWidget *, const QString &) { ++dialogos; return arquivo(QStringLiteral("x.html")); };
    // A closed data set ends the export before the dialog, hence zero dialogs. An open one without
    // records is different and still exports its header.
    ds.close();
    exp.excel(nullptr, view);
    exp.ods(nullptr, view);
    exp.html(nullptr, view);
    office::setFileOpener(anterior);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(dialogos, 0);
    // Covers the failed exports as well: a file that was not written is not opened.
    EXPECT_EQ(aberturas, 0);
}

TEST_F(GradeDeEntregas, OpenDocumentSheetHasBoldNamesAnEmptySecondRowAndDataFromRowThree)
{
    QString aberto;
    const office::FileOpener anterior = office::setFileOpener([&](const QString &p) { aberto = p; return true; });
    service::ExportacaoDaCentral exp;
    exp.escolheArquivo = [&](QWidget *, const QString &) { return arquivo(QStringLiteral("entregas")); };
    exp.ods(nullptr, view);
    // Put back before any ASSERT can leave the test, since the lambda refers to the local aberto.
    office::setFileOpener(anterior);
    const QString ods = arquivo(QStringLiteral("entregas.ods"));
    EXPECT_EQ(aberto, ods);

    // the rows of the sheet as texts, cell by cell
    const QString content = QString::fromUtf8(office::conteudoDoZip(ods, QStringLiteral("content.xml")));
    QList<QStringList> linhas;
    // The lazy match ends at the first closing tag; a greedy one would take the whole table as a
    // single row.
    const QRegularExpression row(QStringLiteral("<table:table-row>(.*?)</table:table-row>"));
    // The first form is a self-closed empty cell with its attributes in group 1; the second has
    // attributes in group 2 and text in group 3. For an empty cell group 3 is empty, so it still
    // adds an entry and the columns stay aligned.
    const QRegularExpression cell(QStringLiteral("<table:table-cell([^>]*)/>|<table:table-cell([^>]*)><text:p>([^<]*)</text:p></table:table-cell>"));
    QStringList negritos;
    for (auto r = row.globalMatch(content); r.hasNext();) {
        QStringList linha;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();) {
            const auto m = c.next();
            linha << m.captured(3);
            // Joining groups 1 and 2 gives the attributes whichever form matched. Title cells are
            // told by the style name in them.
            if ((m.captured(1) + m.captured(2)).contains(QStringLiteral("titulo")))
                negritos << m.captured(3);
        }
        linhas << linha;
    }
    // Field names, the empty row and two records make four.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], (QStringList{"Conhecimento", "DataDeEmissao", "Remetente", "", "Destinatario"}));
    EXPECT_EQ(negritos, (QStringList{"Conhecimento", "DataDeEmissao", "Remetente", "", "Destinatario"}));
    // the fieldless column's title is an empty cell, not an empty text
    EXPECT_TRUE(content.contains("<table:table-cell table:style-name=\"titulo\"/>")) << qPrintable(content);
    EXPECT_EQ(linhas[1], QStringList{""});
    // The expected text is escaped because the cells were cut from the raw XML.
    EXPECT_EQ(linhas[2], (QStringList{"00009101", "30/12/2026", "A &amp; B &lt;TRANSPORTES&gt;", "", "LOJA UM"}));
    EXPECT_EQ(linhas[3].value(0), QStringLiteral("00009102"));
    EXPECT_EQ(rolagens, 0);
    EXPECT_EQ(ds.recNo(), 2);
}

TEST_F(GradeDeEntregas, HtmlPageMatchesTheLayoutWithTextsEscaped)
{
    service::GradeDaCentral g = service::gradeDaCentral(view);
    // The date is an argument, so the footer does not depend on the day of the run; day 5 is
    // printed as 05.
    const QStringList pagina = service::htmlDaCentral(g, QDate(2026, 12, 5));
    // Unlike the sheets, the page uses the grid titles (CTRC, Emissão) and skips the fieldless
    // column, so each row has four cells. Every data cell ends in &nbsp; and header cells do not.
    const QString esperado = QStringLiteral(R"(<html>
<head>
<title></title>
</head>
<body>
<p align="center"><font face="Courier New" size="5"><b>Central de Atendimento - Carrovelox</b></font></p>
<table border="1" >
<tr>
<td width="60" bgcolor="#EFEFEF"><b><font face="Courier New" size="2">CTRC</font></b></td>
<td width="70" bgcolor="#EFEFEF"><b><font face="Courier New" size="2">Emissão</font></b></td>
<td width="150" bgcolor="#EFEFEF"><b><font face="Courier New" size="2">Remetente</font></b></td>
<td width="150" bgcolor="#EFEFEF"><b><font face="Courier New" size="2">Destinatário</font></b></td>
</tr>
<tr>
<td width="60"><font face="Courier New" size="2">00009101&nbsp;</font></td>
<td width="70"><font face="Courier New" size="2">30/12/2026&nbsp;</font></td>
<td width="150"><font face="Courier New" size="2">A &amp; B &lt;TRANSPORTES&gt;&nbsp;</font></td>
<td width="150"><font face="Courier New" size="2">LOJA UM&nbsp;</font></td>
</tr>
<tr>
<td width="60"><font face="Courier New" size="2">00009102&nbsp;</font></td>
<td width="70"><font face="Courier New" size="2">31/12/2026&nbsp;</font></td>
<td width="150"><font face="Courier New" size="2">COMERCIAL SÃO JOÃO&nbsp;</font></td>
<td width="150"><font face="Courier New" size="2">LOJA DOIS&nbsp;</font></td>
</tr>
</table>
<br>
<font face="Courier New" size="2">
Data....: 05 de dezembro de 2026<br>
</font>
</body>
</html>)");
    EXPECT_EQ(pagina.join(QLatin1Char('\n')), esperado);

    // an empty result keeps the header row alone, in the page and in both sheets
    ds.emptyDataSet();
    g = service::gradeDaCentral(view);
    const QStringList vazia = service::htmlDaCentral(g, QDate(2026, 12, 5));
    // count() looks for list entries equal to "<tr>", so the tag must stand on a line of its own.
    EXPECT_EQ(vazia.count(QStringLiteral("<tr>")), 1);
    EXPECT_TRUE(service::planilhaExcelDaCentral(g).rows.isEmpty());
    // With no records the Excel rows are empty, while the OpenDocument sheet still holds one row
    // that is not a record.
    EXPECT_EQ(service::planilhaOdsDaCentral(g).rows.size(), 1);

    // the written page is opened as chosen
    QString aberto;
    const office::FileOpener anterior = office::setFileOpener([&](const QString &p) { aberto = p; return true; });
    service::ExportacaoDaCentral exp;
    exp.escolheArquivo = [&](QWidget *, const QString &) { return arquivo(QStringLiteral("central.html")); };
    exp.html(nullptr, view);
    office::setFileOpener(anterior);
    EXPECT_EQ(aberto, arquivo(QStringLiteral("central.html")));
    QFile f(aberto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so this sees the CRLF line ends actually
    // written; the comparison above joined the lines with a bare line feed.
    EXPECT_TRUE(f.readAll().startsWith("<html>\r\n<head>\r\n"));
}

TEST(CaminhoParaURL, PrefixesOnlyWhatLacksTheScheme)
{
    const struct { const char *caminho, *url; } casos[] = {
        {"C:\\Planilhas\\entregas.ods", "file:///C:/Planilhas/entregas.ods"},
        {"FILE:///C:/ja/pronta.ods", "FILE:///C:/ja/pronta.ods"},
        {"/home/sac/entregas.ods", "file:////home/sac/entregas.ods"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(service::CaminhoParaURL(QString::fromLatin1(c.caminho)), QString::fromLatin1(c.url)) << c.caminho;
}
