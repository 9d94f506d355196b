#pragma once
// A modal runner that answers the text box a screen asks (the DACTE's copies, a reason) with
// `texto` and turns any other dialog down.

#include "platform/ui/ModalRunner.h"

#include <QInputDialog>

namespace cv::test {

inline ui::ModalRunner respondeCaixa(const QString &texto)
{
    return [texto](QDialog &d) {
        auto *caixa = qobject_cast<QInputDialog *>(&d);
        if (!caixa)
            return int(QDialog::Rejected);
        caixa->setTextValue(texto);
        return int(QDialog::Accepted);
    };
}

} // namespace cv::test
