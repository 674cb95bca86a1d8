#pragma once
// Sends the next request for chosen addresses past the browser's cache, the
// same as deleting their cached copies: the engine offers no way to delete
// one page from its cache.
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>
#include <set>

namespace tarvelo {

class CacheBypass : public QWebEngineUrlRequestInterceptor {
public:
    void bypass_once(const QUrl& address);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    std::set<QString> addresses_;
};

}  // namespace tarvelo
