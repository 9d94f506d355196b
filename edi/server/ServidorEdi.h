#pragma once
// The received EDI files on the EDI server: the import of a shipper's file (its row, its lines
// and its record tables in one transaction), the provider of a file's tree with the deletion of
// a whole file, and the EDI client register's provider on the operational server.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace cv::db { class Connection; }

namespace cv::edi::server {

inline constexpr char ProviderEdi[] = "DataSetProvider_Edi";
inline constexpr char ProviderOcorrenciaCliente[] = "DataSetProvider_OcorrenciaCliente";

// The most lines and characters a line that the import accepts: a file past them is refused
// before the transaction opens.
inline constexpr int kMaximoDeLinhas = 200000;
inline constexpr int kMaximoPorLinha = 1000;

// A received file's lines as the import methods take them: one text, each line ended by a line
// feed; and their cap, checked before the call's transaction opens (refuses an empty file, too
// many lines or too long a line).
QStringList linhasDoArgumento(const QVariant &v);
void limitaLinhas(const QStringList &linhas);

// The key of a file imported at `agora`: "dd/mm/yyyy hh:mm:ss", or the next second no file of
// `tabela` holds yet (two imports in one second would otherwise share a key).
QString chaveLivre(db::Connection &c, const QString &tabela, QDateTime agora);

struct ArquivoImportado {
    QString chave, tipo;
    QStringList observacoes;
};

// Stores a received file in the caller's transaction: its row (dated `agora`'s day, by `login`),
// its lines and every record row. `depoisDasLinhas` runs between the lines and the records.
ArquivoImportado importaArquivoEdi(db::Connection &c, const QString &nome, const QStringList &linhas, const QDateTime &agora,
                                   const QString &login, const std::function<void()> &depoisDasLinhas = {});

// Removes a file with its whole tree (lines and record rows), in the caller's transaction; false
// when no file has that key.
bool excluiArquivoEdi(db::Connection &c, const QString &chave);

// Stores a DHL pre-invoice in the caller's transaction, read whole first: a date or amount that
// does not convert refuses the file (data::RemoteError naming the line, the positions and the
// text found) before anything is written. Each row's own sequence is the next under its parent.
// Returns the file's key.
QString importaPreFaturaDhl(db::Connection &c, const QStringList &linhas, const QDateTime &agora);

// The values of an installation rule of CnpjDaRegra (RegrasDaInstalacao.h), in their order.
QStringList cnpjsDaRegra(db::Connection &c, const QString &regra);

// A counter of the EDI client register that is not all digits (empty counts as 0), or empty.
QString contadorInvalido(const QString &valor);

}  // namespace cv::edi::server
