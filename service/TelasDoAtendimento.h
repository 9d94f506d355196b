#pragma once
// The customer-service screens in the screen registry, by their class names.

namespace cv::service {

void registraTelasDoAtendimento();

} // namespace cv::service
