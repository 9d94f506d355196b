#pragma once
// TKeyNavigator: program-wide, Enter and the arrow keys move the focus like Tab (Enter, Right,
// Down) and Shift+Tab (Left, Up) on the control kinds named in its lists. An application event
// filter stands in for the thread keyboard hook. A control's kind is its class in the old
// names ("TEdit", "TComboBox", ...): see tipoDoControle.

#include <QObject>
#include <QStringList>

class QWidget;

namespace cv::shell {

class NavegadorDeTeclas : public QObject {
    Q_OBJECT
public:
    explicit NavegadorDeTeclas(QObject *parent = nullptr);
    ~NavegadorDeTeclas() override;

    QStringList MudaEnter, MudaEsquerda, MudaDireita, MudaCima, MudaBaixo;
    bool TeclaSimultanea = false;

    bool Active() const { return m_ativo; }
    void setActive(bool ativo);

    // The main window's navigator: the defaults plus its own kinds.
    void listasDoMenu();

    // The kinds a control answers to, most derived first.
    static QStringList tipoDoControle(const QWidget *w);
    // Whether `key` on `w` moves the focus; `paraTras` tells the direction.
    bool tecla(const QWidget *w, int key, bool &paraTras) const;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    bool m_ativo = false;
};

} // namespace cv::shell
