#include "sales/campaigns/TelasDaCampanha.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/ScreenRegistry.h"
#include "sales/campaigns/AcertoSaldo.h"
#include "sales/campaigns/AlteraBandeira.h"
#include "sales/campaigns/Bandeira.h"
#include "sales/campaigns/CampanhaVRK.h"
#include "sales/campaigns/EntradaDeMateriais.h"
#include "sales/campaigns/ProdutoVRK.h"
#include "sales/campaigns/RelatorioDeMateriais.h"

#include <QToolBar>
#include <QToolButton>

namespace cv::sales {

void registraTelasDaCampanha()
{
    using cv::ui::registerScreen;
    registerScreen(QStringLiteral("TForm_ProdutoVRK"), [] { return new TForm_ProdutoVRK; });
    registerScreen(QStringLiteral("TForm_EntradaDeMateriais"), [] { return new TForm_EntradaDeMateriais; });
    registerScreen(QStringLiteral("TForm_AcertoSaldo"), [] { return new TForm_AcertoSaldo; });
    registerScreen(QStringLiteral("TForm_RelatorioDeMateriais"), [] { return new TForm_RelatorioDeMateriais; });
    registerScreen(QStringLiteral("TForm_Bandeira"), [] { return new TForm_Bandeira; });
    registerScreen(QStringLiteral("TForm_AlteraBandeira"), [] { return new TForm_AlteraBandeira; });
    registerScreen(QStringLiteral("TForm_CampanhaVRK"), [] { return new TForm_CampanhaVRK; });
}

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
