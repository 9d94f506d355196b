/*
 * Prints the minuta of an invoice entry in stages: number it if it still waits for print, load its
 * print data, preview it. ImprimeMinutaDaEntrada turns unsuitable documents away first, so no
 * number is taken for them, and leaves the numbering to numeraMinuta. Loading and the default
 * preview come from the registered ImpressaoDaMinuta; a caller's own visualiza replaces just the
 * preview.
 */
#include "invoices/MinutaDaEntrada.h"

#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

namespace cv::invoices {

namespace {

// The server hands each number once; a number another workstation took meanwhile moves the
// proposal on, so a refusal with a new proposal is tried again and any other is the answer.
bool numeraMinuta(remote::ConnectionBroker &operacional, const MinutaDaEntrada &m)
{
    QString tentado, recusa;
    for (int vez = 0; vez < 5; ++vez) {
        QString numero = operacional.appServer()
                             .call(QStringLiteral("ProximoNumeroDeCnh"), {shell::Config().Filial.trimmed(), QStringLiteral("MINUTA")})
                             .toString();
        if (numero == tentado)
            break;
        // Saved before the call, since numero goes by reference and may come back changed. With
        // proposals 120, 121, 121 and the first two refused, the third turn stops the loop.
        tentado = numero;
        try {
            operacional.appServer().call(QStringLiteral("AtualizaNumeroDeCnh"),
                                         {remote::Arg::ref(numero), m.filialLancamento.trimmed(), m.controle.trimmed(), QString()});
            return true;
        } catch (const data::RemoteError &e) {
            // Any other error leaves the loop and reaches the catch in ImprimeMinutaDaEntrada,
            // which shows it.
            if (e.code() != QLatin1String("refused"))
                throw;
            recusa = e.message();
        }
    }
    ui::showMessage(recusa);
    return false;
}

} // namespace

bool ImprimeMinutaDaEntrada(remote::ConnectionBroker &operacional, const MinutaDaEntrada &m, const std::function<void()> &mostraDados,
                            const VisualizaMinuta &visualiza)
{
    if (m.alteracoesPendentes) {
        ui::showMessage(QStringLiteral("Você precisa cofnirmar o documento antes de imprimir!"));
        return false;
    }
    if (mostraDados)
        mostraDados();
    if (m.serie.trimmed() != QLatin1String("MINUTA")) {
        ui::showMessage(QStringLiteral("Este documento não é uma Minuta!"));
        return false;
    }
    const QString situacao = m.situacao.trimmed();
    if (situacao == QLatin1String("CANCELADO")) {
        ui::showMessage(QStringLiteral("Esta Minuta esta Cancelada!"));
        return false;
    }
    try {
        if (situacao == QLatin1String("AGUARDANDO IMPRESSAO") && !numeraMinuta(operacional, m)) {
            // the last refusal says why
            return false;
        }
        const ImpressaoDaMinuta &impressao = impressaoDaMinutaRegistrada();
        // An unfilled carrega counts as not found, because calling an empty std::function would
        // throw.
        if (!impressao.carrega || !impressao.carrega(m.filialLancamento, m.controle)) {
            ui::showMessage(QStringLiteral("Miuta não Encontrada"));
            return false;
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // Outside the try: an exception from the preview goes on to the caller. A false result does
    // not undo a number taken above.
    if (visualiza)
        return visualiza();
    const ImpressaoDaMinuta &impressao = impressaoDaMinutaRegistrada();
    return impressao.visualiza && impressao.visualiza();
}

} // namespace cv::invoices
