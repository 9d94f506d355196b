/*
 * Drives the invoicing screen: the criteria of the chosen mode select payers and their waiting
 * bills into two client-side lists, which the user may trim before an invoice run. The bill list
 * holds the bills of many payers and is filtered to the payer under the cursor, so code that needs
 * them all lifts the filter and puts it back. Changing a criterion closes the lists, which also
 * disables generation until Selecionar fills them again. GerarFatura copies both lists into values
 * and hands them to GeracaoDeFaturas, with the nested Geracao class as its server and screen. Two
 * flags, m_selecionando and m_gerando, keep signals raised during these steps from starting
 * others.
 */
#include "billing/GerarFatura.h"
#include "platform/ui/DateEdit.h"

#include "billing/Consultas.h"
#include "billing/ConsultasDoManifesto.h"
#include "billing/FaturamentoManifesto.h"
#include "billing/GeracaoDeFaturas.h"
#include "billing/Instalacao.h"
#include "billing/RegrasDaGeracao.h"
#include "billing/ListaDeConferenciaDeEnderecos.h"
#include "billing/RegrasDoManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>

namespace cv::billing {

using data::Param;
using registers::t;

namespace {

// Default provider of this screen's data sets; the bank accounts and the manifests name their own.
const QString Geral = QStringLiteral("DataSetProvider_Geral");

// The modes offered, in the list's order.
const std::pair<const char *, ModoDeFaturamento> Modos[] = {
    {"Faturamento por Cliente", ModoDeFaturamento::Cliente},
    {"Faturamento Geral", ModoDeFaturamento::Geral},
    {"Faturamento por Manifesto", ModoDeFaturamento::Manifesto},
    {"Faturamento por Conhecimento", ModoDeFaturamento::Conhecimento},
    {"Faturamento por Portador", ModoDeFaturamento::Portador},
};

// Returns the value untrimmed. Callers trim for display and for keys, while AplicaFiltro needs it
// as stored because the filter compares it with the column itself.
QString texto(data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString(); }

// A QComboBox that gets its first items makes the first one current, so lists passed here start on
// their leading entry, such as "UNI" for the series.
QComboBox *combo(QWidget *pai, const char *nome, const QStringList &itens = {})
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    return c;
}

// In Qt's notation MM is the month and mm the minutes. The grid masks further down write
// dd/mm/yyyy because they are read by another formatter.
QDateEdit *campoDeData(QWidget *pai, const char *nome)
{
    auto *d = new cv::ui::DateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The lower bound is zero, so negative rates and amounts cannot be typed. The Brazilian locale
// makes the comma the decimal sign: twelve and a half is typed 12,5.
QDoubleSpinBox *valor(QWidget *pai, const char *nome, int casas, double maximo = 99999999.99)
{
    auto *v = new QDoubleSpinBox(pai);
    v->setObjectName(QLatin1String(nome));
    v->setDecimals(casas);
    v->setRange(0, maximo);
    v->setButtonSymbols(QAbstractSpinBox::NoButtons);
    v->setAlignment(Qt::AlignRight);
    v->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return v;
}

QCheckBox *marca(QWidget *pai, const char *nome, const QString &legenda)
{
    auto *c = new QCheckBox(legenda, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QLabel *rotulo(QWidget *pai, const char *nome, const QString &s = {})
{
    auto *l = new QLabel(s, pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

// Rows of a list statement as combo entries: `primeiro` (when given) then each row's two
// columns joined by `sep`.
void preenche(QComboBox *c, const data::DataPacket &p, const QString &primeiro, const QString &sep)
{
    c->clear();
    if (!primeiro.isEmpty())
        c->addItem(primeiro);
    // A row ("01", "MATRIZ") with "-" becomes "01-MATRIZ"; a row of one column gets no separator.
    // Other code finds entries by the code in front, as in "001-", so the code has to stay first
    // and trimmed.
    for (const data::Row &r : p.rows)
        c->addItem(r.value(0).toString().trimmed() + (r.size() > 1 ? sep + r.value(1).toString().trimmed() : QString()));
    // An empty combo gets -1, the index Qt uses for no current entry.
    c->setCurrentIndex(c->count() ? 0 : -1);
}

// Doubles quotes inside the value so that it cannot end the literal early: D'AVILA becomes
// 'D''AVILA'.
QString aspas(const QString &s)
{
    QString q = s;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

// Ties the wait window to a scope. It is closed on return and on an exception alike, and, when
// declared inside a try block, before the handler shows its message.
struct EsperaDaGeracao {
    explicit EsperaDaGeracao(const QString &texto, int maximo = 0) { shell::MostraProcessa(texto, maximo); }
    ~EsperaDaGeracao() { shell::FechaProcessa(); }
};

// The address list before generation: each listed payer with its listed bills.
struct FonteDasListas : FonteDaConferencia {
    // Filled completely by ImprimirEnderecos before the report is built on it.
    QList<BlocoDaConferencia> lista;
    QList<BlocoDaConferencia> blocos() override { return lista; }
};

} // namespace

// The run's server and screen over the brokers and the widgets.
class TForm_GerarFatura::Geracao : public ServidorDaGeracao, public TelaDaGeracao {
public:
    // Holds a reference to the screen and lives on the stack of GerarFatura, so it never outlasts
    // the widgets it uses.
    explicit Geracao(TForm_GerarFatura &tela) : m_tela(tela) {}

    // The server's clock decides, not the workstation's. A remote error is not caught here: it
    // leaves executa and ends in the handler of GerarFatura.
    QDate dataDoServidor() override { return m_tela.m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate(); }
    QDateTime dataHoraDoServidor() override
    {
        return m_tela.m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    }
    bool gerarLote(QString &lote) override
    {
        try {
            // Arg::ref passes `lote` by reference, which is how the number the server settled on
            // comes back to executa. A remote error becomes false, which executa reports as a
            // batch that could not be opened.
            return m_tela.m_faturamento->appServer().call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(lote)}).toBool();
        } catch (const data::RemoteError &) {
            return false;
        }
    }
    // Uses the first row only and cuts both columns to the lengths of a CNPJ base and of a
    // formatted CNPJ field. Without a row the pair of empty texts tells the server call that there
    // is no redirection.
    std::pair<QString, QString> redirecao(const QString &base) override
    {
        const data::DataPacket p = registers::consulta(m_tela.m_faturamento, QLatin1String(consultas::RedirecaoDoGrupo),
                                                       {Param{QStringLiteral("P0"), base}});
        if (p.rows.isEmpty())
            return {};
        return {p.rows[0].value(0).toString().left(10), p.rows[0].value(1).toString().left(20)};
    }
    QString gerarFatura(const QVariantList &argumentos) override
    {
        // Each value is wrapped in the order received, because the remote method takes its
        // arguments by position.
        remote::Args args;
        for (const QVariant &v : argumentos)
            args << remote::Arg(v);
        try {
            return m_tela.m_faturamento->appServer().call(QStringLiteral("GerarFatura"), args).toString();
        } catch (const data::RemoteError &e) {
            // the server's refusal is this payer's failure: the user decides whether to go on
            return e.message();
        }
    }
    QStringList faturasDoLote(const QString &lote) override
    {
        QStringList out;
        // An empty result is what makes executa say that no invoice was generated, so the rows are
        // returned as they are, with no filler.
        const data::DataPacket p = registers::consulta(m_tela.m_faturamento, QLatin1String(consultas::FaturasDoLote),
                                                       {Param{QStringLiteral("NumeroDoLote"), lote}});
        for (const data::Row &r : p.rows)
            out << r.value(0).toString();
        return out;
    }

    void mensagem(const QString &s) override { ui::showMessage(s); }
    bool confirma(const QString &s) override { return ui::askYesNo(s); }
    bool confirmaAviso(const QString &s) override
    {
        // Whatever answer is not Yes counts as a wish to stop.
        return ui::messageBox(s, {}, ui::MessageButtons::YesNo, ui::MessageIcon::Warning) == ui::MessageResult::Yes;
    }
    void focaVencimento() override { m_tela.DateEdit_Vencimento->setFocus(); }
    // Only the selection button is switched. Generation is disabled separately when the lists are
    // closed.
    void habilitaSelecao(bool sim) override { m_tela.dxBarButton_Selecionar->setEnabled(sim); }
    void abreEspera(const QString &s, int maximo) override
    {
        // The maximum is at least 1 because a QProgressBar with range 0 to 0 turns into an endless
        // busy indicator.
        m_tela.ProgressBar->setRange(0, qMax(1, maximo));
        m_tela.ProgressBar->setValue(0);
        shell::MostraProcessa(s, maximo);
    }
    void avancaEspera() override
    {
        // The wait window may not exist, so its pointer is tested; the screen's own bar advances
        // either way.
        if (shell::TForm_Processa *w = shell::Form_Processa())
            w->stepIt();
        m_tela.ProgressBar->setValue(m_tela.ProgressBar->value() + 1);
        // The run keeps the GUI thread busy, so pending events are handled here to repaint the
        // progress. User input gets in as well, which is why CriterioMudou checks m_gerando.
        QCoreApplication::processEvents();
    }
    void fechaEspera() override
    {
        shell::FechaProcessa();
        m_tela.ProgressBar->setValue(0);
    }
    void limpaListas() override
    {
        // The argument forces the closing in per-bill mode too, where the lists would otherwise be
        // kept.
        m_tela.fechaListas(true);
        // the manifests' bills just invoiced are no longer waiting
        m_tela.ClientDataSet_FaturamentoManifesto->close();
        m_tela.Edit_Conhecimento->clear();
        // In the other modes this field sits on a hidden tab, so the focus stays where it is.
        if (m_tela.modo() == ModoDeFaturamento::Conhecimento)
            m_tela.Edit_Conhecimento->setFocus();
    }

private:
    TForm_GerarFatura &m_tela;
};

// Builds the screen in a fixed order: data sets, widgets, starting values, and the signal
// connections last, so that setting the defaults does not run the handlers. The remaining lists
// and the bearer accounts are loaded on first display by primeiraExibicao. A null broker is
// replaced by the connection module's.
TForm_GerarFatura::TForm_GerarFatura(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_GerarFatura"));
    setWindowTitle(t("Geração de Faturas"));
    // The widget deletes itself when closed, so it has to be created with new and not be used
    // after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // Without `sql` the set is created with no statement; abre supplies one later, or, for the
    // manifests, the provider is prepared by a server call.
    auto ds = [this](const char *nome, const QString &provider = Geral, const char *sql = nullptr) {
        return registers::novoDataSet(this, nome, m_faturamento, provider, sql ? QString::fromUtf8(sql) : QString());
    };
    ClientDataSet_ClienteAFaturar = ds("ClientDataSet_ClienteAFaturar");
    ClientDataSet_ConhecimentoAFaturar = ds("ClientDataSet_ConhecimentoAFaturar");
    ClientDataSet_PorConhecimento = ds("ClientDataSet_PorConhecimento");
    ClientDataSet_Cliente = ds("ClientDataSet_Cliente", Geral, consultas::ClienteDaGeracao);
    ClientDataSet_Portador = ds("ClientDataSet_Portador", QLatin1String(consultas::ProviderContaBancaria), consultas::PortadoresDaGeracao);
    ClientDataSet_FaturamentoBloqueio = ds("ClientDataSet_FaturamentoBloqueio", Geral, consultas::BloqueiosDoFaturamento);
    ClientDataSet_ClienteGrupoFaturamento = ds("ClientDataSet_ClienteGrupoFaturamento", Geral, "Select * from ClienteGrupoFaturamento");
    ClientDataSet_Empresa = ds("ClientDataSet_Empresa", Geral, consultas::EmpresasDaGeracao);
    ClientDataSet_Filial = ds("ClientDataSet_Filial", Geral, consultas::FiliaisSemFR);
    ClientDataSet_Uf = ds("ClientDataSet_Uf", Geral, consultas::EstadosDaGeracao);
    ClientDataSet_FaturamentoGrupo = ds("ClientDataSet_FaturamentoGrupo", Geral, consultas::GruposDaGeracao);
    ClientDataSet_Geral = ds("ClientDataSet_Geral");
    ClientDataSet_FaturamentoManifesto = ds("ClientDataSet_FaturamentoManifesto", QLatin1String(consultas::ProviderFaturamentoManifesto));
    // The bills come nested inside the manifest rows: moving the manifest cursor changes what this
    // set holds, which selecionaPorManifesto relies on.
    ClientDataSet_FaturamentoManifestoCtrc =
        data::conjuntoAninhado(ClientDataSet_FaturamentoManifesto, "ClientDataSet_FaturamentoManifestoCtrc", "SQLDataSet_FaturamentoManCtrc");
    // TotalFrete is read by the manifest window, and the aggregates below by mostraContadores.
    // ImprimirEnderecos also takes TotalDoFrete as one payer's total, so these names cannot be
    // changed in one place alone.
    ClientDataSet_FaturamentoManifestoCtrc->addAggregate({QStringLiteral("TotalFrete"), QStringLiteral("Sum(FreteTotal)"), {}});
    ClientDataSet_ClienteAFaturar->addAggregate({QStringLiteral("TotalDeFaturas"), QStringLiteral("Count(*)"), {}});
    ClientDataSet_ConhecimentoAFaturar->addAggregate({QStringLiteral("TotalDoFrete"), QStringLiteral("Sum(FreteTotal)"), {}});
    ClientDataSet_ConhecimentoAFaturar->addAggregate({QStringLiteral("TotalDeCnh"), QStringLiteral("Count(*)"), {}});
    ClientDataSet_ConhecimentoAFaturar->addAggregate({QStringLiteral("TotalDesconto"), QStringLiteral("Sum(Desconto)"), {}});

    auto *v = new QVBoxLayout(this);
    // toolbar
    auto *barra = new QHBoxLayout;
    dxBarButton_GerarFatura = registers::novoBotao(this, "dxBarButton_GerarFatura", QStringLiteral("Gerar Fatura   "));
    dxBarButton_Selecionar = registers::novoBotao(this, "dxBarButton_Selecionar", QStringLiteral("Selecionar Registros  "));
    dxBarButton_ImprimirEnderecos = registers::novoBotao(this, "dxBarButton_ImprimirEnderecos", t("Imprimir Endereços"));
    dxBarButton_ConfigurarImpressora = registers::novoBotao(this, "dxBarButton_ConfigurarImpressora", QStringLiteral("Configurar Impressora"));
    dxBarButton_Fechar = registers::novoBotao(this, "dxBarButton_Fechar", QStringLiteral("&Fechar"));
    dxBarButton_Ajuda = registers::novoBotao(this, "dxBarButton_Ajuda", QStringLiteral("Ajuda"));
    for (QPushButton *b : {dxBarButton_GerarFatura, dxBarButton_Selecionar, dxBarButton_ImprimirEnderecos, dxBarButton_ConfigurarImpressora,
                           dxBarButton_Fechar, dxBarButton_Ajuda})
        barra->addWidget(b);
    barra->addStretch(1);
    // the total and its caption show and hide together
    auto *caixaDoTotal = new QWidget(this);
    caixaDoTotal->setObjectName(QStringLiteral("Panel_TotalFaturamento"));
    auto *ht = new QHBoxLayout(caixaDoTotal);
    ht->setContentsMargins(0, 0, 0, 0);
    ht->addWidget(rotulo(caixaDoTotal, "Label_TotalFaturamento", QStringLiteral("Total R$")));
    dxBarEdit_TotalFaturamento = new QLineEdit(caixaDoTotal);
    dxBarEdit_TotalFaturamento->setObjectName(QStringLiteral("dxBarEdit_TotalFaturamento"));
    dxBarEdit_TotalFaturamento->setReadOnly(true);
    dxBarEdit_TotalFaturamento->setAlignment(Qt::AlignRight);
    dxBarEdit_TotalFaturamento->setMaximumWidth(140);
    ht->addWidget(dxBarEdit_TotalFaturamento);
    barra->addWidget(caixaDoTotal);
    v->addLayout(barra);

    // criteria common to every mode
    auto *criterios = new QGridLayout;
    ComboBox_FaturarPor = combo(this, "ComboBox_FaturarPor");
    // The entries are added in the order of Modos, but modo() finds the mode again by its text, so
    // both must use the same strings.
    for (const auto &[nome, m] : Modos)
        ComboBox_FaturarPor->addItem(QString::fromUtf8(nome));
    CheckBox_UsarData = marca(this, "CheckBox_UsarData", QStringLiteral("Usar data"));
    DateEdit_FaturarDe = campoDeData(this, "DateEdit_FaturarDe");
    DateEdit_FaturarAte = campoDeData(this, "DateEdit_FaturarAte");
    DateEdit_Emissao = campoDeData(this, "DateEdit_Emissao");
    DateEdit_Vencimento = campoDeData(this, "DateEdit_Vencimento");
    RxCalcEdit_TaxaDeJuros = valor(this, "RxCalcEdit_TaxaDeJuros", 3, 999.999);
    RxCalcEdit_MultaAtraso = valor(this, "RxCalcEdit_MultaAtraso", 3, 999.999);
    CurrencyEdit_FaturasAte = valor(this, "CurrencyEdit_FaturasAte", 2);
    CurrencyEdit_TaxaDeCobranca = valor(this, "CurrencyEdit_TaxaDeCobranca", 2);
    ComboBox_CifFob = combo(this, "ComboBox_CifFob", {QStringLiteral("TODOS"), QStringLiteral("CIF"), QStringLiteral("FOB"), QStringLiteral("CON")});
    CheckBox_CtrcEntregue = marca(this, "CheckBox_CtrcEntregue", QStringLiteral("CTRC's Entregue"));
    CheckBox_ConsolidaCTRC = marca(this, "CheckBox_ConsolidaCTRC", QStringLiteral("Consolida CTRCs ao gerar a fatura"));
    int linha = 0;
    // Puts the caption in `coluna` and the widget in the next column of the row `linha`, which is
    // captured by reference and moves on with each ++linha. The caption is returned so that it can
    // be hidden with its field; it is null when the text is empty.
    auto par = [&](int coluna, QWidget *w, const QString &legenda) -> QWidget * {
        QLabel *l = legenda.isEmpty() ? nullptr : new QLabel(legenda, this);
        if (l)
            criterios->addWidget(l, linha, coluna);
        criterios->addWidget(w, linha, coluna + 1);
        return l;
    };
    par(0, ComboBox_FaturarPor, QStringLiteral("Faturar por:"));
    par(2, CheckBox_UsarData, {});
    // The date widgets and their captions are gathered while they are laid out, since ModoClick
    // hides them together in manifest mode.
    m_datas = {CheckBox_UsarData, DateEdit_FaturarDe, par(4, DateEdit_FaturarDe, QStringLiteral("Faturar de:")), DateEdit_FaturarAte,
               par(6, DateEdit_FaturarAte, t("Faturar até:"))};
    ++linha;
    par(0, DateEdit_Emissao, t("Emissão da Fatura"));
    par(2, DateEdit_Vencimento, QStringLiteral("Vencimento"));
    par(4, RxCalcEdit_TaxaDeJuros, QStringLiteral("Taxa de Juros ao Dia"));
    par(6, RxCalcEdit_MultaAtraso, QStringLiteral("Multa por Atraso %"));
    ++linha;
    par(0, CurrencyEdit_FaturasAte, t("Para Faturas com valor até"));
    par(2, CurrencyEdit_TaxaDeCobranca, QStringLiteral("Cobrar taxa de"));
    par(4, ComboBox_CifFob, QStringLiteral("CTRC's CIF/FOB/TODOS"));
    par(6, CheckBox_CtrcEntregue, {});
    ++linha;
    par(0, CheckBox_ConsolidaCTRC, {});
    criterios->addWidget(CheckBox_ConsolidaCTRC, linha, 0, 1, 4);
    v->addLayout(criterios);

    // the mode tabs
    PageControl_Modos = new QTabWidget(this);
    PageControl_Modos->setObjectName(QStringLiteral("PageControl_Modos"));
    TabSheet_Geral = new QWidget(PageControl_Modos);
    TabSheet_Geral->setObjectName(QStringLiteral("TabSheet_Geral"));
    {
        auto *g = new QGridLayout(TabSheet_Geral);
        ComboBox_Empresa = combo(TabSheet_Geral, "ComboBox_Empresa");
        CurrencyEdit_De = valor(TabSheet_Geral, "CurrencyEdit_De", 2);
        CurrencyEdit_Ate = valor(TabSheet_Geral, "CurrencyEdit_Ate", 2);
        g->addWidget(new QLabel(QStringLiteral("Empresa"), TabSheet_Geral), 0, 0);
        g->addWidget(ComboBox_Empresa, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Intervalo  De"), TabSheet_Geral), 0, 2);
        g->addWidget(CurrencyEdit_De, 0, 3);
        g->addWidget(new QLabel(t("Até"), TabSheet_Geral), 0, 4);
        g->addWidget(CurrencyEdit_Ate, 0, 5);
        PageControl_Geral = new QTabWidget(TabSheet_Geral);
        PageControl_Geral->setObjectName(QStringLiteral("PageControl_Geral"));
        // The combos are created on the outer tab and move here to a page of their own, which
        // takes them over as parent.
        auto aba = [this](const char *nome, const QString &legenda, std::initializer_list<std::pair<QString, QComboBox *>> cs) {
            auto *w = new QWidget(PageControl_Geral);
            w->setObjectName(QLatin1String(nome));
            auto *h = new QHBoxLayout(w);
            for (const auto &[l, c] : cs) {
                if (!l.isEmpty())
                    h->addWidget(new QLabel(l, w));
                c->setParent(w);
                h->addWidget(c, 1);
            }
            PageControl_Geral->addTab(w, legenda);
        };
        ComboBox_Servico = combo(TabSheet_Geral, "ComboBox_Servico");
        ComboBox_UF = combo(TabSheet_Geral, "ComboBox_UF");
        ComboBox_Grupo = combo(TabSheet_Geral, "ComboBox_Grupo");
        ComboBox_GrupoMaisFilial = combo(TabSheet_Geral, "ComboBox_GrupoMaisFilial");
        ComboBox_Filial = combo(TabSheet_Geral, "ComboBox_Filial");
        ComboBox_FilialDestino = combo(TabSheet_Geral, "ComboBox_FilialDestino");
        // The order of these five pages matters: escolhas casts the current page index to
        // AbaDoGeral, so a page inserted or moved needs the same change in that enumeration.
        aba("TabSheet_PorServico", t("Por Tipo de Serviço"), {{{}, ComboBox_Servico}});
        aba("TabSheet_PorEstado", QStringLiteral("Por Estado"), {{{}, ComboBox_UF}});
        aba("TabSheet_PorGrupo", QStringLiteral("Por Grupo de Faturamento"),
            {{{}, ComboBox_Grupo}, {QStringLiteral("Filial Origem"), ComboBox_GrupoMaisFilial}});
        aba("TabSheet_FilialOrigem", QStringLiteral("Filial Origem"), {{{}, ComboBox_Filial}});
        aba("TabSheet_FilialDestino", QStringLiteral("Filial Destino"), {{{}, ComboBox_FilialDestino}});
        g->addWidget(PageControl_Geral, 1, 0, 1, 6);
    }
    TabSheet_Cliente = new QWidget(PageControl_Modos);
    TabSheet_Cliente->setObjectName(QStringLiteral("TabSheet_Cliente"));
    {
        auto *g = new QGridLayout(TabSheet_Cliente);
        MaskEdit_Cnpj = new ui::MaskEdit(TabSheet_Cliente);
        MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
        MaskEdit_Cnpj->setEditMask(QLatin1String(ui::masks::Cnpj));
        MaskEdit_Cnpj->setCnpjCpf(true);
        SpeedButton_Cliente = registers::novoBotao(TabSheet_Cliente, "SpeedButton_Cliente", QStringLiteral("..."));
        Label_NomeDoCliente = rotulo(TabSheet_Cliente, "Label_NomeDoCliente");
        CheckBox_ClienteAgruparPorCnpj = marca(TabSheet_Cliente, "CheckBox_ClienteAgruparPorCnpj", QStringLiteral("Agrupar por CNPJ"));
        ComboBox_PorClienteMaisFilial = combo(TabSheet_Cliente, "ComboBox_PorClienteMaisFilial");
        ComboBox_ServicoCliente = combo(TabSheet_Cliente, "ComboBox_ServicoCliente");
        ComboBox_TipoDeBloqueio = combo(TabSheet_Cliente, "ComboBox_TipoDeBloqueio");
        ComboBox_Serie = combo(TabSheet_Cliente, "ComboBox_Serie",
                               {QStringLiteral("UNI"), QStringLiteral("MINUTA"), QStringLiteral("NFST"), QStringLiteral("TODAS")});
        ComboBox_Produto = combo(TabSheet_Cliente, "ComboBox_Produto");
        Label_PrazoDoCliente = rotulo(TabSheet_Cliente, "Label_PrazoDoCliente");
        DateTimePicker_Vencto = campoDeData(TabSheet_Cliente, "DateTimePicker_Vencto");
        // Display only. previaDoVencimento writes the computed date here, while the run sends
        // DateEdit_Vencimento, which the user sets.
        DateTimePicker_Vencto->setReadOnly(true);
        DateTimePicker_Vencto->setCalendarPopup(false);
        g->addWidget(new QLabel(QStringLiteral("CNPJ"), TabSheet_Cliente), 0, 0);
        g->addWidget(MaskEdit_Cnpj, 0, 1);
        g->addWidget(SpeedButton_Cliente, 0, 2);
        g->addWidget(Label_NomeDoCliente, 0, 3, 1, 3);
        g->addWidget(CheckBox_ClienteAgruparPorCnpj, 0, 6);
        g->addWidget(new QLabel(t("Filial de Emissão"), TabSheet_Cliente), 1, 0);
        g->addWidget(ComboBox_PorClienteMaisFilial, 1, 1);
        g->addWidget(new QLabel(t("Tipo de Serviço"), TabSheet_Cliente), 1, 2);
        g->addWidget(ComboBox_ServicoCliente, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Tipo de Bloqueio"), TabSheet_Cliente), 1, 4);
        g->addWidget(ComboBox_TipoDeBloqueio, 1, 5);
        g->addWidget(new QLabel(t("Série do CTRC"), TabSheet_Cliente), 2, 0);
        g->addWidget(ComboBox_Serie, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Produto"), TabSheet_Cliente), 2, 2);
        g->addWidget(ComboBox_Produto, 2, 3);
        g->addWidget(new QLabel(QStringLiteral("Prazo do Cliente"), TabSheet_Cliente), 2, 4);
        auto *h = new QHBoxLayout;
        h->addWidget(Label_PrazoDoCliente);
        h->addWidget(new QLabel(QStringLiteral("dias"), TabSheet_Cliente));
        h->addWidget(new QLabel(QStringLiteral("Vecto Calculado"), TabSheet_Cliente));
        h->addWidget(DateTimePicker_Vencto);
        g->addLayout(h, 2, 5, 1, 2);
    }
    TabSheet_Manifesto = new QWidget(PageControl_Modos);
    TabSheet_Manifesto->setObjectName(QStringLiteral("TabSheet_Manifesto"));
    {
        auto *g = new QGridLayout(TabSheet_Manifesto);
        ComboBox_PesquisarPor = combo(TabSheet_Manifesto, "ComboBox_PesquisarPor", {QStringLiteral("Manifesto")});
        ComboBox_PesquisarPor->setEnabled(false);
        Edit_ManifestoInicio = new QLineEdit(TabSheet_Manifesto);
        Edit_ManifestoInicio->setObjectName(QStringLiteral("Edit_ManifestoInicio"));
        Edit_ManifestoFim = new QLineEdit(TabSheet_Manifesto);
        Edit_ManifestoFim->setObjectName(QStringLiteral("Edit_ManifestoFim"));
        for (QLineEdit *e : {Edit_ManifestoInicio, Edit_ManifestoFim})
            e->setMaximumWidth(90);
        SpeedButton_PesquisaManifesto = registers::novoBotao(TabSheet_Manifesto, "SpeedButton_PesquisaManifesto", QStringLiteral("Pesquisar"));
        ComboBox_FilialManifesto = combo(TabSheet_Manifesto, "ComboBox_FilialManifesto");
        ComboBox_CondicaoManifesto = combo(TabSheet_Manifesto, "ComboBox_CondicaoManifesto", {QStringLiteral("TODAS")});
        // Although disabled and limited to "TODAS", its text is appended to the mode that
        // GerarFatura sends, so the entry takes part in the server call.
        ComboBox_CondicaoManifesto->setEnabled(false);
        DBGrid_Manifestos = registers::novaGrade(TabSheet_Manifesto, "DBGrid_Manifestos", ClientDataSet_FaturamentoManifesto,
                                                 {{QStringLiteral("Situacao"), QStringLiteral("Situacao"), 55, {}},
                                                  {QStringLiteral("SiglaOrigem"), QStringLiteral("Origem"), 60, {}},
                                                  {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                                  {QStringLiteral("Serie"), t("Série"), 50, {}},
                                                  {QStringLiteral("SiglaDestino"), QStringLiteral("Destino"), 60, {}},
                                                  {QStringLiteral("DataSaida"), t("Saída em"), 80, QStringLiteral("dd/mm/yyyy")},
                                                  {QStringLiteral("Nome"), QStringLiteral("Motorista"), 200, {}}},
                                                 registers::LinhaAtual::PelaSelecao, true);
        DBGrid_Manifestos->setToolTip(t("Dê um duplo Clique no Manifesto para mostrar os Conhecimentos/Impressão"));
        // a double click opens the manifest's bills; the choice is typed over
        DBGrid_Manifestos->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        g->addWidget(new QLabel(QStringLiteral("Pesquisar por"), TabSheet_Manifesto), 0, 0);
        g->addWidget(ComboBox_PesquisarPor, 0, 1);
        g->addWidget(new QLabel(t("Digite o Manifesto Inicial e Final"), TabSheet_Manifesto), 0, 2);
        auto *h = new QHBoxLayout;
        h->addWidget(Edit_ManifestoInicio);
        h->addWidget(new QLabel(QStringLiteral("a"), TabSheet_Manifesto));
        h->addWidget(Edit_ManifestoFim);
        h->addWidget(SpeedButton_PesquisaManifesto);
        g->addLayout(h, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("Dest"), TabSheet_Manifesto), 0, 4);
        g->addWidget(ComboBox_FilialManifesto, 0, 5);
        g->addWidget(new QLabel(t("Condição Fat."), TabSheet_Manifesto), 0, 6);
        g->addWidget(ComboBox_CondicaoManifesto, 0, 7);
        g->addWidget(DBGrid_Manifestos, 1, 0, 1, 8);
    }
    TabSheet_Conhecimento = new QWidget(PageControl_Modos);
    TabSheet_Conhecimento->setObjectName(QStringLiteral("TabSheet_Conhecimento"));
    {
        auto *h = new QHBoxLayout(TabSheet_Conhecimento);
        Edit_Conhecimento = new QLineEdit(TabSheet_Conhecimento);
        Edit_Conhecimento->setObjectName(QStringLiteral("Edit_Conhecimento"));
        ComboBox_SeriePorConhecimento = combo(TabSheet_Conhecimento, "ComboBox_SeriePorConhecimento",
                                              {QStringLiteral("UNI"), QStringLiteral("MINUTA"), QStringLiteral("NFST"), QStringLiteral("TODAS"),
                                               QStringLiteral("U01"), QStringLiteral("UNIA")});
        Edit_Filial = new QLineEdit(TabSheet_Conhecimento);
        Edit_Filial->setObjectName(QStringLiteral("Edit_Filial"));
        Edit_Filial->setMaximumWidth(40);
        ComboBox_ProdutoCTe = combo(TabSheet_Conhecimento, "ComboBox_ProdutoCTe");
        h->addWidget(new QLabel(QStringLiteral("Conhecimento (F2)"), TabSheet_Conhecimento));
        h->addWidget(Edit_Conhecimento);
        h->addWidget(new QLabel(t("Série do CTRC"), TabSheet_Conhecimento));
        h->addWidget(ComboBox_SeriePorConhecimento);
        h->addWidget(new QLabel(t("Filial de Emissão"), TabSheet_Conhecimento));
        h->addWidget(Edit_Filial);
        h->addWidget(new QLabel(QStringLiteral("Produto"), TabSheet_Conhecimento));
        h->addWidget(ComboBox_ProdutoCTe, 1);
    }
    TabSheet_Portador = new QWidget(PageControl_Modos);
    TabSheet_Portador->setObjectName(QStringLiteral("TabSheet_Portador"));
    {
        auto *h = new QHBoxLayout(TabSheet_Portador);
        // Choosing a row moves the cursor of ClientDataSet_Portador, the same one the < and >
        // buttons move. Whichever way it moves, the account under the cursor goes into the run, in
        // every mode.
        DBGrid_Portadores = registers::novaGrade(TabSheet_Portador, "DBGrid_Portadores", ClientDataSet_Portador,
                                                 {{QStringLiteral("CodigoDaConta"), QStringLiteral("Conta"), 50, {}},
                                                  {QStringLiteral("Descricao"), t("Descrição"), 220, {}},
                                                  {QStringLiteral("Carteira"), QStringLiteral("Carteira"), 60, {}}},
                                                 registers::LinhaAtual::PelaSelecao);
        h->addWidget(DBGrid_Portadores, 1);
    }
    PageControl_Modos->addTab(TabSheet_Geral, QStringLiteral("Faturamento Geral"));
    PageControl_Modos->addTab(TabSheet_Cliente, QStringLiteral("Faturamento Cliente"));
    PageControl_Modos->addTab(TabSheet_Manifesto, QStringLiteral("Faturamento Manifesto"));
    PageControl_Modos->addTab(TabSheet_Conhecimento, QStringLiteral("Por Conhecimento"));
    PageControl_Modos->addTab(TabSheet_Portador, QStringLiteral("Portador"));

    // the bearer of every invoice generated
    GroupBox_ContaBancaria = new QGroupBox(t("Dados da Conta Bancária"), this);
    GroupBox_ContaBancaria->setObjectName(QStringLiteral("GroupBox_ContaBancaria"));
    {
        auto *f = new QFormLayout(GroupBox_ContaBancaria);
        Label_CodigoDaConta = rotulo(GroupBox_ContaBancaria, "Label_CodigoDaConta");
        Label_Carteira = rotulo(GroupBox_ContaBancaria, "Label_Carteira");
        Label_Descricao = rotulo(GroupBox_ContaBancaria, "Label_Descricao");
        Label_TipoImpressao = rotulo(GroupBox_ContaBancaria, "Label_TipoImpressao");
        Label_TipoDeBloqueto = rotulo(GroupBox_ContaBancaria, "Label_TipoDeBloqueto");
        f->addRow(QStringLiteral("Conta"), Label_CodigoDaConta);
        f->addRow(QStringLiteral("Carteira"), Label_Carteira);
        f->addRow(t("Descrição"), Label_Descricao);
        f->addRow(t("Impressão"), Label_TipoImpressao);
        f->addRow(QStringLiteral("Bloqueto"), Label_TipoDeBloqueto);
        auto *nav = new QHBoxLayout;
        SpeedButton_PortadorAnterior = registers::novoBotao(GroupBox_ContaBancaria, "SpeedButton_PortadorAnterior", QStringLiteral("<"));
        SpeedButton_PortadorProximo = registers::novoBotao(GroupBox_ContaBancaria, "SpeedButton_PortadorProximo", QStringLiteral(">"));
        nav->addWidget(SpeedButton_PortadorAnterior);
        nav->addWidget(SpeedButton_PortadorProximo);
        f->addRow(nav);
    }
    auto *meio = new QHBoxLayout;
    meio->addWidget(PageControl_Modos, 1);
    meio->addWidget(GroupBox_ContaBancaria);
    v->addLayout(meio);

    // the two lists and the payer's counts
    auto *listas = new QHBoxLayout;
    DBGrid_Clientes = registers::novaGrade(this, "DBGrid_Clientes", ClientDataSet_ClienteAFaturar,
                                           {{QStringLiteral("Empresa"), QStringLiteral("Emp"), 35, {}},
                                            {QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("Pagador"), 140, {}},
                                            {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 240, {}},
                                            {QStringLiteral("Prazo"), QStringLiteral("Prazo"), 45, {}}},
                                           registers::LinhaAtual::PelaSelecao);
    DBGrid_Conhecimentos = registers::novaGrade(this, "DBGrid_Conhecimentos", ClientDataSet_ConhecimentoAFaturar,
                                                {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 40, {}},
                                                 {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 85, {}},
                                                 {QStringLiteral("DataDeEmissao"), t("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                                 {QStringLiteral("FreteTotal"), QStringLiteral("R$ Frete"), 80, QStringLiteral("###,##0.00")},
                                                 {QStringLiteral("Desconto"), QStringLiteral("Desconto"), 70, QStringLiteral("###,##0.00")}},
                                                registers::LinhaAtual::PelaSelecao);
    listas->addWidget(DBGrid_Clientes, 3);
    listas->addWidget(DBGrid_Conhecimentos, 2);
    v->addLayout(listas, 1);
    auto *painel = new QHBoxLayout;
    Label_TotalDeFaturas = rotulo(this, "Label_TotalDeFaturas");
    Label_TotalDeCnh = rotulo(this, "Label_TotalDeCnh");
    Label_TotalDoFrete = rotulo(this, "Label_TotalDoFrete");
    Label_TotalDesconto = rotulo(this, "Label_TotalDesconto");
    for (const auto &[legenda, l] : {std::pair{QStringLiteral("Quantidade de Faturas"), Label_TotalDeFaturas},
                                     std::pair{QStringLiteral("Qtde Ctrc"), Label_TotalDeCnh}, std::pair{QStringLiteral("Total R$"), Label_TotalDoFrete},
                                     std::pair{QStringLiteral("Descontos R$"), Label_TotalDesconto}}) {
        painel->addWidget(new QLabel(legenda, this));
        l->setMinimumWidth(80);
        painel->addWidget(l);
    }
    painel->addStretch(1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    painel->addWidget(ProgressBar);
    v->addLayout(painel);
    // A key press goes to the focused grid before the screen sees it, so the Delete key is caught
    // through event filters on the two grids.
    DBGrid_Clientes->installEventFilter(this);
    DBGrid_Conhecimentos->installEventFilter(this);

    // creation, in the screen's order
    shell::TConfig &c = shell::Config();
    // The pages stay hidden until ModoClick shows the one that fits the mode.
    for (int i = 0; i < PageControl_Modos->count(); ++i)
        PageControl_Modos->setTabVisible(i, false);
    const data::DataPacket servicos = lista(consultas::ServicosSem99, {Param{QStringLiteral("Servico"), QStringLiteral("99")}});
    preenche(ComboBox_Servico, servicos, QStringLiteral("TODOS"), QStringLiteral("-"));
    preenche(ComboBox_ServicoCliente, servicos, QStringLiteral("TODOS"), QStringLiteral("-"));
    PageControl_Geral->setCurrentIndex(0);
    QDate hoje;
    // Without an answer from the server the workstation's date fills the fields. The run itself
    // asks the server again before it compares the due date.
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        hoje = QDate::currentDate();
    }
    // A window of 30 days: on 31 March it starts on 1 March. The field is disabled until "Usar
    // data" is ticked.
    DateEdit_FaturarDe->setDate(hoje.addDays(-30));
    const data::DataPacket filiais = lista(consultas::FiliaisSemFR, {Param{QStringLiteral("P0"), QStringLiteral("FR")}});
    preenche(ComboBox_PorClienteMaisFilial, filiais, QStringLiteral("TODAS"), QStringLiteral("-"));
    // the manifests' destination: the session's branch, fixed, unless the user may pick any
    preenche(ComboBox_FilialManifesto, filiais, {}, QStringLiteral("-"));
    // The entry is inserted before the others, which shifts the current index, so the selection is
    // set again explicitly.
    if (manifesto::escolheQualquerDestino(c.Login, c.Nivel)) {
        ComboBox_FilialManifesto->insertItem(0, QStringLiteral("TODAS"));
        ComboBox_FilialManifesto->setCurrentIndex(0);
    } else {
        // The dash belongs to the search text: branch "1" looks for "1-" and so does not stop at
        // "10-...".
        const int propria = ComboBox_FilialManifesto->findText(c.Filial.trimmed() + u'-', Qt::MatchStartsWith);
        // A session branch absent from the list is added in front. qMax then turns the -1 of the
        // failed search into 0, which is that new entry.
        if (propria < 0)
            ComboBox_FilialManifesto->insertItem(0, c.Filial.trimmed() + u'-' + c.Sigla.trimmed());
        ComboBox_FilialManifesto->setCurrentIndex(qMax(0, propria));
        ComboBox_FilialManifesto->setEnabled(false);
    }
    ComboBox_FaturarPor->setCurrentIndex(0);
    CheckBox_ConsolidaCTRC->setChecked(instalacao::consolidaConhecimentosAoGerar(c));
    preenche(ComboBox_TipoDeBloqueio, lista(consultas::BloqueiosDoFaturamento), {}, QStringLiteral("-"));
    // the free code, whatever order the rows came in
    ComboBox_TipoDeBloqueio->setCurrentIndex(qMax(0, ComboBox_TipoDeBloqueio->findText(QStringLiteral("001-"), Qt::MatchStartsWith)));
    ComboBox_Serie->setCurrentIndex(0);
    ComboBox_SeriePorConhecimento->setCurrentIndex(0);
    Edit_Filial->setText(c.Filial.trimmed());
    // An empty optional leaves the field at zero, the value the spin box starts with; the same
    // holds for the fine below.
    if (const auto j = instalacao::jurosAoDiaNaGeracao(c))
        RxCalcEdit_TaxaDeJuros->setValue(*j);
    if (const auto m = instalacao::multaNaGeracao(c))
        RxCalcEdit_MultaAtraso->setValue(*m);
    const data::DataPacket produtos = lista(consultas::ProdutosDoConhecimento);
    preenche(ComboBox_Produto, produtos, QStringLiteral("TODOS"), QStringLiteral("-"));
    preenche(ComboBox_ProdutoCTe, produtos, QStringLiteral("TODOS"), QStringLiteral("-"));
    // the dates start on the server's date
    DateEdit_FaturarAte->setDate(hoje);
    DateEdit_Emissao->setDate(hoje);
    DateEdit_Vencimento->setDate(hoje);
    DateTimePicker_Vencto->setDate(hoje);
    DateEdit_FaturarDe->setEnabled(false);
    dxBarButton_GerarFatura->setEnabled(false);
    dxBarButton_ImprimirEnderecos->setEnabled(false);
    // parentWidget() is the small panel made around this field and its caption. If the field were
    // moved straight onto the screen, these calls would hide the whole screen.
    dxBarEdit_TotalFaturamento->parentWidget()->setVisible(false);

    // wiring
    connect(ComboBox_FaturarPor, &QComboBox::currentIndexChanged, this, [this] { ModoClick(); });
    connect(CheckBox_UsarData, &QCheckBox::toggled, this, [this](bool on) {
        DateEdit_FaturarDe->setEnabled(on);
        CriterioMudou();
    });
    for (QComboBox *cb : {ComboBox_Empresa, ComboBox_Servico, ComboBox_UF, ComboBox_Grupo, ComboBox_GrupoMaisFilial, ComboBox_Filial,
                          ComboBox_FilialDestino, ComboBox_CifFob})
        connect(cb, &QComboBox::currentIndexChanged, this, [this] { CriterioMudou(); });
    connect(PageControl_Geral, &QTabWidget::currentChanged, this, [this] { CriterioMudou(); });
    for (QDateEdit *d : {DateEdit_FaturarDe, DateEdit_FaturarAte})
        connect(d, &QDateEdit::dateChanged, this, [this] { CriterioMudou(); });
    // A new bearer changes the account panel in every mode, but the selection depends on it only
    // when invoicing by bearer, so only then are the lists dropped.
    connect(ClientDataSet_Portador, &data::ClientDataSet::scrolled, this, [this] {
        mostraContaBancaria();
        if (modo() == ModoDeFaturamento::Portador)
            CriterioMudou();
    });
    connect(SpeedButton_PortadorAnterior, &QPushButton::clicked, this, [this] { if (ClientDataSet_Portador->active()) ClientDataSet_Portador->prior(); });
    connect(SpeedButton_PortadorProximo, &QPushButton::clicked, this, [this] { if (ClientDataSet_Portador->active()) ClientDataSet_Portador->next(); });
    // Qt emits editingFinished on Return and when the focus leaves. The handlers wired to it can
    // therefore run more than once for one value and have to accept an empty field.
    connect(MaskEdit_Cnpj, &QLineEdit::editingFinished, this, &TForm_GerarFatura::MaskEdit_CnpjExit);
    connect(SpeedButton_Cliente, &QPushButton::clicked, this, &TForm_GerarFatura::SpeedButton_ClienteClick);
    connect(Edit_Conhecimento, &QLineEdit::editingFinished, this, &TForm_GerarFatura::Edit_ConhecimentoExit);
    connect(CurrencyEdit_De, &QDoubleSpinBox::editingFinished, this, &TForm_GerarFatura::CurrencyEdit_DeExit);
    connect(Edit_ManifestoInicio, &QLineEdit::editingFinished, this, &TForm_GerarFatura::Edit_ManifestoInicioExit);
    connect(Edit_ManifestoFim, &QLineEdit::editingFinished, this, &TForm_GerarFatura::Edit_ManifestoFimExit);
    connect(SpeedButton_PesquisaManifesto, &QPushButton::clicked, this, &TForm_GerarFatura::PesquisaManifesto);
    connect(ComboBox_FilialManifesto, &QComboBox::currentIndexChanged, this, [this] { CriterioMudou(); });
    connect(DBGrid_Manifestos, &QTableView::doubleClicked, this, &TForm_GerarFatura::DBGrid_ManifestosDblClick);
    // a manifest left out or taken back: the lists are made again
    connect(ClientDataSet_FaturamentoManifesto, &data::ClientDataSet::recordChanged, this, [this](data::Field *campo) {
        // Reacts to the choice column alone. During a search or a selection the flag keeps changes
        // made by the program from closing the lists being built.
        if (campo && campo->fieldName().compare(QLatin1String("Situacao"), Qt::CaseInsensitive) == 0 && !m_selecionando)
            fechaListas(true);
    });
    // This link makes the bill grid follow the payer grid: each move of the payer cursor refilters
    // the bills. Code that blocks these signals has to call AplicaFiltro itself afterwards.
    connect(ClientDataSet_ClienteAFaturar, &data::ClientDataSet::scrolled, this, [this] { AplicaFiltro(); });
    connect(ClientDataSet_ConhecimentoAFaturar, &data::ClientDataSet::scrolled, this, [this] { mostraContadores(); });
    connect(dxBarButton_Selecionar, &QPushButton::clicked, this, &TForm_GerarFatura::Selecionar);
    connect(dxBarButton_GerarFatura, &QPushButton::clicked, this, &TForm_GerarFatura::GerarFatura);
    connect(dxBarButton_ImprimirEnderecos, &QPushButton::clicked, this, &TForm_GerarFatura::ImprimirEnderecos);
    connect(dxBarButton_ConfigurarImpressora, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    const auto ajuda = [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("Prg0110")); };
    connect(dxBarButton_Ajuda, &QPushButton::clicked, this, ajuda);
    shell::TeclaDeAjuda(this, ajuda);
    resize(1000, 680);
}

TForm_GerarFatura::~TForm_GerarFatura() = default;

// Turns a remote error into a message and an empty packet, so callers filling combos need no error
// path but cannot tell failure from an empty table.
data::DataPacket TForm_GerarFatura::lista(const char *sql, const data::Params &ps)
{
    try {
        return registers::consulta(m_faturamento, QString::fromUtf8(sql), ps);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return {};
    }
}

void TForm_GerarFatura::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The flag is set before the loading starts, so a further show event, even one arriving while
    // messages are open, does not load again. Hiding and showing the screen keeps the user's
    // choices.
    if (!m_exibida) {
        m_exibida = true;
        primeiraExibicao();
    }
}

void TForm_GerarFatura::primeiraExibicao()
{
    const shell::TConfig &c = shell::Config();
    {
        // Filling a combo changes its current index, which would call CriterioMudou again and
        // again; the blockers hold that back until the block ends. ModoClick below brings the
        // screen to a consistent state once.
        const QSignalBlocker b1(ComboBox_Empresa), b2(ComboBox_Filial), b3(ComboBox_FilialDestino), b4(ComboBox_UF), b5(ComboBox_Grupo),
            b6(ComboBox_GrupoMaisFilial);
        preenche(ComboBox_Empresa, lista(consultas::EmpresasDaGeracao), {}, QStringLiteral(" "));
        const data::DataPacket filiais = lista(consultas::FiliaisSemFR, {Param{QStringLiteral("P0"), QStringLiteral("FR")}});
        preenche(ComboBox_Filial, filiais, QStringLiteral("TODAS AS FILIAIS"), QStringLiteral(" "));
        preenche(ComboBox_FilialDestino, filiais, QStringLiteral("TODAS AS FILIAIS"), QStringLiteral(" "));
        preenche(ComboBox_UF, lista(consultas::EstadosDaGeracao), {}, {});
        preenche(ComboBox_Grupo, lista(consultas::GruposDaGeracao), {}, QStringLiteral(" "));
        preenche(ComboBox_GrupoMaisFilial, filiais, QStringLiteral("TODAS"), QStringLiteral("-"));
    }
    try {
        // Opening the accounts and jumping to the last would signal a scroll each time. With the
        // signals held, the panel is filled once by the call after this block.
        const QSignalBlocker b(ClientDataSet_Portador);
        ClientDataSet_Portador->open();
        if (instalacao::ultimoPortadorNaGeracao(c))
            ClientDataSet_Portador->last();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    mostraContaBancaria();
    ModoClick();
}

// Falls back to invoicing by customer when the text matches no entry, for example when the combo
// has no current one.
ModoDeFaturamento TForm_GerarFatura::modo() const
{
    const QString s = ComboBox_FaturarPor->currentText();
    for (const auto &[nome, m] : Modos)
        if (s == QString::fromUtf8(nome))
            return m;
    return ModoDeFaturamento::Cliente;
}

// Collects every criterion whatever the mode is; the statement builders take what the mode needs.
// In per-bill mode consultaConhecimentoDigitado must have succeeded first, because it stores the
// branch and control number read here.
EscolhasDaSelecao TForm_GerarFatura::escolhas() const
{
    EscolhasDaSelecao e;
    e.modo = modo();
    e.usarData = CheckBox_UsarData->isChecked();
    e.de = DateEdit_FaturarDe->date();
    e.ate = DateEdit_FaturarAte->date();
    e.cifFob = ComboBox_CifFob->currentText();
    e.entregue = CheckBox_CtrcEntregue->isChecked();
    e.cnpj = MaskEdit_Cnpj->value().trimmed();
    e.agruparPorCnpj = CheckBox_ClienteAgruparPorCnpj->isChecked();
    e.filialDeEmissao = ComboBox_PorClienteMaisFilial->currentText();
    e.servicoCliente = ComboBox_ServicoCliente->currentText();
    e.tipoDeBloqueio = ComboBox_TipoDeBloqueio->currentText();
    e.serie = ComboBox_Serie->currentText();
    // In per-bill mode the product has already been applied by the lookup of the typed number,
    // from ComboBox_ProdutoCTe, so the selection itself is not narrowed again.
    e.produto = e.modo == ModoDeFaturamento::Conhecimento ? QStringLiteral("TODOS") : ComboBox_Produto->currentText();
    // A tab widget without a current page answers -1, which is not a page; it is read as the first
    // one.
    e.aba = AbaDoGeral(qMax(0, PageControl_Geral->currentIndex()));
    e.empresa = ComboBox_Empresa->currentText();
    e.servico = ComboBox_Servico->currentText();
    e.uf = ComboBox_UF->currentText();
    e.grupo = ComboBox_Grupo->currentText();
    e.grupoMaisFilial = ComboBox_GrupoMaisFilial->currentText();
    e.filialOrigem = ComboBox_Filial->currentText();
    e.filialDestino = ComboBox_FilialDestino->currentText();
    // With no account available the member keeps its empty default instead of reading a field of a
    // set without rows.
    if (ClientDataSet_Portador->active() && !ClientDataSet_Portador->isEmpty())
        e.portador = texto(ClientDataSet_Portador, "CodigoDaConta");
    e.filialLancamento = m_filialDigitada;
    e.controle = m_controleDigitado;
    e.seriePorConhecimento = ComboBox_SeriePorConhecimento->currentText();
    return e;
}

// Switches the screen to the chosen mode: one visible tab, a first field, and the selection of the
// earlier mode dropped. It also runs once at first display, which sets the starting state.
void TForm_GerarFatura::ModoClick()
{
    const ModoDeFaturamento m = modo();
    // Anything not named here goes to the customer tab, in line with the fallback of modo().
    QWidget *aba = m == ModoDeFaturamento::Geral          ? TabSheet_Geral
                   : m == ModoDeFaturamento::Manifesto    ? TabSheet_Manifesto
                   : m == ModoDeFaturamento::Conhecimento ? TabSheet_Conhecimento
                   : m == ModoDeFaturamento::Portador     ? TabSheet_Portador
                                                          : TabSheet_Cliente;
    for (int i = 0; i < PageControl_Modos->count(); ++i)
        PageControl_Modos->setTabVisible(i, PageControl_Modos->widget(i) == aba);
    PageControl_Modos->setCurrentWidget(aba);
    QWidget *primeiro = m == ModoDeFaturamento::Geral          ? static_cast<QWidget *>(ComboBox_Empresa)
                        : m == ModoDeFaturamento::Manifesto    ? static_cast<QWidget *>(Edit_ManifestoInicio)
                        : m == ModoDeFaturamento::Conhecimento ? static_cast<QWidget *>(Edit_Conhecimento)
                        : m == ModoDeFaturamento::Portador     ? static_cast<QWidget *>(DBGrid_Portadores)
                                                               : static_cast<QWidget *>(MaskEdit_Cnpj);
    if (isVisible())
        primeiro->setFocus();
    // the manifests carry no dates, and their bills need not be delivered
    const bool porManifesto = m == ModoDeFaturamento::Manifesto;
    for (QWidget *w : m_datas)
        w->setVisible(!porManifesto);
    CheckBox_CtrcEntregue->setVisible(!porManifesto);
    // Hiding the box would not clear it, and escolhas would still read a tick the user can no
    // longer see.
    if (porManifesto)
        CheckBox_CtrcEntregue->setChecked(false);
    // Closes the manifest list as well and clears the value band, so that nothing chosen under one
    // mode carries over into the next.
    fechaListas();
    ClientDataSet_FaturamentoManifesto->close();
    {
        const QSignalBlocker b1(CurrencyEdit_De), b2(CurrencyEdit_Ate);
        CurrencyEdit_De->setValue(0);
        CurrencyEdit_Ate->setValue(0);
    }
    // dataMeiorMenorDoPagador prefers this set while it is open in customer mode, so a customer
    // looked up earlier must not remain here.
    ClientDataSet_Cliente->close();
}

// Lists that no longer match the criteria on screen must not be invoiced, so they are closed
// rather than refreshed. The manifest list goes too, since its search used the CIF/FOB and
// destination choices. During a run events are still processed, and the flag then keeps the lists
// open.
void TForm_GerarFatura::CriterioMudou()
{
    if (m_gerando)
        return;
    fechaListas();
    ClientDataSet_FaturamentoManifesto->close();
}

// Without the argument, a payer list built in per-bill mode survives: bills pile up there one at a
// time, and a change of criterion would throw that work away. Passing true closes the lists in any
// mode.
void TForm_GerarFatura::fechaListas(bool mesmoPorConhecimento)
{
    if (!mesmoPorConhecimento && modo() == ModoDeFaturamento::Conhecimento && ClientDataSet_ClienteAFaturar->active() &&
        !ClientDataSet_ClienteAFaturar->isEmpty())
        return;
    // The bills go first. If closing the payers signals a scroll, AplicaFiltro then finds no open
    // bill set and returns at once.
    ClientDataSet_ConhecimentoAFaturar->close();
    ClientDataSet_ClienteAFaturar->close();
    dxBarButton_GerarFatura->setEnabled(false);
    dxBarButton_ImprimirEnderecos->setEnabled(false);
    dxBarEdit_TotalFaturamento->clear();
    dxBarEdit_TotalFaturamento->parentWidget()->setVisible(false);
    mostraContadores();
}

// The labels are a view only; GerarFatura takes the account from the data set. With no row they
// are cleared, so an old account cannot remain on display.
void TForm_GerarFatura::mostraContaBancaria()
{
    const bool tem = ClientDataSet_Portador->active() && !ClientDataSet_Portador->isEmpty();
    Label_CodigoDaConta->setText(tem ? texto(ClientDataSet_Portador, "CodigoDaConta").trimmed() : QString());
    Label_Carteira->setText(tem ? texto(ClientDataSet_Portador, "Carteira").trimmed() : QString());
    Label_Descricao->setText(tem ? texto(ClientDataSet_Portador, "Descricao").trimmed() : QString());
    Label_TipoImpressao->setText(tem ? texto(ClientDataSet_Portador, "TipoImpressao").trimmed() : QString());
    Label_TipoDeBloqueto->setText(tem ? texto(ClientDataSet_Portador, "TipoDeBloqueto").trimmed() : QString());
}

// A closed list gives blank labels, which tells "nothing selected" apart from a count of zero.
void TForm_GerarFatura::mostraContadores()
{
    const bool pagadores = ClientDataSet_ClienteAFaturar->active();
    const bool contas = ClientDataSet_ConhecimentoAFaturar->active();
    Label_TotalDeFaturas->setText(pagadores ? text::formatFloat(u"0", ClientDataSet_ClienteAFaturar->aggregateValue(QStringLiteral("TotalDeFaturas")).toDouble())
                                            : QString());
    const auto agregado = [this](const char *nome) {
        return ClientDataSet_ConhecimentoAFaturar->aggregateValue(QLatin1String(nome)).toDouble();
    };
    Label_TotalDeCnh->setText(contas ? text::formatFloat(u"0", agregado("TotalDeCnh")) : QString());
    Label_TotalDoFrete->setText(contas ? text::formatFloat(u"###,##0.00", agregado("TotalDoFrete")) : QString());
    Label_TotalDesconto->setText(contas ? text::formatFloat(u"###,##0.00", agregado("TotalDesconto")) : QString());
}

// Adds up what the run would invoice across all payers. For payer rows 01|A, 01|A and 01|B with
// bills of 10.10 and 5.05 for A and 7.00 for an unlisted C, the result is 15.15: the repeated row
// does not double the bills, and C is left out.
double TForm_GerarFatura::totalListado()
{
    if (!ClientDataSet_ClienteAFaturar->active() || !ClientDataSet_ConhecimentoAFaturar->active())
        return 0;
    QSet<QString> listados;
    for (int i = 0; i < ClientDataSet_ClienteAFaturar->recordCount(); ++i)
        listados.insert(ClientDataSet_ClienteAFaturar->valueAt(i, ClientDataSet_ClienteAFaturar->fieldByName(QStringLiteral("Empresa"))).toString().trimmed() +
                        u'|' +
                        ClientDataSet_ClienteAFaturar->valueAt(i, ClientDataSet_ClienteAFaturar->fieldByName(QStringLiteral("CnpjResponsavelPeloFrete")))
                            .toString()
                            .trimmed());
    data::ClientDataSet *k = ClientDataSet_ConhecimentoAFaturar;
    const bool filtrado = k->filtered();
    // The filter normally leaves one payer's bills visible. It is lifted for the sum and restored
    // afterwards, so that the bill grid ends as it was.
    k->setFiltered(false);
    double total = 0;
    const data::Field *emp = k->fieldByName(QStringLiteral("Empresa")), *pag = k->fieldByName(QStringLiteral("CnpjResponsavelPeloFrete")),
                      *frete = k->fieldByName(QStringLiteral("FreteTotal"));
    for (int i = 0; i < k->recordCount(); ++i)
        if (listados.contains(k->valueAt(i, emp).toString().trimmed() + u'|' + k->valueAt(i, pag).toString().trimmed()))
            total += k->valueAt(i, frete).toDouble();
    k->setFiltered(filtrado);
    // Rounding once at the end removes the binary remainder of the additions before the amount is
    // displayed.
    return text::roundMoney(total);
}

// One condition decides the amount, the panel and both buttons, so generation and address printing
// are offered exactly when payers are listed.
void TForm_GerarFatura::mostraTotal()
{
    const bool listas = ClientDataSet_ClienteAFaturar->active() && !ClientDataSet_ClienteAFaturar->isEmpty();
    dxBarEdit_TotalFaturamento->setText(listas ? text::formatFloat(u"###,##0.00", totalListado()) : QString());
    dxBarEdit_TotalFaturamento->parentWidget()->setVisible(listas);
    dxBarButton_GerarFatura->setEnabled(listas);
    dxBarButton_ImprimirEnderecos->setEnabled(listas);
}

// Narrows the bill list to the payer under the cursor. It runs on each payer scroll and has to be
// called by hand after code that lifted the filter or blocked the signals.
void TForm_GerarFatura::AplicaFiltro()
{
    data::ClientDataSet *k = ClientDataSet_ConhecimentoAFaturar;
    if (!k->active())
        return;
    if (!ClientDataSet_ClienteAFaturar->active() || ClientDataSet_ClienteAFaturar->isEmpty()) {
        // With no payer to follow, the comparison with "#" keeps the bills of real company codes
        // out of view while the set stays open.
        k->setFilter(QStringLiteral("Empresa='#'"));
        k->setFiltered(true);
    } else {
        // Both columns are needed: one CNPJ can be listed under two companies, and each row must
        // show its own bills.
        k->setFilter(QStringLiteral("CnpjResponsavelPeloFrete=") + aspas(texto(ClientDataSet_ClienteAFaturar, "CnpjResponsavelPeloFrete")) +
                     QStringLiteral(" and Empresa=") + aspas(texto(ClientDataSet_ClienteAFaturar, "Empresa")));
        k->setFiltered(true);
    }
    k->first();
    // Called explicitly because an empty result may leave no row to scroll to, and the counters
    // still have to change.
    mostraContadores();
}

// Opens a set on a new statement. On a remote error it shows the message itself and returns false,
// so callers simply give up. An empty `espera` means no wait window.
bool TForm_GerarFatura::abre(data::ClientDataSet *ds, const InstrucaoDaSelecao &i, const QString &espera)
{
    try {
        // Declared inside the try block, so the wait window is gone before the handler below opens
        // its message.
        std::optional<EsperaDaGeracao> e;
        if (!espera.isEmpty())
            e.emplace(espera);
        ds->close();
        // A filter left from the previous payer would hide rows of the new result.
        ds->setFiltered(false);
        ds->setCommandText(i.sql);
        // The parameters are appended, so those of the previous statement must be removed first or
        // they would be sent along.
        ds->params().clear();
        for (const Param &p : i.params)
            ds->params() << p;
        ds->open();
        return true;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

// Runs when the CNPJ field is left and after a successful customer search. A known customer gets
// its name shown and the old lists closed; an unknown one leads to the search by name or back to
// the field.
void TForm_GerarFatura::MaskEdit_CnpjExit()
{
    MaskEdit_Cnpj->finishTyping();
    const QString cnpj = MaskEdit_Cnpj->value().trimmed();
    QString digitos = cnpj;
    // Punctuation from the mask is not input. Text with no digit counts as an empty field, and the
    // user may leave it without a question.
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digitos.isEmpty())
        return;
    try {
        ClientDataSet_Cliente->close();
        ClientDataSet_Cliente->setParam(QStringLiteral("Cnpj"), cnpj);
        ClientDataSet_Cliente->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ClientDataSet_Cliente->isEmpty()) {
        Label_NomeDoCliente->clear();
        // The search calls this method again with the CNPJ it found, so the two alternate until a
        // customer is found, the search returns nothing or the user answers No.
        if (ui::askYesNo(t("Cliente não Encontrado...Desseja Pesquisar por Razão Social?")))
            SpeedButton_ClienteClick();
        else
            MaskEdit_Cnpj->setFocus();
        return;
    }
    Label_NomeDoCliente->setText(texto(ClientDataSet_Cliente, "RazaoSocial").trimmed());
    CriterioMudou();
    DateEdit_FaturarAte->setFocus();
}

void TForm_GerarFatura::SpeedButton_ClienteClick()
{
    const QString digitado = MaskEdit_Cnpj->value().trimmed();
    // The mask comes off while the search is open and is put back before setValue, so that the
    // value found is shown under the CNPJ mask again.
    MaskEdit_Cnpj->setEditMask(QString());
    const QString achado = shell::ConsultaClienteBasica(QStringLiteral("CNPJ"), digitado, QStringLiteral("Consultar Cliente"));
    MaskEdit_Cnpj->setEditMask(QLatin1String(ui::masks::Cnpj));
    // A cancelled search leaves the field and the lists as they were.
    if (achado.trimmed().isEmpty())
        return;
    MaskEdit_Cnpj->setValue(achado.left(20));
    MaskEdit_CnpjExit();
}

// Leaving the number field, by Return too, starts the selection at once, which lets the user enter
// one bill after another without the button.
void TForm_GerarFatura::Edit_ConhecimentoExit()
{
    const QString s = Edit_Conhecimento->text().trimmed();
    // a wait window taking the focus during the selection leaves the field again
    if (s.isEmpty() || m_selecionando)
        return;
    try {
        // Adds zero and pads to eight digits, so "1234" becomes "00001234". Text that is not a
        // number throws and sends the user back to the field.
        Edit_Conhecimento->setText(shell::IncrementaComZeros(s, 0, 8));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QStringLiteral("Utilize apenas números para este campo...!"));
        Edit_Conhecimento->setFocus();
        return;
    }
    Selecionar();
}

// A lower limit alone means "from this amount up": typing 500 makes the band 500 to 99999999.
// Whatever the upper field held is replaced, so it is to be typed after the lower one.
void TForm_GerarFatura::CurrencyEdit_DeExit()
{
    if (CurrencyEdit_De->value() != 0)
        CurrencyEdit_Ate->setValue(99999999);
}

// In customer mode the looked-up customer record decides; in the other modes, or when that record
// is closed, the current payer row does. previaDoVencimento compares the result with "MAIOR".
QString TForm_GerarFatura::dataMeiorMenorDoPagador() const
{
    if (modo() == ModoDeFaturamento::Cliente && ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty())
        return texto(ClientDataSet_Cliente, "DataMeiorMenor").trimmed();
    return ClientDataSet_ClienteAFaturar->active() && !ClientDataSet_ClienteAFaturar->isEmpty()
               ? texto(ClientDataSet_ClienteAFaturar, "DataMeiorMenor").trimmed()
               : QString();
}

// Looks the typed bill up on its own and has the rules judge it before it may enter the lists.
// True means that the bill was accepted and that m_filialDigitada and m_controleDigitado now
// identify it; after any refusal they keep their earlier values.
bool TForm_GerarFatura::consultaConhecimentoDigitado()
{
    const InstrucaoDaSelecao i = consultaPorConhecimento(Edit_Filial->text(), Edit_Conhecimento->text(),
                                                        ComboBox_SeriePorConhecimento->currentText(), ComboBox_ProdutoCTe->currentText());
    if (!abre(ClientDataSet_PorConhecimento, i, {}))
        return false;
    // The rules receive plain values, so they can judge without a data set. When nothing was
    // found, `achado` is false and the other texts stay empty.
    ConhecimentoConsultado c;
    c.achado = !ClientDataSet_PorConhecimento->isEmpty();
    if (c.achado) {
        c.empresa = texto(ClientDataSet_PorConhecimento, "Empresa").trimmed();
        c.fatura = texto(ClientDataSet_PorConhecimento, "Fatura").trimmed();
        c.serieDaFatura = texto(ClientDataSet_PorConhecimento, "SerieDaFatura").trimmed();
        c.descricaoDoBloqueio = texto(ClientDataSet_PorConhecimento, "Descricao");
        c.pagador = texto(ClientDataSet_PorConhecimento, "CnpjResponsavelPeloFrete");
        c.statusDoCTe = texto(ClientDataSet_PorConhecimento, "CodigoDoErroCte");
        c.chaveDoCTe = texto(ClientDataSet_PorConhecimento, "DACTE");
        geracao::ConhecimentoAFaturar k;
        k.filialLancamento = texto(ClientDataSet_PorConhecimento, "FilialLancamento");
        k.controle = texto(ClientDataSet_PorConhecimento, "Controle");
        k.filialOrigem = texto(ClientDataSet_PorConhecimento, "FilialOrigem");
        k.conhecimento = texto(ClientDataSet_PorConhecimento, "Conhecimento");
        c.nome = geracao::nomeDoConhecimento(k);
    }
    const bool listado = ClientDataSet_ClienteAFaturar->active() && !ClientDataSet_ClienteAFaturar->isEmpty();
    // The rules get the payer already on the list, because an invoice built bill by bill belongs
    // to one payer. With an empty list both texts are empty.
    const QString pagador = listado ? texto(ClientDataSet_ClienteAFaturar, "CnpjResponsavelPeloFrete") : QString();
    const QString nome = listado ? texto(ClientDataSet_ClienteAFaturar, "RazaoSocial").trimmed() : QString();
    VereditoDaConsulta v = confereConhecimento(c, pagador, nome);
    if (v.resultado == ResultadoDaConsulta::Perguntar) {
        if (!ui::askYesNo(v.mensagem)) {
            Edit_Conhecimento->setFocus();
            return false;
        }
        // The fourth argument says that the user agreed. The bill is judged again in full, so a
        // reason beyond the question can still refuse it in the test below.
        v = confereConhecimento(c, pagador, nome, true);
    }
    if (v.resultado == ResultadoDaConsulta::Recusado) {
        ui::showMessage(v.mensagem);
        Edit_Conhecimento->setFocus();
        return false;
    }
    // Taken from the record found, not from the typed text; the selection and the duplicate check
    // in Selecionar both identify the bill by this pair.
    m_filialDigitada = texto(ClientDataSet_PorConhecimento, "FilialLancamento").trimmed();
    m_controleDigitado = texto(ClientDataSet_PorConhecimento, "Controle").trimmed();
    return true;
}

// Fills the payer and bill lists for the current mode. Manifest mode has its own path. Per-bill
// mode adds to existing lists, while the others start afresh on each call.
void TForm_GerarFatura::Selecionar()
{
    if (m_selecionando)
        return;
    m_selecionando = true;
    // Works as a scope guard: the pointer owns nothing, and its deleter just lowers the flag on
    // every way out of the method. `this` serves as a non-null value, since the deleter would not
    // run for null.
    const std::unique_ptr<void, std::function<void(void *)>> fim(this, [this](void *) { m_selecionando = false; });
    const ModoDeFaturamento m = modo();
    if (m == ModoDeFaturamento::Manifesto) {
        selecionaPorManifesto();
        return;
    }
    // only the manifest mode keeps one row per payer
    ClientDataSet_ClienteAFaturar->setIndexFieldNames(QString());
    const bool porConhecimento = m == ModoDeFaturamento::Conhecimento;
    if (porConhecimento) {
        const QString numero = Edit_Conhecimento->text().trimmed();
        // Eight zeros are what the padding makes of a typed 0, so they count as no number.
        if (numero.isEmpty() || numero == QLatin1String("00000000"))
            return;
        // The bill is judged before any list is closed, so a refused number leaves the bills
        // collected so far untouched.
        if (!consultaConhecimentoDigitado())
            return;
    }
    // Evaluated once, before fechaListas can close the payer set, because two decisions below
    // depend on the state at the start.
    const bool haPagadores = ClientDataSet_ClienteAFaturar->active() && !ClientDataSet_ClienteAFaturar->isEmpty();
    if (!porConhecimento || !haPagadores)
        fechaListas(true);
    // The order of the limits matters only when both are given; a zero on either side leaves that
    // side open, as in the run itself.
    if (m == ModoDeFaturamento::Geral && CurrencyEdit_De->value() > 0 && CurrencyEdit_Ate->value() > 0 &&
        CurrencyEdit_Ate->value() < CurrencyEdit_De->value()) {
        ui::showMessage(QStringLiteral("O Intervalo de Valores para Faturamento está Errado"));
        CurrencyEdit_De->setFocus();
        return;
    }
    // Comes after the lookup, which has just stored the branch and control number that this call
    // copies.
    const EscolhasDaSelecao e = escolhas();
    if (!porConhecimento || !haPagadores) {
        if (!abre(ClientDataSet_ClienteAFaturar, instrucaoDosPagadores(e), QStringLiteral("Aguarde! Pesquisando Clientes")))
            return;
        ProgressBar->setValue(0);
    }
    // The payer statement can succeed and find nothing. The bill list is then closed too, so that
    // no bills of an earlier selection stay visible.
    if (ClientDataSet_ClienteAFaturar->isEmpty()) {
        ClientDataSet_ConhecimentoAFaturar->close();
        mostraContadores();
        ui::showMessage(QStringLiteral("Não há Conhecimentos/Notas Fiscais Aguardando Faturamento para esse Critério de Busca"));
        return;
    }
    data::ClientDataSet *k = ClientDataSet_ConhecimentoAFaturar;
    if (porConhecimento && k->active() && !k->isEmpty()) {
        // one payer's bills typed one by one
        k->setFiltered(false);
        // Branch and control number together identify a bill. On a hit the filter is put back
        // before the message, and nothing is added.
        if (k->locate(QStringLiteral("FilialLancamento;Controle"), QVariantList{m_filialDigitada, m_controleDigitado})) {
            AplicaFiltro();
            ui::showMessage(QStringLiteral("Conhecimento já esta nesta Fatura!!"));
            Edit_Conhecimento->setFocus();
            return;
        }
        // the whole bill row as statement B reads it, its waiting discounts included
        InstrucaoDaSelecao b = instrucaoDosConhecimentos(e, {});
        try {
            // Each row is appended by position, so the columns of this statement have to come in
            // the field order of the open list.
            const data::DataPacket linha = registers::consulta(m_faturamento, b.sql, b.params);
            for (const data::Row &r : linha.rows)
                k->appendRecord(QVariantList(r.begin(), r.end()));
        } catch (const data::RemoteError &er) {
            ui::showMessage(er.message());
            return;
        }
    } else {
        // Reached on a first selection, and in per-bill mode as long as no bill is listed yet.
        const QString primeiro = texto(ClientDataSet_ClienteAFaturar, "CnpjResponsavelPeloFrete");
        if (!abre(k, instrucaoDosConhecimentos(e, primeiro), QStringLiteral("Aguarde! Pesquisando Ctrc dos Clientes")))
            return;
    }
    // Total and filter follow a cursor placed on the first payer; totalListado lifts and restores
    // the filter itself, so AplicaFiltro is the call that settles what the grid shows.
    ClientDataSet_ClienteAFaturar->first();
    mostraTotal();
    AplicaFiltro();
    if (porConhecimento) {
        Edit_Conhecimento->setFocus();
        // The number stays selected, so typing the next one replaces it.
        Edit_Conhecimento->selectAll();
    }
    previaDoVencimento();
}

// Needs the payer cursor in place and the filter applied, because it reads that payer's bills
// through it. A first bill of 10 March with a term of 30 days previews 9 April.
void TForm_GerarFatura::previaDoVencimento()
{
    data::ClientDataSet *k = ClientDataSet_ConhecimentoAFaturar;
    // due-date preview from the first payer's first bill, or its last when it counts from the latest
    if (k->active() && !k->isEmpty()) {
        // Which bill counts as earliest or latest is taken from the row order of the list; no
        // dates are compared here.
        dataMeiorMenorDoPagador() == QLatin1String("MAIOR") ? k->last() : k->first();
        const int prazo = ClientDataSet_ClienteAFaturar->fieldByName(QStringLiteral("Prazo"))->asInteger();
        Label_PrazoDoCliente->setText(text::formatFloat(u"0", prazo));
        DateTimePicker_Vencto->setDate(k->fieldByName(QStringLiteral("DataDeEmissao"))->asDate().addDays(prazo));
        // The cursor was used to reach the bill, so it returns to the first row for the grid.
        k->first();
    }
}

// Copies lists and options into values before the run starts. Events are processed during the run,
// and the copies make it independent of what happens to cursors, filters or fields in the
// meantime.
void TForm_GerarFatura::GerarFatura()
{
    if (!ClientDataSet_ClienteAFaturar->active() || ClientDataSet_ClienteAFaturar->isEmpty())
        return;
    QList<PagadorDaGeracao> pagadores;
    data::ClientDataSet *p = ClientDataSet_ClienteAFaturar;
    // Rows are read by index, which leaves the payer cursor alone and so does not refilter the
    // bills on each step.
    for (int i = 0; i < p->recordCount(); ++i) {
        PagadorDaGeracao pg;
        pg.empresa = p->valueAt(i, p->fieldByName(QStringLiteral("Empresa"))).toString();
        pg.cnpj = p->valueAt(i, p->fieldByName(QStringLiteral("CnpjResponsavelPeloFrete"))).toString();
        pg.dataMeiorMenor = p->valueAt(i, p->fieldByName(QStringLiteral("DataMeiorMenor"))).toString();
        pg.agruparPor = p->valueAt(i, p->fieldByName(QStringLiteral("AgruparPor"))).toString();
        pagadores << pg;
    }
    QList<ConhecimentoDaGeracao> conhecimentos;
    data::ClientDataSet *k = ClientDataSet_ConhecimentoAFaturar;
    // Without this only the current payer's bills would be copied, and the other payers would
    // reach the run with none. executa sorts the bills out by company and payer; AplicaFiltro
    // below restores the view.
    k->setFiltered(false);
    const auto v = [k](int i, const char *campo) { return k->valueAt(i, k->fieldByName(QLatin1String(campo))); };
    for (int i = 0; i < k->recordCount(); ++i) {
        ConhecimentoDaGeracao c;
        c.filialLancamento = v(i, "FilialLancamento").toString();
        c.controle = v(i, "Controle").toString();
        c.empresa = v(i, "Empresa").toString();
        c.filialOrigem = v(i, "FilialOrigem").toString();
        c.conhecimento = v(i, "Conhecimento").toString();
        c.dataDeEmissao = v(i, "DataDeEmissao").toDateTime();
        c.freteTotal = v(i, "FreteTotal").toDouble();
        c.cnpjRemetente = v(i, "CnpjRemetente").toString();
        c.cnpjDestinatario = v(i, "CnpjDestinatario").toString();
        c.servico = v(i, "Servico").toString();
        c.cnpjResponsavelPeloFrete = v(i, "CnpjResponsavelPeloFrete").toString();
        c.desconto = v(i, "Desconto").toDouble();
        conhecimentos << c;
    }
    AplicaFiltro();
    const shell::TConfig &cfg = shell::Config();
    OpcoesDaGeracao o;
    o.filial = cfg.Filial.trimmed();
    o.login = cfg.Login.trimmed();
    o.emissao = DateEdit_Emissao->date();
    o.vencimento = DateEdit_Vencimento->date();
    o.juros = RxCalcEdit_TaxaDeJuros->value();
    o.multa = RxCalcEdit_MultaAtraso->value();
    o.limite = CurrencyEdit_FaturasAte->value();
    o.taxa = CurrencyEdit_TaxaDeCobranca->value();
    // Without an account the four fields stay empty and the run goes ahead without a bearer.
    if (ClientDataSet_Portador->active() && !ClientDataSet_Portador->isEmpty()) {
        o.portador = texto(ClientDataSet_Portador, "CodigoDaConta").trimmed();
        o.sequencia = texto(ClientDataSet_Portador, "Sequencia").trimmed();
        o.tipoDeBloqueto = texto(ClientDataSet_Portador, "TipoDeBloqueto");
        o.tipoImpressao = texto(ClientDataSet_Portador, "TipoImpressao");
    }
    // Two texts joined without separator, such as "Faturamento por ClienteTODAS". The server
    // receives this string, so rewording a combo entry changes the argument.
    o.modo = ComboBox_FaturarPor->currentText().trimmed() + ComboBox_CondicaoManifesto->currentText().trimmed();
    o.geral = modo() == ModoDeFaturamento::Geral;
    o.de = CurrencyEdit_De->value();
    o.ate = CurrencyEdit_Ate->value();
    o.consolida = CheckBox_ConsolidaCTRC->isChecked();
    // Each of these two modes has its own product combo; in the others the empty text becomes the
    // default product code.
    o.produto = modo() == ModoDeFaturamento::Conhecimento ? ComboBox_ProdutoCTe->currentText()
                : modo() == ModoDeFaturamento::Cliente    ? ComboBox_Produto->currentText()
                                                          : QString();
    Geracao g(*this);
    // Raised before executa and lowered after the handler, so it is cleared after a normal end and
    // after a remote error alike.
    m_gerando = true;
    try {
        // One object is passed twice, as the server and as the screen of the run.
        GeracaoDeFaturas(g, g).executa(pagadores, conhecimentos, o);
    } catch (const data::RemoteError &e) {
        // Errors that executa does not catch, such as a failed date query, skip its closing steps.
        // The wait window is therefore closed and the selection enabled here. The lists are not
        // cleared in this case.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        dxBarButton_Selecionar->setEnabled(true);
    }
    m_gerando = false;
}

// Builds one block per distinct company and payer and previews the check list. It walks the payers
// with the real cursor on purpose: each move signals a scroll that refilters the bills, and the
// inner loop reads just what the filter leaves. Blocking those signals here would give every block
// the same bills.
void TForm_GerarFatura::ImprimirEnderecos()
{
    if (!ClientDataSet_ClienteAFaturar->active() || ClientDataSet_ClienteAFaturar->isEmpty())
        return;
    FonteDasListas fonte;
    data::ClientDataSet *p = ClientDataSet_ClienteAFaturar, *k = ClientDataSet_ConhecimentoAFaturar;
    // The walk moves the user's cursor, so its place is marked and restored after the loop.
    const data::Bookmark marca = p->getBookmark();
    // a payer listed under two series is one block: the run sends its bills once
    QSet<QString> vistos;
    for (p->first(); !p->eof(); p->next()) {
        const QString chave = texto(p, "Empresa").trimmed() + u'|' + texto(p, "CnpjResponsavelPeloFrete").trimmed();
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        BlocoDaConferencia b;
        b.cnpj = texto(p, "CnpjResponsavelPeloFrete");
        b.razaoSocial = texto(p, "RazaoSocial");
        b.cobTipoDeEndereco = texto(p, "CobTipoDeEndereco");
        b.cobEndereco = texto(p, "CobEndereco");
        b.cobNumero = texto(p, "CobNumero");
        b.cobBairro = texto(p, "CobBairro");
        b.cobCidade = texto(p, "CobCidade");
        b.cobUf = texto(p, "CobUf");
        b.cobCep = texto(p, "CobCep");
        // Row count and rows are those of the filtered view, hence of this payer alone.
        for (int i = 0; i < k->recordCount(); ++i)
            b.conhecimentos << ConhecimentoDaConferencia{k->valueAt(i, k->fieldByName(QStringLiteral("FilialLancamento"))).toString(),
                                                         k->valueAt(i, k->fieldByName(QStringLiteral("Conhecimento"))).toString(),
                                                         k->valueAt(i, k->fieldByName(QStringLiteral("FreteTotal"))).toDouble()};
        // Taken under the same filter as the rows above, so the block's total and its lines agree.
        b.total = k->aggregateValue(QStringLiteral("TotalDoFrete")).toDouble();
        fonte.lista << b;
    }
    p->gotoBookmark(marca);
    print::previewPages(ListaDeConferenciaDeEnderecos(fonte, MomentoDaConferencia::AntesDaGeracao));
}

// The question appears only when there is a row to delete; a closed or empty list answers false
// without asking.
bool TForm_GerarFatura::confirmaExclusao(data::ClientDataSet *ds, const QString &pergunta)
{
    return ds->active() && !ds->isEmpty() && ui::askYesNo(pergunta);
}

// Takes the payer out of the on-screen lists only; no server call is made here.
void TForm_GerarFatura::ExcluiCliente()
{
    data::ClientDataSet *p = ClientDataSet_ClienteAFaturar, *k = ClientDataSet_ConhecimentoAFaturar;
    if (!confirmaExclusao(p, QStringLiteral("Confirma a exclusão deste Cliente desta lista de Faturamento ? ")))
        return;
    // The filter shows this payer's bills, so removing until the view is empty spares the others.
    // This has to precede p->remove(), which puts the cursor on another payer and the filter on
    // that payer's bills.
    while (k->active() && !k->isEmpty()) {
        k->first();
        k->remove();
    }
    p->remove();
    // The panel and buttons are updated first, which also disables generation when the last payer
    // has gone; then the filter follows the payer now under the cursor.
    mostraTotal();
    AplicaFiltro();
}

void TForm_GerarFatura::ExcluiConhecimento()
{
    data::ClientDataSet *p = ClientDataSet_ClienteAFaturar, *k = ClientDataSet_ConhecimentoAFaturar;
    if (!confirmaExclusao(k, QStringLiteral("Confirma a Exclusão deste Conhecimento da Lista de Faturas ? ")))
        return;
    k->remove();
    // the payer's last bill takes the payer with it
    if (k->isEmpty() && p->active() && !p->isEmpty())
        p->remove();
    mostraTotal();
    AplicaFiltro();
}

// Returning true stops the event, so the grid does not act on the Delete key as well. Everything
// else goes to the base class.
bool TForm_GerarFatura::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        if (o == DBGrid_Clientes) {
            ExcluiCliente();
            return true;
        }
        if (o == DBGrid_Conhecimentos) {
            ExcluiConhecimento();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// F2 jumps to the bill number; other keys that fechaOuCaptura does not handle get the default
// treatment.
void TForm_GerarFatura::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F2)
        Edit_Conhecimento->setFocus();
    else if (!registers::fechaOuCaptura(this, e, dxBarButton_Fechar))
        QWidget::keyPressEvent(e);
}

// Brings the field to eight digits, so "123" becomes "00000123". On text that is no number it
// explains, returns the focus and answers false, leaving the text for correction.
bool TForm_GerarFatura::padManifesto(QLineEdit *e)
{
    try {
        e->setText(shell::IncrementaComZeros(e->text().trimmed(), 0, 8));
        return true;
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QStringLiteral("Utilize Apenas Números para este Campo!"));
        e->setFocus();
        return false;
    }
}

void TForm_GerarFatura::Edit_ManifestoInicioExit()
{
    // the wait window of a search taking the focus leaves the field again
    if (m_selecionando || Edit_ManifestoInicio->text().trimmed().isEmpty() || !padManifesto(Edit_ManifestoInicio))
        return;
    // One number typed means one manifest: the end of the range follows the start, and the user
    // may then raise it. Any end entered earlier is replaced.
    Edit_ManifestoFim->setText(Edit_ManifestoInicio->text());
}

// Padding again is harmless, since a number already at eight digits stays the same.
void TForm_GerarFatura::Edit_ManifestoFimExit()
{
    if (!m_selecionando && !Edit_ManifestoFim->text().trimmed().isEmpty())
        padManifesto(Edit_ManifestoFim);
}

// Loads the manifests of a number range. The result is just the list to choose from; payers and
// bills come later, through Selecionar.
void TForm_GerarFatura::PesquisaManifesto()
{
    // The search may be started without leaving the first field, so an empty end is completed here
    // too, before both ends are padded.
    if (Edit_ManifestoFim->text().trimmed().isEmpty())
        Edit_ManifestoFim->setText(Edit_ManifestoInicio->text());
    if (!padManifesto(Edit_ManifestoInicio) || !padManifesto(Edit_ManifestoFim))
        return;
    data::ClientDataSet *m = ClientDataSet_FaturamentoManifesto;
    // While this is raised, the focus changes of the wait window do not rerun the field handlers,
    // and changes in the manifest list do not close the lists. The guard below lowers it on each
    // return.
    m_selecionando = true;
    const std::unique_ptr<void, std::function<void(void *)>> fim(this, [this](void *) { m_selecionando = false; });
    try {
        EsperaDaGeracao espera(QStringLiteral("Aguarde! Pesquisando Manifestos"));
        m->close();
        // the server sets the search with the session's destination right, then the list opens
        m_faturamento->appServer().call(QStringLiteral("PesquisaManifestoFaturamento"),
                                        {Edit_ManifestoInicio->text(), Edit_ManifestoFim->text(), ComboBox_FilialManifesto->currentText(),
                                         ComboBox_CifFob->currentText()});
        // No statement is sent from this side: the provider uses the search that the call above
        // prepared, so the two steps cannot change places.
        m->setCommandText(QString());
        m->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // only the choice of a manifest is the user's to change
    for (int i = 0; i < m->fieldCount(); ++i)
        m->field(i)->setReadOnly(m->field(i)->fieldName().compare(QLatin1String("Situacao"), Qt::CaseInsensitive) != 0);
    // Payers and bills from an earlier search no longer belong to the manifests now listed.
    fechaListas(true);
    if (m->isEmpty()) {
        ui::showMessage(t("Não foi Encontrado nenhum Manifesto do Cadastro para os Dados Informado!\rAtenção...Pode ser que o "
                          "Manifesto ainda não foi Liberado pela Filial de Origem..."));
        Edit_ManifestoInicio->setFocus();
    }
}

// Goes through edit and post like a change typed in the grid, so the recordChanged handler sees it
// and closes lists built from the earlier choice.
void TForm_GerarFatura::MudaSituacaoDoManifesto(const QString &situacao)
{
    data::ClientDataSet *m = ClientDataSet_FaturamentoManifesto;
    if (!m->active() || m->isEmpty())
        return;
    m->edit();
    m->fieldByName(QStringLiteral("Situacao"))->setValue(situacao);
    m->post();
}

void TForm_GerarFatura::DBGrid_ManifestosDblClick()
{
    if (!ClientDataSet_FaturamentoManifesto->active() || ClientDataSet_FaturamentoManifesto->isEmpty()) {
        ui::showMessage(t("Não há Manifesto selecionado..."));
        return;
    }
    // The window works on the same two sets, so moving through manifests there moves this grid's
    // cursor too. It is a local object, destroyed when the modal loop ends and before its parent.
    TForm_FaturamentoManifesto janela(ClientDataSet_FaturamentoManifesto, ClientDataSet_FaturamentoManifestoCtrc, m_licenca, this);
    ui::runModal(janela);
}

// Builds both lists on the client from the manifests marked "SIM", instead of querying the waiting
// bills. It collects the nested bills, lets listasDosManifestos reduce them to payers and bills,
// and writes these into two sets opened empty.
void TForm_GerarFatura::selecionaPorManifesto()
{
    data::ClientDataSet *m = ClientDataSet_FaturamentoManifesto, *k = ClientDataSet_FaturamentoManifestoCtrc;
    if (!m->active() || m->isEmpty()) {
        ui::showMessage(t("Não há Nenhum Manifesto para ser Faturado..."));
        return;
    }
    fechaListas(true);
    // the two lists empty with their columns, then filled from the chosen manifests
    if (!abre(ClientDataSet_ClienteAFaturar, {QString::fromUtf8(consultas::PagadoresVaziosDoManifesto), {}}, {}) ||
        !abre(ClientDataSet_ConhecimentoAFaturar, {QString::fromUtf8(consultas::ConhecimentosVaziosDoManifesto), {}}, {}))
        return;
    QList<manifesto::ManifestoEscolhido> escolhidos;
    const auto s = [](data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString(); };
    // Collecting needs the cursor on each manifest in turn, because the nested bills follow it;
    // the user's row is restored after the loop.
    const int volta = m->recNo();
    for (m->first(); !m->eof(); m->next()) {
        manifesto::ManifestoEscolhido e;
        e.escolhido = s(m, "Situacao").trimmed() == QLatin1String("SIM");
        // A manifest not marked is still added to the collection, with its flag false and no
        // bills.
        if (e.escolhido && k->active())
            for (k->first(); !k->eof(); k->next()) {
                manifesto::ConhecimentoDoManifesto c;
                // A reference into `c`, so the assignments below fill the object that is appended
                // at the end.
                ConhecimentoDaGeracao &g = c.conhecimento;
                g.filialLancamento = s(k, "FilialLancamento");
                g.controle = s(k, "Controle");
                g.empresa = s(k, "Empresa");
                g.filialOrigem = s(k, "FilialOrigem");
                g.conhecimento = s(k, "Conhecimento");
                g.dataDeEmissao = k->fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime();
                g.freteTotal = k->fieldByName(QStringLiteral("FreteTotal"))->asFloat();
                g.cnpjRemetente = s(k, "CnpjRemetente");
                g.cnpjDestinatario = s(k, "CnpjDestinatario");
                g.servico = s(k, "Servico");
                g.cnpjResponsavelPeloFrete = s(k, "CnpjResponsavelPeloFrete");
                g.desconto = k->fieldByName(QStringLiteral("Desconto"))->asFloat();
                manifesto::PagadorDoManifesto &pg = c.pagador;
                pg.razaoSocial = s(k, "RazaoSocial");
                pg.condicao = s(k, "Condicao");
                pg.cobranca = s(k, "Cobranca");
                pg.prazo = k->fieldByName(QStringLiteral("Prazo"))->asInteger();
                pg.faturamentoGrupo = s(k, "FaturamentoGrupo");
                pg.serieDoConhecimento = s(k, "SerieDoConhecimento");
                pg.agruparPor = s(k, "AgruparPor");
                pg.cobTipoDeEndereco = s(k, "CobTipoDeEndereco");
                pg.cobEndereco = s(k, "CobEndereco");
                pg.cobNumero = s(k, "CobNumero");
                pg.cobBairro = s(k, "CobBairro");
                pg.cobCidade = s(k, "CobCidade");
                pg.cobUf = s(k, "CobUf");
                pg.cobCep = s(k, "CobCep");
                e.conhecimentos << c;
            }
        escolhidos << e;
    }
    m->setRecNo(volta);
    const manifesto::ListasDoManifesto listas = manifesto::listasDosManifestos(escolhidos);
    // Builds a row in the set's own field order from values keyed by name. Keys must be lower
    // case, since the field name is lowered before the lookup; a field without a key gets a null
    // value, so the statement that opens the set may carry more columns.
    const auto linha = [](data::ClientDataSet *ds, const QHash<QString, QVariant> &valores) {
        QVariantList l;
        for (int i = 0; i < ds->fieldCount(); ++i)
            l << valores.value(ds->field(i)->fieldName().toLower());
        ds->appendRecord(l);
    };
    data::ClientDataSet *p = ClientDataSet_ClienteAFaturar, *b = ClientDataSet_ConhecimentoAFaturar;
    {
        // Each appended row could signal a scroll and refilter lists that are still half full. The
        // blockers end with this block, before the cursor is placed and the filter applied.
        const QSignalBlocker bp(p), bb(b);
        for (const manifesto::PagadorDoManifesto &x : listas.pagadores)
            linha(p, {{QStringLiteral("empresa"), x.empresa}, {QStringLiteral("seriedoconhecimento"), x.serieDoConhecimento},
                      {QStringLiteral("cnpjresponsavelpelofrete"), x.cnpj}, {QStringLiteral("razaosocial"), x.razaoSocial},
                      {QStringLiteral("condicao"), x.condicao}, {QStringLiteral("cobranca"), x.cobranca}, {QStringLiteral("prazo"), x.prazo},
                      {QStringLiteral("faturamentogrupo"), x.faturamentoGrupo}, {QStringLiteral("cobtipodeendereco"), x.cobTipoDeEndereco},
                      {QStringLiteral("cobendereco"), x.cobEndereco}, {QStringLiteral("cobnumero"), x.cobNumero},
                      {QStringLiteral("cobbairro"), x.cobBairro}, {QStringLiteral("cobcidade"), x.cobCidade}, {QStringLiteral("cobuf"), x.cobUf},
                      {QStringLiteral("cobcep"), x.cobCep}, {QStringLiteral("agruparpor"), x.agruparPor}});
        for (const ConhecimentoDaGeracao &x : listas.conhecimentos)
            linha(b, {{QStringLiteral("servico"), x.servico}, {QStringLiteral("filiallancamento"), x.filialLancamento},
                      {QStringLiteral("controle"), x.controle}, {QStringLiteral("empresa"), x.empresa},
                      {QStringLiteral("filialorigem"), x.filialOrigem}, {QStringLiteral("conhecimento"), x.conhecimento},
                      {QStringLiteral("datadeemissao"), x.dataDeEmissao}, {QStringLiteral("fretetotal"), x.freteTotal},
                      {QStringLiteral("cnpjremetente"), x.cnpjRemetente}, {QStringLiteral("cnpjdestinatario"), x.cnpjDestinatario},
                      {QStringLiteral("cnpjresponsavelpelofrete"), x.cnpjResponsavelPeloFrete}, {QStringLiteral("desconto"), x.desconto}});
    }
    // Orders the payers by company and CNPJ. Selecionar removes this index for the other modes, so
    // it has to be set here on each selection.
    p->setIndexFieldNames(QStringLiteral("Empresa;CnpjResponsavelPeloFrete"));
    // Happens when no manifest is marked or the marked ones yield no payer. The empty lists stay
    // open, and generation stays disabled because mostraTotal is not reached.
    if (p->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Conhecimentos/Notas Fiscais Aguardando Faturamento para esse Critério de Busca"));
        return;
    }
    p->first();
    // The same closing sequence as in Selecionar: first payer, total and buttons, filter, then the
    // due-date preview, which reads the filtered bills.
    mostraTotal();
    AplicaFiltro();
    previaDoVencimento();
}

} // namespace cv::billing
