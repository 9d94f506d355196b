#pragma once
// What the proof-of-delivery report screens share: a window inside the main window that frees
// itself on close, its fields in a grid, the progress bar, the "Imprimir", "Ajuda" and
// "&Fechar" buttons, Escape, F1 and Ctrl+K, the branch lists and the server's clock.

#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::delivery {

class TelaDeComprovantes : public QWidget {
    Q_OBJECT
public:
    QProgressBar *ProgressBar_Progresso = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr, *BitBtn_Ajuda = nullptr, *BitBtn_Fechar = nullptr;

    virtual void Imprimir() = 0;

protected:
    TelaDeComprovantes(const char *nome, const QString &titulo, remote::ConnectionBroker *licenca,
                       remote::ConnectionBroker *operacional, QWidget *parent);
    void keyPressEvent(QKeyEvent *e) override;

    // A labelled row of the grid; returns the widget.
    template <typename W> W *campo(const QString &rotulo, W *w, int colunas = 1)
    {
        linha(rotulo, w, colunas);
        return w;
    }
    void linha(const QString &rotulo, QWidget *w, int colunas = 1);
    QComboBox *combo(const char *nome);
    QDateEdit *campoDeData(const char *nome);
    QCheckBox *marca(const char *nome, const QString &texto, bool marcada);
    ui::MaskEdit *cnpj(const char *nome);
    // The branches as "Filial Sigla", kept to the session's branch for a user who may not see
    // every branch; the "FR" rows are left out.
    QStringList filiais(const QString &separador = QStringLiteral(" "));
    QDate dataDoServidor();
    QString dataHoraDoServidor();

    remote::ConnectionBroker *m_licenca, *m_operacional;
    QGridLayout *m_grade = nullptr;
};

} // namespace cv::delivery
