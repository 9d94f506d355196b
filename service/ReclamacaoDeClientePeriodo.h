#pragma once
// The period dialog of the complaint register ("Período"): its caption tells "OK" which search
// to run, "Reclamante (Cliente)" or "Todas as Reclamações + Periodo".

#include <QDialog>
#include <functional>

class QDateEdit;
class QPushButton;

namespace cv::service {

class TForm_ReclamacaoDeClientePeriodo : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ReclamacaoDeClientePeriodo(QWidget *parent = nullptr);
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QPushButton *Button_OK, *Button_Cancelar;
    // Runs the search the caption names; set by the register.
    std::function<void(const QString &caption)> pesquisa;
    void Button_OKClick();
};

} // namespace cv::service
