#pragma once
// TForm_GerenciadorXMLePDF, the sender of CT-e XML and PDF to their parties: the authorised and
// cancelled CT-e found by a party's name or CNPJ in a period, or by a CT-e, shipper invoice,
// control or receivable number, with the parties' CT-e addresses (generic provider, statements
// in cte/ConsultasDosGerenciadores.h). Each marked CT-e goes in one message to its parties with
// its XML files and DACTE PDF, sent by the server (EnviaXMLePDFDoCTe, the sender account never
// leaves it), which writes the bill's history line. Opened from its menu row (Form_GerenciadorXMLePDF).

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; class DataSetModel; struct Param; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class AcoesDoDacte;

enum class TipoDoGerenciador { RazaoSocial, CTe, NFe, Controle, CnpjCpf, Fatura };

// The search of a kind, its typed text and period. "Razão Social" and "Cnpj/Cpf" hold to the
// period (an empty text: the period alone); the number kinds take the typed number padded with
// zeros (CT-e, NF-e and receivable 8, control 12) and no period. `valida` is false for a number
// kind whose text is not a whole number.
struct PesquisaDoGerenciador {
    QString sql;
    QList<data::Param> params;
    bool valida = true;
};
PesquisaDoGerenciador pesquisaDoGerenciador(TipoDoGerenciador tipo, const QString &texto, const QDate &inicio, const QDate &fim);

class TForm_GerenciadorXMLePDF : public QWidget {
    Q_OBJECT
public:
    explicit TForm_GerenciadorXMLePDF(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_GerenciadorXMLePDF() override;

    TipoDoGerenciador tipo() const;
    void Pesquisar();
    void selecionaTudo(bool marca);
    void intervaloRapido(int dias);
    void EnviarEmail();
    QDate dataDoServidor() const { return m_dataDoServidor; }

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<AcoesDoDacte> m_dacte;
    data::ClientDataSet *ClientDataSet_CTe = nullptr;
    data::DataSetModel *modeloDaGrade = nullptr;
    QAction *Action_Anterior = nullptr, *Action_Proximo = nullptr, *Action_EnviarEmail = nullptr, *Action_SelecionarTudo = nullptr,
            *Action_TirarSelecao = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QRadioButton *RadioButton_RazaoSocial = nullptr, *RadioButton_CTe = nullptr, *RadioButton_NFe = nullptr,
                 *RadioButton_Controle = nullptr, *RadioButton_CnpjCpf = nullptr, *RadioButton_Fatura = nullptr;
    QList<QRadioButton *> intervalos;   // "10 dias atrás" ... "120 dias atrás"
    QLineEdit *Edit_Dados = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QPushButton *Button_Enviar = nullptr;
    QTableView *DBGrid_CTe = nullptr;
    QTabWidget *PageControl = nullptr;
    QPlainTextEdit *Memo_Xml = nullptr, *Memo_Anexos = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void linhaMudou();
    // The row's files written into the installation's "XML_CTe" folder and its DACTE PDF; false
    // (with the reason) when one could not be made.
    bool arquivosDaLinha(QStringList &arquivos, QString &erro);

    remote::ConnectionBroker *m_operacional;
    QDate m_dataDoServidor;
};

void registraTelaGerenciadorXMLePDF();

} // namespace cv::cte
