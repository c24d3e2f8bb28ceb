#pragma once

#include "io/Seams.h"

#include <QString>
#include <QUrl>
#include <optional>

// The maker's news: one text file in the site's news folder, shown whole.
namespace news {

QUrl address(const QString& siteAddress);

// The news as the window shows it, with LF turned into CR LF, or why there is none.
struct Fetched {
    QString text;
    std::optional<Failure> failure;
};
Fetched fetch(const Fetch& fetch, const QString& siteAddress);

} // namespace news
