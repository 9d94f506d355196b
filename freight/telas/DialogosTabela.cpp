/*
 * Builds and runs the modal dialogs that work on the datasets of an open freight table: the key of
 * a route's end, the choice of a table to copy, observation lines, route relationships, the
 * discount row and a view of routes and tariffs. The datasets belong to the TabelaEmEdicao passed
 * in and outlive the dialogs, so what a dialog posts stays there after it closes, and the current
 * row of each dataset is state shared with the calling screen. Handlers that change child rows
 * usually end with editaTabela, which puts the table's own row in edit so that the change is seen
 * as pending. The observation and relationship dialogs post that row first, because editaTabela
 * acts from the Browse state alone.
 */
#include "freight/telas/DialogosTabela.h"

#include "freight/telas/PesquisaDeTabelas.h"
#include "freight/telas/RegrasTabela.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::freight {

using data::ClientDataSet;
using data::DataSetState;

namespace {

// Trimmed text of the current row. An inactive or empty dataset and an unknown field all give an
// empty string, so callers can test for emptiness without asking why.
QString texto(ClientDataSet *ds, const char *nome)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    data::Field *f = ds->findField(QString::fromLatin1(nome));
    return f ? f->asString().trimmed() : QString();
}

// Makes combo entries of the form "code  description", for example "SP  SAO PAULO". The code comes
// first because it is later taken from the front of the chosen text, as InformaChaveDaRota does
// with left(2) for the state. Rows are read by index, so no navigation of the dataset is needed.
QStringList itens(ClientDataSet *ds, const char *a, const char *b)
{
    QStringList out;
    if (!ds->active())
        return out;
    data::Field *fa = ds->findField(QString::fromLatin1(a));
    data::Field *fb = ds->findField(QString::fromLatin1(b));
    if (!fa)
        return out;
    for (int i = 0; i < ds->recordCount(); ++i)
        out << ds->valueAt(i, fa).toString().trimmed() + QStringLiteral("  ") + (fb ? ds->valueAt(i, fb).toString().trimmed() : QString());
    return out;
}

QComboBox *combo(QWidget *pai, const char *nome, const QStringList &lista)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    // The blank first entry is the initial selection, so a combo the user never touched reads as
    // empty and not as the first code.
    c->addItem(QString());
    c->addItems(lista);
    return c;
}

QPushButton *botaoDoDialogo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit field
    // would then click one of them.
    b->setAutoDefault(false);
    return b;
}

// Makes a grid whose model reads and writes `ds` directly. Model and view belong to the grid and
// go with the dialog; the dataset does not.
QTableView *gradeEditavel(QWidget *pai, ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas, const char *nome,
                          bool leitura = false)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto *m = new data::DataSetModel(g);
    m->setReadOnly(leitura);
    m->setColumns(colunas);
    m->setDataSet(ds);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    // Read-only is set on the view as well as on the model, so the grid does not even open a cell
    // editor.
    if (leitura)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Selecting a row moves the dataset, since the buttons act on its current row. The comparison
    // stops the echo when the selection changed because the dataset itself had moved. This must
    // come after setModel, which gives the view a new selection model.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g,
                     [m](const QModelIndex &i) { if (i.isValid() && m->currentRow() != i.row()) m->setCurrentRow(i.row()); });
    return g;
}

// Captions are decoded as UTF-8 because they carry accents, as in "Até"; field names are plain
// ASCII.
data::DataSetModel::Column col(const char *f, const char *c, int w = 0)
{
    return {QString::fromLatin1(f), QString::fromUtf8(c), w, {}};
}

// Puts the table's row in edit to mark pending changes. A row already being edited or inserted is
// left alone, and so is an empty table, which has no row to edit.
void editaTabela(TabelaEmEdicao &tela)
{
    ClientDataSet *t = tela.ClientDataSet_TabelaDeFrete;
    if (t->state() == DataSetState::Browse && !t->isEmpty())
        t->edit();
}

// A "-" of a dialog: the current row of `ds` goes, and the table shows it has changes to confirm.
void ligaExclusao(QDialog &d, QPushButton *excluir, TabelaEmEdicao &tela, ClientDataSet *ds)
{
    // An empty dataset returns before the table is touched, so a "-" with nothing to delete does
    // not mark it as changed. `tela` is captured by reference and must outlive the dialog.
    QObject::connect(excluir, &QPushButton::clicked, &d, [&tela, ds] {
        if (ds->isEmpty())
            return;
        ds->remove();
        editaTabela(tela);
    });
}

// Enter on a grid does what its double click does.
class EnterComoDuploClique : public QObject {
public:
    // The grid is made the parent, so the filter is destroyed with it and callers can create one
    // with `new` without keeping the pointer.
    EnterComoDuploClique(QAbstractItemView *grade, std::function<void()> acao) : QObject(grade), m_acao(std::move(acao))
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        m_acao();
        // Reporting the key as handled keeps Enter from going on to the grid and the dialog, which
        // would otherwise process it too.
        return true;
    }

private:
    std::function<void()> m_acao;
};

// The browse buttons of a dialog's navigator over `ds`, added to `h`: first, previous, next and
// last, named `prefixo` + "Primeiro", "Anterior", "Proximo", "Ultimo".
void navegacao(QDialog &d, QHBoxLayout *h, ClientDataSet *ds, const QString &prefixo)
{
    // Pairs each button with the ClientDataSet method it calls, so a single handler below serves
    // all four.
    const struct {
        const char *nome, *seta;
        void (ClientDataSet::*move)();
    } botoes[] = {{"Primeiro", "|<", &ClientDataSet::first},
                  {"Anterior", "<", &ClientDataSet::prior},
                  {"Proximo", ">", &ClientDataSet::next},
                  {"Ultimo", ">|", &ClientDataSet::last}};
    for (const auto &b : botoes) {
        auto *w = new QPushButton(QString::fromLatin1(b.seta), &d);
        w->setObjectName(prefixo + QString::fromLatin1(b.nome));
        w->setAutoDefault(false);
        // The method pointer is copied into the handler because the table of buttons is gone when
        // the function returns. The active test lets the buttons stay enabled over a closed
        // dataset.
        QObject::connect(w, &QPushButton::clicked, &d, [ds, move = b.move] {
            if (ds->active())
                (ds->*move)();
        });
        h->addWidget(w);
    }
}

// A "✓" of a dialog posts the row being typed.
void ligaGravacao(QDialog &d, QPushButton *gravar, ClientDataSet *ds)
{
    // Clicking with nothing being typed does nothing, since post is meant for a row in edit or
    // insert.
    QObject::connect(gravar, &QPushButton::clicked, &d, [ds] {
        if (ds->isEditing())
            ds->post();
    });
}

} // namespace

// --- route key -----------------------------------------------------------------------------

bool InformaChaveDaRota(TabelaEmEdicao &tela, bool origem)
{
    // Asks for the key of one end of the current route, with the inputs its access type calls for,
    // and writes it into the row. True means that a key was written. False covers a refused
    // precondition, a cancelled dialog, a rejected key and the unspecified type, which clears the
    // key without opening a dialog.
    ClientDataSet *r = tela.ClientDataSet_TabelaDeFreteRota;
    // An empty dataset is accepted while it is editing, because a first route still being typed is
    // not yet among its rows.
    if (tela.somenteLeitura() || !r->active() || (r->isEmpty() && !r->isEditing()))
        return false;
    const char *campoTipo = origem ? "AcessarOrigem" : "AcessarDestino";
    const QString campoChave = origem ? QStringLiteral("ChaveOrigem") : QStringLiteral("ChaveDestino");
    const QString tipo = texto(r, campoTipo);
    if (tipo == QLatin1String("NAO ESPECIFICADO")) {
        // The key is cleared when the route or the table is already being edited. In plain
        // browsing the call changes nothing, so looking at such a route does not start an edit.
        if (r->isEditing() || tela.ClientDataSet_TabelaDeFrete->isEditing()) {
            if (!r->isEditing())
                r->edit();
            r->fieldByName(campoChave)->clear();
        }
        return false;
    }

    // the region names are read again for each end: another screen may have added one
    tela.ClientDataSet_Regioes->close();
    // A failed open is swallowed so that the dialog can still appear. If the dataset stays
    // inactive, itens returns an empty list and the combo offers just its blank entry.
    try {
        tela.ClientDataSet_Regioes->open();
    } catch (const std::exception &) {
    }
    QDialog d(tela.janelaDosDialogos());
    d.setObjectName(QStringLiteral("Form_TabelaRota"));
    d.setWindowTitle(origem ? QStringLiteral("Informações sobre a Origem") : QStringLiteral("Informações sobre o destino"));
    auto *form = new QFormLayout(&d);
    // The inputs for every access type are created here and those of the current type are put in
    // the form further down. The unused ones stay blank, so all of them can be read after OK
    // without testing the type.
    auto *filial = combo(&d, "ComboBox_Filial", itens(tela.ClientDataSet_Filial, "Filial", "Sigla"));
    auto *uf = combo(&d, "ComboBox_Uf", itens(tela.ClientDataSet_Estado, "Uf", "Estado"));
    auto *cidade = new QLineEdit(&d);
    cidade->setObjectName(QStringLiteral("Edit_Cidade"));
    auto *cepInicial = new ui::MaskEdit(&d);
    cepInicial->setObjectName(QStringLiteral("MaskEdit_CepInicial"));
    cepInicial->setEditMask(QStringLiteral("99999999;0;_"));
    auto *cepFinal = new ui::MaskEdit(&d);
    cepFinal->setObjectName(QStringLiteral("MaskEdit_CepFinal"));
    cepFinal->setEditMask(QStringLiteral("99999999;0;_"));
    auto *regioes = combo(&d, "ComboBox_Regioes", itens(tela.ClientDataSet_Regioes, "CodigoDaRegiao", "NomeDaRegiao"));
    auto *regiao = combo(&d, "ComboBox_Regiao", itens(tela.ClientDataSet_Regiao, "Regiao", "Descricao"));
    auto *filialDestino = combo(&d, "ComboBox_FilialDestino", itens(tela.ClientDataSet_Filial, "Filial", "Sigla"));
    if (tipo == QLatin1String("TABELA GERAL")) {
        // Reopened for this type alone, so that the grid lists the current general tables; other
        // types leave the dataset as it is.
        tela.ClientDataSet_TabelaGeral->close();
        try {
            tela.ClientDataSet_TabelaGeral->open();
        } catch (const std::exception &) {
        }
    }
    auto *gerais = gradeEditavel(&d, tela.ClientDataSet_TabelaGeral, {col("Tabela", "Tabela geral", 200)}, "DBGrid_TabelaGeral", true);
    if (tipo == QLatin1String("INTERVALO DE CEP")) {
        // The stored interval is 8 digits, one separator and 8 digits, 17 characters in all. The
        // two halves are read at 0 and 9, skipping position 8. An empty key gives two empty
        // halves.
        const QString atual = r->fieldByName(campoChave)->asString();
        cepInicial->setValue(atual.mid(0, 8));
        cepFinal->setValue(atual.mid(9, 8));
    }
    // These two types each belong to one end: a general table to the origin, and destination
    // branch plus region to the destination.
    const bool soOrigem = tipo == QLatin1String("TABELA GERAL");
    const bool soDestino = tipo == QLatin1String("FILIAL DESTINO + REGIAO");
    struct Painel { QString tipo; QString rotulo; QWidget *w; };
    // One line per input and access type. `uf` and `regiao` serve two types each and so appear
    // twice, and the order of the lines is the order of the form. A new access type needs its
    // lines here as well as a rule in MontaChaveDaRota.
    const QList<Painel> paineis = {
        {QStringLiteral("FILIAL"), QStringLiteral("Filial"), filial},
        {QStringLiteral("UF"), QStringLiteral("UF"), uf},
        {QStringLiteral("UF + CIDADE"), QStringLiteral("UF"), uf},
        {QStringLiteral("UF + CIDADE"), QStringLiteral("Cidade"), cidade},
        {QStringLiteral("INTERVALO DE CEP"), QStringLiteral("Cep inicial"), cepInicial},
        {QStringLiteral("INTERVALO DE CEP"), QStringLiteral("Até"), cepFinal},
        {QStringLiteral("REGIOES"), QStringLiteral("Regiões"), regioes},
        {QStringLiteral("REGIAO"), QStringLiteral("Região"), regiao},
        {QStringLiteral("TABELA GERAL"), QStringLiteral("Tabela geral"), gerais},
        {QStringLiteral("FILIAL DESTINO + REGIAO"), QStringLiteral("Filial Destino"), filialDestino},
        {QStringLiteral("FILIAL DESTINO + REGIAO"), QStringLiteral("Região"), regiao},
    };
    QList<QWidget *> mostrados;
    // With a type that does not belong to the end being asked, no input is added and the dialog
    // has its buttons alone.
    if (!(soOrigem && !origem) && !(soDestino && origem))
        for (const auto &p : paineis)
            if (p.tipo == tipo && !mostrados.contains(p.w)) {
                form->addRow(p.rotulo, p.w);
                mostrados << p.w;
            }
    // An input left out of the form is still a child of the dialog, and without a layout it would
    // be drawn over the top left corner. A new input has to be added to this list too.
    for (QWidget *w : {static_cast<QWidget *>(filial), static_cast<QWidget *>(uf), static_cast<QWidget *>(cidade),
                       static_cast<QWidget *>(cepInicial), static_cast<QWidget *>(cepFinal), static_cast<QWidget *>(regioes),
                       static_cast<QWidget *>(regiao), static_cast<QWidget *>(gerais), static_cast<QWidget *>(filialDestino)})
        if (!mostrados.contains(w))
            w->hide();
    auto *linha = new QHBoxLayout;
    auto *ok = botaoDoDialogo(&d, "BitBtn_OK", QStringLiteral("OK"));
    auto *fechar = botaoDoDialogo(&d, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    linha->addStretch();
    linha->addWidget(ok);
    linha->addWidget(fechar);
    form->addRow(linha);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(fechar, &QPushButton::clicked, &d, &QDialog::reject);
    // Leaving here on cancel comes before the edit below, so the route row is neither changed nor
    // put in edit.
    if (ui::runModal(d) != QDialog::Accepted)
        return false;

    // A row already being edited or inserted keeps its state and whatever was typed in it.
    if (r->state() == DataSetState::Browse)
        r->edit();
    EntradaDaChave e;
    e.tipo = tipo;
    e.filial = filial->currentText();
    e.uf = uf->currentText();
    // The typed city is put in capitals here, and the lookup below searches for it in that form.
    e.cidade = cidade->text().toUpper();
    e.cepInicial = cepInicial->value().trimmed();
    e.cepFinal = cepFinal->value().trimmed();
    e.regiao = regiao->currentText();
    e.regioes = regioes->currentText();
    e.filialDestino = filialDestino->currentText();
    e.tabelaGeral = texto(tela.ClientDataSet_TabelaGeral, "Tabela");
    // Builds the key from the fields the type needs and reports a rejection in `ok` and `erro`.
    // The city is looked up afterwards, so the server is asked only about input that passed this
    // step.
    ChaveDaRota k = MontaChaveDaRota(e);
    if (k.ok && tipo == QLatin1String("UF + CIDADE")) {
        const auto achada = tela.comercial()->open(data::OpenRequest{
            // The state combo holds "SP  SAO PAULO", so its first two characters are the code to
            // search with. Only the existence of a row matters; the CodigoDaCidade it returns is
            // not used.
            QStringLiteral("DataSetProvider_Geral"), QStringLiteral("Select CodigoDaCidade From Cidade where Uf=:Uf and Cidade=:Cidade"),
            {data::Param{QStringLiteral("Uf"), e.uf.left(2)}, data::Param{QStringLiteral("Cidade"), e.cidade.trimmed()}}, -1});
        if (achada.packet.rows.isEmpty()) {
            k.ok = false;
            k.erro = QStringLiteral("Cidade não Encontrada");
        }
    }
    // On rejection the key field keeps its old value, but the route row stays in edit because edit
    // was called above.
    if (!k.ok) {
        ui::showMessage(k.erro);
        return false;
    }
    // The row is not posted here. It remains in edit with the new key, and the caller or a later
    // action has to post it.
    r->fieldByName(campoChave)->setValue(k.chave);
    // Some access types also decide the product. When the flag is off, the product already in the
    // row must stay as it is.
    if (k.produtoMuda)
        r->fieldByName(QStringLiteral("Produto"))->setValue(k.produto);
    return true;
}

// --- table copy ----------------------------------------------------------------------------

QString EscolheTabelaParaCopiar(TabelaEmEdicao &tela)
{
    // Returns the key of the table chosen as the source, or an empty string when the user leaves.
    // Nothing is copied here; the caller does that with the returned key.
    QDialog d(tela.janelaDosDialogos());
    d.setObjectName(QStringLiteral("Form_DuplicarTabela"));
    d.setWindowTitle(QStringLiteral("Copiar Tabela"));
    auto *v = new QVBoxLayout(&d);
    auto *tipo = new QComboBox(&d);
    tipo->setObjectName(QStringLiteral("ComboBox_TipoDeTabela"));
    tipo->addItems({QStringLiteral("TABELA DE CLIENTE"), QStringLiteral("TABELA GERAL")});
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Tipo de Tabela"), tipo);
    auto *painel = new QWidget(&d);
    auto *hc = new QHBoxLayout(painel);
    hc->setContentsMargins(0, 0, 0, 0);
    auto *cnpj = new ui::MaskEdit(painel);
    cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    CnpjLimpoAoEntrar(*cnpj);
    auto *nome = new QLabel(painel);
    nome->setObjectName(QStringLiteral("Label_RazaoSocial"));
    auto *pesquisar = botaoDoDialogo(painel, "BitBtn_Pesquisar", QStringLiteral("Pesquisar"));
    hc->addWidget(cnpj);
    hc->addWidget(pesquisar);
    hc->addWidget(nome, 1);
    form->addRow(QStringLiteral("Cnpj/Cpf do Cliente"), painel);
    v->addLayout(form);
    auto *gerais = gradeEditavel(&d, tela.ClientDataSet_TabelaGeral, {col("Tabela", "Tabela", 200)}, "DBGrid_TabelaGeral", true);
    // The change handler below does not run for the initial selection, so the starting state,
    // client panel visible and grid hidden, has to be set by hand.
    gerais->hide();
    v->addWidget(gerais);
    QObject::connect(tipo, &QComboBox::currentTextChanged, &d, [=](const QString &t) {
        painel->setVisible(t == QLatin1String("TABELA DE CLIENTE"));
        gerais->setVisible(t == QLatin1String("TABELA GERAL"));
    });
    // Shows the client's name and tells whether the client exists; an unknown key clears the
    // label, so no earlier name is left beside it. value(1) is RazaoSocial by its place in the
    // select, so reordering the columns there would change what is shown.
    auto leCliente = [&tela, nome](const QString &chave) {
        const auto p = tela.comercial()->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"),
                                                                QStringLiteral("Select Cnpj, RazaoSocial From Cliente where Cnpj=:P0"),
                                                                {data::Param{QStringLiteral("P0"), chave}}, -1});
        nome->setText(p.packet.rows.isEmpty() ? QString() : p.packet.rows.first().value(1).toString().trimmed());
        return !p.packet.rows.isEmpty();
    };
    // A typed key that belongs to a client just shows the name. Otherwise the search window opens:
    // by FANTASIA when nothing was typed, or by CNPJ starting from the unknown key. Cancelling
    // that window leaves the field as it was, and a choice replaces it and refreshes the name.
    QObject::connect(pesquisar, &QPushButton::clicked, &d, [&tela, cnpj, leCliente] {
        const QString chave = ChaveDaTabelaDigitada(cnpj->value());
        if (!chave.isEmpty() && leCliente(chave))
            return;
        const QString achado = chave.isEmpty()
            ? tela.consultaCliente(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consultar Cliente"))
            : tela.consultaCliente(QStringLiteral("CNPJ"), chave, QStringLiteral("Consultar Cliente"));
        if (achado.isEmpty())
            return;
        cnpj->setValue(achado);
        leCliente(achado);
    });
    // Filled by the OK handler through a reference. That holds because runModal returns before
    // this function's locals go out of scope.
    QString escolhida;
    auto *linha = new QHBoxLayout;
    auto *ok = botaoDoDialogo(&d, "BitBtn_OK", QStringLiteral("OK"));
    ok->setDefault(true);
    auto *sair = botaoDoDialogo(&d, "BitBtn_Sair", QStringLiteral("&Sair"));
    linha->addStretch();
    linha->addWidget(ok);
    linha->addWidget(sair);
    v->addLayout(linha);
    QObject::connect(sair, &QPushButton::clicked, &d, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &d, [&] {
        if (tipo->currentText() == QLatin1String("TABELA GERAL")) {
            escolhida = texto(tela.ClientDataSet_TabelaGeral, "Tabela");
            // With no general table under the cursor the dialog simply stays open.
            if (!escolhida.isEmpty())
                d.accept();
            return;
        }
        const QString chave = ChaveDaTabelaDigitada(cnpj->value());
        // Compared before the server is asked: the open table cannot be its own source.
        if (chave == tela.tabelaAberta()) {
            ui::showMessage(QStringLiteral("Impossível Copiar a Tabela do Cliente para ele mesmo..."));
            return;
        }
        const auto p = tela.comercial()->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"),
                                                                QStringLiteral("Select Tabela from TabelaDeFrete where Tabela=:Tabela"),
                                                                {data::Param{QStringLiteral("Tabela"), chave}}, -1});
        // The table must exist on the server, not merely the client, so a registered client
        // without a table is turned down too. An empty key gets the same message, and the focus
        // goes back to the field for another try.
        if (chave.isEmpty() || p.packet.rows.isEmpty()) {
            ui::showMessage(QStringLiteral("Este Cliente não possui Tabela Cadastrada!"));
            cnpj->setFocus();
            return;
        }
        escolhida = chave;
        d.accept();
    });
    if (ui::runModal(d) != QDialog::Accepted)
        return {};
    return escolhida;
}

// --- observation lines ---------------------------------------------------------------------

QString ProximaOrdemDeObservacao(ClientDataSet &linhas, const QString &tipo)
{
    // Gathers the orders already used by lines of the same type and derives the next from the
    // highest, in 3 characters. Each type therefore has its own sequence: lines of CABECALHO do
    // not affect the next order of CORPO.
    QStringList ordens;
    data::Field *t = linhas.fieldByName(QStringLiteral("Tipo"));
    data::Field *o = linhas.fieldByName(QStringLiteral("Ordem"));
    for (int i = 0; i < linhas.recordCount(); ++i)
        if (linhas.valueAt(i, t).toString().trimmed() == tipo.trimmed())
            ordens << linhas.valueAt(i, o).toString();
    return ProximoCodigo(MaiorCodigo(ordens), 3);
}

void EditaObservacoes(TabelaEmEdicao &tela)
{
    // Edits the observation lines of the open table, filling them from the standard ones when
    // there are none. Ordem is locked against typing while the dialog is open, and a line still
    // being typed is posted on the way out.
    ClientDataSet *linhas = tela.ClientDataSet_TabelaObs;
    ClientDataSet *padrao = tela.ClientDataSet_Obs;
    // The table's row is posted before its lines are touched, which also returns it to Browse so
    // that editaTabela can put it in edit again when a line changes.
    if (tela.ClientDataSet_TabelaDeFrete->isEditing())
        tela.ClientDataSet_TabelaDeFrete->post();
    // The standard lines are copied just when the table has none, so existing text is never
    // overwritten or doubled. Descricao of the standard line becomes Observacao here.
    if (linhas->isEmpty() && padrao->active()) {
        for (int i = 0; i < padrao->recordCount(); ++i) {
            linhas->append();
            linhas->fieldByName(QStringLiteral("Tipo"))->setValue(padrao->valueAt(i, padrao->fieldByName(QStringLiteral("Tipo"))));
            linhas->fieldByName(QStringLiteral("Ordem"))->setValue(padrao->valueAt(i, padrao->fieldByName(QStringLiteral("Ordem"))));
            linhas->fieldByName(QStringLiteral("Observacao"))->setValue(padrao->valueAt(i, padrao->fieldByName(QStringLiteral("Descricao"))));
            linhas->post();
        }
        // Opening the dialog can therefore leave the table with a pending change even if the user
        // closes it at once.
        editaTabela(tela);
    }
    QDialog d(tela.janelaDosDialogos());
    d.setObjectName(QStringLiteral("Form_TabelaObservacoes"));
    d.setWindowTitle(QStringLiteral("Cadastro de Observacoes"));
    auto *v = new QVBoxLayout(&d);
    auto *tipo = new QComboBox(&d);
    tipo->setObjectName(QStringLiteral("ComboBox_Cadastrar"));
    // The choice sets the type given to new lines by "+". It does not filter the grid, which goes
    // on showing the lines of all types.
    tipo->addItems({QStringLiteral("CABECALHO"), QStringLiteral("CORPO"), QStringLiteral("RODAPE")});
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Cadastrar"), tipo);
    v->addLayout(form);
    auto *grade = gradeEditavel(&d, linhas, {col("Ordem", "Ordem", 50), col("Observacao", "Observação", 500)}, "DBGrid_Observacoes");
    // The lock is on the dataset's field, which outlives the dialog, and not on the grid column.
    // It has to be lifted again at the end, or later writes to Ordem, such as the copy of the
    // standard lines above, would meet a read-only field.
    if (data::Field *f = linhas->findField(QStringLiteral("Ordem")))
        f->setReadOnly(true);
    v->addWidget(grade);
    auto *nav = new QHBoxLayout;
    auto *anterior = botaoDoDialogo(&d, "Nav_Anterior", QStringLiteral("<"));
    auto *proxima = botaoDoDialogo(&d, "Nav_Proxima", QStringLiteral(">"));
    auto *inserir = botaoDoDialogo(&d, "Nav_Inserir", QStringLiteral("+"));
    auto *excluir = botaoDoDialogo(&d, "Nav_Excluir", QStringLiteral("-"));
    auto *gravar = botaoDoDialogo(&d, "Nav_Gravar", QStringLiteral("✓"));
    auto *sair = botaoDoDialogo(&d, "BitBtn_Sair", QStringLiteral("&Sair"));
    for (QWidget *w : {anterior, proxima, inserir, excluir, gravar})
        nav->addWidget(w);
    nav->addStretch();
    nav->addWidget(sair);
    v->addLayout(nav);
    QObject::connect(anterior, &QPushButton::clicked, &d, [linhas] { linhas->prior(); });
    QObject::connect(proxima, &QPushButton::clicked, &d, [linhas] { linhas->next(); });
    QObject::connect(inserir, &QPushButton::clicked, &d, [&tela, linhas, tipo] {
        // The line being typed is posted first, so that it is among the rows when the next order
        // is worked out.
        if (linhas->isEditing())
            linhas->post();
        // Worked out before the append, so the new blank line takes no part in the search.
        const QString ordem = ProximaOrdemDeObservacao(*linhas, tipo->currentText());
        linhas->last();
        linhas->append();
        linhas->fieldByName(QStringLiteral("Tipo"))->setValue(tipo->currentText());
        // the order is the dialog's to give: read-only to the grid only
        data::Field *campoOrdem = linhas->fieldByName(QStringLiteral("Ordem"));
        campoOrdem->setReadOnly(false);
        campoOrdem->setValue(ordem);
        campoOrdem->setReadOnly(true);
        editaTabela(tela);
    });
    ligaExclusao(d, excluir, tela, linhas);
    ligaGravacao(d, gravar, linhas);
    QObject::connect(sair, &QPushButton::clicked, &d, &QDialog::reject);
    ui::runModal(d);
    // Runs however the dialog was closed, so leaving with an unposted line saves it instead of
    // dropping it.
    if (linhas->isEditing())
        linhas->post();
    if (data::Field *f = linhas->findField(QStringLiteral("Ordem")))
        f->setReadOnly(false);
}

// --- route relationships ---------------------------------------------------------------------

bool RelacionaRotaAtual(TabelaEmEdicao &tela)
{
    // Adds the current route to the current relationship. True means that an item was added; a
    // missing relationship or a repeated route is explained to the user, while a missing route
    // returns false in silence.
    ClientDataSet *rel = tela.ClientDataSet_RelRota;
    ClientDataSet *itens = tela.ClientDataSet_RelRotaItem;
    ClientDataSet *rotas = tela.ClientDataSet_TabelaDeFreteRota;
    if (!rel->active() || rel->isEmpty()) {
        ui::showMessage(QStringLiteral("Crie primeiro um novo relacionamento, para depois incluir Rotas nele"));
        return false;
    }
    // A relationship still being typed is posted first, so the item is added under a saved row.
    if (rel->isEditing())
        rel->post();
    const QString rota = texto(rotas, "Rota");
    if (rota.isEmpty())
        return false;
    // Both sides are trimmed, so "003 " in an item counts as the route "003". The scan covers the
    // rows in the item dataset and moves no cursor.
    for (int i = 0; i < itens->recordCount(); ++i)
        if (itens->valueAt(i, itens->fieldByName(QStringLiteral("Rota"))).toString().trimmed() == rota) {
            ui::showMessage(QStringLiteral("Rota já Relacionada"));
            return false;
        }
    itens->append();
    // Rota is the one field set here, although the item grid also shows Tabela, Vigencia and
    // Chave.
    itens->fieldByName(QStringLiteral("Rota"))->setValue(rota);
    itens->post();
    editaTabela(tela);
    return true;
}

void EditaRelacionamentos(TabelaEmEdicao &tela)
{
    // Shows relationships, their items and the table's routes in three read-only grids, one below
    // the other. Changes come from the buttons and from choosing a route, and act on the current
    // rows of the first two datasets. An inactive relationship dataset means that no dialog opens.
    ClientDataSet *rel = tela.ClientDataSet_RelRota;
    ClientDataSet *itens = tela.ClientDataSet_RelRotaItem;
    if (!rel->active())
        return;
    // Posting returns the table to Browse, from where editaTabela can mark it again after a route
    // is added or a row deleted.
    if (tela.ClientDataSet_TabelaDeFrete->isEditing())
        tela.ClientDataSet_TabelaDeFrete->post();
    QDialog d(tela.janelaDosDialogos());
    d.setObjectName(QStringLiteral("Form_TabelaDeFreteRelacionarRota"));
    d.setWindowTitle(QStringLiteral("Relacionamento de Rotas"));
    auto *v = new QVBoxLayout(&d);
    v->addWidget(gradeEditavel(&d, rel, {col("Tabela", "Tabela", 140), col("Vigencia", "Vigencia", 60), col("Chave", "Relacionamento", 100)},
                               "DBGrid_Relacionamento", true));
    auto *navR = new QHBoxLayout;
    navegacao(d, navR, rel, QStringLiteral("Nav_Relacionamento"));
    auto *novo = botaoDoDialogo(&d, "Nav_NovoRelacionamento", QStringLiteral("+"));
    novo->setToolTip(QStringLiteral("Incluir novo Relacionamento"));
    auto *excluiRel = botaoDoDialogo(&d, "Nav_ExcluiRelacionamento", QStringLiteral("-"));
    auto *gravaRel = botaoDoDialogo(&d, "Nav_GravaRelacionamento", QStringLiteral("✓"));
    navR->addWidget(novo);
    navR->addWidget(excluiRel);
    navR->addWidget(gravaRel);
    navR->addStretch();
    v->addLayout(navR);
    v->addWidget(gradeEditavel(&d, itens,
                               {col("Tabela", "Tabela", 140), col("Vigencia", "Vigencia", 60), col("Chave", "Relacionamento", 100),
                                col("Rota", "Rota", 60)},
                               "DBGrid_RelacionamentoItem", true));
    auto *navI = new QHBoxLayout;
    navegacao(d, navI, itens, QStringLiteral("Nav_Item"));
    auto *excluiItem = botaoDoDialogo(&d, "Nav_ExcluiItem", QStringLiteral("-"));
    navI->addWidget(excluiItem);
    navI->addStretch();
    v->addLayout(navI);
    auto *rotas = gradeEditavel(&d, tela.ClientDataSet_TabelaDeFreteRota,
                                {col("Rota", "Rota", 60), col("AcessarOrigem", "Origem", 120), col("ChaveOrigem", "", 100),
                                 col("AcessarDestino", "Destino", 120), col("ChaveDestino", "", 140)},
                                "DBGrid_Rotas", true);
    rotas->setToolTip(QStringLiteral("Clique duas vezes ou de enter para relacionar esta rota"));
    v->addWidget(rotas);
    auto *sair = botaoDoDialogo(&d, "BitBtn_Sair", QStringLiteral("&Sair"));
    v->addWidget(sair);
    // The result is not needed here, because a refusal that calls for an explanation has already
    // shown its message.
    QObject::connect(rotas, &QTableView::doubleClicked, &d, [&tela] { RelacionaRotaAtual(tela); });
    new EnterComoDuploClique(rotas, [&tela] { RelacionaRotaAtual(tela); });
    QObject::connect(novo, &QPushButton::clicked, &d, [rel] {
        if (rel->isEditing())
            rel->post();
        // The new row is posted at once and no value is asked for, as the grid above is read-only.
        // It becomes a saved relationship that routes can be added to straight away.
        rel->append();
        rel->post();
    });
    ligaExclusao(d, excluiRel, tela, rel);
    ligaGravacao(d, gravaRel, rel);
    ligaExclusao(d, excluiItem, tela, itens);
    QObject::connect(sair, &QPushButton::clicked, &d, &QDialog::reject);
    ui::runModal(d);
}

// --- discount row --------------------------------------------------------------------------

bool NovoDesconto(TabelaEmEdicao &tela)
{
    // Starts the discount row of the current route and leaves it in insert for the user to fill;
    // the caller posts it later. False means that there is no active dataset, no current route, or
    // a discount already present.
    ClientDataSet *desc = tela.ClientDataSet_Desconto;
    ClientDataSet *rotas = tela.ClientDataSet_TabelaDeFreteRota;
    if (!desc->active() || texto(rotas, "Rota").isEmpty())
        return false;
    // A route has at most one discount row, so any existing row blocks another.
    if (!desc->isEmpty()) {
        ui::showMessage(QStringLiteral("Desconto já Cadastrado"));
        return false;
    }
    // A route still being typed is posted before the discount is appended, so the discount is not
    // attached to an unsaved route.
    if (rotas->isEditing())
        rotas->post();
    desc->append();
    editaTabela(tela);
    return true;
}

void EditaDesconto(TabelaEmEdicao &tela)
{
    // The grid is editable here, unlike those of the relationship dialog, unless the screen is
    // read-only. Values go straight into the discount dataset, and closing posts whatever is still
    // being typed.
    ClientDataSet *desc = tela.ClientDataSet_Desconto;
    if (!desc->active())
        return;
    QDialog d(tela.janelaDosDialogos());
    d.setObjectName(QStringLiteral("Form_TabelaDeFreteDesconto"));
    d.setWindowTitle(QStringLiteral("Cadasrto de descontos"));
    auto *v = new QVBoxLayout(&d);
    v->addWidget(gradeEditavel(&d, desc,
                               {col("FretePeso", "Frete peso"), col("FreteValor", "Frete Valor"), col("Gris", "Gris"),
                                col("Pedagio", "Pedagio"), col("Seguro", "Seguro"), col("Cat", "cat"), col("Despacho", "Despacho"),
                                col("TaxaDeColeta", "Taxa de Coleta"), col("TaxaDeEntrega", "Taxa de Entrega"), col("Outros", "Outros"),
                                col("FreteTotalMinimo", "Frete Total")},
                               "DBGrid_Desconto", tela.somenteLeitura()));
    auto *nav = new QHBoxLayout;
    navegacao(d, nav, desc, QStringLiteral("Nav_"));
    auto *inserir = botaoDoDialogo(&d, "Nav_Inserir", QStringLiteral("+"));
    auto *excluir = botaoDoDialogo(&d, "Nav_Excluir", QStringLiteral("-"));
    auto *gravar = botaoDoDialogo(&d, "Nav_Gravar", QStringLiteral("✓"));
    auto *sair = botaoDoDialogo(&d, "BitBtn_Sair", QStringLiteral("&Sair"));
    // The handlers do not check for read-only themselves, so disabling these three buttons is what
    // blocks changes. The browse buttons stay usable.
    for (QWidget *w : {inserir, excluir, gravar})
        w->setEnabled(!tela.somenteLeitura());
    nav->addWidget(inserir);
    nav->addWidget(excluir);
    nav->addWidget(gravar);
    nav->addStretch();
    nav->addWidget(sair);
    v->addLayout(nav);
    QObject::connect(inserir, &QPushButton::clicked, &d, [&tela] { NovoDesconto(tela); });
    ligaExclusao(d, excluir, tela, desc);
    ligaGravacao(d, gravar, desc);
    QObject::connect(sair, &QPushButton::clicked, &d, &QDialog::reject);
    ui::runModal(d);
    // Covers a row started with "+" and never confirmed with "✓": it is saved on closing,
    // whichever way the dialog was closed.
    if (desc->isEditing())
        desc->post();
}

// --- view ----------------------------------------------------------------------------------

void MostraRotasTarifas(TabelaEmEdicao &tela)
{
    // Shows routes and tariffs side by side for looking up, with no button that changes data. It
    // browses the screen's own datasets, so the route the user stops on is still the current one
    // after the dialog closes.
    ClientDataSet *rotas = tela.ClientDataSet_TabelaDeFreteRota;
    if (!rotas->active())
        return;
    QDialog d(tela.janelaDosDialogos());
    d.setObjectName(QStringLiteral("Form_TabelaDeFreteRotasTarifas"));
    d.setWindowTitle(QStringLiteral("Visualização de Rotas e Tarifas"));
    d.move(17, 52);
    auto *v = new QVBoxLayout(&d);
    // With no client row the name is empty and the title shows the table's key alone.
    auto *titulo = new QLabel(QStringLiteral("  ") + tela.tabelaAberta() + QStringLiteral("  ") +
                                  texto(tela.ClientDataSet_ClienteComTabelaCadastrada, "RazaoSocial"),
                              &d);
    titulo->setObjectName(QStringLiteral("Panel_Titulo"));
    v->addWidget(titulo);
    auto *localizar = new QLineEdit(&d);
    localizar->setObjectName(QStringLiteral("Edit_LocalizarRota"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Localizar Rota"), localizar);
    v->addLayout(form);
    auto *h = new QHBoxLayout;
    auto *ladoRotas = new QVBoxLayout;
    ladoRotas->addWidget(shell::CriaGradeConsulta(&d, rotas,
                                                  {col("Rota", "Rota", 60), col("AcessarOrigem", "Origem", 110), col("ChaveOrigem", "", 90),
                                                   col("AcessarDestino", "Destino", 110), col("ChaveDestino", "", 130),
                                                   col("Produto", "Produto", 120)},
                                                  QStringLiteral("DBGrid_Rotas")), 1);
    auto *navRotas = new QHBoxLayout;
    navegacao(d, navRotas, rotas, QStringLiteral("Nav_Rota"));
    navRotas->addStretch();
    ladoRotas->addLayout(navRotas);
    auto *ladoTarifas = new QVBoxLayout;
    ladoTarifas->addWidget(shell::CriaGradeConsulta(&d, tela.ClientDataSet_TabelaDeFreteTarifa,
                                                    {col("Tarifa", "Tarifa", 50), col("De", "De", 60), col("Ate", "Até", 60),
                                                     col("UnidadeDeMedida", "Un", 40), col("Operador", "Op", 30), col("Valor", "Valor", 80)},
                                                    QStringLiteral("DBGrid_Tarifas")), 1);
    auto *navTarifas = new QHBoxLayout;
    // Only the route dataset was tested at the start. The tariff one may be closed, and the
    // navigation buttons check for that on each click.
    navegacao(d, navTarifas, tela.ClientDataSet_TabelaDeFreteTarifa, QStringLiteral("Nav_Tarifa"));
    navTarifas->addStretch();
    ladoTarifas->addLayout(navTarifas);
    h->addLayout(ladoRotas, 3);
    h->addLayout(ladoTarifas, 2);
    v->addLayout(h, 1);
    auto *fechar = botaoDoDialogo(&d, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    v->addWidget(fechar);
    // textEdited is emitted for the user's typing and not for setText, so writing the capitals
    // back does not call this handler again.
    QObject::connect(localizar, &QLineEdit::textEdited, &d, [rotas, localizar](const QString &t) {
        const QString alvo = t.toUpper();
        // Text already in capitals is not written back, because setText would send the cursor to
        // the end while the user types in the middle.
        if (localizar->text() != alvo)
            localizar->setText(alvo);
        // Partial matching moves to a route whose code starts with the typed text, so "01" can
        // already reach "012". Clearing the field leaves the current route where it is.
        if (!alvo.isEmpty())
            rotas->locate(QStringLiteral("Rota"), alvo, data::LocateOption::PartialKey);
    });
    // Enter or leaving the field hands the focus to the close button, so a second key press can
    // end the dialog.
    QObject::connect(localizar, &QLineEdit::editingFinished, fechar, [fechar] { fechar->setFocus(); });
    QObject::connect(fechar, &QPushButton::clicked, &d, &QDialog::reject);
    d.resize(900, 500);
    ui::runModal(d);
}

} // namespace cv::freight
