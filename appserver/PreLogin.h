#pragma once
// What a session may read before it has authenticated: the fixed reads of the login dialogs
// and the launcher's start (branch and login lists, version rows). The methods callable before
// the login say so in their registration (MethodRight::beforeLogin).

#include <QString>

namespace cv::appserver::prelogin {

// Only the generic provider, and only these exact texts (blanks and letter case aside);
// their values travel as parameters, so the text alone decides what runs.
bool allowsQuery(const QString &provider, const QString &sql);

} // namespace cv::appserver::prelogin
