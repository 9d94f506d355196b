#pragma once
// TForm_Padrao: the base of the simple register screens (the cheque registers derive from
// it). Query page with grid and quick search, register page for the derived screen's
// fields, the navigator toolbar and keys, and the grid's export to HTML and to a
// spreadsheet. Its dataset ClientDataSet_Cadastro starts as "Select * From"; each derived
// screen completes the text and sets its provider and connection.
//
// Unlike the other registers, a delete here reaches the server with the next
// "&Confirmar F6", and its questions go through TForm_PadraoMessage.

#include "platform/ui/RegisterScreen.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::ui {
class DBEdit;
}

namespace cv::shell {

// What the grid shows, as the exports write it.
struct GradeExportada {
    QString titulo;
    struct Coluna {
        QString titulo;
        int largura = 0;   // pixels
    };
    QList<Coluna> colunas;
    QList<QStringList> linhas;   // displayed texts
};

// The HTML page of the export, line by line (without line ends).
QStringList HtmlDaGrade(const GradeExportada &grade, const QDate &hoje, const QString &login);
// Writes the page through text::writeTextFile (Windows-1252, CR LF, whole or not at all);
// empty when written, else why not.
QString GravaHtmlDaGrade(const QString &arquivo, const GradeExportada &grade, const QDate &hoje, const QString &login);
// Writes the spreadsheet: title in row 1, column titles in row 3, one row per record from
// row 4. Throws cv::office::SpreadsheetError.
void GravaPlanilhaDaGrade(const QString &arquivo, const GradeExportada &grade);

class TForm_Padrao : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Padrao(QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Cadastro = nullptr;
    QWidget *Panel_Pesquisa = nullptr;
    QLineEdit *Edit_Pesquisa = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QLabel *Label_Cod = nullptr;
    cv::ui::DBEdit *DBEdit_Cod = nullptr;

    static bool Confirma(const QString &Mensagem);
    void HabilitaBotoes(bool Navegando);
    // The search panel follows the toolbar; a pending deletion keeps "&Confirmar F6" enabled
    // so it can be sent with the mouse too.
    void habilitaBotoes(bool navegando) override;

    // The grid as it stands, title from the screen's caption.
    GradeExportada grade() const;
    void exportaHtml();
    void exportaPlanilha();

    // Replaceable steps: the file chooser (dmConexao's save dialogs by default; empty when
    // cancelled), today's date for the
    // HTML footer (the server's, once the connection is up) and the user's login.
    std::function<QString(bool planilha)> escolheArquivo;
    std::function<QDate()> hoje;
    std::function<QString()> login;

    // Leaving a code edit: the trimmed text with at least four digits.
    void completaCodigo(cv::ui::DBEdit *edit);

protected:
    // The code a new row proposes in its "Codigo" field.
    virtual QString novoCodigo();

private:
    void pesquisaRapida(const QString &texto);
};

// At start: the reconcile dialog as every dataset's default, the wait window and the screen
// capture for the screen kit, and the base screens in the screen registry.
void InstalaBaseDasTelas();

} // namespace cv::shell
