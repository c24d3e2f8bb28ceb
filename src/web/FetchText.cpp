/*
 * Fetches a URL and returns its decoded body prepared by textForTextBox, or the fetch's error
 * unchanged.
 */
#include "FetchText.h"

#include "text/ShownText.h"
#include "text/TextDecoding.h"

Result<QString> fetchText(const Fetch& fetch, const QUrl& url)
{
    const Result<QByteArray> body = fetch(url);
    if (!body)
        return body.error();
    return textForTextBox(decodeText(*body));
}
