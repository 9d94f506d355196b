#pragma once
// Qt's own texts (the file, print and colour dialogs, context menus of the edits) in Brazilian
// Portuguese, whatever the workstation's language.

namespace cv::ui {

// Loads Qt's pt_BR translations into the running application; false when they are not
// installed (the texts then stay in English).
bool installQtTranslations();

} // namespace cv::ui
