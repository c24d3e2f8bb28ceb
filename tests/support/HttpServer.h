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
    HttpServer();
    ~HttpServer();

    QString address() const; // http://127.0.0.1:<port>

    void serve(const std::string& path, const QByteArray& body, int status = 200);
    // Sends the body in pieces, pausing between them.
    void trickle(const std::string& path, const QByteArray& body, int pieces,
                 std::chrono::milliseconds pause);
    // Waits before answering.
    void delay(const std::string& path, const QByteArray& body, std::chrono::milliseconds wait);
    // Takes the request and never answers.
    void hang(const std::string& path);
    void redirect(const std::string& path, const std::string& location);
    // Serves the files of a folder; its files come before the routes above. Call it
    // before the first request.
    bool serveFolder(const std::string& folder);

    int requestCount(const std::string& path) const;

private:
    struct Route {
        enum Kind { Body, Trickle, Delay, Hang, Redirect } kind = Body;
        int status = 200;
        QByteArray body;
        int pieces = 1;
        std::chrono::milliseconds pause{0};
        std::string location;
    };
    void setRoute(const std::string& path, Route route);
    void waitUnlessStopping(std::chrono::milliseconds wait);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stop_ = false;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> counts_;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort();
