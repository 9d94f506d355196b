#pragma once
// The installation's data (DadoDaInstalacao) as the server's own methods read and seed it.

#include <QString>

namespace cv::db {

class Connection;

// The value stored under `chave`, trimmed; empty when the key has no row or no value.
QString dadoDaInstalacao(Connection &c, const QString &chave);

// Stores `valor` under `chave` unless the key already holds a value (an empty one is no value);
// true when it stored. A start's copy of an old setting and a demo's values go through here, so
// neither ever replaces what the register keeps.
bool gravaDadoDaInstalacaoSeVazio(Connection &c, const QString &chave, const QString &valor);

} // namespace cv::db
