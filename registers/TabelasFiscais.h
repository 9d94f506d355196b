#pragma once
// Shared set-up of the small tax-table registers: a search bar above the grid.

#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::ui { class RegisterScreen; }

namespace cv::registers {

struct BarraDePesquisa {
    QLineEdit *edit = nullptr;
    QPushButton *ok = nullptr;
    QWidget *barra = nullptr;
};
// "label [edit] OK" inserted above the register's grid.
BarraDePesquisa criaBarraDePesquisa(cv::ui::RegisterScreen *tela, const QString &rotulo);

} // namespace cv::registers
