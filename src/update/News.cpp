/*
 * Fetches the news file under the site address; a failure gives an empty text with the reason,
 * otherwise the decoded body with line feeds made CR LF.
 */
#include "News.h"

#include "io/TextDecoding.h"

using namespace Qt::StringLiterals;

namespace news {

QUrl address(const QString& siteAddress)
{
    return QUrl(siteAddress + u"/KF-NEWS/"_s + u"KFNews1.txt"_s);
}

Fetched fetch(const Fetch& fetch, const QString& siteAddress)
{
    const FetchResult reply = fetch(address(siteAddress));
    if (reply.failure)
        return {{}, reply.failure};
    return {lineFeedsToCrLf(decodeText(reply.body)), std::nullopt};
}

} // namespace news
