#pragma once
// "Conta Corrente Autônomo": a carrier's movements found, a manual movement entered with its
// items, the balance seen and the statements printed. Movements and their nested items through
// DataSetProvider_MovDeAutonomo of the operational broker (one apply; the server keeps the keys,
// the system codes and the open state), look-ups through DataSetProvider_Geral; opened from the
// menu row Form_ContaCorrente, whose right the provider checks again.

#include "platform/data/Provider.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; }

namespace cv::contracts::carriers {

// The search of the movement list: kind "CPF", "CNPJ", "Nome do Titular" or "Relação de
// Entrega", the typed text, the vehicle kind ("Próprio", "Agredado", "Todos") and the situation.
struct PesquisaDaContaCorrente {
    QString filial, tipo, texto, tipoDeVeiculo, situacao;
};
data::Params parametrosDaPesquisa(const PesquisaDaContaCorrente &p);
QString situacaoDaPesquisa(const QString &escolhida);   // "Em Aberto" -> "EM ABERTO%", ...
inline constexpr auto MsgNenhumRegistro = "Nenhum registro foi encontrado para esta pesquisa";

class TForm_ContaCorrente : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ContaCorrente(cv::remote::ConnectionBroker *operacional = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                 QWidget *parent = nullptr);
    ~TForm_ContaCorrente() override;

    cv::data::ClientDataSet *ClientDataSet_MovDeAutonomo, *ClientDataSet_MovDeAutonomoCC;
    QTabWidget *PageControl;
    QPushButton *ToolButton_Novo, *ToolButton_Confirmar, *ToolButton_Cancelar, *ToolButton_Deletar, *ToolButton_Imprimir,
        *ToolButton_Anterior, *ToolButton_Proximo, *ToolButton_Ajuda, *ToolButton_Fechar, *Button_OK;
    QComboBox *ComboBox_Impressao, *ComboBox_TipoPesquisa, *ComboBox_TipoVeiculo, *ComboBox_Situacao;
    QDateEdit *DateEdit_Ate;
    QLineEdit *MaskEdit_Pesquisa;
    QTableView *DBGrid_Movimentos, *DBGrid_Itens;
    cv::ui::DBEdit *DBEdit_Titular, *DBEdit_NomeTitular, *DBEdit_Veiculo, *DBEdit_DescricaoVeiculo, *DBEdit_Observacao;
    QLabel *Label_TotalDebito, *Label_TotalCredito, *Label_Saldo, *Label_DescricaoVeiculo;

    void Pesquisa();             // the OK button
    void Novo();                 // F5
    void Confirma();             // F6
    void Cancela();              // F7
    void Deleta();               // F8
    void Imprime();              // "Imprimir"
    bool ConfereTitular();       // leaving the holder field
    bool ConfereVeiculo();       // leaving the vehicle field
    void NovoItem();
    // Enter in the item grid while an item is edited: the code padded and looked up.
    void CodigoDigitado();
    void ExcluiItem();           // Delete in the item grid
    void AtualizaTotais();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostraMovimento();
    void somenteLeitura(bool sim);
    QString m_codigos;
    cv::remote::ConnectionBroker *m_operacional, *m_licenca;
    QString m_padraoTitular = QStringLiteral("%");
    bool m_ocupado = false;
};

void registraTelasDaContaCorrente();

} // namespace cv::contracts::carriers
