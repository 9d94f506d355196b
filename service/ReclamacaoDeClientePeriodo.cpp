/*
 * Builds a small dialog with a start and an end date and hands the search to a callback. The owner
 * sets `pesquisa` and the window title before the user presses OK; the callback gets only that
 * title, so the dates have to be read from the two public editors.
 */
#include "service/ReclamacaoDeClientePeriodo.h"

#include "platform/ui/DateEdit.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::service {

TForm_ReclamacaoDeClientePeriodo::TForm_ReclamacaoDeClientePeriodo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ReclamacaoDeClientePeriodo"));
    setWindowTitle(QString::fromUtf8("Período"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QString::fromUtf8("Período do Relatório"), this));
    auto *h = new QHBoxLayout;
    // The range is worked out once, at construction: opened on the 31st of a month, it starts on
    // the 1st. A dialog kept alive keeps its old dates.
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate().addDays(-30), this);
    DateEdit_Inicial->setObjectName(QStringLiteral("DateEdit_Inicial"));
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Final->setObjectName(QStringLiteral("DateEdit_Final"));
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    h->addWidget(DateEdit_Inicial);
    h->addWidget(new QLabel(QStringLiteral("a"), this));
    h->addWidget(DateEdit_Final);
    v->addLayout(h);
    auto *b = new QHBoxLayout;
    Button_OK = new QPushButton(QStringLiteral("OK"), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    Button_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Button_Cancelar->setObjectName(QStringLiteral("Button_Cancelar"));
    b->addStretch();
    b->addWidget(Button_OK);
    b->addWidget(Button_Cancelar);
    v->addLayout(b);
    connect(Button_OK, &QPushButton::clicked, this, &TForm_ReclamacaoDeClientePeriodo::Button_OKClick);
    connect(Button_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_ReclamacaoDeClientePeriodo::Button_OKClick()
{
    // The search runs before accept(), while the dialog is still open; with no callback set, OK
    // just closes it.
    if (pesquisa)
        pesquisa(windowTitle());
    accept();
}

} // namespace cv::service
