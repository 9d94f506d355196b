#pragma once
// TForm_CentralDeAtendimento, "Central de Atendimento": the customer-service desk's working
// window. Four areas (pickups, deliveries, attendances, quotations), one shown at a time from
// the left bar, each with its filters, a coloured result grid searched on the server
// (PesquisaCentralDeAtendimento, every value bound) and its register docked in place by
// "Detalhe"/F12. "Atualizar" runs the four searches; the check box repeats it every N minutes.
// Any area's grid goes to a spreadsheet or an HTML page. Menu row Form_CentralDeAtendimento.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTimer;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DateEdit; class MaskEdit; }

namespace cv::service {

enum class AreaDaCentral { Coleta, Entrega, Atendimento, Cotacao };
class AtendimentoDaCentral;

// The font colour of a result row, the area's tests applied in order so that a later match
// wins; an invalid colour when none matches. `valor` reads the row's field, trimmed.
QColor corDaLinhaDaCentral(AreaDaCentral area, const std::function<QString(const char *campo)> &valor);
inline const QColor kCorDaLinhaSelecionada{89, 172, 255};

// A from/to box of the filters takes digits only (or nothing).
bool numeroDaCentralValido(const QString &texto);

class TForm_CentralDeAtendimento : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the session's pickup, operational, general data and billing servers.
    explicit TForm_CentralDeAtendimento(remote::ConnectionBroker *coleta = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                        remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *faturamento = nullptr,
                                        QWidget *parent = nullptr);
    ~TForm_CentralDeAtendimento() override;

    QWidget *Panel_Coleta, *Panel_RE, *Panel_Atend, *Panel_Cotacao;
    QLabel *Image_Coleta, *Image_RE, *Image_Atend, *Image_Cotacao;
    QComboBox *ComboBox_ColetaFilial, *ComboBox_REFilial, *ComboBox_AtendFilial, *ComboBox_CotFilialInicial, *ComboBox_CotFilialFinal;
    QComboBox *ComboBox_ColetaPeriodo, *ComboBox_REPeriodo, *ComboBox_AtendPeriodo, *ComboBox_CotPeriodo;
    QComboBox *ComboBox_ColetaTransportadora;
    QCheckBox *CheckBox_ColetaUsarPeriodo, *CheckBox_REUsarPeriodo, *CheckBox_AtendUsarPeriodo, *CheckBox_CotUsarPeriodo;
    ui::DateEdit *Date_ColetaInicial, *Date_ColetaFinal, *Date_REInicial, *Date_REFinal, *Date_AtendInicial, *Date_AtendFinal,
        *Date_CotInicial, *Date_CotFinal;
    QButtonGroup *RadioGroup_Coleta, *RadioGroup_RE, *RadioGroup_Atend, *RadioGroup_Cotacao;
    ui::MaskEdit *MaskEdit_ColetaRemetente, *MaskEdit_ColetaDestinatario, *MaskEdit_CnhRemetente, *MaskEdit_CnhDestinatario,
        *MaskEdit_AtendCliente, *MaskEdit_CotCliente, *MaskEdit_REMotorista, *MaskEdit_REVeiculo;
    QLineEdit *Edit_ColetaRemetente, *Edit_ColetaDestinatario, *Edit_CnhRemetente, *Edit_CnhDestinatario, *Edit_AtendCliente,
        *Edit_CotCliente, *Edit_REMotorista;
    QLineEdit *Edit_ColetaDe, *Edit_ColetaAte, *Edit_CtrcDe, *Edit_CtrcAte, *Edit_REDe, *Edit_REAte, *Edit_AtendDe, *Edit_AtendAte,
        *Edit_AtendColeta, *Edit_AtendCtrc, *Edit_CotDe, *Edit_CotAte;
    data::ClientDataSet *ClientDataSet_ColetaConsulta, *ClientDataSet_RE, *ClientDataSet_Atend, *ClientDataSet_Cotacao,
        *ClientDataSet_TipoDeReclamacao, *ClientDataSet_Formulario, *ClientDataSet_Filial, *ClientDataSet_TransportadoraCnh;
    // the bill of the delivery row (ConsultaCtrcNovo) with its nested sets
    data::ClientDataSet *ClientDataSet_Ctrc, *CtrcNf, *CtrcObs, *CtrcHistorico, *CtrcViagem, *CtrcRelacao, *CtrcOcorrencia,
        *CtrcOcorrenciaHst, *CtrcTabela;
    QTableView *DBGrid_CtrcHistorico;
    QWidget *GroupBox_HistoricoCtrc;
    QAbstractButton *RadioButton_Historico, *RadioButton_Obs, *RadioButton_Alteracoes;
    QTableView *DBGrid_Coleta, *DBGrid_RE, *DBGrid_Atend, *DBGrid_Cotacao;
    QTabWidget *PageControl_Coleta, *PageControl_Cnh, *PageControl_Atend;
    QPushButton *Button_BrOffice, *Button_Excel, *Button_HTML, *Button_Novo, *Button_Salvar, *Button_Cancelar, *Button_Excluir,
        *Button_Anterior, *Button_Proximo, *Button_Detalhe, *Button_Atualizar, *Button_Sair;
    QCheckBox *CheckBox_Atualiza;
    QLineEdit *Edit_Atualiza;
    QSpinBox *UpDown1;
    QTimer *Timer;

    AreaDaCentral areaVisivel() const { return m_area; }
    void mostraArea(AreaDaCentral area);
    // The searches ("&Pesquisar" of each area); false when a number box refused its text.
    bool pesquisa(AreaDaCentral area);
    void Atualizar();
    void Detalhe();
    void HabilitaBotoes(bool naoEditando);
    void AjustaIntervalo();
    // The client look-up beside a mask box and its description box.
    void consultaCliente(ui::MaskEdit *mascara, QLineEdit *descricao);

    // The register each area docks, created fresh owned by the centre; tests count them.
    std::function<QWidget *(AreaDaCentral, QWidget *dono)> criaCadastro;
    QWidget *cadastroDocado(AreaDaCentral area) const;
    // The look-ups and exports outside the screen; tests put fakes.
    std::function<QString()> escolheCliente;
    std::function<void(QString &nome, QString &placa)> escolheVeiculo;
    std::function<void(QWidget *, const QTableView &, const QString &tipo)> exporta;
    // Filled by the pickup editing: F2/F3 (focus and the party's register) and the delivery-list
    // panel's reload after the area changed and the panel moved.
    std::function<void()> aoF2, aoF3, recarregaPainelDaRE;
    // Filled by the delivery-list panel: a loaded pickup shows the open lists of its origin branch,
    // the list grid on the pickup's own list.
    std::function<void(const QString &filial, const QString &relacaoDeEntrega)> carregaListasDaFilial;

    // What "Novo F5", "Salvar F6", "Cancel F7" and "Excluir F8" do in each area, filled by the
    // area's own editing; an empty action does nothing. "Excluir F8" asks first in every area.
    struct AcoesDaArea { std::function<void()> novo, salvar, cancelar, excluir; };
    AcoesDaArea acoes[4];

    // The pickup detail's tabs, the attendance's tabs, and the delivery-list panel that moves into
    // the pickup or the delivery area's "Relação de Entrega" tab.
    QWidget *TabSheet_Remetente, *TabSheet_Destinatario, *TabSheet_DadosDaColeta, *TabSheet_Observacoes, *TabSheet_ColetaRE,
        *TabSheet_REParceria;
    QWidget *TabSheet_AtendCadastro, *TabSheet_AtendRec, *TabSheet_AtendSol;
    QWidget *TabSheet_CnhRE, *Panel_ReAdd;
    AtendimentoDaCentral *Atendimento = nullptr;   // the attendance record on its three tabs

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void aoMostrar();
    void montaTela();
    void montaDetalheDoCtrc(QTabWidget *abas);
    void carregaCtrc();
    QWidget *montaArea(AreaDaCentral area);
    void preencheFiliais();
    QString descricaoDoCliente(const QString &cnpj);
    void saiDoCnpjDaColeta(ui::MaskEdit *mascara, QLineEdit *descricao, bool remetente);
    QTableView *gradeVisivel() const;
    data::ClientDataSet *resultadoVisivel() const;
    remote::ConnectionBroker *brokerDa(AreaDaCentral area) const;

    remote::ConnectionBroker *m_coleta, *m_operacional, *m_licenca, *m_faturamento;
    AreaDaCentral m_area = AreaDaCentral::Coleta;
    QPointer<QWidget> m_docado[4];
    bool m_mostrado = false;
    QList<QLabel *> m_coloridas, m_cinzas;   // hidden copies of the pictures, the grey ones greyed once
};

// The attendance record built into the centre's attendance tabs (service/AtendimentoDaCentral).
AtendimentoDaCentral *montaAtendimentoDaCentral(TForm_CentralDeAtendimento &central, remote::ConnectionBroker *licenca);

void registraTelaDaCentral();

// The delivery-list panel (service/PainelDaRelacao) attached to the centre, owned by it; it fills
// recarregaPainelDaRE and carregaListasDaFilial.
QObject *criaPainelDaRelacao(TForm_CentralDeAtendimento *central, remote::ConnectionBroker *operacional,
                             remote::ConnectionBroker *licenca);

// The pickup editing in the centre's pickup tabs (service/ColetaDaCentral), owned by the centre.
QObject *criaEdicaoDaColeta(TForm_CentralDeAtendimento *central, remote::ConnectionBroker *coleta, remote::ConnectionBroker *operacional,
                            remote::ConnectionBroker *licenca, remote::ConnectionBroker *faturamento);

} // namespace cv::service
