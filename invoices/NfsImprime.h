#pragma once
// TForm_NotaFiscalServicoImpressao, "Impressão de Nota Fiscal de Serviços": lists the session
// branch's service invoices of a form series waiting for print (or a range of printed ones),
// numbers each waiting one on the operational server (NumeraNotaFiscalServico), prints it on the
// series' form (ImprimirNotaFiscalServico) and marks it printed once the job was handed over
// (MarcaNotaServicoImpressa). Opened from the menu row of Form_NotaFiscalServicoImpressao.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::invoices {

class TForm_NotaFiscalServicoImpressao : public QWidget {
    Q_OBJECT
public:
    // Null broker: dmConexao's operational broker (or the tests' stand-in).
    explicit TForm_NotaFiscalServicoImpressao(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Formulario;
    data::ClientDataSet *ClientDataSet_NotasFiscais;
    data::ClientDataSet *ClientDataSet_Geral;

    QComboBox *ComboBox_Selecionar;
    QLineEdit *Edit_Serie, *Edit_Formulario, *Edit_NotaFiscal, *Edit_Inicial, *Edit_Final;
    QLabel *Label_Total;
    QFrame *Panel_Faixa, *Panel_ProximoNumero;
    QCheckBox *CheckBox_SomenteMarcada;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Ok, *BitBtn_Anterior, *BitBtn_Proximo;
    QPushButton *BitBtn_Imprimir, *BitBtn_Configurar, *BitBtn_Ajuda, *BitBtn_Fechar;
    QTableView *DBGrid_NotasFiscais;

    void AbreFormularios();
    void ComboBox_SelecionarChange();
    // "Pesquisar" / "Ok": false when nothing was found (message shown).
    bool Pesquisar();
    void Imprimir();
    void Edit_NotaFiscalExit();
    void Edit_InicialExit();
    void Edit_FinalExit();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void mostraSerie();
    QString campoDaNota(const char *nome) const;

    remote::ConnectionBroker *m_operacional;
    bool m_aberta = false;
};

void registraTelaNotaFiscalServicoImpressao();

} // namespace cv::invoices
