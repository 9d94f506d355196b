#pragma once
// "Impressão de Recibo de Pagamento de Autônomo": the branch's receipts not yet printed, or a
// range of numbers for re-printing, printed one at a time or all in a row through the print
// entry. The list and its entries through the generic provider of the financial server; a
// waiting receipt is marked printed by AtualizaSituacaoRPA (menu right of Form_RPAImpressao)
// only once it went to the printer, so a preview closed without printing leaves it waiting.

#include "shell/SelecaoDeRecibos.h"
#include "contracts/rpa/ImpressaoRPA.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts::rpa {

inline constexpr auto MsgSemRecibosNoIntervalo = "Não há Recibos nesse intervalo de números";
inline constexpr auto MsgSemReciboParaImprimir = "Não há recibo de autônomo para ser impresso.";
inline constexpr auto MsgReciboIncompleto =
    "Recibo incompleto. Não contém lançamentos para serem impressos.\rDigite os lançamentos ou cancele o recibo.";
inline constexpr auto MsgNaoFoiPossivelImprimir = "Não foi possível imprimir este recibo";

class TForm_RPAImpressao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RPAImpressao(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Recibos, *ClientDataSet_Lancamentos;
    QComboBox *ComboBox_Selecionar, *ComboBox_Imprimir;
    QLineEdit *Edit_ReciboInicial, *Edit_ReciboFinal;
    QWidget *Panel_Intervalo;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Imprimir, *BitBtn_ImpTela, *BitBtn_Configurar, *BitBtn_Fechar;
    QTableView *DBGrid_Recibos, *DBGrid_Lancamentos;

    void EscolheSelecao();
    void SaiuDoReciboInicial();
    bool Pesquisar();
    // `previa` "SIM" previews, "NAO" prints.
    void ImprimeRecibos(const QString &previa);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    shell::SelecaoDeRecibos selecao() const;
    void abreLancamentos();
    // One receipt; false ends a run.
    void imprimeAtual(const QString &previa);
    remote::ConnectionBroker *m_faturamento, *m_operacional;
};

void registraTelasDeImpressaoDoRecibo();

} // namespace cv::contracts::rpa
