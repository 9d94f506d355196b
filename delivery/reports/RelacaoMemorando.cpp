#include "delivery/reports/RelacaoMemorando.h"

#include "delivery/reports/ConsultasDeComprovantes.h"
#include "delivery/reports/ImpressaoDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>

namespace cv::delivery {

namespace cp = comprovantes;

TForm_RelacaoMemorando::TForm_RelacaoMemorando(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                               QWidget *parent)
    : TelaDeComprovantes("Form_RelacaoMemorando", QString::fromUtf8("Relação de Comprovantes de Entrega - Entregue"), licenca,
                         operacional, parent)
{
    ComboBox_Filial = campo(QStringLiteral("Filial Origem"), combo("ComboBox_Filial"));
    ComboBox_PesquisarPor = campo(QStringLiteral("Pesquisar por"), combo("ComboBox_PesquisarPor"));
    ComboBox_PesquisarPor->addItems({QString::fromUtf8("Um Cliente Específico"), QStringLiteral("Todos os Clientes")});
    MaskEdit_Cnpj = campo(QStringLiteral("Cliente"), cnpj("MaskEdit_Cnpj"));
    Panel_Cliente = MaskEdit_Cnpj;
    DateEdit_Inicial = campo(QString::fromUtf8("Período de"), campoDeData("DateEdit_Inicial"));
    DateEdit_Final = campo(QString::fromUtf8("Até"), campoDeData("DateEdit_Final"));
    ComboBox_CtrcNf = campo(QStringLiteral("CTRC/NF"), combo("ComboBox_CtrcNf"));
    ComboBox_CtrcNf->addItems({QStringLiteral("NF"), QStringLiteral("CTRC")});
    ComboBox_Considerar = campo(QString::fromUtf8("Tipo de Período"), combo("ComboBox_Considerar"));
    ComboBox_Considerar->addItems(
        {QStringLiteral("Lancamento da Data de Entrega"), QString::fromUtf8("Data de Emissão"), QString::fromUtf8("Emissão Alterada")});
    CheckBox_SomenteNaoEnviadas = campo(QString(), marca("CheckBox_SomenteNaoEnviadas", QString::fromUtf8("Somente Notas não Enviadas"), true));
    ComboBox_Filial->addItems(filiais());
    ComboBox_Filial->setCurrentIndex(0);
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, [this](int i) {
        Panel_Cliente->setVisible(i == 0);
        (i == 0 ? static_cast<QWidget *>(MaskEdit_Cnpj) : DateEdit_Inicial)->setFocus();
    });
    resize(520, 320);
}

void TForm_RelacaoMemorando::Imprimir()
{
    const QString filial = ComboBox_Filial->currentText().left(2);
    const bool porNota = ComboBox_CtrcNf->currentText() == QLatin1String("NF");
    const cp::FiltroDoMemorando f{filial,
                                  porNota,
                                  cp::tipoDePeriodo(ComboBox_Considerar->currentText()),
                                  CheckBox_SomenteNaoEnviadas->isChecked(),
                                  ComboBox_PesquisarPor->currentIndex() == 0,
                                  MaskEdit_Cnpj->value(),
                                  DateEdit_Inicial->date(),
                                  DateEdit_Final->date()};
    data::ClientDataSet itens;
    itens.setObjectName(QStringLiteral("ClientDataSet_Relatorio"));
    itens.setRemoteServer(m_operacional);
    itens.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    const cp::Selecao s = cp::itensDoMemorando(f);
    if (!shell::AbreConsulta(itens, s.sql, s.params, QStringLiteral("Aguarde... Pesquisando Notas Fiscais")))
        return;
    if (itens.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Sem Movimento neste Período"), ui::applicationTitle());
        return;
    }
    ProgressBar_Progresso->setMaximum(itens.recordCount());
    const QList<cp::ItemDoMemorando> lista = cp::itensDoMemorando(itens.data(), porNota);
    ProgressBar_Progresso->setValue(ProgressBar_Progresso->maximum());

    data::ClientDataSet letreiro;
    letreiro.setRemoteServer(m_operacional);
    letreiro.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    shell::AbreConsulta(letreiro, QString::fromUtf8(cp::consultas::LetreiroDaFilial), {{QStringLiteral("Filial"), filial}});
    auto doLetreiro = [&letreiro](const char *campo) {
        return letreiro.active() && !letreiro.isEmpty() ? letreiro.fieldByName(QLatin1String(campo))->asString().trimmed() : QString();
    };

    print::TextJob job(cp::configuracaoDoMemorando());
    job.open();
    if (!job.setup()) {
        job.abandon();
        ProgressBar_Progresso->setValue(0);
        return;
    }
    cp::imprimeMemorando(job,
                         {doLetreiro("RazaoSocial"), doLetreiro("Cidade"), dataDoServidor(), f.somenteNaoEnviadas, porNota, f.inicio,
                          f.fim, ComboBox_Considerar->currentText()},
                         lista);
    // only what left for the printer is sent: a preview closed without printing marks nothing
    if (job.closeAndTell() != print::TextJob::Outcome::NotPrinted) {
        try {
            m_operacional->appServer().call(QLatin1String(cp::MetodoMarcaMemorando),
                                            {filial, cp::controlesDoMemorando(lista).join(u';')});
        } catch (const data::RemoteError &e) {
            ui::messageBox(e.message(), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
        }
    }
    ProgressBar_Progresso->setValue(0);
}

void registraTelaDeMemorando()
{
    ui::registerScreen(QStringLiteral("TForm_RelacaoMemorando"), [] { return new TForm_RelacaoMemorando; });
}

} // namespace cv::delivery
