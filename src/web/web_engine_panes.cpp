#include "web/web_engine_panes.h"

#include "widgets/after_first_paint.h"

#include <QApplication>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QOpenGLContext>
#include <QTimer>
#include <QVBoxLayout>
#include <dlfcn.h>

namespace tarvelo {
namespace {

// The colour of the start page, so the pane does not flash while it loads.
const QColor blank_page_colour(243, 241, 236);

QString json_text(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The engine draws through a graphics context shared with the window's. The
// application object would make it when asked before it exists, but that
// costs tens of milliseconds before the first frame, so it is made here,
// before the engine's libraries are loaded, which look for it: on the loading
// thread where the platform allows, as making it can take as long again. An
// invalid one, where the screen has no OpenGL, sends the engine to software
// drawing. Qt exports the setter for its own modules and no header declares
// it, so it is looked up: a Qt without it leaves the pane without its engine,
// not the program unable to start.
bool make_shared_graphics_context()
{
    if (QOpenGLContext::globalShareContext())
        return true;
    using Setter = void (*)(QOpenGLContext*);
    const auto set_global_share_context =
        reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "_Z30qt_gl_set_global_share_contextP14QOpenGLContext"));
    if (!set_global_share_context)
        return false;
    auto* context = new QOpenGLContext();
    context->create();
    // Owned by the application, as the one it would make itself.
    context->moveToThread(qApp->thread());
    QMetaObject::invokeMethod(qApp, [context] { context->setParent(qApp); });
    set_global_share_context(context);
    return true;
}

bool given_by_user(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

}  // namespace

WebEnginePanes::WebEnginePanes(QWidget* window, BrowserStarter start_browser)
    : web_(new QWidget(window)), start_browser_(std::move(start_browser))
{
    web_->setAutoFillBackground(true);
    QPalette palette = web_->palette();
    palette.setColor(QPalette::Window, blank_page_colour);
    web_->setPalette(palette);
    web_->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(web_);
    layout->setContentsMargins(0, 0, 0, 0);
    after_first_paint(*web_, this, [this] { load_engine(); });
    // Focus events carry the reason; the change of focus comes just after them.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &WebEnginePanes::focus_changed);
}

WebEnginePanes::~WebEnginePanes()
{
    // Pages hand their unanswered requests back as they go; nobody listens now.
    closing_ = true;
    blockSignals(true);
    if (loader_)
        loader_->wait();
    starting_browser_.reset();
    browser_.reset();
}

bool WebEnginePanes::eventFilter(QObject*, QEvent* event)
{
    // A window's own focus event comes before its widget's, so the widget's
    // reason is the one kept.
    if (event->type() == QEvent::FocusIn)
        last_focus_reason_ = static_cast<QFocusEvent*>(event)->reason();
    return false;
}

// The start comes back to this thread once the libraries are in; the thread
// is joined before this object goes, so it never posts to a dead one.
void WebEnginePanes::load_engine()
{
    if (!start_browser_.load) {
        if (make_shared_graphics_context())
            start_engine();
        else
            show_failure(shared_graphics_missing());
        return;
    }
    // Asking wakes the platform's graphics, the slow part of making the
    // context; where it may not be made on another thread, it is made here.
    loader_.reset(QThread::create([this] {
        if (QOpenGLContext::supportsThreadedOpenGL())
            make_shared_graphics_context();
        QMetaObject::invokeMethod(this, &WebEnginePanes::load_module, Qt::QueuedConnection);
    }));
    loader_->start();
}

void WebEnginePanes::load_module()
{
    loader_->wait();
    if (!make_shared_graphics_context()) {
        show_failure(shared_graphics_missing());
        return;
    }
    loader_.reset(QThread::create([this] {
        start_browser_.load();
        QMetaObject::invokeMethod(this, &WebEnginePanes::start_engine, Qt::QueuedConnection);
    }));
    loader_->start();
}

QString WebEnginePanes::shared_graphics_missing()
{
    return tr("this Qt cannot share its graphics with the browser engine");
}

void WebEnginePanes::start_engine()
{
    BrowserEngineEvents events;
    events.web_load_finished = [this] { web_load_finished(); };
    events.web_load_failed = [this](const QUrl& address) { emit web_load_failed(address); };
    events.web2_finished = [this](std::optional<int> error) { web2_finished(error); };
    StartedBrowser started = start_browser_.start(web_, std::move(events));
    if (!started.engine) {
        show_failure(started.error);
        return;
    }
    // Showing the view and sending what waited each take an event of their
    // own, so the window's thread answers between them and the engine's
    // start. Until the engine is in browser_, requests keep waiting in order.
    starting_browser_ = std::move(started.engine);
    QTimer::singleShot(0, this, [this] {
        web_->layout()->addWidget(starting_browser_->view());
        web_->setFocusProxy(starting_browser_->view());
        QTimer::singleShot(0, this, &WebEnginePanes::send_waiting_requests);
    });
}

void WebEnginePanes::send_waiting_requests()
{
    browser_ = std::move(starting_browser_);
    for (const QUrl& address : std::exchange(waiting_cache_bypasses_, {}))
        browser_->bypass_cache_once(address);
    if (waiting_web_address_)
        navigate_web(*std::exchange(waiting_web_address_, std::nullopt));
    // A page's first load starts its share of the engine: an event apiece.
    QTimer::singleShot(0, this, [this] {
        if (waiting_web2_address_)
            navigate_web2(*std::exchange(waiting_web2_address_, std::nullopt));
    });
}

// The pane says so instead of staying blank; the rest of the window works on.
void WebEnginePanes::show_failure(const QString& error)
{
    qWarning("The web pane cannot start: %s", qPrintable(error));
    auto* message = new QLabel(tr("The web pane cannot start: %1").arg(error), web_);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setMargin(24);
    web_->layout()->addWidget(message);
}

// The engine can drop a navigation asked for just as a page ends loading; a
// page of this computer ends within moments, so what is asked meanwhile
// waits for it. A page from the web may take long or never end, and gives
// way at once.
void WebEnginePanes::navigate_web(const QUrl& address)
{
    if (!browser_ || (loading_web_address_ && loading_web_address_->isLocalFile())) {
        waiting_web_address_ = address;
        return;
    }
    loading_web_address_ = address;
    browser_->load_web(address);
}

void WebEnginePanes::web_go_back()
{
    if (browser_)
        browser_->web_back();
}

void WebEnginePanes::web_go_forward()
{
    if (browser_)
        browser_->web_forward();
}

void WebEnginePanes::set_web_visibility(const std::vector<ElementVisibility>& elements)
{
    QString steps;
    for (const ElementVisibility& element : elements)
        steps += QString("[%1,%2],").arg(json_text(element.id), json_text(element.visibility));
    run_or_keep_web_script(QString("(function(){for(const [id,v] of [%1]){const e=document.getElementById(id);"
                                   "if(e===null)return;e.style.visibility=v;}})()")
                               .arg(steps));
}

void WebEnginePanes::run_or_keep_web_script(const QString& script)
{
    if (!browser_ || loading_web_address_)
        waiting_web_scripts_ << script;
    else
        browser_->run_web_script(script);
}

void WebEnginePanes::web_load_finished()
{
    loading_web_address_.reset();
    // The scripts kept are for the page that waited.
    if (waiting_web_address_) {
        navigate_web(*std::exchange(waiting_web_address_, std::nullopt));
        return;
    }
    for (const QString& script : std::exchange(waiting_web_scripts_, {}))
        browser_->run_web_script(script);
}

void WebEnginePanes::navigate_web2(const QUrl& address)
{
    if (!browser_) {
        waiting_web2_address_ = address;
        return;
    }
    waiting_web2_address_.reset();  // a later address than the one that waited
    browser_->load_web2(address);
}

void WebEnginePanes::web2_finished(std::optional<int> error)
{
    if (error)
        emit web2_navigate_error(*error);
    emit web2_document_complete();
}

void WebEnginePanes::read_web2_element(const QString& id, std::function<void(std::optional<QString>)> done)
{
    if (!browser_)
        return;
    const QString script =
        QString("(function(){const e=document.getElementById(%1);return e===null?null:e.innerHTML;})()")
            .arg(json_text(id));
    browser_->run_web2_script(script, [this, done = std::move(done)](const QVariant& result) {
        if (closing_)
            return;
        if (result.typeId() == QMetaType::QString)
            done(result.toString());
        else
            done(std::nullopt);
    });
}

void WebEnginePanes::delete_cache_entry(const QUrl& address)
{
    if (browser_)
        browser_->bypass_cache_once(address);
    else
        waiting_cache_bypasses_.push_back(address);
}

void WebEnginePanes::focus_changed(QWidget* old, QWidget* now)
{
    const auto inside = [this](QWidget* widget) { return widget && (widget == web_ || web_->isAncestorOf(widget)); };
    if (inside(now) && !inside(old) && given_by_user(last_focus_reason_))
        emit web_got_focus();
}

}  // namespace tarvelo
