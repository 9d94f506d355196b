#pragma once
// What a client dataset needs of the remote end. platform/remote implements it over the wire
// (a connection broker of dmConexao); tests may implement it in memory.

#include "platform/data/DataPacket.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace cv::data {

// A named parameter (":P0", ":Filial"). A null QVariant with a type travels as a typed null.
struct Param {
    QString name;
    QVariant value;
    FieldType type = FieldType::String;
};
using Params = QList<Param>;

// The value of `name` among `params` (a row's columns, as the table rules receive them), matched
// without regard to case; null when absent. `setParamValue` replaces it, or appends it.
inline QVariant paramValue(const Params &params, QLatin1StringView name)
{
    for (const Param &p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}
inline void setParamValue(Params &params, QLatin1StringView name, const QVariant &value)
{
    for (Param &p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            p.value = value;
            return;
        }
    params.append(Param{QString(name), value});
}

QCborValue toCbor(const Params &params);
Params paramsFromCbor(const QCborValue &c);

// An error raised by the server or the wire; `code` is stable ("sql", "denied", "not-found",
// "conflict", "disconnected", "protocol", ...), `message` is what the user is shown.
class RemoteError : public std::runtime_error {
public:
    RemoteError(QString code, QString message)
        : std::runtime_error(message.toStdString()), m_code(std::move(code)), m_message(std::move(message)) {}
    const QString &code() const { return m_code; }
    const QString &message() const { return m_message; }
private:
    QString m_code;
    QString m_message;
};

struct OpenRequest {
    QString provider;        // "DataSetProvider_Geral" or a named provider of the identity
    QString commandText;     // the client's SQL; empty for named providers whose query the server set
    Params params;
    int packetRecords = -1;  // -1: every row; N: the first N, the rest through fetchMore
};

struct PackedRows;

struct OpenResult {
    DataPacket packet;
    bool more = false;       // rows remain on the server for fetchMore
    qint64 cursor = 0;       // the server's handle for fetchMore
    // From openPacked/fetchMorePacked: the rows left in their packet (packet.rows empty, its
    // fields set), where the connection could.
    std::shared_ptr<PackedRows> packed;
};

class ProviderConnection {
public:
    virtual ~ProviderConnection() = default;
    // Each may throw RemoteError.
    virtual OpenResult open(const OpenRequest &request) = 0;
    virtual OpenResult fetchMore(const QString &provider, qint64 cursor, int packetRecords) = 0;
    // The same for a caller that takes packed rows (a client dataset); a connection that has
    // none gives the rows as values.
    virtual OpenResult openPacked(const OpenRequest &request) { return open(request); }
    virtual OpenResult fetchMorePacked(const QString &provider, qint64 cursor, int packetRecords)
    {
        return fetchMore(provider, cursor, packetRecords);
    }
    // Applies a delta in one transaction. maxErrors: -1 applies what it can and reports every
    // refused row; 0 rolls back on the first refusal; N rolls back once more than N are refused.
    virtual ApplyResult applyUpdates(const QString &provider, const Delta &delta, int maxErrors) = 0;
};

} // namespace cv::data
