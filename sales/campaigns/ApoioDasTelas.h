#pragma once
// What the campaign screens share beyond their statements: tool-bar buttons and reading a field.

#include <QString>
#include <functional>

class QToolBar;
class QToolButton;

namespace cv::data { class ClientDataSet; }

namespace cv::sales {

// A text button of a screen's tool bar, named for tests, running `acao` when clicked.
QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const char *texto, std::function<void()> acao);
// A field of the current row, trimmed; empty when the set is closed, empty or lacks it.
QString textoDoCampo(const data::ClientDataSet *ds, const char *nome);

} // namespace cv::sales
