#pragma once
// The main program's session on the demo database as the screen walks need it: MASTER of
// branch 01 connected to the fixture's server, a fixed clock, and every built screen of the
// shell, the registers, the freight tables and the pickups in the registry.

#include "freight/telas/Telas.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/TelasDeNotasRecebidas.h"
#include "invoices/Redespacho.h"
#include "invoices/NfImprime.h"
#include "invoices/NfsImprime.h"
#include "invoices/NotaServicoTelas.h"
#include "invoices/NFSaidaImpressao.h"
#include "pickups/TelasDeMovimento.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "billoflading/ConsultaCtrcVantorel.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Telas.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Padrao.h"
#include "shell/PaginaWeb.h"
#include "tests/support/ServerFixture.h"
#include "billoflading/printouts/ImprimeConhecimento.h"
#include "billoflading/TelasEmLote.h"
#include "billoflading/ConhecimentoConsulta.h"
#include "billoflading/EtiquetasImpressao.h"
#include "cte/CTe.h"
#include "cte/TelasRelatoriosCTe.h"
#include "billoflading/ComposicaoDoFrete.h"
#include "manifests/EmissaoDemanifesto.h"
#include "invoices/Etiquetas.h"
#include "manifests/TabelaPagamentoAutonomos.h"
#include "manifests/mdfe/EmissaoDeMDFe.h"
#include "manifests/mdfe/EnvioDeMDFe.h"
#include "manifests/mdfe/EncerraMDFe.h"
#include "manifests/mdfe/ImpressaoMDFe.h"
#include "manifests/RomaneioDeEntrega.h"
#include "delivery/lists/RelacaoDeEntregaLiberar.h"
#include "delivery/lists/RelacaoDeEntregaNovo.h"
#include "delivery/occurrences/OcorrenciaSerie.h"
#include "manifests/GeracaoDeManifestoPorGrupo.h"
#include "manifests/PlanilhaDeCarregamento.h"
#include "manifests/GeracaoDeRomaneioPorGrupo.h"
#include "manifests/RelacaoDeManifestosEmitidosParaAFilial.h"
#include "cte/ConfiguraCte.h"
#include "cte/ReferenciasSefaz.h"
#include "cte/StatusServico.h"
#include "cte/FalhaNoSchema.h"
#include "cte/Inutilizacao.h"
#include "cte/CancelaCTe.h"
#include "cte/EnvioXmlContador.h"
#include "cte/EnvioXmlTomador.h"
#include "cte/ImpressaoCTe.h"
#include "cte/CartaCorrecao.h"
#include "manifests/ExportaManifesto.h"
#include "cte/OutrasFuncoesCTe.h"
#include "cte/GerenciadorXMLePDF.h"
#include "cte/GerenciaXML.h"
#include "contracts/ContratoDeFreteVRK.h"
#include "cte/CartaDeCorrecaoCTe.h"
#include "manifests/ConferenciaDeManifestoDeViagem.h"

#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTimer>
#include <QUrl>

namespace cv::test {

inline shell::TConfig &abreSessaoDoDemo(ServerFixture &f)
{
    shell::TdmConexao &m = shell::dmConexao();
    m.ConnectionBroker_Operacional->setConnection(&f.socket(remote::identity::Operacional));
    m.ConnectionBroker_OperacionalCadastro->setConnection(&f.socket(remote::identity::OperacionalCadastro));
    m.ConnectionBroker_Licenca->setConnection(&f.socket(remote::identity::Licenca));
    m.ConnectionBroker_Coleta->setConnection(&f.socket(remote::identity::Coleta));
    m.ConnectionBroker_Comercial->setConnection(&f.socket(remote::identity::Comercial));
    // the invoice screens' logistics server (observations, outgoing invoices)
    invoices::DefineBrokerDaNotaDeSaida(&f.broker(remote::identity::Logistica));
    shell::TConfig &c = shell::Config();
    c.Login = QStringLiteral("MASTER");
    c.Nivel = QStringLiteral("9");
    c.Filial = QStringLiteral("01");
    c.RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
    f.setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));

    // web-page screens hand their address to the desktop, which a test machine lacks
    shell::setAbreEndereco([](const QUrl &) { return true; });
    shell::InstalaBaseDasTelas();
    shell::registraTelasDoShell();
    shell::RegistraTelasDeConsulta();
    registers::registraTelasCadastros();
    freight::registraTelasFrete();
    pickups::registraTelasDeMovimentoDeColeta();
    pickups::registraImpressaoDeColeta();
    invoices::registraTelasDeLancamento();
    invoices::registraTelasDeNotasRecebidas();
    invoices::registraTelaDeRedespacho();
    billoflading::printouts::registraImpressaoDeConhecimento();
    invoices::registraTelaNfImprime();
    // the outgoing-invoice screens reach the logistics server through their own broker
    invoices::DefineBrokerDaNotaDeSaida(&f.broker(remote::identity::Logistica));
    invoices::registraTelasDeNotaDeServico();
    billoflading::registraTelasPorNumero();
    invoices::registraTelaNotaFiscalServicoImpressao();
    billoflading::registraTelasEmLote();
    billoflading::registraConhecimentoConsulta();
    cte::registraTelaCTe();
    cte::registraTelasRelatoriosCTe();
    billoflading::registraTelasDeComposicaoDoFrete();
    manifests::registraTelasDeViagem();
    invoices::registraTelaDeEtiquetas();
    manifests::registraTelaTabelaPagamentoAutonomos();
    billoflading::registraTelasDeEtiquetasERelatorios();
    cte::registraTelaConfiguraCte();
    cte::registraTelasDeReferenciaSefaz();
    cte::registraTelaStatusServico();
    cte::registraTelasDeFalhaNoSchema();
    manifests::mdfe::registraTelaDeMDFe();
    cte::registraTelaInutilizacao();
    cte::registraTelaCancelaCTe();
    cte::registraTelaEnvioXmlContador();
    cte::registraTelaEnvioXmlTomador();
    cte::registraTelaImpressaoCTe();
    cte::registraTelaCartaCorrecao();
    cte::registraTelaOutrasFuncoesCTe();
    cte::registraTelaGerenciadorXMLePDF();
    cte::registraTelaGerenciaXML();
    contracts::registraTelasDeContratoDeFrete();
    cte::registraTelaCartaDeCorrecaoCTe();
    manifests::mdfe::registraTelaDeEnvioDeMDFe();
    manifests::mdfe::registraTelaDeEncerramentoDeMDFe();
    manifests::mdfe::registraTelaDeImpressaoDeMDFe();
    manifests::registraTelasDeTrocaComParceiros();
    manifests::registraTelasDeRomaneio();
    delivery::registraTelasDaRelacaoDeEntrega();
    delivery::registraTelaDeRelacaoDeEntregaNovo();
    delivery::registraTelasDeOcorrencias();
    manifests::registraTelaDeManifestoPorGrupo();
    manifests::registraTelaDeRomaneioPorGrupo();
    manifests::registraTelaPlanilhaDeCarregamento();
    manifests::registraTelaDeManifestosEmitidos();
    manifests::registraTelaDeManifestosEmitidosParaAFilial();
    manifests::registraTelasDeConferenciaDeManifesto();
    return c;
}

// Dialogs a screen opens are turned down at once; one opened past the modal runner is closed by
// the watchdog so it cannot hold a walk over every screen.
class DialogosRecusados
{
public:
    DialogosRecusados() : m_runner([](QDialog &) { return int(QDialog::Rejected); })
    {
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
                else
                    modal->close();
            }
        });
        m_watchdog.start(200);
    }

private:
    ui::ScopedModalRunner m_runner;
    QTimer m_watchdog;
};

} // namespace cv::test
