#pragma once
// `Web` and `Web2` on the browser engine. The engine starts once `Web` has
// been painted for the first time, so it never holds up the window's first
// paint; what the window asks before then is done as soon as it is there.
#include "mainwindow/web_panes.h"
#include "web/cache_bypass.h"


class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace tarvelo {

class GuardedPage;

class WebEnginePanes : public WebPanes {
    Q_OBJECT
public:
    explicit WebEnginePanes(QWidget* window);
    ~WebEnginePanes() override;

    QWidget* web() const override { return web_; }
    void navigate_web(const QUrl& address) override;
    void web_go_back() override;
    void web_go_forward() override;
    void set_web_visibility(const std::vector<ElementVisibility>& elements) override;
    void navigate_web2(const QUrl& address) override;
    void read_web2_element(const QString& id, std::function<void(std::optional<QString>)> done) override;
    void delete_cache_entry(const QUrl& address) override;

    // Null until the engine has started.
    QWebEngineView* web_view() const { return view_; }
    QWebEnginePage* web2_page() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start_engine();
    void run_or_keep_web_script(const QString& script);
    void web_load_finished();
    void web2_loading_changed(const QWebEngineLoadingInfo& info);
    void focus_changed(QWidget* old, QWidget* now);

    QWidget* web_;
    CacheBypass cache_bypass_;
    QWebEngineProfile* profile_ = nullptr;
    QWebEngineView* view_ = nullptr;
    GuardedPage* web_page_ = nullptr;
    GuardedPage* web2_page_ = nullptr;
    bool start_scheduled_ = false;
    bool closing_ = false;
    bool web_loading_ = false;
    std::optional<QUrl> waiting_web_address_;
    std::optional<QUrl> waiting_web2_address_;
    QStringList waiting_web_scripts_;  // for Web's document once it has loaded
};

}  // namespace tarvelo
