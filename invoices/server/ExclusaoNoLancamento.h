#pragma once
// What the invoice entry deletes on the server: a whole bill (through the one bill deletion of
// billoflading/server), a grouping bill with the links that point at it, and one invoice row
// with the bill's totals following it. Each runs inside the caller's transaction and refuses
// with data::RemoteError before it changes anything.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::invoices::server {

inline constexpr auto MetodoExcluiConhecimentoDoLancamento = "ExcluiConhecimentoDoLancamento";
inline constexpr auto MetodoDeletarAgrupamento = "DeletarAgrupamento";
inline constexpr auto MetodoExcluiNotaDoConhecimento = "ExcluiNotaDoConhecimento";

// Who deletes, as the server knows him.
struct AutorDaExclusao {
    QString login;
    QDateTime agora;   // the server's clock
};

// One invoice row of a bill, by the row's whole key.
struct NotaDoConhecimento {
    QString filialLancamento, controle, cnpj, notaFiscal, serieDaNota, servico;
};

// The bill and every row that hangs on it. Refused ("refused") while the stored bill is under
// the CT-e lock, cancelled, printed or grouped; ("not-found") when it does not exist.
void excluiConhecimentoDoLancamento(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                    const AutorDaExclusao &autor);

// As excluiConhecimentoDoLancamento, and the grouping links on either side of the bill go too.
void deletarAgrupamento(db::Connection &c, const QString &filialLancamento, const QString &controle, const AutorDaExclusao &autor);

// Deletes the invoice row and writes the bill's ValorDaNota, Volumes and Peso from the rows that
// remain (0 when none does). Refused under the CT-e lock and for a row or bill that is not there.
void excluiNotaDoConhecimento(db::Connection &c, const NotaDoConhecimento &nota);

} // namespace cv::invoices::server
