/*
 * Runs a CardDAV server as a child process for one test and stops it when the object goes.
 * Radicale listens on port_ itself. Xandikos listens on serverPort_, with a Python gate on port_
 * in front of it that stopAfter restarts, so address() names port_ either way. A step that fails
 * leaves its reason in failure_ and ends the constructor.
 */
#include "DavServer.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Up once it takes connections.
bool listening(QProcess& process, int port)
{
    // Allows up to ten seconds to start, then up to twenty seconds of 200 ms connection tries. A
    // process that exits ends the wait, and the final check makes that case false.
    return process.waitForStarted(10'000) &&
           QTest::qWaitFor(
               [&] {
                   QTcpSocket socket;
                   socket.connectToHost(QHostAddress::LocalHost, quint16(port));
                   return socket.waitForConnected(200) || process.state() != QProcess::Running;
               },
               20'000) &&
           process.state() == QProcess::Running;
}

int freePort()
{
    QTcpServer probe;
    // Port 0 lets the system choose an unused port, which is free again once probe goes, for the
    // server to bind.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write fails just as a file that will not open does.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

DavServer::DavServer(const QString& userName, const QString& password, Kind kind)
{
    port_ = freePort();
    userName_ = userName;
    password_ = password;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (kind == Kind::Xandikos) {
        serverPort_ = freePort();
        process_.start(u"/usr/bin/xandikos"_s,
                       {u"-d"_s, storage(), u"--autocreate"_s, u"-l"_s, u"127.0.0.1"_s, u"-p"_s,
                        QString::number(serverPort_), u"--current-user-principal"_s,
                        u"/%1/"_s.arg(userName)});
        if (!listening(process_, serverPort_)) {
            failure_ = u"Xandikos did not listen (is the xandikos package installed?)"_s;
            return;
        }
        // With no count, the gate passes every request until stopAfter starts another.
        if (!comeBack())
            failure_ = u"the gate before Xandikos did not listen on 127.0.0.1:%1"_s.arg(port_);
        return;
    }
    const QString users = folder_.filePath(u"users"_s);
    const QString config = folder_.filePath(u"config"_s);
    // The password is stored as written, as htpasswd_encryption = plain reads it.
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
    // Debian's, whatever Python comes first in the PATH.
    process_.start(u"/usr/bin/radicale"_s, {u"--config"_s, config});
    if (!listening(process_, port_))
        failure_ = u"Radicale did not listen on 127.0.0.1:%1 (is the radicale package "
                   u"installed?)"_s.arg(port_);
}

DavServer::~DavServer()
{
    // The gate goes before the server behind it; each gets five seconds after terminate before it
    // is killed.
    for (QProcess* process : {&gate_, &process_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5'000))
            process->kill();
        process->waitForFinished(5'000);
    }
}

bool DavServer::stopAfter(int requests, bool thenGarble)
{
    // A running gate holds port_, so it is killed first for the new one to bind the same port.
    if (gate_.state() != QProcess::NotRunning) {
        gate_.kill();
        gate_.waitForFinished(5'000);
    }
    gate_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral(SUPPORT_DIR "/dav_gate.py"), QString::number(port_),
                          QString::number(serverPort_), userName_, password_};
    // A negative count, as from comeBack, passes neither a limit nor garble.
    if (requests >= 0)
        arguments.append(QString::number(requests));
    if (requests >= 0 && thenGarble)
        arguments.append(u"garble"_s);
    gate_.start(u"/usr/bin/python3"_s, arguments);
    return listening(gate_, port_);
}

QString DavServer::address() const
{
    return u"http://127.0.0.1:%1/"_s.arg(port_);
}
