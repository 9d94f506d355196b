#pragma once
// What a session may do before it has authenticated: the session set-up, the credential
// check, the server clock, and the fixed reads of the login dialogs and the launcher's start
// (branch and login lists, version rows). Everything else waits for the login.

#include <QString>

namespace cv::appserver::prelogin {

bool allowsMethod(const QString &method);
// Only the generic provider, and only these exact texts (blanks and letter case aside);
// their values travel as parameters, so the text alone decides what runs.
bool allowsQuery(const QString &provider, const QString &sql);

} // namespace cv::appserver::prelogin
