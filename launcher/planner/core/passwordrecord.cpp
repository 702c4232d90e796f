/*
 * Builds and checks the password records of the user file. crypto() loads the crypto library on
 * first use and resolves four functions. derive() runs PBKDF2 through those functions. make()
 * draws a fresh salt and formats the iterations, salt and key as lowercase hex. matches() parses a
 * record with shape() and compares a newly derived key with the stored key. A record must fit
 * shape() exactly, so isRecord and matches accept the same strings.
 */
#include "launcher/planner/core/passwordrecord.h"

#include "platform/core/apperror.h"
#include "platform/core/cp1252.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QRegularExpression>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>

namespace passwordrecord {
namespace {
// 16 salt bytes and 32 key bytes are exactly the 32 and 64 hex digits that shape() requires, so a
// record from make() always matches it.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// Only lowercase hex is accepted, which is how toHex writes it. Iterations run from 1 to 9999999
// with no leading zero.
const QRegularExpression &shape()
{
    // At most seven digits of iterations keeps a hand-edited record from hanging a login.
    static const QRegularExpression re(
        QStringLiteral("^\\$pbkdf2-sha256\\$([1-9][0-9]{0,6})\\$([0-9a-f]{32})\\$([0-9a-f]{64})$"));
    return re;
}

// The crypto library is loaded with the first password rather than at start-up, which
// most starts of the launcher never reach.
struct Crypto {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&RAND_bytes) randomBytes = nullptr;
    decltype(&CRYPTO_memcmp) equal = nullptr;
};

const Crypto &crypto()
{
    // The functions are resolved once per process. A library that fails to load or lacks a symbol
    // is not tried again, so every later call throws.
    static const Crypto loaded = [] {
        QLibrary library(QStringLiteral("crypto"), OPENSSL_VERSION_MAJOR);
        Crypto c;
        if (!library.load())
            return c;
        c.pbkdf2 = reinterpret_cast<decltype(c.pbkdf2)>(library.resolve("PKCS5_PBKDF2_HMAC"));
        c.sha256 = reinterpret_cast<decltype(c.sha256)>(library.resolve("EVP_sha256"));
        c.randomBytes = reinterpret_cast<decltype(c.randomBytes)>(library.resolve("RAND_bytes"));
        c.equal = reinterpret_cast<decltype(c.equal)>(library.resolve("CRYPTO_memcmp"));
        return c;
    }();
    if (!loaded.pbkdf2 || !loaded.sha256 || !loaded.randomBytes || !loaded.equal)
        throw AppError(QStringLiteral("The password could not be hashed"));
    return loaded;
}

QByteArray randomSalt()
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (crypto().randomBytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1)
        throw AppError(
            QCoreApplication::translate("AppError", "No random source for the password record"));
    return salt;
}
}  // namespace

QByteArray passwordBytes(const QString &password)
{
    QByteArray bytes;
    bytes.reserve(password.size());
    // One character without a Windows-1252 byte sends the whole password to UTF-8, not just that
    // character. The loop walks UTF-16 units.
    for (QChar ch : password) {
        const int b = cp1252::fromUnicode(ch.unicode());
        if (b < 0)
            return password.toUtf8();
        bytes += char(b);
    }
    return bytes;
}

QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    const Crypto &c = crypto();
    if (c.pbkdf2(password.constData(), int(password.size()),
                 reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                 iterations, c.sha256(), kKeyBytes, reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        throw AppError(QCoreApplication::translate("AppError", "The password could not be hashed"));
    return key;
}

QString make(const QString &password)
{
    const int iterations = iterationsSeam().get();
    const QByteArray salt = randomSalt();
    const QByteArray key = derive(passwordBytes(password), salt, iterations);
    return QStringLiteral("$pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(key.toHex()));
}

bool isRecord(const QString &value)
{
    return shape().match(value).hasMatch();
}

bool matches(const QString &record, const QString &password)
{
    const QRegularExpressionMatch m = shape().match(record);
    if (!m.hasMatch())
        return false;
    // The capture holds at most seven digits, so toInt cannot overflow. The hex captures decode to
    // exactly 16 and 32 bytes, so comparing kKeyBytes of expected stays within it.
    const int iterations = m.captured(1).toInt();
    const QByteArray salt = QByteArray::fromHex(m.captured(2).toLatin1());
    const QByteArray expected = QByteArray::fromHex(m.captured(3).toLatin1());
    const QByteArray key = derive(passwordBytes(password), salt, iterations);
    return crypto().equal(key.constData(), expected.constData(), kKeyBytes) == 0;
}

Seam<int> &iterationsSeam()
{
    static Seam<int> iterations(kIterations);
    return iterations;
}

}  // namespace passwordrecord
