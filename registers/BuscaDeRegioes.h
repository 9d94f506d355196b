#pragma once
// Region picker over every REGIOESNOME row (generic provider of the operational server).

#include <QDialog>

class QTableView;

namespace cv::data { class ClientDataSet; class ProviderConnection; }

namespace cv::registers {

class TFormBuscaDeRegioes : public QDialog {
    Q_OBJECT
public:
    explicit TFormBuscaDeRegioes(cv::data::ProviderConnection *operacional, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Regioes;
    QTableView *DBGrid_Regioes;
    // The chosen row as callers cut it: client left-aligned in 20, code in 6, then the name.
    QString escolhida() const;
};

// Shows the picker modally; the chosen region's text, or empty when cancelled.
QString BuscaDeRegiao(cv::data::ProviderConnection *operacional = nullptr);

} // namespace cv::registers
