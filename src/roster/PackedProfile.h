#pragma once

#include "profile/MemberProfile.h"

#include <QList>
#include <QString>
#include <array>

namespace roster {

// A readable card's profile as the index holds it: its values in one string, each field a
// view into it. A roster of many cards is mostly short texts, and a string of its own for
// each would cost more than the text it holds.
class PackedProfile {
public:
    // Every field of allFields, then the uid.
    static constexpr std::size_t pieceCount = allFields.size() + 1;
    using Ends = std::array<quint32, pieceCount>;

    explicit PackedProfile(const MemberProfile& profile);
    // `values` holds the pieces one after another, the n-th ending at ends[n]; false in
    // `valid` when they do not fit it.
    PackedProfile(QString values, const Ends& ends, QList<CardItem> kept, bool* valid);

    // The field at that place of allFields (the classic fields come first).
    QStringView value(std::size_t field) const;
    QStringView username() const { return value(userNameField); }
    QStringView uid() const { return value(allFields.size()); }
    const QList<CardItem>& kept() const { return kept_; }

    // The profile with a string for every value.
    MemberProfile whole() const;

    // What the pieces are made of, for the cache.
    const QString& values() const { return values_; }
    const Ends& ends() const { return ends_; }

private:
    static constexpr std::size_t userNameField = [] {
        for (std::size_t at = 0; at < allFields.size(); ++at) {
            if (allFields[at].member == &MemberProfile::username)
                return at;
        }
        return allFields.size();
    }();

    QString values_;
    Ends ends_{};
    QList<CardItem> kept_;
};

} // namespace roster
