/*
 * Filters navigation by scheme: a file address must equal local_page_, qrc is refused, other
 * schemes pass, and new windows get no page.
 */
#include "web/browser/guarded_page.h"

namespace tarvelo {

GuardedPage::GuardedPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool)
{
    if (url.scheme() == "file")
        return url == local_page_;
    return url.scheme() != "qrc";
}

QWebEnginePage* GuardedPage::createWindow(WebWindowType)
{
    return nullptr;
}

}  // namespace tarvelo
