/*
 * Prints the billing of one company over a period as a text job, counted by issue, due or
 * settlement date. The constructor fills the choices, with the companies read from the server, and
 * Imprimir turns them into a query, loads ClientDataSet_Relatorio and hands its rows to
 * imprimeResumo. The printer job is opened only once there are rows, and ends in either close or
 * abandon.
 */
#include "billing/relatorios/ResumoDeFaturamento.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "billing/relatorios/FaturamentoNoPeriodo.h"
#include "billing/relatorios/FaturasEmissao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QPushButton>

namespace cv::billing::relatorios {

TForm_ResumoDeFaturamento::TForm_ResumoDeFaturamento(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_ResumoDeFaturamento"), QStringLiteral("Resumo de Faturamento por Portador"), parent,
                             {QStringLiteral("Ajuda")}),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // The enum value travels as item data, so Imprimir does not depend on the label's text or
    // position.
    for (DataDoResumo d : {DataDoResumo::Emissao, DataDoResumo::Vencimento, DataDoResumo::Liquidacao})
        ComboBox_Tipo->addItem(textoDoResumo(d), int(d));
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    ComboBox_Empresa = new QComboBox(this);
    ComboBox_Empresa->setObjectName(QStringLiteral("ComboBox_Empresa"));
    criterios()->addRow(QStringLiteral("Pesquisar por"), ComboBox_Tipo);
    criterios()->addRow(QString::fromUtf8("Período"), DateTimePicker_Inicio);
    criterios()->addRow(QString::fromUtf8("Até"), DateTimePicker_Fim);
    criterios()->addRow(QStringLiteral("Emrpesa"), ComboBox_Empresa);
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_licenca, QStringLiteral("DataSetProvider_Geral"));
    // A failed query is reported and the screen still opens, with no company in the list.
    try {
        for (const data::Row &r : registers::consulta(m_licenca, QString::fromLatin1(consultas::Empresas)).rows)
            ComboBox_Empresa->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().left(20));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_ResumoDeFaturamento::Imprimir()
{
    const QDate inicio = DateTimePicker_Inicio->date(), fim = DateTimePicker_Fim->date();
    const auto tipo = DataDoResumo(ComboBox_Tipo->currentData().toInt());
    const Selecao s = selecaoDoResumo(ComboBox_Empresa->currentText().left(2), inicio, fim, tipo);
    if (!abre(ClientDataSet_Relatorio, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Faturamento")))
        return;
    if (ClientDataSet_Relatorio->isEmpty()) {
        semResultado(QStringLiteral("Nenhum Movimento foi Encontrado para os dados informado."));
        return;
    }
    print::TextJob job(folhaDoResumo());
    job.open();
    // When setup returns false the job is abandoned instead of closed, and nothing is passed to
    // imprimeResumo.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    // The date goes in as a callable, so the server is asked only when imprimeResumo calls it.
    imprimeResumo(job, ClientDataSet_Relatorio->data(), inicio, fim, tipo, shell::Config().RazaoSocial,
                  [this] { return dataDoServidor(m_licenca); });
    job.close();
}

} // namespace cv::billing::relatorios
