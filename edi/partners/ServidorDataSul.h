#pragma once
// The DataSul remittances on the EDI server: the batch's provider (its lines and correction rows,
// of which the clerk changes only the address columns until the batch is released), and the
// import, release, bill generation and deletion of a batch, each in the caller's transaction.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; struct ProviderDef; }

namespace cv::edi::server {

inline constexpr char ProviderEdiDataSul[] = "DataSetProvider_EdiDataSul";
inline constexpr char TelaDaRecepcaoDataSul[] = "Form_RecepcaoEdiKelbuto";

db::ProviderDef providerEdiDataSul();

// Stores a remittance as a batch: its row (the server's moment as key and day, `login`, both
// flags "NAO"), every line in its two halves and, under each "02" line, its correction row.
QString importaRemessaDataSul(db::Connection &c, const QString &nome, const QStringList &linhas, const QDateTime &agora,
                              const QString &login);

// The release's checks in line order; `filial` is the session's branch, whose company says
// whether a wrong CNPJ or CPF passes. Empty when the batch was released; otherwise the message,
// with the failing line's sequence in `sequencia` (empty when no line is to blame).
QString liberaLoteDataSul(db::Connection &c, const QString &chave, const QString &filial, QString &sequencia);

struct GeracaoDataSul {
    int conhecimentos = 0;   // bills made
    int acrescentadas = 0;   // invoices added to a bill of the same day and parties
};
// The recipients registered or their address brought up to date, the redispatch carriers found
// or registered, one bill per recipient and day through the one bill builder, and the batch
// marked generated last. Throws data::RemoteError with the reason; nothing stays written then.
GeracaoDataSul geraConhecimentosDataSul(db::Connection &c, const QString &chave, const QString &filial, const QString &login,
                                        const QDateTime &agora);

// Removes a batch with its lines and correction rows; refused once its bills were generated.
// False when no batch has that key.
bool excluiLoteDataSul(db::Connection &c, const QString &chave);

}  // namespace cv::edi::server
