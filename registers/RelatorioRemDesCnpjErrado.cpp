/*
 * Lists the senders or recipients found in a period's bills of lading and marks those whose CNPJ
 * or CPF fails validation. The form builds the query from its fields, fetches the rows and the
 * server's date, and only then sets up and opens the print job. ListagemRemDes lays the rows out
 * on that open job and knows nothing of the form, taking its choices through CabecalhoRemDes.
 * Validation happens while printing, not in the query, so the filter for wrong numbers acts on
 * rows already fetched.
 */
#include "registers/RelatorioRemDesCnpjErrado.h"
#include "platform/ui/DateEdit.h"

#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Validacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::registers {

namespace {


// Matches without regard to case and gives -1 when the column is absent; the listing then prints
// empty text for it.
int colunaDoRelatorio(const cv::data::DataPacket &p, const char *nome)
{
    for (int i = 0; i < p.fields.size(); ++i)
        if (p.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Works on its own copy and cuts only the end, so leading blanks stay.
QString semBrancosAoFim(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

// The job has to be open already and is left open for the caller to close. The result counts
// printed rows, so it can be 0 although a heading and a closing rule were written.
int ListagemRemDes(cv::print::TextJob &job, const cv::data::DataPacket &linhas, const CabecalhoRemDes &cab)
{
    // As wide as the 156 columns that Imprimir sets on the job; the two have to change together.
    const QString tracos(156, u'-');
    const QString data = QStringLiteral("dd/MM/yyyy");
    auto cabecalho = [&] {
        job.print(1, 1, cab.empresa);
        job.print(1, 135, QStringLiteral("Impresso em ") + cab.dataDoServidor.toString(data));
        job.print(2, 60, cab.remetente ? t("RELATÓRIO REMETENTE COM CNPJ ERRADO") : t("RELATÓRIO DESTINATARIO COM CNPJ ERRADO"));
        job.print(3, 1, QStringLiteral("PERIODO APURADO DE ") + cab.inicio.toString(data) + t(" ATÉ ") + cab.fim.toString(data));
        job.print(5, 1, tracos);
        job.print(6, 1, t("CNPJ                             RAZÃO SOCIAL                                              CONTATO              "));
        job.print(7, 1, tracos);
    };
    const int cCnpj = colunaDoRelatorio(linhas, "Cnpj"), cRazao = colunaDoRelatorio(linhas, "RazaoSocial"), cContato = colunaDoRelatorio(linhas, "Contato"),
              cNome = colunaDoRelatorio(linhas, "Nome");
    auto valor = [](const cv::data::Row &r, int i) { return i >= 0 ? r.value(i).toString() : QString(); };
    cabecalho();
    int linha = 8, impressas = 0;
    for (const auto &r : linhas.rows) {
        const QString cnpj = valor(r, cCnpj);
        const bool certo = shell::ValidaCnpjCpf(cnpj.trimmed());
        // Skipped before the page test, so a row that is filtered out neither takes a line nor
        // starts a page.
        if (cab.somenteErrados && certo)
            continue;
        if (linha >= 59) {
            job.newPage();
            cabecalho();
            linha = 8;
        }
        job.print(linha, 1, cnpj);
        if (!certo)
            job.print(linha, 30, QStringLiteral("<--- Erro"), cv::print::Bold);
        job.print(linha, 34, valor(r, cRazao).left(55).trimmed());
        job.print(linha, 92, semBrancosAoFim(valor(r, cNome).left(30)) + u' ' + semBrancosAoFim(valor(r, cContato).left(35)));
        ++linha;
        ++impressas;
    }
    job.print(linha, 1, tracos);
    return impressas;
}

TForm_RelatorioRemDesCnpjErrado::TForm_RelatorioRemDesCnpjErrado(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    setObjectName(QStringLiteral("Form_RelatorioRemDesCnpjErrado"));
    setWindowTitle(QStringLiteral("Consiste CNPJ Remetente/Destinatario"));
    auto *l = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    ComboBox_RemDes = new QComboBox(this);
    ComboBox_RemDes->setObjectName(QStringLiteral("ComboBox_RemDes"));
    ComboBox_RemDes->addItems({QStringLiteral("REMETENTE"), QStringLiteral("DESTINATARIO")});
    CheckBox_SomenteErrados = new QCheckBox(t("Imprimir Somente os CNPJ's Errados"), this);
    CheckBox_SomenteErrados->setObjectName(QStringLiteral("CheckBox_SomenteErrados"));
    form->addRow(QStringLiteral("Data Inicial"), DateEdit_Inicio);
    form->addRow(QStringLiteral("Data Final"), DateEdit_Fim);
    form->addRow(QString(), ComboBox_RemDes);
    form->addRow(QString(), CheckBox_SomenteErrados);
    l->addLayout(form);
    ProgressBar = new QProgressBar(this);
    l->addWidget(ProgressBar);
    auto *botoes = new QHBoxLayout;
    Button_Imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    Button_Imprimir->setObjectName(QStringLiteral("Button_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("Button_Fechar"));
    botoes->addWidget(Button_Imprimir);
    botoes->addStretch();
    botoes->addWidget(fechar);
    l->addLayout(botoes);
    l->addStretch();
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Imprimir calls this without testing it, and an empty std::function would throw, so a
    // replacement must be callable. Returning false cancels the printing.
    configuraImpressora = [](cv::print::TextJob &job) { return job.setup(); };
}

int TForm_RelatorioRemDesCnpjErrado::Imprimir()
{
    // The item's text makes the choice, so renaming "REMETENTE" in the list alone would send both
    // choices to the recipient column.
    const bool remetente = ComboBox_RemDes->currentText() == QLatin1String("REMETENTE");
    const QString col = remetente ? QStringLiteral("CnpjRemetente") : QStringLiteral("CnpjDestinatario");
    // A column name cannot be a bound parameter, so it is inserted by arg, which replaces all
    // three %1; it comes from the two constants above, never from typed text. The contact type is
    // tested in the join and not in the where, which keeps clients without such a contact in the
    // list. A client with two different contacts of that type yields two rows, since Distinct
    // compares whole rows.
    const QString sql = QStringLiteral("Select Distinct Cnh.%1 Cnpj, Rem.RazaoSocial,CCRem.Contato Contato, CCRem.Nome from Conhecimento cnh "
                                       "left join Cliente Rem on (Cnh.%1=Rem.Cnpj) left join ClienteContato CCRem on (Cnh.%1=CCRem.Cnpj and "
                                       "CCRem.TipoDeContato=:TipoDeContato) where Cnh.DataDeEmissao>=:Inicio and Cnh.DataDeEmissao<=:Fim ")
                            .arg(col);
    data::DataPacket linhas;
    QDate hoje = QDate::currentDate();
    try {
        // The period runs from midnight of the first day to 23:59:59.999 of the last, so bills
        // issued during the final day are included.
        linhas = consulta(m_comercial, sql,
                          {data::Param{QStringLiteral("TipoDeContato"), QStringLiteral("TELEFONE COMERCIAL")},
                           data::Param{QStringLiteral("Inicio"), QDateTime(DateEdit_Inicio->date(), QTime(0, 0)), data::FieldType::DateTime},
                           data::Param{QStringLiteral("Fim"), QDateTime(DateEdit_Fim->date(), QTime(23, 59, 59, 999)), data::FieldType::DateTime}});
        // The local date set above remains when there is no connection object. A RemoteError in
        // this call also ends the printing, even though the rows have arrived.
        if (m_comercial->connection())
            hoje = m_comercial->connection()->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const cv::data::RemoteError &e) {
        cv::ui::showMessage(e.message());
        return -1;
    }
    // Tested before the job exists, so an empty period never brings up the printer set-up.
    if (linhas.rows.isEmpty()) {
        cv::ui::showMessage(t("Não há Movimento para o Período Informado"));
        return -1;
    }
    cv::print::TextSettings s;
    s.lines = 66;
    s.columns = 156;
    s.pitch = cv::print::Pitch::S17cpp;
    s.lpi = cv::print::LinesPerInch::Seis;
    s.useSpooler = true;
    s.port = QStringLiteral("LPT1");
    cv::print::TextJob job(s);
    // A refusal returns before open, so there is no job to close.
    if (!configuraImpressora(job))
        return -1;
    job.open();
    ProgressBar->setMaximum(int(linhas.rows.size()));
    // The date is checked again because the server's answer may not convert to a valid one.
    const int n = ListagemRemDes(job, linhas,
                                 CabecalhoRemDes{shell::Config().RazaoSocial, hoje.isValid() ? hoje : QDate::currentDate(), remetente,
                                                 DateEdit_Inicio->date(), DateEdit_Fim->date(), CheckBox_SomenteErrados->isChecked()});
    // The bar jumps straight to full once the listing is done; it does not follow the rows.
    ProgressBar->setValue(int(linhas.rows.size()));
    job.close();
    return n;
}

} // namespace cv::registers
