/*
 * Builds the common window of the export screens from a declaration and ties it to the run that
 * does the work. The constructor lays out branch, period, file edits and progress, then hooks the
 * run's callbacks to the widgets and loads the branch list. A click on Gerar goes through
 * Gerar_Click() to gera(), which the concrete screen supplies; that screen reads the inputs back
 * with filial(), parametros() and caminho(). The state of m_execucao is shared by the buttons, the
 * inputs and the closing of the window: aplicaEstado() follows each change of it, and closeEvent()
 * refuses to close during a run.
 */
#include "exports/frame/TelaDeExportacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/PainelDePesquisa.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::exports::frame {

namespace {

// Returns the widget with its own type, so it can be created, named and stored in one expression.
// The names matter at run time: edit() finds the file edits by them.
template <class W>
W *comNome(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The branch list's statement: every branch but the pseudo-branch, as the export screens list them.
// the company code in the accounting systems rides along for the lists that show it
constexpr auto FiliaisDaExportacao = "Select Filial, Sigla, CodigoEmpresaFolhamatic from Filial where Filial<>:Filial order by Filial";

} // namespace

// The order counts here: the period must be set before the file rows, since dated names are built
// from the start date, and the branches come last because they fill a combo box made further up.
TelaDeExportacao::TelaDeExportacao(DeclaracaoDaExportacao declaracao, remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_d(std::move(declaracao)), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(m_d.nome);
    setWindowTitle(m_d.legenda);
    // Closing destroys the screen, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    const bool painel = m_d.tipo == TipoDeTela::Painel;
    // The declaration may fix the day the default period is counted from; without a valid one the
    // machine's date is taken.
    if (!m_d.hoje.isValid())
        m_d.hoje = QDate::currentDate();
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_operacional, QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    // the toolbar: the run's and the reports' buttons on toolbar screens, "&Fechar" and "Ajuda" always
    auto *barra = new QHBoxLayout;
    // Toolbar screens get Gerar here and panel screens get it beside the progress bar below; both
    // paths set it before its click is connected.
    if (!painel) {
        Gerar = registers::novoBotao(this, "dxBarButton_Gerar", m_d.textoDoGerar);
        barra->addWidget(Gerar);
        for (const QString &r : m_d.relatorios) {
            auto *b = registers::novoBotao(this, "dxBarButton_Relatorio", r);
            // Replaces the shared name given at creation with one made from the caption: "Notas
            // Fiscais" becomes "dxBarButton_NotasFiscais".
            b->setObjectName(QStringLiteral("dxBarButton_") + QString(r).remove(u' '));
            b->setVisible(false);
            botoesDeRelatorio << b;
            barra->addWidget(b);
        }
    }
    dxBarButton_Ajuda = registers::novoBotao(this, "dxBarButton_Ajuda", QStringLiteral("Ajuda"));
    barra->addWidget(dxBarButton_Ajuda);
    barra->addStretch(1);
    dxBarButton_Fechar = registers::novoBotao(this, "dxBarButton_Fechar", QStringLiteral("&Fechar"));
    barra->addWidget(dxBarButton_Fechar);
    raiz->addLayout(barra);

    // the inputs: branch and period on the search panel, the options, the files
    m_grupo = comNome(new QGroupBox(painel ? QString() : QString::fromUtf8("Período a ser Gerado"), this), "GroupBox_Periodo");
    auto *g = new QVBoxLayout(m_grupo);
    m_painel = new shell::PainelDePesquisa(this);
    shell::DeclaracaoDaPesquisa p;
    p.filial = m_d.comFilial ? "ComboBox_Filial" : nullptr;
    p.rotuloDaFilial = painel ? QStringLiteral("Filial:") : QStringLiteral("Filial");
    p.filialDaSessao = false;
    p.porDireito = false;
    p.periodo = "Panel_Periodo";
    p.dataInicial = painel ? "DateTimePicker_De" : "DateTimePicker_Inicio";
    p.dataFinal = painel ? "DateTimePicker_Ate" : "DateTimePicker_Fim";
    p.rotuloDoPeriodo = painel ? QString::fromUtf8("Período:") : QString::fromUtf8("Período de");
    p.pesquisar = nullptr;
    g->addLayout(m_painel->montaLinha(p, {}));
    // Null on a screen declared without a branch list, which is why later uses test it first.
    ComboBox_Filial = m_painel->filial;
    DateTimePicker_Inicio = m_painel->inicio;
    DateTimePicker_Fim = m_painel->fim;
    const auto [de, ate] = periodoPadrao(m_d.tipo, m_d.hoje);
    m_definindo = true;
    DateTimePicker_Inicio->setDate(de);
    DateTimePicker_Fim->setDate(ate);
    m_definindo = false;
    // m_entradas collects the widgets that aplicaEstado() locks on toolbar screens; an input left
    // out of it stays editable during a run.
    m_entradas << DateTimePicker_Inicio << DateTimePicker_Fim;
    if (ComboBox_Filial)
        m_entradas << ComboBox_Filial;

    // The percentage starts hidden at 100 and keyPressEvent() shows it on Ctrl+P. The range does
    // not let it fall below 1.
    if (m_d.comFator) {
        auto *fator = new QHBoxLayout;
        Label_Percentual = comNome(new QLabel(QStringLiteral("Percentual"), m_grupo), "Label_Percentual");
        CurrencyEdit_Fator = comNome(new QDoubleSpinBox(m_grupo), "CurrencyEdit_Fator");
        CurrencyEdit_Fator->setRange(1, 100);
        CurrencyEdit_Fator->setDecimals(2);
        CurrencyEdit_Fator->setSuffix(QStringLiteral(" %"));
        CurrencyEdit_Fator->setValue(100);
        Label_Percentual->setVisible(false);
        CurrencyEdit_Fator->setVisible(false);
        fator->addWidget(Label_Percentual);
        fator->addWidget(CurrencyEdit_Fator);
        fator->addStretch(1);
        g->addLayout(fator);
        m_entradas << CurrencyEdit_Fator;
    }
    // Empty at this point; what is added to it later appears inside the period group, under the
    // branch, the dates and the percentage.
    m_opcoes = new QVBoxLayout;
    g->addLayout(m_opcoes);

    auto *arquivos = new QFormLayout;
    for (const ArquivoDaTela &a : m_d.arquivos) {
        auto *linha = new QHBoxLayout;
        auto *e = comNome(new QLineEdit(this), a.edit);
        e->setReadOnly(a.somenteLeitura);
        auto *b = comNome(new QPushButton(QStringLiteral("..."), this), a.botao);
        b->setFlat(true);
        b->setMaximumWidth(28);
        linha->addWidget(e, 1);
        linha->addWidget(b);
        auto *rotulo = new QLabel(a.rotulo, this);
        arquivos->addRow(rotulo, linha);
        e->setVisible(a.visivel);
        b->setVisible(a.visivel);
        rotulo->setVisible(a.visivel);
        e->setText(a.padrao);
        // Must follow setText(): renomeia() changes the file name alone and takes the folder from
        // the text already in the edit.
        if (!a.padraoDaData.isEmpty())
            renomeia(a);
        // The click handler keeps this pointer and not a copy of the text, so the declared name
        // has to outlive the screen, as a string literal does.
        const char *nome = a.edit;
        connect(b, &QPushButton::clicked, this, [this, nome] { browse(nome); });
        m_entradas << e << b;
    }

    auto *quantidade = new QHBoxLayout;
    Edit_QtdeRegistros = comNome(new QLineEdit(QStringLiteral("0"), this), "Edit_QtdeRegistros");
    Edit_QtdeRegistros->setReadOnly(true);
    Edit_QtdeRegistros->setMaximumWidth(110);
    quantidade->addWidget(new QLabel(m_d.rotuloDaQuantidade, this));
    quantidade->addWidget(Edit_QtdeRegistros);
    quantidade->addStretch(1);
    ProgressBar_Importacao = comNome(new QProgressBar(this), "ProgressBar_Importacao");
    ProgressBar_Importacao->setValue(0);

    // The inputs go on the first page when the screen has pages, otherwise straight into the
    // window.
    QVBoxLayout *entradas = raiz;
    if (!m_d.paginas.isEmpty()) {
        PageControl_Central = comNome(new QTabWidget(this), "PageControl_Central");
        for (const QString &pg : m_d.paginas) {
            auto *w = new QWidget(PageControl_Central);
            w->setObjectName(QStringLiteral("TabSheet_") + QString(pg).remove(u' '));
            // Every page needs this layout; the cast below takes the first page's layout to be a
            // QVBoxLayout.
            new QVBoxLayout(w);
            PageControl_Central->addTab(w, pg);
        }
        raiz->addWidget(PageControl_Central, 1);
        entradas = static_cast<QVBoxLayout *>(PageControl_Central->widget(0)->layout());
    }
    entradas->addWidget(m_grupo);
    entradas->addLayout(arquivos);
    entradas->addLayout(quantidade);
    if (painel) {
        auto *baixo = new QHBoxLayout;
        Gerar = registers::novoBotao(this, "Button_Gerar", m_d.textoDoGerar);
        baixo->addWidget(Gerar);
        baixo->addWidget(ProgressBar_Importacao, 1);
        entradas->addLayout(baixo);
    } else {
        entradas->addStretch(1);
        raiz->addWidget(ProgressBar_Importacao);
    }
    connect(Gerar, &QPushButton::clicked, this, &TelaDeExportacao::Gerar_Click);
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // "Ajuda" has no action on these screens
    for (const ArquivoDaTela &a : m_d.arquivos)
        if (!a.padraoDaData.isEmpty())
            connect(DateTimePicker_Inicio, &QDateEdit::dateChanged, this, [this, a] {
                // Skips changes made by defineInicio(), so only a new date from elsewhere, such as
                // the user's, renames the file.
                if (!m_definindo)
                    renomeia(a);
            });

    m_execucao.aoMudarDeEstado = [this](ExecucaoDaExportacao::Estado e) { aplicaEstado(e); };
    m_execucao.aoComecarProgresso = [this](int maximo) {
        // A QProgressBar whose minimum and maximum are both 0 shows a busy animation instead of a
        // position, so the maximum is at least 1.
        ProgressBar_Importacao->setMaximum(std::max(maximo, 1));
        ProgressBar_Importacao->setValue(0);
    };
    m_execucao.aoAvancar = [this](int posicao) {
        // QProgressBar ignores a value above its maximum, so the bar is held at the end while the
        // count goes on: at step 12 of 10 the bar stands at 10 and the edit reads "12".
        ProgressBar_Importacao->setValue(std::min(posicao, ProgressBar_Importacao->maximum()));
        Edit_QtdeRegistros->setText(QString::number(posicao));
    };
    resize(560, m_d.paginas.isEmpty() ? 260 : 320);
    if (m_d.comFilial)
        carregaFiliais();
}

TelaDeExportacao::~TelaDeExportacao() = default;

// Closes the dataset first, so one left open by an earlier selection can be used again, and sets
// the parameters after the statement they belong to. It catches nothing: inside a run a server
// error goes up to executa(), which reports it.
void abreSelecao(data::ClientDataSet *ds, const QString &sql, const data::Params &params)
{
    ds->close();
    ds->setCommandText(sql);
    for (const data::Param &p : params)
        ds->setParam(p.name, p.value);
    ds->open();
}

// Runs from the constructor, so a server error is told here and goes no further; the screen still
// opens, with no branches listed.
void TelaDeExportacao::carregaFiliais()
{
    try {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromLatin1(FiliaisDaExportacao));
        ClientDataSet_Geral->setParam(QStringLiteral("Filial"), QStringLiteral("FR"));
        ClientDataSet_Geral->open();
        QList<QStringList> filiais;
        // The column order is the one entradasDasFiliais() reads by position: branch, sigla,
        // company code.
        for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
            filiais << QStringList{ClientDataSet_Geral->fieldByName(QStringLiteral("Filial"))->asString(),
                                   ClientDataSet_Geral->fieldByName(QStringLiteral("Sigla"))->asString(),
                                   ClientDataSet_Geral->fieldByName(QStringLiteral("CodigoEmpresaFolhamatic"))->asString()};
        // Closed before the list is filled, as the rows are already copied and the dataset serves
        // other selections too.
        ClientDataSet_Geral->close();
        preencheFiliais(filiais);
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

void TelaDeExportacao::preencheFiliais(const QList<QStringList> &filiais)
{
    if (!ComboBox_Filial)
        return;
    m_painel->preencheFiliais(entradasDasFiliais(m_d.filiais, filiais));
    // Index -1 leaves no entry chosen, so the user has to pick a branch; it is also what an empty
    // list gets.
    ComboBox_Filial->setCurrentIndex(m_d.filialSelecionada && ComboBox_Filial->count() ? 0 : -1);
}

// Gives null for a name no edit carries. caminho(), renomeia() and browse() use the result
// directly, so they must be given a name declared in m_d.arquivos.
QLineEdit *TelaDeExportacao::edit(const char *nome) const { return findChild<QLineEdit *>(QLatin1String(nome)); }
QString TelaDeExportacao::filial() const { return ComboBox_Filial ? filialDaEntrada(ComboBox_Filial->currentText()) : QString(); }
QDate TelaDeExportacao::inicio() const { return DateTimePicker_Inicio->date(); }
QDate TelaDeExportacao::fim() const { return DateTimePicker_Fim->date(); }

// The three arguments are names of statement parameters, not values; the values come from the
// screen. An empty branch name leaves that parameter out, for statements that do not filter by
// branch.
QList<data::Param> TelaDeExportacao::parametros(const QString &filial, const QString &inicio, const QString &fim) const
{
    // this-> is needed because the arguments hide the methods of the same names.
    data::Params p = shell::parametrosDoPeriodo(this->inicio(), this->fim(), inicio, fim);
    if (!filial.isEmpty())
        p.append(data::Param{filial, this->filial(), data::FieldType::String});
    return p;
}

// Throws for a path outside the installation folder, so call it inside a step of the run, where
// executa() catches the error and shows it. Nothing in this class catches it elsewhere.
QString TelaDeExportacao::caminho(const char *nome) const
{
    const QString texto = edit(nome)->text().trimmed();
    const std::optional<QString> c = caminhoDoArquivo(texto);
    if (!c)
        throw ErroDaExportacao(QString::fromUtf8("O arquivo %1 fica fora da pasta da instalação").arg(texto));
    return *c;
}

// Sets the start date from code without touching the file names: while the flag is up the date
// handlers do nothing.
void TelaDeExportacao::defineInicio(const QDate &d)
{
    m_definindo = true;
    DateTimePicker_Inicio->setDate(d);
    m_definindo = false;
}

// With prefix "NF", pattern "MM" and extension ".TXT", a start date in March turns
// "SAIDA\NF01.TXT" into "SAIDA\NF03.TXT". A name chosen through browse() is replaced in the same
// way, but its folder stays.
void TelaDeExportacao::renomeia(const ArquivoDaTela &a)
{
    QLineEdit *e = edit(a.edit);
    e->setText(trocaONome(e->text(), nomeComData(a.prefixo, inicio(), a.padraoDaData, a.extensao)));
}

void TelaDeExportacao::browse(const char *nome)
{
    QLineEdit *e = edit(nome);
    // Stays null for an edit the user can type in; the choice of suffix below depends on that.
    const ArquivoDaTela *somenteLeitura = nullptr;
    for (const ArquivoDaTela &a : m_d.arquivos)
        if (QLatin1String(a.edit) == QLatin1String(nome) && a.somenteLeitura)
            somenteLeitura = &a;
    const bool comTxt = somenteLeitura != nullptr;
    QFileDialog d(this);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QStringLiteral("Arquivos de texto (*.txt)"));
    // the read-only edit appends ".TXT" itself: the dialog's suffix on top gave "NOME.TXT.TXT"
    if (!comTxt)
        d.setDefaultSuffix(QStringLiteral("TXT"));
    // A path outside the installation folder gives no value here, and the dialog then starts as it
    // does for an empty edit.
    const std::optional<QString> atual = caminhoDoArquivo(e->text());
    // an empty edit opens in the folder, not on the folder's name as the file to write
    const QString inicio = os::dialogStartPath(atual.value_or(QString()));
    if (QFileInfo(inicio).isDir())
        d.setDirectory(inicio);
    else
        d.selectFile(inicio);
    // Cancelling leaves the edit as it was.
    if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    QString escolhido = QDir::toNativeSeparators(d.selectedFiles().first());
    if (somenteLeitura)
        escolhido = somenteLeitura->txtSoSeFaltar ? comExtensaoTxtSeFaltar(escolhido) : comExtensaoTxt(escolhido);
    // The folder is not checked at this point; caminho() does that when the run asks for the path.
    e->setText(escolhido);
}

// Makes a finished screen ready for another run by applying the idle look. The run itself still
// reports Concluido, which does not matter to executa(), as it turns away only a run in progress.
// During a run this does nothing.
void TelaDeExportacao::liberaEntradas()
{
    if (m_execucao.estado() != ExecucaoDaExportacao::Estado::Executando)
        aplicaEstado(ExecucaoDaExportacao::Estado::Ocioso);
}

// The events processed in passo() can deliver another click in the middle of a run. executa()
// would refuse it too, but stopping here also keeps gera() from doing its preparation again.
void TelaDeExportacao::Gerar_Click()
{
    if (m_execucao.estado() == ExecucaoDaExportacao::Estado::Executando)
        return;
    gera();
}

void TelaDeExportacao::aplicaEstado(ExecucaoDaExportacao::Estado e)
{
    using E = ExecucaoDaExportacao::Estado;
    const bool painel = m_d.tipo == TipoDeTela::Painel;
    // After a completed run the state is Concluido, so Gerar stays disabled on both kinds of
    // screen until liberaEntradas() is called. After a failure, a cancelled run or an empty
    // selection it is Ocioso and the user can try again.
    Gerar->setEnabled(e == E::Ocioso);
    if (!painel) {
        // a toolbar screen keeps its inputs as they were written: one file per opening
        for (QWidget *w : m_entradas)
            w->setEnabled(e == E::Ocioso);
        dxBarButton_Fechar->setEnabled(e != E::Executando);
        for (QPushButton *b : botoesDeRelatorio)
            b->setEnabled(e != E::Executando);
    }
    // The position tells whether the run got as far as a row: an empty selection puts the count
    // back to "0", while a run that failed after 12 steps leaves 12 on the screen.
    if (e == E::Ocioso && m_execucao.posicao() == 0)
        Edit_QtdeRegistros->setText(QStringLiteral("0"));
}

// Handles the screen's shortcuts before Qt's own treatment. A key dealt with here returns at once,
// so it does not travel on to the parent window.
void TelaDeExportacao::keyPressEvent(QKeyEvent *e)
{
    if (!m_d.previewDeTeclas)
        return QWidget::keyPressEvent(e);
    if (shell::CapturaNoCtrlK(this, e))
        return;
    if (e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier) && CurrencyEdit_Fator) {
        // Hiding the percentage does not reset it: a value typed while it was visible is still in
        // the edit afterwards.
        const bool mostra = !CurrencyEdit_Fator->isVisible();
        CurrencyEdit_Fator->setVisible(mostra);
        Label_Percentual->setVisible(mostra);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // On a toolbar screen the button is disabled during a run, so Esc is swallowed then; on a
        // panel screen the click goes through and closeEvent() refuses it.
        if (dxBarButton_Fechar->isEnabled())
            dxBarButton_Fechar->click();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        dxBarButton_Ajuda->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TelaDeExportacao::closeEvent(QCloseEvent *e)
{
    // a run in progress ends first: its files are written whole or not at all
    if (m_execucao.estado() == ExecucaoDaExportacao::Estado::Executando) {
        // Accepting would also delete the screen, because of WA_DeleteOnClose, while executa() is
        // still working further up the stack.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TelaDeExportacao::showEvent(QShowEvent *e)
{
    // Applies only inside an MDI area, where the parent is the frame around this widget. The frame
    // gets either a maximize or a minimize button, as the declaration says, not both.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | (m_d.maximizar ? Qt::WindowMaximizeButtonHint : Qt::WindowMinimizeButtonHint));
    QWidget::showEvent(e);
}

} // namespace cv::exports::frame
