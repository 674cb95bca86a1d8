#include "web/web_engine_panes.h"

#include "web/guarded_page.h"

#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace tarvelo {
namespace {

// The colour of the start page, so the pane does not flash while it loads.
const QColor blank_page_colour(243, 241, 236);

QString json_text(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

void keep_pages_to_themselves(QWebEngineSettings* settings)
{
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
}

}  // namespace

WebEnginePanes::WebEnginePanes(QWidget* window) : web_(new QWidget(window))
{
    web_->setAutoFillBackground(true);
    QPalette palette = web_->palette();
    palette.setColor(QPalette::Window, blank_page_colour);
    web_->setPalette(palette);
    web_->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(web_);
    layout->setContentsMargins(0, 0, 0, 0);
    web_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &WebEnginePanes::focus_changed);
}

WebEnginePanes::~WebEnginePanes()
{
    // Pages hand their unanswered requests back as they go; nobody listens now.
    closing_ = true;
    blockSignals(true);
    delete view_;
    delete web_page_;
    delete web2_page_;
    delete profile_;
}

bool WebEnginePanes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == web_ && event->type() == QEvent::Paint && !start_scheduled_) {
        start_scheduled_ = true;
        QTimer::singleShot(0, this, &WebEnginePanes::start_engine);
    }
    return false;
}

// An off-the-record profile: nothing of the pages is written to disk.
void WebEnginePanes::start_engine()
{
    profile_ = new QWebEngineProfile();
    profile_->setUrlRequestInterceptor(&cache_bypass_);
    keep_pages_to_themselves(profile_->settings());
    web_page_ = new GuardedPage(profile_, nullptr);
    web2_page_ = new GuardedPage(profile_, nullptr);
    view_ = new QWebEngineView(web_);
    view_->setPage(web_page_);
    web_->layout()->addWidget(view_);
    web_->setFocusProxy(view_);
    connect(web_page_, &QWebEnginePage::loadFinished, this, &WebEnginePanes::web_load_finished);
    connect(web2_page_, &QWebEnginePage::loadingChanged, this, &WebEnginePanes::web2_loading_changed);
    if (waiting_web_address_)
        navigate_web(*std::exchange(waiting_web_address_, std::nullopt));
    if (waiting_web2_address_)
        navigate_web2(*std::exchange(waiting_web2_address_, std::nullopt));
}

QWebEnginePage* WebEnginePanes::web2_page() const
{
    return web2_page_;
}

void WebEnginePanes::navigate_web(const QUrl& address)
{
    if (!view_) {
        waiting_web_address_ = address;
        return;
    }
    if (address.isLocalFile())
        web_page_->allow_local_page(address);
    web_loading_ = true;
    web_page_->load(address);
}

void WebEnginePanes::web_go_back()
{
    if (view_)
        view_->back();
}

void WebEnginePanes::web_go_forward()
{
    if (view_)
        view_->forward();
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
    if (!view_ || web_loading_)
        waiting_web_scripts_ << script;
    else
        web_page_->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void WebEnginePanes::web_load_finished()
{
    web_loading_ = false;
    for (const QString& script : std::exchange(waiting_web_scripts_, {}))
        web_page_->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void WebEnginePanes::navigate_web2(const QUrl& address)
{
    if (!web2_page_)
        waiting_web2_address_ = address;
    else
        web2_page_->load(address);
}

void WebEnginePanes::web2_loading_changed(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) {
        emit web2_navigate_error(info.errorCode());
        emit web2_document_complete();
    } else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
        emit web2_document_complete();
    }
}

void WebEnginePanes::read_web2_element(const QString& id, std::function<void(std::optional<QString>)> done)
{
    if (!web2_page_)
        return;
    const QString script =
        QString("(function(){const e=document.getElementById(%1);return e===null?null:e.innerHTML;})()")
            .arg(json_text(id));
    web2_page_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                              [this, done = std::move(done)](const QVariant& result) {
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
    cache_bypass_.bypass_once(address);
}

void WebEnginePanes::focus_changed(QWidget* old, QWidget* now)
{
    const auto inside = [this](QWidget* widget) { return widget && (widget == web_ || web_->isAncestorOf(widget)); };
    if (inside(now) && !inside(old))
        emit web_got_focus();
}

}  // namespace tarvelo
