/*
 * Builds the shared frame of a text-report screen: a button bar, a progress stepper and two
 * keyboard shortcuts.
 */
#include "billoflading/MolduraDosRelatorios.h"

#include "shell/DiversosTela.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace cv::billoflading {

QPushButton *barraDoRelatorio(QWidget *tela, QBoxLayout *raiz)
{
    auto *barra = new QHBoxLayout;
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir"));
    imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    barra->addStretch(1);
    barra->addWidget(imprimir);
    // These three stay disabled and are connected to nothing; only Fechar is wired here, and the
    // returned Imprimir is left for the caller to connect.
    for (const char *t : {"Configurar", "Preview", "Ajuda"}) {
        auto *b = new QPushButton(QLatin1String(t));
        b->setEnabled(false);
        barra->addWidget(b);
    }
    barra->addWidget(fechar);
    raiz->addLayout(barra);
    QObject::connect(fechar, &QPushButton::clicked, tela, &QWidget::close);
    return imprimir;
}

std::function<void()> passosDoProgresso(QProgressBar *barra, int total)
{
    barra->setRange(0, total);
    barra->setValue(0);
    // The callable holds the bare pointer, so it must not run after the bar is gone. Each call
    // also processes pending events, user input included.
    return [barra] {
        barra->setValue(barra->value() + 1);
        QApplication::processEvents();
    };
}

// True means the key was used up; false leaves it to the caller.
bool teclaDoRelatorio(QWidget *tela, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        tela->close();
        return true;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(tela);
        return true;
    }
    return false;
}

} // namespace cv::billoflading
