/*
 * Peeks at one byte of a socket, without blocking or consuming it, and reads the result as hung up
 * or still there.
 */
#include "platform/remote/PeerProbe.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <cerrno>
#include <sys/socket.h>
#endif

namespace cv::remote {

bool peerHasHungUp(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return true;
    char c;
#ifdef Q_OS_WIN
    u_long nonBlocking = 1;
    ioctlsocket(SOCKET(socketDescriptor), FIONBIO, &nonBlocking);   // Qt keeps it non-blocking anyway
    const int n = recv(SOCKET(socketDescriptor), &c, 1, MSG_PEEK);
    if (n == 0)
        return true;
    return n < 0 && WSAGetLastError() != WSAEWOULDBLOCK;
#else
    const auto n = ::recv(int(socketDescriptor), &c, 1, MSG_PEEK | MSG_DONTWAIT);
    // Zero means the peer ended its side and no unread bytes remain; waiting data gives 1.
    if (n == 0)
        return true;
    // No data yet, or an interrupted call, does not count as a hang-up; other errors do.
    return n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
#endif
}

} // namespace cv::remote
