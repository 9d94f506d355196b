#pragma once
// The server part of the quotations and the freight recalculation of bills of lading.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; class ProviderRegistry; }

namespace cv::freight::server {

inline constexpr auto ProviderCotacao = "DataSetProvider_Cotacao";

// The nested quotation packet: quotation rows from the client's text, with items, cubage
// measurements and history. New rows left without a key get the next number of the
// quotation counters.
void registraProviderDeCotacao(cv::db::ProviderRegistry &registry);

// Closes every open quotation that a bill of lading already took (the bill names it in
// FilialCotacao/ControleCotacao), with its items, and writes a history line for each.
// Returns how many quotations it closed.
int baixaCotacoes(cv::db::Connection &c, const QString &usuario, const QDateTime &agora);

// One bill's new percentage and total, as the recalculation screen sends them.
struct FreteRecalculado {
    QString controle;
    double percentual = 0;
    double total = 0;
};
// "Controle;Percentual;Total" one bill a line, amounts with a point; throws DbError("input")
// on a line it cannot read.
QList<FreteRecalculado> leFretesRecalculados(const QString &linhas);
// Writes every bill of `filial` in one go; a bill that is not there refuses the whole batch.
void gravaFretesRecalculados(cv::db::Connection &c, const QString &filial, const QList<FreteRecalculado> &fretes);

// Menu rows of the quotation screens, and on the demo company a client's quotation contact and
// the branch's sender account. Idempotent.
void semeiaCotacao(cv::db::Connection &c);

} // namespace cv::freight::server
