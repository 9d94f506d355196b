#pragma once
// TForm_GerenciaXML, the manager of a receivable's (fatura's) documents: the bills of lading
// billed by receivables issued in a period, found by the client's (sacado's) name or CNPJ/CPF
// or by the period alone and filtered by whether the receivable was e-mailed (generic provider,
// statements in cte/ConsultasDosGerenciadores.h). The sending of the invoice and boleto PDFs
// waits for them: its button stays disabled. Sender settings of kind "ENVIO DE XML E PDF DO
// CT-E" read through ContaDeEmailDeEnvio (never the password). Opened from its menu row
// (Form_GerenciaXML).

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; class DataSetModel; struct Param; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::cte {

class AcoesDoDacte;

enum class TipoDaGerencia { Sacado, DataDeEmissao, CnpjCpf };

// The search of a kind, its text (the client's name, or its CNPJ/CPF as the field shows it),
// the period of the receivables' issue and the "Enviadas" choice ("NAO", "SIM", "TODOS").
struct PesquisaDaGerencia {
    QString sql;
    QList<data::Param> params;
};
PesquisaDaGerencia pesquisaDaGerencia(TipoDaGerencia tipo, const QString &texto, const QDate &inicio, const QDate &fim,
                                      const QString &enviadas);

class TForm_GerenciaXML : public QWidget {
    Q_OBJECT
public:
    explicit TForm_GerenciaXML(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_GerenciaXML() override;

    TipoDaGerencia tipo() const;
    void escolheTipo(TipoDaGerencia tipo);
    void intervaloRapido(int dias);
    void Pesquisar();
    void selecionaTudo(bool marca);
    // The kind of send the options choose: "B" the invoice and its boletos, "F" the invoice only.
    QString tipoDeEnvio() const;
    void IniciarEnvio();
    QDate dataDoServidor() const { return m_dataDoServidor; }
    bool temRemetente() const { return m_temRemetente; }

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<AcoesDoDacte> m_dacte;
    data::ClientDataSet *ClientDataSet_CTe = nullptr;
    data::DataSetModel *modeloDaGrade = nullptr;
    QAction *Action_Anterior = nullptr, *Action_Proximo = nullptr, *Action_IniciarEnvio = nullptr, *Action_SelecionarTudo = nullptr,
            *Action_TirarSelecao = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QRadioButton *RadioButton_Sacado = nullptr, *RadioButton_DataDeEmissao = nullptr, *RadioButton_CnpjCpf = nullptr;
    QLabel *Label_Opcoes = nullptr;
    QList<QRadioButton *> intervalos;   // "10 dias atrás" ... "120 dias atrás"
    ui::MaskEdit *MaskEdit_Dados = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QComboBox *ComboBox_Enviadas = nullptr;
    QPushButton *Button_Enviar = nullptr;
    QTableView *DBGrid_CTe = nullptr;
    QPlainTextEdit *Memo_Xml = nullptr, *Memo_Arquivos = nullptr, *Memo_Erros = nullptr;
    QRadioButton *RadioButton_FaturaEBoletos = nullptr, *RadioButton_ApenasFatura = nullptr;
    QCheckBox *CheckBox_EnviarXml = nullptr, *CheckBox_EnviarPdf = nullptr;
    QLineEdit *Edit_EmailExtra = nullptr;
    QTabWidget *PageControl = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_operacional;
    QDate m_dataDoServidor;
    bool m_temRemetente = false;
    QString m_tipoDeEnvio;
};

void registraTelaGerenciaXML();

} // namespace cv::cte
