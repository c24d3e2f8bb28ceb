#pragma once

#include "program/Seams.h"

#include <QString>
#include <QUrl>

// A text file of the site (the news, the update notes) as its box shows it: decoded, one
// line break for each line end, and nothing in it steering the screen; or why it could not
// be fetched.
Result<QString> fetchText(const Fetch& fetch, const QUrl& url);
