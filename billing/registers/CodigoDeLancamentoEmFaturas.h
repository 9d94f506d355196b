#pragma once
// Entry codes of the instalments' current accounts (CONTARECEBERTIPODELANCAMENTO) through
// DataSetProvider_CTReceberLancamento on the finance server; menu right
// Form_CodigoDeLancamentoEmFaturas. Only MASTER deletes them or changes their code or owner.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

class TForm_CodigoDeLancamentoEmFaturas : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CodigoDeLancamentoEmFaturas(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_ContaCorrente;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace cv::billing
