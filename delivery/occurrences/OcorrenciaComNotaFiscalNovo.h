#pragma once
// TForm_OcorrenciaComNotaFiscalNovo ("Ocorrencia com Nota Fiscal Entrega e Coleta"): posts an
// occurrence on a bill found by one of its invoices or by its number, tied to the bill's latest
// delivery list of the session's branch, with free history lines
// (DataSetProvider_CnhOcoNova), and on a pickup order (DataSetProvider_ColOco), which takes the
// pickup off every list. Reads ConsultaNota, ConsultaCnh, ConsultaRE, ConsultaOcorrencia and
// ConsultaREColeta of the operational server, prints the bulletin through ImprimeOcorrencia.
// Opened by the menu row Form_OcorrenciaComNotaFiscalNovo; the server checks that row's right.

#include <QDate>
#include <QWidget>

#include <QList>

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;

namespace cv::data { class ClientDataSet; struct Param; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_OcorrenciaComNotaFiscalNovo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_OcorrenciaComNotaFiscalNovo(remote::ConnectionBroker *operacional = nullptr,
                                               remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_OcorrenciaComNotaFiscalNovo() override;

    data::ClientDataSet *ClientDataSet_Nota = nullptr;
    data::ClientDataSet *ClientDataSet_Cnh = nullptr;
    data::ClientDataSet *ClientDataSet_ConsultaRE = nullptr;
    data::ClientDataSet *ClientDataSet_Ocorrencia = nullptr;
    data::ClientDataSet *ClientDataSet_CnhOcoNova = nullptr;
    data::ClientDataSet *ClientDataSet_Coleta = nullptr;
    data::ClientDataSet *ClientDataSet_ConsultaREColeta = nullptr;
    data::ClientDataSet *ClientDataSet_ColOco = nullptr;

    QTabWidget *PageControl = nullptr;
    // page "Conhecimento/Nota Fiscal"
    QComboBox *ComboBox_Modo = nullptr;
    QLineEdit *Edit_NotaFiscal = nullptr;
    QLineEdit *Edit_FilialOrigem = nullptr;
    QLineEdit *Edit_SerieConhecimento = nullptr;
    QLineEdit *Edit_Conhecimento = nullptr;
    QLabel *Label_Data = nullptr;
    QDateEdit *DateTimePicker_Data = nullptr;
    QPushButton *BitBtn_LancarOcorrencia = nullptr;
    QTableView *DBGrid_Ocorrencia = nullptr;
    QTableView *DBGrid_NotaFiscal = nullptr;
    QCheckBox *CheckBox_TodasNfs = nullptr;
    QLabel *Label_FilialRE = nullptr;
    QLabel *Label_SerieRE = nullptr;
    QLabel *Label_RelacaoDeEntrega = nullptr;
    QLabel *Label_SituacaoRE = nullptr;
    QTableView *DBGrid_Historico = nullptr;
    // page "Coletas"
    QLineEdit *Edit_FilialColeta = nullptr;
    QLineEdit *Edit_SerieColeta = nullptr;
    QLineEdit *Edit_Coleta = nullptr;
    QPushButton *BitBtn_PesquisarColeta = nullptr;
    QDateEdit *DateTimePicker_DataColeta = nullptr;
    QPushButton *BitBtn_LancarOcorrenciaColeta = nullptr;
    QTableView *DBGrid_OcorrenciaColeta = nullptr;
    QGroupBox *GroupBox_DadosDaColeta = nullptr;
    QGroupBox *GroupBox_DadosDaRE = nullptr;
    QGroupBox *GroupBox_Historico = nullptr;
    QTableView *DBGrid_HistoricoColeta = nullptr;
    // tool bar
    QToolButton *ToolButton_Fechar = nullptr;
    QToolButton *ToolButton_Anterior = nullptr;
    QToolButton *ToolButton_Proximo = nullptr;
    QToolButton *ToolButton_Novo = nullptr;
    QToolButton *ToolButton_Deletar = nullptr;
    QToolButton *ToolButton_Confirmar = nullptr;
    QToolButton *ToolButton_Cancelar = nullptr;
    QToolButton *ToolButton_Imprimir = nullptr;
    QToolButton *ToolButton_Ajuda = nullptr;
    QToolButton *ToolButton_Configurar = nullptr;
    QTimer *Timer_Pisca = nullptr;

    // The bill chooser of an invoice several bills carry (mode "BO"); tests choose.
    std::function<void(QString &numero, QString &filialLancamento)> pesquisaConhecimentoPelaNota;
    // The bulletin of one occurrence; tests record its key.
    std::function<void(const QString &filial, const QString &lancamento)> imprimeOcorrencia;

    void MudaDePagina(int pagina);
    void MudaDeModo();
    // Leaving the invoice edit, the bill number edit and the pickup number edit with text.
    void SaiDaNotaFiscal();
    void SaiDoConhecimento();
    bool SaiDaColeta();
    void PesquisarColeta();
    void LancarOcorrencia();
    void LancarOcorrenciaColeta();
    // The insert set of the current page: a new history line, the current line deleted, the
    // occurrence with its lines sent, or dropped.
    void NovaLinha();
    void DeletaLinha();
    void Confirmar();
    void Cancelar();
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void carregaCodigos(const QString &serie);
    void aplicaFiltroDosCodigos();
    void fechaPesquisa();
    void liberaLancamento(bool sim);
    bool abreListasDoConhecimento(const QString &filialLancamento, const QString &controle, bool daFilial, const char *textoAguardando);
    void mostraLista();
    void recarregaSerieDoCliente();
    bool confirmaConjunto(data::ClientDataSet *ds);
    data::ClientDataSet *conjuntoDaPagina() const;
    data::ClientDataSet *historicoDaPagina() const;
    QString campo(data::ClientDataSet *ds, const char *nome) const;
    bool consultaNota(const QList<QVariant> &argumentos);
    bool leGeral(data::ClientDataSet &ds, const char *sql, const QList<data::Param> &params);
    bool acrescentaOcorrencia(data::ClientDataSet *oco, const QString &filialLancamento, const QString &controle, QDate dia,
                              const QList<std::pair<const char *, QString>> &outros);

    remote::ConnectionBroker *m_operacional;
    remote::ConnectionBroker *m_licenca;
    QString m_serieCarregada;
    bool m_serieLida = false;
    bool m_postado = false;
    QString m_filialRE, m_serieRE, m_relacaoRE, m_situacaoRE;
    QString m_recusa;
};

} // namespace cv::delivery
