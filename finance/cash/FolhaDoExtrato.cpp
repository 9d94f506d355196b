/*
 * Builds the label and expression items the cash reports are laid out with, formats their amounts
 * and dates, and writes report rows to a spreadsheet. Positions and sizes are in millimetres, and
 * both kinds of item are 4 mm high and aligned to the top, so pieces given the same y line up in a
 * row.
 */
#include "finance/cash/FolhaDoExtrato.h"

#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"

#include <QDir>

namespace cv::finance::caixa::extrato {

print::ReportItem rotulo(const QString &texto, double x, double y, double w, double pt, bool negrito, Qt::Alignment a)
{
    print::ReportItem i = print::ReportItem::label({}, QRectF(x, y, w, 4), texto, print::FontSpec{QStringLiteral("Arial"), pt, negrito});
    i.align = a | Qt::AlignTop;
    return i;
}

// The function is stored and not run here; whatever it captures has to live as long as the report
// that prints the item.
print::ReportItem expressao(double x, double y, double w, std::function<QString(const print::RowSource *)> e, Qt::Alignment a, bool negrito)
{
    print::ReportItem i;
    i.kind = print::ReportItem::Kind::Expression;
    i.rectMm = QRectF(x, y, w, 4);
    i.expression = std::move(e);
    i.font = print::FontSpec{QStringLiteral("Arial"), 7, negrito};
    i.align = a | Qt::AlignTop;
    return i;
}

QString valorDaFolha(const QVariant &v)
{
    // Keeps a missing amount apart from a zero one: null gives an empty text, 0 gives "0,00".
    if (!v.isValid() || v.isNull())
        return {};
    return text::formatFloat(u"#######0.00", v.toDouble());
}

QString dataDoPeriodo(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

QString geraPlanilhaDoExtrato(const QString &pasta, const QString &base, const data::DataPacket &linhas,
                              std::span<const shell::ColunaDaPlanilha> colunas)
{
    const QString dir = QDir(os::installFolder()).filePath(QStringLiteral("Planilhas/") + pasta);
    QDir().mkpath(dir);
    // The question comes first, so it is asked even when there are no rows; a yes then still gives
    // an empty answer. The folder has been created by this point whatever the reply.
    if (!ui::askYesNo(QString::fromUtf8("Deseja gerar uma Planilha Excel destes Dados?")) || linhas.rows.isEmpty())
        return {};
    const QString arquivo = QDir(dir).filePath(base + QStringLiteral(".xlsx"));
    try {
        office::writeXlsx(arquivo, {shell::planilhaDasLinhas(linhas, colunas, base)});
    } catch (const office::SpreadsheetError &) {
        // A failed write ends here with a message and an empty path, so the caller does not see
        // the exception and nothing is opened.
        ui::showMessage(shell::mensagemDaPlanilhaAberta(arquivo));
        return {};
    }
    office::openWithDesktop(arquivo);   // no program to open it with is no failure of the file
    return arquivo;
}

} // namespace cv::finance::caixa::extrato
