/*
 * Shows the map pages one at a time and lets the user edit, replace and delete them through a
 * single client data set, which holds all the state. The buttons change that data set, and its
 * signals redraw the picture from the current record, so an unsaved picture shows as well. Saving
 * and deleting post locally first and then send the change to the server through one shared step.
 * The data set may stay closed when opening fails, which is why the editing methods test that it
 * is active before they touch it.
 */
#include "sales/informativos/CadastroDeMapa.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/PictureField.h"
#include "registers/Comum.h"
#include "sales/informativos/Consultas.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

namespace sqlMapa = informativos;

QString lm(const char *t) { return QString::fromUtf8(t); }

// Makes an edit of at most three characters bound to one column of the data set. The parent widget
// owns it.
ui::DBEdit *campoDoMapa(QWidget *pai, const char *nome, data::ClientDataSet *ds, const char *coluna)
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(3);
    e->setDataField(ds, QLatin1String(coluna));
    return e;
}

} // namespace

TForm_CadastroDeMapa::TForm_CadastroDeMapa(remote::ConnectionBroker *comercial, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(sqlMapa::TelaCadastroDeMapa));
    setWindowTitle(lm("Cadastro de Mapa"));
    // An accepted close deletes the form with its children, so no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Fetches every page with its picture in one go. The statement has no Order By, so it sets no
    // page order for the navigator.
    ClientDataSet_Mapa = registers::novoDataSet(this, "ClientDataSet_Mapa", registers::conexao(comercial, registers::Servidor::Comercial),
                                                QLatin1String(sqlMapa::ProviderMapa), QLatin1String(sqlMapa::TodosOsMapas));
    // Kept in a replaceable member so that the choice of a file can be answered without opening a
    // dialog.
    escolheMapa = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QDir(os::dialogStartPath()).filePath(QStringLiteral("*.bmp")),
                                            lm("JPEG Image File (*.jpg);;Bitmaps (*.bmp)"));
    };

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    // Each call appends to the top row, so the order of the calls below is the order of the
    // buttons on screen.
    const auto botao = [&](const char *nome, const char *texto) {
        QPushButton *b = registers::novoBotao(this, nome, lm(texto));
        topo->addWidget(b);
        return b;
    };
    BitBtn_Novo = botao("BitBtn_Novo", "&Novo");
    BitBtn_Salvar = botao("BitBtn_Salvar", "&Salvar");
    BitBtn_Cancelar = botao("BitBtn_Cancelar", "&Cancelar");
    BitBtn_Excluir = botao("BitBtn_Excluir", "&Excluir");
    BitBtn_Sair = botao("BitBtn_Sair", "&Sair");
    topo->addSpacing(12);
    BitBtn_Primeiro = botao("BitBtn_Primeiro", "|<");
    BitBtn_Anterior = botao("BitBtn_Anterior", "<");
    BitBtn_Proximo = botao("BitBtn_Proximo", ">");
    BitBtn_Ultimo = botao("BitBtn_Ultimo", ">|");
    topo->addStretch(1);
    raiz->addLayout(topo);

    auto *campos = new QHBoxLayout;
    auto *f = new QFormLayout;
    DBEdit_Pagina = campoDoMapa(this, "DBEdit_Pagina", ClientDataSet_Mapa, "Pagina");
    f->addRow(lm("Pagina"), DBEdit_Pagina);
    DBEdit_MapaSuperior = campoDoMapa(this, "DBEdit_MapaSuperior", ClientDataSet_Mapa, "MapaSuperior");
    f->addRow(lm("Página Superior"), DBEdit_MapaSuperior);
    DBEdit_MapaInferior = campoDoMapa(this, "DBEdit_MapaInferior", ClientDataSet_Mapa, "MapaInferior");
    f->addRow(lm("Pagina Inferiror"), DBEdit_MapaInferior);
    campos->addLayout(f);
    BitBtn_Mapa = registers::novoBotao(this, "BitBtn_Mapa", lm("Mapa"));
    campos->addWidget(BitBtn_Mapa, 0, Qt::AlignTop);
    campos->addStretch(1);
    raiz->addLayout(campos);

    // the page full size, as the map book prints it
    Image_Mapa = new QLabel;
    Image_Mapa->setObjectName(QStringLiteral("Image_Mapa"));
    Image_Mapa->setFixedSize(1280, 1751);
    Image_Mapa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *rolagem = new QScrollArea(this);
    rolagem->setWidget(Image_Mapa);
    raiz->addWidget(rolagem, 1);
    resize(900, 700);

    connect(BitBtn_Novo, &QPushButton::clicked, this, &TForm_CadastroDeMapa::Novo);
    connect(BitBtn_Salvar, &QPushButton::clicked, this, &TForm_CadastroDeMapa::Salvar);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &TForm_CadastroDeMapa::Cancelar);
    connect(BitBtn_Excluir, &QPushButton::clicked, this, &TForm_CadastroDeMapa::Excluir);
    connect(BitBtn_Sair, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn_Mapa, &QPushButton::clicked, this, &TForm_CadastroDeMapa::Mapa);
    connect(BitBtn_Primeiro, &QPushButton::clicked, this, [this] { ClientDataSet_Mapa->first(); });
    connect(BitBtn_Anterior, &QPushButton::clicked, this, [this] { ClientDataSet_Mapa->prior(); });
    connect(BitBtn_Proximo, &QPushButton::clicked, this, [this] { ClientDataSet_Mapa->next(); });
    connect(BitBtn_Ultimo, &QPushButton::clicked, this, [this] { ClientDataSet_Mapa->last(); });
    // Moving, reloading and changing a field all lead to the same redraw. These are connected
    // before the data set is opened, so that changes made by opening it are seen too.
    connect(ClientDataSet_Mapa, &data::ClientDataSet::scrolled, this, [this] { mostraMapa(); });
    connect(ClientDataSet_Mapa, &data::ClientDataSet::dataSetChanged, this, [this] { mostraMapa(); });
    connect(ClientDataSet_Mapa, &data::ClientDataSet::recordChanged, this, [this](data::Field *) { mostraMapa(); });

    // A failed open only shows its message: the form still comes up, with an inactive data set and
    // a blank picture.
    try {
        ClientDataSet_Mapa->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    mostraMapa();
}

void TForm_CadastroDeMapa::closeEvent(QCloseEvent *e)
{
    data::ClientDataSet &m = *ClientDataSet_Mapa;
    // Two cases count as unsaved: a record still being edited, and one already posted whose
    // sending failed, which is back in Browse but still in the change count. An inactive data set
    // closes without a question.
    const bool pendente = m.active() && (m.state() != data::DataSetState::Browse || m.changeCount() > 0);
    if (pendente && !ui::askYesNo(lm("Existe Dados não Gravados, Deseja Abandonar assim mesmo?"))) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TForm_CadastroDeMapa::mostraMapa()
{
    // A closed or empty data set, a missing column or bytes that are no picture all leave the
    // pixmap null, which clears the label instead of keeping the previous page's picture.
    const data::Field *f = ClientDataSet_Mapa->active() ? ClientDataSet_Mapa->findField(QStringLiteral("Mapa")) : nullptr;
    QPixmap p;
    if (f && !ClientDataSet_Mapa->isEmpty())
        p.loadFromData(f->asBytes());
    Image_Mapa->setPixmap(p);
}

// Sends the posted changes with no error tolerated and returns true only if the server took them
// all. It undoes nothing itself; what happens to a refused change is up to the caller.
bool TForm_CadastroDeMapa::envia()
{
    try {
        if (ClientDataSet_Mapa->applyUpdates(0) == 0)
            return true;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    return false;
}

void TForm_CadastroDeMapa::Novo()
{
    if (!ClientDataSet_Mapa->active())
        return;
    ClientDataSet_Mapa->append();
    DBEdit_Pagina->setFocus();
}

void TForm_CadastroDeMapa::Salvar()
{
    if (!ClientDataSet_Mapa->active() || ClientDataSet_Mapa->state() == data::DataSetState::Browse)
        return;
    // Text just typed may still be only in the focused edit, so it is written to its field before
    // the post; otherwise the old value would be saved. The focus can also be on a widget that is
    // no data control, hence the null test.
    if (auto *c = ui::DataControl::of(focusWidget()))
        c->commit();
    ClientDataSet_Mapa->post();
    // The result is not used: a refused save stays in the data set as a pending change, and
    // closeEvent then asks about it.
    envia();
}

// Drops only an edit not yet posted; changes already posted are left alone.
void TForm_CadastroDeMapa::Cancelar()
{
    if (ClientDataSet_Mapa->active() && ClientDataSet_Mapa->state() != data::DataSetState::Browse)
        ClientDataSet_Mapa->cancel();
    mostraMapa();
}

// At once, as the small registers delete.
void TForm_CadastroDeMapa::Excluir()
{
    if (!ClientDataSet_Mapa->active() || ClientDataSet_Mapa->isEmpty())
        return;
    if (ClientDataSet_Mapa->state() != data::DataSetState::Browse)
        ClientDataSet_Mapa->cancel();
    ClientDataSet_Mapa->remove();
    // If the server refuses the deletion, it is taken back locally, so that the screen does not
    // hide a page that still exists.
    if (!envia())
        ClientDataSet_Mapa->cancelUpdates();
    mostraMapa();
}

void TForm_CadastroDeMapa::Mapa()
{
    if (!ClientDataSet_Mapa->active())
        return;
    const QString arquivo = escolheMapa ? escolheMapa() : QString();
    // An unset chooser counts as a cancelled dialog. The cancel drops the whole edit, page numbers
    // typed so far included, not just the picture.
    if (arquivo.isEmpty()) {
        if (ClientDataSet_Mapa->state() != data::DataSetState::Browse)
            ClientDataSet_Mapa->cancel();
        mostraMapa();
        return;
    }
    QByteArray lido;
    if (ui::readPictureFile(arquivo, {QStringLiteral("JPG"), QStringLiteral("BMP")}, lido) != ui::PictureFile::Loaded)
        return;   // another kind of file, or none that reads: nothing stored
    // The file is decoded and written again as BMP, so a JPEG is stored in the same format as a
    // bitmap. The buffer has to be open before the image can be saved into it.
    QImage imagem;
    imagem.loadFromData(lido);
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "BMP");
    // a browsed page is put into editing first, so the picture travels with its next save
    if (ClientDataSet_Mapa->isEmpty() && ClientDataSet_Mapa->state() == data::DataSetState::Browse)
        return;
    if (ClientDataSet_Mapa->state() == data::DataSetState::Browse)
        ClientDataSet_Mapa->edit();
    // Only the field changes here; nothing reaches the server until Salvar.
    ClientDataSet_Mapa->fieldByName(QStringLiteral("Mapa"))->setValue(bmp);
    mostraMapa();
}

} // namespace cv::sales
