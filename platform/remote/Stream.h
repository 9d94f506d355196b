#pragma once
// How a transport and the server meet: the transport hands a connection's bytes to a stream
// handler and gives it a link to answer through. The TCP listener and the in-process
// transport both use this, so both run the same frames through the same dispatch.

#include <QByteArray>
#include <QString>
#include <memory>

namespace cv::remote {

class PeerLink {
public:
    virtual ~PeerLink() = default;
    virtual void write(const QByteArray &bytes) = 0;
    virtual void close() = 0;              // drops the connection after pending writes
    virtual bool peerGone() = 0;           // the client has hung up (checked before a commit)
    virtual QString describe() const = 0;  // for log lines: the peer's address
};

class StreamHandler {
public:
    virtual ~StreamHandler() = default;
    virtual void received(const QByteArray &bytes) = 0;
};

class StreamAcceptor {
public:
    virtual ~StreamAcceptor() = default;
    // The link outlives the handler: the transport destroys the handler first.
    virtual std::unique_ptr<StreamHandler> accept(PeerLink &link) = 0;
};

} // namespace cv::remote
