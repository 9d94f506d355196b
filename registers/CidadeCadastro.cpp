/*
 * Builds the window in which cities are searched, edited and stored. The constructor hands
 * RegisterScreen its data set, grid columns and edit fields, then puts a search bar above the grid
 * and fills the Uf list from ESTADO. The search methods work on the register's own data set: they
 * close it, set another command and open it again, so a search replaces the rows shown. For a new
 * city the code is asked of the server, and it stays empty when that call fails.
 */
#include "registers/CidadeCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QTableView>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::data::DataSetState;
using cv::ui::EditKind;

namespace {


cv::ui::RegisterConfig configuracaoCidadeCadastro(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CidadeCadastro");
    c.caption = QStringLiteral("Cadastro de Cidades");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Cidade"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_Cidade");
    // Stored cities are expected to have a code, so this opens the set with its columns but no
    // rows until a search sets another command.
    c.commandText = QStringLiteral("Select * From CIDADE where CodigoDaCidade is Null");
    c.captions.consulta = QStringLiteral("   &Pesquisar   ");
    c.captions.cadastro = QStringLiteral("   &Cadastro   ");
    c.deleteQuestion = QStringLiteral("Deseja Excluir esta Cidade?");
    c.applyAfterDelete = false;   // travels with the next posted city
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Cidades");
    c.columns = {{QStringLiteral("CodigoDaCidade"), t("Código"), 60, {}}, {QStringLiteral("Uf"), QStringLiteral("Uf"), 30, {}},
                 {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 260, {}}, {QStringLiteral("CepDaLocalidade"), QStringLiteral("Cep"), 80, {}},
                 {QStringLiteral("SituacaoDaLocalidade"), t("Situação"), 60, {}},
                 {QStringLiteral("TipoDeLocalidade"), QStringLiteral("Tipo de Localidade"), 180, {}}};
    // Uf gets no choices here, unlike the other combos, because the constructor fills it from
    // ESTADO.
    c.fields = {campo("CodigoDaCidade", "Código"),
                campo("Uf", "Uf", EditKind::Combo),
                campo("Cidade", "Cidade"),
                campo("CepDaLocalidade", "Cep"),
                campo("TipoDeLocalidade", "Tipo de Localidade", EditKind::Combo,
                      {QStringLiteral("DISTRITO"), QStringLiteral("MUNICIPIO"), QStringLiteral("POVOADO"), QStringLiteral("REGIAO ADMINISTRATIVA")}),
                campo("SituacaoDaLocalidade", "Situação", EditKind::Combo, {QStringLiteral("N"), QStringLiteral("C")}),
                campo("CapitalInterior", "Capital/Interior", EditKind::Combo, {QStringLiteral("CAPITAL"), QStringLiteral("INTERIOR")}),
                campo("AliquotaDeIss", "Alíquota de ISS"),
                campo("CodigoIBGE", "Código do IBGE"),
                campo("Dipam", "Dipam")};
    return c;
}

} // namespace

// The base class is built before m_comercial, so conexao runs once for the configuration and again
// for the member. Reading m_comercial in the base's arguments would use an uninitialised pointer.
TForm_CidadeCadastro::TForm_CidadeCadastro(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(configuracaoCidadeCadastro(conexao(comercial, Servidor::Comercial)), parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    ClientDataSet_Cidade = dataSet();
    ClientDataSet_Estado = new ClientDataSet(this);
    ClientDataSet_Estado->setObjectName(QStringLiteral("ClientDataSet_Estado"));
    ClientDataSet_Estado->setRemoteServer(m_comercial);
    ClientDataSet_Estado->setProviderName(QStringLiteral("DataSetProvider_Estado"));

    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Pesquisa por Nome"), barra));
    ComboBox_Pesquisar = new QComboBox(barra);
    ComboBox_Pesquisar->setObjectName(QStringLiteral("ComboBox_Pesquisar"));
    ComboBox_Pesquisar->addItems({QStringLiteral("Cidade"), QStringLiteral("Uf"), QStringLiteral("Codigo da cidade"), QStringLiteral("Todas as cidades")});
    h->addWidget(ComboBox_Pesquisar);
    Edit_Pesquisa = new QLineEdit(barra);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    h->addWidget(Edit_Pesquisa, 1);
    auto *ok = new QPushButton(QStringLiteral("OK"), barra);
    ok->setObjectName(QStringLiteral("Button_Ok"));
    h->addWidget(ok);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    // setText does not emit textEdited, so turning the text to capitals here cannot call this
    // handler again.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &s) {
        if (s != s.toUpper())
            Edit_Pesquisa->setText(s.toUpper());
    });
    ui::onFieldExit(Edit_Pesquisa, [this] { Pesquisa(); }, {ok});
    connect(ok, &QPushButton::clicked, this, &TForm_CidadeCadastro::Pesquisa);
    BotoesDoCatalogo(this, {.primeiro = false, .teclaF1 = false});
    // Connected after the items were added, because filling the combo changes its index and would
    // run the handler while the window is still being built.
    connect(ComboBox_Pesquisar, &QComboBox::currentIndexChanged, this, &TForm_CidadeCadastro::ComboBox_PesquisarChange);

    // The dots split seven places into groups of two, three and two. If the control is not a
    // DBEdit the cast gives null and the mask is left out.
    if (auto *e = qobject_cast<cv::ui::DBEdit *>(control(QStringLiteral("CodigoIBGE"))))
        e->setEditMask(QStringLiteral("99.999.99;1;_"));
    if (auto *e = qobject_cast<cv::ui::DBEdit *>(control(QStringLiteral("Dipam"))))
        e->setEditMask(QStringLiteral("9999;1;_"));
    controlesFechados(this, {QStringLiteral("CodigoDaCidade")});
    auto *link = new QLabel(QStringLiteral("<a href=\"https://www.ibge.gov.br/home/geociencias/areaterritorial/area.shtm\">%1</a>")
                                .arg(t("Descubra aqui o código de IBGE desta cidade")),
                            editPage());
    link->setObjectName(QStringLiteral("Label_Ibge"));
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link->setOpenExternalLinks(true);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(QString(), link);

    // The code's row is hidden while a city is being inserted and comes back in the other states,
    // since the user has nothing to type there.
    connect(dataSet(), &ClientDataSet::stateChanged, this, [this] {
        if (auto *w = control(QStringLiteral("CodigoDaCidade")))
            if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
                form->setRowVisible(w, dataSet()->state() != DataSetState::Insert);
    });
    // Done on open because each search closes and reopens the set. A new city whose code could not
    // be fetched is posted with this field empty, which a required field would not allow.
    dataSet()->afterOpen = [](ClientDataSet &ds) {
        if (auto *f = ds.findField(QStringLiteral("CodigoDaCidade")))
            f->setRequired(false);
    };
    connect(this, &RegisterScreen::afterNew, this, [this] {
        // A code of the server's numbering: two workstations never make the same one.
        try {
            dataSet()->fieldByName(QStringLiteral("CodigoDaCidade"))
                ->setValue(m_comercial->appServer().call(QStringLiteral("ProximoCodigoCadastro"), {QStringLiteral("CodigoDaCidade")}));
        } catch (const cv::data::RemoteError &) {
            // left empty: the server numbers the row when it is inserted
        }
        if (auto *w = control(QStringLiteral("Uf")))
            w->setFocus();
    });

    // Read once while the window is built; the Uf combo gets one item for each ESTADO row.
    ClientDataSet_Estado->open();
    if (auto *uf = qobject_cast<cv::ui::DBComboBox *>(control(QStringLiteral("Uf")))) {
        for (ClientDataSet_Estado->first(); !ClientDataSet_Estado->eof(); ClientDataSet_Estado->next())
            uf->addItem(ClientDataSet_Estado->fieldByName(QStringLiteral("Uf"))->asString());
    }
}

void TForm_CidadeCadastro::showEvent(QShowEvent *event)
{
    // The base class goes first so that the search field is the last to take the focus.
    RegisterScreen::showEvent(event);
    Edit_Pesquisa->setFocus();
}

void TForm_CidadeCadastro::ComboBox_PesquisarChange()
{
    const bool todas = ComboBox_Pesquisar->currentText() == QLatin1String("Todas as cidades");
    Edit_Pesquisa->setVisible(!todas);
    if (!todas)
        return;
    // With the text gone, a later Pesquisa returns at its empty check. Otherwise it would treat
    // this choice as a name search and replace the full list.
    Edit_Pesquisa->clear();
    ClientDataSet *ds = dataSet();
    ds->close();
    ds->setCommandText(QStringLiteral("Select * From CIDADE"));
    ds->open();
}

// Turns the chosen kind and the text into a query: Uf and code must match whole, a name only from
// its start. With Cidade chosen and CAMP typed, the parameter becomes CAMP% and CAMPINAS is found.
void TForm_CidadeCadastro::Pesquisa()
{
    const QString texto = Edit_Pesquisa->text();
    if (texto.isEmpty())
        return;
    ClientDataSet *ds = dataSet();
    const QString por = ComboBox_Pesquisar->currentText();
    ds->close();
    if (por == QLatin1String("Uf")) {
        ds->setCommandText(QStringLiteral("Select * From CIDADE where Uf = :Uf"));
        ds->setParam(QStringLiteral("Uf"), texto);
    } else if (por == QLatin1String("Codigo da cidade")) {
        ds->setCommandText(QStringLiteral("Select * From CIDADE where CodigoDaCidade = :CodigoDaCidade"));
        ds->setParam(QStringLiteral("CodigoDaCidade"), texto);
    } else {
        ds->setCommandText(QStringLiteral("Select * From CIDADE where Cidade Like :Cidade"));
        ds->setParam(QStringLiteral("Cidade"), texto + u'%');
    }
    ds->open();
    // Without a hit the text stays in the field for the user to correct; it is cleared only when
    // rows came back.
    if (ds->isEmpty()) {
        cv::ui::showMessage(QStringLiteral("Nenhuma Cidade foi Encontrada para esta Pesquisa"));
        Edit_Pesquisa->setFocus();
        return;
    }
    // Cleared before the focus moves: leaving the field calls Pesquisa again, and the empty text
    // makes that call return without a second query.
    Edit_Pesquisa->clear();
    grid()->setFocus();
}

} // namespace cv::registers
