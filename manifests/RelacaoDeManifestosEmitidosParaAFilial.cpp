/*
 * Fixes the shared issued-manifest screen to the ParaAFilial kind, giving it its own object name
 * and title, and registers a factory for it under its class name.
 */
#include "manifests/RelacaoDeManifestosEmitidosParaAFilial.h"

#include "platform/ui/ScreenRegistry.h"

namespace cv::manifests {

TForm_RelacaoDeManifestosEmitidosParaAFilial::TForm_RelacaoDeManifestosEmitidosParaAFilial(remote::ConnectionBroker *operacional,
                                                                                           remote::ConnectionBroker *licenca,
                                                                                           QWidget *parent)
    : TForm_BaseDosEmitidos(ListaDosEmitidos::ParaAFilial, operacional, licenca, parent)
{
    setObjectName(QStringLiteral("Form_RelacaoDeManifestosEmitidosParaAFilial"));
    setWindowTitle(QString::fromUtf8("Relatório de Manifestos Emitidos para Minha Filial"));
}

void registraTelaDeManifestosEmitidosParaAFilial()
{
    // The factory passes no brokers or parent, so the constructor's null defaults are what reach
    // the base class.
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeManifestosEmitidosParaAFilial"),
                       [] { return new TForm_RelacaoDeManifestosEmitidosParaAFilial; });
}

} // namespace cv::manifests
