/*
 * Turns an address into a map search URL and shows it in one reusable window. MostraMapaDoEndereco
 * finds or creates the window, fills its fields and hands abre the URL built from the configured
 * host and the address text. abre creates the embedded view for the first page and reuses it
 * afterwards. If the view cannot be made, or reports a failure later, noNavegadorDoSistema
 * switches that window to the desktop's browser for the rest of its life. Both methods find the
 * view's place by position, so they depend on the constructor's order of title, fields, stretch
 * and button bar.
 */
#include "pickups/GoogleMapa.h"
#include "pickups/NavegadorDoMapa.h"

#include "platform/os/IniFile.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "shell/HostIni.h"
#include "shell/PaginaWeb.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace cv::pickups {

QString servidorDeMapas(const QString &caminhoDoIni)
{
    // A missing key and a blank one both end in the default, because the value is trimmed before
    // the empty test.
    const os::IniFile ini(caminhoDoIni.isEmpty() ? shell::caminhoDoHostIni() : caminhoDoIni);
    const QString servidor = ini.readString(QStringLiteral("Mapas"), QStringLiteral("Servidor")).trimmed();
    return servidor.isEmpty() ? QString::fromLatin1(ServidorDeMapasPadrao) : servidor;
}

QString textoDoEnderecoNoMapa(const QString &Cidade, const QString &Uf, const QString &TipoDeEndereco, const QString &Endereco,
                              const QString &Numero, const QString &Cep)
{
    // The street is trimmed only once joined, so an empty TipoDeEndereco or Numero leaves no space
    // at its ends. Commas stay even when a piece is empty: Santos, SP, Rua, XV with neither Numero
    // nor Cep gives "Santos,SP,Rua XV,".
    const QString rua = (TipoDeEndereco + u' ' + Endereco + u' ' + Numero).trimmed();
    return Cidade.trimmed() + u',' + Uf.trimmed() + u',' + rua + u',' + Cep.trimmed();
}

QUrl enderecoDoMapa(const QString &servidor, const QString &textoDoEndereco)
{
    // servidor needs its scheme: QUrl reads a bare host name as a path, which setPath then
    // replaces. Commas stay plain in the query while "Rua A & B" becomes "q=Rua%20A%20%26%20B".
    QUrl url(servidor.trimmed());
    url.setPath(QStringLiteral("/maps"));
    // QUrlQuery leaves "&" and "#" as delimiters; encode the value ourselves
    url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(textoDoEndereco, ",")), QUrl::StrictMode);
    return url;
}

namespace {

FabricaDoNavegador &fabricaDoNavegador()
{
    // A local static is built on first use, so the factory can be set whatever order static
    // objects start in.
    static FabricaDoNavegador f;
    return f;
}

} // namespace

void setFabricaDoNavegador(FabricaDoNavegador fabrica) { fabricaDoNavegador() = std::move(fabrica); }

TForm_GoogleMapa::TForm_GoogleMapa(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_GoogleMapa"));
    setWindowTitle(QStringLiteral("Google Maps"));
    // Closing destroys the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *raiz = new QVBoxLayout(this);
    Panel_Titulo = new QLabel(this);
    Panel_Titulo->setObjectName(QStringLiteral("Panel_Titulo"));
    QFont f = Panel_Titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    Panel_Titulo->setFont(f);
    Panel_Titulo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(Panel_Titulo);

    auto *dados = new QFormLayout;
    const auto campo = [this, dados](const char *nome, const QString &rotulo) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        dados->addRow(rotulo, e);
        return e;
    };
    Edit_Documento = campo("Edit_Documento", QStringLiteral("Documento"));
    Edit_Cnpj = campo("Edit_Cnpj", QStringLiteral("CNPJ"));
    Edit_RazaoSocial = campo("Edit_RazaoSocial", QString::fromUtf8("Razão Social"));
    raiz->addLayout(dados);
    raiz->addStretch(1);

    auto *barra = new QHBoxLayout;
    barra->addStretch();
    BitBtn_Ajuda = new QPushButton(QStringLiteral("Ajuda"), this);
    BitBtn_Ajuda->setObjectName(QStringLiteral("BitBtn_Ajuda"));
    BitBtn_Ajuda->setAutoDefault(false);
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    BitBtn_Fechar->setAutoDefault(false);
    barra->addWidget(BitBtn_Ajuda);
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_GoogleMapa::abre(const QUrl &url)
{
    // Stored before anything can fail, since noNavegadorDoSistema opens m_endereco.
    m_endereco = url;
    if (!WebBrowser && !m_semNavegadorInterno) {
        QString motivo;
        // A failure may be reported after the window is gone; the QPointer then turns the call
        // into nothing.
        const auto falhou = [self = QPointer<TForm_GoogleMapa>(this)](const QString &porque) {
            if (self)
                self->noNavegadorDoSistema(porque);
        };
        const FabricaDoNavegador &f = fabricaDoNavegador();
        WebBrowser = f ? f(this, &motivo, falhou) : criaNavegadorDoMapa(this, &motivo, falhou);
        if (!WebBrowser) {
            // This already opens the address on the desktop, so the return keeps it from opening
            // twice.
            noNavegadorDoSistema(motivo);
            return;
        }
        // the page takes the room the stretch kept below the fields
        auto *raiz = static_cast<QVBoxLayout *>(layout());
        // Title, fields, stretch and bar make a count of 4, so the stretch sits at 2 and the view
        // takes that same index. takeAt gives up ownership of the item, hence the delete.
        const int espaco = raiz->count() - 2;
        delete raiz->takeAt(espaco);
        raiz->insertWidget(espaco, WebBrowser, 1);
    }
    if (WebBrowser) {
        WebBrowser->setProperty("url", url);
        return;
    }
    // the page itself reports a service it cannot reach; here only the desktop's refusal
    if (!shell::abreEndereco(url))
        ui::showMessage(QString::fromUtf8("Não foi possível abrir a página ") + url.toString());
}

// From now on this window's pages go to the desktop's browser, starting with the one it shows.
void TForm_GoogleMapa::noNavegadorDoSistema(const QString &motivo)
{
    m_semNavegadorInterno = true;
    if (WebBrowser) {
        // hide takes the view off the screen at once, while deleteLater keeps it alive until the
        // event loop runs, as the failure may be reported from inside it.
        WebBrowser->hide();
        WebBrowser->deleteLater();
        WebBrowser = nullptr;
        static_cast<QVBoxLayout *>(layout())->insertStretch(layout()->count() - 1, 1);
    }
    ui::showMessage(QString::fromUtf8("O mapa não pode ser mostrado nesta janela (%1) e será aberto no navegador do sistema.").arg(motivo));
    if (!m_endereco.isEmpty() && !shell::abreEndereco(m_endereco))
        ui::showMessage(QString::fromUtf8("Não foi possível abrir a página ") + m_endereco.toString());
}

void TForm_GoogleMapa::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

namespace {

QMdiArea *areaDoMapa()
{
    // Null when no top-level window holds an MDI area; formDoMapa then shows the map as a window
    // of its own.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = w->findChild<QMdiArea *>())
            return a;
    return nullptr;
}

TForm_GoogleMapa *formDoMapa()
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *m = qobject_cast<TForm_GoogleMapa *>(w); m && m->objectName() == QLatin1String("Form_GoogleMapa"))
            return m;
    auto *mapa = new TForm_GoogleMapa;
    if (QMdiArea *area = areaDoMapa()) {
        QMdiSubWindow *sub = ui::openInMdi(area, mapa);
        sub->showMaximized();
    } else {
        mapa->showMaximized();
    }
    return mapa;
}

} // namespace

TForm_GoogleMapa *MostraMapaDoEndereco(const QString &Cidade, const QString &Uf, const QString &TipoDeEndereco,
                                       const QString &Endereco, const QString &Numero, const QString &Cep, const QString &Cnpj,
                                       const QString &RazaoSocial, const QString &Documento, const QString &Titulo)
{
    TForm_GoogleMapa *mapa = formDoMapa();
    mapa->Panel_Titulo->setText(Titulo.trimmed());
    mapa->Edit_Documento->setText(Documento.trimmed());
    mapa->Edit_Cnpj->setText(Cnpj.trimmed());
    mapa->Edit_RazaoSocial->setText(RazaoSocial.trimmed());
    // Comes last because abre may stop on a message, and by then the fields already describe the
    // new address.
    mapa->abre(enderecoDoMapa(servidorDeMapas(), textoDoEnderecoNoMapa(Cidade, Uf, TipoDeEndereco, Endereco, Numero, Cep)));
    return mapa;
}

} // namespace cv::pickups
