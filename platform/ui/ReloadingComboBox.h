#pragma once
// A drop-down list that is filled again from its source each time it drops down, and then stands
// on a given entry (the first unless told otherwise), so it always offers what the database holds.

#include <QComboBox>
#include <functional>

namespace cv::ui {

class ReloadingComboBox : public QComboBox {
    Q_OBJECT
public:
    // `load` adds the entries to the emptied list.
    ReloadingComboBox(const char *objectName, QWidget *parent, std::function<void(QComboBox *)> load);

    void reload();
    // The entry the list stands on after a reload (the last one when it has fewer).
    void setEntryAfterReload(int index) { m_entry = index; }
    void showPopup() override;

private:
    std::function<void(QComboBox *)> m_load;
    int m_entry = 0;
};

} // namespace cv::ui
