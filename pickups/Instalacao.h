#pragma once
// Installation-specific behaviour of the pickup screens and printouts: each rule compares the
// installation's name with a customer firm's, on its own and tested on its own. The record
// itself has none; the screens and layouts that have one add it here.

namespace cv::pickups::instalacao {
} // namespace cv::pickups::instalacao
