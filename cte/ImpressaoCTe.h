#pragma once
// TForm_ImpressaoCTe, "Impressão de CT-e (Conhecimento de Transporte Eletrônico)": the authorised
// CT-e of the session's branch (or the printed ones of another branch) found by one of four
// searches on the generic provider; the DACTE of every marked row printed with the copies asked,
// each marked printed on the server only after its print went; preview, PDF and e-mail of the
// current row. MASTER's XML tools go through server methods that demand the proof of
// authorisation. Opened from the menu row Form_ImpressaoCTe.

#include "platform/data/ClientDataSet.h"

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
class QTableView;
class QToolBar;

namespace cv::data { class DataSetModel; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::shell { class PainelDePesquisa; }

namespace cv::cte {

class AcoesDoDacte;

// What the search panel holds; the statement and its parameters follow from it alone.
struct FiltroDaImpressao {
    enum Tipo { AguardandoImpressao, CadastradosHoje, PorPeriodo, PorCTe };
    Tipo tipo = AguardandoImpressao;
    bool outraFilial = false, viaContabil = false, ordemPorNumero = false;
    QString filial;   // the session's, or the chosen branch entry's first two characters
    QDate hoje, inicio, fim;
    QString conhecimento;
};
struct PesquisaDaImpressao {
    QString sql;
    QList<data::Param> params;
};
PesquisaDaImpressao pesquisaDaImpressao(const FiltroDaImpressao &f);

class TForm_ImpressaoCTe : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpressaoCTe(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_ImpressaoCTe() override;

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<AcoesDoDacte> m_dacte;
    data::ClientDataSet *ClientDataSet_CTe = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    data::DataSetModel *modeloDaGrade = nullptr;

    QToolBar *ToolBar_Impressao = nullptr;
    QAction *Action_Imprimir = nullptr, *Action_Dacte = nullptr, *Action_Configuracao = nullptr, *Action_SelecionarTudo = nullptr,
            *Action_TirarSelecao = nullptr, *Action_GerarPdf = nullptr, *Action_Email = nullptr, *Action_Ajuda = nullptr,
            *Action_Fechar = nullptr, *Action_ImportarXml = nullptr, *Action_AlterarXml = nullptr, *Action_MostraXml = nullptr;
    QTableView *DBGrid_CTe = nullptr;
    QPlainTextEdit *DBMemo_XmlCTe = nullptr;   // "XML CT-e"
    QPlainTextEdit *mFmtOutput = nullptr;      // the formatted XMLFisco, hidden
    QComboBox *ComboBox_TipoDePesquisa = nullptr, *ComboBox_Filial = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QLineEdit *Edit_CTe = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QCheckBox *CheckBox_OutraFilial = nullptr, *CheckBox_ViaContabil = nullptr;
    QRadioButton *RadioButton_Digitacao = nullptr, *RadioButton_NumeroCTe = nullptr;
    QLabel *Label_Impressora = nullptr;

    FiltroDaImpressao filtro() const;
    void Pesquisar();
    void trocaTipoDePesquisa(int indice);
    void trocaOutraFilial();
    void saiDoNumero();
    void clicaNaCelula(int coluna);
    void SelecionarTudo();
    void TirarSelecao();
    void Imprimir();
    void Configuracao();
    void EnviarEmail();
    void Ajuda();
    void ImportarXml();
    void AlterarXml();
    void MostraXml();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void linhaMudou();
    bool podeMarcar() const;
    void marcaTodas(bool sim);
    FiltroDaImpressao::Tipo tipoEscolhido() const;

    remote::ConnectionBroker *m_operacional;
    QString m_impressora;
    shell::PainelDePesquisa *m_pesquisa = nullptr;
};

void registraTelaImpressaoCTe();

} // namespace cv::cte
