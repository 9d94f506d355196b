/*
 * Builds the attendance area of the service centre and carries out its toolbar actions on one data
 * set with two nested line sets. Controls write into ClientDataSet_Atend, new lines copy their key
 * from its current row, and Salvar posts the lines, then the attendance, and sends both with a
 * single applyUpdates. Two hooks keep the screen in step: a change of state leads to
 * aoMudarEstado, which switches the buttons, and a scroll or a new type leads to
 * AjustaTipoDoAtendimento, which chooses the document fields and the list of complaint types.
 * Concluding goes to the server by a direct call, after which the row is read again.
 */
#include "service/AtendimentoDaCentral.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "service/CentralDeAtendimento.h"
#include "service/Consultas.h"
#include "service/FichaDeAtendimento.h"
#include "service/RelatorioReclamacoesClientes.h"
#include "service/Textos.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Erro.h"
#include "shell/Formatacao.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::service {

using data::ClientDataSet;
using data::Param;
namespace sql = consultas;

namespace {

// These two names tell conjuntoAninhado which line set inside the attendance to take, the first
// for the complaint tab and the second for the solution tab.
constexpr auto kLinhasRec = "SQLDataSet_ReclamacaoLinhaR";
constexpr auto kLinhasSol = "SQLDataSet_ReclamacaoLinhaS";

// Reads a column of the current row as trimmed text, so codes can be compared whatever blanks
// surround them. A null or closed set, a set without rows and an unknown column all give an empty
// string, and callers cannot tell these cases from a blank value.
QString campoDoAtendimento(const ClientDataSet *d, const char *nome)
{
    const data::Field *f = d && d->active() && !d->isEmpty() ? d->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

// The screen's own writes reach the columns it shows read-only too.
void poeNoAtendimento(ClientDataSet *d, const char *nome, const QVariant &v)
{
    // A column the open statement did not bring is skipped without a word, so the same defaults
    // can be written whichever statement opened the set.
    if (data::Field *f = d->findField(QLatin1String(nome))) {
        // The old flag is kept and put back, so a column the user may not type in stays closed
        // after this write.
        const bool ro = f->readOnly();
        f->setReadOnly(false);
        f->setValue(v);
        f->setReadOnly(ro);
    }
}

} // namespace

// The centre is the QObject parent, so this object is destroyed with it. The broker is kept as a
// plain pointer and is not owned; it must outlive each action that calls the server.
AtendimentoDaCentral::AtendimentoDaCentral(TForm_CentralDeAtendimento &central, remote::ConnectionBroker *licenca)
    : QObject(&central), m_central(central), m_licenca(licenca)
{
    setObjectName(u8("AtendimentoDaCentral"));
    // The set belongs to the centre and is only borrowed here, so the hooks installed below act on
    // the same rows that the centre's search shows.
    ClientDataSet_Atend = central.ClientDataSet_Atend;
    ClientDataSet_AtendRec = data::conjuntoAninhado(ClientDataSet_Atend, "ClientDataSet_AtendRec", kLinhasRec);
    ClientDataSet_AtendSol = data::conjuntoAninhado(ClientDataSet_Atend, "ClientDataSet_AtendSol", kLinhasSol);
    ClientDataSet_Atend->onReconcileError = &shell::TrataErroDeAtualizacao;
    // Both functions are looked up when a button is pressed, so replacing them after construction
    // is enough for the new ones to take effect.
    consultaCliente = [] { return shell::ConsultaClienteBasica(u8("FANTASIA"), QString(), u8("Consulta de Clientes")); };
    mostraFicha = [](const print::PageDocument &d) { print::previewPages(d, true); };

    // The building steps come after the data sets are known, because the controls bind to them,
    // and before the scroll hook is installed, because that hook uses the branch combos built
    // here.
    montaCadastro();
    montaLinhas(central.TabSheet_AtendRec, DBGrid_AtendRec, Button_NovaLinhaRec, "DBGrid_AtendRec", "Informação/Reclamação",
                "Escrever aqui as Reclamações do Cliente", false);
    montaLinhas(central.TabSheet_AtendSol, DBGrid_AtendSol, Button_NovaLinhaSol, "DBGrid_AtendSol", "Providências/Solução",
                "Anote aqui as Providências,Retornos e Soluções para esta Reclamação", true);

    // The preparation hangs on the opening and is not done once here, because abreCom and
    // releAtendimento close and open the set again.
    ClientDataSet_Atend->afterOpen = [](ClientDataSet &d) { preparaCamposDaReclamacao(d); };
    // The branch combos are plain combos with no binding to the row, so each move to another row
    // has to show their value by hand before the fields are adjusted to the type.
    ClientDataSet_Atend->afterScroll = [this](ClientDataSet &) {
        mostraFilial(DBComboBox_Filial, "FilialLancamentoCtrcOuColeta");
        mostraFilial(DBComboBox_FilialDestino, "FilialDestinoDaReclamacao");
        AjustaTipoDoAtendimento();
    };
    connect(ClientDataSet_Atend, &ClientDataSet::stateChanged, this, &AtendimentoDaCentral::aoMudarEstado);

    // The centre's buttons reach this area through these callbacks. They capture this, which holds
    // because the centre is also this object's parent.
    TForm_CentralDeAtendimento::AcoesDaArea &a = central.acoes[int(AreaDaCentral::Atendimento)];
    a.novo = [this] { Novo(); };
    a.salvar = [this] { Salvar(); };
    a.cancelar = [this] { Cancelar(); };
    a.excluir = [this] { Excluir(); };
    // The signal tells of later changes only, so the first call sets the buttons for the state the
    // set is in now.
    aoMudarEstado();
}

AtendimentoDaCentral::~AtendimentoDaCentral() = default;

// The result is a child of the centre, which destroys it; the caller gets a pointer to use and not
// to delete.
AtendimentoDaCentral *montaAtendimentoDaCentral(TForm_CentralDeAtendimento &central, remote::ConnectionBroker *licenca)
{
    return new AtendimentoDaCentral(central, licenca);
}

// Works in four steps: create the controls, lay them out, connect the signals, fill the branch
// combos. The layout only arranges controls that exist already, so a new control has to be created
// in the first part and then named in one of the rows.
void AtendimentoDaCentral::montaCadastro()
{
    QWidget *aba = m_central.TabSheet_AtendCadastro;
    auto *g = new QGridLayout(aba);
    g->setContentsMargins(6, 6, 6, 6);
    // The object name is made from the column: "Contato" gives a box called "DBEdit_Contato".
    // Renaming a column here therefore renames the widget for whoever looks it up by name.
    const auto edit = [&](const char *coluna, bool somenteLeitura = false) {
        auto *e = new ui::DBEdit(aba);
        e->setObjectName(u8("DBEdit_") + QLatin1String(coluna));
        e->setDataField(ClientDataSet_Atend, QLatin1String(coluna));
        if (somenteLeitura)
            e->setReadOnly(true);
        return e;
    };
    const auto combo = [&](const char *nome, const char *coluna, const QStringList &itens) {
        auto *c = new ui::DBComboBox(aba);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        c->setDataField(ClientDataSet_Atend, QLatin1String(coluna));
        return c;
    };
    const auto rotulo = [&](const char *texto) { return new QLabel(u8(texto), aba); };
    // These show a whole branch item while the row stores just its code, so they are ordinary
    // combos, written by guardaFilial and shown by mostraFilial.
    const auto filiais = [&](const char *nome) {
        auto *c = new QComboBox(aba);
        c->setObjectName(QLatin1String(nome));
        return c;
    };

    DBEdit_Controle = edit("Controle", true);
    DBEdit_Situacao = edit("Situacao", true);
    DBEdit_DataHora = edit("DataHora", true);
    DBEdit_FilialLancamento = edit("FilialLancamento", true);
    DBEdit_FilialLancamento->setMaximumWidth(40);
    DBEdit_RazaoSocial = edit("RazaoSocial", true);
    DBEdit_Contato = edit("Contato");
    DBEdit_Telefone = edit("Telefone");
    // The order of the items counts: ConfereDocumento goes back to item 0, "OUTROS", when a pickup
    // is not found.
    DBComboBox_Tipo = combo("DBComboBox_Tipo", "Tipo", {u8("OUTROS"), u8("COLETA"), u8("CTRC")});
    DBComboBox_InfOuRec = combo("DBComboBox_InfOuRec", "InfomacaoOuReclamacao", {u8("INFORMACAO"), u8("RECLAMACAO")});
    DBComboBox_Filial = filiais("DBComboBox_Filial");
    DBEdit_Documento = edit("Documento");
    DBEdit_Documento->setMaximumWidth(100);
    Label_Documento = rotulo("Filial/Coleta");
    Label_Documento->setObjectName(u8("Label_Documento"));
    Label_Data = rotulo("Situação Coleta");
    Label_Data->setObjectName(u8("Label_Data"));
    // No column is given here. ligaData binds this box to one of four columns, depending on the
    // type of the attendance and on whether its date is filled.
    DBEdit_Data = new ui::DBEdit(aba);
    DBEdit_Data->setObjectName(u8("DBEdit_Data"));
    DBEdit_Data->setReadOnly(true);
    DBEdit_AssComercial = edit("AssComercial");
    DBEdit_AssComercialUnidade = edit("AssComercialUnidade");
    DBEdit_ResponsavelGeral = edit("ResponsavelGeral");
    DBComboBox_FilialDestino = filiais("DBComboBox_FilialDestino");
    DBEdit_ResponsavelConclusao = edit("ResponsavelConclusao", true);
    DBEdit_DataHoraDaConclusao = edit("DataHoraDaConclusao", true);
    Label_ResponsavelConclusao = rotulo("Respons. Geral");
    Label_Conclusao = rotulo("Conclusão");
    DBComboBox_Procede = combo("DBComboBox_Procede", "Procede", {u8("SIM"), u8("NAO")});
    m_tipoReclamacao = new QWidget(aba);
    auto *ht = new QHBoxLayout(m_tipoReclamacao);
    ht->setContentsMargins(0, 0, 0, 0);
    DBLookupComboBox_TipoReclamacao = new ui::DBLookupComboBox(m_tipoReclamacao);
    DBLookupComboBox_TipoReclamacao->setObjectName(u8("DBLookupComboBox_TipoReclamacao"));
    DBLookupComboBox_TipoReclamacao->setDataField(ClientDataSet_Atend, u8("CodigoDaReclamacao"));
    // The list comes from a set of the centre that AjustaTipoDoAtendimento opens with different
    // statements, so each reopening there is followed by reloadList.
    DBLookupComboBox_TipoReclamacao->setListSource(m_central.ClientDataSet_TipoDeReclamacao, u8("CodigoDaReclamacao"),
                                                    u8("DescricaoReclamacao"));
    ht->addWidget(DBLookupComboBox_TipoReclamacao);
    Button_Cliente = new QPushButton(u8("..."), aba);
    Button_Cliente->setObjectName(u8("Button_Cliente"));
    Button_Cliente->setMaximumWidth(28);
    Button_Concluir = new QPushButton(u8("Concluir"), aba);
    Button_Concluir->setObjectName(u8("Button_Concluir"));
    Button_Imprimir = new QPushButton(u8("Imprimir"), aba);
    Button_Imprimir->setObjectName(u8("Button_Imprimir"));

    // the short values keep short boxes, so the long ones (client, contact) get the room
    for (auto [w, largura] : {std::pair<QWidget *, int>{DBEdit_Controle, 130}, {DBEdit_Situacao, 220}, {DBEdit_DataHora, 160},
                              {DBComboBox_Procede, 80}, {DBComboBox_FilialDestino, 160}, {DBComboBox_Filial, 120},
                              {DBEdit_ResponsavelConclusao, 260}, {DBEdit_DataHoraDaConclusao, 160}, {m_tipoReclamacao, 320}})
        w->setMaximumWidth(largura);
    // With estica the spare width goes to the end of the row and the boxes stay together on the
    // left; without it the boxes share that width.
    const auto linha = [](std::initializer_list<QWidget *> ws, bool estica = false) {
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws)
            h->addWidget(w);
        if (estica)
            h->addStretch();
        return h;
    };
    // In each labelled row the label uses r as it stands and the layout beside it then moves r on.
    // A new row has to keep that order, or its label and boxes land on different rows.
    int r = 0;
    g->addWidget(rotulo("Nº Reclamação"), r, 0);
    g->addLayout(linha({DBEdit_Controle, DBEdit_FilialLancamento, rotulo("Situação"), DBEdit_Situacao, rotulo("Data/Hora"), DBEdit_DataHora},
                       true),
                 r++, 1, 1, 3);
    g->addWidget(rotulo("Cliente"), r, 0);
    g->addLayout(linha({DBEdit_RazaoSocial, Button_Cliente}), r++, 1, 1, 3);
    g->addWidget(rotulo("Contato"), r, 0);
    g->addLayout(linha({DBEdit_Contato, rotulo("Telefone"), DBEdit_Telefone}), r++, 1, 1, 3);
    g->addWidget(rotulo("Tipo"), r, 0);
    g->addLayout(linha({DBComboBox_Tipo, rotulo("Inf ou Reclamação"), DBComboBox_InfOuRec}, true), r++, 1, 1, 3);
    g->addWidget(Label_Documento, r, 0);
    g->addLayout(linha({DBComboBox_Filial, DBEdit_Documento, Label_Data, DBEdit_Data}, true), r++, 1, 1, 3);
    g->addWidget(rotulo("Ass. Comercial"), r, 0);
    g->addLayout(linha({DBEdit_AssComercial, rotulo("Unidade"), DBEdit_AssComercialUnidade, rotulo("Respons."), DBEdit_ResponsavelGeral}),
                 r++, 1, 1, 3);
    g->addWidget(rotulo("Destino Reclam."), r, 0);
    g->addLayout(linha({DBComboBox_FilialDestino, rotulo("Procedente"), DBComboBox_Procede, rotulo("Tipo Reclamação"), m_tipoReclamacao},
                       true),
                 r++, 1, 1, 3);
    g->addWidget(Label_ResponsavelConclusao, r, 0);
    g->addLayout(linha({DBEdit_ResponsavelConclusao, Label_Conclusao, DBEdit_DataHoraDaConclusao}, true), r++, 1, 1, 3);
    g->addLayout(linha({Button_Concluir, Button_Imprimir}, true), r++, 1, 1, 3);
    // Rows 0 to 8 are in use, so r is 9 here. That empty row takes the spare height and keeps the
    // filled ones together at the top.
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);

    connect(Button_Cliente, &QPushButton::clicked, this, &AtendimentoDaCentral::EscolheCliente);
    connect(Button_Concluir, &QPushButton::clicked, this, &AtendimentoDaCentral::Concluir);
    connect(Button_Imprimir, &QPushButton::clicked, this, &AtendimentoDaCentral::Imprimir);
    // Reacts to the type alone. AjustaTipoDoAtendimento writes other columns while it runs, and
    // the test on the name keeps those writes from calling it again.
    connect(ClientDataSet_Atend, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        if (f && f->fieldName().compare(u8("Tipo"), Qt::CaseInsensitive) == 0 && ClientDataSet_Atend->isEditing())
            AjustaTipoDoAtendimento();
    });
    // a branch combo stores the code, the first two characters of its item
    const auto guardaFilial = [this](QComboBox *c, const char *coluna) {
        // activated comes from a choice made by the user and not from setCurrentIndex, so
        // mostraFilial can move the combo while browsing without putting the row in edit.
        connect(c, &QComboBox::activated, this, [this, c, coluna] {
            ClientDataSet *d = ClientDataSet_Atend;
            if (!d->active())
                return;
            if (!d->isEditing()) {
                // With no row there is nothing to change; with one, choosing a branch starts the
                // edit just as typing in a bound box would.
                if (d->isEmpty())
                    return;
                d->edit();
            }
            poeNoAtendimento(d, coluna, c->currentText().left(2));
            // Only the document's branch matters to the fields on show; the destination branch
            // leaves them as they are.
            if (c == DBComboBox_Filial)
                AjustaTipoDoAtendimento();
        });
    };
    guardaFilial(DBComboBox_Filial, "FilialLancamentoCtrcOuColeta");
    guardaFilial(DBComboBox_FilialDestino, "FilialDestinoDaReclamacao");
    ui::onFieldExit(DBComboBox_Filial, [this] { AjustaTipoDoAtendimento(); });
    ui::onFieldExit(DBEdit_Documento, [this] { ConfereDocumento(); });

    // the branch items without "TODAS", from the centre's own list
    const auto enche = [this] {
        for (QComboBox *c : {DBComboBox_Filial, DBComboBox_FilialDestino}) {
            c->clear();
            for (int i = 1; i < m_central.ComboBox_AtendFilial->count(); ++i)
                c->addItem(m_central.ComboBox_AtendFilial->itemText(i));
        }
    };
    // The centre may fill its own list after this screen is built, so the items are copied now and
    // again at each insertion. Clearing first keeps a second copy from doubling them.
    connect(m_central.ComboBox_AtendFilial->model(), &QAbstractItemModel::rowsInserted, this, enche);
    enche();
}

// Builds one line tab. grade and botao are references to the members, so the caller's pointers are
// set here, and solucao decides which of the two nested sets the grid, the button and the defaults
// work on.
void AtendimentoDaCentral::montaLinhas(QWidget *aba, QTableView *&grade, QPushButton *&botao, const char *nome, const char *titulo,
                                       const char *dica, bool solucao)
{
    auto *v = new QVBoxLayout(aba);
    v->setContentsMargins(4, 4, 4, 4);
    grade = registers::novaGrade(aba, nome, solucao ? ClientDataSet_AtendSol : ClientDataSet_AtendRec,
                                 {data::DataSetModel::Column{u8("Linha"), u8(titulo), 640, {}}}, registers::LinhaAtual::PeloClique, true);
    grade->setToolTip(u8(dica));
    v->addWidget(grade, 1);
    botao = new QPushButton(u8("Nova Linha"), aba);
    botao->setObjectName(solucao ? u8("Button_NovaLinhaSol") : u8("Button_NovaLinhaRec"));
    auto *h = new QHBoxLayout;
    h->addWidget(botao);
    h->addStretch();
    v->addLayout(h);
    connect(botao, &QPushButton::clicked, this, [this, solucao] { NovaLinha(solucao); });
    ClientDataSet *linhas = solucao ? ClientDataSet_AtendSol : ClientDataSet_AtendRec;
    // a line added in the grid itself gets the same values as one from the button
    linhas->onNewRecord = [this, solucao](ClientDataSet &l) {
        ClientDataSet *m = ClientDataSet_Atend;
        // The key and the client are copied from the attendance's current row, so a line belongs
        // to whatever attendance is current when it is added.
        for (const char *k : {"FilialLancamento", "Controle", "Cnpj", "Tipo"})
            poeNoAtendimento(&l, k, m->fieldByName(QLatin1String(k))->value());
        poeNoAtendimento(&l, "ReclamacaoSolucao", solucao ? u8("SOLUCAO") : u8("RECLAMACAO"));
        // the next free number of this kind within the attendance (the server numbers them again
        // on the save, counting from the stored ones)
        int maior = 0;
        // Takes the highest number among the lines and adds one, padded to three digits: lines
        // "001" and "004" give "005", and a tab with no lines gives "001". Taking the highest
        // rather than the count avoids a repeated number after a line is deleted.
        const data::Field *seq = l.findField(u8("Sequencia"));
        for (int i = 0; seq && i < l.recordCount(); ++i)
            maior = std::max(maior, l.valueAt(i, seq).toString().trimmed().toInt());
        poeNoAtendimento(&l, "Sequencia", QStringLiteral("%1").arg(maior + 1, 3, 10, QLatin1Char('0')));
    };
}

// Runs on the state signal and also by hand after saving, cancelling and deleting, because the
// number of pending changes can fall while the state stays the same.
void AtendimentoDaCentral::aoMudarEstado()
{
    ClientDataSet *d = ClientDataSet_Atend;
    // a change the server refused stays pending: "Salvar F6" and "Cancel F7" stay offered for it
    const bool editando = d->isEditing() || (d->active() && d->changeCount() > 0);
    m_central.HabilitaBotoes(!editando);
    // A new attendance has no conclusion yet, so those controls are hidden until the insert is
    // over.
    const bool inserindo = d->state() == data::DataSetState::Insert;
    for (QWidget *w : std::initializer_list<QWidget *>{Label_ResponsavelConclusao, DBEdit_ResponsavelConclusao, Label_Conclusao,
                                                        DBEdit_DataHoraDaConclusao})
        w->setVisible(!inserindo);
    // Both wait until nothing is pending. Concluir in particular closes and reopens the set
    // through releAtendimento, which is no place for unsaved work.
    Button_Imprimir->setEnabled(!editando);
    Button_Concluir->setEnabled(!editando);
}

// Selects the first item whose first two characters equal the branch code in the row. A blank or
// unknown code gives -1, so the combo shows nothing instead of the previous row's branch.
void AtendimentoDaCentral::mostraFilial(QComboBox *c, const char *coluna)
{
    const QString filial = campoDoAtendimento(ClientDataSet_Atend, coluna);
    int i = -1;
    for (int k = 0; k < c->count() && i < 0 && !filial.isEmpty(); ++k)
        if (c->itemText(k).left(2) == filial)
            i = k;
    c->setCurrentIndex(i);
}

// Moves the one date box to another column and changes its label with it. Read-only is set again
// after the binding, and the refresh shows the current row's value at once.
void AtendimentoDaCentral::ligaData(const char *rotulo, const char *coluna)
{
    Label_Data->setText(u8(rotulo));
    DBEdit_Data->setDataField(ClientDataSet_Atend, QLatin1String(coluna));
    DBEdit_Data->setReadOnly(true);
    DBEdit_Data->refresh();
}

// Opens the set once with the given statement. An empty p0 or p1 is not sent as a parameter, so
// this cannot be used to search for a blank value.
void AtendimentoDaCentral::abreCom(const QString &comando, const QString &p0, const QString &p1)
{
    // the area's search stays the session's statement on the server: the command is sent once
    ClientDataSet *d = ClientDataSet_Atend;
    d->close();
    d->params().clear();
    d->setCommandText(comando);
    if (!p0.isEmpty())
        d->setParam(u8("P0"), p0);
    if (!p1.isEmpty())
        d->setParam(u8("P1"), p1);
    try {
        d->open();
    } catch (...) {
        // The failure path forgets the command too, otherwise the next plain open would send it
        // again. The exception then goes on to the caller.
        d->setCommandText(QString());
        d->params().clear();
        throw;
    }
    d->setCommandText(QString());
    d->params().clear();
}

// Starts an attendance with its defaults. append needs an open set, so when no search has been
// made yet the set is first opened with the ReclamacaoNenhuma statement.
void AtendimentoDaCentral::Novo()
{
    ClientDataSet *d = ClientDataSet_Atend;
    if (!d->active())
        abreCom(QLatin1String(sql::ReclamacaoNenhuma));
    d->append();
    // The session's branch serves as a first value for three columns: where the attendance is
    // entered, where the document is looked for and where the complaint goes. The user can change
    // the last two in the combos.
    const QString filial = shell::Config().Filial.trimmed();
    poeNoAtendimento(d, "Tipo", u8("COLETA"));
    poeNoAtendimento(d, "InfomacaoOuReclamacao", u8("INFORMACAO"));
    poeNoAtendimento(d, "FilialDestinoDaReclamacao", filial);
    poeNoAtendimento(d, "FilialLancamento", filial);
    poeNoAtendimento(d, "FilialLancamentoCtrcOuColeta", filial);
    // Data gets the server's day at 00:00 and DataHora the server's full moment, so the clock of
    // the local machine does not enter the record.
    poeNoAtendimento(d, "Data", QDateTime(m_licenca->appServer().call(u8("DataDoServidor")).toDate(), QTime(0, 0)));
    poeNoAtendimento(d, "DataHora", m_licenca->appServer().call(u8("DataHoraDoServidor")).toDateTime());
    poeNoAtendimento(d, "Situacao", u8("AGUARDANDO SOLUCAO"));
    poeNoAtendimento(d, "Procede", u8("SIM"));
    // Writing the defaults does not move the unbound combos, so they are set here. The adjustment
    // that follows reads the type just written, "COLETA", and shows the document fields with their
    // list.
    mostraFilial(DBComboBox_Filial, "FilialLancamentoCtrcOuColeta");
    mostraFilial(DBComboBox_FilialDestino, "FilialDestinoDaReclamacao");
    AjustaTipoDoAtendimento();
    m_central.PageControl_Atend->setCurrentWidget(m_central.TabSheet_AtendCadastro);
    Button_Cliente->setFocus();
}

// Stores in a fixed order: the text in the focused box, the line being typed, the attendance
// itself, then one send. Leaving a step out would send the record without what is still on the
// screen.
void AtendimentoDaCentral::Salvar()
{
    ClientDataSet *d = ClientDataSet_Atend;
    if (!d->active())
        return;
    // F6 comes while a box still holds what was typed: it is stored (and the document checked) first
    QWidget *foco = QApplication::focusWidget();
    // The document box goes through ConfereDocumento, which writes the padded number and looks the
    // document up. Any other bound box is committed, and a value it refuses stops the save with
    // the text still in place.
    if (foco == DBEdit_Documento)
        ConfereDocumento();
    else if (ui::DataControl *c = ui::DataControl::of(foco); c && c->holdsTypedValue() && !c->commitOrReport())
        return;
    // Both line sets are looked at, as a line may still be open on a tab that is not in front.
    for (ClientDataSet *l : {ClientDataSet_AtendRec, ClientDataSet_AtendSol})
        if (l->active() && l->isEditing())
            l->post();
    if (d->isEditing())
        d->post();
    // The result is not read here. A refusal goes to the onReconcileError handler, and the change
    // stays counted as pending, which aoMudarEstado turns into enabled buttons.
    d->applyUpdates(0);
    aoMudarEstado();
}

void AtendimentoDaCentral::Cancelar()
{
    ClientDataSet *d = ClientDataSet_Atend;
    if (!d->active())
        return;
    // Open lines are given up before the attendance that holds them, the same order in which
    // Salvar posts them.
    for (ClientDataSet *l : {ClientDataSet_AtendRec, ClientDataSet_AtendSol})
        if (l->active() && l->isEditing())
            l->cancel();
    if (d->isEditing())
        d->cancel();
    // cancel undoes the edit in hand, while this also drops changes already posted but not
    // accepted by the server.
    d->cancelUpdates();
    aoMudarEstado();
    mostraFilial(DBComboBox_Filial, "FilialLancamentoCtrcOuColeta");
    mostraFilial(DBComboBox_FilialDestino, "FilialDestinoDaReclamacao");
    AjustaTipoDoAtendimento();
}

void AtendimentoDaCentral::Excluir()
{
    ClientDataSet *d = ClientDataSet_Atend;
    if (!d->active() || d->isEmpty())
        return;
    // The check returns the text of the reason, or an empty string when the deletion may go on.
    // The three texts cover another branch, a solved complaint and a cancelled one.
    if (const QString recusa = recusaDaReclamacao(d, u8("Reclamação não pertence a esta filial!"), u8("Reclamação já foi solucionada!"),
                                                  u8("Reclamação já foi cancelada!"));
        !recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    // The removal is sent at once and does not wait for a later "Salvar F6".
    d->remove();
    d->applyUpdates(0);
    aoMudarEstado();
}

// Ends the attendance on the server and not by writing Situacao here. It needs a row at rest: an
// edit in hand makes it return without asking anything.
void AtendimentoDaCentral::Concluir()
{
    ClientDataSet *d = ClientDataSet_Atend;
    if (!d->active() || d->isEmpty() || d->isEditing())
        return;
    if (const QString recusa = recusaDaConclusao(d); !recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    // The question comes up for a waiting attendance only, because the situation is tested first
    // and the second test is then skipped.
    const QString situacao = campoDoAtendimento(d, "Situacao");
    if (situacao != QLatin1String("AGUARDANDO SOLUCAO") || !ui::askYesNo(u8("Deseja concluir este atendimento?")))
        return;
    // The key is copied now because releAtendimento closes the set, and a closed set gives empty
    // values.
    const QString filial = campoDoAtendimento(d, "FilialLancamento"), controle = campoDoAtendimento(d, "Controle");
    const bool ok = m_licenca->appServer()
                        .call(QLatin1String(sql::MetodoConcluir), {filial, controle, shell::Config().Login.trimmed()})
                        .toBool();
    // the server wrote the conclusion: the row shows what it stored, with nothing left in edit
    // whose save would send the old situation back
    if (ok)
        releAtendimento(filial, controle);
}

// Reads the rows again and returns to the same attendance. The first open carries no command,
// since abreCom cleared it, so the server repeats the session's last search.
void AtendimentoDaCentral::releAtendimento(const QString &filial, const QString &controle)
{
    ClientDataSet *d = ClientDataSet_Atend;
    // Asks whether the set is open before locating, so a set that stayed closed leads to the
    // search by key below.
    const auto acha = [&] {
        return d->active() && d->locate(u8("FilialLancamento;Controle"), QVariantList{filial, controle});
    };
    d->close();
    d->open();
    if (acha())
        return;
    // the search no longer lists it (the open ones only): the row alone
    abreCom(QLatin1String(sql::ReclamacaoPorChave), filial, controle);
}

void AtendimentoDaCentral::Imprimir()
{
    ClientDataSet *d = ClientDataSet_Atend;
    if (!d->active() || d->isEmpty()) {
        ui::showMessage(u8("Não há Registros Selecionado para ser Impresso...!"));
        return;
    }
    // The time for the sheet is the server's, read at the moment of printing.
    const QDateTime agora = m_licenca->appServer().call(u8("DataHoraDoServidor")).toDateTime();
    if (mostraFicha)
        mostraFicha(fichaDeAtendimento(fichaDaReclamacao(d, m_licenca, agora)));
}

// Fills the client's columns from the look-up. It works only during an edit, so pressing the
// button while browsing changes nothing.
void AtendimentoDaCentral::EscolheCliente()
{
    ClientDataSet *d = ClientDataSet_Atend;
    if (!d->active() || !d->isEditing())
        return;
    const QString cnpj = consultaCliente ? consultaCliente().trimmed() : QString();
    poeNoAtendimento(d, "Cnpj", cnpj);
    if (!cnpj.isEmpty()) {
        const data::DataPacket r = registers::consulta(m_licenca, QLatin1String(sql::ClienteComContato),
                                                       {Param{u8("P0"), u8("TELEFONE COMERCIAL")}, Param{u8("P1"), cnpj}});
        // Stands in when the query brings no row: its columns have no value, so the name, contact
        // and telephone are cleared and do not keep those of the client chosen before.
        const data::Row vazio;
        const data::Row &c = r.rows.isEmpty() ? vazio : r.rows.first();
        poeNoAtendimento(d, "RazaoSocial", c.value(0));
        poeNoAtendimento(d, "Contato", c.value(1));
        poeNoAtendimento(d, "Telefone", c.value(2));
    }
    DBEdit_Contato->setFocus();
}

// Fits the screen to the type of the attendance. While browsing it changes only what is shown;
// during an edit it also reopens the list of types and, for "OUTROS", writes to the row. It can be
// called as often as needed, and scrolling, Novo, Cancelar and ConfereDocumento all do so.
void AtendimentoDaCentral::AjustaTipoDoAtendimento()
{
    ClientDataSet *d = ClientDataSet_Atend;
    // During an edit a type still blank in the row is taken from the combo. If that is blank as
    // well, the attendance is treated as "OUTROS".
    const QString tipo = campoDoAtendimento(d, "Tipo").isEmpty() && d->isEditing() ? DBComboBox_Tipo->currentText() : campoDoAtendimento(d, "Tipo");
    const bool outros = tipo == QLatin1String("OUTROS") || tipo.isEmpty();
    Label_Documento->setText(tipo == QLatin1String("CTRC") ? u8("Filial/Ctrc") : u8("Filial/Coleta"));
    for (QWidget *w : std::initializer_list<QWidget *>{DBComboBox_Filial, DBEdit_Documento, Label_Documento, Label_Data, DBEdit_Data})
        w->setVisible(!outros);
    if (!outros) {
        // The box shows the result when there is one and the expectation otherwise. A pickup
        // without DataDaColeta shows its situation, and one with it shows "Coletada em". For a
        // bill, an empty DataDeEntrega brings the forecast and a filled one "Entregue em".
        const bool coleta = tipo == QLatin1String("COLETA");
        if (coleta)
            campoDoAtendimento(d, "DataDaColeta").isEmpty() ? ligaData("Situação Coleta", "SituacaoDaColeta") : ligaData("Coletada em", "DataDaColeta");
        else
            campoDoAtendimento(d, "DataDeEntrega").isEmpty() ? ligaData("Prev. Entrega", "PrevisaoDeEntrega") : ligaData("Entregue em", "DataDeEntrega");
    }
    ClientDataSet *tipos = m_central.ClientDataSet_TipoDeReclamacao;
    if (!d->isEditing()) {
        // the list an edit narrowed (to "000" for "OUTROS") would show another row's type as
        // nothing: while browsing it holds every type
        const QString codigo = campoDoAtendimento(d, "CodigoDaReclamacao");
        // The list is fetched again only if the row's code is missing from it, which spares a
        // server query on most moves between rows.
        bool listado = false;
        for (int i = 0; i < DBLookupComboBox_TipoReclamacao->count() && !listado; ++i)
            listado = DBLookupComboBox_TipoReclamacao->itemData(i).toString().trimmed() == codigo;
        if (!codigo.isEmpty() && !listado) {
            tipos->close();
            tipos->params().clear();
            tipos->setCommandText(QLatin1String(sql::Tipos));
            tipos->open();
            DBLookupComboBox_TipoReclamacao->reloadList();
        }
        m_tipoReclamacao->setEnabled(!outros);
        return;
    }
    // The statements below take different numbers of parameters. Without the clearing, P1 and P2
    // of a document's list would still be there when the list for "OUTROS" is opened.
    tipos->close();
    tipos->params().clear();
    if (outros) {
        tipos->setCommandText(QLatin1String(sql::TipoPorCodigo));
        tipos->setParam(u8("P0"), u8("000"));
        poeNoAtendimento(d, "CodigoDaReclamacao", u8("000"));
        // the hidden document's key no longer belongs to the attendance (the server checks it)
        poeNoAtendimento(d, "ControleCtrcOuColeta", QVariant(QMetaType(QMetaType::QString)));
    } else {
        // For a bill the three values are "OUTROS", "CTRC" and "AMBOS"; only the middle one
        // follows the type.
        tipos->setCommandText(QLatin1String(sql::TiposDoDocumento));
        tipos->setParam(u8("P0"), u8("OUTROS"));
        tipos->setParam(u8("P1"), tipo);
        tipos->setParam(u8("P2"), u8("AMBOS"));
    }
    tipos->open();
    // Has to come after the open, because the combo shows items taken from the set and would
    // otherwise keep the former list.
    DBLookupComboBox_TipoReclamacao->reloadList();
    m_tipoReclamacao->setEnabled(!outros);
}

// Checks the typed document against the server and brings its data into the attendance. Nothing
// happens outside an edit or for a type without a document.
void AtendimentoDaCentral::ConfereDocumento()
{
    ClientDataSet *d = ClientDataSet_Atend;
    const QString tipo = campoDoAtendimento(d, "Tipo");
    if (!d->active() || !d->isEditing() || tipo.isEmpty() || tipo == QLatin1String("OUTROS"))
        return;
    // Pads the number to eight digits, so "123" is looked up and stored as "00000123".
    const QString numero = shell::IncrementaComZeros(DBEdit_Documento->text().trimmed(), 0, 8);
    poeNoAtendimento(d, "Documento", numero);
    DBEdit_Documento->refresh();
    const bool coleta = tipo == QLatin1String("COLETA");
    // a pickup in the branch chosen beside it, a bill in the session's branch
    const QString filial = coleta ? DBComboBox_Filial->currentText().left(2) : shell::Config().Filial.trimmed();
    if (!leDocumentoDaReclamacao(m_licenca, d, tipo, filial, numero)) {
        Label_Data->setVisible(false);
        // A null and not an empty text: the attendance then refers to no document, and the key of
        // one found earlier does not stay behind.
        poeNoAtendimento(d, "ControleCtrcOuColeta", QVariant(QMetaType(QMetaType::QString)));
        if (coleta) {
            ui::showMessage(u8("Coleta não Encontrada!"));
            // A pickup that is not found turns the attendance into "OUTROS". The combo and the
            // column are both set, and the adjustment then hides the document controls and changes
            // the list of types.
            DBComboBox_Tipo->setCurrentIndex(0);
            poeNoAtendimento(d, "Tipo", DBComboBox_Tipo->itemText(0));
            AjustaTipoDoAtendimento();
        } else {
            // A bill that is not found keeps its type, with the typed number in the row but no
            // key.
            ui::showMessage(u8("Conhecimento não Cadastrado!"));
        }
        DBComboBox_Filial->setFocus();
        return;
    }
    // the attendance keeps the branch the document was found in (a bill: the session's, whatever
    // the combo said), so the stored key, the server's check of it and the searches agree
    mostraFilial(DBComboBox_Filial, "FilialLancamentoCtrcOuColeta");
    // The document found may have filled the dates that decide which column the date box shows, so
    // that choice is made again.
    AjustaTipoDoAtendimento();
    Label_Data->setVisible(true);
}

void AtendimentoDaCentral::NovaLinha(bool solucao)
{
    ClientDataSet *d = ClientDataSet_Atend;
    if (!d->active() || d->isEmpty())
        return;
    // a line is a change of the attendance: the toolbar offers its save
    if (!d->isEditing())
        d->edit();
    ClientDataSet *l = solucao ? ClientDataSet_AtendSol : ClientDataSet_AtendRec;
    // Appending runs the onNewRecord hook of montaLinhas, which copies the key from the attendance
    // and gives the line its number.
    l->append();
    QTableView *g = solucao ? DBGrid_AtendSol : DBGrid_AtendRec;
    // The grid's parent is its tab page. The page is brought to the front first, as a grid on a
    // hidden page could not take the focus.
    m_central.PageControl_Atend->setCurrentWidget(g->parentWidget());
    g->setFocus();
}

} // namespace cv::service
