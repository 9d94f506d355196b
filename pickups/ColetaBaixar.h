#pragma once
// TForm_ColetaBaixar "Baixar Ordem de Coleta": the day the goods were collected, or the date
// taken back when the field is left empty. The frame (ColetaMovimento.h) holds the rest; the
// search is bound to the session's branch, shown in a disabled choice.

#include "pickups/ColetaMovimento.h"

class QComboBox;

namespace cv::pickups {

class TForm_ColetaBaixar : public QuadroDeMovimentoDeColeta {
    Q_OBJECT
public:
    explicit TForm_ColetaBaixar(remote::ConnectionBroker *coleta = nullptr, QWidget *parent = nullptr);
    cv::ui::MaskEdit *Edit_DataDaColeta = nullptr;
    QComboBox *ComboBox_Filial = nullptr;

protected:
    QString filialDaPesquisa() const override;
    cv::ui::MaskEdit *campoDeData() const override { return Edit_DataDaColeta; }
};

} // namespace cv::pickups
