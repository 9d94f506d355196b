#pragma once
// TForm_BaixaRelacaoDeEntregaNovo, "Baixar/Estornar Relação de Entrega": a printed delivery list
// of the branch written off with its invoices' delivery dates, a written-off one reversed, and a
// pickup of the list re-scheduled. Reads the lists through DataSetProvider_ConsultaREBaixa (set
// by ConsultaREBaixa) and writes them off and back through BaixarRelacaoDeEntrega and EstornoDeRE
// of ConnectionBroker_Operacional; posts pickup occurrences through DataSetProvider_ColOco; the
// series through DataSetProvider_Geral; the date from ConnectionBroker_Licenca. Opened from the
// menu row Form_BaixaRelacaoDeEntregaNovo, whose right the server's methods ask again.

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_BaixaRelacaoDeEntregaNovo : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own (dmConexao).
    explicit TForm_BaixaRelacaoDeEntregaNovo(remote::ConnectionBroker *operacional = nullptr,
                                             remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    // The server's date when the screen was created: "today" for every check of the screen.
    QDate DataDoDia;

    data::ClientDataSet *ClientDataSet_RelacaoDeEntrega, *ClientDataSet_RelacaoDeEntregaNF, *ClientDataSet_ConsultaREBaixaCol,
        *ClientDataSet_CloneNotas, *ClientDataSet_OcorrenciaColeta, *ClientDataSet_Geral;
    QToolButton *BitBtn_Fechar, *BitBtn_ListarTodas, *BitBtn_Estornar, *BitBtn_Primeiro, *BitBtn_Anterior, *BitBtn_Proximo,
        *BitBtn_Ultimo, *BitBtn_Ajuda;
    QLineEdit *MaskEdit_Serie, *MaskEdit_Pesquisa;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Baixar, *BitBtn_AtualizarDatas;
    QLabel *Label_DataBaixa;
    QDateEdit *DateTimePicker_Baixa;
    QTableView *DBGrid_RelacaoDeEntrega, *DBGrid_Notas, *DBGrid_Coletas;
    QTabWidget *PageControl_Itens;

    void Pesquisar();
    void ListarTodas();
    void AlterarDataDeBaixa();
    void BaixarRE();
    void EstornarRE();
    void ReAgendarColeta();
    // Leaving the number edit: padded to eight digits, or refused when not a number.
    bool MaskEdit_PesquisaExit();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void consulta(const QString &numero, const char *modo);
    void linhaDaListaMudou();
    void linhaDaNotaMudou();
    bool preencheDatas(QDate data);
    QString campoDaLista(const char *nome) const;

    remote::ConnectionBroker *m_operacional, *m_licenca;
};

void registraTelaDeBaixaDaRelacaoDeEntrega();

} // namespace cv::delivery
