/*
 * Prints the bills issued from one branch to another in a period, in one of four layouts. The
 * constructor fills both branch lists from a single query and proposes a layout by the firm's
 * trading name. Imprimir then lets the index of the chosen layout steer the run: the SQL and its
 * last parameter, the page look, whether the printer setup is asked and the printing itself. Rows
 * are copied into a list and adjusted before the job opens, and the report's time is left to a
 * callback given to the printing routine.
 */
#include "billoflading/RelatorioFilialDestino.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billoflading {

TForm_RelatorioConhecimentosEmitidosFilialDestino::TForm_RelatorioConhecimentosEmitidosFilialDestino(remote::ConnectionBroker *licenca,
                                                                                                     remote::ConnectionBroker *operacional,
                                                                                                     QWidget *parent)
    : QWidget(parent), m_licenca(brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_RelatorioConhecimentosEmitidosFilialDestino"));
    setWindowTitle(QStringLiteral("Relatorio de Conhecimento Emitidos para Filial - Cidade Destino"));
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Conhecimento = new data::ClientDataSet(this);
    ClientDataSet_Conhecimento->setRemoteServer(m_operacional);
    ClientDataSet_Conhecimento->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    ComboBox_Origem = new QComboBox;
    ComboBox_Origem->setObjectName(QStringLiteral("ComboBox_Origem"));
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate());
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    // Only a starting value: the field may be cleared, and Imprimir then leaves the series out of
    // the query.
    Edit_Serie = new QLineEdit(QStringLiteral("UNI"));
    CheckBox_Sintetico = new QCheckBox(QString::fromUtf8("Sintético"));
    ComboBox_Tipo = new QComboBox;
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // The position of an entry is the report type: Imprimir passes the index on and compares it
    // with QuebraPorData, so the entries must keep the order of the constants in relatorios.
    ComboBox_Tipo->addItems({QString::fromUtf8("Quebra por Data de Emissão"), QStringLiteral("Sem Quebra por Ordem CTRC"),
                             QStringLiteral("Sem Quebra por Ordem de Remetente"), QString::fromUtf8("Sem Quebra por Ordem de Destinatário")});
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateEdit_Inicial);
    periodo->addWidget(DateEdit_Final);
    periodo->addStretch(1);
    grade->addWidget(new QLabel(QStringLiteral("Filial Origem")), 0, 0);
    grade->addWidget(ComboBox_Origem, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Filial Destino")), 1, 0);
    grade->addWidget(ComboBox_Filial, 1, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("Período")), 2, 0);
    grade->addLayout(periodo, 2, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("Série")), 3, 0);
    grade->addWidget(Edit_Serie, 3, 1);
    grade->addWidget(CheckBox_Sintetico, 4, 1);
    grade->addWidget(new QLabel(QString::fromUtf8("Tipo Relatório")), 5, 0);
    grade->addWidget(ComboBox_Tipo, 5, 1);
    raiz->addLayout(grade);
    ProgressBar_Progresso = new QProgressBar;
    raiz->addWidget(ProgressBar_Progresso);
    BitBtn_Imprimir = barraDoRelatorio(this, raiz);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_RelatorioConhecimentosEmitidosFilialDestino::Imprimir);

    // Needed just to fill the two lists, so it is local and ends with the constructor. If the
    // query fails, both lists stay empty and the form still opens.
    data::ClientDataSet filiais;
    filiais.setRemoteServer(m_operacional);
    filiais.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (shell::AbreConsulta(filiais, QStringLiteral("Select Filial, Sigla From FILIAL order by Filial"), {}))
        for (filiais.first(); !filiais.eof(); filiais.next()) {
            const QString item = filiais.fieldByName(QStringLiteral("Filial"))->asString() + QLatin1Char(' ') +
                                 filiais.fieldByName(QStringLiteral("Sigla"))->asString();
            ComboBox_Origem->addItem(item);
            ComboBox_Filial->addItem(item);
        }
    // The origin starts with nothing selected, while the destination keeps the first entry, which
    // Qt selects when it is added to an empty list. Printing without picking an origin sends an
    // empty text as P0.
    ComboBox_Origem->setCurrentIndex(-1);
    ComboBox_Tipo->setCurrentIndex(instalacao::relatorioDestinoPorCtrc(shell::Config().NomeFantasia) ? relatorios::OrdemDeCtrc
                                                                                                      : relatorios::QuebraPorData);
}

void TForm_RelatorioConhecimentosEmitidosFilialDestino::Imprimir()
{
    using namespace relatorios;
    const int tipo = ComboBox_Tipo->currentIndex();
    const QString serie = Edit_Serie->text().trimmed();
    const QDate inicio = DateEdit_Inicial->date(), fim = DateEdit_Final->date();
    // Both codes are the first two characters of the entries, such as "01" from "01 SPO".
    QList<data::Param> params{data::Param{QStringLiteral("P0"), ComboBox_Origem->currentText().left(2)},
                              data::Param{QStringLiteral("P1"), ComboBox_Filial->currentText().left(2)}};
    // Names a parameter by its place in the list, read before it is appended. With a series the
    // order is P2 series, P3 start, P4 end and, for the break by date, P5 situation; without one
    // the start moves to P2 and the rest follow. SqlFilialDestino receives the same two conditions
    // and must number its parameters alike, so a change in this order needs one there.
    const auto proximo = [&params] { return QStringLiteral("P") + QString::number(params.size()); };
    if (!serie.isEmpty())
        params << data::Param{proximo(), serie};
    params << data::Param{proximo(), inicioDoPeriodo(inicio), data::FieldType::DateTime};
    params << data::Param{proximo(), fimDoPeriodo(fim), data::FieldType::DateTime};
    if (tipo == QuebraPorData)
        params << data::Param{proximo(), QStringLiteral("AGUARDANDO IMPRESSAO")};
    data::ClientDataSet &ds = *ClientDataSet_Conhecimento;
    // The data set outlives the run, so the previous result is closed before the new query.
    ds.close();
    if (!shell::AbreConsulta(ds, SqlFilialDestino(!serie.isEmpty(), tipo), params, QStringLiteral("Aguarde! Pesquisando Conhecimentos")))
        return;
    if (ds.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Sem Movimento neste Período"));
        return;
    }
    QList<CtrcDoRelatorio> ctrcs;
    for (ds.first(); !ds.eof(); ds.next()) {
        const auto t = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString().trimmed(); };
        const auto v = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asFloat(); };
        CtrcDoRelatorio c;
        c.remetente = t("Remetente");
        c.destinatario = t("Destinatario");
        c.conhecimento = t("Conhecimento");
        c.cifFob = t("CifFob");
        c.situacao = t("SituacaoDaImpressaoDoCtrc");
        c.cidadeDestino = t("CidadeDestino");
        c.ufDestino = t("UfDestino");
        // The time of day is dropped here; the list carries just the emission day.
        c.emissao = ds.fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime().date();
        c.volumes = v("Volumes");
        c.peso = v("Peso");
        c.pesoCubado = v("PesoCubado");
        c.valorDaNota = v("ValorDaNota");
        c.freteTotal = v("FreteTotal");
        ctrcs << c;
    }
    // Works on the finished list in place, so it has to come before the list is printed.
    zeraCancelados(ctrcs);

    print::TextSettings pagina = paginaDoRelatorio(133, QString::fromUtf8("Relatório de Conhecimentos Emitidos"));
    // The layouts without a break by date get the plain look. It must be set before the job is
    // created from these settings.
    if (tipo != QuebraPorData)
        pagina.preview.look = print::PageLook::Plain;
    print::TextJob job(pagina);
    job.open();
    // The setup is asked just for the break by date; for the other types the test stops at its
    // first condition and printing goes straight on. A setup that isn't accepted abandons the job
    // already opened.
    if (tipo == QuebraPorData && !job.setup()) {
        job.abandon();
        return;
    }
    CabecalhoDaFilialDestino cab;
    cab.empresa = shell::Config().RazaoSocial;
    cab.origem = ComboBox_Origem->currentText();
    cab.destino = ComboBox_Filial->currentText();
    cab.tipo = ComboBox_Tipo->currentText();
    cab.inicio = inicio;
    cab.fim = fim;
    cab.sintetico = CheckBox_Sintetico->isChecked();
    cab.tipoDoRelatorio = tipo;
    // Asks the server when it is called, not at this point. An error gives an empty text instead
    // of a message, so the report goes on without the time. The lambda holds `this`, so it may be
    // called only while the form exists.
    cab.dataHora = [this] {
        try {
            return text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
        } catch (const data::RemoteError &) {
            return QString();
        }
    };
    ImprimeFilialDestino(job, cab, ctrcs, passosDoProgresso(ProgressBar_Progresso, int(ctrcs.size())));
    job.close();
}

// Keys that the shared report handling doesn't take go on to the base class.
void TForm_RelatorioConhecimentosEmitidosFilialDestino::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDoRelatorio(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billoflading
