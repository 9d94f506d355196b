#pragma once
// The DANFE: the printed form of an NF-e, laid out from its XML alone (an NF-e or the
// nfeProc that carries the authority's protocol, layouts 1.10, 2.00 and 3.10), shown in the
// print preview from which it is printed or saved as PDF.
//
// Parametro holds "Name=Value" lines named as the fields of TDanfeSettings (LogotipoEmitente,
// FraseHomologacao, FraseContingencia, LineDelimiter, QtdeCopias, ImprimirDuplicata,
// ImprimirUnidadeTributada); a name it leaves out keeps the settings' value. The logo is a
// picture file placed by the installation's paths; a file that is not there prints no logo.
//
// Typical use:
//     VisualizarDanfe(xmlDaNota, QStringLiteral("LogotipoEmitente=img\\logo.jpg"), this);
//     ExportarDanfePdf(xmlDaNota, {}, pasta.filePath("danfe.pdf"));
//
// Every failure (an XML that is not an NF-e, a logo path outside the installation, a PDF not
// written) raises EfdNFeExportarPreverDanfeException with the reason.
#include "fiscaldocs/nfe/base/ConfiguracoesNFe.h"

#include <QString>

class QWidget;

namespace cv::print {
struct PageDocument;
}

namespace cv::fiscal::nfe {

// The preview opens over the active window, as every print of the system does.
void VisualizarDanfe(const QString &Xml, const QString &Parametro, QWidget *parent = nullptr);
// Answers the file written ("danfe" gets ".PDF" as every export does).
QString ExportarDanfePdf(const QString &Xml, const QString &Parametro, const QString &arquivo);

// The settings with Parametro's lines laid over them.
TDanfeSettings ParametrosDoDanfe(const QString &Parametro, const TDanfeSettings &base = {});
// The laid-out pages: what the preview, the printer and the PDF show.
cv::print::PageDocument PaginasDoDanfe(const QString &Xml, const TDanfeSettings &settings);

// The NF-e component as the campaign screens place it: its DANFE settings, then the DANFE.
class TfdNFe
{
public:
    TDanfeSettings &DanfeSettings() { return m_danfe; }
    const TDanfeSettings &DanfeSettings() const { return m_danfe; }

    // NumeroLote is not used; Parametro's lines win over the settings.
    void VisualizarDanfe(const QString &NumeroLote, const QString &Xml, const QString &Parametro);

private:
    TDanfeSettings m_danfe;
};

}  // namespace cv::fiscal::nfe
