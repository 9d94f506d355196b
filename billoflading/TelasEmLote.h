#pragma once
// Start-up: the screens of the bulk changes of bills and of the product and packaging registers
// in the screen registry.

namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

void registraTelasEmLote();

// A broker the session's module did not connect is connected with the session's login first
// (the financial server, from the operational module).
void conectaSeFechado(remote::ConnectionBroker *broker);

} // namespace cv::billoflading
