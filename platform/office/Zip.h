#pragma once
// Zip archives of files for e-mail attachments: each file stored under its own name (no folder),
// compressed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::office {

// Writes `arquivo` anew with the files; false (and a partial archive removed) when a file cannot
// be read or the archive cannot be written; `erro` then names the cause.
bool gravaZip(const QString &arquivo, const QStringList &arquivos, QString *erro = nullptr);

// An entry written from memory; `guardada` keeps it uncompressed (a document's type marker must be
// readable without unpacking).
struct EntradaDoZip {
    QString nome;          // may hold folders ("META-INF/manifest.xml")
    QByteArray conteudo;
    bool guardada = false;
};

// Writes `arquivo` anew with the entries in order; false (and nothing left behind) on failure.
bool gravaZipDeConteudos(const QString &arquivo, const QList<EntradaDoZip> &entradas, QString *erro = nullptr);

// The entry names of an archive in order; empty when it cannot be read.
QStringList entradasDoZip(const QString &arquivo);

// The bytes of one entry of an archive; empty when the archive or the entry cannot be read.
QByteArray conteudoDoZip(const QString &arquivo, const QString &entrada);

} // namespace cv::office
