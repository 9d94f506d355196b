/*
 * Finds or creates the contract screen, then fills it in as a user would: maintenance tab, search
 * by trip number, the number itself and the Ok button. Its parts are reached by object and method
 * name at run time, so renaming one there still compiles here, and that step is skipped.
 */
#include "manifests/ContratoDaViagem.h"

#include "platform/ui/Mdi.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVariant>

namespace cv::manifests {

bool abreContratoDaViagem(QWidget *tela, const QString &numeroDaViagem, const QString &classe, const QString &origem)
{
    QWidget *contrato = nullptr;
    // A screen outside an MDI area skips this search, and the contract then opens as a window of
    // its own.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget()))
        if (sub->mdiArea())
            contrato = ui::findOpenScreen(sub->mdiArea(), classe);
    if (!contrato) {
        contrato = ui::createScreen(classe);
        if (!contrato)
            return false;
        if (auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget()); sub && sub->mdiArea())
            ui::openInMdi(sub->mdiArea(), contrato);
        else
            contrato->show();
    } else {
        ui::bringToFront(contrato);
    }
    // the contract screen's published parts, in the order it expects them
    if (!origem.isEmpty())
        contrato->setProperty("Origem", origem);
    QMetaObject::invokeMethod(contrato, "CancelaContratoPendente");
    if (auto *paginas = contrato->findChild<QTabWidget *>(QStringLiteral("PageControl_ContratoDeFrete")))
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->tabText(i) == QString::fromUtf8("Manutenção"))
                paginas->setCurrentIndex(i);
    // Called explicitly because setCurrentIndex signals nothing when that tab is already the
    // current one.
    QMetaObject::invokeMethod(contrato, "PageControl_ContratoDeFreteChange");
    QMetaObject::invokeMethod(contrato, "AbreFiliaisDestino", Q_ARG(QString, QStringLiteral("@")));
    if (auto *modo = contrato->findChild<QComboBox *>(QStringLiteral("ComboBox1"))) {
        modo->setCurrentText(QStringLiteral("Numero da Viagem"));
        QMetaObject::invokeMethod(contrato, "ComboBox1Click");
        // Set again so that the mode holds whatever the click handler did to the box.
        modo->setCurrentText(QStringLiteral("Numero da Viagem"));
    }
    if (auto *numero = contrato->findChild<QLineEdit *>(QStringLiteral("Edit_AcessarNumeroViagem")))
        numero->setText(numeroDaViagem);
    // Must precede the click on Ok, which runs its handlers at once.
    contrato->setProperty("VariosContratos", shell::Config().VariosContratoPorViagem == QLatin1String("SIM"));
    if (auto *ok = contrato->findChild<QAbstractButton *>(QStringLiteral("BitBtn_Ok")))
        ok->click();
    // a failure here is passed over
    contrato->setProperty("FilialDestino", shell::Config().Filial);
    contrato->showNormal();
    // True means the screen was there, not that a contract was found.
    return true;
}

} // namespace cv::manifests
