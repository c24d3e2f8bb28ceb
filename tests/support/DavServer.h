#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real CardDAV server on 127.0.0.1, on a port of its own, for one test: Radicale, with one
// user and a password, its address books in a temporary folder.
class DavServer {
public:
    DavServer(const QString& userName, const QString& password);
    ~DavServer();

    // Whether it answers; why not when it does not.
    bool isRunning() const { return failure_.isEmpty(); }
    QString failure() const { return failure_; }
    QString address() const; // http://127.0.0.1:<port>/
    QString storage() const { return folder_.filePath(QStringLiteral("collections")); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
    QString failure_;
};
