#pragma once
// A picture kept in a blob field (a company's or a brand's logo): the file a register loads into
// it and the label that shows it. The registers decide what a refused file does to their edit.

#include <QByteArray>
#include <QString>

class QLabel;

namespace cv::ui {

enum class PictureFile {
    Loaded,       // `bytes` holds the file, which reads as the kind its extension names
    NotChosen,    // no file name (the dialog was cancelled)
    OtherKind,    // an extension that is not one of the kinds accepted
    Unreadable,   // the file cannot be opened or is not a picture of its kind
};

// `kinds`: the extensions accepted, upper case ("JPG", "BMP"); the extension is compared in
// upper case, as the file dialogs of the old screens did.
PictureFile readPictureFile(const QString &path, const QStringList &kinds, QByteArray &bytes);

// Shows `bytes` scaled into the label keeping its proportions; nothing for no picture.
void showPicture(QLabel *label, const QByteArray &bytes);

} // namespace cv::ui
