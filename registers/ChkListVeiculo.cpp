/*
 * Records the inspection of a vehicle on a given day. Leaving the plate field, or picking a plate
 * in the search, runs PlacaExit(), which checks the vehicle and copies the conditions of its check
 * lists into the set nested in the inspection. Each evaluation the user then chooses goes through
 * AvaliacaoChange(), which works out the inspection's situation from all the conditions. Registers
 * and queries use one connection, and the vehicle check uses the other. Once an inspection carries
 * a trip number, its page is disabled and its deletion refused.
 */
#include "registers/ChkListVeiculo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/PesquisasFrota.h"
#include "registers/RegrasFrota.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QToolBar>

namespace cv::registers {

using data::ClientDataSet;
using data::DataSetState;

namespace {

// Ends inside the where clause, so a filter is added to it as a further "and". The left join keeps
// an inspection whose branch is not found, with an empty Sigla. Whoever uses this text must also
// give the :Filial parameter.
const QString kLista = QStringLiteral("select VA.*, Fil.Sigla from VeiculoAvaliacao VA left join Filial Fil on (Fil.Filial=VA.Filial) where VA.Filial=:Filial ");

ui::RegisterConfig configuracaoChkListVeiculo(remote::ConnectionBroker *cadastro)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_ChkListVeiculo");
    c.caption = QStringLiteral("Preenchimento do check-list");
    c.dataSet = new ClientDataSet;
    c.connection = cadastro;
    c.provider = QStringLiteral("DataSetProvider_VeiculoAvaliacao");
    // The same filter as the first entry of ComboBox_Listar, so the first list agrees with what
    // the combo shows.
    c.commandText = kLista + QStringLiteral(" and VA.NumeroDaViagem is null");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.captions.deletar = QStringLiteral("&Excluir  F8 ");
    c.deleteQuestion = QStringLiteral("Deseja realmente excluir esse registro?");
    c.columns = {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                 {QStringLiteral("Sigla"), QStringLiteral("Sigla"), 50, {}},
                 {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                 {QStringLiteral("Data"), QStringLiteral("Data"), 80, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 70, {}},
                 {QStringLiteral("Situacao"), QStringLiteral("Situação"), 90, {}}};
    c.fields = {campo("Placa", "Placa"), campo("Data", "Data", ui::EditKind::Date),
                campo("Situacao", "Situação", ui::EditKind::Combo, {QStringLiteral("APROVADO"), QStringLiteral("REPROVADO")})};
    return c;
}

} // namespace

TForm_ChkListVeiculo::TForm_ChkListVeiculo(remote::ConnectionBroker *cadastro, remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoChkListVeiculo(conexao(cadastro, Servidor::OperacionalCadastro)), parent),
      m_cadastro(conexao(cadastro, Servidor::OperacionalCadastro)), m_operacional(conexao(operacional, Servidor::Operacional))
{
    ClientDataSet_VeiculoAvaliacao = dataSet();
    ClientDataSet_VeiculoAvaliacao->setObjectName(QStringLiteral("ClientDataSet_VeiculoAvaliacao"));
    ClientDataSet_VeiculoAvaliacao->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    pageControl()->setTabText(1, QStringLiteral("Manutenção"));
    // The date is filled from the server when an inspection is created and is not for the user to
    // change.
    if (QWidget *w = control(QStringLiteral("Data")))
        w->setEnabled(false);

    ComboBox_Listar = new QComboBox;
    ComboBox_Listar->setObjectName(QStringLiteral("ComboBox_Listar"));
    // The order of these entries is the order of the filters in Lista(), which picks one by index.
    ComboBox_Listar->addItems({QStringLiteral("em Aberto"), QStringLiteral("Utilizados"), QStringLiteral("Todos")});
    toolBar()->addWidget(new QLabel(QStringLiteral(" Listar ")));
    toolBar()->addWidget(ComboBox_Listar);
    // Connected after the entries are added: the first one added moves the index from -1 to 0,
    // which would otherwise run Lista() while the screen is still being built.
    connect(ComboBox_Listar, &QComboBox::currentIndexChanged, this, &TForm_ChkListVeiculo::Lista);

    BitBtn_PesquisaPlaca = new QPushButton(QStringLiteral("..."), editPage());
    BitBtn_PesquisaPlaca->setObjectName(QStringLiteral("BitBtn_PesquisaPlaca"));
    DBGrid_Condicoes = new QTableView(editPage());
    DBGrid_Condicoes->setObjectName(QStringLiteral("DBGrid_Condicoes"));
    auto *modelo = new data::DataSetModel(DBGrid_Condicoes);
    modelo->setColumns({{QStringLiteral("Condicao"), QStringLiteral("Condição"), 200, {}},
                        {QStringLiteral("Avaliacao"), QStringLiteral("Avaliação"), 90, {}},
                        {QStringLiteral("Reprova"), QStringLiteral("Reprova"), 60, {}},
                        {QStringLiteral("Observacao"), QStringLiteral("Observação"), 260, {}}});
    DBGrid_Condicoes->setModel(modelo);
    auto *avaliacao = new ui::DBComboBox(editPage());
    avaliacao->setObjectName(QStringLiteral("DBComboBox_Avaliacao"));
    avaliacao->addItems({QStringLiteral("ADEQUADO"), QStringLiteral("INADEQUADO")});
    auto *observacao = new ui::DBEdit(editPage());
    observacao->setObjectName(QStringLiteral("DBEdit_Observacao"));
    observacao->setUpperCase(true);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        form->addRow(QString(), BitBtn_PesquisaPlaca);
        form->addRow(QStringLiteral("Condições"), DBGrid_Condicoes);
        form->addRow(QStringLiteral("Avaliação"), avaliacao);
        form->addRow(QStringLiteral("Observação"), observacao);
    }
    // activated comes only from the user's choice, so moving to another condition does not
    // recalculate the situation. The commit comes first because AvaliacaoChange() reads the
    // dataset, not the combo.
    connect(avaliacao, &QComboBox::activated, this, [this, avaliacao] {
        avaliacao->commit();
        AvaliacaoChange();
    });
    // The grid and the two editors under it work on the conditions of the current inspection, so
    // they are bound again at each scroll. A closed set gives null, which unbinds them and leaves
    // no edit link.
    connect(dataSet(), &ClientDataSet::scrolled, this, [this, modelo, avaliacao, observacao] {
        ClientDataSet *c = Condicoes();
        modelo->setDataSet(c);
        avaliacao->setDataField(c, QStringLiteral("Avaliacao"));
        observacao->setDataField(c, QStringLiteral("Observacao"));
        // evaluating a condition of a stored inspection is editing the inspection
        disconnect(m_condicaoEditada);
        if (c)
            m_condicaoEditada = EditaMestreComODetalhe(this, c, dataSet(), [this] { habilitaBotoes(false); });
    });
    connect(BitBtn_PesquisaPlaca, &QPushButton::clicked, this, &TForm_ChkListVeiculo::PesquisaPlacaClick);
    // the plate is checked once each time the user leaves it
    if (QWidget *placa = control(QStringLiteral("Placa")))
        ui::onFieldExit(placa, [this, placa] {
            // PlacaExit() reads the field, so the typed text has to reach it first.
            if (auto *c = ui::DataControl::of(placa))
                c->commit();
            PlacaExit();
        });
    // The plate can be searched only for a new inspection. The explicit disable after this covers
    // the time before the first change of state.
    connect(dataSet(), &ClientDataSet::stateChanged, this, [this] {
        BitBtn_PesquisaPlaca->setEnabled(dataSet()->state() == DataSetState::Insert);
    });
    BitBtn_PesquisaPlaca->setEnabled(false);
    // an inspection used by a trip stays as it is
    connect(pageControl(), &QTabWidget::currentChanged, this, [this](int i) {
        // Index 1 is the edit page. It is decided each time the page is entered: a new inspection
        // is open to editing, and a stored one only while it has no trip.
        if (i == 1)
            editPage()->setEnabled(dataSet()->state() == DataSetState::Insert || texto(dataSet(), "NumeroDaViagem").isEmpty());
    });
    // A linked inspection gets the message and a refusal without being asked about; the question
    // appears only for the others.
    m_config.confirm = [this](const QString &pergunta) {
        const QString viagem = texto(dataSet(), "NumeroDaViagem");
        if (!viagem.isEmpty()) {
            ui::showMessage(QStringLiteral("Esse registro está vinculado à viagem ") + viagem + QStringLiteral(". Ele não pode ser excluído."));
            return false;
        }
        return ui::askYesNo(pergunta);
    };
    // "Cancelar" drops every change not yet sent, the evaluations included
    connect(this, &RegisterScreen::afterCancel, this, [this] {
        if (dataSet()->changeCount() > 0)
            dataSet()->cancelUpdates();
    });
    // Forgetting the last plate makes PlacaExit() load the conditions even when the same plate is
    // typed again. The date is the server's, at midnight, so an inspection begun at 15:30 is kept
    // with 00:00 and the search for a second one on that day can compare by equality. The
    // situation starts as REPROVADO, in line with conditions that start as INADEQUADO.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        m_placaAvaliada.clear();
        ClientDataSet *ds = dataSet();
        ds->fieldByName(QStringLiteral("Data"))->setValue(QDateTime(DataDoServidor(m_cadastro), QTime(0, 0)));
        ds->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
        ds->fieldByName(QStringLiteral("Situacao"))->setValue(QStringLiteral("REPROVADO"));
        if (QWidget *w = control(QStringLiteral("Placa")))
            w->setFocus();
    });
    // the toolbar button (and F8, which presses it) deletes and then reloads the list
    QToolButton *excluir = button(QStringLiteral("ToolButton_Deletar"));
    // The base class connection has to go, or one click would run the deletion twice, once
    // directly and once through Excluir().
    disconnect(excluir, &QToolButton::clicked, this, &RegisterScreen::deletar);
    connect(excluir, &QToolButton::clicked, this, &TForm_ChkListVeiculo::Excluir);
    pesquisaVeiculo = [](QString &nome, QString &placa) { PesquisaVeiculoPorMotorista(nome, placa); };
    resize(685, 400);
}

// Null while the inspections are closed or the nested field is absent. The key fields are released
// at each call, so a condition can be posted without them.
ClientDataSet *TForm_ChkListVeiculo::Condicoes() const
{
    ClientDataSet *ds = dataSet();
    if (!ds->active())
        return nullptr;
    data::Field *f = ds->findField(QStringLiteral("SQLDataSet_VeiculoAvaliacaoCond"));
    ClientDataSet *c = f ? f->nestedDataSet() : nullptr;
    if (c)
        for (const char *k : {"Placa", "Filial", "Data"})
            if (auto *x = c->findField(QString::fromLatin1(k)))
                x->setRequired(false);   // taken from the inspection when stored
    return c;
}

void TForm_ChkListVeiculo::Lista()
{
    ClientDataSet *ds = dataSet();
    ds->close();
    static const char *const filtros[] = {" and VA.NumeroDaViagem is null", " and not VA.NumeroDaViagem is null", ""};
    // The bound turns an index of -1, no entry selected, into 0, the open inspections. Index 1
    // lists those with a trip, and index 2 adds no filter.
    ds->setCommandText(kLista + QLatin1String(filtros[qBound(0, ComboBox_Listar->currentIndex(), 2)]));
    ds->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    abre();
}

// Checks the plate in steps and loads its conditions only when all of them pass. A refusal shows
// its reason, returns to the plate and leaves the conditions as they were. m_placaAvaliada is set
// at the very end, so a refused plate is checked again at the next exit.
void TForm_ChkListVeiculo::PlacaExit()
{
    ClientDataSet *ds = dataSet();
    if (!ds->active() || !ds->isEditing())
        return;
    const QString placa = NormalizaPlaca(ds->fieldByName(QStringLiteral("Placa"))->asString());
    if (placa.isEmpty())
        return;
    // leaving the plate again (to confirm, say) keeps the evaluations already made
    ClientDataSet *feitas = Condicoes();
    if (placa == m_placaAvaliada && feitas && !feitas->isEmpty())
        return;
    // The normalised plate goes back to the field, so the inspection, the queries and the
    // conditions all carry the same spelling.
    ds->fieldByName(QStringLiteral("Placa"))->setValue(placa);
    QWidget *campoPlaca = control(QStringLiteral("Placa"));
    const auto volta = [campoPlaca] {
        if (campoPlaca)
            campoPlaca->setFocus();
    };
    const QString filial = shell::Config().Filial;
    // Only a new inspection is looked up, since a stored one would find itself.
    if (ds->state() == DataSetState::Insert) {
        const QDate hoje = DataDoServidor(m_cadastro);
        const data::DataPacket dup =
            consulta(m_cadastro, QStringLiteral("Select Placa from VeiculoAvaliacao where Filial=:Filial and Placa=:Placa and Data=:Data "),
                     {data::Param{QStringLiteral("Filial"), filial}, data::Param{QStringLiteral("Placa"), placa},
                      data::Param{QStringLiteral("Data"), QDateTime(hoje, QTime(0, 0)), data::FieldType::DateTime}});
        if (!dup.rows.isEmpty()) {
            ui::showMessage(QStringLiteral("Já foi feita a avaliação desse veículo nessa data (") + hoje.toString(QStringLiteral("dd/MM/yyyy")) + u')');
            // Gives up the whole new inspection, whereas the refusals further down keep it open
            // for another plate.
            ds->cancel();
            volta();
            return;
        }
    }
    if (!m_operacional->appServer().call(QStringLiteral("VerificaVeiculo"), {placa}).toBool()) {
        ui::showMessage(QStringLiteral("Veículo não Cadastrado"));
        volta();
        return;
    }
    // The vehicle may have several check lists at this branch, and the items of all of them come
    // together. Because of the left joins, a check list without items still gives one row, with a
    // null condition.
    const data::DataPacket itens = consulta(
        m_cadastro,
        QStringLiteral("select CLIC.*, CLC.Descricao from VeiculoCheckList VCL left join CheckListItemCondicao CLIC on (CLIC.Filial=VCL.Filial and "
                       "CLIC.Codigo=VCL.Codigo) left join CheckListCondicao CLC on (CLC.Condicao=CLIC.Condicao) where VCL.Placa=:Placa and "
                       "VCL.Filial=:Filial "),
        {data::Param{QStringLiteral("Placa"), placa}, data::Param{QStringLiteral("Filial"), filial}});
    const int iCond = itens.indexOf(QStringLiteral("Condicao"));
    // Counting rows is not enough, for the reason above: at least one must carry a condition.
    bool algum = false;
    for (const data::Row &r : itens.rows)
        algum = algum || !r.value(iCond).isNull();
    if (!algum) {
        ui::showMessage(QStringLiteral("Não há Check-List cadastrado para esse veículo."));
        volta();
        return;
    }
    // Conditions of a plate typed earlier are removed before the new ones are added.
    ClientDataSet *c = Condicoes();
    while (!c->isEmpty()) {
        c->first();
        c->remove();
    }
    // the description comes last in the row: the joined condition's, not the item's copy
    int iDesc = -1;
    // There is no break, so the last match wins: with the name at positions 4 and 9, the result is
    // 9.
    for (int i = 0; i < itens.fields.size(); ++i)
        if (itens.fields[i].name.compare(QLatin1String("Descricao"), Qt::CaseInsensitive) == 0)
            iDesc = i;
    const int iReprova = itens.indexOf(QStringLiteral("Reprova"));
    for (const data::Row &r : itens.rows) {
        if (r.value(iCond).isNull())
            continue;
        c->append();
        c->fieldByName(QStringLiteral("Placa"))->setValue(placa);
        c->fieldByName(QStringLiteral("Filial"))->setValue(filial);
        c->fieldByName(QStringLiteral("Data"))->setValue(ds->fieldByName(QStringLiteral("Data"))->value());
        // The inspection's Condicao holds the description text, not the condition's code.
        c->fieldByName(QStringLiteral("Condicao"))->setValue(r.value(iDesc).toString().trimmed());
        // A condition counts as inadequate until the user says otherwise. Its Reprova mark is
        // copied along, because AvaliacaoChange() reads it from here and not from the check list.
        c->fieldByName(QStringLiteral("Avaliacao"))->setValue(QStringLiteral("INADEQUADO"));
        c->fieldByName(QStringLiteral("Reprova"))->setValue(r.value(iReprova));
        c->post();
    }
    c->first();
    // The situation waits for the user's first evaluation.
    m_placaAvaliada = placa;
}

// Writing the field by code is not leaving it, so the checks are called directly. An empty plate
// means nothing was picked, and the inspection stays as it was.
void TForm_ChkListVeiculo::PesquisaPlacaClick()
{
    if (dataSet()->state() != DataSetState::Insert)
        return;
    QString nome, placa;
    pesquisaVeiculo(nome, placa);
    if (placa.isEmpty())
        return;
    dataSet()->fieldByName(QStringLiteral("Placa"))->setValue(placa);
    PlacaExit();
}

void TForm_ChkListVeiculo::AvaliacaoChange()
{
    ClientDataSet *ds = dataSet();
    ClientDataSet *c = Condicoes();
    if (!c || !ds->isEditing())
        return;
    // The evaluation just chosen is posted first, so the list below is built from finished rows.
    if (c->isEditing())
        c->post();
    QList<CondicaoAvaliada> lista;
    // Rows are read by index, which leaves the cursor on the condition the user is evaluating.
    for (int i = 0; i < c->recordCount(); ++i)
        lista.append({c->valueAt(i, c->fieldByName(QStringLiteral("Avaliacao"))).toString(),
                      c->valueAt(i, c->fieldByName(QStringLiteral("Reprova"))).toString()});
    ds->fieldByName(QStringLiteral("Situacao"))->setValue(SituacaoDaAvaliacao(lista));
}

// deletar() does not report whether the user agreed or the deletion was refused, so the row count
// tells: from 12 to 11 the list is read again with the chosen filter, and at 12 nothing more
// happens. A closed set counts as 0 and never leads to a reload.
void TForm_ChkListVeiculo::Excluir()
{
    ClientDataSet *ds = dataSet();
    const int antes = ds->active() ? ds->recordCount() : 0;
    deletar();
    if (ds->active() && ds->recordCount() < antes)
        Lista();
}

} // namespace cv::registers
