/*
 * Has the server create the automatic pickup orders for a chosen day. The work is one sequence in
 * Ok: check the day, count the clients involved, ask for confirmation, then make a single call
 * that generates everything. Each step can end the sequence with -1 before anything is requested
 * from the next. The licence broker supplies the date and the pickup broker does the counting and
 * generating.
 */
#include "pickups/ColetaAutomatica.h"
#include "platform/ui/DateEdit.h"

#include "pickups/TelaDeRelatorioDeColeta.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace cv::pickups {

TForm_ColetaAutomatica::TForm_ColetaAutomatica(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_coleta(brokerDoRelatorioColeta(coleta)), m_licenca(brokerDoRelatorioLicenca(licenca))
{
    setObjectName(QStringLiteral("Form_ColetaAutomatica"));
    setWindowTitle(QStringLiteral("Gerar Coletas Automáticas"));
    // The window frees itself on closing, so whoever opened it must not keep the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Gerar coletas para o dia:")), 0, 0);
    DateTimePicker_Dia = new cv::ui::DateEdit(QDate::currentDate());
    DateTimePicker_Dia->setObjectName(QStringLiteral("DateTimePicker_Dia"));
    DateTimePicker_Dia->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker_Dia->setCalendarPopup(true);
    g->addWidget(DateTimePicker_Dia, 0, 1);
    BitBtn_Ok = new QPushButton(QStringLiteral("Ok"));
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    g->addWidget(BitBtn_Ok, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Total")), 1, 0);
    Edit_Total = new QLineEdit;
    Edit_Total->setObjectName(QStringLiteral("Edit_Total"));
    Edit_Total->setReadOnly(true);
    Edit_Total->setAlignment(Qt::AlignRight);
    g->addWidget(Edit_Total, 1, 1);
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->hide();
    g->addWidget(ProgressBar, 2, 0, 1, 3);
    g->setRowStretch(3, 1);
    resize(420, 150);
    connect(BitBtn_Ok, &QPushButton::clicked, this, &TForm_ColetaAutomatica::Ok);
    shell::TeclaDeAjuda(this, [] { shell::AbreAjuda(QStringLiteral("CarroveloxColeta"), QStringLiteral("GerarOrdemDeColetaAutomati")); });
    new TeclasDoRelatorio(this);
}

// Returns the number of orders generated, or -1 when the run was refused, declined or failed. 0 is
// a different outcome: the server ran and generated none.
int TForm_ColetaAutomatica::Ok()
{
    const QDate dia = DateTimePicker_Dia->date();
    int clientes = 0;
    try {
        // The day is checked against the server's date, but the field starts with this computer's
        // date. If the local clock says the 9th and the server the 10th, the default day is
        // refused. The server's own day is accepted.
        if (dia < dataDoServidorDoRelatorio(*m_licenca)) {
            ui::showMessage(QStringLiteral("Data para geração de ordem de coleta deverá ser igual ou maior a data de hoje"));
            return -1;
        }
        ProgressBar->hide();
        ProgressBar->setValue(0);
        // Counted before the question is asked, so that the user sees in Edit_Total how many
        // clients are involved. This call shares the try block with the date check, and a remote
        // error in either ends the run.
        clientes = m_coleta->appServer().call(QStringLiteral("ClientesDaColetaAutomatica")).toInt();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return -1;
    }
    // Leaving here also keeps the bar's maximum from becoming 0, which QProgressBar would show as
    // a busy indicator without an end.
    if (clientes == 0) {
        ui::messageBox(QStringLiteral("Não há clientes cadastrado com coleta automática.\r"
                                      "Vá até o cadastro de cliente e informe a filial a qual o cliente pertence e\r"
                                      "informe SIM para o item \"Coleta automática\""),
                       QStringLiteral("Geração de coleta automática"), ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return -1;
    }
    Edit_Total->setText(QString::number(clientes));
    if (ui::messageBox(QStringLiteral("Confirma a geração das coletas automáticas ? "), ui::applicationTitle(), ui::MessageButtons::YesNo,
                       ui::MessageIcon::Question)
        != ui::MessageResult::Yes)
        return -1;
    ProgressBar->setMaximum(clientes);
    ProgressBar->show();
    int feitas = 0;
    shell::MostraProcessa(QStringLiteral("Aguarde! Gerando as coletas automáticas..."));
    try {
        // One call does all the generating, so the bar stays at 0 until it returns. The day is
        // sent as a date and time at midnight.
        feitas = m_coleta->appServer().call(QStringLiteral("GerarColetasAutomaticas"), {QDateTime(dia, QTime(0, 0))}).toInt();
    } catch (const data::RemoteError &e) {
        // The wait notice is closed on this path as well as after success, and before the message
        // box, so that it does not stay open behind the error.
        shell::FechaProcessa();
        ProgressBar->hide();
        ui::messageBox(QStringLiteral("Nenhuma coleta automática foi gerada.\r") + e.message(), ui::applicationTitle(),
                       ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return -1;
    }
    shell::FechaProcessa();
    // The maximum is the number of clients, and QProgressBar ignores a value above it. With 10
    // clients and 12 orders the bar is set to 10, and so full, while the total below shows 12.
    ProgressBar->setValue(std::min(feitas, ProgressBar->maximum()));
    // From here on the field shows orders generated; until now it held the number of clients.
    Edit_Total->setText(QString::number(feitas));
    return feitas;
}

void registraColetaAutomatica()
{
    ui::registerScreen(QStringLiteral("TForm_ColetaAutomatica"), [] { return new TForm_ColetaAutomatica; });
}

} // namespace cv::pickups
