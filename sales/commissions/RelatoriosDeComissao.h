#pragma once
// The commission reports, which only read: one seller's printed bills of a period with each
// bill's commission, the discounts lowering its base (TForm_RelatorioComissaoVendedores, the
// payer's seller, and TForm_RelatorioComissaoVendedoresMarzoli, the sender's); the invoices of a
// range of sellers with what was credited on them (TForm_RelatorioComissaoFatura, over the
// server's commission selection); and the analysis of each bill's freight components by the
// parts the client-seller link pays (TForm_RelComissaoNovo with its layout
// TForm_RelComissaoVendedor). Every value the choices give is bound, none spliced.

#include "platform/data/DataPacket.h"
#include "platform/print/PageModel.h"
#include "sales/commissions/ComissaoDetalhada.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

inline constexpr auto MsgEscolhaUmaSerie = "É necessário escolher pelo menos uma série!";
inline constexpr auto MsgSemMovimentoNestePeriodo = "Sem Movimento neste Período";
inline constexpr auto MsgEscolhaSerieDeDocumento = "É necessário escolher pelo menos uma série de documento";
inline constexpr auto MsgEscolhaSerieDeFatura = "É necessário escolher pelo menos uma série de fatura";
inline constexpr auto MsgEscolhaUmVendedor = "Para usar esta opção, você precisa antes selecionar um vendedor!";

// ---- per bill of lading

struct OpcoesPorConhecimento {
    bool variante = false;
    bool filialDoConhecimento = false;   // the origin filter and the first column: the bill's branch, not the client's
    QString filialDeOrigem;              // empty: every branch
    QString filialDoVendedor, vendedor;
    QDate inicio, fim;                   // the last day whole
    bool somenteLiquidadas = false, periodoDaLiquidacao = false;
    QStringList series;                  // the general report's: at least one
    QString tipoDaTabela;                // "PROPRIA", "DIRIGIDO" or empty for every table
    QString cnpj;                        // empty: every client
    bool vendedorDoPagador = false;      // the variant's "Somente Comissão Frete pago p/ Clientes do Vendedor"
};
shell::ConsultaDoRelatorio consultaPorConhecimento(const OpcoesPorConhecimento &o);
// The client's invoices of the period with what they lost against their credits.
shell::ConsultaDoRelatorio consultaDescontoNasFaturas(const QString &cnpj, const QDate &inicio, const QDate &fim, bool porLiquidacao);

struct ConhecimentoDaComissao {
    QString filial, controle, conhecimento, cnpjDoCliente, cnpjRemetente, razaoSocial, cifFob;
    double peso = 0, freteTotal = 0, freteIcms = 0, freteValor = 0, fretePeso = 0, taxa = 0, desconto = 0;
    bool semBaseDeCalculo = false;
};
QList<ConhecimentoDaComissao> conhecimentosDaComissao(const data::DataPacket &p);

struct FormaPorConhecimento {
    bool variante = false, sintetico = false, cifFob = true, porComponentes = false;
    QString dataDoServidor, inicio, fim, filialDoVendedor, vendedor, nomeDoVendedor;
};
// Client groups (by the payer in the general report, the sender in the variant) with their
// sub-totals, the grand total after them; `descontoNasFaturas` is asked once per client of the
// general report.
print::PageDocument paginasPorConhecimento(const QList<ConhecimentoDaComissao> &conhecimentos, const FormaPorConhecimento &f,
                                           const std::function<double(const QString &cnpj)> &descontoNasFaturas = {},
                                           const std::function<void()> &passo = {});

class TForm_RelatorioComissaoVendedores : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioComissaoVendedores(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                               QWidget *parent = nullptr);

    // the general screen's own; null in the variant
    QComboBox *ComboBox_TipoFilial = nullptr, *ComboBox_Filial = nullptr, *ComboBox_DataDe = nullptr;
    QListWidget *CheckListBox_Series = nullptr;
    QCheckBox *CheckBox_Todas = nullptr, *CheckBox_FaturaLiquidada = nullptr;
    // the variant's own; null in the general screen
    QCheckBox *CheckBox_SomentePago = nullptr;

    QComboBox *ComboBox_FilialVendedor;
    QPushButton *SpeedButton_Primeiro, *SpeedButton_Anterior, *SpeedButton_Proximo, *SpeedButton_Ultimo, *SpeedButton_Cliente;
    QLineEdit *Edit_Vendedor, *Edit_NomeVendedor, *Edit_Cnpj, *Edit_RazaoSocial;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QCheckBox *CheckBox_Sintetico, *CheckBox_CifFob, *CheckBox_PorCliente;
    QRadioButton *RadioButton_Dirigido, *RadioButton_Propria, *RadioButton_Todos;
    QProgressBar *ProgressBar;
    // The client look-up: (seller branch, seller code) -> CNPJ and name, both empty when cancelled.
    std::function<std::pair<QString, QString>(const QString &, const QString &)> selecionaCliente;
    int consultasDeDesconto = 0;   // invoice-discount queries of the last print

    OpcoesPorConhecimento opcoes() const;
    void FilialVendedorChange();
    std::optional<print::PageDocument> MontaRelatorio() override;

protected:
    TForm_RelatorioComissaoVendedores(bool variante, remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent);

private:
    void mostraVendedor();
    bool m_variante;
    remote::ConnectionBroker *m_comercial, *m_licenca;
    QList<std::pair<QString, QString>> m_vendedores;
    int m_vendedor = -1;
};

// The customer firm's variant: the sender is the client, no series, origin or invoice choices.
class TForm_RelatorioComissaoVendedoresMarzoli : public TForm_RelatorioComissaoVendedores {
    Q_OBJECT
public:
    explicit TForm_RelatorioComissaoVendedoresMarzoli(remote::ConnectionBroker *comercial = nullptr,
                                                      remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
};

// ---- per invoice

struct FaturaDaComissao {
    QString vendedor, nomeDoVendedor, empresa, fatura, serie, cnpj, razaoSocial, situacao;
    QDate emissao;
    double valor = 0, desconto = 0, icms = 0, liquidado = 0, taxa = 0;
};
QList<FaturaDaComissao> faturasDaComissao(data::ClientDataSet &ds);

struct CabecalhoPorFatura {
    QString dataDoServidor, filial, periodo, situacao, faixa, series, cliente;
};
// The ten tab stops in millimetres from the left margin, measured in the report's font.
using ParadasPorFatura = QList<double>;
// Seller and client groups with their totals, the grand total; a new page per seller in the
// detailed mode. `paradas` is measured when empty and kept.
print::PageDocument paginasPorFatura(const QList<FaturaDaComissao> &faturas, const CabecalhoPorFatura &c, bool sintetico,
                                     ParadasPorFatura &paradas, const std::function<void()> &passo = {});

class TForm_RelatorioComissaoFatura : public TForm_ComissaoDetalhada {
    Q_OBJECT
public:
    explicit TForm_RelatorioComissaoFatura(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                           QWidget *parent = nullptr);
    void Imprimir() override;
    CabecalhoPorFatura cabecalhoDoRelatorio() const;

protected:
    const char *variante() const override;

private:
    void situacaoMudou();
    remote::ConnectionBroker *m_licenca;
    ParadasPorFatura m_paradas;
};

// ---- the analysis

struct OpcoesDaAnalise {
    bool porFatura = true;               // "Fatura": only invoiced bills; "CT-e": every bill
    QString filialEmissora;              // empty: every branch
    QDate inicio, fim;
    int periodo = 0;                     // "Emissão Fat", "Vencimento", "Liquidação", "Emissão CT-e"
    int faturas = 1;                     // "Aberta", "Liquidadas", "Todas"
    QStringList seriesDeDocumento;
    bool selecionarSeriesDeFatura = false;
    QStringList seriesDeFatura;
    QString cnpj;                        // the payer; empty for every one
};
shell::ConsultaDoRelatorio consultaDaAnalise(const OpcoesDaAnalise &o);
// The rows whose bill has a seller, for "Imprimir apenas documentos que existe vendedor cadastrado".
data::DataPacket somenteComVendedor(const data::DataPacket &p);

struct CabecalhoDaAnalise {
    QString empresa, endereco, cidade, filialEmissora, vendedor, inicio, fim, seriesDeDocumento, seriesDeFatura, situacaoDaFatura;
    QDateTime impressoEm;
};

// The layout: A4 landscape, framed, grouped by issuing branch and by seller, one line per bill
// with its fifteen components, its base by the link's switches and its commission; the seller's
// and the branch's totals in their footers and one grand total after the last branch.
class TForm_RelComissaoVendedor {
public:
    TForm_RelComissaoVendedor(const data::DataPacket &linhas, const CabecalhoDaAnalise &c);
    print::PageDocument Prepara();
    // what the last preparation added up
    double totalGeral() const { return m_impressoNoGeral; }

private:
    const data::DataPacket &m_linhas;
    CabecalhoDaAnalise m_cabecalho;
    double m_base = 0, m_totalVendedor = 0, m_totalFilial = 0, m_totalGeral = 0, m_impressoNoGeral = 0;
    QString m_nomeDoVendedor, m_siglaDaFilial;
};

class TForm_RelComissaoNovo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelComissaoNovo(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *comercial = nullptr,
                                   QWidget *parent = nullptr);

    QRadioButton *RadioButton_Fatura, *RadioButton_CTe;
    QLabel *Label_Tipo;
    QComboBox *ComboBox_FilialEmissora, *ComboBox_Vendedor, *ComboBox_Periodo, *ComboBox_Faturas, *ComboBox_SerieFatura;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QListWidget *CheckListBox_SeriesFatura, *CheckListBox_SeriesDoc;
    QCheckBox *CheckBox_ComVendedor, *CheckBox_PorCliente;
    QLineEdit *Edit_Cnpj, *Edit_RazaoSocial;
    QPushButton *SpeedButton_Cliente;
    QProgressBar *ProgressBar;
    std::function<std::pair<QString, QString>(const QString &, const QString &)> selecionaCliente;

    OpcoesDaAnalise opcoes() const;
    CabecalhoDaAnalise cabecalho() const;
    void TipoChange();
    void PesquisaCliente();
    std::optional<print::PageDocument> MontaRelatorio() override;

private:
    remote::ConnectionBroker *m_licenca, *m_comercial;
};

void registraRelatoriosDeComissao();

} // namespace cv::sales
