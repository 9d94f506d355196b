/*
 * Builds the form of the cancelled bills report and prints it. The constructor creates the widgets
 * and data sets, then fills the branch list according to the session's access level. Imprimir
 * turns the choices into query parameters, copies the rows into a list, asks the server for its
 * time and only then opens the print job, so a failed or empty step ends the run before anything
 * is printed. Both data sets read through the operational broker, while the clock comes through
 * the licence one.
 */
#include "billoflading/RelatorioCtrcCancelado.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/OperacoesCtrcVantorel.h"
#include "billoflading/MolduraDosRelatorios.h"
#include "billoflading/RelatoriosDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

// Serves both as the list entry and as the text Imprimir compares the choice with, so the two
// can't drift apart.
constexpr const char *TodasAsFiliais = "TODAS FILIAIS";

} // namespace

TForm_RelatorioCtrcCancelado::TForm_RelatorioCtrcCancelado(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                           QWidget *parent)
    : QWidget(parent), m_licenca(brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_RelatorioCtrcCancelado"));
    setWindowTitle(QString::fromUtf8("Relatório de Movimento da Filial"));
    // Closing the window destroys it together with its child data sets, so a caller must not go on
    // using the pointer.
    setAttribute(Qt::WA_DeleteOnClose);

    for (data::ClientDataSet **ds : {&ClientDataSet_Filial, &ClientDataSet_Rel}) {
        *ds = new data::ClientDataSet(this);
        (*ds)->setRemoteServer(m_operacional);
        (*ds)->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    }
    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Expedido na Filial")));
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    linha->addWidget(ComboBox_Filial, 1);
    raiz->addLayout(linha);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QString::fromUtf8("Período")));
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate());
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        periodo->addWidget(d);
    }
    periodo->addStretch(1);
    raiz->addLayout(periodo);
    ProgressBar = new QProgressBar;
    raiz->addWidget(ProgressBar);
    BitBtn_Imprimir = barraDoRelatorio(this, raiz);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_RelatorioCtrcCancelado::Imprimir);

    // below level "3" only the session's branch is offered
    const shell::TConfig &c = shell::Config();
    // The level is compared as text: "2" is restricted and "3" is not. The same flag picks the
    // SQL, its P0 parameter and the all-branches entry, which have to agree.
    const bool restrito = c.Nivel < QLatin1String("3");
    QList<data::Param> params;
    if (restrito)
        params << data::Param{QStringLiteral("P0"), c.Filial};
    shell::AbreConsulta(*ClientDataSet_Filial,
                        restrito ? QStringLiteral("Select Filial, Sigla From FILIAL where Filial=:P0 order by Filial")
                                 : QStringLiteral("Select Filial, Sigla From FILIAL order by Filial"),
                        params);
    if (!restrito)
        ComboBox_Filial->addItem(QLatin1String(TodasAsFiliais));
    if (ClientDataSet_Filial->active())
        for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
            ComboBox_Filial->addItem(ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))->asString() + QLatin1Char(' ') +
                                     ClientDataSet_Filial->fieldByName(QStringLiteral("Sigla"))->asString());
    // Entries begin with the branch code, so a prefix match finds the session's own. Without a
    // match the first entry is chosen, which is the all-branches one when it was offered.
    const int propria = ComboBox_Filial->findText(c.Filial, Qt::MatchStartsWith);
    ComboBox_Filial->setCurrentIndex(propria >= 0 ? propria : 0);
}

void TForm_RelatorioCtrcCancelado::Imprimir()
{
    const QString escolhida = ComboBox_Filial->currentText();
    const bool todas = escolhida == QLatin1String(TodasAsFiliais);
    const QDate inicio = DateEdit_Inicial->date(), fim = DateEdit_Final->date();
    // The branch code is the first two characters of the entry, so "01 SPO" sends "01", while the
    // all-branches choice sends "%". The entries built in the constructor must keep the code in
    // that place.
    const QList<data::Param> params = {
        data::Param{QStringLiteral("Situacao"), QStringLiteral("CANCELADO")},
        data::Param{QStringLiteral("Inicio"), relatorios::inicioDoPeriodo(inicio), data::FieldType::DateTime},
        data::Param{QStringLiteral("Fim"), relatorios::fimDoPeriodo(fim), data::FieldType::DateTime},
        data::Param{QStringLiteral("FilialLancamento"), todas ? QStringLiteral("%") : escolhida.left(2)}};
    ClientDataSet_Rel->close();
    if (!shell::AbreConsulta(*ClientDataSet_Rel, QString::fromUtf8(relatorios::SqlCtrcCancelados), params))
        return;
    if (ClientDataSet_Rel->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Movimento"));
        return;
    }
    QList<relatorios::CtrcCancelado> ctrcs;
    data::ClientDataSet &ds = *ClientDataSet_Rel;
    // Reads the record the data set stands on, so it gives a bill's values only inside the loop
    // below.
    const auto texto = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString().trimmed(); };
    for (ds.first(); !ds.eof(); ds.next())
        ctrcs.append({texto("FilialLancamento"), texto("Conhecimento"), texto("SerieDoConhecimento"), texto("Remetente"),
                      texto("Destinatario"), ds.fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime()});
    // The time is fetched before the job exists, so a server error leaves no open job to abandon.
    QString dataHora;
    try {
        dataHora = text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    print::TextJob job(relatorios::paginaDoRelatorio(136, QString::fromUtf8("Relatório de Conhecimentos Cancelado")));
    job.open();
    // A setup that isn't accepted drops the job already opened, and the list is not printed.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    relatorios::ImprimeCtrcCancelados(job, {dataHora, escolhida, inicio, fim, todas}, ctrcs, passosDoProgresso(ProgressBar, int(ctrcs.size())));
    job.close();
    // Puts the bar back to its start, as the window stays open for another run.
    ProgressBar->setValue(0);
}

// The shared report keys get the first chance; a key they don't take must still reach the base
// class.
void TForm_RelatorioCtrcCancelado::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDoRelatorio(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billoflading
