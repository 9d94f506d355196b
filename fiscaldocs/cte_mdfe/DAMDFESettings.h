#pragma once
// The DAMDFE print settings the MDF-e component keeps and turns into the printer's parameter
// text before every print.
#include <QString>

namespace cv::fiscal::mdfe {

class TDAMDFESettings
{
public:
    QString ModeloRetrato;      // portrait template
    QString ModeloPaisagem;     // landscape template
    int QtdeCopias = 1;
    QString LogotipoEmitente;
    // Printed in place of the protocol number of a document issued in contingency.
    QString FraseContingencia =
        QStringLiteral("Impressão em contingência. Obrigatória a autorização em 24 horas após esta impressão.");
    // Stands for a line break in the additional information.
    QString LineDelimiter = QStringLiteral("|");

    // 1 portrait, 2 landscape. Nothing writes it: the DAMDFE is always sent as portrait.
    int Orientacao() const { return m_orientacao; }

private:
    int m_orientacao = 1;
};

}  // namespace cv::fiscal::mdfe
