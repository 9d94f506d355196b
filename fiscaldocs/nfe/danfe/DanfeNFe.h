#pragma once
// The DANFE: the printed form of an NF-e, laid out from its XML alone (an NF-e or the
// nfeProc that carries the authority's protocol), shown in the print preview from which
// it is printed or saved as PDF.
#include <QString>

class QWidget;

namespace cv::fiscal::nfe {

// Parametro carries the DANFE's parameters; a failure raises EfdNFeExportarPreverDanfeException.
void VisualizarDanfe(const QString &Xml, const QString &Parametro, QWidget *parent = nullptr);

} // namespace cv::fiscal::nfe
