/*
 * Builds the criteria screen of the receivables report and runs the report from it. The
 * constructor creates the lists, date pickers and data sets and fills the lists from the finance
 * server. Imprimir then copies the controls into one CriteriosDoReceber, opens the invoice and
 * pre-invoice queries built from it, and hands the rows to relatorioDoReceber for the preview. The
 * spreadsheet reuses the rows that Imprimir left in ClientDataSet_Temp, so it must come after a
 * run. Choosing another filter goes through filtra, which decides which pair of dates takes part.
 */
#include "billing/relatorios/Duplicatas.h"
#include "platform/ui/DateEdit.h"

#include "billing/Instalacao.h"
#include "billing/relatorios/ClienteDoReceber.h"
#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PlanilhaDasLinhas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace cv::billing::relatorios {

namespace c = consultas;

// The box starts unchecked while the date shows today, so a new picker restricts nothing until
// marca or the user checks it.
DataMarcada::DataMarcada(const char *nome, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(nome));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    caixa = new QCheckBox(this);
    caixa->setObjectName(QLatin1String(nome) + QLatin1String("_Marcada"));
    data = new cv::ui::DateEdit(QDate::currentDate(), this);
    data->setCalendarPopup(true);
    data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    l->addWidget(caixa);
    l->addWidget(data, 1);
}

bool DataMarcada::marcada() const { return caixa->isChecked(); }
void DataMarcada::marca(bool m) { caixa->setChecked(m); }
// The invalid QDate stands for "no limit": criterios_ passes it on as it is, and the query leaves
// that end of the period open.
QDate DataMarcada::valor() const { return marcada() ? data->date() : QDate(); }

namespace {

// The order is tied to filtra: entry n switches on the nth pair of pickers there, so a new or
// moved entry needs the same change in that list.
const QStringList filtrosDoReceber{QString::fromUtf8("DATA EMISSÃO"), QStringLiteral("DATA VENCIMENTO"), QString::fromUtf8("DATA LIQUIDAÇÃO")};

// Runs the query and adds one entry for each row. A null string from item skips the row, while an
// empty but non-null one is still added. The caller puts the "all" entry in first, so after a
// remote error the list still holds that entry and the screen stays usable.
void linhasNaLista(QComboBox *lista, remote::ConnectionBroker *b, const QString &sql, const data::Params &params,
                   const std::function<QString(const data::DataPacket &, const data::Row &)> &item)
{
    try {
        const data::DataPacket d = registers::consulta(b, sql, params);
        for (const data::Row &r : d.rows)
            if (const QString t = item(d, r); !t.isNull())
                lista->addItem(t);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

QString campoDaLinha(const data::DataPacket &d, const data::Row &r, const char *nome) { return r.value(d.indexOf(QLatin1String(nome))).toString(); }

} // namespace

// A broker left null falls back to the application's shared connection, so the screen can be
// opened without arguments or given other brokers.
TForm_Duplicatas::TForm_Duplicatas(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_Duplicatas"), QString::fromUtf8("Relatório de Duplicatas a Receber"), parent, {QStringLiteral("Ajuda")}),
      m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    // The client controls are created by ClienteDoReceber; the members below are second pointers
    // to the same objects, so the rest of the screen can reach them directly.
    Cliente = new ClienteDoReceber(this, criterios(), m_licenca, QStringLiteral("Todos"));
    CheckBox_Cliente = Cliente->CheckBox_Cliente;
    CheckBox_Base = Cliente->CheckBox_Base;
    MaskEdit_CnpjRem = Cliente->MaskEdit_CnpjRem;
    Edit_DescricaoCCusto = Cliente->Edit_DescricaoCCusto;
    BitBtn_ClienteRem = Cliente->BitBtn_ClienteRem;
    ClientDataSet_Cliente = Cliente->ClientDataSet_Cliente;

    ComboBox_Empresa = new ListaRecarregada("ComboBox_Empresa", this, [this](QComboBox *l) {
        l->addItem(QStringLiteral("TODAS AS EMPRESAS"));
        linhasNaLista(l, m_faturamento, QLatin1String(c::ListaDeEmpresas), {}, [](const data::DataPacket &d, const data::Row &r) {
            return campoDaLinha(d, r, "Empresa") + QStringLiteral(" - ") + campoDaLinha(d, r, "NomeFantasia");
        });
    });
    // Entry 0 is "all" and gives an empty code; otherwise the code is the first two characters, so
    // "01 - MATRIZ" gives "01". The label format of the list above and this cut must change
    // together. The lambda is copied into the two lists below and reads the company when they
    // fill, not now.
    const auto empresa = [this] { return ComboBox_Empresa->currentIndex() > 0 ? ComboBox_Empresa->currentText().left(2) : QString(); };
    ComboBox_Filial = new ListaRecarregada("ComboBox_Filial", this, [this, empresa](QComboBox *l) {
        l->addItem(QStringLiteral("TODAS AS FILIAIS"));
        const QString e = empresa();
        linhasNaLista(l, m_faturamento, QLatin1String(e.isEmpty() ? c::TodasAsFiliais : c::FiliaisDaEmpresa),
                      e.isEmpty() ? data::Params{} : data::Params{{QStringLiteral("Empresa"), e}},
                      [](const data::DataPacket &d, const data::Row &r) { return campoDaLinha(d, r, "Filial") + QStringLiteral("- ") + campoDaLinha(d, r, "Sigla"); });
        // With nothing but the "all" entry there is no choice to make, so the list is disabled; a
        // later fill that brings branches enables it again.
        l->setEnabled(l->count() > 1);
    });
    ComboBox_Portador = new ListaRecarregada("ComboBox_Portador", this, [this, empresa](QComboBox *l) {
        l->addItem(QStringLiteral("TODOS OS PORTADORES"));
        const QString e = empresa();
        linhasNaLista(l, m_faturamento, QLatin1String(e.isEmpty() ? c::TodosOsPortadores : c::PortadoresDaEmpresa),
                      e.isEmpty() ? data::Params{} : data::Params{{QStringLiteral("Empresa"), e}},
                      [](const data::DataPacket &d, const data::Row &r) {
                          return campoDaLinha(d, r, "CodigoDaConta") + QStringLiteral(" - ") + campoDaLinha(d, r, "Descricao");
                      });
    });
    ComboBox_Serie = new ListaRecarregada("ComboBox_Serie", this, [this](QComboBox *l) {
        l->addItem(QStringLiteral("TODAS AS SERIES"));
        // pre-invoice series begin with "P"
        linhasNaLista(l, m_faturamento, QLatin1String(c::SeriesDasFaturas), {}, [](const data::DataPacket &d, const data::Row &r) {
            // The null string makes linhasNaLista skip the row. Pre-invoices have a query of their
            // own in Imprimir, so their series is no choice here.
            const QString s = campoDaLinha(d, r, "SerieDaFatura");
            return s.startsWith(u'P', Qt::CaseInsensitive) ? QString() : s;
        });
    });
    criterios()->addRow(QStringLiteral("Empresa"), ComboBox_Empresa);
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    criterios()->addRow(QStringLiteral("Portador"), ComboBox_Portador);
    criterios()->addRow(QString::fromUtf8("Série"), ComboBox_Serie);

    ComboBox_Filtro = new QComboBox(this);
    ComboBox_Filtro->setObjectName(QStringLiteral("ComboBox_Filtro"));
    ComboBox_Filtro->addItems(filtrosDoReceber);
    // Starts on the due date. filtra is not connected yet, so this does not run it, and the
    // pickers it works on do not exist at this point.
    ComboBox_Filtro->setCurrentIndex(1);
    criterios()->addRow(QStringLiteral("Filtrar por "), ComboBox_Filtro);
    // Creates a start and an end picker on one row and stores them through the reference
    // parameters, which is how the six member pointers get their values.
    const auto par = [this](const char *ini, const char *fim, const char *legIni, const char *legFim, DataMarcada *&a, DataMarcada *&b) {
        a = new DataMarcada(ini, this);
        b = new DataMarcada(fim, this);
        auto *w = new QWidget(this);
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        l->addWidget(new QLabel(QString::fromUtf8(legFim), w));
        l->addWidget(b);
        criterios()->addRow(QString::fromUtf8(legIni), w);
    };
    par("DateTimePicker_EmissaoIni", "DateTimePicker_EmissaoFim", "Emissão Inicial", "Emissão Final", DateTimePicker_EmissaoIni,
        DateTimePicker_EmissaoFim);
    par("DateTimePicker_VencimentoIni", "DateTimePicker_VencimentoFim", "Vencimento Inicial", "Vencimento Final", DateTimePicker_VencimentoIni,
        DateTimePicker_VencimentoFim);
    par("DateTimePicker_LiquidacaoIni", "DateTimePicker_LiquidacaoFim", "Liquidação Inicial", "Liquidação Final", DateTimePicker_LiquidacaoIni,
        DateTimePicker_LiquidacaoFim);
    // Leaves only the due-date pair enabled, in step with entry 1 of ComboBox_Filtro. Their boxes
    // stay unchecked, so a first run without touching them has no date limit.
    for (DataMarcada *d : {DateTimePicker_EmissaoIni, DateTimePicker_EmissaoFim, DateTimePicker_LiquidacaoIni, DateTimePicker_LiquidacaoFim})
        d->setEnabled(false);

    ComboBox_Situacao = new QComboBox(this);
    ComboBox_Situacao->setObjectName(QStringLiteral("ComboBox_Situacao"));
    // The user may type a situation that is not listed, so the query has to take the text and not
    // the index.
    ComboBox_Situacao->setEditable(true);
    ComboBox_Situacao->addItems({QStringLiteral("TODAS AS SITUACOES"), QStringLiteral("ATIVA & BAIXADA"), QStringLiteral("BAIXADA"),
                                 QStringLiteral("ATIVA"), QStringLiteral("CANCELADA"), QStringLiteral("IMPAGAVEL")});
    // Entry 3 is "ATIVA", the same situation filtra sets for the emission and due-date filters.
    ComboBox_Situacao->setCurrentIndex(3);
    criterios()->addRow(QString::fromUtf8("Situação Duplicata"), ComboBox_Situacao);
    ComboBox_Quebra = new QComboBox(this);
    ComboBox_Quebra->setObjectName(QStringLiteral("ComboBox_Quebra"));
    // These texts are compared literally when the sort order and the grouping column are chosen. A
    // text changed here alone would fall through to the order by client, without groups.
    ComboBox_Quebra->addItems({QString::fromUtf8("EMISSÃO"), QStringLiteral("VENCIMENTO"), QString::fromUtf8("LIQUIDAÇÃO"), QStringLiteral("CLIENTE"),
                               QStringLiteral("FATURA"), QStringLiteral("PORTADOR")});
    ComboBox_Quebra->setCurrentIndex(3);
    criterios()->addRow(QString::fromUtf8("Quebra de Página"), ComboBox_Quebra);
    CheckBox_Excel = new QCheckBox(QString::fromUtf8("Gerar Planilha Excel após Impressão?"), this);
    CheckBox_Excel->setObjectName(QStringLiteral("CheckBox_Excel"));
    criterios()->addRow(QString(), CheckBox_Excel);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    criterios()->addRow(QString(), ProgressBar);

    // The first two data sets get their SQL in Imprimir, since it depends on the criteria. The
    // next two carry a fixed query and change only its parameters at each lookup.
    ClientDataSet_Temp = registers::novoDataSet(this, "ClientDataSet_Temp", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_PreFatura = registers::novoDataSet(this, "ClientDataSet_PreFatura", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_PortadorImp = registers::novoDataSet(this, "ClientDataSet_PortadorImp", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                       QLatin1String(c::DescricaoDoPortador));
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                 QLatin1String(c::TelefoneDoCliente));

    // The company list is filled first because the branch and portador lists read its selection
    // while they fill.
    for (ListaRecarregada *l : {ComboBox_Empresa, ComboBox_Filial, ComboBox_Portador, ComboBox_Serie}) {
        l->setMinimumWidth(260);
        l->reload();
    }
    const shell::TConfig &cfg = shell::Config();
    // Some installations open with other defaults: the second branch, as entry 0 is "all" and
    // index 2 needs at least three entries, a due-date end 365 days ahead, and page breaks by
    // portador. This comes after the reload, as before it there would be no branch to select.
    if (instalacao::receberPorPortadorUmAnoAFrente(cfg)) {
        if (ComboBox_Filial->count() > 2)
            ComboBox_Filial->setCurrentIndex(2);
        DateTimePicker_VencimentoFim->data->setDate(QDate::currentDate().addDays(365));
        ComboBox_Quebra->setCurrentText(QStringLiteral("PORTADOR"));
    }
    try {
        // The report counts late days up to this date, so the server's day is preferred to the
        // workstation's clock. The local date steps in when the call fails or returns no valid
        // date.
        dataDoServidor = m_faturamento->appServer().call(QStringLiteral("DataDeHoje")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    if (!dataDoServidor.isValid())
        dataDoServidor = QDate::currentDate();

    // Connected last, so that none of the defaults set above clears the dates or rewrites the
    // situation.
    connect(ComboBox_Filtro, &QComboBox::currentIndexChanged, this, &TForm_Duplicatas::filtra);
    Cliente->foco = ComboBox_Empresa;
}

// Makes one period active at a time. All six pickers are first cleared and disabled, then the
// chosen pair is enabled and checked, so a date left from the previous filter can't go on
// narrowing the query.
void TForm_Duplicatas::filtra(int item)
{
    const QList<DataMarcada *> todas{DateTimePicker_EmissaoIni,    DateTimePicker_EmissaoFim,    DateTimePicker_VencimentoIni,
                                     DateTimePicker_VencimentoFim, DateTimePicker_LiquidacaoIni, DateTimePicker_LiquidacaoFim};
    for (DataMarcada *d : todas) {
        d->marca(false);
        d->setEnabled(false);
    }
    // An index outside the three filters, such as -1 for no selection, leaves all six pickers off
    // and the situation as it was.
    if (item < 0 || item > 2)
        return;
    // The list holds start and end side by side: item 1 takes places 2 and 3, the due dates, and
    // item 2 takes 4 and 5, the settlement dates.
    for (DataMarcada *d : {todas[2 * item], todas[2 * item + 1]}) {
        d->setEnabled(true);
        d->marca(true);
    }
    // Only settled entries have a settlement period to look at, hence "BAIXADA" there. The list is
    // editable, so this changes its text and not its current index.
    ComboBox_Situacao->setCurrentText(item == 2 ? QStringLiteral("BAIXADA") : QStringLiteral("ATIVA"));
}

// Takes a snapshot of the controls, so that both queries and the page heading work from the same
// values. An empty code or an invalid date means no restriction.
CriteriosDoReceber TForm_Duplicatas::criterios_() const
{
    CriteriosDoReceber cr;
    cr.empresa = ComboBox_Empresa->currentIndex() > 0 ? ComboBox_Empresa->currentText().left(2) : QString();
    cr.filial = ComboBox_Filial->currentIndex() > 0 ? ComboBox_Filial->currentText().left(2) : QString();
    // Three characters hold the longest code expected from the label: "341 - NOME" gives "341",
    // and "12 - NOME" gives "12 ", which the trim reduces to "12".
    cr.portador = ComboBox_Portador->currentIndex() > 0 ? ComboBox_Portador->currentText().left(3).trimmed() : QString();
    cr.serie = ComboBox_Serie->currentIndex() > 0 ? ComboBox_Serie->currentText().trimmed() : QString();
    // The whole label is kept beside the code because the page heading prints it.
    cr.itemDaFilial = ComboBox_Filial->currentText();
    cr.itemDoPortador = ComboBox_Portador->currentText();
    cr.emissao = {DateTimePicker_EmissaoIni->valor(), DateTimePicker_EmissaoFim->valor()};
    cr.vencimento = {DateTimePicker_VencimentoIni->valor(), DateTimePicker_VencimentoFim->valor()};
    cr.liquidacao = {DateTimePicker_LiquidacaoIni->valor(), DateTimePicker_LiquidacaoFim->valor()};
    cr.situacao = ComboBox_Situacao->currentText().trimmed();
    cr.quebra = ComboBox_Quebra->currentText();
    cr.todosOsClientes = CheckBox_Cliente->isChecked();
    cr.baseDoCnpj = CheckBox_Base->isChecked();
    cr.cnpj = MaskEdit_CnpjRem->text().trimmed();
    cr.razaoDoCliente = Edit_DescricaoCCusto->text();
    cr.telefoneNoLugarDaLiquidacao = instalacao::telefoneNoRelatorioDeReceber(shell::Config());
    return cr;
}

void TForm_Duplicatas::Imprimir()
{
    const CriteriosDoReceber cr = criterios_();
    const Selecao s = selecaoDoReceber(cr);
    if (!abre(ClientDataSet_Temp, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Faturas na Base de Dados...")))
        return;
    const Selecao p = selecaoDasPreFaturas(cr);
    if (!abre(ClientDataSet_PreFatura, p.sql, p.params, QStringLiteral("Aguarde! Pesquisando Faturas na Base de Dados...")))
        return;
    // Only the invoices decide whether there is a report; pre-invoices without any invoice do not
    // produce one.
    if (ClientDataSet_Temp->isEmpty()) {
        semResultado(QString::fromUtf8("Não há Movimento para os Dados Informados..."));
        return;
    }
    FontesDoReceber fontes;
    fontes.descricaoDoPortador = [this](const QString &codigo) {
        // Closed before the parameter changes, so that the open fetches the record of this code.
        // No record gives an empty text and the report goes on without a description.
        ClientDataSet_PortadorImp->close();
        ClientDataSet_PortadorImp->setParam(QStringLiteral("CodigoDaConta"), codigo);
        ClientDataSet_PortadorImp->open();
        return ClientDataSet_PortadorImp->isEmpty() ? QString() : ClientDataSet_PortadorImp->fieldByName(QStringLiteral("Descricao"))->asString();
    };
    fontes.telefoneDoCliente = [this](const QString &cnpj) {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setParam(QStringLiteral("Cnpj"), cnpj);
        ClientDataSet_Geral->setParam(QStringLiteral("TipoDeContato"), QStringLiteral("TELEFONE COMERCIAL"));
        ClientDataSet_Geral->open();
        return ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->fieldByName(QStringLiteral("Contato"))->asString();
    };
    // The steps are counted from the invoice rows because the drawing calls avanca once for each
    // of them.
    fontes.avanca = shell::passosDoProgresso(ProgressBar, ClientDataSet_Temp->recordCount());
    print::PageDocument doc;
    // The drawing calls the two lookups above, which go to the server, so a remote error can arise
    // halfway. The partial document is then dropped and no preview opens.
    try {
        doc = relatorioDoReceber(ClientDataSet_Temp->data(), ClientDataSet_PreFatura->data(), cr, dataDoServidor,
                                 shell::Config().RazaoSocial.trimmed(), fontes);
    } catch (const data::RemoteError &e) {
        ProgressBar->setValue(0);
        ui::showMessage(e.message());
        return;
    }
    ProgressBar->setValue(0);
    print::previewPages(doc);
    if (CheckBox_Excel->isChecked())
        geraPlanilha();
}

bool TForm_Duplicatas::geraPlanilha()
{
    // Works on the rows of the last Imprimir and runs no query. A "no" and an empty data set both
    // end here with false.
    if (!ui::askYesNo(QString::fromUtf8("Deseja gerar uma Planilha Excel deste Relatório?")) || ClientDataSet_Temp->isEmpty())
        return false;
    const QString arquivo = arquivoDaPlanilhaDoReceber();
    try {
        // The file has the same name on each run, so a copy still open in a spreadsheet program
        // can block the write; the message shown on failure speaks of that case.
        office::writeXlsx(arquivo, {planilhaDoReceber(ClientDataSet_Temp->data())});
    } catch (const office::SpreadsheetError &) {
        ui::showMessage(shell::mensagemDaPlanilhaAberta(arquivo));
        return false;
    }
    office::openWithDesktop(arquivo);   // no program to open it with is no failure of the file
    return true;
}

} // namespace cv::billing::relatorios
