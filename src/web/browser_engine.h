#pragma once
// The browser engine as the web panes drive it. The engine lives in a module
// of its own, loaded once the window is on screen, so the program starts
// without the engine's large libraries; this header is all that the program
// and the module share: plain virtual calls one way, callbacks the other.
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tarvelo {

struct BrowserEngineEvents {
    std::function<void()> web_load_finished;
    // Web's page could not be loaded: the address asked for.
    std::function<void(const QUrl& address)> web_load_failed;
    // Web2's navigation ended: an HTTP status or the engine's negative error
    // number when it failed, nothing when it succeeded.
    std::function<void(std::optional<int> error)> web2_finished;
};

class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;

    // The view of `Web`, a child of the container the engine was started in.
    virtual QWidget* view() const = 0;
    // A local page loads only when it is the one asked for here.
    virtual void load_web(const QUrl& address) = 0;
    virtual void web_back() = 0;
    virtual void web_forward() = 0;
    virtual void run_web_script(const QString& script) = 0;
    virtual void load_web2(const QUrl& address) = 0;
    // `done` gets the script's value; an empty one when the page goes first.
    virtual void run_web2_script(const QString& script, std::function<void(const QVariant&)> done) = 0;
    virtual void bypass_cache_once(const QUrl& address) = 0;
};

// On failure the engine is null and the error says why.
struct StartedBrowser {
    std::unique_ptr<BrowserEngine> engine;
    QString error;
};

struct BrowserStarter {
    // Loads the engine's libraries, on a thread of its own so the window
    // stays responsive; none when there is nothing to load.
    std::function<void()> load;
    // Then starts the engine in `container`, on the window's thread.
    std::function<StartedBrowser(QWidget* container, BrowserEngineEvents events)> start;
};

// The one function the module exports.
using StartBrowserEngineFunction = BrowserEngine* (*)(QWidget* container, const BrowserEngineEvents* events);
inline constexpr char start_browser_engine_symbol[] = "tarvelo_start_browser_engine";

}  // namespace tarvelo
