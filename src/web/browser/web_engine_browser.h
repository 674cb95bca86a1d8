#pragma once
// `Web` and `Web2` on Qt WebEngine: a view and a page without one, on an
// off-the-record profile, so nothing of the pages is written to disk.
#include "web/browser/cache_bypass.h"
#include "web/browser_engine.h"

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace tarvelo {

class GuardedPage;

class WebEngineBrowser : public BrowserEngine {
public:
    WebEngineBrowser(QWidget* container, BrowserEngineEvents events);
    ~WebEngineBrowser() override;

    QWidget* view() const override;
    void load_web(const QUrl& address) override;
    void web_back() override;
    void web_forward() override;
    void run_web_script(const QString& script) override;
    void load_web2(const QUrl& address) override;
    void run_web2_script(const QString& script, std::function<void(const QVariant&)> done) override;
    void bypass_cache_once(const QUrl& address) override;

    QWebEngineView* web_view() const { return view_; }
    QWebEnginePage* web2_page() const;

private:
    BrowserEngineEvents events_;
    CacheBypass cache_bypass_;
    QWebEngineProfile* profile_;
    GuardedPage* web_page_;
    GuardedPage* web2_page_;
    QWebEngineView* view_;
};

}  // namespace tarvelo
