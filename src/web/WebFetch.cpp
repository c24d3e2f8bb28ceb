#include "WebFetch.h"

#include "BuildConfig.h"

#include "text/ShownText.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <zlib.h>

namespace {

// The texts this file shows, for translation.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(WebFetch)
};

// How many fetches wait, one inside another's wait at most, and what is to run once none
// does. Only the windows' thread fetches.
int fetchesWaiting = 0;
QList<std::function<void()>> afterFetches;

// While a fetch waits, keys and clicks are dropped rather than kept for later: what the user
// did while the program could not answer must not be replayed once it can. A window's close
// is kept and carried out when the fetch is over.
class InputHold : public QObject {
public:
    InputHold()
    {
        ++fetchesWaiting;
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

    ~InputHold() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(this);
        for (const QPointer<QObject>& window : closed_) {
            if (window)
                QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
        }
        // Once the handler that fetched has gone on: it may fetch again, and then they wait
        // for that fetch too.
        if (--fetchesWaiting == 0) {
            for (std::function<void()>& then : std::exchange(afterFetches, {})) {
                QTimer::singleShot(0, QCoreApplication::instance(),
                                   [then = std::move(then)] { whenNoFetchWaits(then); });
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            // Whoever asked, the window is not closed under the handler that waits: refused
            // now, closed once the fetch is over.
            if (!watched->isWidgetType())
                return false;
            if (!closed_.contains(watched))
                closed_.append(watched);
            event->ignore();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

private:
    QList<QPointer<QObject>> closed_;
};

// An address as a report shows it: spaces written as %20, so that what a server puts in an
// address never reads as the program's own words, cut to `length` and made visible.
QString shownAddress(const QUrl& url, qsizetype length)
{
    return quoted(url.toString(QUrl::RemovePassword | QUrl::EncodeSpaces), length);
}

// The body as it arrives, decoded from gzip or deflate when the server coded it, and
// counted as it grows: neither the coded nor the decoded body may pass the limit.
class Body {
public:
    enum class Coding { Identity, Gzip, Deflate };
    enum class State { Fine, TooLarge, Corrupt };

    Body(Coding coding, qint64 limit)
        : coding_(coding)
        , limit_(limit)
    {
    }

    ~Body()
    {
        if (started_)
            inflateEnd(&stream_);
    }

    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    // Adds bytes as received; false once the body cannot be taken.
    bool add(const QByteArray& raw)
    {
        received_ += raw.size();
        // Coded data may be slightly longer than the text it holds, never twice as long.
        if (received_ > 2 * limit_)
            return fail(State::TooLarge);
        if (coding_ == Coding::Identity) {
            text_ += raw;
            return text_.size() <= limit_ || fail(State::TooLarge);
        }
        return inflate(raw);
    }

    // False when a coded body ended before its end.
    bool finish() { return coding_ == Coding::Identity || ended_ || fail(State::Corrupt); }

    State state() const { return state_; }
    const QByteArray& text() const { return text_; }

private:
    bool fail(State state)
    {
        state_ = state;
        return false;
    }

    bool start(const QByteArray& first)
    {
        // "deflate" is meant to be zlib-wrapped, yet some servers send it bare.
        const bool zlibHeader = first.size() >= 2 && (uchar(first[0]) & 0x0F) == 8 &&
                                ((uchar(first[0]) << 8) | uchar(first[1])) % 31 == 0;
        const int windowBits = coding_ == Coding::Gzip ? 15 + 16 : zlibHeader ? 15 : -15;
        started_ = inflateInit2(&stream_, windowBits) == Z_OK;
        return started_ || fail(State::Corrupt);
    }

    bool inflate(const QByteArray& arrived)
    {
        QByteArray raw = arrived;
        if (!started_) {
            // The first two bytes tell zlib from bare deflate; they may come one at a time.
            raw = first_ + arrived;
            if (raw.size() < 2) {
                first_ = raw;
                return true;
            }
            if (!start(raw))
                return false;
        }
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
        stream_.avail_in = uInt(raw.size());
        while (stream_.avail_in > 0) {
            if (ended_) {
                // Another gzip member follows; anything else after the end is not a body.
                if (coding_ != Coding::Gzip || inflateReset(&stream_) != Z_OK)
                    return fail(State::Corrupt);
                ended_ = false;
            }
            char out[64 * 1024];
            stream_.next_out = reinterpret_cast<Bytef*>(out);
            stream_.avail_out = sizeof out;
            const int result = ::inflate(&stream_, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return fail(State::Corrupt);
            text_.append(out, qsizetype(sizeof out - stream_.avail_out));
            if (text_.size() > limit_)
                return fail(State::TooLarge);
            ended_ = result == Z_STREAM_END;
            if (result == Z_BUF_ERROR && stream_.avail_out == sizeof out)
                return fail(State::Corrupt); // no progress
        }
        return true;
    }

    const Coding coding_;
    const qint64 limit_;
    qint64 received_ = 0;
    QByteArray text_;
    State state_ = State::Fine;
    z_stream stream_{};
    QByteArray first_; // what came before the stream could start
    bool started_ = false;
    bool ended_ = false;
};

} // namespace

bool fetchWaits()
{
    return fetchesWaiting > 0;
}

void whenNoFetchWaits(std::function<void()> then)
{
    if (fetchesWaiting > 0)
        afterFetches.append(std::move(then));
    else
        then();
}

WebFetch::WebFetch(FetchLimits limits)
    : limits_(limits)
{
}

WebFetch::~WebFetch() = default;

Result<QByteArray> WebFetch::get(const QUrl& url)
{
    // The program's own address, shown whole; where a server sent the fetch is shown as the
    // server's words are, cut short.
    const QString address = shownAddress(url, quotedAddress);
    const auto failed = [](Failure::Number number, const QString& description) {
        return Result<QByteArray>(Failure{number, description});
    };

    QNetworkRequest request(url);
    request.setTransferTimeout(int(limits_.inactivity.count()));
    // Qt follows redirects to http and https, never from https to http, and only so many.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.redirects);
    // The files are small texts; asked for as they are. A server that codes them anyway is
    // decoded here, where the size limit counts the decoded text.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(build::userAgent));
    if (!manager_)
        manager_ = std::make_unique<QNetworkAccessManager>();
    const std::unique_ptr<QNetworkReply> reply(manager_->get(request));

    // Why the fetch was stopped, when it was stopped here rather than by the reply.
    enum class Stop { None, TooLarge, TookTooLong, Coding, Corrupt };
    Stop stop = Stop::None;
    QString stopDetail;
    const auto stopWith = [&](Stop why, const QString& detail = {}) {
        if (stop != Stop::None)
            return;
        stop = why;
        stopDetail = detail;
        reply->abort();
    };

    // Where the fetch has been redirected to, for the reports.
    QUrl current = url;
    QObject::connect(reply.get(), &QNetworkReply::redirected, reply.get(),
                     [&](const QUrl& to) { current = to; });

    std::unique_ptr<Body> body;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        if (stop != Stop::None)
            return;
        if (!body) {
            const QByteArray coding = reply->rawHeader("Content-Encoding").trimmed().toLower();
            Body::Coding kind = Body::Coding::Identity;
            if (coding == "gzip" || coding == "x-gzip")
                kind = Body::Coding::Gzip;
            else if (coding == "deflate")
                kind = Body::Coding::Deflate;
            else if (!coding.isEmpty() && coding != "identity")
                return stopWith(Stop::Coding,
                                quoted(QString::fromLatin1(coding), quotedServerText));
            body = std::make_unique<Body>(kind, limits_.size);
        }
        if (!body->add(reply->readAll()))
            stopWith(body->state() == Body::State::TooLarge ? Stop::TooLarge : Stop::Corrupt);
    });
    // Too large by its own account: no need to wait for the bytes.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length > 2 * limits_.size)
            stopWith(Stop::TooLarge);
    });

    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(),
                     [&] { stopWith(Stop::TookTooLong); });
    deadline.start(limits_.total);

    if (!reply->isFinished()) {
        const InputHold hold;
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }

    const QString where = current == url ? address : shownAddress(current, quotedServerText);
    //: %1 is the address fetched, %2 a number of bytes.
    const QString tooLarge =
        Words::tr("%1 sent more than %2 bytes.").arg(address, QString::number(limits_.size));
    //: %1 is the address fetched.
    const QString undecodable =
        Words::tr("%1 sent a coded reply that cannot be decoded.").arg(where);
    switch (stop) {
    case Stop::None:
        break;
    case Stop::TooLarge:
        return failed(Failure::FetchTooLarge, tooLarge);
    case Stop::TookTooLong:
        return failed(Failure::FetchTimedOut,
                      //: %1 is the address fetched, %2 a number of seconds.
                      Words::tr("%1 did not finish sending within %2 seconds.")
                          .arg(address, QString::number(limits_.total.count() / 1000.0)));
    case Stop::Coding:
        return failed(Failure::FetchBodyUnreadable,
                      //: %1 is the address fetched, %2 the coding the server named, such as "br".
                      Words::tr("%1 sent its reply coded as \"%2\", which cannot be read.")
                          .arg(where, stopDetail));
    case Stop::Corrupt:
        return failed(Failure::FetchBodyUnreadable, undecodable);
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString statusLine =
        quoted((QString::number(status) + u' ' +
                reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                   .trimmed(),
               quotedServerText);
    if (status >= 400) {
        return failed(Failure::FetchHttpError,
                      //: %1 is the address fetched, %2 the status, such as "404 Not Found".
                      Words::tr("%1 answered with HTTP status %2.").arg(where, statusLine));
    }
    switch (reply->error()) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::OperationCanceledError: // only the inactivity timer cancels now
        return failed(Failure::FetchTimedOut,
                      //: %1 is the address fetched, %2 a number of seconds.
                      Words::tr("%1 did not answer within %2 seconds.")
                          .arg(where, QString::number(limits_.inactivity.count() / 1000.0)));
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::InsecureRedirectError: {
        const QByteArray location = reply->rawHeader("Location");
        if (location.trimmed().isEmpty()) {
            return failed(Failure::FetchRedirectRefused,
                          //: %1 is the address fetched, %2 the status, such as "302 Found".
                          Words::tr("%1 redirected without saying where (HTTP status %2).")
                              .arg(where, statusLine));
        }
        const QUrl target = reply->url().resolved(QUrl::fromEncoded(location));
        const QString why = reply->error() == QNetworkReply::InsecureRedirectError
                                ? Words::tr("which is not a secure address")
                                : Words::tr("which is not a web address");
        return failed(Failure::FetchRedirectRefused,
                      //: %1 is the address fetched, %2 where it redirected to, %3 why that was
                      //: refused, such as "which is not a secure address".
                      Words::tr("%1 redirected to %2, %3.")
                          .arg(where, shownAddress(target, quotedServerText), why));
    }
    case QNetworkReply::TooManyRedirectsError:
        return failed(Failure::FetchTooManyRedirects,
                      //: %1 is the address fetched, %2 the most redirects followed.
                      Words::tr("%1 redirected more than %2 times.")
                          .arg(address, QString::number(limits_.redirects)));
    case QNetworkReply::SslHandshakeFailedError:
        return failed(Failure::FetchNotSecure,
                      //: %1 is the address fetched, %2 why, as the network library puts it.
                      Words::tr("Could not fetch %1 securely: %2")
                          .arg(where, quoted(reply->errorString(), quotedAddress)));
    default:
        return failed(Failure::FetchFailed,
                      //: %1 is the address fetched, %2 why, as the network library puts it.
                      Words::tr("Could not fetch %1: %2")
                          .arg(where, quoted(reply->errorString(), quotedAddress)));
    }
    // Only a final reply with its whole body is one: an interim reply (1xx) that Qt took for
    // the answer, or a redirect it did not follow, carries no body of the file.
    if (status < 200 || status > 299) {
        const QString what = status >= 100 && status < 200
                                 ? Words::tr("an interim reply (HTTP status %1) that cannot be "
                                             "read past")
                                 : Words::tr("HTTP status %1, which is not the file");
        //: %1 is the address fetched, %2 what it answered, such as "HTTP status 304 Not
        //: Modified, which is not the file".
        return failed(Failure::FetchStatusUnexpected,
                      Words::tr("%1 answered with %2.").arg(where, what.arg(statusLine)));
    }
    if (!body)
        body = std::make_unique<Body>(Body::Coding::Identity, limits_.size);
    if (!body->add(reply->readAll()) || !body->finish()) {
        return body->state() == Body::State::TooLarge
                   ? failed(Failure::FetchTooLarge, tooLarge)
                   : failed(Failure::FetchBodyUnreadable, undecodable);
    }
    return body->text();
}
