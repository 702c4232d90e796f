#pragma once
// Password hash records of the user file:
//   $pbkdf2-sha256$<iterations>$<salt, 32 hex digits>$<key, 64 hex digits>
// PBKDF2 with HMAC-SHA-256 over the password's bytes. A value of any other shape is an
// older clear-text password.
#include "platform/core/seam.h"

#include <QByteArray>
#include <QString>

namespace passwordrecord {
inline constexpr int kIterations = 600000;  // the current recommendation for this hash

// A new record with 16 random bytes of salt. Never logged.
QString make(const QString &password);
bool isRecord(const QString &value);
// Whether the password gives the record's key (compared in constant time).
bool matches(const QString &record, const QString &password);

// The bytes a password is hashed from: Windows-1252 where every character has a byte,
// else UTF-8 (no two passwords may share a key by losing characters).
QByteArray passwordBytes(const QString &password);
// One PBKDF2-HMAC-SHA-256 derivation of 32 bytes.
QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations);

// The iteration count of new records: kIterations unless a test overrides it for speed.
Seam<int> &iterationsSeam();
}  // namespace passwordrecord
