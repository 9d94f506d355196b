#pragma once
// "Códigos de lançamentos de Contrato de Frete e RPA e Caixa (Dinheiro)": the posting codes of
// one kind, on DataSetProvider_ContaCorrenteParaFrete of the operational broker (the server
// gives a new code the next free one from "051" and keeps the system's fifty); opened from the
// menu row Form_ContaCorrenteFrete.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QLabel;

namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts::carriers {

class TForm_ContaCorrenteFrete : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ContaCorrenteFrete(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_ContaCorrenteFrete;
    QComboBox *ComboBox_TipoLancamento;
    QLabel *Panel_Cadastrando;
    // The kind the list shows and new codes get.
    QString tipo() const;

private:
    void mostraCodigo(bool inserindo);
};

} // namespace cv::contracts::carriers
