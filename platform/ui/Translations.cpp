#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace cv::ui {

bool installQtTranslations()
{
    // The programs' own numbers and dates go through their Brazilian formatters anyway; the
    // locale is for what Qt writes itself.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(QCoreApplication::instance());
    // qtbase holds the widgets' and dialogs' texts; qt_pt_BR is the older gathering of them.
    if (!translator->load(QStringLiteral("qtbase_pt_BR"), folder) && !translator->load(QStringLiteral("qt_pt_BR"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace cv::ui
