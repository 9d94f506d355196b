/*
 * Lists bills by the mode chosen in ComboBox_Selecionar and prints the marked one or the whole
 * list. The current series sets the form code and the number the server proposes; Selecionar
 * gathers the fields into a FiltroDaFila and abreLista opens the list with it. Imprimir walks that
 * list: imprimeAguardando has the server number a waiting bill, prints it and confirms it, while
 * reprints go straight to imprime. A change of mode or series closes the list, so Selecionar must
 * run again before printing. The instalacao rules decide which fields show and which server calls
 * are made.
 */
#include "billoflading/ConhecimentosAguardandoImpressao.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/Instalacao.h"
#include "billoflading/printouts/Cnh.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

QPushButton *botaoFila(const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto));
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

QLineEdit *editFila(const char *nome, int largura, bool somenteLeitura = false)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(largura);
    e->setReadOnly(somenteLeitura);
    return e;
}

// Groups the widgets of one search mode, so that ComboBox_SelecionarChange shows or hides them
// with a single call. Adding them to the layout makes the frame their parent, and they are deleted
// with it.
QFrame *painelFila(const char *nome, std::initializer_list<QWidget *> filhos)
{
    auto *p = new QFrame;
    p->setObjectName(QLatin1String(nome));
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : filhos)
        l->addWidget(w);
    return p;
}

// IncrementaComZeros over typed text; empty when it is no number.
QString comZerosFila(const QString &texto, qint64 incremento, int largura)
{
    // An increment of 0 only pads: at width 8, "123" becomes "00000123", and an increment of 1
    // gives "00000124". The conversion error ends here as an empty string, so callers test for
    // empty instead of catching.
    try {
        return shell::IncrementaComZeros(texto.trimmed(), incremento, largura);
    } catch (const shell::ErroDeConversao &) {
        return {};
    }
}

// Expects the result of comZerosFila at the same width. Empty means the text was no number, and
// nothing but zeros counts as not filled in: at width 8, "00000000" is refused and "00000001"
// accepted. An unpadded "0" would pass, so the text must be padded first.
bool numeroValido(const QString &normalizado, int largura)
{
    return !normalizado.isEmpty() && normalizado != QString(largura, QLatin1Char('0'));
}

data::Param parFila(const char *nome, const QString &valor) { return data::Param{QLatin1String(nome), valor}; }

remote::ConnectionBroker *brokerDaFila() { return shell::dmConexao().ConnectionBroker_Operacional; }

const QString &nomeDaInstalacao() { return shell::Config().NomeFantasia; }

} // namespace

// Builds the widgets, sets their first visibility from the instalacao rules, connects the signals
// and asks the server for the first numbers. The series are read only after the first show, in
// showEvent. Every print of this screen goes through the member imprime, set here. Without a
// broker given, the shared operational connection is used.
TForm_ConhecimentosAguardandoImpressao::TForm_ConhecimentosAguardandoImpressao(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), imprime(printouts::ImprimeConhecimento), m_operacional(operacional ? operacional : brokerDaFila())
{
    setObjectName(QStringLiteral("Form_ConhecimentosAguardandoImpressao"));
    setWindowTitle(QStringLiteral("Impressão de Minutas"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The three datasets differ only in the SQL opened on them. They are children of the window
    // and are deleted with it.
    const auto ds = [this](const char *nome) {
        auto *d = new data::ClientDataSet(this);
        d->setObjectName(QLatin1String(nome));
        d->setRemoteServer(m_operacional);
        d->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return d;
    };
    ClientDataSet_Formulario = ds("ClientDataSet_Formulario");
    ClientDataSet_Conhecimentos = ds("ClientDataSet_Conhecimentos");
    ClientDataSet_Geral = ds("ClientDataSet_Geral");

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Selecionar")));
    ComboBox_Selecionar = new QComboBox;
    ComboBox_Selecionar->setObjectName(QStringLiteral("ComboBox_Selecionar"));
    // The entries must stand in the order of ModoDaFila, since modo() casts the index straight to
    // it. The change signal is connected further down, so filling the box triggers nothing.
    ComboBox_Selecionar->addItems(textosDosModosDaFila());
    topo->addWidget(ComboBox_Selecionar);
    BitBtn_Ok = botaoFila("BitBtn_Ok", "Ok");
    topo->addWidget(BitBtn_Ok);
    topo->addSpacing(10);
    topo->addWidget(new QLabel(QStringLiteral("Série")));
    Edit_Serie = editFila("Edit_Serie", 100, true);
    topo->addWidget(Edit_Serie);
    BitBtn_Anterior = botaoFila("BitBtn_Anterior", "<");
    BitBtn_Proximo = botaoFila("BitBtn_Proximo", ">");
    topo->addWidget(BitBtn_Anterior);
    topo->addWidget(BitBtn_Proximo);
    topo->addWidget(new QLabel(QStringLiteral("Formulário")));
    Edit_Formulario = editFila("Edit_Formulario", 60);
    topo->addWidget(Edit_Formulario);
    ComboBox_Usuario = new QComboBox;
    ComboBox_Usuario->setObjectName(QStringLiteral("ComboBox_Usuario"));
    ComboBox_Usuario->setMinimumWidth(140);
    topo->addWidget(ComboBox_Usuario);
    topo->addStretch(1);
    raiz->addLayout(topo);

    auto *meio = new QHBoxLayout;
    Label_ProximoConhecimento = new QLabel(QStringLiteral("Próximo conhecimento"));
    Edit_ProximoConhecimento = editFila("Edit_ProximoConhecimento", 90);
    meio->addWidget(Label_ProximoConhecimento);
    meio->addWidget(Edit_ProximoConhecimento);
    Label_Selo = new QLabel(QStringLiteral("Próximo Selo"));
    Edit_Selo = editFila("Edit_Selo", 100);
    Edit_Selo->setToolTip(QStringLiteral("Número do Selo Fiscal"));
    Edit_Selo->setText(QStringLiteral("0000000000"));
    meio->addWidget(Label_Selo);
    meio->addWidget(Edit_Selo);
    Label_Fator = new QLabel(QStringLiteral("% de Impressão Vlr Frete"));
    CurrencyEdit_Fator = editFila("CurrencyEdit_Fator", 70);
    CurrencyEdit_Fator->setText(QStringLiteral("100"));
    meio->addWidget(Label_Fator);
    meio->addWidget(CurrencyEdit_Fator);
    Label_Emissao = new QLabel(QStringLiteral("Emissáo"));
    DateTimePicker_EmissaoRegimeEspecial = new cv::ui::DateEdit(QDate::currentDate());
    DateTimePicker_EmissaoRegimeEspecial->setObjectName(QStringLiteral("DateTimePicker_EmissaoRegimeEspecial"));
    DateTimePicker_EmissaoRegimeEspecial->setCalendarPopup(true);
    DateTimePicker_EmissaoRegimeEspecial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    meio->addWidget(Label_Emissao);
    meio->addWidget(DateTimePicker_EmissaoRegimeEspecial);
    CheckBox_RegimeEspecial = new QCheckBox(QStringLiteral("Regime Especial"));
    CheckBox_RegimeEspecial->setObjectName(QStringLiteral("CheckBox_RegimeEspecial"));
    meio->addWidget(CheckBox_RegimeEspecial);

    Edit_Inicial = editFila("Edit_Inicial", 90);
    Edit_Final = editFila("Edit_Final", 90);
    BitBtn_OkFaixa = botaoFila("BitBtn_OkFaixa", "Ok");
    Panel_Faixa = painelFila("Panel_Faixa", {new QLabel(QStringLiteral("Ctrc Inicial e final")), Edit_Inicial, Edit_Final, BitBtn_OkFaixa});
    meio->addWidget(Panel_Faixa);
    Edit_Controle = editFila("Edit_Controle", 120);
    BitBtn_OkControle = botaoFila("BitBtn_OkControle", "Ok");
    Panel_Controle = painelFila("Panel_Controle", {new QLabel(QStringLiteral("Controle")), Edit_Controle, BitBtn_OkControle});
    meio->addWidget(Panel_Controle);
    Edit_Nota = editFila("Edit_Nota", 120);
    BitBtn_OkNota = botaoFila("BitBtn_OkNota", "Ok");
    Panel_Nota = painelFila("Panel_Nota", {new QLabel(QStringLiteral("Nota Fiscal")), Edit_Nota, BitBtn_OkNota});
    meio->addWidget(Panel_Nota);
    meio->addStretch(1);
    raiz->addLayout(meio);

    auto *estado = new QHBoxLayout;
    CheckBox_SomenteMarcado = new QCheckBox(QStringLiteral("Imprimir Somente o Registro Marcado"));
    CheckBox_SomenteMarcado->setObjectName(QStringLiteral("CheckBox_SomenteMarcado"));
    CheckBox_SomenteMarcado->setChecked(true);
    estado->addWidget(CheckBox_SomenteMarcado);
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setVisible(false);
    estado->addWidget(ProgressBar, 1);
    estado->addStretch(1);
    estado->addWidget(new QLabel(QStringLiteral("Total Notas")));
    Label_Total = new QLabel(QStringLiteral("0"));
    Label_Total->setObjectName(QStringLiteral("Label_Total"));
    estado->addWidget(Label_Total);
    raiz->addLayout(estado);

    DBGrid_Conhecimentos = shell::CriaGradeConsulta(this, ClientDataSet_Conhecimentos,
                                                    {{QStringLiteral("Controle"), QStringLiteral("Controle"), 100, {}},
                                                     {QStringLiteral("DataDeCadastro"), QStringLiteral("Data de Cadastro"), 140, {}},
                                                     {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 100, {}},
                                                     {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 230, {}},
                                                     {QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), 230, {}},
                                                     {QString(), QStringLiteral(" "), 12, {}},
                                                     {QStringLiteral("Usuario"), QStringLiteral("Usuario"), 100, {}}},
                                                    QStringLiteral("DBGrid_Conhecimentos"));
    raiz->addWidget(DBGrid_Conhecimentos, 1);

    auto *barra = new QHBoxLayout;
    BitBtn_Imprimir = botaoFila("BitBtn_Imprimir", "Imprimir");
    BitBtn_Imprimir->setToolTip(QStringLiteral("Imprimir Nota Fiscal de Serviço"));
    BitBtn_Configurar = botaoFila("BitBtn_Configurar", "Configurar");
    BitBtn_ImpressaoDeMinuta = botaoFila("BitBtn_ImpressaoDeMinuta", "Impressão de Minuta");
    BitBtn_Ajuda = botaoFila("BitBtn_Ajuda", "Ajuda");
    BitBtn_Fechar = botaoFila("BitBtn_Fechar", "&Fechar");
    barra->addStretch(1);
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_Configurar, BitBtn_ImpressaoDeMinuta, BitBtn_Ajuda, BitBtn_Fechar})
        barra->addWidget(b);
    raiz->addLayout(barra);
    resize(900, 520);

    // installation set-up, before the series are read
    const QString &nome = nomeDaInstalacao();
    Label_Emissao->setVisible(instalacao::emissaoNaFila(nome));
    DateTimePicker_EmissaoRegimeEspecial->setVisible(instalacao::emissaoNaFila(nome));
    const bool especial = instalacao::regimeEspecial(nome);
    // The special regime needs the date even where emissaoNaFila is false, so this must follow the
    // two lines that may have hidden it.
    if (especial) {
        DateTimePicker_EmissaoRegimeEspecial->setDate(QDate::currentDate());
        Label_Emissao->setVisible(true);
        DateTimePicker_EmissaoRegimeEspecial->setVisible(true);
    }
    CheckBox_RegimeEspecial->setVisible(especial);
    BitBtn_ImpressaoDeMinuta->setVisible(especial);
    const bool selo = instalacao::seloNaFila(nome, shell::Config().Filial);
    Label_Selo->setVisible(selo);
    Edit_Selo->setVisible(selo);
    Label_Fator->setVisible(false);
    CurrencyEdit_Fator->setVisible(false);
    Panel_Controle->setVisible(false);
    Panel_Nota->setVisible(false);
    ComboBox_Usuario->setVisible(false);
    Label_ProximoConhecimento->setVisible(!instalacao::numeroOcultoNaFila(nome));
    Edit_ProximoConhecimento->setVisible(!instalacao::numeroOcultoNaFila(nome));

    connect(ComboBox_Selecionar, &QComboBox::currentIndexChanged, this, [this] { ComboBox_SelecionarChange(); });
    // The four Ok buttons share one handler: Selecionar goes by the mode, not by the button
    // pressed.
    for (QPushButton *ok : {BitBtn_Ok, BitBtn_OkFaixa, BitBtn_OkControle, BitBtn_OkNota})
        connect(ok, &QPushButton::clicked, this, [this] { Selecionar(); });
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(BitBtn_ImpressaoDeMinuta, &QPushButton::clicked, this, [this] { ImprimeMinuta(); });
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        shell::ConfiguraImpressora(this);
    });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Only the cursor of the series dataset moves here; MudaSerie then reads the series from the
    // row it stands on, or blanks the fields if the dataset is closed.
    connect(BitBtn_Anterior, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Formulario->active())
            ClientDataSet_Formulario->prior();
        MudaSerie();
    });
    connect(BitBtn_Proximo, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Formulario->active())
            ClientDataSet_Formulario->next();
        MudaSerie();
    });
    // The list is closed when the form code has been edited, so it must be searched again before
    // printing.
    connect(Edit_Formulario, &QLineEdit::editingFinished, this, [this] {
        ClientDataSet_Conhecimentos->close();
        ProgressBar->setValue(0);
        Label_Total->setText(QStringLiteral("0"));
    });
    connect(Edit_Inicial, &QLineEdit::editingFinished, this, [this] { Edit_InicialExit(); });
    connect(Edit_Final, &QLineEdit::editingFinished, this, [this] { Edit_FinalExit(); });
    connect(Edit_ProximoConhecimento, &QLineEdit::editingFinished, this, [this] { Edit_ProximoConhecimentoExit(); });
    connect(Edit_Selo, &QLineEdit::editingFinished, this, [this] { Edit_SeloExit(); });
    connect(Edit_Controle, &QLineEdit::editingFinished, this, [this] { Edit_ControleExit(); });
    connect(CheckBox_SomenteMarcado, &QCheckBox::toggled, this, [this](bool on) { ProgressBar->setVisible(!on); });

    // The server is asked for a seal only where the installation uses one. If the call fails, the
    // zeros set above stay in the field.
    if (selo) {
        try {
            Edit_Selo->setText(m_operacional->appServer()
                                   .call(QStringLiteral("ProximoSeloFiscal"), {shell::Config().Filial.trimmed()})
                                   .toString());
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    }
    // No series has been read yet, so this asks with an empty one; MudaSerie asks again once
    // AbreSeries has run.
    CalculaProximoNumero();
}

// The print form lives outside this class, so deleting the window does not take it along. The test
// covers a screen closed while no such form exists.
TForm_ConhecimentosAguardandoImpressao::~TForm_ConhecimentosAguardandoImpressao()
{
    if (printouts::Form_CnhExiste())
        printouts::LiberaForm_Cnh();
}

// The event comes again whenever a hidden window is shown. m_aberta lets the set-up run once, so
// the chosen mode and series are not reset.
void TForm_ConhecimentosAguardandoImpressao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_aberta)
        return;
    m_aberta = true;
    // once the window is on screen
    QTimer::singleShot(0, this, [this] {
        Panel_Faixa->setVisible(false);
        ComboBox_Selecionar->setCurrentIndex(0);
        // Called directly because setCurrentIndex(0) emits no signal when the index is already 0,
        // as it is after addItems on an empty box.
        ComboBox_SelecionarChange();
        AbreSeries();
    });
}

// A box with nothing selected has index -1; qMax turns that into the first mode instead of a value
// outside the enumeration.
ModoDaFila TForm_ConhecimentosAguardandoImpressao::modo() const { return ModoDaFila(qMax(0, ComboBox_Selecionar->currentIndex())); }

// Reads the current row, so the list must be open. Trimming lets Imprimir compare the print status
// exactly, even if the column comes padded.
QString TForm_ConhecimentosAguardandoImpressao::campo(const char *nome) const
{
    return ClientDataSet_Conhecimentos->fieldByName(QLatin1String(nome))->asString().trimmed();
}

// With OptanteCte at SIM a different query is used, which takes three form types besides the
// branch; the other gets the branch alone. MudaSerie runs even if the query fails, and then blanks
// the series and the form.
void TForm_ConhecimentosAguardandoImpressao::AbreSeries()
{
    const bool cte = shell::Config().OptanteCte.trimmed() == QLatin1String("SIM");
    QList<data::Param> params{parFila("Filial", shell::Config().Filial.trimmed())};
    if (cte)
        params << parFila("TipoDeFormulario1", QStringLiteral("MINUTA")) << parFila("TipoDeFormulario2", QStringLiteral("NFST"))
               << parFila("TipoDeFormulario3", QStringLiteral("NF"));
    if (shell::AbreConsulta(*ClientDataSet_Formulario, QString::fromUtf8(cte ? SeriesDaFilaCte : SeriesDaFila), params))
        ClientDataSet_Formulario->first();
    MudaSerie();
}

// Brings the screen into line with the current row of the series dataset. The list, total and
// progress belong to the previous series and are dropped. The number is asked for last, because
// the call sends the series that was just put in Edit_Serie.
void TForm_ConhecimentosAguardandoImpressao::MudaSerie()
{
    data::ClientDataSet &f = *ClientDataSet_Formulario;
    const bool ha = f.active() && !f.isEmpty();
    Edit_Serie->setText(ha ? f.fieldByName(QStringLiteral("Serie"))->asString().trimmed() : QString());
    Edit_Formulario->setText(ha ? f.fieldByName(QStringLiteral("CodigoDoFormulario"))->asString().trimmed() : QString());
    // For series UNI, in installations with emissaoNaFila, the first grid column shows Minuta;
    // otherwise it shows Controle. The columns are set again only when that changes.
    const bool minuta = instalacao::emissaoNaFila(nomeDaInstalacao()) && Edit_Serie->text() == QLatin1String("UNI");
    if (auto *m = qobject_cast<data::DataSetModel *>(DBGrid_Conhecimentos->model())) {
        QList<data::DataSetModel::Column> colunas = m->columns();
        const QString primeira = minuta ? QStringLiteral("Minuta") : QStringLiteral("Controle");
        if (!colunas.isEmpty() && colunas.first().fieldName != primeira) {
            colunas.first() = {primeira, primeira, 100, {}};
            m->setColumns(colunas);
        }
    }
    ClientDataSet_Conhecimentos->close();
    ProgressBar->setValue(0);
    Label_Total->setText(QStringLiteral("0"));
    CalculaProximoNumero();
}

// Edit_Serie must be set before this call. On failure the field keeps its former number. The
// answer is only a proposal, as the number is settled in imprimeAguardando.
void TForm_ConhecimentosAguardandoImpressao::CalculaProximoNumero()
{
    try {
        Edit_ProximoConhecimento->setText(m_operacional->appServer()
                                              .call(QStringLiteral("ProximoNumeroDeCnh"),
                                                    {shell::Config().Filial.trimmed(), Edit_Serie->text().trimmed()})
                                              .toString());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Shows the fields the chosen mode needs and closes the list, which was searched under the
// previous mode. The number also depends on numeroOcultoNaFila, so a change of mode cannot bring
// back a field the installation hides.
void TForm_ConhecimentosAguardandoImpressao::ComboBox_SelecionarChange()
{
    ClientDataSet_Conhecimentos->close();
    const PaineisDaFila p = paineisDaFila(modo(), nomeDaInstalacao(), shell::Config().Filial);
    const bool numeroVisivel = p.proximoNumero && !instalacao::numeroOcultoNaFila(nomeDaInstalacao());
    BitBtn_Ok->setVisible(p.ok);
    Label_ProximoConhecimento->setVisible(numeroVisivel);
    Edit_ProximoConhecimento->setVisible(numeroVisivel);
    Label_Selo->setVisible(p.selo);
    Edit_Selo->setVisible(p.selo);
    Panel_Faixa->setVisible(p.faixa);
    Panel_Controle->setVisible(p.controle);
    Panel_Nota->setVisible(p.notaFiscal);
    ComboBox_Usuario->setVisible(p.usuarios);
    BitBtn_Imprimir->setEnabled(p.imprimir);
    if (modo() == ModoDaFila::NaoImpressos)
        CalculaProximoNumero();
    if (p.controle)
        Edit_Controle->setFocus();
    if (p.notaFiscal)
        Edit_Nota->setFocus();
    // The users are read again each time this mode is chosen. With none found the index is -1, and
    // filtro() then passes an empty user.
    if (p.usuarios) {
        ComboBox_Usuario->clear();
        data::ClientDataSet &g = *ClientDataSet_Geral;
        if (shell::AbreConsulta(g, QString::fromUtf8(UsuariosDaFila),
                                {parFila("P0", QStringLiteral("AGUARDANDO IMPRESSAO")), parFila("P1", QStringLiteral("FRETE CALCULADO"))}))
            for (g.first(); !g.eof(); g.next())
                ComboBox_Usuario->addItem(g.field(0)->asString().trimmed());
        g.close();
        ComboBox_Usuario->setCurrentIndex(ComboBox_Usuario->count() > 0 ? 0 : -1);
    }
}

// Copies the fields as they stand, so the query is built without touching widgets.
// filialLancamento starts as the configured branch; Selecionar replaces it, together with the
// control number, when searching by invoice.
FiltroDaFila TForm_ConhecimentosAguardandoImpressao::filtro() const
{
    FiltroDaFila f;
    f.modo = modo();
    f.filial = shell::Config().Filial;
    f.serie = Edit_Serie->text();
    f.nomeFantasia = nomeDaInstalacao();
    f.regimeEspecialVisivel = instalacao::regimeEspecial(nomeDaInstalacao());
    f.regimeEspecialMarcado = f.regimeEspecialVisivel && CheckBox_RegimeEspecial->isChecked();
    f.emissao = DateTimePicker_EmissaoRegimeEspecial->date();
    f.usuario = ComboBox_Usuario->currentText();
    f.inicial = Edit_Inicial->text();
    f.final = Edit_Final->text();
    f.filialLancamento = shell::Config().Filial;
    f.controle = Edit_Controle->text();
    return f;
}

// True means at least one row is listed. A failed query and an empty result both give false, but
// only the empty result shows the message for the mode and sets the total to 0.
bool TForm_ConhecimentosAguardandoImpressao::abreLista(const FiltroDaFila &f)
{
    const ConsultaDaFila c = consultaDaFila(f);
    data::ClientDataSet &l = *ClientDataSet_Conhecimentos;
    if (!shell::AbreConsulta(l, c.sql, c.params, QStringLiteral("Aguarde! Pesquisando Conhecimentos...")))
        return false;
    if (l.isEmpty()) {
        ui::showMessage(mensagemDaFilaVazia(f.modo));
        Label_Total->setText(QStringLiteral("0"));
        return false;
    }
    Label_Total->setText(QString::number(l.recordCount()));
    return true;
}

// Returns whether bills were listed. A search by invoice takes two queries: the first finds the
// bill's branch and control number, the second lists the bill by them. A failed first query leaves
// the present list as it is, while one that finds nothing closes it.
bool TForm_ConhecimentosAguardandoImpressao::Selecionar()
{
    ProgressBar->setValue(0);
    FiltroDaFila f = filtro();
    bool achou = false;
    switch (f.modo) {
    case ModoDaFila::NotaFiscal: {
        data::ClientDataSet &g = *ClientDataSet_Geral;
        if (!shell::AbreConsulta(g, QString::fromUtf8(ConhecimentoDaNotaNaFila), {parFila("P0", Edit_Nota->text())}))
            return false;
        if (g.isEmpty()) {
            ClientDataSet_Conhecimentos->close();
            ui::showMessage(mensagemDaFilaVazia(f.modo));
            Edit_Nota->setFocus();
            return false;
        }
        // Both keys must be copied into the filter before g is closed, since its row cannot be
        // read afterwards.
        f.filialLancamento = g.fieldByName(QStringLiteral("FilialLancamento"))->asString();
        f.controle = g.fieldByName(QStringLiteral("Controle"))->asString();
        g.close();
        achou = abreLista(f);
        (achou ? static_cast<QWidget *>(DBGrid_Conhecimentos) : Edit_Nota)->setFocus();
        return achou;
    }
    case ModoDaFila::Controle:
        achou = abreLista(f);
        (achou ? static_cast<QWidget *>(DBGrid_Conhecimentos) : Edit_Controle)->setFocus();
        return achou;
    default:
        achou = abreLista(f);
        if (f.modo == ModoDaFila::NaoImpressos || f.modo == ModoDaFila::Usuario)
            CalculaProximoNumero();
        return achou;
    }
}

// Numbers, prints and confirms the current row, in that order. imprime receives only the branch
// and control number, so the server must have given the bill its number before. False tells
// Imprimir to stop the run. Only a RemoteError from the numbering is handled here; other
// exceptions reach the catch in Imprimir.
bool TForm_ConhecimentosAguardandoImpressao::imprimeAguardando(const QString &formulario)
{
    const QString filial = campo("FilialLancamento"), controle = campo("Controle");
    const QString &nome = nomeDaInstalacao();
    const bool especial = instalacao::regimeEspecial(nome) && Edit_Serie->text().trimmed() == QLatin1String("UNI");
    const QString proposto = Edit_ProximoConhecimento->text().trimmed();
    // Passed by reference, so it may come back changed, while proposto keeps what was sent. If
    // 00000123 is sent and comes back, the field moves on to 00000124 after the print; if 00000100
    // comes back, 00000123 stays on offer.
    QString numero = proposto;
    try {
        if (especial) {
            m_operacional->appServer().call(QStringLiteral("AtualizaCnhRegimeEspecial"),
                                            {remote::Arg::ref(numero), filial, controle, DateTimePicker_EmissaoRegimeEspecial->date()});
        } else {
            // The date is the last argument and is added only with emissaoNaFila, so the call
            // carries four or five arguments.
            remote::Args args{remote::Arg::ref(numero), filial, controle, Edit_Selo->text().trimmed()};
            if (instalacao::emissaoNaFila(nome))
                args << remote::Arg(DateTimePicker_EmissaoRegimeEspecial->date());
            m_operacional->appServer().call(QStringLiteral("AtualizaNumeroDeCnh"), args);
        }
    } catch (const data::RemoteError &e) {
        // a number another workstation took meanwhile: the next reading offers a free one
        ui::showMessage(e.message());
        CalculaProximoNumero();
        return false;
    }
    data::ClientDataSet &l = *ClientDataSet_Conhecimentos;
    // Repeats the server's change in the local row, so the grid shows it without a new query.
    // mergeChangeLog makes it part of the base data; otherwise it would remain as a pending
    // update.
    l.edit();
    if (especial || !instalacao::numeroOcultoNaFila(nome))
        l.fieldByName(QStringLiteral("Conhecimento"))->setAsString(numero);
    l.fieldByName(QStringLiteral("SituacaoDaImpressaoDoCtrc"))->setAsString(QStringLiteral("DOCUMENTO IMPRESSO"));
    l.post();
    l.mergeChangeLog();

    const printouts::ResultadoDaImpressaoDoConhecimento r = imprime(filial, controle, formulario, 100);
    if (!r.imprimiu()) {
        // the bill keeps its number and waits; the next batch prints it again
        if (r.situacao != printouts::ResultadoDaImpressaoDoConhecimento::NaoEncontrado)
            ui::showMessage(r.mensagem.isEmpty() ? QStringLiteral("Formulário %1 sem layout de impressão").arg(formulario) : r.mensagem);
        return false;
    }
    m_operacional->appServer().call(QStringLiteral("ConfirmaImpressaoDeCnh"), {filial, controle});
    // a bill that kept the number of an earlier failed print leaves the proposal free
    if (numero == comZerosFila(proposto, 0, 8))
        Edit_ProximoConhecimento->setText(comZerosFila(numero, 1, 8));
    // The seal moves on by one for each printed bill, in ten digits: 0000000041 becomes
    // 0000000042. A failed print has returned before this and leaves it unchanged.
    if (instalacao::seloValidadoNaFila(nome, shell::Config().Filial))
        Edit_Selo->setText(comZerosFila(Edit_Selo->text(), 1, 10));
    return true;
}

// Checks the fields the mode needs, then prints from the open list. The checks come before any
// server call, so a refused seal or number ends the run with no bill numbered. An exception ends
// the run too, but the rows already printed stay as they are.
void TForm_ConhecimentosAguardandoImpressao::Imprimir()
{
    const QString &nome = nomeDaInstalacao();
    const ModoDaFila m = modo();
    if (m == ModoDaFila::NaoImpressos && instalacao::seloValidadoNaFila(nome, shell::Config().Filial)) {
        // Checked in two steps, so that letters and a zero seal give different messages. The
        // padded text goes back into the field because imprimeAguardando sends what the field
        // holds.
        const QString selo = comZerosFila(Edit_Selo->text(), 0, 10);
        if (selo.isEmpty()) {
            ui::showMessage(QStringLiteral("Digite apenas números para o Selo Fiscal!"));
            return;
        }
        Edit_Selo->setText(selo);
        if (!numeroValido(selo, 10)) {
            ui::showMessage(QStringLiteral("Digite um número válido para o Selo Fiscal!"));
            return;
        }
    }
    data::ClientDataSet &l = *ClientDataSet_Conhecimentos;
    if (!l.active() || l.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Conhecimentos/Notas/Minutas para serem impressos"));
        return;
    }
    if (m == ModoDaFila::NaoImpressos) {
        const QString n = comZerosFila(Edit_ProximoConhecimento->text(), 0, 8);
        if (!numeroValido(n, 8)) {
            ui::showMessage(QStringLiteral("Informe o Próximo Número Corretamente"));
            return;
        }
        Edit_ProximoConhecimento->setText(n);
    }
    const bool somenteMarcado = CheckBox_SomenteMarcado->isChecked();
    // A single print keeps to the control number of the marked row; a whole run starts at the top,
    // wherever the cursor was.
    if (somenteMarcado)
        l.locate(QStringLiteral("Controle"), l.fieldByName(QStringLiteral("Controle"))->asVariant());
    else
        l.first();
    ProgressBar->setRange(0, l.recordCount());
    const QString formulario = Edit_Formulario->text().trimmed();
    // A decimal comma is accepted: "87,5" is read as 87.5. Without percentualNaReimpressao the
    // value is 100, whatever the field holds. It applies to reprints only, as waiting bills are
    // printed at 100.
    const double percentual =
        instalacao::percentualNaReimpressao(nome) ? CurrencyEdit_Fator->text().trimmed().replace(u',', u'.').toDouble() : 100.0;
    try {
        while (!l.eof()) {
            // The status is tested before the mode, so a waiting bill is numbered whichever mode
            // listed it.
            if (campo("SituacaoDaImpressaoDoCtrc") == QLatin1String("AGUARDANDO IMPRESSAO")) {
                if (!imprimeAguardando(formulario))
                    return;
            } else if (m == ModoDaFila::ReImpressao) {
                // A reprint changes neither number nor status and sends no confirmation. It stops
                // the run only when there is a message to show.
                const auto r = imprime(campo("FilialLancamento"), campo("Controle"), formulario, percentual);
                if (!r.imprimiu() && !r.mensagem.isEmpty()) {
                    ui::showMessage(r.mensagem);
                    return;
                }
            }
            // rows neither waiting nor reprinted are passed over, so the batch never stays on one
            if (somenteMarcado)
                return;
            // Reached only in a whole run. Rows passed over count as well, so the bar ends at
            // recordCount.
            ProgressBar->setValue(ProgressBar->value() + 1);
            l.next();
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Prints the marked bill with form 0034, whatever form the series has. No number is requested, the
// row is not changed and no confirmation is sent.
void TForm_ConhecimentosAguardandoImpressao::ImprimeMinuta()
{
    data::ClientDataSet &l = *ClientDataSet_Conhecimentos;
    if (!l.active() || l.isEmpty())
        return;
    const auto r = imprime(campo("FilialLancamento"), campo("Controle"), QStringLiteral("0034"), 100);
    if (!r.imprimiu() && !r.mensagem.isEmpty())
        ui::showMessage(r.mensagem);
}

// The final number follows the initial one, so typing 123 gives the range 00000123 to 00000123, a
// single bill, until the final one is changed. Text that is no number empties both fields.
void TForm_ConhecimentosAguardandoImpressao::Edit_InicialExit()
{
    Edit_Inicial->setText(comZerosFila(Edit_Inicial->text(), 0, 8));
    Edit_Final->setText(Edit_Inicial->text());
}

void TForm_ConhecimentosAguardandoImpressao::Edit_FinalExit() { Edit_Final->setText(comZerosFila(Edit_Final->text(), 0, 8)); }

// A refused number is reported but left in the field for correction; Imprimir checks it again in
// the NaoImpressos mode.
void TForm_ConhecimentosAguardandoImpressao::Edit_ProximoConhecimentoExit()
{
    const QString n = comZerosFila(Edit_ProximoConhecimento->text(), 0, 8);
    if (!numeroValido(n, 8)) {
        ui::showMessage(QStringLiteral("Informe o próximo número corretamente"));
        return;
    }
    Edit_ProximoConhecimento->setText(n);
}

// Refused text gets a message and stays in the field as typed. An accepted seal is padded to ten
// digits, so 42 becomes 0000000042.
void TForm_ConhecimentosAguardandoImpressao::Edit_SeloExit()
{
    const QString t = Edit_Selo->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0000000000")) {
        ui::showMessage(QStringLiteral("Informe o próximo número corretamente"));
        return;
    }
    const QString n = comZerosFila(t, 0, 10);
    if (n.isEmpty()) {
        ui::showMessage(QStringLiteral("Informe o próximo número do Selo corretamente"));
        return;
    }
    Edit_Selo->setText(n);
}

// Pads to twelve digits; text that is no number stays as typed, without a message. The focus then
// goes to the Ok button, so the search can be started from the keyboard.
void TForm_ConhecimentosAguardandoImpressao::Edit_ControleExit()
{
    const QString n = comZerosFila(Edit_Controle->text(), 0, 12);
    if (!n.isEmpty())
        Edit_Controle->setText(n);
    BitBtn_OkControle->setFocus();
}

// Receives the keys that the focused child did not consume. The modifiers are compared for
// equality, so Ctrl+Shift+P goes to the base class. Ctrl+P shows or hides the percentage with its
// label, and is consumed even where the installation does not offer it.
void TForm_ConhecimentosAguardandoImpressao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    if (e->key() == Qt::Key_P && e->modifiers() == Qt::ControlModifier) {
        if (instalacao::percentualNaReimpressao(nomeDaInstalacao())) {
            const bool mostra = !CurrencyEdit_Fator->isVisible();
            CurrencyEdit_Fator->setVisible(mostra);
            Label_Fator->setVisible(mostra);
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

// Registers a factory, not a window: each call makes a new screen without a parent, which its
// delete-on-close attribute frees. It must run before the screen is requested by name.
void registraTelaConhecimentosAguardandoImpressao()
{
    ui::registerScreen(QStringLiteral("TForm_ConhecimentosAguardandoImpressao"), [] { return new TForm_ConhecimentosAguardandoImpressao; });
}

} // namespace cv::billoflading
