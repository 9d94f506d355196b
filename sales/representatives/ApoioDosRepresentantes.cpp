/*
 * Lays the period row of a report screen by describing two date fields to the shared search panel
 * and adding the panel's row to the caller's form. Both ends then start on the same day.
 */
#include "sales/representatives/ApoioDosRepresentantes.h"

#include "platform/data/Provider.h"
#include "registers/FrotaComum.h"
#include "shell/PainelDePesquisa.h"

#include <QDateEdit>
#include <QFormLayout>

namespace cv::sales {

shell::PainelDePesquisa *periodoDoRelatorio(QWidget *tela, QFormLayout *criterios, remote::ConnectionBroker *servidor, const char *inicial,
                                            const char *final, const QString &rotulo, const QString &ate)
{
    shell::DeclaracaoDaPesquisa d;
    d.periodo = "Panel_Periodo";
    d.dataInicial = inicial;
    d.dataFinal = final;
    d.rotuloDoPeriodo = rotulo;
    d.ate = ate;
    d.pesquisar = nullptr;
    auto *painel = new shell::PainelDePesquisa(tela);
    criterios->addRow(painel->montaLinha(d, {}));
    // Set before the server is asked, so a RemoteError leaves a usable date on both ends.
    QDate hoje = QDate::currentDate();
    try {
        hoje = registers::DataDoServidor(servidor);
    } catch (const data::RemoteError &) {
    }
    painel->inicio->setDate(hoje);
    painel->fim->setDate(hoje);
    return painel;
}

} // namespace cv::sales
