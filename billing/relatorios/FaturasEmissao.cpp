/*
 * Runs the report of invoices by issue date from its screen: it reads the period and ordering,
 * queries the finance server and prints the rows through a text job while a progress bar advances.
 * Two connections are involved, one for the rows and one that supplies the server's date for the
 * page heads. Imprimir keeps a fixed order of query, empty check, job opening, setup, printing and
 * closing.
 */
#include "billing/relatorios/FaturasEmissao.h"

#include "billing/relatorios/FaturamentoNoPeriodo.h"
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
#include <QProgressBar>
#include <QPushButton>

namespace cv::billing::relatorios {

// A remote error is shown here and does not reach the print routine, so a failed call in the
// middle of a report does not interrupt the pages.
QDate dataDoServidor(remote::ConnectionBroker *licenca)
{
    try {
        return licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return {};
    }
}

// Either connection may be null, and each falls back on its own to the shared one.
TForm_FaturasEmissao::TForm_FaturasEmissao(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_FaturasEmissao"), QString::fromUtf8("Faturas por Emissão"), parent, {QString()},
                             QStringLiteral("&Imprimir")),
      m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // The enum value travels as item data, so Imprimir depends on neither the position nor the
    // wording of an item.
    for (OrdemPorEmissao o : {OrdemPorEmissao::Fatura, OrdemPorEmissao::Sacado, OrdemPorEmissao::Portador, OrdemPorEmissao::Emissao})
        ComboBox_Ordem->addItem(textoDaOrdem(o), int(o));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    criterios()->addRow(QString::fromUtf8("Período de "), DateTimePicker_Inicio);
    criterios()->addRow(QString::fromUtf8("Até"), DateTimePicker_Fim);
    criterios()->addRow(QStringLiteral("Ordenar por"), ComboBox_Ordem);
    criterios()->addRow(QString(), ProgressBar1);
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
}

void TForm_FaturasEmissao::Imprimir()
{
    const QDate inicio = DateTimePicker_Inicio->date(), fim = DateTimePicker_Fim->date();
    const auto ordem = OrdemPorEmissao(ComboBox_Ordem->currentData().toInt());
    const Selecao s = selecaoPorEmissao(inicio, fim, ordem);
    if (!abre(ClientDataSet_Relatorio, s.sql, s.params, QStringLiteral("Aguarde! Pesquisando Base de dados de Faturas")))
        return;
    const data::DataPacket linhas = ClientDataSet_Relatorio->data();
    // Sized by the row count because imprimePorEmissao calls it once for each row.
    const auto passo = shell::passosDoProgresso(ProgressBar1, int(linhas.rows.size()));
    if (linhas.rows.isEmpty()) {
        semResultado(QString::fromUtf8("Não há Movimento para o Período Informado"));
        return;
    }
    print::TextJob job(folhaPorEmissao());
    job.open();
    // A setup that returns false abandons the opened job before a line is written, and close is
    // not reached.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    // The date is passed as a function, so the server is asked again at each page head. Capturing
    // `this` is enough because printing ends before Imprimir returns.
    imprimePorEmissao(job, linhas, inicio, fim, ordem, shell::Config().RazaoSocial, [this] { return dataDoServidor(m_licenca); }, passo);
    job.close();
}

} // namespace cv::billing::relatorios
