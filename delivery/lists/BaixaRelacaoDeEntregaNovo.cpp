/*
 * Writes off a delivery list or reverses the write-off, with the lists in an upper grid and the
 * current list's invoices and pickups in two tabs. A search first calls the server with the
 * criteria and then opens the main data set, whose nested sets fill the tabs. Each change of row
 * runs through linhaDaListaMudou and linhaDaNotaMudou, which decide what may be used or edited.
 * The write-off and its reversal are remote calls; after a success the screen edits its own rows
 * to match and merges the change log. Only the rescheduling of a pickup is sent through
 * applyUpdates.
 */
#include "delivery/lists/BaixaRelacaoDeEntregaNovo.h"
#include "platform/ui/DateEdit.h"

#include "delivery/lists/ConsultasDaBaixa.h"
#include "delivery/lists/RegrasDaBaixa.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

using data::ClientDataSet;

namespace {

QString u8b(const char *t) { return QString::fromUtf8(t); }

// Names the widget or data set and returns it with its own type, so that creating, naming and
// assigning fit in one expression.
template <class W> W *nomeadoB(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The bar's buttons take no focus, by click or by Tab, so it stays in the field or grid in use.
QToolButton *botaoB(QHBoxLayout *barra, const char *nome, const char *texto)
{
    auto *b = nomeadoB(new QToolButton, nome);
    b->setText(u8b(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(b);
    return b;
}

// An invalid date stands for a missing field, a null and the zero date 30/12/1899 alike, so
// callers need only isValid(). It does not check that the set is open or has a row, as
// textoDoCampo does; the caller must.
QDate dataDoCampo(const ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    if (!f || f->isNull())
        return {};
    const QDate d = f->asDateTime().date();
    // an older row's zero date is no date
    return d == QDate(1899, 12, 30) ? QDate() : d;
}

// A closed or empty set and a missing field all give an empty text, so the list's fields can be
// asked for before any search.
QString textoDoCampo(const ClientDataSet *ds, const char *nome)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// Writes the day at midnight, or null for an invalid date. The caller must already have the set in
// edit or append state, and posts it.
void gravaData(ClientDataSet *ds, const char *nome, QDate d)
{
    data::Field *f = ds->fieldByName(QLatin1String(nome));
    if (d.isValid())
        f->setValue(QDateTime(d, QTime(0, 0)));
    else
        f->clear();
}

// The delivery-date column: a date editor without time; a date before the bill's emission or
// after today is refused and the row's edit cancelled.
class EditorDaDataDeEntrega : public QStyledItemDelegate {
public:
    EditorDaDataDeEntrega(ClientDataSet *notas, const QDate *hoje, QObject *pai)
        : QStyledItemDelegate(pai), m_notas(notas), m_hoje(hoje) {}
    // The editor gets no date limits; the range is checked in setModelData, where the user can be
    // told the reason.
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new cv::ui::DateEdit(pai);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        return e;
    }
    // Reads the data set's current row and not the index, so the row being edited must be the
    // current one. A row without a date starts at the server's day.
    void setEditorData(QWidget *editor, const QModelIndex &) const override
    {
        const QDate d = dataDoCampo(m_notas, "DataDeEntrega");
        static_cast<QDateEdit *>(editor)->setDate(d.isValid() ? d : *m_hoje);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &) const override
    {
        const QDate digitada = static_cast<QDateEdit *>(editor)->date();
        const QString recusa = recusaDaDataDigitada(digitada, dataDoCampo(m_notas, "DataDeEmissao"), *m_hoje);
        // Begins an edit only when none is open, since the row may already be in that state.
        if (!m_notas->isEditing())
            m_notas->edit();
        // The cancel drops the pending edit, and a second edit then empties the delivery date. A
        // refused date thus also removes the one the row had: with 15/12 stored and 18/12 refused,
        // the cell ends up blank.
        if (!recusa.isEmpty()) {
            ui::showMessage(recusa);
            m_notas->cancel();
            m_notas->edit();
            gravaData(m_notas, "DataDeEntrega", {});
            m_notas->post();
            return;
        }
        gravaData(m_notas, "DataDeEntrega", digitada);
        m_notas->post();
    }

private:
    // Neither pointer is owned. The day is read through the pointer at each use, so it must point
    // to something that lives as long as the grid is in use, here the form's DataDoDia.
    ClientDataSet *m_notas;
    const QDate *m_hoje;
};

} // namespace

// The brokers pass through shell::brokerDaTela because the registered screen is created without
// arguments. The data sets are built before the grids that bind to them, and the signals are
// connected after the opening queries.
TForm_BaixaRelacaoDeEntregaNovo::TForm_BaixaRelacaoDeEntregaNovo(remote::ConnectionBroker *operacional,
                                                                 remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_BaixaRelacaoDeEntregaNovo"));
    setWindowTitle(u8b("Baixar/Estornar Relação de Entrega"));
    // The form deletes itself when closed, so it must be created with new and not used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1020, 620);

    // The server's day, not the workstation's. It is read once and serves as the picker's first
    // value, the limit for typed dates and the day of the write-off; ReAgendarColeta asks the
    // server again.
    DataDoDia = registers::DataDoServidor(m_licenca);
    ClientDataSet_RelacaoDeEntrega =
        registers::novoDataSet(this, "ClientDataSet_RelacaoDeEntrega", m_operacional, QStringLiteral("DataSetProvider_ConsultaREBaixa"));
    // The invoices and pickups are nested in the list's rows, so they arrive with the main set and
    // have no query of their own.
    ClientDataSet_RelacaoDeEntregaNF =
        data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_RelacaoDeEntregaNF", "SQLDataSet_ConsultaREBaixaNF");
    ClientDataSet_ConsultaREBaixaCol =
        data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_ConsultaREBaixaCol", "SQLDataSet_ConsultaREBaixaCol");
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_operacional, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_OcorrenciaColeta = registers::novoDataSet(this, "ClientDataSet_OcorrenciaColeta", m_operacional,
                                                            QStringLiteral("DataSetProvider_ColOco"),
                                                            QString::fromUtf8(consulta::OcorrenciasDeColeta));
    // A set in memory with no provider, which carries the invoice rows to the write-off call.
    // createDataSet leaves it open and empty, as BaixarRE needs it in order to empty and refill
    // it.
    ClientDataSet_CloneNotas = nomeadoB(new ClientDataSet(this), "ClientDataSet_CloneNotas");
    ClientDataSet_CloneNotas->fieldDefs() = camposDoPacoteDaBaixa();
    ClientDataSet_CloneNotas->createDataSet();

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Fechar = botaoB(barra, "BitBtn_Fechar", "&Fechar");
    BitBtn_ListarTodas = botaoB(barra, "BitBtn_ListarTodas", "Listar Todas não Baixadas");
    BitBtn_Estornar = botaoB(barra, "BitBtn_Estornar", "Estornar Relação de Entregga");
    barra->addSpacing(12);
    BitBtn_Primeiro = botaoB(barra, "BitBtn_Primeiro", "Primeiro");
    BitBtn_Anterior = botaoB(barra, "BitBtn_Anterior", "F10");
    BitBtn_Proximo = botaoB(barra, "BitBtn_Proximo", "F11");
    BitBtn_Ultimo = botaoB(barra, "BitBtn_Ultimo", "Ultimo");
    barra->addStretch();
    BitBtn_Ajuda = botaoB(barra, "BitBtn_Ajuda", "Ajuda");

    auto *busca = new QHBoxLayout;
    raiz->addLayout(busca);
    busca->addWidget(new QLabel(u8b("Série")));
    MaskEdit_Serie = nomeadoB(new QLineEdit(this), "MaskEdit_Serie");
    MaskEdit_Serie->setMaxLength(12);
    MaskEdit_Serie->setMaximumWidth(110);
    busca->addWidget(MaskEdit_Serie);
    busca->addWidget(new QLabel(QStringLiteral("R.E")));
    MaskEdit_Pesquisa = nomeadoB(new QLineEdit(this), "MaskEdit_Pesquisa");
    MaskEdit_Pesquisa->setMaxLength(8);
    MaskEdit_Pesquisa->setMaximumWidth(110);
    busca->addWidget(MaskEdit_Pesquisa);
    BitBtn_Pesquisar = nomeadoB(new QPushButton(QStringLiteral("Pesquisar"), this), "BitBtn_Pesquisar");
    // Enabled by the textChanged handler once something other than blanks is typed.
    BitBtn_Pesquisar->setEnabled(false);
    busca->addWidget(BitBtn_Pesquisar);
    busca->addSpacing(24);
    Label_DataBaixa = nomeadoB(new QLabel(QStringLiteral("Data Baixa"), this), "Label_DataBaixa");
    busca->addWidget(Label_DataBaixa);
    DateTimePicker_Baixa = nomeadoB(new cv::ui::DateEdit(DataDoDia, this), "DateTimePicker_Baixa");
    DateTimePicker_Baixa->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker_Baixa->setCalendarPopup(true);
    busca->addWidget(DateTimePicker_Baixa);
    BitBtn_AtualizarDatas = nomeadoB(new QPushButton(QStringLiteral("Alterar Data de Baixa"), this), "BitBtn_AtualizarDatas");
    BitBtn_Baixar = nomeadoB(new QPushButton(QStringLiteral("Baixar RE"), this), "BitBtn_Baixar");
    busca->addWidget(BitBtn_AtualizarDatas);
    busca->addWidget(BitBtn_Baixar);
    busca->addStretch();

    DBGrid_RelacaoDeEntrega = registers::novaGrade(this, "DBGrid_RelacaoDeEntrega", ClientDataSet_RelacaoDeEntrega,
                                                   {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                                    {QStringLiteral("Serie"), u8b("Série"), 60, {}},
                                                    {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("R.E"), 80, {}},
                                                    {QStringLiteral("Emissao"), u8b("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                                    {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                                    {QStringLiteral("Nome"), QStringLiteral("Motorista"), 260, {}},
                                                    {QStringLiteral("Situacao"), u8b("Situação"), 180, {}}},
                                                   registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_RelacaoDeEntrega);
    DBGrid_RelacaoDeEntrega->setMaximumHeight(170);
    raiz->addWidget(DBGrid_RelacaoDeEntrega);

    PageControl_Itens = nomeadoB(new QTabWidget(this), "PageControl_Itens");
    raiz->addWidget(PageControl_Itens, 1);
    DBGrid_Notas = registers::novaGrade(PageControl_Itens, "DBGrid_Notas", ClientDataSet_RelacaoDeEntregaNF,
                                        {{QStringLiteral("NotaFiscal"), QStringLiteral("N.F"), 90, {}},
                                         {QStringLiteral("DataDeEmissao"), u8b("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                         {QStringLiteral("RazaoSocial"), QStringLiteral("Remetente"), 260, {}},
                                         {QStringLiteral("DataDeEntrega"), QStringLiteral("Data de Entrega"), 110, QStringLiteral("dd/mm/yyyy")},
                                         {QStringLiteral("DataDaOcorrencia"), u8b("DT.Ocorrência"), 100, QStringLiteral("dd/mm/yyyy")},
                                         {QStringLiteral("Descricao"), u8b("Des. Ocorrência"), 260, {}}},
                                        registers::LinhaAtual::PelaSelecao, true);
    // Column 3, counted from zero, is DataDeEntrega in the list above. Putting a column before it
    // means changing this number, or another column gets the date editor.
    DBGrid_Notas->setItemDelegateForColumn(3, new EditorDaDataDeEntrega(ClientDataSet_RelacaoDeEntregaNF, &DataDoDia, DBGrid_Notas));
    registers::ordenaPeloTitulo(DBGrid_Notas);
    PageControl_Itens->addTab(DBGrid_Notas, QStringLiteral("Notas Fiscais"));
    DBGrid_Coletas = registers::novaGrade(PageControl_Itens, "DBGrid_Coletas", ClientDataSet_ConsultaREBaixaCol,
                                          {{QStringLiteral("FilialOrigem"), QStringLiteral("Filial"), 45, {}},
                                           {QStringLiteral("Coleta"), QStringLiteral("Coleta"), 80, {}},
                                           {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 260, {}},
                                           {QStringLiteral("Peso"), QStringLiteral("Peso"), 80, QStringLiteral("0.000")},
                                           {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
                                           {QStringLiteral("Descricao"), u8b("Ocorrência"), 260, {}}},
                                          registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Coletas);
    // With this policy the actions added to the grid form its right-click menu.
    DBGrid_Coletas->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *reagendar = nomeadoB(new QAction(QStringLiteral("Re-Agendar esta Coleta"), DBGrid_Coletas), "ReAgendarestaColeta1");
    DBGrid_Coletas->addAction(reagendar);
    PageControl_Itens->addTab(DBGrid_Coletas, QStringLiteral("Coletas"));

    // Opening: the branch's series; the pickup occurrence insert set.
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::SerieDaREDaFilial));
    ClientDataSet_Geral->setParam(QStringLiteral("P0"), shell::Config().Filial);
    ClientDataSet_Geral->setParam(QStringLiteral("P1"), QStringLiteral("RELACAO DE ENTREGA"));
    ClientDataSet_Geral->open();
    // Without a series for the branch the text is empty and the field starts blank for the user to
    // fill in.
    MaskEdit_Serie->setText(textoDoCampo(ClientDataSet_Geral, "Serie"));
    ClientDataSet_Geral->close();
    // Kept open from the start because ReAgendarColeta appends to it directly.
    ClientDataSet_OcorrenciaColeta->open();
    // Lancamento is still empty when the row is posted here, the server numbering it later; left
    // as required, it would make the post fail on this side.
    for (const char *c : {"Filial", "Lancamento"})
        if (data::Field *f = ClientDataSet_OcorrenciaColeta->findField(QLatin1String(c)))
            f->setRequired(false);

    // setText fires this handler again, now with upper-case text, so the second pass changes
    // nothing and the nesting ends there: "a12" becomes "A12" once.
    connect(MaskEdit_Pesquisa, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != t.toUpper())
            MaskEdit_Pesquisa->setText(t.toUpper());
        BitBtn_Pesquisar->setEnabled(!t.trimmed().isEmpty());
    });
    // Pesquisar runs the same check itself, so the number is examined before a search however the
    // user leaves the field.
    ui::onFieldExit(MaskEdit_Pesquisa, [this] { MaskEdit_PesquisaExit(); }, {BitBtn_Pesquisar});
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_BaixaRelacaoDeEntregaNovo::Pesquisar);
    connect(BitBtn_ListarTodas, &QToolButton::clicked, this, &TForm_BaixaRelacaoDeEntregaNovo::ListarTodas);
    connect(BitBtn_Estornar, &QToolButton::clicked, this, &TForm_BaixaRelacaoDeEntregaNovo::EstornarRE);
    connect(BitBtn_AtualizarDatas, &QPushButton::clicked, this, &TForm_BaixaRelacaoDeEntregaNovo::AlterarDataDeBaixa);
    connect(BitBtn_Baixar, &QPushButton::clicked, this, &TForm_BaixaRelacaoDeEntregaNovo::BaixarRE);
    connect(reagendar, &QAction::triggered, this, &TForm_BaixaRelacaoDeEntregaNovo::ReAgendarColeta);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // Takes a plain function pointer, so the lambdas given to it must capture nothing; the 0 they
    // return only fits the signature. Before the first search the set is closed and the buttons do
    // nothing.
    const auto navega = [this](int (*passo)(ClientDataSet *)) {
        if (ClientDataSet_RelacaoDeEntrega->active())
            passo(ClientDataSet_RelacaoDeEntrega);
    };
    connect(BitBtn_Primeiro, &QToolButton::clicked, this, [navega] { navega([](ClientDataSet *d) { d->first(); return 0; }); });
    connect(BitBtn_Anterior, &QToolButton::clicked, this, [navega] { navega([](ClientDataSet *d) { d->prior(); return 0; }); });
    connect(BitBtn_Proximo, &QToolButton::clicked, this, [navega] { navega([](ClientDataSet *d) { d->next(); return 0; }); });
    connect(BitBtn_Ultimo, &QToolButton::clicked, this, [navega] { navega([](ClientDataSet *d) { d->last(); return 0; }); });
    const auto ajuda = [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("Prg0204")); };
    connect(BitBtn_Ajuda, &QToolButton::clicked, this, ajuda);
    shell::TeclaDeAjuda(this, ajuda);
    // Both signals are needed: one for moving to another row, the other for the contents changing
    // under the same position.
    for (auto sinal : {&ClientDataSet::scrolled, &ClientDataSet::dataSetChanged})
        connect(ClientDataSet_RelacaoDeEntrega, sinal, this, &TForm_BaixaRelacaoDeEntregaNovo::linhaDaListaMudou);
    for (auto sinal : {&ClientDataSet::scrolled, &ClientDataSet::dataSetChanged})
        connect(ClientDataSet_RelacaoDeEntregaNF, sinal, this, &TForm_BaixaRelacaoDeEntregaNovo::linhaDaNotaMudou);
    // No search has run yet, so there is nothing to reverse. This button follows the result of
    // consulta and not the current row; the call below sets the remaining controls before any
    // signal has arrived.
    BitBtn_Estornar->setEnabled(false);
    linhaDaListaMudou();
}

// Gets the keys that the focused child did not take. F10 and F11 go through click(), so they do
// the same as the buttons and nothing when those are disabled.
void TForm_BaixaRelacaoDeEntregaNovo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F10) {
        BitBtn_Anterior->click();
        return;
    }
    if (e->key() == Qt::Key_F11) {
        BitBtn_Proximo->click();
        return;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

// The focus is set once the pending show events are done, as a focus set earlier could be moved
// again. The field is the timer's context, so the call is dropped if the form is gone by then.
void TForm_BaixaRelacaoDeEntregaNovo::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    QTimer::singleShot(0, MaskEdit_Pesquisa, [this] { MaskEdit_Pesquisa->setFocus(); });
}

QString TForm_BaixaRelacaoDeEntregaNovo::campoDaLista(const char *nome) const
{
    return textoDoCampo(ClientDataSet_RelacaoDeEntrega, nome);
}

// Returns false only for a text that numeroDaRE refuses, after a message and with the focus put
// back. An empty field passes, so the user can leave it. An accepted text is replaced by the
// number numeroDaRE returns, which is what Pesquisar then reads.
bool TForm_BaixaRelacaoDeEntregaNovo::MaskEdit_PesquisaExit()
{
    if (MaskEdit_Pesquisa->text().trimmed().isEmpty())
        return true;
    const std::optional<QString> numero = numeroDaRE(MaskEdit_Pesquisa->text());
    if (!numero) {
        ui::showMessage(u8b(mensagemDaBaixa::SoNumero));
        MaskEdit_Pesquisa->setFocus();
        return false;
    }
    MaskEdit_Pesquisa->setText(*numero);
    return true;
}

// The branch, series, number and mode go only in the remote call and the open carries none of
// them, so the call must come first and on the same broker. The set is closed beforehand so that
// open() fetches again. If the server refuses, the set stays closed, which the active() tests of
// the other methods cover.
void TForm_BaixaRelacaoDeEntregaNovo::consulta(const QString &numero, const char *modo)
{
    shell::MostraProcessa(u8b("Aguarde! Pesquisando Relação de Entrega"));
    try {
        ClientDataSet_RelacaoDeEntrega->close();
        m_operacional->appServer().call(QStringLiteral("ConsultaREBaixa"),
                                        {shell::Config().Filial, MaskEdit_Serie->text().trimmed(), numero, QString::fromLatin1(modo)});
        ClientDataSet_RelacaoDeEntrega->open();
    } catch (const data::RemoteError &e) {
        // The wait window is closed before any message box, here and in the methods below, so that
        // it does not stay up while the user reads.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    // Set once per search: any list found enables the button, and EstornarRE itself checks the
    // state and that there is only one.
    BitBtn_Estornar->setEnabled(!ClientDataSet_RelacaoDeEntrega->isEmpty());
    if (ClientDataSet_RelacaoDeEntrega->isEmpty()) {
        ui::showMessage(u8b(mensagemDaBaixa::NaoEncontrada));
        MaskEdit_Pesquisa->setFocus();
    }
}

void TForm_BaixaRelacaoDeEntregaNovo::Pesquisar()
{
    if (!MaskEdit_PesquisaExit())
        return;
    consulta(MaskEdit_Pesquisa->text().trimmed(), "R");
}

// Mode "T" goes with an empty number, but the series in the field is still sent.
void TForm_BaixaRelacaoDeEntregaNovo::ListarTodas() { consulta(QString(), "T"); }

// Only a list in the state DocumentoImpresso can have its dates changed or be written off; a list
// already written off turns these four controls off. The invoice locks are worked out again too,
// as another list brings other invoices.
void TForm_BaixaRelacaoDeEntregaNovo::linhaDaListaMudou()
{
    const bool aberta = situacaoDaRE(campoDaLista("Situacao")) == SituacaoDaRE::DocumentoImpresso;
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn_Baixar, BitBtn_AtualizarDatas, Label_DataBaixa, DateTimePicker_Baixa})
        w->setEnabled(aberta);
    linhaDaNotaMudou();
}

// Leaves DataDeEntrega as the only field open to typing, and only on a row with neither
// DataDeEntregaApoio nor an occurrence date. A date typed into DataDeEntrega does not lock the
// row, since DataDeEntregaApoio is filled only after the write-off: until then the user can
// correct it.
void TForm_BaixaRelacaoDeEntregaNovo::linhaDaNotaMudou()
{
    ClientDataSet *nf = ClientDataSet_RelacaoDeEntregaNF;
    if (!nf->active())
        return;
    // a row written off or with an occurrence keeps its date
    const bool editavel = !nf->isEmpty() && !dataDoCampo(nf, "DataDeEntregaApoio").isValid()
        && !dataDoCampo(nf, "DataDaOcorrencia").isValid();
    // The lock belongs to the field and not to the row, so it has to be set again on each move to
    // another row.
    for (int i = 0; i < nf->fieldCount(); ++i)
        nf->field(i)->setReadOnly(!(editavel && nf->field(i)->fieldName().compare(QLatin1String("DataDeEntrega"), Qt::CaseInsensitive) == 0));
}

// PreencheDatasDeEntrega over the invoice rows, the picker's date and DataDoDia.
bool TForm_BaixaRelacaoDeEntregaNovo::preencheDatas(QDate data)
{
    // The rows are copied to plain records in the set's order, PreencheDatasDeEntrega works on the
    // copies, and the second loop writes back by position. The order of the rows must therefore
    // stay the same between the two loops.
    ClientDataSet *nf = ClientDataSet_RelacaoDeEntregaNF;
    QList<NotaParaBaixa> notas;
    for (nf->first(); !nf->eof(); nf->next())
        notas.append({textoDoCampo(nf, "NotaFiscal"), dataDoCampo(nf, "DataDeEmissao"), dataDoCampo(nf, "DataDeEntrega"),
                      dataDoCampo(nf, "DataDaOcorrencia")});
    shell::MostraProcessa(u8b("Aguarde... Alterando Data de Entrega!"));
    // The rules reach the user through two callbacks. The first closes the wait window, asks, and
    // shows it again only after a yes; the second closes it and shows a warning.
    const bool ok = PreencheDatasDeEntrega(
        notas, data, DateTimePicker_Baixa->date(), DataDoDia,
        [](const QString &pergunta) {
            shell::FechaProcessa();
            const bool sim = ui::askYesNo(pergunta);
            if (sim)
                shell::MostraProcessa(u8b("Continuando... a Lançar Data de Entrega!"));
            return sim;
        },
        [](const QString &aviso) {
            shell::FechaProcessa();
            ui::showMessage(aviso);
        });
    // the dates filled stay on the screen even when the walk stopped
    nf->first();
    for (const NotaParaBaixa &n : notas) {
        if (nf->eof())
            break;
        // Rows whose date did not change are skipped, so they are not edited or posted for
        // nothing.
        if (n.dataDeEntrega != dataDoCampo(nf, "DataDeEntrega")) {
            data::Field *f = nf->fieldByName(QStringLiteral("DataDeEntrega"));
            // linhaDaNotaMudou may have locked the field for this row. It is opened for this write
            // and then given back the state it had.
            const bool travado = f->readOnly();
            f->setReadOnly(false);
            nf->edit();
            gravaData(nf, "DataDeEntrega", n.dataDeEntrega);
            nf->post();
            f->setReadOnly(travado);
        }
        nf->next();
    }
    nf->first();
    // Makes the new dates part of the loaded data, so they do not remain as pending updates. It is
    // called on the main set because the invoices are nested in it.
    ClientDataSet_RelacaoDeEntrega->mergeChangeLog();
    shell::FechaProcessa();
    return ok;
}

// Changes only the dates on the screen; nothing goes to the server until BaixarRE. The result is
// not needed, since no step follows.
void TForm_BaixaRelacaoDeEntregaNovo::AlterarDataDeBaixa()
{
    if (ClientDataSet_RelacaoDeEntrega->active() && !ClientDataSet_RelacaoDeEntrega->isEmpty())
        preencheDatas(DateTimePicker_Baixa->date());
}

// Asks for confirmation, fills the dates, sends the packet and, on success, updates the screen.
// The order matters: the packet is built from the rows as preencheDatas left them.
void TForm_BaixaRelacaoDeEntregaNovo::BaixarRE()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega, *nf = ClientDataSet_RelacaoDeEntregaNF;
    if (!re->active() || re->isEmpty())
        return;
    // Checked here as well as through the disabled button, so a direct call on a list already
    // written off gets the message.
    if (situacaoDaRE(campoDaLista("Situacao")) == SituacaoDaRE::Baixada) {
        ui::showMessage(u8b(mensagemDaBaixa::JaBaixada));
        return;
    }
    // The total of the invoices is only for the question; it is not sent to the server.
    double soma = 0;
    for (nf->first(); !nf->eof(); nf->next())
        soma += nf->fieldByName(QStringLiteral("ValorDaNota"))->asFloat();
    if (!ui::askYesNo(perguntaDaBaixa(campoDaLista("RelacaoDeEntrega"), soma, DataDoDia)))
        return;
    // The rows are filled with the server's day, while the picker's date goes as an argument of
    // the call. A false result ends the write-off before anything is sent, though the dates
    // already filled stay on the screen.
    if (!preencheDatas(DataDoDia))
        return;
    shell::MostraProcessa(u8b("Efetuando a Baixa na Relação de Entrega. Aguarde..."));
    // the packet in the grid's order; an empty date travels as null
    ClientDataSet *pacote = ClientDataSet_CloneNotas;
    // Emptied first, or the rows of a previous write-off on this screen would be sent again.
    pacote->emptyDataSet();
    for (nf->first(); !nf->eof(); nf->next()) {
        pacote->append();
        gravaData(pacote, "DataDeEntrega", dataDoCampo(nf, "DataDeEntrega"));
        gravaData(pacote, "DataDeEntregaApoio", dataDoCampo(nf, "DataDeEntregaApoio"));
        gravaData(pacote, "DataDaOcorrencia", dataDoCampo(nf, "DataDaOcorrencia"));
        // The columns that identify the invoice are copied as trimmed text, and a missing one
        // becomes an empty text.
        for (const char *c : {"FilialLancamento", "Controle", "NotaFiscal", "SerieDaNota"})
            pacote->fieldByName(QLatin1String(c))->setValue(textoDoCampo(nf, c));
        pacote->post();
    }
    bool baixou = false;
    try {
        // The list's values come from its current row and the picker's date goes as it stands. The
        // invoices travel as the whole packet in the last argument.
        baixou = m_operacional->appServer()
                     .call(QStringLiteral("BaixarRelacaoDeEntrega"),
                           {campoDaLista("Filial"), campoDaLista("Serie"), campoDaLista("RelacaoDeEntrega"), DateTimePicker_Baixa->date(),
                            campoDaLista("Placa"), campoDaLista("CodigoTabelaPagto"), campoDaLista("Motorista"),
                            campoDaLista("Proprietario"), campoDaLista("TitularRPA"), shell::Config().Login,
                            QVariant::fromValue(pacote->data())})
                     .toBool();
    } catch (const data::RemoteError &e) {
        // the server's reason, where the screen used to stay silent
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    // The screen is brought into line without a new search. Filling DataDeEntregaApoio is also
    // what makes linhaDaNotaMudou lock these rows from now on.
    if (baixou) {
        for (nf->first(); !nf->eof(); nf->next()) {
            data::Field *f = nf->fieldByName(QStringLiteral("DataDeEntregaApoio"));
            // Opened inside the loop because each move to another row locks the field again
            // through linhaDaNotaMudou.
            f->setReadOnly(false);
            nf->edit();
            gravaData(nf, "DataDeEntregaApoio", DataDoDia);
            nf->post();
        }
        nf->first();
        // The new state is merged at once so it does not remain a pending update.
        // linhaDaListaMudou then turns the write-off controls off for this list.
        re->edit();
        re->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDaRE::Baixada));
        re->post();
        re->mergeChangeLog();
        linhaDaListaMudou();
    }
    shell::FechaProcessa();
}

// Undoes the write-off of the one list on the screen. A list that is only printed has nothing to
// undo and is refused first.
void TForm_BaixaRelacaoDeEntregaNovo::EstornarRE()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (!re->active() || re->isEmpty())
        return;
    if (situacaoDaRE(campoDaLista("Situacao")) == SituacaoDaRE::DocumentoImpresso) {
        ui::showMessage(u8b(mensagemDaBaixa::NaoBaixada));
        MaskEdit_Pesquisa->setFocus();
        return;
    }
    // The call below sends the whole main set and not just the current row, so it must hold a
    // single list. After a listing of several, the user has to search for the one wanted.
    if (re->recordCount() > 1) {
        ui::showMessage(u8b(mensagemDaBaixa::ApenasUma));
        MaskEdit_Pesquisa->setFocus();
        return;
    }
    if (!ui::askYesNo(perguntaDoEstorno(campoDaLista("RelacaoDeEntrega"))))
        return;
    bool estornou = false;
    try {
        // The three sets go as complete packets: the list, its invoices and its pickups.
        estornou = m_operacional->appServer()
                       .call(QStringLiteral("EstornoDeRE"),
                             {QVariant::fromValue(re->data()), QVariant::fromValue(ClientDataSet_RelacaoDeEntregaNF->data()),
                              QVariant::fromValue(ClientDataSet_ConsultaREBaixaCol->data())})
                       .toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // Without a yes from the server the list keeps its state on the screen.
    if (!estornou)
        return;
    // Puts the list back to printed on the screen only, the server having already done its part.
    // The controls for a new write-off become available again.
    re->edit();
    re->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDaRE::DocumentoImpresso));
    re->post();
    re->mergeChangeLog();
    linhaDaListaMudou();
}

// Records an occurrence against the current pickup, tied to the current list by its branch, series
// and number. The pickup's own row is not changed here.
void TForm_BaixaRelacaoDeEntregaNovo::ReAgendarColeta()
{
    ClientDataSet *col = ClientDataSet_ConsultaREBaixaCol, *oco = ClientDataSet_OcorrenciaColeta;
    if (!col->active() || col->isEmpty())
        return;
    if (!ui::askYesNo(u8b(mensagemDaBaixa::ReAgendar)))
        return;
    // Filial, Lancamento and Usuario are the server's: the session's branch, its numbering, its user
    oco->append();
    const auto poe = [oco](const char *campo, const QVariant &v) { oco->fieldByName(QLatin1String(campo))->setValue(v); };
    poe("Filial", shell::Config().Filial);
    poe("FilialLancamento", textoDoCampo(col, "FilialLancamento"));
    poe("Controle", textoDoCampo(col, "Controle"));
    // Asks the server for the day again and does not use DataDoDia, so the occurrence has the date
    // of the action even on a screen left open.
    poe("DataDaOcorrencia", QDateTime(registers::DataDoServidor(m_licenca), QTime(0, 0)));
    poe("SerieDaOcorrencia", QStringLiteral("001"));
    // The occurrence is posted with this fixed code and already as solved, so it enters with
    // nothing pending.
    poe("CodigoDaOcorrencia", QStringLiteral("20"));
    poe("SituacaoDaOcorrencia", QStringLiteral("SOLUCIONADA"));
    poe("Solucionada", QStringLiteral("SIM"));
    poe("Usuario", shell::Config().Login);
    poe("FilialRE", campoDaLista("Filial"));
    poe("Serie", campoDaLista("Serie"));
    poe("RelacaoDeEntrega", campoDaLista("RelacaoDeEntrega"));
    // The post keeps the row only in the local change log; applyUpdates is what sends it, with 0
    // meaning that no error is tolerated.
    oco->post();
    // a refused row reaches the reconcile dialog (TrataErroDeAtualizacao)
    oco->applyUpdates(0);
}

// The factory creates the screen without brokers or parent. Nobody has to delete it, as it does so
// itself on closing.
void registraTelaDeBaixaDaRelacaoDeEntrega()
{
    ui::registerScreen(QStringLiteral("TForm_BaixaRelacaoDeEntregaNovo"), [] { return new TForm_BaixaRelacaoDeEntregaNovo; });
}

} // namespace cv::delivery
