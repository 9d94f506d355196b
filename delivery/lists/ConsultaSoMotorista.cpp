/*
 * Lets the user find a driver by the start of the name and hands the choice back to the caller.
 * PesquisaSoMotorista runs the dialog modally; leaving the name edit calls Edit_NomeExit, which
 * queries, enables OK when rows came and moves the focus on. The dataset is the shared state: the
 * grid shows it, and after OK its current record supplies the two results.
 */
#include "delivery/lists/ConsultaSoMotorista.h"

#include "delivery/lists/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::delivery {

TForm_ConsultaSoMotorista::TForm_ConsultaSoMotorista(remote::ConnectionBroker *operacional, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaSoMotorista"));
    setWindowTitle(QStringLiteral("Consulta Motorista"));
    // PesquisaSoMotorista keeps the dialog on the stack and reads its dataset after it closes, so
    // closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ClientDataSet_Motorista = new data::ClientDataSet(this);
    ClientDataSet_Motorista->setObjectName(QStringLiteral("ClientDataSet_Motorista"));
    ClientDataSet_Motorista->setRemoteServer(brokerOperacional(operacional));
    ClientDataSet_Motorista->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Nome")));
    Edit_Nome = new ui::MaskEdit;
    Edit_Nome->setObjectName(QStringLiteral("Edit_Nome"));
    Edit_Nome->setUpperCase(true);
    linha->addWidget(Edit_Nome, 1);
    raiz->addLayout(linha);
    DBGrid_Motorista = shell::CriaGradeConsulta(this, ClientDataSet_Motorista,
                                                {{QStringLiteral("CnpjCpf"), QStringLiteral("C.P.F"), 130, {}},
                                                 {QStringLiteral("Nome"), QStringLiteral("Motorista"), 300, {}}},
                                                QStringLiteral("DBGrid_Motorista"));
    raiz->addWidget(DBGrid_Motorista, 1);
    QHBoxLayout *botoes = shell::LinhaOkCancelar(this, BitBtn_Ok, BitBtn_Cancelar);
    raiz->addLayout(botoes);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    // Stays disabled until a search in Edit_NomeExit finds a driver, and is disabled again when a
    // later one finds none.
    BitBtn_Ok->setEnabled(false);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    BitBtn_Fechar = shell::BotaoFechar(this, botoes);
    // Comes after the buttons are created, because the list copies their pointers, which are null
    // until then.
    ui::onFieldExit(Edit_Nome, [this] { Edit_NomeExit(); }, {BitBtn_Cancelar, BitBtn_Fechar});
    ui::tabOnEnter(Edit_Nome);
    shell::InstalaTeclasDeConsulta(this, nullptr, 0, 0);
    resize(520, 360);
}

void TForm_ConsultaSoMotorista::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Focus is set once control returns to the event loop, after the show is handled; with
    // Edit_Nome as context, the call is dropped if the edit is gone.
    QTimer::singleShot(0, Edit_Nome, [this] { Edit_Nome->setFocus(); });
}

void TForm_ConsultaSoMotorista::Edit_NomeExit()
{
    const QString texto = Edit_Nome->value().trimmed();
    if (texto.isEmpty()) {
        BitBtn_Cancelar->click();
        return;
    }
    // The previous search is closed and its parameters dropped before the new text is set. Typing
    // JOAO sends JOAO%, which matches JOAO SILVA but not MARIA JOAO.
    ClientDataSet_Motorista->close();
    ClientDataSet_Motorista->params().clear();
    ClientDataSet_Motorista->setCommandText(QString::fromUtf8(consulta::SoMotoristas));
    // the typed name is a prefix, its own wildcards taken literally
    ClientDataSet_Motorista->setParam(QStringLiteral("Nome"), shell::EscapaLike(texto) + u'%');
    // These fill the two sides of the OR in SoMotoristas.
    ClientDataSet_Motorista->setParam(QStringLiteral("ProprietarioMotoristaAmbos1"), QStringLiteral("MOTORISTA"));
    ClientDataSet_Motorista->setParam(QStringLiteral("ProprietarioMotoristaAmbos2"), QStringLiteral("AMBOS"));
    const bool achou = shell::AbreComEspera(*ClientDataSet_Motorista, QString());
    BitBtn_Ok->setEnabled(achou);
    if (!achou) {
        // An active dataset means the query opened without rows; if it did not open, saying the
        // driver is not registered would be unfounded.
        if (ClientDataSet_Motorista->active())
            ui::showMessage(QString::fromUtf8("Motorista não Cadastrado"));
        Edit_Nome->setFocus();
    } else if (ClientDataSet_Motorista->recordCount() == 1) {
        // A single match needs no choice in the grid, so the focus goes straight to OK.
        BitBtn_Ok->setFocus();
    } else {
        DBGrid_Motorista->setFocus();
    }
}

void PesquisaSoMotorista(QString &Nome, QString &CnpjCpf, remote::ConnectionBroker *operacional)
{
    TForm_ConsultaSoMotorista dlg(operacional, QApplication::activeWindow());
    // The active test comes before isEmpty, and any failed condition returns before either output
    // is touched.
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Motorista->active() || dlg.ClientDataSet_Motorista->isEmpty())
        return;
    Nome = dlg.ClientDataSet_Motorista->fieldByName(QStringLiteral("Nome"))->asString();
    CnpjCpf = dlg.ClientDataSet_Motorista->fieldByName(QStringLiteral("CnpjCpf"))->asString();
}

} // namespace cv::delivery
