#pragma once
// The base of the export screens: the panel screens (inputs above, "Gerar Arquivo" with the
// progress and the count below, a toolbar with "&Fechar" and "Ajuda") and the toolbar screens
// (the actions on the toolbar, the inputs in "Período a ser Gerado", the progress along the
// bottom), each configured by a declaration. The base owns the window (an MDI child with the
// system menu and minimise only, unless declared), the keys (Ctrl+K capture, Ctrl+P the factor,
// Escape "&Fechar", F1 "Ajuda"), the period defaults, the branch list, the file edits with
// their browse buttons and default names, and the states of a run (ExecucaoDaExportacao);
// closing is refused while a run is in progress. Report screens stand on shell::TelaDeRelatorio.
// Each screen lays its own options and answers `gera`.

#include "exports/frame/ExecucaoDaExportacao.h"
#include "exports/frame/NomesDosArquivos.h"
#include "platform/data/Provider.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::exports::frame {

// A selection of a screen opened anew: its statement and every parameter set, then read.
void abreSelecao(data::ClientDataSet *ds, const QString &sql, const data::Params &params);
inline void abreSelecao(data::ClientDataSet *ds, const char *sql, const data::Params &params) { abreSelecao(ds, QString::fromUtf8(sql), params); }

struct ArquivoDaTela {
    const char *edit = nullptr;    // "Edit_Saidas"
    const char *botao = nullptr;   // "SpeedButtonArqDois"
    QString rotulo;             // "Conhecimentos"
    QString padrao;             // the default as the screens name it ("C:\Carrovelox 3.0\SAIDA.FS")
    bool visivel = true;
    bool somenteLeitura = false;   // the insurers' edit: the browse button only, ".TXT" appended
    bool txtSoSeFaltar = false;    // with it: ".TXT" only after a name that does not end so already
    // The start date's part of the name ("MM", "ddMM") and the name around it; empty: fixed.
    QString padraoDaData, prefixo, extensao;
};

struct DeclaracaoDaExportacao {
    QString nome;               // the menu's name, the object name ("Form_ContabilFortes70")
    QString legenda;
    TipoDeTela tipo = TipoDeTela::BarraDeFerramentas;
    QString textoDoGerar = QStringLiteral("Gerar Arquivos");
    QString rotuloDaQuantidade = QStringLiteral("Processando....");
    bool comFator = true;       // the hidden percentage edit Ctrl+P shows
    bool comFilial = true;
    ListaDeFiliais filiais;
    bool filialSelecionada = true;   // the first entry; false: nothing selected
    QList<ArquivoDaTela> arquivos;
    QStringList paginas;        // a page control "PageControl_Central" with these pages, inputs on the first
    QStringList relatorios;     // the toolbar's report buttons, kept hidden
    bool previewDeTeclas = true;
    bool maximizar = false;     // the maximise button instead of minimise
    QDate hoje;                 // the workstation's date; today when invalid (tests fix it)
};

class TelaDeExportacao : public QWidget {
    Q_OBJECT
public:
    // `operacional`: the broker the selections open on (dmConexao's operational one when null).
    TelaDeExportacao(DeclaracaoDaExportacao declaracao, remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TelaDeExportacao() override;

    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;   // _De/_Ate on panels
    QLabel *Label_Percentual = nullptr;
    QDoubleSpinBox *CurrencyEdit_Fator = nullptr;
    QLineEdit *Edit_QtdeRegistros = nullptr;
    QProgressBar *ProgressBar_Importacao = nullptr;
    QPushButton *Gerar = nullptr;   // dxBarButton_Gerar or Button_Gerar
    QPushButton *dxBarButton_Fechar = nullptr, *dxBarButton_Ajuda = nullptr;
    QTabWidget *PageControl_Central = nullptr;
    QList<QPushButton *> botoesDeRelatorio;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;

    QLineEdit *edit(const char *nome) const;
    QString filial() const;                   // the code the run takes
    QDate inicio() const;
    QDate fim() const;
    // The named statement's period parameters (the last day whole) and the branch.
    QList<data::Param> parametros(const QString &filial, const QString &inicio, const QString &fim) const;
    // A file edit's path placed by the installation's rule; the run stops naming it when refused.
    QString caminho(const char *edit) const;
    // Sets the start from code: the names built from it stay as they are.
    void defineInicio(const QDate &d);

    ExecucaoDaExportacao &execucao() { return m_execucao; }
    const DeclaracaoDaExportacao &declaracao() const { return m_d; }
    remote::ConnectionBroker *operacional() const { return m_operacional; }

    // The branch list from (Filial, Sigla[, code]) rows; read from the server when the screen opens.
    void preencheFiliais(const QList<QStringList> &filiais);
    // The run: the screen's own, through execucao().
    virtual void gera() = 0;
    // The inputs and the run usable again after a written run (a screen's check printout does it).
    void liberaEntradas();

    void Gerar_Click();
    void browse(const char *edit);

protected:
    QVBoxLayout *opcoes() const { return m_opcoes; }      // under the period, for the screen's options
    QGroupBox *grupo() const { return m_grupo; }
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    // A file name built from the start date, or by branch: the edit's folder kept.
    void renomeia(const ArquivoDaTela &a);

private:
    void carregaFiliais();
    void aplicaEstado(ExecucaoDaExportacao::Estado e);
    DeclaracaoDaExportacao m_d;
    remote::ConnectionBroker *m_operacional;
    shell::PainelDePesquisa *m_painel = nullptr;
    QGroupBox *m_grupo = nullptr;
    QVBoxLayout *m_opcoes = nullptr;
    QList<QWidget *> m_entradas;   // what a toolbar run disables
    ExecucaoDaExportacao m_execucao;
    bool m_definindo = false;
};

} // namespace cv::exports::frame
