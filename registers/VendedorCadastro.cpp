/*
 * Runs the seller register: search by name, editing with a check of the CNPJ/CPF, a password sent
 * apart from the row, and two bulk calls to the server. The constructor builds the extra controls
 * and hangs the rules on data set hooks. A post first passes the name check in beforePost;
 * afterPost then queues gravaSenha, which sends the password once the row has no pending changes.
 * Direct server calls go through m_comercial.
 */
#include "registers/VendedorCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Validacao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::data::DataSetState;
using cv::ui::EditField;
using cv::ui::EditKind;

namespace {

QString textoVendedor(const char *s) { return QString::fromUtf8(s); }

cv::ui::RegisterConfig configuracaoVendedorCadastro(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_VendedorCadastro");
    c.caption = QStringLiteral("Cadastro de Vendedores");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Vendedor"));
    // No commandText is set in this config; the screen only supplies the Nome parameter, which
    // Pesquisa later replaces with a pattern.
    c.dataSet->setParam(QStringLiteral("Nome"), QString());   // opens empty
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_Vendedor");
    c.captions.cadastro = textoVendedor("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Vendedor?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Vendedores");
    c.columns = {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                 {QStringLiteral("Vendedor"), textoVendedor("Código"), 60, {}},
                 {QStringLiteral("Nome"), QStringLiteral("Nome"), 320, {}}};
    EditField filial = campo("Filial", "Filial", EditKind::Lookup);
    // The lookup stores Filial from table FILIAL and shows its Sigla. The form name at the end is
    // text, so it must match the name of a registered screen.
    filial.lookup = cv::ui::LookupSpec{QStringLiteral("FILIAL"), QStringLiteral("Filial"), QStringLiteral("Sigla"),
                                       QStringLiteral("DataSetProvider_Geral"), QStringLiteral("TForm_FilialCadastro"), {}};
    c.fields = {filial,
                campo("Vendedor", "Código"),
                campo("Nome", "Nome do Vendedor"),
                campo("CnpjCpf", "Cnpj/Cpf", EditKind::CnpjCpf),
                campo("DeduzIcms", "Deduz Icms", EditKind::Combo, simNao()),
                campo("DeduzDesconto", "Deduz Desconto", EditKind::Combo, simNao()),
                campo("PagaAcrescimo", "Paga Acrescimos", EditKind::Combo, simNao())};
    return c;
}

} // namespace

// conexao is called twice because the base class needs its config before the members exist;
// m_comercial keeps the connection for the calls made outside the data set.
TForm_VendedorCadastro::TForm_VendedorCadastro(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(configuracaoVendedorCadastro(conexao(comercial, Servidor::Comercial)), parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    ClientDataSet_Vendedor = dataSet();
    controlesFechados(this, {QStringLiteral("Vendedor")});   // the server gives the code
    // The hook ignores the returned bool; a refusal shows itself through the message and the
    // focus.
    if (auto *w = control(QStringLiteral("CnpjCpf")))
        ui::onFieldExit(w, [this] { DBEdit_CnpjCpfExit(); });

    // A plain edit, not bound to a field, so the password does not become part of the row and has
    // to be sent by gravaSenha.
    Edit_Senha = new QLineEdit(editPage());
    Edit_Senha->setObjectName(QStringLiteral("Edit_Senha"));
    Edit_Senha->setEchoMode(QLineEdit::Password);
    Edit_Senha->setMaxLength(20);
    // Rows count from 0: Filial 0, Vendedor 1, Nome 2, CnpjCpf 3. Row 4 therefore puts the
    // password just below the CNPJ/CPF, and a change in the order of c.fields moves that place.
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->insertRow(4, textoVendedor("Senha (Executivo)"), Edit_Senha);

    // Search and the bulk action above the grid.
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(textoVendedor("Pesquisa por Nome"), barra));
    Edit_Pesquisa = new QLineEdit(barra);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    h->addWidget(Edit_Pesquisa, 1);
    Button_Ok = new QPushButton(QStringLiteral("OK"), barra);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    h->addWidget(Button_Ok);
    Panel_LancarVendedores = new QWidget(barra);
    Panel_LancarVendedores->setObjectName(QStringLiteral("Panel_LancarVendedores"));
    auto *hp = new QHBoxLayout(Panel_LancarVendedores);
    hp->setContentsMargins(0, 0, 0, 0);
    Button_LancarVendedores = new QPushButton(textoVendedor("Lançar Vendedores"), Panel_LancarVendedores);
    Button_LancarVendedores->setObjectName(QStringLiteral("Button_LancarVendedores"));
    Label_Contador = new QLabel(QStringLiteral("0"), Panel_LancarVendedores);
    Label_Contador->setObjectName(QStringLiteral("Label_Contador"));
    hp->addWidget(Button_LancarVendedores);
    hp->addWidget(Label_Contador);
    h->addWidget(Panel_LancarVendedores);
    // The comparison ignores outer spaces but not case. Where the panel starts hidden,
    // Button_AjudaClick can still show it.
    Panel_LancarVendedores->setVisible(shell::Config().NomeFantasia.trimmed() == QLatin1String("TAVRIX"));
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    // Moving from the text to "OK" does not search on leaving, because the click does it;
    // otherwise the same search would run twice.
    ui::onFieldExit(Edit_Pesquisa, [this] { Pesquisa(); }, {Button_Ok});
    connect(Button_Ok, &QPushButton::clicked, this, &TForm_VendedorCadastro::Pesquisa);
    connect(Button_LancarVendedores, &QPushButton::clicked, this, &TForm_VendedorCadastro::Button_LancarVendedoresClick);

    // "Ajuda" runs the links of every payer, for the MASTER login only; others it leaves idle.
    connect(addToolButton(QStringLiteral("ToolButton_Ajuda"), QStringLiteral("Ajuda"), QStringLiteral("Ajuda")), &QToolButton::clicked, this,
            &TForm_VendedorCadastro::Button_AjudaClick);

    // The password is cleared so that text typed for another seller is not sent for the new one.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (auto *w = control(QStringLiteral("Filial")))
            w->setFocus();
        Edit_Senha->clear();
        try {
            dataSet()->fieldByName(QStringLiteral("Vendedor"))
                ->setValue(m_comercial->appServer().call(QStringLiteral("ProximoCodigoCadastro"), {QStringLiteral("Vendedor")}));
        } catch (const cv::data::RemoteError &) {
            // left empty: the server numbers the row when it is inserted
        }
    });
    // The code proposed for a new row may not be the final one, so its line is hidden during an
    // insert and shown again in the other states.
    connect(dataSet(), &ClientDataSet::stateChanged, this, [this] {
        if (auto *w = control(QStringLiteral("Vendedor")))
            if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
                form->setRowVisible(w, dataSet()->state() != DataSetState::Insert);
    });
    dataSet()->afterOpen = [](ClientDataSet &ds) {
        if (auto *f = ds.findField(QStringLiteral("Vendedor")))
            f->setRequired(false);   // the server gives it on insert
    };
    // The password goes once the row it belongs to is on the server.
    dataSet()->beforePost = [this](ClientDataSet &ds) {
        // A name made only of spaces counts as empty. The exception keeps the row from being
        // posted.
        if (ds.fieldByName(QStringLiteral("Nome"))->asString().trimmed().isEmpty())
            throw cv::data::RemoteError(QStringLiteral("validation"), textoVendedor("Informe o Nome do Vendedor"));
    };
    // Queued, so that gravaSenha runs from the event loop after the post has returned, not in the
    // middle of it.
    dataSet()->afterPost = [this](ClientDataSet &) { QMetaObject::invokeMethod(this, &TForm_VendedorCadastro::gravaSenha, Qt::QueuedConnection); };
}

// Searches by the start of the name: "Mar" becomes "Mar%", and an empty text becomes "%", which
// matches every name. The data set is closed first so that the new parameter is used by the open.
// An empty result shows a message, and the focus goes to the grid in both cases.
void TForm_VendedorCadastro::Pesquisa()
{
    const QString t = Edit_Pesquisa->text();
    ClientDataSet *ds = dataSet();
    ds->close();
    ds->setParam(QStringLiteral("Nome"), t.isEmpty() ? QStringLiteral("%") : t + u'%');
    ds->open();
    if (ds->isEmpty())
        cv::ui::showMessage(textoVendedor("Vendedor não Encontrado"));
    grid()->setFocus();
}

bool TForm_VendedorCadastro::DBEdit_CnpjCpfExit()
{
    ClientDataSet *ds = dataSet();
    // Outside an edit there is nothing to check, and leaving the control counts as accepted.
    if (!ds->isEditing())
        return true;
    auto *edit = control(QStringLiteral("CnpjCpf"));
    // Moves the typed text into the field first, since the checks below read the field and not the
    // control.
    gravaOCampo(edit);
    const QString doc = ds->fieldByName(QStringLiteral("CnpjCpf"))->asString();
    // Only a new row is checked for duplicates: for a stored seller the query would find that
    // seller's own row and refuse an unchanged document.
    if (ds->state() == DataSetState::Insert) {
        const auto achado = consulta(m_comercial, QStringLiteral("Select CnpjCpf from Vendedor where CnpjCpf=:CnpjCpf"),
                                     {data::Param{QStringLiteral("CnpjCpf"), doc}});
        if (!achado.rows.isEmpty()) {
            cv::ui::showMessage(textoVendedor("Cnpj/Cpf já cadastrado para outro Vendedor!"));
            if (edit)
                edit->setFocus();
            return false;
        }
    }
    if (!shell::ValidaCnpjCpf(doc)) {
        cv::ui::showMessage(textoVendedor("CNPJ ou CPF Está Incorreto, favor Verificar"));
        if (edit && edit->isEnabled())
            edit->setFocus();
        return false;
    }
    return true;
}

// Sends the password after a post. An empty text means no change to the password. With changes
// still pending, or with no seller code, it returns and leaves the text in place, so a later post
// can try again.
void TForm_VendedorCadastro::gravaSenha()
{
    const QString senha = Edit_Senha->text();
    ClientDataSet *ds = dataSet();
    if (senha.isEmpty() || !ds->active() || ds->changeCount() > 0)
        return;
    const QString vendedor = ds->fieldByName(QStringLiteral("Vendedor"))->asString();
    if (vendedor.trimmed().isEmpty())
        return;
    try {
        m_comercial->appServer().call(QStringLiteral("GravarSenhaVendedor"), {vendedor, senha});
        // Cleared only after the call succeeds; after an error the text stays for the next post.
        Edit_Senha->clear();
    } catch (const cv::data::RemoteError &e) {
        cv::ui::showMessage(e.message());
    }
}

void TForm_VendedorCadastro::Button_AjudaClick()
{
    if (shell::Config().Login.trimmed().compare(QLatin1String("MASTER"), Qt::CaseInsensitive) != 0)
        return;
    // Shown before the call, so the panel stays visible even if the server reports an error, and
    // the counter has a place to appear.
    Panel_LancarVendedores->setVisible(true);
    try {
        Label_Contador->setText(QString::number(m_comercial->appServer().call(QStringLiteral("AjudaVendedores")).toInt()));
    } catch (const cv::data::RemoteError &e) {
        cv::ui::showMessage(e.message());
    }
}

void TForm_VendedorCadastro::Button_LancarVendedoresClick()
{
    // Disabled before the call and enabled again only after an error. After a success it stays
    // disabled, so this screen does not run the action a second time.
    Button_LancarVendedores->setEnabled(false);
    try {
        const int n = m_comercial->appServer().call(QStringLiteral("LancarVendedores"), {shell::Config().Filial}).toInt();
        Label_Contador->setText(QString::number(n));
    } catch (const cv::data::RemoteError &e) {
        cv::ui::showMessage(e.message());
        Button_LancarVendedores->setEnabled(true);
    }
}

} // namespace cv::registers
