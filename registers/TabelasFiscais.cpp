/*
 * Builds a labelled search box with an OK button at the top of a register's grid page and hands
 * back the pieces; the caller connects them to its own search.
 */
#include "registers/TabelasFiscais.h"

#include "platform/ui/RegisterScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::registers {

BarraDePesquisa criaBarraDePesquisa(cv::ui::RegisterScreen *tela, const QString &rotulo)
{
    BarraDePesquisa b;
    b.barra = new QWidget(tela->gridPage());
    auto *h = new QHBoxLayout(b.barra);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(rotulo, b.barra));
    b.edit = new QLineEdit(b.barra);
    b.edit->setObjectName(QStringLiteral("Edit_Pesquisa"));
    h->addWidget(b.edit, 1);
    b.ok = new QPushButton(QStringLiteral("OK"), b.barra);
    b.ok->setObjectName(QStringLiteral("Button_Ok"));
    h->addWidget(b.ok);
    // Index 0 puts the bar above what the page already holds. With another kind of layout the bar
    // is created but not placed.
    if (auto *gl = qobject_cast<QVBoxLayout *>(tela->gridPage()->layout()))
        gl->insertWidget(0, b.barra);
    return b;
}

} // namespace cv::registers
