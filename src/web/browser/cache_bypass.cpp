#include "web/browser/cache_bypass.h"

namespace tarvelo {
namespace {

// The engine asks for "http://host/" where the address may say "http://host".
QString cache_key(QUrl address)
{
    if (address.path().isEmpty())
        address.setPath("/");
    return address.adjusted(QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
}

}  // namespace

void CacheBypass::bypass_once(const QUrl& address)
{
    if (address.isValid())
        addresses_.insert(cache_key(address));
}

void CacheBypass::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (addresses_.erase(cache_key(info.requestUrl())) == 0)
        return;
    info.setHttpHeader("Cache-Control", "no-cache");
    info.setHttpHeader("Pragma", "no-cache");
}

}  // namespace tarvelo
