#pragma once
// The report screens' frame: criteria on top, the print bar ("Imprimir", the inert buttons a
// screen shows, "&Fechar"), Escape to close, F1 on "Ajuda", Ctrl+K for a capture, the wait
// window around the selection and the empty-result message. Each screen lays its criteria and
// answers `Imprimir`; it frees itself on close.

#include <QStringList>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QDateEdit;
class QFormLayout;
class QKeyEvent;
class QProgressBar;
class QPushButton;

namespace cv::data {
class ClientDataSet;
struct Param;
}

namespace cv::shell {

// The buttons the old report bars showed but that do nothing here.
inline const QStringList botoesInertes{QStringLiteral("Configurar"), QStringLiteral("Preview"), QStringLiteral("Ajuda")};

// Lays the bar into `raiz`; "&Fechar" closes `tela`. The inert buttons are named
// "BitBtn_<caption>" and stay disabled. Returns "Imprimir".
QPushButton *barraDoRelatorio(QWidget *tela, QBoxLayout *raiz, const QStringList &inertes = botoesInertes,
                              const QString &legendaDoImprimir = QStringLiteral("Imprimir"));
// Starts `barra` at 0 of `total` and returns the step the printing calls after each item.
std::function<void()> passosDoProgresso(QProgressBar *barra, int total);
// Escape closes `tela`, Ctrl+K captures it; false for any other key.
bool teclaDoRelatorio(QWidget *tela, QKeyEvent *e);

class TelaDeRelatorio : public QWidget {
    Q_OBJECT
public:
    // `nome` is the menu name (the object name), `legenda` the caption.
    TelaDeRelatorio(const QString &nome, const QString &legenda, QWidget *parent = nullptr,
                    const QStringList &inertes = botoesInertes, const QString &legendaDoImprimir = QStringLiteral("Imprimir"));

    QPushButton *BitBtn_Imprimir;
    QPushButton *BitBtn_Fechar;

    virtual void Imprimir() = 0;

protected:
    QFormLayout *criterios() const { return m_criterios; }
    // Opens `ds` (closed first) under the wait window; false once the server's error was said.
    bool abre(data::ClientDataSet *ds, const QString &espera);
    // The same with the statement and its parameters the criteria composed.
    bool abre(data::ClientDataSet *ds, const QString &sql, const QList<data::Param> &params, const QString &espera);
    // A date of the criteria, today, with its calendar.
    QDateEdit *novaData(const char *nome);
    // The information box of an empty selection.
    void semResultado(const QString &mensagem);
    void keyPressEvent(QKeyEvent *e) override;

private:
    QFormLayout *m_criterios;
};

} // namespace cv::shell
