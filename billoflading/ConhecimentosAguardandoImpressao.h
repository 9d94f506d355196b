#pragma once
// TForm_ConhecimentosAguardandoImpressao, "Impressão de Minutas": the print queue of the session
// branch's paper bills of one pre-printed series. Each waiting bill gets its printed number from
// the operational server (AtualizaNumeroDeCnh, or AtualizaCnhRegimeEspecial for the special
// regime), goes to the bill print dispatcher with the series' layout code, and is marked printed
// (ConfirmaImpressaoDeCnh) only once the dispatcher says it printed: a failed print keeps the bill
// waiting with its number, and the batch stops there. Also reprints a range, shows one control or
// invoice, and lists one user's waiting bills. Opened from the menu row of
// Form_ConhecimentosAguardandoImpressao.

#include "billoflading/FilaDeImpressaoRegras.h"
#include "billoflading/printouts/ImprimeConhecimento.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

class TForm_ConhecimentosAguardandoImpressao : public QWidget {
    Q_OBJECT
public:
    // Null broker: dmConexao's operational broker (or the tests' stand-in).
    explicit TForm_ConhecimentosAguardandoImpressao(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_ConhecimentosAguardandoImpressao() override;

    data::ClientDataSet *ClientDataSet_Formulario;
    data::ClientDataSet *ClientDataSet_Conhecimentos;
    data::ClientDataSet *ClientDataSet_Geral;

    QComboBox *ComboBox_Selecionar, *ComboBox_Usuario;
    QLineEdit *Edit_Serie, *Edit_Formulario, *Edit_ProximoConhecimento, *Edit_Selo, *CurrencyEdit_Fator;
    QLineEdit *Edit_Inicial, *Edit_Final, *Edit_Controle, *Edit_Nota;
    QLabel *Label_ProximoConhecimento, *Label_Selo, *Label_Fator, *Label_Emissao, *Label_Total;
    QDateEdit *DateTimePicker_EmissaoRegimeEspecial;
    QCheckBox *CheckBox_RegimeEspecial, *CheckBox_SomenteMarcado;
    QProgressBar *ProgressBar;
    QFrame *Panel_Faixa, *Panel_Controle, *Panel_Nota;
    QPushButton *BitBtn_Ok, *BitBtn_OkFaixa, *BitBtn_OkControle, *BitBtn_OkNota, *BitBtn_Anterior, *BitBtn_Proximo;
    QPushButton *BitBtn_Imprimir, *BitBtn_Configurar, *BitBtn_ImpressaoDeMinuta, *BitBtn_Ajuda, *BitBtn_Fechar;
    QTableView *DBGrid_Conhecimentos;

    // The dispatcher; tests put a stand-in here.
    std::function<printouts::ResultadoDaImpressaoDoConhecimento(const QString &, const QString &, const QString &, double)> imprime;

    ModoDaFila modo() const;
    void AbreSeries();
    void MudaSerie();
    void CalculaProximoNumero();
    void ComboBox_SelecionarChange();
    // The Ok buttons: false when nothing was listed (message shown).
    bool Selecionar();
    void Imprimir();
    void ImprimeMinuta();
    void Edit_InicialExit();
    void Edit_FinalExit();
    void Edit_ProximoConhecimentoExit();
    void Edit_SeloExit();
    void Edit_ControleExit();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QString campo(const char *nome) const;
    FiltroDaFila filtro() const;
    bool abreLista(const FiltroDaFila &f);
    // One waiting row: numbered, printed, confirmed. False ends the batch (message shown).
    bool imprimeAguardando(const QString &formulario);

    remote::ConnectionBroker *m_operacional;
    bool m_aberta = false;
};

void registraTelaConhecimentosAguardandoImpressao();

} // namespace cv::billoflading
