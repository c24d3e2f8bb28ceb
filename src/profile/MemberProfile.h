#pragma once

#include <QList>
#include <QString>
#include <array>

// Something more a card keeps, by its label: a line of an address book that no field holds,
// or an item of a newer program.
struct CardItem {
    QString label;
    QString value;

    bool operator==(const CardItem&) const = default;
};

// A clan member's profile card: the twelve free-text fields of the classic card, the
// accounts clans use today, and what an address book gave it besides.
struct MemberProfile {
    QString clanName{};
    QString clanTag{};
    QString clanRank{};
    QString username{};
    QString botsName{};
    QString realName{};
    QString age{};
    QString location{};
    QString aim{};
    QString msn{};
    QString yahoo{};
    QString email{};

    QString discord{};
    QString steam{};
    QString battleNet{};
    QString xbox{};
    QString playStation{};
    QString twitch{};
    QString phone{};
    QString birthday{}; // 1999-04-23, or --04-23 without the year
    QString notes{};    // several lines

    // The contact's identity in address books, when it came with one.
    QString uid{};
    // In the order they came.
    QList<CardItem> kept{};

    bool operator==(const MemberProfile&) const = default;
};

// One field of the card, with every name it goes by.
struct CardField {
    QString MemberProfile::*member;
    const char16_t* label;   // the main window's label, and the roster's and CSV's column
    const char* fileLabel;   // the label line before its value in a profile file
    const char16_t* boxName; // the text box that edits it
};

// The classic fields in card order: the order of the values in the file, of the main
// window's boxes and of the roster's columns. The first five stand in the card's left
// column, the others in its right.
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

// The fields beyond the classic card, in the order they follow it in a file and in the
// roster's card panel. A file holds only those that are not empty.
inline constexpr std::array<CardField, 9> moreFields = {{
    {&MemberProfile::discord, u"Discord", "|Discord|", u"txtDiscord"},
    {&MemberProfile::steam, u"Steam", "|Steam|", u"txtSteam"},
    {&MemberProfile::battleNet, u"Battle.net", "|Battle.net|", u"txtBattleNet"},
    {&MemberProfile::xbox, u"Xbox", "|Xbox|", u"txtXbox"},
    {&MemberProfile::playStation, u"PlayStation", "|PlayStation|", u"txtPlayStation"},
    {&MemberProfile::twitch, u"Twitch", "|Twitch|", u"txtTwitch"},
    {&MemberProfile::phone, u"Phone", "|Phone|", u"txtPhone"},
    {&MemberProfile::birthday, u"Birthday", "|Birthday|", u"txtBirthday"},
    {&MemberProfile::notes, u"Notes", "|Notes|", u"txtNotes"},
}};

// Every field that holds text, the classic ones first.
inline constexpr std::array<CardField, cardFields.size() + moreFields.size()> allFields = [] {
    std::array<CardField, cardFields.size() + moreFields.size()> fields{};
    std::size_t at = 0;
    for (const CardField& field : cardFields)
        fields[at++] = field;
    for (const CardField& field : moreFields)
        fields[at++] = field;
    return fields;
}();

// The classic fields of `classic`, and everything else of `rest`: what a window that
// shows the classic card saves.
inline MemberProfile keepingTheRest(const MemberProfile& classic, const MemberProfile& rest)
{
    MemberProfile card = rest;
    for (const CardField& field : cardFields)
        card.*field.member = classic.*field.member;
    return card;
}
