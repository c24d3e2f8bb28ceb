/*
 * Packs a profile's field values and uid into one string with each piece's end offset, or checks
 * such a string and its ends when taken back from the cache. value() slices a piece out, and
 * whole() rebuilds a profile from the slices.
 */
#include "PackedProfile.h"

#include <algorithm>

namespace roster {

PackedProfile::PackedProfile(const MemberProfile& profile)
    : kept_(profile.kept)
{
    qsizetype size = profile.uid.size();
    for (const CardField& field : allFields)
        size += (profile.*field.member).size();
    values_.reserve(size);
    for (std::size_t at = 0; at < allFields.size(); ++at) {
        values_ += profile.*allFields[at].member;
        ends_[at] = quint32(values_.size());
    }
    values_ += profile.uid;
    // The uid is the last piece, so the last end is the whole string's length.
    ends_.back() = quint32(values_.size());
}

PackedProfile::PackedProfile(QString values, const Ends& ends, QList<CardItem> kept, bool* valid)
    : values_(std::move(values))
    , ends_(ends)
    , kept_(std::move(kept))
{
    *valid =
        std::is_sorted(ends_.cbegin(), ends_.cend()) && ends_.back() == quint32(values_.size());
    // Ends that go backwards or miss the length are zeroed, so every piece reads as empty.
    if (!*valid)
        ends_.fill(0);
}

QStringView PackedProfile::value(std::size_t field) const
{
    // A piece starts where the one before it ends. For example, ends 3 and 7 make field 1 the
    // characters from 3 up to 7.
    const quint32 start = field == 0 ? 0 : ends_[field - 1];
    return QStringView(values_).sliced(start, ends_[field] - start);
}

MemberProfile PackedProfile::whole() const
{
    MemberProfile profile;
    for (std::size_t at = 0; at < allFields.size(); ++at)
        profile.*allFields[at].member = value(at).toString();
    profile.uid = uid().toString();
    profile.kept = kept_;
    return profile;
}

} // namespace roster
