#pragma once
// The record navigator of a detail dataset (the buttons beside a detail grid): first, prior,
// next, last, new, delete, post and cancel, each shown when asked, enabled by the dataset's
// state. A screen may take over a button's work (a question before delete, an apply after).

#include <QFlags>
#include <QHash>
#include <QWidget>
#include <functional>

class QToolButton;

namespace cv::data { class ClientDataSet; }

namespace cv::ui {

class DataNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First = 0x1, Prior = 0x2, Next = 0x4, Last = 0x8, Insert = 0x10, Delete = 0x20, Post = 0x40, Cancel = 0x80 };
    Q_DECLARE_FLAGS(Buttons, Button)

    DataNavigator(cv::data::ClientDataSet *dataSet, Buttons buttons, QWidget *parent = nullptr);

    QToolButton *button(Button b) const { return m_buttons.value(b); }
    // Replaces the button's own work; errors still reach the message sink.
    void setAction(Button b, std::function<void()> action) { m_actions[b] = std::move(action); }
    void click(Button b);
    void refresh();   // enabled states from the dataset

private:
    cv::data::ClientDataSet *m_dataSet;
    QHash<Button, QToolButton *> m_buttons;
    QHash<Button, std::function<void()>> m_actions;
};

} // namespace cv::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(cv::ui::DataNavigator::Buttons)
