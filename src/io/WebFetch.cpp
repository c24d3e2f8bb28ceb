/*
 * Fetches one URL and blocks until the reply is complete. get builds the request, runs a local
 * event loop until the reply finishes, then turns the reply's state into a FetchResult. The
 * network manager is made at the first get and reused by later ones. The checks after the wait run
 * in a fixed order: a reply aborted for its size is reported as too large before its cancelled
 * state could be read as a time-out.
 */
#include "WebFetch.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <memory>

using namespace Qt::StringLiterals;

WebFetch::WebFetch(std::chrono::milliseconds timeout, qint64 sizeLimit)
    : timeout_(timeout)
    , sizeLimit_(sizeLimit)
{
}

FetchResult WebFetch::get(const QUrl& url)
{
    const QString address = url.toDisplayString();
    const auto failed = [&](Failure::Number number, const QString& description) {
        return FetchResult{{}, Failure{number, description}};
    };

    QNetworkRequest request(url);
    // The transfer time-out aborts a reply that receives nothing for that long; the abort shows as
    // OperationCanceledError, which the check at the end reads as a time-out.
    request.setTransferTimeout(int(timeout_.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // The files are small texts. Asked for as they are, they are never cut short: Qt 6.4
    // can return a brotli-compressed body incomplete and without an error.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    const std::unique_ptr<QNetworkReply> reply(manager_->get(request));

    // Qt follows a redirect only to http or https; let it, https to http included. A
    // redirect anywhere else ends the reply with its 3xx status.
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(),
                     &QNetworkReply::redirectAllowed);
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&](qint64 received, qint64 total) {
                         // Either the bytes received so far or the total the server announces may
                         // exceed the limit; tooLarge keeps later progress signals from aborting
                         // again.
                         if (!tooLarge && (received > sizeLimit_ || total > sizeLimit_)) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });

    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that finished before the connection was made would never send finished to the loop,
    // so the wait is skipped.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (tooLarge)
        return failed(Failure::FetchTooLarge,
                      u"%1 sent more than %2 bytes."_s.arg(address).arg(sizeLimit_));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return failed(Failure::FetchHttpError,
                      u"%1 answered with HTTP status %2."_s.arg(
                          address, (QString::number(status) + u' ' + reason).trimmed()));
    }
    // A 3xx that ended in an error is a redirect Qt would not follow; Location is resolved against
    // the reply's URL so that a relative target is shown whole.
    if (status >= 300 && status < 400 && reply->error() != QNetworkReply::NoError) {
        const QUrl target = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        return failed(Failure::FetchRedirectRefused,
                      u"%1 redirected to %2, which is not a web address."_s.arg(
                          address, target.toDisplayString()));
    }
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        return failed(
            Failure::FetchTimedOut,
            u"%1 did not answer within %2 seconds."_s.arg(address).arg(timeout_.count() / 1000.0));
    }
    if (reply->error() != QNetworkReply::NoError)
        return failed(Failure::FetchFailed,
                      u"Could not fetch %1: %2"_s.arg(address, reply->errorString()));
    return {reply->readAll(), std::nullopt};
}
