#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real CardDAV server on 127.0.0.1, on a port of its own, for one test, with one user and a
// password and its address books in a temporary folder: Radicale, or Xandikos behind a gate
// that asks for the password, as Xandikos is run behind a proxy that does.
class DavServer {
public:
    enum class Kind { Radicale, Xandikos };

    DavServer(const QString& userName, const QString& password, Kind kind = Kind::Radicale);
    ~DavServer();

    // Whether it answers; why not when it does not.
    bool isRunning() const { return failure_.isEmpty(); }
    QString failure() const { return failure_; }
    QString address() const; // http://127.0.0.1:<port>/
    QString storage() const { return folder_.filePath(QStringLiteral("collections")); }

    // Xandikos only: answers that many more requests, then goes down as a server does in
    // the middle of a sync, or answers the rest with replies cut in half; and comes back.
    bool stopAfter(int requests, bool thenGarble = false);
    bool comeBack() { return stopAfter(-1); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QProcess gate_;
    int serverPort_ = 0;
    QString userName_;
    QString password_;
    int port_ = 0;
    QString failure_;
};
