#pragma once
// The check listing as a page report: the bills of the manifest filtered by bill series and
// delivery state, with each bill's delivery date and occurrence; one preview per manifest.

#include "manifests/ConferenciaDeManifestoDeViagem.h"

class QCheckBox;
class QListWidget;

namespace cv::print { class Report; }

namespace cv::manifests {

class TForm_ConferenciaDeManifestoDeViagemNovo : public BaseDaConferenciaDeManifesto {
    Q_OBJECT
public:
    explicit TForm_ConferenciaDeManifestoDeViagemNovo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Entregues;   // "TODOS", "ENTREGUES", "NÃO ENTREGUES"
    QListWidget *CheckListBox_Serie;
    QCheckBox *CheckBox_Todos;

    QStringList seriesMarcadas() const;

protected:
    void imprime(const QList<int> &linhas, bool visualizar) override;
    void showEvent(QShowEvent *e) override;
};

// The report of a manifest's listing under its heading; the rows come from the caller's source.
void montaRelatorioDaConferencia(print::Report &r, const CabecalhoDaConferencia &cab, double totalDoPeso);

} // namespace cv::manifests
