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

// Messages shown as the screen shows them; `mostraDados` brings the data page up. True when the
// minuta was previewed.
bool ImprimeMinutaDaEntrada(remote::ConnectionBroker &operacional, const MinutaDaEntrada &m, const std::function<void()> &mostraDados,
                            const VisualizaMinuta &visualiza = {});

} // namespace cv::invoices
