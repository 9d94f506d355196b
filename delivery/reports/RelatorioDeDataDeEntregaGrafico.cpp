/*
 * Shows the bills awaiting delivery as a page report and then offers them as a spreadsheet.
 * Imprimir fills m_linhas through the inherited seleciona, and both outputs read that one packet,
 * so they hold the same rows in the same order. TForm_RelatorioDeDataDeEntregaGraficoRel owns the
 * report and its row source for a single preview, adding the server's date to the header it is
 * given.
 */
#include "delivery/reports/RelatorioDeDataDeEntregaGrafico.h"

#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>

namespace cv::delivery {

namespace ag = aguardando;

TForm_RelatorioDeDataDeEntregaGraficoRel::TForm_RelatorioDeDataDeEntregaGraficoRel(remote::ConnectionBroker *licenca,
                                                                                   const data::DataPacket &linhas,
                                                                                   ag::CabecalhoDoGrafico cabecalho, QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Form_RelatorioDeDataDeEntregaGraficoRel"));
    const QVariant hoje = licenca->appServer().call(QStringLiteral("DataDoServidor"));
    // Accepts an answer that converts to a date, and otherwise tries it as a date-time and takes
    // its day. If neither works, the stored date is invalid.
    m_dataDoServidor = hoje.toDate().isValid() ? hoje.toDate() : hoje.toDateTime().date();
    cabecalho.dataDoServidor = m_dataDoServidor;
    // The report receives only a raw pointer to this row source, so the source must exist first
    // and outlive it. The member order in the class ensures that: m_linhas is declared before
    // m_relatorio and is therefore destroyed after it.
    m_linhas = std::make_unique<print::PacketRowSource>(linhas);
    m_relatorio = ag::relatorioGrafico(cabecalho, m_linhas.get());
}

// Defined here, where the print types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete its object.
TForm_RelatorioDeDataDeEntregaGraficoRel::~TForm_RelatorioDeDataDeEntregaGraficoRel() = default;

void TForm_RelatorioDeDataDeEntregaGraficoRel::previa() { m_relatorio->preview(); }

TForm_RelatorioDeDataDeEntregaGrafico::TForm_RelatorioDeDataDeEntregaGrafico(remote::ConnectionBroker *licenca,
                                                                             remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeDataDeEntrega("Form_RelatorioDeDataDeEntregaGrafico", QString::fromUtf8("Relatório de Conhecimento Aguardando Entrega"),
                          ag::Tela::Grafico, licenca, operacional, parent)
{
}

void TForm_RelatorioDeDataDeEntregaGrafico::Imprimir()
{
    const QDate hoje = dataDoServidor();
    // The rows go into the member, so linhas() still returns them after the run. A false result
    // has already been explained to the user.
    if (!seleciona(m_linhas, hoje))
        return;
    const shell::TConfig &c = shell::Config();
    const ag::Filtro f = filtro();
    {
        // The inner block destroys the report object before the spreadsheet question is asked. The
        // final empty QDate is a placeholder that the constructor overwrites with the server's
        // date. The period comes straight from the date fields, as this variant has no check boxes
        // to switch them off.
        TForm_RelatorioDeDataDeEntregaGraficoRel rel(
            m_licenca, m_linhas,
            {c.RazaoSocial, QStringList{c.TipoDeEndereco.trimmed(), c.Endereco.trimmed(), c.Numero.trimmed()}.join(u' '),
             c.Cidade.trimmed() + u' ' + c.Uf.trimmed(), f.filial, f.destino, f.ordem, ComboBox_Cliente->currentText(),
             DateTimePicker_Inicio->date(), DateTimePicker_Fim->date(), QDateTime::currentDateTime(), QDate()},
            this);
        rel.previa();
    }
    if (!ui::askYesNo(QString::fromUtf8(ag::PerguntaDaPlanilha)))
        return;
    const QString arquivo = ag::arquivoDaPlanilha(os::installFolder());
    try {
        // A failed write shows a message and returns, so openWithDesktop is reached only for a
        // file that has just been written.
        office::writeXlsx(arquivo, {ag::planilha(m_linhas)});
    } catch (const office::SpreadsheetError &) {
        ui::messageBox(ag::mensagemDaPlanilha(arquivo), ui::applicationTitle());
        return;
    }
    office::openWithDesktop(arquivo);
}

void registraTelaDeDataDeEntregaGrafico()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeDataDeEntregaGrafico"), [] { return new TForm_RelatorioDeDataDeEntregaGrafico; });
}

} // namespace cv::delivery
