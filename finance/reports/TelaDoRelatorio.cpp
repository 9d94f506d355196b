/*
 * Gives the report screens their common path from button to preview, and two helpers for datasets.
 * A click on the print button runs Imprimir, which calls the derived screen's MontaRelatorio and
 * previews what it returns. preparaConsulta only sets a dataset up; opening it is a separate step,
 * for which abreComEspera adds the wait window.
 */
#include "finance/reports/TelaDoRelatorio.h"

#include "finance/accounts/Comum.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Processa.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace cv::finance::relatorios {

void TelaDoRelatorio::Imprimir()
{
    std::optional<print::PageDocument> doc;
    // If MontaRelatorio throws, the assignment never happens and doc stays empty, so no preview
    // opens.
    contas::comum::protegido([&] { doc = MontaRelatorio(); });
    if (doc)
        print::previewPages(*doc);
}

void TelaDoRelatorio::poeBarra(QBoxLayout *lay, const QString &imprimir, bool comAjuda)
{
    using contas::comum::nomeado;
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = nomeado(new QPushButton(imprimir, this), "ToolButton_Imprimir");
    barra->addWidget(ToolButton_Imprimir);
    // Without help the pointer ToolButton_Ajuda remains null.
    if (comAjuda) {
        ToolButton_Ajuda = nomeado(new QPushButton(QStringLiteral("Ajuda"), this), "ToolButton_Ajuda");
        barra->addWidget(ToolButton_Ajuda);
    }
    ToolButton_Fechar = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "ToolButton_Fechar");
    barra->addWidget(ToolButton_Fechar);
    barra->addStretch(1);
    lay->addLayout(barra);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TelaDoRelatorio::keyPressEvent(QKeyEvent *e)
{
    // A key the shared handler did not take goes on to QWidget's default handling.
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
