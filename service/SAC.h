#pragma once
// TForm_SAC, "SAC - Serviço de Atendimento ao Cliente": a bill of lading or a pickup found by a
// party, a number or a CNPJ/CPF, with everything about it on one screen and the sentence saying
// where the goods are. The search travels as options (PesquisaSAC) and the read-only providers
// DataSetProvider_SAC and DataSetProvider_SACColeta serve the rows with their nested sets. From
// the current bill it prints copies, shows a map, pays the DAE, adds a history line
// (CnhHistoricoNovo), prints the mirror and opens the paper correction letter and the CT-e
// functions, which read the bill through LinhaDoAtendimento while the screen exists. Menu row
// Form_SAC; the main window's picture and the invoice screens open it by class name. It
// handles no keys of its own.

#include "cte/LinhaDoAtendimento.h"
#include "service/RegrasDoSAC.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DateEdit; class DBEdit; class MaskEdit; }

namespace cv::service {

class TForm_SAC : public QWidget, public cte::LinhaDoAtendimento {
    Q_OBJECT
public:
    // Null brokers: the session's general data, operational and billing servers.
    explicit TForm_SAC(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                       remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    ~TForm_SAC() override;

    std::optional<cte::DadosDoAtendimento> linhaAtual() const override;

    data::ClientDataSet *ClientDataSet_SAC, *ClientDataSet_SACColeta, *ClientDataSet_DadosResponsavel, *ClientDataSet_Formulario;
    // the nested sets the tabs show
    data::ClientDataSet *Historico, *Observacao, *Cubagem, *Viagem, *Lancamentos, *NFe, *DAE, *Avaria, *AvariaNFe, *RE, *REOco,
        *Ocorrencias, *OcorrenciaHst, *HistoricoNovo, *CCe, *ColetaRE, *ColetaREOco, *ColetaOco, *ColetaOcoHst, *ColetaObs, *ColetaHst;

    QTabWidget *RzPageControl_CTeOuColeta, *RzPageControl_Geral, *RzPageControl_Participantes;
    QRadioButton *RzRadioButton_Razao, *RzRadioButton_CTe, *RzRadioButton_NFe, *RzRadioButton_Controle, *RzRadioButton_Cnpj,
        *RzRadioButton_Fatura;
    QRadioButton *RzRadioButton_RazaoColeta, *RzRadioButton_Coleta, *RzRadioButton_ColetaCNPJ, *RzRadioButton_NFeColeta;
    ui::MaskEdit *RzMaskEdit_Dados, *RzMaskEdit_DadosColeta;
    ui::DateEdit *RzDateTimeEdit_Inicio, *RzDateTimeEdit_Fim, *RzDateTimeEdit_InicioColeta, *RzDateTimeEdit_FimColeta,
        *DateTimePicker_DataPagto;
    QPushButton *RzBitBtn_Enviar, *RzBitBtn_EnviarColeta;
    QTableView *RzDBGrid_CTe, *RzDBGrid_SACColeta, *DBGrid_NFe;
    QLabel *RzLabel_LocalFisico, *RzLabel_SituacaoDaColeta, *RzEdit_Tabela, *Panel_Historico, *Label_Mapa, *Label_MapaColeta;
    QPlainTextEdit *RzMemo_XMLCTe, *Memo_XMLCanelado;
    QWidget *GroupBox_Cubagem, *GroupBox_CubagemFrete;
    ui::DBEdit *DBEdit_CnpjRem, *DBEdit_CnpjDes, *DBEdit_CnpjTom, *DBEdit_CnpjRed;
    QPushButton *RzBitBtn_MapaRem, *RzBitBtn1, *RzBitBtn_Destinatario, *RzBitBtn_Redespacho, *RzBitBtn_MapaRemColeta,
        *RzBitBtn_GoogleColetaDes, *RzBitBtn_AbrirMapa, *RzBitBtn_AbrirMapaColeta;
    QPushButton *RzBitBtn_CopiaDeFatura, *RzBitBtn_CopiaDaRE, *RzBitBtn_ImpRECol, *RzBitBtn_CopiaDaNFe, *RzBitBtn_CopiaDaCCe,
        *BitBtn_ImpAvaria, *RzBitBtn_OutrasFuncoesCTe, *BitBtn_Pagar;
    QCheckBox *CheckBox_ComFrete, *CheckBox_ComFreteColeta;
    QToolButton *dxBarButton_Carta, *dxBarButton_Hst, *dxBarButton_Espelho, *Button_Fechar, *Button_Anterior, *Button_Proximo;

    // The searches of the two tabs (their "Enviar").
    void Enviar();
    void EnviarColeta();

    // The actions on the current row.
    void MapaRemetente();
    void MapaTomador();
    void MapaDestinatario();   // also the redispatch group's button
    void MapaRemetenteColeta();
    void MapaDestinatarioColeta();
    void CopiaDaFatura();
    void CopiaDaRE(bool daColeta);
    void CopiaDaNFe();
    void CopiaDaCCe();
    void ImprimeAvaria();
    void OutrasFuncoes();
    void Pagar();
    void EmitirCarta();
    void IncluirHistorico();
    void Espelho();

    // The printouts and screens the actions hand the row to; tests put fakes.
    std::function<bool(const QString &empresa, const QString &serie, const QString &fatura)> imprimeFatura;
    std::function<bool(const QString &filial, const QString &serie, const QString &re, bool frete, const QString &layout)> imprimeRE;
    std::function<void(const QString &chave, const QString &filialLancamento, const QString &controle)> imprimeCCe;
    std::function<void(const QString &filial, const QString &lancamento)> imprimeAvaria;
    std::function<void(const print::PageDocument &)> mostraEspelho;
    // The typed line of "Histórico Interno"; empty when cancelled.
    std::function<QString()> pedeHistorico;

    QString layoutDaRE() const { return m_layoutRE; }
    QString enderecoDoMapa() const { return m_enderecoMapa; }

private:
    ModoDoSAC modoCTe() const;
    ModoDoSAC modoColeta() const;
    void modoMudou();
    void modoColetaMudou();
    void aposAbrir();
    void aposRolar();
    void aposRolarColeta();
    void destaca(bool coleta, ModoDoSAC modo, const QString &texto);
    bool pesquisa(bool coleta, ModoDoSAC modo, const QString &texto, QDate inicio, QDate fim);
    void mostraMapa(bool coleta, const QString &cidade, const QString &uf, const QString &tipo, const QString &endereco,
                    const QString &numero, const QString &cep);
    bool temLinha() const;

    remote::ConnectionBroker *m_licenca, *m_operacional, *m_faturamento;
    QDate m_hoje;
    QString m_layoutRE = QStringLiteral("0001");
    bool m_layoutLido = false;
    QString m_enderecoMapa;
    QString m_cnpjDestacado;
    QWidget *m_periodoCTe = nullptr, *m_periodoColeta = nullptr;
    bool m_abrindo = false;
};

void registraTelaDoSAC();

} // namespace cv::service
