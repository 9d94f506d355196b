#include "platform/ui/ScreenRegistry.h"

#include <QHash>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace cv::ui {

namespace {
struct Entry {
    QString name;
    ScreenFactory factory;
};
QHash<QString, Entry> &table()
{
    static QHash<QString, Entry> t;
    return t;
}
QString lastSegment(const char *qualified)
{
    const QString s = QString::fromLatin1(qualified);
    const int at = s.lastIndexOf(QLatin1String("::"));
    return at < 0 ? s : s.mid(at + 2);
}
} // namespace

bool registerScreen(const QString &className, ScreenFactory factory)
{
    table().insert(className.toLower(), Entry{className, std::move(factory)});
    return true;
}

bool isScreenRegistered(const QString &className)
{
    return table().contains(className.trimmed().toLower());
}

QWidget *createScreen(const QString &className)
{
    const auto it = table().constFind(className.trimmed().toLower());
    if (it == table().constEnd() || !it->factory)
        return nullptr;
    QWidget *w = it->factory();
    if (w)
        w->setProperty("cvScreenClass", it->name);
    return w;
}

QStringList registeredScreens()
{
    QStringList names;
    for (const auto &e : table())
        names << e.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString screenClassName(const QWidget *screen)
{
    if (!screen)
        return {};
    const QVariant p = screen->property("cvScreenClass");
    if (p.isValid() && !p.toString().isEmpty())
        return p.toString();
    return lastSegment(screen->metaObject()->className());
}

bool screenIsA(const QWidget *screen, const QString &className)
{
    if (!screen)
        return false;
    if (screenClassName(screen).compare(className, Qt::CaseInsensitive) == 0)
        return true;
    for (const QMetaObject *m = screen->metaObject(); m; m = m->superClass())
        if (lastSegment(m->className()).compare(className, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace cv::ui
