/*
 * Builds the common frame of the report screens and runs their selections and printing. The
 * constructor lays the criteria and the bar, and a click on the print button reaches the virtual
 * Imprimir, which asks MontaRelatorio for pages and previews them. A screen opens its data set
 * through abre or abreSobEspera, which keep the wait window up only while the data set is
 * reopened. The two differ in who reports a server error: abre shows it and returns false,
 * abreSobEspera lets it reach the caller.
 */
#include "shell/MolduraDosRelatorios.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace cv::shell {

QPushButton *barraDoRelatorio(QWidget *tela, QBoxLayout *raiz, const QStringList &inertes, const QString &legendaDoImprimir)
{
    BarraDoRelatorio b;
    b.inertes = inertes;
    b.legendaDoImprimir = legendaDoImprimir;
    return barraDoRelatorio(tela, raiz, b, nullptr);
}

QPushButton *barraDoRelatorio(QWidget *tela, QBoxLayout *raiz, const BarraDoRelatorio &b, QPushButton **ajuda)
{
    const auto botao = [&](const QString &texto, const QString &nome) {
        auto *p = new QPushButton(texto, tela);
        p->setObjectName(QLatin1String(b.prefixo) + nome);
        return p;
    };
    // The stretch decides the alignment. By default it comes first and pushes "Imprimir",
    // "Configurar", "Preview", "Ajuda", "&Fechar" to the right. On top it goes just before
    // "&Fechar" with `fecharNoFim`, otherwise after it; a bar under the criteria ignores
    // `fecharNoFim`.
    auto *barra = new QHBoxLayout;
    auto *imprimir = botao(b.legendaDoImprimir, QStringLiteral("Imprimir"));
    if (!b.dicaDoImprimir.isEmpty())
        imprimir->setToolTip(b.dicaDoImprimir);
    if (!b.noTopo)
        barra->addStretch(1);
    barra->addWidget(imprimir);
    if (b.comAjuda) {
        QPushButton *a = botao(QStringLiteral("Ajuda"), QStringLiteral("Ajuda"));
        barra->addWidget(a);
        // Written only when the bar has this button, so the caller must set its pointer to null
        // beforehand.
        if (ajuda)
            *ajuda = a;
    }
    for (const QString &t : b.inertes) {
        QPushButton *inerte = botao(t, t);
        inerte->setEnabled(false);
        barra->addWidget(inerte);
    }
    // made last, so the tab order runs as the bar reads
    auto *fechar = botao(QStringLiteral("&Fechar"), QStringLiteral("Fechar"));
    if (b.noTopo && b.fecharNoFim)
        barra->addStretch(1);
    barra->addWidget(fechar);
    if (b.noTopo && !b.fecharNoFim)
        barra->addStretch(1);
    raiz->addLayout(barra);
    QObject::connect(fechar, &QPushButton::clicked, tela, &QWidget::close);
    return imprimir;
}

std::function<void()> passosDoProgresso(QProgressBar *barra, int total)
{
    // A total of 0 gives Qt's busy indicator instead of a percentage. With a total of 3, a fourth
    // step asks for 4, which QProgressBar ignores.
    barra->setRange(0, total);
    barra->setValue(0);
    // Captures the bare pointer, so the bar must outlive the returned function. Each step also
    // handles pending events, user input included, which lets the bar repaint during a long
    // printing.
    return [barra] {
        barra->setValue(barra->value() + 1);
        QApplication::processEvents();
    };
}

bool teclaDoRelatorio(QWidget *tela, QKeyEvent *e)
{
    return TeclaComumDaTela(tela, e);
}

void preparaConsulta(data::ClientDataSet &ds, remote::ConnectionBroker *broker, const ConsultaDoRelatorio &q)
{
    ds.setRemoteServer(broker);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(q.sql);
    for (const data::Param &p : q.params)
        ds.setParam(p.name, p.value);
}

namespace {

BarraDoRelatorio barraDaMoldura(const QStringList &inertes, const QString &legendaDoImprimir)
{
    BarraDoRelatorio b;
    b.inertes = inertes;
    b.legendaDoImprimir = legendaDoImprimir;
    return b;
}

} // namespace

TelaDeRelatorio::TelaDeRelatorio(const QString &nome, const QString &legenda, QWidget *parent, const QStringList &inertes,
                                 const QString &legendaDoImprimir)
    : TelaDeRelatorio(nome, legenda, barraDaMoldura(inertes, legendaDoImprimir), parent)
{
}

TelaDeRelatorio::TelaDeRelatorio(const QString &nome, const QString &legenda, const BarraDoRelatorio &barra, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nome);
    setWindowTitle(legenda);
    // Closing deletes the screen, so it must be created with `new`, and pointers to it must not be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_raiz = new QVBoxLayout(this);
    m_criterios = new QFormLayout;
    if (barra.noTopo) {
        // the screen lays the rest and its own stretch under the criteria
        BitBtn_Imprimir = barraDoRelatorio(this, m_raiz, barra, &BitBtn_Ajuda);
        m_raiz->addLayout(m_criterios);
    } else {
        m_raiz->addLayout(m_criterios);
        m_raiz->addStretch(1);
        BitBtn_Imprimir = barraDoRelatorio(this, m_raiz, barra, &BitBtn_Ajuda);
    }
    // Found by the object name the bar gave it; a change to the prefix or to "Fechar" there must
    // be made here too, or this pointer becomes null.
    BitBtn_Fechar = findChild<QPushButton *>(QLatin1String(barra.prefixo) + QStringLiteral("Fechar"));
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
}

void TelaDeRelatorio::Imprimir()
{
    std::optional<print::PageDocument> doc;
    try {
        doc = MontaRelatorio();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // No pages means no preview and no message here: the override has already told the user.
    if (doc)
        print::previewPages(*doc);
}

void TelaDeRelatorio::abreSobEspera(data::ClientDataSet &ds, const QString &espera)
{
    MostraProcessa(espera);
    try {
        ds.close();
        ds.open();
    } catch (...) {
        // Closed on failure too, before the error travels on, so the caller's message does not
        // appear with the wait window still up.
        FechaProcessa();
        throw;
    }
    FechaProcessa();
}

bool TelaDeRelatorio::abre(data::ClientDataSet *ds, const QString &espera)
{
    try {
        abreSobEspera(*ds, espera);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    return true;
}

bool TelaDeRelatorio::abre(data::ClientDataSet *ds, const QString &sql, const QList<data::Param> &params, const QString &espera)
{
    ds->close();
    ds->setCommandText(sql);
    // Replaces the whole list, so no parameter of an earlier statement remains.
    ds->params() = params;
    return abre(ds, espera);
}

QDateEdit *TelaDeRelatorio::novaData(const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate(), this);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

void TelaDeRelatorio::semResultado(const QString &mensagem)
{
    ui::showMessage(mensagem);
}

void TelaDeRelatorio::keyPressEvent(QKeyEvent *e)
{
    // Accepting the key keeps Qt from passing it on to the parent widget.
    if (e->key() == Qt::Key_F1) {
        // "Ajuda" does nothing, so F1 does nothing either
        e->accept();
        return;
    }
    if (!teclaDoRelatorio(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::shell
