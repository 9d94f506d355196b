#include "delivery/reports/RelComprovanteDeEntrega.h"

#include "delivery/reports/ConsultasDeComprovantes.h"
#include "delivery/reports/ImpressaoDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>

namespace cv::delivery {

namespace cp = comprovantes;

TForm_RelComprovanteDeEntrega::TForm_RelComprovanteDeEntrega(remote::ConnectionBroker *licenca,
                                                             remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeComprovantes("Form_RelComprovanteDeEntrega", QString::fromUtf8("Relação de Comprovantes de Entrega"), licenca,
                         operacional, parent)
{
    ComboBox_Filial = campo(QStringLiteral("Filial Origem"), combo("ComboBox_Filial"));
    ComboBox_PesquisarPor = campo(QStringLiteral("Pesquisar por"), combo("ComboBox_PesquisarPor"));
    ComboBox_PesquisarPor->addItems({QString::fromUtf8("Um Cliente Específico"), QStringLiteral("Todos os Clientes")});
    MaskEdit_Cnpj = campo(QStringLiteral("Cliente"), cnpj("MaskEdit_Cnpj"));
    Panel_Cliente = MaskEdit_Cnpj;
    DateEdit_Inicial = campo(QString::fromUtf8("Período de"), campoDeData("DateEdit_Inicial"));
    DateEdit_Final = campo(QString::fromUtf8("Até"), campoDeData("DateEdit_Final"));
    ComboBox_Filial->addItems(filiais());
    ComboBox_Filial->setCurrentIndex(0);
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, [this] {
        Panel_Cliente->setVisible(umCliente());
        (umCliente() ? static_cast<QWidget *>(MaskEdit_Cnpj) : DateEdit_Inicial)->setFocus();
    });
    resize(520, 240);
}

bool TForm_RelComprovanteDeEntrega::umCliente() const { return ComboBox_PesquisarPor->currentIndex() == 0; }

void TForm_RelComprovanteDeEntrega::Imprimir()
{
    data::ClientDataSet notas;
    notas.setObjectName(QStringLiteral("ClientDataSet_Relatorio"));
    notas.setRemoteServer(m_operacional);
    notas.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    const cp::Selecao s = cp::comprovantesDeEntrega(ComboBox_Filial->currentText(), umCliente(), MaskEdit_Cnpj->value(),
                                                    DateEdit_Inicial->date(), DateEdit_Final->date());
    if (!shell::AbreConsulta(notas, s.sql, s.params, QStringLiteral("Aguarde... Pesquisando Notas Fiscais")))
        return;
    if (notas.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Sem Movimento neste Período"), ui::applicationTitle());
        return;
    }
    ProgressBar_Progresso->setMaximum(notas.recordCount());
    const QList<cp::NotaEntregue> lista = cp::notasEntregues(notas.data());
    ProgressBar_Progresso->setValue(ProgressBar_Progresso->maximum());
    print::TextJob job(cp::configuracaoDosComprovantes());
    job.open();
    if (!job.setup()) {
        job.abandon();
        ProgressBar_Progresso->setValue(0);
        return;
    }
    cp::imprimeComprovantes(job, shell::Config().RazaoSocial, dataDoServidor(), lista);
    job.close();
    ProgressBar_Progresso->setValue(0);
}

void registraTelaDeComprovantesDeEntrega()
{
    ui::registerScreen(QStringLiteral("TForm_RelComprovanteDeEntrega"), [] { return new TForm_RelComprovanteDeEntrega; });
}

} // namespace cv::delivery
