// The bank of a homologation or training installation: `carrovelox-banco ARQUIVO.REM` writes
// beside the remittance the return its bank would send (every title registered and paid on its
// due date, or the occurrence asked for), for the bank return screen to import. What it pays
// is paid by nobody.
#include "collection/banks/Bancos.h"
#include "collection/homologacao/BancoDeHomologacao.h"
#include "platform/os/SafeApplication.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    cv::os::SafeCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("carrovelox-banco"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8("Banco de homologação: grava o retorno que o banco mandaria para uma remessa CNAB 400 "
                                                       "ou 240 do sistema (títulos registrados e pagos no vencimento, sem valor algum)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("ARQUIVO.REM"), QStringLiteral("A remessa gerada pelo sistema."));
    const QCommandLineOption ocorrencia(QStringLiteral("ocorrencia"),
                                        QString::fromUtf8("O código de ocorrência do banco para todos os títulos, em vez de registrado e pago."),
                                        QStringLiteral("codigo"));
    const QCommandLineOption saida({QStringLiteral("o"), QStringLiteral("saida")},
                                   QString::fromUtf8("O arquivo de retorno (padrão: ao lado da remessa, com a extensão .RET)."),
                                   QStringLiteral("arquivo"));
    parser.addOptions({ocorrencia, saida});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    cv::collection::registraBancos();
    try {
        cv::collection::PedidoDoRetorno pedido;
        pedido.ocorrencia = parser.value(ocorrencia);
        const QString arquivo = cv::collection::gravaRetornoDaRemessa(parser.positionalArguments().first(), parser.value(saida), pedido);
        std::fprintf(stdout, "%s\n", qPrintable(QString::fromUtf8("Retorno gravado em %1").arg(arquivo)));
        return 0;
    } catch (const cv::collection::ErroDoBancoDeHomologacao &e) {
        std::fprintf(stderr, "carrovelox-banco: %s\n", qPrintable(e.mensagem()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "carrovelox-banco: %s\n", e.what());
    }
    return 1;
}
