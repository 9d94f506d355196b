#pragma once
// TForm_CadastroDeContasAReceber, "Cadastro de Contas a Receber": an invoice entered by hand (a
// manual invoice or a pre-invoice) with one instalment, its opening entry and history, sent
// through DataSetProvider_CR of the finance server, which numbers it and checks it; the bearer
// portfolios through DataSetProvider_ContaBancaria; client, branches and the automatic-posting
// account through DataSetProvider_Geral. Menu row Form_CadastroDeContasAReceber.

#include <QDate>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBDateEdit; class DataNavigator; }

namespace cv::billing {

class TForm_CadastroDeContasAReceber : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CadastroDeContasAReceber(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                            QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_ContaReceber, *ClientDataSet_Duplicata, *ClientDataSet_ContaCorrente, *ClientDataSet_Historico;
    data::ClientDataSet *ClientDataSet_Cliente, *ClientDataSet_Portador, *ClientDataSet_Filial;
    QTabWidget *PageControl;
    QWidget *TabSheet_Cadastro;
    ui::DBEdit *DBEdit_Fatura, *DBEdit_Serie, *DBEdit_Cnpj, *DBEdit_ValorDaFatura, *DBEdit_TaxaDeJuros, *DBEdit_Multa, *DBEdit_Ordem,
        *DBEdit_Portador;
    ui::DBDateEdit *DBDateEdit_Emissao, *DBDateEdit_Vencimento;
    QLabel *Label_RazaoSocial, *Label_Endereco, *Label_Carteira;
    QRadioButton *RadioButton_FaturaManual, *RadioButton_PreFatura;
    QTableView *DBGrid_Historico, *DBGrid_Portador;
    ui::DataNavigator *DBNavigator_Portador;
    QPushButton *BitBtn_Novo, *BitBtn_Confirmar, *BitBtn_Cancelar, *BitBtn_Excluir, *BitBtn_CopiaDeFatura, *BitBtn_Fechar;
    QPushButton *BitBtn_ConsultaCliente, *BitBtn_NovaObs, *BitBtn_SalvarObs, *BitBtn_ApagarObs;

    // The client look-up (the shell's basic one; tests answer it).
    std::function<QString()> consultaCliente;

    void Novo();                         // "&Novo F5"
    void ConsultaCliente();              // "..."
    bool AoSairDoValor();                // leaving the value, rate or fine
    bool Confirmar();                    // "&Confirmar F6 "; true when the server stored it
    void Cancelar();
    bool Excluir();                      // F8
    void NovaObs();
    void SalvarObs();
    void ApagarObs();
    void CopiaDeFatura();
    QString conta() const { return m_conta; }
    QString custo() const { return m_custo; }

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abreFaturaVazia();
    bool aplica();
    void novaFatura();
    void copiaPortador();
    void estadoDosBotoes();
    QString serieEscolhida() const;
    remote::ConnectionBroker *m_faturamento, *m_licenca;
    QDate m_hoje;
    QString m_conta = QStringLiteral("0000"), m_custo = QStringLiteral("0000");
    bool m_mostrada = false;
};

} // namespace cv::billing
