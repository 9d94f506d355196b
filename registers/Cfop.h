#pragma once
// CFOP register with the standard texts of each code.

#include "platform/ui/RegisterScreen.h"

class QLineEdit;
class QTableView;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_Cfop : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Cfop(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Cfop;
    cv::data::ClientDataSet *ClientDataSet_Historico;   // the nested texts of the current CFOP
    QLineEdit *Edit_Pesquisa;
    QTableView *DBGrid_Historico;

    void Pesquisa();
    // Delete key on the texts grid.
    void ExcluiLinhaDoHistorico();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void gravaLinhaEmDigitacao();
};

} // namespace cv::registers
