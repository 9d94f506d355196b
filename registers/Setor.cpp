/*
 * Builds the register screen for sectors over a dataset that carries its postal-code ranges as a
 * nested dataset. A search mode becomes a condition that abreCom appends to one base query, after
 * sending what is still pending. Typed ranges pass an overlap test against the stored ranges and
 * the ones still held locally. The sector is then posted before the range is appended, and put
 * back in edit so that one confirmation sends both. The kind of the current sector decides whether
 * the range panel shows, so scrolling, opening, cancelling and choosing a kind all end in
 * TipoEscolhido.
 */
#include "registers/Setor.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/ConsultaCidadeEstado.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using Col = cv::data::DataSetModel::Column;

namespace {
// Makes a parameter typed as a string, so codes keep their leading zeros: the CEP "01310100"
// reaches the query with all eight digits.
data::Param textoSetor(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v, data::FieldType::String}; }

// The trailing space lets abreCom append a condition directly, and those conditions rely on the
// aliases Se and Cid. The left join keeps sectors that have no city; their Uf and Cidade come back
// null.
const char *const SqlBase = "Select Se.*, Cid.Uf, Cid.Cidade from SETOR Se Left Join CIDADE Cid on (Se.CodigoDaCidade=Cid.CodigoDaCidade) ";

// Reduces a CEP to the form the queries compare: "01310-100" becomes "01310100". A masked field
// left blank still returns its hyphen, which becomes an empty string here.
QString soCep(const QString &texto) { return shell::RemoveCaracteres(texto, QStringLiteral("+-/, ")); }

// A free function, because RegisterScreen needs the whole configuration before the derived
// constructor's body can run.
cv::ui::RegisterConfig configuracaoSetor(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Setor");
    c.caption = QStringLiteral("Cadastro de Setores");
    // Created without a parent at this point; the constructor gets the same object back through
    // dataSet().
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Setor"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_Setor");
    c.commandText = QString::fromLatin1(SqlBase);
    c.captions.consulta = QStringLiteral(" Consulta ");
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Setor?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Setores");
    c.columns = {{QStringLiteral("TipoDeSetor"), QStringLiteral("Tipo"), 50, {}},
                 {QStringLiteral("CodigoDoSetor"), QStringLiteral("Cód Setor"), 80, {}},
                 {QStringLiteral("Bairro"), QStringLiteral("Bairro / Setor"), 240, {}},
                 {QStringLiteral("CodigoDaCidade"), QStringLiteral("Cód Cidade"), 80, {}},
                 {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 180, {}},
                 {QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}}};
    // The order counts: the constructor inserts the city buttons at form row 5, just after the
    // fifth entry, CodigoDaCidade. The codes BAI, CLI and GEO are also the literals that Pesquisar
    // and TipoEscolhido compare against.
    c.fields = {campo("CodigoDoSetor", "Código do Setor/Bairro"), campo("Bairro", "Nome do Setor/Bairro"), campo("Cidade", "Cidade"),
                campo("Uf", "UF"), campo("CodigoDaCidade", "Código da Cidade"),
                campo("TipoDeSetor", "Tipo", cv::ui::EditKind::Combo, {QStringLiteral("BAI"), QStringLiteral("CLI"), QStringLiteral("GEO")}),
                campo("ChaveDoSetor", "Chave do Setor")};
    return c;
}
} // namespace

// Two closed ranges meet when each starts no later than the other ends. Comparing text gives
// numeric order only because both sides have eight digits. For 01000000-01999999 and
// 01999999-02999999 both tests hold, so a single shared end counts as an overlap.
bool FaixasDeCepSobrepoem(const QString &ini1, const QString &fim1, const QString &ini2, const QString &fim2)
{
    return ini1 <= fim2 && ini2 <= fim1;
}

// Runs the FaixasDeCepSobrepoem test in SQL, so the new end is compared with the stored start and
// the new start with the stored end. The current sector's own stored ranges count as well.
// Coalesce lets a range whose sector is absent or has no kind match an empty tipoDeSetor. A failed
// query throws, and the caller has to catch it.
bool FaixaDeCepJaCadastrada(data::ProviderConnection *c, const QString &cepInicial, const QString &cepFinal, const QString &tipoDeSetor)
{
    // any shared CEP counts, not only a range wholly inside a stored one
    return !consulta(c, QStringLiteral("Select SC.* From SetorCep SC Left Join SETOR S on (S.ChaveDoSetor=SC.ChaveDoSetor) where "
                                       "SC.CepInicial <= :CepFim and SC.CepFinal >= :CepIni and Coalesce(S.TipoDeSetor, '') = :Tipo"),
                     {textoSetor("CepIni", cepInicial), textoSetor("CepFim", cepFinal), textoSetor("Tipo", tipoDeSetor.trimmed())})
                .rows.isEmpty();
}

// conexao is called twice because the base class is built before m_operacional and needs the
// connection first.
TForm_Setor::TForm_Setor(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoSetor(conexao(operacional, Servidor::Operacional)), parent), m_operacional(conexao(operacional, Servidor::Operacional))
{
    ClientDataSet_Setor = dataSet();
    ClientDataSet_SetorCep = new ClientDataSet(this);
    ClientDataSet_SetorCep->setObjectName(QStringLiteral("ClientDataSet_SetorCep"));
    // The ranges have no provider or command of their own: they live in the SETORCEP field of the
    // current sector row, so they follow its scrolling and are sent with it.
    ClientDataSet_SetorCep->setDataSetField(ClientDataSet_Setor, QStringLiteral("SETORCEP"));
    // A replaceable default. The three output strings are written only when a city was really
    // chosen, and they are filled while the dialog, a local object, still exists.
    escolheCidade = [this](QString &codigo, QString &cidade, QString &uf) {
        shell::TForm_ConsultaCidadeEstado dialogo(this);
        if (ui::runModal(dialogo) != QDialog::Accepted || !dialogo.ClientDataSet_Cidade->active() || dialogo.ClientDataSet_Cidade->isEmpty())
            return false;
        codigo = dialogo.ClientDataSet_Cidade->fieldByName(QStringLiteral("CodigoDaCidade"))->asString();
        cidade = dialogo.ClientDataSet_Cidade->fieldByName(QStringLiteral("Cidade"))->asString();
        uf = dialogo.ClientDataSet_Cidade->fieldByName(QStringLiteral("Uf"))->asString();
        return true;
    };

    // search modes above the grid
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_TipoConsulta = new QComboBox(barra);
    ComboBox_TipoConsulta->setObjectName(QStringLiteral("ComboBox_TipoConsulta"));
    // These texts double as the mode identifiers: the visibility lambda, the change handler and
    // Pesquisar compare them literally, so a renamed item must be renamed there too.
    ComboBox_TipoConsulta->addItems({QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("UF+CIDADE+BAIRRO"),
                                     QStringLiteral("SETOR GEOMAPAS"), QStringLiteral("SETOR DE CLIENTES"), QStringLiteral("SETORES"),
                                     QStringLiteral("CEP")});
    Edit_Texto = new QLineEdit(barra);
    Edit_Texto->setObjectName(QStringLiteral("Edit_Texto"));
    ComboBox_Uf = new QComboBox(barra);
    ComboBox_Uf->setObjectName(QStringLiteral("ComboBox_Uf"));
    ComboBox_Uf->setEditable(true);
    Edit_Cidade = new QLineEdit(barra);
    Edit_Cidade->setObjectName(QStringLiteral("Edit_Cidade"));
    Edit_Bairro = new QLineEdit(barra);
    Edit_Bairro->setObjectName(QStringLiteral("Edit_Bairro"));
    Edit_Cep = new QLineEdit(barra);
    Edit_Cep->setObjectName(QStringLiteral("Edit_Cep"));
    // The part after the semicolon makes the underscore the blank character. The hyphen stays in
    // text(), which is why the value goes through soCep before it is used.
    Edit_Cep->setInputMask(QStringLiteral("99999-999;_"));
    auto *ok = new QPushButton(QStringLiteral("OK"), barra);
    ok->setObjectName(QStringLiteral("Button_OK"));
    h->addWidget(new QLabel(QStringLiteral("Tipo Consulta"), barra));
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox_TipoConsulta, Edit_Texto, ComboBox_Uf, Edit_Cidade, Edit_Bairro, Edit_Cep, ok})
        h->addWidget(w);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    // Shows just the inputs that the chosen mode reads. Three modes take no input, so for them
    // only the combo and the OK button remain.
    auto modo = [this] {
        const QString m = ComboBox_TipoConsulta->currentText();
        Edit_Texto->setVisible(m == u"BAIRRO" || m == u"CIDADE");
        for (QWidget *w : std::initializer_list<QWidget *>{ComboBox_Uf, Edit_Cidade, Edit_Bairro})
            w->setVisible(m == u"UF+CIDADE+BAIRRO");
        Edit_Cep->setVisible(m == u"CEP");
    };
    // The modes without input have nothing to wait for, so choosing one runs the search at once.
    connect(ComboBox_TipoConsulta, &QComboBox::currentIndexChanged, this, [this, modo] {
        modo();
        const QString m = ComboBox_TipoConsulta->currentText();
        if (m == u"SETOR GEOMAPAS" || m == u"SETOR DE CLIENTES" || m == u"SETORES")
            Pesquisar();
    });
    connect(ok, &QPushButton::clicked, this, &TForm_Setor::Pesquisar);
    // editingFinished also fires when the field loses focus. The test for empty text keeps a mere
    // pass through the field from listing the whole table.
    connect(Edit_Texto, &QLineEdit::editingFinished, this, [this] {
        if (!Edit_Texto->text().isEmpty())
            Pesquisar();
    });
    try {
        for (const auto &r : consulta(m_operacional, QStringLiteral("Select Uf from ESTADO order by Uf")).rows)
            ComboBox_Uf->addItem(r.value(0).toString().trimmed());
    } catch (const std::exception &) {
        // the list stays empty; the UF can still be typed
    }
    // This fires the handler connected above, but the mode is not one of the three that search at
    // once, so the screen opens without running a sector query.
    ComboBox_TipoConsulta->setCurrentText(QStringLiteral("UF+CIDADE+BAIRRO"));
    // The combo is editable, so "SP" is set even if the query for the list failed.
    ComboBox_Uf->setCurrentText(QStringLiteral("SP"));
    Edit_Cidade->setText(QStringLiteral("SAO PAULO"));
    modo();

    // edit page: city buttons and the ranges with their own navigator
    auto *cidadeBotoes = new QWidget(editPage());
    auto *hc = new QHBoxLayout(cidadeBotoes);
    hc->setContentsMargins(0, 0, 0, 0);
    auto *buscaCidade = new QPushButton(QStringLiteral("..."), cidadeBotoes);
    buscaCidade->setObjectName(QStringLiteral("Button_Cidade"));
    auto *limpa = new QPushButton(QStringLiteral("Limpar"), cidadeBotoes);
    limpa->setObjectName(QStringLiteral("Button_Limpar"));
    hc->addWidget(buscaCidade);
    hc->addWidget(limpa);
    hc->addStretch();
    connect(buscaCidade, &QPushButton::clicked, this, &TForm_Setor::EscolheCidade);
    connect(limpa, &QPushButton::clicked, this, &TForm_Setor::LimpaCidade);

    // Label, grid, fields and buttons share this one parent so that TipoEscolhido can hide or show
    // them together.
    Panel_Faixas = new QWidget(editPage());
    Panel_Faixas->setObjectName(QStringLiteral("Panel_Faixas"));
    auto *lf = new QVBoxLayout(Panel_Faixas);
    lf->setContentsMargins(0, 0, 0, 0);
    lf->addWidget(new QLabel(QStringLiteral("Faixas de Cep"), Panel_Faixas));
    DBGrid_SetorCep = shell::CriaGradeConsulta(Panel_Faixas, ClientDataSet_SetorCep,
                                               {Col{QStringLiteral("CepInicial"), QStringLiteral("Cep Inicial"), 100, {}},
                                                Col{QStringLiteral("CepFinal"), QStringLiteral("Cep Final"), 100, {}}},
                                               QStringLiteral("DBGrid_SetorCep"));
    lf->addWidget(DBGrid_SetorCep, 1);
    auto *hf = new QHBoxLayout;
    Edit_CepInicial = new QLineEdit(Panel_Faixas);
    Edit_CepInicial->setObjectName(QStringLiteral("Edit_CepInicial"));
    Edit_CepFinal = new QLineEdit(Panel_Faixas);
    Edit_CepFinal->setObjectName(QStringLiteral("Edit_CepFinal"));
    for (QLineEdit *e : {Edit_CepInicial, Edit_CepFinal})
        e->setInputMask(QStringLiteral("99999-999;_"));
    auto *inclui = new QPushButton(QStringLiteral("+"), Panel_Faixas);
    inclui->setObjectName(QStringLiteral("Button_IncluiFaixa"));
    auto *exclui = new QPushButton(QStringLiteral("-"), Panel_Faixas);
    exclui->setObjectName(QStringLiteral("Button_ExcluiFaixa"));
    hf->addWidget(Edit_CepInicial);
    hf->addWidget(Edit_CepFinal);
    hf->addWidget(inclui);
    hf->addWidget(exclui);
    lf->addLayout(hf);
    connect(inclui, &QPushButton::clicked, this, [this] { IncluiFaixa(); });
    connect(exclui, &QPushButton::clicked, this, &TForm_Setor::ExcluiFaixa);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        // Row 5 follows CodigoDaCidade, counting from zero in the order of the configured fields.
        // Adding or moving a field before it means changing this number.
        form->insertRow(5, QString(), cidadeBotoes);
        form->addRow(Panel_Faixas);
    }
    // activated reports only a choice made by the user. Kind changes that come from scrolling or
    // opening are covered by afterScroll and afterOpen below.
    if (auto *tipo = qobject_cast<QComboBox *>(control(QStringLiteral("TipoDeSetor"))))
        connect(tipo, &QComboBox::activated, this, &TForm_Setor::TipoEscolhido);
    setFirstEdit(control(QStringLiteral("TipoDeSetor")));

    // The city name can be typed only for a new sector. The other three controls stay disabled in
    // every state, since their values come from the city look-up or the server.
    auto estado = [this] {
        const bool inserindo = dataSet()->state() == data::DataSetState::Insert;
        if (QWidget *w = control(QStringLiteral("Cidade")))
            w->setEnabled(inserindo);
        for (const char *f : {"Uf", "CodigoDaCidade", "ChaveDoSetor"})
            if (QWidget *w = control(QString::fromLatin1(f)))
                w->setEnabled(false);
    };
    connect(dataSet(), &ClientDataSet::stateChanged, this, estado);
    // a range added posts the sector for it; cancelling drops both, so nothing goes out later
    connect(this, &RegisterScreen::afterCancel, this, [this] {
        // IncluiFaixa has already posted the sector and reopened the edit, so a cancel undoes just
        // that last edit. A change count still above zero reveals the posted part, which must be
        // discarded separately.
        if (ClientDataSet_Setor->active() && ClientDataSet_Setor->changeCount() > 0)
            descartaPendentes(ClientDataSet_Setor);
        TipoEscolhido();
    });
    ClientDataSet_Setor->afterScroll = [this](ClientDataSet &) { TipoEscolhido(); };
    // the server gives a new sector its key (and its code when blank); its ranges take the key
    ClientDataSet_Setor->afterOpen = [this](ClientDataSet &ds) {
        // With the fields still required, a new sector with a blank key could not be posted
        // locally and would never reach the server that fills it. A field missing from the result
        // is skipped.
        for (const char *f : {"ChaveDoSetor", "CodigoDoSetor"})
            if (data::Field *x = ds.findField(QString::fromLatin1(f)))
                x->setRequired(false);
        TipoEscolhido();
    };
}

// Reopens the sector dataset with SqlBase plus the given condition. semLinhas is shown when the
// query succeeds but finds nothing; a remote error shows its own message instead. Focus moves to
// the grid only when there are rows.
void TForm_Setor::abreCom(const QString &condicao, const data::Params &params, const QString &semLinhas)
{
    ClientDataSet *ds = dataSet();
    try {
        // Pending changes are sent while the old rows are still open. If that raises a
        // RemoteError, the search stops before the close and the rows stay on screen.
        if (ds->changeCount() > 0)
            aplica();
        ds->close();
        ds->setCommandText(QString::fromLatin1(SqlBase) + condicao);
        for (const auto &p : params)
            ds->setParam(p.name, p.value);
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty()) {
        ui::showMessage(semLinhas);
        return;
    }
    grid()->setFocus();
}

// Turns the chosen mode into a condition and its parameters for abreCom. Typed values travel as
// parameters; the one piece put into the SQL text is a column name picked from two fixed literals.
void TForm_Setor::Pesquisar()
{
    const QString modo = ComboBox_TipoConsulta->currentText();
    const QString nenhumBairro = t("Não existe nenhum Setor cadastrado para este Bairro / Cidade!");
    if (modo == u"BAIRRO" || modo == u"CIDADE") {
        const QString coluna = modo == u"BAIRRO" ? QStringLiteral("Se.Bairro") : QStringLiteral("Cid.Cidade");
        // The added % makes this a prefix search: "VILA" becomes "VILA%" and finds "VILA MARIANA".
        // EscapaLike goes with the ESCAPE clause, so that a wildcard typed by the user is matched
        // as an ordinary character.
        abreCom(QStringLiteral("where %1 like :P0 ESCAPE '\\'").arg(coluna), {textoSetor("P0", shell::EscapaLike(Edit_Texto->text()) + u'%')}, nenhumBairro);
        // With no rows the text is emptied and focused for another try; the other modes leave
        // their inputs as typed.
        if (dataSet()->isEmpty()) {
            Edit_Texto->clear();
            Edit_Texto->setFocus();
        }
    } else if (modo == u"UF+CIDADE+BAIRRO") {
        // UF and city are both required, but the neighbourhood may stay blank: its pattern is then
        // just "%", which lists the named sectors of the whole city.
        const QString uf = ComboBox_Uf->currentText().trimmed(), cidade = Edit_Cidade->text().trimmed();
        if (uf.isEmpty()) {
            ui::showMessage(QStringLiteral("Informe a UF!"));
            return;
        }
        if (cidade.isEmpty()) {
            ui::showMessage(QStringLiteral("Informe a Cidade!"));
            return;
        }
        QString codigo;
        try {
            // The city is resolved to its code by exact name first. That lets the screen tell an
            // unknown city from a city without matching sectors, and the sector query can then
            // filter on the stored code.
            const data::DataPacket p = consulta(m_operacional, QStringLiteral("Select CodigoDaCidade From CIDADE where Uf=:Uf and Cidade=:Cidade"),
                                                {textoSetor("Uf", uf), textoSetor("Cidade", cidade)});
            if (!p.rows.isEmpty())
                codigo = p.rows.first().value(0).toString();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return;
        }
        // Covers both a query without rows and a row whose code is null.
        if (codigo.isEmpty()) {
            ui::showMessage(t("Cidade não encontrada"));
            return;
        }
        abreCom(QStringLiteral("where Se.CodigoDaCidade=:Cidade and Se.Bairro Like :Bairro ESCAPE '\\'"),
                {textoSetor("Cidade", codigo), textoSetor("Bairro", shell::EscapaLike(Edit_Bairro->text().trimmed()) + u'%')},
                QStringLiteral("Nenhum Bairro foi Encontrado para esta pesquisa"));
    } else if (modo == u"SETOR GEOMAPAS") {
        abreCom(QStringLiteral("where Se.TipoDeSetor='GEO' "), {}, t("Não há Setor Geomapas cadastrado!"));
    } else if (modo == u"SETOR DE CLIENTES") {
        abreCom(QStringLiteral("where Se.TipoDeSetor='CLI' "), {}, t("Não há Setor de Clientes cadastrado!"));
    } else if (modo == u"SETORES") {
        // An empty condition leaves SqlBase as it is, so every sector is listed.
        abreCom(QString(), {}, t("Não há nenhum setor cadastrado!"));
    } else if (modo == u"CEP") {
        // between includes both ends, so 01310100 is found in a range that starts or ends exactly
        // there. The extra join returns a sector once for each of its ranges that holds the CEP.
        abreCom(QStringLiteral("Left Join SETORCEP SeC on (Se.ChaveDoSetor=SeC.ChaveDoSetor)where :Cep between SeC.CepInicial and SeC.CepFinal"),
                {textoSetor("Cep", soCep(Edit_Cep->text()))}, t("Não existe nenhum setor cadastrado para este CEP"));
    }
}

void TForm_Setor::EscolheCidade()
{
    QString codigo, cidade, uf;
    // An empty std::function would throw when called, hence the first test. A cancelled look-up
    // leaves the sector untouched.
    if (!escolheCidade || !escolheCidade(codigo, cidade, uf))
        return;
    ClientDataSet *ds = dataSet();
    // A city is written only to a sector being inserted; for a stored one the choice is dropped.
    if (ds->state() != data::DataSetState::Insert)
        return;
    // Cidade and Uf are joined columns, not looked up again when the code changes, so all three
    // are set together to keep the row consistent on screen.
    ds->fieldByName(QStringLiteral("CodigoDaCidade"))->setValue(codigo);
    ds->fieldByName(QStringLiteral("Cidade"))->setValue(cidade);
    ds->fieldByName(QStringLiteral("Uf"))->setValue(uf);
    if (QWidget *w = control(QStringLiteral("TipoDeSetor")))
        w->setFocus();
}

// Unlike EscolheCidade, this also works on a stored sector, opening an edit when none is in
// progress. The fields become null rather than empty text, and nothing is sent until the edit is
// confirmed.
void TForm_Setor::LimpaCidade()
{
    ClientDataSet *ds = dataSet();
    if (!ds->active() || ds->isEmpty())
        return;
    if (!ds->isEditing())
        ds->edit();
    for (const char *f : {"CodigoDaCidade", "Uf", "Cidade"})
        ds->fieldByName(QString::fromLatin1(f))->clear();
}

void TForm_Setor::TipoEscolhido()
{
    // The combo's value has to reach the field first, otherwise the test below would read the kind
    // from before the choice.
    ui::commitDataControls(editPage());
    ClientDataSet *ds = dataSet();
    // A closed or empty dataset counts as not "CLI", so the panel then stays visible. Trimming
    // lets a padded value match.
    const bool clientes = ds->active() && !ds->isEmpty() && ds->fieldByName(QStringLiteral("TipoDeSetor"))->asString().trimmed() == u"CLI";
    Panel_Faixas->setVisible(!clientes);
}

bool TForm_Setor::IncluiFaixa()
{
    ClientDataSet *ds = dataSet();
    // An empty dataset is accepted only while a row is being typed, which is the case of the very
    // first sector.
    if (!ds->active() || (ds->isEmpty() && !ds->isEditing()))
        return false;
    const QString ini = soCep(Edit_CepInicial->text()), fim = soCep(Edit_CepFinal->text());
    // Both CEPs must be complete: "01310-10" leaves seven digits and is refused without a message.
    // Equal ends are allowed and make a range of a single code.
    if (ini.size() != 8 || fim.size() != 8 || ini > fim)
        return false;
    bool repetida = false;
    try {
        // If the server cannot be asked, the range is refused, since an overlap could not be ruled
        // out.
        repetida = FaixaDeCepJaCadastrada(m_operacional, ini, fim, ds->fieldByName(QStringLiteral("TipoDeSetor"))->asString());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // ranges typed into this sector and not yet sent count too
    ClientDataSet *faixas = ClientDataSet_SetorCep;
    // The kind needs no test here because these rows all belong to the same sector. Rows are read
    // by index, and the loop is skipped when the server has already found an overlap.
    for (int r = 0; r < faixas->recordCount() && !repetida; ++r)
        repetida = FaixasDeCepSobrepoem(ini, fim, faixas->valueAt(r, faixas->fieldByName(QStringLiteral("CepInicial"))).toString(),
                                        faixas->valueAt(r, faixas->fieldByName(QStringLiteral("CepFinal"))).toString());
    if (repetida) {
        ui::showMessage(t("Esta Faixa de Cep já existe no cadastro!"));
        // A refused duplicate also cancels the sector's open edit; changes posted earlier remain
        // pending.
        if (ds->isEditing())
            ds->cancel();
        return false;
    }
    // the range belongs to the sector row as it stands: a new sector is posted first
    ui::commitDataControls(editPage());
    // Posting only writes to the local change log; the server sees nothing until the changes are
    // applied.
    if (ds->isEditing())
        ds->post();
    faixas->append();
    faixas->fieldByName(QStringLiteral("ChaveDoSetor"))->setRequired(false);   // the sector's, when stored
    faixas->fieldByName(QStringLiteral("CepInicial"))->setValue(ini);
    faixas->fieldByName(QStringLiteral("CepFinal"))->setValue(fim);
    // For a new sector this is still blank, which is why the field was made optional just above.
    faixas->fieldByName(QStringLiteral("ChaveDoSetor"))->setValue(ds->fieldByName(QStringLiteral("ChaveDoSetor"))->asString());
    faixas->post();
    // the range goes with the sector: "&Confirmar F6 " sends them, and it acts only while editing
    if (!ds->isEditing())
        ds->edit();
    // Cleared only on success, so a refused range stays in the fields to be corrected.
    Edit_CepInicial->clear();
    Edit_CepFinal->clear();
    return true;
}

void TForm_Setor::ExcluiFaixa()
{
    ClientDataSet *faixas = ClientDataSet_SetorCep;
    // The question comes last, so it is asked only when there is a range to delete.
    if (!faixas->active() || faixas->isEmpty() || !ui::askYesNo(t("Deseja excluir esta Faixa de Cep?")))
        return;
    faixas->remove();
    ClientDataSet *ds = dataSet();
    // For a sector still being inserted, the removal simply waits with it. Otherwise the open edit
    // is posted and everything pending is sent at once, without waiting for the confirm button. A
    // new sector that already gained a range is in Edit by then, because IncluiFaixa reopened it,
    // so it is sent here too.
    if (ds->state() != data::DataSetState::Insert) {
        ds->checkBrowseMode();
        aplica();
    }
}

} // namespace cv::registers
