/*
 * Customer service desk screen: it searches freight documents (CT-e) and pickups (Coleta), one tab
 * each, and shows what belongs to the selected row. Both tabs share pesquisa, which sends the
 * criteria to the server and then opens the tab's dataset; its detail lists are nested datasets
 * that follow the row. Opening and scrolling run aposAbrir, aposRolar and aposRolarColeta, which
 * refill the parts not bound to fields. Prints, maps and payments start from the current row, and
 * changes shown after a server call are written to the local copy only. While it exists, the
 * screen registers itself as the row source for the CT-e screens.
 */
#include "service/SAC.h"

#include "billing/ImprimeFatura.h"
#include "cte/CartaCorrecao.h"
#include "cte/ImprimeCartaDeCorrecao.h"
#include "cte/OutrasFuncoesCTe.h"
#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"
#include "nfe/ChaveDeAcessoNFeAVulsa.h"
#include "pickups/GoogleMapa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "service/ConsultasDoSAC.h"
#include "service/Textos.h"
#include "service/ReciboAvaria.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PaginaWeb.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::service {

using data::ClientDataSet;

namespace tela_do_sac {

// One colour for both kinds of search highlight: the grid columns painted by ColunaDestacada and
// the CNPJ boxes painted by pintaCaixa.
const QColor kDestaque(206, 231, 255);
// Shared by the Cnpj mode of both tabs; modoMudou and modoColetaMudou set it together with
// setCnpjCpf(true) and remove both for the other modes.
const char *const kMascaraCnpj = "99.999.999/9999-99;1;_";

// Trimmed text of a field in the current row. A null, closed or empty dataset and an unknown field
// name all give an empty string, so callers need no check first, but a misspelled column shows as
// a blank instead of an error.
QString valorDe(const ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}
QVariant bruto(const ClientDataSet *ds, const char *campo)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(campo)) : nullptr;
    return f ? f->value() : QVariant();
}
// True for a missing, closed or row-less dataset alike. The action handlers test this, or
// temLinha, before they touch a row, because the datasets stay closed until the first search.
bool vazio(const ClientDataSet *ds) { return !ds || !ds->active() || ds->isEmpty(); }

// A value set in the screen's copy only: the change is merged at once, so nothing is ever sent.
void gravaNaCopia(ClientDataSet *ds, std::initializer_list<std::pair<const char *, QVariant>> valores, bool novaLinha = false)
{
    // edit() changes the row the cursor stands on, so the callers that don't append make sure
    // there is one: aposAbrir calls from inside its row loop and Pagar returns early on an empty
    // DAE.
    novaLinha ? ds->append() : ds->edit();
    for (const auto &[campo, v] : valores) {
        data::Field *f = ds->fieldByName(QLatin1String(campo));
        // The columns may be read-only, so the flag is lifted for this one assignment and then put
        // back as it was, which keeps the bound controls from becoming editable.
        const bool ro = f->readOnly();
        f->setReadOnly(false);
        f->setValue(v);
        f->setReadOnly(ro);
    }
    // A row appended here may fill a single column, as IncluirHistorico does with "Historico", and
    // a required column left empty would stop the post. The required flags are not put back
    // afterwards.
    for (int i = 0; i < ds->fieldCount(); ++i)
        ds->field(i)->setRequired(false);
    // The row has to be posted before the merge: mergeChangeLog folds posted changes into the
    // data, so nothing is left in the log as pending.
    ds->post();
    ds->mergeChangeLog();
}

// Amounts with cents, weights with grams, as the desk reads them, in the dataset and its levels.
void formataNumeros(ClientDataSet *ds)
{
    // Formats are chosen by field type and name, so a new Float column gets one without being
    // listed here. The fields are walked after the open, when the columns are known; both
    // afterOpen handlers call this.
    for (int i = 0; i < ds->fieldCount(); ++i) {
        data::Field *f = ds->field(i);
        // A nested field has no number of its own, so the walk goes into its dataset instead, to
        // whatever depth the levels reach. A nested field without a dataset is passed over.
        if (f->dataType() == data::FieldType::Nested) {
            if (ClientDataSet *n = f->nestedDataSet())
                formataNumeros(n);
            continue;
        }
        // A format that is already set wins, so a second open neither replaces it nor undoes a
        // special case.
        if (f->dataType() != data::FieldType::Float || !f->displayFormat().isEmpty())
            continue;
        // The tests look at the start of the name. "PesoCubado" starts with "Peso" and gets three
        // decimals, while "FretePeso" starts with "Frete", falls through to the last branch and
        // gets two, as an amount should.
        const QString nome = f->fieldName();
        if (nome.startsWith(u"Volumes") || nome == QLatin1String("Quantidade"))
            f->setDisplayFormat(u8("###,##0"));
        else if (nome.startsWith(u"Peso") || nome == QLatin1String("MetragemCubica") || nome == QLatin1String("Altura") ||
            nome == QLatin1String("Largura") || nome == QLatin1String("Comprimento"))
            f->setDisplayFormat(u8("###,##0.000"));
        else
            f->setDisplayFormat(u8("###,##0.00"));
    }
}

// Each page scrolls, so the line between the list and the tabs can give the list its room.
void paginasRolaveis(QTabWidget *abas)
{
    // Removing tab i and inserting its wrapper at the same i leaves the count and the order
    // unchanged, so the loop is stable and the fixed tab numbers used for the map pages still
    // hold.
    for (int i = 0; i < abas->count(); ++i) {
        QWidget *pagina = abas->widget(i);
        const QString titulo = abas->tabText(i);
        // removeTab takes the page out of the tab widget without deleting it, so `pagina` stays
        // valid for the scroll area. The title has to be read before this, as it goes with the
        // tab.
        abas->removeTab(i);
        auto *rola = new QScrollArea(abas);
        rola->setWidgetResizable(true);
        rola->setFrameShape(QFrame::NoFrame);
        // The scroll area takes ownership of the page. QScrollArea wants the page's layout to be
        // in place by now, which is why the constructor wraps the pages after it has built them.
        rola->setWidget(pagina);
        abas->insertTab(i, rola, titulo);
    }
}

// Paints a grid column in the highlight colour.
class ColunaDestacada : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        // The base call comes first because it fills the brush from the model; set before it, the
        // highlight colour would be overwritten.
        QStyledItemDelegate::initStyleOption(o, i);
        o->backgroundBrush = kDestaque;
    }
};

// Takes the delegates of the last search off the grid. It removes whatever column delegate it
// finds, so one installed for another purpose would go as well.
void limpaDestaques(QTableView *grade)
{
    auto *model = grade->model();
    for (int c = 0; model && c < model->columnCount(); ++c)
        if (QAbstractItemDelegate *d = grade->itemDelegateForColumn(c)) {
            // A view doesn't own its delegates and setting nullptr doesn't delete the old one, so
            // it is freed here. deleteLater lets work still under way in the view finish with it.
            grade->setItemDelegateForColumn(c, nullptr);
            d->deleteLater();
        }
    grade->viewport()->update();
}

// Highlights the column bound to field `campo`, compared without regard to case. A field the grid
// doesn't show matches nothing and leaves the grid as it is. Run limpaDestaques first, or the
// columns of an earlier search stay painted.
void destacaColuna(QTableView *grade, const QString &campo)
{
    auto *model = qobject_cast<data::DataSetModel *>(grade->model());
    if (!model)
        return;
    // Position in the model's column list equals the view's column number, which is what
    // setItemDelegateForColumn expects. Each match gets its own delegate, so limpaDestaques can
    // free them one by one.
    const auto colunas = model->columns();
    for (int c = 0; c < colunas.size(); ++c)
        if (colunas[c].fieldName.compare(campo, Qt::CaseInsensitive) == 0)
            grade->setItemDelegateForColumn(c, new ColunaDestacada(grade));
    grade->viewport()->update();
}

// Only the Base role changes, the background of an edit box. Turning the highlight off takes the
// colour from the application's palette rather than from the widget, whose own palette still holds
// the highlight.
void pintaCaixa(QWidget *w, bool destacada)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, destacada ? kDestaque : QApplication::palette().color(QPalette::Base));
    w->setPalette(p);
}

// Builds one search option: `grupo` makes the buttons exclude each other, and the object name lets
// code outside the class find the button.
QRadioButton *opcao(QWidget *pai, QButtonGroup *grupo, const char *nome, const char *texto, QLayout *onde)
{
    auto *r = new QRadioButton(u8(texto), pai);
    r->setObjectName(QLatin1String(nome));
    grupo->addButton(r);
    onde->addWidget(r);
    return r;
}

QPushButton *botao(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(u8(texto), pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// A read-only box bound to a field, so it follows the dataset's cursor without code in aposRolar.
// The object name comes from the field; a field shown on several pages, such as "Peso", therefore
// gives several boxes the same name, and a search by name finds just one of them.
ui::DBEdit *caixa(QWidget *pai, ClientDataSet *ds, const char *campo)
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(u8("DBEdit_") + QLatin1String(campo));
    e->setDataField(ds, QLatin1String(campo));
    e->setReadOnly(true);
    return e;
}

// A group of read-only boxes, one row per label, each row of one or more fields.
QGroupBox *grupo(QWidget *pai, const char *titulo, ClientDataSet *ds,
                 std::initializer_list<std::pair<const char *, std::initializer_list<const char *>>> linhas)
{
    // Each inner list becomes one form row with its boxes side by side: {"Cidade", {"CidadeCob",
    // "UfCob"}} gives one label followed by two boxes. The boxes bind to `ds`, which may be the
    // main dataset or a nested one.
    auto *g = new QGroupBox(u8(titulo), pai);
    auto *f = new QFormLayout(g);
    for (const auto &[rotulo, campos] : linhas) {
        auto *h = new QHBoxLayout;
        for (const char *c : campos)
            h->addWidget(caixa(g, ds, c));
        f->addRow(u8(rotulo), h);
    }
    return g;
}

using Col = data::DataSetModel::Column;

// Every grid of this screen is made here, so the rule that rows are looked at and not edited in
// the grid is kept in one place.
QTableView *grade(QWidget *pai, const char *nome, ClientDataSet *ds, const QList<Col> &colunas)
{
    QTableView *g = registers::novaGrade(pai, nome, ds, colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

QGroupBox *emGrupo(QWidget *pai, const char *titulo, QWidget *dentro)
{
    // The layout takes over `dentro`, so the widget ends up a child of the group box even though
    // callers create it on the page.
    auto *g = new QGroupBox(u8(titulo), pai);
    (new QVBoxLayout(g))->addWidget(dentro);
    return g;
}

// The internal history line: "Histórico Interno", upper case, "Gravar" / "Cancelar".
QString historicoDigitado(QWidget *pai)
{
    // The dialog lives on the stack and takes its child widgets with it when the function returns,
    // so the text is copied out before that.
    QDialog d(pai);
    d.setObjectName(u8("Form_CnhHistoricoInterno"));
    d.setWindowTitle(u8("Histórico Interno"));
    auto *v = new QVBoxLayout(&d);
    auto *edit = new ui::MaskEdit(&d);
    edit->setObjectName(u8("Edit_Historico"));
    edit->setUpperCase(true);
    // The limit holds while typing, so the text handed to the server call has at most 255
    // characters.
    edit->setMaxLength(255);
    edit->setMinimumWidth(480);
    v->addWidget(edit);
    auto *botoes = new QDialogButtonBox(&d);
    botoes->addButton(u8("Gravar"), QDialogButtonBox::AcceptRole);
    botoes->addButton(u8("Cancelar"), QDialogButtonBox::RejectRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    v->addWidget(botoes);
    // Cancelling and saving a blank line both give an empty string; IncluirHistorico takes either
    // as "nothing to add".
    if (ui::runModal(d) != QDialog::Accepted)
        return {};
    return edit->text().trimmed();
}

} // namespace tela_do_sac


// Builds the whole screen in a fixed order: print hooks, datasets and their events, the two tabs,
// the signal wiring, then the first state. Only the Licenca broker is resolved here, as the
// searches need it; the operational and billing brokers are kept as given and resolved when an
// action first needs them.
TForm_SAC::TForm_SAC(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, remote::ConnectionBroker *faturamento,
                     QWidget *parent)
    : QWidget(parent), m_licenca(shell::brokerDaTela(licenca, u8("Licenca"))),
      m_operacional(operacional), m_faturamento(faturamento)
{
    setObjectName(u8("Form_SAC"));
    setWindowTitle(u8("SAC - Serviço de Atendimento ao Cliente"));
    // Closing the window deletes the object, so it has to be created with new, as
    // registraTelaDoSAC does.
    setAttribute(Qt::WA_DeleteOnClose);

    // Printing, preview and the history prompt go through function members set here, so the
    // actions further down don't depend on a particular printout. This one counts as done for
    // every outcome except Falhou.
    imprimeFatura = [](const QString &e, const QString &s, const QString &f) {
        return billing::ImprimeFatura(e, s, f, u8("0000"), true, false, false).situacao != billing::ResultadoDaFatura::Situacao::Falhou;
    };
    // The last two arguments change places: the member takes the freight flag before the layout,
    // the print function takes them after its own fixed flag in the opposite order.
    imprimeRE = [](const QString &f, const QString &s, const QString &re, bool frete, const QString &layout) {
        return delivery::ImprimeRelacaoDeEntrega(f, s, re, true, layout, frete);
    };
    imprimeCCe = [this](const QString &chave, const QString &filial, const QString &controle) {
        cte::ImprimeCartaDeCorrecao(chave, u8("Video"), filial, controle, m_licenca);
    };
    // m_operacional is read when the print runs, not now, so a broker resolved in the meantime by
    // another action is the one used.
    imprimeAvaria = [this](const QString &f, const QString &l) { ImprimeReciboAvaria(f, l, m_operacional); };
    mostraEspelho = [](const print::PageDocument &doc) { print::previewPages(doc); };
    pedeHistorico = [this] { return tela_do_sac::historicoDigitado(this); };

    const QString sacProvider = QLatin1String(sac::ProviderSAC);
    // The two search datasets name a provider and no statement. Their criteria reach the server
    // through the call in pesquisa, so opening one without that call would not carry what the user
    // typed.
    ClientDataSet_SAC = registers::novoDataSet(this, "ClientDataSet_SAC", m_licenca, sacProvider);
    ClientDataSet_SACColeta = registers::novoDataSet(this, "ClientDataSet_SACColeta", m_licenca, QLatin1String(sac::ProviderSACColeta));
    // The left join keeps the payer when it has no contact of the requested kind; Nome and Contato
    // are then null. EmitirCarta sets both parameters and linhaAtual reads the result, taking
    // Contato as the telephone number.
    ClientDataSet_DadosResponsavel =
        registers::novoDataSet(this, "ClientDataSet_DadosResponsavel", m_licenca, u8("DataSetProvider_Geral"),
                               u8("Select Cli.Inscricao,Cli.Cnpj,Cli.RazaoSocial,Cli.CobTipoDeEndereco,Cli.CobEndereco,Cli.CobNumero,"
                                  "Cli.CobBairro,Cli.CobCidade,Cli.CobUf,Cli.CobCep,CliCon.Nome,CliCon.Contato from Cliente Cli left "
                                  "join ClienteContato CliCon on (Cli.Cnpj=CliCon.Cnpj and CliCon.TipoDeContato=:TipoDeContato) where "
                                  "Cli.Cnpj=:Cnpj"));
    // Created without a broker, because the operational server is needed only once a delivery list
    // is printed; CopiaDaRE assigns it before the first open. With the rows ordered by Serie, the
    // code read is that of the first series.
    ClientDataSet_Formulario = registers::novoDataSet(this, "ClientDataSet_Formulario", nullptr, u8("DataSetProvider_Geral"),
                                                      u8("Select CodigoDoFormulario From FORMULARIOSERIEFILIAL where Filial=:Filial "
                                                         "and TipoDeFormulario='RELACAO DE ENTREGA' Order by Serie"));
    // Each nested dataset is reached through a field of its master and shows the rows of the
    // master's current record, so no detail list here needs a query of its own.
    const auto aninhado = [](ClientDataSet *m, const char *campo) {
        return data::conjuntoAninhado(m, campo, campo);
    };
    Historico = aninhado(ClientDataSet_SAC, "SQLDataSet_SACHistorico");
    Observacao = aninhado(ClientDataSet_SAC, "SQLDataSet_SACObservacao");
    Cubagem = aninhado(ClientDataSet_SAC, "SQLDataSet_SACCubagem");
    Viagem = aninhado(ClientDataSet_SAC, "SQLDataSet_Veigam");
    Lancamentos = aninhado(ClientDataSet_SAC, "SQLDataSet_ContaReceberDCC");
    NFe = aninhado(ClientDataSet_SAC, "SQLDataSet_SACNFe");
    DAE = aninhado(ClientDataSet_SAC, "SQLDataSet_SACDAE");
    Avaria = aninhado(ClientDataSet_SAC, "SQLDataSet_SACAvaria");
    // A second-level list hangs on a nested dataset, not on the main one, so its master has to be
    // assigned first. The same goes for REOco, OcorrenciaHst, ColetaREOco and ColetaOcoHst.
    AvariaNFe = aninhado(Avaria, "SQLDataSet_SACAVariaNFe");
    RE = aninhado(ClientDataSet_SAC, "SQLDataSet_SACRE");
    REOco = aninhado(RE, "SQLDataSet_SACRECOCO");
    Ocorrencias = aninhado(ClientDataSet_SAC, "SQLDataSet_SACCTEOCO");
    OcorrenciaHst = aninhado(Ocorrencias, "SQLDataSet_SACOCOHST");
    HistoricoNovo = aninhado(ClientDataSet_SAC, "SQLDataSet_SACOCONova");
    CCe = aninhado(ClientDataSet_SAC, "SQLDataSet_CCe");
    ColetaRE = aninhado(ClientDataSet_SACColeta, "SQLDataSet_SACColetaRE");
    ColetaREOco = aninhado(ColetaRE, "SQLDataSet_SACColetaRECOCO");
    ColetaOco = aninhado(ClientDataSet_SACColeta, "SQLDataSet_SACColetaOCO");
    ColetaOcoHst = aninhado(ColetaOco, "SQLDataSet_SACColetaOCOHST");
    ColetaObs = aninhado(ClientDataSet_SACColeta, "SQLDataSet_SACColetaOBS");
    ColetaHst = aninhado(ClientDataSet_SACColeta, "SQLDataSet_SACColetaHST");

    // Number formats come before aposAbrir, so that the row shown at its end is already formatted.
    // These events also use widgets created further down, so neither dataset may be opened before
    // the constructor has built them.
    ClientDataSet_SAC->afterOpen = [this](ClientDataSet &d) {
        tela_do_sac::formataNumeros(&d);
        aposAbrir();
    };
    ClientDataSet_SACColeta->afterOpen = [](ClientDataSet &d) { tela_do_sac::formataNumeros(&d); };
    // Bound boxes and grids follow the cursor by themselves; the handler is for the rest, such as
    // the labels, the XML memos and the enabled state of the buttons.
    ClientDataSet_SAC->afterScroll = [this](ClientDataSet &) { aposRolar(); };
    ClientDataSet_SACColeta->afterScroll = [this](ClientDataSet &) { aposRolarColeta(); };
    // Shows the full text of the selected history line under the grid. This covers moves inside
    // the list; a move to another CT-e is handled in aposRolar, which also clears the panel when
    // there are no lines.
    HistoricoNovo->afterScroll = [this](ClientDataSet &d) { Panel_Historico->setText(tela_do_sac::valorDe(&d, "Historico")); };
    // The same rule stands in aposRolar; here it covers moves within the note list itself.
    NFe->afterScroll = [this](ClientDataSet &d) { RzBitBtn_CopiaDaNFe->setEnabled(!tela_do_sac::vazio(&d)); };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(u8("dxBarManager"));
    // `dica` is optional: a button without a tooltip text keeps the toolkit's default.
    const auto naBarra = [&](const char *nome, const char *texto, const char *dica = nullptr) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nome));
        b->setText(u8(texto));
        if (dica)
            b->setToolTip(u8(dica));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
        return b;
    };
    Button_Fechar = naBarra("dxBarButton_Fechar", "&Fechar");
    Button_Anterior = naBarra("dxBarButton_Anterior", "F9 ", "Registro anterior");
    Button_Proximo = naBarra("dxBarButton_Proximo", "F10 ", "Próximo registro");
    naBarra("dxBarButton_Ajuda", "Ajuda");
    dxBarButton_Carta = naBarra("dxBarButton_Carta", "Emitir Carta de Correção");
    dxBarButton_Hst = naBarra("dxBarButton_Hst", "Incluir Histórico no CT-e");
    dxBarButton_Espelho = naBarra("dxBarButton_Espelho", "Espelho do CT-e");
    v->addWidget(barra);

    RzPageControl_CTeOuColeta = new QTabWidget(this);
    RzPageControl_CTeOuColeta->setObjectName(u8("RzPageControl_CTeOuColeta"));
    v->addWidget(RzPageControl_CTeOuColeta, 1);

    // ---- the "CT-e" tab
    auto *abaCTe = new QWidget(RzPageControl_CTeOuColeta);
    auto *vc = new QVBoxLayout(abaCTe);
    auto *topo = new QHBoxLayout;
    vc->addLayout(topo);
    auto *gTipo = new QGroupBox(u8("Tipo de Pesquisa"), abaCTe);
    auto *lt = new QVBoxLayout(gTipo);
    auto *consultar = new QHBoxLayout;
    lt->addWidget(new QLabel(u8("Consultar por"), gTipo));
    lt->addLayout(consultar);
    auto *grupoCTe = new QButtonGroup(this);
    RzRadioButton_Razao = tela_do_sac::opcao(gTipo, grupoCTe, "RzRadioButton_Razao", "Razão Social", consultar);
    RzRadioButton_CTe = tela_do_sac::opcao(gTipo, grupoCTe, "RzRadioButton_CTe", "CT-e", consultar);
    RzRadioButton_NFe = tela_do_sac::opcao(gTipo, grupoCTe, "RzRadioButton_NFe", "NF-e", consultar);
    RzRadioButton_Controle = tela_do_sac::opcao(gTipo, grupoCTe, "RzRadioButton_Controle", "Controle", consultar);
    RzRadioButton_Cnpj = tela_do_sac::opcao(gTipo, grupoCTe, "RzRadioButton_Cnpj", "Cnpj/Cpf", consultar);
    RzRadioButton_Fatura = tela_do_sac::opcao(gTipo, grupoCTe, "RzRadioButton_Fatura", "Fatura", consultar);
    // Checked before the toggled signals are connected, so nothing reacts yet. The constructor
    // calls modoMudou itself at the end to bring the input box and the period in line with this
    // choice.
    RzRadioButton_Razao->setChecked(true);
    lt->addWidget(new QLabel(u8("Dados da Consulta"), gTipo));
    RzMaskEdit_Dados = new ui::MaskEdit(gTipo);
    RzMaskEdit_Dados->setObjectName(u8("RzMaskEdit_Dados"));
    lt->addWidget(RzMaskEdit_Dados);
    topo->addWidget(gTipo, 3);

    // Builds the date filter for either tab and hands the new widgets back through the reference
    // parameters. `foco` is the tab's own text box, which gets the focus after a shortcut is
    // picked, so the user can go on typing.
    const auto filtro = [&](QWidget *pai, const char *inicio, const char *fim, const char *prefixo, const char *enviar,
                            ui::MaskEdit *foco, ui::DateEdit *&de, ui::DateEdit *&ate, QPushButton *&envia, QWidget *&periodo) {
        auto *g = new QGroupBox(u8("Filtro de Data"), pai);
        auto *l = new QGridLayout(g);
        // The dates and shortcuts sit in a widget of their own so that a search mode without a
        // period can disable them together, while the send button beside it stays usable.
        periodo = new QWidget(g);
        auto *lp = new QGridLayout(periodo);
        lp->setContentsMargins(0, 0, 0, 0);
        de = new ui::DateEdit(periodo);
        de->setObjectName(QLatin1String(inicio));
        ate = new ui::DateEdit(periodo);
        ate->setObjectName(QLatin1String(fim));
        lp->addWidget(new QLabel(u8("Período de "), periodo), 0, 0);
        lp->addWidget(de, 0, 1);
        lp->addWidget(new QLabel(u8("até"), periodo), 0, 2);
        lp->addWidget(ate, 0, 3);
        lp->addWidget(new QLabel(u8("Opções"), periodo), 1, 0);
        auto *dias = new QHBoxLayout;
        auto *grupoDias = new QButtonGroup(pai);
        // The slot outlives this call, so it captures its own copy of the pointer and none of the
        // local references.
        ui::DateEdit *alvo = de;
        for (int n : {10, 20, 30, 60, 120}) {
            auto *r = new QRadioButton(QStringLiteral("%1 dias atrás").arg(n), periodo);
            r->setObjectName(QLatin1String(prefixo) + QString::number(n));
            grupoDias->addButton(r);
            dias->addWidget(r);
            // clicked rather than toggled: pressing a shortcut that is already chosen sets the
            // date again, which helps after the user has changed it by hand.
            connect(r, &QRadioButton::clicked, this, [this, alvo, n, foco] {
                // m_hoje is read at the click, since the constructor fills it only after this
                // point. The end date stays: with m_hoje on the 31st, "30 dias atrás" sets the
                // start to the 1st of the same month.
                alvo->setDate(m_hoje.addDays(-n));
                foco->setFocus();
            });
        }
        lp->addLayout(dias, 1, 1, 1, 3);
        l->addWidget(periodo, 0, 0);
        envia = tela_do_sac::botao(g, enviar, "Enviar");
        l->addWidget(envia, 0, 1);
        return g;
    };
    QWidget *periodoCTe = nullptr;
    topo->addWidget(filtro(abaCTe, "RzDateTimeEdit_Inicio", "RzDateTimeEdit_Fim", "RzRadioButton_", "RzBitBtn_Enviar", RzMaskEdit_Dados,
                           RzDateTimeEdit_Inicio,
                           RzDateTimeEdit_Fim, RzBitBtn_Enviar, periodoCTe),
                    2);
    m_periodoCTe = periodoCTe;

    // The field names given here matter beyond display: destaca finds the column to highlight by
    // them, so renaming or dropping "Conhecimento", "NotaFiscal", "Controle" or the two company
    // names silently ends that highlight.
    RzDBGrid_CTe = tela_do_sac::grade(abaCTe, "RzDBGrid_CTe", ClientDataSet_SAC,
                         {{u8("SiglaOri"), u8("ORI"), 40, {}}, {u8("SiglaDes"), u8("DES"), 40, {}}, {u8("Controle"), u8("Controle"), 105, {}},
                          {u8("Conhecimento"), u8("CT-e"), 70, {}}, {u8("SerieDoConhecimento"), u8("Série"), 40, {}},
                          {u8("NotaFiscal"), u8("NF-e"), 70, {}}, {u8("DataDeCadastro"), u8("Entrada"), 85, u8("dd/mm/yyyy")},
                          {u8("DataDeEntrega"), u8("Entrega"), 85, u8("dd/mm/yyyy")}, {u8("CifFob"), u8("C/F"), 35, {}},
                          {u8("RazaoSocialRem"), u8("Remetente"), 180, {}}, {u8("RazaoSocialDes"), u8("Destinatário"), 180, {}},
                          {u8("CidadeDes"), u8("Cidade de Destino"), 120, {}}, {u8("UfDes"), u8("UF"), 30, {}},
                          {u8("FreteTotal"), u8("R$ Frete"), 75, u8("###,##0.00")}});
    // the list and the tabs share the height; the desk drags the line between them
    auto *divisaoCTe = new QSplitter(Qt::Vertical, abaCTe);
    divisaoCTe->setObjectName(u8("Splitter_CTe"));
    auto *listaCTe = new QWidget(divisaoCTe);
    auto *lc = new QVBoxLayout(listaCTe);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(RzDBGrid_CTe, 1);
    auto *local = new QHBoxLayout;
    local->addWidget(new QLabel(u8("Local Físico da Mercadoria"), abaCTe));
    // Not bound to a field: the text is worked out by mostraLocalFisico from the CT-e, its trip
    // and its delivery list each time aposRolar runs.
    RzLabel_LocalFisico = new QLabel(abaCTe);
    RzLabel_LocalFisico->setObjectName(u8("RzLabel_LocalFisico"));
    RzLabel_LocalFisico->setStyleSheet(u8("color: #000080; font-weight: bold"));
    local->addWidget(RzLabel_LocalFisico, 1);
    lc->addLayout(local);
    divisaoCTe->addWidget(listaCTe);
    vc->addWidget(divisaoCTe, 1);

    // The tab order is part of the logic: mostraMapa opens the map page by its number, 11, counted
    // from 0. A page put in before it means changing that number too.
    RzPageControl_Geral = new QTabWidget(divisaoCTe);
    RzPageControl_Geral->setObjectName(u8("RzPageControl_Geral"));
    divisaoCTe->addWidget(RzPageControl_Geral);
    divisaoCTe->setStretchFactor(0, 2);
    divisaoCTe->setStretchFactor(1, 3);
    ClientDataSet *S = ClientDataSet_SAC;

    // 0 the parties
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *g = new QGridLayout(p);
        // One party's box. The address columns share a name and differ in the suffix, so
        // "RazaoSocial" with "Tom" reads RazaoSocialTom; the CNPJ and e-mail columns don't follow
        // that pattern and are passed in full.
        const auto parteDoCTe = [&](const char *titulo, const char *cnpj, const char *suf, const char *email, ui::DBEdit *&caixaCnpj,
                                    QPushButton *&mapa, const char *nomeMapa) {
            auto *gr = new QGroupBox(u8(titulo), p);
            auto *f = new QFormLayout(gr);
            const QString s = QLatin1String(suf);
            // Returns the bytes by value, because the joined name is a temporary and caixa takes a
            // plain pointer. The list in `linha` keeps them alive until the boxes are made.
            const auto campo = [&](const char *c) { return (QLatin1String(c) + s).toLatin1(); };
            // Kept in a member, unlike the other boxes, because Enviar and aposRolar paint it when
            // a CNPJ search matches this party.
            caixaCnpj = tela_do_sac::caixa(gr, S, cnpj);
            auto *lc = new QHBoxLayout;
            lc->addWidget(caixaCnpj);
            mapa = tela_do_sac::botao(gr, nomeMapa, "G");
            mapa->setMaximumWidth(28);
            lc->addWidget(mapa);
            f->addRow(u8("CNPJ/CPF"), lc);
            const auto linha = [&](const char *rotulo, std::initializer_list<QByteArray> campos) {
                auto *h = new QHBoxLayout;
                for (const QByteArray &c : campos)
                    h->addWidget(tela_do_sac::caixa(gr, S, c.constData()));
                f->addRow(u8(rotulo), h);
            };
            linha("Razão Social", {campo("RazaoSocial")});
            linha("Inscrição Estadual", {campo("Inscricao")});
            linha("Endereço", {campo("TipoDeEndereco"), campo("Endereco"), campo("Numero")});
            linha("Cidade", {campo("Cidade"), campo("Uf")});
            linha("Cep", {campo("Cep")});
            linha("Telefone", {campo("Telefone")});
            // The redespacho box passes nullptr here and so gets no e-mail row.
            if (email)
                linha("e-mail", {QByteArray(email)});
            return gr;
        };
        g->addWidget(parteDoCTe("Rementente", "CnpjRemetente", "Rem", "EmailRemetenteCte", DBEdit_CnpjRem, RzBitBtn_MapaRem,
                                "RzBitBtn_MapaRem"),
                     0, 0);
        g->addWidget(parteDoCTe("Destinatário", "CnpjDestinatario", "Des", "EmailDestinatarioCte", DBEdit_CnpjDes,
                                RzBitBtn_Destinatario, "RzBitBtn_Destinatario"),
                     0, 1);
        g->addWidget(parteDoCTe("Tomador do Serviço / Consignatário", "CnpjResponsavelPeloFrete", "Tom", "EmailTomadorCte",
                                DBEdit_CnpjTom, RzBitBtn1, "RzBitBtn1"),
                     1, 0);
        g->addWidget(parteDoCTe("Redespacho (Recebedor da Mercadoria)", "CnpjRedespacho", "Red", nullptr, DBEdit_CnpjRed,
                                RzBitBtn_Redespacho, "RzBitBtn_Redespacho"),
                     1, 1);
        RzPageControl_Geral->addTab(p, u8("Participantes do CT-e"));
    }
    // 1 observations and history
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        h->addWidget(tela_do_sac::emGrupo(p, "Histórico do CT-e", tela_do_sac::grade(p, "RzDBGrid_Historico", Historico, {{u8("Historico"), u8("Histórico"), 420, {}}})));
        h->addWidget(tela_do_sac::emGrupo(p, "Observações", tela_do_sac::grade(p, "RzDBGrid_Observacao", Observacao, {{u8("Observacao"), u8("Observação"), 420, {}}})));
        RzPageControl_Geral->addTab(p, u8("Observações CT-e"));
    }
    // Used for the cubage grid on the cargo page and for the one on the freight page. Both grids
    // show the same dataset, so they share one cursor and a row picked in one is picked in the
    // other.
    const QList<tela_do_sac::Col> colunasCubagem{{u8("Ordem"), u8("Ordem"), 45, {}},        {u8("NotaFiscal"), u8("NF-e"), 80, {}},
                                    {u8("Altura"), u8("Altura"), 60, {}},       {u8("Largura"), u8("Largura"), 60, {}},
                                    {u8("Comprimento"), u8("Comprimento"), 80, {}}, {u8("Quantidade"), u8("Qtde"), 50, {}},
                                    {u8("MetragemCubica"), u8("M3"), 70, u8("0.000")}};
    // 2 cargo
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        h->addWidget(tela_do_sac::grupo(p, "Dados da Carga", S,
                           {{"Frete", {"CifFob"}}, {"Natureza", {"Natureza"}}, {"Espécie", {"Especie"}}, {"Peso", {"Peso"}},
                            {"Peso Cubado", {"PesoCubado"}}, {"M3", {"MetragemCubica"}}, {"Modal", {"Modal"}}}));
        auto *meio = new QVBoxLayout;
        DBGrid_NFe = tela_do_sac::grade(p, "DBGrid_NFe", NFe,
                           {{u8("NotaFiscal"), u8("NF-e"), 80, {}}, {u8("SerieDaNota"), u8("Série"), 40, {}},
                            {u8("DANFE"), u8("DANFE"), 300, {}}, {u8("Volumes"), u8("Volumes"), 60, {}},
                            {u8("Peso"), u8("Peso"), 70, u8("###,##0.000")}, {u8("ValorDaNota"), u8("Valor da NF-e"), 90, u8("###,##0.00")}});
        // A double click on a note does the same as the button below the grid; both work on the
        // note the cursor stands on.
        connect(DBGrid_NFe, &QTableView::doubleClicked, this, [this] { CopiaDaNFe(); });
        meio->addWidget(DBGrid_NFe, 1);
        meio->addWidget(tela_do_sac::grupo(p, "Totais da NF-e", S, {{"Volumes / Peso / Valor", {"Volumes", "Peso", "ValorDaNota"}}}));
        RzBitBtn_CopiaDaNFe = tela_do_sac::botao(p, "RzBitBtn_CopiaDaNFe", "Cópia da NF-e");
        meio->addWidget(RzBitBtn_CopiaDaNFe);
        h->addLayout(meio, 2);
        // The group box is a member because aposRolar hides it, and its twin on the freight page,
        // when the CT-e has no cubage rows.
        GroupBox_Cubagem = tela_do_sac::emGrupo(p, "Cubagem", tela_do_sac::grade(p, "RzDBGrid_Cubagem", Cubagem, colunasCubagem));
        h->addWidget(GroupBox_Cubagem, 1);
        RzPageControl_Geral->addTab(p, u8("NF-e - Dados da Carga"));
    }
    // 3 freight
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        auto *esq = new QVBoxLayout;
        esq->addWidget(tela_do_sac::grupo(p, "Carga", S,
                             {{"Frete", {"CifFob"}}, {"Natureza / Espécie", {"Natureza", "Especie"}}, {"Peso / Cubado", {"Peso", "PesoCubado"}},
                              {"M3 / Volumes", {"MetragemCubica", "Volumes"}}, {"Serviço Prestado", {"DescricaoDoServico"}}}));
        auto *tab = new QHBoxLayout;
        tab->addWidget(new QLabel(u8("Tabela Utilizada"), p));
        // A plain label in spite of its name: textoDaTabela builds the text from the table and the
        // quotation's branch and number, and aposRolar sets it for each row.
        RzEdit_Tabela = new QLabel(p);
        RzEdit_Tabela->setObjectName(u8("RzEdit_Tabela"));
        tab->addWidget(RzEdit_Tabela, 1);
        esq->addLayout(tab);
        GroupBox_CubagemFrete = tela_do_sac::emGrupo(p, "Cubagem", tela_do_sac::grade(p, "RzDBGrid_CubagemFrete", Cubagem, colunasCubagem));
        esq->addWidget(GroupBox_CubagemFrete);
        h->addLayout(esq, 1);
        h->addWidget(tela_do_sac::grupo(p, "Composição do Frete", S,
                           {{"Frete Peso", {"FretePeso"}}, {"Frete Valor", {"FreteValor"}}, {"Frete Percentual", {"FretePercentual"}},
                            {"Peso Excedente", {"FretePesoExcedente"}}, {"Cat", {"FreteCat"}}, {"Despacho", {"FreteDespacho"}},
                            {"Frete por NF", {"FretePorNotaFiscal"}}, {"Taxas", {"FreteTaxas"}}, {"Gris", {"FreteGris"}},
                            {"Pedágio", {"FretePedagio"}}, {"Seguro", {"FreteSeguro"}}, {"Coleta", {"FreteColeta"}},
                            {"Entrega", {"FreteEntrega"}}, {"Outros", {"FreteOutros"}}, {"Frete Ademe", {"FreteAdeme"}}}));
        h->addWidget(tela_do_sac::grupo(p, "Valor do Frete e Impostos", S,
                           {{"Alíquota ICMS (%)", {"FreteAliquotaIcms"}}, {"Frete ICMS", {"FreteIcms"}}, {"Frete ISS", {"FreteIss"}},
                            {"Frete Total", {"FreteTotal"}}}));
        RzPageControl_Geral->addTab(p, u8("Composição do Frete"));
    }
    // 4 trip
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        // These boxes show the current row of the nested trip list. aposRolar moves that list to
        // its first row, so the first trip is the one seen here.
        h->addWidget(tela_do_sac::grupo(p, "Viagem", Viagem,
                           {{"Filial / Viagem", {"Filial", "NumeroDaViagem"}}, {"Manifesto", {"Serie", "Manifesto"}},
                            {"Situação", {"Situacao"}}, {"Emissão", {"Emissao"}}, {"Saída", {"DataHoraSaida"}},
                            {"Previsão de Chegada", {"DataPrevisaoChegada", "HoraPrevisaoChegada"}}, {"Chegada", {"DataHoraChegada"}},
                            {"Origem / Destino", {"SiglaOrigem", "SiglaDestino"}}}));
        h->addWidget(tela_do_sac::grupo(p, "Veículo e Motorista", Viagem,
                           {{"Placa", {"Placa", "SegundaPlaca"}}, {"Tipo / Marca / Cor", {"DescricaoTipo", "DescricaoMarca", "Cor"}},
                            {"Motorista", {"NomeMotorista"}}, {"Telefone / Celular", {"Telefone", "Celular"}},
                            {"Proprietário", {"NomeProprietario"}}, {"Conferente / Arrumador", {"Conferente", "Arrumador"}},
                            {"Lacre", {"Lacre"}}, {"Contrato", {"FilialContrato", "ControleContrato"}}}));
        RzPageControl_Geral->addTab(p, u8("Viagem/Manifesto"));
    }
    // 5 delivery lists
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *l = new QVBoxLayout(p);
        // The selected row is the one CopiaDaRE prints, and the occurrence grid below it is nested
        // in this list, so it changes with the selection.
        l->addWidget(tela_do_sac::grade(p, "RzDBGrid_RE", RE,
                           {{u8("Filial"), u8("Filial"), 40, {}}, {u8("Serie"), u8("Série"), 60, {}},
                            {u8("RelacaoDeEntrega"), u8("R.E"), 70, {}}, {u8("Emissao"), u8("Emissão"), 80, u8("dd/mm/yyyy")},
                            {u8("Placa"), u8("Placa"), 70, {}}, {u8("TitularRPA"), u8("C.P.F"), 100, {}},
                            {u8("NomeMotorista"), u8("Motorista"), 180, {}}, {u8("Telefone"), u8("Telefône"), 100, {}},
                            {u8("Celular"), u8("Celular"), 100, {}}, {u8("Situacao"), u8("Situação da RE"), 160, {}}}),
                     1);
        l->addWidget(tela_do_sac::grade(p, "RzDBGrid_REOcorrencia", REOco,
                           {{u8("DataDaOcorrencia"), u8("Data da Ocorrência"), 110, u8("dd/mm/yyyy")},
                            {u8("Descricao"), u8("Descrição da Ocorrência"), 300, {}},
                            {u8("SituacaoDaOcorrencia"), u8("Situação da Ocorrência"), 160, {}}}),
                     1);
        auto *h = new QHBoxLayout;
        // Enabled by aposRolar when the CT-e has at least one delivery list. Whether the list may
        // be printed depends on its situation, which CopiaDaRE checks at the click.
        RzBitBtn_CopiaDaRE = tela_do_sac::botao(p, "RzBitBtn_CopiaDaRE", "Cópia da RE");
        CheckBox_ComFrete = new QCheckBox(u8("Cópia com Valor de Frete"), p);
        CheckBox_ComFrete->setObjectName(u8("CheckBox_ComFrete"));
        h->addWidget(RzBitBtn_CopiaDaRE);
        h->addWidget(CheckBox_ComFrete);
        h->addStretch();
        l->addLayout(h);
        RzPageControl_Geral->addTab(p, u8("Relação de Entrega"));
    }
    // 6 invoice
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        h->addWidget(tela_do_sac::grupo(p, "Fatura", S,
                           {{"Empresa/Fatura", {"Empresa", "Fatura", "SerieDaFatura"}}, {"Emissão", {"EmissaoCR"}},
                            {"Sacado", {"RazaoSocialCob"}}, {"Endereço", {"TipoDeEnderecoCob", "EnderecoCob", "NumeroCob"}},
                            {"Cidade", {"CidadeCob", "UfCob"}}, {"Telefone", {"TelefoneCob"}}, {"Lote de Faturamento", {"NumeroDoLoteCR"}},
                            {"Vencimento", {"Vencimento"}}, {"Situação da Fatura", {"SituacaoDaFaturaCR"}}}));
        auto *d = new QVBoxLayout;
        d->addWidget(tela_do_sac::emGrupo(p, "Lançaamentos na Fatura",
                             tela_do_sac::grade(p, "RzDBGrid_Lancamentos", Lancamentos,
                                   {{u8("CodigoDeLancamento"), u8("Código"), 50, {}}, {u8("Descricao"), u8("Descrição do Lançamento"), 220, {}},
                                    {u8("DataDoLancamento"), u8("Data"), 80, u8("dd/mm/yyyy")},
                                    {u8("Debito"), u8("Débito"), 80, u8("###,##0.00")}, {u8("Credito"), u8("Crédito"), 80, u8("###,##0.00")}})));
        // Enabled only for a CT-e that carries an invoice number; CopiaDaFatura tests the same
        // thing again.
        RzBitBtn_CopiaDeFatura = tela_do_sac::botao(p, "RzBitBtn_CopiaDeFatura", "Cópia da Fatura");
        d->addWidget(RzBitBtn_CopiaDeFatura);
        h->addLayout(d, 1);
        RzPageControl_Geral->addTab(p, u8("Fatura/Duplicata"));
    }
    // 7 CT-e XML
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        auto *e = new QVBoxLayout;
        e->addWidget(tela_do_sac::grupo(p, "CT-e", S,
                           {{"DACTE", {"DACTE"}}, {"CT-e", {"SiglaOri", "Conhecimento"}}, {"Nº do Lote", {"NumeroDoLote"}},
                            {"Nº do Recibo", {"NumeroDoRecibo"}}, {"Nº do Protocolo", {"NumeroDoProtocolo"}},
                            {"Situação CT-e", {"SituacaoDaImpressaoDoCtrc"}}, {"Status SEFAZ", {"DescricaoDoErro"}}}));
        auto *gf = new QGroupBox(u8("Funções (DACTE e XML do CTe) "), p);
        auto *lf = new QHBoxLayout(gf);
        RzBitBtn_OutrasFuncoesCTe = tela_do_sac::botao(gf, "RzBitBtn_OutrasFuncoesCTe", "Outras Funcoes com CT-e");
        lf->addWidget(RzBitBtn_OutrasFuncoesCTe);
        // no action, as on the original screen
        lf->addWidget(tela_do_sac::botao(gf, "RzBitBtn_EnviarPDF", "Enviar PDF do CT-e e-mail"));
        auto *todos = new QCheckBox(u8("Todos os CT-e's"), gf);
        todos->setObjectName(u8("CheckBox_TodosCTe"));
        lf->addWidget(todos);
        e->addWidget(gf);
        h->addLayout(e, 1);
        // The two memos are filled by aposRolar instead of being bound to their fields, and are
        // read-only because nothing reads their text back.
        RzMemo_XMLCTe = new QPlainTextEdit(p);
        RzMemo_XMLCTe->setObjectName(u8("RzMemo_XMLCTe"));
        RzMemo_XMLCTe->setReadOnly(true);
        Memo_XMLCanelado = new QPlainTextEdit(p);
        Memo_XMLCanelado->setObjectName(u8("Memo_XMLCanelado"));
        Memo_XMLCanelado->setReadOnly(true);
        h->addWidget(tela_do_sac::emGrupo(p, "XML do CT-e", RzMemo_XMLCTe), 1);
        h->addWidget(tela_do_sac::emGrupo(p, "XML de Cancelamento", Memo_XMLCanelado), 1);
        RzPageControl_Geral->addTab(p, u8("XML do CT-e"));
    }
    // 8 occurrences
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        h->addWidget(tela_do_sac::grade(p, "RzDBGrid_Ocorrencias", Ocorrencias,
                           {{u8("DataDaOcorrencia"), u8("Data da Ocorrência"), 110, u8("dd/mm/yyyy")},
                            {u8("Descricao"), u8("Descrição da Ocorrência"), 260, {}},
                            {u8("SituacaoDaOcorrencia"), u8("Situação da Ocorrência"), 150, {}}}),
                     2);
        // Nested in the occurrence list on the left: the grid shows the history of the occurrence
        // selected there.
        h->addWidget(tela_do_sac::emGrupo(p, "Histórico de Cada Ocorrência",
                             tela_do_sac::grade(p, "RzDBGrid_OcorrenciaHst", OcorrenciaHst, {{u8("Historico"), u8("Histórico"), 380, {}}})),
                     1);
        RzPageControl_Geral->addTab(p, u8("Ocorrência com CT-e"));
    }
    // 9 DAE
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        h->addWidget(tela_do_sac::grupo(p, "DAE", DAE,
                           {{"Código Receita", {"CodigoDaReceita", "Descricao"}}, {"Emissão", {"Emissao"}},
                            {"Complemento", {"InformacaoComplementar"}}, {"Identificação", {"IdentificacaoDaDAE"}},
                            {"Banco", {"InstituicaoDepagamento"}}, {"Valor", {"ValorDaDAE"}}, {"Situação", {"Situacao"}},
                            {"Pago em ", {"DataDepagto"}}}));
        auto *d = new QVBoxLayout;
        d->addWidget(tela_do_sac::grupo(p, "Destinatário", S, {{"Razão Social", {"RazaoSocialDes"}}, {"Cidade", {"CidadeDes", "UfDes"}}}));
        auto *pg = new QHBoxLayout;
        pg->addWidget(new QLabel(u8("Data de Pagamento"), p));
        // Starts at today's date, set near the end of the constructor. Pagar takes the day chosen
        // here and sends it with the time set to midnight.
        DateTimePicker_DataPagto = new ui::DateEdit(p);
        DateTimePicker_DataPagto->setObjectName(u8("DateTimePicker_DataPagto"));
        pg->addWidget(DateTimePicker_DataPagto);
        BitBtn_Pagar = tela_do_sac::botao(p, "BitBtn_Pagar", "Pagar");
        pg->addWidget(BitBtn_Pagar);
        pg->addStretch();
        d->addLayout(pg);
        d->addStretch();
        h->addLayout(d, 1);
        RzPageControl_Geral->addTab(p, u8("DAE"));
    }
    // 10 damage
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *h = new QHBoxLayout(p);
        auto *e = new QVBoxLayout;
        e->addWidget(tela_do_sac::grupo(p, "CT-e", S,
                           {{"CT-e", {"Conhecimento"}}, {"Remetente", {"RazaoSocialRem"}}, {"Destinatário", {"RazaoSocialDes"}},
                            {"Emissão", {"DataDeEmissao"}}}));
        // Bound to the nested damage list, while the group above it is bound to the CT-e. Without
        // a damage process this one stays blank and aposRolar disables the print button.
        e->addWidget(tela_do_sac::grupo(p, "Processo de Avaria", Avaria,
                           {{"Filial/Processo", {"Filial", "Lancamento"}}, {"Emissão", {"Emissao"}}, {"Situação", {"Situacao"}},
                            {"CNPJ Indenizado", {"CnpjIndenizado"}}, {"Razão", {"RazaoSocial"}},
                            {"Valor Indenização", {"ValorDaIndenizacao"}}, {"Pagto", {"Pagamento"}}, {"Observações", {"Observacao"}}}));
        h->addLayout(e, 1);
        auto *d = new QVBoxLayout;
        d->addWidget(tela_do_sac::emGrupo(p, "NF-e(s) com Avaria(s)",
                             tela_do_sac::grade(p, "RzDBGrid_AvariaNFe", AvariaNFe,
                                   {{u8("NotaFiscal"), u8("NF-e"), 80, {}}, {u8("TipoDeAvaria"), u8("Tipo Avaria"), 80, {}},
                                    {u8("VolumesAvariados"), u8("Vls Avariados"), 80, {}}, {u8("Valor"), u8("Valor"), 80, u8("###,##0.00")},
                                    {u8("DescricaoMercadoriaIndenizada"), u8("Descrição das Marcadorias Avariadas"), 240, {}}})));
        BitBtn_ImpAvaria = tela_do_sac::botao(p, "BitBtn_ImpAvaria", "Imprimir Processo de Avaria");
        d->addWidget(BitBtn_ImpAvaria);
        h->addLayout(d, 1);
        RzPageControl_Geral->addTab(p, u8("Avaria"));
    }
    // 11 map: the desktop's browser shows the page; the tab says which address it opened
    const auto paginaDoMapa = [&](QTabWidget *onde, QLabel *&rotulo, QPushButton *&abrir, const char *nomeRotulo, const char *nomeBotao) {
        // Makes a map page for either tab widget and gives the label and button back through the
        // references, so that mostraMapa can fill the pair belonging to the tab in use.
        auto *p = new QWidget(onde);
        auto *l = new QVBoxLayout(p);
        rotulo = new QLabel(p);
        rotulo->setObjectName(QLatin1String(nomeRotulo));
        rotulo->setWordWrap(true);
        rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->addWidget(rotulo);
        abrir = tela_do_sac::botao(p, nomeBotao, "Abrir o mapa no navegador");
        // There is no address to open yet; mostraMapa enables the button once it has a text that
        // isn't empty.
        abrir->setEnabled(false);
        l->addWidget(abrir, 0, Qt::AlignLeft);
        l->addStretch();
        // Opens the address again without going back to the party's box. With an empty address the
        // first test fails and nothing happens; the message appears only when the browser could
        // not be started.
        connect(abrir, &QPushButton::clicked, this, [this] {
            if (!m_enderecoMapa.isEmpty() && !shell::abreEndereco(pickups::enderecoDoMapa(pickups::servidorDeMapas(), m_enderecoMapa)))
                ui::showMessage(u8("Não foi possível abrir o mapa no navegador do sistema."));
        });
        onde->addTab(p, u8("Google"));
    };
    // Has to be the twelfth page added, as mostraMapa selects it by index 11.
    paginaDoMapa(RzPageControl_Geral, Label_Mapa, RzBitBtn_AbrirMapa, "Label_Mapa", "RzBitBtn_AbrirMapa");
    // 12 history
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *l = new QVBoxLayout(p);
        l->addWidget(tela_do_sac::grade(p, "RzDBGrid_HistoricoNovo", HistoricoNovo,
                           {{u8("Usuario"), u8("Usuário"), 100, {}}, {u8("Filial"), u8("Filial"), 40, {}}, {u8("Sigla"), u8("Sigla"), 50, {}},
                            {u8("Data"), u8("Data"), 120, u8("dd/mm/yyyy hh:nn")}, {u8("Historico"), u8("Histórico do CT-e"), 520, {}}}),
                     1);
        // Holds the whole text of the selected line with word wrap, since a long history doesn't
        // fit in the grid's column.
        Panel_Historico = new QLabel(p);
        Panel_Historico->setObjectName(u8("Panel_Historico"));
        Panel_Historico->setWordWrap(true);
        Panel_Historico->setFrameShape(QFrame::StyledPanel);
        l->addWidget(Panel_Historico);
        RzPageControl_Geral->addTab(p, u8("Histórico do CT-e"));
    }
    // 13 correction letter
    {
        auto *p = new QWidget(RzPageControl_Geral);
        auto *l = new QVBoxLayout(p);
        l->addWidget(tela_do_sac::grade(p, "RzDBGrid_CCe", CCe, {{u8("Descricao"), u8("Descrição"), 260, {}}, {u8("NovoValor"), u8("Novo Valor"), 420, {}}}),
                     1);
        RzBitBtn_CopiaDaCCe = tela_do_sac::botao(p, "RzBitBtn_CopiaDaCCe", "Imprimir CC-e");
        l->addWidget(RzBitBtn_CopiaDaCCe, 0, Qt::AlignLeft);
        RzPageControl_Geral->addTab(p, u8("CC-e Carta de Correção"));
    }
    // Called once the pages have their layouts, and before any handler listens to these tabs,
    // since taking tabs out and putting them back changes the current index.
    tela_do_sac::paginasRolaveis(RzPageControl_Geral);
    RzPageControl_CTeOuColeta->addTab(abaCTe, u8("CT-e"));

    // ---- the "Coleta" tab
    auto *abaColeta = new QWidget(RzPageControl_CTeOuColeta);
    auto *vk = new QVBoxLayout(abaColeta);
    auto *topoK = new QHBoxLayout;
    vk->addLayout(topoK);
    auto *gTipoK = new QGroupBox(u8("Tipo de Pesquisa"), abaColeta);
    auto *ltk = new QVBoxLayout(gTipoK);
    auto *consultarK = new QHBoxLayout;
    ltk->addLayout(consultarK);
    // A group apart from the CT-e options, so each tab keeps its own search mode while the user
    // switches between them.
    auto *grupoColeta = new QButtonGroup(this);
    RzRadioButton_RazaoColeta = tela_do_sac::opcao(gTipoK, grupoColeta, "RzRadioButton_RazaoColeta", "Razão Social", consultarK);
    RzRadioButton_Coleta = tela_do_sac::opcao(gTipoK, grupoColeta, "RzRadioButton_Coleta", "Coleta", consultarK);
    RzRadioButton_ColetaCNPJ = tela_do_sac::opcao(gTipoK, grupoColeta, "RzRadioButton_ColetaCNPJ", "Cnpj/Cpf", consultarK);
    RzRadioButton_NFeColeta = tela_do_sac::opcao(gTipoK, grupoColeta, "RzRadioButton_NFeColeta", "NF-e", consultarK);
    RzRadioButton_RazaoColeta->setChecked(true);
    RzMaskEdit_DadosColeta = new ui::MaskEdit(gTipoK);
    RzMaskEdit_DadosColeta->setObjectName(u8("RzMaskEdit_DadosColeta"));
    ltk->addWidget(RzMaskEdit_DadosColeta);
    topoK->addWidget(gTipoK, 3);
    QWidget *periodoColeta = nullptr;
    // The object name prefix differs from the CT-e call, so the shortcuts of the two tabs can be
    // told apart: "RzRadioButton_Coleta10" here, "RzRadioButton_10" there.
    topoK->addWidget(filtro(abaColeta, "RzDateTimeEdit_InicioColeta", "RzDateTimeEdit_FimColeta", "RzRadioButton_Coleta",
                            "RzBitBtn_EnviarColeta", RzMaskEdit_DadosColeta, RzDateTimeEdit_InicioColeta, RzDateTimeEdit_FimColeta, RzBitBtn_EnviarColeta,
                            periodoColeta),
                     2);
    m_periodoColeta = periodoColeta;
    RzDBGrid_SACColeta = tela_do_sac::grade(abaColeta, "RzDBGrid_SACColeta", ClientDataSet_SACColeta,
                               {{u8("SiglaOrigem"), u8("Filial"), 50, {}}, {u8("Coleta"), u8("Coleta"), 70, {}},
                                {u8("PedidoDataHora"), u8("Data e Hora Pedido"), 120, u8("dd/mm/yyyy hh:nn")},
                                {u8("Pessoa"), u8("Solicitante da Coleta"), 150, {}}, {u8("TelefoneColetaRem"), u8("Telefône"), 110, {}},
                                {u8("DataDaColeta"), u8("Coletado em:"), 90, u8("dd/mm/yyyy")},
                                {u8("RazaoSocialRem"), u8("Remetente"), 200, {}},
                                {u8("RazaoSocialDes"), u8("Destinatário da Mercadoria"), 200, {}}});
    auto *divisaoColeta = new QSplitter(Qt::Vertical, abaColeta);
    divisaoColeta->setObjectName(u8("Splitter_Coleta"));
    auto *listaColeta = new QWidget(divisaoColeta);
    auto *lk = new QVBoxLayout(listaColeta);
    lk->setContentsMargins(0, 0, 0, 0);
    lk->addWidget(RzDBGrid_SACColeta, 1);
    auto *sit = new QHBoxLayout;
    sit->addWidget(new QLabel(u8("Situação da Coleta"), abaColeta));
    // Filled by aposRolarColeta from the pickup's row and blank when there is none.
    RzLabel_SituacaoDaColeta = new QLabel(abaColeta);
    RzLabel_SituacaoDaColeta->setObjectName(u8("RzLabel_SituacaoDaColeta"));
    RzLabel_SituacaoDaColeta->setStyleSheet(u8("color: #000080; font-weight: bold"));
    sit->addWidget(RzLabel_SituacaoDaColeta, 1);
    lk->addLayout(sit);
    divisaoColeta->addWidget(listaColeta);
    vk->addWidget(divisaoColeta, 1);
    RzPageControl_Participantes = new QTabWidget(divisaoColeta);
    RzPageControl_Participantes->setObjectName(u8("RzPageControl_Participantes"));
    divisaoColeta->addWidget(RzPageControl_Participantes);
    divisaoColeta->setStretchFactor(0, 2);
    divisaoColeta->setStretchFactor(1, 3);
    ClientDataSet *K = ClientDataSet_SACColeta;
    {
        auto *p = new QWidget(RzPageControl_Participantes);
        auto *g = new QGridLayout(p);
        QGroupBox *rem = tela_do_sac::grupo(p, "Remetente", K,
                               {{"CNPJ/CPF", {"CnpjRemetente"}}, {"Razão Social", {"RazaoSocialRem"}},
                                {"Endereço de Coleta", {"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"}},
                                {"Cidade", {"CidadeRemetente", "UfRemetente"}}, {"Telefone", {"TelefoneColetaRem"}},
                                {"e-mail", {"EmailRemetenteCte"}}});
        RzBitBtn_MapaRemColeta = tela_do_sac::botao(rem, "RzBitBtn_MapaRemColeta", "G");
        RzBitBtn_MapaRemColeta->setMaximumWidth(28);
        // The cast relies on `grupo` giving its box a QFormLayout. If that helper ever uses
        // another layout, this line and the matching one for the destination must change with it.
        static_cast<QFormLayout *>(rem->layout())->addRow(QString(), RzBitBtn_MapaRemColeta);
        QGroupBox *des = tela_do_sac::grupo(p, "Destinatário", K,
                               {{"CNPJ/CPF", {"CnpjDestinatario"}}, {"Razão Social", {"RazaoSocialDes"}},
                                {"Endereço", {"TipoDeEnderecoDes", "EnderecoDes", "NumeroDes"}}, {"Cidade", {"CidadeDes", "UfDes"}},
                                {"Telefone", {"TelefoneComercialDes"}}, {"e-mail", {"EmailDestinatarioCte"}}});
        RzBitBtn_GoogleColetaDes = tela_do_sac::botao(des, "RzBitBtn_GoogleColetaDes", "G");
        RzBitBtn_GoogleColetaDes->setMaximumWidth(28);
        static_cast<QFormLayout *>(des->layout())->addRow(QString(), RzBitBtn_GoogleColetaDes);
        g->addWidget(rem, 0, 0);
        g->addWidget(des, 0, 1);
        g->addWidget(tela_do_sac::grupo(p, "Dados da Coleta", K,
                           {{"NF-e", {"NotaFiscal"}}, {"Volumes / Peso", {"Volumes", "Peso"}}, {"Natureza / Espécie", {"Natureza", "Especie"}},
                            {"CIF/FOB", {"CifFob"}}, {"Filial Destino", {"FilialDestino"}}, {"Observações", {"Observacao_Coleta"}}}),
                     1, 0, 1, 2);
        RzPageControl_Participantes->addTab(p, u8("Participantes da Coleta"));
    }
    {
        auto *p = new QWidget(RzPageControl_Participantes);
        auto *h = new QHBoxLayout(p);
        h->addWidget(tela_do_sac::grupo(p, "Veículo", K,
                           {{"Placa", {"Placa", "SegundaPlaca"}}, {"Motorista", {"Motorista"}}, {"RG / CNH", {"RG", "CNH"}},
                            {"Telefone", {"Telefone"}}, {"Tipo de Veículo", {"TipoDeVeiculo"}}}));
        auto *meio = new QVBoxLayout;
        meio->addWidget(tela_do_sac::emGrupo(p, "Ocorrências",
                                tela_do_sac::grade(p, "RzDBGrid_ColetaOco", ColetaOco,
                                      {{u8("DataDaOcorrencia"), u8("Data"), 90, u8("dd/mm/yyyy")}, {u8("Descricao"), u8("Descrição"), 220, {}},
                                       {u8("SituacaoDaOcorrencia"), u8("Situação"), 120, {}}})));
        // Nested in the pickup's occurrence list above it, so it shows the history of the selected
        // occurrence.
        meio->addWidget(tela_do_sac::grade(p, "RzDBGrid_ColetaOcoHst", ColetaOcoHst, {{u8("Historico"), u8("Histórico"), 380, {}}}));
        h->addLayout(meio, 1);
        auto *re = new QVBoxLayout;
        re->addWidget(tela_do_sac::emGrupo(p, "Relação de Entrega (Romaneio)",
                              tela_do_sac::grade(p, "RzDBGrid_ColetaRE", ColetaRE,
                                    {{u8("Filial"), u8("Filial"), 40, {}}, {u8("Serie"), u8("Série"), 60, {}},
                                     {u8("RelacaoDeEntrega"), u8("R.E"), 70, {}}, {u8("Emissao"), u8("Emissão"), 80, u8("dd/mm/yyyy")},
                                     {u8("NomeMotorista"), u8("Motorista"), 160, {}}, {u8("Situacao"), u8("Situação da RE"), 140, {}}})));
        auto *hb = new QHBoxLayout;
        RzBitBtn_ImpRECol = tela_do_sac::botao(p, "RzBitBtn_ImpRECol", "Cópia da RE");
        // This tab has its own check box; CopiaDaRE reads this one or the CT-e tab's, depending on
        // which button started it.
        CheckBox_ComFreteColeta = new QCheckBox(u8("Cópia com Valor de Frete"), p);
        CheckBox_ComFreteColeta->setObjectName(u8("CheckBox_ComFreteColeta"));
        hb->addWidget(RzBitBtn_ImpRECol);
        hb->addWidget(CheckBox_ComFreteColeta);
        re->addLayout(hb);
        h->addLayout(re, 1);
        RzPageControl_Participantes->addTab(p, u8("Dados do Veículo de Coleta"));
    }
    // The third page of this tab widget, index 2: both mostraMapa and the currentChanged handler
    // below rely on that number.
    paginaDoMapa(RzPageControl_Participantes, Label_MapaColeta, RzBitBtn_AbrirMapaColeta, "Label_MapaColeta", "RzBitBtn_AbrirMapaColeta");
    {
        auto *p = new QWidget(RzPageControl_Participantes);
        auto *h = new QHBoxLayout(p);
        h->addWidget(tela_do_sac::grade(p, "RzDBGrid_ColetaHst", ColetaHst, {{u8("Usuario"), u8("Usuário"), 100, {}}, {u8("Historico"), u8("Histórico"), 480, {}}}), 2);
        h->addWidget(tela_do_sac::emGrupo(p, "Observações", tela_do_sac::grade(p, "RzDBGrid_ColetaObs", ColetaObs, {{u8("Observacao"), u8("Observação"), 360, {}}})), 1);
        RzPageControl_Participantes->addTab(p, u8("Histórioco da Coleta"));
    }
    tela_do_sac::paginasRolaveis(RzPageControl_Participantes);
    RzPageControl_CTeOuColeta->addTab(abaColeta, u8("Coleta"));

    // ---- wiring
    for (QRadioButton *r : {RzRadioButton_Razao, RzRadioButton_CTe, RzRadioButton_NFe, RzRadioButton_Controle, RzRadioButton_Cnpj,
                            RzRadioButton_Fatura})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            // toggled fires for the button being switched off and for the one being switched on.
            // Acting on the second alone runs modoMudou once per change, when the new mode can
            // already be read.
            if (ligado)
                modoMudou();
        });
    for (QRadioButton *r : {RzRadioButton_RazaoColeta, RzRadioButton_Coleta, RzRadioButton_ColetaCNPJ, RzRadioButton_NFeColeta})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado)
                modoColetaMudou();
        });
    connect(RzBitBtn_Enviar, &QPushButton::clicked, this, &TForm_SAC::Enviar);
    connect(RzBitBtn_EnviarColeta, &QPushButton::clicked, this, &TForm_SAC::EnviarColeta);
    connect(RzBitBtn_MapaRem, &QPushButton::clicked, this, &TForm_SAC::MapaRemetente);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TForm_SAC::MapaTomador);
    connect(RzBitBtn_Destinatario, &QPushButton::clicked, this, &TForm_SAC::MapaDestinatario);
    connect(RzBitBtn_Redespacho, &QPushButton::clicked, this, &TForm_SAC::MapaDestinatario);
    connect(RzBitBtn_MapaRemColeta, &QPushButton::clicked, this, &TForm_SAC::MapaRemetenteColeta);
    connect(RzBitBtn_GoogleColetaDes, &QPushButton::clicked, this, &TForm_SAC::MapaDestinatarioColeta);
    connect(RzBitBtn_CopiaDeFatura, &QPushButton::clicked, this, &TForm_SAC::CopiaDaFatura);
    // The two buttons share one method; the flag picks the delivery lists of the CT-e or those of
    // the pickup.
    connect(RzBitBtn_CopiaDaRE, &QPushButton::clicked, this, [this] { CopiaDaRE(false); });
    connect(RzBitBtn_ImpRECol, &QPushButton::clicked, this, [this] { CopiaDaRE(true); });
    connect(RzBitBtn_CopiaDaNFe, &QPushButton::clicked, this, &TForm_SAC::CopiaDaNFe);
    connect(RzBitBtn_CopiaDaCCe, &QPushButton::clicked, this, &TForm_SAC::CopiaDaCCe);
    connect(BitBtn_ImpAvaria, &QPushButton::clicked, this, &TForm_SAC::ImprimeAvaria);
    connect(RzBitBtn_OutrasFuncoesCTe, &QPushButton::clicked, this, &TForm_SAC::OutrasFuncoes);
    connect(BitBtn_Pagar, &QPushButton::clicked, this, &TForm_SAC::Pagar);
    connect(dxBarButton_Carta, &QToolButton::clicked, this, &TForm_SAC::EmitirCarta);
    connect(dxBarButton_Hst, &QToolButton::clicked, this, &TForm_SAC::IncluirHistorico);
    connect(dxBarButton_Espelho, &QToolButton::clicked, this, &TForm_SAC::Espelho);
    connect(Button_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // Evaluated at each click, so the previous and next buttons move through the list of the tab
    // that is in front at that moment.
    const auto navegado = [this] { return RzPageControl_CTeOuColeta->currentIndex() == 0 ? ClientDataSet_SAC : ClientDataSet_SACColeta; };
    connect(Button_Anterior, &QToolButton::clicked, this, [navegado] {
        if (ClientDataSet *d = navegado(); !tela_do_sac::vazio(d))
            d->prior();
    });
    connect(Button_Proximo, &QToolButton::clicked, this, [navegado] {
        if (ClientDataSet *d = navegado(); !tela_do_sac::vazio(d))
            d->next();
    });
    // The correction letter and the history line work on the CT-e row, so their buttons are off
    // while the pickups are shown. aposRolar applies the same rule, and the two have to agree.
    connect(RzPageControl_CTeOuColeta, &QTabWidget::currentChanged, this, [this](int i) {
        dxBarButton_Carta->setEnabled(i == 0);
        dxBarButton_Hst->setEnabled(i == 0);
    });
    // Going to the map page by hand shows the sender's address at once. mostraMapa changes pages
    // with the signals blocked, so that a map asked for the destination isn't replaced by the
    // sender's.
    connect(RzPageControl_Participantes, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2)
            MapaRemetenteColeta();
    });

    // ---- creation
    RzLabel_LocalFisico->clear();
    RzLabel_SituacaoDaColeta->clear();
    // The periods count from the server's date, so a wrong clock on the workstation doesn't shift
    // them. If the server can't be asked, the screen still opens with the local date.
    try {
        m_hoje = registers::DataDoServidor(m_licenca);
    } catch (const std::exception &) {
        m_hoje = QDate::currentDate();
    }
    // Covers an answer that came without an error but holds no valid date, which would leave the
    // period boxes without a usable start.
    if (!m_hoje.isValid())
        m_hoje = QDate::currentDate();
    // Both searches begin with the last ten days: with m_hoje on the 20th the period runs from the
    // 10th to the 20th.
    for (ui::DateEdit *d : {RzDateTimeEdit_Inicio, RzDateTimeEdit_InicioColeta})
        d->setDate(m_hoje.addDays(-10));
    for (ui::DateEdit *d : {RzDateTimeEdit_Fim, RzDateTimeEdit_FimColeta, DateTimePicker_DataPagto})
        d->setDate(m_hoje);
    // The button appears for one configured trade name only; after trimming, the name has to match
    // exactly, capitals included.
    dxBarButton_Espelho->setVisible(shell::Config().NomeFantasia.trimmed() == QLatin1String("LONVERDE"));
    // The default options were checked before their signals were connected, so the mode rules are
    // applied by hand here, once for each tab.
    modoMudou();
    modoColetaMudou();
    // With no dataset open yet, the two calls give the empty state: blank labels and memos, and
    // the row-dependent buttons disabled.
    aposRolar();
    aposRolarColeta();
    // On a screen 1024 pixels wide or narrower the window starts maximised, to give the grids and
    // the tabs their room.
    if (const QScreen *tela = screen(); tela && tela->geometry().width() <= 1024)
        setWindowState(windowState() | Qt::WindowMaximized);

    // the CT-e screens read this screen's row while it exists
    cte::setLinhaDoAtendimento(this);
}

// Unregisters only when this object is still the registered one. If a second screen of this kind
// was opened later, the entry points to that one, and closing the first must not take it away.
TForm_SAC::~TForm_SAC()
{
    if (cte::linhaDoAtendimento() == this)
        cte::setLinhaDoAtendimento(nullptr);
}

// Reads the mode from the buttons, so there is no separate variable to keep in step. Razao is the
// answer when none of the others is checked.
ModoDoSAC TForm_SAC::modoCTe() const
{
    if (RzRadioButton_CTe->isChecked()) return ModoDoSAC::CTe;
    if (RzRadioButton_NFe->isChecked()) return ModoDoSAC::NFe;
    if (RzRadioButton_Controle->isChecked()) return ModoDoSAC::Controle;
    if (RzRadioButton_Cnpj->isChecked()) return ModoDoSAC::Cnpj;
    if (RzRadioButton_Fatura->isChecked()) return ModoDoSAC::Fatura;
    return ModoDoSAC::Razao;
}

ModoDoSAC TForm_SAC::modoColeta() const
{
    if (RzRadioButton_Coleta->isChecked()) return ModoDoSAC::Coleta;
    if (RzRadioButton_ColetaCNPJ->isChecked()) return ModoDoSAC::Cnpj;
    if (RzRadioButton_NFeColeta->isChecked()) return ModoDoSAC::NFe;
    return ModoDoSAC::Razao;
}

// Changing the mode throws away what was typed, since a number for one search means nothing to the
// next. The CNPJ handling and the mask go before the text is cleared, and come back only for the
// Cnpj mode.
void TForm_SAC::modoMudou()
{
    const ModoDoSAC m = modoCTe();
    RzMaskEdit_Dados->setCnpjCpf(false);
    RzMaskEdit_Dados->setEditMask({});
    RzMaskEdit_Dados->clear();
    if (m == ModoDoSAC::Cnpj) {
        RzMaskEdit_Dados->setEditMask(QLatin1String(tela_do_sac::kMascaraCnpj));
        RzMaskEdit_Dados->setCnpjCpf(true);
    }
    // Greys out the dates for the modes that don't use them. Enviar still passes both dates in
    // every mode.
    m_periodoCTe->setEnabled(modoComPeriodo(m));
    RzMaskEdit_Dados->setFocus();
}

void TForm_SAC::modoColetaMudou()
{
    const ModoDoSAC m = modoColeta();
    RzMaskEdit_DadosColeta->setCnpjCpf(false);
    RzMaskEdit_DadosColeta->setEditMask({});
    RzMaskEdit_DadosColeta->clear();
    if (m == ModoDoSAC::Cnpj) {
        RzMaskEdit_DadosColeta->setEditMask(QLatin1String(tela_do_sac::kMascaraCnpj));
        RzMaskEdit_DadosColeta->setCnpjCpf(true);
    }
    // On this tab the period belongs to the company name search alone, whereas the CT-e tab asks
    // modoComPeriodo.
    m_periodoColeta->setEnabled(m == ModoDoSAC::Razao);
    RzMaskEdit_DadosColeta->setFocus();
}

// The one path to the server for both tabs. Returns true when rows were found; with none it tells
// the user, puts the focus back in the text box and returns false. Server errors pass on to the
// caller.
bool TForm_SAC::pesquisa(bool coleta, ModoDoSAC modo, const QString &texto, QDate inicio, QDate fim)
{
    ClientDataSet *ds = coleta ? ClientDataSet_SACColeta : ClientDataSet_SAC;
    shell::MostraProcessa(coleta ? u8("Aguarde! Pesquisando Coletas") : u8("Aguarde! Pesquisando CT-e"));
    try {
        // Closed first, so rows of the last search can't be mistaken for the new result. If the
        // call then fails, the list stays closed.
        ds->close();
        // The tab, the mode, the text and the period travel in this call and not in the open, so
        // it has to come before open() on the same broker.
        m_licenca->appServer().call(QLatin1String(sac::MetodoPesquisa),
                                    {QString::fromLatin1(coleta ? sac::AbaColeta : sac::AbaCTe), QString::fromLatin1(nomeDoModo(modo)),
                                     texto, inicio, fim});
        // Opening runs afterOpen, so by the time this returns the formats are set and, on the CT-e
        // tab, the row's panels are filled.
        ds->open();
    } catch (...) {
        // The waiting notice has to go on the error path too, or it would stay on the screen; the
        // exception is then thrown on unchanged.
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    if (ds->isEmpty()) {
        ui::showMessage(u8("Nenhum Registro foi encontrado para os dados informado!"));
        (coleta ? RzMaskEdit_DadosColeta : RzMaskEdit_Dados)->setFocus();
        return false;
    }
    return true;
}

// The CT-e search from the button: wipe the old highlights, check the text, ask the server,
// highlight the match. The wiping comes first, so a refused or empty search doesn't leave the
// marks of the one before.
void TForm_SAC::Enviar()
{
    RzLabel_LocalFisico->clear();
    tela_do_sac::limpaDestaques(RzDBGrid_CTe);
    for (QWidget *w : {static_cast<QWidget *>(DBEdit_CnpjRem), static_cast<QWidget *>(DBEdit_CnpjDes),
                       static_cast<QWidget *>(DBEdit_CnpjTom), static_cast<QWidget *>(DBEdit_CnpjRed)})
        tela_do_sac::pintaCaixa(w, false);
    const ModoDoSAC modo = modoCTe();
    RzMaskEdit_Dados->finishTyping();
    // Gives three outcomes: refuse with a message, ask the user whether to go on, or accept.
    // v.texto is the text to search with from here on, in place of what stands in the box.
    const ValidacaoDoSAC v = validaPesquisaDoSAC(modo, RzMaskEdit_Dados->text());
    if (v.resultado == ValidacaoDoSAC::Resultado::Recusar) {
        ui::showMessage(v.mensagem);
        RzMaskEdit_Dados->setFocus();
        return;
    }
    if (v.resultado == ValidacaoDoSAC::Resultado::Perguntar && !ui::askYesNo(v.mensagem)) {
        RzMaskEdit_Dados->setFocus();
        return;
    }
    // In the number modes the box shows the text that is really searched. For a name or a CNPJ the
    // user's own entry stays in the box, although v.texto is still what gets sent.
    if (modo != ModoDoSAC::Razao && modo != ModoDoSAC::Cnpj)
        RzMaskEdit_Dados->setText(v.texto);
    // The highlight is applied after a search that found rows, so an empty result leaves the grid
    // unmarked.
    if (!pesquisa(false, modo, v.texto, RzDateTimeEdit_Inicio->date(), RzDateTimeEdit_Fim->date()))
        return;
    destaca(false, modo, v.texto);
}

// The same steps as Enviar for the pickups. There are no CNPJ boxes to reset, because this tab
// highlights grid columns only.
void TForm_SAC::EnviarColeta()
{
    tela_do_sac::limpaDestaques(RzDBGrid_SACColeta);
    const ModoDoSAC modo = modoColeta();
    RzMaskEdit_DadosColeta->finishTyping();
    const ValidacaoDoSAC v = validaPesquisaDoSAC(modo, RzMaskEdit_DadosColeta->text());
    if (v.resultado == ValidacaoDoSAC::Resultado::Recusar) {
        ui::showMessage(v.mensagem);
        RzMaskEdit_DadosColeta->setFocus();
        return;
    }
    if (v.resultado == ValidacaoDoSAC::Resultado::Perguntar && !ui::askYesNo(v.mensagem)) {
        RzMaskEdit_DadosColeta->setFocus();
        return;
    }
    if (modo != ModoDoSAC::Razao && modo != ModoDoSAC::Cnpj)
        RzMaskEdit_DadosColeta->setText(v.texto);
    if (!pesquisa(true, modo, v.texto, RzDateTimeEdit_InicioColeta->date(), RzDateTimeEdit_FimColeta->date()))
        return;
    destaca(true, modo, v.texto);
}

// Marks where the searched value appears: a grid column for most modes, the party boxes for a CNPJ
// on the CT-e tab. Modes without a matching column in the grid, such as Fatura, mark nothing.
void TForm_SAC::destaca(bool coleta, ModoDoSAC modo, const QString &texto)
{
    QTableView *g = coleta ? RzDBGrid_SACColeta : RzDBGrid_CTe;
    // Emptied for every mode, so after a name or number search aposRolar stops comparing the boxes
    // with an earlier CNPJ.
    m_cnpjDestacado.clear();
    switch (modo) {
    case ModoDoSAC::Razao:
        tela_do_sac::destacaColuna(g, u8("RazaoSocialRem"));
        tela_do_sac::destacaColuna(g, u8("RazaoSocialDes"));
        break;
    case ModoDoSAC::CTe: tela_do_sac::destacaColuna(g, u8("Conhecimento")); break;
    case ModoDoSAC::NFe:
        // The pickup grid has no note column, so there is nothing to mark on that tab.
        if (!coleta)
            tela_do_sac::destacaColuna(g, u8("NotaFiscal"));
        break;
    case ModoDoSAC::Controle: tela_do_sac::destacaColuna(g, u8("Controle")); break;
    case ModoDoSAC::Coleta: tela_do_sac::destacaColuna(g, u8("Coleta")); break;
    case ModoDoSAC::Cnpj:
        if (!coleta) {
            // Remembered in a member because the matching party can differ from row to row:
            // aposRolar compares it again on each move. The call below does it at once for the row
            // already shown.
            m_cnpjDestacado = texto.trimmed();
            aposRolar();
        }
        break;
    case ModoDoSAC::Fatura: break;
    }
}

// Runs after each open of the CT-e list. It goes through all rows once and then shows the first
// one.
void TForm_SAC::aposAbrir()
{
    // The loop below posts and moves the cursor, which sets off the dataset's events. While
    // m_abrindo is true both this method and aposRolar return at once, so the panels aren't
    // refilled for each row.
    if (m_abrindo)
        return;
    // a provisional number is no number to the desk: emptied in this copy only
    m_abrindo = true;
    ClientDataSet *d = ClientDataSet_SAC;
    // Keeps the grids and boxes from redrawing during the pass; enableControls has to follow once
    // the cursor is back on the first row.
    d->disableControls();
    d->first();
    while (!d->eof()) {
        // The length decides: a number of nine or more characters is blanked, one of up to eight
        // stays. "12345678" is kept, "123456789" becomes empty, and linhaAtual and Espelho then
        // see it empty as well.
        if (tela_do_sac::valorDe(d, "Conhecimento").size() > 8)
            tela_do_sac::gravaNaCopia(d, {{"Conhecimento", QString()}});
        d->next();
    }
    d->first();
    d->enableControls();
    m_abrindo = false;
    // The flag is down again, so this call does the work that was held back during the loop.
    aposRolar();
}

// Brings everything that isn't bound to a field in line with the current CT-e. It must also work
// with no row, as the constructor calls it before any search; valorDe and bruto then give blanks
// and the buttons go off.
void TForm_SAC::aposRolar()
{
    if (m_abrindo)
        return;
    ClientDataSet *d = ClientDataSet_SAC;
    RzMemo_XMLCTe->setPlainText(tela_do_sac::valorDe(d, "XML_CTe"));
    Memo_XMLCanelado->setPlainText(tela_do_sac::valorDe(d, "XML_CTeCancelada"));
    // Both tests are needed: a null field means no invoice, and so does a field that holds only
    // spaces.
    RzBitBtn_CopiaDeFatura->setEnabled(!tela_do_sac::bruto(d, "Fatura").isNull() && !tela_do_sac::valorDe(d, "Fatura").isEmpty());
    RzBitBtn_OutrasFuncoesCTe->setEnabled(!tela_do_sac::valorDe(d, "XML_CTe").isEmpty());
    // From here on the state of each button follows the nested list it works on. The lists already
    // show the details of the new row when this runs.
    BitBtn_ImpAvaria->setEnabled(!tela_do_sac::vazio(Avaria));
    RzBitBtn_CopiaDaRE->setEnabled(!tela_do_sac::vazio(RE));
    RzBitBtn_CopiaDaCCe->setEnabled(!tela_do_sac::vazio(CCe));
    RzBitBtn_CopiaDaNFe->setEnabled(!tela_do_sac::vazio(NFe));
    GroupBox_Cubagem->setVisible(!tela_do_sac::vazio(Cubagem));
    GroupBox_CubagemFrete->setVisible(!tela_do_sac::vazio(Cubagem));
    // Compares the stored CNPJ with each party of the row, and more than one box can match, for
    // example when the sender also pays the freight. The text must be equal in full, punctuation
    // included.
    if (!m_cnpjDestacado.isEmpty()) {
        const std::pair<ui::DBEdit *, const char *> caixas[] = {
            {DBEdit_CnpjRem, "CnpjRemetente"}, {DBEdit_CnpjDes, "CnpjDestinatario"},
            {DBEdit_CnpjTom, "CnpjResponsavelPeloFrete"}, {DBEdit_CnpjRed, "CnpjRedespacho"}};
        for (const auto &[caixaCnpj, campo] : caixas)
            if (tela_do_sac::valorDe(d, campo) == m_cnpjDestacado)
                tela_do_sac::pintaCaixa(caixaCnpj, true);
    }
    // Left without a value when there is no row, so mostraLocalFisico can tell "nothing selected"
    // from a CT-e whose fields are blank.
    std::optional<LocalFisico> l;
    if (!tela_do_sac::vazio(d)) {
        l = LocalFisico{};
        l->situacao = tela_do_sac::valorDe(d, "SituacaoDaImpressaoDoCtrc");
        l->conhecimento = tela_do_sac::valorDe(d, "Conhecimento");
        l->cadastro = tela_do_sac::bruto(d, "DataDeCadastro").toDateTime();
        l->entrega = tela_do_sac::bruto(d, "DataDeEntrega").toDateTime();
        l->siglaOri = tela_do_sac::valorDe(d, "SiglaOri");
        l->cidadeOri = tela_do_sac::valorDe(d, "CidadeFilialOrigem");
        l->ufOri = tela_do_sac::valorDe(d, "UfFilialOrigem");
        if (!tela_do_sac::vazio(Viagem)) {
            // The first trip speaks for the CT-e. This moves the list's cursor, so a scroll
            // handler on Viagem or RE that called back into this method would run in a loop.
            Viagem->first();
            // A trip row without a number doesn't count as a trip, so the flag tests the number
            // and not just the presence of a row. The delivery list below is treated alike.
            l->temViagem = !tela_do_sac::bruto(Viagem, "NumeroDaViagem").isNull();
            l->emissaoViagem = tela_do_sac::bruto(Viagem, "Emissao").toDateTime();
            l->situacaoViagem = tela_do_sac::valorDe(Viagem, "Situacao");
            l->chegada = tela_do_sac::bruto(Viagem, "DataHoraChegada").toDateTime();
            l->previsao = tela_do_sac::bruto(Viagem, "DataPrevisaoChegada").toDateTime();
        }
        if (!tela_do_sac::vazio(RE)) {
            RE->first();
            l->temRelacao = !tela_do_sac::bruto(RE, "RelacaoDeEntrega").isNull();
            l->emissaoRelacao = tela_do_sac::bruto(RE, "Emissao").toDateTime();
        }
    }
    RzLabel_LocalFisico->setText(mostraLocalFisico(l));
    // A row change can come while the pickup tab is in front, and the two buttons must not be
    // switched on then.
    const bool naAbaCTe = RzPageControl_CTeOuColeta->currentIndex() == 0;
    dxBarButton_Carta->setEnabled(naAbaCTe);
    dxBarButton_Hst->setEnabled(naAbaCTe);
    RzEdit_Tabela->setText(tela_do_sac::vazio(d) ? QString()
                                    : textoDaTabela(tela_do_sac::valorDe(d, "Tabela"), tela_do_sac::valorDe(d, "FilialCotacao"), tela_do_sac::valorDe(d, "ControleCotacao")));
    // Clearing matters as much as filling: without it, a CT-e with no history would keep showing
    // the text of the row before.
    if (!tela_do_sac::vazio(HistoricoNovo))
        Panel_Historico->setText(tela_do_sac::valorDe(HistoricoNovo, "Historico"));
    else
        Panel_Historico->clear();
}

// The pickup tab has less to refresh: the situation text and the copy button, which needs a
// delivery list in the current pickup.
void TForm_SAC::aposRolarColeta()
{
    RzLabel_SituacaoDaColeta->setText(tela_do_sac::valorDe(ClientDataSet_SACColeta, "SituacaoDaColeta"));
    RzBitBtn_ImpRECol->setEnabled(!tela_do_sac::vazio(ColetaRE));
}

bool TForm_SAC::temLinha() const { return !tela_do_sac::vazio(ClientDataSet_SAC); }

// What the CT-e screens read through the registered pointer: a copy of the current row's values,
// or nothing when no row is selected. The copy doesn't change when the user moves on afterwards.
std::optional<cte::DadosDoAtendimento> TForm_SAC::linhaAtual() const
{
    if (!temLinha())
        return std::nullopt;
    const ClientDataSet *d = ClientDataSet_SAC;
    cte::DadosDoAtendimento r;
    r.FilialLancamento = tela_do_sac::valorDe(d, "FilialLancamento");
    r.Controle = tela_do_sac::valorDe(d, "Controle");
    r.Conhecimento = tela_do_sac::valorDe(d, "Conhecimento");
    r.DataDeEmissao = tela_do_sac::bruto(d, "DataDeEmissao").toDateTime().date();
    r.DACTE = tela_do_sac::valorDe(d, "DACTE");
    r.VersaoManualCTe = tela_do_sac::valorDe(d, "VersaoManualCTe");
    r.CodigoDoErroCte = tela_do_sac::valorDe(d, "CodigoDoErroCte");
    r.SituacaoDaImpressaoDoCtrc = tela_do_sac::valorDe(d, "SituacaoDaImpressaoDoCtrc");
    // The XML is taken through bruto so that it isn't trimmed; the other texts here may lose
    // surrounding spaces, the document may not.
    r.XML_CTe = tela_do_sac::bruto(d, "XML_CTe").toString();
    r.XML_CTeCancelada = tela_do_sac::bruto(d, "XML_CTeCancelada").toString();
    r.CnpjResponsavelPeloFrete = tela_do_sac::valorDe(d, "CnpjResponsavelPeloFrete");
    // the payer's billing address once read for this payer, else the row's own
    const ClientDataSet *resp = ClientDataSet_DadosResponsavel;
    // The payer's dataset stays open after EmitirCarta, so it may belong to another row. If it was
    // read for payer A and the user moves to a CT-e of payer B, the CNPJs differ and the row's own
    // columns are used.
    if (!tela_do_sac::vazio(resp) && tela_do_sac::valorDe(resp, "Cnpj") == r.CnpjResponsavelPeloFrete) {
        r.RazaoSocialTom = tela_do_sac::valorDe(resp, "RazaoSocial");
        r.TipoDeEnderecoTom = tela_do_sac::valorDe(resp, "CobTipoDeEndereco");
        r.EnderecoTom = tela_do_sac::valorDe(resp, "CobEndereco");
        r.NumeroTom = tela_do_sac::valorDe(resp, "CobNumero");
        r.BairroTom = tela_do_sac::valorDe(resp, "CobBairro");
        r.CidadeTom = tela_do_sac::valorDe(resp, "CobCidade");
        r.UfTom = tela_do_sac::valorDe(resp, "CobUf");
        r.InscricaoTom = tela_do_sac::valorDe(resp, "Inscricao");
        r.NomeContatoTom = tela_do_sac::valorDe(resp, "Nome");
        // Contato holds the number itself, because EmitirCarta asks for the contact of the type
        // "TELEFONE DE COBRANCA"; the person's name is in Nome.
        r.TelefoneTom = tela_do_sac::valorDe(resp, "Contato");
    } else {
        r.RazaoSocialTom = tela_do_sac::valorDe(d, "RazaoSocialTom");
        r.TipoDeEnderecoTom = tela_do_sac::valorDe(d, "TipoDeEnderecoTom");
        r.EnderecoTom = tela_do_sac::valorDe(d, "EnderecoTom");
        r.NumeroTom = tela_do_sac::valorDe(d, "NumeroTom");
        r.BairroTom = tela_do_sac::valorDe(d, "BairroTom");
        r.CidadeTom = tela_do_sac::valorDe(d, "CidadeTom");
        r.UfTom = tela_do_sac::valorDe(d, "UfTom");
        r.InscricaoTom = tela_do_sac::valorDe(d, "InscricaoTom");
        r.NomeContatoTom = tela_do_sac::valorDe(d, "NomeContatoTom");
        r.TelefoneTom = tela_do_sac::valorDe(d, "TelefoneTom");
    }
    return r;
}

// ---- actions

void TForm_SAC::mostraMapa(bool coleta, const QString &cidade, const QString &uf, const QString &tipo, const QString &endereco,
                           const QString &numero, const QString &cep)
{
    // Shows an address for either tab: keeps the text, puts it on the tab's map page, brings that
    // page to the front and opens the browser.
    QTabWidget *abas = coleta ? RzPageControl_Participantes : RzPageControl_Geral;
    // Stored in a member so that the button on the map page can open the same address again later.
    m_enderecoMapa = pickups::textoDoEnderecoNoMapa(cidade, uf, tipo, endereco, numero, cep);
    QLabel *rotulo = coleta ? Label_MapaColeta : Label_Mapa;
    rotulo->setText(m_enderecoMapa);
    (coleta ? RzBitBtn_AbrirMapaColeta : RzBitBtn_AbrirMapa)->setEnabled(!m_enderecoMapa.isEmpty());
    {
        // Without the blocker, selecting the pickup's map page would run MapaRemetenteColeta from
        // currentChanged and replace the address just set. The page still changes, as only the tab
        // widget's own signals are held back.
        const QSignalBlocker bloqueio(abas);
        // These numbers are the positions of the "Google" pages, counted from 0: 11 among the CT-e
        // pages and 2 among the pickup pages.
        abas->setCurrentIndex(coleta ? 2 : 11);
    }
    // the address travels encoded: a "&" or "#" in a street stays part of the query
    if (!shell::abreEndereco(pickups::enderecoDoMapa(pickups::servidorDeMapas(), m_enderecoMapa)))
        ui::showMessage(u8("Não foi possível abrir o mapa no navegador do sistema."));
}

void TForm_SAC::MapaRemetente()
{
    const ClientDataSet *d = ClientDataSet_SAC;
    if (!tela_do_sac::vazio(d))
        mostraMapa(false, tela_do_sac::valorDe(d, "CidadeRem"), tela_do_sac::valorDe(d, "UfRem"), tela_do_sac::valorDe(d, "TipoDeEnderecoRem"), tela_do_sac::valorDe(d, "EnderecoRem"),
                   tela_do_sac::valorDe(d, "NumeroRem"), tela_do_sac::valorDe(d, "CepRem"));
}

void TForm_SAC::MapaTomador()
{
    const ClientDataSet *d = ClientDataSet_SAC;
    if (!tela_do_sac::vazio(d))
        mostraMapa(false, tela_do_sac::valorDe(d, "CidadeTom"), tela_do_sac::valorDe(d, "UfTom"), tela_do_sac::valorDe(d, "TipoDeEnderecoTom"), tela_do_sac::valorDe(d, "EnderecoTom"),
                   tela_do_sac::valorDe(d, "NumeroTom"), tela_do_sac::valorDe(d, "CepTom"));
}

void TForm_SAC::MapaDestinatario()
{
    const ClientDataSet *d = ClientDataSet_SAC;
    if (!tela_do_sac::vazio(d))
        mostraMapa(false, tela_do_sac::valorDe(d, "CidadeDes"), tela_do_sac::valorDe(d, "UfDes"), tela_do_sac::valorDe(d, "TipoDeEnderecoDes"), tela_do_sac::valorDe(d, "EnderecoDes"),
                   tela_do_sac::valorDe(d, "NumeroDes"), tela_do_sac::valorDe(d, "CepDes"));
}

// Reached in two ways: by the button in the sender's box and by opening the map page by hand. In
// the second case there may be no pickup selected, and then nothing happens.
void TForm_SAC::MapaRemetenteColeta()
{
    const ClientDataSet *d = ClientDataSet_SACColeta;
    if (!tela_do_sac::vazio(d))
        mostraMapa(true, tela_do_sac::valorDe(d, "CidadeRemetente"), tela_do_sac::valorDe(d, "UfRemetente"), tela_do_sac::valorDe(d, "TipoDeEnderecoRemetente"),
                   tela_do_sac::valorDe(d, "EnderecoRemetente"), tela_do_sac::valorDe(d, "NumeroRemetente"), tela_do_sac::valorDe(d, "CepRem"));
}

void TForm_SAC::MapaDestinatarioColeta()
{
    const ClientDataSet *d = ClientDataSet_SACColeta;
    if (!tela_do_sac::vazio(d))
        mostraMapa(true, tela_do_sac::valorDe(d, "CidadeDes"), tela_do_sac::valorDe(d, "UfDes"), tela_do_sac::valorDe(d, "TipoDeEnderecoDes"), tela_do_sac::valorDe(d, "EnderecoDes"),
                   tela_do_sac::valorDe(d, "NumeroDes"), tela_do_sac::valorDe(d, "CepDes"));
}

// An invoice is identified by company, series and number together, and imprimeFatura expects them
// in that order. A CT-e not yet invoiced has no number and is left alone.
void TForm_SAC::CopiaDaFatura()
{
    const ClientDataSet *d = ClientDataSet_SAC;
    if (tela_do_sac::vazio(d) || tela_do_sac::valorDe(d, "Fatura").isEmpty())
        return;
    imprimeFatura(tela_do_sac::valorDe(d, "Empresa"), tela_do_sac::valorDe(d, "SerieDaFatura"), tela_do_sac::valorDe(d, "Fatura"));
}

// Prints the delivery list selected in the grid. Two situations allow it, "DOCUMENTO IMPRESSO" and
// "BAIXADA"; a cancelled list has its own message, and anything else, a blank included, is
// reported as not printed yet.
void TForm_SAC::CopiaDaRE(bool daColeta)
{
    ClientDataSet *lista = daColeta ? ColetaRE : RE;
    if (tela_do_sac::vazio(lista))
        return;
    const QString situacao = tela_do_sac::valorDe(lista, "Situacao");
    if (situacao == QLatin1String("CANCELADA")) {
        ui::showMessage(u8("Esta RE esta cancelada e não pode ser impressa!"));
        return;
    }
    if (situacao != QLatin1String("DOCUMENTO IMPRESSO") && situacao != QLatin1String("BAIXADA")) {
        ui::showMessage(u8("Esta RE ainda não foi impressa pelo setor Operacional!"));
        return;
    }
    shell::MostraProcessa(u8("Aguarde a Impressão da RE na Tela..."));
    try {
        // The branch's form code is read once per screen and reused. The flag is set at the end of
        // the block, so if the connection or the query fails, the next click tries again.
        if (!m_layoutLido) {
            // The broker has to be resolved and handed to the dataset before open(), as the
            // dataset was created without one.
            m_operacional = shell::brokerDaTela(m_operacional, u8("Operacional"));
            ClientDataSet_Formulario->setRemoteServer(m_operacional);
            ClientDataSet_Formulario->setParam(u8("Filial"), shell::Config().Filial.trimmed());
            ClientDataSet_Formulario->open();
            const QString codigo = tela_do_sac::valorDe(ClientDataSet_Formulario, "CodigoDoFormulario");
            // A branch with no form registered prints with layout "0001", and that choice is kept
            // for the life of the screen too.
            m_layoutRE = codigo.isEmpty() ? u8("0001") : codigo;
            m_layoutLido = true;
        }
        const bool frete = (daColeta ? CheckBox_ComFreteColeta : CheckBox_ComFrete)->isChecked();
        imprimeRE(tela_do_sac::valorDe(lista, "Filial"), tela_do_sac::valorDe(lista, "Serie"), tela_do_sac::valorDe(lista, "RelacaoDeEntrega"), frete, m_layoutRE.trimmed());
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

// Puts the selected note's access key on the clipboard and opens the key screen with it filled in.
// The clipboard comes first, so the key can be pasted even when that screen doesn't open.
void TForm_SAC::CopiaDaNFe()
{
    if (tela_do_sac::vazio(NFe))
        return;
    const QString chave = tela_do_sac::valorDe(NFe, "DANFE");
    QApplication::clipboard()->setText(chave);
    // Has to be found out before openScreenBeside, because afterwards the screen exists in either
    // case.
    const bool aberta = [this] {
        for (QWidget *w : QApplication::allWidgets())
            if (w != this && ui::screenIsA(w, u8("TForm_ChaveDeAcessoNFeAVulsa")))
                return true;
        return false;
    }();
    QWidget *tela = ui::openScreenBeside(this, u8("TForm_ChaveDeAcessoNFeAVulsa"));
    // If the screen was open already, its contents are the user's and stay untouched; the key is
    // then just on the clipboard.
    if (!tela || aberta)
        return;
    if (auto *edit = tela->findChild<ui::MaskEdit *>(u8("RzEdit_Chave"))) {
        // The mask holds the 44 digits of the key in eleven groups of four and is set before the
        // value, so the key is shown in groups.
        edit->setEditMask(u8("9999.9999.9999.9999.9999.9999.9999.9999.9999.9999.9999;1;_"));
        edit->setValue(chave);
    }
}

// Needs the letter's lines as well as the CT-e row, since the key, the branch and the control
// number come from the row and not from the lines.
void TForm_SAC::CopiaDaCCe()
{
    if (tela_do_sac::vazio(CCe) || !temLinha())
        return;
    const ClientDataSet *d = ClientDataSet_SAC;
    imprimeCCe(tela_do_sac::valorDe(d, "DACTE"), tela_do_sac::valorDe(d, "FilialLancamento"), tela_do_sac::valorDe(d, "Controle"));
}

void TForm_SAC::ImprimeAvaria()
{
    if (!tela_do_sac::vazio(Avaria))
        imprimeAvaria(tela_do_sac::valorDe(Avaria, "Filial"), tela_do_sac::valorDe(Avaria, "Lancamento"));
}

// The other screen gets this object as its source of the current row. Any standard exception while
// opening it ends in one message, and this screen goes on working.
void TForm_SAC::OutrasFuncoes()
{
    if (!temLinha())
        return;
    try {
        cte::AbreOutrasFuncoesCTe(*this, m_operacional);
    } catch (const std::exception &) {
        ui::showMessage(u8("O sistema não conseguiu abrir este item...!\rPode ser que sua instalação do Carrovelox 3.0 precise de ajustes!"));
    }
}

// Pays the DAE of the current CT-e on the server and then marks it as paid on the screen. The
// local row changes only after the server has agreed.
void TForm_SAC::Pagar()
{
    if (tela_do_sac::vazio(DAE))
        return;
    if (tela_do_sac::valorDe(DAE, "Situacao") == QLatin1String("PAGO")) {
        ui::showMessage(u8("Este DAE já foi paga..."));
        return;
    }
    if (!ui::askYesNo(u8("Confirma o Pagamento desta DAE?")))
        return;
    // The picker gives a day without a time, so the payment is sent as midnight of that day.
    const QDateTime data(DateTimePicker_DataPagto->date(), QTime(0, 0));
    try {
        m_faturamento = shell::brokerDaTela(m_faturamento, u8("Faturamento"));
        // Passed by reference, so the server can return its reason. If the answer is no, that
        // reason is shown, or the general message when it is empty.
        QString recusa;
        const bool pago = m_faturamento->appServer()
                              .call(u8("PagarDAE"), {tela_do_sac::valorDe(DAE, "Filial"), tela_do_sac::valorDe(DAE, "Lancamento"), data, remote::Arg::ref(recusa)})
                              .toBool();
        if (!pago) {
            ui::showMessage(recusa.isEmpty() ? u8("houve um problema ao tentar pagar este DAE!") : recusa);
            return;
        }
        // Shows the payment without a new search, and makes the "PAGO" test above stop a second
        // click on the same DAE.
        tela_do_sac::gravaNaCopia(DAE, {{"Situacao", u8("PAGO")}, {"DataDepagto", data}});
    } catch (const std::exception &) {
        ui::showMessage(u8("houve um problema ao tentar pagar este DAE!"));
        return;
    }
    ui::showMessage(u8("Pagamento efetuado com sucesso!"));
}

// Reads the payer's billing address before opening the letter screen, because linhaAtual prefers
// it to the address in the row. If the payer isn't found, linhaAtual falls back on the row.
void TForm_SAC::EmitirCarta()
{
    if (!temLinha()) {
        ui::showMessage(u8("Não há registro marcado para inclusão de Carta de Correção..."));
        return;
    }
    // Closed before the parameters change, so that open() runs the query again for this payer
    // rather than keeping the one before.
    ClientDataSet_DadosResponsavel->close();
    ClientDataSet_DadosResponsavel->setParam(u8("Cnpj"), tela_do_sac::valorDe(ClientDataSet_SAC, "CnpjResponsavelPeloFrete"));
    ClientDataSet_DadosResponsavel->setParam(u8("TipoDeContato"), u8("TELEFONE DE COBRANCA"));
    ClientDataSet_DadosResponsavel->open();
    cte::AbreCartaCorrecao(*this, m_operacional);
}

// Adds a history line to the CT-e: ask for the text, send it, then show it in the local list. An
// empty text, from a cancelled dialog or a blank entry, ends it before the server is involved.
void TForm_SAC::IncluirHistorico()
{
    if (!temLinha()) {
        ui::showMessage(u8("Não há registro marcado para inclusão de Histórico..."));
        return;
    }
    const QString texto = pedeHistorico();
    if (texto.isEmpty())
        return;
    // the connection module connects the operational server when this session's module is another
    m_operacional = shell::brokerDaTela(m_operacional, u8("Operacional"));
    const QVariant r = m_operacional->appServer().call(
        QLatin1String(sac::MetodoHistoricoNovo),
        {tela_do_sac::valorDe(ClientDataSet_SAC, "FilialLancamento"), tela_do_sac::valorDe(ClientDataSet_SAC, "Controle"), texto, u8("SIM"),
         shell::Config().Login.trimmed()});
    // The line goes into the local list only after the server has answered true, so the grid never
    // shows a history that wasn't accepted.
    if (!r.toBool())
        return;
    // The last argument appends a new row instead of changing the selected one. Only the text is
    // filled in, which is why gravaNaCopia lifts the required flags.
    tela_do_sac::gravaNaCopia(HistoricoNovo, {{"Historico", texto}}, true);
    ui::showMessage(u8("Histórico Incluido com Sucesso..."));
}

// Copies the current CT-e into a plain structure and previews the page made from it. Missing texts
// print as blanks and missing amounts count as 0, so an incomplete row can still be shown.
void TForm_SAC::Espelho()
{
    if (!temLinha())
        return;
    const ClientDataSet *d = ClientDataSet_SAC;
    EspelhoDoCTe e;
    // The day the screen was opened serves as the print date in case the server can't be asked
    // again; a failure here is ignored on purpose, as the preview doesn't depend on it.
    e.impressao = m_hoje;
    try {
        e.impressao = registers::DataDoServidor(m_licenca);
    } catch (const std::exception &) {
    }
    const auto t = [d](const char *c) { return tela_do_sac::valorDe(d, c); };
    const auto n = [d](const char *c) { return tela_do_sac::bruto(d, c).toDouble(); };
    // Turns a null date into an invalid QDate instead of some default day.
    const auto dt = [d](const char *c) { return tela_do_sac::bruto(d, c).toDateTime().date(); };
    e.conhecimento = t("Conhecimento");
    e.filialLancamento = t("FilialLancamento");
    e.cifFob = t("CifFob");
    e.siglaDes = t("SiglaDes");
    e.usuario = t("Usuario");
    e.tabela = t("Tabela");
    e.vigencia = t("Vigencia");
    e.rota = t("Rota");
    e.natureza = t("Natureza");
    e.especie = t("Especie");
    e.emissao = dt("DataDeEmissao");
    e.previsao = dt("PrevisaoDeEntrega");
    e.vencimento = dt("Vencimento");
    e.liquidacao = dt("Liquidacao");
    const auto parte = [&](const char *suf, const char *cnpj) {
        // Joins column and suffix, so "Cidade" with "Des" reads CidadeDes. The joined bytes are a
        // temporary that lasts until t has returned, which is long enough.
        const auto c = [&](const char *campo) { return t((QLatin1String(campo) + QLatin1String(suf)).toLatin1().constData()); };
        // The values are matched to Parte by position, not by name, so the order here has to
        // follow the order of its members.
        return EspelhoDoCTe::Parte{c("RazaoSocial"), c("TipoDeEndereco"), c("Endereco"), c("Numero"), c("Cidade"),
                                   c("Uf"),          c("Cep"),            t(cnpj),       c("Inscricao")};
    };
    e.rem = parte("Rem", "CnpjRemetente");
    e.des = parte("Des", "CnpjDestinatario");
    e.tom = parte("Tom", "CnpjResponsavelPeloFrete");
    e.razaoRed = t("RazaoSocialRed");
    e.cnpjRedespacho = t("CnpjRedespacho");
    e.fatura = t("Fatura");
    e.serieDaFatura = t("SerieDaFatura");
    e.volumes = n("Volumes");
    e.peso = n("Peso");
    e.valorDaNota = n("ValorDaNota");
    e.pesoCubado = n("PesoCubado");
    e.duplicata = n("ValorDaDuplicata");
    e.fretePeso = n("FretePeso");
    e.fretePercentual = n("FretePercentual");
    e.freteValor = n("FreteValor");
    e.pesoExcedente = n("FretePesoExcedente");
    e.cat = n("FreteCat");
    e.despacho = n("FreteDespacho");
    e.gris = n("FreteGris");
    e.pedagio = n("FretePedagio");
    e.seguro = n("FreteSeguro");
    e.taxas = n("FreteTaxas");
    e.outros = n("FreteOutros");
    e.porNota = n("FretePorNotaFiscal");
    e.coleta = n("FreteColeta");
    e.entrega = n("FreteEntrega");
    e.icmsIss = n("FreteIcmsIss");
    e.total = n("FreteTotal");
    if (!tela_do_sac::vazio(NFe)) {
        // The loop runs through the same dataset the note grid shows; the bookmark brings the
        // cursor back, so the note the user had selected stays selected.
        const data::Bookmark b = NFe->getBookmark();
        for (NFe->first(); !NFe->eof(); NFe->next())
            e.notas.append({tela_do_sac::valorDe(NFe, "NotaFiscal"), tela_do_sac::bruto(NFe, "Volumes").toDouble(), tela_do_sac::bruto(NFe, "Peso").toDouble(),
                            tela_do_sac::bruto(NFe, "ValorDaNota").toDouble()});
        NFe->gotoBookmark(b);
    }
    if (!tela_do_sac::vazio(Observacao))
        for (Observacao->first(); !Observacao->eof(); Observacao->next())
            e.observacoes.append(tela_do_sac::valorDe(Observacao, "Observacao"));
    mostraEspelho(espelhoDoCTe(e));
}

void registraTelaDoSAC()
{
    // Screens are opened by class name, and this ties the name to a factory. No brokers are
    // passed, so the constructor and the single actions find their own through brokerDaTela.
    ui::registerScreen(u8("TForm_SAC"), [] { return new TForm_SAC; });
}

} // namespace cv::service
