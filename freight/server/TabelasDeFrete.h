#pragma once
// The freight-table work the application server does in one transaction: copying a table's
// routes into another table's empty validity, readjusting a table's brackets by percentages,
// and the sender e-mail account of a kind of document.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>

namespace cv::db { class Connection; struct ProviderDef; }

namespace cv::freight::server {

// Copies routes, brackets, discount rows and route relationships of the source table's
// current validity (the latest that starts on or before `hoje`, else its first) into
// validity `vigencia` of table `destino`. False when the source has no table or no validity.
// Throws cv::data::RemoteError when the destination validity is missing or already has
// routes, or when source and destination are the same table.
bool DuplicaTabela(cv::db::Connection &c, const QString &origem, const QString &destino, const QString &vigencia,
                   const QDate &hoje);

// The bracket columns a readjustment raises, in the order of the remote method's arguments.
inline constexpr std::array<const char *, 19> ColunasDeReajuste = {
    "Valor", "ValorMinimo", "ValorExcedente", "FreteValorAte", "FreteValorAcima", "ValorDaNota", "FreteValorMinimo",
    "Despacho", "PedagioAte", "PedagioAcima", "Gris", "GrisMinimo", "Cat", "Seguro", "Outros", "ValorPorNotaFiscal",
    "TaxaDeColeta", "TaxaDeEntrega", "ValorMinimoDoFrete"};

struct Reajuste {
    QString tabela;
    QString usuario;
    std::array<double, 19> percentuais{};   // by ColunasDeReajuste; 0 leaves the column alone
};

// Raises every bracket of every validity of the table: new = old * (1 + % / 100), prices per
// unit ("Valor") kept to 6 decimals, percentage columns to 4, amounts to cents, each half to
// even. Logs the percentages in TabelaDeFreteReajuste at `quando`. Returns the brackets
// changed; throws cv::data::RemoteError when the table does not exist.
int ReajustaTabela(cv::db::Connection &c, const Reajuste &r, const QDateTime &quando);

// DataSetProvider_FreteRed: transfer-price rows with their bands and client and region variants.
cv::db::ProviderDef ProviderFreteRed();

// Decimal places a readjusted column keeps.
int casasDoReajuste(const QString &coluna);

} // namespace cv::freight::server
