/*
 * Checks that certificates open from PKCS#12 files, from a store folder by subject and by kind,
 * and that failures raise CertificateError. Paths, subjects and the password come from the shared
 * test PKI, so the tests compare what a certificate reports with what the PKI says it issued. Two
 * tests also guard the password, which must appear neither in an error message nor in a file of
 * the PKI folder.
 */
#include "platform/xml/Certificate.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::xml;

namespace {

// The third file comes from another authority and the second has expired, yet both must open:
// opening depends on the file and its password, while issuer and dates are left for the caller to
// judge.
TEST(CertificateTest, OpensThePkcs12FilesOfTheTestAuthority)
{
    const auto &pki = cv::test::testPki();
    struct Case { QString file; QString subject; bool expired; QString issuerPart; };
    const Case cases[] = {
        {pki.validP12, pki.validSubject, false, QStringLiteral("AC TESTE CARROVELOX")},
        {pki.expiredP12, pki.expiredSubject, true, QStringLiteral("AC TESTE CARROVELOX")},
        {pki.otherCaP12, pki.otherSubject, false, QStringLiteral("AC DESCONHECIDA")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Certificate cert = Certificate::openPkcs12(c.file, pki.password);
        EXPECT_EQ(cert.subject(), c.subject);
        // The subject has the form name:number, and the part after the colon is expected back:
        // "A:123" gives "123".
        EXPECT_EQ(cert.cnpj(), c.subject.section(QLatin1Char(':'), 1));
        EXPECT_EQ(cert.isExpired(), c.expired);
        EXPECT_TRUE(cert.hasPrivateKey());
        EXPECT_TRUE(cert.issuerDn().contains(c.issuerPart));
        EXPECT_LT(cert.notBefore(), cert.notAfter());
    }
    EXPECT_EQ(Certificate::openPkcs12(pki.validP12, pki.password).cnpj(), pki.validCnpj);
}

TEST(CertificateTest, ExpiredCertificateReportsItsDate)
{
    const auto &pki = cv::test::testPki();
    const Certificate cert = Certificate::openPkcs12(pki.expiredP12, pki.password);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Made to expire a year ago.
    EXPECT_LT(cert.notAfter(), now.addDays(-360));
    // Together with the line above this leaves a window of 360 to 370 days around the year, so the
    // test does not hang on the exact day the file was made.
    EXPECT_GT(cert.notAfter(), now.addDays(-370));
    EXPECT_TRUE(cert.isExpired());
    // Expiry is judged at the moment passed in: a day before its end, the same certificate still
    // counts as valid.
    EXPECT_FALSE(cert.isExpired(cert.notAfter().addDays(-1)));
}

TEST(CertificateTest, WrongPasswordAndMissingFileAreClearErrors)
{
    const auto &pki = cv::test::testPki();
    try {
        Certificate::openPkcs12(pki.validP12, pki.password + QLatin1Char('x'));
        FAIL() << "opened with a wrong password";
    } catch (const CertificateError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("wrong password")));
        // The message may end up in a log or on a screen, so it must not repeat the password.
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(pki.password));
    }
    EXPECT_THROW(Certificate::openPkcs12(QStringLiteral("/nonexistent.pfx"), pki.password), CertificateError);
    EXPECT_THROW(Certificate::openPkcs12(pki.caPem, pki.password), CertificateError);   // not PKCS#12
}

TEST(CertificateTest, StoreListsSubjectsAndOpensBySubject)
{
    const auto &pki = cv::test::testPki();
    QTemporaryDir store;
    // The files are copied under their own names into one empty folder; QFile::copy does not
    // overwrite, so equal names would stop the test here.
    for (const QString &f : {pki.validP12, pki.expiredP12, pki.otherCaP12})
        ASSERT_TRUE(QFile::copy(f, store.filePath(QFileInfo(f).fileName())));
    const CertificateStore s(store.path());
    QStringList subjects;
    for (const auto &e : s.list(pki.password))
        subjects << e.subject;
    // Both lists are sorted because the order in which the store lists its files is not part of
    // what is tested.
    subjects.sort();
    QStringList expected{pki.validSubject, pki.expiredSubject, pki.otherSubject};
    expected.sort();
    EXPECT_EQ(subjects, expected);
    EXPECT_EQ(s.open(pki.otherSubject, pki.password).subject(), pki.otherSubject);
    EXPECT_THROW(s.open(QStringLiteral("NINGUEM:00000000000000"), pki.password), CertificateError);

    // A wrong password lists every file with its reason instead of a subject.
    for (const auto &e : s.list(QStringLiteral("errada"))) {
        EXPECT_TRUE(e.subject.isEmpty());
        EXPECT_FALSE(e.error.isEmpty());
    }
}

TEST(CertificateTest, KindsOfTheFiscalComponents)
{
    const auto &pki = cv::test::testPki();
    const QString storeFolder = QFileInfo(pki.validP12).absolutePath();
    EXPECT_EQ(openCertificate(CertificateKind::File, pki.validP12, pki.password, {}).subject(), pki.validSubject);
    // These kinds find the certificate by subject in the store folder, unlike File above, which
    // takes a path and gets an empty folder.
    for (CertificateKind k : {CertificateKind::Memory, CertificateKind::LocalMachine, CertificateKind::ActiveDirectory})
        EXPECT_EQ(openCertificate(k, pki.expiredSubject, pki.password, storeFolder).subject(), pki.expiredSubject);
    try {
        openCertificate(CertificateKind::SmartCard, pki.validSubject, pki.password, storeFolder);
        FAIL() << "a smart card answered";
    } catch (const CertificateError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("not available on this system")));
    }
}

// The PKI folder holds every file the certificates wrote; the password is in none of them.
TEST(CertificateTest, PasswordIsWrittenNowhere)
{
    const auto &pki = cv::test::testPki();
    // Opened before the scan, so that anything opening might write to the folder is there to be
    // found.
    Certificate::openPkcs12(pki.validP12, pki.password);
    const QByteArray needle = pki.password.toUtf8();
    for (const QFileInfo &f : QDir(pki.folder).entryInfoList(QDir::Files)) {
        QFile file(f.absoluteFilePath());
        // A file that cannot be read fails the test, since skipping it would leave its content
        // unchecked.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(needle)) << f.fileName().toStdString();
    }
}

}  // namespace
