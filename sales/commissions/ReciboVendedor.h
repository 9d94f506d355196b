#pragma once
// The commission receipts of the session's branch: "Impressão de Recibo de Pagamento de
// Vendedores" (the ones waiting, or a range for reprinting; a waiting one is asked of the server
// with ImpressaoDeRCV first and marked with MarcaRCVImpresso only once it went to the printer)
// and "Cencelamento de Recibo de Pagamento de Vendedores" (one number; the server's CancelarRCV
// decides and says why not). Both lists through the generic provider of the financial server;
// the state shown is the workstation's copy, never sent back.

#include "shell/SelecaoDeRecibos.h"
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

inline constexpr auto MsgSemRecibosNoIntervalo = "Não há Recibos nesse intervalo de números";
inline constexpr auto MsgReciboCancelado = "Não é possível imprimir um Recibo Cancelado.";
inline constexpr auto MsgSemReciboParaImprimir = "Não há recibo de Vendedor para ser impresso.";
inline constexpr auto MsgReciboNaoCadastrado = "Recibo não Cadastrado para esta Filial";
inline constexpr auto MsgSemReciboParaCancelar = "Não há Recibo de Vendedor para ser Cancelado!";
inline constexpr auto MsgJaCancelado = "Recibo já esta Cancelado!";
inline constexpr auto MsgNaoImpresso = "Recibo ainda não foi impresso!";
inline constexpr auto PerguntaCancelar = "Deseja realamente Cancelar este Recibo?";
inline constexpr auto MsgCancelado = "Recibo de Vendedor Cancelado com Sucesso.";

// Ten digits of a whole number typed ("5" -> "0000000005"); anything else 0.

class TForm_ReciboVendedorImpressao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ReciboVendedorImpressao(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Recibos;
    QComboBox *ComboBox_Selecionar;
    QWidget *Panel_Intervalo;
    QLineEdit *Edit_ReciboInicial, *Edit_ReciboFinal;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Imprimir, *BitBtn_Visualizar, *BitBtn_Configurar, *BitBtn_Ajuda, *BitBtn_Fechar;
    QTableView *DBGrid_Recibos;

    void EscolheSelecao();
    void SaiuDoReciboInicial();
    bool Pesquisar();
    // `visualizar` "SIM" previews.
    void Imprime(const QString &visualizar);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    shell::SelecaoDeRecibos selecao() const;
    remote::ConnectionBroker *m_faturamento;
};

class TForm_ReciboVendedorCancelar : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ReciboVendedorCancelar(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Recibos;
    QLineEdit *Edit_NumeroDoRecibo;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Cancelar, *BitBtn_Visualizar, *BitBtn_Ajuda, *BitBtn_Fechar;
    QTableView *DBGrid_Recibos;

    bool Pesquisar();
    void CancelarRecibo();
    void Visualizar();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::sales
