// An address book server's multistatus reply, as a PROPFIND, a sync report or a multiget
// brings it. Never a crash; what is read keeps within its bounds; a reply with a document
// type is never read.

#include "sync/Multistatus.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView body(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<carddav::Multistatus> read = carddav::readMultistatus(body);
    if (!read)
        return 0;
    if (body.contains("<!DOCTYPE") || read->resources.size() > carddav::maxResources)
        std::abort();
    for (const carddav::DavResource& resource : read->resources) {
        if (resource.href.isEmpty() || resource.addressData.size() > 4 * carddav::maxResourceBytes)
            std::abort();
    }
    return 0;
}
