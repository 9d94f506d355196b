#pragma once
// What the register screens of this folder share: the server end a screen reads from, and
// short reads through the generic provider.

#include "platform/data/DataPacket.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Provider.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/RegisterScreen.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

enum class Servidor { Comercial, Licenca, Operacional, OperacionalCadastro };

// The given connection, or the module's own for that server.
remote::ConnectionBroker *conexao(remote::ConnectionBroker *dada, Servidor servidor);

// Rows of a statement through the generic provider.
data::DataPacket consulta(data::ProviderConnection *c, const QString &sql, const data::Params &params = {});

// A field of a register's edit page.
cv::ui::EditField campo(const char *field, const char *label, cv::ui::EditKind kind = cv::ui::EditKind::Text, QStringList items = {});

// A data set of a screen, named and on its provider; `sql` set when the provider takes one.
data::ClientDataSet *novoDataSet(QObject *dono, const char *nome, remote::ConnectionBroker *c, const QString &provider, const QString &sql = {});

// Which user action makes a grid row the data set's current one.
enum class LinhaAtual { PeloClique, PelaSelecao };

// A whole-row grid over `ds` with the given columns (widths above zero applied).
QTableView *novaGrade(QWidget *pai, const char *nome, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas,
                      LinhaAtual segue = LinhaAtual::PeloClique, bool editavel = false);

// The value of a column of the row read for a calculated field; null when no row was found.
using ColunaLida = std::function<QVariant(const QString &coluna)>;
// Text fields (name, size) of `ds` calculated per row: `sql` is read with one parameter named
// after the key field `chave` and holding its value, and `calcula` sets the fields from the row.
void camposPorLinha(data::ClientDataSet *ds, data::ProviderConnection *c, const QString &chave, const QString &sql,
                    const QList<QPair<QString, int>> &campos, std::function<void(data::ClientDataSet &, const ColunaLida &)> calcula);

// A click on a title of `grade` orders its rows by that column.
void ordenaPeloTitulo(QTableView *grade);


// Stores in its row what was typed into the data field `campo` (eleven digits in the CNPJ mask
// laid out as a CPF first): the field does it itself only after the exit routines have run.
void gravaOCampo(QWidget *campo);

// Runs `ajuste` now and after every refresh of the screen's data controls (they take their
// enabled state from the row each time): states of controls that depend on the screen go here.
void aposCadaAtualizacao(ui::RegisterScreen *tela, std::function<void()> ajuste);
// The controls of `campos` stay closed: the user never types into them.
void controlesFechados(ui::RegisterScreen *tela, const QStringList &campos);

// The register is worked in its grid alone: its cells are typed into, a new row waits there
// with the focus on its first cell, and there is no edit page.
void registroNaGrade(ui::RegisterScreen *tela);

// A named button with an optional tool tip.
QPushButton *novoBotao(QWidget *pai, const char *nome, const QString &texto, const QString &dica = {});

// Sends what `ds` still holds unsent; the server's refusal is shown, not thrown, and the changes stay pending.
void gravaPendentes(data::ClientDataSet *ds);
// Drops the row being edited and every change not yet sent.
void descartaPendentes(data::ClientDataSet *ds);

// Ctrl+K saves a capture of `tela` titled "<object name> - <window title>" when the shell hooked
// one in; true when the key was Ctrl+K, so the caller stops there.
bool capturaNoCtrlK(QWidget *tela, const QKeyEvent *e);
// Escape presses the screen's closing button and Ctrl+K captures it; true when the key was one of them.
bool fechaOuCaptura(QWidget *tela, const QKeyEvent *e, QAbstractButton *fechar);

// The navigator's keys (Escape, F5 to F8, F10, F11) for the registers that are worked with the
// mouse alone: their handleKey answers true to swallow them.
bool teclaDoNavegador(int key, Qt::KeyboardModifiers modifiers);

// A text written in the source as UTF-8.
inline QString t(const char *s) { return QString::fromUtf8(s); }

inline QStringList simNao() { return {QStringLiteral("SIM"), QStringLiteral("NAO")}; }
inline QStringList naoSim() { return {QStringLiteral("NAO"), QStringLiteral("SIM")}; }

// "Primeiro" and "Ultimo" around the previous and next-row buttons, usable while browsing, and
// "Ajuda" before the close button. Some registers go without "Primeiro", or leave F1 to the
// main window.
struct BotoesDeNavegacao {
    bool primeiro = true;
    bool teclaF1 = true;
};
void BotoesDoCatalogo(ui::RegisterScreen *tela, BotoesDeNavegacao botoes = {});
// A help button before the close button, also pressed by F1 unless told otherwise; it has no
// work of its own, so the caller connects one when there is.
QToolButton *BotaoDeAjuda(ui::RegisterScreen *tela, const QString &legenda, bool teclaF1 = true);

// A code the server hands out: its field and label are hidden while a row is inserted and the
// field is read-only otherwise.
void CodigoDoServidor(ui::RegisterScreen *tela, const QString &campo);

} // namespace cv::registers
