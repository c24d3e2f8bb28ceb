#include "HttpServer.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <httplib.h>

namespace {

std::string tlsFile(const QString& name)
{
    return (QStringLiteral(TLS_DIR) + u'/' + name + QStringLiteral(".pem")).toStdString();
}

} // namespace

HttpServer::HttpServer()
    : server_(std::make_unique<httplib::Server>())
{
    start();
}

HttpServer::HttpServer(const QString& certificate)
    : server_(std::make_unique<httplib::SSLServer>(tlsFile(certificate).c_str(),
                                                   tlsFile(QStringLiteral("server-key")).c_str()))
    , tls_(true)
{
    start();
}

void HttpServer::start()
{
    // The pattern takes every path, so each request is counted and a path with no route gets 404
    // with "not here".
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Route route;
        {
            std::lock_guard lock(mutex_);
            ++counts_[request.path];
            lastUserAgent_ = request.get_header_value("User-Agent");
            const auto found = routes_.find(request.path);
            if (found == routes_.end()) {
                response.status = 404;
                response.set_content("not here", "text/plain");
                return;
            }
            // The route is copied so the answer can go on, and wait, without the lock while the
            // test changes routes.
            route = found->second;
        }
        response.status = route.status;
        const std::string body = route.body.toStdString();
        switch (route.kind) {
        // Keeps the connection without a body for up to an hour, or until the server stops.
        case Route::Hang:
            waitUnlessStopping(std::chrono::hours(1));
            return;
        // Waits, then falls through to send the body as plain text.
        case Route::Delay:
            waitUnlessStopping(route.pause);
            break;
        case Route::Redirect:
            response.set_redirect(route.location, route.status);
            return;
        case Route::Drip:
            // Chunked, one byte per call, with a pause before each byte after the first; e.g.
            // "abc" with 100 ms goes out over about 200 ms.
            response.set_chunked_content_provider(
                "text/plain", [this, route, body](size_t offset, httplib::DataSink& sink) {
                    if (offset > 0)
                        waitUnlessStopping(route.pause);
                    if (offset >= body.size()) {
                        sink.done();
                        return true;
                    }
                    return sink.write(body.data() + offset, 1);
                });
            return;
        case Route::Coded:
            // The bytes go out as given, labeled with the coding in route.location, for the client
            // to decode.
            response.set_header("Content-Encoding", route.location);
            response.set_content(body, "application/octet-stream");
            return;
        case Route::Trickle:
            // The full length is sent first, then the body in pieces: 10 bytes in 3 pieces gives a
            // piece of 3, sent as 3, 3, 3 and 1, with a pause before each after the first.
            response.set_content_provider(
                body.size(), "text/plain",
                [this, route, body](size_t offset, size_t, httplib::DataSink& sink) {
                    const size_t piece = std::max<size_t>(1, body.size() / route.pieces);
                    if (offset > 0)
                        waitUnlessStopping(route.pause);
                    sink.write(body.data() + offset, std::min(piece, body.size() - offset));
                    return true;
                });
            return;
        case Route::Body:
            break;
        }
        response.set_content(body, "text/plain");
    });
    // The system chooses the port; the constructor returns only once the server runs, so a test
    // can connect at once.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpServer::~HttpServer()
{
    {
        std::lock_guard lock(mutex_);
        // Setting stop_ and waking every wait first keeps a hung or delayed answer from holding up
        // the join.
        stop_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    thread_.join();
}

QString HttpServer::address() const
{
    return (tls_ ? QStringLiteral("https://127.0.0.1:%1") : QStringLiteral("http://127.0.0.1:%1"))
        .arg(port_);
}

void HttpServer::setRoute(const std::string& path, Route route)
{
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

void HttpServer::serve(const std::string& path, const QByteArray& body, int status)
{
    Route route;
    route.status = status;
    route.body = body;
    setRoute(path, route);
}

void HttpServer::trickle(const std::string& path, const QByteArray& body, int pieces,
                         std::chrono::milliseconds pause)
{
    Route route;
    route.kind = Route::Trickle;
    route.body = body;
    route.pieces = pieces;
    route.pause = pause;
    setRoute(path, route);
}

void HttpServer::delay(const std::string& path, const QByteArray& body,
                       std::chrono::milliseconds wait)
{
    Route route;
    route.kind = Route::Delay;
    route.body = body;
    route.pause = wait;
    setRoute(path, route);
}

void HttpServer::hang(const std::string& path)
{
    Route route;
    route.kind = Route::Hang;
    setRoute(path, route);
}

void HttpServer::redirect(const std::string& path, const std::string& location)
{
    Route route;
    route.kind = Route::Redirect;
    route.status = 302;
    route.location = location;
    setRoute(path, route);
}

void HttpServer::drip(const std::string& path, const QByteArray& body,
                      std::chrono::milliseconds every)
{
    Route route;
    route.kind = Route::Drip;
    route.body = body;
    route.pause = every;
    setRoute(path, route);
}

void HttpServer::serveCoded(const std::string& path, const QByteArray& bytes,
                            const std::string& coding)
{
    Route route;
    route.kind = Route::Coded;
    route.body = bytes;
    route.location = coding;
    setRoute(path, route);
}

bool HttpServer::serveFolder(const std::string& folder)
{
    // Serves the folder's files under /; false when the library cannot mount the folder.
    return server_->set_mount_point("/", folder);
}

int HttpServer::requestCount(const std::string& path) const
{
    std::lock_guard lock(mutex_);
    const auto found = counts_.find(path);
    // A path never asked for counts 0.
    return found == counts_.end() ? 0 : found->second;
}

std::string HttpServer::lastUserAgent() const
{
    std::lock_guard lock(mutex_);
    return lastUserAgent_;
}

void HttpServer::waitUnlessStopping(std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    // Returns after wait, or at once when stop_ is or becomes true.
    stopping_.wait_for(lock, wait, [this] { return stop_; });
}

int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort(); // closed again when probe goes
}

void trustTestAuthority()
{
    // Adds ca.pem to the default configuration, so TLS connections made afterwards accept the
    // certificates it signed.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(
        QSslCertificate::fromPath(QString::fromStdString(tlsFile(QStringLiteral("ca")))));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

RawServer::RawServer(const QByteArray& reply)
    : server_(std::make_unique<QTcpServer>())
    , reply_(reply)
{
    server_->listen(QHostAddress::LocalHost);
    QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] {
        QTcpSocket* socket = server_->nextPendingConnection();
        // Each connection's first data is read and thrown away, the fixed reply is written and the
        // connection closed; the socket deletes itself once disconnected.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            socket->readAll();
            socket->write(reply_);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
}

RawServer::~RawServer() = default;

QString RawServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server_->serverPort());
}
