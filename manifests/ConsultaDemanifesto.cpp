/*
 * Turns the emission screen into a look-up screen for the trips of all branches. The configuration
 * built here asks the base form for read-only data and every branch, and the constructor hides the
 * buttons that have no use in a look-up. A trip picked on the search tab is loaded by MostraAba
 * through CarregaViagem when another tab is shown, and Imprimir and ContratoDeFrete take that same
 * step first when they start from the search tab.
 */
#include "manifests/ConsultaDemanifesto.h"

#include "manifests/ContratoDaViagem.h"
#include "manifests/FormularioDoManifesto.h"
#include "manifests/Instalacao.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/ControlesDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"

#include <QTabWidget>
#include <QToolButton>

namespace cv::manifests {

namespace {

// The base constructor receives this by value of the call, so the whole behaviour of the screen
// has to be set here and not later in the derived constructor's body.
ConfiguracaoDaEmissao configuracaoDaConsulta()
{
    ConfiguracaoDaEmissao c;
    c.nome = "Form_ConsultaDemanifesto";
    c.titulo = "Consulta Manifesto de Viagem";
    c.somenteLeitura = true;
    c.todasAsFiliais = true;
    c.espera = "Aguarde...Pesquisando Viagem!";
    return c;
}

// The module's operational socket is connected (with Conectar) before the screen opens anything.
remote::ConnectionBroker *operacionalConectado(remote::ConnectionBroker *dado)
{
    // A broker handed in by the caller is used as it is, with no attempt to connect.
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    // No connection object at all counts the same as one that is not connected.
    if (!dm.ConnectionBroker_Operacional->connection() || !dm.ConnectionBroker_Operacional->connection()->connected()) {
        try {
            dm.conecta(*dm.SocketConnection_Operacional, true);
        } catch (const std::exception &e) {
            // A failed connection is only reported; the broker is still returned, so the
            // construction of the form goes on.
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    }
    return dm.ConnectionBroker_Operacional;
}

const QString &recusaDaConsulta()
{
    // Built at the first call and kept, so both refusals show the same text.
    static const QString t = QString::fromUtf8("Não é Permitido Excluir ou Alterar os dados desta Viagem!");
    return t;
}

} // namespace

TForm_ConsultaDemanifesto::TForm_ConsultaDemanifesto(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                     QWidget *parent)
    : TForm_EmissaoDemanifesto(configuracaoDaConsulta(), operacionalConectado(operacional), licenca, parent)
{
    for (QToolButton *b : {BitBtn_Novo, BitBtn_Deletar, BitBtn_Confirmar, BitBtn_Cancelar, BitBtn_Abertos, BitBtn_ContratoDeFrete,
                           BitBtn_CancelarViagem, BitBtn_Configurar})
        b->setVisible(false);
    // While the base constructor runs, virtual calls reach the base's own version. This call is
    // what applies the rule of this class to BitBtn_Imprimir at the start.
    SituacaoDaPesquisa();
}

void TForm_ConsultaDemanifesto::MostraAba(int indice)
{
    // the series and destination lists stay closed here
    if ((indice == AbaCadastro || indice == AbaManifestos) && ClientDataSet_Consulta->active() && !ClientDataSet_Consulta->isEmpty())
        CarregaViagem(textoDaLinha(ClientDataSet_Consulta, "Filial"), textoDaLinha(ClientDataSet_Consulta, "NumeroDaViagem"));
}

void TForm_ConsultaDemanifesto::SituacaoDaPesquisa()
{
    const bool linha = ClientDataSet_Consulta->active() && !ClientDataSet_Consulta->isEmpty();
    const auto situacao = situacaoDaViagem(textoDaLinha(ClientDataSet_Consulta, "Situacao"));
    // Printing needs a selected trip that is released or received; one in any other situation
    // leaves the button disabled.
    BitBtn_Imprimir->setEnabled(linha && (situacao == SituacaoDaViagem::ViagemRecebida || situacao == SituacaoDaViagem::ViagemLiberada));
}

void TForm_ConsultaDemanifesto::Imprimir()
{
    // On the search tab the manifest dataset may not hold the selected trip yet, so the trip is
    // loaded before the key is read below.
    if (PageControl_Viagem->currentIndex() == AbaConsulta) {
        PageControl_Viagem->setCurrentIndex(AbaCadastro);
        MostraAba(AbaCadastro);
    }
    const data::ClientDataSet *m = ClientDataSet_ViagemManifesto;
    const QString filial = textoDaLinha(m, "Filial"), viagem = textoDaLinha(m, "NumeroDaViagem"), serie = textoDaLinha(m, "Serie"),
                  manifesto = textoDaLinha(m, "Manifesto");
    try {
        // The installation rule fixes layout 0008 with SIM for the preview argument; otherwise the
        // layout belongs to the manifest's branch and series, with NAO. The freight value is left
        // out in both cases.
        if (instalacao::consultaImprimeNoLayout0008(shell::Config()))
            printouts::ImprimeManifesto(filial, viagem, serie, manifesto, QStringLiteral("SIM"), QStringLiteral("0008"), false);
        else
            printouts::ImprimeManifesto(filial, viagem, serie, manifesto, QStringLiteral("NAO"),
                                        codigoDoFormularioDoManifesto(operacional(), filial, serie), false);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_ConsultaDemanifesto::Deletar()
{
    if (!viagemAberta())
        return;
    // Only a trip waiting for release gets as far as the question.
    if (textoDaLinha(ClientDataSet_Viagem, "Situacao") != texto(SituacaoDaViagem::AguardandoLiberacao)) {
        ui::showMessage(QString::fromUtf8("Viagem não pode mais ser Alterada ou Excluída!"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir esta Viagem?")))
        return;
    // no contract check and no history here: the read-only packet refuses, and the server's
    // guards would refuse a trip with a contract or an MDF-e in force
    try {
        ClientDataSet_Viagem->remove();
        aplica();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_ConsultaDemanifesto::CancelarViagem()
{
    if (!viagemAberta())
        return;
    // The key is copied before the call because the same trip is loaded again afterwards to show
    // its new situation.
    const QString filial = textoDaLinha(ClientDataSet_Viagem, "Filial"), numero = textoDaLinha(ClientDataSet_Viagem, "NumeroDaViagem");
    if (!ui::askYesNo(QStringLiteral("Deseja realmente cancelar essa viagem?")))
        return;
    bool cancelada = false;
    try {
        cancelada = operacional()->appServer().call(QStringLiteral("CancelarViagem"), {filial, numero}).toBool();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // A false answer changes nothing on the screen and shows no message.
    if (!cancelada)
        return;
    ui::showMessage(QStringLiteral("Viagem cancelada!"));
    CarregaViagem(filial, numero);
}

void TForm_ConsultaDemanifesto::ContratoDeFrete()
{
    if (PageControl_Viagem->currentIndex() == AbaConsulta) {
        PageControl_Viagem->setCurrentIndex(AbaCadastro);
        MostraAba(AbaCadastro);
    }
    if (!viagemAberta())
        return;
    // A false result means the contract screen did not open, and the user gets the general text
    // for something not configured.
    if (!abreContratoDaViagem(this, textoDaLinha(ClientDataSet_Viagem, "NumeroDaViagem"), QStringLiteral("TForm_ContratoDeFrete"), QString()))
        ui::showMessage(QString::fromUtf8(shell::kMensagemNaoConfigurado));
}

// Replaces the base action entirely: no dataset is touched, whatever the situation of the trip.
// RetiraConhecimento does the same.
void TForm_ConsultaDemanifesto::ExcluiManifesto() { ui::showMessage(recusaDaConsulta()); }

void TForm_ConsultaDemanifesto::RetiraConhecimento() { ui::showMessage(recusaDaConsulta()); }

void registraTelaDeConsultaDeManifesto()
{
    ui::registerScreen(QStringLiteral("TForm_ConsultaDemanifesto"), [] { return new TForm_ConsultaDemanifesto; });
}

} // namespace cv::manifests
