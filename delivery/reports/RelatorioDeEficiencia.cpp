/*
 * Builds the delivery efficiency reports, by client or by branch, for the normal and the
 * changed-issue-date variants, which share this one screen. Imprimir fills one filter and may use
 * it twice, first for the bill listing of a detailed run and then for the summary that every run
 * needs. A client summary goes to a page preview; the other combinations go to a text job.
 * ClientDataSet_Cliente lives as long as the screen, because escolheCliente loads it and Imprimir
 * later takes the CNPJ and address from it. The series list must have at least one tick before
 * anything is queried.
 */
#include "delivery/reports/RelatorioDeEficiencia.h"

#include "invoices/Consultas.h"

#include "delivery/occurrences/BarraDasTelas.h"
#include "delivery/reports/ConsultasDeEficiencia.h"
#include "delivery/reports/ImpressaoDeEficiencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

namespace ef = eficiencia;

namespace {


QComboBox *lista(QWidget *pai, const char *nome, const QStringList &itens = {})
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    return c;
}



// Gives an empty text for a closed dataset, one without rows, or an unknown field. Imprimir can
// therefore build its header even when no client has been chosen.
QString campo(const data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.active() && !ds.isEmpty() ? ds.findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString() : QString();
}

// The item of a branch code, or -1.
int itemDaFilial(const QComboBox *c, const QString &filial)
{
    // Entries have the form "code name", so two characters are enough to compare. The "TODAS"
    // entry is compared as "TO".
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).left(2) == filial)
            return i;
    return -1;
}

// Translates the chosen entry for the filter: "TODAS" becomes an empty code, and "03 NAME" becomes
// "03".
QString codigoDaFilial(const QComboBox *c)
{
    return c->currentText() == QLatin1String("TODAS") ? QString() : c->currentText().left(2);
}

} // namespace

// Builds the form, connects it and then loads the branches and series, so creating the screen
// already queries the server.
TForm_RelatorioDeEficienciaDeEntrega::TForm_RelatorioDeEficienciaDeEntrega(ef::Variante variante,
                                                                           remote::ConnectionBroker *licenca,
                                                                           remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_variante(variante), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    const bool alterada = variante == ef::Variante::EmissaoAlterada;
    setObjectName(alterada ? QStringLiteral("Form_RelatorioDeEficienciaDeEntregaManipulada")
                           : QStringLiteral("Form_RelatorioDeEficienciaDeEntrega"));
    setWindowTitle(alterada ? QString::fromUtf8("Relatório de Eficiência de Entregas - Manipulada") : QString::fromUtf8("Relatório de Eficiência de Entregas"));
    // The screen deletes itself when closed, so it must be created with new, as the factories at
    // the end do, and pointers to it must not be kept after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Cliente = new data::ClientDataSet(this);
    ClientDataSet_Cliente->setObjectName(QStringLiteral("ClientDataSet_Cliente"));
    ClientDataSet_Cliente->setRemoteServer(m_operacional);
    ClientDataSet_Cliente->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_Imprimir = botaoDaTela(this, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    BitBtn_Configurar = botaoDaTela(this, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Preview = botaoDaTela(this, "BitBtn_Preview", QStringLiteral("Preview"));
    BitBtn_Ajuda = botaoDaTela(this, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botaoDaTela(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_Configurar, BitBtn_Preview, BitBtn_Ajuda, BitBtn_Fechar})
        barra->addWidget(b);
    barra->addStretch(1);
    raiz->addLayout(barra);

    auto *grade = new QGridLayout;
    // Both the panel switching and Imprimir test for the text "CLIENTE"; any other entry is
    // treated as a report by branch.
    ComboBox_TipoRelatorio = lista(this, "ComboBox_TipoRelatorio", {QStringLiteral("CLIENTE"), QStringLiteral("FILIAL")});
    grade->addWidget(new QLabel(QString::fromUtf8("Tipo de Relatório"), this), 0, 0);
    grade->addWidget(ComboBox_TipoRelatorio, 0, 1);

    Panel_Cliente = new QWidget(this);
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *cliente = new QGridLayout(Panel_Cliente);
    cliente->setContentsMargins(0, 0, 0, 0);
    SpeedButton_Cliente = new QToolButton(Panel_Cliente);
    SpeedButton_Cliente->setObjectName(QStringLiteral("SpeedButton_Cliente"));
    SpeedButton_Cliente->setText(QStringLiteral("..."));
    SpeedButton_Cliente->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    DBEdit_Cnpj = new QLineEdit(Panel_Cliente);
    DBEdit_Cnpj->setObjectName(QStringLiteral("DBEdit_Cnpj"));
    DBEdit_Cnpj->setReadOnly(true);
    DBEdit_Cnpj->setMinimumWidth(160);
    DBEdit_RazaoSocial = new QLineEdit(Panel_Cliente);
    DBEdit_RazaoSocial->setObjectName(QStringLiteral("DBEdit_RazaoSocial"));
    DBEdit_RazaoSocial->setReadOnly(true);
    DBEdit_RazaoSocial->setMinimumWidth(320);
    // These texts are passed to ef::papelDoMovimento, both when a client's series are loaded and
    // when the report runs, so they act as keys.
    ComboBox_Tipo = lista(Panel_Cliente, "ComboBox_Tipo",
                          {QStringLiteral("REMETENTE"), QStringLiteral("DESTINATARIO"), QStringLiteral("RESPONSAVEL PELO FRETE")});
    cliente->addWidget(new QLabel(QStringLiteral("Cliente"), Panel_Cliente), 0, 0);
    cliente->addWidget(SpeedButton_Cliente, 0, 1);
    cliente->addWidget(DBEdit_Cnpj, 0, 2);
    cliente->addWidget(DBEdit_RazaoSocial, 0, 3);
    cliente->addWidget(new QLabel(QStringLiteral("Movimento"), Panel_Cliente), 1, 0);
    cliente->addWidget(ComboBox_Tipo, 1, 2);
    grade->addWidget(Panel_Cliente, 1, 0, 1, 4);

    Panel_Filial = new QWidget(this);
    Panel_Filial->setObjectName(QStringLiteral("Panel_Filial"));
    auto *filial = new QGridLayout(Panel_Filial);
    filial->setContentsMargins(0, 0, 0, 0);
    ComboBox_FilialTipo = lista(Panel_Filial, "ComboBox_FilialTipo", {QStringLiteral("MINHA FILIAL"), QStringLiteral("OUTRAS FILIAIS")});
    ComboBox_FilialOrigem = lista(Panel_Filial, "ComboBox_FilialOrigem", {QStringLiteral("TODAS")});
    ComboBox_FilialDestino = lista(Panel_Filial, "ComboBox_FilialDestino", {QStringLiteral("TODAS")});
    filial->addWidget(new QLabel(QStringLiteral("Tipo de Consulta"), Panel_Filial), 0, 0);
    filial->addWidget(ComboBox_FilialTipo, 0, 1);
    filial->addWidget(new QLabel(QStringLiteral("Filial Origem"), Panel_Filial), 1, 0);
    filial->addWidget(ComboBox_FilialOrigem, 1, 1);
    filial->addWidget(new QLabel(QStringLiteral("Filial Destino"), Panel_Filial), 2, 0);
    filial->addWidget(ComboBox_FilialDestino, 2, 1);
    grade->addWidget(Panel_Filial, 2, 0, 1, 4);
    // Matches the first report type, "CLIENTE", which is already selected. The signal that swaps
    // the panels is connected later and does not fire for this starting state.
    Panel_Filial->hide();

    DateEdit_Inicial = campoDeData(this, "DateEdit_Inicial");
    DateEdit_Final = campoDeData(this, "DateEdit_Final");
    grade->addWidget(new QLabel(QString::fromUtf8("Período"), this), 3, 0);
    grade->addWidget(DateEdit_Inicial, 3, 1);
    grade->addWidget(DateEdit_Final, 3, 2);
    CheckBox_Sintetico = new QCheckBox(QStringLiteral("Sintetico"), this);
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    CheckBox_Sintetico->setChecked(true);
    Button_Serie = botaoDaTela(this, "Button_Serie", QStringLiteral("Serie"));
    grade->addWidget(CheckBox_Sintetico, 4, 1);
    grade->addWidget(Button_Serie, 4, 2);
    raiz->addLayout(grade);
    CheckListBox_Serie = new QListWidget(this);
    CheckListBox_Serie->setObjectName(QStringLiteral("CheckListBox_Serie"));
    CheckListBox_Serie->setMaximumHeight(110);
    CheckListBox_Serie->hide();
    raiz->addWidget(CheckListBox_Serie);
    raiz->addStretch(1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    raiz->addWidget(ProgressBar);
    resize(780, 360);

    connect(ComboBox_TipoRelatorio, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        Panel_Cliente->setVisible(t == QLatin1String("CLIENTE"));
        Panel_Filial->setVisible(t != QLatin1String("CLIENTE"));
    });
    connect(ComboBox_FilialTipo, &QComboBox::currentTextChanged, this, &TForm_RelatorioDeEficienciaDeEntrega::mudaTipoDeConsulta);
    // The search returns a CNPJ, and escolheCliente does the rest; an empty answer changes nothing
    // there.
    connect(SpeedButton_Cliente, &QToolButton::clicked, this, [this] {
        escolheCliente(shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")));
    });
    // The button only shows or hides the list. Ticks survive hiding, and seriesMarcadas reads them
    // whether or not the list is visible.
    connect(Button_Serie, &QPushButton::clicked, this, [this] {
        CheckListBox_Serie->setVisible(!CheckListBox_Serie->isVisible());
        CheckListBox_Serie->raise();
    });
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_RelatorioDeEficienciaDeEntrega::Imprimir);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);

    data::ClientDataSet ds;
    ds.setRemoteServer(m_operacional);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // If the branches cannot be read, both boxes keep just "TODAS" and the screen still opens.
    if (shell::AbreConsulta(ds, QString::fromUtf8(ef::consultas::FiliaisDoRelatorio), {}))
        for (ds.first(); !ds.eof(); ds.next()) {
            // The code must come first and take two characters, since itemDaFilial and
            // codigoDaFilial cut the entry there.
            const QString item = ds.field(0)->asString().trimmed() + u' ' + ds.field(1)->asString().trimmed();
            ComboBox_FilialOrigem->addItem(item);
            ComboBox_FilialDestino->addItem(item);
        }
    // The same dataset is closed and used again for the series statement.
    ds.close();
    // The loop reads column 3, so a result with fewer than four columns is passed over.
    if (shell::AbreConsulta(ds, QString::fromUtf8(ef::consultas::SeriesDeConhecimento), {}) && ds.fieldCount() >= 4)
        for (ds.first(); !ds.eof(); ds.next()) {
            // The first eight characters serve as the series key, which seriesMarcadas cuts out
            // again with left(8). The two numbers must change together.
            auto *item = new QListWidgetItem(shell::EspacosADireita(ds.field(1)->asString().trimmed(), 8) + ds.field(3)->asString(),
                                             CheckListBox_Serie);
            // A list item shows a check box only once it has a check state, so both the flag and
            // the state are set.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }

    const QString login = shell::Config().Login.trimmed();
    // The comparison is exact and case-sensitive after trimming. The result is kept because
    // mudaTipoDeConsulta needs it on every change.
    m_administrador = login == QLatin1String("ADMINISTRADOR") || login == QLatin1String("MASTER");
    if (!m_administrador) {
        // Other users start with their own branch as the origin, locked. This fits "MINHA FILIAL",
        // the first entry of ComboBox_FilialTipo.
        ComboBox_FilialOrigem->setCurrentIndex(itemDaFilial(ComboBox_FilialOrigem, shell::Config().Filial));
        ComboBox_FilialOrigem->setEnabled(false);
    }
}

// Ties one side of the route to the user's own branch and frees the other. "MINHA FILIAL" locks
// the origin and opens the destination; "OUTRAS FILIAIS" does the reverse.
void TForm_RelatorioDeEficienciaDeEntrega::mudaTipoDeConsulta()
{
    // Administrators may combine any two branches, so for them the type of query locks nothing.
    if (m_administrador)
        return;
    const bool minha = ComboBox_FilialTipo->currentText() == QLatin1String("MINHA FILIAL");
    QComboBox *fixa = minha ? ComboBox_FilialOrigem : ComboBox_FilialDestino;
    QComboBox *livre = minha ? ComboBox_FilialDestino : ComboBox_FilialOrigem;
    fixa->setCurrentIndex(itemDaFilial(fixa, shell::Config().Filial));
    fixa->setEnabled(false);
    // Only the enabled state changes here; the freed box keeps the entry it was showing until the
    // user picks another.
    livre->setEnabled(true);
}

// Loads a client and replaces the series list with that client's own series. Earlier ticks are
// lost, so the series have to be chosen after the client.
void TForm_RelatorioDeEficienciaDeEntrega::escolheCliente(const QString &cnpj)
{
    // At most twenty characters are kept before trimming. An empty result leaves the present
    // client and series as they are.
    const QString c = cnpj.left(20).trimmed();
    if (c.isEmpty())
        return;
    // Uses the member dataset so that the row stays open for Imprimir; the two read-only fields
    // merely display it.
    shell::AbreConsulta(*ClientDataSet_Cliente, QString::fromUtf8(invoices::consulta::ParteDoRelatorio), {{QStringLiteral("Cnpj"), c}});
    DBEdit_Cnpj->setText(campo(*ClientDataSet_Cliente, "Cnpj").trimmed());
    DBEdit_RazaoSocial->setText(campo(*ClientDataSet_Cliente, "RazaoSocial").trimmed());
    CheckListBox_Serie->clear();
    // The role is read from ComboBox_Tipo at this moment, so the list reflects the movement type
    // that was set when the client was picked.
    const ef::Selecao s = ef::seriesDoCliente(ef::papelDoMovimento(ComboBox_Tipo->currentText()), c);
    data::ClientDataSet series;
    // This query goes to m_licenca, unlike the series list loaded in the constructor, which comes
    // from m_operacional.
    series.setRemoteServer(m_licenca);
    series.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (shell::AbreConsulta(series, s.sql, s.params))
        for (series.first(); !series.eof(); series.next()) {
            auto *item = new QListWidgetItem(series.field(0)->asString(), CheckListBox_Serie);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
}

// Returns the keys of the ticked series. A text shorter than eight characters is returned whole.
QStringList TForm_RelatorioDeEficienciaDeEntrega::seriesMarcadas() const
{
    QStringList series;
    for (int i = 0; i < CheckListBox_Serie->count(); ++i)
        if (CheckListBox_Serie->item(i)->checkState() == Qt::Checked)
            series.append(CheckListBox_Serie->item(i)->text().left(8));
    return series;
}

// Runs in a fixed order: checks, optional listing, summary, server time, region names, output.
// Printing starts only after all the data is in hand, so a failed main query, an empty result or a
// remote error leaves no half-printed report.
void TForm_RelatorioDeEficienciaDeEntrega::Imprimir()
{
    ef::Filtro f;
    f.series = seriesMarcadas();
    if (f.series.isEmpty()) {
        ui::showMessage(QStringLiteral("Favor escolher pelo menos uma serie!"));
        return;
    }
    const bool sintetico = CheckBox_Sintetico->isChecked();
    f.variante = m_variante;
    f.porCliente = ComboBox_TipoRelatorio->currentText() == QLatin1String("CLIENTE");
    f.papel = ef::papelDoMovimento(ComboBox_Tipo->currentText());
    // Taken from the loaded client row and not from the edit field; it is empty while no client
    // has been chosen.
    f.cnpj = campo(*ClientDataSet_Cliente, "Cnpj").trimmed();
    f.inicio = DateEdit_Inicial->date();
    f.fim = DateEdit_Final->date();
    // In a report by client the branch codes are left untouched, so entries in the hidden branch
    // panel have no effect on it.
    if (!f.porCliente) {
        f.filialOrigem = codigoDaFilial(ComboBox_FilialOrigem);
        f.filialDestino = codigoDaFilial(ComboBox_FilialDestino);
    }
    // Each dataset made here is owned by a unique_ptr and is released on every early return.
    auto dataSet = [](remote::ConnectionBroker *b) {
        auto ds = std::make_unique<data::ClientDataSet>();
        ds->setRemoteServer(b);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    const QString semMovimento = QString::fromUtf8("Movimento não encontrado para este período");

    // the bill listing of the detail runs, each bill with its invoices
    const bool comListagem = !sintetico;
    QList<ef::ConhecimentoListado> bills;
    if (comListagem) {
        // Only execucao distinguishes this selection from the later one; the rest of the filter is
        // shared, so listing and summary cover the same choices.
        f.execucao = ef::Execucao::Listagem;
        const ef::Selecao s = ef::selecaoDeEficiencia(f);
        auto listagem = dataSet(m_operacional);
        if (!shell::AbreConsulta(*listagem, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando o Movimento")))
            return;
        if (listagem->isEmpty()) {
            ui::showMessage(semMovimento);
            return;
        }
        // A reference into listagem, which must therefore stay open and unchanged while the rows
        // are read below.
        const data::DataPacket &p = listagem->data();
        // The loop below pairs bills[i] with p.rows[i], so the conversion has to keep one bill per
        // row in the same order.
        bills = ef::conhecimentosDaListagem(p, m_variante);
        ProgressBar->setValue(0);
        ProgressBar->setMaximum(int(bills.size()));
        const int iFilial = p.indexOf(QStringLiteral("FilialLancamento")), iControle = p.indexOf(QStringLiteral("Controle"));
        auto notas = dataSet(m_operacional);
        for (qsizetype i = 0; i < bills.size(); ++i) {
            // One query per bill, keyed by its branch and control number. If it fails, that bill
            // is listed without invoices and the run goes on.
            if (shell::AbreConsulta(*notas, QString::fromUtf8(ef::consultas::NotasDoConhecimento),
                                    {{QStringLiteral("P0"), p.rows[i].value(iFilial)}, {QStringLiteral("P1"), p.rows[i].value(iControle)}}))
                for (notas->first(); !notas->eof(); notas->next())
                    bills[i].notas.append(notas->field(0)->asString().trimmed());
            notas->close();
        }
    }

    // The summary is queried for detailed runs as well, since it is printed after the listing.
    f.execucao = ef::Execucao::Resumo;
    const ef::Selecao s = ef::selecaoDeEficiencia(f);
    auto resumo = dataSet(m_operacional);
    if (!shell::AbreConsulta(*resumo, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando o Movimento")))
        return;
    if (resumo->isEmpty()) {
        ui::showMessage(semMovimento);
        return;
    }
    QDateTime hoje, agora;
    try {
        // The day is taken at midnight, so the time of the run plays no part in the figures worked
        // out from it. The exact time is fetched separately and is used only in the header.
        hoje = QDateTime(m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate(), QTime(0, 0));
        agora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    ProgressBar->setValue(0);
    ProgressBar->setMaximum(resumo->recordCount());
    // The raw rows are reduced to totals per day and a set of counters; both output forms below
    // start from these same figures.
    const ef::Resumo r = ef::resume(ef::linhasDoResumo(resumo->data(), m_variante), hoje, m_variante);
    QList<ef::LinhaDeColunas> dias = ef::colunasDeDias(r.dias);
    // Remembers region names already looked up. Three lines with the same client region and region
    // code cost one query, not three.
    QHash<QString, QString> regioes;
    auto regiao = dataSet(m_operacional);
    // Iterates by reference because the name found is stored in the line itself.
    for (ef::LinhaDeColunas &d : dias) {
        // The separator keeps the two parts apart: "1" with "23" gives "1|23", while "12" with "3"
        // gives "12|3".
        const QString chave = d.regiaoCliente.trimmed() + u'|' + d.codigoDaRegiao;
        if (!regioes.contains(chave)) {
            QString nome;
            if (shell::AbreConsulta(*regiao, QString::fromUtf8(ef::consultas::NomeDaRegiao),
                                    {{QStringLiteral("P0"), d.codigoDaRegiao}, {QStringLiteral("P1"), d.regiaoCliente.trimmed()}})
                && !regiao->isEmpty())
                nome = regiao->field(0)->asString().left(22);
            regiao->close();
            // A name that was not found is stored as empty too, so the same missing region is not
            // asked for again.
            regioes.insert(chave, nome);
        }
        d.nomeDaRegiao = regioes.value(chave);
    }

    const data::ClientDataSet &c = *ClientDataSet_Cliente;
    // With no client chosen the client fields are empty texts, so a report by branch can use the
    // same header.
    const ef::CabecalhoDoRelatorio cabecalho{
        text::dateTimeToStr(agora), f.inicio, f.fim,
        ef::linhasDoCliente(campo(c, "RazaoSocial"), campo(c, "TipoDeEndereco"), campo(c, "Endereco"), campo(c, "Numero"),
                            campo(c, "Cidade"), campo(c, "Uf"), campo(c, "Cnpj"))};
    // Only a client report in summary form takes this path. A branch summary and both detailed
    // forms continue to the text job.
    if (f.porCliente && sintetico) {
        print::previewPages(ef::paginaDoResumo(cabecalho, ef::linhasDoResumoEmPagina(dias, r.contadores)));
        ProgressBar->setValue(0);
        return;
    }
    // The job is opened before its set-up. If the set-up is declined it is abandoned rather than
    // closed, and the method returns with nothing laid out.
    print::TextJob job(ef::configuracaoDoRelatorio());
    job.open();
    if (!job.setup()) {
        job.abandon();
        ProgressBar->setValue(0);
        return;
    }
    if (comListagem) {
        ef::imprimeListagem(job, {m_variante, !f.porCliente, f.papel}, cabecalho, bills);
        ProgressBar->setValue(ProgressBar->maximum());
    }
    // The last argument is true when no listing came before, that is, when the summary stands
    // alone in the job.
    ef::imprimeResumo(job, cabecalho, dias, r.contadores, !comListagem);
    job.close();
    ProgressBar->setValue(0);
}

void TForm_RelatorioDeEficienciaDeEntrega::keyPressEvent(QKeyEvent *e)
{
    // Keys that teclaDoRelatorio does not take go on to QWidget, which keeps the default handling.
    if (!teclaDoRelatorio(this, e, BitBtn_Ajuda))
        QWidget::keyPressEvent(e);
}

// Fixes the variant to EmissaoAlterada and adds no behaviour; the base class picks titles and
// selections from that value.
TForm_RelatorioDeEficienciaDeEntregaManipulada::TForm_RelatorioDeEficienciaDeEntregaManipulada(remote::ConnectionBroker *licenca,
                                                                                               remote::ConnectionBroker *operacional,
                                                                                               QWidget *parent)
    : TForm_RelatorioDeEficienciaDeEntrega(ef::Variante::EmissaoAlterada, licenca, operacional, parent)
{
}

void registraTelasDoRelatorioDeEficiencia()
{
    // Each variant has its own registered name, so the two can be opened separately although they
    // share one implementation.
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeEficienciaDeEntrega"),
                       [] { return new TForm_RelatorioDeEficienciaDeEntrega; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeEficienciaDeEntregaManipulada"),
                       [] { return new TForm_RelatorioDeEficienciaDeEntregaManipulada; });
}

} // namespace cv::delivery
