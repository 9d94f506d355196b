/*
 * Shows the filter window of the typed-in-freight report and turns its choices into a print job.
 * The constructor builds the controls and fills the branch list; the print button then runs
 * Imprimir, which reads the branch's address, the bills and their invoices, zeroes cancelled bills
 * and hands the list to the layout code. Report data comes through the operational connection,
 * while the printed date and time come from the licence connection. One general data set serves
 * both the branch list and the address lookup, so it is closed between the two uses.
 */
#include "billoflading/RelatorioFreteInformado.h"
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
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billoflading {

TForm_RelatorioCnhEmitidosFreteInformado::TForm_RelatorioCnhEmitidosFreteInformado(remote::ConnectionBroker *licenca,
                                                                                   remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_licenca(brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_RelatorioCnhEmitidosFreteInformado"));
    setWindowTitle(QStringLiteral("Relatorio de Conhecimento Emitidos - Frete Informado"));
    // Closing the window deletes it, so a pointer kept by a caller goes stale at that moment.
    setAttribute(Qt::WA_DeleteOnClose);
    // Going through the addresses of the members lets one loop create and assign all three sets
    // with the same connection and provider. The invoice set has to be separate from the bill set,
    // because it is reopened while the bills are still being walked.
    for (data::ClientDataSet **ds : {&ClientDataSet_Conhecimento, &ClientDataSet_Geral, &ClientDataSet_Fatura}) {
        *ds = new data::ClientDataSet(this);
        (*ds)->setRemoteServer(m_operacional);
        (*ds)->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    }
    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Filial")));
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    linha->addWidget(ComboBox_Filial, 1);
    linha->addWidget(new QLabel(QString::fromUtf8("Série")));
    Edit_Serie = new QLineEdit(QStringLiteral("UNI"));
    Edit_Serie->setObjectName(QStringLiteral("Edit_Serie"));
    // textEdited fires for the user's typing but not for setText, so writing the upper-case text
    // back does not call this handler again.
    connect(Edit_Serie, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            Edit_Serie->setText(t.toUpper());
    });
    linha->addWidget(Edit_Serie);
    raiz->addLayout(linha);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QString::fromUtf8("Período")));
    // Both ends start at today, so an untouched window reports the current day.
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate());
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        periodo->addWidget(d);
    }
    CheckBox_Sintetico = new QCheckBox(QString::fromUtf8("Sintético"));
    periodo->addWidget(CheckBox_Sintetico);
    periodo->addStretch(1);
    raiz->addLayout(periodo);
    ProgressBar_Progresso = new QProgressBar;
    raiz->addWidget(ProgressBar_Progresso);
    BitBtn_Imprimir = barraDoRelatorio(this, raiz);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_RelatorioCnhEmitidosFreteInformado::Imprimir);

    data::ClientDataSet &f = *ClientDataSet_Geral;
    // Each item is the branch code, a space and the short name; Imprimir cuts the code back out of
    // that text, so the code must stay first. If the query fails, the window still opens, with an
    // empty branch list.
    if (shell::AbreConsulta(f, QStringLiteral("Select Filial, Sigla From FILIAL order by Filial"), {}))
        for (f.first(); !f.eof(); f.next())
            ComboBox_Filial->addItem(f.fieldByName(QStringLiteral("Filial"))->asString() + QLatin1Char(' ') +
                                     f.fieldByName(QStringLiteral("Sigla"))->asString());
    f.close();
}

// Works in stages that can each end the print early: address, bills, server clock, printer setup.
// The job is opened after all data has been read, so a failed query or an empty period leaves no
// job behind.
void TForm_RelatorioCnhEmitidosFreteInformado::Imprimir()
{
    // Takes the code from the first two characters of the item, so "01 ABC" gives "01". This
    // relies on two-character branch codes; with no item selected the code is empty.
    const QString filial = ComboBox_Filial->currentText().left(2);
    const QString serie = Edit_Serie->text().trimmed();
    const QDate inicio = DateEdit_Inicial->date(), fim = DateEdit_Final->date();
    const auto dt = [](const char *n, const QDateTime &d) { return data::Param{QLatin1String(n), d, data::FieldType::DateTime}; };

    relatorios::CabecalhoDoFreteInformado cab;
    cab.inicio = inicio;
    cab.fim = fim;
    cab.sintetico = CheckBox_Sintetico->isChecked();
    data::ClientDataSet &g = *ClientDataSet_Geral;
    g.close();
    if (!shell::AbreConsulta(g, QString::fromUtf8(relatorios::SqlCabecalhoDaFilial), {data::Param{QStringLiteral("Filial"), filial}}))
        return;
    // A branch without a row does not stop the report; the address fields just keep their initial
    // values.
    if (!g.isEmpty()) {
        const auto t = [&](const char *n) { return g.fieldByName(QLatin1String(n))->asString().trimmed(); };
        // The values are matched by position, so their order must follow the field order of
        // CabecalhoDaFilial.
        cab.filial = {t("RazaoSocial"), t("TipoDeEndereco"), t("Endereco"), t("Numero"), t("Bairro"),
                      t("Cidade"),      t("Uf"),             t("Cep"),      t("Cnpj"),   t("Inscricao")};
    }

    // The parameter names are numbered by position and shift with the series. With one, P1 is the
    // series, P2 and P3 the period and P4 the freight text; without one, the period moves to P1
    // and P2 and the text to P3. The choice of SQL ending below tests the same serie.isEmpty(),
    // and the two must stay in step.
    QList<data::Param> params{data::Param{QStringLiteral("P0"), filial}};
    if (!serie.isEmpty())
        params << data::Param{QStringLiteral("P1"), serie} << dt("P2", relatorios::inicioDoPeriodo(inicio))
               << dt("P3", relatorios::fimDoPeriodo(fim)) << data::Param{QStringLiteral("P4"), QStringLiteral("FRETE INFORMADO")};
    else
        params << dt("P1", relatorios::inicioDoPeriodo(inicio)) << dt("P2", relatorios::fimDoPeriodo(fim))
               << data::Param{QStringLiteral("P3"), QStringLiteral("FRETE INFORMADO")};
    data::ClientDataSet &ds = *ClientDataSet_Conhecimento;
    ds.close();
    const QString sql = QString::fromUtf8(relatorios::SqlFreteInformadoColunas) +
                        QString::fromUtf8(serie.isEmpty() ? relatorios::SqlFreteInformadoSemSerie : relatorios::SqlFreteInformadoComSerie);
    if (!shell::AbreConsulta(ds, sql, params, QStringLiteral("Aguarde! Pesquisando Conhecimentos")))
        return;
    // An empty result is told to the user here; otherwise the layout would print a header and a
    // grand total of zeros.
    if (ds.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Sem Movimento neste Período"));
        return;
    }
    QList<relatorios::CtrcDoRelatorio> ctrcs;
    for (ds.first(); !ds.eof(); ds.next()) {
        const auto t = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString().trimmed(); };
        const auto v = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asFloat(); };
        relatorios::CtrcDoRelatorio c;
        c.remetente = t("Remetente");
        c.destinatario = t("Destinatario");
        c.conhecimento = t("Conhecimento");
        c.cifFob = t("CifFob");
        c.situacao = t("SituacaoDaImpressaoDoCtrc");
        // Dropping the time of day makes bills of the same day compare equal when the layout
        // groups them by date.
        c.emissao = ds.fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime().date();
        c.volumes = v("Volumes");
        c.peso = v("Peso");
        c.pesoCubado = v("PesoCubado");
        c.valorDaNota = v("ValorDaNota");
        c.freteTotal = v("FreteTotal");
        // This runs one more query per bill, keyed by origin branch and control number, so long
        // periods cost many round trips. A failed or empty lookup leaves the invoice blank and the
        // bill is still printed.
        data::ClientDataSet &fat = *ClientDataSet_Fatura;
        fat.close();
        if (shell::AbreConsulta(fat, QString::fromUtf8(relatorios::SqlFaturaDoCtrc),
                                {data::Param{QStringLiteral("P0"), t("FilialOrigem")}, data::Param{QStringLiteral("P1"), t("Controle")}}) &&
            !fat.isEmpty())
            c.fatura = fat.fieldByName(QStringLiteral("Fatura"))->asString().trimmed();
        ctrcs << c;
    }
    // Must come before the printing, which adds up the figures as it finds them in the list.
    relatorios::zeraCancelados(ctrcs);
    try {
        cab.dataHora = text::dateTimeToStr(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    print::TextJob job(relatorios::paginaDoRelatorio(133, QString::fromUtf8("Relatório de Conhecimentos Emitidos")));
    job.open();
    // When setup returns false the job is abandoned rather than closed, and nothing of the report
    // has been written to it yet.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    ProgressBar_Progresso->setVisible(true);
    // The step function gets the number of bills, matching the layout's one call per bill, in
    // summary mode too.
    relatorios::ImprimeFreteInformado(job, cab, ctrcs, passosDoProgresso(ProgressBar_Progresso, int(ctrcs.size())));
    job.close();
    ProgressBar_Progresso->setVisible(false);
}

void TForm_RelatorioCnhEmitidosFreteInformado::keyPressEvent(QKeyEvent *e)
{
    // Keys that teclaDoRelatorio does not take go on to the default handling.
    if (!teclaDoRelatorio(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billoflading
