/*
 * Gives each test a throwaway program folder. The QTemporaryDir creates it and removes it with the
 * object, the constructor adds Profiles, and profiles are read and written as
 * Profiles/<username>.txt. snapshot walks every entry below the folder, so two snapshots compared
 * show whether an action changed anything.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

ProgramFolder::ProgramFolder()
{
    QDir(dir_.path()).mkdir(u"Profiles"_s);
}

QString ProgramFolder::profilePath(const QString& username) const
{
    return dir_.path() + u"/Profiles/"_s + username + u".txt"_s;
}

QByteArray ProgramFolder::readProfile(const QString& username) const
{
    QFile file(profilePath(username));
    // A missing or unreadable profile reads as empty bytes, just as an empty one does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProgramFolder::writeProfile(const QString& username, const QByteArray& bytes) const
{
    QFile file(profilePath(username));
    // On failure these macros record it and return from this helper only; the caller goes on
    // unless it checks.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QMap<QString, QByteArray> ProgramFolder::snapshot() const
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(dir_.path(),
                    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // The entry is made before it is classified, so a file that cannot be opened stays in the
        // map with empty bytes.
        QByteArray& entry = entries[info.filePath()];
        QFile file(info.filePath());
        // Links are checked first, so a link is recorded by the target it names and not followed.
        if (info.isSymLink())
            entry = "<link to " + info.symLinkTarget().toUtf8() + '>';
        else if (info.isDir())
            entry = "<folder>";
        else if (!info.isFile())
            entry = "<not a regular file>";
        else if (info.size() > 1024 * 1024) // large test files are made, never changed
            entry = "<" + QByteArray::number(info.size()) + " bytes>";
        else if (file.open(QIODevice::ReadOnly))
            entry = file.readAll();
    }
    return entries;
}

QByteArray readFixture(const QString& name)
{
    QFile file(QStringLiteral(FIXTURES_DIR) + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}
