#pragma once
// The report screens' frame: the criteria, the print bar ("Imprimir", the buttons a screen
// shows, "&Fechar"), Escape to close, F1 on "Ajuda", Ctrl+K for a capture, the wait window
// around the selection and the empty-result message. Each screen lays its criteria and
// answers `Imprimir`, or lays its pages in `MontaRelatorio` for the frame's preview; it frees
// itself on close.

#include "platform/data/Provider.h"
#include "platform/print/PageModel.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QDateEdit;
class QFormLayout;
class QKeyEvent;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::shell {

// The buttons the old report bars showed but that do nothing here.
inline const QStringList botoesInertes{QStringLiteral("Configurar"), QStringLiteral("Preview"), QStringLiteral("Ajuda")};

// How the print bar looks. By default the frame's own: under the criteria, at the right,
// "Imprimir", the inert buttons and "&Fechar", named "BitBtn_<caption>". The payables
// reports' bar (`BarraDoRelatorio::doTopo`) stands above the criteria at the left, named
// "ToolButton_...", with an "Ajuda" the screen may answer.
struct BarraDoRelatorio {
    bool noTopo = false;
    const char *prefixo = "BitBtn_";
    QString legendaDoImprimir = QStringLiteral("Imprimir");
    QString dicaDoImprimir;                  // its tool tip, when any
    QStringList inertes = botoesInertes;     // disabled, after "Imprimir"
    bool comAjuda = false;                   // an enabled "Ajuda" after "Imprimir"
    bool fecharNoFim = false;                // a bar on top: "&Fechar" at the right end

    static BarraDoRelatorio doTopo(const QString &legendaDoImprimir, bool comAjuda, const QString &dica = {},
                                   bool fecharNoFim = false)
    {
        BarraDoRelatorio b;
        b.noTopo = true;
        b.prefixo = "ToolButton_";
        b.legendaDoImprimir = legendaDoImprimir;
        b.dicaDoImprimir = dica;
        b.inertes = {};
        b.comAjuda = comAjuda;
        b.fecharNoFim = fecharNoFim;
        return b;
    }
};

// Lays the bar into `raiz`; "&Fechar" closes `tela`. The inert buttons are named
// "BitBtn_<caption>" and stay disabled. Returns "Imprimir".
QPushButton *barraDoRelatorio(QWidget *tela, QBoxLayout *raiz, const QStringList &inertes = botoesInertes,
                              const QString &legendaDoImprimir = QStringLiteral("Imprimir"));
// The same for any bar; "Ajuda", when the bar has one, comes back in `ajuda`.
QPushButton *barraDoRelatorio(QWidget *tela, QBoxLayout *raiz, const BarraDoRelatorio &barra, QPushButton **ajuda);
// Starts `barra` at 0 of `total` and returns the step the printing calls after each item.
std::function<void()> passosDoProgresso(QProgressBar *barra, int total);
// Escape closes `tela`, Ctrl+K captures it (a failed capture is said); false for any other key.
bool teclaDoRelatorio(QWidget *tela, QKeyEvent *e);

// A report's statement as built from the screen's choices, every value a parameter.
struct ConsultaDoRelatorio {
    QString sql;
    data::Params params;
};
// `ds` on DataSetProvider_Geral of `broker` with the statement and its parameters.
void preparaConsulta(data::ClientDataSet &ds, remote::ConnectionBroker *broker, const ConsultaDoRelatorio &q);

class TelaDeRelatorio : public QWidget {
    Q_OBJECT
public:
    // `nome` is the menu name (the object name), `legenda` the caption.
    TelaDeRelatorio(const QString &nome, const QString &legenda, QWidget *parent = nullptr,
                    const QStringList &inertes = botoesInertes, const QString &legendaDoImprimir = QStringLiteral("Imprimir"));
    TelaDeRelatorio(const QString &nome, const QString &legenda, const BarraDoRelatorio &barra, QWidget *parent = nullptr);

    QPushButton *BitBtn_Imprimir;
    QPushButton *BitBtn_Fechar;
    QPushButton *BitBtn_Ajuda = nullptr;   // the bar's enabled "Ajuda", when it has one

    // By default the pages of MontaRelatorio in the preview; a failure is said and the screen
    // stays with its choices.
    virtual void Imprimir();
    // The pages of the screen's choices; nothing when there is nothing to print (said).
    virtual std::optional<cv::print::PageDocument> MontaRelatorio() { return std::nullopt; }

protected:
    QFormLayout *criterios() const { return m_criterios; }
    // The screen's layout: with the bar on top the screen adds what follows the criteria.
    QBoxLayout *raiz() const { return m_raiz; }
    // Opens `ds` (closed first) under the wait window; false once the server's error was said.
    bool abre(data::ClientDataSet *ds, const QString &espera);
    // The same, the error left to the caller; the wait window closes whatever happens.
    void abreSobEspera(data::ClientDataSet &ds, const QString &espera);
    // The same with the statement and its parameters the criteria composed.
    bool abre(data::ClientDataSet *ds, const QString &sql, const QList<data::Param> &params, const QString &espera);
    // A date of the criteria, today, with its calendar.
    QDateEdit *novaData(const char *nome);
    // The information box of an empty selection.
    void semResultado(const QString &mensagem);
    void keyPressEvent(QKeyEvent *e) override;

private:
    QBoxLayout *m_raiz;
    QFormLayout *m_criterios;
};

} // namespace cv::shell
