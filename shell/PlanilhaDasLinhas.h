#pragma once
// A report's rows as a spreadsheet: one heading row of captions, then one row per selected row
// with the columns a table names (text trimmed, dates and numbers typed), and the message for a
// file that could not be written because the spreadsheet program holds it.

#include "platform/data/DataPacket.h"
#include "platform/office/Spreadsheet.h"

#include <span>

namespace cv::ui { class GroupingView; }

namespace cv::shell {

struct ColunaDaPlanilha {
    const char *titulo;    // UTF-8, kept as written (trailing blanks included)
    const char *campo;
    double largura = 0;    // characters; 0 leaves the default
    const char *formato = "";
};

office::Sheet planilhaDasLinhas(const data::DataPacket &linhas, std::span<const ColunaDaPlanilha> colunas, const QString &nome);

// A grouping grid as it stands: its visible columns, each group row as a row whose first cell
// holds the group's text (two blanks per level before it), the rows of collapsed groups left out.
office::Sheet planilhaDaGrade(const ui::GroupingView &grade, const QString &nome);

// "A Planilha <file> pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar.",
// the file named by its real path and extension.
QString mensagemDaPlanilhaAberta(const QString &arquivo);

} // namespace cv::shell
