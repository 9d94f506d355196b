#pragma once
// Per-invoice volume labels: the label forms of four installations (page reports over one
// invoice row of one bill, read through the generic provider of the operational server), the
// entry's label button and the screen "Impressão de Etiquetas" (TForm_Etiquetas), opened from
// its menu row (Form_Etiquetas). The screen only reads; no right beyond its menu row.

#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::print { class Report; class RowSource; }
namespace cv::shell { struct TConfig; }

namespace cv::invoices {

enum class FormaDeEtiqueta { Nenhuma, Lonverde, Nobrisca, Felquiro, Znq };
FormaDeEtiqueta FormaDeEtiquetaDa(const shell::TConfig &c);

// The running number a label prints: its first five digits, zero-padded ("00001").
QString NumeroDaEtiqueta(int numero);

// The page models of one label over the form's one-row data.
std::unique_ptr<print::Report> RelatorioEtiquetaZnq(print::RowSource &linha, int numero);
std::unique_ptr<print::Report> RelatorioEtiquetaFelquiro(print::RowSource &linha, int numero);
// LONVERDE and NOBRISCA: one drawing printed `copias` times.
std::unique_ptr<print::Report> RelatorioEtiquetaPorCopias(print::RowSource &linha, int copias);

// The two copy-printing forms.
void ImprimeEtiquetasLonverde(const QString &FilialLancamento, const QString &Controle, const QString &NotaFiscal, int Copias);
void ImprimeEtiquetasNobrisca(const QString &FilialLancamento, const QString &Controle, const QString &NotaFiscal, int Copias);
// ZNQ or FELQUIRO: labels 1 to `quantas`, each a print job of its own; 0 or less prints nothing.
void ImprimeEtiquetasNumeradas(FormaDeEtiqueta forma, const QString &FilialLancamento, const QString &Controle,
                               const QString &NotaFiscal, int quantas);

// The invoice entry's "   Etiquetas" button (ZNQ). `dadosPorSalvar`: the entry's "&Confirmar F6"
// is enabled. Asks the number of labels (default `volumes`, the current invoice row's) and
// prints that number plus one for the entry's bill and the row's invoice.
void ImprimeEtiquetasDaEntrada(bool dadosPorSalvar, const QString &FilialLancamento, const QString &Controle,
                               const QString &NotaFiscal, int volumes, QWidget *parent = nullptr);

class TForm_Etiquetas : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Etiquetas(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Ctrc;
    QTableView *DBGrid_Ctrc;
    QComboBox *ComboBox_Tipo;
    QWidget *Panel_Conhecimento;
    QLineEdit *Edit_ConhecimentoInicio;
    QLineEdit *Edit_ConhecimentoFim;
    QPushButton *Button_PesquisaConhecimento;
    QWidget *Panel_Periodo;
    QDateEdit *DateEdit_Inicio;
    QDateEdit *DateEdit_Fim;
    QPushButton *Button_PesquisaPeriodo;
    QWidget *Panel_Documento;
    QLineEdit *Edit_Documento;
    QPushButton *Button_PesquisaDocumento;
    QToolButton *dxBarButton_Etiquetas;
    QToolButton *dxBarButton_Configuracao;
    QComboBox *dxBarCombo_Imp;
    QToolButton *dxBarButton_Ajuda;
    QToolButton *dxBarButton_Fechar;

    void EscolheTipo(int tipo);
    // Runs the chosen kind's search; false when it failed or found nothing (message shown).
    bool Pesquisa();
    void ImprimeEtiquetas();

private:
    void saiDoNumero(QLineEdit *edit, int largura, QWidget *proximo, QLineEdit *copia);
    bool m_impressaoEscolhida = false;
};

void registraTelaDeEtiquetas();

} // namespace cv::invoices
