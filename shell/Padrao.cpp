/*
 * Provides the base register screen and writes its grid out as HTML or as a spreadsheet. The
 * constructor adds the export menu, the quick search and the code field to what RegisterScreen
 * built, and connects them to the dataset they share. Both exports take a snapshot through
 * grade(), and the writers work on that snapshot alone, without touching the screen. Button states
 * are worked out again on dataset changes through habilitaBotoes. InstalaBaseDasTelas connects the
 * wait window, the screen capture and the screen registry, and belongs at program start.
 */
#include "shell/Padrao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/office/Spreadsheet.h"
#include "platform/text/DateFormat.h"
#include "platform/text/TextFile.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Erro.h"
#include "shell/Formatacao.h"
#include "shell/PadraoMessage.h"
#include "shell/Processa.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::shell {

using cv::data::ClientDataSet;

// --- exports ------------------------------------------------------------------------------

QStringList HtmlDaGrade(const GradeExportada &grade, const QDate &hoje, const QString &login)
{
    // Opens a font element that whoever inserts it must close: the cells do so in their own
    // pattern, and the footer with the closing line near the end.
    const QString fonte = QStringLiteral("<font face=\"Courier New\" size=\"2\">");
    QStringList out{QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<title>Carrovelox</title>"),
                    QStringLiteral("</head>"), QStringLiteral("<body>")};
    out << QStringLiteral("<p align=\"center\">") << QStringLiteral("<font face=\"Courier New\" size=\"5\">")
        << QStringLiteral("<b>%1</b>").arg(grade.titulo.toHtmlEscaped()) << QStringLiteral("</font>")
        << QStringLiteral("</p>");
    out << QStringLiteral("<table border=\"1\" >") << QStringLiteral("<tr>");
    // Titles and cells are escaped so that signs such as & in the data cannot break the table. The
    // two texts go into one arg call, which fills both places in a single pass; a "%3" inside a
    // title is then left as it is.
    for (const auto &c : grade.colunas)
        out << QStringLiteral("<td width=\"%1\" bgcolor=\"#EFEFEF\">%2<b>%3</b></font></td>")
                   .arg(c.largura)
                   .arg(fonte, c.titulo.toHtmlEscaped());
    out << QStringLiteral("</tr>");
    for (const QStringList &linha : grade.linhas) {
        out << QStringLiteral("<tr>");
        // The columns set the count, not the row: value(i) gives an empty cell where a row is
        // short, and surplus texts are dropped.
        for (int i = 0; i < grade.colunas.size(); ++i)
            out << QStringLiteral("<td width=\"%1\">%2%3</font></td>")
                       .arg(grade.colunas.at(i).largura)
                       .arg(fonte, linha.value(i).toHtmlEscaped());
        out << QStringLiteral("</tr>");
    }
    out << QStringLiteral("</table>") << QStringLiteral("<br>") << fonte;
    out << QStringLiteral("Data....: ") + hoje.toString(QStringLiteral("dd")) + QStringLiteral(" de ")
               + cv::text::monthName(hoje.month()) + QStringLiteral(" de ") + hoje.toString(QStringLiteral("yyyy"))
               + QStringLiteral("<br>");
    // The cut covers label and login together. The label takes 10 of the 25 characters, which
    // leaves 15 for the login.
    out << (QStringLiteral("Usuario.: ") + login).left(25) + QStringLiteral("<br>");
    out << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return out;
}

QString GravaHtmlDaGrade(const QString &arquivo, const GradeExportada &grade, const QDate &hoje, const QString &login)
{
    // A page read in a browser: a character Windows-1252 lacks shows as "?", as it always did.
    cv::text::TextFileOptions opcoes;
    opcoes.replacement = '?';
    return cv::text::writeTextFile(arquivo, HtmlDaGrade(grade, hoje, login), opcoes);
}

void GravaPlanilhaDaGrade(const QString &arquivo, const GradeExportada &grade)
{
    cv::office::Sheet sheet;
    // The empty second list is a blank row between the title and the column headings.
    sheet.rows << QList<QVariant>{grade.titulo} << QList<QVariant>{};
    QList<QVariant> titulos;
    for (const auto &c : grade.colunas)
        titulos << c.titulo;
    sheet.rows << titulos;
    for (const QStringList &linha : grade.linhas) {
        QList<QVariant> row;
        // Cells are handed over as the displayed text, not as numbers or dates.
        for (int i = 0; i < grade.colunas.size(); ++i)
            row << linha.value(i);
        sheet.rows << row;
    }
    cv::office::writeXlsx(arquivo, {sheet});
}

// --- the screen -----------------------------------------------------------------------------

namespace {

cv::ui::RegisterConfig configuracao()
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Padrao");
    c.caption = QStringLiteral("Padrão");
    c.captions.consulta = QStringLiteral("C&onsulta");
    c.captions.cadastro = QStringLiteral("Cada&stro");
    c.captions.confirmar = QStringLiteral("&Confirmar F6");
    c.captions.cancelar = QStringLiteral("C&ancelar F7");
    c.captions.deletar = QStringLiteral("&Deletar F8");
    // A confirmed deletion stays in the dataset's change log until the next save; habilitaBotoes
    // keeps the save button on for that case.
    c.applyAfterDelete = false;
    c.listPageAfterCancel = false;
    // Has to be a static function, because this configuration is built before the screen object
    // exists.
    c.confirm = &TForm_Padrao::Confirma;
    c.deleteQuestion = QStringLiteral("Deseja excluir esse registro?");
    return c;
}

} // namespace

TForm_Padrao::TForm_Padrao(QWidget *parent)
    : cv::ui::RegisterScreen(configuracao(), parent)
{
    // The same dataset RegisterScreen uses, under a second name, not a new one.
    ClientDataSet_Cadastro = dataSet();
    ClientDataSet_Cadastro->setObjectName(QStringLiteral("ClientDataSet_Cadastro"));
    ClientDataSet_Cadastro->setCommandText(QStringLiteral("Select * From"));
    ClientDataSet_Cadastro->onReconcileError = &TrataErroDeAtualizacao;

    auto *exportar = addToolButton(QStringLiteral("ToolButton_Exportar"), QStringLiteral("&Exportar"), QString());
    auto *menu = new QMenu(exportar);
    menu->setObjectName(QStringLiteral("PopupMenu_Exportar"));
    connect(menu->addAction(QStringLiteral("Exportar para HTML")), &QAction::triggered, this, &TForm_Padrao::exportaHtml);
    connect(menu->addAction(QStringLiteral("Exportar para Excel")), &QAction::triggered, this, &TForm_Padrao::exportaPlanilha);
    exportar->setMenu(menu);
    exportar->setPopupMode(QToolButton::InstantPopup);

    // Quick search under the grid.
    Panel_Pesquisa = new QWidget(gridPage());
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    auto *pl = new QHBoxLayout(Panel_Pesquisa);
    pl->setContentsMargins(4, 2, 4, 2);
    pl->addWidget(new QLabel(QStringLiteral("Pesquisa Rápida"), Panel_Pesquisa));
    Edit_Pesquisa = new QLineEdit(Panel_Pesquisa);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    pl->addWidget(Edit_Pesquisa, 1);
    Button_Pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), Panel_Pesquisa);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    pl->addWidget(Button_Pesquisar);
    gridPage()->layout()->addWidget(Panel_Pesquisa);
    // textEdited fires for typing but not for setText, so putting the upper-case text back does
    // not call this again.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
        // Typed in upper case.
        const QString upper = t.toUpper();
        if (upper != t) {
            // setText sends the cursor to the end; restoring the position lets the user go on
            // typing in the middle of a word.
            const int pos = Edit_Pesquisa->cursorPosition();
            Edit_Pesquisa->setText(upper);
            Edit_Pesquisa->setCursorPosition(pos);
        }
        pesquisaRapida(upper);
    });

    // The code: hidden in the base form, shown by derived screens that need it.
    auto *cl = new QHBoxLayout(editPage());
    Label_Cod = new QLabel(QStringLiteral("Código"), editPage());
    Label_Cod->setObjectName(QStringLiteral("Label_Cod"));
    DBEdit_Cod = new cv::ui::DBEdit(editPage());
    DBEdit_Cod->setObjectName(QStringLiteral("DBEdit_Cod"));
    DBEdit_Cod->setDataField(ClientDataSet_Cadastro, QStringLiteral("Codigo"));
    cl->addWidget(Label_Cod);
    cl->addWidget(DBEdit_Cod);
    cl->addStretch();
    Label_Cod->hide();
    DBEdit_Cod->hide();
    // Runs when the edit loses the focus or Enter is pressed in it, not at each keystroke.
    connect(DBEdit_Cod, &QLineEdit::editingFinished, this, [this] { completaCodigo(DBEdit_Cod); });

    // Runs after construction, so the virtual novoCodigo reaches a derived screen's own version. A
    // dataset without a "Codigo" field is left alone.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (cv::data::Field *f = ClientDataSet_Cadastro->findField(QStringLiteral("Codigo"))) {
            try {
                f->setAsString(novoCodigo());
            } catch (...) {
                // A row without room for the code simply goes without it.
            }
        }
    });
    // Editing means not navigating, hence the negation.
    connect(ClientDataSet_Cadastro, &ClientDataSet::dataSetChanged, this, [this] { HabilitaBotoes(!ClientDataSet_Cadastro->isEditing()); });

    escolheArquivo = [this](bool planilha) {
        // The pointer takes ownership of the dialog, which is destroyed when this returns. An
        // empty text tells the exports that the user cancelled.
        std::unique_ptr<QFileDialog> d(planilha ? dmConexao().SaveDialog_Excel(this) : dmConexao().SaveDialog_HTML(this));
        if (cv::ui::runModal(*d) != QDialog::Accepted || d->selectedFiles().isEmpty())
            return QString();
        return d->selectedFiles().first();
    };
    // Called at the moment of the export, so a screen left open past midnight prints the new date.
    hoje = [] { return QDate::currentDate(); };
    login = [] { return Config().Login; };
    // Comes last, when the panel and the dataset pointer are set. Called from a constructor, the
    // virtual behind it resolves to this class's version, not to a derived one.
    HabilitaBotoes(true);
}

bool TForm_Padrao::Confirma(const QString &Mensagem)
{
    // The namespace is needed: without it the name would find this member again and recurse
    // without end.
    return cv::shell::Confirma(Mensagem);
}

void TForm_Padrao::HabilitaBotoes(bool Navegando)
{
    // Forwards to the virtual that differs only in the case of its first letter, so an override in
    // a derived screen takes part here too.
    habilitaBotoes(Navegando);
}

void TForm_Padrao::habilitaBotoes(bool navegando)
{
    // The base goes first because it sets the toolbar; the test below may then switch the save
    // button back on.
    RegisterScreen::habilitaBotoes(navegando);
    // This pointer and the dataset's are null until the constructor has set them.
    if (Panel_Pesquisa)
        Panel_Pesquisa->setEnabled(navegando);
    // After a deletion the dataset is no longer editing but has a change count of 1, so saving
    // must stay possible. active() is tested before the count is asked for.
    if (navegando && ClientDataSet_Cadastro && ClientDataSet_Cadastro->active() && ClientDataSet_Cadastro->changeCount() > 0)
        button(QStringLiteral("ToolButton_Salvar"))->setEnabled(true);
}

QString TForm_Padrao::novoCodigo()
{
    // bounded excludes its limit, so the range is 0 to 9998. The text is not padded: 42 is
    // proposed as "42" and becomes "0042" once completaCodigo has run on the edit.
    return QString::number(QRandomGenerator::global()->bounded(9999));
}

void TForm_Padrao::completaCodigo(cv::ui::DBEdit *edit)
{
    cv::data::Field *f = edit->field();
    // Outside an edit or insert the field must not be written, so merely passing through the edit
    // changes nothing.
    if (!f || !ClientDataSet_Cadastro->isEditing())
        return;
    const QString typed = edit->value().trimmed();
    try {
        const QString padded = IncrementaComZeros(typed, 0, 4);
        // Writes only a text that differs, so leaving an already padded code does not touch the
        // field.
        if (padded != f->asString())
            f->setAsString(padded);
    } catch (const std::exception &) {
        // Not a number: the text stays as typed.
    }
}

void TForm_Padrao::pesquisaRapida(const QString &texto)
{
    ClientDataSet *ds = ClientDataSet_Cadastro;
    if (!ds->active())
        return;
    // The search follows the current sort: it looks only in the first index field, and a dataset
    // without an index is not searched.
    const QStringList campos = ds->indexFields();
    if (campos.isEmpty() || texto.trimmed().isEmpty())
        return;
    try {
        // The result is ignored, so a text that is not found brings no message while the user is
        // still typing.
        ds->locate(campos.first(), texto.trimmed(), cv::data::LocateOption::CaseInsensitive | cv::data::LocateOption::PartialKey);
    } catch (...) {
        // A sort field that cannot be compared with text finds nothing.
    }
}

GradeExportada TForm_Padrao::grade() const
{
    GradeExportada g;
    g.titulo = windowTitle();
    // An unchecked cast: the grid's model must be a DataSetModel. Putting a proxy model in between
    // would break this.
    auto *model = static_cast<cv::data::DataSetModel *>(grid()->model());
    QList<int> colunas;
    for (int c = 0; c < model->columnCount(); ++c) {
        // Columns without a field are left out of both titles and cells. The list keeps model
        // positions: if column 0 has no field, it holds 1, 2 and so on, and the cells still line
        // up with the titles.
        if (!model->fieldAt(c))
            continue;
        colunas << c;
        g.colunas << GradeExportada::Coluna{model->headerData(c, Qt::Horizontal).toString(), grid()->columnWidth(c)};
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList linha;
        for (int c : colunas)
            linha << model->data(model->index(r, c), Qt::DisplayRole).toString();
        g.linhas << linha;
    }
    return g;
}

void TForm_Padrao::exportaHtml()
{
    if (!ClientDataSet_Cadastro->active())
        return;
    const QString arquivo = escolheArquivo(false);
    if (arquivo.isEmpty())
        return;
    // An empty result means the file was written; only then is it opened.
    if (const QString falha = GravaHtmlDaGrade(arquivo, grade(), hoje(), login()); !falha.isEmpty()) {
        cv::ui::showMessage(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, falha));
        return;
    }
    cv::office::openWithDesktop(arquivo);
}

void TForm_Padrao::exportaPlanilha()
{
    ClientDataSet *ds = ClientDataSet_Cadastro;
    if (!ds->active() || !Confirma(QStringLiteral("Confirma a geração da planilha?")))
        return;
    // Moves to the first record before the chooser appears, so the cursor stays there even if the
    // user cancels.
    ds->first();
    const QString arquivo = escolheArquivo(true);
    if (arquivo.isEmpty())
        return;
    // Unlike the HTML writer, which returns its reason as text, this one throws. Only
    // SpreadsheetError is turned into a message; other exceptions pass on to the caller.
    try {
        GravaPlanilhaDaGrade(arquivo, grade());
    } catch (const cv::office::SpreadsheetError &e) {
        cv::ui::showMessage(e.message());
        return;
    }
    ds->first();
    cv::office::openWithDesktop(arquivo);
}

void InstalaBaseDasTelas()
{
    InstalaTrataErroDeAtualizacao();
    auto &hooks = cv::ui::screenHooks();
    hooks.showWait = [](const QString &m) { MostraProcessa(m, 0); };
    hooks.hideWait = [] { FechaProcessa(); };
    // Both arguments are ignored. A failed capture ends here as a message instead of reaching the
    // code that called the hook.
    hooks.capture = [](QWidget *, const QString &) {
        try {
            CapturaTela();
        } catch (const std::exception &e) {
            cv::ui::showMessage(QString::fromUtf8(e.what()));
        }
    };
    // Registers a factory, not a screen: a new object without a parent is built when the factory
    // is called.
    cv::ui::registerScreen(QStringLiteral("TForm_Padrao"), [] { return new TForm_Padrao; });
}

} // namespace cv::shell
