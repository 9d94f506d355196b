#include "sales/campaigns/ApoioDasTelas.h"

#include "platform/data/ClientDataSet.h"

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
    QObject::connect(b, &QToolButton::clicked, b, std::move(acao));
    return b;
}

QString textoDoCampo(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

} // namespace cv::sales
