/*
 * Builds the key prompt once for repeated use: the constructor ties the buttons to the dialog's
 * accept and reject, and pedeChave empties the edit, runs the dialog and turns its result into the
 * returned text.
 */
#include "cte/ChaveCCe.h"

#include "platform/ui/ModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::cte {

TForm_ChaveCCe::TForm_ChaveCCe(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ChaveCCe"));
    setWindowTitle(QString::fromUtf8("Informe a Chave do CT-e que será corrigido"));
    setModal(true);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Chave do CT-e"), this));
    Edit_Chave = new QLineEdit(this);
    Edit_Chave->setObjectName(QStringLiteral("Edit_Chave"));
    // A CT-e access key has 44 digits. The limit stops longer input, but a shorter text or letters
    // still reach the caller.
    Edit_Chave->setMaxLength(44);
    Edit_Chave->setMinimumWidth(380);
    raiz->addWidget(Edit_Chave);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn_Ok = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Ok->setDefault(true);
    BitBtn_Cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    botoes->addWidget(BitBtn_Ok);
    botoes->addWidget(BitBtn_Cancelar);
    raiz->addLayout(botoes);
    connect(BitBtn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TForm_ChaveCCe::pedeChave()
{
    Edit_Chave->clear();
    Edit_Chave->setFocus();
    // An OK on an empty edit returns the same empty string as Cancel, so the caller cannot tell
    // them apart.
    return ui::runModal(*this) == QDialog::Accepted ? Edit_Chave->text() : QString();
}

} // namespace cv::cte
