// The entry's deletions: the whole bill ("&Deletar  F8") and one invoice row ("Excluir NF-e",
// Ctrl+Delete in the invoice grid). What is stored is deleted by the server methods of
// invoices/server/ExclusaoNoLancamento.h, each in one transaction with the stored bill checked
// again; nothing here applies the bill's pending changes unconfirmed.

#include "invoices/Consultas.h"
#include "invoices/Instalacao.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/server/ExclusaoNoLancamento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QTabWidget>

namespace cv::invoices {

using data::ClientDataSet;

namespace {

namespace qx = invoices::consulta;

QString u8Exclusao(const char *t) { return QString::fromUtf8(t); }

} // namespace

void TForm_NotaFiscalCadastro::DeletarConhecimento()
{
    if (m_travado) {
        ui::showMessage(u8Exclusao(server::MensagemCteEnviado));
        return;
    }
    PageControl->setCurrentIndex(1);
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->active() || c->isEmpty()) {
        ui::showMessage(u8Exclusao("Não existe nenhum Conhecimento selecionado para Exclusão!"));
        return;
    }
    if (campo(c, "SituacaoDaImpressaoDoCtrc").trimmed() == QLatin1String("CTRC AGRUPADO")) {
        ui::showMessage(u8Exclusao(server::MensagemAgrupado));
        return;
    }
    const QString filial = campo(c, "FilialLancamento").trimmed(), controle = campo(c, "Controle").trimmed();
    // printed or cancelled elsewhere since this screen read it
    const QString gravada =
        primeiroValor(qx::SituacaoGravada, {{QStringLiteral("FilialLancamento"), filial}, {QStringLiteral("Controle"), controle}}).trimmed();
    if (gravada == QLatin1String("CANCELADO")) {
        ui::showMessage(u8Exclusao(server::MensagemCancelado));
        return;
    }
    if (gravada == QLatin1String("DOCUMENTO IMPRESSO")) {
        ui::showMessage(u8Exclusao(server::MensagemImpresso));
        return;
    }
    // No leaves the bill as it is, its unconfirmed changes unstored
    if (!ui::askYesNo(u8Exclusao("Deseja Excluir este Conhecimento?")))
        return;
    try {
        if (!conhecimentoNovo()) {
            const bool agrupamento = instalacao::exclusaoPeloAgrupamento(shell::Config());
            m_operacional->appServer().call(
                QLatin1String(agrupamento ? server::MetodoDeletarAgrupamento : server::MetodoExcluiConhecimentoDoLancamento),
                {filial, controle});
        }
        // a bill never stored has nothing on the server: its changes are dropped
        if (c->isEditing())
            c->cancel();
        c->cancelUpdates();
        limpaFreteDoLancamento();
        reabre(c, qx::Conhecimento, {filial, controle});
        if (!instalacao::exclusaoPeloAgrupamento(shell::Config()))
            for (ClientDataSet *ds : {ClientDataSet_Pesquisa, ClientDataSet_Remetente, ClientDataSet_Destinatario})
                ds->close();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    }
    atualizaNavegador();
}

void TForm_NotaFiscalCadastro::ExcluirNFe()
{
    if (m_travado) {
        ui::showMessage(u8Exclusao(server::MensagemCteEnviado));
        return;
    }
    ClientDataSet *c = ClientDataSet_Conhecimento, *nf = ClientDataSet_CnhNotaFiscal;
    if (!c->active() || c->isEmpty() || !nf->active() || nf->isEmpty())
        return;
    if (!ui::askYesNo(u8Exclusao("Deseja Excluir a NF-e ") + campo(nf, "NotaFiscal").trimmed()))
        return;
    try {
        const bool linhaGravada = nf->state() != data::DataSetState::Insert && nf->updateStatus() != data::UpdateStatus::Inserted;
        const bool pendente = c->isEditing() || c->changeCount() > 0;
        if (linhaGravada && !conhecimentoNovo() && !pendente) {
            // the stored row goes on the server with the bill's totals, then the bill is read again
            auto gravado = [nf](const char *nome) {
                const data::Field *f = nf->fieldByName(QLatin1String(nome));
                const QVariant antigo = f->oldValue();
                return antigo.isNull() ? f->asString() : antigo.toString();
            };
            const QString filial = campo(c, "FilialLancamento").trimmed(), controle = campo(c, "Controle").trimmed();
            m_operacional->appServer().call(QLatin1String(server::MetodoExcluiNotaDoConhecimento),
                                            {filial, controle, gravado("Cnpj"), gravado("NotaFiscal"), gravado("SerieDaNota"),
                                             gravado("Servico")});
            reabre(c, consulta::Conhecimento, {filial, controle});
        } else {
            // a row of a bill not confirmed yet (or with changes of its own waiting for the
            // confirm) leaves the packet; the confirm stores the bill and its totals together
            if (nf->state() == data::DataSetState::Insert) {
                nf->cancel();
            } else {
                if (nf->isEditing())
                    nf->cancel();
                if (!c->isEditing())
                    c->edit();
                nf->remove();
            }
            if (!c->isEditing())
                c->edit();
            for (auto [campoDoConhecimento, agregado] :
                 {std::pair{"ValorDaNota", "TotalDaNota"}, {"Volumes", "TotalVolumes"}, {"Peso", "TotalPeso"}}) {
                const QVariant v = nf->aggregateValue(QLatin1String(agregado));
                c->fieldByName(QLatin1String(campoDoConhecimento))->setValue(v.isNull() ? QVariant(0) : v);
            }
        }
        FreteCalculado = false;
        if (ModoCalculoDeFrete && !c->isEmpty() && !c->isEditing())
            c->edit();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    }
    atualizaNavegador();
}

} // namespace cv::invoices
