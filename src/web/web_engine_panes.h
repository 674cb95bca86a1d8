#pragma once
// `Web` and `Web2` on the browser engine. The engine starts once `Web` has
// been painted for the first time, so it never holds up the window's first
// paint; what the window asks before then is done as soon as it is there.
#include "mainwindow/web_panes.h"
#include "web/browser_engine.h"

#include <QStringList>
#include <QThread>
#include <memory>

namespace tarvelo {

class WebEnginePanes : public WebPanes {
    Q_OBJECT
public:
    WebEnginePanes(QWidget* window, BrowserStarter start_browser);
    ~WebEnginePanes() override;

    QWidget* web() const override { return web_; }
    void navigate_web(const QUrl& address) override;
    void web_go_back() override;
    void web_go_forward() override;
    void set_web_visibility(const std::vector<ElementVisibility>& elements) override;
    void navigate_web2(const QUrl& address) override;
    void read_web2_element(const QString& id, std::function<void(std::optional<QString>)> done) override;
    void delete_cache_entry(const QUrl& address) override;

    // Null until the engine has started, and when it could not.
    BrowserEngine* browser() const { return browser_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load_engine();
    void load_module();
    void start_engine();
    void send_waiting_requests();
    void show_failure(const QString& error);
    static QString shared_graphics_missing();
    void run_or_keep_web_script(const QString& script);
    void web_load_finished();
    void web2_finished(std::optional<int> error);
    void focus_changed(QWidget* old, QWidget* now);

    QWidget* web_;
    BrowserStarter start_browser_;
    // A QThread, not a plain one: the QLibrary made there is a QObject, and Qt
    // frees a thread's own data only for threads it runs itself.
    std::unique_ptr<QThread> loader_;
    std::unique_ptr<BrowserEngine> starting_browser_;  // made, its view not yet shown
    std::unique_ptr<BrowserEngine> browser_;
    bool closing_ = false;
    // What Web loads at the program's asking, until the load ends.
    std::optional<QUrl> loading_web_address_;
    // Of the last widget given the focus; only the user's own ways count as
    // going to the pane, not the engine focusing its page.
    Qt::FocusReason last_focus_reason_ = Qt::OtherFocusReason;
    // Asked before the engine was there, or while a page of this computer
    // loaded; the last one asked wins.
    std::optional<QUrl> waiting_web_address_;
    std::optional<QUrl> waiting_web2_address_;
    std::vector<QUrl> waiting_cache_bypasses_;
    QStringList waiting_web_scripts_;  // for the document last asked for, once it has loaded
};

}  // namespace tarvelo
