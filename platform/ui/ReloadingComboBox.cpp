#include "platform/ui/ReloadingComboBox.h"

namespace cv::ui {

ReloadingComboBox::ReloadingComboBox(const char *objectName, QWidget *parent, std::function<void(QComboBox *)> load)
    : QComboBox(parent), m_load(std::move(load))
{
    setObjectName(QLatin1String(objectName));
}

void ReloadingComboBox::reload()
{
    clear();
    if (m_load)
        m_load(this);
    setCurrentIndex(qMin(m_entry, count() - 1));
}

void ReloadingComboBox::showPopup()
{
    reload();
    QComboBox::showPopup();
}

} // namespace cv::ui
