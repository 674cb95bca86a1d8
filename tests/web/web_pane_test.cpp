#include "../mainwindow/article_fixture.h"
#include "local_http_server.h"

#include "mainwindow/template_list.h"
#include "platform/manual_timers.h"
#include "support/test_files.h"
#include "web/browser/web_engine_browser.h"
#include "web/browser_module.h"
#include "web/web_engine.h"
#include "web/web_engine_panes.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace tarvelo::test {
namespace {

// Generous: a loaded machine starts the engine and its pages slowly.
constexpr int wait_ms = 60000;

// Runs the event loop until `done` holds, for at most `timeout_ms`. The
// browser engine's work runs only in a real event loop, not in the short
// bursts of event processing that QTest::qWaitFor gives it.
bool wait_until(const std::function<bool()>& done, int timeout_ms = wait_ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// The window with real web panes, its timer ticked by the test, and the
// edition's sites on a local server (or on one that is down).
class WebPaneTest : public ArticleTest {
public:
    void SetUp() override
    {
        ArticleTest::SetUp();
        name_ = QCoreApplication::applicationName();
        version_ = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion("2.00.0007");
        QCoreApplication::setApplicationName("Tarvelo");
        const QString bundled = qEnvironmentVariable("TARVELO_PROGRAM_DIR") + "/preload.html";
        ASSERT_TRUE(QFile::copy(bundled, program + "/preload.html")) << bundled.toStdString();
        use_sites(server.base());
        scoped_timers = std::make_unique<ScopedTimers>(manual_timers);
        web_panes_maker = [this](QWidget* window) {
            const auto start = [this](QWidget* container, BrowserEngineEvents events) {
                auto started = std::make_unique<WebEngineBrowser>(container, std::move(events));
                browser = started.get();
                return StartedBrowser{std::move(started), {}};
            };
            auto made = std::make_unique<WebEnginePanes>(window, BrowserStarter{{}, start});
            panes = made.get();
            browser = nullptr;
            documents = 0;
            QObject::connect(panes, &WebPanes::web2_document_complete, [this] { ++documents; });
            return made;
        };
    }

    void TearDown() override
    {
        ArticleTest::TearDown();
        scoped_timers.reset();
        QCoreApplication::setApplicationName(name_);
        QCoreApplication::setApplicationVersion(version_);
    }

    void use_sites(const QString& base)
    {
        write_file(program + "/edition.xml", QString("<edition><hebrew_website>%1maker/</hebrew_website>"
                                                     "<product_website>%1product/</product_website>"
                                                     "<secondary_version_site>%1secondary/</secondary_version_site>"
                                                     "</edition>")
                                                 .arg(base)
                                                 .toUtf8());
    }

    // Opens the window and waits for its start page to have loaded (which of
    // its status blocks shows depends on how soon the query answers).
    void open_web_window()
    {
        open_window();
        ASSERT_TRUE(wait_until([this] { return browser != nullptr; }));
        ASSERT_TRUE(wait_until([this] { return on_start_page(); }));
        ASSERT_TRUE(wait_until([this] {
            return run_script(browser->web_view()->page(),
                              "document.readyState==='complete'&&document.getElementById('stat1')!==null")
                .toBool();
        }));
    }

    QUrl web_address() const { return browser->web_view()->url(); }
    bool on_start_page() const { return web_address() == QUrl::fromLocalFile(program + "/preload.html"); }

    // The answer of `script` in `page`; invalid when none came in time.
    static QVariant run_script(QWebEnginePage* page, const QString& script)
    {
        auto answer = std::make_shared<std::optional<QVariant>>();
        page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                            [answer](const QVariant& value) { *answer = value; });
        EXPECT_TRUE(wait_until([&] { return answer->has_value(); }));
        return answer->value_or(QVariant());
    }

    QString stat_visibility(const char* id) const
    {
        return run_script(browser->web_view()->page(),
                          QString("(function(){const e=document.getElementById('%1');"
                                  "return e===null?'':getComputedStyle(e).visibility;})()")
                              .arg(id))
            .toString();
    }

    // Asks again until the status block shows `visibility`.
    bool await_visibility(const char* id, const QString& visibility) const
    {
        QElapsedTimer waited;
        waited.start();
        while (stat_visibility(id) != visibility) {
            if (waited.elapsed() > wait_ms)
                return false;
            wait_until([] { return false; }, 20);
        }
        return true;
    }

    // Waits for Web2 to have completed `count` documents since the window
    // opened, the last one from `target`, and for the window to have acted
    // on it: the page answers scripts in order, so one more answers after
    // the window's own.
    void await_query(const QString& target, int count)
    {
        ASSERT_TRUE(wait_until([&] { return documents >= count; }, wait_ms)) << target.toStdString();
        ASSERT_FALSE(server.requests_for(target).empty()) << target.toStdString();
        EXPECT_EQ(browser->web2_page()->url(), QUrl(server.base() + target.mid(1)));
        run_script(browser->web2_page(), "0");
    }

    ManualTimer& timer() const { return *manual_timers.made().at(0); }
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            timer().tick();
    }

    LocalHttpServer server;
    ManualTimers manual_timers;
    std::unique_ptr<ScopedTimers> scoped_timers;
    WebEnginePanes* panes = nullptr;
    WebEngineBrowser* browser = nullptr;  // once the panes have started it
    int documents = 0;  // completed by Web2

private:
    QString name_;
    QString version_;
};

TEST_F(WebPaneTest, StartShowsTheStartPageAndQueriesTheEditionSiteWithTheVersion)
{
    for (const auto& [edition, site] : {std::pair{"Tarvelo", "product"}, std::pair{"Lumiset", "maker"}}) {
        SCOPED_TRACE(edition);
        window.reset();
        QCoreApplication::setApplicationName(edition);
        open_web_window();
        await_query(QString("/%1/verlmn.php?curver=2.07").arg(site), 1);
        EXPECT_TRUE(timer().active());
        EXPECT_EQ(timer().interval_ms(), 1000);
        EXPECT_TRUE(on_start_page());
        EXPECT_TRUE(control<QWidget>("Frversion")->isHidden());
    }
}

// Screen readers find one window of the program, a frame named by its
// caption: the windows the browser engine draws through stay off the list.
TEST_F(WebPaneTest, ScreenReadersSeeTheMainWindowAlone)
{
    open_web_window();
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    QStringList windows;
    for (int i = 0; i < application->childCount(); ++i)
        windows << application->child(i)->text(QAccessible::Name);
    EXPECT_EQ(windows, QStringList({window->windowTitle()}));
    QAccessibleInterface* main_window = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_EQ(main_window->role(), QAccessible::Window);
    EXPECT_EQ(main_window->text(QAccessible::Name), window->windowTitle());
}

// The site's help out of reach, the help page shipped for the interface
// language shows; without it the engine's page stays, and one line says why.
TEST_F(WebPaneTest, HelpThatCannotBeReachedShowsTheShippedHelpPage)
{
    const QString down = LocalHttpServer::down_base();
    use_sites(down);
    const QString shipped = program + "/help/Hebrew.html";
    QDir().mkpath(program + "/help");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TARVELO_PROGRAM_DIR") + "/help/Hebrew.html", shipped));
    open_web_window();
    // The start's own query to the site has failed: the engine's network side
    // is up, which can take seconds on a loaded machine.
    ASSERT_TRUE(await_visibility("stat2", "visible"));
    window->nav(3)->click();
    EXPECT_TRUE(wait_until([&] { return web_address() == QUrl::fromLocalFile(shipped); }))
        << web_address().toString().toStdString();
    EXPECT_TRUE(wait_until([&] {
        return run_script(browser->web_view()->page(), "document.body.innerText").toString().contains("Ctrl+Shift+S");
    }));

    // Messages come from the engine's threads too.
    static QMutex guard;
    static QStringList warnings;
    const auto help_warnings = [] {
        const QMutexLocker locker(&guard);
        return warnings.filter("help page");
    };
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        const QMutexLocker locker(&guard);
        if (type == QtWarningMsg)
            warnings << text;
    });
    QFile::remove(shipped);
    window->nav(3)->click();
    EXPECT_TRUE(wait_until([&] { return web_address() == QUrl(down + "product/?FAQ"); }));
    // The line comes once the engine has given up on the site; a second one
    // or another page would follow it closely.
    EXPECT_TRUE(wait_until([&] { return !help_warnings().isEmpty(); }));
    wait_until([] { return false; }, 500);
    qInstallMessageHandler(previous);
    EXPECT_EQ(web_address(), QUrl(down + "product/?FAQ"));
    EXPECT_EQ(help_warnings().size(), 1) << warnings.join('\n').toStdString();
}

// Help asked for at any moment of the start page's load is shown: the
// engine drops an address asked for just as a page ends loading, which a
// loaded machine hits at one of these moments or another.
TEST_F(WebPaneTest, HelpAskedForWhileTheStartPageLoadsIsShown)
{
    use_sites(LocalHttpServer::down_base());
    const QString shipped = program + "/help/Hebrew.html";
    QDir().mkpath(program + "/help");
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TARVELO_PROGRAM_DIR") + "/help/Hebrew.html", shipped));
    for (const int after_ms : {0, 10, 20, 30, 40, 60, 80, 120}) {
        SCOPED_TRACE(after_ms);
        window.reset();
        open_window();
        ASSERT_TRUE(wait_until([this] { return browser != nullptr; }));
        wait_until([] { return false; }, after_ms);
        window->nav(3)->click();
        EXPECT_TRUE(wait_until([&] { return web_address() == QUrl::fromLocalFile(shipped); }))
            << web_address().toString().toStdString();
    }
}

// Turned off in the settings, the start asks nothing of any site and the
// start page says why no news comes; home does the same.
TEST_F(WebPaneTest, WithTheNewsCheckOffTheStartAsksNothing)
{
    QDir().mkpath(appdata + "/Verodi/Tarvelo");
    write_file(appdata + "/Verodi/Tarvelo/config.xml", "<interface><lang>hebrew</lang><checknews>0</checknews></interface>");
    open_window();
    ASSERT_TRUE(wait_until([this] { return browser != nullptr; }));
    ASSERT_TRUE(wait_until([this] { return on_start_page(); }));
    EXPECT_TRUE(await_visibility("stat3", "visible"));
    EXPECT_EQ(stat_visibility("stat1"), "hidden");
    window->nav(0)->click();
    EXPECT_TRUE(await_visibility("stat3", "visible"));
    wait_until([] { return false; }, 300);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(documents, 0);
    EXPECT_FALSE(timer().active());
}

// The program's own way: the engine's module from the program folder, loaded
// once the pane has been painted; without the module the pane says why and
// the cover side works on.
TEST_F(WebPaneTest, TheEngineComesFromTheModuleInTheProgramFolder)
{
    web_panes_maker = web_engine_panes(qEnvironmentVariable("TARVELO_PROGRAM_DIR"));
    open_window();
    EXPECT_TRUE(wait_until([&] { return !server.requests_for("/product/verlmn.php?curver=2.07").empty(); }));
    EXPECT_NE(window->findChild<QWebEngineView*>(), nullptr);

    window.reset();
    web_panes_maker = web_engine_panes(program);
    open_window();
    const auto failure_message = [&]() -> QLabel* {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text().startsWith("The web pane cannot start: "))
                return label;
        return nullptr;
    };
    // A layout shows what it is given once the event loop comes round.
    EXPECT_TRUE(wait_until([&] { return failure_message() && failure_message()->isVisible(); }));
    install_store();
    choose_template("tall");
    EXPECT_FALSE(control<QWidget>("Frview")->isHidden());
}

TEST_F(WebPaneTest, ANamedPageReplacesTheStartPageAndHomeRunsTheWholeStartAgain)
{
    const QString query = "/product/verlmn.php?curver=2.07";
    server.pages[query] = {200, version_page(server.base() + "news.html"), "max-age=3600"};
    server.pages["/news.html"] = {200, "<html><head><title>News</title></head><body>News</body></html>", {}};
    // The named page may replace the start page before it has been looked at.
    open_window();
    ASSERT_TRUE(wait_until([&] { return browser && web_address() == QUrl(server.base() + "news.html"); }));
    EXPECT_FALSE(timer().active());
    EXPECT_FALSE(server.requests_for(query).front().headers.contains("pragma"));

    server.pages[query] = {200, version_page("javascript:void(0)"), {}};
    window->nav(0)->click();
    await_query(query, 2);
    EXPECT_EQ(server.requests_for(query).size(), 2u);
    EXPECT_TRUE(timer().active());
    EXPECT_TRUE(wait_until([&] { return on_start_page(); }));
    // The finished query's cached copy was dropped, so this one went to the network.
    EXPECT_EQ(server.requests_for(query).back().headers.value("pragma"), "no-cache");

    // Back and forward walk the pane's history, once the start page is in it:
    // while it loads, back would leave the page before the named one.
    ASSERT_TRUE(await_visibility("stat1", "visible"));
    window->nav(1)->click();
    ASSERT_TRUE(wait_until([&] { return web_address() == QUrl(server.base() + "news.html"); }));
    window->nav(2)->click();
    EXPECT_TRUE(wait_until([&] { return on_start_page(); }));
}

TEST_F(WebPaneTest, WithoutANamedPageTheFallbackQueryGoesOutAtTheSixthTick)
{
    for (const auto& [edition, page] : {std::pair{"Tarvelo", "vertrv"}, std::pair{"Lumiset", "verlmn"}}) {
        SCOPED_TRACE(edition);
        window.reset();
        QCoreApplication::setApplicationName(edition);
        const QString site = QString(edition) == "Lumiset" ? "maker" : "product";
        server.pages["/" + site + "/verlmn.php?curver=2.07"] = {200, "<html><body>No news</body></html>", {}};
        const QString fallback = QString("/secondary/%1.php?curver=2.07").arg(page);
        server.pages[fallback] = {200, version_page(server.base() + "news.html"), {}};
        open_web_window();
        await_query("/" + site + "/verlmn.php?curver=2.07", 1);
        tick(5);
        EXPECT_TRUE(timer().active());
        EXPECT_TRUE(server.requests_for(fallback).empty());
        tick(1);
        EXPECT_FALSE(timer().active());
        await_query(fallback, 2);
        EXPECT_TRUE(wait_until([&] { return web_address() == QUrl(server.base() + "news.html"); }));
    }
}

// The fallback query goes out while the user is on a cover: the cover and the
// chosen template stay, and the named page waits in the pane behind it.
TEST_F(WebPaneTest, TheFallbackQueryLeavesTheChosenCoverOnShow)
{
    server.pages["/product/verlmn.php?curver=2.07"] = {200, "<html><body>No news</body></html>", {}};
    server.pages["/secondary/vertrv.php?curver=2.07"] = {200, version_page(server.base() + "news.html"), {}};
    install_store();
    open_web_window();
    await_query("/product/verlmn.php?curver=2.07", 1);
    choose_template("tall");
    tick(6);
    await_query("/secondary/vertrv.php?curver=2.07", 2);
    EXPECT_TRUE(wait_until([&] { return web_address() == QUrl(server.base() + "news.html"); }));
    EXPECT_FALSE(control<QWidget>("Frview")->isHidden());
    EXPECT_FALSE(control<QWidget>("Frversion")->isHidden());
    ASSERT_NE(control<TemplateList>("tavnit")->currentItem(), nullptr);
    EXPECT_EQ(control<TemplateList>("tavnit")->currentItem()->text(), "tall");
}

TEST_F(WebPaneTest, OnlyAWebAddressIsFollowed)
{
    const QString query = "/product/verlmn.php?curver=2.07";
    server.pages[query] = {200, version_page("javascript:document.title='taken'"), {}};
    open_web_window();
    await_query(query, 1);
    int queries = 1;
    for (const char* named : {"javascript:document.title='taken'", "file:///etc/passwd", "data:text/html,taken",
                              "news.html", "", "http://"}) {
        SCOPED_TRACE(named);
        server.pages[query] = {200, version_page(named), {}};
        window->nav(0)->click();
        await_query(query, ++queries);
        EXPECT_TRUE(on_start_page());
        EXPECT_NE(run_script(browser->web_view()->page(), "document.title").toString(), "taken");
        EXPECT_TRUE(timer().active());
    }
}

TEST_F(WebPaneTest, AFailingQueryShowsTheSecondStatusBlock)
{
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down ? "server down" : "page missing");
        window.reset();
        use_sites(down ? LocalHttpServer::down_base() : server.base());
        open_window();
        ASSERT_TRUE(wait_until([this] { return browser != nullptr; }));
        EXPECT_TRUE(await_visibility("stat2", "visible"));
        EXPECT_EQ(stat_visibility("stat1"), "hidden");
        EXPECT_TRUE(on_start_page());
        EXPECT_TRUE(timer().active());
        EXPECT_TRUE(answers.calls.empty());
    }
}

TEST_F(WebPaneTest, HelpWithUnsavedEditsAsksToSaveFirstAndLeavesTheCover)
{
    install_store();
    open_web_window();
    choose_template("tall");
    ASSERT_FALSE(control<QWidget>("Frversion")->isHidden());
    edit_current_text("edited");
    answers.question_answers = {true};
    window->nav(3)->click();
    ASSERT_EQ(answers.calls_of("question").size(), 1u);
    EXPECT_EQ(answers.calls_of("question")[0].title, "Attention");
    EXPECT_EQ(saved_texts("tall", 1, 2), QStringList({"edited"}));
    EXPECT_EQ(control<TemplateList>("tavnit")->currentItem(), nullptr);
    EXPECT_TRUE(control<QWidget>("Frversion")->isHidden());
    EXPECT_TRUE(control<QWidget>("Frview")->isHidden());
    const QWidget* prev = control<QWidget>("prev");
    EXPECT_TRUE(panes->web()->isAncestorOf(window->childAt(prev->geometry().center())));
    EXPECT_TRUE(wait_until([&] { return web_address() == QUrl(server.base() + "product/?FAQ"); }));
}

// Focus the user gives the pane (a click, Tab, a shortcut) leaves the cover;
// the engine focusing its own page, or the window coming back to the front,
// does not.
TEST_F(WebPaneTest, FocusTheUserGivesThePaneLeavesTheCover)
{
    install_store();
    open_web_window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto& [reason, leaves] : {std::pair{Qt::OtherFocusReason, false}, std::pair{Qt::ActiveWindowFocusReason, false},
                                         std::pair{Qt::MouseFocusReason, true}, std::pair{Qt::TabFocusReason, true},
                                         std::pair{Qt::ShortcutFocusReason, true}}) {
        SCOPED_TRACE(reason);
        choose_template("tall");
        control<QWidget>("tavnit")->setFocus(Qt::OtherFocusReason);
        panes->web()->setFocus(reason);
        if (leaves) {
            EXPECT_TRUE(wait_until([&] { return control<QWidget>("Frview")->isHidden(); }));
            EXPECT_EQ(control<TemplateList>("tavnit")->currentItem(), nullptr);
        } else {
            EXPECT_FALSE(control<QWidget>("Frview")->isHidden());
            EXPECT_NE(control<TemplateList>("tavnit")->currentItem(), nullptr);
        }
    }
}

TEST_F(WebPaneTest, PagesOpenNoWindowsAndReadNoFilesOfTheComputer)
{
    const QString query = "/product/verlmn.php?curver=2.07";
    server.pages[query] = {200, version_page(server.base() + "opener.html"), {}};
    server.pages["/opener.html"] = {200, "<html><body><script>window.open('/popup.html');</script></body></html>", {}};
    open_window();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    ASSERT_TRUE(wait_until([&] { return browser && web_address() == QUrl(server.base() + "opener.html"); }));
    ASSERT_TRUE(wait_until([&] {
        return run_script(browser->web_view()->page(), "document.readyState").toString() == "complete";
    }));
    EXPECT_TRUE(server.requests_for("/popup.html").empty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);

    server.pages[query] = {200, version_page(""), {}};
    window->nav(0)->click();
    ASSERT_TRUE(wait_until([&] { return on_start_page(); }));
    ASSERT_TRUE(await_visibility("stat1", "visible"));
    const QString reading = run_script(browser->web_view()->page(),
                                       "(function(){try{const r=new XMLHttpRequest();"
                                       "r.open('GET','edition.xml',false);r.send();return 'read';}"
                                       "catch(e){return 'refused';}})()")
                                .toString();
    EXPECT_EQ(reading, "refused");
}

}  // namespace
}  // namespace tarvelo::test
