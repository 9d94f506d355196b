#pragma once
// "Imp. Minuta" of the invoice entry: a confirmed bill of series "MINUTA" waiting for print gets
// its printed number from the server (AtualizaNumeroDeCnh, which keeps the number of a minuta
// numbered before), then its print data is loaded and the minuta report previews it.

#include <QString>
#include <functional>

namespace cv::remote { class ConnectionBroker; }

namespace cv::invoices {

struct MinutaDaEntrada {
    bool alteracoesPendentes = false;   // "Confirmar F6" enabled
    QString serie, situacao, filialLancamento, controle;
};

// The preview of the loaded minuta; tests put a stand-in here. By default the minuta report in
// mode "Visualizar"; false when it failed (the report has said why).
using VisualizaMinuta = std::function<bool()>;

// The bill-of-lading printouts' part of the print, which they fill in wherever they are linked
// (their print-data holder): loading one bill's print data (false when it is not found) and the
// minuta report's preview. The entry lies below the printouts and does not include them. Held
// here, in the header, so the printouts fill it without linking the entry's screens.
struct ImpressaoDaMinuta {
    std::function<bool(const QString &filialLancamento, const QString &controle)> carrega;
    VisualizaMinuta visualiza;
};
inline ImpressaoDaMinuta &impressaoDaMinutaRegistrada()
{
    static ImpressaoDaMinuta registrada;
    return registrada;
}
// Replaces the routines and answers the ones replaced.
inline ImpressaoDaMinuta RegistraImpressaoDaMinuta(ImpressaoDaMinuta rotinas)
{
    ImpressaoDaMinuta antes = std::move(impressaoDaMinutaRegistrada());
    impressaoDaMinutaRegistrada() = std::move(rotinas);
    return antes;
}

// Messages shown as the screen shows them; `mostraDados` brings the data page up. True when the
// minuta was previewed.
bool ImprimeMinutaDaEntrada(remote::ConnectionBroker &operacional, const MinutaDaEntrada &m, const std::function<void()> &mostraDados,
                            const VisualizaMinuta &visualiza = {});

} // namespace cv::invoices
