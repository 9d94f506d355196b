#pragma once
// The navigator register screen: a read-only grid page, an edit page, a toolbar record
// navigator and the keys every register shares (F5 new, F6 confirm, F7 cancel, F8 delete,
// previous/next on F10/F11 or F9/F10, Escape closes, Ctrl+K captures the screen). A register
// is a RegisterConfig plus its own fields placed on editPage().
//
// Confirm and delete send the changes with ApplyUpdates(0); refused rows reach the dataset's
// reconcile handler (the reconcile dialog, installed at start).

#include "platform/ui/LookupField.h"

#include <QList>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>


class QTabWidget;
class QTableView;
class QToolBar;
class QToolButton;

namespace cv::data {
class ClientDataSet;
class ProviderConnection;
}

namespace cv::ui {

struct GridColumn {
    QString field;
    QString caption;       // the field's display label when empty
    int width = 0;         // pixels; 0 leaves the default
    QString format;        // display format ("###,##0.00", "dd/mm/yyyy"); the field's when empty
};

enum class NavigationKeys { F10F11, F9F10 };

// A field of the edit page, made by the screen from its declaration.
enum class EditKind { Text, Date, Combo, Check, Memo, Lookup, CnpjCpf };
struct EditField {
    QString field;
    QString label;
    EditKind kind = EditKind::Text;
    QStringList items;                          // Combo: the values offered
    QString checked = QStringLiteral("SIM");    // Check: stored when checked / unchecked
    QString unchecked = QStringLiteral("NAO");
    LookupSpec lookup;                          // Lookup
    bool upperCase = true;                      // Text: typed in upper case
    QString objectName;                         // "DBEdit_" + field when empty
};

// One-line declarations: field names in Latin-1, captions and labels in UTF-8.
GridColumn gridColumn(const char *field, const char *caption = "");
EditField editField(const char *field, const char *label, EditKind kind = EditKind::Text, QStringList items = {},
                    bool upperCase = true);

struct RegisterCaptions {
    QString consulta = QStringLiteral("Consulta");
    QString cadastro = QStringLiteral("Cadastro");
    QString novo = QStringLiteral("&Novo F5");
    QString confirmar = QStringLiteral("&Confirmar F6 ");
    QString cancelar = QStringLiteral("&Cancelar F7 ");
    QString deletar = QStringLiteral("&Deletar  F8 ");
    QString anterior = QStringLiteral("F1&0");
    QString proximo = QStringLiteral("F1&1");
    QString fechar = QStringLiteral("&Fechar");
};

struct RegisterConfig {
    QString objectName;                       // "Form_FilialCadastro"
    QString caption;                          // "Cadastro de Filiais"
    cv::data::ClientDataSet *dataSet = nullptr;   // owned by the screen when it has no parent
    // Where the rows come from (set on the dataset when given).
    cv::data::ProviderConnection *connection = nullptr;
    QString provider;                         // "DataSetProvider_FilialCadastro"
    QString commandText;                      // "Select * from FILIAL"
    QList<GridColumn> columns;                // empty: every visible field
    QList<EditField> fields;                  // laid out on the edit page, in this order
    NavigationKeys keys = NavigationKeys::F10F11;
    RegisterCaptions captions;
    QString deleteQuestion = QStringLiteral("Deseja excluir esse registro?");
    QString waitMessage;                      // wait window text while the dataset opens
    bool applyAfterPost = true;
    bool applyAfterDelete = true;
    bool listPageAfterCancel = true;
    bool openOnShow = true;                   // read the rows once the window is visible
    // A consult list of its own for the grid page (a join the register rows lack): the grid, its
    // sort and its current row follow it; leaving the edit page reads it again, and leaving the
    // grid page puts the register on the row whose `listKey` equals the list's. Owned as dataSet.
    cv::data::ClientDataSet *listDataSet = nullptr;
    QString listKey;
    // Yes/No before a delete; the message sink's question when empty.
    std::function<bool(const QString &)> confirm;
};

// Hooks the shell installs at start: the wait window and the screen capture.
struct ScreenHooks {
    std::function<void(const QString &message)> showWait;
    std::function<void()> hideWait;
    std::function<void(QWidget *screen, const QString &title)> capture;
};
ScreenHooks &screenHooks();

class RegisterScreen : public QWidget {
    Q_OBJECT
public:
    explicit RegisterScreen(RegisterConfig config, QWidget *parent = nullptr);
    ~RegisterScreen() override;

    cv::data::ClientDataSet *dataSet() const { return m_config.dataSet; }
    // The rows the grid page shows: the consult list, or the register rows when there is none.
    cv::data::ClientDataSet *gridDataSet() const { return m_config.listDataSet ? m_config.listDataSet : m_config.dataSet; }
    const RegisterConfig &config() const { return m_config; }

    QTabWidget *pageControl() const { return m_pages; }
    QWidget *gridPage() const { return m_gridPage; }
    QWidget *editPage() const { return m_editPage; }   // the register's own fields go here
    QScrollArea *editTab() const { return m_editTab; }  // the page control's page that scrolls editPage()
    QTableView *grid() const { return m_grid; }
    QToolBar *toolBar() const { return m_toolBar; }
    QToolButton *button(const QString &objectName) const;

    // The field that receives the focus after "new" (the first focusable edit when unset).
    void setFirstEdit(QWidget *w) { m_firstEdit = w; }
    // The control made for a declared field, or null.
    QWidget *control(const QString &field) const;
    // Hooks handed to every declared look-up field (search dialog, opening the record).
    std::function<QString(const LookupSpec &, const QString &typed)> lookupSearch;
    std::function<void(const QString &screen, const QString &code)> openRecord;

    // Toolbar and keys.
    void novo();
    void confirmar();
    void cancelar();
    void deletar();
    void anterior();
    void proximo();
    void fechar();
    void capturar();
    void ordenaPelaColuna(int column);
    void abre();    // (re)opens the dataset with the wait window

    // Browsing (true) or editing (false).
    virtual void habilitaBotoes(bool navegando);
    bool navegando() const { return m_navegando; }

    // Sends the change log; false when a row was refused or the server failed.
    bool aplica();

signals:
    void afterNew();       // the new row exists: defaults go here
    void afterCancel();
    void afterApply(bool ok);   // the change log went to the server (ok: nothing refused)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Extra keys of a register; true when handled.
    virtual bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // Adds a button before "&Fechar" (at the end while there is none).
    QToolButton *addToolButton(const QString &objectName, const QString &text, const QString &hint);

    RegisterConfig m_config;

private:
    // The register's keys for every widget of its window, through a filter of its own on the
    // application: a screen's eventFilter sees only the objects it installs itself on, once.
    class Teclas;
    bool teclaDaJanela(QObject *watched, QEvent *event);
    Teclas *m_teclas = nullptr;

    void buildGrid();
    void buildFields();
    QList<std::pair<QString, QWidget *>> m_controls;
    bool guard(const std::function<void()> &work);   // errors to the message sink

    QToolBar *m_toolBar = nullptr;
    QTabWidget *m_pages = nullptr;
    QWidget *m_gridPage = nullptr;
    QScrollArea *m_editTab = nullptr;
    QWidget *m_editPage = nullptr;
    QTableView *m_grid = nullptr;
    QWidget *m_firstEdit = nullptr;
    bool m_navegando = true;
    bool m_shownOnce = false;
    int m_page = 0;
    void mudouDePagina(int page);
};

} // namespace cv::ui
