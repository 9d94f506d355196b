#pragma once
// TForm_CartaDeCorrecaoCTe, "Emissão CC-e (Carta de Correção do CT-e)": the correction letters of
// a CT-e found by its number or key (DataSetProvider_CCe, items nested), a new letter from the
// CT-e's key (TForm_ChaveCCe), the letter and its items saved with ApplyUpdates(0) (the server
// numbers both), the newest letter sent to SEFAZ with every correction made so far through the
// screen's own CT-e component (event time from the server's clock), the registered event
// recorded by AtualizaRetornoCCe, and the print of a registered letter (ImprimeCartaDeCorrecao).
// Opened from the menu row Form_CartaDeCorrecaoCTe.

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;

namespace cv::data { class ClientDataSet; class DataSetModel; }
namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; class DBEdit; class DBLookupComboBox; }

namespace cv::cte {

class TForm_ChaveCCe;

class TForm_CartaDeCorrecaoCTe : public QWidget {
    Q_OBJECT
public:
    enum TipoDePesquisa { PorCTe = 0, PorDacte = 1 };

    // `licenca` gives the server's date and time and the print's reads.
    explicit TForm_CartaDeCorrecaoCTe(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);
    ~TForm_CartaDeCorrecaoCTe() override;

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<fiscal::TfdCTeDataSet> zazCTeDataSet1;
    data::ClientDataSet *ClientDataSet_CCe = nullptr;
    data::ClientDataSet *ClientDataSet_CCeItens = nullptr;
    data::ClientDataSet *ClientDataSet_Campos = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    TForm_ChaveCCe *Form_ChaveCCe = nullptr;

    QToolBar *ToolBar_CCe = nullptr;
    QAction *Action_Novo = nullptr, *Action_Confirmar = nullptr, *Action_Cancelar = nullptr, *Action_Deletar = nullptr,
            *Action_Enviar = nullptr, *Action_Imprimir = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QTabWidget *PageControl_CCe = nullptr;
    QWidget *TabSheet_Consulta = nullptr, *TabSheet_Cadastro = nullptr;
    QTableView *DBGrid_CCe = nullptr, *DBGrid_Itens = nullptr, *DBGrid_ItensCorrigidos = nullptr;
    QTabWidget *PageControl_Xml = nullptr;
    QPlainTextEdit *mLog = nullptr, *mRetorno = nullptr, *DBMemo_XmlCCe = nullptr;
    QLineEdit *DBEdit_CTe = nullptr, *DBEdit_Emissao = nullptr, *DBEdit_Remetente = nullptr, *DBEdit_Destinatario = nullptr,
              *DBEdit_Frete = nullptr;
    ui::DBLookupComboBox *DBLookupComboBox_Campo = nullptr;
    ui::DBEdit *DBEdit_NovoValor = nullptr;
    ui::DataNavigator *DBNavigator_Itens = nullptr;
    QComboBox *ComboBox_TipoDePesquisa = nullptr;
    QLineEdit *Edit_Pesquisa = nullptr;
    QPushButton *Button_Pesquisar = nullptr;

    void Pesquisar();
    void Novo();
    void Confirmar();
    void Cancelar();
    void Deletar();
    void EnviarCCe();
    void ImprimirCCe();
    void Ajuda();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void abreCartas(const QString &filtro, const QList<QPair<QString, QVariant>> &params);
    void cartaMudou();
    void novoItem();
    void campoEscolhido();
    QString esquemaDaCarta() const;

    remote::ConnectionBroker *m_operacional;
    remote::ConnectionBroker *m_licenca;
    data::DataSetModel *m_modeloCartas = nullptr, *m_modeloItens = nullptr, *m_modeloCorrigidos = nullptr;
};

void registraTelaCartaDeCorrecaoCTe();

} // namespace cv::cte
