#pragma once
// The reader the program calculates with when none was installed: the generic provider of
// the operational server, whose socket is connected (with Conectar) on first use.

namespace cv::freight {

class LeitorDeTabelaDeFrete;

// Throws cv::data::RemoteError when the operational server cannot be reached.
LeitorDeTabelaDeFrete &leitorOperacional();

} // namespace cv::freight
