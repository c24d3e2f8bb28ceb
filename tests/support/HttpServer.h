#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// A real HTTP server on 127.0.0.1, on a port of its own, for one test. What it answers
// for a path can be changed while it runs; unknown paths get 404.
class HttpServer {
public:
    // Plain HTTP.
    HttpServer();
    // HTTPS with one of the certificates in tests/tls ("server", "wrong-host", "expired",
    // "self-signed"); trustTestAuthority() makes the test trust the first three.
    explicit HttpServer(const QString& certificate);
    ~HttpServer();

    QString address() const; // http://127.0.0.1:<port> or https://...

    void serve(const std::string& path, const QByteArray& body, int status = 200);
    // Sends the body in pieces, pausing between them.
    void trickle(const std::string& path, const QByteArray& body, int pieces,
                 std::chrono::milliseconds pause);
    // Waits before answering.
    void delay(const std::string& path, const QByteArray& body, std::chrono::milliseconds wait);
    // Takes the request and never answers.
    void hang(const std::string& path);
    void redirect(const std::string& path, const std::string& location);
    // Sends one byte of the body every `every`, however long that takes.
    void drip(const std::string& path, const QByteArray& body, std::chrono::milliseconds every);
    // Sends the bytes as they are, with a Content-Encoding of its own.
    void serveCoded(const std::string& path, const QByteArray& bytes, const std::string& coding);
    // Serves the files of a folder; its files come before the routes above. Call it
    // before the first request.
    bool serveFolder(const std::string& folder);

    int requestCount(const std::string& path) const;
    // The User-Agent header of the last request.
    std::string lastUserAgent() const;

private:
    struct Route {
        enum Kind { Body, Trickle, Delay, Hang, Redirect, Drip, Coded } kind = Body;
        int status = 200;
        QByteArray body;
        int pieces = 1;
        std::chrono::milliseconds pause{0};
        std::string location; // or the coding
    };
    void start();
    void setRoute(const std::string& path, Route route);
    void waitUnlessStopping(std::chrono::milliseconds wait);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stop_ = false;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> counts_;
    std::string lastUserAgent_;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort();

// A server on 127.0.0.1 that answers every request with the same bytes, whatever they
// are, and closes: for replies no honest HTTP server sends. It answers from this thread's
// event loop, which a fetch keeps running.
class RawServer {
public:
    explicit RawServer(const QByteArray& reply);
    ~RawServer();
    QString address() const; // http://127.0.0.1:<port>

private:
    std::unique_ptr<class QTcpServer> server_;
    QByteArray reply_;
};

// Makes this test process trust the test certificate authority of tests/tls, as a
// system would trust a real one.
void trustTestAuthority();
