/*
 * Runs two guarded pages on one shared profile, the first shown through a view in the container,
 * the second without a view. Calls from the program go straight to a page or its view, and results
 * come back through the callbacks in events_ or the one given with a script. The profile carries
 * the settings and the cache interceptor, so both apply to either page. A local address has to be
 * allowed on the first page before it is loaded.
 */
#include "web/browser/web_engine_browser.h"

#include "web/browser/guarded_page.h"

#include <QGuiApplication>
#include <QWebEngineLoadingInfo>
#include <QWindow>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace tarvelo {
namespace {

void keep_pages_to_themselves(QWebEngineSettings* settings)
{
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
}

// A view draws the page through a window of its own that is never shown;
// screen readers list every top-level window but pop-ups and the desktop,
// so it is marked as the latter and the program's window is listed alone.
// The view makes it when its first page starts loading.
void keep_drawing_windows_off_the_list()
{
    // The class is tested by name, which needs no Qt Quick header. Windows already marked are
    // skipped, so running this at every load start is harmless.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->inherits("QQuickWindow") && !window->isVisible() && window->type() != Qt::Desktop)
            window->setFlags(window->flags() | Qt::Desktop);
}

}  // namespace

WebEngineBrowser::WebEngineBrowser(QWidget* container, BrowserEngineEvents events)
    : events_(std::move(events)), profile_(new QWebEngineProfile())
{
    // The profile does not own the interceptor. As a member, cache_bypass_ outlives the profile,
    // which the destructor's body deletes.
    profile_->setUrlRequestInterceptor(&cache_bypass_);
    keep_pages_to_themselves(profile_->settings());
    // The pages have no parent and the view does not take ownership of them, so the destructor
    // deletes each one.
    web_page_ = new GuardedPage(profile_, nullptr);
    web2_page_ = new GuardedPage(profile_, nullptr);
    view_ = new QWebEngineView(container);
    view_->setPage(web_page_);
    QObject::connect(web_page_, &QWebEnginePage::loadStarted, web_page_, keep_drawing_windows_off_the_list);
    QObject::connect(web2_page_, &QWebEnginePage::loadStarted, web2_page_, keep_drawing_windows_off_the_list);
    // This signal comes after failed loads too, so web_load_finished means the load has ended, not
    // that it succeeded.
    QObject::connect(web_page_, &QWebEnginePage::loadFinished, web_page_, [this] { events_.web_load_finished(); });
    QObject::connect(web_page_, &QWebEnginePage::loadingChanged, web_page_, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            events_.web_load_failed(info.url());
    });
    QObject::connect(web2_page_, &QWebEnginePage::loadingChanged, web2_page_,
                     [this](const QWebEngineLoadingInfo& info) {
                         // Only failure and success are passed on; a load that has just started or
                         // was stopped reports nothing.
                         if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                             events_.web2_finished(info.errorCode());
                         else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                             events_.web2_finished(std::nullopt);
                     });
}

// The pages go before their profile; their unanswered scripts are answered
// empty on the way.
WebEngineBrowser::~WebEngineBrowser()
{
    delete view_;
    delete web_page_;
    delete web2_page_;
    delete profile_;
}

QWidget* WebEngineBrowser::view() const
{
    return view_;
}

QWebEnginePage* WebEngineBrowser::web2_page() const
{
    return web2_page_;
}

void WebEngineBrowser::load_web(const QUrl& address)
{
    // Must come before the load, whose navigation request is checked against this address. Each
    // local address replaces the one allowed before.
    if (address.isLocalFile())
        web_page_->allow_local_page(address);
    web_page_->load(address);
}

void WebEngineBrowser::web_back()
{
    view_->back();
}

void WebEngineBrowser::web_forward()
{
    view_->forward();
}

void WebEngineBrowser::run_web_script(const QString& script)
{
    // The application world shares the document with the page but not its JavaScript variables, so
    // neither side's names disturb the other's.
    web_page_->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void WebEngineBrowser::load_web2(const QUrl& address)
{
    web2_page_->load(address);
}

void WebEngineBrowser::run_web2_script(const QString& script, std::function<void(const QVariant&)> done)
{
    web2_page_->runJavaScript(script, QWebEngineScript::ApplicationWorld, std::move(done));
}

void WebEngineBrowser::bypass_cache_once(const QUrl& address)
{
    // The interceptor serves both pages and forgets the address after one matching request, so
    // this has to be called before the load it is meant for.
    cache_bypass_.bypass_once(address);
}

}  // namespace tarvelo
