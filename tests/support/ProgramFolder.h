#pragma once

#include "profile/CardStore.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A temporary program folder with an empty Profiles folder in it, the profiles folder.
class ProgramFolder {
public:
    ProgramFolder();

    QString path() const { return dir_.path(); }
    profile::Folder profiles() const { return {dir_.path() + QStringLiteral("/Profiles")}; }
    QString profilePath(const QString& username) const;

    QByteArray readProfile(const QString& username) const;
    void writeProfile(const QString& username, const QByteArray& bytes) const;

    // Every file and folder below the program folder with its contents, to show that an
    // action touched nothing.
    QMap<QString, QByteArray> snapshot() const;

private:
    QTemporaryDir dir_;
};

QByteArray readFixture(const QString& name);
