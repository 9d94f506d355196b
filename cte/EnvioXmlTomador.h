#pragma once
// TForm_EnvioXMLCTe, the CT-e XML for the service takers: the takers of a branch's authorised
// CT-e of a day or period with their CT-e addresses, and below the printed CT-e of the current
// taker. Each marked taker gets one message with its own CT-e files (sent by the server through
// the branch's account, EnviaXMLCTeTomador), then the CT-e sent so far are recorded
// (AtualizaStatusEnvioTomador). Opened from its menu row.

#include <QDate>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; class DataSetModel; struct Param; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class AcoesDoDacte;

class TForm_EnvioXMLCTe : public QWidget {
    Q_OBJECT
public:
    enum TipoDePesquisa { CadastradosHoje = 0, PorPeriodo = 1 };

    explicit TForm_EnvioXMLCTe(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_EnvioXMLCTe() override;

    void Pesquisar();
    void carregaCTeDoTomador();
    void alternaTomador();
    void selecionaTudo(bool marca);
    void Enviar();

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<AcoesDoDacte> m_dacte;
    data::ClientDataSet *ClientDataSet_Tomador = nullptr, *ClientDataSet_CTe = nullptr, *ClientDataSet_Geral = nullptr;
    data::DataSetModel *modeloDosTomadores = nullptr, *modeloDosCTe = nullptr;
    QAction *Action_Enviar = nullptr, *Action_SelecionarTudo = nullptr, *Action_TirarSelecao = nullptr, *Action_Dacte = nullptr,
            *Action_GerarPdf = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QComboBox *ComboBox_TipoDePesquisa = nullptr, *ComboBox_Enviado = nullptr, *ComboBox_Filial = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QCheckBox *CheckBox_Compactar = nullptr, *CheckBox_ManterCopia = nullptr, *CheckBox_EnviaPdf = nullptr;
    QTableView *DBGrid_Tomador = nullptr, *DBGrid_CTe = nullptr;
    QTabWidget *PageControl = nullptr;
    QPlainTextEdit *Memo_Xml = nullptr, *Memo_Anexos = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QList<data::Param> filtroDoPeriodo() const;
    // One taker's message: false (the message shown) when it did not go.
    bool enviaAoTomador(const QStringList &anexos);

    remote::ConnectionBroker *m_operacional;
};

void registraTelaEnvioXmlTomador();

} // namespace cv::cte
