#pragma once
// What the proof-of-delivery report screens share: a window inside the main window that frees
// itself on close, its fields in a grid, the progress bar, the "Imprimir", "Ajuda" and
// "&Fechar" buttons, Escape, F1 and Ctrl+K, the branch lists and the server's clock.

#include "delivery/reports/ConsultasDeComprovantes.h"
#include "platform/print/TextJob.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; }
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
    // Shows or hides a row's widget with its caption.
    void mostraCliente(QWidget *painel, bool visivel);
    QComboBox *combo(const char *nome);
    QDateEdit *campoDeData(const char *nome);
    QCheckBox *marca(const char *nome, const QString &texto, bool marcada);
    ui::MaskEdit *cnpj(const char *nome);
    // The branches as "Filial Sigla", kept to the session's branch for a user who may not see
    // every branch; the "FR" rows are left out.
    QStringList filiais(const QString &separador = QStringLiteral(" "));
    // Every row of `sql` (columns Filial and Sigla) as code, `separador` and Sigla, trimmed.
    QStringList entradasDeFiliais(const QString &sql, const data::Params &params, const QString &separador);
    // A button of the bar before "Imprimir" (at `posicao` from the first button).
    QPushButton *botaoNaBarra(const char *nome, const QString &texto, int posicao);
    QDate dataDoServidor();
    QString dataHoraDoServidor();
    // Opens the selection on `ds` (DataSetProvider_Geral of `broker`); an empty one says "Sem
    // Movimento neste Período". True with rows; the bar's maximum is then their count.
    bool abreSelecao(data::ClientDataSet &ds, remote::ConnectionBroker *broker, const comprovantes::Selecao &s,
                     const QString &espera = QString());
    // The text report: its set-up (cancelled, nothing prints), the layout, then the preview or
    // the printer; tells how the pages went out.
    print::TextJob::Outcome imprimeTexto(const print::TextSettings &s, const std::function<void(print::TextJob &)> &layout);

    remote::ConnectionBroker *m_licenca, *m_operacional;
    QGridLayout *m_grade = nullptr;
    class QHBoxLayout *m_botoes = nullptr;
};

// The screens of one issuing branch's shipper and period: "Filial Origem", "Pesquisar por" with
// the CNPJ shown only for one client, "Período de" and "Até".
class TelaDeClienteEPeriodo : public TelaDeComprovantes {
    Q_OBJECT
public:
    QComboBox *ComboBox_Filial = nullptr, *ComboBox_PesquisarPor = nullptr;
    QWidget *Panel_Cliente = nullptr;
    ui::MaskEdit *MaskEdit_Cnpj = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;

    bool umCliente() const;

protected:
    TelaDeClienteEPeriodo(const char *nome, const QString &titulo, remote::ConnectionBroker *licenca,
                          remote::ConnectionBroker *operacional, QWidget *parent);
};

} // namespace cv::delivery
