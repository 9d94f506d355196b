#pragma once
// The bases of the CT-e XML screens: `TelaDosXml` (window, tool bar, marking of every row, the
// grid of CT-e, the XML memo, the DACTE actions' component and the keys), configured by the two
// managers (`TelaDeGerenciaDosXml`: F9/F10, the quick ranges, the server's date) and by the
// accountant's and the takers' senders (`TelaDeEnvioDosXml`: the search line, the send options,
// the branches, the files written, zipped and handed to the server).

#include "platform/data/DataSetModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QBoxLayout;
class QButtonGroup;
class QLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolBar;
class QVBoxLayout;

namespace cv::data { class ClientDataSet; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::ui { class MaskEdit; }

namespace cv::cte {

class AcoesDoDacte;
enum class TelaDoDacte;

namespace tela {

// Writes an XML text with the line end its files have always had; false when it could not.
bool gravaXml(const QString &arquivo, const QString &texto);
// Marks ("SIM") or unmarks ("NAO") every row, the current one kept; "Não há Registro
// Selecionado..." when there is none. `comEspera` shows the wait window while it marks; `fica`
// (when given) leaves a row as it is when marking.
void marcaTodas(data::ClientDataSet &ds, bool marca, bool comEspera, const std::function<bool()> &fica = {});
// The current row's XML, formatted, in the memo.
void mostraXml(QPlainTextEdit *memo, data::ClientDataSet *ds, const char *campo);
// A radio button of `grupo` named `nome`, added to `linha`.
QRadioButton *radioDoGrupo(QWidget *pai, QLayout *linha, QButtonGroup *grupo, const char *nome, const QString &texto);

} // namespace tela

class TelaDosXml : public QWidget {
public:
    ~TelaDosXml() override;

    // Marks or unmarks every row of the screen's list (see `configuraSelecao`).
    void selecionaTudo(bool marca);

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<AcoesDoDacte> m_dacte;
    data::ClientDataSet *ClientDataSet_CTe = nullptr;
    QAction *Action_SelecionarTudo = nullptr, *Action_TirarSelecao = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QTableView *DBGrid_CTe = nullptr;
    QTabWidget *PageControl = nullptr;
    QPlainTextEdit *Memo_Xml = nullptr;

protected:
    // The window (name, title, size, freed on close), its CT-e component, "ClientDataSet_CTe" and
    // the tool bar `nomeDaBarra` on top of the column layout.
    TelaDosXml(remote::ConnectionBroker *operacional, QWidget *parent, const char *nome, const QString &titulo, int largura,
               int altura, const char *nomeDaBarra);

    // The list "Selecionar Tudo"/"Tirar Seleção" mark, whether a wait window shows, and which rows stay.
    void configuraSelecao(data::ClientDataSet *ds, bool comEspera, std::function<bool()> fica = {});
    // "Selecionar Tudo" (its caption given: one screen has always spelled it its own way) and "Tirar Seleção".
    void acoesDeSelecao(const QString &textoDeSelecionar);
    // "Ajuda" and "&Fechar", last on the bar.
    void acoesDoFim();
    // "PageControl" with "XML CT-e" (Memo_Xml) and "Anexos" (`anexos`), the XML shown.
    void abasDoXmlEAnexos(QPlainTextEdit *&anexos);
    // The DACTE actions set up for the screen, once its controls are made.
    void preparaAcoesDoDacte(TelaDoDacte qual);

    void keyPressEvent(QKeyEvent *e) override;

    remote::ConnectionBroker *m_operacional;
    QVBoxLayout *m_raiz = nullptr;
    QToolBar *m_barra = nullptr;

private:
    data::ClientDataSet *m_selecao = nullptr;
    bool m_esperaNaSelecao = false;
    std::function<bool()> m_ficaNaSelecao;
};

// The two managers: F9/F10 through the list, the quick ranges back from the server's date, the
// grid whose mark column a click toggles and whose row shows its XML.
class TelaDeGerenciaDosXml : public TelaDosXml {
public:
    ~TelaDeGerenciaDosXml() override;

    void intervaloRapido(int dias);
    QDate dataDoServidor() const { return m_dataDoServidor; }

    data::DataSetModel *modeloDaGrade = nullptr;
    QAction *Action_Anterior = nullptr, *Action_Proximo = nullptr;
    QLabel *Label_Opcoes = nullptr;
    QList<QRadioButton *> intervalos;   // "10 dias atrás" ... "120 dias atrás"
    QPushButton *Button_Enviar = nullptr;
    // The invoice senders' options: boletos (enabled once collection's boleto print is
    // registered) or the invoice only, the CT-e's XML and PDF, an extra address in lower case.
    QRadioButton *RadioButton_FaturaEBoletos = nullptr, *RadioButton_ApenasFatura = nullptr;
    QCheckBox *CheckBox_EnviarXml = nullptr, *CheckBox_EnviarPdf = nullptr;

protected:
    using TelaDosXml::TelaDosXml;

    // Whether the session's branch has the sender account of kind `tipo` (never its password);
    // without one, how to make it is said and the screen opens all the same.
    bool leContaDeEnvio(const QString &tipo);
    // The invoice senders' options into `coluna`; answers the extra address's field (`nomeDoExtra`).
    QLineEdit *opcoesDoEnvioDaFatura(QBoxLayout *coluna, const char *nomeDoExtra, const QString &rotuloDoExtra);
    // Entering `campo` while `cnpj` is chosen starts a new CNPJ, whatever the field held.
    void reiniciaCnpjAoEntrar(ui::MaskEdit *campo, QRadioButton *cnpj);
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // "F9 " and "F10 ", first on the bar.
    void acoesDeNavegacao();
    // "Opções" and the quick ranges into `linha`; a range chosen focuses `dados`.
    void linhaDosIntervalos(QBoxLayout *linha, QWidget *dados);
    // The grid "DBGrid_CTe" over ClientDataSet_CTe.
    void gradeDosCTe(const QList<data::DataSetModel::Column> &colunas);
    // The server's date (the workstation's when it gives none): the period ends there and starts ten days before.
    void leDataDoServidor();

    void keyPressEvent(QKeyEvent *e) override;

    QDate m_dataDoServidor;

private:
    QWidget *m_dados = nullptr;
    ui::MaskEdit *m_campoCnpj = nullptr;
    QRadioButton *m_radioCnpj = nullptr;
};

// The accountant's and the takers' senders: the search line and the send options they share.
class TelaDeEnvioDosXml : public TelaDosXml {
public:
    virtual void Pesquisar() = 0;

    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    QAction *Action_Dacte = nullptr, *Action_GerarPdf = nullptr;
    QComboBox *ComboBox_TipoDePesquisa = nullptr, *ComboBox_Enviado = nullptr, *ComboBox_Filial = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QCheckBox *CheckBox_Compactar = nullptr, *CheckBox_ManterCopia = nullptr, *CheckBox_EnviaPdf = nullptr;
    QPlainTextEdit *Memo_Anexos = nullptr;

protected:
    using TelaDosXml::TelaDosXml;

    // "DACTE" and "Gerar PDF" over the current CT-e.
    void acoesDoDacte();
    // The kinds of search, the period, the screen's `numero` field (or none), "CT-e Enviado",
    // "Filial" and "Pesquisar", the kit's panel holding the period, branches and button.
    void linhaDaPesquisa(const QStringList &tipos, QWidget *numero);
    // The kind of search shows its period or `numero` (when the screen has one) and searches
    // today's at once; so does a change of "CT-e Enviado"; "Pesquisar" searches.
    void ligaTiposDePesquisa(QWidget *numero);
    // Compress, keep a copy in the installation's `pasta`, send the PDF.
    void opcoesDoEnvio(const QString &pasta);
    // "Filial-Sigla" of every branch but "FR", whatever the user's rights, the first chosen.
    void carregaFiliais();
    // The first kind of search over today's date, the period hidden.
    void iniciaPesquisa();
    // "SIM", "NAO" or "%" for "Sim", "Não", "Todos".
    QString enviadosEscolhidos() const;
    // The current CT-e's DACTE PDF (moved into `pastaDoPdf` when given); empty, the failure shown, when it was not made.
    QString pdfDaLinha(const QString &pastaDoPdf = {});
    // The files (zipped into `zip` when asked) handed to the server's `metodo` after `argumentos`;
    // the zip and, without "keep a copy", the files removed once it went. False, the message
    // shown and the wait window closed, when it did not go; else the wait window stays for the caller.
    bool enviaArquivos(const QString &metodo, const QVariantList &argumentos, const QStringList &anexos, const QString &zip);

    shell::PainelDePesquisa *m_pesquisa = nullptr;
};

} // namespace cv::cte
