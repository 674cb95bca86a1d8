#pragma once
// The two browser controls of the main window: `Web`, the visible pane over
// the preview, and `Web2`, a page with no view that loads the version page.
// The window drives them through this interface; the program plugs in the
// browser engine, so the window itself builds and runs without one.
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace tarvelo {

struct ElementVisibility {
    QString id;
    QString visibility;  // a CSS visibility: "hidden", "visible"
};

class WebPanes : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The control `Web`, a child of the window, placed by the window.
    virtual QWidget* web() const = 0;
    virtual void navigate_web(const QUrl& address) = 0;
    // Without history to go to, nothing happens.
    virtual void web_go_back() = 0;
    virtual void web_go_forward() = 0;
    // Sets the style visibility of each element of Web's document in turn,
    // stopping at the first that is missing. A document still loading is
    // changed once it has loaded.
    virtual void set_web_visibility(const std::vector<ElementVisibility>& elements) = 0;

    virtual void navigate_web2(const QUrl& address) = 0;
    // Hands `done` the inner HTML of the element `id` of Web2's document, or
    // nothing when there is no such element.
    virtual void read_web2_element(const QString& id, std::function<void(std::optional<QString>)> done) = 0;

    // Makes the next load of `address` come from the network, not from a
    // copy kept by the browser.
    virtual void delete_cache_entry(const QUrl& address) = 0;

signals:
    void web_got_focus();
    // A page asked of Web could not be loaded (no network, no such site);
    // Web shows the engine's own page saying so.
    void web_load_failed(const QUrl& address);
    // A navigation of Web2 failed: an HTTP status, or the engine's negative
    // error number when no server answered. The document-complete signal of
    // the failed navigation follows.
    void web2_navigate_error(int status_code);
    void web2_document_complete();
};

// Makes the web panes on `window`; a window made without it has none.
using WebPanesMaker = std::function<std::unique_ptr<WebPanes>(QWidget* window)>;

}  // namespace tarvelo
