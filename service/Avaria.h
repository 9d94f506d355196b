#pragma once
// Damage and indemnity control ("Controle de Avarias e Indenizações"): the damage view
// DataSetProvider_Avaria on the operational server (its three modes and the bill look-up
// DataSetProvider_ConsultaCTe), the branch's "AVARIA" posting rule, GerarPagamentoDeAvaria and
// DeletarCadastroDeAvaria; "Imprimir" prints the receipt (ImprimeReciboAvaria). Menu row
// Form_Avaria. It handles no keys of its own.

#include "platform/print/PageModel.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBMemo; }

namespace cv::service {

class TForm_Avaria : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Avaria(cv::remote::ConnectionBroker *operacional = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                          QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Avaria, *ClientDataSet_CTe, *ClientDataSet_LancamentoAutomatico;
    QComboBox *ComboBox_FilialCTe, *ComboBox_FilialPesquisa;
    QLineEdit *Edit_CTe, *Edit_Processo;
    QWidget *Panel_PesquisaCTe;
    QPushButton *Button_PesquisarCTe, *Button_PesquisarAvaria, *Button_Incluir;
    QRadioButton *RadioButton_Remetente, *RadioButton_Destinatario;
    QLabel *Label_Indenizado;
    QLineEdit *Edit_NotaFiscal, *Edit_Volumes, *Edit_Valor, *Edit_Descricao, *Edit_ValorTotal;
    cv::ui::DBMemo *DBMemo_Observacao;
    QTableView *DBGrid_Abertas, *DBGrid_NotasDoCTe, *DBGrid_Avarias, *DBGrid_Configuracao;
    QTabWidget *PageControl;
    QToolButton *ToolButton_Novo, *ToolButton_Confirmar, *ToolButton_Cancelar, *ToolButton_Deletar, *ToolButton_Imprimir;

    void AbreAvarias(const QString &modo);   // "Pesquisa", "SomenteAbrir", "Abertas"
    void Novo();
    void PesquisarCTe();
    void Incluir();                           // "Incluir": the typed line joins the process
    void Confirmar();
    void Indenizar(bool remetente);
    void PesquisarAvaria();
    void Imprimir();
    void Deletar();

    // The receipt's preview; replaceable for tests.
    std::function<void(const QString &filial, const QString &lancamento)> imprimeRecibo;

private:
    void somenteLeitura();
    void mostraTotal();
    QString filialDe(const QComboBox *c) const;
    cv::remote::ConnectionBroker *m_operacional, *m_licenca;
};

} // namespace cv::service
