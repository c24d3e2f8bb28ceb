#pragma once

#include <QString>

// A failure the user is told about. The number is stable for each kind of failure, so a
// report can be recognised and searched for; the description names the file or address.
struct Failure {
    enum Number {
        UserNameRefused = 101,
        ProfilesFolderMissing = 102,
        ProfileNotFound = 103,
        ProfileUnreadable = 104,
        ProfileTooShort = 105,
        ProfileNotWritten = 106,
        ProfileNotText = 107,
        ProfileOutsideFolder = 108,
        ProfileValueTooLong = 109,
        ProfileValueNotSaved = 110,
        ProfileNameAmbiguous = 111,
        ProfilesFolderUnusable = 112,
        CardNameTaken = 113,
        PhotoNotUsed = 114,
        RanksUnreadable = 115,
        RanksNotWritten = 116,

        FetchFailed = 201,
        FetchTimedOut = 202,
        FetchHttpError = 203,
        FetchTooLarge = 204,
        FetchRedirectRefused = 205,
        FetchTooManyRedirects = 206,
        FetchBodyUnreadable = 207,
        FetchNotSecure = 208,
        FetchStatusUnexpected = 209,

        UpdateVersionUnreadable = 301,

        ImportFileRefused = 401,
        ExportNotWritten = 402,
        CardsNotTrashed = 403,
        FolderNotOpened = 404,

        SyncReplyUnreadable = 501,
        SyncNotSecure = 502,
        SyncRefused = 503,
        SyncHttpError = 504,
        SyncFailed = 505,
        SyncTimedOut = 506,
        SyncTooLarge = 507,
        SyncRedirectRefused = 508,
        SyncNoAddressBook = 509,
    };

    Number number;
    QString description;

    bool operator==(const Failure&) const = default;
};
