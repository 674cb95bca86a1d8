// The web pane: the start page, the version query with its fallback, and the
// page the version service names.
#include "mainwindow/article.h"

#include "model/program_version.h"
#include "mainwindow/hit_area_layer.h"
#include "model/settings.h"
#include "widgets/interface_language.h"
#include "mainwindow/preview_box.h"
#include "widgets/tag.h"
#include "mainwindow/template_list.h"
#include "platform/timers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>

namespace tarvelo {
namespace {

// The version service may name only a web page: an address that could run
// script in the pane or open the computer's files is ignored.
bool is_web_page(const QUrl& address)
{
    return address.isValid() && (address.scheme() == "http" || address.scheme() == "https") &&
           !address.host().isEmpty();
}

}  // namespace

QString Article::edition_site() const
{
    return app_.edition.value(edition_title_ == hebrew_edition_title ? "hebrew_website" : "product_website");
}

void Article::nav_Click(int index)
{
    const QString curver = caption_version(QCoreApplication::applicationVersion());
    const bool hebrew = edition_title_ == hebrew_edition_title;
    if (web_panes_)
        set_tag(web_panes_->web(), {});
    version_url_ = edition_site();
    const QString help_page = hebrew ? "helpdesk.html" : "?FAQ";
    nav_error_.clear();
    if (web_panes_) {
        switch (index) {
        case 0:
            version_url_ += "verlmn.php?curver=" + curver;
            if (!news_check_on(app_)) {
                // Turned off in the settings: nothing leaves the computer,
                // and the start page says why no news comes.
                web_panes_->navigate_web(start_page());
                web_panes_->set_web_visibility({{"stat1", "hidden"}, {"stat3", "visible"}});
                break;
            }
            Timer_->start();
            web_panes_->navigate_web(start_page());
            web_panes_->navigate_web2(QUrl(version_url_));
            break;
        case 1:
            web_panes_->web_go_back();
            break;
        case 2:
            web_panes_->web_go_forward();
            break;
        case 3:
            help_address_ = QUrl(version_url_ + help_page);
            web_panes_->navigate_web(help_address_);
            break;
        case 99:
            web_panes_->navigate_web2(QUrl(app_.edition.value("secondary_version_site") + (hebrew ? "verlmn" : "vertrv") +
                                           ".php?curver=" + curver));
            break;
        default:
            break;
        }
    }
    // The timer's fallback query goes out behind the scenes: leaving the
    // cover there would take a chosen template away from the user seconds
    // after the start, with nobody near the web pane.
    if (index != 99)
        got_web();
}

QUrl Article::start_page() const
{
    return QUrl::fromLocalFile(app_.program_folder + QDir::separator() + "preload.html");
}

// The counter is not reset by a new start, only when it passes 5.
void Article::Timer_Timer()
{
    ++tick_count_;
    if (tick_count_ > 5) {
        tick_count_ = 0;
        Timer_->stop();
        nav_Click(99);
    }
}

void Article::got_web()
{
    // A save that failed keeps the cover on show with its edits.
    if (!checksav())
        return;
    end_history();
    prev_->lower();
    {
        const QSignalBlocker blocker(tavnit_);
        tavnit_->setCurrentRow(-1);
        tavnit_->clearSelection();
    }
    Frversion_->hide();
    Frview_->hide();
    hit_areas_->set_walkable(false);
}

// The site's help cannot be reached: the help page shipped for the interface
// language stands in for it. Without one the engine's own page stays and
// says the site cannot be reached.
void Article::Web_NavigateError(const QUrl& address)
{
    if (address != help_address_)
        return;
    const QString page = offline_help_page(app_);
    if (!QFileInfo(page).isFile()) {
        qWarning("The help page %s is missing", qPrintable(QDir::toNativeSeparators(page)));
        return;
    }
    web_panes_->navigate_web(QUrl::fromLocalFile(page));
}

void Article::Web2_NavigateError(int status_code)
{
    nav_error_ = QString::number(status_code);
}

void Article::Web2_DocumentComplete()
{
    if (!web_panes_)
        return;
    const QString queried = version_url_;
    if (!nav_error_.isEmpty()) {
        web_panes_->set_web_visibility({{"stat1", "hidden"}, {"stat2", "visible"}});
        clear_url_cache(queried);
        return;
    }
    web_panes_->read_web2_element("navigate", [this, queried](const std::optional<QString>& named) {
        navigate_to_named_page(named, queried);
    });
}

// A page that names nothing usable leaves the timer running, so the fallback
// query still goes out.
void Article::navigate_to_named_page(const std::optional<QString>& named, const QString& queried)
{
    if (!named)
        return;
    const QUrl address(named->trimmed(), QUrl::StrictMode);
    if (!is_web_page(address))
        return;
    web_panes_->navigate_web(address);
    Timer_->stop();
    clear_url_cache(queried);
}

void Article::clear_url_cache(const QString& address)
{
    const QString maker = app_.edition.value("hebrew_website");
    const QString product = app_.edition.value("product_website");
    for (const QString& page : {address, maker + "verlm.php", product + "version.html", maker + "webport.html"})
        web_panes_->delete_cache_entry(QUrl(page));
}

}  // namespace tarvelo
