#pragma once
// TForm_AgrupaCTRC, "Agrupamento de Notas": lists the session branch's bills awaiting grouping of
// a period, series and service (DataSetProvider_AlteraServico), lets the user correct a bill's
// service (AlteraServico) and the "UNI" invoice series (AcertaSerieDaNota), and has the
// operational server group them (AgruparConhecimento). Opened from the menu row Form_AgrupaCTRC.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

class TForm_AgrupaCTRC : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AgrupaCTRC(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateTimePicker_DataInicial = nullptr, *DateTimePicker_DataFinal = nullptr;
    QPushButton *BitBtn_Pesquisa = nullptr, *BitBtn_AcertarSerie = nullptr;
    QLabel *Label_TotalFrete = nullptr, *Label_TotaisDoCtrc = nullptr, *Label_VolumesTotal = nullptr, *Label_PesoTotal = nullptr,
           *Label_ValorDaNotaTotal = nullptr;
    QCheckBox *CheckBox_Notas = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QComboBox *ComboBox_Serie = nullptr, *ComboBox_Servico = nullptr;
    QTableView *cxGrid_Ctrc = nullptr, *cxGrid_Notas = nullptr;
    QPlainTextEdit *Memo_ErrosDeSerie = nullptr;
    QToolButton *ToolButton_Gerar = nullptr, *ToolButton_Anterior = nullptr, *ToolButton_Proximo = nullptr,
                *ToolButton_Ajuda = nullptr, *ToolButton_Fechar = nullptr;
    data::ClientDataSet *ClientDataSet_Conhecimento = nullptr, *ClientDataSet_NotaFiscal = nullptr,
                        *ClientDataSet_Geral = nullptr, *ClientDataSet_TotalDoFrete = nullptr;

    void pesquisar();
    void gerarConhecimento();
    void acertarSeries();
    void mostraNotas();
    // The check of a posted change of service; queued after the post.
    void servicoAlterado();

private:
    void fechaListas();
    void totalDoFrete();
    QString servico() const;
    remote::ConnectionBroker *m_operacional;
    int m_linhaAlterada = 0;
};

} // namespace cv::billoflading
