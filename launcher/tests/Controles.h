#pragma once
// What the launcher's screen tests do as a user: choose in a list by keys, look at a screen.
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QWidget>

namespace cv::launcher::teste {

// Chooses the entry whose stored value is `valor` with the Down key, as the keyboard does.
inline bool escolhe(QComboBox *lista, const QString &valor)
{
    lista->setFocus();
    for (int i = 0; i <= lista->count(); ++i) {
        if (lista->currentIndex() >= 0 && lista->currentData().toString().trimmed() == valor)
            return true;
        QTest::keyClick(lista, Qt::Key_Down);
    }
    return false;
}

// Saves what the user sees under $CV_SHOTS, for a look at the screen.
inline void foto(QWidget *w, const char *nome)
{
    const QString pasta = qEnvironmentVariable("CV_SHOTS");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    w->grab().save(pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png"));
}

} // namespace cv::launcher::teste
