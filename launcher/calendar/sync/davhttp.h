#pragma once
// One CalDAV conversation: requests sent one after the other on the calling thread's
// own event loop (the synchroniser runs on a thread of its own), each with a time limit
// and a limit on what the server may send back. TLS certificates are checked by Qt's
// defaults; the password only ever goes into the Authorization header.
#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QUrl>
#include <atomic>

struct DavResponse {
    int status = 0;  // HTTP status; 0 when no answer came
    QByteArray body;
    QByteArray etag;
    QString problem;  // why there is no usable answer: network error, time-out, size
    bool ok() const { return problem.isEmpty() && status >= 200 && status < 300; }
};

class DavHttp {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    static constexpr qint64 kMaxBody = 16 * 1024 * 1024;

    DavHttp(const QString &account, const QString &password, int timeoutMs = 30000,
            qint64 maxBody = kMaxBody);
    DavResponse send(const QByteArray &verb, const QUrl &url, const Headers &headers = {},
                     const QByteArray &body = {});
    int requestsSent() const { return sent_; }

private:
    QNetworkAccessManager nam_;
    QByteArray authorization_;
    int timeoutMs_;
    qint64 maxBody_;
    std::atomic<int> sent_ = 0;
};
