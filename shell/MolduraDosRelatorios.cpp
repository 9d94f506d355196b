#include "shell/MolduraDosRelatorios.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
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
    auto *barra = new QHBoxLayout;
    auto *imprimir = new QPushButton(legendaDoImprimir);
    imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    barra->addStretch(1);
    barra->addWidget(imprimir);
    for (const QString &t : inertes) {
        auto *b = new QPushButton(t);
        b->setObjectName(QStringLiteral("BitBtn_") + t);
        b->setEnabled(false);
        barra->addWidget(b);
    }
    barra->addWidget(fechar);
    raiz->addLayout(barra);
    QObject::connect(fechar, &QPushButton::clicked, tela, &QWidget::close);
    return imprimir;
}

std::function<void()> passosDoProgresso(QProgressBar *barra, int total)
{
    barra->setRange(0, total);
    barra->setValue(0);
    return [barra] {
        barra->setValue(barra->value() + 1);
        QApplication::processEvents();
    };
}

bool teclaDoRelatorio(QWidget *tela, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        tela->close();
        return true;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        CapturaTela(tela);
        return true;
    }
    return false;
}

TelaDeRelatorio::TelaDeRelatorio(const QString &nome, const QString &legenda, QWidget *parent, const QStringList &inertes,
                                 const QString &legendaDoImprimir)
    : QWidget(parent)
{
    setObjectName(nome);
    setWindowTitle(legenda);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    m_criterios = new QFormLayout;
    raiz->addLayout(m_criterios);
    raiz->addStretch(1);
    BitBtn_Imprimir = barraDoRelatorio(this, raiz, inertes, legendaDoImprimir);
    BitBtn_Fechar = findChild<QPushButton *>(QStringLiteral("BitBtn_Fechar"));
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
}

bool TelaDeRelatorio::abre(data::ClientDataSet *ds, const QString &espera)
{
    MostraProcessa(espera);
    try {
        ds->close();
        ds->open();
    } catch (const data::RemoteError &e) {
        FechaProcessa();
        ui::showMessage(e.message());
        return false;
    }
    FechaProcessa();
    return true;
}

bool TelaDeRelatorio::abre(data::ClientDataSet *ds, const QString &sql, const QList<data::Param> &params, const QString &espera)
{
    ds->close();
    ds->setCommandText(sql);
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
    if (e->key() == Qt::Key_F1) {
        // "Ajuda" does nothing, so F1 does nothing either
        e->accept();
        return;
    }
    if (!teclaDoRelatorio(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::shell
