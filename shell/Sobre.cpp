#include "shell/Sobre.h"

#include "platform/text/DateFormat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::shell {

TForm_Sobre::TForm_Sobre(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Sobre"));
    setWindowTitle(QStringLiteral("Sobre o Carrovelox 3.0"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    auto *produto = new QLabel(QStringLiteral("Carrovelox 3.0"), this);
    produto->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold;"));
    layout->addWidget(produto);
    Label_Complilacao = new QLabel(this);
    Label_Complilacao->setObjectName(QStringLiteral("Label_Complilacao"));
    layout->addWidget(Label_Complilacao);
    auto *memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    memo->setPlainText(QStringLiteral("Carrovelox 3.0\nSistema de Gestão de Transportes\n\nSuporte: consulte o administrador do sistema."));
    layout->addWidget(memo);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(ok);
}

QString TForm_Sobre::textoDeCompilacao(const QString &programa)
{
    return QStringLiteral("Compilação em ") + text::dateTimeToStr(QFileInfo(programa).lastModified());
}

void TForm_Sobre::showEvent(QShowEvent *e)
{
    Label_Complilacao->setText(textoDeCompilacao(QCoreApplication::applicationFilePath()));
    QDialog::showEvent(e);
}

} // namespace cv::shell
