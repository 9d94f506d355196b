/*
 * Checks a typed list number through numeroDaRE and writes the result back into the same edit.
 */
#include "delivery/lists/CampoDaRE.h"

#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "platform/ui/MessageSink.h"

#include <QLineEdit>

namespace cv::delivery {

bool completaNumeroDaRE(QLineEdit *edit)
{
    // Tested before parsing, so a spaces-only edit returns without a message.
    if (edit->text().trimmed().isEmpty())
        return false;
    const std::optional<QString> numero = numeroDaRE(edit->text());
    if (!numero) {
        ui::showMessage(QString::fromUtf8("Digite apenas Números para este Campo"));
        edit->setFocus();
        return false;
    }
    edit->setText(*numero);
    return true;
}

} // namespace cv::delivery
