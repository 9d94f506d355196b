#include "finance/reports/TelaDoRelatorio.h"

#include "finance/accounts/Comum.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Processa.h"

#include <QKeyEvent>

namespace cv::finance::relatorios {

void TelaDoRelatorio::Imprimir()
{
    std::optional<print::PageDocument> doc;
    contas::comum::protegido([&] { doc = MontaRelatorio(); });
    if (doc)
        print::previewPages(*doc);
}

void TelaDoRelatorio::keyPressEvent(QKeyEvent *e)
{
    if (contas::comum::teclaDaTela(this, e))
        return;
    QWidget::keyPressEvent(e);
}

void preparaConsulta(data::ClientDataSet &ds, remote::ConnectionBroker *broker, const ConsultaDoRelatorio &q)
{
    ds.setRemoteServer(broker);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(q.sql);
    for (const data::Param &p : q.params)
        ds.setParam(p.name, p.value);
}

void abreComEspera(data::ClientDataSet &ds, const QString &mensagem)
{
    shell::MostraProcessa(mensagem);
    try {
        ds.open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

} // namespace cv::finance::relatorios
