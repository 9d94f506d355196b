#pragma once
// The map page inside the map window: a Qt WebEngine view, in a library of its own so that only
// this screen links the engine. Where the engine cannot start here the caller falls back to the
// desktop's browser.

#include <QString>

#include <functional>

class QWidget;

namespace cv::pickups {

// A view inside `pai` that loads the page set on its "url" property; nullptr, with `motivo`, when
// the engine is missing from this build or cannot run on this workstation. `falhou` is called if
// the page's process stops later (the system refused its sandbox, it ran out of memory).
QWidget *criaNavegadorDoMapa(QWidget *pai, QString *motivo, const std::function<void(const QString &motivo)> &falhou);

} // namespace cv::pickups
