#pragma once
// A line edit that takes an edit mask in the screens' notation ("99999-999;1;_") and
// hands out the value the way a masked field stores it.

#include "platform/ui/EditMask.h"

#include <QLineEdit>

namespace cv::ui {

class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdit(QWidget *parent = nullptr);

    // An empty mask edits free text.
    void setEditMask(const QString &mask);
    const EditMask &editMask() const { return m_mask; }

    // The value with literals (when the mask saves them) and a blank for every empty place.
    QString value() const;
    void setValue(const QString &value);

    // Upper-cases what is typed (unmasked edits of the registers).
    void setUpperCase(bool on) { m_upper = on; }

    // A CNPJ-or-CPF field: typed into the CNPJ mask; eleven digits are rebuilt on leaving as
    // a CPF and the edit switches to the CPF mask (back to the CNPJ mask on entering).
    void setCnpjCpf(bool on);
    bool cnpjCpf() const { return m_cnpjCpf; }
    // What leaving the edit does to its text (the CPF switch); data-aware edits call it
    // before storing the value.
    void finishTyping();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int maskWidth() const;        // pixels that show the whole mask
    int firstEmptyPlace() const;  // -1 when every place is filled

    EditMask m_mask;
    bool m_upper = false;
    bool m_cnpjCpf = false;
};

} // namespace cv::ui
