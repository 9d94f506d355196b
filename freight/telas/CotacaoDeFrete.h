#pragma once
// TForm_CotacaoDeFrete ("Cotação de Frete"): freight quotations with their items, cubage
// measurements and history, the freight of each item from the client's table or a general
// one, the letter and its e-mail. Provider DataSetProvider_Cotacao on the general data server;
// lists through the generic provider of the commercial server; freight tables read through
// the operational server. Opened from the menu as Form_CotacaoDeFrete.

#include "freight/Frete.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

class LeitorDeTabelaDeFrete;
class EscolhaDeRota;
class NotaDaCotacao;

class TForm_CotacaoDeFrete : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the session's (dmConexao).
    explicit TForm_CotacaoDeFrete(cv::remote::ConnectionBroker *licenca = nullptr, cv::remote::ConnectionBroker *comercial = nullptr,
                                  cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_CotacaoDeFrete() override;

    cv::data::ClientDataSet *ClientDataSet_Cotacao;
    cv::data::ClientDataSet *ClientDataSet_CotacaoItem;
    cv::data::ClientDataSet *ClientDataSet_CotacaoCubagem;
    cv::data::ClientDataSet *ClientDataSet_CotacaoHistorico;

    QTabWidget *PageControl;
    QComboBox *ComboBox_Pesquisa;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QLineEdit *Edit_Filial, *Edit_Cotacao;
    QTableView *DBGrid_Cotacao, *DBGrid_Itens, *DBGrid_Cubagem, *DBGrid_Historico;
    QComboBox *ComboBox_Email;
    QLabel *Label_Email, *Label_Cliente, *Label_Totais, *Label_TotaisCubagem;
    QPushButton *BitBtn_Imprimir, *BitBtn_Email;

    // The steps the buttons and keys run, for the screen and its tests.
    void abre();                       // opening: write-off, lists, empty packet
    bool pesquisa();                   // the search of the combo; false when nothing came
    void novo();
    void novoItem();
    bool confirmar();
    void cancelar();
    void deletar();
    bool calcular();                   // F12: the client's table
    bool calcularGeral();              // "Geral": a general table picked
    bool informarFrete();              // "Inf. Frete"
    void consultaDeCliente();
    void escolheCliente(const QString &cnpj);
    void cubagem();                    // "Cubagem": a measurement row for the current item
    bool excluiMedida();               // Ctrl+Del on the measurements: asks, deletes, applies
    void imprimir();
    bool enviarEmail();

    // Replaceable in tests: the client look-up (chosen CNPJ, empty when left) and the general
    // table picker (table, empty when left).
    std::function<QString()> consultaCliente;
    std::function<QString()> escolheTabelaGeral;
    // Replaceable in tests: the registration of a client typed that is not registered.
    std::function<void(const QString &cnpj)> cadastraCliente;
    // The reader the freight is calculated with; null: the operational server's.
    void setLeitor(LeitorDeTabelaDeFrete *leitor) { m_leitor = leitor; }

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *montaConsulta();
    QWidget *montaManutencao();
    QWidget *montaCubagem();
    QWidget *montaHistorico();
    void ligaRegras();
    void lugaresDoItem();
    void cubagemNoItem();
    void totaisDaCubagem();
    void saiDaMedida(QObject *campo, Qt::FocusReason motivo);
    void navega(void (cv::data::ClientDataSet::*passo)());
    void preencheEmails();
    void totais();
    bool calculaCom(const QString &tabela, bool escolhida);
    QString texto(const QString &sql, const QString &p0, const QString &p1 = {});
    bool aberta(const char *onde);

    cv::remote::ConnectionBroker *m_licenca, *m_comercial, *m_operacional;
    cv::data::ClientDataSet *m_filiais;
    LeitorDeTabelaDeFrete *m_leitor = nullptr;
    std::unique_ptr<LeitorDeTabelaDeFrete> m_leitorProprio;
    QString m_tabelaNaoCadastrado;
    bool m_aberta = false;
    bool m_cubando = false;
    bool m_medidaNova = false;     // the measurement being posted was a new one
    bool m_descartando = false;    // an empty new measurement is being dropped
    QLineEdit *m_altura = nullptr, *m_quantidade = nullptr;
};

} // namespace cv::freight
