#pragma once
// The operational server's part of the service-invoice printing screen: the number a waiting
// invoice gets, and its printed status once the job was handed over. Each call is one
// transaction; an invoice of another branch than the session's is, for that session, not there.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace cv::db { class Connection; }

namespace cv::invoices::server {

inline constexpr auto NfsAguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto NfsDocumentoImpresso = "DOCUMENTO IMPRESSO";

struct AutorDaNotaDeServico {
    QString filial;
    QDateTime agora;
};

// The refusal's text for a number the series already holds (or has passed).
QString mensagemNumeroExistente(const QString &numero);

// Numbers the invoice with `proposto` (normalised to eight digits) and stamps Emissao with the
// server's day. An invoice that already holds a number keeps it and gets it back, so a failed
// print is printed again under the same number. A number already stored in the series of the
// invoice's FilialOrigem, or behind the series' counter, is refused with RemoteError("refused",
// mensagemNumeroExistente). The status is not touched.
QString numeraNotaFiscalServico(db::Connection &c, const AutorDaNotaDeServico &autor, const QString &filialLancamento,
                                const QString &controle, const QString &proposto);

// After the print job was handed over: "DOCUMENTO IMPRESSO". Refused for an invoice without number.
void marcaNotaServicoImpressa(db::Connection &c, const AutorDaNotaDeServico &autor, const QString &filialLancamento,
                              const QString &controle);

// What ConsultaNotaServicoImpressao prepares for a session of `filial` from its texts: "NOTA"
// FilialLancamento, Controle (the invoice to print; another branch's is not there); "NAOIMPRESSAS"
// Serie (the branch's invoices waiting for print); "REIMPRESSAO" Serie, NotaInicial, NotaFinal
// (the branch's printed ones in the range). Throws RemoteError("check") for another kind.
struct SelecaoDaImpressao {
    QString sql;
    QList<std::pair<QString, QVariant>> params;
};
SelecaoDaImpressao selecaoDaImpressao(const QStringList &argumentos, const QString &filial);

// The screen's menu row on the demo database. Idempotent.
void semeiaNfsImprime(db::Connection &c);

} // namespace cv::invoices::server
