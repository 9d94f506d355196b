/*
 * Configures two register screens on the shared register kit and adds what the kit doesn't do by
 * itself. Each constructor first builds a RegisterConfig, with its data set, provider, select,
 * grid columns and edit fields, and hands it to RegisterScreen; it then hooks its own rules onto
 * the data set or signals of that base. The group screen protects the row whose code is "000" and
 * searches by rewriting the select and reopening the data set. The observation screen fills in a
 * new line's defaults, taking its order number from the server.
 */
#include "freight/telas/RegistrosTabela.h"

#include "freight/telas/RegrasTabela.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/DiversosTela.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTableView>

namespace cv::freight {

using data::ClientDataSet;
using ui::EditField;
using ui::EditKind;

namespace {

// The label goes through UTF-8 because the captions carry accents, as in "Descrição"; field names
// here are plain ASCII, so Latin-1 is enough. `items` matters for Combo fields and stays empty for
// text.
EditField campo(const char *field, const char *label, EditKind kind = EditKind::Text, QStringList items = {})
{
    EditField f;
    f.field = QString::fromLatin1(field);
    f.label = QString::fromUtf8(label);
    f.kind = kind;
    f.items = std::move(items);
    return f;
}

// Reads a column of the current row without touching fields of a closed or empty data set. The
// result is then an empty text, so comparisons with "000" simply fail. Trimming lets a padded "000
// " still count as the system's group.
QString atual(ClientDataSet *ds, const char *nome)
{
    return ds->active() && !ds->isEmpty() ? ds->fieldByName(QString::fromLatin1(nome))->asString().trimmed() : QString();
}

// Only the description is editable: the code appears in the grid but has no edit field, because
// the server numbers new groups. `licenca` must already be resolved, since it goes into the config
// as it comes.
ui::RegisterConfig grupos(remote::ConnectionBroker *licenca)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_GrupoDeReajuste");
    c.caption = QStringLiteral("Cadastro de Grupos de Reajuste (Tabela de Frete)");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_GrupoDeReajuste"));
    c.connection = licenca;
    c.provider = QStringLiteral("DataSetProvider_TabDeFreteGrupoReajuste");
    // Pesquisa repeats this select when its text is empty, so a change here belongs there too.
    c.commandText = QStringLiteral("Select * from TabelaDeFreteGrupoDeReajuste");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja Excluir Tipo de Grupo?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Grupos de Reajuste");
    c.columns = {{QStringLiteral("GrupoDeReajuste"), QStringLiteral("Código"), 60, {}},
                 {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 360, {}}};
    c.fields = {campo("Descricao", "Descrição")};
    return c;
}

// Sorted by type and then order, so the grid lists the lines of one type together in their
// sequence. Tipo and Ordem are grid columns without edit fields; a new line gets both from the
// afterNew handler in the constructor.
ui::RegisterConfig observacoes(remote::ConnectionBroker *comercial)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_TabelaFreteCadastroObs");
    c.caption = QStringLiteral("Cadastro de Observações Básicas - Tabela de Frete");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Obs"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_ObsTabelaFrete");
    c.commandText = QStringLiteral("Select * from TABELAOBSERVACAO Order by Tipo,Ordem");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Observação?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Observações");
    c.columns = {{QStringLiteral("Codigo"), QStringLiteral("Código"), 60, {}},
                 {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 80, {}},
                 {QStringLiteral("Ordem"), QStringLiteral("Ordem"), 50, {}},
                 {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 500, {}}};
    c.fields = {campo("Codigo", "Código"), campo("Descricao", "Observações"),
                campo("Imprime", "Imprimir?", EditKind::Combo, {QStringLiteral("SIM"), QStringLiteral("NAO")})};
    return c;
}

} // namespace

// The group "000" is guarded in three places that must agree: the delete question, the enabling of
// the description edit and the check before posting. All three read the code from the data set, so
// they follow the current row.
TForm_GrupoDeReajuste::TForm_GrupoDeReajuste(remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(grupos(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca), parent)
{
    ClientDataSet *ds = dataSet();
    shell::TeclaDeAjuda(this);
    // Set after each opening because the fields are looked up on the open data set. While the code
    // stayed required, a new group could not be posted with the code still blank.
    ds->afterOpen = [](ClientDataSet &d) {
        if (data::Field *f = d.findField(QStringLiteral("GrupoDeReajuste")))
            f->setRequired(false);   // the server numbers new groups
    };
    // The system's group keeps its name and stays.
    m_config.confirm = [ds](const QString &pergunta) {
        if (atual(ds, "GrupoDeReajuste") == QLatin1String("000")) {
            ui::showMessage(QStringLiteral("Tipo Cadastrado pelo Sistema não pode ser Excluido"));
            return false;
        }
        return ui::askYesNo(pergunta);
    };
    // Moving onto "000" greys out the description, and moving off it enables the edit again. An
    // insert keeps it enabled whatever code the row shows. The control is looked up by name at
    // each move and skipped when absent.
    connect(ds, &ClientDataSet::scrolled, this, [this, ds] {
        if (QWidget *w = control(QStringLiteral("Descricao")))
            w->setEnabled(atual(ds, "GrupoDeReajuste") != QLatin1String("000") || ds->state() == data::DataSetState::Insert);
    });
    // Second guard for "000", for changes that don't come through the disabled edit. It compares
    // the old code, so retyping the code in the same edit doesn't lift the protection. A post that
    // leaves the description as it was passes, and so do inserts.
    ds->beforePost = [](ClientDataSet &d) {
        if (d.state() == data::DataSetState::Edit && d.fieldByName(QStringLiteral("GrupoDeReajuste"))->oldValue().toString().trimmed() ==
                                                         QLatin1String("000") &&
            d.fieldByName(QStringLiteral("Descricao"))->asString() != d.fieldByName(QStringLiteral("Descricao"))->oldValue().toString())
            data::abortOperation();
    };

    auto *busca = new QWidget(gridPage());
    auto *h = new QHBoxLayout(busca);
    h->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(busca);
    edit->setObjectName(QStringLiteral("Edit_Pesquisa"));
    auto *ok = new QPushButton(QStringLiteral("OK"), busca);
    ok->setObjectName(QStringLiteral("BitBtn_OK"));
    h->addWidget(edit, 1);
    h->addWidget(ok);
    if (auto *v = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        v->insertWidget(0, busca);
    // editingFinished fires on Enter and on leaving the edit, so either one starts the search.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Pesquisa(edit->text()); });
    // OK passes an empty text, which lists all groups whatever the edit holds.
    connect(ok, &QPushButton::clicked, this, [this] { Pesquisa(QString()); });
}

void TForm_GrupoDeReajuste::Pesquisa(const QString &texto)
{
    ClientDataSet *ds = dataSet();
    // Closing and clearing come before the new select: a P0 left over from an earlier search would
    // otherwise accompany the statement that has no such parameter.
    ds->close();
    ds->params().clear();
    if (texto.trimmed().isEmpty()) {
        ds->setCommandText(QStringLiteral("Select * from TabelaDeFreteGrupoDeReajuste"));
    } else {
        ds->setCommandText(QStringLiteral("Select * from TabelaDeFreteGrupoDeReajuste where Descricao Like :P0") +
                           QLatin1String(shell::ClausulaEscape));
        // Wildcards typed by the user are escaped and only the final % is live, so the search is
        // by prefix: " norte " becomes "NORTE%". The escaping needs the ESCAPE clause appended
        // above; neither works without the other.
        ds->setParam(QStringLiteral("P0"), shell::EscapaLike(texto.trimmed().toUpper()) + u'%');
    }
    // Needs both a false result and an open data set, so an opening that failed and left it closed
    // isn't reported as a search without matches.
    if (!shell::AbreComEspera(*ds, QStringLiteral("Aguarde! Pesquisando Grupos de Reajuste")) && ds->active())
        ui::showMessage(QStringLiteral("Nenhum Grupo foi Encontrado"));
}

TForm_TabelaFreteCadastroObs::TForm_TabelaFreteCadastroObs(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(observacoes(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial), parent)
{
    // Resolved again because the base's config isn't read back here. The handler below keeps this
    // pointer, so the broker has to outlive the screen.
    remote::ConnectionBroker *c = comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial;
    // Runs for each new line, after the kit has started the insert. Every new line begins as type
    // CORPO, and its order is asked from the server at that moment, so pressing New costs one
    // call.
    connect(this, &RegisterScreen::afterNew, this, [this, c] {
        ClientDataSet *ds = dataSet();
        ds->fieldByName(QStringLiteral("Tipo"))->setValue(QStringLiteral("CORPO"));
        ds->fieldByName(QStringLiteral("Ordem"))->setValue(ProximaOrdemPadrao(*c, QStringLiteral("CORPO")));
        ds->fieldByName(QStringLiteral("Imprime"))->setValue(QStringLiteral("SIM"));
    });
    // the code comes first on the page, but a new line starts at its text
    setFirstEdit(control(QStringLiteral("Descricao")));
    // The note and the grid go below the kit's own fields. The grid shares the screen's data set,
    // so it shows the line being edited among its neighbours and moves with it.
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        auto *nota = new QLabel(QStringLiteral("(Indica se será ou não impresso na impressão de tabela de frete)"), editPage());
        nota->setObjectName(QStringLiteral("Label_Imprime"));
        form->addRow(nota);
        // the lines around the one being typed, in print order
        form->addRow(shell::CriaGradeConsulta(editPage(), dataSet(),
                                              {{QStringLiteral("Ordem"), QStringLiteral("Ordem"), 50, {}},
                                               {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 500, {}}},
                                              QStringLiteral("DBGrid_Linhas")));
    }
}

// From the server's numbering, so two workstations never number a line alike.
QString ProximaOrdemPadrao(remote::ConnectionBroker &comercial, const QString &tipo)
{
    // The first argument names the column to number and the second the type it is counted within.
    // The answer is returned as received: its width and leading zeros are the server's doing,
    // nothing pads it here.
    return comercial.appServer()
        .call(QStringLiteral("ProximoCodigoDaTabelaDeFrete"), {QStringLiteral("Ordem"), tipo, QString(), QString()})
        .toString();
}

} // namespace cv::freight
