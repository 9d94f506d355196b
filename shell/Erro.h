#pragma once
// The reconcile-error dialog: one refused row of an ApplyUpdates, its server message and
// field values, and the user's choice of what to do with the row. TrataErroDeAtualizacao is
// the reconcile handler of every editable dataset (InstalaTrataErroDeAtualizacao makes it the
// default at start). The grid's columns and rows are worked out by ErroDeAtualizacao, which
// holds plain values so it can be checked without a window.

#include "platform/data/ClientDataSet.h"

#include <QDialog>
#include <QList>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace cv::shell {

using cv::data::ReconcileAction;
using cv::data::UpdateKind;

inline const QString kUnchanged = QStringLiteral("<Unchanged>");

// A value as the dialog writes it: "<Unchanged>" for a value that was not given.
QString ValorComoTexto(const QVariant &value, cv::data::FieldType type);

struct CampoDoErro {
    QString nome;                  // display name
    QString novo = kUnchanged;     // new value (not for a delete)
    QString antigo = kUnchanged;   // as read (not for an insert)
    QString atual = kUnchanged;    // on the server now, where it differs
    QString digitado;              // what the user typed under Correct
    bool editado = false;
};

class ErroDeAtualizacao {
public:
    ErroDeAtualizacao(UpdateKind kind, QList<CampoDoErro> campos);

    UpdateKind kind() const { return m_kind; }
    QList<CampoDoErro> &campos() { return m_campos; }
    const QList<CampoDoErro> &campos() const { return m_campos; }

    bool temConflito() const { return m_conflito; }
    QStringList colunas() const { return m_colunas; }
    // Column indexes, 0 when absent.
    int colunaNovo() const { return m_novo; }
    int colunaAtual() const { return m_atual; }
    int colunaAntigo() const { return m_antigo; }
    // Actions offered, in the order shown.
    QList<ReconcileAction> acoes() const;

    // Grid rows for the chosen action and filters; "<No Records>" alone when none is left.
    // `linhaDoCampo` receives, per row, the index of its field (-1 for the empty row).
    QList<QStringList> linhas(ReconcileAction acao, bool soConflitos, bool soModificados,
                              QList<int> *linhaDoCampo = nullptr) const;
    bool podeEditar(ReconcileAction acao, int coluna) const { return acao == ReconcileAction::Correct && coluna == m_novo && m_novo > 0; }
    void digita(int campo, const QString &texto);

private:
    UpdateKind m_kind;
    QList<CampoDoErro> m_campos;
    bool m_conflito = false;
    QStringList m_colunas;
    int m_novo = 0, m_atual = 0, m_antigo = 0;
};

class TForm_Erro : public QDialog {
    Q_OBJECT
public:
    TForm_Erro(const QString &nomeDoDataSet, ErroDeAtualizacao erro, const QString &mensagem,
               const QString &contexto = {}, QWidget *parent = nullptr);

    ErroDeAtualizacao &erro() { return m_erro; }
    ReconcileAction acaoEscolhida() const;
    void escolhe(ReconcileAction acao);

    QLabel *UpdateType;
    QPlainTextEdit *ErrorMsg;
    QGroupBox *ActionGroup;
    QTableWidget *UpdateData;
    QCheckBox *ConflictsOnly;
    QCheckBox *ChangedOnly;

    void preencheGrade();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ajustaLarguras();
    ErroDeAtualizacao m_erro;
    QButtonGroup *m_acoes;
    QList<int> m_linhaDoCampo;
    bool m_preenchendo = false;
};

// Shows the dialog for one refused row; OK returns the chosen action (Correct first writes
// the edited values into the row's new values), anything else Abort.
ReconcileAction TrataErroDeAtualizacao(cv::data::ReconcileEvent &event);

// For a screen that stays on its entry after a refused apply: a refusal that is no conflict with
// another user's change (a key, a check, a missing row) is told in one message with the server's
// reason and the rows stay in the change log, to be corrected and confirmed again; a conflict
// still goes to the reconcile dialog, where the user chooses against the server's row.
ReconcileAction TrataRecusaDoServidor(cv::data::ReconcileEvent &event);

// The message TrataRecusaDoServidor shows for a refusal with the server's `motivo`.
QString MensagemDaRecusa(const QString &motivo);

// Makes TrataErroDeAtualizacao the handler of every dataset that has none of its own;
// the programs call it at start.
inline void InstalaTrataErroDeAtualizacao()
{
    cv::data::ClientDataSet::setDefaultReconcileHandler(&TrataErroDeAtualizacao);
}

} // namespace cv::shell
