#pragma once
// The demo's received EDI files: what the demo shipper (CEM POR CENTO ALGODAO, 77.889.900/0001-66)
// sends the carrier, to the demo's recipients, one file of each kind the import reads. Written
// into the installation's EDI folder by the demo seed; read by the tests the same way.
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::edi {

struct AmostraEdi {
    QString arquivo;      // file name inside the EDI folder
    QStringList linhas;
};

QList<AmostraEdi> amostrasDaDemo();

}  // namespace cv::edi
