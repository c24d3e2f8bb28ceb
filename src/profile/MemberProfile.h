#pragma once

#include <QString>
#include <array>

// The twelve free-text fields of a clan member's profile card.
struct MemberProfile {
    QString clanName;
    QString clanTag;
    QString clanRank;
    QString username;
    QString botsName;
    QString realName;
    QString age;
    QString location;
    QString aim;
    QString msn;
    QString yahoo;
    QString email;

    // The fields in card order: the order of the values in the file and of the boxes.
    static constexpr std::array fields = {
        &MemberProfile::clanName, &MemberProfile::clanTag,  &MemberProfile::clanRank,
        &MemberProfile::username, &MemberProfile::botsName, &MemberProfile::realName,
        &MemberProfile::age,      &MemberProfile::location, &MemberProfile::aim,
        &MemberProfile::msn,      &MemberProfile::yahoo,    &MemberProfile::email,
    };

    bool operator==(const MemberProfile&) const = default;
};
