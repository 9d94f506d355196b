#pragma once
// Every built screen and print holder of the main program in the screen registry: the main
// program and the tests that walk its menu register the same list.

namespace cv::apps {

void registraTelasDoMenu();

} // namespace cv::apps
