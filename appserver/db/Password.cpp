/*
 * Turns a login and password into a self-describing PBKDF2-HMAC-SHA256 text and checks passwords
 * against it. Hashing and checking share one derivation, so changing how its input is built makes
 * existing hashes fail. Rounds and salt are read back from the stored text, so hashes made with
 * another round count still verify.
 */
#include "appserver/db/Password.h"

#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace cv::db {

namespace {
QByteArray derive(const QString &login, const QString &plain, const QByteArray &salt, int iterations)
{
    // The zero byte keeps the parts apart: without it, login AB with password C and login A with
    // password BC would both give ABC.
    const QByteArray secret = login.trimmed().toUpper().toUtf8() + '\0' + plain.toUtf8();
    QByteArray out(32, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), int(out.size()),
                          reinterpret_cast<unsigned char *>(out.data())) != 1)
        return {};
    return out;
}
} // namespace

int passwordIterations()
{
    bool ok = false;
    const int test = qEnvironmentVariableIntValue("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS", &ok);
    return ok && test > 0 ? test : 600000;
}

bool passwordNeedsRehash(const QString &stored)
{
    const QStringList parts = stored.trimmed().split(u'$');
    // A round count that does not parse reads as 0, so it also answers true.
    return parts.size() == 4 && parts[0] == QLatin1String("pbkdf2-sha256") && parts[1].toInt() < passwordIterations();
}

QString hashPassword(const QString &login, const QString &plainPassword, int iterations)
{
    if (iterations <= 0)
        iterations = passwordIterations();
    QByteArray salt(16, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
        return {};
    const QByteArray hash = derive(login, plainPassword, salt, iterations);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verifyPassword(const QString &stored, const QString &login, const QString &plainPassword)
{
    const QStringList parts = stored.trimmed().split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // The count comes from the stored text, so the upper bound limits how long one check can run.
    if (!ok || iterations < 1 || iterations > 10'000'000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.size() != 32)
        return false;
    const QByteArray got = derive(login, plainPassword, salt, iterations);
    // A failed derivation comes back empty and is refused by the size test; the compare's time
    // does not depend on where bytes differ.
    return got.size() == expected.size() && CRYPTO_memcmp(got.constData(), expected.constData(), size_t(got.size())) == 0;
}

} // namespace cv::db
