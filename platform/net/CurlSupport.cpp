/*
 * Starts libcurl, makes handles that clean themselves up, and turns a failed transfer into
 * readable text.
 */
#include "platform/net/CurlSupport.h"

namespace cv::net::detail {

bool curlReady()
{
    // A static local is initialised once, even with several threads calling; a failure is
    // remembered and not retried.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

CurlHandle newCurl()
{
    return CurlHandle(curl_easy_init(), &curl_easy_cleanup);
}

QString curlErrorText(CURLcode code, const char *errorBuffer)
{
    QString text = QString::fromUtf8(errorBuffer).trimmed();
    if (text.isEmpty())
        text = QString::fromUtf8(curl_easy_strerror(code));
    return text;
}

}  // namespace cv::net::detail
