/*
 * Saves, prints or cancels the contract on screen and keeps the search list in step with the
 * result. Confirmar and Impressao both save through gravaContrato, which tells whether changes are
 * still pending. Impressao is a chain of checks and server steps in which a failure returns early,
 * so the list row is marked and the contract closed only after the last step succeeded.
 * CancelaContrato makes its checks and asks the user, then leaves the server call and the clean-up
 * to chamaCancelamento.
 */
#include "contracts/ContratoDeFrete.h"

#include "contracts/Consultas.h"
#include "contracts/LancamentosDoContrato.h"
#include "contracts/RegrasDaTelaDoContrato.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QTabWidget>

// The contract screens' saving, printing before the payable, and cancelling with the payable.

namespace cv::contracts {

using data::ClientDataSet;

// --- "Confirmar", "Impressão", "Cancela Contratro de Frete" ------------------------------------

bool TForm_ContratoDeFrete::gravaContrato()
{
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    // Settles a row still being edited first; otherwise its changes might not be counted below and
    // the method could answer true without sending them.
    ct->checkBrowseMode();
    if (ct->changeCount() == 0)
        return true;
    // No errors is not enough: the change log must be empty as well, so true means that nothing is
    // left to send.
    return ct->applyUpdates(0) == 0 && ct->changeCount() == 0;
}

void TForm_ContratoDeFrete::Confirmar()
{
    if (!contratoNaTela())
        return;
    // Refused only when both are empty: text in the combo box that has not reached the field is
    // accepted, and so is a stored value that the combo box does not show.
    if (DBLookupComboBox_FilialDestino->currentText().trimmed().isEmpty() && campo("FilialDestino").isEmpty()) {
        ui::showMessage(QString::fromUtf8(MsgSemDestino));
        DBLookupComboBox_FilialDestino->setFocus();
        return;
    }
    gravaContrato();
}

void TForm_ContratoDeFrete::CancelarEdicao()
{
    if (ClientDataSet_ContratoDeFrete->isEditing())
        ClientDataSet_ContratoDeFrete->cancel();
}

void TForm_ContratoDeFrete::fechaContrato()
{
    ClientDataSet_ContratoDeFrete->close();
    ClientDataSet_MotoristaProprietario->close();
    atualizaTotais();
}

void TForm_ContratoDeFrete::marcaNaPesquisa(const QString &situacao)
{
    ClientDataSet *l = ClientDataSet_Localizar;
    if (!l->active() || l->isEmpty())
        return;
    // only the list shows it: the server wrote the contract itself
    const bool log = l->logChanges();
    // With the log off, the post leaves no pending change in the list; the former setting is put
    // back afterwards.
    l->setLogChanges(false);
    l->edit();
    l->fieldByName(QStringLiteral("Situacao"))->setValue(situacao);
    l->post();
    l->setLogChanges(log);
}

void TForm_ContratoDeFrete::Impressao()
{
    ClientDataSet *ct = ClientDataSet_ContratoDeFrete;
    ct->checkBrowseMode();
    if (!contratoNaTela())
        CarregaContratoSelecionado();
    if (!contratoNaTela())
        return;
    const bool destinoVazio = campo("FilialDestino").isEmpty();
    const DecisaoDeImpressao d =
        decideImpressao(campo("Situacao"), ClientDataSet_ContaCorrente->recordCount(), destinoVazio, true, false);
    // A message ends the printing, and a missing destination also moves the focus to its box. The
    // decision can also be negative without a message; then the method stops silently below.
    if (!d.mensagem.isEmpty()) {
        ui::showMessage(d.mensagem);
        if (d.mensagem == QString::fromUtf8(MsgSemDestino))
            DBLookupComboBox_FilialDestino->setFocus();
        return;
    }
    if (!d.imprime)
        return;
    // the contract reaches the server under its final numbers before anything is printed
    if (!gravaContrato())
        return;
    const QString filial = campo("Filial"), controle = campo("Controle");
    if (!printouts::ImprimeContratoDeFrete(filial, controle, campoDe(ClientDataSet_Formulario, "CodigoDoFormulario"),
                                           CheckBox_ComAcento->isChecked(), false))
        return;
    // Reached only when the printing reported success. On a refusal the contract stays on screen
    // and its list row keeps the old status.
    if (!m_c.operacional->appServer()
             .call(QStringLiteral("GeraContaPagarContratoFrete"),
                   {filial, controle, shell::Config().Filial, campo("Placa"), campo("FilialViagem"), campo("NumeroDaViagem")})
             .toBool()) {
        ui::showMessage(QString::fromUtf8(MsgContaPagarRecusada));
        return;
    }
    marcaNaPesquisa(kSituacaoImpresso);
    fechaContrato();
    mostraPagina(0);
}

bool TForm_ContratoDeFrete::chamaCancelamento()
{
    // The six values are read from the open contract, so fechaContrato has to stay below this
    // call. On a refusal the list and the screen are left as they were.
    if (!m_c.operacional->appServer()
             .call(QStringLiteral("CancelaContratoDeFrete"), {campo("Filial"), campo("Controle"), campo("FilialViagem"),
                                                              campo("NumeroDaViagem"), campo("FilialCF"), campo("ControleCF")})
             .toBool())
        return false;
    marcaNaPesquisa(kSituacaoCancelado);
    ui::showMessage(QString::fromUtf8(MsgCancelado));
    fechaContrato();
    return true;
}

void TForm_ContratoDeFrete::CancelaContrato()
{
    // An error while loading is dropped here; what counts is whether a contract is on screen
    // afterwards, and the check below gives the message.
    try {
        CarregaContratoSelecionado();
    } catch (const std::exception &) {
    }
    if (!contratoNaTela()) {
        ui::showMessage(QString::fromUtf8(MsgSemContrato));
        return;
    }
    if (campo("Situacao") == kSituacaoCancelado) {
        ui::showMessage(QString::fromUtf8(MsgJaCancelado));
        return;
    }
    // One row is enough to stop: a duplicata of this contract found as LIQUIDADA blocks the
    // cancelling before the user is asked.
    if (!le(QString::fromUtf8(consulta::DuplicataPagaDoContrato), {{QStringLiteral("P0"), campo("FilialCF")},
                                                    {QStringLiteral("P1"), campo("ControleCF")},
                                                    {QStringLiteral("P2"), QStringLiteral("LIQUIDADA")}})
             .rows.isEmpty()) {
        ui::showMessage(QString::fromUtf8(MsgDuplicataPaga));
        return;
    }
    if (!ui::askYesNo(QString::fromUtf8(PerguntaCancela)))
        return;
    chamaCancelamento();
}


} // namespace cv::contracts
