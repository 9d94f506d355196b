#pragma once
// User passwords stored as salted slow hashes: "pbkdf2-sha256$<iterations>$<salt b64>$<hash b64>".
// The login takes part (upper-cased, trimmed) so one hash cannot be moved to another user.

#include <QString>

namespace cv::db {

// Rounds of a new hash: 600,000. The test suites lower it through CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS
// (set by the test main only; a server that sees it says so in its log).
int passwordIterations();
// `iterations` 0: passwordIterations().
QString hashPassword(const QString &login, const QString &plainPassword, int iterations = 0);
// False for a wrong password, another login, or a stored text that is not one of our hashes.
bool verifyPassword(const QString &stored, const QString &login, const QString &plainPassword);
// True for a stored hash made with fewer rounds than a new one gets: the login that just
// proved the password stores it again.
bool passwordNeedsRehash(const QString &stored);

} // namespace cv::db
