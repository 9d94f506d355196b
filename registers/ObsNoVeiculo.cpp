/*
 * Modal dialog that adds one observation to the history of a vehicle found by its plate.
 * IncluiObservacaoNoVeiculo builds it, has Prepara open the vehicle and start the history row, and
 * then runs it. The memo edits that row directly; confirming posts it and applies the change
 * through the vehicle dataset. The history pointer stays null when the plate is not found, and
 * both button handlers test it before use.
 */
#include "registers/ObsNoVeiculo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/PesquisasFrota.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::registers {

using data::ClientDataSet;

TForm_ObsNoVeiculo::TForm_ObsNoVeiculo(remote::ConnectionBroker *operacional, remote::ConnectionBroker *coleta, QWidget *parent)
    : QDialog(parent), m_coleta(brokerColeta(coleta))
{
    setObjectName(QStringLiteral("Form_ObsNoVeiculo"));
    setWindowTitle(QStringLiteral("Inclusão de Observação em Veículo"));
    ClientDataSet_Veiculo = new ClientDataSet(this);
    ClientDataSet_Veiculo->setObjectName(QStringLiteral("ClientDataSet_Veiculo"));
    ClientDataSet_Veiculo->setRemoteServer(conexao(operacional, Servidor::Operacional));
    ClientDataSet_Veiculo->setProviderName(QStringLiteral("DataSetProvider_Veiculo"));
    ClientDataSet_Veiculo->setCommandText(QStringLiteral("Select Placa from Veiculo where Placa=:Placa"));
    // Stays null until Prepara finds the vehicle, so the handlers can tell that there is no row to
    // save.
    ClientDataSet_Historico = nullptr;

    auto *raiz = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // The widgets are created without a parent; the dialog takes ownership when their layouts join
    // the root layout.
    Label_Placa = new QLabel;
    Label_Placa->setObjectName(QStringLiteral("Label_Placa"));
    Label_Motorista = new QLabel;
    Label_Motorista->setObjectName(QStringLiteral("Label_Motorista"));
    form->addRow(QStringLiteral("Placa"), Label_Placa);
    form->addRow(QStringLiteral("Motorista"), Label_Motorista);
    raiz->addLayout(form);
    DBMemo_Observacao = new ui::DBMemo;
    DBMemo_Observacao->setObjectName(QStringLiteral("DBMemo_Observacao"));
    raiz->addWidget(DBMemo_Observacao, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn_Confirmar = new QPushButton(QStringLiteral("&Confirmar F6 "));
    BitBtn_Confirmar->setObjectName(QStringLiteral("BitBtn_Confirmar"));
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"));
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    botoes->addWidget(BitBtn_Confirmar);
    botoes->addWidget(BitBtn_Fechar);
    raiz->addLayout(botoes);
    connect(BitBtn_Confirmar, &QPushButton::clicked, this, &TForm_ObsNoVeiculo::BitBtn_ConfirmarClick);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &TForm_ObsNoVeiculo::BitBtn_FecharClick);
    resize(480, 300);
}

void TForm_ObsNoVeiculo::Prepara(const QString &placa, const QString &motorista, const QString &nome)
{
    m_motorista = motorista.trimmed();
    m_nome = nome.trimmed();
    // The labels are filled before the query, so they show the request even when the plate is not
    // found.
    Label_Placa->setText(placa.trimmed());
    Label_Motorista->setText(m_nome);
    ClientDataSet_Veiculo->close();
    ClientDataSet_Veiculo->setParam(QStringLiteral("Placa"), placa.trimmed());
    ClientDataSet_Veiculo->open();
    // An unknown plate is not an exception: the dialog still opens, but with nothing to confirm.
    if (ClientDataSet_Veiculo->isEmpty()) {
        ClientDataSet_Historico = nullptr;
        BitBtn_Confirmar->setEnabled(false);
        return;
    }
    ClientDataSet_Historico = NovaLinhaDeHistorico(ClientDataSet_Veiculo, DataEHoraDoServidor(m_coleta), m_motorista, m_nome);
    // The memo can be bound only now, because the history dataset is not known until the new row
    // has been started.
    DBMemo_Observacao->setDataField(ClientDataSet_Historico, QStringLiteral("Observacao"));
    DBMemo_Observacao->setFocus();
}

void TForm_ObsNoVeiculo::BitBtn_ConfirmarClick()
{
    // After a successful post the row is no longer being edited, so a second click does nothing
    // and adds no duplicate.
    if (!ClientDataSet_Historico || !ClientDataSet_Historico->isEditing())
        return;
    // Text still held by the memo has to reach the field before the post. The post in turn comes
    // before applyUpdates, so that the finished row is part of what is sent.
    ui::commitDataControls(this);
    ClientDataSet_Historico->post();
    ClientDataSet_Veiculo->applyUpdates(0);
}

void TForm_ObsNoVeiculo::BitBtn_FecharClick()
{
    // Asks only while the new row is still unposted. Yes saves it through the confirm handler, No
    // discards it, and both then close the dialog with the same accepted result.
    if (ClientDataSet_Historico && ClientDataSet_Historico->state() == data::DataSetState::Insert) {
        if (ui::askYesNo(QStringLiteral("Você não gravou o Histórico, deseja grava-lo antes de sair?")))
            BitBtn_ConfirmarClick();
        else
            ClientDataSet_Historico->cancel();
    }
    accept();
}

void IncluiObservacaoNoVeiculo(const QString &Placa, const QString &Motorista, const QString &NomeDoMotorista)
{
    TForm_ObsNoVeiculo dlg(nullptr, nullptr, QApplication::activeWindow());
    // If the vehicle cannot be opened or the row started, the message is shown and the dialog is
    // never run.
    try {
        dlg.Prepara(Placa, Motorista, NomeDoMotorista);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    ui::runModal(dlg);
}

} // namespace cv::registers
