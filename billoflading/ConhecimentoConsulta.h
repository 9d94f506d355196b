#pragma once
// TForm_ConhecimentoConsulta, "Consulta de Conhecimento": finds bills of lading by eight options
// and shows the current bill's parties, data, manifests, delivery lists, occurrences and invoice
// on six more tabs; prints its copy (page and dot-matrix) and re-prints an occurrence bulletin.
// Reads only through the named statements of ConsultaDeConhecimento (DataSetProvider_
// ConhecimentoConsulta, DataSetProvider_CnhOcoConsulta, DataSetProvider_CR) on the operational
// server; "Ajuda" stores a billing block through BloqueiaFaturamentoDoConhecimento. Opened from
// the menu row Form_ConhecimentoConsulta.

#include <QHash>
#include <QVariant>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; class MaskEdit; }
namespace cv::billoflading::copia { class RegistroDeImpressao; }

namespace cv::billoflading {

class TForm_ConhecimentoConsulta : public QWidget {
    Q_OBJECT
public:
    enum Opcao { Conhecimento, NotaFiscal, RazaoSocial, Fantasia, CnpjCpfRemDes, RazaoSocialResponsavel, Controle, CodigoDeBarras };

    explicit TForm_ConhecimentoConsulta(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Conhecimento = nullptr;
    data::ClientDataSet *ClientDataSet_NotaFiscal = nullptr;
    data::ClientDataSet *ClientDataSet_RazaoSocial = nullptr;
    data::ClientDataSet *ClientDataSet_Fantasia = nullptr;
    data::ClientDataSet *ClientDataSet_RazaoSocialConhecimento = nullptr;
    data::ClientDataSet *ClientDataSet_Responsavel = nullptr;
    data::ClientDataSet *ClientDataSet_RemetenteDestinatario = nullptr;
    data::ClientDataSet *ClientDataSet_ConhecimentoCompleto = nullptr;
    data::ClientDataSet *ClientDataSet_LocalCalculoDaCidade = nullptr;
    data::ClientDataSet *ClientDataSet_ConhecimentoNotaFiscal = nullptr;
    data::ClientDataSet *ClientDataSet_ViagemManifestoCnh = nullptr;
    data::ClientDataSet *ClientDataSet_RelacaoDeEntrega = nullptr;
    data::ClientDataSet *ClientDataSet_ConhecimentoOcorrencia = nullptr;
    data::ClientDataSet *ClientDataSet_Historico = nullptr;       // nested in each occurrence
    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    data::ClientDataSet *ClientDataSet_ConsultaFatura = nullptr;
    data::ClientDataSet *ClientDataSet_Fatura = nullptr;
    data::ClientDataSet *ClientDataSet_Duplicata = nullptr;       // nested in the invoice
    data::ClientDataSet *ClientDataSet_DuplicataCC = nullptr;     // nested in each instalment
    data::ClientDataSet *ClientDataSet_Portador = nullptr;

    QTabWidget *PageControl_Conhecimento = nullptr;
    QWidget *TabSheet_Acesso = nullptr;
    QWidget *TabSheet_RemetenteDestinatario = nullptr;
    QWidget *TabSheet_Conhecimento = nullptr;
    QWidget *TabSheet_Manifestos = nullptr;
    QWidget *TabSheet_RelacaoDeEntrega = nullptr;
    QWidget *TabSheet_Ocorrencia = nullptr;
    QWidget *TabSheet_Fatura = nullptr;

    QWidget *Panel_Pesquisa = nullptr;
    QComboBox *ComboBox_Opcoes = nullptr;
    QWidget *Panel_Conhecimento = nullptr, *Panel_NotaFiscal = nullptr, *Panel_RazaoSocial = nullptr, *Panel_Fantasia = nullptr,
            *Panel_CnpjCpfRemDes = nullptr, *Panel_RazaoSocialResponsavel = nullptr, *Panel_Controle = nullptr,
            *Panel_CodigoDeBarras = nullptr;
    QLineEdit *MaskEdit_Filial = nullptr, *MaskEdit_Serie = nullptr, *MaskEdit_Conhecimento = nullptr;
    QLineEdit *MaskEdit_NotaFiscal = nullptr;
    QLineEdit *MaskEdit_RazaoSocial = nullptr, *MaskEdit_Fantasia = nullptr, *MaskEdit_RazaoSocialResponsavel = nullptr;
    ui::MaskEdit *MaskEdit_CnpjCpfRemDes = nullptr;
    QLineEdit *MaskEdit_ControleFilial = nullptr, *MaskEdit_ControleControle = nullptr, *MaskEdit_CodigoDeBarras = nullptr;
    QDateEdit *DateTimePicker_RazaoInicio = nullptr, *DateTimePicker_RazaoFim = nullptr;
    QDateEdit *DateTimePicker_FantasiaInicio = nullptr, *DateTimePicker_FantasiaFim = nullptr;
    QDateEdit *DateTimePicker_CnpjCpfRemDesInicio = nullptr, *DateTimePicker_CnpjCpfRemDesFim = nullptr;
    QDateEdit *DateTimePicker_RazaoSocialResponsavelInicio = nullptr, *DateTimePicker_RazaoSocialResponsavelFim = nullptr;
    QTableView *DBGrid_Conhecimento = nullptr, *DBGrid_NotaFiscal = nullptr, *DBGrid_RazaoSocialCliente = nullptr,
               *DBGrid_Fantasia = nullptr, *DBGrid_RazaoSocialConhecimento = nullptr, *DBGrid_Responsavel = nullptr;

    QLineEdit *Edit_CnpjResponsavel = nullptr, *Edit_RazaoSocialResponsavel = nullptr;
    QTableView *DBGrid_ConhecimentoNotaFiscal = nullptr, *DBGrid_Manifestos = nullptr, *DBGrid_RelacaoDeEntrega = nullptr,
               *DBGrid_Ocorrencia = nullptr, *DBGrid_Historico = nullptr, *DBGrid_DuplicataCC = nullptr;
    QLineEdit *Edit_LocalDeColeta = nullptr, *Edit_LocalDeEntrega = nullptr, *Edit_CalculadoDe = nullptr, *Edit_CalculadoAte = nullptr;
    ui::DataNavigator *DBNavigator_Duplicata = nullptr;

    QPushButton *ToolButton_Fechar = nullptr, *ToolButton_Ajuda = nullptr, *ToolButton_Consulta = nullptr,
                *ToolButton_ReImprimirBO = nullptr, *ToolButton_ImprimirCtrc = nullptr, *ToolButton_ImprimirCtrcLaser = nullptr;

    // The option's panel and grids only; every result closed; the focus on its main field.
    void ComboBox_OpcoesChange();
    // The four bill searches, by the active option; false when nothing was searched or found.
    bool pesquisaConhecimento();
    bool pesquisaNotaFiscal();
    // The NF-e of the current invoice row's key, in the access-key window of NF-e handling; null
    // when the row carries no key or the window is not registered.
    QWidget *AbreChaveDeAcessoDaNota();
    // The clients of the name field of "Razão Social" or "Fantasia".
    bool pesquisaClientes();
    // The bills of the client chosen in the visible client grid, in that mode's period.
    bool conhecimentosDoCliente();
    bool pesquisaResponsavel();
    // The search area, the new tab's data and the copy buttons.
    void PageControl_ConhecimentoChange();
    void Ajuda();
    void ConsultaF2();
    bool ImprimirCtrc();
    bool ImprimirCtrcLaser();
    bool ReImprimirBO();

    // The result dataset of the active option, whose current row is the bill the tabs show.
    data::ClientDataSet *resultadoDoCnhAtual() const;
    QString filialDaOcorrencia() const { return m_filialOco; }
    QString controleDaOcorrencia() const { return m_controleOco; }
    // What the copies print: the loaded bill, its parties with their commercial contacts, its
    // invoices and its invoice; the print date is the workstation's.
    copia::RegistroDeImpressao registroDaCopia();

    bool teclaDaTela(QObject *alvo, QEvent *e);

protected:
    bool event(QEvent *e) override;

private:
    void consulta(data::ClientDataSet *ds, const char *nome, const QVariantList &valores);
    QVariantList leConsulta(const char *nome, const QVariantList &valores);   // the first row
    void fechaResultados();
    void guardaChaveDaOcorrencia(data::ClientDataSet *ds);
    void carregaRemetenteDestinatario();
    void carregaConhecimento();
    void carregaManifestos();
    void carregaRelacaoDeEntrega();
    void carregaOcorrencias();
    void carregaFatura();
    QString descricaoDoLancamento(const QString &codigo);
    QWidget *campoPrincipal() const;

    remote::ConnectionBroker *m_operacional;
    QString m_filialOco, m_controleOco;
    QHash<QString, QString> m_descricoes;
};

// Start-up: the screen in the registry.
void registraConhecimentoConsulta();

} // namespace cv::billoflading
