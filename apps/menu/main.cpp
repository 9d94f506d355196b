#include "platform/remote/SocketConnection.h"
#include "launcher/Atualizacao.h"
#include "launcher/ExecutaModulo.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/CentralDeDownload.h"
#include "freight/telas/Telas.h"
#include "invoices/TelasDeNotasRecebidas.h"
#include "invoices/Redespacho.h"
#include "pickups/TelasDeMovimento.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/NfImprime.h"
#include "invoices/NfsImprime.h"
#include "invoices/NotaServicoTelas.h"
#include "billoflading/ConsultaCtrcVantorel.h"
#include "registers/Telas.h"
#include "shell/Acesso.h"
#include "shell/ConsultaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/LinhaDeComando.h"
#include "shell/Menu.h"
#include "shell/Padrao.h"
#include "billoflading/printouts/ImprimeConhecimento.h"
#include "billoflading/TelasEmLote.h"
#include "billoflading/ConhecimentoConsulta.h"
#include "billoflading/EtiquetasImpressao.h"
#include "cte/CTe.h"
#include "cte/TelasRelatoriosCTe.h"
#include "billoflading/ComposicaoDoFrete.h"
#include "invoices/Etiquetas.h"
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
#include "cte/OutrasFuncoesCTe.h"
#include "cte/GerenciadorXMLePDF.h"
#include "cte/GerenciaXML.h"
#include "cte/CartaDeCorrecaoCTe.h"

#include "platform/ui/Application.h"
#include "platform/ui/Translations.h"

#include "manifests/EmissaoDemanifesto.h"
#include "delivery/lists/RelacaoDeEntregaLiberar.h"
#include "delivery/lists/RelacaoDeEntregaNovo.h"
#include "delivery/occurrences/OcorrenciaSerie.h"
#include "delivery/printouts/RelacaoDeEntregaImpressao.h"
#include "manifests/TabelaPagamentoAutonomos.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "manifests/mdfe/EmissaoDeMDFe.h"
#include "contracts/ContratoDeFreteVRK.h"
#include "manifests/mdfe/EnvioDeMDFe.h"
#include "manifests/mdfe/EncerraMDFe.h"
#include "manifests/mdfe/ImpressaoMDFe.h"
#include "manifests/ExportaManifesto.h"
#include "manifests/RomaneioDeEntrega.h"
#include "manifests/GeracaoDeManifestoPorGrupo.h"
#include "manifests/PlanilhaDeCarregamento.h"
#include "manifests/GeracaoDeRomaneioPorGrupo.h"
#include "manifests/RelacaoDeManifestosEmitidosParaAFilial.h"
#include "manifests/ConferenciaDeManifestoDeViagem.h"

#include <QApplication>
#include <QFile>
#include <QLockFile>
#include <QScreen>
#include <cstdio>

namespace {
// The download centre fetches through the application server, which holds the update
// server's account and never hands it to a workstation.
bool transfereDaCentral(const QString &pasta, const QString &nome, const QString &local,
                        const std::function<void(qint64, qint64)> &progresso, const cv::shell::Protocolo &protocolo,
                        QString &erro)
{
    try {
        cv::launcher::TransportePeloServidor servidor(*cv::shell::dmConexao().ConnectionBroker_Licenca);
        if (!servidor.lista(pasta).contains(nome, Qt::CaseInsensitive)) {
            erro = QStringLiteral("indisponivel");
            return false;
        }
        QFile destino(local);
        if (!destino.open(QIODevice::WriteOnly)) {
            erro = destino.errorString();
            return false;
        }
        // the FTP exchange happens on the server, so there is no protocol to show here
        servidor.baixa(pasta, nome, destino, progresso);
        return true;
    } catch (const std::exception &e) {
        erro = QString::fromLocal8Bit(e.what());
        return false;
    }
}

const char *const kUso =
    "Usage: carrovelox-menu [\"login\" \"password\" \"branch\" \"host\" \"module\" \"db password\" \"db name\" \"compression\"]\n"
    "Carrovelox 3.0 main program. Without login, password and branch it shows its login dialog.\n"
    "Started by the launcher, the password stays empty and the launcher's login travels in the\n"
    "environment (CARROVELOX_TICKET) instead of the command line.\n";
}

int main(int argc, char **argv)
{
    cv::ui::Application app(argc, argv);
    cv::ui::installQtTranslations();
    QApplication::setApplicationName(QStringLiteral("Carrovelox 3.0 - Menu"));
    const QStringList argumentos = app.arguments().mid(1);
    if (argumentos.size() == 1 && (argumentos[0] == QLatin1String("--help") || argumentos[0] == QLatin1String("-h"))) {
        std::fputs(kUso, stdout);
        return 0;
    }
    using namespace cv::shell;
    dmConexao();
    InstalaBaseDasTelas();
    RegistraTelasDeConsulta();
    cv::registers::registraTelasCadastros();
    cv::freight::registraTelasFrete();
    cv::pickups::registraTelasDeMovimentoDeColeta();
    cv::pickups::registraImpressaoDeColeta();
    cv::invoices::registraTelasDeLancamento();
    cv::invoices::registraTelasDeNotasRecebidas();
    cv::invoices::registraTelaDeRedespacho();
    cv::billoflading::printouts::registraImpressaoDeConhecimento();
    cv::invoices::registraTelaNfImprime();
    cv::invoices::registraTelasDeNotaDeServico();
    cv::billoflading::registraTelasPorNumero();
    cv::invoices::registraTelaNotaFiscalServicoImpressao();
    cv::billoflading::registraTelasEmLote();
    cv::billoflading::registraConhecimentoConsulta();
    cv::cte::registraTelaCTe();
    cv::manifests::registraTelasDeViagem();
    cv::invoices::registraTelaDeEtiquetas();
    cv::manifests::registraTelaTabelaPagamentoAutonomos();
    cv::cte::registraTelasRelatoriosCTe();
    cv::billoflading::registraTelasDeComposicaoDoFrete();
    cv::billoflading::registraTelasDeEtiquetasERelatorios();
    cv::cte::registraTelaConfiguraCte();
    cv::cte::registraTelasDeReferenciaSefaz();
    cv::cte::registraTelaStatusServico();
    cv::cte::registraTelasDeFalhaNoSchema();
    cv::contracts::printouts::registraImpressaoDeContrato();
    cv::manifests::mdfe::registraTelaDeMDFe();
    cv::cte::registraTelaInutilizacao();
    cv::cte::registraTelaCancelaCTe();
    cv::cte::registraTelaEnvioXmlContador();
    cv::cte::registraTelaEnvioXmlTomador();
    cv::cte::registraTelaImpressaoCTe();
    cv::cte::registraTelaCartaCorrecao();
    cv::cte::registraTelaOutrasFuncoesCTe();
    cv::cte::registraTelaGerenciadorXMLePDF();
    cv::cte::registraTelaGerenciaXML();
    cv::contracts::registraTelasDeContratoDeFrete();
    cv::cte::registraTelaCartaDeCorrecaoCTe();
    cv::manifests::mdfe::registraTelaDeEnvioDeMDFe();
    cv::manifests::mdfe::registraTelaDeEncerramentoDeMDFe();
    cv::manifests::mdfe::registraTelaDeImpressaoDeMDFe();
    cv::manifests::registraTelasDeTrocaComParceiros();
    cv::manifests::registraTelasDeRomaneio();
    cv::delivery::registraTelasDaRelacaoDeEntrega();
    cv::delivery::registraTelaDeRelacaoDeEntregaNovo();
    cv::delivery::registraTelaDeImpressaoDaRelacaoDeEntrega();
    cv::delivery::registraTelasDeOcorrencias();
    cv::manifests::registraTelaDeManifestoPorGrupo();
    cv::manifests::registraTelaDeRomaneioPorGrupo();
    cv::manifests::registraTelaPlanilhaDeCarregamento();
    cv::manifests::registraTelaDeManifestosEmitidos();
    cv::manifests::registraTelaDeManifestosEmitidosParaAFilial();
    cv::manifests::registraTelasDeConferenciaDeManifesto();
    setTransferencia(transfereDaCentral);
    const ArgumentosDoMenu args = argumentosDoMenu(argumentos);

    // The main window's creation steps: arguments into the session, then Host.Ini.
    copiaArgumentos(args, Config());
    Config().Host = LeHostIni(QStringLiteral("Menu"));
    TFORM_MENU janela;

    // The launcher's login, handed over outside the process list; read once and forgotten.
    const QString ticket = qEnvironmentVariable("CARROVELOX_TICKET");
    qunsetenv("CARROVELOX_TICKET");
    QString senhaDoBanco = args.SenhaDoBancoDeDados;
    QString banco = args.BancoDeDados;
    if (!VerificaAcesso(args.Modulo, *dmConexao().SocketConnection_Acesso, senhaDoBanco, banco, args, ticket))
        return 1;
    // Without a window manager (a bare X server) maximising does nothing: fill the screen first.
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    janela.showMaximized();
    // While this lock is held the launcher knows a main program is running.
    const auto aberto = cv::launcher::registraMenuAberto(cv::launcher::pastaDeExecucao());
    return app.exec();
}
