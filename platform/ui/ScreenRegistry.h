#pragma once
// Screen classes by name, so the menu dispatch turns "T" + a menu row's `Form` value into a
// screen. Names compare without regard to case, as the old class lookup did.
//
// Register from a function each subsystem calls at start (apps/menu calls them): a static
// initialiser inside a static library is dropped by the linker when nothing else in its
// object file is referenced.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace cv::ui {

using ScreenFactory = std::function<QWidget *()>;

// Adds or replaces a factory. Returns true so it can initialise a static.
bool registerScreen(const QString &className, ScreenFactory factory);
bool isScreenRegistered(const QString &className);
// A new screen of that class (no parent), or nullptr when the name is unknown. The screen
// carries the registered name in the dynamic property "cvScreenClass".
QWidget *createScreen(const QString &className);
QStringList registeredScreens();

// The name a screen answers to: its "cvScreenClass" property, else its class name without
// namespaces.
QString screenClassName(const QWidget *screen);
// Whether `screen` is of class `className` or of a class derived from it.
bool screenIsA(const QWidget *screen, const QString &className);

} // namespace cv::ui
