#pragma once
#include <QtGlobal>

namespace cv::remote {
// True when the peer of a connected TCP socket has hung up, without reading its data.
// For a server busy in a call that wants to know whether anyone still waits for the answer.
bool peerHasHungUp(qintptr socketDescriptor);
}
