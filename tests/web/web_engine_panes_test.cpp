#include "web/web_engine_panes.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

// An engine that only records what it is asked; the test ends its loads.
class RecordingEngine : public BrowserEngine {
public:
    explicit RecordingEngine(QWidget* container) : view_(new QWidget(container)) {}

    QWidget* view() const override { return view_; }
    void load_web(const QUrl& address) override { loads.push_back(address); }
    void web_back() override {}
    void web_forward() override {}
    // Each script with the page last asked for when it ran.
    void run_web_script(const QString& script) override { scripts.push_back({loads.back(), script}); }
    void load_web2(const QUrl&) override {}
    void run_web2_script(const QString&, std::function<void(const QVariant&)>) override {}
    void bypass_cache_once(const QUrl&) override {}

    std::vector<QUrl> loads;
    std::vector<std::pair<QUrl, QString>> scripts;

private:
    QWidget* view_;
};

struct WebEnginePanesTest : ::testing::Test {
    QWidget window;
    std::unique_ptr<WebEnginePanes> panes;
    RecordingEngine* engine = nullptr;
    BrowserEngineEvents events;

    const QUrl start_page = QUrl::fromLocalFile("/program/preload.html");
    const QUrl offline_help = QUrl::fromLocalFile("/program/help/English.html");
    const QUrl site_help{"http://example.invalid/?FAQ"};
    const QUrl news{"http://example.invalid/news.html"};

    void SetUp() override
    {
        const auto start = [this](QWidget* container, BrowserEngineEvents given) {
            auto made = std::make_unique<RecordingEngine>(container);
            engine = made.get();
            events = std::move(given);
            return StartedBrowser{std::move(made), {}};
        };
        panes = std::make_unique<WebEnginePanes>(&window, BrowserStarter{{}, start});
        window.resize(400, 300);
        panes->web()->setGeometry(0, 0, 400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return panes->browser() != nullptr; }));
    }
};

// While a page of this computer loads, what is asked waits for it to end
// (the last one asked going out); a page from the web gives way at once.
TEST_F(WebEnginePanesTest, ANavigationAskedWhileALocalPageLoadsGoesOutWhenItEnds)
{
    panes->navigate_web(start_page);
    panes->navigate_web(site_help);
    panes->navigate_web(offline_help);
    EXPECT_EQ(engine->loads, std::vector<QUrl>({start_page}));
    events.web_load_finished();
    EXPECT_EQ(engine->loads, std::vector<QUrl>({start_page, offline_help}));
    panes->navigate_web(news);
    events.web_load_finished();
    EXPECT_EQ(engine->loads, std::vector<QUrl>({start_page, offline_help, news}));
    panes->navigate_web(site_help);
    EXPECT_EQ(engine->loads, std::vector<QUrl>({start_page, offline_help, news, site_help}));
    events.web_load_finished();
    EXPECT_EQ(engine->loads.size(), 4u);
}

// A script asked for a page runs on the page last asked for, once it has
// loaded, not on the one it replaced.
TEST_F(WebEnginePanesTest, ScriptsWaitForThePageLastAskedFor)
{
    panes->navigate_web(offline_help);
    panes->navigate_web(start_page);
    panes->set_web_visibility({{"stat3", "visible"}});
    events.web_load_finished();
    EXPECT_TRUE(engine->scripts.empty());
    ASSERT_EQ(engine->loads.back(), start_page);
    events.web_load_finished();
    ASSERT_EQ(engine->scripts.size(), 1u);
    EXPECT_EQ(engine->scripts[0].first, start_page);
    EXPECT_TRUE(engine->scripts[0].second.contains("stat3"));
    panes->set_web_visibility({{"stat2", "visible"}});
    EXPECT_EQ(engine->scripts.size(), 2u);
}

}  // namespace
}  // namespace tarvelo::test
