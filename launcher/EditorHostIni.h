#pragma once
// The plain-text editor the "Servidor" tile opens on Host.Ini: the whole file as text, saved
// as it was read (Windows-1252, CR LF), so sections, keys and comments stay as typed.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace cv::launcher {

class EditorHostIni : public QDialog {
    Q_OBJECT
public:
    explicit EditorHostIni(const QString &caminho, QWidget *parent = nullptr);

    QPlainTextEdit *Memo_Texto;
    QPushButton *Button_Salvar, *Button_Fechar;

    // Writes the text to the file; false (with a message) when it cannot.
    bool salva();

protected:
    void reject() override;

private:
    QString m_caminho;
    bool m_alterado = false;
};

} // namespace cv::launcher
