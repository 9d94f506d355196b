/*
 * Runs the screen for damaged or missing goods: a process is opened for a freight bill, damage
 * lines are added to it by invoice, and it can then go to finance, be printed or be deleted.
 * AbreAvarias is where ClientDataSet_Avaria is opened; for a search it reads the branch and number
 * from the search boxes, so other methods fill those two before they call it. After storing
 * something whose number, total or situation the server decides, the methods read the process
 * again instead of working it out locally. Situacao governs what is allowed: entry needs "ABERTA",
 * and deletion follows a different path for each situation.
 */
#include "service/Avaria.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "service/Consultas.h"
#include "service/ReciboAvaria.h"
#include "service/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::service {

using data::ClientDataSet;
using data::Param;
namespace sql = consultas;

namespace {

// Gives the trimmed text of a column in the current row, or an empty string when the set is null,
// closed or empty or lacks the column. Callers use that empty string as "no value" and need no
// tests of their own.
QString valorDe(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}
// True when the trimmed text has at least one character and consists of digits: " 12 " passes,
// while "12a" and a blank box do not. all_of is true for an empty range, hence the separate test
// for blank.
bool numerico(const QString &t)
{
    const QString x = t.trimmed();
    return !x.isEmpty() && std::all_of(x.cbegin(), x.cend(), [](QChar c) { return c.isDigit(); });
}
// Reads a number written with a point for thousands and a comma for decimals: "1.234,56" becomes
// "1234,56", then "1234.56". The points have to go first, or the new decimal point would be
// removed with them. Text that is no number gives 0.
double numeroDigitado(const QString &t)
{
    QString x = t.trimmed();
    x.remove(u'.');
    x.replace(u',', u'.');
    return x.toDouble();
}
// Lifts the required mark from columns that a new process cannot fill: those joined from other
// tables for display, and the key, whose final number comes from the server. With the mark in
// place, posting a new row would be refused.
void naoExigeJuntados(ClientDataSet &d)
{
    for (int i = 0; i < d.fieldCount(); ++i)
        if (d.field(i)->def().originTable.compare(QLatin1String("Avaria"), Qt::CaseInsensitive) != 0)
            d.field(i)->setRequired(false);
    for (const char *k : {"Filial", "Lancamento"})
        if (data::Field *f = d.findField(QLatin1String(k)))
            f->setRequired(false);
    // The damage lines carry the same two key columns, so they get the same treatment. A statement
    // that brings no nested lines just skips this.
    if (data::Field *n = d.findField(u8("SQLDataSet_AvariaNFe")); n && n->nestedDataSet())
        for (const char *k : {"Filial", "Lancamento"})
            if (data::Field *f = n->nestedDataSet()->findField(QLatin1String(k)))
                f->setRequired(false);
}

} // namespace

// Builds the data sets, then the widgets from top to bottom, then the connections, and loads data
// last. The loading has to stay at the end, because AbreAvarias writes to grids, boxes and buttons
// created above it.
TForm_Avaria::TForm_Avaria(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, u8("Operacional"))), m_licenca(shell::brokerDaTela(licenca, u8("Licenca")))
{
    setObjectName(u8("Form_Avaria"));
    setWindowTitle(u8("Controle de Avarias e Indenizações"));
    // Closing the window destroys the object, so it has to be created with new, and a pointer kept
    // elsewhere is no longer valid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The receipt is printed through a function that can be replaced; it gets the key of the
    // process and not the open row.
    imprimeRecibo = [this](const QString &f, const QString &l) { ImprimeReciboAvaria(f, l, m_operacional); };

    // The processes and the bill search use the operational connection, while the configuration of
    // the automatic entry uses the licence one.
    ClientDataSet_Avaria = registers::novoDataSet(this, "ClientDataSet_Avaria", m_operacional, QLatin1String(sql::ProviderAvaria));
    ClientDataSet_CTe = registers::novoDataSet(this, "ClientDataSet_CTe", m_operacional, QLatin1String(sql::ProviderConsultaCTe),
                                               QLatin1String(sql::ConsultaCTe));
    ClientDataSet_LancamentoAutomatico = registers::novoDataSet(this, "ClientDataSet_LancamentoAutomatico", m_licenca, u8("DataSetProvider_Geral"),
                                                                QLatin1String(sql::ConfiguracaoDoLancamento));
    ClientDataSet_Avaria->afterOpen = [](ClientDataSet &d) { naoExigeJuntados(d); };
    // Each move to another process sets the entry fields by its situation and shows its total and
    // who is indemnified.
    ClientDataSet_Avaria->afterScroll = [this](ClientDataSet &) {
        somenteLeitura();
        mostraTotal();
    };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(u8("ToolBar_Avaria"));
    const auto botao = [&](const char *nome, const char *texto) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nome));
        b->setText(u8(texto));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
        return b;
    };
    ToolButton_Novo = botao("ToolButton_Novo", "&Novo F5");
    ToolButton_Confirmar = botao("ToolButton_Confirmar", "&Confirmar F6 ");
    ToolButton_Cancelar = botao("ToolButton_Cancelar", "&Cancelar F7 ");
    ToolButton_Deletar = botao("ToolButton_Deletar", "&Deletar  F8 ");
    ToolButton_Imprimir = botao("ToolButton_Imprimir", "Imprimir");
    botao("ToolButton_Ajuda", "Ajuda");
    QToolButton *fechar = botao("ToolButton_Fechar", "&Fechar");
    v->addWidget(barra);

    // the bill search, while a new damage is being inserted
    Panel_PesquisaCTe = new QGroupBox(u8("CT-e"), this);
    Panel_PesquisaCTe->setObjectName(u8("Panel_PesquisaCTe"));
    auto *pc = new QHBoxLayout(Panel_PesquisaCTe);
    ComboBox_FilialCTe = new QComboBox(Panel_PesquisaCTe);
    ComboBox_FilialCTe->setObjectName(u8("ComboBox_FilialCTe"));
    Edit_CTe = new QLineEdit(Panel_PesquisaCTe);
    Edit_CTe->setObjectName(u8("Edit_CTe"));
    Button_PesquisarCTe = new QPushButton(u8("Pesquisar"), Panel_PesquisaCTe);
    Button_PesquisarCTe->setObjectName(u8("Button_PesquisarCTe"));
    pc->addWidget(new QLabel(u8("Filial"), Panel_PesquisaCTe));
    pc->addWidget(ComboBox_FilialCTe);
    pc->addWidget(new QLabel(u8("CT-e"), Panel_PesquisaCTe));
    pc->addWidget(Edit_CTe);
    pc->addWidget(Button_PesquisarCTe);
    pc->addStretch();
    // Hidden until Novo shows it. It goes away again when a search opens or stores a process and
    // when the user cancels.
    Panel_PesquisaCTe->setVisible(false);
    v->addWidget(Panel_PesquisaCTe);

    auto *meio = new QHBoxLayout;
    auto *gNotas = new QGroupBox(u8("NF-e Ref. ao CT-e"), this);
    auto *gn = new QVBoxLayout(gNotas);
    // This grid and the one for the damage lines start without a data set. Their rows are nested
    // in the process, so AbreAvarias connects them after each opening.
    DBGrid_NotasDoCTe = registers::novaGrade(gNotas, "DBGrid_NotasDoCTe", nullptr,
                                             {{u8("NotaFiscal"), u8("NF-e"), 90, {}}, {u8("Volumes"), u8("Volumes"), 60, {}},
                                              {u8("Peso"), u8("Peso"), 70, u8("0.00")}, {u8("ValorDaNota"), u8("Valor da NF-e"), 90, u8("###,##0.00")}});
    gn->addWidget(DBGrid_NotasDoCTe);
    auto *gAv = new QGroupBox(u8("Avarias Lançadas"), this);
    auto *ga = new QVBoxLayout(gAv);
    DBGrid_Avarias = registers::novaGrade(gAv, "DBGrid_Avarias", nullptr,
                                          {{u8("NotaFiscal"), u8("NF-e"), 90, {}}, {u8("VolumesAvariados"), u8("Vol."), 50, {}},
                                           {u8("Valor"), u8("Valor"), 80, u8("###,##0.00")},
                                           {u8("DescricaoMercadoriaIndenizada"), u8("Descrição"), 220, {}}});
    ga->addWidget(DBGrid_Avarias);
    meio->addWidget(gNotas, 1);
    meio->addWidget(gAv, 2);
    v->addLayout(meio);

    auto *ind = new QHBoxLayout;
    RadioButton_Remetente = new QRadioButton(u8("Remetente"), this);
    RadioButton_Remetente->setObjectName(u8("RadioButton_Remetente"));
    RadioButton_Destinatario = new QRadioButton(u8("Destinatário"), this);
    RadioButton_Destinatario->setObjectName(u8("RadioButton_Destinatario"));
    // The recipient is the starting choice, in line with the CNPJ that PesquisarCTe writes into a
    // new process.
    RadioButton_Destinatario->setChecked(true);
    Label_Indenizado = new QLabel(this);
    Label_Indenizado->setObjectName(u8("Label_Indenizado"));
    ind->addWidget(new QLabel(u8("Indenizar"), this));
    ind->addWidget(RadioButton_Remetente);
    ind->addWidget(RadioButton_Destinatario);
    ind->addWidget(Label_Indenizado, 1);
    v->addLayout(ind);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(u8("PageControl"));
    // This grid shows the same set the whole screen works on, so choosing a row here changes the
    // current process for the tabs, the lines and the buttons.
    DBGrid_Abertas = registers::novaGrade(PageControl, "DBGrid_Abertas", ClientDataSet_Avaria,
                                          {{u8("Filial"), u8("Filial"), 40, {}}, {u8("Lancamento"), u8("Processo"), 100, {}},
                                           {u8("Emissao"), u8("Emissão"), 80, u8("dd/mm/yyyy")}, {u8("Conhecimento"), u8("CT-e"), 80, {}},
                                           {u8("RazaoSocialRem"), u8("Remetente"), 200, {}}, {u8("RazaoSocialDes"), u8("Destinatário"), 200, {}},
                                           {u8("ValorDaIndenizacao"), u8("Valor"), 80, u8("0.00")}, {u8("Situacao"), u8("Situação"), 160, {}}});
    PageControl->addTab(DBGrid_Abertas, u8("Indenizações Abertas"));
    // Makes one tab from pairs of column and label: {"Conhecimento", "CT-e"} gives a box named
    // "DBEdit_Conhecimento" beside the text "CT-e". The boxes are read-only because they show data
    // of the bill, the trip and the delivery and not of the damage.
    const auto aba = [&](const char *titulo, std::initializer_list<std::pair<const char *, const char *>> campos) {
        auto *w = new QWidget(PageControl);
        auto *f = new QFormLayout(w);
        for (const auto &[campo, rotulo] : campos) {
            auto *e = new ui::DBEdit(w);
            e->setObjectName(u8("DBEdit_") + QLatin1String(campo));
            e->setDataField(ClientDataSet_Avaria, QLatin1String(campo));
            e->setReadOnly(true);
            f->addRow(u8(rotulo), e);
        }
        PageControl->addTab(w, u8(titulo));
    };
    // This tab has to stay second, at index 1: PesquisarCTe brings it to the front by that number.
    aba("Dados do CT-e", {{"Conhecimento", "CT-e"}, {"DataDeEmissao", "Emissão"}, {"RazaoSocialRem", "Remetente"}, {"CidadeRem", "Cidade"},
                          {"RazaoSocialDes", "Destinatário"}, {"CidadeDes", "Cidade"}, {"VolumesTotal", "Volumes"}, {"PesoTotal", "Peso"},
                          {"ValorDaNota", "Valor das NF-e"}});
    aba("Dados da Viagem/Manifesto", {{"FilialViagem", "Filial"}, {"NumeroDaViagem", "Viagem"}, {"Manifesto", "Manifesto"},
                                      {"EmissaoViagem", "Emissão"}, {"NomeMot", "Motorista"}, {"PlacaViagem", "Veículo"},
                                      {"Conferente", "Conferente"}, {"Arrumador", "Arrumador"}});
    aba("Dados da Entrega", {{"FilialRE", "Filial"}, {"RelacaoDeEntrega", "Relação Entrega"}, {"EmissaoRE", "Emissão"},
                             {"MotoristaRE", "Motorista"}, {"PlacaRE", "Veículo"}});
    DBGrid_Configuracao = registers::novaGrade(PageControl, "DBGrid_Configuracao", ClientDataSet_LancamentoAutomatico,
                                               {{u8("ContaPC"), u8("Conta"), 90, {}}, {u8("DescricaoPC"), u8("Descrição"), 180, {}},
                                                {u8("ContaCC"), u8("Centro de Custo"), 90, {}}, {u8("DescricaoCC"), u8("Descrição"), 180, {}},
                                                {u8("NumeroDeParcelas"), u8("Parcelas"), 60, {}}, {u8("PrazoPrimeiraParcela"), u8("Prazo 1º"), 60, {}},
                                                {u8("MaisDias"), u8("+ Dias"), 60, {}}, {u8("ContarPrimeiraParcelaAPartirDe"), u8("A Partir de"), 120, {}}});
    PageControl->addTab(DBGrid_Configuracao, u8("Plano de Contas e Centro de Custo"));
    v->addWidget(PageControl, 1);

    auto *gLanc = new QGroupBox(u8("Lançamento da Avaria / Falta"), this);
    auto *gl = new QHBoxLayout(gLanc);
    // These entry boxes are not bound to any column. What is typed here reaches a damage line only
    // when Incluir copies it.
    const auto campo = [&](const char *nome, const char *rotulo) {
        auto *e = new QLineEdit(gLanc);
        e->setObjectName(QLatin1String(nome));
        gl->addWidget(new QLabel(u8(rotulo), gLanc));
        gl->addWidget(e);
        return e;
    };
    Edit_NotaFiscal = campo("Edit_NotaFiscal", "NF-e c/ Avaria");
    Edit_Volumes = campo("Edit_Volumes", "Qtde Volumes");
    Edit_Valor = campo("Edit_Valor", "Valor Indenizado");
    Edit_Descricao = campo("Edit_Descricao", "Descrição das Mercadorias Indenizadas");
    Edit_ValorTotal = campo("Edit_ValorTotal", "Valor Total");
    // Filled by mostraTotal from the process, so typing in it is not allowed.
    Edit_ValorTotal->setReadOnly(true);
    Button_Incluir = new QPushButton(u8("Incluir"), gLanc);
    Button_Incluir->setObjectName(u8("Button_Incluir"));
    gl->addWidget(Button_Incluir);
    v->addWidget(gLanc);
    auto *gObs = new QGroupBox(u8("Observações Livre"), this);
    auto *go = new QVBoxLayout(gObs);
    DBMemo_Observacao = new ui::DBMemo(gObs);
    DBMemo_Observacao->setObjectName(u8("DBMemo_Observacao"));
    // Unlike the entry boxes above, the memo is bound to the process itself and is stored with it,
    // by Confirmar or along with the next damage line.
    DBMemo_Observacao->setDataField(ClientDataSet_Avaria, u8("Observacao"));
    DBMemo_Observacao->setMaximumHeight(60);
    go->addWidget(DBMemo_Observacao);
    v->addWidget(gObs);

    auto *gPesq = new QGroupBox(u8("Pesquisar Avaria"), this);
    auto *gp = new QHBoxLayout(gPesq);
    ComboBox_FilialPesquisa = new QComboBox(gPesq);
    ComboBox_FilialPesquisa->setObjectName(u8("ComboBox_FilialPesquisa"));
    Edit_Processo = new QLineEdit(gPesq);
    Edit_Processo->setObjectName(u8("Edit_Processo"));
    Button_PesquisarAvaria = new QPushButton(u8("Pesquisar"), gPesq);
    Button_PesquisarAvaria->setObjectName(u8("Button_PesquisarAvaria"));
    gp->addWidget(ComboBox_FilialPesquisa);
    gp->addWidget(new QLabel(u8("Nº do Processo"), gPesq));
    gp->addWidget(Edit_Processo);
    gp->addWidget(Button_PesquisarAvaria);
    gp->addStretch();
    v->addWidget(gPesq);

    connect(ToolButton_Novo, &QToolButton::clicked, this, &TForm_Avaria::Novo);
    connect(ToolButton_Confirmar, &QToolButton::clicked, this, &TForm_Avaria::Confirmar);
    // Gives up the edit in hand and closes the bill search; with no edit open, it only hides the
    // panel.
    connect(ToolButton_Cancelar, &QToolButton::clicked, this, [this] {
        if (ClientDataSet_Avaria->isEditing())
            ClientDataSet_Avaria->cancel();
        Panel_PesquisaCTe->setVisible(false);
    });
    connect(ToolButton_Deletar, &QToolButton::clicked, this, &TForm_Avaria::Deletar);
    connect(ToolButton_Imprimir, &QToolButton::clicked, this, &TForm_Avaria::Imprimir);
    connect(fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(Button_PesquisarCTe, &QPushButton::clicked, this, &TForm_Avaria::PesquisarCTe);
    connect(Button_Incluir, &QPushButton::clicked, this, &TForm_Avaria::Incluir);
    connect(Button_PesquisarAvaria, &QPushButton::clicked, this, &TForm_Avaria::PesquisarAvaria);
    // clicked comes from the user and not from setChecked, so mostraTotal can mark a button for
    // the current process without changing who is indemnified.
    connect(RadioButton_Remetente, &QRadioButton::clicked, this, [this] { Indenizar(true); });
    connect(RadioButton_Destinatario, &QRadioButton::clicked, this, [this] { Indenizar(false); });
    // Clicking one of the bill's invoices copies its number into the entry box. The grid may have
    // no data set at the moment, in which case the click does nothing.
    connect(DBGrid_NotasDoCTe, &QTableView::clicked, this, [this](const QModelIndex &i) {
        auto *m = qobject_cast<data::DataSetModel *>(DBGrid_NotasDoCTe->model());
        if (m && m->dataSet())
            Edit_NotaFiscal->setText(m->dataSet()->valueAt(i.row(), m->dataSet()->findField(u8("NotaFiscal"))).toString().trimmed());
    });

    // Each item is the branch code, a hyphen and the name, as in "01-NORTE". filialDe cuts the
    // code out of that text, so the code has to stay in front.
    for (QComboBox *c : {ComboBox_FilialCTe, ComboBox_FilialPesquisa})
        for (const data::Row &r : registers::consulta(m_operacional, QLatin1String(sql::Filiais), {Param{u8("P0"), u8("FR")}}).rows)
            c->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
    AbreAvarias(u8("Abertas"));
    // The account and cost centre for the session's branch are read once, when the screen opens.
    // Imprimir checks them before it offers to send a process to finance.
    ClientDataSet_LancamentoAutomatico->setParam(u8("Filial"), shell::Config().Filial.trimmed());
    ClientDataSet_LancamentoAutomatico->setParam(u8("TipoDeLancamento"), u8("AVARIA"));
    ClientDataSet_LancamentoAutomatico->open();
}

// Takes the two-character code from the front of the item: "01-NORTE" gives "01". A combo without
// items gives an empty string.
QString TForm_Avaria::filialDe(const QComboBox *c) const { return c->currentText().left(2); }

// Opens the processes in one of three ways: "Pesquisa" finds one by branch and number,
// "SomenteAbrir" uses a statement without parameters, and any other word lists the open ones of
// the session's branch. A failed open is shown and not thrown, so a caller that needs the rows has
// to test active() or isEmpty().
void TForm_Avaria::AbreAvarias(const QString &modo)
{
    ClientDataSet *d = ClientDataSet_Avaria;
    const QString filial = modo == QLatin1String("Pesquisa") ? filialDe(ComboBox_FilialPesquisa) : shell::Config().Filial.trimmed();
    // Each statement has its own parameters, so those of the last opening are removed first; a
    // Lancamento from a search does not belong with the list of open processes.
    d->close();
    d->params().clear();
    if (modo == QLatin1String("Pesquisa")) {
        d->setCommandText(QLatin1String(sql::AvariaPesquisa));
        // The key is taken from the search controls as they stand, which is why PesquisarCTe,
        // Incluir and Imprimir set the branch and number there first.
        d->setParam(u8("Filial"), filial);
        d->setParam(u8("Lancamento"), Edit_Processo->text().trimmed());
    } else if (modo == QLatin1String("SomenteAbrir")) {
        d->setCommandText(QLatin1String(sql::AvariaSomenteAbrir));
    } else {
        d->setCommandText(QLatin1String(sql::AvariasAbertas));
        d->setParam(u8("Filial"), filial);
        d->setParam(u8("Situacao"), u8("ABERTA"));
    }
    // After a failure the method goes on, so that the grids, fields and total below are brought
    // into line with a set that did not open.
    try {
        d->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // Gives a grid the set nested in the field of that name. When the open failed or the field is
    // missing, the grid gets none, so it does not go on showing lines of the process before.
    const auto liga = [d](QTableView *g, const char *nivel) {
        data::Field *f = d->active() ? d->findField(QLatin1String(nivel)) : nullptr;
        if (auto *m = qobject_cast<data::DataSetModel *>(g->model()))
            m->setDataSet(f ? f->nestedDataSet() : nullptr);
    };
    liga(DBGrid_Avarias, "SQLDataSet_AvariaNFe");
    liga(DBGrid_NotasDoCTe, "SQLDataSet_AvariaCTeNFe");
    // Also called by hand, since an opening that fails or finds nothing has no row to scroll to,
    // and the screen would keep the look of the last process.
    somenteLeitura();
    mostraTotal();
}

// Shows the total and the indemnified party from the current row and writes nothing to it. A row
// without a value leaves the total blank and does not show "0.00".
void TForm_Avaria::mostraTotal()
{
    const QString v = valorDe(ClientDataSet_Avaria, "ValorDaIndenizacao");
    Edit_ValorTotal->setText(v.isEmpty() ? QString() : text::formatFloat(u"0.00", v.toDouble()));
    // The sender is marked when the indemnified CNPJ is filled and equals the sender's; in any
    // other case the recipient is. Without the test for blank, a row with neither CNPJ would match
    // as equal and mark the sender.
    const bool remetente = !valorDe(ClientDataSet_Avaria, "CnpjIndenizado").isEmpty()
                           && valorDe(ClientDataSet_Avaria, "CnpjIndenizado") == valorDe(ClientDataSet_Avaria, "CnpjRemetente");
    (remetente ? RadioButton_Remetente : RadioButton_Destinatario)->setChecked(true);
    Label_Indenizado->setText(valorDe(ClientDataSet_Avaria, remetente ? "RazaoSocialRem" : "RazaoSocialDes"));
}

// A process that went to finance takes no change and no new line.
void TForm_Avaria::somenteLeitura()
{
    const QString sit = valorDe(ClientDataSet_Avaria, "Situacao");
    // A blank situation counts as open, so the fields are also enabled when there is no process.
    // Incluir and Indenizar test for "ABERTA" themselves and do nothing in that case.
    const bool aberta = sit.isEmpty() || sit == QLatin1String("ABERTA");
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_NotaFiscal, Edit_Volumes, Edit_Valor, Edit_Descricao, Button_Incluir,
                                                        RadioButton_Remetente, RadioButton_Destinatario, DBMemo_Observacao})
        w->setEnabled(aberta);
}

// Begins a process in memory only. It is stored when PesquisarCTe has found its bill, so
// cancelling before that leaves nothing on the server.
void TForm_Avaria::Novo()
{
    // append needs an open set with its columns, and this mode provides one without asking for a
    // branch or number.
    AbreAvarias(u8("SomenteAbrir"));
    ClientDataSet *d = ClientDataSet_Avaria;
    d->append();
    d->fieldByName(u8("Situacao"))->setValue(u8("ABERTA"));
    d->fieldByName(u8("Filial"))->setValue(shell::Config().Filial.trimmed());
    // the screen's tick count; the server's numbering replaces it when the process is stored
    d->fieldByName(u8("Lancamento"))->setValue(QString::number(QDateTime::currentMSecsSinceEpoch() % 1000000000));
    // The bill is the next thing needed, so the search panel appears and takes the focus.
    Panel_PesquisaCTe->setVisible(true);
    Edit_CTe->setFocus();
}

// Finds the bill and then does one of two things: it opens the process the bill already has, or
// completes the insert begun by Novo, stores it and opens it under its final number. The bill's
// own key, FilialLancamento and Controle, links these steps.
void TForm_Avaria::PesquisarCTe()
{
    if (Edit_CTe->text().trimmed().isEmpty())
        return;
    // The box is emptied, so the next attempt starts from nothing and not from the refused text.
    if (!numerico(Edit_CTe->text())) {
        ui::showMessage(u8("Utilize apenas número para este item"));
        Edit_CTe->clear();
        Edit_CTe->setFocus();
        return;
    }
    // Bills are looked up with eight digits: "1234" becomes "00001234", which the box then shows
    // as well.
    Edit_CTe->setText(shell::IncrementaComZeros(Edit_CTe->text().trimmed(), 0, 8));
    ClientDataSet *cte = ClientDataSet_CTe;
    // The statement was set when the screen was built, so only the parameters change here. Closing
    // first makes the open run the query again with the new ones.
    cte->close();
    cte->setParam(u8("FilialLancamento"), filialDe(ComboBox_FilialCTe));
    cte->setParam(u8("SerieDoConhecimento"), u8("UNI"));
    cte->setParam(u8("Conhecimento"), Edit_CTe->text());
    cte->open();
    if (cte->isEmpty()) {
        ui::showMessage(u8("CT-e não Cadastrado!"));
        Edit_CTe->setFocus();
        return;
    }
    // The key is taken from the bill found and not from the boxes, as the queries below go by
    // Controle and not by the number the user typed.
    const QString fl = valorDe(cte, "FilialLancamento"), ct = valorDe(cte, "Controle");
    const data::DataPacket existe = registers::consulta(m_operacional, QLatin1String(sql::AvariaDoConhecimento),
                                                        {Param{u8("FilialLancamento"), fl}, Param{u8("Controle"), ct}});
    if (!existe.rows.isEmpty()) {
        // the bill's process is opened instead of a second one
        ComboBox_FilialPesquisa->setCurrentIndex(std::max(0, ComboBox_FilialPesquisa->findText(existe.rows.first().value(0).toString().trimmed(), Qt::MatchStartsWith)));
        // AbreAvarias reads the number from this box, so it has to be filled before the call. The
        // reopening also leaves behind the insert that Novo had begun.
        Edit_Processo->setText(existe.rows.first().value(1).toString().trimmed());
        AbreAvarias(u8("Pesquisa"));
        Panel_PesquisaCTe->setVisible(false);
        if (!ClientDataSet_Avaria->isEmpty())
            ui::showMessage(u8("Avaria já cadastrada para este CT-e!"));
        return;
    }
    ClientDataSet *d = ClientDataSet_Avaria;
    // A new process is stored only if Novo has started one. Without that insert there is no row to
    // complete, and the search ends here.
    if (d->state() != data::DataSetState::Insert)
        return;
    d->fieldByName(u8("FilialLancamento"))->setValue(fl);
    d->fieldByName(u8("Controle"))->setValue(ct);
    // Starts at zero, since the value comes from damage lines and there are none yet. Imprimir
    // refuses a process while it stays so.
    d->fieldByName(u8("ValorDaIndenizacao"))->setValue(0.0);
    d->fieldByName(u8("Emissao"))->setValue(QDateTime(m_licenca->appServer().call(u8("DataDoServidor")).toDate(), QTime(0, 0)));
    // The recipient is indemnified unless the user chooses the sender later, which Indenizar
    // stores.
    d->fieldByName(u8("CnpjIndenizado"))->setValue(valorDe(cte, "CnpjDestinatario"));
    try {
        d->post();
        // The insert is posted and sent in one go, because the damage lines need a process with
        // its final number. A result above zero means the server refused it.
        if (d->applyUpdates(0) > 0) {
            ui::showMessage(u8("Houve um erro ao Cadastrar esta Avaria / Falta..."));
            return;
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        // Drops the insert, which would otherwise stay pending and go out again with the next
        // applyUpdates.
        d->cancelUpdates();
        return;
    }
    // the process as the server numbered it, with the bill's invoices
    const data::DataPacket nova = registers::consulta(m_operacional, QLatin1String(sql::AvariaDoConhecimento),
                                                      {Param{u8("FilialLancamento"), fl}, Param{u8("Controle"), ct}});
    // The number in the local row is still the temporary one, so the process is found by the
    // bill's key and its real number goes into the search box.
    if (!nova.rows.isEmpty()) {
        ComboBox_FilialPesquisa->setCurrentIndex(std::max(0, ComboBox_FilialPesquisa->findText(nova.rows.first().value(0).toString().trimmed(), Qt::MatchStartsWith)));
        Edit_Processo->setText(nova.rows.first().value(1).toString().trimmed());
        AbreAvarias(u8("Pesquisa"));
    }
    Panel_PesquisaCTe->setVisible(false);
    data::Field *notas = ClientDataSet_Avaria->active() ? ClientDataSet_Avaria->findField(u8("SQLDataSet_AvariaCTeNFe")) : nullptr;
    // Offers an invoice of the bill as a starting value, which spares typing when there is only
    // one.
    if (notas && notas->nestedDataSet() && !notas->nestedDataSet()->isEmpty())
        Edit_NotaFiscal->setText(valorDe(notas->nestedDataSet(), "NotaFiscal"));
    // Index 1 is the tab with the bill's data, so the user can compare it before typing the
    // damage.
    PageControl->setCurrentIndex(1);
    Edit_Volumes->setFocus();
}

// Adds one damage line to an open process. The invoice is checked against the bill first, then the
// line is stored, and at the end the process is read again.
void TForm_Avaria::Incluir()
{
    ClientDataSet *d = ClientDataSet_Avaria;
    if (!d->active() || d->isEmpty() || valorDe(d, "Situacao") != QLatin1String("ABERTA"))
        return;
    // A number is padded to eight digits, so "451" is searched and stored as "00000451". An
    // invoice with other characters, such as "A12", is used as typed.
    const QString nota = numerico(Edit_NotaFiscal->text()) ? shell::IncrementaComZeros(Edit_NotaFiscal->text().trimmed(), 0, 8)
                                                           : Edit_NotaFiscal->text().trimmed();
    const data::DataPacket daNota = registers::consulta(m_operacional, QLatin1String(sql::NotaDoConhecimento),
                                                        {Param{u8("FilialLancamento"), valorDe(d, "FilialLancamento")},
                                                         Param{u8("Controle"), valorDe(d, "Controle")}, Param{u8("NotaFiscal"), nota}});
    // An invoice of another bill is refused before anything is written, and the box goes back to
    // one that belongs to this bill, or to blank if there is none at hand.
    if (daNota.rows.isEmpty()) {
        ui::showMessage(u8("NF-e não pertence ao CT-e informado..."));
        data::Field *notas = d->findField(u8("SQLDataSet_AvariaCTeNFe"));
        Edit_NotaFiscal->setText(notas && notas->nestedDataSet() ? valorDe(notas->nestedDataSet(), "NotaFiscal") : QString());
        Edit_Volumes->setFocus();
        return;
    }
    // The key is copied before the writes, because the new line needs it and so does the search
    // that reads the process again afterwards.
    const QString filial = valorDe(d, "Filial"), lancamento = valorDe(d, "Lancamento");
    try {
        // A note typed in the memo may have left the process in edit; it is posted first and goes
        // to the server in the same send as the line.
        if (d->isEditing())
            d->post();
        ClientDataSet *l = d->fieldByName(u8("SQLDataSet_AvariaNFe"))->nestedDataSet();
        l->append();
        l->fieldByName(u8("Filial"))->setValue(filial);
        l->fieldByName(u8("Lancamento"))->setValue(lancamento);
        l->fieldByName(u8("NotaFiscal"))->setValue(nota);
        l->fieldByName(u8("TipoDeAvaria"))->setValue(u8("PARCIAL"));
        // A blank box or text that is no whole number is stored as 0 volumes.
        l->fieldByName(u8("VolumesAvariados"))->setValue(Edit_Volumes->text().trimmed().toInt());
        // "1.250,00" is stored as 1250, because numeroDigitado drops the point and reads the comma
        // as the decimal mark.
        l->fieldByName(u8("Valor"))->setValue(numeroDigitado(Edit_Valor->text()));
        l->fieldByName(u8("DescricaoMercadoriaIndenizada"))->setValue(Edit_Descricao->text().trimmed().toUpper());
        l->post();
        // A refusal is turned into an exception so that both kinds of failure share the clean-up
        // below. The text thrown is not shown; the user gets the fixed message.
        if (d->applyUpdates(0) > 0)
            throw std::runtime_error("recusada");
    } catch (const std::exception &) {
        // Takes out the refused line together with anything else still pending, so that it is not
        // sent again with the next one.
        d->cancelUpdates();
        ui::showMessage(u8("Houve um erro ao Cadastrar esta Avaria / Falta..."));
        return;
    }
    // the total is the server's sum of the lines
    Edit_Processo->setText(lancamento);
    ComboBox_FilialPesquisa->setCurrentIndex(std::max(0, ComboBox_FilialPesquisa->findText(filial, Qt::MatchStartsWith)));
    AbreAvarias(u8("Pesquisa"));
    // The invoice box is left as it is, so a second damage on the same invoice can be entered
    // straight away.
    for (QLineEdit *e : {Edit_Volumes, Edit_Valor, Edit_Descricao})
        e->clear();
    ui::showMessage(u8("Avaria / Falta Cadastrada com Sucesso..."));
}

// Stores what is pending in the process. Indenizar and Imprimir use it too, and it gives them no
// result: on an exception it undoes the changes and shows the message itself.
void TForm_Avaria::Confirmar()
{
    ClientDataSet *d = ClientDataSet_Avaria;
    if (!d->active())
        return;
    try {
        if (d->isEditing())
            d->post();
        d->applyUpdates(0);
    } catch (const std::exception &e) {
        d->cancelUpdates();
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Changes who receives the indemnity by writing the chosen party's CNPJ, and stores it at once
// without waiting for "Confirmar F6".
void TForm_Avaria::Indenizar(bool remetente)
{
    ClientDataSet *d = ClientDataSet_Avaria;
    if (!d->active() || d->isEmpty() || valorDe(d, "Situacao") != QLatin1String("ABERTA"))
        return;
    const QString cnpj = valorDe(d, remetente ? "CnpjRemetente" : "CnpjDestinatario");
    // Choosing the party that is already stored would cause an edit and a send for nothing.
    if (cnpj == valorDe(d, "CnpjIndenizado"))
        return;
    d->edit();
    d->fieldByName(u8("CnpjIndenizado"))->setValue(cnpj);
    Confirmar();
    // Marks the buttons again from what the row holds now. If Confirmar had to undo the change,
    // the choice goes back to the former party.
    mostraTotal();
}

void TForm_Avaria::PesquisarAvaria()
{
    if (Edit_Processo->text().trimmed().isEmpty())
        return;
    if (!numerico(Edit_Processo->text())) {
        ui::showMessage(u8("Utilize apenas número para este item"));
        Edit_Processo->clear();
        Edit_Processo->setFocus();
        return;
    }
    // the server numbers processes to twelve digits
    Edit_Processo->setText(shell::IncrementaComZeros(Edit_Processo->text().trimmed(), 0, 12));
    // AbreAvarias takes the number from the box, which by now is padded: "345" has become
    // "000000000345".
    AbreAvarias(u8("Pesquisa"));
    // The set can be closed as well as empty here, since AbreAvarias reports a failed open and
    // returns normally.
    if (!ClientDataSet_Avaria->active() || ClientDataSet_Avaria->isEmpty()) {
        ui::showMessage(u8("Avaria não Cadastrado para este CT-e!"));
        Edit_Processo->setFocus();
    }
}

// Prints the receipt and, for a process still open, offers to send it to finance first. The checks
// come in order: a row, a value, then the account and the cost centre.
void TForm_Avaria::Imprimir()
{
    ClientDataSet *d = ClientDataSet_Avaria;
    if (!d->active() || d->isEmpty()) {
        ui::showMessage(u8("Não há dados para ser impresso..."));
        return;
    }
    // The receipt gets only the key of the process, so an edit has to be stored before it can
    // appear there.
    if (d->isEditing())
        Confirmar();
    // A blank value converts to 0, so a process without damage lines is stopped here too.
    if (valorDe(d, "ValorDaIndenizacao").toDouble() <= 0) {
        ui::showMessage(u8("Valor Inválido para o campo (Valor da Indenização)..."));
        Edit_Valor->setFocus();
        return;
    }
    const QString filial = valorDe(d, "Filial"), lancamento = valorDe(d, "Lancamento");
    // Only a process still "ABERTA" needs the finance set-up. Others go straight to the receipt,
    // so it can be printed again at any later stage.
    if (valorDe(d, "Situacao") == QLatin1String("ABERTA")) {
        ClientDataSet *cfg = ClientDataSet_LancamentoAutomatico;
        // Without an account, or further down a cost centre, the method ends before the question,
        // and no receipt is printed either.
        if (valorDe(cfg, "IdPlanoDeConta").isEmpty()) {
            ui::showMessage(u8("OBS: Ainda não foi definido uma conta contabil deste evento para esta filial...\rPara definir a conta, no Módulo "
                               "Financeiro, vá no item de Menu - Cadastro - Configuração de Lançamento Automático"));
            return;
        }
        if (valorDe(cfg, "IdCentroDeCusto").isEmpty()) {
            ui::showMessage(u8("OBS: Ainda não foi definido um centro de custo deste evento para esta filial...\rPara definir o centro de custo, "
                               "no Módulo Financeiro, vá no item de Menu - Cadastro - Configuração de Lançamento Automático"));
            return;
        }
        // Answering no leaves the process open and still prints the receipt, so it can be sent on
        // a later printing.
        if (ui::askYesNo(u8("Este processo de Avaria ainda não foi enviado para o setor \rFinanceiro, deseja fazer isso agora?"))) {
            const bool ok = m_operacional->appServer().call(QLatin1String(sql::MetodoGerarPagamento), {filial, lancamento}).toBool();
            if (ok) {
                // the server changed the stored process: read it back
                Edit_Processo->setText(lancamento);
                ComboBox_FilialPesquisa->setCurrentIndex(std::max(0, ComboBox_FilialPesquisa->findText(filial, Qt::MatchStartsWith)));
                // The row now has its new situation, and showing it disables the entry fields
                // through somenteLeitura.
                AbreAvarias(u8("Pesquisa"));
                ui::showMessage(u8("Lançamento da Avaria no Contas a Pagar foi efetuado com sucesso..."));
            }
        }
    }
    if (imprimeRecibo)
        imprimeRecibo(filial, lancamento);
}

// The situation decides the path. An open process is removed through the data set, one awaiting
// payment through a server method that may refuse, a paid one is turned down with a message, and
// for any other nothing happens.
void TForm_Avaria::Deletar()
{
    ClientDataSet *d = ClientDataSet_Avaria;
    if (!d->active() || d->isEmpty()) {
        ui::showMessage(u8("Não há dados para ser Excluido..."));
        return;
    }
    const QString sit = valorDe(d, "Situacao");
    if (sit == QLatin1String("ABERTA")) {
        if (!ui::askYesNo(u8("Deseja Excluir este Cadastro de Avaria?")))
            return;
        try {
            // Unsaved changes are worthless in a process about to go, so the edit is cancelled and
            // not posted.
            if (d->isEditing())
                d->cancel();
            d->remove();
            // As in Incluir, a refusal is thrown so that it ends in the same clean-up as a failure
            // of the call.
            if (d->applyUpdates(0) > 0)
                throw std::runtime_error("recusada");
        } catch (const std::exception &) {
            // Cancelling the pending removal brings the process back to the screen, since the
            // server still has it.
            d->cancelUpdates();
            ui::showMessage(u8("Houve um Erro ao tentar excluir esta Avaria..."));
            return;
        }
        ui::showMessage(u8("Avaria Excluida com Sucesso..."));
        // Opens the set again in the same mode as Novo, so the deleted process and its lines leave
        // the screen.
        AbreAvarias(u8("SomenteAbrir"));
        return;
    }
    if (sit == QLatin1String("PAGAMENTO EFETUADO")) {
        ui::showMessage(u8("Não é mais possível excluir esta Avaria..."));
        return;
    }
    // Past this point the situation is "AGUARDANDO PAGAMENTO"; an unknown or blank one ends here
    // in silence.
    if (sit != QLatin1String("AGUARDANDO PAGAMENTO"))
        return;
    if (!ui::askYesNo(u8("OBS: O Sistema só permitirá a exclusão de Avarias que \rainda estejam em aberto no Financeiro - Consta a Pagar!\rCaso a "
                         "avaria já tenha sido paga, o Setor Financeiro terá que \rCancelar o pagemnto para somente depois excluir a avaria!\rDeseja "
                         "Excluir este Cadastro de Avaria?")))
        return;
    // The process already has an entry in finance, so the server decides whether it can still go.
    // A false result leaves the screen as it is and tells the user why that may be.
    const bool ok = m_operacional->appServer().call(QLatin1String(sql::MetodoDeletarAvaria), {valorDe(d, "Filial"), valorDe(d, "Lancamento")}).toBool();
    if (ok) {
        ui::showMessage(u8("Avaria Excluida com Sucesso..."));
        AbreAvarias(u8("SomenteAbrir"));
    } else {
        ui::showMessage(u8("Avaria não pode mais ser excluida, possivelmente\ra mesma já foi baixada pelo setor Financeiro..."));
    }
}

} // namespace cv::service
