/*
 * Sends one WebDAV request with Basic authorization and waits for it in a local event loop,
 * returning status, ETag and a body capped in size, with a problem text only for failures below
 * the HTTP level.
 */
#include "launcher/calendar/sync/davhttp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>

DavHttp::DavHttp(const QString &account, const QString &password, int timeoutMs, qint64 maxBody)
    : authorization_("Basic " + (account + QLatin1Char(':') + password).toUtf8().toBase64()),
      timeoutMs_(timeoutMs),
      maxBody_(maxBody)
{
}

DavResponse DavHttp::send(const QByteArray &verb, const QUrl &url, const Headers &headers,
                          const QByteArray &body)
{
    ++sent_;
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", authorization_);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = nam_.sendCustomRequest(request, verb, body);
    DavResponse r;
    bool tooLarge = false;
    QEventLoop loop;
    // Once the body passes maxBody_, the reply is aborted and later reads are ignored; the abort
    // also finishes the reply, which quits the loop.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (tooLarge)
            return;
        r.body += reply->readAll();
        if (r.body.size() > maxBody_) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished has emitted finished, and the loop would then never quit.
    if (!reply->isFinished())
        loop.exec();
    if (!tooLarge && reply->isOpen())
        r.body += reply->readAll();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.etag = reply->rawHeader("ETag");
    // Checked first because the abort also sets a cancelled error; a cap of 10 MiB is reported as
    // 10 MB.
    if (tooLarge) {
        r.problem = QCoreApplication::translate("DavHttp", "The server sent more than %1 MB")
                        .arg(maxBody_ / (1024 * 1024));
        r.body.clear();
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        r.problem = QCoreApplication::translate("DavHttp", "The server did not answer in time");
    } else if (reply->error() != QNetworkReply::NoError && (r.status == 0 || r.status < 300)) {
        r.problem = reply->errorString();  // no answer, or one broken off
    }
    reply->deleteLater();
    return r;
}
