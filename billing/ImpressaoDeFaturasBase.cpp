/*
 * Builds the shared invoice print screen, searches the invoices and runs the print over them. A
 * selection's Ok button gathers parameters and goes through abreLista, which refills
 * ClientDataSet_Fatura; the grid, the totals and the run all work on that one dataset and its
 * current row. Imprimir walks the rows and leaves each to the derived screen's imprimeAtual, which
 * can pass the row to imprimeFatura with a layout code. Changing the selection closes the list, so
 * a run needs a search first. The batch selection also needs abreLotes, which the derived screen
 * has to call.
 */
#include "billing/ImpressaoDeFaturasBase.h"

#include "billing/ImprimeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "platform/data/DataSetModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

QPushButton *botao(const QString &texto, const char *nome, QWidget *pai = nullptr)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLineEdit *edicao(const char *nome, int largura, const QString &dica = {})
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(largura);
    e->setToolTip(dica);
    return e;
}

const QString Cancelada = QStringLiteral("CANCELADA");

} // namespace

// Adding 0 with a width of 8 is what pads the number: "123" becomes "00000123". The conversion
// error for other text ends here, so leaving a box with such text shows no message; callers learn
// of it from the result alone.
bool CompletaNumeroDaFatura(QLineEdit *edit)
{
    const QString t = edit->text().trimmed();
    try {
        edit->setText(shell::IncrementaComZeros(t, 0, 8));
        return true;
    } catch (const shell::ErroDeConversao &) {
        return false;
    }
}

// The screen is deleted when it closes, so it must be created with new, and no pointer to it may
// be used after that. The batch dataset is only created here, not opened.
ImpressaoDeFaturasBase::ImpressaoDeFaturasBase(ConfiguracaoDaImpressaoDeFaturas config, remote::ConnectionBroker *faturamento,
                                               QWidget *parent)
    : QWidget(parent), m_config(std::move(config)), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento")))
{
    setObjectName(m_config.nome);
    setWindowTitle(m_config.titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 520);
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_Fatura = data::conjuntoNomeado(this, "ClientDataSet_Fatura", m_faturamento, geral);
    // contaLista fetches this sum by the name ValorTotalFatura, so the two must stay equal.
    ClientDataSet_Fatura->addAggregate({QStringLiteral("ValorTotalFatura"), QStringLiteral("Sum(ValorDaFatura)"), QStringLiteral("###,##0.00")});
    ClientDataSet_Lote = data::conjuntoNomeado(this, "ClientDataSet_Lote", m_faturamento, geral);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = m_barra = new QHBoxLayout;
    dxBarButton_Imprimir = botao(QStringLiteral("Imprimir     "), "dxBarButton_Imprimir");
    dxBarButton_Configurar = botao(QStringLiteral("  Configurar    "), "dxBarButton_Configurar");
    dxBarButton_Configurar->setToolTip(QStringLiteral("Configurar Impressora"));
    dxBarButton_Ajuda = botao(QStringLiteral("Ajuda"), "dxBarButton_Ajuda");
    dxBarButton_Fechar = botao(QStringLiteral("&Fechar"), "dxBarButton_Fechar");
    // Without focus, a click on these buttons leaves the cursor in the box being edited, so it
    // does not trigger that box's editingFinished padding.
    for (QPushButton *b : {dxBarButton_Imprimir, dxBarButton_Configurar, dxBarButton_Ajuda, dxBarButton_Fechar}) {
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
    }
    barra->addStretch();
    raiz->addLayout(barra);

    auto *selecao = new QHBoxLayout;
    ComboBox_Selecionar = new QComboBox;
    ComboBox_Selecionar->setObjectName(QStringLiteral("ComboBox_Selecionar"));
    for (const auto &[texto, tipo] : m_config.selecoes)
        ComboBox_Selecionar->addItem(texto);
    auto *rotulo = new QLabel(QStringLiteral("Selecionar"));
    selecao->addWidget(rotulo);
    selecao->addWidget(ComboBox_Selecionar);
    // a screen with one selection shows only its panel
    rotulo->setVisible(m_config.selecoes.size() > 1);
    ComboBox_Selecionar->setVisible(m_config.selecoes.size() > 1);

    Panel_NaoImpressos = new QWidget;
    Panel_NaoImpressos->setObjectName(QStringLiteral("Panel_NaoImpressos"));
    auto *naoImpressos = new QHBoxLayout(Panel_NaoImpressos);
    naoImpressos->setContentsMargins(0, 0, 0, 0);
    BitBtn_NaoImpressos = botao(QStringLiteral("Ok"), "BitBtn_NaoImpressos");
    naoImpressos->addWidget(BitBtn_NaoImpressos);
    selecao->addWidget(Panel_NaoImpressos);

    Panel_Fatura = new QWidget;
    Panel_Fatura->setObjectName(QStringLiteral("Panel_Fatura"));
    auto *porNumero = new QHBoxLayout(Panel_Fatura);
    porNumero->setContentsMargins(0, 0, 0, 0);
    Edit_Empresa = edicao("Edit_Empresa", 40);
    Edit_Empresa->setMaxLength(2);
    Edit_Serie = edicao("Edit_Serie", 50);
    Edit_Serie->setMaxLength(3);
    Edit_FaturaInicial = edicao("Edit_FaturaInicial", 100, QStringLiteral("Fatura Inicial"));
    Edit_FaturaFinal = edicao("Edit_FaturaFinal", 100, QStringLiteral("Fatura Final"));
    // textEdited fires for typing but not for setText, so writing the upper-case text back does
    // not call this again: "f01" turns into "F01" once.
    for (QLineEdit *e : {Edit_Serie, Edit_FaturaInicial, Edit_FaturaFinal})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    BitBtn1 = botao(QStringLiteral("Ok"), "BitBtn1");
    // The two boxes are created in either case, because the constructor's end still writes their
    // first values.
    if (m_config.comEmpresaESerie) {
        porNumero->addWidget(new QLabel(QStringLiteral("Empresa")));
        porNumero->addWidget(Edit_Empresa);
        porNumero->addWidget(new QLabel(QString::fromUtf8("Série")));
        porNumero->addWidget(Edit_Serie);
    } else {
        Edit_Empresa->hide();
        Edit_Serie->hide();
    }
    porNumero->addWidget(new QLabel(QStringLiteral("Fatura Inicial e final")));
    porNumero->addWidget(Edit_FaturaInicial);
    porNumero->addWidget(Edit_FaturaFinal);
    porNumero->addWidget(BitBtn1);
    selecao->addWidget(Panel_Fatura);

    Panel_Lote = new QWidget;
    Panel_Lote->setObjectName(QStringLiteral("Panel_Lote"));
    auto *porLote = new QHBoxLayout(Panel_Lote);
    porLote->setContentsMargins(0, 0, 0, 0);
    DBEdit_NumeroDoLote = edicao("DBEdit_NumeroDoLote", 160);
    DBEdit_NumeroDoLote->setReadOnly(true);
    Button_LoteAnterior = botao(QStringLiteral("<"), "Button_LoteAnterior");
    Button_LoteProximo = botao(QStringLiteral(">"), "Button_LoteProximo");
    BitBtn_Lote = botao(QStringLiteral("Ok"), "BitBtn_Lote");
    porLote->addWidget(new QLabel(QString::fromUtf8("Número do Lote")));
    porLote->addWidget(DBEdit_NumeroDoLote);
    porLote->addWidget(Button_LoteAnterior);
    porLote->addWidget(Button_LoteProximo);
    porLote->addWidget(BitBtn_Lote);
    selecao->addWidget(Panel_Lote);
    selecao->addStretch();
    raiz->addLayout(selecao);

    // Left empty here; a derived screen fills the row through linhaDaTela.
    m_linhaExtra = new QHBoxLayout;
    raiz->addLayout(m_linhaExtra);

    QList<data::DataSetModel::Column> colunas{{QStringLiteral("Empresa"), QStringLiteral("Empresa"), 60, {}},
                                              {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 80, {}},
                                              {QStringLiteral("SerieDaFatura"), QString::fromUtf8("Série"), 50, {}}};
    // Appended between the two fixed groups, since the order in this list is the order in the
    // grid.
    if (m_config.comEmissao)
        colunas.append({QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, {}});
    colunas += {{QStringLiteral("ValorDaFatura"), QStringLiteral("Valor da Fatura"), 110, QStringLiteral("###,##0.00")},
                {QStringLiteral("NumeroDoLote"), QString::fromUtf8("Número do Lote"), 140, {}},
                {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 300, {}}};
    Grade = shell::CriaGradeConsulta(this, ClientDataSet_Fatura, colunas, m_config.nomeDaGrade);
    // Lets eventFilter see the grid's keys before the grid does.
    Grade->installEventFilter(this);
    raiz->addWidget(Grade, 1);

    auto *rodape = new QHBoxLayout;
    RxCalcEdit_Total = edicao("RxCalcEdit_Total", 80, QStringLiteral("Quantidade de Faturas Selectionadas"));
    RxCalcEdit_Total->setReadOnly(true);
    RxCalcEdit_Total->setAlignment(Qt::AlignRight);
    DBEdit_ValorTotalFatura = edicao("DBEdit_ValorTotalFatura", 130, QStringLiteral("Valor Total das Faturas Selecionadas"));
    DBEdit_ValorTotalFatura->setReadOnly(true);
    DBEdit_ValorTotalFatura->setAlignment(Qt::AlignRight);
    rodape->addWidget(new QLabel(QStringLiteral("Total de Faturas")));
    rodape->addWidget(RxCalcEdit_Total);
    if (m_config.comValorTotal) {
        rodape->addWidget(new QLabel(QStringLiteral("Valor Total do Lote")));
        rodape->addWidget(DBEdit_ValorTotalFatura);
    } else {
        DBEdit_ValorTotalFatura->hide();
    }
    CheckBox_Marcado = new QCheckBox(QStringLiteral("Imprimir somente o registro marcado"));
    CheckBox_Marcado->setObjectName(QStringLiteral("CheckBox_Marcado"));
    CheckBox_Marcado->setChecked(true);
    rodape->addWidget(CheckBox_Marcado);
    // Set to null first, so that a screen without a label for the box can be told apart; code
    // using the box must belong to a screen that configures one.
    CheckBox_Visualizar = nullptr;
    if (!m_config.rotuloDoVisualizar.isEmpty()) {
        CheckBox_Visualizar = new QCheckBox(m_config.rotuloDoVisualizar);
        CheckBox_Visualizar->setObjectName(m_config.nomeDoVisualizar);
        rodape->addWidget(CheckBox_Visualizar);
    }
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    rodape->addWidget(ProgressBar, 1);
    // keeps the row to the left while the bar is hidden
    rodape->addStretch();
    raiz->addLayout(rodape);

    // Connected after the combo was filled, so the first entry becoming current did not fire it.
    // That is why SelecionarChange is called by hand at the end of the constructor.
    connect(ComboBox_Selecionar, &QComboBox::currentIndexChanged, this, [this] { SelecionarChange(); });
    connect(Edit_FaturaInicial, &QLineEdit::editingFinished, this, &ImpressaoDeFaturasBase::FaturaInicialExit);
    connect(Edit_FaturaFinal, &QLineEdit::editingFinished, this, &ImpressaoDeFaturasBase::FaturaFinalExit);
    // With this option, leaving company or series does the same as leaving the first number: it is
    // padded and copied over the last one.
    if (m_config.copiaAoSairDaEmpresaESerie)
        for (QLineEdit *e : {Edit_Empresa, Edit_Serie})
            connect(e, &QLineEdit::editingFinished, this, &ImpressaoDeFaturasBase::FaturaInicialExit);
    connect(BitBtn_NaoImpressos, &QPushButton::clicked, this, &ImpressaoDeFaturasBase::NaoImpressos);
    connect(BitBtn1, &QPushButton::clicked, this, &ImpressaoDeFaturasBase::PorNumero);
    connect(BitBtn_Lote, &QPushButton::clicked, this, &ImpressaoDeFaturasBase::PorLote);
    // The dataset's current row is the chosen batch. The box only mirrors it, so each move has to
    // be followed by mostraLote.
    connect(Button_LoteAnterior, &QPushButton::clicked, this, [this] {
        ClientDataSet_Lote->prior();
        mostraLote();
    });
    connect(Button_LoteProximo, &QPushButton::clicked, this, [this] {
        ClientDataSet_Lote->next();
        mostraLote();
    });
    connect(dxBarButton_Imprimir, &QPushButton::clicked, this, &ImpressaoDeFaturasBase::Imprimir);
    connect(dxBarButton_Configurar, &QPushButton::clicked, this, &ImpressaoDeFaturasBase::Configurar);
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // "Ajuda" has no page of its own
    connect(dxBarButton_Ajuda, &QPushButton::clicked, this, [] {});

    Edit_Empresa->setText(m_config.empresaInicial.isEmpty() ? shell::Config().Empresa : m_config.empresaInicial);
    // The proposed series is "F" and the branch, cut to the three characters the box takes: branch
    // "01" gives "F01".
    Edit_Serie->setText((QStringLiteral("F") + shell::Config().Filial).left(3));
    SelecionarChange();
}

// Combo entries were added in the order of selecoes, so the index serves both. With nothing
// chosen, or no selections configured, the number range is the fallback.
SelecaoDeFaturas ImpressaoDeFaturasBase::selecaoAtual() const
{
    const int i = ComboBox_Selecionar->currentIndex();
    return i >= 0 && i < m_config.selecoes.size() ? m_config.selecoes.at(i).second : SelecaoDeFaturas::PorNumero;
}

// The totals are plain boxes not bound to the dataset, so closing it would leave the old figures
// standing without these resets.
void ImpressaoDeFaturasBase::fechaLista()
{
    ClientDataSet_Fatura->close();
    RxCalcEdit_Total->setText(QStringLiteral("0"));
    DBEdit_ValorTotalFatura->clear();
    ProgressBar->setValue(0);
}

// The list is closed first, so rows found under one selection cannot be printed while another one
// is showing.
void ImpressaoDeFaturasBase::SelecionarChange()
{
    fechaLista();
    const SelecaoDeFaturas s = selecaoAtual();
    Panel_NaoImpressos->setVisible(s == SelecaoDeFaturas::NaoImpressos);
    Panel_Fatura->setVisible(s == SelecaoDeFaturas::PorNumero);
    Panel_Lote->setVisible(s == SelecaoDeFaturas::PorLote);
    if (s == SelecaoDeFaturas::PorNumero)
        Edit_FaturaInicial->setFocus();
}

// The first number overwrites the last one each time the box is left or Enter is pressed, so
// typing "57" alone asks for 00000057 to 00000057. For a wider range the last number has to be
// typed afterwards. Text that could not be padded is not copied.
void ImpressaoDeFaturasBase::FaturaInicialExit()
{
    if (CompletaNumeroDaFatura(Edit_FaturaInicial))
        Edit_FaturaFinal->setText(Edit_FaturaInicial->text());
}

void ImpressaoDeFaturasBase::FaturaFinalExit() { CompletaNumeroDaFatura(Edit_FaturaFinal); }

// All three searches end here. The old list goes first, so when AbreConsulta returns false the
// count still reads 0 and no "nothing found" message appears. The text in vazia is shown only
// after a search that worked and brought no rows.
void ImpressaoDeFaturasBase::abreLista(const QString &sql, const QList<std::pair<QString, QVariant>> &params, const QString &vazia)
{
    fechaLista();
    QList<data::Param> ps;
    for (const auto &[nome, valor] : params)
        ps.append(data::Param{nome, valor});
    if (!shell::AbreConsulta(*ClientDataSet_Fatura, sql, ps, QStringLiteral("Aguarde! Pesquisando Base de Dados")))
        return;
    contaLista();
    if (ClientDataSet_Fatura->isEmpty())
        ui::showMessage(vazia);
}

// Has to be called after each change to the rows. The count reads 0 for a closed list; the sum is
// left blank for a closed or empty one.
void ImpressaoDeFaturasBase::contaLista()
{
    data::ClientDataSet &ds = *ClientDataSet_Fatura;
    const bool aberta = ds.active();
    RxCalcEdit_Total->setText(text::format(u"%d", {aberta ? ds.recordCount() : 0}));
    DBEdit_ValorTotalFatura->setText(aberta && !ds.isEmpty() ? ds.aggregateText(QStringLiteral("ValorTotalFatura")) : QString());
}

// Uses the session's company, not the one typed in the number panel.
void ImpressaoDeFaturasBase::NaoImpressos()
{
    abreLista(m_config.sqlNaoImpressos,
              {{QStringLiteral("Empresa"), shell::Config().Empresa}, {QStringLiteral("SituacaoImpressao"), QStringLiteral("AGUARDANDO IMPRESSAO")},
               {QStringLiteral("Cancelada"), Cancelada}},
              m_config.semAguardando);
}

void ImpressaoDeFaturasBase::PorNumero()
{
    // The names follow the statement's placeholders, not the order in this list: without company
    // and series the range is still P2 and P3. The numbers go as they stand in the boxes; padding
    // was done when the boxes were left.
    QList<std::pair<QString, QVariant>> ps{{QStringLiteral("P2"), Edit_FaturaInicial->text().trimmed()},
                                           {QStringLiteral("P3"), Edit_FaturaFinal->text().trimmed()}};
    if (m_config.comEmpresaESerie)
        ps += {{QStringLiteral("P0"), Edit_Empresa->text().trimmed()}, {QStringLiteral("P1"), Edit_Serie->text().trimmed()}};
    // Bound only when the screen excludes cancelled invoices, so this option and the :P4 in the
    // screen's statement must agree.
    if (m_config.excluiCanceladas)
        ps.append({QStringLiteral("P4"), Cancelada});
    abreLista(m_config.sqlPorNumero, ps, QString::fromUtf8("Faturas não encontrada"));
}

// Takes the batch from the navigator's current row, not from the box. With the navigator closed or
// without rows, the search still runs, with an empty batch.
void ImpressaoDeFaturasBase::PorLote()
{
    const QString lote = ClientDataSet_Lote->active() && !ClientDataSet_Lote->isEmpty()
                             ? ClientDataSet_Lote->fieldByName(QStringLiteral("NumeroDoLote"))->asString()
                             : QString();
    QList<std::pair<QString, QVariant>> ps{{QStringLiteral("P0"), lote}};
    if (m_config.excluiCanceladas)
        ps.append({QStringLiteral("P1"), Cancelada});
    abreLista(m_config.sqlPorLote, ps, QString::fromUtf8("Faturas não encontrada neste Lote"));
}

// Can be called again to refresh the navigator: parameters of the earlier opening are cleared
// before the statement is set.
void ImpressaoDeFaturasBase::abreLotes()
{
    data::ClientDataSet &l = *ClientDataSet_Lote;
    l.close();
    l.params().clear();
    l.setCommandText(m_config.sqlLotes);
    // Only a statement that names :Limite gets the parameter; it then asks for 15 batches.
    if (m_config.sqlLotes.contains(QLatin1String(":Limite")))
        l.setParam(QStringLiteral("Limite"), 15);
    l.open();
    mostraLote();
}

void ImpressaoDeFaturasBase::mostraLote()
{
    data::ClientDataSet &l = *ClientDataSet_Lote;
    DBEdit_NumeroDoLote->setText(l.active() && !l.isEmpty() ? l.fieldByName(QStringLiteral("NumeroDoLote"))->asString() : QString());
}

QString ImpressaoDeFaturasBase::campo(const char *nome) const
{
    return ClientDataSet_Fatura->fieldByName(QLatin1String(nome))->asString().trimmed();
}

// Does nothing on a closed or empty list, so Delete raises no question there. The totals are taken
// again after the removal.
void ImpressaoDeFaturasBase::ExcluiDaLista()
{
    data::ClientDataSet &ds = *ClientDataSet_Fatura;
    if (!ds.active() || ds.isEmpty())
        return;
    if (!ui::askYesNo(QString::fromUtf8("Confirma a exclusão desta Fatura da lista de Impressão ? ")))
        return;
    // from the list on the screen only: the change log is never sent
    ds.remove();
    contaLista();
}

// Starts at the grid's current row, not at the first. The bar's maximum is the whole list, so a
// run from row 4 of 10 ends at 7 of 10. A row with nothing to print counts as done and the run
// goes on.
void ImpressaoDeFaturasBase::Imprimir()
{
    data::ClientDataSet &ds = *ClientDataSet_Fatura;
    if (!ds.active() || ds.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Faturas para serem impressas"));
        return;
    }
    if (!antesDeImprimir())
        return;
    ProgressBar->setValue(0);
    ProgressBar->setMaximum(ds.recordCount());
    try {
        while (!ds.eof()) {
            // Returns before next(), so the failed invoice stays the current row and the next run
            // begins with it.
            if (imprimeAtual() == Resultado::Falhou) {
                ui::showMessage(m_config.falhaNaImpressao);
                return;
            }
            ds.next();
            ProgressBar->setValue(ProgressBar->value() + 1);
            // Checked after next(), so with the box ticked one row is printed and the cursor
            // already stands on the following one; pressing the button again prints that. The box
            // is read on each pass, so its state during the run counts.
            if (CheckBox_Marcado->isChecked())
                break;
        }
    } catch (const std::exception &) {
        // An exception ends the run with the same message as a failed row. antesDeImprimir is
        // called before the try, so what it throws is not caught here.
        ui::showMessage(m_config.falhaNaImpressao);
    }
}

// Reduces the dispatcher's outcome to the three the run knows: failed stops it, printed or shown
// counts as Impressa, and the remaining ones, such as an invoice not found or a code without
// layout, become NadaAImprimir.
ImpressaoDeFaturasBase::Resultado ImpressaoDeFaturasBase::imprimeFatura(const QString &codigo, bool visualizar)
{
    const QString empresa = campo("Empresa"), serie = campo("SerieDaFatura"), fatura = campo("Fatura");
    const ResultadoDaFatura r = ImprimeFatura(empresa, serie, fatura, codigo, visualizar, false, false);
    using S = ResultadoDaFatura::Situacao;
    if (r.situacao == S::Falhou)
        return Resultado::Falhou;
    if (r.situacao != S::Impressa && r.situacao != S::Visualizada)
        return Resultado::NadaAImprimir;
    // Reads a column the grid does not show, so the list statements must bring SituacaoImpressao.
    // A reprint of an invoice in another state makes no server call.
    if (campo("SituacaoImpressao") == QLatin1String("AGUARDANDO IMPRESSAO"))
        m_faturamento->appServer().call(QStringLiteral("FaturaImpressa"), {empresa, serie, fatura});
    return Resultado::Impressa;
}

void ImpressaoDeFaturasBase::Configurar() { shell::ConfiguraImpressora(this); }

bool ImpressaoDeFaturasBase::eventFilter(QObject *o, QEvent *e)
{
    // Returning true keeps the key from the grid itself. The event type is tested before the cast,
    // which is valid only for key events.
    if (o == Grade && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete) {
        ExcluiDaLista();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// A free function taking the window and its help button, so a screen not derived from this base
// can use the same keys.
bool TeclaDaTelaDeImpressao(QWidget *tela, QKeyEvent *e, QPushButton *ajuda)
{
    if (e->key() == Qt::Key_Escape) {
        tela->close();
        return true;
    }
    // The modifiers must be Ctrl alone: Ctrl+Shift+K is not taken.
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(tela);
        return true;
    }
    if (e->key() == Qt::Key_F1) {
        ajuda->click();
        return true;
    }
    return false;
}

// Other keys go on to QWidget, which leaves them unaccepted so that a parent can handle them.
void ImpressaoDeFaturasBase::keyPressEvent(QKeyEvent *e)
{
    if (!TeclaDaTelaDeImpressao(this, e, dxBarButton_Ajuda))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing
