#pragma once
// User passwords stored as salted slow hashes: "pbkdf2-sha256$<iterations>$<salt b64>$<hash b64>".
// The login takes part (upper-cased, trimmed) so one hash cannot be moved to another user.

#include <QString>

namespace cv::db {

QString hashPassword(const QString &login, const QString &plainPassword, int iterations = 120000);
// False for a wrong password, another login, or a stored text that is not one of our hashes.
bool verifyPassword(const QString &stored, const QString &login, const QString &plainPassword);

} // namespace cv::db
