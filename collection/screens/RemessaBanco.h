#pragma once
// TForm_RemessaBanco, "Transferência de Movimento para Bancos": the boleto accounts through
// DataSetProvider_ContaBancaria and the bearer's open duplicatas through the billing broker's
// generic provider (collection/Consultas.h); the payers' CNPJ/CPF checked, the remittance written
// by TForm_LayoutRemessaBanco and, for a factoring bearer, the package of PacoteDaFactoring
// e-mailed by EnviaArquivosFactoring. Menu row Form_RemessaBanco, whose right the server's
// methods ask again.
#include "collection/screens/PacoteDaFactoring.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::cte { class AcoesDoDacte; }
namespace cv::data { class ClientDataSet; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::collection::screens {

class TForm_RemessaBanco : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RemessaBanco(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                QWidget *parent = nullptr);
    ~TForm_RemessaBanco() override;

    QToolButton *SpeedButton_PortadorAnterior, *SpeedButton_PortadorProximo;
    QLabel *Label_Portador;
    QLineEdit *Edit_EmailFactoring;
    QGroupBox *Panel_Email;
    QGroupBox *RadioGroup_Pesquisa;
    QRadioButton *RadioButton_Fatura, *RadioButton_Emissao, *RadioButton_Manutencao;
    QGroupBox *Panel_Fatura;
    QLineEdit *Edit_FaturaInicial, *Edit_FaturaFinal, *Edit_Empresa, *Edit_Serie;
    QCheckBox *CheckBox_Compacta, *CheckBox_Manter, *CheckBox_ReEnvio;
    QGroupBox *Panel_Periodo;
    QLabel *Label_Periodo;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QCheckBox *CheckBox_EnviaXml, *CheckBox_EnviaPdfFatura, *CheckBox_PdfCte, *CheckBox_EnviaXls, *CheckBox_Separar;
    QTabWidget *PageControl;
    QWidget *TabSheet_Duplicatas, *TabSheet_Erros;
    QTableView *DBGrid_Duplicatas;
    QPlainTextEdit *Memo_Erros, *Memo_Anexos;
    QLabel *Label_Qtde, *Label_Total;
    QLineEdit *Edit_QtdeDuplicatas, *Edit_TotalRemessa;
    QPushButton *BitBtn_Pesquisar, *BitBtn_GerarRemessa, *BitBtn_Fechar;

    data::ClientDataSet *ClientDataSet_Portador;
    data::ClientDataSet *ClientDataSet_Duplicatas;

    void Pesquisar();
    void GerarRemessa();
    void mudaPortador();

    // Tests: what the factoring package uses to make DACTE and invoice PDFs (the screen's own
    // component and ImprimeFatura by default).
    std::function<void(PacoteDaFactoring &)> preparaPacote;
    // The last package's outcome.
    ResultadoDaFactoring ultimoPacote;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mudaPesquisa();
    void mostraEnviaXml(bool marcado);
    QString doPortador(const char *campo) const;
    int modo() const;
    bool confereDocumentos();
    void enviaPacote(const QString &remessa);
    remote::ConnectionBroker *m_faturamento, *m_licenca;
    std::unique_ptr<fiscal::TfdCTe> m_cte;
    std::unique_ptr<cte::AcoesDoDacte> m_dacte;
};

void registraTelaRemessaBanco();

} // namespace cv::collection::screens
