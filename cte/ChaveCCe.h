#pragma once
// TForm_ChaveCCe, "Informe a Chave do CT-e que será corrigido": the small modal dialog in which a
// new correction letter takes the access key of its CT-e.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace cv::cte {

class TForm_ChaveCCe : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ChaveCCe(QWidget *parent = nullptr);

    QLineEdit *Edit_Chave = nullptr;
    QPushButton *BitBtn_Ok = nullptr, *BitBtn_Cancelar = nullptr;

    // The typed key after OK, empty after Cancel; shown through the modal runner.
    QString pedeChave();
};

} // namespace cv::cte
