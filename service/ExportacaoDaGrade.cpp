/*
 * Exports a result grid in two steps: gradeDaCentral copies the grid into plain texts, then a
 * renderer turns that copy into a sheet or into HTML lines without touching widgets or data sets.
 * The export methods join the steps: copy, ask for the file, write it, open it on the desktop.
 * Both workbook formats go through gravaPlanilha, which catches the spreadsheet error, while html
 * gets its failure back as a text. Index i means the same column in the column list and in the row
 * texts, and the renderers depend on that.
 */
#include "service/ExportacaoDaGrade.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/text/DateFormat.h"
#include "platform/text/TextFile.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"

#include <QFileDialog>
#include <QTableView>
#include <memory>

namespace cv::service {

namespace {

const QString kInformacao = QStringLiteral("Informação");

// Gives one cell per grid column, so the cells stay under their titles: a column without field
// yields a null value instead of being left out. value(i) turns a row shorter than the column list
// into empty texts rather than reading out of range.
QList<QVariant> textos(const QStringList &linha, const GradeDaCentral &grade)
{
    QList<QVariant> out;
    for (int i = 0; i < grade.colunas.size(); ++i)
        out << (grade.colunas[i].campo.isEmpty() ? QVariant() : QVariant(linha.value(i)));
    return out;
}

// The sheets are headed by field names, not by the captions the user sees. A column without field
// gives an empty title and still takes its position, matching textos().
QList<office::SheetColumn> titulosDosCampos(const GradeDaCentral &grade)
{
    QList<office::SheetColumn> out;
    for (const auto &c : grade.colunas)
        out << office::SheetColumn{c.campo, 0, {}};
    return out;
}

} // namespace

// The cast accepts just a grid sitting directly on a DataSetModel. With any other model, or none,
// the copy comes back without columns and with aberta false, which the exports treat as nothing to
// do.
GradeDaCentral gradeDaCentral(const QTableView &grade)
{
    GradeDaCentral g;
    const auto *model = qobject_cast<const data::DataSetModel *>(grade.model());
    if (!model)
        return g;
    const QList<data::DataSetModel::Column> colunas = model->columns();
    for (int c = 0; c < model->columnCount(); ++c)
        g.colunas << GradeDaCentral::Coluna{colunas.value(c).fieldName.trimmed(),
                                            model->headerData(c, Qt::Horizontal).toString(), grade.columnWidth(c)};
    // Open is not the same as having rows: a search that found nothing is still active, so it
    // exports a file with titles alone.
    g.aberta = model->dataSet() && model->dataSet()->active();
    // The model reads each row where it lies: the result's cursor never moves.
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList linha;
        // The empty text for a column without field keeps linha[c] paired with colunas[c].
        for (int c = 0; c < model->columnCount(); ++c)
            linha << (g.colunas[c].campo.isEmpty() ? QString() : model->data(model->index(r, c)).toString());
        g.linhas << linha;
    }
    return g;
}

office::Sheet planilhaExcelDaCentral(const GradeDaCentral &grade)
{
    office::Sheet s;
    s.name = QStringLiteral("Carrovelox");
    s.columns = titulosDosCampos(grade);
    for (const QStringList &linha : grade.linhas)
        s.rows << textos(linha, grade);
    s.boldTitles = false;
    s.titleFontSize = 16;
    s.centredTitles = true;
    s.fitColumns = true;
    s.page = office::SheetPage{30, true, QStringLiteral("&P"), true, true};
    return s;
}

office::Sheet planilhaOdsDaCentral(const GradeDaCentral &grade)
{
    office::Sheet s;
    s.name = QStringLiteral("Carrovelox");
    s.columns = titulosDosCampos(grade);
    // A data row without cells is what leaves sheet row 2 blank, so it has to go in before the
    // grid's rows.
    s.rows << QList<QVariant>{};
    for (const QStringList &linha : grade.linhas)
        s.rows << textos(linha, grade);
    return s;
}

QStringList htmlDaCentral(const GradeDaCentral &grade, const QDate &hoje)
{
    QStringList out{QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<title></title>"),
                    QStringLiteral("</head>"), QStringLiteral("<body>"),
                    QStringLiteral("<p align=\"center\"><font face=\"Courier New\" size=\"5\"><b>Central de Atendimento - "
                                   "Carrovelox</b></font></p>"),
                    QStringLiteral("<table border=\"1\" >"), QStringLiteral("<tr>")};
    // Unlike the sheets, the page drops a column without field altogether. The loop over the rows
    // repeats this test; if the two differed, cells would slide under the wrong titles.
    for (const auto &c : grade.colunas)
        if (!c.campo.isEmpty())
            out << QStringLiteral("<td width=\"%1\" bgcolor=\"#EFEFEF\"><b><font face=\"Courier New\" size=\"2\">%2</font></b></td>")
                       .arg(c.largura)
                       .arg(c.titulo.toHtmlEscaped());
    out << QStringLiteral("</tr>");
    for (const QStringList &linha : grade.linhas) {
        out << QStringLiteral("<tr>");
        // The width goes in before the text, so a "%1" inside a cell's text is never taken for a
        // place marker. The &nbsp; stays outside the escaping and gives an empty cell some
        // content.
        for (int i = 0; i < grade.colunas.size(); ++i)
            if (!grade.colunas[i].campo.isEmpty())
                out << QStringLiteral("<td width=\"%1\"><font face=\"Courier New\" size=\"2\">%2&nbsp;</font></td>")
                           .arg(grade.colunas[i].largura)
                           .arg(linha.value(i).toHtmlEscaped());
        out << QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>") << QStringLiteral("<br>") << QStringLiteral("<font face=\"Courier New\" size=\"2\">")
        << QStringLiteral("Data....: ") + text::formatDate(u"dd \"de\" mmmm \"de\" yyyy", hoje) + QStringLiteral("<br>")
        << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return out;
}

QString CaminhoParaURL(const QString &arquivo)
{
    QString url = arquivo;
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (arquivo.left(8).toLower() != QLatin1String("file:///"))
        url.prepend(QStringLiteral("file:///"));
    return url;
}

QString comExtensao(const QString &arquivo, const QString &extensao)
{
    // The dot belongs to the comparison and case does not count: with "xlsx", "a.XLSX" stays as it
    // is, "a.xls" becomes "a.xls.xlsx" and "axlsx" becomes "axlsx.xlsx".
    const QString ponto = QLatin1Char('.') + extensao;
    return arquivo.endsWith(ponto, Qt::CaseInsensitive) ? arquivo : arquivo + ponto;
}

ExportacaoDaCentral::ExportacaoDaCentral()
{
    // Both hooks are called without a test, so a replacement must be callable; an empty
    // std::function would throw.
    escolheArquivo = [](QWidget *pai, const QString &tipo) {
        shell::TdmConexao &dm = shell::dmConexao();
        // The unique_ptr destroys the dialog when the lambda ends instead of leaving it to live as
        // long as its parent. A type other than "ods" and "html" falls to the Excel dialog.
        std::unique_ptr<QFileDialog> d(tipo == QLatin1String("ods")    ? dm.SaveDialog_Ods(pai)
                                       : tipo == QLatin1String("html") ? dm.SaveDialog_HTML(pai)
                                                                       : dm.SaveDialog_Excel(pai));
        d->setObjectName(tipo == QLatin1String("ods")    ? QStringLiteral("SaveDialog_Ods")
                         : tipo == QLatin1String("html") ? QStringLiteral("SaveDialog_HTML")
                                                         : QStringLiteral("SaveDialog_Excel"));
        // Cancelling and accepting without a file give the same empty name, the callers' sign to
        // stop silently.
        if (ui::runModal(*d) != QDialog::Accepted || d->selectedFiles().isEmpty())
            return QString();
        return d->selectedFiles().first();
    };
    hoje = [] { return QDate::currentDate(); };
}

namespace {

// Asks the file, writes it and opens it; a failed write names the program the user would have
// needed, as the installation message always did, and never claims success.
bool gravaPlanilha(const ExportacaoDaCentral &exp, QWidget *pai, const QTableView &grade, const QString &tipo,
                   const QString &programa, const std::function<void(const QString &, const GradeDaCentral &)> &escreve)
{
    // The copy is taken before the dialog runs, so the file holds the grid as it was when the
    // export was asked for.
    const GradeDaCentral g = gradeDaCentral(grade);
    if (!g.aberta)
        return false;
    const QString escolhido = exp.escolheArquivo(pai, tipo);
    if (escolhido.isEmpty())
        return false;
    // Shown after the choice, so a cancelled export does not bring it up, and before the write,
    // because Excel keeps an open workbook's file locked.
    if (tipo == QLatin1String("xlsx"))
        ui::messageBox(QStringLiteral("Antes de continuar, feche todas as planilhas abertas do Microsoft Excel."), kInformacao);
    const QString arquivo = comExtensao(escolhido, tipo);
    try {
        // A SpreadsheetError becomes the message below; another exception type would pass through
        // to the caller.
        escreve(arquivo, g);
    } catch (const office::SpreadsheetError &) {
        ui::messageBox(QStringLiteral("Problemas ao gerar arquivo no %1, verifique se o mesmo está corretamente "
                                      "instalado em seu computador.")
                           .arg(programa),
                       kInformacao);
        return false;
    }
    office::openWithDesktop(arquivo);
    return true;
}

} // namespace

void ExportacaoDaCentral::excel(QWidget *pai, const QTableView &grade) const
{
    // False also stands for an unsearched grid or a cancelled dialog, so the success message
    // depends on true. The ods export ignores the result and stays quiet on success.
    if (gravaPlanilha(*this, pai, grade, QStringLiteral("xlsx"), QStringLiteral("Microsoft Excel"),
                      [](const QString &arquivo, const GradeDaCentral &g) { office::writeXlsx(arquivo, {planilhaExcelDaCentral(g)}); }))
        ui::messageBox(QStringLiteral("Arquivo gerado com sucesso."), kInformacao);
}

void ExportacaoDaCentral::ods(QWidget *pai, const QTableView &grade) const
{
    gravaPlanilha(*this, pai, grade, QStringLiteral("ods"), QStringLiteral("BrOffice"),
                  [](const QString &arquivo, const GradeDaCentral &g) { office::writeOds(arquivo, planilhaOdsDaCentral(g)); });
}

void ExportacaoDaCentral::html(QWidget *pai, const QTableView &grade) const
{
    const GradeDaCentral g = gradeDaCentral(grade);
    if (!g.aberta)
        return;
    const QString arquivo = escolheArquivo(pai, QStringLiteral("html"));
    if (arquivo.isEmpty())
        return;
    // Read in a browser: a character the page's encoding lacks shows as "?", as the other grid pages do.
    text::TextFileOptions opcoes;
    opcoes.replacement = '?';
    // writeTextFile hands back an empty text on success and the reason otherwise, which is why
    // this export does not use gravaPlanilha and its catch. After a failure nothing is opened.
    if (const QString falha = text::writeTextFile(arquivo, htmlDaCentral(g, hoje()), opcoes); !falha.isEmpty()) {
        ui::showMessage(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, falha));
        return;
    }
    office::openWithDesktop(arquivo);
}

} // namespace cv::service
