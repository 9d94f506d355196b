/*
 * Adds the printing of delivered invoices to the filter screen inherited from
 * TelaDeClienteEPeriodo, whose widgets Imprimir reads directly. The selection fills a local data
 * set, its rows become a list of invoices, and the list goes to a text job.
 */
#include "delivery/reports/RelComprovanteDeEntrega.h"

#include "delivery/reports/ImpressaoDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>

namespace cv::delivery {

namespace cp = comprovantes;

TForm_RelComprovanteDeEntrega::TForm_RelComprovanteDeEntrega(remote::ConnectionBroker *licenca,
                                                             remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeClienteEPeriodo("Form_RelComprovanteDeEntrega", QString::fromUtf8("Relação de Comprovantes de Entrega"), licenca,
                            operacional, parent)
{
    resize(520, 240);
}

void TForm_RelComprovanteDeEntrega::Imprimir()
{
    data::ClientDataSet notas;
    notas.setObjectName(QStringLiteral("ClientDataSet_Relatorio"));
    // The CNPJ is passed whether or not one client is chosen; umCliente() carries that choice
    // separately. A false answer ends the run with nothing printed.
    if (!abreSelecao(notas, m_operacional,
                     cp::comprovantesDeEntrega(ComboBox_Filial->currentText(), umCliente(), MaskEdit_Cnpj->value(),
                                               DateEdit_Inicial->date(), DateEdit_Final->date()),
                     QStringLiteral("Aguarde... Pesquisando Notas Fiscais")))
        return;
    const QList<cp::NotaEntregue> lista = cp::notasEntregues(notas.data());
    // The server's date is asked for inside the lambda, so that request is not made when the
    // selection gave nothing to print.
    imprimeTexto(cp::configuracaoDosComprovantes(), [&](print::TextJob &job) {
        cp::imprimeComprovantes(job, shell::Config().RazaoSocial, dataDoServidor(), lista);
    });
}

void registraTelaDeComprovantesDeEntrega()
{
    ui::registerScreen(QStringLiteral("TForm_RelComprovanteDeEntrega"), [] { return new TForm_RelComprovanteDeEntrega; });
}

} // namespace cv::delivery
