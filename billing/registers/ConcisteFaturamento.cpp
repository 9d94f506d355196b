/*
 * Checks printed bills of a period against the billing queue and the invoices, and lists those
 * that match the chosen kind of check. VerificarAgora runs one query that brings two counts per
 * bill, walks the rows to classify them, and writes a line for each match. For bills found in both
 * places it also collects their keys and, if the box is ticked, asks the server in a single call
 * to take them off the queue. The grid shows all the bills read, the memo only the matches.
 */
#include "billing/registers/ConcisteFaturamento.h"
#include "platform/ui/DateEdit.h"

#include "billing/registers/CadastrosDeCobranca.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::billing {

using registers::t;

namespace {

// One query classifies the period's printed bills: waiting in the queue, and billed by an
// invoice (a "FATURADO" link; a cancelled or re-billed link no longer counts).
const char *const SqlDaVerificacao =
    "Select Cnh.FilialLancamento,Cnh.Controle,Cnh.Conhecimento,Cnh.FreteTotal,Cnh.CnpjResponsavelPeloFrete,Cnh.DataDeEmissao,"
    "Cli.RazaoSocial, (Select count(*) from CONHECIMENTOAFATURAR Caf where Caf.FilialLancamento=Cnh.FilialLancamento and "
    "Caf.Controle=Cnh.Controle) as NaFila, (Select count(*) from CONTARECEBERCONHECIMENTO Crc where "
    "Crc.FilialLancamento=Cnh.FilialLancamento and Crc.Controle=Cnh.Controle and Crc.Situacao='FATURADO') as Faturado "
    "from CONHECIMENTO Cnh, CLIENTE Cli  where Cnh.CnpjResponsavelPeloFrete=Cli.Cnpj and Cnh.SituacaoDaImpressaoDoCtrc=:P0 and "
    "Cnh.DataDeEmissao>=:P1 and Cnh.DataDeEmissao<:P2 Order By Cnh.FilialLancamento,Cnh.Controle";

// The bar is the button's parent and owns it; the caller receives the pointer only to keep or
// connect it.
QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    barra->addWidget(b);
    return b;
}

} // namespace

// Builds one memo line. The limit of 20 characters leaves a CNPJ whole, with 14 digits or 18
// characters when punctuated, but shortens long client names. Only the day of issue is shown,
// without the time.
QString LinhaDaVerificacao(const QString &filial, const QString &controle, const QString &numero, const QString &cnpj,
                           const QString &nome, const QDateTime &emissao, double frete)
{
    return filial + u' ' + controle + QStringLiteral(" Cnh ") + numero + QStringLiteral(" CNPJ ") + cnpj.left(20) + u' ' + nome.left(20) +
           QStringLiteral(" - ") + emissao.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("       Frete ") +
           text::floatToStr(frete);
}

TForm_ConcisteFaturamento::TForm_ConcisteFaturamento(remote::ConnectionBroker *conexao, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento(conexao))
{
    setObjectName(QStringLiteral("Form_ConcisteFaturamento"));
    setWindowTitle(QStringLiteral("Conciste Faturamento"));
    // Closing destroys the form and its children, which is why VerificarAgora disables Fechar
    // while it runs.
    setAttribute(Qt::WA_DeleteOnClose);
    // Created without a statement; VerificarAgora supplies it together with the parameters.
    ClientDataSet_Cnh = registers::novoDataSet(this, "ClientDataSet_Cnh", m_faturamento, QStringLiteral("DataSetProvider_Geral"));

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Fechar = botaoDaBarra(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    ToolButton_Verificar = botaoDaBarra(barra, "ToolButton_Verificar", QStringLiteral("Verificar Agora"));
    // these four have no work on this screen
    botaoDaBarra(barra, "ToolButton_Imprimir", QStringLiteral("Imprimir"));
    botaoDaBarra(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    botaoDaBarra(barra, "ToolButton_Configurar", QStringLiteral("Configurar"));
    botaoDaBarra(barra, "ToolButton_Preview", QStringLiteral("Preview"));
    v->addWidget(barra);
    auto *h = new QHBoxLayout;
    DateTimePicker_Data = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateTimePicker_Data->setObjectName(QStringLiteral("DateTimePicker_Data"));
    DateTimePicker_DataFim = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateTimePicker_DataFim->setObjectName(QStringLiteral("DateTimePicker_DataFim"));
    for (QDateEdit *d : {DateTimePicker_Data, DateTimePicker_DataFim})
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    ComboBox_Tipo->setEditable(true);
    // VerificarAgora recognises the check by these exact texts, so a change here must be made
    // there too.
    ComboBox_Tipo->addItems({t("CNH não Faturado"), QStringLiteral("CNH nas 2 Tabelas")});
    // Starts with nothing chosen and the text blank, so that the user has to pick a check before
    // the first run.
    ComboBox_Tipo->setCurrentIndex(-1);
    ComboBox_Tipo->setEditText(QString());
    CheckBox_Apaga = new QCheckBox(this);
    CheckBox_Apaga->setObjectName(QStringLiteral("CheckBox_Apaga"));
    h->addWidget(new QLabel(QStringLiteral("Apartir de"), this));
    h->addWidget(DateTimePicker_Data);
    h->addWidget(DateTimePicker_DataFim);
    h->addWidget(new QLabel(t("Tipo de Verificação"), this));
    h->addWidget(ComboBox_Tipo, 1);
    h->addWidget(CheckBox_Apaga);
    v->addLayout(h);
    ProgressBar_Verifica = new QProgressBar(this);
    ProgressBar_Verifica->setObjectName(QStringLiteral("ProgressBar_Verifica"));
    v->addWidget(ProgressBar_Verifica);
    DBGrid_Cnh = registers::novaGrade(this, "DBGrid_Cnh", ClientDataSet_Cnh,
                                      {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 40, {}},
                                       {QStringLiteral("Controle"), QStringLiteral("Controle"), 100, {}},
                                       {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 80, {}},
                                       {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 220, {}},
                                       {QStringLiteral("DataDeEmissao"), t("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                       {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QStringLiteral("###,##0.00")}});
    v->addWidget(DBGrid_Cnh, 1);
    Memo_Resultado = new QPlainTextEdit(this);
    Memo_Resultado->setObjectName(QStringLiteral("Memo_Resultado"));
    Memo_Resultado->setReadOnly(true);
    v->addWidget(Memo_Resultado, 1);
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(ToolButton_Verificar, &QToolButton::clicked, this, &TForm_ConcisteFaturamento::VerificarAgora);
}

// The early exits, for no kind chosen, a remote error or no bills, all come before Fechar is
// disabled, so they need not enable it again. Those that come after the wait window opens close it
// first, before showing their message.
void TForm_ConcisteFaturamento::VerificarAgora()
{
    const QString tipo = ComboBox_Tipo->currentText();
    if (tipo.isEmpty()) {
        ui::showMessage(t("Escolha o Tipo de Verificação!"));
        ComboBox_Tipo->setFocus();
        return;
    }
    shell::MostraProcessa(t("Aguarde! Verificando Inconsistências..."));
    ProgressBar_Verifica->setValue(0);
    try {
        ClientDataSet_Cnh->close();
        ClientDataSet_Cnh->setCommandText(QString::fromUtf8(SqlDaVerificacao));
        ClientDataSet_Cnh->setParam(QStringLiteral("P0"), QStringLiteral("DOCUMENTO IMPRESSO"));
        // Midnight at the start of the first day, so bills issued at any hour of that day are
        // included.
        ClientDataSet_Cnh->setParam(QStringLiteral("P1"), QDateTime(DateTimePicker_Data->date(), QTime(0, 0)));
        ClientDataSet_Cnh->setParam(QStringLiteral("P2"), QDateTime(DateTimePicker_DataFim->date(), QTime(0, 0)));
        ClientDataSet_Cnh->open();
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    if (ClientDataSet_Cnh->isEmpty()) {
        shell::FechaProcessa();
        ui::showMessage(QStringLiteral("Não CTRC para ser Verificado!"));
        return;
    }
    // One step per bill: with 200 rows both bars get a maximum of 200 and reach it on the last
    // row.
    const int total = ClientDataSet_Cnh->recordCount();
    ProgressBar_Verifica->setMaximum(total);
    // The wait window may not be there, so the pointer is tested here and again at each row.
    if (shell::TForm_Processa *p = shell::Form_Processa())
        p->setMaximum(total);
    Memo_Resultado->clear();
    // The loop lets events through, and closing would delete the form under it. Escape tests this
    // same button, so disabling it stops both ways.
    ToolButton_Fechar->setEnabled(false);
    // The combo is editable: text that equals neither option leaves both flags false, and the
    // bills are then read without any being listed.
    const bool nasDuas = tipo == QLatin1String("CNH nas 2 Tabelas");
    const bool naoFaturado = tipo == t("CNH não Faturado");
    data::DataPacket retirar = ChavesDosConhecimentos();
    // Reads from the current row at each call, so the values follow the loop's next().
    auto campo = [this](const char *f) { return ClientDataSet_Cnh->fieldByName(QLatin1String(f)); };
    for (ClientDataSet_Cnh->first(); !ClientDataSet_Cnh->eof(); ClientDataSet_Cnh->next()) {
        ProgressBar_Verifica->setValue(ProgressBar_Verifica->value() + 1);
        if (shell::TForm_Processa *p = shell::Form_Processa())
            p->stepIt();
        // Lets the bars and the memo repaint during the loop, which runs in the interface's own
        // thread.
        QApplication::processEvents();
        const bool faturado = campo("Faturado")->asInteger() > 0;
        const bool naFila = campo("NaFila")->asInteger() > 0;
        // Example: a bill with Faturado 1 and NaFila 1 is listed by "CNH nas 2 Tabelas"; one with
        // 0 and 0 by "CNH não Faturado". A bill only in the queue (0 and 1) or only billed (1 and
        // 0) is in order and is listed by neither.
        if ((nasDuas && faturado && naFila) || (naoFaturado && !faturado && !naFila)) {
            Memo_Resultado->appendPlainText(LinhaDaVerificacao(campo("FilialLancamento")->asString(), campo("Controle")->asString(),
                                                               campo("Conhecimento")->asString(), campo("CnpjResponsavelPeloFrete")->asString(),
                                                               campo("RazaoSocial")->asString(), campo("DataDeEmissao")->asDateTime(),
                                                               campo("FreteTotal")->asFloat()));
            // Keys are collected only for the check of both tables; a bill that is in neither has
            // nothing to be taken off the queue. The values follow the column order of
            // ChavesDosConhecimentos.
            if (nasDuas)
                retirar.rows << data::Row{campo("FilialLancamento")->asString().trimmed(), campo("Controle")->asString().trimmed()};
        }
    }
    // The box is read after the loop, so its state at the end is what counts. Without it the check
    // only reports.
    if (nasDuas && CheckBox_Apaga->isChecked() && !retirar.rows.isEmpty()) {
        try {
            // All keys go in one call after the reading is finished. The grid and the memo are not
            // read again, so they still show the bills as they were before the removal.
            m_faturamento->appServer().call(QStringLiteral("RetiraDaFilaDeFaturamento"), {QVariant::fromValue(retirar)});
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    // Reached after a failed removal too, since the error is caught above; otherwise the form
    // could no longer be closed by its button or by Escape.
    ToolButton_Fechar->setEnabled(true);
    shell::FechaProcessa();
}

void TForm_ConcisteFaturamento::keyPressEvent(QKeyEvent *e)
{
    // During a check Escape does not close the form; it goes on to the other handlers like any
    // other key.
    if (e->key() == Qt::Key_Escape && ToolButton_Fechar->isEnabled())
        close();
    else if (!registers::capturaNoCtrlK(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing
