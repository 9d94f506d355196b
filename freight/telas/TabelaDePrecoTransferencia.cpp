/*
 * Maintains the price table for transfers between branches or to partners, and offers a search for
 * regions. A price row is the master of its own bands and of client and region variants, and each
 * variant is in turn the master of its bands. The controls edit these data sets locally; Confirmar
 * posts them from the innermost level outwards and then sends everything through the master. The
 * data are loaded on the first show, after which signals from the master keep the destination
 * controls in step with the current row. ConsultaRegiao stands apart as a modal dialog that
 * returns the chosen client and region code.
 */
#include "freight/telas/TabelaDePrecoTransferencia.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::freight {

using data::ClientDataSet;
using data::DataSetState;

// Gives the base that fits a kind of calculation. "FIXO" forces "VALOR FIXO"; going from "FIXO"
// back to "%" finds "VALOR FIXO", which no longer fits, and returns "PESO". Any other base is
// kept, so "%" with "FRETE TOTAL" stays "FRETE TOTAL".
QString BaseParaTipo(const QString &tipo, const QString &baseAtual)
{
    if (tipo.trimmed() == QLatin1String("FIXO"))
        return QStringLiteral("VALOR FIXO");
    const QString base = baseAtual.trimmed();
    return base.isEmpty() || base == QLatin1String("VALOR FIXO") ? QStringLiteral("PESO") : base;
}

namespace {

// "VALOR FIXO" must stay in the list although its chooser is hidden for fixed values: it is what
// BaseParaTipo stores for them.
const QStringList kBases = {QStringLiteral("PESO"), QStringLiteral("FRETE TOTAL"), QStringLiteral("VALOR DA NOTA"),
                            QStringLiteral("EXCEDENTE"), QStringLiteral("VALOR FIXO")};
// "FIXO" is compared literally in BaseParaTipo and ligaTipoEBase, so changing it here means
// changing it there.
const QStringList kTipos = {QStringLiteral("%"), QStringLiteral("FIXO"), QStringLiteral("*")};

// A closed or empty data set reads as an empty string, so callers can ask at any time without
// checking the state first.
QString campoDaTransferencia(ClientDataSet *ds, const char *nome)
{
    return ds->active() && !ds->isEmpty() ? ds->fieldByName(QString::fromLatin1(nome))->asString().trimmed() : QString();
}

// A typed key must name a row already registered; otherwise `aviso` warns and the caller stops.
bool existeOuAvisa(remote::ConnectionBroker *c, const QString &sql, const QString &parametro, const QString &valor, const QString &aviso)
{
    // The parameter's name has to match the placeholder written in the SQL text; any row at all
    // counts as found.
    const auto p = c->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), sql, {data::Param{parametro, valor}}, -1});
    if (!p.packet.rows.isEmpty())
        return true;
    ui::messageBox(aviso, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    return false;
}

// Makes a data set whose rows live inside a field of its master. It gets no server or provider of
// its own, so its changes travel with the outermost master. The master must exist before this is
// called.
ClientDataSet *aninhadoNaTransferencia(QObject *dono, const char *nome, ClientDataSet *mestre, const char *campoAninhado)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QString::fromLatin1(nome));
    ds->setDataSetField(mestre, QString::fromLatin1(campoAninhado));
    // identities come from the database
    ds->afterOpen = [](ClientDataSet &d) {
        for (int i = 0; i < d.fieldCount(); ++i)
            if (d.field(i)->fieldName().startsWith(QLatin1String("ID_"), Qt::CaseInsensitive))
                d.field(i)->setRequired(false);
    };
    return ds;
}

// With leitura the shell's consultation grid is used; without it a plain table is built over its
// own model, as the bands need.
QTableView *gradeDaTransferencia(QWidget *pai, ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas, const QString &nome, bool leitura)
{
    if (leitura)
        return shell::CriaGradeConsulta(pai, ds, colunas, nome);
    auto *g = new QTableView(pai);
    g->setObjectName(nome);
    // The grid owns the model, so the model captured in the handler below lives as long as the
    // grid that sends the signal.
    auto *m = new data::DataSetModel(g);
    m->setColumns(colunas);
    m->setDataSet(ds);
    g->setModel(m);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    // Connected after setModel, which is what creates the selection model. Comparing the rows
    // first avoids moving the data set to the row it is already on, as happens when the selection
    // itself followed the data set.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g,
                     [m](const QModelIndex &i) { if (i.isValid() && m->currentRow() != i.row()) m->setCurrentRow(i.row()); });
    return g;
}

// The object name comes from the field, and the three value panels bind the same fields. A search
// by name for "DBComboBox_FaixaBase" must therefore start from the wanted panel, not from the
// form.
ui::DBComboBox *listaDaTransferencia(QWidget *pai, ClientDataSet *ds, const QString &campoDaTabela, const QStringList &itens)
{
    auto *c = new ui::DBComboBox(pai);
    c->setObjectName(QStringLiteral("DBComboBox_") + campoDaTabela);
    c->addItems(itens);
    c->setDataField(ds, campoDaTabela);
    return c;
}

ui::DBEdit *editDaTransferencia(QWidget *pai, ClientDataSet *ds, const QString &campoDaTabela)
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(QStringLiteral("DBEdit_") + campoDaTabela);
    e->setDataField(ds, campoDaTabela);
    e->setUpperCase(true);
    return e;
}

// Keeps the base of "Acima" and "Outros valores" in step with their kind of calculation: a fixed
// value has no base to choose, so its chooser hides; the row that becomes current shows its own.
void ligaTipoEBase(ClientDataSet *ds, QWidget *baseAcima, QWidget *baseOutros)
{
    // Captured by value because the connections below outlive this call. With no current row the
    // kind reads as empty, which is not "FIXO", so both choosers show.
    const auto mostra = [ds, baseAcima, baseOutros] {
        baseAcima->setVisible(campoDaTransferencia(ds, "TipoDeCalculoAcima") != QLatin1String("FIXO"));
        baseOutros->setVisible(campoDaTransferencia(ds, "TipoDeCalculoOutrosValores") != QLatin1String("FIXO"));
    };
    QObject::connect(ds, &ClientDataSet::scrolled, baseAcima, mostra);
    QObject::connect(ds, &ClientDataSet::dataSetChanged, baseAcima, mostra);
    // A change of field does two jobs: it refreshes what is visible and, while the row is being
    // edited, corrects the base that belongs to the changed kind.
    QObject::connect(ds, &ClientDataSet::recordChanged, baseAcima, [ds, mostra](data::Field *f) {
        mostra();
        // A signal without a field names no kind to react to, and outside editing the row must not
        // be written.
        if (!f || !ds->isEditing())
            return;
        const QString nome = f->fieldName();
        const char *base = nullptr;
        // The two base columns are spelled differently, "BaseDoCalculoAcima" and
        // "BaseDeCalculoOutrosValores"; the names must stay as the data set has them.
        if (nome.compare(QLatin1String("TipoDeCalculoAcima"), Qt::CaseInsensitive) == 0)
            base = "BaseDoCalculoAcima";
        else if (nome.compare(QLatin1String("TipoDeCalculoOutrosValores"), Qt::CaseInsensitive) == 0)
            base = "BaseDeCalculoOutrosValores";
        if (!base)
            return;
        data::Field *b = ds->fieldByName(QString::fromLatin1(base));
        const QString nova = BaseParaTipo(f->asString(), b->asString());
        // Written only when it differs. If the write signals a change in turn, the base field
        // matches neither kind above, so the handler ends there. Choosing "FIXO" over base "PESO"
        // stores "VALOR FIXO"; choosing "%" afterwards stores "PESO" again.
        if (b->asString().trimmed() != nova)
            b->setAsString(nova);
    });
}

} // namespace

// A null connection falls back to the shared one of the shell. The members are set before the body
// runs, which needs the operational connection for the master data set.
TForm_TabelaDePrecoTransferencia::TForm_TabelaDePrecoTransferencia(remote::ConnectionBroker *operacional, remote::ConnectionBroker *comercial,
                                                                   remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent),
      m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_OperacionalCadastro),
      m_comercial(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_TabelaDePrecoTransferencia"));
    setWindowTitle(QStringLiteral("Tabela de Preços de Transferências"));
    // The form deletes itself when closed, so it must be created with new and not used after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    consultaCliente = [](const QString &t, const QString &x, const QString &titulo) { return shell::ConsultaClienteBasica(t, x, titulo); };
    // Reads m_licenca when the search is called. The function can be replaced, as consultaCliente
    // can, without touching the code that uses it.
    consultaRegiao = [this](const QString &t, const QString &x, const QString &titulo) { return ConsultaRegiao(t, x, titulo, m_licenca); };

    ClientDataSet_FreteRed = new ClientDataSet(this);
    ClientDataSet_FreteRed->setObjectName(QStringLiteral("ClientDataSet_FreteRed"));
    ClientDataSet_FreteRed->setRemoteServer(m_operacional);
    ClientDataSet_FreteRed->setProviderName(QStringLiteral("DataSetProvider_FreteRed"));
    ClientDataSet_FreteRed->afterOpen = [](ClientDataSet &d) {
        // findField is used with a check, so a result without this column is accepted.
        if (data::Field *f = d.findField(QStringLiteral("ID_Tabela")))
            f->setRequired(false);
    };
    // Masters are created before the sets nested in them: the client and region sets must exist by
    // the time their band sets are attached.
    ClientDataSet_FreteRedFx = aninhadoNaTransferencia(this, "ClientDataSet_FreteRedFx", ClientDataSet_FreteRed, "SQLDataSet_FreteRedFx");
    ClientDataSet_FreteRedCli = aninhadoNaTransferencia(this, "ClientDataSet_FreteRedCli", ClientDataSet_FreteRed, "SQLDataSet_FreteRedCli");
    ClientDataSet_FreteRedReg = aninhadoNaTransferencia(this, "ClientDataSet_FreteRedReg", ClientDataSet_FreteRed, "SQLDataSet_FreteRedReg");
    ClientDataSet_FreteRedCliFx = aninhadoNaTransferencia(this, "ClientDataSet_FreteRedCliFx", ClientDataSet_FreteRedCli, "SQLDataSet_FreteRedCliFx");
    ClientDataSet_FreteRedRegFx = aninhadoNaTransferencia(this, "ClientDataSet_FreteRedRegFx", ClientDataSet_FreteRedReg, "SQLDataSet_FreteRedRegFx");
    // A new price row starts from the configured branch with "PESO" as band base. "FILIAL" makes
    // mostraDestino offer the list of branches rather than the partner's Cnpj.
    ClientDataSet_FreteRed->onNewRecord = [](ClientDataSet &d) {
        d.fieldByName(QStringLiteral("FilialOrigem"))->setValue(shell::Config().Filial);
        d.fieldByName(QStringLiteral("FaixaBase"))->setValue(QStringLiteral("PESO"));
        d.fieldByName(QStringLiteral("ParceiroFilial"))->setValue(QStringLiteral("FILIAL"));
    };
    // The variants carry a band base of their own, so they get the same default as the price row.
    for (ClientDataSet *ds : {ClientDataSet_FreteRedCli, ClientDataSet_FreteRedReg})
        ds->onNewRecord = [](ClientDataSet &d) { d.fieldByName(QStringLiteral("FaixaBase"))->setValue(QStringLiteral("PESO")); };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    // The function key in a label is plain text and creates no shortcut; the keys themselves are
    // handled in keyPressEvent, and the two must be changed together.
    auto add = [&](const char *nome, const QString &texto, std::function<void()> acao) {
        QAction *a = barra->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [acao = std::move(acao)] { acao(); });
    };
    add("ToolButton_Novo", QStringLiteral("&Novo F5 "), [this] { Novo(); });
    add("ToolButton_Confirmar", QStringLiteral("&Confirmar F6 "), [this] { Confirmar(); });
    add("ToolButton_Cancelar", QStringLiteral("&Cancelar F7 "), [this] { Cancelar(); });
    add("ToolButton_Deletar", QStringLiteral("&Deletar  F8 "), [this] { Deletar(); });
    add("ToolButton_Ajuda", QStringLiteral("Ajuda"), [] {});
    add("ToolButton_Fechar", QStringLiteral("&Fechar"), [this] { close(); });
    v->addWidget(barra);
    PageControl = new QTabWidget;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl);

    auto *consulta = new QWidget;
    auto *cv = new QVBoxLayout(consulta);
    // Titles are taken as UTF-8 because some carry accents, such as "Região"; the last member, the
    // number format, stays empty.
    auto c = [](const char *f, const char *t, int w) { return data::DataSetModel::Column{QString::fromLatin1(f), QString::fromUtf8(t), w, {}}; };
    cv->addWidget(gradeDaTransferencia(consulta, ClientDataSet_FreteRed,
                        {c("FilialOrigem", "Origem", 50), c("SiglaOrigem", ".", 60), c("FilialDestino", "Destino", 140),
                         c("SiglaDestino", ".", 60), c("CargaFracionadaOuCompleta", "Tipo de Carga", 100), c("FaixaBase", "Faixa-Base", 110),
                         data::DataSetModel::Column{QStringLiteral("ValorMinimo"), QStringLiteral("Valor mínimo"), 90, QStringLiteral(",#0.00")}},
                        QStringLiteral("DBGrid_Consulta"), true));
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    auto *manut = new QWidget;
    auto *mv = new QVBoxLayout(manut);
    auto *topo = new QFormLayout;
    m_topo = topo;
    auto *origem = editDaTransferencia(manut, ClientDataSet_FreteRed, QStringLiteral("FilialOrigem"));
    m_origem = origem;
    // Leaving this control brings eventFilter into play, which checks that the branch is
    // registered.
    origem->installEventFilter(this);
    topo->addRow(QStringLiteral("Origem"), origem);
    auto *tipoDestino = listaDaTransferencia(manut, ClientDataSet_FreteRed, QStringLiteral("ParceiroFilial"), {QStringLiteral("FILIAL"), QStringLiteral("PARCEIRO")});
    topo->addRow(QStringLiteral("Destino"), tipoDestino);
    // This list and the partner edit below are bound to the same field, FilialDestino: it holds a
    // branch code or a Cnpj depending on ParceiroFilial. mostraDestino shows one of them at a
    // time.
    m_destinoFilial = listaDaTransferencia(manut, ClientDataSet_FreteRed, QStringLiteral("FilialDestino"), {});
    topo->addRow(QStringLiteral("Filial"), m_destinoFilial);
    m_painelCnpj = new QWidget(manut);
    auto *hc = new QHBoxLayout(m_painelCnpj);
    hc->setContentsMargins(0, 0, 0, 0);
    m_destinoCnpj = editDaTransferencia(m_painelCnpj, ClientDataSet_FreteRed, QStringLiteral("FilialDestino"));
    // Replaces the name built from the field, which would not tell that this edit is for the
    // partner.
    m_destinoCnpj->setObjectName(QStringLiteral("DBEdit_Parceiro"));
    m_destinoCnpj->installEventFilter(this);
    auto *busca = new QPushButton(QStringLiteral("..."), m_painelCnpj);
    busca->setObjectName(QStringLiteral("BitBtn_Parceiro"));
    hc->addWidget(m_destinoCnpj, 1);
    hc->addWidget(busca);
    topo->addRow(QStringLiteral("Parceiro"), m_painelCnpj);
    connect(busca, &QPushButton::clicked, this, [this] {
        ClientDataSet *ds = ClientDataSet_FreteRed;
        // The row is put into editing before the search opens, because the result can be written
        // only to a row in editing.
        if (ds->state() == DataSetState::Browse && !ds->isEmpty())
            ds->edit();
        const QString achado = consultaCliente(QStringLiteral("CNPJ"), campoDaTransferencia(ds, "FilialDestino"), QStringLiteral("Selecione o parceiro"));
        // An empty answer means nothing was chosen and keeps the present destination. The state is
        // checked again because the edit above is skipped for an empty set. The first 20
        // characters are taken as the Cnpj.
        if (!achado.isEmpty() && ds->isEditing())
            ds->fieldByName(QStringLiteral("FilialDestino"))->setValue(achado.left(20));
    });
    topo->addRow(QStringLiteral("Tipo de Carga"),
                 listaDaTransferencia(manut, ClientDataSet_FreteRed, QStringLiteral("CargaFracionadaOuCompleta"), {QStringLiteral("FRACIONADA"), QStringLiteral("COMPLETA")}));
    mv->addLayout(topo);
    // A signal without a field is treated as a change that may touch the whole row, so the
    // destination controls are worked out again. A new origin reloads the list, as a branch can't
    // be its own destination.
    connect(ClientDataSet_FreteRed, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        if (!f || f->fieldName().compare(QLatin1String("ParceiroFilial"), Qt::CaseInsensitive) == 0)
            mostraDestino();
        if (f && f->fieldName().compare(QLatin1String("FilialOrigem"), Qt::CaseInsensitive) == 0)
            carregaDestinos();
    });
    // Another row may have the other kind of destination, so the visible control is chosen again
    // on each move.
    connect(ClientDataSet_FreteRed, &ClientDataSet::scrolled, this, [this] { mostraDestino(); });

    PageControl_Valores = new QTabWidget(manut);
    PageControl_Valores->setObjectName(QStringLiteral("PageControl_Valores"));
    auto *padrao = painelDeValores(ClientDataSet_FreteRed, ClientDataSet_FreteRedFx, "Padrao");
    auto *nota = new QLabel(QStringLiteral("Tabela de preços para transferências entre \nfiliais.\nSerá necessário informar a Faixa-Base e os \n"
                                           "valores das faixas. Também há possibilidade de \nserem informados valores específicos por cliente \n"
                                           "ou por região, sempre com a obrigatoriedade de \ninformar a Faixa-Base.\n"
                                           "obs.: Desde que seja informado um valor de \nFaixa, todos os campos devem ser preenchidos."));
    nota->setObjectName(QStringLiteral("Label_Nota"));
    // The cast relies on painelDeValores using a grid layout, and the note on column 3 being free:
    // the bands take column 0 and the fields columns 1 and 2.
    static_cast<QGridLayout *>(padrao->layout())->addWidget(nota, 0, 3, 6, 1);
    PageControl_Valores->addTab(padrao, QStringLiteral("Padrão"));

    // Builds the tab of a variant: its rows on top, the buttons to add, remove and look up, and
    // the value panel below. The panel is bound to the same data set as the grid, so it shows the
    // row selected there.
    auto variante = [&](ClientDataSet *ds, ClientDataSet *faixas, const char *nome, QList<data::DataSetModel::Column> cols,
                        std::function<void()> novo) {
        auto *w = new QWidget;
        auto *vv = new QVBoxLayout(w);
        vv->addWidget(gradeDaTransferencia(w, ds, cols, QStringLiteral("DBGrid_") + QString::fromLatin1(nome), true));
        auto *h = new QHBoxLayout;
        auto *incluir = new QPushButton(QStringLiteral("+"), w);
        incluir->setObjectName(QStringLiteral("BitBtn_Novo") + QString::fromLatin1(nome));
        auto *excluir = new QPushButton(QStringLiteral("-"), w);
        excluir->setObjectName(QStringLiteral("BitBtn_Exclui") + QString::fromLatin1(nome));
        auto *consultar = new QPushButton(QStringLiteral("..."), w);
        consultar->setObjectName(QStringLiteral("BitBtn_Consulta") + QString::fromLatin1(nome));
        connect(incluir, &QPushButton::clicked, this, [novo = std::move(novo)] { novo(); });
        connect(excluir, &QPushButton::clicked, this, [this, ds] { ExcluiLinha(ds); });
        // The data set decides the search: the client set asks for a client, the other one for a
        // region.
        connect(consultar, &QPushButton::clicked, this, [this, ds] { ds == ClientDataSet_FreteRedCli ? ConsultaCliente() : ConsultaRegiaoAtual(); });
        h->addWidget(incluir);
        h->addWidget(excluir);
        h->addWidget(consultar);
        h->addStretch();
        vv->addLayout(h);
        vv->addWidget(painelDeValores(ds, faixas, nome), 1);
        return w;
    };
    PageControl_Valores->addTab(variante(ClientDataSet_FreteRedReg, ClientDataSet_FreteRedRegFx, "Regiao",
                                         {c("RegiaoCliente", "Cliente", 140), c("Regiao", "Região", 70)}, [this] { NovaRegiao(); }),
                                QStringLiteral("Região"));
    PageControl_Valores->addTab(variante(ClientDataSet_FreteRedCli, ClientDataSet_FreteRedCliFx, "Cliente", {c("Cliente", "Cliente", 160)},
                                         [this] { NovoCliente(); }),
                                QStringLiteral("Cliente"));
    mv->addWidget(PageControl_Valores, 1);
    PageControl->addTab(manut, QStringLiteral("Manutenção"));
    resize(940, 640);
}

// Builds the value panel used three times, for the price row and for both variants. The bands come
// from faixas and the other fields from ds, so faixas must be the set nested in that same ds.
QWidget *TForm_TabelaDePrecoTransferencia::painelDeValores(ClientDataSet *ds, ClientDataSet *faixas, const char *nome)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("Panel_") + QString::fromLatin1(nome));
    auto *g = new QGridLayout(w);
    auto *bandas = gradeDaTransferencia(w, faixas,
                         {data::DataSetModel::Column{QStringLiteral("Faixa"), QStringLiteral("Faixa"), 80, {}},
                          data::DataSetModel::Column{QStringLiteral("Valor"), QStringLiteral("Valor"), 80, QStringLiteral(",#0.00")},
                          data::DataSetModel::Column{QStringLiteral("TipoDeCalculoValor"), QStringLiteral("Tipo"), 50, {}},
                          data::DataSetModel::Column{QStringLiteral("BaseDoCalculoValor"), QStringLiteral("Base"), 110, {}}},
                         QStringLiteral("DBGrid_Faixas") + QString::fromLatin1(nome), false);
    bandas->setMinimumWidth(340);
    g->addWidget(bandas, 0, 0, 6, 1);
    auto *botoes = new QHBoxLayout;
    auto *novaFaixa = new QPushButton(QStringLiteral("Nova faixa"), w);
    novaFaixa->setObjectName(QStringLiteral("BitBtn_NovaFaixa") + QString::fromLatin1(nome));
    auto *excluiFaixa = new QPushButton(QStringLiteral("Excluir faixa"), w);
    excluiFaixa->setObjectName(QStringLiteral("BitBtn_ExcluiFaixa") + QString::fromLatin1(nome));
    connect(novaFaixa, &QPushButton::clicked, this, [ds, faixas] {
        // A band needs a row to belong to. checkBrowseMode settles the pending edit of that row
        // before a band is added under it.
        if (ds->active() && !ds->isEmpty()) {
            ds->checkBrowseMode();
            faixas->append();
        }
    });
    connect(excluiFaixa, &QPushButton::clicked, this, [this, faixas] { ExcluiLinha(faixas); });
    botoes->addWidget(novaFaixa);
    botoes->addWidget(excluiFaixa);
    g->addLayout(botoes, 6, 0);
    auto *f = new QFormLayout;
    // Puts value, kind and base on one line and returns the base chooser, which ligaTipoEBase
    // needs in order to hide it.
    auto grupo = [&](const char *titulo, const QString &valor, const QString &tipo, const QString &base, const QStringList &bases) {
        auto *h = new QHBoxLayout;
        h->addWidget(editDaTransferencia(w, ds, valor));
        h->addWidget(listaDaTransferencia(w, ds, tipo, kTipos));
        auto *escolhaDaBase = listaDaTransferencia(w, ds, base, bases);
        h->addWidget(escolhaDaBase);
        h->addStretch();
        f->addRow(QString::fromUtf8(titulo), h);
        return escolhaDaBase;
    };
    QWidget *baseAcima = grupo("Acima", QStringLiteral("Acima"), QStringLiteral("TipoDeCalculoAcima"), QStringLiteral("BaseDoCalculoAcima"), kBases);
    // the column keeps ten characters: the list shows what is stored
    QStringList basesCurtas;
    // "FRETE TOTAL" becomes "FRETE TOTA" and "VALOR DA NOTA" becomes "VALOR DA N". "VALOR FIXO"
    // has exactly ten characters and survives whole, so BaseParaTipo recognises it in this column
    // too.
    for (const auto &b : kBases)
        basesCurtas << b.left(10);
    QWidget *baseOutros = grupo("Outros valores", QStringLiteral("OutrosValores"), QStringLiteral("TipoDeCalculoOutrosValores"),
                                QStringLiteral("BaseDeCalculoOutrosValores"), basesCurtas);
    // Must follow both groups, since it takes the choosers they returned.
    ligaTipoEBase(ds, baseAcima, baseOutros);
    f->addRow(QStringLiteral("Valor mínimo a ser cobrado:"), editDaTransferencia(w, ds, QStringLiteral("ValorMinimo")));
    f->addRow(QStringLiteral("Pagar maior valor"), listaDaTransferencia(w, ds, QStringLiteral("PagaMaiorValor"), {QStringLiteral("SIM"), QStringLiteral("NAO")}));
    f->addRow(QStringLiteral("Faixa-Base"),
              listaDaTransferencia(w, ds, QStringLiteral("FaixaBase"), {QStringLiteral("PESO"), QStringLiteral("FRETE TOTAL"), QStringLiteral("VALOR DA NOTA")}));
    g->addLayout(f, 0, 1, 6, 2);
    return w;
}

// Loads the data on the first show only; later shows keep the rows and any edits under way.
void TForm_TabelaDePrecoTransferencia::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_aberta)
        return;
    // Set before Abre, so another show event arriving during the load does not start a second one.
    m_aberta = true;
    Abre();
}

// Loads the price rows for the configured branch, then brings the nested sets, the destination
// list and the tabs into line with them.
void TForm_TabelaDePrecoTransferencia::Abre()
{
    ClientDataSet *ds = ClientDataSet_FreteRed;
    // Closed first so that the opening below runs with the parameters set here.
    ds->close();
    ds->setParam(QStringLiteral("Origem"), shell::Config().Filial);
    ds->setParam(QStringLiteral("Destino"), QStringLiteral("%"));
    shell::AbreComEspera(*ds, QStringLiteral("Selecionando registros..."));
    // The client and region sets come before their bands, as a nested set needs an open master. If
    // the main set did not open, none of them is tried.
    for (ClientDataSet *d : {ClientDataSet_FreteRedFx, ClientDataSet_FreteRedCli, ClientDataSet_FreteRedReg, ClientDataSet_FreteRedCliFx,
                             ClientDataSet_FreteRedRegFx})
        if (ds->active() && !d->active())
            d->open();
    // Comes after the opening because it reads the origin of the current row.
    carregaDestinos();
    PageControl->setCurrentIndex(0);
    PageControl_Valores->setCurrentIndex(0);
    mostraDestino();
}

// Every branch but the row's origin can be a destination.
void TForm_TabelaDePrecoTransferencia::carregaDestinos()
{
    // Without a current row the configured branch stands in as the origin, the same value a new
    // row would receive.
    QString origem = campoDaTransferencia(ClientDataSet_FreteRed, "FilialOrigem");
    if (origem.isEmpty())
        origem = shell::Config().Filial;
    // Emptied before the query, so a failed read leaves an empty list rather than destinations
    // that belong to another origin.
    m_destinoFilial->clear();
    try {
        const auto p = m_comercial->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"),
                                                           QStringLiteral("Select Filial from Filial where Filial <> :Filial"),
                                                           {data::Param{QStringLiteral("Filial"), origem}}, -1});
        for (const auto &r : p.packet.rows)
            m_destinoFilial->addItem(r.value(0).toString().trimmed());
    } catch (const data::RemoteError &) {
    }
    // The items have just been rebuilt under a bound control, so it is refreshed last, after a
    // failed read as well.
    m_destinoFilial->refresh();
}

// Only the exact text "PARCEIRO" brings up the Cnpj panel; an empty value, or no row at all, shows
// the list of branches. Hiding the form row takes its label away too.
void TForm_TabelaDePrecoTransferencia::mostraDestino()
{
    const bool parceiro = campoDaTransferencia(ClientDataSet_FreteRed, "ParceiroFilial") == QLatin1String("PARCEIRO");
    m_topo->setRowVisible(m_painelCnpj, parceiro);
    m_topo->setRowVisible(m_destinoFilial, !parceiro);
}

// Appends a row, whose defaults come from onNewRecord, and moves to the maintenance tab with the
// standard values in front. Nothing is sent until Confirmar.
void TForm_TabelaDePrecoTransferencia::Novo()
{
    if (!ClientDataSet_FreteRed->active())
        return;
    ClientDataSet_FreteRed->append();
    PageControl->setCurrentIndex(1);
    PageControl_Valores->setCurrentIndex(0);
}

// Returns true only when the server reports no errors. A closed data set or an exception gives
// false, the latter after its message is shown.
bool TForm_TabelaDePrecoTransferencia::Confirmar()
{
    // F6 can arrive while the user is still typing in a control, so the text is handed to the
    // fields before anything is posted.
    ui::commitDataControls(this);
    ClientDataSet *ds = ClientDataSet_FreteRed;
    if (!ds->active())
        return false;
    try {
        // Pending rows are settled from the inside out: bands of the variants, then the standard
        // bands and the variants, and the price row last. Each master is thus closed with its
        // nested rows already in place.
        for (ClientDataSet *d : {ClientDataSet_FreteRedCliFx, ClientDataSet_FreteRedRegFx, ClientDataSet_FreteRedFx, ClientDataSet_FreteRedCli,
                                 ClientDataSet_FreteRedReg})
            if (d->active())
                d->checkBrowseMode();
        ds->checkBrowseMode();
        // every error reported, none stops the others
        return ds->applyUpdates(-1) == 0;
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    return false;
}

// Undoes in two steps: open edits are cancelled from the innermost set outwards, then
// cancelUpdates drops what was already posted locally but not sent.
void TForm_TabelaDePrecoTransferencia::Cancelar()
{
    for (ClientDataSet *d : {ClientDataSet_FreteRedCliFx, ClientDataSet_FreteRedRegFx, ClientDataSet_FreteRedFx, ClientDataSet_FreteRedCli,
                             ClientDataSet_FreteRedReg, ClientDataSet_FreteRed})
        if (d->active() && d->isEditing())
            d->cancel();
    if (ClientDataSet_FreteRed->active())
        ClientDataSet_FreteRed->cancelUpdates();
    // The row may have gone back to the other kind of destination, so the visible control is
    // chosen again.
    mostraDestino();
}

void TForm_TabelaDePrecoTransferencia::Deletar()
{
    ClientDataSet *ds = ClientDataSet_FreteRed;
    // The question comes last in the condition, so the user is not asked when there is no row to
    // delete.
    if (!ds->active() || ds->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja excluir esse registro?")))
        return;
    // The deletion is sent straight away, unlike that of ExcluiLinha, which waits for Confirmar.
    ds->remove();
    try {
        ds->applyUpdates(-1);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Adds a client variant to the current price row and asks at once which client it is for. A search
// given up leaves the added row there without a client.
void TForm_TabelaDePrecoTransferencia::NovoCliente()
{
    ClientDataSet *ds = ClientDataSet_FreteRed;
    if (!ds->active() || ds->isEmpty())
        return;
    // The price row's pending edit is settled before a row is nested in it.
    ds->checkBrowseMode();
    ClientDataSet_FreteRedCli->append();
    ConsultaCliente();
}

// The counterpart of NovoCliente for regions, with the same need for a price row that exists and
// is settled.
void TForm_TabelaDePrecoTransferencia::NovaRegiao()
{
    ClientDataSet *ds = ClientDataSet_FreteRed;
    if (!ds->active() || ds->isEmpty())
        return;
    ds->checkBrowseMode();
    ClientDataSet_FreteRedReg->append();
    ConsultaRegiaoAtual();
}

// Changes the client of the current variant, whether it was just added by NovoCliente or already
// existed.
void TForm_TabelaDePrecoTransferencia::ConsultaCliente()
{
    ClientDataSet *ds = ClientDataSet_FreteRedCli;
    if (!ds->active() || ds->isEmpty())
        return;
    const QString cliente = consultaCliente(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes"));
    if (cliente.isEmpty())
        return;
    // A row just appended is already being edited; an existing one has to be put into editing
    // first.
    if (!ds->isEditing())
        ds->edit();
    ds->fieldByName(QStringLiteral("Cliente"))->setValue(cliente.left(20));
}

// Fills two fields from one search, because a region is identified here by its client together
// with its code.
void TForm_TabelaDePrecoTransferencia::ConsultaRegiaoAtual()
{
    ClientDataSet *ds = ClientDataSet_FreteRedReg;
    if (!ds->active() || ds->isEmpty())
        return;
    const auto [cliente, regiao] = consultaRegiao(QStringLiteral("NOME DA REGIÃO"), QString(), QStringLiteral("Consulta Regiões"));
    // An empty code is how ConsultaRegiao reports that nothing was chosen, so the row stays
    // untouched.
    if (regiao.isEmpty())
        return;
    if (!ds->isEditing())
        ds->edit();
    ds->fieldByName(QStringLiteral("RegiaoCliente"))->setValue(cliente);
    ds->fieldByName(QStringLiteral("Regiao"))->setValue(regiao);
}

// Serves the variant tabs and the bands of all three panels; the set passed in says which kind of
// row goes.
void TForm_TabelaDePrecoTransferencia::ExcluiLinha(ClientDataSet *ds)
{
    if (!ds->active() || ds->isEmpty())
        return;
    if (ds->isEditing())
        ds->cancel();
    // Checked again because cancelling drops a row that was still being inserted, which may have
    // been the only one.
    if (ds->isEmpty())
        return;
    ds->remove();
    // the deletion goes with the next "Confirmar"
    if (ClientDataSet_FreteRed->state() == DataSetState::Browse && !ClientDataSet_FreteRed->isEmpty())
        ClientDataSet_FreteRed->edit();
}

// Checks the field and not the text on screen, so the control must be committed before the call,
// as eventFilter does.
bool TForm_TabelaDePrecoTransferencia::VerificaOrigem()
{
    return existeOuAvisa(m_comercial, QStringLiteral("select Filial from Filial where Filial=:Filial "), QStringLiteral("Filial"),
                         campoDaTransferencia(ClientDataSet_FreteRed, "FilialOrigem"),
                         QStringLiteral("Filial não encontrada! É necessário informar uma filial já cadastrada!"));
}

// Reads FilialDestino as a Cnpj, which holds only while the destination is a partner; the caller
// has to make sure of that.
bool TForm_TabelaDePrecoTransferencia::VerificaParceiro()
{
    return existeOuAvisa(m_comercial, QStringLiteral("select Cnpj from Cliente where Cnpj=:Chave "), QStringLiteral("Chave"),
                         campoDaTransferencia(ClientDataSet_FreteRed, "FilialDestino"), QStringLiteral("Parceria não encontrada! Informe outro Cnpj!"));
}

// Leaving the origin or the partner checks that it is registered; an unknown origin keeps the focus.
bool TForm_TabelaDePrecoTransferencia::eventFilter(QObject *watched, QEvent *event)
{
    // Without a current row there is nothing to check, so leaving an empty form raises no warning.
    if (event->type() == QEvent::FocusOut && (watched == m_origem || watched == m_destinoCnpj) && ClientDataSet_FreteRed->active() &&
        !ClientDataSet_FreteRed->isEmpty()) {
        auto *e = static_cast<ui::DBEdit *>(watched);
        e->commit();   // the check reads the field
        if (watched == m_origem) {
            // The focus is still on its way to another control during this event, so taking it
            // back is queued until the event is over. Passing the edit as context drops the call
            // if it is destroyed first.
            if (!VerificaOrigem())
                QTimer::singleShot(0, e, [e] { e->setFocus(); });
        } else if (m_painelCnpj->isVisibleTo(this)) {
            // Done only when the partner panel is the one in use: otherwise the same field holds a
            // branch code, which would not be found as a Cnpj. An unknown partner gives a warning
            // but doesn't hold the focus.
            VerificaParceiro();
        }
    }
    // The event is passed on, so the control still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

void TForm_TabelaDePrecoTransferencia::keyPressEvent(QKeyEvent *event)
{
    // The same actions as the toolbar. A key arrives here only if the focused control did not take
    // it, and each one handled returns without reaching the base class.
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F5: Novo(); return;
    case Qt::Key_F6: Confirmar(); return;
    case Qt::Key_F7: Cancelar(); return;
    case Qt::Key_F8: Deletar(); return;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

// --- region look-up --------------------------------------------------------------------------

std::pair<QString, QString> ConsultaRegiao(const QString &tipoDePesquisa, const QString &texto, const QString &titulo,
                                           remote::ConnectionBroker *licenca)
{
    // Callers may pass no connection and get the shared licence one.
    remote::ConnectionBroker *c = licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca;
    QDialog d;
    d.setObjectName(QStringLiteral("Form_RegioesConsulta"));
    d.setWindowTitle(titulo);
    ClientDataSet regioes;
    regioes.setRemoteServer(c);
    regioes.setProviderName(QStringLiteral("DataSetProvider_RegioesLicensa"));
    auto *v = new QVBoxLayout(&d);
    auto *tipo = new QComboBox(&d);
    tipo->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    tipo->addItems({QStringLiteral("CLIENTE"), QStringLiteral("CODIGO DA REGIÃO"), QStringLiteral("NOME DA REGIÃO")});
    // The region code is the fallback: it stays selected when tipoDePesquisa is not one of the
    // three texts, while "NOME DA REGIÃO" selects the third.
    tipo->setCurrentIndex(1);
    if (const int i = tipo->findText(tipoDePesquisa); i >= 0)
        tipo->setCurrentIndex(i);
    auto *campoTexto = new ui::MaskEdit(&d);
    campoTexto->setObjectName(QStringLiteral("Edit_Pesquisa"));
    campoTexto->setUpperCase(true);
    auto *incremental = new QCheckBox(QStringLiteral("Pesquisa incremental"), &d);
    incremental->setObjectName(QStringLiteral("CheckBox_Incremental"));
    incremental->setChecked(true);
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"), &d);
    pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    auto *h = new QHBoxLayout;
    h->addWidget(tipo);
    h->addWidget(campoTexto, 1);
    h->addWidget(incremental);
    h->addWidget(pesquisar);
    v->addLayout(h);
    auto *encontradas = new QLabel(&d);
    encontradas->setObjectName(QStringLiteral("Label_Encontradas"));
    v->addWidget(shell::CriaGradeConsulta(&d, &regioes,
                                          {{QStringLiteral("Cliente"), QStringLiteral("Cliente"), 140, {}},
                                           {QStringLiteral("CodigoDaRegiao"), QStringLiteral("Código"), 70, {}},
                                           {QStringLiteral("NomeDaRegiao"), QStringLiteral("Nome da Região"), 260, {}}},
                                          QStringLiteral("DBGrid_Regioes")));
    v->addWidget(encontradas);
    QPushButton *ok = nullptr, *cancelar = nullptr;
    v->addLayout(shell::LinhaOkCancelar(&d, ok, cancelar));
    // The text is cleared before the mask changes, because what was typed for one kind of search
    // does not fit the other. Only the client search has a mask, in the form of a Cnpj.
    auto mascara = [tipo, campoTexto] {
        campoTexto->clear();
        campoTexto->setEditMask(tipo->currentText() == QLatin1String("CLIENTE") ? QStringLiteral("99.999.999/9999-99;1;_") : QString());
    };
    // Captures the locals by reference, which works because the dialog runs modally inside this
    // function. Runs a search, reports the count and moves the focus to where the user goes next.
    auto busca = [&] {
        const QString t = campoTexto->value();
        const bool cliente = tipo->currentText() == QLatin1String("CLIENTE");
        // A blank text or an unfilled mask searches nothing, so opening the dialog without a text
        // shows an empty grid and no message.
        if (t.trimmed().isEmpty() || (cliente && shell::MascaraCnpjVazia(t)))
            return;
        QString valor = cliente ? shell::CpfDoTextoDoCnpj(t).trimmed() : t.trimmed();
        // The text is escaped before the wildcards are added, so a "%" typed by the user is
        // matched as a character. With the box ticked "SUL" is searched as "%SUL%", anywhere in
        // the column; unticked, it has to match whole.
        valor = incremental->isChecked() ? u'%' + shell::EscapaLike(valor) + u'%' : shell::EscapaLike(valor);
        // The placeholder differs between the client search and the other two, and the setParam
        // call below must use the same name.
        const QString coluna = cliente ? QStringLiteral("Cliente like :Cnpj")
                               : tipo->currentIndex() == 1 ? QStringLiteral("CodigoDaRegiao like :Parametro")
                                                           : QStringLiteral("NomeDaRegiao like :Parametro");
        // The previous search may have used the other parameter name, so the set is closed and its
        // parameters cleared before the new command is given.
        regioes.close();
        regioes.params().clear();
        regioes.setCommandText(QStringLiteral("Select * From RegioesNome where ") + coluna + QLatin1String(shell::ClausulaEscape));
        regioes.setParam(cliente ? QStringLiteral("Cnpj") : QStringLiteral("Parametro"), valor);
        try {
            regioes.open();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return;
        }
        encontradas->setText(QStringLiteral("Encontradas %1 regiões").arg(regioes.recordCount()));
        // There must be a row to return before OK can be used.
        ok->setEnabled(!regioes.isEmpty());
        if (regioes.isEmpty()) {
            ui::showMessage(QStringLiteral("Região não encontrada"));
            // Nothing found: the field is emptied and takes the focus for another try. When there
            // are rows the focus goes to OK, so the first one can be accepted from the keyboard.
            mascara();
            campoTexto->setFocus();
        } else {
            ok->setFocus();
        }
    };
    // Connected after the initial choice of type, so that choice did not set the mask; the direct
    // call below does.
    QObject::connect(tipo, &QComboBox::currentIndexChanged, &d, mascara);
    QObject::connect(pesquisar, &QPushButton::clicked, &d, busca);
    shell::InstalaTeclasDeConsulta(&d, &regioes, Qt::Key_F9, Qt::Key_F10);
    mascara();
    // Has to follow mascara, which clears the field. The search then runs at once with the text
    // the caller gave.
    campoTexto->setValue(texto);
    busca();
    // A cancelled dialog, a failed last search or an empty result all return a pair of empty
    // strings.
    if (ui::runModal(d) != QDialog::Accepted || !regioes.active() || regioes.isEmpty())
        return {};
    // The client is cut to 20 characters and the code to 6, after trimming, and both go unchanged
    // into the fields of the region variant.
    return {regioes.fieldByName(QStringLiteral("Cliente"))->asString().trimmed().left(20),
            regioes.fieldByName(QStringLiteral("CodigoDaRegiao"))->asString().trimmed().left(6)};
}

} // namespace cv::freight
