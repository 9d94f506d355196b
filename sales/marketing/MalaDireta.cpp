/*
 * Builds and runs two screens: the register of direct-mail contacts and the campaigns that pick
 * participants from it. The register searches its branch, completes addresses from the postal code
 * and has the server turn a prospect into a client. The campaign screen keeps campaign,
 * participants and notes as three nested data sets, so changes at any level are posted locally and
 * then sent through the campaign by aplica. Contacts found by a search live in a separate data set
 * and are copied into the campaign. Label printing walks the participants of the current campaign.
 */
#include "sales/marketing/MalaDireta.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/ConjuntosDoCliente.h"
#include "sales/marketing/Consultas.h"
#include "sales/marketing/EtiquetasDaCampanha.h"
#include "shell/Cep.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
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

namespace cv::sales::marketing {

using data::ClientDataSet;
using data::Param;
using registers::t;

namespace {

// Reads one byte per character, which suits field names, object names and SQL in plain ASCII.
// Accented literals go through t() instead, since a UTF-8 accent read this way would become two
// wrong characters.
QString lm(const char *s) { return QString::fromLatin1(s); }
// Fixes the type as String, whatever the variant holds; the period search builds its DateTime
// parameters directly for that reason.
Param pm(const char *nome, const QVariant &v) { return Param{lm(nome), v, data::FieldType::String}; }

// Asks the server for the date, so that new campaigns and notes do not depend on the workstation's
// clock. A failed call gives a null QDateTime without a message, and the callers then write that
// null into their date field.
QDateTime dataDoServidorDaMala(remote::ConnectionBroker *c)
{
    try {
        return c->appServer().call(QStringLiteral("DataDoServidor")).toDateTime();
    } catch (const data::RemoteError &) {
        return {};
    }
}

// The code searches take twelve digits, as the server numbers contacts and campaigns; a text
// that is not a number empties the box with its message.
bool padraoDeDozeDigitos(QLineEdit *caixa)
{
    // An empty box counts as valid: true means "go on with the search", not "there is a code".
    if (caixa->text().trimmed().isEmpty())
        return true;
    try {
        // The increment is zero, so the call is used just for its padding: "123" becomes
        // "000000000123". Text that is not a number makes it throw, which leads to the message
        // below.
        caixa->setText(shell::IncrementaComZeros(caixa->text().trimmed(), 0, 12));
        return true;
    } catch (const std::exception &) {
        ui::showMessage(t("Utilize somente Númeoros quando a Consulta for por Código!"));
        caixa->clear();
        return false;
    }
}

// Makes a "starts with" pattern. "Silva" becomes "Silva%", and an empty box becomes "%", which
// matches any name that is not null. The escape comes before the added %, otherwise that % would
// be escaped too and lose its meaning.
QString curinga(const QString &texto) { return shell::EscapaLike(texto.trimmed()) + u'%'; }

cv::ui::RegisterConfig configuracaoDaMala(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_ClienteMala");
    c.caption = QStringLiteral("Cadastro de Cliente para Mala Direta");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_ClienteMala"));
    c.connection = comercial;
    c.provider = lm(sql::ProviderClienteMala);
    // This condition asks for rows without a code, so the screen opens without listing the
    // register; pesquisar replaces the text with a real search.
    c.commandText = lm(sql::MalaVazia);
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Cadastro");
    c.captions.consulta = QStringLiteral("Consuta");
    c.captions.cadastro = t("Cadatro/Manutenção");
    c.keys = cv::ui::NavigationKeys::F10F11;
    c.captions.anterior = QStringLiteral("F9 ");
    c.captions.proximo = QStringLiteral("F10 ");
    c.columns = {{QStringLiteral("CodigoDoCliente"), t("Código"), 110, {}}, {QStringLiteral("RazaoSocial"), t("Razão Social"), 360, {}},
                 {QStringLiteral("Telefone"), QStringLiteral("Telefone"), 110, {}}, {QStringLiteral("Cliente"), QStringLiteral("Cliente ?"), 70, {}}};
    using cv::ui::EditKind;
    // For fields that must keep small letters: it switches off the upper-casing of the field, and
    // the constructor then lowers what is typed in the same two fields.
    auto minusculas = [](const char *campo, const char *rotulo) {
        cv::ui::EditField f = registers::campo(campo, rotulo);
        f.upperCase = false;
        return f;
    };
    // The names given here are the ones the constructor passes to control() to find the edit
    // controls. A renamed field would make those lookups miss, and since they are tested for null,
    // its mask or handler would just not be installed.
    c.fields = {registers::campo("Fantasia", "Fantasia"), registers::campo("RazaoSocial", "Razão Social"),
                registers::campo("Cep", "Cep"), registers::campo("TipoDeEndereco", "Tipo"), registers::campo("Endereco", "Endereço"),
                registers::campo("Numero", "Número"), registers::campo("Bairro", "Bairro"), registers::campo("Cidade", "Cidade"),
                registers::campo("Uf", "Uf"), registers::campo("Telefone", "Telefone"), registers::campo("Fax", "Fax"),
                minusculas("Email", "E-mail"), minusculas("Site", "Site"), registers::campo("PessoalEmail", "Responsável e-mail")};
    return c;
}

} // namespace

// --- the direct-mail register ------------------------------------------------------------------

TForm_ClienteMala::TForm_ClienteMala(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoDaMala(shell::brokerDaTela(comercial, QStringLiteral("Comercial"))), parent),
      m_comercial(shell::brokerDaTela(comercial, QStringLiteral("Comercial"))), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet *ds = dataSet();
    // the code, the branch, the date and the client mark are the server's
    ds->afterOpen = [](ClientDataSet &d) {
        // Done after opening because the fields come with the opened data. Left as required, the
        // empty code of a new contact would hold up its post before the server could number it.
        for (const char *c : {"CodigoDoCliente", "Filial", "DataDeCadastro", "Cliente"})
            if (data::Field *f = d.findField(lm(c)))
                f->setRequired(false);
    };
    // Eight digits without the hyphen; pesquisaRua strips the hyphen from a chosen code to match.
    if (auto *cep = qobject_cast<cv::ui::MaskEdit *>(control(QStringLiteral("Cep"))))
        cep->setEditMask(QStringLiteral("99999999"));
    for (const char *fone : {"Telefone", "Fax"})
        if (auto *e = qobject_cast<cv::ui::MaskEdit *>(control(lm(fone))))
            e->setEditMask(QStringLiteral("!\\(99\\)0000-0000;1;_"));
    for (const char *minuscula : {"Email", "Site"})
        if (auto *e = qobject_cast<QLineEdit *>(control(lm(minuscula))))
            connect(e, &QLineEdit::textEdited, e, [e](const QString &s) {
                // setText sends the cursor to the end, so its position is saved and put back;
                // otherwise a correction in the middle of an address would jump after each key.
                // textEdited is not emitted by setText, so the handler does not call itself.
                const int p = e->cursorPosition();
                e->setText(s.toLower());
                e->setCursorPosition(p);
            });
    if (QWidget *fantasia = control(QStringLiteral("Fantasia")))
        setFirstEdit(fantasia);
    if (QWidget *cep = control(QStringLiteral("Cep"))) {
        // Leaving the postal code is what starts the address lookup, with no button involved.
        ui::onFieldExit(cep, [this] { saiDoCep(); });
        auto *rua = registers::novoBotao(editPage(), "SpeedButton_Cep", QStringLiteral("..."), QStringLiteral("Pesquisa pelo nome da rua"));
        if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
            form->addRow(QString(), rua);
        connect(rua, &QPushButton::clicked, this, &TForm_ClienteMala::pesquisaRua);
    }
    // The chooser is held in a std::function-like member, so it can be replaced without touching
    // pesquisaRua. An empty result means that nothing was chosen. The second code filled by the
    // dialog is not used here.
    selecionaCep = [] {
        QString cep, cep2;
        shell::TForm_Cep::SelecionaCep(cep, cep2);
        return cep;
    };

    // contacts are not deleted from here: the button stays, doing nothing, as F8 does
    if (QToolButton *deletar = button(QStringLiteral("ToolButton_Deletar")))
        disconnect(deletar, &QToolButton::clicked, nullptr, nullptr);

    auto *linha = new QHBoxLayout;
    ComboBox_Pesquisa = new QComboBox(gridPage());
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    ComboBox_Pesquisa->addItems({t("Razão Social"), QStringLiteral("Fantasia"), t("Código do Cliente")});
    Edit_Pesquisa = new QLineEdit(gridPage());
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    auto *pesquisa = registers::novoBotao(gridPage(), "BitBtn_Pesquisar", QStringLiteral("Pesquisar"));
    linha->addWidget(ComboBox_Pesquisa);
    linha->addWidget(Edit_Pesquisa, 1);
    linha->addWidget(pesquisa);
    // Position 0 puts the search row above the grid that the base class has already laid out.
    qobject_cast<QVBoxLayout *>(gridPage()->layout())->insertLayout(0, linha);
    // This pads the code on leaving the box; pesquisar repeats the check itself, so a search does
    // not depend on this exit having run.
    ui::onFieldExit(Edit_Pesquisa, [this] { saiDaPesquisa(); }, {pesquisa});
    connect(pesquisa, &QPushButton::clicked, this, &TForm_ClienteMala::pesquisar);

    // "Tornar um Cliente" and its CNPJ panel
    ToolButton_TornarCliente = addToolButton(QStringLiteral("ToolButton_TornarCliente"), QStringLiteral("Tornar um Cliente"),
                                             QStringLiteral("Envia este contato para o cadastro de clientes"));
    connect(ToolButton_TornarCliente, &QToolButton::clicked, this, &TForm_ClienteMala::tornarCliente);
    Panel_Cnpj = new QGroupBox(QStringLiteral("CNPJ ou CPF"), editPage());
    Panel_Cnpj->setObjectName(QStringLiteral("Panel_Cnpj"));
    auto *lc = new QHBoxLayout(Panel_Cnpj);
    MaskEdit_Cnpj = new cv::ui::MaskEdit(Panel_Cnpj);
    MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    auto *botaoEnviar = registers::novoBotao(Panel_Cnpj, "BitBtn_Enviar", QStringLiteral("Enviar"));
    lc->addWidget(MaskEdit_Cnpj, 1);
    lc->addWidget(botaoEnviar);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(Panel_Cnpj);
    // The panel stays hidden until tornarCliente shows it for a prospect.
    Panel_Cnpj->hide();
    ui::onFieldExit(MaskEdit_Cnpj, [this] { saiDoCnpj(); }, {botaoEnviar});
    // The number is normalised first, so that enviar reads a CPF in its own mask even when the box
    // has not gone through its exit handler.
    connect(botaoEnviar, &QPushButton::clicked, this, [this] {
        saiDoCnpj();
        enviar();
    });

    connect(this, &RegisterScreen::afterNew, this, [this] {
        // A new contact belongs to the session's branch and starts as a prospect. The "NAO"
        // written here is what ajustaTornar later looks for to enable the conversion.
        dataSet()->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
        dataSet()->fieldByName(QStringLiteral("Cliente"))->setValue(QStringLiteral("NAO"));
        Panel_Cnpj->hide();
    });
    // The button depends on the current row, on whether it is being edited and on the loaded data,
    // so the three signals lead to the same recalculation. The direct call below sets the state
    // before any of them has fired.
    connect(ds, &ClientDataSet::scrolled, this, &TForm_ClienteMala::ajustaTornar);
    connect(ds, &ClientDataSet::stateChanged, this, &TForm_ClienteMala::ajustaTornar);
    connect(ds, &ClientDataSet::dataSetChanged, this, &TForm_ClienteMala::ajustaTornar);
    ajustaTornar();
}

bool TForm_ClienteMala::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Answering true marks the key as handled, so the base class does not see F8 and cannot run
    // its deletion.
    if (key == Qt::Key_F8 && modifiers == Qt::NoModifier)
        return true;   // no deletion
    return RegisterScreen::handleKey(key, modifiers);
}

void TForm_ClienteMala::ajustaTornar()
{
    ClientDataSet *ds = dataSet();
    // The tests run from left to right, so the field is read just when there is a current row. A
    // row in editing does not qualify: a new contact has no code from the server yet, and enviar
    // identifies the contact by that code.
    const bool prospecto = ds->active() && !ds->isEmpty() && !ds->isEditing()
                           && ds->fieldByName(QStringLiteral("Cliente"))->asString().trimmed() == u"NAO";
    ToolButton_TornarCliente->setEnabled(prospecto);
}

void TForm_ClienteMala::saiDaPesquisa()
{
    // Index 2 is "Código do Cliente", by the order in which the constructor adds the options.
    if (ComboBox_Pesquisa->currentIndex() == 2)
        padraoDeDozeDigitos(Edit_Pesquisa);
}

void TForm_ClienteMala::pesquisar()
{
    const int opcao = ComboBox_Pesquisa->currentIndex();
    // Checked before the data set is closed, so an invalid code leaves the list on the screen as
    // it was.
    if (opcao == 2 && !padraoDeDozeDigitos(Edit_Pesquisa))
        return;
    ClientDataSet *ds = dataSet();
    // Closed first, because the command text and its parameters change with the chosen option.
    ds->close();
    if (opcao == 0) {
        ds->setCommandText(lm(sql::MalaPorRazaoSocial));
        ds->setParam(QStringLiteral("RazaoSocial"), curinga(Edit_Pesquisa->text()));
    } else if (opcao == 1) {
        ds->setCommandText(lm(sql::MalaPorFantasia));
        ds->setParam(QStringLiteral("Fantasia"), curinga(Edit_Pesquisa->text()));
    } else {
        ds->setCommandText(lm(sql::MalaPorCodigo));
        ds->setParam(QStringLiteral("CodigoDoCliente"), Edit_Pesquisa->text().trimmed());
    }
    // Common to the three texts, which all filter by :Filial.
    ds->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    abre();
    // The data set must be active before "not found" is reported: a search that could not be
    // opened says nothing about the register.
    if (ds->active() && ds->isEmpty()) {
        ui::showMessage(t("Cliente não existe no Cadastro de Mala Direta!"));
        Edit_Pesquisa->setFocus();
    }
}

void TForm_ClienteMala::saiDoCep()
{
    ClientDataSet *ds = dataSet();
    // Merely passing through the field while browsing must not change the address, so nothing
    // happens outside an edit.
    if (!ds->active() || !ds->isEditing())
        return;
    // Writes the control's text into the field first; otherwise the lookup below could use the
    // code from before the typing.
    registers::gravaOCampo(control(QStringLiteral("Cep")));
    data::Row rua;
    // When no street is found the method stops here and the address already typed is left alone.
    if (!registers::logradouroDoCep(m_licenca, ds->fieldByName(QStringLiteral("Cep"))->asString().trimmed(), rua))
        return;
    // The lookup row is read by position: 0 state, 1 city, 2 district, 3 street type, 4 street. A
    // change in the order of its columns would mix up the address without any error.
    ds->fieldByName(QStringLiteral("TipoDeEndereco"))->setValue(rua.value(3));
    ds->fieldByName(QStringLiteral("Endereco"))->setValue(rua.value(4));
    ds->fieldByName(QStringLiteral("Bairro"))->setValue(rua.value(2));
    ds->fieldByName(QStringLiteral("Cidade"))->setValue(rua.value(1));
    ds->fieldByName(QStringLiteral("Uf"))->setValue(rua.value(0));
    // The building number does not come with the postal code, so the cursor goes there next.
    if (QWidget *numero = control(QStringLiteral("Numero")))
        numero->setFocus();
}

void TForm_ClienteMala::pesquisaRua()
{
    ClientDataSet *ds = dataSet();
    if (!ds->active())
        return;
    // Remembers whether the edit is started here. If no street is chosen, just an edit begun by
    // this method is cancelled; one the user had already started keeps its typed values.
    const bool navegava = !ds->isEditing();
    if (navegava) {
        if (ds->isEmpty())
            return;
        ds->edit();
    }
    const QString cep = selecionaCep().trimmed();
    if (cep.isEmpty()) {
        if (navegava)
            ds->cancel();
        return;
    }
    // "12345-678" is stored as "12345678". The data set is in editing by now, so saiDoCep goes on
    // to fill in the address.
    ds->fieldByName(QStringLiteral("Cep"))->setValue(QString(cep).remove(u'-'));
    saiDoCep();
}

void TForm_ClienteMala::tornarCliente()
{
    // The button's state carries the result of ajustaTornar, so this guard applies the same
    // prospect test to a call that does not come from a click.
    if (!ToolButton_TornarCliente->isEnabled())
        return;
    pageControl()->setCurrentIndex(1);
    Panel_Cnpj->show();
    // An earlier CPF may have left the shorter mask in place, so the CNPJ mask is restored before
    // the box is emptied and offered again.
    MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    MaskEdit_Cnpj->clear();
    editTab()->ensureWidgetVisible(Panel_Cnpj);
    MaskEdit_Cnpj->setFocus();
}

void TForm_ClienteMala::saiDoCnpj()
{
    const QString digitado = MaskEdit_Cnpj->text();
    // The helper gives back a different text when the typed number is to be taken as a CPF, and
    // that difference is the signal to change the mask. The mask is changed before the text is
    // set, because the CPF has to be laid out by its own mask.
    const QString cpf = shell::CpfDoTextoDoCnpj(digitado);
    if (cpf != digitado) {
        MaskEdit_Cnpj->setEditMask(QStringLiteral("999.999.999-99;1;_"));
        MaskEdit_Cnpj->setText(cpf);
    }
}

// "Enviar" is the server's TornaCliente, one transaction: the number is checked there and
// nothing is half written when a step fails.
void TForm_ClienteMala::enviar()
{
    ClientDataSet *ds = dataSet();
    // The question comes last, so it is not asked when there is no contact to send.
    if (!ds->active() || ds->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja que este Registro seja um Cliente?")))
        return;
    const QString codigo = ds->fieldByName(QStringLiteral("CodigoDoCliente"))->asString().trimmed();
    QString existente;
    try {
        // Sends branch, contact code and number. The answer is text: empty when the number was
        // new, otherwise the client that already holds it.
        existente = m_comercial->appServer()
                        .call(QStringLiteral("TornaCliente"), {remote::Arg(shell::Config().Filial), remote::Arg(codigo),
                                                              remote::Arg(MaskEdit_Cnpj->text().trimmed())})
                        .toString();
    } catch (const data::RemoteError &erro) {
        // On failure the method ends with the panel still open and the number still in it, ready
        // to be corrected and sent again.
        ui::showMessage(erro.message());
        return;
    }
    // A client already registered under the number is a notice and not a failure: the panel closes
    // in both cases.
    if (!existente.isEmpty())
        ui::showMessage(t("Atenção...Este CNPJ já esta Cadastrado para o Cliente: ") + existente);
    MaskEdit_Cnpj->clear();
    MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    Panel_Cnpj->hide();
    // The mark is written on the server and the row loaded here is not reread at this point, so
    // the button is switched off directly.
    ToolButton_TornarCliente->setEnabled(false);
}

// --- the campaigns -------------------------------------------------------------------------------

namespace {

// Gives the campaign grids the same behaviour, sorting by a click on the title included.
QTableView *gradeDaCampanha(QWidget *pai, const char *nome, ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas)
{
    QTableView *g = registers::novaGrade(pai, nome, ds, colunas);
    registers::ordenaPeloTitulo(g);
    return g;
}

// Works for any control type with a parent constructor and setDataField, such as DBEdit,
// DBDateEdit and DBMemo. The object name matters beyond styling: novaCampanha and novaObs find
// their first field by it.
template <class Controle> Controle *ligado(QWidget *pai, const char *nome, ClientDataSet *ds, const char *campo)
{
    auto *c = new Controle(pai);
    c->setObjectName(lm(nome));
    c->setDataField(ds, lm(campo));
    return c;
}

// One list for the participants' grids of the three pages, kept static so that the returned
// reference stays valid.
const QList<data::DataSetModel::Column> &colunasDosParticipantes()
{
    static const QList<data::DataSetModel::Column> c{{QStringLiteral("CodigoDoCliente"), t("Código"), 110, {}},
                                                     {QStringLiteral("RazaoSocial"), t("Razão Social"), 300, {}},
                                                     {QStringLiteral("EtiquetaImpressa"), QStringLiteral("Imp?"), 50, {}}};
    return c;
}

} // namespace

// The order of construction matters here: the data sets come first because grids and fields bind
// to them, then the three pages, and at the end the first fill of the options and the first
// opening.
TForm_Campanha::TForm_Campanha(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(shell::brokerDaTela(comercial, QStringLiteral("Comercial")))
{
    setObjectName(QStringLiteral("Form_Campanha"));
    setWindowTitle(QStringLiteral("Inicio de Novas Campanhas"));
    // The screen deletes itself when closed, so it must be created with new, as the registered
    // maker does.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Campanha = registers::novoDataSet(this, "ClientDataSet_Campanha", m_comercial, lm(sql::ProviderCMDCampanha), lm(sql::CampanhasVazias));
    ClientDataSet_Enviar = new ClientDataSet(this);
    ClientDataSet_Enviar->setObjectName(QStringLiteral("ClientDataSet_Enviar"));
    // The participants come from a data set field of the campaign, and the notes from one of the
    // participant. Moving to another campaign therefore changes both lower lists, and changes in
    // them are sent with the campaign.
    ClientDataSet_Enviar->setDataSetField(ClientDataSet_Campanha, QStringLiteral("SQLDataSet_CMDCEnviar"));
    ClientDataSet_Obs = new ClientDataSet(this);
    ClientDataSet_Obs->setObjectName(QStringLiteral("ClientDataSet_Obs"));
    ClientDataSet_Obs->setDataSetField(ClientDataSet_Enviar, QStringLiteral("SQLDataSet_CMDCEnviarObs"));
    // Outside the nesting: it has no fixed text, and pesquisarContatos supplies one before opening
    // it. It is not sent back, so removing a row from it touches just the list on the screen.
    ClientDataSet_Contatos = registers::novoDataSet(this, "ClientDataSet_Contatos", m_comercial, QStringLiteral("DataSetProvider_Geral"));
    // codes, branches and lines are the server's
    const auto livres = [](ClientDataSet &d) {
        // One list of names serves the three levels; findField skips the names that a level does
        // not have.
        for (const char *c : {"Filial", "CodigoDaCampanha", "Linha"})
            if (data::Field *f = d.findField(lm(c)))
                f->setRequired(false);
    };
    ClientDataSet_Campanha->afterOpen = livres;
    ClientDataSet_Enviar->afterOpen = livres;
    ClientDataSet_Obs->afterOpen = livres;
    // A row refused by the server is reported with the server's own text and answered with Cancel,
    // at whichever of the three levels it happens.
    for (ClientDataSet *ds : {ClientDataSet_Campanha, ClientDataSet_Enviar, ClientDataSet_Obs})
        ds->onReconcileError = [](data::ReconcileEvent &e) {
            ui::showMessage(e.error.message);
            return data::ReconcileAction::Cancel;
        };

    auto *l = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    l->addWidget(PageControl);

    // "Cansulta"
    auto *consulta = new QWidget;
    auto *lc = new QVBoxLayout(consulta);
    auto *busca = new QHBoxLayout;
    ComboBox_Campanha = new QComboBox(consulta);
    ComboBox_Campanha->setObjectName(QStringLiteral("ComboBox_Campanha"));
    ComboBox_Campanha->addItems({QStringLiteral("Nome da Campanha"), QStringLiteral("Material Enviado"), t("Código da Campanha")});
    Edit_Campanha = new QLineEdit(consulta);
    Edit_Campanha->setObjectName(QStringLiteral("Edit_Campanha"));
    auto *pesquisaCampanhas = registers::novoBotao(consulta, "BitBtn_PesquisarCampanha", QStringLiteral("Pesquisar"));
    connect(pesquisaCampanhas, &QPushButton::clicked, this, &TForm_Campanha::pesquisarCampanhas);
    busca->addWidget(ComboBox_Campanha);
    busca->addWidget(Edit_Campanha, 1);
    busca->addWidget(pesquisaCampanhas);
    lc->addLayout(busca);
    lc->addWidget(gradeDaCampanha(consulta, "DBGrid_Campanhas", ClientDataSet_Campanha,
                                  {{QStringLiteral("CodigoDaCampanha"), QStringLiteral("Campanha"), 110, {}},
                                   {QStringLiteral("NomeDaCampanha"), t("Descrição"), 300, {}},
                                   {QStringLiteral("DataInicioDaCamapnha"), QStringLiteral("Inicio"), 90, QStringLiteral("dd/mm/yyyy")},
                                   {QStringLiteral("MaterialEnviado"), QStringLiteral("Mateirial Enviado"), 220, {}}}),
                  2);
    lc->addWidget(gradeDaCampanha(consulta, "DBGrid_ParticipantesConsulta", ClientDataSet_Enviar, colunasDosParticipantes()), 1);
    PageControl->addTab(consulta, QStringLiteral("Cansulta"));

    // "Manutenção e novas Campanhas"
    auto *manutencao = new QWidget;
    auto *lm2 = new QVBoxLayout(manutencao);
    auto *barra = new QToolBar(manutencao);
    barra->setObjectName(QStringLiteral("ToolBar_Campanha"));
    // Creates a tool button and ties it to a member function, so the toolbar reads as a list of
    // name, caption and action.
    const auto acao = [barra, this](const char *nome, const QString &texto, void (TForm_Campanha::*slot)()) {
        auto *b = new QToolButton(barra);
        b->setObjectName(lm(nome));
        b->setText(texto);
        barra->addWidget(b);
        connect(b, &QToolButton::clicked, this, slot);
    };
    acao("ToolButton_Novo", QStringLiteral("&Novo F5"), &TForm_Campanha::novaCampanha);
    acao("ToolButton_Confirmar", QStringLiteral("&Confirmar F6 "), &TForm_Campanha::salvarCampanha);
    acao("ToolButton_Cancelar", QStringLiteral("&Cancelar F7 "), &TForm_Campanha::cancelarCampanha);
    acao("ToolButton_Deletar", QStringLiteral("&Deletar  F8 "), &TForm_Campanha::excluirCampanha);
    acao("ToolButton_Etiquetas", QStringLiteral("   Imprimir Etiquetas dessa Campanha"), &TForm_Campanha::imprimirEtiquetas);
    lm2->addWidget(barra);
    auto *campos = new QFormLayout;
    auto *codigo = ligado<cv::ui::DBEdit>(manutencao, "DBEdit_CodigoDaCampanha", ClientDataSet_Campanha, "CodigoDaCampanha");
    // The code comes from the server, so it is shown but cannot be typed.
    codigo->setReadOnly(true);
    campos->addRow(QStringLiteral("Campanha"), codigo);
    campos->addRow(QStringLiteral("Inicio"), ligado<cv::ui::DBDateEdit>(manutencao, "DBEdit_DataInicio", ClientDataSet_Campanha, "DataInicioDaCamapnha"));
    auto *nome = ligado<cv::ui::DBEdit>(manutencao, "DBEdit_NomeDaCampanha", ClientDataSet_Campanha, "NomeDaCampanha");
    campos->addRow(t("Descrição"), nome);
    campos->addRow(QStringLiteral("Mateirial Enviado"), ligado<cv::ui::DBEdit>(manutencao, "DBEdit_MaterialEnviado", ClientDataSet_Campanha, "MaterialEnviado"));
    campos->addRow(QStringLiteral("Objetivo"), ligado<cv::ui::DBMemo>(manutencao, "DBMemo_Descricao", ClientDataSet_Campanha, "Descricao"));
    lm2->addLayout(campos);
    auto *origem = new QHBoxLayout;
    RadioButton_NaoClientes = new QRadioButton(t("Não Clientes"), manutencao);
    RadioButton_NaoClientes->setObjectName(QStringLiteral("RadioButton_NaoClientes"));
    RadioButton_NaoClientes->setChecked(true);
    RadioButton_Clientes = new QRadioButton(QStringLiteral("Clientes"), manutencao);
    RadioButton_Clientes->setObjectName(QStringLiteral("RadioButton_Clientes"));
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // this one toggles whichever is clicked. It is made after setChecked(true), because
    // trocaOrigem needs the combo box, which is created just below.
    connect(RadioButton_NaoClientes, &QRadioButton::toggled, this, &TForm_Campanha::trocaOrigem);
    ComboBox_Contatos = new QComboBox(manutencao);
    ComboBox_Contatos->setObjectName(QStringLiteral("ComboBox_Contatos"));
    connect(ComboBox_Contatos, &QComboBox::currentIndexChanged, this, &TForm_Campanha::trocaOpcaoDosContatos);
    Edit_Contatos = new QLineEdit(manutencao);
    Edit_Contatos->setObjectName(QStringLiteral("Edit_Contatos"));
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate(), manutencao);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate(), manutencao);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    auto *pesquisaContatos = registers::novoBotao(manutencao, "BitBtn_PesquisarContatos", QStringLiteral("Pesquisar"));
    ui::onFieldExit(Edit_Contatos, [this] { saiDaPesquisaDeContatos(); }, {pesquisaContatos});
    connect(pesquisaContatos, &QPushButton::clicked, this, &TForm_Campanha::pesquisarContatos);
    origem->addWidget(RadioButton_NaoClientes);
    origem->addWidget(RadioButton_Clientes);
    origem->addWidget(ComboBox_Contatos);
    origem->addWidget(Edit_Contatos, 1);
    origem->addWidget(DateEdit_Inicio);
    origem->addWidget(DateEdit_Fim);
    origem->addWidget(pesquisaContatos);
    lm2->addLayout(origem);
    auto *listas = new QHBoxLayout;
    listas->addWidget(gradeDaCampanha(manutencao, "DBGrid_Contatos", ClientDataSet_Contatos,
                                      {{QStringLiteral("CodigoDoCliente"), t("Código"), 110, {}},
                                       {QStringLiteral("RazaoSocial"), t("Razão Social"), 260, {}},
                                       {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 60, {}}}),
                      1);
    auto *meio = new QVBoxLayout;
    // The slots have the same signature, which lets one loop create the buttons and connect them
    // through the tuple.
    for (const auto &[nome, texto, slot] : {std::tuple{"BitBtn_AdicionaUm", ">", &TForm_Campanha::adicionaUm},
                                           std::tuple{"BitBtn_AdicionaTodos", ">>", &TForm_Campanha::adicionaTodos},
                                           std::tuple{"BitBtn_RemoveUm", "<", &TForm_Campanha::removeUm},
                                           std::tuple{"BitBtn_RemoveTodos", "<<", &TForm_Campanha::removeTodos}}) {
        auto *b = registers::novoBotao(manutencao, nome, lm(texto));
        connect(b, &QPushButton::clicked, this, slot);
        meio->addWidget(b);
    }
    meio->addStretch();
    listas->addLayout(meio);
    listas->addWidget(gradeDaCampanha(manutencao, "DBGrid_Participantes", ClientDataSet_Enviar, colunasDosParticipantes()), 1);
    lm2->addLayout(listas, 1);
    PageControl->addTab(manutencao, t("Manutenção e novas Campanhas"));

    // "Andamento da Campanha"
    auto *andamento = new QWidget;
    auto *la = new QVBoxLayout(andamento);
    la->addWidget(gradeDaCampanha(andamento, "DBGrid_ParticipantesAndamento", ClientDataSet_Enviar, colunasDosParticipantes()), 1);
    la->addWidget(gradeDaCampanha(andamento, "DBGrid_Obs", ClientDataSet_Obs,
                                  {{QStringLiteral("Linha"), QStringLiteral("Linha"), 50, {}},
                                   {QStringLiteral("Data"), QStringLiteral("Data"), 90, QStringLiteral("dd/mm/yyyy")},
                                   {QStringLiteral("Observacao"), t("Observação"), 420, {}}}),
                  1);
    auto *obs = new QHBoxLayout;
    obs->addWidget(ligado<cv::ui::DBEdit>(andamento, "DBEdit_Observacao", ClientDataSet_Obs, "Observacao"), 1);
    for (const auto &[nome, texto, slot] : {std::tuple{"BitBtn_NovaObs", "Nova OBS", &TForm_Campanha::novaObs},
                                           std::tuple{"BitBtn_SalvarObs", "Salvar OBS", &TForm_Campanha::salvarObs},
                                           std::tuple{"BitBtn_ApagarObs", "Apagar OBS", &TForm_Campanha::apagarObs}}) {
        auto *b = registers::novoBotao(andamento, nome, lm(texto));
        connect(b, &QPushButton::clicked, this, slot);
        obs->addWidget(b);
    }
    la->addLayout(obs);
    PageControl->addTab(andamento, QStringLiteral("Andamento da Campanha"));

    // Called once the combo box, the text box and both date boxes exist, as it fills the first and
    // shows or hides the others.
    trocaOrigem();
    try {
        // The starting text asks for campaigns without a branch. It lists nothing useful, but it
        // leaves the data set active, which novaCampanha requires before it can append.
        ClientDataSet_Campanha->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// The single way to the server for campaigns, participants and notes. The argument is the data set
// just changed; whatever it is, the sending goes through the campaign, which contains the other
// two.
void TForm_Campanha::aplica(ClientDataSet *ds)
{
    try {
        // The inner row is posted before the campaign that contains it, so that the campaign is
        // complete when it is sent.
        if (ds->isEditing())
            ds->post();
        if (ClientDataSet_Campanha->isEditing())
            ClientDataSet_Campanha->post();
        ClientDataSet_Campanha->applyUpdates(0);
    } catch (const std::exception &e) {
        // Catches errors from posting as well as from sending. Nothing is returned, so callers go
        // on after the message.
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_Campanha::pesquisarCampanhas()
{
    // Both arrays follow the order of the options in ComboBox_Campanha; an option added or moved
    // there must be added or moved here too.
    static const char *const textos[] = {sql::CampanhasPorNome, sql::CampanhasPorMaterial, sql::CampanhasPorCodigo};
    static const char *const parametros[] = {"NomeDaCampanha", "MaterialEnviado", "CodigoDaCampanha"};
    // With nothing selected the index is -1, which becomes 0, the search by name, instead of
    // reading before the arrays.
    const int i = std::max(0, ComboBox_Campanha->currentIndex());
    ClientDataSet *ds = ClientDataSet_Campanha;
    ds->close();
    ds->setCommandText(lm(textos[i]));
    // The code is compared by equality and goes without a wildcard; the other two are prefixes, so
    // "Natal" searches for "Natal%".
    ds->setParam(lm(parametros[i]), i == 2 ? Edit_Campanha->text().trimmed() : curinga(Edit_Campanha->text()));
    ds->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    try {
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty()) {
        ui::showMessage(t("Campanha não Cadastrada!"));
        ComboBox_Campanha->setFocus();
    }
}

void TForm_Campanha::novaCampanha()
{
    if (!ClientDataSet_Campanha->active())
        return;
    PageControl->setCurrentIndex(1);
    ClientDataSet_Campanha->append();
    // The branch is set here, while the campaign code stays empty for the server to fill in.
    ClientDataSet_Campanha->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
    ClientDataSet_Campanha->fieldByName(QStringLiteral("DataInicioDaCamapnha"))->setValue(dataDoServidorDaMala(m_comercial));
    if (QWidget *nome = findChild<QWidget *>(QStringLiteral("DBEdit_NomeDaCampanha")))
        nome->setFocus();
}

void TForm_Campanha::salvarCampanha()
{
    // A click on a tool button does not take the focus by default, so the field being typed in has
    // not been left yet. This moves its text into the data set before the post, which would
    // otherwise miss the last value.
    cv::ui::commitDataControls(this);
    aplica(ClientDataSet_Campanha);
}

void TForm_Campanha::cancelarCampanha()
{
    // Undoes just the edit in progress on the campaign itself; participants and notes already sent
    // stay as they are.
    if (ClientDataSet_Campanha->isEditing())
        ClientDataSet_Campanha->cancel();
}

void TForm_Campanha::excluirCampanha()
{
    if (!ClientDataSet_Campanha->active() || ClientDataSet_Campanha->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja Excluir esta Campanha?")))
        return;
    // its participants and their notes go with it
    while (!ClientDataSet_Enviar->isEmpty()) {
        while (!ClientDataSet_Obs->isEmpty())
            ClientDataSet_Obs->remove();
        ClientDataSet_Enviar->remove();
    }
    ClientDataSet_Campanha->remove();
    aplica(ClientDataSet_Campanha);
}

void TForm_Campanha::trocaOrigem()
{
    // Clearing and refilling would fire currentIndexChanged with passing indexes. The signals are
    // held back, and trocaOpcaoDosContatos is called once at the end for the final state.
    const QSignalBlocker b(ComboBox_Contatos);
    ComboBox_Contatos->clear();
    if (RadioButton_NaoClientes->isChecked())
        ComboBox_Contatos->addItems({t("Razão Social"), QStringLiteral("Fantasia"), t("Código do Cliente"), QStringLiteral("Período de"), QStringLiteral("Todos")});
    else
        ComboBox_Contatos->addItems({t("Razão Social"), QStringLiteral("Fantasia"), QStringLiteral("Cadastrados em"), QStringLiteral("Com Movimento"),
                                     QStringLiteral("Sem Movimento")});
    ComboBox_Contatos->setCurrentIndex(0);
    trocaOpcaoDosContatos();
}

void TForm_Campanha::trocaOpcaoDosContatos()
{
    const bool naoClientes = RadioButton_NaoClientes->isChecked();
    const int i = ComboBox_Contatos->currentIndex();
    Edit_Contatos->setVisible(naoClientes && i >= 0 && i <= 2);
    DateEdit_Inicio->setVisible(naoClientes && i == 3);
    DateEdit_Fim->setVisible(naoClientes && i == 3);
}

void TForm_Campanha::saiDaPesquisaDeContatos()
{
    // Index 2 is a code for non-clients only; for clients the same position is "Cadastrados em",
    // where padding would make no sense.
    if (RadioButton_NaoClientes->isChecked() && ComboBox_Contatos->currentIndex() == 2)
        padraoDeDozeDigitos(Edit_Contatos);
}

// "Clientes" offers its options and searches nothing, as the register of clients is not this
// screen's; "Não Clientes" searches the direct-mail register of every branch.
void TForm_Campanha::pesquisarContatos()
{
    if (!RadioButton_NaoClientes->isChecked())
        return;
    const int i = ComboBox_Contatos->currentIndex();
    data::Params p;
    QString texto;
    switch (i) {
    case 0: texto = lm(sql::ContatosPorRazaoSocial); p << pm("RazaoSocial", curinga(Edit_Contatos->text())); break;
    case 1: texto = lm(sql::ContatosPorFantasia); p << pm("Fantasia", curinga(Edit_Contatos->text())); break;
    case 2:
        // An invalid code returns before the last search is recorded and before the list is
        // closed, so both stay as they were.
        if (!padraoDeDozeDigitos(Edit_Contatos))
            return;
        texto = lm(sql::ContatosPorCodigo);
        p << pm("CodigoDoCliente", Edit_Contatos->text().trimmed());
        break;
    case 3:
        // the last day whole
        texto = lm(sql::ContatosDoPeriodo);
        // The end is midnight of the day after the chosen one: 31 January gives 1 February 00:00,
        // compared with "less than".
        p << Param{QStringLiteral("DataDeCadastroInicio"), QDateTime(DateEdit_Inicio->date(), QTime(0, 0)), data::FieldType::DateTime}
          << Param{QStringLiteral("DataDeCadastroFim"), QDateTime(DateEdit_Fim->date().addDays(1), QTime(0, 0)), data::FieldType::DateTime};
        break;
    default: texto = lm(sql::ContatosNaoClientes); p << pm("Cliente", QStringLiteral("NAO")); break;
    }
    // Recorded before the opening. adicionaTodos and removeTodos test this text to learn whether
    // there is a search to repeat.
    m_ultimaPesquisa = texto;
    m_ultimosParametros = p;
    ClientDataSet *ds = ClientDataSet_Contatos;
    ds->close();
    ds->setCommandText(texto);
    for (const Param &x : p)
        ds->setParam(x.name, x.value);
    try {
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty())
        ui::showMessage(t("Cliente não existe no Cadastro de Mala Direta!"));
}

// The current contact as a participant of the current campaign; a participant already there is
// reported when `avisa`, skipped silently otherwise.
bool TForm_Campanha::adiciona(bool avisa)
{
    // Here c is the list searched, e the participants being filled and k the campaign that
    // receives them.
    ClientDataSet *c = ClientDataSet_Contatos, *e = ClientDataSet_Enviar, *k = ClientDataSet_Campanha;
    if (!c->active() || c->isEmpty() || !k->active() || k->isEmpty())
        return false;
    const QString codigo = c->fieldByName(QStringLiteral("CodigoDoCliente"))->asString().trimmed();
    // Compares the contact code alone. When it is found, locate leaves the existing participant as
    // the current row.
    if (e->locate(QStringLiteral("CodigoDoCliente"), codigo)) {
        if (avisa)
            ui::showMessage(t("Cliente já esta selecionada!"));
        return false;
    }
    e->append();
    // Branch and campaign code come from the campaign and not from the contact, because the search
    // covers every branch and the contact may belong to another one.
    e->fieldByName(QStringLiteral("Filial"))->setValue(k->fieldByName(QStringLiteral("Filial"))->value());
    e->fieldByName(QStringLiteral("CodigoDaCampanha"))->setValue(k->fieldByName(QStringLiteral("CodigoDaCampanha"))->value());
    e->fieldByName(QStringLiteral("CodigoDoCliente"))->setValue(codigo);
    // Shown in the "Imp?" column of the participants' grids.
    e->fieldByName(QStringLiteral("EtiquetaImpressa"))->setValue(QStringLiteral("NAO"));
    // Name and address are copied into the participant, so labels are printed from the campaign's
    // own data and not from a new reading of the register. Both data sets must have these ten
    // fields under the same names.
    for (const char *campo : {"RazaoSocial", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep", "Telefone", "PessoalEmail"})
        e->fieldByName(lm(campo))->setValue(c->fieldByName(lm(campo))->value());
    // Posts in memory only; the callers decide when to send, which lets adicionaTodos gather many
    // participants into one sending.
    e->post();
    return true;
}

void TForm_Campanha::adicionaUm()
{
    // A campaign still in editing is saved first, because adiciona copies its branch and code into
    // the participant.
    if (ClientDataSet_Campanha->isEditing())
        salvarCampanha();
    if (!adiciona(true))
        return;
    aplica(ClientDataSet_Enviar);
    ClientDataSet_Contatos->remove();   // from the list on the screen only
}

void TForm_Campanha::adicionaTodos()
{
    if (ClientDataSet_Campanha->isEditing())
        salvarCampanha();
    ClientDataSet *c = ClientDataSet_Contatos;
    if (!c->active())
        return;
    bool algum = false;
    // The call must stay on the left of ||. With a new contact, a repeated one and another new
    // one, the first makes algum true; if algum were tested first, the other two would never be
    // tried.
    for (c->first(); !c->eof(); c->next())
        algum = adiciona(false) || algum;
    if (algum)
        aplica(ClientDataSet_Enviar);
    // Repeats the last search with the parameters still in the data set, so the list returns from
    // the server in full, and those just added are skipped silently if added again.
    if (!m_ultimaPesquisa.isEmpty()) {
        c->close();
        c->open();
    }
}

void TForm_Campanha::removeUm()
{
    if (!ClientDataSet_Enviar->active() || ClientDataSet_Enviar->isEmpty())
        return;
    // The notes hang from the participant, so they are removed while it is still the current row.
    while (!ClientDataSet_Obs->isEmpty())
        ClientDataSet_Obs->remove();
    ClientDataSet_Enviar->remove();
    aplica(ClientDataSet_Enviar);
}

void TForm_Campanha::removeTodos()
{
    if (!ClientDataSet_Enviar->active())
        return;
    // Here each participant is sent on its own, unlike excluirCampanha, which gathers its removals
    // into one sending.
    while (!ClientDataSet_Enviar->isEmpty()) {
        while (!ClientDataSet_Obs->isEmpty())
            ClientDataSet_Obs->remove();
        ClientDataSet_Enviar->remove();
        aplica(ClientDataSet_Enviar);
    }
    if (!m_ultimaPesquisa.isEmpty() && ClientDataSet_Contatos->active()) {
        ClientDataSet_Contatos->close();
        ClientDataSet_Contatos->open();
    }
}

void TForm_Campanha::novaObs()
{
    if (!ClientDataSet_Enviar->active() || ClientDataSet_Enviar->isEmpty())
        return;
    // A note still being typed is saved before the next is started, so its text is kept.
    if (ClientDataSet_Obs->isEditing())
        salvarObs();
    ClientDataSet_Obs->append();
    // The three key fields tie the note to the current participant; the line number is left for
    // the server.
    for (const char *ligacao : {"Filial", "CodigoDaCampanha", "CodigoDoCliente"})
        ClientDataSet_Obs->fieldByName(lm(ligacao))->setValue(ClientDataSet_Enviar->fieldByName(lm(ligacao))->value());
    ClientDataSet_Obs->fieldByName(QStringLiteral("Data"))->setValue(dataDoServidorDaMala(m_comercial));
    if (QWidget *w = findChild<QWidget *>(QStringLiteral("DBEdit_Observacao")))
        w->setFocus();
}

void TForm_Campanha::salvarObs()
{
    // With no note in editing there is nothing to save, and the server is not called.
    if (!ClientDataSet_Obs->isEditing())
        return;
    cv::ui::commitDataControls(this);
    aplica(ClientDataSet_Obs);
}

void TForm_Campanha::apagarObs()
{
    if (!ClientDataSet_Obs->active() || ClientDataSet_Obs->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja Excluir esta Linha de Andamento?")))
        return;
    ClientDataSet_Obs->remove();
    aplica(ClientDataSet_Obs);
}

void TForm_Campanha::imprimirEtiquetas()
{
    ClientDataSet *e = ClientDataSet_Enviar;
    // Yes prints just the alignment pattern and ends. To print the labels the user starts again,
    // with the stock adjusted, and answers no.
    if (ui::askYesNo(QStringLiteral("Deseja fazer um Teste antes de Imprimir?"))) {
        print::TextJob job(ajustesDaEtiqueta(true));
        job.open();
        imprimeEtiquetaDeTeste(job);
        job.close();
        return;
    }
    if (!e->active())
        return;
    const QString campanha = ClientDataSet_Campanha->fieldByName(QStringLiteral("CodigoDaCampanha"))->asString();
    // Reads from the current row at the moment of each call, so the same lambda serves every
    // participant as the loop advances.
    const auto v = [e](const char *campo) { return e->fieldByName(lm(campo))->asString(); };
    // Walks the data set that the grids show, so their current row moves with the printing.
    for (e->first(); !e->eof(); e->next()) {
        print::TextJob job(ajustesDaEtiqueta(false));
        job.open();
        // Filled by position, and the members are all QString: two values swapped here would
        // compile and print in each other's place.
        imprimeEtiqueta(job, {campanha, v("CodigoDoCliente"), v("RazaoSocial"), v("TipoDeEndereco"), v("Endereco"), v("Numero"), v("Bairro"),
                              v("Cidade"), v("Uf"), v("Cep"), v("PessoalEmail")});
        if (!job.close())
            return;   // the printer's failure was reported; the next labels would fail alike
    }
}

// The screens are registered by name with makers that pass no arguments, which leaves the
// constructors to obtain their connections through brokerDaTela. Until this has run, neither name
// can be found in the registry.
void registraTelasDeMalaDireta()
{
    ui::registerScreen(QStringLiteral("TForm_ClienteMala"), [] { return new TForm_ClienteMala; });
    ui::registerScreen(QStringLiteral("TForm_Campanha"), [] { return new TForm_Campanha; });
}

} // namespace cv::sales::marketing
