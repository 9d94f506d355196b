/*
 * Builds the brand register on top of the generic register screen, adding a search bar to the grid
 * page and a logo box to the edit page. The configuration gives the base class its data set,
 * provider, columns and edit fields; the base class then does the storing, and its signals drive
 * the extras here. A search replaces the statement of the shared data set and reopens it, and the
 * logo follows whichever row becomes current. A new brand carries a provisional code that stays
 * hidden until the row is applied or cancelled.
 */
#include "sales/campaigns/Bandeira.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/PictureField.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::ClientDataSet;
namespace sql = consultas;

namespace {

cv::ui::RegisterConfig configuracaoDaBandeira(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = u8("Form_Bandeira");
    c.caption = u8("Cadastro de Bandeiras");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(u8("ClientDataSet_Bandeira"));
    c.connection = comercial;
    c.provider = QLatin1String(sql::ProviderBandeira);
    // The screen starts on this statement; Pesquisar() puts another in its place at each search.
    c.commandText = QLatin1String(sql::BandeiraNenhuma);
    c.captions.cadastro = u8("Manutenção");
    c.waitMessage = u8("Aguarde! Pesquisando Bandeiras");
    c.deleteQuestion = u8("Deseja excluir esta Bandeira?");
    c.columns = {{u8("CodigoDaBandeira"), u8("Codigo"), 70, {}}, {u8("Descricao"), u8("Descricao"), 320, {}}};
    c.fields = {cv::ui::editField("CodigoDaBandeira", "Código"), cv::ui::editField("Descricao", "Nome do Bandeira")};
    return c;
}

} // namespace

TForm_Bandeira::TForm_Bandeira(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(configuracaoDaBandeira(shell::brokerDaTela(comercial, u8("Comercial"))), parent)
{
    ClientDataSet_Bandeira = dataSet();
    // The hook runs at each open, so the code stays optional after a search has closed and
    // reopened the set.
    ClientDataSet_Bandeira->afterOpen = [](ClientDataSet &ds) {
        // the server gives the code when the brand is stored
        if (data::Field *f = ds.findField(u8("CodigoDaBandeira")))
            f->setRequired(false);
    };

    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    Edit_Pesquisa = new QLineEdit(barra);
    Edit_Pesquisa->setObjectName(u8("Edit_Pesquisa"));
    // textEdited is emitted for typing and not for setText, so rewriting the text here does not
    // call this again. setText moves the cursor to the end; without restoring it, typing in the
    // middle of a name would jump.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, Edit_Pesquisa, [e = Edit_Pesquisa](const QString &t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
    Button_OK = new QPushButton(u8("OK"), barra);
    Button_OK->setObjectName(u8("Button_OK"));
    h->addWidget(new QLabel(u8("Pesquisa por Nome"), barra));
    h->addWidget(Edit_Pesquisa, 1);
    h->addWidget(Button_OK);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    // editingFinished also comes when the focus leaves for "OK". That click runs the search
    // itself, so it is skipped here to avoid querying twice.
    connect(Edit_Pesquisa, &QLineEdit::editingFinished, this, [this] {
        if (!Button_OK->hasFocus())
            Pesquisar();
    });
    connect(Button_OK, &QPushButton::clicked, this, &TForm_Bandeira::Pesquisar);

    GroupBox_Logo = new QGroupBox(u8(" Logo Tipo da Empresa "), editPage());
    GroupBox_Logo->setObjectName(u8("GroupBox_Logo"));
    auto *l = new QVBoxLayout(GroupBox_Logo);
    DBNavigator_Logo = new QPushButton(u8("Editar"), GroupBox_Logo);
    DBNavigator_Logo->setObjectName(u8("DBNavigator_Logo"));
    DBNavigator_Logo->setToolTip(u8("Carregar o Logo Tipo"));
    l->addWidget(DBNavigator_Logo, 0, Qt::AlignLeft);
    DBImage_Logo = new QLabel(GroupBox_Logo);
    DBImage_Logo->setObjectName(u8("DBImage_Logo"));
    DBImage_Logo->setFixedSize(240, 120);
    DBImage_Logo->setAlignment(Qt::AlignCenter);
    DBImage_Logo->setFrameShape(QFrame::Box);
    l->addWidget(DBImage_Logo);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(GroupBox_Logo);
    connect(DBNavigator_Logo, &QPushButton::clicked, this, [this] { CarregaLogo(); });
    // Both signals are needed: one follows a move to another row, the other a change of the data
    // under the same row.
    connect(ClientDataSet_Bandeira, &ClientDataSet::scrolled, this, &TForm_Bandeira::mostraLogo);
    connect(ClientDataSet_Bandeira, &ClientDataSet::dataSetChanged, this, &TForm_Bandeira::mostraLogo);
    escolheImagem = [this] {
        return QFileDialog::getOpenFileName(this, QString(), os::dialogStartPath(),
                                            u8("JPEG Image File (*.jpg);;Bitmaps (*.bmp)"));
    };
    // the code is the server's: shown, never typed
    if (auto *codigo = qobject_cast<QLineEdit *>(control(u8("CodigoDaBandeira"))))
        codigo->setReadOnly(true);
    setFirstEdit(control(u8("Descricao")));

    // The last five digits of the millisecond clock fill the code: 1700000012345 gives "12345".
    // Its form row is hidden meanwhile, so the user does not take it for the final code.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        // a provisional code the server replaces, as the tick counter gave it
        ClientDataSet_Bandeira->fieldByName(u8("CodigoDaBandeira"))->setValue(QString::number(QDateTime::currentMSecsSinceEpoch()).right(5));
        mostraCodigo(false);
    });
    // The flag is ignored on purpose of display: the code row comes back whether or not the apply
    // succeeded.
    connect(this, &RegisterScreen::afterApply, this, [this](bool) { mostraCodigo(true); });
    connect(this, &RegisterScreen::afterCancel, this, [this] { mostraCodigo(true); });
}

void TForm_Bandeira::mostraCodigo(bool visivel)
{
    // Hiding the form row takes the label away together with the field, which hiding the control
    // alone would not do.
    if (QWidget *codigo = control(u8("CodigoDaBandeira")))
        if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
            form->setRowVisible(codigo, visivel);
}

void TForm_Bandeira::Pesquisar()
{
    // typed as it is: blanks after the name stay in the pattern
    const QString texto = Edit_Pesquisa->text();
    ClientDataSet *ds = ClientDataSet_Bandeira;
    // The set is closed before its statement changes, and the parameter is given after the
    // statement it belongs to.
    ds->close();
    if (texto.isEmpty()) {
        ds->setCommandText(QLatin1String(sql::TodasAsBandeiras));
    } else {
        ds->setCommandText(QLatin1String(sql::BandeirasPorNome));
        // The '%' is added after the escaping, so it remains a wildcard: "ABC" looks for names
        // beginning with ABC.
        ds->setParam(u8("Descricao"), shell::EscapaLike(texto) + u'%');
    }
    abre();
    // An open that failed leaves the set inactive and must not be reported as a brand that does
    // not exist.
    if (ds->active() && ds->isEmpty())
        ui::showMessage(u8("Bandeira não Cadastrada!"));
    grid()->setFocus();
}

bool TForm_Bandeira::CarregaLogo()
{
    ClientDataSet *ds = ClientDataSet_Bandeira;
    // An empty set is accepted while editing, because that is a first brand still being inserted.
    if (!ds->active() || (ds->isEmpty() && !ds->isEditing()))
        return false;
    if (!ds->isEditing())
        ds->edit();
    QByteArray bytes;
    switch (ui::readPictureFile(escolheImagem(), {u8("JPG"), u8("BMP")}, bytes)) {
    case ui::PictureFile::Loaded:
        // The bytes go only into the row under edit; nothing is posted or sent from here.
        ds->fieldByName(u8("Logo"))->setValue(bytes);
        mostraLogo();
        return true;
    case ui::PictureFile::NotChosen:
        ds->cancel();
        return false;
    case ui::PictureFile::OtherKind:
        // not loaded; the brand stays in edit until it is confirmed or cancelled
        return false;
    case ui::PictureFile::Unreadable:
        ui::showMessage(u8("Arquivo de imagem inválido."));
        return false;
    }
    return false;
}

void TForm_Bandeira::mostraLogo()
{
    ClientDataSet *ds = ClientDataSet_Bandeira;
    // With no row or no Logo field, empty bytes are passed on instead of the previous brand's
    // picture.
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(u8("Logo")) : nullptr;
    ui::showPicture(DBImage_Logo, f ? f->asBytes() : QByteArray());
}

} // namespace cv::sales
