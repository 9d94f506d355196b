/*
 * Small helpers that the campaign screens call to build tool bars and search rows, read the
 * current row, normalise a campaign number and run work on the server. They keep no state of their
 * own: widgets belong to the screen passed in, and results come back through return values or
 * reference parameters. Remote errors are caught here and shown as messages, so the caller only
 * has to look at the returned bool.
 */
#include "sales/campaigns/ApoioDasTelas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/Consultas.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

namespace cv::sales {

QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const char *texto, std::function<void()> acao)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    // The button is also the context object, so the connection ends with it; whatever `acao`
    // captures has to live as long as the button.
    QObject::connect(b, &QToolButton::clicked, b, std::move(acao));
    return b;
}

QString textoDoCampo(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

QString campanhaDoCampo(const data::ClientDataSet *ds)
{
    return textoDoCampo(ds, "CodigoDaCampanha") + QStringLiteral(" - ") + textoDoCampo(ds, "DescricaoDaCampanha");
}

QLineEdit *campoDaCampanha(QWidget *tela, const char *nome)
{
    auto *e = new QLineEdit(tela);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(10);
    e->setMaximumWidth(120);
    return e;
}

QHBoxLayout *linhaDaConsulta(QWidget *tela, const char *rotulo, QLineEdit *&numero, QPushButton *&consultar)
{
    // The layout has no parent yet: the caller has to install it in the screen, while the widgets
    // already belong to `tela`.
    auto *linha = new QHBoxLayout;
    numero = campoDaCampanha(tela);
    consultar = new QPushButton(QStringLiteral("Consultar"), tela);
    consultar->setObjectName(QStringLiteral("Button_Consultar"));
    linha->addWidget(new QLabel(QString::fromUtf8(rotulo), tela));
    linha->addWidget(numero);
    linha->addWidget(consultar);
    linha->addStretch(1);
    return linha;
}

bool numeroDaCampanha(QLineEdit *campo, const QString &mensagem)
{
    const QString texto = campo->text().trimmed();
    if (texto.isEmpty())
        return true;
    try {
        // Adding 0 keeps the number and only pads it: "123" becomes "0000000123".
        campo->setText(shell::IncrementaComZeros(texto, 0, 10));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(mensagem);
        campo->setFocus();
        return false;
    }
    return true;
}

void teclasDaTela(QWidget *tela, data::ClientDataSet *lista)
{
    const auto atalho = [tela](const QKeySequence &k, std::function<void()> f) {
        // The shortcut answers only while the focus is in `tela` or one of its children, so two
        // open screens do not react to the same key. `lista` is captured as a bare pointer and has
        // to outlive the screen.
        QObject::connect(new QShortcut(k, tela, nullptr, nullptr, Qt::WidgetWithChildrenShortcut), &QShortcut::activated, tela, std::move(f));
    };
    atalho(QKeySequence(Qt::Key_Escape), [tela] { tela->close(); });
    if (lista) {
        atalho(QKeySequence(Qt::Key_F10), [lista] { if (lista->active()) lista->prior(); });
        atalho(QKeySequence(Qt::Key_F11), [lista] { if (lista->active()) lista->next(); });
    }
    atalho(QKeySequence(Qt::CTRL | Qt::Key_K), [] { shell::CapturaTela(); });
}

bool chamaMetodoDaCampanha(remote::ConnectionBroker *comercial, const char *metodo, const QString &espera, QList<remote::Arg> args)
{
    QString motivo;
    // The reference points at a local that lives until the return. `args` is taken by value, so
    // the caller's own list never holds it.
    args.append(remote::Arg::ref(motivo));
    bool ok = false;
    try {
        // The wait window is scoped to the try block, so it is gone before either message below
        // appears.
        shell::ProcessaNoEscopo janela(espera);
        ok = comercial->appServer().call(QLatin1String(metodo), args).toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // the old screens said nothing on a refusal; the reason is the server's and is shown
    if (!ok && !motivo.trimmed().isEmpty())
        ui::showMessage(motivo);
    return ok;
}

bool clienteDaPesquisa(remote::ConnectionBroker *comercial, QLineEdit *campo, const EscolheCliente &escolhe, QString &cnpj)
{
    const auto celula = [](const data::DataPacket &p, const char *coluna) {
        const int i = p.indexOf(QLatin1String(coluna));
        return i < 0 ? QString() : p.rows.value(0).value(i).toString().trimmed();
    };
    const QString texto = campo->text().trimmed();
    if (texto.isEmpty())
        return false;
    if (!shell::ValidaTextoDePesquisa(texto)) {
        campo->setFocus();
        return false;
    }
    try {
        const data::DataPacket p = registers::consulta(comercial, QLatin1String(consultas::FornecedoresPorNome),
                                                       {data::Param{QStringLiteral("RazaSocial"), shell::EscapaLike(texto) + u'%'}});
        if (p.rows.isEmpty()) {
            ui::showMessage(QStringLiteral("Cliente não Encontrado..."));
            campo->setFocus();
            return false;
        }
        QString achado = celula(p, "Cnpj"), razao = celula(p, "RazaoSocial");
        if (p.rows.size() > 1) {
            // The chooser hands back only the CNPJ, so the name is read again by it. An empty
            // answer, or no chooser at all, counts as a cancelled choice.
            achado = escolhe ? escolhe(texto, QStringLiteral("Consultando Cliente")).trimmed() : QString();
            if (achado.isEmpty()) {
                campo->setFocus();
                return false;
            }
            razao = celula(registers::consulta(comercial, QLatin1String(consultas::FornecedorPorCnpj), {data::Param{QStringLiteral("Cnpj"), achado}}),
                           "RazaoSocial");
        }
        // CNPJ and displayed name change together and only on this path; each false return leaves
        // the caller's `cnpj` as it was.
        cnpj = achado;
        campo->setText(razao);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

} // namespace cv::sales
