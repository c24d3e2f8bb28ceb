#include "DavServer.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

DavServer::DavServer(const QString& userName, const QString& password)
{
    port_ = freePort();
    const QString users = folder_.filePath(u"users"_s);
    const QString config = folder_.filePath(u"config"_s);
    if (!write(users, (userName + u':' + password + u'\n').toUtf8()) ||
        !write(config, u"[server]\nhosts = 127.0.0.1:%1\n"
                       u"[auth]\ntype = htpasswd\nhtpasswd_filename = %2\n"
                       u"htpasswd_encryption = plain\ndelay = 0\n"
                       u"[storage]\nfilesystem_folder = %3\n"
                       u"[rights]\ntype = owner_only\n"
                       u"[logging]\nlevel = warning\n"_s.arg(port_)
                           .arg(users, storage())
                           .toUtf8())) {
        failure_ = u"could not write Radicale's configuration"_s;
        return;
    }
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's, whatever Python comes first in the PATH.
    process_.start(u"/usr/bin/radicale"_s, {u"--config"_s, config});
    if (!process_.waitForStarted(10'000)) {
        failure_ = u"Radicale did not start (is the radicale package installed?)"_s;
        return;
    }
    // Up once it takes connections.
    const bool listening = QTest::qWaitFor(
        [&] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(port_));
            return socket.waitForConnected(200) || process_.state() != QProcess::Running;
        },
        20'000);
    if (!listening || process_.state() != QProcess::Running)
        failure_ = u"Radicale did not listen on 127.0.0.1:%1"_s.arg(port_);
}

DavServer::~DavServer()
{
    process_.terminate();
    if (!process_.waitForFinished(5'000))
        process_.kill();
    process_.waitForFinished(5'000);
}

QString DavServer::address() const
{
    return u"http://127.0.0.1:%1/"_s.arg(port_);
}
