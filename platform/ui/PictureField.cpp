/*
 * Reads a picture file into a byte array after checking its extension and decoding it, and draws
 * such bytes into a label.
 */
#include "platform/ui/PictureField.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

namespace cv::ui {

PictureFile readPictureFile(const QString &path, const QStringList &kinds, QByteArray &bytes)
{
    if (path.isEmpty())
        return PictureFile::NotChosen;
    // The text after the last dot: "logo.old.jpg" gives "JPG".
    const QString ext = path.section(u'.', -1).toUpper();
    if (!path.contains(u'.') || !kinds.contains(ext))
        return PictureFile::OtherKind;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureFile::Unreadable;
    const QByteArray read = file.readAll();
    // only a picture of the kind its name says is kept, so the field never holds another file
    QImage image;
    if (!image.loadFromData(read, ext == QLatin1String("JPG") ? "JPG" : ext.toLatin1().constData()))
        return PictureFile::Unreadable;
    // Assigned only after the decoding worked, so on the other results the caller's bytes keep
    // their old content.
    bytes = read;
    return PictureFile::Loaded;
}

void showPicture(QLabel *label, const QByteArray &bytes)
{
    QPixmap p;
    if (!bytes.isEmpty())
        p.loadFromData(bytes);
    // Scaled to the label's size at this moment; an empty or undecodable picture clears the label.
    label->setPixmap(p.isNull() ? QPixmap() : p.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace cv::ui
