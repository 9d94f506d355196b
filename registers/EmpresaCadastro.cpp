/*
 * Sets up the company register on top of the generic RegisterScreen and adds a CNPJ check and a
 * logo page. A configuration built first gives the base class its dataset, query, grid columns and
 * edit fields; the constructor then looks up the finished controls by field name and attaches the
 * special behaviour. The logo travels as bytes in the LogoTipo field of the current row, and the
 * label is redrawn from that field whenever the dataset scrolls or changes.
 */
#include "registers/EmpresaCadastro.h"
#include "platform/os/InstallFolder.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/PictureField.h"
#include "registers/Comum.h"
#include "shell/Validacao.h"

#include <QBuffer>
#include <QFile>
#include <QFormLayout>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::ui::EditField;
using cv::ui::EditKind;

namespace {

// Runs before the screen exists, as the argument of the base constructor, so it can only describe
// controls and not touch them. The names given to campo are the keys that control() and
// fieldByName() use later in this class.
cv::ui::RegisterConfig configuracaoEmpresaCadastro(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_EmpresaCadastro");
    c.caption = QStringLiteral("Cadastro de Empresas");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_EmpresaCadastro"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_EmpresaCadastro");
    c.commandText = QStringLiteral("Select * from EMPRESA");
    c.captions.consulta = QStringLiteral("Pesquisar");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Empresa?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Empresas");
    c.columns = {{QStringLiteral("Empresa"), QStringLiteral("Empresa"), 50, {}},
                 {QStringLiteral("Cnpj"), QStringLiteral("CNPJ"), 130, {}},
                 {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 300, {}},
                 {QStringLiteral("NomeFantasia"), QStringLiteral("Fantasia"), 150, {}}};
    c.fields = {
        campo("Empresa", "Empresa"), campo("Cnpj", "CNPJ"), campo("RazaoSocial", "Razão Social"),
        campo("AceitaCnpjErrado", "CNPJ Errado", EditKind::Combo, naoSim()), campo("NomeFantasia", "Fantasia"),
        campo("AceitaIEErrada", "I.E Errado", EditKind::Combo, naoSim()),
        campo("BloqueiaClienteDevedor", "Bloqueio de Cliente Devedor", EditKind::Combo, simNao()),
        campo("DiasDeTolerancia", "Dias de Tolerância"),
        campo("PermitirClienteDevedor", "Permitir Cadastro mesmo Devedor", EditKind::Combo, simNao()),
        campo("ManterCotacao", "Manter Cotações até "),
    };
    return c;
}

QString textoEmpresa(const char *s) { return QString::fromUtf8(s); }

} // namespace

TForm_EmpresaCadastro::TForm_EmpresaCadastro(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(configuracaoEmpresaCadastro(conexao(comercial, Servidor::Comercial)), parent)
{
    ClientDataSet_EmpresaCadastro = dataSet();
    if (auto *e = qobject_cast<cv::ui::DBEdit *>(control(QStringLiteral("Cnpj")))) {
        // The 1 in the mask keeps the punctuation in the stored value, so a field left blank does
        // not arrive as an empty string. DBEdit_CnpjExit allows for that.
        e->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
        ui::onFieldExit(e, [this] { DBEdit_CnpjExit(); });
    }

    // Logo page: the picture and the edit button of its own navigator.
    auto *pagina = new QWidget(pageControl());
    pagina->setObjectName(QStringLiteral("TabSheet_Logo"));
    auto *l = new QVBoxLayout(pagina);
    auto *editar = new QPushButton(textoEmpresa("Editar"), pagina);
    editar->setObjectName(QStringLiteral("DBNavigator_LogoEdit"));
    l->addWidget(editar, 0, Qt::AlignLeft);
    DBImage_LogoTipo = new QLabel(pagina);
    DBImage_LogoTipo->setObjectName(QStringLiteral("DBImage_LogoTipo"));
    DBImage_LogoTipo->setMinimumSize(240, 160);
    DBImage_LogoTipo->setAlignment(Qt::AlignCenter);
    DBImage_LogoTipo->setFrameShape(QFrame::Box);
    l->addWidget(DBImage_LogoTipo, 1);
    pageControl()->addTab(pagina, textoEmpresa("Logo Tipo da Empresa"));
    connect(editar, &QPushButton::clicked, this, [this] { CarregaLogo(); });

    connect(this, &RegisterScreen::afterNew, this, [this] {
        // The list for this field is hidden while inserting, so the user cannot fill it in; a new
        // row gets its value here.
        dataSet()->fieldByName(QStringLiteral("AceitaCnpjErrado"))->setValue(QStringLiteral("NAO"));
        if (auto *w = control(QStringLiteral("Empresa")))
            w->setFocus();
    });
    // "CNPJ Errado" only on rows that already exist; the code only while inserting.
    aposCadaAtualizacao(this, [this] {
        const bool inserindo = dataSet()->state() == cv::data::DataSetState::Insert;
        // Both lookups are guarded, so a screen without that control or with another page layout
        // just skips the step.
        if (auto *w = control(QStringLiteral("AceitaCnpjErrado")))
            if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
                form->setRowVisible(w, !inserindo);   // the label goes with the list
        if (auto *w = control(QStringLiteral("Empresa")))
            w->setEnabled(inserindo);
    });
    // The label is not bound to the field, so it has to be redrawn by hand both when the cursor
    // moves to another company and when the data itself changes.
    connect(dataSet(), &ClientDataSet::scrolled, this, &TForm_EmpresaCadastro::mostraLogo);
    connect(dataSet(), &ClientDataSet::dataSetChanged, this, &TForm_EmpresaCadastro::mostraLogo);

    escolheImagem = [this] {
        return QFileDialog::getOpenFileName(this, QString(), os::dialogStartPath(), textoEmpresa("JPEG Image File (*.jpg);;Bitmaps (*.bmp)"));
    };
}

// Checks only new rows; leaving the CNPJ of an existing company does nothing.
void TForm_EmpresaCadastro::DBEdit_CnpjExit()
{
    if (dataSet()->state() != cv::data::DataSetState::Insert)
        return;
    // Moves the typed text from the control into the field first; the check below reads the field
    // and would otherwise see the value from before the edit.
    gravaOCampo(control(QStringLiteral("Cnpj")));
    const QString cnpj = dataSet()->fieldByName(QStringLiteral("Cnpj"))->asString();
    bool vazio = true;   // the mask's literals alone are an empty CNPJ
    // One letter or digit is enough to make the value non-blank. "  .   .   /    -  " stays blank,
    // while "12.   .   /    -  " does not and goes on to ValidaCnpjCpf. An empty string never
    // enters the loop and counts as blank.
    for (QChar ch : cnpj)
        vazio = vazio && !ch.isLetterOrNumber();
    QString aviso;
    if (vazio)
        aviso = textoEmpresa("CNPJ ou CPF não pode ser branco !");
    else if (!shell::ValidaCnpjCpf(cnpj))
        aviso = textoEmpresa("CNPJ ou CPF Está Incorreto, favor Verificar.");
    if (aviso.isEmpty())
        return;
    cv::ui::showMessage(aviso);
    if (auto *w = control(QStringLiteral("Empresa")))
        w->setFocus();
}

// Needs an open dataset with a current row. On success the row is left in edit mode with the new
// logo in it; nothing is posted here.
bool TForm_EmpresaCadastro::CarregaLogo()
{
    ClientDataSet *ds = dataSet();
    if (!ds->active() || ds->isEmpty())
        return false;
    if (!ds->isEditing())
        ds->edit();
    QByteArray bytes;
    const ui::PictureFile lido = ui::readPictureFile(escolheImagem(), {QStringLiteral("JPG"), QStringLiteral("BMP")}, bytes);
    // Any result other than Loaded cancels the edit, and only Unreadable brings up a message.
    if (lido != ui::PictureFile::Loaded) {
        ds->cancel();
        if (lido == ui::PictureFile::Unreadable)
            cv::ui::showMessage(textoEmpresa("Arquivo de imagem inválido."));
        return false;
    }
    ds->fieldByName(QStringLiteral("LogoTipo"))->setValue(bytes);
    mostraLogo();
    return true;
}

void TForm_EmpresaCadastro::mostraLogo()
{
    ClientDataSet *ds = dataSet();
    // With no row to read from, empty bytes are passed instead of touching the field.
    ui::showPicture(DBImage_LogoTipo, ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("LogoTipo"))->asBytes() : QByteArray());
}

} // namespace cv::registers
