#pragma once
// The print options the two manifest screens share ("Valor Frete", "Visualizar Tela", the three
// kinds, "Imp o Manifesto ->", "Ordem de Saída") and the print of one manifest through
// ImprimeManifestoFaturamento with them.

#include <QDateTime>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

struct ManifestoAImprimir {
    QString filial, manifesto, serie, numeroDaViagem, situacao;
    QDateTime emissao;
};

class OpcoesDoManifesto {
public:
    // Creates the controls under `pai`; `tipos` are the three radio captions (invoiced, not
    // invoiced, all) and `selecionado` the combo's one-manifest entry.
    OpcoesDoManifesto(QWidget *pai, const QStringList &tipos, const QString &selecionado);

    QCheckBox *CheckBox_ValorFrete, *CheckBox_VisualizarTela;
    QRadioButton *RadioButton_Faturados, *RadioButton_NaoFaturados, *RadioButton_Todos;
    QComboBox *ComboBox_ImpManifesto, *ComboBox_OrdemDeSaida;

    bool todos() const;       // "Imp o Manifesto ->" on "TODOS"
    QString tipo() const;     // "F", "N" or "T"
    // Prints one manifest; the error's text when the print routine failed, empty otherwise.
    QString imprime(const ManifestoAImprimir &m, remote::ConnectionBroker *geral) const;
};

} // namespace cv::billing
