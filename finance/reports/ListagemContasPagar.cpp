/*
 * Runs the screen shared by the three payables listings, from the user's choices to the finished
 * pages. The constructor builds the fields from the listing's configuration and fills the two
 * lists; to print, the choices become a plain selection, the selection a statement with
 * parameters, and the rows found go to the page layout. The broker picked from the configuration
 * serves both the lists and the report's rows. Branch and account codes are read back from the
 * start of the list entries, so the format of those entries matters.
 */
#include "finance/reports/ListagemContasPagar.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultarConta.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;

namespace {

// The first entry of both lists, meaning no filter. It is recognised by its index 0, not by its
// text.
inline constexpr auto TodasLCP = "TODAS";

data::Param paramLCP(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, t};
}
// The day is sent as a date and time at midnight.
data::Param diaParamLCP(const char *nome, const QDate &d)
{
    return paramLCP(nome, QDateTime(d, QTime(0, 0)), data::FieldType::DateTime);
}

} // namespace

// Due-date listing: one fixed statement whose four parameters are filled in whatever is chosen.
// The other two: a statement put together from the conditions that apply, with parameters only for
// those.
ConsultaDoRelatorio consultaDaListagem(Listagem tipo, const SelecaoDaListagem &s)
{
    namespace q = consultas;
    ConsultaDoRelatorio c;
    if (tipo == Listagem::PorVencimento) {
        c.sql = QLatin1String(q::ListagemContasPagar) + QLatin1String(q::ListagemPorVencimento);
        // A choice left open becomes a value meant to let all rows through: the years 1900 to 2500
        // for the period, and the SQL wildcard "%" for branch and account.
        c.params << diaParamLCP("DataInicial", s.periodo ? s.inicio : QDate(1900, 1, 1))
                 << diaParamLCP("DataFinal", s.periodo ? s.fim : QDate(2500, 1, 1))
                 << paramLCP("FilialLancamento", s.filial.isEmpty() ? QStringLiteral("%") : s.filial)
                 << paramLCP("Conta", s.conta.isEmpty() ? QStringLiteral("%") : s.conta);
        return c;
    }
    const bool pagas = tipo == Listagem::Pagas;
    // Each condition is added together with its parameters so that neither is left without the
    // other. A period and an account but no branch give P0, P1, P3 and the situation, with P2
    // absent from both.
    QStringList condicoes;
    if (s.periodo) {
        condicoes << QLatin1String(pagas ? q::ListagemPeriodoDePagamento : q::ListagemPeriodoDeVencimento);
        c.params << diaParamLCP("P0", s.inicio) << diaParamLCP("P1", s.fim);
    }
    if (!s.filial.isEmpty()) {
        condicoes << QLatin1String(pagas ? q::ListagemFilialLancamento : q::ListagemFilial);
        c.params << paramLCP("P2", s.filial);
    }
    if (!s.conta.isEmpty()) {
        condicoes << QLatin1String(q::ListagemConta);
        c.params << paramLCP("P3", s.conta);
    }
    // Added whatever the choices, so the list is never empty and the " and " put after the base
    // statement has a condition to join.
    condicoes << QLatin1String(q::ListagemSituacao);
    c.params << paramLCP("SituacaoDaDuplicata", pagas ? QStringLiteral("LIQUIDADA") : QStringLiteral("ABERTA"));
    c.sql = QLatin1String(pagas ? q::ListagemContasPagas : q::ListagemContasPagar) + QStringLiteral(" and ")
            + condicoes.join(QStringLiteral(" and ")) + QLatin1String(pagas ? q::ListagemOrdemPorPagamento : q::ListagemOrdemPorConta);
    return c;
}

TForm_ListagemContasPagar::TForm_ListagemContasPagar(Listagem tipo, remote::ConnectionBroker *licenca,
                                                     remote::ConnectionBroker *faturamento, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(configuracaoDaListagem(tipo).formulario), QString::fromUtf8(configuracaoDaListagem(tipo).caption),
                      shell::BarraDoRelatorio::doTopo(QStringLiteral("&Imprimir"), false), parent),
      m_tipo(tipo), m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca)),
      m_faturamento(ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento))
{
    const ConfiguracaoDaListagem &cfg = configuracaoDaListagem(tipo);
    // Must be set before preencheListas runs at the end of the constructor, since the lists are
    // read through this broker.
    m_dados = cfg.brokerFaturamento ? m_faturamento : m_licenca;
    resize(560, 200);
    QFormLayout *campos = criterios();
    CheckBox_Periodo = nomeado(new QCheckBox(QString::fromUtf8(cfg.caixaDoPeriodo), this), "CheckBox_Periodo");
    campos->addRow(QString(), CheckBox_Periodo);
    auto *periodo = new QHBoxLayout;
    Label_Periodo = nomeado(new QLabel(QString::fromUtf8(cfg.rotuloDoPeriodo), this), "Label_Periodo");
    DateEdit_Inicio = nomeado(new cv::ui::DateEdit(QDate::currentDate(), this), "DateEdit_Inicio");
    DateEdit_Fim = nomeado(new cv::ui::DateEdit(QDate::currentDate(), this), "DateEdit_Fim");
    periodo->addWidget(Label_Periodo);
    for (QDateEdit *e : {DateEdit_Inicio, DateEdit_Fim}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        periodo->addWidget(e);
    }
    periodo->addStretch(1);
    campos->addRow(QString(), periodo);
    ComboBox_Filial = nomeado(new QComboBox(this), "ComboBox_Filial");
    campos->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    auto *contas = new QHBoxLayout;
    ComboBox_Contas = nomeado(new QComboBox(this), "ComboBox_Contas");
    SpeedButton_Contas = nomeado(new QPushButton(QStringLiteral("..."), this), "SpeedButton_Contas");
    SpeedButton_Contas->setToolTip(QStringLiteral("Pesquisar Contas"));
    contas->addWidget(ComboBox_Contas, 1);
    contas->addWidget(SpeedButton_Contas);
    campos->addRow(QStringLiteral("Contas"), contas);
    raiz()->addStretch(1);
    connect(CheckBox_Periodo, &QCheckBox::toggled, this, [this](bool ligado) {
        for (QWidget *w : std::initializer_list<QWidget *>{Label_Periodo, DateEdit_Inicio, DateEdit_Fim})
            w->setVisible(ligado);
    });
    // Where the period is optional the box is already clear, and setting it to false emits no
    // toggled signal. The visibility is therefore set directly below as well; without that the
    // dates would show beside an unticked box.
    CheckBox_Periodo->setChecked(cfg.periodoFixo);
    CheckBox_Periodo->setEnabled(!cfg.periodoFixo);
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Periodo, DateEdit_Inicio, DateEdit_Fim})
        w->setVisible(cfg.periodoFixo);
    connect(SpeedButton_Contas, &QPushButton::clicked, this, [this] { pesquisaConta(); });
    // Comes last because it fills combo boxes created above.
    protegido([this] { preencheListas(); });
}

void TForm_ListagemContasPagar::preencheListas()
{
    // Both lists are read alike: a statement with the single parameter P0, sent to the listing's
    // broker.
    const auto abre = [this](data::ClientDataSet &ds, const char *sql, const QString &p0) {
        ds.setRemoteServer(m_dados);
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QLatin1String(sql));
        ds.setParam(QStringLiteral("P0"), p0);
        ds.open();
    };
    ComboBox_Filial->addItem(QLatin1String(TodasLCP));
    ComboBox_Contas->addItem(QLatin1String(TodasLCP));
    {
        data::ClientDataSet ds;
        // The statement goes with the broker: the due-date listing reads its branches through the
        // faturamento one, the other two through the licence one.
        abre(ds, m_tipo == Listagem::PorVencimento ? consultas::ListagemFiliaisFaturamento : consultas::FiliaisMenosFR, QStringLiteral("FR"));
        // the entry begins with the branch code whatever the order of the statement's columns
        const data::Field *filial = ds.fieldByName(QStringLiteral("Filial")), *sigla = ds.fieldByName(QStringLiteral("Sigla"));
        // selecao() takes the first two characters back as the branch code, so an entry such as
        // "01 ABC" gives "01".
        for (int i = 0; i < ds.recordCount(); ++i)
            ComboBox_Filial->addItem(ds.valueAt(i, filial).toString().trimmed() + QLatin1Char(' ') + ds.valueAt(i, sigla).toString().trimmed());
    }
    {
        data::ClientDataSet ds;
        abre(ds, consultas::ListagemContasDoPlano, QStringLiteral("2"));
        // The first column must be a four-character account code: selecao() and selecionaConta()
        // both read it back with left(4).
        for (int i = 0; i < ds.recordCount(); ++i)
            ComboBox_Contas->addItem(ds.valueAt(i, ds.field(0)).toString().trimmed() + QLatin1Char(' ')
                                     + ds.valueAt(i, ds.field(1)).toString().trimmed());
    }
    ComboBox_Filial->setCurrentIndex(0);
    ComboBox_Contas->setCurrentIndex(0);
}

// Picks the list entry whose first four characters equal the code. An empty or unknown code leaves
// the current choice as it was.
void TForm_ListagemContasPagar::selecionaConta(const QString &id)
{
    const QString chave = id.trimmed();
    if (chave.isEmpty())
        return;
    // Starts at 1 to pass over the "TODAS" entry.
    for (int i = 1; i < ComboBox_Contas->count(); ++i)
        if (ComboBox_Contas->itemText(i).left(4) == chave) {
            ComboBox_Contas->setCurrentIndex(i);
            return;
        }
}

void TForm_ListagemContasPagar::pesquisaConta()
{
    // the payables' own accounts: a type "2" holds none
    QString id;
    // The search goes through the faturamento broker in all three listings, whichever one m_dados
    // points to. If it brings no account, id stays empty and the choice does not change.
    protegido([&] { id = contas::SelecionaPlanoDeContas(QStringLiteral("SAIDAS"), m_faturamento); });
    selecionaConta(id);
}

// The dates are filled in even with the period off, so users of the result must look at periodo
// first. An empty branch or account means no filter.
SelecaoDaListagem TForm_ListagemContasPagar::selecao() const
{
    SelecaoDaListagem s;
    s.periodo = CheckBox_Periodo->isChecked();
    s.inicio = DateEdit_Inicio->date();
    s.fim = DateEdit_Fim->date();
    if (ComboBox_Filial->currentIndex() > 0)
        s.filial = ComboBox_Filial->currentText().left(2);
    if (ComboBox_Contas->currentIndex() > 0)
        s.conta = ComboBox_Contas->currentText().left(4);
    return s;
}

// Gives no document when the search finds nothing, after telling the user; otherwise hands the
// rows to the layout.
std::optional<print::PageDocument> TForm_ListagemContasPagar::MontaRelatorio()
{
    DadosDaListagem d;
    d.tipo = m_tipo;
    // The selection is read once and serves both the heading and the query, so the period printed
    // is the period searched.
    const SelecaoDaListagem s = selecao();
    d.comPeriodo = s.periodo;
    d.inicio = s.inicio;
    d.fim = s.fim;
    // The issue date comes from the server through the licence broker, also when the rows come
    // from the other one, so a wrong workstation clock does not reach the page.
    d.emissao = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    const ConsultaDoRelatorio q = consultaDaListagem(m_tipo, s);
    data::ClientDataSet ds;
    preparaConsulta(ds, m_dados, q);
    abreSobEspera(ds, u8("Aguarde! Pesquisando Contas a Pagar"));
    if (ds.isEmpty()) {
        ui::showMessage(u8("Não há Contas a Pagar neste Período"));
        return std::nullopt;
    }
    const auto campo = [&](int i, const char *nome) { return ds.valueAt(i, ds.fieldByName(QLatin1String(nome))); };
    const bool pagas = m_tipo == Listagem::Pagas;
    for (int i = 0; i < ds.recordCount(); ++i) {
        LinhaDaListagem l;
        l.dataDaCompra = campo(i, "DataDaCompra").toDateTime().date();
        l.vencimento = campo(i, "Vencimento").toDateTime().date();
        // Only the settled listing groups by this date; in the other two it stays an invalid QDate
        // and is not printed.
        if (pagas)
            l.liquidacao = campo(i, "DataDaLiquidacao").toDateTime().date();
        l.conta = campo(i, "Conta").toString();
        l.chave = campo(i, "Chave").toString();
        l.ordem = campo(i, "Ordem").toString();
        l.fornecedor = campo(i, "Fornecedor").toString();
        l.nomeDaConta = campo(i, "NomeDaConta").toString();
        l.valor = campo(i, "Valor").toDouble();
        // Rows keep the order of the statement, on which the layout relies for its groups and
        // supplier runs.
        d.linhas << l;
    }
    d.razaoSocial = shell::Config().RazaoSocial;
    return ListagemContasPagar(d);
}


} // namespace cv::finance::relatorios
