#pragma once
// The campaign screens in the screen registry, by their class names, and what their screens share.

#include <QString>
#include <functional>

class QToolBar;
class QToolButton;

namespace cv::data { class ClientDataSet; }

namespace cv::sales {

void registraTelasDaCampanha();

// A text button of a screen's tool bar, named for tests, running `acao` when clicked.
QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const char *texto, std::function<void()> acao);
// A field of the current row, trimmed; empty when the set is closed, empty or lacks it.
QString textoDoCampo(const data::ClientDataSet *ds, const char *nome);

} // namespace cv::sales
