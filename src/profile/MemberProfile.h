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

    bool operator==(const MemberProfile&) const = default;
};

// One field of the card, with every name it goes by.
struct CardField {
    QString MemberProfile::*member;
    const char16_t* label;   // the main window's label, and the roster's and CSV's column
    const char* fileLabel;   // the label line before its value in a profile file
    const char16_t* boxName; // the main window's text box
};

// The fields in card order: the order of the values in the file, of the boxes and of the
// roster's columns. The first five stand in the card's left column, the others in its right.
inline constexpr std::array<CardField, 12> cardFields = {{
    {&MemberProfile::clanName, u"Clan Name", "|Clan Name|", u"txtClanName"},
    {&MemberProfile::clanTag, u"Clan Tag", "|Clan Tag|", u"txtClanTag"},
    {&MemberProfile::clanRank, u"Clan Rank", "|Clan Rank|", u"txtClanRank"},
    {&MemberProfile::username, u"Username", "|Username|", u"txtUsername"},
    {&MemberProfile::botsName, u"Bots Name", "|Bots Name|", u"txtBotsName"},
    {&MemberProfile::realName, u"Real Name", "|Real Name|", u"txtRealName"},
    {&MemberProfile::age, u"age", "|Age|", u"txtAge"},
    {&MemberProfile::location, u"Location", "|Location|", u"txtLocation"},
    {&MemberProfile::aim, u"AIM", "|AIM|", u"txtAim"},
    {&MemberProfile::msn, u"MSN", "|MSN|", u"txtMsn"},
    {&MemberProfile::yahoo, u"Yahoo", "|Yahoo|", u"txtYahoo"},
    {&MemberProfile::email, u"E-Mail", "|E-Mail|", u"txtEmail"},
}};
inline constexpr std::size_t leftColumnFields = 5;
