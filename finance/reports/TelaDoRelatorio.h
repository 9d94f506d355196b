#pragma once
// What the payables report screens share: "&Imprimir" lays the pages out and previews them
// maximised (a failure is said and the screen stays with its choices), Escape closes, Ctrl+K
// captures; and the dataset opened under the wait window.

#include "platform/print/PageModel.h"

#include <QWidget>
#include <optional>

namespace cv::data { class ClientDataSet; }

namespace cv::finance::relatorios {

class TelaDoRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit TelaDoRelatorio(QWidget *parent) : QWidget(parent) {}

    // The pages of the screen's choices; nothing when there is nothing to print (said).
    virtual std::optional<cv::print::PageDocument> MontaRelatorio() = 0;
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

// Opens `ds` with the wait window showing `mensagem`; the window closes whatever happens.
void abreComEspera(cv::data::ClientDataSet &ds, const QString &mensagem);

} // namespace cv::finance::relatorios
