#pragma once
// The keys the sector search screens share.

class QKeyEvent;
class QWidget;

namespace cv::data { class ClientDataSet; }

namespace cv::loads::sectors {

// For a search screen's keyPressEvent: the keys every screen shares (Escape, Ctrl+K), then
// `anterior`/`proxima` moving in `ds` (none when null). True when the key was one of them.
bool teclaDaConsulta(QWidget *tela, const QKeyEvent *e, data::ClientDataSet *ds, int anterior, int proxima);

} // namespace cv::loads::sectors
