/*
 * Provides the week register screen, with searches by code and by period and a printed listing.
 * The configuration function describes the data set, grid and edit fields to the base
 * RegisterScreen, and the constructor adds a search bar above the grid and a print button. Both
 * searches replace the command text of the one data set the screen works on, so the grid shows the
 * result of the last search and Imprimir prints those same rows.
 */
#include "registers/Semana.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;

namespace {

cv::ui::RegisterConfig configuracaoSemana(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Semana");
    c.caption = QStringLiteral("Cadastro de Semanas");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Semana"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_Semana");
    // Keeps numbered weeks out of the first load; rows arrive once PesquisaCodigo or
    // PesquisaPeriodo puts its own query in place of this one.
    c.commandText = QStringLiteral("Select * from Semana where CodigoDaSemanaAno is Null");
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Semana?");
    c.waitMessage = t("Aguarde! Pesquisando Tipo de Serviços");
    c.columns = {{QStringLiteral("CodigoDaSemanaAno"), t("Código"), 80, {}},
                 {QStringLiteral("PeriodoInicial"), t("Início"), 90, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("PeriodoFinal"), QStringLiteral("Fim"), 90, QStringLiteral("dd/mm/yyyy")}};
    c.fields = {campo("CodigoDaSemanaAno", "Código da Semana Ano"), campo("PeriodoInicial", "Período", cv::ui::EditKind::Date),
                campo("PeriodoFinal", "até", cv::ui::EditKind::Date)};
    return c;
}

// Makes a date box that starts at today, so both ends of the period hold a valid date before the
// user touches them.
QDateEdit *data_(QWidget *pai, const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate(), pai);
    d->setObjectName(QString::fromLatin1(nome));
    // In Qt's format the month is MM; mm would mean minutes.
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}
} // namespace

// Draws the heading only when a row needs it, so an empty packet prints nothing and returns 0. A
// page holds 54 weeks: 54 rows return 1 and 55 return 2.
int ListagemDeSemanas(print::TextJob &job, const data::DataPacket &semanas, const QString &razaoSocial, QDate inicio, QDate fim)
{
    const int iCod = semanas.indexOf(QStringLiteral("CodigoDaSemanaAno"));
    const int iIni = semanas.indexOf(QStringLiteral("PeriodoInicial")), iFim = semanas.indexOf(QStringLiteral("PeriodoFinal"));
    // Starting past the limit of 58 makes the first row draw the heading of page 1.
    int pagina = 0, linha = 59;
    for (const auto &row : semanas.rows) {
        if (linha > 58) {
            // The first heading goes on the page the job already has; a newPage there would leave
            // a blank sheet in front.
            if (pagina > 0)
                job.newPage();
            ++pagina;
            job.print(1, 2, razaoSocial);
            job.print(1, 52, QStringLiteral("RELATORIO DE CADASTRO DE SEMANAS"));
            job.print(1, 110, QStringLiteral("Pagina            :") + QStringLiteral("%1").arg(pagina, 3, 10, QLatin1Char('0')));
            // 130 dashes from column 2 end at 131, inside the 132 columns that Imprimir sets.
            job.print(2, 2, QString(130, u'-'));
            job.print(3, 2, QStringLiteral("CODIGO        INICIO        FIM"));
            // The period comes from the arguments and is not worked out from the rows.
            job.print(3, 92, QStringLiteral("PERIODO IMPRESSO ") + text::dateToStr(inicio) + QStringLiteral(" A ") + text::dateToStr(fim));
            job.print(4, 2, QString(130, u'-'));
            linha = 5;
        }
        job.print(linha, 2, row.value(iCod).toString().trimmed());
        job.print(linha, 16, text::dateToStr(row.value(iIni).toDateTime().date()));
        job.print(linha, 30, text::dateToStr(row.value(iFim).toDateTime().date()));
        ++linha;
    }
    return pagina;
}

TForm_Semana::TForm_Semana(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoSemana(conexao(operacional, Servidor::Operacional)), parent)
{
    ClientDataSet_Semana = dataSet();
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    Edit_Codigo = new QLineEdit(barra);
    Edit_Codigo->setObjectName(QStringLiteral("Edit_Codigo"));
    Edit_Codigo->setMaxLength(6);
    auto *okCodigo = new QPushButton(QStringLiteral("OK"), barra);
    okCodigo->setObjectName(QStringLiteral("Button_OkCodigo"));
    DateEdit_Inicio = data_(barra, "DateEdit_Inicio");
    DateEdit_Fim = data_(barra, "DateEdit_Fim");
    auto *okPeriodo = new QPushButton(QStringLiteral("OK"), barra);
    okPeriodo->setObjectName(QStringLiteral("Button_OkPeriodo"));
    h->addWidget(new QLabel(t("Código"), barra));
    h->addWidget(Edit_Codigo);
    h->addWidget(okCodigo);
    h->addWidget(new QLabel(t("Período"), barra));
    h->addWidget(DateEdit_Inicio);
    h->addWidget(DateEdit_Fim);
    h->addWidget(okPeriodo);
    h->addStretch();
    // Index 0 puts the bar above the grid. If the page had another kind of layout, the bar would
    // not be placed in it.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    connect(okCodigo, &QPushButton::clicked, this, &TForm_Semana::PesquisaCodigo);
    connect(okPeriodo, &QPushButton::clicked, this, &TForm_Semana::PesquisaPeriodo);
    // Filial is not among the edit fields of the configuration, so a new record gets it here from
    // the configured branch.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial.trimmed());
    });
    auto *imprimir = addToolButton(QStringLiteral("ToolButton_Imprimir"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    connect(imprimir, &QToolButton::clicked, this, [this] { Imprimir(); });
}

// Closes the data set before changing the query and sets the parameter after the text that names
// it. On a remote error the method returns early, so the "not registered" message appears only
// when the query ran and found nothing.
void TForm_Semana::PesquisaCodigo()
{
    ClientDataSet *ds = dataSet();
    try {
        ds->close();
        ds->setCommandText(QStringLiteral("Select * from Semana where CodigoDaSemanaAno=:CodigoDaSemanaAno"));
        ds->setParam(QStringLiteral("CodigoDaSemanaAno"), Edit_Codigo->text().trimmed());
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty())
        ui::showMessage(t("Semana não Cadastrada!"));
}

// Finds weeks that lie wholly inside the period: from the 5th to the 11th it returns a week
// running from the 5th to the 11th, but from the 6th it does not. Both limits are bound at
// midnight, which fits dates stored without a time of day.
void TForm_Semana::PesquisaPeriodo()
{
    ClientDataSet *ds = dataSet();
    try {
        ds->close();
        ds->setCommandText(QStringLiteral("Select * from Semana where PeriodoInicial>=:PeriodoInicial and PeriodoFinal<=:PeriodoFinal "
                                          "order by CodigoDaSemanaAno"));
        ds->setParam(QStringLiteral("PeriodoInicial"), QDateTime(DateEdit_Inicio->date(), QTime(0, 0)));
        ds->setParam(QStringLiteral("PeriodoFinal"), QDateTime(DateEdit_Fim->date(), QTime(0, 0)));
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty())
        ui::showMessage(t("Não foi possível encontrar nenhuma semana para o Peróodo informado!"));
}

// Prints the rows now in the data set, without querying again. Returns the number of pages, or 0
// when there is nothing to print or setup returns false.
int TForm_Semana::Imprimir()
{
    ClientDataSet *ds = dataSet();
    if (!ds->active() || ds->isEmpty())
        return 0;
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.port = QStringLiteral("LPT1");
    s.lines = 66;
    s.columns = 132;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S17cpp;
    s.useSpooler = true;
    print::TextJob job(s);
    // Must come before open, so that a refused setup leaves no job started.
    if (!job.setup())
        return 0;
    job.open();
    const int paginas = ListagemDeSemanas(job, ds->data(), shell::Config().RazaoSocial, DateEdit_Inicio->date(), DateEdit_Fim->date());
    job.close();
    return paginas;
}

} // namespace cv::registers
