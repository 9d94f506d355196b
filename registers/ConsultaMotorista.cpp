/*
 * Finds vehicles by the beginning of a driver's name and hands the chosen row back as two texts.
 * Leaving the name field runs the query and moves the focus to where the user continues. The two
 * search routines share one template, which shows the dialog modally and, once it is accepted,
 * reads the current row before the dialog is destroyed.
 */
#include "registers/ConsultaMotorista.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

TForm_ConsultaMotorista::TForm_ConsultaMotorista(remote::ConnectionBroker *operacional, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaMotorista"));
    setWindowTitle(QStringLiteral("Consulta de Veículo por Nome de Motorista"));
    ClientDataSet_Motorista = new data::ClientDataSet(this);
    ClientDataSet_Motorista->setObjectName(QStringLiteral("ClientDataSet_Motorista"));
    ClientDataSet_Motorista->setRemoteServer(conexao(operacional, Servidor::Operacional));
    ClientDataSet_Motorista->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Nome do Motorista")));
    Edit_Motorista = new ui::MaskEdit;
    Edit_Motorista->setObjectName(QStringLiteral("Edit_Motorista"));
    Edit_Motorista->setUpperCase(true);
    linha->addWidget(Edit_Motorista, 1);
    raiz->addLayout(linha);
    DBGrid_Motorista = shell::CriaGradeConsulta(this, ClientDataSet_Motorista,
                                                {{QStringLiteral("CnpjCpf"), QStringLiteral("C.P.F"), 110, {}},
                                                 {QStringLiteral("Nome"), QStringLiteral("Motorista"), 260, {}},
                                                 {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}}},
                                                QStringLiteral("DBGrid_Motorista"));
    raiz->addWidget(DBGrid_Motorista, 1);
    // Fills the two button pointers, so it has to run before they are named and before the exit
    // routine below takes them as exceptions.
    QHBoxLayout *botoes = shell::LinhaOkCancelar(this, BitBtn_Ok, BitBtn_Cancelar);
    raiz->addLayout(botoes);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    BitBtn_Fechar = shell::BotaoFechar(this, botoes);
    // "Cancelar" and "&Fechar" close without the search of leaving the name
    ui::onFieldExit(Edit_Motorista, [this] { Edit_MotoristaExit(); }, {BitBtn_Cancelar, BitBtn_Fechar});
    ui::tabOnEnter(Edit_Motorista);
    shell::InstalaTeclasDeConsulta(this, nullptr, 0, 0);
    resize(520, 360);
}

void TForm_ConsultaMotorista::Edit_MotoristaExit()
{
    const QString texto = Edit_Motorista->value().trimmed();
    if (texto.isEmpty()) {
        reject();
        return;
    }
    // Closed and emptied of parameters first, because the same data set is used for every name
    // tried in the dialog.
    ClientDataSet_Motorista->close();
    ClientDataSet_Motorista->params().clear();
    // The join leaves out drivers without an active vehicle, and a driver with two of them appears
    // twice, once per plate.
    ClientDataSet_Motorista->setCommandText(
        QStringLiteral("Select Mot.CnpjCpf,Mot.Nome,Vei.Placa from MOTORISTAPROPRIETARIO Mot,VEICULO Vei where Mot.CnpjCpf=Vei.Motorista "
                       "and Vei.VeiculoAtivo='SIM' and Mot.Nome Like :P0")
        + QLatin1String(shell::ClausulaEscape));
    // The typed text is escaped before the wildcard is added, so a typed "%" is searched
    // literally; the escape clause in the statement belongs to this and must stay with it. "JOSE"
    // finds "JOSE CARLOS" but not "MARIA JOSE".
    ClientDataSet_Motorista->setParam(QStringLiteral("P0"), shell::EscapaLike(texto) + u'%');
    const bool achou = shell::AbreComEspera(*ClientDataSet_Motorista, QString());
    BitBtn_Ok->setEnabled(achou);
    if (!achou) {
        // An active set means the query ran and found nobody. When it did not open, this message
        // would be untrue, so only the focus returns to the name.
        if (ClientDataSet_Motorista->active())
            ui::showMessage(QStringLiteral("Motorista não Cadastrado"));
        Edit_Motorista->setFocus();
    } else if (ClientDataSet_Motorista->recordCount() == 1) {
        // A single match needs no choosing, so the focus goes straight to the confirmation; with
        // several it goes to the grid.
        BitBtn_Ok->setFocus();
    } else {
        DBGrid_Motorista->setFocus();
    }
}

namespace {
// `Tela` is any dialog with the name field and the data set used here, and `campo` has to be a
// column of its query.
template <class Tela> void escolhe(QString &nome, QString &segundo, const char *campo)
{
    // Cleared before the dialog runs, so a cancelled search leaves both texts empty instead of
    // keeping earlier values.
    nome.clear();
    segundo.clear();
    // The null connection makes the dialog use the module's own operational one.
    Tela dlg(nullptr, QApplication::activeWindow());
    dlg.Edit_Motorista->setFocus();
    // Acceptance alone is not enough: without an open set holding a row there would be nothing to
    // read below.
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Motorista->active() || dlg.ClientDataSet_Motorista->isEmpty())
        return;
    nome = dlg.ClientDataSet_Motorista->fieldByName(QStringLiteral("Nome"))->asString();
    segundo = dlg.ClientDataSet_Motorista->fieldByName(QString::fromLatin1(campo))->asString();
}
} // namespace

void PesquisaVeiculoPorMotorista(QString &Nome, QString &Placa)
{
    escolhe<TForm_ConsultaMotorista>(Nome, Placa, "Placa");
}

void PesquisaVeiculoPorMotoristaCpf(QString &Nome, QString &CnpjCpf)
{
    escolhe<TForm_ConsultaMotoristaCpf>(Nome, CnpjCpf, "CnpjCpf");
}

} // namespace cv::registers
