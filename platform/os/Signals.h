#pragma once
// Ends the Qt event loop cleanly on SIGTERM/SIGINT (console close on Windows).
namespace cv::os {
void quitOnTerminationSignals();
}
