#pragma once
// The pieces the CT-e voiding, cancellation and correction letter screens share: their window,
// datasets on the generic provider, grid, memos, the component's preparation from the session,
// the event's file, the mark column and the keys.

#include "platform/data/DataSetModel.h"

#include <QList>
#include <QString>

#include <optional>

class QAction;
class QDateEdit;
class QTabWidget;
class QVBoxLayout;
class QKeyEvent;
class QObject;
class QPlainTextEdit;
class QTableView;
class QToolBar;
class QWidget;

class QStyledItemDelegate;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; }
namespace cv::cte { struct DiferencasDoPreparo; }

namespace cv::cte::tela {

// The given broker, else the session's operational one (connected on demand).
remote::ConnectionBroker *brokerOperacional(remote::ConnectionBroker *dado);
// The given broker, else the session's license one (connected on demand).
remote::ConnectionBroker *brokerDaLicenca(remote::ConnectionBroker *dado);
// A SEFAZ screen's window: name, title, size, freed on close, F1 for help; its column layout.
QVBoxLayout *janelaDeSefaz(QWidget *tela, const char *nome, const QString &titulo, int largura, int altura);
data::ClientDataSet *conjunto(QObject *pai, const char *nome, remote::ConnectionBroker *broker);
// A screen's tool bar of text buttons, named.
QToolBar *barra(QWidget *tela, const char *nome);
QAction *acao(QToolBar *barra, const char *nome, const QString &texto);
QPlainTextEdit *memo(const char *nome);
QDateEdit *data(const char *nome);
// The search's period: the screen kit's "Panel_Periodo" with the two dates and "até" between them.
QWidget *painelDoPeriodo(QWidget *pai, QDateEdit *&inicial, QDateEdit *&final);
// A read-only grid over `ds` whose current row follows the selection.
QTableView *gradeDeLeitura(QWidget *pai, const char *nome, data::DataSetModel *modelo, data::ClientDataSet *ds,
                           const QList<data::DataSetModel::Column> &colunas);
// The same with the mark column first and sorting on a title click.
QTableView *grade(QWidget *pai, const char *nome, data::DataSetModel *modelo, data::ClientDataSet *ds,
                  const QList<data::DataSetModel::Column> &colunas);
// The answer's memos under the grid: the status line "mStatus", and "PageControl_Xml" with the
// event's formatted XML ("mFmtOutput", tab `tituloDoEvento`) and the CT-e's ("DBMemo_XmlCTe").
struct MemosDaSefaz {
    QPlainTextEdit *status = nullptr, *evento = nullptr, *cte = nullptr;
    QTabWidget *abas = nullptr;
};
MemosDaSefaz memosDaSefaz(QWidget *tela, QVBoxLayout *raiz, const QString &tituloDoEvento);
// A memo that only holds text: made, kept hidden.
QPlainTextEdit *memoOculto(QWidget *tela, const char *nome);
// The component made ready for SEFAZ from the session's branch settings and certificate.
void preparaDaSessao(fiscal::TfdCTe &cte, fiscal::TfdCTeDataSet &dataSet, remote::ConnectionBroker &operacional,
                     const DiferencasDoPreparo &diferencas);
// The event's file ("-can.xml", "-cce.xml") the component wrote for `chave` into its takers'
// XML folder (the application's when it has none).
QString arquivoDoEvento(fiscal::TfdCTe &cte, const QString &chave, const QString &sufixo);
// The current row's field, trimmed; empty when there is none.
QString campo(data::ClientDataSet *ds, const char *nome);
// The mark lives in the screen's list only: posted, never sent.
void alternaMarca(data::ClientDataSet &ds);
void desmarcaTudo(data::ClientDataSet &ds);
// The installation's "elementospermitidosCTe.bin" copied over "elementospermitidos.bin".
void trocaElementosPermitidos();
// The input box: caption, prompt, default; the typed text, or nullopt when cancelled.
std::optional<QString> pedeTexto(const QString &titulo, const QString &rotulo, const QString &inicial = {});
// Escape closes, Ctrl+K saves a capture; true when the key was the screen's.
bool teclaDaTela(QWidget *tela, QKeyEvent *evento);
// The mark column of the CT-e grids: a ticked box for "SIM", an empty one otherwise.
QStyledItemDelegate *marcaDaGrade(QObject *pai);

} // namespace cv::cte::tela
