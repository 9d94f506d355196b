/*
 * Fills the two branch lists from one server query when the form is built, then on Imprimir turns
 * the chosen branches and boxes into a query, its rows into lines, and the sorted lines into a
 * text print job. The branch abbreviations gathered at construction stay in m_siglas and go into
 * the heading of each later printout. The reads come before the print job is created, so a failed
 * read or an empty result ends the run with nothing printed.
 */
#include "loads/reports/RelatorioDeViagemRoteirizado.h"

#include "loads/reports/Consultas.h"
#include "loads/reports/ConsultasDaViagem.h"
#include "loads/reports/ViagemRoteirizada.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>

namespace cv::loads::reports {

// operacional is null by default, so the code below uses the broker that brokerDaTela gave to
// m_operacional, not the parameter. Origin and destination have a panel each because their lists
// follow different rules and hold different entries.
TForm_RelatorioDeViagemRoteirizado::TForm_RelatorioDeViagemRoteirizado(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelatorioDeViagemRoteirizado"),
                      QString::fromUtf8("Relatório de notas aguardando viagem roteirizado"), parent),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))), m_origem(new shell::PainelDePesquisa(this)),
      m_destino(new shell::PainelDePesquisa(this))
{
    ClientDataSet_Notas = new data::ClientDataSet(this);
    ClientDataSet_Notas->setObjectName(QStringLiteral("ClientDataSet_Notas"));
    ClientDataSet_Notas->setRemoteServer(m_operacional);
    ClientDataSet_Notas->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    ComboBox_FilialOrigem = m_origem->criaFiliais("ComboBox_FilialOrigem");
    ComboBox_FilialDestino = m_destino->criaFiliais("ComboBox_FilialDestino");
    // both lists by the session's rights; the first entries chosen
    m_origem->regraDasFiliais(QString(), false, true);
    m_destino->regraDasFiliais(QLatin1String(DestinoTodas), false, true);
    try {
        // One read serves both lists and m_siglas. If it throws, the message is shown, m_siglas
        // stays empty and the form still opens.
        const data::DataPacket p = registers::consulta(m_operacional, QLatin1String(consulta::Filiais));
        QStringList todas, semFR;
        for (const data::Row &r : p.rows) {
            const QString filial = r.value(0).toString().trimmed(), sigla = r.value(1).toString().trimmed();
            m_siglas.insert(filial, sigla);
            todas << shell::entradaDaFilial(filial, sigla);
            // The pseudo-branch can only be a destination: from rows 01, FR and 02, todas gets
            // three entries and semFR two. The entry just appended to todas is reused, so this
            // test must follow that append.
            if (filial != QLatin1String(DestinoFR))
                semFR << todas.last();
        }
        m_origem->preencheFiliais(semFR);
        m_destino->preencheFiliais(todas);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // a user kept to his branch still sends it everywhere
    if (ComboBox_FilialDestino->findText(QLatin1String(DestinoTodas)) < 0)
        ComboBox_FilialDestino->insertItem(0, QLatin1String(DestinoTodas));
    // Chosen after the insertion above, because an entry put in at the top pushes the current one
    // down.
    ComboBox_FilialDestino->setCurrentIndex(0);
    criterios()->addRow(QStringLiteral("Filial Origem"), ComboBox_FilialOrigem);
    criterios()->addRow(QStringLiteral("Filial Destino"), ComboBox_FilialDestino);

    CheckBox_Pedido = new QCheckBox(QStringLiteral("Pedido"), this);
    CheckBox_Pedido->setObjectName(QStringLiteral("CheckBox_Pedido"));
    CheckBox_Analitico = new QCheckBox(QStringLiteral("Analitico"), this);
    CheckBox_Analitico->setObjectName(QStringLiteral("CheckBox_Analitico"));
    auto *marcas = new QHBoxLayout;
    marcas->addWidget(CheckBox_Pedido);
    marcas->addWidget(CheckBox_Analitico);
    marcas->addStretch();
    criterios()->addRow(QString(), marcas);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    criterios()->addRow(QString(), ProgressBar);
}

// Makes one query per bill and adds up the rows: bills with 3 and 2 invoices give 5. The count
// restarts on each call, and an error midway goes up to Imprimir, leaving the count of the bills
// read so far.
void TForm_RelatorioDeViagemRoteirizado::leNotasDoAnalitico(const QList<QPair<QString, QString>> &conhecimentos)
{
    m_notasDoAnalitico = 0;
    for (const auto &[filial, controle] : conhecimentos) {
        const data::DataPacket p = registers::consulta(m_operacional, QLatin1String(consulta::NotasDoConhecimentoDaViagem),
                                                       {{QStringLiteral("P0"), filial}, {QStringLiteral("P1"), controle}});
        m_notasDoAnalitico += int(p.rows.size());
    }
}

void TForm_RelatorioDeViagemRoteirizado::Imprimir()
{
    QString dataHora;
    try {
        // Asked before the query, so a server that doesn't answer ends the run early. The text is
        // fixed here and the whole printout carries this one time.
        dataHora = text::dateTimeToStr(m_operacional->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &ex) {
        ui::showMessage(QString::fromUtf8(ex.what()));
        return;
    }
    EscolhaDaViagem e;
    e.origem = m_origem->filialEscolhida();
    const QString destino = m_destino->filialEscolhida();
    // No destination chosen counts as all destinations, so the query is never built with an empty
    // one.
    e.destino = destino.isEmpty() ? QString::fromLatin1(DestinoTodas) : destino;
    e.pedidos = CheckBox_Pedido->isChecked();
    const shell::ConsultaDoRelatorio q = consultaDaViagem(e);
    if (!abre(ClientDataSet_Notas, q.sql, q.params, QStringLiteral("Aguarde! Pesquisando Notas Fiscais")))
        return;
    // cidades starts empty and is handed to linhasDaViagem with the open rows, so the heading has
    // to exist before the rows are read.
    CabecaDaViagem cabeca{dataHora, m_siglas, {}};
    QList<manifests::LinhaDoGrupo> linhas = linhasDaViagem(*ClientDataSet_Notas, cabeca.cidades);
    // From here on only linhas is used; closing before the empty check leaves the dataset closed
    // on each way out below.
    ClientDataSet_Notas->close();
    if (linhas.isEmpty()) {
        semResultado(QString::fromUtf8("Não há movimento para esta filial"));
        return;
    }
    manifests::ordenaLinhasDoGrupo(linhas);
    if (CheckBox_Analitico->isChecked()) {
        // the analytic choice reads the invoices of the bills without sector, as it always did;
        // no layout prints them
        QList<QPair<QString, QString>> semSetor;
        for (const manifests::LinhaDoGrupo &l : linhas)
            if (l.codigoDoSetor.trimmed() == QLatin1String(SemSetor) && !l.controle.isEmpty())
                semSetor.append({l.filialLancamento, l.controle});
        try {
            leNotasDoAnalitico(semSetor);
        } catch (const std::exception &ex) {
            ui::showMessage(QString::fromUtf8(ex.what()));
            return;
        }
    }
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 137, QString::fromUtf8("Roteirização de Entregas")));
    job.open();
    // A setup that returns false abandons the job instead of closing it, and no line is printed.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeViagemRoteirizada(job, cabeca, linhas, shell::passosDoProgresso(ProgressBar, int(linhas.size())));
    job.close();
}

} // namespace cv::loads::reports
