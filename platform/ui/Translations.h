#pragma once
// Qt's own texts (the file, print and colour dialogs, context menus of the edits, the
// calendar of the date fields) in Brazilian Portuguese, whatever the workstation's language.

namespace cv::ui {

// Makes Brazilian Portuguese the programs' language: the default locale (month and day names
// of the calendars, the standard buttons' order) and Qt's pt_BR translations. False when the
// translations are not installed (Qt's texts then stay in English).
bool installQtTranslations();

} // namespace cv::ui
