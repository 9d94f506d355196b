#pragma once
// The libcurl plumbing every client of this folder shares.
#include <QString>

#include <curl/curl.h>

#include <memory>

namespace cv::net::detail {

// curl_global_init once per process; false when it failed.
bool curlReady();

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
CurlHandle newCurl();

// The error buffer's text, or curl's generic text for the code when the buffer is empty.
QString curlErrorText(CURLcode code, const char *errorBuffer);

}  // namespace cv::net::detail
