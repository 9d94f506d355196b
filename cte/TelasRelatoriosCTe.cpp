/*
 * Builds two report windows for CT-e and runs their printing. Both constructors lay out the
 * controls by hand and fill the combos from the operational broker through preencheRc, so the
 * queries run before the window is shown. Printing then goes one way: the controls become a
 * selection (SQL and parameters) built elsewhere, shell::AbreConsulta runs it, and the rows with a
 * header go to a text job or to a page layout. A failed or empty query ends Imprimir before
 * anything is printed. registraTelasRelatoriosCTe makes both windows available by name.
 */
#include "cte/TelasRelatoriosCTe.h"
#include "platform/ui/DateEdit.h"

#include "cte/RelatoriosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

// Both ends of a period start on the workstation's date. The field is made without a parent; the
// layout it is added to gives it one.
QDateEdit *dataDeHojeRc(const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// Made without a parent like the date fields, so a button has to be put in a layout to be owned by
// the window.
QPushButton *botaoRc(const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Fills `combo` with the rows of `sql`, each shown as its first column + separator + the trimmed second.
void preencheRc(remote::ConnectionBroker *broker, QComboBox *combo, const QString &sql, const data::Params &params,
                const QString &separador)
{
    // The dataset is local to the call, so filling several combos never shares a cursor between
    // them. When the query fails the combo stays as it was and the window still opens.
    data::ClientDataSet ds;
    ds.setRemoteServer(broker);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!shell::AbreConsulta(ds, sql, params))
        return;
    // With "-" as separator, a row "01" and "SP " is shown as "01-SP". Both Imprimir methods cut
    // the branch code back out of this text with left(2), so the code must stay the first column
    // of the branch queries.
    for (ds.first(); !ds.eof(); ds.next())
        combo->addItem(ds.field(0)->asString().trimmed() + separador + ds.field(1)->asString().trimmed());
    ds.close();
    // A query without rows leaves the combo with no current item, and its currentText is then
    // empty.
    if (combo->count())
        combo->setCurrentIndex(0);
}

// Called once from each constructor. Escape and Ctrl+K do not come through here: the keyPressEvent
// overrides pass them to teclaDaTelaRc.
void teclasRc(QWidget *tela)
{
    shell::TeclaDeAjuda(tela);
}

// Escape closes, Ctrl+K saves a screen capture; true when the key was one of them.
bool teclaDaTelaRc(QWidget *tela, QKeyEvent *e)
{
    // Escape counts whatever modifiers are held, while Ctrl+K below needs exactly Control:
    // Ctrl+Shift+K is left to the default handling.
    if (e->key() == Qt::Key_Escape) {
        tela->close();
        return true;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        // An exception must not leave a Qt event handler, so a failed capture is shown as a
        // message and the key still counts as handled.
        try {
            shell::CapturaTela(tela);
        } catch (const std::exception &x) {
            ui::showMessage(QString::fromUtf8(x.what()));
        }
        return true;
    }
    return false;
}

} // namespace

// ---- management report ----

TForm_RelatorioDeCTe::TForm_RelatorioDeCTe(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent),
      m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_RelatorioDeCTe"));
    setWindowTitle(QStringLiteral("Relatório Gerencial de CT-e"));
    // The window deletes itself when closed, so it has to be created with new, as the registered
    // factories do, and its pointer is not to be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = botaoRc(QStringLiteral("Imprimir"), "ToolButton_Imprimir");
    ToolButton_Configuracao = botaoRc(QStringLiteral("Configuração"), "ToolButton_Configuracao");
    auto *ajuda = botaoRc(QStringLiteral("Ajuda"), "ToolButton_Ajuda");
    ToolButton_Fechar = botaoRc(QStringLiteral("&Fechar"), "ToolButton_Fechar");
    for (QPushButton *b : {ToolButton_Imprimir, ToolButton_Configuracao, ajuda, ToolButton_Fechar})
        barra->addWidget(b);
    barra->addStretch(1);
    v->addLayout(barra);
    auto *f = new QFormLayout;
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    f->addRow(QStringLiteral("Filial Emissora"), ComboBox_Filial);
    auto *periodo = new QHBoxLayout;
    DateTimePicker_Inicio = dataDeHojeRc("DateTimePicker_Inicio");
    DateTimePicker_Fim = dataDeHojeRc("DateTimePicker_Fim");
    periodo->addWidget(DateTimePicker_Inicio);
    periodo->addWidget(new QLabel(QStringLiteral("Até")));
    periodo->addWidget(DateTimePicker_Fim);
    periodo->addStretch(1);
    f->addRow(QStringLiteral("Perído de"), periodo);
    ComboBox_Filtro = new QComboBox;
    ComboBox_Filtro->setObjectName(QStringLiteral("ComboBox_Filtro"));
    // Imprimir passes the index of the chosen entry, not its text, to selecaoGerencialCTe, so the
    // order of this list is part of the selection's contract. The text itself goes to the report's
    // header.
    ComboBox_Filtro->addItems(filtrosDoGerencialCTe());
    f->addRow(QStringLiteral("Fillto"), ComboBox_Filtro);
    CheckBox_Frete = new QCheckBox(QStringLiteral("Imprimir valor de Frete"));
    CheckBox_Frete->setObjectName(QStringLiteral("CheckBox_Frete"));
    CheckBox_Frete->setChecked(true);
    f->addRow(CheckBox_Frete);
    v->addLayout(f);
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    v->addWidget(ProgressBar);
    v->addStretch(1);
    resize(640, 260);

    // Branch "FR" is kept out of the list by a bound parameter.
    preencheRc(m_operacional, ComboBox_Filial, QStringLiteral("Select Filial,Sigla from Filial where Filial<>:Filial order by Filial"),
               {data::Param{QStringLiteral("Filial"), QStringLiteral("FR")}}, QStringLiteral("-"));
    teclasRc(this);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    // This job lives for the click alone. Imprimir prepares another one and goes through setup
    // again before printing.
    connect(ToolButton_Configuracao, &QPushButton::clicked, this, [] {
        print::TextJob job;
        preparaTrabalhoGerencialCTe(job);
        job.setup();
    });
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Everything the report needs is fetched first: the rows, the branch's data, then the server's
// time. The job is set up and opened last, so a failure on the way returns false with no job left
// open.
bool TForm_RelatorioDeCTe::Imprimir()
{
    // "01-SP" gives "01". The same code selects the CT-e rows and, further down, the branch's own
    // data for the header.
    const QString filial = ComboBox_Filial->currentText().left(2);
    const SelecaoDeRelatorioCTe s =
        selecaoGerencialCTe(filial, DateTimePicker_Inicio->date(), DateTimePicker_Fim->date(), ComboBox_Filtro->currentIndex());
    data::ClientDataSet ds;
    ds.setRemoteServer(m_operacional);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!shell::AbreConsulta(ds, s.sql, s.params))
        return false;
    if (ds.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Registro para ser Impresso com os Dados Informado..."));
        return false;
    }
    // The rows are moved to a list because the same dataset is opened again for the branch, and
    // because the progress bar needs their number before printing starts.
    QList<LinhaGerencialCTe> linhas;
    // Both lambdas hold the dataset by reference and read the current row of whichever query is
    // open. That is why texto serves the CT-e rows here and the branch's data later.
    auto texto = [&ds](const char *campo) { return ds.fieldByName(QLatin1String(campo))->asString(); };
    auto numero = [&ds](const char *campo) { return ds.fieldByName(QLatin1String(campo))->asFloat(); };
    // The values go in by position, so this order must follow the one LinhaGerencialCTe expects:
    // eight texts, then weight, invoice value and freight as numbers.
    for (ds.first(); !ds.eof(); ds.next())
        linhas.append({texto("SituacaoDoCalculoDoFrete"), texto("NumeroDoLote"), texto("Controle"), texto("Conhecimento"),
                       texto("CodigoDoErroCte"), texto("DescricaoDoErro"), texto("Remetente"), texto("Destinatario"), numero("Peso"),
                       numero("ValorDaNota"), numero("FreteTotal")});
    ds.close();

    CabecalhoGerencialCTe cab;
    const SelecaoDeRelatorioCTe sf = selecaoDaFilialDoGerencial(filial);
    if (!shell::AbreConsulta(ds, sf.sql, sf.params))
        return false;
    // A branch that is not found does not stop the report; its header fields simply stay at their
    // defaults.
    if (!ds.isEmpty()) {
        cab.RazaoSocial = texto("RazaoSocial");
        cab.TipoDeEndereco = texto("TipoDeEndereco");
        cab.Endereco = texto("Endereco");
        cab.Numero = texto("Numero");
        cab.Bairro = texto("Bairro");
        cab.Cidade = texto("Cidade");
        cab.Uf = texto("Uf");
        cab.Cep = texto("Cep");
        cab.Cnpj = texto("Cnpj");
        cab.Inscricao = texto("Inscricao");
    }
    ds.close();
    // The printed date and time come from the server behind m_licenca, not from the workstation.
    // The remote call can throw, and without the time the report is given up.
    try {
        cab.dataHora = text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &x) {
        ui::messageBox(QString::fromUtf8(x.what()), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return false;
    }
    cab.de = DateTimePicker_Inicio->date();
    cab.ate = DateTimePicker_Fim->date();
    cab.filtro = ComboBox_Filtro->currentText();
    cab.comFrete = CheckBox_Frete->isChecked();

    print::TextJob job;
    preparaTrabalhoGerencialCTe(job);
    // A refused setup returns before open, so an opened job always reaches the close below.
    if (!job.setup())
        return false;
    job.open();
    // The empty result was turned away above, so the maximum is at least 1; with 0 Qt would show a
    // busy indicator instead of progress.
    ProgressBar->setMaximum(int(linhas.size()));
    ProgressBar->setValue(0);
    // The callback moves the bar one step each time the printing calls it, starting from the 0 set
    // just above.
    imprimeGerencialCTe(job, cab, linhas, [this] { ProgressBar->setValue(ProgressBar->value() + 1); });
    return job.close();
}

// ---- issued CT-e ----

TForm_CTeEmitidoNovo::TForm_CTeEmitidoNovo(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional)
{
    setObjectName(QStringLiteral("Form_CTeEmitidoNovo"));
    setWindowTitle(QStringLiteral("CT-e Emitido (Novo)"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = botaoRc(QStringLiteral("Imprimir"), "ToolButton_Imprimir");
    auto *ajuda = botaoRc(QStringLiteral("Ajuda"), "ToolButton_Ajuda");
    ToolButton_Fechar = botaoRc(QStringLiteral("&Fechar"), "ToolButton_Fechar");
    for (QPushButton *b : {ToolButton_Imprimir, ajuda, ToolButton_Fechar})
        barra->addWidget(b);
    barra->addStretch(1);
    v->addLayout(barra);
    auto *f = new QFormLayout;
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    f->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    auto *periodo = new QHBoxLayout;
    DateTimePicker_Inicio = dataDeHojeRc("DateTimePicker_Inicio");
    DateTimePicker_Fim = dataDeHojeRc("DateTimePicker_Fim");
    periodo->addWidget(DateTimePicker_Inicio);
    periodo->addWidget(DateTimePicker_Fim);
    periodo->addStretch(1);
    f->addRow(QStringLiteral("Período"), periodo);
    CheckListBox_Serie = new QListWidget;
    CheckListBox_Serie->setObjectName(QStringLiteral("CheckListBox_Serie"));
    CheckListBox_Serie->setMaximumHeight(90);
    f->addRow(QStringLiteral("Série"), CheckListBox_Serie);
    ComboBox_Filtro = new QComboBox;
    ComboBox_Filtro->setObjectName(QStringLiteral("ComboBox_Filtro"));
    ComboBox_Filtro->addItem(QStringLiteral("Período"));
    f->addRow(QStringLiteral("Filtro"), ComboBox_Filtro);
    RadioButton_Uf = new QRadioButton(QStringLiteral("UF de Destino"));
    RadioButton_Uf->setObjectName(QStringLiteral("RadioButton_Uf"));
    // Checked before the toggled signal is connected, so no slot runs for it; the matching state
    // of the destination branch combo is therefore set by hand below. Both radio buttons end up as
    // children of the window, which makes them exclusive without a button group.
    RadioButton_Uf->setChecked(true);
    ComboBox_Uf = new QComboBox;
    ComboBox_Uf->setObjectName(QStringLiteral("ComboBox_Uf"));
    f->addRow(RadioButton_Uf, ComboBox_Uf);
    RadioButton_Filial = new QRadioButton(QStringLiteral("Filial de Destino"));
    RadioButton_Filial->setObjectName(QStringLiteral("RadioButton_Filial"));
    ComboBox_FilialDestino = new QComboBox;
    ComboBox_FilialDestino->setObjectName(QStringLiteral("ComboBox_FilialDestino"));
    ComboBox_FilialDestino->setEnabled(false);
    f->addRow(RadioButton_Filial, ComboBox_FilialDestino);
    v->addLayout(f);
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    v->addWidget(ProgressBar);
    resize(560, 380);

    const QString filiais = QStringLiteral("Select Filial, Sigla From FILIAL");
    // The separator here is a space, giving "01 SP"; left(2) still yields "01". Unlike in the
    // management report, no branch is left out.
    preencheRc(m_operacional, ComboBox_Filial, filiais, {}, QStringLiteral(" "));
    preencheRc(m_operacional, ComboBox_FilialDestino, filiais, {}, QStringLiteral(" "));
    preencheRc(m_operacional, ComboBox_Uf, QStringLiteral("Select Uf,Estado from Estado where Uf<>:Uf  order by Uf "),
               {data::Param{QStringLiteral("Uf"), QString()}}, QStringLiteral("-"));
    data::ClientDataSet ds;
    ds.setRemoteServer(m_operacional);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // When this query fails the list stays empty, and Imprimir then refuses to run because no
    // series can be ticked.
    if (shell::AbreConsulta(ds, QStringLiteral("Select Distinct SerieDoConhecimento from Conhecimento "), {})) {
        for (ds.first(); !ds.eof(); ds.next()) {
            auto *item = new QListWidgetItem(ds.field(0)->asString().trimmed(), CheckListBox_Serie);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Setting a check state is what makes Qt draw the box. All series start unticked, so
            // the user has to choose.
            item->setCheckState(Qt::Unchecked);
        }
        ds.close();
    }
    // toggled is emitted both when the button is checked and when it is unchecked, so this one
    // connection covers choosing either radio button.
    connect(RadioButton_Uf, &QRadioButton::toggled, this, [this](bool porUf) {
        ComboBox_Uf->setEnabled(porUf);
        ComboBox_FilialDestino->setEnabled(!porUf);
    });
    teclasRc(this);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

bool TForm_CTeEmitidoNovo::Imprimir(const QString &pdf)
{
    EscolhasCTeEmitido e;
    e.filial = ComboBox_Filial->currentText().left(2);
    e.de = DateTimePicker_Inicio->date();
    e.ate = DateTimePicker_Fim->date();
    for (int i = 0; i < CheckListBox_Serie->count(); ++i)
        if (CheckListBox_Serie->item(i)->checkState() == Qt::Checked)
            e.series << CheckListBox_Serie->item(i)->text();
    // Checked before the query is built, so the selection always receives at least one series.
    if (e.series.isEmpty()) {
        ui::showMessage(QStringLiteral("É necessário escolher pelo menos uma serie"));
        return false;
    }
    e.porUf = RadioButton_Uf->isChecked();
    // The whole shown text is handed over, code, separator and name, for example "01 SP" for a
    // branch. Changing a separator in the constructor changes what selecaoCTeEmitido receives.
    e.destino = (e.porUf ? ComboBox_Uf : ComboBox_FilialDestino)->currentText();
    const SelecaoDeRelatorioCTe s = selecaoCTeEmitido(e);
    data::ClientDataSet ds;
    ds.setRemoteServer(m_operacional);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!shell::AbreConsulta(ds, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Conhecimentos")))
        return false;
    ProgressBar->setMaximum(ds.recordCount());
    if (ds.isEmpty()) {
        ui::showMessage(QStringLiteral("Sem Movimento neste Período"));
        return false;
    }
    // The rows are taken out as a packet before the dataset is closed; the layout is built from
    // the packet.
    const data::DataPacket linhas = ds.data();
    ds.close();
    // The company's data comes from the shell's configuration, not from the chosen branch, which
    // shows up just as the text of its combo.
    const auto &cfg = shell::Config();
    CabecalhoCTeEmitido cab;
    cab.razaoSocial = cfg.RazaoSocial.trimmed();
    // The outer trim removes the blank left when the number is empty: "Rua", "das Flores" and ""
    // give "Rua das Flores".
    cab.endereco = (cfg.TipoDeEndereco.trimmed() + u' ' + cfg.Endereco.trimmed() + u' ' + cfg.Numero.trimmed()).trimmed();
    cab.cidadeUf = cfg.Cidade.trimmed() + u' ' + cfg.Uf.trimmed();
    cab.filial = ComboBox_Filial->currentText();
    cab.destino = e.destino;
    cab.series = textoDasSeries(e.series);
    cab.de = e.de;
    cab.ate = e.ate;
    // This is the workstation's clock; the management report asks the server instead.
    cab.impressoEm = QDateTime::currentDateTime();
    // The layout is local and is destroyed when Imprimir returns, so nothing may hold on to its
    // report after that.
    TForm_RelCTeEmitidoNovo layout(linhas, cab);
    // The print button calls Imprimir without a path and so gets the preview; the PDF branch is
    // for callers that name a file.
    if (pdf.isEmpty())
        layout.QuickRep().preview();
    else
        layout.QuickRep().exportPdf(pdf);
    return true;
}

// Keys not handled here go on to QWidget, which lets them reach the parent. After Escape the base
// is not called, as the window is already closing.
void TForm_RelatorioDeCTe::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTelaRc(this, e))
        QWidget::keyPressEvent(e);
}

// Same key handling as the management report's window, through the shared helper.
void TForm_CTeEmitidoNovo::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTelaRc(this, e))
        QWidget::keyPressEvent(e);
}

// Has to run before either screen is opened by name. The factories pass no arguments, so the
// brokers are taken from dmConexao when a window is opened, not when it is registered.
void registraTelasRelatoriosCTe()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeCTe"), [] { return new TForm_RelatorioDeCTe; });
    ui::registerScreen(QStringLiteral("TForm_CTeEmitidoNovo"), [] { return new TForm_CTeEmitidoNovo; });
}

} // namespace cv::cte
