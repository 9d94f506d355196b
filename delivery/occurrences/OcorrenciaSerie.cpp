/*
 * Describes the series register as a RegisterConfig that the base RegisterScreen turns into a
 * form, so the class adds only the key handling and the first focus. The second half ties screen
 * names to factories, which lets a caller such as ListaDeRoc::Novo open a screen from its string
 * alone. registraTelasDeOcorrencias therefore has to run before the first lookup by one of these
 * names.
 */
#include "delivery/occurrences/OcorrenciaSerie.h"

#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/occurrences/ConsultasDeOcorrencias.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"

#include <QTabWidget>

namespace cv::delivery {

namespace {

ui::RegisterConfig configuracaoOcorrenciaSerie(remote::ConnectionBroker *operacional)
{
    // The data set made here has no parent yet; the constructor reads it back through dataSet()
    // once the base is built.
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_OcorrenciaSerie");
    c.caption = QString::fromUtf8("Série da Ocorrência");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_OcorrenciaSerie"));
    c.connection = operacional;
    c.provider = QLatin1String(consulta::ProviderOcorrenciaSerie);
    c.commandText = QString::fromUtf8(consulta::SeriesDeOcorrencia);
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.deleteQuestion = QString::fromUtf8("Deseja excluir esta Série de Ocorrência?");
    c.waitMessage = QString::fromUtf8("Aguarde! Pesquisando Série de Ocorrência");
    c.columns = {{QStringLiteral("SerieDaOcorrencia"), QString::fromUtf8("Série"), 60, {}},
                 {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 360, {}}};
    // The key name here must stay the same as the one given to ChaveDoServidor, which finds the
    // field by that string.
    c.fields = {registers::campo("SerieDaOcorrencia", "Série"), registers::campo("Descricao", "Descrição")};
    return c;
}

} // namespace

// brokerOperacional resolves the broker before the base is built, because the configuration
// already needs the connection.
TForm_OcorrenciaSerie::TForm_OcorrenciaSerie(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoOcorrenciaSerie(brokerOperacional(operacional)), parent)
{
    ClientDataSet_OcorrenciaSerie = dataSet();
    // the code is the server's: shown read-only, hidden while a new series is typed
    registers::ChaveDoServidor(this, "SerieDaOcorrencia");
    // With the key hidden during a new entry, the description is the first field the user can
    // fill.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (QWidget *w = control(QStringLiteral("Descricao")))
            w->setFocus();
    });
}

} // namespace cv::delivery

#include "delivery/occurrences/Ocorrencia.h"
#include "delivery/occurrences/OcorrenciaCtrcVantorel.h"
#include "delivery/occurrences/ROCEnviado.h"
#include "delivery/occurrences/EstornoOcorrencia.h"
#include "delivery/occurrences/OcorrenciaSolucao.h"
#include "delivery/occurrences/OcorrenciaComNotaFiscalNovo.h"
#include "platform/ui/ScreenRegistry.h"

namespace cv::delivery {

// Each factory passes no arguments, so a screen starts with null brokers and no parent, and
// whoever creates it must place or show it.
void registraTelasDeOcorrencias()
{
    ui::registerScreen(QStringLiteral("TForm_OcorrenciaSerie"), [] { return new TForm_OcorrenciaSerie; });
    ui::registerScreen(QStringLiteral("TForm_Ocorrencia"), [] { return new TForm_Ocorrencia; });
    ui::registerScreen(QStringLiteral("TForm_ROCEnviado"), [] { return new TForm_ROCEnviado; });
    ui::registerScreen(QStringLiteral("TForm_ROCRecebidos"), [] { return new TForm_ROCRecebidos; });
    ui::registerScreen(QStringLiteral("TForm_OcorrenciaCtrcVantorel"), [] { return new TForm_OcorrenciaCtrcVantorel; });
    ui::registerScreen(QStringLiteral("TForm_EstornoOcorrencia"), [] { return new TForm_EstornoOcorrencia; });
    ui::registerScreen(QStringLiteral("TForm_OcorrenciaSolucao"), [] { return new TForm_OcorrenciaSolucao; });
    ui::registerScreen(QStringLiteral("TForm_OcorrenciaComNotaFiscalNovo"), [] { return new TForm_OcorrenciaComNotaFiscalNovo; });
}

} // namespace cv::delivery
