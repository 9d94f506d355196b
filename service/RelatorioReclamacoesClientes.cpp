/*
 * Searches, edits, concludes, cancels and prints customer complaints held in one data set with two
 * nested sets of text lines. The search modes end in pesquisa(), which swaps statement and
 * parameters and reopens the set; opening it prepares the fields and reconnects the line grids.
 * Scrolling or changing the kind runs TipoDeDocumento, which fits the controls to the row, and
 * saving passes through antesDeGravar. Concluding and cancelling are server calls, allowed by
 * recusaDaReclamacao and followed by releLinha, which reads the result back. The code writes
 * fields through poe, because several are read-only to the user.
 */
#include "service/RelatorioReclamacoesClientes.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/text/DateFormat.h"
#include "registers/Comum.h"
#include "service/Consultas.h"
#include "service/FichaDeAtendimento.h"
#include "service/ReclamacaoDeClientePeriodo.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "service/Textos.h"

namespace cv::service {

using data::ClientDataSet;
using data::Param;
using data::Params;
namespace sql = consultas;

namespace {

// Gives trimmed text, or empty text for a null or closed set and for an unknown column. Callers
// can compare the result with a literal straight away, without testing the set first.
QString campoDa(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}
// The counterpart of campoDa for dates: a closed set, an unknown column and a null value all give
// an invalid QDateTime, which callers test with isValid().
QDateTime quando(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f && !f->isNull() ? f->asDateTime() : QDateTime();
}
// The screen's own writes reach the fields it shows read-only too.
void poe(ClientDataSet *ds, const char *nome, const QVariant &v)
{
    // A column the current statement does not return is skipped without a message, so the same
    // writes work for every statement the screen opens.
    if (data::Field *f = ds->findField(QLatin1String(nome))) {
        const bool ro = f->readOnly();
        f->setReadOnly(false);
        f->setValue(v);
        // The earlier state is put back rather than read-only being set, so a field the user may
        // type in stays open after the write.
        f->setReadOnly(ro);
    }
}
// Locked against typing each time the set opens; poe lifts the lock for a single write.
constexpr const char *SomenteLeitura[] = {"RazaoSocial", "Controle", "FilialLancamento", "Situacao", "DataHora", "DataDaConclusao",
                                          "ResponsavelConclusao"};
// Blank text passes, because all_of is true for an empty range. Leaving a field empty thus brings
// no message, and callers that need a number test for empty themselves.
bool soDigitos(const QString &t)
{
    const QString x = t.trimmed();
    return std::all_of(x.cbegin(), x.cend(), [](QChar c) { return c.isDigit(); });
}
// The increment is 0, so the number keeps its value and only takes the width asked for: 12 for a
// complaint number, 8 for a coleta or CTRC.
QString zeros(const QString &t, int largura) { return shell::IncrementaComZeros(t.trimmed(), 0, largura); }
// Reads by record index instead of stepping through the set with first() and next(), since the
// nested set is the one the grids show. A missing or closed set gives an empty list.
QStringList linhasDe(ClientDataSet *l)
{
    QStringList out;
    if (!l || !l->active())
        return out;
    for (int i = 0; i < l->recordCount(); ++i)
        out << l->valueAt(i, l->findField(u8("Linha"))).toString().trimmed();
    return out;
}

// Describes the register to the base class: data set, first statement, grid columns and edit
// fields. The combo texts are stored values that the code compares literally ("COLETA", "CTRC",
// "INFORMACAO"), so rewording one changes the rules and not just the display.
ui::RegisterConfig configuracaoDasReclamacoes(remote::ConnectionBroker *licenca)
{
    ui::RegisterConfig c;
    c.objectName = u8("Form_RelatorioReclamacoesClientes");
    c.caption = u8("Cadastro de Atendimento e Reclamação de Cliente");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(u8("ClientDataSet_Reclamacao"));
    c.connection = licenca;
    c.provider = QLatin1String(sql::ProviderReclamacao);
    // Only the first statement; pesquisa() and releLinha() replace it later. Its two parameters
    // are set in the constructor.
    c.commandText = QLatin1String(sql::ReclamacoesAguardando);
    c.keys = ui::NavigationKeys::F9F10;
    c.captions.cadastro = u8("Manutenção");
    c.waitMessage = u8("Aguarde! Pesquisando Atendimentos");
    c.columns = {{u8("Controle"), u8("Nº Reclam."), 100, {}},
                 {u8("DataHora"), u8("Data Hora (Reclamação)"), 140, {}},
                 {u8("RazaoSocial"), u8("Reclamante (Cliente)"), 260, {}},
                 {u8("Tipo"), u8("Tipo"), 70, {}},
                 {u8("FilialLancamentoCtrcOuColeta"), u8("Filial"), 50, {}},
                 {u8("Documento"), u8("CTRC/COL"), 80, {}},
                 {u8("Situacao"), u8("Situação"), 160, {}}};
    // The order counts: the constructor inserts its own controls between these fields by row
    // number.
    c.fields = {ui::editField("RazaoSocial", "Cliente"), ui::editField("Contato", "Contato"), ui::editField("Telefone", "Telefone"),
                ui::editField("Tipo", "Coleta/Ctrc", ui::EditKind::Combo, {u8("OUTROS"), u8("COLETA"), u8("CTRC")}),
                ui::editField("Documento", "Número"),
                ui::editField("AssComercial", "Ass. Comercial"), ui::editField("AssComercialUnidade", "Unidade"),
                ui::editField("ResponsavelGeral", "Responsável Geral"),
                ui::editField("InfomacaoOuReclamacao", "Inf ou Reclamação", ui::EditKind::Combo, {u8("INFORMACAO"), u8("RECLAMACAO")}),
                ui::editField("Procede", "Procedente?", ui::EditKind::Combo, {u8("SIM"), u8("NAO")}),
                ui::editField("Controle", "Nº Reclamação"), ui::editField("FilialLancamento", "Filial"),
                ui::editField("Situacao", "Situação"), ui::editField("DataHora", "Data / Hora"),
                ui::editField("DataDaConclusao", "Data Conclusão"), ui::editField("ResponsavelConclusao", "Responsável ")};
    return c;
}

} // namespace

// Returns the message that forbids an action, or empty text when it may go on. The destination
// branch is tested first, so another branch learns only that the complaint is not its own. A
// situation other than the two ended ones passes. The texts come from the caller because
// concluding and cancelling word them differently.
QString recusaDaReclamacao(ClientDataSet *d, const QString &outraFilial, const QString &solucionada, const QString &cancelada)
{
    if (campoDa(d, "FilialDestinoDaReclamacao") != shell::Config().Filial.trimmed())
        return outraFilial;
    const QString situacao = campoDa(d, "Situacao");
    if (situacao == QLatin1String("SOLUCIONADA"))
        return solucionada;
    if (situacao == QLatin1String("CANCELADA"))
        return cancelada;
    return {};
}

// Fills the refusals with who ended the complaint and when, taken from the row. They are composed
// before the test, so for an open complaint they hold blanks and are never shown.
QString recusaDaConclusao(ClientDataSet *d)
{
    const QString quem = campoDa(d, "ResponsavelConclusao");
    const QString quando_ = text::formatDateTime(u"dd/mm/yyyy hh:nn:ss", quando(d, "DataHoraDaConclusao"));
    return recusaDaReclamacao(d, u8("Esta Reclamação não é Destinada a esta Filial!"),
                              u8("Reclamação já voi Solucionada pelo Usuário ") + quem + u8(" em ") + quando_,
                              u8("Reclamação foi Cancelada em ") + quando_ + u8(" pelo Usuário ") + quem);
}

// Looks the document up and copies what was found into the complaint. Nothing is written when
// there is no such document, so the caller decides what becomes of the row.
bool leDocumentoDaReclamacao(remote::ConnectionBroker *licenca, ClientDataSet *d, const QString &tipo, const QString &filial,
                             const QString &numero)
{
    const bool coleta = tipo == QLatin1String("COLETA");
    const data::DataPacket r = registers::consulta(licenca, QLatin1String(coleta ? sql::ColetaDoDocumento : sql::ConhecimentoDoDocumento),
                                                   {Param{u8("P0"), filial}, Param{u8("P1"), numero}});
    if (r.rows.isEmpty())
        return false;
    // Both statements are read by position: branch, number, a date and a fourth value. For a
    // coleta the last two are its date and situation, for a CTRC the delivery and the forecast, so
    // the column order of the two statements has to stay matched.
    const data::Row &k = r.rows.first();
    poe(d, "FilialLancamentoCtrcOuColeta", k.value(0));
    poe(d, "ControleCtrcOuColeta", k.value(1));
    poe(d, coleta ? "DataDaColeta" : "DataDeEntrega", k.value(2));
    poe(d, coleta ? "SituacaoDaColeta" : "PrevisaoDeEntrega", k.value(3));
    return true;
}

// Runs after each opening, since the rules belong to the fields of the set just opened. It drops
// the required flags the screen cannot meet and locks the fields that are only shown.
void preparaCamposDaReclamacao(ClientDataSet &d)
{
    for (const char *k : {"FilialLancamento", "Controle"})
        if (data::Field *f = d.findField(QLatin1String(k)))
            f->setRequired(false);
    // Fields joined in from other tables, such as the client's name, are not part of the complaint
    // itself. If they stayed required, an empty one would block the save.
    for (int i = 0; i < d.fieldCount(); ++i)
        if (d.field(i)->def().originTable.compare(QLatin1String("CLIENTERECLAMACAO"), Qt::CaseInsensitive) != 0)
            d.field(i)->setRequired(false);
    // shown, never typed: the client's name comes from the look-up, the rest from the server
    for (const char *ro : SomenteLeitura)
        if (data::Field *f = d.findField(QLatin1String(ro)))
            f->setReadOnly(true);
    // The nested lines get the same relief for their key, as a line added to a complaint not yet
    // saved has no Controle to copy.
    for (const char *nivel : {"SQLDataSet_ReclamacaoLinhaR", "SQLDataSet_ReclamacaoLinhaS"})
        if (data::Field *n = d.findField(QLatin1String(nivel)); n && n->nestedDataSet())
            for (const char *k : {"FilialLancamento", "Controle", "Sequencia"})
                if (data::Field *f = n->nestedDataSet()->findField(QLatin1String(k)))
                    f->setRequired(false);
}

// Builds the search panels, the extra edit controls and the solution tab, then attaches the data
// set's handlers. The last calls fill the branch lists and run the first search; they come last
// because opening the set fires handlers that use nearly every control created before.
TForm_RelatorioReclamacoesClientes::TForm_RelatorioReclamacoesClientes(remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoDasReclamacoes(shell::brokerDaTela(licenca, u8("Licenca"))), parent), m_licenca(shell::brokerDaTela(licenca, u8("Licenca")))
{
    ClientDataSet_Reclamacao = dataSet();
    ClientDataSet *ds = ClientDataSet_Reclamacao;
    // The parameters of the first statement: complaints of this branch that still wait.
    // PesquisaAguardando passes the same pair again when the user returns to that mode.
    ds->setParam(u8("P0"), shell::Config().Filial.trimmed());
    ds->setParam(u8("P1"), u8("AGUARDANDO SOLUCAO"));
    // "Deletar" cancels the complaint on the server; it never deletes the row
    m_config.confirm = [this](const QString &) {
        CancelaReclamacao();
        // False keeps the register from going on with its own deletion; whatever had to happen was
        // done by the call above.
        return false;
    };
    consultaCliente = [] { return shell::ConsultaClienteBasica(u8("RAZAO SOCIAL"), QString(), u8("Consulta de Clientes")); };
    // Printing goes through this function, so the finished form can be sent somewhere other than
    // the preview.
    mostraFicha = [](const print::PageDocument &d) { print::previewPages(d, true); };

    ClientDataSet_TipoDeReclamacao = registers::novoDataSet(this, "ClientDataSet_TipoDeReclamacao", m_licenca, QLatin1String(sql::ProviderTipoReclamacao),
                                                            QLatin1String(sql::Tipos));

    // ---- "Consulta": the mode and its panels above the grid
    auto *topo = new QWidget(gridPage());
    auto *th = new QHBoxLayout(topo);
    th->setContentsMargins(0, 0, 0, 0);
    ComboBox_Pesquisa = new QComboBox(topo);
    ComboBox_Pesquisa->setObjectName(u8("ComboBox_Pesquisa"));
    // ComboBox_PesquisaChange switches on these positions. The texts of the third and the last
    // item matter too: they become the period dialog's title, by which its callback picks the
    // search, so rewording one means changing it there as well.
    ComboBox_Pesquisa->addItems({u8("Aguardando Solução"), u8("Número de Reclamação"), u8("Reclamante (Cliente)"), u8("Coleta"), u8("Conhecimento"),
                                 u8("Todas as Reclamações + Periodo")});
    th->addWidget(new QLabel(u8("Pesquisar por"), topo));
    th->addWidget(ComboBox_Pesquisa);
    const auto painel = [&](const char *nome, const char *titulo) {
        auto *p = new QGroupBox(u8(titulo), topo);
        p->setObjectName(QLatin1String(nome));
        new QHBoxLayout(p);
        th->addWidget(p, 1);
        return p;
    };
    const auto botao = [](QWidget *pai, const char *nome, const char *texto) {
        auto *b = new QPushButton(u8(texto), pai);
        b->setObjectName(QLatin1String(nome));
        pai->layout()->addWidget(b);
        return b;
    };
    const auto edit = [](QWidget *pai, const char *nome) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QLatin1String(nome));
        pai->layout()->addWidget(e);
        return e;
    };
    Panel_Numero = painel("Panel_Numero", "Nº Reclamação");
    Edit_Documento = edit(Panel_Numero, "Edit_Documento");
    Button_PesquisaNumero = botao(Panel_Numero, "Button_PesquisaNumero", "Pesquisar");
    Panel_Cliente = painel("Panel_Cliente", "Cliente");
    Button_ConsultaCliente = botao(Panel_Cliente, "Button_ConsultaCliente", "...");
    Edit_Cliente = edit(Panel_Cliente, "Edit_Cliente");
    // Filled only by the look-up, because PesquisaCliente searches with exactly this text.
    Edit_Cliente->setReadOnly(true);
    Button_PesquisaCliente = botao(Panel_Cliente, "Button_PesquisaCliente", "Pesquisar");
    Panel_Coleta = painel("Panel_Coleta", "Filial/Coleta");
    ComboBox_FilialColeta = new QComboBox(Panel_Coleta);
    ComboBox_FilialColeta->setObjectName(u8("ComboBox_FilialColeta"));
    Panel_Coleta->layout()->addWidget(ComboBox_FilialColeta);
    Edit_Coleta = edit(Panel_Coleta, "Edit_Coleta");
    Button_PesquisaColeta = botao(Panel_Coleta, "Button_PesquisaColeta", "Pesquisar");
    Panel_Ctrc = painel("Panel_Ctrc", "Filial/CTRC");
    ComboBox_FilialCtrc = new QComboBox(Panel_Ctrc);
    ComboBox_FilialCtrc->setObjectName(u8("ComboBox_FilialCtrc"));
    Panel_Ctrc->layout()->addWidget(ComboBox_FilialCtrc);
    Edit_Ctrc = edit(Panel_Ctrc, "Edit_Ctrc");
    Button_PesquisaCtrc = botao(Panel_Ctrc, "Button_PesquisaCtrc", "Pesquisar");
    // Puts the search bar above the grid, at position 0 of the page's layout.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, topo);

    Form_ReclamacaoDeClientePeriodo = new TForm_ReclamacaoDeClientePeriodo(this);
    // One period dialog serves two searches, told apart by the window title it hands back. A title
    // that matches neither starts no search.
    Form_ReclamacaoDeClientePeriodo->pesquisa = [this](const QString &caption) {
        const QDate de = Form_ReclamacaoDeClientePeriodo->DateEdit_Inicial->date(), ate = Form_ReclamacaoDeClientePeriodo->DateEdit_Final->date();
        if (caption == u8("Reclamante (Cliente)"))
            PesquisaCliente(de, ate);
        else if (caption == u8("Todas as Reclamações + Periodo"))
            PesquisaPeriodo(de, ate);
    };

    connect(ComboBox_Pesquisa, &QComboBox::currentIndexChanged, this, [this] { ComboBox_PesquisaChange(); });
    // Warns on leaving the field and brings the user back. The focus is moved by a zero timer
    // because the exit happens in the middle of a focus change, which would otherwise carry on and
    // take it away again. With the edit as the timer's context, nothing runs if it is gone by
    // then.
    const auto numerico = [this](QLineEdit *e) {
        ui::onFieldExit(e, [e] {
            if (!soDigitos(e->text())) {
                ui::showMessage(u8("Digite apenas Números para este Campo!"));
                QTimer::singleShot(0, e, [e] { e->setFocus(); });
            }
        });
    };
    for (QLineEdit *e : {Edit_Documento, Edit_Coleta, Edit_Ctrc})
        numerico(e);
    ui::onFieldExit(Edit_Documento, [this] {
        // The second test keeps a field left blank from turning into a row of zeros.
        if (soDigitos(Edit_Documento->text()) && !Edit_Documento->text().trimmed().isEmpty())
            Edit_Documento->setText(zeros(Edit_Documento->text(), 12));
    });
    connect(Button_PesquisaNumero, &QPushButton::clicked, this, &TForm_RelatorioReclamacoesClientes::PesquisaNumero);
    connect(Button_ConsultaCliente, &QPushButton::clicked, this, [this] {
        const QString cnpj = consultaCliente ? consultaCliente() : QString();
        // Cancelling the look-up leaves the client shown before in place.
        if (cnpj.isEmpty())
            return;
        m_cnpjPesquisa = cnpj;
        const data::DataPacket r = registers::consulta(m_licenca, QLatin1String(sql::RazaoDoCliente), {Param{u8("P0"), cnpj}});
        Edit_Cliente->setText(r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed());
    });
    connect(Button_PesquisaCliente, &QPushButton::clicked, this, [this] {
        // The title has to be set before the dialog opens, as the callback reads the wanted search
        // from it.
        Form_ReclamacaoDeClientePeriodo->setWindowTitle(u8("Reclamante (Cliente)"));
        ui::runModal(*Form_ReclamacaoDeClientePeriodo);
    });
    connect(Button_PesquisaColeta, &QPushButton::clicked, this, [this] { PesquisaDocumento(u8("COLETA")); });
    connect(Button_PesquisaCtrc, &QPushButton::clicked, this, [this] { PesquisaDocumento(u8("CTRC")); });

    // ---- "Manutenção": the document's branch and state, the destination, the type, the lines
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    Button_ClienteManutencao = new QPushButton(u8("Cliente..."), editPage());
    Button_ClienteManutencao->setObjectName(u8("Button_ClienteManutencao"));
    ComboBox_FilialDocumento = new QComboBox(editPage());
    ComboBox_FilialDocumento->setObjectName(u8("ComboBox_FilialDocumento"));
    Label_Documento = new QLabel(u8("Filial/Coleta"), editPage());
    Label_Documento->setObjectName(u8("Label_Documento"));
    Label_DataDocumento = new QLabel(u8("Coletada em"), editPage());
    Label_DataDocumento->setObjectName(u8("Label_DataDocumento"));
    Edit_DataDocumento = new QLineEdit(editPage());
    Edit_DataDocumento->setObjectName(u8("Edit_DataDocumento"));
    Edit_DataDocumento->setReadOnly(true);
    ComboBox_FilialDestino = new QComboBox(editPage());
    ComboBox_FilialDestino->setObjectName(u8("ComboBox_FilialDestino"));
    DBLookupComboBox_Tipo = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_Tipo->setObjectName(u8("DBLookupComboBox_Tipo"));
    DBLookupComboBox_Tipo->setDataField(ds, u8("CodigoDaReclamacao"));
    // The combo shows the description but stores the code in the complaint. TipoDeDocumento
    // changes which types the list holds, according to the kind of document.
    DBLookupComboBox_Tipo->setListSource(ClientDataSet_TipoDeReclamacao, u8("CodigoDaReclamacao"), u8("DescricaoReclamacao"));
    Label_TipoReclamacao = new QLabel(u8("Tipo Reclamação"), editPage());
    Label_TipoReclamacao->setObjectName(u8("Label_TipoReclamacao"));
    if (form) {
        // The row numbers count the rows already inserted. With the button at 1, Contato, Telefone
        // and Tipo move to 2, 3 and 4; the document's branch goes to 5, Documento lands on 6 and
        // the date on 7. Adding a field before these in configuracaoDasReclamacoes shifts all
        // three numbers.
        form->insertRow(1, QString(), Button_ClienteManutencao);
        form->insertRow(5, Label_Documento, ComboBox_FilialDocumento);
        form->insertRow(7, Label_DataDocumento, Edit_DataDocumento);
        form->addRow(u8("Destino Reclam."), ComboBox_FilialDestino);
        form->addRow(Label_TipoReclamacao, DBLookupComboBox_Tipo);
    }
    const QList<data::DataSetModel::Column> colunasLinha{{u8("Linha"), u8("Informação/Reclamação"), 560, {}}};
    auto *grupoR = new QGroupBox(u8("Informação/Reclamação"), editPage());
    auto *gr = new QVBoxLayout(grupoR);
    // Created without a data set: the nested sets exist only once the complaints are open, and
    // ligaLinhas connects them then.
    DBGrid_LinhaR = registers::novaGrade(grupoR, "DBGrid_LinhaR", nullptr, colunasLinha, registers::LinhaAtual::PeloClique, true);
    gr->addWidget(DBGrid_LinhaR);
    auto *nr = new QHBoxLayout;
    Button_InsereLinhaR = new QPushButton(u8("Inserir"), grupoR);
    Button_InsereLinhaR->setObjectName(u8("Button_InsereLinhaR"));
    Button_ExcluiLinhaR = new QPushButton(u8("Excluir"), grupoR);
    Button_ExcluiLinhaR->setObjectName(u8("Button_ExcluiLinhaR"));
    nr->addWidget(Button_InsereLinhaR);
    nr->addWidget(Button_ExcluiLinhaR);
    nr->addStretch();
    gr->addLayout(nr);
    if (form)
        form->addRow(grupoR);

    auto *solucao = new QWidget(pageControl());
    solucao->setObjectName(u8("TabSheet_Solucao"));
    auto *sv = new QVBoxLayout(solucao);
    auto *gRs = new QGroupBox(u8("Informação/Reclamação"), solucao);
    auto *gRsl = new QVBoxLayout(gRs);
    // A second view of the complaint's lines, placed on the solution tab so the text can be read
    // while the answer is written.
    DBGrid_LinhaRSolucao = registers::novaGrade(gRs, "DBGrid_LinhaRSolucao", nullptr, colunasLinha);
    gRsl->addWidget(DBGrid_LinhaRSolucao);
    auto *gS = new QGroupBox(u8("Providências/Solução"), solucao);
    auto *gSl = new QVBoxLayout(gS);
    DBGrid_LinhaS = registers::novaGrade(gS, "DBGrid_LinhaS", nullptr, {{u8("Linha"), u8("Providências/Solução"), 560, {}}},
                                         registers::LinhaAtual::PeloClique, true);
    gSl->addWidget(DBGrid_LinhaS);
    auto *ns = new QHBoxLayout;
    Button_InsereLinhaS = new QPushButton(u8("Inserir"), gS);
    Button_InsereLinhaS->setObjectName(u8("Button_InsereLinhaS"));
    Button_ExcluiLinhaS = new QPushButton(u8("Excluir"), gS);
    Button_ExcluiLinhaS->setObjectName(u8("Button_ExcluiLinhaS"));
    ns->addWidget(Button_InsereLinhaS);
    ns->addWidget(Button_ExcluiLinhaS);
    ns->addStretch();
    gSl->addLayout(ns);
    sv->addWidget(gRs);
    sv->addWidget(gS);
    pageControl()->addTab(solucao, u8("Solução"));

    QToolButton *imprimir = addToolButton(u8("ToolButton_Impressao"), u8("Impressão   "), u8("Relatório de Atendimento ao Cliente"));
    QToolButton *concluir = addToolButton(u8("ToolButton_Concluir"), u8("Concluir"), u8("Concluir o Atendimento"));
    connect(imprimir, &QToolButton::clicked, this, &TForm_RelatorioReclamacoesClientes::Imprime);
    connect(concluir, &QToolButton::clicked, this, &TForm_RelatorioReclamacoesClientes::Concluir);
    connect(Button_ClienteManutencao, &QPushButton::clicked, this, &TForm_RelatorioReclamacoesClientes::ClienteManutencao);

    // a line takes the complaint's key, client and kind; its number is the server's
    const auto novaLinha = [this](const char *nivel, const char *kind) {
        ClientDataSet *m = ClientDataSet_Reclamacao;
        // A line needs a complaint to belong to, so nothing is added while the set is closed or
        // empty.
        if (!m->active() || m->isEmpty())
            return;
        ClientDataSet *l = m->fieldByName(QLatin1String(nivel))->nestedDataSet();
        l->append();
        for (const char *k : {"FilialLancamento", "Controle", "Cnpj", "Tipo"})
            poe(l, k, m->fieldByName(QLatin1String(k))->value());
        poe(l, "ReclamacaoSolucao", QLatin1String(kind));
        poe(l, "Sequencia", QString::number(QDateTime::currentMSecsSinceEpoch()).left(3));
        habilitaBotoes(false);
    };
    // The two buttons differ only in the nested set and in the kind stored with the line. These
    // names must agree with those in ligaLinhas and fichaDaReclamacao, or a line would miss its
    // grid or the printed form.
    connect(Button_InsereLinhaR, &QPushButton::clicked, this, [=] { novaLinha("SQLDataSet_ReclamacaoLinhaR", "RECLAMACAO"); });
    connect(Button_InsereLinhaS, &QPushButton::clicked, this, [=] { novaLinha("SQLDataSet_ReclamacaoLinhaS", "SOLUCAO"); });
    const auto excluiLinha = [this](const char *nivel) {
        ClientDataSet *m = ClientDataSet_Reclamacao;
        if (!m->active() || m->isEmpty())
            return;
        ClientDataSet *l = m->fieldByName(QLatin1String(nivel))->nestedDataSet();
        // Removing needs a current line, and an empty set has none.
        if (!l->isEmpty()) {
            l->remove();
            habilitaBotoes(false);
        }
    };
    connect(Button_ExcluiLinhaR, &QPushButton::clicked, this, [=] { excluiLinha("SQLDataSet_ReclamacaoLinhaR"); });
    connect(Button_ExcluiLinhaS, &QPushButton::clicked, this, [=] { excluiLinha("SQLDataSet_ReclamacaoLinhaS"); });

    // the rules around the row
    ds->afterOpen = [this](ClientDataSet &d) {
        preparaCamposDaReclamacao(d);
        // Repeated after each opening, so that the grids show the lines of the set now open.
        ligaLinhas();
    };
    // Moving to another complaint changes the labels, the visible document controls and both
    // branch combos with it.
    ds->afterScroll = [this](ClientDataSet &) { TipoDeDocumento(); };
    ds->beforePost = [this](ClientDataSet &d) { antesDeGravar(d); };
    connect(this, &RegisterScreen::afterNew, this, [this] {
        ClientDataSet *d = ClientDataSet_Reclamacao;
        const shell::TConfig &cfg = shell::Config();
        // A new complaint starts with this branch as recorder, as destination and as the
        // document's branch. With the destination unchanged, recusaDaReclamacao lets this same
        // branch conclude it.
        poe(d, "FilialLancamento", cfg.Filial.trimmed());
        poe(d, "FilialDestinoDaReclamacao", cfg.Filial.trimmed());
        poe(d, "FilialLancamentoCtrcOuColeta", cfg.Filial.trimmed());
        poe(d, "Tipo", u8("COLETA"));
        poe(d, "InfomacaoOuReclamacao", u8("INFORMACAO"));
        // Data holds the day at midnight and DataHora the moment, both from the server's clock.
        // The complaint report compares Data with midnight limits, so a time of day here would
        // drop complaints of the period's last day.
        poe(d, "Data", QDateTime(dataDoServidor(), QTime(0, 0)));
        poe(d, "DataHora", dataHoraDoServidor());
        poe(d, "Situacao", u8("AGUARDANDO SOLUCAO"));
        poe(d, "Procede", u8("SIM"));
        // findText gives -1 for a branch that is not listed, and max turns that into the first
        // item. Matching by the start finds "01" in "01-MATRIZ".
        for (QComboBox *c : {ComboBox_FilialDocumento, ComboBox_FilialDestino})
            c->setCurrentIndex(std::max(0, c->findText(cfg.Filial.trimmed(), Qt::MatchStartsWith)));
        TipoDeDocumento();
    });
    // TipoDeDocumento reads the kind from the row, not from the combo. The zero timer lets the
    // data control finish handling the change first, so the new kind is what gets read.
    if (QWidget *tipo = control(u8("Tipo")))
        if (auto *c = qobject_cast<QComboBox *>(tipo))
            connect(c, &QComboBox::currentIndexChanged, this, [this] { QTimer::singleShot(0, this, [this] { TipoDeDocumento(); }); });
    if (QWidget *inf = control(u8("InfomacaoOuReclamacao")))
        if (auto *c = qobject_cast<QComboBox *>(inf))
            connect(c, &QComboBox::currentIndexChanged, this, [this] { QTimer::singleShot(0, this, [this] { TipoDeDocumento(); }); });
    if (QWidget *doc = control(u8("Documento")))
        ui::onFieldExit(doc, [this] { DocumentoExit(); });
    // activated is emitted for the user's own choice and not for setCurrentIndex. When
    // TipoDeDocumento moves the combo to follow a row, nothing is written back; the same holds for
    // the document's branch below.
    connect(ComboBox_FilialDestino, &QComboBox::activated, this, [this] {
        ClientDataSet *d = ClientDataSet_Reclamacao;
        if (d->isEditing()) poe(d, "FilialDestinoDaReclamacao", filialDe(ComboBox_FilialDestino));
    });
    connect(ComboBox_FilialDocumento, &QComboBox::activated, this, [this] {
        ClientDataSet *d = ClientDataSet_Reclamacao;
        if (d->isEditing()) poe(d, "FilialLancamentoCtrcOuColeta", filialDe(ComboBox_FilialDocumento));
    });

    // The lists must be filled before the first search: opening the set runs TipoDeDocumento,
    // which looks the row's branches up in them.
    for (QComboBox *c : {ComboBox_FilialColeta, ComboBox_FilialCtrc, ComboBox_FilialDocumento, ComboBox_FilialDestino})
        filiais(c);
    ClientDataSet_TipoDeReclamacao->open();
    // Mode 0 is selected at this point, so this opens the list of waiting complaints.
    ComboBox_PesquisaChange();
}

TForm_RelatorioReclamacoesClientes::~TForm_RelatorioReclamacoesClientes() = default;

QDate TForm_RelatorioReclamacoesClientes::dataDoServidor()
{
    return m_licenca->appServer().call(u8("DataDoServidor")).toDate();
}

// Asked of the server on each call and not kept, so the times stored and printed do not depend on
// the workstation's clock.
QDateTime TForm_RelatorioReclamacoesClientes::dataHoraDoServidor()
{
    return m_licenca->appServer().call(u8("DataHoraDoServidor")).toDateTime();
}

// Refills a combo with "code-name" items. The code comes first and has two characters, because
// filialDe cuts it back out and findText looks for it at the start.
void TForm_RelatorioReclamacoesClientes::filiais(QComboBox *c)
{
    c->clear();
    for (const data::Row &r : registers::consulta(m_licenca, QLatin1String(sql::Filiais), {Param{u8("P0"), u8("FR")}}).rows)
        c->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
    c->setCurrentIndex(0);
}

QString TForm_RelatorioReclamacoesClientes::filialDe(const QComboBox *c) const { return c->currentText().left(2); }

// Gives each line grid the nested set that belongs to it. A statement without that level gives a
// null set instead of an error.
void TForm_RelatorioReclamacoesClientes::ligaLinhas()
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    const auto nivel = [d](const char *n) -> ClientDataSet * {
        data::Field *f = d->findField(QLatin1String(n));
        return f ? f->nestedDataSet() : nullptr;
    };
    // The two complaint grids receive the same nested set, so a line added on the maintenance tab
    // is also there on the solution tab.
    for (auto [grade, n] : {std::pair{DBGrid_LinhaR, "SQLDataSet_ReclamacaoLinhaR"}, std::pair{DBGrid_LinhaRSolucao, "SQLDataSet_ReclamacaoLinhaR"},
                            std::pair{DBGrid_LinhaS, "SQLDataSet_ReclamacaoLinhaS"}})
        if (auto *m = qobject_cast<data::DataSetModel *>(grade->model()))
            m->setDataSet(nivel(n));
}

// Shows the panel of the chosen mode and puts the focus where the user goes on. Only mode 0
// searches at once; 1 to 4 wait for their button, and 5 asks for the period first.
void TForm_RelatorioReclamacoesClientes::ComboBox_PesquisaChange()
{
    const int modo = ComboBox_Pesquisa->currentIndex();
    Panel_Numero->setVisible(modo == 1);
    Panel_Cliente->setVisible(modo == 2);
    Panel_Coleta->setVisible(modo == 3);
    Panel_Ctrc->setVisible(modo == 4);
    switch (modo) {
    case 0: PesquisaAguardando(); break;
    case 1: Edit_Documento->setFocus(); break;
    case 2: Button_ConsultaCliente->setFocus(); break;
    case 3: ComboBox_FilialColeta->setFocus(); break;
    case 4: ComboBox_FilialCtrc->setFocus(); break;
    case 5:
        Form_ReclamacaoDeClientePeriodo->setWindowTitle(ComboBox_Pesquisa->currentText());
        // Opened by a zero timer, so the combo finishes handling the selection before the modal
        // dialog takes over.
        QTimer::singleShot(0, this, [this] { ui::runModal(*Form_ReclamacaoDeClientePeriodo); });
        break;
    }
}

// The common path of the searches. The set is closed before its statement changes and reopened
// with abre(); on rows the grid gets the focus, otherwise the user is told and sent back to the
// field the search came from.
void TForm_RelatorioReclamacoesClientes::pesquisa(const char *statement, const Params &params, const QString &vazio, QWidget *campoDaPesquisa)
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    d->close();
    d->setCommandText(QLatin1String(statement));
    // The statements use different numbers of parameters. Without clearing, the P2 of a document
    // search would still be there when the next search has only P0.
    d->params().clear();
    for (const Param &p : params)
        d->setParam(p.name, p.value);
    abre();
    if (d->active() && !d->isEmpty()) {
        grid()->setFocus();
        return;
    }
    // An empty text means silence: PesquisaAguardando passes none, so having nothing to solve
    // brings no message when the screen opens.
    if (!vazio.isEmpty())
        ui::showMessage(vazio);
    if (campoDaPesquisa)
        QTimer::singleShot(0, campoDaPesquisa, [campoDaPesquisa] { campoDaPesquisa->setFocus(); });
}

void TForm_RelatorioReclamacoesClientes::PesquisaAguardando()
{
    pesquisa(sql::ReclamacoesAguardando, {Param{u8("P0"), shell::Config().Filial.trimmed()}, Param{u8("P1"), u8("AGUARDANDO SOLUCAO")}}, {}, nullptr);
}

void TForm_RelatorioReclamacoesClientes::PesquisaNumero()
{
    // Tested again here, as leaving the field only warns and does not keep the user from pressing
    // the button.
    if (!soDigitos(Edit_Documento->text())) {
        ui::showMessage(u8("Digite apenas Números para este Campo!"));
        Edit_Documento->setFocus();
        return;
    }
    // The text is padded in the field itself, so the user sees the number that is searched.
    Edit_Documento->setText(zeros(Edit_Documento->text(), 12));
    pesquisa(sql::ReclamacaoPorNumero, {Param{u8("P0"), Edit_Documento->text()}}, u8("Reclamação não Encontrada!"), Edit_Documento);
}

// The name comes from the look-up and the dates from the period dialog. Both limits are midnight,
// as everywhere in these searches.
void TForm_RelatorioReclamacoesClientes::PesquisaCliente(QDate de, QDate ate)
{
    pesquisa(sql::ReclamacoesDoCliente,
             {Param{u8("P0"), Edit_Cliente->text()}, Param{u8("P1"), QDateTime(de, QTime(0, 0)), data::FieldType::DateTime},
              Param{u8("P2"), QDateTime(ate, QTime(0, 0)), data::FieldType::DateTime}},
             u8("Reclamação não Encontrada!"), Button_ConsultaCliente);
}

// One routine for both kinds: tipo picks the edit, the branch combo and the message. It is also
// bound as P2, because a coleta and a CTRC of the same branch may carry the same number.
void TForm_RelatorioReclamacoesClientes::PesquisaDocumento(const QString &tipo)
{
    const bool coleta = tipo == QLatin1String("COLETA");
    QLineEdit *e = coleta ? Edit_Coleta : Edit_Ctrc;
    if (!soDigitos(e->text())) {
        ui::showMessage(u8("Digite apenas Números para este Campo!"));
        e->setFocus();
        return;
    }
    e->setText(zeros(e->text(), 8));
    pesquisa(sql::ReclamacoesDoDocumento,
             {Param{u8("P0"), filialDe(coleta ? ComboBox_FilialColeta : ComboBox_FilialCtrc)}, Param{u8("P1"), e->text()}, Param{u8("P2"), tipo}},
             coleta ? u8("Não existe Reclamações para esta Coleta!") : u8("Não existe Reclamações para este Conhecimento!"), e);
}

void TForm_RelatorioReclamacoesClientes::PesquisaPeriodo(QDate de, QDate ate)
{
    pesquisa(sql::ReclamacoesDoPeriodo,
             {Param{u8("P0"), QDateTime(de, QTime(0, 0)), data::FieldType::DateTime}, Param{u8("P1"), QDateTime(ate, QTime(0, 0)), data::FieldType::DateTime}},
             u8("Reclamação não Encontrada!"), ComboBox_Pesquisa);
}

// Takes the client from the look-up into the complaint being edited. Outside an edit there is no
// row to write to, so the button does nothing.
void TForm_RelatorioReclamacoesClientes::ClienteManutencao()
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    if (!d->isEditing())
        return;
    const QString cnpj = consultaCliente ? consultaCliente() : QString();
    if (cnpj.isEmpty())
        return;
    const data::DataPacket r =
        registers::consulta(m_licenca, QLatin1String(sql::ClienteComContato), {Param{u8("P0"), u8("TELEFONE COMERCIAL")}, Param{u8("P1"), cnpj}});
    poe(d, "Cnpj", cnpj);
    if (!r.rows.isEmpty()) {
        // The statement is read by position: name, contact, telephone. The name is read-only on
        // the screen and reaches the row only because poe lifts the lock.
        poe(d, "RazaoSocial", r.rows.first().value(0));
        poe(d, "Contato", r.rows.first().value(1));
        poe(d, "Telefone", r.rows.first().value(2));
    }
    if (QWidget *c = control(u8("Contato")))
        c->setFocus();
}

// Brings the controls in line with the row's kind of document. The first part only displays and
// runs for any row; the part after the second isEditing() test changes the type list and may write
// to the row. It is called on scrolling, on a new row, on a change of kind and after a document
// look-up.
void TForm_RelatorioReclamacoesClientes::TipoDeDocumento()
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    if (!d->active())
        return;
    const QString tipo = campoDa(d, "Tipo");
    // A row without a kind is treated as "OUTROS": it has no document, so the document controls
    // are hidden.
    const bool outros = tipo.isEmpty() || tipo == QLatin1String("OUTROS");
    Label_Documento->setText(tipo == QLatin1String("CTRC") ? u8("Filial/Ctrc") : u8("Filial/Coleta"));
    // control() may give null for a field the form does not have, hence the test in the loop. The
    // list's type is written out because its elements are pointers to different classes.
    for (QWidget *w : std::initializer_list<QWidget *>{Label_Documento, ComboBox_FilialDocumento, control(u8("Documento")), Label_DataDocumento,
                                                        Edit_DataDocumento})
        if (w)
            w->setVisible(!outros);
    // While browsing, the combos follow the row. During an edit they hold the user's choice, and
    // resetting them from the row could undo it. A branch that is not listed leaves the combo
    // where it was.
    if (!d->isEditing()) {
        const int i = ComboBox_FilialDocumento->findText(campoDa(d, "FilialLancamentoCtrcOuColeta"), Qt::MatchStartsWith);
        if (i >= 0)
            ComboBox_FilialDocumento->setCurrentIndex(i);
        const int j = ComboBox_FilialDestino->findText(campoDa(d, "FilialDestinoDaReclamacao"), Qt::MatchStartsWith);
        if (j >= 0)
            ComboBox_FilialDestino->setCurrentIndex(j);
    }
    if (tipo == QLatin1String("COLETA")) {
        // A coleta with a date shows "Coletada em" and that date; without one the same field shows
        // its situation as text.
        const bool coletada = quando(d, "DataDaColeta").isValid();
        Label_DataDocumento->setText(coletada ? u8("Coletada em") : u8("Situação Coleta"));
        Edit_DataDocumento->setText(coletada ? text::dateToStr(quando(d, "DataDaColeta").date()) : campoDa(d, "SituacaoDaColeta"));
    } else if (tipo == QLatin1String("CTRC")) {
        // The CTRC follows the same pattern: the delivery date if there is one, otherwise the
        // forecast under its own caption.
        const bool entregue = quando(d, "DataDeEntrega").isValid();
        Label_DataDocumento->setText(entregue ? u8("Entregue em") : u8("Prev. Entrega"));
        Edit_DataDocumento->setText(text::dateToStr((entregue ? quando(d, "DataDeEntrega") : quando(d, "PrevisaoDeEntrega")).date()));
    }
    if (!d->isEditing())
        return;
    ClientDataSet *tipos = ClientDataSet_TipoDeReclamacao;
    tipos->close();
    // Complaints about no document have one fixed type, "000". The list is reduced to it, the row
    // gets it at once, and the combo is disabled further down so it cannot be changed.
    if (outros) {
        tipos->setCommandText(QLatin1String(sql::TipoPorCodigo));
        tipos->setParam(u8("P0"), u8("000"));
        poe(d, "CodigoDaReclamacao", u8("000"));
    } else {
        tipos->setCommandText(QLatin1String(sql::TiposDoDocumento));
        // Three values select the types on offer, with the row's own kind, COLETA or CTRC, in the
        // middle.
        tipos->setParam(u8("P0"), u8("OUTROS"));
        tipos->setParam(u8("P1"), tipo);
        tipos->setParam(u8("P2"), u8("AMBOS"));
    }
    tipos->open();
    // Reopening the set does not by itself renew the combo's items; they are reloaded first, and
    // then the row's value is shown among them.
    DBLookupComboBox_Tipo->reloadList();
    DBLookupComboBox_Tipo->refresh();
    DBLookupComboBox_Tipo->setEnabled(!outros);
    Label_TipoReclamacao->setEnabled(!outros);
}

// Checks the typed document when the field is left: pads the number, stores it with the branch
// chosen beside it and fetches the document's details. It does nothing outside an edit, for
// "OUTROS" or for a blank number, so passing through the field costs no query.
void TForm_RelatorioReclamacoesClientes::DocumentoExit()
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    const QString tipo = campoDa(d, "Tipo");
    if (!d->isEditing() || tipo.isEmpty() || tipo == QLatin1String("OUTROS"))
        return;
    auto *edit = qobject_cast<QLineEdit *>(control(u8("Documento")));
    // Read from the edit itself, since the row may not have the text yet while the field is being
    // left.
    const QString typed = edit ? edit->text() : campoDa(d, "Documento");
    if (typed.trimmed().isEmpty())
        return;
    if (!soDigitos(typed)) {
        ui::showMessage(u8("Digite apenas Números para este Campo!"));
        return;
    }
    // Stored with eight digits, the same form PesquisaDocumento searches with; an unpadded number
    // would not be found there.
    const QString numero = zeros(typed, 8);
    poe(d, "Documento", numero);
    const QString filial = filialDe(ComboBox_FilialDocumento);
    poe(d, "FilialLancamentoCtrcOuColeta", filial);
    const bool coleta = tipo == QLatin1String("COLETA");
    if (!leDocumentoDaReclamacao(m_licenca, d, tipo, filial, numero)) {
        Label_DataDocumento->setVisible(false);
        if (coleta) {
            ui::showMessage(u8("Coleta não Encontrada!"));
            // A coleta that does not exist turns the complaint into "OUTROS", and TipoDeDocumento
            // then hides the document controls and sets type "000". An unknown CTRC keeps its
            // kind, so the number can be corrected.
            poe(d, "Tipo", u8("OUTROS"));
            TipoDeDocumento();
        } else {
            ui::showMessage(u8("Conhecimento não Cadastrado!"));
        }
        ComboBox_FilialDocumento->setFocus();
        return;
    }
    // The look-up has just changed the dates in the row, and this call puts them on the screen.
    TipoDeDocumento();
}

// The register's rules before a save, with one change: a complaint is never put back to "AGUARDANDO
// SOLUCAO" by a save (the server ends it; the screen only records what it sends).
void TForm_RelatorioReclamacoesClientes::antesDeGravar(ClientDataSet &d)
{
    const bool novo = d.state() == data::DataSetState::Insert;
    const QString tipo = campoDa(&d, "Tipo");
    if (tipo == QLatin1String("COLETA") || tipo == QLatin1String("CTRC")) {
        // The document is read once more at saving, because the branch can be changed in its combo
        // after the number field was left. Only the key is refreshed. A document that is not found
        // does not stop the save.
        const data::DataPacket r = registers::consulta(
            m_licenca, QLatin1String(tipo == QLatin1String("COLETA") ? sql::ColetaDoDocumento : sql::ConhecimentoDoDocumento),
            {Param{u8("P0"), filialDe(ComboBox_FilialDocumento)}, Param{u8("P1"), campoDa(&d, "Documento")}});
        if (!r.rows.isEmpty()) {
            poe(&d, "FilialLancamentoCtrcOuColeta", r.rows.first().value(0));
            poe(&d, "ControleCtrcOuColeta", r.rows.first().value(1));
        }
    }
    // Information needs no solution, so a new one is stored as already solved, by the current user
    // and at its own opening time. A new complaint keeps "AGUARDANDO SOLUCAO". The test for a new
    // row leaves existing ones alone when they are edited.
    if (novo && campoDa(&d, "InfomacaoOuReclamacao") == QLatin1String("INFORMACAO")) {
        poe(&d, "Documento", QString());
        poe(&d, "Situacao", u8("SOLUCIONADA"));
        // Copied from the row instead of asking the server again, so opening and conclusion carry
        // exactly the same moment.
        poe(&d, "DataDaConclusao", d.fieldByName(u8("Data"))->value());
        poe(&d, "DataHoraDaConclusao", d.fieldByName(u8("DataHora"))->value());
        poe(&d, "ResponsavelConclusao", shell::Config().Login.trimmed());
    }
}

// After the server ended a complaint: the search again, on the row; when the search no longer
// lists it (the open ones), the row alone, so the user sees what the server stored.
void TForm_RelatorioReclamacoesClientes::releLinha()
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    // The key is kept before abre() runs, as reopening replaces the rows and loses the current
    // position.
    const QString controle = campoDa(d, "Controle");
    const QString filial = campoDa(d, "FilialLancamento");
    // The search is also the positioning: when it returns true the set stays on the row found.
    // Number and branch are compared together, being the pair the server calls use as the key.
    const auto acha = [&] {
        if (!d->active())
            return false;
        for (d->first(); !d->eof(); d->next())
            if (campoDa(d, "Controle") == controle && campoDa(d, "FilialLancamento") == filial)
                return true;
        return false;
    };
    // Runs the statement of the last search with the parameters it still has.
    abre();
    if (acha())
        return;
    // Typical for the waiting list: a complaint just concluded no longer has the situation that
    // list asks for. The set keeps this one-row statement until another search is made.
    d->close();
    d->setCommandText(QLatin1String(sql::ReclamacaoPorChave));
    d->params().clear();
    d->setParam(u8("P0"), filial);
    d->setParam(u8("P1"), controle);
    abre();
}

// Concludes the current complaint on the server. A row in edit is refused, so unsaved changes are
// neither lost nor written over the conclusion afterwards.
void TForm_RelatorioReclamacoesClientes::Concluir()
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    if (!d->active() || d->isEmpty() || d->isEditing())
        return;
    // Checked on the row as loaded, before the question, so the user is not asked about something
    // that would be refused.
    if (const QString recusa = recusaDaConclusao(d); !recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    if (!ui::askYesNo(u8("Deseja Concluir este Atendimento?")))
        return;
    // The server receives branch, number and user. When it answers false, the row on the screen
    // stays as it was.
    const bool ok = m_licenca->appServer()
                        .call(QLatin1String(sql::MetodoConcluir), {campoDa(d, "FilialLancamento"), campoDa(d, "Controle"), shell::Config().Login.trimmed()})
                        .toBool();
    // the server wrote the conclusion: the row is read again, nothing left in edit to undo it
    if (ok)
        releLinha();
}

// Reached from the register's delete button through m_config.confirm. It follows the steps of
// Concluir but accepts a row in edit, since the open changes lose their purpose with the
// complaint.
void TForm_RelatorioReclamacoesClientes::CancelaReclamacao()
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    if (!d->active() || d->isEmpty())
        return;
    if (const QString recusa = recusaDaReclamacao(d, u8("Impossível...Reclamação não Pertence a esta Filial!"),
                                                  u8("Impossível...Reclamação já foi Solucionada!"), u8("Impossível...Reclamação já foi Cancelada!"));
        !recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    if (!ui::askYesNo(u8("Deseja Excluir esta Reclamação?")))
        return;
    // Discarded only after the user agreed; answering no leaves the edit as it was. The key sent
    // below is then read from the stored row.
    if (d->isEditing())
        d->cancel();
    const bool ok = m_licenca->appServer().call(QLatin1String(sql::MetodoCancelar), {campoDa(d, "FilialLancamento"), campoDa(d, "Controle")}).toBool();
    if (ok)
        releLinha();
}

// Copies the row into a plain struct, so the form is drawn without touching the data set. Columns
// the statement does not return come out as blanks or invalid dates, as campoDa and quando
// provide.
FichaDeAtendimento fichaDaReclamacao(ClientDataSet *d, remote::ConnectionBroker *licenca, const QDateTime &impressoEm)
{
    FichaDeAtendimento f;
    f.empresa = shell::Config().RazaoSocial;
    f.impressoEm = impressoEm;
    f.situacao = campoDa(d, "Situacao");
    f.controle = campoDa(d, "Controle");
    f.razaoSocial = campoDa(d, "RazaoSocial");
    f.contato = campoDa(d, "Contato");
    f.telefone = campoDa(d, "Telefone");
    f.assComercial = campoDa(d, "AssComercial");
    f.assComercialUnidade = campoDa(d, "AssComercialUnidade");
    f.responsavelGeral = campoDa(d, "ResponsavelGeral");
    f.dataHora = quando(d, "DataHora");
    f.tipo = campoDa(d, "Tipo");
    f.informacao = campoDa(d, "InfomacaoOuReclamacao") == QLatin1String("INFORMACAO");
    f.filialDocumento = campoDa(d, "FilialLancamentoCtrcOuColeta");
    f.documento = campoDa(d, "Documento");
    f.pedidoDataHora = quando(d, "PedidoDataHora");
    f.dataDaColeta = quando(d, "DataDaColeta");
    f.situacaoDaColeta = campoDa(d, "SituacaoDaColeta");
    f.dataDeEmissao = quando(d, "DataDeEmissao");
    f.previsaoDeEntrega = quando(d, "PrevisaoDeEntrega");
    f.dataDeEntrega = quando(d, "DataDeEntrega");
    // The row holds only the type's code, so its description is fetched here from the second
    // column. An unknown code leaves the description empty and the form can still be printed.
    const data::DataPacket t = registers::consulta(licenca, QLatin1String(sql::TipoPorCodigo), {Param{u8("P0"), campoDa(d, "CodigoDaReclamacao")}});
    f.descricaoDoTipo = t.rows.isEmpty() ? QString() : t.rows.first().value(1).toString().trimmed();
    // Both nested sets must exist in the statement, as the levels are reached through fieldByName;
    // a level without lines gives an empty list.
    f.reclamacao = linhasDe(d->fieldByName(u8("SQLDataSet_ReclamacaoLinhaR"))->nestedDataSet());
    f.solucao = linhasDe(d->fieldByName(u8("SQLDataSet_ReclamacaoLinhaS"))->nestedDataSet());
    f.procede = campoDa(d, "Procede");
    f.dataDaConclusao = quando(d, "DataDaConclusao");
    f.dataHoraDaConclusao = quando(d, "DataHoraDaConclusao");
    f.responsavelConclusao = campoDa(d, "ResponsavelConclusao");
    return f;
}

// The printing time is the server's, like the times stored in the complaint.
FichaDeAtendimento TForm_RelatorioReclamacoesClientes::fichaAtual()
{
    return fichaDaReclamacao(ClientDataSet_Reclamacao, m_licenca, dataHoraDoServidor());
}

void TForm_RelatorioReclamacoesClientes::Imprime()
{
    ClientDataSet *d = ClientDataSet_Reclamacao;
    // fichaAtual reads the current row, so without one the user gets a message instead of a blank
    // form.
    if (!d->active() || d->isEmpty()) {
        ui::showMessage(u8("Não há Registros Selecionado para ser Impresso...!"));
        return;
    }
    if (mostraFicha)
        mostraFicha(fichaDeAtendimento(fichaAtual()));
}

} // namespace cv::service
