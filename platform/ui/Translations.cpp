#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace cv::ui {

bool installQtTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // qt_pt_BR gathers the modules' catalogues (qtbase, ...) that are installed.
    if (!translator->load(QStringLiteral("qt_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace cv::ui
